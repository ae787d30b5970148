#pragma once
// The sidebar list's own state: the chunked fill, the sort orders, and the category scroll
// memory with its queued restore.

#include "browser/channel_list.h"
#include "playlists/m3u_parser.h"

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
    // Fill state: `_sidebar_fill_items` is non-empty exactly while a fill runs. The fill's own
    // copy of its channels; for the flat list, a share of the open playlist's.
    browser::ChannelList _sidebar_fill_items;
    std::size_t _sidebar_fill_pos = 0;
    QTimer* _sidebar_fill_timer = nullptr;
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
