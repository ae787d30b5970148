// The transparent, frameless scroll area through which a window can become smaller than its
// content, direction by direction, without cutting anything off.
#pragma once

#include <QScrollArea>
#include <utility>

namespace screen_fit {

// A pair of flags: (horizontal, vertical).
struct Squeeze {
    bool horizontal = false;
    bool vertical = false;
    friend bool operator==(const Squeeze&, const Squeeze&) = default;
};

class FitScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit FitScrollArea(QWidget* content, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override;

    Squeeze squeezed() const { return _squeeze; }
    // Room taken by the frame and by the scroll bars of the squeezed directions: (width, height).
    std::pair<int, int> _extra() const;

    // Written by the window fitter before each measurement; in a squeezed direction the area
    // may be smaller than its content and scrolls there.
    Squeeze _squeeze;
};

// Wraps one page of a tabbed dialog; the caller puts the result where the page would have gone.
FitScrollArea* scroll_page(QWidget* page);

} // namespace screen_fit
