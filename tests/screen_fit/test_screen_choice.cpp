// Target screen, frame margins and the largest client size on two screens.
#include "screen_fit/screen.h"
#include "screen_fit/settings.h"
#include "two_screens.h"

#include <QCursor>
#include <QDialog>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

using namespace screen_fit;
using namespace two_screens;

namespace {

// Both points lie well inside their screen, so a default 300 x 200 window from show_at has its
// centre there too.
const QPoint ON_A(100, 100);
const QPoint ON_B(2000, 100);

class ScreenChoice : public ::testing::Test {
protected:
    void SetUp() override { QCursor::setPos(QPoint(50, 50)); }
    // The cursor is shared by the whole process, and several tests here move it to B or off the
    // screens, so it goes back to A for whatever runs next.
    void TearDown() override { QCursor::setPos(QPoint(50, 50)); }
};

TEST_F(ScreenChoice, VisibleWindowKeepsItsOwnScreen) {
    QWidget parent, anchor;
    show_at(parent, ON_A);
    show_at(anchor, ON_A);
    QDialog dialog(&parent);
    show_at(dialog, ON_B);
    ASSERT_EQ(dialog.screen(), screen_b());
    // Parent, anchor and cursor all point to A, so B can come only from the dialog itself.
    EXPECT_EQ(_target_screen(&dialog, &anchor), screen_b());
}

TEST_F(ScreenChoice, MovedHiddenWindowUsesTheScreenUnderItsCentre) {
    QWidget parent;
    show_at(parent, ON_A);
    QDialog dialog(&parent);
    dialog.resize(400, 300);
    // Top-left on A, centre on B.
    dialog.move(1800, 100);
    // The centre is at x = 1800 + 200 = 2000, past the border at 1920, so B wins although the
    // top-left corner is on A.
    EXPECT_EQ(_target_screen(&dialog, nullptr), screen_b());
    // Centre below every screen: the parent's screen.
    dialog.move(100, 2000);
    EXPECT_EQ(_target_screen(&dialog, nullptr), screen_a());
}

TEST_F(ScreenChoice, ParentComesBeforeAnchorAndAnchorBeforeCursor) {
    QWidget parent, anchor;
    show_at(parent, ON_A);
    show_at(anchor, ON_B);
    QCursor::setPos(ON_B);
    QDialog child(&parent);
    // Anchor and cursor are both on B, so A proves that the parent is asked first.
    EXPECT_EQ(_target_screen(&child, &anchor), screen_a());

    QWidget parentless;
    EXPECT_EQ(_target_screen(&parentless, &anchor), screen_b());
    QCursor::setPos(ON_A);
    EXPECT_EQ(_target_screen(&parentless, &anchor), screen_b());
}

TEST_F(ScreenChoice, WithoutParentOrAnchorCursorThenOwnScreen) {
    QWidget window;
    QCursor::setPos(ON_B);
    EXPECT_EQ(_target_screen(&window, nullptr), screen_b());
    // No screen contains this point, so the cursor gives no answer and the window's own screen,
    // set to B below, is the last resort.
    QCursor::setPos(QPoint(5000, 5000));
    window.setScreen(screen_b());
    EXPECT_EQ(_target_screen(&window, nullptr), screen_b());
}

TEST_F(ScreenChoice, DestroyedAnchorOrWindowGivesThePrimaryScreen) {
    QCursor::setPos(ON_B);
    QWidget window;
    window.setScreen(screen_b());
    auto anchor = std::make_unique<QWidget>();
    show_at(*anchor, ON_B);
    const WidgetRef anchor_ref(anchor.get());
    anchor.reset();
    // A destroyed anchor is not treated like a missing one. With nullptr the cursor on B would
    // decide; here the choice goes straight to the primary screen, although the cursor and the
    // window's own screen both say B.
    EXPECT_EQ(_target_screen(&window, anchor_ref), screen_a());

    // Visible, the window's own screen wins before the anchor is looked at.
    show_at(window, ON_B);
    EXPECT_EQ(_target_screen(&window, anchor_ref), screen_b());

    auto gone = std::make_unique<QWidget>();
    // The reference must be taken while the widget lives, as it is what later tells that the
    // widget has gone.
    const WidgetRef gone_ref(gone.get());
    gone.reset();
    EXPECT_EQ(_target_screen(gone_ref, nullptr), screen_a());
}

TEST_F(ScreenChoice, MaxClientSizeUsesTheFallbackFrameUntilAFrameIsKnown) {
    QWidget window;
    QCursor::setPos(ON_A);
    // A: 1920 x 1080 less 8 on each side, less the 8/32/8/8 fallback frame.
    EXPECT_EQ(max_client_size(&window), QSize(1920 - 16 - 16, 1080 - 16 - 40));
    QCursor::setPos(ON_B);
    // Gives 768 x 544 on B, against 1888 x 1024 on A.
    EXPECT_EQ(max_client_size(&window), QSize(800 - 16 - 16, 600 - 16 - 40));
    EXPECT_EQ(_usable_rect(screen_b()), QRect(1928, 8, 784, 584));

    // Shown, the window's own frame counts.
    show_at(window, ON_B);
    const QMargins native = window.windowHandle()->frameMargins();
    ASSERT_FALSE(native.isNull());
    EXPECT_EQ(_frame_margins(&window, nullptr), native);
    EXPECT_EQ(max_client_size(&window),
              QSize(784 - native.left() - native.right(), 584 - native.top() - native.bottom()));
}

TEST_F(ScreenChoice, FrameMarginsComeFromWindowParentOrAnchorInThatOrder) {
    QWidget frameless_parent(nullptr, Qt::FramelessWindowHint);
    show_at(frameless_parent, ON_A);
    // A precondition: only a parent reporting an empty frame shows that such a parent is passed
    // over.
    ASSERT_TRUE(frameless_parent.windowHandle()->frameMargins().isNull());
    QWidget anchor;
    show_at(anchor, ON_A);
    const QMargins anchor_frame = anchor.windowHandle()->frameMargins();
    ASSERT_FALSE(anchor_frame.isNull());

    QDialog dialog(&frameless_parent);
    // The parent's window reports no frame: skipped, then the anchor, then the fallback.
    EXPECT_EQ(_frame_margins(&dialog, &anchor), anchor_frame);
    EXPECT_EQ(_frame_margins(&dialog, nullptr), FALLBACK_FRAME);
    anchor.hide();
    // A hidden window's frame no longer counts, even though the anchor had a real one a moment
    // ago.
    EXPECT_EQ(_frame_margins(&dialog, &anchor), FALLBACK_FRAME);

    // A frameless window has no frame, shown or not, whatever its neighbours have.
    QWidget frameless(nullptr, Qt::FramelessWindowHint);
    // An empty frame is the right answer here and must not be taken for an unknown one, which
    // would bring in the fallback and cost 16 x 40 pixels.
    EXPECT_EQ(_frame_margins(&frameless, &anchor), QMargins());
    show_at(frameless, ON_A);
    EXPECT_EQ(_frame_margins(&frameless, &anchor), QMargins());
    EXPECT_EQ(max_client_size(&frameless), QSize(1904, 1064));
}

} // namespace
