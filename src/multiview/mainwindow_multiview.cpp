// Multiview mode on the main window: the layout chooser and the question box, entering,
// switching and leaving the grid, the saved grid and its restore, and the floating toolbar over
// the grid. Entering and switching flush pending events once; while they run, user input stays
// queued and requests that change the window mode or start a stream wait until the grid is up.
#include "controls/toolbar_access.h"
#include "library/load_gate.h"
#include "mainwindow/mainwindow.h"
#include "multiview/layout_thumbnail_widget.h"
#include "multiview/multiview_cell.h"
#include "multiview/multiview_rules.h"
#include "multiview/multiview_state.h"
#include "multiview/multiview_widget.h"
#include "platform/runtime.h"
#include "playback/playback_access.h"
#include "recording/recording_indicator.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/gui_events.h"
#include "base/handover.h"
#include "base/json_text.h"
#include "base/mpv_names.h"
#include "base/prompter.h"
#include "platform/app_constants.h"
#include "screen_fit/dialog_fit.h"
#include "theme/theme.h"
#include "video/mpv_widget.h"
#include "video/placeholder_video_widget.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QVBoxLayout>

namespace names = mpv_names;
using Json = nlohmann::ordered_json;

// ---- The command, the chooser and the restore ----

void MainWindow::toggle_multiview() {
    if (_multiview_defer([this] { toggle_multiview(); }))
        return;
    if (!multiview_active) {
        _show_multiview_dialog(false);
        return;
    }
    const int answer = prompter().choose(this, tr("Multi-View"),
                                         tr("Multi-View is open. What would you like to do?"),
                                         {{tr("Change Layout"), QMessageBox::AcceptRole},
                                          {tr("Exit Multi-View"), QMessageBox::DestructiveRole},
                                          {tr("Cancel"), QMessageBox::RejectRole}},
                                         0);
    if (answer == 1)
        _exit_multiview();
    else if (answer == 0)
        _show_multiview_dialog(true);
}

QString MainWindow::_multiview_layout_label(const QString& layout_id) const {
    static const QList<std::pair<QString, const char*>> captions = {
        {QStringLiteral("1x2_horizontal"), QT_TR_NOOP("1+1 Horizontal")},
        {QStringLiteral("1x2_vertical"), QT_TR_NOOP("1+1 Vertical")},
        {QStringLiteral("2x2"), QT_TR_NOOP("2x2 Grid")},
        {QStringLiteral("1+2_left"), QT_TR_NOOP("1+2 Left")},
        {QStringLiteral("1+2_top"), QT_TR_NOOP("1+2 Top")},
        {QStringLiteral("1+3"), QT_TR_NOOP("1+3")},
        {QStringLiteral("3x2"), QT_TR_NOOP("3x2 Grid")},
        {QStringLiteral("3x3"), QT_TR_NOOP("3x3 Grid")},
        {QStringLiteral("4x3"), QT_TR_NOOP("4x3 Grid")},
    };
    for (const auto& [id, caption] : captions)
        if (id == layout_id)
            return tr(caption);
    if (const MultiviewLayout* layout = multiview_layout(layout_id);
        layout && !layout->name.isEmpty())
        return layout->name;
    return layout_id;
}

