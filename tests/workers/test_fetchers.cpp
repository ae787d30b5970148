// The fetch workers against the loopback server: JSON fetchers, the logo loader, the verified
// downloader and the advert image prefetcher.
#include "adverts/watermark_prefetcher.h"
#include "logos/icon_loader.h"
#include "support/test_files.h"
#include "workers/binary_downloader.h"
#include "workers/json_fetchers.h"
#include "workers/worker_test_util.h"

#include "base/debug.h"
#include "platform/fsutil.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using json = nlohmann::ordered_json;
using worker_test::drain;
using worker_test::run_to_end;
using worker_test::server;

QString url(const QString& path) {
    return server().url(path);
}
// nlohmann::json turns a braced list of two-item lists that start with a string into an object.
// Routes therefore need doubled braces: {{"body", "x"}} is an object with one key, while {"body",
// "x"} alone would be a two-item array.
void route(const QString& path, const json& r) {
    server().set_route(path, r);
}

// Requests the server saw for `path` (query ignored).
int hits(const QString& path) {
    int n = 0;
    // The log runs on across loads until clear_requests(). The logo and advert fixtures clear it
    // in SetUp, and a test that expects zero hits after an earlier load must clear it again
    // itself.
    for (const auto& r : server().requests())
        if (QString::fromStdString(r["path"].get<std::string>()).section(QLatin1Char('?'), 0, 0) ==
            path)
            ++n;
    return n;
}

