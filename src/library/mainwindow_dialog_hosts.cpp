// The library's part of the dialogs' hosts: the stored lists taken again after a clearing.
#include "library/library_state.h"
#include "mainwindow/mainwindow.h"

void MainWindow::_reload_recent_channels() {
    _library->recent_channels = load_recent_channels();
}

void MainWindow::_reload_favorites() {
    _library->favorites = load_favorites();
}
