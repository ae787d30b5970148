#pragma once
// Threads made ahead of need. Making a thread maps its stack, which waits for the process's
// memory map: while a grid's players fault in their pictures that took 5 ms and more, on the
// thread that asked. Work handed to a waiting spare starts without that wait.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace spare_threads {

// At most this many threads wait for work; one that finishes its work waits again below it.
inline constexpr int MOST_WAITING = 16;

// Makes threads until `count` (at most MOST_WAITING) wait for work. It makes them on the calling
// thread: call it where that wait does not matter.
void keep_ready(int count);

// Threads waiting for work now.
int waiting();

} // namespace spare_threads

// Work run on a spare thread, or on a thread made for it when none waits. Handled like a
// std::thread: `join` returns once the work has run, `detach` lets it run on unwatched.
class SpareThread {
public:
    SpareThread() = default;
    // `work` may own what cannot be copied (a player, say); it goes on the thread that ran it.
    template <typename Work>
    requires(!std::is_same_v<std::decay_t<Work>, SpareThread>) explicit SpareThread(Work&& work)
        : SpareThread(Start{}, [held = std::make_shared<std::decay_t<Work>>(
                                    std::forward<Work>(work))] { (*held)(); }) {}
    SpareThread(SpareThread&&) noexcept = default;
    SpareThread& operator=(SpareThread&& other) noexcept;
    SpareThread(const SpareThread&) = delete;
    SpareThread& operator=(const SpareThread&) = delete;
    ~SpareThread(); // waits for work still joinable

    bool joinable() const { return static_cast<bool>(_done); }
    void join();
    void detach() { _done.reset(); }

private:
    struct Done;
    struct Start {};
    SpareThread(Start, std::function<void()> work);

    std::shared_ptr<Done> _done;
};
