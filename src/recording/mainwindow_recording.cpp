// Recording of the main player's stream: the manual start and stop, automatic recording with its
// restart of the running stream, the cache modes, the media folders, and the blinking dot that
// shows a running recording. `is_recording_active` follows only the player widget's recording
// signals; a start that the widget refuses never counts as a running recording.
#include "base/guarded.h"
#include "mainwindow/mainwindow.h"
#include "playback/playback_access.h"
#include "playback/resume_state.h"
#include "recording/recording_state.h"

#include "base/debug.h"
#include "base/mpv_names.h"
#include "base/prompter.h"
#include "platform/app_paths.h"
#include "playback/playback_rules.h"
#include "recording/recording_indicator.h"
#include "video/mpv_widget.h"
#include "video/player_handle.h"

#include <QAction>
#include <QDir>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <cmath>
#include <utility>

namespace names = mpv_names;

namespace {

// Whether the player holds a stream that has not ended (neither idle nor at its end).
bool stream_plays(PlayerHandle* player) {
    // Without a player nothing plays. A property that returns no value counts as false below, so a
    // player that reports neither idle nor end of file is taken as playing.
    if (!player)
        return false;
    try {
        const auto idle = player->get_property(names::IDLE_ACTIVE);
        const auto ended = player->get_property(names::EOF_REACHED);
        return !(idle && idle->toBool()) && !(ended && ended->toBool());
    } catch (...) {
        // Any exception while reading counts as not playing, so start_recording shows its message
        // instead of letting the exception out.
        return false;
    }
}

// Reads a property as a finite number. A missing value or one that does not convert leaves `ok`
// false, and NaN and infinity are refused too. Exceptions from the player are not caught here; the
// caller's try block handles them.
std::optional<double> read_number(PlayerHandle* player, const QString& name) {
    const auto v = player->get_property(name);
    bool ok = false;
    const double d = v ? v->toDouble(&ok) : 0.0;
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

} // namespace

// ---- Construction ----

void MainWindow::_init_player_recording_mode() {
    // The atomic switch is read once, so both arguments come from the same value.
    const bool enabled = _recording->record_enabled;
    videoWidget->set_recording_mode(enabled, enabled && _recording->low_latency_recording);
}

void MainWindow::_init_recording() {
    recordIndicator = new RecordingIndicator(video_container);
    recordIndicator->move(12, 12);
    recordIndicator->hide();
    // Siblings made earlier in the video container would otherwise be able to cover the dot.
    recordIndicator->raise();
    connect(recordIndicatorTimer, &QTimer::timeout, this, &MainWindow::_blink_record_indicator);
    connect(recordIndicatorAction, &QAction::toggled, this,
            &MainWindow::on_record_indicator_toggled);
    _connect_recording_signals();
}

void MainWindow::_connect_recording_signals() {
    if (!videoWidget)
        return;
    connect(videoWidget, &MPVWidget::recordingStarted, this, &MainWindow::_on_recording_started);
    connect(videoWidget, &MPVWidget::recordingStopped, this, &MainWindow::_on_recording_stopped);
    connect(videoWidget, &MPVWidget::recordingFailed, this, &MainWindow::_on_recording_failed);
}

// ---- Manual recording ----

bool MainWindow::start_recording() {
    // This test comes first because _is_playback_active() also answers true in Multi-View, so the
    // next test could not refuse this case by itself.
    if (multiview_active) {
        prompter().information(this, tr("Recording"),
                               tr("Recording is not available in Multi-View mode.") +
                                   QLatin1Char('\n') + tr("Exit Multi-View to record."));
        return false;
    }
    // An idle or ended player would record an empty file that no player opens.
    if (!_is_playback_active() || !stream_plays(_main_player())) {
        debug_print(QStringLiteral("[Recording] Cannot start recording - no active playback"));
        prompter().information(this, tr("Recording"),
                               tr("Recording is not available while no stream plays.") +
                                   QLatin1Char('\n') + tr("Play a stream to record."));
        return false;
    }
    const QString playing = playback::current_channel_name(*_playback);
    const QString name = playing.isEmpty() ? QStringLiteral("Recording") : playing;
    // A folder that cannot be created is only logged; the path still goes to the widget, which
    // then decides whether the recording starts.
    ensure_record_dir();
    const QString path = QDir(record_dir)
                             .filePath(playback::record_file_name_for_stem(
                                 _sanitize_filename(name), std::chrono::system_clock::now()));
    // The flag is up just for the duration of this call. A failure signalled from inside it is
    // shown at once as a failed manual start, and does not use up the single message that
    // automatic recording has.
    _recording->_manual_record_starting = true;
    const bool started = videoWidget->set_record_path(path);
    _recording->_manual_record_starting = false;
    _update_recording_menu_state();
    // This is the widget's own answer; is_recording_active is not set here but in
    // _on_recording_started.
    return started;
}

void MainWindow::stop_recording() {
    // No path means no recording. The active flag stays as it is until the widget signals the
    // stop, which refreshes the menu entry again.
    if (videoWidget)
        videoWidget->set_record_path(std::nullopt);
    _update_recording_menu_state();
}

void MainWindow::toggle_recording() {
    // The choice follows the state set by the widget's signals, so after a refused start the next
    // toggle tries to start again.
    if (_recording->is_recording_active) {
        stop_recording();
        return;
    }
    start_recording();
}

// ---- Automatic recording ----

void MainWindow::on_record_toggled(bool checked) {
    // Stored before anything else: the path provider used by the restart below reads this switch,
    // and would return no path while it is still false.
    _recording->record_enabled = checked;
    _update_config_value("recordEnabled", checked);
    // The change may come from elsewhere than the menu action, so its tick is brought in line.
    // Signals are blocked meanwhile so that this emits no second toggled(), and the earlier
    // blocking state is put back afterwards.
    if (recordAction && recordAction->isChecked() != checked) {
        const bool blocked = recordAction->blockSignals(true);
        recordAction->setChecked(checked);
        recordAction->blockSignals(blocked);
    }
    debug_print(QStringLiteral("Recording toggled -> ") +
                (checked ? QStringLiteral("True") : QStringLiteral("False")));
    // Set before the restart, so the new playback begins with the recording mode already in place.
    videoWidget->set_recording_mode(checked, _recording->low_latency_recording);
    if (checked) {
        // Switching on again allows one new failure message, even if an earlier one was shown.
        _recording->_auto_record_failure_reported = false;
        ensure_record_dir();
        _restart_current_stream_for_recording();
    } else {
        // This is the same call that stop_recording makes, so switching off also ends a recording
        // that was started by hand.
        videoWidget->set_record_path(std::nullopt);
    }
    _update_recording_menu_state();
    _update_record_button_icon();
}

// Starts the running stream again with a record path, keeping its URL and, where it has a length,
// its position. It does nothing when playback has not started, when there is no URL or player,
// when the player is idle or has no path, or for an offline clip.
void MainWindow::_restart_current_stream_for_recording() {
    if (!videoWidget || !videoWidget->playback_started)
        return;
    const std::optional<QString> url = videoWidget->current_url.get();
    if (!url || url->isEmpty())
        return;
    PlayerHandle* player = _main_player();
    if (!player)
        return;
    std::optional<double> position;
    try {
        const auto idle = player->get_property(names::IDLE_ACTIVE);
        const auto path = player->get_property(names::PATH);
        if ((idle && idle->toBool()) || !path || path->toString().isEmpty())
            return;
        // A film or an episode (an item with a length) goes on from where it is: the new
        // playback seeks there once it is confirmed.
        const auto duration = read_number(player, names::DURATION);
        // A stream without a positive length leaves `position` empty and so starts again without a
        // seek.
        if (duration && *duration > 0)
            position = read_number(player, names::TIME_POS);
    } catch (const std::exception&) {
        return; // counts as idle
    }
    if (playback::is_offline_clip(*_playback, url))
        return;
    // The name ends up in the file name, so it must not be empty: the current channel comes first,
    // then the name under lastChannel in the configuration, then a fixed word. The type checks
    // keep a malformed configuration entry from throwing here.
    QString name = playback::current_channel_name(*_playback);
    if (name.isEmpty()) {
        const auto it = config.find("lastChannel");
        if (it != config.end() && it->is_object()) {
            const auto n = it->find("name");
            if (n != it->end() && n->is_string())
                name = QString::fromStdString(n->get<std::string>());
        }
    }
    if (name.isEmpty())
        name = QStringLiteral("Stream");
    debug_print(QStringLiteral("Recording enabled mid-playback -> restarting stream: ") + name);
    // Set before the start so that it is in place when the new playback is confirmed. With a
    // duration of 5400 and a position of 1200, the pending seek becomes 1200; a position of 0 or
    // an unreadable one leaves the pending seek untouched.
    if (position && *position > 0)
        _resume->pending_seek_position = *position;
    // The provider serves later calls by the widget, while `first` is the path for this start.
    // Both use the same name and folder, but each call builds its file name from the time at which
    // it runs.
    auto provider = _make_record_path_provider(name);
    const std::optional<QString> first = _record_path_for(name);
    _show_video_loading_overlay(true);
    try {
        _start_main_player(*url, first, provider);
    } catch (const std::exception& e) {
        // The start timer is armed: the failure reaches the failure slot when it expires.
        debug_print(QStringLiteral("Failed to restart stream for recording: ") + error_text(e));
    }
}

void MainWindow::set_recording_buffer_mode(bool low_latency) {
    _recording->low_latency_recording = low_latency;
    _update_config_value("lowLatencyRecording", low_latency);
    // The two actions are set as opposites, whichever of them the change came from.
    if (lowLatencyAction)
        lowLatencyAction->setChecked(low_latency);
    if (bufferedRecordingAction)
        bufferedRecordingAction->setChecked(!low_latency);
    debug_print(QStringLiteral("Recording buffer mode -> ") +
                (low_latency ? QStringLiteral("Low Latency") : QStringLiteral("Buffered")));
    // The widget is told at once only while automatic recording is on. Otherwise the setting is
    // just stored, and on_record_toggled passes it along when recording is switched on. The
    // running stream is not restarted for it.
    if (_recording->record_enabled && videoWidget)
        videoWidget->set_recording_mode(true, low_latency);
}

// ---- Folders ----

void MainWindow::open_recordings_folder() {
    // The folder may not exist before the first recording, so it is created before it is opened.
    ensure_record_dir();
    _open_folder(record_dir, tr("Open Recordings Folder"));
}

void MainWindow::open_screenshots_folder() {
    const QString fallback = get_screenshots_dir();
    // The widget's own folder wins; the default serves when there is no widget or its folder is
    // empty.
    const QString folder = videoWidget && !videoWidget->screenshot_dir.isEmpty()
                               ? videoWidget->screenshot_dir
                               : fallback;
    // A failure is only logged, and the folder is still handed to _open_folder.
    if (!QDir().mkpath(folder))
        debug_print(QStringLiteral("Failed to create screenshots dir: ") +
                    QStringLiteral("cannot create ") + folder);
    _open_folder(folder, tr("Open Screenshots Folder"));
}

// ---- Recording state and the indicator ----

void MainWindow::_on_recording_started(const QString& path) {
    debug_print(QStringLiteral("Recording started: ") + path);
    // The flag is set before the three updates below, since the menu entry and the dot are worked
    // out from it.
    _recording->is_recording_active = true;
    _recording->_recording_path = path;
    // A recording that runs ends the silence after an earlier failure, so the next automatic
    // failure is reported again.
    _recording->_auto_record_failure_reported = false;
    _update_recording_menu_state();
    _update_recording_indicator_visibility();
    _update_record_button_icon();
}

void MainWindow::_on_recording_stopped() {
    debug_print(QStringLiteral("Recording stopped"));
    // Cleared before the updates below, which would otherwise still show a running recording.
    // Taking the path out and emptying it in one step means that a second stop signal without a
    // new start shows no message.
    _recording->is_recording_active = false;
    // Whatever ended it (the user, a pause, a new channel), the user learns where the file is.
    const QString path = std::exchange(_recording->_recording_path, QString());
    if (!path.isEmpty())
        if (PlayerHandle* player = _main_player())
            _show_osd_text(player, tr("Recording saved to %s").replace(QStringLiteral("%s"), path),
                           4000);
    _update_recording_menu_state();
    _update_recording_indicator_visibility();
    _update_record_button_icon();
}

void MainWindow::_on_recording_failed(const QString& path, const QString& error) {
    Q_UNUSED(path);
    // Both dialogs show the text as redact() returns it, not the raw error.
    const QString reason = redact(error);
    // The user is waiting for the answer to a manual start, so the dialog opens directly, and the
    // flag for automatic failures stays unchanged.
    if (_recording->_manual_record_starting) {
        prompter().warning(this, tr("Recording"),
                           tr("The recording could not be started.") + QStringLiteral("\n\n") +
                               reason);
        return;
    }
    if (_recording->_auto_record_failure_reported)
        return;
    // Set before the dialog is queued, so further failures that arrive before it opens or while it
    // is open add no more dialogs.
    _recording->_auto_record_failure_reported = true;
    // Not inside the player widget's own call that reported it.
    QTimer::singleShot(0, this, [this, reason] {
        prompter().warning(this, tr("Recording"),
                           tr("Recording failed: no file is being written.") +
                               QStringLiteral("\n\n") + reason);
    });
}

// Brings the dot and its timer in line with the recording state, full screen and the user's
// setting. It has to be called after one of these changes, as the start and stop slots do.
void MainWindow::_update_recording_indicator_visibility() {
    if (!recordIndicator || !recordIndicatorTimer)
        return;
    if (_recording->is_recording_active && !is_fullscreen && _recording->show_record_indicator) {
        // The blink begins with the lit phase. A timer that already runs is left alone, because
        // start() would begin its interval anew.
        _recording->_record_indicator_on = true;
        if (!recordIndicatorTimer->isActive())
            recordIndicatorTimer->start();
        recordIndicator->show();
        recordIndicator->raise();
    } else {
        recordIndicatorTimer->stop();
        recordIndicator->hide();
    }
}

void MainWindow::_blink_record_indicator() {
    if (!recordIndicator)
        return;
    // A tick that finds no recording or a full-screen window hides the dot and leaves the phase as
    // it was; the timer itself is stopped in _update_recording_indicator_visibility.
    if (!_recording->is_recording_active || is_fullscreen) {
        recordIndicator->hide();
        return;
    }
    // Each tick flips the phase: from lit, the next tick hides the dot and the one after shows it
    // and raises it above its siblings again.
    _recording->_record_indicator_on = !_recording->_record_indicator_on;
    recordIndicator->setVisible(_recording->_record_indicator_on);
    if (_recording->_record_indicator_on)
        recordIndicator->raise();
}

void MainWindow::on_record_indicator_toggled(bool enabled) {
    _recording->show_record_indicator = enabled;
    _update_config_value("showRecordIndicator", enabled);
    // Applies the setting at once to a running recording: the dot and its timer start or stop,
    // while the recording itself goes on.
    _update_recording_indicator_visibility();
}
