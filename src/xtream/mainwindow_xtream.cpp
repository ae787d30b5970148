// The Xtream account in the window: its server requests and stream URLs, its activation, and
// the catalogue levels of the sidebar (root, category list, items) with their search. The
// catalogue requests wait on a worker under the loading overlay; only the newest one is shown.
#include "base/debug.h"
#include "base/guarded.h"
#include "base/json_text.h"
#include "base/json_variant.h"
#include "base/prompter.h"
#include "base/pysem.h"
#include "browser/browser_access.h"
#include "browser/channel_model.h"
#include "browser/search_state.h"
#include "browser/sidebar_state.h"
#include "browser/sorting.h"
#include "guide/guide_access.h"
#include "library/library_access.h"
#include "library/parental_rules.h"
#include "logos/logo_access.h"
#include "mainwindow/mainwindow.h"
#include "xtream/xtream_api.h"
#include "xtream/xtream_request_thread.h"
#include "xtream/xtream_state.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;

// A catalogue list that could not be loaded or shown: `failed` with the reason below it.
void warn_list_failed(MainWindow* window, const QString& failed, const QString& reason) {
    prompter().warning(window, MainWindow::tr("Xtream API"), failed + QLatin1Char('\n') + reason);
}

// The three kinds the catalogue knows. load_xtream_categories checks against this before the kind
// becomes part of a request or a key of the category cache.
bool valid_kind(const QString& kind) {
    return kind == QLatin1String("live") || kind == QLatin1String("vod") ||
           kind == QLatin1String("series");
}

} // namespace

// ---- Server interface ----

QString MainWindow::_normalize_xtream_server(const std::optional<QString>& server) {
    return xtream::normalize_server(server);
}

xtream::RequestSnapshot MainWindow::_xtream_request_snapshot() const {
    return _xtream_request_snapshot(_xtream->xtream_account);
}

// Copies what a request needs out of the account, so the result can be handed to another thread
// without reaching back into the window. The proxies are looked up just for an account that counts
// as configured; otherwise the field keeps its default.
xtream::RequestSnapshot MainWindow::_xtream_request_snapshot(const Json& account) const {
    xtream::RequestSnapshot s = xtream::account_snapshot(account, _entry_user_agent(account));
    if (s.configured)
        s.proxies = _entry_proxies(account);
    return s;
}

// A failure of a recognised reply kind is shown in translated words, and the raw message goes to
// the debug log. With other kinds the worker's own message is shown as it is.
QString MainWindow::_xtream_error_text(const WorkerError& err) const {
    const std::optional<xtream::ReplyProblem> problem = xtream::reply_problem_of_kind(err.kind);
    if (!problem)
        return err.message;
    debug_print(QStringLiteral("Xtream reply not usable: ") + err.message);
    return tr(xtream::reply_problem_words(*problem));
}

// Runs the request in the calling thread and hands the answer straight back, so the caller waits
// for the server. The catalogue lists go through _start_xtream_list_request instead.
nlohmann::ordered_json MainWindow::_xtream_request(const QString& action,
                                                   const nlohmann::ordered_json& extra_params,
                                                   double timeout) {
    return xtream::request(_xtream_request_snapshot(), action, extra_params, timeout);
}

nlohmann::ordered_json MainWindow::_xtream_request(const QString& action) {
    // The nullptr becomes a JSON null, meaning no parameters beyond the action.
    return _xtream_request(action, nullptr, xtream::DEFAULT_REQUEST_TIMEOUT);
}

// Throws std::runtime_error when no account is open, so a caller must be ready to catch it. An
// empty URL from the builder is returned as it is, and the caller has to check for it.
QString MainWindow::_xtream_build_url(const QString& kind, const nlohmann::ordered_json& stream_id,
                                      const QString& extension) {
    const Json& account = _xtream->xtream_account;
    if (!account.is_object() || account.empty())
        throw std::runtime_error("Xtream account is not configured");
    const QString url = xtream::build_stream_url(
        json_text(account, "server"), json_text(account, "username"),
        json_text(account, "password"), kind, stream_id, extension, _xtream->xtream_live_extension);
    if (!url.isEmpty())
        debug_print(xtream::stream_url_debug_lead(kind) + url);
    return url;
}

