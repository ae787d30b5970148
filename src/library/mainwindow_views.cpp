// The favourites, recent and watch-later lists in the sidebar, the sidebar's context menu, and
// making a watch-later entry's Xtream account the active one before its page opens.
#include "base/debug.h"
#include "base/guarded.h"
#include "base/json_text.h"
#include "base/json_variant.h"
#include "base/prompter.h"
#include "browser/browser_access.h"
#include "browser/browser_nav.h"
#include "browser/channel_model.h"
#include "browser/fill_turn.h"
#include "library/library_access.h"
#include "library/library_lists.h"
#include "library/library_menus.h"
#include "library/library_state.h"
#include "library/library_views.h"
#include "mainwindow/mainwindow.h"
#include "xtream/xtream_access.h"
#include "xtream/xtream_api.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;
namespace Roles = browser::SidebarItemRoles;

// A row that only informs: no data, cannot be selected.
void add_info_row(QListWidget* sidebar, const QString& text) {
    auto* item = new QListWidgetItem(text);
    item->setFlags(Qt::NoItemFlags);
    sidebar->addItem(item);
}

const Channel* channel_in(const QVariant& v) {
    if (v.metaType() != QMetaType::fromType<Channel>())
        return nullptr;
    return static_cast<const Channel*>(v.constData());
}

// What the menu reads of a stream row: its name, category, logo and, for Xtream items, the
// catalogue record.
struct StreamRow {
    QString url;
    QString name;
    QString category;
    QString logo;
    QVariantMap xtream; // XtreamRowMeta of an item row
};

StreamRow stream_row(const QListWidgetItem* item) {
    StreamRow r;
    r.url = item->data(Roles::Url).toString().trimmed();
    r.name = item->data(Roles::Name).toString();
    if (r.name.isEmpty())
        r.name = item->text();
    const QVariant record = item->data(Roles::Record);
    if (const Channel* ch = channel_in(record)) {
        r.category = ch->category;
        r.logo = ch->logo;
    } else if (browser::is_variant_map(record)) {
        const QVariantMap m = browser::variant_map(record);
        r.logo = m.value(QStringLiteral("logo")).toString();
        // An Xtream row carries the category it is listed in, which a favourite keeps.
        r.category = m.value(QStringLiteral("category")).toString();
        if (m.contains(QStringLiteral("kind")))
            r.xtream = m;
    }
    return r;
}

} // namespace

// ---- Views ----

void MainWindow::_enter_library_view(browser::LibraryView view) {
    _supersede_xtream_list_request(); // a list still on its way would replace this view
    const bool drawn_again = browser::library_view_on_view(*_browser) == view;
    browser::enter_library_view(*_browser, view, searchEdit ? searchEdit->text() : QString());
    // A list opened afresh shows whole. An account's lists are searched for their own entries
    // (it has no list of all its streams to search), so the box is open in each of them.
    if (!drawn_again) {
        library::set_list_search(*_library, QString());
        if (xtream::in_catalogue(*_xtream))
            _set_search_state(true, tr("Search streams..."), QString(), true);
    }
    xtream::detail_page_left(*_xtream);
    _show_video_page();
    _clear_sidebar();
}

namespace {

// Whether the entry's member `key` is a text that is not empty, as json_text would read it.
bool has_text(const Json& entry, const char* key) {
    const Json& v = json_member(entry, key);
    return v.is_string() && !v.get_ref<const std::string&>().empty();
}

const void* elements_of(const Json& list) {
    return list.is_array() ? static_cast<const void*>(list.get_ref<const Json::array_t&>().data())
                           : nullptr;
}

} // namespace

void MainWindow::show_favorites() {
    _reset_offline_playback_if_active();
    _enter_library_view(browser::LibraryView::Favorites);
    if (sidebar) {
        const QString& search = library::list_search(*_library);
        _start_library_fill(
            library::List::Favorites,
            [search](const Json& fav) {
                return has_text(fav, "url") && xtream::name_matches(fav, search);
            },
            [this](const Json& fav, size_t, QListWidgetItem& item) {
                const QString url = json_text(fav, "url");
                QString text = json_text(fav, "name");
                if (text.isEmpty())
                    text = url;
                const QString category = json_text(fav, "category");
                if (!category.isEmpty())
                    text += QStringLiteral(" (") + category + QLatin1Char(')');
                item.setText(text);
                item.setData(Roles::Url, url);
                _give_plain_row_size(item, text);
                _apply_item_tooltip(&item, text);
                return json_text(fav, "logo");
            },
            nullptr, search.isEmpty() ? tr("(No favorites yet)") : tr("(No matches)"));
    }
    _refresh_window_title(tr("Favorites"));
}

