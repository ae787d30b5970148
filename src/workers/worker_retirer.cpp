#include "workers/worker_retirer.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

// Each watched worker's thread passes this lock after its `finished`, and each freeing after its
// wait for the thread: a lock of the program's own that a thread checker sees.
QMutex& thread_end_lock() {
    static QMutex lock;
    return lock;
}

// Waits for the worker's thread to end.
void wait_for_end(QThread* worker) {
    worker->wait();
    pass_thread_end_lock();
}

} // namespace

void pass_thread_end_lock() {
    QMutexLocker lock(&thread_end_lock());
}

namespace {

// Lets a thread checker see the end of `worker`'s thread before it is freed (Qt's own wait for
// that end is hidden inside Qt): connected before it starts.
void watch_thread_end(QThread* worker) {
    QObject::connect(
        worker, &QThread::finished, worker, [] { pass_thread_end_lock(); }, Qt::DirectConnection);
}

} // namespace

void start_watched(QThread* worker) {
    watch_thread_end(worker);
    worker->start();
}

void free_once_ended(QThread* worker) {
    if (worker->isFinished() || !worker->isRunning()) {
        wait_for_end(worker); // a thread past its `finished` still ends its own steps
        delete worker;
        return;
    }
    // `finished` comes just before the thread's end.
    QObject::connect(worker, &QThread::finished, worker, [worker] {
        wait_for_end(worker);
        worker->deleteLater();
    });
    if (worker->isFinished()) {
        wait_for_end(worker);
        delete worker; // with the call queued meanwhile
    }
}

WorkerRetirer::WorkerRetirer() : _context(std::make_unique<QObject>()) {}

WorkerRetirer::~WorkerRetirer() {
    const auto held = _held;
    _held.clear();
    _context.reset(); // drops the `finished` calls already on their way
    for (const Held& h : held)
        free_once_ended(h.worker); // one still running frees itself once its thread has ended
}

std::optional<quint64> WorkerRetirer::_key_of(const QThread* worker) const {
    for (auto it = _held.constBegin(); it != _held.constEnd(); ++it)
        if (it.value().worker == worker)
            return it.key();
    return std::nullopt;
}

bool WorkerRetirer::holds(const QThread* worker) const {
    return _key_of(worker).has_value();
}

void WorkerRetirer::adopt(QThread* worker) {
    if (!worker || holds(worker))
        return;
    _sweep();
    worker->setParent(nullptr); // no parent deletes it while it runs
    const quint64 key = ++_next_key;
    _held.insert(key, {worker, false});
    _watch(key, worker);
}

void WorkerRetirer::_watch(quint64 key, QThread* worker) {
    watch_thread_end(worker);
    QObject::connect(worker, &QThread::finished, _context.get(), [this, key] { _free(key); });
}

void WorkerRetirer::_retire(QThread* worker, const QObject* listener) {
    // Signals already queued still arrive: their receivers check the request number.
    std::optional<quint64> key = _key_of(worker);
    if (listener) {
        QObject::disconnect(worker, nullptr, listener, nullptr);
    } else {
        QObject::disconnect(worker, nullptr, nullptr, nullptr);
        if (key)
            _watch(*key, worker); // that cut ours too
    }
    if (!key) {
        if (!worker->isRunning()) {
            free_once_ended(worker); // never started, or done
            return;
        }
        worker->setParent(nullptr);
        key = ++_next_key;
        _held.insert(*key, {worker, true});
        _watch(*key, worker);
    }
    _held[*key].retired = true;
    _sweep();
}

void WorkerRetirer::_free(quint64 key) {
    const Held h = _held.take(key);
    if (!h.worker)
        return;
    // `finished` comes just before the thread ends: wait that moment out.
    wait_for_end(h.worker);
    delete h.worker;
}

void WorkerRetirer::_sweep() {
    const auto held = _held;
    for (auto it = held.constBegin(); it != held.constEnd(); ++it)
        if (it.value().retired && it.value().worker->isFinished())
            _free(it.key());
}

void WorkerRetirer::wait(int msecs_each) {
    const auto held = _held;
    for (const Held& h : held)
        if (h.worker->isRunning() && msecs_each > 0)
            h.worker->wait(msecs_each);
    _sweep();
}
