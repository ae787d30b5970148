// The buffer poll's figures from the player's properties, seek targets, label texts and the
// hover band.
#include "controls/buffer_rules.h"

#include <gtest/gtest.h>

#include <QVariantList>
#include <QVariantMap>
#include <cmath>
#include <limits>

using namespace buffer_rules;
using namespace Qt::Literals::StringLiterals;

namespace {

using Props = QMap<QString, QVariant>;

// A player that answers from a table: a missing name has no value.
BufferState poll_of(const Props& props, bool fill_enabled = true, const BufferState& prev = {}) {
    return poll(
        [&](const QString& name) -> std::optional<QVariant> {
            // Keeps a missing name apart from one stored with an invalid QVariant. value() alone
            // would return an invalid QVariant for both, and the cases below use both.
            if (!props.contains(name))
                return std::nullopt;
            return props.value(name);
        },
        prev, fill_enabled);
}

QVariantMap range_map(double start, double end) {
    return QVariantMap{{u"start"_s, start}, {u"end"_s, end}};
}

// Returns its argument unchanged; it only marks at the call site which map plays the cache state.
QVariantMap cache_state(const QVariantMap& fields) {
    return fields;
}

} // namespace

TEST(BufferRules, ToFloatReadsNumbersFlagsAndWholeDecimalTexts) {
    EXPECT_EQ(to_float(QVariant(2.5)), 2.5);
    EXPECT_EQ(to_float(QVariant(qlonglong(7))), 7.0);
    EXPECT_EQ(to_float(QVariant(true)), 1.0);
    EXPECT_EQ(to_float(QVariant(false)), 0.0);
    EXPECT_EQ(to_float(QVariant(u" 2.5 "_s)), 2.5);
    EXPECT_EQ(to_float(QVariant(u"-1e2"_s)), -100.0);
    // The whole text must be one finite number, so a trailing unit fails, and so do "nan" and
    // "inf", though Qt's own conversion accepts them. The check is for an empty optional, not for
    // zero: false above yields a held 0.0, which would fail here.
    for (const QVariant& v : {QVariant(u"abc"_s), QVariant(u"2.5s"_s), QVariant(u""_s),
                              QVariant(u"nan"_s), QVariant(u"inf"_s), QVariant(QVariantList{1}),
                              QVariant(QVariantMap{{u"a"_s, 1}}), QVariant()})
        EXPECT_FALSE(to_float(v)) << v.toString().toStdString();
    EXPECT_FALSE(to_float(std::nullopt));
}

TEST(BufferRules, SeekableRangesTakeLibmpvMapsAndTwoItemLists) {
    // A bad entry is dropped on its own and the rest of the list still counts. Here only the first
    // two of eight remain, one written as a map and one as a list, in their original order.
    const QVariantList value = {range_map(0, 30),
                                QVariantList{40.0, 60.0},
                                QVariantList{40.0, 35.0}, // end before start
                                QVariantList{50.0},       // wrong length
                                QVariantMap{{u"start"_s, 5.0}},
                                range_map(70, 65),
                                QVariantMap{{u"start"_s, u"x"_s}, {u"end"_s, 9.0}},
                                u"text"_s};
    EXPECT_EQ(seekable_ranges(value), (Ranges{{0.0, 30.0}, {40.0, 60.0}}));
    EXPECT_TRUE(seekable_ranges(QVariant(u"no list"_s)).empty());
}

