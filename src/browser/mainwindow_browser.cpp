// The channel browser's views of the sidebar: the category list, the channel lists and their
// chunked fill, the sort and title helpers, and the scroll positions kept across views.
#include "base/debug.h"
#include "base/guarded.h"
#include "base/json_text.h"
#include "browser/browser_state.h"
#include "browser/channel_model.h"
#include "browser/channel_sort_thread.h"
#include "browser/measured_list_widget.h"
#include "browser/sidebar_row_item.h"
#include "browser/sidebar_state.h"
#include "browser/sorting.h"
#include "library/library_access.h"
#include "library/parental_rules.h"
#include "logos/logo_access.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/titles.h"
#include "platform/app_constants.h"
#include "playback/playback_access.h"
#include "workers/pool_dispose.h"
#include "xtream/xtream_access.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <numeric>
#include <utility>

namespace {

// A fill that outlived the list it showed (another playlist was opened meanwhile) is its last
// holder: the channels are freed on the pool, as freeing a million of them is a long turn.
void drop_fill_items(SidebarState& state) {
    if (auto held = state._sidebar_fill_items.release())
        dispose_on_pool(std::move(held));
}

} // namespace

// ---- Views ----

void MainWindow::show_categories() {
    _reset_offline_playback_if_active();
    _sidebar_state->_suppress_category_scroll_updates = true;
    _browser->showing_categories = true;
    _browser->current_category.reset();
    _update_search_scope_enabled();
    _clear_sidebar();
    const QSet<QString> starred = library::starred_categories(*_library);
    _browser->showing_watch_later = false;

    QStringList fav_group, rest;
    for (const QString& c : _browser->categories)
        (starred.contains(c) ? fav_group : rest) << c;
    const QString order = json_text(_sidebar_state->category_sort_order);
    const QStringList ordered = _sort_list(fav_group, order) + _sort_list(rest, order);

    if (sidebar) {
        _add_library_rows();
        const nlohmann::ordered_json locked = _get_protected_categories();
        const QString locked_tip = tr("{name} (Protected)");
        for (const QString& name : ordered) {
            const bool is_locked = parental::is_protected(locked, name);
            auto* item = new QListWidgetItem(
                parental::category_prefix(starred.contains(name), is_locked) + name);
            item->setData(browser::SidebarItemRoles::RowData,
                          browser::SidebarRowData::category(name));
            sidebar->addItem(item);
            _apply_item_tooltip(
                item,
                is_locked ? QString(locked_tip).replace(QStringLiteral("{name}"), name) : name);
        }
    }
    _refresh_window_title();
    _restore_category_scroll(QStringLiteral("playlist"));
    if (!_sidebar_state->_playlist_category_scroll) {
        // Nothing remembered for this list: its top, not the place the previous list was at.
        if (sidebar)
            sidebar->verticalScrollBar()->setValue(0);
        QTimer::singleShot(0, this, [this] { _clear_category_scroll_suppress(); });
    }
}

void MainWindow::show_channels_for(const QString& category) {
    _reset_offline_playback_if_active();
    _browser->showing_categories = false;
    _browser->current_category = category;
    _update_search_scope_enabled();
    _clear_sidebar();
    _scroll_sidebar_to_top();
    std::vector<size_t> positions;
    if (const std::vector<size_t>* group = _browser->channels_by_category.find(category)) {
        positions = *group;
    } else {
        for (size_t i = 0; i < _browser->channels.size(); ++i)
            if (_browser->channels[i].category == category)
                positions.push_back(i);
    }
    _start_sidebar_fill(std::move(positions), json_text(_sidebar_state->channel_sort_order));
    _refresh_window_title(category);
    _refresh_visible_epg();
    QTimer::singleShot(0, this, [this] { _scroll_sidebar_to_top(); });
}

void MainWindow::show_all_channels_flat() {
    _reset_offline_playback_if_active();
    _browser->showing_categories = false;
    _browser->current_category.reset();
    _update_search_scope_enabled();
    _clear_sidebar();
    _start_sidebar_fill(std::nullopt, QStringLiteral("playlist"));
    _refresh_window_title(tr("All Channels"));
}

// ---- Chunked fill ----

