#pragma once
// A signal spy for signals that another thread emits (a player's event thread, a worker): the
// emissions reach it through a queued connection, so its record grows only on the test's
// thread, between the test's own reads. Qt's QSignalSpy records on the emitting thread.
// Emissions show once the test's event loop has turned (`wait`, wait_until, qWait).

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTest>
#include <QVariant>
#include <type_traits>

class QueuedSpy : public QObject, public QList<QVariantList> {
public:
    template <typename Sender, typename... Args>
    QueuedSpy(const Sender* sender, void (Sender::*signal)(Args...)) {
        QObject::connect(
            sender, signal, this,
            [this](const std::decay_t<Args>&... args) {
                append(QVariantList{QVariant::fromValue(args)...});
            },
            Qt::QueuedConnection);
    }

    // Turns the event loop until a new emission has arrived or `ms` have passed.
    bool wait(int ms = 5000) {
        const qsizetype before = size();
        QElapsedTimer t;
        t.start();
        while (size() == before && t.elapsed() < ms)
            QTest::qWait(5);
        return size() > before;
    }
};
