/*
 * Holds the rules for the library's stored lists: history, favourites, starred categories, recent
 * streams and watch later. The loaders turn raw JSON into lists of one shape, and the add, remove
 * and star functions take a list and return a ListChange with the new list, whether it changed and
 * sometimes a notice, leaving their input untouched. Saving is therefore the caller's part.
 * LongListsBuild prepares the two long lists on a pool thread, and its take hands them over only
 * if the record still holds what they were built from. Urls are compared as exact text throughout.
 */
#include "library/library_lists.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/handover.h"
#include "base/json_parse.h"
#include "base/json_text.h"
#include "base/pysem.h"
#include "base/window_text.h"
#include "config/config_store.h"
#include "xtream/xtream_api.h"

#include <QUrl>
#include <string>
#include <unordered_set>
#include <vector>

namespace library {

namespace {

QString to_q(const std::string& s) {
    return QString::fromStdString(s);
}
std::string to_s(const QString& s) {
    return s.toStdString();
}

// A non-empty text value of a map, as stored (not trimmed).
std::optional<std::string> text_field(const Json& record, const char* field) {
    // A missing field, a value that is not text and an empty text all give the same answer, so
    // callers need one test only. Blanks are left in place: " a" stays " a", and so compares
    // unequal to "a".
    if (!record.is_object())
        return std::nullopt;
    const auto it = record.find(field);
    if (it == record.end() || !it->is_string())
        return std::nullopt;
    const auto& s = it->get_ref<const std::string&>();
    if (s.empty())
        return std::nullopt;
    return s;
}

std::string text_or_empty(const Json& record, const char* field) {
    return text_field(record, field).value_or(std::string());
}

// A usable url: text that is not blank.
bool usable_url(const std::string& s) {
    // Trimming serves the test alone; callers store the url with its blanks.
    return !QString::fromStdString(s).trimmed().isEmpty();
}

// The url of a list element: a map's url text, or a text element itself.
std::optional<std::string> element_url(const Json& element) {
    // Older lists hold bare text where newer ones hold maps, so both forms have to be read for a
    // removal by url to find them.
    if (element.is_string())
        return element.get<std::string>();
    return text_field(element, "url");
}

// A recent entry's guide context names its account; an older entry's full copy of the account
// loses its password here, when the list is written again.
Json with_account_reference(Json entry) {
    if (!entry.is_object())
        return entry;
    const auto ctx = entry.find("epg_ctx");
    if (ctx == entry.end() || !ctx->is_object())
        return entry;
    // Only a filled account map is replaced; an empty one, or one that is not a map, stays as it
    // is. The rest of the context is kept.
    const auto account = ctx->find("account");
    if (account != ctx->end() && account->is_object() && !account->empty())
        *account = xtream::account_reference(*account);
    return entry;
}

// `list` without the elements whose url is `url`; a non-list counts as empty.
Json without_url(const Json& list, const std::string& url) {
    Json out = Json::array();
    if (!list.is_array())
        return out;
    for (const auto& element : list) {
        // An element with no url to compare, such as a number or a map without "url", is kept:
        // removing one entry must not drop others that are merely odd.
        const auto u = element_url(element);
        if (u && *u == url)
            continue;
        out.push_back(element);
    }
    return out;
}

// Drops from the end, which is the oldest part of a list that is filled at the front: with a max
// of 2, [c, b, a] becomes [c, b].
void cut(Json& list, std::size_t max) {
    if (list.size() > max)
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(max), list.end());
}

// Text form of an id value; empty when the value cannot serve as an id.
QString id_text(const Json& v) {
    if (!py_truth(v))
        return QString();
    switch (v.type()) {
    case Json::value_t::string: {
        const QString s = to_q(v.get<std::string>());
        // A blank text is no id, but one with blanks around it is returned unchanged.
        return s.trimmed().isEmpty() ? QString() : s;
    }
    // nlohmann parses a non-negative whole number as unsigned and a negative one as signed, so
    // both types need a case. The number 42 and the text "42" give the same id.
    case Json::value_t::number_integer:
        return QString::number(v.get<long long>());
    case Json::value_t::number_unsigned:
        return QString::number(v.get<unsigned long long>());
    case Json::value_t::number_float:
        return py_float_repr(v.get<double>());
    default:
        // true, lists and maps are not ids
        return QString();
    }
}

QString watch_later_key(const Json& entry) {
    return to_q(text_or_empty(entry, "key"));
}

// The source of a saved playlist entry: the legacy text itself, else value, url or path.
QString saved_playlist_source(const Json& entry) {
    if (entry.is_string())
        return to_q(entry.get<std::string>());
    // The first field with a non-empty text wins, so "value" hides a "url" beside it.
    for (const char* field : {"value", "url", "path"}) {
        if (auto s = text_field(entry, field))
            return to_q(*s);
    }
    return QString();
}

QString last_path_segment(const QString& path) {
    QString p = path;
    // Trailing separators go first, or "/tv/lists/" would give an empty name instead of "lists".
    // The size test leaves a lone "/" as it is, and its result is empty.
    while (p.size() > 1 && (p.endsWith(u'/') || p.endsWith(u'\\')))
        p.chop(1);
    // Without a separator both searches give -1, so mid(0) returns the whole text. Both kinds of
    // slash count, whatever the platform.
    const qsizetype cut_at = std::max(p.lastIndexOf(u'/'), p.lastIndexOf(u'\\'));
    return p.mid(cut_at + 1);
}

} // namespace

