#include "video/mpv_widget.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/handover.h"
#include "base/mpv_names.h"
#include "base/pysem.h"
#include "platform/app_paths.h"
#include "platform/http_client.h"
#include "platform/paths.h"
#include "platform/x11_probe.h"
#include "video/gl_video_surface.h" // also QImage
#include "video/mpv_platform.h"
#include "video/mpv_player.h"
#include "video/stream_options.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <utility>

namespace names = mpv_names;

namespace {

double monotonic_seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

QString value_text(const std::optional<QVariant>& value) {
    if (!value)
        return QStringLiteral("None");
    if (value->metaType().id() == QMetaType::Bool)
        return value->toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (value->metaType().id() == QMetaType::Double)
        return py_float_repr(value->toDouble());
    return value->toString();
}

// Truth value of an observed property: no value is false.
bool optional_truth(const std::optional<QVariant>& value) {
    return value && py_truth(*value);
}

std::optional<double> number(const std::optional<QVariant>& value) {
    if (!value || !value->isValid())
        return std::nullopt;
    if (value->metaType().id() == QMetaType::QString)
        return py_float(value->toString());
    bool ok = false;
    const double d = value->toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

} // namespace

bool _render_api() {
    return embed_mode() == QLatin1String("render");
}

std::optional<QString> _wid_option(QWidget* widget) {
    if (_render_api())
        return std::nullopt;
    // Platforms without real windows (offscreen, minimal) hand out ids that are no window of the
    // display: libmpv's video output crashes drawing into them.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return std::nullopt;
    return wid_value(static_cast<qint64>(widget->winId()));
}

QString _get_screenshots_dir() {
    const QString env = qEnvironmentVariable("TARNEL_SCREENSHOTS_DIR");
    if (!env.isEmpty())
        return env;
    return paths::get_screenshots_dir();
}

void _placeholder_log(const QString& message) {
    if (!debug_enabled())
        return;
    // Masked like every other debug line, although the idle clip's lines name only local files.
    const QByteArray line = redact(message).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fflush(stdout);
}

QString system_ca_file() {
    const QString bundle = QStringLiteral("/etc/ssl/certs/ca-certificates.crt");
    return QFileInfo::exists(bundle) ? bundle : QString();
}

void set_render_api_override(std::optional<bool> render) {
    set_embed_mode_override(render);
}

GLVideoSurface* _new_render_surface(QWidget* owner, std::function<void()> on_ready,
                                    std::function<void(const QString&)> debug_cb) {
    auto* surface = new GLVideoSurface(owner, mpv_api(), std::move(on_ready), std::move(debug_cb));
    surface->setGeometry(owner->rect());
    surface->lower();
    return surface;
}

// A transparent child over the whole video that receives the mouse.
class MPVWidget::MouseOverlay : public QWidget {
public:
    explicit MouseOverlay(MPVWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_NoSystemBackground, true);
        setAttribute(Qt::WA_TranslucentBackground, true);
        setMouseTracking(true);
        setGeometry(parent->rect());
    }

protected:
    MPVWidget* video() const { return static_cast<MPVWidget*>(parentWidget()); }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::RightButton) {
            event->accept(); // the context-menu event that follows does the work
            return;
        }
        if (event->button() == Qt::LeftButton) {
            video()->mousePressEvent(event); // focus and the standard handling: cannot fail
            event->ignore();
            return;
        }
        QWidget::mousePressEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        video()->_guarded(QStringLiteral("overlay double-click failed: "), [this] {
            video()->_debug(QStringLiteral("overlay double-click"));
            emit video()->doubleClicked();
        });
        event->accept();
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        video()->_guarded(QStringLiteral("overlay contextMenuEvent failed: "), [&] {
            video()->_debug(QStringLiteral("overlay contextMenuEvent"));
            video()->_emit_right_click(event->pos());
        });
        event->accept();
    }
};

MpvPlayerEvents::MpvPlayerEvents(QWidget* parent) : QWidget(parent) {}

MPVWidget::MPVWidget(QWidget* parent, bool debug_enabled_, DebugCallback debug_cb_,
                     bool force_window, const QString& tag, bool defer_player, bool keep_open_pause)
    : MpvPlayerEvents(parent) {
    log_tag = tag;
    main_parent = parent;
    // The event thread's calls to the GUI thread: they run while the widget lives, which
    // outlives the player.
    _calls = CallMailbox::of(this);
    debug_enabled = debug_enabled_;
    debug_cb = debug_cb_ ? std::move(debug_cb_) : DebugCallback(write_tagged_line);
    tls_ca_file = system_ca_file();

    screenshot_dir = _get_screenshots_dir();
    QDir().mkpath(screenshot_dir); // a failure is ignored: the path is kept

    connect(this, &MPVWidget::_playbackConfirmed, this, &MPVWidget::_on_playback_confirmed_slot);
    connect(this, &MPVWidget::_playbackFailedFor, this, &MPVWidget::_on_playback_failed_for);
    connect(this, &MPVWidget::_playbackRedirected, this, &MPVWidget::_on_playback_redirected);
    connect(this, &MPVWidget::_loadAnswered, this, &MPVWidget::_on_load_answered);
    connect(this, &MPVWidget::_entryRefused, this, &MPVWidget::_on_entry_refused);
    connect(this, &MPVWidget::_videoOutputUp, this, &MPVWidget::_map_player_window);

    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &MPVWidget::_emit_right_click);

    default_watermark_path = get_resource_path(QStringLiteral("watermark.gif"));

    uses_render_api = _render_api();
    if (uses_render_api) {
        _pending_render_url.reset();
        _gl_surface = _new_render_surface(
            this, [this] { _on_render_ready(); },
            [this](const QString& msg) { _debug(QStringLiteral("render: ") + msg); });
    } else {
        // A native window of our own for libmpv to draw into, without making the ancestors native.
        setAttribute(Qt::WA_DontCreateNativeAncestors);
        setAttribute(Qt::WA_NativeWindow);
    }

    try {
        auto* overlay = new MouseOverlay(this);
        _mouse_overlay = overlay;
        overlay->setObjectName(QStringLiteral("mpvMouseOverlay"));
        overlay->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        overlay->setStyleSheet(QStringLiteral("#mpvMouseOverlay { background: transparent; }"));
        overlay->setMouseTracking(true);
        overlay->raise();
    } catch (const std::exception& e) {
        _debug(QStringLiteral("Failed to create mouse overlay: ") + error_text(e));
    }

    _force_window = force_window;
    _keep_open_pause = keep_open_pause;
    if (!defer_player)
        create_player();
}

MPVWidget::~MPVWidget() {
    _guarded(QStringLiteral("cleanup failed: "), [this] { cleanup(); });
}

PlayerOwner* MpvPlayerEvents::owner() const {
    return dynamic_cast<PlayerOwner*>(main_parent);
}

bool MpvPlayerEvents::_guarded(const QString& failure, const std::function<void()>& body) const {
    return guarded(failure, body, [this](const QString& line) { _debug(line); });
}

void MpvPlayerEvents::_debug(const QString& msg) const {
    if (!debug_enabled)
        return;
    debug_cb(QStringLiteral("[MPVWidget") + log_tag + QStringLiteral("]"), msg);
}

