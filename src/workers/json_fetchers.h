#pragma once
// Workers that fetch one small JSON document with a single GET and report one part of it.

#include "platform/http_client.h"
#include "workers/worker.h"

#include <QString>
#include <QThread>
#include <atomic>
#include <nlohmann/json.hpp>

Q_DECLARE_METATYPE(nlohmann::ordered_json)

// A whole JSON object of at most JSON_OBJECT_MAX_BYTES (anything that is not an object gives an
// empty object). Daemon worker: make it with DaemonWorker::create<JsonObjectFetcher>(url, t).
class JsonObjectFetcher : public DaemonWorker {
    Q_OBJECT
public:
    static constexpr std::size_t CHUNK_SIZE = 8192;
    static constexpr std::int64_t MAX_BYTES = 65536;
    // Manifests and the update feed are a few KB; a body slower than 1 KiB/s for 10 s is given
    // up, and the whole fetch within 30 s.
    static constexpr http::DownloadPolicy DOWNLOAD{MAX_BYTES, 1024, 10.0, 30.0};

    explicit JsonObjectFetcher(const QString& url, double timeout = 5.0);

    const QString url;
    const double timeout;
    http::DownloadPolicy download = DOWNLOAD; // tests shorten its deadline before `start`

signals:
    void resultReady(const nlohmann::ordered_json& object);
    void error(const WorkerError& error);

protected:
    void run() override;
};

// The text value of one key of a small JSON reply, found by a pattern when the reply is not a
// JSON object. Always emits exactly one of its signals.
class JsonKeyFetcher : public QThread {
    Q_OBJECT
public:
    // A small JSON document read for one key; a body slower than 1 KiB/s for 10 s is given up,
    // and the whole fetch within 30 s.
    static constexpr http::DownloadPolicy DOWNLOAD{16 * 1024 * 1024, 1024, 10.0, 30.0};

    JsonKeyFetcher(const QString& url, const QString& key, double timeout = 5.0);

    const QString url;
    const QString key;
    const double timeout;
    http::DownloadPolicy download = DOWNLOAD; // tests shorten its deadline before `start`

    // The value's text: strings as they are, numbers in decimal, falsy values empty.
    static QString value_text(const nlohmann::ordered_json& value);
    // The value of `"key": "..."` in `text`, verbatim; empty without a match.
    static QString search_key(const QString& text, const QString& key);

signals:
    void resultReady(const QString& value);
    void error(const WorkerError& error);

protected:
    void run() override;
};

// The `epg_listings` list of an Xtream short-guide reply (an empty list when absent).
class EPGFetchThread : public QThread {
    Q_OBJECT
public:
    static constexpr double TIMEOUT = 7.0;
    // A short guide is a few dozen programmes (well under 1 MB); a body slower than 1 KiB/s
    // for 7 s is given up, and the whole fetch within 30 s.
    static constexpr http::DownloadPolicy DOWNLOAD{16 * 1024 * 1024, 1024, TIMEOUT, 30.0};
    explicit EPGFetchThread(const QString& url);

    const QString url;
    double timeout = TIMEOUT;                 // tests shorten it
    http::DownloadPolicy download = DOWNLOAD; // tests shorten its deadline

signals:
    void resultReady(const nlohmann::ordered_json& listings);
    void error(const WorkerError& error);

protected:
    void run() override;
};
