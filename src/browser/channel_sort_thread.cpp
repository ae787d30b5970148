#include "browser/channel_sort_thread.h"

#include "browser/sorting.h"

#include <QMutexLocker>

ChannelSortThread::ChannelSortThread(QStringList names, QString sort_order, quint64 request)
    : _names(std::move(names)), _sort_order(std::move(sort_order)), _request(request) {}

ChannelSortThread::ChannelSortThread(browser::ChannelList channels, std::vector<size_t> positions,
                                     QString sort_order, quint64 request, size_t first_rows)
    : _channels(std::move(channels)), _positions(std::move(positions)),
      _sort_order(std::move(sort_order)), _request(request), _first_rows(first_rows) {}

std::vector<size_t> ChannelSortThread::take_first_rows() {
    QMutexLocker lock(&_first_lock);
    return std::move(_first);
}

void ChannelSortThread::run() {
    const auto hand_over_first = [this](std::vector<size_t> head) {
        {
            QMutexLocker lock(&_first_lock);
            _first = std::move(head);
        }
        emit firstRowsReady();
    };
    try {
        if (_channels.empty()) {
            _order = sorting::sorted_indices(_names, _sort_order, _cancelled);
        } else if (const auto& keys = _channels.sort_keys()) {
            // The list's own keys: only this part of it is sorted.
            _order = sorting::sorted_positions(*keys, std::move(_positions), _sort_order,
                                               _cancelled, _first_rows, hand_over_first);
        } else {
            const std::vector<Channel>& channels = _channels;
            _names.reserve(static_cast<qsizetype>(_positions.size()));
            for (const size_t at : _positions)
                _names.append(at < channels.size() ? channels[at].name : QString());
            // Orders of names are orders of their places in the list.
            const auto to_positions = [this](std::vector<size_t>& order) {
                for (size_t& i : order)
                    i = _positions[i];
            };
            _order = sorting::sorted_indices(_names, _sort_order, _cancelled, _first_rows,
                                             [&](std::vector<size_t> head) {
                                                 to_positions(head);
                                                 hand_over_first(std::move(head));
                                             });
            if (_order)
                to_positions(*_order);
        }
    } catch (...) {
        _order.reset(); // out of memory: no order, the owner keeps the list as it is
    }
    if (_cancelled)
        _order.reset();
    // Freed here, not on the GUI thread where the worker is deleted.
    _names = QStringList();
    _channels.clear();
    _positions = {};
}
