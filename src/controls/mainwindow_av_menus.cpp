// The menu bar's Play, Video and Audio menus and the output device list. Each is filled anew
// from the main player's state every time it opens; the fill functions take the menu to fill so
// that other menus can list the same entries.
#include "mainwindow/mainwindow.h"

#include "base/guarded.h"
#include "controls/menu_tables.h"
#include "controls/track_labels.h"
#include "library/library_menus.h"

#include "base/debug.h"
#include "base/mpv_names.h"
#include "base/pysem.h"
#include "video/player_handle.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace names = mpv_names;

namespace {

// Table titles are translated at each fill, in the same context that tr() uses inside MainWindow.
QString tr_table(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}

// What a fill leaves behind besides what clear() deletes: submenus (clear() only detaches them)
// and the entries whose parent is the window.
void collect_built(QMenu* menu, const QObject* window, QList<QObject*>& out) {
    // Entries made by _menu_entry belong to the window even inside a submenu, so deleting the
    // submenu would leave them behind; hence the descent before the submenu itself is listed.
    // Separators belong to their menu, and clear() deletes them.
    for (QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu()) {
            collect_built(sub, window, out);
            if (sub->parent() == menu || sub->parent() == window)
                out << sub;
        } else if (action->parent() == window) {
            out << action;
        }
    }
}

// A vid or aid value as the track menus compare it; no track gives "". The menus read what
// libmpv last reported: opening one never waits for the player's core.
QString current_track_text(PlayerHandle* player, const QString& property) {
    if (!player)
        return QString();
    const QString text = track_labels::selection_text(player->observed(property));
    // The text 0 counts as no track and gives the same answer as a missing player.
    return text == QLatin1String("0") ? QString() : text;
}

} // namespace

// aboutToShow is emitted before the menu appears, so the entries are in place when it is drawn.
// Call this once: a second call would connect again and run the fills twice per opening.
void MainWindow::_connect_menu_builders() {
    connect(playMenu, &QMenu::aboutToShow, this, &MainWindow::_build_play_menu);
    connect(videoMenu, &QMenu::aboutToShow, this, &MainWindow::_build_video_menu);
    connect(audioMenu, &QMenu::aboutToShow, this, &MainWindow::_build_audio_menu);
}

void MainWindow::_release_menu_entries(QMenu* menu) {
    QList<QObject*> built;
    // Collecting comes first: clear() empties the menu's list of actions, and nothing would be
    // left to find the objects by.
    collect_built(menu, this, built);
    menu->clear();
    // deleteLater waits for the event loop, so an object whose signal is still being handled is
    // not destroyed under it. Inner submenus stand before their outer ones in the list.
    for (QObject* object : built)
        object->deleteLater();
}

// The new entry's parent is the window, so clear() alone does not delete it; a fill has to start
// with _release_menu_entries, or old entries pile up with each opening. A null on_trigger makes an
// entry without a handler, as the placeholders of the device list do.
QAction* MainWindow::_menu_entry(QMenu* menu, const QString& text,
                                 const std::function<void()>& on_trigger) {
    auto* action = new QAction(text, this);
    // The handler is captured by value: on_trigger refers to an argument that may be gone when the
    // entry is clicked.
    if (on_trigger)
        connect(action, &QAction::triggered, this, [on_trigger] { on_trigger(); });
    menu->addAction(action);
    return action;
}

// ---- Play ----

void MainWindow::_build_play_menu() {
    _fill_play_menu(playMenu);
}

