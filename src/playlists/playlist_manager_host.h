#pragma once
// What the playlist manager asks of the main window that opens it: the saved playlists and
// accounts, opening and refreshing them, their guides' state, and unloading what it removes.

#include "playlists/source_kind.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

class PlaylistFetchThread;
class QWidget;
struct PlaylistEpgSettings;
struct WorkerError;

class PlaylistManagerHost {
public:
    virtual ~PlaylistManagerHost() = default;

    // ---- The stored record ----
    virtual nlohmann::ordered_json _get_config_dict(const std::string& key) const = 0;
    virtual nlohmann::ordered_json _get_config_list(const std::string& key) const = 0;
    virtual nlohmann::ordered_json _get_xtream_accounts() const = 0;
    virtual void _update_config_value(const std::string& key, nlohmann::ordered_json value,
                                      bool immediate = false) = 0;
    virtual long long _get_default_epg_offset() const = 0;

    // ---- Saved playlist entries ----
    virtual QString _playlist_entry_source(const nlohmann::ordered_json& entry) const = 0;
    virtual PlaylistEpgSettings
    _playlist_entry_epg_settings(const nlohmann::ordered_json& entry) const = 0;
    virtual std::pair<QWidget*, std::function<nlohmann::ordered_json()>>
    _build_ua_proxy_widgets(const nlohmann::ordered_json& entry = nullptr) const = 0;
    virtual std::optional<nlohmann::ordered_json>
    _prompt_playlist_import(QWidget* parent = nullptr, bool include_xtream = true) = 0;
    virtual std::optional<QString> _store_playlist_file(const QString& src_path,
                                                        const QString& playlist_name) = 0;
    virtual bool _is_local_file(const QString& source) const = 0;
    virtual std::optional<double> _playlist_cache_age(const QString& url) const = 0;
    virtual QString _human_age(double seconds) const = 0;

    // ---- The parental lock ----
    // Whether `changed` may be saved in place of the saved source `saved` named `name` (null:
    // a source added): asks the PIN when the change is to a source the lock trusts. False:
    // nothing is to be saved.
    virtual bool _confirm_source_change(manager::SourceKind kind, const QString& name,
                                        const nlohmann::ordered_json& saved,
                                        const nlohmann::ordered_json& changed) = 0;

    // ---- Opening and refreshing ----
    virtual void load_playlist_from_url(const QString& url,
                                        const std::optional<QString>& name = {}) = 0;
    virtual void load_playlist_from_file(const QString& path,
                                         const std::optional<QString>& name = {}) = 0;
    virtual void load_xtream_account(const QString& name, const QString& username,
                                     const QString& password, const QString& server) = 0;
    virtual PlaylistFetchThread* _start_playlist_refresh(const QString& url,
                                                         const std::optional<QString>& name = {},
                                                         bool silent = false,
                                                         bool user_initiated = false) = 0;
    virtual QString _xtream_error_text(const WorkerError& err) const = 0;

    // ---- Guides ----
    virtual void trigger_playlist_epg_update(const QString& playlist_name) = 0;
    virtual void _trigger_playlist_epg_background(const QString& playlist_name) = 0;
    virtual void trigger_xtream_epg_update(const QString& account_name) = 0;
    virtual void _trigger_xtream_epg_background(const QString& account_name) = 0;
    // Whether the source's guide ("playlist" or "xtream" and its name) is downloading.
    virtual bool _epg_download_running(const QString& type, const QString& name) const = 0;
    virtual std::optional<std::pair<qint64, qint64>>
    _epg_download_progress(const QString& type, const QString& name) const = 0;
    // Whether its index is being built or waits for it.
    virtual bool _epg_index_pending_for(const QString& type, const QString& name) const = 0;
    virtual QString _epg_progress_bar(double percent, int width = 12) const = 0;

    // ---- What is open, and removing it ----
    virtual QString _last_playlist_url() const = 0;
    virtual std::optional<QString> _open_playlist_key() const = 0;
    virtual bool _in_xtream_mode() const = 0;
    // Forgets the open playlist: channels, sidebar, title, header, and the last address.
    virtual void _unload_open_playlist() = 0;
    virtual void _forget_xtream_account(const QString& name) = 0;
};
