#include "playlists/playlist_fetch_thread.h"

#include "base/debug.h"
#include "platform/fsutil.h"
#include "platform/http_client.h"
#include "platform/runtime_timing.h"
#include "playlists/download_pacer.h"
#include "playlists/playlist_cache.h"
#include "playlists/playlist_file.h"
#include "playlists/playlist_parse.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

// The start of a file as text, as far as the playlist recognition reads it.
QString file_head(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return decode_playlist_file(file.read(PLAYLIST_ENTRY_SCAN_CHARS * 4));
}

// Thrown from the chunk receiver to end a transfer the owner cancelled.
struct DownloadStopped {};

double monotonic_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void sleep_seconds(double s) {
    std::this_thread::sleep_for(std::chrono::duration<double>(s));
}

void pause_between_slices() {
    QThread::msleep(1);
}

void remove_quietly(const QString& path) {
    QFile::remove(path); // a file that cannot be removed stays; nothing is reported
}

QByteArray read_whole_file(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw fsutil::OsError(QStringLiteral("cannot read '%1': %2").arg(path, f.errorString()));
    QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw fsutil::OsError(QStringLiteral("cannot read '%1': %2").arg(path, f.errorString()));
    return data;
}

void write_whole_file(const QString& path, const QByteArray& data) {
    QFile f(path);
    if (!fsutil::open_private(f) || f.write(data) != data.size() || !f.flush())
        throw fsutil::OsError(QStringLiteral("cannot write '%1': %2").arg(path, f.errorString()));
}

// The failure of a download that broke a limit, in words of its own; other failures unchanged.
std::optional<http::HttpError> limit_error(const http::HttpError& e, qint64 limit, qint64 cap,
                                           double stall_seconds) {
    if (e.kind() == http::ErrorKind::TooLarge) {
        if (cap < limit)
            return http::HttpError(e.kind(),
                                   PlaylistFetchThread::tr("The playlist does not fit in the free "
                                                           "space of the cache folder (%1 bytes "
                                                           "free)")
                                       .arg(cap),
                                   e.status());
        return http::HttpError(
            e.kind(),
            PlaylistFetchThread::tr("The playlist is larger than %1 MiB").arg(limit >> 20),
            e.status());
    }
    if (e.kind() == http::ErrorKind::TooSlow)
        return http::HttpError(e.kind(),
                               PlaylistFetchThread::tr("The playlist download stalled: less than "
                                                       "%1 bytes per second for %2 seconds")
                                   .arg(PlaylistFetchThread::MIN_RATE_BPS)
                                   .arg(stall_seconds),
                               e.status());
    return std::nullopt;
}

} // namespace

qint64 playlist_download_cap(qint64 max_bytes, const QString& folder, qint64* free_bytes) {
    const QStorageInfo storage(folder);
    const qint64 free = storage.isValid() && storage.isReady() ? storage.bytesAvailable() : -1;
    if (free_bytes)
        *free_bytes = free;
    return free >= 0 ? std::min(max_bytes, free) : max_bytes;
}

PlaylistFetchThread::PlaylistFetchThread(const QString& url, const std::optional<QString>& name,
                                         PlaylistFetchTimeout timeout,
                                         const std::optional<Headers>& headers,
                                         const Proxies& proxies,
                                         const std::optional<QString>& local_path,
                                         const std::optional<QString>& cache_path, bool background)
    : url(url), name(name), timeout(timeout), headers(headers.value_or(Headers{})),
      proxies(proxies),
      local_path(local_path && !local_path->isEmpty() ? local_path : std::nullopt),
      cache_path(cache_path && !cache_path->isEmpty() ? cache_path : std::nullopt),
      background(background) {}

QString PlaylistFetchThread::_temp_path() const {
    // The object's address is unique among live workers, so two downloads of one URL never
    // share a temporary.
    return playlist_download_temp_path(cache_path.value_or(QString()),
                                       static_cast<quint64>(reinterpret_cast<quintptr>(this)));
}

QString PlaylistFetchThread::_read_text(const QString& path) {
    QString err;
    auto text = read_playlist_file(path, _cancelled, pause_between_slices, &err, READ_SLICE);
    if (!text)
        throw fsutil::OsError(err);
    return *text;
}

QString PlaylistFetchThread::_decode(const QByteArray& raw) {
    _utf8_valid = false;
    // A charset only assumed from a text/* media type comes after UTF-8; knowing that the
    // bytes were valid UTF-8 spares rewriting them for the cached copy.
    if (_charset.assumed) {
        if (auto text = decode_with_charset(raw, QStringLiteral("utf-8"))) {
            _utf8_valid = true;
            return *text;
        }
    }
    return decode_playlist_reply(raw, _charset);
}

bool PlaylistFetchThread::_already_utf8() const {
    return charset_is_utf8(_charset.name) || (_charset.assumed && _utf8_valid);
}

QList<Channel> PlaylistFetchThread::_parse(const QString& text) {
    return parse_m3u_sliced(text, _cancelled, pause_between_slices, PARSE_SLICE);
}

