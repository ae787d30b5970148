// The multiview control's plain rules: usable saved grids, replacement layouts, stream names from
// URLs, the toolbar's place over the grid and the cell menu's debounce.
#include "multiview/multiview_rules.h"

#include <gtest/gtest.h>

using Json = nlohmann::ordered_json;
using namespace multiview;

// Usable needs a JSON object with a non-empty layout_id and a streams array holding at least one
// object whose url is non-empty. Most refused rows break one of these conditions, so a failure
// points at the check that slipped. The last rows pass an array, a string and null as the root,
// which must give false rather than throw.
TEST(MultiviewSavedState, UsableOnlyWithLayoutStreamsAndOneUrl) {
    struct Case {
        const char* json;
        bool usable;
    };
    const Case cases[] = {
        {R"({"layout_id":"2x2","streams":[{"url":""},{"url":"http://a/1"}],"active_cell":1})",
         true},
        // A layout the table no longer holds still counts: the restore picks another.
        {R"({"layout_id":"5x5","streams":[{"url":"http://a/1"}]})", true},
        {R"({"layout_id":"2x2","streams":[{"url":""},{"name":"x"}]})", false},
        {R"({"layout_id":"2x2","streams":["http://a/1", 3, null]})", false},
        {R"({"layout_id":"","streams":[{"url":"http://a/1"}]})", false},
        {R"({"streams":[{"url":"http://a/1"}]})", false},
        {R"({"layout_id":"2x2","streams":[]})", false},
        {R"({"layout_id":"2x2"})", false},
        {R"({"layout_id":"2x2","streams":{"url":"http://a/1"}})", false},
        {R"({})", false},
        {R"([{"url":"http://a/1"}])", false},
        {R"("2x2")", false},
        {R"(null)", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(is_usable_saved_state(Json::parse(c.json)), c.usable) << c.json;
}

// Only objects whose url is a non-empty string count: "a" and "b" here. The empty url, the missing
// url, the bare 7 and the numeric url 5 are passed over, giving 2.
TEST(MultiviewSavedState, CountsStreamsWithUrl) {
    EXPECT_EQ(streams_with_url(
                  Json::parse(R"([{"url":"a"},{"url":""},{"url":"b"},{"name":"c"},7,{"url":5}])")),
              2);
    // Anything but an array counts as no streams.
    EXPECT_EQ(streams_with_url(Json::object()), 0);
}

// The wanted count is rounded up to the nearest layout with room: 5 does not fit the four cells of
// 2x2, so it gets 3x2 with six. 0 still yields the first entry.
TEST(MultiviewReplacementLayout, SmallestLayoutWithRoomInTableOrder) {
    const std::pair<int, const char*> cases[] = {
        {0, "1x2_horizontal"},
        {1, "1x2_horizontal"},
        {2, "1x2_horizontal"},
        {3, "1+2_left"},
        {4, "2x2"},
        {5, "3x2"},
        {6, "3x2"},
        {7, "3x3"},
        {9, "3x3"},
        {10, "4x3"},
        {12, "4x3"},
    };
    for (const auto& [wanted, id] : cases) {
        // The assertion must stop the test here, since the next line dereferences the pointer.
        const MultiviewLayout* layout = replacement_layout(wanted);
        ASSERT_NE(layout, nullptr) << wanted;
        EXPECT_EQ(layout->id, QString::fromLatin1(id)) << wanted;
    }
    // The largest layout holds 12, so 13 has no answer and callers must handle null.
    EXPECT_EQ(replacement_layout(13), nullptr);
}

// Percent escapes are decoded as UTF-8, and the name ends at the first dot, so "a.b.ts" gives "a".
// A URL with no last segment, or one that starts with a dot, gives an empty name.
TEST(MultiviewStreamName, LastPathSegmentBeforeItsFirstDot) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://host/sport/news.m3u8", "news"},
        {"http://host/live/a.b.ts", "a"},
        {"http://host/live/caf%C3%A9%20tv.ts", "café tv"},
        {"http://host/plain", "plain"},
        {"http://host/", ""},
        {"http://host", ""},
        {"http://host/dir/", ""},
        {"http://host/.hidden", ""},
    };
    for (const auto& [url, name] : cases)
        EXPECT_EQ(name_from_url(QString::fromUtf8(url)), QString::fromUtf8(name)) << url;
}

TEST(MultiviewToolbar, CentredTenPixelsAboveTheBottom) {
    const QSize toolbar(700, 44);
    // x is (1280 - 700) / 2 = 290 and y is 720 - 44 - 10 = 666.
    EXPECT_EQ(toolbar_geometry(QSize(1280, 720), toolbar), QRect(290, 666, 700, 44));
    // A grid narrower than the toolbar shrinks it to 600 - 2 * 10 = 580, leaving ten pixels on
    // either side.
    EXPECT_EQ(toolbar_geometry(QSize(600, 720), toolbar), QRect(10, 666, 580, 44));
    // The odd spare width of 581 rounds down to 290.
    EXPECT_EQ(toolbar_geometry(QSize(1281, 720), toolbar).x(), 290);
}

TEST(MultiviewMenuDebounce, RefusesWithinIntervalOfTheLastShownMenu) {
    MenuDebounce debounce(0.3);
    EXPECT_TRUE(debounce.allow(10.0));
    EXPECT_FALSE(debounce.allow(10.1));
    // Refused requests do not move the window: 0.3 s after the shown menu opens again.
    EXPECT_FALSE(debounce.allow(10.29));
    // Measured from 10.0, the last allowed request; the end of the interval itself is already
    // allowed.
    EXPECT_TRUE(debounce.allow(10.3));
    // The menu allowed at 10.3 started a new interval, and only 0.2 s of it has passed.
    EXPECT_FALSE(debounce.allow(10.5));
}