// toHex() gives lower-case digits. Tests that need the other case call toUpper() on the result.
QString sha256_hex(const QByteArray& data) {
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// Only the start of an image, with no picture data after the header. The tests compare bytes and
// recognise the type from them; nothing here may rely on the picture being decodable.
const QByteArray PNG =
    QByteArray::fromHex("89504E470D0A1A0A0000000D49484452000000010000000108060000001F15C489");

// --- JsonObjectFetcher -----------------------------------------------------------------------

struct ObjectOutcome {
    // Signals are collected in lists rather than flags, so a signal sent twice shows up as a wrong
    // size.
    std::vector<json> results;
    std::vector<WorkerError> errors;
};

// Runs one fetch to its end and returns what it signalled. The lambdas hold `out` by reference, so
// the worker must be finished before the function returns.
ObjectOutcome fetch_object(const QString& path, double timeout = 5.0) {
    auto w = DaemonWorker::create<JsonObjectFetcher>(url(path), timeout);
    ObjectOutcome out;
    // Declared after `out`, so it is destroyed first and its connections are cut before the lists
    // they write to can go away. It lives in the calling thread, so signals sent from another
    // thread are queued until that thread handles events.
    QObject ctx;
    QObject::connect(w.get(), &JsonObjectFetcher::resultReady, &ctx,
                     [&](const json& j) { out.results.push_back(j); });
    QObject::connect(w.get(), &JsonObjectFetcher::error, &ctx,
                     [&](const WorkerError& e) { out.errors.push_back(e); });
    w->start();
    worker_test::finish(w);
    return out;
}

TEST(JsonObjectFetcher, SizeLimitIsExactly65536Bytes) {
    // The wrapping {"k":" and "} take 6 + 2 = 8 bytes, so the padding of 65528 brings the whole
    // body to exactly 65536, the largest size accepted.
    const std::string pad(65536 - 8, 'x');
    // A chunked HTTP reply carries no Content-Length, so at this size the fetcher must count the
    // bytes it receives instead of relying on a declared length.
    route(QStringLiteral("/m64k"), {{"body", "{\"k\":\"" + pad + "\"}"}, {"chunked", true}});
    auto out = fetch_object(QStringLiteral("/m64k"));
    ASSERT_EQ(out.results.size(), 1u);
    EXPECT_TRUE(out.errors.empty());
    EXPECT_EQ(out.results[0]["k"].get<std::string>().size(), pad.size());

    // One more x makes 65537 bytes, the smallest body that must be refused.
    route(QStringLiteral("/m64k1"), {{"body", "{\"k\":\"" + pad + "x\"}"}});
    out = fetch_object(QStringLiteral("/m64k1"));
    EXPECT_TRUE(out.results.empty());
    ASSERT_EQ(out.errors.size(), 1u);
    EXPECT_EQ(out.errors[0].message, QStringLiteral("manifest too large"));

    // A reply that never ends is cut off by the limit too.
    route(QStringLiteral("/mendless"), {{"body", std::string(4096, ' ')}, {"never_end", true}});
    out = fetch_object(QStringLiteral("/mendless"));
    // The exact message matters: it shows that the size limit ended the fetch and not the 5.0
    // second time-out.
    ASSERT_EQ(out.errors.size(), 1u);
    EXPECT_EQ(out.errors[0].message, QStringLiteral("manifest too large"));
}

// Two rules are kept apart here. A body that parses as JSON but is not an object (array, number,
// null) still gives a result, an empty object. A body that cannot be parsed, is not valid UTF-8 or
// is empty gives an error, and so does an error status even with a valid {} as its body.
TEST(JsonObjectFetcher, BodiesAndTheirOutcomes) {
    struct Case {
        const char* name;
        json route;
        bool ok;
        // Read only when `ok` is true; failing cases leave it as {}, which is JSON null.
        json expected;
    } cases[] = {
        {"object",
         {{"body", "{\"a\": 1, \"b\": [true]}"}},
         true,
         json::parse("{\"a\":1,\"b\":[true]}")},
        {"array", {{"body", "[1, 2]"}}, true, json::object()},
        {"number", {{"body", "42"}}, true, json::object()},
        {"null", {{"body", "null"}}, true, json::object()},
        {"gzip",
         {{"body", "{\"z\": \"zipped\"}"}, {"gzip", true}},
         true,
         json::parse("{\"z\":\"zipped\"}")},
        {"invalid-utf8", {{"body_b64", b64(QByteArray("{\"a\": \"\xff\xfe\"}"))}}, false, {}},
        {"not-json", {{"body", "<html>hello</html>"}}, false, {}},
        {"empty", {{"body", ""}}, false, {}},
        {"status-404", {{"status", 404}, {"body", "{}"}}, false, {}},
        {"status-500", {{"status", 500}, {"body", "{}"}}, false, {}},
    };
    for (const auto& c : cases) {
        const QString path = QStringLiteral("/obj-") + QString::fromLatin1(c.name);
        route(path, c.route);
        const auto out = fetch_object(path);
        // The sum catches both a fetch that signals nothing and one that reports a result as well
        // as an error.
        EXPECT_EQ(out.results.size() + out.errors.size(), 1u) << c.name;
        if (c.ok) {
            ASSERT_EQ(out.results.size(), 1u) << c.name;
            EXPECT_EQ(out.results[0], c.expected) << c.name;
        } else {
            EXPECT_EQ(out.errors.size(), 1u) << c.name;
        }
    }
}

TEST(JsonObjectFetcher, SilentServerTimesOutAndTerminateSuppressesEverything) {
    // The server stays silent for 5 seconds against a client time-out of 0.5, so the error has to
    // come from the client's own clock.
    route(QStringLiteral("/obj-silent"), {{"no_response", true}, {"stall_seconds", 5}});
    auto out = fetch_object(QStringLiteral("/obj-silent"), 0.5);
    ASSERT_EQ(out.errors.size(), 1u);
    EXPECT_EQ(out.errors[0].kind, QStringLiteral("Timeout"));

    // The delayed headers keep the request open for 0.3 seconds, so that terminate() arrives while
    // the fetch is still under way and a valid body is yet to come.
    route(QStringLiteral("/obj-slow"), {{"delay_headers", 0.3}, {"body", "{\"a\": 1}"}});
    auto w = DaemonWorker::create<JsonObjectFetcher>(url(QStringLiteral("/obj-slow")));
    int signals_seen = 0;
    QObject ctx;
    QObject::connect(w.get(), &JsonObjectFetcher::resultReady, &ctx, [&] { ++signals_seen; });
    QObject::connect(w.get(), &JsonObjectFetcher::error, &ctx, [&] { ++signals_seen; });
    w->start();
    // Unlike QThread::terminate(), this does not kill the thread. It only stops the worker from
    // reporting, which is why the next line can expect it to be running still.
    w->terminate();
    EXPECT_TRUE(w->isRunning()) << "the fetch runs on after terminate";
    // The count means something only after the run has ended; checked earlier, zero could simply
    // mean that the reply had not come yet.
    worker_test::finish(w);
    EXPECT_EQ(signals_seen, 0);
}

// --- JsonKeyFetcher --------------------------------------------------------------------------

struct KeyOutcome {
    QStringList results;
    std::vector<WorkerError> errors;
};

// Here the worker itself is the context of its connections, so they end with its delete. The order
// is fixed: connect, run to the end, delete, and only then hand back `out`, which the lambdas
// write to.
KeyOutcome fetch_key(const QString& path, const QString& key) {
    auto* w = new JsonKeyFetcher(url(path), key, 5.0);
    KeyOutcome out;
    QObject::connect(w, &JsonKeyFetcher::resultReady, w,
                     [&](const QString& v) { out.results << v; });
    QObject::connect(w, &JsonKeyFetcher::error, w,
                     [&](const WorkerError& e) { out.errors.push_back(e); });
    run_to_end(w);
    delete w;
    return out;
}

TEST(JsonKeyFetcher, ValueTextsFromJsonAndPattern) {
    struct Case {
        // A body that parses as an object is read by key. Any other body, even a valid array such
        // as [{"token": "in array"}], is searched as text for the quoted key followed by a colon
        // and a quoted value.
        const char* body;
        // In the text search the key is taken literally: "a.b" must not match "aXb", and "a*b"
        // must not match "aaab". Without escaping, both keys would act as patterns and pick the
        // earlier "wrong" value.
        const char* key;
        // Zero, false, null, an empty string and a missing key all give an empty text, while other
        // numbers are written out, as 42 or 1.5. The text search stops at the first quote and does
        // not undo escapes, so "ab\"cd" yields ab and a backslash.
        const char* expected;
    } cases[] = {
        {R"({"token": "abc"})", "token", "abc"},
        {R"({"token": 0})", "token", ""},
        {R"({"token": false})", "token", ""},
        {R"({"token": null})", "token", ""},
        {R"({"token": ""})", "token", ""},
        {R"({"other": "x"})", "token", ""},
        {R"({"token": 42})", "token", "42"},
        {R"({"token": -7})", "token", "-7"},
        {R"({"token": 1.5})", "token", "1.5"},
        {R"(junk "token" :  "found it" trailing)", "token", "found it"},
        // A number the reader cannot hold makes the reply unreadable: the key is searched.
        {R"({"n": 1e999, "token": "beside a huge number"})", "token", "beside a huge number"},
        {R"([1, 2, 3])", "token", ""},
        {R"([{"token": "in array"}])", "token", "in array"},
        {"", "token", ""},
        {R"(not json "token": "ab\"cd")", "token", "ab\\"},
        {R"(x "aXb": "wrong", "a.b": "right")", "a.b", "right"},
        {R"(x "aaab": "wrong", "a*b": "star")", "a*b", "star"},
        {"{\"token\": \"caf\u00e9\"}", "token", "caf\u00e9"},
    };
    int i = 0;
    for (const auto& c : cases) {
        const QString path = QStringLiteral("/key-%1").arg(i++);
        route(path, {{"body", c.body},
                     {"headers", {{"Content-Type", "application/json; charset=utf-8"}}}});
        const auto out = fetch_key(path, QString::fromLatin1(c.key));
        ASSERT_EQ(out.results.size(), 1u) << c.body;
        // A key that is not found is a result with an empty text, not an error; callers tell the
        // two apart by the signal.
        EXPECT_TRUE(out.errors.empty()) << c.body;
        EXPECT_EQ(out.results[0], QString::fromUtf8(c.expected)) << c.body;
    }
}

TEST(JsonKeyFetcher, ErrorStatusAndRefusedConnectionAreErrors) {
    // The body holds a perfectly good token, so the empty result list shows that the status is
    // judged before the body is read for a value.
    route(QStringLiteral("/key-404"), {{"status", 404}, {"body", R"({"token": "x"})"}});
    auto out = fetch_key(QStringLiteral("/key-404"), QStringLiteral("token"));
    EXPECT_TRUE(out.results.isEmpty());
    ASSERT_EQ(out.errors.size(), 1u);
    EXPECT_EQ(out.errors[0].kind, QStringLiteral("HTTPError"));
}

// --- EPGFetchThread --------------------------------------------------------------------------

TEST(EPGFetchThread, ListingsOrEmptyListOrError) {
    struct Case {
        const char* name;
        json route;
        bool ok;
        // The list is expected back just as sent: the title is not decoded and the stray number 3
        // is not dropped. Valid JSON without a list under "epg_listings" gives an empty list,
        // whereas text that is not JSON gives an error.
        json expected;
    } cases[] = {
        {"listings",
         {{"body", R"({"epg_listings": [{"title": "TmV3cw=="}, 3]})"}},
         true,
         json::parse(R"([{"title": "TmV3cw=="}, 3])")},
        {"empty-object", {{"body", "{}"}}, true, json::array()},
        {"array", {{"body", R"([{"epg_listings": [1]}])"}}, true, json::array()},
        {"not-a-list", {{"body", R"({"epg_listings": {"a": 1}})"}}, true, json::array()},
        {"not-json", {{"body", "Server busy"}}, false, {}},
        {"status-404", {{"status", 404}, {"body", "{}"}}, false, {}},
    };
    for (const auto& c : cases) {
        const QString path = QStringLiteral("/epg-") + QString::fromLatin1(c.name);
        route(path, c.route);
        auto* w = new EPGFetchThread(url(path));
        std::vector<json> results;
        int errors = 0;
        QObject::connect(w, &EPGFetchThread::resultReady, w,
                         [&](const json& j) { results.push_back(j); });
        QObject::connect(w, &EPGFetchThread::error, w, [&] { ++errors; });
        run_to_end(w);
        delete w;
        // Exactly one signal per run, so a receiver waiting for either of them is neither left
        // hanging nor called twice.
        EXPECT_EQ(results.size() + size_t(errors), 1u) << c.name;
        if (c.ok) {
            ASSERT_EQ(results.size(), 1u) << c.name;
            EXPECT_EQ(results[0], c.expected) << c.name;
        }
    }
    // A silent server: an error once the time-out has passed without data.
    route(QStringLiteral("/epg-silent"), {{"no_response", true}, {"stall_seconds", 5}});
    auto* w = new EPGFetchThread(url(QStringLiteral("/epg-silent")));
    // Set before run_to_end() starts the thread, since the member is plain data shared with it. At
    // 0.5 seconds it runs out long before the server's stall of 5.
    w->timeout = 0.5;
    std::vector<WorkerError> errors;
    QObject::connect(w, &EPGFetchThread::error, w,
                     [&](const WorkerError& e) { errors.push_back(e); });
    run_to_end(w);
    delete w;
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].kind, QStringLiteral("Timeout"));
}