void MPVWidget::create_player() {
    if (_player)
        return;
    _unsafe_refusal.reset();
    try {
        adopt_player(player_maker()());
    } catch (const UnsafePlayerError& e) {
        _unsafe_refusal = e.text();
        _debug(QStringLiteral("No player made: ") + e.text());
    }
}

std::function<std::unique_ptr<MpvPlayer>()> MPVWidget::player_maker() {
    MpvPlayer::Options options;
    options.append({names::AUDIO_DISPLAY, QStringLiteral("no")});
    options.append(mpv_option_list(_player_options()));
    const QString level = player_log_level(debug_enabled, mpv_verbose_enabled());
    const MpvApi* api = player_api ? player_api() : mpv_api();
    // The log handler runs on the event thread, which adopt_player starts.
    MpvPlayer::LogHandler log = _log_handler();
    const QStringList owner_reads = observed_for_owner;
    // The handlers are registered where the player is made, before its event thread starts:
    // each registration waits for libmpv, whose core is then bringing the player's video
    // output up. They run once adopt_player has started that thread.
    return [this, options, level, api, log, owner_reads] {
        std::unique_ptr<MpvPlayer> made =
            MpvPlayer::create(options, log, level, api, /*start_events=*/false);
        mpv_after_create(*made);
        _observe_player(*made, owner_reads);
        return made;
    };
}

void MPVWidget::adopt_player(std::unique_ptr<MpvPlayer> created) {
    if (_player || !created)
        return; // ended by its destructor
    MpvPlayer* mpv = created.get();
    // The handlers reach the player on the event thread: it is set before that thread starts,
    // and the thread starts however this function ends.
    _events_player = mpv;
    _player = std::move(created);
    struct StartEvents {
        MpvPlayer* mpv;
        ~StartEvents() { mpv->start_events(); }
    } start_events{mpv};
    _apply_start_settings();

    watermark_path.reset();
    watermark_filter_applied = false;
    _init_watermark_overlay();

    if (_render_api())
        _attach_render_surface();
}

OptionTable MPVWidget::_player_options() {
    OptionTable table;
    const std::optional<QString> wid = _wid_option(this);
    if (wid)
        table.set(names::OPT_WID, *wid);
    table.set(names::OPT_OSC, false);
    table.set(names::OPT_PLAYER_OPERATION_MODE, QStringLiteral("pseudo-gui"));
    table.set(names::OPT_INPUT_DEFAULT_BINDINGS, false);
    table.set(names::OPT_INPUT_VO_KEYBOARD, false);
    table.set(names::OPT_INPUT_CURSOR, false);
    table.set(names::OPT_HWDEC, QStringLiteral("auto"));
    table.set(names::OPT_KEEP_OPEN, QStringLiteral("yes"));
    table.set(names::OPT_FORCE_WINDOW,
              QString(_force_window ? QStringLiteral("yes") : QStringLiteral("no")));
    table.set(names::OPT_VO, QStringLiteral("gpu"));
    table.set(names::OPT_AO, names::AO_CHAIN);
    // Without it the gpu output refuses a software OpenGL driver and shows nothing.
    table.set(names::OPT_GPU_SW, QStringLiteral("yes"));
    table.set(names::OPT_KEEP_OPEN_PAUSE,
              QString(_keep_open_pause ? QStringLiteral("yes") : QStringLiteral("no")));
    table.set(
        names::OPT_STREAM_LAVF_O,
        QStringLiteral("reconnect_streamed=1,reconnect_on_network_error=1,reconnect_delay_max=5"));
    table.set(names::OPT_SCREENSHOT_DIRECTORY, screenshot_dir);
    // The volume slider goes to 200.
    table.set(names::OPT_VOLUME_MAX, 200.0);
    // The saved volume and mute from the player's first moment: its first reports (and the
    // toolbar's first read of it) would otherwise give libmpv's defaults, which the owner would
    // store over the saved settings before the start settings below reach the core.
    if (PlayerOwner* o = owner()) {
        table.set(names::OPT_VOLUME, o->get_saved_volume().value_or(100.0));
        table.set(names::OPT_MUTE, o->get_saved_mute().value_or(false));
    }
    table.set(names::OPT_AUDIO_CLIENT_NAME, QStringLiteral("Daneth Player"));
    // HTTPS peers are verified against the system's authorities.
    table.set(names::OPT_TLS_VERIFY, true);
    if (!tls_ca_file.isEmpty())
        table.set(names::OPT_TLS_CA_FILE, tls_ca_file);
    if (deinterlace_at_start)
        table.set(names::VF, names::DEINTERLACE_FILTER);
    table = mpv_ctor_options(table, debug_enabled);
    if (_render_api()) {
        // The render form of the table: libmpv renders into our surface, it opens no window.
        for (const QString& name : DARWIN_REMOVED_OPTIONS)
            table.remove(name);
        table.set(names::OPT_VO, names::VO_LIBMPV);
    } else if (!wid) {
        // No window of ours (offscreen and minimal platforms): libmpv would open one of its
        // own on any display it finds, over other programs' windows.
        table.set(names::OPT_VO, QStringLiteral("null"));
    }

    // Always set, the empty text included: without it libmpv's stream layer would look for a
    // proxy in the environment, which the program does not keep (see http::global_proxy).
    const QString proxy = http::global_proxy().value_or(QString());
    table.set(names::OPT_HTTP_PROXY, proxy);
    if (!proxy.isEmpty()) {
        const qsizetype at = proxy.lastIndexOf(QLatin1Char('@'));
        _debug(QStringLiteral("mpv created with http_proxy: ") +
               (at < 0 ? proxy : proxy.mid(at + 1)));
    }
    return table;
}

void MPVWidget::_apply_start_settings() {
    // Sent without waiting: a new player's core is busy bringing up its video output, and
    // libmpv handles the requests in the order sent.
    _guarded(QStringLiteral("Failed to switch the on-screen controls off: "), [this] {
        _player->set_property_async(names::OSC, false);
        for (const QString& name :
             {names::OSC, names::OSD_BAR, names::INPUT_CURSOR, names::CURSOR_AUTOHIDE})
            _player->command_async({names::CMD_SET, name, QStringLiteral("no")});
    });
    _guarded(QStringLiteral("Failed to set screenshot directory: "), [this] {
        _player->command_async({names::CMD_SET, names::SCREENSHOT_DIRECTORY, screenshot_dir});
        _debug(QStringLiteral("Screenshot directory set to ") + screenshot_dir);
    });
    PlayerOwner* o = owner();
    _guarded(QStringLiteral("Failed to set initial volume: "), [&] {
        const double target = o ? o->get_saved_volume().value_or(100.0) : 100.0;
        _player->set_property_async(names::VOLUME, target);
        _player->command_async({names::CMD_SET, names::VOLUME, py_float_repr(target)});
        _debug(QStringLiteral("Volume set to ") + py_float_repr(target));
    });
    _guarded(QStringLiteral("Failed to set initial mute: "), [&] {
        const bool target = o ? o->get_saved_mute().value_or(false) : false;
        _player->command_async(
            {names::CMD_SET, names::MUTE, target ? QStringLiteral("yes") : QStringLiteral("no")});
        _debug(QStringLiteral("Mute set to ") +
               (target ? QStringLiteral("True") : QStringLiteral("False")));
    });
}

