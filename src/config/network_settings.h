#pragma once
// Network settings of sources: the global proxy and the saved proxies, the proxy and
// User-Agent of one playlist entry or Xtream account, and the two player options they become.
// Plain functions over the configuration record; the main window's methods
// (src/config/mainwindow_network.cpp) call them and stay thin.
//
// Threads and the global proxy:
// - The environment is never written with a proxy. libmpv, FFmpeg and the C library read it
//   with plain getenv on their own threads, which no lock protects; the program removes the
//   inherited proxy variables at start-up, while no other thread runs, and leaves it at that.
// - The global proxy reaches requests through the HTTP client's global proxy
//   (http::set_global_proxy), set on the GUI thread at construction and when the preferences
//   store a change; each request takes it once as it starts, so it sees the old or the new one.
// - It reaches players explicitly: every player is created with `http-proxy` set, the empty
//   text included (libmpv would otherwise look in the environment), and a change is sent to
//   every live player as "set" "http-proxy".
// - Workers never resolve proxies themselves: whoever starts a worker resolves, on the GUI
//   thread, the entry's proxy mapping (`entry_proxies`, none when the entry has no own proxy)
//   and its User-Agent, and copies them into the worker. A worker given no mapping uses the
//   global proxy as it is when each of its requests starts.

#include <QString>
#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <vector>

namespace network {

using Json = nlohmann::ordered_json;

// The per-request proxy handed to the HTTP client: {"http": url, "https": url} with the same
// URL under both keys, or none (the environment's proxy applies).
using ProxyMapping = std::map<QString, QString>;
using Proxies = std::optional<ProxyMapping>;

inline constexpr long long DEFAULT_PROXY_PORT = 8080;

// One proxy as stored under `proxySettings` (the global proxy, with `enabled`) or as a value
// of `savedProxies` (no `enabled`).
struct ProxyConfig {
    bool enabled = false;
    QString type = QStringLiteral("http");
    QString host;
    long long port = DEFAULT_PROXY_PORT;
    QString username;
    QString password;

    // Reads a stored record: a missing `enabled` is off; `host` and `username` trimmed
    // (missing, null or no text: empty); `password` as stored; a missing, null or unreadable
    // `port` is 8080. Anything that is not an object gives the defaults.
    static ProxyConfig from_json(const Json& value);
    // The stored form. Saved proxies leave `enabled` out.
    Json to_json(bool with_enabled) const;
};

// The reference of an entry to a saved proxy. Switched off: {enabled: false, name: ""}.
struct ProxyRef {
    bool enabled = false;
    QString name; // a key of `savedProxies`, compared exactly

    // A member that is missing or not an object gives the defaults; `enabled` is a truth value.
    static ProxyRef from_json(const Json& value);
    Json to_json() const;
};

// The entry's own User-Agent.
struct UserAgentOverride {
    bool enabled = false;
    QString value;

    // As ProxyRef::from_json; `value` is trimmed, missing or null counts as empty.
    static UserAgentOverride from_json(const Json& value);
    Json to_json() const;
};

// ---- Proxy URLs ----

// "http://" [user [":" password] "@"] host ":" port. User name and password are
// percent-encoded, so "@", ":" and "/" in them cannot change where the URL points; a password
// without a user name is dropped.
QString build_proxy_url(const QString& host, long long port, const QString& username,
                        const QString& password);
// The URL of a stored record, or none when it is not an object or its host is empty.
// `enabled` is not consulted.
std::optional<QString> proxy_config_to_url(const Json& cfg);
// The global proxy's URL: none when `proxy_settings` is not an object, is not enabled, or has
// no host.
std::optional<QString> global_proxy_url(const Json& proxy_settings);
// The URL of the saved proxy `name` in `saved_proxies`: none when the name is empty or none,
// names no saved proxy (exact comparison), or names one that is not an object or has no host.
std::optional<QString> saved_proxy_url(const Json& saved_proxies,
                                       const std::optional<QString>& name);
// What debug lines show of a proxy URL: the text after its last "@" (the whole URL without
// one), so user information never reaches a log.
QString shown_proxy_part(const QString& url);

// ---- One entry (a PlaylistEntry or an XtreamAccount; anything else has neither field) ----

// The URL of the entry's own proxy: its `proxy` is enabled and names a usable saved proxy.
std::optional<QString> entry_own_proxy_url(const Json& entry, const Json& saved_proxies);
// {"http": url, "https": url} for a URL, none for none.
Proxies proxy_mapping(const std::optional<QString>& url);
// The entry's own proxy mapping; never the global proxy.
Proxies entry_proxies(const Json& entry, const Json& saved_proxies);
// The proxy URL a player is to use: the entry's own, else the global proxy's, else none.
std::optional<QString> entry_effective_proxy_url(const Json& entry, const Json& saved_proxies,
                                                 const Json& proxy_settings);
// The entry's own User-Agent when switched on and not blank (trimmed), else `default_ua`.
QString entry_user_agent(const Json& entry, const QString& default_ua);
// The request headers of playlist and guide downloads: "User-Agent" alone.
std::map<QString, QString> playlist_headers(const QString& user_agent);

// The source being shown: the Xtream account in Xtream mode when it is an object, else the
// saved playlist stored under `current_playlist_key` when that is an object; null otherwise.
Json active_entry(bool xtream_mode, const Json& xtream_account,
                  const std::optional<QString>& current_playlist_key, const Json& saved_playlists);

// Switches off, in place, every `proxy` reference naming `proxy_name` among the values of an
// object (saved playlists) or the elements of an array (accounts), whatever its `enabled`.
// Values that are not objects are passed over. True when something changed; an empty name
// changes nothing.
bool strip_proxy_references(Json& entries, const QString& proxy_name);

// ---- Players ----

// What the network settings need of a libmpv player: its "set" command for one property.
// A failure is thrown (any std::exception).
class PlayerSetter {
public:
    virtual ~PlayerSetter() = default;
    virtual void set_property(const QString& name, const QString& value) = 0;
};

// The two values a player gets for an entry: the effective proxy URL (empty: no proxy) and
// the User-Agent.
struct PlayerNetwork {
    QString proxy_url;
    QString user_agent;
};
PlayerNetwork player_network(const Json& entry, const Json& saved_proxies,
                             const Json& proxy_settings, const QString& default_ua);

// Sets "http-proxy" and then "user-agent" on the player, each guarded on its own: a failure
// writes "Failed to set mpv http-proxy: " / "Failed to set mpv user-agent: " and the error
// text as a debug line. A null player is passed over. Never throws.
void apply_network_to_player(PlayerSetter* player, const QString& proxy_url, const QString& ua);
// The "http-proxy" half of it alone (a changed global proxy).
void apply_proxy_to_player(PlayerSetter* player, const QString& proxy_url);

} // namespace network
