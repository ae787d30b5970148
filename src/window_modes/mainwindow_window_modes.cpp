// The window modes of the video: full screen with the cursor hidden after a while without
// mouse movement, and picture-in-picture, which moves the playing player widget into a
// floating window and back without stopping it.
#include "adverts/watermark_label.h"
#include "controls/toolbar_access.h"
#include "mainwindow/mainwindow.h"
#include "multiview/multiview_cell.h"
#include "multiview/multiview_widget.h"
#include "window_modes/mode_state.h"
#include "window_modes/pip_rules.h"
#include "window_modes/pip_window.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/prompter.h"
#include "platform/app_constants.h"
#include "video/mpv_widget.h"
#include "video/placeholder_video_widget.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace {

// Marks a mode change as under way for its lifetime; `entered` is false when one already was.
class ModeChange {
public:
    explicit ModeChange(ModeState& state) : state_(state), entered_(!state._mode_change_active) {
        state_._mode_change_active = true;
    }
    ~ModeChange() {
        if (entered_)
            state_._mode_change_active = false;
    }
    ModeChange(const ModeChange&) = delete;
    ModeChange& operator=(const ModeChange&) = delete;
    bool entered() const { return entered_; }

private:
    ModeState& state_;
    bool entered_;
};

} // namespace

void MainWindow::_connect_window_modes() {
    if (toolbar_fullscreen_btn)
        connect(toolbar_fullscreen_btn, &QPushButton::clicked, this,
                &MainWindow::toggle_fullscreen);
    if (toolbar_pip_btn)
        connect(toolbar_pip_btn, &QPushButton::clicked, this, &MainWindow::toggle_pip);
    if (toolbar_multiview_btn)
        connect(toolbar_multiview_btn, &QPushButton::clicked, this, &MainWindow::toggle_multiview);
    _connect_fullscreen_signals();
}

void MainWindow::_connect_fullscreen_signals() {
    if (!videoWidget)
        return;
    connect(videoWidget, &MPVWidget::doubleClicked, this, &MainWindow::toggle_fullscreen);
    connect(videoWidget, &MPVWidget::fullscreenRequested, this, &MainWindow::toggle_fullscreen);
}

// ---- Full screen ----

void MainWindow::toggle_fullscreen() {
    if (_multiview_defer([this] { toggle_fullscreen(); }))
        return;
    ModeChange change(*_window_modes);
    if (!change.entered()) {
        debug_print(QStringLiteral("Skip fullscreen: another window mode change is running"));
        return;
    }
    if (pip_active) {
        debug_print(QStringLiteral("Skip fullscreen: PiP mode active"));
        return;
    }
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
    if (is_fullscreen) {
        _multiview_cell_fullscreen = false;
        // A cell maximised for full screen never outlives it.
        if (multiview_active && multiview_widget && multiview_widget->is_chrome_hidden())
            multiview_widget->restore_grid();
        showMaximized();
        setProperty("fullscreenMode", false);
        menuBar()->show();
        if (sidebar_container)
            sidebar_container->show();
        if (statusLabel && !statusLabel->text().isEmpty())
            statusLabel->show();
        is_fullscreen = false;
        toolbar::end_hover(*_toolbar);
        _stop_cursor_hiding();
    } else {
        if (!multiview_active && _should_show_placeholder()) {
            debug_print(QStringLiteral("Skip fullscreen: placeholder active (no video)"));
            return;
        }
        toolbar::start_hover_poll(*_toolbar);
        setProperty("fullscreenMode", true);
        showFullScreen();
        menuBar()->hide();
        if (sidebar_container)
            sidebar_container->hide();
        if (statusLabel)
            statusLabel->hide();
        is_fullscreen = true;
        toolbar::end_hover(*_toolbar);
        _note_cursor_activity();
    }
    // The theme's rule for the property is matched when the style is applied again.
    style()->unpolish(this);
    style()->polish(this);
    _update_recording_indicator_visibility();
    _update_floating_toolbar_visibility();
    _update_buffer_bar_visibility();
    _layout_overlays();
    if (multiview_active)
        QTimer::singleShot(50, this, [this] { _resize_multiview_to_container(); });
}

// ---- Cursor hiding ----

void MainWindow::_note_cursor_activity() {
    ModeState& s = *_window_modes;
    if (!s._cursor_hide_timer) {
        s._cursor_hide_timer = new QTimer(this);
        s._cursor_hide_timer->setSingleShot(true);
        s._cursor_hide_timer->setInterval(CURSOR_HIDE_DELAY_MS);
        connect(s._cursor_hide_timer, &QTimer::timeout, this, [this] { _set_cursor_hidden(true); });
    }
    _set_cursor_hidden(false);
    if (is_fullscreen)
        s._cursor_hide_timer->start();
    else
        s._cursor_hide_timer->stop();
}

void MainWindow::_stop_cursor_hiding() {
    if (_window_modes->_cursor_hide_timer)
        _window_modes->_cursor_hide_timer->stop();
    _set_cursor_hidden(false);
}

void MainWindow::_set_cursor_hidden(bool hidden) {
    if (_window_modes->_cursor_hidden == hidden)
        return;
    _window_modes->_cursor_hidden = hidden;
    for (QWidget* target : _cursor_targets()) {
        guarded(QStringLiteral("Cursor change failed: "), [&] {
            if (hidden)
                target->setCursor(Qt::BlankCursor);
            else
                target->unsetCursor();
        });
    }
}

