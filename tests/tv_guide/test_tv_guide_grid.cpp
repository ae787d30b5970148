// The TV guide grid's rules: cell spans over a day of half-hour columns, texts and tooltips,
// the programme under a column, the footer, rows in view, the marker and the scroll to now,
// the search order, the guide offset, and an Xtream account's live streams as playback entries.

#include "tv_guide/tv_guide_grid.h"

#include "guide/guide_test_util.h"
#include "guide/guide_views.h"
#include "tv_guide/tv_guide_rows.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Local midnight of a fixed day, and clock times on it.
const double DAY =
    static_cast<double>(QDateTime(QDate(2026, 6, 10), QTime(0, 0)).toSecsSinceEpoch());
constexpr double H = 3600;
constexpr double M = 60;
// Cells are measured in minutes from this day's midnight, so 20:00 is column 1200, while the 30
// sets the spacing of the headings. The value is built from DAY and must stay below it, because
// constants like these are initialised in the order they are written.
const GuideDayFrame FRAME = guide_day_frame(DAY, 30);

// Start and stop are seconds since the epoch, as DAY is. Tests that look at times alone can leave
// out the title and description.
EpgProgramme prog(double start, double stop, const QString& title = u"T"_s,
                  const QString& desc = {}) {
    return {start, stop, title, desc};
}

} // namespace

