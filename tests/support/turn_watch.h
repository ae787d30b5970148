#pragma once
// The longest turn of the GUI thread's event loop while a watch lives: the gaps between the
// firings of a zero timer, which fires once a turn.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <utility>

class TurnWatch {
public:
    // `each_turn` runs in every firing, inside the measured turns.
    explicit TurnWatch(std::function<void()> each_turn = {}) : _each_turn(std::move(each_turn)) {
        _tick.setInterval(0);
        QObject::connect(&_tick, &QTimer::timeout, [this] {
            if (_each_turn)
                _each_turn();
            const qint64 now = _clock.nsecsElapsed();
            if (_last >= 0 && now - _last > _longest) {
                _longest = now - _last;
                _longest_began = _last;
            }
            _last = now;
        });
        _clock.start();
        _tick.start();
    }

    double longest_ms() const { return static_cast<double>(_longest) / 1e6; }
    // When the longest turn began, in ms since the watch was made.
    double longest_began_ms() const { return static_cast<double>(_longest_began) / 1e6; }

private:
    std::function<void()> _each_turn;
    QElapsedTimer _clock;
    QTimer _tick;
    qint64 _last = -1;
    qint64 _longest = 0;
    qint64 _longest_began = 0;
};