std::function<void(const QString&, const QString&, const QString&)>
MpvPlayerEvents::_log_handler() {
    return [this](const QString& level, const QString& component, const QString& text) {
        _mpv_log(level, component, text);
    };
}

void MpvPlayerEvents::_observe_player(MpvPlayer& mpv, const QStringList& owner_reads) {
    using P = MpvPlayer::PropertyHandler;
    auto bind =
        [this](void (MpvPlayerEvents::*fn)(const QString&, const std::optional<QVariant>&)) {
            return P([this, fn](const QString& n, const std::optional<QVariant>& v) {
                (this->*fn)(n, v);
            });
        };
    mpv.observe_property(names::FULLSCREEN, bind(&MpvPlayerEvents::on_fullscreen_change));
    mpv.observe_property(names::VOLUME, bind(&MpvPlayerEvents::on_volume_change));
    mpv.observe_property(names::MUTE, bind(&MpvPlayerEvents::on_mute_change));
    mpv.observe_property(names::PAUSE, bind(&MpvPlayerEvents::on_pause_change));
    mpv.observe_property(names::TIME_POS, bind(&MpvPlayerEvents::on_time_pos_change));
    mpv.observe_property(names::ESTIMATED_FRAME_COUNT,
                         bind(&MpvPlayerEvents::on_frame_count_change));
    mpv.observe_property(names::DURATION, bind(&MpvPlayerEvents::on_duration_change));
    mpv.observe_property(names::VIDEO_PARAMS, bind(&MpvPlayerEvents::on_video_params_change));
    mpv.observe_property(names::EOF_REACHED, bind(&MpvPlayerEvents::on_eof_reached));
    mpv.observe_property(names::CACHE_BUFFERING_STATE, bind(&MpvPlayerEvents::on_buffering_change));
    mpv.observe_property(names::PAUSED_FOR_CACHE, bind(&MpvPlayerEvents::on_paused_for_cache));
    mpv.observe_property(names::CURRENT_AO, bind(&MpvPlayerEvents::on_audio_output_change));
    mpv.observe_property(names::VO_CONFIGURED,
                         P([this](const QString&, const std::optional<QVariant>& v) {
                             if (optional_truth(v))
                                 emit _videoOutputUp();
                         }));
    // Read on the GUI thread through observed(): the placeholder check, the start of a play,
    // the menus.
    for (const QString& name : {names::PATH, names::IDLE_ACTIVE, names::TRACK_LIST, names::VID,
                                names::AID, names::SID, names::VF, names::AF, names::DEINTERLACE})
        mpv.observe_property(name, {});
    for (const QString& name : owner_reads)
        mpv.observe_property(name, {});
    // The debug line of a confirmed start reads these as reported.
    if (debug_enabled)
        for (const QString& name : {names::CURRENT_VO, names::HWDEC_CURRENT})
            mpv.observe_property(name, {});
    // The audio devices go to the debug log as the player first reports them: asking for them
    // would wait while the player's core brings its outputs up.
    auto logged = std::make_shared<std::pair<bool, bool>>(false, false); // event thread only
    mpv.observe_property(names::AUDIO_DEVICE_LIST,
                         P([this, logged](const QString&, const std::optional<QVariant>& v) {
                             if (std::exchange(logged->first, true))
                                 return;
                             _debug(QStringLiteral("Available audio devices: ") +
                                    QString::number(v.value_or(QVariant()).toList().size()));
                         }));
    mpv.observe_property(names::AUDIO_DEVICE,
                         P([this, logged](const QString&, const std::optional<QVariant>& v) {
                             if (std::exchange(logged->second, true))
                                 return;
                             _debug(QStringLiteral("Current audio device: ") +
                                    (v ? v->toString() : QStringLiteral("unknown")));
                         }));
    mpv.on_event(MPV_EVENT_START_FILE, [this](const MpvEvent& e) { on_start_file(e); });
    mpv.on_event(MPV_EVENT_PLAYBACK_RESTART, [this](const MpvEvent& e) { on_playback_restart(e); });
    mpv.on_event(MPV_EVENT_END_FILE, [this](const MpvEvent& e) { on_end_file(e); });
    if (debug_enabled && MPV_LOG_ALL_EVENTS)
        mpv.on_any_event([this](const MpvEvent& e) { on_any_event(e); });
    mpv.on_event(MPV_EVENT_CLIENT_MESSAGE, [this](const MpvEvent& e) { on_client_message(e); });
    mpv.on_event(MPV_EVENT_HOOK, [this](const MpvEvent& e) { on_load_hook(e); });
    mpv.add_hook(names::HOOK_ON_LOAD);
}

// ---- Render surface ------------------------------------------------------------------------

void MPVWidget::_attach_render_surface() {
    if (!_gl_surface || !_player)
        return;
    auto* mpv = dynamic_cast<MpvPlayer*>(_player.get());
    if (mpv && mpv->raw_handle())
        _gl_surface->attach(mpv->raw_handle());
}

bool MPVWidget::_render_ready() const {
    return _gl_surface == nullptr || _gl_surface->has_render_context();
}

void MPVWidget::_on_render_ready() {
    const std::optional<QString> url = std::exchange(_pending_render_url, std::nullopt);
    if (!url || url->isEmpty() || !_player)
        return;
    _debug(QStringLiteral("render context ready -> starting deferred playback"));
    try {
        _load_url(*url);
    } catch (const std::exception& e) {
        _debug(QStringLiteral("deferred play failed: ") + error_text(e));
    }
}

void MPVWidget::release_render_surface() {
    if (!_gl_surface)
        return;
    try {
        _gl_surface->detach();
    } catch (const std::exception& e) {
        _debug(QStringLiteral("render surface release failed: ") + error_text(e));
    }
}

// ---- Recording -----------------------------------------------------------------------------

bool MpvPlayerEvents::_set_stream_record(const QString& path, QString* error) {
    try {
        PlayerHandle* p = _player_here();
        if (!p)
            throw MpvError(MPV_ERROR_UNINITIALIZED, QStringLiteral("no player"));
        if (!path.isEmpty()) {
            // libmpv opens the file later, on its demuxer thread, and tells of a failure only in
            // its log: what can be checked here is checked before it is asked.
            const QFileInfo info(path);
            if (!QDir().mkpath(info.absolutePath()))
                throw std::runtime_error(
                    (QStringLiteral("cannot create the folder ") + info.absolutePath())
                        .toStdString());
            QFile probe(path);
            if (info.isDir() || !probe.open(QIODevice::WriteOnly | QIODevice::Append))
                throw std::runtime_error((QStringLiteral("cannot write ") + path).toStdString());
            probe.close();
        }
        p->command({names::CMD_SET, names::STREAM_RECORD, path});
        _debug(QStringLiteral("Set mpv stream-record -> ") + path);
        return true;
    } catch (const std::exception& e) {
        const QString text = error_text(e);
        _debug(QStringLiteral("Failed to set stream-record: ") + text);
        if (error)
            *error = text;
        return false;
    }
}

