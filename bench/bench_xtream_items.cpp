// A 50,000-item Xtream category from the test Xtream server: how soon after the worker has the
// answer the first rows are listed, how long the whole list takes to be listed and laid out, and
// the longest pause of the event loop meanwhile.
#include "bench_app.h"
#include "browser/search_state.h"
#include "guide/guide_state.h"
#include "mainwindow/mainwindow.h"
#include "support/test_xtream_server.h"
#include "xtream/xtream_request_thread.h"
#include "xtream/xtream_state.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>

// Writes a generated list of 50,000 streams to a file, has the test server answer with it, opens
// it as a category in a shown main window and times what follows. A zero-interval timer watches
// the sidebar from the event loop and records, in this order, the first rows, the full list and
// the finished layout, which ends the run. The moment of the answer is stamped on the thread that
// emits it and shared through an atomic. The exit code is 1 when a stage was not reached, but a
// missed 16 ms target only changes the printed word.
int main(int argc, char** argv) {
    BenchApp bench(argc, argv);
    QApplication& app = bench.app;
    constexpr int N = 50000;

    TestXtreamServer xt;
    const QString path = bench.home.filePath(QStringLiteral("streams.json"));
    {
        // The inner scope ends the life of the file object, which flushes and closes it, before
        // the server is told to send it; otherwise the tail of the list could still sit in the
        // write buffer.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write("[");
        // The comma goes before each entry except the first, which keeps the array valid JSON. For
        // i = 0 the entry is "Channel 1" with stream_id 1000 and guide id "ch0.tv".
        for (int i = 0; i < N; ++i)
            f.write((i ? "," : "") + QByteArray(R"({"num":)") + QByteArray::number(i + 1) +
                    R"(,"name":"Channel )" + QByteArray::number(i + 1) +
                    R"(","stream_type":"live","stream_id":)" + QByteArray::number(1000 + i) +
                    R"(,"stream_icon":"","epg_channel_id":"ch)" + QByteArray::number(i) +
                    R"(.tv","added":"1700000000","category_id":"1"})");
        f.write("]");
    }
    xt.set_action(QStringLiteral("get_live_streams"), {{"body_file", path.toStdString()}});

    MainWindow w;
    w._guide->_epg_startup_sweep_delay_ms = 0;
    w.resize(1200, 800);
    w.show();
    w.load_xtream_account(QStringLiteral("Bench"), xt.username, xt.password, xt.server_url());

    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    double longest_ms = 0;
    qint64 longest_at_ns = 0;
    int longest_rows = 0;
    // Written by the worker's thread and read by the timer on the main thread, hence atomic. -1
    // means no answer yet, and the stage times below use -1 in the same way.
    std::atomic<qint64> reply_ns{-1};
    qint64 first_rows_ns = -1, all_rows_ns = -1, laid_out_ns = -1, start_ns = 0;
    int first_rows = 0;
    QTimer tick;
    // A timer with interval 0 fires once per pass of the event loop, so the time between two
    // timeouts shows how long that pass was blocked.
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        // The gaps that count: from the answer on.
        if (reply_ns >= 0 && (now - last) / 1e6 > longest_ms) {
            // For example, ticks at 230,000,000 ns and 250,000,000 ns give a gap of 20 ms. A pass
            // that began before the answer and ended after it counts at its full length.
            longest_ms = (now - last) / 1e6;
            longest_at_ns = now;
            longest_rows = w.sidebar->count();
        }
        last = now;
        // The generated names start with "Channel ", so rows with other text do not stop this
        // clock.
        if (first_rows_ns < 0 && w.sidebar->count() > 0 &&
            w.sidebar->item(0)->text().startsWith(QStringLiteral("Channel "))) {
            first_rows_ns = now;
            first_rows = w.sidebar->count();
        }
        // Every row listed and filled: the last one carries its item.
        if (first_rows_ns >= 0 && all_rows_ns < 0 && w.sidebar->count() == N &&
            w._search->_pending_search_items.empty() && !w.sidebar->item(N - 1)->text().isEmpty())
            all_rows_ns = now;
        // The scroll range reaches the last row once every row is laid out.
        if (all_rows_ns >= 0) {
            const QScrollBar* bar = w.sidebar->verticalScrollBar();
            const QRect last = w.sidebar->visualItemRect(w.sidebar->item(N - 1));
            // The item rectangle is relative to the viewport, so adding the scroll value gives its
            // place in the whole list. With a bar that counts pixels, a viewport of 600 and a
            // maximum of 9,400 cover 10,000 pixels, and a last row ending at 9,999 is inside.
            if (last.isValid() &&
                last.bottom() + bar->value() < bar->maximum() + w.sidebar->viewport()->height()) {
                laid_out_ns = now;
                app.quit();
            }
        }
    });
    QTimer::singleShot(0, [&] {
        start_ns = clock.nsecsElapsed();
        w.load_xtream_items_for_category(QStringLiteral("live"), QStringLiteral("1"),
                                         QStringLiteral("Big"));
        // The workers exist only after the load call. The direct connection runs the lambda in the
        // emitting thread, so the stamp does not wait for the main thread to become free.
        for (XtreamRequestThread* worker : w._xtream->list_workers)
            QObject::connect(
                worker, &XtreamRequestThread::resultReady, worker,
                [&](const XtreamAnswer&) { reply_ns = clock.nsecsElapsed(); },
                Qt::DirectConnection);
        // Restarts the gap measurement, so that the set-up above is not counted as a pause.
        last = clock.nsecsElapsed();
        tick.start();
    });
    // Ends the run after two minutes at the latest; a stage not reached by then keeps its -1 and
    // is reported below.
    QTimer::singleShot(120000, &app, &QApplication::quit);
    app.exec();
    if (reply_ns < 0 || first_rows_ns < 0) {
        std::printf("the category was not listed\n");
        return 1;
    }
    std::printf("50,000-item category: request, download and item records on the worker %.1f ms\n",
                (reply_ns - start_ns) / 1e6);
    if (laid_out_ns < 0) {
        std::printf("the category's %d rows were not all listed and laid out\n",
                    static_cast<int>(w.sidebar->count()));
        return 1;
    }
    std::printf("first %d rows listed %.1f ms after the answer; all %d rows %.1f ms after it, laid "
                "out to the last one after %.1f ms\n",
                first_rows, (first_rows_ns - reply_ns) / 1e6, static_cast<int>(w.sidebar->count()),
                (all_rows_ns - reply_ns) / 1e6, (laid_out_ns - reply_ns) / 1e6);
    std::printf("longest gap between event-loop iterations after the answer: %.1f ms, ending "
                "%.1f ms after it with %d rows listed (target <= 16 ms: %s)\n",
                longest_ms, (longest_at_ns - reply_ns) / 1e6, longest_rows,
                longest_ms <= 16 ? "met" : "MISSED");
    return 0;
}
