#pragma once
// Sweep of the per-process error logs "DanethPlayer-stderr-<pid>.log" that a launcher leaves in
// the temporary folder.

#include <QString>
#include <optional>

namespace logrotate {

// The whole name must match; group 1 is the process id.
inline const QString STDERR_LOG_RE = QStringLiteral("^DanethPlayer-stderr-(\\d+)\\.log$");
inline constexpr int STDERR_LOG_MAX_AGE_DAYS = 7;

// Deletes matching regular files in `folder` (default: the system temporary folder) modified
// before `now` (epoch seconds, default: the current time) minus `max_age_days` days. The log of
// `own_pid` (default: this process) is never deleted, nor are links or folders. Answers how
// many files were deleted; a folder that cannot be listed gives 0.
int rotate_stderr_logs(const std::optional<QString>& folder = std::nullopt,
                       std::optional<double> now = std::nullopt,
                       std::optional<qint64> own_pid = std::nullopt,
                       int max_age_days = STDERR_LOG_MAX_AGE_DAYS);

} // namespace logrotate
