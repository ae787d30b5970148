// The distribution channel and its update policy: every system's rules through the pure
// functions, the gathering from this process, and the probes that remember their answer.
#include "platform/_build_channel.h"
#include "platform/appcast.h"
#include "platform/channel.h"
#include "platform/relaunch.h"
#include "support/scoped_env.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace distribution;

// These texts are passed as the system name, so the rules of all three systems can be checked on
// one machine.
const QString LINUX = QStringLiteral("linux");
const QString WIN = QStringLiteral("win32");
const QString MAC = QStringLiteral("darwin");

// Builds an environment from literals, so the pure rules never depend on the variables of the
// running process.
Environment env(std::initializer_list<std::pair<const char*, const char*>> vars) {
    Environment e;
    for (const auto& [k, v] : vars)
        e.insert(QString::fromUtf8(k), QString::fromUtf8(v));
    return e;
}

// The variables are tried in the order SNAP, APPIMAGE, FLATPAK_ID, and a variable that is set but
// empty counts as absent. With SNAP empty and APPIMAGE at /tmp/x.AppImage the result is therefore
// APPIMAGE, while SNAP and FLATPAK_ID both filled give SNAP.
TEST(Channel, LinuxFollowsTheFirstNonEmptyPackagingVariable) {
    struct Case {
        Environment env;
        Channel expected;
    };
    const std::vector<Case> cases = {
        {env({}), Channel::SOURCE},
        {env({{"SNAP", "/snap/x/1"}}), Channel::SNAP},
        {env({{"SNAP", "/snap/x/1"}, {"FLATPAK_ID", "tv.daneth"}}), Channel::SNAP},
        {env({{"SNAP", ""}, {"APPIMAGE", "/tmp/x.AppImage"}}), Channel::APPIMAGE},
        {env({{"APPIMAGE", "/a"}, {"FLATPAK_ID", "tv.daneth"}}), Channel::APPIMAGE},
        {env({{"FLATPAK_ID", "tv.daneth"}}), Channel::FLATPAK},
        {env({{"SNAP", ""}, {"APPIMAGE", ""}, {"FLATPAK_ID", ""}}), Channel::SOURCE},
    };
    // The seven cases run on two systems with the flags off and on, 28 checks in all. FreeBSD
    // stands for a system without rules of its own, which gets the Linux ones.
    for (const Case& c : cases)
        for (const QString& os : {LINUX, QStringLiteral("freebsd")})
            // Standalone, packaged, the marker and the sandbox play no part on Linux.
            for (const bool flags : {false, true})
                EXPECT_EQ(decide(os, c.env, flags, flags, BUILD_MAC_APPSTORE, flags), c.expected)
                    << channel_text(c.expected).toStdString();
}

// SNAP is set in all of these calls to show that packaging variables have no say outside Linux. On
// Windows the packaged flag is asked first and wins over standalone; a copy that is neither is
// SOURCE.
TEST(Channel, WindowsAndMacOsRules) {
    const Environment snap = env({{"SNAP", "/snap/x/1"}});
    EXPECT_EQ(decide(WIN, snap, true, true), Channel::MSIX);
    EXPECT_EQ(decide(WIN, snap, false, true), Channel::MSIX);
    EXPECT_EQ(decide(WIN, snap, true, false), Channel::WIN_INSTALLER);
    EXPECT_EQ(decide(WIN, snap, false, false), Channel::SOURCE);

    // For a standalone macOS copy the build marker and the sandbox state must agree: app store
    // with sandbox, website without. Any other pair is a mismatch, including an unknown sandbox
    // state, a missing marker and a marker in different letter case. A copy that is not standalone
    // is SOURCE before either fact matters.
    struct Case {
        bool standalone;
        std::optional<QString> marker;
        std::optional<bool> sandboxed;
        Channel expected;
    };
    const std::vector<Case> cases = {
        {false, BUILD_MAC_APPSTORE, true, Channel::SOURCE},
        {true, BUILD_MAC_APPSTORE, true, Channel::MAC_APPSTORE},
        {true, BUILD_MAC_WEBSITE, false, Channel::MAC_WEBSITE},
        {true, BUILD_MAC_APPSTORE, false, Channel::MAC_MISMATCH},
        {true, BUILD_MAC_WEBSITE, true, Channel::MAC_MISMATCH},
        {true, BUILD_MAC_WEBSITE, std::nullopt, Channel::MAC_MISMATCH},
        {true, BUILD_MAC_APPSTORE, std::nullopt, Channel::MAC_MISMATCH},
        {true, QStringLiteral("unset"), false, Channel::MAC_MISMATCH},
        {true, QStringLiteral("Mac-Website"), false, Channel::MAC_MISMATCH},
        {true, std::nullopt, false, Channel::MAC_MISMATCH},
    };
    // The packaged flag is true throughout, which shows that the Windows rule does not leak into
    // macOS.
    for (const Case& c : cases)
        EXPECT_EQ(decide(MAC, snap, c.standalone, true, c.marker, c.sandboxed), c.expected)
            << c.marker.value_or(QStringLiteral("-")).toStdString();
}

