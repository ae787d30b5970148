/*
 * Turns an account record and a kind into player_api.php requests and stream addresses, and the
 * answers into the records that catalogue rows carry. account_snapshot feeds request, which
 * returns decoded JSON; normalize_categories and build_items check that with expect_list, and
 * row_meta joins a built item to its category and account_reference. No state is kept between
 * calls. A reply unusable as a whole travels as ReplyError; a bad category record, a failed
 * transfer or an unconfigured account travels as plain std::runtime_error, so a handler for
 * ReplyError must stand before one for its base class.
 */
#include "xtream/xtream_api.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/json_text.h"
#include "base/pysem.h"
#include "base/reply_json.h"
#include "platform/http_client.h"

#include <QUrl>
#include <initializer_list>
#include <stdexcept>

namespace xtream {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// The first of the fields whose value is true in the Python sense, else null.
Json first_truthy(const Json& rec, std::initializer_list<const char*> keys) {
    // A field that is present but empty or zero passes the turn to the next one: {"stream_id": 0,
    // "series_id": 12} gives 12 for those two keys.
    for (const char* k : keys) {
        const Json& v = json_member(rec, k);
        if (py_truth(v))
            return v;
    }
    return nullptr;
}

QString first_text(const Json& rec, std::initializer_list<const char*> keys) {
    return json_scalar_text(first_truthy(rec, keys));
}

// Encodes the UTF-8 bytes, slashes and ampersands included, so a value can't break out of its path
// segment or query field: "a b/c" becomes "a%20b%2Fc". The result is plain ASCII, which makes the
// Latin-1 conversion lossless.
QString encode_part(const QString& s) {
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}

} // namespace

QString reply_problem_kind(ReplyProblem problem) {
    switch (problem) {
    case ReplyProblem::Empty:
        return QStringLiteral("XtreamEmpty");
    case ReplyProblem::WebPage:
        return QStringLiteral("XtreamWebPage");
    case ReplyProblem::CutOff:
        return QStringLiteral("XtreamCutOff");
    case ReplyProblem::NotData:
        return QStringLiteral("XtreamNotData");
    case ReplyProblem::Refused:
        return QStringLiteral("XtreamRefused");
    case ReplyProblem::NotAList:
        return QStringLiteral("XtreamNotAList");
    }
    return QString();
}

// Compares against reply_problem_kind, so the names are spelled in one place. A new ReplyProblem
// must be added to this list by hand; left out, its name comes back as nullopt.
std::optional<ReplyProblem> reply_problem_of_kind(const QString& kind) {
    for (ReplyProblem p : {ReplyProblem::Empty, ReplyProblem::WebPage, ReplyProblem::CutOff,
                           ReplyProblem::NotData, ReplyProblem::Refused, ReplyProblem::NotAList})
        if (reply_problem_kind(p) == kind)
            return p;
    return std::nullopt;
}

// The macro only marks the text for translation and yields the English source, so the caller still
// has to translate it.
const char* reply_problem_words(ReplyProblem problem) {
    switch (problem) {
    case ReplyProblem::Empty:
        return QT_TRANSLATE_NOOP("MainWindow", "The server sent an empty reply.");
    case ReplyProblem::WebPage:
        return QT_TRANSLATE_NOOP("MainWindow", "The server sent a web page instead of data.");
    case ReplyProblem::CutOff:
        return QT_TRANSLATE_NOOP("MainWindow", "The reply was cut off.");
    // Shares the general sentence after the switch.
    case ReplyProblem::NotData:
        break;
    case ReplyProblem::Refused:
        return QT_TRANSLATE_NOOP("MainWindow", "The server refused the user name or password.");
    case ReplyProblem::NotAList:
        return QT_TRANSLATE_NOOP("MainWindow",
                                 "The server's reply is not the list that was asked for.");
    }
    return QT_TRANSLATE_NOOP("MainWindow", "The server's reply is not data the player can read.");
}

// Refused and NotAList never come from here: they need a decoded answer and are decided in
// expect_list.
ReplyProblem reply_problem_of(ReplyJsonFault fault) {
    switch (fault) {
    case ReplyJsonFault::Empty:
        return ReplyProblem::Empty;
    case ReplyJsonFault::Html:
        return ReplyProblem::WebPage;
    case ReplyJsonFault::CutOff:
        return ReplyProblem::CutOff;
    default:
        return ReplyProblem::NotData;
    }
}

bool refused_login(const Json& answer) {
    const Json& auth = json_member(json_member(answer, "user_info"), "auth");
    // Both forms are accepted, the number 0 and the text "0". A missing auth or a JSON false is
    // not a refusal, since a boolean is not a number to the JSON library.
    return (auth.is_number() && auth == 0) || (auth.is_string() && auth == "0");
}

