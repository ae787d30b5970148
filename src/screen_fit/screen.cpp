/*
 * Decides which screen a window belongs to and derives its usable area, frame margins and largest
 * client size from that. The choice runs from strong evidence to weak: the visible window's own
 * screen, an explicit position, the parent, the anchor, the cursor, and finally the window's
 * default or the primary screen.
 */
#include "screen_fit/screen.h"

#include "screen_fit/geometry.h"
#include "screen_fit/settings.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace screen_fit {

namespace {

QScreen* window_screen_of(QWidget* widget) {
    QWidget* top = widget->window();
    return top ? top->screen() : nullptr;
}

} // namespace

QScreen* _target_screen(const WidgetRef& window, const WidgetRef& anchor) {
    QWidget* win = window.get();
    if (!win)
        return QGuiApplication::primaryScreen();

    if (win->isVisible()) {
        if (QScreen* own = win->screen())
            return own;
    }
    // The centre decides, not the corner, so a window straddling two screens counts for the one
    // under its middle. A centre outside all screens falls through to the next source.
    if (win->testAttribute(Qt::WA_Moved)) {
        if (QScreen* at = QGuiApplication::screenAt(QRect(win->pos(), win->size()).center()))
            return at;
    }
    if (QWidget* parent = win->parentWidget()) {
        if (QScreen* s = window_screen_of(parent))
            return s;
    }
    // A destroyed anchor leads to the primary screen, whereas an anchor that was not given lets
    // the cursor decide.
    if (anchor.gone())
        return QGuiApplication::primaryScreen();
    if (QWidget* a = anchor.get()) {
        if (QScreen* s = window_screen_of(a))
            return s;
    }
    if (QScreen* under_cursor = QGuiApplication::screenAt(QCursor::pos()))
        return under_cursor;
    if (QScreen* own = win->screen())
        return own;
    return QGuiApplication::primaryScreen();
}

QRect _usable_rect(QScreen* screen) {
    return _usable_area(screen->availableGeometry());
}

QMargins _frame_margins(QWidget* window, QWidget* anchor) {
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    // Before its first show the window has no native frame to read, so a visible parent or anchor
    // window stands in as a sample of how the window system decorates windows.
    QWidget* candidates[3] = {window, nullptr, nullptr};
    if (QWidget* parent = window->parentWidget())
        candidates[1] = parent->window();
    if (anchor)
        candidates[2] = anchor->window();
    for (QWidget* candidate : candidates) {
        if (!candidate || !candidate->isVisible())
            continue;
        if (QWindow* handle = candidate->windowHandle()) {
            // Zero margins are taken as not known yet, and the next candidate is tried.
            const QMargins margins = handle->frameMargins();
            if (!margins.isNull())
                return margins;
        }
    }
    return FALLBACK_FRAME;
}

QSize max_client_size(QWidget* window, QWidget* anchor) {
    QScreen* screen = _target_screen(window, anchor);
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return _client_limit(_usable_rect(screen), _frame_margins(window, anchor));
}

} // namespace screen_fit
