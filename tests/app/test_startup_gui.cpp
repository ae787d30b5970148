#include "app/run.h"
#include "browser/browser_state.h"
#include "config/config_store.h"
#include "controls/toolbar_state.h"
#include "library/library_access.h"
#include "library/profile_state.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/overlay_state.h"
#include "playlists/playlist_cache.h"
#include "playlists/playlist_state.h"
#include "playlists/startup_playlist_read.h"
#include "support/fake_prompter.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "video/mpv_api.h"
#include "video/mpv_widget.h"
#include "video/placeholder_video_widget.h"
#include "video/player_handle.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(InstallationReport, OneCriticalBoxEndingWithTheFailure) {
    FakePrompter fake;
    const int code = _report_mpv_load_error(fake, QStringLiteral("libmpv.so.2: cannot open"));
    EXPECT_EQ(code, 1);
    ASSERT_EQ(fake.calls.size(), 1);
    EXPECT_EQ(fake.calls[0].kind, QStringLiteral("critical"));
    EXPECT_EQ(fake.calls[0].title, QStringLiteral("Installation Problem"));
    EXPECT_EQ(fake.calls[0].text,
              QStringLiteral(
                  "Daneth Player cannot start because its video component (libmpv) could "
                  "not be loaded.\n\nPlease reinstall Daneth Player.\n\nlibmpv.so.2: cannot open"));
}

TEST(LibmpvLoading, MissingOrBrokenLibraryGivesAnErrorText) {
    auto result = mpv_loader::load(std::nullopt, nullptr, [] {
        return mpv_loader::open_library({QStringLiteral("libmpv-does-not-exist.so.9")});
    });
    EXPECT_EQ(result.api, nullptr);
    ASSERT_TRUE(result.error);
    EXPECT_TRUE(result.error->contains(QStringLiteral("libmpv-does-not-exist.so.9")));

    // A library that opens but is not libmpv.
    result = mpv_loader::load(std::nullopt, nullptr, [] {
        return mpv_loader::open_library({QStringLiteral("libz.so.1")});
    });
    ASSERT_TRUE(result.error);
    EXPECT_TRUE(result.error->contains(QStringLiteral("mpv_client_api_version")))
        << result.error->toStdString();

    // The system's libmpv loads and is new enough.
    EXPECT_FALSE(MPV_LOAD_ERROR()) << MPV_LOAD_ERROR()->toStdString();
    ASSERT_NE(mpv_api(), nullptr);
    EXPECT_GE(mpv_api()->client_api_version, mpv_loader::MIN_CLIENT_API);
}

TEST(StartMainWindow, ShownMaximisedAndTheLoopEndsWithZeroWhenClosed) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    auto window = start_main_window(*app, nlohmann::ordered_json(nullptr));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(window->active_language.is_null());
    QTimer::singleShot(200, window.get(), [&] { window->close(); });
    EXPECT_EQ(app->exec(), 0);
    EXPECT_FALSE(window->isVisible());
}

// The window sees every mouse move of the application: one over the menu bar updates the
// hover state, which drops the toolbar while the idle placeholder shows.
TEST(StartMainWindow, TheWindowFiltersTheApplicationsMouseMoves) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    auto window = start_main_window(*app, nlohmann::ordered_json(nullptr));
    window->_toolbar->_hover_poll_timer->stop();
    window->_toolbar->_toolbar_hover_active = true;
    window->floatingToolbar->show();
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3),
                     window->menuBar()->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(window->menuBar(), &move);
    EXPECT_FALSE(window->_toolbar->_toolbar_hover_active);
    EXPECT_FALSE(window->floatingToolbar->isVisibleTo(window->video_container));
    window->close();
}

// A window started as the program's entry starts it, over a fresh configuration folder.
class StartedWindow : public ::testing::Test {
protected:
    void SetUp() override { fresh_profile(); }
    void TearDown() override {
        if (!window)
            return;
        QCoreApplication::instance()->removeEventFilter(window.get());
        window->close();
        window.reset();
    }

    std::unique_ptr<MainWindow> window;
};

