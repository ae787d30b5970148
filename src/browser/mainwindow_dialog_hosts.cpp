// The browser's part of the dialogs' hosts: what the sidebar shows, the open playlist's
// name and channels, and forgetting that playlist.
#include "base/json_text.h"
#include "browser/browser_access.h"
#include "browser/browser_state.h"
#include "mainwindow/mainwindow.h"

bool MainWindow::_showing_favorites() const {
    return _browser->showing_favorites;
}

QString MainWindow::_open_playlist_name() const {
    return current_playlist_name;
}

bool MainWindow::_open_playlist_is_saved() const {
    if (current_playlist_source.isEmpty())
        return false;
    const nlohmann::ordered_json& saved = json_member(config, "savedPlaylists");
    if (!saved.is_object())
        return false;
    for (const auto& [name, entry] : saved.items())
        if ((entry.is_object() ? _playlist_entry_source(entry) : json_scalar_text(entry)) ==
            current_playlist_source)
            return true;
    return false;
}

const std::vector<Channel>*
MainWindow::_open_playlist_channels(const QString& playlist_name) const {
    return current_playlist_name == playlist_name ? &_browser->channels.vector() : nullptr;
}

void MainWindow::_unload_open_playlist() {
    _update_config_value("lastPlaylistURL", "");
    browser::forget_open_channels(*_browser);
    _clear_sidebar();
    current_playlist_key.reset();
    current_playlist_name.clear();
    _refresh_window_title();
    // The header would otherwise still offer the removed playlist's reload.
    _refresh_playlist_header();
}
