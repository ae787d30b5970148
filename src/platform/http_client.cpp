/*
 * Runs one blocking HTTP or HTTPS GET through libcurl and reports broken limits and transport
 * failures as HttpError, with the request's credentials masked. `get` checks its input and fills a
 * Setup and a Transfer; during the transfer libcurl calls `header_cb`, `write_cb` and
 * `progress_cb`. A callback that stops the transfer notes the reason in the Transfer, and
 * `throw_if_rule_broken` reads these notes before libcurl's own result is judged. Body bytes go
 * from `write_cb`, through an Inflater if compressed, to `deliver`. The global proxy is shared
 * between requests under a mutex.
 */
#include "platform/http_client.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/pysem.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <curl/curl.h>
#include <deque>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <zlib.h>

namespace http {

HttpError::HttpError(ErrorKind kind, const QString& message, long status)
    : std::runtime_error(message.toStdString()), kind_(kind), status_(status) {}

// Names such as InvalidSchema and RequestException are those of Python's requests library. The
// switch has no default, so a compiler that warns about unhandled enumerators points here when a
// kind is added.
QString HttpError::type_name() const {
    switch (kind_) {
    case ErrorKind::InvalidUrl:
        return QStringLiteral("InvalidURL");
    case ErrorKind::UnsupportedScheme:
        return QStringLiteral("InvalidSchema");
    case ErrorKind::InvalidHeader:
        return QStringLiteral("InvalidHeader");
    case ErrorKind::Timeout:
        return QStringLiteral("Timeout");
    case ErrorKind::Connection:
        return QStringLiteral("ConnectionError");
    case ErrorKind::Tls:
        return QStringLiteral("SSLError");
    case ErrorKind::Proxy:
        return QStringLiteral("ProxyError");
    case ErrorKind::TooManyRedirects:
        return QStringLiteral("TooManyRedirects");
    case ErrorKind::HttpStatus:
        return QStringLiteral("HTTPError");
    case ErrorKind::TooLarge:
        return QStringLiteral("ContentTooLarge");
    case ErrorKind::TooSlow:
        return QStringLiteral("TooSlow");
    case ErrorKind::ContentDecoding:
        return QStringLiteral("ContentDecodingError");
    case ErrorKind::Cancelled:
        return QStringLiteral("Cancelled");
    case ErrorKind::Other:
        break;
    }
    return QStringLiteral("RequestException");
}

// Kinds left out, such as HttpStatus, TooLarge and Cancelled, mean that the server did answer or
// that the caller stopped the request.
bool HttpError::is_connection_failure() const {
    return kind_ == ErrorKind::Timeout || kind_ == ErrorKind::TooSlow ||
           kind_ == ErrorKind::Connection || kind_ == ErrorKind::Tls || kind_ == ErrorKind::Proxy;
}

// The first match wins. A missing header and one with an empty value both give an empty result;
// `has_header` tells them apart.
QByteArray Response::header(const QByteArray& name) const {
    for (const auto& [k, v] : headers)
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

bool Response::has_header(const QByteArray& name) const {
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString Response::content_type() const {
    return QString::fromLatin1(header("Content-Type"));
}

// For `text/html; charset="ISO-8859-1"` the pattern captures ISO-8859-1. Without a charset, or
// with one that QStringDecoder does not know, the body is read as UTF-8.
QString Response::text() const {
    static const QRegularExpression charset_re(QStringLiteral("charset\\s*=\\s*\"?([^\";\\s]+)"),
                                               QRegularExpression::CaseInsensitiveOption);
    const auto m = charset_re.match(content_type());
    if (m.hasMatch()) {
        QStringDecoder decoder(m.captured(1).toLatin1().constData());
        if (decoder.isValid())
            return decoder.decode(body);
    }
    return QString::fromUtf8(body);
}

QString url_scheme(const QString& url) {
    static const QRegularExpression re(QStringLiteral("^\\s*([A-Za-z][A-Za-z0-9+.\\-]*):"));
    const auto m = re.match(url);
    if (!m.hasMatch())
        return {};
    const QString scheme = m.captured(1);
    const QString lower = scheme.toLower();
    return (lower == QLatin1String("http") || lower == QLatin1String("https")) ? lower : scheme;
}

namespace {

// libcurl wants its global set-up done once before other use; requests that start together on
// several threads wait here until it is finished.
void global_init() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Bytes that may not stand raw in a request line are percent-encoded; existing escapes stay.
QByteArray quote_url(const QString& url) {
    const QByteArray in = url.trimmed().toUtf8();
    QByteArray out;
    out.reserve(in.size());
    static const char hex[] = "0123456789ABCDEF";
    for (const char c : in) {
        const auto b = static_cast<unsigned char>(c);
        // "%" is not in this list, which is what keeps existing escapes: "a b%20c" becomes
        // "a%20b%20c". Bytes from 0x7f up are encoded one by one, so "é" becomes "%C3%A9".
        if (b <= 0x20 || b >= 0x7f || c == '"' || c == '<' || c == '>' || c == '\\' || c == '^' ||
            c == '`' || c == '{' || c == '|' || c == '}') {
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 15];
        } else {
            out += c;
        }
    }
    return out;
}

// The user name and password of a URL, raw and decoded, so they can be kept out of texts.
void collect_secrets(const QString& url, QStringList& secrets) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]*://([^/?#@]*)@"));
    const auto m = re.match(url);
    if (!m.hasMatch())
        return;
    for (const QString& part : m.captured(1).split(QLatin1Char(':'))) {
        for (const QString& s : {part, QUrl::fromPercentEncoding(part.toUtf8())})
            if (s.size() >= 3 && !secrets.contains(s))
                secrets << s;
    }
}

// The first of the variables that is set and not empty.
QByteArray first_env_value(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const QByteArray v = qgetenv(name).trimmed();
        if (!v.isEmpty())
            return v;
    }
    return {};
}