void MainWindow::_show_multiview_dialog(bool switching) {
    if (pip_active) {
        debug_print(QStringLiteral("[MultiView] Cannot enter multi-view while PiP is active"));
        return;
    }
    // On the stack: a thumbnail's click runs the whole transition inside the dialog's modal
    // run, so the dialog must outlive it.
    QDialog chooser(this);
    QDialog* dialog = &chooser;
    dialog->setWindowTitle(tr("Multi-View"));
    dialog->setMinimumSize(400, 260);
    auto* layout = new QVBoxLayout(dialog);

    auto* heading = new QLabel(
        QStringLiteral("<b>") +
            (switching ? tr("Change Multi-View Layout") : tr("Select Multi-View Layout")) +
            QStringLiteral("</b>"),
        dialog);
    heading->setTextFormat(Qt::RichText);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    layout->addSpacing(10);

    if (!switching && _get_saved_multiview_state()) {
        auto* restore = new QPushButton(tr("Restore Last Multi-View"), dialog);
        restore->setObjectName(QStringLiteral("multiviewRestoreButton"));
        restore->setStyleSheet(
            QStringLiteral("QPushButton { background-color: #2e7d32; color: white; border: none;"
                           " padding: 8px 16px; border-radius: 4px; font-weight: bold; }"
                           "QPushButton:hover { background-color: #1b5e20; }"));
        connect(restore, &QPushButton::clicked, this,
                [this, dialog] { _restore_and_close_dialog(dialog); });
        layout->addWidget(restore, 0, Qt::AlignCenter);
        layout->addSpacing(10);
        auto* alternative = new QLabel(tr("or select a new layout"), dialog);
        alternative->setProperty(theme::HINT_PROPERTY, true);
        alternative->setStyleSheet(QStringLiteral("font-size: 11px;"));
        alternative->setAlignment(Qt::AlignCenter);
        layout->addWidget(alternative);
        layout->addSpacing(5);
    }

    auto* grid_widget = new QWidget(dialog);
    auto* grid = new QGridLayout(grid_widget);
    grid->setSpacing(12);
    grid->setContentsMargins(15, 5, 15, 5);
    for (int i = 0; i < MULTIVIEW_LAYOUT_ORDER.size(); ++i) {
        const QString& id = MULTIVIEW_LAYOUT_ORDER[i];
        const MultiviewLayout* record = multiview_layout(id);
        if (!record)
            continue;
        const QString caption = _multiview_layout_label(id);
        auto* cell = new QWidget(grid_widget);
        auto* cell_layout = new QVBoxLayout(cell);
        cell_layout->setContentsMargins(0, 0, 0, 0);
        cell_layout->setSpacing(4);
        auto* thumb = new LayoutThumbnailWidget(id, *record, cell);
        thumb->setToolTip(caption);
        if (switching && multiview_widget && multiview_widget->get_layout_id() == id)
            thumb->set_current(true);
        if (switching)
            connect(thumb, &LayoutThumbnailWidget::clicked, this,
                    [this, dialog](const QString& chosen) {
                        guarded(QStringLiteral("[MultiView] Layout switch failed: "),
                                [&] { _switch_multiview_layout(chosen, dialog); });
                    });
        else
            connect(thumb, &LayoutThumbnailWidget::clicked, this,
                    [this, dialog](const QString& chosen) {
                        guarded(QStringLiteral("[MultiView] Entering failed: "),
                                [&] { _enter_multiview_layout(chosen, dialog); });
                    });
        cell_layout->addWidget(thumb, 0, Qt::AlignCenter);
        auto* label = new QLabel(caption, cell);
        label->setProperty(theme::HINT_PROPERTY, true);
        label->setStyleSheet(QStringLiteral("font-size: 10px;"));
        label->setAlignment(Qt::AlignCenter);
        cell_layout->addWidget(label, 0, Qt::AlignCenter);
        grid->addWidget(cell, i / 3, i % 3, Qt::AlignCenter);
    }
    layout->addWidget(grid_widget);
    layout->addSpacing(10);

    auto* footer = new QHBoxLayout();
    footer->addStretch();
    auto* cancel = new QPushButton(tr("Cancel"), dialog);
    cancel->setFixedWidth(100);
    connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    footer->addWidget(cancel);
    footer->addStretch();
    layout->addLayout(footer);

    screen_fit::fit_dialog(dialog, footer);
    dialog->exec();
}

void MainWindow::_enter_multiview_layout(const QString& layout_id, QDialog* dialog) {
    if (dialog)
        dialog->accept();
    const MultiviewLayout* layout = multiview_layout(layout_id);
    if (!layout || layout->cells.empty()) {
        debug_print(QStringLiteral("[MultiView] Unknown layout: ") + layout_id);
        return;
    }
    _enter_multiview_with_config(*layout);
}

void MainWindow::_enter_multiview(int count, QDialog* dialog) {
    if (dialog)
        dialog->accept();
    _enter_multiview_layout(count == 2 ? QStringLiteral("1x2_horizontal") : QStringLiteral("2x2"));
}

