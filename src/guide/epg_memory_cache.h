#pragma once
// The parsed guide indexes held in memory: at most EPG_INDEX_CACHE_MAX sources, least recently
// used first out, never the source just used or the open one; and which guide file (at which
// modification time) each was built from, so a replaced guide drops its index.

#include "guide/epg_index_maps.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

class EpgMemoryCache {
public:
    using Log = std::function<void(const QString&)>;

    explicit EpgMemoryCache(int cap);

    QHash<QString, EpgIndex> indices;
    QHash<QString, EpgChannelNames> channel_names;
    QHash<QString, EpgChannelLogos> channel_logos;
    QStringList order;                                  // least recently used first
    QHash<QString, std::pair<QString, double>> sources; // guide path and its mtime

    // Marks `key` most recently used and evicts down to the cap. Returns the evicted keys.
    QStringList remember(const QString& key, const std::optional<QString>& open_key,
                         const Log& log = {});
    // Records the guide file's modification time; a file that cannot be queried drops the record.
    void note_source(const QString& key, const QString& xml_path);
    // True when the guide file is newer than the index, which is then dropped (the key keeps its
    // place in `order`).
    bool is_stale(const QString& key, const Log& log = {});
    // Stores an index with its names and logos (empty maps leave earlier ones in place).
    void install(const QString& key, EpgIndex index, EpgChannelNames names, EpgChannelLogos logos);
    void clear();
    // Removes the key's index, names and logos; the index is freed off the calling thread.
    void drop(const QString& key);

private:
    int cap_;
};

// Lets the last reference to `index` go on a pool thread.
void dispose_epg_index(EpgIndex index);

// Modification time in seconds with fractions, or nullopt when the file cannot be queried.
std::optional<double> file_mtime_seconds(const QString& path);
