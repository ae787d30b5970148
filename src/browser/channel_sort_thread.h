#pragma once
// The order of a long channel list, worked out off the GUI thread.

#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <optional>
#include <vector>

// Sorts a copy of the names by one of the sidebar's orders; the owner takes the order after
// `finished`. Reads nothing but its own copies.
class ChannelSortThread : public QThread {
public:
    ChannelSortThread(QStringList names, QString sort_order, quint64 request);

    // The sort stops soon after; it then has no order.
    void cancel() { _cancelled = true; }
    // The number of the request it answers.
    quint64 request() const { return _request; }
    // Once finished: the positions of the names in order, or nullopt when cancelled.
    std::optional<std::vector<size_t>> take_order() { return std::move(_order); }

protected:
    void run() override;

private:
    QStringList _names;
    const QString _sort_order;
    const quint64 _request;
    std::atomic<bool> _cancelled{false};
    std::optional<std::vector<size_t>> _order;
};
