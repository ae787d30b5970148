// The guide views' plain rules: the offset rule and the now-playing search, progress texts,
// stored offsets, the visible row range, row data and the guide panel's geometry.

#include "guide/guide_views.h"
#include "guide_test_util.h"
#include "playlists/m3u_parser.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Json = nlohmann::ordered_json;

namespace {

constexpr double H = 3600.0;
// 2024-05-01 12:00:00 UTC.
constexpr double T = 1714564800.0;

EpgProgramme prog(double start, double stop, const char* title, const char* desc = "") {
    return EpgProgramme{start, stop, QString::fromUtf8(title), QString::fromUtf8(desc)};
}

// 10:00-11:00, 11:00-12:00, a gap, 12:30-14:00, 14:00-14:00 (empty), 14:00-16:00 (UTC, guide
// times).
EpgProgrammeList day() {
    return {prog(T - 2 * H, T - H, "A"), prog(T - H, T, "B"), prog(T + 0.5 * H, T + 2 * H, "C"),
            prog(T + 2 * H, T + 2 * H, "Empty"), prog(T + 2 * H, T + 4 * H, "D", "d.")};
}

} // namespace

// Shown times and "on now" over the offsets -2, 0 and +3 hours: a view shows the guide's times
// moved by the offset, and a programme is on now from its shown start up to (not including) its
// shown stop.
TEST(GuideOffsetRule, TheProgrammeOnNowFollowsTheShownTimes) {
    struct Case {
        long long offset;
        double now;
        const char* title; // nullptr: nothing on now
        double percent;
    };
    const Case cases[] = {
        // Offset 0: the guide as it is.
        {0, T - 2 * H, "A", 0.0},
        {0, T - 1.5 * H, "A", 0.5},
        {0, T - H, "B", 0.0}, // a stop is the next start
        {0, T, nullptr, 0},   // B has ended, C not begun
        {0, T + 0.25 * H, nullptr, 0},
        {0, T + 0.5 * H, "C", 0.0},
        {0, T + 2 * H, "D", 0.0}, // the empty programme is never on
        {0, T + 3 * H, "D", 0.5},
        {0, T + 4 * H, nullptr, 0},
        {0, T - 3 * H, nullptr, 0},
        // Offset -2: everything two hours earlier.
        {-2, T - 4 * H, "A", 0.0},
        {-2, T - 2 * H, nullptr, 0},
        {-2, T - 1.5 * H, "C", 0.0},
        {-2, T, "D", 0.0},
        {-2, T + 2 * H, nullptr, 0},
        // Offset +3: everything three hours later.
        {3, T, nullptr, 0},
        {3, T + 1.5 * H, "A", 0.5},
        {3, T + 2 * H, "B", 0.0},
        {3, T + 3.5 * H, "C", 0.0},
        {3, T + 6 * H, "D", 0.5},
        {3, T + 7 * H, nullptr, 0},
    };
    const EpgProgrammeList list = day();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << ", now T" << std::showpos
                                        << (c.now - T) / H << "h");
        const auto m = epg_find_now(list, c.now, c.offset);
        if (!c.title) {
            EXPECT_FALSE(m.has_value());
            continue;
        }
        ASSERT_TRUE(m.has_value());
        const EpgProgramme& p = list[m->index];
        EXPECT_EQ(p.title, QString::fromUtf8(c.title));
        EXPECT_DOUBLE_EQ(m->percent, c.percent);
        // The same rule, asked of the programme itself, and the times a view shows.
        EXPECT_TRUE(epg_is_on_now(p, c.now, c.offset));
        EXPECT_LE(epg_shifted_time(p.start, c.offset), c.now);
        EXPECT_LT(c.now, epg_shifted_time(p.stop, c.offset));
        EXPECT_DOUBLE_EQ(epg_shifted_time(p.start, c.offset), p.start + c.offset * H);
    }
}

TEST(GuideOffsetRule, ShortListsAndEqualStarts) {
    const EpgProgrammeList one = {prog(T, T + H, "Only")};
    EXPECT_TRUE(epg_find_now(one, T + 10, 0).has_value());
    EXPECT_FALSE(epg_find_now(one, T + H, 0).has_value());
    EXPECT_FALSE(epg_find_now({}, T, 0).has_value());
    // An empty programme sorted after a real one with the same start does not hide it.
    const EpgProgrammeList tie = {prog(T, T + H, "Real"), prog(T, T, "Empty")};
    const auto m = epg_find_now(tie, T + 60, 0);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->index, 0u);
    // Past its end the elapsed share is never more than 1.
    const EpgProgrammeList overlong = {prog(T, T + H, "X")};
    EXPECT_DOUBLE_EQ(epg_find_now(overlong, T + H - 1, 0)->percent, (H - 1) / H);
}

