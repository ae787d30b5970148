#pragma once
// Fills the advert image cache: downloads every advert image that is not cached yet, verifies
// it against its SHA-256 digest and installs it under the name the path function gives; emits
// `done` once after trying them all. Daemon worker.

#include "adverts/watermark_rules.h"
#include "platform/http_client.h"
#include "workers/worker.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

class WatermarkPrefetcher : public DaemonWorker {
    Q_OBJECT
public:
    using CachePathFn = std::function<QString(const QString& sha256, const QString& url)>;
    static constexpr double TIMEOUT = 15.0;
    static constexpr int ATTEMPTS = 3;
    static constexpr std::size_t CHUNK_SIZE = 65536;
    // Advert images: a banner or logo of at most a few MB; a body slower than 1 KiB/s for 15 s
    // is given up, and each attempt within 60 s.
    static constexpr http::DownloadPolicy DOWNLOAD{16 * 1024 * 1024, 1024, TIMEOUT, 60.0};

    WatermarkPrefetcher(std::vector<watermark::WatermarkEntry> entries, CachePathFn cache_path_fn);

    // The part file of one cache file: "<name>.prefetch.<identity in hex>.part" beside it.
    QString part_path(const QString& dest) const;

    const std::vector<watermark::WatermarkEntry> _entries;
    const CachePathFn _cache_path_fn;
    // The pause after a failed attempt; tests replace it before `start`.
    std::function<void(double seconds)> _sleep;
    double timeout = TIMEOUT;
    http::DownloadPolicy download = DOWNLOAD; // tests shorten its deadline before `start`
    // Trust only this PEM bundle (tests); empty: the system's.
    QString ca_file;

signals:
    void done(const QVariant& none);

protected:
    void run() override;

private:
    bool attempt(const QString& url, const QString& sha256, const QString& dest,
                 const QString& part);
};
