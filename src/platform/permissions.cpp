/*
 * Reports the packaging sandbox and tests by a real write whether folders can be used.
 * get_permission_status combines both, asking paths for each folder and running
 * check_directory_writable on it, so asking for the status can create folders.
 */
#include "platform/permissions.h"

#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace permissions {

QString get_sandbox_type() {
    if (paths::is_snap())
        return QStringLiteral("snap");
    if (paths::is_flatpak())
        return QStringLiteral("flatpak");
    return QStringLiteral("none");
}

bool is_sandboxed() {
    return get_sandbox_type() != QLatin1String("none");
}

bool check_directory_writable(const QString& path) {
    // An existing plain file at `path` passes this line but fails below, where the probe cannot be
    // opened beneath it.
    if (!QFileInfo::exists(path) && !QDir().mkpath(path))
        return false;
    QFile probe(QDir(path).filePath(QStringLiteral(".write_test")));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Writes are buffered, so a full disk may show up only at the flush; without it the write
    // could seem to succeed.
    const bool written = probe.write("test", 4) == 4 && probe.flush();
    probe.close();
    if (!written || probe.error() != QFileDevice::NoError)
        return false;
    return probe.remove();
}

bool ensure_directory(const QString& path) {
    // mkpath also succeeds for a folder that already exists, so writability still has to be
    // tested.
    if (!QDir().mkpath(path))
        return false;
    return check_directory_writable(path);
}

nlohmann::ordered_json get_permission_status() {
    nlohmann::ordered_json status;
    status["sandbox_type"] = get_sandbox_type().toStdString();
    status["config_dir"] = check_directory_writable(paths::get_config_dir());
    status["cache_dir"] = check_directory_writable(paths::get_cache_dir());
    status["recordings_dir"] = check_directory_writable(paths::get_recordings_dir());
    status["screenshots_dir"] = check_directory_writable(paths::get_screenshots_dir());
    status["log_dir"] = check_directory_writable(paths::get_log_dir());
    return status;
}

std::optional<QByteArray> save_security_bookmark(const QString& /*path*/) {
    return std::nullopt;
}

std::optional<QString> restore_security_bookmark(const QByteArray& /*bookmark_data*/) {
    return std::nullopt;
}

} // namespace permissions
