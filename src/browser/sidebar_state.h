#pragma once
// The sidebar list's own state: the chunked fill, the sort orders, and the category scroll
// memory with its queued restore.

#include "browser/channel_list.h"
#include "browser/channel_sort_thread.h"
#include "browser/fill_turn.h"
#include "browser/name_fit.h"
#include "playlists/m3u_parser.h"
#include "workers/worker_retirer.h"

#include <QHash>
#include <QSize>
#include <QString>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

class QTimer;

struct SidebarState {
    SidebarState() = default;
    SidebarState(const SidebarState&) = delete;
    SidebarState& operator=(const SidebarState&) = delete;
    ~SidebarState() { _sidebar_sort_retirer.retire(_sidebar_sort_worker); }

    // Fill state: `_sidebar_fill_items` is non-empty exactly while a fill runs: a share of the
    // open playlist's channels, a copy that is never changed while shared. Row r shows the
    // channel at `_sidebar_fill_order[r]` (at r when the order is empty). While a long list is
    // sorted on a worker, only the first `_sidebar_fill_known` rows are known: those of
    // `_sidebar_fill_head`, the sort's first rows, and the order is still the playlist's.
    browser::ChannelList _sidebar_fill_items;
    std::vector<std::size_t> _sidebar_fill_order;
    std::vector<std::size_t> _sidebar_fill_head;
    std::size_t _sidebar_fill_rows = 0;
    std::size_t _sidebar_fill_known = 0;
    std::size_t _sidebar_fill_pos = 0;
    QString _sidebar_fill_sort_order;
    // The sort of the running fill; a sort of an earlier fill is retired and its order dropped.
    RequestSerial _sidebar_sort_serial;
    ChannelSortThread* _sidebar_sort_worker = nullptr;
    WorkerRetirer _sidebar_sort_retirer;
    QTimer* _sidebar_fill_timer = nullptr;
    // The clock each step of the fills (the channels', the search results' and the library
    // lists') reads to end its share of a turn.
    FillClock _fill_clock;
    // Runs while a finished long list is still being laid out in batches.
    QTimer* _sidebar_settle_timer = nullptr;
    // A long list is listed whole in empty rows from `_sidebar_first_row` on, in slices, the
    // scroll range spanning all of them from the start; the fill fills them in place. Which of
    // them are filled, one for each row to list (empty: rows are appended instead), and how
    // many are listed.
    std::vector<char> _sidebar_row_filled;
    std::size_t _sidebar_rows_listed = 0;
    int _sidebar_first_row = 0;
    // The rows from `_sidebar_first_row` on were made by the fills since the list was last
    // cleared (a long list of them is cleared in steps).
    bool _sidebar_rows_made = false;
    std::optional<QSize> _sidebar_row_hint;
    // Tells which names fit on one line of the list's rows.
    std::optional<NameFit> _sidebar_name_fit;

    nlohmann::ordered_json category_sort_order = "playlist";
    nlohmann::ordered_json channel_sort_order = "playlist";

    // Category scroll memory, by mode ("playlist" or "xtream").
    std::optional<int> _playlist_category_scroll;
    // The playlist (by its source) that `_playlist_category_scroll` belongs to, and the places
    // the other playlists' category lists were left at.
    QString _playlist_category_scroll_source;
    QHash<QString, int> _category_scroll_by_source;
    std::optional<int> _xtream_category_scroll;
    bool _suppress_category_scroll_updates = false;
    // One queued position, applied once no fill runs.
    std::optional<int> _pending_scroll_restore;
};