// Both accessors take the mutex, and a reader gets a copy, so a running request keeps the proxy it
// started with.
struct GlobalProxy {
    std::mutex mutex;
    std::optional<QString> url;
};

GlobalProxy& global_proxy_state() {
    // Never destroyed: a worker may still start a request while the program ends.
    static auto* state = new GlobalProxy;
    return *state;
}

QString fmt_seconds(double s) {
    return py_float_repr(s);
}

// Undoes a gzip or deflate body as it arrives and knows whether its stream came to its end:
// libcurl's own decoding takes a body cut off inside the stream for a whole one.
class Inflater {
public:
    enum class Format { Gzip, Deflate };
    // For zlib, 15 is the largest window and the added 32 makes it detect a gzip or zlib header by
    // itself.
    explicit Inflater(Format format) : format_(format) { init(15 + 32); }
    ~Inflater() { inflateEnd(&z_); }
    // zlib's internal state belongs to this one z_stream; a copy would end it twice.
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Feeds compressed bytes; `out` receives decoded pieces of at most `piece` bytes. Returns
    // false on damaged data (`error` says why), or when `out` asked to stop.
    bool feed(const char* data, size_t len, size_t piece,
              const std::function<bool(const char*, size_t)>& out) {
        // An empty piece does not count as data, so `complete` still sees an empty body as whole.
        if (len == 0)
            return true;
        fed_any_ = true;
        if (!produced_ && format_ == Format::Deflate)
            head_.append(data, static_cast<qsizetype>(len)); // kept for a raw-deflate retry
        // At least 4096 bytes even for a small piece size; `deliver` cuts the result down to the
        // request's chunk size.
        buffer_.resize(std::max<size_t>(piece, 4096));
        const auto* next = reinterpret_cast<const Bytef*>(data);
        size_t left = len;
        while (left > 0) {
            if (ended_) {
                // Only gzip has members after the first; anything else after the end is ignored.
                if (format_ != Format::Gzip || static_cast<unsigned char>(*next) != 0x1f)
                    return true;
                // The reset keeps the header detection. Clearing `ended_` makes `complete` answer
                // false if this further member is cut off.
                inflateReset(&z_);
                ended_ = false;
            }
            z_.next_in = const_cast<Bytef*>(next);
            // zlib counts in 32 bits, so a huge input is handed over in parts.
            z_.avail_in = static_cast<uInt>(std::min<size_t>(left, 1u << 30));
            const uInt given = z_.avail_in;
            z_.next_out = reinterpret_cast<Bytef*>(buffer_.data());
            z_.avail_out = static_cast<uInt>(buffer_.size());
            const int rc = inflate(&z_, Z_NO_FLUSH);
            const size_t used = given - z_.avail_in;
            const size_t made = buffer_.size() - z_.avail_out;
            if (rc == Z_DATA_ERROR && format_ == Format::Deflate && !produced_ && !raw_) {
                // "deflate" bodies come with and without the zlib wrapper: try the bare stream.
                raw_ = true;
                inflateEnd(&z_);
                // A negative window size tells zlib to expect neither header nor checksum.
                init(-15);
                const QByteArray head = head_;
                head_.clear();
                return feed(head.constData(), static_cast<size_t>(head.size()), piece, out);
            }
            // Z_BUF_ERROR without progress only means that zlib needs more input; it is no sign of
            // damage.
            if (rc != Z_OK && rc != Z_STREAM_END &&
                !(rc == Z_BUF_ERROR && used == 0 && made == 0)) {
                error = QString::fromUtf8(z_.msg ? z_.msg : "invalid compressed data");
                return false;
            }
            if (made > 0) {
                // Output shows that the format guess was right, so the bytes kept for the retry
                // can go.
                produced_ = true;
                head_.clear();
                if (!out(buffer_.data(), made))
                    return false;
            }
            // Each round moves past what zlib consumed. A round that neither consumes nor produces
            // leaves the loop, which would otherwise spin.
            next += used;
            left -= used;
            if (rc == Z_STREAM_END)
                ended_ = true;
            else if (used == 0 && made == 0)
                break;
        }
        return true;
    }
    // True when no byte came at all or the last stream reached its end.
    bool complete() const { return !fed_any_ || ended_; }
    // Filled for damaged data only. It stays empty when `out` stops the feed, and `write_cb` tells
    // the two cases apart by the Transfer's flags.
    QString error;

private:
    void init(int window_bits) {
        // zlib reads the allocator and input fields during set-up, so they must be zeroed first.
        z_ = z_stream{};
        if (inflateInit2(&z_, window_bits) != Z_OK)
            throw std::runtime_error("cannot set up decompression");
    }
    Format format_;
    z_stream z_{};
    std::vector<char> buffer_;
    QByteArray head_;
    bool fed_any_ = false;
    bool produced_ = false;
    bool ended_ = false;
    bool raw_ = false;
};