void MainWindow::_start_sidebar_fill(std::optional<std::vector<size_t>> positions,
                                     const QString& sort_order) {
    _cancel_sidebar_fill();
    SidebarState& st = *_sidebar_state;
    st._sidebar_fill_sort_order = sort_order;
    // The open list is shared, not copied: its vector is never changed while shared, so the
    // fill shows the channels it started with even when another list is opened meanwhile.
    st._sidebar_fill_items = _browser->channels;
    if (positions)
        st._sidebar_fill_order = std::move(*positions);
    st._sidebar_fill_rows = positions ? st._sidebar_fill_order.size() : _browser->channels.size();
    st._sidebar_fill_known = st._sidebar_fill_rows;
    const size_t rows = st._sidebar_fill_rows;
    if (rows == 0) {
        drop_fill_items(st);
        st._sidebar_fill_order.clear();
        return;
    }
    _measure_sidebar_rows(rows);
    if (!st._sidebar_fill_timer) {
        st._sidebar_fill_timer = new QTimer(this);
        st._sidebar_fill_timer->setSingleShot(true);
        st._sidebar_fill_timer->setInterval(0);
        connect(st._sidebar_fill_timer, &QTimer::timeout, this, [this] { _fill_sidebar_chunk(); });
    }
    if (sorting::reorders(sort_order) && rows > 1)
        _sort_sidebar_fill(rows <= size_t{SIDEBAR_SORT_ON_WORKER_FROM});
    _begin_sidebar_rows(rows, SIDEBAR_FILL_FIRST);
    _fill_sidebar_chunk(SIDEBAR_FILL_FIRST);
}

void MainWindow::_measure_sidebar_rows(size_t rows) {
    SidebarState& st = *_sidebar_state;
    st._sidebar_row_hint = _measure_plain_row_hint();
    if (sidebar) {
        // The list starts at its top, not at the place the rows cleared before it were at.
        QScrollBar* bar = sidebar->verticalScrollBar();
        bar->setValue(0);
        int width = sidebar->viewport()->width();
        // Rows as wide as the list before its scroll bar shows would then scroll sideways.
        if (st._sidebar_row_hint && !bar->isVisible() &&
            sidebar->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
            rows * static_cast<size_t>(st._sidebar_row_hint->height()) >
                static_cast<size_t>(sidebar->viewport()->height())) {
            width -= sidebar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
            st._sidebar_row_hint->setWidth(std::max(50, width - 4));
        }
        st._sidebar_name_fit.emplace(sidebar->fontMetrics(), _sidebar_name_room(width));
    } else {
        st._sidebar_name_fit.reset();
    }
}

void MainWindow::_begin_sidebar_rows(size_t rows, size_t at_once) {
    SidebarState& st = *_sidebar_state;
    st._sidebar_first_row = sidebar ? sidebar->count() : 0;
    // The rows from here on are made by the fills (SidebarRowItem).
    st._sidebar_rows_made = true;
    if (rows <= at_once)
        return;
    auto* list = qobject_cast<MeasuredListWidget*>(sidebar);
    if (list && st._sidebar_row_hint) {
        // Listed whole in empty rows of one height, in slices, and filled in place: the scroll
        // range spans every row from the first step, and a place dragged to is filled first.
        st._sidebar_row_filled.assign(rows, 0);
        st._sidebar_rows_listed = 0;
        list->reserve_rows(st._sidebar_first_row + static_cast<int>(rows),
                           st._sidebar_row_hint->height());
    } else {
        _begin_batched_sidebar_layout();
    }
}

void MainWindow::_give_plain_row_size(QListWidgetItem& item, const QString& name) const {
    const SidebarState& st = *_sidebar_state;
    if (st._sidebar_row_hint && st._sidebar_name_fit && st._sidebar_name_fit->fits(name))
        item.setSizeHint(*st._sidebar_row_hint);
}

