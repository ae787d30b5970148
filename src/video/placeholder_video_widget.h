#pragma once
// The idle clip player: a black widget with a muted libmpv player of its own that loops one
// clip while nothing else plays. It takes no input (clicks go to the widgets beneath) and
// registers no observers, callbacks or log handler.

#include "video/mpv_player.h"
#include "video/player_handle.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class GLVideoSurface;

class PlaceholderVideoWidget : public QWidget {
    Q_OBJECT
public:
    // Makes the player from its option list; tests may put another maker in its place.
    using PlayerFactory = std::function<std::unique_ptr<PlayerHandle>(const MpvPlayer::Options&)>;

    explicit PlaceholderVideoWidget(QWidget* parent = nullptr,
                                    const std::optional<QString>& video_path = std::nullopt);
    ~PlaceholderVideoWidget() override;

    // Starts (or restarts from its beginning) the clip; a non-empty argument replaces the stored
    // clip. The player is made at the first call, once: a failed creation is final. While
    // another player's video output is being made the creation waits, off the GUI thread's
    // time: the play is taken up again once the output is up (a stop meanwhile drops it).
    void play(const std::optional<QString>& video_path = std::nullopt);
    void stop();
    void pause();
    void resume();
    // pause and resume: sets the player's pause property, quietly.
    void _set_paused(bool paused);
    bool is_playing();
    // Terminates the player; the widget plays nothing afterwards. Any number of calls.
    void cleanup();
    // Ends a made player to give back its memory while the clip is not needed; the next play
    // makes a new one. A creation that failed stays final.
    void release_player();

    std::optional<QString> video_path;
    std::unique_ptr<PlayerHandle> player;
    bool _destroyed = false;
    bool _player_created = false;
    bool _play_deferred = false; // a play waits for the video output gate
    GLVideoSurface* _gl_surface = nullptr;
    std::optional<QString> _pending_render_url;
    PlayerFactory player_factory;

    void _create_player();
    // The play that waited for the gate, taken up again.
    void _resume_deferred_play();
    void _on_render_ready();
    void _release_render_surface();
    // Detaches the surface, then ends and drops the player; nothing without one.
    void _end_player();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
