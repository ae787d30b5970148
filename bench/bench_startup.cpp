// From exec to a mapped window: the program against mpv given the program's video options
// (--force-window=yes --idle=yes), side by side on one X server, medians of five (needs an X
// server, xdotool and the mpv program). Three cases: an empty profile, a profile whose start-up
// action opens a cached 100,000-channel playlist, where the figure is the time until the list is
// filled, and a 1.2 MB profile of long library lists, against the empty one, and the GUI turns
// after that profile's first frame. The program's own
// phase marks (DANETH_STARTUP_TIMING) show where its time goes: in the cached case also the
// start-up action, the worker's read of the cached copy and the fill.
#include "platform/runtime_timing.h"
#include "support/test_paths.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int ROUNDS = 5;
const QString PLAYLIST_URL = QStringLiteral("http://127.0.0.1:9/startup-bench.m3u");

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

// "min-max" of the runs that gave a figure, for the noise of a shared machine.
std::string range_of(const std::vector<double>& v) {
    std::vector<double> got;
    for (const double x : v)
        if (x >= 0)
            got.push_back(x);
    if (got.empty())
        return "none";
    const auto [lo, hi] = std::minmax_element(got.begin(), got.end());
    char text[48];
    std::snprintf(text, sizeof text, "%.0f-%.0f", *lo, *hi);
    return text;
}

double microseconds_of(Clock::time_point t) {
    return static_cast<double>(
        std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count());
}

struct Run {
    double mapped_ms = -1;
    bool started = false;
    // The program had ended before it was stopped: its exit code and the end of its errors.
    bool ended_early = false;
    int exit_code = 0;
    QByteArray last_errors;
    // Each phase mark in the order written, as milliseconds after the start.
    std::vector<std::pair<std::string, double>> phases;
    // The GUI turns the program marked (over 32 ms): how long, and when each ended, as
    // milliseconds after the start.
    std::vector<std::pair<double, double>> turns;

    double phase(const std::string& name) const {
        for (const auto& [n, ms] : phases)
            if (n == name)
                return ms;
        return -1;
    }
};

bool window_visible(const QString& pid) {
    QProcess search;
    search.start(
        QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid});
    search.waitForFinished(5000);
    return !search.readAllStandardOutput().trimmed().isEmpty();
}

// The marks of `text` ("[startup-timing] phase microseconds" lines), relative to `t0_us`.
std::vector<std::pair<std::string, double>> read_marks(const QByteArray& text, double t0_us) {
    std::vector<std::pair<std::string, double>> out;
    const QByteArray prefix(runtime::STARTUP_TIMING_PREFIX);
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith(prefix))
            continue;
        const QList<QByteArray> parts = line.mid(prefix.size()).split(' ');
        bool ok = false;
        const double us = parts.size() == 2 ? parts[1].toDouble(&ok) : 0;
        if (ok)
            out.emplace_back(parts[0].toStdString(), (us - t0_us) / 1000.0);
    }
    return out;
}

// The turns of `text` ("[gui-turn] milliseconds microseconds" lines), relative to `t0_us`.
std::vector<std::pair<double, double>> read_turns(const QByteArray& text, double t0_us) {
    std::vector<std::pair<double, double>> out;
    const QByteArray prefix(runtime::GUI_TURN_PREFIX);
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith(prefix))
            continue;
        const QList<QByteArray> parts = line.mid(prefix.size()).split(' ');
        bool ok_ms = false, ok_us = false;
        const double ms = parts.size() == 2 ? parts[0].toDouble(&ok_ms) : 0;
        const double us = parts.size() == 2 ? parts[1].toDouble(&ok_us) : 0;
        if (ok_ms && ok_us)
            out.emplace_back(ms, (us - t0_us) / 1000.0);
    }
    return out;
}

