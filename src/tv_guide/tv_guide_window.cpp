/*
 * Drives a window that shows one day of a guide source as two coupled tables, channel names on the
 * left and a timeline on the right. Choosing a source sets _current_key and either renders an
 * index at hand or asks the host for one and polls by timer until it is there. Rows come from a
 * GuideDayRowsBuilder, stepped in short bursts between turns of the event loop. Such a turn can
 * start another load, so loads and renders raise _render_generation, and work holding an older
 * number gives up. closeEvent leaves flags for interrupted work, which refresh_on_reopen acts on
 * once start_loading has run.
 */
#include "tv_guide/tv_guide_window.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/json_text.h"
#include "guide/guide_views.h"
#include "logos/icon_loader.h"
#include "playlists/playlist_fetch_thread.h"
#include "screen_fit/screen_fit.h"
#include "theme/theme.h"
#include "tv_guide/guide_time_header.h"
#include "tv_guide/guide_timeline_view.h"
#include "tv_guide/now_marker_overlay.h"
#include "tv_guide/tv_guide_host.h"
#include "workers/worker.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

using Json = nlohmann::ordered_json;

namespace {

// A source key is one of these prefixes followed by a name: "playlist::News" is the saved playlist
// News, "xtream::Home" the account labelled Home. The combo box holds the key as item data, and
// the methods below tell the two kinds of source apart by the prefix alone.
const QString PLAYLIST_PREFIX = QStringLiteral("playlist::");
const QString XTREAM_PREFIX = QStringLiteral("xtream::");

QString two_lines(const QString& a, const QString& b) {
    return a + u'\n' + b;
}

// A push button in a QDialog is auto-default unless told otherwise, so Enter in the search field
// would also press a button. With both flags off, Enter leads only to the field's returnPressed.
QPushButton* plain_button(const QString& text) {
    auto* b = new QPushButton(text);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

// Both tables need the same fixed row height and per-pixel scrolling. Their scroll bars are
// coupled by plain value, so another height or scroll unit in one of them would put channel names
// beside the wrong programmes.
void setup_table(QTableView* t) {
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->setVisible(false);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->setDefaultSectionSize(TVGuideWindow::ROW_HEIGHT);
    t->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

} // namespace

// Builds the window but loads nothing; that waits for start_loading. The status message comes
// after _setup_ui and fit_window because its place is worked out from the size of the timeline
// table.
TVGuideWindow::TVGuideWindow(TVGuideHost& guide_host, QWidget* parent)
    : QDialog(parent), host(guide_host) {
    // This clock decides which day is shown. The step clock below only measures how long a burst
    // of row building has run.
    _clock = [h = &host] { return h->_epg_now(); };
    // The timer sits in a shared_ptr so that its state lives on between calls and is shared if the
    // function is copied. It starts at the first call, which therefore reads about zero;
    // _build_day_rows uses only the difference between two readings.
    _step_clock = [timer = std::make_shared<QElapsedTimer>()] {
        if (!timer->isValid())
            timer->start();
        return timer->nsecsElapsed();
    };
    _fill_timer = new QTimer(this);
    _fill_timer->setInterval(FILL_INTERVAL_MS);
    // Qt does not support exceptions that leave a slot, so slot bodies in this window run inside
    // guarded, each with a text that names the task that failed.
    connect(_fill_timer, &QTimer::timeout, this, [this] {
        guarded(QStringLiteral("[TVGuide] Row fill failed: "), [&] { _fill_next_chunk(); });
    });
    _setup_window();
    _setup_ui();
    _apply_theme();
    screen_fit::fit_window(this);
    _show_status(tr("Loading TV Guide..."));
    _now_timer = new QTimer(this);
    connect(_now_timer, &QTimer::timeout, this, [this] {
        guarded(QStringLiteral("[TVGuide] Now marker failed: "), [&] { _update_now_marker(); });
    });
    _now_timer->start(30000);
}

// Lets go of the same background work as closeEvent, since a window can be destroyed without
// having been closed first.
TVGuideWindow::~TVGuideWindow() {
    _stop_playlist_loader();
    _stop_xtream_requests();
    // Loaders still running end on their own and free themselves (the retirers go with us).
    for (IconLoader* loader : std::as_const(_icon_loaders))
        _loader_retirer.retire(loader, this);
    _icon_loaders.clear();
}

void TVGuideWindow::_setup_window() {
    // Closing only hides the window. The same object, with its rows and its source, is taken up
    // again by refresh_on_reopen.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setModal(false);
    setWindowModality(Qt::NonModal);
    // The flags are spelled out because a dialog does not get minimize and maximize buttons on
    // every platform by itself. Qt::Window makes it a window of its own although it has a parent.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Global TV Guide"));
    if (QWidget* window = parentWidget()) {
        resize(window->size());
        move(window->pos());
    }
}

void TVGuideWindow::_setup_ui() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);

    auto* header = new QHBoxLayout();
    header->addWidget(new QLabel(tr("Source:")));
    source_combo = new QComboBox();
    source_combo->setMinimumWidth(200);
    header->addWidget(source_combo);
    refresh_btn = plain_button(tr("Refresh EPG"));
    refresh_btn->setToolTip(tr("Re-download and refresh EPG data for this source"));
    header->addWidget(refresh_btn);
    header->addStretch();
    header->addWidget(new QLabel(tr("Search:")));
    search_input = new QLineEdit();
    search_input->setPlaceholderText(tr("Program title..."));
    search_input->setMaximumWidth(200);
    header->addWidget(search_input);
    auto* find_btn = plain_button(tr("Find"));
    find_btn->setObjectName(QStringLiteral("guideFindButton"));
    header->addWidget(find_btn);
    layout->addLayout(header);