// The state of one request, reached by the callbacks through libcurl's user pointer. It refers to
// the arguments of `get` and so may not outlive that call.
struct Transfer {
    Transfer(const Request& r, const DownloadPolicy& p, const ChunkFn& f, Response& out)
        : req(r), policy(p), on_chunk(f), resp(out) {}
    const Request& req;
    const DownloadPolicy& policy;
    const ChunkFn& on_chunk;
    Response& resp;
    CURL* curl = nullptr;
    // What the chunk receiver threw, kept until libcurl has returned: an exception may not pass
    // through its C frames.
    std::exception_ptr callback_error;
    bool cancelled = false;
    bool stalled = false;
    bool too_large = false;
    bool too_slow = false;
    bool deadline_passed = false;
    bool decode_failed = false;
    QString decode_error;
    bool status_failed = false;
    // Until this is set `progress_cb` applies no read time-out, since connecting has a limit of
    // its own.
    bool connected = false;
    // Decoded bytes, counted against the size cap; `wire_bytes` counts the same body before
    // decoding, for the rate rule.
    std::int64_t received = 0;
    double read_timeout = 30.0;
    // Taken at construction, so the deadline also covers connecting and redirects.
    const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point last_activity = started;
    std::unique_ptr<Inflater> inflater;
    // Body bytes as they came off the wire, sampled about once a second for the rate rule.
    std::int64_t wire_bytes = 0;
    std::deque<std::pair<double, std::int64_t>> rate_samples;

    // Either the flag or the callback is enough to cancel. A callback that throws counts as a
    // request to stop.
    bool cancel_requested() const {
        if (req.cancel_flag && req.cancel_flag->load())
            return true;
        if (req.cancelled) {
            try {
                return req.cancelled();
            } catch (...) {
                return true;
            }
        }
        return false;
    }
    void touch() {
        connected = true;
        last_activity = std::chrono::steady_clock::now();
    }
    // Records `bytes` more of the body and tells whether the transfer has been too slow for
    // the whole window.
    bool past_deadline() {
        // No deadline means no bound on the total time. The answer is also kept in
        // `deadline_passed`, from which the error is chosen later.
        if (!policy.deadline)
            return false;
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
        deadline_passed = spent.count() > *policy.deadline;
        return deadline_passed;
    }
    // Adds `bytes` to the count and compares the average over the last window with the minimum
    // rate. With a 10 s window and 1000 bytes/s, if the oldest kept sample is 10 s old at 5000
    // bytes and the count is now 12000, then 7000 is below 10000 and the transfer is too slow.
    bool rate_too_low(std::int64_t bytes) {
        const double now =
            std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
        wire_bytes += bytes;
        if (rate_samples.empty()) {
            // Time the server takes before the first body byte is left to the read time-out.
            if (wire_bytes == 0)
                return false; // the body has not begun
            rate_samples.emplace_back(now, 0);
        }
        // At most one sample a second, so the queue grows with the window's length and not with
        // the number of calls.
        if (now - rate_samples.back().first >= 1.0)
            rate_samples.emplace_back(now, wire_bytes);
        const double window = std::max(0.001, policy.stall_seconds);
        // The newest sample at least one window old is where the average starts.
        while (rate_samples.size() > 1 && now - rate_samples[1].first >= window)
            rate_samples.pop_front();
        const auto& [since, at] = rate_samples.front();
        const double span = now - since;
        // No verdict before a whole window has passed, so a slow start is tolerated.
        if (span < window)
            return false;
        return static_cast<double>(wire_bytes - at) <
               static_cast<double>(policy.min_rate_bps) * span;
    }
};

