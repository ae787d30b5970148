#pragma once
// The pixels of two shots of one widget that differ by at least a contrast ratio: what a focus
// mark (or any other change of look) adds.

#include "theme/theme.h"

#include <QImage>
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
