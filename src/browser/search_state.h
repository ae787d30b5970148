#pragma once
// The search box's state: the debounced text, the scope, the playlist scan under way and the
// stepped renderer's rows.

#include "browser/search_scan_thread.h"
#include "workers/worker_retirer.h"

#include <QListWidgetItem>
#include <QString>
#include <functional>
#include <vector>

class QTimer;

// A result row waiting for the stepped renderer, made when its turn comes.
struct PendingSearchRow {
    QString logo;
    bool is_category = false;
    // Gives the row its text, data roles, flags, icon and tooltip.
    std::function<void(QListWidgetItem&)> make;
};

struct SearchState {
    SearchState() = default;
    SearchState(const SearchState&) = delete;
    SearchState& operator=(const SearchState&) = delete;
    ~SearchState() { _scan_retirer.retire(_scan_worker); }

    QString search_scope = QStringLiteral("all");
    QString _pending_search_text;
    QTimer* _search_debounce_timer = nullptr;
    // Each search is numbered; a renderer step of an older one stops.
    int _current_search_id = 0;
    // A result of up to this many rows is listed in one step; a longer one is listed whole in
    // empty rows at once and filled in place over later turns.
    int _search_chunk_size = 100;
    std::vector<PendingSearchRow> _pending_search_items;
    int _pending_search_index = 0;
    int _pending_search_id = 0;
    QString _pending_title_refresh;
    QTimer* _search_chunk_timer = nullptr;
    // The playlist search looking through the channels on a worker; a newer search, or a view
    // that clears the sidebar, retires it and drops its answer.
    SearchScanThread* _scan_worker = nullptr;
    RequestSerial _scan_serial;
    WorkerRetirer _scan_retirer;
    // Runs on the scan's worker before each of its slices (tests hold a scan there).
    std::function<void()> _scan_between_slices;
};
