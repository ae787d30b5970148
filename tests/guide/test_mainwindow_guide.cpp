// The window's guide group end to end against a loopback server: a saved playlist's guide is
// downloaded, indexed in the background and found by channel; a new window takes the index from
// its sidecar; the queues, the sweep, the triggers and the prune as the window runs them.

#include "browser/browser_state.h"
#include "guide/epg_cache.h"
#include "guide/epg_fetch_thread.h"
#include "guide/epg_index.h"
#include "guide/epg_index_thread.h"
#include "guide/epg_sources.h"
#include "guide/guide_state.h"
#include "guide_test_util.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_constants.h"
#include "platform/app_paths.h"
#include "playlists/playlist_state.h"
#include "support/fake_prompter.h"
#include "support/test_http_server.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "xtream/xtream_state.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <fcntl.h>
#include <sys/stat.h>

using Json = nlohmann::ordered_json;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

QString qs(const char* s) {
    return QString::fromUtf8(s);
}

// Builds a guide of three channels with one programme each. With the default prefix, channel 1 has
// the id "ch1.tv", the display name "ch Channel 1" and the title "Show 1". The prefix changes ids
// and names but not titles, so a test that swaps one guide for another must tell them apart by
// channel.
QByteArray guide_xml(const char* prefix = "ch") {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    for (int i = 0; i < 3; ++i)
        xml += QStringLiteral("<channel id=\"%1%2.tv\"><display-name>%1 Channel %2</display-name>"
                              "</channel>\n<programme start=\"20990101100000 +0000\" "
                              "stop=\"20990101110000 +0000\" channel=\"%1%2.tv\"><title>Show %2"
                              "</title></programme>\n")
                   .arg(QLatin1String(prefix))
                   .arg(i)
                   .toUtf8();
    // Padding: a cached guide counts as present only above 1024 bytes.
    return xml + "<!-- " + QByteArray(1100, '.') + " -->\n</tv>\n";
}

// Creates a file with a chosen modification time. An ASSERT in a void helper leaves only the
// helper, so after a failure here the calling test still runs on.
void touch(const QString& path, long long seconds) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    // Closed before the time is set, because a buffered write that reached the disk later would
    // move the modification time to now.
    f.close();
    struct timespec t[2] = {{static_cast<time_t>(seconds), 0}, {static_cast<time_t>(seconds), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), t, 0), 0);
}

class MainWindowGuide : public WindowTest {
protected:
    // The clock is fixed after construction, so it governs only what the window does from here on.
    // With time standing still, a stamp can be compared exactly, and a guide just fetched has age
    // zero under every reload policy.
    std::unique_ptr<MainWindow> window() {
        auto w = std::make_unique<MainWindow>();
        w->_guide->_epg_clock = [] { return 1714572000.0; };
        return w;
    }
    // Returns a copy of the stored entry as it is at the call. A test that waits for another
    // download has to call this again to see the new fields.
    static Json saved(MainWindow& w, const char* name) {
        return w._get_config_dict("savedPlaylists")[name];
    }
    // True when no worker thread is left and no source is waiting for its download. It is also
    // true before anything has started, so it must be polled after a trigger, which records its
    // source before it returns. Tests that go on to use an index wait for its key as well.
    static bool idle(MainWindow& w) {
        return w._guide->_epg_workers.isEmpty() && w._guide->_epg_inflight.empty();
    }

    // A fixture member outlives the locals of the test body, so a window declared in a test is
    // gone before the server its downloads talk to.
    TestHttpServer server;
};

} // namespace

TEST_F(MainWindowGuide, GuideDownloadCarriesTheEntrysUserAgentAndProxy) {
    server.set_route(qs("/g2.xml"), {{"body", guide_xml().toStdString()}});
    const QString url = server.url(qs("/g2.xml"));
    // This second server takes the proxy's part. It is declared before the window, so it is
    // destroyed after it.
    TestHttpServer::Options opt;
    opt.proxy = true;
    TestHttpServer proxy(opt);
    auto w = window();
    w->_update_config_value(
        "savedProxies",
        Json{{"p", Json{{"type", "http"}, {"host", "127.0.0.1"}, {"port", proxy.port()}}}});
    // The entry holds only the name "p" of its proxy. Host and port have to be looked up in
    // savedProxies, which is why that list is stored first.
    w->_update_config_value(
        "savedPlaylists",
        Json{{"Box", Json{{"mode", "url"},
                          {"value", "http://lists/box.m3u"},
                          {"epg_url", url.toStdString()},
                          {"userAgent", Json{{"enabled", true}, {"value", "Guide/3"}}},
                          {"proxy", Json{{"enabled", true}, {"name", "p"}}}}}});
    w->_trigger_playlist_epg_background(qs("Box"));
    ASSERT_TRUE(wait_until([&] { return idle(*w); }));
    const auto log = proxy.requests();
    ASSERT_FALSE(log.empty());
    // A client sends a plain HTTP proxy the absolute URL in the request line and an origin server
    // only the path. The full URL in the proxy's own log therefore shows that the download went
    // through it.
    EXPECT_EQ(log.back()["target"], url.toStdString());
    EXPECT_EQ(log.back()["headers"]["User-Agent"], "Guide/3");
}