bool PlaylistFetchThread::_throttled_download(const QString& tmp_path) {
    const auto ua = headers.find(QStringLiteral("User-Agent"));
    debug_print(QStringLiteral("[PLAYLIST] GET ") + url + QStringLiteral(" user_agent=") +
                (ua == headers.end() ? QString() : ua->second) + QStringLiteral(" proxied=") +
                (proxies && !proxies->empty() ? QStringLiteral("True") : QStringLiteral("False")));

    http::Request req;
    req.url = url;
    for (const auto& [k, v] : headers)
        req.headers.emplace_back(k, v);
    req.proxies = proxies;
    req.timeout = timeout.read;
    req.connect_timeout = timeout.connect;
    req.chunk_size = static_cast<std::size_t>(CHUNK);
    req.max_redirects = MAX_REDIRECTS;
    req.cancel_flag = &_cancelled; // also ends a wait for a silent server
    const qint64 cap =
        playlist_download_cap(max_download_bytes, QFileInfo(tmp_path).absolutePath());
    // Capped by the free space too. Only a stall is given up: a large list that keeps coming
    // may take as long as it needs.
    const http::DownloadPolicy policy{cap, MIN_RATE_BPS, stall_seconds, std::nullopt};

    QFile file(tmp_path);
    auto open_file = [&] {
        if (!file.isOpen() && !fsutil::open_private(file))
            throw fsutil::OsError(
                QStringLiteral("cannot write '%1': %2").arg(tmp_path, file.errorString()));
    };
    std::optional<DownloadPacer> pacer;
    try {
        const http::Response resp = http::get(req, policy, [&](QByteArrayView chunk) {
            if (!pacer) // the reply's status was accepted: its first window opens
                pacer.emplace(rate_limit_bps.load(), monotonic_seconds, sleep_seconds);
            open_file();
            if (_cancelled.load())
                throw DownloadStopped{};
            if (file.write(chunk.data(), chunk.size()) != chunk.size())
                throw fsutil::OsError(
                    QStringLiteral("cannot write '%1': %2").arg(tmp_path, file.errorString()));
            if (!pacer->after_chunk(chunk.size(), rate_limit_bps.load(), _cancelled))
                throw DownloadStopped{};
        });
        _charset = reply_charset(resp.content_type());
        open_file(); // an empty body gives an empty file
        if (!file.flush())
            throw fsutil::OsError(
                QStringLiteral("cannot write '%1': %2").arg(tmp_path, file.errorString()));
        file.close();
        return true;
    } catch (const DownloadStopped&) {
        return false;
    } catch (const http::HttpError& e) {
        if (e.kind() == http::ErrorKind::Cancelled)
            return false;
        if (auto limited = limit_error(e, max_download_bytes, cap, stall_seconds))
            throw *limited;
        if (e.kind() == http::ErrorKind::HttpStatus)
            throw http::HttpError(e.kind(),
                                  e.message() + QStringLiteral(" for url: ") +
                                      redact(e.url().isEmpty() ? url : e.url()),
                                  e.status());
        throw;
    }
}

bool PlaylistFetchThread::_run_url_road(QList<Channel>& channels) {
    if (!cache_path)
        throw std::runtime_error("playlist download requires a cache path");
    const QString folder = QFileInfo(*cache_path).absolutePath();
    if (!fsutil::make_private_dir(folder))
        throw fsutil::OsError(QStringLiteral("cannot create folder '%1'").arg(folder));
    const QString tmp = _temp_path();
    try {
        if (!_throttled_download(tmp)) {
            remove_quietly(tmp);
            return false;
        }
        QString text;
        {
            const QByteArray raw = read_whole_file(tmp);
            text = _decode(raw);
        }
        if (_cancelled.load()) {
            remove_quietly(tmp);
            return false;
        }
        channels = _parse(text);
        if (_cancelled.load()) {
            remove_quietly(tmp);
            return false;
        }
        if (!looks_like_playlist(text, channels))
            throw std::runtime_error("The server did not return a playlist");
        if (!_already_utf8())
            write_whole_file(tmp, text.toUtf8());
        // Until this move succeeds the previous cached copy stays as it was.
        fsutil::atomic_replace(tmp, *cache_path);
    } catch (...) {
        remove_quietly(tmp);
        throw;
    }
    return true;
}

void PlaylistFetchThread::run() {
    try {
        PlaylistFetchResult result;
        result.url = url;
        result.name = name;
        result.background = background;
        if (local_path) {
            // Read, decoded and parsed slice by slice: the file's whole text is never held.
            QString err;
            auto channels = read_playlist_channels(*local_path, _cancelled, pause_between_slices,
                                                   &err, READ_SLICE);
            if (!channels)
                throw fsutil::OsError(err);
            if (_cancelled.load())
                return; // a parse cut short is never reported
            result.channels = std::move(*channels);
            // A file of anything else must not replace the open playlist with an empty list; it
            // is refused as a download of it would be, in words about the file.
            if (!looks_like_playlist(file_head(*local_path), result.channels))
                throw std::runtime_error(tr("The file is not a playlist").toStdString());
            result.from_cache = true;
        } else {
            if (!_run_url_road(result.channels))
                return;
            result.from_cache = false;
        }
        runtime::mark_startup_phase("playlist-read");
        emit resultReady(result);
    } catch (...) {
        if (_cancelled.load())
            return;
        // Queued to the owner's thread: the emission itself cannot fail.
        emit error(current_worker_error());
    }
}
