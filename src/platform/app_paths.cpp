/*
 * Picks the configuration, media and resource paths, letting environment variables override the
 * platform's folders. A media override also triggers the move of the legacy folder's contents on
 * each request, before the folder is returned. Resource and icon lookups share one search that
 * differs only in the source subfolder. Nothing is cached here, so each call reads the environment
 * and disk afresh.
 */
#include "platform/app_paths.h"
#include "base/guarded.h"

#include "base/debug.h"
#include "platform/app_constants.h"
#include "platform/paths.h"
#include "platform/platform.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

QString get_config_dir() {
    if (platform::env_set("SNAP_USER_COMMON"))
        return platform::env_value("SNAP_USER_COMMON");
    return paths::get_config_dir();
}

namespace {

fs::path to_path(const QString& p) {
    return fs::path(QFile::encodeName(p).toStdString());
}

// With the override set to /data, entries of the legacy folder directly below /data move up into
// /data. Without an override nothing is moved.
QString media_dir(const char* override_var, const QString& platform_dir) {
    if (platform::env_set(override_var)) {
        const QString folder = platform::env_value(override_var);
        _migrate_legacy_media_dir(folder, folder + QLatin1Char('/') + LEGACY_MEDIA_FOLDER_NAME);
        return folder;
    }
    return platform_dir;
}

// Turns an error code into an exception, which leaves the guarded block and so ends the migration
// early.
void throw_if(const std::error_code& ec, const char* what) {
    if (ec)
        throw fs::filesystem_error(what, ec);
}

} // namespace

QString get_recordings_dir() {
    return media_dir("TARNEL_RECORDINGS_DIR", paths::get_recordings_dir());
}

QString get_screenshots_dir() {
    return media_dir("TARNEL_SCREENSHOTS_DIR", paths::get_screenshots_dir());
}

void _migrate_legacy_media_dir(const QString& new_dir, const QString& legacy_dir) {
    guarded(QStringLiteral("[paths] legacy media migration skipped: "), [&] {
        const fs::path legacy = to_path(legacy_dir);
        const fs::path target_dir = to_path(new_dir);
        std::error_code ec;
        const auto st = fs::symlink_status(legacy, ec);
        // A link is never followed: it could point at any folder of the user's.
        if (ec || fs::is_symlink(st) || !fs::is_directory(st))
            return;
        // Resolved paths are compared so that two spellings of one folder count as the same and
        // nothing is moved.
        const fs::path legacy_real = fs::weakly_canonical(legacy, ec);
        const fs::path new_real = fs::weakly_canonical(target_dir, ec);
        if (!ec && legacy_real == new_real)
            return;
        fs::create_directories(target_dir, ec);
        throw_if(ec, "create");
        std::vector<fs::path> entries;
        // The entries are listed before any is moved, because changing a folder while iterating
        // over it leaves open what the iterator still sees.
        for (fs::directory_iterator it(legacy, ec), end; !ec && it != end; it.increment(ec))
            entries.push_back(it->path());
        throw_if(ec, "list");
        for (const auto& entry : entries) {
            const fs::path target = target_dir / entry.filename();
            // The status of the link itself is asked, so even a dangling link counts as taken. An
            // existing target is never replaced; the legacy entry then stays where it is.
            if (fs::exists(fs::symlink_status(target)))
                continue;
            fs::rename(entry, target, ec);
            // A rename can't cross file systems, so the entry is copied instead. The copy throws
            // on failure, which keeps the removal after it from deleting an entry that was not
            // fully copied.
            if (ec) {
                ec.clear();
                fs::copy(entry, target,
                         fs::copy_options::recursive | fs::copy_options::copy_symlinks);
                fs::remove_all(entry);
            }
        }
        fs::remove(legacy, ec); // a folder that still holds entries stays
    });
}

// For root /opt/app and icon a.png the order is the platform's answer, /opt/app/a.png, then
// /opt/app/src/resources/icons/a.png.
QString resource_path_below(const QString& root, const QString& platform_answer,
                            const QString& filename, bool icon) {
    const QString candidates[] = {
        platform_answer,
        root + QLatin1Char('/') + filename,
        root +
            (icon ? QStringLiteral("/src/resources/icons/") : QStringLiteral("/src/resources/")) +
            filename,
    };
    for (const QString& c : candidates)
        if (QFileInfo::exists(c))
            return c;
    // Reached when no candidate exists, so callers may receive a path to a missing file.
    return root + QLatin1Char('/') + filename;
}

QString get_resource_path(const QString& filename) {
    return resource_path_below(paths::program_root(), paths::get_resource_path(filename), filename,
                               false);
}

QString get_icon_path(const QString& filename) {
    return resource_path_below(paths::program_root(), paths::get_icon_path(filename), filename,
                               true);
}
