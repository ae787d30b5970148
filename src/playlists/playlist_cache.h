#pragma once
// The playlist cache folder's plain rules: file names, age and freshness of a copy, the folder's
// size, and the pruning decisions. The folder, the time and the saved playlists' sources are
// passed in; nothing here reads the configuration.

#include "platform/app_constants.h" // PLAYLIST_CACHE_MAX_AGE_DAYS, PLAYLIST_CACHE_MAX_TOTAL_BYTES

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

inline constexpr double PLAYLIST_CACHE_TEMP_MAX_AGE_SECONDS = 3600; // abandoned download

// First 16 lower-case hex digits of the SHA-1 of the URL's UTF-8 bytes (a null URL hashes as
// empty text).
QString playlist_cache_key(const QString& url);

// Name of a URL's cached copy inside the cache folder: the key and ".m3u".
QString playlist_cache_file_name(const QString& url);

// The cache folder inside the configuration folder.
QString playlist_cache_dir(const QString& config_dir);

// Where the URL's copy lives in `cache_dir`; none for an empty URL or one that names a local
// file, which never have a copy.
std::optional<QString> playlist_cache_path(const QString& cache_dir, const QString& url);

// That path when the file exists.
std::optional<QString> playlist_cached_copy(const QString& cache_dir, const QString& url);

// Download temporary beside a cache file: its path, ".", the worker's number, ".tmp".
QString playlist_download_temp_path(const QString& cache_path, quint64 worker_number);

// The last extension of a file name, from its last dot on, when that dot is neither the first
// nor the last character; otherwise empty. The stem is the name without it.
QString file_last_extension(const QString& name);
QString file_stem(const QString& name);

// Age in seconds of the file at `path` at the time `now` (seconds since the epoch), at least 0;
// nullopt when its status cannot be read.
std::optional<double> playlist_cache_age(const QString& path, double now);

// A missing copy is never fresh; with no reload interval (manual reloading) every copy is;
// otherwise a copy is fresh while younger than the interval.
bool playlist_cache_is_fresh(std::optional<double> age, std::optional<double> interval_seconds);

// Sum of the sizes of the regular files directly in `folder`, hidden ones and download
// temporaries included; 0 for a missing folder.
qint64 playlist_cache_folder_size(const QString& folder);

// Empties the cache folder: removes it with everything in it and creates it again. A missing
// folder is left missing. Items the removal had to leave (files in use on Windows) and any
// failure are written to the debug log; after a failure the folder is not created again.
void clear_playlist_cache_folder(const QString& folder);

// One direct entry of the cache folder, as the pruning sees it.
struct CacheFolderEntry {
    QString name;
    QString path;
    bool is_file = false;
    bool status_ok = false;
    double mtime = 0; // seconds since the epoch
    qint64 size = 0;
};

// The folder's direct entries in listing order; empty for a missing folder.
std::vector<CacheFolderEntry> list_cache_folder(const QString& folder);

// Keys of the saved playlists' sources that are not empty and not local files.
QSet<QString> playlist_cache_owned_keys(const QStringList& sources,
                                        const std::function<bool(const QString&)>& is_local_file);

// The pruning over a listing: download temporaries older than an hour go; other files go when
// older than seven days or not owned; then, while the survivors total more than 2 GiB, the
// oldest survivors go (equal times: smaller first, then by name). `remove` deletes one file and
// answers whether it did; a survivor it fails on keeps counting. All age tests are strict.
void prune_playlist_cache_entries(const std::vector<CacheFolderEntry>& entries,
                                  const QSet<QString>& owned_keys, double now,
                                  const std::function<bool(const CacheFolderEntry&)>& remove,
                                  qint64 max_total_bytes = PLAYLIST_CACHE_MAX_TOTAL_BYTES);
