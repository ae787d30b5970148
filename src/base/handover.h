#pragma once
// A value handed from the thread that makes it to the thread that takes it.
//
// Qt's queued signals order such a hand-over well enough, but through a lock inside Qt that a
// thread checker seeing only this program's code cannot follow; a value passed through a
// `Handover` goes under a mutex of the program's own as well, so the checker sees the
// hand-over whole, and a take that races a put gets either nothing or the whole value.

#include <QMutex>
#include <QMutexLocker>
#include <optional>
#include <utility>

template <typename T> class Handover {
public:
    // Leaves `value` for the taker, in place of one not taken yet.
    void put(T value) {
        std::optional<T> old;
        QMutexLocker lock(&_lock);
        old = std::exchange(_value, std::move(value));
        lock.unlock(); // the replaced value is freed outside the lock
    }
    // The value left, if any; nothing is left after it.
    std::optional<T> take() {
        QMutexLocker lock(&_lock);
        return std::exchange(_value, std::nullopt);
    }

private:
    QMutex _lock;
    std::optional<T> _value;
};
