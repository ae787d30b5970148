#include "config/config_state.h"
#include "library/library_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "platform/fsutil.h"
#include "platform/relaunch.h"
#include "platform/runtime.h"
#include "playback/playback_state.h"
#include "support/fake_prompter.h"
#include "support/test_files.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <fcntl.h>
#include <unistd.h>

using Json = nlohmann::ordered_json;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

Json read_json(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    return Json::parse(f.readAll().toStdString(), nullptr, false);
}

class MainWindowConfig : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dir = get_config_dir();
        json = QDir(dir).filePath(QStringLiteral("config.json"));
    }
    // A window whose restarts are recorded instead of carried out.
    std::unique_ptr<MainWindow> window(int* restarts = nullptr,
                                       std::function<void()> on_restart = {}) {
        auto w = std::make_unique<MainWindow>();
        w->_cfg->_restart_in_place = [restarts, on_restart](const QString&) {
            if (restarts)
                ++*restarts;
            if (on_restart)
                on_restart();
            return false;
        };
        w->_cfg->_spawn_detached = [](const QStringList&) -> qint64 {
            ADD_FAILURE() << "unexpected spawn";
            return 0;
        };
        return w;
    }
    // The saved stream must not sit on a free descriptor 0, which a player's start-up closes.
    static void capture_stdout() {
        runtime::occupy_standard_descriptors();
        CaptureStdout();
    }
    QString dir;
    QString json;
};

} // namespace

TEST_F(MainWindowConfig, ConstructionLoadsTheRecord) {
    write_file(json, R"({"watchLater": [{"k": 1}], "restartRequest": 12.5, "muted": "On",
                         "volume": "55"})");
    auto w = window();
    EXPECT_EQ(w->_cfg->config_path, json);
    EXPECT_EQ(w->_cfg->_config_lock_path, QDir(dir).filePath(QStringLiteral("config.lock")));
    EXPECT_EQ(w->_library->watch_later.dump(), R"([{"k":1}])");
    EXPECT_EQ(w->_cfg->_seen_restart_request, 12.5);
    EXPECT_TRUE(w->_get_config_bool("muted", false));
    EXPECT_EQ(w->_get_config_number("volume", std::nullopt), 55.0);
    EXPECT_EQ(w->_get_config_number("absent", std::nullopt), std::nullopt);
    EXPECT_EQ(w->_get_config_number("absent", 3.0), 3.0);
    ASSERT_TRUE(w->_cfg->_config_watcher);
    EXPECT_TRUE(w->_cfg->_config_watcher->files().contains(json));
}

TEST_F(MainWindowConfig, BurstOfWritesGivesOneDebouncedSaveWithEveryKey) {
    auto w = window();
    for (int i = 0; i < 10; ++i)
        w->_update_config_value("k" + std::to_string(i), i);
    ASSERT_TRUE(w->_cfg->_config_save_timer);
    EXPECT_TRUE(w->_cfg->_config_save_timer->isActive());
    EXPECT_TRUE(w->_cfg->_config_save_timer->isSingleShot());
    EXPECT_EQ(w->_cfg->_config_save_timer->interval(), MainWindow::CONFIG_WRITE_DEBOUNCE_MS);
    EXPECT_FALSE(QFileInfo::exists(json));
    // Written on the save worker; the window adopts the result after the rename.
    ASSERT_TRUE(wait_until([&] { return QFileInfo::exists(json) && !w->_cfg->_config_saving; }));
    const Json disk = read_json(json);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(disk["k" + std::to_string(i)], i);
    EXPECT_TRUE(w->_cfg->_config_dirty_keys.empty());
    // The save added the new file to the watcher.
    EXPECT_TRUE(w->_cfg->_config_watcher->files().contains(json));
}

TEST_F(MainWindowConfig, ImmediateWriteSavesEveryDirtyKeyAndStopsTheTimer) {
    auto w = window();
    w->_update_config_value("theme", "dark");
    w->_update_config_value("restartRequest", 5.5, true);
    EXPECT_FALSE(w->_cfg->_config_save_timer->isActive());
    // "muted" comes from the toolbar once the player has reported its mute state, which may land
    // before or after this save.
    Json disk = read_json(json);
    EXPECT_EQ(disk.value("muted", false), false);
    disk.erase("muted");
    EXPECT_EQ(disk.dump(), R"({"theme":"dark","restartRequest":5.5})");
}

