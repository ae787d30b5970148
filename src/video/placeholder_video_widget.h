#pragma once
// The idle clip player: a black widget with a muted libmpv player of its own that loops one
// clip while nothing else plays. It takes no input (clicks go to the widgets beneath) and
// registers no observers, callbacks or log handler.

#include "base/spare_threads.h"
#include "video/mpv_player.h"
#include "video/player_handle.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class GLVideoSurface;

class PlaceholderVideoWidget : public QWidget {
    Q_OBJECT
public:
    // Makes the player from its option list, on a thread of its own (it waits there for the
    // player's video output); tests may put another maker in its place.
    using PlayerFactory = std::function<std::unique_ptr<PlayerHandle>(const MpvPlayer::Options&)>;

    explicit PlaceholderVideoWidget(QWidget* parent = nullptr,
                                    const std::optional<QString>& video_path = std::nullopt);
    ~PlaceholderVideoWidget() override;

    // Starts (or restarts from its beginning) the clip; a non-empty argument replaces the stored
    // clip. The player is made at the first call, once (a failed creation is final), off the
    // GUI thread: libmpv brings the player's video output up while it makes it. The play is
    // taken up once the player is made; while another player's video output is being made, the
    // making waits until it is up. A stop meanwhile drops the play.
    void play(const std::optional<QString>& video_path = std::nullopt);
    void stop();
    void pause();
    void resume();
    // pause and resume: sets the player's pause property, quietly.
    void _set_paused(bool paused);
    bool is_playing();
    // Terminates the player (waiting for one being made: it draws into this widget's window);
    // the widget plays nothing afterwards. Any number of calls.
    void cleanup();
    // Ends a made player, off the GUI thread, to give back its memory while the clip is not
    // needed (one being made is ended once made); the next play makes a new one. A creation
    // that failed stays final.
    void release_player();
    // Whether a player is being made.
    bool player_making() const { return _made != nullptr; }

    std::optional<QString> video_path;
    std::unique_ptr<PlayerHandle> player;
    bool _destroyed = false;
    bool _player_created = false;
    bool _play_deferred = false; // a play waits for the video output gate
    bool _play_waiting = false;  // a play waits for the player being made
    bool _release_made = false;  // the player being made is ended once made
    GLVideoSurface* _gl_surface = nullptr;
    std::optional<QString> _pending_render_url;
    PlayerFactory player_factory;

    // Starts making the player: its options are taken here, it is made on a spare thread and
    // taken in by _adopt_made.
    void _create_player();
    // The made player, on the GUI thread: its last settings, then the play that waited.
    void _adopt_made();
    void _finish_player();
    // The play that waited for the gate, taken up again.
    void _resume_deferred_play();
    void _on_render_ready();
    void _release_render_surface();
    // Detaches the surface, then ends and drops the player; nothing without one.
    void _end_player();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // What the making thread hands over; the widget gives it up when it no longer takes it.
    struct Made {
        std::mutex mutex;
        bool abandoned = false; // the thread ends what it makes
        bool done = false;
        std::unique_ptr<PlayerHandle> player;
        QString error;
    };
    std::shared_ptr<Made> _made; // while a player is being made
    SpareThread _making;
    // Ends a released player; it draws into this widget's window until then.
    SpareThread _ending;
    // Gives up the player being made: waits for its thread, and ends what it made.
    void _abandon_making();
};
