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
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr int SEARCH_CHUNK_INTERVAL_MS = 10;
} // namespace

// ---- Search box state and debounce ----

void MainWindow::on_search_text_changed(const QString& text) {
    _search->_pending_search_text = text;
    ++_search->_current_search_id;
    _search->_search_chunk_timer->stop();
    _search->_search_debounce_timer->start();
}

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
    if (placeholder && !placeholder->isEmpty())
        searchEdit->setPlaceholderText(*placeholder);
    searchEdit->setToolTip(tooltip);
    if (clear_text)
        searchEdit->clear();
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
    QSet<QString> locked;
    for (const nlohmann::ordered_json& name : _get_protected_categories())
        if (name.is_string())
            locked.insert(QString::fromStdString(name.get<std::string>()));
    // The channels are looked through a slice per turn, rows going in as they are found.
    _search->_scan.emplace(text, _browser->categories, _browser->current_category,
                           _search->search_scope, locked);
    _search->_scan_categories_shown = 0;
    _search->_scan_channels_shown = 0;
    _search->_pending_search_items.clear();
    _search->_pending_search_index = 0;
    _search->_pending_search_id = _search->_current_search_id;
    _render_next_search_chunk();
}

// Steps the playlist scan for about a frame's share of a turn, and queues the rows of what it
// found; the note or the miss row once it is through.
void MainWindow::_continue_search_scan() {
    browser::PlaylistSearchScan& scan = *_search->_scan;
    QElapsedTimer clock;
    clock.start();
    while (!scan.step(_browser->channels, _search->_scan_slice) &&
           clock.nsecsElapsed() < _search->_scan_budget_ns) {
    }
    const browser::PlaylistSearchHits& hits = scan.hits();
    std::vector<PendingSearchRow>& rows = _search->_pending_search_items;
    for (; _search->_scan_categories_shown < hits.categories.size();
         ++_search->_scan_categories_shown) {
        const QString name = hits.categories[_search->_scan_categories_shown];
        PendingSearchRow r;
        r.is_category = true;
        r.make = [this, name] {
            auto item = std::make_unique<QListWidgetItem>(QStringLiteral("📁 ") + name);
            item->setData(browser::SidebarItemRoles::RowData,
                          browser::SidebarRowData::category(name));
            _apply_item_tooltip(item.get(),
                                tr("Category: {name}").replace(QStringLiteral("{name}"), name));
            return item;
        };
        rows.push_back(std::move(r));
    }
    const bool category_open = _browser->current_category.has_value();
    for (; _search->_scan_channels_shown < hits.channels.size(); ++_search->_scan_channels_shown) {
        const Channel& ch = _browser->channels[hits.channels[_search->_scan_channels_shown]];
        PendingSearchRow r;
        r.logo = ch.logo;
        r.make = [this, ch, category_open] {
            auto item =
                std::make_unique<QListWidgetItem>(browser::channel_hit_text(ch, category_open));
            item->setData(browser::SidebarItemRoles::Url, ch.url);
            item->setData(browser::SidebarItemRoles::Name, ch.name);
            item->setData(browser::SidebarItemRoles::Record,
                          QVariantMap{{QStringLiteral("name"), ch.name},
                                      {QStringLiteral("category"), ch.category},
                                      {QStringLiteral("logo"), ch.logo}});
            if (const QIcon* default_icon = logos::default_row_icon(*_logos))
                item->setIcon(*default_icon);
            _apply_item_tooltip(item.get(), ch.name);
            return item;
        };
        rows.push_back(std::move(r));
    }
    if (!scan.done())
        return;
    const bool nothing = rows.empty() && _search->_pending_search_index == 0;
    if (hits.note()) {
        PendingSearchRow r;
        r.item = std::make_unique<QListWidgetItem>(browser::fill_search_note(
            tr("Showing the first {shown} of {total} matches. Type more to narrow it down."),
            browser::SEARCH_RESULT_LIMIT, hits.match_count));
        r.item->setFlags(Qt::NoItemFlags);
        rows.push_back(std::move(r));
    } else if (nothing) {
        // A miss says so, in the words of the other empty lists.
        PendingSearchRow r;
        r.item = std::make_unique<QListWidgetItem>(tr("(No matches)"));
        r.item->setFlags(Qt::NoItemFlags);
        rows.push_back(std::move(r));
    }
    _search->_scan.reset();
}

// ---- Stepped rendering ----

void MainWindow::_render_next_search_chunk() {
    if (_search->_pending_search_id != _search->_current_search_id || !sidebar)
        return;
    if (_search->_scan)
        _continue_search_scan();
    const bool scanning = _search->_scan.has_value();
    const size_t start = static_cast<size_t>(_search->_pending_search_index);
    const size_t end =
        std::min(start + static_cast<size_t>(std::max(1, _search->_search_chunk_size)),
                 _search->_pending_search_items.size());
    if (start == 0 && end > start && (end < _search->_pending_search_items.size() || scanning))
        _begin_batched_sidebar_layout();
    for (size_t i = start; i < end; ++i) {
        PendingSearchRow& r = _search->_pending_search_items[i];
        if (!r.item && r.make)
            r.item = r.make();
        if (r.item) {
            QListWidgetItem* item = r.item.release();
            sidebar->addItem(item);
            queue_icon(r.logo, item);
        }
    }
    start_icon_queue();
    _search->_pending_search_index = static_cast<int>(end);
    if (scanning) {
        _search->_search_chunk_timer->start(0);
        return;
    }
    if (end < _search->_pending_search_items.size()) {
        _search->_search_chunk_timer->start(SEARCH_CHUNK_INTERVAL_MS);
        return;
    }
    _search->_pending_search_items.clear();
    _end_batched_sidebar_layout(true);
    if (!_search->_pending_title_refresh.isEmpty()) {
        _refresh_window_title(_search->_pending_title_refresh);
        _search->_pending_title_refresh.clear();
    }
}

void MainWindow::_stop_search_render() {
    if (_search->_search_chunk_timer)
        _search->_search_chunk_timer->stop();
    _search->_scan.reset();
    _search->_pending_search_items.clear();
    _search->_pending_search_index = 0;
    _end_batched_sidebar_layout(false);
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
        a->setChecked(value == _search->search_scope);
        connect(a, &QAction::triggered, this,
                [this, value, label] { _set_search_scope(value, label); });
    }
}

void MainWindow::_set_search_scope(const QString& scope, const QString& label) {
    _search->search_scope = scope;
    if (searchScopeButton)
        searchScopeButton->setText(label);
    if (searchEdit && !searchEdit->text().trimmed().isEmpty())
        on_search_text_changed(searchEdit->text());
}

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
        _browser->current_category.reset();
        _browser->showing_categories = true;
        _update_search_scope_enabled();
        break;
    }
    if (searchEdit)
        searchEdit->setText(*text);
    return true;
}