// ---- Loaders ----

Json _normalize_history_entries(const Json& raw_list) {
    // Each entry comes out as a map with "url" and "name", both text. A bare text element becomes
    // a url with an empty name, and other fields of a map are dropped.
    Json out = Json::array();
    if (!raw_list.is_array())
        return out;
    std::unordered_set<std::string> seen;
    for (const auto& element : raw_list) {
        std::string url;
        std::string name;
        if (element.is_string()) {
            url = element.get<std::string>();
        } else if (element.is_object()) {
            url = text_or_empty(element, "url");
            name = text_or_empty(element, "name");
        } else {
            continue;
        }
        // insert does the duplicate test and the recording in one step, so the first of several
        // entries with one url stays. The blank test comes first and keeps unusable urls out of
        // `seen`.
        if (!usable_url(url) || !seen.insert(url).second)
            continue;
        out.push_back(Json{{"url", url}, {"name", name}});
    }
    return out;
}

// Each kept favourite has all four text fields, empty where the stored one was missing or not
// text, so later code can read them without a check. Order is kept and the first entry for a url
// wins.
Json load_favorites(const Json& raw) {
    Json out = Json::array();
    if (!raw.is_array())
        return out;
    std::unordered_set<std::string> seen;
    for (const auto& element : raw) {
        Json fav = Json::object();
        if (element.is_string()) {
            fav = Json{
                {"url", element.get<std::string>()}, {"name", ""}, {"category", ""}, {"logo", ""}};
        } else if (element.is_object()) {
            fav = Json{{"url", text_or_empty(element, "url")},
                       {"name", text_or_empty(element, "name")},
                       {"category", text_or_empty(element, "category")},
                       {"logo", text_or_empty(element, "logo")}};
            // An episode's series places it for the parental lock at the next start.
            if (auto series = text_field(element, "series_id"))
                fav["series_id"] = *series;
        } else {
            // A number, list or null in the stored list is passed over without failing the load.
            continue;
        }
        const std::string url = fav["url"].get<std::string>();
        if (!usable_url(url) || !seen.insert(url).second)
            continue;
        out.push_back(std::move(fav));
    }
    return out;
}

namespace {

// The stored list under `key` (config::get_list's rule: anything else counts as none).
template <typename J> J* stored_list(J& record, const char* key) {
    if (!record.is_object())
        return nullptr;
    const auto it = record.find(key);
    return it != record.end() && it->is_array() ? &*it : nullptr;
}

// A missing list equals an empty one, so a record without the key still matches a build that found
// none.
bool same_list(const Json* stored, const Json& list) {
    return stored ? *stored == list : list.empty();
}

} // namespace

// Favourites are brought into shape, while watch later is taken as stored. long_lists_from_text
// has to follow the same rules, as its result stands in for this one.
LongLists long_lists_of(const Json& record) {
    return {load_favorites(config::get_list(record, "favorites")),
            config::get_list(record, "watchLater")};
}

// `stored_favorites` may be null when the caller has no use for the raw list. Otherwise it
// receives the favourites as they stood in the text, which long_lists_match needs.
LongLists long_lists_from_text(const QByteArray& text, Json* stored_favorites) {
    Json record = parse_ordered_json(text.constData(), text.constData() + text.size());
    LongLists lists;
    if (Json* favorites = stored_list(record, "favorites")) {
        // load_favorites must run before the move below, which leaves the parsed list without its
        // content.
        lists.favorites = load_favorites(*favorites);
        if (stored_favorites)
            *stored_favorites = std::move(*favorites);
    } else if (stored_favorites) {
        *stored_favorites = Json::array();
    }
    // Taken out of this parse rather than copied.
    if (Json* later = stored_list(record, "watchLater"))
        lists.watch_later = std::move(*later);
    return lists;
}

