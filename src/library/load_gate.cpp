#include "library/load_gate.h"

namespace placement {

bool entry_opens(const LockSnapshot& lock, const QString& entry) {
    if (!lock.active)
        return true;
    for (const XtreamAddress& address : xtream_addresses(lock.accounts, entry)) {
        if (address.id.isEmpty())
            return false;
        for (const QString& kind : address.kinds) {
            const auto known = lock.xtream.constFind(kind_key(address.account, kind));
            if (known == lock.xtream.constEnd())
                return false;
            const std::optional<QStringList> homes =
                protected_homes(*known, address.id, lock.protected_list);
            if (!homes || !homes->isEmpty())
                return false;
        }
    }
    if (!lock.protected_rows)
        return false;
    for (const QString& form : address_forms(entry))
        if (lock.protected_rows->contains(form))
            return false;
    return true;
}

void LoadGate::set(std::shared_ptr<const LockSnapshot> snapshot, bool fresh) {
    std::lock_guard lock(mutex_);
    snapshot_ = std::move(snapshot);
    if (fresh) {
        unlocked_.clear();
        allowed_.clear();
    }
}

void LoadGate::unlock(const QString& play) {
    std::lock_guard lock(mutex_);
    unlocked_.insert(play);
}

void LoadGate::allow(const QString& entry) {
    std::lock_guard lock(mutex_);
    allowed_.insert(entry);
}

bool LoadGate::allows(const QString& play, const QString& entry) const {
    std::shared_ptr<const LockSnapshot> snapshot;
    {
        std::lock_guard lock(mutex_);
        if (unlocked_.contains(play) || allowed_.contains(entry))
            return true;
        snapshot = snapshot_;
    }
    return entry_opens(*snapshot, entry);
}

std::shared_ptr<const LockSnapshot> LoadGate::snapshot() const {
    std::lock_guard lock(mutex_);
    return snapshot_;
}

} // namespace placement