void MainWindow::_restore_and_close_dialog(QDialog* dialog) {
    if (dialog)
        dialog->accept();
    // Read again: the record may have changed while the chooser was open.
    if (const Json* state = _get_saved_multiview_state())
        _restore_multiview_state(Json(*state));
}

const Json* MainWindow::_get_saved_multiview_state() const {
    const auto it = config.find("lastMultiView");
    if (it == config.end() || !multiview::is_usable_saved_state(*it))
        return nullptr;
    return &*it;
}

void MainWindow::_restore_last_multiview() {
    if (pip_active) {
        debug_print(QStringLiteral("[MultiView] Cannot restore while PiP is active"));
        return;
    }
    const Json* state = _get_saved_multiview_state();
    if (!state) {
        debug_print(QStringLiteral("[MultiView] No saved state to restore"));
        return;
    }
    _show_video_placeholder(false);
    _restore_multiview_state(Json(*state));
}

// ---- The saved grid ----

void MainWindow::_save_multiview_state() {
    if (!multiview_widget || !multiview_active)
        return;
    const QString layout_id = multiview_widget->get_layout_id();
    const auto cell_streams = multiview_widget->get_all_streams();
    // The category goes with the stream: the one the lock found it in when it played.
    Json streams = Json::array();
    for (const auto& stream : cell_streams) {
        Json entry = Json::object();
        entry["url"] = stream.url.toStdString();
        entry["name"] = stream.name.toStdString();
        entry["logo"] = stream.logo.toStdString();
        if (!stream.category.isEmpty())
            entry["category"] = stream.category.toStdString();
        // An episode keeps its series, which places it when the grid is restored.
        if (const QString series = _known_episode_series(stream.url); !series.isEmpty())
            entry["series_id"] = series.toStdString();
        streams.push_back(std::move(entry));
    }
    const int with_url = multiview::streams_with_url(streams);
    if (with_url == 0) {
        debug_print(QStringLiteral("[MultiView] No streams to save"));
        return;
    }
    Json state = Json::object();
    state["layout_id"] = layout_id.toStdString();
    state["streams"] = std::move(streams);
    state["active_cell"] = multiview_widget->active_cell_index;
    // A merge save that starts at once, without the debounce; the window does not wait for the
    // disk (the saver writes the file whole, a later save or the close's flush follows it).
    _update_config_value("lastMultiView", std::move(state));
    _save_config_soon();
    debug_print(QStringLiteral("[MultiView] Saved state: layout=") + layout_id +
                QStringLiteral(", ") + QString::number(with_url) + QStringLiteral(" streams"));
    if (restoreMultiviewAction)
        restoreMultiviewAction->setEnabled(true);
}

