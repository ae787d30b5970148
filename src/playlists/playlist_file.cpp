#include "playlists/playlist_file.h"

#include "base/pysem.h"
#include "playlists/playlist_parse.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

enum class FileEncoding { Utf8Marked, Utf16LE, Utf16BE, Unmarked };

struct ByteOrderMark {
    FileEncoding encoding = FileEncoding::Unmarked;
    qsizetype size = 0;
};

ByteOrderMark byte_order_mark(QByteArrayView head) {
    if (head.startsWith("\xEF\xBB\xBF"))
        return {FileEncoding::Utf8Marked, 3};
    if (head.startsWith("\xFF\xFE"))
        return {FileEncoding::Utf16LE, 2};
    if (head.startsWith("\xFE\xFF"))
        return {FileEncoding::Utf16BE, 2};
    return {};
}

// Decodes a file's bytes piece by piece in the encoding its mark names: UTF-8 after a UTF-8
// mark with invalid bytes dropped, UTF-16 after a UTF-16 mark, and without a mark strict UTF-8,
// which gives up at the first invalid byte (the caller then reads the file as Latin-1).
class FileTextDecoder {
public:
    explicit FileTextDecoder(FileEncoding encoding)
        : encoding_(encoding), utf8_(encoding == FileEncoding::Unmarked ? PyDecodeErrors::Strict
                                                                        : PyDecodeErrors::Ignore),
          utf16_(encoding == FileEncoding::Utf16BE ? QStringDecoder::Utf16BE
                                                   : QStringDecoder::Utf16LE) {}

    QString decode(QByteArrayView bytes, bool final = false) {
        if (encoding_ == FileEncoding::Utf16LE || encoding_ == FileEncoding::Utf16BE)
            return utf16_.decode(bytes);
        return utf8_.decode(bytes, final);
    }
    QString flush() { return decode({}, true); }
    bool failed() const { return utf8_.has_error(); }

private:
    FileEncoding encoding_;
    PyUtf8Decoder utf8_;
    QStringDecoder utf16_;
};

QString latin1(QByteArrayView bytes) {
    return bytes.isEmpty() ? QStringLiteral("") : QString::fromLatin1(bytes.data(), bytes.size());
}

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
    return decode_playlist_file(bytes);
}

// The file's text from byte `from` on, read slice by slice; nullopt with `error` set on a read
// failure. `failed` is set (and the text so far returned) when strict decoding met bad bytes.
std::optional<QString> read_slices(QFile& f, qint64 from, FileTextDecoder* decoder,
                                   qint64 slice_bytes, const std::atomic<bool>& cancelled,
                                   const std::function<void()>& pause, QString* error,
                                   bool* failed) {
    if (!f.seek(from)) {
        if (error)
            *error = f.errorString();
        return std::nullopt;
    }
    QString text;
    text.reserve(f.size() - from);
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
        text += decoder ? decoder->decode(slice) : latin1(slice);
        if (decoder && decoder->failed()) {
            *failed = true;
            return text;
        }
        if (cancelled.load())
            return QStringLiteral("");
        if (pause)
            pause();
    }
    if (decoder) {
        text += decoder->flush();
        *failed = decoder->failed();
    }
    return text;
}

} // namespace

QString decode_playlist_file(QByteArrayView bytes) {
    const ByteOrderMark mark = byte_order_mark(bytes);
    const QByteArrayView body = bytes.sliced(mark.size);
    if (mark.encoding == FileEncoding::Unmarked || mark.encoding == FileEncoding::Utf8Marked) {
        // Valid UTF-8 decodes alike whatever is done with invalid bytes; the strict decoder is
        // the fast one.
        if (auto text = py_decode_utf8_strict(body))
            return *text;
        if (mark.encoding == FileEncoding::Unmarked)
            return latin1(body);
    }
    FileTextDecoder decoder(mark.encoding);
    QString text = decoder.decode(body, true);
    return text.isNull() ? QStringLiteral("") : text;
}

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
    const ByteOrderMark mark = byte_order_mark(f.peek(3));
    FileTextDecoder decoder(mark.encoding);
    bool failed = false;
    auto text = read_slices(f, mark.size, &decoder, slice_bytes, cancelled, pause, error, &failed);
    if (text && failed) // not UTF-8 after all: every byte is a Latin-1 character
        return read_slices(f, 0, nullptr, slice_bytes, cancelled, pause, error, &failed);
    return text;
}

namespace {

// The byte where the slice that starts at `pos` ends, for valid UTF-8: the line feed of the
// first "\n#EXTINF" at or after `chars` characters, plus one; or the end. The same cut as
// parse_m3u_sliced makes in the decoded text.
qsizetype slice_end(const char* b, qsizetype n, qsizetype pos, qsizetype chars) {
    qsizetype i = pos;
    qsizetype seen = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time while they cannot reach the count: each byte that is not a
    // continuation byte (10xxxxxx, signed -128..-65) starts a character. The counts gather in
    // byte lanes, at most 255 blocks before they are summed.
    const __m128i below = _mm_set1_epi8(-64);
    const __m128i zero = _mm_setzero_si128();
    while (i + 16 <= n && seen + 16 <= chars) {
        __m128i continuations = zero;
        qsizetype blocks = 0;
        while (blocks < 255 && i + 16 <= n && seen + 16 * (blocks + 1) <= chars) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
            continuations = _mm_sub_epi8(continuations, _mm_cmplt_epi8(v, below));
            i += 16;
            ++blocks;
        }
        const __m128i sums = _mm_sad_epu8(continuations, zero);
        seen += 16 * blocks - _mm_cvtsi128_si32(sums) - _mm_extract_epi16(sums, 4);
    }
#endif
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
std::optional<QList<Channel>> channels_of_bytes(const char* b, qsizetype n, qsizetype from,
                                                const std::atomic<bool>& cancelled,
                                                const std::function<void()>& pause) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    QList<Channel> out;
    const long page = sysconf(_SC_PAGESIZE);
    QString text;         // one buffer for every slice: the records copy what they keep
    qsizetype pos = from; // past a byte-order mark
    while (pos < n) {
        const qsizetype end = slice_end(b, n, pos, PARSE_SLICE);
        const QByteArrayView bytes(b + pos, end - pos);
        const qsizetype room = decoder.requiredSpace(bytes.size());
        if (text.size() < room)
            text.resize(room);
        const QChar* text_end = decoder.appendToBuffer(text.data(), bytes);
        if (decoder.hasError())
            return std::nullopt;
        parse_m3u_into(QStringView(text.constData(), text_end - text.constData()), out);
        if (pos == from)
            reserve_for_whole(out, end - from, n - from);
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
        const ByteOrderMark mark =
            f.open(QIODevice::ReadOnly) ? byte_order_mark(f.peek(3)) : ByteOrderMark{};
        const bool utf8 =
            mark.encoding == FileEncoding::Unmarked || mark.encoding == FileEncoding::Utf8Marked;
        if (f.isOpen() && utf8) {
            const qint64 size = f.size();
            if (uchar* mapped = f.map(0, size)) {
                ::madvise(mapped, static_cast<size_t>(size), MADV_SEQUENTIAL);
                auto channels =
                    channels_of_bytes(reinterpret_cast<const char*>(mapped),
                                      static_cast<qsizetype>(size), mark.size, cancelled, pause);
                f.unmap(mapped);
                if (channels)
                    return channels;
                // Not valid UTF-8: the text road drops the bad bytes of a marked file and reads
                // an unmarked one as Latin-1.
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
