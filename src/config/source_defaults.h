#pragma once
// Readers of the settings that concern sources: validated copies of the saved Xtream accounts,
// the default user agent, the default guide offset and the reload policies.

#include <QString>
#include <nlohmann/json.hpp>

#include <optional>

namespace config {

// Copies of the stored accounts that have a server, a user name and a password, in stored
// order, each with the account fields in their fixed order (absent ones filled in).
nlohmann::ordered_json xtream_accounts(const nlohmann::ordered_json& record);
// `defaultPlaylistUserAgent` trimmed; DEFAULT_PLAYLIST_USER_AGENT when blank or no text.
QString default_playlist_user_agent(const nlohmann::ordered_json& record);
// `defaultEpgOffset` as whole hours; 0 when it does not convert. No range is applied.
long long default_epg_offset(const nlohmann::ordered_json& record);
// The translated label of a reload policy; any other key is its own label.
QString reload_option_label(const QString& key);
// `playlistReloadPolicy` when it is exactly one of RELOAD_POLICY_KEYS, else the default.
QString playlist_reload_policy(const nlohmann::ordered_json& record);
// Seconds after which a cached copy is stale; nullopt: never by age.
std::optional<int> reload_policy_interval_seconds(const QString& key);

} // namespace config
