// The TV guide window's grid: population and lazy filling, the now marker and day navigation,
// channel logos, the Xtream playback entries, programme cells, search, and playing a channel.

#include "base/debug.h"
#include "base/guarded.h"
#include "base/json_text.h"
#include "base/prompter.h"
#include "base/pysem.h"
#include "logos/icon_loader.h"
#include "platform/app_constants.h"
#include "tv_guide/guide_time_header.h"
#include "tv_guide/guide_timeline_view.h"
#include "tv_guide/now_marker_overlay.h"
#include "tv_guide/tv_guide_grid.h"
#include "tv_guide/tv_guide_host.h"
#include "tv_guide/tv_guide_window.h"
#include "xtream/xtream_api.h"
#include "xtream/xtream_request_thread.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <exception>
#include <optional>
#include <utility>

using Json = nlohmann::ordered_json;

namespace {

// A source key is this prefix followed by the account's name; a key without it is taken whole as
// the name. For example "xtream::Home" loses its first 8 characters and gives "Home".
const QString XTREAM_PREFIX = QStringLiteral("xtream::");
constexpr double XTREAM_MAPPING_TIMEOUT = 15.0;

} // namespace

// ---- Population ----

void TVGuideWindow::_populate_tables() {
    // The old day is torn down first: the fill timer is stopped, the set of built rows and the
    // cursor are reset, and both tables are emptied. With no channels the method ends there, so
    // the timer stays idle over an empty grid.
    _fill_timer->stop();
    _built_rows.clear();
    _fill_cursor = 0;
    channel_table->setRowCount(0);
    GuideTimelineModel* grid = timeline_table->grid();
    grid->reset(0, 0);
    if (_channels.empty())
        return;
    // The frame turns the day start and the slot length into columns. With 30-minute slots a slot
    // has 30 columns, so each is 90 / 30 = 3 pixels wide. The division is an integer one, so a
    // slot keeps its full SLOT_WIDTH just where the column count divides it evenly.
    const GuideDayFrame frame = guide_day_frame(_get_day_start(), _slot_minutes);
    // One column a minute, SLOT_WIDTH pixels a half hour; the headings stay per half hour.
    timeline_header->setDefaultSectionSize(SLOT_WIDTH / frame.columns_per_slot());
    grid->current_bg =
        QColor(_colors.value(QStringLiteral("current_bg"), QStringLiteral("#2d4a6d")));
    grid->current_text =
        QColor(_colors.value(QStringLiteral("current_text"), QStringLiteral("#ffffff")));
    // The zone's offsets once for the day and a day each side, where programmes may run.
    grid->clock =
        GuideLocalClock(frame.day_start - GUIDE_DAY_SECONDS, frame.day_end + GUIDE_DAY_SECONDS);
    // The headings are worked out with the grid's clock, so this has to follow the assignment of
    // that clock above.
    timeline_header->set_labels(guide_slot_labels(frame, &grid->clock), frame.columns_per_slot());
    _built_day_start = frame.day_start;
    // The day laid out is remembered apart from _day_offset. _show_day changes the offset before
    // the new rows arrive, and until then the cells on screen must still be looked up by the day
    // they were built for.
    _pop_day_start = frame.day_start;
    _pop_day_end = frame.day_end;
    _pop_slot_seconds = frame.slot_seconds;
    _pop_slots_per_day = frame.slot_count;
    const int rows = static_cast<int>(_channels.size());
    // Both tables get their rows before any row is built: the visible range is computed from the
    // timeline's row count, and a channel item can be placed only in a row that exists.
    channel_table->setRowCount(rows);
    grid->reset(rows, frame.column_count);
    // The rows on screen are built at once so that the grid does not come up blank; the timer then
    // builds the others in short steps.
    _build_visible_rows();
    _fill_timer->start();
}