void MainWindow::_restore_multiview_state(const Json& state) {
    if (!state.is_object() || state.empty())
        return;
    if (_multiview_defer([this, state] { _restore_multiview_state(state); }))
        return;
    QString layout_id =
        state.contains("layout_id") ? json_text(state, "layout_id") : QStringLiteral("2x2");
    const Json streams =
        state.contains("streams") && state["streams"].is_array() ? state["streams"] : Json::array();
    int active_cell = 0;
    if (const auto it = state.find("active_cell"); it != state.end() && it->is_number_integer())
        active_cell = it->get<int>();

    const MultiviewLayout* layout = multiview_layout(layout_id);
    if (!layout) {
        const int wanted = multiview::streams_with_url(streams);
        layout = multiview::replacement_layout(wanted);
        if (!layout) {
            debug_print(QStringLiteral("[MultiView] Unknown layout ") + layout_id +
                        QStringLiteral(" and nothing large enough for ") + QString::number(wanted) +
                        QStringLiteral(" streams"));
            return;
        }
        debug_print(QStringLiteral("[MultiView] Saved layout ") + layout_id +
                    QStringLiteral(" no longer exists, restoring ") + QString::number(wanted) +
                    QStringLiteral(" stream(s) into ") + layout->id);
        layout_id = layout->id;
    }
    // Each cell is judged as a stream of no road of its own; what the lock must learn first is
    // learnt, and the restore runs again once it has.
    const int room = multiview_active && multiview_widget
                         ? static_cast<int>(multiview_widget->cells.size())
                         : static_cast<int>(layout->cells.size());
    std::vector<placement::Verdict> verdicts;
    for (int i = 0; i < static_cast<int>(streams.size()) && i < room; ++i) {
        const QString url = multiview::stream_url(streams[static_cast<std::size_t>(i)]);
        verdicts.push_back(url.isEmpty() ? placement::Verdict() : _judge_stream(url));
        if (verdicts.back().answer == placement::LockAnswer::Pending) {
            _start_lock_lookup(verdicts.back(), QStringLiteral("grid restore"),
                               [this, state] { _restore_multiview_state(state); });
            return;
        }
    }
    debug_print(QStringLiteral("[MultiView] Restoring state: layout=") + layout_id);
    // The PIN is asked once, before any cell plays, naming the cells it is for; refused, the
    // locked streams stay out.
    QStringList locked_names;
    std::optional<placement::Verdict> asking;
    for (std::size_t i = 0; i < verdicts.size(); ++i) {
        if (verdicts[i].answer == placement::LockAnswer::Open)
            continue;
        const Json& entry = streams[i];
        const QString name = json_text(entry, "name");
        locked_names << (name.isEmpty() ? redact(multiview::stream_url(entry)) : name);
        if (!asking || verdicts[i].answer == placement::LockAnswer::Unplaced)
            asking = verdicts[i];
    }
    const bool unlocked =
        !asking ||
        _verify_parental_pin(tr("Multi-View: %1").arg(locked_names.join(QStringLiteral(", "))) +
                             QLatin1Char('\n') + _lock_prompt(*asking));
    _enter_multiview_with_config(*layout);
    if (!multiview_widget)
        return;
    const int cells = static_cast<int>(multiview_widget->cells.size());
    for (int i = 0; i < static_cast<int>(streams.size()) && i < cells; ++i) {
        const Json& entry = streams[static_cast<std::size_t>(i)];
        const QString url = multiview::stream_url(entry);
        const placement::Verdict verdict = static_cast<std::size_t>(i) < verdicts.size()
                                               ? verdicts[static_cast<std::size_t>(i)]
                                               : placement::Verdict();
        const bool open = verdict.answer == placement::LockAnswer::Open;
        if (url.isEmpty() || (!open && !unlocked))
            continue;
        if (MultiViewCell* cell = multiview_widget->cells[i]; cell && !open)
            _play_unlock(cell->player_widget)->set(url);
        const QString& category = verdict.category;
        _play_in_multiview_cell(i, url, json_text(entry, "name"), json_text(entry, "logo"),
                                category.isEmpty() ? json_text(entry, "category") : category);
    }
    multiview_widget->set_active_cell(active_cell);
    QTimer::singleShot(300, this, [this] { _apply_audio_to_active_cell(); });
}

// ---- Entering, switching and leaving ----

bool MainWindow::_multiview_defer(std::function<void()> request) {
    if (!_multiview->_transition_active)
        return false;
    debug_print(QStringLiteral("[MultiView] Request waits until the grid is built"));
    _multiview->_deferred.push_back(std::move(request));
    return true;
}

void MainWindow::_end_multiview_transition() {
    _multiview->_transition_active = false;
    std::vector<std::function<void()>> waiting;
    waiting.swap(_multiview->_deferred);
    for (auto& request : waiting)
        QTimer::singleShot(0, this, [request = std::move(request)] {
            guarded(QStringLiteral("[MultiView] Waiting request failed: "), request);
        });
}

