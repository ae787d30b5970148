// The cells of the multiview grid as the main window handles them: one audible cell (the active
// one) with the grid-wide mute and volume, the toolbar following it, a cell maximised by a
// double click (with full screen) or from its menu, the cell menu, and the channel choice for a
// cell through the channel picker.
#include "base/guarded.h"
#include "base/json_text.h"
#include "browser/browser_access.h"
#include "mainwindow/mainwindow.h"
#include "multiview/channel_picker_dialog.h"
#include "multiview/multiview_cell.h"
#include "multiview/multiview_state.h"
#include "multiview/multiview_widget.h"

#include "base/debug.h"
#include "base/mpv_names.h"
#include "base/prompter.h"
#include "base/pysem.h"
#include "video/mpv_widget.h"
#include "video/player_handle.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace names = mpv_names;
using Json = nlohmann::ordered_json;

namespace {

// Gives the flag as the text handed to the player's set command for its mute property.
QString mute_word(bool muted) {
    return muted ? QStringLiteral("yes") : QStringLiteral("no");
}

} // namespace

// ---- The active cell's player, for the controls and the roads that start a stream ----

PlayerHandle* MainWindow::_active_cell_player() const {
    // This check is needed although _play_target makes the same one: outside multiview that method
    // answers with the main video widget, whose player must not pass for a cell's.
    if (!multiview_active || !multiview_widget)
        return nullptr;
    MPVWidget* const target = _play_target();
    return target ? target->player() : nullptr;
}

// Has three outcomes: the main video widget while the grid is off, the active cell's player widget
// while it is on, or nullptr when no valid cell is active. Callers have to test the result before
// they use it.
MPVWidget* MainWindow::_play_target() const {
    if (!multiview_active || !multiview_widget)
        return videoWidget;
    const int index = multiview_widget->active_cell_index;
    // With four cells, indexes 0 to 3 pass, while -1 and 4 give nullptr instead of reading outside
    // the list.
    if (index < 0 || index >= static_cast<int>(multiview_widget->cells.size()))
        return nullptr;
    MultiViewCell* cell = multiview_widget->cells[index];
    return cell ? cell->player_widget : nullptr;
}

// False tells the caller that the grid is off and nothing was done here. True means that the
// request went to the active cell, not that the stream has been seen to start.
bool MainWindow::_play_in_active_cell(const QString& url, const QString& name,
                                      const QString& category) {
    if (!multiview_active || !multiview_widget)
        return false;
    const int index = multiview_widget->active_cell_index;
    debug_print(QStringLiteral("[MultiView] Playing in active cell ") + QString::number(index) +
                QStringLiteral(": ") + name);
    _play_in_multiview_cell(index, url, name, QString(), category);
    // The sound is routed again after 200 ms, from the event loop. The lambda keeps no cell index,
    // so it serves whichever cell is active by then, and with the window as context it does not
    // run once the window is gone.
    QTimer::singleShot(200, this, [this] { _apply_audio_to_active_cell(); });
    return true;
}

// ---- Sound ----

void MainWindow::_set_toolbar_audio_controls(bool muted, double volume) {
    _update_mute_button(muted);
    _update_toolbar_volume(volume);
}

// Goes through all cells so that only the active one can be heard. With active cell 2 of four,
// mute off and volume 55, cell 2 gets mute "no" and volume 55, while cells 0, 1 and 3 get mute
// "yes". The muted cells get no volume, since they receive the current one here when they become
// active.
void MainWindow::_apply_audio_to_active_cell() {
    if (!multiview_widget)
        return;
    // Mute and volume are read from the grid's shared state and not from a player, so they stay
    // the same when another cell becomes active.
    const bool muted = _multiview->global_muted();
    const double volume = _multiview->global_volume();
    const int active = multiview_widget->active_cell_index;
    debug_print(QStringLiteral("[MultiView] Audio routing: active cell=") +
                QString::number(active) + QStringLiteral(", global_muted=") +
                (muted ? QStringLiteral("True") : QStringLiteral("False")) +
                QStringLiteral(", volume=") + py_float_repr(volume));
    for (MultiViewCell* cell : multiview_widget->cells) {
        if (!cell)
            continue;
        // The try sits inside the loop so that a cell whose player throws is logged and the cells
        // after it still get their sound.
        try {
            PlayerHandle* player = cell->player_widget ? cell->player_widget->player() : nullptr;
            if (!player)
                continue;
            // Sent without waiting: a cell's player may still be bringing up its video output.
            if (cell->cell_index == active) {
                player->command_async({names::CMD_SET, names::MUTE, mute_word(muted)});
                player->command_async({names::CMD_SET, names::VOLUME, py_float_repr(volume)});
            } else {
                // Inactive cells are muted whatever the grid-wide flag says.
                player->command_async({names::CMD_SET, names::MUTE, mute_word(true)});
            }
        } catch (const std::exception& e) {
            debug_print(QStringLiteral("[MultiView] Failed to apply audio to cell ") +
                        QString::number(cell->cell_index) + QStringLiteral(": ") + error_text(e));
        }
    }
    // Reached even when no cell has a player, so the toolbar shows the grid's sound in an empty
    // grid too.
    _set_toolbar_audio_controls(muted, volume);
}

