#include "playlists/m3u_parser.h"

#include "base/pysem.h"

#include <QHashFunctions>
#include <algorithm>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr QStringView NAME_MARKER = u"tvg-name=\"";
constexpr QStringView GROUP_MARKER = u"group-title=\"";
constexpr QStringView LOGO_MARKER = u"tvg-logo=\"";
constexpr QStringView ID_MARKER = u"tvg-id=\"";

// Empty but present text; copies share it, so it costs no allocation.
const QString& empty_text() {
    static const QString empty = QStringLiteral("");
    return empty;
}

QString text_of(QStringView v) {
    return v.isEmpty() ? empty_text() : v.toString();
}

// Where the first occurrence of each marker begins in one entry line (-1 when missing). Every
// marker ends in `="`, so one pass over the quotes finds them all.
struct MarkerHits {
    qsizetype name = -1, group = -1, logo = -1;
    qsizetype id_lower = -1; // `tvg-id="` in any ASCII letter case
    qsizetype id_re = -1;    // first match start of the guide-id pattern's marker
};

bool ends_with_at(QStringView line, qsizetype end, QStringView marker) {
    const qsizetype at = end - marker.size();
    if (at < 0)
        return false;
    const char16_t* p = line.utf16() + at; // unchecked: these run on every attribute
    for (qsizetype k = 0; k < marker.size(); ++k)
        if (p[k] != marker.utf16()[k])
            return false;
    return true;
}

// Hands `hit` the index of each unit at or after `from` that equals `a` or `b` (and, when
// `after` is not 0, comes right after a unit equal to `after`), in line order, until `hit`
// returns false. Eight units at a time: the lines are long and the hits few.
template <class Hit>
void each_unit_of(QStringView line, qsizetype from, char16_t a, char16_t b, char16_t after,
                  Hit hit) {
    const char16_t* p = line.utf16();
    const qsizetype n = line.size();
    qsizetype i = std::max<qsizetype>(from, after ? 1 : 0);
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi16(static_cast<short>(a));
    const __m128i vb = _mm_set1_epi16(static_cast<short>(b));
    const __m128i vafter = _mm_set1_epi16(static_cast<short>(after));
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        __m128i wanted = _mm_or_si128(_mm_cmpeq_epi16(v, va), _mm_cmpeq_epi16(v, vb));
        if (after) {
            const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i - 1));
            wanted = _mm_and_si128(wanted, _mm_cmpeq_epi16(before, vafter));
        }
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(wanted));
        while (mask) {
            const int bit = __builtin_ctz(mask);
            if (!hit(i + bit / 2))
                return;
            mask &= ~(3u << bit); // two mask bits per unit
        }
    }
#endif
    for (; i < n; ++i)
        if ((p[i] == a || p[i] == b) && (!after || p[i - 1] == after) && !hit(i))
            return;
}

// Index of the first `c` in `line` at or after `from`, or -1.
inline qsizetype find_unit(QStringView line, char16_t c, qsizetype from) {
    qsizetype found = -1;
    each_unit_of(line, from, c, c, 0, [&](qsizetype k) {
        found = k;
        return false;
    });
    return found;
}

// The value after the marker that begins at `at` (and ends in a quote): up to the next quote,
// the next occurrence of the marker or the end of the line.
QStringView marker_value(QStringView line, qsizetype at, QStringView marker) {
    const qsizetype start = at + marker.size();
    const qsizetype quote = find_unit(line, u'"', start);
    if (quote < 0)
        return line.sliced(start); // no quote after, so no further marker either
    // A later marker before that quote must end with exactly that quote.
    if (quote + 1 - marker.size() >= start && ends_with_at(line, quote + 1, marker))
        return line.sliced(start, quote + 1 - marker.size() - start);
    return line.sliced(start, quote - start);
}

inline char16_t ascii_lower(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? c + 32 : c;
}

