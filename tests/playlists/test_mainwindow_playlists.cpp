/*
 * Drives a MainWindow through its own methods and checks what comes out: signals, message boxes,
 * saved settings and files in the cache folder. The WindowPlaylists fixture opens the window,
 * stores its loaded and failed signals in Loads and offers wait_idle(). A typical test sets a
 * server route or writes a file, starts a load, waits, and then reads those results. The wait has
 * to come first, because downloading and model building run on workers that report back later.
 * Routes that give no response keep a worker alive for the tests of cancelling, closing and rate
 * limits.
 */
#include "platform/app_constants.h"
#include "support/test_files.h"
#include "support/window_fixture.h"
// The window's playlist road against the loopback server: cache-first opening of saved URL
// playlists with background refreshes, what each load records in its saved entry, the cache
// folder's methods and pruning, the refresh limits and the background download cap.
#include "browser/browser_state.h"
#include "config/config_state.h"
#include "library/library_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "playlists/playlist_cache.h"
#include "playlists/playlist_state.h"
#include "support/fake_prompter.h"
#include "support/test_paths.h"
#include "support/wait_until.h"
#include "video/mpv_widget.h"
#include "workers/worker_test_util.h"
#include "xtream/xtream_state.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

namespace {

using json = nlohmann::ordered_json;
using worker_test::server;

// Three channels, of which the first alone has a group. Tests compare against its size and its
// count of 3, so a change here reaches their expectations.
const QByteArray PLAYLIST = "#EXTM3U\n#EXTINF:-1 group-title=\"News\",One\nhttp://a/1\n"
                            "#EXTINF:-1,Two\nhttp://a/2\n#EXTINF:-1,Three\nhttp://a/3\n";

void route(const char* path, const json& r) {
    server().set_route(QString::fromLatin1(path), r);
}
// Walks the server's request log, so the number covers what was logged since the last
// clear_requests().
int hits(const char* path) {
    int n = 0;
    for (const auto& r : server().requests())
        if (r["path"] == path)
            ++n;
    return n;
}
// Signals are appended in the order they arrive, so an index is also the order of delivery. A load
// that was dropped leaves no entry in either list.
struct Loads {
    std::vector<std::pair<PlaylistFetchResult, bool>> loaded; // result, in place
    std::vector<std::pair<WorkerError, bool>> failed;         // error, background
};

// Tests that destroy the window themselves must open another before they end, because TearDown()
// uses `w`.
class WindowPlaylists : public WindowTest {
protected:
    // The window has to exist before the signals can be connected, and connecting here, before a
    // test starts a load, means that no signal is missed.
    void SetUp() override {
        WindowTest::SetUp();
        open_window();
        // The window is also the context object, so the connection ends with it. A window that a
        // test opens later through open_window() isn't recorded in `loads`.
        QObject::connect(w.get(), &MainWindow::playlistDataLoaded, w.get(),
                         [this](const PlaylistFetchResult& r, bool in_place) {
                             loads.loaded.emplace_back(r, in_place);
                         });
        QObject::connect(
            w.get(), &MainWindow::playlistLoadFailed, w.get(),
            [this](const WorkerError& e, bool bg) { loads.failed.emplace_back(e, bg); });
    }
    // Waits for the workers before the window goes, so a test that forgets to cancel a held
    // download makes this wait run to its time limit.
    void TearDown() override {
        wait_idle();
        w.reset();
    }
    // Both lists must be empty in the same check, since a finished download hands its result to a
    // preparing worker. drain() runs after a timeout as well, so the return value is what tells
    // the caller whether the window became idle.
    bool wait_idle() {
        const bool idle = wait_until([this] {
            return w->_playlists->_playlist_workers.empty() &&
                   w->_playlists->_prepare_workers.empty();
        });
        worker_test::drain();
        return idle;
    }
    // Reads the whole dictionary, changes one name and writes it back, leaving the other entries
    // as they were. The entry may be an object or, in the old form, plain text.
    void save_playlist(const QString& name, const json& entry) {
        json saved = w->_get_config_dict("savedPlaylists");
        saved[name.toStdString()] = entry;
        w->_update_config_value("savedPlaylists", saved);
    }
    // A name that isn't saved gives a null json value, not an exception.
    json entry(const QString& name) const {
        return w->_get_config_dict("savedPlaylists").value(name.toStdString(), json());
    }
    Loads loads;
};

// ---- opening, caching and reopening -----------------------------------------------------------

TEST_F(WindowPlaylists, SavedUrlPlaylistDownloadsCachesAndReopensFromCache) {
    // Served as text/plain, and still accepted as a playlist.
    route("/e2e.m3u", {{"body_b64", b64(PLAYLIST)}, {"headers", {{"Content-Type", "text/plain"}}}});
    const QString url = server().url(QStringLiteral("/e2e.m3u"));
    save_playlist(QStringLiteral("Mine"), {{"mode", "url"}, {"value", url.toStdString()}});
    // Starts the request count at zero, so hits() below speaks of this test alone.
    server().clear_requests();

    // No copy yet: one foreground download that writes the copy.
    w->load_playlist_from_url(url, QStringLiteral("Mine"));
    // The call returns with the download still to come; it has just put its worker in the list.
    EXPECT_EQ(w->_playlists->_playlist_workers.size(), 1u);
    ASSERT_TRUE(wait_idle());
    ASSERT_EQ(loads.loaded.size(), 1u);
    // False means that the playlist is opened anew, not refreshed in place.
    EXPECT_FALSE(loads.loaded[0].second);
    EXPECT_FALSE(loads.loaded[0].first.from_cache);
    EXPECT_EQ(loads.loaded[0].first.url, url);
    EXPECT_EQ(loads.loaded[0].first.channels.size(), 3);
    // Fatal, because the path is dereferenced from here on.
    const auto cache = w->_playlist_cache_path(url);
    ASSERT_TRUE(cache);
    // The copy holds the bytes as they were served, not text written again from the parsed
    // channels.
    EXPECT_EQ(read_file(*cache), PLAYLIST);
    EXPECT_EQ(hits("/e2e.m3u"), 1);
    json e = entry(QStringLiteral("Mine"));
    EXPECT_EQ(e["cache_size"], PLAYLIST.size());
    EXPECT_EQ(e["cache_channels"], 3);
    EXPECT_EQ(e["cache_last_error"], "");
    EXPECT_EQ(e["cache_last_update"].get<std::string>().size(), 19u);

    // A fresh copy: read at once, no download.
    w->load_playlist_from_url(url, QStringLiteral("Mine"));
    // Reading the cached copy takes a worker too, so the worker count alone doesn't show whether a
    // download was made. hits() staying at 1 does.
    EXPECT_EQ(w->_playlists->_playlist_workers.size(), 1u);
    ASSERT_TRUE(wait_idle());
    ASSERT_EQ(loads.loaded.size(), 2u);
    EXPECT_TRUE(loads.loaded[1].first.from_cache);
    EXPECT_EQ(loads.loaded[1].first.url, url); // the URL, not the cache file
    EXPECT_EQ(loads.loaded[1].first.channels.size(), 3);
    EXPECT_EQ(hits("/e2e.m3u"), 1);

    // A stale copy: shown at once, and refreshed in the background, applied in place while the
    // playlist is the open one.
    w->current_playlist_source = url;
    // Two days is past the freshness limit, so the next opening both reads the copy and starts a
    // download.
    set_age(*cache, 2 * 86400);
    const QByteArray longer = PLAYLIST + "#EXTINF:-1,Four\nhttp://a/4\n";
    route("/e2e.m3u", {{"body_b64", b64(longer)}});
    w->load_playlist_from_url(url, QStringLiteral("Mine"));
    // One worker reads the stale copy and the other refreshes it.
    EXPECT_EQ(w->_playlists->_playlist_workers.size(), 2u);
    int throttled = 0;
    // Adds 1 for a worker that is both a background one and throttled. The reader of the cached
    // copy must not count, so the sum is 1 of 2.
    for (auto* worker : w->_playlists->_playlist_workers)
        throttled += worker->background && worker->throttled;
    EXPECT_EQ(throttled, 1);
    ASSERT_TRUE(wait_idle());
    // Two results from the earlier openings, one from the stale copy and one from the refresh.
    ASSERT_EQ(loads.loaded.size(), 4u);
    EXPECT_EQ(hits("/e2e.m3u"), 2);
    EXPECT_EQ(read_file(*cache), longer);
    // The order of the last two results isn't relied on: the search starts at index 2 and takes
    // the one marked as in place, which must hold the new fourth channel.
    const auto in_place = std::find_if(loads.loaded.begin() + 2, loads.loaded.end(),
                                       [](const auto& l) { return l.second; });
    ASSERT_NE(in_place, loads.loaded.end());
    EXPECT_EQ(in_place->first.channels.size(), 4);
    EXPECT_EQ(entry(QStringLiteral("Mine"))["cache_channels"], 4);
}

TEST_F(WindowPlaylists, DownloadsCarryTheEntrysUserAgentAndProxy) {
    route("/net.m3u", {{"body_b64", b64(PLAYLIST)}});
    const QString url = server().url(QStringLiteral("/net.m3u"));
    TestHttpServer::Options opt;
    opt.proxy = true;
    // The proxy demands a login. The password contains an @, the character that separates login
    // from host in a URL, so a login pasted unescaped into a proxy address would come out wrong.
    opt.proxy_auth = QStringLiteral("pu:p@ss");
    TestHttpServer proxy(opt);
    // The playlist entry refers to its proxy by name only. The details are looked up in
    // savedProxies, so they have to be stored before the load starts.
    json saved_proxies = json::object();
    saved_proxies["office"] = {{"type", "http"},
                               {"host", "127.0.0.1"},
                               {"port", proxy.port()},
                               {"username", "pu"},
                               {"password", "p@ss"}};
    w->_update_config_value("savedProxies", saved_proxies);
    save_playlist(QStringLiteral("Net"), {{"mode", "url"},
                                          {"value", url.toStdString()},
                                          {"userAgent", {{"enabled", true}, {"value", "Box/2"}}},
                                          {"proxy", {{"enabled", true}, {"name", "office"}}}});
    w->load_playlist_from_url(url, QStringLiteral("Net"));
    ASSERT_TRUE(wait_idle());
    ASSERT_EQ(loads.loaded.size(), 1u);
    // A copy of the log, so the reference to its last item stays valid. The last request is the
    // one checked, so an earlier attempt without a login would do no harm.
    const auto log = proxy.requests();
    ASSERT_FALSE(log.empty());
    const json& last = log.back();
    // A client sends the full URL to a proxy instead of the path alone, which shows that the
    // request really went that way.
    EXPECT_EQ(last["target"], url.toStdString());
    EXPECT_EQ(last["headers"]["User-Agent"], "Box/2");
    EXPECT_EQ(last["headers"]["Proxy-Authorization"], "Basic cHU6cEBzcw==");

    // Without a name there is no entry: the default user agent, no proxy.
    route("/net2.m3u", {{"body_b64", b64(PLAYLIST)}});
    // Drops the earlier requests, so that the last one in the log belongs to the load without a
    // name.
    server().clear_requests();
    w->load_playlist_from_url(server().url(QStringLiteral("/net2.m3u")));
    ASSERT_TRUE(wait_idle());
    const auto direct = server().requests();
    ASSERT_FALSE(direct.empty());
    EXPECT_EQ(direct.back()["headers"]["User-Agent"], DEFAULT_PLAYLIST_USER_AGENT.toStdString());
}

TEST_F(WindowPlaylists, AnOlderSlowerLoadNeverReplacesTheLatest) {
    // Grows to just over 200000 bytes, which makes 13 chunks of up to 16384 bytes. The delay set
    // for the chunks keeps this download running well after the short one has ended.
    QByteArray slow_body;
    while (slow_body.size() < 200000)
        slow_body += PLAYLIST;
    route("/slow.m3u",
          {{"body_b64", b64(slow_body)}, {"chunk_size", 16384}, {"chunk_delay", 0.05}});
    route("/quick.m3u", {{"body_b64", b64(PLAYLIST)}});
    const QString slow = server().url(QStringLiteral("/slow.m3u"));
    const QString quick = server().url(QStringLiteral("/quick.m3u"));
    // No wait between the two calls: the second load must begin while the first is still under
    // way, or nothing would be overtaken.
    w->load_playlist_from_url(slow);
    w->load_playlist_from_url(quick);
    ASSERT_TRUE(wait_idle());
    // Both downloads completed and cached; only the one opened last was handed on.
    EXPECT_TRUE(QFileInfo::exists(*w->_playlist_cache_path(slow)));
    ASSERT_EQ(loads.loaded.size(), 1u);
    EXPECT_EQ(loads.loaded[0].first.url, quick);
    // The window's own record of the last loaded playlist must agree with the signal, so the late
    // result may not slip in there either.
    ASSERT_TRUE(w->_playlists->_last_loaded_playlist);
    EXPECT_EQ(w->_playlists->_last_loaded_playlist->url, quick);
}

TEST_F(WindowPlaylists, ALocalFileFromTheHistoryOpensAsAFile) {
    // Removes the folder and its files when the test ends.
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("tv.m3u"));
    write_file(path, PLAYLIST);
    w->load_playlist_from_url(path); // the history menu sends every entry here
    ASSERT_TRUE(wait_idle());
    // The load is given a path where a URL is expected, and this must not count as an error.
    EXPECT_EQ(prompts.count(QStringLiteral("warning")), 0);
    ASSERT_EQ(loads.loaded.size(), 1u);
    // The flag is set for a file read from disk as well, not just for a copy in the cache folder.
    EXPECT_TRUE(loads.loaded[0].first.from_cache);
    EXPECT_EQ(loads.loaded[0].first.name, QStringLiteral("tv")); // keyed by its stem
    EXPECT_EQ(loads.loaded[0].first.channels.size(), 3);
    EXPECT_FALSE(QDir(w->_playlist_cache_dir()).exists()); // a local file is never cached
}

