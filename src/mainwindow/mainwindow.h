#pragma once
// The application window. One class with its methods grouped by feature; each group's
// definitions live in a source file beside its feature (see the comment of each section). Each
// feature's data lives in a state struct in its folder, held here and only declared.

#include "base/stream_road.h"
#include "browser/sorting.h"
#include "cleanup/cleanup_host.h"
#include "dialogs/preferences_host.h"
#include "multiview/channel_picker_host.h"
#include "playlists/m3u_parser.h"
#include "playlists/playlist_manager_host.h"
#include "tv_guide/tv_guide_host.h"
#include "video/player_owner.h"

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The signals' argument types.
Q_MOC_INCLUDE("playlists/playlist_fetch_thread.h")

class QAction;
class QCloseEvent;
class QDeadlineTimer;
class QComboBox;
class QDialog;
class QDragEnterEvent;
class QDropEvent;
class FillTurn;
class QFrame;
class QPixmap;
class QGroupBox;
class QHBoxLayout;
class QIcon;
class QImage;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMovie;
class QPixmap;
class QPoint;
class QPushButton;
class QResizeEvent;
class QSlider;
class QSplitter;
class QStackedWidget;
class QTextBrowser;
class QTimer;
class QUrl;
class QVBoxLayout;
class QWidget;

struct XtreamRowsJob;
namespace placement {
struct Verdict;
struct XtreamLookup;
class PlayUnlock;
} // namespace placement
struct SidebarEpgCard;
class ElidingButton;
struct WorkerError;
class EpgThemeColors;
class EPGXmlFetchThread;
class MPVWidget;
class MultiViewWidget;
class PlaceholderVideoWidget;
class PlayerHandle;
class TVGuideWindow;
class PlaylistFetchThread;
class PlaylistManagerDialog;
class StartupPlaylistRead;
class PreferencesDialog;
class PiPWindow;
class RecordingIndicator;
class StreamInfoWindow;
namespace stream_report {
struct Colours;
}
class WatermarkLabel;
class QRect;
class MultiViewCell;
struct MultiviewLayout;
namespace watermark {
struct WatermarkEntry;
struct AdvertImage;
struct AdvertSources;
struct PickedAdvert;
} // namespace watermark
struct EpgDownloadResult;
struct EpgIndexData;
struct EpgIndexResult;
struct EpgNowInfo;
struct EpgProgramme;
struct PlaylistEpgSettings;
struct PlaylistFetchResult;
struct PlaylistWorkerOptions;
struct WorkerError;
namespace browser {
enum class LibraryView;
struct PreparedChannels;
struct PlaylistSearchHits;
} // namespace browser
namespace config {
struct ConfigRead;
} // namespace config
namespace library {
class LongListsBuild;
struct LongLists;
enum class List;
struct HistorySelection;
struct RecentSelection;
} // namespace library
namespace network {
class PlayerSetter;
} // namespace network
namespace startup {
struct Plan;
struct PlaylistRead;
} // namespace startup
namespace xtream {
struct RequestSnapshot;
} // namespace xtream
struct StreamFailure;

// Each feature's state (see the header named beside it).
struct BrowserState;   // browser/browser_state.h
struct ConfigState;    // config/config_state.h
struct EpgPanelState;  // guide/epg_panel_state.h
struct GuideState;     // guide/guide_state.h
struct HelpState;      // help/help_state.h
struct LibraryState;   // library/library_state.h
struct LogoState;      // logos/logo_state.h
struct MenuState;      // mainwindow/menu_state.h
struct ModeState;      // window_modes/mode_state.h
struct OverlayState;   // mainwindow/overlay_state.h
struct PlaybackState;  // playback/playback_state.h
struct PlaylistState;  // playlists/playlist_state.h
struct ProfileState;   // library/profile_state.h
struct RecordingState; // recording/recording_state.h
struct ResumeState;    // playback/resume_state.h
struct SearchState;    // browser/search_state.h
struct SidebarState;   // browser/sidebar_state.h
struct ToolbarState;   // controls/toolbar_state.h
struct UpdateState;    // adverts/update_state.h
struct VideoMenuState; // controls/video_menu_state.h
struct WatermarkState; // adverts/watermark_state.h
struct XtreamState;    // xtream/xtream_state.h

// The multiview control's state.
struct MultiviewControlState; // multiview/multiview_state.h

