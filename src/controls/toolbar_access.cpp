/*
 * These functions are small setters and getters over one ToolbarState, which the caller owns and
 * passes in. The state also holds borrowed timer pointers that stay null until adopt_timers has
 * run, and the functions that start timers skip a null one. Nothing here signals a change, so
 * readers of the state see a new value when they next look at it.
 */
#include "controls/toolbar_access.h"

#include "controls/buffer_rules.h"
#include "controls/toolbar_state.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

namespace toolbar {

void set_last_volume(ToolbarState& t, std::optional<double> volume) {
    // NaN has to go before the clamp: it compares false with both limits, so std::clamp would hand
    // it back unchanged. A volume of 250 is stored as 200, and -5 as 0.
    if (volume && std::isnan(*volume))
        volume.reset();
    if (volume)
        volume = std::clamp(*volume, double(VOLUME_MIN), double(VOLUME_MAX));
    t.last_volume = volume;
}

bool floating_toolbar_wanted(const ToolbarState& t) {
    return t.show_floating_toolbar;
}

void set_floating_toolbar_wanted(ToolbarState& t, bool wanted) {
    t.show_floating_toolbar = wanted;
}

void hold_toolbar_up(ToolbarState& t) {
    t._toolbar_hover_active = true;
}

void release_toolbar(ToolbarState& t) {
    t._toolbar_hover_active = false;
}

void end_hover(ToolbarState& t) {
    t._toolbar_hover_active = false;
    t._buffer_hover_active = false;
}

void restart_autohide(ToolbarState& t, int ms) {
    if (!t._toolbar_autohide_timer)
        return;
    t._toolbar_autohide_timer->stop();
    t._toolbar_autohide_timer->start(ms);
}

void adopt_timers(ToolbarState& t, QTimer* buffer_info, QTimer* hover_poll, QTimer* autohide) {
    t._buffer_info_timer = buffer_info;
    t._hover_poll_timer = hover_poll;
    t._toolbar_autohide_timer = autohide;
}

void start_hover_poll(ToolbarState& t) {
    // Started without an argument, the timer uses the interval it already carries.
    if (t._hover_poll_timer)
        t._hover_poll_timer->start();
}

void start_polls(ToolbarState& t) {
    start_hover_poll(t);
    if (t._buffer_info_timer)
        t._buffer_info_timer->start();
}

void stop_filtering_events(ToolbarState& t) {
    t._filter_events = false;
}

void set_cache_state(ToolbarState& t, bool buffering, double fill_percent) {
    t._toolbar_buffering = buffering;
    t._buffer_fill_percent = fill_percent;
}

void set_play_position(ToolbarState& t, double pos, double duration) {
    t._buffer_play_pos = pos;
    t._buffer_duration = duration;
    // Derived here, so that the percentage cannot lag behind the position and duration stored with
    // it.
    t._buffer_progress_percent = buffer_rules::progress_percent(pos, duration);
}

} // namespace toolbar
