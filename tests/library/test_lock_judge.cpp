// The lock's one judge over a copy of what it reads: while protected categories exist, only a
// plain network address that a saved playlist or account places in an open category, however
// a server reads it, opens without the PIN; every other text asks, on every road that shows no
// group of its own, and a saved playlist's row is judged by its group.
#include "library/load_gate.h"
#include "library/lock_judge.h"
#include "support/account_spellings.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using json = nlohmann::ordered_json;
using placement::LockAnswer;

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

QString live(const QString& id) {
    return HOST + S("/live/") + U + S("/") + P + S("/") + id;
}
QString row(int n) {
    return HOST + S("/s/") + QString::number(n) + S(".ts");
}
QString data_list(const QString& entry) {
    return S("data://application/vnd.apple.mpegurl;base64,") +
           QString::fromLatin1(
               (S("#EXTM3U\n#EXTINF:10,\n") + entry + S("\n#EXT-X-ENDLIST\n")).toUtf8().toBase64());
}

placement::LockRoad on(const QString& group, const QStringList& unlocked = {}) {
    placement::LockRoad road;
    road.group = group;
    road.unlocked = unlocked;
    return road;
}

placement::LockRoad own(const QString& group) {
    placement::LockRoad road = on(group);
    road.own = true;
    return road;
}

// A saved playlist: News One and Two open, Adult Three and Four under the protected "Adult";
// the saved account's live News holds 1-4, its Adult 5-8; its films are not learnt yet.
class LockJudge : public ::testing::Test {
protected:
    void SetUp() override {
        placement::KindPlacement known;
        known.categories_known = true;
        known.names = {{S("1"), S("News")}, {S("9"), S("Adult")}};
        known.members = {{S("9"), {S("5"), S("6"), S("7"), S("8")}}};
        lock.active = true;
        lock.protected_list = json::array({"Adult"});
        lock.accounts = json::array({ACCOUNT});
        lock.xtream.insert(placement::kind_key(ACCOUNT, S("live")), known);
        auto rows = std::make_shared<placement::RowIndex>();
        rows->add(row(1), S("News"));
        rows->add(row(2), S("News"));
        rows->add(row(3), S("Adult"));
        rows->add(row(4), S("Adult"));
        lock.rows = rows;
    }
    placement::Verdict judged(const QString& text, const placement::LockRoad& road = {}) const {
        return placement::judge(lock, text, road);
    }
    placement::LockSnapshot lock;
};

