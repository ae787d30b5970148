// The main window's network settings group: the global proxy and its environment export, the
// references to saved proxies, the proxy and User-Agent of one entry, and the entry editor
// rows. The rules live in config/network_settings; these methods feed them the record.

#include "base/debug.h"
#include "base/guarded.h"
#include "base/json_text.h"
#include "base/pysem.h"
#include "config/config_state.h"
#include "config/network_settings.h"
#include "mainwindow/mainwindow.h"
#include "multiview/multiview_cell.h"
#include "multiview/multiview_widget.h"
#include "platform/http_client.h"
#include "xtream/xtream_access.h"
#include "xtream/xtream_api.h"

#include "base/mpv_names.h"
#include "video/mpv_widget.h"
#include "video/player_handle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <algorithm>

using Json = nlohmann::ordered_json;

// ---- Global proxy and saved proxies ----

Json MainWindow::_get_proxy_settings() const {
    return _get_config_dict("proxySettings");
}

// None stands for "no global proxy" in each of its forms: the record is switched off, is no object
// or has no host. Callers need no check of their own to tell these apart.
std::optional<QString> MainWindow::_build_proxy_url() const {
    return network::global_proxy_url(_get_proxy_settings());
}

std::optional<QString> MainWindow::_proxy_config_to_url(const Json& cfg) const {
    return network::proxy_config_to_url(cfg);
}

std::optional<QString> MainWindow::_saved_proxy_url(const std::optional<QString>& name) const {
    return network::saved_proxy_url(_get_config_dict("savedProxies"), name);
}

namespace {
// The two values go to libmpv as "set" commands (array form).
class MpvNetworkTarget : public network::PlayerSetter {
public:
    // Holds a reference and owns nothing, so a target must not outlive its player. The methods
    // below make one on the stack for a single call.
    explicit MpvNetworkTarget(PlayerHandle& player) : player_(player) {}
    void set_property(const QString& name, const QString& value) override {
        player_.command({mpv_names::CMD_SET, name, value});
    }

private:
    PlayerHandle& player_;
};

// For a player just made (the main one or a multiview cell's), sent without waiting: its core
// may be busy bringing up its video output, and libmpv takes the settings before the load sent
// after them. A refusal that comes later is a debug line of its own.
class MpvAsyncNetworkTarget : public network::PlayerSetter {
public:
    explicit MpvAsyncNetworkTarget(PlayerHandle& player) : player_(player) {}
    void set_property(const QString& name, const QString& value) override {
        // The reply can arrive after set_property has returned and this target, a local of its
        // caller, is gone. The callback therefore holds its own copy of `name` and touches no
        // member.
        player_.command_async({mpv_names::CMD_SET, name, value}, [name](int error,
                                                                        const QVariant&) {
            if (error < 0)
                debug_print(QStringLiteral("Failed to set mpv %1: error %2").arg(name).arg(error));
        });
    }

private:
    PlayerHandle& player_;
};
} // namespace

// The global proxy goes to the HTTP client, never into the environment, which libmpv's and
// the C library's threads read without a lock; players get it as their "http-proxy".
void MainWindow::_set_proxy_env_vars() {
    const std::optional<QString> url = _build_proxy_url();
    const bool enabled = py_truth(_get_proxy_settings().value("enabled", Json(false)));
    if (url && !url->isEmpty() && enabled) {
        http::set_global_proxy(url);
        debug_print(QStringLiteral("[Proxy] Environment set early: ") +
                    network::shown_proxy_part(*url));
    } else {
        // Clears a proxy set earlier; without this, requests would go on using the old one after
        // it was switched off.
        http::set_global_proxy(std::nullopt);
    }
}

// The HTTP client is updated first, so requests started from here on see the new proxy whichever
// way the players are handled. Asking for a new player when there is no video widget falls through
// to the loop over the live players.
void MainWindow::_apply_proxy_settings(bool recreate_player) {
    const std::optional<QString> url = _build_proxy_url();
    const bool enabled = py_truth(_get_proxy_settings().value("enabled", Json(false)));
    if (url && !url->isEmpty() && enabled) {
        http::set_global_proxy(url);
        debug_print(QStringLiteral("[Proxy] Enabled: ") + network::shown_proxy_part(*url));
    } else {
        http::set_global_proxy(std::nullopt);
        debug_print(QStringLiteral("[Proxy] Disabled"));
    }
    if (recreate_player && videoWidget) {
        _recreate_video_widget(); // created with the new global proxy
        return;
    }
    // The live players: the proxy of the source they show (its own, else the new global one).
    const QString proxy_url = _entry_effective_proxy_url(_cfg->_network_entry).value_or(QString());
    // Only the proxy is sent, since a change of the global proxy leaves the User-Agent as it was.
    // With no proxy the text is empty and is still sent, which replaces the proxy a player already
    // has.
    for (PlayerHandle* player : _all_players()) {
        MpvNetworkTarget target(*player);
        network::apply_proxy_to_player(&target, proxy_url);
    }
}

