#include "base/gui_events.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace gui_events {

void process_all_but_input() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The X platform keeps the input it held back in a queue of its own, which the event loop
    // reads only once the loop is woken (by the next X event or a posted event): without this
    // wake-up a close held back here waits, in an idle window, for ever.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
}

} // namespace gui_events