// ---- the worker's list made into the browser's model off the GUI thread ----------------------

// `count` channels over five groups, some of them without a group or with an empty one.
QList<Channel> grouped_channels(int count, const char* prefix = "ch") {
    QList<Channel> list;
    for (int i = 0; i < count; ++i) {
        // The test for 7 comes first, so channel 77 has no group although 11 divides it too.
        // Channels 0 to 11 get: none, G1, G2, G3, G4, G0, G1, none, G3, G4, G0, empty. That is why
        // the groups first appear in the order G1, G2, G3, G4, G0.
        const QString group = i % 7 == 0    ? QString()
                              : i % 11 == 0 ? QStringLiteral("")
                                            : QStringLiteral("G%1").arg(i % 5);
        list.append(Channel(
            QStringLiteral("%1 %2").arg(QString::fromLatin1(prefix)).arg(i),
            QStringLiteral("http://h/%1/%2").arg(QString::fromLatin1(prefix)).arg(i), group));
    }
    return list;
}

// A null category leaves group-title out and an empty one writes it with nothing inside. The
// parser gives empty text for both, so the difference doesn't survive a trip through a file.
QByteArray m3u_of(const QList<Channel>& list) {
    QByteArray text = "#EXTM3U\n";
    for (const Channel& ch : list)
        text +=
            (ch.category.isNull() ? QByteArray("#EXTINF:-1,")
                                  : "#EXTINF:-1 group-title=\"" + ch.category.toUtf8() + "\",") +
            ch.name.toUtf8() + '\n' + ch.url.toUtf8() + '\n';
    return text;
}

