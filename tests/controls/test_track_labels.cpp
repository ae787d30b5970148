// Track labels, menu labels, selection texts and the drop-up placement.
#include "controls/track_labels.h"

#include <gtest/gtest.h>

using namespace track_labels;
using namespace Qt::Literals::StringLiterals;

namespace {

// Checks the text and placement rules behind the track menus with plain values, without a menu or
// a player. The first tests follow a track from a map of fields to its label, then to a menu label
// with a shortcut hint, and cover how a selected track id becomes text and when that text means no
// subtitles. The placement tests give dropup_placement a button position, a size hint, a usable
// screen area and a callback, capped(), that reports the menu's size under a height limit.
QVariantMap track(const QVariantMap& fields) {
    return fields;
}

} // namespace

TEST(TrackLabels, LabelsPreferTitleAndLanguageThenCodecThenTheNumber) {
    struct Case {
        QVariantMap track;
        QString kind;
        QString label;
    };
    // The rows run down the order of preference: title and language joined by a slash, either one
    // alone, the codec, then kind and number. An empty string counts as absent, the kind is
    // matched without regard to case, and an unknown kind leaves the bare number. "(default)" is
    // added after whichever label was chosen, and only when the flag is true.
    const QList<Case> cases = {
        {{{u"id"_s, 1}, {u"title"_s, u"Commentary"_s}, {u"lang"_s, u"eng"_s}},
         u"audio"_s,
         u"Commentary / eng"_s},
        {{{u"id"_s, 1}, {u"title"_s, u"Commentary"_s}}, u"audio"_s, u"Commentary"_s},
        {{{u"id"_s, 1}, {u"lang"_s, u"ger"_s}, {u"codec"_s, u"aac"_s}}, u"audio"_s, u"ger"_s},
        {{{u"id"_s, 1}, {u"title"_s, u""_s}, {u"lang"_s, u""_s}, {u"codec"_s, u"aac"_s}},
         u"audio"_s,
         u"aac"_s},
        {{{u"id"_s, 3}}, u"audio"_s, u"Audio 3"_s},
        {{{u"id"_s, 3}}, u"Sub"_s, u"Subtitle 3"_s},
        {{{u"id"_s, 3}}, u"SUBTITLE"_s, u"Subtitle 3"_s},
        {{{u"id"_s, 3}}, u"video"_s, u"Video 3"_s},
        {{{u"id"_s, 3}}, u""_s, u"3"_s},
        {{{u"id"_s, 3}}, u"data"_s, u"3"_s},
        {{{u"id"_s, qlonglong(1)}, {u"default"_s, true}}, u"audio"_s, u"Audio 1 (default)"_s},
        {{{u"id"_s, 2}, {u"title"_s, u"Commentary"_s}, {u"lang"_s, u"eng"_s}, {u"default"_s, true}},
         u"audio"_s,
         u"Commentary / eng (default)"_s},
        {{{u"id"_s, 2}, {u"codec"_s, u"ac3"_s}, {u"default"_s, false}}, u"audio"_s, u"ac3"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(format_track_label(track(c.track), c.kind), c.label) << c.label.toStdString();
}

TEST(TrackLabels, NumberLabelsReplaceEveryPlaceholder) {
    EXPECT_EQ(track_number_label(QStringLiteral("AUDIO"), 2), QStringLiteral("Audio 2"));
    EXPECT_EQ(track_number_label(QString(), 7), QStringLiteral("7"));
    // A number held as a double prints without a decimal part, so 12.0 gives "12".
    EXPECT_EQ(track_number_label(QStringLiteral("video"), 12.0), QStringLiteral("Video 12"));
}

TEST(TrackLabels, MenuLabelAddsExactlyOneTabOnlyWithAHint) {
    EXPECT_EQ(format_menu_label(QStringLiteral("Track")), QStringLiteral("Track"));
    // An empty hint behaves like no hint, so no trailing tab is left behind.
    EXPECT_EQ(format_menu_label(QStringLiteral("Track"), QString()), QStringLiteral("Track"));
    EXPECT_EQ(format_menu_label(QStringLiteral("Track"), QStringLiteral("# / Shift+3")),
              QStringLiteral("Track\t# / Shift+3"));
}

TEST(TrackLabels, SelectionTextsAndSwitchedOffSubtitles) {
    EXPECT_EQ(selection_text(QVariant(qlonglong(2))), QStringLiteral("2"));
    EXPECT_EQ(selection_text(QVariant(2.0)), QStringLiteral("2"));
    EXPECT_EQ(selection_text(QVariant(QStringLiteral("auto"))), QStringLiteral("auto"));
    // A false value and no value at all both become the empty text, which subtitles_off below
    // counts as off.
    EXPECT_EQ(selection_text(QVariant(false)), QString());
    EXPECT_EQ(selection_text(std::nullopt), QString());
    // "no" is matched in either case, while "auto" counts as on although it names no track.
    for (const char* off : {"", "no", "NO", "0"})
        EXPECT_TRUE(subtitles_off(QString::fromLatin1(off))) << off;
    for (const char* on : {"1", "2", "auto"})
        EXPECT_FALSE(subtitles_off(QString::fromLatin1(on))) << on;
}

TEST(TrackLabels, TracksOfTypeKeepListOrderAndSkipOtherEntries) {
    // The audio ids come as 2 and then 1, so a result sorted by id would fail. The plain string
    // checks that an entry which is not a map is passed over.
    const QVariantList list = {QVariantMap{{u"type"_s, u"video"_s}, {u"id"_s, 1}},
                               QVariantMap{{u"type"_s, u"audio"_s}, {u"id"_s, 2}},
                               QStringLiteral("not a map"),
                               QVariantMap{{u"type"_s, u"audio"_s}, {u"id"_s, 1}},
                               QVariantMap{{u"type"_s, u"sub"_s}, {u"id"_s, 1}}};
    const QVariantList audio = tracks_of_type(QVariant(list), QStringLiteral("audio"));
    // Stops the test here on a wrong size, since the next lines index into the list.
    ASSERT_EQ(audio.size(), 2);
    EXPECT_EQ(audio[0].toMap().value(u"id"_s).toInt(), 2);
    EXPECT_EQ(audio[1].toMap().value(u"id"_s).toInt(), 1);
    EXPECT_TRUE(tracks_of_type(std::nullopt, QStringLiteral("audio")).isEmpty());
}

namespace {

// A menu whose height is the cap when there is one (a long, scrolling list).
std::function<QSize(int)> capped(const QSize& hint) {
    // The hint is captured by value, so callers may pass a temporary QSize.
    return
        [hint](int max_height) { return QSize(hint.width(), std::min(hint.height(), max_height)); };
}

} // namespace

TEST(DropupPlacement, MenuEndsTwoPixelsBelowTheButtonTopInsideTheScreen) {
    const QRect screen(0, 0, 1920, 1040);
    // A usable area 1040 px high, starting at the top of the screen.
    const QSize hint(200, 100);
    // Plenty of room: bottom edge at button top + 2.
    auto p = dropup_placement(QPoint(500, 900), hint, screen, -2, capped(hint));
    // y = 900 + 2 - 100 = 802. The height limit is the room from the screen's top to that same
    // bottom edge, 900 + 2 = 902.
    EXPECT_EQ(p.pos, QPoint(500, 802));
    EXPECT_EQ(p.max_height, 902);
    // Near the right edge: moved left so that its right edge meets the screen's.
    p = dropup_placement(QPoint(1850, 900), hint, screen, -2, capped(hint));
    // 1920 - 200 = 1720.
    EXPECT_EQ(p.pos.x(), 1720);
    // Wider than the screen: at the screen's left edge.
    p = dropup_placement(QPoint(50, 900), QSize(3000, 100), screen, -2, capped(QSize(3000, 100)));
    EXPECT_EQ(p.pos.x(), 0);
    // A long list low on the screen: capped to the room above, top at the screen's top.
    p = dropup_placement(QPoint(500, 300), QSize(200, 5000), screen, -2, capped(QSize(200, 5000)));
    // The limit is 300 + 2 = 302. The callback cuts the 5000 px list to it, so the top lands at
    // 302 - 302 = 0.
    EXPECT_EQ(p.max_height, 302);
    EXPECT_EQ(p.pos, QPoint(500, 0));
}

TEST(DropupPlacement, ButtonAtOrAboveTheTopOfTheUsableArea) {
    // The usable area starts at y = 100, as it does below a panel, so room is counted from there
    // and not from 0.
    const QRect screen(0, 100, 1920, 940);
    const QSize hint(200, 100);
    // 2 px or more above: the whole usable height, top at the usable top.
    auto p = dropup_placement(QPoint(10, 98), hint, screen, -2, capped(hint));
    // The room is 98 + 2 - 100 = 0, so the limit becomes the full 940. The menu would start at 98
    // + 2 - 100 = 0 and is moved down to 100.
    EXPECT_EQ(p.max_height, 940);
    EXPECT_EQ(p.pos.y(), 100);
    // Exactly at the top: 2 px of room.
    p = dropup_placement(QPoint(10, 100), hint, screen, -2, capped(hint));
    // The room is 100 + 2 - 100 = 2, which is still above 0, so the full height is not used
    // instead.
    EXPECT_EQ(p.max_height, 2);
    EXPECT_EQ(p.pos.y(), 100);
}

TEST(DropupPlacement, WithoutAScreenNothingIsClamped) {
    const QSize hint(200, 100);
    const auto p = dropup_placement(QPoint(-300, 50), hint, std::nullopt, -2, capped(hint));
    // x stays negative, and y is 50 + 2 - 100 = -48. With no screen to measure, the limit is the
    // hint's own height.
    EXPECT_EQ(p.pos, QPoint(-300, -48));
    EXPECT_EQ(p.max_height, 100);
}
