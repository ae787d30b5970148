#pragma once
// What a playlist load switches the channel browser to, made from the parsed list: the channel
// list and its categories. A large list is made on a worker thread, so that the window's turn
// that shows it only moves it in.

#include "browser/channel_model.h"
#include "browser/sorting.h"
#include "playlists/m3u_parser.h"

#include <QList>
#include <QThread>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace browser {

struct PreparedChannels {
    std::vector<Channel> channels;
    ChannelGroups groups;
    // The sort keys of the channels' names, made once for every category and order; null when
    // not made.
    std::shared_ptr<const sorting::SortKeys> sort_keys;
};

// The channels in list order and their grouping; nullopt once `cancelled` is seen (looked at
// every few thousand channels).
std::optional<PreparedChannels> prepare_channels(const QList<Channel>& list,
                                                 const std::atomic<bool>* cancelled = nullptr);

// The same with the channels' sort keys, shared as the window takes it; null once `cancelled`
// is seen or when making it fails (the window then makes the model itself). Throws nothing.
std::shared_ptr<PreparedChannels> make_prepared_channels(const QList<Channel>& list,
                                                         const std::atomic<bool>* cancelled);

} // namespace browser

// Prepares one parsed list. It emits nothing: its owner takes the result once `finished` has
// arrived. A failure or a cancel leaves it empty.
class PlaylistPrepareThread : public QThread {
public:
    explicit PlaylistPrepareThread(QList<Channel> list) : _list(std::move(list)) {}
    void cancel() { _cancelled = true; }
    // Handed over under a lock of its own: `finished` reaches the owner through Qt's event
    // queue, an order the thread checker of the tests cannot see.
    std::shared_ptr<browser::PreparedChannels> take_result();

protected:
    void run() override;

private:
    QList<Channel> _list;
    std::atomic<bool> _cancelled{false};
    std::mutex _result_mutex;
    std::shared_ptr<browser::PreparedChannels> _result;
};
