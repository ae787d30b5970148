/*
 * Sorts either plain names or chosen channels of a list on a worker thread. The result leaves
 * through two handovers: the first rows while the sort still runs, then the whole order. The
 * inputs are used up and freed at the end of the run, so an object sorts once.
 */
#include "browser/channel_sort_thread.h"

#include "browser/sorting.h"
#include "workers/worker_retirer.h"

ChannelSortThread::ChannelSortThread(QStringList names, QString sort_order, quint64 request)
    : _names(std::move(names)), _sort_order(std::move(sort_order)), _request(request) {}

ChannelSortThread::ChannelSortThread(browser::ChannelList channels, std::vector<size_t> positions,
                                     QString sort_order, quint64 request, size_t first_rows)
    : _channels(std::move(channels)), _positions(std::move(positions)),
      _sort_order(std::move(sort_order)), _request(request), _first_rows(first_rows) {}

std::function<void()> ChannelSortThread::after_first_rows;

std::vector<size_t> ChannelSortThread::take_first_rows() {
    // Gives an empty vector when no first rows are waiting.
    return _first.take().value_or(std::vector<size_t>());
}

void ChannelSortThread::run() {
    const auto hand_over_first = [this](std::vector<size_t> head) {
        // Stored before the signal, so that a receiver finds the rows there.
        _first.put(std::move(head));
        emit firstRowsReady();
        if (after_first_rows)
            after_first_rows();
    };
    std::optional<std::vector<size_t>> sorted;
    try {
        // Without channels there are only names to sort, and no first rows are told.
        if (_channels.empty()) {
            sorted = sorting::sorted_indices(_names, _sort_order, _cancelled);
        } else if (const auto& keys = _channels.sort_keys()) {
            // The list's own keys: only this part of it is sorted.
            sorted = sorting::sorted_positions(*keys, std::move(_positions), _sort_order,
                                               _cancelled, _first_rows, hand_over_first);
        } else {
            // Refers to the shared vector itself; nothing is copied here.
            const std::vector<Channel>& channels = _channels;
            _names.reserve(static_cast<qsizetype>(_positions.size()));
            // A position past the end gets an empty name instead of being left out, so that name i
            // still belongs to _positions[i].
            for (const size_t at : _positions)
                _names.append(at < channels.size() ? channels[at].name : QString());
            // Orders of names are orders of their places in the list.
            const auto to_positions = [this](std::vector<size_t>& order) {
                // With positions {4, 7, 9}, the order {2, 0, 1} becomes {9, 4, 7}.
                for (size_t& i : order)
                    i = _positions[i];
            };
            sorted = sorting::sorted_indices(_names, _sort_order, _cancelled, _first_rows,
                                             [&](std::vector<size_t> head) {
                                                 // The head holds places among the names too, so it
                                                 // is translated before it is told.
                                                 to_positions(head);
                                                 hand_over_first(std::move(head));
                                             });
            if (sorted)
                to_positions(*sorted);
        }
    } catch (...) {
        sorted.reset(); // out of memory: no order, the owner keeps the list as it is
    }
    // A cancel that comes after the sort has ended still withholds the order.
    if (sorted && !_cancelled)
        _order.put(std::move(*sorted));
    // Freed here, not on the GUI thread where the worker is deleted.
    _names = QStringList();
    _channels.clear();
    _positions = {};
    pass_thread_end_lock();
}
