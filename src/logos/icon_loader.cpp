/*
 * Obtains one logo per thread: run takes the file already in the cache, else the bytes of a data:
 * URI or a download, and stores them only if they pass as an image. The file's name depends on the
 * URL alone, so a later loader for the same URL finds it without a request. The outcome goes out
 * through iconReady, with an empty path for a failure. The cancel flag is set from another thread
 * and read between the steps and by the download.
 */
#include "logos/icon_loader.h"

#include "base/debug.h"
#include "platform/fsutil.h"
#include "platform/http_client.h"
#include "workers/worker.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace {

bool starts_with(const QByteArray& content, std::initializer_list<unsigned char> sig) {
    if (static_cast<size_t>(content.size()) < sig.size())
        return false;
    qsizetype i = 0;
    for (unsigned char b : sig)
        if (static_cast<unsigned char>(content[i++]) != b)
            return false;
    return true;
}

bool is_ascii_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

int hex_value(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // No digit gives -1, which percent_decode uses to tell a real escape from a lone percent sign.
    return -1;
}

QByteArray percent_decode(const QString& text) {
    const QByteArray in = text.toUtf8();
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        // An escape needs two hex digits after the sign: "%41" gives 4 * 16 + 1 = 65, the letter
        // A. Anything else, such as "%zz" or a "%" at the end, is kept as it stands.
        if (in[i] == '%' && i + 2 < in.size() && hex_value(in[i + 1]) >= 0 &&
            hex_value(in[i + 2]) >= 0) {
            out += static_cast<char>(hex_value(in[i + 1]) * 16 + hex_value(in[i + 2]));
            i += 2;
        } else {
            out += in[i];
        }
    }
    return out;
}

// Standard base64 that skips characters outside the alphabet, as lenient decoders do; wrong
// padding and non-ASCII text fail.
QByteArray lenient_base64(const QString& text) {
    QByteArray data;
    int pads_after_data = 0;
    for (const QChar ch : text) {
        if (ch.unicode() > 0x7f)
            throw std::runtime_error("string argument should contain only ASCII characters");
        const char c = static_cast<char>(ch.unicode());
        if (c == '=') {
            ++pads_after_data;
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                   c == '+' || c == '/') {
            if (pads_after_data > 0 && data.size() % 4 == 0)
                pads_after_data = 0; // a new group after complete padding
            data += c;
        }
    }
    const int rest = static_cast<int>(data.size() % 4);
    // One character left over carries 6 bits, less than a byte, so no padding could complete it.
    if (rest == 1)
        throw std::runtime_error("Invalid base64-encoded string: number of data characters is 1 "
                                 "more than a multiple of 4");
    // Two characters over need two pads and three need one: "QQ==" passes and "QQ=" fails. More
    // pads than needed are accepted.
    if (rest != 0 && pads_after_data < 4 - rest)
        throw std::runtime_error("Incorrect padding");
    // data holds alphabet characters only, the pads having just been counted; fromBase64 does not
    // need them.
    return QByteArray::fromBase64(data);
}

} // namespace

IconLoader::IconLoader(const QString& logo_url, const QString& cache_dir, const Proxies& proxies)
    : QThread(nullptr), logo_url(logo_url), cache_dir(cache_dir), proxies(proxies) {}

QString IconLoader::cache_file_for(const QString& cache_dir, const QString& logo_url) {
    // The hash gives a short name of plain characters however long the URL is, and a data: URI can
    // be very long.
    const QByteArray md5 =
        QCryptographicHash::hash(logo_url.toUtf8(), QCryptographicHash::Md5).toHex();
    return QDir(cache_dir).filePath(QString::fromLatin1(md5) + QStringLiteral(".png"));
}

