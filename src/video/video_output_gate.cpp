#include "video/video_output_gate.h"

#include "base/handover.h"

#include <QCoreApplication>
#include <QThread>
#include <cstring>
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

VideoOutputGate::~VideoOutputGate() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (watcher_.joinable())
        watcher_.join(); // an output still watched is waited for, at most OUTPUT_WAIT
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

bool VideoOutputGate::free_or_notify(QObject* receiver, std::function<void()> then) {
    std::lock_guard lock(mutex_);
    if (!busy_)
        return true;
    QCoreApplication* app = QCoreApplication::instance();
    if (!calls_ && app) {
        // The application's mailbox, made here on its thread; forgotten before it goes.
        calls_ = CallMailbox::of(app);
        QObject::connect(app, &QObject::destroyed, [this] {
            std::lock_guard forget(mutex_);
            calls_ = nullptr;
        });
    }
    waiters_.push_back({QPointer<QObject>(receiver), std::move(then)});
    return false;
}

void VideoOutputGate::wait_for_output_of(mpv_handle* handle) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return coming_.handle != handle && watching_ != handle; });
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
    changed_.wait(lock, [&] { return !busy_ && (gui || gui_waiting_ == 0); });
    busy_ = true;
    if (gui)
        --gui_waiting_;
    lock.unlock();
    bool made = false;
    try {
        made = step();
    } catch (...) {
        lock.lock();
        let_go(lock);
        throw;
    }
    lock.lock();
    if (!made || !output_follows) {
        let_go(lock);
        return;
    }
    // The gate stays held: the watcher lets it go once this output is up.
    coming_ = {api, handle};
    if (!watcher_.joinable())
        watcher_ = std::thread([this] { watch(); });
    changed_.notify_all();
}

void VideoOutputGate::let_go(std::unique_lock<std::mutex>& lock) {
    busy_ = false;
    std::vector<Waiter> told = std::exchange(waiters_, {});
    // Posted under the lock: the application's mailbox cannot go meanwhile. The receiver is
    // looked at on the GUI thread, as it may go while this thread posts.
    if (calls_)
        for (Waiter& w : told)
            calls_->post([receiver = std::move(w.receiver), then = std::move(w.then)] {
                if (receiver)
                    then();
            });
    lock.unlock();
    changed_.notify_all();
}

void VideoOutputGate::watch() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return coming_.handle || stopping_; });
        if (!coming_.handle)
            return;
        const Coming c = std::exchange(coming_, {});
        watching_ = c.handle;
        lock.unlock();
        wait_for_output(c.api, c.handle);
        lock.lock();
        watching_ = nullptr;
        let_go(lock);
        lock.lock();
    }
}
