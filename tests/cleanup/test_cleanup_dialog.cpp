// The storage cleanup dialog over a window: its eleven rows and their sizes, each Clear, the
// questions, Clean Up All, and the guide cache clearing behind the TV Guide Cache row.
#include "cleanup/cleanup_dialog.h"
#include "guide/guide_state.h"
#include "library/library_state.h"
#include "logos/logo_state.h"
#include "support/scoped_env.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

QString S(const char* s) {
    return QString::fromUtf8(s);
}

// Makes the folder first, because opening a file for writing creates no directories. The file
// closes when the helper returns, so its full size is on disk before a dialog measures it.
void make_file(const QString& path, qint64 bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, 'x'));
}

class Cleanup : public WindowTest {
protected:
    void SetUp() override {
        // Both folders are set before the window opens, so that a window reading them as it starts
        // gets the temporary ones.
        env.set("TARNEL_SCREENSHOTS_DIR", tmp.filePath(S("shots")));
        env.set("TARNEL_RECORDINGS_DIR", tmp.filePath(S("recordings")));
        WindowTest::SetUp();
        open_window();
    }
    // The grid's rows that hold a section (an empty grid counts one row, so the first is
    // left empty).
    std::vector<int> section_rows(CleanupDialog& d) const {
        std::vector<int> out;
        for (int r = 0; r < d.grid->rowCount(); ++r)
            if (d.grid->itemAtPosition(r, 0))
                out.push_back(r);
        return out;
    }
    // The texts of the sections: name and size.
    std::vector<std::pair<QString, QString>> grid_rows(CleanupDialog& d) const {
        std::vector<std::pair<QString, QString>> out;
        for (int r : section_rows(d)) {
            // Column 0 holds the name, column 1 the size and column 2 the Clear button.
            auto* name = qobject_cast<QLabel*>(d.grid->itemAtPosition(r, 0)->widget());
            auto* size = qobject_cast<QLabel*>(d.grid->itemAtPosition(r, 1)->widget());
            out.emplace_back(name->text(), size->text());
        }
        return out;
    }
    // The section number counts filled rows from 0 in the order the dialog shows them, not grid
    // rows: 1 is Recent Channels, 2 Favorites, 6 Channel Logo Cache and 9 Recordings. A new
    // section placed above these shifts the numbers the tests pass. A number past the last section
    // makes at() throw.
    QPushButton* clear_button(CleanupDialog& d, int section) const {
        const int r = section_rows(d).at(static_cast<size_t>(section));
        return qobject_cast<QPushButton*>(d.grid->itemAtPosition(r, 2)->widget());
    }
    // Members are destroyed in reverse order, so env goes before the folder its variables point
    // into.
    QTemporaryDir tmp;
    ScopedEnv env;
};

