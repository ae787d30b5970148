#include "mainwindow/mainwindow.h"

#include "app/app_paths.h"
#include "app/constants.h"
#include "app/debug.h"
#include "library/library_lists.h"

#include <QCloseEvent>

MainWindow::MainWindow() : QMainWindow(nullptr) {
    connect(this, &MainWindow::configSaveRequested, this, &MainWindow::_start_config_save_timer);
    _init_config_store(get_config_dir());
    // Before any player or worker exists: players take the proxy from the environment when
    // they are created.
    _set_proxy_env_vars();
    history = load_history();
    watch_later = _get_watch_later();
    favorites = load_favorites();
    favorite_categories = library::load_favorite_categories(_get_config_list("favoriteCategories"));
    recent_channels = load_recent_channels();
    setWindowTitle(PLAYER_NAME);
    setObjectName(QStringLiteral("MainWindow"));
    resize(1280, 720);
    _init_epg_guide();
}

MainWindow::~MainWindow() {
    _retire_playlist_workers();
    _shutdown_epg_workers();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    try {
        _flush_config_now();
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("[Config] Final save failed: ") + QString::fromUtf8(e.what()));
    }
    QMainWindow::closeEvent(event);
}
