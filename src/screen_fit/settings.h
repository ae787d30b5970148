// Fixed settings of screen fitting: margins, delays, object names and the window states in
// which a window is left alone.
#pragma once

#include <QMargins>
#include <QString>
#include <Qt>

namespace screen_fit {

// Border kept free inside a screen's available geometry on every side.
inline constexpr int SCREEN_MARGIN = 8;
// Frame assumed around a framed window whose native frame cannot be read yet.
inline constexpr QMargins FALLBACK_FRAME{8, 32, 8, 8};
// Delay of the late after-show check; the early one runs after 0 ms.
inline constexpr int LATE_CHECK_MS = 250;

inline const QString SCROLL_NAME = QStringLiteral("screenFitScroll");
inline const QString VIEWPORT_NAME = QStringLiteral("screenFitViewport");
inline const QString CONTENT_NAME = QStringLiteral("screenFitContent");
inline const QString FITTER_NAME = QStringLiteral("screenFitter");

// Wrapped content must look as before: no background and no border of its own.
inline const QString TRANSPARENT_CSS =
    QStringLiteral("QScrollArea#screenFitScroll { background: transparent; border: none; } "
                   "QWidget#screenFitViewport { background: transparent; border: none; } "
                   "QWidget#screenFitContent { background: transparent; border: none; }");

// The user or the window system owns the geometry of a window in any of these states.
inline constexpr Qt::WindowStates STATE_SKIP =
    Qt::WindowStates(Qt::WindowMaximized) | Qt::WindowFullScreen | Qt::WindowMinimized;

} // namespace screen_fit
