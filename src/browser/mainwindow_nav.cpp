// Moving through the channel browser: the sidebar click, Back, and the Sort menu with its two
// order setters. The decisions are browser_nav's; this file carries them out.
#include "base/debug.h"
#include "base/guarded.h"
#include "base/json_text.h"
#include "base/json_variant.h"
#include "base/prompter.h"
#include "browser/browser_access.h"
#include "browser/browser_nav.h"
#include "browser/browser_state.h"
#include "browser/channel_model.h"
#include "browser/search_state.h"
#include "browser/sidebar_state.h"
#include "library/library_access.h"
#include "mainwindow/mainwindow.h"
#include "playback/playback_access.h"
#include "xtream/xtream_access.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

using json = nlohmann::ordered_json;

// The category a detail page opened by a click belongs to: a watch-later entry's own, else the
// category on view.
QString detail_page_category(const browser::ClickDecision& d, const BrowserState& b) {
    // A non-empty entry settles the answer alone: an entry whose category is "Drama" gives "Drama"
    // whatever category is on view, and one without a category gives an empty string, not the
    // category on view.
    if (!d.entry.isEmpty())
        return d.entry.value(QStringLiteral("category")).toString();
    return browser::current_category(b).value_or(QString());
}

// Discarded later: the entry being chosen may be the one that rebuilds the menu.
void discard_entries(QMenu* menu) {
    // actions() returns its list by value, so taking entries out of the menu does not disturb the
    // loop.
    for (QAction* a : menu->actions()) {
        menu->removeAction(a);
        // removeAction only detaches an action. Without the deletion the menu would stay the owner
        // of its old entries, and they would pile up with each rebuild.
        a->deleteLater();
    }
}

} // namespace

// Meant to run once: a second call would connect the same signals again and run each handler
// twice. The widgets may be null and are then skipped, but the two search timers must already
// exist.
void MainWindow::_connect_browser_navigation() {
    connect(_search->_search_debounce_timer, &QTimer::timeout, this,
            &MainWindow::_execute_debounced_search);
    // An exception must not travel out of a slot into Qt's event loop, so the work runs under
    // guarded, with a prefix that tells where it failed.
    connect(_search->_search_chunk_timer, &QTimer::timeout, this, [this] {
        guarded(QStringLiteral("[SIDEBAR] Could not add result rows: "),
                [this] { _render_next_search_chunk(); });
    });
    if (searchEdit)
        connect(searchEdit, &QLineEdit::textChanged, this, &MainWindow::on_search_text_changed);
    if (sidebar) {
        connect(sidebar, &QListWidget::itemClicked, this, &MainWindow::on_sidebar_clicked);
        // Qt emits this signal only while the widget's context menu policy is
        // Qt::CustomContextMenu.
        connect(sidebar, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
            guarded(QStringLiteral("[SIDEBAR] Context menu failed: "),
                    [&] { show_context_menu(pos); });
        });
    }
    if (backButton)
        connect(backButton, &QPushButton::clicked, this, [this] { on_back_clicked(); });
    // Built just before the menu appears, so its heading and check mark fit the view at that
    // moment.
    if (sortMenu)
        connect(sortMenu, &QMenu::aboutToShow, this, &MainWindow::_build_sort_menu);
    if (searchScopeMenu)
        connect(searchScopeMenu, &QMenu::aboutToShow, this, &MainWindow::_build_search_scope_menu);
}

// ---- Sidebar click ----