// Without this, an entry would keep the name of a proxy that is gone, and would silently take up a
// proxy saved later under the same name. Both lists are edited as local copies and written back
// only when a reference was really switched off, so an unused name causes no configuration update.
void MainWindow::_strip_saved_proxy_references(const std::optional<QString>& proxy_name) {
    if (!proxy_name || proxy_name->isEmpty())
        return;
    Json playlists = _get_config_dict("savedPlaylists");
    if (network::strip_proxy_references(playlists, *proxy_name))
        _update_config_value("savedPlaylists", std::move(playlists));
    Json accounts = _get_xtream_accounts();
    if (network::strip_proxy_references(accounts, *proxy_name))
        _update_config_value("xtreamAccounts", std::move(accounts));
}

// ---- Per-entry proxy and User-Agent ----

std::optional<QString> MainWindow::_entry_has_own_proxy(const Json& entry) const {
    // None covers an entry without a reference, one switched off, and one whose name finds no
    // saved proxy with a host. `_entry_effective_proxy_url` treats them alike.
    return network::entry_own_proxy_url(entry, _get_config_dict("savedProxies"));
}

network::Proxies MainWindow::_entry_proxies(const Json& entry) const {
    return network::proxy_mapping(_entry_has_own_proxy(entry));
}

std::optional<QString> MainWindow::_entry_effective_proxy_url(const Json& entry) const {
    if (auto own = _entry_has_own_proxy(entry))
        return own;
    return _build_proxy_url();
}

QString MainWindow::_entry_user_agent(const Json& entry) const {
    return network::entry_user_agent(entry, _get_default_playlist_user_agent());
}

std::map<QString, QString> MainWindow::_build_playlist_headers(const Json& entry) const {
    return network::playlist_headers(_entry_user_agent(entry));
}

// In the catalogue the Xtream account wins even if a playlist key is still set; the key counts
// only when the account is no object. The result is a copy, so changing it does not change the
// configuration.
Json MainWindow::_active_entry() const {
    return network::active_entry(xtream::in_catalogue(*_xtream), xtream::account(*_xtream),
                                 current_playlist_key, _get_config_dict("savedPlaylists"));
}

// ---- Applying network settings to players ----

void MainWindow::_apply_network_to_player(network::PlayerSetter* player, const QString& proxy_url,
                                          const QString& ua) {
    network::apply_network_to_player(player, proxy_url, ua);
}

void MainWindow::_apply_network_to_player(PlayerHandle* player, const QString& proxy_url,
                                          const QString& ua) {
    // The check has to come before the target is built, because building it dereferences the
    // pointer.
    if (!player)
        return;
    MpvNetworkTarget target(*player);
    network::apply_network_to_player(&target, proxy_url, ua);
}

// The pointers are borrowed from the widgets and collected afresh on each call. Use them at once
// and do not keep them, as a widget may be recreated with another player. Widgets whose player
// does not exist yet are left out, so the list holds no null.
std::vector<::PlayerHandle*> MainWindow::_all_players() const {
    std::vector<::PlayerHandle*> players;
    if (videoWidget && videoWidget->player())
        players.push_back(videoWidget->player());
    if (multiview_widget) {
        for (const MultiViewCell* cell : multiview_widget->cells) {
            if (cell->player_widget && cell->player_widget->player())
                players.push_back(cell->player_widget->player());
        }
    }
    return players;
}

// The entry is stored before anything is sent, and it is stored even when there is no player.
// Later calls depend on it: a player made afterwards, a changed global proxy and the choice of a
// cell's entry all start from `_network_entry`.
void MainWindow::_apply_entry_network_to_player(const Json& entry) {
    _cfg->_network_entry = entry;
    const QString proxy_url = _entry_effective_proxy_url(entry).value_or(QString());
    const QString ua = _entry_user_agent(entry);
    for (::PlayerHandle* player : _all_players())
        _apply_network_to_player(player, proxy_url, ua);
}

