/*
 * Builds the channel rows of one guide day, each with the programmes that touch that day.
 * GuideDayRowsBuilder is set up by playlist() or xtream(), and each step() then handles one
 * channel or index item, so a caller can spread the work out and collect finished rows with
 * take_rows() between steps. playlist_day_rows and xtream_day_rows run the same builder to its end
 * in one call, asking a yield function now and then whether to go on. Row numbers tie the two
 * results together: a programme list's key is its channel's position.
 */
#include "tv_guide/tv_guide_rows.h"

#include "base/pysem.h"
#include "guide/guide_views.h"

#include <QDateTime>
#include <QSet>
#include <algorithm>

// Keeps each programme that overlaps the day, so one running across midnight appears on both days;
// one that stops exactly at the day's start does not count. The shifted times are stored
// unclipped, and guide_row_cells does the clipping.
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
    // Stable, so programmes with the same start keep the guide's order.
    std::stable_sort(kept.begin(), kept.end(), [](const EpgProgramme& a, const EpgProgramme& b) {
        return a.start < b.start;
    });
    return kept;
}

double guide_day_start(double now, int day_offset) {
    const QDate today =
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(now * 1000)).toLocalTime().date();
    // The offset moves the date and not a number of seconds, so the result is local midnight even
    // across a clock change, where a day is not 24 hours long.
    const QDateTime midnight(today.addDays(day_offset), QTime(0, 0), Qt::LocalTime);
    return static_cast<double>(midnight.toSecsSinceEpoch());
}

namespace {

// False means stop. The yield function is not called before the first step, and without one the
// pass runs straight through.
bool yield_at(int count, const GuideYield& yield) {
    return count == 0 || count % GUIDE_YIELD_EVERY != 0 || !yield || yield();
}

// A stopped pass returns nullopt, and the rows built so far are dropped.
std::optional<GuideDayRows> run_pass(GuideDayRowsBuilder& rows, const GuideYield& yield) {
    for (int count = 0; !rows.done(); ++count) {
        if (!yield_at(count, yield))
            return std::nullopt;
        rows.step();
    }
    return rows.day();
}

} // namespace

GuideDayRowsBuilder GuideDayRowsBuilder::playlist(std::vector<Channel> channels, EpgIndex index,
                                                  double day_start, long long offset_hours) {
    GuideDayRowsBuilder b;
    b._day_start = day_start;
    b._offset = offset_hours;
    b._channels = std::move(channels);
    b._index = std::move(index);
    b._count = b._channels.size();
    return b;
}

GuideDayRowsBuilder GuideDayRowsBuilder::xtream(EpgIndex index, EpgChannelNames names,
                                                EpgChannelLogos logos, double day_start,
                                                long long offset_hours) {
    GuideDayRowsBuilder b;
    b._xtream = true;
    b._day_start = day_start;
    b._offset = offset_hours;
    b._index = std::move(index);
    b._names = std::move(names);
    b._logos = std::move(logos);
    // Which guide id each alias belongs to: ids are the keys of the names map.
    for (const auto& [id, name] : b._names) {
        // An index key may be an alias that shares a channel's list, so the list's address leads
        // back to the id. Names serve as a second way, and there the first id with a name keeps
        // it.
        if (const EpgProgrammeListPtr* list = b._index.find(id); list && *list)
            b._id_of_list.insert(list->get(), id);
        const QString name_key = epg_channel_key(name);
        if (!name_key.isEmpty() && !b._id_of_name.contains(name_key))
            b._id_of_name.insert(name_key, id);
    }
    b._items.reserve(b._index.items().size());
    // These pointers refer to items inside _index, which must therefore not change until the last
    // step.
    for (const auto& item : b._index.items())
        b._items.push_back(&item);
    // Sorting by key fixes the order of the rows, and which of several aliases is met first.
    std::sort(b._items.begin(), b._items.end(),
              [](const auto* x, const auto* y) { return py_less(x->first, y->first); });
    b._count = b._items.size();
    return b;
}

// Takes exactly one item, which may add no row, and does nothing once done.
void GuideDayRowsBuilder::step() {
    if (done())
        return;
    const size_t i = _next++;
    if (_xtream)
        _xtream_step(*_items[i]);
    else
        _playlist_step(_channels[i]);
}

