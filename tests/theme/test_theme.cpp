// The two colour records, the guide colours and the style sheets built from them.
#include "theme/theme.h"

#include <QColor>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// entries() is compared as a whole list, so a renamed, added, missing or reordered colour fails
// here just as a changed value does.
TEST(Theme, BothPalettesHoldExactlyTheirSevenColours) {
    using Entries = QList<QPair<QString, QString>>;
    EXPECT_EQ(theme::palette_for(u"light"_s).entries(),
              (Entries{{u"bg"_s, u"#f5f7fb"_s},
                       {u"panel"_s, u"#ffffff"_s},
                       {u"text"_s, u"#1a1c1f"_s},
                       {u"subtext"_s, u"#5a5d66"_s},
                       {u"accent"_s, u"#2b7cff"_s},
                       {u"border"_s, u"#d9dce3"_s},
                       {u"progress_track"_s, u"#dfe7f6"_s}}));
    EXPECT_EQ(theme::palette_for(u"dark"_s).entries(),
              (Entries{{u"bg"_s, u"#1e1f23"_s},
                       {u"panel"_s, u"#2b2d33"_s},
                       {u"text"_s, u"#f2f4f8"_s},
                       {u"subtext"_s, u"#c7c9cf"_s},
                       {u"accent"_s, u"#4da3ff"_s},
                       {u"border"_s, u"#3a3c44"_s},
                       {u"progress_track"_s, u"#2f3340"_s}}));
    // An unknown or empty name gives the light record. Names are matched exactly, so "Dark" with a
    // capital is unknown as well.
    for (const QString& other : {u""_s, u"Dark"_s, u"blue"_s})
        EXPECT_EQ(theme::palette_for(other), theme::palette_for(u"light"_s));
}

// Neither case nor a leading space is forgiven: " dark" ends up as light. The result is one of the
// two known names for all the inputs tried here.
TEST(Theme, NamesOtherThanDarkAreLight) {
    EXPECT_EQ(theme::normalized(u"dark"_s), u"dark"_s);
    for (const QString& other : {u""_s, u"Dark"_s, u"blue"_s, u"light"_s, u" dark"_s})
        EXPECT_EQ(theme::normalized(other), u"light"_s) << other.toStdString();
}

// Each pair of hex digits becomes a decimal number: 2b is 43, 7c is 124 and ff is 255. The result
// has no brackets, so it can be put straight into an rgba() rule. The leading '#' may be missing
// or doubled.
TEST(Theme, ComponentsOfAHexColour) {
    EXPECT_EQ(theme::rgb_of(u"#2b7cff"_s), u"43, 124, 255"_s);
    EXPECT_EQ(theme::rgb_of(u"4da3ff"_s), u"77, 163, 255"_s);
    EXPECT_EQ(theme::rgb_of(u"##000000"_s), u"0, 0, 0"_s);
}

TEST(Theme, ProgressBarSheetFallsBackPerTheme) {
    // A default record holds no colours, so what appears in the sheets below comes from the
    // fallbacks chosen by the theme name.
    const ThemePalette empty;
    const QString dark = theme::progress_bar_stylesheet(empty, u"dark"_s);
    EXPECT_TRUE(dark.contains(u"background-color: #2f3340; border: 1px solid #3a3c44"_s))
        << dark.toStdString();
    // The fallback for the filled part is the same blue in both themes. It equals the light
    // accent, not the dark one, which shows up below only once the record is filled.
    EXPECT_TRUE(dark.contains(u"QProgressBar::chunk { background-color: #2b7cff"_s));
    const QString light = theme::progress_bar_stylesheet(empty, u"light"_s);
    EXPECT_TRUE(light.contains(u"background-color: #dfe7f6; border: 1px solid #d9dce3"_s));
    EXPECT_TRUE(light.contains(u"QProgressBar::chunk { background-color: #2b7cff"_s));
    // A filled record is used as it is.
    const QString filled = theme::progress_bar_stylesheet(theme::palette_for(u"dark"_s), u"dark"_s);
    EXPECT_TRUE(filled.contains(u"QProgressBar::chunk { background-color: #4da3ff"_s));
    EXPECT_TRUE(filled.contains(u"border-radius: 6px"_s));
}

