// Catching up inside a long turn holds the user's input back for the event loop, and the loop
// then takes it up: a window manager's close met there closes the window, also when nothing
// else happens in the program afterwards; and a close left waiting unseen in the toolkit's
// queue is taken up with nothing else coming.
#include "base/gui_events.h"
#include "support/program_run.h"
#include "support/wait_until.h"
#include "support/x_server.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class CountingWindow : public QWidget {
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++closes;
        QWidget::closeEvent(event);
    }
};

using program_run::send_close;

TEST(GuiEvents, AWindowManagersCloseMetWhileCatchingUpWaitsForTheLoopAndClosesTheWindow) {
    SKIP_OR_FAIL_IN_CI(x_server::missing_xcb());
    CountingWindow window;
    window.resize(240, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    spin(200); // what the map brought is taken
    ASSERT_TRUE(send_close(window.winId()));
    // A long turn: the toolkit's reader thread queues the close meanwhile.
    QThread::msleep(300);
    gui_events::process_all_but_input();
    EXPECT_EQ(window.closes, 0) << "the close is input: it waits for the event loop";
    EXPECT_TRUE(wait_until([&] { return window.closes == 1; }, 3000))
        << "the close met while catching up was never acted on";
    EXPECT_FALSE(window.isVisible());
}

// However the close came to wait unseen in the toolkit's queue (here a pass that excludes input
// and wakes nothing, as a lost wake-up leaves it), the nudge lets it through.
TEST(GuiEvents, ACloseLeftWaitingUnseenIsActedOnWithNothingElseComing) {
    SKIP_OR_FAIL_IN_CI(x_server::missing_xcb());
    CountingWindow window;
    gui_events::keep_input_moving(&window);
    window.resize(240, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    spin(200);
    ASSERT_TRUE(send_close(window.winId()));
    QThread::msleep(300);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ASSERT_EQ(window.closes, 0);
    EXPECT_TRUE(wait_until([&] { return window.closes == 1; }, 3000))
        << "the close left waiting was never acted on";
    EXPECT_FALSE(window.isVisible());
}

} // namespace
