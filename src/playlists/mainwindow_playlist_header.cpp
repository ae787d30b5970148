// The playlist header strip above the sidebar: the open playlist's or account's name, the age
// of the playlist's cached copy (or a short message), and the reload button that turns into a
// stop button while a background refresh of the open playlist runs. Every redraw derives what
// to show from the open source, the cache and the worker registry; nothing is remembered here
// but the icon last drawn.
#include "mainwindow/mainwindow.h"
#include "playlists/playlist_state.h"
#include "xtream/xtream_access.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/json_text.h"
#include "platform/app_paths.h"
#include "playlists/eliding_button.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <cmath>
#include <vector>

namespace {

QString what(const std::exception& e) {
    return error_text(e);
}

// Tooltips are shown as rich text when they look like it; names and server errors must show
// as typed.
QString plain_tooltip(const QString& text) {
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") +
           text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) + QStringLiteral("</p>");
}

} // namespace

void MainWindow::_refresh_playlist_header() {
    if (!playlistHeader || !playlistNameLabel || !playlistAgeLabel || !reloadPlaylistButton)
        return;
    try {
        const QString manager_hint = tr("Open the playlist manager");
        if (xtream::has_open_account(*_xtream)) {
            const QString name = json_text(xtream::account(*_xtream), "name");
            _playlists->_playlist_full_name = name;
            playlistNameLabel->setFullText(name);
            playlistNameLabel->setToolTip(plain_tooltip(name + u'\n' + manager_hint));
            playlistAgeLabel->setText(QString());
            reloadPlaylistButton->setVisible(false);
            playlistHeader->setVisible(true);
            return;
        }
        const QString name = current_playlist_name;
        if (name.isEmpty()) {
            playlistHeader->setVisible(false);
            return;
        }
        _playlists->_playlist_full_name = name;
        playlistNameLabel->setFullText(name);
        playlistNameLabel->setToolTip(plain_tooltip(name + u'\n' + manager_hint));

        const QString url = current_playlist_source;
        const bool refreshing = _playlist_refresh_running();
        if (!_playlists->_playlist_header_msg_timer->isActive())
            playlistAgeLabel->setToolTip(QString()); // the expired message's detail
        const bool showing_message = _playlists->_playlist_header_msg_timer->isActive();
        if (refreshing) {
            if (!showing_message)
                playlistAgeLabel->setText(tr("Refreshing..."));
            reloadPlaylistButton->setEnabled(true);
            reloadPlaylistButton->setVisible(true);
            reloadPlaylistButton->setToolTip(tr("Stop refreshing"));
            _set_reload_icon(QStringLiteral("stop"));
            playlistHeader->setVisible(true);
            return;
        }
        reloadPlaylistButton->setEnabled(true);
        reloadPlaylistButton->setToolTip(tr("Reload Playlist"));
        _set_reload_icon(QStringLiteral("reload"));
        const std::optional<double> age = _playlist_cache_age(url);
        if (!age) {
            if (!showing_message)
                playlistAgeLabel->setText(QString());
            reloadPlaylistButton->setVisible(!url.isEmpty() && !_is_local_file(url));
        } else {
            if (!showing_message)
                playlistAgeLabel->setText(_human_age(*age));
            reloadPlaylistButton->setVisible(true);
        }
        playlistHeader->setVisible(true);
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("[PLAYLIST] Header refresh failed: ") + what(e));
    }
}

QString MainWindow::_human_age(double seconds) const {
    const auto floor_div = [seconds](double unit) {
        return static_cast<long long>(std::floor(seconds / unit));
    };
    const long long minutes = floor_div(60.0);
    const long long hours = floor_div(3600.0);
    const long long days = floor_div(86400.0);
    // Translations keep the "{n}" placeholder; the number goes in after translating.
    const auto with_n = [](const QString& text, long long n) {
        return QString(text).replace(QStringLiteral("{n}"), QString::number(n));
    };
    if (seconds < 90)
        return tr("Updated just now");
    if (minutes < 60)
        return minutes == 1 ? tr("Updated 1 minute ago")
                            : with_n(tr("Updated {n} minutes ago"), minutes);
    if (hours < 48)
        return hours == 1 ? tr("Updated 1 hour ago") : with_n(tr("Updated {n} hours ago"), hours);
    return with_n(tr("Updated {n} days ago"), days);
}