TEST_F(MainWindowGuide, GuideDownloadsIndexesAndComesBackFromTheSidecar) {
    ASSERT_TRUE(server.running());
    server.set_route(qs("/guide.xml"), {{"body", guide_xml().toStdString()}});
    const QString url = server.url(qs("/guide.xml"));
    {
        auto w = window();
        // The entry starts with an old error text, so the empty epg_last_error checked below
        // proves that a success clears it and not merely that none was written.
        w->_update_config_value("savedPlaylists",
                                Json{{"News", Json{{"mode", "url"},
                                                   {"value", "http://lists/news.m3u"},
                                                   {"epg_url", url.toStdString()},
                                                   {"epg_last_error", "old"}}}});
        // Lookups are answered from the index of the open source, here "playlist::News", so the
        // key has to be set before the first one.
        w->current_playlist_key = qs("News");
        w->_trigger_playlist_epg_background(qs("News"));
        // The source counts as in flight as soon as the trigger returns, before the event loop has
        // run. This is what keeps the wait below from passing at once.
        EXPECT_EQ(w->_guide->_epg_inflight.count({qs("playlist"), qs("News")}), 1u);
        ASSERT_TRUE(wait_until(
            [&] { return idle(*w) && w->_guide->_epg_indices.contains(qs("playlist::News")); }));

        const Json entry = saved(*w, "News");
        const QString installed = epg_cache_xml_path(w->config_dir, url);
        EXPECT_EQ(entry["epg_path"], installed.toStdString());
        EXPECT_EQ(entry["epg_channels"], 3);
        EXPECT_EQ(entry["epg_programmes"], 3);
        EXPECT_EQ(entry["epg_size"], guide_xml().size());
        EXPECT_EQ(entry["epg_last_error"], "");
        EXPECT_EQ(entry["epg_last_update"].get<std::string>().size(), 19u);
        EXPECT_TRUE(QFileInfo::exists(epg_index_cache_path(installed)));

        // By guide id (blanks and capitals do not matter), then by display name alone.
        const auto by_id = w->_match_epg_programmes(qs("nothing"), qs("  CH1.tv "));
        // The channel name matches nothing here, so the hit can come only from the guide id.
        ASSERT_TRUE(by_id);
        EXPECT_EQ(by_id->front().title, qs("Show 1"));
        const auto by_name = w->_match_epg_programmes(qs("ch Channel 2"));
        ASSERT_TRUE(by_name);
        EXPECT_EQ(by_name->front().title, qs("Show 2"));
        // Neither a name nor an id that the guide lacks gives a result, and a channel with no name
        // at all gives an empty result too.
        EXPECT_FALSE(w->_match_epg_programmes(qs("Unknown"), qs("none.tv")));
        EXPECT_FALSE(w->_match_epg_programmes(std::nullopt));
        // The next window knows the playlist and its epg_path only from the stored configuration,
        // so the changes are written out before this window goes.
        w->_flush_config_now();
    }
    // A restart: the first lookup starts reading the sidecar on a worker (the window does not
    // wait for it); the index arrives without a build and answers the next lookup.
    auto w = window();
    w->current_playlist_key = qs("News");
    // Capturing starts before the lookup and ends once the index is in, because the log lines are
    // what tell an index read from the sidecar from one built out of the guide.
    CaptureStdout();
    EXPECT_FALSE(w->_match_epg_programmes(std::nullopt, qs("ch0.tv")));
    ASSERT_EQ(w->_guide->_epg_workers.size(), 1);
    // The type of the only worker shows that the sidecar is being read. A build would run in a
    // different thread class.
    EXPECT_TRUE(qobject_cast<EpgIndexCacheLoader*>(*w->_guide->_epg_workers.begin()));
    w->_match_epg_programmes(std::nullopt, qs("ch0.tv")); // no second load while one runs
    EXPECT_EQ(w->_guide->_epg_workers.size(), 1);
    ASSERT_TRUE(wait_until(
        [&] { return idle(*w) && w->_guide->_epg_indices.contains(qs("playlist::News")); }));
    const std::string out = GetCapturedStdout();
    const auto again = w->_match_epg_programmes(std::nullopt, qs("ch0.tv"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->front().title, qs("Show 0"));
    // The two checks belong together: the index came from the cache, and no indexing of the guide
    // was announced besides.
    EXPECT_NE(out.find("channel keys (from cache)"), std::string::npos) << out;
    EXPECT_EQ(out.find("[EPG] Indexing "), std::string::npos) << out;

    // A damaged sidecar (newer than the guide, but not an index) is rebuilt from the guide.
    const QString sidecar = epg_index_cache_path(epg_cache_xml_path(w->config_dir, url));
    // The window goes before the sidecar is damaged, so that the next one starts with no index in
    // memory and has to open the file.
    w.reset();
    {
        QFile f(sidecar);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("{\"not\": [an index");
    }
    auto w2 = window();
    w2->current_playlist_key = qs("News");
    CaptureStdout();
    // The result is ignored on purpose: this lookup only sets off the load. The guide is found by
    // the second lookup, after the wait.
    w2->_match_epg_programmes(std::nullopt, qs("ch0.tv"));
    ASSERT_TRUE(wait_until(
        [&] { return idle(*w2) && w2->_guide->_epg_indices.contains(qs("playlist::News")); }));
    const std::string rebuilt = GetCapturedStdout();
    EXPECT_NE(rebuilt.find("is damaged or holds an empty index"), std::string::npos) << rebuilt;
    EXPECT_NE(rebuilt.find("[EPG] Indexing "), std::string::npos) << rebuilt;
    EXPECT_TRUE(w2->_match_epg_programmes(std::nullopt, qs("ch0.tv")));
    // One request for all three windows: the restart and the rebuild both worked from the guide
    // file already on disk.
    EXPECT_EQ(server.requests().size(), 1u);
}

// A playlist that names its guide only in its header, a guide written without stops: auto-detect
// fetches it once the playlist is loaded, and each programme ends where the next one starts.
TEST_F(MainWindowGuide, AHeaderNamedGuideIsFetchedAndStopsComeFromTheNextStarts) {
    ASSERT_TRUE(server.running());
    QByteArray xml =
        "<?xml version=\"1.0\"?>\n<tv><channel id=\"a.tv\"><display-name>A</display-name>"
        "</channel>\n";
    // The programmes start at 10:00, 11:30 and 12:00 and name no stop. Only the first two have a
    // following start to take one from.
    for (const char* start : {"20990101100000", "20990101113000", "20990101120000"})
        xml += QByteArray("<programme start=\"") + start +
               " +0000\" channel=\"a.tv\"><title>T</title></programme>\n";
    xml += "<!-- " + QByteArray(1100, '.') + " -->\n</tv>\n";
    server.set_route(qs("/header.xml"), {{"body", xml.toStdString()}});
    const QString guide_url = server.url(qs("/header.xml"));
    QTemporaryDir dir;
    const QString list = dir.filePath(qs("list.m3u"));
    {
        QFile f(list);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The header offers three candidates: a local path in url-tvg, then two comma-separated
        // addresses in x-tvg-url. The expected choice is the first http address, so the path is
        // passed over although it comes first, and the address after the comma is not used.
        f.write("#EXTM3U url-tvg=\"/local.xml\" x-tvg-url=\"" + guide_url.toUtf8() +
                ",http://127.0.0.1:1/second.xml\"\n#EXTINF:-1 tvg-id=\"a.tv\",A\n"
                "http://127.0.0.1:1/a\n");
    }
    auto w = window();
    w->_update_config_value("savedPlaylists",
                            Json{{"L", Json{{"mode", "file"}, {"value", list.toStdString()}}}});
    // The stored entry has no epg_url, so whatever address is found for it has to come from the
    // header of the list file.
    const Json entry = saved(*w, "L");
    EXPECT_EQ(w->_playlist_epg_url(entry), guide_url);
    // The derivation keeps its precedence; a URL of the entry's own wins over both.
    EXPECT_EQ(
        w->_playlist_epg_url(Json{{"value", list.toStdString()}, {"epg_url", "http://own/g"}}),
        qs("http://own/g"));
    // With epg_auto off the header is not consulted, and the empty string means that the playlist
    // has no guide.
    EXPECT_EQ(w->_playlist_epg_url(Json{{"value", list.toStdString()}, {"epg_auto", false}}),
              QString());
    // The prune keeps the copies of the guide the header names.
    EXPECT_TRUE(w->_epg_cache_live_keys().contains(epg_cache_key(guide_url)));

    // The list is never opened in the window here. The call stands in for the moment after a load
    // at which a guide named by the header is fetched for the first time.
    w->_fetch_first_header_guide(qs("L"));
    ASSERT_TRUE(wait_until(
        [&] { return idle(*w) && w->_guide->_epg_indices.contains(qs("playlist::L")); }));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0]["path"], "/header.xml");
    EXPECT_EQ(saved(*w, "L")["epg_path"],
              epg_cache_xml_path(w->config_dir, guide_url).toStdString());
    // This points into the index held by the window, so it is good only while that index stays
    // installed. Nothing below runs the event loop before the last use.
    const EpgProgrammeListPtr* progs = w->_guide->_epg_indices[qs("playlist::L")].find(qs("a.tv"));
    ASSERT_TRUE(progs);
    const double ten = 4070944800.0; // 2099-01-01 10:00 UTC
    ASSERT_EQ((*progs)->size(), 2u) << "the last one, without a stop, is left out";
    EXPECT_EQ((**progs)[0].start, ten);
    // The first programme runs from 10:00 to the next start at 11:30, which is 90 minutes or 5400
    // seconds. The second ends at 12:00, two hours or 7200 seconds after ten.
    EXPECT_EQ((**progs)[0].stop, ten + 5400);
    EXPECT_EQ((**progs)[1].stop, ten + 7200);
    // Fetched once: the next load leaves the guide to the reload policy.
    w->_fetch_first_header_guide(qs("L"));
    // A download would be in flight as soon as the call returns, so being idle without any wait
    // shows that none was started.
    EXPECT_TRUE(idle(*w));
}

