#pragma once
// The share of strongly coloured pixels in an image, sampled every `step` pixels: test
// patterns are colourful, black video and grey overlays are not.

#include "support/own_window_grab.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <algorithm>

inline double coloured_share(const QImage& shot, int step = 3) {
    int coloured = 0, samples = 0;
    for (int y = 0; y < shot.height(); y += step) {
        for (int x = 0; x < shot.width(); x += step) {
            const QColor c = shot.pixelColor(x, y);
            const int spread =
                std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
            coloured += spread > 60 ? 1 : 0;
            ++samples;
        }
    }
    return samples ? double(coloured) / samples : 0.0;
}

// The share of pixels that are not black on screen over `widget`.
inline double lit_share(QWidget* widget) {
    const QImage shot = grab_own_window(widget);
    int lit = 0, samples = 0;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4, ++samples)
            lit += qGray(shot.pixel(x, y)) > 30 ? 1 : 0;
    return samples ? double(lit) / samples : 0.0;
}
