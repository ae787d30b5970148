// Every network road states its download policy where it makes its request; the JSON roads
// refuse hostile replies (deep, web pages, endless, compression bombs) with their usual error
// and never crash.
#include "adverts/watermark_prefetcher.h"
#include "dialogs/proxy_test_worker.h"
#include "guide/epg_fetch_thread.h"
#include "logos/icon_loader.h"
#include "multiview/channel_picker_load_thread.h"
#include "playlists/playlist_fetch_thread.h"
#include "workers/binary_downloader.h"
#include "workers/json_fetchers.h"
#include "xtream/artwork_loader.h"
#include "xtream/xtream_api.h"

#include "workers/worker_test_util.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <zlib.h>

namespace {

using Json = nlohmann::ordered_json;
using worker_test::run_to_end;
using worker_test::server;

// The roads of the program, by the file that makes the request, with the policy it states.
// A file that calls http::get and is missing here fails the listing below.
struct Road {
    // Path from the source root, spelt as the scan below builds it, with the leading "src/".
    // Several rows may share one path, as the three roads in json_fetchers.cpp do.
    const char* file;
    // Used only to label failures, so it need not match anything in the sources.
    const char* name;
    // The limits checked one by one below. Where a class publishes its constants the row uses
    // them, so a changed limit is checked again without an edit here.
    http::DownloadPolicy policy;
    // Bounded as a whole by its policy: every road but the two that bring whole playlists and
    // guides, files of hundreds of MB under the user's own rate cap, which a fixed deadline
    // would cut off, and the two that keep a deadline of their own.
    bool whole_request_deadline = true;
};

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The proxy test row spells out its numbers, so unlike its neighbours it does not follow a
// constant elsewhere.
const std::vector<Road>& roads() {
    static const std::vector<Road> all = {
        {"src/xtream/xtream_api.cpp", "Xtream API", xtream::XTREAM_API_DOWNLOAD},
        {"src/multiview/channel_picker_load_thread.cpp", "channel picker (Xtream and playlist)",
         xtream::XTREAM_API_DOWNLOAD},
        {"src/playlists/playlist_fetch_thread.cpp",
         "playlist download",
         {PlaylistFetchThread::MAX_DOWNLOAD_BYTES, PlaylistFetchThread::MIN_RATE_BPS,
          PlaylistFetchThread::STALL_SECONDS, std::nullopt},
         false},
        {"src/guide/epg_fetch_thread.cpp",
         "guide download",
         {EPGXmlFetchThread::MAX_DOWNLOAD_BYTES, EPGXmlFetchThread::MIN_RATE_BPS,
          EPGXmlFetchThread::STALL_SECONDS, std::nullopt},
         false},
        {"src/workers/json_fetchers.cpp", "short guide", EPGFetchThread::DOWNLOAD},
        {"src/workers/json_fetchers.cpp", "manifest and update feed", JsonObjectFetcher::DOWNLOAD},
        {"src/workers/json_fetchers.cpp", "JSON key", JsonKeyFetcher::DOWNLOAD},
        {"src/adverts/watermark_prefetcher.cpp", "advert images", WatermarkPrefetcher::DOWNLOAD},
        {"src/workers/binary_downloader.cpp", "signed images", BinaryDownloader::DOWNLOAD},
        {"src/logos/icon_loader.cpp", "logos", IconLoader::DOWNLOAD},
        {"src/xtream/artwork_loader.cpp",
         "artwork",
         {ArtworkLoader::MAX_BYTES, ArtworkLoader::MIN_RATE_BPS, ArtworkLoader::TIMEOUT,
          std::nullopt},
         false}, // its own deadline ends the request through the cancel hook
        {"src/dialogs/proxy_test_worker.cpp",
         "proxy test",
         {64 * 1024, 256, 10.0, std::nullopt},
         false}, // likewise
    };
    return all;
}

// Works on the text of the sources, not on running requests. It collects each path that calls
// http::get, compares that set with the table, then checks the limits of every row.
TEST(DownloadRoads, EveryRequestOfTheProgramIsAListedRoadWithBoundedLimits) {
    // With the variable unset this becomes "/src". If no sources are found there, the set of
    // callers stays empty and the comparison with the table fails instead of passing unnoticed.
    const QString src = QString::fromUtf8(qgetenv("DANETH_SOURCE_DIR")) + QStringLiteral("/src");
    // The first group takes the first argument and the second takes the policy: `http::get(url,
    // DOWNLOAD, hook)` gives "url" and "DOWNLOAD". The negated classes also match line breaks, so
    // a call wrapped after its first argument is still found, while the semicolon keeps a match
    // from running into the next statement.
    static const QRegularExpression call(QStringLiteral("\\bhttp::get\\(([^,;]*),\\s*([^,;)]*)"));
    std::set<std::string> calling;
    QDirIterator it(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // `src` has no trailing slash, so `mid` keeps the one in front of the remainder:
        // "/x/src/logos/a.cpp" with "/x/src" gives "/logos/a.cpp", and so "src/logos/a.cpp", the
        // form used in the table.
        const QString rel = QStringLiteral("src") + path.mid(src.size());
        // The prefix covers both the header and the source of the client, where a match would be
        // the function itself and not a road that uses it.
        if (rel.startsWith(QLatin1String("src/platform/http_client")))
            continue;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = call.globalMatch(text); m.hasNext();) {
            const auto hit = m.next();
            calling.insert(rel.toStdString());
            // Looks at the spelling of the policy argument, and the match is case-sensitive: a
            // constant with TEST in its name fails here whatever its limits are.
            EXPECT_FALSE(hit.captured(2).contains(QLatin1String("TEST")))
                << rel.toStdString() << ": a test policy on a road of the program";
        }
    }
    // A set, because the table names json_fetchers.cpp three times while the scan records a path
    // once however many calls it holds.
    std::set<std::string> listed;
    for (const Road& r : roads())
        listed.insert(r.file);
    // Equality works in both directions: a caller absent from the table fails, and so does a row
    // whose path no longer makes any request.
    EXPECT_EQ(calling, listed) << "a road that makes a request is listed here with its policy";
    for (const Road& r : roads()) {
        SCOPED_TRACE(r.name);
        EXPECT_GT(r.policy.max_bytes, 0);
        // 2 GiB, or 2147483648 bytes. The LL matters, since that value does not fit a 32-bit int.
        EXPECT_LE(r.policy.max_bytes, 2LL << 30);
        // The floor is inclusive, and the proxy test's row sits exactly on it. A rate of zero
        // would let a body that hardly moves go on without tripping the stall rule.
        EXPECT_GE(r.policy.min_rate_bps, 256);
        EXPECT_GT(r.policy.stall_seconds, 0.0);
        EXPECT_LE(r.policy.stall_seconds, 60.0);
        if (r.whole_request_deadline) {
            // ASSERT and not EXPECT, because the next two lines dereference the optional, which is
            // undefined when it is empty. It leaves the whole test, so later rows are not checked
            // after such a failure.
            ASSERT_TRUE(r.policy.deadline.has_value()) << "a body just above the stall rule";
            // A deadline inside the stall window would end every slow request first, and the stall
            // rule would never get to act.
            EXPECT_GT(*r.policy.deadline, r.policy.stall_seconds);
            EXPECT_LE(*r.policy.deadline, 300.0);
        }
    }
}

