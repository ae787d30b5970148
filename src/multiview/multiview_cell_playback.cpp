// The stream side of a multiview cell: its player, loads, switches and reconnects.
#include "base/debug.h"
#include "base/guarded.h"
#include "base/mpv_names.h"
#include "multiview/multiview_cell.h"
#include "video/mpv_player.h"

#include <QLabel>
#include <QTimer>
#include <QWindow>
#include <stdexcept>
#include <utility>

namespace names = mpv_names;

void MultiViewCell::start_player() {
    if (!player_widget || player_widget->player() || player_coming || _released)
        return;
    start_player(player_widget->player_maker()());
}

void MultiViewCell::start_player(std::unique_ptr<MpvPlayer> made) {
    if (!player_widget || player_widget->player())
        return;
    player_widget->adopt_player(std::move(made));
    // The player draws into this window: it ends before the window is destroyed.
    if (QWindow* window = player_widget->windowHandle())
        window->installEventFilter(this);
    _set_muted(true);
}

void MultiViewCell::_set_muted(bool muted) {
    if (!player_widget || !player_widget->player()) {
        _debug(QStringLiteral("Failed to set mute: no player"));
        return;
    }
    try {
        player_widget->player()->set_property_async(names::MUTE, muted);
    } catch (const std::exception& e) {
        _debug(QStringLiteral("Failed to set mute: ") + error_text(e));
    }
}

void MultiViewCell::play_stream(const QString& url, const QString& name, const QString& logo) {
    if (url.isEmpty()) {
        stop_stream();
        return;
    }
    try {
        start_player();
    } catch (const std::exception& e) {
        // The cell shows its error and keeps the stream for a retry; the grid goes on.
        _debug(QStringLiteral("Could not create the player: ") + error_text(e));
        channel_url = url;
        channel_name = name;
        channel_logo = logo;
        _hide_loading();
        placeholder->setText(_numbered(tr("Cell {num}\n\nFailed to load\nRight-click to retry")));
        placeholder->show();
        emit stream_changed();
        return;
    }
    _reconnect_attempt = 0;
    _reconnect_timer->stop();
    _show_loading(name);
    if (!channel_url.isEmpty()) {
        _debug(QStringLiteral("Stopping current stream before loading new one"));
        try {
            if (player_widget->player())
                player_widget->player()->command_async({names::CMD_STOP});
        } catch (const std::exception&) {
            // The load that follows replaces the stream whether or not the stop was taken.
        }
        // A refusal of the stopped stream's load that comes back during the delay is dropped.
        ++_load_serial;
        _pending_url = url;
        _pending_name = name;
        _pending_logo = logo;
        QTimer::singleShot(SWITCH_DELAY_MS, this, &MultiViewCell::_load_pending_stream);
        return;
    }
    _do_play_stream(url, name, logo);
}

void MultiViewCell::_load_pending_stream() {
    const QString url = _pending_url.value_or(QString());
    const QString name = _pending_name.value_or(QString());
    const QString logo = _pending_logo.value_or(QString());
    _pending_url.reset();
    _pending_name.reset();
    _pending_logo.reset();
    if (!url.isEmpty())
        _do_play_stream(url, name, logo);
}

void MultiViewCell::_do_play_stream(const QString& url, const QString& name, const QString& logo) {
    channel_url = url;
    channel_name = name;
    channel_logo = logo;
    _debug(QStringLiteral("Playing: ") + name + QStringLiteral(" (") + redact(url).left(50) +
           QStringLiteral("...)"));
    player_widget->playback_started = false;
    player_widget->current_url.set(url);
    if (!player_widget->player()) {
        if (!player_coming)
            _debug(QStringLiteral("Could not unpause before loading: no player"));
    } else {
        try {
            player_widget->player()->set_property_async(names::PAUSE, false);
        } catch (const std::exception& e) {
            _debug(QStringLiteral("Could not unpause before loading: ") + error_text(e));
        }
    }
    emit stream_changed();
    name_label->setText(name);
    if (!name.isEmpty() && _chrome_visible) {
        _position_name_label();
        name_label->show();
    } else {
        name_label->hide();
    }
    if (!player_widget->player() && player_coming) {
        _load_on_adoption = true; // loaded once the player is here
        return;
    }
    try {
        _send_load(url, false);
    } catch (const std::exception& e) {
        _on_load_failed(false, error_text(e));
    }
}

void MultiViewCell::load_waiting_stream() {
    if (!std::exchange(_load_on_adoption, false) || channel_url.isEmpty())
        return;
    if (!player_widget->player()) {
        // None could be made there: the cell's own play tries and shows the failure.
        const QString url = std::exchange(channel_url, QString());
        const QString name = channel_name;
        const QString logo = channel_logo;
        play_stream(url, name, logo);
        return;
    }
    try {
        _send_load(channel_url, false);
    } catch (const std::exception& e) {
        _on_load_failed(false, error_text(e));
    }
}

