// The playlist fetch worker against the loopback server: the local road, downloads through
// gzip, redirects and a proxy, the reply's character set and the cached copy, and every way a
// download fails or is cancelled, after which the good cached copy is still what it was.
#include "playlists/playlist_fetch_thread.h"
#include "support/test_files.h"
#include "workers/worker_test_util.h"

#include "playlists/playlist_cache.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using json = nlohmann::ordered_json;
using worker_test::run_to_end;
using worker_test::server;

const QByteArray PLAYLIST = "#EXTM3U\n#EXTINF:-1 group-title=\"News\",One\nhttp://a/1\n"
                            "#EXTINF:-1,Two\nhttp://a/2\n";
// Differs from PLAYLIST, so reading the cache afterwards shows whether a download replaced the
// copy or left it.
const QByteArray GOOD_COPY = "#EXTM3U\n#EXTINF:-1,Old\nhttp://old/1\n";

void route(const char* path, const json& r) {
    server().set_route(QString::fromLatin1(path), r);
}
// Lists and not single values, so that a report sent twice, or a result together with an error,
// shows up.
struct Outcome {
    std::vector<PlaylistFetchResult> results;
    std::vector<WorkerError> errors;
};

// Runs the worker to its end, collecting its reports on this (the GUI) thread.
Outcome run_worker(PlaylistFetchThread& w, const std::function<void()>& after_start = {}) {
    Outcome out;
    // Lives on the calling thread, so signals emitted by the worker thread are queued and the
    // lambdas run here; the lists need no lock. Its end also drops the connections, whose lambdas
    // refer to locals of this function.
    QObject ctx;
    QObject::connect(&w, &PlaylistFetchThread::resultReady, &ctx,
                     [&](const PlaylistFetchResult& r) { out.results.push_back(r); });
    QObject::connect(&w, &PlaylistFetchThread::error, &ctx,
                     [&](const WorkerError& e) { out.errors.push_back(e); });
    // Started after both connections are made, so that no report can be missed.
    w.start();
    if (after_start)
        after_start();
    run_to_end(&w);
    return out;
}

class PlaylistWorker : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Just a path: its folder does not exist until put_good_copy() or a download creates it.
        cache_ = QDir(dir_.path()).filePath(QStringLiteral("playlist_cache/abc.m3u"));
    }
    // A download worker of `path` into the test's cache path, with short time-outs.
    std::unique_ptr<PlaylistFetchThread> downloader(const QString& path, double read = 5.0) {
        // The two empty values are the proxies and the local path. Without a local path the worker
        // takes the download road.
        return std::make_unique<PlaylistFetchThread>(
            server().url(path), QStringLiteral("Mine"), PlaylistFetchTimeout{2.0, read},
            PlaylistFetchThread::Headers{{QStringLiteral("User-Agent"), QStringLiteral("UA/1")}},
            std::nullopt, std::nullopt, cache_);
    }
    // Creates the cache folder if needed and overwrites whatever an earlier round of the same test
    // left there.
    void put_good_copy() {
        QDir().mkpath(QFileInfo(cache_).absolutePath());
        write_file(cache_, GOOD_COPY);
    }
    // Temporaries are made beside the cached copy, with names that begin with its own. A cache
    // folder that does not exist gives an empty list.
    QStringList temporaries() const {
        return QDir(QFileInfo(cache_).absolutePath())
            .entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden);
    }
    QTemporaryDir dir_;
    QString cache_;
};

