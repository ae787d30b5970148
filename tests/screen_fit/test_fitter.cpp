// The window fitter: one per window, squeeze loop, minimum capping and target sizes.
#include "screen_fit/fit_scroll_area.h"
#include "screen_fit/fitter.h"
#include "screen_fit/settings.h"
#include "two_screens.h"

#include <QCursor>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

using namespace screen_fit;
using namespace two_screens;

namespace {

// The search goes by type among the window's direct children, so it finds the fitter whatever its
// object name. It gives null until fit_window has run on the window.
Fitter* fitter_of(QWidget& window) {
    return window.findChild<Fitter*>(QString(), Qt::FindDirectChildrenOnly);
}

// A window holding one scroll area around content of the given minimum size.
struct AreaWindow {
    // The Qt::Window flag keeps the window top-level even with a parent, so the parent only helps
    // to choose the screen and the frame. The label below takes height too, so the area gets less
    // than the whole client height.
    explicit AreaWindow(QSize content_min, QWidget* parent = nullptr) : window(parent, Qt::Window) {
        auto* layout = new QVBoxLayout(&window);
        content = new QWidget;
        content->setMinimumSize(content_min);
        area = new FitScrollArea(content);
        layout->addWidget(area);
        layout->addWidget(new QLabel(QStringLiteral("Below the area")));
    }
    QWidget window;
    QWidget* content;
    FitScrollArea* area;
};

class FitterTest : public ::testing::Test {
protected:
    // Puts the cursor on A, so a window without parent, anchor or position of its own is measured
    // against A in each test.
    void SetUp() override { QCursor::setPos(QPoint(50, 50)); }
};

TEST_F(FitterTest, OneFitterPerWindowFoundByType) {
    QWidget window, first_anchor, second_anchor;
    EXPECT_EQ(fit_window(&window, &first_anchor), &window);
    Fitter* fitter = fitter_of(window);
    ASSERT_NE(fitter, nullptr);
    EXPECT_EQ(fitter->objectName(), FITTER_NAME);
    EXPECT_EQ(fitter->anchor.get(), &first_anchor);

    // A call without an anchor keeps the stored one; only a new anchor replaces it, as the last
    // call of this test shows. The rename in between proves that the existing fitter is reused
    // without its name, as a lookup by name would add a second one.
    EXPECT_EQ(fit_window(&window), &window);
    EXPECT_EQ(fitter->anchor.get(), &first_anchor);
    fitter->setObjectName(QStringLiteral("renamed"));
    fit_window(&window, &second_anchor);
    EXPECT_EQ(window.findChildren<Fitter*>().size(), 1);
    EXPECT_EQ(fitter->anchor.get(), &second_anchor);
}

TEST_F(FitterTest, SqueezesOnlyTheDirectionsThatDoNotFit) {
    QWidget parent;
    show_at(parent, QPoint(2000, 50)); // on B: usable 784 x 584
    struct Case {
        QSize content_min;
        Squeeze expected;
    };
    // With 784 x 584 usable, a minimum of 1000 is too wide and one of 900 too high, while 500 and
    // 300 leave room for the label, the layout margins and the frame. The four rows cover both
    // directions on their own and together.
    const Case cases[] = {
        {{500, 300}, {false, false}},
        {{1000, 300}, {true, false}},
        {{500, 900}, {false, true}},
        {{1000, 900}, {true, true}},
    };
    for (const Case& c : cases) {
        // The window is hidden and nobody has moved it, so its parent decides the screen: B,
        // although the cursor is on A.
        AreaWindow w(c.content_min, &parent);
        fit_window(&w.window);
        EXPECT_EQ(w.area->squeezed(), c.expected)
            << c.content_min.width() << "x" << c.content_min.height();
        // The hidden window borrows its parent's frame. With 2 pixels on each side the limit is
        // 780 x 580.
        const QSize max = QSize(784, 584).shrunkBy(_frame_margins(&w.window, nullptr));
        EXPECT_LE(w.window.width(), max.width());
        EXPECT_LE(w.window.height(), max.height());
        // Only as small as needed: an unsqueezed direction keeps the content's full minimum.
        if (!c.expected.horizontal) {
            EXPECT_GE(w.area->minimumSizeHint().width(), c.content_min.width());
        }
        if (!c.expected.vertical) {
            EXPECT_GE(w.area->minimumSizeHint().height(), c.content_min.height());
        }
    }
}

TEST_F(FitterTest, RequestedMinimumIsCappedOnASmallScreenAndRestoredOnALargeOne) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Small content")));
    window.setMinimumSize(1000, 700);
    window.move(2000, 20); // centre on B