TEST(Theme, ApplicationSheetRulesInOrderWithTheThemesTints) {
    const QString light =
        theme::application_style_sheet(theme::palette_for(u"light"_s), u"light"_s);
    // The expected start of each rule, brace included. A rule added to the sheet, removed from it
    // or moved within it has to be changed here too, since the order is compared as well.
    const QStringList selectors = {
        u"QWidget {"_s,
        u"QMenuBar {"_s,
        u"QMenuBar::item {"_s,
        u"QMenuBar::item:selected {"_s,
        u"QMenu {"_s,
        u"QMenu::item {"_s,
        u"QMenu::item:selected {"_s,
        u"QPushButton, QLineEdit, QListWidget, QDialog, QComboBox, QTextBrowser, .QFrame {"_s,
        u"QMainWindow[fullscreenMode=\"true\"] {"_s,
        u"#videoContainer, #videoPage, #rightContainer, #videoStack, QMainWindow[fullscreenMode=\"true\"] {"_s,
        u"QSplitter, QSplitter::handle {"_s,
        u"QSplitter {"_s,
        u"QPushButton {"_s,
        u"QPushButton:hover {"_s,
        u"QLineEdit {"_s,
        u"QLineEdit:disabled, QComboBox:disabled, QSpinBox:disabled {"_s,
        u"QCheckBox::indicator, QRadioButton::indicator {"_s,
        u"QCheckBox::indicator {"_s,
        u"QRadioButton::indicator {"_s,
        u"QCheckBox::indicator:checked {"_s,
        u"QRadioButton::indicator:checked {"_s,
        u"QCheckBox::indicator:disabled, QRadioButton::indicator:disabled {"_s,
        u"QDialogButtonBox {"_s,
        u"QListWidget::item {"_s,
        u"QListWidget::item:selected {"_s,
        u"QLabel {"_s,
        u"QMessageBox QLabel#qt_msgbox_label, QMessageBox QLabel#qt_msgbox_informativelabel {"_s,
        u"#statusLabel {"_s,
        u"#playlistNameLabel {"_s,
        u"#playlistNameLabel:hover {"_s,
        u"#playlistNameLabel:pressed {"_s,
        u"#playlistAgeLabel {"_s,
        u"#reloadPlaylistButton {"_s,
        u"#reloadPlaylistButton:hover {"_s,
        u"#reloadPlaylistButton:pressed {"_s,
        u"#reloadPlaylistButton[busy=\"true\"] {"_s,
        u"#reloadPlaylistButton[busy=\"true\"]:hover {"_s,
        u"QPushButton:focus {"_s,
        u"QLineEdit:focus {"_s,
        u"QComboBox:focus, QAbstractSpinBox:focus, QAbstractItemView:focus, QTextEdit:focus, "
        "QPlainTextEdit:focus, QToolButton:focus, QSlider:focus {"_s,
        u"QCheckBox::indicator:focus, QRadioButton::indicator:focus {"_s,
        u"QTabBar::tab:focus {"_s,
        u"QLabel[hint=\"true\"] {"_s,
        u"QLabel[error=\"true\"] {"_s,
        u"QMenu::item:disabled, QPushButton:disabled, QAction:disabled {"_s,
        u"QProgressBar {"_s,
        u"QProgressBar::chunk {"_s};
    // Each rule starts its own line, in this order.
    QStringList found;
    // Keeps each line up to and including its first brace. A line without a brace gives index -1
    // and so an empty string, which makes the comparison fail: a rule split over two lines is
    // caught too.
    for (const QString& line : light.split(u'\n', Qt::SkipEmptyParts))
        found << line.left(line.indexOf(u'{') + 1);
    EXPECT_EQ(found, selectors);

    // From here on whole declarations are checked, with the light record's colours filled in.
    EXPECT_TRUE(light.contains(
        u"QWidget { background-color: #f5f7fb; color: #1a1c1f; font-size: 14px; }"_s));
    EXPECT_TRUE(
        light.contains(u"QMenuBar { background-color: #ffffff; border: 1px solid #d9dce3; }"_s));
    // Qt reads eight hex digits with the alpha first, so #222b7cff is the accent #2b7cff at 0x22
    // of 255, about 13 percent.
    EXPECT_TRUE(
        light.contains(u"QMenu::item:selected { background: #222b7cff; border-radius: 8px; }"_s));
    // Two strengths of the same accent: 0x33 is 20 percent for the fill and 0x66 is 40 percent for
    // the border. The contrast test further down rebuilds this fill, so the two must stay in step.
    EXPECT_TRUE(
        light.contains(u"QListWidget::item:selected { background: #332b7cff; color: #1a1c1f; "
                       "border-radius: 8px; border: 1px solid #662b7cff; }"_s));
    // The same accent, written as the decimal components that rgb_of gives.
    EXPECT_TRUE(light.contains(u"#playlistNameLabel:hover { background: rgba(43, 124, 255, 0.15); "
                               "border: 1px solid rgba(43, 124, 255, 0.45); }"_s));
    // The text stops before the end of the rule, so only the background is fixed here and the
    // declarations after it may change.
    EXPECT_TRUE(
        light.contains(u"#playlistNameLabel:pressed { background: rgba(43, 124, 255, 0.30)"_s));
    // The busy state has a red of its own that is not among the seven palette colours. The dark
    // sheet is checked below for a different red at the same strength.
    EXPECT_TRUE(light.contains(
        u"#reloadPlaylistButton[busy=\"true\"] { background: rgba(229, 72, 77, 0.16); "
        "border: 1px solid rgba(229, 72, 77, 0.32); }"_s));
    EXPECT_TRUE(light.contains(u"border: 1px solid rgba(229, 72, 77, 0.60)"_s));

    // The dark sheet is sampled only where its colours matter; the order of its rules is not
    // compared.
    const QString dark = theme::application_style_sheet(theme::palette_for(u"dark"_s), u"dark"_s);
    EXPECT_TRUE(dark.contains(
        u"#reloadPlaylistButton[busy=\"true\"] { background: rgba(255, 107, 107, 0.16)"_s));
    EXPECT_TRUE(dark.contains(u"QMenuBar::item:selected { background: #224da3ff"_s));
    EXPECT_TRUE(dark.contains(u"#playlistAgeLabel { color: #c7c9cf; }"_s));
    EXPECT_TRUE(dark.contains(u"QLabel[hint=\"true\"] { color: #c7c9cf; }"_s));
    EXPECT_TRUE(
        dark.contains(u"QPushButton:focus { border: 2px solid #4da3ff; padding: 5px 11px; }"_s));
    EXPECT_TRUE(dark.contains(u"QProgressBar::chunk { background-color: #4da3ff"_s));
    // The same theme gives the same text.
    EXPECT_EQ(dark, theme::application_style_sheet(theme::palette_for(u"dark"_s), u"dark"_s));
}

