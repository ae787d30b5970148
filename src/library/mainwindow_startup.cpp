// The start-up action: once the window is shown, reopen the last playlist or account, replay
// the last stream, or restore the last multiview; the cache pruning follows later.
#include "base/debug.h"
#include "base/guarded.h"
#include "base/prompter.h"
#include "library/profile_state.h"
#include "library/startup_rules.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/menu_state.h"
#include "platform/runtime_timing.h"
#include "playlists/playlist_cache.h"
#include "playlists/playlist_entry.h"

#include <QAction>
#include <QTimer>

namespace {

constexpr int STARTUP_ACTION_DELAY_MS = 200;
constexpr int CACHE_PRUNE_DELAY_MS = 8000;

QTimer* single_shot(QObject* parent, int msecs) {
    auto* timer = new QTimer(parent);
    timer->setSingleShot(true);
    timer->setInterval(msecs);
    return timer;
}

} // namespace

void MainWindow::schedule_startup_action() {
    // Once per process start.
    if (_profile->_startup_action_timer)
        return;
    _profile->_cache_prune_timer = single_shot(this, CACHE_PRUNE_DELAY_MS);
    connect(_profile->_cache_prune_timer, &QTimer::timeout, this, [this] {
        guarded(QStringLiteral("[CACHE] Prune start failed: "),
                [this] { _prune_caches_background(); });
    });
    _profile->_startup_action_timer = single_shot(this, STARTUP_ACTION_DELAY_MS);
    connect(_profile->_startup_action_timer, &QTimer::timeout, this, [this] {
        guarded(QStringLiteral("[STARTUP] Action failed: "), [this] { _run_startup_action(); });
    });
    _profile->_cache_prune_timer->start();
    _profile->_startup_action_timer->start();
}

startup::Plan MainWindow::_startup_plan_for(const nlohmann::ordered_json& action,
                                            const nlohmann::ordered_json& record) {
    return startup::plan(action, record, playlist_entry_source, is_local_file);
}

startup::Plan MainWindow::_startup_plan() const {
    return _startup_plan_for(_menus->startup_action, config);
}

std::optional<startup::PlaylistRead> MainWindow::_startup_playlist_read(const startup::Plan& plan,
                                                                        const QString& config_dir) {
    const QString cache_dir = playlist_cache_dir(config_dir);
    return startup::playlist_read(
        plan, [&cache_dir](const QString& url) { return playlist_cached_copy(cache_dir, url); },
        is_local_file);
}

void MainWindow::_run_startup_action() {
    runtime::mark_startup_phase("startup-action");
    const startup::Plan plan = _startup_plan();
    for (const QString& line : plan.log)
        debug_print(QStringLiteral("[STARTUP] ") + line);
    // The program's entry may have begun this load's read already.
    if (_continue_startup_playlist_read(plan))
        return;

    using S = startup::Step;
    switch (plan.step) {
    case S::PlayLast: {
        const QString label = plan.label.isEmpty() ? tr("Stream") : plan.label;
        // A PIN prompt over the idle clip says what it is for.
        _profile->_placement.prompt_for = tr("Last stream: %1").arg(redact(label));
        _play_single_source(plan.url, label, {}, {}, {}, nullptr, StreamRoad{plan.category},
                            plan.logo);
        _profile->_placement.prompt_for.clear();
        break;
    }
    case S::RestoreMultiview:
        if (const nlohmann::ordered_json* state = _get_saved_multiview_state())
            _restore_multiview_state(nlohmann::ordered_json(*state));
        break;
    case S::LoadXtream:
        load_xtream_account(plan.name, plan.username, plan.password, plan.server);
        break;
    case S::LoadFile:
        load_playlist_from_file(plan.source, plan.name);
        break;
    case S::LoadUrl:
        load_playlist_from_url(plan.source, plan.name);
        break;
    case S::NotFound:
        prompter().information(this, tr("Playlist Not Found"),
                               tr("The last loaded playlist has been removed. Please select a new "
                                  "playlist from Manage Playlists."));
        _update_config_value("lastPlaylistURL", "");
        break;
    case S::EmptySource:
    case S::Nothing:
        break;
    }
}

void MainWindow::set_startup_action(const QString& mode) {
    const QString value = startup::normalise_action(mode);
    _menus->startup_action = value.toStdString();
    _update_config_value("startupAction", value.toStdString());
    update_startup_actions();
}

void MainWindow::update_startup_actions() {
    const nlohmann::ordered_json& action = _menus->startup_action;
    if (startupNoneAction)
        startupNoneAction->setChecked(action == "none");
    if (startupLastPlaylistAction)
        startupLastPlaylistAction->setChecked(action == "lastPlaylist");
    if (startupLastChannelAction)
        startupLastChannelAction->setChecked(action == "lastChannel");
}
