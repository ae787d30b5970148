#pragma once
// The line that marks the current time over the TV guide's timeline: a glow, the line and a
// small triangle at the top. It only draws; its owner places, shows and hides it.

#include <QColor>
#include <QWidget>

class NowMarkerOverlay : public QWidget {
    Q_OBJECT
public:
    explicit NowMarkerOverlay(QWidget* parent);

    // Negative: nothing is drawn. Schedules a repaint.
    void set_position(int x);
    // Shows from the next repaint.
    void set_color(const QColor& color);

    int _x_pos = -1;
    QColor _color{QStringLiteral("#ff4444")};

protected:
    void paintEvent(QPaintEvent* event) override;
};