TEST_F(Cleanup, RowsShowEachSectionsSizeAndClearOneAtATime) {
    w->_update_config_value("favorites", Json::array({{{"name", "A"}, {"url", "u"}}}));
    // The library keeps its own copy beside the config. It is filled here so that finding it empty
    // after the clearing proves something.
    w->_library->favorites = w->_get_config_list("favorites");
    w->_update_config_value("recentChannels", Json::array({"x"}));
    make_file(w->_logos->icon_cache_dir + S("/a.png"), 2048);
    make_file(w->_epg_cache_dir() + S("/k.xml"), 3000);
    // Both files count towards the Recordings size, but only this one has a name the clearing
    // takes for a recording of the program.
    make_file(w->record_dir + S("/News_20261227_010203_123456.ts"), 1536);
    make_file(w->record_dir + S("/mine.mp4"), 100);
    CleanupDialog d(*w, w.get());
    const auto before = grid_rows(d);
    // List sizes are those of the JSON text with a space after each colon and comma: [{"name":
    // "A", "url": "u"}] has 27 characters and ["x"] has 5, while an empty list shows 0 B and not
    // the 2 of its brackets. File sizes are divided by 1024: 3000 bytes give 2.9 KB, and 1536 +
    // 100 = 1636 bytes give 1.6 KB.
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"Playlist History", "0 B"},
        {"Recent Channels", "5 B"},
        {"Favorites", "27 B"},
        {"Watch Later", "0 B"},
        {"Favorite Categories", "0 B"},
        {"Resume Positions", "0 B"},
        {"Channel Logo Cache", "2.0 KB"},
        {"TV Guide Cache", "2.9 KB"},
        {"Playlist Cache", "0 B"},
        {"Recordings", "1.6 KB"},
        {"Screenshots", "0 B"},
    };
    // Stops the test on a wrong number of rows, since the loop indexes before by the places of
    // expected.
    ASSERT_EQ(before.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(before[i].first, S(expected[i].first)) << i;
        EXPECT_EQ(before[i].second, S(expected[i].second)) << i;
    }
    EXPECT_EQ(d.windowTitle(), S("Cleanup"));

    // A list row clears without asking, and the window's copy with it.
    clear_button(d, 2)->click();
    EXPECT_EQ(grid_rows(d)[2].second, S("0 B"));
    EXPECT_EQ(w->config["favorites"], Json::array());
    EXPECT_TRUE(w->_library->favorites.empty());
    clear_button(d, 1)->click();
    // Clearing the recent channels reaches beyond its own key: lastChannel must end as an empty
    // object too.
    EXPECT_EQ(w->config["lastChannel"], Json::object());
    EXPECT_TRUE(prompts.calls.isEmpty());

    // The logo cache asks; No keeps it and still measures again.
    prompts.question_answers = {QMessageBox::No};
    clear_button(d, 6)->click();
    EXPECT_TRUE(QFileInfo::exists(w->_logos->icon_cache_dir + S("/a.png")));
    prompts.question_answers = {QMessageBox::Yes};
    clear_button(d, 6)->click();
    EXPECT_EQ(grid_rows(d)[6].second, S("0 B"));
    // The files go but the folder must be there afterwards, ready for the next logo.
    EXPECT_TRUE(QFileInfo(w->_logos->icon_cache_dir).isDir());
    EXPECT_EQ(prompts.last(S("information"))->text, S("Icon cache cleared successfully."));

    // Recordings: No changes nothing; Yes deletes only the program's own recordings.
    prompts.question_answers = {QMessageBox::No};
    clear_button(d, 9)->click();
    EXPECT_EQ(grid_rows(d)[9].second, S("1.6 KB"));
    EXPECT_EQ(prompts.last(S("question"))->title, S("Recordings"));
    prompts.question_answers = {QMessageBox::Yes};
    clear_button(d, 9)->click();
    // Of the 1636 bytes the 1536 of the stamped recording are gone, which leaves the 100 of
    // mine.mp4.
    EXPECT_EQ(grid_rows(d)[9].second, S("100 B"));
    EXPECT_TRUE(QFileInfo::exists(w->record_dir + S("/mine.mp4")));
}

// Clearing the favourites redraws the favourites list on view, and no other list.
TEST_F(Cleanup, ClearingFavoritesRedrawsOnlyAFavouritesListOnView) {
    const Json favs = Json::array({{{"name", "A"}, {"url", "http://h/a"}}});
    for (const bool on_view : {true, false}) {
        SCOPED_TRACE(on_view);
        w->_update_config_value("favorites", favs);
        w->_library->favorites = favs;
        // Gives the recent list one row of its own, so that the second round has a text that a
        // wrong redraw would replace.
        w->_library->recent_channels = Json::array({{{"name", "R"}, {"url", "http://h/r"}}});
        if (on_view)
            w->show_favorites();
        else
            w->show_recent_channels();
        const QString before = w->sidebar->item(0)->text();
        CleanupDialog d(*w, w.get());
        clear_button(d, 2)->click();
        // One row is right in both rounds: the placeholder of the emptied favourites, or the
        // untouched recent channel.
        ASSERT_EQ(w->sidebar->count(), 1);
        EXPECT_EQ(w->sidebar->item(0)->text(), on_view ? S("(No favorites yet)") : before);
    }
}

// Clearing a list's section empties the window's own copy of that list, and of no other.
TEST_F(Cleanup, ClearingAListEmptiesTheWindowsCopyOfThatListOnly) {
    LibraryState& lib = *w->_library;
    // Pairs each config key with the library field that mirrors it. Pointers to members let one
    // loop fill and check all five fields.
    const std::vector<std::pair<const char*, Json LibraryState::*>> lists = {
        {"playlistHistory", &LibraryState::history},
        {"recentChannels", &LibraryState::recent_channels},
        {"favorites", &LibraryState::favorites},
        {"watchLater", &LibraryState::watch_later},
        {"favoriteCategories", &LibraryState::favorite_categories}};
    for (const auto& [key, cleared] : lists) {
        SCOPED_TRACE(key);
        // Refilled in each round, because the round before left one list empty. The text names its
        // key, as in "held favorites".
        for (const auto& [k, list] : lists)
            lib.*list = Json::array({std::string("held ") + k});
        // Calls the window directly, with no dialog between. The factory supplies the empty value
        // that the config must then hold.
        w->_clear_config_key(key, [] { return Json::array(); });
        EXPECT_EQ(w->config[key], Json::array());
        // Comparing the member pointers expects true for the cleared list alone: in the favorites
        // round the other four must still hold their text.
        for (const auto& [k, list] : lists)
            EXPECT_EQ((lib.*list).empty(), list == cleared) << k;
    }
}