// A guide served as a ".xml.gz" file, written by a grabber that declares its entities: it is
// downloaded, inflated, indexed and found by channel like a plain one.
TEST_F(MainWindowGuide, GzipGuideWithEntitiesDownloadsIndexesAndIsFound) {
    ASSERT_TRUE(server.running());
    QByteArray xml = guide_xml();
    // The document type has to stand before the root element. It declares nbsp only, so the title
    // edited next holds one entity the guide explains and one, eacute, that it does not.
    xml.replace("<tv>", "<!DOCTYPE tv [ <!ENTITY nbsp \"&#160;\"> ]>\n<tv>");
    // The trailing "<" ties the match to the title text, so the other two programmes stay as they
    // are.
    xml.replace("Show 1<", "Show&nbsp;1 &eacute;<");
    // Compressed bytes are not valid UTF-8 and cannot go into a JSON string as they are, so the
    // route takes them as base64. The response is declared as a gzip file, not as a gzip content
    // encoding, which leaves the inflating to the download code.
    server.set_route(qs("/guide.xml.gz"), {{"body_b64", gzip_of(xml).toBase64().toStdString()},
                                           {"headers", {{"Content-Type", "application/gzip"}}}});
    const QString url = server.url(qs("/guide.xml.gz"));
    auto w = window();
    w->_update_config_value("savedPlaylists", Json{{"Gz", Json{{"mode", "url"},
                                                               {"value", "http://lists/gz.m3u"},
                                                               {"epg_url", url.toStdString()}}}});
    w->current_playlist_key = qs("Gz");
    w->_trigger_playlist_epg_background(qs("Gz"));
    ASSERT_TRUE(wait_until(
        [&] { return idle(*w) && w->_guide->_epg_indices.contains(qs("playlist::Gz")); }));
    const Json entry = saved(*w, "Gz");
    EXPECT_EQ(entry["epg_last_error"], "");
    EXPECT_EQ(entry["epg_channels"], 3);
    // The recorded size is that of the inflated guide, not of the bytes that came over the
    // network.
    EXPECT_EQ(entry["epg_size"], xml.size());
    const auto found = w->_match_epg_programmes(qs("ch Channel 1"), qs("ch1.tv"));
    ASSERT_TRUE(found);
    // The declared entity becomes a real no-break space, while the undeclared one stays in the
    // title as written and does not make the whole guide fail.
    EXPECT_EQ(found->front().title, QStringView(u"Show\u00a01 &eacute;").toString());
}

TEST_F(MainWindowGuide, SourcesSharingAUrlJoinOneDownloadAndAllAreCleared) {
    ASSERT_TRUE(server.running());
    // The body goes out in small chunks with pauses, so the download takes long enough for others
    // to join it.
    server.set_route(
        qs("/shared.xml"),
        {{"body", guide_xml().toStdString()}, {"chunk_size", 256}, {"chunk_delay", 0.02}});
    const std::string url = server.url(qs("/shared.xml")).toStdString();
    auto w = window();
    w->_update_config_value("savedPlaylists", Json{{"A", Json{{"value", "x"}, {"epg_url", url}}},
                                                   {"B", Json{{"value", "y"}, {"epg_url", url}}}});
    w->_trigger_playlist_epg_background(qs("A"));
    w->_trigger_playlist_epg_background(qs("B"));
    w->_trigger_playlist_epg_background(qs("A"));
    // Three triggers, one download: B joins because it has the same URL, and the second trigger
    // for A adds nothing since A is in flight already. The in-flight set counts sources, not
    // downloads, hence two entries.
    EXPECT_EQ(w->_guide->_epg_download_queue.running(), 1);
    EXPECT_EQ(w->_guide->_epg_inflight.size(), 2u);
    ASSERT_TRUE(wait_until([&] {
        return idle(*w) && w->_guide->_epg_indices.contains(qs("playlist::A")) &&
               w->_guide->_epg_indices.contains(qs("playlist::B"));
    }));
    EXPECT_EQ(server.requests().size(), 1u);
    // A single download has to update the entries of all the sources that joined it, not just the
    // one that started it.
    EXPECT_EQ(saved(*w, "A")["epg_channels"], 3);
    EXPECT_EQ(saved(*w, "B")["epg_channels"], 3);
}