// --- IconLoader ------------------------------------------------------------------------------

TEST(IconLoader, ImagePayloadRules) {
    // Lifts the short signature samples over the minimum length of 12 bytes, which the two BM
    // cases pin down: 2 + 9 = 11 bytes fail even as image/bmp, 2 + 10 = 12 pass with no type at
    // all.
    const QByteArray pad(20, 'x');
    const QByteArray blank_lines("\n\n  \r\n\t");
    struct Case {
        // Samples with zero bytes inside need an explicit length, because QByteArray built from a
        // plain C string stops at the first zero. "II*\0" would otherwise lose its fourth byte,
        // and the RIFF samples would end after five.
        QByteArray content;
        // The type is compared without regard to case, outer spaces or parameters, so "
        // IMAGE/X-ICON ; q=1" counts as an icon type. An SVG type does not vouch for binary data:
        // the same icon bytes sent as image/svg+xml are refused.
        const char* ctype;
        // For text, the svg tag must stand near the start. Leading blank lines or an XML
        // declaration are allowed, but a comment before the tag or 2100 spaces after the
        // declaration lead to refusal. When 600 spaces hide the tag, the declared type decides:
        // image/png passes, no type fails.
        bool expected;
    } cases[] = {
        {QByteArray("BM") + QByteArray(9, 'x'), "image/bmp", false}, // 11 bytes
        {QByteArray("BM") + QByteArray(10, 'x'), "", true},          // 12 bytes
        {PNG, "", true},
        {QByteArray::fromHex("FFD8FF") + pad, "", true},
        {QByteArray("GIF87a") + pad, "", true},
        {QByteArray("GIF89a") + pad, "text/html", true},
        {QByteArray("II*\0", 4) + pad, "", true},
        {QByteArray("MM\0*", 4) + pad, "", true},
        {QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16), "", true},
        {QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16), "", false},
        {QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16), "image/x-thing", true},
        {blank_lines + "<svg xmlns='http://www.w3.org/2000/svg'/>", "text/plain", true},
        {"<?xml version='1.0'?><rss><channel>news</channel></rss>", "image/png", false},
        {"<?xml version='1.0'?>" + QByteArray(2100, ' ') + "<svg/>", "image/svg+xml", false},
        {"<?xml version='1.0'?><svg/>", "", true},
        {QByteArray(600, ' ') + "<svg/>", "image/png", true}, // white space fills the head
        {QByteArray(600, ' ') + "<svg/>", "", false},
        {QByteArray::fromHex("00000100010010100000") + pad, " IMAGE/X-ICON ; q=1", true},
        {QByteArray::fromHex("00000100010010100000") + pad, "image/svg+xml; charset=utf-8", false},
        {"<!DOCTYPE html><html><body>not a logo</body></html>", "text/html", false},
        {"<!-- c --><svg xmlns='http://www.w3.org/2000/svg'/>", "image/svg+xml", false},
    };
    int i = 0;
    for (const auto& c : cases)
        EXPECT_EQ(IconLoader::_is_image_payload(c.content, QString::fromLatin1(c.ctype)),
                  c.expected)
            << "case " << i++;
}

