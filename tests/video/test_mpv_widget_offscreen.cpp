// Real libmpv in a player widget on a platform without windows (offscreen), while an X
// display is there to be found: the player must not open a window of its own on it, where it
// would lie over other programs' windows.
#include "support/test_media.h"
#include "support/wait_until.h"
#include "support/x_server.h"
#include "video/mpv_widget.h"
#include "video/player_handle.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

// The windows of this process mapped on the display, at any depth below the root.
int mapped_windows_of_this_process(Display* display) {
    const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
    int found = 0;
    std::vector<Window> pending{DefaultRootWindow(display)};
    while (!pending.empty()) {
        const Window w = pending.back();
        pending.pop_back();
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, w, &root, &parent, &children, &count))
            continue;
        for (unsigned int i = 0; i < count; ++i) {
            const Window child = children[i];
            pending.push_back(child);
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(display, child, &attributes) ||
                attributes.map_state != IsViewable)
                continue;
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, left = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(display, child, pid_atom, 0, 1, False, XA_CARDINAL, &type,
                                   &format, &items, &left, &data) == Success &&
                data && items == 1 && format == 32 &&
                static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == getpid())
                ++found;
            if (data)
                XFree(data);
        }
        if (children)
            XFree(children);
    }
    return found;
}

TEST(OffscreenPlayer, PlaysWithoutPuttingAWindowOnTheDisplay) {
    SKIP_OR_FAIL_IN_CI(x_server::missing_display());
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    auto widget =
        std::make_unique<MPVWidget>(nullptr, false, [](const QString&, const QString&) {});
    widget->resize(320, 180);
    widget->show();
    ASSERT_NE(widget->player(), nullptr);
    widget->player()->set_property(QStringLiteral("ao"), QStringLiteral("null"));
    QSignalSpy started(widget.get(), &MPVWidget::playbackStarted);
    widget->play(test_media::mpegts());
    // It still plays: a start is reported as with a window to draw into.
    EXPECT_TRUE(wait_until([&] { return started.count() > 0; }, 10000));
    // A window libmpv opens comes up with the player's output, before the stream plays.
    spin(500);
    EXPECT_EQ(mapped_windows_of_this_process(display), 0);
    widget.reset();
    XCloseDisplay(display);
}

} // namespace
