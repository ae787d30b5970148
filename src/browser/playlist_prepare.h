#pragma once
// What a playlist load switches the channel browser to, made from the parsed list: the channel
// list and its categories. A large list is made on a worker thread, so that the window's turn
// that shows it only moves it in.

#include "browser/channel_model.h"
#include "playlists/m3u_parser.h"

#include <QList>
#include <QThread>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace browser {

struct PreparedChannels {
    std::vector<Channel> channels;
    ChannelGroups groups;
};

// The channels in list order and their grouping; nullopt once `cancelled` is seen (looked at
// every few thousand channels).
std::optional<PreparedChannels> prepare_channels(const QList<Channel>& list,
                                                 const std::atomic<bool>* cancelled = nullptr);

} // namespace browser

// Prepares one parsed list. It emits nothing: its owner reads `result` once `finished` has
// arrived, when the thread has ended. A failure or a cancel leaves `result` empty.
class PlaylistPrepareThread : public QThread {
public:
    explicit PlaylistPrepareThread(QList<Channel> list) : _list(std::move(list)) {}
    void cancel() { _cancelled = true; }

    std::shared_ptr<browser::PreparedChannels> result;

protected:
    void run() override;

private:
    QList<Channel> _list;
    std::atomic<bool> _cancelled{false};
};
