// The window and video loading overlays, the idle placeholder over the video area (a looping
// clip, or a still image when the clip is missing) and the playing-state probe built on it.
#include "adverts/watermark_label.h"
#include "controls/toolbar_access.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/overlay_state.h"
#include "multiview/multiview_cell.h"
#include "multiview/multiview_widget.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/gui_events.h"
#include "base/mpv_names.h"
#include "platform/_darwin.h"
#include "video/mpv_widget.h"
#include "video/placeholder_video_widget.h"

#include <QLabel>
#include <QMovie>
#include <QTimer>

#include <utility>

namespace names = mpv_names;

// How long the idle clip stays hidden before its player is ended.
constexpr int PLACEHOLDER_RELEASE_MS = 2000;

// ---- Loading overlays ----

void MainWindow::show_loading_overlay(const std::optional<QString>& message) {
    if (!loadingOverlay)
        return;
    const QString text = message && !message->isEmpty() ? *message : tr("Loading...");
    loadingLabel->setText(QStringLiteral("  ") + text + QStringLiteral("  "));
    _update_loading_overlay_geometry();
    loadingOverlay->show();
    loadingOverlay->raise();
    if (loadingMovie)
        loadingMovie->start();
    // Paint it now: callers may block the GUI thread next. Clicks and keys wait for the
    // normal event loop, so none of them can start a second operation inside the running one.
    gui_events::process_all_but_input();
}

void MainWindow::hide_loading_overlay() {
    if (!loadingOverlay)
        return;
    if (loadingMovie)
        loadingMovie->stop();
    loadingOverlay->hide();
}

void MainWindow::_update_loading_overlay_geometry() {
    if (!loadingOverlay)
        return;
    // The central widget's rectangle is in our coordinates, which are the overlay's parent's.
    if (QWidget* central = centralWidget())
        loadingOverlay->setGeometry(central->geometry());
}

void MainWindow::_show_video_loading_overlay(bool visible) {
    if (!video_loading_overlay)
        return;
    _update_video_loading_geometry();
    if (visible) {
        if (video_loading_movie)
            video_loading_movie->start();
        video_loading_overlay->show();
        video_loading_overlay->raise();
        if (connectingNoticeTimer)
            connectingNoticeTimer->start();
    } else {
        if (connectingNoticeTimer)
            connectingNoticeTimer->stop();
        if (statusLabel && !statusHideTimer->isActive())
            clear_status();
        if (video_loading_movie)
            video_loading_movie->stop();
        video_loading_overlay->hide();
    }
    _layout_watermark_overlay();
}

void MainWindow::_update_video_loading_geometry() {
    if (video_loading_overlay && video_container)
        video_loading_overlay->setGeometry(video_container->rect());
}

// ---- Idle placeholder ----

bool MainWindow::_should_show_placeholder() {
    if (multiview_active)
        return false;
    PlayerHandle* player = videoWidget ? videoWidget->player() : nullptr;
    const bool started = videoWidget && videoWidget->playback_started.load();
    // Asked by the hover poll and every layout: the reported path, never a wait for the core.
    const std::optional<QVariant> path = player ? player->observed(names::PATH) : std::nullopt;
    const bool active = (path && !path->toString().isEmpty()) || started;
    return !active;
}

