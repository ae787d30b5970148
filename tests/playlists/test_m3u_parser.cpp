// The playlist parser: its line, attribute and whitespace rules, category sharing, generated
// playlists shaped like public lists, and random input checked against a literal reading.
#include "m3u_reference.h"
#include "playlist_gen.h"
#include "playlists/m3u_parser.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Default-constructed, so isNull() holds. T(u"") gives text that is empty but not null, and same()
// treats the two as different results.
const QString A; // absent
// Reads up to the first NUL, so a literal with U+0000 inside would be cut there.
// random_playlist_text() adds that character by another road.
QString T(const char16_t* s) {
    return QStringView(s).toString();
}

// One expected record. The cases fill it by position, so the field order matters: {A, U1, A, A, A}
// means no name, the URL U1, and no category, logo or guide id.
struct Rec {
    QString name, url, category, logo, tvg_id;
};

// Keeps a null string and an empty one apart in failure messages, where both would otherwise print
// as nothing.
std::string show(const QString& s) {
    return s.isNull() ? std::string("<absent>") : "\"" + s.toStdString() + "\"";
}

// Equal text and equal presence: an absent value must not come back as empty text.
::testing::AssertionResult same(const QString& got, const QString& want, const char* field) {
    // QString's == takes a null string and an empty one as equal, so the comparison of isNull() is
    // what catches a value that is absent on one side and empty on the other.
    if (got.isNull() == want.isNull() && got == want)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << field << ": got " << show(got) << ", want " << show(want);
}

// R needs just the five fields by name, so the same check serves Rec, the generator's records and
// the reference parser's. The size check is fatal to this function alone: it keeps the loop from
// indexing past a short list, but the caller carries on, which is why the long loops below ask
// HasFailure() themselves.
template <class R>
void expect_records(const QList<Channel>& got, const std::vector<R>& want, const std::string& ctx) {
    ASSERT_EQ(got.size(), static_cast<qsizetype>(want.size())) << ctx;
    for (size_t i = 0; i < want.size(); ++i) {
        const Channel& c = got[static_cast<qsizetype>(i)];
        const auto& w = want[i];
        EXPECT_TRUE(same(c.name, w.name, "name")) << ctx << " record " << i;
        EXPECT_TRUE(same(c.url, w.url, "url")) << ctx << " record " << i;
        EXPECT_TRUE(same(c.category, w.category, "category")) << ctx << " record " << i;
        EXPECT_TRUE(same(c.logo, w.logo, "logo")) << ctx << " record " << i;
        EXPECT_TRUE(same(c.tvg_id, w.tvg_id, "tvg_id")) << ctx << " record " << i;
    }
}

// `what` serves as the context string of a failure, and `text` goes through T() before parsing, so
// it can't hold U+0000.
struct Case {
    const char* what;
    const char16_t* text;
    std::vector<Rec> want;
};

const QString U1 = T(u"http://a/1");
const QString U2 = T(u"http://a/2");

