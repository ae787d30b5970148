// The probe against the real X server: windows made here with Xlib, Qt's own windows, and ids
// the server does not know.
#include "platform/x11_probe.h"
#include "support/x_server.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <X11/Xlib.h>

namespace {

class X11ProbeTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_OR_FAIL_IN_CI(x_server::missing_display());
        dpy = XOpenDisplay(nullptr);
        ASSERT_NE(dpy, nullptr);
    }
    void TearDown() override {
        if (dpy)
            XCloseDisplay(dpy);
    }
    // Top-level windows bypass any window manager on the display (override-redirect): one would
    // map them in its own time, in a frame of its own.
    Window make(Window parent, int x, int y, unsigned w, unsigned h) {
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        const Window win = XCreateWindow(dpy, parent, x, y, w, h, 0, CopyFromParent, InputOutput,
                                         CopyFromParent, CWOverrideRedirect, &attributes);
        XSync(dpy, False);
        return win;
    }
    static QString hex(Window w) { return QStringLiteral("0x") + QString::number(w, 16); }
    Display* dpy = nullptr;
};

TEST_F(X11ProbeTest, DescribesTheContainerAndItsChildrenInServerOrder) {
    const Window container = make(DefaultRootWindow(dpy), 0, 0, 200, 100);
    EXPECT_EQ(describe_video_window(static_cast<qint64>(container)),
              QStringLiteral("container %1 200x100 UNMAPPED; NO VIDEO WINDOW INSIDE IT")
                  .arg(hex(container)));
    EXPECT_FALSE(window_is_mapped(static_cast<qint64>(container)));

    const Window a = make(container, 5, 6, 30, 20);
    const Window b = make(container, -3, -4, 10, 10);
    XMapWindow(dpy, a);
    XSync(dpy, False);
    // Mapped inside an unmapped container: not viewable.
    EXPECT_EQ(describe_video_window(static_cast<qint64>(container)),
              QStringLiteral("container %1 200x100 UNMAPPED; video %2 30x20+5+6 UNVIEWABLE; "
                             "video %3 10x10+-3+-4 UNMAPPED")
                  .arg(hex(container), hex(a), hex(b)));

    XMapWindow(dpy, container);
    XSync(dpy, False);
    EXPECT_EQ(describe_video_window(static_cast<qint64>(container)),
              QStringLiteral("container %1 200x100 VIEWABLE; video %2 30x20+5+6 VIEWABLE; "
                             "video %3 10x10+-3+-4 UNMAPPED")
                  .arg(hex(container), hex(a), hex(b)));
    EXPECT_TRUE(window_is_mapped(static_cast<qint64>(container)));
    // A child as the container: mapped inside a viewable parent.
    EXPECT_TRUE(window_is_mapped(static_cast<qint64>(a)));
    EXPECT_FALSE(window_is_mapped(static_cast<qint64>(b)));
    XDestroyWindow(dpy, container);
    XSync(dpy, False);
}

// An id the server does not know is an X error on the probe's connection: it is the failed
// request's status, the process goes on and the probe stays ready.
TEST_F(X11ProbeTest, UnknownAndDestroyedWindowsAreNotReadable) {
    const Window gone = make(DefaultRootWindow(dpy), 0, 0, 50, 50);
    XDestroyWindow(dpy, gone);
    XSync(dpy, False);
    for (const qint64 id : {static_cast<qint64>(gone), qint64(0x7ffffff0)}) {
        EXPECT_EQ(describe_video_window(id), QStringLiteral("(container not readable)"));
        EXPECT_TRUE(window_is_mapped(id)); // cannot tell: no wait
    }
    EXPECT_NE(X11_PROBE.lib, nullptr);
    EXPECT_NE(X11_PROBE.dpy, nullptr);
    EXPECT_FALSE(X11_PROBE.off);
    // Still answering afterwards.
    const Window live = make(DefaultRootWindow(dpy), 0, 0, 20, 10);
    EXPECT_TRUE(describe_video_window(static_cast<qint64>(live))
                    .startsWith(QStringLiteral("container %1 20x10 UNMAPPED").arg(hex(live))));
    XDestroyWindow(dpy, live);
    XSync(dpy, False);
}