// Favourites are compared in their raw form because loading reshapes them: a stored text element
// becomes a map and would not equal the record's. Watch later was not reshaped, so the list itself
// serves for the comparison.
bool long_lists_match(const LongLists& lists, const Json& stored_favorites, const Json& record) {
    return same_list(stored_list(record, "favorites"), stored_favorites) &&
           same_list(stored_list(record, "watchLater"), lists.watch_later);
}

// The job holds its own shared pointer, so the object lives until the work is done even if the
// caller lets go of it first.
std::shared_ptr<LongListsBuild> LongListsBuild::begin(const QString& path, const QByteArray& text) {
    std::shared_ptr<LongListsBuild> build(new LongListsBuild(path));
    // The text is shared, not copied; the pool thread's own parse is freed there.
    run_on_pool([build, text] {
        // Built in locals without the lock, which is taken only to hand the results over. If the
        // reading fails, `lists` stays empty.
        std::optional<LongLists> lists;
        Json stored;
        guarded(QStringLiteral("[Library] Reading the long lists at start failed: "),
                [&] { lists = long_lists_from_text(text, &stored); });
        std::lock_guard lock(build->_mutex);
        build->_lists = std::move(lists);
        build->_stored_favorites = std::move(stored);
        // Set after a failed reading too; otherwise take would wait for good.
        build->_done = true;
        build->_made.notify_all();
    });
    return build;
}

// Blocks until the pool job has finished. An empty result means the reading failed, the record has
// changed since or the lists were already taken; the caller then needs long_lists_of.
std::optional<LongLists> LongListsBuild::take(const Json& record) {
    std::unique_lock lock(_mutex);
    // The condition is tested before waiting, so a job that finished earlier is not missed, and a
    // wake-up without cause goes back to waiting.
    _made.wait(lock, [this] { return _done; });
    // Emptied on the way out: the lists are handed over once, and a second call gets none.
    std::optional<LongLists> lists = std::exchange(_lists, std::nullopt);
    // Comparing costs far less than copying.
    if (lists && !long_lists_match(*lists, _stored_favorites, record))
        lists.reset();
    return lists;
}

Json load_recent_channels(const Json& raw) {
    Json out = Json::array();
    if (!raw.is_array())
        return out;
    std::unordered_set<std::string> seen;
    for (const auto& element : raw) {
        // Counts the entries kept, not the elements seen, so blank, repeated or malformed ones do
        // not use up places. Testing at the top also stops the walk through a long tail early.
        if (out.size() >= RECENT_MAX_ENTRIES)
            break;
        Json rec = Json::object();
        if (element.is_string()) {
            const std::string t = element.get<std::string>();
            // An old text element serves as both name and url, so the row still has something to
            // show.
            rec = Json{{"name", t}, {"url", t}};
        } else if (element.is_object()) {
            rec = Json{{"name", text_or_empty(element, "name")},
                       {"url", text_or_empty(element, "url")}};
            // Kept so that a replay from the recent list resumes and finds its guide after a
            // restart too.
            if (auto k = text_field(element, "resume_key"))
                rec["resume_key"] = *k;
            if (auto t = text_field(element, "type"))
                rec["type"] = *t;
            // The context is copied as stored, account included; it is add_recent_channel that
            // reduces the account to a reference.
            const auto ctx = element.find("epg_ctx");
            if (ctx != element.end() && ctx->is_object() && !ctx->empty())
                rec["epg_ctx"] = *ctx;
            // The parental lock looks the stream's category up in the stored list, so a later
            // save must not drop it.
            if (auto c = text_field(element, "category"))
                rec["category"] = *c;
            if (auto l = text_field(element, "logo"))
                rec["logo"] = *l;
        } else {
            continue;
        }
        const std::string url = rec["url"].get<std::string>();
        if (!usable_url(url) || !seen.insert(url).second)
            continue;
        out.push_back(std::move(rec));
    }
    return out;
}

