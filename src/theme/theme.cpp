/*
 * Turns a theme name into colour tables, derives single colours that stay legible on their
 * backgrounds, and assembles the application's style sheet. The tables are filled from constant
 * rows; the other functions look colours up by key, and where legibility matters they shift them
 * toward black or white in small steps until a contrast ratio is met. The colour arithmetic rests
 * on the three channels that rgb_of reads from hex text. No state is kept between calls, so a
 * change of theme means building the palette and the sheet again.
 */
#include "theme/theme.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

// A linear search, which suits the handful of entries. The fallback is returned only for a missing
// key; a key stored with an empty colour returns that empty text.
QString ThemePalette::value(const QString& key, const QString& fallback) const {
    for (const auto& [k, v] : colours_)
        if (k == key)
            return v;
    return fallback;
}

// Replaces the colour of an existing key in place, so keys stay unique and keep their order.
void ThemePalette::insert(const QString& key, const QString& colour) {
    for (auto& entry : colours_) {
        if (entry.first == key) {
            entry.second = colour;
            return;
        }
    }
    colours_.append({key, colour});
}

// There is no fallback here: an unknown key gives an empty string, which rgb_of would read as
// black.
QString EpgThemeColors::value(const QString& key) const {
    for (const auto& [k, v] : colours_)
        if (k == key)
            return v;
    return QString();
}

// Appends without looking for the key. Since value() returns the first match, the first colour
// inserted for a key is the one that counts.
void EpgThemeColors::insert(const QString& key, const QString& colour) {
    colours_.append({key, colour});
}

