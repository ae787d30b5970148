#pragma once
// Playback control's state: the current channel, the offline clip, and the single-source
// bookkeeping that the player widget reads.

#include <QString>
#include <atomic>
#include <optional>

struct PlaybackState {
    // A stream that moves between the main player and a cell, already allowed by the parental
    // check when it started: its next start is not asked again.
    std::optional<QString> _pin_passed_url;
    int current_channel_index = -1;
    // The stream of that row, and whether the list was filled again since: the row then moves
    // with its channel.
    QString _channel_row_url;
    bool _channel_row_refilled = false;
    // Counted by MainWindow::_ask_main_player for each play or stop asked of the main player (a
    // play where it is asked and again where it starts); a resume queued before gives way.
    unsigned play_requests = 0;
    // The user was told that no sound device could be opened (once a run).
    bool _no_sound_told = false;
    std::optional<QString> current_channel_name;
    std::optional<double> last_paused_position;
    QString offline_video_path;
    bool _offline_playback_active = false;
    // Read by the player widget on its event thread.
    std::atomic<bool> direct_local_playback{false};
    // The folder the Open Stream dialog's file chooser starts in.
    QString last_local_dir;
};