// Fills the channel cell and the programme cells of one row. It can be called repeatedly, since a
// row already in _built_rows or outside _channels is left alone; the visible build, the background
// fill and the search all rely on that.
void TVGuideWindow::_build_row(int row) {
    if (_built_rows.contains(row) || row < 0 || row >= static_cast<int>(_channels.size()))
        return;
    // The row counts as built before its programmes are looked at, so a channel without any is not
    // tried again at each scroll or fill step.
    _built_rows.insert(row);
    const GuideChannelRow& ch = _channels[static_cast<size_t>(row)];
    const GuideDayFrame frame = _pop_frame();
    // Read once, so that all cells of the row are compared with the same moment. The current flag
    // below is therefore the state at the time the row was built.
    const double now = _clock();

    auto* channel_item = new QTableWidgetItem(ch.name);
    // A logo already scaled for this channel id is used straight away. Otherwise the default icon
    // fills the place, and _on_icon_ready replaces it if a logo arrives later.
    if (const auto it = _icon_cache.constFind(ch.id); it != _icon_cache.constEnd())
        channel_item->setIcon(QIcon(*it));
    else if (const std::optional<QIcon> icon = host._default_channel_icon();
             icon && !icon->isNull())
        channel_item->setIcon(*icon);
    // The table takes ownership of the item, so it is not deleted here and goes when the table
    // drops its rows.
    channel_table->setItem(row, 0, channel_item);

    const auto progs = _programs.find(row);
    if (progs == _programs.end())
        return;
    // Must give the same width as the header's section size in _populate_tables, because the text
    // is prepared for span times this width. A 45-minute programme spans 45 columns of 3 pixels,
    // so its title gets 135 pixels.
    const int column_width = SLOT_WIDTH / frame.columns_per_slot();
    GuideTimelineRow cells;
    for (const GuideCell& cell : guide_row_cells(progs->second, frame)) {
        const EpgProgramme& p = progs->second[cell.index];
        GuideTimelineCell& c = cells.emplace_back();
        c.column = cell.column;
        c.span = cell.span;
        c.text = guide_cell_text(p.title, cell.span * column_width);
        c.programme = p;
        c.current = guide_is_current(p, now);
    }
    timeline_table->grid()->set_row(row, std::move(cells));
}

GuideDayFrame TVGuideWindow::_pop_frame() const {
    // Rebuilds the frame from the values saved at population, so building a row and finding the
    // programme under a column use one layout. The saved 1800 seconds become 1800 / 60 = 30
    // minutes again, and the saved day end replaces the computed one.
    GuideDayFrame frame = guide_day_frame(_pop_day_start.value_or(0), _pop_slot_seconds / 60);
    frame.day_end = _pop_day_end;
    return frame;
}

// ---- Lazy filling ----

std::pair<int, int> TVGuideWindow::_visible_guide_rows() const {
    // A header that reports no row height falls back to ROW_HEIGHT, so the row range is not
    // computed from a height of zero.
    int row_height = timeline_table->verticalHeader()->defaultSectionSize();
    if (row_height == 0)
        row_height = ROW_HEIGHT;
    return guide_visible_rows(timeline_table->rowCount(), row_height,
                              timeline_table->verticalScrollBar()->value(),
                              timeline_table->viewport()->height(), VISIBLE_BUFFER_ROWS);
}

// Builds the missing rows of the visible range, its last row included, and tells whether there
// were any. _fill_next_chunk uses the answer to end its step early, _on_guide_scrolled to decide
// whether the fill may need starting again.
bool TVGuideWindow::_build_visible_rows() {
    const auto [first, last] = _visible_guide_rows();
    bool built = false;
    for (int r = first; r <= last; ++r) {
        if (_built_rows.contains(r))
            continue;
        _build_row(r);
        built = true;
    }
    return built;
}

// One step of the fill driven by _fill_timer. Rows on screen come before the cursor's rows, and a
// step that had to build some of them does nothing more, which returns control to the event loop
// sooner.
void TVGuideWindow::_fill_next_chunk() {
    if (_closing || _channels.empty()) {
        _fill_timer->stop();
        return;
    }
    if (_build_visible_rows())
        return;
    // The render still finding rows starts the fill again once it has them all.
    if (_finding_rows) {
        _fill_timer->stop();
        return;
    }
    const int total = static_cast<int>(_channels.size());
    // Rows from the cursor for one step's time, at least one.
    const qint64 started = _step_clock();
    // The budget in nanoseconds, the unit of _step_clock: 5 ms is 5,000,000. It is checked after a
    // row is built, so a step can run over by the time of its last row.
    const qint64 budget = qint64(STEP_BUDGET_MS) * 1000000;
    while (_fill_cursor < total) {
        // The cursor moves on before the row is examined, so each pass makes progress. Rows that
        // scrolling or a search has already built are skipped without a look at the clock.
        const int row = _fill_cursor++;
        if (_built_rows.contains(row))
            continue;
        _build_row(row);
        if (_step_clock() - started >= budget)
            break;
    }
    // Once the cursor has passed the last row, each row was built either here or earlier by a
    // scroll or a search, so the timer has nothing left to do.
    if (_fill_cursor >= total) {
        _fill_timer->stop();
        debug_print(QStringLiteral("[TVGuide] All %1 rows built and cached").arg(total));
    }
}