// Starts `args` with HOME `home` and waits until its window is visible and until the program
// wrote each phase mark of `until` (at most 20 s), then `linger_ms` more.
// With `debug_out`, the program runs with its debug lines on (and its stall watchdog's lines),
// written to that file.
Run run_once(const QStringList& args, const QString& home,
             const std::vector<const char*>& until = {}, const QString& debug_out = QString(),
             int linger_ms = 0) {
    Run run;
    QTemporaryDir scratch;
    const QString err_path = scratch.filePath(QStringLiteral("stderr.txt"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "DANETH_DEBUG"})
        env.remove(QString::fromLatin1(name));
    env.insert(QString::fromLatin1(runtime::STARTUP_TIMING_VARIABLE), QStringLiteral("1"));
    if (!debug_out.isEmpty())
        env.insert(QStringLiteral("DANETH_DEBUG"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(debug_out.isEmpty() ? QProcess::nullDevice() : debug_out);
    p.setStandardErrorFile(err_path);
    const auto t0 = Clock::now();
    p.start(args.first(), args.mid(1));
    if (!p.waitForStarted(10000))
        return run;
    const QString pid = QString::number(p.processId());
    const auto marked = [&] {
        QFile f(err_path);
        if (!f.open(QIODevice::ReadOnly))
            return until.empty();
        const QByteArray text = f.readAll();
        for (const char* mark : until)
            if (!text.contains(QByteArray(" ") + mark + ' '))
                return false;
        return true;
    };
    while (std::chrono::duration<double>(Clock::now() - t0).count() < 20) {
        if (run.mapped_ms < 0 && window_visible(pid))
            run.mapped_ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        if (run.mapped_ms >= 0 && marked())
            break;
        ::usleep(5000);
    }
    ::usleep(static_cast<useconds_t>(linger_ms) * 1000);
    run.started = true;
    run.ended_early = p.state() == QProcess::NotRunning;
    run.exit_code = run.ended_early ? p.exitCode() : 0;
    p.kill();
    p.waitForFinished(5000);
    QFile f(err_path);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray text = f.readAll();
        run.phases = read_marks(text, microseconds_of(t0));
        run.turns = read_turns(text, microseconds_of(t0));
        run.last_errors = text.right(300);
    }
    return run;
}

// A profile whose start-up action opens PLAYLIST_URL from its fresh cache: 100,000 channels,
// 20,000 in "Big" and the rest over 400 groups.
void write_cached_playlist_profile(const QString& home) {
    const QDir data(home + QStringLiteral("/.local/share/TarnelPlayer"));
    data.mkpath(QStringLiteral("playlist_cache"));
    QFile config(data.filePath(QStringLiteral("config.json")));
    config.open(QIODevice::WriteOnly);
    const QByteArray url = PLAYLIST_URL.toUtf8();
    config.write("{\"startupAction\":\"lastPlaylist\",\"lastPlaylistType\":\"playlist\","
                 "\"lastPlaylistURL\":\"" +
                 url + "\",\"savedPlaylists\":{\"Bench\":{\"url\":\"" + url + "\"}}}");
    config.close();
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(url, QCryptographicHash::Sha1).toHex().left(16));
    QFile cache(data.filePath(QStringLiteral("playlist_cache/") + key + QStringLiteral(".m3u")));
    cache.open(QIODevice::WriteOnly);
    QByteArray text = "#EXTM3U\n";
    for (int i = 0; i < 100000; ++i) {
        const QByteArray n = QByteArray::number(i);
        const QByteArray group =
            i < 20000 ? QByteArray("Big") : "Group " + QByteArray::number(i % 400);
        text += "#EXTINF:-1 group-title=\"" + group + "\",Channel " + n +
                "\nhttp://127.0.0.1:9/live/" + n + ".ts\n";
    }
    cache.write(text);
}

// A profile of 1.2 MB as the program writes it (two-space indent): 4,000 favourites and 1,500
// watch-later entries, no start-up action. Answers the file's size.
qint64 write_large_profile(const QString& home) {
    const QDir data(home + QStringLiteral("/.local/share/TarnelPlayer"));
    data.mkpath(QStringLiteral("."));
    QByteArray text = "{\n  \"startupAction\": \"none\",\n  \"favorites\": [";
    for (int i = 0; i < 4000; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += QByteArray(i ? "," : "") + "\n    {\n      \"url\": \"http://127.0.0.1:9/live/" +
                n + ".ts\",\n      \"name\": \"Favourite Channel " + n +
                " HD\",\n      \"category\": \"Category " + QByteArray::number(i % 60) +
                "\",\n      \"logo\": \"http://127.0.0.1:9/logos/" + n + ".png\"\n    }";
    }
    text += "\n  ],\n  \"watchLater\": [";
    for (int i = 0; i < 1500; ++i) {
        const QByteArray n = QByteArray::number(100000 + i);
        text += QByteArray(i ? "," : "") + "\n    {\n      \"type\": \"movie\",\n      \"id\": \"" +
                n + "\",\n      \"name\": \"A Film With A Long Title " + n +
                "\",\n      \"key\": \"movie:" + n +
                "\",\n      \"meta\": {\n        \"stream_id\": " + n +
                ",\n        \"name\": \"A Film With A Long Title " + n +
                "\",\n        \"stream_icon\": \"http://127.0.0.1:9/covers/" + n +
                ".jpg\"\n      },\n      \"ext\": \"mkv\"\n    }";
    }
    text += "\n  ]\n}";
    QFile config(data.filePath(QStringLiteral("config.json")));
    config.open(QIODevice::WriteOnly);
    config.write(text);
    return text.size();
}

