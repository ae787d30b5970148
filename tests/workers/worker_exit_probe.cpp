// Starts workers against a server that never answers, then returns from main at once: the
// process must end cleanly without waiting for them.
#include "adverts/watermark_prefetcher.h"
#include "logos/icon_loader.h"
#include "workers/binary_downloader.h"
#include "workers/json_fetchers.h"
#include "workers/worker_retirer.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString url = QString::fromLocal8Bit(argv[1]);
    const QString dir = QString::fromLocal8Bit(argv[2]);
    QObject receiver;

    auto manifest = DaemonWorker::create<JsonObjectFetcher>(url, 60.0);
    QObject::connect(manifest.get(), &JsonObjectFetcher::resultReady, &receiver,
                     [] { std::puts("result"); });
    manifest->start();
    auto download =
        DaemonWorker::create<BinaryDownloader>(url, dir + QStringLiteral("/file.bin"), 60.0);
    download->start();
    auto prefetch = DaemonWorker::create<WatermarkPrefetcher>(
        std::vector<watermark::WatermarkEntry>{
            {std::nullopt, url, QString(64, QLatin1Char('a')), QString(), false}},
        [dir](const QString& sha, const QString&) {
            return dir + QLatin1Char('/') + sha + QStringLiteral(".gif");
        });
    prefetch->start();

    // A thread worker is given up but never destroyed while it runs.
    auto* logo = new IconLoader(url, dir);
    logo->start();

    // Let the workers reach the server.
    QThread::msleep(300);
    manifest->terminate();
    download->terminate();
    WorkerRetirer retirer;
    retirer.retire(logo);
    retirer.wait(100);
    return 0;
}
