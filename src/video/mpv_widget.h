#pragma once
// The player widget: one libmpv player drawing into this widget's own native window (or, where
// the embedding policy says "render", into an OpenGL render surface child), its events turned
// into Qt signals. It comes in two halves: what the player's event thread (MpvPlayer) runs, its
// observers, event callbacks, log handler and on_load hook, with the atomic fields and shared
// values they touch (MpvPlayerEvents); and the widget that holds the player (MPVWidget), which
// only the GUI thread touches. The first half cannot name the second's player: the handlers
// reach the player they were started for, and the GUI thread only through queued signals and
// posted calls.

#include "base/spare_threads.h"
#include "video/player_handle.h"
#include "video/player_owner.h"
#include "video/shared_value.h"
#include "video/stream_failure.h"

#include <QList>
#include <QPair>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class CallMailbox;
class QTimer;
class MpvPlayer;
class OptionTable;
class GLVideoSurface;
struct MpvEvent;
struct MpvApi;

// The embedding policy, the `wid` option of a widget and the screenshots folder.
bool _render_api();
// Tests force the render-surface path on a platform that embeds by window id (nullopt: the
// platform's own policy).
void set_render_api_override(std::optional<bool> render);
std::optional<QString> _wid_option(QWidget* widget);
QString _get_screenshots_dir();
// The idle placeholder's debug lines: one line on standard output while DANETH_DEBUG is "1".
void _placeholder_log(const QString& message);
// The system's CA bundle that players verify HTTPS peers against.
QString system_ca_file();
// A render surface over `owner`, the size of it and beneath its other children.
GLVideoSurface* _new_render_surface(QWidget* owner, std::function<void()> on_ready,
                                    std::function<void(const QString&)> debug_cb = {});

class MpvPlayerEvents : public QWidget {
    Q_OBJECT
public:
    using DebugCallback = std::function<void(const QString& tag, const QString& message)>;
    // Gives the next recording file (and makes its folder), or nullopt for none. Called on the
    // player's event thread when playback resumes after a pause.
    using RecordPathProvider = std::function<std::optional<QString>()>;
    // Whether libmpv may open `entry`, an entry it expanded from a list (a playlist file, a
    // data: list, a remote list) that the play of `play` (the address the player was given)
    // led to. Called on the player's event thread while libmpv waits: it must not wait on the
    // GUI thread.
    using LoadJudge = std::function<bool(const QString& play, const QString& entry)>;

    static constexpr int START_TIMEOUT_MS = 10000;
    static constexpr bool MPV_LOG_ALL_EVENTS = false;

    bool is_starting_new_playback() const { return _starting_new_playback; }
    // Why the latest play() failed, as far as libmpv's log and end-file tell it; read when
    // playbackFailed arrives.
    StreamFailure last_failure() const { return _failure.get(); }

    // --- Entries libmpv expands. With a judge, each entry libmpv expanded from a list is
    // judged before it is opened; one refused is not opened (nor is any later entry of that
    // play), and loadRefused tells the owner, which answers with answer_refusal. The entries
    // the owner loads itself are not judged: it judged them before.
    SharedValue<LoadJudge> load_judge;
    // The play and the entry of the refusal not yet answered.
    bool refusal_is(const QString& play, const QString& entry) const;

    // --- Recording through libmpv's stream recorder.
    // Records into `record_path` (non-empty), else stops. A given provider replaces the stored
    // one. Answers whether the request took effect; a refusal is reported by recordingFailed
    // and never counts as a running recording.
    bool set_record_path(const std::optional<QString>& record_path,
                         RecordPathProvider record_path_provider = {});
    // The only writer of "stream-record" ("" stops). Never throws; false with `error` set when
    // the folder cannot be made, the file cannot be written or libmpv refuses.
    bool _set_stream_record(const QString& path, QString* error = nullptr);

    // --- State shared with the event thread, and read or written by other subsystems.
    QString log_tag;
    QWidget* main_parent = nullptr;
    // Where the event thread posts its calls to this widget and to its owner (set before the
    // player starts, never changed).
    CallMailbox* _calls = nullptr;
    bool debug_enabled = false;
    DebugCallback debug_cb;
    std::atomic<bool> playback_started{false};
    QTimer* error_timeout = nullptr;
    SharedValue<std::optional<QString>> current_url;
    std::atomic<bool> _starting_new_playback{false};
    std::atomic<double> current_duration{0.0};
    std::atomic<double> _last_position_emit{0.0};
    std::atomic<double> position_emit_interval{5.0};
    std::atomic<double> _buffering_percent{0.0};
    std::atomic<bool> _buffering_known{false}; // false: no cache-buffering-state value
    std::atomic<bool> _paused_for_cache{false};
    std::atomic<bool> _playback_restart_seen{false};
    std::atomic<bool> _video_params_logged{false};

