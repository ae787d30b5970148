/*
 * Turns stored configuration records into the two values that requests and libmpv players need, a
 * proxy URL and a User-Agent. Raw records are first normalised by the `from_json` functions; the
 * URL functions then build on one another, and the entry functions choose between an entry's own
 * setting and the global or default one. An empty optional means that one source offers no proxy,
 * which lets the caller try the next; it becomes empty text only for a player. No state is kept
 * here, and `strip_proxy_references` is the one function that changes a record passed to it.
 */
#include "config/network_settings.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/json_text.h"
#include "base/mpv_names.h"
#include "base/pysem.h"

#include <QByteArray>
#include <QUrl>

#include <exception>

namespace network {

namespace {

// Booleans are turned away before the conversion, so a stored `true` cannot end up as a port
// number.
long long port_of(const Json& record) {
    const Json& v = json_member(record, "port");
    if (v.is_null() || v.is_boolean())
        return DEFAULT_PROXY_PORT;
    return py_int_of(v).value_or(DEFAULT_PROXY_PORT);
}

// Percent-encoding yields plain ASCII, so reading it as Latin-1 loses nothing, even for names with
// accents. Example: "p@ss:1" becomes "p%40ss%3A1".
QString userinfo_part(const QString& s) {
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}

} // namespace

// ---- Records ----

ProxyConfig ProxyConfig::from_json(const Json& value) {
    ProxyConfig c;
    if (!value.is_object())
        return c;
    c.enabled = py_truth(json_member(value, "enabled"));
    const QString type = json_text(value, "type");
    // Empty text leaves the struct's own default, "http", in place.
    if (!type.isEmpty())
        c.type = type;
    c.host = json_text(value, "host").trimmed();
    c.port = port_of(value);
    c.username = json_text(value, "username").trimmed();
    c.password = json_text(value, "password");
    return c;
}

Json ProxyConfig::to_json(bool with_enabled) const {
    Json j = Json::object();
    // Written first because ordered_json keeps insertion order, which fixes the order of the
    // members in the stored record.
    if (with_enabled)
        j["enabled"] = enabled;
    j["type"] = type.toStdString();
    j["host"] = host.toStdString();
    j["port"] = port;
    j["username"] = username.toStdString();
    j["password"] = password.toStdString();
    return j;
}

ProxyRef ProxyRef::from_json(const Json& value) {
    ProxyRef r;
    if (!value.is_object())
        return r;
    r.enabled = py_truth(json_member(value, "enabled"));
    r.name = json_text(value, "name");
    return r;
}

Json ProxyRef::to_json() const {
    // A braced list whose elements are all pairs starting with a string becomes a JSON object, not
    // an array of arrays.
    return Json{{"enabled", enabled}, {"name", name.toStdString()}};
}

UserAgentOverride UserAgentOverride::from_json(const Json& value) {
    UserAgentOverride u;
    if (!value.is_object())
        return u;
    u.enabled = py_truth(json_member(value, "enabled"));
    u.value = json_text(value, "value").trimmed();
    return u;
}

Json UserAgentOverride::to_json() const {
    return Json{{"enabled", enabled}, {"value", value.toStdString()}};
}

// ---- Proxy URLs ----

QString build_proxy_url(const QString& host, long long port, const QString& username,
                        const QString& password) {
    QString userinfo;
    if (!username.isEmpty()) {
        userinfo = userinfo_part(username);
        if (!password.isEmpty())
            userinfo += QLatin1Char(':') + userinfo_part(password);
        userinfo += QLatin1Char('@');
    }
    return QStringLiteral("http://") + userinfo + host + QLatin1Char(':') + QString::number(port);
}

std::optional<QString> proxy_config_to_url(const Json& cfg) {
    if (!cfg.is_object())
        return std::nullopt;
    const ProxyConfig c = ProxyConfig::from_json(cfg);
    // `from_json` has trimmed the host, so one made of spaces counts as empty here.
    if (c.host.isEmpty())
        return std::nullopt;
    return build_proxy_url(c.host, c.port, c.username, c.password);
}

std::optional<QString> global_proxy_url(const Json& proxy_settings) {
    // The switch is tested here and not in `proxy_config_to_url`, because saved proxies pass
    // through that function too and carry no `enabled`; a test there would turn them all away.
    if (!proxy_settings.is_object() || !py_truth(json_member(proxy_settings, "enabled")))
        return std::nullopt;
    return proxy_config_to_url(proxy_settings);
}

std::optional<QString> saved_proxy_url(const Json& saved_proxies,
                                       const std::optional<QString>& name) {
    if (!name || name->isEmpty() || !saved_proxies.is_object())
        return std::nullopt;
    const auto it = saved_proxies.find(name->toStdString());
    if (it == saved_proxies.end())
        return std::nullopt;
    return proxy_config_to_url(*it);
}

QString shown_proxy_part(const QString& url) {
    const qsizetype at = url.lastIndexOf(QLatin1Char('@'));
    return at < 0 ? url : url.mid(at + 1);
}

// ---- One entry ----

std::optional<QString> entry_own_proxy_url(const Json& entry, const Json& saved_proxies) {
    if (!entry.is_object())
        return std::nullopt;
    const Json& ref = json_member(entry, "proxy");
    if (!ref.is_object() || !py_truth(json_member(ref, "enabled")))
        return std::nullopt;
    return saved_proxy_url(saved_proxies, json_text(ref, "name"));
}

Proxies proxy_mapping(const std::optional<QString>& url) {
    // Empty text counts as none, so no mapping with a blank URL is ever handed out.
    if (!url || url->isEmpty())
        return std::nullopt;
    return ProxyMapping{{QStringLiteral("http"), *url}, {QStringLiteral("https"), *url}};
}

Proxies entry_proxies(const Json& entry, const Json& saved_proxies) {
    return proxy_mapping(entry_own_proxy_url(entry, saved_proxies));
}

std::optional<QString> entry_effective_proxy_url(const Json& entry, const Json& saved_proxies,
                                                 const Json& proxy_settings) {
    if (auto own = entry_own_proxy_url(entry, saved_proxies))
        return own;
    return global_proxy_url(proxy_settings);
}

QString entry_user_agent(const Json& entry, const QString& default_ua) {
    const UserAgentOverride ua = UserAgentOverride::from_json(json_member(entry, "userAgent"));
    if (ua.enabled && !ua.value.isEmpty())
        return ua.value;
    return default_ua;
}

std::map<QString, QString> playlist_headers(const QString& user_agent) {
    return {{QStringLiteral("User-Agent"), user_agent}};
}

Json active_entry(bool xtream_mode, const Json& xtream_account,
                  const std::optional<QString>& current_playlist_key, const Json& saved_playlists) {
    if (xtream_mode && xtream_account.is_object())
        return xtream_account;
    // Also reached in Xtream mode when the account is no object. The `nullptr` returned here
    // becomes a JSON null.
    if (!current_playlist_key || current_playlist_key->isEmpty() || !saved_playlists.is_object())
        return nullptr;
    const auto it = saved_playlists.find(current_playlist_key->toStdString());
    if (it == saved_playlists.end() || !it->is_object())
        return nullptr;
    return *it;
}

bool strip_proxy_references(Json& entries, const QString& proxy_name) {
    if (proxy_name.isEmpty() || !(entries.is_object() || entries.is_array()))
        return false;
    const std::string name = proxy_name.toStdString();
    bool changed = false;
    // Iterating a JSON object visits its values and iterating an array its elements, so one loop
    // serves both shapes. The reference makes the change in place.
    for (Json& entry : entries) {
        if (!entry.is_object())
            continue;
        const auto it = entry.find("proxy");
        if (it == entry.end() || !it->is_object())
            continue;
        const auto n = it->find("name");
        // The type is tested before `get`, which throws on a value that is not a string. The match
        // is exact: stripping "home" turns {"enabled": true, "name": "home"} into {"enabled":
        // false, "name": ""} and leaves "Home" alone.
        if (n == it->end() || !n->is_string() || n->get<std::string>() != name)
            continue;
        *it = ProxyRef{}.to_json();
        changed = true;
    }
    return changed;
}

// ---- Players ----

PlayerNetwork player_network(const Json& entry, const Json& saved_proxies,
                             const Json& proxy_settings, const QString& default_ua) {
    PlayerNetwork n;
    n.proxy_url =
        entry_effective_proxy_url(entry, saved_proxies, proxy_settings).value_or(QString());
    n.user_agent = entry_user_agent(entry, default_ua);
    return n;
}

namespace {

// One "set" on the player; a failure becomes the debug line `failure` and the error text.
void set_guarded(PlayerSetter* player, const QString& property, const QString& value,
                 const char* failure) {
    // Catches only what `set_property` throws during the call. A setter that sends without waiting
    // has to report a later refusal itself.
    guarded(QString::fromLatin1(failure), [&] { player->set_property(property, value); });
}

} // namespace

void apply_network_to_player(PlayerSetter* player, const QString& proxy_url, const QString& ua) {
    if (!player)
        return;
    // A failure is caught inside this call, so the User-Agent is still sent when the proxy is
    // refused.
    apply_proxy_to_player(player, proxy_url);
    set_guarded(player, mpv_names::USER_AGENT, ua, "Failed to set mpv user-agent: ");
}

// An empty URL is sent like any other value, because that is what removes a proxy the player was
// given before.
void apply_proxy_to_player(PlayerSetter* player, const QString& proxy_url) {
    if (player)
        set_guarded(player, mpv_names::HTTP_PROXY, proxy_url, "Failed to set mpv http-proxy: ");
}

} // namespace network
