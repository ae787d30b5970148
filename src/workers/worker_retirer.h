#pragma once
// The one owner of background threads that their requester has let go.
//
// - A request number (`RequestSerial`) tells a late result from the current one: a result whose
//   number is no longer current changes nothing.
// - A worker handed to `retire` (or `adopt`) is freed exactly once, by the retirer, after its
//   thread has ended; its requester only drops its pointer. Retiring also cuts every connection
//   of the worker, so nothing it emits afterwards reaches anyone, and cancels it when it can.
// - `wait` bounds how long a closing window waits; a worker still running after that, or when the
//   retirer goes, frees itself once its thread has ended.

#include <QHash>
#include <QPointer>
#include <QThread>
#include <memory>
#include <optional>

// The number of the newest request of one kind; each start or cancel supersedes the others.
class RequestSerial {
public:
    // Starts a new request and returns its number.
    quint64 next() { return ++_value; }
    // Makes every request made so far late.
    void supersede() { ++_value; }
    bool is_current(quint64 number) const { return number == _value; }
    quint64 value() const { return _value; }

private:
    quint64 _value = 0;
};

// Whether a worker whose signal arrives is still the one its requester holds, answering the
// current request: a worker already freed, replaced or superseded changes nothing.
template <typename W>
bool is_current_worker(const QPointer<W>& worker, const W* held, const RequestSerial& serial) {
    return worker && worker == held && serial.is_current(worker->request());
}

// As `is_current_worker`, and when it is, lets the requester's pointer go: its `finished`
// handler is the last word (the retirer frees the worker after it).
template <typename W>
bool take_current_worker(const QPointer<W>& worker, W*& held, const RequestSerial& serial) {
    if (!is_current_worker(worker, held, serial))
        return false;
    held = nullptr;
    return true;
}

// Frees `worker` once its thread has ended: at once when it never ran or has ended, else after
// its `finished`, once the thread's last steps after that are done too.
void free_once_ended(QThread* worker);
// Starts a worker that its requester keeps and retires itself (one the retirer does not start):
// its end is watched first, so that a thread checker sees that end before the worker is freed
// (Qt's own wait for it is hidden inside Qt). The retirer's own start does the same.
void start_watched(QThread* worker);
// Passes the lock that each freeing takes after its wait for the thread's end: the last step of
// a worker's run() that may be retired with every connection cut, the watch's too, while its
// thread is already finishing.
void pass_thread_end_lock();

class WorkerRetirer {
public:
    WorkerRetirer();
    ~WorkerRetirer();
    WorkerRetirer(const WorkerRetirer&) = delete;
    WorkerRetirer& operator=(const WorkerRetirer&) = delete;

    // Takes ownership of a worker before it starts: the retirer frees it after its `finished`,
    // once the handlers its requester connected before have run. Requesters never delete it,
    // and their `finished` handlers hold it by QPointer (it may be gone when one runs late).
    void adopt(QThread* worker);
    // Adopts `worker` and starts it.
    template <typename W> W* start(W* worker) {
        adopt(worker);
        worker->start();
        return worker;
    }

    // Lets a worker go: cancels it when it has a `cancel` (unless `cancel` is false: its work
    // is still wanted, its report is not), cuts its connections to `listener` (every connection
    // when null) and frees it after its thread has ended, at once when it never ran or has
    // ended (the pointer is dead after that). Null is ignored; retiring again while it runs
    // changes nothing.
    template <typename W>
    void retire(W* worker, const QObject* listener = nullptr, bool cancel = true) {
        if (!worker)
            return;
        if constexpr (requires { worker->cancel(); })
            if (cancel)
                worker->cancel();
        _retire(worker, listener);
    }

    // Waits up to `msecs_each` for each worker still running, then frees the retired ones that
    // ended.
    void wait(int msecs_each);

    // Workers held and not freed yet.
    int size() const { return static_cast<int>(_held.size()); }
    bool holds(const QThread* worker) const;

private:
    struct Held {
        QThread* worker = nullptr;
        bool retired = false; // its requester has let it go
    };
    std::optional<quint64> _key_of(const QThread* worker) const;
    void _retire(QThread* worker, const QObject* listener);
    void _watch(quint64 key, QThread* worker);
    void _free(quint64 key);
    // Frees every retired worker whose thread has ended (a `finished` missed while cut). A
    // worker not retired waits for its `finished`: its requester may still hold it.
    void _sweep();

    std::unique_ptr<QObject> _context; // receives `finished`; its queued calls die with it
    QHash<quint64, Held> _held;
    quint64 _next_key = 0;
};