TEST_F(MainWindowGuide, AtMostTwoDownloadsAndTheOpenSourceGoesFirst) {
    ASSERT_TRUE(server.running());
    Json playlists = Json::object();
    // Each playlist gets an address of its own, so none of the downloads can be joined with
    // another and all six compete for the two slots. The slow chunks keep the slots taken while
    // the queue is inspected.
    for (int i = 0; i < 6; ++i) {
        const std::string path = "/g" + std::to_string(i) + ".xml";
        server.set_route(
            QString::fromStdString(path),
            {{"body", guide_xml().toStdString()}, {"chunk_size", 128}, {"chunk_delay", 0.01}});
        playlists["P" + std::to_string(i)] = Json{
            {"value", "z"}, {"epg_url", server.url(QString::fromStdString(path)).toStdString()}};
    }
    auto w = window();
    w->_update_config_value("savedPlaylists", playlists);
    w->_update_config_value("epgReloadPolicy", "6h");
    w->current_playlist_key = qs("P4");
    // Every guide is due (none is cached); the sweep hands the open one over first.
    w->_auto_update_due_epg(qs("timer"));
    // Waiting sources count as in flight too: two running and four waiting make six.
    EXPECT_EQ(w->_guide->_epg_inflight.size(), 6u);
    EXPECT_TRUE(w->_guide->_epg_download_queue.waiting_list().size() == 4);
    EXPECT_EQ(w->_guide->_epg_download_queue.running(), 2);
    EXPECT_EQ(w->_guide->_epg_download_queue.waiting(), 4);
    // The open source and the first other one run; the rest wait in stored order.
    const auto url_of = [&](int i) {
        return QString::fromStdString(
            playlists["P" + std::to_string(i)]["epg_url"].get<std::string>());
    };
    EXPECT_TRUE(w->_guide->_epg_download_queue.is_running(url_of(4)));
    EXPECT_TRUE(w->_guide->_epg_download_queue.is_running(url_of(0)));
    QStringList waiting;
    for (const EpgDownloadRequest& r : w->_guide->_epg_download_queue.waiting_list())
        waiting.append(r.url);
    EXPECT_EQ(waiting, (QStringList{url_of(1), url_of(2), url_of(3), url_of(5)}));
    // A request of the open source goes ahead of everything that waits; one for a URL that
    // already waits joins it where it is, even from the open source.
    server.set_route(qs("/g6.xml"), {{"body", guide_xml().toStdString()}});
    // P6 is added after the sweep, so its address is neither running nor waiting yet, and its
    // request has to find a place in the queue.
    playlists["P6"] = Json{{"value", "z"}, {"epg_url", server.url(qs("/g6.xml")).toStdString()}};
    w->_update_config_value("savedPlaylists", playlists);
    w->current_playlist_key = qs("P6");
    w->_trigger_playlist_epg_background(qs("P6"));
    EXPECT_EQ(w->_guide->_epg_download_queue.waiting_list().front().url, url_of(6));
    // P3 becomes the open source while its address is already third among those waiting after P6
    // and P1. Joining does not move it, so the order stays 6, 1, 2, 3, 5.
    w->current_playlist_key = qs("P3");
    w->_trigger_playlist_epg_background(qs("P3"));
    waiting.clear();
    for (const EpgDownloadRequest& r : w->_guide->_epg_download_queue.waiting_list())
        waiting.append(r.url);
    EXPECT_EQ(waiting, (QStringList{url_of(6), url_of(1), url_of(2), url_of(3), url_of(5)}));
    int most = 0;
    // The condition also samples how many fetches run at each poll. Index workers share the same
    // set, so the cast picks out the downloads.
    ASSERT_TRUE(wait_until([&] {
        int fetches = 0;
        for (QThread* t : w->_guide->_epg_workers)
            fetches += qobject_cast<EPGXmlFetchThread*>(t) ? 1 : 0;
        most = std::max(most, fetches);
        return idle(*w) && w->_guide->_epg_download_queue.waiting() == 0;
    }));
    EXPECT_EQ(most, 2);
    // Six addresses from the sweep and the one of P6 make seven. The extra trigger for P3 joined a
    // waiting request and added none.
    EXPECT_EQ(server.requests().size(), 7u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(saved(*w, ("P" + std::to_string(i)).c_str())["epg_last_error"], "") << i;
    // Nothing is due any more: a second sweep hands nothing over.
    server.clear_requests();
    // The window's clock has not moved, so each guide is zero seconds old against a limit of six
    // hours.
    w->_auto_update_due_epg(qs("timer"));
    EXPECT_TRUE(w->_guide->_epg_inflight.empty());
}

TEST_F(MainWindowGuide, AFailedDownloadRecordsTheMaskedErrorOnly) {
    ASSERT_TRUE(server.running());
    server.set_route(qs("/xmltv.php"), {{"status", 404}, {"body", "no"}});
    auto w = window();
    const std::string server_url = server.base_url().toStdString();
    // The password holds an ampersand, which would split the query if it were not escaped. The
    // epg_path and the userAgent without a value are there to show that a failure leaves the rest
    // of the record alone.
    w->_update_config_value("xtreamAccounts",
                            Json::array({Json{{"name", "Acc"},
                                              {"server", server_url},
                                              {"username", "me"},
                                              {"password", "s3cret&x"},
                                              {"epg_path", "/kept.xml"},
                                              {"userAgent", {{"enabled", true}}}}}));
    w->trigger_xtream_epg_update(qs("Acc"));
    ASSERT_TRUE(wait_until([&] { return idle(*w); }));
    const Json acc = w->_get_config_list("xtreamAccounts")[0];
    EXPECT_EQ(acc["epg_path"], "/kept.xml");
    EXPECT_FALSE(acc.contains("epg_channels"));
    // A guide that never downloaded has no last update, only the failure's time.
    EXPECT_EQ(acc.value("epg_last_update", std::string()), "");
    EXPECT_EQ(acc["epg_last_failure"].get<std::string>().size(), 19u);
    const std::string error = acc["epg_last_error"].get<std::string>();
    EXPECT_FALSE(error.empty());
    // In the address the password appears as "s3cret%26x", so the search uses the part that the
    // plain and the escaped form share.
    EXPECT_EQ(error.find("s3cret"), std::string::npos) << error;
    EXPECT_TRUE(acc.contains("userAgent"));
    ASSERT_EQ(server.requests().size(), 1u);
    // The ampersand of the password arrives as %26, while the one between the two parameters stays
    // as it is.
    EXPECT_EQ(server.requests()[0]["path"], "/xmltv.php?username=me&password=s3cret%26x");
    EXPECT_TRUE(w->_guide->_epg_indices.isEmpty());
}

// An account whose server was saved as host and port only (as the form asks for it, and as
// older records hold it) gets its guide from that server like any other.
TEST_F(MainWindowGuide, AnAccountSavedWithoutASchemeGetsItsGuide) {
    ASSERT_TRUE(server.running());
    server.set_route(qs("/xmltv.php"), {{"body", guide_xml().toStdString()}});
    auto w = window();
    QString host = server.base_url();
    ASSERT_TRUE(host.startsWith(qs("http://")));
    host.remove(0, 7);
    w->_update_config_value("xtreamAccounts", Json::array({Json{{"name", "Acc"},
                                                                {"server", host.toStdString()},
                                                                {"username", "me"},
                                                                {"password", "pw"}}}));
    w->_trigger_xtream_epg_background(qs("Acc"));
    ASSERT_TRUE(wait_until([&] { return idle(*w); }));
    ASSERT_EQ(server.requests().size(), 1u);
    // The request reaches the server with the same path and query as for an account saved with its
    // scheme.
    EXPECT_EQ(server.requests()[0]["path"], "/xmltv.php?username=me&password=pw");
    const Json acc = w->_get_config_list("xtreamAccounts")[0];
    EXPECT_EQ(acc.value("epg_last_error", std::string()), "");
    EXPECT_FALSE(acc.value("epg_last_update", std::string()).empty());
}

TEST_F(MainWindowGuide, AFailedUpdateKeepsTheLastGoodOneAndIsTriedAgainAfterTheBackOff) {
    ASSERT_TRUE(server.running());
    server.set_route(qs("/flaky.xml"), {{"body", guide_xml().toStdString()}});
    // The window reads this variable through a reference. It is declared before the window so that
    // it outlives it, and the test moves time on by adding to it.
    double clock = 1714572000.0;
    auto w = window();
    w->_guide->_epg_clock = [&clock] { return clock; };
    // Two clocks are at work: the retry timer waits in real time, here 300 milliseconds, while the
    // question of whether a guide is due is settled by the injected clock.
    w->_guide->_epg_retry_delay_ms = 300;
    w->_update_config_value(
        "savedPlaylists",
        Json{{"F", Json{{"value", "z"}, {"epg_url", server.url(qs("/flaky.xml")).toStdString()}}}});
    ASSERT_TRUE(w->_auto_update_playlist_epg(qs("F"), qs("24h"), qs("timer")));
    ASSERT_TRUE(wait_until([&] { return idle(*w); }));
    const std::string good = format_epg_stamp(clock).toStdString();
    EXPECT_EQ(saved(*w, "F")["epg_last_update"], good);

    // A day later the server fails: the good update's time stays, the failure has its own.
    server.set_route(qs("/flaky.xml"), {{"status", 500}, {"body", "down"}});
    // The policy allows 24 hours, or 86400 seconds, between updates. Ten seconds more make the
    // guide due.
    clock += 86400 + 10;
    ASSERT_TRUE(w->_auto_update_playlist_epg(qs("F"), qs("24h"), qs("timer")));
    ASSERT_TRUE(wait_until([&] { return idle(*w); }));
    Json entry = saved(*w, "F");
    EXPECT_EQ(entry["epg_last_update"], good);
    EXPECT_EQ(entry["epg_last_failure"], format_epg_stamp(clock).toStdString());
    EXPECT_FALSE(entry["epg_last_error"].get<std::string>().empty());
    EXPECT_EQ(server.requests().size(), 2u);
    // Within the back-off nothing is due.
    EXPECT_FALSE(w->_auto_update_playlist_epg(qs("F"), qs("24h"), qs("startup")));
    // Once it is over, the retry the failure scheduled fetches again.
    server.set_route(qs("/flaky.xml"), {{"body", guide_xml().toStdString()}});
    // The server is repaired first and the clock moved second, so that the scheduled retry finds
    // both the back-off over and a guide to fetch. No trigger is called here: the third request
    // can come only from that timer.
    clock += EPG_FAILURE_BACKOFF_SECONDS;
    ASSERT_TRUE(wait_until([&] { return server.requests().size() == 3u && idle(*w); }));
    entry = saved(*w, "F");
    EXPECT_EQ(entry["epg_last_update"], format_epg_stamp(clock).toStdString());
    // A success empties the failure's time and text, so neither is left over from the failed try.
    EXPECT_EQ(entry["epg_last_failure"], "");
    EXPECT_EQ(entry["epg_last_error"], "");
    EXPECT_EQ(prompts.count(qs("warning")), 0) << "automatic tries fail silently";

    // A manual update that fails says why.
    server.set_route(qs("/flaky.xml"), {{"status", 500}, {"body", "down"}});
    // The failure to come schedules a retry as well. An hour's delay keeps it out of the rest of
    // the test.
    w->_guide->_epg_retry_delay_ms = 3600 * 1000;
    // The guide was updated at this very clock reading, so no policy would call it due. A manual
    // update goes ahead regardless.
    w->trigger_playlist_epg_update(qs("F"));
    ASSERT_TRUE(wait_until([&] { return idle(*w); }));
    ASSERT_EQ(prompts.count(qs("warning")), 1);
    EXPECT_TRUE(prompts.last(qs("warning"))->text.contains(qs("500")))
        << prompts.last(qs("warning"))->text.toStdString();
}

TEST_F(MainWindowGuide, ManualTriggersExplainRefusals) {
    auto w = window();
    // Local names a plain file and no guide, and Off has epg_auto turned off. Both end up without
    // a guide address and are refused in the same words.
    w->_update_config_value("savedPlaylists",
                            Json{{"Local", Json{{"value", "/home/me/list.m3u"}}},
                                 {"Off", Json{{"value", "http://h/get.php?username=u&password=p"},
                                              {"epg_auto", false}}}});
    w->_update_config_value(
        "xtreamAccounts",
        Json::array(
            {Json{{"name", "Acc"}, {"server", "http://h"}, {"username", "u"}},
             Json{
                 {"name", "Full"}, {"server", "http://h"}, {"username", "u"}, {"password", "p"}}}));
    w->trigger_playlist_epg_update(qs("Missing"));
    w->trigger_playlist_epg_update(qs("Local"));
    w->trigger_playlist_epg_update(qs("Off"));
    w->trigger_xtream_epg_update(qs("Acc"));  // no password: not listed
    w->trigger_xtream_epg_update(qs("full")); // case counts
    ASSERT_EQ(prompts.calls.size(), 5);
    // The texts are in the order of the calls above. An account that cannot be used for want of a
    // password gets the same answer as one that does not exist.
    const QStringList texts{qs("Playlist not found."),
                            qs("No TV guide URL configured for this playlist."),
                            qs("No TV guide URL configured for this playlist."),
                            qs("Account not found."), qs("Account not found.")};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(prompts.calls[i].title, qs("TV Guide"));
        EXPECT_EQ(prompts.calls[i].text, texts[i]);
    }
    // An unknown playlist is reported as a warning, a playlist without a guide only as
    // information.
    EXPECT_EQ(prompts.calls[0].kind, qs("warning"));
    EXPECT_EQ(prompts.calls[1].kind, qs("information"));
    // The silent forms say nothing and start nothing.
    w->_trigger_playlist_epg_background(qs("Local"));
    w->_trigger_xtream_epg_background(qs("Acc"));
    EXPECT_EQ(prompts.calls.size(), 5);
    EXPECT_TRUE(w->_guide->_epg_inflight.empty());
    EXPECT_TRUE(w->_guide->_epg_workers.isEmpty());

    // The open source is matched to a saved entry by its key first. The key here is no saved name,
    // so the display name decides, and with neither matching there is no entry.
    w->current_playlist_key = qs("http://unsaved");
    w->current_playlist_name = qs("Off");
    EXPECT_EQ(w->_find_current_playlist_entry_name(), qs("Off"));
    w->current_playlist_key = qs("Local");
    EXPECT_EQ(w->_find_current_playlist_entry_name(), qs("Local"));
    w->current_playlist_key = qs("none");
    w->current_playlist_name = qs("none");
    EXPECT_EQ(w->_find_current_playlist_entry_name(), std::nullopt);
}

