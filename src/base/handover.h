#pragma once
// Values and calls handed from a worker or player thread to the thread that takes them.
//
// Qt's queued signals and calls order such a hand-over well enough, but through a lock inside
// Qt that a thread checker seeing only this program's code cannot follow. What goes through a
// `Handover`, a `CallMailbox` or `run_on_pool` waits under a mutex of the program's own as
// well, so the checker sees the hand-over whole.

#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// One value, put by the thread that makes it and taken by another; a take that races a put
// gets either nothing or the whole value.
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

// Calls posted from any thread, run on the mailbox's own thread by its event loop in the order
// they came. The event that wakes the mailbox carries nothing; the calls wait under its mutex.
// Calls still waiting when the mailbox goes are dropped, as Qt drops a queued call whose
// context is gone.
class CallMailbox : public QObject {
    Q_OBJECT
public:
    // The mailbox of `context` (a child of it, made on first use): only on `context`'s thread.
    static CallMailbox* of(QObject* context);
    // From any thread while the mailbox exists.
    void post(std::function<void()> call);

protected:
    bool event(QEvent* e) override;

private:
    explicit CallMailbox(QObject* context);

    QMutex _lock;
    std::vector<std::function<void()>> _calls;
    bool _woken = false; // a wake-up event is on its way
};

// Runs `work` on a thread of Qt's global pool; it reaches that thread under a mutex of the
// program's own.
void run_on_pool(std::function<void()> work);
