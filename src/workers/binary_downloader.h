#pragma once
// Downloads one file to a destination without ever leaving a partial or unverified file
// there: the body goes to a part file of this worker's own, is checked (not empty, SHA-256 when
// expected) and moved over the destination in one rename. Daemon worker.

#include "platform/http_client.h"
#include "workers/worker.h"

#include <QString>
#include <optional>

class BinaryDownloader : public DaemonWorker {
    Q_OBJECT
public:
    static constexpr std::size_t CHUNK_SIZE = 65536;
    // Signed advert images: a banner or logo of at most a few MB; a body slower than 1 KiB/s
    // for 15 s is given up, and the whole download within 60 s.
    static constexpr http::DownloadPolicy DOWNLOAD{16 * 1024 * 1024, 1024, 15.0, 60.0};

    BinaryDownloader(const QString& url, const QString& dest, double timeout = 15.0,
                     const std::optional<QString>& expected_sha256 = std::nullopt);

    const QString url;
    const QString dest;
    const double timeout;
    const std::optional<QString> expected_sha256; // lower-cased; none when absent or empty
    const QString _part;
    http::DownloadPolicy download = DOWNLOAD; // tests shorten its deadline before `start`

    void _discard_part() const;

signals:
    void resultReady(const QString& path);
    void error(const QString& message);

protected:
    void run() override;
};

// SHA-256 of a file as lower-case hex, read in blocks of 65536 bytes. Throws fsutil::OsError.
QString sha256_file_hex(const QString& path);
