/*
 * Gives the rest of the window access to the lists held in LibraryState without showing the
 * state's layout. list_stored_under turns a configuration key into a List, and held_list and
 * hold_list both reach the matching member through list_of, so reading and replacing cannot
 * disagree on which one is meant.
 */
#include "library/library_access.h"

#include "library/library_state.h"

#include <utility>

namespace library {

namespace {

// The held list itself, const or not as the state is.
template <class State> auto& list_of(State& s, List list) {
    // WatchLater leaves the switch for the return at the end, so every path returns a reference.
    switch (list) {
    case List::History:
        return s.history;
    case List::Favorites:
        return s.favorites;
    case List::FavoriteCategories:
        return s.favorite_categories;
    case List::RecentChannels:
        return s.recent_channels;
    case List::WatchLater:
        break;
    }
    return s.watch_later;
}

} // namespace

std::optional<List> list_stored_under(std::string_view key) {
    if (key == "playlistHistory")
        return List::History;
    if (key == "favorites")
        return List::Favorites;
    if (key == "favoriteCategories")
        return List::FavoriteCategories;
    if (key == "recentChannels")
        return List::RecentChannels;
    if (key == "watchLater")
        return List::WatchLater;
    return std::nullopt;
}

// The reference points into the state: a later hold_list for the same list changes what it shows.
const nlohmann::ordered_json& held_list(const LibraryState& s, List list) {
    return list_of(s, list);
}

// The value is moved in as it is, with no check that it is an array.
void hold_list(LibraryState& s, List list, nlohmann::ordered_json value) {
    list_of(s, list) = std::move(value);
}

// A held value that is no array gives an empty set. Elements that are not text are skipped, and
// repeated names fall together.
QSet<QString> starred_categories(const LibraryState& s) {
    QSet<QString> starred;
    if (s.favorite_categories.is_array())
        for (const auto& v : s.favorite_categories)
            if (v.is_string())
                starred.insert(QString::fromStdString(v.get<std::string>()));
    return starred;
}

void open_watch_later_entry(LibraryState& s, const nlohmann::ordered_json& entry) {
    s.current_watch_later_entry = entry;
}

const QString& list_search(const LibraryState& s) {
    return s.list_search;
}

void set_list_search(LibraryState& s, const QString& text) {
    s.list_search = text;
}

} // namespace library
