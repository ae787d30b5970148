#pragma once
// The Xtream Codes server interface without widgets: the typed server address made a base URL,
// one player_api.php request from a copy of the account, the stream URLs, and the catalogue
// records built from the answers (categories, items, row records, the name search).

#include "base/reply_json.h"
#include "platform/http_client.h"
#include <QString>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

namespace xtream {

using Json = nlohmann::ordered_json;

inline constexpr double DEFAULT_REQUEST_TIMEOUT = 10.0;
inline constexpr double XTREAM_CATEGORY_ITEMS_TIMEOUT = 30.0;

// Every player_api.php answer. The largest are the item lists of big accounts (100,000 films
// at about 1 KB each, some 100 MB); a body trickling slower than 1 KiB/s for the longest wait
// of a list (30 s) is given up, and one that keeps just above that ends after 2 minutes rather
// than keeping its loading overlay for hours.
inline constexpr http::DownloadPolicy XTREAM_API_DOWNLOAD{128LL * 1024 * 1024, 1024,
                                                          XTREAM_CATEGORY_ITEMS_TIMEOUT, 120.0};

// Why a reply could not be used: what the user is told, with the reader's own text kept for the
// debug line.
enum class ReplyProblem {
    Empty,    // no body at all
    WebPage,  // HTML instead of data
    CutOff,   // data that ends before it is complete
    NotData,  // anything else that is not JSON
    Refused,  // the server refused the user name or password (`user_info.auth` 0)
    NotAList, // JSON, but not the list that was asked for
};
class ReplyError : public std::runtime_error {
public:
    ReplyError(ReplyProblem problem, const std::string& detail)
        : std::runtime_error(detail), problem(problem) {}
    const ReplyProblem problem;
};
// The problem's name as a worker error's kind ("XtreamEmpty", ...), and back.
QString reply_problem_kind(ReplyProblem problem);
std::optional<ReplyProblem> reply_problem_of_kind(const QString& kind);
// What the user is told of a reply the bounded reader refused.
ReplyProblem reply_problem_of(ReplyJsonFault fault);
// The words a user is told for `problem`, wherever the reply came from: a text of the window's
// translation context, to be translated there.
const char* reply_problem_words(ReplyProblem problem);
// `answer` itself when it is a list; else throws ReplyError: Refused for a refused login,
// NotAList otherwise.
const Json& expect_list(const Json& answer);
// The answer reports refused credentials (`user_info.auth` 0 or "0").
bool refused_login(const Json& answer);

// The one form of an account's server that every request, stream address, guide address and
// stored record uses: blanks and trailing slashes removed, an http(s) scheme in lower case,
// "http://" put before a text without one (the form asks for host and port).
QString normalize_server(const std::optional<QString>& server);

// What a request reads of the account and the network settings, copied on the GUI thread so
// that a worker never reads window state.
struct RequestSnapshot {
    bool configured = false; // an account is active
    QString server;
    QString username;
    QString password;
    QString user_agent;
    std::optional<std::map<QString, QString>> proxies;
    http::DownloadPolicy download = XTREAM_API_DOWNLOAD; // tests shorten its deadline
};

// The snapshot of a saved account's record (its server in the one form) with the given
// User-Agent; not configured when the record is no account.
RequestSnapshot account_snapshot(const Json& account, const QString& user_agent);

// username, password, action (none when empty), then `extra` in its order (a name already
// present keeps its place).
Json request_params(const QString& username, const QString& password, const QString& action,
                    const Json& extra);
// Form-encoded query string in map order; every name and value percent-encoded.
QString encode_query(const Json& params);
// The map as text for a debug line, with the user name and password shown as "***".
QString describe_params(const Json& params);

// One GET of <server>/player_api.php; the decoded JSON answer. Throws std::runtime_error whose
// text is free of credentials.
Json request(const RequestSnapshot& account, const QString& action, const Json& extra = Json(),
             double timeout = DEFAULT_REQUEST_TIMEOUT);

// The stream URL of a live channel ("live"), film ("vod") or episode ("series"); the user name
// and password are percent-encoded as path segments. Empty for any other kind.
QString build_stream_url(const QString& server, const QString& username, const QString& password,
                         const QString& kind, const Json& stream_id, const QString& extension,
                         const QString& live_extension);
// The file extension an answer entry gives its stream: `container_extension`, else `ext`.
QString item_extension(const Json& entry);
// The account of `accounts` whose stream addresses begin `url`, or null.
Json account_for_stream_url(const Json& accounts, const QString& url);
// The debug line's lead for a kind ("Xtream live URL: "), empty for other kinds.
QString stream_url_debug_lead(const QString& kind);

// An id in text form: a number as its digits, a text unchanged; empty for null, false, zero
// and empty values.
QString id_text(const Json& v);

// `get_*_categories` answer -> list of {id, name}. Throws ReplyError when it is not an array
// (expect_list), std::runtime_error for an element that is not a record or a name that is not
// text.
Json normalize_categories(const Json& answer);

// The catalogue request of a kind's category list or of a category's items, empty for others.
QString categories_action(const QString& kind);
QString items_action(const QString& kind);

// Builds the live stream URL of an item from its id and extension.
using LiveUrlFn = std::function<QString(const Json& id, const QString& ext)>;
// `get_live_streams` / `get_vod_streams` / `get_series` answer -> list of XtreamItem. Throws
// ReplyError when it is not an array (expect_list).
Json build_items(const Json& answer, const QString& kind, const LiveUrlFn& live_url);

// The record kept under Qt::UserRole + 2 of an item row; `account_ref` names the account
// (never its password).
Json row_meta(const Json& item, const Json& category, const Json& account_ref);
// {name, server, username} of an account record, or null when it is none.
Json account_reference(const Json& account);

// The elements whose `name` holds `query` (already trimmed and lower-cased), in their order.
Json filter_by_name(const Json& list, const QString& query);
// Whether a record's `name`, lower-cased, holds `query` (lower-case): the rule of every search
// of an account's lists.
bool name_matches(const Json& record, const QString& query);

} // namespace xtream
