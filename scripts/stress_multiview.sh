#!/usr/bin/env bash
# The nine-cell multiview restore started and closed ROUNDS times, AT_ONCE programs at a time on
# one virtual X server, counting the runs that crashed, hung at close or left a sanitizer report.
# Not part of CI or scripts/test.sh: it takes about ten seconds a round.
#   scripts/stress_multiview.sh [program] [rounds] [at once]
# The program defaults to build/daneth-player; a sanitizer build's program (see
# scripts/sanitize.sh: SANITIZE_BUILD_DIR=build-asan, target daneth-player) is given by path.
# The output of failed runs goes to STRESS_KEEP (default: a folder under /tmp).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${STRESS_BUILD_DIR:-build}"
program="${1:-$build/daneth-player}"
rounds="${2:-100}"
at_once="${3:-3}"
keep="${STRESS_KEEP:-$(mktemp -d /tmp/stress-multiview.XXXXXX)}"
cmake --build "$build" --parallel 4 --target stress_nine_cells
unset WAYLAND_DISPLAY
echo "failed runs' output goes to $keep"
exec xvfb-run -a -s "-screen 0 1920x1080x24" \
  "$build/tests/stress_nine_cells" "$program" "$rounds" "$at_once" "$keep"
