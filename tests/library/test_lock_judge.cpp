// The lock's one judge over a copy of what it reads: while protected categories exist, a text
// opens without the PIN only when it is, character for character, what a saved source lists in
// an open category (a saved playlist's row, or the address the program builds for a saved
// account's stream); only the letter case of the scheme and host and an explicit default port
// are made one. Every other spelling asks, on every road; a saved playlist's row played as that
// row is judged by its own group, and any other group can only lock.
#include "library/load_gate.h"
#include "library/lock_judge.h"
#include "support/account_spellings.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace {

using json = nlohmann::ordered_json;
using placement::LockAnswer;

// A text to play and the judge's answer to it.
struct TextCase {
    const char* name;
    QString text;
    LockAnswer answer;
};

QString S(const char* s) {
    return QString::fromUtf8(s);
}

const QString HOST = S("http://127.0.0.1:8000");
const QString U = S("kid");
const QString P = S("secret");
const json ACCOUNT = {{"name", "Acc"},
                      {"server", HOST.toStdString()},
                      {"username", U.toStdString()},
                      {"password", P.toStdString()}};

QString live(const QString& file) {
    return HOST + S("/live/") + U + S("/") + P + S("/") + file;
}
QString film(const QString& file) {
    return HOST + S("/movie/") + U + S("/") + P + S("/") + file;
}
QString episode(const QString& file) {
    return HOST + S("/series/") + U + S("/") + P + S("/") + file;
}
QString row(int n) {
    return HOST + S("/s/") + QString::number(n) + S(".ts");
}
const QString BOTH = HOST + S("/s/both.ts");                  // under News and Adult
const QString OPTIONS = HOST + S("/s/opt.ts|User-Agent=Kid"); // a row with its options
const QString CAFE = HOST + S("/vod/Caf%C3%A9.ts");           // protected, escaped
const QString NO_PORT = S("http://127.0.0.1/s/9.ts");         // open, no port written
const QString KIDS = S("http://kids.example/s/k.ts");         // open, a letter k in its host
QString data_list(const QString& entry) {
    return S("data://application/vnd.apple.mpegurl;base64,") +
           QString::fromLatin1(
               (S("#EXTM3U\n#EXTINF:10,\n") + entry + S("\n#EXT-X-ENDLIST\n")).toUtf8().toBase64());
}

placement::LockRoad on(const QString& group, bool is_row = false,
                       const QStringList& unlocked = {}) {
    placement::LockRoad road;
    road.group = group;
    road.row = is_row;
    road.unlocked = unlocked;
    return road;
}
placement::LockRoad row_of(const QString& group) {
    return on(group, true);
}
placement::LockRoad viewing(const QString& group) {
    placement::LockRoad road;
    road.on_view = {group};
    return road;
}

// A saved playlist: News One, Two, the portless Nine and the kids' row open, Adult Three, Four
// and the café under the protected "Adult", one address under both, one row with its options;
// the saved account's live News holds 1-4, its Adult 5-8; its films are not learnt yet.
class LockJudge : public ::testing::Test {
protected:
    void SetUp() override {
        lock.active = true;
        lock.protected_list = json::array({"Adult"});
        lock.accounts = json::array({ACCOUNT});
        learn(S("live"), {{S("1"), S("News")}, {S("9"), S("Adult")}},
              {{S("1"), S("1"), S("")},
               {S("2"), S("1"), S("")},
               {S("3"), S("1"), S("")},
               {S("4"), S("1"), S("")},
               {S("5"), S("9"), S("")},
               {S("6"), S("9"), S("")},
               {S("7"), S("9"), S("")},
               {S("8"), S("9"), S("")}});
        auto rows = std::make_shared<placement::RowIndex>();
        rows->add(row(1), S("News"));
        rows->add(row(2), S("News"));
        rows->add(NO_PORT, S("News"));
        rows->add(BOTH, S("News"));
        rows->add(OPTIONS, S("News"));
        rows->add(KIDS, S("News"));
        rows->add(row(3), S("Adult"));
        rows->add(row(4), S("Adult"));
        rows->add(CAFE, S("Adult"));
        rows->add(BOTH, S("Adult"));
        lock.rows = rows;
    }
    // What a lookup learnt of an account's kind: its categories (id, name) and its streams
    // (id, category id, extension).
    void learn(const QString& kind, const QList<std::pair<QString, QString>>& categories,
               const QList<std::tuple<QString, QString, QString>>& streams) {
        placement::KindPlacement& known = lock.xtream[placement::kind_key(ACCOUNT, kind)];
        known.categories_known = true;
        for (const auto& [id, name] : categories)
            known.names.insert(id, name);
        for (const auto& [id, category, ext] : streams) {
            known.streams[id].categories << category;
            known.streams[id].extension = ext;
        }
    }
    placement::Verdict judged(const QString& text, const placement::LockRoad& road = {}) const {
        return placement::judge(lock, text, road);
    }
    bool hook_opens(const QString& text) const {
        placement::LoadGate gate;
        gate.set(std::make_shared<const placement::LockSnapshot>(lock));
        return gate.allows(text);
    }
    placement::LockSnapshot lock;
};

