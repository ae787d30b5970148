// The Preferences dialog over the main window.
#include "mainwindow/mainwindow.h"

#include "dialogs/preferences_dialog.h"
#include "screen_fit/screen_fit.h"

#include <QPointer>

PreferencesDialog* MainWindow::_build_preferences_dialog() {
    return new PreferencesDialog(this);
}

void MainWindow::show_preferences() {
    // Held by a guard, not on the stack: a restart accepted inside the dialog closes this
    // window while the dialog's modal run is still on the stack.
    QPointer<PreferencesDialog> dialog = _build_preferences_dialog();
    screen_fit::fit_window(dialog);
    dialog->exec();
    if (dialog)
        dialog->deleteLater();
}
