// Opens playlists that are still loading when the program ends: a download from a server that
// never answers and a large local file. Returning from main must end the process cleanly.
#include "mainwindow/mainwindow.h"
#include "platform/runtime.h"
#include "playlists/playlist_gen.h"
#include <QThread>

#include <QApplication>
#include <QDir>
#include <QFile>

int main(int argc, char** argv) {
    runtime::use_c_numeric_locale();
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString url = QString::fromLocal8Bit(argv[1]);
    const QString file = QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("big.m3u"));
    {
        playlist_gen::Options opt;
        opt.entries = 60000;
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            return 3;
        f.write(playlist_gen::generate(opt).text.toUtf8());
    }
    MainWindow w;
    w.load_playlist_from_url(url, QStringLiteral("Never"));
    w._start_playlist_refresh(url + QStringLiteral("?again"));
    w.load_playlist_from_file(file);
    QThread::msleep(50);
    return 0;
}
