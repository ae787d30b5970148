#pragma once
// The library's lists as other features use them: the copies the window holds between saves,
// read, replaced or emptied as one, and the watch-later row last opened. The state itself stays
// this folder's: the rest of the window includes this header, not library_state.h.

#include <QSet>
#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

struct LibraryState;

namespace library {

// The lists the library holds, each stored under its own configuration key.
enum class List { History, Favorites, FavoriteCategories, RecentChannels, WatchLater };

// The list stored under the configuration key `key` ("playlistHistory", "favorites",
// "favoriteCategories", "recentChannels", "watchLater"); none for any other key.
std::optional<List> list_stored_under(std::string_view key);

// The held copy of a list.
const nlohmann::ordered_json& held_list(const LibraryState& s, List list);
// Puts a list read afresh (at start, after an import or a clean-up) in place of the held copy.
void hold_list(LibraryState& s, List list, nlohmann::ordered_json value);

// The starred playlist categories' names.
QSet<QString> starred_categories(const LibraryState& s);

// A watch-later row was opened: removing the entry by an empty key means this one.
void open_watch_later_entry(LibraryState& s, const nlohmann::ordered_json& entry);

// The search the library list on view is narrowed by (trimmed, lower-cased; empty: none).
const QString& list_search(const LibraryState& s);
void set_list_search(LibraryState& s, const QString& text);

} // namespace library