TEST_F(Cleanup, CleanUpAllAsksOnceAndClearsEverySection) {
    w->_update_config_value("watchLater", Json::array({{{"key", "movie:1"}}}));
    // The playlist and the account each refer to a guide file, which the clearing of the guide
    // cache makes stale.
    w->_update_config_value("savedPlaylists",
                            Json{{"P", {{"url", "http://h/p.m3u"}, {"epg_path", "/x.xml"}}}});
    w->_update_config_value("xtreamAccounts", Json::array({{{"name", "A"},
                                                            {"server", "http://s"},
                                                            {"username", "u"},
                                                            {"password", "p"},
                                                            {"epg_path", "/y.xml"},
                                                            {"proxy", {{"enabled", true}}}}}));
    make_file(w->_epg_cache_dir() + S("/k.xml"), 3000);
    make_file(w->_logos->icon_cache_dir + S("/a.png"), 10);
    const QString shots = tmp.filePath(S("shots"));
    make_file(shots + S("/mpv-shot0001.jpg"), 10);
    CleanupDialog d(*w, w.get());
    prompts.question_answers = {QMessageBox::No};
    d.clear_all_btn->click();
    EXPECT_EQ(w->config["watchLater"].size(), 1u);

    prompts.question_answers = {QMessageBox::Yes};
    // The refused question is already in this count, so the second click is measured by the
    // difference.
    const int asked = prompts.count(S("question"));
    d.clear_all_btn->click();
    EXPECT_EQ(prompts.count(S("question")), asked + 1); // no question of the rows' own
    // The logo cache's own Clear reports its success in a message; as part of the whole clean-up
    // it must stay silent.
    EXPECT_EQ(prompts.count(S("information")), 0);
    // Read from the same dialog, so the rows must have been measured again after the clearing.
    for (const auto& [name, size] : grid_rows(d))
        EXPECT_EQ(size, S("0 B")) << name.toStdString();
    EXPECT_TRUE(QDir(w->_epg_cache_dir()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(shots + S("/mpv-shot0001.jpg")));
    // Saved playlists and accounts stay; only their guide file references go.
    const Json saved = w->_get_config_dict("savedPlaylists");
    EXPECT_EQ(saved["P"]["url"], "http://h/p.m3u");
    EXPECT_EQ(saved["P"]["epg_path"], "");
    const Json accounts = w->_get_config_list("xtreamAccounts");
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0]["epg_path"], "");
    // Blanking the path must carry over the account's other fields, nested ones like this
    // included.
    EXPECT_EQ(accounts[0]["proxy"], Json({{"enabled", true}}));
    EXPECT_EQ(accounts[0]["password"], "p");
}

// Only a non-empty guide file path of an entry is blanked; entries of other shapes and other
// values stay as they are.
TEST_F(Cleanup, GuideCacheClearingBlanksOnlyGuideFilePaths) {
    // One entry for each shape: a path to blank, a value that is no object, a path of the wrong
    // type and a path already empty. The JSON library throws when a string is indexed by a key or
    // a number is read as a string, so types have to be checked before use.
    w->_update_config_value("savedPlaylists", Json{{"P", {{"epg_path", "/x.xml"}}},
                                                   {"Q", "not an entry"},
                                                   {"R", {{"epg_path", 5}}},
                                                   {"S", {{"epg_path", ""}, {"url", "u"}}}});
    w->_update_config_value("xtreamAccounts", Json::array({"not an account",
                                                           {{"epg_path", 7}},
                                                           {{"epg_path", "/y.xml"}, {"name", "A"}},
                                                           {{"name", "B"}}}));
    w->clear_epg_cache();
    // ordered_json compares objects in key order as well, so each entry must keep its place and
    // its keys their sequence.
    EXPECT_EQ(w->_get_config_dict("savedPlaylists"),
              (Json{{"P", {{"epg_path", ""}}},
                    {"Q", "not an entry"},
                    {"R", {{"epg_path", 5}}},
                    {"S", {{"epg_path", ""}, {"url", "u"}}}}));
    EXPECT_EQ(w->_get_config_list("xtreamAccounts"), Json::array({"not an account",
                                                                  {{"epg_path", 7}},
                                                                  {{"epg_path", ""}, {"name", "A"}},
                                                                  {{"name", "B"}}}));
}

TEST_F(Cleanup, GuideCacheClearingWithoutAFolderCreatesItAndWritesNothingUnchanged) {
    QDir(w->_epg_cache_dir()).removeRecursively();
    w->clear_epg_cache();
    EXPECT_TRUE(QFileInfo(w->_epg_cache_dir()).isDir());
    // Looks for the key itself, because storing an empty value where there was none would already
    // be a write.
    EXPECT_FALSE(w->config.contains("savedPlaylists"));
    EXPECT_FALSE(w->config.contains("xtreamAccounts"));
}

} // namespace