bool is_redirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Called at the end of each response's headers: refuses an error status or an announced body
// over the cap before any of the body is read.
bool headers_complete(Transfer& t) {
    const long status = t.resp.status;
    // A redirect status without a Location is not followed and is treated as the final reply.
    if (status < 200 || (is_redirect(status) && t.resp.has_header("Location")))
        return true; // interim reply, or a redirect that libcurl follows
    // Tested before the length, so a large error page is reported by its status and not as too
    // large.
    if (t.req.fail_on_status && status >= 400) {
        t.status_failed = true;
        return false;
    }
    const QByteArray encoding = t.resp.header("Content-Encoding").trimmed().toLower();
    try {
        // Any other value, a list of encodings for instance, leaves the body as it came.
        if (encoding == "gzip" || encoding == "x-gzip")
            t.inflater = std::make_unique<Inflater>(Inflater::Format::Gzip);
        else if (encoding == "deflate")
            t.inflater = std::make_unique<Inflater>(Inflater::Format::Deflate);
    } catch (const std::exception& e) {
        t.decode_error = error_text(e);
        t.decode_failed = true;
        return false;
    }
    bool length_ok = false;
    const qint64 length = t.resp.header("Content-Length").trimmed().toLongLong(&length_ok);
    // The length of an encoded body counts compressed bytes and says nothing about the decoded
    // size. Only a plain body can be refused this early; `deliver` enforces the cap for the rest.
    const bool plain = !t.resp.has_header("Content-Encoding");
    if (plain && length_ok && length > t.policy.max_bytes) {
        t.too_large = true;
        return false;
    }
    // -1 tells the receiver that the final size is unknown.
    if (t.req.on_length)
        t.req.on_length(plain && length_ok && length >= 0 ? length : -1);
    return true;
}

// libcurl hands over one header line per call, including the status line and the empty line at the
// end. A result other than `len` makes it abort the transfer.
size_t header_cb(char* data, size_t size, size_t n, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t len = size * n;
    t.touch();
    QByteArray line(data, static_cast<qsizetype>(len));
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    // Each interim reply, redirect or final reply starts with such a line. Dropping the earlier
    // headers and decoder here makes the Response describe the last reply only.
    if (line.startsWith("HTTP/")) {
        t.resp.headers.clear();
        t.inflater.reset();
        // "HTTP/1.1 404 Not Found"; HTTP/2 has no reason phrase.
        const qsizetype sp1 = line.indexOf(' ');
        // In the example the spaces are at 8 and 12, so three characters from 9 give "404".
        // Without a second space the length -1 takes the rest of the line.
        const qsizetype sp2 = sp1 < 0 ? -1 : line.indexOf(' ', sp1 + 1);
        t.resp.status = sp1 < 0 ? 0 : line.mid(sp1 + 1, sp2 < 0 ? -1 : sp2 - sp1 - 1).toLong();
        t.resp.reason = sp2 < 0 ? QString() : QString::fromLatin1(line.mid(sp2 + 1)).trimmed();
        return len;
    }
    if (line.isEmpty())
        return headers_complete(t) ? len : 0;
    const qsizetype colon = line.indexOf(':');
    // Lines without a name are skipped; repeated headers are all kept, in order.
    if (colon > 0)
        t.resp.headers.emplace_back(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
    return len;
}

// Hands decoded body bytes on in pieces of at most chunk_size; false ends the transfer.
bool deliver(Transfer& t, const char* data, size_t len) {
    // A chunk size of 0 would never advance the loop.
    const size_t step = std::max<size_t>(1, t.req.chunk_size);
    for (size_t off = 0; off < len; off += step) {
        if (t.cancel_requested()) {
            t.cancelled = true;
            return false;
        }
        const size_t piece = std::min(step, len - off);
        // Counted before the bytes are handed on, so the receiver gets nothing past the cap. With
        // a cap of 10 and pieces of 4, the third piece raises the count to 12 and stops the
        // transfer after 8 bytes; exactly 10 would pass.
        t.received += static_cast<std::int64_t>(piece);
        if (t.received > t.policy.max_bytes) {
            t.too_large = true;
            return false;
        }
        if (t.on_chunk) {
            try {
                // The view points into a buffer that is reused, so it is valid only during this
                // call.
                t.on_chunk(QByteArrayView(data + off, static_cast<qsizetype>(piece)));
            } catch (...) {
                t.callback_error = std::current_exception();
                return false;
            }
            t.touch(); // time spent by the receiver is no wait for data
        } else {
            t.resp.body.append(data + off, static_cast<qsizetype>(piece));
        }
    }
    return true;
}

size_t write_cb(char* data, size_t size, size_t n, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t len = size * n;
    t.touch();
    if (t.past_deadline())
        return 0;
    // Judged on the bytes as received, before decoding, so a high compression ratio cannot hide a
    // slow line.
    if (t.rate_too_low(static_cast<std::int64_t>(len))) {
        t.too_slow = true;
        return 0;
    }
    if (!t.inflater)
        return deliver(t, data, len) ? len : 0;
    const bool ok = t.inflater->feed(
        data, len, std::max<size_t>(1, t.req.chunk_size),
        [&t](const char* piece, size_t piece_len) { return deliver(t, piece, piece_len); });
    // `feed` also fails when `deliver` stopped it. Only when none of its reasons is noted is the
    // data itself damaged.
    if (!ok && !t.cancelled && !t.too_large && !t.callback_error) {
        t.decode_failed = true;
        t.decode_error = t.inflater->error;
    }
    return ok ? len : 0;
}

// libcurl calls this about once a second even when no data moves, which is how cancelling, the
// deadline and silence are noticed without `write_cb`. A non-zero result aborts the transfer.
int progress_cb(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& t = *static_cast<Transfer*>(user);
    if (t.cancel_requested()) {
        t.cancelled = true;
        return 1;
    }
    if (t.past_deadline())
        return 1;
    if (!t.connected) {
        // The connection phase (TCP, TLS, proxy tunnel) is bounded by the connect time-out;
        // the wait for data starts once the request is on its way.
        curl_off_t pre = 0;
        if (curl_easy_getinfo(t.curl, CURLINFO_PRETRANSFER_TIME_T, &pre) == CURLE_OK && pre > 0)
            t.touch();
        return 0;
    }
    // Zero new bytes still let time pass, so a body that falls silent lowers its own average.
    // Before the body begins this answers false and only the idle test below applies.
    if (t.rate_too_low(0)) {
        t.too_slow = true;
        return 1;
    }
    const double idle =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t.last_activity).count();
    if (idle > t.read_timeout) {
        t.stalled = true;
        return 1;
    }
    return 0;
}

