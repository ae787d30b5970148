// Scrolling a 20,000-channel category whose every channel has a guide: the longest wait of the
// event loop while the now-playing cards follow the scrolling, the row size queries against the
// rows that came into view, the most rows given a card by one refresh against the rows in view,
// the longest card refresh, and the size cache of the sidebar's row delegate against its bound.
#include "bench_app.h"
#include "browser/browser_state.h"
#include "browser/channel_model.h"
#include "browser/sidebar_state.h"
#include "guide/epg_item_delegate.h"
#include "guide/guide_state.h"
#include "guide/sidebar_epg_card.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_constants.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>

namespace {

// 48 half-hour programmes per channel around `now`, under the id and the name of each channel.
EpgIndex big_index(int channels, double now) {
    EpgIndex index;
    const double first = std::floor(now / 1800.0) * 1800.0 - 12 * 3600.0;
    for (int i = 0; i < channels; ++i) {
        auto list = std::make_shared<EpgProgrammeList>();
        list->reserve(48);
        for (int p = 0; p < 48; ++p)
            list->push_back({first + p * 1800.0, first + (p + 1) * 1800.0,
                             QStringLiteral("Programme %1 of channel %2").arg(p).arg(i),
                             QStringLiteral("About programme %1.").arg(p)});
        index.set(epg_channel_key(QStringLiteral("Channel %1").arg(i)), std::move(list));
    }
    return index;
}

} // namespace

