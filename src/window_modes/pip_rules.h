#pragma once
// The picture-in-picture window's geometry rules: which border strip a point is on, the cursor
// it shows there, fitting a size to the video's aspect, an edge-resize step, the aspect read
// from the player's video parameters, the first position and the title.

#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>
#include <Qt>
#include <optional>

namespace pip_rules {

inline constexpr int MIN_WIDTH = 320;
inline constexpr int MIN_HEIGHT = 180;
inline constexpr int DEFAULT_WIDTH = 480;
inline constexpr int DEFAULT_HEIGHT = 270;
// The aspect assumed while the player reports none.
inline constexpr double DEFAULT_ASPECT = 16.0 / 9.0;
// Width of the border strips that resize the window.
inline constexpr int EDGE_MARGIN = 8;

// A side or a corner: the sides it includes.
enum Side { Left = 1, Right = 2, Top = 4, Bottom = 8 };
struct Edge {
    int sides = 0;
    bool has(Side s) const { return (sides & s) != 0; }
    bool operator==(const Edge&) const = default;
};
inline constexpr Edge EDGE_LEFT{Left}, EDGE_RIGHT{Right}, EDGE_TOP{Top}, EDGE_BOTTOM{Bottom},
    EDGE_TOP_LEFT{Top | Left}, EDGE_TOP_RIGHT{Top | Right}, EDGE_BOTTOM_LEFT{Bottom | Left},
    EDGE_BOTTOM_RIGHT{Bottom | Right};

// "left", "top-right", ...
QString edge_name(Edge edge);

// The edge under `point` of a window of `size`; none away from the strips.
std::optional<Edge> resize_edge(const QSize& size, const QPoint& point);
Qt::CursorShape edge_cursor(const std::optional<Edge>& edge);

// `width` x `height` fitted to `aspect` (width over height): the height leads for a top or
// bottom drag, the width for every other edge; never below the minimum size. Halves round to
// even.
QSize constrain_to_aspect(int width, int height, Edge edge, double aspect);

// The geometry after dragging `edge` by `delta` from `start`: the opposite sides stay put.
QRect resize_geometry(const QRect& start, const QPoint& delta, Edge edge, double aspect);

// The aspect of the video from the player's "video-params" (16/9 when it says nothing usable).
double aspect_from_video_params(const std::optional<QVariant>& params);

// Top-left corner of a new window within the available area of the primary screen.
QPoint initial_position(const QRect& available);

// The window title's last " - " part (the whole title when it has none).
QString title_from_window_title(const QString& title);

} // namespace pip_rules
