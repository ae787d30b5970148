// From _play_channel to playbackStarted in the main window, against libmpv alone to its first
// frame, on the same MPEG-TS stream served over loopback, in one run (needs an X server); and
// the same start with the parental lock on, its stream in an open category; and a saved
// account's open stream, its list of 50,000 streams known, with the lock on and off.
#include "bench_playlist.h"
#include "library/profile_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/runtime.h"
#include "support/fake_prompter.h"
#include "support/test_http_server.h"
#include "support/test_media.h"
#include "support/test_xtream_server.h"
#include "support/wait_until.h"
#include "video/mpv_platform.h"
#include "video/mpv_player.h"
#include "video/mpv_widget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t0, Clock::time_point t1) {
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// A bare libmpv player drawing into its own native window, with the player widget's video and
// network options; it reports the first frame (playback-restart) and the first running clock.
struct BarePlayer {
    QWidget window;
    std::unique_ptr<MpvPlayer> mpv;
    std::atomic<int64_t> restart_ns{0};
    std::atomic<int64_t> clock_ns{0};

    BarePlayer() {
        window.setAttribute(Qt::WA_NativeWindow);
        window.setGeometry(40, 40, 640, 360);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        MpvPlayer::Options options = {
            {QStringLiteral("wid"), QString::number(static_cast<qint64>(window.winId()))},
            {QStringLiteral("vo"), QStringLiteral("gpu")},
            {QStringLiteral("gpu-sw"), QStringLiteral("yes")},
            {QStringLiteral("hwdec"), QStringLiteral("auto")},
            {QStringLiteral("keep-open"), QStringLiteral("yes")},
            {QStringLiteral("ao"), QStringLiteral("null")},
            {QStringLiteral("osc"), QStringLiteral("no")},
            {QStringLiteral("input-default-bindings"), QStringLiteral("no")},
            {QStringLiteral("stream-lavf-o"),
             QStringLiteral(
                 "reconnect_streamed=1,reconnect_on_network_error=1,reconnect_delay_max=5")},
        };
        mpv = MpvPlayer::create(options);
        mpv->on_event(MPV_EVENT_PLAYBACK_RESTART, [this](const MpvEvent&) {
            int64_t zero = 0;
            restart_ns.compare_exchange_strong(zero, Clock::now().time_since_epoch().count());
        });
        mpv->observe_property(
            QStringLiteral("time-pos"), [this](const QString&, const std::optional<QVariant>& v) {
                if (!v || v->toDouble() <= 0 || restart_ns == 0)
                    return;
                int64_t zero = 0;
                clock_ns.compare_exchange_strong(zero, Clock::now().time_since_epoch().count());
            });
    }
    // Milliseconds to the first frame and to the first running clock; negative on a time-out.
    std::pair<double, double> run(const QString& url) {
        restart_ns = 0;
        clock_ns = 0;
        const auto t0 = Clock::now();
        mpv->command({QStringLiteral("loadfile"), url, QStringLiteral("replace")});
        if (!wait_until([&] { return clock_ns != 0; }, 10000))
            return {-1, -1};
        const auto at = [](int64_t ns) { return Clock::time_point(Clock::duration(ns)); };
        const std::pair<double, double> r{ms_since(t0, at(restart_ns)), ms_since(t0, at(clock_ns))};
        mpv->command({QStringLiteral("stop")});
        return r;
    }
};

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    isolate_home(home, false);  // the X server's platform, which it needs
    runtime::prepare_process(); // as the program prepares itself
    runtime::use_c_numeric_locale();
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "needs an X server (run under xvfb-run)\n");
        return 1;
    }
    FakePrompter fake;
    FakePrompter::Installed installed(fake);

    TestHttpServer server;
    server.set_route(QStringLiteral("/live.ts"), {{"body_file", test_media::mpegts().toStdString()},
                                                  {"never_end", true},
                                                  {"chunk_size", 32768},
                                                  {"chunk_delay", 0.05},
                                                  {"headers", {{"Content-Type", "video/mp2t"}}}});
    const QString url = server.url(QStringLiteral("/live.ts"));
    // A list holding the stream: libmpv expands it, and its entry passes the load hook.
    server.set_route(
        QStringLiteral("/list.m3u"),
        {{"body", (QStringLiteral("#EXTM3U\n#EXTINF:-1,Bench\n") + url + QStringLiteral("\n"))
                      .toStdString()},
         {"headers", {{"Content-Type", "audio/x-mpegurl"}}}});
    const QString list = server.url(QStringLiteral("/list.m3u"));

    BarePlayer bare;
    MainWindow w;
    w.setGeometry(720, 40, 960, 600);
    w.show();
    (void)QTest::qWaitForWindowExposed(&w);
    w.videoWidget->player()->set_property(QStringLiteral("ao"), QStringLiteral("null"));
    Clock::time_point started_at;
    bool started = false;
    QObject::connect(w.videoWidget, &MPVWidget::playbackStarted, [&] {
        started_at = Clock::now();
        started = true;
    });

    // One start in the window, its milliseconds to playbackStarted; negative on a time-out.
    const auto window_run = [&](const QString& address) {
        started = false;
        const auto t0 = Clock::now();
        w._play_channel(address, QStringLiteral("Bench"), nullptr, QStringLiteral("Bench"));
        // The window's GUI thread turns as in the program: no sleep delays the confirmation.
        const bool window_started = run_event_loop_until([&] { return started; }, 10000);
        w._stop_playback();
        QTest::qWait(300);
        return window_started ? ms_since(t0, started_at) : -1.0;
    };
    // A saved playlist lists the stream and the list in the open group "Bench".
    const QString saved = home.filePath(QStringLiteral("saved.m3u"));
    {
        QFile f(saved);
        if (f.open(QIODevice::WriteOnly))
            f.write((QStringLiteral("#EXTM3U\n#EXTINF:-1 group-title=\"Bench\",Bench\n") + url +
                     QStringLiteral("\n#EXTINF:-1 group-title=\"Bench\",List\n") + list +
                     QStringLiteral("\n"))
                        .toUtf8());
    }
    w._update_config_value("savedPlaylists",
                           nlohmann::ordered_json{{"Saved", {{"url", saved.toStdString()}}}});
    // The parental lock on, the stream in an open category: every entry libmpv opens passes
    // the load hook's judgement, and the play asks the lock first (the saved playlist's rows
    // are read once, before the first round).
    const auto lock = [&](bool on) {
        w._update_config_value("parentalPin", on ? "1234" : "");
        w._update_config_value("protectedCategories", on ? nlohmann::ordered_json::array({"Adult"})
                                                         : nlohmann::ordered_json::array());
        if (on) {
            w._sync_load_gate();
            (void)run_event_loop_until([&] { return w._profile->_placement.rows != nullptr; },
                                       10000);
        }
    };

    // A saved account of 50,000 live streams whose list the lock has learnt: its open stream's
    // address, as the program builds it, zapped to with the lock on and off.
    TestXtreamServer xt;
    {
        nlohmann::ordered_json categories = nlohmann::ordered_json::array();
        for (int i = 0; i < 500; ++i)
            categories.push_back(
                {{"category_id", std::to_string(i + 1)},
                 {"category_name", i < 20 ? "Adult" : "Open " + std::to_string(i)}});
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (int i = 0; i < 50000; ++i)
            items.push_back({{"stream_id", i + 1},
                             {"name", "Channel " + std::to_string(i + 1)},
                             {"category_id", std::to_string(i % 500 + 1)}});
        xt.set_answer(QStringLiteral("get_live_categories"), categories);
        xt.set_answer(QStringLiteral("get_live_streams"), items);
    }
    xt.http.set_route(xt.stream_path(QStringLiteral("live"), QStringLiteral("1000.ts")),
                      {{"body_file", test_media::mpegts().toStdString()},
                       {"never_end", true},
                       {"chunk_size", 32768},
                       {"chunk_delay", 0.05},
                       {"headers", {{"Content-Type", "video/mp2t"}}}});
    const QString account_url =
        xt.server_url() + xt.stream_path(QStringLiteral("live"), QStringLiteral("1000.ts"));
    w._update_config_value("xtreamAccounts", nlohmann::ordered_json::array(
                                                 {{{"name", "Bench"},
                                                   {"server", xt.server_url().toStdString()},
                                                   {"username", xt.username.toStdString()},
                                                   {"password", xt.password.toStdString()}}}));
    // The first play with the lock on learns the list; the rounds zap with it known.
    lock(true);
    const bool learnt = window_run(account_url) >= 0;
    lock(false);

    // Both start on a stream paced in 50 ms chunks, so one start may wait a chunk longer than
    // the other: each round pairs the starts, and the figure is the median of the pairs.
    const int rounds = 15;
    std::vector<double> first_frame, first_clock, window_start, paired, locked_start, lock_cost,
        locked_paired, list_frame, list_locked, list_paired, account_open, account_locked,
        account_cost;
    for (int i = 0; i < rounds; ++i) {
        const auto [frame, clock] = bare.run(url);
        QTest::qWait(300);
        const double open = window_run(url);
        lock(true);
        const double locked = window_run(url);
        lock(false);
        const double bare_list = bare.run(list).first;
        QTest::qWait(300);
        lock(true);
        const double locked_list = window_run(list);
        lock(false);
        const double account_off = learnt ? window_run(account_url) : -1.0;
        lock(true);
        const double account_on = learnt ? window_run(account_url) : -1.0;
        lock(false);
        if (account_off >= 0 && account_on >= 0) {
            account_open.push_back(account_off);
            account_locked.push_back(account_on);
            account_cost.push_back(account_on - account_off);
        }
        if (frame < 0 || open < 0 || locked < 0 || bare_list < 0 || locked_list < 0)
            continue;
        first_frame.push_back(frame);
        first_clock.push_back(clock);
        window_start.push_back(open);
        paired.push_back(open - frame);
        locked_start.push_back(locked);
        lock_cost.push_back(locked - open);
        locked_paired.push_back(locked - frame);
        list_frame.push_back(bare_list);
        list_locked.push_back(locked_list);
        list_paired.push_back(locked_list - bare_list);
    }
    if (paired.empty()) {
        std::fprintf(stderr, "a playback did not start\n");
        return 1;
    }
    const double difference = median(paired);
    std::printf("MPEG-TS over loopback, %zu rounds, each a bare start then a window start:\n",
                paired.size());
    std::printf("  libmpv alone: first frame (playback-restart) %.1f ms, clock running %.1f ms "
                "(medians)\n",
                median(first_frame), median(first_clock));
    std::printf("  _play_channel -> playbackStarted: %.1f ms (median)\n", median(window_start));
    std::printf("  difference to libmpv's first frame, median of the rounds: %.1f ms (target <= "
                "+10 ms: %s)\n",
                difference, difference <= 10.0 ? "met" : "MISSED");
    const double cost = median(lock_cost);
    std::printf("  with the parental lock on (an open category, each entry judged in libmpv's "
                "load hook): %.1f ms (median), %.1f ms after libmpv's first frame\n",
                median(locked_start), median(locked_paired));
    std::printf("  the lock's own cost, median of the rounds: %.1f ms (target <= +5 ms: %s)\n",
                cost, cost <= 5.0 ? "met" : "MISSED");
    const double list_cost = median(list_paired);
    std::printf("  a list holding the stream: libmpv alone %.1f ms, the window with the lock on "
                "%.1f ms (medians); difference, median of the rounds: %.1f ms (target <= +5 ms: "
                "%s)\n",
                median(list_frame), median(list_locked), list_cost,
                list_cost <= 5.0 ? "met" : "MISSED");
    if (account_cost.empty()) {
        std::printf("  the account's stream: a playback did not start (MISSED)\n");
    } else {
        const double zap = median(account_cost);
        std::printf("  a saved account's open stream, its list of 50,000 streams known: lock off "
                    "%.1f ms, lock on %.1f ms (medians of %zu rounds); the lock's own cost, median "
                    "of the rounds: %.1f ms (target <= +5 ms: %s)\n",
                    median(account_open), median(account_locked), account_cost.size(), zap,
                    zap <= 5.0 ? "met" : "MISSED");
    }
    w.close();
    return 0;
}
