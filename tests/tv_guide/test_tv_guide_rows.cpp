// One day of a guide index as the TV guide window's rows, for playlist and Xtream sources.

#include "guide/epg_index.h"
#include "guide/epg_memory_cache.h"
#include "tv_guide/tv_guide_rows.h"

#include <QDateTime>
#include <QThreadPool>
#include <atomic>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::Literals::StringLiterals;
#include <thread>

namespace {

constexpr double DAY = 1'000'000'000; // stands for the shown day's start
constexpr double H = 3600;

// The list keeps the order in which the spans are given and is not sorted here, so a test can pass
// spans out of order to check that the code under test sorts them. Times are in seconds, and a
// span is start, then stop.
EpgProgrammeListPtr progs(std::initializer_list<std::pair<double, double>> spans) {
    auto list = std::make_shared<EpgProgrammeList>();
    for (const auto& [a, b] : spans)
        list->push_back({a, b, QStringLiteral("t%1").arg(a), {}});
    return list;
}

// Channel takes the guide id last, while this helper takes it second because the tests vary it
// most. The logo is the same for every channel, and the address matters only where a test passes
// its own.
Channel ch(const char* name, const char* tvg_id, const char* url = "http://s/1") {
    return Channel(QString::fromUtf8(name), QString::fromUtf8(url), {}, QStringLiteral("logo"),
                   QString::fromUtf8(tvg_id));
}

// Ids in row order with duplicates kept, so one comparison checks the order, the number of rows
// and repeated channels together.
QStringList ids(const GuideDayRows& d) {
    QStringList out;
    for (const auto& r : d.channels)
        out << r.id;
    return out;
}

} // namespace

// A programme is kept when it stops after the day's start and starts before the day's end, 86400
// seconds later. Touching a border is not enough: a stop at exactly DAY is dropped, while a stop
// at DAY + 1 is kept.
TEST(GuideDayProgrammes, StrictOverlapWithTheDay) {
    const auto list = progs({{DAY - H, DAY},                     // stops at day start
                             {DAY + 86400, DAY + 86400 + H},     // starts at day end
                             {DAY - H, DAY + 1},                 // across midnight
                             {DAY + 86400 - 1, DAY + 86400 + H}, // into the next day
                             {DAY + 5 * H, DAY + 6 * H}});
    // Five spans go in and three come out, ordered by start: the span at DAY + 5 * H was given
    // last but comes second.
    const EpgProgrammeList kept = guide_day_programmes(*list, DAY);
    ASSERT_EQ(kept.size(), 3u);
    // The start is not cut to the day: a programme that began an hour before midnight still
    // reports DAY - H.
    EXPECT_EQ(kept[0].start, DAY - H);
    EXPECT_EQ(kept[1].start, DAY + 5 * H);
    EXPECT_EQ(kept[2].start, DAY + 86400 - 1);
}

TEST(GuideDayStart, LocalMidnightForEveryOffset) {
    // Half past three in the afternoon, so the function has to go back to midnight rather than
    // return the time it was given.
    const double now =
        static_cast<double>(QDateTime(QDate(2026, 3, 28), QTime(15, 30)).toSecsSinceEpoch());
    // In a zone with summer time some days last 23 or 25 hours, so adding offset * 86400 seconds
    // would land an hour away from midnight after a change. Offsets of up to 400 days both ways
    // cross such changes, and the check on the date catches a result that slips into the
    // neighbouring day.
    for (int offset = -400; offset <= 400; offset += 7) {
        const QDateTime start =
            QDateTime::fromSecsSinceEpoch(static_cast<qint64>(guide_day_start(now, offset)));
        EXPECT_EQ(start.time(), QTime(0, 0)) << offset;
        EXPECT_EQ(start.date(), QDate(2026, 3, 28).addDays(offset)) << offset;
    }
}

