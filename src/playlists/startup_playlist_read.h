#pragma once
// The read of the playlist that the start-up action opens, begun by the program's entry as soon
// as the configuration file is read, while libmpv loads and the window is built. On the
// worker's thread the read list is also made into the channel browser's model, so the window's
// first turns only move it in. The window takes the worker over; its reports reach the window
// through this object's signals, so none is lost while nobody listens yet.

#include "playlists/playlist_fetch_thread.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class CallMailbox;
namespace browser {
struct PreparedChannels;
} // namespace browser

class StartupPlaylistRead : public QObject {
    Q_OBJECT
public:
    using Model = std::shared_ptr<browser::PreparedChannels>;
    // Makes a read list into the browser's model; null when it fails or sees `cancelled`.
    using Prepare = std::function<Model(const QList<Channel>&, const std::atomic<bool>& cancelled)>;

    // Starts the worker that reads `local_path` and names its result by `url` and `name`.
    StartupPlaylistRead(const QString& url, const QString& name, const QString& local_path,
                        Prepare prepare = {});
    // A worker nobody took is cancelled and waited for (briefly: a cancelled read stops at its
    // next slice); one still running after that frees itself when its thread ends.
    ~StartupPlaylistRead() override;

    const QString url;
    const QString name;
    const QString local_path;

    // Hands the worker to a new owner, which frees it once its thread has ended; the reports
    // keep coming through the signals below, those that came before as well (queued, so the
    // owner connects right after taking).
    PlaylistFetchThread* take();
    // Whether the read's result or error has been reported (its end may be reported later).
    bool answered() const { return _answered; }

signals:
    // `model` is null when none was made.
    void resultReady(const PlaylistFetchResult& result,
                     std::shared_ptr<browser::PreparedChannels> model);
    void error(const WorkerError& error);
    void finished();

private:
    void _pass(std::function<void()> report);

    // What the worker's thread posts to while this object lives.
    struct Mailbox {
        std::mutex lock;
        StartupPlaylistRead* to = nullptr;
        CallMailbox* calls = nullptr; // this object's: gone with it
    };
    std::shared_ptr<Mailbox> _mailbox;
    PlaylistFetchThread* _worker = nullptr;
    bool _taken = false;
    bool _answered = false;
    std::vector<std::function<void()>> _held;
};
