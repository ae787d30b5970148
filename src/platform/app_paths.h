#pragma once
// The application's own folder helpers on top of the platform folders.

#include <QString>

// SNAP_USER_COMMON when set, otherwise the platform configuration folder.
QString get_config_dir();

// TARNEL_RECORDINGS_DIR / TARNEL_SCREENSHOTS_DIR when set (after moving the legacy media folder's
// contents up into it), otherwise the platform folder.
QString get_recordings_dir();
QString get_screenshots_dir();

// Moves the entries of `legacy_dir` into `new_dir`; never fails. A legacy folder that is a
// symbolic link is left alone.
void _migrate_legacy_media_dir(const QString& new_dir, const QString& legacy_dir);

// First existing of: the platform lookup, program root/filename, program root/src/resources/...;
// program root/filename when none exists.
QString get_resource_path(const QString& filename);
QString get_icon_path(const QString& filename);

// The same lookups below an explicit program root (and platform answer), for tests.
QString resource_path_below(const QString& root, const QString& platform_answer,
                            const QString& filename, bool icon);
