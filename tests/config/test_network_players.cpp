// The entry's proxy and user agent reach the real libmpv player of the window.
#include "config/config_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_constants.h"
#include "platform/app_paths.h"
#include "platform/http_client.h"
#include "support/wait_until.h"
#include "video/mpv_widget.h"
#include "video/player_handle.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using json = nlohmann::ordered_json;

QString property_text(MainWindow& w, const char* name) {
    const auto v = w.videoWidget->player()->get_property(QString::fromLatin1(name));
    return v ? v->toString() : QStringLiteral("<unavailable>");
}

TEST(NetworkPlayers, EntryValuesAreSetOnTheMainPlayer) {
    QDir(get_config_dir()).removeRecursively();
    MainWindow w;
    ASSERT_NE(w.videoWidget, nullptr);
    ASSERT_TRUE(w.videoWidget->player());
    ASSERT_EQ(w._all_players().size(), 1u);

    json saved = json::object();
    saved["office"] = {{"type", "http"},
                       {"host", "127.0.0.1"},
                       {"port", 3128},
                       {"username", "pu"},
                       {"password", "p@ss:/x"}};
    w._update_config_value("savedProxies", saved);
    const json entry = {{"mode", "url"},
                        {"value", "http://lists.example/a.m3u"},
                        {"userAgent", {{"enabled", true}, {"value", "Box/2"}}},
                        {"proxy", {{"enabled", true}, {"name", "office"}}}};
    w._apply_entry_network_to_player(entry);
    EXPECT_EQ(w._cfg->_network_entry, entry);
    EXPECT_EQ(property_text(w, "http-proxy"),
              QStringLiteral("http://pu:p%40ss%3A%2Fx@127.0.0.1:3128"));
    EXPECT_EQ(property_text(w, "user-agent"), QStringLiteral("Box/2"));

    // No entry and no global proxy: the proxy is removed, the default user agent is set.
    w._apply_entry_network_to_player(nullptr);
    EXPECT_EQ(property_text(w, "http-proxy"), QString());
    EXPECT_EQ(property_text(w, "user-agent"), DEFAULT_PLAYLIST_USER_AGENT);
}

TEST(NetworkPlayers, RecreatingTheWidgetStartsAPlayerUnderTheNewProxy) {
    QDir(get_config_dir()).removeRecursively();
    MainWindow w;
    MPVWidget* old = w.videoWidget;
    ASSERT_TRUE(old && old->player());
    old->player()->set_property(QStringLiteral("volume"), 55);
    old->player()->set_property(QStringLiteral("mute"), true);
    EXPECT_EQ(property_text(w, "http-proxy"), QString());

    w._update_config_value("proxySettings", {{"enabled", true},
                                             {"type", "http"},
                                             {"host", "127.0.0.1"},
                                             {"port", 3129},
                                             {"username", "g"},
                                             {"password", "a@b"}});
    w._apply_proxy_settings(true);
    ASSERT_NE(w.videoWidget, nullptr);
    EXPECT_NE(w.videoWidget, old);
    ASSERT_TRUE(w.videoWidget->player());
    EXPECT_EQ(w.videoWidget->parentWidget(), w.video_container);
    EXPECT_EQ(property_text(w, "http-proxy"), QStringLiteral("http://g:a%40b@127.0.0.1:3129"));
    // The new player's start settings are sent without waiting: they arrive soon after.
    PlayerHandle* made = w.videoWidget->player();
    EXPECT_TRUE(wait_until(
        [&] {
            return made->get_property(QStringLiteral("volume"))->toDouble() == 55.0 &&
                   made->get_property(QStringLiteral("mute"))->toBool();
        },
        5000));
    EXPECT_EQ(w._all_players().size(), 1u);

    // The preferences road (no recreation) keeps the widget and sends the change to it: the
    // global proxy, or the proxy of the source shown when it has its own, or none.
    MPVWidget* current = w.videoWidget;
    w._update_config_value(
        "proxySettings",
        {{"enabled", true}, {"type", "http"}, {"host", "127.0.0.1"}, {"port", 3130}});
    w._apply_proxy_settings(false);
    EXPECT_EQ(w.videoWidget, current);
    EXPECT_EQ(property_text(w, "http-proxy"), QStringLiteral("http://127.0.0.1:3130"));
    w._update_config_value("savedProxies",
                           {{"own", {{"type", "http"}, {"host", "127.0.0.1"}, {"port", 3131}}}});
    w._apply_entry_network_to_player({{"proxy", {{"enabled", true}, {"name", "own"}}}});
    w._update_config_value("proxySettings", {{"enabled", false}});
    w._apply_proxy_settings(false);
    EXPECT_EQ(property_text(w, "http-proxy"), QStringLiteral("http://127.0.0.1:3131"));
    w._apply_entry_network_to_player(nullptr);
    w._apply_proxy_settings(false);
    EXPECT_EQ(property_text(w, "http-proxy"), QString());
    EXPECT_EQ(http::global_proxy(), std::nullopt);
    // No proxy ever went into the environment, where libmpv's threads read it unguarded.
    for (const char* name : {"HTTP_PROXY", "HTTPS_PROXY", "http_proxy", "https_proxy"})
        EXPECT_FALSE(qEnvironmentVariableIsSet(name)) << name;
}

} // namespace