TEST(GuideTexts, ProgressBarText) {
    const auto blocks = [](const QString& s) { return s.count(QChar(0x2588)); };
    const auto shades = [](const QString& s) { return s.count(QChar(0x2591)); };
    struct Case {
        double percent;
        int width;
        int full;
        int light;
    };
    const Case cases[] = {{0.5, 12, 6, 6},   {0.3, 4, 2, 4},     {1.7, 12, 12, 0},
                          {-0.2, 12, 0, 12}, {0.125, 12, 2, 10}, {0.625, 12, 8, 4}};
    for (const Case& c : cases) {
        const QString bar = epg_progress_text(c.percent, c.width);
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(bar.size(), std::max(6, c.width));
        EXPECT_EQ(blocks(bar), c.full);
        EXPECT_EQ(shades(bar), c.light);
        EXPECT_TRUE(bar.startsWith(QString(c.full, QChar(0x2588))));
    }
}

TEST(GuideTexts, CardProgressIsCutTowardZero) {
    EXPECT_EQ(epg_progress_value(0.999), 99);
    EXPECT_EQ(epg_progress_value(1.0), 100);
    EXPECT_EQ(epg_progress_value(0.29), 28);
    EXPECT_EQ(epg_progress_value(0.5), 50);
    EXPECT_EQ(epg_progress_value(0.0), 0);
}

TEST(GuideTexts, ClockTextIsLocalTime) {
    ScopedBerlinTz tz;
    EXPECT_EQ(epg_clock_text(T), QStringLiteral("14:00"));
    EXPECT_EQ(epg_clock_text(T + 59.9), QStringLiteral("14:00"));
    EXPECT_EQ(epg_clock_text(T - 12 * H - 5 * 60), QStringLiteral("01:55"));
}

TEST(GuideTexts, DebugLineQuotesTexts) {
    EpgNowInfo info;
    info.title = QStringLiteral("It's \"on\"\n");
    info.desc = QString();
    info.start = T;
    info.end = T + 0.5;
    EXPECT_EQ(epg_now_debug_line(info),
              QStringLiteral("[EPG] now_info match: start=1714564800.0 end=1714564800.5 "
                             "title='It\\'s \"on\"\\n' desc=''"));
    EXPECT_EQ(epg_quoted_literal(QStringLiteral("a\\b\x01")), QStringLiteral("'a\\\\b\\x01'"));
}

TEST(GuideTexts, StoredOffsetsInWholeHours) {
    const std::pair<Json, long long> cases[] = {
        {Json(), 0},    {Json(""), 0},  {Json(0), 0},       {Json(false), 0}, {Json(3), 3},
        {Json("3"), 3}, {Json(-2), -2}, {Json(" -2 "), -2}, {Json(2.7), 2},   {Json(-1.5), -1},
    };
    for (const auto& [value, hours] : cases)
        EXPECT_EQ(epg_offset_hours(value), hours) << value.dump();
    EXPECT_THROW(epg_offset_hours(Json("abc")), std::invalid_argument);
    EXPECT_THROW(epg_offset_hours(Json("2.5")), std::invalid_argument);
    EXPECT_THROW(epg_offset_hours(Json::array({1})), std::invalid_argument);
}

