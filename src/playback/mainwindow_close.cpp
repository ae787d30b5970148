// Closing the main window: background work is told to stop and waited for briefly, a running
// recording is ended so that its file is complete, and the players are released.
#include "mainwindow/mainwindow.h"
#include "mainwindow/overlay_state.h"
#include "mainwindow/search_state.h"
#include "workers/logo_state.h"

#include "app/debug.h"
#include "video/mpv_widget.h"
#include "video/placeholder_video_widget.h"
#include "workers/icon_loader.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QTimer>
#include <functional>

namespace {

// One step of the close: a failure is logged and the next step still runs.
void guarded(const char* what, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("[Close] ") + QString::fromUtf8(what) +
                    QStringLiteral(" failed: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        debug_print(QStringLiteral("[Close] ") + QString::fromUtf8(what) +
                    QStringLiteral(" failed"));
    }
}

} // namespace

void MainWindow::closeEvent(QCloseEvent* event) {
    try {
        _flush_config_now();
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("[Config] Final save failed: ") + QString::fromUtf8(e.what()));
    }
    _shutdown_for_close();
    QMainWindow::closeEvent(event);
    event->accept();
    // End the player while its window is still mapped: the software GL driver can crash when
    // the video output is still drawing as the window is hidden.
    if (videoWidget)
        guarded("player release", [this] { videoWidget->cleanup(); });
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The multiview grid is placed by its own feature once built.
    _update_loading_overlay_geometry();
    _update_placeholder_geometry();
    _layout_overlays();
}

void MainWindow::_shutdown_for_close() {
    guarded("timers", [this] {
        if (_search->_search_debounce_timer)
            _search->_search_debounce_timer->stop();
        if (_logos->icon_queue_timer)
            _logos->icon_queue_timer->stop();
    });
    // Cancelled workers emit nothing more; one still running after its 100 ms ends on its own
    // and deletes itself, without touching the window.
    guarded("playlist workers", [this] { _retire_playlist_workers(); });
    guarded("guide workers", [this] { _shutdown_epg_workers(); });
    guarded("logo loaders", [this] {
        for (IconLoader* loader : QSet<IconLoader*>(_logos->_abandoned_loaders))
            if (loader && loader->isRunning())
                loader->wait(100);
    });
    guarded("idle clip", [this] {
        if (_overlays->_placeholder_start_timer)
            _overlays->_placeholder_start_timer->stop();
        if (videoPlaceholderVideo)
            videoPlaceholderVideo->cleanup();
    });
    // The recorder writes what it still holds and closes the file before the player goes.
    guarded("recording", [this] {
        if (videoWidget && videoWidget->recording_active)
            videoWidget->set_record_path(std::nullopt);
    });
    // A start still pending must not report a failure once the player is gone.
    guarded("pending start", [this] {
        if (videoWidget)
            videoWidget->cancel_pending_start();
    });
}
