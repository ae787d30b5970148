/*
 * Downloads the image of each manifest advert that has no cache file yet, one after another. The
 * run loop picks the entries and counts the tries; one try streams the body into a part file,
 * hashes that file and moves it to its cache name only when the digest matches. A half-written or
 * altered body therefore never gets a cache name here. A cancelled run returns without emitting
 * `done`.
 */
#include "adverts/watermark_prefetcher.h"

#include "platform/fsutil.h"
#include "platform/http_client.h"
#include "workers/binary_downloader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <thread>

WatermarkPrefetcher::WatermarkPrefetcher(std::vector<watermark::WatermarkEntry> entries,
                                         CachePathFn cache_path_fn)
    : _entries(std::move(entries)), _cache_path_fn(std::move(cache_path_fn)),
      _sleep([](double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }) {}

// The object's address keeps two live prefetchers of one process from writing the same part: for
// the object at 0x1f0, "ab.png" gets "ab.png.prefetch.1f0.part".
QString WatermarkPrefetcher::part_path(const QString& dest) const {
    const QFileInfo info(dest);
    return info.dir().filePath(info.fileName() + QStringLiteral(".prefetch.") +
                               QString::number(reinterpret_cast<quintptr>(this), 16) +
                               QStringLiteral(".part"));
}

// One download attempt; true when the entry is finished (installed or refused by its digest),
// throws on any other failure.
bool WatermarkPrefetcher::attempt(const QString& url, const QString& sha256, const QString& dest,
                                  const QString& part_name) {
    http::Request req;
    req.url = url;
    req.timeout = timeout;
    req.ca_file = ca_file;
    req.chunk_size = CHUNK_SIZE;
    {
        QFile part(part_name);
        auto open_part = [&] {
            if (!part.isOpen() && !part.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw fsutil::OsError(
                    QStringLiteral("cannot write '%1': %2").arg(part_name, part.errorString()));
        };
        http::get(req, download, [&](QByteArrayView chunk) {
            open_part();
            if (part.write(chunk.data(), chunk.size()) != chunk.size())
                throw fsutil::OsError(
                    QStringLiteral("cannot write '%1': %2").arg(part_name, part.errorString()));
        });
        // A reply with no body hands over no chunk, so the part is opened here at the latest; the
        // hash then reads an empty file and not a leftover.
        open_part();
        if (!part.flush())
            throw fsutil::OsError(
                QStringLiteral("cannot write '%1': %2").arg(part_name, part.errorString()));
    }
    if (sha256_file_hex(part_name) == sha256) {
        fsutil::atomic_replace(part_name, dest);
        return true;
    }
    // A part that cannot be deleted throws and so costs another try, while a plain digest mismatch
    // ends the entry.
    if (QFileInfo::exists(part_name) && !QFile::remove(part_name))
        throw fsutil::OsError(QStringLiteral("cannot remove '%1'").arg(part_name));
    return true;
}

void WatermarkPrefetcher::run() {
    for (const watermark::WatermarkEntry& entry : _entries) {
        if (_cancelled.load())
            return;
        if (entry.embedded)
            continue;
        if (!entry.sha256 || entry.sha256->isEmpty() || !entry.image_url ||
            entry.image_url->isEmpty())
            continue;
        const QString dest =
            _cache_path_fn(*entry.sha256, *entry.image_url); // a failure ends the run
        if (QFileInfo::exists(dest))
            continue;
        const QString part = part_path(dest);
        // The pauses after failed tries are 1, 2 and 3 seconds, the last one before the next
        // entry.
        for (int n = 0; n < ATTEMPTS; ++n) {
            if (_cancelled.load())
                return;
            try {
                if (attempt(*entry.image_url, *entry.sha256, dest, part))
                    break;
            } catch (...) {
                QFile::remove(part);
                _sleep(1.0 + n);
            }
        }
    }
    _emit(&WatermarkPrefetcher::done, QVariant());
}
