#pragma once
// The Global TV Guide window: one day of one guide source (a saved playlist or an Xtream
// account) as a channels-by-time grid. It builds no guide data: it reads the main window's guide
// state and polls it while a download or index build of the shown source runs.

#include "guide/epg_index_maps.h"
#include "tv_guide/tv_guide_grid.h"
#include "tv_guide/tv_guide_rows.h"
#include "workers/worker_retirer.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class GuideTimeHeader;
class GuideTimelineView;
class IconLoader;
class TVGuideHost;
class XtreamRequestThread;
namespace xtream {
struct RequestSnapshot;
}
class NowMarkerOverlay;
class PlaylistFetchThread;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;

// The channel, row and covering programme of a timeline cell; `valid` false for a row outside
// the grid.
struct GuideCellContext {
    bool valid = false;
    GuideChannelRow channel;
    int row = -1;
    std::optional<EpgProgramme> program;
};

// A logo waiting for a loader.
struct GuideIconRequest {
    QString logo_url;
    QString channel_id;
    int row = 0;
};

class TVGuideWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int ROW_HEIGHT = 44;
    static constexpr int CHANNEL_COL_WIDTH = 180;
    static constexpr int SLOT_WIDTH = 90;
    // Work done between two turns of the event loop while rows are found or built.
    static constexpr int STEP_BUDGET_MS = 5;
    static constexpr int FILL_INTERVAL_MS = 15;
    static constexpr int VISIBLE_BUFFER_ROWS = 4;
    static constexpr int MAX_ICON_LOADERS = 6;
    static constexpr int POLL_INTERVAL_MS = 500;

    TVGuideWindow(TVGuideHost& host, QWidget* parent);
    ~TVGuideWindow() override;

    // Construction.
    void _setup_window();
    void _setup_ui();

    // Theme and status message.
    void _apply_theme();
    void _show_status(const QString& msg);
    void _hide_status();

    // Source selector.
    void start_loading();
    void _load_playlist_selector();
    // (label, source key) of every saved playlist, then every account.
    std::vector<std::pair<QString, QString>> _source_items() const;
    void _fill_source_combo(const std::vector<std::pair<QString, QString>>& items);
    void _show_no_sources();
    // The open source, else the last used one, else the first.
    int _default_source_index() const;
    // Reads the saved sources again, keeping the chosen one; true when it started a new load
    // (or emptied the grid).
    bool _reread_sources();
    void _on_source_changed(int index);
    void _on_epg_data_updated(const QString& key);

    // Loading and waiting.
    void _load_epg_data(const QString& key);
    bool _is_epg_update_in_progress(const QString& key) const;
    void _wait_for_epg_update(const QString& key, int retry = 0);
    void _check_epg_loaded(const QString& key, int retry);

    // Refresh.
    void _on_refresh_epg();
    void _wait_for_epg_refresh(const QString& key);
    void _reset_refresh_button();

    // Day rows.
    double _get_day_start() const;
    // Starts reading the saved playlist's channels on a worker (its cached copy or file, else a
    // download with the entry's own user agent and proxy); the rows follow when it reports.
    // False when the playlist has no saved entry or source.
    bool _load_playlist_channels(const QString& playlist_name);
    void _render_epg_data(const QString& key, const EpgIndex& epg_index);
    // A render that failed: its reason as a debug line and in the status bubble.
    void _show_render_error(const std::exception& e);
    // Starts the background guide download of the source `key` names.
    void _trigger_epg_background(const QString& key);
    void _render_xtream_epg_data(const QString& key, const EpgIndex& epg_index);

    // The source's guide offset in whole hours (0 when unknown or unreadable).
    long long _source_offset_hours(const QString& key) const;

    // Grid population and lazy filling (tv_guide_window_grid.cpp).
    void _populate_tables();
    // The frame of the populated day.
    GuideDayFrame _pop_frame() const;
    void _build_row(int row);
    std::pair<int, int> _visible_guide_rows() const;
    bool _build_visible_rows();
    void _fill_next_chunk();
    void _on_guide_scrolled(int value);

    // Now marker, scroll to now, days.
    void _update_now_marker();
    void _scroll_to_now(bool delay = false, bool user_clicked = false);
    void _update_date_label();
    void _prev_day();
    void _next_day();
    // Shows the day `day_offset` days from today and loads it.
    void _show_day(int day_offset);

    // Channel logos.
    void _load_channel_icons();
    void _start_icon_loaders();
    void _on_loader_finished(IconLoader* loader);
    void _on_icon_ready(const QString& channel_id, int row, const QString& path);

    // Asks the Xtream account for its live streams on a worker; their answer becomes playback
    // entries and renames the rows (for the render that asked, while the window is open).
    void _build_xtream_playback_mapping(const QString& key);
    void _on_live_streams(quint64 generation, const QString& account,
                          const xtream::RequestSnapshot& snap, const nlohmann::ordered_json& reply);
    // The category an entry is played under: a playlist channel's own; an Xtream stream's
    // named from its account's live categories, asked for (once per render, on a worker) only
    // while some category is protected. None while they are asked for (`again` then runs once
    // they have come) and when they cannot be had: the entry is then not played.
    std::optional<QString> _entry_category(const GuidePlaybackEntry& entry,
                                           std::function<void()> again);
    void _on_live_categories(quint64 generation, const QString& account,
                             const std::optional<QHash<QString, QString>>& names);
    // Lets both Xtream requests go, and the click waiting for them.
    void _stop_xtream_requests();
    // Keeps `click` (the newest only) to run once the answer it waits for has come.
    void _wait_for_answer(std::function<void()> click);
    void _run_waiting_click();
    // The playback entry of the guide id for the source shown, or null: none, an empty one, or
    // one of another account (the entries of earlier accounts stay).
    const GuidePlaybackEntry* _shown_entry(const QString& id) const;

    // Programme cells.
    std::optional<EpgProgramme> _program_at(int row, int col) const;
    GuideCellContext _cell_context(int row, int col) const;
    void _on_cell_hover(int row, int col);
    void _on_cell_clicked(int row, int col);
    void _show_program_info(const GuideCellContext& data);

    // Search.
    void _on_search();
    bool _matches(const EpgProgramme& prog) const;
    void _reveal_program(int row, const EpgProgramme& prog);

    // Playing from the guide.
    void _on_cell_double_clicked(int row, int col);
    void _on_channel_double_clicked(int row, int col);
    void _focus_main_window();

    // Reopening after a close.
    void refresh_on_reopen();

    TVGuideHost& host;
    std::vector<GuideChannelRow> _channels;
    std::map<int, EpgProgrammeList> _programs;
    int _day_offset = 0;
    QHash<QString, GuidePlaybackEntry> _playback_mapping;
    // The account of the Xtream source last rendered; empty for a playlist.
    QString _shown_account;
    // Account name -> its live category names (id -> name), as asked for since its last render.
    QHash<QString, QHash<QString, QString>> _live_category_names;
    bool _is_xtream = false;
    int _slot_minutes = 30;
    QHash<QString, QString> _colors;
    bool _closing = false;
    bool _initialized = false;
    QSet<int> _built_rows;
    int _fill_cursor = 0;
    std::optional<double> _built_day_start;
    QTimer* _fill_timer = nullptr;
    QTimer* _now_timer = nullptr;

    // The populated day; absent until a population with channels.
    std::optional<double> _pop_day_start;
    double _pop_day_end = 0;
    int _pop_slot_seconds = 1800;
    int _pop_slots_per_day = 48;

    // Logos: scaled pixmaps by channel id for the window's life, the queue and the loaders of
    // the current render; the retirer frees every loader made, the cancelled ones included.
    QHash<QString, QPixmap> _icon_cache;
    std::deque<GuideIconRequest> _icon_queue;
    QList<IconLoader*> _icon_loaders;
    std::optional<QString> _icon_cache_dir;
    WorkerRetirer _loader_retirer;

    QString _last_search_query;
    GuideSearchPos _last_search_pos;

    std::optional<QString> _current_key;
    int _refresh_retries = 0;

    // Seams: wall-clock seconds since the epoch (the main window's guide clock), and the delay
    // between the guide polls.
    std::function<double()> _clock;
    int _poll_ms = POLL_INTERVAL_MS;
    // Monotonic nanoseconds that time the steps of finding and building rows.
    std::function<qint64()> _step_clock;
    // A render is still finding rows: the fill of the rows out of view waits for it.
    bool _finding_rows = false;
    // Bumped by every render and every emptying of the rows: a render that finds it changed
    // after yielding, or a playlist read that reports late, gives up.
    quint64 _render_generation = 0;
    PlaylistFetchThread* _playlist_loader = nullptr;
    WorkerRetirer _playlist_retirer;
    // The live-stream and category requests under way; the retirer frees them, voided included.
    XtreamRequestThread* _streams_request = nullptr;
    XtreamRequestThread* _categories_request = nullptr;
    WorkerRetirer _mapping_retirer;
    // The account whose category names could not be had, while the click that asked runs again.
    std::optional<QString> _categories_unavailable;
    // A double-click waiting for an answer, and the render it was made in.
    std::function<void()> _waiting_click;
    quint64 _waiting_generation = 0;
    // A close cut a load short, or a newer index came while the window was closed: the
    // reopened window loads its source again.
    bool _reload_on_reopen = false;
    // A close cut the live-stream request short: the reopened window asks again.
    bool _remap_on_reopen = false;

    QComboBox* source_combo = nullptr;
    QPushButton* refresh_btn = nullptr;
    QLineEdit* search_input = nullptr;
    QPushButton* prev_btn = nullptr;
    QLabel* date_label = nullptr;
    QPushButton* next_btn = nullptr;
    QTableWidget* channel_table = nullptr;
    GuideTimelineView* timeline_table = nullptr;
    GuideTimeHeader* timeline_header = nullptr;
    NowMarkerOverlay* now_marker = nullptr;
    QLabel* status_label = nullptr;
    QLabel* footer_label = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Empties the rows (newer than any render under way).
    void _clear_rows();
    void _render_playlist_rows(const QString& key, const EpgIndex& epg_index,
                               const std::vector<Channel>& channels, quint64 generation);
    void _on_playlist_channels_loaded(const QString& playlist_name, quint64 generation,
                                      const QList<Channel>& channels);
    void _on_playlist_channels_failed(const QString& playlist_name, quint64 generation,
                                      const QString& error);
    void _stop_playlist_loader();
    // Finds the day's rows in steps of STEP_BUDGET_MS between turns of the event loop: the rows
    // of the first screen go to the grid as soon as they are known, the rest follow. False when
    // a newer render took over.
    bool _build_day_rows(GuideDayRowsBuilder& rows, quint64 generation);
    // The rows that fill the timeline's height, and the margin below.
    int _first_screen_rows() const;
    // Adds the rows found since the grid was last given rows.
    void _append_day_rows(GuideDayRowsBuilder& rows);
    // Hands the day's rows to the grid.
    void _hand_day_to_grid();
    // The built rows' channel cells show the rows' names again.
    void _refresh_channel_names();
    // The non-empty index held under `key`, or null.
    const EpgIndex* _index_for(const QString& key) const;
    void _after(int ms, std::function<void()> fn);
};
