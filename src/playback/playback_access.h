#pragma once
// What other features read and change of playback control's state.

#include <QString>
#include <functional>
#include <optional>

struct PlaybackState;

namespace playback {

// The name of the channel playing; empty when none has one.
QString current_channel_name(const PlaybackState& s);
// The row of the sidebar that Next and Previous step from, and the stream it holds (none: the
// row is taken by its number only).
void set_channel_row(PlaybackState& s, int row, const QString& url = QString());
// The sidebar was emptied to be filled again: the channel's row is looked up anew.
void channel_list_refilled(PlaybackState& s);
// The row Next, Previous and the restart go from: after a refill, the row that holds the
// channel played from the list now, found through `url_at` (a row's stream, empty for none)
// over `rows` rows; the row's number when the channel is not in the list.
int channel_row(PlaybackState& s, int rows, const std::function<QString(int)>& url_at);
// `removed` rows before the sidebar's rows left it: the row of the current channel moves up with
// them (none when it was one of them).
void shift_channel_row(PlaybackState& s, int removed);

// A stream already allowed by the parental check (it played in a cell, or before multi-view):
// its next start is not asked again.
void pass_pin_check(PlaybackState& s, const QString& url);
// Changes with every play or stop asked of the main player: a resume compares it.
unsigned play_requests(const PlaybackState& s);
// The stream passed that way, which is then forgotten.
std::optional<QString> take_pin_pass(PlaybackState& s);

// The clip shown while no stream can play.
void set_offline_clip(PlaybackState& s, const QString& path);
bool is_offline_clip(const PlaybackState& s, const std::optional<QString>& url);
bool offline_clip_playing(const PlaybackState& s);

// A local file plays without the stream settings (cache, network options); safe to read on
// the player's event thread.
bool direct_local_playback(const PlaybackState& s);

// The folder the Open Stream dialog's file chooser starts in.
void set_file_chooser_dir(PlaybackState& s, const QString& dir);

} // namespace playback
