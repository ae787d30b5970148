/*
 * Runs a Python HTTP server as a child process and drives it from the test. The constructor starts
 * it and reads two ports from its output: one goes into the URLs a test fetches, the other takes
 * the commands that set routes, read the request log and release stalled replies. Those commands
 * go through one blocking socket client, so they need no event loop. The https certificates are
 * made separately by running openssl, and later runs reuse the files.
 */
#include "support/test_http_server.h"

#include "support/test_paths.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

TestHttpServer::TestHttpServer() : TestHttpServer(Options{}) {}

TestHttpServer::TestHttpServer(const Options& options) : options_(options) {
    process_ = std::make_unique<QProcess>();
    QStringList args{test_paths::support_dir() + QStringLiteral("/http_server.py")};
    if (options_.https)
        args << QStringLiteral("--https") << options_.cert_file << options_.key_file;
    if (options_.proxy)
        args << QStringLiteral("--proxy");
    if (!options_.proxy_auth.isEmpty())
        args << QStringLiteral("--proxy-auth") << options_.proxy_auth;
    // The server's standard error goes straight to the test's own, which leaves standard output
    // for the port line alone.
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_->start(QStringLiteral("python3"), args);
    if (!process_->waitForStarted(10000))
        throw std::runtime_error("cannot start the test HTTP server");
    QByteArray line;
    // The line may arrive in pieces, so output is gathered until a newline. The 10 s limit holds
    // for each wait, not for the loop as a whole.
    while (!line.contains('\n') && process_->waitForReadyRead(10000))
        line += process_->readAll();
    // "PORT 40001 CONTROL 40002" gives port_ 40001 and control_port_ 40002.
    const auto m = QRegularExpression(QStringLiteral("PORT (\\d+) CONTROL (\\d+)"))
                       .match(QString::fromLatin1(line));
    if (!m.hasMatch())
        throw std::runtime_error("the test HTTP server did not report its port");
    port_ = m.captured(1).toInt();
    control_port_ = m.captured(2).toInt();
}

// Blocks for at most about 4.3 s: 300 ms for the server to end by itself, 2 s after SIGTERM and 2
// s after SIGKILL.
TestHttpServer::~TestHttpServer() {
    if (!process_)
        return;
    process_->closeWriteChannel(); // the server ends when its input closes
    // A child of the test that still holds the input open keeps it waiting: end it then.
    if (!process_->waitForFinished(300)) {
        process_->terminate();
        if (!process_->waitForFinished(2000)) {
            process_->kill();
            process_->waitForFinished(2000);
        }
    }
}

qint64 TestHttpServer::process_id() const {
    return process_ ? process_->processId() : 0;
}

QString TestHttpServer::base_url() const {
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(options_.https ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port_);
}

QString TestHttpServer::url(const QString& path) const {
    return base_url() + (path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path);
}

// Sends one request over a new connection and returns the body of the reply; the status line is
// not looked at. The control port is spoken to in plain HTTP even when the server itself serves
// https. The calling thread blocks until the server closes the connection.
std::string TestHttpServer::control(const char* method, const std::string& path,
                                    const std::string& body) const {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        throw std::runtime_error("socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(control_port_));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot reach the test server's control port");
    }
    // "Connection: close" makes the end of the stream the end of the reply, so the receive loop
    // needs no Content-Length to know when to stop.
    std::string req = std::string(method) + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                      "Content-Length: " + std::to_string(body.size()) +
                      "\r\nConnection: close\r\n\r\n" + body;
    // send may take only part of the request; off counts the bytes already handed over.
    for (size_t off = 0; off < req.size();) {
        const ssize_t n = ::send(fd, req.data() + off, req.size() - off, 0);
        if (n <= 0)
            break;
        off += static_cast<size_t>(n);
    }
    std::string reply;
    char buf[65536];
    for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;)
        reply.append(buf, static_cast<size_t>(n));
    ::close(fd);
    // The first blank line ends the headers, and the 4 skips its "\r\n\r\n". A reply without one
    // gives an empty string.
    const auto pos = reply.find("\r\n\r\n");
    return pos == std::string::npos ? std::string() : reply.substr(pos + 4);
}

