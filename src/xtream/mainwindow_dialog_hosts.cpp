// The Xtream part of the dialogs' hosts: whether an account is open, and its live streams'
// container.
#include "mainwindow/mainwindow.h"
#include "xtream/xtream_state.h"

QString MainWindow::_xtream_live_extension() const {
    return _xtream->xtream_live_extension;
}

bool MainWindow::_in_xtream_mode() const {
    return _xtream->xtream_mode;
}
