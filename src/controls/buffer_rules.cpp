/*
 * Turns the player's loosely typed properties into the numbers behind a buffer bar. poll reads
 * them through the supplied reader, converts them with to_float and builds a new BufferState,
 * taking from the previous one only a position or duration it cannot read. The ranges, duration,
 * position and cache in that state are the kind of input that can_seek, seek_target and
 * label_texts work on. band_contains stands apart and deals with geometry alone. Nothing is
 * remembered here, so the caller has to hand the last state back to poll.
 */
#include "controls/buffer_rules.h"

#include "base/mpv_names.h"
#include "base/pysem.h"
#include "playback/resume_rules.h"

#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace buffer_rules {

namespace {

// Entries of the cache-state map tried, in order, when it gives no cache end and reader
// position.
const QStringList CACHE_FALLBACK_KEYS = {
    QStringLiteral("cache_duration"), QStringLiteral("cache-duration"),
    QStringLiteral("fw-duration"),    QStringLiteral("forward-duration"),
    QStringLiteral("forward"),        QStringLiteral("buffered-duration"),
    QStringLiteral("cache-time"),
};

bool is_map(const QVariant& v) {
    return v.metaType().id() == QMetaType::QVariantMap;
}

bool is_list(const QVariant& v) {
    const int id = v.metaType().id();
    return id == QMetaType::QVariantList || id == QMetaType::QStringList;
}

std::optional<QVariant> entry(const QVariantMap& map, const QString& key) {
    const auto it = map.constFind(key);
    if (it == map.constEnd())
        return std::nullopt;
    return *it;
}

// Position and duration: no value or a false one is 0.0, a number is kept, anything else keeps
// what was there.
double position_value(const std::optional<QVariant>& v, double previous) {
    if (!v || !py_truth(*v))
        return 0.0;
    return to_float(v).value_or(previous);
}

// An item that is neither map nor list leaves both ends empty and is rejected like one with
// unreadable ends. Equal ends pass, so a range of zero length is possible.
std::optional<Range> as_range(const QVariant& item) {
    std::optional<double> start;
    std::optional<double> end;
    if (is_map(item)) {
        const QVariantMap m = item.toMap();
        start = to_float(entry(m, QStringLiteral("start")));
        end = to_float(entry(m, QStringLiteral("end")));
    } else if (is_list(item)) {
        const QVariantList l = item.toList();
        if (l.size() != 2)
            return std::nullopt;
        start = to_float(l[0]);
        end = to_float(l[1]);
    }
    if (!start || !end || *end < *start)
        return std::nullopt;
    return Range{*start, *end};
}

// Seconds ahead of `pos` from the ranges: the first range holding it, else the longest one.
std::optional<double> cache_from_ranges(const Ranges& ranges, double pos) {
    // Both ends count as inside. At the very end of a range the answer is 0.0, not nullopt, which
    // stops poll from asking for the player's other figures.
    for (const Range& r : ranges)
        if (r.first <= pos && pos <= r.second)
            return std::max(0.0, r.second - pos);
    // With ranges 0 to 10 and 50 to 90 and a position of 20, no range holds it and the result is
    // 40. Zero-length ranges alone give nullopt.
    double best = 0.0;
    for (const Range& r : ranges)
        best = std::max(best, r.second - r.first);
    if (best > 0.0)
        return best;
    return std::nullopt;
}

} // namespace

std::optional<double> to_float(const std::optional<QVariant>& val) {
    if (!val || !val->isValid() || val->isNull())
        return std::nullopt;
    std::optional<double> out;
    switch (val->metaType().id()) {
    case QMetaType::Bool:
        out = val->toBool() ? 1.0 : 0.0;
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        out = val->toDouble();
        break;
    case QMetaType::QString:
        out = py_float(val->toString());
        break;
    default:
        return std::nullopt;
    }
    // Infinite and undefined figures would make every percentage and label meaningless.
    if (out && !std::isfinite(*out))
        return std::nullopt;
    return out;
}

Ranges seekable_ranges(const QVariant& value) {
    Ranges out;
    if (!is_list(value))
        return out;
    for (const QVariant& item : value.toList())
        if (const auto r = as_range(item))
            out.push_back(*r);
    return out;
}

