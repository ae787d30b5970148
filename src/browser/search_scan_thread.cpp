#include "browser/search_scan_thread.h"

namespace {
// Channels looked at between two looks at the cancel flag.
constexpr size_t SLICE = 16384;
} // namespace

SearchScanThread::SearchScanThread(browser::PlaylistSearchScan scan, browser::ChannelList channels,
                                   quint64 request, std::function<void()> between_slices)
    : _scan(std::move(scan)), _channels(std::move(channels)), _request(request),
      _between_slices(std::move(between_slices)) {}

void SearchScanThread::run() {
    try {
        do {
            if (_between_slices)
                _between_slices();
        } while (!_cancelled && !_scan.step(_channels, SLICE));
        if (!_cancelled)
            _hits = _scan.hits();
    } catch (...) {
        _hits.reset(); // out of memory: no answer, the search shows nothing new
    }
    // Its share of the channels goes here, not on the GUI thread: it may be the last one.
    _channels.clear();
}
