// The playlist manager over a fake host whose calls can fail: a failing call ends that action
// only, and the dialog stays usable.
#include "playlists/playlist_entry.h"
#include "playlists/playlist_manager_dialog.h"
#include "playlists/playlist_manager_host.h"
#include "support/call_log.h"
#include "support/fake_prompter.h"
#include "workers/worker.h"

#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

// Case::call and the names the fake logs both pass through this conversion, so they compare equal
// as QStrings.
QString S(const char* s) {
    return QString::fromUtf8(s);
}

// Settings are served from an in-memory config, questions about state get fixed answers, and
// action calls do nothing but pass their own name to the log. That name is the handle a test uses
// both to make one call fail and to look for it afterwards.
class FakeManagerHost : public PlaylistManagerHost {
public:
    // One playlist and one account, so row 0 is the entry to select in either list. The explicit
    // Json::array keeps the single account inside a list instead of leaving that to how nested
    // braces are deduced.
    Json config = {{"savedPlaylists", {{"P", {{"url", "http://127.0.0.1:9/p.m3u"}}}}},
                   {"xtreamAccounts", Json::array({{{"name", "A"},
                                                    {"server", "http://127.0.0.1:9"},
                                                    {"username", "u"},
                                                    {"password", "p"}}})}};
    CallLog log;
    std::optional<Json> import_request;

    // A missing key yields an empty object here and an empty array in the list variant, so the
    // caller gets the container type it expects.
    Json _get_config_dict(const std::string& key) const override {
        return config.value(key, Json::object());
    }
    Json _get_config_list(const std::string& key) const override {
        return config.value(key, Json::array());
    }
    Json _get_xtream_accounts() const override { return _get_config_list("xtreamAccounts"); }
    // Replaces the whole value under the key, adding the key if it is absent. Later reads see the
    // change, so edits from one click are still there for the next.
    void _update_config_value(const std::string& key, Json value, bool) override {
        config[key] = std::move(value);
    }
    long long _get_default_epg_offset() const override { return 0; }
    QString _playlist_entry_source(const Json& entry) const override {
        return playlist_entry_source(entry);
    }
    PlaylistEpgSettings _playlist_entry_epg_settings(const Json& entry) const override {
        return playlist_entry_epg_settings(entry);
    }
    // The widget is created without a parent, so whoever receives it has to take ownership.
    std::pair<QWidget*, std::function<Json()>> _build_ua_proxy_widgets(const Json&) const override {
        return {new QWidget, [] { return Json::object(); }};
    }
    // Returns the same request on every call, so the add button can be clicked repeatedly without
    // a real import dialog.
    std::optional<Json> _prompt_playlist_import(QWidget*, bool) override { return import_request; }
    std::optional<QString> _store_playlist_file(const QString& src, const QString&) override {
        return src;
    }
    bool _is_local_file(const QString&) const override { return false; }
    std::optional<double> _playlist_cache_age(const QString&) const override { return {}; }
    QString _human_age(double) const override { return S("now"); }
    bool _confirm_source_change(manager::SourceKind, const QString&, const Json&,
                                const Json&) override {
        return true;
    }

    void load_playlist_from_url(const QString& url, const std::optional<QString>&) override {
        log.step(S("load_playlist_from_url"));
    }
    void load_playlist_from_file(const QString&, const std::optional<QString>&) override {
        log.step(S("load_playlist_from_file"));
    }
    void load_xtream_account(const QString&, const QString&, const QString&,
                             const QString&) override {
        log.step(S("load_xtream_account"));
    }
    // No thread is started: the caller gets a null pointer even when the logged step succeeds.
    PlaylistFetchThread* _start_playlist_refresh(const QString&, const std::optional<QString>&,
                                                 bool, bool) override {
        log.step(S("_start_playlist_refresh"));
        return nullptr;
    }
    QString _xtream_error_text(const WorkerError& err) const override { return err.text(); }

