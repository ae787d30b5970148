/*
 * Replaces, deletes, names and writes files, and reports failures as OsError. The streaming
 * `write_file_atomic` fills a temporary file beside the target and hands it to `atomic_replace`,
 * which renames it over the target. `remove_tree` drives `system_rmtree`, which walks the tree
 * through `remove_entry`. The system name picks the behaviour: under "win32" renames are retried
 * and failed deletions are collected, elsewhere the first failure throws.
 */
#include "platform/fsutil.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace fsutil {
namespace {

// The error thrown here carries errno but no `winerror`, so `atomic_replace` takes it as final and
// does not retry it.
void system_rename(const QString& src, const QString& dst) {
    if (std::rename(QFile::encodeName(src).constData(), QFile::encodeName(dst).constData()) != 0) {
        // Copied at once, because building the message below may itself change errno.
        const int err = errno;
        throw OsError(QStringLiteral("[Errno %1] %2: '%3' -> '%4'")
                          .arg(err)
                          .arg(QString::fromLocal8Bit(std::strerror(err)), src, dst),
                      err);
    }
}

void blocking_sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

fs::path to_path(const QString& p) {
    return fs::path(QFile::encodeName(p).toStdString());
}
QString from_path(const fs::path& p) {
    return QFile::decodeName(QByteArray::fromStdString(p.string()));
}

OsError os_error_from(const std::error_code& ec, const QString& path) {
    return OsError(QStringLiteral("[Errno %1] %2: '%3'")
                       .arg(ec.value())
                       .arg(QString::fromStdString(ec.message()), path),
                   ec.value());
}

// Removes one entry and, for a folder, its tree. Without a hook the first failure throws.
void remove_entry(const fs::path& p, const OnError& onerror) {
    std::error_code ec;
    // `symlink_status` does not follow links: a link to a folder is removed as a link and the
    // folder it points to keeps its content.
    const auto st = fs::symlink_status(p, ec);
    if (ec) {
        if (onerror)
            return onerror(from_path(p));
        throw os_error_from(ec, from_path(p));
    }
    if (fs::is_directory(st)) {
        // The children are listed before the first one is deleted, so no directory iterator is
        // open on a folder that is changing.
        std::vector<fs::path> children;
        for (fs::directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec))
            children.push_back(it->path());
        if (ec) {
            if (!onerror)
                throw os_error_from(ec, from_path(p));
            // With a hook the walk goes on with the children listed so far.
            onerror(from_path(p));
        }
        for (const auto& child : children)
            remove_entry(child, onerror);
    }
    // The folder itself comes last, since `fs::remove` takes only an empty one. It answers false
    // without an error code when the entry is already gone; that counts as a failure too.
    if (!fs::remove(p, ec) || ec) {
        if (!ec)
            ec = std::make_error_code(std::errc::no_such_file_or_directory);
        if (onerror)
            return onerror(from_path(p));
        throw os_error_from(ec, from_path(p));
    }
}

void system_rmtree(const QString& path, const OnError& onerror) {
    std::error_code ec;
    const fs::path p = to_path(path);
    const auto st = fs::symlink_status(p, ec);
    // A missing path can show as an error code or only as a "not found" status; both are reported
    // as failures of the root.
    if (ec || !fs::exists(st)) {
        const auto err = ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory);
        if (onerror)
            return onerror(path);
        throw os_error_from(err, path);
    }
    remove_entry(p, onerror);
}

} // namespace