// The program's window shows before its player exists; the player, and what waits for it,
// follows its first frame and comes before anything that needs it.
class DeferredStart : public StartedWindow {
protected:
    void write_config(const QByteArray& record) {
        ASSERT_TRUE(QDir().mkpath(get_config_dir()));
        QFile file(QDir(get_config_dir()).filePath(QStringLiteral("config.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(record);
    }
    void start() {
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        window = start_main_window(*app, nlohmann::ordered_json("en"));
    }
    PlayerHandle* player() const { return window->videoWidget->player(); }
    QString playing_path() const {
        return player()
                   ? player()->get_property(QStringLiteral("path")).value_or(QVariant()).toString()
                   : QString();
    }

    FakePrompter prompts;
    FakePrompter::Installed installed{prompts};
};

TEST_F(DeferredStart, ThePlayerComesWithTheSavedVolumeAndMuteShownOnTheToolbar) {
    write_config(R"({"volume": 35, "muted": true, "startupAction": "none"})");
    start();
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(wait_until([&] { return !window->deferred_start_pending(); }, 3000));
    ASSERT_NE(player(), nullptr);
    // The settings reach the core in turn, and the toolbar shows them once the player reports.
    EXPECT_TRUE(wait_until([&] {
        return window->toolbar_volume_slider->value() == 35 &&
               window->toolbar_mute_btn->isChecked();
    }));
    EXPECT_DOUBLE_EQ(player()->get_property(QStringLiteral("volume"))->toDouble(), 35.0);
    EXPECT_TRUE(player()->get_property(QStringLiteral("mute"))->toBool());
    EXPECT_EQ(window->toolbar_volume_slider->value(), 35);
    EXPECT_TRUE(window->toolbar_mute_btn->isChecked());
}

// The window's store takes the record the start read: the file is not read again, the long
// lists are the window's once the first frame has shown, and a file changed since the read is
// adopted.
TEST_F(DeferredStart, TheWindowTakesTheStartsReadAndItsLongListsFollowTheFirstFrame) {
    write_config(R"({"startupAction": "none", "theme": "light",
        "favorites": [{"url": "http://127.0.0.1:9/a.ts", "name": "A"}],
        "watchLater": [{"type": "movie", "id": "1", "name": "M", "key": "movie:1"}]})");
    const QString path = QDir(get_config_dir()).filePath(QStringLiteral("config.json"));
    auto read = std::make_shared<config::ConfigRead>(config::read_config_once(path));
    ASSERT_EQ(read->load.status, config::LoadStatus::Good);
    // Not in the file: seen by the window only when it takes this read.
    read->load.record["favorites"].push_back(
        nlohmann::ordered_json{{"url", "http://127.0.0.1:9/b.ts"}, {"name", "B"}});
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    window = start_main_window(*app, nlohmann::ordered_json("en"), nullptr, read);
    EXPECT_EQ(window->config["favorites"].size(), 2u);
    ASSERT_TRUE(wait_until([&] { return !window->deferred_start_pending(); }, 3000));
    const nlohmann::ordered_json& favorites =
        library::held_list(*window->_library, library::List::Favorites);
    ASSERT_EQ(favorites.size(), 2u);
    EXPECT_EQ(favorites[1]["url"], "http://127.0.0.1:9/b.ts");
    const nlohmann::ordered_json& later =
        library::held_list(*window->_library, library::List::WatchLater);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0]["key"], "movie:1");
    // A save merges the changed key into what the file held when it was read: the favourite
    // only the read held is no change of this window's.
    window->_update_config_value("theme", "dark", true);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto on_disk = nlohmann::ordered_json::parse(file.readAll().toStdString());
    EXPECT_EQ(on_disk["theme"], "dark");
    EXPECT_EQ(on_disk["favorites"].size(), 1u);
    EXPECT_EQ(on_disk["watchLater"].size(), 1u);
}