// One answer for a text on every road that shows no group of its own (Open Stream, a drop, a
// favourite, a recent, the last channel, a grid cell, an entry libmpv expands).
TEST_F(LockJudge, EachTextHasOneAnswer) {
    const QString edl_data = S("edl://%") + QString::number(data_list(live(S("8.ts"))).size()) +
                             S("%") + data_list(live(S("8.ts"))) + S(";") + live(S("2.ts"));
    const struct {
        const char* name;
        QString text;
        LockAnswer answer;
        const char* category;
    } cases[] = {
        {"a saved open row", row(2), LockAnswer::Open, "News"},
        {"a saved protected row", row(4), LockAnswer::Protected, "Adult"},
        {"an account's open stream", live(S("2.ts")), LockAnswer::Open, ""},
        {"an account's protected stream", live(S("8.ts")), LockAnswer::Protected, "Adult"},
        {"an open row spelt with doubled slashes and capitals", S("HTTP://127.0.0.1:8000//s//2.ts"),
         LockAnswer::Open, "News"},
        {"an id a server reads as 0", live(S("0x8.ts")), LockAnswer::Open, ""},
        {"an EDL whose first part is a data: list", edl_data, LockAnswer::Unplaced, ""},
        {"a data: list", data_list(live(S("8.ts"))), LockAnswer::Unplaced, ""},
        {"a protected row with an open one as fragment", row(4) + S("#") + row(2),
         LockAnswer::Unplaced, ""},
        {"a protected row with an open one in its query", row(4) + S("?u=") + row(2),
         LockAnswer::Unplaced, ""},
        {"an EDL of a protected and an open row", S("edl://") + row(4) + S(";") + row(2),
         LockAnswer::Unplaced, ""},
        {"an EDL of a protected row and an open stream",
         S("edl://") + row(4) + S(";") + live(S("2.ts")), LockAnswer::Unplaced, ""},
        {"a wrapper around an open row", S("lavf://async:") + row(2), LockAnswer::Unplaced, ""},
        {"the live query form with two streams",
         HOST + S("/streaming/clients_live.php?username=") + U + S("&password=") + P +
             S("&stream=2&stream=8&extension=ts"),
         LockAnswer::Protected, "Adult"},
        {"the live query form naming another user beside the account",
         HOST + S("/streaming/clients_live.php?username=") + U + S("&username=other&password=") +
             P + S("&stream=2"),
         LockAnswer::Unplaced, ""},
        {"an escaped slash and escaped dots after a protected stream",
         HOST + S("/live/") + U + S("%2F") + P + S("/8.ts/%252e%252e%252f2.ts%252fx/.."),
         LockAnswer::Protected, "Adult"},
        {"escaped dots after a protected row", row(4) + S("/%252e%252e%252f2.ts%252fx/.."),
         LockAnswer::Protected, "Adult"},
        {"dots that lead to an open row", HOST + S("/s/x/../2.ts"), LockAnswer::Open, "News"},
        {"an escape the row does not have", HOST + S("/s/%32.ts"), LockAnswer::Unplaced, ""},
        {"an open row with a query", row(2) + S("?x=1"), LockAnswer::Unplaced, ""},
        {"an address of no saved source", HOST + S("/other.ts"), LockAnswer::Unplaced, ""},
        {"a local list", S("/tmp/list.m3u"), LockAnswer::Unplaced, ""},
        {"a local file address", S("file:///tmp/list.m3u"), LockAnswer::Unplaced, ""},
        {"blanks around an open row", S(" ") + row(2) + S(" "), LockAnswer::Unplaced, ""},
        {"an account's address with no id", live(QString()), LockAnswer::Unplaced, ""},
        {"an account's film of a kind not learnt",
         HOST + S("/movie/") + U + S("/") + P + S("/66.mkv"), LockAnswer::Pending, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.text.toStdString());
        const placement::Verdict v = judged(c.text);
        EXPECT_EQ(v.answer, c.answer);
        EXPECT_EQ(v.category, S(c.category));
        // The hook's judge gives the same answer from the same copy.
        placement::LoadGate gate;
        gate.set(std::make_shared<const placement::LockSnapshot>(lock));
        EXPECT_EQ(gate.allows(c.text), c.answer == LockAnswer::Open);
    }
    const placement::Verdict film = judged(HOST + S("/movie/") + U + S("/") + P + S("/66.mkv"));
    ASSERT_EQ(film.kinds.size(), 1);
    EXPECT_EQ(film.kinds[0].key, placement::kind_key(ACCOUNT, S("vod")));
}