TEST_F(MainWindowGuide, ReloadTimerAndStartupSweep) {
    auto w = window();
    ASSERT_TRUE(w->_guide->_epg_auto_timer);
    EXPECT_TRUE(w->_guide->_epg_auto_timer->isActive()); // the default "24h"
    // The interval is in milliseconds: 24 hours of 3600 seconds, times 1000.
    EXPECT_EQ(w->_guide->_epg_auto_timer->interval(), 86400000);
    EXPECT_TRUE(w->_guide->_epg_startup_reload_pending);
    w->_update_config_value("epgReloadPolicy", "startup");
    // With true, the call also decides anew whether a startup sweep is owed. The startup policy
    // owes one but needs no repeating timer, while manual needs neither.
    w->_configure_epg_auto_reload(true);
    EXPECT_FALSE(w->_guide->_epg_auto_timer->isActive());
    EXPECT_TRUE(w->_guide->_epg_startup_reload_pending);
    w->_update_config_value("epgReloadPolicy", "manual");
    w->_configure_epg_auto_reload(true);
    EXPECT_FALSE(w->_guide->_epg_auto_timer->isActive());
    EXPECT_FALSE(w->_guide->_epg_startup_reload_pending);
    w->_update_config_value("epgReloadPolicy", "12h");
    // Without the argument only the timer follows the new policy, here 12 hours or 43200000
    // milliseconds. The sweep stays not owed, as manual left it.
    w->_configure_epg_auto_reload();
    EXPECT_EQ(w->_guide->_epg_auto_timer->interval(), 43200000);
    EXPECT_FALSE(w->_guide->_epg_startup_reload_pending); // kept without reset

    // The owed sweep runs once, after the (injected) delay.
    ASSERT_TRUE(server.running());
    server.set_route(qs("/s.xml"), {{"body", guide_xml().toStdString()}});
    w->_update_config_value(
        "savedPlaylists",
        Json{{"S", Json{{"value", "z"}, {"epg_url", server.url(qs("/s.xml")).toStdString()}}}});
    // The flag was left unset above, so it is set again here. Otherwise the two schedule calls
    // below would have no sweep to run.
    w->_configure_epg_auto_reload(true);
    w->_guide->_epg_startup_sweep_delay_ms = 10;
    w->_schedule_startup_epg_reload();
    // Scheduling twice must still give a single sweep, which the one request counted at the end
    // confirms.
    w->_schedule_startup_epg_reload();
    ASSERT_TRUE(wait_until([&] { return !w->_guide->_epg_startup_reload_pending && idle(*w); }));
    ASSERT_TRUE(wait_until([&] { return w->_guide->_epg_indices.contains(qs("playlist::S")); }));
    // Lets events still queued run before the requests are counted, so that a second sweep could
    // show itself.
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(saved(*w, "S")["epg_last_update"], format_epg_stamp(1714572000.0).toStdString());
}

