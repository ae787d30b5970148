/*
 * Holds parsed guide indexes by source key, with a usage list that decides which one goes when
 * there are too many. Installing an index touches neither the usage list nor the source record, so
 * a caller also needs remember() and note_source() for eviction and the staleness test to cover
 * the key. Indexes that are dropped or replaced are handed to a pool thread to be freed. Nothing
 * here locks.
 */
#include "guide/epg_memory_cache.h"

#include "workers/pool_dispose.h"

#include <QFile>
#include <algorithm>
#include <memory>
#include <sys/stat.h>

std::optional<double> file_mtime_seconds(const QString& path) {
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    // The fraction lets a file replaced within the same second still count as newer.
    return static_cast<double>(st.st_mtim.tv_sec) + static_cast<double>(st.st_mtim.tv_nsec) / 1e9;
}

EpgMemoryCache::EpgMemoryCache(int cap) : cap_(cap) {}

void dispose_epg_index(EpgIndex index) {
    if (index.empty())
        return;
    // Freeing a large index takes tens of milliseconds: the last reference goes on a pool
    // thread. Lists still shared with a view stay alive through their own references.
    dispose_on_pool(std::move(index));
}

void EpgMemoryCache::drop(const QString& key) {
    dispose_epg_index(indices.take(key));
    channel_names.remove(key);
    channel_logos.remove(key);
}

QStringList EpgMemoryCache::remember(const QString& key, const std::optional<QString>& open_key,
                                     const Log& log) {
    QStringList evicted;
    if (key.isEmpty())
        return evicted;
    order.removeAll(key);
    order.append(key);
    QStringList protect{key};
    if (open_key && !open_key->isEmpty())
        protect.append(*open_key);
    // Protected keys met at the front move to the back. With cap 2, order A, B, C, key C and A
    // open, A is moved behind C, then B is dropped, leaving C, A. If only protected keys remain,
    // the loop ends above the cap, as with cap 1 and two of them.
    while (order.size() > cap_) {
        const QString first = order.takeFirst();
        if (protect.contains(first)) {
            order.append(first);
            if (std::all_of(order.begin(), order.end(),
                            [&](const QString& k) { return protect.contains(k); }))
                break;
            continue;
        }
        drop(first);
        evicted.append(first);
        if (log)
            log(QStringLiteral("[EPG] Evicted in-memory index for %1 (cache cap %2)")
                    .arg(first)
                    .arg(cap_));
    }
    return evicted;
}

void EpgMemoryCache::note_source(const QString& key, const QString& xml_path) {
    if (key.isEmpty() || xml_path.isEmpty())
        return;
    const auto mtime = file_mtime_seconds(xml_path);
    if (!mtime) {
        sources.remove(key);
        return;
    }
    sources.insert(key, {xml_path, *mtime});
}

bool EpgMemoryCache::is_stale(const QString& key, const Log& log) {
    const auto it = sources.constFind(key);
    if (it == sources.constEnd() || it->first.isEmpty())
        return false;
    const auto mtime = file_mtime_seconds(it->first);
    // A guide file that has vanished or has an older time keeps its index.
    if (!mtime || !(*mtime > it->second))
        return false;
    if (log)
        log(QStringLiteral("[EPG] ") + key +
            QStringLiteral(": XML is newer than the loaded index, reparsing"));
    drop(key);
    sources.remove(key);
    return true;
}

void EpgMemoryCache::install(const QString& key, EpgIndex index, EpgChannelNames names,
                             EpgChannelLogos logos) {
    // Taken out first, so that the old lists are freed on the pool and not by the insert below; a
    // missing key yields an empty index, which is ignored.
    dispose_epg_index(indices.take(key));
    indices.insert(key, std::move(index));
    if (!names.empty())
        channel_names.insert(key, std::move(names));
    if (!logos.empty())
        channel_logos.insert(key, std::move(logos));
}

void EpgMemoryCache::clear() {
    indices.clear();
    channel_names.clear();
    channel_logos.clear();
    order.clear();
    sources.clear();
}