// What the browser holds of the open playlist, and what the sidebar shows.
struct Model {
    QStringList channels; // name, url and category of each, in list order
    QStringList categories;
    QStringList groups; // each group key with its positions
    QStringList rows;
    // Compares the four lists item by item, so a difference in order counts as a difference.
    bool operator==(const Model&) const = default;
};

// The sidebar rows are passed in because they come from the fixture, while the rest is read from
// the window.
Model model_of(const MainWindow& w, const QStringList& rows) {
    Model m;
    for (const Channel& ch : w._browser->channels)
        m.channels << ch.name + u'|' + ch.url + u'|' +
                          (ch.category.isNull() ? QStringLiteral("<none>") : ch.category);
    m.categories = w._browser->categories;
    // Turns a key and its positions into one text: key G1 at positions 1, 6 and 16 becomes
    // "G1:1,6,16". A channel filed under the wrong group or in another order therefore changes the
    // model.
    for (const QString& key : w._browser->channels_by_category.keys()) {
        QStringList at;
        for (size_t i : w._browser->channels_by_category.at(key))
            at << QString::number(i);
        m.groups << key + u':' + at.join(u',');
    }
    m.rows = rows;
    return m;
}

TEST_F(WindowPlaylists, AFileOpenedThroughTheWorkerShowsWhatTheDirectLoadShows) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("big.m3u"));
    // Large enough to cover many repeats of the five groups and of both kinds of missing group.
    write_file(path, m3u_of(grouped_channels(3000)));
    w->load_playlist_from_file(path);
    ASSERT_TRUE(wait_idle());
    ASSERT_EQ(loads.loaded.size(), 1u);
    // Has to be taken before the direct load below replaces what the browser holds.
    const Model through_worker = model_of(*w, rows());
    EXPECT_EQ(through_worker.channels.size(), 3000);
    EXPECT_EQ(through_worker.categories,
              QStringLiteral("G1,G2,G3,G4,G0").split(u',')); // first appearance; "" is no row

    // Loads the channels that the worker delivered, not the generated ones, whose null categories
    // became empty text in the file. Both models thus start from the same list, and just the way
    // they are built differs.
    ASSERT_TRUE(w->_load_playlist_data(QString(), path, QStringLiteral("big"),
                                       loads.loaded[0].first.channels));
    EXPECT_EQ(model_of(*w, rows()), through_worker);
}

