#include "video/placeholder_video_widget.h"

#include "base/guarded.h"
#include "base/handover.h"
#include "base/mpv_names.h"
#include "video/gl_video_surface.h"
#include "video/mpv_platform.h"
#include "video/mpv_widget.h"
#include "video/video_output_gate.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <utility>

namespace names = mpv_names;

PlaceholderVideoWidget::PlaceholderVideoWidget(QWidget* parent,
                                               const std::optional<QString>& video_path_)
    : QWidget(parent), video_path(video_path_) {
    player_factory = [](const MpvPlayer::Options& options) -> std::unique_ptr<PlayerHandle> {
        return MpvPlayer::create(options);
    };
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(QStringLiteral("background: black;"));
    if (_render_api()) {
        _pending_render_url.reset();
        _gl_surface = _new_render_surface(this, [this] { _on_render_ready(); });
    } else {
        setAttribute(Qt::WA_DontCreateNativeAncestors);
        setAttribute(Qt::WA_NativeWindow);
    }
}

PlaceholderVideoWidget::~PlaceholderVideoWidget() {
    cleanup(); // cannot fail: ending the player is guarded
}

void PlaceholderVideoWidget::_create_player() {
    _end_player();
    const std::optional<QString> wid = _wid_option(this);
    // Without a window of ours (offscreen and minimal platforms) libmpv would open a window of
    // its own for the clip.
    if (!wid && !_render_api()) {
        _placeholder_log(
            QStringLiteral("[PlaceholderVideo] Failed to create MPV: no window to draw into"));
        return;
    }
    try {
        OptionTable table;
        if (wid)
            table.set(names::OPT_WID, *wid);
        table.set(names::OPT_OSC, false);
        table.set(names::OPT_INPUT_DEFAULT_BINDINGS, false);
        table.set(names::OPT_INPUT_VO_KEYBOARD, false);
        table.set(names::OPT_INPUT_CURSOR, false);
        table.set(names::OPT_HWDEC, QStringLiteral("auto"));
        table.set(names::OPT_KEEP_OPEN, true);
        // The video output comes up with the player and stays until it ends, as every player's
        // does, so that one output at a time comes up (see VideoOutputGate); without it libmpv
        // would make and end it with the clip's load and stop.
        table.set(names::OPT_FORCE_WINDOW, true);
        table.set(names::OPT_KEEPASPECT, false);
        table.set(names::OPT_LOOP, QStringLiteral("inf"));
        table.set(names::OPT_MUTE, true);
        table.set(names::OPT_VOLUME, qint64(0));
        table.set(names::OPT_AUDIO, false);
        table.set(names::OPT_REALLY_QUIET, true);
        table.set(names::OPT_CURSOR_AUTOHIDE, false);
        // Without it the gpu output refuses a software OpenGL driver and shows nothing.
        table.set(names::OPT_GPU_SW, true);
        // Set, although the clip is a local file: libmpv then never looks for a proxy in the
        // environment.
        table.set(names::OPT_HTTP_PROXY, QString());
        table = mpv_ctor_options(table, false, true);
        if (_render_api()) {
            table.remove(names::OPT_WID);
            table.remove(names::OPT_FORCE_WINDOW);
            table.set(names::OPT_VO, names::VO_LIBMPV);
        }
        MpvPlayer::Options options;
        options.append({names::AUDIO_DISPLAY, QStringLiteral("no")});
        options.append(mpv_option_list(table));
        // Made off the GUI thread: with force-window its video output comes up inside libmpv's
        // initialisation, tens of milliseconds, and longer while other players' outputs do.
        auto made = std::make_shared<Made>();
        _made = made;
        _making = SpareThread(
            [this, made, options, factory = player_factory, calls = CallMailbox::of(this)] {
                std::unique_ptr<PlayerHandle> player;
                const auto end_here = [&player] {
                    if (player)
                        guarded(
                            QStringLiteral("[PlaceholderVideo] Failed to end the player: "),
                            [&] { player->terminate(); }, _placeholder_log);
                    player.reset();
                };
                QString error;
                try {
                    player = factory(options);
                    // Here, not on the GUI thread: each step waits for libmpv, whose core is
                    // bringing the output up. is_playing reads these as the player reports them.
                    mpv_after_create(*player);
                    player->observed(names::PAUSE);
                    player->observed(names::IDLE_ACTIVE);
                } catch (const std::exception& e) {
                    error = error_text(e);
                    end_here(); // a half-made player is not kept
                }
                std::unique_lock lock(made->mutex);
                if (made->abandoned) {
                    lock.unlock();
                    // The widget waits for this thread before its window goes.
                    end_here();
                    return;
                }
                made->player = std::move(player);
                made->error = error;
                made->done = true;
                lock.unlock();
                calls->post([this] { _adopt_made(); });
            });
    } catch (const std::exception& e) {
        _placeholder_log(QStringLiteral("[PlaceholderVideo] Failed to create MPV: ") +
                         error_text(e));
    }
}

