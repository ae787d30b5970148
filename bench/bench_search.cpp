// The playlist search over 100,000 channels: for several texts, the time from the end of the
// 300 ms debounce to the first rows in the sidebar, the time until every row is in, and the
// longest gap between event-loop iterations meanwhile. Also the load of the parsed playlist.
#include "bench_app.h"
#include "browser/search_state.h"
#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Figures {
    QString text;
    double first_ms = 0;
    double all_ms = 0;
    double longest_gap_ms = 0;
    int first_rows = 0;
    int rows = 0;
};

} // namespace

int main(int argc, char** argv) {
    BenchApp bench(argc, argv);
    QApplication& app = bench.app;

    MainWindow w;
    w.resize(1200, 800);
    w.show();
    const QList<Channel> list = big_playlist();
    QElapsedTimer load_clock;
    load_clock.start();
    w._load_playlist_data(QString(), QStringLiteral("http://127.0.0.1/big.m3u"), std::nullopt,
                          list);
    const double load_ms = load_clock.nsecsElapsed() / 1e6;

    // The debounce timer's own handler runs between these two, as in the window.
    QElapsedTimer clock;
    clock.start();
    qint64 debounce_end = 0;
    QObject::disconnect(w._search->_search_debounce_timer, nullptr, &w, nullptr);
    QObject::connect(w._search->_search_debounce_timer, &QTimer::timeout,
                     [&] { debounce_end = clock.nsecsElapsed(); });
    QObject::connect(w._search->_search_debounce_timer, &QTimer::timeout, &w,
                     &MainWindow::_execute_debounced_search);

    qint64 last_tick = clock.nsecsElapsed();
    double gap_ms = 0;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        gap_ms = std::max(gap_ms, (now - last_tick) / 1e6);
        last_tick = now;
    });
    tick.start();

    const QStringList texts = {QStringLiteral("channel 1"),   QStringLiteral("a"),
                               QStringLiteral("99999"),       QStringLiteral("127"),
                               QStringLiteral("group 7"),     QStringLiteral("zzz"),
                               QStringLiteral("channel 4242")};
    std::vector<Figures> results;
    qsizetype next = 0;
    Figures current;
    bool waiting_first = false;
    QTimer poll;
    poll.setInterval(0);
    std::function<void()> start_next = [&] {
        if (next >= texts.size()) {
            app.quit();
            return;
        }
        current = Figures{texts[next++]};
        debounce_end = 0;
        waiting_first = true;
        w.searchEdit->setText(current.text);
    };
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (debounce_end == 0)
            return;
        if (waiting_first) {
            // The first step is added inside the debounced search itself.
            current.first_ms = (clock.nsecsElapsed() - debounce_end) / 1e6;
            current.first_rows = w.sidebar->count();
            waiting_first = false;
            last_tick = clock.nsecsElapsed();
            gap_ms = 0;
        }
        if (!w._search->_pending_search_items.empty() || w._search->_search_chunk_timer->isActive())
            return;
        current.all_ms = (clock.nsecsElapsed() - debounce_end) / 1e6;
        current.rows = w.sidebar->count();
        current.longest_gap_ms = gap_ms;
        results.push_back(current);
        debounce_end = 0;
        QTimer::singleShot(50, start_next);
    });
    poll.start();
    QTimer::singleShot(400, start_next); // after the load's own debounce
    app.exec();

    std::printf("load of the parsed 100,000-channel playlist into the browser: %.1f ms\n", load_ms);
    std::printf("search over 100,000 channels (target: first rows within 100 ms of the "
                "debounce ending)\n");
    for (const Figures& f : results)
        std::printf("  %-14s first %3d rows after %6.1f ms; all %3d rows after %6.1f ms; "
                    "longest event-loop gap %5.1f ms\n",
                    qPrintable(QStringLiteral("'%1'").arg(f.text)), f.first_rows, f.first_ms,
                    f.rows, f.all_ms, f.longest_gap_ms);
    return 0;
}
