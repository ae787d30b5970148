/*
 * Makes a dialog able to shrink below its content. The first call moves the dialog's layout into a
 * content widget inside a scroll area, and puts the footer items taken out of it into a new layout
 * underneath. Each call then ends in fit_window, which does the fitting. The order inside the
 * wrapping matters: spacing and margins are read while the layout still belongs to the dialog.
 */
#include "screen_fit/dialog_fit.h"

#include "screen_fit/fit_scroll_area.h"
#include "screen_fit/fitter.h"
#include "screen_fit/settings.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace screen_fit {

QWidget* fit_dialog(QWidget* dialog, const QList<QObject*>& footer, QWidget* anchor) {
    QList<QObject*> items;
    for (QObject* obj : footer) {
        if (obj)
            items.append(obj);
    }
    QLayout* layout = dialog->layout();
    bool wrapped = false;
    // A scroll area among the direct children shows that an earlier call wrapped the dialog.
    // Wrapping again would put the scroll area and the footer into another scroll area.
    for (QObject* child : dialog->children()) {
        if (qobject_cast<FitScrollArea*>(child)) {
            wrapped = true;
            break;
        }
    }
    if (layout && !wrapped)
        _wrap_layout(dialog, layout, items);
    return fit_window(dialog, anchor);
}

QWidget* fit_dialog(QWidget* dialog, QObject* footer, QWidget* anchor) {
    // A null footer becomes a list with one null element, which the other overload drops.
    return fit_dialog(dialog, QList<QObject*>{footer}, anchor);
}

std::optional<Qt::Alignment> _take_out(QLayout* layout, QObject* obj) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (!item)
            continue;
        QWidget* as_widget = item->widget();
        QLayout* as_layout = item->layout();
        const bool is_widget = as_widget && static_cast<QObject*>(as_widget) == obj;
        const bool is_layout = as_layout && static_cast<QObject*>(as_layout) == obj;
        if (!is_widget && !is_layout)
            continue;
        // Read before the removal, because the item that holds the alignment does not outlive
        // removeWidget().
        const Qt::Alignment alignment = item->alignment();
        if (is_layout) {
            layout->removeItem(as_layout);
            // The layout must have no parent before addLayout() can put it into the footer.
            as_layout->setParent(nullptr);
        } else {
            layout->removeWidget(as_widget);
        }
        return alignment;
    }
    return std::nullopt;
}

// A spacing that was never set comes from the style by way of the parent, so it could change with
// the move. Reading it and setting the same number fixes it; a negative value means there is none
// to fix and is left alone.
void _freeze_spacing(QLayout* layout) {
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        if (const int h = form->horizontalSpacing(); h >= 0)
            form->setHorizontalSpacing(h);
        if (const int v = form->verticalSpacing(); v >= 0)
            form->setVerticalSpacing(v);
    } else if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        if (const int h = grid->horizontalSpacing(); h >= 0)
            grid->setHorizontalSpacing(h);
        if (const int v = grid->verticalSpacing(); v >= 0)
            grid->setVerticalSpacing(v);
    } else if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
        if (const int s = box->spacing(); s >= 0)
            box->setSpacing(s);
    }
}

// Forms and grids are asked for their vertical spacing because their spacing() gives -1 when the
// two directions differ: with 6 across and 10 down, the result here is 10. The style may answer
// with a negative number as well, hence the final lower limit of 0.
int _vertical_gap(QLayout* layout, QWidget* widget) {
    int gap;
    if (auto* form = qobject_cast<QFormLayout*>(layout))
        gap = form->verticalSpacing();
    else if (auto* grid = qobject_cast<QGridLayout*>(layout))
        gap = grid->verticalSpacing();
    else
        gap = layout->spacing();
    if (gap < 0)
        gap = widget->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, widget);
    return std::max(gap, 0);
}

void _wrap_layout(QWidget* dialog, QLayout* layout, const QList<QObject*>& footer) {
    const QMargins margins = layout->contentsMargins();
    const int gap = _vertical_gap(layout, dialog);
    _freeze_spacing(layout);

    QList<std::pair<QObject*, Qt::Alignment>> kept;
    for (QObject* obj : footer) {
        // An object that is not a direct item of the layout is skipped and stays where it is,
        // inside the scrolled content.
        if (const auto alignment = _take_out(layout, obj))
            kept.append({obj, *alignment});
    }

    auto* content = new QWidget(dialog);
    content->setObjectName(CONTENT_NAME);
    // This takes the layout away from the dialog, which must happen before the dialog can be given
    // its new outer layout below.
    content->setLayout(layout);
    // With a footer, the bottom margin moves beneath it. With margins of 9 all round and a gap of
    // 6, the content keeps 9, 9, 9 and 0, and the footer gets 6 above and 9 below.
    layout->setContentsMargins(margins.left(), margins.top(), margins.right(),
                               kept.isEmpty() ? margins.bottom() : 0);

    auto* area = new FitScrollArea(content, dialog);
    auto* outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(area, 1);
    if (kept.isEmpty())
        return;

    auto* footer_layout = new QVBoxLayout();
    footer_layout->setContentsMargins(margins.left(), gap, margins.right(), margins.bottom());
    footer_layout->setSpacing(gap);
    // The alignment is carried over for widgets; a nested layout is added without it.
    for (const auto& [obj, alignment] : kept) {
        if (auto* sub = qobject_cast<QLayout*>(obj))
            footer_layout->addLayout(sub);
        else if (auto* w = qobject_cast<QWidget*>(obj))
            footer_layout->addWidget(w, 0, alignment);
    }
    outer->addLayout(footer_layout);
}

} // namespace screen_fit
