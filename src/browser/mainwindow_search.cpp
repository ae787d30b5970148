// The search box: its state per view, the 300 ms debounce, the playlist search and the stepped
// rendering of result rows, the search scope, and the search restored by Back.
#include "base/debug.h"
#include "base/guarded.h"
#include "browser/browser_access.h"
#include "browser/browser_nav.h"
#include "browser/browser_state.h"
#include "browser/channel_model.h"
#include "browser/search_state.h"
#include "logos/logo_access.h"
#include "mainwindow/mainwindow.h"
#include "xtream/xtream_access.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <utility>

// ---- Search box state and debounce ----

void MainWindow::on_search_text_changed(const QString& text) {
    // Only the newest text is kept: the debounced search reads it from here when the timer fires,
    // so five quick keystrokes end in one search for the fifth text.
    _search->_pending_search_text = text;
    // Raising the id at the keystroke, before any new search exists, makes a scan or a stepped
    // rendering of the former text stale at once: both compare the id they started with to this
    // one.
    ++_search->_current_search_id;
    _search->_search_chunk_timer->stop();
    // Starting a running QTimer restarts its interval, so the wait counts from the last keystroke.
    _search->_search_debounce_timer->start();
}

// Runs the kept text through the search of whichever view is open. The id is raised again because
// a result list may have begun since the last keystroke under the id that keystroke set; its
// remaining steps then stop at the id check in _render_next_search_chunk.
void MainWindow::_execute_debounced_search() {
    guarded(QStringLiteral("[SIDEBAR] Search failed: "), [&] {
        ++_search->_current_search_id;
        _search->_search_chunk_timer->stop();
        const QString text = _search->_pending_search_text;
        if (xtream::in_catalogue(*_xtream))
            show_xtream_search_results(text);
        else
            show_search_results(text);
    });
}

void MainWindow::_set_search_state(bool enabled, const std::optional<QString>& placeholder,
                                   const QString& tooltip, bool clear_text) {
    if (!searchEdit)
        return;
    searchEdit->setEnabled(enabled);
    // Both no value and an empty string leave the present placeholder as it is, while the tooltip
    // is always replaced, so an empty tooltip removes the old one.
    if (placeholder && !placeholder->isEmpty())
        searchEdit->setPlaceholderText(*placeholder);
    searchEdit->setToolTip(tooltip);
    if (clear_text) {
        searchEdit->clear();
        // The caller shows its own view, which is the one an empty search shows: a search of the
        // cleared text would only empty it and list it again (a long list in one turn).
        _search->_search_debounce_timer->stop();
    }
    // The scope belongs to the playlist search alone, so its button is hidden inside the Xtream
    // catalogue. Whether it can be used is settled separately, by whether a category is open.
    if (searchScopeButton)
        searchScopeButton->setVisible(!xtream::in_catalogue(*_xtream));
    _update_search_scope_enabled();
}

QString MainWindow::_xtream_search_placeholder(const QString& kind) const {
    return tr(browser::xtream_search_placeholder(kind));
}

// ---- Playlist search results ----

void MainWindow::show_search_results(const QString& raw) {
    const QString text = browser::normalise_search_text(raw);
    _clear_sidebar();
    if (text.isEmpty()) {
        _browser->showing_categories = true;
        // An emptied search goes back to a list chosen from the browsing state: the open
        // category's channels, the flat list, or the categories. The dereference of
        // current_category below relies on ChannelsOfCategory being answered only when a category
        // is open.
        switch (browser::cleared_search_view(_browser->current_category.has_value(),
                                             _browser->only_default_category)) {
        case browser::ClearedSearchView::ChannelsOfCategory:
            show_channels_for(*_browser->current_category);
            break;
        case browser::ClearedSearchView::FlatList:
            show_all_channels_flat();
            break;
        case browser::ClearedSearchView::CategoryList:
            show_categories();
            break;
        }
        return;
    }
    // The results replace whatever list was shown, the library's lists too: their rows are
    // the playlist's channels, and a click on one plays it as one.
    browser::enter_category_rows(*_browser);
    // Names are gathered into a set for the scan. Entries that are not strings are skipped, since
    // get<std::string>() throws on them and would end the whole search.
    QSet<QString> locked;
    for (const nlohmann::ordered_json& name : _get_protected_categories())
        if (name.is_string())
            locked.insert(QString::fromStdString(name.get<std::string>()));
    // The channels are looked through on a worker, the window going on meanwhile; the rows are
    // made from its answer.
    const quint64 request = _search->_scan_serial.next();
    const int search_id = _search->_current_search_id;
    auto* worker = new SearchScanThread(browser::PlaylistSearchScan(text, _browser->categories,
                                                                    _browser->current_category,
                                                                    _search->search_scope, locked),
                                        _browser->channels, request, _search->_scan_between_slices);
    // With the window as context, the handler runs in the window's thread, where touching the list
    // is allowed. The QPointer turns null if the worker is deleted first, so the handler never
    // holds a dangling pointer.
    connect(worker, &QThread::finished, this, [this, worker = QPointer(worker), search_id] {
        guarded(QStringLiteral("[SIDEBAR] Could not list the search results: "), [&] {
            SearchState& now = *_search;
            if (!take_current_worker(worker, now._scan_worker, now._scan_serial))
                return;
            // No value means the scan has no answer to give, and the list is left alone. That
            // differs from an answer with no hits, which goes on to show the note that nothing
            // matched.
            const std::optional<browser::PlaylistSearchHits> hits = worker->take_hits();
            if (hits && search_id == now._current_search_id)
                _show_search_hits(*hits);
        });
    });
    // The handler is connected before the start so that a very short scan cannot finish unheard.
    // It is queued to this thread, so _scan_worker is already set when it runs.
    _search->_scan_worker = _search->_scan_retirer.start(worker);
}