// The table pins where a value is absent and where it is empty. A URL with no entry line before it
// has a null name, category, logo and guide id. Once an entry line was read, a missing group-title
// gives empty text (E), while a missing logo or guide id stays null (A).
TEST(M3uParser, LinesAndRecords) {
    // What the category becomes when an entry line names no group. Using A in its place would fail
    // same().
    const QString E = T(u"");
    const std::vector<Case> cases = {
        {"empty text", u"", {}},
        {"no http line", u"#EXTM3U\n#EXTINF:-1,A\nrtmp://x/y\nudp://@239.0.0.1:1234\n", {}},
        {"URL before any entry line has everything absent", u"http://a/1\n", {{A, U1, A, A, A}}},
        {"entry then two URLs share the values; duplicates kept",
         u"#EXTINF:-1 group-title=\"G\",One\nhttp://a/1\nhttp://a/1\n",
         {{T(u"One"), U1, T(u"G"), A, A}, {T(u"One"), U1, T(u"G"), A, A}}},
        {"second entry line replaces the first",
         u"#EXTINF:-1 tvg-logo=\"L\" tvg-id=\"i\",First\n#EXTINF:-1,Second\nhttp://a/1\n",
         {{T(u"Second"), U1, E, A, A}}},
        {"values carry over non-entry lines",
         u"#EXTINF:-1,One\n#EXTGRP:Other\n#EXTVLCOPT:http-referrer=x\n\nhttp://a/1\n",
         {{T(u"One"), U1, E, A, A}}},
        {"space after the comma stays",
         u"#EXTINF:-1, Spaced\nhttp://a/1",
         {{T(u" Spaced"), U1, E, A, A}}},
        {"comma in the title: text after the attributes' comma",
         u"#EXTINF:-1,News, Weather\nhttp://a/1",
         {{T(u"News, Weather"), U1, E, A, A}}},
        {"no comma: the whole trimmed line",
         u"  #EXTINF:-1 \nhttp://a/1",
         {{T(u"#EXTINF:-1"), U1, E, A, A}}},
        {"tvg-name wins over the title, untrimmed, commas kept",
         u"#EXTINF:-1 tvg-name=\" News, Weather \",Other\nhttp://a/1",
         {{T(u" News, Weather "), U1, E, A, A}}},
        {"empty tvg-name gives an empty name",
         u"#EXTINF:-1 tvg-name=\"\",Title\nhttp://a/1",
         {{E, U1, E, A, A}}},
        {"tvg-name without =\" falls back to the title",
         u"#EXTINF:-1 tvg-name=Bare,Title\nhttp://a/1",
         {{T(u"Title"), U1, E, A, A}}},
        {"unclosed value runs to the end of the line",
         u"#EXTINF:-1 tvg-logo=\"http://l/x.png,T\nhttp://a/1",
         {{T(u"T"), U1, E, T(u"http://l/x.png,T"), A}}},
        {"value ends at the next occurrence of its marker",
         u"#EXTINF:-1 tvg-logo=\"abc tvg-logo=\"x\",T\nhttp://a/1",
         {{T(u"T"), U1, E, T(u"abc "), A}}},
        {"marker at the end of a longer attribute name",
         u"#EXTINF:-1 x-tvg-logo=\"L\" my-group-title=\"G\",T\nhttp://a/1",
         {{T(u"T"), U1, T(u"G"), T(u"L"), A}}},
        {"exact markers are case-sensitive",
         u"#EXTINF:-1 TVG-LOGO=\"L\" Group-Title=\"G\" TVG-NAME=\"N\",T\nhttp://a/1",
         {{T(u"T"), U1, E, A, A}}},
        {"group of blanks gives empty text; group trimmed",
         u"#EXTINF:-1 group-title=\"   \",A\nhttp://a/1\n#EXTINF:-1 group-title=\" \tG \",B\n"
         u"http://a/2",
         {{T(u"A"), U1, E, A, A}, {T(u"B"), U2, T(u"G"), A, A}}},
        {"empty logo is empty text",
         u"#EXTINF:-1 tvg-logo=\"\",A\nhttp://a/1",
         {{T(u"A"), U1, E, E, A}}},
        {"guide id in capitals found, value as written",
         u"#EXTINF:-1 TVG-ID=\"Abc.UK\",A\nhttp://a/1",
         {{T(u"A"), U1, E, A, T(u"Abc.UK")}}},
        {"guide id without closing quote is absent",
         u"#EXTINF:-1 tvg-id=\"abc,A\nhttp://a/1",
         {{T(u"A"), U1, E, A, A}}},
        {"empty guide id is empty text",
         u"#EXTINF:-1 tvg-id=\"\",A\nhttp://a/1",
         {{T(u"A"), U1, E, A, E}}},
        {"guide id is not cut at a later marker",
         u"#EXTINF:-1 tvg-id=\"a tvg-id=\"b\",A\nhttp://a/1",
         {{T(u"A"), U1, E, A, T(u"a tvg-id=")}}},
        {"unquoted guide id is absent",
         u"#EXTINF:-1 tvg-id=abc,A\nhttp://a/1",
         {{T(u"A"), U1, E, A, A}}},
        {"dotless i matches the pattern once the ASCII marker gates it",
         u"#EXTINF:-1 tvg-\u0131d=\"first\" tvg-id=\"second\",A\nhttp://a/1",
         {{T(u"A"), U1, E, A, T(u"first")}}},
        {"dotless i alone does not pass the gate",
         u"#EXTINF:-1 tvg-\u0131d=\"x\",A\nhttp://a/1",
         {{T(u"A"), U1, E, A, A}}},
        {"leading tabs and spaces do not matter",
         u"\t #EXTINF:-1,A\t\n \thttp://a/1 \t",
         {{T(u"A"), U1, E, A, A}}},
        {"BOM before #EXTINF makes it unrecognised",
         u"\uFEFF#EXTINF:-1,A\nhttp://a/1",
         {{A, U1, A, A, A}}},
        {"BOM before the header line is harmless",
         u"\uFEFF#EXTM3U\n#EXTINF:-1,A\nhttp://a/1",
         {{T(u"A"), U1, E, A, A}}},
        {"entry tag in another case is ignored", u"#extinf:-1,A\nhttp://a/1", {{A, U1, A, A, A}}},
        {"scheme must be lower case; anything starting with http is taken",
         u"#EXTINF:-1,A\nHTTP://a/1\nhttpfoo\nfile:///x\n/srv/x.ts",
         {{T(u"A"), T(u"httpfoo"), E, A, A}}},
        {"URL options after | are part of the URL",
         u"#EXTINF:-1,A\nhttp://a/1|User-Agent=VLC&Referer=http://r/",
         {{T(u"A"), T(u"http://a/1|User-Agent=VLC&Referer=http://r/"), E, A, A}}},
        {"CRLF, CR, VT, FF, U+001C-001E, NEL, LS and PS all end lines",
         u"#EXTINF:-1,A\r\nhttp://a/1\r#EXTINF:-1,B\vhttp://a/2\fhttp://a/3\x1chttp://a/4"
         u"\x1dhttp://a/5\x1ehttp://a/6\u0085http://a/7\u2028http://a/8\u2029http://a/9",
         {{T(u"A"), U1, E, A, A},
          {T(u"B"), U2, E, A, A},
          {T(u"B"), T(u"http://a/3"), E, A, A},
          {T(u"B"), T(u"http://a/4"), E, A, A},
          {T(u"B"), T(u"http://a/5"), E, A, A},
          {T(u"B"), T(u"http://a/6"), E, A, A},
          {T(u"B"), T(u"http://a/7"), E, A, A},
          {T(u"B"), T(u"http://a/8"), E, A, A},
          {T(u"B"), T(u"http://a/9"), E, A, A}}},
        {"U+001F, NBSP and U+3000 are trimmed; U+001F does not end a line",
         u"\x1f\u00a0#EXTINF:-1,A\u3000\nhttp://a/1\x1f\u202f",
         {{T(u"A"), U1, E, A, A}}},
        {"zero-width space is not whitespace", u"\u200b#EXTINF:-1,A\n\u200bhttp://a/1", {}},
        {"non-ASCII text is kept as written",
         u"#EXTINF:-1 tvg-name=\"Канал 1 \U0001F4FA\" group-title=\"Música\",x\nhttp://a/1",
         {{T(u"Канал 1 \U0001F4FA"), U1, T(u"Música"), A, A}}},
    };
    // A size mismatch ends expect_records() for that case only, so one broken rule doesn't hide
    // the results of the later cases.
    for (const Case& c : cases)
        expect_records(parse_m3u(T(c.text)), c.want, c.what);
}