void TVGuideWindow::_on_guide_scrolled(int) {
    if (_closing || _channels.empty())
        return;
    // If the scroll revealed no unbuilt row there is nothing to catch up on. Otherwise the fill is
    // started again when rows remain past the cursor, it is not already running, and no render is
    // about to start it itself.
    if (!_build_visible_rows())
        return;
    if (_fill_cursor < static_cast<int>(_channels.size()) && !_fill_timer->isActive() &&
        !_finding_rows)
        _fill_timer->start();
}

// ---- Now marker, scroll to now, days ----

void TVGuideWindow::_update_now_marker() {
    // The position depends on the clock, the day shown and the horizontal scroll value, so it has
    // to be computed anew when one of them changes. No value means that the marker has no place in
    // the current view.
    auto x = guide_marker_x(_clock(), _get_day_start(), _day_offset, _slot_minutes, SLOT_WIDTH,
                            timeline_table->horizontalScrollBar()->value());
    // Time runs from right to left there: the minute's place measured from the right edge.
    if (x && timeline_table->isRightToLeft())
        x = timeline_table->viewport()->width() - *x;
    // Without a place the stored position is cleared as well as the overlay hidden, so an old
    // position is not left behind for the next time it is shown.
    if (!x) {
        now_marker->set_position(-1);
        now_marker->hide();
        return;
    }
    // The overlay covers the whole viewport, which makes x a viewport coordinate, and it is raised
    // so that the cells do not cover the line. In a right-to-left view 1000 pixels wide, an x of
    // 300 has become 700 by now.
    now_marker->setGeometry(timeline_table->viewport()->rect());
    now_marker->set_position(*x);
    now_marker->show();
    now_marker->raise();
}

// Scrolls the timeline to the current time if today is shown. With `delay` it calls itself again
// after 150 ms; the window is the timer's context, so the call is dropped if the window is
// destroyed first.
void TVGuideWindow::_scroll_to_now(bool delay, bool user_clicked) {
    if (delay) {
        QTimer::singleShot(150, this, [this, user_clicked] {
            guarded(QStringLiteral("[TVGuide] Scroll to now failed: "),
                    [&] { _scroll_to_now(false, user_clicked); });
        });
        return;
    }
    // On another day an automatic call leaves the view where the user put it, while a click on the
    // button goes to today. That click ends here without scrolling, because loading today's rows
    // is left to _show_day.
    if (_day_offset != 0) {
        if (!user_clicked)
            return;
        _show_day(0);
        return;
    }
    // Columns of a minute each; before the first population the slot width stands for them.
    int minutes_per_column = _slot_minutes;
    // Both pairs describe the same scale: before a population 90 pixels stand for 30 minutes,
    // afterwards 3 pixels stand for one. The two values must be switched together or the target
    // would be off by the slot length.
    int column_width = SLOT_WIDTH;
    if (timeline_table->columnCount() > 0 && timeline_table->columnWidth(0) != 0) {
        minutes_per_column = 1;
        column_width = timeline_table->columnWidth(0);
    }
    timeline_table->horizontalScrollBar()->setValue(
        guide_scroll_target(_clock(), _get_day_start(), minutes_per_column, column_width,
                            timeline_table->viewport()->width()));
    _update_now_marker();
}

void TVGuideWindow::_update_date_label() {
    // Today comes from _clock rather than from the system date, so the label agrees with the now
    // marker. An offset of -1 gives yesterday in local time.
    const QDate today =
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(_clock() * 1000)).toLocalTime().date();
    date_label->setText(guide_date_text(today.addDays(_day_offset)));
}

void TVGuideWindow::_prev_day() {
    _show_day(_day_offset - 1);
}

void TVGuideWindow::_next_day() {
    _show_day(_day_offset + 1);
}

void TVGuideWindow::_show_day(int day_offset) {
    // The offset is set first, because both the label and the load that follows take the day from
    // it.
    _day_offset = day_offset;
    _update_date_label();
    _show_status(tr("Loading..."));
    setCursor(Qt::WaitCursor);
    // Lets the status text and the wait cursor appear before the load takes the thread. Other
    // events can run here too, and the source is read from the combo box afterwards so that the
    // load uses the latest choice.
    QApplication::processEvents();
    const QString key = source_combo->currentData().toString();
    if (!key.isEmpty())
        _load_epg_data(key);
}

