#pragma once
// What the Preferences dialog asks of the window that opens it: the settings its tabs show, and
// the calls that store and apply them.

#include <QString>
#include <QtGlobal>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

class QGroupBox;

class PreferencesHost {
public:
    virtual ~PreferencesHost() = default;

    // ---- What the tabs show as they open ----
    virtual nlohmann::ordered_json _startup_action_setting() const = 0;
    // The language the program runs in now (a change waits for a restart).
    virtual QString _running_language() const = 0;
    virtual QString _get_default_playlist_user_agent() const = 0;
    virtual long long _get_default_epg_offset() const = 0;
    virtual QString _reload_option_label(const QString& key) const = 0;
    virtual QString _get_epg_reload_policy() const = 0;
    virtual QString _get_playlist_reload_policy() const = 0;
    virtual qint64 _background_rate_limit() const = 0;
    virtual nlohmann::ordered_json _category_sort_setting() const = 0;
    virtual nlohmann::ordered_json _channel_sort_setting() const = 0;
    virtual bool _get_config_bool(const std::string& key, bool default_value = false) const = 0;
    virtual bool _watermark_shown() const = 0;
    virtual bool _record_indicator_shown() const = 0;
    virtual bool _parental_pin_is_set() const = 0;
    virtual nlohmann::ordered_json _get_protected_categories() const = 0;
    virtual nlohmann::ordered_json _get_proxy_settings() const = 0;
    virtual nlohmann::ordered_json _get_config_dict(const std::string& key) const = 0;
    // The stored address of the connection test's echo service (null when none is stored).
    virtual nlohmann::ordered_json _proxy_test_url_setting() const = 0;
    // Whether a stream has started playing in the main player.
    virtual bool _playback_started() const = 0;
    virtual QGroupBox* _add_help_dot(QGroupBox* group, const QString& anchor) = 0;

    // ---- Storing and applying ----
    virtual void _update_config_value(const std::string& key, nlohmann::ordered_json value,
                                      bool immediate = false) = 0;
    virtual void set_startup_action(const QString& mode) = 0;
    virtual void _update_playlist_refresh_rate_limits() = 0;
    virtual void _set_category_sort(const nlohmann::ordered_json& order) = 0;
    virtual void _set_channel_sort(const nlohmann::ordered_json& order) = 0;
    virtual void _apply_deinterlace(bool enabled) = 0;
    // Through the View menu's actions, whose handlers store and show the change.
    virtual void _set_watermark_shown(bool shown) = 0;
    virtual void _set_record_indicator_shown(bool shown) = 0;
    virtual void _configure_epg_auto_reload(bool reset_startup = false) = 0;
    virtual void _maybe_run_startup_epg_reload() = 0;
    virtual void _apply_proxy_settings(bool recreate_player = false) = 0;
    virtual void _strip_saved_proxy_references(const std::optional<QString>& proxy_name) = 0;
    virtual void _request_restart_all_instances() = 0;

    // ---- The Security tab's questions and the Maintenance button ----
    virtual bool _prompt_set_parental_pin(bool require_current = false) = 0;
    virtual bool _verify_parental_pin(const QString& title) = 0;
    virtual void show_cleanup_dialog() = 0;
};
