// While the playlist worker reads or downloads and parses a generated playlist of 100,000 and of
// 1,000,000 entries (or the counts given as arguments), measures the longest gap between turns
// of the GUI thread's event loop (target: at most 16 ms at 100,000 entries, 50 ms at 1,000,000),
// including the delivery of the result, which the receiver keeps as the window does. The
// download runs against the loopback test server. Prints one line per road, under the program's
// process settings.
#include "bench_playlist.h"
#include "platform/runtime.h"
#include "playlists/playlist_fetch_thread.h"
#include "playlists/playlist_gen.h"
#include "support/test_http_server.h"
#include "workers/pool_dispose.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Figures {
    double longest_gap_ms = 0;
    double run_ms = 0;
    qsizetype channels = -1;
    QString error;
};

// Runs the worker while a 0 ms timer notes every turn of the event loop.
Figures measure(PlaylistFetchThread& w) {
    PlaylistFetchResult kept;
    Figures f;
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 last = 0;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        f.longest_gap_ms = std::max(f.longest_gap_ms, (now - last) / 1e6);
        last = now;
    });
    QObject::connect(&w, &PlaylistFetchThread::resultReady, &loop,
                     [&](const PlaylistFetchResult& r) {
                         f.channels = r.channels.size();
                         kept = r;
                     });
    QObject::connect(&w, &PlaylistFetchThread::error, &loop,
                     [&](const WorkerError& e) { f.error = e.text(); });
    QObject::connect(&w, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    clock.start();
    tick.start();
    w.start();
    loop.exec();
    // One more turn so the gap up to the last delivery is counted.
    QCoreApplication::processEvents();
    const qint64 now = clock.nsecsElapsed();
    f.longest_gap_ms = std::max(f.longest_gap_ms, (now - last) / 1e6);
    f.run_ms = now / 1e6;
    w.wait();
    // The window frees a result it no longer shows on the pool.
    dispose_on_pool(std::move(kept));
    return f;
}

void print(const char* road, const Figures& f, double target_ms) {
    if (!f.error.isEmpty()) {
        std::printf("%-22s failed: %s\n", road, f.error.toUtf8().constData());
        return;
    }
    std::printf("%-22s channels=%lld run=%.0f ms longest GUI gap=%.2f ms (target <= %.0f ms: %s)\n",
                road, static_cast<long long>(f.channels), f.run_ms, f.longest_gap_ms, target_ms,
                f.longest_gap_ms <= target_ms ? "met" : "MISSED");
}

// Every road for one playlist size.
int bench_size(int entries) {
    const double target_ms = entries <= 100000 ? 16.0 : 50.0;
    playlist_gen::Options opt;
    opt.entries = entries;
    opt.seed = 11;
    const QByteArray body = playlist_gen::generate(opt).text.toUtf8();
    std::printf("playlist: %d entries, %lld bytes\n", entries, static_cast<long long>(body.size()));

    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("big.m3u"));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(body) != body.size())
            return 1;
    }
    {
        PlaylistFetchThread w(file, std::nullopt, {}, {}, {}, file);
        print("local file", measure(w), target_ms);
    }

    std::unique_ptr<TestHttpServer> server;
    try {
        server = std::make_unique<TestHttpServer>();
    } catch (const std::exception& e) {
        std::printf("download roads skipped: %s\n", e.what());
        return 0;
    }
    server->set_route(
        QStringLiteral("/big.m3u"),
        {{"body_file", file.toStdString()}, {"headers", {{"Content-Type", "audio/x-mpegurl"}}}});
    server->set_route(QStringLiteral("/big-gz.m3u"),
                      {{"body_file", file.toStdString()},
                       {"gzip", true},
                       {"headers", {{"Content-Type", "text/plain"}}}});
    for (const char* path : {"/big.m3u", "/big-gz.m3u"}) {
        const QString cache = QDir(dir.path()).filePath(QStringLiteral("cache/copy.m3u"));
        PlaylistFetchThread w(server->url(QString::fromLatin1(path)), std::nullopt, {}, {}, {},
                              std::nullopt, cache);
        print(path[4] == '-' ? "download (gzip, text)" : "download", measure(w), target_ms);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    runtime::prepare_process(); // as the program prepares itself, before any thread exists
    QCoreApplication app(argc, argv);
    const std::vector<int> sizes = sizes_from_args(argc, argv, {100000, 1000000});
    int rc = 0;
    for (int entries : sizes)
        rc |= bench_size(entries);
    return rc;
}