// Ends the grid (whatever its cleanup does, the flags below hold) and shows the main player.
void MainWindow::_remove_multiview_grid() {
    // The main player widget first, over the grid: the toolkit's crossing after its show finds
    // the pointer on it, so the cells and the grid hidden below are no longer the pointer's
    // widgets and their hides need not ask the X server where the pointer is (a round trip
    // each, long while the server is busy).
    if (videoWidget) {
        videoWidget->show();
        videoWidget->raise();
    }
    if (multiview_widget) {
        MultiViewWidget* grid = multiview_widget;
        multiview_widget = nullptr;
        guarded(QStringLiteral("[MultiView] Grid cleanup failed: "), [grid] { grid->cleanup(); });
        // Its cells' players end off the GUI thread, in the cells' kept windows.
        grid->delete_when_players_ended();
        // Once the players have ended and the widgets are gone too, the memory they
        // freed goes back to the system rather than staying with the process. On a pool
        // thread: the trim walks the whole heap for tens of milliseconds.
        connect(grid, &QObject::destroyed, qApp, [release = _multiview->_release_free_memory] {
            QTimer::singleShot(500, qApp, [release] {
                if (release)
                    run_on_pool(release);
            });
        });
    }
    multiview_active = false;
    _multiview_cell_fullscreen = false;
}

void MainWindow::_abort_multiview_transition(const QString& error) {
    debug_print(QStringLiteral("[MultiView] Transition failed, back to the main player: ") + error);
    const QString url = _multiview->_multiview_original_url;
    // The PIN given for the play goes back with it, from the main player or the cell it went to.
    bool pinned = !url.isEmpty() && _pin_covers(videoWidget, url);
    if (multiview_widget && !url.isEmpty())
        for (const MultiViewCell* cell : multiview_widget->cells)
            pinned = _pin_covers(cell->player_widget, url) || pinned;
    _remove_multiview_grid();
    const bool resumed =
        !url.isEmpty() && guarded(QStringLiteral("[MultiView] Resuming failed: "), [&] {
            if (pinned)
                playback::pass_pin_check(*_playback, url);
            _play_channel(url, _multiview->_multiview_original_name);
        });
    if (!resumed)
        guarded(QStringLiteral("[MultiView] Stop failed: "), [this] { _stop_playback(); });
    _apply_global_audio_to_main_player();
    _show_overlays_after_multiview(resumed);
}