// ---- Channel logos ----

void TVGuideWindow::_load_channel_icons() {
    if (_closing)
        return;
    // The previous render's loaders are cancelled; what they still report reaches nobody.
    for (IconLoader* loader : std::as_const(_icon_loaders))
        _loader_retirer.retire(loader, this);
    // Forgetting the retired loaders frees their places under MAX_ICON_LOADERS for the new rows;
    // the retirer still holds them until their threads end.
    _icon_loaders.clear();
    const QString dir = host._logo_cache_dir();
    QDir().mkpath(dir);
    _icon_cache_dir = dir;
    _icon_queue.clear();
    // Channels without a logo address are passed over, and so are ids already in the cache, since
    // _build_row takes those from there. Each request keeps the row as well as the id, so that the
    // row can be checked when the logo arrives.
    for (size_t i = 0; i < _channels.size(); ++i) {
        const GuideChannelRow& ch = _channels[i];
        if (ch.logo.isEmpty() || _icon_cache.contains(ch.id))
            continue;
        _icon_queue.push_back({ch.logo, ch.id, static_cast<int>(i)});
    }
    _start_icon_loaders();
}

void TVGuideWindow::_start_icon_loaders() {
    if (_closing || !_icon_cache_dir)
        return;
    // At most MAX_ICON_LOADERS run together. With 100 logos queued, 6 start and 94 wait, and each
    // loader that finishes brings this method back for the next one.
    while (!_icon_queue.empty() && _icon_loaders.size() < MAX_ICON_LOADERS) {
        const GuideIconRequest entry = _icon_queue.front();
        _icon_queue.pop_front();
        auto* loader = new IconLoader(entry.logo_url, *_icon_cache_dir);
        connect(
            loader, &IconLoader::iconReady, this,
            [this, id = entry.channel_id, row = entry.row](const QString&, const QString& path) {
                guarded(QStringLiteral("[TVGuide] Logo failed: "),
                        [&] { _on_icon_ready(id, row, path); });
            });
        // The finished signal can be handled after the retirer has deleted the loader, so the
        // handler holds a QPointer, which turns null then, instead of a bare pointer.
        connect(loader, &QThread::finished, this, [this, guard = QPointer<IconLoader>(loader)] {
            _on_loader_finished(guard.data());
        });
        // Listed before it is started, so that the finish handler finds it and the loop condition
        // counts it.
        _icon_loaders.append(loader);
        _loader_retirer.start(loader);
    }
}

void TVGuideWindow::_on_loader_finished(IconLoader* loader) {
    // Null when it was retired and freed before this late call; the retirer frees it.
    if (loader)
        _icon_loaders.removeOne(loader);
    if (!_closing)
        _start_icon_loaders();
}

void TVGuideWindow::_on_icon_ready(const QString& channel_id, int row, const QString& path) {
    // An empty path, a missing file or an image that cannot be read leaves the icon the row
    // already has.
    if (_closing || path.isEmpty() || !QFileInfo::exists(path))
        return;
    const QPixmap pixmap(path);
    if (pixmap.isNull())
        return;
    // The proportions are kept, so a 64 by 32 logo becomes 32 by 16.
    const QPixmap scaled = pixmap.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Cached before the row is checked, so a logo that comes too late for its row still serves the
    // channel in a later build.
    _icon_cache.insert(channel_id, scaled);
    // The row asked for may hold another channel by now (a newer render).
    if (row < 0 || row >= static_cast<int>(_channels.size()) || _channels[row].id != channel_id)
        return;
    // The row may not have been built yet and then has no item; _build_row will find the logo in
    // the cache.
    if (row < channel_table->rowCount())
        if (QTableWidgetItem* item = channel_table->item(row, 0))
            item->setIcon(QIcon(scaled));
}

// ---- Xtream playback entries ----

