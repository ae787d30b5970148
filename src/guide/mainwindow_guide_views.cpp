// The main window's guide views: what is on now for a channel, the now-playing cards of the
// visible sidebar rows and when they are refreshed, the GUI stall watchdog, and the guide
// panel's place and colours.

#include "browser/browser_access.h"
#include "guide/guide_state.h"
#include "guide/guide_views.h"
#include "guide/sidebar_epg_card.h"
#include "logos/logo_access.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/menu_state.h"
#include "theme/theme.h"
#include "xtream/xtream_access.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/pysem.h"
#include "browser/channel_model.h"
#include "guide/epg_item_delegate.h"
#include "guide/epg_sources.h"
#include "platform/app_constants.h"
#include "platform/runtime_timing.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <utility>

using Json = nlohmann::ordered_json;

namespace {

QString colour(const EpgThemeColors& c, const char* key) {
    return c.value(QLatin1String(key));
}

} // namespace

// ---- Now-playing lookup ----

std::optional<EpgNowInfo> MainWindow::_epg_now_info(const QString& channel_name,
                                                    const std::optional<QString>& tvg_id,
                                                    const std::optional<QString>& tvg_name,
                                                    long long offset_hours) {
    // The guide entries come from one match on the channel's name and its two optional ids. A
    // missing list and an empty one end alike, with no result, so a caller sees a single "nothing
    // on now" answer.
    const auto list = _match_epg_programmes(channel_name, tvg_id, tvg_name);
    if (!list || list->empty())
        return std::nullopt;
    // The search gets the unshifted list together with the offset and answers with an index into
    // that same list. The entry must therefore be read from this list, not from a filtered or
    // sorted copy.
    const auto match = epg_find_now(*list, _epg_now(), offset_hours);
    if (!match)
        return std::nullopt;
    const EpgProgramme& p = (*list)[match->index];
    EpgNowInfo info;
    info.title = p.title;
    info.desc = p.desc;
    // Both times are moved by the offset the search used, so the clock times on the card agree
    // with the programme that was picked.
    info.start = epg_shifted_time(p.start, offset_hours);
    info.end = epg_shifted_time(p.stop, offset_hours);
    info.percent = match->percent;
    // Logged before the fallback title goes in, so an entry without a title shows up as such in
    // the debug output.
    if (debug_enabled())
        debug_print(epg_now_debug_line(info));
    if (info.title.isEmpty())
        info.title = tr("Now playing");
    return info;
}

QString MainWindow::_epg_progress_bar(double percent, int width) const {
    return epg_progress_text(percent, width);
}

// ---- Visible-row refresh ----

void MainWindow::_refresh_visible_epg() {
    // Rows of the category list are not channels, so no guide lookup is made for them.
    if (browser::showing_category_list(*_browser) || !sidebar || sidebar->count() == 0)
        return;
    guarded(QStringLiteral("[EPG] Sidebar guide refresh failed: "), [&] {
        // The offset stays 0 unless the current guide key leads to a stored setting. An account's
        // value is taken first. For a key that starts with "playlist::" the saved playlist's own
        // value replaces it, if an entry of that name exists.
        long long offset = 0;
        const std::optional<QString> key = _current_epg_key();
        const bool have_key = key && !key->isEmpty();
        const Json& account = xtream::account(*_xtream);
        if (have_key && key->contains(QStringLiteral("xtream::")) && account.is_object() &&
            !account.empty())
            offset = epg_offset_hours(account.value("epg_offset", Json()));
        // Asked for before any row is looked up, since the row loop further down matches its
        // channels against the guide data.
        if (have_key)
            _ensure_epg_index_loaded(key);
        if (have_key && key->startsWith(QStringLiteral("playlist::"))) {
            // The entry whose guide is shown gives the offset: the key names it.
            const Json playlists = _get_config_dict("savedPlaylists");
            const std::string name = epg_key_name(*key).toStdString();
            if (playlists.is_object() && playlists.contains(name) && playlists[name].is_object())
                offset = epg_offset_hours(playlists[name].value("epg_offset", Json()));
        }
        const auto [first, last] = _visible_row_range();
        // Painting is held back while the rows change, so a batch of new cards and heights is
        // drawn once instead of row by row. Every way out of the row loop has to switch it on
        // again.
        sidebar->setUpdatesEnabled(false);
        try {
            _refresh_visible_epg_rows(first, last, offset);
        } catch (...) {
            // Without this an exception would leave the list frozen on screen, as Qt does not
            // restore the flag itself. It is thrown on so that the guard around the whole refresh
            // still learns of the failure.
            sidebar->setUpdatesEnabled(true);
            throw;
        }
        sidebar->setUpdatesEnabled(true);
    });
}

