#pragma once
// The two colour themes: the window's colour record, the guide's colour set, the application
// style sheet and the progress-bar sheet. Plain text building, no widget.

#include <QList>
#include <QPair>
#include <QString>

// Seven #rrggbb colours under fixed keys; empty until the first theme is applied, then replaced
// whole on every application. Readers always pass a fallback.
class ThemePalette {
public:
    ThemePalette() = default;
    bool empty() const { return colours_.isEmpty(); }
    // The colour under `key`, or `fallback` when the record lacks it.
    QString value(const QString& key, const QString& fallback = QString()) const;
    const QList<QPair<QString, QString>>& entries() const { return colours_; }
    void insert(const QString& key, const QString& colour);
    bool operator==(const ThemePalette& other) const = default;

private:
    QList<QPair<QString, QString>> colours_;
};

// The guide's colour set: 21 keys, always all present.
class EpgThemeColors {
public:
    QString value(const QString& key) const;
    const QList<QPair<QString, QString>>& entries() const { return colours_; }
    void insert(const QString& key, const QString& colour);

private:
    QList<QPair<QString, QString>> colours_;
};

namespace theme {

// "dark" for "dark", "light" for anything else (the comparison is exact).
bool is_dark(const QString& theme);
// The name set_theme keeps: "dark" or "light"; empty, unknown and mis-cased names are "light".
QString normalized(const QString& theme);

ThemePalette palette_for(const QString& theme);
EpgThemeColors epg_colors_for(const QString& theme);

// "#2b7cff" -> "43, 124, 255"; leading "#"s are dropped.
QString rgb_of(const QString& hex_colour);

// The contrast ratio of two "#rrggbb" colours (1 to 21), by their relative luminance.
double contrast_ratio(const QString& a, const QString& b);
// `fg`, moved toward black or white (whichever gains contrast on `bg`) until it reads on `bg`
// with at least `ratio`: an accent colour used for text.
QString readable_on(const QString& fg, const QString& bg, double ratio = 4.5);

// The dynamic property, set true, that marks a hint label: a note beside a control, a status or
// caption line. The sheet draws it in the theme's secondary text colour.
inline constexpr char HINT_PROPERTY[] = "hint";
// The colour of hint texts under `palette` (a full record).
QString hint_colour(const ThemePalette& palette);
// The placeholder of an empty field with `text` on `base`: the text at half strength, as Qt
// draws it, moved until it reads on the field.
QString readable_placeholder(const QString& text, const QString& base);

// The programme title of a sidebar card: the accent, moved until it reads both on the list and
// on the selected (playing) row, where the list draws the accent at 0x33 under the card.
QString card_title_colour(const ThemePalette& palette);

// The dynamic property, set true, that marks the status line's text as a notice (why a play
// waits) rather than an error: drawn in the line's plain text colour, not its red.
inline constexpr char STATUS_NOTICE_PROPERTY[] = "notice";

// The dynamic property, set true, that marks an error line (a wrong PIN): drawn in a red that
// reads on the window and on the panel of the theme.
inline constexpr char ERROR_PROPERTY[] = "error";
QString error_colour(const ThemePalette& palette, const QString& theme);

// The guide grid's found (selected) programme: the accent made solid and moved until it stands
// out as a mark (3:1) from the on-air cells and from plain cells, with the list's own colour as
// its text. Taken from the guide colours alone.
struct GuideFoundColours {
    QString bg, text;
};
GuideFoundColours guide_found_colours(const EpgThemeColors& colours);

// The stream information window's own colours under `palette` (possibly empty: the light
// theme's) and `theme`. The headings keep their hues (the accent for URL and Subtitles, a green
// for Video and Audio), moved until they read on the report's panel; the clipboard note reads on
// the window and on the panel.
struct StreamInfoColours {
    QString accent_heading, media_heading, code_bg, copied;
};
StreamInfoColours stream_info_colours(const ThemePalette& palette, const QString& theme);

// The progress-bar rules for `palette` (possibly empty) under `theme`.
QString progress_bar_stylesheet(const ThemePalette& palette, const QString& theme);
// The colours of that bar: its track, its border and its filled part.
struct ProgressBarColours {
    QString track, border, chunk;
};
ProgressBarColours progress_bar_colours(const ThemePalette& palette, const QString& theme);
// The whole application sheet for `palette` (a full record) under `theme`, the progress-bar
// rules last. `tick_image`, when given, is the file of the tick a checked box shows on its
// accent square.
QString application_style_sheet(const ThemePalette& palette, const QString& theme,
                                const QString& tick_image = QString());
// The file name of that tick for `theme`: drawn in the theme's panel colour.
QString tick_image_name(const QString& theme);

} // namespace theme