    // Recording: shared with the event thread (pause observer, recorder errors in the log).
    std::atomic<bool> recording_active{false};
    SharedValue<std::optional<QString>> current_record_path;
    SharedValue<RecordPathProvider> record_path_provider;

    // --- Observers and callbacks (player's event thread; public for direct tests).
    void on_fullscreen_change(const QString& name, const std::optional<QVariant>& value);
    void on_volume_change(const QString& name, const std::optional<QVariant>& value);
    void on_mute_change(const QString& name, const std::optional<QVariant>& value);
    void on_pause_change(const QString& name, const std::optional<QVariant>& value);
    void on_time_pos_change(const QString& name, const std::optional<QVariant>& value);
    void on_frame_count_change(const QString& name, const std::optional<QVariant>& value);
    void on_duration_change(const QString& name, const std::optional<QVariant>& value);
    void on_video_params_change(const QString& name, const std::optional<QVariant>& value);
    void on_eof_reached(const QString& name, const std::optional<QVariant>& value);
    void on_buffering_change(const QString& name, const std::optional<QVariant>& value);
    void on_paused_for_cache(const QString& name, const std::optional<QVariant>& value);
    void on_audio_output_change(const QString& name, const std::optional<QVariant>& value);
    void on_playback_restart(const MpvEvent& event);
    void on_start_file(const MpvEvent& event);
    void on_end_file(const MpvEvent& event);
    void on_client_message(const MpvEvent& event);
    void on_load_hook(const MpvEvent& event);
    void on_any_event(const MpvEvent& event);
    void _mpv_log(const QString& level, const QString& component, const QString& message);

    // --- Diagnostics.
    void _debug(const QString& msg) const;
    // guarded() with the failure written through _debug.
    bool _guarded(const QString& failure, const std::function<void()>& body) const;
    QString _format_event(const MpvEvent& event) const;
    void _log_video_params(const std::optional<QVariant>& params = std::nullopt);
    bool _is_local_playback() const;
    void _emit_buffering_state();
    void _maybe_emit_position(double pos);

signals:
    void errorOccurred(const QString& text);
    void playbackStarted();
    void doubleClicked();
    void fullscreenRequested();
    void playbackFailed();
    void playbackEnded(const QString& reason);
    void streamEnded();
    void positionUpdated(double position, double duration);
    void pauseToggled(bool paused, double position);
    void bufferingChanged(double percent, bool paused_for_cache);
    void rightClicked(const QPoint& global_pos);
    void recordingStarted(const QString& path);
    void recordingStopped();
    // A recording could not start or libmpv's recorder gave up on it (GUI or event thread).
    void recordingFailed(const QString& path, const QString& error);
    // libmpv was stopped before it opened `entry`, an entry it expanded from the play of `play`:
    // the judge did not let it open (GUI thread).
    void loadRefused(const QString& play, const QString& entry);
    // The audio output libmpv opened (names::AO_NULL: none could be opened).
    void audioOutputOpened(const QString& name);
    // Internal: carries a confirmation (or an end-file failure) from the event thread to the GUI
    // thread, with the playlist entries it was seen for.
    void _playbackConfirmed(qint64 active_entry, qint64 restart_entry);
    void _playbackFailedFor(qint64 entry);
    // The entry `from` was a playlist that libmpv replaced by `count` entries from `first` on.
    void _playbackRedirected(qint64 from, qint64 first, int count);
    // The answer to the load numbered `serial`: libmpv's error code, else the entry it made.
    void _loadAnswered(int serial, int error, qint64 entry);
    void _entryRefused(qint64 top, const QString& play, const QString& entry);
    // The player's video output is up (its window is inside this widget's).
    void _videoOutputUp();

protected:
    explicit MpvPlayerEvents(QWidget* parent);

    // The player on the calling thread: the widget's own on the GUI thread, and on the event
    // thread the one that thread was started for, which the GUI thread may have handed to an
    // ending thread meanwhile (it stays until its event thread has stopped). Null when none.
    virtual PlayerHandle* _player_here() const = 0;
    // The player the event thread was started for, until that thread has stopped.
    std::atomic<PlayerHandle*> _events_player{nullptr};

