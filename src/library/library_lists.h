#pragma once
// The saved lists of the library: playlist history, favourites, starred playlist categories,
// recent streams, watch later and the last channel. They live in config.json as JSON, so the
// records are JSON maps with the stored field names:
//   PlaylistHistoryEntry {url, name}
//   FavoriteEntry        {url, name, category, logo}
//   RecentChannelEntry   {name, url, [resume_key], [type], [epg_ctx]}
//   WatchLaterEntry      {key, type, id, name, meta, [ext], account, ...}
// Everything here is plain logic: loaders take the raw value of a configuration key (any JSON
// value, junk included) and mutators return the new list plus what the caller has to do (save,
// show a message). The main window keeps the lists and does the saving and showing.

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

namespace library {

using Json = nlohmann::ordered_json;
using PlaylistHistoryEntry = Json;
using FavoriteEntry = Json;
using WatchLaterEntry = Json;
using RecentChannelEntry = Json;

inline constexpr std::size_t HISTORY_MAX_ENTRIES = 10;
inline constexpr std::size_t RECENT_MAX_ENTRIES = 10;
inline constexpr std::size_t WATCH_LATER_MAX_ENTRIES = 50;

// A message box the caller shows after a change (through the prompter).
struct Notice {
    enum class Kind { None, Information, Warning };
    Kind kind = Kind::None;
    QString title;
    QString text;
    explicit operator bool() const { return kind != Kind::None; }
};

// The new list, whether it differs from the old one (the caller saves only then), and the
// message to show, if any.
struct ListChange {
    Json list = Json::array();
    bool changed = false;
    Notice notice;
};

// ---- Loaders (configuration value -> clean list) ----

// playlistHistory: maps without a url and repeated urls are dropped (first kept); a text element
// becomes {url: text, name: ""}; anything else is dropped. The length is not cut.
Json _normalize_history_entries(const Json& raw_list);
inline Json load_history(const Json& raw) {
    return _normalize_history_entries(raw);
}

// favorites: each entry becomes {url, name, category, logo}, with an episode's `series_id` text
// kept; a text entry is the url; entries without a url are dropped; one per url, the first kept.
Json load_favorites(const Json& raw);

// recentChannels: maps with a non-empty url keep url, name and, when present and not empty,
// resume_key, type and epg_ctx; a text entry becomes {url: text, name: text}; one per url,
// the first kept; the first 10.
Json load_recent_channels(const Json& raw);

// favoriteCategories: the non-empty text elements, one each, in order.
Json load_favorite_categories(const Json& raw);

// The two long lists of a record as the window holds them: the favourites loaded as above and
// the watch-later list as stored (a value that is no list gives an empty one).
struct LongLists {
    Json favorites = Json::array();
    Json watch_later = Json::array();
};
LongLists long_lists_of(const Json& record);
// The same from the text of a configuration file that read as a good record, parsed anew here,
// so a worker needs nothing of the record the window holds; `stored_favorites` gets the
// favourites as the text stores them. Throws when the text is no JSON.
LongLists long_lists_from_text(const QByteArray& text, Json* stored_favorites = nullptr);
// Whether `lists`, made from a text as above, are those of `record` (both lists as stored
// compared whole, nothing copied).
bool long_lists_match(const LongLists& lists, const Json& stored_favorites, const Json& record);

// long_lists_from_text on a thread of Qt's pool, begun as soon as the program's start has read
// its record, and taken by the window once its first frame is painted.
class LongListsBuild {
public:
    // The text's path goes with it: the window takes it only for the file it reads.
    static std::shared_ptr<LongListsBuild> begin(const QString& path, const QByteArray& text);
    const QString& path() const { return _path; }
    // Waits for the build; the lists are those of `record` or none (the text would not
    // parse, or `record` is not the text's).
    std::optional<LongLists> take(const Json& record);

private:
    explicit LongListsBuild(const QString& path) : _path(path) {}
    QString _path;
    std::mutex _mutex;
    std::condition_variable _made;
    bool _done = false;
    std::optional<LongLists> _lists;
    Json _stored_favorites;
};

// ---- Playlist history ----

// The name the history shows for a playlist: the provided name when not blank; else the name
// of the saved playlist (savedPlaylists map) whose source equals `source`; else a local file's
// name; else the URL's host. Never the user information of a URL.
QString _resolve_playlist_name(const QString& source, const std::optional<QString>& provided_name,
                               const Json& saved_playlists);

// {url, name} first, older entries with the same url dropped, at most 10. An empty url changes
// nothing.
ListChange add_to_history(const Json& history, const QString& url,
                          const std::optional<QString>& name, const Json& saved_playlists);

// ---- Recent streams and the last channel ----

// {name, url} plus resume_key, type, epg_ctx, category and logo each only when not empty; entries
// with the same url removed, the new one first, at most 10. An empty url changes nothing. The
// account of every entry's epg_ctx is written as a reference {name, server, username}, never
// with its password. The category lets the parental check judge the entry wherever it is played;
// the logo lets the recent list show it when another playlist is loaded.
ListChange add_recent_channel(const Json& recent, const QString& name, const QString& url,
                              const std::optional<QString>& resume_key = std::nullopt,
                              const std::optional<QString>& entry_type = std::nullopt,
                              const Json& epg_ctx = nullptr, const QString& category = QString(),
                              const QString& logo = QString());

// The value of lastChannel: {name, url}, and the category and logo when there are.
Json _record_last_channel(const QString& name, const QString& url,
                          const QString& category = QString(), const QString& logo = QString());

// ---- Watch later ----

// The id of a watch-later entry by its type: "series": series_id, id; "movie": stream_id, id;
// other types: id, stream_id, series_id. Empty when none of them holds a usable value.
QString watch_later_entry_id(const Json& entry);

// Not a map: nothing. Without an id: the warning "Missing item id; cannot add.". Otherwise the
// entry (id as text, key kept or made from type or "item", empty type made "movie") goes first,
// same-key entries removed, at most 50, and the information "Added to watch later." (or
// "Already in watch later." when an entry of that key was there).
ListChange add_to_watch_later(const Json& watch_later, const Json& entry);

// Removes every entry whose key equals `key`; an empty key uses the key of `current_entry`
// (the entry the window is showing, or null). Nothing removed: the warning
// "Entry not found; nothing removed." and no change.
ListChange remove_from_watch_later(const Json& watch_later, const QString& key,
                                   const Json& current_entry = nullptr);

// ---- Favourites and starred playlist categories ----

// Appends {url, name, category, logo}, and the series of an episode when it is known; a missing
// or blank name becomes the url. A url that is already a favourite or empty changes nothing.
ListChange add_to_favorites(const Json& favorites, const QString& url,
                            const std::optional<QString>& name = std::nullopt,
                            const QString& category = QString(), const QString& logo = QString(),
                            const QString& series_id = QString());
ListChange remove_from_favorites(const Json& favorites, const QString& url);
bool is_favorite(const Json& favorites, const QString& url);

// Index of the first map element of `entries` whose url equals `url`.
std::optional<std::size_t> _find_channel_by_url(const Json& entries, const QString& url);

// favoriteCategories: starring appends a category that is not there yet; unstarring removes it.
ListChange star_category(const Json& favorite_categories, const QString& category);
ListChange unstar_category(const Json& favorite_categories, const QString& category);

// ---- Copy helpers (text only) ----

// The URL offered by "Copy Stream URL": `url` trimmed, else the `url` text of `extra` (a record
// of the row), trimmed; empty when there is nothing to copy.
QString _copyable_stream_url(const QString& url, const Json& extra);
// The title offered by "Copy Stream Title": without the markers "⭐" and "🔒", trimmed.
QString _copyable_stream_title(const QString& raw);
// The debug line of a copied URL; it gives the length only, never the URL.
QString copy_stream_url_debug_line(const QString& url);

} // namespace library
