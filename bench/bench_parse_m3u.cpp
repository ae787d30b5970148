// Reads, decodes and parses a generated 100,000-entry playlist file as the fetch worker's file
// road does, then parses its text alone; prints the throughput and the memory the channel list
// holds, all under the program's process settings (runtime::prepare_process). Then the file road
// in processes of their own, pairs of one under the program's settings and one under the C
// library's own allocator rule, side by side. Run it from a Release or RelWithDebInfo build.
#include "base/pysem.h"
#include "platform/runtime.h"
#include "playlists/m3u_parser.h"
#include "playlists/playlist_file.h"
#include "playlists/playlist_gen.h"
#include "playlists/playlist_parse.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <malloc.h>
#include <vector>

namespace {

long status_kib(const char* key) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray k(key);
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(k))
            return line.mid(k.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

void reset_peak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

size_t heap_in_use() {
    return mallinfo2().uordblks + mallinfo2().hblkhd;
}

// Seconds of processor time this process has used, on every thread: unlike the time on the
// wall, hardly moved by other programs that load the machine.
double cpu_seconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

struct RoadTimes {
    double first = -1.0, median = -1.0;         // on the wall
    double cpu_first = -1.0, cpu_median = -1.0; // processor time
};

// The file road of the fetch worker, `rounds` times.
RoadTimes file_road(const QString& path, int rounds) {
    std::vector<double> runs, cpu;
    for (int r = 0; r < rounds; ++r) {
        std::atomic<bool> cancelled{false};
        QElapsedTimer t;
        t.start();
        const double c0 = cpu_seconds();
        const auto channels = read_playlist_channels(path, cancelled, nullptr, nullptr);
        runs.push_back(t.nsecsElapsed() / 1e9);
        cpu.push_back(cpu_seconds() - c0);
        if (!channels || channels->isEmpty())
            return {};
    }
    return {runs.front(), median(runs), cpu.front(), median(cpu)};
}

constexpr const char* ROAD_ARG = "--file-road";

// The file road in a process of its own, the program's settings or the library's own: its first
// road (from a fresh heap) and the median of five, on the wall and in processor time.
RoadTimes road_in_process(const QString& self, const QString& path, bool program_settings) {
    QProcess child;
    child.start(self, {QString::fromLatin1(ROAD_ARG), path,
                       program_settings ? QStringLiteral("program") : QStringLiteral("library")});
    if (!child.waitForFinished(300000) || child.exitCode() != 0)
        return {};
    const QStringList figures =
        QString::fromLatin1(child.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
    double values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = figures.value(i).toDouble(&ok);
        if (!ok)
            return {};
    }
    return {values[0], values[1], values[2], values[3]};
}

// Pairs of file roads in processes of their own, the order inside each pair alternating.
void compare_settings(const QString& self, const QString& path, double file_mb, int pairs) {
    // For each of the four figures: the program's, the library's, and their ratios by pair.
    struct Figure {
        const char* what;
        double RoadTimes::*field;
        std::vector<double> program, library, ratios;
    };
    Figure figures[] = {
        {"each process's first road, on the wall", &RoadTimes::first, {}, {}, {}},
        {"the median of five roads each, on the wall", &RoadTimes::median, {}, {}, {}},
        {"each process's first road, processor time", &RoadTimes::cpu_first, {}, {}, {}},
        {"the median of five roads each, processor time", &RoadTimes::cpu_median, {}, {}, {}},
    };
    int complete = 0;
    for (int i = 0; i < pairs; ++i) {
        const bool program_first = i % 2 == 0;
        const RoadTimes a = road_in_process(self, path, program_first);
        const RoadTimes b = road_in_process(self, path, !program_first);
        const RoadTimes& p = program_first ? a : b;
        const RoadTimes& l = program_first ? b : a;
        if (p.median <= 0 || l.median <= 0)
            continue;
        ++complete;
        for (Figure& f : figures) {
            f.program.push_back(p.*f.field);
            f.library.push_back(l.*f.field);
            f.ratios.push_back(p.*f.field / l.*f.field);
        }
    }
    if (complete == 0) {
        std::printf("file road, program's settings against the library's: no figure (a process "
                    "failed)\n");
        return;
    }
    for (const Figure& f : figures) {
        const double ratio = median(f.ratios);
        std::printf("file road in processes of their own, %s, median of %d pairs: %.3f s (%.0f "
                    "MB/s) under the program's allocator settings, %.3f s (%.0f MB/s) under the "
                    "C library's own rule; the program's %.3fx the library's (target <= 1.05x: "
                    "%s)\n",
                    f.what, complete, median(f.program), file_mb / median(f.program),
                    median(f.library), file_mb / median(f.library), ratio,
                    ratio <= 1.05 ? "met" : "MISSED");
    }
}

} // namespace

