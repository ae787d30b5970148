// Integer geometry of screen fitting, free of widgets and screens so it can be checked directly.
// All values are Qt's device-independent pixels.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace screen_fit {

// Top-left corner at which a rectangle of `size` lies inside `area`, as near to `pos` as
// possible. The upper bound is applied first, so a rectangle larger than the area keeps its
// left (top) edge on the area's left (top) edge.
QPoint _clamp_pos(const QPoint& pos, const QRect& area, const QSize& size);

// The part of an available geometry that fitted windows may use: SCREEN_MARGIN less on each side.
QRect _usable_area(const QRect& available);

// Largest client size whose frame fits `usable`; never below 1 in either direction.
QSize _client_limit(const QRect& usable, const QMargins& frame);

// A client size grown by the frame around it.
QSize _outer_size(const QSize& client, const QMargins& frame);

// Top-left corner that centres a rectangle of `outer` in `area`; halves are rounded down, so
// an odd extra pixel stays on the right or at the bottom.
QPoint _centred_pos(const QRect& area, const QSize& outer);

} // namespace screen_fit
