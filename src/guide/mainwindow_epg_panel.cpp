// The guide panel over the video: the live guide context that names its channel, closing it and
// its header logo, the TV Guide command with the listing from the cached guide, the fitting of
// its rows to the list's width, the channel list's guide entries, and the listing from an
// Xtream server's short guide.

#include "guide/epg_panel_state.h"
#include "guide/guide_state.h"
#include "logos/logo_access.h"
#include "mainwindow/mainwindow.h"
#include "playback/playback_access.h"
#include "xtream/xtream_access.h"

#include "adverts/watermark_label.h"
#include "base/debug.h"
#include "base/guarded.h"
#include "base/json_text.h"
#include "base/json_variant.h"
#include "base/prompter.h"
#include "base/pysem.h"
#include "browser/channel_model.h"
#include "guide/epg_panel_rules.h"
#include "guide/epg_sources.h"
#include "guide/guide_views.h"
#include "theme/theme.h"
#include "video/mpv_widget.h"

#include <QAction>
#include <QDateTime>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

using Json = nlohmann::ordered_json;

namespace {

namespace Roles = browser::SidebarItemRoles;

using epg_panel::member;

// Null becomes nullopt, while a value that is neither null nor text is written out as JSON, so a
// numeric guide id 42 is looked up as "42".
std::optional<QString> optional_text(const Json& value) {
    if (value.is_null())
        return std::nullopt;
    return value.is_string() ? json_text(value) : QString::fromStdString(value.dump());
}

// The bare None keeps an absent id apart from an empty one, which prints as a pair of quotes.
QString none_or(const std::optional<QString>& v) {
    return v ? epg_quoted_literal(*v) : QStringLiteral("None");
}

// The times are the guide's own, without the source's offset, so a log line can differ from the
// times in the listing.
QString programme_repr(const EpgProgramme& p) {
    return QLatin1Char('(') + py_float_repr(p.start) + QStringLiteral(", ") +
           py_float_repr(p.stop) + QStringLiteral(", ") + epg_quoted_literal(p.title) +
           QStringLiteral(", ") + epg_quoted_literal(p.desc) + QLatin1Char(')');
}

// A row's record as JSON; an empty record when the row holds no map.
Json record_json(const QVariant& v) {
    return v.typeId() == QMetaType::QVariantMap ? variant_json(v) : Json::object();
}

QString row_name(const QListWidgetItem* item) {
    const QString name = item->data(Roles::Name).toString();
    return name.isEmpty() ? item->text() : name;
}

// The label is made without a parent; the layout it is added to hands it to the row widget, which
// then owns it.
QLabel* row_label(const QString& text, const QString& sheet, QSizePolicy::Policy vertical) {
    auto* label = new QLabel(text);
    // Guide texts are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setStyleSheet(sheet);
    label->setSizePolicy(QSizePolicy::Expanding, vertical);
    return label;
}

} // namespace

// ---- The live guide context ----

Json MainWindow::_live_epg_account(const Json& ctx) const {
    // The account held in a context is resolved against the saved accounts at each use. Both the
    // offset source and the short guide's address go through here.
    return epg_panel::resolve_account(member(ctx, "account"), _get_xtream_accounts());
}

Json MainWindow::_live_epg_offset_source(const Json& ctx) const {
    const Json& account = member(ctx, "account");
    // The context's own account comes first. Without one, the open playlist's entry is used, then
    // the Xtream account in use, and an empty object when there is none.
    if (py_truth(account))
        return _live_epg_account(ctx);
    // A playlist channel: the open playlist's own offset, as its sidebar cards use it.
    const std::optional<QString> key = _current_epg_key();
    if (key && key->startsWith(QStringLiteral("playlist::"))) {
        const Json playlists = _get_config_dict("savedPlaylists");
        const std::string name = epg_key_name(*key).toStdString();
        // The contains test has to stay: reading a missing key of a const JSON object is
        // undefined. A playlist that is not saved gives null and does not fall through to the
        // account below.
        return playlists.contains(name) ? playlists[name] : Json(nullptr);
    }
    if (py_truth(xtream::account(*_xtream)))
        return xtream::account(*_xtream);
    return Json::object();
}

