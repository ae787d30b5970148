// The Stream Information window of the main window: opening it or bringing it forward, the
// player it describes, and closing it with the main window.
#include "base/prompter.h"
#include "dialogs/stream_info_window.h"
#include "dialogs/stream_report.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/menu_state.h"
#include "multiview/multiview_cell.h"
#include "multiview/multiview_widget.h"
#include "screen_fit/screen_fit.h"
#include "video/mpv_widget.h"

#include "base/debug.h"
#include "base/guarded.h"

#include <QTimer>

std::pair<PlayerHandle*, std::optional<QString>> MainWindow::get_current_player_info() const {
    // In multiview the active cell is described, never the main player.
    if (multiview_active && multiview_widget) {
        const int index = multiview_widget->active_cell_index;
        if (index < 0 || index >= static_cast<int>(multiview_widget->cells.size()))
            return {nullptr, std::nullopt};
        const MultiViewCell* cell = multiview_widget->cells[index];
        PlayerHandle* player =
            cell && cell->player_widget ? cell->player_widget->player() : nullptr;
        return {player, cell ? std::optional<QString>(cell->channel_url) : std::nullopt};
    }
    if (!videoWidget)
        return {nullptr, std::nullopt};
    return {videoWidget->player(), videoWidget->current_url.get()};
}

QVariant MainWindow::mpv_prop(PlayerHandle* player, const QString& name, const QVariant& def) {
    return stream_report::mpv_prop(player, name, def);
}

std::optional<int> MainWindow::_estimate_bpp_from_pixfmt(const QVariant& pixfmt) {
    return stream_report::estimate_bpp_from_pixfmt(pixfmt);
}

void MainWindow::_show_stream_info_dialog() {
    if (!get_current_player_info().first) {
        prompter().information(this, tr("Stream Info"),
                               multiview_active ? tr("No active stream in selected cell.")
                                                : tr("No active stream."));
        return;
    }
    if (_stream_info_dialog && _stream_info_dialog->isVisible()) {
        if (_stream_info_dialog->isMinimized())
            _stream_info_dialog->showNormal();
        _stream_info_dialog->raise();
        _stream_info_dialog->activateWindow();
        return;
    }
    const stream_report::Colours colours = _stream_info_colours();
    auto render = [this](const stream_report::Colours& c) {
        const auto [player, url] = get_current_player_info();
        return stream_report::build_html(player, url, c);
    };
    auto* window = new StreamInfoWindow(render, colours, this);
    _stream_info_dialog = window;
    try {
        window->render_first();
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("Stream info failed: ") + error_text(e));
        // Never shown: it goes now rather than waiting hidden for the next request.
        window->deleteLater();
        return;
    }
    window->start_refresh();
    // Closed: the window is whole, its refresh stops. Destroyed without closing, the guarded
    // pointer forgets it by itself; reading that pointer from `destroyed` would cast what is by
    // then only a QWidget.
    connect(window, &QDialog::finished, this, [this, window] {
        if (window->timer)
            window->timer->stop();
        if (_stream_info_dialog.data() == window)
            _stream_info_dialog = nullptr;
    });
    screen_fit::fit_window(window, this);
    window->show();
}

stream_report::Colours MainWindow::_stream_info_colours() const {
    return stream_report::colours_for(
        _menus->_palette, _menus->current_theme.is_string()
                              ? QString::fromStdString(_menus->current_theme.get<std::string>())
                              : QString());
}

void MainWindow::_restyle_stream_info() {
    if (_stream_info_dialog)
        _stream_info_dialog->set_colours(_stream_info_colours());
}

void MainWindow::_close_stream_info() {
    if (_stream_info_dialog)
        _stream_info_dialog->close();
}

void MainWindow::_delete_stream_info() {
    // Its report reads this window: it goes first.
    delete _stream_info_dialog.data();
}
