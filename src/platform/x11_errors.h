#pragma once
// The process's Xlib error handler stays the program's own for the whole run.
//
// Xlib keeps one error handler for the whole process, and its default prints the error and ends
// the process. libmpv's X11 video output sets that handler to its own when an output comes up
// and back to the default (XSetErrorHandler(NULL)) when one ends, from the output's own thread:
// once any player's output has ended, the next X error of any other output would end the
// program from that thread. Putting ours back after each such call would leave a moment in
// which the default stands. So this unit defines XSetErrorHandler itself, and the executable
// exports it (see src/CMakeLists.txt): every library's call (libmpv's, the toolkit's) comes here
// instead of to libX11. Xlib's handler is then always ours; what a caller asks for is kept and
// gets the errors passed on (the toolkit checks its own requests so), and an error that no
// caller asked to handle, which the default would have ended the process for, is a debug line.

#include <atomic>

namespace x11_errors {

// Makes the program's handler Xlib's, if libX11 is in the process; later calls change nothing.
// Called at start-up and by every player's creation. Any thread.
void install();
// Whether Xlib's handler was the program's when asked (false while libX11 is not in the
// process); it is afterwards, as asking Xlib means setting it.
bool installed();
// The X errors the handler has seen since the start.
int errors_seen();

// The errors of the display connection `display` (a Display*) stay with it: each adds one to
// `count` (which outlives the connection), and none reaches the process's handler or
// errors_seen. For a connection that reads its own failures (a window gone while it was looked
// at). False when libX11 is not in the process or has no room for the hook.
bool keep_errors_on(void* display, std::atomic<int>& count);

} // namespace x11_errors