TEST_F(PlaylistWorker, LocalRoadReadsFilesAndReportsFromCache) {
    const QString path = QDir(dir_.path()).filePath(QStringLiteral("list.m3u"));
    write_file(path, PLAYLIST);
    // The URL and name are only handed through to the result; the content comes from the last
    // argument. No cache path is needed on this road.
    PlaylistFetchThread w(QStringLiteral("http://shown/url"), QStringLiteral("Name"), {}, {}, {},
                          path);
    Outcome out = run_worker(w);
    ASSERT_EQ(out.results.size(), 1u);
    ASSERT_TRUE(out.errors.empty());
    const PlaylistFetchResult& r = out.results[0];
    EXPECT_EQ(r.url, QStringLiteral("http://shown/url"));
    EXPECT_EQ(r.name, QStringLiteral("Name"));
    EXPECT_TRUE(r.from_cache);
    EXPECT_FALSE(r.background);
    ASSERT_EQ(r.channels.size(), 2);
    EXPECT_EQ(r.channels[0].name, QStringLiteral("One"));
    EXPECT_EQ(r.channels[0].category, QStringLiteral("News"));

    // A list saved as UTF-16 is recognised and read whole.
    QByteArray wide("\xFF\xFE");
    // Takes the two bytes of each character as they lie in memory, which on a little-endian
    // machine agrees with the FF FE mark.
    for (const QChar c : QString::fromUtf8(PLAYLIST))
        wide += QByteArray(reinterpret_cast<const char*>(&c), 2);
    write_file(path, wide);
    PlaylistFetchThread w16(path, std::nullopt, {}, {}, {}, path);
    // Each case gets a new worker, and the file is rewritten only after the previous one has
    // ended.
    out = run_worker(w16);
    ASSERT_EQ(out.results.size(), 1u);
    ASSERT_EQ(out.results[0].channels.size(), 2);
    EXPECT_EQ(out.results[0].channels[1].name, QStringLiteral("Two"));

    // A file that is not a playlist is refused, in words about a file, not a server.
    write_file(path, "<html>not a playlist</html>");
    PlaylistFetchThread w2(path, std::nullopt, {}, {}, {}, path);
    out = run_worker(w2);
    EXPECT_TRUE(out.results.empty());
    ASSERT_EQ(out.errors.size(), 1u);
    EXPECT_EQ(out.errors[0].text(), QStringLiteral("The file is not a playlist"));

    PlaylistFetchThread missing(path, std::nullopt, {}, {}, {}, path + QStringLiteral(".none"));
    out = run_worker(missing);
    EXPECT_TRUE(out.results.empty());
    ASSERT_EQ(out.errors.size(), 1u);
    // The wording for a missing file is left open here; it must be one error that says something,
    // and no result.
    EXPECT_FALSE(out.errors[0].text().isEmpty());
}

TEST_F(PlaylistWorker, DownloadWritesTheCacheAndSendsTheGivenHeaders) {
    route("/plain.m3u",
          {{"body_b64", b64(PLAYLIST)}, {"headers", {{"Content-Type", "audio/x-mpegurl"}}}});
    route("/gz.m3u", {{"body_b64", b64(PLAYLIST)}, {"gzip", true}});
    route("/moved", {{"redirect", "/plain.m3u"}, {"status", 301}});
    for (const char* path : {"/plain.m3u", "/gz.m3u", "/moved"}) {
        SCOPED_TRACE(path);
        // The old copy is put back for each path, so every round has to replace it and cannot pass
        // on the last round's file.
        put_good_copy();
        // Empties the log shared by all rounds, so that entry 0 is this worker's first request.
        server().clear_requests();
        auto w = downloader(QString::fromLatin1(path));
        Outcome out = run_worker(*w);
        // The message is built only when the check fails, so errors[0] exists whenever it is read.
        ASSERT_EQ(out.errors.size(), 0u) << out.errors[0].text().toStdString();
        ASSERT_EQ(out.results.size(), 1u);
        EXPECT_FALSE(out.results[0].from_cache);
        EXPECT_EQ(out.results[0].channels.size(), 2);
        // The result carries the address that was asked for, also for /moved, where the content
        // came from /plain.m3u.
        EXPECT_EQ(out.results[0].url, server().url(QString::fromLatin1(path)));
        // The gzip reply is cached unpacked, so all three paths leave the same bytes.
        EXPECT_EQ(read_file(cache_), PLAYLIST);
        EXPECT_TRUE(temporaries().isEmpty());
        const json log = server().requests();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log[0]["headers"]["User-Agent"], "UA/1");
    }
}

