#pragma once
// The dialogs that the window hosts keep their texts in the window's translation context, where
// they were first written, without seeing the window's class: WindowText::tr("...").

#include <QCoreApplication>

struct WindowText {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};
