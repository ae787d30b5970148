// The layout thumbnails: the rectangles they paint for every layout, hover and press.
#include "multiview/layout_thumbnail_widget.h"
#include "platform/app_constants.h"

#include <QEnterEvent>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Checks the layout thumbnails against one hand-written table of pixel rectangles for a 100x70
// thumbnail. The first test compares the computed cells with the table, and the second paints a
// widget for each row and samples its pixels. Hover and press are then driven by synthetic events,
// so no window has to be shown. Rectangles are matched by index, so a row must list them in the
// order the layout yields its cells.
struct Expected {
    const char* id;
    QList<QRect> rects;
    QList<int> green; // cell numbers from 1
};

// Varies x fastest, so the cells come out row by row from the top left.
QList<QRect> grid_rects(QList<int> xs, QList<int> ys, int w, int h) {
    QList<QRect> out;
    for (int y : ys)
        for (int x : xs)
            out << QRect(x, y, w, h);
    return out;
}

// The numbers follow from an 8 px margin and 4 px gaps. Three columns share 100 - 16 - 8 = 76 px,
// which gives 25 each with one left over, so they start at 8, 37 and 66.
const QList<Expected>& expected() {
    static const QList<Expected> rows = {
        {"1x2_horizontal", {QRect(8, 8, 40, 54), QRect(52, 8, 40, 54)}, {}},
        {"1x2_vertical", {QRect(8, 8, 84, 25), QRect(8, 37, 84, 25)}, {}},
        {"2x2",
         {QRect(8, 8, 40, 25), QRect(52, 8, 40, 25), QRect(8, 37, 40, 25), QRect(52, 37, 40, 25)},
         {}},
        {"1+2_left", {QRect(8, 8, 40, 54), QRect(52, 8, 40, 25), QRect(52, 37, 40, 25)}, {1}},
        {"1+2_top", {QRect(8, 8, 84, 25), QRect(8, 37, 40, 25), QRect(52, 37, 40, 25)}, {1}},
        {"1+3",
         {QRect(8, 8, 40, 54), QRect(52, 8, 40, 15), QRect(52, 27, 40, 15), QRect(52, 46, 40, 15)},
         {1}},
        {"3x2", grid_rects({8, 37, 66}, {8, 37}, 25, 25), {}},
        {"3x3", grid_rects({8, 37, 66}, {8, 27, 46}, 25, 15), {}},
        {"4x3", grid_rects({8, 30, 52, 74}, {8, 27, 46}, 18, 15), {}},
    };
    return rows;
}

TEST(LayoutThumbnail, CellRectanglesOfEveryLayout) {
    // A layout added without a row here fails at this count instead of going untested.
    ASSERT_EQ(expected().size(), static_cast<qsizetype>(MULTIVIEW_LAYOUTS.size()));
    for (const Expected& row : expected()) {
        const MultiviewLayout* layout = multiview_layout(QString::fromLatin1(row.id));
        ASSERT_NE(layout, nullptr) << row.id;
        const QList<ThumbnailCell> cells = layout_thumbnail_cells(*layout, 100, 70);
        // Stops the test before the loop can index past the shorter list.
        ASSERT_EQ(cells.size(), row.rects.size()) << row.id;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i].rect, row.rects[i]) << row.id << " cell " << i + 1;
            EXPECT_EQ(cells[i].biggest, row.green.contains(static_cast<int>(i + 1)))
                << row.id << " cell " << i + 1;
        }
    }
}

// The painted picture: green for the big cell, grey for the others, the frame's colour between.
TEST(LayoutThumbnail, PaintsTheCellsAndFollowsTheHover) {
    for (const Expected& row : expected()) {
        LayoutThumbnailWidget w(QString::fromLatin1(row.id),
                                *multiview_layout(QString::fromLatin1(row.id)));
        // A style sheet's type selector matches the meta-object's class name, so the border and
        // background rules depend on this exact name.
        EXPECT_STREQ(w.metaObject()->className(), "LayoutThumbnailWidget");
        EXPECT_EQ(w.size(), QSize(100, 70));
        const QImage image = w.grab().toImage();
        for (qsizetype i = 0; i < row.rects.size(); ++i) {
            const QRect r = row.rects[i];
            const QColor want(row.green.contains(static_cast<int>(i + 1)) ? "#4a7c59" : "#3a3a3a");
            // Most of the rectangle is its fill (the number and the outline take the rest).
            int filled = 0;
            // QRect's bottom() and right() are inclusive: x = 8 with width 40 ends at 47, hence
            // the <=.
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    filled += image.pixelColor(x, y) == want ? 1 : 0;
            // A 25x15 cell has 375 pixels, so more than 125 must have the exact fill colour.
            EXPECT_GT(filled, r.width() * r.height() / 3) << row.id << " cell " << i + 1;
        }
        // The margin shows the background.
        EXPECT_EQ(image.pixelColor(5, 35).name(), QColor("#1a1a1a").name()) << row.id;
    }

    const MultiviewLayout& layout = *multiview_layout(QStringLiteral("1+2_left"));
    LayoutThumbnailWidget w(QStringLiteral("1+2_left"), layout);
    EXPECT_EQ(w.toolTip(), layout.name);
    EXPECT_EQ(
        w.styleSheet(),
        QStringLiteral("LayoutThumbnailWidget { border: 2px solid #444; background: #1a1a1a; }"));
    // sendEvent delivers before it returns, so the hover state can be checked on the next line.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&w, &enter);
    EXPECT_TRUE(w.is_hovered);
    EXPECT_EQ(w.styleSheet(),
              QStringLiteral(
                  "LayoutThumbnailWidget { border: 2px solid #4CAF50; background: #2a2a2a; }"));
    // x = 5 lies inside the 2 px border and left of the cells, which start at 8, so only the
    // background shows there.
    EXPECT_EQ(w.grab().toImage().pixelColor(5, 35).name(), QColor("#2a2a2a").name());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&w, &leave);
    EXPECT_FALSE(w.is_hovered);
    EXPECT_EQ(w.grab().toImage().pixelColor(5, 35).name(), QColor("#1a1a1a").name());
}

TEST(LayoutThumbnail, LeftPressEmitsTheLayoutId) {
    LayoutThumbnailWidget w(QStringLiteral("3x3"), *multiview_layout(QStringLiteral("3x3")));
    QSignalSpy clicked(&w, &LayoutThumbnailWidget::clicked);
    QTest::mousePress(&w, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mousePress(&w, Qt::MiddleButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicked.count(), 0);
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(10, 10));
    // Must hold before the first emission is indexed below.
    ASSERT_EQ(clicked.count(), 1); // on the press, before any release
    EXPECT_EQ(clicked[0][0].toString(), QStringLiteral("3x3"));
}

} // namespace