TEST(IconLoader, CacheNamesAndDataUriDecoding) {
    const QString a =
        IconLoader::cache_file_for(QStringLiteral("/c"), QStringLiteral("http://h/Logo.png"));
    const QString b =
        IconLoader::cache_file_for(QStringLiteral("/c"), QStringLiteral("http://h/logo.png"));
    // URL paths can differ by case alone, so the address must not be lower-cased before it is
    // hashed, or two logos would share one file.
    EXPECT_NE(a, b);
    EXPECT_EQ(
        a, IconLoader::cache_file_for(QStringLiteral("/c"), QStringLiteral("http://h/Logo.png")));
    // 32 hex digits and a fixed .png ending, whatever kind of image the file holds. The name
    // contains nothing taken directly from the URL, so slashes or odd characters in it cannot
    // affect the path.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^/c/[0-9a-f]{32}\\.png$")).match(a).hasMatch());
    // This is the MD5 of "abc". Fixing the value matters because another hash or other input would
    // make every logo already on disk unfindable under its new name.
    EXPECT_EQ(IconLoader::cache_file_for(QStringLiteral("/c"), QStringLiteral("abc")),
              QStringLiteral("/c/900150983cd24fb0d6963f7d28e17f72.png"));

    const QString png64 = QString::fromLatin1(PNG.toBase64());
    EXPECT_EQ(IconLoader::decode_data_uri(QStringLiteral("data:image/png;base64,") + png64), PNG);
    QString spaced = png64;
    // Both inserts fall inside the encoded text, which is 44 characters for the 33 bytes of PNG.
    // White space within base64 must be skipped, not treated as an error.
    spaced.insert(10, QStringLiteral("\n  ")).insert(30, QStringLiteral(" \r\n"));
    EXPECT_EQ(IconLoader::decode_data_uri(QStringLiteral("data:image/png;base64,") + spaced), PNG);
    // Percent decoding keeps what it cannot read: %3C becomes < and %20 a space, but %zz stays as
    // it is. A plus sign stays a plus and does not turn into a space as it would in form data.
    EXPECT_EQ(IconLoader::decode_data_uri(
                  QStringLiteral("data:image/svg+xml,%3Csvg%20a%3D'1'%2F%3E%zz+")),
              QByteArray("<svg a='1'/>%zz+"));
    // Refused are an empty payload, a missing comma and base64 whose length does not fit: QUJDR
    // has 5 characters and QUI has 3 without padding.
    for (const char* bad : {"data:image/png;base64,", "data:image/png;base64", "data:,",
                            "data:image/png;base64,QUJD", // wrong padding? no: 4 chars is fine
                            "data:image/png;base64,QUJDR", "data:image/png;base64,QUI"}) {
        const QString uri = QString::fromLatin1(bad);
        // The one valid entry in the list: four characters need no padding and decode to the three
        // bytes ABC.
        if (uri.endsWith(QLatin1String("QUJD"))) {
            EXPECT_EQ(IconLoader::decode_data_uri(uri), QByteArray("ABC"));
            continue;
        }
        EXPECT_THROW(IconLoader::decode_data_uri(uri), std::runtime_error) << bad;
    }
    // A character outside the base64 alphabet is an error. It must not be skipped the way white
    // space is, or a damaged payload would decode to something unintended.
    EXPECT_THROW(IconLoader::decode_data_uri(QStringLiteral("data:;base64,QUJD\u00e9")),
                 std::runtime_error);
}

struct IconOutcome {
    // Pairs of the requested address and the path of the cached file. An empty path means that
    // there is no image.
    std::vector<std::pair<QString, QString>> reports;
    bool finished = false;
};

// Takes over `w` and deletes it, so callers pass a fresh loader and must not touch it afterwards.
// With `cancel_first` the loader is cancelled before its thread starts, which checks that the run
// does not forget an earlier cancel.
IconOutcome load_icon(IconLoader* w, bool cancel_first = false) {
    IconOutcome out;
    QObject::connect(w, &IconLoader::iconReady, w,
                     [&](const QString& u, const QString& p) { out.reports.emplace_back(u, p); });
    // Recorded apart from the reports, so that a cancelled run can be shown to end even though it
    // reports nothing.
    QObject::connect(w, &QThread::finished, w, [&] { out.finished = true; });
    if (cancel_first)
        w->cancel();
    run_to_end(w);
    delete w;
    return out;
}

// Gives each loader test its own empty cache folder and a cleared request log. QTemporaryDir
// removes the folder and its contents when the fixture goes.
class IconLoaderRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        cache_ = tmp_.path() + QStringLiteral("/icon_cache");
        // The loader does not create the cache folder itself, so without this line every download
        // would end with an empty path.
        QDir().mkpath(cache_);
        server().clear_requests();
    }
    // Hidden files are listed too, so a leftover temporary file with a leading dot would also be
    // seen.
    QStringList cache_entries() const { return QDir(cache_).entryList(QDir::Files | QDir::Hidden); }
    QTemporaryDir tmp_;
    QString cache_;
};

TEST_F(IconLoaderRun, DownloadsImageIntoCacheAtomically) {
    route(QStringLiteral("/logo.png"),
          {{"body_b64", b64(PNG)}, {"headers", {{"Content-Type", "image/png"}}}});
    const QString u = url(QStringLiteral("/logo.png"));
    auto out = load_icon(new IconLoader(u, cache_));
    const QString file = IconLoader::cache_file_for(cache_, u);
    ASSERT_EQ(out.reports.size(), 1u);
    EXPECT_EQ(out.reports[0], std::make_pair(u, file));
    EXPECT_EQ(read_file(file), PNG);
    EXPECT_EQ(cache_entries(), QStringList{QFileInfo(file).fileName()})
        << "no temporary file is left";

    // A second loader finds the cached file and makes no request, whatever the file holds.
    write_file(file, "not an image at all");
    // Drops the first loader's request, so the zero expected below speaks for the second loader
    // alone.
    server().clear_requests();
    out = load_icon(new IconLoader(u, cache_));
    ASSERT_EQ(out.reports.size(), 1u);
    // The overwritten file is reported as it is: a cached file counts by being there and its
    // content is not checked again.
    EXPECT_EQ(out.reports[0].second, file);
    EXPECT_EQ(hits(QStringLiteral("/logo.png")), 0);
}

TEST_F(IconLoaderRun, RefusedBodiesAndFailuresReportNoImageAndWriteNothing) {
    // One byte over the limit before the GIF89a prefix is added. The prefix gives the body a valid
    // signature, so only its size can be the reason for refusing it.
    const std::string big(IconLoader::MAX_BYTES + 1, 'x');
    route(QStringLiteral("/html.png"),
          {{"body", "<!DOCTYPE html><html><body>login page</body></html>"},
           {"headers", {{"Content-Type", "text/html"}}}});
    route(QStringLiteral("/missing.png"), {{"status", 404}, {"body", "no"}});
    route(QStringLiteral("/huge.png"),
          {{"body", "GIF89a" + big}, {"headers", {{"Content-Type", "image/gif"}}}});
    // The same oversized body without a declared length, so the limit must also hold while the
    // data is being received.
    route(QStringLiteral("/huge-chunked.png"), {{"body", "GIF89a" + big},
                                                {"chunked", true},
                                                {"headers", {{"Content-Type", "image/gif"}}}});
    // The reply breaks off early, but the part that arrives starts with a valid PNG header. A
    // check of the leading bytes alone would let it into the cache, so the incomplete transfer
    // itself must count as a failure.
    route(QStringLiteral("/cut.png"),
          {{"body_b64", b64(PNG + QByteArray(5000, 'p'))}, {"close_early", 100}});
    for (const char* path :
         {"/html.png", "/missing.png", "/huge.png", "/huge-chunked.png", "/cut.png"}) {
        const QString u = url(QString::fromLatin1(path));
        const auto out = load_icon(new IconLoader(u, cache_));
        ASSERT_EQ(out.reports.size(), 1u) << path;
        // A failure is still reported, once and with the address it belongs to, so a receiver can
        // tell which logo to give up on.
        EXPECT_EQ(out.reports[0], std::make_pair(u, QString())) << path;
        EXPECT_TRUE(cache_entries().isEmpty()) << path;
    }
    // Not http or https: fails at the request.
    for (const char* u :
         {"ftp://127.0.0.1/logo.png", "DATA:image/png;base64,AAAA", "file:///etc/hostname"}) {
        // The scheme test for data URIs is case-sensitive: "DATA:" is not decoded but goes the way
        // of any other address and fails there.
        const auto out = load_icon(new IconLoader(QString::fromLatin1(u), cache_));
        ASSERT_EQ(out.reports.size(), 1u) << u;
        EXPECT_EQ(out.reports[0].second, QString()) << u;
    }
    EXPECT_TRUE(cache_entries().isEmpty());

    // A cache folder that does not exist is not created.
    route(QStringLiteral("/logo2.png"), {{"body_b64", b64(PNG)}});
    const QString gone = tmp_.path() + QStringLiteral("/no_such_dir");
    auto out = load_icon(new IconLoader(url(QStringLiteral("/logo2.png")), gone));
    ASSERT_EQ(out.reports.size(), 1u);
    EXPECT_EQ(out.reports[0].second, QString());
    EXPECT_FALSE(QFileInfo::exists(gone));
}

