// The update check's logic: the version rule, judging a signed feed against a policy and the
// running version, the feed setting, and a check that cannot start.
#include "adverts/signing.h"
#include "adverts/website_updates.h"
#include "platform/helpers.h"

#include <QObject>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace website_updates;
using distribution::Channel;
using distribution::policy_for;
using signing::Json;
using signing::TestKey;

// An address that the Linux source policy accepts; other tests change its host or scheme to get
// one that is refused.
const QString LINUX_DOWNLOAD =
    QStringLiteral("https://www.daneth.tv/download/daneth-player.tar.gz");

TEST(ReleaseVersion, IsThreeDigitRunsWithAtMostOneFinalLineBreak) {
    for (const char* yes : {"1.31.2", "0.0.0", "10.200.3000", "1.31.2\n"})
        EXPECT_TRUE(is_release_version(QString::fromUtf8(yes))) << yes;
    // A single \n at the end is tolerated, but not two, not \r\n and not one in front. The last
    // string starts with a digit outside ASCII, so a check built on Unicode digit classes would
    // let it through.
    for (const char* no :
         {"", "2.0", "2.0.0.1", "v2.0.0", "2.0.0-beta", " 2.0.0", "2.0.0 ", "2.0.0\n\n",
          "2.0.0\r\n", "\n2.0.0", "2..0", "2.0.x", "\xef\xbc\x91.2.3" /* full-width digit */})
        EXPECT_FALSE(is_release_version(QString::fromUtf8(no))) << no;
}

class NewerRelease : public ::testing::Test {
protected:
    // Must stay declared before keys, whose initialiser calls key.entry(): members are initialised
    // in declaration order.
    TestKey key = TestKey::make();
    // Left changeable because one test replaces the table to make verification itself fail.
    signed_documents::KeyTable keys{key.entry()};
    QStringList lines;

    // The members are copied over the base claims before signing, so a test can add a claim or
    // override one of the three and still get a valid signature.
    Json feed(const Json& members, const char* kind = "appcast") const {
        Json claims = {{"v", 1}, {"issued_at", 1700000000}, {"kind", kind}};
        for (const auto& [k, v] : members.items())
            claims[k] = v;
        return signing::signed_block(claims, key);
    }
    // Runs the whole judgement without a network: the block goes in directly, and the verifier,
    // the version comparison and the log are passed as callbacks.
    std::optional<OfferedRelease> judge(const Json& block, const QString& running,
                                        const distribution::UpdatePolicy& policy =
                                            policy_for(Channel::SOURCE, QStringLiteral("linux"))) {
        // Looks up keys through this when it is called, so a table replaced in a test counts from
        // the next judgement on.
        const auto verify = [this](const Json& b, const QString& kind) {
            return signed_documents::verify_manifest(b, kind, keys);
        };
        const auto version_tuple = [](const QString& v) { return _version_tuple(v); };
        return newer_release(block, policy, verify, running, version_tuple,
                             [this](const QString& line) { lines << line; });
    }
};

TEST_F(NewerRelease, OffersOnlyANewerVersionComparedAsNumbers) {
    struct Case {
        const char* latest;
        const char* running;
        bool offered;
    };
    // As text, 1.4.0 would sort after 1.31.1 and 1.31.10 before 1.31.9; as numbers 4 < 31 and 10 >
    // 9 give the expected answers. A running version of dev ranks below even 0.0.1, so that
    // release is offered.
    for (const Case& c : std::vector<Case>{{"1.31.2", "1.31.1", true},
                                           {"1.31.1", "1.31.1", false},
                                           {"1.31.0", "1.31.1", false},
                                           {"1.4.0", "1.31.1", false},
                                           {"1.31.10", "1.31.9", true},
                                           {"2.0.0", "1.99.99", true},
                                           {"1.31.2\n", "1.31.1", true},
                                           {"0.0.1", "dev", true}}) {
        lines.clear();
        const QString latest = QString::fromUtf8(c.latest);
        const auto got = judge(feed({{"version", c.latest}, {"url", LINUX_DOWNLOAD.toStdString()}}),
                               QString::fromUtf8(c.running));
        if (c.offered) {
            ASSERT_TRUE(got) << c.latest << " vs " << c.running;
            // The version is passed on as received: where the feed has 1.31.2 with a line break,
            // both the offer and the log line keep the break.
            EXPECT_EQ(*got, (OfferedRelease{latest, LINUX_DOWNLOAD}));
            EXPECT_EQ(lines, QStringList{QStringLiteral("[UPDATE] newer version ") + latest +
                                         QStringLiteral(" available (running ") +
                                         QString::fromUtf8(c.running) + QStringLiteral(")")});
        } else {
            EXPECT_FALSE(got) << c.latest << " vs " << c.running;
            EXPECT_TRUE(lines.isEmpty());
        }
    }
}

