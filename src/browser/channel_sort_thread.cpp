#include "browser/channel_sort_thread.h"

#include "browser/sorting.h"

ChannelSortThread::ChannelSortThread(QStringList names, QString sort_order, quint64 request)
    : _names(std::move(names)), _sort_order(std::move(sort_order)), _request(request) {}

void ChannelSortThread::run() {
    try {
        _order = sorting::sorted_indices(_names, _sort_order, _cancelled);
    } catch (...) {
        _order.reset(); // out of memory: no order, the owner keeps the list as it is
    }
    if (_cancelled)
        _order.reset();
    // Freed here, not on the GUI thread where the worker is deleted.
    _names = QStringList();
}