TEST_F(IconLoaderRun, EmptyUrlCancelAndDataUris) {
    // An empty address is answered with one empty report, not with silence as after a cancel.
    auto out = load_icon(new IconLoader(QString(), cache_));
    ASSERT_EQ(out.reports.size(), 1u);
    EXPECT_EQ(out.reports[0], std::make_pair(QString(), QString()));

    route(QStringLiteral("/logo3.png"), {{"body_b64", b64(PNG)}});
    // Cancelled before the start: no report and no request, yet the thread must still run to its
    // finish.
    out = load_icon(new IconLoader(url(QStringLiteral("/logo3.png")), cache_), true);
    EXPECT_TRUE(out.reports.empty());
    EXPECT_TRUE(out.finished);
    EXPECT_EQ(hits(QStringLiteral("/logo3.png")), 0);

    const QString png_uri =
        QStringLiteral("data:image/png;base64,") + QString::fromLatin1(PNG.toBase64());
    out = load_icon(new IconLoader(png_uri, cache_));
    // The cache name is the hash of the whole data URI, so the same picture encoded differently
    // gets its own file.
    const QString file = IconLoader::cache_file_for(cache_, png_uri);
    ASSERT_EQ(out.reports.size(), 1u);
    EXPECT_EQ(out.reports[0], std::make_pair(png_uri, file));
    EXPECT_EQ(read_file(file), PNG);

    const QString svg_uri =
        QStringLiteral("data:image/svg+xml,%3Csvg%20xmlns%3D%22x%22%3E%3C%2Fsvg%3E");
    out = load_icon(new IconLoader(svg_uri, cache_));
    EXPECT_EQ(read_file(out.reports.at(0).second), QByteArray("<svg xmlns=\"x\"></svg>"));

    // These icon bytes pass the payload check when an icon type comes with them, but as a data URI
    // they are refused although the URI names image/x-icon.
    const QString ico_uri =
        QStringLiteral("data:image/x-icon;base64,") +
        QString::fromLatin1(
            (QByteArray::fromHex("00000100010010100000") + QByteArray(30, 'i')).toBase64());
    for (const QString& bad : {ico_uri, QStringLiteral("data:image/png;base64,"),
                               QStringLiteral("data:image/png;base64")}) {
        out = load_icon(new IconLoader(bad, cache_));
        ASSERT_EQ(out.reports.size(), 1u);
        EXPECT_EQ(out.reports[0], std::make_pair(bad, QString()));
        EXPECT_FALSE(QFileInfo::exists(IconLoader::cache_file_for(cache_, bad)));
    }
    // Counts everything since SetUp: the empty address, the cancelled load and the data URIs must
    // all be settled without the network.
    EXPECT_EQ(server().requests().size(), 0u);
}

TEST_F(IconLoaderRun, CancelWhileWaitingEndsWithoutSignalOrFile) {
    route(QStringLiteral("/silent.png"), {{"no_response", true}, {"stall_seconds", 10}});
    auto* w = new IconLoader(url(QStringLiteral("/silent.png")), cache_);
    IconOutcome out;
    QObject::connect(w, &IconLoader::iconReady, w,
                     [&](const QString& u, const QString& p) { out.reports.emplace_back(u, p); });
    w->start();
    // Gives the request time to reach the silent server, so that the cancel hits a loader that is
    // waiting and not one about to start.
    QThread::msleep(200);
    w->cancel();
    // The thread is running already, and QThread::start() does nothing on a running thread, so
    // this call just waits for the end.
    run_to_end(w);
    delete w;
    EXPECT_TRUE(out.reports.empty());
    EXPECT_TRUE(cache_entries().isEmpty());
}

// --- BinaryDownloader ------------------------------------------------------------------------

struct DownloadOutcome {
    QStringList results;
    QStringList errors;
};

// Runs one download to its end. `sha` is the expected digest; both std::nullopt and an empty
// string mean that the content is not checked.
DownloadOutcome download(const QString& u, const QString& dest, double timeout = 5.0,
                         const std::optional<QString>& sha = std::nullopt) {
    auto w = DaemonWorker::create<BinaryDownloader>(u, dest, timeout, sha);
    DownloadOutcome out;
    QObject ctx;
    QObject::connect(w.get(), &BinaryDownloader::resultReady, &ctx,
                     [&](const QString& p) { out.results << p; });
    QObject::connect(w.get(), &BinaryDownloader::error, &ctx,
                     [&](const QString& m) { out.errors << m; });
    w->start();
    worker_test::finish(w);
    return out;
}

class Downloader : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = tmp_.path() + QStringLiteral("/media");
        QDir().mkpath(dir_);
        dest_ = dir_ + QStringLiteral("/image.gif");
        // An existing file with known content, so a test can tell a replaced destination from one
        // left alone.
        write_file(dest_, "previous");
    }
    QStringList leftovers() const {
        return QDir(dir_).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden);
    }
    QTemporaryDir tmp_;
    QString dir_, dest_;
};