void MainWindow::_enter_multiview_with_config(const MultiviewLayout& layout_config) {
    if (multiview_active)
        return;
    const MultiviewLayout layout = layout_config;
    if (_multiview_defer([this, layout] { _enter_multiview_with_config(layout); }))
        return;
    MultiviewControlState& s = *_multiview;
    debug_print(QStringLiteral("[MultiView] Entering multi-view with layout ") + layout.id);

    s._multiview_original_url =
        videoWidget ? videoWidget->current_url.get().value_or(QString()) : QString();
    s._multiview_original_name = playback::current_channel_name(*_playback);
    if (s._multiview_original_name.isEmpty() && !s._multiview_original_url.isEmpty()) {
        guarded(QStringLiteral("[MultiView] Name from URL failed: "), [&] {
            s._multiview_original_name = multiview::name_from_url(s._multiview_original_url);
        });
        if (s._multiview_original_name.isEmpty())
            s._multiview_original_name =
                tr("Stream {n}").replace(QStringLiteral("{n}"), QStringLiteral("1"));
    }

    PlayerHandle* main = _main_player();
    {
        bool muted = false;
        double volume = 100.0;
        if (main) {
            // As the main player last reported them: entering never waits for its core.
            const auto m = main->observed(names::MUTE);
            muted = m && m->toBool();
            const auto v = main->observed(names::VOLUME);
            bool ok = false;
            const double read = v ? v->toDouble(&ok) : 0.0;
            if (ok)
                volume = read;
        }
        s._multiview_global_muted = muted;
        s._multiview_global_volume = volume;
    }

    if (!main)
        debug_print(QStringLiteral("[MultiView] Could not stop the main player: no main player"));
    else
        guarded(QStringLiteral("[MultiView] Could not stop the main player: "), [&] {
            // The stopped stream must not be reported as a failed start, nor taken for playing
            // once the grid is left.
            videoWidget->cancel_pending_start();
            main->command_async({names::CMD_STOP});
            videoWidget->playback_started = false;
        });
    if (videoWidget)
        videoWidget->hide();
    // What waited to play in the main player does not follow it into the grid.
    _place_moves_on(videoWidget);

    s._transition_active = true;
    std::exception_ptr failure;
    try {
        if (!multiview_widget) {
            multiview_widget =
                new MultiViewWidget(video_container, debug_enabled(),
                                    [](const QString& prefix, const QString& message) {
                                        debug_print(prefix, message);
                                    });
            connect(multiview_widget, &MultiViewWidget::cell_double_clicked, this,
                    &MainWindow::_on_multiview_cell_double_click);
            // A cell's new player gets its stream's network settings, and the active cell's
            // sound, before its waiting stream loads.
            connect(multiview_widget, &MultiViewWidget::cell_player_started, this, [this](int i) {
                if (!multiview_widget || i < 0 || i >= multiview_widget->cells.size())
                    return;
                guarded(QStringLiteral("[MultiView] Setting up a cell's new player failed: "), [&] {
                    const MultiViewCell* cell = multiview_widget->cells[i];
                    _apply_stream_network_to_cell(cell, cell->channel_url);
                    if (i == multiview_widget->active_cell_index)
                        _apply_audio_to_active_cell();
                });
            });
            connect(multiview_widget, &MultiViewWidget::resized, this,
                    &MainWindow::_layout_multiview_toolbar);
            connect(multiview_widget, &MultiViewWidget::active_cell_changed, this,
                    &MainWindow::_sync_toolbar_to_active_cell);
        }
        MultiViewWidget* grid = multiview_widget;
        grid->deinterlace = _get_config_bool("deinterlaceEnabled", true);
        grid->setup_grid(layout);
        grid->setGeometry(video_container->rect());
        grid->show();
        grid->lower();
        // The cells' native windows must exist before players are embedded in them; user input
        // stays queued until the grid is complete.
        gui_events::process_all_but_input();
        if (multiview_widget != grid)
            throw std::runtime_error("the grid went away while it was built");
        grid->start_players();
        multiview_active = true;
        _apply_network_to_multiview_cells();
        if (!s._multiview_original_url.isEmpty()) {
            // The main player's play goes on in the first cell as the same play.
            if (!grid->cells.isEmpty())
                _carry_pin(videoWidget, grid->cells.front()->player_widget,
                           s._multiview_original_url);
            _play_in_multiview_cell(0, s._multiview_original_url, s._multiview_original_name);
        }
        _connect_multiview_cell_menus();
        _hide_overlays_for_multiview();
        _apply_audio_to_active_cell();
        debug_print(QStringLiteral("[MultiView] Entered multi-view mode"));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The main player takes over at once, not after the waiting requests.
        s._transition_active = false;
        _abort_multiview_transition(exception_text(failure));
    }
    _end_multiview_transition();
}

void MainWindow::_switch_multiview_layout(const QString& layout_id, QDialog* dialog) {
    if (dialog)
        dialog->accept();
    const MultiviewLayout* found = multiview_layout(layout_id);
    if (!found || found->cells.empty()) {
        debug_print(QStringLiteral("[MultiView] Unknown layout: ") + layout_id);
        return;
    }
    const MultiviewLayout layout = *found;
    if (_multiview_defer([this, layout] { _switch_multiview_layout(layout.id); }))
        return;
    if (!multiview_active || !multiview_widget)
        return;
    MultiViewWidget* grid = multiview_widget;
    if (grid->get_layout_id() == layout_id) {
        debug_print(QStringLiteral("[MultiView] Same layout chosen, nothing to do"));
        return;
    }
    std::vector<CellStream> carried;
    // Whether the PIN was given for each carried stream's play: it goes on in its new cell.
    std::vector<bool> pinned;
    const QList<CellStream> streams = grid->get_all_streams();
    for (qsizetype i = 0; i < streams.size(); ++i)
        if (!streams[i].url.isEmpty()) {
            carried.push_back(streams[i]);
            pinned.push_back(i < grid->cells.size() &&
                             _pin_covers(grid->cells[i]->player_widget, streams[i].url));
        }
    debug_print(QStringLiteral("[MultiView] Switching to layout ") + layout_id +
                QStringLiteral(" with ") + QString::number(carried.size()) +
                QStringLiteral(" streams"));

    _multiview->_transition_active = true;
    std::exception_ptr failure;
    try {
        grid->deinterlace = _get_config_bool("deinterlaceEnabled", true);
        grid->setup_grid(layout);
        grid->setGeometry(video_container->rect());
        gui_events::process_all_but_input();
        if (multiview_widget != grid)
            throw std::runtime_error("the grid went away while it was rebuilt");
        grid->start_players();
        _apply_network_to_multiview_cells();
        _connect_multiview_cell_menus();
        const int count = std::min(static_cast<int>(carried.size()), grid->cell_count);
        for (int i = 0; i < count; ++i) {
            if (pinned[static_cast<std::size_t>(i)])
                _play_unlock(grid->cells[i]->player_widget)->set(carried[i].url);
            _play_in_multiview_cell(i, carried[i].url, carried[i].name, carried[i].logo,
                                    carried[i].category);
        }
        _apply_audio_to_active_cell();
        _layout_multiview_toolbar();
        debug_print(QStringLiteral("[MultiView] Switched to layout ") + layout_id);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The carried streams are lost with the broken grid; the first one resumes.
        if (!carried.empty()) {
            _multiview->_multiview_original_url = carried.front().url;
            _multiview->_multiview_original_name = carried.front().name;
        }
        _multiview->_transition_active = false;
        _abort_multiview_transition(exception_text(failure));
    }
    _end_multiview_transition();
}

