// Transport and loudness controls of the running player: play and pause, stop, record, mute,
// volume with its on-screen message, and screenshots. Every player call is guarded: a failure
// writes one debug line and goes no further.
//
// In multiview, play and pause, the volume message and screenshots act on the active cell's
// player, and mute and volume on the grid-wide values that only the active cell hears.
#include "controls/osd_text.h"
#include "controls/toolbar_state.h"
#include "mainwindow/mainwindow.h"
#include "multiview/multiview_cell.h"
#include "multiview/multiview_state.h"
#include "multiview/multiview_widget.h"
#include "recording/recording_access.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/mpv_names.h"
#include "base/pysem.h"
#include "video/mpv_widget.h"
#include "video/player_handle.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace names = mpv_names;

namespace {

// Asks the player itself for the current value, unlike observed(), which gives the last reported
// one. A property with no value counts as false.
bool read_flag(PlayerHandle* player, const QString& name) {
    const auto v = player->get_property(name);
    return v && v->toBool();
}

} // namespace

// Null both without a video widget and with a widget that has no player yet, so callers test the
// result before use.
PlayerHandle* MainWindow::_main_player() const {
    return videoWidget ? videoWidget->player() : nullptr;
}

// The player must not be null, which callers check beforehand. The picture may be null; the text
// then goes out as it is, not fitted to a size.
void MainWindow::_show_osd_text(PlayerHandle* player, const QWidget* picture, const QString& text,
                                int duration_ms) {
    // A hidden picture has no size to fit to yet.
    const QString shown =
        picture && picture->isVisible() ? fit_osd_text(text, picture->size()) : text;
    // A note on the picture is a courtesy, sent without waiting for the player's core: one the
    // player refuses is a debug line, and the action that wanted it stands.
    guarded(QStringLiteral("[OSD] Could not show text: "), [&] {
        player->command_async({names::CMD_SHOW_TEXT, shown, QString::number(duration_ms)});
    });
}

void MainWindow::_show_osd_text(PlayerHandle* player, const QString& text, int duration_ms) const {
    _show_osd_text(player, _picture_of(player), text, duration_ms);
}

// Finds the widget by comparing player handles, the main widget first and then the cells of the
// grid. Null means that no widget shows this player, and the message is then sent unfitted.
const QWidget* MainWindow::_picture_of(const PlayerHandle* player) const {
    if (!player)
        return nullptr;
    if (videoWidget && videoWidget->player() == player)
        return videoWidget;
    if (multiview_widget)
        for (const MultiViewCell* cell : multiview_widget->cells)
            if (cell && cell->player_widget && cell->player_widget->player() == player)
                return cell->player_widget;
    return nullptr;
}

// Reads the real pause state and sets the opposite one explicitly. The icon changes after the
// command, so a command that throws leaves the icon as it was.
void MainWindow::_toolbar_toggle_play_pause() {
    const bool in_grid = multiview_active && multiview_widget;
    PlayerHandle* player = in_grid ? _active_cell_player() : _main_player();
    if (!player)
        return;
    guarded((in_grid ? QStringLiteral("[MultiView] Play/pause failed: ")
                     : QStringLiteral("Toolbar play/pause failed: ")),
            [&] {
                if (read_flag(player, names::PAUSE)) {
                    player->command({names::CMD_SET, names::PAUSE, QStringLiteral("no")});
                    _update_play_button_icon(false, true);
                } else {
                    player->command({names::CMD_SET, names::PAUSE, QStringLiteral("yes")});
                    _update_play_button_icon(true, true);
                }
            });
}

void MainWindow::_toolbar_stop() {
    // The recording is ended first, while the playback or the grid it belongs to is still there.
    if (recording::is_recording(*_recording))
        stop_recording();
    // In multiview, stop means leaving the grid; the early return keeps _stop_playback from
    // running after it.
    if (multiview_active) {
        debug_print(QStringLiteral("[MultiView] Stop pressed - exiting multi-view"));
        _exit_multiview(false);
        return;
    }
    _stop_playback();
}

void MainWindow::_toolbar_toggle_record() {
    toggle_recording();
    // The click flipped the checkable button; a refused start reports nothing, so the button
    // is put back to the real state here.
    _update_record_button_icon();
}

// Changes the mute for now only: unlike _set_muted, this path does not write the "muted" setting
// outside a grid.
void MainWindow::_toolbar_toggle_mute() {
    guarded(QStringLiteral("Toolbar mute failed: "), [&] {
        if (const std::optional<bool> muted = _flipped_mute())
            _mute_what_plays(*muted);
    });
}

// Works out the opposite of the present mute without applying it. In a grid that is the stored
// grid value, otherwise the main player's own answer. No value means there is no main player, and
// callers then do nothing.
std::optional<bool> MainWindow::_flipped_mute() {
    if (multiview_active && multiview_widget)
        return !_muted_shown().value_or(false);
    PlayerHandle* player = _main_player();
    if (!player)
        return std::nullopt;
    return !read_flag(player, names::MUTE);
}