    auto* nav = new QHBoxLayout();
    prev_btn = plain_button(tr("< Prev Day"));
    nav->addWidget(prev_btn);
    date_label = new QLabel();
    date_label->setAlignment(Qt::AlignCenter);
    nav->addWidget(date_label, 1);
    next_btn = plain_button(tr("Next Day >"));
    nav->addWidget(next_btn);
    nav->addSpacing(20);
    auto* now_btn = plain_button(tr("Now"));
    now_btn->setObjectName(QStringLiteral("guideNowButton"));
    nav->addWidget(now_btn);
    layout->addLayout(nav);

    auto* area = new QWidget();
    auto* tables = new QHBoxLayout(area);
    tables->setContentsMargins(0, 0, 0, 0);
    tables->setSpacing(0);
    channel_table = new QTableWidget(0, 1);
    channel_table->setHorizontalHeaderLabels({tr("Channel")});
    channel_table->setColumnWidth(0, CHANNEL_COL_WIDTH);
    // Two pixels more than the column, which leaves room for the 1px border that the style sheet
    // draws on either side.
    channel_table->setFixedWidth(CHANNEL_COL_WIDTH + 2);
    setup_table(channel_table);
    // The channel column shows no bars of its own. A hidden scroll bar still has a range and a
    // value, and the coupling below works on those.
    channel_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    channel_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tables->addWidget(channel_table);
    timeline_table = new GuideTimelineView();
    setup_table(timeline_table);
    timeline_header = new GuideTimeHeader(timeline_table);
    timeline_table->setHorizontalHeader(timeline_header);
    // Columns of one minute: each programme cell draws its own frame instead of a grid.
    timeline_table->setShowGrid(false);
    timeline_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    timeline_table->horizontalHeader()->setStretchLastSection(false);
    timeline_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    timeline_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    timeline_table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    timeline_table->setMouseTracking(true);
    tables->addWidget(timeline_table, 1);
    // The overlay covers the viewport, not the whole day, so the marker has to be worked out again
    // after a scroll in either direction and after a resize. It is in no layout.
    now_marker = new NowMarkerOverlay(timeline_table->viewport());
    layout->addWidget(area, 1);

    // The two vertical scroll bars follow each other by value; setting a bar to the value it
    // has reports nothing, so the coupling does not loop.
    QScrollBar* timeline_v = timeline_table->verticalScrollBar();
    QScrollBar* channel_v = channel_table->verticalScrollBar();
    connect(timeline_v, &QScrollBar::valueChanged, channel_v, &QScrollBar::setValue);
    connect(channel_v, &QScrollBar::valueChanged, timeline_v, &QScrollBar::setValue);
    // After the channel column has followed: the rows coming into view, then the marker.
    auto slot = [this](const char* failure, auto body) {
        // Makes a slot out of a member function and a failure text. The slot hands on every
        // argument it is called with, so a member that takes none cannot be connected directly to
        // valueChanged(int) or clicked(bool). Those connections wrap the call in a lambda that
        // swallows the argument.
        return [this, failure, body](auto... args) {
            guarded(QString::fromLatin1(failure), [&] { (this->*body)(args...); });
        };
    };
    // Qt calls the slots of a signal in the order they were connected, so this connection has to
    // stay below the coupling of the two bars.
    connect(timeline_v, &QScrollBar::valueChanged, this,
            slot("[TVGuide] Scroll handling failed: ", &TVGuideWindow::_on_guide_scrolled));
    connect(timeline_v, &QScrollBar::valueChanged, this, [slot](int) {
        slot("[TVGuide] Now marker failed: ", &TVGuideWindow::_update_now_marker)();
    });
    connect(timeline_table->horizontalScrollBar(), &QScrollBar::valueChanged, this, [slot](int) {
        slot("[TVGuide] Now marker failed: ", &TVGuideWindow::_update_now_marker)();
    });
    connect(source_combo, &QComboBox::currentIndexChanged, this,
            slot("[TVGuide] Source change failed: ", &TVGuideWindow::_on_source_changed));
    connect(refresh_btn, &QPushButton::clicked, this,
            [slot] { slot("[TVGuide] Refresh failed: ", &TVGuideWindow::_on_refresh_epg)(); });
    connect(channel_table, &QTableWidget::cellDoubleClicked, this,
            slot("[TVGuide] Play failed: ", &TVGuideWindow::_on_channel_double_clicked));
    connect(timeline_table, &GuideTimelineView::cellClicked, this,
            slot("[TVGuide] Cell click failed: ", &TVGuideWindow::_on_cell_clicked));
    connect(timeline_table, &GuideTimelineView::cellEntered, this,
            slot("[TVGuide] Cell hover failed: ", &TVGuideWindow::_on_cell_hover));
    connect(timeline_table, &GuideTimelineView::cellDoubleClicked, this,
            slot("[TVGuide] Play failed: ", &TVGuideWindow::_on_cell_double_clicked));
    connect(prev_btn, &QPushButton::clicked, this,
            [slot] { slot("[TVGuide] Day change failed: ", &TVGuideWindow::_prev_day)(); });
    connect(next_btn, &QPushButton::clicked, this,
            [slot] { slot("[TVGuide] Day change failed: ", &TVGuideWindow::_next_day)(); });
    connect(now_btn, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("[TVGuide] Scroll to now failed: "),
                [&] { _scroll_to_now(false, true); });
    });
    connect(search_input, &QLineEdit::returnPressed, this,
            [slot] { slot("[Search] Search failed: ", &TVGuideWindow::_on_search)(); });
    connect(find_btn, &QPushButton::clicked, this,
            [slot] { slot("[Search] Search failed: ", &TVGuideWindow::_on_search)(); });

    status_label = new QLabel(tr("Loading..."));
    status_label->setAlignment(Qt::AlignCenter);
    status_label->hide();
    // Owned by the window even while it is placed on no widget.
    status_label->setParent(this);
    status_label->hide();

    footer_label = new QLabel(tr("Select a program to see details"));
    footer_label->setWordWrap(true);
    // Markup is laid out, but without text interaction a link in it cannot be clicked and the text
    // cannot be selected.
    footer_label->setTextFormat(Qt::RichText);
    footer_label->setOpenExternalLinks(false);
    footer_label->setTextInteractionFlags(Qt::NoTextInteraction);
    layout->addWidget(footer_label);
    _update_date_label();
}

void TVGuideWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (now_marker && timeline_table) {
        // No layout manages the overlay, so it would keep its old size if it were not given the
        // viewport's here.
        now_marker->setGeometry(timeline_table->viewport()->rect());
        guarded(QStringLiteral("[TVGuide] Now marker failed: "), [&] { _update_now_marker(); });
    }
}

// Stops timers and background work and notes what has to be done again on reopening. Single-shot
// polls that are already pending are not cancelled; they see _closing when they fire and end
// there.
void TVGuideWindow::closeEvent(QCloseEvent* event) {
    _closing = true;
    _now_timer->stop();
    _fill_timer->stop();
    // Both flags are read off the running work before the stop calls below, because
    // _stop_playlist_loader sets _playlist_loader to null and the answer would be lost.
    if (_playlist_loader)
        _reload_on_reopen = true; // the read is cut off here
    _remap_on_reopen = _streams_request != nullptr;
    _stop_playlist_loader();
    _stop_xtream_requests();
    // A refresh cut short by the close would otherwise leave the button disabled for good.
    if (!refresh_btn->isEnabled())
        _reset_refresh_button();
    _icon_queue.clear();
    // Cancelled, each waited for up to 500 ms; one that outruns its wait frees itself later.
    for (IconLoader* loader : std::as_const(_icon_loaders))
        _loader_retirer.retire(loader, this);
    _icon_loaders.clear();
    _loader_retirer.wait(500);
    QDialog::closeEvent(event);
}

// Takes up what closeEvent stopped. Three things call for more than that, looked at in this order:
// a changed source list, a load that was cut off, and a new day. Once one of them has dealt with
// the grid the rest is skipped; otherwise the old rows stay and only the marker, the fill and the
// stream mapping are resumed.
void TVGuideWindow::refresh_on_reopen() {
    if (!_initialized)
        return;
    _closing = false;
    // Read and cleared in one go, so that no early return below leaves it set. A reload of an
    // Xtream source builds its mapping anyway, so the request is repeated only when the old rows
    // stay.
    const bool remap = std::exchange(_remap_on_reopen, false);
    guarded(QStringLiteral("[TVGuide] refresh_on_reopen failed: "), [&] {
        if (!_now_timer->isActive())
            _now_timer->start(30000);
        // Playlists or accounts added or removed while the window was closed.
        if (_reread_sources()) {
            _reload_on_reopen = false;
            return;
        }
        if (_reload_on_reopen) {
            _reload_on_reopen = false;
            const QString key = source_combo->currentData().toString();
            if (!key.isEmpty()) {
                _load_epg_data(key);
                return;
            }
        }
        // With an offset of 0 the shown day follows the clock. A grid built on Monday and reopened
        // on Tuesday differs by about 86400 seconds, far over the 1 second allowed, and is loaded
        // again; reopened on Monday it differs by 0 and stays.
        if (_day_offset == 0 && _built_day_start &&
            std::abs(_get_day_start() - *_built_day_start) > 1) {
            const QString key = source_combo->currentData().toString();
            if (!key.isEmpty()) {
                debug_print(QStringLiteral("[TVGuide] Day changed while closed - reloading"));
                _load_epg_data(key);
                return;
            }
        }
        _update_now_marker();
        // closeEvent stopped the fill. A cursor below the number of channels means that it had not
        // reached the last row yet.
        if (!_channels.empty() && _fill_cursor < static_cast<int>(_channels.size()))
            _fill_timer->start();
        if (remap && _current_key)
            _build_xtream_playback_mapping(*_current_key);
    });
}

// ---- Theme and status message ----

void TVGuideWindow::_apply_theme() {
    const EpgThemeColors c = host._get_epg_theme_colors();
    _colors.clear();
    for (const auto& [key, colour] : c.entries())
        _colors.insert(key, colour);
    auto v = [&](const char* key) { return _colors.value(QString::fromLatin1(key)); };
    // The eight-argument form of arg replaces all the numbers in one pass, wherever they occur, so
    // %2 may appear many times and a value is not searched for further marks. The order of the
    // arguments is the numbering: %1 is panel_bg, %8 is panel_border.
    const QString sheet =
        QStringLiteral(
            "TVGuideWindow { background: %1; color: %2; }\n"
            "QLabel { color: %2; }\n"
            "QComboBox, QLineEdit { background: %3; color: %2; border: 1px solid %4; "
            "padding: 4px; border-radius: 3px; }\n"
            "QPushButton { background: %5; color: %2; border: 1px solid %6; padding: 5px 10px; "
            "border-radius: 3px; }\n"
            "QPushButton:hover { background: %7; }\n"
            "QTableView { background: %3; color: %2; gridline-color: %4; "
            "border: 1px solid %8; }\n"
            "QTableView::item { padding: 2px; }\n"
            "QTableView::item:selected { background: %7; color: %2; }\n"
            "QHeaderView::section { background: %5; color: %2; border: 1px solid %6; "
            "padding: 4px; }")
            .arg(v("panel_bg"), v("text"), v("list_bg"), v("list_border"), v("title_bg"),
                 v("title_border"), v("selected_bg"), v("panel_border"));
    setStyleSheet(sheet);
    if (timeline_table) {
        // The timeline's cells draw their own frames, which the style sheet does not reach, so the
        // view gets these two colours directly.
        timeline_table->border = QColor(v("list_border"));
        timeline_table->selected_bg = QColor(v("selected_bg"));
    }
    // A theme that has no current_border still gets a visible marker, in #ff4444.
    if (now_marker)
        now_marker->set_color(
            QColor(_colors.value(QStringLiteral("current_border"), QStringLiteral("#ff4444"))));
    // Rows already on the grid are set up again under the new colours. During construction there
    // are no channels yet and this is skipped.
    if (!_channels.empty())
        _populate_tables();
}