// Serves a player that did not exist when `_apply_entry_network_to_player` ran. It resolves the
// stored entry again instead of reusing earlier values, so a global proxy changed in between is
// picked up.
void MainWindow::_apply_open_source_network(::PlayerHandle* player) {
    // The start-up playlist may be open before the main player exists.
    if (current_playlist_source.isEmpty() && !xtream::in_catalogue(*_xtream))
        return;
    if (!player)
        return;
    const Json& entry = _cfg->_network_entry;
    MpvAsyncNetworkTarget target(*player);
    network::apply_network_to_player(&target, _entry_effective_proxy_url(entry).value_or(QString()),
                                     _entry_user_agent(entry));
}

// Finds whose settings a stream needs, since a cell may play a stream of an account other than the
// loaded source. Example: with playlist A loaded, a URL belonging to stored account B gives B's
// record, while a URL that matches no account gives A's.
Json MainWindow::_network_entry_for_stream(const QString& url) const {
    const Json& loaded = _cfg->_network_entry;
    // The loaded record is tried first, wrapped in a one-element array because the lookup takes a
    // list. When it matches, it is used as loaded, ahead of the stored record of the same account.
    if (!xtream::account_for_stream_url(Json::array({loaded}), url).is_null())
        return loaded;
    const Json stored = xtream::account_for_stream_url(_get_xtream_accounts(), url);
    return stored.is_null() ? loaded : stored;
}

// A cell may have no player widget, and the widget no player, so each link is checked before the
// next is followed. Such a cell is passed over without a message.
void MainWindow::_apply_stream_network_to_cell(const MultiViewCell* cell, const QString& url) {
    if (!cell || !cell->player_widget || !cell->player_widget->player())
        return;
    const Json entry = _network_entry_for_stream(url);
    MpvAsyncNetworkTarget target(*cell->player_widget->player());
    network::apply_network_to_player(&target, _entry_effective_proxy_url(entry).value_or(QString()),
                                     _entry_user_agent(entry));
}

void MainWindow::_play_in_multiview_cell(int cell_index, const QString& url, const QString& name,
                                         const QString& logo, const QString& category) {
    if (!multiview_widget)
        return;
    const auto& cells = multiview_widget->cells;
    // These checks protect only the indexing and the preparation in this block. A bad index or an
    // empty URL still reaches `play_in_cell` below, which gets the arguments unchanged.
    if (cell_index >= 0 && cell_index < static_cast<int>(cells.size()) && cells[cell_index] &&
        !url.isEmpty()) {
        MultiViewCell* cell = cells[cell_index];
        // The network settings go to the player before the stream opens; a player that can't
        // be made is the cell's own play to report.
        guarded(QStringLiteral("[MultiView] Cell player not made: "),
                [&] { cell->start_player(); });
        // Must stay between making the player and `play_in_cell`: earlier there is no player to
        // set, later the stream would already be opening with the old settings. If the player
        // could not be made, this call returns without doing anything.
        _apply_stream_network_to_cell(cell, url);
        _guard_player(cell->player_widget);
    }
    multiview_widget->play_in_cell(cell_index, url, name, logo, category);
}

void MainWindow::_apply_network_to_multiview_cells() {
    if (!multiview_widget)
        return;
    // Used only for the debug line, and describes the loaded entry. Each cell resolves its own
    // proxy from its channel URL in the loop. The line says "yes" or "none" so that the URL, which
    // may hold a password, is not written out.
    const QString proxy_url = _entry_effective_proxy_url(_cfg->_network_entry).value_or(QString());
    for (const MultiViewCell* cell : multiview_widget->cells)
        _apply_stream_network_to_cell(cell, cell->channel_url);
    debug_print(QStringLiteral("[MultiView] Applied network settings to %1 cells (proxy=%2)")
                    .arg(multiview_widget->cells.size())
                    .arg(proxy_url.isEmpty() ? QStringLiteral("none") : QStringLiteral("yes")));
}

// ---- Per-entry network editor rows ----

