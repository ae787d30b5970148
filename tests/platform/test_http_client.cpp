// The HTTP client against the real loopback server (and its logging proxy).
#include "platform/http_client.h"

#include "support/scoped_env.h"
#include "support/test_download.h"
#include "support/test_http_server.h"

#include <QThread>
#include <gtest/gtest.h>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <zlib.h>

namespace {

using http::ErrorKind;
using http::HttpError;
using json = nlohmann::ordered_json;

// Runs `fn`, expects an HttpError and returns it.
template <typename Fn> HttpError expect_error(Fn&& fn) {
    try {
        fn();
    } catch (const HttpError& e) {
        return e;
    }
    ADD_FAILURE() << "no HttpError";
    return HttpError(ErrorKind::Other, QString());
}

const char* kind_name(ErrorKind k) {
    static const char* names[] = {"InvalidUrl",    "UnsupportedScheme",
                                  "InvalidHeader", "Timeout",
                                  "Connection",    "Tls",
                                  "Proxy",         "TooManyRedirects",
                                  "HttpStatus",    "TooLarge",
                                  "TooSlow",       "ContentDecoding",
                                  "Cancelled",     "Other"};
    return names[static_cast<int>(k)];
}

// A port on 127.0.0.1 where nothing listens.
int closed_port() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// `data` compressed as gzip (window_bits 31), zlib (15) or bare deflate (-15).
QByteArray compress_as(const QByteArray& data, int window_bits) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, window_bits, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(data.size()))), 0);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(static_cast<qsizetype>(z.total_out));
    deflateEnd(&z);
    return out;
}

std::string big_text(size_t n) {
    std::string s;
    s.reserve(n);
    for (size_t i = 0; i < n; ++i)
        s += static_cast<char>('a' + (i * 7) % 26);
    return s;
}

class HttpClient : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server_ = new TestHttpServer; }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override {
        for (const char* v : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                              "ALL_PROXY", "no_proxy", "NO_PROXY"})
            env_.unset(v);
        http::set_global_proxy(std::nullopt);
        server_->clear_requests();
    }
    void TearDown() override { http::set_global_proxy(std::nullopt); }
    static QString url(const char* path) { return server_->url(QString::fromLatin1(path)); }
    static void route(const char* path, const json& r) {
        server_->set_route(QString::fromLatin1(path), r);
    }
    static http::Request req(const char* path, double timeout = 5.0) {
        http::Request r;
        r.url = url(path);
        r.timeout = timeout;
        return r;
    }

    static TestHttpServer* server_;
    ScopedEnv env_;
};
TestHttpServer* HttpClient::server_ = nullptr;

TEST_F(HttpClient, SendsHeadersAndReturnsBodyAndResponseHeaders) {
    route("/a", {{"body", "hello"},
                 {"headers", {{"Content-Type", "text/plain; charset=utf-8"}, {"X-Extra", "1"}}}});
    auto r = req("/a");
    r.user_agent = QStringLiteral("probe/2");
    r.headers = {{QStringLiteral("X-Token"), QStringLiteral("abc")}};
    const auto resp = http::get(r, TEST_DOWNLOAD);
    EXPECT_EQ(resp.status, 200);
    EXPECT_EQ(resp.body, "hello");
    EXPECT_EQ(resp.content_type(), QStringLiteral("text/plain; charset=utf-8"));
    EXPECT_EQ(resp.header("x-extra"), "1");
    const auto log = server_->requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["headers"]["User-Agent"], "probe/2");
    EXPECT_EQ(log[0]["headers"]["X-Token"], "abc");

    // A User-Agent among the headers wins over the field.
    server_->clear_requests();
    r.headers = {{QStringLiteral("User-Agent"), QStringLiteral("own/1")}};
    http::get(r, TEST_DOWNLOAD);
    EXPECT_EQ(server_->requests()[0]["headers"]["User-Agent"], "own/1");
}

TEST_F(HttpClient, HeaderWithLineBreakIsRefusedBeforeSending) {
    auto r = req("/a");
    r.headers = {{QStringLiteral("X-A"), QStringLiteral("v\r\nX-Injected: 1")}};
    EXPECT_EQ(expect_error([&] { http::get(r, TEST_DOWNLOAD); }).kind(), ErrorKind::InvalidHeader);
    EXPECT_TRUE(server_->requests().empty());
}