bool MpvPlayerEvents::_start_recording(const QString& path) {
    std::unique_lock lock(_record_mutex);
    current_record_path.set(path);
    QString error;
    if (!_set_stream_record(path, &error)) {
        // Nothing records after a refused start, not even the file recorded before.
        current_record_path.set(std::nullopt);
        _set_stream_record(QString());
        const bool was_recording = recording_active.exchange(false);
        lock.unlock();
        if (was_recording)
            emit recordingStopped();
        emit recordingFailed(path, error);
        return false;
    }
    recording_active = true;
    lock.unlock();
    emit recordingStarted(path);
    return true;
}

bool MpvPlayerEvents::_stop_recording() {
    std::unique_lock lock(_record_mutex);
    current_record_path.set(std::nullopt);
    const bool ok = _set_stream_record(QString());
    const bool was_recording = recording_active.exchange(false);
    lock.unlock();
    if (was_recording)
        emit recordingStopped();
    return ok;
}

bool MpvPlayerEvents::set_record_path(const std::optional<QString>& record_path,
                                      RecordPathProvider provider) {
    if (provider)
        record_path_provider.set(std::move(provider));
    if (!record_path || record_path->isEmpty())
        return _stop_recording();
    return _start_recording(*record_path);
}

void MpvPlayerEvents::_on_recorder_error(const QString& message) {
    std::unique_lock lock(_record_mutex);
    if (!recording_active.exchange(false))
        return;
    const QString path = current_record_path.get().value_or(QString());
    current_record_path.set(std::nullopt);
    _set_stream_record(QString()); // no second attempt at the next packet
    lock.unlock();
    _debug(QStringLiteral("Recording failed: ") + message);
    emit recordingStopped();
    emit recordingFailed(path, message);
}

void MPVWidget::set_recording_mode(bool enabled, bool low_latency) {
    _guarded(QStringLiteral("Failed to configure recording mode: "), [&] {
        if (!_player)
            throw MpvError(MPV_ERROR_UNINITIALIZED, QStringLiteral("no player"));
        const bool low = enabled && low_latency;
        // Sent without waiting: the owner sets the mode right after making the player, whose
        // core is then busy bringing its video output up. libmpv applies them in this order;
        // a later refusal is told on the event thread.
        const auto refused = [this](const QString& name) {
            return [this, name](int error, const QVariant&) {
                if (error < 0)
                    _debug(
                        QStringLiteral("Failed to configure recording mode: %1 refused (error %2)")
                            .arg(name)
                            .arg(error));
            };
        };
        const std::pair<QString, QString> rows[] = {
            {names::DEMUXER_MAX_BYTES,
             low ? QStringLiteral("52428800") : QStringLiteral("104857600")},
            {names::DEMUXER_MAX_BACK_BYTES, QStringLiteral("0")},
            {names::CACHE_SECS, low ? QStringLiteral("2") : QStringLiteral("10")},
        };
        for (const auto& [name, value] : rows)
            _player->set_property_async(name, value, refused(name));
        if (low)
            _debug(QStringLiteral("Recording mode: Low Latency (minimal buffering)"));
        else if (enabled)
            _debug(QStringLiteral("Recording mode: Buffered (larger cache for weak connections)"));
        else
            _debug(
                QStringLiteral("Recording mode disabled: default buffered cache (10s) configured"));
    });
}

// ---- Burned-in watermark -------------------------------------------------------------------

void MPVWidget::_init_watermark_overlay(bool /*fallback_only*/) {
    if (watermark_path && QFileInfo::exists(*watermark_path)) {
        const QImage image(*watermark_path);
        if (!image.isNull()) {
            _debug(QStringLiteral("Watermark ready (%1x%2) from %3")
                       .arg(image.width())
                       .arg(image.height())
                       .arg(*watermark_path));
            return;
        }
        _debug(QStringLiteral("Existing watermark invalid: ") + *watermark_path);
    }
    if (default_watermark_path.isEmpty() || !QFileInfo::exists(default_watermark_path)) {
        _debug(QStringLiteral("Watermark image not found; skipping overlay"));
        return;
    }
    const QImage image(default_watermark_path);
    if (image.isNull()) {
        _debug(QStringLiteral("Watermark image failed to load; skipping overlay"));
        return;
    }
    watermark_path = default_watermark_path;
    _debug(
        QStringLiteral("Watermark ready (%1x%2) (default)").arg(image.width()).arg(image.height()));
}

void MPVWidget::set_watermark_image(const std::optional<QString>& path) {
    watermark_path = path && !path->isEmpty() ? path : std::nullopt;
    watermark_filter_applied = false;
    _init_watermark_overlay();
    if (watermark_enabled)
        _apply_watermark_filter();
}

void MPVWidget::set_watermark_enabled(bool enabled) {
    watermark_enabled = enabled;
    watermark_filter_applied = false;
    if (!enabled) {
        _guarded(QStringLiteral("Failed to remove watermark filter: "), [this] {
            if (_player)
                _player->command({names::CMD_SET, names::LAVFI_COMPLEX, QString()});
        });
        return;
    }
    _apply_watermark_filter();
}

void MPVWidget::_apply_watermark_filter() {
    if (!watermark_enabled)
        return;
    if (watermark_filter_applied || !watermark_path || watermark_path->isEmpty())
        return;
    const QString quoted = lavfi_escape_path(*watermark_path);
    const QString loop = watermark_loop_option(*watermark_path);
    const QString rest = QStringLiteral("[wm];[vid1][wm]overlay=W-w-10:10[vo]");
    try {
        if (!_player)
            throw MpvError(MPV_ERROR_UNINITIALIZED, QStringLiteral("no player"));
        _player->command({names::CMD_SET, names::LAVFI_COMPLEX, QString()});
        _player->command({names::CMD_SET, names::LAVFI_COMPLEX,
                          QStringLiteral("movie=") + quoted + loop + rest});
        watermark_filter_applied = true;
        _debug(QStringLiteral("Watermark filter applied via lavfi-complex"));
        return;
    } catch (const std::exception& e) {
        _debug(QStringLiteral("Failed to apply watermark filter: ") + error_text(e));
    }
    _guarded(QStringLiteral("Watermark filter fallback failed: "), [&] {
        if (!_player)
            throw MpvError(MPV_ERROR_UNINITIALIZED, QStringLiteral("no player"));
        if (!loop.isEmpty()) {
            _player->command(
                {names::CMD_SET, names::LAVFI_COMPLEX, QStringLiteral("movie=") + quoted + rest});
            _debug(QStringLiteral("Watermark filter applied without loop fallback"));
        } else {
            _player->command({names::CMD_SET, names::LAVFI_COMPLEX, QString()});
        }
    });
    watermark_filter_applied = true; // given up until a setter or a new player resets it
}

// ---- Playback ------------------------------------------------------------------------------

void MPVWidget::_stop_and_clear_for_new_playback() {
    if (recording_active) {
        _debug(QStringLiteral("Stopping active recording before new playback"));
        _stop_recording();
    }
    _pending_record_path.reset();

    bool has_content = false;
    if (_player) {
        const bool idle = optional_truth(_player->observed(names::IDLE_ACTIVE));
        const QString path = _player->observed(names::PATH).value_or(QVariant()).toString();
        has_content = !idle && !path.isEmpty();
    }
    if (!has_content) {
        _debug(QStringLiteral("No active playback to clear"));
        return;
    }
    try {
        _player->command_async({names::CMD_STOP});
        _debug(QStringLiteral("Stopped playback to clear state"));
    } catch (const std::exception& e) {
        _debug(QStringLiteral("Failed to stop playback: ") + error_text(e));
    }
}

