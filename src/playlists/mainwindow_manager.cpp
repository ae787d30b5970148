// Opening the playlist and account manager, and refreshing an open one when a cache or guide
// state changes.
#include "mainwindow/mainwindow.h"
#include "playlists/playlist_manager_dialog.h"

void MainWindow::show_playlist_manager() {
    auto* dialog = new PlaylistManagerDialog(*this, this);
    _playlist_manager = dialog;
    dialog->exec();
    _playlist_manager = nullptr;
    dialog->deleteLater();
}

void MainWindow::_refresh_playlist_manager(bool playlist_line, bool xtream_line, bool refill) {
    if (!_playlist_manager)
        return;
    if (refill) {
        _playlist_manager->load_playlists();
        _playlist_manager->load_xtream_accounts();
    }
    if (playlist_line)
        _playlist_manager->_update_playlist_epg_status_label();
    if (xtream_line)
        _playlist_manager->_update_xtream_epg_status_label();
}

std::optional<QString> MainWindow::_open_playlist_key() const {
    return current_playlist_key;
}
