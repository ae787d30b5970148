#pragma once
// Letting the GUI thread catch up inside a long turn without taking the user's input, and
// keeping the input the window system handed over from waiting unseen.

class QObject;

namespace gui_events {

// How often keep_input_moving wakes the event loop.
constexpr int INPUT_NUDGE_MS = 200;

// Delivers the events waiting now (paints, timers, queued calls) but not the user's input
// (clicks, keys, and the window manager's close, which the X platform counts as input): those
// stay queued, and the event loop takes them up at its next pass.
void process_all_but_input();

// Wakes the GUI thread's event loop every INPUT_NUDGE_MS while `owner` lives. Qt's X platform
// reads the events it has queued only when the loop is woken; an event left there without a
// wake-up (a pass that excludes input leaves the close so; a wake-up can also be counted as
// taken while the loop takes its posted events) waits for the next one, and a close that nothing
// follows waits for ever. With this it waits at most one period.
void keep_input_moving(QObject* owner);

} // namespace gui_events
