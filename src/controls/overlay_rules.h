#pragma once
// Geometry of the widgets that float over the video, and the colours, radii and style sheets of
// the floating toolbar, the buffer bar and its labels. Plain logic: the window's methods measure
// the widgets, call these and apply the answers.

#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <optional>

namespace overlay_rules {

// A theme palette: colour key ("bg", "panel", "text", ...) to "#rrggbb".
using Palette = QMap<QString, QString>;

// ---- Layout over the video container (all in container coordinates) ----

// Division rounded toward negative infinity.
int floor_div(int a, int b);

// Where the toolbar goes: centred, 18 px above the bottom edge, never beyond the left or top.
QPoint toolbar_position(const QSize& container, const QSize& toolbar_hint);

// The buffer bar's rectangle. `toolbar_left` is set when a toolbar was placed; `toolbar_hint`
// is its size hint and `toolbar_height` its current height (both unused without a toolbar).
QRect buffer_bar_rect(const QSize& container, const std::optional<int>& toolbar_left,
                      const QSize& toolbar_hint, const std::optional<int>& toolbar_height,
                      int bar_height);

// One fill strip inside a bar of that size at `percent` (limited to 100, then to 0; not a
// number counts as 100), inset 3 px on every side.
QRect fill_strip_rect(const QSize& bar, double percent);

// Top-left corners of the elapsed-time, cache and remaining-time labels under the bar.
struct LabelPlaces {
    QPoint time_left;
    QPoint cache;
    QPoint time_right;
};
LabelPlaces label_places(const QRect& bar, int cache_label_width, int right_label_width);

// libmpv's subtitle margin (its scaled pixels: 720 to the picture's height, 0 to 600) that puts
// subtitles above the bottom `covered` pixels of a picture `picture_height` high, with a small
// gap; never below `base`, the margin the player had. Nothing covered gives `base`.
int subtitle_margin_above(int covered, int picture_height, int base);

// ---- Colours and radii ----

// "#rrggbb" (any number of leading "#", either case) as red, green, blue; (34, 34, 34) for any
// other text.
std::array<int, 3> hex_to_rgb(const QString& color);

// The toolbar's corner radius for its height: h / 8 within 4 to 6 (h at least 1).
int toolbar_radius(int height);
// The buffer bar's corner radius: h / 6 within 3 to 4 (h at least 1); its fills' one less, at
// least 2.
int buffer_bar_radius(int height);
int buffer_fill_radius(int bar_radius);
// A buffer label's corner radius: h / 8 within 4 to 6.
int buffer_label_radius(int height);

// ---- Style sheets ----

// The palette's colour under `key`, or `fallback` when the key is missing.
QString palette_color(const Palette& palette, const QString& key, const QString& fallback);

// "rgba(r, g, b, <alpha_text>)" from a "#rrggbb" colour.
QString rgba_text(const QString& color, const QString& alpha_text);

// The toolbar and everything in it, from the palette (the dark colours where a key is missing)
// and its corner radius.
QString toolbar_style_sheet(const Palette& palette, int radius);

// The text colour the toolbar's icons are tinted with.
QString toolbar_icon_color(const Palette& palette);

// The record button's own sheet: red while recording, else the palette's panel, border and
// text colours.
QString record_button_style(const Palette& palette, bool recording);

// The bar and its two fills for a theme ("dark", anything else is light).
struct BufferBarStyles {
    QString bar;
    QString progress;
    QString cache;
};
BufferBarStyles buffer_bar_styles(const QString& theme, const Palette& palette, int bar_height);

// A buffer label's sheet and its shadow's alpha for a theme.
QString buffer_label_style(const QString& theme, int radius);
int buffer_label_shadow_alpha(const QString& theme);

} // namespace overlay_rules
