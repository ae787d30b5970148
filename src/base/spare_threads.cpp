#include "base/spare_threads.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

struct SpareThread::Done {
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
};

namespace {

struct Pool {
    std::mutex mutex;
    std::condition_variable cv;
    std::deque<std::function<void()>> work;
    int waiting = 0;  // threads waiting for work that none has been handed yet
    int starting = 0; // threads made to wait that have not begun to
};

Pool& pool() {
    // Never destroyed: waiting threads still use it while the process ends.
    static Pool* const p = new Pool;
    return *p;
}

// Runs `work` (when given), then waits for the next, as long as the spares are not all there.
void serve(std::function<void()> work) {
    Pool& p = pool();
    for (;;) {
        if (work)
            work();
        work = nullptr;
        std::unique_lock lock(p.mutex);
        if (p.waiting + p.starting >= spare_threads::MOST_WAITING)
            return;
        ++p.waiting;
        p.cv.wait(lock, [&] { return !p.work.empty(); });
        work = std::move(p.work.front());
        p.work.pop_front();
    }
}

} // namespace

namespace spare_threads {

void keep_ready(int count) {
    Pool& p = pool();
    for (;;) {
        {
            std::lock_guard lock(p.mutex);
            if (p.waiting + p.starting >= std::min(count, MOST_WAITING))
                return;
            ++p.starting;
        }
        try {
            std::thread([] {
                {
                    std::lock_guard lock(pool().mutex);
                    --pool().starting;
                }
                serve(nullptr);
            }).detach();
        } catch (const std::system_error&) {
            // No thread to be had now: work handed over later gets one made for it.
            std::lock_guard lock(p.mutex);
            --p.starting;
            return;
        }
    }
}

int waiting() {
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    return p.waiting;
}

} // namespace spare_threads

SpareThread::SpareThread(Start, std::function<void()> work) : _done(std::make_shared<Done>()) {
    auto run = [done = _done, work = std::move(work)] {
        work();
        std::lock_guard lock(done->mutex);
        done->done = true;
        done->cv.notify_all();
    };
    Pool& p = pool();
    {
        std::lock_guard lock(p.mutex);
        if (p.waiting > 0) {
            --p.waiting;
            p.work.push_back(std::move(run));
            p.cv.notify_one();
            return;
        }
    }
    std::thread([run = std::move(run)]() mutable { serve(std::move(run)); }).detach();
}

SpareThread& SpareThread::operator=(SpareThread&& other) noexcept {
    if (this != &other) {
        join();
        _done = std::move(other._done);
    }
    return *this;
}

SpareThread::~SpareThread() {
    join();
}

void SpareThread::join() {
    if (!_done)
        return;
    std::unique_lock lock(_done->mutex);
    _done->cv.wait(lock, [&] { return _done->done; });
    lock.unlock();
    _done.reset();
}
