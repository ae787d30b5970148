// How the lock reads an address: whose account's stream it is, whatever wrapper, escapes, dot
// segments or form it is written in, and which playlist row it is the same as.
#include "library/stream_placement.h"
#include "support/account_spellings.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using json = nlohmann::ordered_json;

QString S(const char* s) {
    return QString::fromUtf8(s);
}

// A user name with a blank and a password with an "@" and a "/": both are escaped in their
// addresses, and the slash must not cut the password.
const json ACCOUNT = {{"name", "Acc"},
                      {"server", "http://127.0.0.1:8000"},
                      {"username", "user one"},
                      {"password", "p@ss/word"}};

using account_spellings::Kind;

const account_spellings::Account SPELT = {S("http://127.0.0.1:8000"), S("user%20one"),
                                          S("p%40ss%2Fword")};
const QString U = SPELT.user;
const QString P = SPELT.password;
const QString HOST = SPELT.host;
const Kind& LIVE = account_spellings::kinds()[0];
const Kind& FILM = account_spellings::kinds()[1];

QString stream(const Kind& k) {
    return SPELT.stream(k);
}

// Every spelling a server of the kind, or libmpv in front of it, reads as the account's stream
// of that kind and id.
TEST(StreamAddress, EverySpellingOfAnAccountsStreamIsTheAccounts) {
    const QStringList all = {S("live"), S("vod"), S("series")};
    std::vector<account_spellings::Spelling> spellings = account_spellings::spellings();
    spellings.push_back(
        {"scheme and host in capitals", [](const account_spellings::Account& a, const Kind& k) {
             return a.stream(k).replace(S("http://127.0.0.1"), S("HTTP://LOCALHOST"));
         }});
    spellings.push_back({"query form with blanks as +",
                         [](const account_spellings::Account& a, const Kind& k) {
                             return a.host + S("/play.php?stream=") + S(k.id) +
                                    S("&username=user+one&password=") + a.password;
                         },
                         false});
    for (const Kind& k : account_spellings::kinds())
        for (const account_spellings::Spelling& s : spellings) {
            const QString url = s.url(SPELT, k);
            SCOPED_TRACE(std::string(k.name) + " / " + s.name + ": " + url.toStdString());
            const auto address = placement::xtream_address(json::array({ACCOUNT}), url);
            ASSERT_TRUE(address.has_value());
            EXPECT_EQ(address->account, ACCOUNT);
            EXPECT_EQ(address->kinds, s.kind_named ? QStringList{S(k.kind)} : all);
            EXPECT_EQ(address->id, S(k.id));
        }
}

// The archive and the live query forms name live streams; an id a server cannot read, or none
// at all, leaves the address the account's with no id (the lock then asks the PIN).
TEST(StreamAddress, ArchiveQueryAndIdlessForms) {
    const struct {
        const char* name;
        QString url;
        QStringList kinds;
        QString id;
    } cases[] = {
        {"archive path",
         HOST + S("/timeshift/") + U + S("/") + P + S("/120/2024-01-01:10-00/8.ts"),
         {S("live")},
         S("8")},
        {"archive query",
         HOST + S("/streaming/timeshift.php?username=") + U + S("&password=") + P +
             S("&stream=8&start=2024-01-01:10-00&duration=120"),
         {S("live")},
         S("8")},
        {"live query",
         HOST + S("/streaming/clients_live.php?username=") + U + S("&password=") + P +
             S("&stream=08&extension=ts"),
         {S("live")},
         S("8")},
        {"no id after the password",
         HOST + S("/live/") + U + S("/") + P + S("/"),
         {S("live")},
         QString()},
        {"a name, not an id",
         HOST + S("/live/") + U + S("/") + P + S("/news.ts"),
         {S("live")},
         QString()},
        {"query without a stream",
         HOST + S("/streaming/clients_live.php?username=") + U + S("&password=") + P,
         {S("live")},
         QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.url.toStdString());
        const auto address = placement::xtream_address(json::array({ACCOUNT}), c.url);
        ASSERT_TRUE(address.has_value());
        EXPECT_EQ(address->kinds, c.kinds);
        EXPECT_EQ(address->id, c.id);
    }
}

TEST(StreamAddress, AddressesThatAreNoSavedAccountsStream) {
    const QString not_ours[] = {
        HOST + S("/live/someone/else/8.ts"),
        HOST + S("/live/") + U + S("/other/8.ts"),
        HOST + S("/live/") + P + S("/") + U + S("/8.ts"), // password before the user name
        HOST + S("/live/") + U + S("/x/") + P + S("/8.ts"),
        HOST + S("/play.php?username=") + U + S("&stream=8"),
        HOST + S("/play.php?user=") + U + S("&pass=") + P + S("&stream=8"),
        S("/home/user one/p@ss/word/8.ts"),
        S("file:///home/") + U + S("/") + P + S("/8.ts"),
    };
    for (const QString& url : not_ours) {
        SCOPED_TRACE(url.toStdString());
        EXPECT_FALSE(placement::xtream_address(json::array({ACCOUNT}), url).has_value());
    }
    // An account without a password matches nothing.
    json blank = ACCOUNT;
    blank["password"] = "";
    EXPECT_FALSE(
        placement::xtream_address(json::array({blank}), HOST + S("/live/") + U + S("//8.ts"))
            .has_value());
}