// Names are compared exactly, without trimming or folding case: "News" twice leaves one, while
// "News" and "news" both stay.
Json load_favorite_categories(const Json& raw) {
    Json out = Json::array();
    if (!raw.is_array())
        return out;
    std::unordered_set<std::string> seen;
    for (const auto& element : raw) {
        if (!element.is_string())
            continue;
        const std::string& s = element.get_ref<const std::string&>();
        if (s.empty() || !seen.insert(s).second)
            continue;
        out.push_back(s);
    }
    return out;
}

// ---- Playlist history ----

QString _resolve_playlist_name(const QString& source, const std::optional<QString>& provided_name,
                               const Json& saved_playlists) {
    // The sources are tried from the most to the least specific: the given name, a saved playlist
    // with the same source, then something drawn from the source itself.
    if (provided_name && !provided_name->trimmed().isEmpty())
        return provided_name->trimmed();
    const QString src = source.trimmed();
    if (src.isEmpty())
        return QString();
    if (saved_playlists.is_object()) {
        // The first match in stored order wins. Both sources are trimmed for the comparison, but
        // the saved name is returned as it is stored. An entry with a blank name is passed over,
        // as it would name nothing.
        for (const auto& [name, entry] : saved_playlists.items()) {
            const QString s = saved_playlist_source(entry).trimmed();
            if (!s.isEmpty() && s == src && !to_q(name).trimmed().isEmpty())
                return to_q(name);
        }
    }
    // A path such as D:\tv\a.m3u has its drive letter taken for a scheme of one character, which
    // the test below sends to the path branch, giving "a.m3u".
    const QUrl url(src);
    const QString scheme = url.scheme().toLower();
    // No scheme, or a drive letter: a local path.
    if (scheme.isEmpty() || scheme.size() == 1)
        return last_path_segment(src);
    if (scheme == QLatin1String("file")) {
        const QString name = last_path_segment(url.path());
        // A file url without a usable path falls back to the last part of the text itself.
        return name.isEmpty() ? last_path_segment(src) : name;
    }
    // Only the host names a network playlist, so user name, password, path and query stay out of
    // the history's visible name.
    if (!url.host().isEmpty())
        return url.host();
    // With neither a file nor a host to go by, the source itself is the name, passed through
    // redact first.
    return redact(src);
}

ListChange add_to_history(const Json& history, const QString& url,
                          const std::optional<QString>& name, const Json& saved_playlists) {
    ListChange r;
    // Nothing to add: the list comes back as it was, though a value that is no list becomes an
    // empty one.
    if (url.trimmed().isEmpty()) {
        r.list = history.is_array() ? history : Json::array();
        return r;
    }
    const std::string u = to_s(url);
    // The new entry goes first and any older one with the same url is left out, so playing a again
    // turns [b, a] into [a, b].
    r.list = Json::array();
    r.list.push_back(
        Json{{"url", u}, {"name", to_s(_resolve_playlist_name(url, name, saved_playlists))}});
    for (auto& element : without_url(history, u))
        r.list.push_back(std::move(element));
    // Cut after the repeated url is gone, so that reopening a listed playlist does not push out
    // the oldest entry.
    cut(r.list, HISTORY_MAX_ENTRIES);
    r.changed = true;
    return r;
}

// ---- Recent streams ----

ListChange add_recent_channel(const Json& recent, const QString& name, const QString& url,
                              const std::optional<QString>& resume_key,
                              const std::optional<QString>& entry_type, const Json& epg_ctx,
                              const QString& category, const QString& logo) {
    ListChange r;
    if (url.trimmed().isEmpty()) {
        r.list = recent.is_array() ? recent : Json::array();
        return r;
    }
    const std::string u = to_s(url);
    Json entry{{"name", to_s(name)}, {"url", u}};
    // Optional fields are written only when filled, in line with load_recent_channels, which
    // treats an empty text as absent.
    if (resume_key && !resume_key->isEmpty())
        entry["resume_key"] = to_s(*resume_key);
    if (entry_type && !entry_type->isEmpty())
        entry["type"] = to_s(*entry_type);
    if (py_truth(epg_ctx))
        entry["epg_ctx"] = epg_ctx;
    if (!category.isEmpty())
        entry["category"] = to_s(category);
    if (!logo.isEmpty())
        entry["logo"] = to_s(logo);
    r.list = Json::array();
    r.list.push_back(with_account_reference(std::move(entry)));
    // Older entries pass through with_account_reference as well, so a single addition clears full
    // account copies from the whole list.
    for (auto& element : without_url(recent, u))
        r.list.push_back(with_account_reference(std::move(element)));
    cut(r.list, RECENT_MAX_ENTRIES);
    r.changed = true;
    return r;
}