void MainWindow::show_recent_channels() {
    _enter_library_view(browser::LibraryView::Recent);
    if (sidebar) {
        const QString& search = library::list_search(*_library);
        const Json& recents = _library->recent_channels;
        // "(Last played)" stays on the list's real first entry, also when a search hides it.
        const Json* last_played = nullptr;
        if (recents.is_array())
            for (const Json& entry : recents)
                if (has_text(entry, "url")) {
                    last_played = &entry;
                    break;
                }
        _start_library_fill(
            library::List::RecentChannels,
            [search](const Json& entry) {
                return has_text(entry, "url") && xtream::name_matches(entry, search);
            },
            [this, last_played](const Json& entry, size_t, QListWidgetItem& item) {
                const QString url = json_text(entry, "url");
                QString name = json_text(entry, "name");
                if (name.isEmpty())
                    name = url;
                const QString text =
                    &entry == last_played
                        ? tr("{name} (Last played)").replace(QStringLiteral("{name}"), name)
                        : name;
                item.setText(text);
                item.setData(Roles::Url, url);
                item.setData(Roles::Name, name);
                const QString key = json_text(entry, "resume_key");
                item.setData(Roles::Record, key.isEmpty() ? QVariant() : QVariant(key));
                const QString type = json_text(entry, "type");
                item.setData(Roles::Extra, type.isEmpty() ? QVariant() : QVariant(type));
                _give_plain_row_size(item, text);
                _apply_item_tooltip(&item, text);
                // Its logo as the channel rows show it: the one kept with the entry, else
                // the loaded playlist's channel of that address.
                QString logo = json_text(entry, "logo");
                if (logo.isEmpty())
                    if (const std::optional<Channel> ch = _find_channel_by_url(url))
                        logo = ch->logo;
                return logo;
            },
            [this] { _refresh_visible_epg(); },
            search.isEmpty() ? tr("(No recent channels yet)") : tr("(No matches)"));
    }
    _refresh_window_title(tr("Recent Streams"));
    _refresh_visible_epg();
}

void MainWindow::show_watch_later() {
    _enter_library_view(browser::LibraryView::WatchLater);
    if (sidebar) {
        const QString& search = library::list_search(*_library);
        _start_library_fill(
            library::List::WatchLater,
            [search](const Json& entry) {
                return entry.is_object() && xtream::name_matches(entry, search);
            },
            [this](const Json& entry, size_t, QListWidgetItem& item) {
                const QString type = json_text(entry, "type");
                QString type_label = type;
                if (type == QLatin1String("movie"))
                    type_label = tr("Movie");
                else if (type == QLatin1String("series"))
                    type_label = tr("Series");
                const QString text =
                    tr("{name} ({type})")
                        .replace(QStringLiteral("{name}"), json_text(entry, "name"))
                        .replace(QStringLiteral("{type}"), type_label);
                item.setText(text);
                item.setData(Roles::Url, json_variant(entry));
                _give_plain_row_size(item, text);
                _apply_item_tooltip(&item, text);
                return QString();
            },
            nullptr, search.isEmpty() ? tr("(No watch later items)") : tr("(No matches)"));
    }
    _refresh_window_title(tr("Watch Later"));
}

// ---- Listing a library list in steps ----