namespace theme {

namespace {

struct Row {
    const char* key;
    const char* light;
    const char* dark;
};

// Several of these colours are repeated as literal fallbacks in the functions below, for example
// those of panel, accent and border; a change here has to be carried over there.
constexpr Row PALETTE_ROWS[] = {
    {"bg", "#f5f7fb", "#1e1f23"},
    {"panel", "#ffffff", "#2b2d33"},
    {"text", "#1a1c1f", "#f2f4f8"},
    {"subtext", "#5a5d66", "#c7c9cf"},
    {"accent", "#2b7cff", "#4da3ff"},
    {"border", "#d9dce3", "#3a3c44"},
    {"progress_track", "#dfe7f6", "#2f3340"},
};

// guide_found_colours takes the accent from the last six digits of selected_bg, so that entry must
// keep its eight-digit form with the alpha in front.
constexpr Row EPG_ROWS[] = {
    {"panel_bg", "#f5f7fb", "#1e1f23"},
    {"panel_border", "#d9dce3", "#3a3c44"},
    {"list_bg", "#ffffff", "#2b2d33"},
    {"list_border", "#d9dce3", "#3a3c44"},
    {"text", "#1a1c1f", "#f2f4f8"},
    {"subtext", "#5a5d66", "#a0a4ab"},
    {"title_bg", "#e8eaef", "#2b2d33"},
    {"title_text", "#1a1c1f", "#f2f4f8"},
    {"title_border", "#d9dce3", "#3a3c44"},
    {"status_text", "#6b6e75", "#9a9ea6"},
    {"logo_bg", "#ffffff", "#2b2d33"},
    {"logo_border", "#d9dce3", "#3a3c44"},
    {"close_bg", "#dc3545", "#dc3545"},
    {"close_hover", "#c82333", "#c82333"},
    {"close_text", "#ffffff", "#ffffff"},
    {"current_bg", "#cce5ff", "#3d5a80"},
    {"current_border", "#99caff", "#5a7da8"},
    {"current_text", "#1a1c1f", "#ffffff"},
    {"current_subtext", "#4a4d54", "#d0d4db"},
    // The accent at 20 % and 40 %, written alpha first as Qt reads eight hex digits.
    {"selected_bg", "#332b7cff", "#334da3ff"},
    {"selected_border", "#662b7cff", "#664da3ff"},
};

// A reloading button that stops a refresh: fixed, not from the palette.
constexpr const char* STOP_RGB_LIGHT = "229, 72, 77";
// error_colour writes the same two reds in hex: e5, 48, 4d are 229, 72, 77, and ff, 6b, 6b are
// 255, 107, 107. Both places must change together.
constexpr const char* STOP_RGB_DARK = "255, 107, 107";
constexpr int RADIUS = 8;

// Joins text without checking it: "43, 124, 255" and "0.15" become "rgba(43, 124, 255, 0.15)".
QString rgba(const QString& rgb, const char* alpha) {
    return QStringLiteral("rgba(") + rgb + QStringLiteral(", ") + QLatin1String(alpha) +
           QLatin1Char(')');
}

// Qt reads eight hex digits as alpha first.
QString with_alpha(const QString& accent, const char* alpha_hex) {
    // Expects six digits after the hash: "#2b7cff" with "22" becomes "#222b7cff". A colour that
    // already carried an alpha would end up with ten digits.
    QString digits = accent;
    while (digits.startsWith(QLatin1Char('#')))
        digits.remove(0, 1);
    return QLatin1Char('#') + QLatin1String(alpha_hex) + digits;
}

// Each declaration is passed without its semicolon: "QLabel" with "color: red" gives "QLabel {
// color: red; }" and a newline, so rules can simply be appended to each other.
QString rule(const QString& selector, const QStringList& declarations) {
    return selector + QStringLiteral(" { ") + declarations.join(QStringLiteral("; ")) +
           QStringLiteral("; }\n");
}

} // namespace

// The comparison is exact and case-sensitive; any other text, including "Dark" or an empty string,
// counts as light.
bool is_dark(const QString& theme) {
    return theme == QLatin1String("dark");
}

QString normalized(const QString& theme) {
    return is_dark(theme) ? QStringLiteral("dark") : QStringLiteral("light");
}

ThemePalette palette_for(const QString& theme) {
    const bool dark = is_dark(theme);
    ThemePalette p;
    for (const Row& r : PALETTE_ROWS)
        p.insert(QLatin1String(r.key), QLatin1String(dark ? r.dark : r.light));
    return p;
}

EpgThemeColors epg_colors_for(const QString& theme) {
    const bool dark = is_dark(theme);
    EpgThemeColors c;
    for (const Row& r : EPG_ROWS)
        c.insert(QLatin1String(r.key), QLatin1String(dark ? r.dark : r.light));
    return c;
}

// "#2b7cff" gives "43, 124, 255". Only the first six digits are read, so an alpha-first colour
// must be cut down beforehand or its alpha would be taken for red. Missing or unreadable digit
// pairs become 0, hence there are three numbers for any input.
QString rgb_of(const QString& hex_colour) {
    QString digits = hex_colour;
    while (digits.startsWith(QLatin1Char('#')))
        digits.remove(0, 1);
    QStringList parts;
    for (int i = 0; i < 6; i += 2)
        parts << QString::number(digits.mid(i, 2).toInt(nullptr, 16));
    return parts.join(QStringLiteral(", "));
}

namespace {

QList<int> channels_of(const QString& hex_colour) {
    QList<int> out;
    for (const QString& part : rgb_of(hex_colour).split(QStringLiteral(", ")))
        out << part.toInt();
    return out;
}

// Relative luminance as WCAG defines it, from 0 for black to 1 for white. Each channel is made
// linear first, because sRGB values are not proportional to light. value() yields 0 for a channel
// that is not in the list.
double luminance(const QList<int>& rgb) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb.value(0)) + 0.7152 * linear(rgb.value(1)) +
           0.0722 * linear(rgb.value(2));
}

// Pads each channel to two digits, so 5 becomes "05" and the text keeps its six digits.
QString hex_of(const QList<int>& rgb) {
    QString out = QStringLiteral("#");
    for (int c : rgb)
        out += QStringLiteral("%1").arg(c, 2, 16, QLatin1Char('0'));
    return out;
}

} // namespace

