#include "base/spare_threads.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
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
    // Threads waiting, or made to wait, with no work handed to them yet.
    int waiting = 0;
};

Pool& pool() {
    // Never destroyed: waiting threads still use it while the process ends.
    static Pool* const p = new Pool;
    return *p;
}

void serve(std::function<void()> first) {
    Pool& p = pool();
    std::function<void()> work = std::move(first);
    for (;;) {
        if (work)
            work();
        work = nullptr;
        std::unique_lock lock(p.mutex);
        if (p.waiting >= spare_threads::MOST_WAITING)
            return;
        ++p.waiting;
        p.cv.wait(lock, [&] { return !p.work.empty(); });
        work = std::move(p.work.front());
        p.work.pop_front();
    }
}

// A thread counted as waiting from the start, so that work handed over meanwhile is its.
void start_waiting_thread() {
    std::thread([] {
        Pool& p = pool();
        std::function<void()> work;
        {
            std::unique_lock lock(p.mutex);
            p.cv.wait(lock, [&] { return !p.work.empty(); });
            work = std::move(p.work.front());
            p.work.pop_front();
        }
        serve(std::move(work));
    }).detach();
}

} // namespace

namespace spare_threads {

void keep_ready(int count) {
    Pool& p = pool();
    int make = 0;
    {
        std::lock_guard lock(p.mutex);
        make = std::min(count, MOST_WAITING) - p.waiting;
        if (make > 0)
            p.waiting += make;
    }
    for (int i = 0; i < make; ++i)
        start_waiting_thread();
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
            p.work.push_back(std::move(run));
            --p.waiting;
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