TEST(GuideRows, VisibleRowRange) {
    struct Case {
        int count;
        std::optional<int> top, bottom;
        int viewport_h, row_h;
        std::pair<int, int> range;
    };
    const Case cases[] = {
        {0, std::nullopt, std::nullopt, 400, 30, {0, -1}},
        {25, 3, 20, 400, 30, {0, 24}},
        {200, 50, 70, 400, 30, {42, 78}},
        // A list shorter than the viewport: estimated, then clamped.
        {5, 0, std::nullopt, 400, 30, {0, 4}},
        {200, 10, std::nullopt, 300, 30, {2, 28}},
        // No row under the top probe: from row 0.
        {200, std::nullopt, std::nullopt, 300, 30, {0, 18}},
        // No usable row height: 24 px rows.
        {200, 0, std::nullopt, 240, 0, {0, 18}},
        {200, 0, std::nullopt, 240, -1, {0, 18}},
        // At least one row below the first.
        {200, 0, std::nullopt, 6, 30, {0, 9}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(epg_visible_row_range(c.count, c.top, c.bottom, c.viewport_h, c.row_h), c.range)
            << c.count << " rows, viewport " << c.viewport_h;
    EXPECT_EQ(epg_bottom_probe_y(6), 4);
    EXPECT_EQ(epg_bottom_probe_y(400), 396);
}

TEST(GuideRows, RowDataOfEveryKind) {
    const Channel ch(QStringLiteral("One"), QStringLiteral("http://h/1"), QStringLiteral("News"),
                     QStringLiteral("http://h/1.png"), QStringLiteral("one.tv"));
    const QVariantMap m = epg_row_meta(QVariant::fromValue(ch));
    EXPECT_EQ(m.value(QStringLiteral("name")).toString(), QStringLiteral("One"));
    EXPECT_EQ(m.value(QStringLiteral("category")).toString(), QStringLiteral("News"));
    EXPECT_EQ(m.value(QStringLiteral("logo")).toString(), QStringLiteral("http://h/1.png"));
    EXPECT_EQ(m.value(QStringLiteral("tvg_id")).toString(), QStringLiteral("one.tv"));
    EXPECT_TRUE(epg_row_meta(QVariant()).isEmpty());
    const QVariantMap xt{{QStringLiteral("kind"), QStringLiteral("live")},
                         {QStringLiteral("id"), 7},
                         {QStringLiteral("name"), QStringLiteral("X")}};
    EXPECT_EQ(epg_row_meta(xt), xt);

    const EpgRowChannel playlist =
        epg_row_channel(QStringLiteral("One"), QStringLiteral("1. One"), m);
    EXPECT_EQ(playlist.name, QStringLiteral("One"));
    EXPECT_EQ(playlist.tvg_id, QStringLiteral("one.tv"));
    EXPECT_EQ(playlist.tvg_name, QStringLiteral("One"));
    EXPECT_EQ(playlist.logo, QStringLiteral("http://h/1.png"));
    // No name role: the row's text; no channel data: no guide id or name.
    const EpgRowChannel bare = epg_row_channel(QString(), QStringLiteral("Text"), QVariantMap());
    EXPECT_EQ(bare.name, QStringLiteral("Text"));
    EXPECT_FALSE(bare.tvg_id.has_value());
    EXPECT_FALSE(bare.tvg_name.has_value());
    // The fallbacks of the guide id and name.
    const EpgRowChannel other =
        epg_row_channel(QStringLiteral("N"), QString(),
                        {{QStringLiteral("epg_channel_id"), QStringLiteral("e.tv")},
                         {QStringLiteral("tvg_name"), QStringLiteral("Guide N")},
                         {QStringLiteral("name"), QStringLiteral("N")}});
    EXPECT_EQ(other.tvg_id, QStringLiteral("e.tv"));
    EXPECT_EQ(other.tvg_name, QStringLiteral("Guide N"));
}

TEST(GuidePanel, GeometryAndTitleWidth) {
    struct Case {
        QSize area;
        QRect place;
        int title_with_logo, title_without_logo;
    };
    const Case cases[] = {
        {{1920, 1080}, {1368, 14, 537, 1050}, 447, 483},
        {{1280, 720}, {907, 14, 358, 690}, 268, 304},
        {{800, 450}, {525, 14, 260, 420}, 170, 206},
        {{200, 150}, {-75, 14, 260, 200}, 170, 206},
        {{932, 400}, {657, 14, 260, 370}, 170, 206},
        {{933, 400}, {657, 14, 261, 370}, 171, 207},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.area.width() << "x" << c.area.height());
        const QRect place = epg_panel_geometry(c.area);
        EXPECT_EQ(place, c.place);
        EXPECT_EQ(epg_title_max_width(place.width(), 28, 26), c.title_with_logo);
        EXPECT_EQ(epg_title_max_width(place.width(), std::nullopt, 26), c.title_without_logo);
    }
    // The title floor.
    EXPECT_EQ(epg_title_max_width(260, 200, 26), 140);
    EXPECT_EQ(epg_title_max_width(260, std::nullopt, std::nullopt), 240);
}
