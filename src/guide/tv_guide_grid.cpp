/*
 * Works out what a one-day programme grid shows, without touching widgets: slots and cells, texts,
 * scroll positions, search, and the merging of a live stream reply into the channels. Times are
 * seconds held in doubles. The frame made by guide_day_frame gives the cells, the slot labels and
 * the slot to reveal one common division of the day. The functions keep no state between calls,
 * and guide_apply_live_streams is the one that changes what it is given.
 */
#include "guide/tv_guide_grid.h"

#include "base/json_text.h"

#include "base/pysem.h"
#include "guide/guide_views.h"
#include "xtream/xtream_api.h"

#include <QLocale>
#include <algorithm>
#include <stdexcept>

using Json = nlohmann::ordered_json;

namespace {

// Guide texts are counted and cut in code points, not UTF-16 units.
qsizetype cp_length(const QString& s) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < s.size(); ++i, ++n)
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
    return n;
}

// Counts a surrogate pair as one and steps over both halves, so a cut never splits it: for a
// letter, a pair and a letter, a count of 2 keeps three units. A count of zero or less gives an
// empty text, one past the end the whole text.
QString cp_left(const QString& s, qsizetype count) {
    qsizetype i = 0;
    for (qsizetype n = 0; n < count && i < s.size(); ++n, ++i)
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
    return s.left(i);
}

QString esc(const QString& s) {
    return s.toHtmlEscaped();
}

// A reply's value as text: text unchanged, a number in decimal; empty for anything else.
QString text_of(const Json& v) {
    if (v.is_boolean())
        return v.get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    return json_scalar_text(v);
}

} // namespace

// `slot_minutes` has to be above zero, as it is a divisor. 30 gives 48 slots of 1800 seconds. Only
// whole slots count: 50 gives 28, and guide_row_cells puts the 40 minutes left over into the last
// column.
GuideDayFrame guide_day_frame(double day_start, int slot_minutes) {
    GuideDayFrame f;
    f.day_start = day_start;
    f.day_end = day_start + GUIDE_DAY_SECONDS;
    f.slot_seconds = slot_minutes * 60;
    f.slot_count = 1440 / slot_minutes;
    return f;
}

std::vector<GuideCell> guide_row_cells(const EpgProgrammeList& programmes,
                                       const GuideDayFrame& frame) {
    std::vector<GuideCell> cells;
    std::vector<bool> covered(static_cast<size_t>(std::max(frame.slot_count, 0)), false);
    for (size_t i = 0; i < programmes.size(); ++i) {
        const EpgProgramme& p = programmes[i];
        // Clipped to the day, so a programme running since the evening before starts in column 0.
        // One outside the day, or with no length, ends up with s >= e and is dropped.
        const double s = std::max(p.start, frame.day_start);
        const double e = std::min(p.stop, frame.day_end);
        if (s >= e)
            continue;
        // Cut toward zero: the end column is the one holding the second before e.
        int start_col = static_cast<int>((s - frame.day_start) / frame.slot_seconds);
        // With 30-minute slots, 10:10 to 11:00 gives 36600 / 1800 = column 20 and 39599 / 1800 =
        // column 21. Without the - 1 the end would be 22, a slot the programme does not reach.
        int end_col = static_cast<int>((e - frame.day_start - 1) / frame.slot_seconds);
        start_col = std::clamp(start_col, 0, frame.slot_count - 1);
        end_col = std::clamp(end_col, start_col, frame.slot_count - 1);
        // The earlier entry in the list keeps the column: of two programmes at 10:00 and 10:10 in
        // one 30-minute slot, only the first gets a cell.
        if (covered[static_cast<size_t>(start_col)])
            continue;
        for (int c = start_col; c <= end_col; ++c)
            covered[static_cast<size_t>(c)] = true;
        // The cell holds the programme's index in the list, so it is valid only while that list
        // stays unchanged.
        cells.push_back({start_col, end_col - start_col + 1, i});
    }
    return cells;
}

QStringList guide_slot_labels(const GuideDayFrame& frame) {
    QStringList labels;
    labels.reserve(frame.slot_count);
    for (int i = 0; i < frame.slot_count; ++i)
        labels << epg_clock_text(frame.day_start + static_cast<double>(i) * frame.slot_seconds);
    return labels;
}

QString guide_cell_text(const QString& title, int span) {
    // Ten characters for each slot, the dots included: at span 2 a title of 20 stays whole, one of
    // 25 keeps 17 and gets the dots.
    const qsizetype max_chars = static_cast<qsizetype>(span) * 10;
    if (cp_length(title) > max_chars)
        return cp_left(title, max_chars - 3) + QStringLiteral("...");
    return title;
}