namespace {

// The request form of the saved account named `name`, or none: no such account, or one that
// lacks its server, user name or password.
std::optional<xtream::RequestSnapshot> saved_account(const TVGuideHost& host, const QString& name) {
    // Starts as JSON null, which fails the object test below when no name matches. If several
    // accounts share the name, the first one is used.
    Json account;
    for (const Json& acc : host._get_xtream_accounts()) {
        if (json_text(acc, "name") == name) {
            account = acc;
            break;
        }
    }
    if (!account.is_object())
        return std::nullopt;
    const xtream::RequestSnapshot snap = xtream::account_snapshot(account, XTREAM_USER_AGENT);
    if (snap.server.isEmpty() || snap.username.isEmpty() || snap.password.isEmpty())
        return std::nullopt;
    return snap;
}

// One request of the account on a worker, reporting to `on_answer` / `on_failure` on the GUI
// thread unless it was let go first. The retirer frees it once its thread has ended: `slot`,
// which holds it, is emptied then.
void start_request(QObject* context, WorkerRetirer& retirer, XtreamRequestThread*& slot,
                   const xtream::RequestSnapshot& snap, const QString& action,
                   std::function<void(const Json&)> on_answer,
                   std::function<void(const QString&)> on_failure) {
    // The snapshot is captured by value, because the function runs on the worker after this call
    // has returned and must not reach into the caller's variables.
    auto fn = [snap](const QString& a, const Json& p) {
        return xtream::request(snap, a, p, XTREAM_MAPPING_TIMEOUT);
    };
    auto* worker = new XtreamRequestThread(fn, action);
    QObject::connect(worker, &XtreamRequestThread::resultReady, context,
                     [on_answer](const XtreamAnswer& answer) {
                         // Both branches lvalues: the reply is passed on, not copied.
                         static const Json no_reply;
                         guarded(QStringLiteral("[TVGuide] Xtream answer failed: "),
                                 [&] { on_answer(answer.data ? *answer.data : no_reply); });
                     });
    QObject::connect(worker, &XtreamRequestThread::error, context,
                     [on_failure](const WorkerError& e) {
                         guarded(QStringLiteral("[TVGuide] Xtream answer failed: "),
                                 [&] { on_failure(e.text()); });
                     });
    // The slot may already hold a newer request when an old worker ends, so it is emptied only if
    // it still names this one. It is captured by reference and therefore has to live as long as
    // `context`, as a member of the window does.
    QObject::connect(worker, &QThread::finished, context, [&slot, worker] {
        if (slot == worker)
            slot = nullptr;
    });
    slot = retirer.start(worker);
}

} // namespace

void TVGuideWindow::_build_xtream_playback_mapping(const QString& key) {
    // Closed while the render found its rows: the answer would be dropped, so the reopened
    // window asks.
    if (_closing) {
        _remap_on_reopen = true;
        return;
    }
    // The earlier source's requests are dropped before the early return below, so they do not stay
    // under way when the new account turns out to be unusable.
    _stop_xtream_requests();
    // Only the leading prefix names the source: an account's own name may hold the same text.
    const QString name = key.startsWith(XTREAM_PREFIX) ? key.mid(XTREAM_PREFIX.size()) : key;
    const std::optional<xtream::RequestSnapshot> snap = saved_account(host, name);
    if (!snap)
        return;
    // Category names are asked for afresh after each render, when first needed.
    _live_category_names.remove(name);
    // Each answer carries the generation it was asked in. Any later render or emptying raises the
    // counter, and the answer is then ignored instead of being applied to other rows.
    const quint64 generation = _render_generation;
    start_request(
        this, _mapping_retirer, _streams_request, *snap, QStringLiteral("get_live_streams"),
        [this, generation, name, snap = *snap](const Json& reply) {
            _on_live_streams(generation, name, snap, reply);
        },
        [this, generation](const QString& error) {
            // A late failure leaves _streams_request untouched, since by now that may be the
            // request of a newer render.
            if (generation != _render_generation)
                return;
            // Cleared before the waiting click runs. The click tests this pointer, and if it were
            // still set the click would queue itself again with no answer left to wake it.
            _streams_request = nullptr;
            debug_print(QStringLiteral("[TVGuide] Failed to build Xtream mapping: ") +
                        redact(error));
            _run_waiting_click();
        });
}

void TVGuideWindow::_on_live_streams(quint64 generation, const QString& account,
                                     const xtream::RequestSnapshot& snap, const Json& reply) {
    if (generation != _render_generation || _closing)
        return;
    _streams_request = nullptr;
    // A reply that cannot be applied is logged and the steps after it still run, so a double-click
    // that waited for the streams gets its turn either way.
    try {
        guide_apply_live_streams(reply, snap.server, snap.username, snap.password,
                                 host._xtream_live_extension(), _playback_mapping, _channels,
                                 account);
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("[TVGuide] Failed to build Xtream mapping: ") +
                    redact(error_text(e)));
    }
    _refresh_channel_names();
    // The streams' icons stand in for the logos the guide lacks.
    _load_channel_icons();
    // Comes last, when the entries and the names are in place, because the click looks its channel
    // up anew.
    _run_waiting_click();
}

