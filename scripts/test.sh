#!/usr/bin/env bash
# Sets up and builds the project, then runs every test (under a virtual X server, since some
# tests need a real window and OpenGL).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# At most 8 test programs at once: many of them run real players on one virtual X server.
jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8
# A test program that fails is run once more: one player test has crashed once under a full
# parallel run (software OpenGL on a loaded machine); a second failure fails the run.
exec xvfb-run -a -s "-screen 0 1920x1080x24" \
  ctest --test-dir build --output-on-failure --timeout 600 -j "$jobs" --repeat until-pass:2 "$@"
