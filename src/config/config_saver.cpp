/*
 * Runs configuration saves and reloads on one worker thread, in the order they were queued. The
 * window puts work in a queue, the worker takes it out, runs it without the lock and appends a
 * result, which the window collects with take_results. Both sides hold the same shared state, and
 * one mutex guards its queues and flags. Results the window has finished with can come back
 * through dispose to be freed on the worker.
 */
#include "config/config_saver.h"

#include <exception>
#include <utility>

#if defined(Q_OS_LINUX)
#include <pthread.h>
#endif

namespace config {

ConfigSaver::ConfigSaver(std::shared_ptr<ConfigFile> file, std::function<void()> notify)
    : shared_(std::make_shared<Shared>()) {
    // Both are set before the thread starts, so the worker finds them in place and no lock is
    // needed here.
    shared_->file = std::move(file);
    shared_->notify = std::move(notify);
    thread_ = std::thread(&ConfigSaver::run, shared_);
}

ConfigSaver::~ConfigSaver() {
    {
        // The worker calls notify while holding this mutex. Once it has been cleared under the
        // same lock, no call is still running and none can follow.
        std::lock_guard<std::mutex> guard(shared_->mutex);
        shared_->stop = true;
        shared_->notify = nullptr;
    }
    shared_->cv.notify_all();
    // The thread keeps its own share of the state and of the file: a save still running (its
    // window waited its bound at closing) finishes on its own without touching the window.
    thread_.detach();
}

void ConfigSaver::run(std::shared_ptr<Shared> shared) {
#if defined(Q_OS_LINUX)
    pthread_setname_np(pthread_self(), "config-save");
#endif
    std::unique_lock<std::mutex> lock(shared->mutex);
    for (;;) {
        shared->cv.wait(
            lock, [&] { return shared->stop || !shared->ops.empty() || !shared->garbage.empty(); });
        if (!shared->garbage.empty()) {
            // Swapped out under the lock but freed without it, so a long list being destroyed does
            // not block the window's calls. The loop then checks its conditions afresh.
            std::vector<Result> freed = std::exchange(shared->garbage, {});
            lock.unlock();
            freed.clear();
            lock.lock();
            continue;
        }
        // Work handed over before the stop is still done: it holds changes not yet on disk.
        if (shared->ops.empty())
            return;
        Op op = std::move(shared->ops.front());
        shared->ops.pop_front();
        // Set under the same lock as the removal from the queue, so idle() cannot see an empty
        // queue while the work is about to run.
        shared->busy = true;
        lock.unlock();
        Result result;
        try {
            if (op.job) {
                result.save = shared->file->write(*op.job);
                // The job travels back with its result because adopting a save needs it: after a
                // failure, its list bases return to the store.
                result.job = std::move(op.job);
            } else {
                result.reload = shared->file->read_changes();
            }
        } catch (...) {
            // write() reports its own failures; anything else (memory) fails this one job.
            if (op.job) {
                result.save.outcome.attempted = true;
                result.save.outcome.ok = false;
                result.save.outcome.error = QStringLiteral("unexpected error");
                result.job = std::move(op.job);
            }
        }
        lock.lock();
        // The result appears and busy ends under one lock, so a waiter never sees neither. notify
        // runs with the lock still held: calling back into this object from it would deadlock.
        shared->results.push_back(std::move(result));
        shared->busy = false;
        shared->cv.notify_all();
        if (shared->notify)
            shared->notify();
    }
}

void ConfigSaver::submit_save(SaveJob job) {
    {
        std::lock_guard<std::mutex> guard(shared_->mutex);
        shared_->ops.push_back(Op{std::move(job)});
    }
    shared_->cv.notify_all();
}

void ConfigSaver::submit_reload() {
    {
        std::lock_guard<std::mutex> guard(shared_->mutex);
        // Only the last entry is checked. A reload queued before a save does not cover one asked
        // for after it: reload, save takes a third entry, while a lone waiting reload takes no
        // second.
        if (!shared_->ops.empty() && !shared_->ops.back().job)
            return;
        shared_->ops.push_back(Op{});
    }
    shared_->cv.notify_all();
}

std::vector<ConfigSaver::Result> ConfigSaver::take_results() {
    std::lock_guard<std::mutex> guard(shared_->mutex);
    return std::exchange(shared_->results, {});
}

// True may also mean that there is nothing left to wait for, so take_results can still come back
// empty.
bool ConfigSaver::wait_for_result(QDeadlineTimer deadline) {
    std::unique_lock<std::mutex> lock(shared_->mutex);
    const auto ready = [&] {
        return !shared_->results.empty() || (shared_->ops.empty() && !shared_->busy);
    };
    while (!ready()) {
        if (deadline.hasExpired())
            return false;
        // New work and disposed results signal the same condition variable, so waking up proves
        // nothing and the loop tests again.
        shared_->cv.wait_for(lock, std::chrono::milliseconds(deadline.remainingTime()));
    }
    return true;
}

void ConfigSaver::dispose(Result result) {
    {
        std::lock_guard<std::mutex> guard(shared_->mutex);
        shared_->garbage.push_back(std::move(result));
    }
    shared_->cv.notify_all();
}

// Results waiting to be freed do not count, as they hold no change still to be saved or adopted.
bool ConfigSaver::idle() const {
    std::lock_guard<std::mutex> guard(shared_->mutex);
    return shared_->ops.empty() && !shared_->busy && shared_->results.empty();
}

} // namespace config