std::optional<QString> TVGuideWindow::_entry_category(const GuidePlaybackEntry& entry,
                                                      std::function<void()> again) {
    // With no category id, or nothing protected, the category the entry already has is enough and
    // no request is made.
    if (entry.category_id.isEmpty() || host._get_protected_categories().empty())
        return entry.category;
    const auto known = _live_category_names.constFind(entry.account);
    if (known != _live_category_names.constEnd())
        return known->value(entry.category_id);
    // Unplaced, it might be protected: it is not played.
    if (_categories_unavailable == entry.account)
        return std::nullopt;
    // One request serves all clicks made while it is under way; a further click just takes the
    // place of the one waiting. An account that is no longer saved ends the click here, with
    // nothing left waiting.
    if (!_categories_request) {
        const std::optional<xtream::RequestSnapshot> snap = saved_account(host, entry.account);
        if (!snap) {
            debug_print(QStringLiteral("[TVGuide] Could not learn the stream's category, not "
                                       "playing it: the account is no longer saved"));
            return std::nullopt;
        }
        const quint64 generation = _render_generation;
        start_request(
            this, _mapping_retirer, _categories_request, *snap,
            QStringLiteral("get_live_categories"),
            [this, generation, account = entry.account](const Json& reply) {
                // Stays empty if the reply cannot be read, which sends a malformed answer down the
                // same path as a failed request.
                std::optional<QHash<QString, QString>> names;
                try {
                    names = guide_live_category_names(reply);
                } catch (const std::exception& e) {
                    debug_print(QStringLiteral("[TVGuide] Could not learn the stream's category, "
                                               "not playing it: ") +
                                redact(error_text(e)));
                }
                _on_live_categories(generation, account, names);
            },
            [this, generation, account = entry.account](const QString& error) {
                debug_print(QStringLiteral("[TVGuide] Could not learn the stream's category, not "
                                           "playing it: ") +
                            redact(error));
                _on_live_categories(generation, account, std::nullopt);
            });
    }
    // It is enough to store the click after the request has started, since the answer is delivered
    // through the event loop and cannot arrive before this method returns.
    _wait_for_answer(std::move(again));
    return std::nullopt;
}

void TVGuideWindow::_on_live_categories(quint64 generation, const QString& account,
                                        const std::optional<QHash<QString, QString>>& names) {
    // An answer from an earlier render or after closing changes nothing: neither the request
    // pointer nor the names of the render now shown.
    if (generation != _render_generation || _closing)
        return;
    _categories_request = nullptr;
    if (names) {
        _live_category_names.insert(account, *names);
        _run_waiting_click();
        return;
    }
    // The click refuses now; the next one asks again.
    _categories_unavailable = account;
    // The rerun click comes back to _entry_category, finds its account marked unavailable and
    // gives up. Without the mark it would send the same request again, and a lasting failure would
    // repeat without end. The mark is removed right after, so it covers this one run.
    _run_waiting_click();
    _categories_unavailable.reset();
}

void TVGuideWindow::_stop_xtream_requests() {
    _mapping_retirer.retire(_streams_request, this);
    _mapping_retirer.retire(_categories_request, this);
    _streams_request = nullptr;
    _categories_request = nullptr;
    // With both requests gone no answer would run this click, and kept it could be set off by the
    // answer to a later request.
    _waiting_click = nullptr;
}

void TVGuideWindow::_wait_for_answer(std::function<void()> click) {
    _waiting_click = std::move(click);
    // The click holds row numbers, which mean something just for the rows of this render, so the
    // generation is stored for _run_waiting_click to compare.
    _waiting_generation = _render_generation;
}

void TVGuideWindow::_run_waiting_click() {
    // Taken out of the member before it is called, because the click may have to wait again: after
    // the streams have come it can still need the category names. Clearing the member afterwards
    // would throw away that second wait.
    const std::function<void()> click = std::exchange(_waiting_click, nullptr);
    if (click && _waiting_generation == _render_generation && !_closing)
        click();
}

// The pointer leads into _playback_mapping and holds until that hash is changed, so a caller must
// copy what it needs before anything that can bring in new entries.
const GuidePlaybackEntry* TVGuideWindow::_shown_entry(const QString& id) const {
    const auto entry = _playback_mapping.constFind(id);
    if (entry == _playback_mapping.constEnd() || *entry == GuidePlaybackEntry())
        return nullptr;
    if (!entry->account.isEmpty() && entry->account != _shown_account)
        return nullptr;
    return &*entry;
}

