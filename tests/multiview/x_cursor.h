#pragma once
// The cursor the X server shows at the pointer, read over a connection of its own: what the
// user sees, whichever window (ours, a native child, a player's) lies under the pointer.

#include <optional>
#include <vector>

namespace x_cursor {

// True when every pixel of the current cursor image is fully transparent; nullopt when the
// display or its XFIXES extension cannot be reached.
std::optional<bool> cursor_is_blank();

// The windows under the pointer from the top level down to the deepest; empty when the display
// cannot be reached.
std::vector<unsigned long> windows_under_pointer();

} // namespace x_cursor
