/*
 * Fetches a URL into a temporary file beside the destination, checks it, and moves it into place
 * only when the checks pass. run() does the whole job in order: create the folder, stream the
 * body, flush and close, test size and digest, replace the destination, emit resultReady. A
 * failure in these steps removes the temporary file and is reported through the error signal as
 * text.
 */
#include "workers/binary_downloader.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/pysem.h"
#include "platform/fsutil.h"
#include "platform/http_client.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace {

// Builds a name in the destination's own folder, so the final replace does not cross file systems.
// The object's address in hexadecimal keeps downloaders that exist together apart: "a.bin" with
// address 0x7f10 and infix "." gives "a.bin.7f10.part".
QString part_path_for(const QString& dest, const void* identity, const char* infix) {
    const QFileInfo info(dest);
    return info.dir().filePath(info.fileName() + QLatin1String(infix) +
                               QString::number(reinterpret_cast<quintptr>(identity), 16) +
                               QStringLiteral(".part"));
}

std::optional<QString> normalise_digest(const std::optional<QString>& d) {
    // An empty digest counts as none, which skips the hash comparison in run().
    if (!d || d->isEmpty())
        return std::nullopt;
    // toHex() yields lower-case digits, so an upper-case digest would never match without this.
    return d->toLower();
}

// A check of the downloaded file that failed.
class CheckFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace

QString sha256_file_hex(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw fsutil::OsError(QStringLiteral("cannot read '%1': %2").arg(path, f.errorString()));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (;;) {
        const QByteArray block = f.read(65536);
        if (block.isEmpty())
            break;
        hash.addData(block);
    }
    // An empty block means either the end of the file or a read error. Without this test, a failed
    // read would return the hash of only part of the file.
    if (f.error() != QFileDevice::NoError)
        throw fsutil::OsError(QStringLiteral("cannot read '%1': %2").arg(path, f.errorString()));
    return QString::fromLatin1(hash.result().toHex());
}

BinaryDownloader::BinaryDownloader(const QString& url, const QString& dest, double timeout,
                                   const std::optional<QString>& expected_sha256)
    : url(url), dest(dest), timeout(timeout), expected_sha256(normalise_digest(expected_sha256)),
      _part(part_path_for(dest, this, ".")) {}

void BinaryDownloader::_discard_part() const {
    // The handlers in run() call this after its local QFile has been destroyed and so closed;
    // Windows refuses to remove a file that is still open.
    if (QFileInfo::exists(_part))
        QFile::remove(_part);
}

void BinaryDownloader::run() {
    const QString shown_url = redact(url); // messages never carry a URL's credentials
    try {
        if (!QDir().mkpath(QFileInfo(dest).absolutePath()))
            throw fsutil::OsError(QStringLiteral("cannot create the folder of '%1'").arg(dest));
        http::Request req;
        req.url = url;
        req.timeout = timeout;
        req.chunk_size = CHUNK_SIZE;
        QFile part(_part);
        // Opened at the first chunk, so a request that fails before any data arrives creates no
        // file. Later calls do nothing while it is open, and Truncate clears leftovers under the
        // same name.
        auto open_part = [&] {
            if (!part.isOpen() && !part.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw fsutil::OsError(
                    QStringLiteral("cannot write '%1': %2").arg(_part, part.errorString()));
        };
        http::get(req, download, [&](QByteArrayView chunk) {
            open_part();
            if (part.write(chunk.data(), chunk.size()) != chunk.size())
                throw fsutil::OsError(
                    QStringLiteral("cannot write '%1': %2").arg(_part, part.errorString()));
        });
        open_part(); // an empty body still gives an (empty) part file
        // Buffered data can still fail to reach the disk, for example when it is full, and close()
        // returns no result to test.
        if (!part.flush())
            throw fsutil::OsError(
                QStringLiteral("cannot write '%1': %2").arg(_part, part.errorString()));
        part.close();
        // Both checks come before the replace, so an empty or mismatching download leaves an
        // existing destination as it was.
        if (QFileInfo(_part).size() == 0)
            throw CheckFailed("Download completed but file is empty");
        if (expected_sha256 && sha256_file_hex(_part) != *expected_sha256)
            throw CheckFailed("Downloaded image failed its signed hash check");
        fsutil::atomic_replace(_part, dest);
        _emit(&BinaryDownloader::resultReady, dest);
        return;
    } catch (const http::HttpError& e) {
        _discard_part();
        QString msg;
        // The order picks the message: a timeout is reported as such before the broader connection
        // test, and a status of zero or below is shown as "?".
        if (e.kind() == http::ErrorKind::Timeout)
            msg = QStringLiteral("Timeout downloading '%1' (timeout=%2s): %3")
                      .arg(shown_url, py_float_repr(timeout), e.message());
        else if (e.is_connection_failure())
            msg = QStringLiteral("Connection failed for '%1': %2").arg(shown_url, e.message());
        else if (e.kind() == http::ErrorKind::HttpStatus)
            msg = QStringLiteral("HTTP error %1 downloading '%2': %3")
                      .arg(e.status() > 0 ? QString::number(e.status()) : QStringLiteral("?"),
                           shown_url, e.message());
        else
            msg = QStringLiteral("Failed to download '%1' to '%2': %3: %4")
                      .arg(shown_url, dest, e.type_name(), e.message());
        _emit(&BinaryDownloader::error, msg);
    } catch (const CheckFailed& e) {
        // Caught separately so that the message carries the fixed label "Exception" instead of the
        // kind worked out below.
        _discard_part();
        _emit(&BinaryDownloader::error,
              QStringLiteral("Failed to download '%1' to '%2': Exception: %3")
                  .arg(shown_url, dest, error_text(e)));
    } catch (...) {
        _discard_part();
        // Called inside the handler, while the exception is still the current one.
        const WorkerError err = current_worker_error();
        _emit(&BinaryDownloader::error, QStringLiteral("Failed to download '%1' to '%2': %3: %4")
                                            .arg(shown_url, dest, err.kind, err.message));
    }
}