    fit_window(&window);
    Fitter* fitter = fitter_of(window);
    // The fitter keeps the minimum the window asked for apart from the capped one it sets. Reading
    // the capped value back as the request would lose the 1000 x 700 for good.
    EXPECT_EQ(fitter->requested_min, QSize(1000, 700));
    // No frame is known yet, so the 8/32/8/8 fallback counts: 784 - 16 = 768 wide and 584 - 40 =
    // 544 high.
    const QSize max_b = QSize(784, 584).shrunkBy(FALLBACK_FRAME);
    EXPECT_EQ(window.minimumSize(), max_b);
    EXPECT_EQ(window.size(), max_b);

    // The window's own code lowers its minimum: the next fit on a large screen restores it.
    window.setMinimumWidth(10);
    // On A the limit is 1888 x 1024, so the full request fits again. The window's own minimum now
    // reads 10 x 544, so 1000 x 700 can come only from requested_min.
    window.move(100, 100);
    fit_window(&window);
    EXPECT_EQ(window.minimumSize(), QSize(1000, 700));
    EXPECT_EQ(window.size(), QSize(1000, 700));
}

TEST_F(FitterTest, HiddenWindowGetsItsNaturalSizeOnceAndKeepsAnExplicitSize) {
    QWidget parent;
    show_at(parent, QPoint(100, 100));
    QWidget window(&parent, Qt::Window);
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("Content"));
    label->setMinimumSize(400, 300);
    layout->addWidget(label);

    fit_window(&window);
    Fitter* fitter = fitter_of(window);
    // The layout's total hint includes its margins, so it is larger than the label's 400 x 300.
    const QSize natural = layout->totalSizeHint();
    EXPECT_EQ(window.size(), natural);
    ASSERT_TRUE(fitter->last_size.has_value());
    EXPECT_EQ(*fitter->last_size, natural);

    // Resized by its own code: kept, and clamped into the bounds only when needed.
    window.resize(1500, 500);
    // The current size differs from last_size, which marks it as chosen by someone else. It fits
    // on A, so the fit leaves both the size and last_size as they are.
    fit_window(&window);
    EXPECT_EQ(window.size(), QSize(1500, 500));
    EXPECT_EQ(*fitter->last_size, natural);
    window.resize(5000, 100);
    fit_window(&window);
    const QSize max_a = QSize(1904, 1064).shrunkBy(_frame_margins(&window, nullptr));
    // Both directions are clamped, each to another bound: 5000 comes down to the largest client
    // width, and 100 goes up to the smallest height the layout accepts. As the fit changed the
    // size this time, last_size follows.
    EXPECT_EQ(window.size(), QSize(max_a.width(), layout->totalMinimumSize().height()));
    EXPECT_EQ(*fitter->last_size, window.size());
}

TEST_F(FitterTest, MaximisedOrFullScreenWindowIsLeftAlone) {
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Content")));
        // No screen here can hold 5000 x 5000, so a fit that did run would have to cap the
        // minimum. An unchanged minimum therefore proves that the window was skipped.
        window.setMinimumSize(5000, 5000);
        window.move(100, 100);
        window.setWindowState(state);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();
        const QRect geometry = window.geometry();
        const QSize minimum = window.minimumSize();

        fit_window(&window);
        Fitter* fitter = fitter_of(window);
        EXPECT_FALSE(fitter->watching);
        EXPECT_FALSE(fitter->last_size.has_value());
        // Calls the after-show check and the screen refit directly, since both can reach a
        // maximised window later without another fit_window call.
        fitter->_after_show();
        fitter->_refit_for_screen();
        settle();
        EXPECT_EQ(window.geometry(), geometry) << state;
        EXPECT_EQ(window.minimumSize(), minimum) << state;
        EXPECT_FALSE(fitter->last_size.has_value());
    }
}

