#pragma once
// The red dot in the top-left corner of the video area while the main player records. Clicks
// pass through it to the video.

#include <QLabel>

class RecordingIndicator : public QLabel {
    Q_OBJECT
public:
    explicit RecordingIndicator(QWidget* parent = nullptr);
};