// Compresses in a single pass. The sizes go through zlib's 32-bit uInt, which the callers' 160 MiB
// and 64 MiB fit easily.
QByteArray gzip_of(const QByteArray& data) {
    z_stream z{};
    // The window bits 31 are 15, the largest window, plus 16, which asks zlib for a gzip header
    // and trailer. Without the 16 the data would be in zlib format and would not match the "gzip"
    // Content-Encoding it is served with.
    deflateInit2(&z, 9, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY);
    // deflateBound needs the initialised stream, as the bound depends on its settings. A buffer of
    // that size lets one Z_FINISH call write everything, so no loop is needed.
    QByteArray out(int(deflateBound(&z, uLong(data.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    // Cuts the buffer from the upper bound to the bytes really written; otherwise zero padding
    // would follow the gzip trailer.
    out.resize(int(z.total_out));
    deflateEnd(&z);
    return out;
}

// Replies a hostile server sends to a JSON road.
std::vector<std::pair<std::string, Json>> hostile_replies() {
    // Well-formed JSON of only 200000 bytes: the nesting alone has to get it refused, and a parser
    // that recurses once per level could run out of stack on it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Deflate shrinks such a run by roughly 1000 to 1, so 160 MiB travel as some 160 KiB and the
    // size on the wire says little about the body. It is handed over as base64 because the route
    // is described in JSON, whose strings cannot hold raw gzip bytes.
    const QByteArray bomb = gzip_of(QByteArray(160 * 1024 * 1024, '['));
    // Each reply is wrong in its own way. "claims 5 GB" has a valid body and only the announced
    // length is off, and "endless" sends blanks, which JSON allows, so no syntax error ends it
    // early. "redirect loop" works only if the caller has also set "/loop" to redirect to itself.
    return {
        {"deep", {{"body", deep}}},
        {"web page", {{"body", "<!DOCTYPE html><html><body>Suspended</body></html>"}}},
        {"cut off", {{"body", "[{\"name\":\"a\"},{\"na"}}},
        {"endless", {{"body", std::string(65536, ' ')}, {"never_end", true}}},
        {"claims 5 GB", {{"body", "[]"}, {"content_length", 5000000000LL}}},
        {"compression bomb",
         {{"body_b64", bomb.toBase64().toStdString()},
          {"headers", {{"Content-Encoding", "gzip"}}}}},
        {"redirect loop", {{"redirect", "/loop"}}},
        {"other scheme", {{"redirect", "file:///etc/passwd"}}},
    };
}

// The logos a loader of `url` reported as loaded.
int icons_loaded(const QString& url, const QString& cache_dir) {
    // A failed load is reported too, with an empty path, so only reports with a path are counted.
    int loaded = 0;
    auto* icon = new IconLoader(url, cache_dir);
    QObject::connect(icon, &IconLoader::iconReady, icon,
                     [&](const QString&, const QString& p) { loaded += p.isEmpty() ? 0 : 1; });
    run_to_end(icon, 60000);
    // Comes after the run has ended, since destroying a QThread that is still running aborts the
    // program.
    delete icon;
    return loaded;
}

// The listings and errors a short-guide fetch of `url` gave; the errors' kinds go to `kinds`.
std::pair<int, int> fetch_short_guide(const QString& url, QStringList* kinds = nullptr) {
    // `first` counts results and `second` counts errors, so a refused reply is {0, 1}: one error
    // and no listing beside it.
    std::pair<int, int> counts{0, 0};
    auto* guide = new EPGFetchThread(url);
    QObject::connect(guide, &EPGFetchThread::resultReady, guide, [&] { ++counts.first; });
    QObject::connect(guide, &EPGFetchThread::error, guide, [&](const WorkerError& e) {
        ++counts.second;
        if (kinds)
            *kinds << e.kind;
    });
    run_to_end(guide, 60000);
    delete guide;
    return counts;
}

// The request runs in the calling thread and reports failure by throwing, so each reply must end
// in a std::exception with a text. A normal return is recorded as a failure.
TEST(DownloadRoads, XtreamRequestRefusesHostileReplies) {
    for (const auto& [name, reply] : hostile_replies()) {
        SCOPED_TRACE(name);
        // The target of the "redirect loop" reply, pointing at itself; the other replies do not
        // use it.
        server().set_route(QStringLiteral("/loop"), {{"redirect", "/loop"}});
        server().set_route(QStringLiteral("/player_api.php"), reply);
        xtream::RequestSnapshot account;
        account.configured = true;
        account.server = server().base_url();
        account.username = QStringLiteral("u");
        account.password = QStringLiteral("p");
        try {
            xtream::request(account, QStringLiteral("get_live_streams"), Json(), 10.0);
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            EXPECT_FALSE(std::string(e.what()).empty());
        }
    }
}

// Both workers must give exactly one error and no result. Counting both signals also catches a
// worker that reports twice, or one that ends without a word.
TEST(DownloadRoads, ChannelPickerAndShortGuideRefuseHostileReplies) {
    for (const auto& [name, reply] : hostile_replies()) {
        SCOPED_TRACE(name);
        server().set_route(QStringLiteral("/loop"), {{"redirect", "/loop"}});
        server().set_route(QStringLiteral("/player_api.php"), reply);
        server().set_route(QStringLiteral("/short"), reply);

        Json account = {
            {"server", server().base_url().toStdString()}, {"username", "u"}, {"password", "p"}};
        ChannelPickerLoadThread picker(QStringLiteral("xtream_categories"), QString(), account);
        int picker_errors = 0, picker_results = 0;
        QObject::connect(&picker, &ChannelPickerLoadThread::error_occurred, &picker,
                         [&] { ++picker_errors; });
        QObject::connect(&picker, &ChannelPickerLoadThread::categories_loaded, &picker,
                         [&] { ++picker_results; });
        run_to_end(&picker, 60000);
        EXPECT_EQ(picker_errors, 1);
        EXPECT_EQ(picker_results, 0);

        EXPECT_EQ(fetch_short_guide(server().url(QStringLiteral("/short"))),
                  (std::pair<int, int>{0, 1}));
    }
}

// Bytes of the files in a folder and below.
qint64 bytes_under(const QString& dir) {
    // Hidden entries count too, so a part file with a leading dot is not overlooked. A folder that
    // was never created gives 0, the same as an empty one.
    qint64 total = 0;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        total += QFileInfo(it.next()).size();
    return total;
}

// The objects and errors a manifest fetch of `url` gave.
std::pair<int, int> fetch_manifest(const QString& url, QStringList* kinds = nullptr) {
    auto manifest = DaemonWorker::create<JsonObjectFetcher>(url, 5.0);
    std::pair<int, int> counts{0, 0};
    // Declared after `counts`, so it is destroyed first and takes the connections with it while
    // the variables the handlers write to still exist.
    QObject ctx;
    QObject::connect(manifest.get(), &JsonObjectFetcher::resultReady, &ctx,
                     [&] { ++counts.first; });
    QObject::connect(manifest.get(), &JsonObjectFetcher::error, &ctx, [&](const WorkerError& e) {
        ++counts.second;
        if (kinds)
            *kinds << e.kind;
    });
    manifest->start();
    worker_test::finish(manifest, 60000);
    return counts;
}

// The roads that write to disk or keep a loader busy: no result, nothing left on disk above
// the cap, and an end within the stall rule (with room for a loaded machine).
TEST(DownloadRoads, FileAndImageRoadsStopHostileBodies) {
    // Filled with 'G', so it expands to 64 MiB from a small transfer. The other two bodies begin
    // with the GIF signature, so a look at the first bytes alone would not turn them away.
    const QByteArray bomb = gzip_of(QByteArray(64 * 1024 * 1024, 'G'));
    std::vector<std::pair<std::string, Json>> replies = {
        {"endless", {{"body", "GIF89a" + std::string(65530, 'g')}, {"never_end", true}}},
        {"claims 5 GB", {{"body", "GIF89a"}, {"content_length", 5000000000LL}}},
        {"compression bomb",
         {{"body_b64", bomb.toBase64().toStdString()},
          {"headers", {{"Content-Encoding", "gzip"}}}}},
    };
    for (const auto& [name, reply] : replies) {
        SCOPED_TRACE(name);
        server().set_route(QStringLiteral("/hostile"), reply);
        const QString u = server().url(QStringLiteral("/hostile"));
        // A new folder for each reply, so bytes left by one case cannot be counted against the
        // next.
        QTemporaryDir tmp;

        EXPECT_EQ(icons_loaded(u, tmp.filePath(QStringLiteral("icons"))), 0);
        // Held to the cap and not to zero, unlike the downloader and the prefetcher below, which
        // must leave nothing at all.
        EXPECT_LE(bytes_under(tmp.filePath(QStringLiteral("icons"))),
                  IconLoader::DOWNLOAD.max_bytes);

        // The target lies in a subfolder of its own, so the later byte count sees just what this
        // downloader wrote.
        auto dl =
            DaemonWorker::create<BinaryDownloader>(u, tmp.filePath(QStringLiteral("dl/a.gif")));
        int installed = 0, failed = 0;
        QObject ctx;
        QObject::connect(dl.get(), &BinaryDownloader::resultReady, &ctx, [&] { ++installed; });
        QObject::connect(dl.get(), &BinaryDownloader::error, &ctx, [&] { ++failed; });
        dl->start();
        worker_test::finish(dl, 60000);
        EXPECT_EQ(installed, 0);
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(bytes_under(tmp.filePath(QStringLiteral("dl"))), 0) << "no part file stays";

        const QString sha = QString(64, QLatin1Char('a'));
        const QString cache = tmp.filePath(QStringLiteral("wm"));
        // The second argument maps an image's digest to its place on disk and creates the folder
        // when asked. It captures `cache` by value, so it does not depend on the local variable.
        auto pre = DaemonWorker::create<WatermarkPrefetcher>(
            std::vector<watermark::WatermarkEntry>{{std::nullopt, u, sha, QString(), false}},
            [cache](const QString& s, const QString&) {
                QDir().mkpath(cache);
                return cache + QLatin1Char('/') + s + QStringLiteral(".gif");
            });
        // Replaced before the start, so that pauses the worker takes through this hook cost the
        // test no time.
        pre->_sleep = [](double) {};
        int done = 0;
        QObject::connect(pre.get(), &WatermarkPrefetcher::done, &ctx, [&] { ++done; });
        pre->start();
        worker_test::finish(pre, 120000);
        // `done` arrives although nothing could be fetched, so it marks the end of the run and not
        // success; the empty folder shows that nothing was installed.
        EXPECT_EQ(done, 1);
        EXPECT_EQ(bytes_under(cache), 0) << "nothing is installed, no part file stays";

        EXPECT_EQ(fetch_manifest(u), (std::pair<int, int>{0, 1}));
    }
}

// A body of a byte now and then never trips a wait-for-data time-out, nor lasts until a road's
// deadline: each road's stall rule ends it, once its window has run.
TEST(DownloadRoads, TricklingBodiesEndWithinTheStallRule) {
    // One byte every 0.2 s is about 5 bytes a second, far below the 256 that the listing test
    // demands as the least rate, yet the connection is never silent for longer than that pause.
    server().set_route(QStringLiteral("/trickle"),
                       {{"body", "x"}, {"never_end", true}, {"chunk_delay", 0.2}});
    const QString u = server().url(QStringLiteral("/trickle"));
    // A lower bound: a request that ended sooner was stopped by something other than the stall
    // rule. The 100 ms allow for timing differences, so a window of 10 s asks for at least 9900
    // ms.
    const auto not_before = [](const QElapsedTimer& clock, const http::DownloadPolicy& p) {
        EXPECT_GE(clock.elapsed(), qint64(p.stall_seconds * 1000) - 100);
    };
    QTemporaryDir tmp;
    QElapsedTimer clock;
    clock.start();
    // The loader's signal carries only an empty path on failure, so the reason is read from its
    // log line. The capture has to start before the load, and fetching the text ends it.
    testing::internal::CaptureStdout();
    EXPECT_EQ(icons_loaded(u, tmp.path()), 0);
    const std::string icon_log = testing::internal::GetCapturedStdout();
    EXPECT_NE(icon_log.find("[Icon] TooSlow for "), std::string::npos) << icon_log;
    not_before(clock, IconLoader::DOWNLOAD);

    // Shared by the next two fetches, each of which appends the kind of its error; the comparison
    // at the end checks both at once.
    QStringList kinds;
    clock.restart();
    EXPECT_EQ(fetch_short_guide(u, &kinds), (std::pair<int, int>{0, 1}));
    not_before(clock, EPGFetchThread::DOWNLOAD);

    clock.restart();
    EXPECT_EQ(fetch_manifest(u, &kinds), (std::pair<int, int>{0, 1}));
    not_before(clock, JsonObjectFetcher::DOWNLOAD);
    EXPECT_EQ(kinds, (QStringList{QStringLiteral("TooSlow"), QStringLiteral("TooSlow")}));
}

// The errors of a thread worker run to its end with its deadline shortened to 1 s.
template <typename W> std::vector<WorkerError> errors_at_short_deadline(W* worker) {
    // Changes this worker's own policy before it is started and leaves its size and rate limits as
    // they were.
    worker->download.deadline = 1.0;
    std::vector<WorkerError> errors;
    QObject::connect(worker, &W::error, worker, [&](const WorkerError& e) { errors.push_back(e); });
    run_to_end(worker, 60000);
    delete worker;
    return errors;
}

// A body that keeps just above each road's stall rule (about 2.5 KiB/s against 1 KiB/s) never
// ends on its own; each road's deadline ends it with the road's usual failure. The deadlines
// are shortened through each road's policy.
TEST(DownloadRoads, BodiesJustAboveTheStallRuleEndAtTheRoadsDeadline) {
    // 6 + 250 bytes make one 256-byte chunk, and one every 0.1 s gives 2560 bytes a second, above
    // the stall rule.
    server().set_route(QStringLiteral("/steady"), {{"body", "GIF89a" + std::string(250, 'g')},
                                                   {"never_end", true},
                                                   {"chunk_size", 256},
                                                   {"chunk_delay", 0.1}});
    // The same pace, but made of blanks: these are legal before a JSON value, so the reply is
    // unfinished rather than malformed for as long as it lasts.
    server().set_route(QStringLiteral("/player_api.php"), {{"body", std::string(256, ' ')},
                                                           {"never_end", true},
                                                           {"chunk_size", 256},
                                                           {"chunk_delay", 0.1}});
    const QString u = server().url(QStringLiteral("/steady"));
    // Takes the policy by value and returns the changed copy, so each road keeps its own size,
    // rate and stall limits and differs only in the deadline.
    const auto shortened = [](http::DownloadPolicy p) {
        p.deadline = 1.0;
        return p;
    };
    QTemporaryDir tmp;
    QObject ctx;

    {
        SCOPED_TRACE("Xtream API");
        xtream::RequestSnapshot account;
        account.configured = true;
        account.server = server().base_url();
        account.username = QStringLiteral("u");
        account.password = QStringLiteral("p");
        account.download = shortened(account.download);
        try {
            xtream::request(account, QStringLiteral("get_live_categories"), Json(), 10.0);
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            // The text names 1.0 s although 10.0 was passed to the call, which shows that the
            // deadline from the account's policy ended the request.
            EXPECT_NE(std::string(e.what()).find("No complete reply within 1.0 s"),
                      std::string::npos)
                << e.what();
        }
    }
    {
        SCOPED_TRACE("channel picker");
        // The picker receives its policy through the constructor, so the deadline is shortened
        // before the object exists and not on a member afterwards.
        channel_picker::XtreamRoad road;
        road.download = shortened(road.download);
        const Json account = {
            {"server", server().base_url().toStdString()}, {"username", "u"}, {"password", "p"}};
        ChannelPickerLoadThread picker(QStringLiteral("xtream_categories"), QString(), account,
                                       nullptr, road);
        QStringList errors;
        QObject::connect(&picker, &ChannelPickerLoadThread::error_occurred, &picker,
                         [&](const QString& e) { errors << e; });
        run_to_end(&picker, 60000);
        // Must hold before `errors[0]` is read, because indexing an empty list is not allowed.
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].contains(QStringLiteral("No complete reply within 1.0 s")))
            << errors[0].toStdString();
    }
    {
        SCOPED_TRACE("logo");
        auto* icon = new IconLoader(u, tmp.filePath(QStringLiteral("icons")));
        icon->download = shortened(icon->download);
        QStringList paths;
        QObject::connect(icon, &IconLoader::iconReady, icon,
                         [&](const QString&, const QString& p) { paths << p; });
        run_to_end(icon, 60000);
        delete icon;
        // Exactly one report with an empty path: whoever waits for the logo is told of the failure
        // and is not left waiting.
        EXPECT_EQ(paths, QStringList{QString()});
    }
    // Both workers run to their end while this array is being built, one after the other. The loop
    // below only examines the errors they left.
    const std::pair<const char*, std::vector<WorkerError>> thread_roads[] = {
        {"short guide", errors_at_short_deadline(
                            new EPGFetchThread(server().url(QStringLiteral("/player_api.php"))))},
        {"JSON key", errors_at_short_deadline(new JsonKeyFetcher(u, QStringLiteral("token")))}};
    for (const auto& [name, errors] : thread_roads) {
        SCOPED_TRACE(name);
        ASSERT_EQ(errors.size(), 1u);
        // "Timeout", where the trickling bodies gave "TooSlow": the kind shows that the deadline
        // ended the request and not the stall rule.
        EXPECT_EQ(errors[0].kind, QStringLiteral("Timeout"));
    }
    {
        SCOPED_TRACE("manifest and update feed");
        auto manifest = DaemonWorker::create<JsonObjectFetcher>(u, 5.0);
        // Set between creation and start, before the worker's thread exists to read it.
        manifest->download = shortened(manifest->download);
        std::vector<WorkerError> errors;
        QObject::connect(manifest.get(), &JsonObjectFetcher::error, &ctx,
                         [&](const WorkerError& e) { errors.push_back(e); });
        manifest->start();
        worker_test::finish(manifest, 60000);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].kind, QStringLiteral("Timeout"));
    }
    {
        SCOPED_TRACE("signed images");
        auto dl =
            DaemonWorker::create<BinaryDownloader>(u, tmp.filePath(QStringLiteral("dl/a.gif")));
        dl->download = shortened(dl->download);
        QStringList errors;
        QObject::connect(dl.get(), &BinaryDownloader::error, &ctx,
                         [&](const QString& e) { errors << e; });
        dl->start();
        worker_test::finish(dl, 60000);
        ASSERT_EQ(errors.size(), 1);
        // This road reports a plain text and not a WorkerError, so the kind is recognised by how
        // the message begins; what follows the quote is left open.
        EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Timeout downloading '")))
            << errors[0].toStdString();
        // A deadline that strikes in the middle of a body has to clear away the partly written
        // download as well.
        EXPECT_EQ(bytes_under(tmp.filePath(QStringLiteral("dl"))), 0) << "no part file stays";
    }
    {
        SCOPED_TRACE("advert images");
        const QString cache = tmp.filePath(QStringLiteral("wm"));
        auto pre = DaemonWorker::create<WatermarkPrefetcher>(
            std::vector<watermark::WatermarkEntry>{
                {std::nullopt, u, QString(64, QLatin1Char('a')), QString(), false}},
            [cache](const QString& s, const QString&) {
                QDir().mkpath(cache);
                return cache + QLatin1Char('/') + s + QStringLiteral(".gif");
            });
        // The deadline applies to a request, while the prefetcher may pause between them, so the
        // sleep hook is emptied as well to keep the run short.
        pre->download = shortened(pre->download);
        pre->_sleep = [](double) {};
        int done = 0;
        QObject::connect(pre.get(), &WatermarkPrefetcher::done, &ctx, [&] { ++done; });
        pre->start();
        worker_test::finish(pre, 60000);
        EXPECT_EQ(done, 1);
        // `done` alone would also follow a successful run; the empty folder tells the two apart.
        EXPECT_EQ(bytes_under(cache), 0) << "nothing is installed, no part file stays";
    }
}

} // namespace