TEST_F(FitterTest, HiddenWindowInASkipStateIsStillFitted) {
    QWidget window;
    window.setMinimumSize(3000, 2000);
    window.setWindowState(Qt::WindowMaximized);
    // The state alone does not stop a fit; the window must also be visible. Here the minimum is
    // capped to 1904 - 16 = 1888 by 1064 - 40 = 1024.
    fit_window(&window);
    EXPECT_EQ(window.minimumSize(), QSize(1904, 1064).shrunkBy(FALLBACK_FRAME));
}

TEST_F(FitterTest, VisibleWindowKeepsTheUsersSizeWithinBoundsAndGrowsBackOnlyFromTheFittedSize) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("Content"));
    label->setMinimumSize(300, 200);
    layout->addWidget(label);
    window.move(100, 100);
    fit_window(&window);
    Fitter* fitter = fitter_of(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    settle();
    const QSize natural = *fitter->last_size;

    // The user made it larger: kept, also with grow_back, since it is not the fitted size.
    window.resize(natural + QSize(200, 100));
    settle();
    // With grow_back set, a visible window goes to its natural size only if its current size
    // equals last_size. Any other size counts as the user's.
    fitter->fit(true);
    EXPECT_EQ(window.size(), natural + QSize(200, 100));
    // Back at the size of the last fit: grow_back gives the natural size.
    fitter->last_size = window.size();
    // Writing last_size by hand makes the enlarged size pass for a fitted one. The way back to the
    // natural size is then a shrink by 200 x 100, so the flag works in both directions.
    fitter->fit(true);
    EXPECT_EQ(window.size(), natural);
}

TEST_F(FitterTest, NoScrollAreaNoFlagsAndNoLayoutMeasuresTheWindow) {
    QWidget window;
    window.move(100, 100);
    // Declared after the window, so it is destroyed first, while the window still exists.
    Fitter fitter(&window, nullptr);
    const auto [minimum, hint] = fitter._measure({}, {});
    // A plain widget's minimum size hint is invalid: it counts as zero.
    EXPECT_EQ(minimum, QSize(0, 0));
    EXPECT_EQ(hint, window.sizeHint().expandedTo(QSize(0, 0)));
    // Without a layout the width of 100 plays no part. The last argument chooses between the
    // hint's height, 40, and the minimum's, 20.
    EXPECT_EQ(fitter._height_for(100, QSize(10, 20), QSize(30, 40), true), 40);
    EXPECT_EQ(fitter._height_for(100, QSize(10, 20), QSize(30, 40), false), 20);
}

TEST_F(FitterTest, HeightForWidthNeverBelowTheMinimum) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* label =
        new QLabel(QStringLiteral("A long text that wraps into several lines when narrow"));
    label->setWordWrap(true);
    layout->addWidget(label);
    Fitter fitter(&window, nullptr);
    ASSERT_TRUE(layout->hasHeightForWidth());
    const int wide = layout->totalHeightForWidth(2000);
    EXPECT_EQ(fitter._height_for(2000, QSize(0, 0), QSize(0, 0), true), wide);
    // The minimum height wins over the height for the width, whichever way the last argument is
    // set. Without that floor a wide window could end up lower than its content allows.
    EXPECT_EQ(fitter._height_for(2000, QSize(0, wide + 50), QSize(0, 0), true), wide + 50);
    EXPECT_EQ(fitter._height_for(2000, QSize(0, wide + 50), QSize(0, 0), false), wide + 50);
    // At 60 pixels the text breaks into more lines, so even the smaller variant needs more height
    // than the text at 2000.
    EXPECT_GT(fitter._height_for(60, QSize(0, 0), QSize(0, 0), false), wide);
}

} // namespace
