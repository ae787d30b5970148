// Dialog fitting: the dialog's content moves into a fit scroll area above its footer (the
// buttons at the bottom), which stays in view; then the dialog is fitted to its screen.
#pragma once

#include <QList>
#include <QMargins>
#include <QObject>
#include <optional>

class QLayout;
class QWidget;

namespace screen_fit {

// `footer` holds widgets and layouts (null elements are ignored), in the order they are to
// appear below the scroll area. Call once the dialog's layout is complete and before it is
// shown; a dialog is wrapped at most once but fitted at every call. Returns the dialog.
QWidget* fit_dialog(QWidget* dialog, const QList<QObject*>& footer = {}, QWidget* anchor = nullptr);
// One footer widget or layout.
QWidget* fit_dialog(QWidget* dialog, QObject* footer, QWidget* anchor = nullptr);

void _wrap_layout(QWidget* dialog, QLayout* layout, const QList<QObject*>& footer);

// Removes a widget's or layout's item from `layout` (direct items only) and returns the item's
// alignment; no value when the object is not a direct item.
std::optional<Qt::Alignment> _take_out(QLayout* layout, QObject* obj);

// Writes the effective spacing back as an explicit value, so moving the layout to another
// widget keeps it.
void _freeze_spacing(QLayout* layout);

// Vertical spacing of the layout, or the style's when the layout has none; never negative.
int _vertical_gap(QLayout* layout, QWidget* widget);

} // namespace screen_fit