// Whole policies are compared, so a change in one field fails its row. On macOS and Windows a
// channel without a feed URL still carries the other feed fields of its system. On Linux and
// unknown systems, SNAP is the exception and the other channels listed here share one policy, even
// those that belong to another system.
TEST(Channel, PolicyTable) {
    using namespace appcast;
    const std::optional<QString> none;
    struct Row {
        Channel channel;
        QString os;
        UpdatePolicy expected;
    };
    const UpdatePolicy linux_feed{LINUX_APPCAST_URL, QStringLiteral("appcast"), DOWNLOAD_URL_PREFIX,
                                  QString(), RevertHint::LINUX_PREVIOUS_BUILD};
    const std::vector<Row> rows = {
        {Channel::MAC_WEBSITE,
         MAC,
         {MACOS_APPCAST_URL, QStringLiteral("appcast-macos"), DOWNLOAD_URL_PREFIX,
          QStringLiteral(".dmg"), RevertHint::MAC_PREVIOUS_DMG}},
        {Channel::MAC_APPSTORE,
         MAC,
         {none, QStringLiteral("appcast-macos"), DOWNLOAD_URL_PREFIX, QStringLiteral(".dmg"),
          RevertHint::STORE}},
        {Channel::MAC_MISMATCH,
         MAC,
         {none, QStringLiteral("appcast-macos"), DOWNLOAD_URL_PREFIX, QStringLiteral(".dmg"),
          RevertHint::NONE}},
        {Channel::SOURCE,
         MAC,
         {none, QStringLiteral("appcast-macos"), DOWNLOAD_URL_PREFIX, QStringLiteral(".dmg"),
          RevertHint::NONE}},
        {Channel::WIN_INSTALLER,
         WIN,
         {WINDOWS_APPCAST_URL, QStringLiteral("appcast-windows"), DOWNLOAD_URL_PREFIX,
          QStringLiteral(".exe"), RevertHint::WINDOWS_PREVIOUS_INSTALLER}},
        {Channel::MSIX,
         WIN,
         {none, QStringLiteral("appcast-windows"), DOWNLOAD_URL_PREFIX, QStringLiteral(".exe"),
          RevertHint::STORE}},
        {Channel::SOURCE,
         WIN,
         {none, QStringLiteral("appcast-windows"), DOWNLOAD_URL_PREFIX, QStringLiteral(".exe"),
          RevertHint::NONE}},
        {Channel::SNAP,
         LINUX,
         {none, QStringLiteral("appcast"), DOWNLOAD_URL_PREFIX, QString(),
          RevertHint::SNAP_REVERT}},
        {Channel::SOURCE, LINUX, linux_feed},
        {Channel::APPIMAGE, LINUX, linux_feed},
        {Channel::FLATPAK, LINUX, linux_feed},
        {Channel::MSIX, LINUX, linux_feed},
        {Channel::MAC_APPSTORE, QStringLiteral("freebsd"), linux_feed},
    };
    for (const Row& r : rows)
        EXPECT_EQ(policy_for(r.channel, r.os), r.expected)
            << channel_text(r.channel).toStdString() << " on " << r.os.toStdString();

    // The table compares these constants with themselves and would not notice a wrong value, so
    // their shape is checked separately.
    EXPECT_TRUE(LINUX_APPCAST_URL.startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(DOWNLOAD_URL_PREFIX.endsWith(QStringLiteral("/download/")));
    EXPECT_TRUE(LINUX_APPCAST_URL.endsWith(QStringLiteral("/download/latest.json")));
    EXPECT_TRUE(WINDOWS_APPCAST_URL.endsWith(QStringLiteral("/download/latest-windows.json")));
    EXPECT_TRUE(MACOS_APPCAST_URL.endsWith(QStringLiteral("/download/latest-macos.json")));
}

TEST(Channel, TextsStandForTheirChannels) {
    EXPECT_EQ(policy_for(QStringLiteral("flatpak"), LINUX), policy_for(Channel::FLATPAK, LINUX));
    // A channel text from another system is still valid; the system decides the policy, so msix on
    // Linux gets the Linux revert hint.
    EXPECT_EQ(policy_for(QStringLiteral("msix"), LINUX).revert, RevertHint::LINUX_PREVIOUS_BUILD);
    // Texts are matched exactly. A different letter case or an unknown word throws instead of
    // falling back to some channel.
    EXPECT_THROW(policy_for(QStringLiteral("Snap"), LINUX), std::invalid_argument);
    EXPECT_THROW(policy_for(QStringLiteral("store"), LINUX), std::invalid_argument);
    // Going from text to channel and back must give the same text. A new channel needs its text
    // added here to be covered.
    for (const char* text : {"source", "snap", "appimage", "flatpak", "msix", "win-installer",
                             "mac-website", "mac-appstore", "mac-mismatch"})
        EXPECT_EQ(channel_text(channel_from_text(QString::fromUtf8(text))),
                  QString::fromUtf8(text));
    EXPECT_EQ(revert_text(RevertHint::WINDOWS_PREVIOUS_INSTALLER),
              QStringLiteral("windows-previous-installer"));
    EXPECT_EQ(revert_text(RevertHint::NONE), QStringLiteral("none"));
}

// Probe caches are per process; each test starts them empty and leaves them so.
class Probes : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    // Clearing before and after matters because a kept answer outlives the test that caused it and
    // would make later results depend on the test order.
    static void reset() {
        _packaged_cache.reset();
        _sandboxed_cache.reset();
    }
};