// The two branches fail differently. In a grid the command has its own guard, so the stored mute
// and the button change even when the cell refuses. For the main player an exception passes to the
// caller's guard, which skips the button here and the stored setting in _set_muted.
void MainWindow::_mute_what_plays(bool muted) {
    if (multiview_active && multiview_widget) {
        // The grid's one mute, heard in its active cell; the hidden main player takes it when
        // the grid is left.
        _multiview->_multiview_global_muted = muted;
        guarded(QStringLiteral("[MultiView] Mute toggle failed for active cell ") +
                    QString::number(multiview_widget->active_cell_index) + QStringLiteral(": "),
                [&] {
                    if (PlayerHandle* cell = _active_cell_player())
                        cell->command({names::CMD_SET, names::MUTE,
                                       muted ? QStringLiteral("yes") : QStringLiteral("no")});
                });
        // Outside the guard because the button shows the grid's mute, which holds even when the
        // active cell has no player.
        _update_mute_button(muted);
        return;
    }
    PlayerHandle* player = _main_player();
    if (!player)
        return;
    player->command(
        {names::CMD_SET, names::MUTE, muted ? QStringLiteral("yes") : QStringLiteral("no")});
    _update_mute_button(muted);
}

// Uses the last reported value and does not query the player. An empty result means the state is
// unknown, which is different from not muted.
std::optional<bool> MainWindow::_muted_shown() const {
    if (multiview_active && multiview_widget)
        return _multiview->global_muted();
    PlayerHandle* player = _main_player();
    if (!player)
        return std::nullopt;
    const auto value = player->observed(names::MUTE);
    if (!value)
        return std::nullopt;
    return value->toBool();
}

// Turning the volume above zero also lifts a mute, while moving it to 0 leaves the mute as it is.
// In a grid the volume is stored before the command, so it is kept even if the active cell has no
// player.
void MainWindow::_toolbar_volume_changed(int value) {
    const bool wants_sound = value > 0;
    if (multiview_active && multiview_widget) {
        _multiview->_multiview_global_volume = double(value);
        guarded(
            QStringLiteral("[MultiView] Volume change failed for active cell ") +
                QString::number(multiview_widget->active_cell_index) + QStringLiteral(": "),
            [&] {
                if (PlayerHandle* cell = _active_cell_player()) {
                    cell->command({names::CMD_SET, names::VOLUME, py_float_repr(double(value))});
                    // Reached only after the cell has taken the volume. The grid's stored mute is
                    // cleared after the cell's own, so a refused unmute leaves the stored value
                    // and the button muted.
                    if (wants_sound && _multiview->global_muted()) {
                        cell->command({names::CMD_SET, names::MUTE, QStringLiteral("no")});
                        _multiview->_multiview_global_muted = false;
                        _update_mute_button(false);
                    }
                }
            });
        // The label follows the stored grid volume, so it is set whether or not the cell took the
        // command.
        if (toolbar_volume_label)
            toolbar_volume_label->setText(QString::number(value) + QLatin1Char('%'));
        return;
    }
    PlayerHandle* player = _main_player();
    if (!player)
        return;
    guarded(QStringLiteral("Toolbar volume failed: "), [&] {
        player->command({names::CMD_SET, names::VOLUME, py_float_repr(double(value))});
        if (wants_sound && read_flag(player, names::MUTE)) {
            player->command({names::CMD_SET, names::MUTE, QStringLiteral("no")});
            _update_mute_button(false);
        }
        // Inside the guard, unlike in the grid: if a command throws, the label keeps the old
        // percentage.
        if (toolbar_volume_label)
            toolbar_volume_label->setText(QString::number(value) + QLatin1Char('%'));
    });
}

void MainWindow::_update_mute_button(bool muted) {
    if (!toolbar_mute_btn)
        return;
    // setChecked emits toggled when the state changes; blocking the signals keeps a mere display
    // update from acting like a user's change. The previous blocking state is put back at the end,
    // so a block set by a caller survives.
    const bool blocked = toolbar_mute_btn->blockSignals(true);
    toolbar_mute_btn->setChecked(muted);
    toolbar_mute_btn->setIcon(_toolbar->toolbar_mute_icons.value(muted ? QStringLiteral("muted")
                                                                       : QStringLiteral("normal")));
    toolbar_mute_btn->blockSignals(blocked);
}

