/*
 * Installs an event filter that, on a mouse press over a field while it is disabled, clears the
 * focus of its window's focused widget; the filter is a child of the field and dies with it.
 */
#include "playlists/disabled_field_guard.h"

#include <QEvent>
#include <QWidget>

namespace {

class DisabledClickGuard : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && !widget->isEnabled() && event->type() == QEvent::MouseButtonPress) {
            if (QWidget* focused = widget->window()->focusWidget())
                focused->clearFocus();
        }
        return false;
    }
};

} // namespace

void guard_disabled_field(QWidget* field) {
    field->installEventFilter(new DisabledClickGuard(field));
}
