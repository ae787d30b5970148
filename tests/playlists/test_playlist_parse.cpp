// Recognising a playlist among server replies, and the sliced parse of large texts.
#include "playlist_gen.h"
#include "playlists/playlist_parse.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// The view's length runs to the first NUL, so an embedded NUL would cut the text short. T(u"")
// gives an empty string that is not null, which is why the table below has a separate row for a
// null QString.
QString T(const char16_t* s) {
    return QStringView(s).toString();
}

// One record is enough to stand for a parse that found channels. The name and logo stay null and
// only the URL is set.
QList<Channel> one_channel() {
    QList<Channel> l;
    l.emplaceBack(QString(), QStringLiteral("http://a/1"), QString());
    return l;
}

TEST(LooksLikePlaylist, Table) {
    // Longer than the 8192 characters searched for an entry tag, so a tag placed after this pad
    // lies outside that window.
    const QString pad = QString(9000, u'x');
    // Each row pairs a text with whether the parse found channels, since the answer depends on
    // both. The rows at the edges are exact: 8185 letters plus the 7 of "#EXTINF" end at character
    // 8192 and count, while "<html>" after 2048 spaces starts just past the beginning that is
    // checked for refused formats.
    const struct {
        const char* what;
        QString text;
        bool with_channels;
        bool want;
    } cases[] = {
        {"empty text", T(u""), false, false},
        {"null text", QString(), false, false},
        {"header", T(u"#EXTM3U\n"), false, true},
        {"lower-case header", T(u"#extm3u"), false, true},
        {"BOM and blank lines before the header", T(u"\uFEFF\r\n \t\n#EXTM3U"), false, true},
        {"upper-case doctype refused despite entries",
         T(u"<!DOCTYPE html>\n#EXTINF:-1,A\nhttp://a/1"), true, false},
        {"html refused", T(u"  \n<HTML><body>#EXTM3U</body>"), true, false},
        {"xml refused", T(u"\uFEFF<?xml version=\"1.0\"?><tv/>"), false, false},
        {"json object refused", T(u"{\"user_info\":{}}"), true, false},
        {"json array refused", T(u"\n[1,2]"), true, false},
        {"form feed defeats the header test, no entry tag, no channels", T(u"\f#EXTM3U"), false,
         false},
        {"no-break space before the header, entry tag later", T(u"\u00a0#EXTM3U\n#EXTINF:-1,A"),
         false, true},
        {"entry tag in any case within 8192 characters", T(u"junk\n#extinf:-1,A"), false, true},
        {"bare stream URLs: accepted through the channels", T(u"http://a/1\nhttp://a/2"), true,
         true},
        {"plain text without channels", T(u"hello"), false, false},
        {"entry tag beyond 8192 characters, no channels", pad + T(u"\n#EXTINF:-1,A"), false, false},
        {"entry tag beyond 8192 characters, with channels", pad + T(u"\n#EXTINF:-1,A"), true, true},
        {"entry tag just inside 8192 characters", QString(8185, u'x') + T(u"#EXTINF"), false, true},
        {"refused beginning beyond 2048 characters does not count",
         QString(2048, u' ') + T(u"<html>"), true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(looks_like_playlist(c.text, c.with_channels ? one_channel() : QList<Channel>()),
                  c.want)
            << c.what;
}

TEST(LooksLikePlaylist, WindowsCountCodePoints) {
    // 8185 emoji are 16370 UTF-16 units but 8185 characters, so the tag lies inside the window.
    QString t;
    for (int i = 0; i < 8185; ++i)
        t += T(u"\U0001F4FA");
    EXPECT_TRUE(looks_like_playlist(t + T(u"#EXTINF"), {}));
    // The extra x moves the tag's last letter to character 8193, one past the window, and there
    // are no channels to accept the text by.
    EXPECT_FALSE(looks_like_playlist(t + T(u"x#EXTINF"), {}));
}

// The flat record list, for comparing a sliced parse with a whole one.
std::vector<std::array<QString, 5>> flat(const QList<Channel>& l) {
    std::vector<std::array<QString, 5>> v;
    for (const Channel& c : l)
        v.push_back({c.name, c.url, c.category, c.logo, c.tvg_id});
    return v;
}

void expect_same(const QList<Channel>& a, const QList<Channel>& b, const std::string& ctx) {
    const auto fa = flat(a), fb = flat(b);
    // The sizes must match before the loop, which indexes both lists by the first one's size. An
    // ASSERT here leaves only this helper; the calling test goes on.
    ASSERT_EQ(fa.size(), fb.size()) << ctx;
    // A null and an empty QString compare equal, so isNull() is compared as well. Otherwise a
    // sliced parse that turned a missing field into an empty one would pass.
    for (size_t i = 0; i < fa.size(); ++i)
        for (int k = 0; k < 5; ++k)
            ASSERT_TRUE(fa[i][k] == fb[i][k] && fa[i][k].isNull() == fb[i][k].isNull())
                << ctx << " record " << i << " field " << k;
}

TEST(SlicedParse, SameRecordsAsOneCallForAnySliceSize) {
    playlist_gen::Options o;
    o.entries = 400;
    o.seed = 3;
    o.crlf = true;
    const QString text = playlist_gen::generate(o).text;
    const QList<Channel> whole = parse_m3u(text);
    // A fixed seed keeps the slice sizes the same from run to run, so a failure can be repeated
    // from the size in its message.
    std::mt19937 rng(99);
    for (int round = 0; round < 60; ++round) {
        // Gives sizes from 1 to 5000; the added 1 keeps zero out.
        const qsizetype slice = 1 + static_cast<qsizetype>(rng() % 5000);
        M3uSliceParser p(text, slice);
        while (!p.at_end())
            p.parse_next_slice();
        expect_same(p.take_channels(), whole, "slice " + std::to_string(slice));
        // Equal records alone would also come from a parser that took the whole text at once, so
        // small sizes must show that the text really was cut.
        if (slice < 2000) {
            EXPECT_GT(p.slices_parsed(), 2);
        }
    }
}

TEST(SlicedParse, SlicesBeginAtEntryLines) {
    // The second entry is the first "\n#EXTINF" at or after character 5.
    const QString text = T(u"#EXTINF:-1,A\nhttp://a/1\n#EXTINF:-1,B\nhttp://a/2\n");
    M3uSliceParser p(text, 5);
    // The slice does not stop at 5 characters, in the middle of A's tag. It runs on to the line
    // break at index 23, just before B's tag, so A keeps its URL line.
    p.parse_next_slice();
    ASSERT_EQ(p.channels().size(), 1);
    EXPECT_EQ(p.channels()[0].name, T(u"A"));
    // No entry tag follows B, so this slice takes the rest of the text. The list grows across
    // slices: A is still at index 0.
    p.parse_next_slice();
    EXPECT_TRUE(p.at_end());
    ASSERT_EQ(p.channels().size(), 2);
    EXPECT_EQ(p.channels()[1].name, T(u"B"));
}

// Cuts are made at a line feed followed by an entry tag. A text with bare carriage returns has no
// such place, so one slice takes all 50 entries in spite of the size of 10.
TEST(SlicedParse, CarriageReturnOnlyTextIsOneSlice) {
    QString text;
    for (int i = 0; i < 50; ++i)
        text += QStringLiteral("#EXTINF:-1,N%1\rhttp://a/%1\r").arg(i);
    M3uSliceParser p(text, 10);
    p.parse_next_slice();
    EXPECT_TRUE(p.at_end());
    EXPECT_EQ(p.channels().size(), 50);
}

// A text of exactly `chars` characters made of whole entries plus padding on its last line.
QString text_of_length(qsizetype chars) {
    QString t;
    t.reserve(chars);
    int k = 0;
    // An entry is 55 characters long, as its number is padded to 6 in both places. Stopping within
    // 64 of the goal means the last entry cannot overshoot: at least 10 characters are left for
    // the padding.
    while (t.size() + 64 < chars)
        t += QStringLiteral("#EXTINF:-1 group-title=\"G\",Name %1\nhttp://h/%1\n").arg(k++, 6);
    // A run of '#' holds no entry tag, so it offers no place for a cut.
    t += QString(chars - t.size(), u'#');
    return t;
}

TEST(SlicedParse, BoundaryAtTheRealSliceSize) {
    std::atomic<bool> cancelled{true}; // only the sliced road looks at it
    int pauses = 0;
    // The number of pauses tells the two roads apart: the one-call road makes none.
    const auto pause = [&] { ++pauses; };

    const QString at = text_of_length(PARSE_SLICE);
    ASSERT_EQ(at.size(), PARSE_SLICE);
    const QList<Channel> one = parse_m3u_sliced(at, cancelled, pause);
    EXPECT_EQ(pauses, 0);
    expect_same(one, parse_m3u(at), "one call");

    const QString over = text_of_length(PARSE_SLICE + 1);
    const QList<Channel> cut = parse_m3u_sliced(over, cancelled, pause);
    EXPECT_EQ(pauses, 0); // cancelled after the first slice, before its pause
    // The first slice holds every entry (the next cut would lie after character 2097152).
    expect_same(cut, parse_m3u(over), "first slice");

    // With the flag left false the same text gets as far as the pause, and its single slice gives
    // a count of 1.
    std::atomic<bool> running{false};
    pauses = 0;
    expect_same(parse_m3u_sliced(over, running, pause), parse_m3u(over), "sliced road");
    EXPECT_EQ(pauses, 1); // a pause after the last slice too
}

TEST(SlicedParse, SurrogatePairsCountOnce) {
    // 2097152 characters that are 2097152 + 10 UTF-16 units take the one-call road.
    QString t = text_of_length(PARSE_SLICE - 10);
    for (int i = 0; i < 10; ++i)
        t += T(u"\U0001F4FA");
    std::atomic<bool> cancelled{false};
    int pauses = 0;
    parse_m3u_sliced(t, cancelled, [&] { ++pauses; });
    EXPECT_EQ(pauses, 0);
    // One more character makes 2097153, which is over the limit, so the text now takes the sliced
    // road and pauses once.
    parse_m3u_sliced(t + u'x', cancelled, [&] { ++pauses; });
    EXPECT_EQ(pauses, 1);
}

TEST(SlicedParse, CancellationKeepsTheSlicesDone) {
    playlist_gen::Options o;
    o.entries = 300;
    o.seed = 8;
    const QString text = playlist_gen::generate(o).text;
    std::atomic<bool> cancelled{false};
    int slices = 0;
    const QList<Channel> got = parse_m3u_sliced(
        text, cancelled,
        [&] {
            // The flag is looked at between a slice and its pause. Set during the second pause, it
            // is seen after the third slice, so three slices are kept.
            if (++slices == 2)
                cancelled = true;
        },
        2000);
    M3uSliceParser ref(text, 2000);
    for (int i = 0; i < 3; ++i)
        ref.parse_next_slice();
    // Text must remain after three slices, or the comparison would say nothing about stopping
    // early.
    EXPECT_FALSE(ref.at_end());
    expect_same(got, ref.channels(), "three slices");
    EXPECT_LT(got.size(), parse_m3u(text).size());
}

} // namespace

namespace {

TEST(SlicedParse, RandomTextsAndSliceSizesNeverDiffer) {
    std::mt19937 rng(4242);
    // Joined at random, these pieces give whole tags, tags with no line break before them, tags
    // one letter short, mixed line ends, surrogate pairs and byte order marks in mid-text, all of
    // which a cut may fall beside.
    static const char16_t* parts[] = {
        u"\n#EXTINF:-1,N", u"\n", u"\r",         u"\r\n",   u"#EXTINF", u" group-title=\"G\"",
        u"http://h/",      u"x",  u"\U0001F4FA", u"\uFEFF", u",",       u"\n#EXTIN"};
    for (int round = 0; round < 2000; ++round) {
        QString text;
        const int pieces = 1 + static_cast<int>(rng() % 80);
        for (int i = 0; i < pieces; ++i)
            text += QStringView(parts[rng() % std::size(parts)]).toString();
        M3uSliceParser p(text, 1 + static_cast<qsizetype>(rng() % 40));
        // Bounds the loop at one call more than the text has units. A parser that stops advancing
        // then fails the assertion below instead of hanging the test.
        int guard = 0;
        while (!p.at_end() && guard++ <= text.size())
            p.parse_next_slice();
        ASSERT_TRUE(p.at_end()) << "round " << round;
        expect_same(p.take_channels(), parse_m3u(text), "round " + std::to_string(round));
    }
}

} // namespace

namespace {

TEST(SlicedParse, CodePointCount) {
    const QString emoji = QStringView(u"\U0001F4FA").toString();
    // The two halves of U+1F4FA. A half without its partner counts as one character, so high,
    // high, low is a lone half and a pair, which makes 2.
    const QChar high(0xD83D), low(0xDCFA);
    const struct {
        QString text;
        qsizetype want;
    } cases[] = {
        {QString(), 0},
        {QStringLiteral("abc"), 3},
        {emoji, 1},
        {QString(high), 1},
        {QString(low), 1},
        {QString(high) + high + low, 2},
        {QString(low) + high, 2},
        {QString(37, u'a') + emoji.repeated(20) + QString(high), 58},
        {emoji.repeated(1000), 1000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(code_point_count(c.text), c.want) << c.text.size();
}

} // namespace

namespace {

// The room reserved after the first slice: enough for a text like its start, and no more than
// one record per 32 units however dense that start was.
TEST(SlicedParse, RoomReservedAfterTheFirstSlice) {
    // In the first row 100 records in 10000 of 100000 units foretell 1000. In the second the same
    // sum gives 320000, but the cap of one record per 32 units holds it to 3200000 / 32 = 100000.
    // With nothing left to parse, or no record to reckon from, the capacity must not grow.
    const struct {
        const char* what;
        int records;
        qsizetype done, total;
        qsizetype at_least, at_most; // -1: the list is left as it was
    } cases[] = {
        {"a text like its start", 100, 10000, 100000, 1000, 1200},
        {"a dense start, then comments", 1000, 10000, 3200000, 0, 100000},
        {"the whole text in one slice", 100, 10000, 10000, 0, -1},
        {"no record yet", 0, 10000, 100000, 0, -1},
    };
    for (const auto& c : cases) {
        QList<Channel> out;
        for (int k = 0; k < c.records; ++k)
            out.emplaceBack(QString(), QStringLiteral("http://a/1"), QString());
        // Appending may already have left spare room, so "left as it was" is measured against this
        // capacity and not against the record count.
        const qsizetype before = out.capacity();
        reserve_for_whole(out, c.done, c.total);
        EXPECT_GE(out.capacity(), c.at_least) << c.what;
        EXPECT_LE(out.capacity(), c.at_most < 0 ? before : c.at_most) << c.what;
        EXPECT_EQ(out.size(), c.records) << c.what;
    }
}

} // namespace
