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

// One stream of an account's kind as the kind's list gives it: the categories that list it
// and its own extension ("" when the list gives none).
struct Listing {
    QStringList categories; // category ids
    QString extension;
};

// One episode of a series read, as its series' information gives it.
struct EpisodeListing {
    QString series;
    QString extension;
};

// What the run has learnt of one account's kind.
struct KindPlacement {
    // The kind's categories and its whole list are known.
    bool categories_known = false;
    QHash<QString, QString> names; // category id -> name
    // Stream id (series id for series) -> where the list places it.
    QHash<QString, Listing> streams;
    // Series: the episodes of the series read, by episode id, and the series read.
    QHash<QString, EpisodeListing> episodes;
    QSet<QString> series_read;
};

// The names of the categories that list `listing` (categories no longer listed are passed
// over).
QStringList category_names(const KindPlacement& known, const Listing& listing);
// The protected categories of `known` that hold stream `id`; none when `known` does not yet
// tell (its list is not learnt).
std::optional<QStringList> protected_homes(const KindPlacement& known, const QString& id,
                                           const Json& protected_list);
// The extensions the program builds for a stream of `kind` whose list gives `own`: that one,
// else the kind's defaults (ts or m3u8 for live, mp4 for films and episodes).
QStringList built_extensions(const QString& kind, const QString& own);

// One lookup of an account's kind: its categories and its whole list (`list`: in one request
// where the server gives it, else one request per category), and the information of each
// series of `series` (the episodes an episode's address names).
struct XtreamLookup {
    xtream::RequestSnapshot snap;
    QString kind;
    bool list = true;
    QStringList series;
    double categories_timeout = xtream::DEFAULT_REQUEST_TIMEOUT;
    double items_timeout = xtream::XTREAM_CATEGORY_ITEMS_TIMEOUT;
    // The whole lookup's bound: a play never waits longer (a server that gives no whole list
    // is one request per category).
    double deadline = 60.0;
};
// {"categories": [{id, name}], "streams": [{id, ext, categories}], "episodes": [{id, series,
// ext}], "series_read": [ids]}, the first two only when the list was asked. Throws on any
// failed request, a reply that is not the list asked for, or a lookup past its deadline.
Json lookup_xtream(const XtreamLookup& lookup);
// Adds a lookup's answer to what is known; a list learnt replaces the one known.
void merge(KindPlacement& known, const Json& answer);
void merge(KindPlacement& known, KindPlacement&& learnt);

// Each channel of the playlist files at `paths`, in order; files that cannot be read are
// passed over.
void for_each_channel(const QStringList& paths, const std::function<void(const Channel&)>& f);

} // namespace placement
