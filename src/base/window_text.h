#pragma once
// Texts of the window's translation context used without seeing the window's class: the dialogs
// the window hosts write WindowText::tr("..."), plain code tr_mw(QT_TRANSLATE_NOOP("MainWindow",
// "...")).

#include <QCoreApplication>

struct WindowText {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

inline QString tr_mw(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}