TEST_F(MainWindowGuide, PruneRunsOnCopiesAndOutlivesTheWindow) {
    auto w = window();
    const QString folder = w->_epg_cache_dir();
    const QString orphan = folder + qs("/0000000000000000.xml");
    const QString live = epg_cache_xml_path(w->config_dir, qs("http://g/live.xml"));
    // The playlist cache is pruned by the same thread, first.
    const QString stray_playlist = w->_playlist_cache_dir() + qs("/0123456789abcdef.m3u");
    // The orphan and the live guide get the same age, so what separates them is that a saved
    // playlist refers to the live one.
    touch(orphan, 1714572000LL - 8 * 86400);
    touch(live, 1714572000LL - 8 * 86400);
    touch(stray_playlist, 1714572000LL);
    // The playlist must be stored before the prune starts, since the thread works on a copy of the
    // live keys and sees no later change.
    w->_update_config_value("savedPlaylists",
                            Json{{"L", Json{{"value", "z"}, {"epg_url", "http://g/live.xml"}}}});
    EXPECT_TRUE(w->_epg_cache_live_keys().contains(epg_cache_key(qs("http://g/live.xml"))));
    w->_prune_caches_background();
    w.reset(); // the thread holds no reference to the window
    // The playlist cache is pruned first, so once the orphan guide is gone the stray playlist has
    // been dealt with too and needs no wait of its own.
    ASSERT_TRUE(wait_until([&] { return !QFileInfo::exists(orphan); }));
    EXPECT_TRUE(QFileInfo::exists(live));
    EXPECT_FALSE(QFileInfo::exists(stray_playlist));
}

