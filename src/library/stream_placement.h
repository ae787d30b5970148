#pragma once
// Placing a stream: an address of a saved Xtream account, however it is spelt and whatever road
// it came by, is placed by that account's own category lists of the address's kind; an address
// a road gives without its category and found among the channels of a saved playlist's copy by
// its group. The lookups run on a worker from copies made on the GUI thread; what they learn is
// kept for the run.

#include "xtream/xtream_api.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>

namespace placement {

using Json = nlohmann::ordered_json;

// An http(s) address as a server reads it, whatever its spelling: the scheme and host in lower
// case (a numeric host in its dotted form), the port unless it is the scheme's default, and the
// path's segments with their escapes decoded (repeated slashes make no segment). None for any
// other address.
struct AddressParts {
    QString scheme;
    QString host;
    int port = -1;
    QStringList segments;
    // The same path decoded before it is cut at its slashes, as a server that decodes an escaped
    // slash reads it.
    QStringList decoded_segments;
    QString query;
};
std::optional<AddressParts> address_parts(const QString& url);
// The form in which two addresses are compared: one text for every spelling of an http(s)
// address; any other address as it is.
QString address_key(const QString& url);
// A stream id as a number reads it ("06" and "6" are one id); other text as it is.
QString stream_id_key(const QString& id);

// Compares addresses with one by address_key, after a quick test of their last segments.
class SameAddress {
public:
    explicit SameAddress(const QString& url);
    bool operator()(const QString& other) const;

private:
    QString url_;
    QString key_;
    QString last_;
};

// An address of a saved Xtream account: the account record, the kinds the address may name
// ("live", "vod" or "series"; all three for the short form, which servers read as they like)
// and the stream's id (stream_id_key; empty when the address names none a server would read).
// Any http(s) address whose path ends in /live/, /movie/ or /series/, the account's user name
// and password and an id, or in the short /USER/PASS/ID, is the account's, whatever host it
// names.
struct XtreamAddress {
    Json account;
    QStringList kinds;
    QString id;
};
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
// Whether the kind has a category of a protected name; true while its categories are unknown.
bool has_protected(const KindPlacement& known, const Json& protected_list);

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

// The groups under which the channels of `url` (compared by address_key) appear in the playlist
// files at `paths`, in order, without repeats ("" for a channel without one). Files that cannot
// be read are passed over.
QStringList playlist_groups(const QStringList& paths, const QString& url);

} // namespace placement
