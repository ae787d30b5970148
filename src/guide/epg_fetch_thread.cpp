/*
 * Runs one guide download on a thread of its own: run() makes the folder, _download() streams the
 * body into a temporary file, two checks look at that file, and an atomic replace installs it.
 * Each chunk passes a disk check, then the body writer, then the pacer, which may hold it back.
 * The cancel flag and the rate cap are atomics and may change during the run; the other limits are
 * plain fields, to be set before the thread starts. A run reports a result or an error, and stays
 * silent when cancelled.
 */
#include "guide/epg_fetch_thread.h"

#include "base/debug.h"
#include "guide/epg_body_writer.h"
#include "guide/epg_index_builder.h"
#include "platform/fsutil.h"
#include "platform/http_client.h"
#include "playlists/download_pacer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

const char* const NOT_A_GUIDE =
    QT_TRANSLATE_NOOP("EPGXmlFetchThread", "The server did not return a TV guide");

void remove_quietly(const QString& path) {
    QFile::remove(path);
}

// A broken limit in words of its own; other failures pass unchanged.
void rethrow_limit_error(const http::HttpError& e, qint64 max_bytes, double stall_seconds) {
    if (e.kind() == http::ErrorKind::TooLarge)
        throw http::HttpError(
            e.kind(), EPGXmlFetchThread::tr("The guide is larger than %1 MiB").arg(max_bytes >> 20),
            e.status());
    if (e.kind() == http::ErrorKind::TooSlow)
        throw http::HttpError(e.kind(),
                              EPGXmlFetchThread::tr("The guide download stalled: less than %1 "
                                                    "bytes per second for %2 seconds")
                                  .arg(EPGXmlFetchThread::MIN_RATE_BPS)
                                  .arg(stall_seconds),
                              e.status());
}

// The -1 means unknown, which check_disk does not take as a reason to stop, so a folder whose
// storage cannot be queried still gets its guide.
qint64 storage_free_bytes(const QString& folder) {
    const QStorageInfo storage(folder);
    return storage.isValid() && storage.isReady() ? storage.bytesAvailable() : -1;
}

} // namespace

// The process id keeps two processes apart and the counter two downloads of one process. For
// /a/guide.xml in process 42 the first name is /a/guide.42-1.tmp.
QString epg_download_temp_path(const QString& dest) {
    static std::atomic<quint64> counter{0};
    const QFileInfo info(dest);
    QString stem = info.fileName();
    const qsizetype dot = stem.lastIndexOf(u'.');
    // A dot in first place is no suffix: cutting there would leave an empty stem.
    if (dot > 0)
        stem = stem.left(dot);
    const QString name = QStringLiteral("%1.%2-%3.tmp")
                             .arg(stem)
                             .arg(QCoreApplication::applicationPid())
                             .arg(++counter);
    return QDir(info.path()).filePath(name);
}

// A context that is null, empty or no object becomes an empty object, so the result carries an
// object in each case.
EPGXmlFetchThread::EPGXmlFetchThread(const QString& url, const QString& dest, EpgJson context,
                                     int timeout, Headers headers, Proxies proxies)
    : QThread(nullptr), url(url), dest(dest),
      context(context.is_object() && !context.empty() ? std::move(context) : EpgJson::object()),
      timeout(timeout), headers(std::move(headers)), proxies(std::move(proxies)),
      tmp_path(epg_download_temp_path(dest)) {
    // Signals that cross threads are queued, and Qt can queue only registered argument types. The
    // static makes this happen once per process.
    static const int registered =
        qRegisterMetaType<EpgDownloadResult>() + qRegisterMetaType<WorkerError>();
    Q_UNUSED(registered);
}

EPGXmlFetchThread::~EPGXmlFetchThread() {
    if (isRunning()) {
        // Has to come before wait(), which would otherwise sit through the whole download.
        cancel();
        wait();
    }
}

void EPGXmlFetchThread::cancel() {
    _cancelled.store(true);
}

bool EPGXmlFetchThread::_looks_like_xmltv(const QString& path) {
    QFile file(path);
    // Under 64 bytes the file is turned down unread, which covers the empty file left by an empty
    // body.
    if (!file.open(QIODevice::ReadOnly) || file.size() < 64)
        return false;
    QByteArray head = file.read(1024);
    qsizetype skip = 0;
    while (skip < head.size()) {
        const unsigned char c = static_cast<unsigned char>(head[skip]);
        // EF, BB and BF are the bytes of the UTF-8 byte order mark. They are passed over with the
        // white space so that the tests below meet the first markup.
        if (c != 0xEF && c != 0xBB && c != 0xBF && c != ' ' && c != '\t' && c != '\r' && c != '\n')
            break;
        ++skip;
    }
    head = head.mid(skip).toLower();
    if (head.startsWith("<!doctype html") || head.startsWith("<html") || head.startsWith("{") ||
        head.startsWith("["))
        return false;
    // Without an XML declaration, "<tv" must turn up within the 1024 bytes read. An XHTML page
    // with a declaration passes here and is left to check_xmltv_file().
    return head.startsWith("<?xml") || head.contains("<tv");
}

