#!/usr/bin/env bash
# Builds the project with AddressSanitizer and UndefinedBehaviorSanitizer in its own build folder
# and runs every test there under the virtual X server. Not part of CI (.ci/run): it takes far
# longer than the ordinary build. Arguments go to ctest, e.g. `scripts/sanitize.sh -R test_http`.
#   SANITIZE_BUILD_DIR  build folder (default build-asan)
#   SANITIZE_JOBS       parallel compile jobs (default: the number of processors)
#   SANITIZE_CMAKE_ARGS further configure arguments (a compiler launcher, job pools)
# It needs the packages scripts/setup.sh installs (the sanitizer libraries come with g++).
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${SANITIZE_BUILD_DIR:-build-asan}"
jobs="${SANITIZE_JOBS:-$(nproc)}"
flags="-O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined"
# shellcheck disable=SC2086
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
  -DCMAKE_CXX_FLAGS_SANITIZE="$flags" -DCMAKE_C_FLAGS_SANITIZE="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS_SANITIZE="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS_SANITIZE="-fsanitize=address,undefined" \
  ${SANITIZE_CMAKE_ARGS:-}
cmake --build "$dir" --parallel "$jobs"
# Leaks are not counted: Qt, fontconfig and the GL drivers keep process-long allocations that
# the leak checker reports at every exit. Every other finding ends the test that made it.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
jobs_tests="$(nproc)"
[ "$jobs_tests" -gt 4 ] && jobs_tests=4
exec xvfb-run -a -s "-screen 0 1920x1080x24" \
  ctest --test-dir "$dir" --output-on-failure --timeout 1200 -j "$jobs_tests" "$@"