void MainWindow::_sort_sidebar_fill(bool at_once) {
    SidebarState& st = *_sidebar_state;
    const std::vector<Channel>& channels = st._sidebar_fill_items;
    std::vector<size_t> positions = st._sidebar_fill_order;
    if (positions.empty()) {
        positions.resize(channels.size());
        std::iota(positions.begin(), positions.end(), size_t{0});
    }
    if (at_once && st._sidebar_fill_items.sort_keys()) {
        const std::atomic<bool> never{false};
        if (std::optional<std::vector<size_t>> sorted =
                sorting::sorted_positions(*st._sidebar_fill_items.sort_keys(), positions,
                                          st._sidebar_fill_sort_order, never)) {
            st._sidebar_fill_order = std::move(*sorted);
            return;
        }
    }
    if (at_once) {
        QStringList names;
        names.reserve(static_cast<qsizetype>(positions.size()));
        for (const size_t at : positions)
            names.append(channels[at].name);
        std::vector<size_t> sorted;
        sorted.reserve(positions.size());
        for (const size_t i : sorting::sorted_indices(names, st._sidebar_fill_sort_order))
            sorted.push_back(positions[i]);
        st._sidebar_fill_order = std::move(sorted);
        return;
    }
    // Rows come as their order becomes known: the first screen first, then the rest. The
    // playlist order stays at hand in case the sort fails.
    st._sidebar_fill_known = 0;
    st._sidebar_fill_head.clear();
    const quint64 request = _next_sidebar_request();
    auto* worker =
        new ChannelSortThread(st._sidebar_fill_items, std::move(positions),
                              st._sidebar_fill_sort_order, request, size_t{SIDEBAR_FILL_FIRST});
    connect(worker, &ChannelSortThread::firstRowsReady, this, [this, worker = QPointer(worker)] {
        guarded(QStringLiteral("[SIDEBAR] Could not list the first sorted rows: "), [&] {
            SidebarState& now = *_sidebar_state;
            if (!is_current_worker(worker, now._sidebar_sort_worker, now._sidebar_sort_serial) ||
                now._sidebar_fill_known != 0)
                return;
            now._sidebar_fill_head = worker->take_first_rows();
            now._sidebar_fill_known =
                std::min(now._sidebar_fill_head.size(), now._sidebar_fill_rows);
            if (!now._sidebar_fill_timer->isActive())
                now._sidebar_fill_timer->start();
        });
    });
    connect(worker, &QThread::finished, this, [this, worker = QPointer(worker)] {
        guarded(QStringLiteral("[SIDEBAR] Could not list the sorted rows: "), [&] {
            SidebarState& now = *_sidebar_state;
            if (!take_current_worker(worker, now._sidebar_sort_worker, now._sidebar_sort_serial))
                return;
            std::optional<std::vector<size_t>> order = worker->take_order();
            now._sidebar_fill_head.clear();
            now._sidebar_fill_known = now._sidebar_fill_rows;
            if (order && order->size() == now._sidebar_fill_rows) {
                now._sidebar_fill_order = std::move(*order);
            } else {
                debug_print("[SIDEBAR] Could not sort the channels: ", "listed in playlist order");
                _refill_sidebar_from_top();
            }
            if (!now._sidebar_fill_timer->isActive())
                now._sidebar_fill_timer->start();
        });
    });
    st._sidebar_sort_retirer.retire(std::exchange(st._sidebar_sort_worker, nullptr), this);
    st._sidebar_sort_worker = st._sidebar_sort_retirer.start(worker);
}

quint64 MainWindow::_next_sidebar_request() {
    return _sidebar_state->_sidebar_sort_serial.next();
}

bool MainWindow::_is_current_sidebar_request(quint64 request) const {
    return _sidebar_state->_sidebar_sort_serial.is_current(request);
}

void MainWindow::_sort_sidebar_names(QStringList names, const QString& sort_order, quint64 request,
                                     bool on_worker,
                                     std::function<void(std::optional<std::vector<size_t>>)> done) {
    if (!on_worker) {
        done(sorting::sorted_indices(names, sort_order));
        return;
    }
    SidebarState& st = *_sidebar_state;
    st._sidebar_sort_retirer.retire(std::exchange(st._sidebar_sort_worker, nullptr), this);
    const size_t count = static_cast<size_t>(names.size());
    auto* worker = new ChannelSortThread(std::move(names), sort_order, request);
    connect(worker, &QThread::finished, this,
            [this, worker = QPointer(worker), count, done = std::move(done)] {
                guarded(QStringLiteral("[SIDEBAR] Could not list the sorted rows: "), [&] {
                    SidebarState& now = *_sidebar_state;
                    if (!take_current_worker(worker, now._sidebar_sort_worker,
                                             now._sidebar_sort_serial))
                        return;
                    std::optional<std::vector<size_t>> order = worker->take_order();
                    if (order && order->size() != count)
                        order.reset();
                    done(std::move(order));
                });
            });
    st._sidebar_sort_worker = st._sidebar_sort_retirer.start(worker);
}