// Builds the record without checking the url. Category and logo are left out when empty, while
// name and url are always present.
Json _record_last_channel(const QString& name, const QString& url, const QString& category,
                          const QString& logo) {
    Json last{{"name", to_s(name)}, {"url", to_s(url)}};
    if (!category.isEmpty())
        last["category"] = to_s(category);
    if (!logo.isEmpty())
        last["logo"] = to_s(logo);
    return last;
}

// ---- Watch later ----

QString watch_later_entry_id(const Json& entry) {
    if (!entry.is_object())
        return QString();
    const std::string type = text_or_empty(entry, "type");
    static const std::vector<const char*> series_order = {"series_id", "id"};
    static const std::vector<const char*> movie_order = {"stream_id", "id"};
    static const std::vector<const char*> other_order = {"id", "stream_id", "series_id"};
    // The order depends on the type because an entry may carry several ids. With "series_id" 42
    // and "id" 7, a series gives "42" and a movie gives "7" if it has no "stream_id". A missing or
    // unknown type tries all three.
    const auto& order =
        type == "series" ? series_order : (type == "movie" ? movie_order : other_order);
    for (const char* field : order) {
        const auto it = entry.find(field);
        if (it == entry.end())
            continue;
        // An unusable value, such as a blank text, does not end the search; the next field gets
        // its turn.
        const QString id = id_text(*it);
        if (!id.isEmpty())
            return id;
    }
    return QString();
}

