#!/usr/bin/env bash
# Sets up and builds the project, then runs every test (under a virtual X server, since some
# tests need a real window and OpenGL).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs="$(nproc)"
exec xvfb-run -a -s "-screen 0 1920x1080x24" \
  ctest --test-dir build --output-on-failure --timeout 600 -j "$jobs" "$@"
