#include "video/video_output_gate.h"

#include <QCoreApplication>
#include <QThread>
#include <cstring>
#include <thread>
#include <utility>

namespace {

bool on_gui_thread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// The property's text, empty when libmpv has none.
QByteArray property_text(const MpvApi* api, mpv_handle* handle, const char* name) {
    char* text = api->mpv_get_property_string_fn(handle, name);
    if (!text)
        return {};
    QByteArray out(text);
    api->mpv_free_fn(text);
    return out;
}

} // namespace

VideoOutputGate& VideoOutputGate::instance() {
    static VideoOutputGate gate;
    return gate;
}

int VideoOutputGate::initialize(const MpvApi* api, mpv_handle* handle) {
    int rc = 0;
    run(api, handle, true, [&] {
        rc = api->mpv_initialize_fn(handle);
        return rc >= 0;
    });
    return rc;
}

void VideoOutputGate::terminate_destroy(const MpvApi* api, mpv_handle* handle) {
    run(api, handle, false, [&] {
        api->mpv_terminate_destroy_fn(handle);
        return false;
    });
}

bool VideoOutputGate::gui_thread_waits() {
    std::lock_guard lock(mutex_);
    return gui_waiting_ > 0;
}

void VideoOutputGate::wait_for_output(const MpvApi* api, mpv_handle* handle) {
    if (!api->mpv_get_property_string_fn || !api->mpv_free_fn)
        return;
    const auto deadline = std::chrono::steady_clock::now() + OUTPUT_WAIT;
    // Each read waits while the core is busy making the output, so this rarely spins.
    while (property_text(api, handle, "current-vo").isEmpty()) {
        if (property_text(api, handle, "force-window") == "no")
            return; // no output asked for, or it could not be made
        if (std::chrono::steady_clock::now() >= deadline)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void VideoOutputGate::run(const MpvApi* api, mpv_handle* handle, bool output_follows,
                          const std::function<bool()>& step) {
    const bool gui = on_gui_thread();
    std::unique_lock lock(mutex_);
    if (gui)
        ++gui_waiting_;
    for (;;) {
        changed_.wait(lock, [&] { return !busy_ && (gui || gui_waiting_ == 0); });
        busy_ = true;
        if (!pending_)
            break;
        // The last output made may still be coming: nothing starts or ends before it is up.
        const MpvApi* coming_api = std::exchange(pending_api_, nullptr);
        mpv_handle* coming = std::exchange(pending_, nullptr);
        lock.unlock();
        wait_for_output(coming_api, coming);
        lock.lock();
        if (gui || gui_waiting_ == 0)
            break;
        busy_ = false; // the GUI thread goes first
        changed_.notify_all();
    }
    if (gui)
        --gui_waiting_;
    lock.unlock();
    bool made = false;
    try {
        made = step();
    } catch (...) {
        lock.lock();
        busy_ = false;
        changed_.notify_all();
        throw;
    }
    lock.lock();
    if (made && output_follows) {
        pending_api_ = api;
        pending_ = handle;
    }
    busy_ = false;
    changed_.notify_all();
}