// Runs one catalogue request on a worker, replacing the one before. `build` runs on the worker
// right after the answer arrives, so it must not touch the window; `on_success` and `on_error` run
// in the window's thread. The caller puts the loading overlay up before calling and takes it down
// at the end of either callback, because the flag that lets others hide it is already cleared by
// then.
void MainWindow::_start_xtream_list_request(const QString& action,
                                            const nlohmann::ordered_json& params, double timeout,
                                            std::function<Json(const Json&)> build,
                                            std::function<void(std::shared_ptr<Json>)> on_success,
                                            std::function<void(const QString&)> on_error) {
    // The overlay on screen is this request's now: superseding the older one leaves it.
    _xtream->_list_overlay_shown = false;
    _supersede_xtream_list_request();
    const int token = ++_xtream->list_request_token;
    _xtream->_list_overlay_shown = true;
    // Taken here, in the window's thread, and copied into the worker's function. Switching
    // accounts while the request runs then cannot change the server or the credentials it uses.
    const xtream::RequestSnapshot snap = _xtream_request_snapshot();
    auto fn = [snap, timeout, build](const QString& a, const Json& p) {
        return build(xtream::request(snap, a, p, timeout));
    };
    auto* worker = new XtreamRequestThread(fn, action, params, this);
    _xtream->list_workers.insert(worker);
    connect(worker, &XtreamRequestThread::resultReady, this,
            [this, token, on_success](const XtreamAnswer& answer) {
                if (token != _xtream->list_request_token)
                    return;
                // Cleared before the callback, which may itself open another view and so supersede
                // list requests. Left set, the flag would let a later supersede or cancel act on
                // an overlay that is no longer this request's.
                _xtream->_list_overlay_shown = false;
                guarded(QStringLiteral("Xtream list failed: "), [&] { on_success(answer.data); });
            });
    connect(worker, &XtreamRequestThread::error, this,
            [this, token, on_error](const WorkerError& err) {
                if (token != _xtream->list_request_token)
                    return;
                _xtream->_list_overlay_shown = false;
                guarded(QStringLiteral("Xtream list failed: "),
                        [&] { on_error(_xtream_error_text(err)); });
            });
    // The set holds plain pointers, so a finished worker has to leave it before a later supersede
    // walks the set. The QPointer turns null if the object has gone by the time this runs.
    connect(worker, &QThread::finished, this,
            [this, guard = QPointer<XtreamRequestThread>(worker)] {
                if (guard)
                    _xtream->list_workers.remove(guard.data());
            });
    _xtream->_workers->start(worker);
}

// Makes the running list request late in two ways: the token moves on, so a queued answer fails
// its comparison, and the workers are retired. The overlay is hidden only while the flag says a
// list request owns it, so an overlay put up for other work stays. Calling this with nothing
// running just uses up a number.
void MainWindow::_supersede_xtream_list_request() {
    ++_xtream->list_request_token;
    // Cancelled, each runs out its request and reports nothing.
    for (XtreamRequestThread* w : QSet<XtreamRequestThread*>(_xtream->list_workers))
        _xtream->_workers->retire(w, this);
    _xtream->list_workers.clear();
    if (_xtream->_list_overlay_shown) {
        _xtream->_list_overlay_shown = false;
        hide_loading_overlay();
    }
}

// Called before the account changes or closes, so that neither a list nor a detail answer from the
// old account is shown under the new state.
void MainWindow::_end_xtream_requests() {
    _supersede_xtream_list_request();
    _supersede_detail_request();
}

// Returns true when there was a list request under the overlay to cancel, and false without
// changing anything otherwise, so the caller can tell whether its action was used up here.
bool MainWindow::_cancel_xtream_list_request() {
    if (!_xtream->_list_overlay_shown)
        return false;
    _supersede_xtream_list_request();
    debug_print(QStringLiteral("Xtream list request cancelled"));
    return true;
}

// ---- Activation ----

void MainWindow::load_xtream_account(const QString& name, const QString& username,
                                     const QString& password, const QString& server) {
    load_xtream_account(name, username, password, server, true);
}

