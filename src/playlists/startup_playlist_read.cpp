/*
 * Starts fetching a playlist at construction, before anyone has asked for the result, and relays
 * the worker's reports to whoever takes it later. The result travels from the worker's thread
 * through a locked mailbox, while error and finish come by queued connections. All three end in
 * `_pass`, which holds them until `take()`.
 */
#include "playlists/startup_playlist_read.h"

#include "base/handover.h"
#include "workers/worker_retirer.h"

#include <QMetaObject>

namespace {
constexpr unsigned long UNTAKEN_WAIT_MS = 2000;
}

StartupPlaylistRead::StartupPlaylistRead(const QString& url_, const QString& name_,
                                         const QString& local_path_, Prepare prepare)
    : url(url_), name(name_), local_path(local_path_), _mailbox(std::make_shared<Mailbox>()),
      _worker(new PlaylistFetchThread(url_, name_, {}, {}, {}, local_path_)) {
    _mailbox->to = this;
    _mailbox->calls = CallMailbox::of(this);
    // On the worker's thread, right after the read.
    connect(_worker, &PlaylistFetchThread::resultReady,
            [mailbox = _mailbox, prepare = std::move(prepare),
             worker = _worker](const PlaylistFetchResult& r) {
                Model model;
                if (prepare) {
                    try {
                        // Gets the worker's own cancel flag, so cancelling the worker can stop the
                        // preparation too.
                        model = prepare(r.channels, worker->_cancelled);
                    } catch (...) {
                        model.reset(); // the window makes it then
                    }
                }
                // Held across the test and the post, so the destructor cannot clear `to` between
                // them.
                const std::lock_guard<std::mutex> hold(mailbox->lock);
                if (StartupPlaylistRead* to = mailbox->to)
                    mailbox->calls->post([to, r, model] {
                        to->_pass([to, r, model] {
                            to->_answered = true;
                            emit to->resultReady(r, model);
                        });
                    });
            });
    connect(
        _worker, &PlaylistFetchThread::error, this,
        [this](const WorkerError& e) {
            _pass([this, e] {
                _answered = true;
                emit error(e);
            });
        },
        Qt::QueuedConnection);
    connect(
        _worker, &QThread::finished, this, [this] { _pass([this] { emit finished(); }); },
        Qt::QueuedConnection);
    start_watched(_worker);
}

StartupPlaylistRead::~StartupPlaylistRead() {
    {
        const std::lock_guard<std::mutex> hold(_mailbox->lock);
        // The result handler has no receiver object and may still run on the worker's thread; from
        // here on it finds null and posts nothing.
        _mailbox->to = nullptr;
    }
    if (_taken)
        return;
    // Nobody took the worker, so it is silenced, cancelled and given up to two seconds to end;
    // free_once_ended covers a thread that needs longer.
    _worker->disconnect();
    _worker->cancel();
    _worker->wait(UNTAKEN_WAIT_MS);
    free_once_ended(_worker);
}

PlaylistFetchThread* StartupPlaylistRead::take() {
    // Only the first call replays the held reports, in the order they came.
    if (!std::exchange(_taken, true))
        // After the new owner has connected to this object's signals.
        for (auto& report : std::exchange(_held, {}))
            QMetaObject::invokeMethod(this, std::move(report), Qt::QueuedConnection);
    return _worker;
}

void StartupPlaylistRead::_pass(std::function<void()> report) {
    // Reports that came before anyone took the worker (an event loop turned meanwhile) wait.
    if (_taken)
        report();
    else
        _held.push_back(std::move(report));
}