void TVGuideWindow::_show_status(const QString& msg) {
    status_label->setText(msg);
    status_label->setStyleSheet(QStringLiteral("background: rgba(0,0,0,0.7); color: white;"
                                               "font-size: 14px; padding: 20px; "
                                               "border-radius: 8px;"));
    // The size has to be fitted to the new text before width and height are read for centring.
    status_label->adjustSize();
    // Rounds down for negative numbers too, where C++ division rounds towards zero: floor_half(-5)
    // is -3, while -5 / 2 is -2. The argument is negative when the message is larger than the
    // table, and the label then sticks out on both sides.
    auto floor_half = [](int n) { return n >= 0 ? n / 2 : -((-n + 1) / 2); };
    const int lw = status_label->width();
    const int lh = status_label->height();
    // Before the first layout the table may have no useful size. The label then goes on the window
    // itself, at least 50 pixels from the left and 100 from the top.
    if (timeline_table->width() > 100 && timeline_table->height() > 100) {
        status_label->setParent(timeline_table);
        status_label->move(floor_half(timeline_table->width() - lw),
                           floor_half(timeline_table->height() - lh));
    } else {
        status_label->setParent(this);
        status_label->move(std::max(50, floor_half(width() - lw)),
                           std::max(100, floor_half(height() - lh)));
    }
    // setParent hides a widget, so show is needed even if the label was visible before. raise puts
    // it above its siblings.
    status_label->show();
    status_label->raise();
}

void TVGuideWindow::_hide_status() {
    status_label->hide();
}

// ---- Source selector ----

void TVGuideWindow::start_loading() {
    // Only the first call has an effect. The flag also tells refresh_on_reopen that there is
    // something to resume; before that it does nothing.
    if (_initialized)
        return;
    _initialized = true;
    // The short delay lets the window appear before the first load takes up the thread. With
    // `this` as context the call is dropped if the window is destroyed in the meantime.
    QTimer::singleShot(50, this, [this] { _load_playlist_selector(); });
}

// Pairs of shown label and source key, playlists first and then accounts. _reread_sources compares
// them row by row with the combo box, so another order here would count as a changed list.
std::vector<std::pair<QString, QString>> TVGuideWindow::_source_items() const {
    std::vector<std::pair<QString, QString>> items;
    const Json saved = host._get_config_dict("savedPlaylists");
    for (auto it = saved.begin(); it != saved.end(); ++it) {
        const QString name = QString::fromStdString(it.key());
        items.emplace_back(tr("Playlist: {name}").replace(QStringLiteral("{name}"), name),
                           PLAYLIST_PREFIX + name);
    }
    for (const Json& acc : host._get_xtream_accounts()) {
        // An account without a name is both shown and keyed by its server, so that its key is not
        // the bare prefix.
        QString label = json_text(acc, "name");
        if (label.isEmpty())
            label = json_text(acc, "server");
        items.emplace_back(tr("Xtream API: {name}").replace(QStringLiteral("{name}"), label),
                           XTREAM_PREFIX + label);
    }
    return items;
}

// Signals are held back because adding the first item to an empty combo box selects it, which
// would start a load of a source that nobody chose. Callers set the row and start the load
// themselves.
void TVGuideWindow::_fill_source_combo(const std::vector<std::pair<QString, QString>>& items) {
    source_combo->blockSignals(true);
    source_combo->clear();
    for (const auto& [label, key] : items)
        source_combo->addItem(label, key);
    source_combo->blockSignals(false);
}

void TVGuideWindow::_show_no_sources() {
    _show_status(tr("No playlists available.\n\nPlease add a playlist or Xtream API account "
                    "first,\nthen open the TV Guide again."));
}

// Tries the guide the host has open, then the last opened account or playlist, and falls back to
// row 0. For a playlist the host gives its source, not its name, so the saved entries are searched
// for that source and the name found is turned into a key. Row 0 has to exist, so callers deal
// with an empty list first.
int TVGuideWindow::_default_source_index() const {
    int selected = -1;
    if (const auto open_key = host._current_epg_key(); open_key && !open_key->isEmpty())
        selected = source_combo->findData(*open_key);
    if (selected >= 0)
        return selected;
    if (host._last_opened_was_xtream()) {
        const QString name = host._last_xtream_account_name();
        if (!name.isEmpty())
            selected = source_combo->findData(XTREAM_PREFIX + name);
    } else {
        const QString last_url = host._last_playlist_url();
        if (!last_url.isEmpty()) {
            const Json saved = host._get_config_dict("savedPlaylists");
            for (auto it = saved.begin(); it != saved.end(); ++it) {
                const QString source = it.value().is_object()
                                           ? host._playlist_entry_source(it.value())
                                           : json_text(it.value());
                if (source != last_url)
                    continue;
                const int row =
                    source_combo->findData(PLAYLIST_PREFIX + QString::fromStdString(it.key()));
                if (row >= 0) {
                    selected = row;
                    break;
                }
            }
        }
    }
    return selected < 0 ? 0 : selected;
}

void TVGuideWindow::_load_playlist_selector() {
    _fill_source_combo(_source_items());
    if (source_combo->count() == 0) {
        _show_no_sources();
        return;
    }
    const int selected = _default_source_index();
    source_combo->setCurrentIndex(selected);
    _on_source_changed(selected);
}