// A body cut short (CURLE_PARTIAL_FILE) counts as a connection failure. The codes libcurl gives
// when a callback stops it are not listed, because `throw_if_rule_broken` deals with those stops
// first.
ErrorKind kind_of(CURLcode rc) {
    switch (rc) {
    case CURLE_OPERATION_TIMEDOUT:
        return ErrorKind::Timeout;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_WEIRD_SERVER_REPLY:
        return ErrorKind::Connection;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
        return ErrorKind::Tls;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_PROXY:
        return ErrorKind::Proxy;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return ErrorKind::UnsupportedScheme;
    case CURLE_URL_MALFORMAT:
        return ErrorKind::InvalidUrl;
    case CURLE_TOO_MANY_REDIRECTS:
        return ErrorKind::TooManyRedirects;
    case CURLE_BAD_CONTENT_ENCODING:
        return ErrorKind::ContentDecoding;
    default:
        return ErrorKind::Other;
    }
}

// Stands in when the reply has no reason phrase, as with HTTP/2. An unlisted status gives an empty
// text.
QString standard_reason(long status) {
    switch (status) {
    case 400:
        return QStringLiteral("Bad Request");
    case 401:
        return QStringLiteral("Unauthorized");
    case 403:
        return QStringLiteral("Forbidden");
    case 404:
        return QStringLiteral("Not Found");
    case 405:
        return QStringLiteral("Method Not Allowed");
    case 407:
        return QStringLiteral("Proxy Authentication Required");
    case 408:
        return QStringLiteral("Request Timeout");
    case 410:
        return QStringLiteral("Gone");
    case 429:
        return QStringLiteral("Too Many Requests");
    case 500:
        return QStringLiteral("Internal Server Error");
    case 502:
        return QStringLiteral("Bad Gateway");
    case 503:
        return QStringLiteral("Service Unavailable");
    case 504:
        return QStringLiteral("Gateway Timeout");
    default:
        return {};
    }
}

// "404 Client Error: Not Found", without the URL (it may carry credentials).
QString status_text(long status, const QString& reason) {
    // A 503 without a reason phrase becomes "503 Server Error: Service Unavailable".
    const QString side =
        status < 500 ? QStringLiteral("Client Error") : QStringLiteral("Server Error");
    const QString why = reason.trimmed().isEmpty() ? standard_reason(status) : reason.trimmed();
    return QStringLiteral("%1 %2: %3").arg(status).arg(side, why);
}

