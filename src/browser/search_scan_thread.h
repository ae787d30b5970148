#pragma once
// The playlist search's look through the channels, off the GUI thread.

#include "base/handover.h"
#include "browser/browser_nav.h"
#include "browser/channel_list.h"

#include <QThread>
#include <atomic>
#include <functional>
#include <optional>

// Runs one search over a share of the open playlist's channels (a list no one changes while it
// is shared); the owner takes the hits after `finished`. Reads nothing but its own copies.
class SearchScanThread : public QThread {
public:
    // `between_slices`, when given, runs on the worker before each slice of channels.
    SearchScanThread(browser::PlaylistSearchScan scan, browser::ChannelList channels,
                     quint64 request, std::function<void()> between_slices = {});

    // The scan stops soon after; it then has no hits.
    void cancel() { _cancelled = true; }
    quint64 request() const { return _request; }
    // Once finished: the hits, or nullopt when cancelled or failed.
    std::optional<browser::PlaylistSearchHits> take_hits() { return _hits.take(); }

protected:
    void run() override;

private:
    browser::PlaylistSearchScan _scan;
    browser::ChannelList _channels;
    const quint64 _request;
    std::function<void()> _between_slices;
    std::atomic<bool> _cancelled{false};
    Handover<browser::PlaylistSearchHits> _hits;
};