// Returns true when it has dealt with the grid itself, by clearing it or by loading another
// source. False means that the shown source is still there, even if the list around it has
// changed, and the caller goes on with its own checks.
bool TVGuideWindow::_reread_sources() {
    const auto items = _source_items();
    bool same = static_cast<int>(items.size()) == source_combo->count();
    for (int i = 0; same && i < source_combo->count(); ++i)
        same = source_combo->itemText(i) == items[static_cast<size_t>(i)].first &&
               source_combo->itemData(i).toString() == items[static_cast<size_t>(i)].second;
    if (same)
        return false;
    QString chosen = source_combo->currentData().toString();
    if (chosen.isEmpty())
        chosen = _current_key.value_or(QString());
    _fill_source_combo(items);
    if (source_combo->count() == 0) {
        // Without a current key, a poll still pending for the removed source finds that its key no
        // longer matches and ends.
        _current_key.reset();
        _clear_rows();
        _show_no_sources();
        return true;
    }
    const int kept = chosen.isEmpty() ? -1 : source_combo->findData(chosen);
    if (kept >= 0) {
        // The source may only have moved to another row. A signal here would load it again,
        // although its rows are still good.
        source_combo->blockSignals(true);
        source_combo->setCurrentIndex(kept);
        source_combo->blockSignals(false);
        return false;
    }
    // The shown source went away, or there was none: choose as at the first opening.
    const int selected = _default_source_index();
    source_combo->blockSignals(true);
    source_combo->setCurrentIndex(selected);
    source_combo->blockSignals(false);
    _on_source_changed(selected);
    return true;
}

void TVGuideWindow::_on_source_changed(int index) {
    const QString key = source_combo->itemData(index).toString();
    // An index of -1, as an emptied combo box reports it, gives no item data and so an empty key.
    if (key.isEmpty())
        return;
    _is_xtream = key.startsWith(XTREAM_PREFIX);
    setCursor(Qt::WaitCursor);
    _show_status(tr("Loading EPG data..."));
    // One turn of the event loop, so that the cursor and the message are on the screen before the
    // load takes up the thread.
    QApplication::processEvents();
    _load_epg_data(key);
}

// An update for a source that is not shown needs nothing here: its index is looked up when the
// source is chosen.
void TVGuideWindow::_on_epg_data_updated(const QString& key) {
    if (_current_key != key)
        return;
    if (const EpgIndex* index = _index_for(key))
        _render_epg_data(key, *index);
}

// ---- Loading and waiting ----

const EpgIndex* TVGuideWindow::_index_for(const QString& key) const {
    return host._epg_index_for(key);
}

// With `this` as context a pending call is dropped when the window is destroyed, so the lambdas
// may capture it. Closing does not drop them, which is why the polling methods check _closing.
void TVGuideWindow::_after(int ms, std::function<void()> fn) {
    QTimer::singleShot(ms, this, std::move(fn));
}

// Splits the key into the kind and the bare name that the host asks for: "xtream::Home" becomes
// "xtream" and "Home". A key with neither prefix counts as not being updated.
bool TVGuideWindow::_is_epg_update_in_progress(const QString& key) const {
    if (key.startsWith(PLAYLIST_PREFIX))
        return host._epg_update_running(QStringLiteral("playlist"),
                                        key.mid(PLAYLIST_PREFIX.size()));
    if (key.startsWith(XTREAM_PREFIX))
        return host._epg_update_running(QStringLiteral("xtream"), key.mid(XTREAM_PREFIX.size()));
    return false;
}

// Empties the grid and cuts off what could fill it again. With the generation raised, a render
// under way returns without adding rows, and a playlist result still in the queue is ignored.
void TVGuideWindow::_clear_rows() {
    ++_render_generation;
    _stop_playlist_loader();
    _stop_xtream_requests();
    _channels.clear();
    _programs.clear();
    _populate_tables();
}

// Goes from the quickest way to the slowest: an index at hand, then its file, then a download.
// Waiting is done by timed polls so that the window stays usable, and while an update for the
// source is running no second one is started.
void TVGuideWindow::_load_epg_data(const QString& key) {
    _current_key = key;
    // Whatever render of an earlier load is still under way gives up.
    ++_render_generation;
    _stop_playlist_loader();
    _stop_xtream_requests();
    if (_is_epg_update_in_progress(key)) {
        _show_status(tr("Please wait while we update the EPG..."));
        _clear_rows();
        _after(_poll_ms, [this, key] { _wait_for_epg_update(key, 0); });
        return;
    }
    if (const EpgIndex* index = _index_for(key)) {
        _render_epg_data(key, *index);
        return;
    }
    _show_status(tr("Loading EPG data..."));
    // An index file that cannot be read counts as none: the guide is downloaded again.
    guarded(QStringLiteral("[TVGuide] Error loading the EPG index: "),
            [&] { host._ensure_epg_index_loaded(key); });
    QApplication::processEvents();
    if (const EpgIndex* index = _index_for(key)) {
        _render_epg_data(key, *index);
        return;
    }
    // The index file is being read or the guide rebuilt: wait for it, no new download.
    if (_is_epg_update_in_progress(key)) {
        _after(_poll_ms, [this, key] { _wait_for_epg_update(key, 0); });
        return;
    }
    _show_status(tr("Downloading EPG data..."));
    guarded(QStringLiteral("[TVGuide] Error triggering EPG download: "),
            [&] { _trigger_epg_background(key); });
    _after(_poll_ms, [this, key] { _check_epg_loaded(key, 0); });
}

// Polls until the running update has ended, then renders its index or reports that there is none.
// retry goes from 0 to 180, so the update is looked at 181 times before the wait is given up; the
// update itself is not stopped by that. When the key has changed, the chain ends silently, since
// the newer load has its own.
void TVGuideWindow::_wait_for_epg_update(const QString& key, int retry) {
    if (_current_key != key)
        return;
    // Nothing is rendered into a closed window. The flag makes refresh_on_reopen load the source
    // from the start.
    if (_closing) {
        _reload_on_reopen = true;
        return;
    }
    if (retry > 180) {
        unsetCursor();
        _show_status(two_lines(tr("EPG update timed out."), tr("Please try again later.")));
        return;
    }
    if (_is_epg_update_in_progress(key)) {
        _show_status(tr("Please wait while we update the EPG..."));
        _after(_poll_ms, [this, key, retry] { _wait_for_epg_update(key, retry + 1); });
        return;
    }
    if (const EpgIndex* index = _index_for(key)) {
        _render_epg_data(key, *index);
        return;
    }
    unsetCursor();
    _show_status(two_lines(tr("No EPG data available."), tr("The EPG source may be unavailable.")));
}

