#pragma once
// Writes a downloaded guide body to its temporary file. Guides are often served as gzip files
// (".xml.gz", with or without a Content-Encoding): a body that begins with the gzip magic bytes
// is inflated on the way, under a cap on the inflated size, so the file always holds the XML.

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <memory>
#include <stdexcept>

class EpgBodyWriter {
public:
    // `file` is open for writing and outlives the writer.
    EpgBodyWriter(QFile& file, qint64 max_inflated_bytes);
    ~EpgBodyWriter();
    EpgBodyWriter(const EpgBodyWriter&) = delete;
    EpgBodyWriter& operator=(const EpgBodyWriter&) = delete;

    // Throws fsutil::OsError when the file cannot be written, std::runtime_error when the gzip
    // data is damaged or inflates beyond the cap.
    void write(QByteArrayView chunk);
    // The body has ended. Throws std::runtime_error when a gzip stream was cut off.
    void finish();

    bool compressed() const { return compressed_; }
    // Bytes written to the file.
    qint64 written() const { return written_; }

private:
    struct Inflater;
    void put(const char* data, qint64 size);
    void inflate_bytes(QByteArrayView bytes);

    QFile& file_;
    const qint64 max_inflated_;
    QByteArray head_; // the first bytes, until the magic can be told
    bool decided_ = false;
    bool compressed_ = false;
    qint64 written_ = 0;
    std::unique_ptr<Inflater> inflater_;
};