// Texts that no saved source lists as they are written: each asks, on every road that shows no
// group of its own (Open Stream, a drop, a favourite, a recent, the last channel, a grid cell)
// and at the load hook, however a server would read it.
TEST_F(LockJudge, EveryOtherSpellingAsks) {
    const QString edl_data = S("edl://%") + QString::number(data_list(live(S("8.ts"))).size()) +
                             S("%") + data_list(live(S("8.ts"))) + S(";") + live(S("2.ts"));
    const QString any = S("http://elsewhere.example");
    const QString query_form = HOST + S("/streaming/clients_live.php?username=") + U +
                               S("&password=") + P + S("&stream=2&");
    const TextCase cases[] = {
        // What a server reads otherwise than the text shows.
        {"options that lead back to an open id", live(S("8.ts|a=/../2.ts")), LockAnswer::Unplaced},
        {"a header option that leads back to an open id", live(S("8.ts|User-Agent=/../2.ts")),
         LockAnswer::Unplaced},
        {"the film form with options", film(S("8.ts|a=/../2.ts")), LockAnswer::Unplaced},
        {"a protected row with options", row(4) + S("|a=/../2.ts"), LockAnswer::Unplaced},
        {"an open id with a stream query", live(S("2.ts?stream=8")), LockAnswer::Unplaced},
        {"the film form with a stream query", film(S("2.mp4?stream=8")), LockAnswer::Unplaced},
        {"the series form with a stream query",
         HOST + S("/series/") + U + S("/") + P + S("/2.mp4?stream=8"), LockAnswer::Unplaced},
        {"the timeshift form",
         HOST + S("/timeshift/") + U + S("/") + P + S("/60/2024-01-01:10-00/2.ts?stream=8"),
         LockAnswer::Unplaced},
        {"the short form", HOST + S("/") + U + S("/") + P + S("/2?stream=8"), LockAnswer::Unplaced},
        {"the m3u8 form with a stream query", live(S("2.m3u8?stream=8")), LockAnswer::Unplaced},
        {"a key with a leading blank", query_form + S("+stream=8&extension=ts"),
         LockAnswer::Unplaced},
        {"a key with an escaped blank", query_form + S("%20stream=8&extension=ts"),
         LockAnswer::Unplaced},
        {"a key cut at a NUL", query_form + S("stream%00x=8&extension=ts"), LockAnswer::Unplaced},
        {"the account's credentials on another host",
         any + S("/any.ts?username=") + U + S("&password=") + P + S("&stream=5"),
         LockAnswer::Unplaced},
        {"the account's path on another host",
         any + S("/live/") + U + S("/") + P + S("/5.ts/..%2f..%2f..%2f..%2fother.ts"),
         LockAnswer::Unplaced},
        {"an open row with a query", row(2) + S("?x=1"), LockAnswer::Unplaced},
        {"an open row with an empty query", row(2) + S("?="), LockAnswer::Unplaced},
        {"an open row under another host name", S("http://localhost:8000/s/2.ts"),
         LockAnswer::Unplaced},
        {"an open row under the IPv6 loopback", S("http://[::1]:8000/s/2.ts"),
         LockAnswer::Unplaced},
        {"a protected row unescaped", HOST + S("/vod/Café.ts"), LockAnswer::Unplaced},
        {"escaped dots after an open row", HOST + S("/s/2.ts/%2e%2e%2f4.ts%2fy/.."),
         LockAnswer::Unplaced},
        {"dots that lead to an open row", HOST + S("/s/x/../2.ts"), LockAnswer::Unplaced},
        {"doubled slashes", S("http://127.0.0.1:8000//s//2.ts"), LockAnswer::Unplaced},
        {"an escape the row does not have", HOST + S("/s/%32.ts"), LockAnswer::Unplaced},
        {"an id a server reads as 0", live(S("0x8.ts")), LockAnswer::Unplaced},
        {"an account's address with no id", live(QString()), LockAnswer::Unplaced},
        {"an account's address with a trailing slash", live(S("2.ts/")), LockAnswer::Unplaced},
        {"an id with a fragment", live(S("2.ts#8")), LockAnswer::Unplaced},
        {"the options row without its options", HOST + S("/s/opt.ts"), LockAnswer::Unplaced},
        {"the options row with other options", HOST + S("/s/opt.ts|User-Agent=Other"),
         LockAnswer::Unplaced},
        {"blanks around an open row", S(" ") + row(2) + S(" "), LockAnswer::Unplaced},
        // Texts that lead libmpv to other streams.
        {"an EDL whose first part is a data: list", edl_data, LockAnswer::Unplaced},
        {"a data: list", data_list(live(S("8.ts"))), LockAnswer::Unplaced},
        {"a protected row with an open one as fragment", row(4) + S("#") + row(2),
         LockAnswer::Unplaced},
        {"a protected row with an open one in its query", row(4) + S("?u=") + row(2),
         LockAnswer::Unplaced},
        {"an EDL of a protected and an open row", S("edl://") + row(4) + S(";") + row(2),
         LockAnswer::Unplaced},
        {"a wrapper around an open row", S("lavf://async:") + row(2), LockAnswer::Unplaced},
        {"a local list", S("/tmp/list.m3u"), LockAnswer::Unplaced},
        {"a local file address", S("file:///tmp/list.m3u"), LockAnswer::Unplaced},
        {"an address of no saved source", HOST + S("/other.ts"), LockAnswer::Unplaced},
        // What a saved source lists in a protected category.
        {"a saved protected row", row(4), LockAnswer::Protected},
        {"a saved protected row with its host in capitals",
         S("http://127.0.0.1:8000/s/4.ts").replace(S("http"), S("HTTP")), LockAnswer::Protected},
        {"an address saved under an open and a protected group", BOTH, LockAnswer::Protected},
        {"an account's protected stream", live(S("8.ts")), LockAnswer::Protected},
        {"an account's protected stream with another extension", live(S("8.m3u8")),
         LockAnswer::Protected},
        {"an account's film of a kind not learnt", film(S("66.mkv")), LockAnswer::Pending},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.text.toStdString());
        EXPECT_EQ(judged(c.text).answer, c.answer);
        EXPECT_FALSE(hook_opens(c.text)) << "the hook judges as the roads do";
        // A category on view, or a dropped list's open group, opens none of them.
        EXPECT_NE(judged(c.text, viewing(S("News"))).answer, LockAnswer::Open);
        EXPECT_NE(judged(c.text, row_of(S("Free"))).answer, LockAnswer::Open);
    }
    const placement::Verdict waiting = judged(film(S("66.mkv")));
    ASSERT_EQ(waiting.kinds.size(), 1);
    EXPECT_EQ(waiting.kinds[0].key, placement::kind_key(ACCOUNT, S("vod")));
    EXPECT_EQ(judged(row(4)).category, S("Adult"));
    EXPECT_EQ(judged(live(S("8.ts"))).category, S("Adult"));
}