// Waits for a download that was just asked for and may not count as running yet. Once it does,
// _wait_for_epg_update takes over with its own count from 0. Otherwise the index is looked for 61
// times: after the first 60 the message counts from (1) to (60), after the last the wait is given
// up.
void TVGuideWindow::_check_epg_loaded(const QString& key, int retry) {
    if (_current_key != key)
        return;
    if (_closing) {
        _reload_on_reopen = true;
        return;
    }
    if (_is_epg_update_in_progress(key)) {
        _show_status(tr("Please wait while we update the EPG..."));
        _after(_poll_ms, [this, key] { _wait_for_epg_update(key, 0); });
        return;
    }
    if (const EpgIndex* index = _index_for(key)) {
        _render_epg_data(key, *index);
        return;
    }
    if (retry < 60) {
        _show_status(tr("Loading EPG data...") + QStringLiteral(" (%1)").arg(retry + 1));
        _after(_poll_ms, [this, key, retry] { _check_epg_loaded(key, retry + 1); });
        return;
    }
    _clear_rows();
    unsetCursor();
    _show_status(
        two_lines(tr("No EPG data available."), tr("Try refreshing the EPG for this source.")));
}

// ---- Refresh ----

void TVGuideWindow::_on_refresh_epg() {
    const QString key = source_combo->currentData().toString();
    if (key.isEmpty())
        return;
    setCursor(Qt::WaitCursor);
    refresh_btn->setEnabled(false);
    refresh_btn->setText(tr("Refreshing..."));
    _show_status(tr("Downloading EPG data..."));
    QApplication::processEvents();
    // The old index has to go first. If the download failed, _wait_for_epg_refresh would otherwise
    // find it at the end and show it as the refreshed guide.
    host._drop_epg_index(key);
    // A plain try rather than guarded, because a failure also has to give the button back and show
    // its reason.
    try {
        _trigger_epg_background(key);
    } catch (const std::exception& e) {
        const QString text = error_text(e);
        debug_print(QStringLiteral("[TVGuide] Error triggering EPG refresh: ") + text);
        _reset_refresh_button();
        _show_status(tr("Failed to refresh EPG:") + u'\n' + text.left(60));
        return;
    }
    _current_key = key;
    _refresh_retries = 0;
    _after(_poll_ms, [this, key] { _wait_for_epg_refresh(key); });
}

// Every way out except the next poll resets the button and the cursor, which _on_refresh_epg left
// in their busy state. The count is a member that starts at 0 with each refresh; the update is
// looked at 120 times and the next call reports the timeout.
void TVGuideWindow::_wait_for_epg_refresh(const QString& key) {
    if (_current_key != key) {
        _reset_refresh_button();
        return;
    }
    if (_closing) {
        _reset_refresh_button();
        return;
    }
    ++_refresh_retries;
    if (_refresh_retries > 120) {
        _reset_refresh_button();
        _show_status(tr("EPG refresh timed out.\nPlease try again later."));
        return;
    }
    if (_is_epg_update_in_progress(key)) {
        _show_status(tr("Downloading EPG data..."));
        _after(_poll_ms, [this, key] { _wait_for_epg_refresh(key); });
        return;
    }
    _reset_refresh_button();
    if (const EpgIndex* index = _index_for(key))
        _render_epg_data(key, *index);
    else
        _show_status(tr("No EPG data available.\nThe EPG source may be unavailable."));
}

void TVGuideWindow::_reset_refresh_button() {
    refresh_btn->setEnabled(true);
    refresh_btn->setText(tr("Refresh EPG"));
    unsetCursor();
}

// ---- Day rows ----

double TVGuideWindow::_get_day_start() const {
    return guide_day_start(_clock(), _day_offset);
}

// The loader is handed to the retirer rather than deleted, since a QThread must not be destroyed
// while it runs. A null pointer means that no read is under way for the window.
void TVGuideWindow::_stop_playlist_loader() {
    if (!_playlist_loader)
        return;
    _playlist_retirer.retire(_playlist_loader, this);
    _playlist_loader = nullptr;
}

// Starts a thread that reads the playlist and returns true at once; the rows follow through
// _on_playlist_channels_loaded. False means that nothing was started, because the playlist is
// unknown or has no source, and the caller has to report it.
bool TVGuideWindow::_load_playlist_channels(const QString& playlist_name) {
    const Json saved = host._get_config_dict("savedPlaylists");
    const auto it = saved.find(playlist_name.toStdString());
    // A saved entry is either an object or a string that is the source itself. Null, {} and ""
    // name no source.
    if (it == saved.end() || it->is_null() || (it->is_object() && it->empty()) ||
        (it->is_string() && it->get<std::string>().empty()))
        return false;
    const Json& entry = *it;
    const QString source =
        entry.is_object() ? host._playlist_entry_source(entry) : json_text(entry);
    if (source.isEmpty())
        return false;
    _stop_playlist_loader();
    std::optional<QString> local_path;
    std::optional<QString> cache_path;
    if (source.startsWith(QStringLiteral("http://")) ||
        source.startsWith(QStringLiteral("https://"))) {
        // The cached copy when there is one; the main window keeps it current.
        cache_path = host._playlist_cache_path(source);
        if (cache_path && QFileInfo(*cache_path).isFile())
            local_path = cache_path;
    } else {
        local_path = source;
    }
    // Only chooses the wording of the log line on failure. A local file has a local path and no
    // cache path, so it gives false; a url gives true even when its cached copy is read, because
    // the cache path is set then.
    const bool is_url = !local_path || cache_path;
    const Json record = entry.is_object() ? entry : Json(nullptr);
    // With a cached copy at hand the thread gets that as local path and no cache path. For a url
    // without a copy it gets no local path and the cache path, if the host gave one.
    auto* w = new PlaylistFetchThread(
        source, playlist_name, {}, host._build_playlist_headers(record),
        record.is_object() ? host._entry_proxies(record) : PlaylistFetchThread::Proxies(),
        local_path, local_path ? std::nullopt : cache_path, true);
    // Both handlers get the generation of this start. The signals are queued, so a result can
    // still arrive after a newer load has begun; its number is then out of date and it is ignored.
    const quint64 generation = _render_generation;
    connect(
        w, &PlaylistFetchThread::resultReady, this,
        [this, playlist_name, generation](const PlaylistFetchResult& r) {
            _on_playlist_channels_loaded(playlist_name, generation, r.channels);
        },
        Qt::QueuedConnection);
    connect(
        w, &PlaylistFetchThread::error, this,
        [this, playlist_name, generation, is_url](const WorkerError& e) {
            debug_print((is_url ? QStringLiteral("[TVGuide] Failed to fetch playlist: ")
                                : QStringLiteral("[TVGuide] Failed to read playlist file: ")) +
                        redact(e.text()));
            _on_playlist_channels_failed(playlist_name, generation, e.text());
        },
        Qt::QueuedConnection);
    // The pointer is cleared only while it still means this thread, as a newer loader may have
    // taken its place. The QPointer turns null if the thread object is already gone.
    connect(w, &QThread::finished, this, [this, guard = QPointer<PlaylistFetchThread>(w)] {
        if (guard && _playlist_loader == guard.data())
            _playlist_loader = nullptr;
    });
    _playlist_loader = w;
    _playlist_retirer.start(w);
    return true;
}