void MainWindow::_set_current_live_epg(const Json& ctx) {
    // Works on a copy, and a value that is no object becomes null, so readers meet either null or
    // an object.
    Json stored = ctx.is_object() ? ctx : Json(nullptr);
    // An empty object is not completed, since readers take emptiness as the sign that no channel
    // has a guide.
    if (stored.is_object() && !stored.empty())
        epg_panel::complete_context(stored, _live_epg_offset_source(stored));
    _guide->_current_live_epg = stored;
    // Clearing the context closes the panel too, as its listing would belong to no channel.
    // Setting another channel's context leaves an open panel as it is.
    if (stored.is_null() || stored.empty())
        _hide_epg_panel();
    // Comes last because it reads the context just stored.
    _update_epg_menu_state();
}

void MainWindow::_update_epg_menu_state() {
    if (!tvGuideAction)
        return;
    const Json& ctx = _guide->_current_live_epg;
    // The command follows the context alone; whether the guide has programmes for the channel
    // shows when it is opened.
    tvGuideAction->setEnabled(ctx.is_object() && !ctx.empty());
}

// Fills in a missing context from the catalogue page on view, by looking for the item whose
// address is the one playing. An existing context is left alone, and nothing is set when the page
// is not a live one or nothing plays.
void MainWindow::_ensure_current_live_epg() {
    const Json& current = _guide->_current_live_epg;
    if (current.is_object() && !current.empty())
        return;
    if (!xtream::in_catalogue(*_xtream) || xtream::kind_on_view(*_xtream) != QStringLiteral("live"))
        return;
    const std::optional<QString> url =
        videoWidget ? videoWidget->current_url.get() : std::optional<QString>();
    if (!url || url->isEmpty())
        return;
    const auto items = xtream::items_on_view(*_xtream);
    if (!items || !items->is_array())
        return;
    for (const Json& item : *items) {
        // The address alone does not decide: the item must be a live one as well.
        if (json_text(item, "url") != *url || json_text(item, "kind") != QLatin1String("live"))
            continue;
        const Json& meta = member(item, "meta");
        Json stream_id = member(item, "stream_id");
        // The item's own field wins and its meta is the fallback. The truth test also treats 0 and
        // an empty text as missing.
        if (!py_truth(stream_id))
            stream_id = member(meta, "stream_id");
        const Json& account = xtream::account(*_xtream);
        if (py_truth(stream_id) && py_truth(account)) {
            QString name = json_text(item, "name");
            // The name falls back from the item to the channel name playback holds, then to the
            // translated "Live", so the panel has something to show.
            if (name.isEmpty())
                name = playback::current_channel_name(*_playback);
            if (name.isEmpty())
                name = tr("Live");
            Json logo = member(item, "logo");
            if (!py_truth(logo))
                logo = member(meta, "logo");
            // The guide id the item's card looks its programmes up by.
            Json tvg_id = member(item, "tvg_id");
            if (!py_truth(tvg_id))
                tvg_id = member(meta, "epg_channel_id");
            // A braced list of pairs that each begin with a text becomes a JSON object. Fields
            // without a value stay in it as null.
            _set_current_live_epg(Json{{"stream_id", stream_id},
                                       {"account", account},
                                       {"tvg_id", tvg_id},
                                       {"channel_name", name.toStdString()},
                                       {"logo", logo}});
        }
        // The first item with the address ends the search, even when it lacks a stream id or
        // account, so later duplicates are not tried.
        return;
    }
}

// ---- Closing and the header logo ----

void MainWindow::_hide_epg_panel() {
    if (!epgPanel)
        return;
    epgPanel->hide();
    // Without this, a later index update would still find a listing to redraw.
    _epg_panel->_shown_cached_ctx = nullptr;
    _set_watermark_clickable(true);
    // The short guide hides the watermark overlay while it opens, so the overlay is laid out again
    // on closing.
    _layout_watermark_overlay();
}

void MainWindow::_update_epg_header_logo(const Json& ctx) {
    if (!epgLogo)
        return;
    // The channel's own logo only: the list's current row may be another channel.
    const QString url = json_text(ctx, "logo");
    // Stays empty unless the logo is at hand. The final call then hides the label, so the previous
    // channel's logo does not remain beside the new title.
    std::optional<QPixmap> pixmap;
    if (const QIcon* cached = logos::cached_logo(*_logos, url)) {
        _queue_header_logo(QString());
        // A logo that cannot be rendered is dropped here, so the listing being built goes on
        // without it.
        try {
            pixmap = cached->pixmap(epgLogo->size());
        } catch (...) {
            pixmap.reset();
        }
    } else {
        // Not in yet: fetched like a row's, and shown once it comes.
        _queue_header_logo(url);
    }
    _show_epg_header_pixmap(pixmap);
}

