#pragma once
// The two kinds of background worker. Thread workers are direct QThread subclasses (each with
// its own `_cancelled` and `cancel`); daemon workers derive from DaemonWorker and run on a
// detached thread that the process never waits for. Both hand results out only as signals.
//
// Lifetime rules:
// - a daemon worker is made with DaemonWorker::create<T>(...); its thread holds a share, so the
//   object outlives its owner's reference until the job ends; the last share, dropped on the
//   worker's thread, hands the object to its own thread for deletion;
// - once the application object is gone (or the process is exiting) no daemon worker emits and
//   none is destroyed, so a job still waiting on a server at exit touches nothing freed;
// - a running QThread is never destroyed: thread workers are owned and freed by a WorkerRetirer
//   (workers/worker_retirer.h), only after their `finished`.

#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <utility>

// The failure a worker caught, as its error signals carry it.
struct WorkerError {
    QString kind;    // short name of the failure's kind ("Timeout", "HTTPError", "OSError", ...)
    QString message; // its text, free of credentials
    QString text() const { return message; }
};
Q_DECLARE_METATYPE(WorkerError)

// Describes the exception currently being handled (call inside a catch block).
WorkerError current_worker_error();

namespace worker_detail {
// Held shared by every emission and exclusively by the shutdown hook.
std::shared_mutex& emission_gate();
bool shutting_down();
void install_shutdown_hooks();
} // namespace worker_detail

class DaemonWorker : public QObject, public std::enable_shared_from_this<DaemonWorker> {
    Q_OBJECT
public:
    DaemonWorker();
    ~DaemonWorker() override;

    // Makes a daemon worker owned by shared pointers (start needs that).
    template <typename T, typename... Args> static std::shared_ptr<T> create(Args&&... args) {
        return std::shared_ptr<T>(new T(std::forward<Args>(args)...), &DaemonWorker::dispose);
    }

    // Starts `run` on a new detached thread named after the class (cut to 15 bytes).
    void start();
    bool isRunning() const;
    // Only sets the flag: the job runs on, but nothing is emitted any more.
    void terminate();
    // Waits for the job to end (without limit when absent, not at all for <= 0); true when it
    // has ended or was never started.
    bool wait(std::optional<int> msecs = std::nullopt);

    std::atomic<bool> _cancelled{false};

protected:
    // The job; the base fails at once.
    virtual void run();

    // Emits `signal` with `args` unless the worker was terminated or the program is ending.
    template <typename Obj, typename... SigArgs, typename... Args>
    void _emit(void (Obj::*signal)(SigArgs...), Args&&... args) {
        std::shared_lock lock(worker_detail::emission_gate());
        if (_cancelled.load() || worker_detail::shutting_down())
            return;
        (static_cast<Obj*>(this)->*signal)(std::forward<Args>(args)...);
    }

private:
    struct ThreadState {
        mutable std::mutex mutex;
        std::condition_variable cv;
        bool running = true;
    };
    static void dispose(DaemonWorker* worker);

    std::shared_ptr<ThreadState> _thread;
};