TEST_F(HttpClient, StreamsBodyInChunksNoLargerThanAsked) {
    const std::string body = big_text(200000);
    route("/big", {{"body", body}, {"chunk_size", 30000}, {"chunked", true}});
    auto r = req("/big");
    r.chunk_size = 8192;
    std::string got;
    size_t largest = 0, count = 0;
    const auto resp = http::get(r, TEST_DOWNLOAD, [&](QByteArrayView chunk) {
        EXPECT_FALSE(chunk.isEmpty());
        largest = std::max(largest, static_cast<size_t>(chunk.size()));
        ++count;
        got.append(chunk.data(), static_cast<size_t>(chunk.size()));
    });
    EXPECT_EQ(got, body);
    EXPECT_LE(largest, 8192u);
    EXPECT_GE(count, 25u);
    EXPECT_TRUE(resp.body.isEmpty()); // streamed bodies are not kept
}

TEST_F(HttpClient, ErrorStatusesFailAndCanBeAccepted) {
    struct Case {
        int status;
        const char* text;
    } cases[] = {{404, "404 Client Error: Not Found"},
                 {403, "403 Client Error: Forbidden"},
                 {500, "500 Server Error: Internal Server Error"},
                 {503, "503 Server Error: Service Unavailable"}};
    for (const auto& c : cases) {
        route("/s", {{"status", c.status}, {"body", "oops"}});
        bool chunk_seen = false;
        const auto e = expect_error([&] {
            http::get(req("/s"), TEST_DOWNLOAD, [&](QByteArrayView) { chunk_seen = true; });
        });
        EXPECT_EQ(e.kind(), ErrorKind::HttpStatus) << c.status;
        EXPECT_EQ(e.status(), c.status);
        EXPECT_EQ(e.message(), QString::fromLatin1(c.text));
        EXPECT_EQ(e.type_name(), QStringLiteral("HTTPError"));
        EXPECT_FALSE(chunk_seen) << "an error body is not handed on";
    }
    // An error status with an empty body fails too.
    route("/s", {{"status", 404}, {"body", ""}});
    EXPECT_EQ(expect_error([&] { http::get(req("/s"), TEST_DOWNLOAD); }).status(), 404);

    route("/s", {{"status", 404}, {"body", "page"}});
    auto r = req("/s");
    r.fail_on_status = false;
    const auto resp = http::get(r, TEST_DOWNLOAD);
    EXPECT_EQ(resp.status, 404);
    EXPECT_EQ(resp.body, "page");
}

TEST_F(HttpClient, FollowsRedirectsOnlyToHttpAndHttps) {
    route("/final", {{"body", "arrived"}});
    route("/r1", {{"redirect", url("/r2").toStdString()}, {"status", 301}});
    route("/r2", {{"redirect", "/final"}, {"status", 307}});
    const auto resp = http::get(req("/r1"), TEST_DOWNLOAD);
    EXPECT_EQ(resp.body, "arrived");
    EXPECT_TRUE(resp.url.endsWith(QStringLiteral("/final")));

    for (const char* target :
         {"file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://127.0.0.1/x"}) {
        route("/evil", {{"redirect", target}});
        std::string got;
        const auto e = expect_error([&] {
            http::get(req("/evil"), TEST_DOWNLOAD,
                      [&](QByteArrayView c) { got.append(c.data(), size_t(c.size())); });
        });
        EXPECT_EQ(e.kind(), ErrorKind::UnsupportedScheme) << target << " " << kind_name(e.kind());
        EXPECT_TRUE(got.empty());
    }

    route("/loop", {{"redirect", "/loop"}});
    EXPECT_EQ(expect_error([&] { http::get(req("/loop"), TEST_DOWNLOAD); }).kind(),
              ErrorKind::TooManyRedirects);
}

