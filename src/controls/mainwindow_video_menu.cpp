// The right-click menu over the video: the menu bar's commands in one popup, built from the state
// of the moment on every request and freed once it closed. The Play, Video and Audio submenus
// and the output devices are filled by the menu bar's own builders.
#include "base/guarded.h"
#include "mainwindow/mainwindow.h"
#include "multiview/multiview_widget.h"

#include "controls/track_labels.h"
#include "controls/video_menu_state.h"
#include "guide/guide_access.h"
#include "library/library_access.h"
#include "library/library_menus.h"
#include "mainwindow/menu_state.h"
#include "recording/recording_access.h"

#include "base/debug.h"
#include "base/mpv_names.h"
#include "video/mpv_widget.h"
#include "video/player_handle.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QScopeGuard>

namespace names = mpv_names;

namespace {

const QString SCROLLABLE = QStringLiteral("QMenu { menu-scrollable: 1; }");

QString bool_text(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString point_text(const QPoint& p) {
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// valueToKey gives null for a number without a name in the enum, as with application-defined event
// types; the number itself is logged then.
QString event_type_name(QEvent::Type type) {
    const char* key = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
    return key ? QString::fromLatin1(key) : QString::number(static_cast<int>(type));
}

// A selection property as the track menus compare it: none, false and zero give "".
QString selection_of(PlayerHandle* player, const QString& property) {
    // A property that cannot be read also gives "", so the popup still opens, only without a
    // checked track.
    try {
        const QString text = track_labels::selection_text(player->get_property(property));
        return text == QLatin1String("0") ? QString() : text;
    } catch (const std::exception&) {
        return QString();
    }
}

// The check state is set before the caller connects anything, so building an entry never fires its
// handler. The owner passed in this file is the window, which is why _release_video_context_menu
// has to collect these actions.
QAction* check_entry(QObject* owner, const QString& text, bool checked) {
    auto* action = new QAction(text, owner);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

} // namespace

// ---- Routing and lifetime ----

void MainWindow::_on_video_right_click(const QPoint& global_pos) {
    guarded(QStringLiteral("video context menu failed: "),
            [&] { _show_video_context_menu(global_pos); });
}

bool MainWindow::_show_video_context_menu() {
    return _show_video_context_menu(QCursor::pos());
}

bool MainWindow::_show_video_context_menu(const QPoint& global_pos) {
    // Over a multiview cell the cell's own menu opens instead; between cells nothing does.
    if (multiview_active && multiview_widget) {
        const std::optional<int> cell = _get_multiview_cell_at_pos(global_pos);
        debug_print(QStringLiteral("[MultiView] Right-click at ") + point_text(global_pos) +
                    QStringLiteral(", cell_index=") +
                    (cell ? QString::number(*cell) : QStringLiteral("None")));
        if (cell) {
            _show_multiview_cell_menu(*cell, global_pos);
            return true;
        }
        debug_print(QStringLiteral("[MultiView] No cell at position - falling through"));
        return false;
    }
    PlayerHandle* player = _main_player();
    if (!player)
        return false;
    if (_should_show_placeholder()) {
        if (debug_enabled())
            debug_print(QStringLiteral("video context menu suppressed: placeholder visible"));
        return false;
    }
    // The path is read from the player only when debugging is on. A failed read is logged as
    // "None" and does not stop the menu.
    if (debug_enabled()) {
        std::optional<QString> path;
        try {
            const auto value = player->get_property(names::PATH);
            if (value && !value->isNull())
                path = value->toString();
        } catch (const std::exception&) {
            path.reset();
        }
        debug_print(
            QStringLiteral("video context menu request at ") + point_text(global_pos) +
            QStringLiteral(" path=") +
            (path ? QLatin1Char('\'') + *path + QLatin1Char('\'') : QStringLiteral("None")) +
            QStringLiteral(" playback_started=") +
            bool_text(videoWidget && videoWidget->playback_started) +
            QStringLiteral(" placeholder=") + bool_text(_should_show_placeholder()));
    }
    // At most one popup: a request made while one is open closes it first.
    if (QMenu* previous = _active_video_menu.data())
        previous->close();
    // The earlier request is still inside its own exec further up the call stack. It finishes and
    // releases its menu only after this one returns, so each request has to handle its own `menu`
    // and not the shared reference.
    _active_video_menu = nullptr;

    auto* menu = new QMenu(this);
    _active_video_menu = menu;
    menu->setStyleSheet(SCROLLABLE);
    // Whatever way the request ends, nothing of its popup outlives it.
    const auto release = qScopeGuard([this, menu] { _release_video_context_menu(menu); });
    _fill_video_context_menu(menu);
    connect(menu, &QMenu::aboutToHide, this, [this, menu] {
        // Only this request's own popup: an older one never empties the newer reference.
        if (_active_video_menu.data() == menu)
            _active_video_menu = nullptr;
    });
    try {
        // exec runs its own event loop and returns once the popup has closed. The result is
        // therefore "a menu was shown", even if the user picked nothing.
        menu->exec(global_pos);
        if (debug_enabled())
            debug_print(QStringLiteral("video context menu exec returned"));
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("video context menu exec failed: ") + error_text(e));
        _active_video_menu = nullptr;
        return false;
    }
    if (debug_enabled())
        debug_print(QStringLiteral("video context menu shown"));
    return true;
}

// Frees the popup and whatever the window owns on its behalf. Deleting the popup alone would leave
// window-owned entries behind, one more set with each right-click.
void MainWindow::_release_video_context_menu(QMenu* menu) {
    if (!menu)
        return;
    // These three live as long as the window and are merely lent to the popup. Any other
    // window-owned action that must survive the popup has to be added here, or it is deleted along
    // with it.
    const QList<QAction*> shared = {streamInfoAction, tvGuideAction, globalTvGuideAction};
    QList<QObject*> built;
    // Walks the submenus to any depth, for instance View and then its recent streams. Objects are
    // only collected here and deleted after the walk, so no action list changes while it is being
    // read. A std::function is used so the lambda can call itself.
    const std::function<void(QMenu*)> collect = [&](QMenu* m) {
        for (QAction* action : m->actions()) {
            if (QMenu* sub = action->menu()) {
                collect(sub);
                // Track menus belong to the window; every other submenu goes with its parent.
                if (sub->parent() == this)
                    built << sub;
            } else if (action->parent() == this && !shared.contains(action)) {
                built << action;
            }
        }
    };
    collect(menu);
    // Deferred deletion lets the handler of the chosen action finish before its action goes away.
    for (QObject* object : built)
        object->deleteLater();
    menu->deleteLater();
}

// Returns true when the event has been dealt with. One right click can arrive as a press, a
// release and a context-menu event; _right_click_answered ties them together so that they open one
// popup and not three.
bool MainWindow::_handle_video_right_click(QEvent* event) {
    const QEvent::Type type = event->type();
    bool right = false;
    std::optional<QPoint> global;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Any new press, whichever the button, starts a new click and forgets the previous answer.
        if (type == QEvent::MouseButtonPress)
            _video_menu->_right_click_answered = false;
        right = mouse->button() == Qt::RightButton;
        global = mouse->globalPosition().toPoint();
    } else if (type == QEvent::ContextMenu) {
        const auto* menu_event = static_cast<QContextMenuEvent*>(event);
        right = true;
        global = menu_event->globalPos();
        // A context-menu key is a request of its own.
        if (menu_event->reason() != QContextMenuEvent::Mouse)
            _video_menu->_right_click_answered = false;
    }
    // In multiview mode the event is passed on untouched.
    if (!right || multiview_active)
        return false;
    // The release and the context-menu event that follow the press that opened the popup.
    if (type != QEvent::MouseButtonPress && _video_menu->_right_click_answered) {
        // Consumed without opening anything, since the press of this click already had its menu.
        event->accept();
        return true;
    }
    debug_print(QStringLiteral("video area right-click event ") + event_type_name(type) +
                QStringLiteral(" gpos=") + (global ? point_text(*global) : QStringLiteral("None")));
    const bool shown = global ? _show_video_context_menu(*global) : _show_video_context_menu();
    debug_print(QStringLiteral("video area right-click menu shown=") + bool_text(shown));
    // When no menu opened, the flag stays clear and the event goes on, so the release or
    // context-menu event that follows may try again.
    if (!shown)
        return false;
    _video_menu->_right_click_answered = true;
    event->accept();
    return true;
}

// ---- The popup's submenus ----

void MainWindow::_fill_video_context_menu(QMenu* menu) {
    // addMenu makes each submenu a child of the popup, so these eight need no release of their
    // own. The order here is the order on screen.
    _add_video_menu_file(menu->addMenu(tr("File")));
    _add_video_menu_view(menu->addMenu(tr("View")));
    _fill_play_menu(menu->addMenu(tr("Play")));
    _fill_video_menu(menu->addMenu(tr("Video")));
    _add_video_menu_audio(menu->addMenu(tr("Audio")));
    _add_video_menu_subtitles(menu->addMenu(tr("Subtitles")));
    _add_video_menu_recording(menu->addMenu(tr("Recording")));
    _add_video_menu_help(menu->addMenu(tr("Help")));
}

void MainWindow::_add_video_menu_file(QMenu* menu) {
    _menu_entry(menu, tr("Playlists"), [this] { show_playlist_manager(); });
    _menu_entry(menu, tr("Open Stream"), [this] { open_stream(); });
    library::fill_history_menu(
        menu->addMenu(tr("History")), library::held_list(*_library, library::List::History),
        [this](const library::HistorySelection& selection) { on_history_selected(selection); });
    menu->addSeparator();
    QMenu* config_menu = menu->addMenu(tr("Config"));
    _menu_entry(config_menu, tr("Import Config"), [this] { import_config(); });
    _menu_entry(config_menu, tr("Export Config"), [this] { export_config(); });
}

void MainWindow::_add_video_menu_view(QMenu* menu) {
    _menu_entry(menu, tr("Toggle Fullscreen (F11/F/ESC)"), [this] { toggle_fullscreen(); });
    _menu_entry(menu, tr("Picture-in-Picture (P)"), [this] { toggle_pip(); });
    _menu_entry(menu, tr("Multi-View (M)"), [this] { toggle_multiview(); });
    menu->addSeparator();
    _menu_entry(menu, tr("View Playlists"), [this] { show_playlist_manager(); });
    _menu_entry(menu, tr("View Favorites"), [this] { show_favorites(); });
    _menu_entry(menu, tr("View Watch Later"), [this] { show_watch_later(); });
    menu->addSeparator();
    menu->addMenu(library::_build_recent_streams_menu(
        menu, library::held_list(*_library, library::List::RecentChannels),
        [this](const library::RecentStreamPlay& play) {
            // Empty strings are turned into nullopt, so that a recent stream without a resume key
            // or entry type is passed as having none and not as having an empty one.
            _play_single_source(
                play.url, play.label, play.label,
                play.resume_key.isEmpty() ? std::nullopt : std::optional(play.resume_key),
                play.entry_type.isEmpty() ? std::nullopt : std::optional(play.entry_type),
                play.epg_ctx);
        }));
    menu->addSeparator();
    // This action and the two guide actions below are the window's own, shared with the popup, and
    // are exempted by name in _release_video_context_menu.
    menu->addAction(streamInfoAction);
    // Has to come before the has_live_epg query, whose answer decides whether the guide entry is
    // enabled. setEnabled acts on the shared action, so it changes wherever else that action is
    // shown.
    _ensure_current_live_epg();
    tvGuideAction->setEnabled(guide::has_live_epg(*_guide));
    menu->addAction(tvGuideAction);
    menu->addAction(globalTvGuideAction);
    menu->addSeparator();
    // A stored value that is not a string gives an empty name, and then neither theme entry is
    // checked.
    const QString theme = _menus->current_theme.is_string()
                              ? QString::fromStdString(_menus->current_theme.get<std::string>())
                              : QString();
    // `theme` is captured by reference because this lambda runs only within this method; the inner
    // handler runs later and copies `name`. The entries need no exclusive group, since the popup
    // is rebuilt with new check marks on each request.
    const auto theme_entry = [this, menu, &theme](const QString& text, const QString& name) {
        QAction* entry = check_entry(this, text, theme == name);
        connect(entry, &QAction::triggered, this, [this, name] { set_theme(name); });
        menu->addAction(entry);
    };
    theme_entry(tr("Light Mode"), QStringLiteral("light"));
    theme_entry(tr("Dark Mode"), QStringLiteral("dark"));
    menu->addSeparator();
    _menu_entry(menu, tr("Preferences"), [this] { show_preferences(); });
}

void MainWindow::_add_video_menu_audio(QMenu* menu) {
    _fill_audio_menu(menu);
    // The menu bar fills its device list when it opens; this popup shows the list of the moment.
    const QList<QAction*> actions = menu->actions();
    // The device submenu is found by position: it has to remain the last entry that
    // _fill_audio_menu adds. If the last entry has no submenu, the devices are left alone. The
    // emptiness test guards last(), which needs a non-empty list.
    QMenu* devices = actions.isEmpty() ? nullptr : actions.last()->menu();
    if (!devices)
        return;
    // Removes the window's fill-on-open connection from this submenu, so opening it does not fill
    // it again after the call below.
    disconnect(devices, &QMenu::aboutToShow, this, nullptr);
    _build_audio_devices_menu(devices);
}

void MainWindow::_add_video_menu_subtitles(QMenu* menu) {
    PlayerHandle* player = _main_player();
    // Without a player nothing is selected, and _build_track_menu shows its "no tracks" entry.
    const QString current = player ? selection_of(player, names::SID) : QString();
    // addMenu does not take ownership of an existing menu. This one stays the window's child until
    // _release_video_context_menu collects it.
    menu->addMenu(_build_track_menu(
        _format_menu_label(tr("Track"), QStringLiteral("J / Shift+J")), QStringLiteral("sub"),
        current, [this](const QVariant& id) { _set_subtitle_track(id); },
        /*include_disable=*/true, /*scrollable=*/false, QStringLiteral("sub")));
}

void MainWindow::_add_video_menu_recording(QMenu* menu) {
    // The text follows a recording that really runs: a start the recorder refused is not one.
    const QString start_stop =
        recording::is_recording(*_recording) ? tr("Stop Recording") : tr("Start Recording");
    // Qt shows the text after a tab in the menu's shortcut column. It is only text here and binds
    // no key.
    _menu_entry(menu, start_stop + QStringLiteral("\tR"), [this] { toggle_recording(); });
    menu->addSeparator();
    QAction* automatic = check_entry(this, tr("Record Streams Automatically"),
                                     recording::record_enabled(*_recording));
    // Connected after check_entry has set the initial state, so opening the popup does not call
    // on_record_toggled.
    connect(automatic, &QAction::toggled, this, &MainWindow::on_record_toggled);
    menu->addAction(automatic);
    menu->addSeparator();
    _menu_entry(menu, tr("Open Recordings Folder"), [this] { open_recordings_folder(); });
    _menu_entry(menu, tr("Open Screenshots Folder"), [this] { open_screenshots_folder(); });
    menu->addSeparator();
    // Read once for both entries, so exactly one is checked: true marks "Low Latency Recording",
    // false marks "Buffered Recording". Each handler passes a fixed mode, so picking the checked
    // entry again requests the same mode.
    const bool low_latency = recording::low_latency(*_recording);
    QAction* low = check_entry(this, tr("Low Latency Recording"), low_latency);
    connect(low, &QAction::triggered, this, [this] { set_recording_buffer_mode(true); });
    menu->addAction(low);
    QAction* buffered = check_entry(this, tr("Buffered Recording"), !low_latency);
    connect(buffered, &QAction::triggered, this, [this] { set_recording_buffer_mode(false); });
    menu->addAction(buffered);
}

void MainWindow::_add_video_menu_help(QMenu* menu) {
    // "(F1)" is part of the text: the popup registers no shortcut.
    _menu_entry(menu, tr("View Help (F1)"), [this] { show_help(); });
    _menu_entry(menu, tr("Keyboard Shortcuts"), [this] { show_keyboard_shortcuts(); });
    _menu_entry(menu, tr("About"), [this] { show_about(); });
}