// Moves out the rows finished since the last call and renumbers them to follow the caller's: with
// 10 rows already there, this builder's row 0 becomes row 10. The programmes go in first because
// the size of channels before the push is the new row number. Moved rows stay in _day as empty
// shells, so later rows still get the right numbers.
void GuideDayRowsBuilder::take_rows(std::vector<GuideChannelRow>& channels,
                                    std::map<int, EpgProgrammeList>& programs) {
    for (; _taken < _day.channels.size(); ++_taken) {
        const int row = static_cast<int>(_taken);
        programs.emplace(static_cast<int>(channels.size()), std::move(_day.programs.at(row)));
        channels.push_back(std::move(_day.channels[_taken]));
    }
}

void GuideDayRowsBuilder::_playlist_step(const Channel& ch) {
    if (ch.tvg_id.isEmpty())
        return;
    const EpgProgrammeListPtr* list = _index.find(py_lower(ch.tvg_id));
    if (!list)
        return;
    // Counted, and entered in the mapping, before the day is looked at, so a channel with nothing
    // on this day still has its playback entry.
    ++_day.candidates;
    _mapping.insert(ch.tvg_id, {ch.name, ch.url, ch.logo, {}, ch.category});
    if (!*list)
        return;
    EpgProgrammeList kept = guide_day_programmes(**list, _day_start, _offset);
    if (kept.empty())
        return;
    // Must precede the push below: the size before it is the new row's number.
    _day.programs.emplace(static_cast<int>(_day.channels.size()), std::move(kept));
    _day.channels.push_back({ch.tvg_id, ch.name, ch.logo, ch.url, ch.category});
}

void GuideDayRowsBuilder::_xtream_step(const EpgIndex::Item& item) {
    const EpgProgrammeList* list = item.second.get();
    // The same list under a second key is the same channel, so it gives no second row.
    if (!list || _met_lists.contains(list))
        return;
    _met_lists.insert(list);
    QString id = item.first;
    // A key that is not an id itself is exchanged for the id that owns the list, else for the id
    // whose name matches the key; failing both, the key serves as the id.
    if (!_names.contains(id)) {
        if (const auto it = _id_of_list.constFind(list); it != _id_of_list.constEnd())
            id = *it;
        else if (const auto nt = _id_of_name.constFind(id); nt != _id_of_name.constEnd())
            id = *nt;
    }
    // Different lists can resolve to one id; the first one met decides.
    if (_met_ids.contains(id))
        return;
    _met_ids.insert(id);
    EpgProgrammeList kept = guide_day_programmes(*list, _day_start, _offset);
    if (kept.empty())
        return;
    QString name = id;
    if (const QString* n = _names.find(id); n && !n->isEmpty())
        name = *n;
    QString logo;
    if (const QString* l = _logos.find(id))
        logo = *l;
    _day.programs.emplace(static_cast<int>(_day.channels.size()), std::move(kept));
    // The address stays empty, as the index holds none; in this mode playback relies on the
    // entries from guide_apply_live_streams.
    _day.channels.push_back({id, name, logo, {}});
}

std::optional<GuideDayRows> playlist_day_rows(const std::vector<Channel>& channels,
                                              const EpgIndex& index, double day_start,
                                              QHash<QString, GuidePlaybackEntry>& mapping,
                                              const GuideYield& yield, long long offset_hours) {
    GuideDayRowsBuilder rows =
        GuideDayRowsBuilder::playlist(channels, index, day_start, offset_hours);
    // The caller's mapping is touched only after a complete pass, so a stopped one leaves it as it
    // was.
    std::optional<GuideDayRows> day = run_pass(rows, yield);
    if (day)
        mapping.insert(rows.mapping());
    return day;
}

std::optional<GuideDayRows> xtream_day_rows(const EpgIndex& index, const EpgChannelNames* names,
                                            const EpgChannelLogos* logos, double day_start,
                                            const GuideYield& yield, long long offset_hours) {
    // Null names or logos count as empty maps; without names each row is called by its index key.
    GuideDayRowsBuilder rows =
        GuideDayRowsBuilder::xtream(index, names ? *names : EpgChannelNames(),
                                    logos ? *logos : EpgChannelLogos(), day_start, offset_hours);
    return run_pass(rows, yield);
}
