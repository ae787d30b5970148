/*
 * Turns programme lists and times into what the grid shows, as free functions that work on their
 * arguments alone. guide_day_frame fixes the columns of a day, guide_row_cells lays a row's
 * programmes over them, and guide_cell_at leads from a column back to the programme.
 * GuideLocalClock reads the zone's offsets up front so that headings and tooltips can share them.
 * The rest covers rich text, scroll and marker arithmetic, the search, and merging an Xtream
 * stream list into the playback entries and rows.
 */
#include "tv_guide/tv_guide_grid.h"

#include "base/json_text.h"

#include "base/pysem.h"
#include "guide/guide_views.h"
#include "xtream/xtream_api.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <stdexcept>

using Json = nlohmann::ordered_json;

namespace {

// Guide texts are counted and cut in code points, not UTF-16 units.
qsizetype cp_length(const QString& s) {
    // A high surrogate with its low one counts once; a lone surrogate counts as one character too.
    qsizetype n = 0;
    for (qsizetype i = 0; i < s.size(); ++i, ++n)
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
    return n;
}

// Walks the same way as cp_length, so a cut never splits a surrogate pair. A count beyond the end
// gives the whole string.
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

// slot_minutes must not be 0, as it divides. 30 gives 48 headings of 1800 seconds; a value that
// does not divide 1440 leaves the end of the day without a heading, such as 50 with 28 headings
// for 1400 minutes.
GuideDayFrame guide_day_frame(double day_start, int slot_minutes) {
    GuideDayFrame f;
    f.day_start = day_start;
    f.day_end = day_start + GUIDE_DAY_SECONDS;
    f.slot_seconds = slot_minutes * 60;
    f.slot_count = 1440 / slot_minutes;
    f.column_seconds = 60;
    f.column_count = static_cast<int>(GUIDE_DAY_SECONDS) / f.column_seconds;
    return f;
}

std::vector<GuideCell> guide_row_cells(const EpgProgrammeList& programmes,
                                       const GuideDayFrame& frame) {
    const int n = frame.column_count;
    // [first, end) in columns of each programme inside the day, before overlaps are settled.
    std::vector<GuideCell> cells;
    std::vector<int> ends;
    for (size_t i = 0; i < programmes.size(); ++i) {
        const double s = std::max(programmes[i].start, frame.day_start);
        const double e = std::min(programmes[i].stop, frame.day_end);
        // Written as a negation so that a NaN time is skipped as well, before it could reach the
        // casts to int below.
        if (!(s < e))
            continue;
        // Starts round down and stops round up to whole columns: with one-minute columns, 10:00:30
        // to 10:30:10 gives first 600 and end 631.
        const int first = std::clamp(
            static_cast<int>(std::floor((s - frame.day_start) / frame.column_seconds)), 0, n - 1);
        const int end =
            std::clamp(static_cast<int>(std::ceil((e - frame.day_start) / frame.column_seconds)),
                       first + 1, n);
        // The span stays 0 until the last loop. ends runs parallel to cells, so whatever removes
        // from one must remove from the other.
        cells.push_back({first, 0, i});
        ends.push_back(end);
    }
    // Starts strictly rising, and room left for the programmes after each one.
    for (size_t k = 1; k < cells.size(); ++k)
        cells[k].column = std::max(cells[k].column, cells[k - 1].column + 1);
    // The pass above may push starts past the last column; this one goes backwards and pulls them
    // in. Two programmes that both start in column 1439 of 1440 become 1439 and 1440 above, then
    // 1438 and 1439 here.
    int limit = n;
    for (size_t k = cells.size(); k-- > 0;) {
        cells[k].column = std::min(cells[k].column, limit - 1);
        limit = cells[k].column;
    }
    // More programmes than columns (never in a real guide): the first ones give way.
    const auto gone =
        std::find_if(cells.begin(), cells.end(), [](const GuideCell& c) { return c.column >= 0; });
    // Columns rise strictly, so the negative ones are all at the front. ends is trimmed first
    // because erasing from cells invalidates gone.
    ends.erase(ends.begin(), ends.begin() + (gone - cells.begin()));
    cells.erase(cells.begin(), gone);
    for (size_t k = 0; k < cells.size(); ++k) {
        const int next = k + 1 < cells.size() ? cells[k + 1].column : n;
        // A shifted cell may lie at or past its own end, so it keeps at least one column, and it
        // never runs into the next cell. Column 600 with end 660 spans 30 when the next cell
        // starts at 630; when that starts at 700 it spans 60, and columns 660 to 699 stay
        // uncovered.
        cells[k].span = std::min(std::max(ends[k], cells[k].column + 1), next) - cells[k].column;
    }
    return cells;
}

std::optional<size_t> guide_cell_at(const std::vector<GuideCell>& cells, int col) {
    // Cells are sorted and do not overlap, so only the last one that starts at or before col can
    // cover it. The result is the programme's index in its list, not the cell's place in cells.
    const auto it = std::upper_bound(cells.begin(), cells.end(), col,
                                     [](int c, const GuideCell& cell) { return c < cell.column; });
    if (it == cells.begin())
        return std::nullopt;
    const GuideCell& cell = *std::prev(it);
    if (col < cell.column + cell.span)
        return cell.index;
    return std::nullopt;
}

namespace {

int utc_offset_at(long long second) {
    return QDateTime::fromSecsSinceEpoch(second).offsetFromUtc();
}

} // namespace

GuideLocalClock::GuideLocalClock(double from, double to) {
    const auto first = whole_part(std::floor(from));
    const auto last = whole_part(std::floor(to));
    // Without usable bounds the clock keeps no pieces, and text() hands each time to
    // epg_clock_text.
    if (!first || !last || *last < *first)
        return;
    _from = *first;
    _to = *last;
    _pieces.push_back({_from, utc_offset_at(_from)});
    // Zones change their offset at most once an hour: sample every hour, and find each change
    // to the second.
    for (long long at = _from; at < _to;) {
        const long long next = std::min(at + 3600, _to);
        const int offset = utc_offset_at(next);
        if (offset != _pieces.back().offset) {
            long long lo = at, hi = next; // offset(lo) is the old one, offset(hi) the new one
            // Narrows an hour to one second in at most twelve halvings. hi ends as the first
            // second with the new offset, which is where the new piece begins.
            while (hi - lo > 1) {
                const long long mid = lo + (hi - lo) / 2;
                (utc_offset_at(mid) == offset ? hi : lo) = mid;
            }
            _pieces.push_back({hi, offset});
        }
        at = next;
    }
}

QString GuideLocalClock::text(double t) const {
    const auto second = std::isfinite(t) ? whole_part(std::floor(t)) : std::nullopt;
    if (!second || *second < _from || *second > _to || _pieces.empty())
        return epg_clock_text(t);
    // The first piece starts at _from and second is not before it, so there is always a piece to
    // step back to.
    const auto piece =
        std::prev(std::upper_bound(_pieces.begin(), _pieces.end(), *second,
                                   [](long long s, const Piece& p) { return s < p.from; }));
    const long long local = *second + piece->offset;
    // The second modulo brings a negative local time into the day: -3600 becomes 82800, which is
    // minute 1380, or 23:00.
    const long long minute = ((local % 86400) + 86400) % 86400 / 60;
    return QStringLiteral("%1:%2")
        .arg(minute / 60, 2, 10, QLatin1Char('0'))
        .arg(minute % 60, 2, 10, QLatin1Char('0'));
}

QStringList guide_slot_labels(const GuideDayFrame& frame, const GuideLocalClock* clock) {
    // Builds a clock over the day only when none is passed. Headings lie a fixed number of elapsed
    // seconds apart, so where the local clock jumps an hour ahead the labels jump with it.
    const GuideLocalClock own =
        clock ? GuideLocalClock() : GuideLocalClock(frame.day_start, frame.day_end);
    const GuideLocalClock& times = clock ? *clock : own;
    QStringList labels;
    labels.reserve(frame.slot_count);
    for (int i = 0; i < frame.slot_count; ++i)
        labels << times.text(frame.day_start + static_cast<double>(i) * frame.slot_seconds);
    return labels;
}

QString guide_cell_text(const QString& title, int width) {
    // A width of 100 holds 11 characters, so a title of 15 keeps its first 8 and gets the dots.
    // With room for 3 or fewer, only a title that fits whole is shown.
    const qsizetype max_chars = std::max(width, 0) / 9;
    if (cp_length(title) <= max_chars)
        return title;
    if (max_chars <= 3)
        return {};
    return cp_left(title, max_chars - 3) + QStringLiteral("...");
}

QString guide_cell_tooltip(const EpgProgramme& p, const GuideLocalClock* clock) {
    auto time = [clock](double t) { return clock ? clock->text(t) : epg_clock_text(t); };
    QString tip = QStringLiteral("<b>") + esc(p.title) + QStringLiteral("</b><br>") +
                  time(p.start) + QStringLiteral(" - ") + time(p.stop);
    if (!p.desc.isEmpty()) {
        // Cut before escaping, so that the limit counts the guide's own characters and no escape
        // sequence is split.
        tip += QStringLiteral("<br><br>") + esc(cp_left(p.desc, 200));
        if (cp_length(p.desc) > 200)
            tip += QStringLiteral("...");
    }
    return tip;
}

bool guide_is_current(const EpgProgramme& p, double now) {
    return p.start <= now && now < p.stop;
}

QString guide_footer_text(const QString& channel_name, const EpgProgramme* p,
                          const QString& channel_line) {
    // The name is escaped before it goes into the line, while the translated line itself is used
    // as it stands.
    if (!p)
        return QString(channel_line).replace(QStringLiteral("{name}"), esc(channel_name));
    return QStringLiteral("<b>") + esc(channel_name) + QStringLiteral(": ") + esc(p->title) +
           QStringLiteral("</b> (") + epg_clock_text(p->start) + QLatin1Char('-') +
           epg_clock_text(p->stop) + QStringLiteral(") ") + esc(cp_left(p->desc, 150));
}

// The description goes in whole here, where the footer stops at 150 characters and the tooltip at
// 200.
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

std::pair<int, int> guide_visible_rows(int count, int row_height, int top, int height, int buffer) {
    if (count <= 0)
        return {0, -1};
    // Keeps a row height of 0 from dividing by zero.
    const int rh = std::max(row_height, 1);
    // Rounds down for negative values too, where plain division rounds towards zero: -10 over 30
    // gives -1, not 0.
    auto floor_div = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    const int first = std::max(0, floor_div(top, rh) - buffer);
    // The row at the bottom edge counts as in view. With 100 rows of height 40, top 400, height
    // 200 and buffer 5, the result is rows 5 to 20.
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
    // 90 minutes into the day with 30-minute slots 200 wide is 600; scrolled by 250 the marker
    // sits at 350. Scrolled further than 600 the result is negative, a position at which
    // NowMarkerOverlay draws nothing.
    return static_cast<int>(elapsed / slot_minutes * slot_width) - hscroll;
}

int guide_scroll_target(double now, double day_start, int slot_minutes, int column_width,
                        int viewport_width) {
    const double minutes = (now - day_start) / 60.0;
    // At 600 minutes, with 30-minute slots 200 wide, x is 4000, and a viewport of 1200 scrolls to
    // 3400. Early in the day the difference is negative and the scroll stays at 0.
    const int x = static_cast<int>(minutes / slot_minutes * column_width);
    auto floor_half = [](int n) { return n >= 0 ? n / 2 : -((-n + 1) / 2); };
    return std::max(0, x - floor_half(viewport_width));
}

QString guide_date_text(const QDate& date) {
    return QLocale::c().toString(date, QStringLiteral("dddd, MMM dd, yyyy"));
}

bool guide_matches(const EpgProgramme& p, const QString& query) {
    return py_lower(p.title).contains(query) || py_lower(p.desc).contains(query);
}

std::optional<GuideSearchPos> guide_search_next(const std::map<int, EpgProgrammeList>& programs,
                                                int total, const QString& query,
                                                GuideSearchPos last) {
    // An empty query would match every programme, and total is the divisor of the row arithmetic
    // below.
    if (total <= 0 || query.isEmpty())
        return std::nullopt;
    const int start_row = last.row >= 0 ? last.row : 0;
    static const EpgProgrammeList none;
    // One step more than there are rows, so that the starting row comes up again at the end and a
    // lone hit is found anew. From row 2, index 3 of 5 rows, it looks at row 2 from index 4, rows
    // 3, 4, 0 and 1, then row 2 from index 0.
    for (int step = 0; step <= total; ++step) {
        const int row = (start_row + step) % total;
        const auto it = programs.find(row);
        const EpgProgrammeList& progs = it == programs.end() ? none : it->second;
        // Only the first visit to the last hit's own row resumes after that hit. The default
        // position of -1 starts at row 0, index 0.
        const int begin = (step == 0 && row == last.row) ? last.index + 1 : 0;
        for (int idx = std::max(begin, 0); idx < static_cast<int>(progs.size()); ++idx)
            if (guide_matches(progs[static_cast<size_t>(idx)], query))
                return GuideSearchPos{row, idx};
    }
    return std::nullopt;
}

void guide_apply_live_streams(const Json& reply, const QString& server, const QString& username,
                              const QString& password, const QString& live_extension,
                              QHash<QString, GuidePlaybackEntry>& mapping,
                              std::vector<GuideChannelRow>& channels, const QString& account) {
    if (!py_truth(reply))
        return;
    if (!reply.is_array())
        throw std::runtime_error("the live stream list is not a list");
    // The first row of each lower-cased id.
    QHash<QString, size_t> first_row;
    // Maps ids to positions in channels, which stay valid because the loop below changes rows but
    // adds and removes none.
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
        // The stream id goes into the playback address, so a stream without one gets no entry.
        if (xtream::id_text(stream_id).isEmpty())
            continue;
        const QString name = text_of(json_member(stream, "name"));
        const QString icon = text_of(json_member(stream, "stream_icon"));
        const QString ext = text_of(json_member(stream, "container_extension"));
        const QString url = xtream::build_stream_url(
            server, username, password, QStringLiteral("live"), stream_id, ext, live_extension);
        // insert replaces, so the last stream with a given id supplies the entry. The category
        // name is left empty; the entry holds the category's id, the kind of key
        // guide_live_category_names returns.
        mapping.insert(id,
                       {name, url, icon, text_of(stream_id), QString(), account,
                        py_strip(xtream::id_text(json_member(stream, "category_id"))).toString()});
        const auto row = first_row.constFind(id);
        if (row == first_row.constEnd())
            continue;
        GuideChannelRow& ch = channels[*row];
        // A later stream with the same id renames the row again, whereas a logo once set is kept.
        if (!name.isEmpty())
            ch.name = name;
        if (ch.logo.isEmpty() && !icon.isEmpty())
            ch.logo = icon;
    }
}

QHash<QString, QString> guide_live_category_names(const Json& reply) {
    // Named as the catalogue's category list names them, which the protections name.
    QHash<QString, QString> names;
    // An id that comes twice keeps the later name.
    for (const Json& category : xtream::normalize_categories(reply))
        names.insert(json_text(category, "id"), json_text(category, "name"));
    return names;
}
