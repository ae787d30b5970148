// The window's initial state: settings mirrored from the configuration, the empty state of
// every feature, the state timers and the resources of the idle placeholder. The guide's timers
// and the logo queue's folder, default logo and timer are set up in their own folders.
#include "adverts/watermark_state.h"
#include "browser/search_state.h"
#include "browser/sidebar_state.h"
#include "controls/toolbar_access.h"
#include "library/library_access.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/menu_state.h"
#include "mainwindow/overlay_state.h"
#include "playback/playback_access.h"
#include "playback/resume_state.h"
#include "recording/recording_access.h"
#include "xtream/xtream_access.h"

#include "base/debug.h"
#include "base/json_text.h"
#include "base/pysem.h"
#include "library/library_lists.h"
#include "platform/app_constants.h"
#include "platform/app_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

using json = nlohmann::ordered_json;

// A value that py_truth rejects gives "ts". A string passes through unchanged, and any other value
// becomes its JSON text, so a stored number 5 gives "5". The result is therefore text whatever
// type the configuration holds.
QString extension_text(const json& v) {
    if (!py_truth(v))
        return QStringLiteral("ts");
    return v.is_string() ? QString::fromStdString(v.get<std::string>())
                         : QString::fromStdString(v.dump());
}

// The timer comes back stopped and unconnected, and parent owns it. A negative interval_ms means
// that none is set, which leaves QTimer's default of 0: started as it is, the timer fires as soon
// as the event loop is free again.
QTimer* make_timer(QObject* parent, int interval_ms, bool single_shot) {
    auto* t = new QTimer(parent);
    if (interval_ms >= 0)
        t->setInterval(interval_ms);
    t->setSingleShot(single_shot);
    return t;
}

} // namespace

// Expects config to be loaded. It has to run before _build_video_container, which reads the
// placeholder paths and flag set here, and before _init_theme, which applies the current_theme
// mirrored here. The theme is kept as the raw JSON value; set_theme later replaces it with the
// normalized name.
void MainWindow::_init_state() {
    // Settings read often by the features.
    toolbar::set_last_volume(*_toolbar, _get_config_number("volume", std::optional<double>()));
    _watermark->watermark_enabled = _get_config_bool("watermarkEnabled", true);
    recording::set_indicator_wanted(*_recording, _get_config_bool("showRecordIndicator", true));
    _menus->current_theme = json_member_or(config, "theme", "light");
    xtream::set_live_extension(*_xtream,
                               extension_text(json_member_or(config, "xtreamLiveExtension", "ts")));
    _resume->resume_positions = _get_config_dict("resumePositions");
    playback::set_file_chooser_dir(*_playback, _get_last_local_dir());
    // What the debug lines mask, and what players judge their entries by.
    _lock_inputs_changed();

    // State timers: each feature connects and starts its own.
    _init_guide_timers();
    // All three arguments are plain QTimer pointers, so swapping them would still compile. In
    // order they are a repeating 500 ms timer, a repeating 120 ms timer and a single-shot timer
    // without an interval.
    toolbar::adopt_timers(*_toolbar, make_timer(this, 500, false), make_timer(this, 120, false),
                          make_timer(this, -1, true));

    _init_placeholder_resources();
    library::hold_list(*_library, library::List::History, load_history());
    recording::set_record_enabled(*_recording, _get_config_bool("recordEnabled", false));
    recording::set_low_latency(*_recording, _get_config_bool("lowLatencyRecording", true));
    _init_logo_state();
    _watermark->watermark_image_path = DEFAULT_WATERMARK_PATH();
    playback::set_offline_clip(*_playback, get_resource_path(QStringLiteral("offline.mp4")));
    _init_search_timers();
    _init_lists();
}

void MainWindow::_init_placeholder_resources() {
    _overlays->base_placeholder_video_path = get_resource_path(QStringLiteral("base.mp4"));
    _overlays->base_placeholder_path = get_resource_path(QStringLiteral("base.png"));
    // Decided once, by the existence of the file alone. _build_video_container follows this flag
    // and creates either the clip widget or the image label, never both.
    _overlays->_use_video_placeholder = QFileInfo::exists(_overlays->base_placeholder_video_path);
    if (_overlays->_use_video_placeholder)
        debug_print(QStringLiteral("[Placeholder] Using video placeholder from: ") +
                    _overlays->base_placeholder_video_path);
    else
        debug_print(QStringLiteral("[Placeholder] Using image placeholder from: ") +
                    _overlays->base_placeholder_path);
    // Emptied first, so a missing image leaves no pixmap at all. An existing file that cannot be
    // decoded leaves a null QPixmap instead, which is why _build_image_placeholder tests for both.
    _overlays->base_placeholder_pixmap.reset();
    if (QFileInfo::exists(_overlays->base_placeholder_path))
        _overlays->base_placeholder_pixmap = QPixmap(_overlays->base_placeholder_path);
}

void MainWindow::_init_search_timers() {
    // Each start of a single-shot timer yields at most one timeout, and starting it again while it
    // runs begins the 300 ms anew.
    _search->_search_debounce_timer = make_timer(this, 300, true);
    _search->_search_chunk_timer = make_timer(this, -1, true);
}

void MainWindow::_init_lists() {
    // While a deferred start is pending, the long lists are left out here; the lists and settings
    // below are filled in either case.
    if (!_deferred_start_pending)
        _hold_long_lists();
    library::hold_list(*_library, library::List::FavoriteCategories,
                       library::load_favorite_categories(_get_config_list("favoriteCategories")));
    _sidebar_state->category_sort_order = json_member_or(config, "categorySortOrder", "playlist");
    _sidebar_state->channel_sort_order = json_member_or(config, "channelSortOrder", "playlist");
    library::hold_list(*_library, library::List::RecentChannels, load_recent_channels());
    _menus->startup_action = json_member_or(config, "startupAction", "lastPlaylist");
}