    PlayerOwner* owner() const;
    // Registers the handlers above on `mpv`, before its event thread starts (on the thread that
    // made it), and observes `owner_reads` for observed() besides.
    void _observe_player(MpvPlayer& mpv, const QStringList& owner_reads = {});
    // The log handler a player is made with: it runs on the player's event thread.
    std::function<void(const QString&, const QString&, const QString&)> _log_handler();
    bool _start_recording(const QString& path);
    bool _stop_recording();
    void _on_recorder_error(const QString& message);

    // Written on the event thread from log lines and end-file, reset by play().
    SharedValue<StreamFailure> _failure;
    void _note_failure(const StreamFailure& failure);

    std::atomic<qint64> _active_entry{0};  // event thread: the entry of the last start-file
    std::atomic<qint64> _restart_entry{0}; // event thread: the entry of the last restart

    // The entries libmpv opens, as the event thread learns them: the latest entry an owner
    // loaded (its top), the address it was given for it, and the entries libmpv expanded from
    // it, directly or through another list.
    mutable std::mutex _entries_mutex;
    qint64 _top_entry = 0;
    QString _top_play;
    QSet<qint64> _expanded;
    bool _top_refused = false; // an entry of the top was refused: the later ones are too
    // The refusal the owner has not answered yet (GUI thread).
    struct Refusal {
        qint64 top = 0;
        QString play;
        QString entry;
    };
    std::optional<Refusal> _refusal;

private:
    // Orders a recording's start against a recorder error reported on the event thread.
    std::mutex _record_mutex;
    std::mutex _failure_mutex;
};

class MPVWidget : public MpvPlayerEvents {
    Q_OBJECT
public:
    explicit MPVWidget(QWidget* parent = nullptr, bool debug_enabled = false,
                       DebugCallback debug_cb = {}, bool force_window = false,
                       const QString& tag = QString(), bool defer_player = false,
                       bool keep_open_pause = true);
    ~MPVWidget() override;

    // The player; other subsystems read properties and send commands through it. Null before
    // create_player and after cleanup. GUI thread only.
    PlayerHandle* player() const { return _player.get(); }
    // Puts `handle` in the player's place and gives back the one that was there (tests' stand-
    // ins); no event thread is started or stopped, and the handlers reach `handle` from any
    // thread, as an event thread reaches its own.
    std::unique_ptr<PlayerHandle> set_player(std::unique_ptr<PlayerHandle> handle);

    // Creates the player once (does nothing when one exists). Throws when libmpv refuses, but
    // for the certificate checks (UnsafePlayerError): then the widget stays without a player,
    // and each play fails at once with that cause (last_failure).
    void create_player();
    // create_player in two steps, for an owner that makes several players at once: a maker,
    // taken on the GUI thread, that makes the player on any thread (it waits for libmpv to
    // come up) and registers its observers there, then adopt_player on the GUI thread, which
    // waits for nothing of libmpv. The widget outlives what the maker made. A widget that has
    // a player adopts none.
    std::function<std::unique_ptr<MpvPlayer>()> player_maker();
    void adopt_player(std::unique_ptr<MpvPlayer> made);
    // Starts `url` (a URL or a local path); an empty URL is ignored. A running recording ends
    // first; `record_path` is recorded once the new playback is confirmed, and the provider
    // (replacing the stored one, or clearing it) names the files of later resumes. The load
    // command's error reaches the caller.
    void play(const QString& url, const std::optional<QString>& record_path = std::nullopt,
              RecordPathProvider record_path_provider = {});
    // Ends the start of the current playback without a report: the start timer is stopped and
    // what the player still reports of that playback (a confirmation, a failure) is ignored.
    // For an owner that stopped the player.
    void cancel_pending_start();

    // `go_on`: the play starts again from its own address, and what the judge now lets open
    // opens; otherwise nothing more of it does (the owner ends it).
    void answer_refusal(bool go_on);

    // Demuxer cache rows for recording: low latency, buffered, or off.
    void set_recording_mode(bool enabled, bool low_latency = true);

    // --- Burned-in watermark (libmpv's complex filter graph).
    void _init_watermark_overlay(bool fallback_only = false);
    void set_watermark_image(const std::optional<QString>& path);
    void set_watermark_enabled(bool enabled);
    void _apply_watermark_filter();