void MainWindow::on_sidebar_clicked(QListWidgetItem* item) {
    if (!item || !sidebar)
        return;
    // The click runs in stages: read the row, let decide_click turn it and the view's state into a
    // decision, pass the PIN and account checks, then carry out the action. Either check may end
    // the click before the switch.
    try {
        const browser::ClickedRow row{item->data(browser::SidebarItemRoles::Url),
                                      item->data(browser::SidebarItemRoles::Name),
                                      item->data(browser::SidebarItemRoles::Record),
                                      item->data(browser::SidebarItemRoles::Extra), item->text()};
        // Taken before anything below changes: the decision needs the search text as it stood at
        // the click, and the box may be cleared further down.
        const browser::ClickContext ctx{searchEdit ? searchEdit->text() : QString(),
                                        _browser->showing_categories, _browser->showing_watch_later,
                                        _browser->showing_recent, xtream::in_catalogue(*_xtream)};
        // Looked up while item is still valid; set_channel_row needs the number after the pointer
        // has been dropped.
        const int index = sidebar->row(item);
        const browser::ClickDecision d = browser::decide_click(row, ctx);
        // Everything the click needs of the row is read here: a PIN prompt or message box
        // below runs an event loop, and a refresh that lands meanwhile frees the row.
        item = nullptr;

        // A protected category opens only with the PIN; refused, the sidebar stays as it was.
        // A stream's own check is made where every stream starts.
        const std::optional<QString> locked = d.pin_category;
        // The lock is tested first, so the prompt appears only for a protected category.
        if (locked && _is_category_protected(*locked) &&
            !_verify_parental_pin(tr("Enter PIN to access this category")))
            return;

        // Kept before the box is cleared. on_back_clicked later tests whether this is set, to tell
        // plan_back that there is a search to return to.
        if (d.remember_search)
            _browser->_search_before_category = d.search_before;
        // Clearing emits textChanged, so on_search_text_changed runs inside this call, before the
        // rest of the click is carried out.
        if (d.clear_search && searchEdit && !searchEdit->text().isEmpty())
            searchEdit->clear();
        // Removing a broken watch-later entry needs no account, so that action skips this step.
        // For the others a failure ends the click here: no scroll position is stored, no channel
        // row is set and nothing opens.
        if (d.ensure_xtream_account && d.action != browser::ClickAction::WarnAndRemoveWatchLater) {
            const nlohmann::ordered_json entry = variant_json(d.entry);
            library::open_watch_later_entry(*_library, entry);
            if (!_ensure_xtream_account_for_entry(entry))
                return;
        }
        if (!d.debug_line.isEmpty())
            debug_print(d.debug_line);
        // Has to come before the switch, whose actions can put another list in the sidebar.
        if (!d.store_scroll.isEmpty())
            _store_category_scroll(d.store_scroll);
        if (d.set_channel_index)
            playback::set_channel_row(*_playback, index, d.url);

        using A = browser::ClickAction;
        switch (d.action) {
        case A::ShowChannels:
            show_channels_for(d.category);
            break;
        case A::PlayChannel:
            _play_sidebar_channel(
                d.url, d.name, d.pass_xt_meta ? std::optional<QVariant>(d.xt_meta) : std::nullopt,
                row.meta);
            break;
        case A::PlaySingleSource:
            _play_sidebar_single_source(d.url, d.name, d.record_name, d.resume_key,
                                        row.type.toString());
            break;
        case A::WarnAndRemoveWatchLater:
            prompter().warning(this, tr("Watch Later"), tr("Missing item id; removing entry."));
            remove_from_watch_later(d.remove_key);
            break;
        case A::LoadXtreamCategories:
            load_xtream_categories(d.kind);
            break;
        case A::LoadXtreamItems:
            load_xtream_items_for_category(d.kind, d.id, d.name);
            break;
        case A::ShowMovieDetail:
            // Set first, so the category is in place by the time the detail page is shown.
            xtream::set_detail_category(*_xtream, detail_page_category(d, *_browser));
            show_movie_detail_page(d.id.toStdString(), d.name, variant_json(d.meta));
            break;
        case A::ShowSeriesDetail:
            xtream::set_detail_category(*_xtream, detail_page_category(d, *_browser));
            show_series_detail_page(d.id.toStdString(), d.name, variant_json(d.meta));
            break;
        case A::ShowFavorites:
            show_favorites();
            break;
        case A::ShowRecent:
            show_recent_channels();
            break;
        case A::ShowWatchLater:
            show_watch_later();
            break;
        case A::None:
            break;
        }
    } catch (const std::exception& e) {
        // Nothing is rolled back: steps finished before the exception, such as a cleared search
        // box, stay done.
        debug_print(QStringLiteral("[SIDEBAR] Click failed: ") + error_text(e));
    }
}

