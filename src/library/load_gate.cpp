/*
 * Passes the newest lock snapshot between threads and remembers the play the PIN was given for,
 * each behind its own mutex.
 */
#include "library/load_gate.h"

namespace placement {

void LoadGate::set(std::shared_ptr<const LockSnapshot> snapshot) {
    std::lock_guard lock(mutex_);
    snapshot_ = std::move(snapshot);
}

bool LoadGate::allows(const QString& entry) const {
    // The pointer is copied under the mutex and judged outside it; a set() meanwhile cannot free
    // the snapshot in use. An answer still pending counts as no.
    return judge(*snapshot(), entry).answer == LockAnswer::Open;
}

std::shared_ptr<const LockSnapshot> LoadGate::snapshot() const {
    std::lock_guard lock(mutex_);
    return snapshot_;
}

void PlayUnlock::set(const QString& play) {
    std::lock_guard lock(mutex_);
    play_ = play;
}

void PlayUnlock::clear() {
    set(QString());
}

bool PlayUnlock::is(const QString& play) const {
    std::lock_guard lock(mutex_);
    // After clear() nothing matches, not even an empty text.
    return !play_.isEmpty() && play_ == play;
}

} // namespace placement