// The lower-cased line contains `tvg-id="` exactly when the line holds it in some ASCII letter
// case: only U+0130 ("i" + U+0307) and U+212A ("k") lower-case to ASCII letters, and neither can
// complete the marker.
bool id_marker_lower_at(QStringView line, qsizetype i) {
    static constexpr char16_t lower[] = u"tvg-id=\"";
    const char16_t* p = line.utf16() + i;
    for (qsizetype k = 0; k < 8; ++k)
        if (ascii_lower(p[k]) != lower[k])
            return false;
    return true;
}

bool id_marker_at(QStringView line, qsizetype i) {
    const char16_t* p = line.utf16() + i;
    auto is = [&](qsizetype k, char16_t lower) { return ascii_lower(p[k]) == lower; };
    const char16_t c4 = p[4];
    const bool i_like = c4 == u'i' || c4 == u'I' || c4 == 0x130 || c4 == 0x131;
    return is(0, u't') && is(1, u'v') && is(2, u'g') && p[3] == u'-' && i_like && is(5, u'd') &&
           p[6] == u'=' && p[7] == u'"';
}

MarkerHits find_markers(QStringView line) {
    MarkerHits h;
    // Every marker ends in `="`: only such quotes are looked at, in line order.
    const auto at_quote = [&](qsizetype q) {
        const qsizetype end = q + 1;
        if (h.name < 0 && ends_with_at(line, end, NAME_MARKER))
            h.name = end - NAME_MARKER.size();
        else if (h.group < 0 && ends_with_at(line, end, GROUP_MARKER))
            h.group = end - GROUP_MARKER.size();
        else if (h.logo < 0 && ends_with_at(line, end, LOGO_MARKER))
            h.logo = end - LOGO_MARKER.size();
        else if (end >= 8) {
            if (h.id_re < 0 && id_marker_at(line, end - 8))
                h.id_re = end - 8;
            if (h.id_lower < 0 && id_marker_lower_at(line, end - 8))
                h.id_lower = end - 8;
        }
        return true;
    };
    each_unit_of(line, 1, u'"', u'"', u'=', at_quote);
    return h;
}

// Plain prefix test, inlined: it runs on every line.
template <size_t N> inline bool starts_with(QStringView line, const char16_t (&prefix)[N]) {
    if (line.size() < static_cast<qsizetype>(N - 1))
        return false;
    const char16_t* p = line.utf16();
    for (size_t k = 0; k + 1 < N; ++k)
        if (p[k] != prefix[k])
            return false;
    return true;
}

// The comma that ends the attributes: the first one outside a quoted value, so that commas in
// a group or logo value and in the title itself are kept. When quotes never close, none is
// outside them and the last comma of the line serves.
qsizetype title_comma(QStringView line) {
    bool quoted = false;
    qsizetype found = -1;
    each_unit_of(line, 0, u'"', u',', 0, [&](qsizetype k) {
        if (line.utf16()[k] == u'"')
            quoted = !quoted;
        else if (!quoted)
            found = k;
        return found < 0;
    });
    if (found >= 0)
        return found;
    return line.lastIndexOf(u',');
}

} // namespace

QString m3u_header_guide_url(QStringView head) {
    if (head.startsWith(u'\ufeff'))
        head = head.mid(1);
    const qsizetype end = head.indexOf(u'\n');
    const QStringView line = (end < 0 ? head : head.left(end)).trimmed();
    if (!line.startsWith(u"#EXTM3U", Qt::CaseInsensitive))
        return {};
    // name="value" pairs after the tag; names are matched without regard to case.
    qsizetype i = 7;
    while (i < line.size()) {
        const qsizetype eq = line.indexOf(u'=', i);
        if (eq < 0 || eq + 1 >= line.size() || line[eq + 1] != u'"')
            break;
        const qsizetype close = line.indexOf(u'"', eq + 2);
        if (close < 0)
            break;
        const QStringView name = line.mid(i, eq - i).trimmed();
        const QStringView value = line.mid(eq + 2, close - eq - 2);
        i = close + 1;
        if (name.compare(u"x-tvg-url", Qt::CaseInsensitive) != 0 &&
            name.compare(u"url-tvg", Qt::CaseInsensitive) != 0)
            continue;
        for (const QStringView part : value.split(u',')) {
            const QStringView url = part.trimmed();
            if (url.startsWith(u"http://", Qt::CaseInsensitive) ||
                url.startsWith(u"https://", Qt::CaseInsensitive))
                return url.toString();
        }
    }
    return {};
}