// Only the unmapped children that are not the caller's own are mapped; a window the server does
// not know maps nothing and leaves the probe answering.
TEST_F(X11ProbeTest, MapsTheUnmappedChildrenThatAreNotOurOwn) {
    const Window container = make(DefaultRootWindow(dpy), 0, 0, 200, 100);
    const Window theirs = make(container, 0, 0, 200, 100);
    const Window ours = make(container, 0, 0, 20, 10);
    const Window shown = make(container, 30, 0, 20, 10);
    XMapWindow(dpy, shown);
    XSync(dpy, False);
    EXPECT_EQ(map_unmapped_children(static_cast<qint64>(container), {static_cast<qint64>(ours)}),
              1);
    EXPECT_EQ(describe_video_window(static_cast<qint64>(container)),
              QStringLiteral("container %1 200x100 UNMAPPED; video %2 200x100+0+0 UNVIEWABLE; "
                             "video %3 20x10+0+0 UNMAPPED; video %4 20x10+30+0 UNVIEWABLE")
                  .arg(hex(container), hex(theirs), hex(ours), hex(shown)));
    EXPECT_EQ(map_unmapped_children(static_cast<qint64>(container), {static_cast<qint64>(ours)}),
              0);

    const Window gone = make(DefaultRootWindow(dpy), 0, 0, 50, 50);
    XDestroyWindow(dpy, gone);
    XSync(dpy, False);
    EXPECT_EQ(map_unmapped_children(static_cast<qint64>(gone), {}), 0);
    EXPECT_EQ(map_unmapped_children(0, {}), 0);
    EXPECT_TRUE(describe_video_window(static_cast<qint64>(container))
                    .startsWith(QStringLiteral("container %1 ").arg(hex(container))));
    XDestroyWindow(dpy, container);
    XSync(dpy, False);
}

// Xlib's error handler is one for the whole process, and libmpv's outputs and the toolkit set it
// from their own threads: the probe never replaces it, not even for a moment, whatever it asks.
TEST_F(X11ProbeTest, NeverReplacesTheProcesssErrorHandler) {
    // The toolkit's platform has turned Xlib's locking on, which this test's second thread needs.
    SKIP_OR_FAIL_IN_CI(x_server::missing_xcb());
    const Window container = make(DefaultRootWindow(dpy), 0, 0, 200, 100);
    make(container, 0, 0, 200, 100);
    const Window gone = make(DefaultRootWindow(dpy), 0, 0, 50, 50);
    XDestroyWindow(dpy, gone);
    XSync(dpy, False);
    static std::atomic<int> calls{0};
    const XErrorHandler others = [](Display*, XErrorEvent*) {
        ++calls;
        return 0;
    };
    const XErrorHandler before = XSetErrorHandler(others);
    std::atomic<bool> stop{false};
    std::atomic<int> replaced{0};
    std::thread watcher([&] {
        while (!stop)
            if (XSetErrorHandler(others) != others)
                ++replaced;
    });
    for (int i = 0; i < 200; ++i) {
        describe_video_window(static_cast<qint64>(container));
        describe_video_window(static_cast<qint64>(gone)); // an error on the probe's connection
        map_unmapped_children(static_cast<qint64>(container), {});
    }
    stop = true;
    watcher.join();
    XSetErrorHandler(before);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(calls, 0) << "the probe's own errors reached the process's handler";
    EXPECT_EQ(describe_video_window(static_cast<qint64>(gone)),
              QStringLiteral("(container not readable)"));
    XDestroyWindow(dpy, container);
    XSync(dpy, False);
}

// Qt's own windows, read over the probe's separate connection.
TEST_F(X11ProbeTest, QtWindowsShownAndHidden) {
    SKIP_OR_FAIL_IN_CI(x_server::missing_xcb());
    QWidget hidden;
    hidden.resize(120, 80);
    const qint64 hidden_id = static_cast<qint64>(hidden.winId());
    EXPECT_FALSE(window_is_mapped(hidden_id));

    QWidget shown;
    shown.setWindowFlag(Qt::X11BypassWindowManagerHint);
    shown.resize(160, 90);
    auto* inner = new QWidget(&shown);
    inner->setGeometry(10, 12, 50, 40);
    const qint64 inner_id = static_cast<qint64>(inner->winId());
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    const qint64 id = static_cast<qint64>(shown.winId());
    EXPECT_TRUE(window_is_mapped(id));
    EXPECT_TRUE(window_is_mapped(inner_id));
    const QString text = describe_video_window(id);
    EXPECT_TRUE(text.startsWith(QStringLiteral("container %1 ").arg(hex(static_cast<Window>(id)))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(
        QStringLiteral("video %1 50x40+10+12 VIEWABLE").arg(hex(static_cast<Window>(inner_id)))))
        << text.toStdString();
}

} // namespace