TEST_F(NewerRelease, TheVersionAndTheAddressMustFollowTheirRulesSilently) {
    // These feeds are correctly signed and of the right kind, and each has one thing wrong: the
    // version's form, type or absence, then the address's absence, host, scheme or type.
    const Json bad_members[] = {
        {{"version", "2.0"}, {"url", LINUX_DOWNLOAD.toStdString()}},
        {{"version", "2.0.0.1"}, {"url", LINUX_DOWNLOAD.toStdString()}},
        {{"version", " 2.0.0"}, {"url", LINUX_DOWNLOAD.toStdString()}},
        {{"version", 2}, {"url", LINUX_DOWNLOAD.toStdString()}},
        {{"url", LINUX_DOWNLOAD.toStdString()}},
        {{"version", "2.0.0"}},
        {{"version", "2.0.0"}, {"url", "https://elsewhere.example/download/x.tar.gz"}},
        {{"version", "2.0.0"}, {"url", "http://www.daneth.tv/download/x.tar.gz"}},
        {{"version", "2.0.0"}, {"url", 5}},
    };
    for (const Json& members : bad_members) {
        EXPECT_FALSE(judge(feed(members), QStringLiteral("1.31.1"))) << members.dump();
        // lines is not cleared between rows, as it has to stay empty throughout. Silence here
        // differs from a feed that fails verification, which does write a line.
        EXPECT_TRUE(lines.isEmpty()) << members.dump();
    }
}

TEST_F(NewerRelease, TheSuffixOfEachSystemsPolicy) {
    const auto windows = policy_for(Channel::WIN_INSTALLER, QStringLiteral("win32"));
    const auto mac = policy_for(Channel::MAC_WEBSITE, QStringLiteral("darwin"));
    const std::string exe = "https://www.daneth.tv/download/DanethPlayer-2.0.0.exe";
    const std::string dmg = "https://www.daneth.tv/download/DanethPlayer-2.0.0.dmg";
    const auto with = [&](const std::string& url, const char* kind) {
        return feed({{"version", "2.0.0"}, {"url", url}}, kind);
    };
    // The kind fits the policy in all four calls, so the two refusals come from the ending of the
    // address alone.
    EXPECT_TRUE(judge(with(exe, "appcast-windows"), QStringLiteral("1.31.1"), windows));
    EXPECT_FALSE(judge(with(dmg, "appcast-windows"), QStringLiteral("1.31.1"), windows));
    EXPECT_TRUE(judge(with(dmg, "appcast-macos"), QStringLiteral("1.31.1"), mac));
    EXPECT_FALSE(judge(with(exe, "appcast-macos"), QStringLiteral("1.31.1"), mac));
    // Linux takes any ending.
    EXPECT_TRUE(judge(with(exe, "appcast"), QStringLiteral("1.31.1")));
}

