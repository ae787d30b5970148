// The main window's configuration groups: loading, typed access, the single write path with
// its debounced merged save, watching the file, restarting all instances and "New Player".

#include "base/debug.h"
#include "base/guarded.h"
#include "base/handover.h"
#include "base/prompter.h"
#include "config/config_state.h"
#include "config/config_store.h"
#include "config/source_defaults.h"
#include "library/library_access.h"
#include "mainwindow/mainwindow.h"
#include "platform/relaunch.h"
#include "platform/runtime.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

// ---- Loading the configuration ----

void MainWindow::_init_config_store(const QString& folder, config::ConfigRead* given) {
    config_dir = folder;
    _cfg->config_path = QDir(config_dir).filePath(QStringLiteral("config.json"));
    _cfg->_config_lock_path = QDir(config_dir).filePath(QStringLiteral("config.lock"));
    _cfg->_config_store.set_config_dir(config_dir);
    // The program's start has read the file already: it is not read and parsed again here.
    const bool taken = given && given->path == _cfg->config_path;
    if (taken)
        _cfg->_config_store.load_into(std::move(*given));
    else
        _cfg->_config_store.load_into();
    _cfg->_seen_restart_request = config::initial_seen_restart_request(config);
    if (!_cfg->_restart_in_place)
        _cfg->_restart_in_place = [](const QString& main_file) {
            return runtime::restart_in_place(main_file);
        };
    if (!_cfg->_spawn_detached)
        _cfg->_spawn_detached = runtime::spawn_detached;
    // Called on the worker, which stops calling before the window goes: a queued call only.
    CallMailbox* calls = CallMailbox::of(this);
    _cfg->_config_saver =
        std::make_unique<config::ConfigSaver>(_cfg->_config_store.file(), [this, calls] {
            calls->post([this] { _adopt_config_results(); });
        });
    _setup_config_watcher();
    // On the saver's thread: the store's copy of what the file held is made from the bytes
    // read at start, and a file changed since that read is adopted.
    if (taken)
        _cfg->_config_saver->submit_reload();
}

nlohmann::ordered_json MainWindow::_load_config() {
    return _cfg->_config_store.load();
}

// ---- Second player window, watching the configuration file, restarting all instances,
//      and saving ----

void MainWindow::open_new_player() {
    try {
        const QStringList argv = runtime::relaunch_command(runtime::main_file());
        _cfg->_spawn_detached(argv);
        debug_print(QStringLiteral("[NewPlayer] Launched new instance: "), argv);
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("[NewPlayer] Failed to launch: ") + error_text(e));
        prompter().warning(this, tr("New Player"),
                           tr("Could not open a new player window:") + QStringLiteral("\n") +
                               error_text(e));
    }
}

void MainWindow::_setup_config_watcher() {
    // The watcher's descriptor must not be a free 0 that a library closes as standard input.
    runtime::occupy_standard_descriptors();
    _cfg->_config_watcher = new QFileSystemWatcher(this);
    if (QFileInfo::exists(_cfg->config_path))
        _cfg->_config_watcher->addPath(_cfg->config_path);
    connect(_cfg->_config_watcher, &QFileSystemWatcher::fileChanged, this,
            &MainWindow::_on_config_file_changed);
}

void MainWindow::_on_config_file_changed(const QString& path) {
    Q_UNUSED(path);
    // Also while this window's save runs: the worker tells its own write from another's.
    QTimer::singleShot(200, this, &MainWindow::_queue_config_reload);
}

namespace {

void rearm_watch(ConfigState& cfg) {
    // A file replaced by a rename drops out of the watcher.
    if (cfg._config_watcher && QFileInfo::exists(cfg.config_path) &&
        !cfg._config_watcher->files().contains(cfg.config_path))
        cfg._config_watcher->addPath(cfg.config_path);
}

// Keeps whether a save's outcome was a refusal by the size cap.
void note_refusal(ConfigState& cfg, const config::SaveOutcome& outcome) {
    cfg._config_cap_refused = outcome.too_large;
    cfg._config_refusal = outcome.too_large ? outcome.error : QString();
}

bool touches_library_lists(const config::KeySet& keys) {
    for (const std::string& key : keys)
        if (config::LIST_MERGE_KEYS().count(key))
            return true;
    return false;
}

} // namespace

void MainWindow::_queue_config_reload() {
    rearm_watch(*_cfg);
    if (_cfg->_config_saver)
        _cfg->_config_saver->submit_reload();
}

void MainWindow::_reload_config_from_disk() {
    guarded(QStringLiteral("[Config] Reload failed: "), [this] {
        _queue_config_reload();
        if (!_cfg->_config_saver)
            return;
        // Waits for the worker's answer, so that the caller sees the record adopted.
        const QDeadlineTimer deadline(CONFIG_FLUSH_WAIT_MS);
        while (!_cfg->_config_saver->idle()) {
            if (!_cfg->_config_saver->wait_for_result(deadline))
                break;
            _adopt_config_results();
        }
    });
}