TEST_F(Probes, AnswersAreKeptAlsoTheFallbacks) {
    EXPECT_FALSE(_is_packaged([] { return false; }));
    // The second probe must not run at all. If it did, its exception would escape or give the
    // fallback answer true, and either one fails the check.
    EXPECT_FALSE(_is_packaged([]() -> bool { throw std::runtime_error("unused"); }));
    reset();
    // The Windows layer cannot be loaded here: a copy of unknown packaging counts as packaged.
    EXPECT_TRUE(_is_packaged());
    // The fallback is kept like a real answer, so a working probe that comes later is no longer
    // asked.
    EXPECT_TRUE(_is_packaged([] { return false; }));

    EXPECT_EQ(_is_sandboxed([] { return true; }), std::optional<bool>(true));
    EXPECT_EQ(_is_sandboxed([] { return false; }), std::optional<bool>(true));
    reset();
    EXPECT_EQ(_is_sandboxed(), std::nullopt); // no macOS frameworks: no answer
    // Having no answer is itself remembered. The cache must therefore tell "not asked yet" from
    // "asked, without a result", which a single optional bool could not do.
    EXPECT_EQ(_is_sandboxed([] { return true; }), std::nullopt);
}

TEST_F(Probes, GatheringOnThisSystem) {
    ScopedEnv scoped;
    // All three variables are removed first, so a test run from inside a package still starts out
    // as SOURCE.
    scoped.unset("SNAP");
    scoped.unset("APPIMAGE");
    scoped.unset("FLATPAK_ID");
    EXPECT_EQ(current(), Channel::SOURCE);
    EXPECT_EQ(build_channel::CHANNEL, QStringLiteral("unset"));
    const UpdatePolicy first = update_policy();
    EXPECT_EQ(first.appcast_url, appcast::LINUX_APPCAST_URL);
    EXPECT_EQ(update_policy(), first);
    EXPECT_FALSE(is_mac_appstore());
    // Neither probe ran on Linux.
    EXPECT_FALSE(_packaged_cache.has_value());
    EXPECT_FALSE(_sandboxed_cache.has_value());

    // The environment is read at every call.
    scoped.set("FLATPAK_ID", QStringLiteral("tv.daneth.Player"));
    EXPECT_EQ(current(), Channel::FLATPAK);
    // FLATPAK_ID is still set at this point, so this also shows the precedence of SNAP on the live
    // environment.
    scoped.set("SNAP", QStringLiteral("/snap/daneth/3"));
    EXPECT_EQ(current(), Channel::SNAP);
    EXPECT_EQ(update_policy().appcast_url, std::nullopt);
    // Given facts are used as they are.
    EXPECT_EQ(current(LINUX, env({})), Channel::SOURCE);

    // Windows asked here: its probe fails, so the copy counts as MSIX from then on.
    EXPECT_EQ(current(WIN, env({})), Channel::MSIX);
    EXPECT_EQ(_packaged_cache, std::optional<bool>(true));
    // No packaged flag is given, so the answer true kept by the call above leads to MSIX again and
    // from there to the store hint.
    EXPECT_EQ(update_policy(WIN, env({})).revert, RevertHint::STORE);
    // Whether the test program itself is standalone depends on how it was built, so the
    // expectations below follow this value instead of assuming one.
    const bool standalone = runtime::is_standalone();
    // The cache holds true by now, yet the false given here wins: a fact passed by the caller goes
    // before a remembered one.
    EXPECT_EQ(current(WIN, env({}), false), standalone ? Channel::WIN_INSTALLER : Channel::SOURCE);

    // macOS asked here: the sandbox is probed only for a standalone copy without an answer.
    EXPECT_EQ(current(MAC, env({}), std::nullopt, BUILD_MAC_APPSTORE, true),
              standalone ? Channel::MAC_APPSTORE : Channel::SOURCE);
    EXPECT_FALSE(_sandboxed_cache.has_value());
    EXPECT_EQ(current(MAC, env({}), std::nullopt, BUILD_MAC_WEBSITE),
              standalone ? Channel::MAC_MISMATCH : Channel::SOURCE);
    // For a copy that is not standalone the channel is settled before the sandbox matters, so the
    // probe stays unused. For a standalone one, the probe runs, finds no answer, and that result
    // is kept.
    EXPECT_EQ(_sandboxed_cache.has_value(), standalone);
}

} // namespace