// The sound follows active_cell_index while the play button follows the argument. The cell must
// therefore already be the active one when this is called, or the two would describe different
// cells.
void MainWindow::_sync_toolbar_to_active_cell(int cell_index) {
    if (!multiview_active || !multiview_widget)
        return;
    if (cell_index < 0 || cell_index >= static_cast<int>(multiview_widget->cells.size()))
        return;
    // Done before the player check below, so the other cells are muted even if this cell has no
    // player.
    _apply_audio_to_active_cell();
    MultiViewCell* cell = multiview_widget->cells[cell_index];
    PlayerHandle* player = cell && cell->player_widget ? cell->player_widget->player() : nullptr;
    if (!player)
        return;
    guarded(QStringLiteral("[MultiView] Toolbar sync error: "), [&] {
        const auto pause = player->observed(names::PAUSE);
        // A pause state that has not been observed counts as not paused.
        const bool is_paused = pause && pause->toBool();
        // Whether the cell is playing is judged by its having a channel URL, not by asking the
        // player. A paused stream thus passes true for both flags.
        const bool is_playing = !cell->channel_url.isEmpty();
        _update_play_button_icon(is_paused, is_playing);
        debug_print(QStringLiteral("[MultiView] Toolbar sync: cell ") +
                    QString::number(cell_index) + QStringLiteral(", paused=") +
                    (is_paused ? QStringLiteral("True") : QStringLiteral("False")));
    });
}

// Hands the grid's sound to the main player, the toolbar and the saved settings, in that order.
// The last two steps stand outside the guarded block and do not need a main player to exist.
void MainWindow::_apply_global_audio_to_main_player() {
    const bool muted = _multiview->global_muted();
    const double volume = _multiview->global_volume();
    debug_print(QStringLiteral("[MultiView] Applying global audio to main player: muted=") +
                (muted ? QStringLiteral("True") : QStringLiteral("False")) +
                QStringLiteral(", volume=") + py_float_repr(volume));
    guarded(QStringLiteral("[MultiView] Failed to apply audio to main player: "), [&] {
        if (PlayerHandle* player = _main_player()) {
            // Sent without waiting: a resumed stream keeps the player's core busy opening it.
            player->command_async({names::CMD_SET, names::MUTE, mute_word(muted)});
            player->command_async({names::CMD_SET, names::VOLUME, py_float_repr(volume)});
        }
    });
    _set_toolbar_audio_controls(muted, volume);
    // Not left to the player's reports of them: at a close the player ends before they come,
    // and the report of an ended player is dropped.
    _store_multiview_audio();
}

void MainWindow::_store_multiview_audio() {
    // A sound the grid left as it found it is not written again: a close with nothing else
    // pending then writes no file.
    const double volume = _multiview->global_volume();
    const bool muted = _multiview->global_muted();
    // Numbers are compared by value, so a stored integer 50 equals a volume of 50.0 and is not
    // written again. A stored value of another type, such as the text "50", differs and is
    // replaced.
    if (json_member(config, "volume") != Json(volume))
        save_volume(volume);
    if (json_member(config, "muted") != Json(muted))
        save_mute(muted);
}

// Starts a chosen channel in a cell once the lock admits it. When it is not admitted nothing is
// played here, and the callback given to the lock runs the whole method again with the same
// arguments.
void MainWindow::on_channel_selected(int cell_index, const QString& url, const QString& name,
                                     const QString& logo, const QString& category,
                                     bool category_unlocked, bool saved_row) {
    if (!multiview_widget || cell_index < 0 ||
        cell_index >= static_cast<int>(multiview_widget->cells.size()))
        return;
    MultiViewCell* cell = multiview_widget->cells[cell_index];
    // Filled in by the lock check, and passed on to the cell below in place of the category that
    // came in.
    QString found;
    // The picker's row shows the stream under its category.
    const StreamRoad road{category, !category.isEmpty(), category_unlocked, saved_row};
    if (!cell || !_lock_admits(
                     url, road,
                     [=, this] {
                         // The lambda holds copies of the strings, because the references may be
                         // dead when it runs. It holds the index instead of the cell pointer, so
                         // the new run checks the range and looks the cell up again.
                         on_channel_selected(cell_index, url, name, logo, category,
                                             category_unlocked, saved_row);
                     },
                     cell->player_widget, &found))
        return;
    _play_in_multiview_cell(cell_index, url, name, logo, found);
    QTimer::singleShot(200, this, [this] { _apply_audio_to_active_cell(); });
}

