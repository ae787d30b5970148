// Checks that the test servers and generated media behave as the other tests expect.
#include "support/test_http_server.h"
#include "support/test_media.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A minimal blocking GET over a raw socket (no code under test involved).
std::string raw_get(int port, const std::string& target, const std::string& extra_headers = "") {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // The target goes into the request line as given, so a test can also pass the absolute URL
    // that a proxy expects. Each line in extra_headers must bring its own CRLF. "Connection:
    // close" asks the server to hang up after the reply, and that ends the read loop below.
    const std::string req = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra_headers +
                            "Connection: close\r\n\r\n";
    ::send(fd, req.data(), req.size(), 0);
    std::string reply;
    char buf[4096];
    // recv gives 0 when the server closes and -1 on an error. Both end the loop, so a failed
    // request returns what has arrived so far, possibly nothing.
    for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;)
        reply.append(buf, static_cast<size_t>(n));
    ::close(fd);
    return reply;
}

TEST(TestHttpServer, ServesRoutesAndLogsRequests) {
    TestHttpServer server;
    server.set_route(QStringLiteral("/a.m3u"),
                     {{"body", "#EXTM3U\n"}, {"headers", {{"Content-Type", "audio/x-mpegurl"}}}});
    // The route was set without a query, yet the request carries one: the server must still find
    // the route, and its log must keep the query.
    const std::string reply = raw_get(server.port(), "/a.m3u?x=1", "User-Agent: probe/1\r\n");
    EXPECT_NE(reply.find("200"), std::string::npos);
    EXPECT_NE(reply.find("Content-Type: audio/x-mpegurl"), std::string::npos);
    EXPECT_NE(reply.find("#EXTM3U"), std::string::npos);
    EXPECT_NE(raw_get(server.port(), "/missing").find("404"), std::string::npos);

    const auto log = server.requests();
    // The 404 is logged too, hence two entries. ASSERT stops the test here because the next lines
    // index the log.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0]["path"], "/a.m3u?x=1");
    EXPECT_EQ(log[0]["headers"]["User-Agent"], "probe/1");
}

TEST(TestHttpServer, ProxyForwardsToLoopbackAndLogsCredentials) {
    TestHttpServer origin;
    origin.set_route(QStringLiteral("/x"), {{"body", "through"}});
    TestHttpServer::Options opt;
    opt.proxy = true;
    opt.proxy_auth = QStringLiteral("u:p@ss");
    TestHttpServer proxy(opt);
    // A full URL rather than a path, the form a client sends to an HTTP proxy.
    const std::string target = origin.url(QStringLiteral("/x")).toStdString();
    // The refused request is logged as well, which is why the accepted one is looked up at index
    // 1.
    EXPECT_NE(raw_get(proxy.port(), target).find("407"), std::string::npos);
    // Basic credentials are the user:password pair in Base64, so this value has to change together
    // with proxy_auth above.
    const std::string ok = raw_get(proxy.port(), target, "Proxy-Authorization: Basic dTpwQHNz\r\n");
    EXPECT_NE(ok.find("through"), std::string::npos);
    const auto log = proxy.requests();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1]["headers"]["Proxy-Authorization"], "Basic dTpwQHNz");
    EXPECT_EQ(log[1]["target"], target);
}

// True while `pid` runs (a zombie or a missing process does not).
bool process_alive(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    // The program name stands in parentheses and may itself hold spaces or a ')', so the last one
    // is taken. In "42 (a) b) Z" it is at index 8 and the state letter at 10.
    const int close = text.lastIndexOf(')');
    // A process that goes away between the open and the read leaves no ')', so the index is -1 and
    // the answer is false.
    return close > 0 && text.mid(close + 2, 1) != "Z";
}

// A test process that ends without stopping its server, started with each kind of standard
// input: the server goes with it within seconds, not at its time limit.
TEST(TestHttpServer, EndsWithTheProcessThatStartedIt) {
    const QString helper = QStringLiteral(SERVER_ORPHAN_HELPER);
    // Closed, at end of file at once, and the pipe that QProcess provides.
    for (const char* input : {"<&-", "</dev/null", ""}) {
        SCOPED_TRACE(input);
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The shell applies the redirection and then becomes the helper through exec. The helper's
        // path arrives as $0, quoted so that spaces in it do no harm.
        p.start(QStringLiteral("sh"),
                {QStringLiteral("-c"), QStringLiteral("exec \"$0\" %1").arg(QLatin1String(input)),
                 helper});
        ASSERT_TRUE(p.waitForFinished(20000));
        // Text that is not a number converts to 0, which the assertion below rejects before the
        // pid is used.
        const qint64 pid = QString::fromLatin1(p.readAllStandardOutput()).trimmed().toLongLong();
        ASSERT_GT(pid, 0);
        QElapsedTimer t;
        t.start();
        while (process_alive(pid) && t.elapsed() < 10000)
            QThread::msleep(50);
        EXPECT_FALSE(process_alive(pid)) << "the server outlived its parent";
        if (process_alive(pid))
            ::kill(static_cast<pid_t>(pid), SIGKILL);
    }
}

TEST(TestMedia, FilesHaveTheirTracks) {
    // A file that was not made has size 0 and stops the test here, before ffprobe is asked about
    // it.
    for (const QString& file : {test_media::mpegts(), test_media::matroska()}) {
        ASSERT_TRUE(QFileInfo(file).size() > 10000) << file.toStdString();
        QProcess probe;
        probe.start(QStringLiteral("ffprobe"),
                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                     QStringLiteral("stream=codec_type"), QStringLiteral("-of"),
                     QStringLiteral("json"), file});
        ASSERT_TRUE(probe.waitForFinished(30000));
        const auto doc = nlohmann::json::parse(probe.readAll().toStdString());
        std::map<std::string, int> types;
        for (const auto& s : doc["streams"])
            ++types[s["codec_type"].get<std::string>()];
        EXPECT_EQ(types["audio"], 2);
        EXPECT_EQ(types["video"], 1);
        // Looking up a missing key in the map inserts 0, so the MPEG-TS file, which has no
        // subtitles, compares 0 with 0.
        EXPECT_EQ(types["subtitle"], file.endsWith(QStringLiteral(".mkv")) ? 1 : 0);
    }
}

TEST(TestCertificates, AuthoritySignsServerButNotForeign) {
    const auto& c = TestCertificates::get();
    auto verify = [&](const QString& cert) {
        QProcess p;
        p.start(QStringLiteral("openssl"),
                {QStringLiteral("verify"), QStringLiteral("-CAfile"), c.ca_file, cert});
        p.waitForFinished(30000);
        return p.exitCode() == 0;
    };
    EXPECT_TRUE(verify(c.server_cert));
    EXPECT_FALSE(verify(c.foreign_cert));
}

} // namespace