TEST_F(HttpClient, OnlyHttpAndHttpsSchemesAreAccepted) {
    struct Case {
        const char* url;
        ErrorKind kind;
    } cases[] = {{"file:///etc/hostname", ErrorKind::UnsupportedScheme},
                 {"ftp://127.0.0.1/x", ErrorKind::UnsupportedScheme},
                 {"data:image/png;base64,AAAA", ErrorKind::UnsupportedScheme},
                 {"DATA:,x", ErrorKind::UnsupportedScheme},
                 {"", ErrorKind::InvalidUrl},
                 {"/relative/path", ErrorKind::InvalidUrl},
                 {"http://", ErrorKind::InvalidUrl}};
    for (const auto& c : cases) {
        http::Request r;
        r.url = QString::fromLatin1(c.url);
        const auto e = expect_error([&] { http::get(r, TEST_DOWNLOAD); });
        EXPECT_EQ(e.kind(), c.kind) << c.url << ": " << kind_name(e.kind()) << " " << e.what();
    }
    EXPECT_TRUE(server_->requests().empty());
    // Scheme letters in capitals are still http.
    route("/a", {{"body", "x"}});
    http::Request r;
    r.url = url("/a").replace(QStringLiteral("http://"), QStringLiteral("HTTP://"));
    EXPECT_EQ(http::get(r, TEST_DOWNLOAD).body, "x");
}

TEST_F(HttpClient, UndoesGzip) {
    const std::string body = big_text(50000);
    route("/gz", {{"body", body}, {"gzip", true}});
    const auto resp = http::get(req("/gz"), TEST_DOWNLOAD);
    EXPECT_EQ(resp.body.toStdString(), body);
    EXPECT_NE(server_->requests()[0]["headers"]["Accept-Encoding"].get<std::string>().find("gzip"),
              std::string::npos);
    // A body that claims gzip but is not is a decoding failure.
    route("/badgz", {{"body", "not gzip at all"}, {"headers", {{"Content-Encoding", "gzip"}}}});
    EXPECT_EQ(expect_error([&] { http::get(req("/badgz"), TEST_DOWNLOAD); }).kind(),
              ErrorKind::ContentDecoding);
}

