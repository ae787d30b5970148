#pragma once
// One day of a guide source as the TV guide window's rows: for a playlist through its channels'
// tvg-ids, for an Xtream account through the guide's own channels. Plain data, no widgets.

#include "guide/epg_index_maps.h"
#include "playlists/m3u_parser.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// One channel row of the shown day. Xtream rows have no url.
struct GuideChannelRow {
    QString id;
    QString name;
    QString logo;
    QString url;
    // A playlist channel's category, for the parental lock.
    QString category = {};
    bool operator==(const GuideChannelRow&) const = default;
};

// What the window plays for a channel id; stream_id only for an Xtream stream. The category
// guards the stream: a playlist channel's by name; an Xtream stream's by its account's live
// category id, named when it is played.
struct GuidePlaybackEntry {
    QString name;
    QString url;
    QString logo;
    QString stream_id;
    QString category = {};
    QString account = {};
    QString category_id = {};
    bool operator==(const GuidePlaybackEntry&) const = default;
};

struct GuideDayRows {
    std::vector<GuideChannelRow> channels;
    // Row position -> that row's programmes of the day, sorted by start, never empty.
    std::map<int, EpgProgrammeList> programs;
    // Playlist channels found in the index (before the day filter).
    int candidates = 0;
};

// Called before the 50th, 100th, ... item of a pass; false abandons the pass (a newer render).
using GuideYield = std::function<bool()>;

inline constexpr int GUIDE_YIELD_EVERY = 50;
inline constexpr double GUIDE_DAY_SECONDS = 86400;

// The programmes of `list` that run within [day_start, day_start + 86400), sorted by start, with
// their times shifted by the source's guide offset (whole hours) as every view shows them.
EpgProgrammeList guide_day_programmes(const EpgProgrammeList& list, double day_start,
                                      long long offset_hours = 0);

// Local midnight of the day `day_offset` days from the day of `now` (epoch seconds).
double guide_day_start(double now, int day_offset);

// A day's rows worked out one source item at a time, so that the window can show the first rows
// before the last channel has been looked at and give the event loop its turns in between. Holds
// copies of its inputs.
class GuideDayRowsBuilder {
public:
    // Playlist rows: channels whose lower-cased tvg-id is an index key and that have programmes
    // in the day, in playlist order. The mapping gets every matching channel under its tvg-id as
    // written (the last of equal ids stays).
    static GuideDayRowsBuilder playlist(std::vector<Channel> channels, EpgIndex index,
                                        double day_start, long long offset_hours = 0);
    // Xtream rows: one row per guide channel that has programmes in the day, in ascending order
    // of its first key. A key's channel is the guide id itself, or the id whose programme list
    // it shares or whose first display name it is; so a channel's aliases give one row, under
    // its guide id, also for an index read back from its file.
    static GuideDayRowsBuilder xtream(EpgIndex index, EpgChannelNames names, EpgChannelLogos logos,
                                      double day_start, long long offset_hours = 0);

    // Not copyable: `_items` points into its own `_index`. A move keeps the index's storage,
    // and so the pointers, valid.
    GuideDayRowsBuilder(const GuideDayRowsBuilder&) = delete;
    GuideDayRowsBuilder& operator=(const GuideDayRowsBuilder&) = delete;
    GuideDayRowsBuilder(GuideDayRowsBuilder&&) = default;
    GuideDayRowsBuilder& operator=(GuideDayRowsBuilder&&) = default;

    bool done() const { return _next >= _count; }
    // Looks at the next channel (playlist) or index key (Xtream).
    void step();
    // The rows found so far; rows are only ever added at the end. Rows taken are left empty.
    const GuideDayRows& day() const { return _day; }
    size_t found() const { return _day.channels.size(); }
    // Moves the rows found since the last take to the end of `channels` and `programs`.
    void take_rows(std::vector<GuideChannelRow>& channels,
                   std::map<int, EpgProgrammeList>& programs);
    const QHash<QString, GuidePlaybackEntry>& mapping() const { return _mapping; }

private:
    GuideDayRowsBuilder() = default;
    void _playlist_step(const Channel& ch);
    void _xtream_step(const EpgIndex::Item& item);

    bool _xtream = false;
    double _day_start = 0;
    long long _offset = 0;
    size_t _next = 0;
    size_t _count = 0;
    size_t _taken = 0;
    std::vector<Channel> _channels;
    EpgIndex _index;
    GuideDayRows _day;
    QHash<QString, GuidePlaybackEntry> _mapping;
    // Xtream: the keys in order, and which guide id each list and display name belongs to.
    std::vector<const EpgIndex::Item*> _items;
    EpgChannelNames _names;
    EpgChannelLogos _logos;
    QHash<const EpgProgrammeList*, QString> _id_of_list;
    QHash<QString, QString> _id_of_name;
    QSet<const EpgProgrammeList*> _met_lists;
    QSet<QString> _met_ids;
};

// The whole pass at once: `yield` is called before the 50th, 100th, ... item; nullopt when it
// abandoned the pass (a newer render).
std::optional<GuideDayRows> playlist_day_rows(const std::vector<Channel>& channels,
                                              const EpgIndex& index, double day_start,
                                              QHash<QString, GuidePlaybackEntry>& mapping,
                                              const GuideYield& yield = {},
                                              long long offset_hours = 0);
std::optional<GuideDayRows> xtream_day_rows(const EpgIndex& index, const EpgChannelNames* names,
                                            const EpgChannelLogos* logos, double day_start,
                                            const GuideYield& yield = {},
                                            long long offset_hours = 0);
