#pragma once
// The sidebar list's own state: the chunked fill, the sort orders, and the category scroll
// memory with its queued restore.

#include "browser/channel_list.h"
#include "browser/channel_sort_thread.h"
#include "playlists/m3u_parser.h"
#include "workers/worker_retirer.h"

#include <QFontMetrics>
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

    // Fill state: `_sidebar_fill_items` is non-empty exactly while a fill runs: the fill's own
    // copy of its channels, or for the flat list a share of the open playlist's. A long list is
    // first gathered in slices (`_sidebar_fill_source` is what is left to copy) and sorted on a
    // worker; rows are added once `_sidebar_fill_order` holds their order (empty: the items'
    // own order).
    browser::ChannelList _sidebar_fill_items;
    std::vector<std::size_t> _sidebar_fill_order;
    std::size_t _sidebar_fill_pos = 0;
    std::vector<std::size_t> _sidebar_fill_source; // positions in the browser's channels
    std::size_t _sidebar_gather_pos = 0;
    QStringList _sidebar_fill_names; // names of the gathered items, for the sort
    QString _sidebar_fill_sort_order;
    // The sort of the running fill; a sort of an earlier fill is retired and its order dropped.
    RequestSerial _sidebar_sort_serial;
    ChannelSortThread* _sidebar_sort_worker = nullptr;
    WorkerRetirer _sidebar_sort_retirer;
    QTimer* _sidebar_fill_timer = nullptr;
    // Runs while a finished long list is still being laid out in batches.
    QTimer* _sidebar_settle_timer = nullptr;
    // A long list is listed whole at once, in empty rows from `_sidebar_first_row` on, that
    // the fill fills in place; which of them are filled (empty: rows are appended instead).
    std::vector<char> _sidebar_row_filled;
    int _sidebar_first_row = 0;
    // The size the last of those rows was given when it was made: it keeps the plain height
    // while the list is filled, the list's one height being taken from it.
    QSize _sidebar_last_row_size;
    // The own heights of the rows made in place (-1: to be measured), handed to the list when
    // the rows take their own heights.
    std::vector<int> _sidebar_row_heights;
    std::optional<QSize> _sidebar_row_hint;
    std::optional<QFontMetrics> _sidebar_row_fm;
    int _sidebar_text_room = 0;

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