void MainWindow::_adopt_config_results(std::optional<bool>* last_ok) {
    if (!_cfg->_config_saver)
        return;
    std::optional<QString> failure;
    for (config::ConfigSaver::Result& r : _cfg->_config_saver->take_results()) {
        if (r.job) {
            _cfg->_config_store.adopt_save(*r.job, r.save);
            note_refusal(*_cfg, r.save.outcome);
            rearm_watch(*_cfg);
            if (last_ok)
                *last_ok = r.save.outcome.ok;
            if (!r.save.outcome.ok)
                failure = r.save.outcome.error;
            else if (touches_library_lists(r.save.changed_keys))
                guarded(QStringLiteral("[Config] Reload failed: "),
                        [this] { _refresh_library_lists(); });
            _cfg->_config_saver->dispose(std::move(r));
            continue;
        }
        rearm_watch(*_cfg);
        guarded(QStringLiteral("[Config] Reload failed: "), [this, &r] {
            const bool lists = touches_library_lists(r.reload.changed_keys);
            if (!_cfg->_config_store.adopt_reload(r.reload))
                return;
            debug_print(
                QStringLiteral("[Config] Reloaded after external change (another instance)"));
            _lock_inputs_changed();
            if (lists)
                _refresh_library_lists();
            _check_restart_request();
        });
    }
    // A save asked for while the last one ran goes now, with every change made meanwhile.
    if (!_cfg->_config_saving && _cfg->_config_save_wanted)
        _queue_config_save();
    if (!failure || _cfg->config_save_error_shown)
        return;
    // Closing names what the refusal leaves unsaved in a box of its own.
    if (_cfg->_config_closing && _cfg->_config_cap_refused)
        return;
    _cfg->config_save_error_shown = true;
    // Shown only now, after the results are adopted: the box runs an event loop of its own.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;
    prompter().warning(this, tr("Config Save Failed"),
                       tr("Could not save settings to:") + QStringLiteral("\n") +
                           _cfg->config_path + QStringLiteral("\n\n") + tr("Reason:") +
                           QStringLiteral(" ") + *failure + QStringLiteral("\n") +
                           tr("Favorites/recents may not persist until this is fixed."));
}

void MainWindow::_request_restart_all_instances() {
    guarded(QStringLiteral("[Config] Could not broadcast restart request: "), [this] {
        const double stamp = static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
        _cfg->_seen_restart_request = stamp;
        _update_config_value("restartRequest", stamp, true);
    });
    // On a failure the instance keeps running; the request is already stored.
    guarded(QStringLiteral("[Config] Restart failed: "), [this] { _restart_application(); });
}

void MainWindow::_check_restart_request() {
    guarded(QStringLiteral("[Config] Restart request check failed: "), [this] {
        if (!config::take_newer_restart_request(config, _cfg->_seen_restart_request))
            return;
        debug_print(QStringLiteral("[Config] Restart requested by another instance - restarting"));
        _restart_application();
    });
}

void MainWindow::_restart_application() {
    // A restart in place ends this process without its close handling: write what is
    // pending first, a grid's sound with it.
    if (multiview_active)
        _store_multiview_audio();
    guarded(QStringLiteral("[Config] Final save failed: "), [this] { _flush_config_now(); });
    if (_cfg->_restart_in_place(runtime::main_file())) {
        close();
        QCoreApplication::quit();
    }
}

void MainWindow::_queue_config_save() {
    if (!_cfg->_config_saver) {
        save_config(false);
        return;
    }
    if (_cfg->_config_saving) {
        _cfg->_config_save_wanted = true;
        return;
    }
    _hand_over_config_save(false);
}

bool MainWindow::_hand_over_config_save(bool full_replace) {
    _cfg->_config_save_wanted = false;
    // The store gives no job while one of its own is out.
    std::optional<config::SaveJob> job = _cfg->_config_store.take_save_job(full_replace);
    if (!job)
        return false;
    _cfg->_config_saver->submit_save(std::move(*job));
    return true;
}

bool MainWindow::_wait_config_saves(const QDeadlineTimer& deadline, std::optional<bool>* last_ok) {
    for (;;) {
        _adopt_config_results(last_ok);
        if (!_cfg->_config_saving)
            return true;
        if (!_cfg->_config_saver->wait_for_result(deadline))
            return false;
    }
}

bool MainWindow::save_config(bool full_replace) {
    if (!_cfg->_config_saver) {
        const config::SaveOutcome outcome = _cfg->_config_store.save(full_replace);
        if (outcome.attempted)
            note_refusal(*_cfg, outcome);
        rearm_watch(*_cfg);
        return outcome.ok;
    }
    const QDeadlineTimer deadline(CONFIG_FLUSH_WAIT_MS);
    // The save under way first (and one it was holding back), then what is left.
    std::optional<bool> ok;
    if (!_wait_config_saves(deadline, &ok)) {
        debug_print(QStringLiteral("[Config] A save is still running; changes stay pending"));
        return false;
    }
    if (!_hand_over_config_save(full_replace))
        return ok.value_or(true);
    ok.reset();
    if (!_wait_config_saves(deadline, &ok)) {
        debug_print(QStringLiteral("[Config] A save is still running; changes stay pending"));
        return false;
    }
    return ok.value_or(true);
}