int main(int argc, char** argv) {
    BenchApp bench(argc, argv);
    QApplication& app = bench.app;

    MainWindow w;
    w.resize(1200, 800);
    w.show();
    const QList<Channel> list = big_playlist();
    w._browser->channels.assign(list.cbegin(), list.cend());
    browser::ChannelGroups g = browser::group_channels(w._browser->channels);
    w._browser->channels_by_category = std::move(g.channels_by_category);
    w._browser->categories = g.categories;
    w._browser->only_default_category = g.only_default_category;
    w._update_config_value(
        "savedPlaylists",
        nlohmann::ordered_json{
            {"Bench", {{"mode", "url"}, {"value", "http://127.0.0.1/b.m3u"}, {"epg_offset", 0}}}});
    w.current_playlist_key = QStringLiteral("Bench");
    w.current_playlist_name = QStringLiteral("Bench");
    const double now = QDateTime::currentMSecsSinceEpoch() / 1000.0;
    w._guide->_epg_memory.install(QStringLiteral("playlist::Bench"), big_index(20000, now), {}, {});
    auto* delegate = qobject_cast<EpgItemDelegate*>(w.sidebar->itemDelegate());

    double refresh_worst_ms = 0, refresh_total_ms = 0;
    int refreshes = 0;
    int steps = 0;
    int gaps_over_target = 0;
    constexpr double GAP_TARGET_MS = 16.0;
    // Queries allowed for each row that came into view: a handful (its layout, its paint, the
    // probes), never the length of the list.
    constexpr double QUERIES_PER_NEW_ROW = 10.0;
    long long rows_into_view = 0;
    int most_carded = 0;
    int rows_in_view = 0;
    std::set<int> carded;
    long long queries_at_start = 0;
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    double longest_ms = 0;
    bool measuring = false;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 t = clock.nsecsElapsed();
        if (measuring) {
            longest_ms = std::max(longest_ms, (t - last) / 1e6);
            if ((t - last) / 1e6 > GAP_TARGET_MS)
                ++gaps_over_target;
        }
        last = t;
    });
    tick.start();

    // Each refresh timed on its own, whatever started it.
    const auto timed_refresh = [&] {
        // The rows in view as the refresh finds them, measured outside its time.
        const auto [top, bottom] = w._visible_row_range(0);
        rows_in_view = std::max(rows_in_view, bottom - top + 1);
        QElapsedTimer t;
        t.start();
        w._refresh_visible_epg();
        const double ms = t.nsecsElapsed() / 1e6;
        refresh_worst_ms = std::max(refresh_worst_ms, ms);
        refresh_total_ms += ms;
        ++refreshes;
        // Measured after the refresh, outside its time: the rows now carrying a card.
        std::set<int> now_carded;
        for (const QPersistentModelIndex& at : std::as_const(w._guide->_epg_card_rows))
            if (at.isValid())
                now_carded.insert(at.row());
        for (int row : now_carded)
            rows_into_view += carded.count(row) ? 0 : 1;
        carded = std::move(now_carded);
        most_carded = std::max(most_carded, static_cast<int>(carded.size()));
    };
    // The debounce goes through the timed refresh instead of the window's own connection.
    w._guide->_epg_scroll_timer->disconnect(&w);
    QObject::connect(w._guide->_epg_scroll_timer, &QTimer::timeout, &w, timed_refresh);

    std::mt19937 rng(7);
    int cards = 0;
    QTimer::singleShot(0, [&] {
        w.show_channels_for(QStringLiteral("Big"));
        QTimer* wait_fill = new QTimer(&w);
        wait_fill->setInterval(10);
        QObject::connect(wait_fill, &QTimer::timeout, [&, wait_fill] {
            if (!w._sidebar_state->_sidebar_fill_items.empty())
                return;
            wait_fill->stop();
            w.reset_stall_report();
            queries_at_start = EPG_SIZEHINT_CALLS.load();
            // The rows of the list's first screen came into view when it opened.
            for (const QPersistentModelIndex& at : std::as_const(w._guide->_epg_card_rows))
                if (at.isValid())
                    carded.insert(at.row());
            rows_into_view = static_cast<long long>(carded.size());
            measuring = true;
            last = clock.nsecsElapsed();
            QScrollBar* bar = w.sidebar->verticalScrollBar();
            // Wheel-like steps every 16 ms with a pause now and then, and some far jumps.
            QTimer* scroll = new QTimer(&w);
            scroll->setInterval(16);
            QObject::connect(scroll, &QTimer::timeout, [&, scroll, bar] {
                ++steps;
                if (steps % 25 == 0) {
                    scroll->setInterval(200); // a pause: the debounced refresh runs
                } else {
                    scroll->setInterval(16);
                    if (steps % 40 == 0)
                        bar->setValue(std::uniform_int_distribution<int>(0, bar->maximum())(rng));
                    else
                        bar->setValue(std::min(bar->maximum(), bar->value() + 3));
                }
                if (steps >= 1200) {
                    scroll->stop();
                    measuring = false;
                    for (int r = 0; r < w.sidebar->count(); ++r)
                        if (epg_card_of(w.sidebar->item(r)))
                            ++cards;
                    app.quit();
                }
            });
            scroll->start();
        });
        wait_fill->start();
    });
    app.exec();

    const QVariantMap report = w.stall_report();
    const long long queries =
        report.value(QStringLiteral("sizehint_calls")).toLongLong() - queries_at_start;
    const auto verdict = [](bool met) { return met ? "met" : "missed"; };
    const double per_new_row = rows_into_view ? double(queries) / double(rows_into_view) : 0.0;
    const int carded_bound = rows_in_view + 16;
    const long long cache = delegate ? static_cast<long long>(delegate->_size_cache.size()) : -1;
    std::printf("20,000-channel category with a guide for every channel, %d scroll steps\n", steps);
    std::printf("longest gap between event-loop iterations while scrolling: %.1f ms (target: at "
                "most %.0f ms): %s\n",
                longest_ms, GAP_TARGET_MS, verdict(longest_ms <= GAP_TARGET_MS));
    std::printf("gaps over %.0f ms: %d\n", GAP_TARGET_MS, gaps_over_target);
    std::printf("card refreshes: %d, longest %.1f ms, mean %.1f ms\n", refreshes, refresh_worst_ms,
                refreshes ? refresh_total_ms / refreshes : 0.0);
    std::printf("stall watchdog: worst gap %.0f ms, gaps over 100 ms: %lld\n",
                report.value(QStringLiteral("worst_ms")).toDouble(),
                report.value(QStringLiteral("over_100ms")).toLongLong());
    std::printf("row size queries while scrolling: %lld for %lld rows that came into view, %.1f a "
                "row (target: at most %.0f a row, in proportion to the rows that come into "
                "view): %s\n",
                queries, rows_into_view, per_new_row, QUERIES_PER_NEW_ROW,
                verdict(rows_into_view > 0 && per_new_row <= QUERIES_PER_NEW_ROW));
    std::printf("most rows given a card by one refresh: %d (target: at most the %d rows in "
                "view and 8 on each side, %d): %s\n",
                most_carded, rows_in_view, carded_bound, verdict(most_carded <= carded_bound));
    std::printf("rows carrying a card at the end (a card stays until a refresh reaches its row "
                "again): %d\n",
                cards);
    std::printf("sidebar delegate size cache: %lld entries (bound %d)\n", cache,
                EpgItemDelegate::_SIZE_CACHE_MAX);
    return 0;
}