std::pair<QWidget*, std::function<Json()>>
MainWindow::_build_ua_proxy_widgets(const Json& entry) const {
    // `record` is a reference to either `entry` or `empty`, without a copy, so `empty` has to be a
    // named local that lives as long as `record` does.
    const Json empty = Json::object();
    const Json& record = entry.is_object() ? entry : empty;
    // Returns a copy of the member, or {} when it is missing or no object, so the rows below can
    // be filled without further type checks.
    const auto part = [&](const char* key) {
        const auto it = record.find(key);
        return it != record.end() && it->is_object() ? *it : empty;
    };
    const Json ua = part("userAgent");
    const Json proxy = part("proxy");
    const auto truth = [](const Json& r, const char* key) {
        const auto it = r.find(key);
        return it != r.end() && py_truth(*it);
    };

    // Made without a parent: the caller receives it and must give it one or delete it. The check
    // boxes and fields start without a parent too and become its children when `addRow` puts them
    // in the form.
    auto* container = new QWidget;
    auto* form = new QFormLayout(container);
    form->setContentsMargins(0, 0, 0, 0);

    auto* ua_check = new QCheckBox(tr("Custom User-Agent"));
    ua_check->setChecked(truth(ua, "enabled"));
    auto* ua_edit = new QLineEdit;
    ua_edit->setText(json_text(ua, "value"));
    ua_edit->setPlaceholderText(_get_default_playlist_user_agent());
    // `toggled` reports only later changes, and the box was set before the connection is made, so
    // the starting state has to be copied by hand.
    ua_edit->setEnabled(ua_check->isChecked());
    connect(ua_check, &QCheckBox::toggled, ua_edit, &QLineEdit::setEnabled);

    auto* proxy_check = new QCheckBox(tr("Use proxy"));
    proxy_check->setChecked(truth(proxy, "enabled"));
    auto* proxy_combo = new QComboBox;
    // The prompt row carries empty text as its data. Choosing it yields an empty name, which
    // resolves to no own proxy.
    proxy_combo->addItem(tr("Select saved proxy..."), QString());
    QStringList names;
    // Kept in a local because `items()` only refers to the object it walks; a temporary could be
    // destroyed before the loop ends.
    const Json saved = _get_config_dict("savedProxies");
    for (const auto& item : saved.items())
        names.append(QString::fromStdString(item.key()));
    // An ordered_json object yields its keys in the order they were inserted, so they are sorted
    // for display.
    std::sort(names.begin(), names.end(), py_less);
    for (const QString& name : names)
        proxy_combo->addItem(name, name);
    const QString chosen = json_text(proxy, "name");
    if (!chosen.isEmpty()) {
        // A name that is no longer saved is not found, and the prompt row stays selected. Example:
        // a stored reference to "home" after "home" was removed shows the prompt, and the getter
        // then returns an empty name.
        const int index = proxy_combo->findData(chosen);
        if (index >= 0)
            proxy_combo->setCurrentIndex(index);
    }
    proxy_combo->setEnabled(proxy_check->isChecked());
    connect(proxy_check, &QCheckBox::toggled, proxy_combo, &QComboBox::setEnabled);

    form->addRow(ua_check, ua_edit);
    form->addRow(proxy_check, proxy_combo);

    // Guarded pointers: a getter called after its dialog is gone reads empty rows, not freed
    // widgets.
    QPointer<QCheckBox> ua_box(ua_check), proxy_box(proxy_check);
    QPointer<QLineEdit> ua_field(ua_edit);
    QPointer<QComboBox> proxy_choice(proxy_combo);
    // Reads the widgets anew on each call, so it returns what the user has entered by then. Fields
    // are read even when their box is unticked: " MyUA/1.0 " with the box off gives {"enabled":
    // false, "value": "MyUA/1.0"}, so the text is kept for switching on again.
    auto getter = [ua_box, ua_field, proxy_box, proxy_choice]() {
        network::UserAgentOverride u;
        u.enabled = ua_box && ua_box->isChecked();
        u.value = ua_field ? ua_field->text().trimmed() : QString();
        network::ProxyRef p;
        p.enabled = proxy_box && proxy_box->isChecked();
        p.name = proxy_choice ? proxy_choice->currentData().toString() : QString();
        Json out = Json::object();
        out["userAgent"] = u.to_json();
        out["proxy"] = p.to_json();
        return out;
    };
    return {container, std::function<Json()>(getter)};
}