void MainWindow::_start_library_fill(library::List list, std::function<bool(const Json&)> keep,
                                     LibraryRowMaker make, std::function<void()> done,
                                     const QString& empty) {
    _stop_library_fill();
    const FillTurn clock = _begin_fill_turn();
    const Json& held = library::held_list(*_library, list);
    LibraryFill fill;
    fill.list = list;
    fill.elements = elements_of(held);
    fill.length = held.is_array() ? held.size() : 0;
    fill.keep = std::move(keep);
    fill.make = std::move(make);
    fill.done = std::move(done);
    fill.empty = empty;
    _library->_fill = std::move(fill);
    // A long list is listed at its length while its entries are counted over the first steps,
    // so that its first screen does not wait for every entry to be looked at.
    _count_library_entries(clock);
    LibraryFill& started = *_library->_fill;
    if (started.counted == started.length && started.entries.empty()) {
        _library->_fill.reset();
        add_info_row(sidebar, empty);
        return;
    }
    if (!_library->_fill_timer) {
        _library->_fill_timer = new QTimer(this);
        _library->_fill_timer->setSingleShot(true);
        _library->_fill_timer->setInterval(0);
        connect(_library->_fill_timer, &QTimer::timeout, this, [this] {
            guarded(QStringLiteral("[SIDEBAR] Could not list the library rows: "),
                    [this] { _fill_library_chunk(); });
        });
    }
    started.rows = started.entries.size() + (started.length - started.counted);
    _measure_sidebar_rows(started.rows);
    _begin_sidebar_rows(started.rows, size_t{SIDEBAR_FILL_FIRST});
    _fill_library_chunk(false);
}

void MainWindow::_count_library_entries(const FillTurn& clock) {
    LibraryFill& fill = *_library->_fill;
    if (fill.counted == fill.length)
        return;
    const Json& held = library::held_list(*_library, fill.list);
    const qint64 until_ns = clock.nsecs_elapsed() + qint64{LIBRARY_COUNT_TURN_MS} * 1000000;
    if (fill.entries.empty())
        fill.entries.reserve(fill.length);
    while (fill.counted < fill.length) {
        const size_t end = std::min(fill.length, fill.counted + 4096);
        for (; fill.counted < end; ++fill.counted)
            if (fill.keep(held[fill.counted]))
                fill.entries.push_back(fill.counted);
        if (clock.nsecs_elapsed() >= until_ns)
            break;
    }
    // Counted whole after its rows were listed: the rows of entries that are not rows go.
    if (fill.counted == fill.length && fill.rows > fill.entries.size()) {
        fill.rows = fill.entries.size();
        _shrink_sidebar_rows(fill.rows);
    }
}

void MainWindow::_fill_library_chunk(bool count) {
    if (!_library->_fill || !sidebar)
        return;
    const FillTurn clock = _begin_fill_turn();
    const Json& held = library::held_list(*_library, _library->_fill->list);
    if (elements_of(held) != _library->_fill->elements || held.size() != _library->_fill->length) {
        // The list was replaced while it was listed: shown again as it is now.
        const library::List list = _library->_fill->list;
        _stop_library_fill();
        if (list == library::List::Favorites)
            show_favorites();
        else if (list == library::List::RecentChannels)
            show_recent_channels();
        else
            show_watch_later();
        return;
    }
    if (count)
        _count_library_entries(clock);
    LibraryFill& fill = *_library->_fill;
    if (fill.counted == fill.length && fill.entries.empty()) {
        // A long list of which no entry is a row.
        const QString empty = fill.empty;
        _stop_library_fill();
        _end_sidebar_rows();
        add_info_row(sidebar, empty);
        return;
    }
    const size_t total = fill.rows;
    // The first step makes the rows in view (a short list whole), each later one rows for a
    // share of its turn.
    const size_t least = fill.pos == 0
                             ? (total <= size_t{SIDEBAR_FILL_FIRST}
                                    ? total
                                    : std::clamp<size_t>(_sidebar_rows_in_view(), 1, total))
                             : 0;
    // Rows can be made only for entries counted, in what is left of the turn.
    fill.pos = _fill_sidebar_rows(
        fill.pos, total, fill.entries.size(), least,
        [&](size_t at, QListWidgetItem& item) {
            return fill.make(held[fill.entries[at]], at, item);
        },
        &clock);
    if (fill.pos < total || fill.counted < fill.length) {
        _library->_fill_timer->start();
        return;
    }
    std::function<void()> done = std::move(fill.done);
    _library->_fill.reset();
    _end_sidebar_rows();
    if (done)
        done();
}

