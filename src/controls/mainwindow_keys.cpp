// The window's keyboard: single-key shortcuts, and every other key offered to the main player as
// an engine key name. Also the three key-only extras: audio track cycling, aspect cycling and
// the statistics overlay.
#include "mainwindow/mainwindow.h"

#include "base/guarded.h"
#include "controls/key_rules.h"
#include "controls/track_labels.h"

#include "base/debug.h"
#include "base/mpv_names.h"
#include "video/player_handle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace names = mpv_names;
using key_rules::KeyAction;

// The lambda sets handled only when _handle_key_event returns normally. If it throws, handled
// keeps its false and the key is passed on to QMainWindow like one nobody wanted.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    bool handled = false;
    guarded(QStringLiteral("Key handling failed: "), [&] { handled = _handle_key_event(event); });
    if (!handled)
        QMainWindow::keyPressEvent(event);
}

// Returns true when the key is used up, false when the base class should still see it. The order
// of the tests matters: Escape may cancel a loading list even from a text field, the window's own
// shortcuts come before the player, and only a key without a rule is translated for mpv.
bool MainWindow::_handle_key_event(QKeyEvent* event) {
    if (QApplication::activeModalWidget())
        return false;
    // Only a QLineEdit or a subclass counts as typing. With no focused widget the cast yields
    // null, so shortcuts stay active.
    const bool typing_in_text = qobject_cast<QLineEdit*>(focusWidget()) != nullptr;
    const int key_code = event->key();
    const QString text = event->text();
    debug_print(QStringLiteral("Qt key press: code=") + QString::number(key_code) +
                QStringLiteral(" text=") + key_rules::quoted(text, true) +
                QStringLiteral(" modifiers=") +
                key_rules::bracketed(_format_modifiers(event->modifiers())));
    // Escape stops a catalogue list that is still loading, wherever the focus is.
    if (key_code == Qt::Key_Escape && !is_fullscreen && _cancel_xtream_list_request())
        return true;
    // Without this return, typed letters would also fire the single-key shortcuts.
    if (typing_in_text) {
        debug_print(QStringLiteral("Focus is in a text field; ignoring player shortcuts"));
        return false;
    }
    // The fullscreen state is part of the match, so it must be current when the key arrives.
    if (const auto rule =
            key_rules::match_key_rule(key_code, text, event->modifiers(), is_fullscreen)) {
        debug_print(rule->log_line);
        // A matched rule ends the search whatever the action does, so a shortcut key is not sent
        // to mpv as well.
        _run_key_action(static_cast<int>(rule->action), rule->amount);
        return true;
    }
    const std::optional<QString> mpv_key = _qt_key_to_mpv(event);
    if (!mpv_key)
        return false;
    debug_print(QStringLiteral("Forwarding to mpv as keypress: ") + *mpv_key);
    PlayerHandle* player = _main_player();
    if (!player) {
        debug_print(QStringLiteral("mpv keypress failed: no player"));
        return false;
    }
    // The failure is caught here, not left to keyPressEvent, so that it gets its own log line and
    // the key still counts as unhandled.
    try {
        player->command({names::CMD_KEYPRESS, *mpv_key});
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("mpv keypress failed: ") + error_text(e));
        return false;
    }
    return true;
}

