/*
 * Decides which guide downloads and index builds may start and which must wait, while the work
 * itself runs elsewhere. A caller asks through `request`, starts the work when told to launch,
 * calls `finish` when it ends and then `next` to fill the freed slot. Downloads have one step
 * more: `settle` hands over the contexts waiting for the outcome, but the slot stays taken until
 * `finish`. A URL has at most one running and one waiting download. Nothing here locks, so calls
 * must not overlap across threads.
 */
#include "guide/epg_queues.h"

#include <algorithm>

namespace {

// Compares type and name only, so contexts that differ in other fields count as one source and
// `add_context` keeps the first.
bool same_source(const EpgJson& a, const EpgJson& b) {
    return epg_context_key(a) == epg_context_key(b);
}

void add_context(std::vector<EpgJson>& contexts, const EpgJson& context) {
    for (const EpgJson& c : contexts) {
        if (same_source(c, context))
            return;
    }
    contexts.push_back(context);
}

} // namespace

EpgDownloadQueue::EpgDownloadQueue(int max_running) : max_running_(max_running) {}

// The pointer leads into a vector, so it must not be used after a push or erase on `running_`.
EpgDownloadQueue::Entry* EpgDownloadQueue::find_running(const QString& url) {
    for (Entry& e : running_) {
        if (e.url == url)
            return &e;
    }
    return nullptr;
}

bool EpgDownloadQueue::is_running(const QString& url) const {
    return std::any_of(running_.begin(), running_.end(),
                       [&](const Entry& e) { return e.url == url; });
}

EpgDownloadQueue::Admission EpgDownloadQueue::request(const QString& url, const EpgJson& context,
                                                      bool open_source) {
    if (url.isEmpty())
        return Admission::Ignored;
    // A settled download has already handed out its contexts, so a source joining it now would
    // never be told; such a request goes on to wait instead.
    if (Entry* e = find_running(url); e && !e->settled) {
        add_context(e->contexts, context);
        return Admission::Joined;
    }
    for (const EpgDownloadRequest& w : waiting_) {
        if (w.url != url)
            continue;
        // The waiting request's own source is not stored again, since `next` puts its context
        // first. Joining leaves the URL at its place in the line, even for the open source.
        if (!same_source(w.context, context)) {
            auto it = std::find_if(waiting_joined_.begin(), waiting_joined_.end(),
                                   [&](const auto& p) { return p.first == url; });
            if (it == waiting_joined_.end())
                waiting_joined_.emplace_back(url, std::vector<EpgJson>{context});
            else
                add_context(it->second, context);
        }
        return Admission::JoinedWaiting;
    }
    // A URL whose download has already reported waits for that worker to end.
    if (running() < max_running_ && !is_running(url)) {
        running_.push_back(Entry{url, {context}, false});
        return Admission::Launch;
    }
    if (open_source) {
        waiting_.push_front(EpgDownloadRequest{url, context});
        return Admission::QueuedFirst;
    }
    waiting_.push_back(EpgDownloadRequest{url, context});
    return Admission::Queued;
}

std::optional<EpgDownloadRequest> EpgDownloadQueue::next() {
    if (running() >= max_running_)
        return std::nullopt;
    // Passes over a URL whose settled download still holds a slot. With two slots, A settled but
    // not finished and A, B waiting, B starts now and A only after A's `finish`.
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
        if (is_running(it->url))
            continue;
        EpgDownloadRequest req = *it;
        waiting_.erase(it);
        Entry entry{req.url, {req.context}, false};
        auto joined = std::find_if(waiting_joined_.begin(), waiting_joined_.end(),
                                   [&](const auto& p) { return p.first == req.url; });
        if (joined != waiting_joined_.end()) {
            for (const EpgJson& c : joined->second)
                add_context(entry.contexts, c);
            waiting_joined_.erase(joined);
        }
        running_.push_back(std::move(entry));
        return req;
    }
    return std::nullopt;
}

std::vector<EpgJson> EpgDownloadQueue::settle(const QString& url) {
    for (Entry& e : running_) {
        if (e.url == url && !e.settled) {
            // With the flag set, `finish` returns nothing for this download, so its contexts are
            // not told twice.
            e.settled = true;
            return std::move(e.contexts);
        }
    }
    return {};
}

std::vector<EpgJson> EpgDownloadQueue::finish(const QString& url) {
    for (auto it = running_.begin(); it != running_.end(); ++it) {
        if (it->url != url)
            continue;
        std::vector<EpgJson> left = it->settled ? std::vector<EpgJson>{} : std::move(it->contexts);
        running_.erase(it);
        return left;
    }
    return {};
}

EpgIndexQueue::EpgIndexQueue(int max_running) : max_running_(max_running) {}

bool EpgIndexQueue::is_running(const QString& key) const {
    return std::find(running_.begin(), running_.end(), key) != running_.end();
}

EpgIndexQueue::Admission EpgIndexQueue::request(const QString& path, const QString& key,
                                                bool open_source) {
    if (path.isEmpty() || key.isEmpty())
        return Admission::Ignored;
    if (running() < max_running_) {
        running_.push_back(key);
        return Admission::Launch;
    }
    // Only waiting keys are compared: a key being built can wait once more and is then built
    // again. The earlier request keeps its path and its place.
    for (const EpgIndexRequest& w : waiting_) {
        if (w.key == key)
            return Admission::Dropped;
    }
    if (open_source) {
        waiting_.push_front(EpgIndexRequest{path, key});
        return Admission::QueuedFirst;
    }
    waiting_.push_back(EpgIndexRequest{path, key});
    return Admission::Queued;
}

std::optional<EpgIndexRequest> EpgIndexQueue::next() {
    if (running() >= max_running_ || waiting_.empty())
        return std::nullopt;
    EpgIndexRequest req = waiting_.front();
    waiting_.pop_front();
    running_.push_back(req.key);
    return req;
}

void EpgIndexQueue::finish(const QString& key) {
    const auto it = std::find(running_.begin(), running_.end(), key);
    if (it != running_.end())
        running_.erase(it);
}