// Both ends of the range are inclusive. An empty list gives {0, -1}, for which a loop running from
// first while row <= last does nothing. Otherwise the rows at the top and bottom of the viewport
// are probed, and the range is worked out from what the probes hit.
std::pair<int, int> MainWindow::_visible_row_range(int buffer) const {
    const int count = sidebar ? sidebar->count() : 0;
    if (count == 0)
        return {0, -1};
    // Asked where a row lies, the list first lays out what changed since its last layout (new
    // cards, new heights). Probing a pending layout, the top probe would meet the rows where
    // they were, miss, and start the range at row 0: cards on thousands of rows at once.
    (void)sidebar->visualItemRect(sidebar->item(0));
    const QWidget* vp = sidebar->viewport();
    // The probe point is in viewport coordinates, 4 pixels in from the left edge. It finds nothing
    // where no row lies: with three short rows in a tall viewport the bottom probe misses, and the
    // range is then estimated from a row height.
    const auto row_at = [this](int y) -> std::optional<int> {
        QListWidgetItem* item = sidebar->itemAt(4, y);
        return item ? std::optional<int>(sidebar->row(item)) : std::nullopt;
    };
    const std::optional<int> top = row_at(4);
    const std::optional<int> bottom = row_at(epg_bottom_probe_y(vp->height()));
    // The first row's height is asked only when the estimate needs it.
    const int first_height = bottom ? 0 : sidebar->sizeHintForRow(std::max(0, top.value_or(0)));
    return epg_visible_row_range(count, top, bottom, vp->height(), first_height, buffer);
}

namespace {
// The watchdog's last reading before its first tick.
constexpr qint64 STALL_NOT_STARTED = -1;
} // namespace

// Every timer made here has the window as its parent, so Qt deletes it with the window. The guide
// state only holds pointers to them.
void MainWindow::_init_guide_timers() {
    // Stands until _init_epg_guide makes the reload timer it connects.
    _guide->_epg_auto_timer = new QTimer(this);
    _guide->_epg_startup_reload_pending = false;
    _guide->_visible_epg_refresh_timer = new QTimer(this);
    // One minute between refreshes keeps the progress bars moving and changes the programme on a
    // card without any action by the user.
    _guide->_visible_epg_refresh_timer->setInterval(60000);
    connect(_guide->_visible_epg_refresh_timer, &QTimer::timeout, this,
            &MainWindow::_on_visible_epg_refresh_timer);
    _guide->_visible_epg_refresh_timer->start();
    if (STALL_WATCHDOG)
        _start_stall_watchdog();
}

// Scrolling is answered once it pauses. The timer is single-shot and each scroll step starts it
// afresh, so steps at 0, 50 and 100 ms lead to one refresh at about 220 ms, not three.
void MainWindow::_init_epg_scroll_timer() {
    _guide->_epg_scroll_timer = new QTimer(this);
    _guide->_epg_scroll_timer->setSingleShot(true);
    _guide->_epg_scroll_timer->setInterval(120);
    connect(_guide->_epg_scroll_timer, &QTimer::timeout, this, &MainWindow::_refresh_visible_epg);
}

// Unlike the scroll handler, this goes ahead while there is text in the search box, so filtered
// rows still get their minute refresh.
void MainWindow::_on_visible_epg_refresh_timer() {
    if (!browser::showing_category_list(*_browser))
        _refresh_visible_epg();
}

void MainWindow::_on_sidebar_scroll_epg(int /*_value*/) {
    if (browser::showing_category_list(*_browser))
        return;
    // With a search text entered, scrolling asks for no refresh. Text made up only of blanks does
    // not count as a search.
    if (searchEdit && !py_strip(searchEdit->text()).isEmpty())
        return;
    // Starting a running QTimer restarts its interval, and that is what puts the refresh off until
    // the scrolling pauses.
    if (_guide->_epg_scroll_timer)
        _guide->_epg_scroll_timer->start();
}

// ---- Cards on the rows ----

QVariantMap MainWindow::_row_meta(const QVariant& meta) {
    return epg_row_meta(meta);
}

