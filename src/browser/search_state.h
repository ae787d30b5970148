#pragma once
// The search box's state: the debounced text, the scope, the playlist scan under way and the
// stepped renderer's rows.

#include "browser/browser_nav.h"

#include <QListWidgetItem>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTimer;

// A finished result row waiting for the stepped renderer; it owns the item until it is added.
struct PendingSearchRow {
    std::unique_ptr<QListWidgetItem> item;
    QString logo;
    bool is_category = false;
    // Makes the item when its chunk is added, for rows built lazily.
    std::function<std::unique_ptr<QListWidgetItem>()> make;
};

struct SearchState {
    QString search_scope = QStringLiteral("all");
    QString _pending_search_text;
    QTimer* _search_debounce_timer = nullptr;
    // Each search is numbered; a renderer step of an older one stops.
    int _current_search_id = 0;
    int _search_chunk_size = 100;
    std::vector<PendingSearchRow> _pending_search_items;
    int _pending_search_index = 0;
    int _pending_search_id = 0;
    QString _pending_title_refresh;
    QTimer* _search_chunk_timer = nullptr;
    // The playlist search still looking through the channels, its rows added as it finds them;
    // the hits already turned into rows.
    std::optional<browser::PlaylistSearchScan> _scan;
    // Channels looked at between two looks at the clock, and the scan's share of one turn.
    size_t _scan_slice = 2048;
    qint64 _scan_budget_ns = 6'000'000;
    qsizetype _scan_categories_shown = 0;
    size_t _scan_channels_shown = 0;
};
