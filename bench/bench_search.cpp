// The channel browser at 100,000 and 1,000,000 channels (or the counts given as arguments):
// opening the playlist file through the window's own road (read and parsed by the worker, then
// handed to the window), opening it again over itself, and the playlist search for several
// texts. For each, the longest gap between event-loop turns (target: 16 ms at 100,000 channels,
// 50 ms at 1,000,000 for the playlist's loads; 16 ms for the search at either size); for the
// search also the time from the end of the 300 ms debounce to the first rows in the sidebar
// (target: 100 ms) and until every row is in. Last, opening a playlist
// without groups, whose load starts the fill of the flat list. Also the synchronous load of a
// parsed list, the road the tests take, for comparison.
#include "bench_app.h"
#include "browser/browser_nav.h"
#include "browser/browser_state.h"
#include "browser/search_state.h"
#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

struct Figures {
    QString text;
    double whole_ms = 0;
    double first_ms = -1;
    double all_ms = 0;
    double longest_gap_ms = 0;
    int first_rows = 0;
    int rows = 0;
};

// Notes the longest gap between two turns of the event loop since the last reset.
struct GapMeter {
    QElapsedTimer clock;
    qint64 last = 0;
    double longest_ms = 0;
    QTimer tick;
    GapMeter() {
        clock.start();
        tick.setInterval(0);
        QObject::connect(&tick, &QTimer::timeout, [this] {
            const qint64 now = clock.nsecsElapsed();
            longest_ms = std::max(longest_ms, (now - last) / 1e6);
            last = now;
        });
        tick.start();
    }
    void reset() {
        last = clock.nsecsElapsed();
        longest_ms = 0;
    }
    double ms() const { return clock.nsecsElapsed() / 1e6; }
};

// Runs the event loop until `done` holds (checked each turn) or `limit_ms` passed.
bool run_until(const std::function<bool()>& done, int limit_ms) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > limit_ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

void spin(int ms) {
    run_until([] { return false; }, ms);
}

const char* verdict(double value, double target) {
    return value <= target ? "met" : "MISSED";
}

