/*
 * Plain integer arithmetic for fitting: the screen area less margin and frame gives the client
 * limit, and positions are worked out for the outer size, frame included.
 */
#include "screen_fit/geometry.h"

#include "screen_fit/settings.h"

#include <algorithm>

namespace screen_fit {

namespace {

// Floor division: a negative odd difference must round down as well.
int half_down(int value) {
    // Integer division truncates toward zero, so -5 / 2 would give -2; this gives -((5 + 1) / 2) =
    // -3.
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

} // namespace

QPoint _clamp_pos(const QPoint& pos, const QRect& area, const QSize& size) {
    // In an area from 0 to 1000, a width of 300 at 900 moves to 700; a width of 1200 gives -200
    // first, then 0.
    const int x = std::max(std::min(pos.x(), area.x() + area.width() - size.width()), area.x());
    const int y = std::max(std::min(pos.y(), area.y() + area.height() - size.height()), area.y());
    return {x, y};
}

QRect _usable_area(const QRect& available) {
    return available.adjusted(SCREEN_MARGIN, SCREEN_MARGIN, -SCREEN_MARGIN, -SCREEN_MARGIN);
}

QSize _client_limit(const QRect& usable, const QMargins& frame) {
    return {std::max(1, usable.width() - frame.left() - frame.right()),
            std::max(1, usable.height() - frame.top() - frame.bottom())};
}

QSize _outer_size(const QSize& client, const QMargins& frame) {
    return {client.width() + frame.left() + frame.right(),
            client.height() + frame.top() + frame.bottom()};
}

QPoint _centred_pos(const QRect& area, const QSize& outer) {
    return {area.x() + half_down(area.width() - outer.width()),
            area.y() + half_down(area.height() - outer.height())};
}

} // namespace screen_fit