// An account's address opens only as the address the program builds for a stream that the
// account's list of the path's kind places in an open category, with an extension the program
// builds for it: an id of another kind, an id no category lists, one listed only under
// "Adult" and any other extension ask, on every road that shows no group and at the hook.
TEST_F(LockJudge, AnAccountsAddressOpensOnlyForAStreamItsKindListsInAnOpenCategory) {
    learn(S("vod"), {{S("10"), S("Films")}, {S("19"), S("Adult")}},
          {{S("31"), S("19"), S("")},
           {S("32"), S("19"), S("mkv")},
           {S("33"), S("10"), S("mkv")},
           {S("34"), S("10"), S("")}});
    learn(S("series"), {{S("20"), S("Shows")}, {S("29"), S("Adult")}},
          {{S("61"), S("29"), S("")}, {S("62"), S("20"), S("")}});
    const TextCase cases[] = {
        {"an Adult film under the live path", live(S("31.ts")), LockAnswer::Unplaced},
        {"an Adult episode under the live path", live(S("6101.ts")), LockAnswer::Unplaced},
        {"an Adult live channel under the film path", film(S("8.ts")), LockAnswer::Unplaced},
        {"an Adult live channel under the series path", episode(S("8.ts")), LockAnswer::Unplaced},
        {"an id no category lists", live(S("9.ts")), LockAnswer::Unplaced},
        {"an open live channel with an extension never built", live(S("2.mp4")),
         LockAnswer::Unplaced},
        {"an open film with the default extension, not its own", film(S("33.mp4")),
         LockAnswer::Unplaced},
        {"an open film with its own extension in capitals", film(S("33.MKV")),
         LockAnswer::Unplaced},
        {"an open film without its own extension, with the live one", film(S("34.ts")),
         LockAnswer::Unplaced},
        {"an open row under a host with a KELVIN SIGN", S("http://\u212Aids.example/s/k.ts"),
         LockAnswer::Unplaced},
        {"an Adult film", film(S("31.mp4")), LockAnswer::Protected},
        {"an Adult film with another extension", film(S("32.mp4")), LockAnswer::Protected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.text.toStdString());
        EXPECT_EQ(judged(c.text).answer, c.answer);
        EXPECT_FALSE(hook_opens(c.text)) << "the hook judges as the roads do";
        EXPECT_NE(judged(c.text, viewing(S("News"))).answer, LockAnswer::Open);
        EXPECT_NE(judged(c.text, row_of(S("Free"))).answer, LockAnswer::Open);
    }
    for (const QString& text :
         {film(S("33.mkv")), film(S("34.mp4")), live(S("4.ts")), live(S("4.m3u8")), KIDS}) {
        EXPECT_EQ(judged(text).answer, LockAnswer::Open) << text.toStdString();
        EXPECT_TRUE(hook_opens(text)) << text.toStdString();
    }
}

