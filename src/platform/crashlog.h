#pragma once
// Crash log: on Windows, and on standalone macOS builds, a fault handler writes a report into
// "crash.log" in the log folder when the process dies of a fatal fault. Linux writes none.

#include "platform/platform.h"

#include <QString>
#include <cstdio>
#include <functional>
#include <optional>

namespace runtime {

inline constexpr qint64 CRASH_LOG_MAX_BYTES = 1048576;

// The open crash log once a handler is installed; it stays open until the process ends.
struct CrashLog {
    std::FILE* file = nullptr;
};
extern CrashLog _crash_log;

// Installs a fault handler writing into `file`; `all_threads` asks for every thread's stack.
// Throws on failure.
using FaultHandlerInstaller = std::function<void(std::FILE* file, bool all_threads)>;

// The standard fault handler: the fault's name and the call stack, written straight to the file.
void install_fault_handler(std::FILE* file, bool all_threads);

// True when a crash log is active after the call. `enable` replaces the standard handler,
// `standalone` the standalone test on macOS.
bool enable_crash_log(const QString& log_dir, const OsName& os_name = std::nullopt,
                      const FaultHandlerInstaller& enable = {},
                      std::optional<bool> standalone = std::nullopt);

} // namespace runtime
