#pragma once
// The library's lists as the window holds them between saves: history, favourites, starred
// categories, recent channels and watch later.

#include "library/library_access.h"
#include "library/library_lists.h"

#include <QString>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

class QListWidgetItem;
class QMenu;
class QPoint;
class QTimer;

// A list shown in the sidebar as the channel lists are: listed whole from its first step,
// its rows made in steps of a share of a turn.
struct LibraryFill {
    library::List list = library::List::Favorites;
    // The held list's elements and length when it began: a list replaced meanwhile is
    // shown again rather than mixed with this one.
    const void* elements = nullptr;
    size_t length = 0;
    // Which entries of the held list are rows.
    std::function<bool(const nlohmann::ordered_json& entry)> keep;
    // Per row, its entry's place in the held list: those of the first `counted` entries.
    // A long list is counted over the first steps; until then it is listed at its length.
    std::vector<size_t> entries;
    size_t counted = 0;
    // The rows listed: every entry not yet counted counts as one.
    size_t rows = 0;
    size_t pos = 0;
    // Makes `item` the row `row` of `entry`; gives the logo to ask for.
    std::function<QString(const nlohmann::ordered_json& entry, size_t row, QListWidgetItem& item)>
        make;
    // Runs once every row is made.
    std::function<void()> done;
    // Shown when no entry is a row.
    QString empty;
};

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

    // While the player comes after the first frame: the long lists are not held yet, and the
    // pool makes them from the start's read; the deferred start takes them, unless the record
    // was read anew meanwhile (which holds them itself).
    bool _long_lists_waiting = false;
    std::shared_ptr<library::LongListsBuild> _start_lists;

    std::optional<LibraryFill> _fill;
    QTimer* _fill_timer = nullptr;
};