// An episode's address names the episode alone: it is placed by the series a record stored it
// with (or its series page played it from), once that series' information is read; an episode
// of no series known, one its series does not list, and an episode of an Adult series ask.
TEST_F(LockJudge, AnEpisodeIsPlacedByTheSeriesItWasStoredWith) {
    auto hints = std::make_shared<QHash<QString, QStringList>>();
    (*hints)[episode(S("6101.mp4"))] = {S("61")};
    (*hints)[episode(S("6201.mkv"))] = {S("62")};
    (*hints)[episode(S("6201.mp4"))] = {S("62")};
    (*hints)[episode(S("6102.mp4"))] = {S("62")}; // a record naming another series
    (*hints)[episode(S("6301.mp4"))] = {S("63")};
    lock.episode_series = hints;
    const QString series_kind = placement::kind_key(ACCOUNT, S("series"));
    // Before the kind's list is learnt: an episode of a series known waits for the list and
    // that series; one of no series known asks at once, with nothing to learn.
    const placement::Verdict first = judged(episode(S("6101.mp4")));
    ASSERT_EQ(first.answer, LockAnswer::Pending);
    ASSERT_EQ(first.kinds.size(), 1);
    EXPECT_EQ(first.kinds[0].key, placement::lookup_key(series_kind, S("61")));
    EXPECT_EQ(judged(episode(S("6401.mp4"))).answer, LockAnswer::Unplaced);

    learn(S("series"), {{S("20"), S("Shows")}, {S("29"), S("Adult")}},
          {{S("61"), S("29"), S("")}, {S("62"), S("20"), S("")}});

    // Not read yet: the play waits for that one series.
    const placement::Verdict waiting = judged(episode(S("6201.mkv")));
    ASSERT_EQ(waiting.answer, LockAnswer::Pending);
    ASSERT_EQ(waiting.kinds.size(), 1);
    EXPECT_EQ(waiting.kinds[0].series, S("62"));
    EXPECT_EQ(waiting.kinds[0].key, placement::lookup_key(series_kind, S("62")));
    placement::LockRoad failed;
    failed.failed.insert(placement::lookup_key(series_kind, S("62")));
    EXPECT_EQ(judged(episode(S("6201.mkv")), failed).answer, LockAnswer::Protected)
        << "a failed lookup asks";

    placement::KindPlacement& known = lock.xtream[series_kind];
    for (const char* id : {"61", "62", "63"})
        known.series_read.insert(S(id));
    known.episodes.insert(S("6101"), {S("61"), S("")});
    known.episodes.insert(S("6102"), {S("61"), S("")});
    known.episodes.insert(S("6201"), {S("62"), S("mkv")});
    const TextCase cases[] = {
        {"an episode of an Adult series", episode(S("6101.mp4")), LockAnswer::Protected},
        {"an episode of an Adult series stored as another series'", episode(S("6102.mp4")),
         LockAnswer::Protected},
        {"an episode of an open series with its own extension", episode(S("6201.mkv")),
         LockAnswer::Open},
        {"an episode of an open series with another extension", episode(S("6201.mp4")),
         LockAnswer::Unplaced},
        {"an episode its series does not list", episode(S("6301.mp4")), LockAnswer::Unplaced},
        {"an episode stored with no series", episode(S("6401.mp4")), LockAnswer::Unplaced},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.text.toStdString());
        EXPECT_EQ(judged(c.text).answer, c.answer);
        EXPECT_EQ(hook_opens(c.text), c.answer == LockAnswer::Open);
        if (c.answer != LockAnswer::Open) {
            EXPECT_NE(judged(c.text, viewing(S("Shows"))).answer, LockAnswer::Open);
        }
    }
}