// libcurl takes a compressed body that stops inside its stream for a whole one when the length
// matches what was sent; such a body is a decoding failure here, in every encoding.
TEST_F(HttpClient, CompressedBodiesAreWholeOrADecodingFailure) {
    const QByteArray text = QByteArray::fromStdString(big_text(200000));
    struct Case {
        const char* name;
        const char* encoding;
        QByteArray body;
        bool whole;
    } cases[] = {
        {"gzip", "gzip", compress_as(text, 31), true},
        {"zlib deflate", "deflate", compress_as(text, 15), true},
        {"bare deflate", "deflate", compress_as(text, -15), true},
        {"two gzip members", "gzip",
         compress_as(text.left(1000), 31) + compress_as(text.mid(1000), 31), true},
        {"gzip cut in half", "gzip",
         compress_as(text, 31).chopped(compress_as(text, 31).size() / 2), false},
        {"gzip without its trailer", "gzip", compress_as(text, 31).chopped(8), false},
        {"zlib cut", "deflate", compress_as(text, 15).chopped(20), false},
        {"second gzip member cut", "gzip",
         compress_as(text.left(1000), 31) + compress_as(text.mid(1000), 31).chopped(30), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The announced length is what is sent: nothing but the stream tells the cut.
        route("/z", {{"body_b64", c.body.toBase64().toStdString()},
                     {"headers", {{"Content-Encoding", c.encoding}}}});
        for (bool streamed : {false, true}) {
            QByteArray got;
            auto run = [&] {
                if (!streamed)
                    got = http::get(req("/z"), TEST_DOWNLOAD).body;
                else
                    http::get(req("/z"), TEST_DOWNLOAD, [&](QByteArrayView p) { got.append(p); });
            };
            if (c.whole) {
                run();
                EXPECT_EQ(got, text);
            } else {
                const HttpError e = expect_error(run);
                EXPECT_EQ(e.kind(), ErrorKind::ContentDecoding) << kind_name(e.kind());
            }
        }
    }
}

// A small compressed body that inflates without end is held to the cap on decoded bytes, and
// the whole of it is never held at once.
TEST_F(HttpClient, CompressionBombStopsAtTheDecodedCap) {
    const QByteArray zeros(64 * 1024 * 1024, '\0');
    route("/bomb", {{"body_b64", compress_as(zeros, 31).toBase64().toStdString()},
                    {"headers", {{"Content-Encoding", "gzip"}}}});
    auto r = req("/bomb");
    qint64 largest = 0, total = 0;
    const auto e = expect_error([&] {
        http::get(r, capped(1000000), [&](QByteArrayView p) {
            largest = std::max<qint64>(largest, p.size());
            total += p.size();
        });
    });
    EXPECT_EQ(e.kind(), ErrorKind::TooLarge);
    EXPECT_LE(total, 1000000);
    EXPECT_LE(largest, static_cast<qint64>(r.chunk_size));
}

// A server that trickles bytes never runs into the wait-for-data time-out; the average-rate
// rule ends it once the body has run for the window. A body above the rate is left alone.
TEST_F(HttpClient, BodyBelowTheMinimumRateEnds) {
    route("/trickle", {{"body", "x"}, {"never_end", true}, {"chunk_delay", 0.1}});
    auto r = req("/trickle", 5.0);
    QElapsedTimer clock;
    clock.start();
    const auto e = expect_error([&] { http::get(r, slow_after(1024, 1.5)); });
    // The rate rule, not the 5 s wait for data, ended it, and not before its window had run.
    EXPECT_EQ(e.kind(), ErrorKind::TooSlow);
    EXPECT_GE(clock.elapsed(), 1400);

    // Slow headers do not count: the rule starts with the body.
    route("/steady", {{"body", big_text(100000)},
                      {"chunk_size", 4096},
                      {"chunk_delay", 0.05},
                      {"delay_headers", 2.0}});
    r = req("/steady", 5.0);
    EXPECT_EQ(http::get(r, slow_after(1024, 0.5)).body.size(), 100000);
}

// The deadline bounds the whole request, also a body that keeps coming fast enough for the
// stall rule and a server that sends nothing at all; a policy without limits is refused.
TEST_F(HttpClient, DeadlineEndsTheWholeRequest) {
    route("/steady", {{"body", big_text(4096)}, {"never_end", true}, {"chunk_delay", 0.01}});
    route("/silent", {{"no_response", true}});
    for (const char* path : {"/steady", "/silent"}) {
        SCOPED_TRACE(path);
        QElapsedTimer clock;
        clock.start();
        const auto e = expect_error([&] { http::get(req(path, 60.0), with_deadline(1.0)); });
        // The deadline, not the 60 s wait for data, ended it, and not before it had come.
        EXPECT_EQ(e.kind(), ErrorKind::Timeout);
        EXPECT_TRUE(e.message().contains(QLatin1String("deadline"))) << e.what();
        EXPECT_GE(clock.elapsed(), 900);
    }
    for (const http::DownloadPolicy& open : {http::DownloadPolicy{-1, 1, 1.0, std::nullopt},
                                             http::DownloadPolicy{100, 0, 1.0, std::nullopt},
                                             http::DownloadPolicy{100, 1, 0.0, std::nullopt},
                                             http::DownloadPolicy{100, 1, 1.0, 0.0}}) {
        server_->clear_requests();
        EXPECT_EQ(expect_error([&] { http::get(req("/steady"), open); }).kind(), ErrorKind::Other);
        EXPECT_TRUE(server_->requests().empty());
    }
}

TEST_F(HttpClient, SizeCapByAnnouncedLengthAndWhileStreaming) {
    route("/n", {{"body", big_text(1000)}});
    EXPECT_EQ(http::get(req("/n"), capped(1000)).body.size(), 1000);

    size_t delivered = 0;
    auto r = req("/n");
    auto e = expect_error([&] {
        http::get(r, capped(999), [&](QByteArrayView c) { delivered += size_t(c.size()); });
    });
    EXPECT_EQ(e.kind(), ErrorKind::TooLarge);
    EXPECT_EQ(delivered, 0u) << "the announced length is refused before the body";

    route("/chunked", {{"body", big_text(300000)}, {"chunked", true}});
    delivered = 0;
    r = req("/chunked");
    e = expect_error([&] {
        http::get(r, capped(100000), [&](QByteArrayView c) { delivered += size_t(c.size()); });
    });
    EXPECT_EQ(e.kind(), ErrorKind::TooLarge);
    EXPECT_LE(delivered, 100000u);

    // A lying Content-Length that is small does not get past the cap either.
    route("/liar", {{"body", big_text(300000)}, {"content_length", false}});
    r = req("/liar");
    EXPECT_EQ(expect_error([&] { http::get(r, capped(5000)); }).kind(), ErrorKind::TooLarge);
}

TEST_F(HttpClient, ReplyThatNeverEndsIsStoppedByCapOrCancel) {
    route("/endless", {{"body", big_text(4096)}, {"never_end", true}, {"chunk_delay", 0.001}});
    auto r = req("/endless");
    EXPECT_EQ(expect_error([&] { http::get(r, capped(200000)); }).kind(), ErrorKind::TooLarge);

    std::atomic<bool> stop{false};
    r = req("/endless");
    r.cancel_flag = &stop;
    int chunks = 0;
    const auto e = expect_error([&] {
        http::get(r, TEST_DOWNLOAD, [&](QByteArrayView) {
            if (++chunks == 3)
                stop = true;
        });
    });
    EXPECT_EQ(e.kind(), ErrorKind::Cancelled);
    EXPECT_EQ(chunks, 3) << "no chunk is handed on after the flag is set";
}

TEST_F(HttpClient, CancelWhileTheServerIsSilent) {
    route("/silent", {{"no_response", true}});
    auto r = req("/silent", 60.0);
    std::atomic<bool> stop{false};
    r.cancelled = [&] { return stop.load(); };
    std::thread t([&] {
        QThread::msleep(300);
        stop = true;
    });
    const auto e = expect_error([&] { http::get(r, TEST_DOWNLOAD); });
    t.join();
    EXPECT_EQ(e.kind(), ErrorKind::Cancelled);
}

TEST_F(HttpClient, ReadTimeoutOnSilentServerAndStalledBody) {
    route("/silent", {{"no_response", true}});
    auto e = expect_error([&] { http::get(req("/silent", 0.5), TEST_DOWNLOAD); });
    EXPECT_EQ(e.kind(), ErrorKind::Timeout) << e.what();
    EXPECT_EQ(e.type_name(), QStringLiteral("Timeout"));
    EXPECT_EQ(e.message(), QStringLiteral("Read timed out (read timeout=0.5s)"));

    route("/stall", {{"body", big_text(100000)}, {"stall_after", 20000}});
    size_t got = 0;
    e = expect_error([&] {
        http::get(req("/stall", 0.5), TEST_DOWNLOAD,
                  [&](QByteArrayView c) { got += size_t(c.size()); });
    });
    EXPECT_EQ(e.kind(), ErrorKind::Timeout);
    EXPECT_EQ(got, 20000u);

    // Time the receiver spends with a chunk is no wait for data: the next piece comes 0.3 s
    // after the receiver returns, well within the limit of 1 s.
    route("/quick", {{"body", big_text(2000)}, {"chunk_size", 1000}, {"chunk_delay", 1.8}});
    int calls = 0;
    const auto resp = http::get(req("/quick", 1.0), TEST_DOWNLOAD, [&](QByteArrayView) {
        if (calls++ == 0)
            QThread::msleep(1500);
    });
    EXPECT_EQ(resp.status, 200);
    EXPECT_GE(calls, 2);

    // A slow but steady body is no time-out: each wait for data is shorter than the limit.
    route("/slow", {{"body", big_text(2000)}, {"chunk_size", 500}, {"chunk_delay", 0.3}});
    EXPECT_EQ(http::get(req("/slow", 0.8), TEST_DOWNLOAD).body.size(), 2000);
}

TEST_F(HttpClient, ConnectRefusedAndConnectTimeout) {
    http::Request r;
    r.url = QStringLiteral("http://127.0.0.1:%1/x").arg(closed_port());
    const auto e = expect_error([&] { http::get(r, TEST_DOWNLOAD); });
    EXPECT_EQ(e.kind(), ErrorKind::Connection) << e.what();
    EXPECT_TRUE(e.is_connection_failure());
    EXPECT_EQ(e.type_name(), QStringLiteral("ConnectionError"));
    // Said in words that callers can look for.
    EXPECT_TRUE(e.message().contains(QStringLiteral("refused"))) << e.what();

    // A listener whose accept queue is full never completes a handshake.
    const int lfd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(lfd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(lfd, 0), 0);
    socklen_t len = sizeof addr;
    ::getsockname(lfd, reinterpret_cast<sockaddr*>(&addr), &len);
    std::vector<int> fillers;
    for (int i = 0; i < 4; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        fillers.push_back(fd);
    }
    QThread::msleep(100);
    r.url = QStringLiteral("http://127.0.0.1:%1/x").arg(ntohs(addr.sin_port));
    r.timeout = 30.0;
    r.connect_timeout = 0.5;
    const auto t = expect_error([&] { http::get(r, TEST_DOWNLOAD); });
    EXPECT_EQ(t.kind(), ErrorKind::Timeout) << t.what();
    for (int fd : fillers)
        ::close(fd);
    ::close(lfd);
}

TEST_F(HttpClient, TruncatedBodyIsAConnectionFailure) {
    route("/cut", {{"body", big_text(10000)}, {"close_early", 4000}});
    const auto e = expect_error([&] { http::get(req("/cut"), TEST_DOWNLOAD); });
    EXPECT_EQ(e.kind(), ErrorKind::Connection) << e.what();
}

TEST_F(HttpClient, ErrorTextsCarryNoCredentials) {
    const QString secret_user = QStringLiteral("alice_user");
    const QString secret_pw = QStringLiteral("hunter2pw");
    auto check = [&](const HttpError& e) {
        const QString m = e.message();
        EXPECT_FALSE(m.contains(secret_user)) << m.toStdString();
        EXPECT_FALSE(m.contains(secret_pw)) << m.toStdString();
    };
    http::Request r;
    r.url = QStringLiteral("http://%1:%2@127.0.0.1:%3/get.php?username=%1&password=%2")
                .arg(secret_user, secret_pw)
                .arg(closed_port());
    check(expect_error([&] { http::get(r, TEST_DOWNLOAD); }));

    route("/get.php", {{"status", 401}, {"body", "no"}});
    r.url =
        url("/get.php") + QStringLiteral("?username=%1&password=%2").arg(secret_user, secret_pw);
    check(expect_error([&] { http::get(r, TEST_DOWNLOAD); }));
    r.url = QStringLiteral("ftp://%1:%2@127.0.0.1/x").arg(secret_user, secret_pw);
    check(expect_error([&] { http::get(r, TEST_DOWNLOAD); }));

    // A proxy that cannot be reached, with credentials in its URL.
    route("/a", {{"body", "x"}});
    r.url = url("/a");
    r.proxies = std::map<QString, QString>{
        {QStringLiteral("http"), QStringLiteral("http://%1:%2@127.0.0.1:%3")
                                     .arg(secret_user, secret_pw)
                                     .arg(closed_port())}};
    check(expect_error([&] { http::get(r, TEST_DOWNLOAD); }));
    // The same proxy as the global one.
    r.proxies.reset();
    http::set_global_proxy(
        QStringLiteral("http://%1:%2@127.0.0.1:%3").arg(secret_user, secret_pw).arg(closed_port()));
    check(expect_error([&] { http::get(r, TEST_DOWNLOAD); }));
}

TEST_F(HttpClient, TextUsesDeclaredCharset) {
    route("/latin", {{"body_b64", "Y2Fm6Q=="},
                     {"headers", {{"Content-Type", "text/plain; charset=ISO-8859-1"}}}});
    EXPECT_EQ(http::get(req("/latin"), TEST_DOWNLOAD).text(), QStringLiteral("caf\u00e9"));
    route("/utf8", {{"body_b64", "Y2Fmw6k="}, {"headers", {{"Content-Type", "application/json"}}}});
    EXPECT_EQ(http::get(req("/utf8"), TEST_DOWNLOAD).text(), QStringLiteral("caf\u00e9"));
}

// --- proxies ---------------------------------------------------------------------------------

class HttpProxy : public HttpClient {};

TEST_F(HttpProxy, PerRequestProxyWinsOverTheGlobalOneAndTheEnvironmentIsNotRead) {
    TestHttpServer::Options po;
    po.proxy = true;
    TestHttpServer request_proxy(po);
    TestHttpServer global_proxy(po);
    TestHttpServer env_proxy(po);
    route("/p", {{"body", "via proxy"}});
    // Nothing in the program writes these after start-up; the client never reads them.
    env_.set("http_proxy", env_proxy.base_url());
    env_.set("all_proxy", env_proxy.base_url());

    // No mapping: the global proxy is used.
    http::set_global_proxy(global_proxy.base_url());
    EXPECT_EQ(http::get(req("/p"), TEST_DOWNLOAD).body, "via proxy");
    auto glog = global_proxy.requests();
    ASSERT_EQ(glog.size(), 1u);
    EXPECT_EQ(glog[0]["target"], url("/p").toStdString());

    // A mapping for the scheme: only that proxy sees the request.
    global_proxy.clear_requests();
    auto r = req("/p");
    r.proxies = std::map<QString, QString>{{QStringLiteral("http"), request_proxy.base_url()},
                                           {QStringLiteral("https"), request_proxy.base_url()}};
    EXPECT_EQ(http::get(r, TEST_DOWNLOAD).body, "via proxy");
    EXPECT_EQ(request_proxy.requests().size(), 1u);
    EXPECT_TRUE(global_proxy.requests().empty());

    // A mapping without an entry for the scheme leaves the global proxy in charge.
    request_proxy.clear_requests();
    r.proxies = std::map<QString, QString>{{QStringLiteral("https"), request_proxy.base_url()}};
    http::get(r, TEST_DOWNLOAD);
    EXPECT_TRUE(request_proxy.requests().empty());
    EXPECT_EQ(global_proxy.requests().size(), 1u);

    // Without a global proxy the origin is reached directly, whatever the environment says.
    http::set_global_proxy(std::nullopt);
    global_proxy.clear_requests();
    server_->clear_requests();
    EXPECT_EQ(http::get(req("/p"), TEST_DOWNLOAD).body, "via proxy");
    EXPECT_TRUE(global_proxy.requests().empty());
    EXPECT_TRUE(env_proxy.requests().empty());
    EXPECT_EQ(server_->requests().size(), 1u);
}

TEST_F(HttpProxy, ProxyCredentialsFromTheProxyUrl) {
    TestHttpServer::Options po;
    po.proxy = true;
    po.proxy_auth = QStringLiteral("u:p@ss");
    TestHttpServer proxy(po);
    route("/p", {{"body", "ok"}});
    auto r = req("/p");
    const QString port = QString::number(proxy.port());
    r.proxies = std::map<QString, QString>{
        {QStringLiteral("http"), QStringLiteral("http://u:p%40ss@127.0.0.1:") + port}};
    EXPECT_EQ(http::get(r, TEST_DOWNLOAD).body, "ok");
    EXPECT_EQ(proxy.requests()[0]["headers"]["Proxy-Authorization"], "Basic dTpwQHNz");

    r.proxies = std::map<QString, QString>{
        {QStringLiteral("http"), QStringLiteral("http://u:wrongpass@127.0.0.1:") + port}};
    const auto e = expect_error([&] { http::get(r, TEST_DOWNLOAD); });
    EXPECT_EQ(e.status(), 407);
    EXPECT_FALSE(e.message().contains(QStringLiteral("wrongpass")));
}

// --- TLS -------------------------------------------------------------------------------------

TEST(HttpTls, TestAuthorityAcceptedForeignAndUnknownRefused) {
    const auto& certs = TestCertificates::get();
    TestHttpServer::Options good;
    good.https = true;
    good.cert_file = certs.server_cert;
    good.key_file = certs.server_key;
    TestHttpServer server(good);
    server.set_route(QStringLiteral("/s"), {{"body", "secure"}});

    http::Request r;
    r.url = server.url(QStringLiteral("/s"));
    r.timeout = 5.0;
    r.ca_file = certs.ca_file;
    EXPECT_EQ(http::get(r, TEST_DOWNLOAD).body, "secure");

    // The system bundle does not know the test authority.
    http::Request sys = r;
    sys.ca_file.clear();
    auto e = expect_error([&] { http::get(sys, TEST_DOWNLOAD); });
    EXPECT_EQ(e.kind(), ErrorKind::Tls) << e.what();
    EXPECT_EQ(e.type_name(), QStringLiteral("SSLError"));

    TestHttpServer::Options bad = good;
    bad.cert_file = certs.foreign_cert;
    bad.key_file = certs.foreign_key;
    TestHttpServer foreign(bad);
    foreign.set_route(QStringLiteral("/s"), {{"body", "secure"}});
    r.url = foreign.url(QStringLiteral("/s"));
    e = expect_error([&] { http::get(r, TEST_DOWNLOAD); });
    EXPECT_EQ(e.kind(), ErrorKind::Tls) << e.what();
    EXPECT_TRUE(foreign.requests().empty());

    // HTTPS through a proxy tunnel, verified end to end.
    TestHttpServer::Options po;
    po.proxy = true;
    TestHttpServer proxy(po);
    r.url = server.url(QStringLiteral("/s"));
    r.proxies = std::map<QString, QString>{{QStringLiteral("https"), proxy.base_url()}};
    EXPECT_EQ(http::get(r, TEST_DOWNLOAD).body, "secure");
    const auto log = proxy.requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["method"], "CONNECT");
}

} // namespace
