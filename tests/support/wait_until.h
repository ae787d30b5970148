#pragma once
// Turning the event loop while a test waits for something to happen.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>

// Runs the event loop, queued signals and deferred deletions included, until `done` answers true
// or `ms` milliseconds have passed; the last answer of `done`. Without an application object it
// only sleeps between the questions.
template <typename F> bool wait_until(F&& done, int ms = 15000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() >= ms)
            return done();
        if (QCoreApplication::instance())
            QTest::qWait(10);
        else
            QThread::msleep(10);
    }
    return true;
}

// Single passes of the event loop until `done` answers true or `ms` milliseconds have passed: a
// state that lasts a turn or two is seen.
template <typename F> bool poll_until(F&& done, int ms = 15000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents();
    return done();
}

// Runs the event loop for `ms` milliseconds.
inline void spin(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QTest::qWait(10);
}

// Runs a real event loop, as the program's own does, until `done` answers true or `ms`
// milliseconds have passed; the last answer of `done`. Unlike wait_until, the thread never
// sleeps between turns: a signal queued from another thread is handled the moment it arrives,
// so what a handler measures is the program's time and not the wait's. `done` is asked every
// few milliseconds.
template <typename F> bool run_event_loop_until(F&& done, int ms = 15000) {
    if (done())
        return true;
    QEventLoop loop;
    QTimer ask;
    QObject::connect(&ask, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    ask.start(5);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}