// Takes over the menu it is given: whatever is already in it is released first, so a caller that
// adds entries of its own must do so after this call.
void MainWindow::_fill_play_menu(QMenu* menu) {
    _release_menu_entries(menu);
    _menu_entry(menu, _format_menu_label(tr("Play / Pause"), QStringLiteral("Space")),
                [this] { _toolbar_toggle_play_pause(); });
    _menu_entry(menu, _format_menu_label(tr("Stop"), QStringLiteral("Ctrl+S")),
                [this] { _toolbar_stop(); });
    _menu_entry(menu, _format_menu_label(tr("Frame step"), QStringLiteral(".")),
                [this] { _menu_frame_step(); });
    _menu_entry(menu, _format_menu_label(tr("Frame back step"), QStringLiteral(",")),
                [this] { _menu_frame_back_step(); });
    menu->addSeparator();
    for (const auto& seek : menu_tables::SEEKS) {
        // A copy for the lambda, which outlives the loop.
        const double seconds = seek.seconds;
        _menu_entry(menu, _format_menu_label(tr_table(seek.title), QLatin1String(seek.key)),
                    [this, seconds] { _menu_seek(seconds); });
    }
    menu->addSeparator();
    QMenu* speed = menu->addMenu(tr("Speed"));
    _menu_entry(speed, _format_menu_label(tr("Normal speed")), [this] { _menu_set_speed(1.0); });
    for (const double factor : menu_tables::SPEED_PRESETS)
        _menu_entry(speed, _format_menu_label(py_float_repr(factor) + QLatin1Char('x')),
                    [this, factor] { _menu_set_speed(factor); });
    menu->addSeparator();
    _menu_entry(menu, _format_menu_label(tr("Previous"), QStringLiteral("B")),
                [this] { play_previous_channel(); });
    _menu_entry(menu, _format_menu_label(tr("Next"), QStringLiteral("N")),
                [this] { play_next_channel(); });
}

// ---- Video ----

void MainWindow::_build_video_menu() {
    _fill_video_menu(videoMenu);
}

void MainWindow::_fill_video_menu(QMenu* menu) {
    _release_menu_entries(menu);
    const QString current = current_track_text(_main_player(), names::VID);
    // addMenu with a ready menu takes no ownership, so the next fill deletes this submenu only if
    // its parent is the outer menu or the window, the two that collect_built accepts.
    menu->addMenu(_build_track_menu(
        tr("Track"), QStringLiteral("video"), current,
        [this](const QVariant& id) { _set_video_track(id); },
        /*include_disable=*/false, /*scrollable=*/false, QStringLiteral("video"),
        /*allow_single_toggle=*/false));
    QMenu* filters = menu->addMenu(tr("Filters"));
    auto* deinterlace = new QAction(tr("Deinterlace"), this);
    deinterlace->setCheckable(true);
    // The state is set before the signal is connected: setChecked(true) emits toggled, and with
    // the connection in place, merely opening the menu would run _toggle_deinterlace.
    deinterlace->setChecked(_is_deinterlace_enabled(/*reported=*/true));
    connect(deinterlace, &QAction::toggled, this, &MainWindow::_toggle_deinterlace);
    filters->addAction(deinterlace);
    filters->addSeparator();
    for (const auto& f : menu_tables::VIDEO_FILTERS)
        filters->addAction(_build_vf_toggle(tr_table(f.title), QLatin1String(f.name),
                                            QLatin1String(f.state_key), QLatin1String(f.filter)));
    menu->addSeparator();
    _menu_entry(menu, _format_menu_label(tr("Fullscreen"), QStringLiteral("F / F11 / Esc")),
                [this] { toggle_fullscreen(); });
    _menu_entry(menu, _format_menu_label(tr("Screenshot"), QStringLiteral("S")),
                [this] { _toolbar_screenshot(); });
}

// ---- Audio ----

void MainWindow::_build_audio_menu() {
    _fill_audio_menu(audioMenu);
}

