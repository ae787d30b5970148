#pragma once
// Guide sources (saved playlists and Xtream accounts) as the guide pipeline sees them: their
// keys, their guide URLs, the open source, the order of a sweep and the reload policy.

#include "base/json_text.h"
#include "playlists/playlist_entry.h"

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <utility>

using EpgJson = nlohmann::ordered_json;

// ---- Source keys ----
// "playlist::" + name or "xtream::" + name; `type` + "::" + `name` of a download context.
QString epg_source_key(const QString& type, const QString& name);
// The key of a download context; empty when it is not a record.
QString epg_context_key(const EpgJson& context);
// Everything after the first "::" (empty when there is none).
QString epg_key_name(const QString& key);

// What the window holds about the loaded source.
struct EpgOpenSource {
    bool xtream_mode = false;
    EpgJson xtream_account = nullptr; // the active account record, or null
    QString xtream_current_kind;      // "live", "vod", "series", or empty at the root
    QString current_playlist_key;
    QString current_playlist_name;
};
// The key of the open source, or nullopt (an Xtream account has one only in its live catalogue).
std::optional<QString> current_epg_key(const EpgOpenSource& open);
// The same from the window's members, without copying the account record.
std::optional<QString> current_epg_key(bool xtream_mode, const EpgJson& xtream_account,
                                       const QString& xtream_current_kind,
                                       const QString& current_playlist_key,
                                       const QString& current_playlist_name);
// Whether the context names the open source.
bool epg_context_is_open(const EpgJson& context, const std::optional<QString>& open_key);

// ---- Guide URLs ----
// The Xtream guide address of a playlist URL or server: scheme + "://" + authority +
// "/xmltv.php?username=" + user + "&password=" + pass, with both values percent-encoded.
// `username`/`password` win when not empty, else the first values of the source's query.
// Empty when the source is empty, has no authority, or a credential is missing.
QString compute_autodetect_epg_url(const QString& source_url,
                                   const std::optional<QString>& username = std::nullopt,
                                   const std::optional<QString>& password = std::nullopt);

// A bare text entry becomes {"mode": "url", "value": text}; records are returned unchanged.
EpgJson playlist_entry_record(const EpgJson& entry);

// The guide URL of a saved playlist: its own, else (automatic on) the derived one, else
// (automatic on) `header`: the guide its playlist's header names, asked only then.
QString playlist_guide_url(const EpgJson& entry, const std::function<QString()>& header = {});
// The guide URL of an account: derived when automatic is on or none is stored, else its own.
QString account_guide_url(const EpgJson& account);
// An account's `epg_offset` in whole hours (0 when absent, empty or not a number).
long long account_epg_offset(const EpgJson& account);

// The first account of the list whose `name` is exactly `name`, or null.
EpgJson find_account(const EpgJson& accounts, const QString& name);
// Index in the stored `xtreamAccounts` list of the first account that is valid (server, user
// name and password) and has this name; -1 when none.
long long stored_account_index(const EpgJson& stored_accounts, const QString& name);

// ---- Sweep order ----
// Saved playlist names in stored order with the open one (when saved) moved first.
QStringList epg_sweep_playlist_order(const EpgJson& saved_playlists, const QString& open_playlist);
// Account names in list order, the open account's name first (stable); nameless ones left out.
QStringList epg_sweep_account_order(const EpgJson& accounts, const QString& open_account);

// ---- Reload policy ----
// `epgReloadPolicy` when it is one of RELOAD_POLICY_KEYS, else DEFAULT_RELOAD_POLICY.
QString epg_reload_policy(const EpgJson& config);
std::optional<int> epg_reload_interval_ms(const QString& policy);
std::optional<int> epg_policy_interval_seconds(const QString& policy);
bool epg_policy_requires_startup(const QString& policy);

// Local wall-clock time as naive seconds (the calendar's seconds, no zone): what stamps are
// compared in.
double epg_naive_local_seconds(double epoch_seconds);
// The stamp "%Y-%m-%d %H:%M:%S" read as naive local seconds; nullopt when it is not such text.
std::optional<double> parse_epg_last_update(const EpgJson& last_update);
// The stamp of `epoch_seconds` in local time.
QString format_epg_stamp(double epoch_seconds);

// Whether a source's guide is due. `cache_present` is asked about a non-empty guide URL;
// `note` receives the debug line of a missing cached guide. A failure stamped less than
// EPG_FAILURE_BACKOFF_SECONDS ago makes nothing due; after that the last good update decides.
bool epg_due_for_update(const EpgJson& last_update, const QString& policy, const QString& epg_url,
                        double now_epoch, const std::function<bool(const QString&)>& cache_present,
                        const std::function<void(const QString&)>& note = {},
                        const EpgJson& last_failure = nullptr);
// The cached guide of the URL exists and is larger than 1024 bytes. Never throws.
bool epg_cache_file_present(const QString& config_dir, const QString& epg_url);
