#include "support/test_media.h"

#include "support/test_paths.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <stdexcept>

namespace test_media {

QString make(const QString& name, const QStringList& args) {
    const QString dir = test_paths::generated_dir() + QStringLiteral("/media");
    QDir().mkpath(dir);
    const QString out = dir + QLatin1Char('/') + name;
    QLockFile lock(out + QStringLiteral(".lock"));
    lock.setStaleLockTime(120000);
    lock.lock();
    if (!QFile::exists(out)) {
        const QString tmp = dir + QStringLiteral("/tmp.") + name;
        QProcess p;
        p.setWorkingDirectory(dir);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-y"), QStringLiteral("-v"),
                                                      QStringLiteral("error")}
                                              << args << tmp);
        if (!p.waitForFinished(120000) || p.exitCode() != 0)
            throw std::runtime_error("ffmpeg failed for " + name.toStdString() + ": " +
                                     p.readAll().toStdString());
        QFile::rename(tmp, out);
    }
    return out;
}

namespace {
QStringList av_inputs() {
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc2=size=320x240:rate=25:duration=5"),
            QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:duration=5"),
            QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=880:duration=5")};
}
} // namespace

QString mpegts() {
    return make(QStringLiteral("test_av.ts"),
                av_inputs() << QStringLiteral("-map") << QStringLiteral("0:v") << QStringLiteral("-map")
                            << QStringLiteral("1:a") << QStringLiteral("-map") << QStringLiteral("2:a")
                            << QStringLiteral("-c:v") << QStringLiteral("mpeg2video")
                            << QStringLiteral("-q:v") << QStringLiteral("5") << QStringLiteral("-c:a")
                            << QStringLiteral("mp2") << QStringLiteral("-metadata:s:a:0")
                            << QStringLiteral("language=eng") << QStringLiteral("-metadata:s:a:1")
                            << QStringLiteral("language=deu") << QStringLiteral("-f")
                            << QStringLiteral("mpegts"));
}

QString matroska() {
    const QString dir = test_paths::generated_dir() + QStringLiteral("/media");
    QDir().mkpath(dir);
    const QString srt = dir + QStringLiteral("/test_subs.srt");
    if (!QFile::exists(srt)) {
        QFile f(srt + QStringLiteral(".tmp"));
        f.open(QIODevice::WriteOnly);
        f.write("1\n00:00:00,000 --> 00:00:04,500\nHello subtitle\n\n");
        f.close();
        QFile::rename(srt + QStringLiteral(".tmp"), srt);
    }
    return make(QStringLiteral("test_tracks.mkv"),
                av_inputs() << QStringLiteral("-i") << srt << QStringLiteral("-map")
                            << QStringLiteral("0:v") << QStringLiteral("-map") << QStringLiteral("1:a")
                            << QStringLiteral("-map") << QStringLiteral("2:a") << QStringLiteral("-map")
                            << QStringLiteral("3:s") << QStringLiteral("-c:v")
                            << QStringLiteral("mpeg2video") << QStringLiteral("-q:v")
                            << QStringLiteral("5") << QStringLiteral("-c:a") << QStringLiteral("mp2")
                            << QStringLiteral("-c:s") << QStringLiteral("srt")
                            << QStringLiteral("-metadata:s:a:0") << QStringLiteral("language=eng")
                            << QStringLiteral("-metadata:s:a:0") << QStringLiteral("title=English Stereo")
                            << QStringLiteral("-metadata:s:a:1") << QStringLiteral("language=fra")
                            << QStringLiteral("-metadata:s:a:1") << QStringLiteral("title=Commentaire")
                            << QStringLiteral("-metadata:s:s:0") << QStringLiteral("language=eng")
                            << QStringLiteral("-f") << QStringLiteral("matroska"));
}

int video_packets(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
             QStringLiteral("v:0"), QStringLiteral("-count_packets"),
             QStringLiteral("-show_entries"), QStringLiteral("stream=nb_read_packets"),
             QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    if (!p.waitForFinished(20000))
        return -1;
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(\\d+)"))
                                          .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace test_media