QString guide_cell_tooltip(const EpgProgramme& p) {
    QString tip = QStringLiteral("<b>") + esc(p.title) + QStringLiteral("</b><br>") +
                  epg_clock_text(p.start) + QStringLiteral(" - ") + epg_clock_text(p.stop);
    if (!p.desc.isEmpty()) {
        // Cut before escaping, so the cut cannot fall inside an entity such as &amp;.
        tip += QStringLiteral("<br><br>") + esc(cp_left(p.desc, 200));
        if (cp_length(p.desc) > 200)
            tip += QStringLiteral("...");
    }
    return tip;
}

bool guide_is_current(const EpgProgramme& p, double now) {
    // The stop time is exclusive: when one programme ends at 10:00 and the next starts then, only
    // the next is current at 10:00.
    return p.start <= now && now < p.stop;
}

// The first programme in list order that overlaps the slot, even by a part. One that ends exactly
// where the slot starts does not count.
std::optional<size_t> guide_program_at(const EpgProgrammeList& programmes, double day_start,
                                       int slot_seconds, int col) {
    const double slot_start = day_start + static_cast<double>(col) * slot_seconds;
    const double slot_end = slot_start + slot_seconds;
    for (size_t i = 0; i < programmes.size(); ++i)
        if (programmes[i].start < slot_end && programmes[i].stop > slot_start)
            return i;
    return std::nullopt;
}

QString guide_footer_text(const QString& channel_name, const EpgProgramme* p,
                          const QString& channel_line) {
    // The copy is needed because replace() edits in place. The line itself is inserted as it
    // stands; only the name is escaped.
    if (!p)
        return QString(channel_line).replace(QStringLiteral("{name}"), esc(channel_name));
    return QStringLiteral("<b>") + esc(channel_name) + QStringLiteral(": ") + esc(p->title) +
           QStringLiteral("</b> (") + epg_clock_text(p->start) + QLatin1Char('-') +
           epg_clock_text(p->stop) + QStringLiteral(") ") + esc(cp_left(p->desc, 150));
}

QString guide_details_text(const QString& channel_name, const EpgProgramme& p,
                           const QString& channel_line, const QString& time_line) {
    const QString channel =
        QString(channel_line).replace(QStringLiteral("{name}"), esc(channel_name));
    const QString time = QString(time_line)
                             .replace(QStringLiteral("{start}"), epg_clock_text(p.start))
                             .replace(QStringLiteral("{end}"), epg_clock_text(p.stop));
    return QStringLiteral("<b>") + esc(p.title) + QStringLiteral("</b><br><br>") + channel +
           QStringLiteral("<br>") + time + QStringLiteral("<br><br>") + esc(p.desc);
}

// Both ends are inclusive, so an empty grid gives {0, -1} and a loop from first to last does
// nothing. With 100 rows of 40 pixels, top 400, height 200 and buffer 2, the result is 8 to 17.
std::pair<int, int> guide_visible_rows(int count, int row_height, int top, int height, int buffer) {
    if (count <= 0)
        return {0, -1};
    const int rh = std::max(row_height, 1);
    // Rounds down for negative values too, where plain division rounds toward zero: -5 over 40
    // gives -1, not 0.
    auto floor_div = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    const int first = std::max(0, floor_div(top, rh) - buffer);
    const int last = std::min(count - 1, floor_div(top + height, rh) + buffer);
    return {first, last};
}

std::optional<int> guide_marker_x(double now, double day_start, int day_offset, int slot_minutes,
                                  int slot_width, int hscroll) {
    if (day_offset != 0)
        return std::nullopt;
    const double elapsed = (now - day_start) / 60.0;
    if (elapsed < 0 || elapsed >= 1440)
        return std::nullopt;
    // At 10:15, with 30-minute slots 100 wide, 615 / 30 * 100 = 2050; scrolled by 1500 the marker
    // is at 550. The result is negative once the current time is scrolled off to the left.
    return static_cast<int>(elapsed / slot_minutes * slot_width) - hscroll;
}

int guide_scroll_target(double now, double day_start, int slot_minutes, int column_width,
                        int viewport_width) {
    const double minutes = (now - day_start) / 60.0;
    const int x = static_cast<int>(minutes / slot_minutes * column_width);
    auto floor_half = [](int n) { return n >= 0 ? n / 2 : -((-n + 1) / 2); };
    // Puts the current time in the middle of the viewport: x = 2050 in a viewport of 800 gives
    // 1650. Early in the day the result stops at 0; no upper limit is applied here.
    return std::max(0, x - floor_half(viewport_width));
}

