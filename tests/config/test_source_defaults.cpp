/*
 * Feeds small JSON records to the config readers and checks what comes back: account lists, the
 * playlist user agent, the guide offset and the reload policy with its label and interval. Input a
 * reader can't use is dropped or gives a default; it never raises an error here. The tests share
 * no state, so their order doesn't matter.
 */
#include "config/source_defaults.h"
#include "platform/app_constants.h"

#include <gtest/gtest.h>

using Json = nlohmann::ordered_json;

TEST(SourceDefaults, XtreamAccountsAreValidatedCopiesInFieldOrder) {
    EXPECT_TRUE(config::xtream_accounts(Json::object()).empty());
    EXPECT_TRUE(config::xtream_accounts(Json{{"xtreamAccounts", Json{{"a", 1}}}}).empty());
    // Of six entries the first and the last survive. The others lack a password, have an empty
    // server, hold a number as password, or are no object at all. The last one lists its keys in
    // another order, which must not matter.
    const Json rec = Json::parse(R"({"xtreamAccounts": [
        {"server": "http://s", "username": "u", "password": "p", "extra": 1,
         "userAgent": {"enabled": true, "value": "UA"}, "proxy": {"enabled": true, "name": "P"}},
        {"server": "http://s", "username": "u"},
        {"server": "", "username": "u", "password": "p"},
        {"server": "http://t", "username": "v", "password": 0},
        "text",
        {"password": "q", "username": "w", "server": " http://x ", "name": "N", "epg_offset": 3}
    ]})");
    const Json out = config::xtream_accounts(rec);
    ASSERT_EQ(out.size(), 2u);
    // Comparing the dumped text pins the key order too, because ordered_json keeps insertion
    // order. The unknown "extra" is gone and absent fields carry their defaults.
    EXPECT_EQ(
        out[0].dump(),
        R"({"name":"","username":"u","password":"p","server":"http://s","epg_url":"",)"
        R"("epg_auto":true,"epg_offset":0,"epg_path":"","epg_size":0,"epg_channels":0,)"
        R"("epg_programmes":0,"epg_last_update":"","epg_last_error":"","epg_last_failure":"",)"
        R"("userAgent":{"enabled":true,"value":"UA"},"proxy":{"enabled":true,"name":"P"}})");
    EXPECT_EQ(out[1]["server"], " http://x ");
    EXPECT_EQ(out[1]["epg_offset"], 3);
    // The two optional blocks appear only when the record has them; no empty ones are filled in.
    EXPECT_FALSE(out[1].contains("userAgent"));
    EXPECT_FALSE(out[1].contains("proxy"));
}

TEST(SourceDefaults, UserAgentOffsetAndPolicies) {
    const std::vector<std::pair<Json, QString>> agents = {
        {Json::object(), DEFAULT_PLAYLIST_USER_AGENT},
        {Json{{"defaultPlaylistUserAgent", "   "}}, DEFAULT_PLAYLIST_USER_AGENT},
        {Json{{"defaultPlaylistUserAgent", 42}}, DEFAULT_PLAYLIST_USER_AGENT},
        {Json{{"defaultPlaylistUserAgent", "  My/1.0  "}}, QStringLiteral("My/1.0")},
    };
    for (const auto& [rec, expected] : agents)
        EXPECT_EQ(config::default_playlist_user_agent(rec), expected) << rec.dump();
    EXPECT_EQ(DEFAULT_PLAYLIST_USER_AGENT,
              QStringLiteral("IPTV Smarters/1.8.5 (iPad; iOS 16.2; Scale/2.00)"));

    // Numbers are cut toward zero, so 3.7 gives 3 and -2.9 gives -2. Text must be a whole integer:
    // "-2" counts, "2.5" gives 0.
    const std::vector<std::pair<Json, long long>> offsets = {
        {3, 3}, {3.7, 3}, {"-2", -2}, {"2.5", 0}, {nullptr, 0}, {99, 99}, {-2.9, -2}, {"x", 0},
    };
    for (const auto& [v, expected] : offsets)
        EXPECT_EQ(config::default_epg_offset(Json{{"defaultEpgOffset", v}}), expected) << v.dump();
    EXPECT_EQ(config::default_epg_offset(Json::object()), 0);

    // Matching is case-sensitive, so "12H" falls back to the default.
    for (const char* bad : {"12H", "weekly"})
        EXPECT_EQ(config::playlist_reload_policy(Json{{"playlistReloadPolicy", bad}}),
                  QStringLiteral("24h"));
    EXPECT_EQ(config::playlist_reload_policy(Json::object()), QStringLiteral("24h"));
    EXPECT_EQ(config::playlist_reload_policy(Json{{"playlistReloadPolicy", "6h"}}),
              QStringLiteral("6h"));

    EXPECT_EQ(config::reload_option_label(QStringLiteral("12h")), QStringLiteral("Every 12 Hours"));
    EXPECT_EQ(config::reload_option_label(QStringLiteral("startup")), QStringLiteral("On Startup"));
    EXPECT_EQ(config::reload_option_label(QStringLiteral("odd")), QStringLiteral("odd"));

    // "startup" has the same interval as "24h", while "manual" and unknown keys have none.
    const std::vector<std::pair<const char*, std::optional<int>>> intervals = {
        {"startup", 86400},       {"6h", 21600},           {"12h", 43200}, {"24h", 86400},
        {"manual", std::nullopt}, {"other", std::nullopt},
    };
    for (const auto& [key, expected] : intervals)
        EXPECT_EQ(config::reload_policy_interval_seconds(QString::fromUtf8(key)), expected) << key;
}