void MainWindow::_refill_sidebar_from_top() {
    SidebarState& st = *_sidebar_state;
    st._sidebar_fill_pos = 0;
    if (!st._sidebar_row_filled.empty()) {
        st._sidebar_row_filled.assign(st._sidebar_row_filled.size(), 0);
        return;
    }
    // Rows appended in an order now given up go again.
    while (sidebar && sidebar->count() > st._sidebar_first_row)
        delete sidebar->takeItem(sidebar->count() - 1);
}

void MainWindow::_list_sidebar_placeholders(size_t least, qint64 until_ns, const FillTurn& clock) {
    SidebarState& st = *_sidebar_state;
    auto* list = qobject_cast<MeasuredListWidget*>(sidebar);
    if (!list || st._sidebar_row_filled.empty())
        return;
    const int height = st._sidebar_row_hint ? st._sidebar_row_hint->height() : 0;
    const size_t rows = st._sidebar_row_filled.size();
    // In slices, so that the time is looked at between them.
    while (st._sidebar_rows_listed < rows) {
        const size_t n =
            std::min(rows - st._sidebar_rows_listed, std::max(least, size_t{SIDEBAR_LIST_SLICE}));
        list->append_blank_rows(static_cast<int>(n), height);
        st._sidebar_rows_listed += n;
        least = 0;
        if (clock.nsecs_elapsed() >= until_ns)
            break;
    }
}

void MainWindow::_begin_batched_sidebar_layout() {
    // Each added chunk lays the list out again from its first row: in batches while the fill
    // runs, so a chunk costs a few rows of layout instead of every row already listed.
    if (!sidebar)
        return;
    if (_sidebar_state->_sidebar_settle_timer)
        _sidebar_state->_sidebar_settle_timer->stop();
    sidebar->setLayoutMode(QListView::Batched);
    sidebar->setBatchSize(SIDEBAR_LAYOUT_BATCH);
}

void MainWindow::_end_batched_sidebar_layout(bool lay_out_now, bool layout_queued) {
    if (!sidebar || sidebar->layoutMode() == QListView::SinglePass)
        return;
    // A layout in batches starts again from the first row, shrinking the scroll range: once
    // the list is whole, a place far down must survive later layouts (cards, themes). A fill
    // given up leaves its rows to the batches already running (the list is mostly cleared next).
    QTimer*& settle = _sidebar_state->_sidebar_settle_timer;
    if (!lay_out_now || sidebar->count() <= SIDEBAR_LAYOUT_AT_ONCE) {
        if (settle)
            settle->stop();
        sidebar->setLayoutMode(QListView::SinglePass);
        if (lay_out_now)
            sidebar->doItemsLayout();
        return;
    }
    // Too long to lay out in one turn: in large batches from the first row, then the list
    // keeps its layout as a whole once its last row has its place.
    if (!settle) {
        settle = new QTimer(this);
        settle->setInterval(0);
        connect(settle, &QTimer::timeout, this, [this] {
            QTimer* t = _sidebar_state->_sidebar_settle_timer;
            if (!sidebar || sidebar->layoutMode() != QListView::Batched) {
                t->stop();
                return;
            }
            const int rows = sidebar->count();
            if (rows > 0 && !sidebar->visualRect(sidebar->model()->index(rows - 1, 0)).isValid())
                return;
            t->stop();
            sidebar->setLayoutMode(QListView::SinglePass);
            sidebar->setBatchSize(SIDEBAR_LAYOUT_BATCH);
            _apply_pending_scroll();
        });
    }
    sidebar->setBatchSize(SIDEBAR_SETTLE_BATCH);
    // Its first batch in a turn of its own: this one has just added the last rows. A second
    // start would lay the first rows out twice.
    if (!layout_queued)
        QTimer::singleShot(0, sidebar, [list = sidebar] {
            if (list->layoutMode() == QListView::Batched)
                list->doItemsLayout();
        });
    settle->start();
}