std::optional<QStringView> TvgIdPattern::search(QStringView line) const {
    const qsizetype m = ID_MARKER.size();
    for (qsizetype i = 0; i + m <= line.size(); ++i) {
        if (!id_marker_at(line, i))
            continue;
        const qsizetype start = i + m;
        const qsizetype quote = line.indexOf(u'"', start);
        // Any later marker would lie before a quote after this one, so one miss is final.
        if (quote < 0)
            return std::nullopt;
        return line.sliced(start, quote - start);
    }
    return std::nullopt;
}

QList<Channel> parse_m3u(QStringView data) {
    QList<Channel> out;
    parse_m3u_into(data, out);
    return out;
}

void parse_m3u_into(QStringView data, QList<Channel>& out) {
    // The category pool, looked up by the value's view so that a pooled text costs no copy.
    // Keys view the pooled texts themselves, whose data never moves.
    struct ViewHash {
        size_t operator()(QStringView v) const noexcept { return qHash(v); }
    };
    std::unordered_map<QStringView, QString, ViewHash> category_pool;
    // Carried from the last entry line; null = absent. They move into the first record after
    // that line; later records of the same entry copy them from the record made last.
    QString name, category, logo, tvg_id;
    bool carried_unused = false;
    qsizetype last = -1; // this call's last record in `out`

    const QChar* p = data.data();
    const qsizetype n = data.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype start = i;
        i = py_find_line_boundary(data, i);
        const QStringView line = py_strip(QStringView(p + start, i - start));
        if (i < n)
            i += (p[i] == u'\r' && i + 1 < n && p[i + 1] == u'\n') ? 2 : 1;
        if (line.size() < 4)
            continue;

        if (starts_with(line, u"http")) {
            if (carried_unused) {
                out.emplaceBack(std::move(name), line.toString(), std::move(category),
                                std::move(logo), std::move(tvg_id));
                carried_unused = false;
            } else if (last >= 0) {
                Channel again = out.at(last); // copied first: the append may move the records
                again.url = line.toString();
                out.append(std::move(again));
            } else {
                out.emplaceBack(QString(), line.toString(), QString());
            }
            last = out.size() - 1;
            continue;
        }
        if (!starts_with(line, u"#EXTINF"))
            continue;

        const MarkerHits hits = find_markers(line);
        if (hits.name >= 0) {
            name = text_of(marker_value(line, hits.name, NAME_MARKER));
        } else {
            const qsizetype comma = title_comma(line);
            name = text_of(comma >= 0 ? line.sliced(comma + 1) : line);
        }

        const QStringView group =
            hits.group >= 0 ? py_strip(marker_value(line, hits.group, GROUP_MARKER)) : u"";
        const auto pooled = category_pool.find(group);
        if (pooled != category_pool.end()) {
            category = pooled->second;
        } else {
            category = text_of(group);
            category_pool.emplace(QStringView(category), category);
        }

        logo = hits.logo >= 0 ? text_of(marker_value(line, hits.logo, LOGO_MARKER)) : QString();

        // The pattern runs only on lines whose lower-cased text holds the marker; its own match
        // may start earlier (the "i" of the pattern also matches U+0130 and U+0131).
        tvg_id = QString();
        if (hits.id_lower >= 0) {
            const qsizetype start = hits.id_re + ID_MARKER.size();
            const qsizetype quote = find_unit(line, u'"', start);
            if (quote >= 0)
                tvg_id = text_of(line.sliced(start, quote - start));
        }
        carried_unused = true;
    }
}
