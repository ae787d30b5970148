// The main window's answers to its player widget: a confirmed start, a failure, an end, the
// cache state and pauses; and the common stop.
#include "adverts/watermark_label.h"
#include "base/guarded.h"
#include "controls/toolbar_access.h"
#include "library/load_gate.h"
#include "mainwindow/mainwindow.h"
#include "playback/playback_state.h"
#include "playback/resume_state.h"
#include "xtream/xtream_access.h"

#include "base/debug.h"
#include "base/mpv_names.h"
#include "base/pysem.h"
#include "playback/playback_rules.h"
#include "video/mpv_widget.h"

#include <QTimer>
#include <algorithm>
#include <atomic>
#include <memory>

namespace {

QString seconds_text(double seconds) {
    return py_float_repr(seconds);
}

// Sends an exact seek to `target` seconds without waiting (the player's core has just started
// the stream, or resumes it) and answers whether it went out. A seek that could not be sent, or
// that the player refused, is a line opened by `failure`; one that went out, a line opened by
// `done`. libmpv answers later: its refusal is only that line.
bool seek_exactly(PlayerHandle* player, double target, const QString& failure,
                  const QString& done) {
    if (!player) {
        debug_print(failure + QStringLiteral(": no player"));
        return false;
    }
    const auto refused = std::make_shared<std::atomic<bool>>(false);
    const bool sent = guarded(failure + QStringLiteral(": "), [&] {
        player->command_async({mpv_names::CMD_SEEK, seconds_text(target), mpv_names::SEEK_ABSOLUTE,
                               mpv_names::SEEK_EXACT},
                              [failure, refused](int error, const QVariant&) {
                                  if (error >= 0)
                                      return;
                                  *refused = true;
                                  debug_print(failure + QStringLiteral(": error ") +
                                              QString::number(error));
                              });
    });
    // A player that answers at once (not libmpv) may have refused already.
    if (!sent || *refused)
        return false;
    debug_print(done + QLatin1Char(' ') + seconds_text(target));
    return true;
}

} // namespace

void MainWindow::_on_playback_started() {
    debug_print(QStringLiteral("mpv playback started"));
    _show_video_loading_overlay(false);
    _show_video_placeholder(false);
    if (watermarkOverlay) {
        watermarkOverlay->setEnabled(true);
        _restart_watermark_movie();
    }
    _update_watermark_click_target();
    try {
        _playback->_offline_playback_active =
            playback::is_same_file(videoWidget->current_url.get(), _playback->offline_video_path);
    } catch (...) {
        _playback->_offline_playback_active = false;
    }
    videoWidget->setFocus();
    // The clip stands in for a failed stream: the line that says why stays.
    if (!_playback->_offline_playback_active)
        clear_status();
    if (videoWidget->player())
        _note_audio_output(
            videoWidget->player()->observed(mpv_names::CURRENT_AO).value_or(QVariant()).toString());
    _update_playlist_refresh_rate_limits();
    _update_play_button_icon(false, true);
    if (_resume->pending_seek_position && *_resume->pending_seek_position > 0) {
        const double position = *_resume->pending_seek_position;
        if (seek_exactly(videoWidget->player(), position,
                         QStringLiteral("Failed to seek to resume position"),
                         QStringLiteral("Seeking to resume position")))
            _resume->_resume_seek_target = position;
        _resume->pending_seek_position.reset();
    }
    _update_recording_menu_state();
    if (!is_fullscreen && !multiview_active && toolbar::floating_toolbar_wanted(*_toolbar) &&
        floatingToolbar) {
        toolbar::hold_toolbar_up(*_toolbar);
        floatingToolbar->show();
        floatingToolbar->raise();
        toolbar::restart_autohide(*_toolbar, 3000);
    }
    if (!is_fullscreen && !multiview_active)
        _layout_overlays();
}

void MainWindow::_on_playback_failed() {
    const std::optional<QString> url = videoWidget->current_url.get();
    debug_print(QStringLiteral("Playback failed. Current URL: ") +
                url.value_or(QStringLiteral("None")) + QStringLiteral(" Current channel: ") +
                _playback->current_channel_name.value_or(QStringLiteral("None")));
    // A failure ends the start it reports: its start timer must not report it once more.
    videoWidget->cancel_pending_start();
    _show_video_loading_overlay(false);
    _update_watermark_click_target();
    _update_play_button_icon(true, false);
    _set_current_live_epg(nullptr);
    if (playback::is_same_file(url, _playback->offline_video_path)) {
        // The offline clip itself failed: starting it again would fail again, without end.
        show_status(QStringLiteral("Channel offline"), true);
        _end_current_stream();
        return;
    }
    const StreamFailure failure = videoWidget->last_failure();
    if (failure.kind == StreamFailureKind::UnsafePlayer)
        _end_current_stream(); // no player for the clip either
    else
        play_offline_video();
    _show_playback_failure(failure);
}

