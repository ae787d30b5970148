#pragma once
// A player whose core does not answer: every call that waits for it blocks (up to a bound, so
// that a fault shows as a failure and not a hang) and is remembered when the GUI thread made it.
// Requests sent without waiting and observed values answer at once, as libmpv's do while its
// core is busy.
#include "video/fake_player.h"

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <mutex>

class UnansweringPlayer : public FakePlayer {
public:
    static constexpr int BLOCK_MS = 1500;

    std::optional<QVariant> get_property(const QString& name) override {
        wait(QStringLiteral("get ") + name);
        return FakePlayer::get_property(name);
    }
    void set_property(const QString& name, const QVariant& value) override {
        wait(QStringLiteral("set ") + name);
        FakePlayer::set_property(name, value);
    }
    QVariant command(const QStringList& args) override {
        wait(QStringLiteral("command ") + args.value(0));
        return FakePlayer::command(args);
    }
    QVariant command_node(const QVariantList& args) override {
        wait(QStringLiteral("command ") + args.value(0).toString());
        return FakePlayer::command_node(args);
    }
    void command_async(const QStringList& args, Reply reply) override {
        const Unblocked u;
        FakePlayer::command_async(args, std::move(reply));
    }
    void command_node_async(const QVariantList& args, Reply reply) override {
        const Unblocked u;
        FakePlayer::command_node_async(args, std::move(reply));
    }
    void set_property_async(const QString& name, const QVariant& value, Reply reply) override {
        const Unblocked u;
        FakePlayer::set_property_async(name, value, std::move(reply));
    }
    // Blocks again, from a clean record.
    void stop_answering() {
        std::lock_guard lock(wait_mutex);
        answering = false;
        gui_waits.clear();
    }
    // Ends every wait, now and later.
    void answer_again() {
        std::lock_guard lock(wait_mutex);
        answering = true;
        wait_cv.notify_all();
    }
    QStringList waited() {
        std::lock_guard lock(wait_mutex);
        return gui_waits;
    }

private:
    // The fake's own forwarding inside a request sent without waiting.
    struct Unblocked {
        Unblocked() { ++depth; }
        ~Unblocked() { --depth; }
    };
    static inline thread_local int depth = 0;

    void wait(const QString& what) {
        if (depth > 0)
            return;
        std::unique_lock lock(wait_mutex);
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            gui_waits << what;
        wait_cv.wait_for(lock, std::chrono::milliseconds(BLOCK_MS), [this] { return answering; });
    }

    std::mutex wait_mutex;
    std::condition_variable wait_cv;
    bool answering = false;
    QStringList gui_waits;
};
