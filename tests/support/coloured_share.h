#pragma once
// The share of strongly coloured pixels in an image, sampled every `step` pixels: test
// patterns are colourful, black video and grey overlays are not.

#include <QColor>
#include <QImage>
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
