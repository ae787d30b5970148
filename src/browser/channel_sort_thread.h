#pragma once
// The order of a long channel list, worked out off the GUI thread.

#include "base/handover.h"
#include "browser/channel_list.h"

#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

// Sorts a copy of the names by one of the sidebar's orders; the owner takes the order after
// `finished`. Reads nothing but its own copies.
class ChannelSortThread : public QThread {
    Q_OBJECT
public:
    ChannelSortThread(QStringList names, QString sort_order, quint64 request);
    // Sorts the channels of `channels` at `positions` by name; its order is of positions in
    // `channels`. The first `first_rows` of them are told by `firstRowsReady` before the rest
    // is sorted. `channels` is a copy that shares the owner's vector, which is never changed
    // while shared.
    ChannelSortThread(browser::ChannelList channels, std::vector<size_t> positions,
                      QString sort_order, quint64 request, size_t first_rows);

    // The sort stops soon after; it then has no order.
    void cancel() { _cancelled = true; }
    // The number of the request it answers.
    quint64 request() const { return _request; }
    // Once finished: the positions of the names in order, or nullopt when cancelled.
    std::optional<std::vector<size_t>> take_order() { return _order.take(); }
    // After `firstRowsReady`: the first positions of the order.
    std::vector<size_t> take_first_rows();

    // Called on the sort's thread once its first rows are told, before the rest is sorted; set
    // only while no sort runs (tests hold a sort there to see its first rows listed alone).
    static std::function<void()> after_first_rows;

signals:
    void firstRowsReady();

protected:
    void run() override;

private:
    QStringList _names;
    browser::ChannelList _channels;
    std::vector<size_t> _positions;
    const QString _sort_order;
    const quint64 _request;
    const size_t _first_rows = 0;
    std::atomic<bool> _cancelled{false};
    Handover<std::vector<size_t>> _order;
    Handover<std::vector<size_t>> _first;
};