// An expected cell reads as first minute of the day, length in minutes, and index of the programme
// in the list. The start is rounded down to its minute and the stop rounded up, so 20:00:00 to
// 21:00:01 gives 1200 and 61. What lies outside the day is cut off, and a programme with nothing
// left gets no cell.
TEST(GuideRowCells, EveryProgrammeHasACellOverItsOwnMinutes) {
    constexpr double S = 1;
    struct Case {
        const char* what;
        EpgProgrammeList progs;
        std::vector<GuideCell> cells;
    };
    // Cells must not overlap, and a programme that touches the day keeps at least one column. With
    // two equal starts at 20:00 the first gets column 1200 and the second moves to 1201, keeping
    // its end at 1230 and so 29 columns. In the last minute there is no room to move on, so the
    // first steps back to 1438. A programme that holds another one ends where the inner one starts
    // and does not resume: 20:00 to 22:00 is cut at 1230, and the columns from 1260 stay empty.
    const std::vector<Case> cases = {
        {"a stop on a minute stays out of the next one",
         {prog(DAY + 20 * H, DAY + 21 * H)},
         {{1200, 60, 0}}},
        {"a stop one second later reaches into it",
         {prog(DAY + 20 * H, DAY + 21 * H + S)},
         {{1200, 61, 0}}},
        {"begun the day before", {prog(DAY - H, DAY + H)}, {{0, 60, 0}}},
        {"running into the next day", {prog(DAY + 23.5 * H, DAY + 24.5 * H)}, {{1410, 30, 0}}},
        {"no length, or wholly outside the day",
         {prog(DAY + H, DAY + H), prog(DAY - 2 * H, DAY), prog(DAY + 24 * H, DAY + 25 * H)},
         {}},
        {"back-to-back short programmes",
         {prog(DAY + 20 * H, DAY + 20 * H + 10 * M), prog(DAY + 20 * H + 10 * M, DAY + 21 * H),
          prog(DAY + 21 * H, DAY + 21 * H + 2 * M)},
         {{1200, 10, 0}, {1210, 50, 1}, {1260, 2, 2}}},
        {"the public sample's morning",
         {prog(DAY + 6 * H + 20 * M, DAY + 6 * H + 50 * M),
          prog(DAY + 6 * H + 50 * M, DAY + 7 * H + 20 * M),
          prog(DAY + 7 * H + 20 * M, DAY + 7 * H + 50 * M),
          prog(DAY + 7 * H + 50 * M, DAY + 8 * H + 20 * M),
          prog(DAY + 8 * H + 20 * M, DAY + 8 * H + 50 * M),
          prog(DAY + 8 * H + 50 * M, DAY + 10 * H)},
         {{380, 30, 0}, {410, 30, 1}, {440, 30, 2}, {470, 30, 3}, {500, 30, 4}, {530, 70, 5}}},
        {"an overlap: the earlier cell ends where the next starts",
         {prog(DAY + 20 * H, DAY + 21 * H), prog(DAY + 20.5 * H, DAY + 22 * H)},
         {{1200, 30, 0}, {1230, 90, 1}}},
        {"one inside another",
         {prog(DAY + 20 * H, DAY + 22 * H), prog(DAY + 20.5 * H, DAY + 21 * H)},
         {{1200, 30, 0}, {1230, 30, 1}}},
        {"equal starts: one column each at least",
         {prog(DAY + 20 * H, DAY + 20.5 * H), prog(DAY + 20 * H, DAY + 20.5 * H)},
         {{1200, 1, 0}, {1201, 29, 1}}},
        {"two within one minute",
         {prog(DAY + 20 * H, DAY + 20 * H + 40 * S),
          prog(DAY + 20 * H + 40 * S, DAY + 20 * H + 5 * M)},
         {{1200, 1, 0}, {1201, 4, 1}}},
        {"two in the day's last minute",
         {prog(DAY + 24 * H - 50 * S, DAY + 24 * H - 30 * S),
          prog(DAY + 24 * H - 30 * S, DAY + 25 * H)},
         {{1438, 1, 0}, {1439, 1, 1}}},
        {"a gap leaves its columns empty",
         {prog(DAY + H, DAY + 1.5 * H), prog(DAY + 3 * H, DAY + 4 * H)},
         {{60, 30, 0}, {180, 60, 1}}},
        {"the whole day", {prog(DAY - H, DAY + 25 * H)}, {{0, 1440, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(guide_row_cells(c.progs, FRAME), c.cells);
    }
}

// The expected cells are worked out here from the times alone, which is simple because
// whole-minute programmes without gaps need no rounding and no moving aside.
TEST(GuideRowCells, BackToBackProgrammesOfAnyLengthKeepTheirTimes) {
    // From 22:00 the day before to 02:00 the day after, lengths of 1 to 97 minutes.
    EpgProgrammeList row;
    // The step adds the old length to t before it picks the next one; the other way round would
    // leave gaps or overlaps. The lengths run 1, 11, 81, 86 and so on, so the fourth programme
    // runs from 23:33 to 00:59 and crosses midnight, which should give column 0, span 59 and index
    // 3.
    for (double t = DAY - 2 * H, len = 1; t < DAY + 26 * H;
         t += len * M, len = std::fmod(len * 7 + 3, 97) + 1)
        row.push_back(prog(t, t + len * M));
    const std::vector<GuideCell> cells = guide_row_cells(row, FRAME);
    size_t in_day = 0;
    for (size_t i = 0; i < row.size(); ++i) {
        // The programme's times are clipped to the day. One that ended before midnight gets s
        // equal to DAY and e no later than that, so the test below sees it as outside.
        const double s = std::max(row[i].start, DAY), e = std::min(row[i].stop, DAY + 24 * H);
        const auto n = std::count_if(cells.begin(), cells.end(),
                                     [&](const GuideCell& c) { return c.index == i; });
        if (s >= e) {
            EXPECT_EQ(n, 0) << i;
            continue;
        }
        ++in_day;
        // This has to stop the test on failure, since the search below is dereferenced without a
        // check for the end.
        ASSERT_EQ(n, 1) << i;
        const GuideCell& c = *std::find_if(cells.begin(), cells.end(),
                                           [&](const GuideCell& x) { return x.index == i; });
        EXPECT_EQ(c.column, static_cast<int>((s - DAY) / M)) << i;
        EXPECT_EQ(c.span, static_cast<int>((e - s) / M)) << i;
        // Looking up the columns one by one ties the two functions together: the cell's last
        // column must still belong to this programme and not to the next.
        for (int col = c.column; col < c.column + c.span; ++col)
            EXPECT_EQ(guide_cell_at(cells, col), i);
    }
    // The loop looks for indexes taken from the row, so a surplus cell with some other index would
    // show up here as a difference in number.
    EXPECT_EQ(cells.size(), in_day);
    // Guards against a row that hardly touches the day, with which the checks above would pass
    // while proving little.
    EXPECT_GT(in_day, 15u);
}

// The offset is in hours and is applied when the day's programmes are picked. Cells, tooltip and
// on-air test then work on the shifted times and need no offset of their own. With -2 the start at
// 20:00 becomes 18:00, which is column 1080.
TEST(GuideRowCells, TheSourcesOffsetMovesCellsAndTheCurrentProgramme) {
    // Guide times 20:00-21:00; shown (and judged on air) at those times plus the offset.
    auto list =
        std::make_shared<EpgProgrammeList>(EpgProgrammeList{prog(DAY + 20 * H, DAY + 21 * H)});
    struct Case {
        long long offset;
        int column;
        QString start_text;
        double on_air_at;
    };
    for (const Case& c : std::vector<Case>{{-2, 1080, u"18:00"_s, DAY + 18.5 * H},
                                           {0, 1200, u"20:00"_s, DAY + 20.5 * H},
                                           {3, 1380, u"23:00"_s, DAY + 23.5 * H}}) {
        SCOPED_TRACE(c.offset);
        const EpgProgrammeList day = guide_day_programmes(*list, DAY, c.offset);
        // The lines below read the first element, so a wrong size has to end the test here.
        ASSERT_EQ(day.size(), 1u);
        EXPECT_EQ(guide_row_cells(day, FRAME), (std::vector<GuideCell>{{c.column, 60, 0}}));
        EXPECT_TRUE(guide_cell_tooltip(day[0]).contains(c.start_text));
        EXPECT_TRUE(guide_is_current(day[0], c.on_air_at));
        // 20:30 is on air by the guide's own times. Once shifted, the programme runs 18:00 to
        // 19:00 or 23:00 to 24:00, so the answer is yes for offset 0 alone.
        EXPECT_EQ(guide_is_current(day[0], DAY + 20.5 * H), c.offset == 0);
    }
    // Shifted past midnight it belongs to the next day.
    EXPECT_TRUE(guide_day_programmes(*list, DAY, 5).empty());
    // Five hours on, 20:00 becomes 01:00 of the following day.
    EXPECT_EQ(guide_day_programmes(*list, DAY + 24 * H, 5).size(), 1u);
}

// The widths fit nine units to a character: 90 holds 10 and 270 holds 30. The three dots count
// towards that limit, so a title of 11 characters in a width of 90 keeps 7 of them.
TEST(GuideCellTexts, TitleCutToWhatTheCellsWidthHolds) {
    EXPECT_EQ(guide_cell_text(u"0123456789"_s, 90), u"0123456789"_s); // half an hour
    EXPECT_EQ(guide_cell_text(u"0123456789A"_s, 90), u"0123456..."_s);
    EXPECT_EQ(guide_cell_text(QString(30, u'x'), 270), QString(30, u'x'));
    EXPECT_EQ(guide_cell_text(QString(31, u'x'), 270), QString(27, u'x') + u"..."_s);
    // A width of 15 holds one character, which leaves no room for the dots, so a longer title
    // gives an empty text instead of a lone letter.
    EXPECT_EQ(guide_cell_text(u"News"_s, 15), QString()); // five minutes: the tooltip tells
    EXPECT_EQ(guide_cell_text(u"N"_s, 15), u"N"_s);
    // Counted in characters, not UTF-16 units.
    const QString emoji = QString::fromUcs4(U"\U0001F4FA");
    // This character takes two UTF-16 units, so ten of them make a QString of size 20. Cutting by
    // size would shorten a title that fits and could split a pair in half.
    EXPECT_EQ(guide_cell_text(emoji.repeated(10), 90), emoji.repeated(10));
    EXPECT_EQ(guide_cell_text(emoji.repeated(11), 90), emoji.repeated(7) + u"..."_s);
}

// The tooltip is rich text, so markup in a title or description has to appear as written. Its
// times are the programme's own, not clipped to the day: 23:00 to 01:00 stays whole. Without a
// description the blank line before it is left out too.
TEST(GuideCellTexts, TooltipEscapesGuideTextAndCutsTheDescription) {
    EXPECT_EQ(guide_cell_tooltip(prog(DAY - H, DAY + H, u""_s)), u"<b></b><br>23:00 - 01:00"_s);
    EXPECT_EQ(guide_cell_tooltip(prog(DAY, DAY + H, u"<i>A&B</i>"_s, u"x<br>y"_s)),
              u"<b>&lt;i&gt;A&amp;B&lt;/i&gt;</b><br>00:00 - 01:00<br><br>x&lt;br&gt;y"_s);
    // Here the dots come on top of the limit, unlike in a cell's title: 200 characters pass
    // unchanged, and 201 become 200 plus the dots.
    const QString d200(200, u'd');
    EXPECT_TRUE(
        guide_cell_tooltip(prog(DAY, DAY + H, u"t"_s, d200)).endsWith(u"<br><br>"_s + d200));
    EXPECT_TRUE(guide_cell_tooltip(prog(DAY, DAY + H, u"t"_s, d200 + u"e"_s))
                    .endsWith(u"<br><br>"_s + d200 + u"..."_s));
}

// The start counts and the stop does not, so at the moment one programme hands over to the next,
// just the later one is on air.
TEST(GuideCellTexts, OnAirFromStartUntilBeforeStop) {
    const EpgProgramme p = prog(DAY + H, DAY + 2 * H);
    EXPECT_TRUE(guide_is_current(p, DAY + H));
    EXPECT_FALSE(guide_is_current(p, DAY + 2 * H));
    EXPECT_FALSE(guide_is_current(p, DAY + H - 1));
}

TEST(GuideSlotLabels, FortyEightClockTimes) {
    const QStringList labels = guide_slot_labels(FRAME);
    ASSERT_EQ(labels.size(), 48);
    EXPECT_EQ(labels.front(), u"00:00"_s);
    // Slot 41 begins 41 times 30 minutes after midnight, 1230 minutes, which is 20:30.
    EXPECT_EQ(labels[41], u"20:30"_s);
    EXPECT_EQ(labels.back(), u"23:30"_s);
}

// The result is the programme's index, not the cell's place in the vector: column 1209 lies in the
// second cell and gives 2. An empty result stands for no cell, which keeps it apart from programme
// 0.
TEST(GuideCellAt, TheCellUnderAColumn) {
    const std::vector<GuideCell> cells = {{0, 30, 0}, {1200, 10, 2}, {1210, 1, 3}};
    EXPECT_EQ(guide_cell_at(cells, 0), 0u);
    EXPECT_EQ(guide_cell_at(cells, 29), 0u);
    EXPECT_EQ(guide_cell_at(cells, 30), std::nullopt); // a gap
    EXPECT_EQ(guide_cell_at(cells, 1209), 2u);
    EXPECT_EQ(guide_cell_at(cells, 1210), 3u);
    EXPECT_EQ(guide_cell_at(cells, 1211), std::nullopt);
    EXPECT_EQ(guide_cell_at(cells, -1), std::nullopt);
    EXPECT_EQ(guide_cell_at({}, 0), std::nullopt);
}

// Without a programme the footer falls back to the translated line with the name filled in.
// Channel name and title are both escaped. The description is cut to 150 characters with no dots,
// and an empty one leaves the space after the times in place.
TEST(GuideFooter, PiecesInOrderEscapedAndCut) {
    const QString line = u"Channel: {name}"_s;
    EXPECT_EQ(guide_footer_text(u"<News>"_s, nullptr, line), u"Channel: &lt;News&gt;"_s);
    const EpgProgramme p = prog(DAY - 0.5 * H, DAY + H, u"<i>Late</i>"_s, QString(400, u'd'));
    EXPECT_EQ(guide_footer_text(u"One"_s, &p, line),
              u"<b>One: &lt;i&gt;Late&lt;/i&gt;</b> (23:30-01:00) "_s + QString(150, u'd'));
    const EpgProgramme bare = prog(DAY, DAY + H, u""_s);
    EXPECT_EQ(guide_footer_text(u"One"_s, &bare, line), u"<b>One: </b> (00:00-01:00) "_s);
    EXPECT_EQ(guide_details_text(u"A&B"_s, prog(DAY, DAY + H, u"<b>x</b>"_s, u"<script>"_s), line,
                                 u"Time: {start} - {end}"_s),
              u"<b>&lt;b&gt;x&lt;/b&gt;</b><br><br>Channel: A&amp;B<br>Time: 00:00 - 01:00"
              u"<br><br>&lt;script&gt;"_s);
}

// The arguments are row count, row height, scroll position, view height and buffer rows, and both
// ends of the result are inclusive. Scrolled to 440 with rows of 44, the first row in view is 10
// and the last 23; a buffer of 4 makes that 6 to 27. The run with 100 rows shows that 27 is not
// merely the clamp to the last of 28 rows.
TEST(GuideVisibleRows, ViewportAndBufferClampedToTheGrid) {
    EXPECT_EQ(guide_visible_rows(28, 44, 440, 600, 4), std::make_pair(6, 27));
    EXPECT_EQ(guide_visible_rows(100, 44, 440, 600, 4), std::make_pair(6, 27));
    EXPECT_EQ(guide_visible_rows(100, 44, 0, 600, 4), std::make_pair(0, 17));
    EXPECT_EQ(guide_visible_rows(5, 44, 0, 600, 4), std::make_pair(0, 4));
    // With no rows the last lies before the first, so a loop from first to last does nothing.
    EXPECT_EQ(guide_visible_rows(0, 44, 0, 600, 4), std::make_pair(0, -1));
    EXPECT_EQ(guide_visible_rows(10, 0, 0, 3, 0), std::make_pair(0, 3)); // height at least 1
}

TEST(GuideNowMarker, PositionOnTodayOnly) {
    // 14:20 is 860 minutes; at 90 for each 30 minutes that is 2580, less the scroll of 2000.
    EXPECT_EQ(guide_marker_x(DAY + 14 * H + 20 * M, DAY, 0, 30, 90, 2000), 580);
    // A marker scrolled out to the left still has a position, a negative one. No position at all
    // means that the moment or the day does not qualify.
    EXPECT_EQ(guide_marker_x(DAY, DAY, 0, 30, 90, 120), -120);
    EXPECT_EQ(guide_marker_x(DAY + 23 * H + 59 * M, DAY, 0, 30, 90, 0), 4317);
    EXPECT_EQ(guide_marker_x(DAY + 24 * H, DAY, 0, 30, 90, 0), std::nullopt);
    EXPECT_EQ(guide_marker_x(DAY - 1, DAY, 0, 30, 90, 0), std::nullopt);
    // 14:00 lies within DAY, so it is the -1 in third place that takes the marker away.
    EXPECT_EQ(guide_marker_x(DAY + 14 * H, DAY, -1, 30, 90, 0), std::nullopt);
}

// The target is the position of now less half the view's width: 2580 less 400 gives 2180. It is
// held at 0 on the left but not limited on the right: 23:50 gives 4290 less 400, although a grid
// 4320 wide in a view of 800 can scroll no further than 3520.
TEST(GuideNowMarker, ScrollTargetCentresNow) {
    EXPECT_EQ(guide_scroll_target(DAY + 14 * H + 20 * M, DAY, 30, 90, 800), 2180);
    EXPECT_EQ(guide_scroll_target(DAY + 10 * M, DAY, 30, 90, 800), 0);
    EXPECT_EQ(guide_scroll_target(DAY + 23 * H + 50 * M, DAY, 30, 90, 800), 3890);
    EXPECT_EQ(guide_scroll_target(DAY + 14 * H + 20 * M, DAY, 30, 45, 801), 890);
}

TEST(GuideDateText, EnglishNamesAndTwoDigitDay) {
    EXPECT_EQ(guide_date_text(QDate(2025, 3, 4)), u"Tuesday, Mar 04, 2025"_s);
    EXPECT_EQ(guide_date_text(QDate(2026, 12, 27)), u"Sunday, Dec 27, 2026"_s);
}

// A position is a row number and a programme's index in that row. The search begins after the
// given position, goes on through the later rows and then starts again from the top. Rows without
// an entry in the map are passed over.
TEST(GuideSearch, WalksOnFromTheLastHitAndWrapsRound) {
    auto row_of = [](std::initializer_list<const char*> titles) {
        EpgProgrammeList list;
        double t = DAY;
        for (const char* title : titles) {
            list.push_back(prog(t, t + H, QString::fromUtf8(title)));
            t += H;
        }
        return list;
    };
    std::map<int, EpgProgrammeList> programs;
    programs[2] = row_of({"a", "b", "c", "d", "e", "Match one"});
    programs[3] = row_of({"a", "MATCH early", "b", "c", "match late"});
    programs[7] = row_of({"x", "a match"});
    const QString q = u"match"_s;
    GuideSearchPos pos;
    std::vector<GuideSearchPos> hits;
    for (int i = 0; i < 5; ++i) {
        const auto hit = guide_search_next(programs, 9, q, pos);
        ASSERT_TRUE(hit);
        hits.push_back(*hit);
        // The hit is fed back as the next starting point, so the fifth search has to wrap from row
        // 7 to the first hit.
        pos = *hit;
    }
    EXPECT_EQ(hits, (std::vector<GuideSearchPos>{{2, 5}, {3, 1}, {3, 4}, {7, 1}, {2, 5}}));
    // A single match is found again and again; an earlier match of the hit's row comes last.
    std::map<int, EpgProgrammeList> one;
    one[3] = row_of({"a", "match", "b", "c", "match"});
    EXPECT_EQ(guide_search_next(one, 5, q, {3, 4}), (GuideSearchPos{3, 1}));
    EXPECT_EQ(guide_search_next(one, 5, q, {3, 1}), (GuideSearchPos{3, 4}));
    // A remembered position beyond the grid starts over harmlessly.
    EXPECT_EQ(guide_search_next(one, 5, q, {12, 9}), (GuideSearchPos{3, 1}));
    EXPECT_EQ(guide_search_next(one, 5, u"nothing"_s, {}), std::nullopt);
    // The map still holds a matching row, but with a row count of 0 there is no grid to search.
    EXPECT_EQ(guide_search_next(one, 0, q, {}), std::nullopt);
}

TEST(GuideSearch, TitleOrDescriptionIgnoringCase) {
    EXPECT_TRUE(guide_matches(prog(0, 1, u"The NEWS"_s), u"news"_s));
    EXPECT_TRUE(guide_matches(prog(0, 1, u"t"_s, u"Evening NEWS"_s), u"news"_s));
    EXPECT_FALSE(guide_matches(prog(0, 1, u""_s, u""_s), u"news"_s));
    // Ignoring case must leave letters such as ß alone on both sides; folding it in one of the two
    // texts would lose the match.
    EXPECT_TRUE(guide_matches(prog(0, 1, u"Straße"_s), u"straße"_s));
}

// Guide ids are trimmed and lowercased before they serve as keys, so the padded, capitalised id in
// the reply finds the first row. Records with an empty guide id or stream id 0 are skipped, while
// one that matches no row still gets its playback entry.
TEST(GuideLiveStreams, EntriesByGuideIdAndRowNamesAndLogos) {
    std::vector<GuideChannelRow> channels = {
        {u"chan1.uk"_s, u"Guide name"_s, u""_s, {}},
        {u"two.tv"_s, u"Two"_s, u"http://guide/logo"_s, {}},
        {u"chan1.uk"_s, u"Second row"_s, u""_s, {}},
        {u"dup.tv"_s, u"Dup"_s, u""_s, {}},
    };
    const Json reply = Json::parse(R"([
        {"epg_channel_id": " Chan1.uk ", "stream_id": 42, "name": "Stream One",
         "stream_icon": "http://s/1.png", "container_extension": ""},
        {"epg_channel_id": "two.tv", "stream_id": "7", "name": "Two HD",
         "stream_icon": "http://s/2.png", "container_extension": "m3u8"},
        {"epg_channel_id": "", "stream_id": 9},
        {"epg_channel_id": "zero.tv", "stream_id": 0},
        {"epg_channel_id": "nobody.tv", "stream_id": 5},
        {"epg_channel_id": "dup.tv", "stream_id": 11, "name": "First", "stream_icon": "http://s/a"},
        {"epg_channel_id": "dup.tv", "stream_id": 12, "name": "", "stream_icon": "http://s/b"}
    ])");
    QHash<QString, GuidePlaybackEntry> mapping;
    // An entry from before the call, with an id the reply does not mention, shows that the mapping
    // is added to and not rebuilt.
    mapping.insert(u"kept.tv"_s, {u"Old"_s, u"http://old"_s, {}, {}});
    guide_apply_live_streams(reply, u"http://host:8080/"_s, u"us er"_s, u"p/w"_s, u"ts"_s, mapping,
                             channels);
    // The base address ends in a slash, which must not be doubled. User and password are
    // percent-encoded, or the slash in the password would split the path. The empty extension
    // falls back to the one passed in, while the second stream keeps its own. Stream ids arrive as
    // numbers or as strings and are stored as text.
    EXPECT_EQ(mapping.value(u"chan1.uk"_s),
              (GuidePlaybackEntry{u"Stream One"_s, u"http://host:8080/live/us%20er/p%2Fw/42.ts"_s,
                                  u"http://s/1.png"_s, u"42"_s}));
    EXPECT_TRUE(mapping.value(u"two.tv"_s).url.endsWith(u"/7.m3u8"_s));
    EXPECT_FALSE(mapping.contains(u""_s));
    EXPECT_FALSE(mapping.contains(u"zero.tv"_s));
    EXPECT_TRUE(mapping.contains(u"nobody.tv"_s));
    EXPECT_TRUE(mapping.contains(u"kept.tv"_s));              // earlier entries stay
    EXPECT_EQ(mapping.value(u"dup.tv"_s).stream_id, u"12"_s); // the last stream wins the map
    // Only the first row of an id is renamed; a guide logo stays; the first icon fills a gap.
    EXPECT_EQ(channels[0].name, u"Stream One"_s);
    EXPECT_EQ(channels[0].logo, u"http://s/1.png"_s);
    EXPECT_EQ(channels[2].name, u"Second row"_s);
    EXPECT_EQ(channels[1].name, u"Two HD"_s);
    EXPECT_EQ(channels[1].logo, u"http://guide/logo"_s);
    // The map and the rows differ for a repeated id: the entry is that of stream 12, while the row
    // keeps the name and icon of stream 11. The later stream has an empty name, and its icon finds
    // the logo already filled.
    EXPECT_EQ(channels[3].name, u"First"_s);
    EXPECT_EQ(channels[3].logo, u"http://s/a"_s);
}

TEST(GuideLiveStreams, RepliesThatAreNoListOfRecords) {
    std::vector<GuideChannelRow> channels;
    QHash<QString, GuidePlaybackEntry> mapping;
    // The mapping and the rows are captured by reference and shared by the calls, so what one call
    // adds is still there for the check at the end.
    auto apply = [&](const char* text) {
        guide_apply_live_streams(Json::parse(text), u"http://h"_s, u"u"_s, u"p"_s, u"ts"_s, mapping,
                                 channels);
    };
    // Empty or false values of whatever kind count as a reply without streams, the empty object
    // included; an object with content is an error.
    for (const char* falsy : {"null", "false", "0", "[]", "{}", "\"\""})
        EXPECT_NO_THROW(apply(falsy)) << falsy;
    // The JSON library's own exceptions do not derive from runtime_error, so one that slipped
    // through unconverted would fail this check.
    EXPECT_THROW(apply(R"({"a": 1})"), std::runtime_error);
    // A list whose element is no record fails there, after the entries before it.
    EXPECT_THROW(apply(R"([{"epg_channel_id": "a", "stream_id": 1}, 5])"), std::runtime_error);
    // The call does not undo its work when it throws, so a caller that catches the error is left
    // with a partly filled mapping.
    EXPECT_TRUE(mapping.contains(u"a"_s));
}

// ---- Local clock ----

// The clock's texts are those of a conversion each, on an ordinary day and on the days the
// clocks change, inside its span and outside it.
TEST(GuideLocalClock, GivesTheLocalTimeOfEveryMoment) {
    // The expected times hold for this zone, so it must be in force before the first conversion
    // below. DAY and FRAME were computed at program start, before it applied, which is why this
    // test works out its own day starts.
    ScopedBerlinTz berlin;
    for (const QDate day : {QDate(2026, 6, 10), QDate(2026, 3, 29), QDate(2026, 10, 25)}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        const double start = guide_day_start(
            static_cast<double>(QDateTime(day, QTime(12, 0)).toSecsSinceEpoch()), 0);
        // The span reaches a day either side of the tested one. On the days the clocks change,
        // local midnight and start plus 86400 seconds are an hour apart.
        const GuideLocalClock clock(start - 86400, start + 2 * 86400);
        // A step of 420.5 seconds shares no rhythm with minutes or hours, so the samples fall on
        // changing seconds and on half seconds as well.
        for (double t = start - 86400; t <= start + 2 * 86400; t += 7 * 60 + 0.5)
            ASSERT_EQ(clock.text(t), epg_clock_text(t)) << t;
        // Moments outside the span, and a time that is not a number, must still give the text of a
        // direct conversion.
        for (const double t : {start - 3 * 86400.0, start + 5 * 86400.0, double(NAN)})
            EXPECT_EQ(clock.text(t), epg_clock_text(t)) << t;
    }
    // To the second where the clocks change.
    const double spring =
        static_cast<double>(QDateTime(QDate(2026, 3, 29), QTime(1, 0), Qt::UTC).toSecsSinceEpoch());
    const double autumn = static_cast<double>(
        QDateTime(QDate(2026, 10, 25), QTime(1, 0), Qt::UTC).toSecsSinceEpoch());
    // One clock covers both changes, so it has to switch its difference from UTC twice. Both fall
    // at 01:00 UTC: in spring 01:59 is followed by 03:00, and in autumn 02:59 is followed by
    // 02:00.
    const GuideLocalClock clock(spring - 86400, autumn + 86400);
    EXPECT_EQ(clock.text(spring - 1), u"01:59"_s);
    EXPECT_EQ(clock.text(spring), u"03:00"_s);
    EXPECT_EQ(clock.text(autumn - 1), u"02:59"_s);
    EXPECT_EQ(clock.text(autumn), u"02:00"_s);
    // The day's headings and a tooltip read it.
    const GuideDayFrame day = guide_day_frame(guide_day_start(spring, 0), 30);
    const QStringList labels = guide_slot_labels(day, &clock);
    EXPECT_EQ(labels, guide_slot_labels(day));
    // Slots advance by elapsed time, not by the clock on the wall: after 00:00, 00:30, 01:00 and
    // 01:30 the fifth heading is 03:00.
    EXPECT_EQ(labels[4], u"03:00"_s); // 02:00 is skipped
    // The programme lasts two minutes, though its printed times look an hour and two minutes
    // apart.
    EXPECT_EQ(guide_cell_tooltip(prog(spring - 60, spring + 60), &clock),
              u"<b>T</b><br>01:59 - 03:01"_s);
}
