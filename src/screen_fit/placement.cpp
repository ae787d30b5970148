// Placement before the first show, the after-show checks and screen tracking of the fitter.
#include "screen_fit/fitter.h"

#include "base/guarded.h"
#include "screen_fit/geometry.h"
#include "screen_fit/settings.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace screen_fit {

// Both timers lead to the same check. Starting a running timer again restarts its delay, so quick
// repeated shows do not pile up checks.
QTimer* Fitter::_timer(int msec) {
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(msec);
    connect(timer, &QTimer::timeout, this, &Fitter::_after_show);
    return timer;
}

// Returning false lets the event go on to the window. The checks wait for the timers, because at
// this point the show is still being processed.
bool Fitter::eventFilter(QObject* obj, QEvent* event) {
    if (event->type() == QEvent::Show && obj == window.data()) {
        now_timer->start();
        late_timer->start();
    }
    return false;
}

void Fitter::_after_show() {
    guarded(QStringLiteral("[screen_fit] Checking the shown window failed: "), [&] {
        QPointer<Fitter> self(this);
        QPointer<QWidget> win = window;
        // The window may have been hidden, maximised or destroyed between the Show event and the
        // timeout.
        if (!win || !win->isVisible() || (win->windowState() & STATE_SKIP))
            return;
        fit(false);
        if (!self || !win)
            return;
        QPointer<QScreen> now_on = win->screen();
        if (!now_on)
            return;
        // The whole available geometry counts here, without SCREEN_MARGIN, so a window reaching
        // into that border is not moved.
        const QRect avail = now_on->availableGeometry();
        const QRect frame = win->frameGeometry();
        if (avail.contains(frame))
            return;
        const QPoint pos = _clamp_pos(frame.topLeft(), avail, frame.size());
        if (pos != frame.topLeft())
            win->move(pos);
    });
}

void Fitter::_place_before_show(QWidget* win, QScreen* target_screen, const QMargins& frame,
                                std::optional<QSize> target) {
    const bool moved = win->testAttribute(Qt::WA_Moved);
    // A window that has a parent, or was given no anchor, is positioned here only if a position
    // was set explicitly. given() stays true after the anchor is destroyed, so such a window is
    // still centred.
    const bool parentless = !win->parentWidget() && anchor.given();
    if (!moved && !parentless)
        return;
    const QSize size =
        target ? *target : (win->testAttribute(Qt::WA_Resized) ? win->size() : win->sizeHint());
    // Positions refer to the frame's corner, so clamping needs the size with the frame.
    const QSize outer = _outer_size(size, frame);
    const QRect avail = target_screen->availableGeometry();
    QPoint pos = moved ? win->pos() : _centred_pos(avail, outer);
    pos = _clamp_pos(pos, avail, outer);
    if (!moved || pos != win->pos())
        win->move(pos);
}

// The native handle may not exist before the first show. Each fit tries again until there is one,
// and `watching` then keeps the signal from being connected twice.
void Fitter::_follow_screen(QWidget* win) {
    QWindow* handle = win->windowHandle();
    if (!handle || watching)
        return;
    watching = true;
    connect(handle, &QWindow::screenChanged, this, &Fitter::_screen_changed);
    _watch_screen(handle->screen());
}

void Fitter::_watch_screen(QScreen* new_screen) {
    // A screen that was unplugged meanwhile has taken its connections with it.
    if (screen)
        disconnect(screen.data(), &QScreen::availableGeometryChanged, this,
                   &Fitter::_screen_resized);
    screen = new_screen;
    if (new_screen)
        connect(new_screen, &QScreen::availableGeometryChanged, this, &Fitter::_screen_resized);
}

void Fitter::_screen_changed(QScreen* new_screen) {
    _watch_screen(new_screen);
    // The fit waits for the event loop, outside the signal's delivery. With this object as
    // context, the call is dropped if the fitter is destroyed first.
    QTimer::singleShot(0, this, &Fitter::_refit_for_screen);
}

void Fitter::_screen_resized(const QRect&) {
    QTimer::singleShot(0, this, &Fitter::_refit_for_screen);
}

void Fitter::_refit_for_screen() {
    guarded(QStringLiteral("[screen_fit] Fitting to the new screen failed: "), [&] { fit(true); });
}

} // namespace screen_fit
