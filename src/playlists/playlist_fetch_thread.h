#pragma once
// The background worker that turns one playlist into channel records: it reads a local file
// (the user's file or a cached copy), or downloads the playlist at a live-adjustable rate into
// a temporary file of its own, decodes, parses and checks it, and moves it over the cached copy
// in one step. Thread worker: one report (resultReady or error), or none once cancelled, then
// `finished`. Everything it uses is copied in at construction.

#include "platform/app_constants.h"
#include "playlists/m3u_parser.h"
#include "playlists/playlist_decode.h"
#include "workers/worker.h"

#include <QList>
#include <QString>
#include <QThread>
#include <atomic>
#include <map>
#include <optional>

// What resultReady carries; never the playlist text.
struct PlaylistFetchResult {
    QList<Channel> channels;
    QString url;
    std::optional<QString> name;
    bool from_cache = false;
    bool background = false;
};
Q_DECLARE_METATYPE(PlaylistFetchResult)

// (connect, read) in seconds; the read time-out bounds each wait for data.
struct PlaylistFetchTimeout {
    double connect = M3U_PLAYLIST_DOWNLOAD_TIMEOUT.connect;
    double read = M3U_PLAYLIST_DOWNLOAD_TIMEOUT.read;
};

class PlaylistFetchThread : public QThread {
    Q_OBJECT
public:
    using Headers = std::map<QString, QString>;
    using Proxies = std::optional<std::map<QString, QString>>;

    static constexpr qint64 CHUNK = 262144;
    static constexpr qint64 READ_SLICE = 4194304;
    static constexpr qsizetype PARSE_SLICE = 2097152;
    static constexpr int MAX_REDIRECTS = 30;
    // A hostile or broken server must not fill the disk or keep a download busy for ever: the
    // decoded body is capped, and a body slower than MIN_RATE_BPS on average over
    // STALL_SECONDS is given up.
    static constexpr qint64 MAX_DOWNLOAD_BYTES = 536870912; // 512 MiB
    static constexpr qint64 MIN_RATE_BPS = 1024;
    static constexpr double STALL_SECONDS = 60.0;

    // Stores its arguments and does nothing else. An empty local or cache path counts as none;
    // a worker with a local path reads it, otherwise it downloads `url` into `cache_path`.
    explicit PlaylistFetchThread(const QString& url, const std::optional<QString>& name = {},
                                 PlaylistFetchTimeout timeout = {},
                                 const std::optional<Headers>& headers = {},
                                 const Proxies& proxies = {},
                                 const std::optional<QString>& local_path = {},
                                 const std::optional<QString>& cache_path = {},
                                 bool background = false);

    // Never blocks; once set the worker reports nothing more (unless it is past its last test).
    void cancel() { _cancelled = true; }

    const QString url;
    const std::optional<QString> name;
    const PlaylistFetchTimeout timeout;
    const Headers headers;
    const Proxies proxies;
    const std::optional<QString> local_path;
    const std::optional<QString> cache_path;
    const bool background;
    // Bytes per second, 0 or less for none; the owner may change it while the download runs.
    std::atomic<qint64> rate_limit_bps{0};
    // Set by the owner: whether the background cap applies; the worker never reads it.
    bool throttled = false;
    std::atomic<bool> _cancelled{false};
    // The download's limits; tests shorten them.
    qint64 max_download_bytes = MAX_DOWNLOAD_BYTES;
    double stall_seconds = STALL_SECONDS;

    // The download temporary: the cache path, ".", this worker's number, ".tmp".
    QString _temp_path() const;

    // The steps of `run`, callable on the worker's thread.
    QString _read_text(const QString& path);
    QString _decode(const QByteArray& raw);
    bool _already_utf8() const;
    // True when the whole body is in `tmp_path`, false when cancelled on the way; throws the
    // HTTP client's or the file system's failure.
    bool _throttled_download(const QString& tmp_path);
    QList<Channel> _parse(const QString& text);

signals:
    void resultReady(const PlaylistFetchResult& result);
    void error(const WorkerError& error);

protected:
    void run() override;

private:
    bool _run_url_road(QList<Channel>& channels); // false: cancelled
    ReplyCharset _charset;
    bool _utf8_valid = false; // the bytes decoded strictly as UTF-8
};

// The body cap of a download into `folder`: `max_bytes`, or the folder's free space when that
// is less (`free_bytes` receives it; negative when unknown).
qint64 playlist_download_cap(qint64 max_bytes, const QString& folder, qint64* free_bytes = nullptr);

// How the owner (MainWindow::_start_playlist_worker) sets up one worker.
struct PlaylistWorkerOptions {
    std::optional<QString> local_path; // read this file instead of downloading
    std::optional<QString> cache_path; // where a download is cached
    bool background = false;
    QString overlay; // empty: no loading overlay
    bool throttled = true;
};