// Returns a reference to the argument, not a copy, so the answer must outlive its use. The refusal
// is tested before the general case because a refused login also arrives as something other than a
// list, and the user should be told the more exact reason.
const Json& expect_list(const Json& answer) {
    if (answer.is_array())
        return answer;
    if (refused_login(answer))
        throw ReplyError(ReplyProblem::Refused, "user_info.auth is 0");
    throw ReplyError(ReplyProblem::NotAList,
                     std::string("the answer is a JSON ") + answer.type_name() + ", not a list");
}

QString normalize_server(const std::optional<QString>& server) {
    if (!server || server->isEmpty())
        return QString();
    QString s = py_strip(*server).toString();
    // The scheme in any case; "provider.com:8080" is a host and port, not a scheme.
    QString scheme = QStringLiteral("http://");
    for (const QLatin1String known : {QLatin1String("http://"), QLatin1String("https://")})
        if (s.startsWith(known, Qt::CaseInsensitive)) {
            scheme = known;
            s.remove(0, known.size());
            break;
        }
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    if (s.isEmpty())
        return QString();
    return scheme + s;
}

// Leaves proxies unset and download at its default; a caller that needs others fills them in
// afterwards. A configured snapshot can still have an empty server, as only the record itself is
// checked.
RequestSnapshot account_snapshot(const Json& account, const QString& user_agent) {
    RequestSnapshot s;
    if (!account.is_object() || account.empty())
        return s;
    s.configured = true;
    s.server = normalize_server(json_text(account, "server"));
    s.username = json_text(account, "username");
    s.password = json_text(account, "password");
    s.user_agent = user_agent;
    return s;
}

Json request_params(const QString& username, const QString& password, const QString& action,
                    const Json& extra) {
    Json p = Json::object();
    p["username"] = username.toStdString();
    p["password"] = password.toStdString();
    if (!action.isEmpty()) // the account status request names no action
        p["action"] = action.toStdString();
    // An extra field with the name of an earlier one replaces its value, so extra must not hold
    // username, password or action unless that is meant.
    if (extra.is_object())
        for (const auto& [k, v] : extra.items())
            p[k] = v;
    return p;
}

// Values go through their text form first, so the number 5 and the text "5" encode alike. Username
// "u", password "a&b" and action "get_series" give "username=u&password=a%26b&action=get_series".
QString encode_query(const Json& params) {
    QStringList parts;
    for (const auto& [k, v] : params.items())
        parts << encode_part(qs(k)) + QLatin1Char('=') + encode_part(json_scalar_text(v));
    return parts.join(QLatin1Char('&'));
}

QString describe_params(const Json& params) {
    // Masks a copy, since the caller goes on to send the real values.
    Json shown = params;
    for (const char* key : {"username", "password"})
        if (shown.is_object() && shown.contains(key))
            shown[key] = "***";
    return qs(shown.dump());
}

// Blocks until the transfer ends, fails or times out. The server is joined to the path as it
// stands, so the snapshot has to hold it in the form normalize_server gives.
Json request(const RequestSnapshot& account, const QString& action, const Json& extra,
             double timeout) {
    if (!account.configured)
        throw std::runtime_error("Xtream account is not configured");
    const Json params = request_params(account.username, account.password, action, extra);
    const QString url = account.server + QStringLiteral("/player_api.php");
    // Logs the bare address with masked parameters; the full address built next carries the
    // password in its query.
    debug_print(QStringLiteral("Xtream request: ") + url + QStringLiteral(" params=") +
                describe_params(params));
    http::Request req;
    req.url = url + QLatin1Char('?') + encode_query(params);
    req.user_agent = account.user_agent;
    req.proxies = account.proxies;
    req.timeout = timeout;
    http::Response resp;
    try {
        resp = http::get(req, account.download);
    } catch (const std::exception& e) {
        // The text of a transfer error may quote the address with its credentials, so it goes
        // through redact before it leaves this function.
        throw std::runtime_error(redact(error_text(e)).toStdString());
    }
    try {
        return read_reply_json(resp.body);
    } catch (const ReplyJsonError& e) {
        // Keeps the kind of fault as a ReplyProblem beside the redacted text, so a caller can
        // choose its words without parsing the message.
        throw ReplyError(
            reply_problem_of(e.fault()),
            redact(QStringLiteral("The answer is not JSON: ") + e.text()).toStdString());
    }
}

QString stream_url_debug_lead(const QString& kind) {
    if (kind == QLatin1String("live"))
        return QStringLiteral("Xtream live URL: ");
    if (kind == QLatin1String("vod"))
        return QStringLiteral("Xtream movie URL: ");
    if (kind == QLatin1String("series"))
        return QStringLiteral("Xtream series URL: ");
    return QString();
}