TEST(BufferRules, CacheSecondsComeFromTheCacheStateBeforeThePlayersFigures) {
    struct Case {
        const char* what;
        Props props;
        std::optional<double> cache;
    };
    // Sources are tried in order and the first readable figure wins, even when it is 0. In the
    // second case 95 - 100 is negative and becomes 0, and neither the 9 nor the 4 replaces it. In
    // the third there is no reader position, so the cache end is useless, "soon" can't be read,
    // and "7.5" wins before 99 is reached.
    const QList<Case> cases = {
        {"cache end minus reader position",
         {{u"demuxer-cache-state"_s,
           cache_state({{u"reader-pts"_s, 100.0}, {u"cache-end"_s, 112.5}})}},
         12.5},
        {"an end behind the reader is 0, and 0 is a figure",
         {{u"demuxer-cache-state"_s,
           cache_state(
               {{u"reader-pts"_s, 100.0}, {u"cache-end"_s, 95.0}, {u"cache-duration"_s, 9.0}})},
          {u"demuxer-cache-duration"_s, 4.0}},
         0.0},
        {"the map's first entry that reads as a number",
         {{u"demuxer-cache-state"_s, cache_state({{u"cache-end"_s, 50.0},
                                                  {u"cache-duration"_s, u"soon"_s},
                                                  {u"fw-duration"_s, u"7.5"_s},
                                                  {u"forward"_s, 99.0}})}},
         7.5},
        {"the timestamp never stands for a length",
         {{u"demuxer-cache-state"_s,
           cache_state({{u"reader-pts"_s, 240.0}, {u"cache-end"_s, 252.5}})},
          {u"demuxer-cache-time"_s, 13932.0},
          {u"time-pos"_s, 240.0}},
         12.5},
        {"the player's cache duration without a cache state",
         {{u"demuxer-cache-duration"_s, 4.0}, {u"demuxer-cache-time"_s, 13932.0}},
         4.0},
        {"the timestamp less the position as the last source",
         {{u"demuxer-cache-time"_s, 250.0}, {u"time-pos"_s, 240.0}},
         10.0},
        {"a timestamp without a position gives nothing",
         {{u"demuxer-cache-time"_s, 250.0}},
         std::nullopt},
        {"a cache state that is no map is passed over",
         {{u"demuxer-cache-state"_s, u"busy"_s}, {u"demuxer-cache-duration"_s, 3.0}},
         3.0},
        {"nothing known", {}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(poll_of(c.props).cache_seconds, c.cache) << c.what;
}

TEST(BufferRules, RangesGiveTheCacheWhenNothingElseDoes) {
    // The state holds nothing but ranges, so the figure must come from them and the position. At
    // 20, the first range leaves 30 - 20 = 10, although the second would leave 30. At 35, neither
    // range holds the position, and the longest gives its full length, 100 - 40 = 60.
    const auto with = [](double pos, const QVariantList& ranges) {
        return poll_of({{u"time-pos"_s, pos},
                        {u"demuxer-cache-state"_s, cache_state({{u"seekable-ranges"_s, ranges}})}});
    };
    // The first range holding the position.
    EXPECT_EQ(with(20.0, {range_map(0, 30), range_map(10, 50)}).cache_seconds, 10.0);
    // In neither range: the longest one.
    EXPECT_EQ(with(35.0, {range_map(0, 30), range_map(40, 100)}).cache_seconds, 60.0);
    // Only empty ranges: nothing.
    EXPECT_EQ(with(35.0, {range_map(5, 5)}).cache_seconds, std::nullopt);
    // Map and list forms may be mixed, and the parsed ranges are also handed on in the state.
    const BufferState s = with(35.0, {range_map(0, 30), QVariantList{40, 100}});
    EXPECT_EQ(s.seekable_ranges, (Ranges{{0.0, 30.0}, {40.0, 100.0}}));
}

TEST(BufferRules, TheCacheLengthSettingCapsTheFigure) {
    const QVariantMap state = cache_state({{u"reader-pts"_s, 0.0}, {u"cache-end"_s, 250.0}});
    EXPECT_EQ(poll_of({{u"demuxer-cache-state"_s, state}, {u"cache-secs"_s, 10.0}}).cache_seconds,
              10.0);
    // A cap of zero, an unreadable one or an invalid value means no cap. Taken literally, 0 would
    // wipe out the 250 seconds.
    for (const QVariant& cap : {QVariant(0.0), QVariant(u"lots"_s), QVariant()})
        EXPECT_EQ(
            poll_of({{u"demuxer-cache-state"_s, state}, {u"cache-secs"_s, cap}}).cache_seconds,
            250.0);
}

// The bar's progress from a position report: clamped to 0..100, and 0 whenever there is no
// usable duration (none, negative, not a number).
TEST(BufferRules, ProgressPercentOfAPosition) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double pos, duration, percent;
    };
    // NaN needs its own case: it compares false with everything, so a plain test for duration <= 0
    // would let it through and the result would be NaN.
    const Case cases[] = {
        {30.0, 120.0, 25.0}, {-5.0, 120.0, 0.0}, {130.0, 120.0, 100.0}, {30.0, 0.0, 0.0},
        {30.0, -10.0, 0.0},  {30.0, nan, 0.0},   {30.0, inf, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(progress_percent(c.pos, c.duration), c.percent) << c.pos << " of " << c.duration;
}

TEST(BufferRules, PositionDurationAndPercentages) {
    const QVariantMap ten = cache_state({{u"reader-pts"_s, 0.0}, {u"cache-end"_s, 10.0}});
    BufferState s =
        poll_of({{u"time-pos"_s, 30.0}, {u"duration"_s, 120.0}, {u"demuxer-cache-state"_s, ten}});
    EXPECT_DOUBLE_EQ(s.progress_percent, 25.0);
    // The fill adds the cache to the position: (30 + 10) / 120 is 33.333 percent.
    EXPECT_NEAR(s.fill_percent, 33.333, 0.01);
    s = poll_of({{u"time-pos"_s, 30.0}, {u"duration"_s, 120.0}, {u"demuxer-cache-state"_s, ten}},
                false);
    // With the fill turned off it falls back to the progress, 30 / 120, instead of 0.
    EXPECT_DOUBLE_EQ(s.fill_percent, 25.0);
    s = poll_of({{u"time-pos"_s, 115.0}, {u"duration"_s, 120.0}, {u"demuxer-cache-state"_s, ten}});
    // 115 + 10 runs past the end at 120, so the fill stops at 100.
    EXPECT_DOUBLE_EQ(s.fill_percent, 100.0);
    s = poll_of({{u"time-pos"_s, 130.0}, {u"duration"_s, 120.0}});
    EXPECT_DOUBLE_EQ(s.progress_percent, 100.0);

    // A live stream: no duration, both percentages 0, the cache still known.
    s = poll_of({{u"time-pos"_s, 30.0}, {u"demuxer-cache-state"_s, ten}});
    EXPECT_EQ(s.duration, 0.0);
    EXPECT_EQ(s.progress_percent, 0.0);
    EXPECT_EQ(s.fill_percent, 0.0);
    EXPECT_EQ(s.cache_seconds, 10.0);

    // No value is 0; a value without a numeric reading keeps the previous one.
    BufferState prev;
    prev.play_pos = 12.0;
    prev.duration = 60.0;
    s = poll_of({{u"time-pos"_s, u"later"_s}}, true, prev);
    // "later" can't be read, so the previous 12 stays. The duration is missing altogether and
    // drops to 0 in spite of the previous 60.
    EXPECT_EQ(s.play_pos, 12.0);
    EXPECT_EQ(s.duration, 0.0);
}

TEST(BufferRules, SeekTargets) {
    // The fraction is clamped to 0..1 before it is scaled, so a drag beyond either end lands on
    // that end.
    EXPECT_EQ(seek_target(-0.2, 120, {}), 0.0);
    EXPECT_EQ(seek_target(1.7, 120, {}), 120.0);
    EXPECT_EQ(seek_target(0.25, 120, {}), 30.0);
    // Without a duration, the span of the ranges, gaps included.
    EXPECT_EQ(seek_target(0.5, 0, {{10, 20}, {40, 50}}), 30.0);
    // A negative duration counts as none, and the order of the ranges is irrelevant: 10 + 0.5 *
    // (50 - 10) = 30, which lies in the gap between them.
    EXPECT_EQ(seek_target(0.5, -3, {{40, 50}, {10, 20}}), 30.0);
    EXPECT_EQ(seek_target(0.5, 0, {{5, 5}}), std::nullopt);
    EXPECT_EQ(seek_target(0.5, 0, {}), std::nullopt);
    // can_seek only asks whether there is a duration or any range. An empty range therefore passes
    // here, yet seek_target above gives nothing for it, so callers must still check the target.
    EXPECT_TRUE(can_seek(0, {{5, 5}}));
    EXPECT_FALSE(can_seek(0, {}));
    EXPECT_TRUE(can_seek(1, {}));
    EXPECT_EQ(seekable_window({{10, 20}, {30, 50}}), (Range{10, 50}));
    EXPECT_EQ(seekable_window({{5, 5.5}}), (Range{5, 5.5}));
}

TEST(BufferRules, LabelTexts) {
    struct Case {
        double pos;
        double dur;
        std::optional<double> cache;
        QString left, cache_text, right;
    };
    // Seconds are cut, not rounded: 59.9 shows 0:59. With a duration the right text is the time
    // left, 3725 - 125 = 3600, and it stops at zero once the position is past the end. Without one
    // it shows the cache length, and the live text appears only when the cache is unknown too; a
    // cache of 0.4 still gives -0:00.
    const QList<Case> cases = {
        {59.9, 0, std::nullopt, u"0:59"_s, u"Cache: --"_s, u"Live"_s},
        {3600, 0, 0.4, u"1:00:00"_s, u"Cache: 0s"_s, u"-0:00"_s},
        {3725, 0, 12.7, u"1:02:05"_s, u"Cache: 12s"_s, u"-0:12"_s},
        {125, 3725, 12.9, u"2:05"_s, u"Cache: 12s"_s, u"-1:00:00"_s},
        {130, 120, std::nullopt, u"2:10"_s, u"Cache: --"_s, u"-0:00"_s},
        {-5, -5, std::nullopt, u"0:00"_s, u"Cache: --"_s, u"Live"_s},
    };
    for (const Case& c : cases) {
        // A translated template keeps its marker.
        const LabelTexts t =
            label_texts(c.pos, c.dur, c.cache, u"Cache: {n}s"_s, u"Cache: --"_s, u"Live"_s);
        EXPECT_EQ(t.left, c.left);
        EXPECT_EQ(t.cache, c.cache_text);
        EXPECT_EQ(t.right, c.right);
    }
    // The number replaces the marker wherever the template has it, and the text around it stays.
    EXPECT_EQ(label_texts(0, 0, 3.0, u"Puffer {n} s"_s, u"-"_s, u"Direkt"_s).cache,
              u"Puffer 3 s"_s);
}

TEST(BufferRules, HoverBandEdges) {
    const QRect box(0, 0, 800, 600); // last row 599
    struct Case {
        QPoint p;
        std::optional<int> toolbar;
        bool fullscreen;
        bool inside;
    };
    // The band is measured up from the last row: 599 - 220 = 379 is still inside and 378 is not. A
    // toolbar adds its own height, 220 + 44 = 264 and 280 + 44 = 324. Columns run from 0 to 799,
    // so 800 is already outside.
    const QList<Case> cases = {
        // Without a toolbar: 220 high in full screen, 280 in a window.
        {{10, 599 - 220}, std::nullopt, true, true},
        {{10, 599 - 221}, std::nullopt, true, false},
        {{10, 599 - 280}, std::nullopt, false, true},
        {{10, 599 - 281}, std::nullopt, false, false},
        // With a 44 px toolbar: 264 and 324.
        {{10, 599 - 264}, 44, true, true},
        {{10, 599 - 265}, 44, true, false},
        {{10, 599 - 324}, 44, false, true},
        {{10, 599 - 325}, 44, false, false},
        // The last row is inside; below it, and left or right of the box, is outside.
        {{10, 599}, 44, true, true},
        {{10, 600}, 44, true, false},
        {{-1, 500}, 44, true, false},
        {{800, 500}, 44, true, false},
        {{799, 500}, 44, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(band_contains(box, c.p, c.toolbar, c.fullscreen), c.inside)
            << c.p.x() << "," << c.p.y() << " fullscreen " << c.fullscreen;
    // A container lower than the band is in it everywhere.
    EXPECT_TRUE(band_contains(QRect(0, 0, 300, 100), {5, 0}, 44, true));
}