int main(int argc, char** argv) {
    // A file road of its own: as the program sets the process up, or with the library's rule.
    if (argc == 4 && std::strcmp(argv[1], ROAD_ARG) == 0) {
        if (std::strcmp(argv[3], "program") == 0)
            runtime::prepare_process();
        const RoadTimes t = file_road(QString::fromLocal8Bit(argv[2]), 5);
        std::printf("%.6f %.6f %.6f %.6f\n", t.first, t.median, t.cpu_first, t.cpu_median);
        return t.median > 0 ? 0 : 1;
    }
    // As the program prepares itself, before any thread exists.
    runtime::prepare_process();
    QCoreApplication app(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    playlist_gen::Options opt;
    opt.entries = entries;
    opt.seed = 7;
    opt.crlf = true;
    opt.bom = true;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.m3u"));
    {
        const QByteArray bytes = playlist_gen::generate(opt).text.toUtf8();
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return 1;
    }
    malloc_trim(0);

    // The file road of the fetch worker: read, decode and parse, measured from an idle heap.
    const double file_mb = QFileInfo(path).size() / 1e6;
    std::vector<double> road_runs, text_road_runs;
    long road_peak_kib = 0, text_road_peak_kib = 0, rss_start = 0;
    qsizetype road_count = 0;
    for (int r = 0; r < rounds; ++r) {
        std::atomic<bool> cancelled{false};
        malloc_trim(0);
        reset_peak();
        rss_start = status_kib("VmRSS:");
        QElapsedTimer t;
        t.start();
        {
            const auto channels = read_playlist_channels(path, cancelled, nullptr, nullptr);
            road_runs.push_back(t.nsecsElapsed() / 1e9);
            road_count = channels ? channels->size() : -1;
            road_peak_kib = std::max(road_peak_kib, status_kib("VmHWM:") - rss_start);
        }
        // Before: the whole text read first, then parsed.
        malloc_trim(0);
        reset_peak();
        const long rss = status_kib("VmRSS:");
        t.restart();
        {
            const auto text = read_playlist_file(path, cancelled, nullptr, nullptr);
            const QList<Channel> channels = parse_m3u_sliced(*text, cancelled, nullptr);
            text_road_runs.push_back(t.nsecsElapsed() / 1e9);
            text_road_peak_kib = std::max(text_road_peak_kib, status_kib("VmHWM:") - rss);
        }
    }
    const double road_s = median(road_runs);
    const double road_mb = road_peak_kib * 1024 / 1e6;
    std::printf("file road (read, decode, parse): median %.3f s  %.0f MB/s  (%lld channels; "
                "target >= 250 MB/s: %s)\n",
                road_s, file_mb / road_s, static_cast<long long>(road_count),
                file_mb / road_s >= 250 ? "met" : "MISSED");
    std::printf("file road memory above start-up (VmHWM - RSS): %.1f MB = %.2f x the file "
                "(target <= 3 x: %s)\n",
                road_mb, road_mb / file_mb, road_mb <= 3 * file_mb ? "met" : "MISSED");
    std::printf("text road (whole text, then parse): median %.3f s  %.0f MB/s; memory above "
                "start-up %.2f x the file\n",
                median(text_road_runs), file_mb / median(text_road_runs),
                text_road_peak_kib * 1024 / 1e6 / file_mb);

    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray file = in.readAll();
    const double mb = file.size() / 1e6;
    std::printf("playlist: %d entries, %.1f MB (UTF-8)\n", entries, mb);

    QElapsedTimer timer;
    timer.start();
    const QString text = py_decode_utf8(file, PyDecodeErrors::Replace);
    const double decode_s = timer.nsecsElapsed() / 1e9;
    std::printf("decode UTF-8:   %.3f s  %.0f MB/s\n", decode_s, mb / decode_s);

    double best = 1e9, sliced_best = 1e9, first = 0;
    qsizetype count = 0;
    for (int r = 0; r < rounds; ++r) {
        timer.restart();
        const QList<Channel> channels = parse_m3u(text);
        const double took = timer.nsecsElapsed() / 1e9;
        if (r == 0)
            first = took;
        best = std::min(best, took);
        count = channels.size();
        std::atomic<bool> cancelled{false};
        timer.restart();
        const QList<Channel> sliced = parse_m3u_sliced(text, cancelled, nullptr);
        sliced_best = std::min(sliced_best, timer.nsecsElapsed() / 1e9);
    }
    std::printf("parse_m3u:      %.3f s  %.0f MB/s  (%lld channels, best of %d; target < 0.25 s)\n",
                best, mb / best, static_cast<long long>(count), rounds);
    std::printf("parse_m3u first run: %.3f s\n", first);
    std::printf("sliced parse:   %.3f s  %.0f MB/s  (2 Mi-character slices, no pauses)\n",
                sliced_best, mb / sliced_best);

    malloc_trim(0);
    const size_t before = heap_in_use();
    const long rss_before = status_kib("VmRSS:");
    QList<Channel> held = parse_m3u(text);
    const size_t after = heap_in_use();
    const long rss_after = status_kib("VmRSS:");
    const double held_mb = (after - before) / 1e6;
    std::printf("channel list:   %.1f MB on the heap = %.2f x the file (target < 3 x); "
                "RSS +%.1f MB\n",
                held_mb, held_mb / mb, (rss_after - rss_before) / 1024.0);
    std::printf("peak RSS (VmHWM, includes the generated text): %.1f MB\n",
                status_kib("VmHWM:") / 1024.0);
    std::fflush(stdout);
    compare_settings(QCoreApplication::applicationFilePath(), path, file_mb, 8);
    return held.isEmpty() ? 1 : 0;
}
