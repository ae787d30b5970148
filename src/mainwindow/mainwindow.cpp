#include "mainwindow/mainwindow.h"

#include "adverts/update_state.h"
#include "adverts/watermark_state.h"
#include "browser/browser_state.h"
#include "browser/search_state.h"
#include "browser/sidebar_state.h"
#include "config/config_state.h"
#include "controls/toolbar_access.h"
#include "controls/toolbar_state.h"
#include "controls/video_menu_state.h"
#include "guide/epg_panel_state.h"
#include "guide/guide_state.h"
#include "help/help_state.h"
#include "library/library_state.h"
#include "library/profile_state.h"
#include "logos/logo_state.h"
#include "mainwindow/menu_state.h"
#include "mainwindow/overlay_state.h"
#include "multiview/multiview_state.h"
#include "playback/playback_state.h"
#include "playback/resume_state.h"
#include "playlists/playlist_state.h"
#include "recording/recording_state.h"
#include "window_modes/mode_state.h"
#include "window_modes/pip_window.h"
#include "xtream/xtream_state.h"

#include "base/debug.h"
#include "library/library_lists.h"
#include "platform/app_constants.h"
#include "platform/app_paths.h"
#include "platform/channel.h"
#include "platform/runtime_timing.h"
#include "video/mpv_widget.h"
#include "video/placeholder_video_widget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTimer>

#include <utility>

// Each block relies on what the blocks before it built.
MainWindow::MainWindow(PlayerStart player_start, std::shared_ptr<config::ConfigRead> config_read,
                       std::shared_ptr<library::LongListsBuild> long_lists)
    : QMainWindow(nullptr), _cfg(std::make_unique<ConfigState>()),
      _playlists(std::make_unique<PlaylistState>()), _library(std::make_unique<LibraryState>()),
      _guide(std::make_unique<GuideState>()), _xtream(std::make_unique<XtreamState>()),
      _browser(std::make_unique<BrowserState>()), _sidebar_state(std::make_unique<SidebarState>()),
      _search(std::make_unique<SearchState>()), _overlays(std::make_unique<OverlayState>()),
      _toolbar(std::make_unique<ToolbarState>()), _playback(std::make_unique<PlaybackState>()),
      _resume(std::make_unique<ResumeState>()), _recording(std::make_unique<RecordingState>()),
      _logos(std::make_unique<LogoState>()), _watermark(std::make_unique<WatermarkState>()),
      _menus(std::make_unique<MenuState>()), _update(std::make_unique<UpdateState>()),
      _profile(std::make_unique<ProfileState>()), _help(std::make_unique<HelpState>()),
      _window_modes(std::make_unique<ModeState>()), _video_menu(std::make_unique<VideoMenuState>()),
      _epg_panel(std::make_unique<EpgPanelState>()),
      _multiview(std::make_unique<MultiviewControlState>()), config(_cfg->_config_store.config) {
    connect(this, &MainWindow::configSaveRequested, this, &MainWindow::_start_config_save_timer);
    setWindowTitle(PLAYER_NAME);
    setObjectName(QStringLiteral("MainWindow"));
    setAcceptDrops(true);
    if (player_start == PlayerStart::AfterFirstFrame && !long_lists && config_read &&
        config_read->load.status == config::LoadStatus::Good)
        long_lists = library::LongListsBuild::begin(config_read->path, config_read->text);
    _init_config_store(get_config_dir(), config_read.get());
    config_read.reset();
    runtime::mark_startup_phase("config-store");
    _deferred_start_pending = player_start == PlayerStart::AfterFirstFrame;
    // Only a build of the file the store read is of the record it holds.
    if (_deferred_start_pending)
        _begin_start_lists(std::move(long_lists));
    // Before any player or worker exists: players take the global proxy when they are
    // created.
    _set_proxy_env_vars();
    _init_source_state();
    _init_state();
    runtime::mark_startup_phase("state");
    _build_sidebar();
    runtime::mark_startup_phase("sidebar");
    _build_player_widget();
    runtime::mark_startup_phase("player-widget");
    _build_video_container();
    runtime::mark_startup_phase("video-container");
    _build_video_overlays();
    runtime::mark_startup_phase("video-overlays");
    _init_watermark_display();
    _init_update_check();
    _build_status_line();
    _build_detail_page();
    _build_window_layout();
    runtime::mark_startup_phase("layout");
    // Creating the player and waiting for its first answers takes longer than the rest of the
    // window: at the program's start the window shows first (complete_deferred_start).
    if (!_deferred_start_pending) {
        _create_main_player();
        runtime::mark_startup_phase("player");
    }
    _connect_resume_reports();
    _build_menu_bar();
    runtime::mark_startup_phase("menus");
    _build_first_view();
    runtime::mark_startup_phase("toolbar");
    _connect_browser_navigation();
    _connect_logo_queue();
    resize(1280, 720);
    _init_epg_guide();
    runtime::mark_startup_phase("guide");
    _init_playback();
    _init_recording();
    runtime::mark_startup_phase("playback");
    _connect_toolbar_behaviour();
    _connect_menu_builders();
    _init_theme();
    runtime::mark_startup_phase("theme");
    _connect_window_modes();
    show_categories();
    // The list, not the search box, takes the keys at start: single-key shortcuts work at once.
    sidebar->setFocus();
    if (_deferred_start_pending && _overlays->_placeholder_start_timer &&
        _overlays->_placeholder_start_timer->isActive()) {
        // The clip's player would start before the first frame.
        _overlays->_placeholder_start_timer->stop();
        _deferred_placeholder_start = true;
    }
    runtime::mark_startup_phase("window-built");
}

// What construction leaves undone without a player, in construction's order.
void MainWindow::complete_deferred_start() {
    if (!std::exchange(_deferred_start_pending, false))
        return;
    _create_main_player();
    runtime::mark_startup_phase("player");
    _take_start_lists();
    runtime::mark_startup_phase("long-lists");
    _init_player_recording_mode();
    _sync_toolbar_state_from_player();
    _update_subtitle_margin();
    // A hide meanwhile cancelled the clip's start.
    if (std::exchange(_deferred_placeholder_start, false) && videoPlaceholderVideo &&
        !videoPlaceholderVideo->isHidden() && _overlays->_placeholder_start_timer)
        _overlays->_placeholder_start_timer->start();
    runtime::mark_startup_phase("deferred-start");
}

MainWindow::~MainWindow() {
    _delete_stream_info();
    _retire_logo_loaders();
    // The widgets deleted below would still pass their last events through the filter.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    toolbar::stop_filtering_events(*_toolbar);
    _retire_playlist_workers();
    _shutdown_epg_workers();
    _retire_xtream_workers();
    // The player draws into the widget's native window, a child of ours: end the player while
    // that window and its ancestors still exist.
    delete videoWidget;
    videoWidget = nullptr;
    // Without a Qt parent, a picture-in-picture window left by a window never closed goes here.
    delete pip_window.data();
    // Then the other widgets, while the feature state that their last signals reach (a list
    // that empties, a scroll bar that moves) still exists.
    QList<QPointer<QWidget>> widgets;
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        widgets.append(child);
    for (const QPointer<QWidget>& child : widgets)
        delete child.data();
}

void MainWindow::_init_source_state() {
    playlists_dir = QDir(config_dir).filePath(QStringLiteral("playlists"));
    current_playlist_name.clear();
    current_playlist_source.clear();
    _store_build = distribution::is_mac_appstore();
}