void MainWindow::_exit_multiview(bool resume_playback, bool save_state) {
    if (!multiview_active)
        return;
    if (_multiview_defer(
            [this, resume_playback, save_state] { _exit_multiview(resume_playback, save_state); }))
        return;
    debug_print(QStringLiteral("[MultiView] Exiting multi-view (resume_playback=") +
                (resume_playback ? QStringLiteral("True") : QStringLiteral("False")) +
                QLatin1Char(')'));
    if (save_state)
        guarded(QStringLiteral("[MultiView] Saving the state failed: "),
                [this] { _save_multiview_state(); });
    QString active_url;
    QString active_name;
    bool active_pinned = false;
    if (resume_playback && multiview_widget) {
        guarded(QStringLiteral("[MultiView] Reading the resume stream failed: "), [&] {
            const auto [url, name] = multiview_widget->get_resume_stream();
            active_url = url;
            active_name = name;
            for (const MultiViewCell* cell : multiview_widget->cells)
                if (cell->channel_url == url && _pin_covers(cell->player_widget, url))
                    active_pinned = true;
        });
        debug_print(QStringLiteral("[MultiView] Resume candidate: ") + active_name +
                    QStringLiteral(" (active cell ") +
                    QString::number(multiview_widget->active_cell_index) +
                    QStringLiteral(", url ") +
                    (active_url.isEmpty() ? QStringLiteral("none") : QStringLiteral("found")) +
                    QLatin1Char(')'));
    }
    _remove_multiview_grid();
    QString url;
    QString name;
    if (resume_playback) {
        url = !active_url.isEmpty() ? active_url : _multiview->_multiview_original_url;
        name = !active_name.isEmpty() ? active_name : _multiview->_multiview_original_name;
    }
    if (!url.isEmpty()) {
        debug_print(QStringLiteral("[MultiView] Resuming: ") + name + QStringLiteral(" [from ") +
                    (!active_url.isEmpty()
                         ? QStringLiteral("cell")
                         : QStringLiteral("pre-multi-view fallback (may be stale)")) +
                    QLatin1Char(']'));
        // The grid's sound is the main player's from now on, whatever plays there next.
        _apply_global_audio_to_main_player();
        // After the window's repaint: a play, stop or grid asked for before then stands, and a
        // play or stop gets the overlays back as the resumed stream would.
        const unsigned requests = playback::play_requests(*_playback);
        // The PIN given for the cell's play goes with it only when it is that play.
        const bool pinned = url == active_url && active_pinned;
        QTimer::singleShot(MULTIVIEW_RESUME_DELAY_MS, this, [this, url, name, requests, pinned] {
            if (multiview_active)
                return;
            if (playback::play_requests(*_playback) != requests) {
                const bool playing = videoWidget && (videoWidget->playback_started ||
                                                     videoWidget->is_starting_new_playback());
                // A play still waiting on its PIN may yet be refused: until it starts, the
                // window is idle, and shows so.
                if (!playing)
                    _show_video_placeholder(_should_show_placeholder());
                _show_overlays_after_multiview(playing);
                return;
            }
            guarded(QStringLiteral("[MultiView] Resuming failed: "),
                    [&] { _start_resumed_stream(url, name, pinned); });
        });
    } else {
        debug_print(QStringLiteral("[MultiView] No stream to resume - showing placeholder"));
        _stop_playback();
        _apply_global_audio_to_main_player();
        _show_overlays_after_multiview(false);
    }
    debug_print(QStringLiteral("[MultiView] Exited multi-view mode"));
}