void MainWindow::_flush_config_now() {
    _stop_config_save_timer();
    save_config(false);
}

void MainWindow::_save_config_soon() {
    _stop_config_save_timer();
    _queue_config_save();
}

void MainWindow::_stop_config_save_timer() {
    if (_cfg->_config_save_timer && _cfg->_config_save_timer->thread() == QThread::currentThread())
        _cfg->_config_save_timer->stop();
}

namespace {

// The stored lists by the names the window gives them; other keys by their own.
QString pending_change_name(const std::string& key) {
    static const std::pair<const char*, const char*> NAMES[] = {
        {"favorites", QT_TRANSLATE_NOOP("MainWindow", "Favorites")},
        {"favoriteCategories", QT_TRANSLATE_NOOP("MainWindow", "Favorite Categories")},
        {"watchLater", QT_TRANSLATE_NOOP("MainWindow", "Watch Later")},
        {"recentChannels", QT_TRANSLATE_NOOP("MainWindow", "Recent Channels")},
        {"playlistHistory", QT_TRANSLATE_NOOP("MainWindow", "Playlist History")},
        {"resumePositions", QT_TRANSLATE_NOOP("MainWindow", "Resume Positions")},
    };
    for (const auto& [stored, name] : NAMES)
        if (key == stored)
            return MainWindow::tr(name);
    return QString::fromStdString(key);
}

} // namespace

void MainWindow::_flush_config_at_close() {
    ConfigState& c = *_cfg;
    c._config_closing = true;
    const auto reset = qScopeGuard([&c] { c._config_closing = false; });
    _flush_config_now();
    // Changes the size cap refused are lost with the window: they are named once. A save still
    // running after the close's wait may yet write them.
    if (c.unsaved_changes_named || c._config_saving || !c._config_cap_refused ||
        c._config_dirty_keys.empty())
        return;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;
    c.unsaved_changes_named = true;
    QString names;
    for (const std::string& key : c._config_dirty_keys)
        names += QStringLiteral("\n• ") + pending_change_name(key);
    prompter().warning(this, tr("Settings Not Saved"),
                       tr("These changes could not be saved and are lost when the window closes:") +
                           names + QStringLiteral("\n\n") + tr("Reason:") + QStringLiteral(" ") +
                           c._config_refusal);
}

// ---- Stored lists, debounced writes and defaults ----

nlohmann::ordered_json MainWindow::_get_config_list(const std::string& key) const {
    return config::get_list(config, key);
}

nlohmann::ordered_json MainWindow::_get_config_dict(const std::string& key) const {
    return config::get_dict(config, key);
}

nlohmann::ordered_json MainWindow::_get_watch_later() const {
    return config::get_list(config, "watchLater");
}

void MainWindow::_save_watch_later() {
    _update_config_value("watchLater", library::held_list(*_library, library::List::WatchLater));
}

void MainWindow::_update_config_value(const std::string& key, nlohmann::ordered_json value,
                                      bool immediate) {
    _cfg->_config_store.update_value(key, std::move(value));
    if (key == "xtreamAccounts" || key == "protectedCategories" || key == "parentalPin" ||
        key == "savedPlaylists")
        _lock_inputs_changed();
    if (immediate)
        _flush_config_now();
    else
        _schedule_config_save();
}

void MainWindow::_schedule_config_save() {
    // Reaches _start_config_save_timer directly, which cannot fail.
    Q_EMIT configSaveRequested();
}

void MainWindow::_start_config_save_timer() {
    if (!_cfg->_config_save_timer) {
        _cfg->_config_save_timer = new QTimer(this);
        _cfg->_config_save_timer->setSingleShot(true);
        _cfg->_config_save_timer->setInterval(CONFIG_WRITE_DEBOUNCE_MS);
        connect(_cfg->_config_save_timer, &QTimer::timeout, this, &MainWindow::_queue_config_save);
    }
    _cfg->_config_save_timer->start();
}

nlohmann::ordered_json MainWindow::_get_xtream_accounts() const {
    return config::xtream_accounts(config);
}

QString MainWindow::_get_default_playlist_user_agent() const {
    return config::default_playlist_user_agent(config);
}

long long MainWindow::_get_default_epg_offset() const {
    return config::default_epg_offset(config);
}

QString MainWindow::_reload_option_label(const QString& key) const {
    return config::reload_option_label(key);
}

QString MainWindow::_get_playlist_reload_policy() const {
    return config::playlist_reload_policy(config);
}

std::optional<int> MainWindow::_reload_policy_interval_seconds(const QString& key) const {
    return config::reload_policy_interval_seconds(key);
}

// ---- Number and boolean settings ----

bool MainWindow::_get_config_bool(const std::string& key, bool default_value) const {
    return config::get_bool(config, key, default_value);
}

std::optional<double> MainWindow::_get_config_number(const std::string& key,
                                                     std::optional<double> default_value) const {
    return config::get_number(config, key, default_value);
}

double MainWindow::_get_config_number(const std::string& key, double default_value) const {
    return config::get_number(config, key, default_value).value_or(default_value);
}
