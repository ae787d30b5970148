/*
 * Builds the rows of one guide day from an EPG index: which channels have programmes on that day,
 * and those programmes shifted by an hour offset and sorted by start. Both row builders send a
 * channel's list through guide_day_programmes and drop the channel when nothing is left. The first
 * walks a playlist's channels; the second walks the index itself, where several keys can lead to
 * one channel. Either returns nullopt as soon as the yield callback answers false.
 */
#include "guide/tv_guide_rows.h"

#include "base/pysem.h"
#include "guide/guide_views.h"

#include <QDateTime>
#include <QSet>
#include <algorithm>

// Keeps programmes that overlap the day after the shift. Both comparisons are strict, so one that
// stops exactly at day_start is left out, while one already running at day_start stays with its
// full, unclipped times.
EpgProgrammeList guide_day_programmes(const EpgProgrammeList& list, double day_start,
                                      long long offset_hours) {
    const double day_end = day_start + GUIDE_DAY_SECONDS;
    EpgProgrammeList kept;
    for (const EpgProgramme& p : list) {
        const double start = epg_shifted_time(p.start, offset_hours);
        const double stop = epg_shifted_time(p.stop, offset_hours);
        if (stop > day_start && start < day_end)
            kept.push_back({start, stop, p.title, p.desc});
    }
    // Stable, so programmes with equal starts keep the order of the source list.
    std::stable_sort(kept.begin(), kept.end(), [](const EpgProgramme& a, const EpgProgramme& b) {
        return a.start < b.start;
    });
    return kept;
}

// Steps by calendar date instead of adding multiples of 86400 seconds, so the result is still
// local midnight across a clock change.
double guide_day_start(double now, int day_offset) {
    const QDate today =
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(now * 1000)).toLocalTime().date();
    const QDateTime midnight(today.addDays(day_offset), QTime(0, 0), Qt::LocalTime);
    return static_cast<double>(midnight.toSecsSinceEpoch());
}

namespace {

// True means carry on. The callback is asked only at nonzero multiples of GUIDE_YIELD_EVERY, and
// an empty one is never called.
bool yield_at(int count, const GuideYield& yield) {
    return count == 0 || count % GUIDE_YIELD_EVERY != 0 || !yield || yield();
}

} // namespace

// Fills `mapping` under the id as the playlist spells it, also for channels without programmes
// that day. When two channels share an id both can get a row, but the later one replaces the
// mapping entry. Entries made before an early stop remain.
std::optional<GuideDayRows> playlist_day_rows(const std::vector<Channel>& channels,
                                              const EpgIndex& index, double day_start,
                                              QHash<QString, GuidePlaybackEntry>& mapping,
                                              const GuideYield& yield, long long offset_hours) {
    std::vector<GuideChannelRow> candidates;
    int count = 0;
    for (const Channel& ch : channels) {
        if (!yield_at(count++, yield))
            return std::nullopt;
        if (ch.tvg_id.isEmpty() || !index.contains(py_lower(ch.tvg_id)))
            continue;
        candidates.push_back({ch.tvg_id, ch.name, ch.logo, ch.url, ch.category});
        mapping.insert(ch.tvg_id, {ch.name, ch.url, ch.logo, {}, ch.category});
    }
    GuideDayRows day;
    // Taken before the second loop, so it also counts channels that have nothing on this day.
    day.candidates = static_cast<int>(candidates.size());
    count = 0;
    for (GuideChannelRow& row : candidates) {
        if (!yield_at(count++, yield))
            return std::nullopt;
        const EpgProgrammeListPtr* list = index.find(py_lower(row.id));
        if (!list || !*list)
            continue;
        EpgProgrammeList kept = guide_day_programmes(**list, day_start, offset_hours);
        if (kept.empty())
            continue;
        // The size is read before the push, so the key equals the row's index: the first kept
        // channel gets 0.
        day.programs.emplace(static_cast<int>(day.channels.size()), std::move(kept));
        day.channels.push_back(std::move(row));
    }
    return day;
}

std::optional<GuideDayRows> xtream_day_rows(const EpgIndex& index, const EpgChannelNames* names,
                                            const EpgChannelLogos* logos, double day_start,
                                            const GuideYield& yield, long long offset_hours) {
    // Which guide id each alias belongs to: ids are the keys of the names map.
    QHash<const EpgProgrammeList*, QString> id_of_list;
    // Where two ids have names with the same key, the first one visited keeps it.
    QHash<QString, QString> id_of_name;
    if (names) {
        for (const auto& [id, name] : *names) {
            if (const EpgProgrammeListPtr* list = index.find(id); list && *list)
                id_of_list.insert(list->get(), id);
            const QString name_key = epg_channel_key(name);
            if (!name_key.isEmpty() && !id_of_name.contains(name_key))
                id_of_name.insert(name_key, id);
        }
    }
    // Resolves an index key to a guide id: a key of the names map stands for itself, then the
    // shared list object decides, then the name; otherwise the key serves as id.
    auto guide_id = [&](const QString& key, const EpgProgrammeList* list) {
        if (names && names->contains(key))
            return key;
        if (const auto it = id_of_list.constFind(list); it != id_of_list.constEnd())
            return *it;
        if (const auto it = id_of_name.constFind(key); it != id_of_name.constEnd())
            return *it;
        return key;
    };

    // Sorting pointers leaves the index untouched and makes row order, and which alias is met
    // first, independent of its storage order.
    std::vector<const EpgIndex::Item*> items;
    items.reserve(index.items().size());
    for (const auto& item : index.items())
        items.push_back(&item);
    std::sort(items.begin(), items.end(),
              [](const auto* a, const auto* b) { return py_less(a->first, b->first); });

    GuideDayRows day;
    QSet<const EpgProgrammeList*> met_lists;
    QSet<QString> met_ids;
    int count = 0;
    for (const EpgIndex::Item* item : items) {
        if (!yield_at(count++, yield))
            return std::nullopt;
        const EpgProgrammeList* list = item->second.get();
        // Aliases that share a list object are skipped here; different lists that resolve to one
        // id are skipped below, where the first in key order wins.
        if (!list || met_lists.contains(list))
            continue;
        met_lists.insert(list);
        const QString id = guide_id(item->first, list);
        if (met_ids.contains(id))
            continue;
        met_ids.insert(id);
        EpgProgrammeList kept = guide_day_programmes(*list, day_start, offset_hours);
        if (kept.empty())
            continue;
        QString name = id;
        if (names)
            if (const QString* n = names->find(id); n && !n->isEmpty())
                name = *n;
        QString logo;
        if (logos)
            if (const QString* l = logos->find(id))
                logo = *l;
        day.programs.emplace(static_cast<int>(day.channels.size()), std::move(kept));
        day.channels.push_back({id, name, logo, {}});
    }
    return day;
}