void MainWindow::_stop_library_fill() {
    if (_library->_fill_timer)
        _library->_fill_timer->stop();
    _library->_fill.reset();
}

// ---- Lookups and the entry's account ----

std::optional<Channel> MainWindow::_find_channel_by_url(const QString& url) const {
    if (url.isEmpty())
        return std::nullopt;
    if (const Channel* ch = browser::find_open_channel(*_browser, url))
        return *ch;
    return std::nullopt;
}

bool MainWindow::_ensure_xtream_account_for_entry(const nlohmann::ordered_json& entry) {
    if (!entry.is_object())
        return true;
    const auto it = entry.find("account");
    if (it == entry.end() || !it->is_object())
        return true;
    const Json active = xtream::in_catalogue(*_xtream) ? xtream::account(*_xtream) : Json(nullptr);
    const library::EntryAccountPlan plan =
        library::plan_entry_account(*it, active, _get_xtream_accounts());
    switch (plan.step) {
    case library::EntryAccountStep::Nothing:
        return true;
    case library::EntryAccountStep::Missing:
        prompter().warning(this, tr("Watch Later"),
                           tr("The Xtream account of this entry is no longer saved."));
        return false;
    case library::EntryAccountStep::Load:
        break;
    }
    const Json& a = plan.account;
    load_xtream_account(json_text(a, "name"), json_text(a, "username"), json_text(a, "password"),
                        json_text(a, "server"), !browser::showing_watch_later(*_browser));
    return true;
}

// ---- Context menu ----

