#pragma once
// The one HTTP client of the program (libcurl underneath). A blocking GET meant for worker
// threads: certificates verified, only http and https (also on redirects), gzip and deflate
// undone (a compressed body cut short is a decoding error, even when its length matched), a
// connect time-out plus a time-out for each wait for data, optional streaming in chunks with
// cancellation between them. Every request states the download policy of its road: a body
// cap on the decoded bytes, a stall rule and an overall deadline where the road has one. Error
// texts never carry user names or passwords.
//
//   http::Request req{url};
//   req.timeout = 5.0;
//   http::Response r = http::get(req, MY_ROAD_DOWNLOAD);   // body in r.body
//   http::get(req, MY_ROAD_DOWNLOAD, [&](QByteArrayView chunk) { file.write(chunk); });

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace http {

struct Request {
    QString url;
    // Sent as given; a name or value holding a line break is refused.
    std::vector<std::pair<QString, QString>> headers;
    QString user_agent; // empty: the "User-Agent" of `headers`, if any, else none
    // Proxy per scheme ({"http": url, "https": url}); a missing or empty entry for the URL's
    // scheme, or no mapping at all, leaves the global proxy (set_global_proxy) in charge.
    std::optional<std::map<QString, QString>> proxies;
    double timeout = 30.0;                 // seconds to connect and for each wait for data
    std::optional<double> connect_timeout; // overrides `timeout` for the connection phase
    std::size_t chunk_size = 65536;        // streamed chunks are at most this long
    QString ca_file;                       // trust only this PEM bundle (tests); empty: system
    bool fail_on_status = true;            // a final status of 400 or above is an HttpError
    int max_redirects = 10;
    // Polled between chunks and while waiting; true ends the transfer with ErrorKind::Cancelled.
    const std::atomic<bool>* cancel_flag = nullptr;
    std::function<bool()> cancelled;
    // Told, once the final reply's headers are in, how many body bytes the chunks will bring:
    // its Content-Length, or -1 when it gives none or the body is decoded on the way.
    std::function<void(std::int64_t length)> on_length;
};

// What one road takes from a server; `get` has no request without one. Each road names its
// policy where it makes its request, sized from what that road really receives.
struct DownloadPolicy {
    constexpr DownloadPolicy(std::int64_t max_bytes_, std::int64_t min_rate_bps_,
                             double stall_seconds_, std::optional<double> deadline_)
        : max_bytes(max_bytes_), min_rate_bps(min_rate_bps_), stall_seconds(stall_seconds_),
          deadline(deadline_) {}
    // Body cap in decoded bytes (ErrorKind::TooLarge): a compressed body stops once what it
    // unpacks to passes it, and an announced length above it is refused before the body.
    std::int64_t max_bytes;
    // Once the body has begun, a transfer whose average rate over the last `stall_seconds`
    // stays below `min_rate_bps` ends with ErrorKind::TooSlow: a server that trickles a byte now
    // and then never trips the wait-for-data time-out.
    std::int64_t min_rate_bps;
    double stall_seconds;
    // The whole request, from its start to the last byte, in seconds (ErrorKind::Timeout);
    // none where the road bounds each wait only.
    std::optional<double> deadline;
};

struct Response {
    long status = 0;
    QString reason;                                         // the status line's reason phrase
    QString url;                                            // the final URL after redirects
    std::vector<std::pair<QByteArray, QByteArray>> headers; // of the final response
    QByteArray body;                                        // only when no chunk callback was given

    // First header of that name, compared without case; empty when absent.
    QByteArray header(const QByteArray& name) const;
    bool has_header(const QByteArray& name) const;
    QString content_type() const;
    // The body as text in the charset the reply declares (UTF-8 when none or unknown).
    QString text() const;
};

enum class ErrorKind {
    InvalidUrl,        // not a URL, or no host
    UnsupportedScheme, // neither http nor https
    InvalidHeader,
    Timeout,    // connect time-out, a wait for data that ran out, or the deadline passed
    Connection, // resolution, refusal, reset, a reply that broke off
    Tls,        // handshake or certificate verification
    Proxy,
    TooManyRedirects,
    HttpStatus,      // final status 400 or above
    TooLarge,        // body over the policy's cap (announced or received)
    TooSlow,         // body slower than the policy's stall rule
    ContentDecoding, // a compressed body that is damaged or ends before its stream does
    Cancelled,
    Other,
};

class HttpError : public std::runtime_error {
public:
    HttpError(ErrorKind kind, const QString& message, long status = 0);
    ErrorKind kind() const { return kind_; }
    long status() const { return status_; } // the response's status when one was received
    QString message() const { return QString::fromStdString(what()); }
    // Short name of the kind for log lines: "Timeout", "ConnectionError", "SSLError",
    // "ProxyError", "HTTPError", "InvalidURL", "InvalidSchema", "TooManyRedirects", ...
    QString type_name() const;
    // Timeout, Connection, Tls and Proxy: the request never got a whole reply through.
    bool is_connection_failure() const;
    // For a status failure: the final URL after redirects, credentials masked.
    QString url() const { return url_; }
    void set_url(const QString& url) { url_ = url; }

private:
    ErrorKind kind_;
    long status_;
    QString url_;
};

// Receives each piece of the body (never empty). Exceptions thrown here end the transfer and
// come out of `get` unchanged.
using ChunkFn = std::function<void(QByteArrayView chunk)>;

// Blocking GET under `policy`. Without `on_chunk` the body is collected into Response::body.
// Throws HttpError (or what `on_chunk` threw); a policy without a cap or a stall rule is
// refused (ErrorKind::Other) before anything is sent.
Response get(const Request& request, const DownloadPolicy& policy, const ChunkFn& on_chunk = {});

// The proxy of every request whose own mapping names none for its scheme (none: direct). The
// GUI thread sets it when the proxy settings are read or changed; each request takes it once,
// as it starts. The environment's proxy variables are never read: the program removes them at
// start-up and writes the environment only then, while no other thread runs.
void set_global_proxy(const std::optional<QString>& url);
std::optional<QString> global_proxy();

// "http" or "https" for such URLs (lower-cased), else the scheme as written, empty when none.
QString url_scheme(const QString& url);

} // namespace http
