// Reads, decodes and parses a generated 100,000-entry playlist file as the fetch worker's file
// road does, then parses its text alone; prints the throughput and the memory the channel list
// holds. Run it from a Release or RelWithDebInfo build.
#include "base/pysem.h"
#include "playlists/m3u_parser.h"
#include "playlists/playlist_file.h"
#include "playlists/playlist_gen.h"
#include "playlists/playlist_parse.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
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

} // namespace

int main(int argc, char** argv) {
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
    return held.isEmpty() ? 1 : 0;
}
