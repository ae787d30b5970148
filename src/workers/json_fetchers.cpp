/*
 * Each worker makes one GET on its own thread and turns the reply into a signal carrying an
 * object, the text of one key, or a list. JsonObjectFetcher collects chunks in its own buffer and
 * emits through _emit, which drops results once the worker is terminated; the two QThread workers
 * take a whole response and emit directly. Failures caught in a run() become an error signal.
 * Valid JSON of an unexpected shape is no failure: it leads to an empty object, a text search or
 * an empty list.
 */
#include "workers/json_fetchers.h"

#include "base/guarded.h"
#include "base/pysem.h"
#include "base/reply_json.h"
#include "platform/http_client.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <cmath>
#include <stdexcept>

namespace {

class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

nlohmann::ordered_json parse_utf8_json(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)decoder.decode(bytes);
    if (decoder.hasError())
        throw DecodeError("'utf-8' codec can't decode the reply: invalid byte sequence");
    return read_reply_json(bytes);
}

} // namespace

JsonObjectFetcher::JsonObjectFetcher(const QString& url, double timeout)
    : url(url), timeout(timeout) {}

void JsonObjectFetcher::run() {
    try {
        http::Request req;
        req.url = url;
        req.timeout = timeout;
        req.chunk_size = CHUNK_SIZE;
        QByteArray buffer;
        try {
            http::get(req, download, [&](QByteArrayView chunk) { buffer.append(chunk); });
        } catch (const http::HttpError& e) {
            // Translated so that the outer handler reports the kind "ValueError"; other HTTP
            // failures keep their own type name through current_worker_error.
            if (e.kind() == http::ErrorKind::TooLarge)
                throw std::length_error("manifest too large");
            throw;
        }
        nlohmann::ordered_json doc = parse_utf8_json(buffer);
        // A top-level array such as [1] arrives as {} through resultReady, not as an error.
        _emit(&JsonObjectFetcher::resultReady,
              doc.is_object() ? std::move(doc) : nlohmann::ordered_json::object());
    } catch (const std::length_error& e) {
        _emit(&JsonObjectFetcher::error, WorkerError{QStringLiteral("ValueError"), error_text(e)});
    } catch (const DecodeError& e) {
        _emit(&JsonObjectFetcher::error,
              WorkerError{QStringLiteral("UnicodeDecodeError"), error_text(e)});
    } catch (...) {
        _emit(&JsonObjectFetcher::error, current_worker_error());
    }
}

JsonKeyFetcher::JsonKeyFetcher(const QString& url, const QString& key, double timeout)
    : url(url), key(key), timeout(timeout) {}

QString JsonKeyFetcher::value_text(const nlohmann::ordered_json& v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>());
    // Must come before the signed test, which also accepts unsigned values: 18446744073709551615
    // read as int64 would come out as -1.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        return u == 0 ? QString() : QString::number(u);
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        return i == 0 ? QString() : QString::number(i);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        return d == 0.0 ? QString() : py_float_repr(d);
    }
    if (v.is_boolean())
        return v.get<bool>() ? QStringLiteral("true") : QString();
    // Only null, objects and arrays get this far, so empty() means {} or [].
    if (v.is_null() || v.empty())
        return {};
    return QString::fromStdString(v.dump());
}

QString JsonKeyFetcher::search_key(const QString& text, const QString& key) {
    // The key is escaped, so "a.b" does not match "axb". Only a non-empty quoted value matches:
    // "k": 5 gives nothing, and escapes such as \/ stay undecoded.
    const QRegularExpression re(QStringLiteral("\"") + QRegularExpression::escape(key) +
                                    QStringLiteral("\"\\s*:\\s*\"([^\"]+)\""),
                                QRegularExpression::UseUnicodePropertiesOption);
    const auto m = re.match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

void JsonKeyFetcher::run() {
    try {
        http::Request req;
        req.url = url;
        req.timeout = timeout;
        const http::Response resp = http::get(req, download);
        const QString text = resp.text();
        QString value;
        bool parsed = false;
        // A reply that is not JSON has the key searched as text.
        nlohmann::ordered_json doc;
        try {
            doc = read_reply_json(text.toUtf8());
        } catch (const ReplyJsonError&) {
        }
        // After a parse failure doc is still null, so it goes to the text search, as does a valid
        // array: [{"k":"v"}] yields "v" for k.
        if (doc.is_object()) {
            const auto it = doc.find(key.toStdString());
            value = it == doc.end() ? QString() : value_text(*it);
            // Set even when the key is missing, so {"a":{"k":"v"}} gives empty text for k instead
            // of the nested match.
            parsed = true;
        }
        if (!parsed)
            value = search_key(text, key);
        emit resultReady(value);
    } catch (...) {
        emit error(current_worker_error());
    }
}

EPGFetchThread::EPGFetchThread(const QString& url) : url(url) {}

void EPGFetchThread::run() {
    try {
        http::Request req;
        req.url = url;
        req.timeout = timeout;
        const http::Response resp = http::get(req, download);
        const auto doc = read_reply_json(resp.body);
        // Stays [] when the key is absent or holds something other than an array; a reply that
        // does not parse goes to the error signal instead.
        nlohmann::ordered_json listings = nlohmann::ordered_json::array();
        if (doc.is_object()) {
            const auto it = doc.find("epg_listings");
            if (it != doc.end() && it->is_array())
                listings = *it;
        }
        emit resultReady(listings);
    } catch (...) {
        emit error(current_worker_error());
    }
}
