#pragma once
// The one thread that writes and re-reads the configuration file for a window, so that waiting
// for the lock file, the merge, the fsyncs and the parse of another instance's record never
// hold the GUI thread. The GUI thread hands it copies (a SaveJob, or a request to look for
// another instance's save) and adopts the results, in the order they were made, through
// take_results: when `notify` (called on the worker) has posted it there, or while it waits.

#include "config/config_store.h"

#include <QDeadlineTimer>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace config {

class ConfigSaver {
public:
    struct Result {
        // A save: its job and what came of it. Otherwise a look for another instance's save.
        std::optional<SaveJob> job;
        SaveResult save;
        ReloadResult reload;
    };

    // `notify` runs on the worker after each result, with no lock of the worker's held beyond
    // its own; it must only post (a queued call).
    ConfigSaver(std::shared_ptr<ConfigFile> file, std::function<void()> notify);
    // Stops taking work, lets the running one end on its own (it holds its own copies) and
    // never calls `notify` again.
    ~ConfigSaver();
    ConfigSaver(const ConfigSaver&) = delete;
    ConfigSaver& operator=(const ConfigSaver&) = delete;

    void submit_save(SaveJob job);
    // A look for another instance's save; one already waiting covers this one.
    void submit_reload();
    // The results made so far, oldest first.
    std::vector<Result> take_results();
    // Waits until a result is ready or nothing is queued or running; false at the deadline.
    bool wait_for_result(QDeadlineTimer deadline);
    // Nothing queued, nothing running, no result waiting.
    bool idle() const;
    // Frees an adopted result on the worker: a long list is not freed on the GUI thread.
    void dispose(Result result);

private:
    struct Op {
        std::optional<SaveJob> job; // none: a reload
    };
    struct Shared {
        mutable std::mutex mutex;
        std::condition_variable cv;
        std::deque<Op> ops;
        std::vector<Result> results;
        std::vector<Result> garbage;
        bool busy = false;
        bool stop = false;
        std::function<void()> notify;
        std::shared_ptr<ConfigFile> file;
    };
    static void run(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

} // namespace config