TEST_F(MainWindowConfig, ClosingTheWindowWritesPendingChanges) {
    auto w = window();
    w->_library->watch_later = Json::array();
    for (int i = 0; i < 60; ++i)
        w->_library->watch_later.push_back({{"key", i}});
    w->_save_watch_later();
    EXPECT_FALSE(QFileInfo::exists(json));
    w->close();
    EXPECT_EQ(read_json(json)["watchLater"].size(), 60u);
}

TEST_F(MainWindowConfig, SaveFailureWarnsOnceAndKeepsTheKeys) {
    auto w = window();
    QTemporaryDir tmp;
    const QString blocker = tmp.filePath(QStringLiteral("file"));
    write_file(blocker, "x");
    const QString bad_dir = blocker + QStringLiteral("/cfg");
    w->_cfg->_config_store.set_config_dir(bad_dir);
    w->_cfg->config_path = bad_dir + QStringLiteral("/config.json");
    w->_update_config_value("theme", "dark", true);
    w->_update_config_value("volume", 40, true);
    ASSERT_EQ(prompts.count(QStringLiteral("warning")), 1);
    const auto* box = prompts.last(QStringLiteral("warning"));
    EXPECT_EQ(box->title, QStringLiteral("Config Save Failed"));
    EXPECT_TRUE(box->text.startsWith(QStringLiteral("Could not save settings to:\n") +
                                     w->_cfg->config_path + QStringLiteral("\n\nReason: ")))
        << box->text.toStdString();
    EXPECT_TRUE(box->text.endsWith(
        QStringLiteral("\nFavorites/recents may not persist until this is fixed.")));
    // "muted" joins them whenever the player's mute report reaches the toolbar.
    std::set<std::string> kept = w->_cfg->_config_dirty_keys;
    kept.erase("muted");
    EXPECT_EQ(kept, (std::set<std::string>{"theme", "volume"}));
}

// Changes the size cap refuses stay pending; closing names them in one box before the window
// goes, also when the refusal's own box was shown earlier, and only once.
TEST_F(MainWindowConfig, ClosingNamesTheChangesTheSizeCapRefused) {
    // Past the cap in a few long entries: as refused as many short ones, and quick to write out
    // and to take into the window's lists.
    Json huge = Json::array();
    for (int i = 0; i < 17; ++i)
        huge.push_back({{"url", "http://h/" + std::to_string(i) + "/" + std::string(1 << 20, 'x')},
                        {"name", "N"}});
    const QString title = QStringLiteral("Settings Not Saved");
    const auto named = [](const FakePrompter::Call& box, const QString& name) {
        return box.text.contains(QStringLiteral("\n• ") + name + QStringLiteral("\n"));
    };
    struct Case {
        const char* name;
        bool refused_before_close; // the refusal's box came up while the window was open
        bool fits;                 // the pending changes fit: nothing to name
    } cases[] = {
        {"refused while open, refused again at close", true, false},
        {"first refused at close", false, false},
        {"nothing refused", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.calls.clear();
        QFile::remove(json);
        auto w = window();
        if (c.refused_before_close) {
            w->_update_config_value("favorites", huge, true);
            ASSERT_EQ(prompts.count(QStringLiteral("warning")), 1);
            EXPECT_EQ(prompts.last(QStringLiteral("warning"))->title,
                      QStringLiteral("Config Save Failed"));
        } else if (!c.fits) {
            w->_update_config_value("favorites", huge);
        }
        w->_update_config_value("watchLater", Json::array({{{"key", 1}}}));
        w->_update_config_value("theme", "dark");
        w->close();
        if (c.fits) {
            EXPECT_EQ(prompts.count(QStringLiteral("warning")), 0);
            EXPECT_EQ(read_json(json)["theme"], "dark");
            continue;
        }
        ASSERT_EQ(prompts.count(QStringLiteral("warning")), c.refused_before_close ? 2 : 1)
            << "one box at close, none besides";
        const FakePrompter::Call& box = *prompts.last(QStringLiteral("warning"));
        EXPECT_EQ(box.title, title);
        EXPECT_TRUE(box.text.startsWith(QStringLiteral(
            "These changes could not be saved and are lost when the window closes:\n")))
            << box.text.toStdString();
        for (const char* name : {"Favorites", "Watch Later", "theme"})
            EXPECT_TRUE(named(box, QString::fromUtf8(name)))
                << name << ": " << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QStringLiteral("\n\nReason: ")));
        EXPECT_TRUE(box.text.contains(QStringLiteral("nothing was saved")));
        const Json disk = read_json(json);
        EXPECT_FALSE(disk.is_object() && disk.contains("favorites")) << "nothing was written";
        // The pending changes were named once: closing again shows no second box.
        const auto shown = prompts.calls.size();
        w->close();
        EXPECT_EQ(prompts.calls.size(), shown);
    }
}