TEST_F(PlaylistWorker, CharsetOfTheReplyDecidesDecodingAndTheCachedBytes) {
    // The same name in two encodings: the last letter is C3 A9 in UTF-8 and a lone E9 in Latin-1,
    // which is not valid UTF-8.
    const QByteArray utf8 = "#EXTM3U\n#EXTINF:-1,Caf\xc3\xa9\nhttp://a/1\n";
    const QByteArray latin1 = "#EXTM3U\n#EXTINF:-1,Caf\xe9\nhttp://a/1\n";
    // Pairs a reply with the bytes expected in the cache. A quoted charset name is understood, and
    // an unknown one does not make the download fail. Whenever a reply is decoded as Latin-1, the
    // cache receives UTF-8, so E9 arrives there as C3 A9.
    struct Case {
        const char* content_type;
        QByteArray body;
        QByteArray cached;
    } cases[] = {
        // Served as plain text without a charset: valid UTF-8 keeps its names and bytes.
        {"text/plain", utf8, utf8},
        // ... and bytes that are not UTF-8 are Latin-1, cached as UTF-8.
        {"text/plain", latin1, utf8},
        {"audio/x-mpegurl; charset=\"UTF-8\"", utf8, utf8},
        {"audio/x-mpegurl; charset=iso-8859-1", latin1, utf8},
        {"text/plain; charset=no-such-set", utf8, utf8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content_type);
        route("/cs.m3u",
              {{"body_b64", b64(c.body)}, {"headers", {{"Content-Type", c.content_type}}}});
        auto w = downloader(QStringLiteral("/cs.m3u"));
        Outcome out = run_worker(*w);
        ASSERT_EQ(out.results.size(), 1u);
        ASSERT_EQ(out.results[0].channels.size(), 1);
        EXPECT_EQ(out.results[0].channels[0].name, QStringLiteral("Caf\u00e9"));
        EXPECT_EQ(read_file(cache_), c.cached);
    }
    // No charset at all: bytes kept as downloaded; invalid ones show as U+FFFD.
    route("/raw.m3u",
          {{"body_b64", b64(latin1)}, {"headers", {{"Content-Type", "application/octet-stream"}}}});
    auto w = downloader(QStringLiteral("/raw.m3u"));
    Outcome out = run_worker(*w);
    ASSERT_EQ(out.results.size(), 1u);
    EXPECT_EQ(out.results[0].channels[0].name, QStringLiteral("Caf\ufffd"));
    // The replacement character appears in the channel's name alone; the file still has the E9
    // byte.
    EXPECT_EQ(read_file(cache_), latin1);
}