// Two saved accounts of one user name and password: the address is the one's whose server it
// names; of a list of two account addresses, each is read.
TEST(StreamAddress, TheAccountWhoseServerItNamesAndEveryAddressOfAList) {
    json other = ACCOUNT;
    other["server"] = "http://127.0.0.1:9";
    const json accounts = json::array({other, ACCOUNT});
    const auto address = placement::xtream_address(accounts, stream(LIVE));
    ASSERT_TRUE(address.has_value());
    EXPECT_EQ(address->account, ACCOUNT);
    const auto elsewhere = placement::xtream_address(
        accounts, stream(LIVE).replace(S("127.0.0.1:8000"), S("127.0.0.1:9")));
    ASSERT_TRUE(elsewhere.has_value());
    EXPECT_EQ(elsewhere->account, other);

    const QString both = S("lavf://concat:") + stream(LIVE) + S("|") + stream(FILM);
    const QList<placement::XtreamAddress> found =
        placement::xtream_addresses(json::array({ACCOUNT}), both);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].id, S("66")) << "the last one first";
    EXPECT_EQ(found[1].id, S("8"));
}

// A playlist row and an address are the same when a server reads them alike; an address
// whose form without its query or fragment is the row's is the row's too, not the other way.
TEST(StreamAddress, PlaylistAddressesComparedAsAServerReadsThem) {
    const QString row = S("http://127.0.0.1:9/s/4.ts");
    const struct {
        const char* address;
        const char* row;
        bool same;
    } cases[] = {
        {"http://127.0.0.1:9/s/4.ts?x=1", "http://127.0.0.1:9/s/4.ts", true},
        {"http://127.0.0.1:9/s/4.ts#start", "http://127.0.0.1:9/s/4.ts", true},
        {"http://127.0.0.1:9/s/./4.ts", "http://127.0.0.1:9/s/4.ts", true},
        {"http://127.0.0.1:9/s/x/../4.ts", "http://127.0.0.1:9/s/4.ts", true},
        {"http://127.0.0.1:9/s/4.ts/x/..", "http://127.0.0.1:9/s/4.ts", true},
        {"http://127.0.0.1:9/s%2F4.ts", "http://127.0.0.1:9/s/4.ts", true},
        {"http://127.0.0.1:9/s/4.t%2573", "http://127.0.0.1:9/s/4.ts", true},
        {"HTTP://127.1:9//s//4.ts", "http://127.0.0.1:9/s/4.ts", true},
        {"lavf://async:http://127.0.0.1:9/s/4.ts", "http://127.0.0.1:9/s/4.ts", true},
        {"http://127.0.0.1:9/s/4.ts", "http://127.0.0.1:9/s/./4.ts", true},
        {"http://127.0.0.1:9/s/4.ts", "http://127.0.0.1:9/s%2F4.ts", true},
        {"http://127.0.0.1:9/s/4.ts?x=1", "http://127.0.0.1:9/s/4.ts?x=1", true},
        {"http://127.0.0.1:9/s/4.ts", "http://127.0.0.1:9/s/4.ts?token=1", false},
        {"http://127.0.0.1:9/play?id=1", "http://127.0.0.1:9/play?id=2", false},
        {"http://127.0.0.1:9/s/5.ts", "http://127.0.0.1:9/s/4.ts", false},
        {"http://127.0.0.1:9/t/4.ts", "http://127.0.0.1:9/s/4.ts", false},
        {"http://127.0.0.1:10/s/4.ts", "http://127.0.0.1:9/s/4.ts", false},
        {"http://127.0.0.1:9/s/%C3%A4.ts", "http://127.0.0.1:9/s/\u00e4.ts", true},
        {"http://127.0.0.1:9/s/\u00e4.ts", "http://127.0.0.1:9/t/\u00e4.ts", false},
        {"http://127.0.0.1:9/s/4.ts", "http://127.0.0.1:9/s/4.ts/", true},
        {"/media/a.ts", "/media/a.ts", true},
        {"/media/a.ts", "/media/b.ts", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " / row " + c.row);
        const placement::SameAddress same(S(c.address));
        EXPECT_EQ(same(S(c.row)), c.same);
        // A stored record's address is read in its UTF-8 form by the same rule.
        EXPECT_EQ(same(std::string_view(c.row)), c.same);
        EXPECT_EQ(same.same_record(json{{"url", c.row}}), c.same);
    }
    EXPECT_FALSE(placement::SameAddress(row).same_record(json{{"url", 4}}));
    EXPECT_FALSE(placement::SameAddress(row).same_record(json::array({row.toStdString()})));
    EXPECT_EQ(placement::address_key(S("http://127.0.0.1:9/s%2F4.ts?x=1")),
              placement::address_key(row + S("?x=1")));
    EXPECT_EQ(placement::address_path_key(S("http://127.0.0.1:9/s/./4.ts?x=1#f")),
              placement::address_key(row));
}

} // namespace