TEST_F(WindowPlaylists, AnOlderResultStillBeingPreparedNeverReplacesALaterLoad) {
    QTemporaryDir dir;
    const QString later = QDir(dir.path()).filePath(QStringLiteral("later.m3u"));
    write_file(later, PLAYLIST);
    // Stands in for a finished download: handing the result to _on_playlist_ready() skips the
    // network and goes straight to the preparing step.
    PlaylistFetchResult older;
    older.url = QStringLiteral("http://h/older.m3u");
    // 20000 channels make the preparing take long enough for the next load to start meanwhile.
    older.channels = grouped_channels(20000, "old");
    w->_on_playlist_ready(older);
    // Shows that the older result is still being prepared, which the rest of the test depends on.
    ASSERT_EQ(w->_playlists->_prepare_workers.size(), 1u);
    w->load_playlist_from_file(later);
    ASSERT_TRUE(wait_idle());
    // The older result is dropped without a signal: one load was announced, and it is the later
    // one.
    ASSERT_EQ(loads.loaded.size(), 1u);
    EXPECT_EQ(loads.loaded[0].first.url, later);
    EXPECT_EQ(w->current_playlist_source, later);
    EXPECT_EQ(w->_browser->channels.size(), 3u);
    EXPECT_EQ(w->_playlists->_last_loaded_playlist->url, later);
}

TEST_F(WindowPlaylists, ARefreshPreparedWhileAnotherPlaylistOpenedIsOnlyCached) {
    const QString first = QStringLiteral("http://h/first.m3u");
    const QString second = QStringLiteral("http://h/second.m3u");
    // Makes `first` the open playlist, so the refresh handed over next belongs to it at that
    // moment.
    ASSERT_TRUE(w->_load_playlist_data(QString(), first, std::nullopt, grouped_channels(10)));
    PlaylistFetchResult refreshed;
    refreshed.url = first;
    refreshed.background = true;
    refreshed.channels = grouped_channels(20000, "new");
    w->_on_playlist_ready(refreshed);
    ASSERT_EQ(w->_playlists->_prepare_workers.size(), 1u);
    // Opens another playlist while the refresh is being prepared. Whether the refresh may be
    // applied has to be decided when it is ready, not when it started.
    ASSERT_TRUE(w->_load_playlist_data(QString(), second, std::nullopt, grouped_channels(4, "b")));
    // Taken before the wait, while the refresh is still out, to be compared once it has ended.
    const Model shown = model_of(*w, rows());
    ASSERT_TRUE(wait_idle());
    // Also shows that the two direct loads send no playlistDataLoaded, so an entry here could come
    // from the refresh alone.
    EXPECT_TRUE(loads.loaded.empty());
    EXPECT_EQ(w->current_playlist_source, second);
    EXPECT_EQ(model_of(*w, rows()), shown);

    // Still open when it is ready: applied in place.
    w->_on_playlist_ready(PlaylistFetchResult{grouped_channels(6, "c"), second, {}, false, true});
    ASSERT_TRUE(wait_idle());
    ASSERT_EQ(loads.loaded.size(), 1u);
    // In place, because the refreshed address is still the one that is open. The browser must then
    // hold the six new channels instead of the four.
    EXPECT_TRUE(loads.loaded[0].second);
    EXPECT_EQ(w->_browser->channels.size(), 6u);
}

TEST_F(WindowPlaylists, ClosingTheWindowWhileAResultIsPreparedIsSafe) {
    PlaylistFetchResult result;
    result.url = QStringLiteral("http://h/big.m3u");
    // 50000 channels, so that the preparing outlasts the call to close().
    result.channels = grouped_channels(50000);
    w->_on_playlist_ready(result);
    ASSERT_EQ(w->_playlists->_prepare_workers.size(), 1u);
    w->close(); // retires it: nothing of it reaches the window
    EXPECT_TRUE(w->_playlists->_prepare_workers.empty());
    // The condition can't become true, so this waits out its full limit and gives a late result
    // the time to show up.
    wait_until([] { return false; }, 300);
    EXPECT_TRUE(loads.loaded.empty());
    EXPECT_TRUE(w->_browser->channels.empty());
    w.reset();
    worker_test::drain();
    // TearDown() dereferences the window, so there has to be one again.
    open_window();
}

TEST_F(WindowPlaylists, ALocalFileThatIsNoPlaylistIsRefusedAndChangesNothing) {
    QTemporaryDir dir;
    const QString good = QDir(dir.path()).filePath(QStringLiteral("tv.m3u"));
    write_file(good, PLAYLIST);
    // A playlist is opened first, so that there is a source, a channel list and a history that the
    // refused file could damage.
    w->load_playlist_from_file(good);
    ASSERT_TRUE(wait_idle());
    ASSERT_EQ(loads.loaded.size(), 1u);
    // A copy of the history, so that a change made by the refused file would show in the
    // comparison at the end.
    const json history = w->_library->history;
    const std::size_t shown = w->_browser->channels.size();
    // With nothing shown, the later check that the count is unchanged would prove little.
    ASSERT_GT(shown, 0u);

    // Random bytes under a playlist's name, as a download of them would be refused.
    QByteArray junk(2 * 1024 * 1024, Qt::Uninitialized);
    // A xorshift generator with a fixed start, so the file has the same bytes in each run. The
    // start must not be zero, since shifts and xors of zero give zero for ever.
    quint32 x = 2463534242u;
    for (char& c : junk) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // Keeps the low 8 of the 32 bits.
        c = static_cast<char>(x);
    }
    const QString huge = QDir(dir.path()).filePath(QStringLiteral("huge.m3u"));
    write_file(huge, junk);
    w->load_playlist_from_file(huge);
    ASSERT_TRUE(wait_idle());
    ASSERT_EQ(loads.failed.size(), 1u);
    // Opening a file is a foreground load, so its failure is marked false and brings up a box.
    EXPECT_FALSE(loads.failed[0].second);
    EXPECT_EQ(loads.loaded.size(), 1u);
    ASSERT_EQ(prompts.count(QStringLiteral("warning")), 1);
    EXPECT_EQ(prompts.last(QStringLiteral("warning"))->text,
              QStringLiteral("Failed to open the playlist file:\nThe file is not a playlist"));
    // The source, the channels and the history must stay those of the first file, so the window
    // may switch only after the new file has been accepted.
    EXPECT_EQ(w->current_playlist_source, good);
    EXPECT_EQ(w->_browser->channels.size(), shown);
    EXPECT_EQ(w->_library->history, history);
}