// Titles as public lists write them: the name is everything after the comma that ends the
// attributes, however many commas the title or the quoted values hold.
TEST(M3uParser, TitlesWithCommas) {
    const QString E = T(u"");
    // The name starts after the first comma that lies outside quotes: in the first case the comma
    // behind "Films" ends the attributes, so "Movies, Action HD" stays whole. In the last case the
    // quote never closes, so no such comma exists and the name starts after the last one, giving "
    // U", while the logo runs to the end of the line and takes in the same text.
    const std::vector<Case> cases = {
        {"title with a comma after a group",
         u"#EXTINF:-1 group-title=\"Films\",Movies, Action HD\nhttp://a/1",
         {{T(u"Movies, Action HD"), U1, T(u"Films"), A, A}}},
        {"commas inside quoted values do not end the attributes",
         u"#EXTINF:-1 tvg-id=\"a,b\" tvg-logo=\"http://l/x.png?s=1,2\" group-title=\"News, "
         u"World\",BBC One, London\nhttp://a/1",
         {{T(u"BBC One, London"), U1, T(u"News, World"), T(u"http://l/x.png?s=1,2"), T(u"a,b")}}},
        {"several commas and a space after the first",
         u"#EXTINF:0 tvg-id=\"x\", Live: Team A, Team B, Final\nhttp://a/1",
         {{T(u" Live: Team A, Team B, Final"), U1, E, A, T(u"x")}}},
        {"quotes in the title itself",
         u"#EXTINF:-1,Film \"Heat, 1995\"\nhttp://a/1",
         {{T(u"Film \"Heat, 1995\""), U1, E, A, A}}},
        {"a quote that never closes: the last comma, as before",
         u"#EXTINF:-1 tvg-logo=\"http://l/x.png,T, U\nhttp://a/1",
         {{T(u" U"), U1, E, T(u"http://l/x.png,T, U"), A}}},
    };
    for (const Case& c : cases)
        expect_records(parse_m3u(T(c.text)), c.want, c.what);
}

