/*
 * Wraps a widget in a see-through scroll area that reports the widget's own size needs instead of
 * a scroll area's usual small ones. The public squeeze flags, set from outside, decide per
 * direction whether that need still holds or the area may shrink and scroll. The size methods read
 * these flags afresh at each call.
 */
#include "screen_fit/fit_scroll_area.h"

#include "screen_fit/settings.h"

#include <QScrollBar>
#include <algorithm>

namespace screen_fit {

FitScrollArea::FitScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent) {
    setObjectName(SCROLL_NAME);
    viewport()->setObjectName(VIEWPORT_NAME);
    setStyleSheet(TRANSPARENT_CSS);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(content);
    // Must come after setWidget(), which turns the content's background filling on.
    if (content)
        content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

// The bars count crosswise: a vertical bar takes width, a horizontal one height. With no frame and
// bars 14 thick, squeezing only vertically gives (14, 0).
std::pair<int, int> FitScrollArea::_extra() const {
    const int frame = 2 * frameWidth();
    int w = frame;
    int h = frame;
    if (_squeeze.vertical)
        w += verticalScrollBar()->sizeHint().width();
    if (_squeeze.horizontal)
        h += horizontalScrollBar()->sizeHint().height();
    return {w, h};
}

QSize FitScrollArea::sizeHint() const {
    QWidget* content = widget();
    if (!content)
        return QScrollArea::sizeHint();
    const QSize hint = content->sizeHint().expandedTo(content->minimumSizeHint());
    const auto [ew, eh] = _extra();
    return {hint.width() + ew, hint.height() + eh};
}

QSize FitScrollArea::minimumSizeHint() const {
    QWidget* content = widget();
    if (!content)
        return QScrollArea::minimumSizeHint();
    const QSize small = QScrollArea::minimumSizeHint();
    const QSize need = content->minimumSizeHint().expandedTo(content->minimumSize());
    const auto [ew, eh] = _extra();
    // A squeezed direction falls back to the plain scroll area's minimum; the other keeps the
    // content's full minimum plus the frame and the bar.
    return {_squeeze.horizontal ? small.width() : need.width() + ew,
            _squeeze.vertical ? small.height() : need.height() + eh};
}

bool FitScrollArea::hasHeightForWidth() const {
    QWidget* content = widget();
    // Once a direction is squeezed, the height no longer follows from the width, since the content
    // can scroll.
    if (!content || _squeeze.horizontal || _squeeze.vertical)
        return false;
    return content->hasHeightForWidth();
}

int FitScrollArea::heightForWidth(int width) const {
    if (!hasHeightForWidth())
        return -1;
    const int frame = 2 * frameWidth();
    // The content gets the width inside the frame, never below 0, and the frame is added back to
    // its height.
    return widget()->heightForWidth(std::max(0, width - frame)) + frame;
}

FitScrollArea* scroll_page(QWidget* page) {
    return new FitScrollArea(page);
}

} // namespace screen_fit
