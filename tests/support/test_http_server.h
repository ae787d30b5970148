#pragma once
// A real HTTP(S) server on 127.0.0.1 for the tests, scripted per path (see http_server.py for
// the route fields), with a request log; or a logging forward proxy that reaches only loopback.
//
//   TestHttpServer server;
//   server.set_route("/list.m3u", {{"body", "#EXTM3U\n"}, {"headers", {{"Content-Type",
//   "audio/x-mpegurl"}}}}); fetch(server.url("/list.m3u"));
//   server.requests()[0]["headers"]["User-Agent"];

#include <QString>
#include <memory>
#include <nlohmann/json.hpp>

class QProcess;

class TestHttpServer {
public:
    struct Options {
        bool https = false;
        QString cert_file; // PEM certificate (chain) and key for https
        QString key_file;
        bool proxy = false; // a forward proxy instead of a scripted server
        QString proxy_auth; // "user:password" that the proxy requires (empty: none)
    };

    TestHttpServer();
    explicit TestHttpServer(const Options& options);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    bool running() const { return port_ > 0; }
    int port() const { return port_; }
    // The server's own process.
    qint64 process_id() const;
    QString base_url() const; // "http://127.0.0.1:<port>" (https when so)
    QString url(const QString& path) const;

    // Replaces all routes / sets one route (path without query; "*" matches any other path).
    void set_routes(const nlohmann::ordered_json& routes);
    void set_route(const QString& path, const nlohmann::ordered_json& route);
    // The logged requests, oldest first: {method, path, headers, client, proxied?, target?}.
    nlohmann::ordered_json requests() const;
    void clear_requests();
    // Ends stalled and endless replies at once.
    void release_stalls();

private:
    std::string control(const char* method, const std::string& path, const std::string& body) const;

    Options options_;
    std::unique_ptr<QProcess> process_;
    int port_ = 0;
    int control_port_ = 0;
};

// Certificates made with openssl at run time: a test authority, a server certificate it signed
// for 127.0.0.1 and localhost, and a self-signed certificate for the same names that it did not
// sign. Made once per build tree.
struct TestCertificates {
    QString ca_file;
    QString server_cert;
    QString server_key;
    QString foreign_cert;
    QString foreign_key;
    static const TestCertificates& get();
};