const QStringList& DOS_DEVICE_NAMES() {
    static const QStringList names = [] {
        QStringList n = {QStringLiteral("CON"),    QStringLiteral("PRN"),
                         QStringLiteral("AUX"),    QStringLiteral("NUL"),
                         QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
        // COM1 to COM9 and LPT1 to LPT9; with the six names above and the six superscript forms
        // below the list has 30 entries, in upper case as `safe_filename` looks them up.
        for (int i = 1; i <= 9; ++i) {
            n << QStringLiteral("COM%1").arg(i) << QStringLiteral("LPT%1").arg(i);
        }
        // Windows also takes the superscript digits one to three as device numbers.
        for (const QString& sup :
             {QStringLiteral("\u00B9"), QStringLiteral("\u00B2"), QStringLiteral("\u00B3")}) {
            n << QStringLiteral("COM") + sup << QStringLiteral("LPT") + sup;
        }
        return n;
    }();
    return names;
}

void atomic_replace(const QString& src, const QString& dst, const OsName& os_name,
                    const ReplaceFn& replace, const SleepFn& sleep,
                    const std::vector<double>& delays) {
    const ReplaceFn& rename_fn = replace ? replace : ReplaceFn(system_rename);
    if (platform::_platform(os_name) != QLatin1String("win32")) {
        rename_fn(src, dst);
        return;
    }
    const SleepFn& sleep_fn = sleep ? sleep : SleepFn(blocking_sleep);
    // One try more than there are delays: the nine default delays give ten tries and at most 2.375
    // s of waiting on the calling thread. An empty list gives a single try.
    for (size_t i = 0; i <= delays.size(); ++i) {
        const bool last = i == delays.size();
        try {
            rename_fn(src, dst);
            return;
        } catch (const OsError& e) {
            // The last try throws here, so `delays[i]` below is not read past its end. Errors
            // other than sharing violations are not waited for.
            if (last || !is_sharing_violation(e))
                throw;
        }
        sleep_fn(delays[i]);
    }
}

bool is_sharing_violation(const std::exception& exc) {
    const auto* os = dynamic_cast<const OsError*>(&exc);
    if (!os || !os->winerror)
        return false;
    return std::find(RETRY_WINERRORS.begin(), RETRY_WINERRORS.end(), *os->winerror) !=
           RETRY_WINERRORS.end();
}

QStringList remove_tree(const QString& path, const OsName& os_name, const RmtreeFn& rmtree) {
    const RmtreeFn& fn = rmtree ? rmtree : RmtreeFn(system_rmtree);
    if (platform::_platform(os_name) != QLatin1String("win32")) {
        // The empty hook makes the first failure throw, so the list returned here is always empty.
        fn(path, {});
        return {};
    }
    QStringList failed;
    auto _skip = [&failed](const QString& failed_path) { failed.append(failed_path); };
    fn(path, _skip);
    return failed;
}

// On Windows "con.txt" becomes "_con.txt", "a. ." becomes "a" and "..." becomes "_". Other systems
// get the name unchanged.
QString safe_filename(const QString& name, const OsName& os_name) {
    if (platform::_platform(os_name) != QLatin1String("win32"))
        return name;
    // A device name counts with any ending and with spaces before the dot: "NUL.tar.gz" gives the
    // stem "NUL" and "con .txt" gives "con".
    QString stem = name.section(QLatin1Char('.'), 0, 0);
    while (stem.endsWith(QLatin1Char(' ')))
        stem.chop(1);
    QString result = name;
    if (DOS_DEVICE_NAMES().contains(stem.toUpper()))
        result.prepend(QLatin1Char('_'));
    // Windows drops trailing spaces and dots itself, so the name would otherwise differ from the
    // one on disk.
    while (result.endsWith(QLatin1Char(' ')) || result.endsWith(QLatin1Char('.')))
        result.chop(1);
    return result.isEmpty() ? QStringLiteral("_") : result;
}

void write_file_atomic(const QString& dst, const QByteArray& data, Sync sync) {
    write_file_atomic(
        dst,
        [&data, &dst](QIODevice& out) {
            // A short write throws, which makes the streaming overload drop the temporary file and
            // leave `dst` alone.
            if (out.write(data) != data.size())
                throw OsError(
                    QStringLiteral("cannot write beside '%1': %2").arg(dst, out.errorString()));
        },
        sync);
}

bool make_private_dir(const QString& path) {
    if (!QDir().mkpath(path))
        return false;
    // Also narrows a folder that already existed.
    QFile::setPermissions(path,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

bool open_private(QFile& file) {
    // The mode is given at creation, so a new file is at no moment readable by others.
    const auto owner_only = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, owner_only))
        return false;
    file.setPermissions(owner_only); // also a file that was there before
    return true;
}

void write_file_atomic(const QString& dst, const std::function<void(QIODevice& out)>& write,
                       Sync sync) {
    const QFileInfo info(dst);
    QDir().mkpath(info.absolutePath());
    // In the folder of `dst`, so that the rename stays within one file system. The new file brings
    // its own permissions; those of the old `dst` are not carried over.
    QTemporaryFile tmp(info.absoluteFilePath() + QStringLiteral(".XXXXXX.tmp"));
    // After the rename the file is `dst` itself, so removal is left to the failure path below.
    tmp.setAutoRemove(false);
    if (!tmp.open())
        throw OsError(QStringLiteral("cannot create a temporary file beside '%1': %2")
                          .arg(dst, tmp.errorString()));
    const QString tmp_name = tmp.fileName();
    try {
        write(tmp);
        // Moves Qt's buffer to the system first; `fsync` can only sync what the system already
        // holds.
        if (!tmp.flush())
            throw OsError(QStringLiteral("cannot write '%1': %2").arg(tmp_name, tmp.errorString()));
        // QFile knows nothing of a failed sync (a full disk can show only here): the system says.
        if (sync == Sync::Yes && ::fsync(tmp.handle()) != 0)
            throw OsError(QStringLiteral("cannot write '%1': %2")
                              .arg(tmp_name, QString::fromLocal8Bit(std::strerror(errno))));
        tmp.close();
        atomic_replace(tmp_name, dst);
    } catch (...) {
        tmp.close();
        QFile::remove(tmp_name);
        throw;
    }
}

} // namespace fsutil