TEST_F(MainWindowGuide, ClosingWithDownloadsRunningIsSafe) {
    ASSERT_TRUE(server.running());
    // The guide is over 1100 bytes long, which makes at least 69 chunks of 16 bytes with pauses
    // between them. The download is therefore still under way when the window closes.
    server.set_route(
        qs("/slow.xml"),
        {{"body", guide_xml().toStdString()}, {"chunk_size", 16}, {"chunk_delay", 0.05}});
    auto w = window();
    w->_update_config_value(
        "savedPlaylists",
        Json{{"S", Json{{"value", "z"}, {"epg_url", server.url(qs("/slow.xml")).toStdString()}}}});
    w->_trigger_playlist_epg_background(qs("S"));
    // Both paths are worked out while the window exists. The checks after the reset use these
    // copies only.
    const QString folder = w->_epg_cache_dir();
    const QString dest = epg_cache_xml_path(w->config_dir, server.url(qs("/slow.xml")));
    const auto temporaries = [&] { return QDir(folder).entryList({qs("*.tmp")}, QDir::Files); };
    // Seeing the temporary file first proves that the download has begun to write. Without this,
    // the later check that no such file is left could pass with nothing ever written.
    ASSERT_TRUE(wait_until([&] { return !temporaries().isEmpty(); }));
    w.reset();
    // The cancelled download ends on its own, installs nothing and leaves no temporary file;
    // its late signals and deletion run on an event loop whose window is gone.
    ASSERT_TRUE(wait_until([&] { return temporaries().isEmpty(); }));
    spin(300);
    EXPECT_FALSE(QFileInfo::exists(dest));
}

TEST_F(MainWindowGuide, ReplacedGuideDropsTheIndexAndAnOlderSidecarIsRefused) {
    auto w = window();
    const QString url = qs("http://g/cached.xml");
    const QString xml = epg_cache_xml_path(w->config_dir, url);
    QDir().mkpath(QFileInfo(xml).path());
    {
        QFile f(xml);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(guide_xml("old"));
    }
    // The entry has an address but no epg_path, as if the guide had been cached without the entry
    // knowing of it.
    w->_update_config_value("savedPlaylists",
                            Json{{"C", Json{{"value", "z"}, {"epg_url", url.toStdString()}}}});
    w->current_playlist_key = qs("C");
    // Warm-up finds the cached guide by URL, records its path and builds the index.
    w->_warm_epg_indices();
    EXPECT_EQ(saved(*w, "C")["epg_path"], xml.toStdString());
    ASSERT_TRUE(wait_until(
        [&] { return idle(*w) && w->_guide->_epg_indices.contains(qs("playlist::C")); }));
    ASSERT_TRUE(w->_match_epg_programmes(qs("old Channel 0")));

    // A newer guide replaces the file; its sidecar is now older than the guide.
    {
        QFile f(xml);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(guide_xml("new"));
    }
    const QString sidecar = epg_index_cache_path(xml);
    // A minute ahead of the real time puts the guide clearly after the index built a moment ago,
    // however coarse the file times are. The sidecar is then set far back, so it is older than the
    // guide as well.
    const time_t later = static_cast<time_t>(QDateTime::currentSecsSinceEpoch() + 60);
    struct timespec g[2] = {{later, 0}, {later, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(xml).constData(), g, 0), 0);
    struct timespec t[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(sidecar).constData(), t, 0), 0);
    CaptureStdout();
    // Both copies of the index are out of date: the one in memory is dropped and the sidecar is
    // refused, which leaves a build from the guide. All of that is decided before the call
    // returns, so the log can be read at once.
    w->_ensure_epg_index_loaded(qs("playlist::C"));
    const std::string out = GetCapturedStdout();
    EXPECT_NE(out.find("playlist::C: XML is newer than the loaded index, reparsing"),
              std::string::npos);
    EXPECT_NE(out.find("[EPG] Cached index outdated, will reparse"), std::string::npos) << out;
    EXPECT_FALSE(w->_guide->_epg_indices.contains(qs("playlist::C")));
    EXPECT_EQ(w->_guide->_epg_index_queue.running(), 1);
    // While that build runs, asking again starts nothing more.
    w->_ensure_epg_index_loaded(qs("playlist::C"));
    EXPECT_EQ(w->_guide->_epg_index_queue.running(), 1);
    EXPECT_EQ(w->_guide->_epg_index_queue.waiting(), 0);
    ASSERT_TRUE(wait_until(
        [&] { return idle(*w) && w->_guide->_epg_indices.contains(qs("playlist::C")); }));
    // The channel names tell the guides apart, since the titles are the same in both.
    EXPECT_TRUE(w->_match_epg_programmes(qs("new Channel 1")));
    EXPECT_FALSE(w->_match_epg_programmes(qs("old Channel 1")));
}

TEST_F(MainWindowGuide, IndexResultsInstallUnderTheCap) {
    auto w = window();
    const auto result = [](const char* key) {
        EpgIndexResult r;
        r.key = qs(key);
        r.index.set(qs("x"), std::make_shared<const EpgProgrammeList>(
                                 EpgProgrammeList{{1, 2, qs("T"), {}}}));
        return r;
    };
    // A result without a key belongs to no source and is dropped.
    w->_on_epg_index_ready(result(""));
    EXPECT_TRUE(w->_guide->_epg_indices.isEmpty());
    w->current_playlist_key = qs("A");
    for (const char* key : {"playlist::A", "playlist::B", "playlist::C"})
        w->_on_epg_index_ready(result(key));
    // Three results arrive and two stay. A came first, but it is the open source and is spared, so
    // B goes instead.
    EXPECT_EQ(w->_guide->_epg_index_order, (QStringList{qs("playlist::C"), qs("playlist::A")}));
    EXPECT_TRUE(w->_guide->_epg_indices.contains(qs("playlist::A")));
    EXPECT_FALSE(w->_guide->_epg_indices.contains(qs("playlist::B")));
}

