/*
 * Computes where the floating widgets go and builds the text of their style sheets, from sizes, a
 * theme name and a palette passed in, with no state kept between calls. The layout runs as a
 * chain: the x from toolbar_position can serve as the left edge for buffer_bar_rect, whose
 * rectangle in turn places the fill strips and the labels. The style half works the same way, with
 * a height giving a radius and the radius going into a sheet. Sizes that are missing or too small
 * and colours that cannot be read fall back to fixed values instead of failing.
 */
#include "controls/overlay_rules.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace overlay_rules {

namespace {

constexpr int TOOLBAR_BOTTOM_MARGIN = 18;
// The free space between the bar's bottom and the toolbar's top. The labels start LABEL_OFFSET
// below the bar, so they have 54 - 16 = 38 px before they would reach the toolbar; change the two
// together.
constexpr int GAP_ABOVE_TOOLBAR = 54;
constexpr double BAR_SHARE = 0.65;
constexpr int MIN_BAR_WIDTH = 80;
// One pixel more than the 2 px border that buffer_bar_styles draws, so a fill does not cover the
// border.
constexpr int STRIP_INSET = 3;
constexpr int MIN_STRIP_HEIGHT = 2;
constexpr int LABEL_OFFSET = 16;

// Python's int() of a real: toward zero.
int trunc_int(double v) {
    // The value must fit an int, as the conversion is undefined otherwise. Callers pass a width
    // times a share between 0 and 1.
    return static_cast<int>(std::trunc(v));
}

// Declarations need their own semicolons, which decl adds, since they are joined by spaces alone:
// "#floatingToolbar QLabel { color: #f2f4f8; font-weight: 600; }".
QString rule(const QString& selector, const QStringList& declarations) {
    return selector + QStringLiteral(" { ") + declarations.join(QLatin1Char(' ')) +
           QStringLiteral(" }\n");
}

QString decl(const QString& property, const QString& value) {
    return property + QStringLiteral(": ") + value + QLatin1Char(';');
}

// An exact match: "Dark" counts as light.
bool is_dark(const QString& theme) {
    return theme == QLatin1String("dark");
}

// The colour with an alpha in front (#AARRGGBB), which Qt's colour parser reads; any other
// text goes in as it is.
QString with_alpha(const QString& color, const QString& alpha_hex) {
    QString digits = color;
    while (digits.startsWith(QLatin1Char('#')))
        digits.remove(0, 1);
    // A colour that already carries an alpha, or a name such as "red", is not six characters long
    // and passes through unchanged.
    if (digits.size() != 6)
        return color;
    return QLatin1Char('#') + alpha_hex + digits;
}

} // namespace