ListChange add_to_watch_later(const Json& watch_later, const Json& entry) {
    ListChange r;
    r.list = watch_later.is_array() ? watch_later : Json::array();
    // An entry that is no map is ignored without a notice, while one without an id is refused with
    // a warning below.
    if (!entry.is_object())
        return r;
    const QString id = watch_later_entry_id(entry);
    if (id.isEmpty()) {
        r.notice = {Notice::Kind::Warning, tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Watch Later")),
                    tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Missing item id; cannot add."))};
        return r;
    }
    Json item = entry;
    // The id is stored as text from here on, even if it came as a number or under another field's
    // name.
    item["id"] = to_s(id);
    const std::string type = text_or_empty(entry, "type");
    // A key that came with the entry is kept. Otherwise a series with id 42 gets "series:42", and
    // an entry without a type gets "item:42", since `type` was read before the default is filled
    // in below.
    if (!text_field(entry, "key"))
        item["key"] = (type.empty() ? std::string("item") : type) + ":" + to_s(id);
    if (type.empty())
        item["type"] = "movie";
    // Read before `item` is moved into the new list. It cannot be empty here, so an element
    // without a key does not match it below.
    const QString key = watch_later_key(item);

    Json out = Json::array();
    out.push_back(std::move(item));
    bool was_listed = false;
    for (const auto& element : r.list) {
        if (element.is_object() && watch_later_key(element) == key) {
            // The old copy is left out, not kept: the new entry takes its place at the front. So
            // `changed` is set even when the notice says that the item was already listed.
            was_listed = true;
            continue;
        }
        out.push_back(element);
    }
    cut(out, WATCH_LATER_MAX_ENTRIES);
    r.list = std::move(out);
    r.changed = true;
    r.notice = {Notice::Kind::Information, tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Watch Later")),
                was_listed ? tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Already in watch later."))
                           : tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Added to watch later."))};
    return r;
}

ListChange remove_from_watch_later(const Json& watch_later, const QString& key,
                                   const Json& current_entry) {
    ListChange r;
    r.list = watch_later.is_array() ? watch_later : Json::array();
    // An empty key stands for the entry given as current. If that has no key either, nothing is
    // removed and the warning follows.
    const QString k = key.isEmpty() ? watch_later_key(current_entry) : key;
    if (!k.isEmpty()) {
        Json out = Json::array();
        for (const auto& element : r.list) {
            // Every map with this key goes, not just the first. Elements that are not maps stay.
            if (element.is_object() && watch_later_key(element) == k)
                continue;
            out.push_back(element);
        }
        // Elements are only ever left out, so a different size is proof enough of a change.
        r.changed = out.size() != r.list.size();
        if (r.changed)
            r.list = std::move(out);
    }
    // Success stays silent; only a removal that found nothing gives a notice.
    if (!r.changed)
        r.notice = {Notice::Kind::Warning, tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Watch Later")),
                    tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Entry not found; nothing removed."))};
    return r;
}

// ---- Favourites and starred categories ----

std::optional<std::size_t> _find_channel_by_url(const Json& entries, const QString& url) {
    // An empty url finds nothing. The index returned counts all elements, including those that
    // cannot match, so it can be used on `entries` directly.
    if (!entries.is_array() || url.isEmpty())
        return std::nullopt;
    const std::string u = to_s(url);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Only maps are matched, not bare text elements; load_favorites has already turned those
        // into maps.
        const auto e = text_field(entries[i], "url");
        if (e && *e == u)
            return i;
    }
    return std::nullopt;
}

bool is_favorite(const Json& favorites, const QString& url) {
    return _find_channel_by_url(favorites, url).has_value();
}

ListChange add_to_favorites(const Json& favorites, const QString& url,
                            const std::optional<QString>& name, const QString& category,
                            const QString& logo, const QString& series_id) {
    ListChange r;
    r.list = favorites.is_array() ? favorites : Json::array();
    // A url that is already a favourite leaves its entry untouched, even if name, category or logo
    // differ now.
    if (url.trimmed().isEmpty() || is_favorite(r.list, url))
        return r;
    // A missing or blank name is replaced by the url, so the row is not blank; any other name is
    // kept untrimmed.
    const QString shown = name && !name->trimmed().isEmpty() ? *name : url;
    Json fav{{"url", to_s(url)},
             {"name", to_s(shown)},
             {"category", to_s(category)},
             {"logo", to_s(logo)}};
    if (!series_id.isEmpty())
        fav["series_id"] = to_s(series_id);
    // New favourites go to the end and no limit is applied, unlike history and recent streams,
    // which grow at the front and are cut.
    r.list.push_back(std::move(fav));
    r.changed = true;
    return r;
}

ListChange remove_from_favorites(const Json& favorites, const QString& url) {
    ListChange r;
    r.list = favorites.is_array() ? favorites : Json::array();
    if (url.isEmpty())
        return r;
    // without_url also matches bare text elements and drops every entry with this url, so no
    // second copy is left to keep the star lit.
    Json out = without_url(r.list, to_s(url));
    r.changed = out.size() != r.list.size();
    r.list = std::move(out);
    return r;
}

ListChange star_category(const Json& favorite_categories, const QString& category) {
    ListChange r;
    r.list = favorite_categories.is_array() ? favorite_categories : Json::array();
    if (category.isEmpty())
        return r;
    const std::string c = to_s(category);
    // A linear search for the exact name keeps it from being listed twice; elements that are not
    // text are skipped and stay in the list.
    for (const auto& element : r.list) {
        if (element.is_string() && element.get_ref<const std::string&>() == c)
            return r;
    }
    r.list.push_back(c);
    r.changed = true;
    return r;
}

ListChange unstar_category(const Json& favorite_categories, const QString& category) {
    ListChange r;
    r.list = favorite_categories.is_array() ? favorite_categories : Json::array();
    const std::string c = to_s(category);
    // Rebuilt without the name, so repeated copies of it go together, and the rest keeps its
    // order.
    Json out = Json::array();
    for (const auto& element : r.list) {
        if (element.is_string() && element.get_ref<const std::string&>() == c)
            continue;
        out.push_back(element);
    }
    r.changed = out.size() != r.list.size();
    r.list = std::move(out);
    return r;
}

// ---- Copy helpers ----

QString _copyable_stream_url(const QString& url, const Json& extra) {
    // The given url wins if it is not blank. Otherwise `extra` supplies it, either as the text
    // itself or as a map with "url". The result is trimmed in all three cases.
    const QString u = url.trimmed();
    if (!u.isEmpty())
        return u;
    if (extra.is_string())
        return to_q(extra.get<std::string>()).trimmed();
    return json_text(extra, "url").trimmed();
}

QString _copyable_stream_title(const QString& raw) {
    QString t = raw;
    // Both marks are removed wherever they stand in the title, and trimming comes last to take
    // away the blank they leave: a star followed by " News" gives "News".
    t.remove(QStringLiteral("\u2B50"));
    // This character lies above U+FFFF and takes two UTF-16 units, so it is built from its UTF-32
    // form.
    t.remove(QString::fromUcs4(U"\U0001F512"));
    return t.trimmed();
}

// The line carries the length alone and not the url, which may hold an account's password.
QString copy_stream_url_debug_line(const QString& url) {
    // Characters, not UTF-16 units.
    const auto chars = url.toUcs4().size();
    return QStringLiteral("[copy] stream URL copied (%1 chars)").arg(chars);
}

} // namespace library