struct CurlHandle {
    CURL* h = curl_easy_init();
    ~CurlHandle() { curl_easy_cleanup(h); }
};
struct SList {
    curl_slist* l = nullptr;
    ~SList() { curl_slist_free_all(l); }
};

// The user names and passwords of the request's URL and proxies, kept out of every text an
// error carries.
class Scrubber {
public:
    void add(const QString& url) { collect_secrets(url, secrets_); }
    // Masks the collected strings wherever they occur, then passes the text through `redact`.
    QString operator()(QString text) const {
        for (const QString& s : secrets_)
            text.replace(s, QStringLiteral("***"));
        return redact(text);
    }

private:
    QStringList secrets_;
};

// What libcurl reads while the transfer runs: it must outlive `curl_easy_perform`.
struct Setup {
    QByteArray url;
    QByteArray user_agent;
    QByteArray proxy;
    QByteArray no_proxy;
    QByteArray ca;
    SList headers;
    bool has_ua_header = false;
    double connect_timeout = 30.0;
    // libcurl writes its detailed message here. It starts empty, so `throw_curl_failure` can see
    // that none was written and use the general text.
    char errbuf[CURL_ERROR_SIZE] = {};
};

void check_policy(const DownloadPolicy& policy) {
    // The negated comparisons also refuse NaN. A cap of 0 is accepted and lets only an empty body
    // through.
    if (policy.max_bytes < 0 || policy.min_rate_bps <= 0 || !(policy.stall_seconds > 0) ||
        (policy.deadline && !(*policy.deadline > 0)))
        throw HttpError(ErrorKind::Other,
                        QStringLiteral("A request needs a body cap and a stall rule"));
}

// The scheme must be http or https; header names and values may not hold line breaks.
void check_request(const Request& req, const QString& scheme, const Scrubber& scrub, Setup& setup) {
    if (scheme.isEmpty())
        throw HttpError(ErrorKind::InvalidUrl, QStringLiteral("Invalid URL: no scheme supplied"));
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        throw HttpError(ErrorKind::UnsupportedScheme,
                        scrub(QStringLiteral("Unsupported URL scheme '%1'").arg(scheme)));
    // A line break would start another header line, and a zero character would end the C string
    // early.
    const auto bad = [](const QString& s) {
        return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')) ||
               s.contains(QChar(0));
    };
    for (const auto& [name, value] : req.headers) {
        if (name.trimmed().isEmpty() || bad(name) || bad(value) || name.contains(QLatin1Char(':')))
            throw HttpError(ErrorKind::InvalidHeader,
                            scrub(QStringLiteral("Invalid header '%1'").arg(name.left(64))));
        if (name.compare(QLatin1String("User-Agent"), Qt::CaseInsensitive) == 0)
            setup.has_ua_header = true;
        // libcurl leaves out a header written as "Name:" with nothing after it; the form "Name;"
        // makes it send the header with an empty value.
        const QByteArray line =
            value.isEmpty() ? name.toUtf8() + ';' : name.toUtf8() + ": " + value.toUtf8();
        setup.headers.l = curl_slist_append(setup.headers.l, line.constData());
    }
    if (!req.user_agent.isEmpty() &&
        (req.user_agent.contains(QLatin1Char('\r')) || req.user_agent.contains(QLatin1Char('\n'))))
        throw HttpError(ErrorKind::InvalidHeader, QStringLiteral("Invalid User-Agent"));
}

// The request's own proxy for its scheme, else the global one; empty: direct.
QByteArray choose_proxy(const Request& req, const QString& scheme, Scrubber& scrub) {
    if (req.proxies) {
        // Chosen by the scheme of the requested address, and kept if a redirect changes the
        // scheme. A blank entry counts as absent and falls through to the global proxy.
        const auto it = req.proxies->find(scheme);
        if (it != req.proxies->end() && !it->second.trimmed().isEmpty())
            return it->second.trimmed().toUtf8();
    }
    QByteArray proxy;
    if (const auto global = global_proxy(); global && !global->trimmed().isEmpty())
        proxy = global->trimmed().toUtf8();
    // `get` has already registered the request's own proxies; the global one becomes known only
    // here.
    scrub.add(QString::fromUtf8(proxy));
    return proxy;
}