TEST_F(MainWindowConfig, AnotherInstancesSaveIsAdoptedKeepingOwnChanges) {
    write_file(json, R"({"a": 1, "gone": 1})");
    auto mine = window();
    auto other = window();
    mine->config.erase("gone");
    mine->_cfg->_config_dirty_keys.insert("gone");
    mine->_update_config_value("a", 2);
    mine->_cfg->_config_save_timer->stop(); // keep the changes unsaved for now
    other->_update_config_value("b", 3, true);
    ASSERT_TRUE(wait_until([&] { return mine->config.contains("b"); }));
    EXPECT_EQ(mine->config["a"], 2);
    EXPECT_FALSE(mine->config.contains("gone"));
    mine->_flush_config_now();
    // "theme" was missing: each window wrote back the theme it applied at start. The mute state
    // the toolbar takes from the player and the player's volume report may land at any time.
    Json disk = read_json(json);
    disk.erase("volume");
    EXPECT_EQ(disk.value("muted", false), false);
    disk.erase("muted");
    EXPECT_EQ(disk.dump(), R"({"a":2,"theme":"light","b":3})");
}

TEST_F(MainWindowConfig, RestartRequestReachesEveryInstanceOnceAfterTheirChangesAreWritten) {
    write_file(json, "{}"); // watchers only see a file that exists
    int restarts_a = 0;
    int restarts_b = 0;
    Json file_at_a_restart;
    Json file_at_b_restart;
    auto a = window(&restarts_a, [&] { file_at_a_restart = read_json(json); });
    auto b = window(&restarts_b, [&] { file_at_b_restart = read_json(json); });
    a->_update_config_value("language", "de");
    b->_update_config_value("favorites", Json::array({"x"}));
    a->_request_restart_all_instances();
    EXPECT_EQ(restarts_a, 1);
    EXPECT_EQ(file_at_a_restart["language"], "de");
    EXPECT_EQ(file_at_a_restart["restartRequest"], a->_cfg->_seen_restart_request);

    ASSERT_TRUE(wait_until([&] { return restarts_b == 1; }));
    EXPECT_EQ(b->_cfg->_seen_restart_request, a->_cfg->_seen_restart_request);
    // B's pending change was written before it restarted.
    EXPECT_EQ(file_at_b_restart["favorites"], Json::array({"x"}));
    EXPECT_EQ(file_at_b_restart["language"], "de");

    // The same stamp never restarts again, and a new instance does not restart for it.
    spin(600);
    b->_reload_config_from_disk();
    a->_reload_config_from_disk();
    EXPECT_EQ(restarts_b, 1);
    EXPECT_EQ(restarts_a, 1);
    int restarts_c = 0;
    auto c = window(&restarts_c);
    EXPECT_EQ(c->_cfg->_seen_restart_request, a->_cfg->_seen_restart_request);
    c->_reload_config_from_disk();
    EXPECT_EQ(restarts_c, 0);
}