void PlaceholderVideoWidget::_adopt_made() {
    const std::shared_ptr<Made> made = _made;
    if (!made)
        return; // given up meanwhile
    {
        std::lock_guard lock(made->mutex);
        if (!made->done)
            return;
        player = std::move(made->player);
        if (!player)
            _placeholder_log(
                QStringLiteral("[PlaceholderVideo] Failed to create MPV: ") +
                (made->error.isEmpty() ? QStringLiteral("no player was made") : made->error));
    }
    _made.reset();
    _making.join(); // its last step was the post of this call
    if (std::exchange(_release_made, false)) {
        release_player();
        return;
    }
    if (player)
        _finish_player();
    if (std::exchange(_play_waiting, false))
        play();
}

// The steps of a made player's creation that run on the GUI thread: none waits for libmpv.
void PlaceholderVideoWidget::_finish_player() {
    const std::optional<QString> wid = _wid_option(this);
    try {
        guarded(
            QStringLiteral("[PlaceholderVideo] Failed to set cursor-autohide: "),
            [&] {
                player->command_async(
                    {names::CMD_SET, names::CURSOR_AUTOHIDE, QStringLiteral("no")});
            },
            _placeholder_log);
        if (_render_api()) {
            if (_gl_surface) {
                auto* mpv = dynamic_cast<MpvPlayer*>(player.get());
                if (mpv && mpv->raw_handle())
                    _gl_surface->attach(mpv->raw_handle());
            }
            _placeholder_log(
                QStringLiteral("[PlaceholderVideo] MPV created successfully (render API)"));
        } else {
            _placeholder_log(QStringLiteral("[PlaceholderVideo] MPV created successfully, wid=") +
                             wid.value_or(QString()));
        }
    } catch (const std::exception& e) {
        _placeholder_log(QStringLiteral("[PlaceholderVideo] Failed to create MPV: ") +
                         error_text(e));
        // A half-made player is not kept: end it before dropping it.
        _end_player();
    }
}

void PlaceholderVideoWidget::_abandon_making() {
    const std::shared_ptr<Made> made = std::exchange(_made, nullptr);
    if (!made)
        return;
    std::unique_ptr<PlayerHandle> ready;
    {
        std::lock_guard lock(made->mutex);
        made->abandoned = true;
        ready = std::move(made->player);
    }
    // The player it makes draws into this widget's window: it ends before the window does.
    _making.join();
    if (ready)
        guarded(
            QStringLiteral("[PlaceholderVideo] Failed to end the player: "),
            [&] { ready->terminate(); }, _placeholder_log);
}

void PlaceholderVideoWidget::play(const std::optional<QString>& path) {
    if (path && !path->isEmpty())
        video_path = path;
    if (!video_path || video_path->isEmpty()) {
        _placeholder_log(QStringLiteral("[PlaceholderVideo] No video path set"));
        return;
    }
    if (_destroyed) {
        _placeholder_log(QStringLiteral("[PlaceholderVideo] Widget destroyed, not playing"));
        return;
    }
    if (_made) {
        _play_waiting = true; // taken up once the player is made
        _release_made = false;
        return;
    }
    if (!_player_created) {
        if (_play_deferred)
            return; // taken up when the gate is free
        // Made now, the player would wait here, on the GUI thread, for the output coming up.
        if (!VideoOutputGate::instance().free_or_notify(this,
                                                        [this] { _resume_deferred_play(); })) {
            _play_deferred = true;
            _placeholder_log(QStringLiteral(
                "[PlaceholderVideo] Another video output is coming up, creation deferred"));
            return;
        }
        _placeholder_log(QStringLiteral("[PlaceholderVideo] Creating player with geometry: %1x%2")
                             .arg(width())
                             .arg(height()));
        _create_player();
        _player_created = true;
        if (_made) {
            _play_waiting = true;
            return;
        }
    }
    if (!player) {
        _placeholder_log(QStringLiteral("[PlaceholderVideo] No player available after creation"));
        return;
    }
    if (_gl_surface && !_gl_surface->has_render_context()) {
        _pending_render_url = *video_path;
        _placeholder_log(
            QStringLiteral("[PlaceholderVideo] Render context not ready, playback deferred"));
        return;
    }
    try {
        _placeholder_log(QStringLiteral("[PlaceholderVideo] Playing: ") + *video_path);
        player->command_async({names::CMD_LOADFILE, *video_path, names::LOADFILE_REPLACE});
    } catch (const std::exception& e) {
        _placeholder_log(QStringLiteral("[PlaceholderVideo] Failed to play: ") + error_text(e));
    }
}

