/*
 * Paints a vertical marker on a see-through widget that lets mouse events pass to what lies
 * beneath; the setters only store the position and colour that the next paint reads.
 */
#include "tv_guide/now_marker_overlay.h"

#include <QPainter>
#include <QPolygon>

NowMarkerOverlay::NowMarkerOverlay(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void NowMarkerOverlay::set_position(int x) {
    _x_pos = x;
    update();
}

void NowMarkerOverlay::set_color(const QColor& color) {
    _color = color;
}

void NowMarkerOverlay::paintEvent(QPaintEvent*) {
    if (_x_pos < 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int x = _x_pos;
    const int h = height();
    QColor glow = _color;
    glow.setAlpha(60);
    // The wide, faint stroke goes first so that the solid line covers its middle.
    p.setPen(QPen(glow, 6));
    p.drawLine(x, 0, x, h);
    p.setPen(QPen(_color, 3));
    p.drawLine(x, 0, x, h);
    p.setBrush(_color);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygon({QPoint(x - 8, 0), QPoint(x + 8, 0), QPoint(x, 14)}));
}