TEST_F(MainWindowConfig, RestartRequestThatIsNoNumberIsReported) {
    write_file(json, R"({"restartRequest": 0})");
    int restarts = 0;
    auto w = window(&restarts);
    write_file(json, R"({"restartRequest": "tomorrow"})");
    capture_stdout();
    w->_reload_config_from_disk();
    const std::string out = GetCapturedStdout();
    EXPECT_NE(out.find("[Config] Restart request check failed: "), std::string::npos) << out;
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(w->_cfg->_seen_restart_request, 0.0);
}

TEST_F(MainWindowConfig, NewPlayerStartsTheRelaunchCommandOrWarns) {
    auto w = window();
    QStringList started;
    w->_cfg->_spawn_detached = [&](const QStringList& argv) -> qint64 {
        started = argv;
        return 4242;
    };
    w->open_new_player();
    EXPECT_EQ(started, runtime::relaunch_command(runtime::main_file()));
    EXPECT_EQ(prompts.count(QStringLiteral("warning")), 0);

    w->_cfg->_spawn_detached = [](const QStringList& argv) -> qint64 {
        return runtime::spawn_detached(QStringList{QStringLiteral("/nonexistent/daneth-player")} +
                                       argv.mid(1));
    };
    w->open_new_player();
    ASSERT_EQ(prompts.count(QStringLiteral("warning")), 1);
    const auto* box = prompts.last(QStringLiteral("warning"));
    EXPECT_EQ(box->title, QStringLiteral("New Player"));
    EXPECT_TRUE(box->text.startsWith(QStringLiteral("Could not open a new player window:\n")));
    EXPECT_TRUE(box->text.contains(QStringLiteral("No such file"))) << box->text.toStdString();
}

TEST_F(MainWindowConfig, BadFilesGiveDefaultsAndAreNeverThrownAway) {
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* debug_words;
    };
    const std::vector<Case> cases = {
        {"folder", [&] { QDir().mkpath(json + QStringLiteral("/inner")); }, "is a folder"},
        {"50 MB",
         [&] {
             write_file(json, "{\"theme\": \"");
             QFile big(json);
             big.resize(50LL * 1024 * 1024);
         },
         "too large"},
        {"wrong types",
         [&] {
             write_file(json, R"({"favorites": "text", "volume": "loud", "muted": null,
                                 "watchLater": {"a": 1}, "savedPlaylists": [1],
                                 "defaultEpgOffset": "x", "xtreamAccounts": "none"})");
         },
         nullptr},
    };
    // The theme applied at start is a pending change, so closing tries to save.
    for (const Case& c : cases) {
        QDir(dir).removeRecursively();
        c.make();
        capture_stdout();
        auto w = window();
        const std::string out = GetCapturedStdout();
        if (c.debug_words) {
            EXPECT_NE(out.find(std::string("Failed to read config file, using defaults: ")),
                      std::string::npos)
                << c.what << ": " << out;
            EXPECT_NE(out.find(c.debug_words), std::string::npos) << c.what << ": " << out;
        }
        EXPECT_TRUE(w->_get_config_list("favorites").empty()) << c.what;
        EXPECT_TRUE(w->_get_watch_later().empty()) << c.what;
        EXPECT_TRUE(w->_get_config_dict("savedPlaylists").empty()) << c.what;
        EXPECT_EQ(w->_get_config_number("volume", std::nullopt), std::nullopt) << c.what;
        EXPECT_FALSE(w->_get_config_bool("muted", false)) << c.what;
        EXPECT_TRUE(w->_get_config_bool("deinterlaceEnabled", true)) << c.what;
        EXPECT_EQ(w->_get_default_epg_offset(), 0) << c.what;
        EXPECT_TRUE(w->_get_xtream_accounts().empty()) << c.what;
        EXPECT_EQ(w->_get_playlist_reload_policy(), QStringLiteral("24h")) << c.what;
        const QFileInfo before(json);
        const QDateTime modified = before.lastModified();
        const Json readable = before.isFile() && before.size() < 1024 ? read_json(json) : Json();
        w->close();
        const QFileInfo after(json);
        EXPECT_EQ(after.isDir(), before.isDir()) << c.what;
        if (readable.is_object()) {
            // A readable file keeps every stored value and gains the theme written back; the
            // mute state is the stored one or, once the player has reported it, false.
            Json expected = readable;
            expected["theme"] = "light";
            Json got = read_json(json);
            ASSERT_TRUE(got.is_object()) << c.what;
            if (got.contains("muted") && got["muted"] == false)
                expected["muted"] = false;
            EXPECT_EQ(got, expected) << c.what;
        } else if (before.isDir()) {
            EXPECT_EQ(after.lastModified(), modified) << c.what << ": closing replaced the folder";
        } else {
            // An unreadable file is replaced only after it was kept aside whole.
            const QStringList aside =
                QDir(dir).entryList({QStringLiteral("config.damaged-*.json")}, QDir::Files);
            ASSERT_EQ(aside.size(), 1) << c.what;
            EXPECT_EQ(QFileInfo(QDir(dir).filePath(aside.first())).size(), before.size()) << c.what;
        }
    }
}