// The int must hold a KeyAction value, as it is cast straight back. Only the volume, seek,
// subtitle and audio actions read amount. There is no default case, so a value without a case of
// its own does nothing.
void MainWindow::_run_key_action(int action, double amount) {
    switch (static_cast<KeyAction>(action)) {
    case KeyAction::TogglePlayPause:
        _toolbar_toggle_play_pause();
        break;
    case KeyAction::Screenshot:
        _toolbar_screenshot();
        break;
    case KeyAction::Stop:
        _toolbar_stop();
        break;
    case KeyAction::AdjustVolume:
        _adjust_volume(amount);
        break;
    case KeyAction::FrameStep:
        _menu_frame_step();
        break;
    case KeyAction::FrameBackStep:
        _menu_frame_back_step();
        break;
    case KeyAction::Seek:
        _menu_seek(amount);
        break;
    case KeyAction::NextChannel:
        play_next_channel();
        break;
    case KeyAction::PreviousChannel:
        play_previous_channel();
        break;
    case KeyAction::CycleSubtitles:
        _cycle_subtitles(int(amount));
        break;
    case KeyAction::ToggleRecording:
        toggle_recording();
        break;
    case KeyAction::Back:
        on_back_clicked();
        break;
    case KeyAction::CycleAudio:
        // The cast cuts the amount to a whole step: 1.0 becomes 1 and -1.0 becomes -1.
        _cycle_audio_tracks(int(amount));
        break;
    case KeyAction::CycleAspect:
        _cycle_aspect_ratio();
        break;
    case KeyAction::ToggleStats:
        _toggle_statistics();
        break;
    case KeyAction::ToggleFullscreen:
        toggle_fullscreen();
        break;
    case KeyAction::TogglePip:
        toggle_pip();
        break;
    case KeyAction::ToggleMultiview:
        toggle_multiview();
        break;
    // Nothing to do here: the caller returns true for any matched rule, which alone keeps the key
    // from mpv and from QMainWindow.
    case KeyAction::Swallow:
        break;
    }
}

// The translation itself lives in key_rules and only collects its log lines; they are printed
// here, even when no name comes back.
std::optional<QString> MainWindow::_qt_key_to_mpv(QKeyEvent* event) const {
    QStringList lines;
    auto name = key_rules::qt_key_to_mpv(event->key(), event->text(), event->modifiers(), &lines);
    for (const QString& line : lines)
        debug_print(line);
    return name;
}

QStringList MainWindow::_format_modifiers(Qt::KeyboardModifiers mods) const {
    return key_rules::format_modifiers(mods);
}

// Steps through the audio tracks (never to "off") and shows the new one; from no selection a
// forward step takes the first track.
void MainWindow::_cycle_audio_tracks(int direction) {
    PlayerHandle* player = _main_player();
    if (!player)
        return;
    QVariantList tracks;
    QString current;
    try {
        tracks = track_labels::tracks_of_type(player->get_property(names::TRACK_LIST),
                                              QStringLiteral("audio"));
        // If this second read throws, the catch also drops the tracks already read, so no step is
        // taken from an unknown selection.
        current = track_labels::selection_text(player->get_property(names::AID));
    } catch (const std::exception&) {
        tracks.clear();
    }
    if (tracks.isEmpty()) {
        _show_osd_text(player, tr("No audio tracks"), 1500);
        return;
    }
    const int n = int(tracks.size());
    // Stays -1 when no track's id matches the selection text, which means nothing is selected.
    int index = -1;
    for (int i = 0; i < n; ++i)
        if (track_labels::selection_text(tracks[i].toMap().value(QStringLiteral("id"))) == current)
            index = i;
    // The added n keeps a backward step from going negative. With three tracks, index 0 and
    // direction -1 give (-1 % 3 + 3) % 3 = 2, the last track; index 2 and direction 1 give 0. With
    // no selection, a backward step also takes the last track.
    const int next = index < 0 ? (direction < 0 ? n - 1 : 0) : ((index + direction) % n + n) % n;
    _set_audio_track(tracks[next].toMap().value(QStringLiteral("id")));
}

// No position is stored here: mpv compares the property's current value with the list and takes
// the next entry. The last entry, -1, drops the override, so the video's own aspect ratio is part
// of the cycle.
void MainWindow::_cycle_aspect_ratio() {
    PlayerHandle* player = _main_player();
    if (!player)
        return;
    guarded(QStringLiteral("Cycle aspect ratio failed: "), [&] {
        // osd-msg: the engine shows the new value on the video.
        player->command({names::CMD_OSD_MSG, names::CMD_CYCLE_VALUES, names::VIDEO_ASPECT_OVERRIDE,
                         QStringLiteral("16:9"), QStringLiteral("4:3"), QStringLiteral("2.35:1"),
                         QStringLiteral("-1")});
    });
}

// Whether the overlay is showing is known to the engine's script alone; this only triggers its
// toggle, so there is no state here to keep in step.
void MainWindow::_toggle_statistics() {
    PlayerHandle* player = _main_player();
    if (!player)
        return;
    guarded(QStringLiteral("Toggle statistics failed: "), [&] {
        player->command({names::CMD_SCRIPT_BINDING, names::STATS_TOGGLE_BINDING});
    });
}