BufferState poll(const PropertyReader& read, const BufferState& previous, bool cache_fill_enabled) {
    BufferState s;
    const std::optional<QVariant> time_pos = read(mpv_names::TIME_POS);
    s.play_pos = position_value(time_pos, previous.play_pos);
    s.duration = position_value(read(mpv_names::DURATION), previous.duration);

    // The sources are tried in a fixed order and the first that gives a number wins, even when it
    // is zero: cache end minus reader position, the fallback keys, the ranges, then the player's
    // own two properties.
    std::optional<double> cache;
    const QVariant state = read(mpv_names::DEMUXER_CACHE_STATE).value_or(QVariant(QVariantMap()));
    if (is_map(state)) {
        const QVariantMap m = state.toMap();
        const auto reader_pts = to_float(entry(m, QStringLiteral("reader-pts")));
        const auto cache_end = to_float(entry(m, QStringLiteral("cache-end")));
        if (reader_pts && cache_end)
            cache = std::max(0.0, *cache_end - *reader_pts);
        for (int i = 0; !cache && i < CACHE_FALLBACK_KEYS.size(); ++i)
            if (const auto n = to_float(entry(m, CACHE_FALLBACK_KEYS[i])))
                cache = std::max(0.0, *n);
        // Ranges are not carried over from the previous poll: an entry that is missing or is no
        // list leaves them empty.
        const QVariant ranges = entry(m, QStringLiteral("seekable-ranges")).value_or(QVariant());
        if (!py_truth(ranges) || is_list(ranges)) {
            s.seekable_ranges = seekable_ranges(ranges);
            if (!cache)
                cache = cache_from_ranges(s.seekable_ranges, s.play_pos);
        }
    }
    // The player's own figures only where the cache state gave none.
    if (!cache)
        cache = to_float(read(mpv_names::DEMUXER_CACHE_DURATION));
    if (!cache) {
        const auto reached = to_float(read(mpv_names::DEMUXER_CACHE_TIME));
        // Uses the raw position, not s.play_pos: without a position that would be 0.0, and the
        // whole timestamp would count as cached time.
        const auto pos = to_float(time_pos);
        if (reached && pos)
            cache = *reached - *pos;
    }
    if (cache) {
        // The subtraction above can go below zero. A cache limit that is absent, zero or negative
        // sets no cap.
        cache = std::max(0.0, *cache);
        const double cap = to_float(read(mpv_names::CACHE_SECS)).value_or(0.0);
        if (cap > 0.0)
            cache = std::min(*cache, cap);
    }
    s.cache_seconds = cache;

    const double p = s.play_pos;
    const double d = s.duration;
    if (d > 0.0) {
        s.progress_percent = progress_percent(p, d);
        s.fill_percent = s.progress_percent;
        if (cache_fill_enabled && s.cache_seconds) {
            // With p = 30, d = 120 and 30 seconds cached, reach is 60: progress is 25 and fill 50
            // percent. The minimum stops the fill at the end of the media, and the outer maximum
            // below keeps it from falling behind the progress.
            const double reach = std::min(d, std::max(0.0, p) + std::max(0.0, *s.cache_seconds));
            s.fill_percent =
                std::max(s.progress_percent, std::max(0.0, std::min(100.0, reach / d * 100.0)));
        }
    }
    return s;
}

double progress_percent(double pos, double duration) {
    if (!(duration > 0.0)) // also a duration that is not a number
        return 0.0;
    return std::max(0.0, std::min(100.0, pos / duration * 100.0));
}

std::optional<Range> seekable_window(const Ranges& ranges) {
    if (ranges.empty())
        return std::nullopt;
    // Gaps between ranges are not kept: 0 to 10 and 50 to 90 give 0 to 90.
    Range w = ranges.front();
    for (const Range& r : ranges) {
        w.first = std::min(w.first, r.first);
        w.second = std::max(w.second, r.second);
    }
    return w;
}

// True does not promise a target: without a duration, a lone zero-length range passes here, yet
// seek_target returns nullopt for it.
bool can_seek(double duration, const Ranges& ranges) {
    return std::max(0.0, duration) > 0.0 || !ranges.empty();
}

std::optional<double> seek_target(double ratio, double duration, const Ranges& ranges) {
    // NaN has to be caught first: std::min(1.0, NaN) returns 1.0, which would send the seek to the
    // end.
    const double r = std::isnan(ratio) ? 0.0 : std::max(0.0, std::min(1.0, ratio));
    const double d = std::max(0.0, duration);
    if (d > 0.0)
        return r * d;
    const auto w = seekable_window(ranges);
    if (!w || !(w->second > w->first))
        return std::nullopt;
    // A ratio of 0.25 in a window from 100 to 500 gives 200.
    return w->first + r * (w->second - w->first);
}

LabelTexts label_texts(double pos, double duration, std::optional<double> cache,
                       const QString& cache_template, const QString& cache_unknown,
                       const QString& live) {
    const double p = std::max(0.0, pos);
    const double d = std::max(0.0, duration);
    LabelTexts t;
    t.left = resume::format_timecode(p);
    t.cache = cache ? QString(cache_template)
                          .replace(QStringLiteral("{n}"),
                                   QString::number(static_cast<long long>(std::trunc(*cache))))
                    : cache_unknown;
    // Without a duration the cached seconds take the place of the remaining time; the live text
    // appears only when both are missing.
    if (d > 0.0)
        t.right = QStringLiteral("-") + resume::format_timecode(std::max(0.0, d - p));
    else if (cache)
        t.right = QStringLiteral("-") + resume::format_timecode(std::max(0.0, *cache));
    else
        t.right = live;
    return t;
}

bool band_contains(const QRect& rect, const QPoint& p, std::optional<int> toolbar_height,
                   bool fullscreen, const BandMetrics& metrics) {
    if (!rect.contains(p))
        return false;
    // QRect::bottom() is top + height - 1. For a container 1080 high at top 0 and a toolbar of
    // 100, the default metrics give max(220, 100 + 220) = 320, plus 60 outside full screen: 380.
    // The band then runs from 1079 - 380 = 699 to 1079.
    const int lower = rect.bottom();
    int height =
        std::max(metrics.threshold, toolbar_height.value_or(0) + metrics.margin_above_toolbar);
    if (!fullscreen)
        height += metrics.windowed_extra;
    // A container shorter than the band is covered from its top edge.
    const int upper = std::max(rect.top(), lower - height);
    return upper <= p.y() && p.y() <= lower;
}

} // namespace buffer_rules
