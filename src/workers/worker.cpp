/*
 * Runs daemon jobs on detached threads and silences them when the application goes away. start()
 * gives the thread a share of the worker plus a separate ThreadState, whose flag isRunning() and
 * wait() read under its mutex. The shutdown hook sets one global flag while holding the emission
 * gate exclusively; _emit checks it under the shared gate, and dispose() checks it before
 * deleting.
 */
#include "workers/worker.h"

#include "base/guarded.h"
#include "base/reply_json.h"
#include "platform/fsutil.h"
#include "platform/http_client.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <pthread.h>
#include <stdexcept>
#include <thread>

// Rethrows the exception in flight so that its type picks the handler. The first match wins, so
// derived types stand before their bases: parse_error before json::exception, std::exception near
// the end. With no exception in flight, the bare throw ends the process.
WorkerError current_worker_error() {
    try {
        throw;
    } catch (const http::HttpError& e) {
        return {e.type_name(), e.message()};
    } catch (const fsutil::OsError& e) {
        return {QStringLiteral("OSError"), error_text(e)};
    } catch (const nlohmann::json::parse_error& e) {
        return {QStringLiteral("JSONDecodeError"), error_text(e)};
    } catch (const ReplyJsonError& e) {
        return {QStringLiteral("JSONDecodeError"), e.text()};
    } catch (const nlohmann::json::exception& e) {
        return {QStringLiteral("ValueError"), error_text(e)};
    } catch (const std::exception& e) {
        return {QStringLiteral("Exception"), error_text(e)};
    } catch (...) {
        return {QStringLiteral("Exception"), QStringLiteral("unknown error")};
    }
}

namespace worker_detail {

namespace {
std::atomic<bool> g_shutting_down{false};

void begin_shutdown() {
    // Waits for emissions under way, then refuses new ones.
    std::unique_lock lock(emission_gate());
    g_shutting_down = true;
}
} // namespace

std::shared_mutex& emission_gate() {
    // Never destroyed: daemon threads may still use it while the process exits.
    static auto* gate = new std::shared_mutex;
    return *gate;
}

bool shutting_down() {
    return g_shutting_down.load();
}

void install_shutdown_hooks() {
    static std::once_flag once;
    std::call_once(once, [] {
        emission_gate();
        // Runs when the application object is destroyed, and at exit for programs without one.
        qAddPostRoutine(begin_shutdown);
        std::atexit(begin_shutdown);
    });
}

} // namespace worker_detail

DaemonWorker::DaemonWorker() {
    worker_detail::install_shutdown_hooks();
}

DaemonWorker::~DaemonWorker() = default;

// The deleter that create() gives the shared pointer. A QObject belongs to one thread, so a last
// share dropped elsewhere posts the deletion to that thread's event loop.
void DaemonWorker::dispose(DaemonWorker* worker) {
    if (worker_detail::shutting_down())
        return; // left to the end of the process, which may be tearing Qt down right now
    if (QThread::currentThread() == worker->thread())
        delete worker;
    else
        worker->deleteLater();
}

void DaemonWorker::start() {
    std::shared_ptr<DaemonWorker> self = shared_from_this(); // made by create()
    auto state = std::make_shared<ThreadState>();
    // Linux rejects longer thread names outright, so "JsonObjectFetcher" is cut to
    // "JsonObjectFetch".
    const QByteArray name = QByteArray(metaObject()->className()).left(15);
    _thread = state;
    try {
        std::thread([self = std::move(self), state, name]() mutable {
            pthread_setname_np(pthread_self(), name.constData());
            try {
                self->run();
            } catch (...) {
                // An error that escapes the job ends the thread without a signal.
            }
            {
                // Cleared before the thread drops its share, so wait() can return true while the
                // worker object still exists.
                std::lock_guard lock(state->mutex);
                state->running = false;
            }
            state->cv.notify_all();
            if (worker_detail::shutting_down())
                new std::shared_ptr<DaemonWorker>(std::move(self)); // never freed at exit
            else
                self.reset();
        }).detach();
    } catch (...) {
        // No thread exists to clear the flag, and an unlimited wait() would otherwise block
        // forever.
        std::lock_guard lock(state->mutex);
        state->running = false;
        throw;
    }
}

bool DaemonWorker::isRunning() const {
    const auto state = _thread;
    if (!state)
        return false;
    std::lock_guard lock(state->mutex);
    return state->running;
}

void DaemonWorker::terminate() {
    // An emission already past its check in _emit still completes.
    _cancelled = true;
}

// Must not be called without a limit from inside run(): the flag clears only after run() returns.
bool DaemonWorker::wait(std::optional<int> msecs) {
    const auto state = _thread;
    if (!state)
        return true;
    {
        std::unique_lock lock(state->mutex);
        auto ended = [&] { return !state->running; };
        if (!msecs)
            state->cv.wait(lock, ended);
        else if (*msecs > 0)
            state->cv.wait_for(lock, std::chrono::milliseconds(*msecs), ended);
    }
    return !isRunning();
}

void DaemonWorker::run() {
    // The thread body in start() swallows this, so a subclass without its own run() ends with no
    // signal.
    throw std::logic_error("");
}
