// The logos' part of the dialogs' hosts: the stand-in icon and the cache folder.
#include "logos/logo_state.h"
#include "mainwindow/mainwindow.h"

#include <QIcon>

std::optional<QIcon> MainWindow::_default_channel_icon() const {
    return _logos->default_icon;
}

QString MainWindow::_logo_cache_dir() const {
    return _logos->icon_cache_dir;
}