int floor_div(int a, int b) {
    // C++ division drops the fraction toward zero, so a quotient that is negative and inexact is
    // one too high: -5 / 2 gives -2 and becomes -3. `b` must not be 0.
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

QPoint toolbar_position(const QSize& container, const QSize& toolbar_hint) {
    const int x = floor_div(container.width() - toolbar_hint.width(), 2);
    const int y = container.height() - toolbar_hint.height() - TOOLBAR_BOTTOM_MARGIN;
    // A toolbar larger than the container is pinned to the left or top edge and runs off the
    // opposite side.
    return {std::max(0, x), std::max(0, y)};
}

// With a 1000 x 600 container, a toolbar at 200 with a 600 x 50 hint and a 20 px bar, the result
// is left 200, top 600 - 50 - 18 - 54 - 20 = 458, width 600. With no toolbar values at all, the
// width is 650, the left 175 and the top 508, as the margin and the gap are still taken off.
QRect buffer_bar_rect(const QSize& container, const std::optional<int>& toolbar_left,
                      const QSize& toolbar_hint, const std::optional<int>& toolbar_height,
                      int bar_height) {
    const int W = container.width();
    const int H = container.height();
    const bool toolbar = toolbar_left.has_value();
    // A hint width of 0 counts as no hint, so the bar takes its share of the container instead of
    // shrinking to the minimum.
    int width =
        toolbar && toolbar_hint.width() != 0 ? toolbar_hint.width() : trunc_int(W * BAR_SHARE);
    width = std::max(MIN_BAR_WIDTH, width);
    const int left = toolbar ? *toolbar_left : floor_div(W - width, 2);
    int offset_height = 0;
    if (toolbar && toolbar_hint.height() != 0)
        offset_height = toolbar_hint.height();
    else if (toolbar_height)
        offset_height = *toolbar_height;
    const int top = H - offset_height - TOOLBAR_BOTTOM_MARGIN - GAP_ABOVE_TOOLBAR - bar_height;
    return {left, top, width, bar_height};
}

QRect fill_strip_rect(const QSize& bar, double percent) {
    // Not a number is tested first because std::min would hand it on, and it would then reach the
    // conversion to int.
    double p = std::isnan(percent) ? 100.0 : std::min(percent, 100.0);
    p = std::max(p, 0.0);
    const int width = trunc_int(bar.width() * (p / 100.0));
    // The inset comes off after the percentage: a 400 x 20 bar at 50 gives 200 - 6 = 194 wide and
    // 14 high, and at 100 the strip ends 3 px before the right edge. A share of 6 px or less gives
    // width 0.
    return {STRIP_INSET, STRIP_INSET, std::max(0, width - 2 * STRIP_INSET),
            std::max(MIN_STRIP_HEIGHT, bar.height() - 2 * STRIP_INSET)};
}

LabelPlaces label_places(const QRect& bar, int cache_label_width, int right_label_width) {
    // Top plus height, not QRect::bottom(), which is one pixel less.
    const int top = bar.top() + bar.height() + LABEL_OFFSET;
    // For a bar at 200, 458 of 600 x 20, with labels 100 and 80 wide, the corners are at x 200,
    // 450 and 720, all at y 494. The last label ends flush with the bar's right edge.
    return {QPoint(bar.left(), top),
            QPoint(bar.left() + floor_div(bar.width() - cache_label_width, 2), top),
            QPoint(bar.left() + bar.width() - right_label_width, top)};
}

int subtitle_margin_above(int covered, int picture_height, int base) {
    constexpr int GAP = 8;
    constexpr int MAX_MARGIN = 600;
    if (covered <= 0 || picture_height <= 0)
        return base;
    // 100 covered pixels of a 1080 high picture give 108 * 720 / 1080 = 72. Rounding up keeps the
    // gap from being cut short.
    const double scaled = std::ceil((covered + GAP) * 720.0 / picture_height);
    // The limit is applied while the value is still a real, so a huge result cannot overflow the
    // int. `base` is compared last and wins even when it is above the limit.
    return std::max(base, static_cast<int>(std::min<double>(scaled, MAX_MARGIN)));
}

std::array<int, 3> hex_to_rgb(const QString& color) {
    constexpr std::array<int, 3> fallback{34, 34, 34};
    QString digits = color;
    while (digits.startsWith(QLatin1Char('#')))
        digits.remove(0, 1);
    if (digits.size() != 6)
        return fallback;
    std::array<int, 3> rgb{};
    for (int i = 0; i < 3; ++i) {
        const QString pair = digits.mid(i * 2, 2);
        // toInt gives 0 for text it cannot read, so without this check a bad pair would pass as a
        // colour part instead of leading to the fallback.
        for (const QChar c : pair)
            if (!c.isDigit() && !QStringLiteral("abcdefABCDEF").contains(c))
                return fallback;
        rgb[static_cast<std::size_t>(i)] = pair.toInt(nullptr, 16);
    }
    return rgb;
}

int toolbar_radius(int height) {
    // Heights below 40 give 4, 40 to 47 give 5, and 48 or more give 6.
    return std::max(4, std::min(std::max(1, height) / 8, 6));
}

int buffer_bar_radius(int height) {
    // Heights below 24 give 3, the rest 4.
    return std::max(3, std::min(std::max(1, height) / 6, 4));
}

int buffer_fill_radius(int bar_radius) {
    // One less than the bar's radius, because the fill lies inside the bar's rounded corner.
    return std::max(2, bar_radius - 1);
}

int buffer_label_radius(int height) {
    return std::max(4, std::min(floor_div(height, 8), 6));
}

QString palette_color(const Palette& palette, const QString& key, const QString& fallback) {
    const QString value = palette.value(key);
    // An empty colour stored under the key is treated like a missing key.
    return value.isEmpty() ? fallback : value;
}

QString rgba_text(const QString& color, const QString& alpha_text) {
    const auto rgb = hex_to_rgb(color);
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(rgb[0])
        .arg(rgb[1])
        .arg(rgb[2])
        .arg(alpha_text);
}

QString toolbar_icon_color(const Palette& palette) {
    return palette_color(palette, QStringLiteral("text"), QStringLiteral("#f2f4f8"));
}

// The background and panel colours go through rgba_text, so a value that is not six hex digits
// paints as 34, 34, 34. The text and border colours are written as the palette has them, so a
// colour name works there.
QString toolbar_style_sheet(const Palette& palette, int radius) {
    const QString bg = palette_color(palette, QStringLiteral("bg"), QStringLiteral("#1e1f23"));
    const QString panel =
        palette_color(palette, QStringLiteral("panel"), QStringLiteral("#2b2d33"));
    const QString text = toolbar_icon_color(palette);
    const QString border =
        palette_color(palette, QStringLiteral("border"), QStringLiteral("#3a3c44"));
    const QString accent =
        palette_color(palette, QStringLiteral("accent"), QStringLiteral("#4da3ff"));
    const QString control_bg = rgba_text(bg, QStringLiteral("0.9"));
    const QString toolbar_bg = rgba_text(panel, QStringLiteral("0.92"));
    const QString solid_border = QStringLiteral("1px solid ") + border;
    const QString tb = QStringLiteral("#floatingToolbar");
    QString sheet;
    sheet += rule(tb, {decl(QStringLiteral("background"), toolbar_bg),
                       decl(QStringLiteral("border"), solid_border),
                       decl(QStringLiteral("border-radius"),
                            QString::number(radius) + QStringLiteral("px"))});
    // Qt reads these sizes as the contents, inside the 3 px padding and 1 px border: 18 to 24
    // there keeps the buttons 26 to 32 px outside, so their fixed 32 x 32 holds.
    sheet +=
        rule(tb + QStringLiteral(" QPushButton"),
             {decl(QStringLiteral("min-width"), QStringLiteral("18px")),
              decl(QStringLiteral("min-height"), QStringLiteral("18px")),
              decl(QStringLiteral("max-width"), QStringLiteral("24px")),
              decl(QStringLiteral("max-height"), QStringLiteral("24px")),
              decl(QStringLiteral("padding"), QStringLiteral("3px")),
              decl(QStringLiteral("border"), solid_border),
              decl(QStringLiteral("border-radius"), QStringLiteral("8px")),
              decl(QStringLiteral("background"), control_bg), decl(QStringLiteral("color"), text)});
    // The accent #4da3ff becomes #224da3ff, about 13 percent opaque; the pressed rule's 33 is 20
    // percent.
    sheet += rule(tb + QStringLiteral(" QPushButton:hover"),
                  {decl(QStringLiteral("background"), with_alpha(accent, QStringLiteral("22"))),
                   decl(QStringLiteral("border-color"), accent)});
    // Must stay after the hover rule: a pressed button is normally hovered too, and between
    // equally specific rules Qt takes the last. The hover border colour still applies, as this
    // rule sets none.
    sheet += rule(tb + QStringLiteral(" QPushButton:pressed"),
                  {decl(QStringLiteral("background"), with_alpha(accent, QStringLiteral("33")))});
    sheet += rule(tb + QStringLiteral(" QLabel"),
                  {decl(QStringLiteral("color"), text),
                   decl(QStringLiteral("font-weight"), QStringLiteral("600"))});
    sheet += rule(tb + QStringLiteral(" QSlider::groove:horizontal"),
                  {decl(QStringLiteral("height"), QStringLiteral("6px")),
                   decl(QStringLiteral("border-radius"), QStringLiteral("3px")),
                   decl(QStringLiteral("background"), border)});
    sheet += rule(tb + QStringLiteral(" QSlider::sub-page:horizontal"),
                  {decl(QStringLiteral("background"), accent),
                   decl(QStringLiteral("border-radius"), QStringLiteral("3px"))});
    sheet += rule(tb + QStringLiteral(" QSlider::add-page:horizontal"),
                  {decl(QStringLiteral("background"), control_bg),
                   decl(QStringLiteral("border-radius"), QStringLiteral("3px"))});
    // The negative margin lets the handle reach 4 px past the 6 px groove above and below; without
    // it the handle would be held to the groove's height.
    sheet += rule(tb + QStringLiteral(" QSlider::handle:horizontal"),
                  {decl(QStringLiteral("background"), text),
                   decl(QStringLiteral("border"), solid_border),
                   decl(QStringLiteral("width"), QStringLiteral("12px")),
                   decl(QStringLiteral("height"), QStringLiteral("12px")),
                   decl(QStringLiteral("margin"), QStringLiteral("-4px 0")),
                   decl(QStringLiteral("border-radius"), QStringLiteral("6px"))});
    return sheet;
}

QString record_button_style(const Palette& palette, bool recording) {
    // The palette is not read while recording, so the red looks the same in every theme.
    if (recording)
        return QStringLiteral("background:#a00; border:1px solid #ff4444; color: white;");
    return QStringLiteral("background:") +
           palette_color(palette, QStringLiteral("panel"), QStringLiteral("#222")) +
           QStringLiteral("; border:1px solid ") +
           palette_color(palette, QStringLiteral("border"), QStringLiteral("#666")) +
           QStringLiteral("; color: ") +
           palette_color(palette, QStringLiteral("text"), QStringLiteral("#f2f4f8")) +
           QStringLiteral(";");
}

// The palette is used only for the light theme's border; the other colours are fixed per theme. A
// 24 px bar gets radius 4 and fills of 3, a 20 px bar 3 and 2.
BufferBarStyles buffer_bar_styles(const QString& theme, const Palette& palette, int bar_height) {
    const bool dark = is_dark(theme);
    const int radius = buffer_bar_radius(bar_height);
    const int fill_radius = buffer_fill_radius(radius);
    const QString bar_bg =
        dark ? QStringLiteral("rgba(255,255,255,0.05)") : QStringLiteral("rgba(0,0,0,0.05)");
    const QString border =
        dark ? QStringLiteral("rgba(255,255,255,0.75)")
             : palette_color(palette, QStringLiteral("border"), QStringLiteral("#d9dce3"));
    const QString progress =
        dark ? QStringLiteral("rgba(255,255,255,0.16)") : QStringLiteral("rgba(0,0,0,0.08)");
    const QString cache =
        dark ? QStringLiteral("rgba(255,255,255,0.55)") : QStringLiteral("rgba(255,255,255,0.85)");
    const auto fill = [fill_radius](const QString& colour) {
        return QStringLiteral("background: ") + colour + QStringLiteral(";border-radius: ") +
               QString::number(fill_radius) + QStringLiteral("px;");
    };
    // The order must follow the fields of BufferBarStyles: bar, progress, cache. All three are
    // strings, so a swap would still compile.
    return {QStringLiteral("background: ") + bar_bg + QStringLiteral(";border: 2px solid ") +
                border + QStringLiteral(";border-radius: ") + QString::number(radius) +
                QStringLiteral("px;"),
            fill(progress), fill(cache)};
}

// The padding adds 16 px to the label's width, so the widths given to label_places need to be
// measured with this sheet applied.
QString buffer_label_style(const QString& theme, int radius) {
    const bool dark = is_dark(theme);
    return QStringLiteral("color: ") +
           (dark ? QStringLiteral("#f8f9fb") : QStringLiteral("#0d1117")) +
           QStringLiteral(";background: ") +
           (dark ? QStringLiteral("rgba(0,0,0,0.55)") : QStringLiteral("rgba(255,255,255,0.92)")) +
           QStringLiteral(";border-radius: ") + QString::number(radius) +
           QStringLiteral("px;padding: 4px 8px;font-size: 13px;font-weight: 600;");
}

int buffer_label_shadow_alpha(const QString& theme) {
    // Out of 255: about 86 percent opaque for dark, 47 for light.
    return is_dark(theme) ? 220 : 120;
}

} // namespace overlay_rules