// A window's own save is not reported as another instance's change.
TEST_F(MainWindowConfig, OwnSaveIsNoExternalChange) {
    auto w = window();
    capture_stdout();
    // Keys no player writes meanwhile (the player owns "volume" and "muted").
    w->_update_config_value("k1", 30, true);
    w->_update_config_value("theme", "dark", true);
    spin(1000); // the change notices of both saves arrive meanwhile
    const std::string out = GetCapturedStdout();
    EXPECT_EQ(out.find("another instance"), std::string::npos) << out;
    EXPECT_EQ(w->config["k1"], 30);
}

// A window's lists are copies of the record's: after another instance's change is adopted the
// copies follow it, so the next change of this window keeps the other's entry; a copy with a
// change of its own pending stays as it is, and its save merges both.
TEST_F(MainWindowConfig, ListsFollowAnotherInstancesChange) {
    auto mine = window();
    auto other = window();
    mine->add_to_favorites(QStringLiteral("http://h/mine.ts"), QStringLiteral("Mine"));
    mine->star_category(QStringLiteral("Mine"));
    mine->_flush_config_now();
    ASSERT_TRUE(wait_until([&] { return other->config.contains("favorites"); }));
    EXPECT_TRUE(other->is_favorite(QStringLiteral("http://h/mine.ts")));
    EXPECT_EQ(other->_library->favorite_categories, Json::array({"Mine"}));

    other->add_to_history(QStringLiteral("http://h/list.m3u"));
    other->_cfg->_config_save_timer->stop(); // pending here
    mine->add_to_history(QStringLiteral("http://h/other-list.m3u"));
    mine->add_to_favorites(QStringLiteral("http://h/second.ts"), QStringLiteral("Second"));
    mine->_flush_config_now();
    ASSERT_TRUE(
        wait_until([&] { return other->is_favorite(QStringLiteral("http://h/second.ts")); }));
    ASSERT_EQ(other->_library->history.size(), 1u) << "its pending history stays its own";

    other->add_to_favorites(QStringLiteral("http://h/third.ts"), QStringLiteral("Third"));
    other->_flush_config_now();
    mine->_flush_config_now();
    const Json stored = read_json(json);
    QStringList urls;
    for (const Json& f : stored["favorites"])
        urls << QString::fromStdString(f.value("url", ""));
    EXPECT_EQ(urls,
              (QStringList{QStringLiteral("http://h/mine.ts"), QStringLiteral("http://h/second.ts"),
                           QStringLiteral("http://h/third.ts")}));
    EXPECT_EQ(stored["playlistHistory"].size(), 2u) << "both histories were merged";
    EXPECT_EQ(other->_library->history.size(), 2u);
}