// The guide colours fall back in the same way as the palettes: "blue" is no known theme, so it
// stands for light here.
TEST(Theme, GuideColoursPerTheme) {
    const EpgThemeColors dark = theme::epg_colors_for(u"dark"_s);
    const EpgThemeColors light = theme::epg_colors_for(u"blue"_s);
    // Both themes must offer the same number of colours, because the guide looks them up by the
    // same keys whichever theme is on.
    EXPECT_EQ(dark.entries().size(), 21);
    EXPECT_EQ(light.entries().size(), 21);
    EXPECT_EQ(dark.value(u"subtext"_s), u"#a0a4ab"_s);
    EXPECT_EQ(light.value(u"subtext"_s), u"#5a5d66"_s);
    EXPECT_EQ(dark.value(u"panel_border"_s), u"#3a3c44"_s);
    EXPECT_EQ(light.value(u"panel_border"_s), u"#d9dce3"_s);
    EXPECT_EQ(dark.value(u"current_bg"_s), u"#3d5a80"_s);
    EXPECT_EQ(light.value(u"current_text"_s), u"#1a1c1f"_s);
    // The dark accent #4da3ff behind an alpha of 0x66, that is 102 of 255 or 40 percent.
    EXPECT_EQ(dark.value(u"selected_border"_s), u"#664da3ff"_s);
    // The entries keep a fixed order, and this pins where it begins.
    EXPECT_EQ(dark.entries().first().first, u"panel_bg"_s);
}