void MainWindow::_set_muted(bool muted) {
    // In a grid the menu mutes the grid, as the speaker does; its mute is stored when the
    // leave hands it to the main player.
    if (multiview_active && multiview_widget) {
        _mute_what_plays(muted);
        return;
    }
    if (!_main_player())
        return;
    // The setting is written after the player has taken the mute; if the command throws, the guard
    // ends the block and the old setting stays.
    guarded(QStringLiteral("Set mute failed: "), [&] {
        _mute_what_plays(muted);
        _update_config_value("muted", muted);
    });
    // Stands outside the guard, so the toolbar is synchronised after a refused command as well.
    _sync_toolbar_state_from_player();
}

// The guard is for _flipped_mute, whose query to the player can throw before _set_muted is
// reached.
void MainWindow::_toggle_mute() {
    guarded(QStringLiteral("Toggle mute failed: "), [&] {
        if (const std::optional<bool> muted = _flipped_mute())
            _set_muted(*muted);
    });
}

// Steps from the slider's value, clamps to 0..200 and then drops the fraction: 198 + 5 gives 200,
// 3 - 5 gives 0, and 50 + 2.5 gives 52.
void MainWindow::_adjust_volume(double delta) {
    if (!toolbar_volume_slider) {
        _adjust_volume_direct(delta);
        return;
    }
    const double current = toolbar_volume_slider->value();
    const int value = static_cast<int>(std::trunc(std::max(0.0, std::min(200.0, current + delta))));
    // QSlider emits valueChanged only when the value really changes. At the limit, where 200 + 5
    // is 200 again, setValue would do nothing, so the handler is called directly; it sends the
    // volume again and lifts a mute.
    if (value != toolbar_volume_slider->value())
        toolbar_volume_slider->setValue(value);
    else
        _toolbar_volume_changed(value);
    _show_volume_osd(value);
}

// Stands in when there is no slider to step from. The player's own volume is the base and
// fractions are kept, so 62.5 + 5 becomes 67.5.
void MainWindow::_adjust_volume_direct(double delta) {
    PlayerHandle* player = _main_player();
    if (!player)
        return;
    double volume = 100.0;
    try {
        const auto v = player->get_property(names::VOLUME);
        bool ok = false;
        const double read = v ? v->toDouble(&ok) : 0.0;
        // A missing or non-numeric value leaves ok false and keeps 100. NaN must be kept out as
        // well: it compares false with everything, so the clamp below would turn it into 200, the
        // loudest setting.
        if (ok && std::isfinite(read))
            volume = read;
    } catch (const std::exception&) {
        // An unreadable volume counts as 100, the player's own start value.
    }
    const double target = std::max(0.0, std::min(200.0, volume + delta));
    guarded(QStringLiteral("Adjust volume failed: "), [&] {
        player->command({names::CMD_SET, names::VOLUME, py_float_repr(target)});
        if (target > 0 && read_flag(player, names::MUTE)) {
            player->command({names::CMD_SET, names::MUTE, QStringLiteral("no")});
            _update_mute_button(false);
        }
        _sync_toolbar_state_from_player();
    });
}

// The marker and the doubled percent sign are replaced by hand after translation: with 55,
// "Volume: %d%%" becomes "Volume: 55%%" and then "Volume: 55%".
void MainWindow::_show_volume_osd(int value) {
    PlayerHandle* player =
        multiview_active && multiview_widget ? _active_cell_player() : _main_player();
    if (!player)
        return;
    QString text = tr("Volume: %d%%");
    text.replace(QStringLiteral("%d"), QString::number(value));
    text.replace(QStringLiteral("%%"), QStringLiteral("%"));
    _show_osd_text(player, text, 1200);
}

void MainWindow::_toolbar_screenshot() {
    if (multiview_active && multiview_widget) {
        PlayerHandle* cell = _active_cell_player();
        if (!cell)
            return;
        guarded(QStringLiteral("[MultiView] Screenshot failed: "), [&] {
            cell->command({names::CMD_SCREENSHOT});
            const MultiViewCell* active =
                multiview_widget->cells[multiview_widget->active_cell_index];
            // The folder is read from the active cell's own widget. If it is empty, the screenshot
            // has still been requested, but no message is shown.
            const QString folder = active->player_widget->screenshot_dir;
            if (!folder.isEmpty())
                _show_osd_text(
                    cell, tr("Screenshot saved to %s").replace(QStringLiteral("%s"), folder), 2000);
        });
        return;
    }
    PlayerHandle* player = _main_player();
    if (!player)
        return;
    // A plain try instead of guarded, because a failure here is also shown on the picture and not
    // just written to the debug output.
    try {
        player->command({names::CMD_SCREENSHOT});
        const QString folder = videoWidget->screenshot_dir;
        if (!folder.isEmpty())
            _show_osd_text(
                player, tr("Screenshot saved to %s").replace(QStringLiteral("%s"), folder), 2000);
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("Toolbar screenshot failed: ") + error_text(e));
        _show_osd_text(player, tr("Screenshot failed"), 1500);
    }
}