TEST_F(NewerRelease, ARefusedFeedIsOneDebugLineWithTheErrorKind) {
    const Json good = {{"version", "2.0.0"}, {"url", LINUX_DOWNLOAD.toStdString()}};
    // Signed while the key table is still intact and judged at the end of the test, after the
    // table has been spoilt.
    const Json good_feed = feed(good);
    // An old issue time is no reason to refuse.
    Json claims = {{"v", 1},
                   {"issued_at", 1},
                   {"kind", "appcast"},
                   {"version", "2.0.0"},
                   {"url", LINUX_DOWNLOAD.toStdString()}};
    EXPECT_TRUE(judge(signing::signed_block(claims, key), QStringLiteral("1.31.1")));

    const TestKey stranger = TestKey::make();
    // Three ways to fail verification that share one error kind: a good signature on the wrong
    // kind, no signed content at all, and a key that the table does not hold.
    const std::vector<std::pair<Json, const char*>> refused = {
        {feed(good, "appcast-windows"), "SignatureError"}, // another system's feed
        {Json::object(), "SignatureError"},                // what the worker hands over for [..]
        {signing::signed_block(claims, stranger), "SignatureError"},
    };
    for (const auto& [block, kind] : refused) {
        lines.clear();
        EXPECT_FALSE(judge(block, QStringLiteral("1.31.1")));
        EXPECT_EQ(lines, QStringList{QStringLiteral("[UPDATE] appcast rejected: ") +
                                     QString::fromUtf8(kind)});
    }
    lines.clear();
    // The id stays but its key becomes unusable text. The feed itself is fine, so the failure lies
    // in the verifier's setup and is logged under a different kind than a bad signature.
    keys = {{key.id(), "broken"}};
    EXPECT_FALSE(judge(good_feed, QStringLiteral("1.31.1")));
    EXPECT_EQ(lines,
              QStringList{QStringLiteral("[UPDATE] appcast rejected: VerifierUnavailableError")});
}

TEST(FeedSetting, ReplacesTheAddressOnlyOfACopyThatChecks) {
    const auto linux_policy = policy_for(Channel::SOURCE, QStringLiteral("linux"));
    const QString mine = QStringLiteral("https://updates.example/feed.json");
    EXPECT_EQ(with_feed_setting(linux_policy, mine.toStdString()).appcast_url, mine);
    // A missing, empty or wrongly typed setting leaves the policy exactly as it was.
    for (const Json& unset : {Json(nullptr), Json(""), Json(5), Json::object()})
        EXPECT_EQ(with_feed_setting(linux_policy, unset), linux_policy) << unset.dump();
    const auto snap = policy_for(Channel::SNAP, QStringLiteral("linux"));
    // For this channel the setting has no effect at all, so it cannot switch on a check that the
    // policy leaves out.
    EXPECT_EQ(with_feed_setting(snap, mine.toStdString()), snap);
    // Everything but the address stays.
    auto expected = linux_policy;
    // Comparing whole policies shows that no other member changes along with the address.
    expected.appcast_url = mine;
    EXPECT_EQ(with_feed_setting(linux_policy, mine.toStdString()), expected);
}

TEST(StartCheck, AWorkerThatCannotBeMadeIsOneDebugLine) {
    QObject win;
    std::shared_ptr<JsonObjectFetcher> kept;
    QStringList lines;
    int delivered = 0;
    // The address is never contacted, because the factory throws before there is a worker to fetch
    // it.
    start_check(
        &win, QStringLiteral("http://127.0.0.1:9/feed.json"),
        [](const QString&, double) -> std::shared_ptr<JsonObjectFetcher> {
            // Must not escape from start_check; its text ends up behind the prefix of the single
            // log line.
            throw std::runtime_error("no threads left");
        },
        kept, [&](const Json&) { ++delivered; }, [&](const QString& line) { lines << line; });
    EXPECT_EQ(lines,
              QStringList{QStringLiteral("[UPDATE] could not start check: no threads left")});
    // After the failure no worker is left in the caller's pointer and the result callback has not
    // run, so a caller cannot wait for a delivery.
    EXPECT_EQ(kept, nullptr);
    EXPECT_EQ(delivered, 0);
}

} // namespace