QString guide_date_text(const QDate& date) {
    // The C locale keeps day and month names in English whatever the system language.
    return QLocale::c().toString(date, QStringLiteral("dddd, MMM dd, yyyy"));
}

// Only the programme's texts are lower-cased here, so `query` has to come in lower case already.
bool guide_matches(const EpgProgramme& p, const QString& query) {
    return py_lower(p.title).contains(query) || py_lower(p.desc).contains(query);
}

std::optional<GuideSearchPos> guide_search_next(const std::map<int, EpgProgrammeList>& programs,
                                                int total, const QString& query,
                                                GuideSearchPos last) {
    if (total <= 0 || query.isEmpty())
        return std::nullopt;
    const int start_row = last.row >= 0 ? last.row : 0;
    static const EpgProgrammeList none;
    // One step more than there are rows, so the starting row comes up twice: first after the last
    // hit, at the end from its beginning. With 3 rows and a last hit at row 1, index 4, the order
    // is row 1 from 5, row 2, row 0, row 1 from 0. A sole match is thus found again.
    for (int step = 0; step <= total; ++step) {
        const int row = (start_row + step) % total;
        const auto it = programs.find(row);
        const EpgProgrammeList& progs = it == programs.end() ? none : it->second;
        const int begin = (step == 0 && row == last.row) ? last.index + 1 : 0;
        for (int idx = std::max(begin, 0); idx < static_cast<int>(progs.size()); ++idx)
            if (guide_matches(progs[static_cast<size_t>(idx)], query))
                return GuideSearchPos{row, idx};
    }
    return std::nullopt;
}

int guide_reveal_slot(double start, const GuideDayFrame& frame) {
    const auto offset = static_cast<long long>(std::max(start, frame.day_start) - frame.day_start);
    const long long slot = offset / frame.slot_seconds;
    // Clamped before narrowing to int, so a start far beyond the day still gives the last slot.
    // With 30-minute slots 10:45 gives 38700 / 1800 = 21.
    return static_cast<int>(std::clamp<long long>(slot, 0, frame.slot_count - 1));
}

// A reply that py_truth counts as false changes nothing; any other reply that is not a list
// throws. Streams are applied one by one, so when a later entry is not a record, those before it
// have already been applied.
void guide_apply_live_streams(const Json& reply, const QString& server, const QString& username,
                              const QString& password, const QString& live_extension,
                              QHash<QString, GuidePlaybackEntry>& mapping,
                              std::vector<GuideChannelRow>& channels) {
    if (!py_truth(reply))
        return;
    if (!reply.is_array())
        throw std::runtime_error("the live stream list is not a list");
    // The first row of each lower-cased id.
    QHash<QString, size_t> first_row;
    for (size_t i = 0; i < channels.size(); ++i) {
        const QString id = py_lower(channels[i].id);
        if (!id.isEmpty() && !first_row.contains(id))
            first_row.insert(id, i);
    }
    for (const Json& stream : reply) {
        if (!stream.is_object())
            throw std::runtime_error("a live stream of the list is not a record");
        const QString id = py_lower(py_strip(text_of(json_member(stream, "epg_channel_id"))));
        if (id.isEmpty())
            continue;
        const Json& stream_id = json_member(stream, "stream_id");
        if (xtream::id_text(stream_id).isEmpty())
            continue;
        const QString name = text_of(json_member(stream, "name"));
        const QString icon = text_of(json_member(stream, "stream_icon"));
        const QString ext = text_of(json_member(stream, "container_extension"));
        const QString url = xtream::build_stream_url(
            server, username, password, QStringLiteral("live"), stream_id, ext, live_extension);
        // Stored even when no channel row has this id. A later stream with the same id replaces
        // the entry, so the last one in the reply wins.
        mapping.insert(id, {name, url, icon, text_of(stream_id)});
        const auto row = first_row.constFind(id);
        if (row == first_row.constEnd())
            continue;
        GuideChannelRow& ch = channels[*row];
        if (!name.isEmpty())
            ch.name = name;
        // A logo the row already has is kept, so of several streams the first with an icon fills
        // it, while the name follows the last stream that has one.
        if (ch.logo.isEmpty() && !icon.isEmpty())
            ch.logo = icon;
    }
}
