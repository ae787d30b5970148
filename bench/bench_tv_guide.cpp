// The TV guide window on a 2,000-channel playlist with a 7-day guide: the longest the event loop
// waits while the window opens and builds its first screen of rows, and while the other rows are
// found and built in the background.
#include "bench_app.h"
#include "browser/browser_state.h"
#include "guide/epg_index.h"
#include "guide/guide_state.h"
#include "mainwindow/mainwindow.h"
#include "tv_guide/tv_guide_window.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    BenchApp bench(argc, argv);
    QApplication& app = bench.app;

    constexpr int CHANNELS = 2000;
    MainWindow w;
    w.resize(1400, 900);
    w.show();
    nlohmann::ordered_json saved = nlohmann::ordered_json::object();
    saved["Big"] = {{"url", "/big.m3u"}};
    w.config["savedPlaylists"] = saved;
    w.current_playlist_name = QStringLiteral("Big");
    w.current_playlist_key = QStringLiteral("Big");
    // Seven days from yesterday's midnight, programmes of 30 and 60 minutes in turn.
    const double now = static_cast<double>(QDateTime::currentSecsSinceEpoch());
    const double from = guide_day_start(now, -1);
    EpgIndex index;
    long long programmes = 0;
    for (int i = 0; i < CHANNELS; ++i) {
        const QString id = QStringLiteral("ch%1.tv").arg(i);
        w._browser->channels.push_back(Channel(QStringLiteral("Channel %1").arg(i),
                                               QStringLiteral("http://127.0.0.1/live/%1.ts").arg(i),
                                               QStringLiteral("All"), QString(), id));
        auto list = std::make_shared<EpgProgrammeList>();
        double t = from;
        for (int k = 0; t < from + 7 * 86400; ++k) {
            const double len = (k + i) % 2 ? 1800 : 3600;
            list->push_back({t, t + len, QStringLiteral("Programme %1 on %2").arg(k).arg(i),
                             QStringLiteral("What happens in programme %1.").arg(k)});
            t += len;
        }
        programmes += static_cast<long long>(list->size());
        index.set(id, std::move(list));
    }
    const QString key = QStringLiteral("playlist::Big");
    w._guide->_epg_memory.install(key, std::move(index), {}, {});

    // Opened as the user opens it, through the main window's command. The opening lasts from the
    // command to the end of the event-loop turn in which the rows on screen are built; its longest
    // turn is the opening turn. Every later gap is measured until the last row is built.
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 open_start = 0;
    bool measuring = false;
    bool opened = false;
    double open_ms = 0, open_turn_ms = 0, longest_ms = 0, longest_at_ms = 0, fill_ms = 0;
    int first_rows = 0;
    TVGuideWindow* g = nullptr;
    const auto screen_built = [&] {
        if (!g || g->_channels.empty())
            return false;
        const auto [first, end] = g->_visible_guide_rows();
        bool built = end >= first;
        for (int r = first; r <= end; ++r)
            built = built && g->_built_rows.contains(r);
        return built;
    };
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 t = clock.nsecsElapsed();
        const double gap = (t - last) / 1e6;
        last = t;
        if (!measuring)
            return;
        if (!opened) {
            open_turn_ms = std::max(open_turn_ms, gap);
            g = w._tv_guide_dialog;
            if (screen_built()) {
                opened = true;
                open_ms = (t - open_start) / 1e6;
                first_rows = static_cast<int>(g->_built_rows.size());
            }
        } else if (gap > longest_ms) {
            longest_ms = gap;
            longest_at_ms = (t - open_start) / 1e6;
        }
    });
    tick.start();

    QTimer::singleShot(200, [&] {
        open_start = clock.nsecsElapsed();
        last = open_start;
        measuring = true;
        w._show_global_tv_guide();
        g = w._tv_guide_dialog;
        auto* done = new QTimer(&w);
        done->setInterval(1);
        QObject::connect(done, &QTimer::timeout, [&, done] {
            if (!opened || g->_finding_rows || g->_fill_timer->isActive())
                return;
            fill_ms = (clock.nsecsElapsed() - open_start) / 1e6;
            measuring = false;
            done->stop();
            app.quit();
        });
        done->start();
    });
    app.exec();
    std::printf("guide: %d channels, %lld programmes over 7 days; %d rows shown for today\n",
                CHANNELS, programmes, static_cast<int>(g->_channels.size()));
    constexpr double OPEN_TARGET_MS = 33.0;
    constexpr double GAP_TARGET_MS = 16.0;
    const auto verdict = [](bool met) { return met ? "met" : "missed"; };
    std::printf("opening: the rows on screen (%d built) after %.1f ms; longest turn while opening "
                "%.1f ms (target: at most %.0f ms): %s\n",
                first_rows, open_ms, open_turn_ms, OPEN_TARGET_MS,
                verdict(opened && open_turn_ms <= OPEN_TARGET_MS));
    std::printf("background fill: all %d rows after %.1f ms; longest later gap between event-loop "
                "iterations %.1f ms, %.0f ms after the start (target: at most %.0f ms): %s\n",
                static_cast<int>(g->_built_rows.size()), fill_ms, longest_ms, longest_at_ms,
                GAP_TARGET_MS, verdict(longest_ms <= GAP_TARGET_MS));
    return 0;
}