// Activates an account: checks the input, merges it with the stored entry of the same name,
// switches the state over, saves the configuration and loads the guide. With show_root false it
// ends after the header is refreshed and leaves the sidebar's rows and the search text to the
// caller.
void MainWindow::load_xtream_account(const QString& raw_name, const QString& raw_username,
                                     const QString& raw_password, const QString& raw_server,
                                     bool show_root) {
    const QString server = _normalize_xtream_server(raw_server);
    const QString username = py_strip(raw_username).toString();
    const QString password = py_strip(raw_password).toString();
    QString name = py_strip(raw_name).toString();
    // A blank name takes the normalised server, so an account entered without a name is still
    // found again under the same key next time.
    if (name.isEmpty())
        name = server;
    const Json accounts = _get_xtream_accounts();
    // Stays null when no stored account has this name; `has` below then chooses the defaults. The
    // first match wins.
    Json stored;
    for (const Json& a : accounts)
        if (json_text(a, "name") == name) {
            stored = a;
            break;
        }
    // Refused before any state or setting is touched, so the account that was open stays open. The
    // name needs no test of its own: it can be empty only when the server is empty too.
    if (server.isEmpty() || username.isEmpty() || password.isEmpty()) {
        prompter().warning(this, tr("Xtream API"),
                           tr("Name, username, password, and server are required."));
        return;
    }
    const bool has = stored.is_object();
    // Takes the stored setting when it has content, else the switched-off default. An empty object
    // left in the configuration is thereby replaced by one with the expected keys.
    auto own = [&](const char* key, const Json& fallback) {
        const Json v = json_member(stored, key);
        return py_truth(v) ? v : fallback;
    };
    // The record is built key by key, and it replaces the stored entry further down. A setting of
    // the stored account that is neither copied here nor listed among the status keys below is
    // lost on activation, so a new account setting must be added here.
    Json record = Json::object();
    record["name"] = name.toStdString();
    record["username"] = username.toStdString();
    record["password"] = password.toStdString();
    record["server"] = server.toStdString();
    record["epg_url"] = has ? json_member_or(stored, "epg_url", "") : Json("");
    record["epg_auto"] = has ? json_member_or(stored, "epg_auto", true) : Json(true);
    record["epg_offset"] = has ? json_member_or(stored, "epg_offset", 0) : Json(0);
    record["epg_path"] = has ? json_member_or(stored, "epg_path", "") : Json("");
    record["userAgent"] = own("userAgent", {{"enabled", false}, {"value", ""}});
    record["proxy"] = own("proxy", {{"enabled", false}, {"name", ""}});

    // With no guide file recorded, looks for one already downloaded. The derived address wins when
    // automatic detection is on or no address is stored, but only if one could be derived. With
    // epg_auto on, a stored address A and a derived B, the cache is asked for B; if nothing can be
    // derived, it is asked for A. The derived address is used for this lookup and is not written
    // to epg_url.
    if (json_text(record["epg_path"]).isEmpty()) {
        QString guide_url = json_text(record["epg_url"]);
        if (py_truth(record["epg_auto"]) || guide_url.isEmpty()) {
            const QString derived = _compute_autodetect_epg_url(server, username, password);
            if (!derived.isEmpty())
                guide_url = derived;
        }
        if (const std::optional<QString> cached = _epg_cached_path_for_url(guide_url))
            record["epg_path"] = cached->toStdString();
    }
    // Old requests and playlist loads are ended before the new account is entered, so a late
    // answer cannot land in its catalogue.
    _end_xtream_requests();
    _supersede_playlist_loads();
    _xtream->enter_account(record);
    browser::forget_search_before_category(*_browser);

    // The stored list keeps the guide status of the activated account: the playlist manager
    // shows it until the next download rewrites it.
    Json kept = Json::array();
    Json status = Json::object();
    for (const Json& a : accounts) {
        if (json_text(a, "name") == name) {
            for (const char* k : {"epg_size", "epg_channels", "epg_programmes", "epg_last_update",
                                  "epg_last_error", "epg_last_failure"})
                if (a.contains(k))
                    status[k] = a[k];
            // Entries with this name are left out here and a single one is added after the loop,
            // so duplicates collapse into one and the activated account moves to the end:
            // activating A in A, B, C stores B, C, A.
            continue;
        }
        kept.push_back(a);
    }
    Json saved = record;
    saved.update(status);
    kept.push_back(std::move(saved));
    _update_config_value("xtreamAccounts", std::move(kept));
    _update_config_value("lastPlaylistType", "xtream");
    // Stores the record without the status keys, which are kept in the account list alone.
    _update_config_value("lastXtreamAccount", record);

    // The guide is filed under this prefix and the account's name. _forget_xtream_account builds
    // the same key to drop it, so the two must stay alike.
    _ensure_epg_index_loaded(QStringLiteral("xtream::") + name);
    QTimer::singleShot(guide::startup_sweep_delay_ms(*_guide), this,
                       &MainWindow::_maybe_run_startup_epg_reload);
    _apply_entry_network_to_player(record);
    current_playlist_name = _friendly_source_label(server, name);
    _refresh_playlist_header();
    if (!show_root)
        return;
    browser::forget_open_channels(*_browser);
    _clear_sidebar();
    if (searchEdit)
        searchEdit->clear();
    show_xtream_root(false);
}