    // --- Render surface (render path only; nothing to do with `wid` embedding).
    void _attach_render_surface();
    void _on_render_ready();
    // A step of create_player: the saved volume and mute and the other settings a new player
    // starts with.
    void _apply_start_settings();
    // Stops and terminates the player (render surface first); any number of calls. Waits for
    // an ending that end_player_elsewhere began.
    void cleanup();
    // cleanup's work on a thread of its own, for an owner that ends several players at once
    // without holding the GUI thread: `player` is gone when this returns (its event thread is
    // stopped on that thread too, and no start of the player's is reported after this), and
    // `ended` runs on the GUI thread once the player has ended. The player draws into this
    // widget's native window until then: the owner keeps the widget (hidden, say) until
    // `ended`. False, and no call, when there is no player.
    bool end_player_elsewhere(std::function<void()> ended);
    // Whether a player handed to end_player_elsewhere has not ended yet.
    bool player_ending() const { return _ending.joinable(); }
    void release_render_surface();
    // The start timeout of play(), 10000 ms unless a test shortens it.
    void set_start_timeout_ms(int ms) { _start_timeout_ms = ms; }

    // --- GUI thread state, read or written by other subsystems.
    QString screenshot_dir;
    bool uses_render_api = false;
    GLVideoSurface* _gl_surface = nullptr; // the render surface; never present with `wid` embedding
    std::optional<QString> _pending_render_url; // a play() waiting for the render context
    QWidget* _mouse_overlay = nullptr;
    bool _force_window = false;
    bool _keep_open_pause = true;
    // The player starts with the deinterlacer at the head of its video chain (read by
    // create_player; the deinterlacer passes progressive frames through untouched).
    bool deinterlace_at_start = false;
    // The properties the owner reads through player()->observed() beyond those every player
    // widget observes: observed from the player's creation on, so that no first read waits for
    // libmpv to observe it while the core is busy (set before the player is made).
    QStringList observed_for_owner;
    // CA bundle for HTTPS peers (tests point it at their own authority before create_player).
    QString tls_ca_file;
    // The libmpv that create_player uses (tests give none to see a player that cannot be made).
    std::function<const MpvApi*()> player_api;
    // Seconds of the monotonic clock at the last right click that was passed on.
    double _last_right_click_time = 0.0;
    std::optional<QString> _pending_record_path; // GUI thread only
    // Why create_player made no player: libmpv refused a certificate check (GUI thread only).
    std::optional<QString> _unsafe_refusal;

    // The menus' video and audio filter toggles: state key -> filter string, in the order the
    // filters were switched on, which is their order in the chain (GUI thread only).
    QList<QPair<QString, QString>> _vf_flags;
    QList<QPair<QString, QString>> _af_flags;

    // Watermark state (GUI thread only).
    bool watermark_enabled = false;
    std::optional<QString> watermark_path;
    bool watermark_filter_applied = false;
    // The default image: the resource "watermark.gif" (tests may point it elsewhere).
    QString default_watermark_path;

    void _log_video_pipeline();
    void _map_player_window();
    void _emit_right_click(const QPoint& pos);
    bool _render_ready() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    PlayerHandle* _player_here() const override;

private:
    class MouseOverlay;
    void _on_playback_confirmed_slot(qint64 active_entry, qint64 restart_entry);
    void _on_playback_failed_for(qint64 entry);
    void _on_playback_redirected(qint64 from, qint64 first, int count);
    void _on_load_answered(int serial, int error, qint64 entry);
    void _on_entry_refused(qint64 top, const QString& play, const QString& entry);
    void _check_playback_timeout();
    void _stop_and_clear_for_new_playback();
    bool _accepts_entry(qint64 entry) const;
    void _load_url(const QString& url);
    // The loadfile command, with the header options an address carries after a "|", sent
    // without waiting; its answer arrives as _loadAnswered.
    void _loadfile(const QString& url, int serial);
    // The step of create_player that gives the option table it is made with.
    OptionTable _player_options();

    // The player; only this half of the widget names it (see player()).
    std::unique_ptr<PlayerHandle> _player;
    int _start_timeout_ms = START_TIMEOUT_MS;
    // The thread that ends a player handed to end_player_elsewhere (GUI thread only).
    SpareThread _ending;
    // Stop and terminate, as cleanup does them (any thread).
    void _end_player(PlayerHandle& ending) const;
    // The playlist entry that the latest play() loaded: 0 before any play() (loads made by the
    // owner are then all accepted), -1 while its load has not answered or failed.
    qint64 _play_entry_id = 0;
    int _load_serial = 0; // numbers the loads; only the latest one's answer counts
    bool _loading_now = false;
    std::optional<int> _load_refused_now;
    // The entries libmpv put in place of the play's own (a playlist it expanded); GUI thread.
    qint64 _redirect_first = 0;
    qint64 _redirect_last = -1;
    // The entries of the attempt a refusal stopped, once it was answered: libmpv may still
    // report their end, which is no failure of the play that goes on; GUI thread.
    qint64 _answered_first = 0;
    qint64 _answered_last = -1;
};
