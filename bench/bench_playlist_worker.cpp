// While the playlist worker reads or downloads and parses a generated 100,000-entry playlist,
// measures the longest gap between turns of the GUI thread's event loop (target: at most
// 50 ms), including the delivery of the result. The download runs against the loopback test
// server. Prints one line per road.
#include "playlists/playlist_fetch_thread.h"
#include "playlists/playlist_gen.h"
#include "support/test_http_server.h"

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

namespace {

struct Figures {
    double longest_gap_ms = 0;
    double run_ms = 0;
    qsizetype channels = -1;
    QString error;
};

// Runs the worker while a 0 ms timer notes every turn of the event loop.
Figures measure(PlaylistFetchThread& w) {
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
                     [&](const PlaylistFetchResult& r) { f.channels = r.channels.size(); });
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
    return f;
}

void print(const char* road, const Figures& f) {
    if (!f.error.isEmpty()) {
        std::printf("%-22s failed: %s\n", road, f.error.toUtf8().constData());
        return;
    }
    std::printf("%-22s channels=%lld run=%.0f ms longest GUI gap=%.2f ms (target <= 50 ms: %s)\n",
                road, static_cast<long long>(f.channels), f.run_ms, f.longest_gap_ms,
                f.longest_gap_ms <= 50.0 ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 100000;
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
        print("local file", measure(w));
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
        print(path[4] == '-' ? "download (gzip, text)" : "download", measure(w));
    }
    return 0;
}