void MPVWidget::play(const QString& url, const std::optional<QString>& record_path,
                     RecordPathProvider provider) {
    if (url.isEmpty())
        return;
    _starting_new_playback = true;
    _playback_restart_seen = false;
    _video_params_logged = false;
    playback_started = false;
    current_url.set(url);
    current_duration = 0.0;
    _last_position_emit = 0.0;
    _debug(QStringLiteral("Starting playback: ") + url);
    _failure.set(StreamFailure{});
    _refusal.reset();
    _answered_first = 0;
    _answered_last = -1;
    record_path_provider.set(std::move(provider));
    _stop_and_clear_for_new_playback();
    _pending_record_path = record_path;

    if (error_timeout) {
        error_timeout->stop();
        error_timeout->deleteLater();
    }
    error_timeout = new QTimer(this);
    error_timeout->setSingleShot(true);
    connect(error_timeout, &QTimer::timeout, this, &MPVWidget::_check_playback_timeout);
    error_timeout->start(_start_timeout_ms);
    if (!_player && _unsafe_refusal) {
        // Reported at once, as a failed start, with its cause.
        _debug(QStringLiteral("Cannot play without a player: ") + *_unsafe_refusal);
        _note_failure({StreamFailureKind::UnsafePlayer, 0});
        error_timeout->start(0);
        return;
    }

    _apply_watermark_filter();
    try {
        if (!_player)
            throw MpvError(MPV_ERROR_UNINITIALIZED, QStringLiteral("no player"));
        _player->set_property_async(names::PAUSE, false);
    } catch (const std::exception& e) {
        _debug(QStringLiteral("Failed to unpause before play: ") + error_text(e));
    }

    if (!_render_ready()) {
        _play_entry_id = -1;
        _redirect_last = -1;
        _pending_render_url = url;
        _debug(QStringLiteral("render context not ready yet -> playback deferred"));
        return;
    }
    _load_url(url);
}

void MPVWidget::_load_url(const QString& url) {
    // Until the load answers, nothing that the event thread reports belongs to this play.
    _play_entry_id = -1;
    _redirect_last = -1;
    if (!_player)
        throw MpvError(MPV_ERROR_UNINITIALIZED, QStringLiteral("no player"));
    // A player that answers at once (not libmpv, whose answer comes on its event thread) and
    // refuses: the caller hears of it, as of any refusal made at once.
    _load_refused_now.reset();
    _loading_now = true;
    _loadfile(url, ++_load_serial);
    _loading_now = false;
    if (const auto refused = std::exchange(_load_refused_now, std::nullopt))
        throw MpvError(*refused, QStringLiteral("loadfile refused"));
}

void MPVWidget::_loadfile(const QString& url, int serial) {
    // The answer comes on the event thread (at once from a player that answers at once).
    const auto answered = [this, serial](int error, const QVariant& result) {
        emit _loadAnswered(serial, error,
                           result.toMap().value(names::RESULT_PLAYLIST_ENTRY_ID).toLongLong());
    };
    const StreamLoad load = split_stream_options(url);
    if (load.file_options.isEmpty()) {
        _player->command_async({names::CMD_LOADFILE, load.url, names::LOADFILE_REPLACE}, answered);
        return;
    }
    // The headers travel as a map of per-file options, so no value is read as another option.
    // libmpv 0.38 and later take an insertion index before them: that form follows a refusal.
    PlayerHandle* handle = _player.get();
    const QVariantList indexed{names::CMD_LOADFILE, load.url, names::LOADFILE_REPLACE, qint64(-1),
                               load.file_options};
    _player->command_node_async(
        {names::CMD_LOADFILE, load.url, names::LOADFILE_REPLACE, load.file_options},
        [handle, indexed, answered](int error, const QVariant& result) {
            if (error >= 0) {
                answered(error, result);
                return;
            }
            try {
                handle->command_node_async(indexed, answered);
            } catch (const MpvError& e) {
                answered(e.code(), QVariant());
            }
        });
}

void MPVWidget::_on_load_answered(int serial, int error, qint64 entry) {
    if (serial != _load_serial || _play_entry_id != -1)
        return; // a later load, or cancel_pending_start, took its place
    if (error < 0) {
        if (_loading_now)
            _load_refused_now = error;
        // The start timer is armed: the failure is reported when it expires.
        _debug(QStringLiteral("Failed to start playback: load refused (error %1)").arg(error));
        return;
    }
    // A libmpv that names no entry: accept what comes, as without play().
    _play_entry_id = entry > 0 ? entry : 0;
}

void MPVWidget::cancel_pending_start() {
    _starting_new_playback = false;
    _refusal.reset();
    if (error_timeout) {
        error_timeout->stop();
        error_timeout->deleteLater();
        error_timeout = nullptr;
    }
    _pending_render_url.reset();
    _pending_record_path.reset();
    // No entry is -1: reports of the stopped playback are refused until the next play().
    _play_entry_id = -1;
    ++_load_serial;
    _redirect_last = -1;
}

bool MPVWidget::_accepts_entry(qint64 entry) const {
    return _play_entry_id == 0 || entry == _play_entry_id ||
           (entry >= _redirect_first && entry <= _redirect_last);
}

void MPVWidget::_on_playback_redirected(qint64 from, qint64 first, int count) {
    // The play's own entry (or one it was expanded to) became a playlist: its entries are the
    // play's too, while a report of a really earlier play is still refused.
    if (count <= 0 || first <= 0 || _play_entry_id < 0 || !_accepts_entry(from))
        return;
    _redirect_first = first;
    _redirect_last = first + count - 1;
    _debug(QStringLiteral("mpv expanded a playlist into %1 entries").arg(count));
}

void MPVWidget::_on_playback_confirmed_slot(qint64 active_entry, qint64 restart_entry) {
    if (!_accepts_entry(active_entry) || !_accepts_entry(restart_entry)) {
        _debug(QStringLiteral("Ignoring a confirmation from an earlier playback"));
        return;
    }
    if (playback_started)
        return;
    playback_started = true;
    _starting_new_playback = false;
    if (error_timeout) {
        error_timeout->stop();
        error_timeout->deleteLater();
        error_timeout = nullptr;
    }
    emit playbackStarted();
    _debug(QStringLiteral("Playback confirmed (time-pos or frame-count > 0)"));
    _log_video_pipeline();
    if (_pending_record_path && !_pending_record_path->isEmpty()) {
        const QString path = *std::exchange(_pending_record_path, std::nullopt);
        _debug(QStringLiteral("Starting deferred recording: ") + path);
        set_record_path(path);
    }
}