// Another process holds the lock file for 3 s while a save waits for it: the save waits on its
// worker, never on this thread, the window keeps answering and a zap proceeds; the change is on
// disk once the lock is free, and so is the zap's.
TEST_F(MainWindowConfig, ASaveWaitingForTheLockLeavesTheWindowAnswering) {
    write_file(json, "{}");
    auto w = window();
    w->_flush_config_now();
    const auto on_disk = [&](const char* key, const Json& value) {
        const Json disk = read_json(json);
        return disk.is_object() && disk.contains(key) && disk[key] == value;
    };
    // The save's pauses between its tries for the lock, and those made on this thread.
    std::atomic<int> pauses{0};
    std::atomic<int> pauses_here{0};
    config::LockWaitClock clock = config::LockWaitClock::real();
    const auto pause = clock.pause;
    QThread* const gui = QThread::currentThread();
    clock.pause = [&pauses, &pauses_here, gui, pause](int ms) {
        ++pauses;
        pauses_here += QThread::currentThread() == gui ? 1 : 0;
        pause(ms);
    };
    w->_cfg->_config_store.lock_clock = clock;
    // Saves `theme` as `value` and zaps to `channel` 500 ms later, while the event loop turns
    // until both are done.
    const auto save_and_zap = [&](const char* value, const QString& channel) {
        w->_update_config_value("theme", value);
        w->_cfg->_config_save_timer->start(0);
        bool zapped = false;
        const QString url =
            QStringLiteral("http://127.0.0.1:9/%1.ts").arg(QString::fromLatin1(value));
        QTimer::singleShot(500, w.get(), [&] {
            w->_play_channel(url, channel);
            zapped = w->_playback->current_channel_name == channel;
        });
        EXPECT_TRUE(wait_until([&] { return on_disk("theme", value) && zapped; }, 30000)) << value;
    };
    save_and_zap("light", QStringLiteral("News 1"));
    EXPECT_EQ(pauses.load(), 0) << "the lock was free";

    QProcess holder;
    holder.start(QStringLiteral(CONFIG_HELPER),
                 {QStringLiteral("hold-lock"), QDir(dir).filePath(QStringLiteral("config.lock")),
                  QStringLiteral("3000")});
    ASSERT_TRUE(holder.waitForReadyRead(20000));
    ASSERT_EQ(holder.readLine().trimmed(), QByteArray("locked"));
    save_and_zap("dark", QStringLiteral("News 24"));
    EXPECT_GT(pauses.load(), 0) << "the lock was held";
    EXPECT_EQ(pauses_here.load(), 0) << "the window waited for the lock";
    // The zap's own change waited for the save under way and followed it.
    const Json channel = {{"name", "News 24"}, {"url", "http://127.0.0.1:9/dark.ts"}};
    EXPECT_TRUE(wait_until([&] { return on_disk("lastChannel", channel); }, 15000));
    holder.waitForFinished(20000);
}

// Closing during a slow save waits for it and then writes what changed meanwhile: the file
// holds the newest values, and nothing is left pending.
TEST_F(MainWindowConfig, ClosingDuringASlowSaveWritesTheNewestValues) {
    auto w = window();
    w->_flush_config_now();
    std::atomic<bool> entered{false};
    w->_cfg->_config_store.step_hook = [&entered](config::SaveStep s) {
        if (s != config::SaveStep::TempWritten)
            return;
        entered = true;
        QThread::msleep(1500);
    };
    w->_update_config_value("theme", "dark");
    w->_cfg->_config_save_timer->start(0);
    ASSERT_TRUE(wait_until([&] { return entered.load(); }));
    w->_cfg->_config_store.step_hook = nullptr; // the next save is quick
    w->_update_config_value("theme", "blue");
    w->_update_config_value("k1", 7);
    w->close();
    const Json disk = read_json(json);
    EXPECT_EQ(disk["theme"], "blue");
    EXPECT_EQ(disk["k1"], 7);
    EXPECT_TRUE(w->_cfg->_config_dirty_keys.empty());
}

// A library that closes the standard input of the process (libmpv's video start-up does so
// where no display answers) must not take the watcher with it: with descriptor 0 free when the
// window is made and closed after, the window still sees another instance's restart request.
TEST_F(MainWindowConfig, WatcherSurvivesTheStandardInputBeingClosed) {
    write_file(json, R"({"restartRequest": 10})");
    ::close(0); // an earlier player may have closed it already
    int restarts = 0;
    auto mine = window(&restarts);
    spin(300);
    ::close(0); // what the player's start-up does; whatever holds 0 goes
    const int null_fd = ::open("/dev/null", O_RDONLY); // the next file takes the free 0
    EXPECT_EQ(null_fd, 0);
    write_file(json, R"({"restartRequest": 20})");
    EXPECT_TRUE(wait_until([&] { return restarts == 1; }));
}
