#pragma once
// Helpers for worker tests: a shared loopback server, running a thread worker to its end with
// the event loop turning, and collecting queued signals.

#include "support/test_http_server.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace worker_test {

// One server per test binary, started on first use.
TestHttpServer& server();

// Starts `w` (unless already started) and turns the event loop until its `finished` has been
// delivered, so every signal it emitted before has reached its receivers.
template <typename W> void run_to_end(W* w, int limit_ms = 20000) {
    QEventLoop loop;
    QObject::connect(w, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer::singleShot(limit_ms, &loop, &QEventLoop::quit);
    if (!w->isRunning() && !w->isFinished())
        w->start();
    if (!w->isFinished())
        loop.exec();
    ASSERT_TRUE(w->wait(limit_ms));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Delivers the queued signals of daemon workers, and deletions asked for by deleteLater
// (which a plain processEvents leaves for the next turn of an event loop).
inline void drain() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Waits for a daemon worker's job to end and delivers its signals.
template <typename W> void finish(W& w, int limit_ms = 20000) {
    ASSERT_TRUE(w->wait(limit_ms));
    drain();
}

} // namespace worker_test