void MainWindow::_show_video_placeholder(bool visible) {
    if (_overlays->_use_video_placeholder && videoPlaceholderVideo) {
        if (visible) {
            _update_placeholder_geometry();
            videoPlaceholderVideo->show();
            videoPlaceholderVideo->raise();
            if (!_overlays->_placeholder_start_timer) {
                _overlays->_placeholder_start_timer = new QTimer(this);
                _overlays->_placeholder_start_timer->setSingleShot(true);
                _overlays->_placeholder_start_timer->setInterval(50);
                connect(_overlays->_placeholder_start_timer, &QTimer::timeout, this,
                        &MainWindow::_start_placeholder_video);
            }
            // A show within 50 ms of another moves the one start along.
            _overlays->_placeholder_start_timer->start();
            if (_overlays->_placeholder_release_timer)
                _overlays->_placeholder_release_timer->stop();
        } else {
            // A start still armed would decode the clip in a hidden widget.
            if (_overlays->_placeholder_start_timer)
                _overlays->_placeholder_start_timer->stop();
            videoPlaceholderVideo->stop();
            videoPlaceholderVideo->hide();
            debug_print(QStringLiteral("[PlaceholderVideo] Hidden"));
            // A second player held while a stream plays costs as much memory as the stream's
            // own; it goes once the clip has stayed hidden a moment (a quick show again keeps it).
            if (!_overlays->_placeholder_release_timer) {
                _overlays->_placeholder_release_timer = new QTimer(this);
                _overlays->_placeholder_release_timer->setSingleShot(true);
                _overlays->_placeholder_release_timer->setInterval(PLACEHOLDER_RELEASE_MS);
                connect(_overlays->_placeholder_release_timer, &QTimer::timeout, this, [this] {
                    if (videoPlaceholderVideo && videoPlaceholderVideo->isHidden())
                        videoPlaceholderVideo->release_player();
                });
            }
            _overlays->_placeholder_release_timer->start();
        }
    } else if (videoPlaceholder) {
        if (visible && _overlays->base_placeholder_pixmap &&
            !_overlays->base_placeholder_pixmap->isNull()) {
            videoPlaceholder->setPixmap(*_overlays->base_placeholder_pixmap);
            _update_placeholder_geometry();
            videoPlaceholder->raise();
        }
        videoPlaceholder->setVisible(visible);
    }

    if (visible && pip_active) {
        // The video plays in the picture-in-picture window; the controls stay above the
        // placeholder that fills the empty video area here.
        if (floatingToolbar)
            floatingToolbar->raise();
        if (buffer_bar)
            buffer_bar->raise();
        _show_video_loading_overlay(false);
    } else if (visible) {
        _update_buffer_bar_visibility();
        _show_video_loading_overlay(false);
        toolbar::end_hover(*_toolbar);
        _update_floating_toolbar_visibility();
    } else {
        // The video loading overlay keeps its state, so a starting stream keeps its spinner.
        _update_buffer_bar_visibility();
    }
    // The advert waits under the placeholder with its animation stopped.
    if (visible) {
        _pause_watermark_animation();
        if (watermarkOverlay) {
            watermarkOverlay->hide();
            watermarkOverlay->setEnabled(false);
        }
    } else {
        if (watermarkOverlay)
            watermarkOverlay->setEnabled(true);
        _resume_watermark_animation();
    }
    _update_watermark_hover_state(false);
}

void MainWindow::_update_placeholder_geometry() {
    QRect target;
    if (pip_active && video_container)
        target = video_container->rect();
    else if (videoWidget)
        target = videoWidget->geometry();
    else
        return;
    if (_overlays->_use_video_placeholder && videoPlaceholderVideo)
        videoPlaceholderVideo->setGeometry(target);
    else if (videoPlaceholder)
        videoPlaceholder->setGeometry(target);
}

void MainWindow::_start_placeholder_video() {
    // Only the armed timer runs this; a hide stops that timer, and a hidden widget is left
    // alone in any case, so the clip never decodes where nobody sees it.
    if (!_overlays->_use_video_placeholder || !videoPlaceholderVideo ||
        videoPlaceholderVideo->isHidden())
        return;
    _update_placeholder_geometry();
    const QRect g = videoPlaceholderVideo->geometry();
    debug_print(QStringLiteral("[PlaceholderVideo] Starting with geometry: %1,%2 %3x%4")
                    .arg(g.x())
                    .arg(g.y())
                    .arg(g.width())
                    .arg(g.height()));
    videoPlaceholderVideo->play();
}

bool MainWindow::_video_is_playing() {
    if (multiview_active && multiview_widget) {
        for (const MultiViewCell* cell : multiview_widget->cells)
            if (cell && !cell->channel_url.isEmpty())
                return true;
        return false;
    }
    if (_should_show_placeholder())
        return false;
    PlayerHandle* player = videoWidget ? videoWidget->player() : nullptr;
    if (!player)
        return false;
    const std::optional<QVariant> idle = player->observed(names::IDLE_ACTIVE);
    const std::optional<QVariant> paused = player->observed(names::PAUSE);
    return idle && !idle->toBool() && paused && !paused->toBool();
}

void MainWindow::_refresh_display_sleep() {
    guarded(QStringLiteral("[power] display sleep assertion: "), [&] {
        const bool playing = _video_is_playing();
        if (playing && !_overlays->_display_sleep_assertion) {
            _overlays->_display_sleep_assertion = _overlays->_prevent_display_sleep
                                                      ? _overlays->_prevent_display_sleep()
                                                      : darwin::prevent_display_sleep();
        } else if (!playing && _overlays->_display_sleep_assertion) {
            // Cleared first: a failed release is not retried.
            const std::uint32_t held =
                *std::exchange(_overlays->_display_sleep_assertion, std::nullopt);
            if (_overlays->_allow_display_sleep)
                _overlays->_allow_display_sleep(held);
            else
                darwin::allow_display_sleep(held);
        }
    });
}