// Every other spelling of the account's stream, of each kind: none is the address the
// program builds, so each asks; the address as built is the account's.
TEST_F(LockJudge, OnlyTheAddressTheProgramBuildsIsTheAccounts) {
    // A user name and password that are escaped in the account's addresses.
    lock.accounts = json::array(
        {{{"server", HOST.toStdString()}, {"username", "user one"}, {"password", "p@ss/word"}}});
    const account_spellings::Account spelt = {HOST, S("user%20one"), S("p%40ss%2Fword")};
    for (const account_spellings::Kind& kind : account_spellings::kinds())
        for (const account_spellings::Spelling& spelling : account_spellings::spellings()) {
            const QString text = spelling.url(spelt, kind);
            SCOPED_TRACE(std::string(kind.name) + " / " + spelling.name + ": " +
                         text.toStdString());
            const QList<placement::AccountStream> streams =
                placement::account_streams(lock.accounts, text);
            if (std::string(spelling.name) == "as the server gives it") {
                ASSERT_EQ(streams.size(), 1);
                EXPECT_EQ(streams[0].kind, S(kind.kind));
                EXPECT_EQ(streams[0].id, S(kind.id));
            } else {
                EXPECT_TRUE(streams.isEmpty());
                EXPECT_EQ(judged(text).answer, LockAnswer::Unplaced);
            }
        }
    // The server as saved may be written otherwise: its scheme and host in any case and an
    // explicit default port are one; the path and credentials are compared as written.
    lock.accounts = json::array({{{"server", "HTTP://Example.TV:80/"},
                                  {"username", "user one"},
                                  {"password", "p@ss/word"}}});
    const QString built = S("http://example.tv/live/user%20one/p%40ss%2Fword/5.ts");
    EXPECT_EQ(placement::account_streams(lock.accounts, built).size(), 1);
    EXPECT_EQ(placement::account_streams(lock.accounts, S("http://EXAMPLE.tv:80/live/user%20one/"
                                                          "p%40ss%2Fword/5.ts"))
                  .size(),
              1);
    for (const char* other : {"http://example.tv/live/user one/p%40ss%2Fword/5.ts",
                              "http://example.tv/live/user%20one/p@ss%2Fword/5.ts",
                              "http://example.tv/LIVE/user%20one/p%40ss%2Fword/5.ts",
                              "http://example.tv/live/user%20one/p%40ss%2fword/5.ts",
                              "https://example.tv/live/user%20one/p%40ss%2Fword/5.ts",
                              "http://example.tv:8080/live/user%20one/p%40ss%2Fword/5.ts"})
        EXPECT_TRUE(placement::account_streams(lock.accounts, S(other)).isEmpty()) << other;
}