// Brings the rows from first to last, both included, in line with the guide: a row with a current
// programme gets a card, one without goes back to its plain form. Rows outside the range are left
// as they are, including cards from an earlier call.
void MainWindow::_refresh_visible_epg_rows(int first, int last, long long offset) {
    if (!sidebar)
        return;
    // Persistent indexes follow their rows when others are inserted or removed above them, and
    // turn invalid when their own row goes. Plain row numbers would come to point at other
    // channels.
    QList<QPersistentModelIndex> carded;
    for (int row = first; row <= last; ++row) {
        QListWidgetItem* item = sidebar->item(row);
        // A placeholder row ("(No watch later items)") is no channel: no card, no icon. Nor is
        // a row of a long list still to be filled: its fill brings what it shows.
        if (!item || !(item->flags() & Qt::ItemIsEnabled) || _sidebar_row_awaits_fill(row))
            continue;
        const QVariantMap meta = _row_meta(item->data(browser::SidebarItemRoles::Record));
        const EpgRowChannel ch = epg_row_channel(
            item->data(browser::SidebarItemRoles::Name).toString(), item->text(), meta);
        const std::optional<EpgNowInfo> info =
            _epg_now_info(ch.name, ch.tvg_id, ch.tvg_name, offset);
        // A widget on the row (none of ours) would cover the row's own form or its card.
        if (sidebar->itemWidget(item))
            sidebar->setItemWidget(item, nullptr);
        // Undoes everything a card changed on the row: the text, the icon that moved into the
        // card, and the height. An invalid QSize drops the fixed size hint, so the row is measured
        // in the usual way again.
        if (!info) {
            clear_epg_card(item);
            item->setText(ch.name);
            _restore_sidebar_item_icon(item, meta);
            item->setSizeHint(QSize());
            continue;
        }
        // A card already on the row is updated, not made again: its logo stays.
        SidebarEpgCard card = epg_card_of(item).value_or(_make_sidebar_epg_widget());
        // Done for reused cards as well as new ones, so after a change of theme the old cards take
        // the new colours at their next refresh.
        _style_sidebar_epg_widget(card);
        // The cached logo first, else the row's own icon moves into the card.
        const QSize box(CHANNEL_ICON_W, CHANNEL_ICON_H);
        QPixmap pixmap;
        const QString logo = meta.value(QStringLiteral("logo")).toString();
        const QIcon* cached = logos::cached_logo(*_logos, logo);
        if (cached)
            pixmap = cached->pixmap(box);
        else if (!item->icon().isNull())
            pixmap = item->icon().pixmap(box);
        // On a later refresh the row's icon has already moved into the card, so without a cached
        // logo there is no pixmap here. The card then keeps the logo it has.
        if (!pixmap.isNull()) {
            _set_sidebar_epg_icon(card, pixmap);
            // The picture now belongs to the card. An empty row icon is also what lets
            // _restore_sidebar_item_icon act when the programme ends, as it leaves a row that has
            // an icon alone.
            item->setIcon(QIcon());
            item->setData(Qt::DecorationRole, QVariant());
        }
        // The card's contents are filled in before it is measured below, because the height is
        // worked out from the card itself.
        card.channel = ch.name;
        card.event = info->title;
        card.start = epg_clock_text(info->start);
        card.end = epg_clock_text(info->end);
        card.progress = epg_progress_value(info->percent);
        // The row's height follows from the card's own layout at the card's width, so the
        // card always lies inside its row.
        const int w = epg_card_width(sidebar->viewport()->width());
        const int h = epg_card_layout(card, w, sidebar->font()).height;
        // The card was a local copy up to here. Changes made to it reach the row only through this
        // call, so any new field has to be set above it.
        set_epg_card(item, card);
        // The row is 6 pixels higher than the card: a card measured at 58 gives a row of 64.
        item->setSizeHint(QSize(w, h + 6));
        carded.append(QPersistentModelIndex(sidebar->model()->index(row, 0)));
    }
    // Replaces the former list as a whole, so it names just the rows given a card in this pass. If
    // a row throws, this line is not reached and the former list stands.
    _guide->_epg_card_rows = carded;
}

SidebarEpgCard MainWindow::_make_sidebar_epg_widget() const {
    return SidebarEpgCard();
}

