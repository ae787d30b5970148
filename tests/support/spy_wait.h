#pragma once
// Waiting until a signal spy (QSignalSpy or QueuedSpy) holds a number of records.
//
// A spy's own wait() waits for an emission that comes after the call: one that came while the
// test turned the event loop before it (wait_until, spin, another spy's wait) is not counted,
// and the wait runs out. Count what the spy holds instead:
//
//   QSignalSpy started(widget, &MPVWidget::playbackStarted);
//   widget->play(url);
//   ASSERT_TRUE(wait_until([&] { return widget->playback_started; }));
//   ASSERT_TRUE(wait_for_records(started, 1, 8000));

#include "support/wait_until.h"

#include <QtGlobal>

// Turns the event loop until `spy` holds at least `count` records or `ms` milliseconds have
// passed; whether it holds them.
template <typename Spy> bool wait_for_records(Spy& spy, qsizetype count, int ms = 5000) {
    return wait_until([&] { return spy.size() >= count; }, ms);
}
