/*
 * Takes a guide body in chunks of any size and decides from its first two bytes whether to copy it
 * or inflate it. That choice is made once and holds for the rest of the body. Both ways end in one
 * function that writes to the file and counts the bytes. Call write for each chunk in order, then
 * finish once, since only finish can flush a tiny body or notice a truncated gzip stream.
 */
#include "guide/epg_body_writer.h"

#include "platform/fsutil.h"

#include <string>
#include <utility>
#include <vector>
#include <zlib.h>

// zlib's internal state points back to zs, so this object must stay at one address; it lives on
// the heap and is never moved.
struct EpgBodyWriter::Inflater {
    z_stream zs{};
    bool in_member = true; // inside a gzip member whose end has not been seen
    std::vector<char> out = std::vector<char>(256 * 1024);
    Inflater() {
        // 16 + MAX_WBITS: gzip framing only, with its CRC and length checked at the end.
        if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK)
            throw std::runtime_error("Cannot start inflating the TV guide");
    }
    ~Inflater() { inflateEnd(&zs); }
};

namespace {

bool gzip_magic(QByteArrayView b) {
    return b.size() >= 2 && static_cast<unsigned char>(b[0]) == 0x1F &&
           static_cast<unsigned char>(b[1]) == 0x8B;
}

} // namespace

EpgBodyWriter::EpgBodyWriter(QFile& file, qint64 max_inflated_bytes)
    : file_(file), max_inflated_(max_inflated_bytes) {}

// Defined here because unique_ptr needs the complete Inflater type to delete it.
EpgBodyWriter::~EpgBodyWriter() = default;

void EpgBodyWriter::put(const char* data, qint64 size) {
    if (size <= 0)
        return;
    if (file_.write(data, size) != size)
        throw fsutil::OsError(
            QStringLiteral("Cannot write %1: %2").arg(file_.fileName(), file_.errorString()));
    written_ += size;
}

void EpgBodyWriter::inflate_bytes(QByteArrayView bytes) {
    z_stream& zs = inflater_->zs;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    zs.avail_in = static_cast<uInt>(bytes.size());
    char* out = inflater_->out.data();
    const auto room = static_cast<uInt>(inflater_->out.size());
    while (zs.avail_in > 0) {
        // Reached when input remains after a member's end. A single leftover byte can't be checked
        // against the magic, so it goes to inflate, whose header check continues with the next
        // chunk.
        if (!inflater_->in_member) {
            // Another member may follow (concatenated gzip files); anything else is damage.
            if (zs.avail_in >= 2 &&
                !gzip_magic(QByteArrayView(reinterpret_cast<const char*>(zs.next_in), 2)))
                throw std::runtime_error("The compressed TV guide is damaged: data after its end");
            if (inflateReset(&zs) != Z_OK)
                throw std::runtime_error("The compressed TV guide is damaged");
            inflater_->in_member = true;
        }
        zs.next_out = reinterpret_cast<Bytef*>(out);
        zs.avail_out = room;
        const int rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
            throw std::runtime_error(std::string("The compressed TV guide is damaged: ") +
                                     (zs.msg ? zs.msg : "inflate failed"));
        const qint64 produced = static_cast<qint64>(room - zs.avail_out);
        // Checked before writing, so inflated output in the file never passes the cap. written_
        // spans all members: with a cap of 1000 and 900 written, 100 more bytes pass and 101
        // throw.
        if (written_ + produced > max_inflated_)
            throw std::runtime_error(
                QStringLiteral("The TV guide is larger than %1 bytes once uncompressed")
                    .arg(max_inflated_)
                    .toStdString());
        put(out, produced);
        if (rc == Z_STREAM_END)
            inflater_->in_member = false;
        else if (rc == Z_BUF_ERROR && produced == 0)
            break; // needs more input
    }
}

void EpgBodyWriter::write(QByteArrayView chunk) {
    if (chunk.isEmpty())
        return;
    if (!decided_) {
        // A first chunk holding only 0x1F is kept; when 0x8B 0x08 follows, all three bytes go to
        // the inflater together.
        head_.append(chunk.data(), chunk.size());
        if (head_.size() < 2)
            return;
        decided_ = true;
        compressed_ = gzip_magic(head_);
        const QByteArray first = std::exchange(head_, QByteArray());
        if (compressed_) {
            inflater_ = std::make_unique<Inflater>();
            inflate_bytes(first);
        } else {
            put(first.constData(), first.size());
        }
        return;
    }
    if (compressed_)
        inflate_bytes(chunk);
    else
        put(chunk.data(), chunk.size());
}

void EpgBodyWriter::finish() {
    // Still undecided means the body had zero or one byte, too short for gzip, so it is written as
    // plain data.
    if (!decided_) {
        decided_ = true;
        put(head_.constData(), head_.size());
        head_.clear();
        return;
    }
    if (compressed_ && inflater_->in_member)
        throw std::runtime_error("The compressed TV guide is cut off");
}
