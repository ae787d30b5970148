/*
 * Performs one load on the worker thread: run() picks a loader by load_type, and that loader
 * fetches, decodes and checks the data before emitting its result. The Xtream loaders share
 * player_api() for the request and differ in how they turn the JSON answer into a result. Failures
 * travel as exceptions up to run(), the one place that turns them into error_occurred. The shared
 * state is the atomic cancel flag, tested again after slow steps and before emits, so that a late
 * result or failure is dropped.
 */
#include "multiview/channel_picker_load_thread.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/json_text.h"
#include "base/pysem.h"
#include "base/reply_json.h"
#include "platform/app_constants.h"
#include "platform/http_client.h"
#include "playlists/playlist_decode.h"
#include "playlists/playlist_fetch_thread.h"
#include "playlists/playlist_parse.h"
#include "xtream/xtream_api.h"

#include <QFile>
#include <QFileInfo>
#include <optional>
#include <stdexcept>

using Json = nlohmann::ordered_json;

namespace {

// An absent key gives a null string, which callers can tell from a present but empty value with
// isNull().
QString member_text(const Json& rec, const char* key) {
    const auto it = rec.find(key);
    return it == rec.end() ? QString() : json_scalar_text(*it);
}

// Null, false, zero and empty values read as an empty list.
Json as_list(Json value) {
    return py_truth(value) ? std::move(value) : Json::array();
}

// A status failure names the URL it was sent to (after redirects); the caller redacts it.
[[noreturn]] void rethrow_http(const http::HttpError& e) {
    if (e.kind() == http::ErrorKind::HttpStatus && !e.url().isEmpty())
        throw std::runtime_error(
            (e.message() + QStringLiteral(" for url: ") + e.url()).toStdString());
    throw std::runtime_error(e.message().toStdString());
}

// Only HttpError is translated here; any other exception passes through unchanged. rethrow_http()
// does not return, so no path falls off the end without a value.
http::Response fetch_reply(const http::Request& req, const http::DownloadPolicy& policy) {
    try {
        return http::get(req, policy);
    } catch (const http::HttpError& e) {
        rethrow_http(e);
    }
}

Json parse_json(const QByteArray& body) {
    try {
        // The rethrown error keeps the original fault, because run() derives the problem kind from
        // it; only the text gains a prefix.
        return read_reply_json(body);
    } catch (const ReplyJsonError& e) {
        throw ReplyJsonError(e.fault(), QStringLiteral("The answer is not JSON: ") + e.text());
    }
}

// One player_api.php GET of the account and its decoded answer; none once the load is cancelled
// (a failure then is the cancel's own doing and is not reported).
std::optional<Json> player_api(const channel_picker::AccountParts& acc,
                               const channel_picker::XtreamRoad& road, const QString& action,
                               const Json& extra, const std::atomic<bool>& cancelled) {
    http::Request req;
    req.url =
        acc.server + QStringLiteral("/player_api.php?") +
        xtream::encode_query(xtream::request_params(acc.username, acc.password, action, extra));
    req.user_agent = road.user_agent.isEmpty() ? XTREAM_USER_AGENT : road.user_agent;
    req.proxies = road.proxies;
    req.timeout = 15.0;
    // The request holds a pointer to the flag, not a copy, so the flag must outlive the call. Both
    // loaders pass the thread object's own member.
    req.cancel_flag = &cancelled;
    http::Response resp;
    try {
        resp = fetch_reply(req, road.download);
    } catch (...) {
        if (cancelled)
            return std::nullopt;
        throw;
    }
    // A request can also succeed after the cancel, so the flag is tested here too and the body is
    // then not parsed.
    if (cancelled)
        return std::nullopt;
    return parse_json(resp.body);
}

} // namespace