void PlaceholderVideoWidget::_resume_deferred_play() {
    if (std::exchange(_play_deferred, false))
        play();
}

void PlaceholderVideoWidget::_on_render_ready() {
    const std::optional<QString> url = std::exchange(_pending_render_url, std::nullopt);
    if (!url || url->isEmpty() || !player || _destroyed)
        return;
    try {
        player->command_async({names::CMD_LOADFILE, *url, names::LOADFILE_REPLACE});
    } catch (const std::exception& e) {
        _placeholder_log(QStringLiteral("[PlaceholderVideo] Failed to play: ") + error_text(e));
    }
}

void PlaceholderVideoWidget::stop() {
    _pending_render_url.reset();
    _play_deferred = false;
    _play_waiting = false;
    if (!player || _destroyed)
        return;
    guarded(
        QStringLiteral("[PlaceholderVideo] Failed to stop: "),
        [&] { player->command_async({names::CMD_STOP}); }, _placeholder_log);
}

void PlaceholderVideoWidget::pause() {
    _set_paused(true);
}

void PlaceholderVideoWidget::resume() {
    _set_paused(false);
}

void PlaceholderVideoWidget::_set_paused(bool paused) {
    if (!player || _destroyed)
        return;
    guarded(
        QStringLiteral("[PlaceholderVideo] Failed to pause or resume: "),
        [&] { player->set_property_async(names::PAUSE, paused); }, _placeholder_log);
}

bool PlaceholderVideoWidget::is_playing() {
    if (!player || _destroyed)
        return false;
    // The latest reported state: asked while laying out, it never waits for the core.
    const auto paused = player->observed(names::PAUSE);
    if (paused && paused->toBool())
        return false;
    const auto idle = player->observed(names::IDLE_ACTIVE);
    return idle && !idle->toBool();
}

void PlaceholderVideoWidget::_release_render_surface() {
    if (!_gl_surface)
        return;
    _gl_surface->detach();
}

void PlaceholderVideoWidget::cleanup() {
    _destroyed = true;
    _play_deferred = false;
    _play_waiting = false;
    _abandon_making();
    _ending.join();
    _end_player();
}

void PlaceholderVideoWidget::release_player() {
    if (_made && !_destroyed) {
        _release_made = true;
        _play_waiting = false;
        return;
    }
    if (!player || _destroyed)
        return;
    _pending_render_url.reset();
    // Ended off the GUI thread, as it was made: its output's end waits its turn in the gate.
    _release_render_surface();
    std::unique_ptr<PlayerHandle> ending = std::move(player);
    _ending = SpareThread([ending = std::move(ending)] {
        guarded(
            QStringLiteral("[PlaceholderVideo] Failed to end the player: "),
            [&] { ending->terminate(); }, _placeholder_log);
    });
    _player_created = false;
    _placeholder_log(QStringLiteral("[PlaceholderVideo] Player released"));
}

void PlaceholderVideoWidget::_end_player() {
    if (!player)
        return;
    _release_render_surface();
    guarded(
        QStringLiteral("[PlaceholderVideo] Failed to end the player: "),
        [&] { player->terminate(); }, _placeholder_log);
    player.reset();
}

void PlaceholderVideoWidget::resizeEvent(QResizeEvent* event) {
    if (_gl_surface)
        _gl_surface->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void PlaceholderVideoWidget::closeEvent(QCloseEvent* event) {
    cleanup();
    QWidget::closeEvent(event);
}
