// The main window's favourites, watch-later, recent and history lists: the window holds the
// lists, the plain functions of library_lists decide, and every change is stored at once.
#include "browser/browser_access.h"
#include "config/config_state.h"
#include "library/library_state.h"
#include "library/profile_state.h"
#include "mainwindow/mainwindow.h"

#include "base/prompter.h"
#include "library/library_lists.h"
#include "library/library_menus.h"

#include <QDir>

namespace {

// Any kind of notice other than Information and Warning opens no box, so a caller can hand over a
// change's notice without looking at it first.
void show_notice(QWidget* parent, const library::Notice& notice) {
    if (notice.kind == library::Notice::Kind::Information)
        prompter().information(parent, notice.title, notice.text);
    else if (notice.kind == library::Notice::Kind::Warning)
        prompter().warning(parent, notice.title, notice.text);
}

} // namespace

// Reads the stored list and returns it normalized without touching the held one. Assigning it is
// left to the caller, which lets _refresh_library_lists compare the two before it replaces
// anything.
nlohmann::ordered_json MainWindow::load_history() {
    return _normalize_history_entries(_get_config_list("playlistHistory"));
}

nlohmann::ordered_json
MainWindow::_normalize_history_entries(const nlohmann::ordered_json& entries) const {
    return library::_normalize_history_entries(entries);
}

nlohmann::ordered_json MainWindow::load_favorites() {
    return library::load_favorites(_get_config_list("favorites"));
}

nlohmann::ordered_json MainWindow::load_recent_channels() {
    return library::load_recent_channels(_get_config_list("recentChannels"));
}

// The saved playlists are read from the configuration at each call, so a name resolved here
// follows the record as it is now.
QString MainWindow::_resolve_playlist_name(const QString& source,
                                           const std::optional<QString>& provided_name) const {
    return library::_resolve_playlist_name(source, provided_name,
                                           _get_config_dict("savedPlaylists"));
}

// The library function works out a new list and says whether it differs in a way that counts.
// Without a change the held list, the stored one and the menu all stay as they are.
void MainWindow::add_to_history(const QString& url, const std::optional<QString>& name) {
    auto change =
        library::add_to_history(_library->history, url, name, _get_config_dict("savedPlaylists"));
    if (!change.changed)
        return;
    // The held list has to be replaced first: save_history and update_history_menu both take no
    // argument and read it from _library.
    _library->history = std::move(change.list);
    save_history();
    update_history_menu();
}

// Writes the held list whole under its key, so a caller changes _library->history before calling
// this.
void MainWindow::save_history() {
    _update_config_value("playlistHistory", _library->history);
}

void MainWindow::save_recent_channels() {
    _update_config_value("recentChannels", _library->recent_channels);
}

void MainWindow::clear_history() {
    // An explicit empty array, since a default-made json value is null and the key would then no
    // longer hold a list.
    _library->history = nlohmann::ordered_json::array();
    save_history();
    update_history_menu();
}

void MainWindow::add_recent_channel(const QString& name, const QString& url,
                                    const std::optional<QString>& resume_key,
                                    const std::optional<QString>& entry_type,
                                    const nlohmann::ordered_json& epg_ctx, const QString& category,
                                    const QString& logo) {
    auto change = library::add_recent_channel(_library->recent_channels, name, url, resume_key,
                                              entry_type, epg_ctx, category, logo);
    if (!change.changed)
        return;
    // Same order as for the history: the save and the menu below both read the held list.
    _library->recent_channels = std::move(change.list);
    save_recent_channels();
    update_recent_menu();
}

void MainWindow::_record_last_channel(const QString& name, const QString& url,
                                      const QString& category, const QString& logo) {
    // The record is built afresh for each channel and goes straight to the configuration. Unlike
    // the lists, it has no copy in _library to keep in step.
    nlohmann::ordered_json last = library::_record_last_channel(name, url, category, logo);
    // An episode keeps its series, which places it at the next start.
    if (const QString series = _known_episode_series(url); !series.isEmpty())
        last["series_id"] = series.toStdString();
    _update_config_value("lastChannel", std::move(last));
}

// The notice is shown whether or not the list changed, so a refused entry can still be explained.
// A changed list is held and saved before the message opens.
void MainWindow::add_to_watch_later(const nlohmann::ordered_json& entry) {
    auto change = library::add_to_watch_later(_library->watch_later, entry);
    if (change.changed) {
        _library->watch_later = std::move(change.list);
        _save_watch_later();
    }
    show_notice(this, change.notice);
}

void MainWindow::remove_from_watch_later(const QString& key) {
    auto change = library::remove_from_watch_later(_library->watch_later, key,
                                                   _library->current_watch_later_entry);
    if (change.changed) {
        _library->watch_later = std::move(change.list);
        _save_watch_later();
        // The view is drawn again only while watch later is what the browser shows, and only after
        // the held list was replaced.
        if (browser::showing_watch_later(*_browser))
            show_watch_later();
    }
    show_notice(this, change.notice);
}

void MainWindow::add_to_favorites(const QString& url, const std::optional<QString>& name,
                                  const QString& category, const QString& logo) {
    // An episode keeps its series, which places it at the next start.
    auto change = library::add_to_favorites(_library->favorites, url, name, category, logo,
                                            _known_episode_series(url));
    if (!change.changed)
        return;
    _library->favorites = std::move(change.list);
    save_favorites();
}

void MainWindow::remove_from_favorites(const QString& url) {
    auto change = library::remove_from_favorites(_library->favorites, url);
    if (!change.changed)
        return;
    _library->favorites = std::move(change.list);
    save_favorites();
}

