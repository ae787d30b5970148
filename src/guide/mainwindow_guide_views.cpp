// The main window's guide views: what is on now for a channel, the now-playing cards of the
// visible sidebar rows and when they are refreshed, the GUI stall watchdog, and the guide
// panel's place and colours.

#include "browser/browser_access.h"
#include "guide/guide_state.h"
#include "guide/guide_views.h"
#include "guide/sidebar_epg_card.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/menu_state.h"
#include "theme/theme.h"
#include "workers/logo_access.h"
#include "xtream/xtream_access.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/pysem.h"
#include "browser/channel_model.h"
#include "guide/epg_item_delegate.h"
#include "guide/epg_sources.h"
#include "platform/app_constants.h"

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

using Json = nlohmann::ordered_json;

namespace {

// Setting an equal sheet again would only make the style recompute the widget.
void set_sheet(QWidget* w, const QString& sheet) {
    if (w->styleSheet() != sheet)
        w->setStyleSheet(sheet);
}

QString colour(const EpgThemeColors& c, const char* key) {
    return c.value(QLatin1String(key));
}

} // namespace

// ---- Now-playing lookup ----

std::optional<EpgNowInfo> MainWindow::_epg_now_info(const QString& channel_name,
                                                    const std::optional<QString>& tvg_id,
                                                    const std::optional<QString>& tvg_name,
                                                    long long offset_hours) {
    const auto list = _match_epg_programmes(channel_name, tvg_id, tvg_name);
    if (!list || list->empty())
        return std::nullopt;
    const auto match = epg_find_now(*list, _epg_now(), offset_hours);
    if (!match)
        return std::nullopt;
    const EpgProgramme& p = (*list)[match->index];
    EpgNowInfo info;
    info.title = p.title;
    info.desc = p.desc;
    info.start = epg_shifted_time(p.start, offset_hours);
    info.end = epg_shifted_time(p.stop, offset_hours);
    info.percent = match->percent;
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
    if (browser::showing_category_list(*_browser) || !sidebar || sidebar->count() == 0)
        return;
    guarded(QStringLiteral("[EPG] Sidebar guide refresh failed: "), [&] {
        long long offset = 0;
        const std::optional<QString> key = _current_epg_key();
        const bool have_key = key && !key->isEmpty();
        const Json& account = xtream::account(*_xtream);
        if (have_key && key->contains(QStringLiteral("xtream::")) && account.is_object() &&
            !account.empty())
            offset = epg_offset_hours(account.value("epg_offset", Json()));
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
        sidebar->setUpdatesEnabled(false);
        try {
            // Cards of rows that left the view first: the rows that came into view reuse them.
            _drop_epg_cards_outside(first, last);
            _refresh_visible_epg_rows(first, last, offset);
        } catch (...) {
            sidebar->setUpdatesEnabled(true);
            throw;
        }
        sidebar->setUpdatesEnabled(true);
    });
}

void MainWindow::_drop_epg_cards_outside(int first, int last) {
    QList<QPersistentModelIndex> kept;
    for (const QPersistentModelIndex& at : std::as_const(_guide->_epg_card_rows)) {
        QListWidgetItem* item = at.isValid() ? sidebar->item(at.row()) : nullptr;
        if (!item || !as_epg_card(sidebar->itemWidget(item)))
            continue;
        if (at.row() >= first && at.row() <= last) {
            kept.append(at);
            continue;
        }
        // Every card costs the list work on each layout and scroll step: only the rows in
        // and around the view keep theirs. Closed rather than replaced by no widget, the card
        // goes back to the row delegate whole, for the next row that comes into view.
        sidebar->closePersistentEditor(item);
        item->setText(epg_row_channel(item->data(browser::SidebarItemRoles::Name).toString(),
                                      item->text(), QVariantMap())
                          .name);
        _restore_sidebar_item_icon(item, _row_meta(item->data(browser::SidebarItemRoles::Record)));
        item->setSizeHint(QSize());
    }
    _guide->_epg_card_rows = kept;
}

