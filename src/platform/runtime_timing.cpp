/*
 * Builds each timing mark in a stack buffer and sends it to standard error in one write, once the
 * environment check allows it.
 */
#include "platform/runtime_timing.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace runtime {

bool startup_timing_enabled() {
    // Initialised once even if several threads arrive together; later changes to the environment
    // go unseen.
    static const bool enabled = [] {
        const char* value = std::getenv(STARTUP_TIMING_VARIABLE);
        return value && *value;
    }();
    return enabled;
}

namespace {

long long now_us() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One write for the line: standard error may be unbuffered, and other threads write to it.
void write_line(const char* line, int n, size_t room) {
    // snprintf returns the length it wanted, not what fitted: 200 for a 160-byte buffer writes 159
    // bytes, losing the newline. A negative result writes nothing.
    if (n > 0)
        std::fwrite(line, 1, std::min<size_t>(static_cast<size_t>(n), room - 1), stderr);
    std::fflush(stderr);
}

} // namespace

void mark_startup_phase(const char* phase) {
    if (!startup_timing_enabled())
        return;
    char line[160];
    const int n =
        std::snprintf(line, sizeof line, "%s%s %lld\n", STARTUP_TIMING_PREFIX, phase, now_us());
    write_line(line, n, sizeof line);
}

void mark_gui_turn(long long milliseconds) {
    // A turn of exactly 32 ms is not marked, 33 is.
    if (milliseconds <= GUI_TURN_MARK_MS || !startup_timing_enabled())
        return;
    char line[96];
    const int n =
        std::snprintf(line, sizeof line, "%s%lld %lld\n", GUI_TURN_PREFIX, milliseconds, now_us());
    write_line(line, n, sizeof line);
}

} // namespace runtime