TEST(PlaylistDayRows, MatchesTvgIdsAndKeepsPlaylistOrder) {
    EpgIndex index;
    // The later programme is given first on purpose; the check on the first programme of row 0
    // relies on this.
    index.set(u"b.tv"_s, progs({{DAY + H, DAY + 2 * H}, {DAY, DAY + H}}));
    index.set(u"a.tv"_s, progs({{DAY + H, DAY + 2 * H}}));
    index.set(u"late.tv"_s, progs({{DAY + 90000, DAY + 91000}})); // nothing this day
    index.set(u"news one"_s, progs({{DAY, DAY + H}}));            // a display name
    const std::vector<Channel> channels = {
        ch("B", "B.tv", "http://s/b1"), ch("none", ""),        ch("A", "a.tv"),
        ch("blank", "a.tv "),           ch("Late", "late.tv"), ch("B again", "B.tv", "http://s/b2"),
        ch("News", "News One"),
    };
    QHash<QString, GuidePlaybackEntry> mapping;
    const auto day = playlist_day_rows(channels, index, DAY, mapping);
    ASSERT_TRUE(day);
    // Mixed case matches and keeps its spelling; a trailing blank does not match.
    EXPECT_EQ(ids(*day), (QStringList{u"B.tv"_s, u"a.tv"_s, u"B.tv"_s, u"News One"_s}));
    // Candidates are the channels whose id is in the index, whatever the day: B, A, Late, B again
    // and News make 5. Late has nothing on this day, so only 4 rows follow.
    EXPECT_EQ(day->candidates, 5);
    ASSERT_EQ(day->programs.size(), 4u);
    // Programmes are found by row number, not by id, so the two B.tv rows each have an entry, at 0
    // and at 2.
    EXPECT_EQ(day->programs.at(0).front().start, DAY); // sorted by start
    EXPECT_EQ(day->programs.at(2).size(), 2u);         // same id, same programmes
    EXPECT_EQ(day->channels[0].url, QStringLiteral("http://s/b1"));
    // The mapping holds every matching channel; the last of equal ids wins.
    EXPECT_EQ(mapping.value(u"B.tv"_s).url, QStringLiteral("http://s/b2"));
    // The mapping does not depend on the shown day: late.tv has no row here but can still be
    // looked up.
    EXPECT_TRUE(mapping.contains(u"late.tv"_s));
    EXPECT_FALSE(mapping.contains(u"a.tv "_s));
}

TEST(PlaylistDayRows, YieldsEveryFiftyChannelsAndCanBeAbandoned) {
    EpgIndex index;
    index.set(u"x"_s, progs({{DAY, DAY + H}}));
    // All 120 channels share one id. Playlist rows are not merged by id, so 120 rows are expected.
    std::vector<Channel> channels(120, ch("X", "x"));
    QHash<QString, GuidePlaybackEntry> mapping;
    int yields = 0;
    const auto day = playlist_day_rows(channels, index, DAY, mapping, [&] {
        ++yields;
        return true;
    });
    ASSERT_TRUE(day);
    EXPECT_EQ(day->channels.size(), 120u);
    EXPECT_EQ(yields, 2); // before the 50th and the 100th channel
    // A callback that returns false ends the pass at its first call. The result is then an empty
    // optional, not the rows found up to that point.
    const auto abandoned = playlist_day_rows(channels, index, DAY, mapping, [] { return false; });
    EXPECT_FALSE(abandoned);
}