// ---- Maximising a cell ----

void MainWindow::_on_multiview_cell_double_click(int cell_index) {
    if (!multiview_widget)
        return;
    // While any cell is maximised a double click goes back to the grid, and the clicked index is
    // not used.
    if (multiview_widget->is_cell_maximized()) {
        debug_print(QStringLiteral("[MultiView] Double-click: restoring grid view"));
        _restore_multiview_cell();
        return;
    }
    debug_print(QStringLiteral("[MultiView] Double-click: cell ") + QString::number(cell_index) +
                QStringLiteral(" to fullscreen"));
    multiview_widget->maximize_cell(cell_index, true);
    // The flag is set only when this click turns full screen on. If the window was already full
    // screen the flag stays as it was, so restoring the grid does not end a full screen the user
    // had chosen before.
    if (!is_fullscreen) {
        _multiview_cell_fullscreen = true;
        toggle_fullscreen();
    }
}

void MainWindow::_restore_multiview_cell() {
    if (!multiview_widget)
        return;
    // The flag is copied and cleared before anything else happens, so a second call, even one made
    // from within the steps below, finds it false and does not toggle again.
    const bool entered_fullscreen = _multiview_cell_fullscreen;
    _multiview_cell_fullscreen = false;
    multiview_widget->restore_grid();
    // Both conditions count: if full screen was left in the meantime, toggling would turn it on
    // again.
    if (entered_fullscreen && is_fullscreen)
        toggle_fullscreen();
}

// ---- The cell menu ----

void MainWindow::_connect_multiview_cell_menus() {
    // May be run repeatedly for the same cells, as each signal is disconnected before it is
    // connected. Without that, one right click would reach the menu handler once for every earlier
    // run.
    if (!multiview_widget)
        return;
    for (int i = 0; i < static_cast<int>(multiview_widget->cells.size()); ++i) {
        MultiViewCell* cell = multiview_widget->cells[i];
        if (!cell)
            continue;
        // This drops every receiver of the signal, whereas the disconnects for the two other
        // signals drop only the window's own connections and leave other listeners alone.
        disconnect(cell, &MultiViewCell::right_clicked, nullptr, nullptr);
        // The lambda keeps the cell's position in the list, so this must run again when the cells
        // are replaced or reordered.
        connect(cell, &MultiViewCell::right_clicked, this,
                [this, i](const QPoint& pos) { _show_multiview_cell_menu(i, pos); });
        // A cell cleared: what waited to play there is dropped.
        disconnect(cell, &MultiViewCell::stream_stopped, this, nullptr);
        // The player widget is the one the cell has at this moment. QPointer turns null if that
        // widget is deleted, so no dangling pointer is passed on.
        connect(
            cell, &MultiViewCell::stream_stopped, this,
            [this, player = QPointer<MPVWidget>(cell->player_widget)] { _place_moves_on(player); });
        if (cell->player_widget) {
            disconnect(cell->player_widget, &MPVWidget::audioOutputOpened, this, nullptr);
            connect(cell->player_widget, &MPVWidget::audioOutputOpened, this,
                    &MainWindow::_note_audio_output);
        }
    }
}