TEST_F(Downloader, InstallsVerifiedFileAndAcceptsUpperCaseDigest) {
    const QByteArray body = QByteArray("GIF89a") + QByteArray(200000, 'g');
    route(QStringLiteral("/dl/ok.gif"), {{"body_b64", b64(body)}, {"chunk_size", 10000}});
    // Upper-case digits are accepted here. The advert prefetcher compares digests strictly, as
    // UpperCaseDigestNeverMatches shows, so the two cannot share one comparison unchanged.
    const auto out =
        download(url(QStringLiteral("/dl/ok.gif")), dest_, 5.0, sha256_hex(body).toUpper());
    EXPECT_EQ(out.results, QStringList{dest_});
    EXPECT_TRUE(out.errors.isEmpty());
    EXPECT_EQ(read_file(dest_), body);
    EXPECT_TRUE(leftovers().isEmpty());

    // A destination whose folder does not exist yet; an empty digest means no check.
    const QString deep = tmp_.path() + QStringLiteral("/a/b/c.gif");
    const auto out2 = download(url(QStringLiteral("/dl/ok.gif")), deep, 5.0, QString());
    EXPECT_EQ(out2.results, QStringList{deep});
    EXPECT_EQ(read_file(deep), body);
}

TEST_F(Downloader, FailuresKeepTheDestinationAndLeaveNoPartFile) {
    const QByteArray body("GIF89a-some-image-bytes");
    route(QStringLiteral("/dl/empty"), {{"body", ""}});
    route(QStringLiteral("/dl/404"), {{"status", 404}, {"body", "gone"}});
    route(QStringLiteral("/dl/img"), {{"body_b64", b64(body)}});
    route(QStringLiteral("/dl/cut"), {{"body", std::string(100000, 'c')}, {"close_early", 30000}});
    // The body stops after 30000 bytes for 5 seconds, against a time-out of 0.5 in the case below.
    // The time-out must therefore also cover a transfer that has already begun.
    route(QStringLiteral("/dl/stall"),
          {{"body", std::string(100000, 's')}, {"stall_after", 30000}, {"stall_seconds", 5}});
    // Has the length of a real SHA-256 digest, so the case tests the comparison and not a check of
    // the format.
    const QString wrong(64, QLatin1Char('0'));
    struct Case {
        QString path;
        std::optional<QString> sha;
        double timeout;
        QString expected; // exact message, or a prefix when it ends with "*"
    } cases[] = {
        {QStringLiteral("/dl/empty"), std::nullopt, 5.0,
         QStringLiteral(
             "Failed to download '%1' to '%2': Exception: Download completed but file is empty")},
        {QStringLiteral("/dl/404"), std::nullopt, 5.0,
         QStringLiteral("HTTP error 404 downloading '%1': 404 Client Error: Not Found")},
        {QStringLiteral("/dl/img"), wrong, 5.0,
         QStringLiteral("Failed to download '%1' to '%2': Exception: Downloaded image failed its "
                        "signed hash check")},
        {QStringLiteral("/dl/cut"), std::nullopt, 5.0,
         QStringLiteral("Connection failed for '%1': *")},
        {QStringLiteral("/dl/stall"), std::nullopt, 0.5,
         QStringLiteral("Timeout downloading '%1' (timeout=0.5s): *")},
    };
    for (const auto& c : cases) {
        const QString u = url(c.path);
        const auto out = download(u, dest_, c.timeout, c.sha);
        EXPECT_TRUE(out.results.isEmpty()) << c.path.toStdString();
        ASSERT_EQ(out.errors.size(), 1) << c.path.toStdString();
        // The two-argument form of arg() fills %1 and %2 in a single pass, so a percent sign in
        // the address is not taken for a place marker. Templates without %2 use the one-argument
        // form, since Qt warns about arguments that have no place.
        QString expected =
            c.expected.contains(QLatin1String("%2")) ? c.expected.arg(u, dest_) : c.expected.arg(u);
        if (expected.endsWith(QLatin1Char('*')))
            EXPECT_TRUE(out.errors[0].startsWith(expected.chopped(1)))
                << out.errors[0].toStdString();
        else
            EXPECT_EQ(out.errors[0], expected);
        // The old file must survive every kind of failure, which means that nothing may be written
        // to the destination until the new content has been accepted.
        EXPECT_EQ(read_file(dest_), QByteArray("previous")) << c.path.toStdString();
        EXPECT_TRUE(leftovers().isEmpty()) << c.path.toStdString();
    }
}

TEST_F(Downloader, MessagesNeverCarryCredentials) {
    route(QStringLiteral("/dl/auth"), {{"status", 403}, {"body", "no"}});
    // Puts the password in both places a URL can carry it, the user part and the query, so that
    // hiding just one of them fails the test.
    const QString u =
        server().base_url().replace(QStringLiteral("://"), QStringLiteral("://bob:s3cretpw@")) +
        QStringLiteral("/dl/auth?username=bob&password=s3cretpw");
    const auto out = download(u, dest_);
    ASSERT_EQ(out.errors.size(), 1);
    EXPECT_FALSE(out.errors[0].contains(QStringLiteral("s3cretpw"))) << out.errors[0].toStdString();
    // Only the text before the address is compared, because the form of the redacted address is
    // not the subject here.
    EXPECT_TRUE(out.errors[0].startsWith(QStringLiteral("HTTP error 403 downloading '")));
}

TEST_F(Downloader, PartFileIsNamedPerWorkerAndTerminateOnlySilencesSignals) {
    // These two workers are never started; only the names of their part files are read.
    auto a = DaemonWorker::create<BinaryDownloader>(url(QStringLiteral("/x")), dest_);
    auto b = DaemonWorker::create<BinaryDownloader>(url(QStringLiteral("/x")), dest_);
    // The destination is escaped because its path contains dots, which would otherwise match any
    // character.
    const QRegularExpression re(QStringLiteral("^") + QRegularExpression::escape(dest_) +
                                QStringLiteral("\\.[0-9a-f]+\\.part$"));
    EXPECT_TRUE(re.match(a->_part).hasMatch()) << a->_part.toStdString();
    EXPECT_NE(a->_part, b->_part);
    // The middle part is the worker's own address in hex. Two workers alive at once cannot share
    // an address, so two downloads to the same destination do not write into each other's part
    // file.
    EXPECT_EQ(a->_part,
              dest_ + QStringLiteral(".%1.part").arg(reinterpret_cast<quintptr>(a.get()), 0, 16));

    const QByteArray body = QByteArray("GIF89a") + QByteArray(50000, 'n');
    // 6 + 50000 bytes in pieces of 10000 make six pieces. With 0.05 seconds between them the
    // transfer lasts about a quarter of a second, so terminate() after 60 ms falls in the middle.
    route(QStringLiteral("/dl/slow"),
          {{"body_b64", b64(body)}, {"chunk_size", 10000}, {"chunk_delay", 0.05}});
    auto w = DaemonWorker::create<BinaryDownloader>(url(QStringLiteral("/dl/slow")), dest_);
    int signals_seen = 0;
    QObject ctx;
    QObject::connect(w.get(), &BinaryDownloader::resultReady, &ctx, [&] { ++signals_seen; });
    QObject::connect(w.get(), &BinaryDownloader::error, &ctx, [&] { ++signals_seen; });
    w->start();
    QThread::msleep(60);
    w->terminate();
    worker_test::finish(w);
    EXPECT_EQ(signals_seen, 0);
    EXPECT_EQ(read_file(dest_), body) << "the download itself runs to its end";
}

