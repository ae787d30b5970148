#pragma once
// The guide index of one guide source (its maps in epg_index_maps.h) and its index file.

#include "guide/epg_index_maps.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <optional>

struct EpgIndexData {
    EpgIndex index;
    EpgChannelNames channel_names;
    EpgChannelLogos channel_logos;
};

// "<dir>/<name without last suffix>.index.json" beside the guide file.
QString epg_index_cache_path(const QString& guide_path);

// The index file's content: one line of ASCII-only JSON {"index", "channel_names",
// "channel_logos"}; a display-name key repeats its channel's programmes.
void write_index_cache_json(QIODevice& out, const EpgIndexData& data);
QByteArray index_cache_json(const EpgIndexData& data);

// Writes the index file of `guide_path` atomically. Throws on failure; an earlier file stays.
void write_index_cache_file(const QString& guide_path, const EpgIndexData& data);

// The index file of `guide_path` when it is usable: it exists, is not older than the guide file,
// parses, and its "index" has at least one key. A key whose programmes repeat, byte for byte,
// those of the key before it (a channel's display-name keys after its id key) shares that list,
// as in a built index; other keys get lists of their own.
std::optional<EpgIndexData> read_index_cache_file(const QString& guide_path);
// The same check on JSON text alone (no times compared).
std::optional<EpgIndexData> parse_index_cache_json(const char* begin, const char* end);