void MainWindow::_show_multiview_cell_menu(int cell_index, const QPoint& pos) {
    // Checked before anything is created, so a refused request leaves no menu or actions behind.
    if (!_multiview->_menu_debounce.allow(_multiview->_menu_clock())) {
        debug_print(QStringLiteral("[MultiView] Menu debounced for cell ") +
                    QString::number(cell_index) + QStringLiteral(" (too soon)"));
        return;
    }
    debug_print(QStringLiteral("[MultiView] Showing cell menu for cell ") +
                QString::number(cell_index) + QStringLiteral(" at ") + QString::number(pos.x()) +
                QStringLiteral(", ") + QString::number(pos.y()));
    if (!multiview_widget) {
        debug_print(QStringLiteral("[MultiView] No multiview_widget - cannot show menu"));
        return;
    }
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("multiviewCellMenu"));
    // The entries are the window's children; they go with the menu.
    auto add = [this, menu](const QString& text, auto&& on_trigger) {
        // The action belongs to the window, so deleting the menu would not delete it. The link to
        // the menu's destroyed signal does that, or each opened menu would leave its actions on
        // the window.
        auto* action = new QAction(text, this);
        connect(menu, &QObject::destroyed, action, &QObject::deleteLater);
        connect(action, &QAction::triggered, this, on_trigger);
        menu->addAction(action);
        return action;
    };
    add(tr("Change Stream..."), [this, cell_index] {
        // The picker runs an event loop of its own, so it is started from a timer and not from
        // inside the handler of the menu entry.
        QTimer::singleShot(50, this, [this, cell_index] { _pick_channel_for_cell(cell_index); });
    });
    const auto& cells = multiview_widget->cells;
    // The entry is offered only for an existing cell that has a channel.
    if (cell_index >= 0 && cell_index < static_cast<int>(cells.size()) && cells[cell_index] &&
        !cells[cell_index]->channel_url.isEmpty()) {
        // The menu runs an event loop while open, and the cell may be deleted in that time. The
        // entry then does nothing.
        QPointer<MultiViewCell> cell = cells[cell_index];
        add(tr("Remove Stream"), [cell] {
            if (cell)
                cell->stop_stream();
        });
    }
    menu->addSeparator();
    add(tr("Set as Active (Audio)"), [this, cell_index] {
        if (multiview_widget)
            multiview_widget->set_active_cell(cell_index);
    });
    if (multiview_widget->is_cell_maximized()) {
        QPointer<MultiViewWidget> grid = multiview_widget;
        add(tr("Restore Grid"), [grid] {
            if (grid)
                grid->restore_grid();
        });
    } else {
        add(tr("Maximize Cell"), [this, cell_index] {
            if (multiview_widget)
                multiview_widget->maximize_cell(cell_index, false);
        });
    }
    menu->addSeparator();
    // After the menu has returned: leaving deletes the cell whose click may have opened it.
    add(tr("Exit Multi-View"),
        [this] { QTimer::singleShot(0, this, [this] { _exit_multiview(false, true); }); });
    // Blocks until the menu closes. Only then is the menu handed to deleteLater, which takes the
    // actions with it.
    menu->exec(pos);
    menu->deleteLater();
}

void MainWindow::_pick_channel_for_cell(int cell_index) {
    const Json playlists = _get_config_dict("savedPlaylists");
    const Json accounts = _get_xtream_accounts();
    // One source is enough: open channels, a saved playlist or an account. The type tests matter
    // because empty() is false for a JSON number or text, which would otherwise count as a source.
    const bool has_sources = browser::has_open_channels(*_browser) ||
                             (playlists.is_object() && !playlists.empty()) ||
                             (accounts.is_array() && !accounts.empty());
    if (!has_sources) {
        prompter().warning(this, tr("No Sources"),
                           tr("No playlists or Xtream API accounts configured.") +
                               QLatin1Char('\n') +
                               tr("Please add a playlist or Xtream API account first."));
        return;
    }
    // The dialog lives on the stack and exec() below blocks, so the handler may hold it by
    // reference: the connection ends when the dialog is destroyed.
    ChannelPickerDialog dialog(*this, this);
    connect(
        &dialog, &ChannelPickerDialog::channel_selected, this,
        [this, cell_index, &dialog](const QString& url, const QString& name, const QString& logo) {
            // The signal carries no category, so it is read from the dialog. Without a selected
            // channel it is empty, and on_channel_selected then treats the stream as not shown
            // under a category.
            const QString category =
                dialog.selected_channel ? dialog.selected_channel->category : QString();
            // The open playlist's rows are a saved row's own road only when it is saved.
            const bool saved_row =
                dialog.current_source_type != QLatin1String("current") || _open_playlist_is_saved();
            // Runs while the dialog still exists, which lets it pass on whether the category was
            // unlocked there.
            on_channel_selected(cell_index, url, name, logo, category,
                                dialog.is_category_unlocked(category), saved_row);
        });
    dialog.exec();
}

// Finds the cell under a screen position, or nothing when the point lies outside all cells, for
// example in a gap between them.
std::optional<int> MainWindow::_get_multiview_cell_at_pos(const QPoint& global_pos) const {
    if (!multiview_widget)
        return std::nullopt;
    for (int i = 0; i < static_cast<int>(multiview_widget->cells.size()); ++i) {
        MultiViewCell* cell = multiview_widget->cells[i];
        // The point is turned into the cell's own coordinates, where rect() starts at 0,0. For a
        // 400 by 300 cell with its corner at 500,200 on the screen, the point 620,250 becomes
        // 120,50 and is inside.
        if (cell && cell->rect().contains(cell->mapFromGlobal(global_pos)))
            return i;
    }
    return std::nullopt;
}
