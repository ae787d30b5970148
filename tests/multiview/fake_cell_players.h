#pragma once
// Fake players for the cells of a window's multiview grid, put in before the grid would start
// real ones.

#include "mainwindow/mainwindow.h"
#include "multiview/multiview_cell.h"
#include "multiview/multiview_widget.h"
#include "video/fake_player.h"
#include "video/mpv_widget.h"

#include <QSet>
#include <QTimer>
#include <functional>
#include <memory>

// Starts `timer` so that it runs in every pass of the event loop (also in the flush of entering
// and switching) and gives each cell of the grid of `window()` without a player a fake one. The
// cells that `no_player` names get a player that can't be made instead.
// `make` gives each fake (a FakePlayer when none is given).
inline void start_fake_cell_players(QTimer& timer, std::function<MainWindow*()> window,
                                    const QSet<int>* no_player = nullptr,
                                    std::function<std::unique_ptr<FakePlayer>()> make = {}) {
    QObject::connect(&timer, &QTimer::timeout, [window = std::move(window), no_player, make] {
        MainWindow* w = window();
        if (!w || !w->multiview_widget)
            return;
        for (MultiViewCell* c : w->multiview_widget->cells) {
            if (!c || !c->player_widget || c->player_widget->player())
                continue;
            if (no_player && no_player->contains(c->cell_index))
                c->player_widget->player_api = []() -> const MpvApi* { return nullptr; };
            else
                c->player_widget->set_player(make ? make() : std::make_unique<FakePlayer>());
        }
    });
    timer.start(0);
}