// Sets colours only and leaves texts, logo and progress alone, so it can be used on a card already
// in use. Each palette lookup has a fallback for a palette that lacks the key.
void MainWindow::_style_sidebar_epg_widget(SidebarEpgCard& card) const {
    const ThemePalette& p = _menus->_palette;
    const QString panel = p.value(QStringLiteral("panel"), QStringLiteral("#ffffff"));
    card.channel_colour = QColor(p.value(QStringLiteral("text"), QStringLiteral("#1a1c1f")));
    // The accent as text, readable on the panel and on the playing row's selection.
    card.event_colour = QColor(theme::card_title_colour(p));
    card.time_colour = QColor(p.value(QStringLiteral("subtext"), QStringLiteral("#5b6375")));
    // The order of the list matters: track, border, then the filled part. Reading with value()
    // gives an empty string for a missing entry, and so an invalid colour, where indexing would
    // read past the end.
    const QStringList bar = _progress_bar_colours();
    card.bar_track = QColor(bar.value(0));
    card.bar_border = QColor(bar.value(1));
    card.bar_chunk = QColor(bar.value(2));
}

// The pixmap takes precedence, and the icon is rendered only when the pixmap is null. If neither
// gives a picture, the card's present logo is left untouched.
void MainWindow::_set_sidebar_epg_icon(SidebarEpgCard& card, const QIcon& icon,
                                       const QPixmap& pixmap) const {
    const QSize size(CHANNEL_ICON_W, CHANNEL_ICON_H);
    QPixmap pm = pixmap;
    if (!icon.isNull() && pm.isNull())
        pm = icon.pixmap(size);
    if (pm.isNull())
        return;
    // The logo is fitted inside the box with its proportions kept, so it may be smaller than the
    // box in one direction. In a square box a 200 by 100 picture comes out half as high as it is
    // wide.
    const QPixmap scaled = pm.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return;
    card.logo = scaled;
}

void MainWindow::_set_sidebar_epg_icon(SidebarEpgCard& card, const QPixmap& pixmap) const {
    _set_sidebar_epg_icon(card, QIcon(), pixmap);
}

// Picks an icon for a row that has none, in a fixed order: the cached logo, then a queued
// download, then the default icon. A row waiting for its download stays without an icon meanwhile.
void MainWindow::_restore_sidebar_item_icon(QListWidgetItem* item, const QVariant& meta) {
    if (!item || !item->icon().isNull())
        return;
    // Data that is not a map counts as having no logo, which leads on to the default icon.
    const QString logo = meta.metaType() == QMetaType::fromType<QVariantMap>()
                             ? meta.toMap().value(QStringLiteral("logo")).toString()
                             : QString();
    if (!logo.isEmpty()) {
        if (const QIcon* cached = logos::cached_logo(*_logos, logo)) {
            item->setIcon(*cached);
            return;
        }
        // The queue sets it on the row when it arrives.
        queue_icon(logo, item);
        start_icon_queue();
        return;
    }
    // Reached only by rows that name no logo. While the catalogue is open they stay without an
    // icon.
    if (const QIcon* icon = logos::default_row_icon(*_logos);
        icon && !xtream::in_catalogue(*_xtream))
        item->setIcon(*icon);
}

// ---- GUI stall watchdog ----

namespace {

// A clock function set in the guide state takes the place of the real timer. The timer is used
// without a null check here, so callers first make sure that _stall_clock exists.
qint64 stall_reading(const GuideState& g) {
    return g._stall_clock_ms ? g._stall_clock_ms() : g._stall_clock->elapsed();
}

} // namespace

void MainWindow::_start_stall_watchdog() {
    _guide->_stall_worst_ms = 0.0;
    _guide->_stall_over_100 = 0;
    _guide->_stall_clock = std::make_unique<QElapsedTimer>();
    _guide->_stall_clock->start();
    // Its first tick is its start: it times turns of the event loop, and the rest of the
    // window's construction and its first show come before the loop's first turn.
    _guide->_stall_last = STALL_NOT_STARTED;
    _guide->_stall_timer = new QTimer(this);
    // With a free event loop the ticks come about 16 ms apart. A tick can only be delivered when
    // the loop turns, so a longer gap shows how long something held the GUI thread.
    _guide->_stall_timer->setInterval(16);
    connect(_guide->_stall_timer, &QTimer::timeout, this, &MainWindow::_on_stall_tick);
    _guide->_stall_timer->start();
}

