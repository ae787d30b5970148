#pragma once
// Fetches one channel logo into the logo cache folder (or decodes a data: URI) and reports the
// cached file's path once. Thread worker.

#include "platform/http_client.h"
#include <QByteArray>
#include <QString>
#include <QThread>
#include <atomic>
#include <map>
#include <optional>

class IconLoader : public QThread {
    Q_OBJECT
public:
    using Proxies = std::optional<std::map<QString, QString>>;

    static constexpr double TIMEOUT = 5.0;
    // Logos come from playlists; a larger body is refused.
    static constexpr std::int64_t MAX_BYTES = 4 * 1024 * 1024;
    // A body slower than 1 KiB/s for 5 s is given up, and the whole logo within 30 s, so a
    // trickling server never keeps a loader (and its queue slot) for long.
    static constexpr http::DownloadPolicy DOWNLOAD{MAX_BYTES, 1024, TIMEOUT, 30.0};

    IconLoader(const QString& logo_url, const QString& cache_dir,
               const Proxies& proxies = std::nullopt);

    // Sets the flag and returns; no signal comes after the loader has seen it.
    void cancel() { _cancelled = true; }

    // Whether `content` is an image the cache may keep.
    static bool _is_image_payload(const QByteArray& content,
                                  const QString& content_type = QString());
    // "<md5 of the URL's UTF-8 bytes>.png" inside `cache_dir`.
    static QString cache_file_for(const QString& cache_dir, const QString& logo_url);
    // The bytes of a data: URI; throws std::runtime_error with the failure's text.
    static QByteArray decode_data_uri(const QString& uri);

    const QString logo_url;
    const QString cache_dir;
    const Proxies proxies;
    std::atomic<bool> _cancelled{false};
    double timeout = TIMEOUT;                 // tests shorten it
    http::DownloadPolicy download = DOWNLOAD; // tests shorten its deadline

signals:
    void iconReady(const QString& logo_url, const QString& path);

protected:
    void run() override;

private:
    void report(const QString& path);
};