// The remembered last account and the guide data are dropped whether or not the account is open.
// The rest resets the window, and is skipped when another account or none is on view.
void MainWindow::_forget_xtream_account(const QString& name) {
    if (json_text(config.value("lastXtreamAccount", Json()), "name") == name)
        _update_config_value("lastXtreamAccount", Json::object());
    guide::forget_source(*_guide, QStringLiteral("xtream::") + name);
    if (!_xtream->xtream_mode || json_text(_xtream->xtream_account, "name") != name)
        return;
    debug_print(QStringLiteral("[XTREAM] Removed account '") + name +
                QStringLiteral("' is open - leaving it"));
    // Requests end while the account is still entered; after that the state, the live guide, the
    // sidebar and the titles are emptied in turn, so nothing on screen still refers to the removed
    // account.
    _end_xtream_requests();
    _xtream->leave_account();
    _set_current_live_epg(nullptr);
    browser::leave_open_source(*_browser);
    _clear_sidebar();
    current_playlist_name.clear();
    _refresh_window_title();
    _refresh_playlist_header();
}

// ---- Root and category lists ----

void MainWindow::show_xtream_root() {
    show_xtream_root(false);
}

// Lists the library rows, the three catalogue kinds and the starred rows. It needs no server
// answer, so it also serves as the place to return to when a category list turns out empty.
void MainWindow::show_xtream_root(bool keep_video_page) {
    // A list still on its way would otherwise replace the root when it arrives.
    _supersede_xtream_list_request();
    _reset_offline_playback_if_active();
    if (!keep_video_page)
        _show_video_page();
    browser::enter_category_list(*_browser);
    _clear_sidebar();
    browser::close_category(*_browser);
    _set_search_state(false, tr("Search streams..."), tr("Choose a category first to search."),
                      true);
    if (sidebar) {
        _add_library_rows();
        for (const char* kind : {"live", "vod", "series"}) {
            const QString k = QString::fromLatin1(kind);
            auto* item = new QListWidgetItem(_xtream_kind_label(k));
            item->setData(browser::SidebarItemRoles::RowData,
                          browser::SidebarRowData::xtream_root(k));
            sidebar->addItem(item);
        }
        _add_starred_xtream_rows();
    }
    // show_xtream_search_results chooses what to filter by this level. At "root" it filters no
    // catalogue list, which matches the search field's state set above.
    _xtream->xtream_level = QStringLiteral("root");
    _refresh_window_title(tr("Xtream API"));
}

// Fetches the kind's categories, caches them and lists them. An unknown kind is ignored before
// anything changes on screen.
void MainWindow::load_xtream_categories(const QString& kind) {
    if (!valid_kind(kind))
        return;
    _xtream->xtream_current_kind = kind;
    if (searchEdit)
        searchEdit->clear();
    // The overlay must be up before the request starts, because _start_xtream_list_request records
    // it as its own from then on.
    show_loading_overlay(tr("Loading {kind} categories...")
                             .replace(QStringLiteral("{kind}"), _xtream_kind_label(kind)));
    const QString failed = tr("Failed to load categories:");
    _start_xtream_list_request(
        xtream::categories_action(kind), nullptr, xtream::DEFAULT_REQUEST_TIMEOUT,
        [](const Json& answer) { return xtream::normalize_categories(answer); },
        [this, kind, failed](std::shared_ptr<Json> answer) {
            const Json& categories = *answer;
            // Cached before the list is shown, so a failure while filling the sidebar does not
            // cost the answer. The search and _show_cached_or_load_categories read this cache.
            _xtream->xtream_categories_cache[kind.toStdString()] = categories;
            try {
                show_xtream_categories(kind, categories, false, false);
            } catch (const std::exception& e) {
                warn_list_failed(this, failed, error_text(e));
            }
            hide_loading_overlay();
        },
        [this, failed](const QString& message) {
            warn_list_failed(this, failed, message);
            hide_loading_overlay();
        });
}

