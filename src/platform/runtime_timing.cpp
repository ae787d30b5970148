#include "platform/runtime_timing.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace runtime {

bool startup_timing_enabled() {
    static const bool enabled = [] {
        const char* value = std::getenv(STARTUP_TIMING_VARIABLE);
        return value && *value;
    }();
    return enabled;
}

void mark_startup_phase(const char* phase) {
    if (!startup_timing_enabled())
        return;
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    // One write for the line: standard error may be unbuffered, and other threads write to it.
    char line[160];
    const int n = std::snprintf(line, sizeof line, "%s%s %lld\n", STARTUP_TIMING_PREFIX, phase,
                                static_cast<long long>(us));
    if (n > 0)
        std::fwrite(line, 1, std::min<size_t>(static_cast<size_t>(n), sizeof line - 1), stderr);
    std::fflush(stderr);
}

} // namespace runtime