bool write_playlist(const QString& path, const QList<Channel>& list, bool grouped = true) {
    QByteArray text("#EXTM3U\n");
    text.reserve(list.size() * 80);
    for (const Channel& ch : list) {
        text += "#EXTINF:-1";
        if (grouped)
            text += " group-title=\"" + ch.category.toUtf8() + '"';
        text += ',' + ch.name.toUtf8() + '\n' + ch.url.toUtf8() + '\n';
    }
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

void bench_size(int count, const QString& dir) {
    const double target = count <= 100000 ? 16.0 : 50.0;
    const QList<Channel> list = big_playlist(count);
    const QString path = dir + QStringLiteral("/big-%1.m3u").arg(count);
    const QString flat_path = dir + QStringLiteral("/flat-%1.m3u").arg(count);
    for (const auto& [file, grouped] : {std::pair{path, true}, std::pair{flat_path, false}}) {
        if (!write_playlist(file, list, grouped)) {
            std::printf("could not write %s\n", qPrintable(file));
            return;
        }
    }
    std::printf("%d channels (longest event-loop gap target <= %.0f ms):\n", count, target);

    MainWindow w;
    w.resize(1200, 800);
    w.show();
    GapMeter gaps;
    spin(300);

    // The synchronous road of a parsed list, as the tests load one: one turn.
    {
        QElapsedTimer t;
        t.start();
        w._load_playlist_data(QString(), QStringLiteral("http://127.0.0.1/big.m3u"), std::nullopt,
                              list);
        std::printf("  synchronous load of the parsed list (one turn, no target): %.1f ms\n",
                    t.nsecsElapsed() / 1e6);
        spin(400);
    }

    // The window's own road: the file read and parsed by the worker, then shown, and 300 ms
    // more of the view it opens.
    const auto open = [&](const QString& file, const char* what) {
        bool loaded = false;
        const auto c = QObject::connect(&w, &MainWindow::playlistDataLoaded,
                                        [&](const PlaylistFetchResult&, bool) { loaded = true; });
        spin(100);
        gaps.reset();
        const double t0 = gaps.ms();
        w.load_playlist_from_file(file, QStringLiteral("Big"));
        const bool ok = run_until([&] { return loaded; }, 120000);
        const double shown_ms = gaps.ms() - t0;
        spin(300);
        QObject::disconnect(c);
        std::printf("  open %s: %s after %.0f ms, %d rows; longest gap %.1f ms (%s)\n", what,
                    ok ? "shown" : "NOT shown", shown_ms, w.sidebar->count(), gaps.longest_ms,
                    verdict(gaps.longest_ms, target));
    };
    // Opened twice: the second time over the first.
    open(path, "the file (first)");
    open(path, "the file (again)");

    // The debounce timer's own handler runs between these two, as in the window.
    double debounce_end = -1;
    QObject::disconnect(w._search->_search_debounce_timer, nullptr, &w, nullptr);
    QObject::connect(w._search->_search_debounce_timer, &QTimer::timeout,
                     [&] { debounce_end = gaps.ms(); });
    QObject::connect(w._search->_search_debounce_timer, &QTimer::timeout, &w,
                     &MainWindow::_execute_debounced_search);
    const QStringList texts = {QStringLiteral("channel 1"),   QStringLiteral("a"),
                               QStringLiteral("99999"),       QStringLiteral("127"),
                               QStringLiteral("group 7"),     QStringLiteral("zzz"),
                               QStringLiteral("channel 4242")};
    std::vector<Figures> results;
    for (const QString& text : texts) {
        Figures f{text};
        {
            QElapsedTimer t;
            t.start();
            const browser::PlaylistSearchHits hits = browser::search_playlist(
                browser::normalise_search_text(text), w._browser->categories, w._browser->channels,
                std::nullopt, QStringLiteral("all"));
            f.whole_ms = t.nsecsElapsed() / 1e6;
        }
        debounce_end = -1;
        gaps.reset();
        w.searchEdit->setText(text);
        const auto busy = [&] {
            return debounce_end < 0 || w._search->_scan_worker ||
                   !w._search->_pending_search_items.empty() ||
                   w._search->_search_chunk_timer->isActive();
        };
        QElapsedTimer limit;
        limit.start();
        while (busy() && limit.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            if (debounce_end >= 0 && f.first_ms < 0 && w.sidebar->count() > 0) {
                f.first_ms = gaps.ms() - debounce_end;
                f.first_rows = w.sidebar->count();
            }
        }
        f.all_ms = gaps.ms() - debounce_end;
        f.rows = w.sidebar->count();
        f.longest_gap_ms = gaps.longest_ms;
        results.push_back(f);
        spin(50);
    }
    // The scan runs on a worker: the window keeps its frame rate at any size.
    const double search_target = 16.0;
    std::printf("  search (target: first rows within 100 ms of the debounce ending; longest gap "
                "from the text change to the last row <= %.0f ms)\n",
                search_target);
    for (const Figures& f : results)
        std::printf("    %-14s first %3d rows after %6.1f ms (%s); all %3d rows after %6.1f ms; "
                    "longest event-loop gap %5.1f ms (%s); the scan in one go %5.1f ms\n",
                    qPrintable(QStringLiteral("'%1'").arg(f.text)), f.first_rows, f.first_ms,
                    verdict(f.first_ms, 100.0), f.rows, f.all_ms, f.longest_gap_ms,
                    verdict(f.longest_gap_ms, search_target), f.whole_ms);
    // The flat list: its load starts the fill of every channel, the first rows at once.
    open(flat_path, "a file without groups (the flat list's fill under way)");
    w.close();
}

} // namespace

int main(int argc, char** argv) {
    BenchApp bench(argc, argv);
    const std::vector<int> counts = sizes_from_args(argc, argv, {100000, 1000000});
    QTemporaryDir dir;
    for (int count : counts)
        bench_size(count, dir.path());
    return 0;
}