// Plays a channel row by turning its optional Xtream data into JSON and its record into a
// category, row and logo for _play_channel. Without usable Xtream data, meta stays a JSON null.
void MainWindow::_play_sidebar_channel(const QString& url, const QString& name,
                                       const std::optional<QVariant>& xt_meta,
                                       const QVariant& record) {
    nlohmann::ordered_json meta = nullptr;
    if (xt_meta && xt_meta->isValid()) {
        // The Xtream item record as the JSON the playback side reads.
        nlohmann::ordered_json value = variant_json(*xt_meta);
        // Only an object counts as an item record; a string or an array is dropped and meta stays
        // null.
        if (value.is_object())
            meta = std::move(value);
    }
    // The row's own category and logo: another entry of the same address is another source's.
    const browser::RowRoad road = browser::row_road(record);
    // The last flag of the road compares the open source with the entries of savedPlaylists: it is
    // true when one has the same source, and false when the open source is empty.
    _play_channel(url, name, meta,
                  StreamRoad{road.category, road.row, false, _open_playlist_is_saved()}, road.logo);
}

void MainWindow::_play_sidebar_single_source(const QString& url, const QString& name,
                                             const QString& record_name,
                                             const std::optional<QVariant>& resume_key,
                                             const QString& entry_type) {
    // A missing key and an empty one are treated alike: both reach _play_single_source as nullopt.
    // An empty entry type is handled the same way.
    const QString key = resume_key ? resume_key->toString() : QString();
    // The guide context kept with the entry comes back with it, as from the Recent menu.
    nlohmann::ordered_json epg_ctx = nullptr;
    for (const nlohmann::ordered_json& entry :
         library::held_list(*_library, library::List::RecentChannels)) {
        if (json_text(entry, "url") != url)
            continue;
        // A context that is missing or not an object leaves epg_ctx null, and the replay still
        // starts.
        if (const auto it = entry.find("epg_ctx"); it != entry.end() && it->is_object())
            epg_ctx = *it;
        // The first entry with this address decides, even when it has no context; later duplicates
        // are not looked at.
        break;
    }
    // The stored type goes with the replay too, so the entry keeps its kind in the recents.
    _play_single_source(
        url, name, record_name, key.isEmpty() ? std::nullopt : std::optional<QString>(key),
        entry_type.isEmpty() ? std::nullopt : std::optional<QString>(entry_type), epg_ctx);
}

// ---- Back ----

void MainWindow::on_back_clicked() {
    // Back collects the view's state into a context, lets plan_back choose, then carries the plan
    // out in a fixed order. A return in here leaves only the lambda, but nothing follows it, so
    // that ends the handling.
    guarded(QStringLiteral("[SIDEBAR] Back failed: "), [&] {
        // Back while a catalogue list loads only stops the wait: the level on view is the one
        // the request was made from.
        if (_cancel_xtream_list_request())
            return;
        // This also runs on_search_text_changed when there was text, so the context below
        // describes the state after the search was dropped.
        if (searchEdit)
            searchEdit->clear();
        browser::BackContext ctx;
        ctx.showing_detail = xtream::detail_on_view(*_xtream);
        ctx.has_search_before = _browser->_search_before_category.has_value();
        ctx.xtream_mode = xtream::in_catalogue(*_xtream);
        ctx.xtream_level = xtream::catalogue_level(*_xtream);
        ctx.xtream_categories_cached = xtream::kind_categories_cached(*_xtream);
        ctx.showing_favorites = _browser->showing_favorites;
        ctx.showing_recent = _browser->showing_recent;
        ctx.showing_watch_later = _browser->showing_watch_later;
        ctx.has_previous_view = _browser->previous_view_state.is_object();
        // value() throws on JSON that is not an object, so the saved view is read only after this
        // test. A missing key merely yields the null default.
        if (ctx.has_previous_view) {
            ctx.previous_search_text =
                json_text(_browser->previous_view_state.value("search_text", json()));
            ctx.previous_category =
                json_text(_browser->previous_view_state.value("current_category", json()));
        }
        ctx.only_default_category = _browser->only_default_category;
        const browser::BackPlan plan = browser::plan_back(ctx);

        // Comes before the search is restored, because a successful restore returns and would
        // otherwise skip it.
        if (plan.show_video_page)
            _show_video_page();
        // A restored search is the whole answer to Back: the list flags, the planned view and
        // previous_view_state are then left untouched.
        if (plan.try_restore_search && _restore_search_after_category_back())
            return;
        // Reset before the new view is shown. _showing_favorites() and _set_channel_sort read
        // these flags, and stale ones would still report the list just left.
        if (plan.clear_list_flags) {
            _browser->showing_favorites = false;
            _browser->showing_recent = false;
            _browser->showing_watch_later = false;
        }
        // setText emits textChanged as well, so the search handler runs before the planned view is
        // shown.
        if (!plan.put_search_text.isEmpty() && searchEdit)
            searchEdit->setText(plan.put_search_text);
        switch (plan.view) {
        case browser::BackView::ChannelsOf:
            show_channels_for(plan.category);
            break;
        case browser::BackView::FlatList:
            show_all_channels_flat();
            break;
        case browser::BackView::CategoryList:
            show_categories();
            break;
        // Both plans go through the same method, so the difference between them has no effect
        // here.
        case browser::BackView::XtreamCachedCategories:
        case browser::BackView::XtreamLoadCategories:
            _show_cached_or_load_categories();
            break;
        case browser::BackView::XtreamRoot:
            show_xtream_root(true);
            break;
        }
        // Done last: if showing the view throws, this line is not reached and the saved view is
        // kept.
        if (plan.clear_previous_view)
            _browser->previous_view_state = nullptr;
    });
}

