#include "support/own_window_grab.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QSet>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <gtest/gtest.h>

#include <cstring>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr int RAISE_TRIES = 40;
constexpr int PAINT_WAIT_MS = 150;

// A connection of its own, so that the server can be held while the window stack is read and
// the pixels taken; opened once.
Display* connection() {
    static Display* const dpy = XOpenDisplay(nullptr);
    return dpy;
}

// The child of the root window that `window` lies in (itself, or the frame a window manager
// put it in).
Window top_level_of(Display* dpy, Window window) {
    for (;;) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(dpy, window, &root, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            return window;
        window = parent;
    }
}

// The top levels of this program's windows.
QSet<Window> own_top_levels(Display* dpy) {
    QSet<Window> own;
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->handle() && w->isVisible())
            own.insert(top_level_of(dpy, static_cast<Window>(w->winId())));
    return own;
}

// Whether a mapped window of another program stands above `top` over `area` (root
// coordinates), or `top` is not found among the root's children. Read with the server held.
bool covered_by_others(Display* dpy, Window top, const QSet<Window>& own, const QRect& area) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count))
        return true;
    bool above = false; // past `top`: the children come bottom first
    bool covered = false;
    for (unsigned i = 0; i < count && !covered; ++i) {
        if (children[i] == top) {
            above = true;
            continue;
        }
        if (!above || own.contains(children[i]))
            continue;
        XWindowAttributes a;
        if (!XGetWindowAttributes(dpy, children[i], &a) || a.map_state != IsViewable ||
            a.c_class != InputOutput)
            continue;
        covered = QRect(a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width)
                      .intersects(area);
    }
    if (children)
        XFree(children);
    return covered || !above;
}

QImage to_image(XImage* x) {
    QImage image(x->width, x->height, QImage::Format_RGB32);
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        if (!mask)
            return 0;
        int shift = 0;
        while (!(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        return static_cast<int>(((pixel >> shift) & mask) * 255 / mask);
    };
    for (int y = 0; y < x->height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int px = 0; px < x->width; ++px) {
            const unsigned long p = XGetPixel(x, px, y);
            line[px] =
                qRgb(channel(p, x->red_mask), channel(p, x->green_mask), channel(p, x->blue_mask));
        }
    }
    return image;
}

// The pixels of `area`, black where it leaves the screen, when no other program's window covers
// it; a null image otherwise, or when `covered_anyway`, the pixels whatever covers them.
QImage read_unless_covered(Display* dpy, Window top, const QRect& area, bool covered_anyway) {
    const QSet<Window> own = own_top_levels(dpy);
    const QRect screen(0, 0, DisplayWidth(dpy, DefaultScreen(dpy)),
                       DisplayHeight(dpy, DefaultScreen(dpy)));
    const QRect shown = area & screen;
    XGrabServer(dpy);
    QImage image;
    if (covered_anyway || !covered_by_others(dpy, top, own, area)) {
        image = QImage(area.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        XImage* x = shown.isEmpty()
                        ? nullptr
                        : XGetImage(dpy, DefaultRootWindow(dpy), shown.x(), shown.y(),
                                    static_cast<unsigned>(shown.width()),
                                    static_cast<unsigned>(shown.height()), AllPlanes, ZPixmap);
        if (x) {
            const QImage part = to_image(x);
            XDestroyImage(x);
            for (int y = 0; y < part.height(); ++y)
                std::memcpy(image.scanLine(y + shown.y() - area.y()) +
                                (shown.x() - area.x()) * sizeof(QRgb),
                            part.constScanLine(y), part.width() * sizeof(QRgb));
        }
    }
    XUngrabServer(dpy);
    XFlush(dpy);
    return image;
}

// What this program sent the server is drawn there: a round trip on Qt's own connection.
void sync_own_drawing() {
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        if (Display* own = x11->display())
            XSync(own, False);
}

void spin(int ms) {
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

QImage grab_own_window(QWidget* widget, const QRect& rect) {
    const QRect local = rect.isEmpty() ? widget->rect() : rect;
    const QRect area(widget->mapToGlobal(local.topLeft()), local.size());
    Display* dpy = connection();
    if (!dpy) {
        ADD_FAILURE() << "no X server to read the screen of";
        return {};
    }
    // What the window drew is on the server before its pixels are read.
    sync_own_drawing();
    const Window top = top_level_of(dpy, static_cast<Window>(widget->window()->winId()));
    for (int i = 0; i < RAISE_TRIES; ++i) {
        const QImage image = read_unless_covered(dpy, top, area, false);
        if (!image.isNull())
            return image;
        // Raised, the window paints the area the other one covered: Qt's part at once, the
        // video players' with their next frames.
        widget->window()->raise();
        widget->window()->repaint();
        spin(PAINT_WAIT_MS);
        sync_own_drawing();
    }
    ADD_FAILURE() << "other programs' windows kept covering this test's window";
    return read_unless_covered(dpy, top, area, true);
}
