#pragma once
// What the channel picker asks of the window that opens it: the open playlist's channels, the
// saved playlists and accounts and an account's request settings, the parental lock, and
// remembering the source chosen last.

#include <QString>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

struct Channel;

class ChannelPickerHost {
public:
    virtual ~ChannelPickerHost() = default;

    // ---- The open playlist ----
    // Its name, empty when it has none.
    virtual QString _open_playlist_name() const = 0;
    // The channels on view when `playlist_name` is the playlist open now, else none. They may
    // change at the next return to the event loop.
    virtual const std::vector<Channel>*
    _open_playlist_channels(const QString& playlist_name) const = 0;

    // ---- The stored record ----
    virtual nlohmann::ordered_json _get_config_dict(const std::string& key) const = 0;
    virtual nlohmann::ordered_json _get_xtream_accounts() const = 0;
    virtual void _update_config_value(const std::string& key, nlohmann::ordered_json value,
                                      bool immediate = false) = 0;
    virtual QString _playlist_entry_source(const nlohmann::ordered_json& entry) const = 0;

    // ---- An account's requests ----
    virtual QString _entry_user_agent(const nlohmann::ordered_json& entry) const = 0;
    virtual std::optional<std::map<QString, QString>>
    _entry_proxies(const nlohmann::ordered_json& entry) const = 0;
    virtual QString _xtream_live_extension() const = 0;

    // ---- The parental lock ----
    virtual bool _is_category_protected(const QString& category_name) const = 0;
    // Asks for the PIN under `title`; true when it was given right.
    virtual bool _verify_parental_pin(const QString& title) = 0;
};
