// The window's initial state: settings mirrored from the configuration, the empty state of
// every feature, the state timers and the resources of the idle placeholder and default logo.
#include "mainwindow/mainwindow.h"

#include "app/app_paths.h"
#include "app/constants.h"
#include "app/debug.h"
#include "app/pysem.h"
#include "library/library_lists.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

using json = nlohmann::ordered_json;

// A stored value taken as it is, the default only when the key is absent.
json plain(const json& config, const char* key, const json& default_value) {
    if (!config.is_object())
        return default_value;
    const auto it = config.find(key);
    return it == config.end() ? default_value : *it;
}

QString extension_text(const json& v) {
    if (!py_truth(v))
        return QStringLiteral("ts");
    return v.is_string() ? QString::fromStdString(v.get<std::string>())
                         : QString::fromStdString(v.dump());
}

QTimer* make_timer(QObject* parent, int interval_ms, bool single_shot) {
    auto* t = new QTimer(parent);
    if (interval_ms >= 0)
        t->setInterval(interval_ms);
    t->setSingleShot(single_shot);
    return t;
}

} // namespace

void MainWindow::_init_state() {
    // Settings read often by the features.
    last_volume = _get_config_number("volume", std::optional<double>());
    watermark_enabled = _get_config_bool("watermarkEnabled", true);
    show_record_indicator = _get_config_bool("showRecordIndicator", true);
    current_theme = plain(config, "theme", "light");
    xtream_live_extension = extension_text(plain(config, "xtreamLiveExtension", "ts"));
    resume_positions = _get_config_dict("resumePositions");
    last_local_dir = _get_last_local_dir();

    // State timers: each feature connects and starts its own.
    _epg_auto_timer = make_timer(this, -1, false);
    _epg_startup_reload_pending = false;
    _buffer_info_timer = make_timer(this, 500, false);
    _hover_poll_timer = make_timer(this, 120, false);
    _toolbar_autohide_timer = make_timer(this, -1, true);
    _visible_epg_refresh_timer = make_timer(this, 60000, false);
    _visible_epg_refresh_timer->start();

    _init_placeholder_resources();
    history = load_history();
    record_enabled = _get_config_bool("recordEnabled", false);
    low_latency_recording = _get_config_bool("lowLatencyRecording", true);
    _init_logo_state();
    _init_search_timers();
    _init_lists();
}

void MainWindow::_init_placeholder_resources() {
    base_placeholder_video_path = get_resource_path(QStringLiteral("base.mp4"));
    base_placeholder_path = get_resource_path(QStringLiteral("base.png"));
    _use_video_placeholder = QFileInfo::exists(base_placeholder_video_path);
    if (_use_video_placeholder)
        debug_print(QStringLiteral("[Placeholder] Using video placeholder from: ") +
                    base_placeholder_video_path);
    else
        debug_print(QStringLiteral("[Placeholder] Using image placeholder from: ") +
                    base_placeholder_path);
    base_placeholder_pixmap.reset();
    if (QFileInfo::exists(base_placeholder_path))
        base_placeholder_pixmap = QPixmap(base_placeholder_path);
}

void MainWindow::_init_logo_state() {
    icon_cache_dir = QDir(config_dir).filePath(QStringLiteral("icon_cache"));
    // The logo queue copes with a missing folder, so a refusal only costs the cache.
    if (!QDir().mkpath(icon_cache_dir))
        debug_print(QStringLiteral("[Icons] Could not create the logo cache folder: ") +
                    icon_cache_dir);
    default_icon_path = get_resource_path(QStringLiteral("default.png"));
    watermark_image_path = DEFAULT_WATERMARK_PATH();
    offline_video_path = get_resource_path(QStringLiteral("offline.mp4"));
    default_icon.reset();
    icon_queue_timer = make_timer(nullptr, 50, false);
}

void MainWindow::_init_search_timers() {
    _search_debounce_timer = make_timer(nullptr, 300, true);
    _search_chunk_timer = make_timer(nullptr, -1, true);
}

void MainWindow::_init_lists() {
    watch_later = _get_watch_later();
    favorites = load_favorites();
    favorite_categories = library::load_favorite_categories(_get_config_list("favoriteCategories"));
    category_sort_order = plain(config, "categorySortOrder", "playlist");
    channel_sort_order = plain(config, "channelSortOrder", "playlist");
    recent_channels = load_recent_channels();
    startup_action = plain(config, "startupAction", "lastPlaylist");
}
