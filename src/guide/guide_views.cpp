/*
 * Turns guide data, stored settings and pixel sizes into the values that cards, listing and panel
 * show, as free functions that keep no state. The now search and the check of a single programme
 * both shift times through epg_shifted_time, so they agree on what is on. The map that
 * epg_row_meta makes uses keys that epg_row_channel reads, which gives the ids and names for a
 * programme lookup. Clock texts come back empty when a time has no usable whole part.
 */
#include "guide/guide_views.h"

#include "base/pysem.h"
#include "playlists/m3u_parser.h"

#include <QDateTime>
#include <QMetaType>

#include <algorithm>
#include <cmath>
#include <stdexcept>

// An offset of 2 moves 1000 to 8200, a negative one moves it back. The hours become a double
// before the multiplication, so a huge stored offset cannot overflow an integer.
double epg_shifted_time(double guide_time, long long offset_hours) {
    return guide_time + static_cast<double>(offset_hours) * 3600.0;
}

// The stop is exclusive: at the second where one programme ends and the next begins, the next one
// alone is on. A programme whose start equals its stop is therefore never on.
bool epg_is_on_now(const EpgProgramme& p, double now, long long offset_hours) {
    return epg_shifted_time(p.start, offset_hours) <= now &&
           now < epg_shifted_time(p.stop, offset_hours);
}

std::optional<EpgNowMatch> epg_find_now(const EpgProgrammeList& list, double now,
                                        long long offset_hours) {
    // The last programme that has started by now; programmes sharing its start (an empty one
    // sorted after a real one) are tried backwards.
    const auto after = std::upper_bound(list.begin(), list.end(), now,
                                        [offset_hours](double t, const EpgProgramme& p) {
                                            // Finds the first programme that starts after `now`.
                                            // The same shift applies to each start, so the list's
                                            // order holds; a list not sorted by start would give a
                                            // wrong position.
                                            return t < epg_shifted_time(p.start, offset_hours);
                                        });
    // With offset 0, now 250 and programmes 100-200, 200-300 and 200-200, the walk begins at the
    // last one. That is empty and not on, but the one before shares its start, is tried next and
    // matches as index 1 with 50 / 100 = 0.5.
    for (auto it = after; it != list.begin();) {
        --it;
        if (epg_is_on_now(*it, now, offset_hours)) {
            const double start = epg_shifted_time(it->start, offset_hours);
            // Both ends shift alike, so the length needs no offset.
            const double dur = it->stop - it->start;
            const double elapsed = std::max(0.0, now - start);
            EpgNowMatch m;
            m.index = static_cast<size_t>(it - list.begin());
            m.percent = dur > 0 ? std::clamp(elapsed / dur, 0.0, 1.0) : 0.0;
            return m;
        }
        if (it == list.begin() || std::prev(it)->start != it->start)
            break;
    }
    return std::nullopt;
}

QString epg_progress_text(double percent, int width) {
    width = std::max(6, width);
    // At width 12, 0.375 gives 4.5 and so 4 blocks, while 0.125 gives 1.5 and so 2.
    const double blocks = std::nearbyint(percent * width); // halves to the even neighbour
    // Clamped while still a double, because converting a value outside int's range is undefined.
    // It also keeps the count of light characters from going negative.
    const int filled = static_cast<int>(std::clamp(blocks, 0.0, static_cast<double>(width)));
    return QString(filled, QChar(0x2588)) + QString(width - filled, QChar(0x2591));
}

int epg_progress_value(double percent) {
    // 0.999 gives 99, so a bar is full from 1.0 on. Binary fractions can fall just short: 0.29 *
    // 100 is slightly under 29 and gives 28.
    return static_cast<int>(std::trunc(percent * 100.0));
}

QString epg_clock_text(double epoch_seconds) {
    const auto ms = whole_part(std::floor(epoch_seconds * 1000.0));
    return ms ? QDateTime::fromMSecsSinceEpoch(*ms).toString(QStringLiteral("HH:mm")) : QString();
}

QString epg_local_text(double epoch_seconds, const QString& format) {
    const auto seconds = whole_part(std::floor(epoch_seconds));
    return seconds ? QDateTime::fromSecsSinceEpoch(*seconds).toString(format) : QString();
}

QString epg_quoted_literal(const QString& text) {
    QString out = QStringLiteral("'");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\'':
            out += QStringLiteral("\\'");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            // The remaining control characters become two hex digits, 0x07 turning into \x07, so a
            // text with line breaks or control codes stays on one log line. Letters outside ASCII
            // pass unchanged.
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('\'');
}

QString epg_now_debug_line(const EpgNowInfo& info) {
    return QStringLiteral("[EPG] now_info match: start=") + py_float_repr(info.start) +
           QStringLiteral(" end=") + py_float_repr(info.end) + QStringLiteral(" title=") +
           epg_quoted_literal(info.title) + QStringLiteral(" desc=") +
           epg_quoted_literal(info.desc);
}