// A saved playlist's row is judged by its group; a group of any other list can only lock, and
// an account's address is its account's on every road.
TEST_F(LockJudge, ARoadsGroupDecidesOnlyForASavedRowOfThatGroup) {
    auto rows = std::make_shared<placement::RowIndex>(*lock.rows);
    rows->add(HOST + S("/s/5.ts"), S("Adult"));
    rows->add(HOST + S("/s/5.ts"), S("Kids")); // the same address in an open group of another list
    lock.rows = rows;
    const struct {
        const char* name;
        QString text;
        placement::LockRoad road;
        LockAnswer answer;
        const char* category;
    } cases[] = {
        {"a saved row of its open group", row(2), on(S("News")), LockAnswer::Open, "News"},
        {"the same address under an open group of another saved list", HOST + S("/s/5.ts"),
         on(S("Kids")), LockAnswer::Open, "Kids"},
        {"a saved row of its protected group", row(4), on(S("Adult")), LockAnswer::Protected,
         "Adult"},
        {"a protected group opened with the PIN", row(4), on(S("Adult"), {S("Adult")}),
         LockAnswer::Open, "Adult"},
        {"a dropped list's row of a protected row under an open group", row(4), on(S("Free")),
         LockAnswer::Protected, "Adult"},
        {"a group no list on view shows the address under", HOST + S("/other.ts"), on(S("Free")),
         LockAnswer::Unplaced, ""},
        {"a dropped list's row that no saved source places", HOST + S("/other.ts"), own(S("Free")),
         LockAnswer::Open, "Free"},
        {"a dropped list's row of a saved protected row", row(4), own(S("Free")),
         LockAnswer::Protected, "Adult"},
        {"a dropped list's row of an account's protected stream", live(S("8.ts")), own(S("Free")),
         LockAnswer::Protected, "Adult"},
        {"a dropped list's wrapper row", S("lavf://async:") + HOST + S("/other.ts"), own(S("Free")),
         LockAnswer::Unplaced, ""},
        {"a dropped list's row of a saved open row", row(1), on(S("Free")), LockAnswer::Open,
         "News"},
        {"an account's protected stream under a saved row's open group", live(S("8.ts")),
         on(S("News")), LockAnswer::Protected, "Adult"},
        {"an account's open stream under a catalogue category", live(S("2.ts")), on(S("Sports")),
         LockAnswer::Open, "Sports"},
        {"a wrapper under an open group", S("lavf://async:") + row(2), on(S("News")),
         LockAnswer::Unplaced, ""},
    };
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
    EXPECT_EQ(judged(row(2), on(S("News"))).answer, LockAnswer::Open);
    lock.stored.reset();

    placement::LockSnapshot unread = lock;
    unread.rows.reset();
    const placement::Verdict waiting = placement::judge(unread, row(2));
    EXPECT_EQ(waiting.answer, LockAnswer::Pending);
    EXPECT_TRUE(waiting.rows);
    EXPECT_EQ(placement::judge(unread, live(S("2.ts"))).answer, LockAnswer::Open)
        << "an account's address needs no rows";

    placement::LockRoad failed;
    failed.failed.insert(placement::kind_key(ACCOUNT, S("vod")));
    EXPECT_EQ(judged(HOST + S("/movie/") + U + S("/") + P + S("/66.mkv"), failed).answer,
              LockAnswer::Protected);

    const placement::LockSnapshot off;
    for (const QString& text : {row(4), data_list(live(S("8.ts"))), S("/tmp/list.m3u")})
        EXPECT_EQ(placement::judge(off, text).answer, LockAnswer::Open);
}

// An account whose user name and password hold characters escaped in its addresses: its open
// streams open however a server reads them, its protected ones ask.
TEST_F(LockJudge, EscapedCredentialsAreTheAccountsInEveryReading) {
    const json escaped = {{"name", "Esc"},
                          {"server", HOST.toStdString()},
                          {"username", "user one"},
                          {"password", "p@ss/word"}};
    lock.accounts = json::array({escaped});
    placement::KindPlacement known = lock.xtream.begin().value();
    lock.xtream.clear();
    lock.xtream.insert(placement::kind_key(escaped, S("live")), known);
    const QString base = HOST + S("/live/user%20one/p%40ss%2Fword/");
    EXPECT_EQ(judged(base + S("2.ts")).answer, LockAnswer::Open);
    EXPECT_EQ(judged(base + S("8.ts")).answer, LockAnswer::Protected);
}

// Readings: one per depth and way of cutting the path; texts that are no plain address have
// none.
TEST(PlainReadings, DepthsAndCutsOfAnAddress) {
    const auto r = placement::plain_readings(S("http://h/a/%252e%252e/b%2Fc"));
    ASSERT_TRUE(r.has_value());
    ASSERT_EQ(r->size(), placement::READING_COUNT);
    EXPECT_EQ(r->at(0).segments, (QStringList{S("a"), S("%252e%252e"), S("b%2Fc")}));
    EXPECT_EQ(r->at(1).segments, (QStringList{S("a"), S("%2e%2e"), S("b"), S("c")}));
    EXPECT_EQ(r->at(2).segments, (QStringList{S("b"), S("c")}));
    EXPECT_EQ(r->at(placement::READING_DEPTHS + 1).segments,
              (QStringList{S("a"), S("%2e%2e"), S("b/c")}));
    EXPECT_EQ(r->at(placement::READING_DEPTHS + 2).segments, (QStringList{S("b/c")}));
    for (const char* text : {"lavf://http://h/a", "http://h/a#b", "http://h/a\\..\\b", "ftp://h/a",
                             "http:///a", "/a/b", "data:,x", "http://h/a b"})
        EXPECT_FALSE(placement::plain_readings(S(text)).has_value()) << text;
    QString deep = S("http://h/");
    QString escape = S("%");
    for (int i = 0; i < 12; ++i)
        escape += S("25");
    EXPECT_FALSE(placement::plain_readings(deep + escape + S("41")).has_value())
        << "escapes that keep decoding";
}

} // namespace
