#pragma once
// Marks of the start-up phases, for the start-up benchmark. With the environment variable
// DANETH_STARTUP_TIMING set (non-empty), each mark writes one line to standard error:
// "[startup-timing] <phase> <microseconds of the monotonic clock>". The clock is the system's
// monotonic one, the same in every process, so a parent that read it before starting the program
// can tell how long after its start each phase ended. Without the variable a mark does nothing.
// The lines hold phase names and times only.

namespace runtime {

inline constexpr const char* STARTUP_TIMING_VARIABLE = "DANETH_STARTUP_TIMING";
inline constexpr const char* STARTUP_TIMING_PREFIX = "[startup-timing] ";

// Read once per process.
bool startup_timing_enabled();

// `phase`: a word without spaces.
void mark_startup_phase(const char* phase);

// With the same variable, a turn of the GUI thread's event loop longer than GUI_TURN_MARK_MS, as
// the stall watchdog saw it, writes "[gui-turn] <milliseconds> <microseconds at its end>".
inline constexpr const char* GUI_TURN_PREFIX = "[gui-turn] ";
inline constexpr long long GUI_TURN_MARK_MS = 32;
void mark_gui_turn(long long milliseconds);

} // namespace runtime
