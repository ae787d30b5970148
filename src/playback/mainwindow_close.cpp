// Closing the main window: background work is told to stop and waited for briefly, a running
// recording is ended so that its file is complete, and the players are released.
#include "adverts/watermark_state.h"
#include "browser/search_state.h"
#include "logos/logo_access.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/overlay_state.h"
#include "multiview/multiview_widget.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "logos/icon_loader.h"
#include "video/mpv_widget.h"
#include "video/placeholder_video_widget.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QTimer>
#include <utility>

void MainWindow::closeEvent(QCloseEvent* event) {
    // A held close comes again only to finish: the window was shut down the first time.
    if (!_close_held) {
        guarded(QStringLiteral("[Config] Final save failed: "),
                [this] { _flush_config_at_close(); });
        // The player widget comes back from the picture-in-picture window before anything
        // closes.
        guarded(QStringLiteral("[PiP] Closing failed: "), [this] { _close_pip_on_exit(); });
        // Leaves the grid without starting its stream in the main player; the state is saved.
        guarded(QStringLiteral("[MultiView] Closing failed: "),
                [this] { _close_multiview_on_exit(); });
        _shutdown_for_close();
        // End the player while its window still exists and is mapped: the software GL driver
        // can crash when the video output is still drawing as the window goes. Beside a grid's
        // players still ending it ends on a thread of its own, its output's end waiting there
        // for theirs (one at a time), and the close waits for it as for them.
        if (videoWidget)
            guarded(QStringLiteral("[Close] player release failed: "), [this] {
                if (_grids_ending_players().isEmpty())
                    videoWidget->cleanup();
                else
                    videoWidget->end_player_elsewhere([this] {
                        if (_close_held)
                            close();
                    });
            });
    }
    // An accepted close destroys every native window inside this one, and a grid left just
    // now still ends its players (or brings a player's output up) in its cells' windows: the
    // close waits for them and comes again once they have ended.
    if (_hold_close_for_ending_grids()) {
        event->ignore();
        return;
    }
    // Leaving the grid handed its saved state to the saver without waiting: it is on disk
    // before the window goes.
    guarded(QStringLiteral("[Config] Final save failed: "), [this] { _flush_config_at_close(); });
    _close_held = false;
    QMainWindow::closeEvent(event);
    event->accept();
}

bool MainWindow::_hold_close_for_ending_grids() {
    const QList<QObject*> grids = _grids_ending_players();
    // The main player ending elsewhere comes again through its own call.
    if (grids.isEmpty() && !(videoWidget && videoWidget->player_ending()))
        return false;
    if (std::exchange(_close_held, true))
        return true;
    setEnabled(false);
    debug_print(
        QStringLiteral("[Close] Waiting for the players of %1 grid(s) to end").arg(grids.size()));
    for (QObject* grid : grids)
        connect(grid, &QObject::destroyed, this, [this] {
            // Queued: the grid is still being destroyed here, and still listed.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (_close_held)
                        close();
                },
                Qt::QueuedConnection);
        });
    return true;
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (multiview_active && multiview_widget && video_container)
        multiview_widget->setGeometry(video_container->rect());
    _update_loading_overlay_geometry();
    _update_placeholder_geometry();
    _layout_overlays();
    _update_floating_toolbar_visibility();
}

void MainWindow::_shutdown_for_close() {
    _close_stream_info();
    if (_search->_search_debounce_timer)
        _search->_search_debounce_timer->stop();
    clear_icon_queue();
    // Cancelled workers emit nothing more; one still running after its 100 ms ends on its own
    // and deletes itself, without touching the window.
    guarded(QStringLiteral("[Close] playlist workers failed: "),
            [this] { _retire_playlist_workers(); });
    guarded(QStringLiteral("[Close] guide workers failed: "), [this] { _shutdown_epg_workers(); });
    guarded(QStringLiteral("[Close] Xtream workers failed: "),
            [this] { _retire_xtream_workers(); });
    guarded(QStringLiteral("[Close] placement lookup failed: "),
            [this] { _retire_placement_lookup(); });
    logos::wait_for_loaders(*_logos, 100);
    guarded(QStringLiteral("[Close] idle clip failed: "), [this] {
        if (_overlays->_placeholder_start_timer)
            _overlays->_placeholder_start_timer->stop();
        if (videoPlaceholderVideo)
            videoPlaceholderVideo->cleanup();
    });
    // The recorder writes what it still holds and closes the file before the player goes.
    guarded(QStringLiteral("[Close] recording failed: "), [this] {
        if (videoWidget && videoWidget->recording_active)
            videoWidget->set_record_path(std::nullopt);
    });
    _stop_watermark_workers();
    // A start still pending must not report a failure once the player is gone.
    if (videoWidget)
        videoWidget->cancel_pending_start();
}