// The window hosts its dialogs through the interfaces beside them.
class MainWindow : public QMainWindow,
                   public PlayerOwner,
                   public CleanupHost,
                   public PreferencesHost,
                   public PlaylistManagerHost,
                   public TVGuideHost,
                   public ChannelPickerHost {
    Q_OBJECT

public:
    // ---- Construction (src/mainwindow/mainwindow.cpp); the blocks run in the order below ----
    // When the player is created: with the window (a complete window when the constructor
    // returns), or after the window's first frame, where the program's start puts it.
    enum class PlayerStart { WithWindow, AfterFirstFrame };
    // With `config_read`, the store takes the record the program's start read from config.json
    // instead of reading the file again.
    // `long_lists`: the build of the long lists begun from `config_read`'s text (else the
    // window begins it).
    explicit MainWindow(PlayerStart player_start = PlayerStart::WithWindow,
                        std::shared_ptr<config::ConfigRead> config_read = nullptr,
                        std::shared_ptr<library::LongListsBuild> long_lists = nullptr);
    // With AfterFirstFrame: creates the player and gives it, the toolbar and the idle clip what
    // construction left for it; called once the window is exposed (or sooner: the first click
    // or key, or a short time after showing). Does nothing when done already.
    void complete_deferred_start();
    // Whether complete_deferred_start still has work.
    bool deferred_start_pending() const { return _deferred_start_pending; }
    // Deletes the player widget first, while every native window above it still exists.
    ~MainWindow() override;
    // Writes the pending configuration changes first, then closes.
    void closeEvent(QCloseEvent* event) override;

    // ---- Feature state, created first by the constructor ----
    std::unique_ptr<ConfigState> _cfg;
    std::unique_ptr<PlaylistState> _playlists;
    std::unique_ptr<LibraryState> _library;
    std::unique_ptr<GuideState> _guide;
    std::unique_ptr<XtreamState> _xtream;
    std::unique_ptr<BrowserState> _browser;
    std::unique_ptr<SidebarState> _sidebar_state;
    std::unique_ptr<SearchState> _search;
    std::unique_ptr<OverlayState> _overlays;
    std::unique_ptr<ToolbarState> _toolbar;
    std::unique_ptr<PlaybackState> _playback;
    std::unique_ptr<ResumeState> _resume;
    std::unique_ptr<RecordingState> _recording;
    std::unique_ptr<LogoState> _logos;
    std::unique_ptr<WatermarkState> _watermark;
    std::unique_ptr<MenuState> _menus;
    std::unique_ptr<UpdateState> _update;
    std::unique_ptr<ProfileState> _profile;
    std::unique_ptr<HelpState> _help;
    std::unique_ptr<ModeState> _window_modes;
    std::unique_ptr<VideoMenuState> _video_menu;
    std::unique_ptr<EpgPanelState> _epg_panel;
    std::unique_ptr<MultiviewControlState> _multiview;

    // The language value read from config.json at start, exactly as read ("en" when absent);
    // set by start-up right after construction.
    nlohmann::ordered_json active_language = "en";
    bool _deferred_start_pending = false;
    // The idle clip's start, armed while the window was built, waits for the deferred start.
    bool _deferred_placeholder_start = false;

    // ---- Loading the configuration (src/config/mainwindow_config.cpp) ----
    // The configuration folder; the record is held by the configuration store.
    QString config_dir;
    // The record, owned by the configuration store.
    nlohmann::ordered_json& config;
    // Sets the paths, loads the record (the one `given` holds, when it is of this folder's
    // file), notes its restart request and starts the watcher.
    void _init_config_store(const QString& folder, config::ConfigRead* given = nullptr);
    nlohmann::ordered_json _load_config();

    // ---- Second player window, watching the configuration file, restarting all instances,
    //      and saving (src/config/mainwindow_config.cpp) ----
    void open_new_player();
    void _setup_config_watcher();
    void _on_config_file_changed(const QString& path = QString());
    void _reload_config_from_disk();
    void _request_restart_all_instances() override;
    void _check_restart_request();
    void _restart_application();
    // Writes every pending change before it returns, waiting at most CONFIG_FLUSH_WAIT_MS for
    // the save worker. False when a save was attempted and failed, or did not end in time.
    bool save_config(bool full_replace = false);
    void _flush_config_now();
    // The flush of closing: changes the size cap refused, which go with the window, are named
    // in one box before it goes (once).
    void _flush_config_at_close();
    // Hands the pending changes to the save worker and returns; a save asked for while one
    // runs follows it, holding every change made meanwhile.
    void _queue_config_save();
    // The same at once, a pending debounced save included: the save starts now and the window
    // does not wait for it (a later flush does).
    void _save_config_soon();
    // Stops the debounce timer when it belongs to this thread.
    void _stop_config_save_timer();
    // Hands the changed keys to the save worker; false when nothing was changed.
    bool _hand_over_config_save(bool full_replace);
    // Asks the save worker to look for another instance's save; the result is adopted later.
    void _queue_config_reload();
    // Adopts what the save worker has finished; `last_ok` gets whether the last save among it
    // succeeded.
    void _adopt_config_results(std::optional<bool>* last_ok = nullptr);
    // Adopts results until no save is under way; false at the deadline.
    bool _wait_config_saves(const QDeadlineTimer& deadline, std::optional<bool>* last_ok = nullptr);
    // How long a flush (closing, a restart, an import, an export) waits for the worker.
    static constexpr int CONFIG_FLUSH_WAIT_MS = 5000;

    // ---- Stored lists, debounced writes and defaults (src/config/mainwindow_config.cpp) ----
    // Interval of the single-shot timer that delays a configuration save.
    static constexpr int CONFIG_WRITE_DEBOUNCE_MS = 2000;
    // Copies: a change reaches the record only through _update_config_value.
    nlohmann::ordered_json _get_config_list(const std::string& key) const override;
    nlohmann::ordered_json _get_config_dict(const std::string& key) const override;
    nlohmann::ordered_json _get_watch_later() const;
    void _save_watch_later();
    void _update_config_value(const std::string& key, nlohmann::ordered_json value,
                              bool immediate = false) override;
    void _schedule_config_save();
    void _start_config_save_timer();
    nlohmann::ordered_json _get_xtream_accounts() const override;
    QString _get_default_playlist_user_agent() const override;
    long long _get_default_epg_offset() const override;
    QString _reload_option_label(const QString& key) const override;
    QString _get_playlist_reload_policy() const override;
    std::optional<int> _reload_policy_interval_seconds(const QString& key) const;

    // ---- Number and boolean settings (src/config/mainwindow_config.cpp) ----
    bool _get_config_bool(const std::string& key, bool default_value = false) const override;
    // The default comes back unconverted when the value has no numeric reading.
    std::optional<double>
    _get_config_number(const std::string& key,
                       std::optional<double> default_value = std::nullopt) const;
    double _get_config_number(const std::string& key, double default_value) const;

    // ---- Playlist fetching, parsing and cache (src/playlists/mainwindow_playlists.cpp) ----
    // Saved playlist entries.
    QString _playlist_entry_source(const nlohmann::ordered_json& entry) const override;
    PlaylistEpgSettings
    _playlist_entry_epg_settings(const nlohmann::ordered_json& entry) const override;

    // The cache folder: one copy per URL playlist, never one for a local file.
    QString _playlist_cache_dir() const;
    std::optional<QString> _playlist_cache_path(const QString& url) const override;
    std::optional<double> _playlist_cache_age(const QString& url) const override;
    bool _playlist_cache_is_fresh(const QString& url) const;
    qint64 _playlist_cache_size() const override;
    void clear_playlist_cache() override;
    // The pruning, made on the GUI thread with a copy of the saved playlists' sources, to be
    // run on the cache-prune thread; it touches nothing of the window.
    std::function<void()> _playlist_cache_prune_job() const;
    // Takes the copy and prunes at once (on the calling thread).
    void _prune_playlist_cache();
    // Deletes one cache file and logs it; false (and a log line) when that fails. Any thread.
    static bool _delete_cache_file(const QString& path, const QString& kind);

    // What each load or refresh did, in the saved entry.
    void _record_playlist_cache_meta(const std::optional<QString>& name, const QString& url,
                                     const std::optional<QList<Channel>>& channels);
    void _note_playlist_cache_error(const std::optional<QString>& name, const QString& error);
    QString _playlist_error_summary(const QString& error) const;

    // Without options: a foreground load with the default options.
    PlaylistFetchThread* _start_playlist_worker(const QString& url,
                                                const std::optional<QString>& name);
    PlaylistFetchThread* _start_playlist_worker(const QString& url,
                                                const std::optional<QString>& name,
                                                const PlaylistWorkerOptions& options);
    // `worker` is the reporting worker (the signal's sender when absent); `prepared`, when
    // given, is the result's list already made into the browser's model.
    void _on_playlist_ready(const PlaylistFetchResult& result,
                            PlaylistFetchThread* worker = nullptr,
                            std::shared_ptr<browser::PreparedChannels> prepared = nullptr);
    void _on_playlist_error(const WorkerError& error, PlaylistFetchThread* worker = nullptr);
    void _on_playlist_worker_finished(PlaylistFetchThread* worker);
    // The playlist open in the browser was loaded from `url`, and no Xtream catalogue hides it.
    bool _is_open_playlist_source(const QString& url) const;
    // `prepared`, when given, is `channels` already made into the browser's model.
    void
    _apply_refresh_keeping_place(const QString& data, const QString& url,
                                 const std::optional<QString>& name, const QList<Channel>& channels,
                                 std::shared_ptr<browser::PreparedChannels> prepared = nullptr);
    // Makes the worker's list into the browser's model on a thread of its own, then hands it to
    // `then` on the GUI thread (null when that failed); nothing once the window has closed.
    void _prepare_playlist(const QList<Channel>& channels,
                           std::function<void(std::shared_ptr<browser::PreparedChannels>)> then);
    // Cancels every worker, waits up to 100 ms each, and lets the rest end on their own.
    void _retire_playlist_workers();
    // A load of another kind (an Xtream account) was started: no playlist load begun before it
    // is shown when it ends, and its loading overlay goes.
    void _supersede_playlist_loads();
    // Takes over the read that the program's entry began for the start-up action's playlist
    // (loading overlay, load number, reports) when the action still reads that file; otherwise
    // lets it go. Called once, before the event loop runs.
    void _adopt_startup_playlist_read(std::unique_ptr<StartupPlaylistRead> read);
    // The start-up action's load reads the file `_startup_playlist_read(plan)` names first
    // (looked up only while an adopted read may go on). When the adopted read is that and no
    // load came after it, it goes on as the action's load (a stale copy's refresh, a failure
    // reported now) and the answer is true. Otherwise the adopted read is let go, and the action
    // does its own work.
    bool _continue_startup_playlist_read(const startup::Plan& plan);
    void _on_startup_playlist_read_error(const WorkerError& error, PlaylistFetchThread* worker);
    // A foreground load failed: its overlay goes, the entry notes it, a message box tells.
    void _report_playlist_load_failure(const WorkerError& error, const std::optional<QString>& name,
                                       bool local_file);

    // Opening and refreshing.
    void load_playlist_from_url(const QString& url,
                                const std::optional<QString>& name = {}) override;
    void load_playlist_from_file(const QString& path,
                                 const std::optional<QString>& name = {}) override;
    // A cached copy of `url` opens: the log tells whether it is fresh, the copy at `read_path`
    // is read (none: its read has begun already), and a stale copy is refreshed behind it.
    void _open_cached_copy(const QString& url, const std::optional<QString>& name,
                           const std::optional<QString>& read_path);
    PlaylistFetchThread* _start_playlist_refresh(const QString& url,
                                                 const std::optional<QString>& name = {},
                                                 bool silent = false,
                                                 bool user_initiated = false) override;
    void reload_current_playlist();
    void cancel_playlist_refresh();

    // The background download cap while something plays.
    static constexpr int REFRESH_RATE_INTERVAL_MS = 5000;
    qint64 _background_rate_limit() const override;
    qint64 _playlist_refresh_rate_limit() const;
    void _update_playlist_refresh_rate_limits() override;
    void _ensure_refresh_rate_timer();

    // ---- Playlist header strip: the open source's name, its copy's age or a short message,
    //      and the reload / stop button (src/playlists/mainwindow_playlist_header.cpp) ----
    void _refresh_playlist_header() override;
    QString _human_age(double seconds) const override;
    void _tick_playlist_age();
    // A background refresh of the open playlist is running and was not cancelled.
    bool _playlist_refresh_running() const;
    void _set_playlist_header_busy(bool busy);
    void _show_playlist_header_message(const QString& text, int msecs = 8000,
                                       const std::optional<QString>& detail = std::nullopt);
    void _set_reload_icon(const QString& which);
    void _apply_reload_button_theme(const QString& color);
    void _on_reload_button_clicked();
    // Puts the full name on the name button again.
    void _apply_playlist_name_elision();

    // ---- Add Playlist dialog and importing (src/playlists/mainwindow_import.cpp) ----
    // The dialog's request (see playlists/playlist_import_dialog.h), or nothing when cancelled.
    // Without `parent` the window owns the dialog.
    std::optional<nlohmann::ordered_json>
    _prompt_playlist_import(QWidget* parent = nullptr, bool include_xtream = true) override;
    // Asks the dialog with its Xtream tab, saves the playlist or account, and opens it. A name
    // that is already saved is replaced only after the user agreed.
    void import_playlist();
    bool _confirm_import_replace(const QString& text);

    // ---- Playlist and account manager (src/playlists/mainwindow_manager.cpp) ----
    // The manager dialog while it is open, else null.
    PlaylistManagerDialog* _playlist_manager = nullptr;
    void show_playlist_manager();
    // Refreshes an open manager: both lists first when `refill`, then the chosen status lines.
    void _refresh_playlist_manager(bool playlist_line, bool xtream_line, bool refill = false);

    // ---- Local playlist files (src/browser/mainwindow_local_files.cpp) ----
    bool _is_local_file(const QString& source) const override;
    // The stored copy's path in `playlists_dir`; nothing (after a warning box) when not stored.
    std::optional<QString> _store_playlist_file(const QString& src_path,
                                                const QString& playlist_name) override;
    bool _local_file_needs_reopening(const QString& source) const;
    void _tell_to_open_file_again();

Q_SIGNALS:
    // A playlist result now shown in the channel browser; `in_place` for a background refresh.
    void playlistDataLoaded(const PlaylistFetchResult& result, bool in_place);
    // A load or refresh failed (reported after its message box, if any).
    void playlistLoadFailed(const WorkerError& error, bool background);

public:
    // ---- Favorites, watch later, recents and history (src/library/mainwindow_library.cpp) ----
    nlohmann::ordered_json load_history();
    nlohmann::ordered_json _normalize_history_entries(const nlohmann::ordered_json& entries) const;
    nlohmann::ordered_json load_favorites();
    nlohmann::ordered_json load_recent_channels();
    // Takes the list again from the record (src/library/mainwindow_dialog_hosts.cpp).
    void _reload_recent_channels() override;
    void _reload_favorites() override;
    QString
    _resolve_playlist_name(const QString& source,
                           const std::optional<QString>& provided_name = std::nullopt) const;
    void add_to_history(const QString& url, const std::optional<QString>& name = std::nullopt);
    void save_history();
    void save_recent_channels();
    void clear_history();
    void add_recent_channel(const QString& name, const QString& url,
                            const std::optional<QString>& resume_key = std::nullopt,
                            const std::optional<QString>& entry_type = std::nullopt,
                            const nlohmann::ordered_json& epg_ctx = nullptr,
                            const QString& category = QString(), const QString& logo = QString());
    void _record_last_channel(const QString& name, const QString& url,
                              const QString& category = QString(), const QString& logo = QString());
    void add_to_watch_later(const nlohmann::ordered_json& entry);
    void remove_from_watch_later(const QString& key);
    void add_to_favorites(const QString& url, const std::optional<QString>& name = std::nullopt,
                          const QString& category = QString(), const QString& logo = QString());
    void remove_from_favorites(const QString& url);
    bool is_favorite(const QString& url) const;
    void save_favorites();
    void star_category(const QString& category);
    void unstar_category(const QString& category);
    void copy_stream_url(const QString& url);
    void copy_stream_title(const QString& title);
    // Refill the History and Recent Streams menus from the lists.
    void on_history_selected(const library::HistorySelection& selection);
    void update_history_menu();
    void update_recent_menu() override;
    // Takes the stored lists again from the record after a reload or a save, except those with
    // an unsaved change here, so another instance's edits are not written over.
    void _refresh_library_lists();

    // ---- Favourites, recent and watch-later views, the sidebar's context menu and the
    //      account of a watch-later entry (src/library/mainwindow_views.cpp) ----
    void show_favorites() override;
    // Whether the favourites are on view (src/browser/mainwindow_dialog_hosts.cpp).
    bool _showing_favorites() const override;
    // Remembers where Back leads, sets the view's flag and clears the sidebar for its rows.
    void _enter_library_view(browser::LibraryView view);
    void show_recent_channels();
    void show_watch_later();
    // Lists the rows of the held `list`'s entries that `keep` takes in the sidebar as the
    // channel lists are listed (whole from the first step, made in steps of a share of a turn);
    // `make` makes a row from its entry and gives the logo to ask for, `done` runs after the
    // last row. Shows `empty` instead when no entry is taken.
    using LibraryRowMaker = std::function<QString(const nlohmann::ordered_json& entry, size_t row,
                                                  QListWidgetItem& item)>;
    void _start_library_fill(library::List list,
                             std::function<bool(const nlohmann::ordered_json&)> keep,
                             LibraryRowMaker make, std::function<void()> done,
                             const QString& empty);
    // Entries of a long list are counted for this long at most in a step.
    static constexpr int LIBRARY_COUNT_TURN_MS = 3;
    // Counts the fill's entries for LIBRARY_COUNT_TURN_MS of `clock` at most; once all are
    // counted, the rows listed for entries that are not rows go.
    void _count_library_entries(const FillTurn& clock);
    // The next step of the fill; its start has counted already.
    void _fill_library_chunk(bool count = true);
    // Stops a library list's fill; its rows stay as they are.
    void _stop_library_fill();
    // The first channel of the open playlist with this URL.
    std::optional<Channel> _find_channel_by_url(const QString& url) const;
    // False when the entry's account is no longer saved (after a warning): nothing opens then.
    bool _ensure_xtream_account_for_entry(const nlohmann::ordered_json& entry);
    void show_context_menu(const QPoint& position);

    // ---- Parental PIN, protected categories and starred Xtream categories
    //      (src/library/mainwindow_parental.cpp). Every call reads the configuration afresh. ----
    nlohmann::ordered_json _get_protected_categories() const override;
    // The stored lists the lock's checks read where they are (an empty list for a value that
    // is none): the protected names, and the saved accounts whose addresses the lock knows.
    const nlohmann::ordered_json& _protected_list() const;
    const nlohmann::ordered_json& _stored_xtream_accounts() const;
    // After the PIN, the protected names, the saved accounts or the saved playlists changed
    // (set, reloaded or imported): what is kept of them outside the record follows.
    void _lock_inputs_changed();
    bool _is_category_protected(const QString& category_name) const override;
    bool _prompt_set_parental_pin(bool require_current = false) override;
    // Without a title the prompt is "Enter PIN".
    bool _verify_parental_pin();
    bool _verify_parental_pin(const QString& title) override;
    // Whether `changed` may be saved in place of the saved source `saved` named `name` (null:
    // a source added): with the PIN when the lock is in force and the change is to what the
    // lock reads of the source. False: nothing is to be saved.
    bool _confirm_source_change(manager::SourceKind kind, const QString& name,
                                const nlohmann::ordered_json& saved,
                                const nlohmann::ordered_json& changed) override;
    bool _add_category_protection(const QString& category_name);
    bool _remove_category_protection(const QString& category_name);
    void _refresh_category_view();
    // The categories a play does not ask the PIN for: the open one, and the road's own when
    // the road opened it with the PIN.
    QStringList _unlocked_categories(const QString& category, bool category_unlocked) const;
    // The groups the lists on view show the very text under: the Xtream category on view when
    // it lists the stream (or its detail page started it), then the open playlist's.
    QStringList _groups_on_view(const QString& url) const;
    // The lock's answer for a stream on `road` (the groups on view can only lock it), from the
    // copy every player judges the entries it expands by.
    placement::Verdict _judge_stream(const QString& url, const StreamRoad& road = StreamRoad());
    // What the PIN prompt says for a verdict that asks.
    QString _lock_prompt(const placement::Verdict& verdict) const;
    // The one check before any stream starts, whatever road asked: true when it may start now
    // (the lock lets it open, or the PIN was given); false when it may not, or when the lock
    // must learn more first (then `retry` runs the road again once it has). `target` is the
    // player it is to play in (none: the one the window's plays go to); `found_category` gets
    // the category the lock found it in.
    bool _lock_admits(const QString& url, const StreamRoad& road, std::function<void()> retry,
                      MPVWidget* target = nullptr, QString* found_category = nullptr);
    // Whether the PIN given for a play of `player` covers `url`: the player still plays that
    // very text, and the play has not failed, ended or been stopped.
    bool _pin_covers(MPVWidget* player, const QString& url);
    // Moves the PIN given for `from`'s play of `url` to `to`, where the same play goes on.
    void _carry_pin(MPVWidget* from, MPVWidget* to, const QString& url);
    // The player a play of the window goes to: the main one, or in multiview the active cell's.
    MPVWidget* _play_target() const;
    // The play of a player that the PIN was given for.
    std::shared_ptr<placement::PlayUnlock> _play_unlock(MPVWidget* widget);
    // A play of `player` (its own, `kind` "play", or an entry it expanded, "entry") waits on
    // the lock's lookup: `retry` runs once it is in, unless the player's place has moved on
    // meanwhile (see _place_moves_on) or is no place to play any more (a grid's cell once the
    // grid was switched or left, the main player while a grid is on).
    void _wait_on_lookup(const placement::Verdict& verdict, MPVWidget* player, const char* kind,
                         std::function<void()> retry);
    // The place of `player` moves on: another play there (waiting or not), a stop, its cell
    // cleared, the grid entered over it. What waited there on a lookup starts nothing.
    void _place_moves_on(MPVWidget* player);
    // Whether a play may still go to `player`: the main player outside a grid, or a cell of the
    // grid on view.
    bool _is_play_place(const MPVWidget* player) const;
    // ---- Where a stream belongs (src/library/mainwindow_placement.cpp) ----
    // Learns what a verdict waits for (an account kind's category lists, or the saved
    // playlists' rows), then runs `retry`. Each place that waits (a player's play, an entry it
    // expanded, a grid's restore) keeps its own wait; a newer one of the same place replaces
    // the older.
    void _start_lock_lookup(const placement::Verdict& verdict, const QString& place,
                            std::function<void()> retry);
    // Writes the categories the lock finds into the entries stored without one (favourites,
    // recents, the last channel, the saved grid, films kept for later), so that a protected
    // one stays so once its copy or source is gone.
    void _keep_learnt_categories();
    void _start_placement_lookup(const QString& key, placement::XtreamLookup lookup,
                                 const QString& kind);
    // The series an episode's address is played with from its series page.
    void _note_episode_series(const QString& url, const QString& series_id);
    // The series the program knows an episode's address with: the one noted this run, else the
    // one a stored record of it names; "" for none. New records of the address keep it.
    QString _known_episode_series(const QString& url) const;
    void _end_placement_lookup(const QString& key, bool failed);
    void _retire_placement_lookup();
    // Takes a new copy of what the lock reads when its inputs (`fresh`), what was learnt, the
    // saved playlists' copies or the records stored under protected categories changed; the
    // copies' rows are read on a worker meanwhile.
    void _sync_load_gate(bool fresh = false);
    void _read_saved_rows(const QStringList& paths);
    // Gives a player widget the window's judge of the entries it expands, and takes its
    // refusals.
    void _guard_player(MPVWidget* widget);
    // A widget's refusal of `entry`, expanded from the play of `play`: judged as a play of no
    // road of its own is, with the PIN when it asks; then the play goes on or ends.
    void _on_load_refused(const QString& play, const QString& entry);
    void _judge_refused_entry(QPointer<MPVWidget> widget, const QString& play,
                              const QString& entry);
    nlohmann::ordered_json _get_xtream_favorite_categories() const;
    bool _is_xtream_category_favorite(const QString& category_name) const;
    void star_xtream_category(const QString& category_name,
                              const std::optional<QString>& category_id = std::nullopt,
                              const std::optional<QString>& kind = std::nullopt);
    void unstar_xtream_category(const QString& category_name);
    void _refresh_xtream_view();
    // The Xtream root's "Favorite Categories" header and one row per starred record that has
    // a name and a kind.
    void _add_starred_xtream_rows();

    // ---- Configuration export and import (src/library/mainwindow_transfer.cpp) ----
    void export_config();
    void import_config();
    void _apply_loaded_config();

    // ---- Preferences dialog (src/dialogs/mainwindow_preferences.cpp) ----
    // Builds the dialog from the settings as they are now and runs it modally.
    void show_preferences();
    // The dialog, built and not shown.
    PreferencesDialog* _build_preferences_dialog();

    // ---- Start-up action (src/library/mainwindow_startup.cpp) ----
    // Called once by the program entry once the window is shown.
    void schedule_startup_action();
    void _run_startup_action();
    // What the action does with the record as it is now.
    startup::Plan _startup_plan() const;
    // What it does with `record` under `action`: the program's entry asks before the window
    // exists, with the configuration file's record.
    static startup::Plan _startup_plan_for(const nlohmann::ordered_json& action,
                                           const nlohmann::ordered_json& record);
    // The file that the plan's playlist load reads first, with the cached copies of the cache
    // folder in `config_dir`.
    static std::optional<startup::PlaylistRead> _startup_playlist_read(const startup::Plan& plan,
                                                                       const QString& config_dir);
    void set_startup_action(const QString& mode) override;
    void update_startup_actions();
    // Optional check marks of the start-up choices; no menu creates them.
    QAction* startupNoneAction = nullptr;
    QAction* startupLastPlaylistAction = nullptr;
    QAction* startupLastChannelAction = nullptr;

    // ---- Single sources: one stream URL or local file outside the channel list; the Open
    //      Stream dialog and drops on the window (src/playback/mainwindow_single.cpp) ----
    // `road` holds the category the road knows the stream by (a detail page's, a stored
    // entry's); without one the stream is placed by its address. `logo` goes with its stored
    // entries.
    void _play_single_source(const QString& source, const std::optional<QString>& label = {},
                             const std::optional<QString>& record_name = {},
                             const std::optional<QString>& resume_key = {},
                             const std::optional<QString>& entry_type = {},
                             const nlohmann::ordered_json& epg_ctx = nullptr,
                             const StreamRoad& road = StreamRoad(),
                             const QString& logo = QString());
    // The View menu's recent streams: a row of the loaded list that holds the URL is played as
    // that row, anything else as a single source with its stored resume key and type.
    void on_recent_channel_selected(const library::RecentSelection& selection);
    QAction* openStreamAction = nullptr;
    void open_stream();
    // The dialog open_stream runs (parent: this window); tests drive it without its modal loop.
    QDialog* _build_open_stream_dialog();
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool _handle_dropped_urls(const QList<QUrl>& urls);
    bool _handle_local_drop(const QString& path);
    bool _handle_url_drop(const QString& url);
    QString _get_last_local_dir() const;

    // ---- Resume positions of films and episodes (src/playback/mainwindow_resume.cpp) ----
    std::optional<QString> _resume_account_key() const;
    std::optional<QString> _resume_key_for_movie(const nlohmann::ordered_json& stream_id) const;
    std::optional<QString> _resume_key_for_episode(const nlohmann::ordered_json& series_id,
                                                   const nlohmann::ordered_json& episode_id) const;
    // The start position in seconds (0.0: from the beginning); may ask the user.
    double _maybe_prompt_resume(const QString& resume_key);
    // Slot of the main player's positionUpdated.
    void _on_playback_position(double pos, double duration);
    void _trim_resume_positions(std::size_t limit = 500);
    static QString _format_timecode(double seconds);
    // Connects the main player widget's position reports (again after the widget is replaced).
    void _connect_resume_reports();
    // ---- Network settings: global and saved proxies, the proxy environment, the proxy and
    //      User-Agent of an entry, the player options and the entry editor rows
    //      (src/config/mainwindow_network.cpp). GUI thread only: workers get the resolved
    //      mapping and User-Agent copied in before they start. ----
    // A copy of `proxySettings`; an empty object when missing or no object.
    nlohmann::ordered_json _get_proxy_settings() const override;
    std::optional<QString> _build_proxy_url() const;
    std::optional<QString> _proxy_config_to_url(const nlohmann::ordered_json& cfg) const;
    std::optional<QString> _saved_proxy_url(const std::optional<QString>& name) const;
    // Makes the global proxy (or none) the HTTP client's global proxy; the environment is not
    // written (see config/network_settings.h).
    void _set_proxy_env_vars();
    // As _set_proxy_env_vars, with "[Proxy] Enabled: " / "[Proxy] Disabled" lines; then the
    // player widget is made anew, or every live player gets its "http-proxy" again.
    void _apply_proxy_settings(bool recreate_player = false) override;
    void _strip_saved_proxy_references(const std::optional<QString>& proxy_name) override;
    // Entries are PlaylistEntry or XtreamAccount records; null or any other value has neither
    // an own proxy nor an own User-Agent.
    std::optional<QString> _entry_has_own_proxy(const nlohmann::ordered_json& entry) const;
    // The entry's proxies as network::Proxies.
    std::optional<std::map<QString, QString>>
    _entry_proxies(const nlohmann::ordered_json& entry) const override;
    std::optional<QString> _entry_effective_proxy_url(const nlohmann::ordered_json& entry) const;
    QString _entry_user_agent(const nlohmann::ordered_json& entry) const override;
    std::map<QString, QString>
    _build_playlist_headers(const nlohmann::ordered_json& entry = nullptr) const override;
    // A copy of the active account or saved playlist entry; null when none.
    nlohmann::ordered_json _active_entry() const;
    static void _apply_network_to_player(network::PlayerSetter* player, const QString& proxy_url,
                                         const QString& ua);
    // Sends "set" "http-proxy" and "set" "user-agent" to a libmpv player.
    static void _apply_network_to_player(::PlayerHandle* player, const QString& proxy_url,
                                         const QString& ua);
    // Every live libmpv player of the window: the main player, then each multiview cell's
    // while a grid exists.
    std::vector<::PlayerHandle*> _all_players() const;
    void _apply_entry_network_to_player(const nlohmann::ordered_json& entry);
    // A player made after a playlist or account was opened takes that source's settings.
    void _apply_open_source_network(::PlayerHandle* player);
    // The remembered entry's proxy and User-Agent on every cell player of the grid.
    void _apply_network_to_multiview_cells();
    // The entry whose User-Agent and proxy a stream is asked with: the Xtream account whose
    // stream addresses `url` has, else the loaded entry.
    nlohmann::ordered_json _network_entry_for_stream(const QString& url) const;
    // Gives a cell's player the User-Agent and proxy of the entry of `url`.
    void _apply_stream_network_to_cell(const MultiViewCell* cell, const QString& url);
    // Plays `url` in one multiview cell with the User-Agent and proxy of its entry.
    // `category`: the one the stream came from, kept with the cell for the saved grid.
    void _play_in_multiview_cell(int cell_index, const QString& url, const QString& name,
                                 const QString& logo = QString(),
                                 const QString& category = QString());
    // Replaces the player widget so that its player starts under the current global proxy
    // (src/mainwindow/mainwindow_video.cpp, beside the widget's construction).
    void _recreate_video_widget();
    // The "Custom User-Agent" and "Use proxy" rows (a parentless container) and the getter
    // that reads them as {userAgent: UserAgentOverride, proxy: ProxyRef}.
    std::pair<QWidget*, std::function<nlohmann::ordered_json()>>
    _build_ua_proxy_widgets(const nlohmann::ordered_json& entry = nullptr) const override;

    // ---- Programme guide: source keys, reload policy and sweep, update triggers, download and
    //      index queues, results, in-memory indexes, sidecars and cache pruning
    //      (src/guide/mainwindow_guide.cpp) ----
    // Creates the reload timer and applies the policy; called once by the constructor.
    void _init_epg_guide();
    // Cancels the guide workers and lets each end on its own without touching the window.
    void _shutdown_epg_workers();
    double _epg_now() const override;
    // Source keys.
    std::optional<QString> _current_epg_key() const override;
    bool _is_open_source(const nlohmann::ordered_json& context) const;
    nlohmann::ordered_json _entry_for_context(const nlohmann::ordered_json& context) const;
    // Cache folder.
    QString _epg_cache_dir() const;
    std::optional<QString> _epg_cached_path_for_url(const QString& epg_url) const;
    // Reload policy.
    QString _get_epg_reload_policy() const override;
    std::optional<int> _epg_reload_interval_ms(const QString& policy) const;
    std::optional<int> _epg_policy_interval_seconds(const QString& policy) const;
    std::optional<double> _parse_epg_last_update(const nlohmann::ordered_json& last_update) const;
    bool _epg_cache_file_present(const QString& epg_url) const;
    bool _epg_due_for_update(const nlohmann::ordered_json& last_update,
                             const nlohmann::ordered_json& last_failure, const QString& policy,
                             const QString& epg_url = QString()) const;
    bool _epg_policy_requires_startup(const QString& policy) const;
    void _configure_epg_auto_reload(bool reset_startup = false) override;
    // Sweep.
    void _schedule_startup_epg_reload();
    void _maybe_run_startup_epg_reload() override;
    void _on_epg_auto_timer();
    void _auto_update_due_epg(const QString& reason);
    bool _auto_update_playlist_epg(const QString& playlist_name, const QString& policy,
                                   const QString& reason);
    bool _auto_update_xtream_epg(const QString& account_name, const QString& policy,
                                 const QString& reason);
    // Update triggers and guide URLs.
    void trigger_playlist_epg_update(const QString& playlist_name) override;
    void _trigger_playlist_epg_background(const QString& playlist_name) override;
    // The guide a playlist's header names (read from its local copy); empty without one.
    QString _playlist_header_epg_url(const nlohmann::ordered_json& entry) const;
    // A saved playlist's guide URL: its own, the derived one, then its header's.
    QString _playlist_epg_url(const nlohmann::ordered_json& entry) const;
    // After a load: the first fetch of a guide that only the playlist's header names.
    void _fetch_first_header_guide(const QString& playlist_name);
    void trigger_xtream_epg_update(const QString& account_name) override;
    void _trigger_xtream_epg_background(const QString& account_name) override;
    QString
    _compute_autodetect_epg_url(const QString& source_url,
                                const std::optional<QString>& username = std::nullopt,
                                const std::optional<QString>& password = std::nullopt) const;
    std::optional<QString> _find_current_playlist_entry_name() const;
    // Download queue.
    void _start_epg_xml_fetch(const QString& epg_url, const nlohmann::ordered_json& context);
    void _pump_epg_download_queue();
    void _launch_epg_xml_fetch(const QString& epg_url, const nlohmann::ordered_json& context);
    // Index queue.
    void _start_epg_index(const QString& path, const QString& key);
    void _pump_epg_index_queue();
    void _launch_epg_index(const QString& path, const QString& key);
    // Results.
    void _on_epg_xml_ready(const EpgDownloadResult& info);
    void _on_epg_xml_error(const WorkerError& err, const nlohmann::ordered_json& ctx);
    // Bytes received and the size (-1: unknown) of the source's guide download under way.
    std::optional<std::pair<qint64, qint64>>
    _epg_download_progress(const QString& type, const QString& name) const override;
    // Whether the source's index is being built or waits for it.
    bool _epg_index_pending(const QString& key) const;
    // One automatic try of the failed source after the back-off.
    void _schedule_epg_retry(const nlohmann::ordered_json& ctx);
    void _on_epg_index_ready(const EpgIndexResult& payload);
    void _write_epg_status(const nlohmann::ordered_json& ctx, const nlohmann::ordered_json& fields);
    void _on_epg_download_finished(EPGXmlFetchThread* worker);
    // In-memory indexes, availability and lookup.
    void _remember_epg_index(const QString& key);
    void _note_epg_index_source(const QString& key, const QString& xml_path);
    bool _epg_index_is_stale(const QString& key);
    void _ensure_epg_index_loaded(const std::optional<QString>& key) override;
    // An EpgProgrammeListPtr.
    std::shared_ptr<const std::vector<EpgProgramme>>
    _match_epg_programmes(const std::optional<QString>& channel_name,
                          const std::optional<QString>& tvg_id = std::nullopt,
                          const std::optional<QString>& tvg_name = std::nullopt);
    void _warm_epg_indices();
    // Sidecars.
    // Whether the index file beside the guide exists and is not older than the guide.
    bool _epg_index_cache_usable(const QString& xml_path) const;
    void _start_epg_index_cache_load(const QString& guide_path, const QString& key);
    void _on_epg_index_cache_loaded(const EpgIndexResult& result, bool ok);
    std::optional<EpgIndexData> _load_epg_index_cache(const QString& xml_path) const;
    void _save_epg_index_cache(const QString& xml_path, const EpgIndexData& data) const;
    // Cache pruning: the thread gets copies of the sources and the folder.
    void _prune_caches_background();
    // The guide side of the pruning, made on the GUI thread like _playlist_cache_prune_job;
    // it stops early once `stop` is set.
    std::function<void(const std::atomic<bool>* stop)> _epg_cache_prune_job() const;
    // Takes the copies and prunes at once (on the calling thread).
    void _prune_epg_cache();
    QSet<QString> _epg_cache_live_keys() const;
    // The saved playlists with each guide that only a header names written in as `epg_url`.
    nlohmann::ordered_json _with_header_epg_urls(nlohmann::ordered_json saved) const;

    // ---- Guide views: now-playing lookup, sidebar cards on the visible rows, the GUI stall
    //      watchdog, the guide panel's layout and theme (src/guide/mainwindow_guide_views.cpp) ----
    // Shown times and "on now" follow the one offset rule of guide/guide_views.h.
    std::optional<EpgNowInfo> _epg_now_info(const QString& channel_name,
                                            const std::optional<QString>& tvg_id = std::nullopt,
                                            const std::optional<QString>& tvg_name = std::nullopt,
                                            long long offset_hours = 0);
    QString _epg_progress_bar(double percent, int width = 12) const override;
    void _refresh_visible_epg();
    std::pair<int, int> _visible_row_range(int buffer = 8) const;
    // The guide's state timers and the stall watchdog; called once by the constructor.
    void _init_guide_timers();
    // The timer that refreshes the cards once the sidebar stops scrolling.
    void _init_epg_scroll_timer();
    void _on_visible_epg_refresh_timer();
    void _on_sidebar_scroll_epg(int _value = 0);
    void _refresh_visible_epg_rows(int first, int last, long long offset);
    static QVariantMap _row_meta(const QVariant& meta);
    // A new card: no logo, name or title, "--:--" for both times.
    SidebarEpgCard _make_sidebar_epg_widget() const;
    void _style_sidebar_epg_widget(SidebarEpgCard& card) const;
    // A usable `pixmap` wins over `icon`.
    void _set_sidebar_epg_icon(SidebarEpgCard& card, const QIcon& icon = QIcon(),
                               const QPixmap& pixmap = QPixmap()) const;
    void _set_sidebar_epg_icon(SidebarEpgCard& card, const QPixmap& pixmap) const;
    void _restore_sidebar_item_icon(QListWidgetItem* item, const QVariant& meta = QVariant());
    void _start_stall_watchdog();
    void _on_stall_tick();
    // {"worst_ms", "over_100ms", "sizehint_calls"}.
    QVariantMap stall_report() const;
    void reset_stall_report();
    void _layout_epg_panel();
    void _apply_epg_theme();
    void _restyle_epg_items();

    // ---- Guide panel over the video: the live guide context, closing and the header logo, the
    //      TV Guide command and the cached listing, row fitting, the channel list's guide
    //      entries, the server short guide (src/guide/mainwindow_epg_panel.cpp) ----
    // The only writer of the context: completes a non-empty record (its account becomes a
    // reference) and stores it; anything else clears it and closes the panel.
    void _set_current_live_epg(const nlohmann::ordered_json& ctx);
    void _update_epg_menu_state();
    void _ensure_current_live_epg();
    // The saved account a context names (with its current password), or null.
    nlohmann::ordered_json _live_epg_account(const nlohmann::ordered_json& ctx) const;
    // The record whose epg_offset completes a context: its account, else the open playlist's
    // entry, else the active account.
    nlohmann::ordered_json _live_epg_offset_source(const nlohmann::ordered_json& ctx) const;
    void _hide_epg_panel();
    void _update_epg_header_logo(const nlohmann::ordered_json& ctx);
    // The header's logo has come in (a null icon when it could not be had).
    void _on_epg_header_logo_ready(const QString& logo_url);
    void _show_epg_header_pixmap(const std::optional<QPixmap>& pixmap);
    void _open_epg_for_current();
    bool _show_epg_from_index(const nlohmann::ordered_json& ctx);
    // After an index is stored under `key`: a cached listing of that source is built again.
    void _refresh_epg_panel_for_index(const QString& key);
    void _relayout_epg_items();
    // "TV Guide" of the channel list's menu on an Xtream live row or a playlist channel row.
    // The contexts are read from the row at once: a menu or dialog that runs meanwhile may see
    // the row freed.
    void _open_epg_item(QListWidgetItem* item);
    // The live guide context of an Xtream live row; none without a stream id or account.
    std::optional<nlohmann::ordered_json> _live_item_epg_context(QListWidgetItem* item) const;
    // Makes `ctx` the live guide context and shows its programmes.
    void _open_epg_context(const nlohmann::ordered_json& ctx);
    // The live guide context of a playlist channel row.
    nlohmann::ordered_json _playlist_item_epg_context(QListWidgetItem* item) const;
    // The live guide context of the open playlist's channel at `url`, shown as `name`; null
    // while an Xtream account is open or when no channel has that address.
    nlohmann::ordered_json _playlist_channel_epg_context(const QString& url,
                                                         const QString& name) const;
    // Sets that context when the channel at `url` plays in the main player and no other is set.
    void _note_playlist_channel_epg(const QString& url, const QString& name);
    std::optional<QString> _build_epg_url(const nlohmann::ordered_json& ctx) const;
    void _fetch_and_show_epg(const nlohmann::ordered_json& ctx);
    void _on_epg_loaded(const nlohmann::ordered_json& listings, const nlohmann::ordered_json& ctx);
    void _on_epg_error(const WorkerError& e);
    // ---- TV guide window: opening it, and telling it of a new index
    //      (src/tv_guide/mainwindow_tv_guide.cpp) ----
    // Kept after closing; none again once destroyed.
    TVGuideWindow* _tv_guide_dialog = nullptr;
    void _show_global_tv_guide();
    // After an index is stored under `key`: redraws the visible window that shows that source.
    void _notify_tv_guide_index(const QString& key);
    // A theme switch recolours the window only while it shows.
    void _restyle_tv_guide();

    // ---- Channel browser: category and channel views, chunked sidebar fill, sort and title
    //      wrappers, category scroll memory, queued scroll restore
    //      (src/browser/mainwindow_browser.cpp) ----
    static constexpr int SIDEBAR_FILL_FIRST = 500;
    static constexpr int SIDEBAR_FILL_CHUNK = 400;
    static constexpr int SIDEBAR_LAYOUT_BATCH = 2000;
    // A finished list of more rows is laid out in batches of SIDEBAR_SETTLE_BATCH, one a turn.
    static constexpr int SIDEBAR_LAYOUT_AT_ONCE = 20000;
    static constexpr int SIDEBAR_SETTLE_BATCH = 20000;
    void show_categories();
    void show_channels_for(const QString& category);
    void show_all_channels_flat();
    // A list longer than this is sorted on a worker, its first rows listed as soon as they
    // are known, so no event-loop turn waits for the sort.
    static constexpr int SIDEBAR_SORT_ON_WORKER_FROM = 4000;
    // Long lists of other rows are gathered for their sort in slices of this long.
    static constexpr int SIDEBAR_GATHER_SLICE_MS = 4;
    // Each step of the fill adds rows until this much of the turn is used.
    static constexpr int SIDEBAR_FILL_TURN_MS = 6;
    // Empty rows of a long list are listed this many at a time, for up to half a step.
    static constexpr int SIDEBAR_LIST_SLICE = 8192;
    // A list of the fills' rows this long is cleared in steps (its rows freed in later turns).
    static constexpr int SIDEBAR_CLEAR_IN_STEPS_FROM = 16384;
    // Lists the open playlist's channels at `positions` (none: all of them), in `sort_order`.
    void _start_sidebar_fill(std::optional<std::vector<size_t>> positions,
                             const QString& sort_order);
    // Puts the fill's rows in its sort order: `at_once`, or on the sidebar's sort worker, whose
    // first rows and then whole order start the next steps.
    void _sort_sidebar_fill(bool at_once);
    // After a failed sort: the rows again from the first, in playlist order.
    void _refill_sidebar_from_top();
    // A request of the sidebar's list; clearing the sidebar (a later view) makes it late.
    quint64 _next_sidebar_request();
    bool _is_current_sidebar_request(quint64 request) const;
    // Sorts `names` and gives `done` their order: at once, or `on_worker` on the sidebar's sort
    // worker, and then only while `request` is still current (nullopt when the sort failed).
    // A later sort retires one still running.
    void _sort_sidebar_names(QStringList names, const QString& sort_order, quint64 request,
                             bool on_worker,
                             std::function<void(std::optional<std::vector<size_t>>)> done);
    // Lists the next empty rows of a list filled in place: at least `least`, then slices of
    // SIDEBAR_LIST_SLICE until `clock` reaches `until_ns`.
    void _list_sidebar_placeholders(size_t least, qint64 until_ns, const FillTurn& clock);
    // Adds `limit` rows when given, else rows for SIDEBAR_FILL_TURN_MS; the rows in view
    // first when the list is filled in place.
    void _fill_sidebar_chunk(std::optional<int> limit = std::nullopt);
    // Makes `item` the row of the fill's channel at `pos`; gives the logo to ask for.
    QString _fill_sidebar_row(size_t pos, QListWidgetItem& item, const QIcon* default_icon);
    // Makes `item` row `pos` of a list filled by _fill_sidebar_rows; gives the logo to ask for.
    using SidebarRowMaker = std::function<QString(size_t pos, QListWidgetItem& item)>;
    // The row size, font metrics and name room of a list of `rows` rows about to be listed.
    void _measure_sidebar_rows(size_t rows);
    // Starts listing `rows` rows: a list of more than `at_once` is listed whole in empty rows
    // of the plain height, filled in place, or else appended to in batches of layout.
    void _begin_sidebar_rows(size_t rows, size_t at_once);
    // Makes the rows from `pos` of a list of `total`, of which the first `known` can be made:
    // `least` rows when not 0, else rows for SIDEBAR_FILL_TURN_MS, those in view first when
    // filled in place; the turn's time counted from `turn` when given. Gives the next position.
    size_t _fill_sidebar_rows(size_t pos, size_t total, size_t known, size_t least,
                              const SidebarRowMaker& make, const FillTurn* turn = nullptr);
    // A turn of a sidebar fill that begins now, on the fills' clock.
    FillTurn _begin_fill_turn() const;
    // The rows of a list of `total` that can be made now: listed, and among the `known` ones.
    size_t _sidebar_rows_ready(size_t total, size_t known) const;
    // The rows of the plain height that the list's view holds, and one more at each end.
    size_t _sidebar_rows_in_view() const;
    // The list's row `row` is one listed empty that its fill has still to fill.
    bool _sidebar_row_awaits_fill(int row) const;
    // Row `pos`: the empty row listed for it, or a new row appended.
    void _make_sidebar_row(size_t pos, const SidebarRowMaker& make);
    // Once every row is made: a list appended to is laid out whole.
    void _end_sidebar_rows();
    // A list filled in place that was listed at more rows than it has: lists `rows` of them.
    void _shrink_sidebar_rows(size_t rows);
    // Gives a one-line name the plain row's size, so that it is laid out without measuring.
    void _give_plain_row_size(QListWidgetItem& item, const QString& name) const;
    void _begin_batched_sidebar_layout();
    // With lay_out_now, the whole list is laid out (a fill ended, not given up): at once, or for
    // a long list in batches, after which a queued scroll place is applied.
    // `layout_queued`: the list has queued that layout itself.
    void _end_batched_sidebar_layout(bool lay_out_now, bool layout_queued = false);
    std::optional<QSize> _measure_plain_row_hint();
    // The width a row's name may take beside its icon and still fit on one line.
    static int _sidebar_name_room(int list_width);
    void _cancel_sidebar_fill();
    void _clear_sidebar();
    // Rows a long list's clear gave up left the list: the rows after them moved up.
    void _on_retired_sidebar_rows_removed(int count);
    void _apply_item_tooltip(QListWidgetItem* item, const QString& text);
    // The Favorite Streams, Recent Streams and Watch Later rows that head the first level.
    void _add_library_rows();
    // Orders of the Sort menu over browser/sorting.h; under "playlist" the given order is kept.
    // `key_func` gives an item's name; without it a channel's name, or the text itself.
    std::vector<Channel>
    _sort_list(const std::vector<Channel>& items, const QString& sort_order,
               const std::function<QString(const Channel&)>& key_func = {}) const;
    QStringList _sort_list(const QStringList& names, const QString& sort_order,
                           const std::function<QString(const QString&)>& key_func = {}) const;
    static sorting::NaturalKey _natural_sort_key(const QString& s);
    // Titles over titles.h.
    void _refresh_window_title(const QString& extra = QString());
    static QString _friendly_source_label(const QString& source, const QString& name = QString());
    static QString _xtream_kind_label(const QString& kind);
    // Category scroll memory; the modes are "playlist" and "xtream".
    void _on_sidebar_scroll_changed(int value);
    void _store_category_scroll(const QString& mode);
    void _restore_category_scroll(const QString& mode);
    void _clear_category_scroll_suppress();
    void _scroll_sidebar_to_top();
    void _queue_scroll_restore(int value);
    void _apply_pending_scroll();

    // ---- Loading overlays, idle placeholder video and help dots
    //      (src/mainwindow/mainwindow_overlays.cpp, src/help/help_dot.cpp) ----
    // The window overlay over the central widget; one hide ends every show.
    void show_loading_overlay(const std::optional<QString>& message = std::nullopt);
    void hide_loading_overlay();
    void _update_loading_overlay_geometry();
    // The spinner over the video while a stream starts.
    void _show_video_loading_overlay(bool visible);
    void _update_video_loading_geometry();
    // Whether the idle placeholder is due: nothing loaded in the main player and no
    // confirmed playback, never in multiview.
    bool _should_show_placeholder();
    void _show_video_placeholder(bool visible);
    void _update_placeholder_geometry();
    void _start_placeholder_video();
    bool _video_is_playing();
    void _refresh_display_sleep();
    // A "?" link after the group box's title to the manual's section `anchor`.
    QGroupBox* _add_help_dot(QGroupBox* group, const QString& anchor) override;

    // ---- Channel browser: loading a playlist, click dispatch, search box, search results and
    //      their stepped rendering, search scope and restore, Back, Sort menu
    //      (src/browser/mainwindow_load.cpp, mainwindow_search.cpp, mainwindow_nav.cpp) ----
    // The only operation that fills the channel model. The new model is made first and the
    // window switches to it only when that worked: false (and nothing changed) otherwise.
    // `prepared`, when given, is the model already made from the channels (which are then
    // neither parsed nor read).
    bool _load_playlist_data(const QString& data, const QString& source,
                             const std::optional<QString>& name = std::nullopt,
                             const std::optional<QList<Channel>>& channels = std::nullopt,
                             std::shared_ptr<browser::PreparedChannels> prepared = nullptr);
    // Signal connections of the search box, the sidebar, Back and the two menus.
    void _connect_browser_navigation();
    void on_sidebar_clicked(QListWidgetItem* item);
    // Where the sidebar's stream road ends: playback control takes it from here.
    // `record` is the row's record: its category and logo are the stream's.
    void _play_sidebar_channel(const QString& url, const QString& name,
                               const std::optional<QVariant>& xt_meta,
                               const QVariant& record = QVariant());
    void _play_sidebar_single_source(const QString& url, const QString& name,
                                     const QString& record_name,
                                     const std::optional<QVariant>& resume_key,
                                     const QString& entry_type);
    void on_search_text_changed(const QString& text);
    void _execute_debounced_search();
    void _set_search_state(bool enabled, const std::optional<QString>& placeholder = std::nullopt,
                           const QString& tooltip = QString(), bool clear_text = false);
    QString _xtream_search_placeholder(const QString& kind) const;
    void show_search_results(const QString& text);
    void _render_next_search_chunk();
    // The rows of a playlist search's hits, handed to the stepped renderer.
    void _show_search_hits(const browser::PlaylistSearchHits& hits);
    // Stops the stepped renderer and drops the rows it has not added.
    void _stop_search_render();
    bool _restore_search_after_category_back();
    void _build_search_scope_menu();
    void _set_search_scope(const QString& scope, const QString& label);
    // Inside an open category the search ignores the scope: the chooser is disabled there.
    void _update_search_scope_enabled();
    void on_back_clicked();
    void _build_sort_menu();
    void _set_category_sort(const nlohmann::ordered_json& order) override;
    void _set_channel_sort(const nlohmann::ordered_json& order) override;

    // ---- Construction blocks, in constructor order ----
    void _init_source_state(); // mainwindow.cpp
    void _init_state();        // mainwindow_state.cpp
    void _init_placeholder_resources();
    void _init_logo_state(); // src/logos/mainwindow_logos.cpp
    void _init_search_timers();
    void _init_lists();
    // Copies the long stored lists (favourites, watch later) into the window's own, or holds
    // those given (src/library/mainwindow_library.cpp, as the two below).
    void _hold_long_lists();
    void _hold_long_lists(library::LongLists lists);
    // With the player after the first frame the long lists are held then, which the frame
    // does not show: made meanwhile on a pool thread from the start's read of the record
    // (none: they are copied from the record then).
    void _begin_start_lists(std::shared_ptr<library::LongListsBuild> build);
    void _take_start_lists();
    void _build_sidebar(); // src/browser/mainwindow_sidebar.cpp
    QWidget* _build_search_row();
    QWidget* _build_back_row();
    void _build_playlist_header();
    void _build_player_widget();   // mainwindow_video.cpp
    void _create_main_player();    // after the window layout
    void _build_video_container(); // mainwindow_video.cpp
    void _build_image_placeholder();
    void _build_video_overlays(); // mainwindow_video.cpp
    void _build_epg_panel();
    QHBoxLayout* _build_epg_header();
    void _build_video_loading_overlay();
    void _build_buffer_bar();
    void _build_status_line(); // mainwindow_pages.cpp
    // The status line as a strip above the video, or over the top edge of the multiview grid
    // while the grid is up, so that no message moves or cuts the grid; fitted to the video
    // container's width there (mainwindow_pages.cpp).
    void _place_status_line();
    void _build_detail_page(); // mainwindow_pages.cpp
    void _build_detail_body(QVBoxLayout* detail_layout);
    void _build_detail_buttons(QVBoxLayout* detail_layout);
    void _build_window_layout(); // mainwindow_pages.cpp
    void _build_loading_overlay();
    void _build_menu_bar();   // mainwindow_menus.cpp
    void _build_first_view(); // mainwindow_pages.cpp
    // Construction helpers (mainwindow_video.cpp, mainwindow_menus.cpp).
    QLabel* _make_buffer_label();
    static void _make_opaque(QWidget* widget);
    void _apply_mac_menu_roles(QAction* fullscreen_action, QAction* preferences_action,
                               QAction* about_action);

    // ---- Source set-up (src/mainwindow/mainwindow.cpp) ----
    QString playlists_dir;
    QString current_playlist_name;
    QString current_playlist_source;
    bool _store_build = false; // app-store package: never on Linux
    // The key the active entry is read from; the Xtream and channel-browser groups set it.
    std::optional<QString> current_playlist_key;

    // ---- Playback control: channels, offline clip and status line, player event slots and
    //      stop (src/playback/mainwindow_playback.cpp, src/playback/mainwindow_player_slots.cpp)
    //      ----
    // Connects the status line's timer, the Recording menu and the player widget's signals, and
    // sets the recording cache mode; the last block of construction.
    void _init_playback();
    // The buffering that the recording settings ask of the main player.
    void _init_player_recording_mode();
    // The player widget's signals to the slots below (also for a recreated widget).
    void _connect_player_signals();
    // Plays `url` in the main player (or the active multiview cell) under `channel_name`;
    // `category` is the one the road that asked knows the stream by.
    void _play_channel(const QString& url, const QString& channel_name = QString(),
                       const nlohmann::ordered_json& xt_meta = nullptr,
                       const QString& category = QString()) override;
    // The same on a road that knows more of the stream, with the logo it shows the stream
    // with, which its recent entry keeps.
    void _play_channel(const QString& url, const QString& channel_name,
                       const nlohmann::ordered_json& xt_meta, const StreamRoad& road,
                       const QString& logo);
    void _play_channel_at_index(int index);
    void play_next_channel();
    void play_previous_channel();
    void restart_current_playback();
    // A tolerant read of one property of the main player; `default_value` on any miss.
    QVariant _mpv_prop(const QString& name, const QVariant& default_value = QVariant()) const;
    void play_offline_video();
    // Shows "Channel error" for 3000 ms when `error` is set and `text` is not empty.
    void show_status(const QString& text, bool error = false);
    void clear_status();
    // The status line drawn for a notice (a wait's reason, in its plain text colour) or, as
    // it is otherwise, for an error.
    void _mark_status_notice(bool notice);
    // Says on the status line that the stream failed and why, for 8000 ms; the offline clip's
    // start leaves it standing.
    void _show_playback_failure(const StreamFailure& failure);
    static QString _stream_failure_text(const StreamFailure& failure);
    // While a start waits longer than 3000 ms, the status line says that it is still connecting.
    void _show_connecting_notice();
    // Tells once that no sound device could be opened when `output` is libmpv's null output.
    void _note_audio_output(const QString& output);
    void _reset_offline_playback_if_active();
    void _on_playback_started();
    void _on_playback_failed();
    void _on_playback_ended(const QString& reason = QString());
    void _on_buffer_state_changed(double percent, bool paused_for_cache);
    void _on_pause_toggled(bool paused, double position);
    // Stops the main player and ends its pending start, so that no failure report follows.
    void _stop_playback();
    // Every play or stop of the main player is asked here, where the road asks it (before a
    // grid's build or the lock's PIN prompt can make it wait): a grid's resume queued before
    // it gives way.
    void _ask_main_player();
    // The main player's one start of a stream, asked as above: every road that loads a stream
    // into it (a channel, a single source, a restart, the recording's, the offline clip) starts
    // it here. Throws as MPVWidget::play does.
    void _start_main_player(const QString& url, const std::optional<QString>& record_path,
                            std::function<std::optional<QString>()> provider);
    // Stops the main player's stream and forgets it, so it cannot start unconfirmed later; a
    // refused stop is logged and the player widget is reset all the same.
    void _end_current_stream();

    // ---- Window close and resize (src/playback/mainwindow_close.cpp; closeEvent is declared
    //      with the construction group) ----
    // The steps of the close before the base class closes; each one guarded.
    void _shutdown_for_close();
    // A close that waits for grids left just now to end their players (see closeEvent): the
    // window was shut down by the first close, and takes no input until it closes.
    bool _close_held = false;
    // True while a grid left earlier still ends or makes players; the first time, the close
    // is held and comes again once the last such grid is gone.
    bool _hold_close_for_ending_grids();
    // Fits the overlays over the central widget and the video again.
    void resizeEvent(QResizeEvent* event) override;

    // ---- Recording paths and menu state (src/recording/mainwindow_recording_paths.cpp) ----
    using RecordPathProvider = std::function<std::optional<QString>()>;
    static QString _sanitize_filename(const QString& name);
    // A new recording path while automatic recording is on, else nullopt.
    std::optional<QString> _record_path_for(const QString& channel_name);
    // Bound to `name`; safe to call on the player's event thread.
    RecordPathProvider _make_record_path_provider(const QString& name);
    void ensure_record_dir();
    // Whether a stream plays now (multiview counts as playing).
    bool _is_playback_active() const;
    void _update_recording_menu_state();

    // ---- Deinterlacing and audio filters (src/playback/mainwindow_filters.cpp) ----
    // `reported`: from what libmpv last reported, without waiting for it (menus).
    bool _is_deinterlace_enabled(bool reported = false) const;
    void _apply_deinterlace(bool enabled) override;
    void _toggle_deinterlace(bool enabled);
    bool _is_filter_active(const QString& prop, const QString& label, bool reported = false) const;
    bool _is_extrastereo_active(bool reported = false) const;
    void _toggle_extrastereo(bool enabled);

    // ---- Floating toolbar and buffer bar widgets (src/controls/mainwindow_toolbar.cpp,
    //      the buffer bar in src/mainwindow/mainwindow_video.cpp) ----
    QWidget* floatingToolbar = nullptr;
    QPushButton* toolbar_play_btn = nullptr;
    QPushButton* toolbar_stop_btn = nullptr;
    QPushButton* toolbar_fullscreen_btn = nullptr;
    QPushButton* toolbar_pip_btn = nullptr;
    QPushButton* toolbar_multiview_btn = nullptr;
    QPushButton* toolbar_record_btn = nullptr;
    QPushButton* toolbar_folder_btn = nullptr;
    QPushButton* toolbar_audio_btn = nullptr;
    QPushButton* toolbar_subtitle_btn = nullptr;
    QPushButton* toolbar_streaminfo_btn = nullptr;
    QPushButton* toolbar_mute_btn = nullptr;
    QSlider* toolbar_volume_slider = nullptr;
    QLabel* toolbar_volume_label = nullptr;
    QPushButton* toolbar_screenshot_btn = nullptr;
    QPushButton* toolbar_shots_folder_btn = nullptr;
    QPushButton* toolbar_prev_btn = nullptr;
    QPushButton* toolbar_next_btn = nullptr;
    QWidget* video_container = nullptr;
    QWidget* buffer_bar = nullptr;
    QWidget* buffer_fill = nullptr;
    QWidget* buffer_progress_fill = nullptr;
    QLabel* buffer_time_left = nullptr;
    QLabel* buffer_cache_label = nullptr;
    QLabel* buffer_time_right = nullptr;

    // ---- Floating toolbar: construction, play button and overlay layout
    //      (src/controls/mainwindow_toolbar.cpp) ----
    // Builds the toolbar once; a second call changes nothing.
    void _init_floating_toolbar();
    void _position_floating_toolbar();
    // Without `playing`, the main player widget's confirmed start decides; without `paused`,
    // not paused.
    void _update_play_button_icon(std::optional<bool> paused = std::nullopt,
                                  std::optional<bool> playing = std::nullopt);
    bool _cache_fill_enabled() const;
    // Places every overlay of the video container from its current size.
    void _layout_overlays();
    // Lifts the main player's subtitles above the toolbar and the buffer bar while they cover
    // the picture, and puts the player's margin back when they go.
    void _update_subtitle_margin();

    // ---- Floating toolbar and buffer bar behaviour: the window's event filter, the hover band
    //      and the auto-hide, and which of them shows (src/controls/mainwindow_hover.cpp) ----
    // Installed on the application and on the video container, the player widget, the buffer
    // bar and the sidebar's and guide list's viewports.
    bool eventFilter(QObject* obj, QEvent* event) override;
    void _handle_global_mouse_move(QEvent* event);
    void _handle_mouse_move_for_toolbar(QObject* obj, QEvent* event);
    void _poll_hover_state();
    void _update_hover_state_from_global(const QPoint& global_point);
    bool _hover_band_contains(const QPoint& local_point);
    void _update_floating_toolbar_visibility();
    void _show_toolbar_for_interaction(bool autohide = true);
    void _maybe_hide_toolbar_fullscreen();
    void toggle_floating_toolbar(bool checked);
    void _update_buffer_bar_visibility();
    // The timers' slots; once, by the constructor.
    void _connect_toolbar_behaviour();

    // ---- Buffer bar: labels, the half-second poll of the main player and seeking
    //      (src/controls/mainwindow_buffer.cpp) ----
    void _update_buffer_info_labels();
    void _poll_buffer_info();
    bool _buffer_bar_can_seek() const;
    void _buffer_bar_seek_at_ratio(double ratio);
    // A drag's seeks: the latest place goes out when the previous seek's interval is over.
    void _queue_buffer_scrub_seek(double ratio);
    void _send_pending_scrub_seek();

    // ---- Toolbar, buffer bar and label theming, record button
    //      (src/controls/mainwindow_toolbar_theme.cpp). The theme application passes the
    //      theme's palette (colour key to "#rrggbb") and name. ----
    void _apply_toolbar_theme(const QMap<QString, QString>& palette);
    QIcon _tint_icon(const QIcon& icon, const QString& color, const QSize& size) const;
    static std::array<int, 3> _hex_to_rgb(const QString& color);
    int _toolbar_radius() const;
    void _update_toolbar_mask();
    void _apply_buffer_bar_theme(const QString& theme, const QMap<QString, QString>& palette);
    void _apply_buffer_label_theme(const QString& theme);
    void _update_buffer_bar_mask();
    void _update_buffer_label_masks();
    int _buffer_label_radius(QLabel* lbl) const;
    void _update_record_button_icon();

    // ---- Window modes, read by many features ----
    bool pip_active = false;
    bool multiview_active = false;
    // The grid while multiview is on (a child of the video container), nullptr otherwise.
    MultiViewWidget* multiview_widget = nullptr;
    bool is_fullscreen = false;

    // ---- Window modes: full screen with cursor hiding, picture-in-picture
    //      (src/window_modes/mainwindow_window_modes.cpp) ----
    // Full screen was entered for a maximised multiview cell.
    bool _multiview_cell_fullscreen = false;
    // Created at the first entry into picture-in-picture; it has no Qt parent.
    QPointer<PiPWindow> pip_window;
    void toggle_fullscreen();
    void _note_cursor_activity();
    void _stop_cursor_hiding();
    void _set_cursor_hidden(bool hidden);
    QList<QWidget*> _cursor_targets() const;
    void toggle_pip();
    void _enter_pip();
    void _exit_pip();
    void _restore_pip_ui();
    void _close_pip_on_exit();
    // The toolbar's and the player widget's ways into the modes; end of construction.
    void _connect_window_modes();
    // The player widget's double click and the engine's full-screen request; again after the
    // widget was replaced.
    void _connect_fullscreen_signals();

    // ---- Multiview control: the command, the layout chooser and the restore, entering,
    //      switching and leaving, the saved grid, the toolbar over the grid
    //      (src/multiview/mainwindow_multiview.cpp); the active cell's sound, cell maximise, the
    //      cell menu and the channel choice (src/multiview/mainwindow_multiview_cells.cpp) ----
    void toggle_multiview();
    void _show_multiview_dialog(bool switching = false);
    QString _multiview_layout_label(const QString& layout_id) const;
    void _enter_multiview_layout(const QString& layout_id, QDialog* dialog = nullptr);
    void _enter_multiview(int count, QDialog* dialog = nullptr);
    void _restore_and_close_dialog(QDialog* dialog);
    // The stored record itself when it can be restored, else null.
    const nlohmann::ordered_json* _get_saved_multiview_state() const;
    void _restore_last_multiview();
    void _save_multiview_state();
    void _restore_multiview_state(const nlohmann::ordered_json& state);
    void _enter_multiview_with_config(const MultiviewLayout& layout_config);
    void _switch_multiview_layout(const QString& layout_id, QDialog* dialog = nullptr);
    void _exit_multiview(bool resume_playback = true, bool save_state = true);
    void _close_multiview_on_exit();
    // What the resume of a grid's leave does once it runs: the stream's start, the grid's sound
    // and the overlays brought back, with the advert's image and layout a turn later.
    void _start_resumed_stream(const QString& url, const QString& name, bool pinned = false);
    // The grids left that still end (or make) their cells' players; each deletes itself after.
    QList<QObject*> _grids_ending_players();
    void _resize_multiview_to_container();
    void _hide_overlays_for_multiview();
    void _show_overlays_after_multiview(bool playing = false);
    void _layout_multiview_toolbar();
    // While entering or switching runs, `request` is kept for its end and true is answered.
    bool _multiview_defer(std::function<void()> request);
    void _end_multiview_transition();
    // A transition that failed half-way: the grid goes, the main player comes back.
    // Takes the grid away, turns multiview off and shows the main player again.
    void _remove_multiview_grid();
    void _abort_multiview_transition(const QString& error);
    void _apply_audio_to_active_cell();
    void _sync_toolbar_to_active_cell(int cell_index);
    void _apply_global_audio_to_main_player();
    // Stores the grid's mute and volume as the main player's, as its own reports store them.
    void _store_multiview_audio();
    void _set_toolbar_audio_controls(bool muted, double volume);
    // The channel picked for `cell_index`, from `category`; `category_unlocked` when the picker
    // opened that category with the PIN; `saved_row` when its list is a saved playlist's or an
    // account's (a row of any other list is judged as any other text).
    void on_channel_selected(int cell_index, const QString& url, const QString& name,
                             const QString& logo, const QString& category = QString(),
                             bool category_unlocked = false, bool saved_row = true);
    void _on_multiview_cell_double_click(int cell_index);
    void _restore_multiview_cell();
    void _connect_multiview_cell_menus();
    void _show_multiview_cell_menu(int cell_index, const QPoint& pos);
    void _pick_channel_for_cell(int cell_index);
    std::optional<int> _get_multiview_cell_at_pos(const QPoint& global_pos) const;
    // In multiview: the active cell's player, or null (also outside multiview).
    PlayerHandle* _active_cell_player() const;
    // In multiview the stream goes to the active cell (true); false outside multiview.
    bool _play_in_active_cell(const QString& url, const QString& name,
                              const QString& category = QString());

    // ---- Sidebar column (src/browser/mainwindow_sidebar.cpp) ----
    QLineEdit* searchEdit = nullptr;
    QPushButton* searchScopeButton = nullptr;
    QMenu* searchScopeMenu = nullptr;
    QListWidget* sidebar = nullptr;
    QWidget* _sidebar_viewport = nullptr;
    QPushButton* backButton = nullptr;
    QPushButton* sortButton = nullptr;
    QMenu* sortMenu = nullptr;
    QWidget* playlistHeader = nullptr;
    ElidingButton* playlistNameLabel = nullptr;
    QLabel* playlistAgeLabel = nullptr;
    QPushButton* reloadPlaylistButton = nullptr;
    QWidget* sidebar_container = nullptr;

    // ---- Player widget and video container (src/mainwindow/mainwindow_video.cpp) ----
    MPVWidget* videoWidget = nullptr;
    RecordingIndicator* recordIndicator = nullptr;
    QTimer* recordIndicatorTimer = nullptr;
    PlaceholderVideoWidget* videoPlaceholderVideo = nullptr;
    QLabel* videoPlaceholder = nullptr;

    // ---- Video overlays (src/mainwindow/mainwindow_video.cpp) ----
    QWidget* epgPanel = nullptr;
    QLabel* epgLogo = nullptr;
    QLabel* epgTitle = nullptr;
    QPushButton* epgCloseButton = nullptr;
    QLabel* epgStatus = nullptr;
    QListWidget* epgList = nullptr;
    QLabel* video_loading_overlay = nullptr;
    QMovie* video_loading_movie = nullptr;

    // ---- Status line and detail page (src/mainwindow/mainwindow_pages.cpp) ----
    QLabel* statusLabel = nullptr;
    QTimer* statusHideTimer = nullptr;
    QTimer* connectingNoticeTimer = nullptr;
    QWidget* detailContainer = nullptr;
    QLabel* detailTitle = nullptr;
    QPushButton* detailHeaderWatchLater = nullptr;
    QWidget* detailImagesWidget = nullptr;
    QHBoxLayout* detailImagesLayout = nullptr;
    QTextBrowser* detailSummary = nullptr;
    QFrame* detailMetaFrame = nullptr;
    QComboBox* detailSeasonsCombo = nullptr;
    QListWidget* detailEpisodesList = nullptr;
    QTextBrowser* detailEpisodeInfo = nullptr;
    QPushButton* detailBackToSeriesButton = nullptr;
    QPushButton* detailWatchLaterButton = nullptr;
    QPushButton* detailWatchButton = nullptr;
    std::function<void()> detailWatchCallback;
    std::function<void()> detailWatchLaterCallback;

    // ---- Window layout and first view (src/mainwindow/mainwindow_pages.cpp) ----
    QStackedWidget* rightStack = nullptr;
    QVBoxLayout* right_layout = nullptr;
    QSplitter* splitter = nullptr;
    QWidget* loadingOverlay = nullptr;
    QLabel* loadingSpinner = nullptr;
    QMovie* loadingMovie = nullptr;
    QLabel* loadingLabel = nullptr;
    QString record_dir;
    QString screenshot_dir;

    // ---- Menu bar (src/mainwindow/mainwindow_menus.cpp) ----
    QMenu* historyMenu = nullptr;
    QMenu* recentMenu = nullptr;
    QAction* restoreMultiviewAction = nullptr;
    QAction* streamInfoAction = nullptr;
    QAction* tvGuideAction = nullptr;
    QAction* globalTvGuideAction = nullptr;
    QAction* lightModeAction = nullptr;
    QAction* darkModeAction = nullptr;
    QAction* watermarkAction = nullptr;
    QAction* recordIndicatorAction = nullptr;
    QAction* showFloatingToolbarAction = nullptr;
    QMenu* playMenu = nullptr;
    QMenu* videoMenu = nullptr;
    QMenu* audioMenu = nullptr;
    QAction* toggleRecordAction = nullptr;
    QAction* recordAction = nullptr;
    QAction* lowLatencyAction = nullptr;
    QAction* bufferedRecordingAction = nullptr;
    QAction* _new_action(const QString& text, const QString& shortcut = QString(),
                         bool checkable = false);
    void _build_file_menu();
    void _build_view_menu();
    void _add_view_guide_and_theme_entries(QMenu* view);
    void _add_view_settings_entries(QMenu* view);
    void _build_recording_menu();
    void _build_help_menu();

    // ---- Player controls: play, pause, stop, mute, volume and screenshots
    //      (src/controls/mainwindow_controls.cpp) ----
    // The main player (the player of videoWidget), or null.
    PlayerHandle* _main_player() const;
    void _toolbar_toggle_play_pause();
    void _toolbar_stop();
    void _toolbar_toggle_record();
    void _toolbar_toggle_mute();
    void _toolbar_volume_changed(int value);
    void _update_mute_button(bool muted);
    void _set_muted(bool muted);
    // The one road of a mute the user asks for (the tool bar's speaker, the menus' Mute): it
    // mutes what is heard, in a grid the grid's mute and its active cell, else the main player,
    // and the speaker shows it. A refusal of the main player reaches the caller.
    void _mute_what_plays(bool muted);
    // The mute that the speaker and the menus' Mute show: the grid's in a grid, else the main
    // player's last report (none before it reported).
    std::optional<bool> _muted_shown() const;
    // The opposite of what is heard: the grid's mute in a grid, else the main player's as it
    // reads now (none without a main player; a failed read reaches the caller).
    std::optional<bool> _flipped_mute();
    void _toggle_mute();
    void _adjust_volume(double delta);
    void _adjust_volume_direct(double delta);
    void _show_volume_osd(int value);
    void _toolbar_screenshot();
    // Sends "show-text" with `text` for `duration_ms`, its lines fitted to the shown `picture`
    // (none: as it is); a refusal is a debug line, never thrown.
    static void _show_osd_text(PlayerHandle* player, const QWidget* picture, const QString& text,
                               int duration_ms);
    // The same on the picture of `player`: the main player's or a multiview cell's.
    void _show_osd_text(PlayerHandle* player, const QString& text, int duration_ms) const;
    const QWidget* _picture_of(const PlayerHandle* player) const;

    // ---- Player controls: track labels, track menus, drop-up menus, track switching and the
    //      track messages (src/controls/mainwindow_tracks.cpp) ----
    QString _track_number_label(const QString& kind, const QVariant& track_id) const;
    QString _format_track_label(const QVariantMap& track, const QString& kind) const;
    static QString _format_menu_label(const QString& title, const QString& shortcut = QString());
    void _toolbar_cycle_audio();
    void _toolbar_cycle_subtitle();
    using TrackSelect = std::function<void(const QVariant& track_id)>;
    void _toolbar_track_dropup(const QString& track_type, const QString& selected_prop,
                               QPushButton* button, const TrackSelect& on_select);
    QMenu* _build_track_menu(const QString& title, const QString& track_type,
                             const QString& current_id, TrackSelect on_select,
                             bool include_disable = false, bool scrollable = false,
                             const QString& label_kind = QString(),
                             bool allow_single_toggle = true);
    void _exec_dropup_menu(QPushButton* button, QMenu* menu,
                           std::optional<int> gap_override = std::nullopt);
    // Track ids are the `id` of a track-list entry, or the text "no".
    void _set_video_track(const QVariant& track_id);
    void _set_audio_track(const QVariant& track_id);
    void _set_subtitle_track(const QVariant& track_id);
    void _show_video_osd(PlayerHandle* player);
    void _show_audio_osd(PlayerHandle* player);
    void _show_subtitle_osd(PlayerHandle* player,
                            const std::optional<QString>& label = std::nullopt);
    void _cycle_subtitles(int direction = 1);

    // ---- Player controls: seek, frame steps, speed and the filter toggles of the menus
    //      (src/controls/mainwindow_player_menus.cpp) ----
    void _menu_seek(double seconds);
    void _menu_frame_step();
    void _menu_frame_back_step();
    void _menu_set_speed(double speed);
    void _menu_adjust_speed(double delta);
    void _menu_mul_speed(double factor);
    // `op` is "half", "double" or a signed step, read when the entry is triggered.
    QAction* _build_speed_action(const QString& title, const QString& shortcut, const QString& op);
    QAction* _build_vf_toggle(const QString& label, const QString& vf_name,
                              const QString& state_key, const QString& filter_string);
    QAction* _build_af_toggle(const QString& label, const QString& state_key,
                              const QString& filter_string);

    // ---- Volume and mute persistence, and the toolbar following the main player
    //      (src/controls/mainwindow_volume.cpp). The player widget asks and reports through
    //      the PlayerOwner calls. ----
    std::optional<double> get_saved_volume() override;
    std::optional<bool> get_saved_mute() override;
    void save_volume(double volume) override;
    void save_mute(bool muted) override;
    // Read on the player's event thread.
    bool direct_local_playback() const override;
    void _update_toolbar_volume(double value);
    void _sync_toolbar_state_from_player();

    // ---- Themes: the colour record, the application style sheet and switching
    //      (src/mainwindow/mainwindow_theme.cpp) ----
    void apply_theme_palette();
    QString _progress_bar_stylesheet() const;
    // The colours of that bar, for bars that are painted: track, border, filled part.
    QStringList _progress_bar_colours() const;
    EpgThemeColors _get_epg_theme_colors() const override;
    void set_theme(const QString& theme);
    // Connects the View menu's theme entries and applies the stored theme; end of construction.
    void _init_theme();

    // ---- Keyboard: shortcuts and keys forwarded to the main player
    //      (src/controls/mainwindow_keys.cpp) ----
    void keyPressEvent(QKeyEvent* event) override;
    bool _handle_key_event(QKeyEvent* event);
    // `action` is a key_rules::KeyAction.
    void _run_key_action(int action, double amount);
    std::optional<QString> _qt_key_to_mpv(QKeyEvent* event) const;
    QStringList _format_modifiers(Qt::KeyboardModifiers mods) const;
    void _cycle_audio_tracks(int direction = 1);
    void _cycle_aspect_ratio();
    void _toggle_statistics();

    // ---- Play, Video and Audio menus and the output devices, filled on every opening
    //      (src/controls/mainwindow_av_menus.cpp) ----
    void _connect_menu_builders();
    void _build_play_menu();
    void _build_video_menu();
    void _build_audio_menu();
    // Each empties `menu`, frees what its last filling made, and fills it.
    void _fill_play_menu(QMenu* menu);
    void _fill_video_menu(QMenu* menu);
    void _fill_audio_menu(QMenu* menu);
    void _build_audio_devices_menu(QMenu* menu);
    void _set_audio_device(const QString& device);
    void _release_menu_entries(QMenu* menu);
    // A plain entry parented to the window; `on_trigger` may be empty.
    QAction* _menu_entry(QMenu* menu, const QString& text, const std::function<void()>& on_trigger);

    // ---- Video context menu: the right click over the video opens the whole menu bar in one
    //      popup, built anew each time and freed once it closed
    //      (src/controls/mainwindow_video_menu.cpp) ----
    // The popup of the latest request while it may be open; empties itself once it is freed.
    QPointer<QMenu> _active_video_menu;
    // Slot of the player widget's rightClicked.
    void _on_video_right_click(const QPoint& global_pos);
    // True when a menu was shown. Without a position the cursor's is taken.
    bool _show_video_context_menu();
    bool _show_video_context_menu(const QPoint& global_pos);
    // The eight submenus, in order, into `menu`; sends nothing to the player.
    void _fill_video_context_menu(QMenu* menu);
    void _add_video_menu_file(QMenu* menu);
    void _add_video_menu_view(QMenu* menu);
    void _add_video_menu_audio(QMenu* menu);
    void _add_video_menu_subtitles(QMenu* menu);
    void _add_video_menu_recording(QMenu* menu);
    void _add_video_menu_help(QMenu* menu);
    // Frees a popup and every entry its filling parented to the window, except the shared
    // actions of the View menu.
    void _release_video_context_menu(QMenu* menu);
    // The event filter's part: a right click or context-menu event on the video area. True when
    // the event is consumed.
    bool _handle_video_right_click(QEvent* event);
    // The advert's hover state from a pointer event over the video area; true when a left press
    // on the advert opened its link.
    bool _handle_watermark_pointer(QObject* obj, QEvent* event);

    // ---- Recording and the recording indicator (src/recording/mainwindow_recording.cpp) ----
    // End of construction: the dot and its timer, the Recording menu's entries and the player
    // widget's recording signals.
    void _init_recording();
    // The player widget's recording signals; again after the widget was replaced.
    void _connect_recording_signals();
    bool start_recording();
    void stop_recording();
    void toggle_recording();
    void on_record_toggled(bool checked);
    void _restart_current_stream_for_recording();
    void set_recording_buffer_mode(bool low_latency);
    void open_recordings_folder();
    void open_screenshots_folder();
    void _on_recording_started(const QString& path);
    void _on_recording_stopped();
    // A recording that could not start or that the recorder gave up on.
    void _on_recording_failed(const QString& path, const QString& error);
    void _update_recording_indicator_visibility();
    void _blink_record_indicator();
    void on_record_indicator_toggled(bool enabled);

    // ---- Xtream accounts and catalogue: server requests and stream URLs, activation, the
    //      root, category and item lists and their search (src/xtream/mainwindow_xtream.cpp) ----
    static QString _normalize_xtream_server(const std::optional<QString>& server);
    // A copy of what a request reads of the active account and the network settings.
    xtream::RequestSnapshot _xtream_request_snapshot() const;
    // What a request of `account` (an XtreamAccount record) reads: its address, credentials,
    // User-Agent and proxy.
    xtream::RequestSnapshot _xtream_request_snapshot(const nlohmann::ordered_json& account) const;
    // A failed request as the user reads it: a sentence for a reply that could not be used (the
    // reader's own text goes to the debug line), else the failure's text.
    QString _xtream_error_text(const WorkerError& err) const override;
    nlohmann::ordered_json _xtream_request(const QString& action);
    nlohmann::ordered_json _xtream_request(const QString& action,
                                           const nlohmann::ordered_json& extra_params,
                                           double timeout = 10.0);
    QString _xtream_build_url(const QString& kind, const nlohmann::ordered_json& stream_id,
                              const QString& extension = QString());
    // A catalogue request on a worker; only the newest one's outcome is handed on.
    void _start_xtream_list_request(
        const QString& action, const nlohmann::ordered_json& params, double timeout,
        std::function<nlohmann::ordered_json(const nlohmann::ordered_json&)> build,
        std::function<void(std::shared_ptr<nlohmann::ordered_json>)> on_success,
        std::function<void(const QString&)> on_error);
    // Makes the running list request late (its answer changes nothing) and takes its loading
    // overlay away: another view or another account.
    void _supersede_xtream_list_request();
    // Back and Escape while a catalogue list waits: supersedes it, the level on view stays.
    // False when none waits.
    bool _cancel_xtream_list_request();
    // Leaving the account on view for any reason (another account, a playlist, its removal):
    // its list and detail requests become late and their loading overlay goes.
    void _end_xtream_requests();
    void load_xtream_account(const QString& name, const QString& username, const QString& password,
                             const QString& server) override;
    void load_xtream_account(const QString& name, const QString& username, const QString& password,
                             const QString& server, bool show_root);
    // After the account `name` was removed from the saved ones: no reference to it stays (the
    // last account, the open catalogue, its guide index), so nothing brings it back.
    void _forget_xtream_account(const QString& name) override;
    void show_xtream_root();
    void show_xtream_root(bool keep_video_page);
    void load_xtream_categories(const QString& kind);
    void show_xtream_categories(const QString& kind, const nlohmann::ordered_json& categories,
                                bool keep_video_page = false, bool from_search = false);
    void _show_cached_or_load_categories();
    void load_xtream_items_for_category(const QString& kind, const QString& category_id,
                                        const QString& category_name);
    void _render_xtream_items(const nlohmann::ordered_json& items);
    void _render_xtream_items(std::shared_ptr<const nlohmann::ordered_json> items);
    // One slice of a long list's rows being made (their names, their order, the rows); the
    // rest follows in later turns, a long sort on a worker. A short list is made at once.
    void _prepare_xtream_rows(const std::shared_ptr<XtreamRowsJob>& job, bool whole);
    void _redisplay_xtream_items();
    void show_xtream_search_results(const QString& text);

    // ---- Detail requests and the detail page shell (src/xtream/mainwindow_detail.cpp) ----
    using DetailSuccess = std::function<void(const nlohmann::ordered_json&)>;
    using DetailError = std::function<void(const QString&)>;
    void _start_detail_request(const QString& action, const nlohmann::ordered_json& params,
                               DetailSuccess on_success, DetailError on_error = nullptr,
                               const QString& overlay_message = QString());
    void _handle_detail_success(int token, const DetailSuccess& handler,
                                const nlohmann::ordered_json& data);
    void _handle_detail_error(int token, const DetailError& handler, const QString& err);
    void _cancel_detail_request();
    // Makes the running detail request late and takes its loading overlay away.
    void _supersede_detail_request();
    void _on_detail_worker_finished();
    // Closing: cancels the detail and list workers, waits up to 100 ms for each.
    void _retire_xtream_workers();
    void _show_video_page();
    void _show_detail_page();
    void _clear_detail_view();
    void _set_detail_watch_callback(std::function<void()> fn);
    void _set_detail_watch_later_callback(std::function<void()> fn);
    void _on_detail_watch_clicked();
    void _on_detail_watch_later_clicked();
    void _on_detail_back_to_series();
    static QString _detail_field(const QString& label, const nlohmann::ordered_json& value);
    // Stopping playback returns to the detail page it was started from.
    bool _detail_return_due() const;
    void _connect_detail_page();

    // ---- Channel logo queue and row icons (src/logos/mainwindow_logos.cpp) ----
    static constexpr int ICON_QUEUE_TICK_MS = 50;
    void queue_icon(const QString& logo_url, QListWidgetItem* item);
    void start_icon_queue();
    void process_icon_queue();
    void on_icon_ready(const QString& logo_url, const QString& file_path);
    void on_loader_finished(const QString& logo_url);
    void clear_icon_queue();
    void _cleanup_abandoned_loaders();
    // Fetches the guide panel header's logo through the queue like a row's; it is handed to
    // `_on_epg_header_logo_ready` when it is in. An empty URL leaves the header waiting for none.
    void _queue_header_logo(const QString& logo_url);
    // The 48 x 28 channel icon of an image (any format, whatever the file's suffix); none for
    // no image.
    static std::optional<QIcon> _make_channel_icon(const QPixmap& source);
    static std::optional<QIcon> _make_channel_icon(const QString& path);
    // Moves the logo of a row that carries a now-playing card into the card.
    void _apply_item_widget_icon(QListWidgetItem* item,
                                 const std::optional<QIcon>& icon = std::nullopt);
    // Drops the waiting rows that leave the sidebar, so no report reaches a deleted row.
    void _forget_leaving_rows(int first, int last);
    void _connect_logo_queue();
    // Hands every loader over to its own end: none is destroyed while its thread runs.
    void _retire_logo_loaders();

    // ---- Storage measurement and cleanup (src/cleanup/mainwindow_storage.cpp) ----
    static QString _human_size(double num_bytes);
    static qint64 _serialized_size(const nlohmann::ordered_json& obj);
    qint64 _cache_dir_size() const override;
    static qint64 _media_dir_size(const QString& directory);
    qint64 _epg_cache_size() const override;
    // The stored value of `key` serialized (`empty` when absent), and _media_dir_size.
    qint64 _stored_value_size(const std::string& key,
                              const nlohmann::ordered_json& empty) const override;
    qint64 _media_folder_size(const QString& directory) const override;
    QString _recordings_dir() const override;
    void clear_icon_cache(bool confirm = true) override;
    bool _confirm_media_delete(QWidget* parent, const QString& what) override;
    void _clear_media_dir(const QString& directory) override;
    void _clear_config_key(const std::string& key,
                           const std::function<nlohmann::ordered_json()>& empty_factory) override;
    void clear_epg_cache() override;
    void show_cleanup_dialog() override;

    // ---- The dialogs' hosts: queries and commands over the features' state, each defined
    //      in its feature's folder (src/<folder>/mainwindow_dialog_hosts.cpp) ----
    // Browser: the open playlist's name and channels, and forgetting the open playlist.
    QString _open_playlist_name() const override;
    // Whether the open playlist is a saved playlist's copy (its source is a saved one's).
    bool _open_playlist_is_saved() const;
    const std::vector<Channel>*
    _open_playlist_channels(const QString& playlist_name) const override;
    void _unload_open_playlist() override;
    // Guide: the indices in memory and the guide work under way.
    const EpgIndex* _epg_index_for(const QString& key) const override;
    EpgChannelNames _epg_channel_names(const QString& key) const override;
    EpgChannelLogos _epg_channel_logos(const QString& key) const override;
    bool _epg_download_running(const QString& type, const QString& name) const override;
    bool _epg_update_running(const QString& type, const QString& name) const override;
    bool _epg_index_pending_for(const QString& type, const QString& name) const override;
    void _drop_epg_index(const QString& key) override;
    bool _last_opened_was_xtream() const override;
    QString _last_xtream_account_name() const override;
    QString _last_playlist_url() const override;
    // Logos.
    std::optional<QIcon> _default_channel_icon() const override;
    QString _logo_cache_dir() const override;
    // Xtream.
    QString _xtream_live_extension() const override;
    bool _in_xtream_mode() const override;
    // Playlists (src/playlists/mainwindow_manager.cpp).
    std::optional<QString> _open_playlist_key() const override;
    // Preferences (src/dialogs/mainwindow_preferences.cpp).
    nlohmann::ordered_json _startup_action_setting() const override;
    QString _running_language() const override;
    nlohmann::ordered_json _category_sort_setting() const override;
    nlohmann::ordered_json _channel_sort_setting() const override;
    bool _watermark_shown() const override;
    bool _record_indicator_shown() const override;
    bool _parental_pin_is_set() const override;
    nlohmann::ordered_json _proxy_test_url_setting() const override;
    bool _playback_started() const override;
    void _set_watermark_shown(bool shown) override;
    void _set_record_indicator_shown(bool shown) override;

    // ---- Stream information window (src/dialogs/mainwindow_stream_info.cpp) ----
    // The open window, or none; cleared by that window's own cleanup.
    QPointer<StreamInfoWindow> _stream_info_dialog;
    void _show_stream_info_dialog();
    // The player the report describes and its stream URL.
    std::pair<PlayerHandle*, std::optional<QString>> get_current_player_info() const;
    static QVariant mpv_prop(PlayerHandle* player, const QString& name,
                             const QVariant& def = QVariant());
    static std::optional<int> _estimate_bpp_from_pixfmt(const QVariant& pixfmt);
    // The report's colours under the current theme; an open window takes a new theme at once.
    stream_report::Colours _stream_info_colours() const;
    void _restyle_stream_info();
    // Closes the window with the main window: it has no parent and must not outlive us.
    void _close_stream_info();
    void _delete_stream_info();
    // ---- Film and series detail pages: information block, artwork and viewer, seasons,
    //      episodes and the episode menu (src/xtream/mainwindow_detail_pages.cpp) ----
    static QString _build_info_html(const QString& title, const QStringList& fields,
                                    const QStringList& extras = QStringList());
    void show_movie_detail_page(const nlohmann::ordered_json& stream_id,
                                const QString& display_name, const nlohmann::ordered_json& meta);
    void _render_movie_detail(const QString& stream_id, const QString& display_name,
                              const nlohmann::ordered_json& meta,
                              const nlohmann::ordered_json& info_data);
    void show_series_detail_page(const nlohmann::ordered_json& series_id,
                                 const QString& display_name, const nlohmann::ordered_json& meta);
    void _render_series_detail(const QString& series_id, const QString& display_name,
                               const nlohmann::ordered_json& meta,
                               const nlohmann::ordered_json& data);
    // Starts the image's download; its thumbnail joins the artwork row when it arrives.
    void _add_thumbnail(const QString& url, int max_w = 140, int max_h = 140);
    void _place_thumbnail(const QImage& image, const QString& title, int sequence, int max_w,
                          int max_h);
    void _retire_artwork_loaders();
    void _show_image_popup(const QPixmap& pixmap, const QString& title);
    void _on_detail_season_changed(int _index);
    void _populate_episode_list();
    void _on_detail_episode_clicked(QListWidgetItem* item);
    void _show_episode_context_menu(const QPoint& position);
    // ---- Help menu: the Keyboard Shortcuts, Help and About dialogs, the open-source notices and
    //      the maker's pages (src/help/mainwindow_help.cpp) ----
    void show_keyboard_shortcuts();
    void show_help();
    void show_about();
    void _show_third_party_licenses(QWidget* parent);
    void _show_license_text(QWidget* parent, const QString& key);
    void open_privacy_policy();
    void open_feedback_page();
    // The maker's site, from the configuration or its default.
    QString _site_url() const;
    // Opens `url` in the browser (the overlays' opener when a test set one); true when it opened.
    bool _open_in_browser(const QUrl& url);
    // Opens `url`; when nothing opens it, copies `shown` (its address or path) to the clipboard
    // and tells the user under `title` with `failed_text`, so it can be opened by hand.
    void _open_or_copy(const QUrl& url, const QString& shown, const QString& title,
                       const QString& failed_text);
    // A web page: the address is what is copied when no browser opens it.
    void _open_web_link(const QUrl& url, const QString& title);
    // A folder of this computer: its path is what is copied.
    void _open_folder(const QString& folder, const QString& title);
    void _open_site_page(const QString& path, const QString& title);

    // ---- Update check (src/adverts/mainwindow_update.cpp) ----
    // Reads the verifying keys and, except in the store build, arms the one check of the run.
    void _init_update_check();
    // Fetches the feed of the copy's channel, when it has one.
    void _check_for_update();
    void _on_appcast_fetched(const nlohmann::ordered_json& block);
    void _notify_update(const QString& version, const QString& url);

    // ---- Watermark adverts: the overlay, its geometry, image and animation, the built-in
    //      adverts and the signed manifest, the image cache, the choice per playback and the
    //      switch (src/adverts/mainwindow_watermark.cpp) ----
    WatermarkLabel* watermarkOverlay = nullptr;
    // Construction: the overlay on the video area (before the guide panel), then the first
    // image and the advert start-up.
    void _build_watermark_overlay();
    void _init_watermark_display();
    void _set_watermark_clickable(bool enabled);
    bool _should_show_watermark_overlay();
    void _open_watermark_link();
    void _load_watermark_dimensions();
    QRect _watermark_rect();
    void _layout_watermark_overlay();
    void _update_watermark_overlay_image();
    void _clear_watermark_frames();
    void _restart_watermark_movie();
    void _pause_watermark_animation();
    void _resume_watermark_animation();
    void _update_watermark_hover_state(bool hovering);
    void _update_watermark_click_target();
    std::vector<watermark::WatermarkEntry> _embedded_watermark_entries() const;
    QString _manifest_cache_path() const;
    std::pair<std::optional<nlohmann::ordered_json>, std::optional<double>>
    _load_cached_manifest() const;
    void _save_cached_manifest(const nlohmann::ordered_json& block) const;
    std::vector<watermark::WatermarkEntry>
    _entries_from_manifest(const nlohmann::ordered_json& block) const;
    void _start_manifest_fetch();
    void _on_manifest_fetched(const nlohmann::ordered_json& block);
    QString _hashed_cache_path(const QString& sha256, const QString& url) const;
    static QString _file_sha256(const QString& path);
    void _start_watermark_prefetch();
    void _on_watermark_downloaded(const QString& path);
    void _on_watermark_download_failed(const QString& error);
    void _init_watermarks();
    void _select_random_watermark();
    // The next advert of the rotation (remembered as the last one drawn); none when there is
    // no candidate.
    std::optional<watermark::WatermarkEntry> _draw_watermark();
    // A pick whose files are checked and read on a worker; the newest pick's result is shown.
    void _select_random_watermark_off_thread();
    // At the close: the manifest fetch and an advert image still being read report nothing more
    // (the image prefetch may finish on its own).
    void _stop_watermark_workers();
    watermark::AdvertSources _advert_sources() const;
    // Shows what a pick read, touching no file.
    void _show_picked_watermark(const watermark::PickedAdvert& advert);
    void _set_watermark_picture(const watermark::AdvertImage& image);
    // Holds the advert's pick and layout (its image load, its native window's move) while a
    // start that keeps its turn short runs; released, what waits runs in the next turn.
    void _hold_watermark_work(bool hold);
    void _use_local_watermark_fallback();
    void _apply_watermark_image(const std::optional<QString>& path);
    void on_watermark_toggled(bool enabled);
    void _set_watermark_enabled_ui(bool enabled);

Q_SIGNALS:
    void configSaveRequested();
};