void TVGuideWindow::_on_playlist_channels_loaded(const QString& playlist_name, quint64 generation,
                                                 const QList<Channel>& channels) {
    if (generation != _render_generation)
        return;
    const QString key = PLAYLIST_PREFIX + playlist_name;
    if (_current_key != key)
        return;
    // A playlist that was read but holds no channels is reported like one that could not be read.
    if (channels.isEmpty()) {
        _on_playlist_channels_failed(playlist_name, generation, QString());
        return;
    }
    // The index is looked up again instead of being kept through the read, since the host may have
    // dropped or replaced it in the meantime.
    const EpgIndex* index = _index_for(key);
    if (!index) {
        unsetCursor();
        return;
    }
    try {
        _render_playlist_rows(key, *index, std::vector<Channel>(channels.begin(), channels.end()),
                              generation);
    } catch (const std::exception& e) {
        _show_render_error(e);
    }
    if (generation == _render_generation)
        unsetCursor();
}

void TVGuideWindow::_trigger_epg_background(const QString& key) {
    if (key.startsWith(PLAYLIST_PREFIX))
        host._trigger_playlist_epg_background(key.mid(PLAYLIST_PREFIX.size()));
    else if (key.startsWith(XTREAM_PREFIX))
        host._trigger_xtream_epg_background(key.mid(XTREAM_PREFIX.size()));
}

void TVGuideWindow::_show_render_error(const std::exception& e) {
    const QString text = error_text(e);
    debug_print(QStringLiteral("[TVGuide] Error rendering EPG: ") + text);
    // _hand_day_to_grid switches updates off while it works. An exception inside it would
    // otherwise leave the timeline unpainted from then on.
    timeline_table->setUpdatesEnabled(true);
    _show_status(tr("Error:") + u' ' + text.left(80));
}

void TVGuideWindow::_on_playlist_channels_failed(const QString&, quint64 generation,
                                                 const QString&) {
    if (generation != _render_generation)
        return;
    _show_status(tr("Could not load playlist channels."));
    unsetCursor();
}

// Where every path that has found an index ends. The new generation makes a render further up the
// call stack, now inside processEvents, give up when control returns to it. An Xtream guide brings
// its own channels; those of a playlist come from the host when it has them open, or else from a
// loader thread, and then the rows follow later.
void TVGuideWindow::_render_epg_data(const QString& key, const EpgIndex& epg_index) {
    const quint64 generation = ++_render_generation;
    _stop_playlist_loader();
    _stop_xtream_requests();
    _shown_account = key.startsWith(XTREAM_PREFIX) ? key.mid(XTREAM_PREFIX.size()) : QString();
    try {
        if (key.startsWith(XTREAM_PREFIX)) {
            _render_xtream_epg_data(key, epg_index);
        } else {
            const QString name =
                key.startsWith(PLAYLIST_PREFIX) ? key.mid(PLAYLIST_PREFIX.size()) : key;
            const std::vector<Channel>* open = host._open_playlist_channels(name);
            if (open && !open->empty()) {
                _render_playlist_rows(key, epg_index, *open, generation);
            } else if (_load_playlist_channels(name)) {
                return; // the rows follow when the playlist has been read
            } else {
                _show_status(tr("Could not load playlist channels."));
            }
        }
    } catch (const std::exception& e) {
        _show_render_error(e);
    }
    // A newer render or load has the cursor now.
    if (generation == _render_generation)
        unsetCursor();
}

void TVGuideWindow::_render_playlist_rows(const QString& key, const EpgIndex& epg_index,
                                          const std::vector<Channel>& channels,
                                          quint64 generation) {
    // Copies: the steps yield to the event loop, which may replace both.
    GuideDayRowsBuilder rows = GuideDayRowsBuilder::playlist(channels, epg_index, _get_day_start(),
                                                             _source_offset_hours(key));
    if (!_build_day_rows(rows, generation))
        return;
    // Reached only by a pass that ran to its end, so an abandoned one cannot overwrite the mapping
    // of the render that replaced it.
    _playback_mapping = rows.mapping();
    debug_print(QStringLiteral("[TVGuide] Loaded %1 playlist channels with EPG data for this day")
                    .arg(_channels.size()));
    _load_channel_icons();
    // No candidates means that no channel's tvg-id is in the index. Candidates without programmes
    // mean that the guide knows the channels but has nothing for this day.
    if (rows.day().candidates == 0)
        _show_status(tr("No channels with EPG data found."));
    else if (_programs.empty())
        _show_status(tr("No programs for this day."));
    else
        _hide_status();
}

