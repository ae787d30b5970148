// Deinterlacing (a labelled entry at the head of each player's video filter chain, saved) and the
// extra-stereo entry of the main player's audio filter chain (not saved).
#include "mainwindow/mainwindow.h"

#include "base/debug.h"
#include "base/mpv_names.h"
#include "playback/playback_rules.h"
#include "video/mpv_widget.h"

namespace {

const QString EXTRASTEREO = QStringLiteral("@extrastereo:extrastereo");

QString on_off(bool enabled) {
    return enabled ? QStringLiteral("yes") : QStringLiteral("no");
}

void set_deinterlace(PlayerHandle* player, bool enabled) {
    if (enabled)
        player->command({mpv_names::CMD_VF, mpv_names::FILTER_PRE, mpv_names::DEINTERLACE_FILTER});
    else
        player->command(
            {mpv_names::CMD_VF, mpv_names::FILTER_REMOVE, mpv_names::DEINTERLACE_LABEL});
}

} // namespace

bool MainWindow::_is_deinterlace_enabled() const {
    if (!videoWidget || !videoWidget->player)
        return false;
    if (_is_filter_active(mpv_names::VF, mpv_names::DEINTERLACE_LABEL.mid(1)))
        return true;
    // A player told to deinterlace every frame deinterlaces too.
    try {
        return playback::deinterlace_value_on(
            videoWidget->player->get_property(mpv_names::DEINTERLACE));
    } catch (const std::exception&) {
        return false;
    }
}

void MainWindow::_apply_deinterlace(bool enabled) {
    const QString value = on_off(enabled);
    int count = 0;
    for (::PlayerHandle* player : _all_players()) {
        try {
            set_deinterlace(player, enabled);
            ++count;
        } catch (const std::exception& e) {
            debug_print(QStringLiteral("Apply deinterlace failed: ") + QString::fromUtf8(e.what()));
        }
    }
    debug_print(QStringLiteral("Deinterlace applied: ") + value + QStringLiteral(" to ") +
                QString::number(count) + QStringLiteral(" player(s)"));
}

void MainWindow::_toggle_deinterlace(bool enabled) {
    if (!videoWidget || !videoWidget->player)
        return;
    try {
        set_deinterlace(videoWidget->player.get(), enabled);
        videoWidget->player->command({mpv_names::CMD_SHOW_TEXT,
                                      enabled ? tr("Deinterlace On") : tr("Deinterlace Off"),
                                      QStringLiteral("2000")});
        _update_config_value("deinterlaceEnabled", enabled);
        debug_print(QStringLiteral("Deinterlace toggled and saved: ") +
                    (enabled ? QStringLiteral("True") : QStringLiteral("False")));
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("Toggle deinterlace failed: ") + QString::fromUtf8(e.what()));
    }
}

bool MainWindow::_is_filter_active(const QString& prop, const QString& label) const {
    if (!videoWidget || !videoWidget->player)
        return false;
    QStringList entries;
    try {
        entries = playback::filter_entry_texts(videoWidget->player->get_property(prop));
    } catch (const std::exception&) {
        return false;
    }
    return std::any_of(entries.cbegin(), entries.cend(),
                       [&](const QString& entry) { return entry.contains(label); });
}

bool MainWindow::_is_extrastereo_active() const {
    return _is_filter_active(mpv_names::AF, QStringLiteral("extrastereo"));
}

void MainWindow::_toggle_extrastereo(bool enabled) {
    if (!videoWidget || !videoWidget->player)
        return;
    PlayerHandle* player = videoWidget->player.get();
    try {
        const bool active = _is_extrastereo_active();
        if (enabled && !active) {
            try {
                player->command({mpv_names::CMD_CHANGE_LIST, mpv_names::AF, mpv_names::LIST_APPEND,
                                 EXTRASTEREO});
            } catch (const std::exception&) {
                player->command({mpv_names::CMD_AF, mpv_names::AF_ADD, EXTRASTEREO});
            }
        } else if (!enabled && active) {
            try {
                player->command({mpv_names::CMD_CHANGE_LIST, mpv_names::AF, mpv_names::LIST_REMOVE,
                                 EXTRASTEREO});
            } catch (const std::exception&) {
                player->command(
                    {mpv_names::CMD_AF, mpv_names::AF_REMOVE, QStringLiteral("@extrastereo")});
            }
        }
        player->command({mpv_names::CMD_SHOW_TEXT,
                         enabled ? tr("Extrastereo On") : tr("Extrastereo Off"),
                         QStringLiteral("2000")});
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("Toggle extrastereo failed: ") + QString::fromUtf8(e.what()));
    }
    _sync_toolbar_state_from_player();
}
