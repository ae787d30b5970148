// Shared by the screen fitting tests: two offscreen screens side by side,
//   A at (0, 0) 1920 x 1080 (primary) and B at (1920, 0) 800 x 600,
// and small helpers to put widgets on them.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

class QScreen;

namespace two_screens {

inline const QRect A_GEOMETRY(0, 0, 1920, 1080);
inline const QRect B_GEOMETRY(1920, 0, 800, 600);
// Frame the offscreen platform reports around a shown, framed window.
inline constexpr int PLATFORM_FRAME = 2;

QScreen* screen_a();
QScreen* screen_b();

// Shows `widget` as a top-level window at `pos` with `size` and waits until it is exposed.
void show_at(QWidget& widget, QPoint pos, QSize size = QSize(300, 200));

// Runs the events posted so far, deferred calls (0 ms timers) included.
void settle();

} // namespace two_screens