int MainWindow::_sidebar_name_room(int list_width) {
    return std::max(40, list_width - CHANNEL_ICON_W - 30);
}

std::optional<QSize> MainWindow::_measure_plain_row_hint() {
    if (!sidebar)
        return std::nullopt;
    try {
        auto* probe = new QListWidgetItem(QStringLiteral("Wg"));
        if (const QIcon* icon = logos::default_row_icon(*_logos))
            probe->setIcon(*icon);
        sidebar->addItem(probe);
        const int row = sidebar->row(probe);
        const int h = sidebar->sizeHintForRow(row);
        delete sidebar->takeItem(row);
        const int width = std::max(50, sidebar->viewport()->width() - 4);
        if (h > 0)
            return QSize(width, h);
    } catch (const std::exception& e) {
        debug_print("[SIDEBAR] Could not measure row height: ", e.what());
    }
    return std::nullopt;
}

QString MainWindow::_fill_sidebar_row(size_t pos, QListWidgetItem& item,
                                      const QIcon* default_icon) {
    const SidebarState& st = *_sidebar_state;
    // While a sort runs, the known rows are the first ones of its order.
    const size_t at = st._sidebar_fill_known < st._sidebar_fill_rows ? st._sidebar_fill_head[pos]
                      : st._sidebar_fill_order.empty()               ? pos
                                                                     : st._sidebar_fill_order[pos];
    const Channel& ch = st._sidebar_fill_items[at];
    item.setText(ch.name);
    item.setData(browser::SidebarItemRoles::Url, ch.url);
    item.setData(browser::SidebarItemRoles::Name, ch.name);
    item.setData(browser::SidebarItemRoles::Record, QVariant::fromValue(ch));
    if (default_icon)
        item.setIcon(*default_icon);
    _give_plain_row_size(item, ch.name);
    _apply_item_tooltip(&item, ch.name);
    return ch.logo;
}

void MainWindow::_make_sidebar_row(size_t pos, const SidebarRowMaker& make) {
    SidebarState& st = *_sidebar_state;
    const bool in_place = !st._sidebar_row_filled.empty();
    QListWidgetItem* item =
        in_place ? sidebar->item(st._sidebar_first_row + static_cast<int>(pos)) : nullptr;
    if (in_place && !item)
        return;
    std::unique_ptr<QListWidgetItem> made;
    if (!item) {
        made = std::make_unique<SidebarRowItem>();
        item = made.get();
    }
    // Made before the row is listed: a change to a listed row is a change the view handles.
    const QString logo = make(pos, *item);
    if (in_place)
        st._sidebar_row_filled[pos] = 1;
    else
        sidebar->addItem(made.release());
    queue_icon(logo, item);
}

size_t MainWindow::_sidebar_rows_in_view() const {
    const std::optional<QSize>& hint = _sidebar_state->_sidebar_row_hint;
    if (!sidebar || !hint)
        return 0;
    return static_cast<size_t>(sidebar->viewport()->height() / std::max(1, hint->height()) + 2);
}

bool MainWindow::_sidebar_row_awaits_fill(int row) const {
    const SidebarState& st = *_sidebar_state;
    const long long pos = static_cast<long long>(row) - st._sidebar_first_row;
    return pos >= 0 && static_cast<size_t>(pos) < st._sidebar_row_filled.size() &&
           !st._sidebar_row_filled[static_cast<size_t>(pos)];
}

size_t MainWindow::_sidebar_rows_ready(size_t total, size_t known) const {
    const SidebarState& st = *_sidebar_state;
    return std::min(known, st._sidebar_row_filled.empty() ? total : st._sidebar_rows_listed);
}

