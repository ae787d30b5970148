// The storage cleanup dialog over a fake host: what each clearing asks of the host, what it
// redraws afterwards, and a clearing that fails.
#include "cleanup/cleanup_dialog.h"
#include "cleanup/cleanup_host.h"
#include "support/call_log.h"
#include "support/fake_prompter.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <map>

namespace {

using Json = nlohmann::ordered_json;

QString S(const char* s) {
    return QString::fromUtf8(s);
}

// Stands in for the window with plain byte counts. Each clearing logs its step before it zeroes
// its count, and that order matters: a step made to fail through log.failing leaves the bytes in
// place, as a real clearing that broke off would. The redraws only log, so a test reads from the
// log what was asked and in which order.
class FakeCleanupHost : public CleanupHost {
public:
    CallLog log;
    std::map<std::string, qint64> stored; // bytes of each stored list
    qint64 logos = 0, guides = 0, playlists = 0;
    std::map<QString, qint64> media; // bytes of each media folder
    bool favorites_on_view = false;

    qint64 _stored_value_size(const std::string& key, const Json&) const override {
        // Uses find because the method is const and operator[] would add the key. A key not stored
        // counts as 0 bytes.
        const auto it = stored.find(key);
        return it == stored.end() ? 0 : it->second;
    }
    qint64 _cache_dir_size() const override { return logos; }
    qint64 _epg_cache_size() const override { return guides; }
    qint64 _playlist_cache_size() const override { return playlists; }
    qint64 _media_folder_size(const QString& directory) const override {
        const auto it = media.find(directory);
        return it == media.end() ? 0 : it->second;
    }
    // Serves both as the key into media and as the end of the logged text "clear_media /rec",
    // which the failing case has to match.
    QString _recordings_dir() const override { return S("/rec"); }

