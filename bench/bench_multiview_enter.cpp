// Entering a 3x3 multiview with nine streams served over loopback, small test clips and 1080p
// H.264 made here with ffmpeg: from the restore of a saved 3x3 grid to the last cell's
// playbackStarted, against nine bare players and against nine mpv processes started at once
// (needs the mpv program for that figure; skipped without it); leaving the grid by the user's
// roads (Ctrl+S, and M then "Exit Multi-View", which save the grid and, for the second,
// resume its stream), each grid entered while a stream had played a while (the idle clip's
// player given back meanwhile), with an empty profile and with one of 1.2 MB: the longest GUI turn
// from the key press on and what the GUI thread delivered in it, and for the resume the time from
// the last cell's player's end to the resumed stream's start; the longest GUI turn while the window
// is closed in multiview; the process's peak memory, and its resident memory after leaving the grid
// beside the figure with one player (needs an X server). An argument gives the number of rounds
// (5). With MALLOC_ARENA_MAX (eight for each core is the C library's own limit),
// MALLOC_TRIM_THRESHOLD_ or MALLOC_MMAP_THRESHOLD_ set, the process keeps that allocator setting
// instead of the program's.
#include "bench_playlist.h"
#include "library/lock_judge.h"
#include "mainwindow/mainwindow.h"
#include "multiview/multiview_cell.h"
#include "multiview/multiview_widget.h"
#include "platform/runtime.h"
#include "support/fake_prompter.h"
#include "support/test_http_server.h"
#include "support/test_media.h"
#include "support/turn_watch.h"
#include "support/wait_until.h"
#include "video/mpv_widget.h"

#include "video/mpv_player.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QMetaEnum>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::ordered_json;

// A field of /proc/self/status in MB ("VmHWM": peak resident set).
double status_mb(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1.0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field)) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            return parts.size() >= 2 ? parts[1].toDouble() / 1024.0 : -1.0;
        }
    return -1.0;
}

// Nine bare libmpv players in a 3x3 grid of native windows the size of the program's cells,
// made side by side (their video outputs then come up one at a time through the process's gate,
// as the program's do: nine at once crash libX11) and each told to load its stream as soon as
// it is made: milliseconds from the start to the last one's running clock (what a cell's
// playbackStarted waits for), as its event thread saw it; negative on a time-out.
double bare_nine(const std::vector<QString>& urls, const QRect& area) {
    QWidget grid;
    grid.setGeometry(area);
    auto* layout = new QGridLayout(&grid);
    layout->setContentsMargins(0, 0, 0, 0);
    std::vector<QWidget*> cells;
    for (int i = 0; i < 9; ++i) {
        auto* cell = new QWidget(&grid);
        cell->setAttribute(Qt::WA_NativeWindow);
        layout->addWidget(cell, i / 3, i % 3);
        cells.push_back(cell);
    }
    grid.show();
    (void)QTest::qWaitForWindowExposed(&grid);
    std::vector<std::atomic<bool>> running(9);
    std::vector<std::atomic<bool>> restarted(9);
    // When each clock started running, taken on the player's event thread.
    std::vector<std::atomic<int64_t>> running_ns(9);
    std::vector<std::unique_ptr<MpvPlayer>> players(9);
    const auto t0 = Clock::now();
    std::vector<std::future<std::unique_ptr<MpvPlayer>>> made;
    for (int i = 0; i < 9; ++i) {
        const MpvPlayer::Options options = {
            {QStringLiteral("wid"), QString::number(static_cast<qint64>(cells[i]->winId()))},
            {QStringLiteral("vo"), QStringLiteral("gpu")},
            {QStringLiteral("gpu-sw"), QStringLiteral("yes")},
            {QStringLiteral("hwdec"), QStringLiteral("auto")},
            {QStringLiteral("force-window"), QStringLiteral("yes")},
            {QStringLiteral("keep-open"), QStringLiteral("yes")},
            {QStringLiteral("ao"), QStringLiteral("null")},
            {QStringLiteral("mute"), QStringLiteral("yes")},
            {QStringLiteral("osc"), QStringLiteral("no")},
            {QStringLiteral("input-default-bindings"), QStringLiteral("no")},
        };
        made.push_back(std::async(std::launch::async, [options] {
            return MpvPlayer::create(options, {}, QStringLiteral("no"), mpv_api(), false);
        }));
    }
    for (int i = 0; i < 9; ++i) {
        running[i] = false;
        restarted[i] = false;
        running_ns[i] = 0;
        players[i] = made[i].get();
        players[i]->on_event(MPV_EVENT_PLAYBACK_RESTART,
                             [&, i](const MpvEvent&) { restarted[i] = true; });
        players[i]->observe_property(
            QStringLiteral("time-pos"), [&, i](const QString&, const std::optional<QVariant>& v) {
                if (!v || v->toDouble() <= 0 || !restarted[i] || running[i])
                    return;
                running_ns[i] = Clock::now().time_since_epoch().count();
                running[i] = true;
            });
        players[i]->start_events();
        players[i]->command_async({QStringLiteral("loadfile"), urls[i], QStringLiteral("replace")});
    }
    const bool all = wait_until(
        [&] {
            return std::all_of(running.begin(), running.end(), [](auto& r) { return r.load(); });
        },
        15000);
    int64_t last = 0;
    for (const auto& ns : running_ns)
        last = std::max(last, ns.load());
    const double ms =
        std::chrono::duration<double, std::milli>(Clock::time_point(Clock::duration(last)) - t0)
            .count();
    for (auto& p : players)
        p->terminate();
    return all ? ms : -1.0;
}