// Lists categories from a fresh answer, the cache or a filtered copy. `from_search` marks the
// filtered copy: if that is empty, the empty list stays on view so the query can be changed, while
// an empty full list gives a notice and goes back to the root.
void MainWindow::show_xtream_categories(const QString& kind,
                                        const nlohmann::ordered_json& categories,
                                        bool keep_video_page, bool from_search) {
    _reset_offline_playback_if_active();
    if (!keep_video_page)
        _show_video_page();
    _sidebar_state->_suppress_category_scroll_updates = true;
    browser::enter_category_list(*_browser);
    _clear_sidebar();
    _set_search_state(true, tr("Search categories..."), QString(), !from_search);
    const bool empty = !categories.is_array() || categories.empty();
    if (empty && !from_search) {
        prompter().information(this, tr("Xtream API"), tr("No items in this category."));
        show_xtream_root(false);
        return;
    }
    // Starred categories first, each group in the configured order.
    QStringList names;
    if (categories.is_array())
        for (const Json& c : categories)
            names << json_text(c, "name");
    const Json starred = _get_xtream_favorite_categories();
    const Json locked = _get_protected_categories();
    const QString locked_tip = tr("{name} (Protected)");
    const QString order = json_text(_sidebar_state->category_sort_order);
    std::vector<size_t> first, rest;
    // The loop keeps the sorted order within both groups. With News, Sport, Art sorted by name the
    // indices come as 2, 0, 1; if Sport is starred, `first` holds 1 and `rest` holds 2, 0, so the
    // rows read Sport, Art, News.
    for (size_t i : sorting::sorted_indices(names, order))
        (parental::is_starred(starred, names[static_cast<qsizetype>(i)]) ? first : rest)
            .push_back(i);
    first.insert(first.end(), rest.begin(), rest.end());
    if (sidebar) {
        for (size_t i : first) {
            const Json& c = categories[i];
            const QString raw = json_text(c, "name");
            // Two names for a category without one: `match` is untranslated, since it is compared
            // with the protected list and stored in the row, and must not change with the
            // language. `shown` is the translated text.
            const QString match = raw.isEmpty() ? QStringLiteral("Unnamed") : raw;
            const QString shown = raw.isEmpty() ? tr("Unnamed") : raw;
            const bool is_locked = parental::is_protected(locked, match);
            auto* item = new QListWidgetItem(
                parental::category_prefix(parental::is_starred(starred, raw), is_locked) + shown);
            const Json id = json_member(c, "id");
            QVariantMap data = browser::SidebarRowData::xtream_cat(kind, json_text(id), match);
            // A category without an id gets a row without the key, rather than one with an empty
            // text that would look like an id.
            if (id.is_null())
                data.remove(QStringLiteral("id"));
            item->setData(browser::SidebarItemRoles::RowData, data);
            _apply_item_tooltip(
                item,
                is_locked ? QString(locked_tip).replace(QStringLiteral("{name}"), match) : shown);
            sidebar->addItem(item);
        }
    }
    _xtream->xtream_level = QStringLiteral("category_list");
    _refresh_window_title(_xtream_kind_label(kind));
    // With a position remembered, restoring it is left to _restore_category_scroll. Otherwise the
    // suppression set above is lifted in a later turn of the event loop, after the new rows have
    // been added.
    if (_sidebar_state->_xtream_category_scroll)
        _restore_category_scroll(QStringLiteral("xtream"));
    else
        QTimer::singleShot(0, this, [this] { _clear_category_scroll_suppress(); });
}

// ---- Category items ----