void MainWindow::_end_current_stream() {
    if (!videoWidget)
        return;
    guarded(QStringLiteral("Failed to stop playback: "), [&] {
        if (videoWidget->player())
            videoWidget->player()->command_async({mpv_names::CMD_STOP});
    });
    videoWidget->playback_started = false;
    videoWidget->current_url.set(std::nullopt);
}

void MainWindow::_on_playback_ended(const QString& reason) {
    debug_print(QStringLiteral("Playback ended: reason=") + reason);
    // The end of the item a new start replaces: the new start keeps its spinner.
    if (videoWidget->is_starting_new_playback()) {
        debug_print(QStringLiteral("PlaybackEnded ignored (new playback already starting)"));
        return;
    }
    _show_video_loading_overlay(false);
    _set_current_live_epg(nullptr);
    _update_watermark_click_target();
    if (_playback->direct_local_playback && videoWidget->player()) {
        guarded(QStringLiteral("Failed to reset local playback after end: "), [&] {
            videoWidget->player()->command({mpv_names::CMD_SEEK, QStringLiteral("0"),
                                            mpv_names::SEEK_ABSOLUTE, mpv_names::SEEK_EXACT});
            videoWidget->player()->set_property(mpv_names::PAUSE, true);
            _resume->current_resume_key.reset();
            _resume->pending_seek_position.reset();
            _update_play_button_icon(true, false);
        });
    }
    _playback->direct_local_playback = false;
}

void MainWindow::_on_buffer_state_changed(double percent, bool paused_for_cache) {
    const double fill = percent >= 0.0 ? std::max(0.0, std::min(100.0, percent)) : 0.0;
    // No cache fill is drawn while a local file plays directly.
    toolbar::set_cache_state(*_toolbar, paused_for_cache, _cache_fill_enabled() ? fill : 0.0);
    _update_buffer_bar_visibility();
    // Waiting for the cache keeps the toolbar up in a window; the end of the wait lets it go
    // again in full screen.
    if (paused_for_cache && !is_fullscreen)
        _show_toolbar_for_interaction(false);
    else if (!paused_for_cache)
        _maybe_hide_toolbar_fullscreen();
    _layout_overlays();
    _update_buffer_info_labels();
}

void MainWindow::_on_pause_toggled(bool paused, double position) {
    _update_play_button_icon(paused, videoWidget && videoWidget->playback_started);
    if (!_resume->current_resume_key)
        return;
    if (paused) {
        _playback->last_paused_position = position;
        debug_print(QStringLiteral("Paused at ") + seconds_text(position));
        return;
    }
    if (!_playback->last_paused_position)
        return;
    seek_exactly(videoWidget->player(), *_playback->last_paused_position,
                 QStringLiteral("Failed to seek back to paused position"),
                 QStringLiteral("Resuming from paused position"));
    _playback->last_paused_position.reset();
}

void MainWindow::_stop_playback() {
    _ask_main_player();
    // The PIN given for the play lasts until it stops, and a play waiting there is dropped.
    _play_unlock(videoWidget)->clear();
    _place_moves_on(videoWidget);
    if (!videoWidget || !videoWidget->player())
        return;
    // A stop before the start was confirmed must not end in the offline clip.
    videoWidget->cancel_pending_start();
    guarded(QStringLiteral("Failed to stop playback: "), [&] {
        // Sent without waiting: the core may be busy with the stream it stops (opening it,
        // decoding a large picture).
        videoWidget->player()->command_async({mpv_names::CMD_STOP});
        videoWidget->playback_started = false;
        videoWidget->current_url.set(std::nullopt);
        _playback->current_channel_name.reset();
        _resume->current_resume_key.reset();
        _resume->pending_seek_position.reset();
        _playback->last_paused_position.reset();
        // Playback started from a film or series page goes back to that page.
        const bool back_to_detail = _detail_return_due();
        xtream::drop_detail_return(*_xtream);
        _update_recording_menu_state();
        _show_video_loading_overlay(false);
        if (is_fullscreen)
            toggle_fullscreen();
        if (back_to_detail)
            _show_detail_page();
        else
            _show_video_placeholder(true);
        _update_play_button_icon(true, false);
    });
}