// The parse of the LF text is itself the expectation here, so this test shows that the two line
// endings agree, not that the values are right. The other tests check the values.
TEST(M3uParser, CrlfParsesLikeLf) {
    const QString lf = T(u"#EXTM3U\n#EXTINF:-1 tvg-id=\"a\" group-title=\"G\",A\nhttp://a/1\n\n"
                         u"#EXTINF:-1,B\nhttp://a/2\n");
    QString crlf = lf;
    // The empty line is converted as well: "\n\n" becomes "\r\n\r\n", and a CR LF pair must still
    // count as one line end.
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const QList<Channel> a = parse_m3u(lf), b = parse_m3u(crlf);
    std::vector<Rec> want;
    for (const Channel& c : a)
        want.push_back({c.name, c.url, c.category, c.logo, c.tvg_id});
    expect_records(b, want, "CRLF");
    // Without a fixed count, two empty lists would agree and the test would pass.
    EXPECT_EQ(a.size(), 2);
}

// Compares buffer addresses, not text. QString shares its data between copies, so equal
// constData() pointers mean that the records hold one stored text, which saves memory when
// thousands of channels name the same group.
TEST(M3uParser, EqualCategoriesShareOneStoredText) {
    const QString text =
        T(u"#EXTINF:-1 group-title=\"News\",A\nhttp://a/1\n"
          u"#EXTINF:-1 group-title=\" News \",B\nhttp://a/2\n"
          u"#EXTINF:-1,C\nhttp://a/3\n#EXTINF:-1 group-title=\"\",D\nhttp://a/4\n");
    const QList<Channel> ch = parse_m3u(text);
    ASSERT_EQ(ch.size(), 4);
    // The second group is written " News ", so the sharing has to come after the trimming.
    EXPECT_EQ(ch[0].category.constData(), ch[1].category.constData());
    // No group-title and an empty one both end as the same empty text, and they share it.
    EXPECT_EQ(ch[2].category.constData(), ch[3].category.constData());
    EXPECT_NE(ch[0].category.constData(), ch[2].category.constData());
    // A second call shares nothing with the first.
    const QList<Channel> again = parse_m3u(text);
    // Both lists are still alive at this point, so the second text can't have landed on a freed
    // address of the first and the inequality means something.
    EXPECT_NE(again[0].category.constData(), ch[0].category.constData());
}