// Turns the hits into pending rows, categories first, then channels, then perhaps a note. Each row
// holds a function that fills its list item later, so the cost of making items is spread over the
// steps of _render_next_search_chunk.
void MainWindow::_show_search_hits(const browser::PlaylistSearchHits& hits) {
    std::vector<PendingSearchRow>& rows = _search->_pending_search_items;
    rows.clear();
    // The one extra place is for the closing note.
    rows.reserve(static_cast<size_t>(hits.categories.size()) + hits.channels.size() + 1);
    const QString category_tip = tr("Category: {name}");
    for (const QString& name : hits.categories) {
        PendingSearchRow r;
        r.is_category = true;
        // The name is captured by value: the hits belong to the caller and are gone by the time a
        // later step calls this.
        r.make = [this, name, category_tip](QListWidgetItem& item) {
            item.setText(QStringLiteral("📁 ") + name);
            item.setData(browser::SidebarItemRoles::RowData,
                         browser::SidebarRowData::category(name));
            _apply_item_tooltip(&item,
                                QString(category_tip).replace(QStringLiteral("{name}"), name));
        };
        rows.push_back(std::move(r));
    }
    // Read once for all rows, so that rows made in later turns word their text the same way as the
    // first ones.
    const bool category_open = _browser->current_category.has_value();
    for (const size_t at : hits.channels) {
        // Hits are positions in the channel list, so they hold only for the list that was scanned.
        // The channel is copied into the row's function, and later steps no longer depend on those
        // positions.
        const Channel& ch = _browser->channels[at];
        PendingSearchRow r;
        r.logo = ch.logo;
        r.make = [this, ch, category_open](QListWidgetItem& item) {
            const QString text = browser::channel_hit_text(ch, category_open);
            item.setText(text);
            item.setData(browser::SidebarItemRoles::Url, ch.url);
            item.setData(browser::SidebarItemRoles::Name, ch.name);
            item.setData(browser::SidebarItemRoles::Record,
                         QVariantMap{{QStringLiteral("name"), ch.name},
                                     {QStringLiteral("category"), ch.category},
                                     {QStringLiteral("logo"), ch.logo}});
            if (const QIcon* default_icon = logos::default_row_icon(*_logos))
                item.setIcon(*default_icon);
            _give_plain_row_size(item, text);
            _apply_item_tooltip(&item, ch.name);
        };
        rows.push_back(std::move(r));
    }
    // A note closes the list, or says that nothing matched, in the words of the other empty
    // lists.
    QString note;
    if (hits.note())
        note = browser::fill_search_note(
            tr("Showing the first {shown} of {total} matches. Type more to narrow it down."),
            browser::SEARCH_RESULT_LIMIT, hits.match_count);
    else if (rows.empty())
        note = tr("(No matches)");
    if (!note.isEmpty()) {
        PendingSearchRow r;
        r.make = [note](QListWidgetItem& item) {
            item.setText(note);
            // Without flags the note can be neither selected nor activated, and the keyboard
            // passes over it.
            item.setFlags(Qt::NoItemFlags);
        };
        rows.push_back(std::move(r));
    }
    _search->_pending_search_index = 0;
    // Ties these rows to the present search. A keystroke raises the current id, the two differ,
    // and the next step does nothing.
    _search->_pending_search_id = _search->_current_search_id;
    _render_next_search_chunk();
}

// ---- Stepped rendering ----

