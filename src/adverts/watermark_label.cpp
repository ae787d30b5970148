/*
 * Turns enter, leave, press and enabled-change events into a cursor shape and the clicked signal.
 */
#include "adverts/watermark_label.h"

#include <QEnterEvent>
#include <QMouseEvent>

WatermarkLabel::WatermarkLabel(QWidget* parent) : QLabel(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setStyleSheet(QStringLiteral("background: transparent; border: none;"));
}

void WatermarkLabel::enterEvent(QEnterEvent* event) {
    setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QLabel::enterEvent(event);
}

void WatermarkLabel::leaveEvent(QEvent* event) {
    setCursor(Qt::ArrowCursor);
    QLabel::leaveEvent(event);
}

void WatermarkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    // The signal goes out on the press itself, without waiting for the release.
    if (isEnabled()) {
        emit clicked();
        event->accept();
    } else {
        // Passed on to the video beneath.
        setCursor(Qt::ArrowCursor);
        event->ignore();
    }
}

void WatermarkLabel::changeEvent(QEvent* event) {
    // Covers a label switched while the pointer already rests on it, when no enter event comes to
    // refresh the cursor.
    if (event->type() == QEvent::EnabledChange)
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QLabel::changeEvent(event);
}