void MPVWidget::_on_playback_failed_for(qint64 entry) {
    if (_refusal) {
        _debug(QStringLiteral("Ignoring a failure while a refused entry waits for its answer"));
        return;
    }
    if (entry >= _answered_first && entry <= _answered_last) {
        _debug(QStringLiteral("Ignoring the end of an attempt a refusal stopped"));
        return;
    }
    if (!_accepts_entry(entry)) {
        _debug(QStringLiteral("Ignoring a failure from an earlier playback"));
        return;
    }
    emit playbackFailed();
}

void MpvPlayerEvents::_note_failure(const StreamFailure& failure) {
    if (failure.kind == StreamFailureKind::Unknown)
        return;
    std::lock_guard lock(_failure_mutex);
    _failure.set(merge_stream_failure(_failure.get(), failure));
}

void MPVWidget::_check_playback_timeout() {
    _starting_new_playback = false;
    if (!playback_started) {
        _note_failure({StreamFailureKind::NoAnswer, 0});
        _debug(QStringLiteral("Playback timeout reached for url=") +
               current_url.get().value_or(QStringLiteral("None")) +
               QStringLiteral(" - emitting playbackFailed"));
        emit playbackFailed();
    }
}

void MPVWidget::_log_video_pipeline() {
    if (!debug_enabled)
        return;
    try {
        if (!_player)
            throw MpvError(MPV_ERROR_UNINITIALIZED, QStringLiteral("no player"));
        // As the player last reported them: asking would wait while its core is busy (a grid's
        // other players starting, say).
        const auto vo = _player->observed(names::CURRENT_VO);
        const auto hwdec = _player->observed(names::HWDEC_CURRENT);
        const QString vo_text = vo ? vo->toString() : QString();
        _debug(QStringLiteral("video pipeline: vo=") + value_text(vo) + QStringLiteral(" hwdec=") +
               value_text(hwdec));
        static const QStringList gpu = {QStringLiteral("gpu"), QStringLiteral("gpu-next"),
                                        QStringLiteral("libmpv")};
        if (!vo_text.isEmpty() && !gpu.contains(vo_text))
            _debug(QStringLiteral("WARNING: mpv fell back to vo=") + vo_text +
                   QStringLiteral("; OpenGL is unavailable so decoding is on the CPU"));
    } catch (const std::exception& e) {
        _debug(QStringLiteral("Could not read video pipeline info: ") + error_text(e));
    }
}

// ---- Event thread -------------------------------------------------------------------------

void MpvPlayerEvents::on_start_file(const MpvEvent& event) {
    _active_entry = event.playlist_entry_id;
}

void MpvPlayerEvents::on_playback_restart(const MpvEvent&) {
    _restart_entry = _active_entry.load();
    _playback_restart_seen = true;
    _debug(QStringLiteral("mpv event: playback-restart"));
}

void MpvPlayerEvents::on_time_pos_change(const QString&, const std::optional<QVariant>& value) {
    const auto pos = number(value);
    if (!pos)
        return;
    if (*pos > 0 && !playback_started && _playback_restart_seen)
        emit _playbackConfirmed(_active_entry.load(), _restart_entry.load());
    _maybe_emit_position(*pos);
}

void MpvPlayerEvents::on_frame_count_change(const QString&, const std::optional<QVariant>& value) {
    const auto count = number(value);
    if (count && *count > 0 && !playback_started && _playback_restart_seen)
        emit _playbackConfirmed(_active_entry.load(), _restart_entry.load());
}

void MpvPlayerEvents::_maybe_emit_position(double pos) {
    const double now = monotonic_seconds();
    const double last = _last_position_emit.load();
    if (last != 0.0 && now - last < position_emit_interval.load())
        return;
    const double duration = current_duration.load();
    _last_position_emit = now;
    emit positionUpdated(pos, duration > 0.0 || duration < 0.0 ? duration : 0.0);
}

void MpvPlayerEvents::on_duration_change(const QString&, const std::optional<QVariant>& value) {
    current_duration = number(value).value_or(0.0);
}

void MpvPlayerEvents::on_video_params_change(const QString&, const std::optional<QVariant>& value) {
    if (value && value->isValid() && !value->toMap().isEmpty())
        _log_video_params(value);
}

// libmpv can leave the window it made inside ours unmapped for good (see
// map_unmapped_children): once its output is up, that window is mapped here.
void MPVWidget::_map_player_window() {
    if (uses_render_api || !_player || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const qint64 wid = static_cast<qint64>(internalWinId());
    QList<qint64> own;
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->internalWinId())
            own.append(static_cast<qint64>(child->internalWinId()));
    if (map_unmapped_children(wid, own) > 0)
        _debug(QStringLiteral("Mapped the video window the player had left unmapped"));
}

void MpvPlayerEvents::on_eof_reached(const QString&, const std::optional<QVariant>& value) {
    if (value && value->metaType().id() == QMetaType::Bool && value->toBool()) {
        _debug(QStringLiteral("mpv reached end of stream"));
        emit streamEnded();
    }
}

void MpvPlayerEvents::on_buffering_change(const QString&, const std::optional<QVariant>& value) {
    const auto percent = number(value);
    _buffering_percent = percent.value_or(0.0);
    _buffering_known = percent.has_value();
    _emit_buffering_state();
}

void MpvPlayerEvents::on_paused_for_cache(const QString&, const std::optional<QVariant>& value) {
    _paused_for_cache = optional_truth(value);
    _emit_buffering_state();
}

void MpvPlayerEvents::on_audio_output_change(const QString&, const std::optional<QVariant>& value) {
    const QString name = value ? value->toString() : QString();
    if (name.isEmpty())
        return;
    _debug(QStringLiteral("audio output: ") + name);
    emit audioOutputOpened(name);
}

void MpvPlayerEvents::_emit_buffering_state() {
    const double percent = _buffering_known ? _buffering_percent.load() : -1.0;
    emit bufferingChanged(percent, _paused_for_cache.load());
}

void MpvPlayerEvents::on_end_file(const MpvEvent& event) {
    const QString reason = event.node.value(names::EV_REASON).toString();
    const QVariant file_error = event.node.value(names::EV_FILE_ERROR);
    const QString file_error_text =
        file_error.isValid() ? file_error.toString() : QStringLiteral("None");
    bool error_failed;
    QString error_text;
    if (event.node.contains(names::EV_ERROR)) {
        error_text = event.node.value(names::EV_ERROR).toString();
        error_failed = true; // any error text counts
    } else {
        error_text = QString::number(event.error);
        error_failed = event.error != 0;
    }
    _debug(QStringLiteral("mpv event end-file reason=") + reason + QStringLiteral(" error=") +
           error_text + QStringLiteral(" file_error=") + file_error_text + QStringLiteral(" url=") +
           current_url.get().value_or(QStringLiteral("None")));
    if (reason.toLower() == QLatin1String("redirect")) {
        // The entries put in its place are expanded ones of the same top.
        {
            std::lock_guard lock(_entries_mutex);
            if (event.playlist_entry_id == _top_entry ||
                _expanded.contains(event.playlist_entry_id))
                for (int i = 0; i < event.playlist_insert_num_entries; ++i)
                    _expanded.insert(event.playlist_insert_id + i);
        }
        // Not an end: the entry was a playlist and playback goes on with its entries.
        emit _playbackRedirected(event.playlist_entry_id, event.playlist_insert_id,
                                 event.playlist_insert_num_entries);
        return;
    }
    const bool failed = error_failed || reason.toLower() == QLatin1String("error") ||
                        (file_error.isValid() &&
                         file_error_text.toLower().contains(QLatin1String("loading failed")));
    if (failed) {
        if (file_error.isValid())
            _note_failure(stream_failure_from_file_error(file_error_text));
        _debug(QStringLiteral("Triggering playbackFailed from end-file: reason=") + reason +
               QStringLiteral(" file_error=") + file_error_text);
        // Checked on the GUI thread against the current play before it is reported.
        emit _playbackFailedFor(event.playlist_entry_id);
        return;
    }
    emit playbackEnded(reason.toLower());
}