// Stepped one channel at a time, the rows found so far are always the first rows of the pass.
TEST(PlaylistDayRows, StepsAddRowsOnlyAtTheEnd) {
    EpgIndex index;
    index.set(u"a.tv"_s, progs({{DAY, DAY + H}}));
    index.set(u"late.tv"_s, progs({{DAY + 90000, DAY + 91000}}));
    const std::vector<Channel> channels = {ch("A1", "a.tv"), ch("none", ""), ch("Late", "late.tv"),
                                           ch("A2", "A.tv")};
    QHash<QString, GuidePlaybackEntry> mapping;
    const auto whole = playlist_day_rows(channels, index, DAY, mapping);
    ASSERT_TRUE(whole);
    GuideDayRowsBuilder rows = GuideDayRowsBuilder::playlist(channels, index, DAY);
    // Row counts after each step: A1 adds a row, the channel without an id and Late add none, and
    // A2 adds the second, its "A.tv" matching "a.tv". The first step adds a row, so back() below
    // never meets an empty list.
    const size_t want[] = {1, 1, 1, 2};
    for (const size_t n : want) {
        ASSERT_FALSE(rows.done());
        rows.step();
        ASSERT_EQ(rows.day().channels.size(), n);
        EXPECT_EQ(rows.day().channels.back(), whole->channels[n - 1]);
        EXPECT_EQ(rows.day().programs.at(static_cast<int>(n) - 1),
                  whole->programs.at(static_cast<int>(n) - 1));
    }
    // A channel that gives no row still costs a step, so the pass ends after the fourth step and
    // not after the second row.
    EXPECT_TRUE(rows.done());
    EXPECT_EQ(rows.day().candidates, whole->candidates);
    EXPECT_EQ(rows.mapping(), mapping);
}

// Keys are set out of order, yet the rows come sorted by key. "channel z" holds the very same list
// as "z1.tv" and gets no row of its own, and old.tv stopped an hour before the day began.
TEST(XtreamDayRows, OneRowPerChannelInKeyOrder) {
    EpgIndex index;
    const auto one = progs({{DAY, DAY + H}});
    index.set(u"z1.tv"_s, one);
    index.set(u"channel z"_s, one); // display name sharing the list
    index.set(u"a1.tv"_s, progs({{DAY + H, DAY + 2 * H}}));
    index.set(u"old.tv"_s, progs({{DAY - 2 * H, DAY - H}}));
    EpgChannelNames names;
    names.set(u"z1.tv"_s, u"Channel Z"_s);
    names.set(u"a1.tv"_s, u""_s);
    EpgChannelLogos logos;
    logos.set(u"z1.tv"_s, u"http://logo/z"_s);
    const auto day = xtream_day_rows(index, &names, &logos, DAY);
    ASSERT_TRUE(day);
    EXPECT_EQ(ids(*day), (QStringList{u"a1.tv"_s, u"z1.tv"_s}));
    EXPECT_EQ(day->channels[0].name, QStringLiteral("a1.tv")); // empty name: the key
    EXPECT_EQ(day->channels[1].name, QStringLiteral("Channel Z"));
    EXPECT_EQ(day->channels[1].logo, QStringLiteral("http://logo/z"));
    // The guide carries no stream address, so a row built from it alone has an empty one.
    EXPECT_TRUE(day->channels[0].url.isEmpty());
}

// A builder moved in the middle of its pass, its first home gone, finds the same rows.
TEST(XtreamDayRows, AMovedBuilderGoesOnWithItsOwnIndex) {
    EpgIndex index;
    for (const char* id : {"c.tv", "a.tv", "d.tv", "b.tv"})
        index.set(QString::fromLatin1(id), progs({{DAY, DAY + H}}));
    EpgChannelNames names;
    names.set(u"b.tv"_s, u"Bee"_s);
    const auto whole = xtream_day_rows(index, &names, nullptr, DAY);
    ASSERT_TRUE(whole);
    // Held in an optional so that reset() can destroy the first builder before the pass goes on.
    // Anything in the moved builder that still pointed into the old object would then be dangling.
    std::optional<GuideDayRowsBuilder> first = GuideDayRowsBuilder::xtream(index, names, {}, DAY);
    first->step();
    GuideDayRowsBuilder moved = std::move(*first);
    first.reset();
    moved.step();
    // Starts with an empty index of its own, so the assignment has to replace the index and the
    // place in the pass together.
    GuideDayRowsBuilder assigned = GuideDayRowsBuilder::xtream({}, {}, {}, DAY);
    assigned = std::move(moved);
    while (!assigned.done())
        assigned.step();
    EXPECT_EQ(ids(assigned.day()), (QStringList{u"a.tv"_s, u"b.tv"_s, u"c.tv"_s, u"d.tv"_s}));
    EXPECT_EQ(assigned.day().channels, whole->channels);
    EXPECT_EQ(assigned.day().channels[1].name, u"Bee"_s);
}

