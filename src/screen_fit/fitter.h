// The window fitter: one per fitted window, a child object and event filter of the window. It
// sizes the window to its content within the usable area of its screen, squeezing the window's
// fit scroll areas where the content does not fit, places the window before its first show,
// checks it again after each show and follows the window's screen.
#pragma once

#include "screen_fit/fit_scroll_area.h"
#include "screen_fit/screen.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QSize>
#include <optional>
#include <utility>

class QTimer;

namespace screen_fit {

// Gives the window its fitter (reused when it has one; a given anchor replaces the stored one)
// and fits it at once. Call it once the window's content is complete and before showing it.
QWidget* fit_window(QWidget* window, QWidget* anchor = nullptr);

// Invalidates the geometry chain of each area up to the window and every layout of the window.
void _invalidate(QWidget* window, const QList<FitScrollArea*>& areas);

class Fitter : public QObject {
    Q_OBJECT
public:
    Fitter(QWidget* window, QWidget* anchor);

    // Sizes the window; with `grow_back`, a window still at the size of the last fit takes its
    // natural size on its current screen.
    void fit(bool grow_back = false);

    // (minimum, hint) of the window's client area with the areas squeezed as given.
    std::pair<QSize, QSize> _measure(const QList<FitScrollArea*>& areas, Squeeze squeeze);
    int _height_for(int width, const QSize& minimum, const QSize& hint, bool preferred);
    void _cap_minimum(QWidget* win, int max_w, int max_h);

    // Placement and screen tracking.
    QTimer* _timer(int msec);
    bool eventFilter(QObject* obj, QEvent* event) override;
    void _after_show();
    void _place_before_show(QWidget* win, QScreen* screen, const QMargins& frame,
                            std::optional<QSize> target);
    void _follow_screen(QWidget* win);
    void _watch_screen(QScreen* screen);
    void _screen_changed(QScreen* screen);
    void _screen_resized(const QRect& _rect = {});
    void _refit_for_screen();

    QPointer<QWidget> window;
    WidgetRef anchor;
    QSize requested_min;
    std::optional<QSize> last_size;
    QPointer<QScreen> screen;
    bool watching = false;
    QTimer* now_timer = nullptr;
    QTimer* late_timer = nullptr;
};

} // namespace screen_fit
