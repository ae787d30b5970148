// The picture-in-picture window's geometry rules: border strips, cursors, aspect fitting with
// halves rounded to even, edge-resize steps, the aspect read from the video parameters, the
// first position and the title.
#include "window_modes/pip_rules.h"

#include <QVariantMap>
#include <gtest/gtest.h>

using namespace pip_rules;
using namespace Qt::Literals::StringLiterals;

namespace {

// Checks the pure geometry and text functions of pip_rules with worked numbers, without opening a
// window. Hit-testing names an edge, and that edge decides the cursor, which dimension leads when
// a size is fitted to an aspect, and which sides stay put in a resize. The aspect itself is read
// from loosely typed video parameters. This size serves the hit tests, and the expected first
// positions also assume 480x270.
const QSize WINDOW(480, 270);
constexpr double WIDE = 16.0 / 9.0;

// Turns the optional edge into text, with "none" for the interior, so that a failed row prints
// readable names.
std::string name_at(int x, int y) {
    const auto e = resize_edge(WINDOW, QPoint(x, y));
    return e ? edge_name(*e).toStdString() : std::string("none");
}

TEST(PipRules, BorderStripsAreEightPixelsLeftAndTopSevenRightAndBottom) {
    struct Case {
        int x, y;
        const char* edge;
    };
    // The rows sit on both sides of each limit. With 480 columns, 0 to 7 are the left strip and
    // 473 to 479 the right one; with 270 rows, 263 to 269 are the bottom strip. Where two strips
    // meet, the corner wins.
    const Case cases[] = {
        {7, 135, "left"},      {8, 135, "none"},        {472, 135, "none"},
        {473, 135, "right"},   {240, 7, "top"},         {240, 8, "none"},
        {240, 262, "none"},    {240, 263, "bottom"},    {3, 3, "top-left"},
        {476, 3, "top-right"}, {3, 266, "bottom-left"}, {476, 266, "bottom-right"},
        {240, 135, "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(name_at(c.x, c.y), c.edge) << c.x << "," << c.y;
}

TEST(PipRules, EachEdgeShowsItsCursor) {
    EXPECT_EQ(edge_cursor(std::nullopt), Qt::OpenHandCursor);
    EXPECT_EQ(edge_cursor(EDGE_LEFT), Qt::SizeHorCursor);
    EXPECT_EQ(edge_cursor(EDGE_RIGHT), Qt::SizeHorCursor);
    EXPECT_EQ(edge_cursor(EDGE_TOP), Qt::SizeVerCursor);
    EXPECT_EQ(edge_cursor(EDGE_BOTTOM), Qt::SizeVerCursor);
    // The two diagonal cursors pair opposite corners: top-right shares its shape with bottom-left,
    // and top-left with bottom-right.
    EXPECT_EQ(edge_cursor(EDGE_TOP_RIGHT), Qt::SizeBDiagCursor);
    EXPECT_EQ(edge_cursor(EDGE_BOTTOM_LEFT), Qt::SizeBDiagCursor);
    EXPECT_EQ(edge_cursor(EDGE_TOP_LEFT), Qt::SizeFDiagCursor);
    EXPECT_EQ(edge_cursor(EDGE_BOTTOM_RIGHT), Qt::SizeFDiagCursor);
}

TEST(PipRules, AspectFittingKeepsTheMinimumAndRoundsHalvesToEven) {
    struct Case {
        int w, h;
        Edge edge;
        double aspect;
        QSize expected;
    };
    // Edges with a left or right part take the width as given and derive the height; top and
    // bottom alone do the reverse. The minimum is 320x180, and raising one side recomputes the
    // other: 320 at 2.35 would be about 136 high, so the height becomes 180 and the width 423. In
    // the 480x150 row, 180 high gives only 240 wide, so 320 wide and 240 high result.
    const Case cases[] = {
        {480, 270, EDGE_RIGHT, 4.0 / 3.0, {480, 360}}, // what apply_video_aspect asks for
        {480, 270, EDGE_RIGHT, WIDE, {480, 270}},
        {480, 150, EDGE_BOTTOM, 4.0 / 3.0, {320, 240}}, // height raised, then the width
        {320, 0, EDGE_LEFT, 2.35, {423, 180}},
        {361, 0, EDGE_RIGHT, 2.0, {361, 180}}, // 180.5 goes down to the even 180
        {363, 0, EDGE_RIGHT, 2.0, {363, 182}}, // 181.5 goes up to the even 182
        {480, 300, EDGE_TOP, WIDE, {533, 300}},
        {100, 100, EDGE_TOP_LEFT, WIDE, {320, 180}},
        {-400, 0, EDGE_RIGHT, WIDE, {320, 180}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(constrain_to_aspect(c.w, c.h, c.edge, c.aspect), c.expected)
            << c.w << "x" << c.h << " " << edge_name(c.edge).toStdString() << " " << c.aspect;
}

TEST(PipRules, ResizeStepsHoldTheOppositeSides) {
    const QRect start(100, 200, 480, 270);
    struct Case {
        Edge edge;
        QPoint delta;
        QRect expected;
    };
    // The moved sides are placed from the final size, not from the raw movement. For the top-left
    // row, 480 + 48 is 528 wide and 297 high, so the top is 200 + 270 - 297 = 173.
    const Case cases[] = {
        // The corner follows the horizontal movement only.
        {EDGE_BOTTOM_RIGHT, {48, 200}, QRect(100, 200, 528, 297)},
        // Up by 30: the bottom and the left side stay.
        {EDGE_TOP, {0, -30}, QRect(100, 170, 533, 300)},
        // 280 wide is raised to 320; the right side stays.
        {EDGE_LEFT, {200, 0}, QRect(260, 200, 320, 180)},
        // Past the opposite side: the minimum, never inside out.
        {EDGE_RIGHT, {-900, 0}, QRect(100, 200, 320, 180)},
        {EDGE_LEFT, {900, 0}, QRect(260, 200, 320, 180)},
        {EDGE_TOP_LEFT, {-48, 0}, QRect(52, 173, 528, 297)},
    };
    for (const Case& c : cases) {
        const QRect r = resize_geometry(start, c.delta, c.edge, WIDE);
        EXPECT_EQ(r, c.expected) << edge_name(c.edge).toStdString();
        // These checks state the rule apart from the table: a dragged left or top edge pins the
        // opposite side, and otherwise the left or top itself stays. A top drag therefore widens
        // the window to the right.
        if (c.edge.has(Left)) {
            EXPECT_EQ(r.right(), start.right());
        }
        if (c.edge.has(Top)) {
            EXPECT_EQ(r.bottom(), start.bottom());
        }
        if (!c.edge.has(Left)) {
            EXPECT_EQ(r.left(), start.left());
        }
        if (!c.edge.has(Top)) {
            EXPECT_EQ(r.top(), start.top());
        }
    }
}

TEST(PipRules, AspectComesFromTheVideoParametersWithFallbacks) {
    // Wraps the entries as a present value, so params({}) is an empty map, distinct from the
    // nullopt of a missing property.
    const auto params = [](std::initializer_list<std::pair<const char*, QVariant>> entries) {
        QVariantMap m;
        for (const auto& [k, v] : entries)
            m.insert(QString::fromLatin1(k), v);
        return std::optional<QVariant>(m);
    };
    EXPECT_DOUBLE_EQ(aspect_from_video_params(std::nullopt), WIDE);
    EXPECT_DOUBLE_EQ(aspect_from_video_params(params({})), WIDE);
    EXPECT_DOUBLE_EQ(aspect_from_video_params(params({{"aspect", 2.35}})), 2.35);
    EXPECT_DOUBLE_EQ(aspect_from_video_params(params({{"aspect", u"1.5"_s}})), 1.5);
    // An aspect of 0.05 is too small to be accepted, so 720 / 576 is used instead.
    EXPECT_DOUBLE_EQ(aspect_from_video_params(params({{"aspect", 0.05}, {"w", 720}, {"h", 576}})),
                     1.25);
    EXPECT_DOUBLE_EQ(aspect_from_video_params(params({{"w", 0}, {"h", 576}})), WIDE);
    // Text that is no number also falls back to the dimensions, and a fractional numeric width is
    // cut to 640, not rounded to 641.
    EXPECT_DOUBLE_EQ(
        aspect_from_video_params(params({{"aspect", u"wide"_s}, {"w", 640.9}, {"h", 480}})),
        640.0 / 480.0);
    // Unlike the number 640.9, the text "64.5" is not cut to a whole width; the default applies
    // instead of 64 / 48.
    EXPECT_DOUBLE_EQ(aspect_from_video_params(params({{"w", u"64.5"_s}, {"h", 48}})), WIDE);
    EXPECT_DOUBLE_EQ(aspect_from_video_params(QVariant(u"not a map"_s)), WIDE);
}

TEST(PipRules, FirstPositionLeavesTwentyOnePixelsToTheRightAndBottomEdges) {
    // 1920 - 480 - 21 = 1419 and 1040 - 270 - 21 = 749. The second area starts at (1920, 30),
    // which shows that its origin is added in.
    EXPECT_EQ(initial_position(QRect(0, 0, 1920, 1040)), QPoint(1419, 749));
    EXPECT_EQ(initial_position(QRect(1920, 30, 1280, 1000)), QPoint(2699, 739));
}

TEST(PipRules, TitleIsTheLastPartOfTheWindowTitle) {
    EXPECT_EQ(title_from_window_title(u"Player - News - Channel One"_s), u"Channel One"_s);
    EXPECT_EQ(title_from_window_title(u"Player"_s), u"Player"_s);
    // The separator is a hyphen with a space on each side: nothing after it gives an empty title,
    // while the bare hyphen in "A-B" does not split.
    EXPECT_EQ(title_from_window_title(u"Player - "_s), QString());
    EXPECT_EQ(title_from_window_title(u"A-B"_s), u"A-B"_s);
}

} // namespace