    void trigger_playlist_epg_update(const QString&) override {
        log.step(S("trigger_playlist_epg_update"));
    }
    void _trigger_playlist_epg_background(const QString&) override {
        log.step(S("_trigger_playlist_epg_background"));
    }
    void trigger_xtream_epg_update(const QString&) override {
        log.step(S("trigger_xtream_epg_update"));
    }
    void _trigger_xtream_epg_background(const QString&) override {
        log.step(S("_trigger_xtream_epg_background"));
    }
    bool _epg_download_running(const QString&, const QString&) const override { return false; }
    std::optional<std::pair<qint64, qint64>> _epg_download_progress(const QString&,
                                                                    const QString&) const override {
        return {};
    }
    bool _epg_index_pending_for(const QString&, const QString&) const override { return false; }
    QString _epg_progress_bar(double, int) const override { return {}; }

    QString _last_playlist_url() const override { return {}; }
    std::optional<QString> _open_playlist_key() const override { return {}; }
    bool _in_xtream_mode() const override { return false; }
    void _unload_open_playlist() override { log.step(S("_unload_open_playlist")); }
    void _forget_xtream_account(const QString&) override { log.step(S("_forget_xtream_account")); }
};

// Each action whose host call fails (the guide cache folder that cannot be made, a playlist
// that cannot be opened): the failure goes no further than that action, and the same action
// works once the host does.
TEST(PlaylistManagerHost, AFailingHostCallEndsOnlyItsAction) {
    // The call text must match the string given to log.step exactly, since it selects the failing
    // call and is then searched for in the log.
    struct Case {
        const char* call;
        std::function<void(PlaylistManagerDialog&)> act;
    };
    // Some names and buttons repeat on purpose. One click on add reaches both
    // load_playlist_from_url and _trigger_playlist_epg_background, so each is failed in turn,
    // while load_playlist_from_url is also reached by a double click on a playlist.
    const std::vector<Case> cases = {
        {"trigger_playlist_epg_update",
         [](PlaylistManagerDialog& d) { d.update_epg_button->click(); }},
        {"trigger_xtream_epg_update",
         [](PlaylistManagerDialog& d) { d.update_xtream_epg_button->click(); }},
        {"_start_playlist_refresh", [](PlaylistManagerDialog& d) { d.reload_button->click(); }},
        {"load_playlist_from_url", [](PlaylistManagerDialog& d) { d.add_button->click(); }},
        {"_trigger_playlist_epg_background",
         [](PlaylistManagerDialog& d) { d.add_button->click(); }},
        {"_forget_xtream_account",
         [](PlaylistManagerDialog& d) { d.remove_xtream_button->click(); }},
        {"load_playlist_from_url",
         [](PlaylistManagerDialog& d) {
             // Emitting the signal directly stands in for a double click, with no need to show the
             // window or compute mouse positions.
             Q_EMIT d.playlist_list->itemDoubleClicked(d.playlist_list->item(0));
         }},
        {"load_xtream_account",
         [](PlaylistManagerDialog& d) {
             Q_EMIT d.xtream_list->itemDoubleClicked(d.xtream_list->item(0));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // Host, prompter and dialog are new for each case, so nothing carries over between cases.
        // They are destroyed in reverse order, which means the dialog goes before the prompter and
        // the host it uses.
        FakeManagerHost host;
        host.import_request =
            Json{{"mode", "url"}, {"name", "New"}, {"value", "http://127.0.0.1:9/n.m3u"}};
        FakePrompter prompts;
        const FakePrompter::Installed installed{prompts};
        // Two answers are queued because the action runs twice and may ask for confirmation each
        // time.
        prompts.question_answers = {QMessageBox::Yes, QMessageBox::Yes};
        PlaylistManagerDialog d(host, nullptr);
        d.playlist_list->setCurrentRow(0);
        d.xtream_list->setCurrentRow(0);

        // Set only after the dialog is built and the rows are selected, so the failure can hit
        // nothing but the action itself.
        host.log.failing = S(c.call);
        EXPECT_NO_THROW(c.act(d));
        // A failed call must leave no entry in the log. The check after the second run therefore
        // can't be satisfied by the first one.
        EXPECT_FALSE(host.log.calls.contains(S(c.call)));

        host.log.failing.clear();
        // The first run may have changed the lists or their selection, so both rows are selected
        // again before the retry on the same dialog.
        d.playlist_list->setCurrentRow(0);
        d.xtream_list->setCurrentRow(0);
        c.act(d);
        EXPECT_TRUE(host.log.calls.contains(S(c.call)));
    }
}

} // namespace
