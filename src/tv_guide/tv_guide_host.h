#pragma once
// What the TV guide window asks of the main window that opens it: the saved sources, the guide
// indices and their loading, the open playlist's channels, the logos, and playing a channel.

#include "guide/epg_index_maps.h"

#include <QString>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

class EpgThemeColors;
class QIcon;
struct Channel;

class TVGuideHost {
public:
    virtual ~TVGuideHost() = default;

    // ---- Time and look ----
    virtual double _epg_now() const = 0;
    virtual EpgThemeColors _get_epg_theme_colors() const = 0;

    // ---- The saved sources and the one opened last ----
    virtual nlohmann::ordered_json _get_config_dict(const std::string& key) const = 0;
    virtual nlohmann::ordered_json _get_xtream_accounts() const = 0;
    virtual QString _playlist_entry_source(const nlohmann::ordered_json& entry) const = 0;
    // The guide source of what is open now, if any.
    virtual std::optional<QString> _current_epg_key() const = 0;
    // What was opened last: an Xtream account (its name) or a playlist (its address).
    virtual bool _last_opened_was_xtream() const = 0;
    virtual QString _last_xtream_account_name() const = 0;
    virtual QString _last_playlist_url() const = 0;

    // ---- Guide indices ----
    // The index held in memory for the source key, or none (also for an empty one). It may go
    // at the next return to the event loop.
    virtual const EpgIndex* _epg_index_for(const QString& key) const = 0;
    virtual EpgChannelNames _epg_channel_names(const QString& key) const = 0;
    virtual EpgChannelLogos _epg_channel_logos(const QString& key) const = 0;
    // Whether the source's guide ("playlist" or "xtream" and its name) is being downloaded,
    // indexed or read from its file.
    virtual bool _epg_update_running(const QString& type, const QString& name) const = 0;
    virtual void _ensure_epg_index_loaded(const std::optional<QString>& key) = 0;
    // Forgets the index held in memory, for a refresh.
    virtual void _drop_epg_index(const QString& key) = 0;
    virtual void _trigger_playlist_epg_background(const QString& playlist_name) = 0;
    virtual void _trigger_xtream_epg_background(const QString& account_name) = 0;

    // ---- A playlist's channels ----
    // The channels on view when `playlist_name` is the playlist open now, else none. They may
    // change at the next return to the event loop.
    virtual const std::vector<Channel>*
    _open_playlist_channels(const QString& playlist_name) const = 0;
    virtual std::optional<QString> _playlist_cache_path(const QString& url) const = 0;
    virtual std::map<QString, QString>
    _build_playlist_headers(const nlohmann::ordered_json& entry = nullptr) const = 0;
    virtual std::optional<std::map<QString, QString>>
    _entry_proxies(const nlohmann::ordered_json& entry) const = 0;

    // ---- Logos and playing ----
    virtual std::optional<QIcon> _default_channel_icon() const = 0;
    virtual QString _logo_cache_dir() const = 0;
    virtual QString _xtream_live_extension() const = 0;
    // `category`: the one the guide knows the channel by, for the parental lock.
    virtual void _play_channel(const QString& url, const QString& channel_name = QString(),
                               const nlohmann::ordered_json& xt_meta = nullptr,
                               const QString& category = QString()) = 0;
    // The protected category names; empty when nothing is protected.
    virtual nlohmann::ordered_json _get_protected_categories() const = 0;
};
