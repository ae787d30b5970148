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
// The creator does not wait for its own output: the next user of the gate waits for it. Nothing
// but a player's creation and ending uses the gate. The GUI thread goes before waiting workers,
// so it waits at most for the step under way and for one output.

#include "video/mpv_api.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

class VideoOutputGate {
public:
    static constexpr std::chrono::milliseconds OUTPUT_WAIT{5000};

    // The process's gate.
    static VideoOutputGate& instance();

    // mpv_initialize on `handle` with the gate held; on success the gate stays held until its
    // output has come up.
    int initialize(const MpvApi* api, mpv_handle* handle);
    // mpv_terminate_destroy on `handle` with the gate held (after `handle`'s own output, if it
    // is still coming).
    void terminate_destroy(const MpvApi* api, mpv_handle* handle);

    // Whether the GUI thread waits for the gate now.
    bool gui_thread_waits();

private:
    // Takes the gate (and any output still coming), runs `step` with it, then lets it go; with
    // `output_follows` the gate stays held for `handle`'s output.
    void run(const MpvApi* api, mpv_handle* handle, bool output_follows,
             const std::function<bool()>& step);
    // Returns once the output of `handle` is made, given up, or OUTPUT_WAIT has passed.
    static void wait_for_output(const MpvApi* api, mpv_handle* handle);

    std::mutex mutex_;
    std::condition_variable changed_;
    bool busy_ = false;   // a step runs, or an output is being waited for
    int gui_waiting_ = 0; // the GUI thread waits for the gate
    const MpvApi* pending_api_ = nullptr;
    mpv_handle* pending_ = nullptr; // initialized; its output may still be coming
};