long long epg_offset_hours(const nlohmann::ordered_json& value) {
    // Tested before the conversion, so null and the empty text mean no offset instead of ending in
    // the exception below.
    if (!py_truth(value))
        return 0;
    if (const auto hours = py_int_of(value))
        return *hours;
    throw std::invalid_argument("epg_offset is not a whole number: " + value.dump());
}

int epg_bottom_probe_y(int viewport_height) {
    // 4 px above the bottom edge, so 300 gives 296; a viewport of no height still gives 4.
    return std::max(4, viewport_height - 4);
}

std::pair<int, int> epg_visible_row_range(int count, std::optional<int> top_row,
                                          std::optional<int> bottom_row, int viewport_height,
                                          int first_row_height, int buffer) {
    // The last row lies before the first, so a loop from first to last does nothing.
    if (count <= 0)
        return {0, -1};
    const int first = std::max(0, top_row.value_or(0));
    int last = 0;
    if (bottom_row) {
        last = *bottom_row;
    } else {
        const int row_h = first_row_height > 0 ? first_row_height : 24;
        // With 100 rows, top row 10, a 480 px viewport and 24 px rows, last is 10 + 20 = 30. A
        // buffer of 8 then widens the range to 2 through 38.
        last = first + std::max(1, viewport_height / row_h);
    }
    return {std::max(0, first - buffer), std::min(count - 1, last + buffer)};
}

QVariantMap epg_row_meta(const QVariant& meta) {
    if (meta.metaType() == QMetaType::fromType<QVariantMap>())
        return meta.toMap();
    if (!meta.isValid() || meta.isNull())
        return {};
    QVariantMap out;
    // The exact type match is what makes the cast of the variant's raw data valid.
    if (meta.metaType() == QMetaType::fromType<Channel>()) {
        const auto* ch = static_cast<const Channel*>(meta.constData());
        out.insert(QStringLiteral("name"), ch->name.isNull() ? QStringLiteral("") : ch->name);
        out.insert(QStringLiteral("category"),
                   ch->category.isNull() ? QStringLiteral("") : ch->category);
        // A null logo or guide id stays a null variant, whereas a null name or category has become
        // an empty text.
        out.insert(QStringLiteral("logo"), ch->logo.isNull() ? QVariant() : QVariant(ch->logo));
        out.insert(QStringLiteral("tvg_id"),
                   ch->tvg_id.isNull() ? QVariant() : QVariant(ch->tvg_id));
        return out;
    }
    // Anything else has none of the four members.
    out.insert(QStringLiteral("name"), QStringLiteral(""));
    out.insert(QStringLiteral("category"), QStringLiteral(""));
    out.insert(QStringLiteral("logo"), QVariant());
    out.insert(QStringLiteral("tvg_id"), QVariant());
    return out;
}

namespace {

// A key that is not in the map gives a null text, so callers test with isEmpty for both cases.
QString text_of(const QVariantMap& meta, const char* key) {
    const auto it = meta.constFind(QLatin1String(key));
    return it == meta.constEnd() ? QString() : it->toString();
}

} // namespace

EpgRowChannel epg_row_channel(const QString& name_role, const QString& row_text,
                              const QVariantMap& meta) {
    EpgRowChannel r;
    r.name = name_role.isEmpty() ? row_text : name_role;
    // Without row data both ids stay nullopt. With a map that lacks the keys they hold an empty
    // text instead, so a caller has to tell the two apart.
    if (!meta.isEmpty()) {
        const QString id = text_of(meta, "tvg_id");
        r.tvg_id = id.isEmpty() ? text_of(meta, "epg_channel_id") : id;
        const QString tvg_name = text_of(meta, "tvg_name");
        r.tvg_name = tvg_name.isEmpty() ? text_of(meta, "name") : tvg_name;
    }
    r.logo = text_of(meta, "logo");
    return r;
}

// An area of 1000 x 600 gives a panel 280 wide and 570 high at x = 999 - 280 - 14 = 705. The
// minimum of 260 x 200 wins over the area, so x turns negative when the area is narrower than 275.
QRect epg_panel_geometry(const QSize& area) {
    const int w = area.width();
    const int h = area.height();
    const int right = w - 1;
    const int width = std::max(260, static_cast<int>(std::trunc(w * 0.28)));
    const int height = std::max(200, h - 30);
    return QRect(right - width - 14, 14, width, height);
}

// A 280 px panel with a 48 px logo and a 24 px button leaves 260 - 56 - 32 = 172 for the title.
// Below 140 the title keeps its minimum, whatever the neighbours take.
int epg_title_max_width(int panel_width, std::optional<int> shown_logo_width,
                        std::optional<int> close_button_width) {
    const int inner = panel_width - 20;
    int reserved = 0;
    if (shown_logo_width)
        reserved += *shown_logo_width + 8;
    if (close_button_width)
        reserved += *close_button_width + 8;
    return std::max(140, inner - reserved);
}