// ---- Programme cells ----

std::optional<EpgProgramme> TVGuideWindow::_program_at(int row, int col) const {
    if (row < 0 || row >= static_cast<int>(_channels.size()) || !_pop_day_start)
        return std::nullopt;
    // The row's cells are laid out again with the frame of the populated day, and the one covering
    // the column is chosen. A cell at column 540 with a span of 30 answers for columns 540 to 569;
    // a column no cell covers gives no programme.
    const auto progs = _programs.find(row);
    if (progs == _programs.end())
        return std::nullopt;
    // The programme whose cell covers the column, as the row was laid out.
    const auto index = guide_cell_at(guide_row_cells(progs->second, _pop_frame()), col);
    if (!index)
        return std::nullopt;
    return progs->second[*index];
}

GuideCellContext TVGuideWindow::_cell_context(int row, int col) const {
    GuideCellContext ctx;
    if (row < 0 || row >= static_cast<int>(_channels.size()))
        return ctx;
    // Valid means that the row exists, even where no programme covers the column. The channel and
    // the programme are held by value, so the context outlives a replacement of the rows.
    ctx.valid = true;
    ctx.channel = _channels[static_cast<size_t>(row)];
    ctx.row = row;
    ctx.program = _program_at(row, col);
    return ctx;
}

void TVGuideWindow::_on_cell_hover(int row, int col) {
    const GuideCellContext ctx = _cell_context(row, col);
    if (ctx.valid)
        _show_program_info(ctx);
}

void TVGuideWindow::_on_cell_clicked(int row, int col) {
    const GuideCellContext ctx = _cell_context(row, col);
    if (ctx.valid)
        _show_program_info(ctx);
}

void TVGuideWindow::_show_program_info(const GuideCellContext& data) {
    QString text = guide_footer_text(data.channel.name, data.program ? &*data.program : nullptr,
                                     tr("Channel: {name}"));
    // Right to left the line starts at the right whatever letters the channel's name has: a
    // Latin name would otherwise make the label lay the whole line out left to right.
    if (footer_label->isRightToLeft())
        text.prepend(QChar(0x200F));
    footer_label->setText(text);
}

// ---- Search ----

bool TVGuideWindow::_matches(const EpgProgramme& prog) const {
    return guide_matches(prog, _last_search_query);
}

void TVGuideWindow::_on_search() {
    // Trimmed and lower-cased before it is compared with the last query, so " News " and "news"
    // count as the same search and the second continues from the first one's hit.
    const QString query = py_lower(py_strip(search_input->text()));
    if (query.isEmpty())
        return;
    const int total = static_cast<int>(_channels.size());
    if (total == 0)
        return;
    if (query != _last_search_query) {
        _last_search_query = query;
        _last_search_pos = {};
        debug_print(QStringLiteral("[Search] New query: '") + query +
                    QStringLiteral("', resetting position"));
    }
    // The search goes through _programs and not through the built cells, so it also finds
    // programmes in rows the lazy fill has not reached. A miss leaves the last position as it was.
    const auto hit = guide_search_next(_programs, total, query, _last_search_pos);
    if (!hit) {
        debug_print(QStringLiteral("[Search] No matches found for '") + query +
                    QStringLiteral("'"));
        return;
    }
    debug_print(QStringLiteral("[Search] Match at row=%1, prog=%2").arg(hit->row).arg(hit->index));
    _last_search_pos = *hit;
    _reveal_program(hit->row, _programs.at(hit->row)[static_cast<size_t>(hit->index)]);
}

void TVGuideWindow::_reveal_program(int row, const EpgProgramme& prog) {
    // The hit may lie in a row that is still unbuilt, and its cells have to exist before the view
    // moves there.
    _build_row(row);
    if (!_pop_day_start)
        return;
    // The column of the programme's own cell.
    std::optional<int> slot;
    // The programme is recognised in the layout by start, stop and title together. If no cell
    // matches, the view goes to the row's first column and nothing is selected, but the footer
    // still describes the programme.
    const auto progs = _programs.find(row);
    if (progs != _programs.end())
        for (const GuideCell& cell : guide_row_cells(progs->second, _pop_frame())) {
            const EpgProgramme& p = progs->second[cell.index];
            if (p.start == prog.start && p.stop == prog.stop && p.title == prog.title) {
                slot = cell.column;
                break;
            }
        }
    const QModelIndex index = timeline_table->model()->index(row, slot.value_or(0));
    timeline_table->scrollTo(index, QAbstractItemView::PositionAtCenter);
    if (slot)
        timeline_table->setCurrentIndex(index);
    GuideCellContext ctx;
    ctx.valid = true;
    ctx.channel = _channels[static_cast<size_t>(row)];
    ctx.row = row;
    ctx.program = prog;
    _show_program_info(ctx);
}