void MainWindow::_render_next_search_chunk() {
    // Checked at every step, because a timer tick may arrive after the search was replaced or the
    // list widget is gone.
    if (_search->_pending_search_id != _search->_current_search_id || !sidebar)
        return;
    std::vector<PendingSearchRow>& rows = _search->_pending_search_items;
    const size_t total = rows.size();
    const size_t start = static_cast<size_t>(_search->_pending_search_index);
    // Also catches a tick that comes after the rows were cleared, since the total is then 0.
    if (start >= total)
        return;
    // At least 1, whatever the configured chunk size.
    const size_t at_once = static_cast<size_t>(std::max(1, _search->_search_chunk_size));
    if (start == 0) {
        _measure_sidebar_rows(total);
        _begin_sidebar_rows(total, at_once);
    }
    // A short list in one step; a long one its first screen in the turn that lists it, then
    // for a share of each later turn.
    size_t least = 0;
    // With 100 at once, 80 rows are all made in this step, while of 500 rows only those in view
    // must be made now, at least one. Later steps demand no minimum.
    if (start == 0)
        least = total <= at_once ? total : std::max<size_t>(1, _sidebar_rows_in_view());
    const size_t end =
        _fill_sidebar_rows(start, total, total, least, [&rows](size_t at, QListWidgetItem& item) {
            PendingSearchRow& r = rows[at];
            // The function is taken out before it is called, so each row is made once and its
            // captured copies are freed right away instead of when the whole list is done.
            if (r.make)
                std::exchange(r.make, nullptr)(item);
            return r.logo;
        });
    _search->_pending_search_index = static_cast<int>(end);
    // A zero timer lets waiting events, such as a keystroke, be handled before the next step,
    // which resumes at the stored index.
    if (end < total) {
        _search->_search_chunk_timer->start(0);
        return;
    }
    rows.clear();
    _end_sidebar_rows();
    // A title refresh put off during the rendering is carried out after the last row. A rendering
    // that is cut short does not reach this and leaves it pending.
    if (!_search->_pending_title_refresh.isEmpty()) {
        _refresh_window_title(_search->_pending_title_refresh);
        _search->_pending_title_refresh.clear();
    }
}

// Gives up both halves of a search, the scan on the worker and the rows not yet made. The search
// id stays as it is: with no pending rows, a late step finds nothing to do.
void MainWindow::_stop_search_render() {
    if (_search->_search_chunk_timer)
        _search->_search_chunk_timer->stop();
    // A scan still running belongs to the list given up: its answer is dropped.
    _search->_scan_serial.supersede();
    // The member is emptied in the same step that hands the worker over, so nothing here can go on
    // using a retired thread.
    _search->_scan_retirer.retire(std::exchange(_search->_scan_worker, nullptr), this);
    _search->_pending_search_items.clear();
    _search->_pending_search_index = 0;
}

// ---- Search scope ----

void MainWindow::_build_search_scope_menu() {
    if (!searchScopeMenu)
        return;
    // Discarded later: the entry being chosen may be the one that rebuilds the menu.
    for (QAction* a : searchScopeMenu->actions()) {
        searchScopeMenu->removeAction(a);
        a->deleteLater();
    }
    for (const browser::SearchScopeChoice& choice : browser::SEARCH_SCOPES) {
        const QString value = QString::fromLatin1(choice.value);
        const QString label = tr(choice.label);
        QAction* a = searchScopeMenu->addAction(label);
        a->setCheckable(true);
        // The check mark shows the scope in force when the menu is built, so a scope changed
        // elsewhere appears after the next rebuild.
        a->setChecked(value == _search->search_scope);
        connect(a, &QAction::triggered, this,
                [this, value, label] { _set_search_scope(value, label); });
    }
}

void MainWindow::_set_search_scope(const QString& scope, const QString& label) {
    _search->search_scope = scope;
    if (searchScopeButton)
        searchScopeButton->setText(label);
    // A new scope repeats the present search by the same path as typing, debounce included. A
    // field that is blank or holds only spaces has no results to renew.
    if (searchEdit && !searchEdit->text().trimmed().isEmpty())
        on_search_text_changed(searchEdit->text());
}

// Has to be called after each change of current_category, as _restore_search_after_category_back
// does, or the button keeps the state of the former view.
void MainWindow::_update_search_scope_enabled() {
    if (!searchScopeButton)
        return;
    const bool in_category = _browser->current_category.has_value();
    searchScopeButton->setEnabled(!in_category);
    searchScopeButton->setToolTip(
        in_category ? tr("Inside a category the search looks only through its channels.")
                    : QString());
}

// ---- Search restore after Back ----

bool MainWindow::_restore_search_after_category_back() {
    // The kept text is taken out whatever the plan decides, so it can bring a search back only
    // once.
    const std::optional<QString> text =
        std::exchange(_browser->_search_before_category, std::nullopt);
    const QString kind = xtream::kind_on_view(*_xtream).value_or(QString());
    switch (browser::plan_search_restore(
        text, xtream::in_catalogue(*_xtream), xtream::catalogue_level(*_xtream), kind,
        xtream::kind_categories_cached(*_xtream), _browser->current_category.has_value())) {
    case browser::SearchRestore::None:
        return false;
    case browser::SearchRestore::XtreamCachedCategories:
    case browser::SearchRestore::XtreamLoadCategories:
        _show_cached_or_load_categories();
        break;
    case browser::SearchRestore::PlaylistCategoryList:
        // The category is closed before the text returns, because an open one is handed to the
        // scan and would limit the search to its channels.
        _browser->current_category.reset();
        _browser->showing_categories = true;
        _update_search_scope_enabled();
        break;
    }
    // The text is dereferenced only past the None case, so the plan must answer None whenever no
    // text was kept.
    if (searchEdit)
        searchEdit->setText(*text);
    return true;
}
