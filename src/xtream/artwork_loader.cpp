/*
 * Fetches one image on its own thread and reports it by imageReady, or the reason by failed. The
 * cancel flag and the deadline both stop the request from inside http::get; the flag is checked
 * again before each emit, so a cancelled load stays silent.
 */
#include "xtream/artwork_loader.h"

#include "base/guarded.h"
#include "platform/http_client.h"

#include <chrono>
#include <exception>

ArtworkLoader::ArtworkLoader(const QString& url_, double deadline_, std::int64_t max_bytes_,
                             QObject* parent)
    : QThread(parent), url(url_), deadline(deadline_), max_bytes(max_bytes_) {
    setObjectName(QStringLiteral("ArtworkLoader"));
}

void ArtworkLoader::run() {
    const auto start = std::chrono::steady_clock::now();
    bool late = false;
    try {
        http::Request req;
        req.url = url;
        req.timeout = TIMEOUT;
        req.connect_timeout = TIMEOUT;
        req.cancel_flag = &_cancelled;
        req.cancelled = [&] {
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
            // Remembered for the handler below, since a passed deadline and a cancel both surface
            // as Cancelled.
            late = spent.count() > deadline;
            return late;
        };
        // Its own deadline ends the request through `cancelled`, with a message of its own.
        const http::DownloadPolicy policy{max_bytes, MIN_RATE_BPS, TIMEOUT, std::nullopt};
        const http::Response resp = http::get(req, policy);
        QImage image;
        // Bytes that do not decode leave a null image, which still goes out through imageReady.
        image.loadFromData(resp.body);
        if (!_cancelled.load())
            emit imageReady(image);
    } catch (const http::HttpError& e) {
        if (_cancelled.load())
            return;
        // With a deadline of 10 the text reads "no complete reply within 10 seconds".
        if (e.kind() == http::ErrorKind::Cancelled && late)
            emit failed(QStringLiteral("no complete reply within %1 seconds").arg(deadline));
        else
            emit failed(e.message());
    } catch (const std::exception& e) {
        if (!_cancelled.load())
            emit failed(error_text(e));
    } catch (...) {
        if (!_cancelled.load())
            emit failed(QStringLiteral("unknown error"));
    }
}