void set_options(CURL* c, Transfer& t, Setup& s) {
    const Request& req = t.req;
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, s.errbuf);
    curl_easy_setopt(c, CURLOPT_URL, s.url.constData());
    // Stops libcurl from using signals for time-outs, which would affect the whole process when
    // requests run on several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect to any other scheme ends the transfer with an error instead of being followed.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, static_cast<long>(req.max_redirects));
    // Offers only the encodings that Inflater can undo.
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    curl_easy_setopt(c, CURLOPT_HTTP_CONTENT_DECODING, 0L); // undone here, with an end check
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!s.ca.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_CAINFO, s.ca.constData());
        // Without this libcurl could also consult its default certificate folder besides the given
        // file.
        curl_easy_setopt(c, CURLOPT_CAPATH, nullptr);
    }
    // Always set: an empty proxy or exception list stops curl's own environment lookup. The
    // exception list is read from the environment, which nothing writes after start-up.
    curl_easy_setopt(c, CURLOPT_PROXY, s.proxy.constData());
    curl_easy_setopt(c, CURLOPT_NOPROXY, s.no_proxy.constData());
    // Keeps the proxy's answer to CONNECT out of `header_cb`, which would take it for a reply of
    // the server.
    curl_easy_setopt(c, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    // Rounded up and at least 1 ms, since libcurl reads 0 as its own default time-out.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::ceil(std::max(0.001, s.connect_timeout) * 1000.0)));
    curl_easy_setopt(c, CURLOPT_BUFFERSIZE,
                     static_cast<long>(std::clamp<size_t>(req.chunk_size, 1024, 512 * 1024)));
    if (s.headers.l)
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, s.headers.l);
    // A User-Agent among the request's headers wins over the `user_agent` field.
    if (!s.user_agent.isEmpty() && !s.has_ua_header)
        curl_easy_setopt(c, CURLOPT_USERAGENT, s.user_agent.constData());
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, header_cb);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, write_cb);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    // Progress calls are off by default; `progress_cb` runs only with this set to 0.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, progress_cb);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
}

[[noreturn]] void throw_status_failure(const Transfer& t, const Scrubber& scrub) {
    HttpError e(ErrorKind::HttpStatus, scrub(status_text(t.resp.status, t.resp.reason)),
                t.resp.status);
    // The address after redirects if libcurl gave one, else the requested one; both can hold
    // credentials and are masked.
    e.set_url(scrub(t.resp.url.isEmpty() ? t.req.url : t.resp.url));
    throw e;
}

// A rule of this client that ended the transfer, in its own words.
void throw_if_rule_broken(const Transfer& t, const Scrubber& scrub) {
    const long status = t.resp.status;
    // The receiver's own exception goes first and keeps its type. If no flag is set the function
    // returns, and libcurl's result decides.
    if (t.callback_error)
        std::rethrow_exception(t.callback_error);
    if (t.cancelled)
        throw HttpError(ErrorKind::Cancelled, QStringLiteral("Request cancelled"), status);
    if (t.deadline_passed)
        throw HttpError(ErrorKind::Timeout,
                        QStringLiteral("No complete reply within %1 s (deadline)")
                            .arg(fmt_seconds(t.policy.deadline.value_or(0.0))),
                        status);
    if (t.stalled)
        throw HttpError(
            ErrorKind::Timeout,
            QStringLiteral("Read timed out (read timeout=%1s)").arg(fmt_seconds(t.read_timeout)),
            status);
    if (t.status_failed)
        throw_status_failure(t, scrub);
    if (t.too_large)
        throw HttpError(
            ErrorKind::TooLarge,
            QStringLiteral("Response body larger than %1 bytes").arg(t.policy.max_bytes), status);
    if (t.too_slow)
        throw HttpError(ErrorKind::TooSlow,
                        QStringLiteral("Transfer slower than %1 bytes/s for %2 s")
                            .arg(t.policy.min_rate_bps)
                            .arg(fmt_seconds(t.policy.stall_seconds)),
                        status);
    if (t.decode_failed)
        throw HttpError(ErrorKind::ContentDecoding,
                        QStringLiteral("Could not decode the body: ") + t.decode_error, status);
}

