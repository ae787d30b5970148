/*
 * Maps playlist URLs to files in a cache folder and decides which of those files stay. A copy's
 * name is a hash of its URL, so finding it needs no index, and the pruning recognises an owned
 * file by comparing its stem with the keys of the saved sources. One folder listing serves the
 * size sum and has the form the pruning takes; the pruning gets its entries, time and delete
 * action from the caller and touches no disk itself. A status that cannot be read travels as an
 * empty optional or a false status_ok, not as an exception.
 */
#include "playlists/playlist_cache.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "platform/fsutil.h"
#include "playlists/playlist_entry.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

QString playlist_cache_key(const QString& url) {
    const QByteArray digest = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1);
    // Keeps 64 of the digest's 160 bits. File names and the owned set both come from here, so
    // another length or hash would leave existing copies unowned and the next pruning would remove
    // them.
    return QString::fromLatin1(digest.toHex().left(16));
}

QString playlist_cache_file_name(const QString& url) {
    return playlist_cache_key(url) + QStringLiteral(".m3u");
}

QString playlist_cache_dir(const QString& config_dir) {
    return QDir(config_dir).filePath(QStringLiteral("playlist_cache"));
}

std::optional<QString> playlist_cache_path(const QString& cache_dir, const QString& url) {
    if (url.isEmpty() || is_local_file(url))
        return std::nullopt;
    return QDir(cache_dir).filePath(playlist_cache_file_name(url));
}

std::optional<QString> playlist_cached_copy(const QString& cache_dir, const QString& url) {
    std::optional<QString> path = playlist_cache_path(cache_dir, url);
    if (path && !QFileInfo(*path).isFile())
        path.reset();
    return path;
}

QString playlist_download_temp_path(const QString& cache_path, quint64 worker_number) {
    return cache_path + u'.' + QString::number(worker_number) + QStringLiteral(".tmp");
}

namespace {
qsizetype extension_dot(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    // "a.b.m3u" gives 3, while ".m3u" and "list." give -1, so those two have no extension and are
    // their own stem.
    return (dot > 0 && dot < name.size() - 1) ? dot : -1;
}
} // namespace

QString file_last_extension(const QString& name) {
    const qsizetype dot = extension_dot(name);
    return dot < 0 ? QString() : name.sliced(dot);
}

QString file_stem(const QString& name) {
    const qsizetype dot = extension_dot(name);
    return dot < 0 ? name : name.first(dot);
}

std::optional<double> playlist_cache_age(const QString& path, double now) {
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    const QDateTime mtime = info.lastModified();
    if (!mtime.isValid())
        return std::nullopt;
    // A modification time ahead of `now`, as after a clock change, would give a negative age; it
    // counts as 0.
    return std::max(0.0, now - mtime.toMSecsSinceEpoch() / 1000.0);
}

bool playlist_cache_is_fresh(std::optional<double> age, std::optional<double> interval_seconds) {
    if (!age)
        return false;
    if (!interval_seconds)
        return true;
    // Strict, so an interval of 0 makes every copy stale: even an age of 0 is not below it.
    return *age < *interval_seconds;
}

std::vector<CacheFolderEntry> list_cache_folder(const QString& folder) {
    std::vector<CacheFolderEntry> out;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return out;
    // Hidden and System widen the listing to entries a plain one omits, such as broken links on
    // Unix.
    const QFileInfoList infos = dir.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& info : infos) {
        CacheFolderEntry e;
        e.name = info.fileName();
        e.path = info.filePath();
        e.is_file = info.isFile();
        const QDateTime mtime = info.lastModified();
        // A broken link is listed but does not exist; its mtime and size then stay 0 and must not
        // be used without testing this flag.
        e.status_ok = info.exists() && mtime.isValid();
        if (e.status_ok) {
            e.mtime = mtime.toMSecsSinceEpoch() / 1000.0;
            e.size = info.size();
        }
        out.push_back(e);
    }
    return out;
}

qint64 playlist_cache_folder_size(const QString& folder) {
    qint64 total = 0;
    for (const CacheFolderEntry& e : list_cache_folder(folder))
        if (e.is_file && e.status_ok)
            total += e.size;
    return total;
}

void clear_playlist_cache_folder(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    guarded(QStringLiteral("Failed to clear playlist cache: "), [&] {
        const QStringList left = fsutil::remove_tree(folder);
        if (!left.isEmpty())
            debug_print(QStringLiteral("Playlist cache: %1 item(s) in use, left in place")
                            .arg(left.size()));
        // Runs even when items were left behind: leftovers are only logged, while a folder that
        // cannot be created is thrown to `guarded`.
        if (!fsutil::make_private_dir(folder))
            throw fsutil::OsError(QStringLiteral("cannot create folder: ") + folder);
    });
}

// The parameter hides the global is_local_file, so the loop uses the caller's test.
QSet<QString> playlist_cache_owned_keys(const QStringList& sources,
                                        const std::function<bool(const QString&)>& is_local_file) {
    QSet<QString> keys;
    for (const QString& source : sources)
        if (!source.isEmpty() && !is_local_file(source))
            keys.insert(playlist_cache_key(source));
    return keys;
}

void prune_playlist_cache_entries(const std::vector<CacheFolderEntry>& entries,
                                  const QSet<QString>& owned_keys, double now,
                                  const std::function<bool(const CacheFolderEntry&)>& remove,
                                  qint64 max_total_bytes) {
    const double max_age = PLAYLIST_CACHE_MAX_AGE_DAYS * 86400.0;
    // Points into `entries`, so `remove` must not change that vector while the pruning runs.
    std::vector<const CacheFolderEntry*> survivors;
    for (const CacheFolderEntry& e : entries) {
        if (!e.is_file || !e.status_ok)
            continue;
        // Must come before the ownership test: "key.m3u.7.tmp" has the stem "key.m3u.7", which is
        // no owned key, so a running download's file would be deleted there.
        if (file_last_extension(e.name) == u".tmp") {
            // A younger temporary may belong to a download still running.
            if (now - e.mtime > PLAYLIST_CACHE_TEMP_MAX_AGE_SECONDS)
                remove(e);
            continue;
        }
        // Age alone is enough to remove a copy, even one whose playlist is still saved.
        if (now - e.mtime > max_age || !owned_keys.contains(file_stem(e.name))) {
            remove(e);
            continue;
        }
        survivors.push_back(&e);
    }
    qint64 total = 0;
    for (const CacheFolderEntry* e : survivors)
        total += e->size;
    if (total <= max_total_bytes)
        return;
    // The listing is unsorted; the ties on size and name make the removal order independent of it.
    std::stable_sort(survivors.begin(), survivors.end(),
                     [](const CacheFolderEntry* a, const CacheFolderEntry* b) {
                         if (a->mtime != b->mtime)
                             return a->mtime < b->mtime;
                         if (a->size != b->size)
                             return a->size < b->size;
                         return a->name < b->name;
                     });
    // With a limit of 100 and sizes 60, 50, 40 from oldest to newest, removing the 60 leaves 90
    // and the loop ends. If that removal fails the total stays 150, so the 50 goes next and 100 is
    // within the limit.
    for (const CacheFolderEntry* e : survivors) {
        if (total <= max_total_bytes)
            break;
        if (remove(*e))
            total -= e->size;
    }
}