std::pair<int, int> MainWindow::_visible_row_range(int buffer) const {
    const int count = sidebar ? sidebar->count() : 0;
    if (count == 0)
        return {0, -1};
    // Asked where a row lies, the list first lays out what changed since its last layout (new
    // cards, new heights). Probing a pending layout, the top probe would meet the rows where
    // they were, miss, and start the range at row 0: cards on thousands of rows at once.
    (void)sidebar->visualItemRect(sidebar->item(0));
    const QWidget* vp = sidebar->viewport();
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

void MainWindow::_init_guide_timers() {
    // Stands until _init_epg_guide makes the reload timer it connects.
    _guide->_epg_auto_timer = new QTimer(this);
    _guide->_epg_startup_reload_pending = false;
    _guide->_visible_epg_refresh_timer = new QTimer(this);
    _guide->_visible_epg_refresh_timer->setInterval(60000);
    connect(_guide->_visible_epg_refresh_timer, &QTimer::timeout, this,
            &MainWindow::_on_visible_epg_refresh_timer);
    _guide->_visible_epg_refresh_timer->start();
    if (STALL_WATCHDOG)
        _start_stall_watchdog();
}

void MainWindow::_init_epg_scroll_timer() {
    _guide->_epg_scroll_timer = new QTimer(this);
    _guide->_epg_scroll_timer->setSingleShot(true);
    _guide->_epg_scroll_timer->setInterval(120);
    connect(_guide->_epg_scroll_timer, &QTimer::timeout, this, &MainWindow::_refresh_visible_epg);
}

void MainWindow::_on_visible_epg_refresh_timer() {
    if (!browser::showing_category_list(*_browser))
        _refresh_visible_epg();
}

void MainWindow::_on_sidebar_scroll_epg(int /*_value*/) {
    if (browser::showing_category_list(*_browser))
        return;
    if (searchEdit && !py_strip(searchEdit->text()).isEmpty())
        return;
    if (_guide->_epg_scroll_timer)
        _guide->_epg_scroll_timer->start();
}

// ---- Cards on the rows ----

QVariantMap MainWindow::_row_meta(const QVariant& meta) {
    return epg_row_meta(meta);
}

void MainWindow::_refresh_visible_epg_rows(int first, int last, long long offset) {
    if (!sidebar)
        return;
    auto* delegate = qobject_cast<EpgItemDelegate*>(sidebar->itemDelegate());
    for (int row = first; row <= last; ++row) {
        QListWidgetItem* item = sidebar->item(row);
        // A placeholder row ("(No watch later items)") is no channel: no card, no icon.
        if (!item || !(item->flags() & Qt::ItemIsEnabled))
            continue;
        const QVariantMap meta = _row_meta(item->data(browser::SidebarItemRoles::Record));
        const EpgRowChannel ch = epg_row_channel(
            item->data(browser::SidebarItemRoles::Name).toString(), item->text(), meta);
        const std::optional<EpgNowInfo> info =
            _epg_now_info(ch.name, ch.tvg_id, ch.tvg_name, offset);
        if (!info) {
            if (sidebar->itemWidget(item))
                sidebar->setItemWidget(item, nullptr);
            item->setText(ch.name);
            _restore_sidebar_item_icon(item, meta);
            item->setSizeHint(QSize());
            continue;
        }
        SidebarEpgCard* card = as_epg_card(sidebar->itemWidget(item));
        const bool is_new = !card;
        if (is_new) {
            // A card that an earlier row gave back is already polished in the viewport.
            card = delegate ? delegate->take_spare_card() : nullptr;
            if (!card) {
                card = static_cast<SidebarEpgCard*>(_make_sidebar_epg_widget());
                // Hidden in the list's viewport from the start: polished once, in its final
                // place.
                card->setParent(sidebar->viewport());
            }
        }
        _style_sidebar_epg_widget(card);
        // The cached logo first, else the row's own icon moves into the card.
        QPixmap pixmap;
        const QString logo = meta.value(QStringLiteral("logo")).toString();
        const QIcon* cached = logos::cached_logo(*_logos, logo);
        if (cached)
            pixmap = cached->pixmap(card->iconLabel->size());
        else if (!item->icon().isNull())
            pixmap = item->icon().pixmap(card->iconLabel->size());
        if (!pixmap.isNull()) {
            _set_sidebar_epg_icon(card, pixmap);
            item->setIcon(QIcon());
            item->setData(Qt::DecorationRole, QVariant());
        }
        card->channelLabel->setText(ch.name);
        card->eventLabel->setText(info->title);
        card->startLabel->setText(epg_clock_text(info->start));
        card->endLabel->setText(epg_clock_text(info->end));
        const int value = epg_progress_value(info->percent);
        if (card->progress->value() != value)
            card->progress->setValue(value);
        const int w = sidebar->viewport()->width() - 10;
        card->setMinimumWidth(w);
        card->setMaximumWidth(w);
        // The size QWidget::adjustSize would give, without its layout pass at the card's old
        // size: the card lays its labels out once, at this size.
        card->ensurePolished();
        QSize fitted = card->sizeHint();
        if (card->layout() && card->layout()->hasHeightForWidth())
            fitted.setHeight(card->layout()->totalHeightForWidth(fitted.width()));
        card->resize(fitted);
        item->setSizeHint(QSize(w, card->sizeHint().height() + 6));
        if (is_new) {
            sidebar->setItemWidget(item, card);
            _guide->_epg_card_rows.append(QPersistentModelIndex(sidebar->model()->index(row, 0)));
        }
    }
}

QWidget* MainWindow::_make_sidebar_epg_widget() const {
    return new SidebarEpgCard();
}

void MainWindow::_style_sidebar_epg_widget(QWidget* widget) const {
    auto* card = qobject_cast<SidebarEpgCard*>(widget);
    if (!card)
        return;
    const ThemePalette& p = _menus->_palette;
    GuideState::EpgCardSheets& sheets = _guide->_epg_card_sheets;
    const QStringList colours = {p.value(QStringLiteral("text"), QStringLiteral("#1a1c1f")),
                                 p.value(QStringLiteral("subtext"), QStringLiteral("#5b6375")),
                                 p.value(QStringLiteral("accent"), QStringLiteral("#2b7cff")),
                                 p.value(QStringLiteral("panel"), QStringLiteral("#ffffff")),
                                 _progress_bar_stylesheet()};
    // The sheets follow from the palette alone: made once for it, not for every card of every
    // pass.
    if (sheets.colours != colours) {
        sheets.colours = colours;
        sheets.channel = QStringLiteral("color:") + colours[0] +
                         QStringLiteral("; font-weight:600; font-size:14px;");
        // The accent as text: darkened or lightened until it reads on the panel.
        sheets.event = QStringLiteral("color:") + theme::readable_on(colours[2], colours[3]) +
                       QStringLiteral("; font-size:12px; padding:2px 0;");
        sheets.time = QStringLiteral("color:") + colours[1] + QStringLiteral("; font-size:11px;");
    }
    set_sheet(card->channelLabel, sheets.channel);
    set_sheet(card->eventLabel, sheets.event);
    set_sheet(card->startLabel, sheets.time);
    set_sheet(card->endLabel, sheets.time);
    set_sheet(card->progress, colours[4]);
}

void MainWindow::_set_sidebar_epg_icon(QWidget* widget, const QIcon& icon,
                                       const QPixmap& pixmap) const {
    auto* card = qobject_cast<SidebarEpgCard*>(widget);
    if (!card || !card->iconLabel)
        return;
    const QSize size = card->iconLabel->size();
    QPixmap pm = pixmap;
    if (!icon.isNull() && pm.isNull())
        pm = icon.pixmap(size);
    if (pm.isNull())
        return;
    const QPixmap scaled = pm.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return;
    card->iconLabel->setPixmap(scaled);
    card->iconLabel->show();
}

void MainWindow::_set_sidebar_epg_icon(QWidget* widget, const QPixmap& pixmap) const {
    _set_sidebar_epg_icon(widget, QIcon(), pixmap);
}

void MainWindow::_restore_sidebar_item_icon(QListWidgetItem* item, const QVariant& meta) {
    if (!item || !item->icon().isNull())
        return;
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
    if (const QIcon* icon = logos::default_row_icon(*_logos);
        icon && !xtream::in_catalogue(*_xtream))
        item->setIcon(*icon);
}

// ---- GUI stall watchdog ----

namespace {

qint64 stall_reading(const GuideState& g) {
    return g._stall_clock_ms ? g._stall_clock_ms() : g._stall_clock->elapsed();
}

} // namespace

void MainWindow::_start_stall_watchdog() {
    _guide->_stall_worst_ms = 0.0;
    _guide->_stall_over_100 = 0;
    _guide->_stall_clock = std::make_unique<QElapsedTimer>();
    _guide->_stall_clock->start();
    _guide->_stall_last = stall_reading(*_guide);
    _guide->_stall_timer = new QTimer(this);
    _guide->_stall_timer->setInterval(16);
    connect(_guide->_stall_timer, &QTimer::timeout, this, &MainWindow::_on_stall_tick);
    _guide->_stall_timer->start();
}

void MainWindow::_on_stall_tick() {
    if (!_guide->_stall_clock)
        return;
    const qint64 now = stall_reading(*_guide);
    const qint64 gap = now - _guide->_stall_last;
    _guide->_stall_last = now;
    if (static_cast<double>(gap) > _guide->_stall_worst_ms)
        _guide->_stall_worst_ms = static_cast<double>(gap);
    if (gap > 100) {
        ++_guide->_stall_over_100;
        debug_print(QStringLiteral("[STALL] GUI thread blocked %1 ms").arg(gap));
    }
}

QVariantMap MainWindow::stall_report() const {
    return {{QStringLiteral("worst_ms"), _guide->_stall_worst_ms},
            {QStringLiteral("over_100ms"), _guide->_stall_over_100},
            {QStringLiteral("sizehint_calls"), EPG_SIZEHINT_CALLS.load()}};
}

void MainWindow::reset_stall_report() {
    _guide->_stall_worst_ms = 0.0;
    _guide->_stall_over_100 = 0;
    if (_guide->_stall_clock)
        _guide->_stall_last = stall_reading(*_guide);
}

// ---- Guide panel layout ----

void MainWindow::_layout_epg_panel() {
    if (!epgPanel || !video_container)
        return;
    const QRect place = epg_panel_geometry(video_container->rect().size());
    epgPanel->setGeometry(place);
    if (epgTitle) {
        // Whether the logo is set to show, also while the panel itself is still hidden.
        const std::optional<int> logo =
            epgLogo && !epgLogo->isHidden() ? std::optional<int>(epgLogo->width()) : std::nullopt;
        const std::optional<int> close =
            epgCloseButton ? std::optional<int>(epgCloseButton->width()) : std::nullopt;
        epgTitle->setMaximumWidth(epg_title_max_width(place.width(), logo, close));
    }
    if (!epgPanel->isHidden())
        epgPanel->raise();
}

// ---- Guide panel theme ----

void MainWindow::_apply_epg_theme() {
    if (!epgPanel || !epgTitle || !epgList || !epgStatus)
        return;
    const EpgThemeColors c = _get_epg_theme_colors();
    const QString radius = QStringLiteral("8");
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
    _restyle_epg_items();
}

void MainWindow::_restyle_epg_items() {
    if (!epgList)
        return;
    const EpgThemeColors c = _get_epg_theme_colors();
    for (int i = 0; i < epgList->count(); ++i) {
        QWidget* w = epgList->itemWidget(epgList->item(i));
        if (!w)
            continue;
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
    epgList->viewport()->update();
}