size_t MainWindow::_fill_sidebar_rows(size_t pos, size_t total, size_t known, size_t least,
                                      const SidebarRowMaker& make, const FillTurn* turn) {
    SidebarState& st = *_sidebar_state;
    std::optional<FillTurn> own;
    if (!turn)
        own.emplace(_begin_fill_turn());
    const FillTurn& clock = turn ? *turn : *own;
    const qint64 budget_ns = qint64{SIDEBAR_FILL_TURN_MS} * 1000000;
    std::vector<char>& filled = st._sidebar_row_filled;
    auto* list = qobject_cast<MeasuredListWidget*>(sidebar);
    if (!filled.empty())
        _list_sidebar_placeholders(least, budget_ns / 2, clock);
    // Rows can be filled where they are listed and their content is known.
    const size_t ready = _sidebar_rows_ready(total, known);
    // Rows filled in place say nothing one by one: the list is told once for each run of them.
    std::optional<QSignalBlocker> quiet;
    if (!filled.empty())
        quiet.emplace(sidebar->model());
    std::vector<std::pair<size_t, size_t>> runs;
    size_t added = 0;
    // A first step of a given count starts at the top, where the list is shown.
    if (!filled.empty() && !least) {
        // The rows in view first: the place the thumb was dragged to.
        const QModelIndex top = sidebar->indexAt(QPoint(0, 0));
        const size_t in_view = _sidebar_rows_in_view();
        if (top.isValid() && top.row() >= st._sidebar_first_row) {
            const size_t from = static_cast<size_t>(top.row() - st._sidebar_first_row);
            for (size_t i = from; i < std::min(ready, from + in_view); ++i)
                if (!filled[i]) {
                    _make_sidebar_row(i, make);
                    ++added;
                }
            runs.emplace_back(from, std::min(ready, from + in_view));
        }
    }
    const size_t run_from = pos;
    while (pos < ready) {
        if (filled.empty() || !filled[pos]) {
            _make_sidebar_row(pos, make);
            ++added;
        }
        ++pos;
        // A first step lists its first rows; each later one fills for its share of a turn.
        if (least ? added >= least : added % 32 == 0 && clock.nsecs_elapsed() >= budget_ns)
            break;
    }
    runs.emplace_back(run_from, pos);
    if (quiet) {
        quiet.reset();
        for (const auto& [from, to] : runs)
            if (from < to && list)
                list->refresh_rows(st._sidebar_first_row + static_cast<int>(from),
                                   st._sidebar_first_row + static_cast<int>(to) - 1);
    }
    start_icon_queue();
    return pos;
}

FillTurn MainWindow::_begin_fill_turn() const {
    return FillTurn(_sidebar_state->_fill_clock);
}

void MainWindow::_fill_sidebar_chunk(std::optional<int> limit) {
    SidebarState& st = *_sidebar_state;
    if (st._sidebar_fill_items.empty() || !sidebar)
        return;
    const size_t total = st._sidebar_fill_rows;
    const size_t least = limit && *limit > 0 ? static_cast<size_t>(*limit) : 0;
    const QIcon* default_icon = logos::default_row_icon(*_logos);
    const size_t pos =
        _fill_sidebar_rows(st._sidebar_fill_pos, total, st._sidebar_fill_known, least,
                           [this, default_icon](size_t at, QListWidgetItem& item) {
                               return _fill_sidebar_row(at, item, default_icon);
                           });
    st._sidebar_fill_pos = pos;
    if (pos < total) {
        // Waiting for the sort: its answer starts the next step.
        if (pos < _sidebar_rows_ready(total, st._sidebar_fill_known) ||
            (st._sidebar_rows_listed < total && !st._sidebar_row_filled.empty()))
            st._sidebar_fill_timer->start();
        return;
    }
    drop_fill_items(st);
    st._sidebar_fill_order.clear();
    st._sidebar_fill_pos = 0;
    st._sidebar_fill_rows = 0;
    st._sidebar_fill_known = 0;
    _end_sidebar_rows();
    _apply_pending_scroll();
    _refresh_visible_epg();
}

void MainWindow::_end_sidebar_rows() {
    const bool in_place = !_sidebar_state->_sidebar_row_filled.empty();
    _sidebar_state->_sidebar_row_filled.clear();
    if (!in_place)
        _end_batched_sidebar_layout(true);
}

void MainWindow::_shrink_sidebar_rows(size_t rows) {
    SidebarState& st = *_sidebar_state;
    // Rows appended as they are made are never too many.
    if (st._sidebar_row_filled.empty() || !sidebar || rows >= st._sidebar_row_filled.size())
        return;
    st._sidebar_row_filled.resize(rows);
    st._sidebar_rows_listed = std::min(st._sidebar_rows_listed, rows);
    const int end = st._sidebar_first_row + static_cast<int>(rows);
    if (auto* list = qobject_cast<MeasuredListWidget*>(sidebar))
        list->reserve_rows(end, st._sidebar_row_hint ? st._sidebar_row_hint->height() : 0);
    if (sidebar->count() > end)
        sidebar->model()->removeRows(end, sidebar->count() - end);
}

