#include "mainwindow/mainwindow.h"

#include "app/app_paths.h"
#include "app/constants.h"
#include "app/debug.h"
#include "video/mpv_widget.h"
#include "video/placeholder_video_widget.h"

#include <QCloseEvent>
#include <QDir>
#include <QTimer>

// Each block relies on what the blocks before it built.
MainWindow::MainWindow() : QMainWindow(nullptr) {
    connect(this, &MainWindow::configSaveRequested, this, &MainWindow::_start_config_save_timer);
    setWindowTitle(PLAYER_NAME);
    setObjectName(QStringLiteral("MainWindow"));
    setAcceptDrops(true);
    _init_config_store(get_config_dir());
    // Before any player or worker exists: players take the global proxy when they are
    // created.
    _set_proxy_env_vars();
    _init_source_state();
    _init_state();
    _build_sidebar();
    _build_player_widget();
    _build_video_container();
    _build_video_overlays();
    _build_status_line();
    _build_detail_page();
    _build_window_layout();
    _create_main_player();
    _connect_resume_reports();
    _build_menu_bar();
    _build_first_view();
    _connect_browser_navigation();
    resize(1280, 720);
    _init_epg_guide();
    _init_playback();
    _init_recording();
}

MainWindow::~MainWindow() {
    _retire_playlist_workers();
    _shutdown_epg_workers();
    // The player draws into the widget's native window, a child of ours: end the player while
    // that window and its ancestors still exist.
    delete videoWidget;
    videoWidget = nullptr;
    // The timers that the window holds without a Qt parent.
    delete icon_queue_timer;
    delete _search_debounce_timer;
    delete _search_chunk_timer;
    delete recordIndicatorTimer;
    delete statusHideTimer;
}

void MainWindow::_init_source_state() {
    playlists_dir = QDir(config_dir).filePath(QStringLiteral("playlists"));
    current_playlist_name.clear();
    current_playlist_source.clear();
    _store_build = false; // only a macOS store package sets it
}