namespace {

// `colour` as Qt reads it (eight hex digits are #AARRGGBB), laid over an opaque `below`.
QString over(const QString& colour, const QString& below) {
    // Each channel is mixed as top * a + below * (1 - a). With "#332b7cff" over "#ffffff", a is
    // 0.2: red is 43 * 0.2 + 255 * 0.8 = 212.6, rounded to 213, green is 228.8, rounded to 229,
    // and blue stays 255, which gives "#d5e5ff". An opaque colour comes out unchanged.
    const QColor top(colour);
    const QColor base(below);
    EXPECT_TRUE(top.isValid()) << colour.toStdString();
    // A translucent base would need yet another colour beneath it, so callers flatten such a
    // background with this function first.
    EXPECT_TRUE(base.isValid() && base.alpha() == 255) << below.toStdString();
    const double a = top.alphaF();
    const QColor mixed(int(std::lround(top.red() * a + base.red() * (1 - a))),
                       int(std::lround(top.green() * a + base.green() * (1 - a))),
                       int(std::lround(top.blue() * a + base.blue() * (1 - a))));
    // name() writes #rrggbb without the alpha, which has already been used up in the mixing.
    return mixed.name();
}

// The contrast of two colours as Qt draws them, the first laid over the second.
double drawn_contrast(const QString& fg, const QString& bg) {
    // The background serves twice, as the surface under the text and as the second colour of the
    // ratio, so it must be opaque. Without the blending, a tinted colour would be measured at full
    // strength and not as it appears.
    return theme::contrast_ratio(over(fg, bg), QColor(bg).name());
}

} // namespace

TEST(Theme, ContrastRatiosOfKnownPairs) {
    // A placeholder, drawn at half the text's strength, is moved until it reads on its field.
    for (const auto& [text, base] :
         {std::pair{u"#f2f4f8"_s, u"#2b2d33"_s}, std::pair{u"#1a1c1f"_s, u"#ffffff"_s},
          std::pair{u"#c7c9cf"_s, u"#1e1f23"_s}}) {
        // Two limits hold at once: the placeholder must reach 4.5:1 and still stay below the
        // contrast of the text itself. The three pairs cover light text on dark fields and dark
        // text on a light one.
        const QString placeholder = theme::readable_placeholder(text, base);
        EXPECT_GE(theme::contrast_ratio(placeholder, base), 4.5) << text.toStdString();
        EXPECT_LT(theme::contrast_ratio(placeholder, base), theme::contrast_ratio(text, base))
            << "a placeholder stays weaker than typed text: " << text.toStdString();
    }
    // The ratio compares luminances with 0.05 added to each, so black and white give 1.05 / 0.05 =
    // 21, the largest value there is. Swapping the two colours must not change it.
    EXPECT_NEAR(theme::contrast_ratio(u"#000000"_s, u"#ffffff"_s), 21.0, 1e-9);
    EXPECT_NEAR(theme::contrast_ratio(u"#ffffff"_s, u"#000000"_s), 21.0, 1e-9);
    // Equal colours give the smallest ratio, 1.
    EXPECT_NEAR(theme::contrast_ratio(u"#777777"_s, u"#777777"_s), 1.0, 1e-9);
    // A grey just above the 4.5:1 limit, so a small error in the luminance formula would show here
    // although the extremes above still fit.
    EXPECT_NEAR(theme::contrast_ratio(u"#767676"_s, u"#ffffff"_s), 4.54, 0.01);
    // An accent that already reads stays; one that does not is moved until it does.
    EXPECT_EQ(theme::readable_on(u"#1a1c1f"_s, u"#ffffff"_s), u"#1a1c1f"_s);
    // The light accent reaches only about 3.9:1 on white, so it has to change.
    const QString moved = theme::readable_on(u"#2b7cff"_s, u"#ffffff"_s);
    EXPECT_NE(moved, u"#2b7cff"_s);
    EXPECT_GE(theme::contrast_ratio(moved, u"#ffffff"_s), 4.5);
    // The opposite direction: on this dark background even black stays near 1.3:1, so the colour
    // can reach the limit only by getting lighter.
    EXPECT_GE(theme::contrast_ratio(theme::readable_on(u"#3a3c44"_s, u"#1e1f23"_s), u"#1e1f23"_s),
              4.5);
}