TEST_F(WindowPlaylists, FailuresAreShownAndRecorded) {
    route("/missing.m3u", {{"status", 404}});
    const QString url = server().url(QStringLiteral("/missing.m3u"));
    save_playlist(QStringLiteral("Gone"), {{"mode", "url"}, {"value", url.toStdString()}});
    w->load_playlist_from_url(url, QStringLiteral("Gone"));
    ASSERT_TRUE(wait_idle());
    ASSERT_EQ(prompts.count(QStringLiteral("warning")), 1);
    EXPECT_EQ(prompts.last(QStringLiteral("warning"))->title, QStringLiteral("Error"));
    const QString reason = QStringLiteral("404 Client Error: Not Found for url: ") + url;
    EXPECT_EQ(prompts.last(QStringLiteral("warning"))->text,
              QStringLiteral("Failed to download playlist:\n") + reason);
    // The entry stores the bare reason. The line "Failed to download playlist:" belongs to the box
    // alone.
    EXPECT_EQ(entry(QStringLiteral("Gone"))["cache_last_error"], reason.toStdString());
    EXPECT_TRUE(loads.loaded.empty());

    // A missing file starts nothing and is named as the manager names it.
    const QString nowhere = QStringLiteral("/nonexistent/list.m3u");
    w->load_playlist_from_file(nowhere);
    // The path is checked before a worker is made, so the warning is there as soon as the call
    // returns and no wait is needed.
    EXPECT_TRUE(w->_playlists->_playlist_workers.empty());
    EXPECT_EQ(prompts.last(QStringLiteral("warning"))->title, QStringLiteral("Playlist Not Found"));
    EXPECT_EQ(prompts.last(QStringLiteral("warning"))->text,
              QStringLiteral("Playlist file not found: ") + nowhere);
    // Nor does one handed over as an address: a path is never downloaded.
    w->load_playlist_from_url(QStringLiteral("/nonexistent/other.m3u"), QStringLiteral("Other"));
    EXPECT_TRUE(w->_playlists->_playlist_workers.empty());
    EXPECT_EQ(prompts.last(QStringLiteral("warning"))->text,
              QStringLiteral("Playlist file not found: /nonexistent/other.m3u"));

    // A failed background refresh shows no box.
    write_file(*w->_playlist_cache_path(url), PLAYLIST);
    // A refresh is started, so the copy written above plays the part of what the user already
    // sees.
    ASSERT_TRUE(w->_start_playlist_refresh(url, QStringLiteral("Gone")));
    ASSERT_TRUE(wait_idle());
    // Still the three boxes from before: one for the 404 and two for the missing files. The
    // refresh added none.
    EXPECT_EQ(prompts.count(QStringLiteral("warning")), 3);
    ASSERT_FALSE(loads.failed.empty());
    EXPECT_TRUE(loads.failed.back().second);
    // A failed refresh leaves the earlier copy as it was, so the playlist can still be opened from
    // it.
    EXPECT_EQ(read_file(*w->_playlist_cache_path(url)), PLAYLIST);
}

TEST_F(WindowPlaylists, OneLiveRefreshPerUrl) {
    // The request gets no answer, so its worker stays alive until it is cancelled, and the checks
    // in between don't depend on timing.
    route("/held.m3u", {{"no_response", true}});
    const QString url = server().url(QStringLiteral("/held.m3u"));
    // An empty address starts nothing, which the call reports with a null pointer.
    EXPECT_EQ(w->_start_playlist_refresh(QString()), nullptr);
    PlaylistFetchThread* first = w->_start_playlist_refresh(url);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->throttled == false); // not user-initiated: throttled
    // The same null answers a second refresh of an address that already has a live one.
    EXPECT_EQ(w->_start_playlist_refresh(url), nullptr);
    EXPECT_EQ(w->_playlists->_playlist_workers.size(), 1u);

    // Stopping counts only refreshes of the open playlist; a stopped one no longer counts.
    w->cancel_playlist_refresh();
    // The address isn't the open playlist yet, so the call to stop passed it by.
    EXPECT_FALSE(first->_cancelled.load());
    w->current_playlist_source = url;
    // A key that no saved playlist has. The reload below must notice that and go on without a
    // name.
    w->current_playlist_key = QStringLiteral("not saved");
    w->cancel_playlist_refresh();
    EXPECT_TRUE(first->_cancelled.load());
    w->reload_current_playlist();
    // The cancelled worker stays in the list until its thread has ended, yet it no longer blocks a
    // new refresh of the same address.
    ASSERT_EQ(w->_playlists->_playlist_workers.size(), 2u);
    for (auto* worker : w->_playlists->_playlist_workers) {
        if (worker == first)
            continue;
        EXPECT_FALSE(worker->throttled);        // the user's reload is never capped
        EXPECT_FALSE(worker->name.has_value()); // a name no longer saved is dropped
        // The route gives no answer, so without this the wait below would run into its time limit.
        worker->cancel();
    }
    ASSERT_TRUE(wait_idle());
    // A cancelled worker reports neither a result nor an error.
    EXPECT_TRUE(loads.loaded.empty());
    EXPECT_TRUE(loads.failed.empty());

    // Nothing to reload: an account open, nothing open, or a local file open.
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("a.m3u"));
    write_file(file, PLAYLIST);
    // Three states with nothing to download: the address while an account is open, no source at
    // all, and a file on disk.
    for (const QString& source : {url, QString(), file}) {
        // True in the first round alone, so in the other two it is the source that prevents the
        // reload.
        w->_xtream->xtream_mode = source == url;
        w->current_playlist_source = source;
        w->reload_current_playlist();
        EXPECT_TRUE(w->_playlists->_playlist_workers.empty());
    }
}