// The texts that saved sources list in an open category open on every road, and the load hook
// lets them open: a row as the parser gives it (its options too), with its scheme and host in
// any case or its default port written; the account's open streams as the program builds them.
TEST_F(LockJudge, EachListedTextOpensOnEveryRoad) {
    const struct {
        const char* name;
        QString text;
        const char* category;
    } cases[] = {
        {"a saved open row", row(2), "News"},
        {"a saved open row with its scheme and host in capitals", S("HTTP://127.0.0.1:8000/s/2.ts"),
         "News"},
        {"a saved open row with its default port written", S("http://127.0.0.1:80/s/9.ts"), "News"},
        {"a saved open row listed without a port", NO_PORT, "News"},
        {"a saved row with exactly its options", OPTIONS, "News"},
        {"an account's open stream", live(S("2.ts")), ""},
        {"an account's open stream with the extension of the setting", live(S("3.m3u8")), ""},
    };
    const placement::LockRoad roads[] = {
        {}, viewing(S("News")), on(S("Sports")), row_of(S("Free"))};
    for (const auto& c : cases)
        for (const placement::LockRoad& road : roads) {
            SCOPED_TRACE(std::string(c.name) + " on the road of group '" +
                         road.group.toStdString() + "': " + c.text.toStdString());
            const placement::Verdict v = judged(c.text, road);
            EXPECT_EQ(v.answer, LockAnswer::Open);
            const QString category = QString::fromUtf8(c.category);
            EXPECT_EQ(v.category, category.isEmpty() ? road.group : category);
            EXPECT_TRUE(hook_opens(c.text));
        }
}

// A saved row played as that row is judged by its own group; any other road's group, a list
// that is not saved and the category on view only lock; a category opened with the PIN covers
// the rows it lists.
TEST_F(LockJudge, ASavedRowsOwnGroupDecidesOnlyForThatRow) {
    const struct {
        const char* name;
        QString text;
        placement::LockRoad road;
        LockAnswer answer;
        const char* category;
    } cases[] = {
        {"the row under both groups, played as its open row", BOTH, row_of(S("News")),
         LockAnswer::Open, "News"},
        {"the row under both groups, played as its protected row", BOTH, row_of(S("Adult")),
         LockAnswer::Protected, "Adult"},
        {"the row under both groups, by a record that keeps the open group", BOTH, on(S("News")),
         LockAnswer::Protected, "Adult"},
        {"the row under both groups, typed", BOTH, {}, LockAnswer::Protected, "Adult"},
        {"the row under both groups, with the open group on view", BOTH, viewing(S("News")),
         LockAnswer::Protected, "Adult"},
        {"a protected row as a dropped list's row of an open group", row(4), row_of(S("Free")),
         LockAnswer::Protected, "Adult"},
        {"a protected row as a row of an open group it is not saved under", row(4),
         row_of(S("News")), LockAnswer::Protected, "Adult"},
        {"escaped dots as a dropped list's row under the open group",
         HOST + S("/s/2.ts/%2e%2e%2f4.ts%2fy/.."), row_of(S("News")), LockAnswer::Unplaced, ""},
        {"an address of no saved source as a dropped list's row", HOST + S("/other.ts"),
         row_of(S("Free")), LockAnswer::Unplaced, ""},
        {"an open row as a dropped list's row of a protected group", row(2), row_of(S("Adult")),
         LockAnswer::Protected, "Adult"},
        {"an open row with a protected group on view", row(2), viewing(S("Adult")),
         LockAnswer::Protected, "Adult"},
        {"an account's protected stream as a saved open group's row", live(S("8.ts")),
         row_of(S("News")), LockAnswer::Protected, "Adult"},
        {"a protected group opened with the PIN", row(4), on(S("Adult"), true, {S("Adult")}),
         LockAnswer::Open, "Adult"},
        {"a row of a protected group opened with the PIN", HOST + S("/other.ts"),
         on(S("Kids"), true, {S("Kids")}), LockAnswer::Open, "Kids"},
        {"a record of a protected group opened with the PIN", HOST + S("/other.ts"),
         on(S("Kids"), false, {S("Kids")}), LockAnswer::Unplaced, ""},
    };
    lock.protected_list = json::array({"Adult", "Kids"});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.text.toStdString());
        const placement::Verdict v = judged(c.text, c.road);
        EXPECT_EQ(v.answer, c.answer);
        EXPECT_EQ(v.category, S(c.category));
    }
}

