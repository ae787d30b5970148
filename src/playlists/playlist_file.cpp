#include "playlists/playlist_file.h"

#include "app/pysem.h"
#include "playlists/playlist_parse.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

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

namespace {

// The byte where the slice that starts at `pos` ends, for valid UTF-8: the line feed of the
// first "\n#EXTINF" at or after `chars` characters, plus one; or the end. The same cut as
// parse_m3u_sliced makes in the decoded text.
qsizetype slice_end(const char* b, qsizetype n, qsizetype pos, qsizetype chars) {
    qsizetype i = pos;
    qsizetype seen = 0;
    // Eight bytes at a time while they cannot reach the count: continuation bytes are 10xxxxxx.
    constexpr quint64 high = 0x8080808080808080ULL;
    while (i + 8 <= n && seen + 8 <= chars) {
        quint64 w;
        std::memcpy(&w, b + i, 8);
        const quint64 continuation = w & ~(w << 1) & high;
        seen += 8 - __builtin_popcountll(continuation);
        i += 8;
    }
    for (; i < n; ++i) {
        if ((static_cast<unsigned char>(b[i]) & 0xC0) != 0x80 && seen++ == chars)
            break;
    }
    if (i >= n)
        return n;
    static constexpr char marker[] = "\n#EXTINF";
    const void* hit = memmem(b + i, static_cast<size_t>(n - i), marker, sizeof marker - 1);
    return hit ? static_cast<const char*>(hit) - b + 1 : n;
}

// Channels of mapped UTF-8 bytes, or nullopt once a slice is not valid UTF-8.
std::optional<QList<Channel>> channels_of_bytes(const char* b, qsizetype n,
                                                const std::atomic<bool>& cancelled,
                                                const std::function<void()>& pause) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    QList<Channel> out;
    const long page = sysconf(_SC_PAGESIZE);
    QString text; // one buffer for every slice: the records copy what they keep
    qsizetype pos = 0;
    while (pos < n) {
        const qsizetype end = slice_end(b, n, pos, PARSE_SLICE);
        const QByteArrayView bytes(b + pos, end - pos);
        const qsizetype room = decoder.requiredSpace(bytes.size());
        if (text.size() < room)
            text.resize(room);
        const QChar* text_end = decoder.appendToBuffer(text.data(), bytes);
        if (decoder.hasError())
            return std::nullopt;
        out.append(parse_m3u(QStringView(text.constData(), text_end - text.constData())));
        // Bytes already parsed are not needed again.
        const qsizetype done = end / page * page;
        if (done > 0)
            ::madvise(const_cast<char*>(b), static_cast<size_t>(done), MADV_DONTNEED);
        pos = end;
        if (cancelled.load())
            break;
        if (pause)
            pause();
    }
    return out;
}

} // namespace

std::optional<QList<Channel>> read_playlist_channels(const QString& path,
                                                     const std::atomic<bool>& cancelled,
                                                     const std::function<void()>& pause,
                                                     QString* error, qint64 slice_bytes) {
    const QFileInfo info(path);
    if (info.isFile() && info.size() > slice_bytes) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) {
            const qint64 size = f.size();
            if (uchar* mapped = f.map(0, size)) {
                ::madvise(mapped, static_cast<size_t>(size), MADV_SEQUENTIAL);
                auto channels = channels_of_bytes(reinterpret_cast<const char*>(mapped),
                                                  static_cast<qsizetype>(size), cancelled, pause);
                f.unmap(mapped);
                if (channels)
                    return channels;
                // Not valid UTF-8: invalid bytes are dropped on the text road.
            }
        }
    }
    auto text = read_playlist_file(path, cancelled, pause, error, slice_bytes);
    if (!text)
        return std::nullopt;
    if (cancelled.load())
        return QList<Channel>();
    return parse_m3u_sliced(*text, cancelled, pause);
}