TEST_F(PlaylistWorker, FailuresReportTheirTextAndKeepTheGoodCopy) {
    const QString base = server().base_url();
    route("/gone", {{"status", 404}, {"body", "nope"}});
    route("/broken", {{"status", 500}, {"body", "oops"}});
    route("/to-gone", {{"redirect", "/gone"}});
    route("/page", {{"body", "<!DOCTYPE html><html><body>hi</body></html>"},
                    {"headers", {{"Content-Type", "text/html"}}}});
    route("/empty", {{"body", ""}});
    // Here and in /short the reply breaks off after 20 bytes, so the worker fails when part of the
    // body may already have been written to its temporary.
    route("/stall", {{"body_b64", b64(PLAYLIST)}, {"stall_after", 20}});
    route("/short", {{"body_b64", b64(PLAYLIST)}, {"close_early", 20}});
    // Exactly one of text and part is filled in for each row. The last two messages are matched in
    // part, ignoring case, because their full wording is not fixed here.
    struct Case {
        const char* path;
        QString text; // exact text, or
        QString part; // a part of it
    } cases[] = {
        {"/gone",
         QStringLiteral("404 Client Error: Not Found for url: ") + base + QStringLiteral("/gone"),
         {}},
        {"/broken",
         QStringLiteral("500 Server Error: Internal Server Error for url: ") + base +
             QStringLiteral("/broken"),
         {}},
        // The final reply's URL, after the redirect.
        {"/to-gone",
         QStringLiteral("404 Client Error: Not Found for url: ") + base + QStringLiteral("/gone"),
         {}},
        {"/page", QStringLiteral("The server did not return a playlist"), {}},
        {"/empty", QStringLiteral("The server did not return a playlist"), {}},
        {"/stall", {}, QStringLiteral("timed out")},
        {"/short", {}, QStringLiteral("Connection failed")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        put_good_copy();
        // A read time-out of one second in place of five keeps the /stall case short.
        auto w = downloader(QString::fromLatin1(c.path), 1.0);
        Outcome out = run_worker(*w);
        EXPECT_TRUE(out.results.empty());
        ASSERT_EQ(out.errors.size(), 1u);
        if (!c.text.isEmpty())
            EXPECT_EQ(out.errors[0].text(), c.text);
        else
            EXPECT_TRUE(out.errors[0].text().contains(c.part, Qt::CaseInsensitive))
                << out.errors[0].text().toStdString();
        // A refused or broken reply must not reach the cache path, even when its status was fine,
        // as with /page.
        EXPECT_EQ(read_file(cache_), GOOD_COPY);
        EXPECT_TRUE(temporaries().isEmpty());
    }
}

TEST_F(PlaylistWorker, WithoutACachePathNothingIsCreated) {
    PlaylistFetchThread w(server().url(QStringLiteral("/plain.m3u")));
    Outcome out = run_worker(w);
    ASSERT_EQ(out.errors.size(), 1u);
    EXPECT_EQ(out.errors[0].text(), QStringLiteral("playlist download requires a cache path"));
    // SetUp() only worked out the cache path, so even the playlist_cache folder would show here as
    // something created.
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(PlaylistWorker, CancelledDownloadsReportNothingAndKeepTheCopy) {
    // At least 8 chunks: under the cap of one chunk a second, /fast still has most of its body to
    // come when it is cancelled.
    QByteArray big;
    while (big.size() < 8 * PlaylistFetchThread::CHUNK)
        big += PLAYLIST;
    // A slow body, a silent server, and a download held back by its rate cap.
    route("/slow", {{"body_b64", b64(big)}, {"chunk_size", 4096}, {"chunk_delay", 0.05}});
    route("/silent", {{"no_response", true}});
    route("/fast", {{"body_b64", b64(big)}});
    for (const char* path : {"/slow", "/silent", "/fast"}) {
        SCOPED_TRACE(path);
        put_good_copy();
        // A read time-out of 30 seconds is far beyond the cancellation, so the silent server
        // cannot end the worker with a time-out error first.
        auto w = downloader(QString::fromLatin1(path), 30.0);
        // Compares the text; == on two char pointers would compare addresses. The cap is set
        // before the worker starts.
        if (QByteArrayView(path) == "/fast")
            w->rate_limit_bps = PlaylistFetchThread::CHUNK; // one chunk a second
        PlaylistFetchThread* raw = w.get();
        // Runs on the test's thread while the worker is busy. The 300 ms give the download time to
        // get under way, so that cancel() meets it in the middle. The raw pointer stays good
        // because w outlives the call.
        Outcome out = run_worker(*w, [raw] {
            QThread::msleep(300);
            raw->cancel();
        });
        // Cancelling is not a failure: the worker ends without a result and without an error.
        EXPECT_TRUE(out.results.empty());
        EXPECT_TRUE(out.errors.empty());
        EXPECT_TRUE(w->isFinished());
        EXPECT_EQ(read_file(cache_), GOOD_COPY);
        EXPECT_TRUE(temporaries().isEmpty());
    }
}

TEST_F(PlaylistWorker, DownloadsThroughTheGivenProxy) {
    // A second loopback server acts as the proxy and keeps its own log, apart from that of the
    // server the playlist comes from.
    TestHttpServer::Options po;
    po.proxy = true;
    TestHttpServer proxy(po);
    route("/via.m3u", {{"body_b64", b64(PLAYLIST)}});
    PlaylistFetchThread w(server().url(QStringLiteral("/via.m3u")), std::nullopt,
                          PlaylistFetchTimeout{2.0, 5.0}, std::nullopt,
                          std::map<QString, QString>{{QStringLiteral("http"), proxy.base_url()},
                                                     {QStringLiteral("https"), proxy.base_url()}},
                          std::nullopt, cache_);
    Outcome out = run_worker(w);
    ASSERT_EQ(out.results.size(), 1u);
    EXPECT_EQ(read_file(cache_), PLAYLIST);
    const json log = proxy.requests();
    ASSERT_EQ(log.size(), 1u);
    // A client sends a proxy the full URL in the request line, where a server asked directly would
    // get just the path. This proves the request went through the proxy.
    EXPECT_EQ(log[0]["target"], server().url(QStringLiteral("/via.m3u")).toStdString());
}

TEST_F(PlaylistWorker, TwoDownloadsOfOneUrlUseTheirOwnTemporaries) {
    QByteArray big;
    while (big.size() < 3 * PlaylistFetchThread::CHUNK)
        big += PLAYLIST;
    // Several chunks with a delay between them make the two downloads overlap, so that a shared
    // temporary would be written by both at once.
    route("/twice.m3u", {{"body_b64", b64(big)}, {"chunk_delay", 0.01}});
    auto a = downloader(QStringLiteral("/twice.m3u"));
    auto b = downloader(QStringLiteral("/twice.m3u"));
    // The URL and the cache path are the same for both, so the difference must come from the
    // worker itself.
    EXPECT_NE(a->_temp_path(), b->_temp_path());
    EXPECT_TRUE(a->_temp_path().startsWith(cache_ + u'.'));
    EXPECT_TRUE(a->_temp_path().endsWith(QStringLiteral(".tmp")));
    int results = 0;
    QObject ctx;
    for (auto* w : {a.get(), b.get()})
        QObject::connect(w, &PlaylistFetchThread::resultReady, &ctx,
                         [&](const PlaylistFetchResult&) { ++results; });
    // Both are started before either is waited for; otherwise they would run one after the other.
    a->start();
    b->start();
    run_to_end(a.get());
    run_to_end(b.get());
    EXPECT_EQ(results, 2);
    // Both write the same content, so it does not matter which finishes last: the cache must hold
    // one whole body.
    EXPECT_EQ(read_file(cache_), big);
    EXPECT_TRUE(temporaries().isEmpty());
}

} // namespace