// Nine mpv processes started at once, each in a window of a cell's size and place (separate
// processes share no X library state): milliseconds from the start to the ninth one's first
// playback restart (its first frame shown), told by a script of its own; negative on a time-out
// or without the mpv program.
double mpv_processes_nine(const std::vector<QString>& urls, const QRect& area,
                          const QString& script) {
    if (QStandardPaths::findExecutable(QStringLiteral("mpv")).isEmpty())
        return -1.0;
    const int w = area.width() / 3, h = area.height() / 3;
    std::vector<std::unique_ptr<QProcess>> procs;
    std::vector<bool> shown(9, false);
    const auto t0 = Clock::now();
    for (int i = 0; i < 9; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start(QStringLiteral("mpv"),
                 {QStringLiteral("--no-config"), QStringLiteral("--really-quiet"),
                  QStringLiteral("--vo=gpu"), QStringLiteral("--gpu-sw=yes"),
                  QStringLiteral("--hwdec=auto"), QStringLiteral("--ao=null"),
                  QStringLiteral("--mute=yes"), QStringLiteral("--keep-open=yes"),
                  QStringLiteral("--force-window=yes"), QStringLiteral("--no-osc"),
                  QStringLiteral("--no-border"),
                  QStringLiteral("--geometry=%1x%2+%3+%4")
                      .arg(w)
                      .arg(h)
                      .arg(area.x() + (i % 3) * w)
                      .arg(area.y() + (i / 3) * h),
                  QStringLiteral("--script=") + script, urls[static_cast<size_t>(i)]});
        procs.push_back(std::move(p));
    }
    double last_ms = -1.0;
    const bool all = wait_until(
        [&] {
            for (int i = 0; i < 9; ++i) {
                if (shown[i])
                    continue;
                if (procs[i]->readAllStandardOutput().contains("first-frame")) {
                    shown[i] = true;
                    last_ms = std::max(
                        last_ms,
                        std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
                }
            }
            return std::all_of(shown.begin(), shown.end(), [](bool s) { return s; });
        },
        20000);
    for (auto& p : procs) {
        p->kill();
        p->waitForFinished(5000);
    }
    return all ? last_ms : -1.0;
}

// The events the GUI thread delivers, each timed: those of the event loop's own level and of
// the level below that took a millisecond or more, so that a long turn can be told by what ran
// in it.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;

    struct Delivery {
        qint64 began_ns;
        qint64 took_ns;
        int depth;
        QString what;
    };

    bool notify(QObject* receiver, QEvent* event) override {
        if (!recording || QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        const int depth = _depth++;
        const qint64 began = clock.nsecsElapsed();
        const QEvent::Type type = event->type();
        // What the receiver is, read before the delivery: it may go in it.
        const QString to = describe(receiver);
        const bool result = QApplication::notify(receiver, event);
        --_depth;
        const qint64 took = clock.nsecsElapsed() - began;
        if (depth <= 1 && took >= 1000000)
            deliveries.push_back(
                {began, took, depth,
                 QStringLiteral("%1 to %2")
                     .arg(QString::fromLatin1(QMetaEnum::fromType<QEvent::Type>().valueToKey(type)),
                          to)});
        return result;
    }

    // The deliveries that ran between `from_ns` and `to_ns` of `clock`, longest first.
    std::string within(qint64 from_ns, qint64 to_ns, std::size_t most = 5) const {
        std::vector<const Delivery*> in;
        for (const Delivery& d : deliveries)
            if (d.began_ns >= from_ns - 1000000 && d.began_ns < to_ns)
                in.push_back(&d);
        std::sort(in.begin(), in.end(),
                  [](const Delivery* a, const Delivery* b) { return a->took_ns > b->took_ns; });
        std::string out;
        for (std::size_t i = 0; i < in.size() && i < most; ++i) {
            char one[256];
            std::snprintf(one, sizeof one, "%s%s%s %.1f ms", out.empty() ? "" : "; ",
                          in[i]->depth > 0 ? "(inside) " : "", in[i]->what.toUtf8().constData(),
                          in[i]->took_ns / 1e6);
            out += one;
        }
        return out.empty() ? "no delivery of 1 ms or more" : out;
    }

    QElapsedTimer clock;
    bool recording = false;
    std::vector<Delivery> deliveries;

private:
    static QString describe(QObject* o) {
        QString text = QString::fromLatin1(o->metaObject()->className());
        if (!o->objectName().isEmpty())
            text += QStringLiteral(" '") + o->objectName() + QLatin1Char('\'');
        if (QObject* parent = o->parent(); parent && !o->isWidgetType())
            text += QStringLiteral(" of ") + QString::fromLatin1(parent->metaObject()->className());
        return text;
    }
    int _depth = 0;
};

TimedApplication* timed_app() {
    return static_cast<TimedApplication*>(QCoreApplication::instance());
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1.0 : v[v.size() / 2];
}

// The longest turn of the GUI thread's event loop from `step` (run from the loop) to `after_ms`
// later: the gaps between the firings of a zero timer, which fires once a turn. `each_turn` runs
// in every turn.
double longest_turn(const std::function<void()>& step, int after_ms,
                    const std::function<void()>& each_turn = {},
                    double* began_after_step_ms = nullptr, std::string* what_ran = nullptr) {
    // As the window's own turns do (a paint, a list row, a reply): an allocation beyond the
    // thread's own cache, which waits while another thread holds the allocator's arena.
    const TurnWatch watch([each_turn] {
        char* volatile scratch = static_cast<char*>(std::malloc(16384));
        if (scratch)
            scratch[0] = 0;
        std::free(scratch);
        if (each_turn)
            each_turn();
    });
    // A timer, not a posted call: those run before the watch's first turn, unmeasured.
    QElapsedTimer since_watch;
    since_watch.start();
    TimedApplication* app = timed_app();
    const qint64 watch_at_ns = app->clock.nsecsElapsed();
    app->deliveries.clear();
    app->recording = true;
    double step_at_ms = 0;
    QTimer::singleShot(5, [&] {
        step_at_ms = since_watch.nsecsElapsed() / 1e6;
        step();
    });
    QTest::qWait(after_ms);
    app->recording = false;
    if (began_after_step_ms)
        *began_after_step_ms = watch.longest_began_ms() - step_at_ms;
    if (what_ran) {
        const qint64 from = watch_at_ns + static_cast<qint64>(watch.longest_began_ms() * 1e6);
        *what_ran = app->within(from, from + static_cast<qint64>(watch.longest_ms() * 1e6));
    }
    return watch.longest_ms();
}

// The user's roads out of a grid: the Stop key (Ctrl+S), and the multiview key M answered with
// "Exit Multi-View" (which resumes the grid's stream in the main player). Both save the grid.
enum class Road { StopKey, ExitMultiView };

const char* road_name(Road road) {
    return road == Road::StopKey ? "Ctrl+S" : "M, \"Exit Multi-View\"";
}

void leave_by(MainWindow& w, FakePrompter& prompter, Road road) {
    if (road == Road::StopKey) {
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        return;
    }
    prompter.choice_answers.push_back(1); // "Exit Multi-View"
    QTest::keyClick(&w, Qt::Key_M);
}

// Nine streams of `body_file` served over loopback as live streams; their URLs.
std::vector<QString> serve_nine(TestHttpServer& server, const QString& prefix,
                                const QString& body_file, int chunk_size, double chunk_delay) {
    std::vector<QString> urls;
    for (int i = 0; i < 9; ++i) {
        const QString path = QStringLiteral("/%1%2.ts").arg(prefix).arg(i);
        server.set_route(path, {{"body_file", body_file.toStdString()},
                                {"never_end", true},
                                {"chunk_size", chunk_size},
                                {"chunk_delay", chunk_delay},
                                {"headers", {{"Content-Type", "video/mp2t"}}}});
        urls.push_back(server.url(path));
    }
    return urls;
}

Json saved_grid(const std::vector<QString>& urls) {
    Json streams = Json::array();
    for (int i = 0; i < 9; ++i)
        streams.push_back({{"url", urls[static_cast<size_t>(i)].toStdString()},
                           {"name", QStringLiteral("Stream %1").arg(i + 1).toStdString()},
                           {"logo", ""}});
    return {{"layout_id", "3x3"}, {"streams", streams}, {"active_cell", 0}};
}

// From the restore of the saved 3x3 grid to the last cell's playbackStarted; negative when a
// cell did not start. Leaves multiview unless told not to.
double enter_nine(MainWindow& w, const Json& state) {
    const auto t0 = Clock::now();
    w._restore_multiview_state(state);
    if (!w.multiview_widget)
        return -1.0;
    std::vector<Clock::time_point> started(9);
    std::vector<bool> seen(9, false);
    const auto& cells = w.multiview_widget->cells;
    // Cells that confirmed their start before the connection are taken at once.
    for (int i = 0; i < cells.size(); ++i)
        QObject::connect(cells[i]->player_widget, &MPVWidget::playbackStarted, &w, [&, i] {
            if (!seen[i]) {
                seen[i] = true;
                started[i] = Clock::now();
            }
        });
    for (int i = 0; i < cells.size(); ++i)
        if (cells[i]->player_widget->playback_started && !seen[i]) {
            seen[i] = true;
            started[i] = Clock::now();
        }
    // The GUI thread turns as in the program: no sleep delays a cell's confirmation.
    const bool all = run_event_loop_until(
        [&] { return std::all_of(seen.begin(), seen.end(), [](bool s) { return s; }); }, 20000);
    for (MultiViewCell* cell : cells)
        QObject::disconnect(cell->player_widget, &MPVWidget::playbackStarted, &w, nullptr);
    if (!all)
        return -1.0;
    const auto last = *std::max_element(started.begin(), started.end());
    return std::chrono::duration<double, std::milli>(last - t0).count();
}

struct LeaveFigures {
    std::vector<double> turn_ms;
    // When each round's longest turn began, in ms after the key press (0: the leave's own), and
    // how long the key's own handling took (the leave's call, without the rest of its turn).
    std::vector<double> turn_at_ms, key_call_ms;
    // What the GUI thread delivered in each round's longest turn.
    std::vector<std::string> turn_what;
    // Resume only: from the last cell's player's end to the resumed stream's confirmed start,
    // and from the key press to that start.
    std::vector<double> start_after_cells_ms, start_after_key_ms;
};

struct CaseFigures {
    std::vector<double> enter_ms, bare_ms, processes_ms;
    LeaveFigures stop_key, exit_multiview;
    LeaveFigures& leave(Road road) { return road == Road::StopKey ? stop_key : exit_multiview; }
    const LeaveFigures& leave(Road road) const {
        return road == Road::StopKey ? stop_key : exit_multiview;
    }
};

// Leaves the grid by `road`, measuring the turns from the key press on; for the resume, when
// the grid's players have all ended and when the resumed stream has started.
void measure_leave(MainWindow& w, FakePrompter& prompter, Road road, LeaveFigures& f) {
    // The players before the grid: the main one (and the idle clip's, when it plays).
    const int own_players =
        MpvPlayer::live_count() - static_cast<int>(w.multiview_widget->cells.size());
    Clock::time_point pressed{}, cells_ended{}, resumed{};
    QMetaObject::Connection started =
        QObject::connect(w.videoWidget, &MPVWidget::playbackStarted, &w, [&] {
            if (resumed == Clock::time_point{})
                resumed = Clock::now();
        });
    double turn_at_ms = 0;
    double key_call_ms = 0;
    std::string what;
    const double turn = longest_turn(
        [&] {
            pressed = Clock::now();
            leave_by(w, prompter, road);
            key_call_ms = std::chrono::duration<double, std::milli>(Clock::now() - pressed).count();
        },
        road == Road::ExitMultiView ? 4000 : 1500,
        [&] {
            if (pressed != Clock::time_point{} && cells_ended == Clock::time_point{} &&
                MpvPlayer::live_count() <= own_players)
                cells_ended = Clock::now();
        },
        &turn_at_ms, &what);
    QObject::disconnect(started);
    f.turn_ms.push_back(turn);
    f.turn_what.push_back(what);
    f.turn_at_ms.push_back(turn_at_ms);
    f.key_call_ms.push_back(key_call_ms);
    if (road != Road::ExitMultiView || resumed == Clock::time_point{} ||
        cells_ended == Clock::time_point{})
        return;
    f.start_after_cells_ms.push_back(
        std::chrono::duration<double, std::milli>(resumed - cells_ended).count());
    f.start_after_key_ms.push_back(
        std::chrono::duration<double, std::milli>(resumed - pressed).count());
}

// `rounds` entries of the grid for each road out, each left by that road.
void grid_rounds(MainWindow& w, FakePrompter& prompter, const std::vector<QString>& urls,
                 int rounds, CaseFigures& f) {
    const Json state = saved_grid(urls);
    for (int round = 0; round < 2 * rounds; ++round) {
        const Road road = round % 2 == 0 ? Road::StopKey : Road::ExitMultiView;
        const double ms = enter_nine(w, state);
        if (ms < 0) {
            std::fprintf(stderr, "round %d: not every cell started\n", round);
            if (w.multiview_active)
                w._exit_multiview(false, false);
            QTest::qWait(1000);
            continue;
        }
        f.enter_ms.push_back(ms);
        QTest::qWait(500);
        measure_leave(w, prompter, road, f.leave(road));
        // A stream plays a while before the next grid, as one does when a grid is opened: the
        // idle clip's player, not needed meanwhile, is given back.
        w._play_channel(urls[0], QStringLiteral("Stream 1"));
        (void)wait_until([&] { return w.videoWidget->playback_started.load(); }, 15000);
        QTest::qWait(2500);
    }
}

// The nine bare players and the nine mpv processes on the same streams.
void peer_rounds(MainWindow& w, const std::vector<QString>& urls, const QString& script, int rounds,
                 CaseFigures& f) {
    const QRect area(w.video_container->mapToGlobal(QPoint(0, 0)), w.video_container->size());
    for (int round = 0; round < rounds; ++round) {
        const double one = bare_nine(urls, area);
        if (one >= 0)
            f.bare_ms.push_back(one);
        QTest::qWait(500);
    }
    for (int round = 0; round < rounds; ++round) {
        const double one = mpv_processes_nine(urls, area, script);
        if (one >= 0)
            f.processes_ms.push_back(one);
        QTest::qWait(500);
    }
}

std::string joined(const std::vector<double>& v) {
    std::string out;
    for (const double x : v) {
        char one[24];
        std::snprintf(one, sizeof one, "%s%.0f", out.empty() ? "" : " ", x);
        out += one;
    }
    return out.empty() ? "none" : out;
}

void print_leaves(const CaseFigures& f, const char* profile = nullptr) {
    for (const Road road : {Road::StopKey, Road::ExitMultiView}) {
        const LeaveFigures& l = f.leave(road);
        const double worst =
            l.turn_ms.empty() ? -1.0 : *std::max_element(l.turn_ms.begin(), l.turn_ms.end());
        std::printf("  leaving the grid by %s%s%s, longest GUI turn from the key press on, per "
                    "round: %s ms, longest of all %.1f ms (target <= 16 ms: %s); it began %s ms "
                    "after the key press; the key's own handling took %s ms\n",
                    road_name(road), profile ? ", " : "", profile ? profile : "",
                    joined(l.turn_ms).c_str(), worst,
                    worst >= 0 && worst <= 16.0 ? "met" : "MISSED", joined(l.turn_at_ms).c_str(),
                    joined(l.key_call_ms).c_str());
        for (std::size_t i = 0; i < l.turn_what.size(); ++i)
            std::printf("    round %zu, the longest turn (%.0f ms) delivered: %s\n", i + 1,
                        l.turn_ms[i], l.turn_what[i].c_str());
        if (road != Road::ExitMultiView)
            continue;
        // The main player's output is made with the window and stays up: no output comes up
        // at the resume, whenever the resumed stream's first frame comes (it may come while
        // the last cells end).
        std::printf("    the main player's output: made with the window, up throughout (none comes "
                    "up at the resume); the resumed stream started %s ms after the last cell's "
                    "player ended, %s ms after the key press\n",
                    joined(l.start_after_cells_ms).c_str(), joined(l.start_after_key_ms).c_str());
    }
}

void print_case(const char* title, const CaseFigures& f, int rounds, bool with_mpv,
                double bare_target, double processes_target) {
    const double ms = median(f.enter_ms), bare = median(f.bare_ms),
                 processes = median(f.processes_ms);
    std::printf("%s, median of %d rounds:\n", title, rounds);
    std::printf("  restore -> last playbackStarted: %.1f ms (rounds: %s)\n", ms,
                joined(f.enter_ms).c_str());
    std::printf("  nine bare libmpv players made through the video output gate -> last clock "
                "running: %.1f ms (rounds: %s)\n",
                bare, joined(f.bare_ms).c_str());
    std::printf("  ratio to the bare players: %.2fx (target <= %.1fx: %s)\n",
                bare > 0 ? ms / bare : -1.0, bare_target,
                bare > 0 && ms / bare <= bare_target ? "met" : "MISSED");
    if (!with_mpv) {
        std::printf("  nine mpv processes: skipped, no mpv program\n");
    } else {
        std::printf("  nine mpv processes started at once -> ninth first frame: %.1f ms (%zu of %d "
                    "rounds gave a figure: %s)\n",
                    processes, f.processes_ms.size(), rounds, joined(f.processes_ms).c_str());
        std::printf("  ratio to the nine processes: %.2fx (target <= %.1fx: %s)\n",
                    processes > 0 ? ms / processes : -1.0, processes_target,
                    processes > 0 && ms / processes <= processes_target ? "met" : "MISSED");
    }
    print_leaves(f);
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    isolate_home(home, false); // the X server's platform, which it needs
    test_media::use_null_alsa_default(home.path());
    runtime::prepare_process(); // as the program prepares itself
    runtime::use_c_numeric_locale();
    TimedApplication app(argc, argv);
    app.clock.start();
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "needs an X server (run under xvfb-run)\n");
        return 1;
    }
    FakePrompter fake;
    FakePrompter::Installed installed(fake);
    const bool with_mpv = !QStandardPaths::findExecutable(QStringLiteral("mpv")).isEmpty();

    TestHttpServer server;
    const std::vector<QString> urls =
        serve_nine(server, QStringLiteral("live"), test_media::mpegts(), 32768, 0.05);
    // 1080p H.264 at 25 frames a second, about 4 Mbit/s, made here with ffmpeg, served faster
    // than it plays.
    const QString hd_file = test_media::make(
        QStringLiteral("bench_1080p.ts"),
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("testsrc2=size=1920x1080:rate=25:duration=12"), QStringLiteral("-c:v"),
         QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("veryfast"),
         QStringLiteral("-b:v"), QStringLiteral("4M"), QStringLiteral("-g"), QStringLiteral("25"),
         QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-f"),
         QStringLiteral("mpegts")});
    const std::vector<QString> hd_urls =
        serve_nine(server, QStringLiteral("hd"), hd_file, 131072, 0.02);

    MainWindow w;
    w.setGeometry(40, 40, 1280, 760);
    w.show();
    (void)QTest::qWaitForWindowExposed(&w);

    // One player: the main player plays the first stream.
    w._play_channel(urls[0], QStringLiteral("Stream 1"));
    (void)wait_until([&] { return w.videoWidget->playback_started.load(); }, 15000);
    QTest::qWait(2000);
    const double one_player = status_mb("VmRSS:");

    QTemporaryDir scripts;
    const QString script = scripts.filePath(QStringLiteral("first-frame.lua"));
    {
        QFile lua(script);
        if (lua.open(QIODevice::WriteOnly))
            lua.write("local told = false\n"
                      "mp.register_event('playback-restart', function()\n"
                      "  if not told then told = true; io.write('first-frame\\n'); "
                      "io.flush() end\n"
                      "end)\n");
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // One player again after a grid: what stays with the process.
    const auto resident_with_one_player = [&] {
        w._play_channel(urls[0], QStringLiteral("Stream 1"));
        (void)wait_until([&] { return w.videoWidget->playback_started.load(); }, 15000);
        QTest::qWait(2000);
        return status_mb("VmRSS:");
    };
    CaseFigures small, hd, hd_profile;
    grid_rounds(w, fake, urls, rounds, small);
    const double after_leaving = resident_with_one_player();
    peer_rounds(w, urls, script, rounds, small);
    const double peak_small = status_mb("VmHWM:");
    grid_rounds(w, fake, hd_urls, rounds, hd);
    const double after_leaving_hd = resident_with_one_player();
    peer_rounds(w, hd_urls, script, rounds, hd);

    // The same 1080p grid with a profile of 1.2 MB: favourites of a big playlist, on disk and in
    // the window's record, which the leave's save writes whole.
    {
        Json favorites = Json::array();
        for (int i = 0; Json({{"favorites", favorites}}).dump(2).size() < 1200 * 1000; i += 100)
            for (int j = i; j < i + 100; ++j)
                favorites.push_back(
                    {{"name", "Favourite channel " + std::to_string(j)},
                     {"url", "http://127.0.0.1:9/live/user/pass/" + std::to_string(j) + ".ts"},
                     {"category", "Group " + std::to_string(j % 40)},
                     {"logo", "http://127.0.0.1:9/logos/" + std::to_string(j) + ".png"}});
        w._update_config_value("favorites", std::move(favorites));
        w._flush_config_now();
    }
    const double profile_mb = QFileInfo(w.config_dir + QStringLiteral("/config.json")).size() / 1e6;
    grid_rounds(w, fake, hd_urls, rounds, hd_profile);
    // The lock's judgement of the nine cells, as a restore makes it.
    double lock_check_ms = 0;
    {
        const QStringList urls(hd_urls.begin(), hd_urls.end());
        QElapsedTimer clock;
        clock.start();
        for (const QString& url : urls)
            (void)w._judge_stream(url);
        lock_check_ms = clock.nsecsElapsed() / 1e6;
    }

    print_case("3x3 multiview, nine 320x240 MPEG-2 streams over loopback", small, rounds, with_mpv,
               1.2, 1.5);
    print_case("3x3 multiview, nine 1080p H.264 streams over loopback", hd, rounds, with_mpv, 1.2,
               1.5);
    char profile[64];
    std::snprintf(profile, sizeof profile, "profile of %.2f MB", profile_mb);
    std::printf("3x3 multiview, nine 1080p H.264 streams, with a %s:\n", profile);
    std::printf("  restore -> last playbackStarted: %.1f ms (rounds: %s)\n",
                median(hd_profile.enter_ms), joined(hd_profile.enter_ms).c_str());
    print_leaves(hd_profile, profile);
    std::printf("  the lock's check of the nine cells in a leave (the category each cell's stream "
                "is saved with): %.1f ms on the GUI thread, within the leave's turn\n",
                lock_check_ms);
    std::printf("peak resident memory with the small streams: %.1f MB (target < 1536 MB: %s); "
                "with the 1080p ones too: %.1f MB (no target)\n",
                peak_small, peak_small >= 0 && peak_small < 1536.0 ? "met" : "MISSED",
                status_mb("VmHWM:"));
    // The margin: what a few decoder and cache buffers of one player add.
    const double margin = 150.0;
    std::printf(
        "resident memory with one player: %.1f MB; after leaving the small grid, one player "
        "again: %.1f MB (target within %.0f MB: %s); after leaving the 1080p grid: %.1f MB "
        "(target within %.0f MB: %s)\n",
        one_player, after_leaving, margin,
        after_leaving >= 0 && after_leaving - one_player <= margin ? "met" : "MISSED",
        after_leaving_hd, margin,
        after_leaving_hd >= 0 && after_leaving_hd - one_player <= margin ? "met" : "MISSED");

    // Closing the window while the 1080p grid plays, nothing pending (the close's settings flush
    // has nothing to write): with the profile of 1.2 MB, then in a window of its own with an
    // empty one.
    const auto close_in_multiview = [&](MainWindow& window, const char* what) {
        const double entered = enter_nine(window, saved_grid(hd_urls));
        QTest::qWait(500);
        window._flush_config_now();
        const double close_turn = longest_turn([&] { window.close(); }, 2000);
        std::printf("closing the window in multiview (1080p grid %s, %s, no change pending): "
                    "longest GUI turn %.1f ms (target <= 50 ms: %s)\n",
                    entered >= 0 ? "playing" : "NOT STARTED", what, close_turn,
                    close_turn <= 50.0 ? "met" : "MISSED");
    };
    close_in_multiview(w, profile);
    {
        w._update_config_value("favorites", Json::array());
        w._flush_config_now();
        MainWindow empty;
        empty.setGeometry(40, 40, 1280, 760);
        empty.show();
        (void)QTest::qWaitForWindowExposed(&empty);
        close_in_multiview(empty, "empty profile");
    }
    return 0;
}