void MultiViewCell::_send_load(const QString& url, bool reconnect) {
    if (!player_widget->player())
        throw std::runtime_error("no player");
    // Sent without waiting: a player that has just been made is busy bringing up its video
    // output. A later refusal comes back on the player's event thread (or at once from a player
    // that answers at once) and is handled as one made at once; a newer load or a stop drops it.
    const int serial = ++_load_serial;
    player_widget->player()->command_async({names::CMD_LOADFILE, url, names::LOADFILE_REPLACE},
                                           [this, serial, reconnect](int error, const QVariant&) {
                                               if (error < 0)
                                                   emit _loadRefused(serial, reconnect, error);
                                           });
}

void MultiViewCell::_on_load_refused(int serial, bool reconnect, int error) {
    if (serial == _load_serial)
        _on_load_failed(reconnect, QStringLiteral("loadfile refused (error %1)").arg(error));
}

void MultiViewCell::_on_load_failed(bool reconnect, const QString& error) {
    if (reconnect) {
        _debug(QStringLiteral("Reconnect failed: ") + error);
        _on_stream_ended();
        return;
    }
    _debug(QStringLiteral("Failed to loadfile, trying play(): ") + error);
    try {
        player_widget->play(channel_url);
    } catch (const std::exception& e) {
        _debug(QStringLiteral("Failed to play: ") + error_text(e));
        name_label->hide();
        placeholder->setText(_numbered(tr("Cell {num}\n\nFailed to load\nRight-click to retry")));
        placeholder->show();
    }
}

void MultiViewCell::_on_playback_started() {
    // A released player's event thread may report on until it is stopped: nothing of it counts.
    if (_released)
        return;
    _debug(QStringLiteral("Playback started: ") + channel_name);
    _reconnect_attempt = 0;
    _reconnect_timer->stop();
    _hide_loading();
    emit stream_changed();
}

void MultiViewCell::_on_playback_failed() {
    if (_released)
        return;
    _debug(QStringLiteral("Playback failed: ") + channel_name);
    _hide_loading();
    placeholder->setText(_numbered(tr("Cell {num}\n\nStream unavailable\nRight-click to change")));
    placeholder->show();
}

void MultiViewCell::_on_stream_ended() {
    if (_released || channel_url.isEmpty() || _reconnect_timer->isActive())
        return;
    const int steps = static_cast<int>(RECONNECT_DELAYS_MS.size());
    if (_reconnect_attempt >= steps) {
        _debug(QStringLiteral("Stream did not come back after %1 attempts, giving up")
                   .arg(_reconnect_attempt));
        _hide_loading();
        _show_panel_text(_numbered(tr("Cell {num}\n\nStream unavailable\nRight-click to change")));
        return;
    }
    const int delay = RECONNECT_DELAYS_MS[static_cast<size_t>(_reconnect_attempt)];
    ++_reconnect_attempt;
    _debug(QStringLiteral("Stream ended, reconnecting in %1 ms (attempt %2)")
               .arg(delay)
               .arg(_reconnect_attempt));
    _show_reconnecting();
    _reconnect_timer->start(delay);
}

bool MultiViewCell::reconnecting() const {
    return !_released && !channel_url.isEmpty() && _reconnect_timer->isActive();
}

void MultiViewCell::_retry_current_stream() {
    if (channel_url.isEmpty())
        return;
    _debug(QStringLiteral("Reconnecting: ") + channel_name);
    if (!player_widget->player())
        return;
    try {
        player_widget->player()->set_property_async(names::PAUSE, false);
    } catch (const std::exception& e) {
        _debug(QStringLiteral("Could not clear pause before reconnecting: ") + error_text(e));
    }
    try {
        player_widget->playback_started = false;
        _send_load(channel_url, true);
    } catch (const std::exception& e) {
        _on_load_failed(true, error_text(e));
    }
}

void MultiViewCell::stop_stream() {
    _reconnect_timer->stop();
    _load_on_adoption = false;
    _reconnect_attempt = 0;
    channel_url.clear();
    channel_name.clear();
    // The player plays nothing now (a PIN given for the stream was for that play alone).
    if (player_widget)
        player_widget->current_url.set(std::nullopt);
    // A switch still waiting out its delay would bring the removed stream back.
    _pending_url.reset();
    _pending_name.reset();
    _pending_logo.reset();
    // Nor does a late refusal of the removed stream's load.
    ++_load_serial;
    try {
        if (player_widget->player())
            player_widget->player()->command_async({names::CMD_STOP});
    } catch (const std::exception&) {
        // The cell is emptied all the same; a stream that would not stop ends with its player.
    }
    name_label->hide();
    _hide_loading();
    placeholder->show();
    _update_placeholder_text();
    emit stream_stopped();
}

bool MultiViewCell::release(std::function<void()> ended) {
    _released = true;
    _reconnect_timer->stop();
    // Nothing of this cell loads again: a switch waiting out its delay finds no stream.
    _pending_url.reset();
    _pending_name.reset();
    _pending_logo.reset();
    _load_on_adoption = false;
    return player_widget && player_widget->end_player_elsewhere(std::move(ended));
}

void MultiViewCell::cleanup() {
    _reconnect_timer->stop();
    if (!player_widget)
        return;
    try {
        player_widget->cleanup();
    } catch (const std::exception& e) {
        _debug(QStringLiteral("Cleanup error: ") + error_text(e));
    }
}
