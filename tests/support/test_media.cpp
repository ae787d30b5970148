/*
 * Makes small media files with ffmpeg when they are first asked for and reuses them in later calls
 * and runs. A file's name carries a digest of the arguments that made it, so make can take an
 * existing file as finished and up to date. mpegts and matroska are two recipes over the same
 * generated inputs, both handed to make. Apart from these, one helper counts video packets with
 * ffprobe and another points ALSA at a null device.
 */
#include "support/test_media.h"

#include "support/test_paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <stdexcept>

namespace test_media {

namespace {

QString media_dir() {
    const QString dir = test_paths::generated_dir() + QStringLiteral("/media");
    QDir().mkpath(dir);
    return dir;
}

// `name` with a digest of `recipe` before its extension: a changed recipe makes a file of its
// own instead of reusing the one the old recipe made.
QString keyed_name(const QString& name, const QByteArray& recipe) {
    // Twelve hex digits of the digest are kept, so "test_av.ts" becomes "test_av-", those twelve
    // digits and ".ts". The extension stays last.
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(recipe, QCryptographicHash::Sha1).toHex().left(12));
    const QFileInfo info(name);
    const QString suffix = info.suffix();
    return info.completeBaseName() + QLatin1Char('-') + key +
           (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

// A text input of a recipe, written once under a name keyed by its contents.
QString input_file(const QString& name, const QByteArray& contents) {
    const QString path = media_dir() + QLatin1Char('/') + keyed_name(name, contents);
    if (!QFile::exists(path)) {
        QSaveFile f(path); // whole or not at all, also with other test programs at work
        if (!f.open(QIODevice::WriteOnly) || f.write(contents) != contents.size() || !f.commit())
            throw std::runtime_error("cannot write " + path.toStdString());
    }
    return path;
}

} // namespace

QString make(const QString& name, const QStringList& args) {
    const QString dir = media_dir();
    // The arguments are joined with a NUL, which no program argument can contain, so {"a b"} and
    // {"a", "b"} get different digests.
    const QString file = keyed_name(name, args.join(QChar(0)).toUtf8());
    const QString out = dir + QLatin1Char('/') + file;
    // There is one lock per output file: programs making different files do not wait for each
    // other, while a second one wanting the same file waits and then finds it made. The lock is
    // released when it goes out of scope, also on a throw.
    QLockFile lock(out + QStringLiteral(".lock"));
    lock.setStaleLockTime(120000);
    lock.lock();
    if (!QFile::exists(out)) {
        // ffmpeg writes under a temporary name in the same folder, and only a successful run is
        // renamed, so a broken run never leaves a partial file under the final name. A leftover
        // temporary file is overwritten because of -y.
        const QString tmp = dir + QStringLiteral("/tmp.") + file;
        QProcess p;
        p.setWorkingDirectory(dir);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("ffmpeg"),
                QStringList{QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error")}
                    << args << tmp);
        if (!p.waitForFinished(120000) || p.exitCode() != 0)
            throw std::runtime_error("ffmpeg failed for " + name.toStdString() + ": " +
                                     p.readAll().toStdString());
        QFile::rename(tmp, out);
    }
    return out;
}

namespace {
// The order matters, as the recipes' -map options refer to inputs by number: 0 is the picture (25
// frames a second for 5 s, so 125 frames), 1 the 440 Hz tone and 2 the 880 Hz tone.
QStringList av_inputs() {
    return {QStringLiteral("-f"), QStringLiteral("lavfi"),
            QStringLiteral("-i"), QStringLiteral("testsrc2=size=320x240:rate=25:duration=5"),
            QStringLiteral("-f"), QStringLiteral("lavfi"),
            QStringLiteral("-i"), QStringLiteral("sine=frequency=440:duration=5"),
            QStringLiteral("-f"), QStringLiteral("lavfi"),
            QStringLiteral("-i"), QStringLiteral("sine=frequency=880:duration=5")};
}
} // namespace

QString mpegts() {
    return make(QStringLiteral("test_av.ts"),
                av_inputs() << QStringLiteral("-map") << QStringLiteral("0:v")
                            << QStringLiteral("-map") << QStringLiteral("1:a")
                            << QStringLiteral("-map") << QStringLiteral("2:a")
                            << QStringLiteral("-c:v") << QStringLiteral("mpeg2video")
                            << QStringLiteral("-q:v") << QStringLiteral("5")
                            << QStringLiteral("-c:a") << QStringLiteral("mp2")
                            << QStringLiteral("-metadata:s:a:0") << QStringLiteral("language=eng")
                            << QStringLiteral("-metadata:s:a:1") << QStringLiteral("language=deu")
                            << QStringLiteral("-f") << QStringLiteral("mpegts"));
}

QString matroska() {
    // The path holds a digest of the subtitle text and is itself one of the arguments, so changing
    // the text also changes the name of the Matroska file and has it made again.
    const QString srt = input_file(QStringLiteral("test_subs.srt"),
                                   "1\n00:00:00,000 --> 00:00:04,500\nHello subtitle\n\n");
    // The subtitle file follows the three generated inputs and is therefore input 3. In the
    // metadata options, s:a:1 means the second audio stream of the output, not an input number.
    return make(
        QStringLiteral("test_tracks.mkv"),
        av_inputs() << QStringLiteral("-i") << srt << QStringLiteral("-map")
                    << QStringLiteral("0:v") << QStringLiteral("-map") << QStringLiteral("1:a")
                    << QStringLiteral("-map") << QStringLiteral("2:a") << QStringLiteral("-map")
                    << QStringLiteral("3:s") << QStringLiteral("-c:v")
                    << QStringLiteral("mpeg2video") << QStringLiteral("-q:v") << QStringLiteral("5")
                    << QStringLiteral("-c:a") << QStringLiteral("mp2") << QStringLiteral("-c:s")
                    << QStringLiteral("srt") << QStringLiteral("-metadata:s:a:0")
                    << QStringLiteral("language=eng") << QStringLiteral("-metadata:s:a:0")
                    << QStringLiteral("title=English Stereo") << QStringLiteral("-metadata:s:a:1")
                    << QStringLiteral("language=fra") << QStringLiteral("-metadata:s:a:1")
                    << QStringLiteral("title=Commentaire") << QStringLiteral("-metadata:s:s:0")
                    << QStringLiteral("language=eng") << QStringLiteral("-f")
                    << QStringLiteral("matroska"));
}

// Has ffprobe read through the file and count the packets of its first video stream. Gives -1 on a
// timeout or when the output holds no number.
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

// Changes the environment of the whole process, and programs started afterwards with that
// environment inherit it. Nothing here restores the old value, and `dir` must already exist, since
// QSaveFile creates no folders.
void use_null_alsa_default(const QString& dir) {
    const QString path = dir + QStringLiteral("/asound-null.conf");
    QSaveFile conf(path);
    if (!conf.open(QIODevice::WriteOnly) || conf.write("pcm.!default {\n    type null\n}\n") < 0 ||
        !conf.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
    qputenv("ALSA_CONFIG_PATH", QFile::encodeName(path));
}

} // namespace test_media