// Runs the pattern by itself, without the ASCII marker check that parse_m3u() puts before it. That
// is why U+0130 matches here with no plain "tvg-id" in the line, whereas the dotless-i case above,
// parsed as a playlist, finds no guide id.
TEST(M3uParser, GuideIdPatternSearch) {
    const struct {
        const char16_t* line;
        const char16_t* want; // nullptr: no match
    } cases[] = {
        {u"tvg-id=\"a\"", u"a"},
        {u"TvG-Id=\"b\" tvg-id=\"c\"", u"b"},
        {u"tvg-\u0130d=\"turkish\"", u"turkish"},
        {u"tvg-id=\"open", nullptr},
        {u"tvg-id = \"spaced\"", nullptr},
        {u"tvg-idx=\"no\"", nullptr},
        {u"xtvg-id=\"suffix\"", u"suffix"},
        {u"tvg-id=\"\"", u""},
    };
    for (const auto& c : cases) {
        const auto got = TVG_ID_RE.search(QStringView(c.line));
        // A null `want` expects no match at all. The last row expects a match whose value is
        // empty, which is a different result.
        if (!c.want) {
            EXPECT_FALSE(got) << QStringView(c.line).toString().toStdString();
        } else {
            // Fatal, because the next line dereferences the result.
            ASSERT_TRUE(got) << QStringView(c.line).toString().toStdString();
            EXPECT_EQ(got->toString(), QStringView(c.want).toString());
        }
    }
}

TEST(M3uParser, GeneratedPublicListShapes) {
    // Four of the eight combinations, chosen so that each pair of switches is seen in its four
    // settings. CRLF with BOM, for example, comes as off/off, on/on, off/on and on/off over the
    // rows.
    const struct {
        bool crlf, bom, header;
    } variants[] = {
        {false, false, true}, {true, true, true}, {false, true, false}, {true, false, false}};
    // The variants get the seeds 11, 12, 13 and 14, so they don't repeat one list in four
    // dressings.
    unsigned seed = 11;
    for (const auto& v : variants) {
        playlist_gen::Options o;
        o.entries = 3000;
        o.seed = seed++;
        o.crlf = v.crlf;
        o.bom = v.bom;
        o.header = v.header;
        const playlist_gen::Playlist pl = playlist_gen::generate(o);
        // Guards against a vacuous pass: a generator that gave few or no records would otherwise
        // match a parser that finds few or none.
        ASSERT_GT(pl.records.size(), 2500u);
        expect_records(parse_m3u(pl.text), pl.records,
                       "crlf=" + std::to_string(v.crlf) + " bom=" + std::to_string(v.bom) +
                           " header=" + std::to_string(v.header));
    }
}

// Text made of the pieces the rules care about, in random order and length.
QString random_playlist_text(std::mt19937& rng, int pieces) {
    // The attribute pieces stop at their opening quote. A closing quote comes by chance from a
    // later piece, so values that stay open, swallow commas or run into another marker are
    // frequent. The pieces that end or nearly end a line, such as U+001C and U+001F, are there to
    // be confused with each other.
    static const char16_t* parts[] = {
        u"#EXTINF:-1",
        u"#EXTINF",
        u"#extinf",
        u"#EXTM3U",
        u"http://h/",
        u"https",
        u"http",
        u" tvg-name=\"",
        u" group-title=\"",
        u" tvg-logo=\"",
        u" tvg-id=\"",
        u" TVG-ID=\"",
        u"tvg-\u0131d=\"",
        u"tvg-\u0130d=\"",
        u"\"",
        u",",
        u", ",
        u"=",
        u"-",
        u"a",
        u"Zz",
        u"\n",
        u"\r\n",
        u"\r",
        u"\v",
        u"\f",
        u"\x1c",
        u"\x1f",
        u"\u0085",
        u"\u2028",
        u"\u2029",
        u" ",
        u"\t",
        u"\u00a0",
        u"\u3000",
        u"\uFEFF",
        u"\u200b",
        u"\U0001F4FA",
        u"\0",
        u"|x=y",
    };
    constexpr int count = sizeof parts / sizeof parts[0];
    QString t;
    for (int i = 0; i < pieces; ++i) {
        // About one piece in sixteen is a raw UTF-16 unit from 0 to 0xFFFF in place of a listed
        // piece.
        if (rng() % 16 == 0) {
            t += QChar(static_cast<char16_t>(rng() % 0x10000)); // any unit, lone surrogates too
        } else {
            const char16_t* p = parts[rng() % count];
            // QStringView(p) would stop at the NUL and add nothing, so the U+0000 piece is
            // recognised by its first unit and added as a character.
            t += p[0] == 0 ? QString(QChar(0)) : QStringView(p).toString();
        }
    }
    return t;
}