void MpvPlayerEvents::on_pause_change(const QString&, const std::optional<QVariant>& value) {
    double position = 0.0;
    try {
        // As last reported: asking would wait while the core is busy (bringing its video
        // output up at start, opening a stream).
        if (PlayerHandle* p = _player_here())
            position = number(p->observed(names::TIME_POS)).value_or(0.0);
    } catch (...) {
        position = 0.0;
    }
    const bool paused = optional_truth(value);
    if (paused) {
        _debug(QStringLiteral("mpv paused -> stopping recording"));
        _stop_recording();
        emit pauseToggled(true, position);
        return;
    }
    if (_starting_new_playback) {
        _debug(QStringLiteral("mpv unpaused during new playback start - skipping recording here"));
        return;
    }
    if (const RecordPathProvider provider = record_path_provider.get()) {
        if (!_is_local_playback()) {
            try {
                PlayerHandle* p = _player_here();
                const QString path =
                    p ? p->observed(names::PATH).value_or(QVariant()).toString() : QString();
                if (!path.isEmpty()) {
                    p->command({names::CMD_DROP_BUFFERS});
                    _debug(QStringLiteral("Dropped buffers on resume"));
                }
            } catch (const std::exception& e) {
                _debug(QStringLiteral("drop-buffers on resume failed: ") + error_text(e));
            }
        } else {
            _debug(QStringLiteral("Skipping drop-buffers on resume (local file)"));
        }
        std::optional<QString> next;
        try {
            next = provider();
        } catch (const std::exception& e) {
            _debug(QStringLiteral("Recording path provider failed: ") + error_text(e));
        }
        current_record_path.set(next);
        if (next && !next->isEmpty()) {
            _debug(QStringLiteral("mpv unpaused -> starting new recording: ") + *next);
            _start_recording(*next);
        } else {
            _debug(QStringLiteral("mpv unpaused with no record path"));
        }
    } else if (const auto path = current_record_path.get(); path && !path->isEmpty()) {
        _debug(QStringLiteral("mpv unpaused -> resuming recording (no provider)"));
        _start_recording(*path);
    } else {
        _debug(QStringLiteral("mpv unpaused with no record path"));
    }
    emit pauseToggled(false, position);
}

void MpvPlayerEvents::on_volume_change(const QString&, const std::optional<QVariant>& value) {
    PlayerOwner* o = owner();
    if (!o)
        return;
    const auto volume = number(value);
    if (!volume) {
        _debug(QStringLiteral("Failed to save volume: no value"));
        return;
    }
    const double v = *volume;
    // A report that reaches the window's thread after its player was ended or replaced speaks
    // of a player that is gone: it changes no setting.
    _calls->post([this, o, v, from = _player_here()] {
        if (_player_here() == from)
            o->save_volume(v);
    });
}

void MpvPlayerEvents::on_mute_change(const QString&, const std::optional<QVariant>& value) {
    PlayerOwner* o = owner();
    if (!o)
        return;
    const bool muted = optional_truth(value);
    _calls->post([this, o, muted, from = _player_here()] {
        if (_player_here() == from)
            o->save_mute(muted);
    });
}

void MpvPlayerEvents::on_fullscreen_change(const QString&, const std::optional<QVariant>& value) {
    if (optional_truth(value)) {
        emit fullscreenRequested();
        try {
            if (PlayerHandle* p = _player_here())
                p->set_property(names::FULLSCREEN, false);
        } catch (const std::exception& e) {
            _debug(QStringLiteral("Failed to reset fullscreen: ") + error_text(e));
        }
    }
    _debug(QStringLiteral("mpv fullscreen property changed -> ") + value_text(value));
}

void MpvPlayerEvents::on_client_message(const MpvEvent& event) {
    const QVariantList args = event.node.value(names::EV_ARGS).toList();
    if (args.isEmpty())
        return;
    const QString name = args.first().toString();
    if (name == names::MSG_RIGHT_CLICK) {
        _debug(QStringLiteral("Received mpv client-message: qt-right-click"));
        // The cursor is read on the GUI thread, as soon as the posted call runs.
        _calls->post([this] { emit rightClicked(QCursor::pos()); });
    } else if (name == names::MSG_LEFT_DBL) {
        _debug(QStringLiteral("Received mpv client-message: qt-left-dbl"));
        _calls->post([this] { emit doubleClicked(); });
    } else if (name == names::MSG_LEFT_CLICK) {
        _debug(QStringLiteral("Received mpv client-message: qt-left-click"));
    }
}

void MpvPlayerEvents::on_any_event(const MpvEvent& event) {
    _debug(QStringLiteral("mpv event: ") + _format_event(event));
}

void MpvPlayerEvents::_mpv_log(const QString& level, const QString& component,
                               const QString& message) {
    // The stream recorder opens its file on libmpv's demuxer thread; a refusal shows only here.
    const bool error = level == QLatin1String("error") || level == QLatin1String("fatal");
    if ((error && component == QLatin1String("recorder")) ||
        message.contains(QLatin1String("Disabling recording")) ||
        message.contains(QLatin1String("Disabling stream recording")))
        _on_recorder_error(message);
    if (error || level == QLatin1String("warn"))
        _note_failure(stream_failure_from_log(message));
    if (!debug_enabled)
        return;
    // Only a log line: a stream error is reported by end-file or the start timer, the same way
    // with debug output on and off.
    _debug(QStringLiteral("mpv [") + level + QStringLiteral("] ") + component +
           QStringLiteral(": ") + message);
}

QString MpvPlayerEvents::_format_event(const MpvEvent& event) const {
    try {
        QVariantMap map = event.node;
        if (map.isEmpty()) {
            map.insert(QStringLiteral("event_id"), static_cast<int>(event.event_id));
            map.insert(QStringLiteral("error"), event.error);
            map.insert(QStringLiteral("reply_userdata"), event.reply_userdata);
        }
        QStringList parts;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            parts << QStringLiteral("'%1': %2").arg(it.key(), value_text(it.value()));
        return QStringLiteral("{") + parts.join(QStringLiteral(", ")) + QStringLiteral("}");
    } catch (const std::exception& e) {
        return QStringLiteral("<format_error ") + error_text(e) + QStringLiteral(">");
    }
}

