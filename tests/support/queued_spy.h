#pragma once
// A signal spy whose record grows only on its own thread (the test's). QSignalSpy records on
// the emitting thread, so a spy on a signal that a player's event thread or a worker emits
// grows while the test reads it. Here an emission on the spy's thread is recorded at once, as
// QSignalSpy would; one from another thread is queued and shows once the test's event loop
// turns (`wait`, wait_until, qWait).
//
//   QueuedSpy ended(widget, &MPVWidget::playbackEnded);
//   ASSERT_TRUE(wait_for_records(ended, 1, 15000)); // support/spy_wait.h
//   EXPECT_EQ(ended.first().at(0).toString(), u"eof"_s);

#include <QEventLoop>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QVariant>
#include <type_traits>

class QueuedSpy : public QObject, public QList<QVariantList> {
public:
    template <typename Object, typename Sender, typename... Args>
    QueuedSpy(const Object* sender, void (Sender::*signal)(Args...)) {
        // Qt::AutoConnection decides at each emission: direct on this thread, else queued.
        QObject::connect(sender, signal, this, [this](std::decay_t<Args>... args) {
            append(QVariantList{QVariant::fromValue(args)...});
            if (_loop)
                _loop->quit();
        });
    }

    // Turns the event loop until a new emission has arrived or `ms` have passed; whether one
    // arrived. One that came before the call is not counted (wait_for_records counts it).
    bool wait(int ms = 5000) {
        const qsizetype before = size();
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        _loop = &loop;
        loop.exec();
        _loop = nullptr;
        return size() > before;
    }

private:
    QEventLoop* _loop = nullptr;
};