namespace channel_picker {

AccountParts account_parts(const Json& account) {
    AccountParts p;
    // An account that is no object yields three null strings. For an object, a missing user name
    // or password becomes an empty, non-null string below.
    if (!account.is_object())
        return p;
    p.server = xtream::normalize_server(member_text(account, "server"));
    p.username = member_text(account, "username");
    p.password = member_text(account, "password");
    if (p.username.isNull())
        p.username = QStringLiteral("");
    if (p.password.isNull())
        p.password = QStringLiteral("");
    return p;
}

QList<Channel> stream_channels(const Json& answer, const AccountParts& account,
                               const QString& live_extension, const std::atomic<bool>& cancelled) {
    // An empty or null answer becomes an empty array, so it gives an empty channel list and not an
    // error.
    const Json rows = as_list(answer);
    // A non-empty answer of another shape, such as an object, is an error. refused_login() decides
    // whether it is reported as a refused login or merely as not being a list.
    if (!rows.is_array())
        throw xtream::ReplyError(xtream::refused_login(rows) ? xtream::ReplyProblem::Refused
                                                             : xtream::ReplyProblem::NotAList,
                                 "The streams answer is not a list");
    QList<Channel> out;
    out.reserve(rows.size());
    for (const Json& row : rows) {
        // The partial list returned here is not shown: _load_xtream_streams() tests the same flag
        // before it emits.
        if (cancelled)
            return out;
        // A row that is no object fails the whole load, whereas an object without a stream id is
        // only skipped. Rows with id 7, with no id and with id 9 thus give two channels, but 7,
        // null and 9 give an error.
        if (!row.is_object())
            throw xtream::ReplyError(xtream::ReplyProblem::NotAList,
                                     "A stream of the answer is not a record");
        const QString id = member_text(row, "stream_id");
        if (id.isEmpty()) // no stream to ask for
            continue;
        // "Unknown" stands in only for an absent key; a name that is present but empty is not
        // replaced.
        QString name = row.contains("name") ? member_text(row, "name") : QStringLiteral("Unknown");
        QString logo = member_text(row, "stream_icon");
        if (logo.isNull())
            logo = QStringLiteral("");
        // The id test above also guards row["stream_id"]: on a const JSON object, operator[]
        // requires the key to exist. The raw JSON value is passed on, not the text in id.
        const QString url = xtream::build_stream_url(
            account.server, account.username, account.password, QStringLiteral("live"),
            row["stream_id"], xtream::item_extension(row), live_extension);
        out.append(Channel(std::move(name), url, QStringLiteral(""), std::move(logo)));
    }
    return out;
}

} // namespace channel_picker

ChannelPickerLoadThread::ChannelPickerLoadThread(const QString& load_type, const QString& source,
                                                 const Json& account, const Json& category_id,
                                                 const channel_picker::XtreamRoad& road)
    : QThread(nullptr), load_type(load_type), source(source),
      account(py_truth(account) ? account : Json::object()), category_id(category_id), road(road) {
    // The static initializer runs once per process, however many threads are created. Signals
    // emitted from run() reach receivers in another thread through the event queue, which has to
    // copy their arguments by meta type.
    static const int registered = [] {
        qRegisterMetaType<QList<Channel>>();
        qRegisterMetaType<nlohmann::ordered_json>();
        return 0;
    }();
    (void)registered;
}

void ChannelPickerLoadThread::run() {
    // Covers a cancel() that arrives before the thread gets to run.
    if (_cancelled)
        return;
    try {
        // A load_type that matches none of the four names ends the thread without a signal.
        if (load_type == QLatin1String("m3u_file"))
            _load_m3u_file();
        else if (load_type == QLatin1String("m3u_url"))
            _load_m3u_url();
        else if (load_type == QLatin1String("xtream_categories"))
            _load_xtream_categories();
        else if (load_type == QLatin1String("xtream_streams"))
            _load_xtream_streams();
    } catch (const ReplyJsonError& e) {
        // The two reply errors are caught ahead of std::exception because they carry the problem
        // kind; the general handler sends an empty one. Nothing may escape run(), since an
        // uncaught exception in a thread ends the program, hence the final catch-all.
        if (!_cancelled)
            emit error_occurred(redact(error_text(e)),
                                xtream::reply_problem_kind(xtream::reply_problem_of(e.fault())));
    } catch (const xtream::ReplyError& e) {
        if (!_cancelled)
            emit error_occurred(redact(error_text(e)), xtream::reply_problem_kind(e.problem));
    } catch (const std::exception& e) {
        if (!_cancelled)
            emit error_occurred(redact(error_text(e)), QString());
    } catch (...) {
        if (!_cancelled)
            emit error_occurred(QStringLiteral("Unknown error"), QString());
    }
}

