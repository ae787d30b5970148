// The TV guide window over a fake host whose guide loading fails.
#include "playlists/m3u_parser.h"
#include "support/call_log.h"
#include "support/fake_prompter.h"
#include "theme/theme.h"
#include "tv_guide/tv_guide_host.h"
#include "tv_guide/tv_guide_window.h"

#include <QComboBox>
#include <QIcon>
#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

QString S(const char* s) {
    return QString::fromUtf8(s);
}

class FakeGuideHost : public TVGuideHost {
public:
    // ordered_json keeps insertion order, so P comes before Q. Both addresses are on the loopback
    // interface. This object is handed out for the "savedPlaylists" key alone, and other keys give
    // an empty object.
    Json saved = {{"P", {{"url", "http://127.0.0.1:9/p.m3u"}}},
                  {"Q", {{"url", "http://127.0.0.1:9/q.m3u"}}}};
    CallLog log;

    // A fixed time in seconds since the epoch keeps the shown day independent of the machine's
    // clock.
    double _epg_now() const override { return 1.8e9; }
    EpgThemeColors _get_epg_theme_colors() const override {
        return theme::epg_colors_for(S("dark"));
    }
    Json _get_config_dict(const std::string& key) const override {
        return key == "savedPlaylists" ? saved : Json::object();
    }
    Json _get_xtream_accounts() const override { return Json::array(); }
    QString _playlist_entry_source(const Json& entry) const override {
        return QString::fromStdString(entry.value("url", std::string()));
    }
    std::optional<QString> _current_epg_key() const override { return {}; }
    bool _last_opened_was_xtream() const override { return false; }
    QString _last_xtream_account_name() const override { return {}; }
    QString _last_playlist_url() const override { return {}; }
    // Null for every key: the window never finds a guide in memory here, so choosing a source has
    // to go on to loading one.
    const EpgIndex* _epg_index_for(const QString&) const override { return nullptr; }
    EpgChannelNames _epg_channel_names(const QString&) const override { return {}; }
    EpgChannelLogos _epg_channel_logos(const QString&) const override { return {}; }
    bool _epg_update_running(const QString&, const QString&) const override { return false; }
    // The key is left out of the logged text because the test sets log.failing to this bare name,
    // and the two strings have to agree.
    void _ensure_epg_index_loaded(const std::optional<QString>& key) override {
        log.step(S("_ensure_epg_index_loaded"));
    }
    void _drop_epg_index(const QString&) override { log.step(S("_drop_epg_index")); }
    // The source name follows after one space, so a test can tell which playlist was asked for:
    // choosing Q logs "_trigger_playlist_epg_background Q".
    void _trigger_playlist_epg_background(const QString& name) override {
        log.step(S("_trigger_playlist_epg_background ") + name);
    }
    void _trigger_xtream_epg_background(const QString& name) override {
        log.step(S("_trigger_xtream_epg_background ") + name);
    }
    const std::vector<Channel>* _open_playlist_channels(const QString&) const override {
        return nullptr;
    }
    std::optional<QString> _playlist_cache_path(const QString&) const override { return {}; }
    std::map<QString, QString> _build_playlist_headers(const Json&) const override { return {}; }
    std::optional<std::map<QString, QString>> _entry_proxies(const Json&) const override {
        return {};
    }
    std::optional<QIcon> _default_channel_icon() const override { return {}; }
    QString _logo_cache_dir() const override { return {}; }
    QString _xtream_live_extension() const override { return S("ts"); }
    void _play_channel(const QString& url, const QString&, const Json&, const QString&) override {
        log.step(S("_play_channel ") + url);
    }
    Json _get_protected_categories() const override { return Json::array(); }
};

// Reading a source's index from its file fails: choosing the source goes on to download its
// guide, as when there is no index file, and no error leaves the window.
TEST(TVGuideHost, AnIndexThatCannotBeLoadedIsDownloadedInstead) {
    FakePrompter prompts;
    const FakePrompter::Installed installed{prompts};
    // The host is declared before the window, so it is destroyed after it. The window holds a
    // reference to the host and must not outlive it.
    FakeGuideHost host;
    // Set before any source is chosen, so the first attempt to load an index already meets the
    // failure.
    host.log.failing = S("_ensure_epg_index_loaded");
    TVGuideWindow g(host, nullptr);
    g._poll_ms = 60000; // no polling in this test
    // The second string of each pair is the source key, written as kind::name. Item 1 therefore
    // carries "playlist::Q", and the name after the separator is what the host is expected to
    // receive.
    g._fill_source_combo(
        {{S("Playlist: P"), S("playlist::P")}, {S("Playlist: Q"), S("playlist::Q")}});
    // The window reacts to the new index inside this call, so the log can be checked right after
    // it without turning the event loop.
    EXPECT_NO_THROW(g.source_combo->setCurrentIndex(1));
    EXPECT_TRUE(host.log.calls.contains(S("_trigger_playlist_epg_background Q")))
        << host.log.calls.join(u',').toStdString();
}

} // namespace
