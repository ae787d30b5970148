// Catching up inside a long turn holds the user's input back for the event loop, and the loop
// then takes it up: a window manager's close met there closes the window, also when nothing
// else happens in the program afterwards; and a close left waiting unseen in the toolkit's
// queue is taken up with nothing else coming.
#include "base/gui_events.h"
#include "support/wait_until.h"
#include "support/x_server.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <X11/Xlib.h>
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

// WM_DELETE_WINDOW, from a connection of its own as a window manager sends it.
bool send_close(unsigned long window) {
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy)
        return false;
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = window;
    ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, window, False, NoEventMask, &ev);
    XSync(dpy, False);
    XCloseDisplay(dpy);
    return true;
}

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