void MainWindow::load_xtream_items_for_category(const QString& kind, const QString& category_id,
                                                const QString& category_name) {
    // Without an id there is nothing to ask the server for; this returns before the overlay goes
    // up.
    if (category_id.isEmpty())
        return;
    show_loading_overlay(
        tr("Loading {name}...")
            .replace(QStringLiteral("{name}"), category_name.isEmpty() ? kind : category_name));
    if (searchEdit)
        searchEdit->clear();
    const QString failed = tr("Failed to load items:");
    const QString action = xtream::items_action(kind);
    // No request will run in this case, so the overlay shown above has to be hidden here.
    if (action.isEmpty()) {
        warn_list_failed(this, failed, tr("Unknown catalogue kind: %1").arg(kind));
        hide_loading_overlay();
        return;
    }
    // Copies, because `build` below runs on the worker, where the window's account may change at
    // the same time.
    const Json account = _xtream->xtream_account;
    const QString live_ext = _xtream->xtream_live_extension;
    auto build = [kind, account, live_ext](const Json& answer) {
        const QString server = json_text(account, "server");
        const QString user = json_text(account, "username");
        const QString pass = json_text(account, "password");
        // The builder calls back for a stream URL with the item's id and extension. Making the
        // URLs here, on the worker, keeps a large category from holding up the window.
        return xtream::build_items(answer, kind, [&](const Json& id, const QString& ext) {
            return xtream::build_stream_url(server, user, pass, QStringLiteral("live"), id, ext,
                                            live_ext);
        });
    };
    _start_xtream_list_request(
        action, {{"category_id", category_id.toStdString()}}, xtream::XTREAM_CATEGORY_ITEMS_TIMEOUT,
        build,
        [this, kind, category_name, failed](std::shared_ptr<Json> items) {
            // An empty category leaves the sidebar, the level and the items listed before as they
            // were; the user just gets the notice.
            if (items->empty()) {
                prompter().information(this, tr("Xtream API"), tr("No items in this category."));
                hide_loading_overlay();
                return;
            }
            try {
                // The full list is kept by shared pointer: the renderer reads it without a copy,
                // and the search filters it.
                _xtream->xtream_current_items = std::move(items);
                // Must come before rendering, which reads the open category's name into what the
                // rows share.
                browser::open_category(*_browser, category_name);
                _render_xtream_items(_xtream->xtream_current_items);
                _xtream->xtream_level = QStringLiteral("items");
                _set_search_state(true, _xtream_search_placeholder(kind), QString(), true);
            } catch (const std::exception& e) {
                warn_list_failed(this, failed, error_text(e));
            }
            hide_loading_overlay();
        },
        [this, failed](const QString& message) {
            warn_list_failed(this, failed, message);
            hide_loading_overlay();
        });
}

// For a list the caller keeps: it is copied into shared ownership, as the rows are made later and
// need it to stay alive. Anything but an array is shown as an empty list.
void MainWindow::_render_xtream_items(const nlohmann::ordered_json& items) {
    _render_xtream_items(std::make_shared<const Json>(items.is_array() ? items : Json::array()));
}

// A category's rows being made for the stepped renderer, in slices of a few ms.
struct XtreamRowsJob {
    // What every row shares, made once; the rows' makers hold it, not the job.
    struct Shared {
        // Held by the row makers, so the items outlive both the job and a change of
        // xtream_current_items.
        std::shared_ptr<const Json> list;
        Json category;
        Json account_ref;
        QString unnamed;
        std::optional<QIcon> icon;
    };
    quint64 request = 0; // the sidebar's fill request it belongs to
    int search_id = 0;   // the search it was made for; the renderer drops it after another
    QString sort_order;
    QString title;
    std::shared_ptr<Shared> shared;
    // Names for the sort, then the rows in order.
    QStringList names;
    // False while names are still being gathered or sorted; true once rows can be made in their
    // final order.
    bool ordered = false;
    std::vector<size_t> order; // empty: the list's own order
    // Counts through the names first, then starts again at 0 for the rows.
    size_t pos = 0;
    std::vector<PendingSearchRow> rows;
};

// Clears the sidebar at once and sets up the job. Small lists are finished within this call; for
// longer ones the rows follow in later turns, so a caller must not expect them to be there on
// return.
void MainWindow::_render_xtream_items(std::shared_ptr<const nlohmann::ordered_json> list) {
    if (!list || !list->is_array())
        list = std::make_shared<const Json>(Json::array());
    _show_video_page();
    browser::enter_category_rows(*_browser);
    _clear_sidebar();
    _scroll_sidebar_to_top();

    auto job = std::make_shared<XtreamRowsJob>();
    // A later view clears the sidebar, which makes this request late.
    job->request = _next_sidebar_request();
    job->search_id = _search->_current_search_id;
    job->sort_order = json_text(_sidebar_state->channel_sort_order);
    job->title = _xtream->xtream_current_kind ? _xtream_kind_label(*_xtream->xtream_current_kind)
                                              : QString();
    auto shared = std::make_shared<XtreamRowsJob::Shared>();
    shared->list = list;
    const std::optional<QString>& category = browser::current_category(*_browser);
    shared->category = category ? Json(category->toStdString()) : Json();
    shared->account_ref = xtream::account_reference(_xtream->xtream_account);
    shared->unnamed = tr("Unnamed");
    if (const QIcon* icon = logos::default_row_icon(*_logos))
        shared->icon = *icon;
    job->shared = std::move(shared);
    // No sorting pass is needed when the configured order leaves the list alone or there are fewer
    // than two items.
    job->ordered = !sorting::reorders(job->sort_order) || list->size() < 2;
    if (!job->ordered)
        job->names.reserve(static_cast<qsizetype>(list->size()));
    job->rows.reserve(list->size());
    // Up to and including the limit the list is prepared whole in this call; from one more item on
    // it is cut into slices and sorted on the worker.
    _prepare_xtream_rows(job, list->size() <= size_t{SIDEBAR_SORT_ON_WORKER_FROM});
    QTimer::singleShot(0, this, [this] { _scroll_sidebar_to_top(); });
}

