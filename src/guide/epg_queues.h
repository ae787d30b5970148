#pragma once
// Admission to the guide downloads (two at once) and index builds (one at once). The window
// starts and counts the workers; these decide what starts, what waits and who hears the end.

#include "guide/epg_sources.h"

#include <QString>
#include <deque>
#include <optional>
#include <vector>

struct EpgDownloadRequest {
    QString url;
    EpgJson context;
};

class EpgDownloadQueue {
public:
    enum class Admission {
        Ignored,       // empty URL
        Launch,        // a slot is free: start it now (it counts as running from here)
        Joined,        // the URL is downloading: this source hears that download's end
        JoinedWaiting, // the URL already waits: this source hears its end
        QueuedFirst,   // waits at the head (the open source)
        Queued,        // waits at the tail
    };

    explicit EpgDownloadQueue(int max_running);

    Admission request(const QString& url, const EpgJson& context, bool open_source);
    // The next waiting request whose URL is not downloading, when a slot is free; it counts as
    // running from here.
    std::optional<EpgDownloadRequest> next();
    // The download of `url` reported: every context that waited on it (its own first). Later
    // requests for the URL no longer join it. Repeated calls give nothing more.
    std::vector<EpgJson> settle(const QString& url);
    // The download of `url` ended (its `finished`): frees its slot and gives the contexts that
    // have not heard an outcome yet (a cancelled or failed launch).
    std::vector<EpgJson> finish(const QString& url);

    int running() const { return static_cast<int>(running_.size()); }
    int waiting() const { return static_cast<int>(waiting_.size()); }
    bool is_running(const QString& url) const;
    const std::deque<EpgDownloadRequest>& waiting_list() const { return waiting_; }

private:
    struct Entry {
        QString url;
        std::vector<EpgJson> contexts; // the request's own first
        bool settled = false;
    };
    Entry* find_running(const QString& url);
    std::vector<Entry> running_;
    std::deque<EpgDownloadRequest> waiting_;
    // Contexts that joined a waiting URL, by URL.
    std::vector<std::pair<QString, std::vector<EpgJson>>> waiting_joined_;
    int max_running_;
};

struct EpgIndexRequest {
    QString path;
    QString key;
};

class EpgIndexQueue {
public:
    enum class Admission { Ignored, Launch, Dropped, QueuedFirst, Queued };

    explicit EpgIndexQueue(int max_running);

    Admission request(const QString& path, const QString& key, bool open_source);
    std::optional<EpgIndexRequest> next();
    void finish(const QString& key);

    int running() const { return static_cast<int>(running_.size()); }
    int waiting() const { return static_cast<int>(waiting_.size()); }
    bool is_running(const QString& key) const;
    const std::deque<EpgIndexRequest>& waiting_list() const { return waiting_; }

private:
    std::vector<QString> running_;
    std::deque<EpgIndexRequest> waiting_;
    int max_running_;
};