TEST_F(WindowPlaylists, ClosingWithWorkersRunningIsSafe) {
    // Keeps the foreground download waiting, so it is still running when the window is destroyed.
    route("/never.m3u", {{"no_response", true}});
    w->load_playlist_from_url(server().url(QStringLiteral("/never.m3u")));
    w->_start_playlist_refresh(server().url(QStringLiteral("/other.m3u")));
    EXPECT_EQ(w->_playlists->_playlist_workers.size(), 2u);
    w.reset(); // cancels them, waits briefly, lets them end on their own
    worker_test::drain();
    // Sleeps on the GUI thread while the workers finish. The second drain() then delivers what
    // they posted after the window was gone, which must not reach it.
    QThread::msleep(300);
    worker_test::drain();
    // Gives TearDown() a window to wait on and close.
    open_window();
}

// The end of a whole process is what is tested, so it runs in a program of its own. A crash or
// hang there becomes a failed check here instead of ending the test run.
TEST(PlaylistExit, EndingWhileWorkersRunIsClean) {
    route("/never-answers.m3u", {{"no_response", true}});
    QTemporaryDir dir;
    QProcess probe;
    // Passes the program's output through, so its last messages appear beside the failure.
    probe.setProcessChannelMode(QProcess::ForwardedChannels);
    probe.start(test_paths::build_dir() + QStringLiteral("/tests/playlist_exit_probe"),
                {server().url(QStringLiteral("/never-answers.m3u")), dir.path()});
    ASSERT_TRUE(probe.waitForStarted(5000));
    // Waits up to 15 seconds; a worker that holds up the exit shows as a timeout.
    const bool ended = probe.waitForFinished(15000);
    // Ends a hung program so that it doesn't outlive the test. The exit status checked below then
    // fails as well.
    if (!ended)
        probe.kill();
    EXPECT_TRUE(ended);
    // The exit code means something only after a normal exit, so both are checked.
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
}

// ---- cache folder ---------------------------------------------------------------------------

TEST_F(WindowPlaylists, CachePathAgeAndFreshness) {
    EXPECT_EQ(w->_playlist_cache_dir(),
              QDir(w->config_dir).filePath(QStringLiteral("playlist_cache")));
    // An empty address has no cache path, and the result is an empty optional.
    EXPECT_FALSE(w->_playlist_cache_path(QString()));
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("local.m3u"));
    write_file(file, PLAYLIST);
    // A file that exists on disk has no cache path, since it is read where it lies. The same text
    // naming no existing file is treated like an address and gets one.
    EXPECT_FALSE(w->_playlist_cache_path(file));
    EXPECT_TRUE(w->_playlist_cache_path(file + QStringLiteral(".gone")));
    EXPECT_FALSE(QDir(w->_playlist_cache_dir()).exists()); // finding a path creates nothing

    const QString url = QStringLiteral("http://h/list.m3u");
    const QString copy = *w->_playlist_cache_path(url);
    // The name comes from the address through playlist_cache_key(), so it stays the same between
    // runs and the copy can be found again.
    EXPECT_EQ(QFileInfo(copy).fileName(), playlist_cache_key(url) + QStringLiteral(".m3u"));
    EXPECT_FALSE(w->_playlist_cache_age(url));
    EXPECT_FALSE(w->_playlist_cache_is_fresh(url));
    // Under "manual" a copy doesn't go stale with time, which makes this the policy most likely to
    // take a missing copy for a fresh one.
    w->_update_config_value("playlistReloadPolicy", "manual");
    EXPECT_FALSE(w->_playlist_cache_is_fresh(url)); // a missing copy is never fresh

    write_file(copy, PLAYLIST);
    set_age(copy, -3600); // in the future
    // A copy dated an hour ahead, as after a clock change, counts as brand new: the age stops at 0
    // and doesn't go negative.
    EXPECT_EQ(*w->_playlist_cache_age(url), 0.0);
    // The limits are 21600, 43200 and 86400 seconds. The ages lie 10 seconds to either side, so
    // the time the test itself takes doesn't tip a result. "startup" and an unknown policy follow
    // the 24-hour limit, and "manual" accepts a copy 90 days old.
    struct Case {
        const char* policy;
        double age;
        bool fresh;
    } cases[] = {{"6h", 21590, true},    {"6h", 21610, false},     {"12h", 43190, true},
                 {"12h", 43210, false},  {"startup", 86390, true}, {"24h", 86410, false},
                 {"bogus", 86390, true}, {"bogus", 86410, false},  {"manual", 90 * 86400, true}};
    for (const Case& c : cases) {
        w->_update_config_value("playlistReloadPolicy", c.policy);
        // Set again for each case, since the file goes on ageing and the cases need different
        // ages.
        set_age(copy, c.age);
        EXPECT_EQ(w->_playlist_cache_is_fresh(url), c.fresh) << c.policy << " " << c.age;
    }
}

