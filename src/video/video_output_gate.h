#pragma once
// One video output of the process comes up or ends at a time.
//
// libmpv brings a player's X11 output up on its own threads (its own display connection, an
// input method, the XRandR query) and takes it down inside mpv_terminate_destroy. libX11 keeps
// its list of input methods and its extension tables for the whole process, without a lock:
// two outputs doing this at once damage the heap (nine multiview cells made side by side did).
//
// A player with force-window (pseudo-gui sets it; the idle clip asks for it) makes its output
// on its core thread just after mpv_initialize, and keeps it until mpv_terminate_destroy:
// loading, switching, stopping or an audio-only file neither makes nor ends it. So the gate is
// held
// - by a creation from mpv_initialize until the output reports itself made (`current-vo`) or
//   given up (libmpv turns `force-window` back to "no"), at most OUTPUT_WAIT;
// - by an ending for mpv_terminate_destroy.
// The creator does not wait for its own output: the gate's watcher thread does, and lets the
// gate go once it is up. Nothing but a player's creation and ending uses the gate. The GUI
// thread goes before waiting workers, so it waits at most for the step under way and its
// output; a GUI-thread creation that need not happen now (the idle clip) asks whether the gate
// is free and, if not, is told when it is, so it never waits at all.

#include "video/mpv_api.h"

#include <QObject>
#include <QPointer>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class CallMailbox;

class VideoOutputGate {
public:
    static constexpr std::chrono::milliseconds OUTPUT_WAIT{5000};

    // The process's gate.
    static VideoOutputGate& instance();
    ~VideoOutputGate();

    // mpv_initialize on `handle` with the gate held; on success the gate stays held until its
    // output has come up.
    int initialize(const MpvApi* api, mpv_handle* handle);
    // mpv_terminate_destroy on `handle` with the gate held (after an output still coming).
    void terminate_destroy(const MpvApi* api, mpv_handle* handle);

    // Returns once the output of `handle`, made by initialize, is up or given up (the gate's
    // bound); at once when it is not coming. The player's maker waits so before sending a
    // load: libmpv makes a force-window output only after a stream sent before it has opened.
    void wait_for_output_of(mpv_handle* handle);

    // Whether the gate is free now. If not, `then` runs once on the GUI thread (queued) after
    // the gate is next let go, unless `receiver` (a GUI-thread object) has gone by then; another
    // user may have taken the gate again meanwhile, so the caller asks again.
    bool free_or_notify(QObject* receiver, std::function<void()> then);

    // Whether the GUI thread waits for the gate now.
    bool gui_thread_waits();

private:
    struct Waiter {
        QPointer<QObject> receiver;
        std::function<void()> then;
    };
    struct Coming {
        const MpvApi* api = nullptr;
        mpv_handle* handle = nullptr;
    };

    // Takes the gate, runs `step` with it, then lets it go; with `output_follows` and a true
    // answer of `step` the watcher holds it on for `handle`'s output.
    void run(const MpvApi* api, mpv_handle* handle, bool output_follows,
             const std::function<bool()>& step);
    // Lets the gate go and tells the waiters; `lock` is held on entry and released on return.
    void let_go(std::unique_lock<std::mutex>& lock);
    // The watcher thread: waits for each output handed to it, then lets the gate go.
    void watch();
    // Returns once the output of `handle` is made, given up, or OUTPUT_WAIT has passed.
    static void wait_for_output(const MpvApi* api, mpv_handle* handle);

    std::mutex mutex_;
    std::condition_variable changed_;
    bool busy_ = false;   // a step runs, or an output is being waited for
    int gui_waiting_ = 0; // the GUI thread waits for the gate
    std::vector<Waiter> waiters_;
    CallMailbox* calls_ = nullptr;   // the application's, which runs the waiters' calls
    Coming coming_;                  // handed to the watcher, not yet taken by it
    mpv_handle* watching_ = nullptr; // the output the watcher waits for
    bool stopping_ = false;
    std::thread watcher_; // started with the first output
};
