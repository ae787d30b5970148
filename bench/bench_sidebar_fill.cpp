// The sidebar beside 100,000 channels: categories of 2,000, 20,000 and 200,000 channels opened,
// how soon their first rows are listed, what a row costs, and how long the event loop waits at
// most meanwhile. Sizes may be given as arguments. Then Favorite Streams holding 100,000
// favourites.
#include "bench_app.h"
#include "browser/browser_state.h"
#include "browser/channel_model.h"
#include "browser/playlist_prepare.h"
#include "browser/sidebar_state.h"
#include "library/library_state.h"
#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

struct FillRun {
    double open_turn_ms = 0; // the call that opens the category
    double first_rows_ms = 0;
    int first_rows = 0;
    double full_ms = 0;
    double laid_out_ms = 0;
    int rows = 0;
    double longest_ms = 0;
};

// The longest gap between two event-loop iterations while `measuring`.
struct GapWatch {
    QElapsedTimer clock;
    qint64 last = 0;
    bool measuring = false;
    double longest_ms = 0;
    QTimer tick;
    GapWatch() {
        clock.start();
        last = clock.nsecsElapsed();
        tick.setInterval(0);
        QObject::connect(&tick, &QTimer::timeout, [this] {
            const qint64 now = clock.nsecsElapsed();
            if (measuring)
                longest_ms = std::max(longest_ms, (now - last) / 1e6);
            last = now;
        });
        tick.start();
    }
    void begin() {
        measuring = true;
        last = clock.nsecsElapsed();
    }
    // The turn that ends the measure counts too.
    void end() {
        longest_ms = std::max(longest_ms, (clock.nsecsElapsed() - last) / 1e6);
        measuring = false;
    }
};

// Ends an opening once its last row is in: the turn that ended it counts, the window's closing
// after it is no part of it.
void finish_opening(FillRun& run, GapWatch& gaps, QTimer* done, QApplication& app) {
    gaps.end();
    run.longest_ms = gaps.longest_ms;
    done->stop();
    app.quit();
}

// `count` runs of `open`.
std::vector<FillRun> repeat(int count, const std::function<FillRun()>& open) {
    std::vector<FillRun> runs;
    for (int i = 0; i < count; ++i)
        runs.push_back(open());
    return runs;
}

// The openings sorted by their time to the last row, and the longest gap of any of them.
double sort_openings(std::vector<FillRun>& runs) {
    std::sort(runs.begin(), runs.end(),
              [](const FillRun& a, const FillRun& b) { return a.full_ms < b.full_ms; });
    double longest_ms = 0;
    for (const FillRun& run : runs)
        longest_ms = std::max(longest_ms, run.longest_ms);
    return longest_ms;
}

