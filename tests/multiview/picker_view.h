#pragma once
// What a channel picker shows, read for its tests: the entries of its lists, the rows of its
// tree, and the end of its loads.

#include "multiview/channel_picker_dialog.h"
#include "multiview/channel_picker_load_thread.h"

#include "support/wait_until.h"

#include <QComboBox>
#include <QLabel>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace picker_view {

inline QStringList entries(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// Top-level rows, each followed by its children indented by two blanks unless `top_only`.
inline QStringList rows(const QTreeWidget* tree, bool top_only = false) {
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* top = tree->topLevelItem(i);
        out << top->text(0);
        for (int c = 0; !top_only && c < top->childCount(); ++c)
            out << QStringLiteral("  ") + top->child(c)->text(0);
    }
    return out;
}

inline QTreeWidgetItem* row(const QTreeWidget* tree, const QString& text) {
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

inline bool wait_idle(const ChannelPickerDialog& d, int ms = 15000) {
    return wait_until([&] { return !d._loading && !d._load_thread; }, ms);
}

inline bool wait_status(const ChannelPickerDialog& d, const QString& text, int ms = 15000) {
    return wait_until([&] { return d.status_label->text() == text; }, ms);
}

} // namespace picker_view