const char* verdict(double ratio, double target) {
    return ratio > 0 && ratio <= target ? "met" : "MISSED";
}

// The medians of each phase mark over `runs`, with the time each phase took after the one
// before it.
void print_phases(const char* title, const std::vector<Run>& runs) {
    std::printf("%s: program phases, medians of %zu (ms after exec; ms the phase took)\n", title,
                runs.size());
    if (runs.empty())
        return;
    double before = 0;
    for (const auto& [name, ms] : runs.front().phases) {
        std::vector<double> at;
        for (const Run& r : runs)
            if (const double v = r.phase(name); v >= 0)
                at.push_back(v);
        const double m = median(at);
        std::printf("  %-16s %8.1f %8.1f\n", name.c_str(), m, m - before);
        before = m;
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    for (const char* tool : {"mpv", "xdotool"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            std::fprintf(stderr, "needs %s (Debian package %s)\n", tool, tool);
            return 1;
        }
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "needs an X server (run under xvfb-run)\n");
        return 1;
    }
    const QStringList program{test_paths::program()};
    const QStringList mpv{QStringLiteral("mpv"),
                          QStringLiteral("--no-config"),
                          QStringLiteral("--force-window=yes"),
                          QStringLiteral("--idle=yes"),
                          QStringLiteral("--vo=gpu"),
                          QStringLiteral("--gpu-sw=yes"),
                          QStringLiteral("--hwdec=auto"),
                          QStringLiteral("--ao=null")};
    std::vector<Run> empty_runs, cached_runs, large_runs;
    std::vector<double> empty_ms, cached_map_ms, cached_list_ms, mpv_ms, large_ms;
    qint64 large_bytes = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        QTemporaryDir empty; // an empty profile each time
        empty_runs.push_back(run_once(program, empty.path()));
        empty_ms.push_back(empty_runs.back().mapped_ms);
        mpv_ms.push_back(run_once(mpv, empty.path()).mapped_ms);
        QTemporaryDir cached;
        write_cached_playlist_profile(cached.path());
        cached_runs.push_back(run_once(program, cached.path(), {"list-filled"}));
        cached_map_ms.push_back(cached_runs.back().mapped_ms);
        cached_list_ms.push_back(cached_runs.back().phase("list-filled"));
        QTemporaryDir large;
        large_bytes = write_large_profile(large.path());
        large_runs.push_back(run_once(program, large.path()));
        large_ms.push_back(large_runs.back().mapped_ms);
    }
    print_phases("empty profile", empty_runs);
    print_phases("cached 100,000-channel playlist", cached_runs);
    print_phases("1.2 MB profile", large_runs);

    const double ref = median(mpv_ms);
    const auto ratio = [ref](double ms) { return ref > 0 && ms > 0 ? ms / ref : -1; };
    const double prog = median(empty_ms);
    std::printf("window mapped, empty profile: program median %.0f ms (%s), mpv median %.0f ms "
                "(%s): %.2fx (target <= 1.00x: %s)\n",
                prog, range_of(empty_ms).c_str(), ref, range_of(mpv_ms).c_str(), ratio(prog),
                verdict(ratio(prog), 1.0));
    const double large = median(large_ms);
    const double large_ratio = prog > 0 && large > 0 ? large / prog : -1;
    std::printf("window mapped, %.2f MB profile (4,000 favourites, 1,500 watch-later entries): "
                "program median %.0f ms (%s): %.2fx the empty profile (target <= 1.10x: %s), "
                "%.2fx mpv\n",
                static_cast<double>(large_bytes) / 1e6, large, range_of(large_ms).c_str(),
                large_ratio, verdict(large_ratio, 1.1), ratio(large));
    const double cached_map = median(cached_map_ms);
    std::printf("window mapped, cached 100,000-channel playlist: program median %.0f ms (%s): "
                "%.2fx mpv (no target)\n",
                cached_map, range_of(cached_map_ms).c_str(), ratio(cached_map));
    const double list = median(cached_list_ms);
    std::printf("list filled, cached 100,000-channel playlist: program median %.0f ms (%s), mpv "
                "map median %.0f ms: %.2fx (target <= 1.50x: %s)\n",
                list, range_of(cached_list_ms).c_str(), ref, ratio(list),
                verdict(ratio(list), 1.5));

    // The GUI turns from the first frame of the 1.2 MB profile to 2 s after it, as the program's
    // stall watchdog times them: the gap between two of its 16 ms ticks, so a gap over 50 ms
    // holds a turn of at least 34 ms. A gap counts when it ends in that span. The empty profile
    // beside it, for what the machine and the rest of the start give.
    constexpr int TURN_STARTS = 15;
    constexpr double TURN_LIMIT_MS = 50.0;
    for (const bool large_profile : {true, false}) {
        int turns_over = 0, starts_over = 0, starts_measured = 0;
        double worst_turn = 0;
        std::vector<double> longest, deferred;
        for (int start = 0; start < TURN_STARTS; ++start) {
            QTemporaryDir home;
            if (large_profile)
                write_large_profile(home.path());
            const Run r = run_once(program, home.path(), {"deferred-start"}, QString(), 2200);
            const double frame = r.phase("first-expose");
            if (frame < 0 || r.phase("deferred-start") < 0) {
                // Not counted, and why, so that a start that goes wrong is seen.
                std::printf("  start %d not measured: %s, window %s, first frame %s, deferred "
                            "start %s%s\n",
                            start + 1, r.started ? "started" : "did not start",
                            r.mapped_ms >= 0 ? "mapped" : "not mapped",
                            frame >= 0 ? "marked" : "not marked",
                            r.phase("deferred-start") >= 0 ? "marked" : "not marked",
                            r.ended_early ? qPrintable(QStringLiteral(", ended early (code %1): %2")
                                                           .arg(r.exit_code)
                                                           .arg(QString::fromUtf8(r.last_errors)))
                                          : "");
                continue;
            }
            ++starts_measured;
            int over = 0;
            double worst = 0;
            for (const auto& [ms, at] : r.turns)
                if (at >= frame && at <= frame + 2000.0) {
                    worst = std::max(worst, ms);
                    if (ms > TURN_LIMIT_MS)
                        ++over;
                }
            longest.push_back(worst);
            deferred.push_back(r.phase("deferred-start") - frame);
            worst_turn = std::max(worst_turn, worst);
            turns_over += over;
            starts_over += over > 0 ? 1 : 0;
        }
        std::string gaps, done;
        for (size_t i = 0; i < longest.size(); ++i) {
            char one[32];
            std::snprintf(one, sizeof one, "%s%.0f", i ? " " : "", longest[i]);
            gaps += one;
            std::snprintf(one, sizeof one, "%s%.0f", i ? " " : "", deferred[i]);
            done += one;
        }
        std::printf("  %s: longest gap after the first frame per start (ms): %s\n",
                    large_profile ? "1.2 MB profile" : "empty profile", gaps.c_str());
        std::printf("  %s: deferred start done after the first frame (ms): %s\n",
                    large_profile ? "1.2 MB profile" : "empty profile", done.c_str());
        if (large_profile)
            std::printf("GUI turns over 50 ms from the first frame to 2 s after it, %.2f MB "
                        "profile: %d in %d of %d starts (longest %.0f ms) (target 0 in 15 "
                        "starts: %s)\n",
                        static_cast<double>(large_bytes) / 1e6, turns_over, starts_over,
                        starts_measured, worst_turn,
                        turns_over == 0 && starts_measured == TURN_STARTS ? "met" : "MISSED");
        else
            std::printf("the same, empty profile (no target): %d in %d of %d starts (longest "
                        "%.0f ms)\n",
                        turns_over, starts_over, starts_measured, worst_turn);
    }

    // The watchdog's lines (a GUI turn over 100 ms) while the cached list starts and fills, up to
    // the end of the start-up action's turn (a line comes at the tick after a long turn).
    int stalls = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        QTemporaryDir cached;
        write_cached_playlist_profile(cached.path());
        const QString out = cached.filePath(QStringLiteral("debug.txt"));
        run_once(program, cached.path(), {"list-filled", "startup-action"}, out, 300);
        QFile f(out);
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& line : f.readAll().split('\n'))
                if (line.contains("[STALL]")) {
                    ++stalls;
                    std::printf("  %s\n", line.constData());
                }
    }
    std::printf("[STALL] lines during start-up with the cached list, %d debug runs: %d (target "
                "none: %s)\n",
                ROUNDS, stalls, stalls == 0 ? "met" : "MISSED");
    return 0;
}