QString build_stream_url(const QString& server, const QString& username, const QString& password,
                         const QString& kind, const Json& stream_id, const QString& extension,
                         const QString& live_extension) {
    QString ext = extension;
    QString segment;
    if (kind == QLatin1String("live")) {
        segment = QStringLiteral("/live/");
        // An extension given for the stream wins over the live setting, and "ts" is the last
        // resort. Films and episodes ignore the setting and fall back to "mp4".
        if (ext.isEmpty())
            ext = live_extension.isEmpty() ? QStringLiteral("ts") : live_extension;
    } else if (kind == QLatin1String("vod") || kind == QLatin1String("series")) {
        segment =
            kind == QLatin1String("vod") ? QStringLiteral("/movie/") : QStringLiteral("/series/");
        if (ext.isEmpty())
            ext = QStringLiteral("mp4");
    } else {
        return QString();
    }
    return normalize_server(server) + segment + encode_part(username) + QLatin1Char('/') +
           encode_part(password) + QLatin1Char('/') + json_scalar_text(stream_id) +
           QLatin1Char('.') + ext;
}

QString item_extension(const Json& entry) {
    return first_text(entry, {"container_extension", "ext"});
}

// The first matching account wins, and a copy of its record is returned, password included if it
// has one.
Json account_for_stream_url(const Json& accounts, const QString& url) {
    if (!accounts.is_array() || url.isEmpty())
        return nullptr;
    for (const Json& a : accounts) {
        const QString server = json_scalar_text(json_member(a, "server"));
        if (server.isEmpty())
            continue;
        // The kind of the address isn't known here, so the prefix of each kind is tried.
        for (const char* kind : {"live", "vod", "series"}) {
            // The address of stream "" ends in "."; everything before it is the account's.
            QString prefix = build_stream_url(server, json_scalar_text(json_member(a, "username")),
                                              json_scalar_text(json_member(a, "password")),
                                              QString::fromLatin1(kind), Json(""),
                                              QStringLiteral("x"), QString());
            // Drops ".x" but keeps the slash after the password: ".../live/u/p/" can't match an
            // address whose password is "p2".
            prefix.chop(2);
            if (url.startsWith(prefix))
                return a;
        }
    }
    return nullptr;
}

QString id_text(const Json& v) {
    return py_truth(v) ? json_scalar_text(v) : QString();
}

// Stricter than build_items: one malformed element fails the whole list instead of being left out.
Json normalize_categories(const Json& answer) {
    Json out = Json::array();
    for (const Json& el : expect_list(answer)) {
        if (!el.is_object())
            throw std::runtime_error("a category of the answer is not a record");
        // A numeric id 0 counts as no id, while the text "0" is kept.
        const QString id = py_strip(id_text(json_member(el, "category_id"))).toString();
        const Json& raw_name = json_member(el, "category_name");
        QString name;
        if (py_truth(raw_name)) {
            if (!raw_name.is_string())
                throw std::runtime_error("a category name of the answer is not text");
            name = py_strip(qs(raw_name.get<std::string>())).toString();
        }
        // Comes after the name check, so a name of the wrong type throws even in a record without
        // an id. A record without an id is dropped, as its items could not be asked for.
        if (id.isEmpty())
            continue;
        if (name.isEmpty())
            name = QStringLiteral("Category ") + id;
        out.push_back({{"id", id.toStdString()}, {"name", name.toStdString()}});
    }
    return out;
}

// An unknown kind must be caught by the caller: passed on to request, the empty action would turn
// the call into an account status request.
QString categories_action(const QString& kind) {
    if (kind == QLatin1String("live"))
        return QStringLiteral("get_live_categories");
    if (kind == QLatin1String("vod"))
        return QStringLiteral("get_vod_categories");
    if (kind == QLatin1String("series"))
        return QStringLiteral("get_series_categories");
    return QString();
}

QString items_action(const QString& kind) {
    if (kind == QLatin1String("live"))
        return QStringLiteral("get_live_streams");
    if (kind == QLatin1String("vod"))
        return QStringLiteral("get_vod_streams");
    if (kind == QLatin1String("series"))
        return QStringLiteral("get_series");
    return QString();
}

