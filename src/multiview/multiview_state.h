#pragma once
// The main window's multiview control: the stream that played before multiview, the grid-wide
// mute and volume, the cell menu's debounce, and the guard around entering and switching.

#include "multiview/multiview_rules.h"
#include "platform/runtime.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

// The stream left by a grid resumes this long after the leave: once the window has laid itself
// out and repainted where the grid was (a turn each, the second when the X server's expose comes,
// 5-15 ms apiece), which with the stream's start on top held a turn over a frame. The output
// comes up later anyway, after the cells' outputs have ended.
inline constexpr int MULTIVIEW_RESUME_DELAY_MS = 40;

struct MultiviewControlState {
    // The main player's stream when multiview was entered; kept after leaving.
    QString _multiview_original_url;
    QString _multiview_original_name;
    // The grid's one mute state and volume; absent until multiview is first entered.
    std::optional<bool> _multiview_global_muted;
    std::optional<double> _multiview_global_volume;
    // The cell menu opens at most once per 0.3 s, on the monotonic clock.
    multiview::MenuDebounce _menu_debounce;
    // The clock of the debounce; tests replace it.
    std::function<double()> _menu_clock = multiview::monotonic_seconds;
    // Entering or switching is under way: requests that would change the window mode or start a
    // stream wait in `_deferred` until the grid is built.
    bool _transition_active = false;
    std::vector<std::function<void()>> _deferred;
    // Gives the memory the grid's cells freed back to the system; run on a pool thread, as it
    // walks the whole heap. Tests replace it.
    std::function<void()> _release_free_memory = runtime::release_free_memory;

    bool global_muted() const { return _multiview_global_muted.value_or(false); }
    double global_volume() const { return _multiview_global_volume.value_or(100.0); }
};
