#pragma once
// What a player asks on its event thread before libmpv opens an entry it expanded from a list
// (a playlist file, a data: list, a remote list): the lock's judge over the copy of what it
// reads that the GUI thread took last, so that no entry waits for the GUI thread and an open
// stream opens at once.

#include "library/lock_judge.h"

#include <QString>
#include <memory>
#include <mutex>

namespace placement {

class LoadGate {
public:
    // GUI thread.
    void set(std::shared_ptr<const LockSnapshot> snapshot);
    // Any thread: whether the entry opens without the PIN.
    bool allows(const QString& entry) const;
    std::shared_ptr<const LockSnapshot> snapshot() const;

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const LockSnapshot> snapshot_ = std::make_shared<const LockSnapshot>();
};

// The play of one player that the PIN was given for: it and every entry it expands open, until
// the player plays something else or stops.
class PlayUnlock {
public:
    void set(const QString& play);
    void clear();
    // Any thread.
    bool is(const QString& play) const;

private:
    mutable std::mutex mutex_;
    QString play_;
};

} // namespace placement