void MainWindow::_fill_audio_menu(QMenu* menu) {
    _release_menu_entries(menu);
    PlayerHandle* player = _main_player();
    const QString current = current_track_text(player, names::AID);
    menu->addMenu(_build_track_menu(
        _format_menu_label(tr("Track"), QStringLiteral("# / Shift+3")), QStringLiteral("audio"),
        current, [this](const QVariant& id) { _set_audio_track(id); },
        /*include_disable=*/false, /*scrollable=*/true, QStringLiteral("audio"),
        /*allow_single_toggle=*/false));
    QMenu* filters = menu->addMenu(tr("Filters"));
    auto* extrastereo = new QAction(tr("Extrastereo"), this);
    extrastereo->setCheckable(true);
    // State first, connection second, as for Deinterlace, so that filling the menu does not run
    // _toggle_extrastereo.
    extrastereo->setChecked(_is_extrastereo_active(/*reported=*/true));
    connect(extrastereo, &QAction::toggled, this, &MainWindow::_toggle_extrastereo);
    filters->addAction(extrastereo);
    for (const auto& f : menu_tables::AUDIO_FILTERS)
        filters->addAction(_build_af_toggle(tr_table(f.title), QLatin1String(f.state_key),
                                            QLatin1String(f.filter)));
    menu->addSeparator();
    auto* mute = new QAction(tr("Mute"), this);
    mute->setCheckable(true);
    // A mute state not reported yet shows the entry unchecked.
    mute->setChecked(_muted_shown().value_or(false));
    // Connected only now, or opening the menu while muted would call _set_muted.
    connect(mute, &QAction::toggled, this, &MainWindow::_set_muted);
    menu->addAction(mute);
    menu->addSeparator();
    _menu_entry(menu, _format_menu_label(tr("Volume Up"), QStringLiteral("0")),
                [this] { _adjust_volume(5); });
    _menu_entry(menu, _format_menu_label(tr("Volume Down"), QStringLiteral("9")),
                [this] { _adjust_volume(-5); });
    menu->addSeparator();
    QMenu* devices = menu->addMenu(tr("Output Device"));
    // The devices are listed when this submenu opens, not with the rest of the audio menu. The
    // connection ends when the submenu is deleted, so the captured pointer is not used after that.
    connect(devices, &QMenu::aboutToShow, this,
            [this, devices] { _build_audio_devices_menu(devices); });
}

// ---- Output device ----

void MainWindow::_build_audio_devices_menu(QMenu* menu) {
    // The submenu can open several times before the audio menu is filled again, so it has to drop
    // its own entries too.
    _release_menu_entries(menu);
    PlayerHandle* player = _main_player();
    if (!player) {
        _menu_entry(menu, tr("(no player)"), nullptr)->setEnabled(false);
        return;
    }
    QVariantList devices;
    // auto is assumed until the player reports a device text that is not empty, so an entry with
    // that name gets the tick.
    QString current = QStringLiteral("auto");
    {
        const auto list = player->observed(names::AUDIO_DEVICE_LIST);
        devices = list ? list->toList() : QVariantList();
        const auto device = player->observed(names::AUDIO_DEVICE);
        const QString text = device ? device->toString() : QString();
        if (!text.isEmpty())
            current = text;
    }
    if (devices.isEmpty()) {
        _menu_entry(menu, tr("(no devices)"), nullptr)->setEnabled(false);
        return;
    }
    // mid() takes the whole list when it is shorter than the limit. Devices past the limit are not
    // shown, so a current device among them leaves no entry ticked.
    for (const QVariant& entry : devices.mid(0, menu_tables::AUDIO_DEVICE_LIMIT)) {
        const QVariantMap device = entry.toMap();
        const QString name = device.value(QStringLiteral("name")).toString();
        // The name replaces the description only when the map has no such key. The name, not the
        // label, goes to _set_audio_device on a click.
        const QString label = device.contains(QStringLiteral("description"))
                                  ? device.value(QStringLiteral("description")).toString()
                                  : name;
        QAction* action = _menu_entry(menu, library::menu_label(label),
                                      [this, name] { _set_audio_device(name); });
        action->setCheckable(true);
        // Setting the tick runs no handler: the entry is connected to triggered, which setChecked
        // does not emit. The entries are in no action group; the next opening works the ticks out
        // again from the observed device.
        action->setChecked(name == current);
    }
}

void MainWindow::_set_audio_device(const QString& device) {
    // Looked up again at the click, since the player present when the menu was filled may be gone
    // by then.
    PlayerHandle* player = _main_player();
    if (!player)
        return;
    guarded(QStringLiteral("Failed to set audio device: "), [&] {
        player->set_property(names::AUDIO_DEVICE, device);
        // Comes after the property call, so an exception there leaves no success line in the log.
        if (debug_enabled())
            debug_print(QStringLiteral("Audio device set to: ") + device);
    });
}
