#pragma once
// Freeing large structures away from the GUI thread.

#include "base/handover.h"

#include <memory>
#include <type_traits>
#include <utility>

// Drops `value` on a thread of Qt's global pool: freeing a big channel list or index takes tens
// of milliseconds or more. Data still shared with others (implicitly shared texts) stays alive
// through their own references. The pool is waited for when the application ends.
template <typename T> void dispose_on_pool(T&& value) {
    using Held = std::decay_t<T>;
    run_on_pool(
        [holder = std::make_shared<Held>(std::forward<T>(value))]() mutable { holder.reset(); });
}