qint64 EPGXmlFetchThread::_download(const QString& tmp) {
    http::Request req;
    req.url = url;
    req.headers = headers;
    req.proxies = proxies;
    req.timeout = timeout;
    req.chunk_size = 262144;
    req.ca_file = ca_file;
    req.cancel_flag = &_cancelled; // waits for the server end early too
    // Only a stall is given up: a large guide that keeps coming may take as long as it needs.
    const http::DownloadPolicy policy{max_download_bytes, MIN_RATE_BPS, stall_seconds,
                                      std::nullopt};
    qint64 total = -1;
    qint64 received = 0;
    req.on_length = [&total](std::int64_t length) { total = length; };
    QElapsedTimer since_progress;

    // Filled by open(), so an empty `file` also tells that no chunk has come. The writer is
    // declared after the file it writes to and is therefore destroyed before it.
    std::optional<QFile> file;
    std::optional<EpgBodyWriter> body;
    std::optional<DownloadPacer> pacer;
    bool stopped = false;
    QElapsedTimer clock;
    clock.start();
    const auto now = [&clock] { return static_cast<double>(clock.nsecsElapsed()) / 1e9; };
    const auto sleep = [](double s) {
        std::this_thread::sleep_for(std::chrono::duration<double>(s));
    };
    // Opened with the first chunk: a failed request (status 400 or above) writes nothing.
    const auto open = [&] {
        file.emplace(tmp);
        if (!fsutil::open_private(*file))
            throw fsutil::OsError(
                QStringLiteral("Cannot write %1: %2").arg(tmp, file->errorString()));
        pacer.emplace(rate_limit_bps.load(), now, sleep);
        body.emplace(*file, max_inflated_bytes);
    };
    const QString folder = QFileInfo(tmp).absolutePath();
    qint64 checked_at = -1;
    // Stops before the disk is full: the writer's own error would come only once it is.
    const auto check_disk = [&] {
        // The first call asks at once because checked_at is -1; later calls wait until another
        // disk_check_bytes have been written.
        if (checked_at >= 0 && body->written() - checked_at < disk_check_bytes)
            return;
        checked_at = body->written();
        const qint64 free = free_bytes ? free_bytes(folder) : storage_free_bytes(folder);
        // One step is taken off because about that much may be written before the next look. With
        // the defaults the download stops once less than 64 + 4 = 68 MiB is free.
        if (free >= 0 && free - disk_check_bytes < disk_reserve_bytes)
            throw fsutil::OsError(QStringLiteral("Cannot write %1: %2")
                                      .arg(tmp, QString::fromLocal8Bit(std::strerror(ENOSPC))));
    };
    // Thrown inside the chunk callback to get out of http::get(), and caught below so that a
    // cancel does not look like a failure.
    struct Stop {};
    try {
        http::get(req, policy, [&](QByteArrayView chunk) {
            if (!file)
                open();
            if (_cancelled.load())
                throw Stop{};
            if (chunk.isEmpty())
                return;
            check_disk();
            body->write(chunk);
            received += chunk.size();
            // The invalid timer lets the first chunk report at once; later reports are at least
            // 250 ms apart, and the final count follows after finish().
            if (!since_progress.isValid() || since_progress.elapsed() >= 250) {
                since_progress.start();
                emit progress(received, total);
            }
            // The cap is read again for each chunk, so a new value takes hold during the download.
            if (!pacer->after_chunk(chunk.size(), rate_limit_bps.load(), _cancelled))
                throw Stop{};
        });
    } catch (const Stop&) {
        stopped = true;
    } catch (const http::HttpError& e) {
        rethrow_limit_error(e, max_download_bytes, stall_seconds);
        throw;
    }
    if (!file)
        open(); // an empty body still leaves a (rejected) file to check
    if (!stopped) {
        body->finish();
        emit progress(received, total);
    }
    file->close(); // writes what is buffered: a full disk shows here
    if (file->error() != QFileDevice::NoError)
        throw fsutil::OsError(QStringLiteral("Cannot write %1: %2").arg(tmp, file->errorString()));
    return stopped ? -1 : body->written();
}

void EPGXmlFetchThread::run() {
    bool tmp_written = false;
    try {
        if (!fsutil::make_private_dir(QFileInfo(dest).path()))
            throw fsutil::OsError(
                QStringLiteral("Cannot create folder %1").arg(QFileInfo(dest).path()));
        // Set before the call, since _download() may create the file and then throw.
        tmp_written = true;
        const qint64 size = _download(tmp_path);
        if (_cancelled.load() || size < 0) {
            remove_quietly(tmp_path);
            return;
        }
        if (!_looks_like_xmltv(tmp_path)) {
            remove_quietly(tmp_path);
            throw std::runtime_error(EPGXmlFetchThread::tr(NOT_A_GUIDE).toStdString());
        }
        // A cut-off, malformed or empty guide never replaces the installed one.
        const XmltvCheck check = check_xmltv_file(tmp_path);
        if (!check.ok) {
            remove_quietly(tmp_path);
            debug_print(QStringLiteral("[EPG] Rejected download of ") + url + QStringLiteral(": ") +
                        check.error);
            throw std::runtime_error((EPGXmlFetchThread::tr(NOT_A_GUIDE) + QStringLiteral(" (") +
                                      check.error + QStringLiteral(")"))
                                         .toStdString());
        }
        // Both paths lie in one folder, so the swap can be a rename within one file system.
        fsutil::atomic_replace(tmp_path, dest);
        tmp_written = false;
        EpgDownloadResult result{dest, size, check.channels, check.programmes, context};
        emit resultReady(result);
    } catch (...) {
        // Each download has its own temporary file, so a left-over one would never be reused.
        if (tmp_written)
            remove_quietly(tmp_path);
        // A cancel may surface as an exception from the broken-off request; it is not reported as
        // an error.
        if (!_cancelled.load())
            emit error(current_worker_error());
    }
}
