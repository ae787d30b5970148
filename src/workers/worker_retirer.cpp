#include "workers/worker_retirer.h"

WorkerRetirer::WorkerRetirer() : _context(std::make_unique<QObject>()) {}

WorkerRetirer::~WorkerRetirer() {
    const auto held = _held;
    _held.clear();
    _context.reset(); // drops the `finished` calls already on their way
    for (const Held& h : held) {
        QThread* worker = h.worker;
        if (worker->isFinished()) {
            delete worker;
            continue;
        }
        // Still running: it frees itself once its thread has ended (`finished` comes just
        // before that end).
        QObject::connect(worker, &QThread::finished, worker, [worker] {
            worker->wait();
            worker->deleteLater();
        });
        if (worker->isFinished())
            delete worker;
    }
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
            // Never started, or done; a thread past its `finished` still ends its own steps,
            // which the worker's members must outlive.
            worker->wait();
            delete worker;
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
    h.worker->wait();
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
