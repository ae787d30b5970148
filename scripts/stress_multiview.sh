#!/usr/bin/env bash
# The nine-cell multiview restore started and closed ROUNDS times by the window manager's close
# message (WM_DELETE_WINDOW), AT_ONCE programs at a time on one virtual X server, counting the
# runs that crashed, hung at close, ended with an exit code other than 0, left a sanitizer report
# or the message of Xlib's default error handler, and the time from each close to the process's
# end. Not part of CI or scripts/test.sh: it takes about ten seconds a round.
#   scripts/stress_multiview.sh [program] [rounds] [at once]
# STRESS_LINGER_MS: how long each program is up before its close (default 6000);
# STRESS_SOURCES: what the cells play, "tones" (default) or "pictures" (generated video).
# The program defaults to build/daneth-player; a sanitizer build's program (see
# scripts/sanitize.sh: SANITIZE_BUILD_DIR=build-asan, target daneth-player) is given by path.
# The output of failed runs goes to STRESS_KEEP (default: a folder under /tmp), with the core
# and its stacks (gdb) of each run ended by a signal, when /proc/sys/kernel/core_pattern is a
# plain file name ("core"), and the stacks of each run that would not end at its close.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${STRESS_BUILD_DIR:-build}"
program="${1:-$build/daneth-player}"
rounds="${2:-100}"
at_once="${3:-3}"
keep="${STRESS_KEEP:-$(mktemp -d /tmp/stress-multiview.XXXXXX)}"
linger="${STRESS_LINGER_MS:-6000}"
sources="${STRESS_SOURCES:-tones}"
cmake --build "$build" --parallel 4 --target stress_nine_cells
unset WAYLAND_DISPLAY
echo "failed runs' output goes to $keep"
exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
  "$build/tests/stress_nine_cells" "$program" "$rounds" "$at_once" "$keep" "$linger" "$sources"
