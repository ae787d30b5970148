/*
 * Turns pointer positions, drag distances and player values into sizes, rectangles, cursors and
 * text, keeping no state between calls. The side or corner found by resize_edge steers the later
 * steps: edge_cursor picks the pointer shape from it, and resize_geometry applies the drag, passes
 * the raw size to constrain_to_aspect and pins the opposite sides. The aspect is used as a
 * divisor, so it must not be zero; aspect_from_video_params returns only positive values.
 */
#include "window_modes/pip_rules.h"

#include "base/pysem.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace pip_rules {

namespace {

// Nearest integer, halves to the even neighbour (the default rounding mode).
int round_even(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// A number from a node value: numbers as they are, numeric text by its reading.
std::optional<double> as_number(const QVariant& v) {
    // A missing value counts as zero rather than as unreadable, so the caller's lower bound is
    // what rejects it.
    if (!v.isValid() || v.isNull())
        return 0.0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return d;
}

// A whole number: fractions truncated; text must hold a whole number.
std::optional<long long> as_whole(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return 0;
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        // Text such as " 1920 " is accepted, while "1920.5" gives no value.
        const long long n = v.toString().trimmed().toLongLong(&ok);
        return ok ? std::optional<long long>(n) : std::nullopt;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? whole_part(d) : std::nullopt;
}

} // namespace

QString edge_name(Edge edge) {
    QStringList parts;
    if (edge.has(Top))
        parts << QStringLiteral("top");
    if (edge.has(Bottom))
        parts << QStringLiteral("bottom");
    if (edge.has(Left))
        parts << QStringLiteral("left");
    if (edge.has(Right))
        parts << QStringLiteral("right");
    return parts.join(QLatin1Char('-'));
}

std::optional<Edge> resize_edge(const QSize& size, const QPoint& point) {
    const int x = point.x();
    const int y = point.y();
    const bool left = x < EDGE_MARGIN;
    const bool right = x > size.width() - EDGE_MARGIN;
    const bool top = y < EDGE_MARGIN;
    const bool bottom = y > size.height() - EDGE_MARGIN;
    // Corners are tested before sides, since a corner point also satisfies both single-side tests.
    // With a width of 480, x from 0 to 7 is left and x from 473 is right.
    if (top && left)
        return EDGE_TOP_LEFT;
    if (top && right)
        return EDGE_TOP_RIGHT;
    if (bottom && left)
        return EDGE_BOTTOM_LEFT;
    if (bottom && right)
        return EDGE_BOTTOM_RIGHT;
    if (left)
        return EDGE_LEFT;
    if (right)
        return EDGE_RIGHT;
    if (top)
        return EDGE_TOP;
    if (bottom)
        return EDGE_BOTTOM;
    return std::nullopt;
}

Qt::CursorShape edge_cursor(const std::optional<Edge>& edge) {
    if (!edge)
        return Qt::OpenHandCursor;
    if (*edge == EDGE_LEFT || *edge == EDGE_RIGHT)
        return Qt::SizeHorCursor;
    if (*edge == EDGE_TOP || *edge == EDGE_BOTTOM)
        return Qt::SizeVerCursor;
    if (*edge == EDGE_TOP_RIGHT || *edge == EDGE_BOTTOM_LEFT)
        return Qt::SizeBDiagCursor;
    // Only the top-left and bottom-right corners are left here; they share the other diagonal.
    return Qt::SizeFDiagCursor;
}

QSize constrain_to_aspect(int width, int height, Edge edge, double aspect) {
    if (edge == EDGE_TOP || edge == EDGE_BOTTOM) {
        height = std::max(MIN_HEIGHT, height);
        width = round_even(height * aspect);
    } else {
        width = std::max(MIN_WIDTH, width);
        height = round_even(width / aspect);
    }
    // Raising one side to its minimum recomputes the other, so the aspect survives. At aspect 2.35
    // a width of 320 gives height 136; the next step lifts that to 180 and widens to 423.
    if (width < MIN_WIDTH) {
        width = MIN_WIDTH;
        height = round_even(MIN_WIDTH / aspect);
    }
    if (height < MIN_HEIGHT) {
        height = MIN_HEIGHT;
        width = round_even(MIN_HEIGHT * aspect);
    }
    return {width, height};
}

QRect resize_geometry(const QRect& start, const QPoint& delta, Edge edge, double aspect) {
    int width = start.width();
    int height = start.height();
    if (edge.has(Right))
        width = start.width() + delta.x();
    if (edge.has(Left))
        width = start.width() - delta.x();
    if (edge.has(Bottom))
        height = start.height() + delta.y();
    if (edge.has(Top))
        height = start.height() - delta.y();
    // In a corner drag the width decides and the height computed above is replaced.
    const QSize fitted = constrain_to_aspect(width, height, edge, aspect);
    QRect r = start;
    r.setWidth(fitted.width());
    r.setHeight(fitted.height());
    // Setting the size keeps the top-left corner, so a left or top drag must shift the rectangle
    // back. Dragging the left edge by -80 from x 100, 480x270 at 16:9, gives 560x315 at x 20, with
    // the right side still at 579.
    if (edge.has(Left))
        r.moveRight(start.right());
    if (edge.has(Top))
        r.moveBottom(start.bottom());
    return r;
}

double aspect_from_video_params(const std::optional<QVariant>& params) {
    QVariantMap map;
    // Absent or null parameters leave the map empty, and both lookups below then fall through to
    // the default.
    if (params && params->isValid() && !params->isNull()) {
        if (params->typeId() != QMetaType::QVariantMap)
            return DEFAULT_ASPECT;
        map = params->toMap();
    }
    if (const auto a = as_number(map.value(QStringLiteral("aspect"))); a && *a > 0.1)
        return *a;
    const auto w = as_whole(map.value(QStringLiteral("w")));
    const auto h = as_whole(map.value(QStringLiteral("h")));
    if (w && h && *w > 0 && *h > 0)
        return static_cast<double>(*w) / static_cast<double>(*h);
    return DEFAULT_ASPECT;
}

QPoint initial_position(const QRect& available) {
    // QRect::right() is left + width - 1, so an area of 1920x1040 at the origin gives (1419, 749).
    return {available.right() - DEFAULT_WIDTH - 20, available.bottom() - DEFAULT_HEIGHT - 20};
}

QString title_from_window_title(const QString& title) {
    if (!title.contains(QStringLiteral(" - ")))
        return title;
    return title.split(QStringLiteral(" - ")).last();
}

} // namespace pip_rules