void MainWindow::_cancel_sidebar_fill() {
    SidebarState& st = *_sidebar_state;
    if (st._sidebar_fill_timer)
        st._sidebar_fill_timer->stop();
    drop_fill_items(st);
    st._sidebar_fill_order.clear();
    st._sidebar_fill_head.clear();
    st._sidebar_fill_pos = 0;
    st._sidebar_fill_rows = 0;
    st._sidebar_fill_known = 0;
    st._sidebar_rows_listed = 0;
    // A sort still running belongs to the list given up: its order is dropped.
    st._sidebar_sort_serial.supersede();
    st._sidebar_sort_retirer.retire(std::exchange(st._sidebar_sort_worker, nullptr), this);
    st._pending_scroll_restore.reset();
    st._sidebar_row_filled.clear();
    _end_batched_sidebar_layout(false);
    _stop_library_fill();
}

void MainWindow::_clear_sidebar() {
    clear_icon_queue();
    // The channel played from the list gets its row in the list to come.
    playback::channel_list_refilled(*_playback);
    _cancel_sidebar_fill();
    // A result list still being added belongs to the view being cleared.
    _stop_search_render();
    if (!sidebar)
        return;
    // A long list made by the fills is given up at once and freed in slices in later turns (a
    // clear frees every row in one); the few rows before its fill's first one hold nothing
    // from now on either.
    SidebarState& st = *_sidebar_state;
    auto* list = qobject_cast<MeasuredListWidget*>(sidebar);
    const int rows = sidebar->count() - (list ? list->retired_rows() : 0);
    if (list && st._sidebar_rows_made && rows >= SIDEBAR_CLEAR_IN_STEPS_FROM) {
        for (int row = list->retired_rows(); row < st._sidebar_first_row; ++row)
            if (QListWidgetItem* item = sidebar->item(row);
                item && item->type() != SidebarRowItem::RowType)
                *item = QListWidgetItem();
        SidebarRowItem::retire_all();
        list->retire_rows();
    } else {
        sidebar->clear();
    }
    st._sidebar_rows_made = false;
}

void MainWindow::_on_retired_sidebar_rows_removed(int count) {
    SidebarState& st = *_sidebar_state;
    st._sidebar_first_row = std::max(0, st._sidebar_first_row - count);
    playback::shift_channel_row(*_playback, count);
}

void MainWindow::_add_library_rows() {
    const std::pair<const char*, const char*> rows[] = {
        {QT_TR_NOOP("Favorite Streams"), "favorites"},
        {QT_TR_NOOP("Recent Streams"), "recent"},
        {QT_TR_NOOP("Watch Later"), "watchlater"},
    };
    for (const auto& [text, value] : rows) {
        auto* item = new QListWidgetItem(tr(text));
        item->setData(browser::SidebarItemRoles::RowData,
                      browser::SidebarRowData::pseudo(QString::fromLatin1(value)));
        sidebar->addItem(item);
        _apply_item_tooltip(item, item->text());
    }
}

void MainWindow::_apply_item_tooltip(QListWidgetItem* item, const QString& text) {
    if (!item)
        return;
    item->setToolTip(text.trimmed());
}

// ---- Sort and title helpers ----

std::vector<Channel>
MainWindow::_sort_list(const std::vector<Channel>& items, const QString& sort_order,
                       const std::function<QString(const Channel&)>& key_func) const {
    if (key_func)
        return sorting::sort_list<Channel>(items, sort_order, key_func);
    return sorting::sort_list<Channel>(items, sort_order, [](const Channel& c) { return c.name; });
}

QStringList MainWindow::_sort_list(const QStringList& names, const QString& sort_order,
                                   const std::function<QString(const QString&)>& key_func) const {
    if (!key_func)
        return sorting::sort_list(names, sort_order);
    QStringList keys;
    keys.reserve(names.size());
    for (const QString& n : names)
        keys.append(key_func(n));
    QStringList out;
    out.reserve(names.size());
    for (size_t i : sorting::sorted_indices(keys, sort_order))
        out.append(names.at(static_cast<qsizetype>(i)));
    return out;
}

