// The window's lists persist through the configuration file and survive a restart.
#include "library/library_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "playlists/playlist_fetch_thread.h"
#include "support/fake_prompter.h"
#include "support/test_http_server.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using json = nlohmann::ordered_json;

// Runs a real MainWindow on an emptied configuration directory and checks what its history,
// recents, favourites, starred categories and watch-later list put into config.json and take back
// from it. The window reads the file while it is constructed, so a test that plants a file does so
// first, and one that reads it back flushes the window before. Message boxes land in the fake
// prompter, whose recorded calls are counted and read. The menu test follows a history entry
// further, through a fetch from a local HTTP server.
class WindowLists : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(get_config_dir()).removeRecursively();
        installed = std::make_unique<FakePrompter::Installed>(fake);
    }
    json stored() const {
        QFile f(get_config_dir() + QStringLiteral("/config.json"));
        // Null stands for a file that cannot be opened, so a caller can tell it from a record with
        // is_object().
        if (!f.open(QIODevice::ReadOnly))
            return nullptr;
        return json::parse(f.readAll().toStdString());
    }
    FakePrompter fake;
    // Declared after the prompter it refers to, hence destroyed before it.
    std::unique_ptr<FakePrompter::Installed> installed;
};

TEST_F(WindowLists, ChangesAreStoredAndLoadedAgain) {
    {
        MainWindow w;
        // Given without a name: the entry must take the host, "lists.example", and leave out
        // "u:pw".
        w.add_to_history(QStringLiteral("http://u:pw@lists.example/a.m3u"));
        w.add_to_history(QStringLiteral("/home/u/b.m3u"), QStringLiteral("Bee"));
        w.add_recent_channel(QStringLiteral("Film"), QStringLiteral("http://h/movie/u/p/1.mkv"),
                             QStringLiteral("movie:1"), QStringLiteral("movie"));
        w.add_to_favorites(QStringLiteral("http://h/1.ts"), QStringLiteral("One"),
                           QStringLiteral("News"));
        // Same URL under another name: favourites are told apart by URL, so the list still holds
        // one entry.
        w.add_to_favorites(QStringLiteral("http://h/1.ts"), QStringLiteral("One again"));
        w.star_category(QStringLiteral("News"));
        // No key is passed; it is built from type and stream_id, here "movie:12".
        w.add_to_watch_later({{"type", "movie"}, {"stream_id", 12}, {"name", "Film"}});
        ASSERT_EQ(fake.count(QStringLiteral("information")), 1);
        EXPECT_EQ(fake.last(QStringLiteral("information"))->text,
                  QStringLiteral("Added to watch later."));
        w.remove_from_watch_later(QStringLiteral("movie:999"));
        EXPECT_EQ(fake.last(QStringLiteral("warning"))->text,
                  QStringLiteral("Entry not found; nothing removed."));
        w._record_last_channel(QStringLiteral("Film"), QStringLiteral("http://h/movie/u/p/1.mkv"));
        w._flush_config_now();
    }
    const json cfg = stored();
    ASSERT_TRUE(cfg.is_object());
    ASSERT_EQ(cfg["playlistHistory"].size(), 2u);
    // Newest first: "Bee" was added second and stands at index 0.
    EXPECT_EQ(cfg["playlistHistory"][0]["name"], "Bee");
    EXPECT_EQ(cfg["playlistHistory"][1]["name"], "lists.example"); // never the credentials
    EXPECT_EQ(cfg["favorites"].size(), 1u);
    EXPECT_EQ(cfg["favoriteCategories"], json::array({"News"}));
    EXPECT_EQ(cfg["watchLater"][0]["key"], "movie:12");
    EXPECT_EQ(cfg["lastChannel"]["name"], "Film");

    // A new window (a restart) loads them again, the recent entry with its resume key.
    MainWindow again;
    EXPECT_EQ(again._library->history.size(), 2u);
    ASSERT_EQ(again._library->recent_channels.size(), 1u);
    EXPECT_EQ(again._library->recent_channels[0]["resume_key"], "movie:1");
    EXPECT_EQ(again._library->recent_channels[0]["type"], "movie");
    EXPECT_TRUE(again.is_favorite(QStringLiteral("http://h/1.ts")));
    EXPECT_EQ(again._library->watch_later.size(), 1u);
    again.remove_from_favorites(QStringLiteral("http://h/1.ts"));
    again.unstar_category(QStringLiteral("News"));
    again.clear_history();
    again._flush_config_now();
    // Reading a const record adds no missing key, so the emptied lists have to be in the file as
    // empty values.
    const json after = stored();
    EXPECT_TRUE(after["favorites"].empty());
    EXPECT_TRUE(after["favoriteCategories"].empty());
    EXPECT_TRUE(after["playlistHistory"].empty());
}