// Opens a category of `size` channels (natural order) in a fresh window and waits for its last
// row; with `resort`, then sorts it the other way (the sort menu's road) and measures that, from
// the sort on, instead.
FillRun open_category(QApplication& app, int size, bool resort = false) {
    MainWindow w;
    w.resize(1200, 800);
    w.show();
    QList<Channel> list = big_playlist();
    for (int i = 0; i < size; ++i)
        list.append(Channel(QStringLiteral("Wide %1").arg(i),
                            QStringLiteral("http://127.0.0.1/wide/%1.ts").arg(i),
                            QStringLiteral("Wide")));
    // As a load's worker prepares it: the channels, their groups and their sort keys.
    const std::shared_ptr<browser::PreparedChannels> prepared =
        browser::make_prepared_channels(list, nullptr);
    w._browser->channels = std::move(prepared->channels);
    w._browser->channels.set_sort_keys(prepared->sort_keys);
    w._browser->channels_by_category = std::move(prepared->groups.channels_by_category);
    w._browser->categories = prepared->groups.categories;
    w._browser->only_default_category = prepared->groups.only_default_category;
    w._sidebar_state->channel_sort_order = "natural_asc";

    FillRun run;
    GapWatch gaps;
    QElapsedTimer open_clock;
    // The opening the re-sort follows, not measured.
    const auto opened = [&] {
        w.show_channels_for(QStringLiteral("Wide"));
        while (!w._sidebar_state->_sidebar_fill_items.empty())
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    QTimer::singleShot(0, [&] {
        w.show_categories();
        if (resort)
            opened();
        QTimer::singleShot(100, [&] {
            gaps.begin();
            open_clock.start();
            if (resort)
                w._set_channel_sort("natural_desc");
            else
                w.show_channels_for(QStringLiteral("Wide"));
            run.open_turn_ms = open_clock.nsecsElapsed() / 1e6;
            // A long category is sorted off the GUI thread: its first rows come later.
            // A long list is listed whole at once in empty rows: its first rows are there
            // once they carry their names.
            const auto note_first_rows = [&] {
                if (run.first_rows != 0)
                    return;
                int filled = 0;
                while (filled < w.sidebar->count() && !w.sidebar->item(filled)->text().isEmpty())
                    ++filled;
                if (filled > 0) {
                    run.first_rows_ms = open_clock.nsecsElapsed() / 1e6;
                    run.first_rows = filled;
                }
            };
            note_first_rows();
            QTimer* done = new QTimer(&w);
            done->setInterval(0);
            QObject::connect(done, &QTimer::timeout, [&, done, note_first_rows] {
                note_first_rows();
                if (!w._sidebar_state->_sidebar_fill_items.empty())
                    return;
                if (run.rows == 0) {
                    run.full_ms = open_clock.nsecsElapsed() / 1e6;
                    run.rows = w.sidebar->count();
                }
                // Scrolled by rows: the range reaches the last page once every row is laid out.
                if (run.rows - w.sidebar->verticalScrollBar()->maximum() > 100)
                    return;
                run.laid_out_ms = open_clock.nsecsElapsed() / 1e6;
                finish_opening(run, gaps, done, app);
            });
            done->start();
        });
    });
    app.exec();
    return run;
}

// Opens Favorite Streams holding `size` favourites in a fresh window and waits for its last row.
FillRun open_favorites(QApplication& app, int size) {
    MainWindow w;
    w.resize(1200, 800);
    w.show();
    nlohmann::ordered_json favorites = nlohmann::ordered_json::array();
    for (int i = 0; i < size; ++i)
        favorites.push_back({{"url", "http://127.0.0.1/fav/" + std::to_string(i) + ".ts"},
                             {"name", "Favourite " + std::to_string(i)},
                             {"category", "Group " + std::to_string(i % 300)},
                             {"logo", ""}});
    w._library->favorites = std::move(favorites);

    FillRun run;
    GapWatch gaps;
    QElapsedTimer open_clock;
    QTimer::singleShot(100, [&] {
        gaps.begin();
        open_clock.start();
        w.show_favorites();
        run.open_turn_ms = open_clock.nsecsElapsed() / 1e6;
        int filled = 0;
        while (filled < w.sidebar->count() && !w.sidebar->item(filled)->text().isEmpty())
            ++filled;
        run.first_rows = filled;
        run.first_rows_ms = run.open_turn_ms;
        QTimer* done = new QTimer(&w);
        done->setInterval(0);
        QObject::connect(done, &QTimer::timeout, [&, done] {
            if (w._library->_fill)
                return;
            run.full_ms = open_clock.nsecsElapsed() / 1e6;
            run.rows = w.sidebar->count();
            finish_opening(run, gaps, done, app);
        });
        done->start();
    });
    app.exec();
    return run;
}

} // namespace