// The order of the arguments does not matter. The result runs from 1 for equal colours to (1 +
// 0.05) / (0 + 0.05) = 21 for black against white.
double contrast_ratio(const QString& a, const QString& b) {
    const double la = luminance(channels_of(a));
    const double lb = luminance(channels_of(b));
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString readable_on(const QString& fg, const QString& bg, double ratio) {
    const QList<int> from = channels_of(fg);
    // Black and white contrast about equally with a background of luminance 0.18, so the farther
    // of the two is the goal. It reaches at least about 4.5 on any background, which means a ratio
    // up to 4.5 is met by the last step at the latest; a higher one may not be.
    const int goal = luminance(channels_of(bg)) > 0.18 ? 0 : 255;
    QString colour = hex_of(from);
    // Step 0 is the colour as given, so one that already reads well is not altered. Each step
    // mixes from the original channels rather than the previous result, so rounding does not add
    // up: 43 toward 0 at step 5 is 43 - 43 * 5 / 20 = 32.25, rounded to 32. Step 20 is exactly the
    // goal.
    for (int step = 0; step <= 20 && contrast_ratio(colour, bg) < ratio; ++step) {
        QList<int> mixed;
        for (int c : from)
            mixed << int(std::lround(c + (goal - c) * step / 20.0));
        colour = hex_of(mixed);
    }
    return colour;
}

namespace {

// `rgb` moved toward black (on a light `bg`) or white by twentieths until `good` holds; the last
// step when none does.
template <typename Good> QString moved_until(const QString& rgb, const QString& bg, Good good) {
    const QList<int> from = channels_of(rgb);
    const int goal = luminance(channels_of(bg)) > 0.18 ? 0 : 255;
    QString colour = hex_of(from);
    // Unlike readable_on, this hands each candidate to `good`, so one colour can be held to
    // several backgrounds at once. The unchanged colour is tried first.
    for (int step = 0; step <= 20; ++step) {
        QList<int> mixed;
        for (int c : from)
            mixed << int(std::lround(c + (goal - c) * step / 20.0));
        colour = hex_of(mixed);
        if (good(colour))
            break;
    }
    return colour;
}

// `top` at `alpha` (0 to 255) laid over an opaque `below`.
QString laid_over(const QString& top, int alpha, const QString& below) {
    const QList<int> a = channels_of(top);
    const QList<int> b = channels_of(below);
    QList<int> mixed;
    // The accent #2b7cff at 51 over white: red is (43 * 51 + 255 * 204) / 255 = 212.6, rounded to
    // 213, and the whole colour is #d5e5ff.
    for (int i = 0; i < 3; ++i)
        mixed << int(std::lround((a.value(i) * alpha + b.value(i) * (255 - alpha)) / 255.0));
    return hex_of(mixed);
}

} // namespace

QString card_title_colour(const ThemePalette& palette) {
    const QString panel = palette.value(QStringLiteral("panel"), QStringLiteral("#ffffff"));
    const QString accent = palette.value(QStringLiteral("accent"), QStringLiteral("#2b7cff"));
    // 0x33 is the alpha of the selection tint, so this is the opaque colour a selected row shows
    // on the panel, and contrast can be measured against it.
    const QString selected_row = laid_over(accent, 0x33, panel);
    // The title has to read on a selected row and on the plain panel. In both built-in palettes
    // the two backgrounds lie on the same side of the luminance threshold, so the second call can
    // only push the colour further the same way and does not undo the first.
    return readable_on(readable_on(accent, selected_row), panel);
}

QString error_colour(const ThemePalette& palette, const QString& theme) {
    // The reload button's stop red of the theme, as text on both of its backgrounds.
    const QString red = is_dark(theme) ? QStringLiteral("#ff6b6b") : QStringLiteral("#e5484d");
    const QString bg = palette.value(QStringLiteral("bg"), QStringLiteral("#f5f7fb"));
    const QString panel = palette.value(QStringLiteral("panel"), QStringLiteral("#ffffff"));
    return readable_on(readable_on(red, bg), panel);
}

// The headings are adjusted against the panel alone, while the copied colour has to read on the
// window background as well and passes through both checks. The code background is fixed per theme
// and does not follow the palette.
StreamInfoColours stream_info_colours(const ThemePalette& palette, const QString& theme) {
    const bool dark = is_dark(theme);
    const QString panel = palette.value(QStringLiteral("panel"), QStringLiteral("#ffffff"));
    const QString bg = palette.value(QStringLiteral("bg"),
                                     dark ? QStringLiteral("#1e1f23") : QStringLiteral("#f5f7fb"));
    const QString accent = palette.value(QStringLiteral("accent"), QStringLiteral("#2b7cff"));
    const QString green = dark ? QStringLiteral("#30b44a") : QStringLiteral("#238c2e");
    StreamInfoColours c;
    c.accent_heading = readable_on(accent, panel);
    c.media_heading = readable_on(green, panel);
    c.code_bg = dark ? QStringLiteral("#2f333b") : QStringLiteral("#eef2f7");
    c.copied = readable_on(readable_on(QStringLiteral("#30b44a"), bg), panel);
    return c;
}

GuideFoundColours guide_found_colours(const EpgThemeColors& colours) {
    // The marker swaps the usual roles: the list background becomes its text colour and a shifted
    // accent its background.
    const QString list = colours.value(QStringLiteral("list_bg"));
    const QString on_air = colours.value(QStringLiteral("current_bg"));
    // The selection tint is the accent written alpha first: its last six digits.
    const QString accent = QLatin1Char('#') + colours.value(QStringLiteral("selected_bg")).right(6);
    GuideFoundColours out;
    out.text = list;
    // The marker must stand out from the on-air row and from the list, and its text must read on
    // it. With the light colours the accent has only about 3.9 against white; two steps toward
    // black give #2770e6, with about 4.6 against the list and 3.6 against the on-air row.
    out.bg = moved_until(accent, list, [&](const QString& c) {
        return contrast_ratio(c, on_air) >= 3.0 && contrast_ratio(c, list) >= 3.0 &&
               contrast_ratio(list, c) >= 4.5;
    });
    return out;
}

QString hint_colour(const ThemePalette& palette) {
    return palette.value(QStringLiteral("subtext"));
}

QString readable_placeholder(const QString& text, const QString& base) {
    const QList<int> a = channels_of(text);
    const QList<int> b = channels_of(base);
    QList<int> half;
    // Halfway between text and base looks fainter than typed text: #1a1c1f on white gives #8d8e8f.
    // readable_on then strengthens it only as far as the contrast requires.
    for (int i = 0; i < 3; ++i)
        half << int(std::lround((a.value(i) + b.value(i)) / 2.0));
    return readable_on(hex_of(half), base);
}

ProgressBarColours progress_bar_colours(const ThemePalette& palette, const QString& theme) {
    ProgressBarColours c;
    c.chunk = palette.value(QStringLiteral("accent"), QStringLiteral("#2b7cff"));
    c.border = palette.value(QStringLiteral("border"), QStringLiteral("#d9dce3"));
    // Both branches read the same keys, so the theme matters only for a palette that lacks them:
    // it picks which fallback applies. The border read above with the light fallback is read again
    // here for that reason.
    if (is_dark(theme)) {
        c.track = palette.value(QStringLiteral("progress_track"), QStringLiteral("#2f3340"));
        c.border = palette.value(QStringLiteral("border"), QStringLiteral("#3a3c44"));
    } else {
        c.track = palette.value(QStringLiteral("progress_track"), QStringLiteral("#dfe7f6"));
    }
    return c;
}

QString progress_bar_stylesheet(const ThemePalette& palette, const QString& theme) {
    const ProgressBarColours c = progress_bar_colours(palette, theme);
    const QString& accent = c.chunk;
    return rule(QStringLiteral("QProgressBar"),
                {QStringLiteral("background-color: ") + c.track,
                 QStringLiteral("border: 1px solid ") + c.border,
                 QStringLiteral("border-radius: 6px"), QStringLiteral("text-align: center"),
                 QStringLiteral("height: 10px")}) +
           rule(QStringLiteral("QProgressBar::chunk"),
                {QStringLiteral("background-color: ") + accent,
                 QStringLiteral("border-radius: 6px")});
}

// Gives a bare file name without a folder. The style sheet function takes its image as a separate
// argument and does not call this one.
QString tick_image_name(const QString& theme) {
    return is_dark(theme) ? QStringLiteral("check_tick_dark.svg")
                          : QStringLiteral("check_tick_light.svg");
}

// The order of the rules is part of the result: between selectors of equal weight the later one
// wins, so general rules come first and states after them. The colours read at the top have no
// fallback, so the palette must hold all six keys.
QString application_style_sheet(const ThemePalette& palette, const QString& theme,
                                const QString& tick_image) {
    const QString bg = palette.value(QStringLiteral("bg"));
    const QString panel = palette.value(QStringLiteral("panel"));
    const QString text = palette.value(QStringLiteral("text"));
    const QString subtext = palette.value(QStringLiteral("subtext"));
    const QString accent = palette.value(QStringLiteral("accent"));
    const QString border = palette.value(QStringLiteral("border"));
    const QString radius = QString::number(RADIUS) + QStringLiteral("px");
    const QString accent_rgb = rgb_of(accent);
    const QString stop_rgb = QLatin1String(is_dark(theme) ? STOP_RGB_DARK : STOP_RGB_LIGHT);
    const QString accent_soft = rgba(accent_rgb, "0.15");
    const QString accent_medium = rgba(accent_rgb, "0.30");
    const QString accent_ring = rgba(accent_rgb, "0.45");
    const QString stop_soft = rgba(stop_rgb, "0.16");
    const QString stop_ring = rgba(stop_rgb, "0.32");
    const QString stop_edge = rgba(stop_rgb, "0.60");
    // The names carry the alpha in hex: 22 is 34 of 255, about 13 %, 33 is 20 % and 66 is 40 %.
    const QString hover_22 = with_alpha(accent, "22");
    const QString sel_33 = with_alpha(accent, "33");
    const QString sel_66 = with_alpha(accent, "66");
    const QString line = QStringLiteral("1px solid ");
    const QString black_box[] = {QStringLiteral("background-color: black"),
                                 QStringLiteral("border: none"), QStringLiteral("margin: 0"),
                                 QStringLiteral("padding: 0")};
    const QStringList black(std::begin(black_box), std::end(black_box));
    const QString bg_ = QStringLiteral("background: ");
    const QString bgc = QStringLiteral("background-color: ");
    const QString col = QStringLiteral("color: ");
    const QString brd = QStringLiteral("border: ");
    const QString rad = QStringLiteral("border-radius: ");

    QString s;
    // Matches every widget, so each later rule only states what differs from this background, text
    // colour and font size.
    s += rule(QStringLiteral("QWidget"), {bgc + bg, col + text, QStringLiteral("font-size: 14px")});
    s += rule(QStringLiteral("QMenuBar"), {bgc + panel, brd + line + border});
    s += rule(QStringLiteral("QMenuBar::item"),
              {QStringLiteral("padding: 6px 12px"), bg_ + QStringLiteral("transparent")});
    s += rule(QStringLiteral("QMenuBar::item:selected"), {bg_ + hover_22, rad + radius});
    s += rule(QStringLiteral("QMenu"), {bgc + panel, brd + line + border});
    s += rule(QStringLiteral("QMenu::item"),
              {QStringLiteral("padding: 6px 14px"), bg_ + QStringLiteral("transparent")});
    s += rule(QStringLiteral("QMenu::item:selected"), {bg_ + hover_22, rad + radius});
    // ".QFrame": plain frames only; a QLabel is a QFrame too and would be drawn as a box.
    s += rule(QStringLiteral("QPushButton, QLineEdit, QListWidget, QDialog, QComboBox, "
                             "QTextBrowser, .QFrame"),
              {bgc + panel, brd + line + border, rad + radius});
    // Selectors on a dynamic property are evaluated when a widget is polished. After the property
    // changes, the widget's style has to be polished again before the new look appears.
    s += rule(QStringLiteral("QMainWindow[fullscreenMode=\"true\"]"), black);
    s += rule(QStringLiteral("#videoContainer, #videoPage, #rightContainer, #videoStack, "
                             "QMainWindow[fullscreenMode=\"true\"]"),
              black);
    s += rule(QStringLiteral("QSplitter, QSplitter::handle"),
              {bg_ + QStringLiteral("black"), brd + QStringLiteral("none")});
    // Has the same weight as the rule before it and therefore overrides it for the splitter
    // itself; only the handles stay black.
    s += rule(QStringLiteral("QSplitter"),
              {brd + QStringLiteral("none"), bg_ + bg, rad + QStringLiteral("0")});
    s += rule(QStringLiteral("QPushButton"), {QStringLiteral("padding: 6px 12px")});
    s += rule(QStringLiteral("QPushButton:hover"), {QStringLiteral("border-color: ") + accent});
    s += rule(QStringLiteral("QLineEdit"), {QStringLiteral("padding: 6px 10px")});
    // A field that takes no input is drawn on the window's colour, not as an empty white box.
    s += rule(QStringLiteral("QLineEdit:disabled, QComboBox:disabled, QSpinBox:disabled"),
              {bgc + bg, col + subtext, QStringLiteral("border: 1px dashed ") + border});
    // Check boxes and radio buttons drawn from the palette, so their edge reads in both themes
    // (the style's own edge is a shade of the window colour, lost on a dark one).
    const QString edge = line + subtext;
    s += rule(
        QStringLiteral("QCheckBox::indicator, QRadioButton::indicator"),
        {QStringLiteral("width: 14px"), QStringLiteral("height: 14px"), brd + edge, bgc + panel});
    s += rule(QStringLiteral("QCheckBox::indicator"), {rad + QStringLiteral("3px")});
    // 14 pixels plus an edge of 1 on each side make 16, so a radius of 8 turns the square into a
    // circle.
    s += rule(QStringLiteral("QRadioButton::indicator"), {rad + QStringLiteral("8px")});
    // A sheet's indicator draws no tick of the style's own: the tick is an image.
    QStringList checked{bgc + accent};
    // Without an image a checked box shows only the accent fill. The quotes keep a path with
    // spaces in one piece.
    if (!tick_image.isEmpty())
        checked << QStringLiteral("image: url(\"") + tick_image + QStringLiteral("\")");
    s += rule(QStringLiteral("QCheckBox::indicator:checked"), checked);
    // The dot is a gradient: accent up to 0.55 of the radius, panel colour from 0.6 outward. The
    // narrow band between them smooths the edge.
    s += rule(QStringLiteral("QRadioButton::indicator:checked"),
              {QStringLiteral("background-color: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5, "
                              "fx: 0.5, fy: 0.5, stop: 0 ") +
               accent + QStringLiteral(", stop: 0.55 ") + accent + QStringLiteral(", stop: 0.6 ") +
               panel + QStringLiteral(", stop: 1 ") + panel + QLatin1Char(')')});
    s += rule(QStringLiteral("QCheckBox::indicator:disabled, QRadioButton::indicator:disabled"),
              {brd + line + border});
    // The style's dark button icons vanish on the dark theme: buttons say it in words.
    s += rule(QStringLiteral("QDialogButtonBox"),
              {QStringLiteral("dialogbuttonbox-buttons-have-icons: 0")});
    s += rule(QStringLiteral("QListWidget::item"), {QStringLiteral("padding: 6px")});
    s += rule(QStringLiteral("QListWidget::item:selected"),
              {bg_ + sel_33, col + text, rad + radius, brd + line + sel_66});
    s += rule(QStringLiteral("QLabel"), {col + text});
    // A message's first letter reaches past its advance in some scripts (Arabic, right to left):
    // without room at the sides it is cut at the label's edge.
    s += rule(QStringLiteral("QMessageBox QLabel#qt_msgbox_label, "
                             "QMessageBox QLabel#qt_msgbox_informativelabel"),
              {QStringLiteral("padding: 0px 4px")});
    // Selectors by object name outweigh those by type, so the accent colour here holds against the
    // QLabel rule above.
    s += rule(QStringLiteral("#statusLabel"), {bg_ + QStringLiteral("transparent"), col + accent,
                                               QStringLiteral("padding: 4px 8px"), rad + radius});
    s += rule(QStringLiteral("#playlistNameLabel"),
              {col + text, QStringLiteral("font-weight: bold"), bg_ + panel, brd + line + border,
               QStringLiteral("padding: 5px 10px"), QStringLiteral("text-align: left"),
               rad + radius});
    s += rule(QStringLiteral("#playlistNameLabel:hover"),
              {bg_ + accent_soft, brd + line + accent_ring});
    s += rule(QStringLiteral("#playlistNameLabel:pressed"),
              {bg_ + accent_medium, brd + line + accent_ring});
    s += rule(QStringLiteral("#playlistAgeLabel"), {col + subtext});
    // The transparent edge already takes up its pixel, so the coloured edge on hover or press does
    // not shift the icon.
    s += rule(QStringLiteral("#reloadPlaylistButton"),
              {bg_ + QStringLiteral("transparent"), brd + QStringLiteral("1px solid transparent"),
               QStringLiteral("padding: 0px"), rad + QStringLiteral("14px")});
    s += rule(QStringLiteral("#reloadPlaylistButton:hover"),
              {bg_ + accent_soft, brd + line + accent_ring});
    s += rule(QStringLiteral("#reloadPlaylistButton:pressed"),
              {bg_ + accent_medium, brd + line + accent_ring});
    // Weighs the same as the hover and pressed rules above and must stay after them; otherwise the
    // accent tint would cover the stop colour while the button is busy.
    s += rule(QStringLiteral("#reloadPlaylistButton[busy=\"true\"]"),
              {bg_ + stop_soft, brd + line + stop_ring});
    s += rule(QStringLiteral("#reloadPlaylistButton[busy=\"true\"]:hover"),
              {bg_ + stop_ring, brd + line + stop_edge});
    // Where the keyboard focus is: an accent edge of two pixels on every control that takes it
    // (the paddings give up the pixel the edge gains, so nothing moves).
    const QString focus_edge = QStringLiteral("2px solid ") + accent;
    // Edge plus padding stays the same: 1 + 6 = 2 + 5 vertically and 1 + 12 = 2 + 11 horizontally.
    // A change to the button's normal padding has to be repeated here.
    s += rule(QStringLiteral("QPushButton:focus"),
              {brd + focus_edge, QStringLiteral("padding: 5px 11px")});
    s += rule(QStringLiteral("QLineEdit:focus"),
              {brd + focus_edge, QStringLiteral("padding: 5px 9px")});
    s += rule(QStringLiteral("QComboBox:focus, QAbstractSpinBox:focus, QAbstractItemView:focus, "
                             "QTextEdit:focus, QPlainTextEdit:focus, QToolButton:focus, "
                             "QSlider:focus"),
              {brd + focus_edge, rad + radius});
    s += rule(QStringLiteral("QCheckBox::indicator:focus, QRadioButton::indicator:focus"),
              {brd + focus_edge});
    s += rule(QStringLiteral("QTabBar::tab:focus"),
              {brd + focus_edge, rad + QStringLiteral("4px"), QStringLiteral("padding: 4px 10px")});
    // A label opts in by carrying the property with the value true. The attribute gives this rule
    // more weight than the plain QLabel one, so its colour wins.
    s += rule(QStringLiteral("QLabel[") + QLatin1String(HINT_PROPERTY) +
                  QStringLiteral("=\"true\"]"),
              {col + hint_colour(palette)});
    s += rule(QStringLiteral("QLabel[") + QLatin1String(ERROR_PROPERTY) +
                  QStringLiteral("=\"true\"]"),
              {col + error_colour(palette, theme)});
    // Comes after the selected menu item rule with equal weight, so a disabled entry shows no
    // highlight under the pointer.
    s += rule(QStringLiteral("QMenu::item:disabled, QPushButton:disabled, QAction:disabled"),
              {col + subtext, bg_ + QStringLiteral("transparent")});
    s += progress_bar_stylesheet(palette, theme);
    return s;
}

} // namespace theme
