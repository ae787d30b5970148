#pragma once
// The guide download worker: streams one XMLTV guide into a temporary file of its own under a
// live rate cap, checks it, and puts it in place of the installed guide in one step.

#include "guide/epg_sources.h"
#include "workers/worker.h"

#include <QMetaType>
#include <QString>
#include <QThread>
#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <utility>

// The record of a finished guide download.
struct EpgDownloadResult {
    QString path; // the installed guide
    qint64 size = 0;
    qint64 channels = 0;
    qint64 programmes = 0;
    EpgJson context = EpgJson::object();
};
Q_DECLARE_METATYPE(EpgDownloadResult)

// The most a gzip guide may inflate to; a larger one is refused rather than fill the disk.
inline constexpr qint64 EPG_MAX_INFLATED_BYTES = qint64(2) << 30; // 2 GiB

class EPGXmlFetchThread : public QThread {
    Q_OBJECT
public:
    using Headers = std::vector<std::pair<QString, QString>>;
    using Proxies = std::optional<std::map<QString, QString>>;

    EPGXmlFetchThread(const QString& url, const QString& dest, EpgJson context = nullptr,
                      int timeout = 20, Headers headers = {}, Proxies proxies = std::nullopt);
    // Cancels and waits when still running, so the thread object never goes away under its job.
    ~EPGXmlFetchThread() override;

    void cancel();

    const QString url;
    const QString dest;
    const EpgJson context;
    const int timeout;
    const Headers headers;
    const Proxies proxies;
    // Bytes per second; 0 or less: no cap. The owner rewrites it while the download runs.
    std::atomic<qint64> rate_limit_bps{0};
    // Cap on the inflated size of a gzip body (tests lower it).
    qint64 max_inflated_bytes = EPG_MAX_INFLATED_BYTES;
    // Trust only this PEM bundle (tests); empty: the system's.
    QString ca_file;
    // A guide larger than this, or a body slower than MIN_RATE_BPS on average over
    // `stall_seconds`, is given up (tests shorten both).
    static constexpr qint64 MAX_DOWNLOAD_BYTES = 2147483648; // 2 GiB
    static constexpr qint64 MIN_RATE_BPS = 1024;
    static constexpr double STALL_SECONDS = 60.0;
    qint64 max_download_bytes = MAX_DOWNLOAD_BYTES;
    double stall_seconds = STALL_SECONDS;
    // The download stops with the system's "No space left on device" before the free space of
    // the guide's folder falls below the reserve (room for the program's other files); the
    // free space is asked at the start and after each `disk_check_bytes` written. Tests lower
    // both and replace `free_bytes` (bytes free for the folder; negative: unknown).
    static constexpr qint64 DISK_RESERVE_BYTES = 64 << 20;
    static constexpr qint64 DISK_CHECK_BYTES = 4 << 20;
    qint64 disk_reserve_bytes = DISK_RESERVE_BYTES;
    qint64 disk_check_bytes = DISK_CHECK_BYTES;
    std::function<qint64(const QString& folder)> free_bytes;
    // This download's temporary file, beside `dest` and named for this download alone.
    const QString tmp_path;

    // Whether the first bytes of the file look like an XML guide (not an HTML page or JSON).
    static bool _looks_like_xmltv(const QString& path);

signals:
    // Bytes received so far and the body's size (-1 when unknown), a few times a second.
    void progress(qint64 received, qint64 total);
    void resultReady(const EpgDownloadResult& result);
    void error(const WorkerError& failure);

protected:
    void run() override;
    // Bytes written to `tmp_path`, or -1 when cancelled.
    qint64 _download(const QString& tmp_path);

    std::atomic<bool> _cancelled{false};
};

// A temporary name beside `dest` that no other download of this process or another uses:
// "<stem>.<pid>-<n>.tmp", so the file still belongs to the guide's cache key.
QString epg_download_temp_path(const QString& dest);
