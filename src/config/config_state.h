#pragma once
// The configuration feature's state: the record's store, the watcher of its file, the save and
// restart bookkeeping, and the network entry last applied to the players.

#include "config/config_saver.h"
#include "config/config_store.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

class QFileSystemWatcher;
class QTimer;

struct ConfigState {
    ConfigState() = default;
    // The aliases below refer into this object's own store.
    ConfigState(const ConfigState&) = delete;
    ConfigState& operator=(const ConfigState&) = delete;

    // The store owns the record; the window's names refer to it.
    config::ConfigStore _config_store;
    QString config_path;
    QString _config_lock_path;
    std::set<std::string>& _config_dirty_keys = _config_store.dirty_keys;
    bool& _config_saving = _config_store.saving;
    bool config_save_error_shown = false;
    QFileSystemWatcher* _config_watcher = nullptr;
    double _seen_restart_request = 0.0;
    // The launchers behind a restart and a second window; tests replace them.
    std::function<bool(const QString& main_file)> _restart_in_place;
    std::function<qint64(const QStringList& argv)> _spawn_detached;
    // The single-shot timer that delays a save.
    QTimer* _config_save_timer = nullptr;
    // The thread that writes and re-reads the file; `_config_saving` is true while it holds a
    // save of this window's, and a save asked for meanwhile waits in `_config_save_wanted`.
    std::unique_ptr<config::ConfigSaver> _config_saver;
    bool _config_save_wanted = false;
    // The last save was refused by the size cap (its changes stay pending), and why.
    bool _config_cap_refused = false;
    QString _config_refusal;
    // The close's flush runs: a refusal is named by the close's own box.
    bool _config_closing = false;
    // The close named the changes the cap refused (once).
    bool unsaved_changes_named = false;
    // The entry last applied to the players (a playlist entry, an account, or null).
    nlohmann::ordered_json _network_entry = nullptr;
};
