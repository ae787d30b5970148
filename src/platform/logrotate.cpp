/*
 * Walks one folder and deletes old per-process error logs. rotate_stderr_logs first settles its
 * inputs (folder, clock, process id), then passes every directory entry through a chain of
 * filters: name, process id, file type and age. An entry that passes them all is removed and
 * counted; one that fails a filter or cannot be read is skipped without ending the sweep.
 */
#include "platform/logrotate.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <chrono>
#include <filesystem>

#if !defined(Q_OS_WIN)
#include <sys/stat.h>
#endif

namespace logrotate {

namespace {

// Hands the name over without loss: wide text on Windows, elsewhere the bytes of Qt's own file
// name encoding.
std::filesystem::path native_path(const QString& path) {
#if defined(Q_OS_WIN)
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// Modification time in epoch seconds, links not followed; nullopt when it cannot be read.
std::optional<double> mtime_no_follow(const QString& path) {
#if defined(Q_OS_WIN)
    std::error_code ec;
    const auto stamp = std::filesystem::last_write_time(native_path(path), ec);
    if (ec)
        return std::nullopt;
    // File clocks may count from an epoch of their own, so the stamp is moved to the system clock
    // before it can be compared with epoch seconds.
    const auto sys = std::chrono::clock_cast<std::chrono::system_clock>(stamp);
    return std::chrono::duration<double>(sys.time_since_epoch()).count();
#else
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
#if defined(Q_OS_MACOS)
    return double(st.st_mtimespec.tv_sec) + double(st.st_mtimespec.tv_nsec) / 1e9;
#else
    return double(st.st_mtim.tv_sec) + double(st.st_mtim.tv_nsec) / 1e9;
#endif
#endif
}

} // namespace

int rotate_stderr_logs(const std::optional<QString>& folder, std::optional<double> now,
                       std::optional<qint64> own_pid, int max_age_days) {
    const QString dir_path = folder ? *folder : QDir::tempPath();
    const double current = now ? *now : double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    const qint64 pid = own_pid ? *own_pid : QCoreApplication::applicationPid();
    // With `now` at 1000000 and 7 days the cutoff is 1000000 - 604800 = 395200. The product is
    // formed in double, so a large day count cannot overflow an int.
    const double cutoff = current - double(max_age_days) * 86400.0;

    std::error_code ec;
    std::filesystem::directory_iterator it(native_path(dir_path), ec);
    if (ec)
        return 0;
    const QDir dir(dir_path);
    static const QRegularExpression pattern(STDERR_LOG_RE);
    int removed = 0;
    for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            break;
#if defined(Q_OS_WIN)
        const QString name = QString::fromStdWString(it->path().filename().wstring());
#else
        const QString name = QFile::decodeName(it->path().filename().c_str());
#endif
        // "$" also matches before a final line break; the whole name must match.
        const auto match = pattern.match(name);
        if (!match.hasMatch() || match.capturedLength(0) != name.size())
            continue;
        // A number too long for 64 bits is no running process's id.
        bool fits = false;
        const qint64 file_pid = match.captured(1).toLongLong(&fits);
        if (fits && file_pid == pid)
            continue;
        std::error_code status_ec;
        // Looks at the entry itself: a link to a regular file has the type of a link and is
        // skipped.
        const auto status = std::filesystem::symlink_status(it->path(), status_ec);
        if (status_ec || !std::filesystem::is_regular_file(status))
            continue;
        const QString path = dir.filePath(name);
        const auto modified = mtime_no_follow(path);
        // A file modified exactly at the cutoff stays.
        if (!modified || *modified >= cutoff)
            continue;
        // A file that cannot be deleted is not counted and the sweep goes on.
        if (QFile::remove(path))
            ++removed;
    }
    return removed;
}

} // namespace logrotate