TEST_F(WindowLists, JunkInTheFileLoadsWithoutLosingGoodEntries) {
    // SetUp removed the directory, and opening a QFile for writing does not create it.
    QDir().mkpath(get_config_dir());
    QFile f(get_config_dir() + QStringLiteral("/config.json"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"playlistHistory": [null, 5, {"url": "http://a"}, "http://b", {"x": 1}],
               "favorites": "not a list", "recentChannels": [[1], {"url": "http://c", "name": "C"}],
               "favoriteCategories": {"a": 1}, "watchLater": null})");
    f.close();
    MainWindow w;
    ASSERT_EQ(w._library->history.size(), 2u);
    EXPECT_EQ(w._library->history[1]["url"], "http://b");
    EXPECT_TRUE(w._library->favorites.empty());
    ASSERT_EQ(w._library->recent_channels.size(), 1u);
    EXPECT_EQ(w._library->recent_channels[0]["name"], "C");
    EXPECT_TRUE(w._library->favorite_categories.empty());
    EXPECT_TRUE(w._library->watch_later.empty());
}

TEST_F(WindowLists, HistoryAndRecentMenusShowTheirEntriesAndHistoryOpensAPlaylist) {
    TestHttpServer server;
    server.set_route(
        QStringLiteral("/h.m3u"),
        {{"body", "#EXTM3U\n#EXTINF:-1 group-title=\"News\",One & Two\nhttp://h/1.ts\n"}});
    MainWindow w;
    ASSERT_NE(w.historyMenu, nullptr);
    ASSERT_NE(w.recentMenu, nullptr);
    ASSERT_EQ(w.historyMenu->actions().size(), 1);
    EXPECT_EQ(w.historyMenu->actions()[0]->text(), QStringLiteral("(empty)"));
    EXPECT_FALSE(w.historyMenu->actions()[0]->isEnabled());
    EXPECT_EQ(w.recentMenu->actions()[0]->text(), QStringLiteral("(no recent streams)"));

    const QString url = server.url(QStringLiteral("/h.m3u"));
    // A single & in a Qt action's text marks a shortcut letter, so the menu must double it to show
    // the name as given.
    w.add_to_history(url, QStringLiteral("Tom & Jerry"));
    w.add_recent_channel(QStringLiteral("One"), QStringLiteral("http://h/1.ts"));
    ASSERT_EQ(w.historyMenu->actions().size(), 1);
    EXPECT_EQ(w.historyMenu->actions()[0]->text(), QStringLiteral("Tom && Jerry"));
    EXPECT_EQ(w.recentMenu->actions()[0]->text(), QStringLiteral("One (Last played)"));

    int loaded = 0;
    QObject::connect(&w, &MainWindow::playlistDataLoaded, &w,
                     [&](const PlaylistFetchResult& r, bool) { loaded += r.channels.size(); });
    w.historyMenu->actions()[0]->trigger();
    QElapsedTimer t;
    t.start();
    // The fetch reports through a signal after trigger() has returned, so events are turned until
    // a channel arrives. Ten seconds bound the loop; a failed fetch leaves the count at 0 for the
    // check below.
    while (loaded == 0 && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(loaded, 1);
    ASSERT_FALSE(server.requests().empty());
    EXPECT_EQ(server.requests()[0]["path"], "/h.m3u");
}

} // namespace
