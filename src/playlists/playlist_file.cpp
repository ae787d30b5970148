#include "playlists/playlist_file.h"

#include "app/pysem.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

std::optional<QString> read_whole(const QString& path, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (error)
            *error = f.errorString();
        return std::nullopt;
    }
    return py_decode_utf8(bytes, PyDecodeErrors::Ignore);
}

} // namespace

std::optional<QString> read_playlist_file(const QString& path, const std::atomic<bool>& cancelled,
                                          const std::function<void()>& pause, QString* error,
                                          qint64 slice_bytes) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() <= slice_bytes) {
        // A failed first try (or an unknown size) gets one more whole read, whose failure counts.
        if (auto text = read_whole(path, nullptr))
            return text;
        return read_whole(path, error);
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return std::nullopt;
    }
    PyUtf8Decoder decoder(PyDecodeErrors::Ignore);
    QString text;
    text.reserve(info.size());
    QByteArray slice;
    while (true) {
        slice = f.read(slice_bytes);
        if (f.error() != QFileDevice::NoError) {
            if (error)
                *error = f.errorString();
            return std::nullopt;
        }
        if (slice.isEmpty())
            break;
        text += decoder.decode(slice);
        if (cancelled.load())
            return QStringLiteral("");
        if (pause)
            pause();
    }
    text += decoder.flush();
    return text;
}