// Works through the job in two passes, names for the sort and then rows, and comes back to itself
// from the timer or from the sort's callback. The position and the phase are in the job, so a call
// just continues. A job whose sidebar request is no longer current ends here without a trace.
void MainWindow::_prepare_xtream_rows(const std::shared_ptr<XtreamRowsJob>& job, bool whole) {
    if (!_is_current_sidebar_request(job->request))
        return;
    const std::shared_ptr<const XtreamRowsJob::Shared> shared = job->shared;
    const Json& list = *shared->list;
    const size_t n = list.size();
    QElapsedTimer clock;
    clock.start();
    // The clock is read at multiples of 256 only, to keep its cost out of the loop: at 300 this is
    // false at once, at 512 the time is checked. As the position is advanced before the test, a
    // slice always gets further before it can stop.
    const auto out_of_time = [&] {
        return !whole && job->pos % 256 == 0 && clock.elapsed() >= SIDEBAR_GATHER_SLICE_MS;
    };
    // A step in a later turn, dropped once another list has been asked for.
    const auto later = [this, request = job->request](std::function<void()> step) {
        QTimer::singleShot(0, this, [this, request, step = std::move(step)] {
            guarded(QStringLiteral("[SIDEBAR] Could not list the category: "), [&] {
                if (_is_current_sidebar_request(request))
                    step();
            });
        });
    };
    const auto go_on_later = [this, job, later] {
        later([this, job] { _prepare_xtream_rows(job, false); });
    };

    if (!job->ordered) {
        while (job->pos < n) {
            job->names << json_text(list[job->pos++], "name");
            if (out_of_time())
                return go_on_later();
        }
        // The names are complete; the row pass counts from the start again.
        job->pos = 0;
        // A short list goes on in this call, with its rows made at once.
        _sort_sidebar_names(std::exchange(job->names, {}), job->sort_order, job->request, !whole,
                            [this, job, whole](std::optional<std::vector<size_t>> order) {
                                if (order)
                                    job->order = std::move(*order);
                                else
                                    debug_print("[SIDEBAR] Could not sort the items: ",
                                                "listed in server order");
                                // Set before going on, even after a failed sort; otherwise the
                                // next call would gather and sort the names again.
                                job->ordered = true;
                                _prepare_xtream_rows(job, whole);
                            });
        return;
    }

    // Each row is made when its chunk is added, so a large category costs the first chunk only.
    while (job->pos < n) {
        // Turns a place in the display into an index of the list: with the order 2, 0, 1 the first
        // row shows item 2.
        const size_t i = job->order.empty() ? job->pos : job->order[job->pos];
        ++job->pos;
        PendingSearchRow r;
        r.logo = json_text(list[i], "logo");
        // Captures the shared data and an index, not the item or the job, so a waiting row costs
        // little and the job can be freed once its rows are handed over.
        r.make = [shared, i, this](QListWidgetItem& row) {
            const Json& it = (*shared->list)[i];
            const QString raw = json_text(it, "name");
            const QString name = raw.isEmpty() ? shared->unnamed : raw;
            const QString url = json_text(it, "url");
            Json meta = xtream::row_meta(it, shared->category, shared->account_ref);
            // The record carries the name as shown, so an item without one is stored under the
            // same replacement text that its row displays.
            meta["name"] = name.toStdString();
            row.setText(name);
            row.setData(browser::SidebarItemRoles::Url, url);
            row.setData(browser::SidebarItemRoles::Name, name);
            row.setData(browser::SidebarItemRoles::Record, json_variant(meta));
            if (json_text(it, "kind") == QLatin1String("live"))
                debug_print(QStringLiteral("xtream live item url stored: '") + url +
                            QStringLiteral("' id=") + xtream::id_text(json_member(it, "id")) +
                            QStringLiteral(" name='") + name + QLatin1Char('\''));
            if (shared->icon && !shared->icon->isNull())
                row.setIcon(*shared->icon);
            // One row height for all that fit on a line: the list never measures them.
            _give_plain_row_size(row, name);
            _apply_item_tooltip(&row, name);
        };
        job->rows.push_back(std::move(r));
        // If the time is up exactly at the last item, the next call finds nothing left in the loop
        // and goes straight to handing over the rows.
        if (out_of_time())
            return go_on_later();
    }

    // The rows go to the stepped renderer that search results use, all at once and after the last
    // is prepared, so it never meets a half-filled list. The id ties them to the search that was
    // current when the job was made.
    _search->_pending_search_items = std::move(job->rows);
    _search->_pending_search_index = 0;
    _search->_pending_search_id = job->search_id;
    _search->_pending_title_refresh = job->title;
    // An empty list has no chunk to render, so the title is refreshed here instead.
    const auto list_rows = [this] {
        if (!_search->_pending_search_items.empty())
            _render_next_search_chunk();
        else
            _refresh_window_title(_search->_pending_title_refresh);
    };
    if (whole) {
        list_rows();
        // The guide of the first rows, as soon as they are listed.
        _refresh_visible_epg();
        return;
    }
    // A long list is listed in a turn of its own, not after a slice of making its rows, and
    // the guide of its first rows comes in the turn after.
    later([this, list_rows, later] {
        list_rows();
        later([this] { _refresh_visible_epg(); });
    });
}

