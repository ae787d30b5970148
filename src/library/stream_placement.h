#pragma once
// Placing a stream whose road does not say its category: an address of a saved Xtream account
// is placed by that account's own category lists of the address's kind, an address found among
// the channels of a saved playlist's copy by its group. The lookups run on a worker from copies
// made on the GUI thread; what they learn is kept for the run.

#include "xtream/xtream_api.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>

namespace placement {

using Json = nlohmann::ordered_json;

// An address of a saved Xtream account: the account record, the kind the address names ("live",
// "vod" or "series") and the stream's id (the last path segment without its extension).
struct XtreamAddress {
    Json account;
    QString kind;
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

// The groups under which the channels of `url` appear in the playlist files at `paths`, in
// order, without repeats ("" for a channel without one). Files that cannot be read are passed
// over.
QStringList playlist_groups(const QStringList& paths, const QString& url);

} // namespace placement
