#include "base/gui_events.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

namespace gui_events {

namespace {

void wake_event_loop() {
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
}

} // namespace

void process_all_but_input() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The X platform keeps the input it held back in a queue of its own, which the event loop
    // reads only once the loop is woken (by the next X event or a posted event): without this
    // wake-up a close held back here waits, in an idle window, for ever.
    wake_event_loop();
}

void keep_input_moving(QObject* owner) {
    auto* nudge = new QTimer(owner);
    nudge->setInterval(INPUT_NUDGE_MS);
    QObject::connect(nudge, &QTimer::timeout, nudge, wake_event_loop);
    nudge->start();
}

} // namespace gui_events