// Lists the open category again from the stored items, without asking the server. With none stored
// it does nothing.
void MainWindow::_redisplay_xtream_items() {
    if (_xtream->xtream_current_items && !_xtream->xtream_current_items->empty())
        _render_xtream_items(_xtream->xtream_current_items);
}

// ---- Catalogue search ----

void MainWindow::show_xtream_search_results(const QString& text) {
    if (!_xtream->xtream_mode)
        return;
    const QString query = py_lower(py_strip(text));
    // A list of the library on view is searched for its own entries, by the same rule.
    if (const std::optional<browser::LibraryView> list = browser::library_view_on_view(*_browser)) {
        // The same query again would rebuild an identical list, so it stops here.
        if (query == library::list_search(*_library))
            return;
        library::set_list_search(*_library, query);
        switch (*list) {
        case browser::LibraryView::Favorites:
            show_favorites();
            break;
        case browser::LibraryView::Recent:
            show_recent_channels();
            break;
        case browser::LibraryView::WatchLater:
            show_watch_later();
            break;
        }
        return;
    }
    if (_xtream->xtream_level == QLatin1String("category_list") && _xtream->xtream_current_kind) {
        const QString kind = *_xtream->xtream_current_kind;
        const Json cached = json_member_or(_xtream->xtream_categories_cache,
                                           kind.toStdString().c_str(), Json::array());
        // A blank query counts as the full list, not as a search result, so the empty-list notice
        // applies to it; filtered results are passed with from_search true.
        if (query.isEmpty())
            show_xtream_categories(kind, cached, true, false);
        else
            show_xtream_categories(kind, xtream::filter_by_name(cached, query), true, true);
    } else if (_xtream->xtream_level == QLatin1String("items")) {
        // Filtering starts from the full stored items, not from the rows on view, so shortening
        // "news" to "ne" brings back rows the longer query had hidden. The stored list itself is
        // not changed by a search.
        if (query.isEmpty())
            _render_xtream_items(_xtream->xtream_current_items);
        else
            _render_xtream_items(xtream::filter_by_name(*_xtream->xtream_current_items, query));
    }
}

// The kind's categories from the cache when it holds some, else from the server.
void MainWindow::_show_cached_or_load_categories() {
    // With no kind chosen this is empty. The cache is filled under valid kinds only, so the call
    // falls through to load_xtream_categories, which ignores an empty kind.
    const QString kind = _xtream->xtream_current_kind.value_or(QString());
    const Json cached = json_member(_xtream->xtream_categories_cache, kind.toStdString().c_str());
    if (cached.is_array() && !cached.empty())
        show_xtream_categories(kind, cached, true, false);
    else
        load_xtream_categories(kind);
}
