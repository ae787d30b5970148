#!/usr/bin/env bash
# Builds the project with sanitizers in a build folder of their own and runs tests there under
# the virtual X server. Not part of CI (.ci/run): it takes far longer than the ordinary build.
# Arguments go to ctest, e.g. `scripts/sanitize.sh -R test_http`.
#   SANITIZE            "address" (default): AddressSanitizer and UndefinedBehaviorSanitizer;
#                       "thread": ThreadSanitizer, with the suppressions of scripts/tsan.supp;
#                       both run every test
#   SANITIZE_FOLDERS    thread mode only: the test folders to build and run (e.g. "config
#                       browser"), in place of every test
#   SANITIZE_BUILD_DIR  build folder (default build-asan, or build-tsan for the thread mode)
#   SANITIZE_JOBS       parallel compile jobs (default: the number of processors)
#   SANITIZE_CMAKE_ARGS further configure arguments (a compiler launcher, job pools)
#   SANITIZE_LOG_DIR    when set, each process (test programs and the helpers they start) writes
#                       its reports to a file of its own there instead of standard error
# It needs the packages scripts/setup.sh installs (the sanitizer libraries come with g++).
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${SANITIZE:-address}"
jobs="${SANITIZE_JOBS:-$(nproc)}"
case "$mode" in
address)
  dir="${SANITIZE_BUILD_DIR:-build-asan}"
  sanitizers="address,undefined"
  flags="-O1 -g1 -fno-omit-frame-pointer -fsanitize=$sanitizers -fno-sanitize-recover=undefined"
  ;;
thread)
  dir="${SANITIZE_BUILD_DIR:-build-tsan}"
  sanitizers="thread"
  flags="-O1 -g1 -fno-omit-frame-pointer -fsanitize=thread"
  ;;
*)
  echo "SANITIZE is \"address\" or \"thread\", not \"$mode\"" >&2
  exit 2
  ;;
esac
# shellcheck disable=SC2086
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
  -DCMAKE_CXX_FLAGS_SANITIZE="$flags" -DCMAKE_C_FLAGS_SANITIZE="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS_SANITIZE="-fsanitize=$sanitizers" \
  -DCMAKE_SHARED_LINKER_FLAGS_SANITIZE="-fsanitize=$sanitizers" \
  ${SANITIZE_CMAKE_ARGS:-}
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
# No session bus: left unset, the first window shown makes Qt's accessibility bridge ask libdbus
# to launch one, and libdbus allocates in the forked child before exec, where the sanitizer's
# allocator lock may be held by a thread that the fork left behind (the child hangs). An address
# that fails at once is answered with an error and no child.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$(cd "$dir" && pwd)/no-session-bus"
log_option=""
if [ -n "${SANITIZE_LOG_DIR:-}" ]; then
  mkdir -p "$SANITIZE_LOG_DIR"
  log_option=":log_path=$(cd "$SANITIZE_LOG_DIR" && pwd)/report"
fi
jobs_tests="$(nproc)"
[ "$jobs_tests" -gt 4 ] && jobs_tests=4

if [ "$mode" = address ]; then
  cmake --build "$dir" --parallel "$jobs"
  # Leaks are not counted: Qt, fontconfig and the GL drivers keep process-long allocations
  # that the leak checker reports at every exit. Every other finding ends the test that made it.
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0$log_option"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1$log_option"
  exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
    ctest --test-dir "$dir" --output-on-failure --timeout 1200 -j "$jobs_tests" "$@"
fi

# Thread mode: every test, or only the test programs of the chosen folders (and what they need).
tests=()
for folder in ${SANITIZE_FOLDERS:-}; do
  while read -r name; do
    tests+=("$name")
  done < <(sed -n 's/^ *daneth_add_test(\([A-Za-z0-9_]*\).*/\1/p' "tests/$folder/CMakeLists.txt")
done
if [ -n "${SANITIZE_FOLDERS:-}" ] && [ "${#tests[@]}" -eq 0 ]; then
  echo "no tests in the folders \"$SANITIZE_FOLDERS\"" >&2
  exit 2
fi
selection=()
if [ "${#tests[@]}" -eq 0 ]; then
  cmake --build "$dir" --parallel "$jobs"
else
  cmake --build "$dir" --parallel "$jobs" --target "${tests[@]}"
  selection=(-R "^($(IFS='|'; echo "${tests[*]}"))\$")
fi
# Every report is printed and fails its test (exit code 66); history_size keeps the second
# stack of a race readable in the long-running GUI tests; the tests start their servers and
# media tools as child processes while threads run, which the sanitizer allows only so.
# Qt, libmpv, FFmpeg and the GL driver are not built with the sanitizer: of them it sees only
# the C library calls they make (memmove, malloc, free), on memory they hand between threads
# under their own futex-based locks and atomics (Qt's queue of posted events, the reference
# counts of its shared values, the copies of a queued signal's arguments, FFmpeg's and the
# driver's worker threads). ignore_noninstrumented_modules leaves those calls unchecked; every
# access of our own code, and its own calls into the C library, is still checked. Each
# process names the suppressions it used at its exit, so a pattern that no longer matches shows.
# intercept_tls_get_addr=0: this libtsan (GCC 12) sizes a library's dynamic TLS block by the
# header glibc 2.19-2.24 put before it; this glibc puts none there, so a block that happens to
# lie 16 bytes into a page (libasound's, when libmpv lists the ALSA devices) is read as
# terabytes long, and the runtime dies mapping shadow for it ("ThreadSanitizer failed to
# allocate ... (errno: 12)", a test in ten or so). Every other block it sizes 0 here, so the
# check loses nothing: the blocks come from malloc, whose shadow the sanitizer's allocator sets.
export TSAN_OPTIONS="suppressions=$PWD/scripts/tsan.supp:print_suppressions=1:halt_on_error=0:exitcode=66:history_size=4:second_deadlock_stack=1:report_signal_unsafe=0:die_after_fork=0:ignore_noninstrumented_modules=1:intercept_tls_get_addr=0$log_option"
exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
  ctest --test-dir "$dir" --output-on-failure --timeout 1800 -j "$jobs_tests" "${selection[@]}" "$@"
