#pragma once
// What a player asks on its event thread before libmpv opens an entry it expanded from a list
// (a playlist file, a data: list, a remote list): the lock's rule over a copy of what the rule
// reads, taken on the GUI thread whenever that changes, so that no entry waits for the GUI
// thread and an open stream opens at once.

#include "library/stream_placement.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <memory>
#include <mutex>
#include <optional>

namespace placement {

// What the lock knows, as it was when the copy was taken.
struct LockSnapshot {
    bool active = false; // a PIN and protected categories are set
    Json protected_list;
    Json accounts;
    // What the run learnt of the accounts' kinds (kind_key).
    QHash<QString, KindPlacement> xtream;
    // The address_key of every saved playlist's row in a protected group; none while unread.
    std::optional<QSet<QString>> protected_rows;
};

// Whether an entry may open without the PIN: the lock is off, or each account's address it
// holds is placed in open categories only and no form of it is a protected row's. What the
// copy does not tell (an account's lists not learnt, the rows not read yet) refuses: the GUI
// thread judges it then, as it judges a play.
bool entry_opens(const LockSnapshot& lock, const QString& entry);

class LoadGate {
public:
    // GUI thread. `fresh`: what the lock reads changed (its PIN, names, accounts or playlists),
    // and what was let open under the earlier one no longer is.
    void set(std::shared_ptr<const LockSnapshot> snapshot, bool fresh);
    // The PIN was given for the play of `play`: every entry it expands opens.
    void unlock(const QString& play);
    // The GUI thread judged `entry` open.
    void allow(const QString& entry);
    // Any thread.
    bool allows(const QString& play, const QString& entry) const;
    std::shared_ptr<const LockSnapshot> snapshot() const;

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const LockSnapshot> snapshot_ = std::make_shared<const LockSnapshot>();
    QSet<QString> unlocked_;
    QSet<QString> allowed_;
};

} // namespace placement
