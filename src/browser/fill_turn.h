#pragma once
// The time a step of a sidebar fill has used of its turn. The program reads the monotonic
// clock; a test gives a clock of its own, so that how much a step does is the same on a busy
// machine as on a quiet one.

#include <QElapsedTimer>
#include <QtGlobal>

#include <functional>
#include <utility>

// A reading in nanoseconds; an empty clock is the monotonic one.
using FillClock = std::function<qint64()>;

class FillTurn {
public:
    explicit FillTurn(FillClock clock = {}) : clock_(std::move(clock)) {
        if (clock_)
            start_ = clock_();
        else
            monotonic_.start();
    }
    qint64 nsecs_elapsed() const { return clock_ ? clock_() - start_ : monotonic_.nsecsElapsed(); }

private:
    FillClock clock_;
    QElapsedTimer monotonic_;
    qint64 start_ = 0;
};
