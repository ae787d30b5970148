/*
 * Small functions through which other features read and change the PlaybackState they pass in. The
 * sidebar row is the involved part: set_channel_row stores a row with its stream, a refill merely
 * raises a flag, and channel_row does the search later, when the row is next asked for. A row
 * stored without its stream is never searched for and keeps its number.
 */
#include "playback/playback_access.h"

#include "playback/playback_rules.h"
#include "playback/playback_state.h"

#include <utility>

namespace playback {

QString current_channel_name(const PlaybackState& s) {
    return s.current_channel_name.value_or(QString());
}

void set_channel_row(PlaybackState& s, int row, const QString& url) {
    s.current_channel_index = row;
    // A negative row drops the stream too, so a later refill cannot bring back a row that was
    // given up.
    s._channel_row_url = row >= 0 ? url : QString();
    s._channel_row_refilled = false;
}

void channel_list_refilled(PlaybackState& s) {
    s._channel_row_refilled = true;
}

int channel_row(PlaybackState& s, int rows, const std::function<QString(int)>& url_at) {
    if (!s._channel_row_refilled || s._channel_row_url.isEmpty())
        return s.current_channel_index;
    const int kept = s.current_channel_index;
    // The old row is tried first: with the same stream in rows 2 and 6, a channel played from row
    // 6 stays there, while the search below would take 2.
    if (kept >= 0 && kept < rows && url_at(kept) == s._channel_row_url) {
        s._channel_row_refilled = false;
        return kept;
    }
    for (int row = 0; row < rows; ++row)
        if (url_at(row) == s._channel_row_url) {
            s.current_channel_index = row;
            s._channel_row_refilled = false;
            return row;
        }
    // The flag stays raised, so the next call searches again.
    return kept;
}

void shift_channel_row(PlaybackState& s, int removed) {
    if (s.current_channel_index < 0)
        return;
    // With 3 rows removed, row 5 becomes 2 and row 2 becomes -1.
    s.current_channel_index =
        s.current_channel_index >= removed ? s.current_channel_index - removed : -1;
}

unsigned play_requests(const PlaybackState& s) {
    return s.play_requests;
}

void pass_pin_check(PlaybackState& s, const QString& url) {
    s._pin_passed_url = url;
}

std::optional<QString> take_pin_pass(PlaybackState& s) {
    return std::exchange(s._pin_passed_url, std::nullopt);
}

void set_offline_clip(PlaybackState& s, const QString& path) {
    s.offline_video_path = path;
}

bool is_offline_clip(const PlaybackState& s, const std::optional<QString>& url) {
    return !s.offline_video_path.isEmpty() &&
           (url == s.offline_video_path || is_same_file(url, s.offline_video_path));
}

bool offline_clip_playing(const PlaybackState& s) {
    return s._offline_playback_active;
}

bool direct_local_playback(const PlaybackState& s) {
    return s.direct_local_playback;
}

void set_file_chooser_dir(PlaybackState& s, const QString& dir) {
    s.last_local_dir = dir;
}

} // namespace playback