void TVGuideWindow::_render_xtream_epg_data(const QString& key, const EpgIndex& epg_index) {
    // Taken as it stands, since _render_epg_data has just raised it for this render.
    const quint64 generation = _render_generation;
    GuideDayRowsBuilder rows = GuideDayRowsBuilder::xtream(
        epg_index, host._epg_channel_names(key), host._epg_channel_logos(key), _get_day_start(),
        _source_offset_hours(key));
    // Read before the steps run. They yield to the event loop, where the host may replace the
    // index behind this reference.
    const bool no_channels = epg_index.empty();
    if (!_build_day_rows(rows, generation))
        return;
    // Xtream rows carry no url, so what to play for them is worked out separately once the rows
    // are known.
    _build_xtream_playback_mapping(key);
    _load_channel_icons();
    if (no_channels)
        _show_status(tr("No channels in EPG."));
    else if (_channels.empty())
        _show_status(tr("No programs for this day."));
    else
        _hide_status();
    unsetCursor();
}

// Runs the builder in bursts, with a turn of the event loop after each. Once a screenful is found,
// or the pass has ended with fewer, the new rows replace the old ones in one go; later bursts
// append to them. False means that another render has taken over and owns the rows now, so the
// caller must leave the grid, the mapping and the status alone.
bool TVGuideWindow::_build_day_rows(GuideDayRowsBuilder& rows, quint64 generation) {
    const size_t first_screen = static_cast<size_t>(_first_screen_rows());
    // _step_clock counts in nanoseconds: a budget of 5 ms would be 5000000.
    const qint64 budget = qint64(STEP_BUDGET_MS) * 1000000;
    bool shown = false;
    _finding_rows = true;
    while (true) {
        const qint64 started = _step_clock();
        while (!rows.done()) {
            // A step runs before the clock is read, so each burst gets at least one item further
            // even when a single step outlasts the budget.
            rows.step();
            // The burst ends early here so that the first screen is shown at once instead of after
            // the rest of the budget.
            if (!shown && rows.found() >= first_screen)
                break;
            if (_step_clock() - started >= budget)
                break;
        }
        if (shown) {
            _append_day_rows(rows);
        } else if (rows.done() || rows.found() >= first_screen) {
            // The rows of the old day or source stay until the new ones can fill the screen.
            _channels.clear();
            _programs.clear();
            rows.take_rows(_channels, _programs);
            _hand_day_to_grid();
            shown = true;
            if (!_channels.empty())
                _hide_status();
        }
        if (rows.done()) {
            _finding_rows = false;
            // Rows beyond the first screen are left to the timer. If the window was closed during
            // the pass the timer stays off, and refresh_on_reopen starts it.
            if (!_closing && _fill_cursor < static_cast<int>(_channels.size()))
                _fill_timer->start();
            return true;
        }
        // The steps share the event loop's turns with nothing else of ours: the fill of the rows
        // out of view waits for the last row to be found.
        _fill_timer->stop();
        QApplication::processEvents();
        // A render that took over ran to its end or gave up inside that turn.
        if (generation != _render_generation) {
            _finding_rows = false;
            return false;
        }
    }
}

// Asks which rows would be in view, buffer included, if the list had no end and stood at the top.
// The result's second value is the last such row counted from 0, so a last row of 19 means that 20
// rows fill the screen.
int TVGuideWindow::_first_screen_rows() const {
    return guide_visible_rows(std::numeric_limits<int>::max(), ROW_HEIGHT, 0,
                              timeline_table->viewport()->height(), VISIBLE_BUFFER_ROWS)
               .second +
           1;
}

// Adds the newly found rows below the ones shown. Both tables grow by the same number, or their
// scroll ranges would no longer match. A burst that met only channels without programmes found no
// rows and changes nothing.
void TVGuideWindow::_append_day_rows(GuideDayRowsBuilder& rows) {
    const int known = static_cast<int>(_channels.size());
    rows.take_rows(_channels, _programs);
    const int count = static_cast<int>(_channels.size());
    if (count == known)
        return;
    channel_table->setRowCount(count);
    timeline_table->grid()->append_rows(count - known);
    // Some of the new rows may already lie in view, and no scroll signal would come to build them.
    _build_visible_rows();
}

// Updates stay off until the grid is filled and scrolled, so that the new day is not painted at
// its old scroll position first and then seen to jump.
void TVGuideWindow::_hand_day_to_grid() {
    timeline_table->setUpdatesEnabled(false);
    _populate_tables();
    _scroll_to_now(false, false);
    _update_now_marker();
    timeline_table->setUpdatesEnabled(true);
}

// Only rows in _built_rows are looked at. One that has no item, or whose number lies beyond the
// present channels, is passed over instead of being read out of range.
void TVGuideWindow::_refresh_channel_names() {
    for (const int row : std::as_const(_built_rows))
        if (QTableWidgetItem* item = channel_table->item(row, 0))
            if (row < static_cast<int>(_channels.size()))
                item->setText(_channels[static_cast<size_t>(row)].name);
}

// Whole hours by which the source's programme times are shifted, from its "epg_offset" setting.
// The answer is 0 for an unknown source, for a playlist saved as a plain string and for a setting
// that throws when read, so a bad value does not keep the guide from being shown. It is read for
// each render, so a changed offset needs no new download.
long long TVGuideWindow::_source_offset_hours(const QString& key) const {
    try {
        if (key.startsWith(XTREAM_PREFIX)) {
            const QString name = key.mid(XTREAM_PREFIX.size());
            for (const Json& acc : host._get_xtream_accounts())
                if (json_text(acc, "name") == name)
                    return epg_offset_hours(acc.value("epg_offset", Json()));
            return 0;
        }
        const Json saved = host._get_config_dict("savedPlaylists");
        const std::string name = key.mid(PLAYLIST_PREFIX.size()).toStdString();
        // `saved` is const, and there operator[] must not be used with a key that is missing, so
        // contains has to be asked first.
        if (saved.is_object() && saved.contains(name) && saved[name].is_object())
            return epg_offset_hours(saved[name].value("epg_offset", Json()));
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("[TVGuide] Unreadable guide offset: ") + error_text(e));
    }
    return 0;
}
