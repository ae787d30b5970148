#pragma once
// Reading menus in widget tests: entry texts in order, and an entry by its text.

#include <QAction>
#include <QMenu>
#include <QStringList>

// Separators read as "---".
inline QStringList texts(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("---") : a->text());
    return out;
}

inline QAction* action_named(const QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}