// Asks the held list, not the configuration, so the answer follows an add or a remove as soon as
// that list is replaced.
bool MainWindow::is_favorite(const QString& url) const {
    return library::is_favorite(_library->favorites, url);
}

void MainWindow::save_favorites() {
    _update_config_value("favorites", _library->favorites);
}

// Starred categories have no save method of their own: this and unstar_category each write the key
// directly, and the name must stay the same in both and in _refresh_library_lists.
void MainWindow::star_category(const QString& category) {
    auto change = library::star_category(_library->favorite_categories, category);
    if (!change.changed)
        return;
    _library->favorite_categories = std::move(change.list);
    _update_config_value("favoriteCategories", _library->favorite_categories);
}

void MainWindow::unstar_category(const QString& category) {
    auto change = library::unstar_category(_library->favorite_categories, category);
    if (!change.changed)
        return;
    _library->favorite_categories = std::move(change.list);
    _update_config_value("favoriteCategories", _library->favorite_categories);
}

void MainWindow::_refresh_library_lists() {
    // Read anew before the deferred start took the long lists made from the start's read:
    // those are of the old record.
    if (_library->_long_lists_waiting)
        _hold_long_lists();
    // A key listed here keeps its held list, whatever the fresh read gives, so a change made in
    // this window is not overwritten by the record read anew.
    const auto& dirty = _cfg->_config_store.dirty_keys;
    // Returns true only when the held list was replaced, which is what decides whether a menu is
    // rebuilt. The fresh list is an argument and so is loaded before the check: with
    // "recentChannels" dirty, load_recent_channels() still runs, its result is dropped and the
    // recent menu is left alone.
    auto take = [&dirty](const char* key, nlohmann::ordered_json& held,
                         nlohmann::ordered_json fresh) {
        if (dirty.count(key) || held == fresh)
            return false;
        held = std::move(fresh);
        return true;
    };
    if (take("playlistHistory", _library->history, load_history()))
        update_history_menu();
    // The result is dropped here, as for the starred categories and watch later: no menu is filled
    // from these lists.
    take("favorites", _library->favorites, load_favorites());
    take("favoriteCategories", _library->favorite_categories,
         library::load_favorite_categories(_get_config_list("favoriteCategories")));
    take("watchLater", _library->watch_later, _get_watch_later());
    if (take("recentChannels", _library->recent_channels, load_recent_channels()))
        update_recent_menu();
}

void MainWindow::copy_stream_url(const QString& url) {
    library::copy_stream_url(url, this);
}

void MainWindow::copy_stream_title(const QString& title) {
    library::copy_stream_title(title);
}

// Choosing an entry loads or plays it through the channel browser, which connects its own
// handlers once it exists; until then the entries only list the streams.
void MainWindow::update_history_menu() {
    library::fill_history_menu(
        historyMenu, _library->history,
        [this](const library::HistorySelection& sel) { on_history_selected(sel); });
}

void MainWindow::on_history_selected(const library::HistorySelection& selection) {
    // An entry without an address has nothing to load, so choosing it does nothing.
    if (selection.url.isEmpty())
        return;
    // An empty name is passed on as no name at all: "" becomes nullopt, while "News" arrives as
    // "News".
    load_playlist_from_url(selection.url,
                           selection.name.isEmpty() ? std::nullopt : std::optional(selection.name));
}

void MainWindow::update_recent_menu() {
    library::fill_recent_menu(
        recentMenu, _library->recent_channels,
        [this](const library::RecentSelection& sel) { on_recent_channel_selected(sel); });
}

// ---- The long lists at start ----

void MainWindow::_hold_long_lists() {
    // Makes the long lists from the configuration at once, in this call, without a build begun
    // earlier.
    _hold_long_lists(library::long_lists_of(config));
}

// The flag and any build still kept are cleared before the lists are held. A later
// _take_start_lists then returns at once and cannot put lists of an earlier read over these.
void MainWindow::_hold_long_lists(library::LongLists lists) {
    _library->_long_lists_waiting = false;
    _library->_start_lists.reset();
    library::hold_list(*_library, library::List::WatchLater, std::move(lists.watch_later));
    library::hold_list(*_library, library::List::Favorites, std::move(lists.favorites));
}

void MainWindow::_begin_start_lists(std::shared_ptr<library::LongListsBuild> build) {
    // Set even when the build is null or belongs to another file. The lists are still owed then,
    // and _take_start_lists makes them from the configuration.
    _library->_long_lists_waiting = true;
    // Only a build of the file the store read is of the record it holds.
    if (build && build->path() == QDir(config_dir).filePath(QStringLiteral("config.json")))
        _library->_start_lists = std::move(build);
}

void MainWindow::_take_start_lists() {
    // Reads and clears the flag in one step, so only the first call after _begin_start_lists does
    // the work. A second call, or one after _refresh_library_lists already held the lists, finds
    // false and leaves them alone.
    if (!std::exchange(_library->_long_lists_waiting, false))
        return;
    // The build is moved out of the shared state, and this local pointer keeps it alive while its
    // result is taken.
    const std::shared_ptr<library::LongListsBuild> build =
        std::exchange(_library->_start_lists, nullptr);
    // Made long before the first frame is painted; a loaded machine may still be at it.
    std::optional<library::LongLists> lists = build ? build->take(config) : std::nullopt;
    // With no build, or one that gives no lists, they are made here from the configuration, so the
    // lists are held on either path.
    _hold_long_lists(lists ? std::move(*lists) : library::long_lists_of(config));
}
