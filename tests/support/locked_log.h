#pragma once
// The lines a debug callback reports, from whatever thread it is called on: a player widget
// reports from the GUI thread and from its player's event thread.
//
//   LockedLog log;
//   auto* w = new MPVWidget(&window, true, log.sink());
//   EXPECT_TRUE(log.contains(QStringLiteral("...")));

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class LockedLog {
public:
    // A debug callback (tag, message) that keeps the message.
    std::function<void(const QString&, const QString&)> sink() {
        return [this](const QString&, const QString& message) { add(message); };
    }
    void add(const QString& line) {
        QMutexLocker lock(&mutex_);
        lines_ << line;
    }
    QStringList lines() const {
        QMutexLocker lock(&mutex_);
        return lines_;
    }
    bool contains(const QString& line) const { return lines().contains(line); }
    std::string joined() const { return lines().join(QLatin1Char('\n')).toStdString(); }

private:
    mutable QMutex mutex_;
    QStringList lines_;
};