// What is stored under a protected category (a favourite, a recent, the last channel, a grid
// cell) stays locked on every road but its saved row's own; with the lock off nothing asks;
// what is not known yet waits, and a failed lookup asks.
TEST_F(LockJudge, StoredCategoriesUnreadRowsAndFailedLookups) {
    auto stored = std::make_shared<placement::RowIndex>();
    stored->add(row(2), S("Adult"));
    lock.stored = stored;
    EXPECT_EQ(judged(row(2)).answer, LockAnswer::Protected);
    EXPECT_EQ(judged(row(2), on(S("News"))).answer, LockAnswer::Protected);
    EXPECT_EQ(judged(row(2), row_of(S("News"))).answer, LockAnswer::Open);
    EXPECT_EQ(judged(row(1)).answer, LockAnswer::Open) << "only the stored text itself";
    lock.stored.reset();

    placement::LockSnapshot unread = lock;
    unread.rows.reset();
    for (const QString& text : {row(2), live(S("2.ts"))}) {
        const placement::Verdict waiting = placement::judge(unread, text);
        EXPECT_EQ(waiting.answer, LockAnswer::Pending) << text.toStdString();
        EXPECT_TRUE(waiting.rows);
    }
    EXPECT_EQ(placement::judge(unread, live(S("8.ts"))).answer, LockAnswer::Protected)
        << "what already locks needs no rows";

    placement::LockRoad failed;
    failed.failed.insert(placement::kind_key(ACCOUNT, S("vod")));
    EXPECT_EQ(judged(film(S("66.mkv")), failed).answer, LockAnswer::Protected);

    const placement::LockSnapshot off;
    for (const QString& text : {row(4), data_list(live(S("8.ts"))), S("/tmp/list.m3u")})
        EXPECT_EQ(placement::judge(off, text).answer, LockAnswer::Open);
}

// The listed form: the scheme's and host's letter case and an explicit default port are made
// one; everything else stays as written.
TEST(ListedForm, OnlyTheSchemeHostCaseAndDefaultPortAreMadeOne) {
    const struct {
        const char* text;
        const char* form;
    } cases[] = {
        {"HTTP://Example.TV/A/B.ts?X=Y", "http://example.tv/A/B.ts?X=Y"},
        {"http://example.tv:80/a.ts", "http://example.tv/a.ts"},
        {"https://example.tv:443/a.ts", "https://example.tv/a.ts"},
        {"http://example.tv:443/a.ts", "http://example.tv:443/a.ts"},
        {"http://example.tv:080/a.ts", "http://example.tv:080/a.ts"},
        {"rtsp://Cam.Local:554/live", "rtsp://cam.local/live"},
        {"http://User:Pass@Example.TV:80/a.ts", "http://User:Pass@example.tv/a.ts"},
        {"http://[::1]:80/a.ts", "http://[::1]/a.ts"},
        {"http://Example.TV|User-Agent=X", "http://example.tv|User-Agent=X"},
        {"http://Example.TV:80|User-Agent=X", "http://example.tv|User-Agent=X"},
        {"/Local/Path.ts", "/Local/Path.ts"},
        {"lavf://async:HTTP://H/a", "lavf://async:HTTP://H/a"},
        // Only ASCII letters are made one: a KELVIN SIGN is no k, a dotted capital I no i.
        {"http://\u212A.Example/a", "http://\u212A.example/a"},
        {"http://\u0130.tv/a", "http://\u0130.tv/a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(placement::listed_form(S(c.text)), S(c.form)) << c.text;
        EXPECT_TRUE(placement::ListedText(S(c.form)).matches(S(c.text))) << c.text;
    }
    const placement::ListedText listed(S("http://example.tv/a.ts"));
    for (const char* other :
         {"http://example.tv/a.tsx", "http://example.tv/A.ts", "http://example.tv/a.ts?",
          "http://example.tv:8080/a.ts", "http://other.tv/a.ts", "xhttp://example.tv/a.ts"})
        EXPECT_FALSE(listed.matches(S(other))) << other;
}

} // namespace