int main(int argc, char** argv) {
    BenchApp bench(argc, argv);
    QApplication& app = bench.app;

    std::vector<int> sizes = {2000, 20000, 200000};
    if (argc > 1) {
        sizes.clear();
        for (int i = 1; i < argc; ++i)
            sizes.push_back(std::atoi(argv[i]));
    }
    std::vector<double> per_row;
    for (int size : sizes) {
        // A short fill lasts a few turns, so one opening more or less of paint moves its cost a
        // row by half: its figures are the median opening's of several, its gap the longest.
        const int openings = size < 100000 ? 5 : 3;
        std::vector<FillRun> runs = repeat(openings, [&] { return open_category(app, size); });
        const double longest_ms = sort_openings(runs);
        const FillRun& r = runs[runs.size() / 2];
        per_row.push_back(r.rows > 0 ? 1000 * r.full_ms / r.rows : -1);
        std::printf("%d-channel category beside 100,000 others (natural order), median of %d "
                    "openings: opened in a %.1f ms turn; first %d rows after %.1f ms; all %d rows "
                    "after %.1f ms (%.1f us a row; %.1f-%.1f ms over the openings), laid out to "
                    "the last one after %.1f ms; longest gap between event-loop iterations in "
                    "any opening %.1f ms (target <= 16 ms: %s)\n",
                    size, openings, r.open_turn_ms, r.first_rows, r.first_rows_ms, r.rows,
                    r.full_ms, per_row.back(), runs.front().full_ms, runs.back().full_ms,
                    r.laid_out_ms, longest_ms, longest_ms <= 16 ? "met" : "MISSED");
        if (size >= 200000) {
            double slowest_first = 0;
            for (const FillRun& run : runs)
                slowest_first = std::max(slowest_first, run.first_rows_ms);
            std::printf("  first rows listed after at most %.1f ms over the openings (target <= "
                        "100 ms: %s)\n",
                        slowest_first, slowest_first <= 100 ? "met" : "MISSED");
        }
        if (size >= 200000)
            std::printf("  all %d rows within 2 s in every opening (the slowest %.1f ms): %s\n",
                        r.rows, runs.back().full_ms,
                        runs.back().full_ms <= 2000 ? "met" : "MISSED");
        std::fflush(stdout);
    }
    // A long category sorted again: the old rows go as the new ones come.
    for (int size : sizes) {
        if (size < 100000)
            continue;
        std::vector<FillRun> runs = repeat(3, [&] { return open_category(app, size, true); });
        const double longest_ms = sort_openings(runs);
        const FillRun& r = runs[runs.size() / 2];
        std::printf("%d-channel category sorted again (natural order reversed), median of %zu "
                    "sorts: the sort's turn %.1f ms; first %d rows after %.1f ms; all %d rows "
                    "after %.1f ms; longest gap between event-loop iterations in any sort %.1f ms "
                    "(target <= 16 ms: %s)\n",
                    size, runs.size(), r.open_turn_ms, r.first_rows, r.first_rows_ms, r.rows,
                    r.full_ms, longest_ms, longest_ms <= 16 ? "met" : "MISSED");
        std::fflush(stdout);
    }
    // The library lists are listed as the channel lists are.
    {
        const int size = 100000;
        std::vector<FillRun> runs = repeat(3, [&] { return open_favorites(app, size); });
        const double longest_ms = sort_openings(runs);
        const FillRun& r = runs[runs.size() / 2];
        std::printf("Favorite Streams of %d favourites, median of %zu openings: opened in a %.1f "
                    "ms turn with its first %d rows; all %d rows after %.1f ms (%.1f-%.1f ms over "
                    "the openings); longest gap between event-loop iterations in any opening %.1f "
                    "ms (target <= 16 ms: %s)\n",
                    size, runs.size(), r.open_turn_ms, r.first_rows, r.rows, r.full_ms,
                    runs.front().full_ms, runs.back().full_ms, longest_ms,
                    longest_ms <= 16 ? "met" : "MISSED");
        std::fflush(stdout);
    }
    if (per_row.size() > 1) {
        std::printf("cost of a row:");
        for (size_t i = 0; i < sizes.size(); ++i)
            std::printf("%s %.2f us at %d rows", i ? ";" : "", per_row[i], sizes[i]);
        const auto [lo, hi] = std::minmax_element(per_row.begin(), per_row.end());
        std::printf("; the dearest %.2fx the cheapest (target <= 1.5x: %s)\n", *hi / *lo,
                    *lo > 0 && *hi <= 1.5 * *lo ? "met" : "MISSED");
    }
    return 0;
}