sorting::NaturalKey MainWindow::_natural_sort_key(const QString& s) {
    return sorting::natural_sort_key(s);
}

void MainWindow::_refresh_window_title(const QString& extra) {
    setWindowTitle(titles::window_title(
        extra, playback::current_channel_name(*_playback), xtream::detail_on_view(*_xtream),
        detailTitle ? detailTitle->text() : QString(), current_playlist_name));
}

QString MainWindow::_friendly_source_label(const QString& source, const QString& name) {
    return titles::friendly_source_label(source, name);
}

QString MainWindow::_xtream_kind_label(const QString& kind) {
    return titles::xtream_kind_label(kind);
}

// ---- Category scroll memory ----

void MainWindow::_on_sidebar_scroll_changed(int value) {
    if (_sidebar_state->_suppress_category_scroll_updates || !_browser->showing_categories)
        return;
    if (searchEdit && !searchEdit->text().trimmed().isEmpty())
        return;
    if (xtream::in_catalogue(*_xtream)) {
        if (xtream::catalogue_level(*_xtream) == QLatin1String("category_list"))
            _sidebar_state->_xtream_category_scroll = value;
        return;
    }
    if (!_browser->current_category)
        _sidebar_state->_playlist_category_scroll = value;
}

void MainWindow::_store_category_scroll(const QString& mode) {
    if (!sidebar)
        return;
    const int v = sidebar->verticalScrollBar()->value();
    if (mode == QLatin1String("playlist"))
        _sidebar_state->_playlist_category_scroll = v;
    else if (mode == QLatin1String("xtream"))
        _sidebar_state->_xtream_category_scroll = v;
}

void MainWindow::_restore_category_scroll(const QString& mode) {
    std::optional<int> value;
    if (mode == QLatin1String("playlist"))
        value = _sidebar_state->_playlist_category_scroll;
    else if (mode == QLatin1String("xtream"))
        value = _sidebar_state->_xtream_category_scroll;
    else
        return;
    if (!value || !sidebar)
        return;
    _sidebar_state->_suppress_category_scroll_updates = true;
    QPointer<QScrollBar> bar = sidebar->verticalScrollBar();
    const int target = *value;
    const bool playlist = mode == QLatin1String("playlist");
    QTimer::singleShot(50, this, [this, bar, target, playlist] {
        // Another view may have been opened meanwhile (a refresh reopens its category): the
        // playlist category list's offset belongs to that list only.
        const bool moved_on =
            playlist && (!_browser->showing_categories || _browser->current_category);
        if (bar && !moved_on)
            bar->setValue(std::min(target, bar->maximum()));
        _sidebar_state->_suppress_category_scroll_updates = false;
    });
}

void MainWindow::_clear_category_scroll_suppress() {
    _sidebar_state->_suppress_category_scroll_updates = false;
}

void MainWindow::_scroll_sidebar_to_top() {
    if (_browser->showing_categories || !sidebar)
        return;
    sidebar->verticalScrollBar()->setValue(0);
}

// ---- Queued scroll restore ----

void MainWindow::_queue_scroll_restore(int value) {
    _sidebar_state->_pending_scroll_restore = value;
    QTimer::singleShot(0, this, [this] { _apply_pending_scroll(); });
}

void MainWindow::_apply_pending_scroll() {
    if (!_sidebar_state->_pending_scroll_restore)
        return;
    // Applied once the list is whole and laid out as a whole.
    const QTimer* settle = _sidebar_state->_sidebar_settle_timer;
    if (!_sidebar_state->_sidebar_fill_items.empty() || (settle && settle->isActive()))
        return;
    const int value = *_sidebar_state->_pending_scroll_restore;
    _sidebar_state->_pending_scroll_restore.reset();
    if (!sidebar) {
        debug_print("[PLAYLIST] could not restore scroll: ", "no sidebar");
        return;
    }
    QScrollBar* bar = sidebar->verticalScrollBar();
    bar->setValue(std::min(value, bar->maximum()));
}
