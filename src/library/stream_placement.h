#pragma once
// Placing a stream: an address of a saved Xtream account, however it is spelt and whatever road
// it came by, is placed by that account's own category lists of the address's kind; an address
// a road gives without its category and found among the channels of a saved playlist's copy by
// its group. The lookups run on a worker from copies made on the GUI thread; what they learn is
// kept for the run.

#include "xtream/xtream_api.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

struct Channel;

namespace placement {

using Json = nlohmann::ordered_json;

// An address as a server reads it, whatever its spelling: the scheme and host in lower case (a
// numeric host in its dotted form), the port unless it is the scheme's default, the path's
// segments with their escapes decoded until they stay the same and dot segments resolved
// (repeated slashes make no segment), and the query.
struct AddressParts {
    QString scheme;
    QString host;
    int port = -1;
    // The path cut at its slashes first, as a server that decodes each segment reads it: each
    // segment's readings, decoded once and then again while that changes.
    QList<QStringList> segments;
    // The path decoded before it is cut, as a server that decodes an escaped slash reads it.
    QStringList decoded_segments;
    QString query;     // decoded
    QString raw_query; // as written
};
// How servers read the parts of an address.
// The kind a path segment names ("live", "vod" or "series"; none for other text).
QString kind_of_segment(const QString& segment);
// The three kinds of an account's streams.
const QStringList& every_kind();
// The kinds a query form's script names ("clients_live.php"); every kind when it names none.
QStringList kinds_of_script(const QString& script);
// An escaped text decoded once, then again while that changes (at most eight times).
QStringList readings(const QString& escaped);
QString fully_decoded(const QString& escaped);
bool is_dot_segment(const QString& segment);
// A user name or password as such servers compare them: without regard to case or to
// trailing blanks.
bool same_credential(const QString& read, const QString& stored);
// The id a server reads from a segment: its leading digits as a number; none without them.
QString id_of_segment(const QString& segment);

// The addresses a text leads libmpv to: each address with a host embedded in it, the one after
// the last wrapper first (lavf://, ffmpeg://, async:, cache:, hls+, slice://0@, edl://, a
// concat: list all hold the address they open), each cut where the next one starts.
QList<AddressParts> embedded_addresses(const QString& url);
// The last embedded http(s) address; none when the text holds none.
std::optional<AddressParts> address_parts(const QString& url);
// The form in which two addresses are compared: one text for every spelling of the last http(s)
// address a text holds; any other text as it is.
QString address_key(const QString& url);
// The same without the query: a server that ignores it serves that address.
QString address_path_key(const QString& url);
// A stream id as a number reads it ("06" and "6" are one id); other text as it is.
QString stream_id_key(const QString& id);

// The last segment of a stored address when it alone tells the address apart from those of
// another last segment (it holds no escape and is no dot segment); none when only the whole
// address can tell.
std::optional<std::string_view> plain_last_segment(std::string_view url);
// A stored record's "url" as stored; none when the record is no object or its url no text.
const std::string* record_url(const nlohmann::ordered_json& record);

// Compares addresses with one by address_key, after a quick test of their last segments: an
// address is the same as `url`, or the one `url` names without its query.
class SameAddress {
public:
    explicit SameAddress(const QString& url);
    bool operator()(const QString& other) const;
    // The same for a stored address in UTF-8: most are told apart without a text of their own.
    bool operator()(std::string_view other) const;
    // The same for a stored record's "url" (a record of no text address is no match).
    bool same_record(const nlohmann::ordered_json& record) const;
    // What the quick test compares: `url` as given and its last segment, in UTF-8.
    const std::string& text() const { return url_utf8_; }
    const std::string& last() const { return last_utf8_; }

private:
    QString url_;
    QString key_;
    QString path_key_;
    QString last_;
    std::string url_utf8_;
    std::string last_utf8_;
};

// An address of a saved Xtream account: the account record, the kinds the address may name
// ("live", "vod" or "series"; all three when it names none a server reads) and the stream's id
// (stream_id_key; empty when the address names none a server would read). An address whose
// path holds the account's user name followed by its password, or whose query names them
// (`username=`, `password=`), is the account's, whatever host it names and whatever comes
// before or after: its id is the last segment after the password that starts with a digit, or
// the `stream=` value.
struct XtreamAddress {
    Json account;
    QStringList kinds;
    QString id;
};
// One for each embedded address that is an account's, in the order of embedded_addresses.
QList<XtreamAddress> xtream_addresses(const Json& accounts, const QString& url);
// The first of them.
std::optional<XtreamAddress> xtream_address(const Json& accounts, const QString& url);

// The key of an account's kind in the run's cache: server, user name and kind.
QString kind_key(const Json& account, const QString& kind);

// What the run has learnt of one account's kind.
struct KindPlacement {
    bool categories_known = false;
    QHash<QString, QString> names; // category id -> name
    // The stream ids of the categories looked into (episode ids for series).
    QHash<QString, QSet<QString>> members;
};

// The protected categories of `known` that hold stream `id`; none when `known` does not yet
// tell (its categories are unknown, or a protected one was not looked into).
std::optional<QStringList> protected_homes(const KindPlacement& known, const QString& id,
                                           const Json& protected_list);
// One lookup of an account's kind: its categories, then the items of each protected one not
// yet looked into (`known_ids`); for series the episodes of each series of those categories.
struct XtreamLookup {
    xtream::RequestSnapshot snap;
    QString kind;
    QStringList protected_names;
    QSet<QString> known_ids;
    double categories_timeout = xtream::DEFAULT_REQUEST_TIMEOUT;
    double items_timeout = xtream::XTREAM_CATEGORY_ITEMS_TIMEOUT;
    // The whole lookup's bound: a play never waits longer (a series category of many series
    // is many requests).
    double deadline = 60.0;
};
// {"categories": [{id, name}], "members": {category id: [stream ids]}}. Throws on any failed
// request, a reply that is not the list asked for, or a lookup past its deadline.
Json lookup_xtream(const XtreamLookup& lookup);
// Adds a lookup's answer to what is known.
void merge(KindPlacement& known, const Json& answer);

// Each channel of the playlist files at `paths`, in order; files that cannot be read are
// passed over.
void for_each_channel(const QStringList& paths, const std::function<void(const Channel&)>& f);

} // namespace placement
