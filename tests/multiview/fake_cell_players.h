#pragma once
// Fake players for the cells of a window's multiview grid, put in before the grid would start
// real ones.

#include "mainwindow/mainwindow.h"
#include "multiview/multiview_cell.h"
#include "multiview/multiview_widget.h"
#include "video/fake_player.h"
#include "video/mpv_widget.h"

#include <QTimer>
#include <functional>
#include <memory>

// Starts `timer` so that it runs in every pass of the event loop (also in the flush of entering
// and switching) and gives each cell of the grid of `window()` without a player a fake one.
inline void start_fake_cell_players(QTimer& timer, std::function<MainWindow*()> window) {
    QObject::connect(&timer, &QTimer::timeout, [window = std::move(window)] {
        MainWindow* w = window();
        if (!w || !w->multiview_widget)
            return;
        for (MultiViewCell* c : w->multiview_widget->cells)
            if (c && c->player_widget && !c->player_widget->player)
                c->player_widget->player = std::make_unique<FakePlayer>();
    });
    timer.start(0);
}
