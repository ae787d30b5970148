#pragma once
// Letting the GUI thread catch up inside a long turn without taking the user's input.

namespace gui_events {

// Delivers the events waiting now (paints, timers, queued calls) but not the user's input
// (clicks, keys, and the window manager's close, which the X platform counts as input): those
// stay queued, and the event loop takes them up at its next pass.
void process_all_but_input();

} // namespace gui_events
