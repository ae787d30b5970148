// Placement before the first show, the checks after each show and following the screen.
#include "screen_fit/dialog_fit.h"
#include "screen_fit/fitter.h"
#include "screen_fit/geometry.h"
#include "screen_fit/settings.h"
#include "two_screens.h"

#include <QCursor>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

using namespace screen_fit;
using namespace two_screens;

namespace {

// Gives null for a window that fit_window or fit_dialog has not handled yet, so call it after
// them.
Fitter* fitter_of(QWidget& window) {
    return window.findChild<Fitter*>(QString(), Qt::FindDirectChildrenOnly);
}

// A top-level window whose content wants about `content` pixels.
struct ContentWindow {
    // The size is set as the label's minimum, so the window cannot go below it plus the layout
    // margins unless the content is made to scroll.
    explicit ContentWindow(QSize content, QWidget* parent = nullptr) : window(parent, Qt::Window) {
        auto* layout = new QVBoxLayout(&window);
        label = new QLabel(QStringLiteral("Content"));
        label->setMinimumSize(content);
        layout->addWidget(label);
    }
    QWidget window;
    QLabel* label;
};

class Placement : public ::testing::Test {
protected:
    // The cursor waits on A, so a window that lands on B got there through its anchor, its parent
    // or its own position.
    void SetUp() override { QCursor::setPos(QPoint(50, 50)); }
};

TEST_F(Placement, ParentlessWindowWithAnAnchorIsCentredOnTheAnchorsScreen) {
    QWidget anchor;
    show_at(anchor, QPoint(2000, 50));
    ASSERT_EQ(anchor.screen(), screen_b());

    ContentWindow w(QSize(301, 200));
    fit_window(&w.window, &anchor);
    // Not shown yet: the frame is borrowed from the anchor's window.
    const QMargins frame = anchor.windowHandle()->frameMargins();
    const QSize outer = _outer_size(w.window.size(), frame);
    // Centring on the whole of B gives the same point as centring on its usable area, because the
    // 8 pixel margin is equal on all sides.
    const QPoint centred = _centred_pos(B_GEOMETRY, outer);
    EXPECT_EQ(w.window.pos(), centred);
    // Qt sets this attribute when a widget is moved by code. It tells the window system to respect
    // the position, and later fits that the window already has a place.
    EXPECT_TRUE(w.window.testAttribute(Qt::WA_Moved));

    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    settle();
    EXPECT_EQ(w.window.screen(), screen_b());
    // For a top-level widget pos() means the corner of the frame, not of the client area, so the
    // centred point must show up unchanged in frameGeometry().
    EXPECT_EQ(w.window.frameGeometry().topLeft(), centred);
}

TEST_F(Placement, WindowsNobodyPositionedAreLeftToTheWindowSystem) {
    QWidget parent, anchor;
    show_at(parent, QPoint(100, 100));
    show_at(anchor, QPoint(2000, 50));
    // A parent is enough to leave the placing to the window system, even when an anchor on another
    // screen is given. The cast is needed because both list elements must have the same type.
    for (QWidget* a : {static_cast<QWidget*>(nullptr), &anchor}) {
        ContentWindow child(QSize(200, 100), &parent);
        fit_window(&child.window, a);
        EXPECT_FALSE(child.window.testAttribute(Qt::WA_Moved));
    }
    ContentWindow alone(QSize(200, 100));
    fit_window(&alone.window);
    EXPECT_FALSE(alone.window.testAttribute(Qt::WA_Moved));
}

TEST_F(Placement, PositionedWindowKeepsItsPlaceOrIsClampedIntoTheScreen) {
    ContentWindow w(QSize(200, 100));
    w.window.move(300, 400);
    fit_window(&w.window);
    EXPECT_EQ(w.window.pos(), QPoint(300, 400));

    // Straddling the two screens with its centre on B: pulled inside B.
    ContentWindow straddling(QSize(400, 300));
    straddling.window.resize(420, 320);
    straddling.window.move(1800, 100);
    // The centre lies at x = 1800 + 210 = 2010, which is on B. The clamp then moves the left edge
    // from 1800 to 1920, the edge of the screen itself and not the 1928 of the usable area.
    fit_window(&straddling.window);
    EXPECT_EQ(straddling.window.pos(), QPoint(1920, 100));

    // Centred before: a later fit before the show only clamps.
    QWidget anchor;
    show_at(anchor, QPoint(2000, 50));
    ContentWindow centred(QSize(200, 100));
    fit_window(&centred.window, &anchor);
    const QPoint first = centred.window.pos();
    // The first fit moved the window, so it now counts as positioned and is not centred again. It
    // already lies inside B, so the clamp changes nothing.
    fit_window(&centred.window);
    EXPECT_EQ(centred.window.pos(), first);
}

TEST_F(Placement, ShowEventStartsBothChecksAndPassesOn) {
    QWidget window, other;
    Fitter fitter(&window, nullptr);
    EXPECT_EQ(fitter.now_timer->interval(), 0);
    EXPECT_EQ(fitter.late_timer->interval(), LATE_CHECK_MS);
    EXPECT_TRUE(fitter.now_timer->isSingleShot());
    EXPECT_TRUE(fitter.late_timer->isSingleShot());

    // Neither another event on the window nor a show event of another widget may start the timers.
    // The filter is called directly and no events are processed in between, so a started timer
    // would still be active when checked.
    QEvent hide(QEvent::Hide);
    EXPECT_FALSE(fitter.eventFilter(&window, &hide));
    QShowEvent show;
    EXPECT_FALSE(fitter.eventFilter(&other, &show));
    EXPECT_FALSE(fitter.now_timer->isActive());
    EXPECT_FALSE(fitter.late_timer->isActive());
    // Returning false lets the window receive its own show event; true would swallow it.
    EXPECT_FALSE(fitter.eventFilter(&window, &show));
    EXPECT_TRUE(fitter.now_timer->isActive());
    EXPECT_TRUE(fitter.late_timer->isActive());
}

TEST_F(Placement, AfterShowPullsTheFrameBackInsideTheScreen) {
    ContentWindow w(QSize(200, 100));
    w.window.move(100, 100);
    fit_window(&w.window);
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    settle();
    Fitter* fitter = fitter_of(w.window);

    // Inside the 8 pixel margin but inside the available geometry: stays.
    w.window.move(1920 - w.window.frameGeometry().width() - 2, 2);
    // The frame now ends 2 pixels from the right edge of A and starts 2 from the top. The check
    // after a show is thus laxer than the usable area that sizes are measured against.
    settle();
    const QPoint near_edge = w.window.frameGeometry().topLeft();
    fitter->_after_show();
    EXPECT_EQ(w.window.frameGeometry().topLeft(), near_edge);

    // Sticking out at the bottom right of B: moved by the least distance.
    w.window.move(2600, 500);
    settle();
    // The check clamps into the screen the window is on, so the move to B must have arrived before
    // it runs.
    ASSERT_EQ(w.window.screen(), screen_b());
    settle();
    fitter->_after_show();
    settle();
    const QRect frame = w.window.frameGeometry();
    // B ends at 1920 + 800 = 2720 and at 600, so the frame's right and bottom edges come to rest
    // exactly there.
    EXPECT_EQ(frame.topLeft(), QPoint(2720 - frame.width(), 600 - frame.height()));
    EXPECT_TRUE(screen_b()->availableGeometry().contains(frame));

    // A later show runs the check by itself.
    w.window.hide();
    w.window.move(2600, 500);
    w.window.show();
    // Waiting runs the event loop, which the timers started by the show event need in order to
    // fire.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return screen_b()->availableGeometry().contains(w.window.frameGeometry()); }));
}

TEST_F(Placement, AfterShowLeavesHiddenWindowsAlone) {
    ContentWindow w(QSize(200, 100));
    w.window.move(100, 100);
    fit_window(&w.window);
    Fitter* fitter = fitter_of(w.window);
    // The width of 10 is a marker: it must survive a check on a window that was never shown.
    w.window.setMinimumWidth(10);
    fitter->_after_show();
    EXPECT_EQ(w.window.minimumWidth(), 10);
}

TEST_F(Placement, MovingToTheOtherScreenRefitsTheWindow) {
    ContentWindow w(QSize(1200, 700));
    w.window.move(100, 100);
    fit_dialog(&w.window);
    Fitter* fitter = fitter_of(w.window);
    // There is no native window before the first show, so there is no screen change to follow yet.
    EXPECT_FALSE(fitter->watching);
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    settle();
    // The after-show check found the native window and follows its screen from now on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fitter->watching; }));
    EXPECT_EQ(fitter->screen, screen_a());
    const QSize on_a = w.window.size();
    // The way back to A relies on this: a window grows back only while its size is the one the
    // last fit gave it.
    ASSERT_EQ(on_a, *fitter->last_size);
    // Makes the later wait for a width below 800 meaningful, as it cannot be true from the start.
    ASSERT_GT(on_a.width(), 800);

    w.window.move(2000, 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fitter->screen == screen_b(); }));
    // The label alone asks for 1200 pixels, so this width is reached only because the dialog's
    // content can be squeezed. The refit comes after the screen change, hence a wait of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.window.width() < 800; }));
    const QMargins frame = w.window.windowHandle()->frameMargins();
    const QSize max_b = QSize(784, 584).shrunkBy(frame);
    EXPECT_LE(w.window.width(), max_b.width());
    EXPECT_LE(w.window.height(), max_b.height());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return screen_b()->availableGeometry().contains(w.window.frameGeometry()); }));

    // Still at the size the fit gave it: back on A it grows back to its natural size.
    w.window.move(100, 100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.window.size() == on_a; }));
    EXPECT_EQ(fitter->screen, screen_a());
}

TEST_F(Placement, AvailableGeometryChangeRefitsOnTheNextPass) {
    QWidget window;
    window.setMinimumWidth(400);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Content")));
    window.move(100, 100);
    fit_window(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Fitter* fitter = fitter_of(window);
    // Until the fitter is watching, a signal from the screen would have no effect and the test
    // would fail for the wrong reason.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fitter->watching; }));

    window.setMinimumWidth(50);
    // The signal is emitted by hand with the unchanged geometry, so the refit must come from the
    // signal itself. The minimum going from 50 back to the requested 400 shows that it ran.
    emit screen_a()->availableGeometryChanged(screen_a()->availableGeometry());
    EXPECT_EQ(window.minimumWidth(), 50); // deferred, not inside the signal
    settle();
    EXPECT_EQ(window.minimumWidth(), 400);

    // A signal on a screen the window is not on starts nothing.
    window.setMinimumWidth(50);
    emit screen_b()->availableGeometryChanged(screen_b()->availableGeometry());
    settle();
    EXPECT_EQ(window.minimumWidth(), 50);
}

} // namespace