// The long lists made from the start's read are of that record: a file another instance
// changed after the read gives the window the new lists, whenever the new record comes.
TEST_F(DeferredStart, LongListsOfARecordReadAnewAreTheNewRecords) {
    const QByteArray old_record = R"({"startupAction": "none",
        "favorites": [{"url": "http://127.0.0.1:9/a.ts", "name": "A"}],
        "watchLater": [{"type": "movie", "id": "1", "name": "M", "key": "movie:1"}]})";
    write_config(old_record);
    const QString path = QDir(get_config_dir()).filePath(QStringLiteral("config.json"));
    auto read = std::make_shared<config::ConfigRead>(config::read_config_once(path));
    write_config(R"({"startupAction": "none",
        "favorites": [{"url": "http://127.0.0.1:9/a.ts", "name": "A"},
                      {"url": "http://127.0.0.1:9/c.ts", "name": "C"}],
        "watchLater": []})");
    window = std::make_unique<MainWindow>(MainWindow::PlayerStart::AfterFirstFrame, read);
    EXPECT_EQ(window->config["favorites"].size(), 1u);
    // The new record is adopted before the first frame: the deferred start keeps its lists.
    ASSERT_TRUE(wait_until([&] { return window->config["favorites"].size() == 2u; }, 5000));
    window->complete_deferred_start();
    EXPECT_EQ(library::held_list(*window->_library, library::List::Favorites).size(), 2u);
    EXPECT_TRUE(library::held_list(*window->_library, library::List::WatchLater).empty());
    window.reset();

    // Adopted after the first frame: the lists follow the record then.
    write_config(old_record);
    read = std::make_shared<config::ConfigRead>(config::read_config_once(path));
    window = std::make_unique<MainWindow>(MainWindow::PlayerStart::AfterFirstFrame, read);
    window->complete_deferred_start();
    const nlohmann::ordered_json& taken =
        library::held_list(*window->_library, library::List::Favorites);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0]["url"], "http://127.0.0.1:9/a.ts");
    EXPECT_EQ(library::held_list(*window->_library, library::List::WatchLater).size(), 1u);
    write_config(R"({"startupAction": "none", "favorites": [], "watchLater": []})");
    window->_on_config_file_changed(path);
    EXPECT_TRUE(wait_until(
        [&] { return library::held_list(*window->_library, library::List::Favorites).empty(); },
        5000));
}

TEST_F(DeferredStart, AFileChangedAfterTheStartsReadIsAdopted) {
    write_config(R"({"startupAction": "none", "lastLocalDir": "/a"})");
    const QString path = QDir(get_config_dir()).filePath(QStringLiteral("config.json"));
    auto read = std::make_shared<config::ConfigRead>(config::read_config_once(path));
    // Another instance's save between the read and the window.
    write_config(R"({"startupAction": "none", "lastLocalDir": "/b", "fromOther": 20})");
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    window = start_main_window(*app, nlohmann::ordered_json("en"), nullptr, read);
    EXPECT_TRUE(wait_until([&] { return window->config.value("lastLocalDir", "") == "/b"; }, 3000));
    EXPECT_EQ(window->config.value("fromOther", 0), 20);
}

// The start-up action's timer and the latest moment of the deferred start may both be overdue
// when the loop turns again (a busy machine): the player is still made first, and the last
// channel plays in it.
TEST_F(DeferredStart, TheLastChannelPlaysEvenWhenTheLoopWasLateForBothTimers) {
    // Sound only: it plays without a video output (the null audio output ends the chain).
    const QString url = QStringLiteral("av://lavfi:sine=frequency=440");
    write_config(R"({"startupAction": "lastChannel", "lastChannel": {"url": ")" + url.toUtf8() +
                 R"(", "name": "Pattern"}})");
    start();
    QThread::msleep(400);
    EXPECT_TRUE(wait_until([&] { return playing_path() == url; }, 8000))
        << playing_path().toStdString();
}

TEST_F(DeferredStart, AClickOrKeyBeforeTheFirstFrameFindsThePlayerMade) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::KeyPress}) {
        SCOPED_TRACE(type);
        start();
        ASSERT_TRUE(window->deferred_start_pending());
        if (type == QEvent::KeyPress) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(window->sidebar, &key);
        } else {
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5),
                              window->sidebar->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window->sidebar->viewport(), &press);
        }
        EXPECT_FALSE(window->deferred_start_pending());
        EXPECT_NE(player(), nullptr);
        TearDown();
    }
}

// The idle clip's start waits for the deferred start; a clip hidden meanwhile (a stream
// started) stays unstarted.
TEST_F(DeferredStart, TheIdleClipStartsAfterThePlayerUnlessHiddenMeanwhile) {
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        start();
        PlaceholderVideoWidget* clip = window->videoPlaceholderVideo;
        ASSERT_NE(clip, nullptr) << "the build stages base.mp4";
        QTimer* clip_start = window->_overlays->_placeholder_start_timer;
        ASSERT_NE(clip_start, nullptr);
        EXPECT_FALSE(clip_start->isActive()) << "no clip player before the first frame";
        if (hidden)
            window->_show_video_placeholder(false);
        window->complete_deferred_start();
        EXPECT_EQ(clip_start->isActive(), !hidden);
        if (hidden) {
            spin(200);
            EXPECT_EQ(clip->player, nullptr);
        }
        TearDown();
    }
}