// Every text and control colour of each theme against what is drawn behind it, each colour read
// as Qt reads it.
TEST(Theme, EveryTextAndControlReadsOnItsBackgroundInBothThemes) {
    for (const QString& name : {u"light"_s, u"dark"_s}) {
        // Names the theme in each failure message, since the same checks run for both.
        SCOPED_TRACE(name.toStdString());
        const ThemePalette p = theme::palette_for(name);
        const EpgThemeColors e = theme::epg_colors_for(name);
        // Checked first because a string that QColor cannot read would make the ratios below
        // meaningless. The key in the message tells which entry is wrong.
        for (const auto& [key, colour] : p.entries())
            EXPECT_TRUE(QColor(colour).isValid()) << key.toStdString();
        for (const auto& [key, colour] : e.entries())
            EXPECT_TRUE(QColor(colour).isValid()) << key.toStdString();
        // Short lookups for the table below: c reads the window's palette and g reads the guide's
        // colours. Both take the key as it is spelled in entries().
        const auto c = [&](const char* key) { return p.value(QString::fromLatin1(key)); };
        const auto g = [&](const char* key) { return e.value(QString::fromLatin1(key)); };
        // Rebuilds the fill of a selected list row as the style sheet draws it. mid(1) drops the
        // '#', so "#2b7cff" becomes "#332b7cff", and laying it over the light theme's white panel
        // gives "#d5e5ff".
        const QString selected_row = over(u"#33"_s + c("accent").mid(1), c("panel"));
        // The guide's selection colour is translucent, so it is flattened over the list before it
        // can serve as a background.
        const QString found_cell = over(g("selected_bg"), g("list_bg"));
        const theme::StreamInfoColours info = theme::stream_info_colours(p, name);
        // Each row names a place in the program, the colour drawn there and what lies behind it. A
        // colour used on several surfaces has one row for each, because passing on the window says
        // nothing about the panel. New text in the interface needs its row here.
        const struct {
            const char* what;
            QString fg, bg;
        } pairs[] = {
            {"text on window", c("text"), c("bg")},
            {"text on panel", c("text"), c("panel")},
            {"secondary text on window", c("subtext"), c("bg")},
            {"secondary text on panel", c("subtext"), c("panel")},
            {"hint text on window", theme::hint_colour(p), c("bg")},
            {"hint text on panel", theme::hint_colour(p), c("panel")},
            {"disabled entries on panel", c("subtext"), c("panel")},
            {"check box and radio edge on panel", c("subtext"), c("panel")},
            {"check box and radio edge on window", c("subtext"), c("bg")},
            {"card programme title", theme::card_title_colour(p), c("panel")},
            {"card programme title on the playing row", theme::card_title_colour(p), selected_row},
            {"wrong PIN line on window", theme::error_colour(p, name), c("bg")},
            {"wrong PIN line on panel", theme::error_colour(p, name), c("panel")},
            {"guide found programme title", theme::guide_found_colours(e).text,
             theme::guide_found_colours(e).bg},
            {"selected row text", c("text"), selected_row},
            {"guide text", g("text"), g("list_bg")},
            {"guide secondary text", g("subtext"), g("list_bg")},
            {"guide secondary text on panel", g("subtext"), g("panel_bg")},
            {"guide title", g("title_text"), g("title_bg")},
            {"guide status on panel", g("status_text"), g("panel_bg")},
            {"guide status on list", g("status_text"), g("list_bg")},
            {"guide close", g("close_text"), g("close_bg")},
            {"guide close hovered", g("close_text"), g("close_hover")},
            {"guide programme on now", g("current_text"), g("current_bg")},
            {"guide times on now", g("current_subtext"), g("current_bg")},
            {"guide found programme", g("text"), found_cell},
            {"guide hovered button", g("text"), over(g("selected_bg"), g("panel_bg"))},
            {"stream information URL and Subtitles headings", info.accent_heading, c("panel")},
            {"stream information Video and Audio headings", info.media_heading, c("panel")},
            {"stream information URL", c("text"), info.code_bg},
            {"stream information rows", c("text"), c("panel")},
            {"stream information clipboard note on window", info.copied, c("bg")},
            {"stream information clipboard note on panel", info.copied, c("panel")},
        };
        // Check box and radio edges are held to the text limit too. EXPECT lets the loop go on, so
        // one run reports all the pairs that fail.
        for (const auto& pair : pairs)
            EXPECT_GE(drawn_contrast(pair.fg, pair.bg), 4.5)
                << pair.what << ": " << pair.fg.toStdString() << " on " << pair.bg.toStdString();
        // Marks that are no text: told from what lies beside them at 3:1.
        const QString found = theme::guide_found_colours(e).bg;
        // A found programme has to stand out both from cells that are on air and from plain ones,
        // so its fill is compared with each neighbour rather than with its text.
        const struct {
            const char* what;
            QString mark, beside;
        } marks[] = {
            {"guide found programme beside on-air cells", found, g("current_bg")},
            {"guide found programme beside plain cells", found, g("list_bg")},
        };
        // The lower limit applies because these are areas of colour and not letters to be read.
        for (const auto& m : marks)
            EXPECT_GE(drawn_contrast(m.mark, m.beside), 3.0)
                << m.what << ": " << m.mark.toStdString() << " beside " << m.beside.toStdString();
    }
}

// The guide's found and selected programme is the theme's accent, lightly laid over the list:
// a tint, never another hue.
TEST(Theme, GuideSelectionIsATintOfTheAccent) {
    for (const QString& name : {u"light"_s, u"dark"_s}) {
        SCOPED_TRACE(name.toStdString());
        // Taken from the palette and not written out, so a new accent must be followed by the
        // guide's own colours or this test fails.
        const QColor accent(theme::palette_for(name).value(u"accent"_s));
        const EpgThemeColors e = theme::epg_colors_for(name);
        const struct {
            const char* key;
            int alpha;
        } tints[] = {{"selected_bg", 0x33}, {"selected_border", 0x66}};
        for (const auto& tint : tints) {
            const QColor drawn(e.value(QString::fromLatin1(tint.key)));
            // rgb() leaves the transparency out, and the mask keeps just the three colour bytes.
            // The colour is compared here and its strength on its own below, so a failure tells
            // which of the two is off.
            EXPECT_EQ(drawn.rgb() & 0xffffff, accent.rgb() & 0xffffff)
                << tint.key << " " << drawn.name(QColor::HexArgb).toStdString();
            EXPECT_EQ(drawn.alpha(), tint.alpha) << tint.key;
        }
    }
}
