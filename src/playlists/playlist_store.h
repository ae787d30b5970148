#pragma once
// Private copies of playlist files that the user adds, kept in the configuration's
// "playlists" folder. A copy's name comes from the playlist's name; a name that is taken gets
// "_1", "_2", ... before the suffix. Each name is claimed by an exclusive create, so two
// running instances that store a playlist of the same name never write the same file.

#include <QString>

// The source file name's last extension with its dot and case ("" when the dot is its first or
// last character, or missing), else ".m3u".
QString stored_playlist_suffix(const QString& src_file_name);

// The playlist name without surrounding white space, else the source's stem, else "playlist";
// every run of characters other than ASCII letters, digits, ".", "_" and "-" becomes one "_",
// "_" at either end goes ("playlist" when nothing is left), then safe_filename.
QString stored_playlist_base_name(const QString& playlist_name, const QString& src_file_name);

// Creates the first free name (base + suffix, then base + "_<n>" + suffix) in `folder` as an
// empty file that only this call created, and returns its path. Anything of that name (file,
// folder, dangling link) counts as taken. Throws fsutil::OsError when a name cannot be created
// for another reason.
QString claim_stored_playlist_name(const QString& folder, const QString& base,
                                   const QString& suffix);

// Copies `src_path` (content and permission bits) into `folder` under the name that the
// playlist name gives, creating the folder when missing; returns the copy's path. A failed
// copy leaves no file of its own behind. Throws fsutil::OsError with the reason.
QString store_playlist_copy(const QString& folder, const QString& src_path,
                            const QString& playlist_name);