// A kind other than "live" and "series" gets the film layout. Order and duplicates of the answer
// are kept.
Json build_items(const Json& answer, const QString& kind, const LiveUrlFn& live_url) {
    Json out = Json::array();
    // Called for its exception only; the loop then reads the answer itself.
    expect_list(answer);
    const bool live = kind == QLatin1String("live");
    const bool series = kind == QLatin1String("series");
    for (const Json& entry : answer) {
        if (!entry.is_object())
            continue;
        // stream_id wins when both are set. An entry whose ids are missing, zero or empty can't be
        // opened and is left out.
        const Json id = first_truthy(entry, {"stream_id", "series_id"});
        if (id.is_null())
            continue;
        const Json& raw_name = json_member(entry, "name");
        QString name = py_strip(json_scalar_text(raw_name)).toString();
        // An entry without a name is called after its kind and id, such as "Live 42" or "Vod 7".
        if (name.isEmpty())
            name = kind.left(1).toUpper() + kind.mid(1).toLower() + QLatin1Char(' ') +
                   json_scalar_text(id);
        const QString ext = item_extension(entry);
        Json meta;
        if (live) {
            meta = {
                {"stream_id", id},
                {"ext", ext.toStdString()},
                {"epg_channel_id",
                 first_text(entry, {"epg_channel_id", "EPG_CHANNEL_ID"}).toStdString()},
                {"tvg_id",
                 first_text(entry, {"tvg_id", "epg_channel_id", "EPG_CHANNEL_ID"}).toStdString()},
                {"tvg_name", name.toStdString()}};
        } else if (series) {
            meta = {{"series_id", id}};
        } else {
            meta = {{"stream_id", id}, {"ext", ext.toStdString()}};
        }
        Json item = Json::object();
        item["name"] = name.toStdString();
        // Only live items get an address here, and only when a builder was passed in; the others
        // carry an empty one.
        item["url"] = live && live_url ? live_url(id, ext).toStdString() : std::string();
        item["logo"] = first_text(entry, {"stream_icon", "cover"}).toStdString();
        item["kind"] = kind.toStdString();
        // Null for a series, whose id names a whole show and not a playable stream; "id" below
        // holds the id for every kind.
        item["stream_id"] = series ? Json() : id;
        item["id"] = id;
        item["meta"] = std::move(meta);
        item["ext"] = ext.toStdString();
        out.push_back(std::move(item));
    }
    return out;
}

Json account_reference(const Json& account) {
    if (!account.is_object() || account.empty())
        return nullptr;
    return {{"name", json_scalar_text(json_member(account, "name")).toStdString()},
            {"server", json_scalar_text(json_member(account, "server")).toStdString()},
            {"username", json_scalar_text(json_member(account, "username")).toStdString()}};
}

// Works on a copy of the item's meta, so the item stays unchanged and the row record stands on its
// own.
Json row_meta(const Json& item, const Json& category, const Json& account_ref) {
    const QString kind = json_scalar_text(json_member(item, "kind"));
    Json meta = json_member(item, "meta").is_object() ? json_member(item, "meta") : Json::object();
    const Json& id = json_member(item, "id");
    const char* id_key = kind == QLatin1String("series") ? "series_id" : "stream_id";
    // The item's own id overrides the one in meta; a zero or empty id leaves the value in meta in
    // force.
    meta[id_key] = py_truth(id) ? id : json_member(meta, id_key);
    Json m = Json::object();
    m["kind"] = kind.toStdString();
    m["meta"] = meta;
    if (!id.is_null())
        m["id"] = id;
    m["logo"] = json_scalar_text(json_member(item, "logo")).toStdString();
    const Json& own_tvg = json_member(item, "tvg_id");
    // An item's own tvg_id comes first, then the guide id in its meta. The second test is for null
    // only, so an empty guide id is carried over as empty text.
    if (py_truth(own_tvg))
        m["tvg_id"] = own_tvg;
    else if (!json_member(meta, "epg_channel_id").is_null())
        m["tvg_id"] = json_member(meta, "epg_channel_id");
    m["category"] = category;
    const QString name = json_scalar_text(json_member(item, "name"));
    m["name"] = name.toStdString();
    const QString ext = json_scalar_text(json_member(item, "ext"));
    if (!ext.isEmpty())
        m["ext"] = ext.toStdString();
    else if (!json_member(meta, "ext").is_null())
        m["ext"] = json_member(meta, "ext");
    if (!account_ref.is_null())
        m["account"] = account_ref;
    return m;
}

// Anything but a list gives an empty list, and an empty query keeps every element.
Json filter_by_name(const Json& list, const QString& query) {
    Json out = Json::array();
    if (!list.is_array())
        return out;
    for (const Json& el : list)
        if (name_matches(el, query))
            out.push_back(el);
    return out;
}

// Only the name is lower-cased here: the query "news" finds "BBC News", while "News" finds
// nothing.
bool name_matches(const Json& record, const QString& query) {
    return query.isEmpty() ||
           py_lower(json_scalar_text(json_member(record, "name"))).contains(query);
}

} // namespace xtream