void ChannelPickerLoadThread::_load_m3u_file() {
    if (QFileInfo(source).isDir())
        throw std::runtime_error(QStringLiteral("Is a directory: '%1'").arg(source).toStdString());
    QFile f(source);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("%1: '%2'").arg(f.errorString(), source).toStdString());
    const QByteArray bytes = f.readAll();
    // readAll() has no way to signal a failure, so error() is what separates a broken read from an
    // empty file.
    if (f.error() != QFileDevice::NoError)
        throw std::runtime_error(
            QStringLiteral("%1: '%2'").arg(f.errorString(), source).toStdString());
    const QString text = py_decode_utf8(bytes, PyDecodeErrors::Ignore);
    if (_cancelled)
        return;
    // Unlike the URL load, the result is not tested with looks_like_playlist(); even an empty list
    // is emitted as a finished load.
    const QList<Channel> channels = parse_m3u(text);
    if (!_cancelled)
        emit finished_loading(channels);
}

void ChannelPickerLoadThread::_load_m3u_url() {
    http::Request req;
    req.url = source;
    req.headers = {{QStringLiteral("User-Agent"), QStringLiteral("Mozilla/5.0")}};
    req.connect_timeout = M3U_PLAYLIST_DOWNLOAD_TIMEOUT.connect;
    req.timeout = M3U_PLAYLIST_DOWNLOAD_TIMEOUT.read;
    req.cancel_flag = &_cancelled;
    // The same playlists as the window's loader, so the same cap and stall rule; held in memory.
    const http::DownloadPolicy policy{PlaylistFetchThread::MAX_DOWNLOAD_BYTES,
                                      PlaylistFetchThread::MIN_RATE_BPS,
                                      PlaylistFetchThread::STALL_SECONDS, std::nullopt};
    http::Response resp;
    // http::get() is called directly, not through fetch_reply(), so that the cancel test can come
    // before the HttpError is translated.
    try {
        resp = http::get(req, policy);
    } catch (const http::HttpError& e) {
        if (_cancelled)
            return;
        rethrow_http(e);
    }
    if (_cancelled)
        return;
    // Valid UTF-8 first, as the playlist downloads of the window decode a reply.
    const QString text = decode_playlist_reply(resp.body, reply_charset(resp.content_type()));
    // Parsing comes before the playlist test because that test needs both the text and the
    // channels found in it.
    const QList<Channel> channels = parse_m3u(text);
    // A web page or an error reply is no playlist, as for the window's own downloads.
    if (!looks_like_playlist(text, channels))
        throw std::runtime_error("The server did not return a playlist");
    if (!_cancelled)
        emit finished_loading(channels);
}

void ChannelPickerLoadThread::_load_xtream_categories() {
    const auto acc = channel_picker::account_parts(account);
    const auto answer =
        player_api(acc, road, QStringLiteral("get_live_categories"), Json(), _cancelled);
    if (!answer)
        return;
    // An empty answer means an account without categories and is emitted as an empty array, which
    // the check below accepts.
    Json categories = as_list(*answer);
    // The dialog reads each element as a category record.
    if (!categories.is_array())
        throw xtream::ReplyError(xtream::refused_login(categories) ? xtream::ReplyProblem::Refused
                                                                   : xtream::ReplyProblem::NotAList,
                                 "The categories answer is not a list");
    if (!_cancelled)
        emit categories_loaded(categories);
}

void ChannelPickerLoadThread::_load_xtream_streams() {
    const auto acc = channel_picker::account_parts(account);
    // With a null category_id, extra stays an empty object and the request names no category; with
    // "12" it becomes {"category_id": "12"}.
    Json extra = Json::object();
    if (!category_id.is_null())
        extra["category_id"] = category_id;
    const auto answer =
        player_api(acc, road, QStringLiteral("get_live_streams"), extra, _cancelled);
    if (!answer)
        return;
    // The same account parts serve the request and the stream addresses, so both use the
    // normalized server.
    const QList<Channel> channels =
        channel_picker::stream_channels(*answer, acc, road.live_extension, _cancelled);
    if (!_cancelled)
        emit finished_loading(channels);
}