// Measures the time since the previous tick, the timer's own interval included. Readings of 1000,
// 1016 and 1266 give gaps of 16 and 250: the worst becomes 250 and the count of long stalls goes
// up by one.
void MainWindow::_on_stall_tick() {
    if (!_guide->_stall_clock)
        return;
    const qint64 now = stall_reading(*_guide);
    // Stores the new reading and hands back the old one in one step, so the first tick, which
    // returns just below, still leaves a starting point for the second.
    const qint64 last = std::exchange(_guide->_stall_last, now);
    if (last == STALL_NOT_STARTED)
        return;
    const qint64 gap = now - last;
    if (static_cast<double>(gap) > _guide->_stall_worst_ms)
        _guide->_stall_worst_ms = static_cast<double>(gap);
    runtime::mark_gui_turn(gap);
    // The limit is exclusive: a gap of exactly 100 ms is neither counted nor logged, though it can
    // still be the worst one.
    if (gap > 100) {
        ++_guide->_stall_over_100;
        debug_print(QStringLiteral("[STALL] GUI thread blocked %1 ms").arg(gap));
    }
}

// The size hint count is a global counter that reset_stall_report does not set back. To measure a
// single stretch of time, compare two reports.
QVariantMap MainWindow::stall_report() const {
    return {{QStringLiteral("worst_ms"), _guide->_stall_worst_ms},
            {QStringLiteral("over_100ms"), _guide->_stall_over_100},
            {QStringLiteral("sizehint_calls"), EPG_SIZEHINT_CALLS.load()}};
}

void MainWindow::reset_stall_report() {
    _guide->_stall_worst_ms = 0.0;
    _guide->_stall_over_100 = 0;
    // Takes a fresh reading so that the next gap starts at the reset. Otherwise time spent before
    // it would be charged to the new report.
    if (_guide->_stall_clock)
        _guide->_stall_last = stall_reading(*_guide);
}

// ---- Guide panel layout ----

void MainWindow::_layout_epg_panel() {
    if (!epgPanel || !video_container)
        return;
    // The place is worked out from the size of the video container alone, so this has to run again
    // whenever that size changes.
    const QRect place = epg_panel_geometry(video_container->rect().size());
    epgPanel->setGeometry(place);
    if (epgTitle) {
        // Whether the logo is set to show, also while the panel itself is still hidden.
        const std::optional<int> logo =
            epgLogo && !epgLogo->isHidden() ? std::optional<int>(epgLogo->width()) : std::nullopt;
        const std::optional<int> close =
            epgCloseButton ? std::optional<int>(epgCloseButton->width()) : std::nullopt;
        // The title may only take the width that the logo and the close button leave. Either one
        // is passed as absent when it does not exist, so no room is kept for it.
        epgTitle->setMaximumWidth(epg_title_max_width(place.width(), logo, close));
    }
    // Raised above its sibling widgets so that they do not cover it. A hidden panel needs no place
    // in the stacking order yet.
    if (!epgPanel->isHidden())
        epgPanel->raise();
}

// ---- Guide panel theme ----