// ---- Sort menu ----

void MainWindow::_build_sort_menu() {
    if (!sortMenu)
        return;
    // The menu is rebuilt on each opening and after each choice, so the old entries must go first
    // or they would appear twice.
    discard_entries(sortMenu);
    const bool for_categories = browser::sort_menu_for_categories(
        xtream::in_catalogue(*_xtream), xtream::catalogue_level(*_xtream),
        _browser->showing_categories, _browser->current_category.has_value());
    const nlohmann::ordered_json& current =
        for_categories ? _sidebar_state->category_sort_order : _sidebar_state->channel_sort_order;
    QAction* header =
        sortMenu->addAction(for_categories ? tr("Sort Categories") : tr("Sort Channels"));
    // Disabled, so it serves as a heading and cannot be chosen.
    header->setEnabled(false);
    sortMenu->addSeparator();
    for (const sorting::SortOrderChoice& choice : sorting::SORT_ORDERS) {
        const std::string value = choice.value;
        QAction* a = sortMenu->addAction(tr(choice.label));
        a->setCheckable(true);
        // get<std::string>() throws on any other JSON type, so the type is tested first. With an
        // order that is not a string, no entry is checked.
        a->setChecked(current.is_string() && current.get<std::string>() == value);
        // for_categories is captured by value: the choice applies to the list the menu was built
        // for, even if the view has changed since.
        connect(a, &QAction::triggered, this, [this, value, for_categories] {
            if (for_categories)
                _set_category_sort(value);
            else
                _set_channel_sort(value);
        });
    }
}

void MainWindow::_set_category_sort(const nlohmann::ordered_json& order) {
    // Stored before the redisplay below, so a list drawn by it can already use the new order.
    _sidebar_state->category_sort_order = order;
    _update_config_value("categorySortOrder", order);
    switch (browser::category_sort_redisplay(
        xtream::in_catalogue(*_xtream), xtream::catalogue_level(*_xtream),
        xtream::kind_on_view(*_xtream).has_value(), _browser->showing_categories,
        _browser->current_category.has_value())) {
    case browser::SortRedisplay::ShowCategories:
        show_categories();
        break;
    case browser::SortRedisplay::XtreamLoadCategories:
        load_xtream_categories(xtream::kind_on_view(*_xtream).value_or(QString()));
        break;
    // Nothing on view depends on this order; it is kept for the next time categories are shown.
    default:
        break;
    }
    // Moves the check mark to the new order. The view is judged afresh, after the redisplay.
    _build_sort_menu();
}

void MainWindow::_set_channel_sort(const nlohmann::ordered_json& order) {
    _sidebar_state->channel_sort_order = order;
    _update_config_value("channelSortOrder", order);
    // These three lists are not playlist categories, so the redisplay choice has to know when one
    // of them is on view.
    const bool library_list =
        _browser->showing_favorites || _browser->showing_recent || _browser->showing_watch_later;
    switch (browser::channel_sort_redisplay(xtream::in_catalogue(*_xtream),
                                            _browser->current_category.has_value(), library_list)) {
    case browser::SortRedisplay::ShowChannels:
        // The dereference relies on channel_sort_redisplay answering ShowChannels only when it was
        // told that a current category exists.
        show_channels_for(*_browser->current_category);
        break;
    case browser::SortRedisplay::XtreamItems:
        _redisplay_xtream_items();
        break;
    default:
        break;
    }
    _build_sort_menu();
}