// The C++ standard fixes the sequence of mt19937 for a given seed, and the code takes remainders
// rather than a library distribution, whose results may differ. A failing round number therefore
// names the same text on another machine.
TEST(M3uParser, RandomInputMatchesLiteralReading) {
    std::mt19937 rng(20261221);
    for (int round = 0; round < 10000; ++round) {
        // One to 120 pieces, so the text is not empty unless its pieces are.
        const QString text = random_playlist_text(rng, 1 + static_cast<int>(rng() % 120));
        expect_records(parse_m3u(text), m3u_reference::parse(text),
                       "round " + std::to_string(round));
        // expect_records() can't end this loop. Without the check, one parser fault could print
        // thousands of failures.
        if (::testing::Test::HasFailure())
            return;
    }
}

// Cuts one playlist after each UTF-16 unit, so the text ends inside markers, quoted values and
// URLs, and between a CR and its LF. The generator's records describe the whole text only, so the
// expectation for a prefix comes from the reference parser.
TEST(M3uParser, TruncationsOfARealShapedPlaylist) {
    playlist_gen::Options o;
    o.entries = 12;
    o.seed = 5;
    o.crlf = true;
    o.bom = true;
    const QString text = playlist_gen::generate(o).text;
    // Runs from 0 to size() inclusive, which takes in the empty text and the complete one.
    for (qsizetype cut = 0; cut <= text.size(); ++cut) {
        const QString part = text.first(cut);
        expect_records(parse_m3u(part), m3u_reference::parse(part), "cut " + std::to_string(cut));
        if (::testing::Test::HasFailure())
            return;
    }
}

} // namespace

TEST(M3uHeaderGuideUrl, TakesTheFirstWebAddressOfTheHeader) {
    struct Case {
        const char16_t* text;
        const char16_t* want;
    };
    const Case cases[] = {
        {u"#EXTM3U x-tvg-url=\"http://a.example/g.xml\"\n#EXTINF:-1,A\nhttp://s/1",
         u"http://a.example/g.xml"},
        {u"\ufeff#EXTM3U url-tvg=\"https://b.example/g.xml.gz\"\r\n",
         u"https://b.example/g.xml.gz"},
        {u"#EXTM3U x-tvg-url=\"/local.xml, ftp://c/g.xml,  http://c.example/1.xml ,http://c/2\"",
         u"http://c.example/1.xml"},
        {u"#extm3u tvg-shift=\"1\" URL-TVG=\"HTTP://d.example/g.xml\" x-tvg-url=\"http://e/g\"",
         u"HTTP://d.example/g.xml"},
        {u"#EXTM3U\n#EXTINF:-1 x-tvg-url=\"http://not-the-header/g.xml\",A\nhttp://s/1", u""},
        {u"#EXTM3U x-tvg-url=\"\"", u""},
        {u"#EXTM3U x-tvg-url=\"http://unclosed", u""},
        {u"#EXTINF:-1,A x-tvg-url=\"http://a/g.xml\"", u""},
        {u"", u""},
    };
    // QString's == makes no difference between null and empty, so a null result would also satisfy
    // the rows that expect u"". This test doesn't pin which of the two comes back.
    for (const Case& c : cases)
        EXPECT_EQ(m3u_header_guide_url(QStringView(c.text)), QString::fromUtf16(c.want))
            << QString::fromUtf16(c.text).toStdString();
}
