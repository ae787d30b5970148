// How the lock reads an address: whose account's stream it is, whatever wrapper, escapes, dot
// segments or form it is written in, and which playlist row it is the same as.
#include "library/stream_placement.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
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
const QString U = S("user%20one");
const QString P = S("p%40ss%2Fword");
const QString HOST = S("http://127.0.0.1:8000");

struct Kind {
    const char* name;
    const char* segment;
    const char* kind;
    const char* id;
    const char* extension;
};
const Kind KINDS[] = {{"live", "live", "live", "8", ".ts"},
                      {"film", "movie", "vod", "66", ".mkv"},
                      {"episode", "series", "series", "901", ".mkv"}};

QString stream(const Kind& k, const QString& user = U, const QString& password = P) {
    return HOST + S("/") + S(k.segment) + S("/") + user + S("/") + password + S("/") + S(k.id) +
           S(k.extension);
}

// Every spelling a server of the kind, or libmpv in front of it, reads as the account's stream
// of that kind and id.
TEST(StreamAddress, EverySpellingOfAnAccountsStreamIsTheAccounts) {
    const QStringList all = {S("live"), S("vod"), S("series")};
    struct Spelling {
        const char* name;
        std::function<QString(const Kind&)> url;
        bool kind_named = true; // false: the form names no kind, a server reads any
    };
    const Spelling spellings[] = {
        {"as the server gives it", [](const Kind& k) { return stream(k); }},
        {"lavf://async:", [](const Kind& k) { return S("lavf://async:") + stream(k); }},
        {"lavf://cache:", [](const Kind& k) { return S("lavf://cache:") + stream(k); }},
        {"ffmpeg://cache:", [](const Kind& k) { return S("ffmpeg://cache:") + stream(k); }},
        {"lavf://hls+",
         [](const Kind& k) {
             return S("lavf://hls+") + stream(k).replace(S(k.extension), S(".m3u8"));
         }},
        {"slice://0@", [](const Kind& k) { return S("slice://0@") + stream(k); }},
        {"edl://", [](const Kind& k) { return S("edl://") + stream(k); }},
        {"first of a concat: list",
         [](const Kind& k) {
             return S("lavf://concat:") + stream(k) + S("|http://127.0.0.1:9/other.ts");
         }},
        {"dot dot segment before the id",
         [](const Kind& k) {
             return HOST + S("/") + S(k.segment) + S("/") + U + S("/") + P + S("/x/../") + S(k.id) +
                    S(k.extension);
         }},
        {"dot dot segment after the id", [](const Kind& k) { return stream(k) + S("/x/.."); }},
        {"dot segment",
         [](const Kind& k) {
             return HOST + S("/") + S(k.segment) + S("/") + U + S("/") + P + S("/./") + S(k.id) +
                    S(k.extension);
         }},
        {"escaped dot segment", [](const Kind& k) { return stream(k) + S("/x/%2e%2E"); }},
        {"double escape", [](const Kind& k) { return stream(k, S("u%2573er%2520one")); }},
        {"doubled slashes",
         [](const Kind& k) {
             return HOST + S("//") + S(k.segment) + S("//") + U + S("//") + P + S("//") + S(k.id) +
                    S(k.extension);
         }},
        {"other case",
         [](const Kind& k) { return stream(k, S("USER%20One"), S("P%40SS%2FWORD")); }},
        {"userinfo, query and fragment",
         [](const Kind& k) {
             return stream(k).replace(S("http://"), S("http://x:y@")) + S("?token=1#start");
         }},
        {"segments before the kind",
         [](const Kind& k) { return stream(k).replace(HOST, HOST + S("/proxy/a")); }},
        {"scheme and host in capitals",
         [](const Kind& k) {
             return stream(k).replace(S("http://127.0.0.1"), S("HTTP://LOCALHOST"));
         }},
        {"short form",
         [](const Kind& k) { return HOST + S("/") + U + S("/") + P + S("/") + S(k.id); }, false},
        {"query form of no kind",
         [](const Kind& k) {
             return HOST + S("/play.php?username=") + U + S("&password=") + P + S("&stream=") +
                    S(k.id);
         },
         false},
        {"query form with blanks as +",
         [](const Kind& k) {
             return HOST + S("/play.php?stream=") + S(k.id) + S("&username=user+one&password=") + P;
         },
         false},
    };
    for (const Kind& k : KINDS)
        for (const Spelling& s : spellings) {
            const QString url = s.url(k);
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
    const auto address = placement::xtream_address(accounts, stream(KINDS[0]));
    ASSERT_TRUE(address.has_value());
    EXPECT_EQ(address->account, ACCOUNT);
    const auto elsewhere = placement::xtream_address(
        accounts, stream(KINDS[0]).replace(S("127.0.0.1:8000"), S("127.0.0.1:9")));
    ASSERT_TRUE(elsewhere.has_value());
    EXPECT_EQ(elsewhere->account, other);

    const QString both = S("lavf://concat:") + stream(KINDS[0]) + S("|") + stream(KINDS[1]);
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
        {"/media/a.ts", "/media/a.ts", true},
        {"/media/a.ts", "/media/b.ts", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " / row " + c.row);
        EXPECT_EQ(placement::SameAddress(S(c.address))(S(c.row)), c.same);
    }
    EXPECT_EQ(placement::address_key(S("http://127.0.0.1:9/s%2F4.ts?x=1")),
              placement::address_key(row + S("?x=1")));
    EXPECT_EQ(placement::address_path_key(S("http://127.0.0.1:9/s/./4.ts?x=1#f")),
              placement::address_key(row));
}

} // namespace