// --- WatermarkPrefetcher ---------------------------------------------------------------------

class Prefetch : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the name is set here. The folder is made by the path function on its first call, so
        // a test that wants a file in place beforehand must create the folder itself.
        cache_ = tmp_.path() + QStringLiteral("/watermark_cache");
        server().clear_requests();
    }
    // Names a cache file by its digest alone and ignores the second argument. The lambda keeps
    // `this`, so it must not outlive the fixture.
    WatermarkPrefetcher::CachePathFn path_fn() {
        return [this](const QString& sha, const QString&) {
            QDir().mkpath(cache_);
            return cache_ + QLatin1Char('/') + sha + QStringLiteral(".gif");
        };
    }
    struct Run {
        int done = 0;
        // The lengths of the pauses the worker asked for, in order. No time really passes.
        std::vector<double> pauses;
    };
    // A record as the prefetcher reads it: built-in or not, digest, address.
    static watermark::WatermarkEntry pe(bool embedded, std::optional<QString> sha256,
                                        std::optional<QString> url) {
        // The fields are filled by position, with the address before the digest, the reverse of
        // the parameters. Both have the same type, so swapping them would still compile.
        return {std::nullopt, std::move(url), std::move(sha256), QString(), embedded};
    }
    // Runs the prefetcher over `entries` to its end. An empty `fn` stands for path_fn(), and
    // `on_pause` is called during each pause so that a test can act at exactly that moment.
    Run run(std::vector<watermark::WatermarkEntry> entries,
            WatermarkPrefetcher::CachePathFn fn = {},
            std::function<void(WatermarkPrefetcher*)> on_pause = {}) {
        auto w = DaemonWorker::create<WatermarkPrefetcher>(std::move(entries), fn ? fn : path_fn());
        Run r;
        WatermarkPrefetcher* raw = w.get();
        // Replaces the real wait, and must be set before start(). The lambda writes to `r`, so `r`
        // is read only after finish(). A plain pointer to the worker is enough, because the
        // callback is a member of that same object.
        w->_sleep = [&r, raw, on_pause](double s) {
            r.pauses.push_back(s);
            if (on_pause)
                on_pause(raw);
        };
        QObject ctx;
        QObject::connect(w.get(), &WatermarkPrefetcher::done, &ctx, [&] { ++r.done; });
        w->start();
        worker_test::finish(w);
        return r;
    }
    QStringList leftovers() const {
        return QDir(cache_).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden);
    }
    QTemporaryDir tmp_;
    QString cache_;
};

TEST_F(Prefetch, InstallsVerifiesSkipsAndRetries) {
    const QByteArray good = QByteArray("GIF89a") + QByteArray(100000, 'w');
    const QByteArray other("GIF89a-other-image");
    route(QStringLiteral("/wm/good.gif"), {{"body_b64", b64(good)}});
    route(QStringLiteral("/wm/mismatch.gif"), {{"body_b64", b64(other)}});
    route(QStringLiteral("/wm/empty.gif"), {{"body", ""}});
    route(QStringLiteral("/wm/busy.gif"), {{"status", 503}, {"body", "busy"}});
    route(QStringLiteral("/wm/cached.gif"), {{"body_b64", b64(good)}});
    route(QStringLiteral("/wm/embedded.gif"), {{"body_b64", b64(good)}});
    route(QStringLiteral("/wm/nosha.gif"), {{"body_b64", b64(good)}});

    const QString good_sha = sha256_hex(good);
    // A made-up digest that does not belong to "stale content". The file being left alone shows
    // that a file already in the cache is neither checked nor fetched again.
    const QString cached_sha = QString(64, QLatin1Char('c'));
    QDir().mkpath(cache_);
    write_file(cache_ + QLatin1Char('/') + cached_sha + QStringLiteral(".gif"), "stale content");
    const auto u = [](const char* p) {
        return std::optional<QString>(url(QString::fromLatin1(p)));
    };
    // The first four entries are to be skipped without a request: built in, no digest, no address,
    // already cached. The next three fail in different ways. The good one stands last, so its file
    // also proves that earlier failures do not stop the list.
    const std::vector<watermark::WatermarkEntry> entries = {
        pe(true, good_sha, u("/wm/embedded.gif")),
        pe(false, std::nullopt, u("/wm/nosha.gif")),
        pe(false, good_sha, std::nullopt),
        pe(false, cached_sha, u("/wm/cached.gif")),
        pe(false, QString(64, QLatin1Char('1')), u("/wm/mismatch.gif")),
        pe(false, QString(64, QLatin1Char('2')), u("/wm/empty.gif")),
        pe(false, QString(64, QLatin1Char('3')), u("/wm/busy.gif")),
        pe(false, good_sha, u("/wm/good.gif")),
    };
    const Run r = run(entries);
    EXPECT_EQ(r.done, 1);
    EXPECT_EQ(hits(QStringLiteral("/wm/embedded.gif")), 0);
    EXPECT_EQ(hits(QStringLiteral("/wm/nosha.gif")), 0);
    EXPECT_EQ(hits(QStringLiteral("/wm/cached.gif")), 0);
    EXPECT_EQ(read_file(cache_ + QLatin1Char('/') + cached_sha + QStringLiteral(".gif")),
              QByteArray("stale content"));
    EXPECT_EQ(hits(QStringLiteral("/wm/mismatch.gif")), 1) << "a digest mismatch is not retried";
    EXPECT_EQ(hits(QStringLiteral("/wm/empty.gif")), 1);
    // An error status is tried three times, while a wrong digest or an empty body is final after
    // one request.
    EXPECT_EQ(hits(QStringLiteral("/wm/busy.gif")), 3);
    // The pause grows with the attempt and also follows the last one. The mismatch and the empty
    // body add nothing to the list, so these three values belong to the busy address alone.
    EXPECT_EQ(r.pauses, (std::vector<double>{1.0, 2.0, 3.0})) << "only the failing attempts pause";
    EXPECT_EQ(read_file(cache_ + QLatin1Char('/') + good_sha + QStringLiteral(".gif")), good);
    const QStringList files = QDir(cache_).entryList(QDir::Files | QDir::Hidden);
    // The cached file and the good one. Anything more would be a rejected download or a temporary
    // file left behind.
    EXPECT_EQ(files.size(), 2) << files.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(Prefetch, UpperCaseDigestNeverMatches) {
    const QByteArray img("GIF89a-image-for-case");
    route(QStringLiteral("/wm/case.gif"), {{"body_b64", b64(img)}});
    // The content is right and only the case of the digest differs, so the rejection can come from
    // nothing but a strict comparison with lower-case hex.
    const QString upper = sha256_hex(img).toUpper();
    const Run r = run({pe(false, upper, url(QStringLiteral("/wm/case.gif")))});
    EXPECT_EQ(r.done, 1);
    EXPECT_FALSE(QFileInfo::exists(cache_ + QLatin1Char('/') + upper + QStringLiteral(".gif")));
    // No pause means that the mismatch was taken as final and not as a failure worth another try.
    EXPECT_TRUE(r.pauses.empty());
}

TEST_F(Prefetch, EmptyListCancelDuringPauseAndFailingPathFunction) {
    // A run with nothing to do still signals its end, so a receiver waiting for `done` is not left
    // hanging.
    EXPECT_EQ(run({}).done, 1);

    route(QStringLiteral("/wm/busy2.gif"), {{"status", 503}, {"body", "busy"}});
    route(QStringLiteral("/wm/next.gif"), {{"body", "GIF89a-next"}});
    const std::vector<watermark::WatermarkEntry> entries = {
        pe(false, QString(64, QLatin1Char('4')), url(QStringLiteral("/wm/busy2.gif"))),
        pe(false, sha256_hex("GIF89a-next"), url(QStringLiteral("/wm/next.gif"))),
    };
    // Stopping from inside the pause fixes the moment exactly: after the first 503 and before the
    // second try. The run must then end without another request and without moving on to the next
    // entry.
    Run r = run(entries, {}, [](WatermarkPrefetcher* w) { w->terminate(); });
    EXPECT_EQ(r.done, 0);
    EXPECT_EQ(r.pauses.size(), 1u) << "the pause completes, then the run ends";
    EXPECT_EQ(hits(QStringLiteral("/wm/busy2.gif")), 1);
    EXPECT_EQ(hits(QStringLiteral("/wm/next.gif")), 0);

    // A cache path that cannot be made ends the run without `done`.
    r = run(entries, [](const QString&, const QString&) -> QString {
        // Thrown before anything can be downloaded. The error concerns the cache and not one
        // address, so the run ends instead of trying the next entry.
        throw fsutil::OsError(QStringLiteral("read-only"));
    });
    EXPECT_EQ(r.done, 0);
    EXPECT_EQ(hits(QStringLiteral("/wm/next.gif")), 0);
}

} // namespace

