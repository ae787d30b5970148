#include "playlists/eliding_button.h"

#include <QFontMetrics>
#include <QResizeEvent>

ElidingButton::ElidingButton(QWidget* parent) : QPushButton(parent) {}

void ElidingButton::setFullText(const QString& text) {
    _full_text = text.isEmpty() ? QString() : text;
    _apply_elision();
}

void ElidingButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    _apply_elision();
}

void ElidingButton::_apply_elision() {
    if (_full_text.isEmpty())
        return;
    const int available = width() - CHROME;
    // Too little room to show anything readable: keep what is shown.
    if (available <= 20)
        return;
    const QString shown = QFontMetrics(font()).elidedText(_full_text, Qt::ElideMiddle, available);
    // Skipped when unchanged, so resizes that give the same text do not relayout the button.
    if (shown != text())
        setText(shown);
}