TEST_F(WindowPlaylists, SizeAndClearing) {
    // A folder that doesn't exist counts as empty.
    EXPECT_EQ(w->_playlist_cache_size(), 0);
    w->clear_playlist_cache();
    EXPECT_FALSE(QDir(w->_playlist_cache_dir()).exists()); // clearing a missing folder makes none
    const QDir folder(w->_playlist_cache_dir());
    write_file(folder.filePath(QStringLiteral("a.m3u")), "12345");
    write_file(folder.filePath(QStringLiteral("a.m3u.7.tmp")), "123");
    write_file(folder.filePath(QStringLiteral("sub/x.m3u")), "1234567890");
    // 5 bytes of the copy and 3 of the temporary file. The 10 bytes in the subfolder are left out
    // of the size, although clearing removes that folder too.
    EXPECT_EQ(w->_playlist_cache_size(), 8);
    w->clear_playlist_cache();
    EXPECT_TRUE(folder.exists());
    // Hidden entries are included, so a leftover that a plain listing would pass over fails the
    // check.
    EXPECT_TRUE(folder.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST_F(WindowPlaylists, PruningWorksOnACopyOfTheSavedPlaylistsTakenOnTheGuiThread) {
    const QString kept_url = QStringLiteral("http://h/kept.m3u");
    const QString removed_url = QStringLiteral("http://h/removed.m3u");
    // Holds no mode, just the address, and that is enough to protect its copy.
    save_playlist(QStringLiteral("Kept"), {{"value", kept_url.toStdString()}});
    save_playlist(QStringLiteral("Removed"), {{"value", removed_url.toStdString()}});
    // The old form of an entry is the address itself as text. Pruning has to understand it, or it
    // would delete the copy of a playlist that is still saved.
    save_playlist(QStringLiteral("Legacy"), "http://h/legacy.m3u");
    const QDir folder(w->_playlist_cache_dir());
    const QString kept = *w->_playlist_cache_path(kept_url);
    const QString removed = *w->_playlist_cache_path(removed_url);
    const QString legacy = *w->_playlist_cache_path(QStringLiteral("http://h/legacy.m3u"));
    // Named like a cached copy, but belonging to no saved playlist.
    const QString stranger = folder.filePath(QStringLiteral("0123456789abcdef.m3u"));
    // Two unfinished downloads of the same copy that differ in age alone. A young one may still be
    // being written, so just the one 3700 seconds old may go.
    const QString old_tmp = kept + QStringLiteral(".1.tmp");
    const QString young_tmp = kept + QStringLiteral(".2.tmp");
    for (const QString& p : {kept, removed, legacy, stranger, old_tmp, young_tmp})
        write_file(p, "x");
    set_age(old_tmp, 3700);

    // The job is made on the GUI thread; the settings change before it runs on its thread.
    std::function<void()> job = w->_playlist_cache_prune_job();
    // Comes after the job was made, so the job still counts "Removed" as saved and its copy
    // survives the first run.
    json saved = w->_get_config_dict("savedPlaylists");
    saved.erase("Removed");
    w->_update_config_value("savedPlaylists", saved);
    // Runs the job on another thread, and the join makes sure that the deleting is over before the
    // files are looked at.
    std::thread prune_thread(job);
    prune_thread.join();
    // The stranger and the old temporary file go in this first run; these four stay.
    for (const QString& p : {kept, removed, legacy, young_tmp})
        EXPECT_TRUE(QFileInfo::exists(p)) << p.toStdString();
    for (const QString& p : {stranger, old_tmp})
        EXPECT_FALSE(QFileInfo::exists(p)) << p.toStdString();

    // The next pruning sees the removal; an old copy of a saved playlist goes too.
    set_age(legacy, 8 * 86400);
    // Reads the settings as they are now. The removed playlist's copy goes for lack of an entry,
    // the legacy one because it is 8 days old despite its entry.
    w->_prune_playlist_cache();
    EXPECT_FALSE(QFileInfo::exists(removed));
    EXPECT_FALSE(QFileInfo::exists(legacy));
    EXPECT_TRUE(QFileInfo::exists(kept));

    // Returns whether a file was really deleted: the removed copy is already gone, so the first
    // call gives false.
    EXPECT_FALSE(MainWindow::_delete_cache_file(removed, QStringLiteral("playlist")));
    EXPECT_TRUE(MainWindow::_delete_cache_file(kept, QStringLiteral("playlist")));
}

// ---- bookkeeping ----------------------------------------------------------------------------

TEST_F(WindowPlaylists, BookkeepingInTheSavedEntry) {
    const QString url = QStringLiteral("http://h/book.m3u");
    save_playlist(QStringLiteral("Book"), {{"mode", "url"}, {"value", url.toStdString()}});
    save_playlist(QStringLiteral("Text"), url.toStdString());
    // The whole dictionary is kept for comparison, so a stray change to another entry would be
    // noticed too.
    const json before = w->_get_config_dict("savedPlaylists");

    // No copy, no saved name, a legacy text entry: nothing recorded.
    w->_record_playlist_cache_meta(QStringLiteral("Book"), url, std::nullopt);
    // From here on a copy exists. What keeps the following calls from recording is therefore the
    // missing name, the unknown name or the text entry, not a missing file.
    write_file(*w->_playlist_cache_path(url), PLAYLIST);
    w->_record_playlist_cache_meta(std::nullopt, url, std::nullopt);
    w->_record_playlist_cache_meta(QStringLiteral("Unknown"), url, std::nullopt);
    w->_record_playlist_cache_meta(QStringLiteral("Text"), url, std::nullopt);
    w->_note_playlist_cache_error(QStringLiteral("Text"), QStringLiteral("boom"));
    EXPECT_EQ(w->_get_config_dict("savedPlaylists"), before);

    // A failure keeps its first 300 characters; a later success clears it.
    w->_note_playlist_cache_error(QStringLiteral("Book"), QString(1000, u'e'));
    // 1000 characters go in and 300 are stored, so a long server message can't swell the settings
    // file.
    EXPECT_EQ(entry(QStringLiteral("Book"))["cache_last_error"].get<std::string>().size(), 300u);
    // Noting an error adds no size, since no copy was measured.
    EXPECT_FALSE(entry(QStringLiteral("Book")).contains("cache_size"));
    w->_record_playlist_cache_meta(QStringLiteral("Book"), url, std::nullopt);
    const json e = entry(QStringLiteral("Book"));
    EXPECT_EQ(e["cache_size"], PLAYLIST.size());
    // No channel count was passed and none had been recorded, so the entry gets 0.
    EXPECT_EQ(e["cache_channels"], 0);
    EXPECT_EQ(e["cache_last_error"], "");
    // Marks the key as changed, which is how the settings know what has to be saved.
    EXPECT_EQ(w->_cfg->_config_dirty_keys.count("savedPlaylists"), 1u);
}

TEST(PlaylistErrorSummary, FirstMatchingRuleWins) {
    MainWindow w;
    // The order of the rules decides when a text fits several. "Read timed out; got 404 earlier"
    // counts as not found, because 404 is looked for before a timeout, and "Connection failed:
    // timed out" counts as no response. The numbers are searched in the text as it stands, so the
    // 403 inside port 4030 is a match. Letter case doesn't matter.
    struct Case {
        const char* error;
        const char* summary;
    } cases[] = {
        {"404 Client Error: Not Found for url: http://h/x", "Playlist not found on the server"},
        {"Read timed out; got 404 earlier", "Playlist not found on the server"},
        {"403 Client Error: Forbidden", "The server rejected these credentials"},
        {"500 Server Error: Oops for url: http://h:4030/x",
         "The server rejected these credentials"},
        {"Connection failed: timed out", "The server did not respond"},
        {"Read timed out (read timeout=180.0s)", "The server did not respond"},
        {"Connection failed: Could not resolve host", "Could not reach the server"},
        {"NAME OR SERVICE not known", "Could not reach the server"},
        {"The server did not return a playlist", "The server did not return a playlist"},
        {"", "Could not refresh"},
        {"disk full", "Could not refresh"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(w._playlist_error_summary(QString::fromUtf8(c.error)),
                  QString::fromUtf8(c.summary))
            << c.error;
}

// ---- background download cap ------------------------------------------------------------------

TEST_F(WindowPlaylists, ConfiguredBackgroundCap) {
    // The stored value may have the wrong type. Text holding a number is converted, 1048576.9
    // loses its fraction, and null or "fast" falls back to the default. 0 is kept as 0, which
    // means no cap and must not be mistaken for a missing value.
    struct Case {
        json stored;
        qint64 cap;
    } cases[] = {{0, 0},
                 {3000000, PLAYLIST_BACKGROUND_RATE_BPS},
                 {"524288", 524288},
                 {nullptr, PLAYLIST_BACKGROUND_RATE_BPS},
                 {"fast", PLAYLIST_BACKGROUND_RATE_BPS},
                 {1048576.9, 1048576},
                 {10485760, 10485760}};
    EXPECT_EQ(w->_background_rate_limit(), PLAYLIST_BACKGROUND_RATE_BPS); // missing
    for (const Case& c : cases) {
        w->_update_config_value("backgroundRateBps", c.stored);
        EXPECT_EQ(w->_background_rate_limit(), c.cap) << c.stored.dump();
    }
}

TEST_F(WindowPlaylists, CapAppliesToThrottledRefreshesWhilePlaying) {
    // Both downloads get no answer, so they stay alive while the limits change around them.
    route("/capped.m3u", {{"no_response", true}});
    route("/free.m3u", {{"no_response", true}});
    w->multiview_active = false;
    w->videoWidget->playback_started = false;
    // Set to a value of its own, so the checks can tell the configured cap from no cap at all.
    w->_update_config_value("backgroundRateBps", 524288);
    // Nothing plays, so the limit is 0 in spite of the configured cap.
    EXPECT_EQ(w->_playlist_refresh_rate_limit(), 0);
    w->multiview_active = true; // multiview counts as playing
    EXPECT_EQ(w->_playlist_refresh_rate_limit(), 524288);
    w->multiview_active = false;

    PlaylistFetchThread* capped =
        w->_start_playlist_refresh(server().url(QStringLiteral("/capped.m3u")));
    ASSERT_NE(capped, nullptr);
    EXPECT_EQ(capped->rate_limit_bps.load(), 0); // nothing plays at its start
    ASSERT_NE(w->_playlists->_refresh_rate_timer, nullptr);
    EXPECT_TRUE(w->_playlists->_refresh_rate_timer->isActive());
    // The timer looks again at the limits every 5 seconds. The test calls the update itself and so
    // needn't wait for it.
    EXPECT_EQ(w->_playlists->_refresh_rate_timer->interval(), 5000);
    // Started with extra arguments that exempt it from the cap, as with a reload the user asked
    // for.
    PlaylistFetchThread* free_refresh = w->_start_playlist_refresh(
        server().url(QStringLiteral("/free.m3u")), std::nullopt, false, true);
    ASSERT_NE(free_refresh, nullptr);
    // A foreground download of the same address as the refresh above. The limit of one per address
    // applies to refreshes, so this one may run beside it.
    PlaylistWorkerOptions fg;
    fg.cache_path = *w->_playlist_cache_path(server().url(QStringLiteral("/free.m3u")));
    PlaylistFetchThread* foreground =
        w->_start_playlist_worker(server().url(QStringLiteral("/free.m3u")), std::nullopt, fg);

    w->videoWidget->playback_started = true; // playback starts
    // The change reaches a download that is already running: its limit goes from 0 to 524288,
    // while the exempt refresh and the foreground download keep 0.
    w->_update_playlist_refresh_rate_limits();
    EXPECT_EQ(capped->rate_limit_bps.load(), 524288);
    EXPECT_EQ(free_refresh->rate_limit_bps.load(), 0);
    EXPECT_EQ(foreground->rate_limit_bps.load(), 0);
    w->videoWidget->playback_started = false;
    // The cap is lifted again during the download once playback stops.
    w->_update_playlist_refresh_rate_limits();
    EXPECT_EQ(capped->rate_limit_bps.load(), 0);

    // Nothing will answer these downloads, so they have to be cancelled before the wait.
    for (auto* worker : w->_playlists->_playlist_workers)
        worker->cancel();
    ASSERT_TRUE(wait_idle());
    // This update finds no background download left and stops the timer, so an idle window isn't
    // woken every few seconds.
    w->_update_playlist_refresh_rate_limits();
    EXPECT_FALSE(w->_playlists->_refresh_rate_timer->isActive()); // no background download left
    // Kept to show below that the next refresh uses the same timer object.
    QTimer* timer = w->_playlists->_refresh_rate_timer;
    ASSERT_NE(w->_start_playlist_refresh(server().url(QStringLiteral("/capped.m3u"))), nullptr);
    EXPECT_EQ(w->_playlists->_refresh_rate_timer, timer); // started again, not made again
    EXPECT_TRUE(timer->isActive());
    // Lets the wait in TearDown() end at once instead of running to its limit.
    for (auto* worker : w->_playlists->_playlist_workers)
        worker->cancel();
}

} // namespace
