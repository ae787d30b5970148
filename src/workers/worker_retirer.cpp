#include "workers/worker_retirer.h"

WorkerRetirer::WorkerRetirer() : _context(std::make_unique<QObject>()) {}

WorkerRetirer::~WorkerRetirer() {
    const auto held = _held;
    _held.clear();
    _context.reset(); // drops the `finished` calls already on their way
    for (QThread* worker : held) {
        if (worker->isFinished()) {
            delete worker;
            continue;
        }
        // Still running: it frees itself once its thread has ended.
        worker->setParent(nullptr);
        QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
        if (worker->isFinished())
            delete worker;
    }
}

bool WorkerRetirer::holds(const QThread* worker) const {
    for (const QThread* held : _held)
        if (held == worker)
            return true;
    return false;
}

void WorkerRetirer::adopt(QThread* worker) {
    if (!worker || holds(worker))
        return;
    _sweep();
    worker->setParent(nullptr); // no parent deletes it while it runs
    const quint64 key = ++_next_key;
    _held.insert(key, worker);
    _watch(key, worker);
}

void WorkerRetirer::_watch(quint64 key, QThread* worker) {
    QObject::connect(worker, &QThread::finished, _context.get(), [this, key] { _free(key); });
    if (worker->isFinished())
        _free(key);
}

void WorkerRetirer::_retire(QThread* worker, const QObject* listener) {
    // Signals already queued still arrive: their receivers check the request number.
    if (listener) {
        QObject::disconnect(worker, nullptr, listener, nullptr);
    } else {
        QObject::disconnect(worker, nullptr, nullptr, nullptr);
        for (auto it = _held.constBegin(); it != _held.constEnd(); ++it)
            if (it.value() == worker) {
                _watch(it.key(), worker); // that cut ours too
                break;
            }
    }
    if (!holds(worker)) {
        if (!worker->isRunning()) {
            delete worker; // never started, or done
            return;
        }
        adopt(worker);
    }
    _sweep();
}

void WorkerRetirer::_free(quint64 key) {
    QThread* worker = _held.take(key);
    if (!worker)
        return;
    // `finished` comes just before the thread ends: wait that moment out.
    worker->wait();
    delete worker;
}

void WorkerRetirer::_sweep() {
    const auto held = _held;
    for (auto it = held.constBegin(); it != held.constEnd(); ++it)
        if (it.value()->isFinished())
            _free(it.key());
}

void WorkerRetirer::wait(int msecs_each) {
    const auto held = _held;
    for (auto it = held.constBegin(); it != held.constEnd(); ++it) {
        QThread* worker = it.value();
        if (worker->isRunning() && msecs_each > 0)
            worker->wait(msecs_each);
    }
    _sweep();
}
