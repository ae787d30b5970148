#pragma once
// What other features read and change of the floating toolbar's state: its settings, its hover
// and auto-hide, its polls and the playback figures the buffer bar draws.

#include <optional>

struct ToolbarState;
class QTimer;

namespace toolbar {

// ---- Settings ----

// The volume slider's range; every player is made able to play its top.
inline constexpr int VOLUME_MIN = 0;
inline constexpr int VOLUME_MAX = 200;
// The volume a new main player starts with, as stored (config.json, an import): held to the
// slider's range, so that libmpv never refuses it; no number (none, not a number) leaves the
// player's default.
void set_last_volume(ToolbarState& t, std::optional<double> volume);
bool floating_toolbar_wanted(const ToolbarState& t);
void set_floating_toolbar_wanted(ToolbarState& t, bool wanted);

// ---- Hover and auto-hide ----

// The toolbar is held up as if the pointer were over it, until the hover ends.
void hold_toolbar_up(ToolbarState& t);
void release_toolbar(ToolbarState& t);
// Neither the toolbar nor the buffer bar counts as hovered.
void end_hover(ToolbarState& t);
// The toolbar hides after `ms` without activity.
void restart_autohide(ToolbarState& t, int ms);

// ---- Polls ----

// The timers the window made for the buffer figures, the hover poll and the auto-hide.
void adopt_timers(ToolbarState& t, QTimer* buffer_info, QTimer* hover_poll, QTimer* autohide);
void start_hover_poll(ToolbarState& t);
void start_polls(ToolbarState& t);
// The window is being taken apart: events of half-deleted widgets are not handled.
void stop_filtering_events(ToolbarState& t);

// ---- Playback figures ----

void set_cache_state(ToolbarState& t, bool buffering, double fill_percent);
// The position and duration in seconds; the progress follows from them.
void set_play_position(ToolbarState& t, double pos, double duration);

} // namespace toolbar
