#!/usr/bin/env bash
# Sets up and builds the project, then runs every test (under a virtual X server, since some
# tests need a real window and OpenGL).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# At most 8 test programs at once: many of them run real players on one virtual X server.
jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8
# In CI (CI set and not "false") a test that needs the X server and finds none fails instead of
# skipping, so that a run cannot pass by skipping.
if [ -n "${CI:-}" ] && [ "${CI}" != "false" ]; then
  export DANETH_TESTS_IN_CI=1
fi
# The tests that need an X server use the virtual one started here, also from a Wayland desktop.
# -noreset: a server whose last client leaves resets itself and refuses the connections that
# arrive meanwhile, which would fail a test program that starts just then.
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
  ctest --test-dir build --output-on-failure --timeout 600 -j "$jobs" "$@"
