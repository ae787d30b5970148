// The integer geometry behind screen fitting: clamping, usable area, client limit, centring.
#include "screen_fit/geometry.h"
#include "screen_fit/settings.h"

#include <gtest/gtest.h>

using namespace screen_fit;

namespace {

struct ClampCase {
    QPoint pos;
    QRect area;
    QSize size;
    QPoint expected;
};

TEST(ScreenFitGeometry, ClampPosKeepsTheRectangleInsideOrOnTheLeftTopEdge) {
    const QRect full(0, 0, 1920, 1080);
    const ClampCase cases[] = {
        {{1800, 500}, full, {400, 300}, {1520, 500}}, // sticks out right: least move
        {{1800, 500}, full, {2000, 300}, {0, 500}},   // wider than the area: left edge wins
        {{100, 100}, full, {400, 300}, {100, 100}},   // inside: unchanged
        {{1520, 780}, full, {400, 300}, {1520, 780}}, // touching right and bottom edges
        {{-50, -20}, full, {400, 300}, {0, 0}},       // off the top-left corner
        {{500, 900}, full, {400, 2000}, {500, 0}},    // taller than the area: top edge wins
        {{3000, 700}, QRect(1920, 0, 800, 600), {304, 204}, {2416, 396}}, // area off the origin
        {{1000, 10}, QRect(1920, 0, 800, 600), {304, 204}, {1920, 10}},
    };
    for (const ClampCase& c : cases) {
        EXPECT_EQ(_clamp_pos(c.pos, c.area, c.size), c.expected)
            << c.pos.x() << "," << c.pos.y() << " size " << c.size.width() << "x"
            << c.size.height();
    }
}

TEST(ScreenFitGeometry, UsableAreaAndClientLimit) {
    const QRect usable = _usable_area(QRect(0, 0, 1920, 1040));
    EXPECT_EQ(usable, QRect(8, 8, 1904, 1024));
    EXPECT_EQ(_usable_area(QRect(1920, 0, 800, 600)), QRect(1928, 8, 784, 584));

    EXPECT_EQ(_client_limit(usable, FALLBACK_FRAME), QSize(1888, 984));
    EXPECT_EQ(_client_limit(usable, QMargins()), QSize(1904, 1024));
    // A frame wider or taller than the usable area still leaves one pixel.
    EXPECT_EQ(_client_limit(QRect(0, 0, 10, 30), QMargins(8, 32, 8, 8)), QSize(1, 1));
    EXPECT_EQ(_client_limit(QRect(0, 0, 17, 41), QMargins(8, 32, 8, 8)), QSize(1, 1));
    EXPECT_EQ(_client_limit(QRect(0, 0, 18, 42), QMargins(8, 32, 8, 8)), QSize(2, 2));
}

TEST(ScreenFitGeometry, CentringRoundsDownAndOuterSizeAddsTheFrame) {
    EXPECT_EQ(_outer_size(QSize(300, 200), QMargins(8, 32, 8, 8)), QSize(316, 240));
    // A difference of 101 gives an offset of 50: the extra pixel stays on the right.
    EXPECT_EQ(_centred_pos(QRect(0, 0, 501, 400), QSize(400, 300)), QPoint(50, 50));
    EXPECT_EQ(_centred_pos(QRect(1920, 0, 800, 600), QSize(304, 204)), QPoint(2168, 198));
    // Larger than the area: rounded down, then left to the clamp.
    EXPECT_EQ(_centred_pos(QRect(0, 0, 100, 100), QSize(201, 100)), QPoint(-51, 0));
}

} // namespace