void MainWindow::_close_multiview_on_exit() {
    if (multiview_active)
        _exit_multiview(false, true);
}

void MainWindow::_start_resumed_stream(const QString& url, const QString& name, bool pinned) {
    // Its turn may be the one of the window's repaint where the grid was: what can wait, the
    // advert's image and its layout, the overlays brought back, comes in the turns after.
    _hold_watermark_work(true);
    const auto release = qScopeGuard([this] { _hold_watermark_work(false); });
    if (pinned)
        playback::pass_pin_check(*_playback, url); // it played in its cell with the PIN
    _play_channel(url, name);
    QTimer::singleShot(0, this, [this] {
        if (!multiview_active)
            _show_overlays_after_multiview(true);
    });
}

QList<QObject*> MainWindow::_grids_ending_players() {
    // A grid left stays a child of the container, hidden, until its players have ended.
    QList<QObject*> grids;
    if (video_container)
        for (MultiViewWidget* grid :
             video_container->findChildren<MultiViewWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (grid != multiview_widget)
                grids << grid;
    return grids;
}

void MainWindow::_resize_multiview_to_container() {
    if (!multiview_widget || !multiview_active || !video_container)
        return;
    multiview_widget->setGeometry(video_container->rect());
    debug_print(QStringLiteral("[MultiView] Grid fitted to ") +
                QString::number(video_container->width()) + QLatin1Char('x') +
                QString::number(video_container->height()));
}

// ---- The overlays of the single player ----

void MainWindow::_hide_overlays_for_multiview() {
    if (videoPlaceholder)
        videoPlaceholder->hide();
    if (videoPlaceholderVideo) {
        videoPlaceholderVideo->stop();
        videoPlaceholderVideo->hide();
    }
    if (buffer_bar)
        buffer_bar->hide();
    if (recordIndicator)
        recordIndicator->hide();
    if (epgPanel)
        epgPanel->hide();
    _place_status_line();
    // Its own rule keeps the advert away over a grid.
    _layout_watermark_overlay();
    if (floatingToolbar) {
        floatingToolbar->show();
        floatingToolbar->raise();
    }
    QTimer::singleShot(50, this, [this] { _layout_overlays(); });
}

void MainWindow::_show_overlays_after_multiview(bool playing) {
    _place_status_line();
    if (playing) {
        if (floatingToolbar) {
            toolbar::hold_toolbar_up(*_toolbar);
            floatingToolbar->show();
            floatingToolbar->raise();
        }
        _update_buffer_bar_visibility();
        _update_buffer_info_labels();
        if (!is_fullscreen)
            QTimer::singleShot(3000, this, [this] {
                toolbar::release_toolbar(*_toolbar);
                _update_floating_toolbar_visibility();
            });
    } else {
        _update_floating_toolbar_visibility();
        _update_buffer_bar_visibility();
    }
    QTimer::singleShot(50, this, [this] { _layout_overlays(); });
}

// ---- The floating toolbar over the grid ----

void MainWindow::_layout_multiview_toolbar() {
    if (!multiview_widget || !floatingToolbar)
        return;
    const QSize hint(floatingToolbar->sizeHint().width(), floatingToolbar->sizeHint().height());
    floatingToolbar->setGeometry(multiview::toolbar_geometry(multiview_widget->size(), hint));
    floatingToolbar->raise();
    floatingToolbar->show();
}