// The cache is asked again by address, and the logo label is hidden when the icon is not there
// after all.
void MainWindow::_on_epg_header_logo_ready(const QString& logo_url) {
    if (!epgLogo)
        return;
    const QIcon* icon = logos::cached_logo(*_logos, logo_url);
    _show_epg_header_pixmap(icon ? std::optional<QPixmap>(icon->pixmap(epgLogo->size()))
                                 : std::nullopt);
}

// Uses epgLogo without a test, so callers must have checked that it exists. A null pixmap is
// handled like no pixmap at all.
void MainWindow::_show_epg_header_pixmap(const std::optional<QPixmap>& pixmap) {
    if (pixmap && !pixmap->isNull()) {
        // QIcon may return a pixmap smaller than asked for, so it is scaled to fit the label with
        // its proportions kept.
        epgLogo->setPixmap(
            pixmap->scaled(epgLogo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        epgLogo->show();
    } else {
        epgLogo->setPixmap(QPixmap());
        epgLogo->hide();
    }
}

// ---- TV Guide command and the cached listing ----

void MainWindow::_open_epg_for_current() {
    // Taken by value, so replacing the stored context while the listing is built cannot change the
    // one in use.
    const Json ctx = _guide->_current_live_epg;
    if (!ctx.is_object() || ctx.empty()) {
        prompter().information(this, tr("TV Guide"),
                               tr("EPG is only available for live Xtream API streams."));
        return;
    }
    // False means that the panel was left as it was, and the message below explains why nothing
    // opened.
    if (_show_epg_from_index(ctx))
        return;
    prompter().information(this, tr("TV Guide"),
                           tr("No cached TV guide entries for this channel. Update the TV guide "
                              "from Manage Playlists to refresh the cache."));
}

// Builds the panel's rows from the index in memory. The checks that return false come before the
// first widget is touched, so a failed attempt keeps an earlier listing intact.
bool MainWindow::_show_epg_from_index(const Json& ctx) {
    const std::optional<QString> key = _current_epg_key();
    if (!key || key->isEmpty() || !_guide->_epg_indices.contains(*key))
        return false;
    const std::optional<QString> tvg_id = optional_text(member(ctx, "tvg_id"));
    const std::optional<QString> tvg_name = optional_text(member(ctx, "tvg_name"));
    QString channel_name = json_text(ctx, "channel_name");
    const bool named = !channel_name.isEmpty();
    // The lookup and the log get this fixed word when the context has no name; the panel's title
    // uses the translated one instead.
    if (!named)
        channel_name = QStringLiteral("Channel");
    const auto programmes = _match_epg_programmes(channel_name, tvg_id, tvg_name);
    const QString keys = channel_name + QStringLiteral(" (tvg_id=") + none_or(tvg_id) +
                         QStringLiteral(", tvg_name=") + none_or(tvg_name) + QLatin1Char(')');
    if (!programmes || programmes->empty()) {
        debug_print(QStringLiteral("[EPG] No cached programmes for ") + keys);
        return false;
    }
    const long long offset = epg_panel::context_offset(ctx);
    if (debug_enabled()) {
        // At most five programmes go into the log line, however long the listing is.
        QStringList sample;
        for (size_t i = 0; i < programmes->size() && i < 5; ++i)
            sample << programme_repr((*programmes)[i]);
        debug_print(QStringLiteral("[EPG] Cached programmes for ") + keys +
                    QStringLiteral(" count=") + QString::number(programmes->size()) +
                    QStringLiteral(" sample=[") + sample.join(QStringLiteral(", ")) +
                    QLatin1Char(']'));
    }
    epgList->clear();
    // Measured before the panel has its final geometry, so the widths are provisional until
    // _relayout_epg_items runs below.
    const epg_panel::Widths wd = epg_panel::widths(epgList->viewport()->width());
    // Read once, so that the rows are judged at the same moment even if building them takes a
    // while.
    const double now = _epg_now();
    QListWidgetItem* current_item = nullptr;
    for (const EpgProgramme& p : *programmes) {
        if (debug_enabled())
            debug_print(QStringLiteral("[EPG] listing entry raw: start=") + py_float_repr(p.start) +
                        QStringLiteral(" end=") + py_float_repr(p.stop) +
                        QStringLiteral(" title=") + epg_quoted_literal(p.title) +
                        QStringLiteral(" desc=") + epg_quoted_literal(p.desc));
        QString title = p.title.trimmed();
        const QString desc = p.desc.trimmed();
        // A programme with only a description is headed by it, and one with neither text gets the
        // placeholder.
        if (title.isEmpty() && !desc.isEmpty())
            title = desc;
        if (title.isEmpty())
            title = tr("(No title)");
        auto* item = new QListWidgetItem();
        auto* row = new QWidget();
        auto* layout = new QVBoxLayout(row);
        layout->setContentsMargins(6, 6, 6, 6);
        layout->setSpacing(2);
        // One offset rule for every view: shown and judged on the shifted times.
        const bool current = epg_is_on_now(p, now, offset);
        const EpgThemeColors colours = _get_epg_theme_colors();
        const QString text_colour =
            colours.value(current ? QStringLiteral("current_text") : QStringLiteral("text"));
        const QString sub_colour =
            colours.value(current ? QStringLiteral("current_subtext") : QStringLiteral("subtext"));
        // The date is written for the start alone: a programme from 23:30 to 00:30 shows the day
        // it begins and then the bare stop time.
        const QString time_text =
            epg_local_text(epg_shifted_time(p.start, offset),
                           QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
            QStringLiteral("  -  ") +
            epg_local_text(epg_shifted_time(p.stop, offset), QStringLiteral("HH:mm:ss"));
        // The row's own style sheet has no selector and so reaches its labels too. Each label sets
        // a transparent background and no border, or the current row's frame would be drawn around
        // each text again.
        layout->addWidget(row_label(time_text,
                                    QStringLiteral("font-weight: 600; padding: 2px 4px; color: ") +
                                        text_colour +
                                        QStringLiteral("; background: transparent; border: none;"),
                                    QSizePolicy::Preferred));
        layout->addWidget(row_label(title,
                                    QStringLiteral("font-size: 13px; padding: 2px 4px; color: ") +
                                        text_colour +
                                        QStringLiteral("; background: transparent; border: none;"),
                                    QSizePolicy::Preferred));
        if (!desc.isEmpty())
            layout->addWidget(row_label(desc,
                                        QStringLiteral("color: ") + sub_colour +
                                            QStringLiteral("; font-size: 12px; padding: 3px 4px; "
                                                           "background: transparent; border: "
                                                           "none;"),
                                        QSizePolicy::MinimumExpanding));
        if (current) {
            row->setStyleSheet(QStringLiteral("background: ") +
                               colours.value(QStringLiteral("current_bg")) +
                               QStringLiteral("; border: 1px solid ") +
                               colours.value(QStringLiteral("current_border")) +
                               QStringLiteral("; border-radius: 6px;"));
            // This name is the mark by which the loop after the final layout finds the row again.
            row->setObjectName(QStringLiteral("epg_current_item"));
            current_item = item;
        } else {
            row->setStyleSheet(QStringLiteral("background: transparent;"));
            row->setObjectName(QString());
        }
        row->setMinimumWidth(wd.item);
        row->setMaximumWidth(wd.item);
        // A wrapped text's height depends on its width, so the widths are fixed before the layout
        // is activated and the size hint read. In another order the row could be too low and cut
        // its text.
        for (QLabel* label : row->findChildren<QLabel*>()) {
            label->setWordWrap(true);
            label->setMinimumWidth(wd.text);
            label->setMaximumWidth(wd.text);
        }
        layout->activate();
        item->setSizeHint(QSize(wd.item, row->sizeHint().height() + 8));
        epgList->addItem(item);
        // The item must already be in the list for the widget to be attached. From here on the
        // list owns the row widget.
        epgList->setItemWidget(item, row);
    }
    if (current_item)
        epgList->scrollToItem(current_item, QAbstractItemView::PositionAtTop);
    const qsizetype count = static_cast<qsizetype>(programmes->size());
    epgStatus->setTextFormat(Qt::PlainText);
    // One programme has its own sentence. Otherwise the number replaces {n} after translation, so
    // a translator can place it anywhere in the sentence.
    epgStatus->setText(
        count == 1
            ? tr("1 programme (cached)")
            : tr("{n} programmes (cached)").replace(QStringLiteral("{n}"), QString::number(count)));
    // Channel names come from a playlist or server and must not be read as markup.
    epgTitle->setTextFormat(Qt::PlainText);
    epgTitle->setText(tr("TV Guide - {channel}")
                          .replace(QStringLiteral("{channel}"),
                                   named ? json_text(ctx, "channel_name") : tr("Channel")));
    _update_epg_header_logo(ctx);
    // The order matters: placing the panel can change the list's width, and the rows are then
    // fitted to that width before the panel is shown.
    _layout_epg_panel();
    _relayout_epg_items();
    epgPanel->show();
    epgPanel->raise();
    // While the panel is open the watermark takes no clicks; _hide_epg_panel gives them back.
    _set_watermark_clickable(false);
    // Scrolls a second time, as the row heights have changed since the first. If several rows are
    // marked as current, the first one ends up at the top.
    for (int i = 0; i < epgList->count(); ++i) {
        QWidget* w = epgList->itemWidget(epgList->item(i));
        if (w && w->objectName() == QLatin1String("epg_current_item")) {
            epgList->scrollToItem(epgList->item(i), QAbstractItemView::PositionAtTop);
            break;
        }
    }
    // Set at the very end, so it names a listing that is complete. _refresh_epg_panel_for_index
    // rebuilds the panel from it.
    _epg_panel->_shown_cached_ctx = ctx;
    return true;
}

// Redraws an open cached listing after the index of `key` has changed. A hidden panel, or one that
// shows the server's short guide, has no remembered context to redraw and is skipped.
void MainWindow::_refresh_epg_panel_for_index(const QString& key) {
    // A copy is needed, because the rebuild assigns this same field while it still holds its
    // argument.
    const Json ctx = _epg_panel->_shown_cached_ctx;
    if (!epgPanel || epgPanel->isHidden() || !ctx.is_object() || ctx.empty())
        return;
    // An index of another source does not concern the panel. With no current source the comparison
    // is unequal as well, and nothing is redrawn.
    if (_current_epg_key() != key)
        return;
    // The result is ignored: when the new index has no programmes for the channel, the rows
    // already shown stay.
    guarded(QStringLiteral("[EPG] Guide panel refresh failed: "),
            [&] { _show_epg_from_index(ctx); });
}

// ---- Row fitting ----

void MainWindow::_relayout_epg_items() {
    if (!epgList)
        return;
    const epg_panel::Widths wd = epg_panel::widths(epgList->viewport()->width());
    // Labels keep at least 80 px here, even when the list is so narrow that the computed text
    // width is smaller.
    const int label_width = std::max(80, wd.text);
    const QFontMetrics fm = epgList->fontMetrics();
    for (int i = 0; i < epgList->count(); ++i) {
        QListWidgetItem* item = epgList->item(i);
        QWidget* w = epgList->itemWidget(item);
        if (w) {
            w->setMinimumWidth(wd.item);
            w->setMaximumWidth(wd.item);
            for (QLabel* label : w->findChildren<QLabel*>()) {
                label->setWordWrap(true);
                label->setMinimumWidth(label_width);
                label->setMaximumWidth(label_width);
            }
            if (w->layout())
                w->layout()->activate();
            item->setSizeHint(QSize(wd.item, w->sizeHint().height() + 8));
        } else {
            // The box is 10000 px high so that the height does not limit the wrapping. A text that
            // wraps to 45 px gets a row of 45 + 16 = 61.
            const QRect r =
                fm.boundingRect(QRect(0, 0, wd.text, 10000), Qt::TextWordWrap, item->text());
            item->setSizeHint(QSize(wd.item, r.height() + 16));
        }
    }
    // Makes the list place its rows by the new hints now, so that scrolling right after this call
    // uses the right positions.
    epgList->doItemsLayout();
}

// ---- The channel list's guide entries ----

void MainWindow::_open_epg_item(QListWidgetItem* item) {
    // A row without a stream id or account yields no context, and the command then does nothing,
    // without a message.
    if (const std::optional<Json> ctx = _live_item_epg_context(item))
        _open_epg_context(*ctx);
}

// Builds a context from a live stream's row. Both a stream id and an account are required; the
// guide id, guide name and logo are extras that may stay null or empty.
std::optional<Json> MainWindow::_live_item_epg_context(QListWidgetItem* item) const {
    if (!item)
        return std::nullopt;
    const Json rec = record_json(item->data(Roles::Record));
    const Json& meta = member(rec, "meta");
    Json stream_id = member(meta, "stream_id");
    // The stream id in the meta data wins, with the record's own id as the fallback.
    if (!py_truth(stream_id))
        stream_id = member(rec, "id");
    const Json& account = member(rec, "account");
    if (!py_truth(stream_id) || !py_truth(account))
        return std::nullopt;
    const QString name = row_name(item);
    // The meta data's guide id is preferred here, while _ensure_current_live_epg asks the item's
    // own tvg_id first.
    Json tvg_id = member(meta, "epg_channel_id");
    if (!py_truth(tvg_id))
        tvg_id = member(rec, "tvg_id");
    Json tvg_name = member(meta, "tvg_name");
    // Without a guide name the row's name serves, so the lookup still has a second text to match
    // by.
    if (!py_truth(tvg_name))
        tvg_name = name.toStdString();
    return Json{{"stream_id", stream_id},
                {"account", account},
                {"tvg_id", tvg_id},
                {"tvg_name", tvg_name},
                {"channel_name", name.toStdString()},
                {"logo", member(rec, "logo")}};
}

void MainWindow::_open_epg_context(const Json& ctx) {
    // Stored first, since the next call reads the context back from the guide state, with the
    // fields completed there.
    _set_current_live_epg(ctx);
    _open_epg_for_current();
}

Json MainWindow::_playlist_item_epg_context(QListWidgetItem* item) const {
    const QVariant record = item ? item->data(Roles::Record) : QVariant();
    Json tvg_id = nullptr;
    Json logo = nullptr;
    // A plain playlist row holds a Channel record and gives its fields directly. Other rows hold a
    // map or nothing and take the branch below.
    if (record.metaType() == QMetaType::fromType<Channel>()) {
        const auto* ch = static_cast<const Channel*>(record.constData());
        // An empty id is stored as null, so that the lookup sees no id instead of an empty one.
        if (!ch->tvg_id.isEmpty())
            tvg_id = ch->tvg_id.toStdString();
        if (!ch->logo.isEmpty())
            logo = ch->logo.toStdString();
    } else {
        // A search hit, a favourite or a recent stream: the open playlist's channel of that
        // address knows its guide id.
        const Json found =
            item ? _playlist_channel_epg_context(item->data(Roles::Url).toString(), row_name(item))
                 : Json(nullptr);
        // The playlist's own channel replaces the row's record entirely; the two are not merged.
        // The record is used when no channel has that address.
        if (!found.is_null())
            return found;
        const Json rec = record_json(record);
        tvg_id = member(rec, "tvg_id");
        logo = member(rec, "logo");
    }
    // The null account marks a playlist channel: _live_epg_offset_source then takes the open
    // playlist's offset when a playlist is the current source.
    return Json{{"stream_id", nullptr},
                {"account", nullptr},
                {"tvg_id", tvg_id},
                {"channel_name", row_name(item).toStdString()},
                {"logo", logo}};
}

Json MainWindow::_playlist_channel_epg_context(const QString& url, const QString& name) const {
    // While the Xtream catalogue is in use, playlist channels are not searched, and null tells the
    // caller that nothing was found.
    if (xtream::in_catalogue(*_xtream))
        return nullptr;
    const std::optional<Channel> ch = _find_channel_by_url(url);
    if (!ch)
        return nullptr;
    // The name the row shows wins over the channel's own, so the panel's title agrees with what
    // was clicked.
    const QString shown = name.isEmpty() ? ch->name : name;
    return Json{{"stream_id", nullptr},
                {"account", nullptr},
                {"tvg_id", ch->tvg_id.isEmpty() ? Json(nullptr) : Json(ch->tvg_id.toStdString())},
                {"channel_name", shown.toStdString()},
                {"logo", ch->logo.isEmpty() ? Json(nullptr) : Json(ch->logo.toStdString())}};
}

// The address check drops a call that arrives after the player has moved on to another stream.
void MainWindow::_note_playlist_channel_epg(const QString& url, const QString& name) {
    // A playlist channel playing in the main player gets the context its TV Guide item sets,
    // so that View > TV Guide lists its programmes too.
    if (!videoWidget || videoWidget->current_url.get() != std::optional<QString>(url))
        return;
    // This fills an empty place and does not replace a context, so the previous channel's context
    // has to be cleared before the new one can be noted.
    const Json& current = _guide->_current_live_epg;
    if (current.is_object() && !current.empty())
        return;
    const Json ctx = _playlist_channel_epg_context(url, name);
    if (!ctx.is_null())
        _set_current_live_epg(ctx);
}

// ---- Server short guide ----

std::optional<QString> MainWindow::_build_epg_url(const Json& ctx) const {
    return epg_panel::short_epg_url(_live_epg_account(ctx), member(ctx, "stream_id"));
}

// Opens the panel at once with a loading text and leaves the rows to _on_epg_loaded, or the
// failure text to _on_epg_error, once the worker reports.
void MainWindow::_fetch_and_show_epg(const Json& ctx) {
    const std::optional<QString> url = _build_epg_url(ctx);
    if (!url) {
        prompter().warning(this, tr("TV Guide"), tr("Missing account or stream id for EPG."));
        return;
    }
    // The previous fetcher is retired while _epg_fetcher still points to it, since the pointer is
    // overwritten below.
    _epg_panel->retire_fetcher();
    // Keeps an index update that comes in meanwhile from replacing the short guide with the cached
    // listing.
    _epg_panel->_shown_cached_ctx = nullptr;
    epgStatus->setTextFormat(Qt::PlainText);
    epgStatus->setText(tr("Loading..."));
    epgList->clear();
    epgTitle->setTextFormat(Qt::PlainText);
    epgTitle->setText(
        tr("TV Guide - {channel}")
            .replace(QStringLiteral("{channel}"),
                     optional_text(member(ctx, "channel_name")).value_or(tr("Live"))));
    // The logo is chosen before the panel is placed, so the label is already shown or hidden when
    // the layout runs.
    _update_epg_header_logo(ctx);
    _layout_epg_panel();
    epgPanel->show();
    epgPanel->raise();
    _set_watermark_clickable(false);
    if (watermarkOverlay)
        watermarkOverlay->hide();
    auto* worker = new EPGFetchThread(*url);
    // The context is captured by value because the answer comes after this method has returned.
    // With the window as receiver, the connection ends if the window is destroyed first.
    connect(worker, &EPGFetchThread::resultReady, this,
            [this, ctx](const Json& listings) { _on_epg_loaded(listings, ctx); });
    connect(worker, &EPGFetchThread::error, this, &MainWindow::_on_epg_error);
    _epg_panel->_epg_fetcher = worker;
    // Started after both signals are connected and the pointer is stored, so that even an
    // immediate answer finds its handler.
    start_watched(worker);
}

void MainWindow::_on_epg_loaded(const Json& listings, const Json& ctx) {
    guarded(QStringLiteral("[EPG] Short guide listing failed: "), [&] {
        epgList->clear();
        // An answer that is no list is treated like an empty one: the panel stays open and says so
        // in its status line.
        if (!listings.is_array() || listings.empty()) {
            epgStatus->setText(tr("No EPG available right now for this channel."));
            epgPanel->show();
            epgPanel->raise();
            _set_watermark_clickable(false);
            return;
        }
        const epg_panel::Widths wd = epg_panel::widths(epgList->viewport()->width());
        const QFontMetrics fm = epgList->fontMetrics();
        // The offset comes from the context captured with the request, not from the channel that
        // is current when the answer arrives.
        const long long offset = epg_panel::context_offset(ctx);
        const QString no_title = tr("(No title)");
        for (const Json& listing : listings) {
            const QString text = epg_panel::listing_text(listing, offset, no_title);
            debug_print(QStringLiteral("[EPG] raw short entry: ") +
                        QString::fromStdString(listing.dump()));
            // These rows are plain text items without a widget, which is why _relayout_epg_items
            // has its second branch.
            auto* item = new QListWidgetItem(text);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            const QRect r = fm.boundingRect(QRect(0, 0, wd.text, 10000), Qt::TextWordWrap, text);
            item->setSizeHint(QSize(wd.item, r.height() + 16));
            epgList->addItem(item);
        }
        epgStatus->setText(
            tr("{n} programmes").replace(QStringLiteral("{n}"), QString::number(listings.size())));
        // The panel was shown when the request began, so its visibility is left alone here. The
        // rows are measured again because placing the panel can change the list's width.
        _layout_epg_panel();
        _relayout_epg_items();
    });
}

void MainWindow::_on_epg_error(const WorkerError& e) {
    epgStatus->setTextFormat(Qt::PlainText);
    // The text passes through redact before it is shown, since an error can quote the request's
    // address, which is built from the account.
    epgStatus->setText(tr("Failed to load EPG: ") + redact(e.text()));
    epgPanel->show();
    epgPanel->raise();
    _set_watermark_clickable(false);
}
