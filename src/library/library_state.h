#pragma once
// The library's lists as the window holds them between saves: history, favourites, starred
// categories, recent channels and watch later.

#include <QString>
#include <functional>
#include <nlohmann/json.hpp>

class QMenu;
class QPoint;

struct LibraryState {
    nlohmann::ordered_json history = nlohmann::ordered_json::array();
    nlohmann::ordered_json favorites = nlohmann::ordered_json::array();
    nlohmann::ordered_json favorite_categories = nlohmann::ordered_json::array();
    nlohmann::ordered_json recent_channels = nlohmann::ordered_json::array();
    nlohmann::ordered_json watch_later = nlohmann::ordered_json::array();
    // The watch-later row last opened; an empty key in remove_from_watch_later means this entry.
    nlohmann::ordered_json current_watch_later_entry = nullptr;
    // The search typed over a list of an Xtream account's library, trimmed and lower-cased: the
    // list shows the entries whose name holds it; empty: the whole list.
    QString list_search;
    // Tests run the sidebar's context menu without its modal loop.
    std::function<void(QMenu*, const QPoint&)> _run_context_menu;
};