// The playlist the start-up action opens from a file is read by the program's entry beside
// libmpv and the window, and listed as soon as the event loop turns; the action then goes on
// with that load instead of reading again.
class StartupPlaylist : public StartedWindow {
protected:
    const QString url = QStringLiteral("http://127.0.0.1:9/start.m3u");

    QDir config() const { return QDir(get_config_dir()); }
    void write_config(const nlohmann::ordered_json& record) {
        ASSERT_TRUE(QDir().mkpath(get_config_dir()));
        QFile file(config().filePath(QStringLiteral("config.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(record.dump()));
    }
    nlohmann::ordered_json last_playlist_record(const nlohmann::ordered_json& entry = {}) const {
        nlohmann::ordered_json saved = {{"url", url.toStdString()}};
        if (entry.is_object())
            saved.update(entry);
        return {{"startupAction", "lastPlaylist"},
                {"lastPlaylistType", "playlist"},
                {"lastPlaylistURL", url.toStdString()},
                {"savedPlaylists", {{"Start", saved}}}};
    }
    QString copy_path() const {
        return QDir(playlist_cache_dir(get_config_dir())).filePath(playlist_cache_file_name(url));
    }
    void write_copy(const QByteArray& text, int age_seconds = 0) {
        ASSERT_TRUE(QDir().mkpath(playlist_cache_dir(get_config_dir())));
        QFile file(copy_path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.flush(); // else the write at closing would stamp the file afresh
        file.setFileTime(QDateTime::currentDateTime().addSecs(-age_seconds),
                         QFileDevice::FileModificationTime);
    }
    static QByteArray three_channels() {
        return "#EXTM3U\n"
               "#EXTINF:-1 group-title=\"News\",One\nhttp://127.0.0.1:9/1.ts\n"
               "#EXTINF:-1 group-title=\"News\",Two\nhttp://127.0.0.1:9/2.ts\n"
               "#EXTINF:-1 group-title=\"Film\",Three\nhttp://127.0.0.1:9/3.ts\n";
    }
    // As the program's entry reads: config.json once, then the playlist its record opens.
    struct EarlyReads {
        std::shared_ptr<config::ConfigRead> config;
        std::unique_ptr<StartupPlaylistRead> playlist;
    };
    static EarlyReads begin_reads() {
        auto config =
            std::make_shared<config::ConfigRead>(start_config_read(get_config_dir()).get());
        auto playlist = begin_startup_playlist_read(startup_record(*config), get_config_dir());
        return {std::move(config), std::move(playlist)};
    }
    // As the program's entry starts: the reads begun, then the window, which takes both.
    void start() {
        EarlyReads reads = begin_reads();
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        window = start_main_window(*app, nlohmann::ordered_json("en"), std::move(reads.playlist),
                                   std::move(reads.config));
        // The action runs when the test says.
        window->_profile->_startup_action_timer->stop();
        window->_profile->_cache_prune_timer->stop();
    }
    std::vector<PlaylistFetchThread*> workers(bool background) const {
        std::vector<PlaylistFetchThread*> out;
        for (PlaylistFetchThread* w : window->_playlists->_playlist_workers)
            if (w->background == background)
                out.push_back(w);
        return out;
    }
    bool listed() const { return window->_browser->channels.size() == 3; }

    FakePrompter prompts;
    FakePrompter::Installed installed{prompts};
};

TEST_F(StartupPlaylist, TheCopyIsReadBeforeTheActionAndTheActionDoesNotReadItAgain) {
    write_config(last_playlist_record());
    write_copy(three_channels());
    start();
    // Before the event loop has turned once.
    const auto reading = workers(false);
    ASSERT_EQ(reading.size(), 1u) << "the copy's read has not begun";
    EXPECT_EQ(reading[0]->local_path, copy_path());
    ASSERT_TRUE(wait_until([&] { return listed(); }, 5000));
    EXPECT_EQ(window->current_playlist_source, url);
    EXPECT_EQ(window->current_playlist_key, QStringLiteral("Start"));
    EXPECT_FALSE(window->loadingOverlay->isVisible());

    window->_run_startup_action();
    EXPECT_TRUE(workers(false).empty()) << "the action read the playlist again";
    EXPECT_TRUE(workers(true).empty()) << "a fresh copy needs no download";
    EXPECT_FALSE(window->loadingOverlay->isVisible());
    spin(100);
    EXPECT_TRUE(listed());
    EXPECT_TRUE(prompts.calls.isEmpty());
}

// The read's list can be shown before its worker's end is reported: the action then finds the
// list there and shows no loading overlay, which nothing would take down again.
TEST_F(StartupPlaylist, AListShownBeforeItsReadsEndIsReportedKeepsTheOverlayDown) {
    write_config(last_playlist_record());
    write_copy(three_channels());
    start();
    ASSERT_TRUE(wait_until([&] { return listed() && workers(false).empty(); }, 5000));
    // As when the worker's end is still on its way: its load counts as under way.
    PlaylistState& s = *window->_playlists;
    PlaylistFetchThread ending(url);
    s._playlist_worker_generation[&ending] = s._playlist_load_generation;
    window->_run_startup_action();
    EXPECT_FALSE(window->loadingOverlay->isVisible());
    s._playlist_worker_generation.erase(&ending);
    EXPECT_TRUE(listed());
    EXPECT_TRUE(prompts.calls.isEmpty());
}

// A saved playlist file is read early the same way.
TEST_F(StartupPlaylist, ASavedFileIsReadEarlyToo) {
    ASSERT_TRUE(QDir().mkpath(get_config_dir()));
    const QString file = config().filePath(QStringLiteral("mine.m3u"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(three_channels());
    out.close();
    write_config(
        {{"lastPlaylistURL", file.toStdString()},
         {"savedPlaylists", {{"Mine", {{"mode", "file"}, {"path", file.toStdString()}}}}}});
    start();
    ASSERT_EQ(workers(false).size(), 1u);
    ASSERT_TRUE(wait_until([&] { return listed(); }, 5000));
    EXPECT_EQ(window->current_playlist_source, file);
    window->_run_startup_action();
    EXPECT_TRUE(workers(false).empty());
    EXPECT_TRUE(prompts.calls.isEmpty());
}

// A stale copy is listed as early, and the action still refreshes it behind the list.
TEST_F(StartupPlaylist, AStaleCopyIsStillRefreshedByTheAction) {
    write_config(last_playlist_record());
    write_copy(three_channels(), 2 * 86400);
    start();
    ASSERT_TRUE(wait_until([&] { return listed(); }, 5000));
    EXPECT_TRUE(workers(true).empty()) << "the refresh waits for the action";
    window->_run_startup_action();
    const auto refresh = workers(true);
    ASSERT_EQ(refresh.size(), 1u);
    EXPECT_EQ(refresh[0]->url, url);
    EXPECT_EQ(refresh[0]->cache_path, copy_path());
    EXPECT_TRUE(workers(false).empty());
}

// A copy that is no playlist shows nothing before the action, which then reports it once, as
// its own read of the copy would have.
TEST_F(StartupPlaylist, ADamagedCopyIsReportedByTheActionOnce) {
    write_config(last_playlist_record());
    write_copy("<html>not a playlist</html>");
    start();
    ASSERT_EQ(workers(false).size(), 1u);
    ASSERT_TRUE(wait_until([&] { return workers(false).empty(); }, 5000));
    spin(100);
    EXPECT_TRUE(prompts.calls.isEmpty()) << "reported before the action";
    window->_run_startup_action();
    ASSERT_EQ(prompts.count(QStringLiteral("warning")), 1);
    EXPECT_EQ(prompts.last(QStringLiteral("warning"))->text,
              QStringLiteral("Failed to open the playlist file:\nThe file is not a playlist"));
    EXPECT_TRUE(workers(false).empty());
    EXPECT_FALSE(window->loadingOverlay->isVisible());
    EXPECT_TRUE(window->_browser->channels.empty());
}

// The action may go on with the early read before that read has failed: the failure is then
// reported when it comes, once, as the action's own read would have, and the overlay goes.
TEST_F(StartupPlaylist, AFailureAfterTheActionWentOnIsReportedOnce) {
    const QString file = config().filePath(QStringLiteral("mine.m3u"));
    for (const bool saved_file : {false, true}) {
        SCOPED_TRACE(saved_file ? "saved file" : "cached copy");
        fresh_profile();
        prompts.calls.clear();
        if (saved_file) {
            ASSERT_TRUE(QDir().mkpath(get_config_dir()));
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write("<html>not a playlist</html>");
            out.close();
            write_config(
                {{"lastPlaylistURL", file.toStdString()},
                 {"savedPlaylists", {{"Mine", {{"mode", "file"}, {"path", file.toStdString()}}}}}});
        } else {
            write_config(last_playlist_record());
            write_copy("<html>not a playlist</html>");
        }
        start();
        ASSERT_EQ(workers(false).size(), 1u);
        QSignalSpy failed(window.get(), &MainWindow::playlistLoadFailed);
        // The event loop has not turned: the read's report, queued to this thread, comes later.
        ASSERT_FALSE(window->_playlists->_startup_read_error.has_value());
        window->_run_startup_action();
        ASSERT_TRUE(wait_until([&] { return workers(false).empty(); }, 5000));
        spin(100);
        ASSERT_EQ(prompts.count(QStringLiteral("warning")), 1);
        EXPECT_EQ(prompts.last(QStringLiteral("warning"))->text,
                  QStringLiteral("Failed to open the playlist file:\nThe file is not a playlist"));
        EXPECT_FALSE(window->loadingOverlay->isVisible());
        EXPECT_TRUE(window->_browser->channels.empty());
        EXPECT_EQ(failed.count(), 1);
        const char* name = saved_file ? "Mine" : "Start";
        EXPECT_EQ(window->config["savedPlaylists"][name].value("cache_last_error", ""),
                  "The file is not a playlist");
        TearDown();
    }
}

// A playlist opened before the early read has reported wins over it, whichever reports last.
TEST_F(StartupPlaylist, ALaterLoadVoidsTheEarlyRead) {
    write_config(last_playlist_record());
    // Long enough to report well after the small playlist opened below.
    QByteArray big = "#EXTM3U\n";
    for (int i = 0; i < 100000; ++i)
        big += "#EXTINF:-1 group-title=\"G\",C" + QByteArray::number(i) + "\nhttp://h/" +
               QByteArray::number(i) + ".ts\n";
    write_copy(big);
    const QString other = config().filePath(QStringLiteral("other.m3u"));
    QFile out(other);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("#EXTM3U\n#EXTINF:-1,Only\nhttp://127.0.0.1:9/only.ts\n");
    out.close();
    window = std::make_unique<MainWindow>(MainWindow::PlayerStart::AfterFirstFrame);
    window->_adopt_startup_playlist_read(begin_reads().playlist);
    ASSERT_EQ(workers(false).size(), 1u);
    window->load_playlist_from_file(other);
    ASSERT_TRUE(wait_until([&] { return workers(false).empty(); }, 10000));
    spin(200);
    EXPECT_EQ(window->current_playlist_source, other);
    EXPECT_EQ(window->_browser->channels.size(), 1u);
}

// The window's record no longer opens that file: the read is let go unseen.
TEST_F(StartupPlaylist, AReadTheWindowsRecordDoesNotAskForIsLetGo) {
    write_config(last_playlist_record());
    write_copy(three_channels());
    EarlyReads reads = begin_reads();
    ASSERT_NE(reads.playlist, nullptr);
    nlohmann::ordered_json changed = last_playlist_record();
    changed["startupAction"] = "none";
    write_config(changed);
    // The window reads the file itself: the start's read would give it the record the
    // playlist's read was begun from.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    window = start_main_window(*app, nlohmann::ordered_json("en"), std::move(reads.playlist));
    EXPECT_TRUE(workers(false).empty());
    spin(300);
    EXPECT_TRUE(window->_browser->channels.empty());
    EXPECT_TRUE(window->current_playlist_source.isEmpty());
}

// Listed before the main player exists, the playlist's own user agent still reaches the player.
TEST_F(StartupPlaylist, APlayerMadeAfterTheListTakesItsEntrysUserAgent) {
    write_config(
        last_playlist_record({{"userAgent", {{"enabled", true}, {"value", "Early/1.0"}}}}));
    write_copy(three_channels());
    auto read = begin_reads().playlist;
    window = std::make_unique<MainWindow>(MainWindow::PlayerStart::AfterFirstFrame);
    window->_adopt_startup_playlist_read(std::move(read));
    ASSERT_TRUE(wait_until([&] { return listed(); }, 5000));
    ASSERT_TRUE(window->deferred_start_pending());
    window->complete_deferred_start();
    PlayerHandle* player = window->videoWidget->player();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(wait_until(
        [&] {
            return player->get_property(QStringLiteral("user-agent"))
                       .value_or(QVariant())
                       .toString() == QStringLiteral("Early/1.0");
        },
        3000))
        << window->config["savedPlaylists"].dump();
}

} // namespace
