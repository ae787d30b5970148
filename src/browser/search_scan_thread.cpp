#include "browser/search_scan_thread.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {
// Channels looked at between two looks at the cancel flag.
constexpr size_t SLICE = 16384;
// A list this long is looked through in parts on several threads, at most this many.
constexpr size_t SPLIT_FROM = 200000;
constexpr int MOST_PARTS = 4;
} // namespace

SearchScanThread::SearchScanThread(browser::PlaylistSearchScan scan, browser::ChannelList channels,
                                   quint64 request, std::function<void()> between_slices)
    : _scan(std::move(scan)), _channels(std::move(channels)), _request(request),
      _between_slices(std::move(between_slices)) {}

void SearchScanThread::run() {
    std::atomic<bool> failed{false};
    try {
        const std::vector<Channel>& channels = _channels;
        const size_t n = channels.size();
        const size_t parts =
            n < SPLIT_FROM ? 1 : static_cast<size_t>(std::clamp(idealThreadCount(), 1, MOST_PARTS));
        std::vector<browser::PlaylistSearchScan> scans(parts, _scan);
        for (size_t k = 0; k < parts && parts > 1; ++k)
            scans[k].limit_to_part(k, parts, n);
        const auto scan_part = [&](size_t k) {
            try {
                do {
                    if (k == 0 && _between_slices)
                        _between_slices();
                } while (!_cancelled && !failed && !scans[k].step(channels, SLICE));
            } catch (...) {
                failed = true;
            }
        };
        {
            // Joined when they go out of scope, also when starting one of them fails.
            std::vector<std::jthread> helpers;
            helpers.reserve(parts - 1);
            for (size_t k = 1; k < parts; ++k)
                helpers.emplace_back(scan_part, k);
            scan_part(0);
        }
        if (!_cancelled && !failed) {
            std::vector<browser::PlaylistSearchHits> found;
            found.reserve(parts);
            for (const browser::PlaylistSearchScan& scan : scans)
                found.push_back(scan.hits());
            _hits.put(browser::merge_hits(std::move(found)));
        }
    } catch (...) {
        // Out of memory: no answer, the search shows nothing new.
    }
    // Its share of the channels goes here, not on the GUI thread: it may be the last one.
    _channels.clear();
}