void MpvPlayerEvents::_log_video_params(const std::optional<QVariant>& params_in) {
    if (!debug_enabled || _video_params_logged)
        return;
    std::optional<QVariant> params = params_in;
    if (!params) {
        try {
            if (PlayerHandle* p = _player_here())
                params = p->get_property(names::VIDEO_PARAMS);
        } catch (...) {
            params.reset();
        }
    }
    if (!params || params->metaType().id() != QMetaType::QVariantMap || params->toMap().isEmpty())
        return;
    const QVariantMap map = params->toMap();
    _video_params_logged = true;
    _debug(QStringLiteral("video-params:"));
    static const QStringList order = {
        QStringLiteral("pixelformat"), QStringLiteral("average-bpp"),
        QStringLiteral("w"),           QStringLiteral("h"),
        QStringLiteral("dw"),          QStringLiteral("dh"),
        QStringLiteral("crop-x"),      QStringLiteral("crop-y"),
        QStringLiteral("crop-w"),      QStringLiteral("crop-h"),
        QStringLiteral("aspect"),      QStringLiteral("aspect-name"),
        QStringLiteral("par"),         QStringLiteral("sar"),
        QStringLiteral("sar-name"),    QStringLiteral("colormatrix"),
        QStringLiteral("colorlevels"), QStringLiteral("primaries"),
        QStringLiteral("gamma"),       QStringLiteral("sig-peak"),
        QStringLiteral("light"),       QStringLiteral("chroma-location"),
        QStringLiteral("stereo-in"),   QStringLiteral("rotate")};
    auto fmt = [](const QVariant& v) {
        if (v.metaType().id() == QMetaType::Double)
            return QString::number(v.toDouble(), 'f', 6);
        if (v.metaType().id() == QMetaType::Bool)
            return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        return v.toString();
    };
    for (const QString& key : order)
        if (map.contains(key))
            _debug(QStringLiteral("  ") + key + QLatin1Char('=') + fmt(map.value(key)));
    for (auto it = map.cbegin(); it != map.cend(); ++it) // QVariantMap: code-point order
        if (!order.contains(it.key()))
            _debug(QStringLiteral("  ") + it.key() + QLatin1Char('=') + fmt(it.value()));
}

bool MpvPlayerEvents::_is_local_playback() const {
    // The owner's answer when it gives one, else the rule for the URL being played.
    std::optional<bool> owners;
    if (PlayerOwner* o = owner())
        _guarded(QStringLiteral("direct_local_playback failed: "),
                 [&] { owners = o->direct_local_playback(); });
    return owners ? *owners : is_local_path(current_url.get());
}

// ---- Mouse -------------------------------------------------------------------------------

void MPVWidget::_emit_right_click(const QPoint& pos) {
    // Monotonic: a step of the wall clock must not hold the menu back until it catches up.
    const double now = monotonic_seconds();
    if (now - _last_right_click_time < 0.2) {
        _debug(QStringLiteral("_emit_right_click -> debounced (too soon)"));
        return;
    }
    _last_right_click_time = now;
    QPoint global = pos;
    try {
        global = rect().contains(pos) ? mapToGlobal(pos) : pos;
    } catch (...) {
        global = QCursor::pos();
    }
    _debug(QStringLiteral("_emit_right_click -> emit at global (%1, %2)")
               .arg(global.x())
               .arg(global.y()));
    QTimer::singleShot(0, this, [this, global] { emit rightClicked(global); });
}

void MPVWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        setFocus();
        QWidget::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::RightButton) {
        const QPoint local = event->position().toPoint();
        _debug(QStringLiteral("mousePressEvent right-click at local (%1, %2)")
                   .arg(local.x())
                   .arg(local.y()));
        _emit_right_click(local);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void MPVWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        _guarded(QStringLiteral("double-click failed: "), [this] { emit doubleClicked(); });
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void MPVWidget::contextMenuEvent(QContextMenuEvent* event) {
    const QPoint local = event->pos();
    _debug(QStringLiteral("contextMenuEvent at local (%1, %2)").arg(local.x()).arg(local.y()));
    _emit_right_click(local);
    event->accept();
}

void MPVWidget::resizeEvent(QResizeEvent* event) {
    if (_mouse_overlay)
        _mouse_overlay->setGeometry(rect());
    if (_gl_surface)
        _gl_surface->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void MPVWidget::closeEvent(QCloseEvent* event) {
    cleanup();
    QWidget::closeEvent(event);
}

// ---- Teardown ------------------------------------------------------------------------------

void MPVWidget::cleanup() {
    // A new player numbers its entries anew.
    _answered_first = 0;
    _answered_last = -1;
    // An ending under way finishes first: its player draws into this widget's window.
    if (_ending.joinable())
        _ending.join();
    if (!_player)
        return;
    release_render_surface();
    _end_player(*_player);
    _events_player = nullptr; // its event thread has stopped
    _player.reset();
}

std::unique_ptr<PlayerHandle> MPVWidget::set_player(std::unique_ptr<PlayerHandle> handle) {
    std::swap(handle, _player);
    _events_player = _player.get();
    return handle;
}

PlayerHandle* MPVWidget::_player_here() const {
    // Off the widget's thread only the event thread calls in: it reads the player it was
    // started for, which the GUI thread may have handed to an ending thread meanwhile.
    if (QThread::currentThread() == thread())
        return _player.get();
    return _events_player.load();
}

void MPVWidget::_end_player(PlayerHandle& ending) const {
    try {
        ending.command({names::CMD_STOP});
    } catch (const std::exception& e) {
        _debug(QStringLiteral("stop() failed during cleanup, continuing: ") + error_text(e));
    }
    try {
        // Stops the event thread (mpv_wakeup, join), then mpv_terminate_destroy, while this
        // widget's native window still exists.
        ending.terminate();
    } catch (const std::exception& e) {
        _debug(QStringLiteral("terminate() failed during cleanup: ") + error_text(e));
    }
}

bool MPVWidget::end_player_elsewhere(std::function<void()> ended) {
    if (_ending.joinable())
        _ending.join(); // not expected: a widget gets one player
    if (!_player)
        return false;
    release_render_surface();
    cancel_pending_start();
    // The event thread is stopped on the ending thread too (a handler may be waiting for the
    // player's core): until then its handlers reach the player through _player_here(), which
    // there answers `_events_player`, cleared by that thread once they can no longer run. What they
    // still report is refused here (cancel_pending_start) or by the owner, which released the
    // player.
    std::unique_ptr<PlayerHandle> ending = std::move(_player);
    CallMailbox* const calls = _calls;
    // On a spare thread: making one here waits for the process's memory map, which a grid's
    // busy players hold for milliseconds at a time.
    _ending =
        SpareThread([this, calls, ending = std::move(ending), ended = std::move(ended)]() mutable {
            if (auto* mpv = dynamic_cast<MpvPlayer*>(ending.get())) {
                try {
                    mpv->stop_events();
                } catch (const std::exception& e) {
                    _debug(QStringLiteral("Stopping the player's events failed: ") + error_text(e));
                }
            }
            _events_player = nullptr;
            _end_player(*ending);
            ending.reset();
            // Dropped when the widget went meanwhile (its cleanup waited for this thread).
            calls->post([this, ended = std::move(ended)] {
                // This post is the thread's last step; what is left of it, its own exit (its
                // stack, its thread-locals), is not waited for here.
                if (_ending.joinable())
                    _ending.detach();
                if (ended)
                    ended();
            });
        });
    return true;
}