TEST_F(MainWindowGuide, SweepHandsPlaylistsOverBeforeAccountsAndTheOpenAccountFirst) {
    ASSERT_TRUE(server.running());
    // One route answers for every path, so the playlist and the accounts all receive the same
    // guide.
    server.set_route(
        qs("*"), {{"body", guide_xml().toStdString()}, {"chunk_size", 256}, {"chunk_delay", 0.02}});
    auto w = window();
    const std::string base = server.base_url().toStdString();
    w->_update_config_value("savedPlaylists",
                            Json{{"P", Json{{"value", "z"}, {"epg_url", base + "/p.xml"}}}});
    // The account without a name is to be passed over, and Y stands after X so that going first
    // cannot be owed to its place in the list.
    w->_update_config_value(
        "xtreamAccounts",
        Json::array({Json{{"name", "X"}, {"server", base}, {"username", "x"}, {"password", "1"}},
                     Json{{"name", ""}, {"server", base}, {"username", "n"}, {"password", "1"}},
                     Json{{"name", "Y"},
                          {"server", base},
                          {"username", "y"},
                          {"password", "2"},
                          {"epg_offset", 3}}}));
    // An account counts as the open source when the window is in this mode and the account's name
    // matches. The stored record supplies the address and login.
    w->_xtream->xtream_mode = true;
    w->_xtream->xtream_account = Json{{"name", "Y"}};
    w->_guide->_epg_startup_reload_pending = true;
    w->_maybe_run_startup_epg_reload();
    EXPECT_FALSE(w->_guide->_epg_startup_reload_pending);
    // The playlist and the open account Y take the two slots, which leaves X as the only one
    // waiting.
    EXPECT_TRUE(w->_guide->_epg_download_queue.is_running(QString::fromStdString(base + "/p.xml")));
    EXPECT_TRUE(w->_guide->_epg_download_queue.is_running(
        QString::fromStdString(base + "/xmltv.php?username=y&password=2")));
    ASSERT_EQ(w->_guide->_epg_download_queue.waiting(), 1);
    const EpgDownloadRequest& waiting = w->_guide->_epg_download_queue.waiting_list().front();
    // An account that stores no epg_offset is handed over with 0.
    EXPECT_EQ(waiting.context, (Json{{"type", "xtream"}, {"name", "X"}, {"offset", 0}}));
    EXPECT_EQ(w->_guide->_epg_inflight.size(), 3u);
    // A second call finds nothing owed.
    w->_maybe_run_startup_epg_reload();
    EXPECT_EQ(w->_guide->_epg_download_queue.waiting(), 1);
    ASSERT_TRUE(wait_until([&] { return idle(*w); }));
    const Json accounts = w->_get_config_list("xtreamAccounts");
    EXPECT_EQ(accounts[0]["epg_channels"], 3);
    // The unnamed account was not touched, while the results of the other two went to their own
    // records. Y keeps its offset through the update.
    EXPECT_FALSE(accounts[1].contains("epg_channels"));
    EXPECT_EQ(accounts[2]["epg_channels"], 3);
    EXPECT_EQ(accounts[2]["epg_offset"], 3);
}

TEST_F(MainWindowGuide, OpeningASavedPlaylistFetchesItsGuideAfterTheStartupDelay) {
    ASSERT_TRUE(server.running());
    // The first channel has a guide id but a name the guide does not know. The second has no id
    // and can be found by its name only.
    server.set_route(qs("/news.m3u"),
                     {{"body", "#EXTM3U\n#EXTINF:-1 tvg-id=\"ch1.tv\" group-title=\"News\","
                               "First\nhttp://127.0.0.1:9/1.ts\n"
                               "#EXTINF:-1 group-title=\"News\",ch Channel 2\n"
                               "http://127.0.0.1:9/2.ts\n"}});
    server.set_route(qs("/news.xml"), {{"body", guide_xml().toStdString()}});
    const QString list = server.url(qs("/news.m3u"));
    auto w = window();
    w->_update_config_value(
        "savedPlaylists",
        Json{{"News", Json{{"mode", "url"},
                           {"value", list.toStdString()},
                           {"epg_url", server.url(qs("/news.xml")).toStdString()}}}});
    w->_configure_epg_auto_reload(true);
    // The delay leaves time to see the playlist loaded while its guide has not been asked for yet.
    w->_guide->_epg_startup_sweep_delay_ms = 400;
    w->load_playlist_from_url(list, qs("News"));
    // The category list is filled from the loaded playlist, so this marks the end of the load.
    ASSERT_TRUE(wait_until([&] { return w->_browser->categories == QStringList{qs("News")}; }));
    // The guide waits for the delay: only the playlist was asked for so far.
    const auto guide_asked = [&] {
        for (const auto& r : server.requests())
            if (r.value("path", std::string()).find("news.xml") != std::string::npos)
                return true;
        return false;
    };
    EXPECT_FALSE(guide_asked());
    ASSERT_TRUE(wait_until([&] { return w->_guide->_epg_indices.contains(qs("playlist::News")); }));
    EXPECT_TRUE(guide_asked());
    // Both channels find their programmes: by guide id and by display name.
    const auto by_id = w->_match_epg_programmes(qs("First"), qs("ch1.tv"));
    ASSERT_TRUE(by_id);
    EXPECT_EQ(by_id->front().title, qs("Show 1"));
    const auto by_name = w->_match_epg_programmes(qs("ch Channel 2"));
    ASSERT_TRUE(by_name);
    EXPECT_EQ(by_name->front().title, qs("Show 2"));
}

// Guide downloads are background downloads too: while something plays they get the configured
// cap, when they start and at every re-apply, and they keep the re-apply timer running.
TEST_F(MainWindowGuide, GuideDownloadsJoinTheBackgroundRateCap) {
    // The slow body keeps the download running through all the changes of the cap below.
    server.set_route(
        qs("/slow.xml"),
        {{"body", guide_xml().toStdString()}, {"chunk_size", 100}, {"chunk_delay", 0.1}});
    auto w = window();
    w->multiview_active = true; // multiview counts as playing
    w->_update_config_value("backgroundRateBps", 524288);
    w->_launch_epg_xml_fetch(server.url(qs("/slow.xml")), Json{{"type", "playlist"}});
    ASSERT_EQ(w->_guide->_epg_rate_workers.size(), 1);
    // The window's set is where the worker is found, and the pointer is used only until the wait
    // for that set to become empty.
    EPGXmlFetchThread* worker = *w->_guide->_epg_rate_workers.begin();
    EXPECT_EQ(worker->rate_limit_bps.load(), 524288);
    ASSERT_TRUE(w->_playlists->_refresh_rate_timer);
    EXPECT_TRUE(w->_playlists->_refresh_rate_timer->isActive());

    w->multiview_active = false;
    w->_update_playlist_refresh_rate_limits();
    // Zero stands for no cap. The limit is atomic because it is changed while the worker's own
    // thread is running.
    EXPECT_EQ(worker->rate_limit_bps.load(), 0);
    EXPECT_TRUE(w->_playlists->_refresh_rate_timer->isActive()) << "a guide download runs";
    w->multiview_active = true;
    w->_update_config_value("backgroundRateBps", 262144);
    w->_update_playlist_refresh_rate_limits();
    EXPECT_EQ(worker->rate_limit_bps.load(), 262144);

    // The wait gets a longer limit than the others, as the body is sent slowly.
    ASSERT_TRUE(wait_until([&] { return w->_guide->_epg_rate_workers.isEmpty(); }, 30000));
    // Multiview still counts as playing here, so it is the lack of any background download that
    // stops the timer.
    w->_update_playlist_refresh_rate_limits();
    EXPECT_FALSE(w->_playlists->_refresh_rate_timer->isActive());
    w->multiview_active = false;
}
