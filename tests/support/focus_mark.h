#pragma once
// The pixels of two shots of one widget that differ by at least a contrast ratio: what a focus
// mark (or any other change of look) adds.

#include "theme/theme.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <algorithm>

inline int marked_pixels(const QImage& before, const QImage& after, double ratio) {
    int count = 0;
    for (int y = 0; y < std::min(before.height(), after.height()); ++y)
        for (int x = 0; x < std::min(before.width(), after.width()); ++x)
            if (theme::contrast_ratio(before.pixelColor(x, y).name(),
                                      after.pixelColor(x, y).name()) >= ratio)
                ++count;
    return count;
}

// What `widget` draws more when it takes the keyboard focus from `elsewhere`: the pixels of its
// focused look at least 3:1 from its unfocused one; -1 when it did not take the focus.
inline int focus_mark_pixels(QWidget* widget, QWidget* elsewhere) {
    elsewhere->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QImage unfocused = widget->grab().toImage();
    widget->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    if (!widget->hasFocus())
        return -1;
    return marked_pixels(unfocused, widget->grab().toImage(), 3.0);
}
