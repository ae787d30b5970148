#pragma once
// The single debug output path. Lines are written only when DANETH_DEBUG is exactly "1" at
// start, and every argument passes through `redact` first, so a debug log can be shared.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <string>
#include <type_traits>

// True only when DANETH_DEBUG was exactly "1" or "mpv" when the program started.
bool debug_enabled();
// The rule behind debug_enabled, for a given variable value (nullptr = unset).
bool debug_flag_from_env(const char* value);
// DANETH_DEBUG "mpv" asks for more: libmpv's verbose messages as well.
bool mpv_verbose_enabled();
bool mpv_verbose_flag_from_env(const char* value);
// The level of libmpv's messages a player forwards: warnings and errors always (the stream
// recorder reports a file it cannot write only there, the network layer an HTTP error), its
// verbose level on request with debug output.
QString player_log_level(bool debug, bool verbose);

// Masks passwords, user names, tokens and keys in query parameters, the two credential path
// segments of stream addresses and the user information of URLs.
QString redact(const QString& text);
// The user names and passwords of the saved accounts of `owner` (a window), which `redact`
// masks wherever an address holds one as a whole piece (a path segment, a parameter's value),
// however it is escaped and in any letter case: the lock reads such an address as the
// account's whatever comes around them. An empty list takes the owner's away. Any thread.
void set_redact_credentials(const void* owner, const QStringList& credentials);
// A resume key as a debug line may show it: an account key ("<server>|<user>|movie|55") loses its
// user name, and the rest goes through `redact` (a key may also be a stream address).
QString redact_resume_key(const QString& key);

namespace debug_detail {
QString to_text(const QString& v);
QString to_text(const char* v);
QString to_text(const std::string& v);
QString to_text(const QByteArray& v);
QString to_text(const QStringList& v);
QString to_text(const QVariant& v);
QString to_text(bool v);
QString to_text(double v);
template <typename T>
requires std::is_integral_v<T> QString to_text(T v) {
    return QString::number(v);
}
template <typename T>
requires std::is_floating_point_v<T> QString to_text(T v) {
    return to_text(static_cast<double>(v));
}
template <typename T>
requires std::is_enum_v<T> QString to_text(T v) {
    return QString::number(static_cast<long long>(v));
}
void write_line(const QStringList& parts);
} // namespace debug_detail

// Writes "<tag> <message>", redacted, as one line on standard output, whatever the debug setting
// (the writer of components whose owner gives them none; safe from any thread).
void write_tagged_line(const QString& tag, const QString& message);

// Writes "[DEBUG]" and each redacted argument, separated by single spaces, as one line.
template <typename... Args> void debug_print(const Args&... args) {
    if (!debug_enabled())
        return;
    QStringList parts;
    parts.reserve(sizeof...(Args));
    (parts.append(redact(debug_detail::to_text(args))), ...);
    debug_detail::write_line(parts);
}
