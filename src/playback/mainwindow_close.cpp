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

void MainWindow::closeEvent(QCloseEvent* event) {
    guarded(QStringLiteral("[Config] Final save failed: "), [this] { _flush_config_at_close(); });
    // The player widget comes back from the picture-in-picture window before anything closes.
    guarded(QStringLiteral("[PiP] Closing failed: "), [this] { _close_pip_on_exit(); });
    // Leaves the grid without starting its stream in the main player; the state is saved.
    guarded(QStringLiteral("[MultiView] Closing failed: "), [this] { _close_multiview_on_exit(); });
    _shutdown_for_close();
    QMainWindow::closeEvent(event);
    event->accept();
    // End the player while its window is still mapped: the software GL driver can crash when
    // the video output is still drawing as the window is hidden.
    if (videoWidget)
        guarded(QStringLiteral("[Close] player release failed: "),
                [this] { videoWidget->cleanup(); });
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
    // The manifest fetch reports nothing more; the image prefetch may finish on its own.
    if (_watermark->_watermark_manifest_fetcher)
        _watermark->_watermark_manifest_fetcher->terminate();
    // A start still pending must not report a failure once the player is gone.
    if (videoWidget)
        videoWidget->cancel_pending_start();
}
