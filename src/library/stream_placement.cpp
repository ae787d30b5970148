/*
 * Learns from an Xtream server which categories hold each stream of one kind, and answers
 * placement questions from the tables built. lookup_xtream does all the requests and returns plain
 * JSON, touching no KindPlacement; merge turns that JSON into tables, or folds one set of tables
 * into another; category_names and protected_homes then only read them. Stream, series and episode
 * ids pass through stream_id_key when merge stores them, so a search in those tables has to use
 * the same key.
 */
#include "library/stream_placement.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/json_text.h"
#include "library/parental_rules.h"
#include "playlists/playlist_file.h"

#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <functional>
#include <stdexcept>

namespace placement {

namespace {

// Whether an item of a category's answer is listed in that category: a server that ignores the
// category filter answers with every item, each naming its own.
bool in_category(const Json& item, const QString& category_id) {
    const Json& ids = json_member(item, "category_ids");
    // A filled category_ids array decides alone: category_id is then not looked at, even if it
    // would match.
    if (ids.is_array() && !ids.empty()) {
        for (const Json& id : ids)
            if (xtream::id_text(id) == category_id)
                return true;
        return false;
    }
    const QString own = xtream::id_text(json_member(item, "category_id"));
    // An item that names no category is accepted, since the answer was asked for this very
    // category.
    return own.isEmpty() || own == category_id;
}

// The categories an item of a kind's whole list names; none when it names none.
QStringList own_categories(const Json& item) {
    QStringList out;
    const Json& ids = json_member(item, "category_ids");
    if (ids.is_array())
        for (const Json& id : ids) {
            const QString text = xtream::id_text(id);
            if (!text.isEmpty() && !out.contains(text))
                out << text;
        }
    // The single category_id counts only when the array gave no usable id. Repeated ids are
    // dropped above, so an array of 3, 3 and 5 gives 3 and 5.
    if (out.isEmpty()) {
        const QString own = xtream::id_text(json_member(item, "category_id"));
        if (!own.isEmpty())
            out << own;
    }
    return out;
}

QString item_extension(const Json& item) {
    const QString own = json_scalar_text(json_member(item, "container_extension"));
    // container_extension wins; ext is read only when that one gives no text, and the result may
    // still be empty.
    return own.isEmpty() ? json_scalar_text(json_member(item, "ext")) : own;
}

void add_episodes(const Json& episodes, const QString& series, Json& out) {
    // The episodes come either as an object of lists keyed by season or as an array of lists. Both
    // go through this one lambda; the season is not kept, as an episode is looked up by its id
    // alone.
    const auto add_list = [&](const Json& list) {
        if (!list.is_array())
            return;
        for (const Json& episode : list) {
            const QString id = xtream::id_text(json_member(episode, "id"));
            if (!id.isEmpty())
                out.push_back({{"id", id.toStdString()},
                               {"series", series.toStdString()},
                               {"ext", item_extension(episode).toStdString()}});
        }
    };
    if (episodes.is_object())
        for (const auto& [season, list] : episodes.items())
            add_list(list);
    else if (episodes.is_array())
        for (const Json& list : episodes)
            add_list(list);
}

} // namespace

QString stream_id_key(const QString& id) {
    if (id.isEmpty())
        return id;
    // One character that is no ASCII digit leaves the id untouched, so "-5" and "06a" keep their
    // form. The work is done on text, so a very long id cannot overflow a number type.
    for (const QChar c : id)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return id;
    qsizetype zeros = 0;
    // Stops before the last digit so that an id of zeros keeps one: "0060" becomes "60" and "000"
    // becomes "0", not an empty key.
    while (zeros < id.size() - 1 && id.at(zeros) == QLatin1Char('0'))
        ++zeros;
    return id.mid(zeros);
}

const std::string* record_url(const Json& record) {
    if (!record.is_object())
        return nullptr;
    const auto url = record.find("url");
    // The pointer leads into the record itself: it holds only while the record lives and its url
    // is not changed.
    return url != record.end() && url->is_string() ? &url->get_ref<const std::string&>() : nullptr;
}

QString kind_key(const Json& account, const QString& kind) {
    // The line breaks keep the parts apart: without them user "ab" with kind "c" and user "a" with
    // kind "bc" would share a key.
    return xtream::normalize_server(json_scalar_text(json_member(account, "server"))) +
           QLatin1Char('\n') + json_scalar_text(json_member(account, "username")) +
           QLatin1Char('\n') + kind;
}

QStringList category_names(const KindPlacement& known, const Listing& listing) {
    QStringList names;
    for (const QString& id : listing.categories) {
        const auto name = known.names.constFind(id);
        // Two category ids may carry the same name; the name is then given once, in the order of
        // the listing.
        if (name != known.names.constEnd() && !names.contains(*name))
            names << *name;
    }
    return names;
}

std::optional<QStringList> protected_homes(const KindPlacement& known, const QString& id,
                                           const Json& protected_list) {
    // nullopt means "not learnt yet" and an empty list means "learnt, and in no protected
    // category". A stream id the list lacks gives the empty list too, so callers must keep the two
    // results apart.
    if (!known.categories_known)
        return std::nullopt;
    QStringList homes;
    // The id is looked up as it comes, while merge stores keys from stream_id_key: "06" would miss
    // the stream stored as "6".
    const auto listing = known.streams.constFind(id);
    if (listing != known.streams.constEnd())
        for (const QString& name : category_names(known, *listing))
            if (parental::is_protected(protected_list, name))
                homes << name;
    return homes;
}

QStringList built_extensions(const QString& kind, const QString& own) {
    if (!own.isEmpty())
        return {own};
    if (kind == QLatin1String("live"))
        return {QStringLiteral("ts"), QStringLiteral("m3u8")};
    return {QStringLiteral("mp4")};
}

Json lookup_xtream(const XtreamLookup& lookup) {
    QElapsedTimer clock;
    clock.start();
    // Each request is given what is left of the lookup's bound as its own deadline, so that a
    // reply that keeps coming ends with the bound too.
    const auto ask = [&clock, &lookup](const QString& action, const Json& extra, double timeout) {
        const double left = lookup.deadline - static_cast<double>(clock.elapsed()) / 1000;
        // Tested before every request, so a long run of per-category requests also stops between
        // two of them.
        if (left <= 0)
            throw std::runtime_error("the category lists took too long to come");
        xtream::RequestSnapshot snap = lookup.snap;
        // The snapshot's own deadline stays if it is the shorter one. With a bound of 60 s and 50
        // s already spent, left is 10: both the download's deadline and the timeout are then at
        // most 10 s. The snapshot is copied above because this value differs for each request.
        snap.download.deadline = std::min(snap.download.deadline.value_or(left), left);
        return xtream::request(snap, action, extra, std::min(timeout, left));
    };
    Json out = Json::object();
    const bool series = lookup.kind == QLatin1String("series");
    const char* id_key = series ? "series_id" : "stream_id";
    if (lookup.list) {
        const Json categories = xtream::normalize_categories(
            ask(xtream::categories_action(lookup.kind), Json(), lookup.categories_timeout));
        Json streams = Json::array();
        const auto add = [&streams](const QString& id, const Json& item, const QStringList& homes) {
            Json list = Json::array();
            for (const QString& home : homes)
                list.push_back(home.toStdString());
            streams.push_back({{"id", id.toStdString()},
                               {"ext", item_extension(item).toStdString()},
                               {"categories", std::move(list)}});
        };
        // The kind's whole list in one request, each item naming its categories.
        bool whole = false;
        // With no categories there is nothing to place a stream in: no item list is requested and
        // "streams" goes out empty.
        if (!categories.empty()) {
            Json answer;
            // A server that refuses the request without a category is asked per category.
            try {
                answer = ask(xtream::items_action(lookup.kind), Json(), lookup.items_timeout);
            } catch (const std::exception& e) {
                // A spent deadline thrown by ask lands here too, but it is not lost: whole stays
                // false and the first per-category ask throws it again.
                debug_print(QStringLiteral("[PIN] No whole list of the kind: ") +
                            redact(error_text(e)));
            }
            // One item that names a category is enough to take the answer as the whole list. If no
            // item names one, the list could place nothing, and the categories are asked one by
            // one instead. In an accepted list, items without a category are still added, with no
            // homes.
            if (answer.is_array())
                for (const Json& item : answer)
                    if (item.is_object() && !own_categories(item).isEmpty()) {
                        whole = true;
                        break;
                    }
            if (whole)
                for (const Json& item : answer) {
                    if (!item.is_object())
                        continue;
                    const QString id = xtream::id_text(json_member(item, id_key));
                    if (!id.isEmpty())
                        add(id, item, own_categories(item));
                }
        }
        // A server that gives no whole list is asked for each category's.
        if (!whole)
            for (const Json& category : categories) {
                const QString category_id = json_text(category, "id");
                // Unlike the request for the whole list, a failure here ends the lookup: merge
                // replaces the known list with the answer, so a partial one must not get that far.
                const Json answer =
                    ask(xtream::items_action(lookup.kind),
                        Json{{"category_id", category_id.toStdString()}}, lookup.items_timeout);
                for (const Json& item : xtream::expect_list(answer)) {
                    if (!item.is_object() || !in_category(item, category_id))
                        continue;
                    const QString id = xtream::id_text(json_member(item, id_key));
                    // A stream listed in two categories is added twice, with one home each; merge
                    // joins the entries by id. Stream 6 in categories 1 and 2 ends as one listing
                    // with both.
                    if (!id.isEmpty())
                        add(id, item, {category_id});
                }
            }
        // Set only when the list was asked, because merge takes a "categories" array, even an
        // empty one, as a full replacement of names and streams.
        out["categories"] = categories;
        out["streams"] = std::move(streams);
    }
    // An episode's address names the episode alone: its series' information lists it.
    Json episodes = Json::array();
    Json read = Json::array();
    if (series)
        for (const QString& id : lookup.series) {
            const Json info = ask(QStringLiteral("get_series_info"),
                                  Json{{"series_id", id.toStdString()}}, lookup.items_timeout);
            add_episodes(json_member(info, "episodes"), id, episodes);
            // Noted even when the series gave no episodes, which tells a series read and found
            // empty from one not yet asked.
            read.push_back(id.toStdString());
        }
    out["episodes"] = std::move(episodes);
    out["series_read"] = std::move(read);
    return out;
}

void merge(KindPlacement& known, const Json& answer) {
    const Json& categories = json_member(answer, "categories");
    if (categories.is_array()) {
        // Everything from the former list goes before the new one is filled in, so streams and
        // categories the server has dropped do not linger. "streams" is read only along with
        // "categories".
        known.categories_known = true;
        known.names.clear();
        known.streams.clear();
        for (const Json& category : categories)
            known.names.insert(json_text(category, "id"), json_text(category, "name"));
        const Json& streams = json_member(answer, "streams");
        if (streams.is_array()) {
            known.streams.reserve(static_cast<qsizetype>(streams.size()));
            for (const Json& stream : streams) {
                // operator[] makes the listing on first sight and finds it again for later entries
                // with the same id: their categories add up, and the extension is that of the last
                // entry.
                Listing& listing =
                    known.streams[stream_id_key(json_scalar_text(json_member(stream, "id")))];
                listing.extension = json_scalar_text(json_member(stream, "ext"));
                const Json& homes = json_member(stream, "categories");
                if (homes.is_array())
                    for (const Json& home : homes) {
                        // Category ids are kept as plain text, without stream_id_key, just as the
                        // keys of names are, so that the two can be matched.
                        const QString id = json_scalar_text(home);
                        if (!listing.categories.contains(id))
                            listing.categories << id;
                    }
            }
        }
    }
    const Json& episodes = json_member(answer, "episodes");
    // Episodes are added and not cleared first: reading one series must not forget those read
    // before it.
    if (episodes.is_array())
        for (const Json& episode : episodes)
            known.episodes.insert(stream_id_key(json_scalar_text(json_member(episode, "id"))),
                                  {stream_id_key(json_scalar_text(json_member(episode, "series"))),
                                   json_scalar_text(json_member(episode, "ext"))});
    const Json& read = json_member(answer, "series_read");
    if (read.is_array())
        for (const Json& id : read)
            known.series_read.insert(stream_id_key(json_scalar_text(id)));
}

void merge(KindPlacement& known, KindPlacement&& learnt) {
    if (learnt.categories_known) {
        known.categories_known = true;
        // Names and streams are taken over together, because the listings refer to category ids
        // that names has to resolve.
        known.names = std::move(learnt.names);
        known.streams = std::move(learnt.streams);
    }
    for (auto it = learnt.episodes.constBegin(); it != learnt.episodes.constEnd(); ++it)
        known.episodes.insert(it.key(), it.value());
    known.series_read.unite(learnt.series_read);
}

void for_each_channel(const QStringList& paths, const std::function<void(const Channel&)>& f) {
    const std::atomic<bool> never{false};
    for (const QString& path : paths) {
        QString error;
        const std::optional<QList<Channel>> channels = read_playlist_channels(
            path, never, [] {}, &error);
        if (channels)
            for (const Channel& ch : *channels)
                f(ch);
    }
}

} // namespace placement
