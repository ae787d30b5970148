// Which screen a window is or will be shown on, what part of it may be used, and how large a
// frame the window system puts around the window.
#pragma once

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

class QScreen;

namespace screen_fit {

// A widget handed to the screen choice that may be destroyed meanwhile: remembers whether one
// was given at all, so a destroyed widget can be told from none.
class WidgetRef {
public:
    WidgetRef() = default;
    WidgetRef(QWidget* widget)
        : widget_(widget), given_(widget != nullptr) {} // NOLINT: implicit on purpose

    QWidget* get() const { return widget_.data(); }
    bool given() const { return given_; }
    bool gone() const { return given_ && widget_.isNull(); }

private:
    QPointer<QWidget> widget_;
    bool given_ = false;
};

// Largest client size (without the frame) that fits the usable area of the window's target
// screen; at least 1 by 1, and QWIDGETSIZE_MAX in both directions when there is no screen.
QSize max_client_size(QWidget* window, QWidget* anchor = nullptr);

// The screen the window is on or will appear on; the primary screen when the window or the
// anchor was destroyed meanwhile; null only when there is no screen at all.
QScreen* _target_screen(const WidgetRef& window, const WidgetRef& anchor);

// The screen's available geometry less SCREEN_MARGIN on every side. `screen` must not be null.
QRect _usable_rect(QScreen* screen);

// Frame around the window: none for a frameless window, else the first non-zero native frame of
// the window, its parent's window or the anchor's window, else FALLBACK_FRAME.
QMargins _frame_margins(QWidget* window, QWidget* anchor);

} // namespace screen_fit
