#pragma once
// The advert over the video: a borderless transparent label that reports left presses while
// enabled and keeps its cursor in step with its enabled state.

#include <QLabel>

class WatermarkLabel : public QLabel {
    Q_OBJECT
public:
    explicit WatermarkLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
};