QList<QWidget*> MainWindow::_cursor_targets() const {
    QList<QWidget*> targets;
    if (video_container)
        targets.append(video_container);
    if (videoWidget)
        targets.append(videoWidget);
    // Each cell's player has a native window of its own: it gets the cursor directly too.
    if (multiview_widget && multiview_active) {
        targets.append(multiview_widget);
        for (MultiViewCell* cell : multiview_widget->cells) {
            if (!cell)
                continue;
            targets.append(cell);
            if (cell->player_widget)
                targets.append(cell->player_widget);
        }
    }
    return targets;
}

// ---- Picture-in-picture ----

void MainWindow::toggle_pip() {
    if (_multiview_defer([this] { toggle_pip(); }))
        return;
    if (pip_active)
        _exit_pip();
    else
        _enter_pip();
}

void MainWindow::_enter_pip() {
    ModeChange change(*_window_modes);
    if (!change.entered()) {
        debug_print(QStringLiteral("[PiP] Skip: another window mode change is running"));
        return;
    }
    if (multiview_active) {
        prompter().information(this, tr("Picture-in-Picture"),
                               tr("PiP is not available in Multi-View mode.") + QLatin1Char('\n') +
                                   tr("Exit Multi-View to use PiP."));
        return;
    }
    if (_should_show_placeholder()) {
        debug_print(QStringLiteral("[PiP] No video playing, cannot enter PiP"));
        return;
    }
    if (is_fullscreen) {
        // Part of this change: the nested toggle must not see it as a second one.
        _window_modes->_mode_change_active = false;
        toggle_fullscreen();
        _window_modes->_mode_change_active = true;
    }
    if (!pip_window) {
        pip_window = new PiPWindow(this);
        connect(pip_window, &PiPWindow::closed, this, &MainWindow::_exit_pip);
        connect(pip_window, &PiPWindow::restore_requested, this, &MainWindow::_exit_pip);
    }
    // The player widget keeps its native window through the move (the toolkit reparents it),
    // and libmpv's output keeps drawing into it. A new output would make libmpv read the video
    // track again, which ends or skips a stream it has read to its end.
    _window_modes->_pip_video_layout = video_container ? video_container->layout() : nullptr;
    if (_window_modes->_pip_video_layout)
        _window_modes->_pip_video_layout->removeWidget(videoWidget);
    pip_window->set_video_widget(videoWidget);
    // The player widget took the keyboard focus with it: left to the toolkit, the main window
    // would give it to the first field of its tab order, the search. On its video area the
    // window's keys reach its shortcuts (P brings the video back).
    if (video_container)
        video_container->setFocus(Qt::OtherFocusReason);
    pip_window->set_title(pip_rules::title_from_window_title(windowTitle()));
    pip_window->show();
    pip_window->raise();
    QPointer<PiPWindow> window = pip_window;
    QTimer::singleShot(150, window, [window] {
        if (window)
            window->apply_video_aspect();
    });
    pip_active = true;
    _show_video_placeholder(true);
    toolbar::hold_toolbar_up(*_toolbar);
    if (floatingToolbar) {
        floatingToolbar->show();
        floatingToolbar->raise();
    }
    if (buffer_bar) {
        buffer_bar->show();
        buffer_bar->raise();
    }
    _layout_overlays();
    debug_print(QStringLiteral("[PiP] Entered Picture-in-Picture mode"));
}

void MainWindow::_exit_pip() {
    if (!pip_active || !pip_window)
        return;
    ModeChange change(*_window_modes);
    if (!change.entered()) {
        debug_print(QStringLiteral("[PiP] Skip: another window mode change is running"));
        return;
    }
    pip_window->take_video_widget();
    if (_window_modes->_pip_video_layout)
        _window_modes->_pip_video_layout->addWidget(videoWidget);
    pip_window->hide();
    pip_active = false;
    videoWidget->show();
    // The focus the entry put on the video area goes back to the player widget.
    if (video_container && focusWidget() == video_container)
        videoWidget->setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(50, this, &MainWindow::_restore_pip_ui);
    debug_print(QStringLiteral("[PiP] Exited Picture-in-Picture mode"));
}

void MainWindow::_restore_pip_ui() {
    // A stream stopped or failed while the video was away leaves nothing to show: the idle
    // placeholder stays then.
    const bool idle = !pip_active && _should_show_placeholder();
    if (!pip_active)
        _show_video_placeholder(idle);
    if (video_container) {
        video_container->updateGeometry();
        video_container->update();
    }
    _layout_overlays();
    _position_floating_toolbar();
    if (floatingToolbar && !idle) {
        toolbar::hold_toolbar_up(*_toolbar);
        floatingToolbar->show();
        floatingToolbar->raise();
        _position_floating_toolbar();
        toolbar::restart_autohide(*_toolbar, 3000);
    }
    if (watermarkOverlay) {
        watermarkOverlay->setEnabled(true);
        _layout_watermark_overlay();
    }
    debug_print(QStringLiteral("[PiP] UI restored after PiP exit"));
}

void MainWindow::_close_pip_on_exit() {
    if (!pip_window)
        return;
    _exit_pip();
    pip_window->close();
    // The window has no Qt parent: it goes now, with the main window, not in a later event
    // loop pass that may never come.
    delete pip_window.data();
}
