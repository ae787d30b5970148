#pragma once
// Placing a stream: an address the program builds for a saved Xtream account's stream is placed
// by that account's own category lists of its kind; a saved playlist's row by its group. The
// lookups run on a worker from copies made on the GUI thread; what they learn is kept for the
// run.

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

struct Channel;

namespace placement {

using Json = nlohmann::ordered_json;

// A stream id as a number reads it ("06" and "6" are one id); other text as it is.
QString stream_id_key(const QString& id);

// A stored record's "url" as stored; none when the record is no object or its url no text.
const std::string* record_url(const nlohmann::ordered_json& record);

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
