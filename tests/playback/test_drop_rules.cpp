/*
 * Checks how dropped data becomes a playback decision and how an address is matched against saved
 * accounts. A table of drops runs through drops::for_drop, and the road, target and label of the
 * result are compared for each row; for_text is called directly for one extra text. The last test
 * hands addresses and a JSON array of accounts to drops::carries_account. No window or player is
 * built, so the cases share no state and their order does not matter.
 */
#include "playback/drop_rules.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using drops::Road;

QString Q(const char* text) {
    return QString::fromUtf8(text);
}

// One drop and the decision expected for it. has_urls stands apart from urls because a drop can
// announce URLs and still deliver an empty list; text is optional so that no text differs from
// blank text.
struct Row {
    const char* what;
    bool has_urls;
    QList<QUrl> urls;
    std::optional<QString> text;
    Road road;
    const char* target;
    const char* label;
};

TEST(DropRoads, Table) {
    const auto file = [](const char* path) { return QUrl::fromLocalFile(Q(path)); };
    const auto web = [](const char* url) { return QUrl(Q(url)); };
    // clang-format off
    const std::vector<Row> rows = {
        {"remote URL plays as a stream", true, {web("http://h/live/1.ts")}, {}, Road::PlayStream,
         "http://h/live/1.ts", ""},
        {"remote playlist URL loads", true, {web("https://h/list.M3U")}, {}, Road::LoadPlaylistUrl,
         "https://h/list.M3U", ""},
        {"playlist name followed by a query plays", true, {web("http://h/get.m3u?user=a")}, {},
         Road::PlayStream, "http://h/get.m3u?user=a", ""},
        {"local media file plays under its stem", true, {file("/media/clip.mkv")}, {},
         Road::PlayFile, "/media/clip.mkv", "clip"},
        {"local playlist in capitals loads", true, {file("/media/List.M3U8")}, {},
         Road::LoadPlaylistFile, "/media/List.M3U8", ""},
        {"local .m3u loads", true, {file("/media/a.m3u")}, {}, Road::LoadPlaylistFile,
         "/media/a.m3u", ""},
        {"several files: only the first", true, {file("/m/one.mp4"), file("/m/two.m3u")}, {},
         Road::PlayFile, "/m/one.mp4", "one"},
        {"address before a file: only the address", true,
         {web("http://h/a.ts"), file("/m/two.mp4")}, {}, Road::PlayStream, "http://h/a.ts", ""},
        {"a folder plays under its name", true, {file("/media/Films/")}, {}, Road::PlayFile,
         "/media/Films/", "Films"},
        {"a file without a name part", true, {file("/media/.hidden")}, {}, Road::PlayFile,
         "/media/.hidden", ""},
        {"empty URLs move on to the next", true, {QUrl(), web("http://h/b.ts")}, {},
         Road::PlayStream, "http://h/b.ts", ""},
        {"only empty URLs", true, {QUrl()}, Q("http://h/never.ts"), Road::Ignore, "", ""},
        {"URLs never fall back to the text", true, {}, Q("http://h/x.ts"), Road::Ignore, "", ""},
        {"text: first line only", false, {}, Q("  http://h/pl.m3u  \nhttp://h/2\nthird"),
         Road::LoadPlaylistUrl, "http://h/pl.m3u", ""},
        {"junk text goes to the player as it is", false, {}, Q("$(touch /tmp/x); rm -rf ~"),
         Road::PlayStream, "$(touch /tmp/x); rm -rf ~", ""},
        {"leading blank lines go with the trim", false, {}, Q("\n\nhttp://h/later"),
         Road::PlayStream, "http://h/later", ""},
        {"blank text", false, {}, Q("   "), Road::Ignore, "", ""},
        {"nothing", false, {}, std::nullopt, Road::Ignore, "", ""},
    };
    // clang-format on
    for (const auto& r : rows) {
        const auto d = drops::for_drop(r.has_urls, r.urls, r.text);
        EXPECT_EQ(d.road, r.road) << r.what;
        EXPECT_EQ(d.target, Q(r.target)) << r.what;
        // /media/clip.mkv gives the label clip, while /media/.hidden gives an empty one, as
        // nothing stands before its dot.
        EXPECT_EQ(d.label, Q(r.label)) << r.what;
    }
    // A dropped URL's text form whose first line is blank is not used.
    EXPECT_EQ(drops::for_text(Q("\n  \nhttp://h/later")).road, Road::Ignore);
}

// An address carries a saved account when its user name and password are both in it, as written
// or as a server decodes a path (percent escapes) or a query (a plus for a blank too).
TEST(DropRoads, AnAddressCarriesAnAccountByItsUserNameAndPassword) {
    // The blank, the @ and the slash make the spellings differ: p@ss/word reads p%40ss%2Fword once
    // escaped.
    const nlohmann::ordered_json accounts = nlohmann::ordered_json::array(
        {{{"server", "http://h"}, {"username", "user one"}, {"password", "p@ss/word"}},
         {{"server", "http://g"}, {"username", "solo"}, {"password", ""}}});
    // The second row has a host that neither account names and is still true, so the server takes
    // no part in the match.
    const struct {
        const char* text;
        bool carries;
    } rows[] = {
        {"http://h/live/user%20one/p%40ss%2Fword/6.m3u8", true},
        {"http://other/live/user%20one/p%40ss%2Fword/6.m3u8", true},
        {"http://h/x.php?u=user+one&p=p%40ss%2Fword&s=6&.m3u8", true},
        {"http://h/live/user one/p@ss/word/6.m3u8", true},
        {"http://h/live/user%20one/6.m3u8", false},
        {"http://h/lists/p%40ss%2Fword.m3u8", false},
        {"http://g/live/solo/x/6.m3u8", false}, // an account without a password names no stream
        {"http://h/list.m3u8", false},
    };
    for (const auto& r : rows)
        EXPECT_EQ(drops::carries_account(Q(r.text), accounts), r.carries) << r.text;
    // A default-constructed JSON value is null, not an empty array; the answer must then be false.
    EXPECT_FALSE(drops::carries_account(Q("http://h/live/user%20one/p%40ss%2Fword/6.m3u8"),
                                        nlohmann::ordered_json()));
}

} // namespace