TEST(XtreamDayRows, AnIndexReadBackGivesEachChannelOnce) {
    // Read from its file, a channel's keys hold separate, equal lists; a display name that sorts
    // before the id ("1 news" < "n1.tv") still makes one row, under the guide id.
    EpgIndex index;
    index.set(u"n1.tv"_s, progs({{DAY, DAY + H}}));
    index.set(u"1 news"_s, progs({{DAY, DAY + H}}));
    index.set(u"m1.tv"_s, progs({{DAY + H, DAY + 2 * H}}));
    index.set(u"movies"_s, progs({{DAY + H, DAY + 2 * H}}));
    EpgChannelNames names;
    names.set(u"n1.tv"_s, u"1 News"_s);
    names.set(u"m1.tv"_s, u"Movies"_s);
    const auto day = xtream_day_rows(index, &names, nullptr, DAY);
    ASSERT_TRUE(day);
    // Keys are met in the order "1 news", "m1.tv", "movies", "n1.tv". A row stands where the first
    // of its keys is met, so n1.tv comes first although "m1.tv" sorts before it.
    EXPECT_EQ(ids(*day), (QStringList{u"n1.tv"_s, u"m1.tv"_s}));
    EXPECT_EQ(day->channels[0].name, QStringLiteral("1 News"));
}

TEST(XtreamDayRows, EmptyDayAndNoNames) {
    EpgIndex index;
    index.set(u"k"_s, progs({{DAY + 90000, DAY + 91000}}));
    // Null names and logos are accepted. A day without programmes still gives a result, just an
    // empty one: the only programme starts at DAY + 90000, an hour after the day's end.
    const auto day = xtream_day_rows(index, nullptr, nullptr, DAY);
    ASSERT_TRUE(day);
    EXPECT_TRUE(day->channels.empty());
    EXPECT_TRUE(day->programs.empty());
}

TEST(EpgMemoryCacheDisposal, EvictedProgrammesAreFreedOffTheCallingThread) {
    // Room for one index, so remembering a second one pushes the first out.
    EpgMemoryCache cache(1);
    std::atomic<bool> freed{false};
    std::atomic<bool> on_caller{false};
    const auto caller = std::this_thread::get_id();
    {
        EpgIndex index;
        // The list's own deleter records which thread runs it. It notes the thread before it sets
        // freed, so once freed is true the other flag is final. Both are atomic because another
        // thread is expected to write them.
        index.set(u"x"_s, EpgProgrammeListPtr(new EpgProgrammeList(3), [&](EpgProgrammeList* l) {
                      on_caller = std::this_thread::get_id() == caller;
                      delete l;
                      freed = true;
                  }));
        // Moved in, and the local index goes out of scope right after, so the cache holds the last
        // reference and eviction is what frees the list.
        cache.install(u"old"_s, std::move(index), {}, {});
    }
    cache.remember(u"old"_s, std::nullopt);
    cache.install(u"new"_s, EpgIndex(), {}, {});
    cache.remember(u"new"_s, std::nullopt);
    EXPECT_FALSE(cache.indices.contains(u"old"_s));
    // The disposal runs on the global pool. The flags may be read only after it is done, and the
    // deleter refers to local variables, so it has to finish before the test returns.
    QThreadPool::globalInstance()->waitForDone(5000);
    EXPECT_TRUE(freed);
    EXPECT_FALSE(on_caller);
}