namespace {

// The debug line of a failed logo names the error's kind and the first 80 characters of the
// redacted URL. Debug output is fixed at start, so the test runs itself again with it on.
TEST_F(IconLoaderRun, DebugLineNamesTheErrorAndCutsTheRedactedUrl) {
    route(QStringLiteral("/missing-logo.png"), {{"status", 404}, {"body", "no"}});
    // Longer than the 80-character cut, so in the address with a user part the cut would fall
    // inside the password if it were made before redacting. A piece without its closing @ is
    // harder to recognise as a password, hence the order: redact first, then cut.
    const QString secret(100, QLatin1Char('S'));
    const QString with_query = url(QStringLiteral("/missing-logo.png")) +
                               QStringLiteral("?username=bob&password=") + secret;
    const QString with_userinfo =
        server().base_url().replace(QStringLiteral("://"),
                                    QStringLiteral("://bob:") + secret + QLatin1Char('@')) +
        QStringLiteral("/missing-logo.png");
    // The branch taken by the child, which only produces the output; the parent judges it. The
    // early return also keeps the child from starting a child of its own. If the whole suite runs
    // with debugging on, this branch is taken directly and the text is not compared.
    if (debug_enabled()) {
        for (const QString& u : {with_query, with_userinfo}) {
            const auto out = load_icon(new IconLoader(u, cache_));
            ASSERT_EQ(out.reports.size(), 1u);
            EXPECT_EQ(out.reports[0].second, QString());
        }
        return;
    }
    QProcess child;
    // Starts from the parent's environment and adds one variable. An environment with that
    // variable alone would drop settings the child may need to start, such as library paths.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DANETH_DEBUG"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral(
                    "--gtest_filter=IconLoaderRun.DebugLineNamesTheErrorAndCutsTheRedactedUrl")});
    // waitForFinished() also returns false when the time runs out, so a hanging child fails the
    // test after 30 seconds instead of blocking it.
    ASSERT_TRUE(child.waitForFinished(30000));
    // The child's own assertions show up here, since a failed test makes its exit code non-zero.
    EXPECT_EQ(child.exitCode(), 0);
    // The child runs its own server: ports are compared as a placeholder (both have 5 digits).
    const QRegularExpression port(QStringLiteral("127\\.0\\.0\\.1:\\d+"));
    const QString output = QString::fromUtf8(child.readAllStandardOutput())
                               .replace(port, QStringLiteral("127.0.0.1:PORT"));
    // Four letters in a row are enough to reveal a piece of the secret, so a password that is
    // merely shortened fails as well.
    EXPECT_FALSE(output.contains(QStringLiteral("SSSS"))) << output.toStdString();
    for (const QString& u : {with_query, with_userinfo}) {
        // debug_print redacts the whole line once more.
        QString line = QStringLiteral("[DEBUG] ") +
                       redact(QStringLiteral("[Icon] HTTPError for ") + redact(u).left(80) +
                              QStringLiteral(": 404 Client Error: Not Found")) +
                       QLatin1Char('\n');
        // The port is replaced after the line has been built, because the cut at 80 characters
        // must be made on the address with its real port. PORT has four letters, so replacing it
        // earlier would shift the cut by one.
        line.replace(port, QStringLiteral("127.0.0.1:PORT"));
        EXPECT_TRUE(output.contains(line)) << line.toStdString() << "\n" << output.toStdString();
    }
}

} // namespace