    void _clear_config_key(const std::string& key,
                           const std::function<Json()>& empty_factory) override {
        log.step(S("clear ") + QString::fromStdString(key));
        // Only sizes are kept here, so the factory for the empty value is not called.
        stored[key] = 0;
    }
    void clear_icon_cache(bool confirm) override {
        log.step(S("clear_icon_cache"));
        logos = 0;
    }
    void clear_epg_cache() override {
        log.step(S("clear_epg_cache"));
        guides = 0;
    }
    void clear_playlist_cache() override {
        log.step(S("clear_playlist_cache"));
        playlists = 0;
    }
    // Agrees without going through the prompter, so clearing recordings needs no prepared answer.
    bool _confirm_media_delete(QWidget*, const QString&) override { return true; }
    void _clear_media_dir(const QString& directory) override {
        log.step(S("clear_media ") + directory);
        media[directory] = 0;
    }
    void _refresh_playlist_header() override { log.step(S("_refresh_playlist_header")); }
    void _reload_recent_channels() override { log.step(S("_reload_recent_channels")); }
    void update_recent_menu() override { log.step(S("update_recent_menu")); }
    void _reload_favorites() override { log.step(S("_reload_favorites")); }
    bool _showing_favorites() const override { return favorites_on_view; }
    void show_favorites() override { log.step(S("show_favorites")); }
};

class CleanupHostTest : public ::testing::Test {
protected:
    // The size shown in the row named `name`.
    QString size_of(CleanupDialog& d, const QString& name) const {
        for (int r = 0; r < d.grid->rowCount(); ++r) {
            // A grid row without a section has no item in column 0, so the item is checked before
            // its widget is asked for.
            auto* label = d.grid->itemAtPosition(r, 0)
                              ? qobject_cast<QLabel*>(d.grid->itemAtPosition(r, 0)->widget())
                              : nullptr;
            if (label && label->text() == name)
                return qobject_cast<QLabel*>(d.grid->itemAtPosition(r, 1)->widget())->text();
        }
        // A fatal assertion can only be used in a function returning void, so the missing row is
        // recorded as a failure and an empty text returned.
        ADD_FAILURE() << "no row " << name.toStdString();
        return {};
    }
    QPushButton* clear_of(CleanupDialog& d, const QString& name) const {
        for (int r = 0; r < d.grid->rowCount(); ++r) {
            auto* label = d.grid->itemAtPosition(r, 0)
                              ? qobject_cast<QLabel*>(d.grid->itemAtPosition(r, 0)->widget())
                              : nullptr;
            if (label && label->text() == name)
                return qobject_cast<QPushButton*>(d.grid->itemAtPosition(r, 2)->widget());
        }
        ADD_FAILURE() << "no row " << name.toStdString();
        return nullptr;
    }
    FakeCleanupHost host;
    FakePrompter prompts;
    // Declared after prompts, which it refers to, and so destroyed before it.
    FakePrompter::Installed installed{prompts};
};

// Clean Up All empties the Recent Channels and Favorites lists as their own Clear buttons do,
// so it redraws what shows them as those do: the Recent menu, and the favourites on view.
TEST_F(CleanupHostTest, CleanUpAllRedrawsTheListsItEmptiesAsTheirOwnClearDoes) {
    for (const bool on_view : {true, false}) {
        SCOPED_TRACE(on_view);
        host.favorites_on_view = on_view;
        // The calls a clearing must lead to, whichever button starts it. Both halves of the test
        // check against this one list, so the two ways cannot drift apart unnoticed.
        QStringList expected = {S("_reload_recent_channels"), S("update_recent_menu"),
                                S("_reload_favorites")};
        if (on_view)
            expected << S("show_favorites");

        host.log.calls.clear();
        {
            // The inner block destroys this dialog before the log is emptied for the second half.
            CleanupDialog d(host, nullptr);
            clear_of(d, S("Recent Channels"))->click();
            clear_of(d, S("Favorites"))->click();
        }
        for (const QString& call : expected)
            EXPECT_TRUE(host.log.calls.contains(call)) << "one by one: " << call.toStdString();

        host.log.calls.clear();
        CleanupDialog d(host, nullptr);
        prompts.question_answers = {QMessageBox::Yes};
        d.clear_all_btn->click();
        for (const QString& call : expected)
            EXPECT_TRUE(host.log.calls.contains(call)) << "all at once: " << call.toStdString();
        // The loop above only finds calls that are absent. This line also catches a favourites
        // list being shown when another list is on view.
        EXPECT_EQ(host.log.calls.contains(S("show_favorites")), on_view);
        // Each redraw follows its list's clearing.
        EXPECT_LT(host.log.calls.indexOf(S("clear recentChannels")),
                  host.log.calls.indexOf(S("update_recent_menu")));
        EXPECT_LT(host.log.calls.indexOf(S("clear favorites")),
                  host.log.calls.indexOf(S("_reload_favorites")));
    }
}

// A clearing that fails ends its own button's work: the row keeps showing what the folder
// still holds, and a later click clears it.
TEST_F(CleanupHostTest, AFailedClearingLeavesItsRowTruthfulAndTheDialogUsable) {
    // Ties a row's label to the exact text the fake logs for its clearing and to the count that
    // gives the row its size.
    struct Case {
        const char* row;
        const char* call;
        std::function<void(qint64)> fill;
    };
    const std::vector<Case> cases = {
        {"Channel Logo Cache", "clear_icon_cache", [this](qint64 b) { host.logos = b; }},
        {"TV Guide Cache", "clear_epg_cache", [this](qint64 b) { host.guides = b; }},
        {"Playlist Cache", "clear_playlist_cache", [this](qint64 b) { host.playlists = b; }},
        {"Recordings", "clear_media /rec", [this](qint64 b) { host.media[S("/rec")] = b; }},
        {"Favorites", "clear favorites", [this](qint64 b) { host.stored["favorites"] = b; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Filled before the dialog is built, because the size is expected to show as soon as it
        // opens: 2048 / 1024 gives 2.0 KB.
        c.fill(2048);
        // Only the step with this text fails, so the failure falls on the clearing under test and
        // not on a redraw.
        host.log.failing = S(c.call);
        CleanupDialog d(host, nullptr);
        ASSERT_EQ(size_of(d, S(c.row)), S("2.0 KB"));
        clear_of(d, S(c.row))->click();
        EXPECT_EQ(size_of(d, S(c.row)), S("2.0 KB"));
        host.log.failing.clear();
        // The same dialog is clicked again, so a button left disabled or a row left stale by the
        // failure would show.
        clear_of(d, S(c.row))->click();
        EXPECT_EQ(size_of(d, S(c.row)), S("0 B"));
    }
}

} // namespace