bool IconLoader::_is_image_payload(const QByteArray& content, const QString& content_type) {
    // Twelve bytes are what the RIFF test below looks at: "RIFF", a size of four bytes, then
    // "WEBP" at offset 8.
    if (content.size() < 12)
        return false;
    static const std::initializer_list<unsigned char> signatures[] = {
        {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A},
        {0xFF, 0xD8, 0xFF},
        {'G', 'I', 'F', '8', '7', 'a'},
        {'G', 'I', 'F', '8', '9', 'a'},
        {'B', 'M'},
        {'I', 'I', 0x2A, 0x00},
        {'M', 'M', 0x00, 0x2A},
    };
    // A known signature settles it, whatever type the server declares.
    for (const auto& sig : signatures)
        if (starts_with(content, sig))
            return true;
    if (content.startsWith("RIFF") && content.mid(8, 4) == "WEBP")
        return true;
    QByteArray head = content.left(512);
    qsizetype lead = 0;
    while (lead < head.size() && is_ascii_space(head[lead]))
        ++lead;
    head = head.mid(lead);
    // Text that starts like XML is judged here for good: it passes only with "<svg" in its first
    // 2048 bytes, so another XML document is refused even when served as image/png.
    if (head.startsWith("<?xml") || head.startsWith("<svg"))
        return content.left(2048).contains("<svg");
    // The declared type is the last resort, for formats without a signature above. "image/PNG;
    // q=1" is read as image/png. SVG is left out, as its content was tested above.
    const QString ctype = content_type.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    return ctype.startsWith(QLatin1String("image/")) && ctype != QLatin1String("image/svg+xml");
}

QByteArray IconLoader::decode_data_uri(const QString& uri) {
    const qsizetype comma = uri.indexOf(QLatin1Char(','));
    const QString header = comma < 0 ? uri : uri.left(comma);
    const QString payload = comma < 0 ? QString() : uri.mid(comma + 1);
    // Covers both a URI without a comma and one with nothing after it.
    if (payload.isEmpty())
        throw std::runtime_error("data URI has no payload");
    return header.contains(QLatin1String("base64")) ? lenient_base64(payload)
                                                    : percent_decode(payload);
}

void IconLoader::report(const QString& path) {
    if (!_cancelled.load())
        emit iconReady(logo_url, path);
}

void IconLoader::run() {
    if (_cancelled.load())
        return;
    if (logo_url.isEmpty()) {
        if (!_cancelled.load())
            emit iconReady(QString(), QString());
        return;
    }
    try {
        const QString cache_file = cache_file_for(cache_dir, logo_url);
        auto store = [&](const QByteArray& data) {
            // The cache folder is made by the loader's users; a missing one is a failure.
            if (!QFileInfo(cache_dir).isDir())
                throw fsutil::OsError(
                    QStringLiteral("No such file or directory: '%1'").arg(cache_dir), ENOENT);
            // run takes the mere existence of this file as a finished logo, so it must not appear
            // half written.
            fsutil::write_file_atomic(cache_file, data);
        };
        if (logo_url.startsWith(QLatin1String("data:"))) {
            // An inline logo that cannot be decoded or stored reports an empty path from here,
            // without the log line of the outer handler.
            if (!QFileInfo::exists(cache_file)) {
                try {
                    const QByteArray raw = decode_data_uri(logo_url);
                    if (!_is_image_payload(raw))
                        throw std::runtime_error("data URI is not an image");
                    store(raw);
                } catch (...) {
                    report(QString());
                    return;
                }
            }
            report(cache_file);
            return;
        }
        // Existence is the only test: a cached logo is used until its file is removed, whatever
        // its age.
        if (QFileInfo::exists(cache_file)) {
            report(cache_file);
            return;
        }
        if (_cancelled.load())
            return;
        http::Request req;
        req.url = logo_url;
        req.timeout = timeout;
        req.proxies = proxies;
        req.cancel_flag = &_cancelled; // a cancelled loader stops waiting for the server
        http::Response resp;
        try {
            resp = http::get(req, download);
        } catch (const http::HttpError& e) {
            // A cancelled download ends without a report; other failures go on to the outer
            // handler, which logs them.
            if (e.kind() == http::ErrorKind::Cancelled)
                return;
            throw;
        }
        if (_cancelled.load())
            return;
        // A body that is no image is not cached, so the next loader for this URL asks the server
        // again.
        if (!_is_image_payload(resp.body, QString::fromLatin1(resp.header("Content-Type")))) {
            report(QString());
            return;
        }
        store(resp.body);
        report(cache_file);
    } catch (...) {
        // No exception may leave run, as that would end the program; the empty path lets the
        // waiting rows fall back.
        const WorkerError err = current_worker_error();
        // Redacted before it is cut, so a cut never splits a secret out of reach of redact.
        debug_print(QStringLiteral("[Icon] ") + err.kind + QStringLiteral(" for ") +
                    redact(logo_url).left(80) + QStringLiteral(": ") + err.message);
        report(QString());
    }
}