void MainWindow::_tick_playlist_age() {
    guarded(QStringLiteral("[PLAYLIST] Age tick failed: "), [&] {
        if (!playlistHeader)
            return;
        if (xtream::in_catalogue(*_xtream) || current_playlist_source.isEmpty())
            return;
        // A transient message is never cut short by the tick.
        if (_playlists->_playlist_header_msg_timer &&
            _playlists->_playlist_header_msg_timer->isActive())
            return;
        _refresh_playlist_header();
    });
}

bool MainWindow::_playlist_refresh_running() const {
    const QString src = current_playlist_source;
    if (src.isEmpty())
        return false;
    const std::vector<PlaylistFetchThread*> workers(_playlists->_playlist_workers.begin(),
                                                    _playlists->_playlist_workers.end());
    for (const PlaylistFetchThread* w : workers) {
        if (w && w->background && w->url == src && w->isRunning() && !w->_cancelled.load())
            return true;
    }
    return false;
}

void MainWindow::_set_playlist_header_busy(bool busy) {
    if (!playlistHeader)
        return;
    try {
        // Starting a refresh drops a showing message; its end leaves one alone.
        if (busy)
            _playlists->_playlist_header_msg_timer->stop();
        _refresh_playlist_header();
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("[PLAYLIST] Header busy state failed: ") + what(e));
    }
}

void MainWindow::_show_playlist_header_message(const QString& text, int msecs,
                                               const std::optional<QString>& detail) {
    if (!playlistHeader)
        return;
    try {
        playlistAgeLabel->setText(text);
        playlistAgeLabel->setToolTip(detail && !detail->isEmpty() ? plain_tooltip(*detail)
                                                                  : QString());
        // Restarting an active timer gives the new message its own full duration.
        _playlists->_playlist_header_msg_timer->start(msecs);
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("[PLAYLIST] Header message failed: ") + what(e));
    }
}

void MainWindow::_set_reload_icon(const QString& which) {
    // Frequent redraws keep the state: no reload of the icon, no re-polish.
    if (_playlists->_reload_icon_state == which)
        return;
    _playlists->_reload_icon_state = which;
    _apply_reload_button_theme(_playlists->_reload_icon_colour &&
                                       !_playlists->_reload_icon_colour->isEmpty()
                                   ? *_playlists->_reload_icon_colour
                                   : QStringLiteral("#1f1f1f"));
    reloadPlaylistButton->setProperty(
        "busy", which == QLatin1String("stop") ? QStringLiteral("true") : QStringLiteral("false"));
    // The style sheet's busy rule takes effect only after a re-polish.
    reloadPlaylistButton->style()->unpolish(reloadPlaylistButton);
    reloadPlaylistButton->style()->polish(reloadPlaylistButton);
}

void MainWindow::_apply_reload_button_theme(const QString& color) {
    if (!reloadPlaylistButton)
        return;
    try {
        _playlists->_reload_icon_colour = color;
        const QSize size(16, 16);
        const bool stopping = _playlists->_reload_icon_state.value_or(QStringLiteral("reload")) ==
                              QLatin1String("stop");
        const QString path = get_icon_path(stopping ? QStringLiteral("fa_stop.svg")
                                                    : QStringLiteral("fa_reload.svg"));
        const QIcon icon = QFileInfo(path).isFile() ? QIcon(path) : QIcon();
        if (icon.isNull() || icon.pixmap(size).isNull()) {
            reloadPlaylistButton->setIcon(
                style()->standardIcon(stopping ? QStyle::SP_MediaStop : QStyle::SP_BrowserReload));
        } else {
            reloadPlaylistButton->setIcon(_tint_icon(icon, color, size));
        }
        reloadPlaylistButton->setIconSize(size);
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("[PLAYLIST] Could not theme reload button: ") + what(e));
    }
}

void MainWindow::_apply_playlist_name_elision() {
    if (playlistNameLabel)
        playlistNameLabel->setFullText(_playlists->_playlist_full_name);
}

void MainWindow::_on_reload_button_clicked() {
    // Decided from the registry at click time, not from the icon shown.
    if (_playlist_refresh_running())
        cancel_playlist_refresh();
    else
        reload_current_playlist();
}
