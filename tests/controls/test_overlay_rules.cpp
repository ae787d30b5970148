// The overlay layout's geometry and the toolbar and buffer bar colours, radii and style sheets.
#include "controls/overlay_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace overlay_rules;
using namespace Qt::Literals::StringLiterals;

namespace {

// Pins the exact rectangles, colours and strings that the overlay_rules functions return, without
// creating a window or a widget. Most layout tests go through place(), which chains the calls as
// one pass: the toolbar's position gives the left edge for the buffer bar, and the bar's rectangle
// then feeds the fill strips and the labels. The theme tests call the colour, radius and style
// sheet functions directly and compare literal text, so even a changed space or property order in
// a style sheet can fail them. The tests share no state.
struct Placed {
    QPoint toolbar;
    QRect bar;
};

// The pass's order: the toolbar first, the bar from it.
Placed place(const QSize& container, const std::optional<QSize>& toolbar_hint,
             int toolbar_height = 44, int bar_height = 24) {
    // Without a toolbar hint the two optionals stay empty, which tells buffer_bar_rect that there
    // is no toolbar. out.toolbar then keeps its default (0, 0) and has no meaning.
    Placed out;
    std::optional<int> left;
    std::optional<int> height;
    QSize hint;
    if (toolbar_hint) {
        hint = *toolbar_hint;
        out.toolbar = toolbar_position(container, hint);
        left = out.toolbar.x();
        height = toolbar_height;
    }
    // The expected tops follow container height - 72 - toolbar height - bar height, here 1080 - 72
    // - 44 - 24 = 940. Without a toolbar its height drops out: 1080 - 72 - 24 = 984.
    out.bar = buffer_bar_rect(container, left, hint, height, bar_height);
    return out;
}

TEST(OverlayLayout, WorkedExampleOfAFullHdContainer) {
    const Placed p = place({1920, 1080}, QSize(700, 44));
    // Centred across, (1920 - 700) / 2 = 610, with 18 px left below the toolbar: 1080 - 44 - 18 =
    // 1018.
    EXPECT_EQ(p.toolbar, QPoint(610, 1018));
    EXPECT_EQ(p.bar, QRect(610, 940, 700, 24));
    // The strip takes its share of the full 700 px first and loses 3 px on each side afterwards:
    // 350 - 6 = 344, and at 80 % 560 - 6 = 554. Its height is 24 - 6 = 18.
    EXPECT_EQ(fill_strip_rect(p.bar.size(), 50.0), QRect(3, 3, 344, 18));
    EXPECT_EQ(fill_strip_rect(p.bar.size(), 80.0), QRect(3, 3, 554, 18));
    // 90 is the width of the cache label and 60 that of the right time label. The labels start 16
    // px below the bar, 940 + 24 + 16 = 980. The right one ends at the bar's right edge, 1310 - 60
    // = 1250, and the cache label is centred, 610 + (700 - 90) / 2 = 915.
    const LabelPlaces labels = label_places(p.bar, 90, 60);
    EXPECT_EQ(labels.time_left, QPoint(610, 980));
    EXPECT_EQ(labels.time_right, QPoint(1250, 980));
    EXPECT_EQ(labels.cache, QPoint(915, 980));

    // 65 % of 1920 is 1248, and (1920 - 1248) / 2 = 336 centres it.
    const Placed bare = place({1920, 1080}, std::nullopt);
    EXPECT_EQ(bare.bar, QRect(336, 984, 1248, 24));
}

TEST(OverlayLayout, EdgeCasesOfToolbarAndContainerSizes) {
    struct Case {
        const char* what;
        QSize container;
        std::optional<QSize> hint;
        // Not used by place() when the hint is empty, hence the 0 in the rows without a toolbar.
        int toolbar_height;
        QPoint toolbar;
        QRect bar;
    };
    const Case cases[] = {
        // No toolbar: 65 % of the width, centred, bottom edge 72 px above the container's.
        {"no toolbar", {1000, 600}, std::nullopt, 0, {}, {175, 504, 650, 24}},
        {"no toolbar, tiny", {100, 50}, std::nullopt, 0, {}, {10, -46, 80, 24}},
        // A narrow toolbar: the bar keeps 80 px from the toolbar's left edge.
        {"narrow toolbar", {1000, 600}, QSize(50, 44), 44, {475, 538}, {475, 460, 80, 24}},
        // Wider than the container: at the left edge, the bar overhangs on the right.
        {"wide toolbar", {600, 400}, QSize(700, 44), 44, {0, 338}, {0, 260, 700, 24}},
        // Lower than the toolbar plus 18: at the top edge, the bar's top may go negative.
        {"tiny window", {300, 50}, QSize(700, 44), 44, {0, 0}, {0, -90, 700, 24}},
        // A hint of height 0: the bar uses the toolbar's current height.
        {"hint height 0", {1000, 600}, QSize(700, 0), 44, {150, 582}, {150, 460, 700, 24}},
        // A hint of width 0: 65 % from the toolbar's left edge, the centre.
        {"hint width 0", {1000, 600}, QSize(0, 44), 44, {500, 538}, {500, 460, 650, 24}},
        // Full screen is only a bigger container.
        {"full screen", {2560, 1440}, QSize(700, 44), 44, {930, 1378}, {930, 1300, 700, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Placed p = place(c.container, c.hint, c.toolbar_height);
        // Without a hint no toolbar position is computed, so the {} in those rows is not an
        // expected value.
        if (c.hint) {
            EXPECT_EQ(p.toolbar, c.toolbar);
        }
        EXPECT_EQ(p.bar, c.bar);
    }
}

TEST(OverlayLayout, FillStripsScaleByTheWholeBarThenLoseTheInset) {
    struct Case {
        QSize bar;
        double percent;
        QRect strip;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {{700, 24}, 0.5, {3, 3, 0, 18}},     // int(3.5) - 6 < 0
        {{700, 24}, 1.0, {3, 3, 1, 18}},     // the first width above the inset
        {{700, 24}, 100.0, {3, 3, 694, 18}}, // the inner width
        {{700, 24}, 250.0, {3, 3, 694, 18}}, {{700, 24}, -5.0, {3, 3, 0, 18}},
        {{700, 24}, nan, {3, 3, 694, 18}}, // not a number counts as 100
        {{700, 7}, 50.0, {3, 3, 344, 2}},  // a low bar: strips 2 high
        {{80, 24}, 99.9, {3, 3, 73, 18}},  // int(79.92) - 6
    };
    // Percentages outside 0 to 100 give the same strip as the nearer end. For the bar 7 px high
    // the inset would leave 7 - 6 = 1 px, which is raised to 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(fill_strip_rect(c.bar, c.percent), c.strip);
    }
}

TEST(OverlayLayout, LabelsWiderThanTheBarRoundTheirOffsetDown) {
    // The cache label is 11 px wider than the bar, so its offset is -11 / 2 rounded down to -6.
    // The right label starts at 80 - 100 = -20, left of the bar, and y is 10 + 24 + 16 = 50.
    const LabelPlaces p = label_places(QRect(0, 10, 80, 24), 91, 100);
    EXPECT_EQ(p.cache, QPoint(-6, 50));
    EXPECT_EQ(p.time_right, QPoint(-20, 50));
    // Plain C++ division truncates toward zero and would give -5 here. The rounding only differs
    // for negative odd numbers, as the two lines below show.
    EXPECT_EQ(floor_div(-11, 2), -6);
    EXPECT_EQ(floor_div(11, 2), 5);
    EXPECT_EQ(floor_div(-10, 2), -5);
}

TEST(OverlayTheme, HexToRgbReadsSixDigitsOnly) {
    // 0x4d is 77, 0xa3 is 163 and 0xff is 255. Leading hash signs are optional and may repeat.
    const std::array<int, 3> accent{77, 163, 255};
    const std::array<int, 3> grey{34, 34, 34};
    EXPECT_EQ(hex_to_rgb(u"#4da3ff"_s), accent);
    EXPECT_EQ(hex_to_rgb(u"4DA3FF"_s), accent);
    EXPECT_EQ(hex_to_rgb(u"##4da3ff"_s), accent);
    // The last two have six characters after the hash, so a length check alone would let them
    // through. A sign or a space inside a digit pair has to be refused as well.
    for (const QString& bad :
         {u"#abc"_s, u"#4da3ff80"_s, u"#4dg3ff"_s, QString(), u"#+1a3ff"_s, u"# 1a3ff"_s})
        EXPECT_EQ(hex_to_rgb(bad), grey) << bad.toStdString();
}

TEST(OverlayTheme, RadiiFollowTheHeights) {
    struct Case {
        int height, toolbar, bar, label;
    };
    // The heights sit on both sides of each step: the toolbar and label radius rises at 40 and 48,
    // the bar radius at 24. The rows for 0 and 60 show the lowest and highest values holding at
    // the ends.
    const Case cases[] = {
        {0, 4, 3, 4},  {23, 4, 3, 4}, {24, 4, 4, 4}, {26, 4, 4, 4}, {39, 4, 4, 4},
        {40, 5, 4, 5}, {44, 5, 4, 5}, {47, 5, 4, 5}, {48, 6, 4, 6}, {60, 6, 4, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        EXPECT_EQ(toolbar_radius(c.height), c.toolbar);
        EXPECT_EQ(buffer_bar_radius(c.height), c.bar);
        EXPECT_EQ(buffer_label_radius(c.height), c.label);
    }
    // The fill lies inside the bar, and its radius is one less than the bar's.
    EXPECT_EQ(buffer_fill_radius(4), 3);
    EXPECT_EQ(buffer_fill_radius(3), 2);
}

TEST(OverlayTheme, ToolbarSheetTakesThePaletteOrTheDarkColours) {
    // An empty palette selects the built-in dark colours. The panel appears as decimal rgba()
    // because the sheet adds its own opacity to it: #2b2d33 becomes 43, 45, 51.
    const QString dark = toolbar_style_sheet({}, 5);
    EXPECT_TRUE(dark.contains(u"#floatingToolbar { background: rgba(43, 45, 51, 0.92); "
                              u"border: 1px solid #3a3c44; border-radius: 5px; }"_s))
        << dark.toStdString();
    EXPECT_TRUE(dark.contains(u"background: rgba(30, 31, 35, 0.9); color: #f2f4f8; }"_s));
    // Qt reads eight hex digits as alpha first, so #224da3ff is the accent #4da3ff with alpha
    // 0x22. Pressed uses 0x33 and is a little stronger than hover.
    EXPECT_TRUE(dark.contains(
        u"#floatingToolbar QPushButton:hover { background: #224da3ff; border-color: #4da3ff; }"_s));
    EXPECT_TRUE(
        dark.contains(u"#floatingToolbar QPushButton:pressed { background: #334da3ff; }"_s));
    EXPECT_EQ(toolbar_icon_color({}), u"#f2f4f8"_s);

    const Palette light = {{u"bg"_s, u"#f5f7fb"_s},
                           {u"panel"_s, u"#ffffff"_s},
                           {u"text"_s, u"#1a1c1f"_s},
                           {u"subtext"_s, u"#5a5d66"_s},
                           {u"accent"_s, u"#2b7cff"_s},
                           {u"border"_s, u"#d9dce3"_s},
                           {u"progress_track"_s, u"#dfe7f6"_s}};
    const QString sheet = toolbar_style_sheet(light, 5);
    EXPECT_TRUE(sheet.contains(u"background: rgba(255, 255, 255, 0.92)"_s));
    EXPECT_TRUE(sheet.contains(u"background: rgba(245, 247, 251, 0.9)"_s));
    EXPECT_TRUE(sheet.contains(u"QSlider::sub-page:horizontal { background: #2b7cff;"_s));
    EXPECT_TRUE(sheet.contains(u"QSlider::handle:horizontal { background: #1a1c1f; "
                               u"border: 1px solid #d9dce3;"_s));
    // With a full palette the dark border default must not remain anywhere in the sheet.
    EXPECT_FALSE(sheet.contains(u"#3a3c44"_s));
    EXPECT_EQ(toolbar_icon_color(light), u"#1a1c1f"_s);

    // An unreadable panel colour gives the grey triple; the rest goes in as it is.
    const QString odd = toolbar_style_sheet({{u"panel"_s, u"#abc"_s}, {u"accent"_s, u"red"_s}}, 4);
    // "#abc" has three digits, so the conversion to rgba() falls back to 34, 34, 34. The accent is
    // pasted in without conversion, which is why the colour name "red" survives.
    EXPECT_TRUE(odd.contains(u"background: rgba(34, 34, 34, 0.92)"_s));
    EXPECT_TRUE(odd.contains(u"border-color: red;"_s));
}

TEST(OverlayTheme, RecordButtonLooks) {
    // Defaults apply per key: the second check gives only the panel, and border and text still
    // take their defaults.
    EXPECT_EQ(record_button_style({}, false),
              u"background:#222; border:1px solid #666; color: #f2f4f8;"_s);
    EXPECT_EQ(record_button_style({{u"panel"_s, u"#2b2d33"_s}}, false),
              u"background:#2b2d33; border:1px solid #666; color: #f2f4f8;"_s);
    const Palette dark = {
        {u"panel"_s, u"#2b2d33"_s}, {u"border"_s, u"#3a3c44"_s}, {u"text"_s, u"#f2f4f8"_s}};
    EXPECT_EQ(record_button_style(dark, false),
              u"background:#2b2d33; border:1px solid #3a3c44; color: #f2f4f8;"_s);
    // While recording, the palette has no influence, so an empty one and a full one give the same
    // red look.
    for (const Palette& p : {Palette(), dark})
        EXPECT_EQ(record_button_style(p, true),
                  u"background:#a00; border:1px solid #ff4444; color: white;"_s);
}

TEST(OverlayTheme, BufferBarAndLabelsPerTheme) {
    // The 24 is the bar's height, from which the radii follow: 4 for the bar and 3 for the two
    // fills in it.
    const BufferBarStyles light = buffer_bar_styles(u"light"_s, {{u"border"_s, u"#d9dce3"_s}}, 24);
    EXPECT_EQ(light.bar,
              u"background: rgba(0,0,0,0.05);border: 2px solid #d9dce3;border-radius: 4px;"_s);
    EXPECT_EQ(light.progress, u"background: rgba(0,0,0,0.08);border-radius: 3px;"_s);
    EXPECT_EQ(light.cache, u"background: rgba(255,255,255,0.85);border-radius: 3px;"_s);
    // The light border follows the palette, with its own default.
    EXPECT_TRUE(buffer_bar_styles(u"light"_s, {{u"border"_s, u"#123456"_s}}, 24)
                    .bar.contains(u"2px solid #123456;"_s));
    EXPECT_TRUE(buffer_bar_styles(u"light"_s, {}, 24).bar.contains(u"2px solid #d9dce3;"_s));
    // Any theme but "dark" is light.
    EXPECT_EQ(buffer_bar_styles(QString(), {}, 24).cache, light.cache);
    // The theme name is compared with its case, so "Dark" counts as light.
    EXPECT_EQ(buffer_bar_styles(u"Dark"_s, {}, 24).cache, light.cache);

    // The palette's border is given here on purpose: the dark theme ignores it and uses its own
    // translucent white.
    const BufferBarStyles dark = buffer_bar_styles(u"dark"_s, {{u"border"_s, u"#123456"_s}}, 24);
    EXPECT_EQ(dark.bar, u"background: rgba(255,255,255,0.05);border: 2px solid "
                        u"rgba(255,255,255,0.75);border-radius: 4px;"_s);
    EXPECT_EQ(dark.progress, u"background: rgba(255,255,255,0.16);border-radius: 3px;"_s);
    EXPECT_EQ(dark.cache, u"background: rgba(255,255,255,0.55);border-radius: 3px;"_s);
    // A lower bar gets smaller corners.
    EXPECT_TRUE(buffer_bar_styles(u"dark"_s, {}, 20).bar.endsWith(u"border-radius: 3px;"_s));
    EXPECT_TRUE(buffer_bar_styles(u"dark"_s, {}, 20).cache.endsWith(u"border-radius: 2px;"_s));

    // The second argument is the radius itself, not a height as in buffer_bar_styles.
    EXPECT_EQ(buffer_label_style(u"dark"_s, 4),
              u"color: #f8f9fb;background: rgba(0,0,0,0.55);border-radius: 4px;"
              u"padding: 4px 8px;font-size: 13px;font-weight: 600;"_s);
    EXPECT_EQ(buffer_label_style(u"light"_s, 5),
              u"color: #0d1117;background: rgba(255,255,255,0.92);border-radius: 5px;"
              u"padding: 4px 8px;font-size: 13px;font-weight: 600;"_s);
    EXPECT_EQ(buffer_label_shadow_alpha(u"dark"_s), 220);
    EXPECT_EQ(buffer_label_shadow_alpha(u"light"_s), 120);
}

} // namespace