// libcurl's own failure, mapped to a kind and a text without credentials.
[[noreturn]] void throw_curl_failure(CURL* c, CURLcode rc, const Setup& s, long status,
                                     const Scrubber& scrub) {
    // The buffer's message names details such as the host; the general text for the code is used
    // only when it is empty.
    QString detail = QString::fromUtf8(s.errbuf).trimmed();
    if (detail.isEmpty())
        detail = QString::fromUtf8(curl_easy_strerror(rc));
    // curl words a refused connection as "Couldn't connect"; say so, callers look for it.
    long os_errno = 0;
    if (rc == CURLE_COULDNT_CONNECT &&
        curl_easy_getinfo(c, CURLINFO_OS_ERRNO, &os_errno) == CURLE_OK &&
        os_errno == ECONNREFUSED && !detail.contains(QLatin1String("refused"), Qt::CaseInsensitive))
        detail += QStringLiteral(" (connection refused)");
    ErrorKind kind = kind_of(rc);
    long connect_code = 0;
    // A proxy that refuses the tunnel, with 407 for instance, overrides the kind derived from
    // libcurl's code.
    if (curl_easy_getinfo(c, CURLINFO_HTTP_CONNECTCODE, &connect_code) == CURLE_OK &&
        connect_code >= 400)
        kind = ErrorKind::Proxy;
    QString message;
    switch (kind) {
    // The connect limit is the only time-out libcurl is given, so that is the value shown; a
    // silent server is noticed by `progress_cb` instead.
    case ErrorKind::Timeout:
        message = QStringLiteral("Timed out (timeout=%1s): %2")
                      .arg(fmt_seconds(s.connect_timeout), detail);
        break;
    case ErrorKind::Connection:
        message = QStringLiteral("Connection failed: ") + detail;
        break;
    case ErrorKind::Tls:
        message = QStringLiteral("TLS failure: ") + detail;
        break;
    case ErrorKind::Proxy:
        message = QStringLiteral("Proxy failure: ") + detail;
        break;
    case ErrorKind::UnsupportedScheme:
        message = QStringLiteral("Unsupported URL scheme: ") + detail;
        break;
    case ErrorKind::InvalidUrl:
        message = QStringLiteral("Invalid URL: ") + detail;
        break;
    case ErrorKind::TooManyRedirects:
        message = QStringLiteral("Too many redirects: ") + detail;
        break;
    case ErrorKind::ContentDecoding:
        message = QStringLiteral("Could not decode the body: ") + detail;
        break;
    default:
        message = detail;
        break;
    }
    throw HttpError(kind, scrub(message), status);
}

} // namespace

Response get(const Request& req, const DownloadPolicy& policy, const ChunkFn& on_chunk) {
    // The policy and the request are checked before any connection is made.
    check_policy(policy);
    Scrubber scrub;
    // The credentials are collected before the first error text that could contain them.
    scrub.add(req.url);
    if (req.proxies)
        for (const auto& p : *req.proxies)
            scrub.add(p.second);

    const QString scheme = url_scheme(req.url);
    Setup setup;
    check_request(req, scheme, scrub, setup);

    global_init();
    // Declared after `setup` and so destroyed before it: the handle is closed while the header
    // list and error buffer it points to still exist.
    CurlHandle handle;
    if (!handle.h)
        throw HttpError(ErrorKind::Other, QStringLiteral("cannot create an HTTP transfer"));
    CURL* c = handle.h;

    Response resp;
    Transfer t(req, policy, on_chunk, resp);
    t.curl = c;
    t.read_timeout = req.timeout > 0 ? req.timeout : 30.0;
    setup.connect_timeout = req.connect_timeout.value_or(req.timeout);
    setup.url = quote_url(req.url);
    setup.user_agent = req.user_agent.toUtf8();
    setup.proxy = choose_proxy(req, scheme, scrub);
    // The lower-case variable is preferred when both are set.
    setup.no_proxy = first_env_value({"no_proxy", "NO_PROXY"});
    setup.ca = req.ca_file.toLocal8Bit();
    set_options(c, t, setup);

    // Blocks until the transfer ends; the callbacks run on this thread during the call.
    const CURLcode rc = curl_easy_perform(c);

    // The string belongs to the handle, so it is copied into the Response before the handle
    // closes.
    char* effective = nullptr;
    if (curl_easy_getinfo(c, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
        resp.url = QString::fromUtf8(effective);
    long code = 0;
    // A code of 0 means that libcurl saw no reply; the status set by `header_cb` then stays.
    if (curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK && code > 0)
        resp.status = code;

    throw_if_rule_broken(t, scrub);
    if (rc != CURLE_OK)
        throw_curl_failure(c, rc, setup, resp.status, scrub);
    if (req.fail_on_status && resp.status >= 400)
        throw_status_failure(t, scrub);
    // Without a Content-Length libcurl may take a closed connection for the normal end of the
    // body; only the decoder knows that the stream was not finished.
    if (t.inflater && !t.inflater->complete())
        throw HttpError(ErrorKind::ContentDecoding,
                        QStringLiteral("Could not decode the body: the compressed stream ends "
                                       "early"),
                        resp.status);
    return resp;
}

void set_global_proxy(const std::optional<QString>& url) {
    GlobalProxy& state = global_proxy_state();
    std::lock_guard lock(state.mutex);
    // A blank address clears the proxy, so requests without one of their own connect directly.
    state.url = url && !url->trimmed().isEmpty() ? url : std::nullopt;
}

std::optional<QString> global_proxy() {
    GlobalProxy& state = global_proxy_state();
    std::lock_guard lock(state.mutex);
    return state.url;
}

} // namespace http
