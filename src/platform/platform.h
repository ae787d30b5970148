#pragma once
// System names: "linux", "win32" or "darwin". Every platform operation that depends on the
// system takes an optional name; any name other than "win32" and "darwin" takes the Linux road.

#include <QString>
#include <optional>

using OsName = std::optional<QString>;

namespace platform {

// The name of the system this build runs on.
inline QString running_system() {
#if defined(Q_OS_WIN)
    return QStringLiteral("win32");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("darwin");
#else
    return QStringLiteral("linux");
#endif
}

// The given name unchanged, or the running system's name when none is given.
inline QString _platform(const OsName& os_name = std::nullopt) {
    return os_name ? *os_name : running_system();
}

// An environment variable counts as set only when present and non-empty.
inline QString env_value(const char* name) {
    return qEnvironmentVariable(name);
}
inline bool env_set(const char* name) {
    return !qEnvironmentVariable(name).isEmpty();
}

} // namespace platform
