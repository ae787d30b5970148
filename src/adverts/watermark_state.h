#pragma once
// The watermark overlay's settings.

#include <QSize>
#include <QString>

struct WatermarkState {
    bool watermark_enabled = true;
    QString watermark_image_path;
    QSize watermark_hit_size;
};
