#pragma once
// What the screen shows of a test's own window. Other test programs share the X server, and a
// window of theirs may stand over ours: the pixels are read only while no other program's
// window covers the grabbed area, which is checked and read with the server held, so that
// nothing moves in between. While one covers it, our window is raised and given time to paint.

#include <QImage>
#include <QRect>

class QWidget;

// The screen over `rect` of `widget` (in the widget's coordinates; the whole widget when
// empty), in QImage::Format_RGB32. When other programs' windows keep covering it, the test
// fails, and the grab of the moment is given.
QImage grab_own_window(QWidget* widget, const QRect& rect = QRect());