// ---- Playing from the guide ----

void TVGuideWindow::_focus_main_window() {
    QWidget* window = parentWidget();
    if (!window)
        return;
    window->raise();
    window->activateWindow();
}

void TVGuideWindow::_on_cell_double_clicked(int row, int col) {
    const GuideCellContext ctx = _cell_context(row, col);
    if (!ctx.valid)
        return;
    const QString channel_name = ctx.channel.name;
    // Copies: the PIN prompt that playing may show lets new rows replace the ones read here.
    auto play = [this](const QString url, const QString name, const QString category) {
        debug_print(QStringLiteral("[TVGuide] Playing: ") + name);
        host._play_channel(url, name, nullptr, category);
        _focus_main_window();
    };
    // The choices run in order: the row's own address, then the streams still being asked for,
    // then the account's entry, and last the programme's details. A row with its own address
    // therefore plays without waiting for the account.
    if (!ctx.channel.url.isEmpty()) {
        play(ctx.channel.url, channel_name, ctx.channel.category);
        return;
    }
    // Repeats the whole double-click from the row and column instead of keeping the entry found
    // now, so a rerun sees the names and entries that have come in since.
    auto again = [this, row, col] { _on_cell_double_clicked(row, col); };
    if (_streams_request) {
        // The account's streams are still being asked for (the entries held may be another
        // account's): it plays once they are known.
        _wait_for_answer(again);
        return;
    }
    if (const GuidePlaybackEntry* entry = _shown_entry(ctx.channel.id)) {
        // The name falls back from the entry to the row and then to a generic word, so playback is
        // not started with an empty one.
        QString name = entry->name;
        if (name.isEmpty())
            name = channel_name.isEmpty() ? tr("Channel") : channel_name;
        if (!entry->url.isEmpty()) {
            // No category means that the click was refused or is waiting for the names. Both end
            // at the return below, so the details dialog does not open for a channel that has an
            // address.
            if (const std::optional<QString> category = _entry_category(*entry, again))
                play(entry->url, name, *category);
            return;
        }
    }
    debug_print(QStringLiteral("[TVGuide] No URL for channel: ") + channel_name);
    // Reached when the channel has no address to play. The dialog describes the programme under
    // the click, so a gap between programmes shows none.
    if (!ctx.program)
        return;
    prompter().information(this, tr("Program Details"),
                           guide_details_text(channel_name, *ctx.program, tr("Channel: {name}"),
                                              tr("Time: {start} - {end}")));
}

// Follows the same order as the double-click on a programme cell, but without a programme there is
// no details dialog to end with, just the debug line.
void TVGuideWindow::_on_channel_double_clicked(int row, int) {
    if (row < 0 || row >= static_cast<int>(_channels.size()))
        return;
    const GuideChannelRow& ch = _channels[static_cast<size_t>(row)];
    const QString channel_name = ch.name.isEmpty() ? tr("Channel") : ch.name;
    // Copies: the PIN prompt that playing may show lets new rows replace the ones read here.
    auto play = [this](const QString url, const QString name, const QString category) {
        debug_print(QStringLiteral("[TVGuide] Playing: ") + name);
        host._play_channel(url, name, nullptr, category);
        _focus_main_window();
    };
    if (!ch.url.isEmpty()) {
        play(ch.url, channel_name, ch.category);
        return;
    }
    // The column plays no part here, so the rerun passes 0.
    auto again = [this, row] { _on_channel_double_clicked(row, 0); };
    if (_streams_request) {
        // The account's streams are still being asked for (the entries held may be another
        // account's): it plays once they are known.
        _wait_for_answer(again);
        return;
    }
    if (const GuidePlaybackEntry* entry = _shown_entry(ch.id)) {
        const QString name = entry->name.isEmpty() ? channel_name : entry->name;
        if (!entry->url.isEmpty())
            if (const std::optional<QString> category = _entry_category(*entry, again))
                play(entry->url, name, *category);
        return;
    }
    debug_print(QStringLiteral("[TVGuide] No URL for channel: ") + channel_name);
}
