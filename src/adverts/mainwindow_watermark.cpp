// The advert watermark over the video: the overlay and when it may be seen, its place over the
// picture, its image or animation, the built-in adverts and the signed manifest, the digest-named
// image cache, the pick at every playback start, and the user's switch.
#include "base/guarded.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/overlay_state.h"
#include "playback/playback_access.h"

#include "adverts/embedded_adverts.h"
#include "adverts/watermark_label.h"
#include "adverts/watermark_pick.h"
#include "adverts/watermark_rules.h"
#include "adverts/watermark_state.h"
#include "base/debug.h"
#include "config/config_store.h"
#include "platform/app_constants.h"
#include "platform/app_paths.h"
#include "video/mpv_widget.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMovie>
#include <QPixmap>
#include <QRect>
#include <QTimer>
#include <QUrl>
#include <exception>
#include <utility>

using watermark::WatermarkEntry;

namespace {

void wm_debug(const QString& line) {
    debug_print(line);
}

double now_seconds() {
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

} // namespace

// ---- Construction ----

void MainWindow::_build_watermark_overlay() {
    // The video container is the parent, so it owns the overlay and the overlay's geometry is
    // relative to it. It starts hidden; _layout_watermark_overlay shows it once there is a place
    // for it and playback allows it.
    watermarkOverlay = new WatermarkLabel(video_container);
    watermarkOverlay->setObjectName(QStringLiteral("watermarkOverlay"));
    watermarkOverlay->setScaledContents(true);
    connect(watermarkOverlay, &WatermarkLabel::clicked, this, &MainWindow::_open_watermark_link);
    watermarkOverlay->hide();
}

void MainWindow::_init_watermark_display() {
    // The keys must be in place before _init_watermarks below, which checks the cached manifest
    // against them.
    _watermark->signing_keys = signed_documents::signing_keys_from_config(
        config::lookup(config, signed_documents::SIGNING_KEYS_CONFIG_KEY));
    // Only a non-empty string in the config replaces the default address; a missing value, a
    // number or "" leaves the default.
    const auto url = config::lookup(config, watermark::MANIFEST_URL_CONFIG_KEY);
    _watermark->manifest_url = url.is_string() && !url.get<std::string>().empty()
                                   ? QString::fromStdString(url.get<std::string>())
                                   : WATERMARK_MANIFEST_URL;
    // The size and picture of the path already set are loaded first, then _init_watermarks fills
    // the list of adverts and makes the first pick, which may replace both.
    try {
        _load_watermark_dimensions();
        _update_watermark_overlay_image();
        _init_watermarks();
    } catch (const std::exception& e) {
        // A cache folder that cannot be made must not stop the window from opening.
        wm_debug(QStringLiteral("[WATERMARK] start-up failed: ") + error_text(e));
    }
}

// ---- Overlay and visibility ----

void MainWindow::_set_watermark_clickable(bool enabled) {
    if (!watermarkOverlay)
        return;
    // A disabled overlay is also made transparent to the mouse, so that clicks over it reach the
    // widget below instead of being swallowed.
    watermarkOverlay->setEnabled(enabled);
    watermarkOverlay->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
    watermarkOverlay->setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Each test below can veto the advert on its own, and the picture must have started as well. The
// result depends on state that changes elsewhere, so _layout_watermark_overlay has to run again
// after such a change for the overlay to follow.
bool MainWindow::_should_show_watermark_overlay() {
    if (!_watermark->watermark_enabled)
        return false;
    // Over a grid the main player is stopped and hidden: its last start says nothing.
    if (multiview_active)
        return false;
    // The picture plays in its own window; the idle placeholder fills the video area here.
    if (pip_active)
        return false;
    if (_should_show_placeholder())
        return false;
    if (video_loading_overlay && video_loading_overlay->isVisible())
        return false;
    if (playback::offline_clip_playing(*_playback))
        return false;
    if (epgPanel && epgPanel->isVisible())
        return false;
    // Without a video widget the answer is false.
    return videoWidget && videoWidget->playback_started.load();
}

void MainWindow::_open_watermark_link() {
    // An unset link and one made only of spaces both end up empty here and open nothing.
    const QString link = _watermark->watermark_click_url.value_or(QString()).trimmed();
    if (link.isEmpty()) {
        debug_print(QStringLiteral("Watermark link is empty; nothing to open"));
        return;
    }
    // Asked again at the moment of the click, because the placeholder or the guide panel may have
    // appeared since the overlay was last laid out.
    if (_should_show_placeholder() || (epgPanel && epgPanel->isVisible())) {
        debug_print(QStringLiteral("Watermark click suppressed (placeholder or EPG visible)"));
        return;
    }
    debug_print(QStringLiteral("Opening watermark link: ") + link);
    guarded(QStringLiteral("Failed to open watermark link ") + link + QStringLiteral(": "),
            [&] { _open_web_link(QUrl(link), tr("Open Link")); });
}

// ---- Geometry ----

void MainWindow::_load_watermark_dimensions() {
    QString path = _watermark->watermark_image_path.value_or(QString());
    if (path.isEmpty())
        path = QStringLiteral(".");
    const watermark::AdvertImage image = watermark::read_advert_image(path);
    // This is the size from which _watermark_rect works out the place of the advert; while it is
    // empty there is no rectangle and the overlay stays hidden.
    _watermark->watermark_hit_size = image.size;
    debug_print(watermark::hit_size_line(image));
}

QRect MainWindow::_watermark_rect() {
    // The null rectangle returned here is the signal on which _layout_watermark_overlay hides the
    // overlay.
    if (!video_container || _watermark->watermark_hit_size.isEmpty())
        return {};
    return watermark::watermark_rect(video_container->rect().size(), _watermark->watermark_hit_size,
                                     _mpv_prop(QStringLiteral("video-params"), QVariantMap()),
                                     [this](const QString& name) { return _mpv_prop(name, 0); });
}

void MainWindow::_layout_watermark_overlay() {
    if (!watermarkOverlay)
        return;
    // While work is held, only the wish for a layout is noted. Several calls during a hold
    // collapse into one layout, which _hold_watermark_work runs after the last release.
    if (_watermark->_work_held > 0) {
        _watermark->_layout_waiting = true;
        return;
    }
    const QRect r = _watermark_rect();
    if (r.isNull()) {
        watermarkOverlay->hide();
        _set_watermark_clickable(false);
        return;
    }
    watermarkOverlay->setGeometry(r);
    const bool showing = _should_show_watermark_overlay();
    if (showing) {
        watermarkOverlay->show();
        // Siblings in the same container could otherwise cover the advert.
        watermarkOverlay->raise();
    } else {
        watermarkOverlay->hide();
    }
    // Clicks follow visibility, so an advert that is not shown does not take the mouse.
    _set_watermark_clickable(showing);
}

// ---- Image and animation ----

void MainWindow::_update_watermark_overlay_image() {
    if (!watermarkOverlay)
        return;
    // Reads the file again from the stored path but leaves the hit size alone; callers that change
    // the picture's size must set watermark_hit_size themselves.
    _set_watermark_picture(
        watermark::read_advert_image(_watermark->watermark_image_path.value_or(QString())));
}

void MainWindow::_set_watermark_picture(const watermark::AdvertImage& image) {
    if (!watermarkOverlay)
        return;
    // An image that was not found hides the overlay but keeps the old picture or movie loaded in
    // it.
    if (!image.found) {
        watermarkOverlay->hide();
        return;
    }
    // The old movie has to be stopped and detached before the label gets new content; a still
    // image would otherwise leave it waiting for deletion by nobody but the overlay.
    _clear_watermark_frames();
    watermarkOverlay->clear();
    if (image.animated) {
        // Owned by the overlay, which deletes it when the next image replaces it; it plays the
        // bytes already read.
        auto* movie = new QMovie(watermarkOverlay);
        // The buffer is a child of the movie and the movie a child of the overlay, so the bytes
        // live as long as the animation reads them, even after the image passed in is gone.
        auto* data = new QBuffer(movie);
        data->setData(image.bytes);
        data->open(QIODevice::ReadOnly);
        movie->setDevice(data);
        movie->setCacheMode(QMovie::CacheAll);
        movie->setSpeed(100);
        watermarkOverlay->setMovie(movie);
        movie->start();
    } else {
        watermarkOverlay->setPixmap(QPixmap::fromImage(image.still));
    }
    // During a hold the layout call below returns early, so this line is what sets the visibility
    // then. Otherwise the layout decides again, now with the geometry too.
    watermarkOverlay->setVisible(_watermark->watermark_enabled && _should_show_watermark_overlay());
    _layout_watermark_overlay();
}

void MainWindow::_clear_watermark_frames() {
    if (!watermarkOverlay)
        return;
    if (QMovie* movie = watermarkOverlay->movie()) {
        movie->stop();
        // Detached first so that the label no longer points to the movie. deleteLater then leaves
        // the deletion to the event loop, which is safer than deleting an object that may be
        // emitting a signal.
        watermarkOverlay->setMovie(nullptr);
        movie->deleteLater();
    }
    watermarkOverlay->setPixmap(QPixmap());
}

void MainWindow::_restart_watermark_movie() {
    if (!watermarkOverlay || !watermarkOverlay->movie())
        return;
    // A stopped movie starts again at its first frame, so the pair replays the animation from the
    // beginning.
    watermarkOverlay->movie()->stop();
    watermarkOverlay->movie()->start();
}

void MainWindow::_pause_watermark_animation() {
    if (watermarkOverlay && watermarkOverlay->movie())
        watermarkOverlay->movie()->stop();
}

void MainWindow::_resume_watermark_animation() {
    if (watermarkOverlay && watermarkOverlay->movie() &&
        watermarkOverlay->movie()->state() != QMovie::Running)
        watermarkOverlay->movie()->start();
}

void MainWindow::_update_watermark_hover_state(bool hovering) {
    // Nothing is touched when the state is unchanged, so the cursors are set only on entering or
    // leaving.
    if (hovering == _watermark->_hovering_watermark)
        return;
    _watermark->_hovering_watermark = hovering;
    const Qt::CursorShape shape = hovering ? Qt::PointingHandCursor : Qt::ArrowCursor;
    // Both widgets get the shape, because a cursor set on the video widget itself wins over the
    // one of its container.
    if (video_container)
        video_container->setCursor(shape);
    if (videoWidget)
        videoWidget->setCursor(shape);
}

void MainWindow::_update_watermark_click_target() {
    _update_watermark_hover_state(false);
}

// ---- Built-in adverts and the signed manifest ----

std::vector<WatermarkEntry> MainWindow::_embedded_watermark_entries() const {
    return watermark::embedded_entries([](const QString& name) { return get_resource_path(name); },
                                       DEFAULT_WATERMARK_PATH());
}

QString MainWindow::_manifest_cache_path() const {
    return QDir(config_dir).filePath(QStringLiteral("watermark_manifest.json"));
}

std::pair<std::optional<nlohmann::ordered_json>, std::optional<double>>
MainWindow::_load_cached_manifest() const {
    // The two results are separate: the manifest block or the time it was fetched may be missing,
    // and _init_watermarks tests each on its own.
    return watermark::load_cached_manifest(_manifest_cache_path(), wm_debug);
}

void MainWindow::_save_cached_manifest(const nlohmann::ordered_json& block) const {
    // The time stored with the block lets the next start work out the age of the copy.
    watermark::save_cached_manifest(_manifest_cache_path(), block, now_seconds(), wm_debug);
}

std::vector<WatermarkEntry>
MainWindow::_entries_from_manifest(const nlohmann::ordered_json& block) const {
    // Callers take an empty list to mean that the manifest cannot be used, and then keep the
    // adverts they have.
    return watermark::entries_from_manifest(block, _watermark->signing_keys, wm_debug);
}

void MainWindow::_start_manifest_fetch() {
    // At most one fetch runs at a time; a call made meanwhile is dropped, and a finished fetcher
    // is replaced.
    if (_watermark->_watermark_manifest_fetcher &&
        _watermark->_watermark_manifest_fetcher->isRunning())
        return;
    wm_debug(QStringLiteral("[WATERMARK] Fetching signed manifest: ") + _watermark->manifest_url);
    auto fetcher = DaemonWorker::create<JsonObjectFetcher>(_watermark->manifest_url, 5.0);
    // The queued connection brings the answer to the window's thread, where the handler may change
    // the list of adverts and touch widgets.
    connect(fetcher.get(), &JsonObjectFetcher::resultReady, this, &MainWindow::_on_manifest_fetched,
            Qt::QueuedConnection);
    connect(
        fetcher.get(), &JsonObjectFetcher::error, this,
        [](const WorkerError& error) {
            wm_debug(QStringLiteral("[WATERMARK] Manifest fetch failed: ") + error.text());
        },
        Qt::QueuedConnection);
    _watermark->_watermark_manifest_fetcher = fetcher;
    fetcher->start();
}

void MainWindow::_on_manifest_fetched(const nlohmann::ordered_json& block) {
    try {
        std::vector<WatermarkEntry> entries = _entries_from_manifest(block);
        if (entries.empty()) {
            wm_debug(QStringLiteral(
                "[WATERMARK] Fetched manifest not usable; keeping current advertisers"));
            return;
        }
        // Counted before the move below, after which the vector's content can no longer be relied
        // on.
        const std::size_t n = entries.size();
        _watermark->_watermark_entries = std::move(entries);
        // Saved only once the block has given usable entries, so a bad answer does not overwrite a
        // good cached copy. The advert on screen stays until the next pick, which the end of the
        // prefetch brings.
        _save_cached_manifest(block);
        wm_debug(QStringLiteral("[WATERMARK] Manifest verified: %1 advertiser(s)").arg(n));
        _start_watermark_prefetch();
    } catch (const std::exception& e) {
        wm_debug(QStringLiteral("[WATERMARK] Manifest handling failed: ") + error_text(e));
    }
}

// ---- Image cache and prefetch ----

QString MainWindow::_hashed_cache_path(const QString& sha256, const QString& url) const {
    return watermark::hashed_cache_path(config_dir, sha256, url);
}

QString MainWindow::_file_sha256(const QString& path) {
    return watermark::file_sha256(path);
}

void MainWindow::_start_watermark_prefetch() {
    std::vector<WatermarkEntry> remote;
    // Built-in entries come from the resource files and need no download. With nothing else in the
    // list, no worker is started.
    for (const WatermarkEntry& e : _watermark->_watermark_entries)
        if (!e.embedded)
            remote.push_back(e);
    if (remote.empty())
        return;
    if (_watermark->_watermark_prefetcher && _watermark->_watermark_prefetcher->isRunning())
        return;
    // The worker names files from its own copy of the folder, never from the window.
    const QString dir = config_dir;
    auto worker = DaemonWorker::create<WatermarkPrefetcher>(
        std::move(remote), [dir](const QString& sha256, const QString& url) {
            return watermark::hashed_cache_path(dir, sha256, url);
        });
    // Set before start(), while no other thread is using the worker yet.
    worker->ca_file = _watermark->ca_file;
    connect(
        worker.get(), &WatermarkPrefetcher::done, this,
        [this](const QVariant&) {
            // Tells _show_picked_watermark that this pick ends a prefetch. The catch below makes
            // sure the flag is cleared again even when the pick throws.
            _watermark->_picking_after_prefetch = true;
            try {
                _select_random_watermark();
            } catch (const std::exception& e) {
                wm_debug(QStringLiteral("[WATERMARK] pick failed: ") + error_text(e));
            }
            _watermark->_picking_after_prefetch = false;
        },
        Qt::QueuedConnection);
    _watermark->_watermark_prefetcher = worker;
    worker->start();
}

void MainWindow::_on_watermark_downloaded(const QString& path) {
    const QFileInfo info(path);
    if (info.exists() && info.size() > 0) {
        _apply_watermark_image(path);
        return;
    }
    // An empty file is removed so that it is not taken for a finished image later. A missing file
    // leads to the same fallback.
    if (info.exists())
        QFile::remove(path);
    _use_local_watermark_fallback();
}

void MainWindow::_on_watermark_download_failed(const QString& error) {
    wm_debug(QStringLiteral("[WATERMARK] Download failed: ") + error);
    _use_local_watermark_fallback();
}

// ---- Choice per playback ----

void MainWindow::_init_watermarks() {
    // The built-in adverts are the base, and a usable cached manifest replaces them as a whole,
    // not one by one. A cached block that gives no entries leaves them in place.
    _watermark->_watermark_entries = _embedded_watermark_entries();
    const auto [block, fetched_at] = _load_cached_manifest();
    if (block) {
        std::vector<WatermarkEntry> entries = _entries_from_manifest(*block);
        if (!entries.empty()) {
            _watermark->_watermark_entries = std::move(entries);
            _start_watermark_prefetch();
        }
    }
    // With no recorded fetch time the manifest is fetched at once; otherwise only when the copy
    // has reached the refresh age. The pick below does not wait for the answer.
    if (WatermarkState::manifest_fetch_allowed &&
        (!fetched_at || now_seconds() - *fetched_at >= WATERMARK_REFRESH_SECONDS))
        _start_manifest_fetch();
    _select_random_watermark();
}

std::optional<WatermarkEntry> MainWindow::_draw_watermark() {
    std::vector<WatermarkEntry> candidates = _watermark->_watermark_entries;
    // An empty list falls back to the built-in adverts, and only when these are missing too does
    // the caller get no entry.
    if (candidates.empty())
        candidates = _embedded_watermark_entries();
    if (candidates.empty())
        return std::nullopt;
    const int n = static_cast<int>(candidates.size());
    const std::vector<int> draw = watermark::draw_list(n, _watermark->_last_watermark_index);
    // The draw list holds indices into the candidates, and _draw has to return a position inside
    // that list. With a list of {0, 2} and a draw of 1, the advert at index 2 is taken; a list of
    // one needs no draw.
    const int index = draw.size() == 1 ? draw[0] : draw[_watermark->_draw(int(draw.size()))];
    _watermark->_last_watermark_index = index;
    return candidates[std::size_t(index)];
}

watermark::AdvertSources MainWindow::_advert_sources() const {
    // Everything is handed over by value and the lambda captures nothing, so a loader on another
    // thread can use it without reaching into the window.
    return {[](const QString& name) { return get_resource_path(name); }, DEFAULT_WATERMARK_PATH(),
            config_dir};
}

// All ways of choosing an image end here: the pick on this thread, the pick from the loader, the
// fallback and a single given image.
void MainWindow::_show_picked_watermark(const watermark::PickedAdvert& advert) {
    for (const QString& line : advert.lines)
        wm_debug(line);
    // A missing click address leaves the previous one in force.
    if (advert.click_url)
        _watermark->watermark_click_url = advert.click_url;
    if (advert.changes) {
        _watermark->watermark_image_path = advert.image_path;
        // The size is set before the picture, because _set_watermark_picture lays the overlay out
        // and needs the new size for that.
        _watermark->watermark_hit_size = advert.image.size;
        _set_watermark_picture(advert.image);
    }
    // The pick that ends a prefetch run starts none, so a download that never verifies cannot
    // keep the worker busy in a loop.
    if (advert.prefetch && !_watermark->_picking_after_prefetch)
        _start_watermark_prefetch();
    _update_watermark_hover_state(false);
}

void MainWindow::_select_random_watermark() {
    // During a hold the pick is only noted, and it runs off this thread after the release.
    if (_watermark->_work_held > 0) {
        _watermark->_pick_waiting = true;
        return;
    }
    const std::optional<WatermarkEntry> entry = _draw_watermark();
    if (!entry) {
        _use_local_watermark_fallback();
        return;
    }
    // Makes any load still running out of date, so that its late result cannot replace the advert
    // shown here.
    _watermark->_pick_serial.supersede();
    _show_picked_watermark(watermark::load_pick(*entry, _advert_sources()));
    // Needed even when the picture did not change, since _show_picked_watermark lays the overlay
    // out only for a new one.
    _layout_watermark_overlay();
}

void MainWindow::_stop_watermark_workers() {
    if (_watermark->_watermark_manifest_fetcher)
        _watermark->_watermark_manifest_fetcher->terminate();
    // terminate() does not take back a result already waiting in the event queue; raising the
    // serial makes the handler ignore it.
    _watermark->_pick_serial.supersede();
    if (_watermark->_watermark_pick_loader)
        _watermark->_watermark_pick_loader->terminate();
}

void MainWindow::_select_random_watermark_off_thread() {
    // The draw stays on this thread because it reads and updates the window's state; only the
    // reading of the files goes to the loader.
    const std::optional<WatermarkEntry> entry = _draw_watermark();
    if (!entry) {
        _use_local_watermark_fallback();
        return;
    }
    const quint64 request = _watermark->_pick_serial.next();
    auto loader = DaemonWorker::create<WatermarkPickLoader>(*entry, _advert_sources());
    connect(
        loader.get(), &WatermarkPickLoader::loaded, this,
        [this, request](const QVariant& advert) {
            // A later pick, or an image shown since, stands.
            if (!_watermark->_pick_serial.is_current(request))
                return;
            _watermark->_watermark_pick_loader.reset();
            guarded(QStringLiteral("[WATERMARK] pick failed: "), [&] {
                _show_picked_watermark(advert.value<watermark::PickedAdvert>());
                _layout_watermark_overlay();
            });
        },
        Qt::QueuedConnection);
    _watermark->_watermark_pick_loader = loader;
    loader->start();
}

void MainWindow::_hold_watermark_work(bool hold) {
    // Holds are counted, so they can nest: after two holds and one release the count is 1 and the
    // work still waits. Each hold needs its own release.
    _watermark->_work_held += hold ? 1 : -1;
    if (_watermark->_work_held > 0 || (!_watermark->_pick_waiting && !_watermark->_layout_waiting))
        return;
    // The waiting work runs in a later pass of the event loop, so the code that releases the hold
    // is not delayed by it. Both flags are cleared as they are read, and a second shot already
    // queued finds nothing to do.
    QTimer::singleShot(0, this, [this] {
        const bool pick = std::exchange(_watermark->_pick_waiting, false);
        const bool layout = std::exchange(_watermark->_layout_waiting, false);
        // The pick lays the advert out too, once its files are read off this thread.
        if (pick)
            guarded(QStringLiteral("[WATERMARK] pick failed: "),
                    [this] { _select_random_watermark_off_thread(); });
        else if (layout)
            _layout_watermark_overlay();
    });
}

void MainWindow::_use_local_watermark_fallback() {
    // The fallback is a newer decision than any pick still loading, so that pick must not replace
    // it when it arrives.
    _watermark->_pick_serial.supersede();
    _show_picked_watermark(watermark::load_fallback(_advert_sources()));
}

void MainWindow::_apply_watermark_image(const std::optional<QString>& path) {
    _watermark->_pick_serial.supersede();
    _show_picked_watermark(watermark::load_advert_image(path, _advert_sources()));
}

// ---- The switch ----

void MainWindow::on_watermark_toggled(bool enabled) {
    // The choice is stored first and then applied, so the switch in the config and the one in the
    // window's state agree.
    _update_config_value("watermarkEnabled", enabled);
    _set_watermark_enabled_ui(enabled);
    _update_watermark_hover_state(false);
}

void MainWindow::_set_watermark_enabled_ui(bool enabled) {
    _watermark->watermark_enabled = enabled;
    if (watermarkOverlay)
        watermarkOverlay->setVisible(_watermark->watermark_enabled);
    // The line above follows only the switch. The layout then hides the overlay again if, for
    // example, the placeholder or the guide panel is showing.
    _layout_watermark_overlay();
    _update_epg_menu_state();
}
