/*
 * Sizes a window to its content without letting it outgrow the usable part of its screen. A fit
 * resolves the screen, polishes the widgets, measures the layout, measures again with the scroll
 * areas squeezed in the directions that overflow, then caps the minimum size and resizes. The
 * fitter lives as a child of its window and keeps the requested minimum and the last applied size
 * between fits. The first fit runs straight from the entry function; the timers and screen signals
 * run later ones.
 */
#include "screen_fit/fitter.h"

#include "screen_fit/geometry.h"
#include "screen_fit/settings.h"

#include <QLayout>
#include <algorithm>

namespace screen_fit {

// Looks for a fitter among the direct children by type, so a repeated call reuses its event filter
// and timers instead of installing a second set. A null anchor on such a call leaves the stored
// one in place.
QWidget* fit_window(QWidget* window, QWidget* anchor) {
    Fitter* fitter = nullptr;
    for (QObject* child : window->children()) {
        if ((fitter = qobject_cast<Fitter*>(child)))
            break;
    }
    if (!fitter)
        fitter = new Fitter(window, anchor);
    else if (anchor)
        fitter->anchor = anchor;
    fitter->fit(false);
    return window;
}

Fitter::Fitter(QWidget* window_, QWidget* anchor_) : QObject(window_) {
    setObjectName(FITTER_NAME);
    window = window_;
    anchor = anchor_;
    // Recorded before _cap_minimum can lower the window's own minimum, so that a later fit on a
    // larger screen can restore the full value.
    requested_min = QSize(window_->minimumWidth(), window_->minimumHeight());
    now_timer = _timer(0);
    late_timer = _timer(LATE_CHECK_MS);
    window_->installEventFilter(this);
}

// Layouts cache their size hints; without this, a changed squeeze would not show in the next
// measurement.
void _invalidate(QWidget* window, const QList<FitScrollArea*>& areas) {
    for (FitScrollArea* area : areas) {
        for (QWidget* w = area; w; w = w->parentWidget()) {
            w->updateGeometry();
            if (w == window)
                break;
        }
    }
    const QList<QLayout*> layouts = window->findChildren<QLayout*>();
    for (QLayout* layout : layouts)
        layout->invalidate();
}

std::pair<QSize, QSize> Fitter::_measure(const QList<FitScrollArea*>& areas, Squeeze squeeze) {
    for (FitScrollArea* area : areas)
        area->_squeeze = squeeze;
    QWidget* win = window;
    _invalidate(win, areas);
    if (QLayout* layout = win->layout()) {
        const QSize minimum = layout->totalMinimumSize();
        return {minimum, layout->totalSizeHint().expandedTo(minimum)};
    }
    // A widget without a layout can report an invalid hint of -1 by -1; expanding by zero keeps
    // later arithmetic non-negative.
    const QSize minimum = win->minimumSizeHint().expandedTo(QSize(0, 0));
    return {minimum, win->sizeHint().expandedTo(minimum)};
}

// When the layout trades width for height, as wrapped text does, the fixed hints are not enough
// and the height is asked for at this width, never below the measured minimum.
int Fitter::_height_for(int width, const QSize& minimum, const QSize& hint, bool preferred) {
    QLayout* layout = window ? window->layout() : nullptr;
    if (layout && layout->hasHeightForWidth()) {
        const int h = preferred ? layout->totalHeightForWidth(width)
                                : layout->totalMinimumHeightForWidth(width);
        return std::max(minimum.height(), h);
    }
    return preferred ? hint.height() : minimum.height();
}

// Zero means no minimum was requested in that direction, which is then left alone. A requested
// height of 900 becomes 700 under a limit of 700 and returns to 900 once the limit is 1000.
void Fitter::_cap_minimum(QWidget* win, int max_w, int max_h) {
    const QSize req = requested_min;
    const QSize want(std::min(req.width(), max_w), std::min(req.height(), max_h));
    const QSize have = win->minimumSize();
    if (req.width() != 0 && have.width() != want.width())
        win->setMinimumWidth(want.width());
    if (req.height() != 0 && have.height() != want.height())
        win->setMinimumHeight(want.height());
}

void Fitter::fit(bool grow_back) {
    QPointer<Fitter> self(this);
    QPointer<QWidget> guard = window;
    // The window (and with it this fitter) or a part of it may go away while Qt delivers the
    // events that polishing, layout activation and resizing send; stop quietly then.
    auto gone = [&] { return !self || !guard; };
    if (gone())
        return;
    QWidget* win = guard;

    // Only a visible window is skipped for its state; a hidden one is still fitted.
    if (win->isVisible() && (win->windowState() & STATE_SKIP))
        return;
    QScreen* target_screen = _target_screen(win, anchor);
    if (!target_screen)
        return;
    QPointer<QScreen> screen_guard(target_screen);

    win->ensurePolished();
    {
        // Weak pointers, because polishing one widget may delete another one in this list.
        const QList<QPointer<QWidget>> descendants = [&] {
            QList<QPointer<QWidget>> list;
            for (QWidget* w : win->findChildren<QWidget*>())
                list.append(w);
            return list;
        }();
        for (const QPointer<QWidget>& w : descendants) {
            if (gone())
                return;
            if (w)
                w->ensurePolished();
        }
    }
    if (gone())
        return;

    _follow_screen(win);
    if (gone() || !screen_guard)
        return;

    const QRect usable = _usable_rect(target_screen);
    const QMargins frame = _frame_margins(win, anchor.get());
    const QSize limit = _client_limit(usable, frame);
    const int max_w = limit.width();
    const int max_h = limit.height();

    const QList<FitScrollArea*> areas = win->findChildren<FitScrollArea*>();
    const QSize req = requested_min;

    Squeeze squeeze;
    QSize minimum, hint;
    // A squeeze flag can turn on but not off again here, so the loop ends after at most two
    // changes. Without scroll areas nothing can give way and one pass is enough.
    for (;;) {
        std::tie(minimum, hint) = _measure(areas, squeeze);
        if (gone())
            return;
        // The height is tested at the width the window would take, since narrower content may need
        // more height.
        const int width = std::max(std::min(hint.width(), max_w),
                                   std::min(std::max(minimum.width(), req.width()), max_w));
        Squeeze wanted;
        wanted.horizontal = squeeze.horizontal || minimum.width() > max_w;
        wanted.vertical = squeeze.vertical || _height_for(width, minimum, hint, false) > max_h;
        if (areas.isEmpty() || wanted == squeeze)
            break;
        squeeze = wanted;
    }
    std::tie(minimum, hint) = _measure(areas, squeeze);
    if (gone())
        return;
    if (QLayout* layout = win->layout())
        layout->activate();
    if (gone())
        return;
    _cap_minimum(win, max_w, max_h);
    if (gone())
        return;

    // The screen limit wins over both minimums: content 500, requested 600 and a limit of 560 give
    // 560.
    const int min_w = std::min(std::max(minimum.width(), req.width()), max_w);
    const int min_h = std::min(std::max(minimum.height(), req.height()), max_h);
    const int pref_w = std::min(hint.width(), max_w);
    const int natural_w = std::max(pref_w, min_w);
    const int natural_h =
        std::max(std::min(_height_for(pref_w, minimum, hint, true), max_h), min_h);

    std::optional<QSize> target;
    if (win->isVisible()) {
        // A shown window keeps its size as far as the bounds allow. It returns to the natural size
        // only if it still has the size applied last, so a size chosen by the user survives a
        // screen change.
        const QSize cur = win->size();
        int w = std::max(std::min(cur.width(), max_w), min_w);
        int h = std::max({std::min(cur.height(), max_h),
                          std::min(_height_for(w, minimum, hint, false), max_h), min_h});
        if (grow_back && last_size && cur == *last_size) {
            w = natural_w;
            h = natural_h;
        }
        if (QSize(w, h) != cur)
            target = QSize(w, h);
    } else if (win->testAttribute(Qt::WA_Resized)) {
        // A size set before the show is respected within the bounds. The fitter's own resize sets
        // this attribute too, so a second fit before the show starts from the first result.
        const QSize cur = win->size();
        const int w = std::max(std::min(cur.width(), max_w), min_w);
        const int h = std::max(std::min(cur.height(), max_h), min_h);
        if (QSize(w, h) != cur)
            target = QSize(w, h);
    } else {
        target = QSize(natural_w, natural_h);
    }

    if (target) {
        win->resize(*target);
        if (gone())
            return;
        last_size = target;
    }
    if (!win->isVisible() && screen_guard)
        _place_before_show(win, target_screen, frame, target);
}

} // namespace screen_fit