void MainWindow::_apply_epg_theme() {
    // The panel, title, list and status must all exist before anything is styled. The logo is
    // optional and is checked where it is used.
    if (!epgPanel || !epgTitle || !epgList || !epgStatus)
        return;
    const EpgThemeColors c = _get_epg_theme_colors();
    const QString radius = QStringLiteral("8");
    // The selector ties the sheet to the object name epgPanel. Without it, Qt would pass the
    // background and border on to every child widget of the panel.
    epgPanel->setStyleSheet(QStringLiteral("#epgPanel { background: ") + colour(c, "panel_bg") +
                            QStringLiteral("; border: 1px solid ") + colour(c, "panel_border") +
                            QStringLiteral("; border-radius: ") + radius + QStringLiteral("px; }"));
    epgTitle->setStyleSheet(
        QStringLiteral("color: ") + colour(c, "title_text") +
        QStringLiteral("; font-weight: 700; padding: 4px 8px; border-radius: ") + radius +
        QStringLiteral("px; background: ") + colour(c, "title_bg") +
        QStringLiteral("; border: 1px solid ") + colour(c, "title_border") + QStringLiteral(";"));
    epgList->setStyleSheet(
        QStringLiteral("QListWidget { background-color: ") + colour(c, "list_bg") +
        QStringLiteral("; color: ") + colour(c, "text") + QStringLiteral("; border: 1px solid ") +
        colour(c, "list_border") + QStringLiteral("; border-radius: ") + radius +
        QStringLiteral("px; }QListWidget::item { padding: 6px; }QListWidget::item:selected { "
                       "background: ") +
        colour(c, "selected_bg") + QStringLiteral("; color: ") + colour(c, "text") +
        QStringLiteral("; border-radius: ") + radius + QStringLiteral("px; border: 1px solid ") +
        colour(c, "selected_border") + QStringLiteral("; }"));
    epgStatus->setStyleSheet(QStringLiteral("color: ") + colour(c, "status_text") +
                             QStringLiteral(";"));
    if (epgLogo)
        epgLogo->setStyleSheet(QStringLiteral("border: 1px solid ") + colour(c, "logo_border") +
                               QStringLiteral("; border-radius: ") + radius +
                               QStringLiteral("px; background: ") + colour(c, "logo_bg") +
                               QStringLiteral(";"));
    const QString close_sheet =
        QStringLiteral("QPushButton { background: ") + colour(c, "close_bg") +
        QStringLiteral("; color: ") + colour(c, "close_text") +
        QStringLiteral("; border: none; border-radius: 4px; padding: 4px 6px; }QPushButton:hover "
                       "{ background: ") +
        colour(c, "close_hover") + QStringLiteral("; }");
    for (QPushButton* button : epgPanel->findChildren<QPushButton*>()) {
        // The close button is recognised by its text, so changing that text in the interface means
        // changing it here too. Other buttons in the panel keep their own style.
        if (button->text() != QLatin1String("X"))
            continue;
        button->setStyleSheet(close_sheet);
        button->update();
    }
    epgPanel->update();
    epgTitle->update();
    epgStatus->update();
    epgList->update();
    if (epgLogo)
        epgLogo->update();
    // The widgets on the list's rows carry style sheets with the colours written into them, so the
    // list's new sheet alone would not recolour them.
    _restyle_epg_items();
}

// Fetches the colours itself, so it can also be called alone, for instance after the rows have
// been rebuilt.
void MainWindow::_restyle_epg_items() {
    if (!epgList)
        return;
    const EpgThemeColors c = _get_epg_theme_colors();
    for (int i = 0; i < epgList->count(); ++i) {
        QWidget* w = epgList->itemWidget(epgList->item(i));
        if (!w)
            continue;
        // The row's object name decides its look: the current programme gets a filled, bordered
        // box, and the others stay transparent so that the list's background shows through.
        const bool current = w->objectName() == QLatin1String("epg_current_item");
        QString text;
        QString sub;
        if (current) {
            w->setStyleSheet(QStringLiteral("background: ") + colour(c, "current_bg") +
                             QStringLiteral("; border: 1px solid ") + colour(c, "current_border") +
                             QStringLiteral("; border-radius: 6px;"));
            text = colour(c, "current_text");
            sub = colour(c, "current_subtext");
        } else {
            w->setStyleSheet(QStringLiteral("background: transparent;"));
            text = colour(c, "text");
            sub = colour(c, "subtext");
        }
        // The labels are told apart only by their order among the row's children. The first two
        // take the main text colour and the third the subdued one, while any further label keeps
        // its style. Whoever changes the order in which a row's labels are created must change
        // this too.
        const QList<QLabel*> labels = w->findChildren<QLabel*>();
        for (qsizetype pos = 0; pos < labels.size(); ++pos) {
            QLabel* label = labels[pos];
            if (pos == 0)
                label->setStyleSheet(QStringLiteral("font-weight: 600; padding: 2px 4px; color: ") +
                                     text +
                                     QStringLiteral("; background: transparent; border: none;"));
            else if (pos == 1)
                label->setStyleSheet(QStringLiteral("font-size: 13px; padding: 2px 4px; color: ") +
                                     text +
                                     QStringLiteral("; background: transparent; border: none;"));
            else if (pos == 2)
                label->setStyleSheet(QStringLiteral("color: ") + sub +
                                     QStringLiteral("; font-size: 12px; padding: 3px 4px; "
                                                    "background: transparent; border: none;"));
            label->update();
        }
        w->update();
    }
    epgList->update();
    // The rows are painted on the viewport, which is a widget of its own inside the list, so it is
    // asked to repaint as well.
    epgList->viewport()->update();
}
