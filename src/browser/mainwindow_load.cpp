// Loading a parsed playlist into the channel browser: the channel model, the open source, the
// entry's network settings, the history, the first sidebar view and the delayed guide check.
#include "base/debug.h"
#include "base/guarded.h"
#include "browser/browser_state.h"
#include "browser/channel_model.h"
#include "browser/playlist_prepare.h"
#include "browser/sidebar_state.h"
#include "mainwindow/mainwindow.h"
#include "playlists/playlist_state.h"
#include "workers/pool_dispose.h"
#include "xtream/xtream_access.h"

#include <QLineEdit>
#include <QStackedWidget>

#include <exception>
#include <utility>

namespace {

// What a load switches to, made before anything of the window changes.
struct PreparedPlaylist {
    browser::PreparedChannels model;
    QString key;
    QString label;
    nlohmann::ordered_json entry = nullptr;
};

// Each playlist keeps its own place in its category list; one not seen before opens at the top.
void switch_category_scroll(SidebarState& state, const QString& source) {
    if (state._playlist_category_scroll_source == source)
        return;
    if (state._playlist_category_scroll)
        state._category_scroll_by_source.insert(state._playlist_category_scroll_source,
                                                *state._playlist_category_scroll);
    state._playlist_category_scroll_source = source;
    const auto kept = state._category_scroll_by_source.constFind(source);
    state._playlist_category_scroll = kept != state._category_scroll_by_source.constEnd()
                                          ? std::optional<int>(*kept)
                                          : std::nullopt;
}

} // namespace

bool MainWindow::_load_playlist_data(const QString& data, const QString& source,
                                     const std::optional<QString>& name,
                                     const std::optional<QList<Channel>>& given,
                                     std::shared_ptr<browser::PreparedChannels> prepared) {
    const bool named = name && !name->isEmpty();
    PreparedPlaylist next;
    try {
        if (prepared) {
            next.model = std::move(*prepared);
        } else {
            const QList<Channel> parsed = given ? *given : _playlists->_playlist_parser(data);
            next.model = *browser::prepare_channels(parsed);
        }
        next.key = named ? *name : source;
        next.label = _friendly_source_label(source, name.value_or(QString()));
        if (named) {
            const nlohmann::ordered_json saved = _get_config_dict("savedPlaylists");
            const auto it = saved.find(name->toStdString());
            if (it != saved.end())
                next.entry = *it;
        }
    } catch (const std::exception& e) {
        // The previous playlist, its view and Xtream state stay as they were.
        debug_print(QStringLiteral("[PLAYLIST] Could not load playlist: ") + error_text(e));
        return false;
    }

    // Leave the Xtream account and whatever list was shown: the old view, its flags and its way
    // back would point into the previous playlist.
    _end_xtream_requests();
    xtream::leave_account(*_xtream);
    // The previous playlist's model is freed away from this thread: at a million channels that
    // alone would hold the window for a long turn.
    dispose_on_pool(std::exchange(*_browser, {}));
    if (rightStack)
        rightStack->setCurrentIndex(0);

    _browser->channels = std::move(next.model.channels);
    if (next.model.sort_keys && next.model.sort_keys->size() == _browser->channels.size())
        _browser->channels.set_sort_keys(std::move(next.model.sort_keys));
    current_playlist_key = next.key;
    current_playlist_name = next.label;
    current_playlist_source = source;
    switch_category_scroll(*_sidebar_state, source);
    _refresh_playlist_header();
    _update_config_value("lastPlaylistType", "playlist");
    _apply_entry_network_to_player(next.entry);
    _browser->channels_by_category = std::move(next.model.groups.channels_by_category);
    _browser->categories = std::move(next.model.groups.categories);
    _browser->only_default_category = _browser->categories.isEmpty();
    add_to_history(source, name);
    _update_config_value("lastPlaylistURL", source.toStdString());
    _set_search_state(true, tr("Search streams..."), QString(), true);
    if (_browser->only_default_category)
        show_all_channels_flat();
    else
        show_categories();
    clear_status();

    std::optional<QString> epg_key = _current_epg_key();
    if (!epg_key || epg_key->isEmpty()) {
        const QString part = current_playlist_key && !current_playlist_key->isEmpty()
                                 ? *current_playlist_key
                                 : current_playlist_name;
        epg_key = QStringLiteral("playlist::") + part;
    }
    _ensure_epg_index_loaded(epg_key);
    _schedule_startup_epg_reload();
    if (const auto saved_name = _find_current_playlist_entry_name())
        _fetch_first_header_guide(*saved_name);
    _refresh_window_title();
    _refresh_playlist_header();
    return true;
}