void MainWindow::show_context_menu(const QPoint& position) {
    if (!sidebar)
        return;
    QListWidgetItem* item = sidebar->itemAt(position);
    if (!item || item->flags() == Qt::NoItemFlags)
        return;
    QMenu menu(this);
    const QVariant data = item->data(Roles::RowData);

    // Category rows: starring, then protection.
    QString protect_name;
    if (browser::is_record_of(data, "category")) {
        const QString name = browser::variant_map(data).value(QStringLiteral("value")).toString();
        protect_name = name;
        const Json& stars = _library->favorite_categories;
        const bool starred = stars.is_array() && std::find(stars.begin(), stars.end(),
                                                           Json(name.toStdString())) != stars.end();
        menu.addAction(
            starred ? tr("Unstar Category") : tr("Star Category"), this, [this, name, starred] {
                if (starred)
                    unstar_category(name);
                else
                    star_category(name);
                if (browser::showing_category_list(*_browser) && !xtream::in_catalogue(*_xtream))
                    show_categories();
            });
    } else if (browser::is_record_of(data, "xtream-cat")) {
        const QVariantMap rec = browser::variant_map(data);
        const QString name = rec.value(QStringLiteral("name")).toString();
        const QString id = browser::id_text(rec.value(QStringLiteral("id")));
        protect_name = name;
        if (_is_xtream_category_favorite(name))
            menu.addAction(tr("Unstar Category"), this,
                           [this, name] { unstar_xtream_category(name); });
        else
            menu.addAction(tr("Star Category"), this,
                           [this, name, id] { star_xtream_category(name, id); });
    } else if (browser::is_record_of(data, "xtream-fav-category")) {
        const QString name =
            browser::variant_map(data).value(QStringLiteral("category_name")).toString();
        protect_name = name;
        menu.addAction(tr("Unstar Category"), this, [this, name] { unstar_xtream_category(name); });
    } else if (browser::is_record_of(data, "pseudo") ||
               browser::is_record_of(data, "xtream-root")) {
        return;
    }
    if (!protect_name.isEmpty()) {
        if (_is_category_protected(protect_name))
            menu.addAction(tr("Remove Parental Protection"), this,
                           [this, protect_name] { _remove_category_protection(protect_name); });
        else
            menu.addAction(tr("Add Parental Protection"), this,
                           [this, protect_name] { _add_category_protection(protect_name); });
    }

    if (protect_name.isEmpty() && browser::showing_watch_later(*_browser) &&
        browser::is_variant_map(data)) {
        // A watch-later row: its entry.
        const Json entry = variant_json(browser::variant_map(data));
        const QString key = json_text(entry, "key");
        menu.addAction(tr("Remove from Watch Later"), this,
                       [this, key] { remove_from_watch_later(key); });
        menu.addSeparator();
        library::_add_copy_title_action(&menu, json_text(entry, "name"));
    } else if (protect_name.isEmpty()) {
        // A stream row: a playlist channel, a search hit, an Xtream item, a favourite or a
        // recent stream.
        StreamRow r = stream_row(item);
        // A favourite row shows its category after the name: the stored record has both.
        if (browser::showing_favorites(*_browser))
            if (const auto at = library::_find_channel_by_url(_library->favorites, r.url)) {
                const Json& fav = _library->favorites[*at];
                if (!json_text(fav, "name").isEmpty())
                    r.name = json_text(fav, "name");
                r.category = json_text(fav, "category");
                r.logo = json_text(fav, "logo");
            }
        const QString kind = r.xtream.value(QStringLiteral("kind")).toString();
        if (kind == QLatin1String("vod") || kind == QLatin1String("series")) {
            const bool series = kind == QLatin1String("series");
            const QVariantMap meta = browser::variant_map(r.xtream.value(QStringLiteral("meta")));
            QVariant id =
                meta.value(series ? QStringLiteral("series_id") : QStringLiteral("stream_id"));
            if (browser::variant_empty(id))
                id = r.xtream.value(QStringLiteral("id"));
            Json entry = Json::object();
            entry["type"] = series ? "series" : "movie";
            entry["id"] = browser::id_text(id).toStdString();
            entry["name"] = r.name.toStdString();
            entry["meta"] = variant_json(meta);
            const QString ext = r.xtream.value(QStringLiteral("ext")).toString();
            if (!series && !ext.isEmpty())
                entry["ext"] = ext.toStdString();
            // The category it is listed in goes with it: Watch Later plays it under its lock.
            if (!r.category.isEmpty())
                entry["category"] = r.category.toStdString();
            // A reference to the account, never a copy of its password.
            Json account = xtream::account_reference(xtream::account(*_xtream));
            entry["account"] = account.is_null() ? Json::object() : account;
            menu.addAction(tr("Add to Watch Later"), this,
                           [this, entry] { add_to_watch_later(entry); });
        } else if (!r.url.isEmpty()) {
            if (is_favorite(r.url)) {
                const QString url = r.url;
                menu.addAction(tr("Remove from Favorites"), this, [this, url] {
                    remove_from_favorites(url);
                    if (browser::showing_favorites(*_browser))
                        show_favorites();
                });
            } else {
                StreamRow fav = r;
                // Favourite and recent rows carry no record: the open playlist may know more.
                if (fav.category.isEmpty() && fav.logo.isEmpty())
                    if (const std::optional<Channel> ch = _find_channel_by_url(fav.url)) {
                        fav.category = ch->category;
                        fav.logo = ch->logo;
                    }
                menu.addAction(tr("Add to Favorites"), this, [this, fav] {
                    add_to_favorites(fav.url, fav.name, fav.category, fav.logo);
                });
            }
        }
        // The row's programmes in the guide panel over the video; a search hit, a favourite or
        // a recent stream of the open playlist offers it too. The entries hold what they need
        // of the row: a refresh while the menu is open frees it.
        if (kind == QLatin1String("live"))
            menu.addAction(tr("TV Guide"), this, [this, ctx = _live_item_epg_context(item)] {
                if (ctx)
                    _open_epg_context(*ctx);
            });
        else if (!xtream::in_catalogue(*_xtream) &&
                 (channel_in(item->data(Roles::Record)) || _find_channel_by_url(r.url)))
            menu.addAction(tr("TV Guide"), this, [this, ctx = _playlist_item_epg_context(item)] {
                _open_epg_context(ctx);
            });
        if (!menu.isEmpty())
            menu.addSeparator();
        library::_add_copy_url_action(&menu, r.url, nullptr, this);
        library::_add_copy_title_action(&menu, r.name);
    }

    if (menu.isEmpty())
        return;
    const QPoint global = sidebar->viewport()->mapToGlobal(position);
    if (_library->_run_context_menu)
        _library->_run_context_menu(&menu, global);
    else
        menu.exec(global);
}