void TestHttpServer::set_routes(const nlohmann::ordered_json& routes) {
    control("POST", "/routes", routes.dump());
}

void TestHttpServer::set_route(const QString& path, const nlohmann::ordered_json& route) {
    // The path travels as a query value, so its own reserved characters are encoded: "/list.m3u"
    // is sent as "%2Flist.m3u".
    control("POST",
            "/route?path=" + QString::fromLatin1(QUrl::toPercentEncoding(path)).toStdString(),
            route.dump());
}

nlohmann::ordered_json TestHttpServer::requests() const {
    // An empty reply is not valid JSON, so parse throws instead of returning an empty log.
    return nlohmann::ordered_json::parse(control("GET", "/requests", ""));
}

void TestHttpServer::clear_requests() {
    control("POST", "/clear", "");
}

void TestHttpServer::release_stalls() {
    control("POST", "/stop", "");
}

namespace {

// Runs openssl inside `dir`, so bare file names in `args` land there. The merged channels bring
// its error text into the exception.
void openssl(const QStringList& args, const QString& dir) {
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        throw std::runtime_error("openssl failed: " + p.readAll().toStdString());
}

} // namespace

const TestCertificates& TestCertificates::get() {
    // Runs once per process. If making the files throws, the static stays uninitialised and the
    // next call tries again.
    static const TestCertificates certs = [] {
        const QString dir = test_paths::generated_dir() + QStringLiteral("/certs");
        QDir().mkpath(dir);
        TestCertificates c{dir + QStringLiteral("/ca.pem"), dir + QStringLiteral("/server.pem"),
                           dir + QStringLiteral("/server.key"),
                           dir + QStringLiteral("/foreign.pem"),
                           dir + QStringLiteral("/foreign.key")};
        // Test binaries run in parallel: one makes the files, the others wait for it.
        QLockFile lock(dir + QStringLiteral("/.lock"));
        lock.setStaleLockTime(120000);
        lock.lock();
        // foreign.key appears last, by the rename below, so its presence stands for all five
        // files. A run broken off earlier leaves it missing, and the next one makes everything
        // again.
        if (!QFile::exists(c.foreign_key)) {
            QFile ext(dir + QStringLiteral("/san.ext"));
            ext.open(QIODevice::WriteOnly);
            ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                      "basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\n"
                      "extendedKeyUsage=serverAuth\n");
            ext.close();
            const QString days = QStringLiteral("3650");
            openssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                     QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                     QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                     QStringLiteral("ca.pem"), QStringLiteral("-days"), days,
                     QStringLiteral("-subj"), QStringLiteral("/CN=Test Authority")},
                    dir);
            openssl({QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                     QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                     QStringLiteral("server.key"), QStringLiteral("-out"),
                     QStringLiteral("server.csr"), QStringLiteral("-subj"),
                     QStringLiteral("/CN=127.0.0.1")},
                    dir);
            // Signing a request does not carry extensions over by default, so the names the
            // certificate is valid for are given here from san.ext.
            openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                     QStringLiteral("server.csr"), QStringLiteral("-CA"), QStringLiteral("ca.pem"),
                     QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                     QStringLiteral("-CAcreateserial"), QStringLiteral("-out"),
                     QStringLiteral("server.pem"), QStringLiteral("-days"), days,
                     QStringLiteral("-extfile"), QStringLiteral("san.ext")},
                    dir);
            // Names the same hosts as the server certificate but is signed by its own key, so a
            // client that trusts only ca.pem refuses it for its issuer and not for a name
            // mismatch.
            openssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                     QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                     QStringLiteral("-keyout"), QStringLiteral("foreign.key.tmp"),
                     QStringLiteral("-out"), QStringLiteral("foreign.pem"), QStringLiteral("-days"),
                     days, QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                     QStringLiteral("-addext"),
                     QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")},
                    dir);
            QFile::rename(dir + QStringLiteral("/foreign.key.tmp"), c.foreign_key);
        }
        lock.unlock();
        return c;
    }();
    return certs;
}
