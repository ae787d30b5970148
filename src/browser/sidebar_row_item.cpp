/*
 * Each row holds its values as a short run of role and value pairs and carries the number of the
 * generation it was made in. Raising the thread's counter makes the older rows answer empty at
 * once, without visiting any of them.
 */
#include "browser/sidebar_row_item.h"

#include <QAbstractItemModel>
#include <QListWidget>

#include <algorithm>

namespace {

// The rows of earlier generations are retired (the GUI thread's).
thread_local quint64 g_generation = 0;

int stored_role(int role) {
    return role == Qt::EditRole ? Qt::DisplayRole : role;
}

} // namespace

SidebarRowItem::SidebarRowItem() : QListWidgetItem(nullptr, RowType), _generation(g_generation) {}

QListWidgetItem* SidebarRowItem::clone() const {
    auto* copy = new SidebarRowItem();
    copy->setFlags(flags());
    copy->_values = _values;
    return copy;
}

QVariant SidebarRowItem::data(int role) const {
    if (retired())
        return QVariant();
    const int stored = stored_role(role);
    for (const auto& [r, value] : _values)
        if (r == stored)
            return value;
    return QVariant();
}

void SidebarRowItem::setData(int role, const QVariant& value) {
    const int stored = stored_role(role);
    auto it = std::find_if(_values.begin(), _values.end(),
                           [stored](const auto& held) { return held.first == stored; });
    if (it != _values.end()) {
        if (it->second == value)
            return;
        it->second = value;
    } else {
        _values.append({stored, value});
    }
    QListWidget* list = listWidget();
    if (!list || list->model()->signalsBlocked())
        return;
    const int row = list->row(this);
    if (row < 0)
        return;
    const QModelIndex index = list->model()->index(row, 0);
    // Text is held once under the display role but can be read through both, so a view watching
    // either role is told.
    const QList<int> roles =
        stored == Qt::DisplayRole ? QList<int>{Qt::DisplayRole, Qt::EditRole} : QList<int>{stored};
    emit list->model()->dataChanged(index, index, roles);
}

bool SidebarRowItem::retired() const {
    return _generation != g_generation;
}

void SidebarRowItem::retire_all() {
    // Only the answers stop here: a retired row still holds its values in memory until it is
    // destroyed.
    ++g_generation;
}
