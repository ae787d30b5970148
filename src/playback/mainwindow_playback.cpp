// Starting channels in the main player, the offline clip that stands in for a failed one, and
// the status line under the video.
#include "adverts/watermark_state.h"
#include "base/guarded.h"
#include "browser/browser_access.h"
#include "browser/channel_model.h"
#include "guide/guide_access.h"
#include "mainwindow/mainwindow.h"
#include "playback/playback_access.h"
#include "playback/playback_state.h"
#include "playback/resume_state.h"
#include "playlists/playlist_state.h"
#include "recording/recording_access.h"
#include "theme/theme.h"
#include "xtream/xtream_access.h"

#include "base/debug.h"
#include "base/json_text.h"
#include "base/json_variant.h"
#include "base/mpv_names.h"
#include "base/pysem.h"
#include "playback/playback_rules.h"
#include "video/mpv_widget.h"
#include "xtream/xtream_api.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QStyle>
#include <QTimer>

namespace {

using Json = nlohmann::ordered_json;

// The live guide context of an Xtream live row, or null.
Json live_epg_context(const Json& xt_meta, const Json& account, const QString& name) {
    if (!xt_meta.is_object() || xt_meta.empty())
        return nullptr;
    const QString kind = json_str(xt_meta, "kind");
    Json meta = json_member(xt_meta, "meta");
    if (!meta.is_object() || meta.empty())
        meta = Json::object();
    if (kind != QLatin1String("live") || !py_truth(json_member(meta, "stream_id")) ||
        !py_truth(account))
        return nullptr;
    Json ctx = Json::object();
    ctx["stream_id"] = meta["stream_id"];
    // A reference: the account is looked up when the guide is used, never a password copy.
    ctx["account"] = xtream::account_reference(account);
    // The guide id the row's card looks its programmes up by.
    const Json& row_tvg = json_member(xt_meta, "tvg_id");
    ctx["tvg_id"] = py_truth(row_tvg) ? row_tvg : json_member(meta, "epg_channel_id");
    ctx["channel_name"] = name.toStdString();
    const Json own_logo = json_member(xt_meta, "logo");
    ctx["logo"] = py_truth(own_logo) ? own_logo : json_member(meta, "logo");
    return ctx;
}

const char* const NAVIGATION_ROW_TYPES[] = {"xtream-cat", "xtream-root", "xtream-fav-category",
                                            "category", "pseudo"};

// Next and Previous walk on, round the list, to the next row that holds a stream: category
// rows, notes and rows without an address are passed over.
std::optional<int> step_target(const QListWidget* sidebar, int current, int step,
                               const char* what) {
    const std::optional<int> target =
        playback::channel_step_target(sidebar->count(), current, step, [sidebar](int row) {
            const QListWidgetItem* item = sidebar->item(row);
            if (!item)
                return false;
            const QVariant data = item->data(Qt::UserRole);
            return data.typeId() == QMetaType::QString && !data.toString().isEmpty();
        });
    debug_print(QLatin1String(what) + (target
                                           ? QStringLiteral(" -> index ") + QString::number(*target)
                                           : QStringLiteral(" -> no channel in the list")));
    return target;
}

// The row of the channel played from the list, where a refill of the list has put it.
int channel_row(const QListWidget* sidebar, PlaybackState& s) {
    return playback::channel_row(s, sidebar->count(), [sidebar](int row) {
        const QListWidgetItem* item = sidebar->item(row);
        const QVariant data = item ? item->data(Qt::UserRole) : QVariant();
        return data.typeId() == QMetaType::QString ? data.toString() : QString();
    });
}

} // namespace

void MainWindow::_init_playback() {
    connect(statusHideTimer, &QTimer::timeout, this, &MainWindow::clear_status);
    connect(connectingNoticeTimer, &QTimer::timeout, this, &MainWindow::_show_connecting_notice);
    if (toggleRecordAction) {
        for (QObject* owner : toggleRecordAction->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(owner))
                connect(menu, &QMenu::aboutToShow, this, &MainWindow::_update_recording_menu_state);
    }
    _connect_player_signals();
    if (recording::record_enabled(*_recording))
        ensure_record_dir();
    // A player made after the first frame gets it then.
    if (videoWidget->player())
        _init_player_recording_mode();
}

// Default connections: the signals that come from the player's event thread are queued.
void MainWindow::_connect_player_signals() {
    if (!videoWidget)
        return;
    _guard_player(videoWidget);
    connect(videoWidget, &MPVWidget::playbackStarted, this, &MainWindow::_on_playback_started);
    connect(videoWidget, &MPVWidget::playbackFailed, this, &MainWindow::_on_playback_failed);
    connect(videoWidget, &MPVWidget::playbackEnded, this, &MainWindow::_on_playback_ended);
    connect(videoWidget, &MPVWidget::bufferingChanged, this, &MainWindow::_on_buffer_state_changed);
    connect(videoWidget, &MPVWidget::pauseToggled, this, &MainWindow::_on_pause_toggled);
    connect(videoWidget, &MPVWidget::rightClicked, this, &MainWindow::_on_video_right_click);
    // Before the picture is there the start clears the status line: the start reads it then.
    MPVWidget* widget = videoWidget;
    connect(videoWidget, &MPVWidget::audioOutputOpened, this, [this, widget](const QString& ao) {
        if (widget->playback_started)
            _note_audio_output(ao);
    });
}

// ---- Channels ----

void MainWindow::_play_channel(const QString& url, const QString& channel_name,
                               const nlohmann::ordered_json& xt_meta, const QString& category) {
    _play_channel(url, channel_name, xt_meta, StreamRoad{category}, QString());
}

void MainWindow::_play_channel(const QString& url, const QString& channel_name,
                               const nlohmann::ordered_json& xt_meta, const StreamRoad& road_given,
                               const QString& road_logo) {
    if (url.isEmpty())
        return;
    _ask_main_player();
    // An Xtream row names the category it is listed in.
    StreamRoad road = road_given;
    if (road.category.isEmpty())
        road.category = json_text(xt_meta, "category");
    const QString& road_category = road_given.category;
    // Waits while multiview builds its grid or while the stream is placed; in multiview it
    // goes to the active cell, under the name as given.
    const auto again = [this, url, channel_name, xt_meta, road, road_logo] {
        _play_channel(url, channel_name, xt_meta, road, road_logo);
    };
    QString found;
    if (_multiview_defer(again) || !_lock_admits(url, road, again, nullptr, &found) ||
        _play_in_active_cell(url, channel_name, found))
        return;
    // What plays is shown: a film or series page in front of the video steps back.
    if (xtream::detail_on_view(*_xtream))
        _show_video_page();
    clear_status();
    _resume->current_resume_key.reset();
    _resume->pending_seek_position.reset();
    _resume->_resume_seek_target.reset();
    _playback->last_paused_position.reset();
    xtream::drop_detail_return(*_xtream);
    _playback->direct_local_playback = false;
    const QString name = playback::play_name(channel_name, url);
    _playback->current_channel_name = name;
    debug_print(QStringLiteral("Playing channel: ") + name + QStringLiteral(" -> ") + url);
    if (!_watermark->_watermark_entries.empty())
        guarded(QStringLiteral("[WATERMARK] pick failed: "),
                [this] { _select_random_watermark(); });
    // The previous channel's guide goes; an Xtream live row brings its own.
    _set_current_live_epg(nullptr);
    Json epg_ctx = live_epg_context(xt_meta, xtream::account(*_xtream), name);
    if (!epg_ctx.is_null()) {
        _set_current_live_epg(epg_ctx);
        epg_ctx = guide::live_epg(*_guide); // as completed, with an account reference only
    }
    RecordPathProvider provider = _make_record_path_provider(name);
    const std::optional<QString> first_path = _record_path_for(name);
    _show_video_placeholder(false);
    _show_video_loading_overlay(true);
    try {
        _start_main_player(url, first_path, provider);
    } catch (const std::exception& e) {
        // The start timer is armed: the failure reaches the failure slot when it expires.
        debug_print(QStringLiteral("Failed to start playback: ") + error_text(e));
        return;
    }
    // A playlist channel has its guide context too, whichever road started it.
    if (epg_ctx.is_null())
        _note_playlist_channel_epg(url, name);
    const QString first_category = found;
    std::optional<QString> entry_type;
    if (xt_meta.is_object()) {
        const Json kind = json_member(xt_meta, "kind");
        if (!kind.is_null())
            entry_type = json_str(xt_meta, "kind");
    }
    // The row's logo goes with the entry, so that the recent list shows it; a road that shows
    // none takes the open playlist's.
    QString logo = road_logo.isEmpty() ? json_text(xt_meta, "logo") : road_logo;
    if (logo.isEmpty() && road_logo.isEmpty() && road_category.isEmpty())
        if (const std::optional<Channel> ch = _find_channel_by_url(url))
            logo = ch->logo;
    _record_last_channel(name, url, first_category, logo);
    add_recent_channel(name, url, std::nullopt, entry_type, epg_ctx, first_category, logo);
    _refresh_window_title(name);
}

void MainWindow::_ask_main_player() {
    ++_playback->play_requests;
}

void MainWindow::_start_main_player(const QString& url, const std::optional<QString>& record_path,
                                    RecordPathProvider provider) {
    _ask_main_player();
    videoWidget->play(url, record_path, std::move(provider));
}

void MainWindow::_play_channel_at_index(int index) {
    if (!sidebar || index < 0 || index >= sidebar->count())
        return;
    QListWidgetItem* item = sidebar->item(index);
    if (!item)
        return;
    const QVariant data = item->data(Qt::UserRole);
    if (data.typeId() == QMetaType::QVariantMap) {
        const QString type = data.toMap().value(QStringLiteral("type")).toString();
        for (const char* nav : NAVIGATION_ROW_TYPES) {
            if (type == QLatin1String(nav)) {
                debug_print(QStringLiteral("Skipping category at index ") + QString::number(index) +
                            QStringLiteral(" during channel navigation"));
                return;
            }
        }
    }
    if (data.typeId() != QMetaType::QString || data.toString().isEmpty())
        return;
    playback::set_channel_row(*_playback, index, data.toString());
    sidebar->setCurrentRow(index);
    QString name = item->data(Qt::UserRole + 1).toString();
    if (name.isEmpty())
        name = item->text();
    // An Xtream row's record goes with it, as a click hands it over, for the channel's guide.
    Json xt_meta = nullptr;
    if (xtream::in_catalogue(*_xtream)) {
        const QVariant record = item->data(Qt::UserRole + 2);
        if (record.typeId() == QMetaType::QVariantMap)
            xt_meta = variant_json(record);
    }
    // The row's own category and logo go with it.
    const browser::RowRoad road = browser::row_road(item->data(Qt::UserRole + 2));
    _play_channel(data.toString(), name, xt_meta,
                  StreamRoad{road.category, road.row, false, _open_playlist_is_saved()}, road.logo);
}

void MainWindow::play_next_channel() {
    if (browser::showing_category_list(*_browser) || !sidebar || sidebar->count() == 0)
        return;
    if (const std::optional<int> target =
            step_target(sidebar, channel_row(sidebar, *_playback), 1, "play_next_channel"))
        _play_channel_at_index(*target);
}

void MainWindow::play_previous_channel() {
    if (browser::showing_category_list(*_browser) || !sidebar || sidebar->count() == 0)
        return;
    if (const std::optional<int> target =
            step_target(sidebar, channel_row(sidebar, *_playback), -1, "play_previous_channel"))
        _play_channel_at_index(*target);
}

void MainWindow::restart_current_playback() {
    if (const int row = sidebar ? channel_row(sidebar, *_playback) : -1;
        sidebar && row >= 0 && row < sidebar->count()) {
        _play_channel_at_index(row);
        return;
    }
    const QString url =
        videoWidget ? videoWidget->current_url.get().value_or(QString()) : QString();
    if (url.isEmpty())
        return;
    RecordPathProvider provider = _make_record_path_provider(QStringLiteral("Stream"));
    const std::optional<QString> first_path = _record_path_for(QStringLiteral("Stream"));
    _show_video_loading_overlay(true);
    guarded(QStringLiteral("Failed to restart playback: "),
            [&] { _start_main_player(url, first_path, provider); });
}

// libmpv knows each property under its hyphenated name only, so the spellings callers use
// ("video_params", "video-params") are one read of that name.
QVariant MainWindow::_mpv_prop(const QString& name, const QVariant& default_value) const {
    if (!videoWidget || !videoWidget->player())
        return default_value;
    // The latest reported value: a layout never waits for the player's core. An unreadable
    // property gives the default, as an absent one does.
    const std::optional<QVariant> value = videoWidget->player()->observed(mpv_property_name(name));
    if (value && value->isValid())
        return *value;
    return default_value;
}

// ---- Offline clip and status line ----

void MainWindow::play_offline_video() {
    _playback->_offline_playback_active = true;
    _playback->current_channel_name.reset();
    _resume->current_resume_key.reset();
    _resume->pending_seek_position.reset();
    _playback->last_paused_position.reset();
    if (QFileInfo::exists(_playback->offline_video_path)) {
        debug_print(QStringLiteral("Playing offline video: ") + _playback->offline_video_path);
        if (!_watermark->_watermark_entries.empty())
            guarded(QStringLiteral("[WATERMARK] pick failed: "),
                    [this] { _select_random_watermark(); });
        _show_video_placeholder(false);
        guarded(QStringLiteral("Failed to play offline video: "), [&] {
            // Never recorded: no path and no provider.
            _start_main_player(_playback->offline_video_path, std::nullopt, {});
        });
        return;
    }
    // Without the clip the failed stream is ended, so it cannot go on loading and play
    // unconfirmed.
    _end_current_stream();
    show_status(QStringLiteral("Channel offline"), true);
}

void MainWindow::show_status(const QString& text, bool error) {
    if (text.isEmpty()) {
        clear_status();
        return;
    }
    if (!error)
        return;
    _mark_status_notice(false);
    statusLabel->setText(tr("Channel error"));
    statusLabel->setVisible(true);
    statusHideTimer->stop();
    statusHideTimer->start(3000);
}

QString MainWindow::_stream_failure_text(const StreamFailure& failure) {
    QString why;
    switch (failure.kind) {
    case StreamFailureKind::HttpStatus:
        if (failure.http_status == 404 || failure.http_status == 410)
            why = tr("the server does not have this stream (HTTP error %1).");
        else if (failure.http_status == 401 || failure.http_status == 403)
            why = tr("the server refused access (HTTP error %1).");
        else if (failure.http_status >= 500)
            why = tr("the server had an internal error (HTTP error %1).");
        else
            why = tr("the server answered with HTTP error %1.");
        why = why.arg(failure.http_status);
        break;
    case StreamFailureKind::Refused:
        why = tr("the server refused the connection.");
        break;
    case StreamFailureKind::UnknownHost:
        why = tr("the server's address could not be found.");
        break;
    case StreamFailureKind::NotMedia:
        why = tr("the server did not send a video stream.");
        break;
    case StreamFailureKind::NoAnswer:
        why = tr("the server did not answer.");
        break;
    case StreamFailureKind::Unknown:
        why = tr("the stream could not be opened.");
        break;
    case StreamFailureKind::UnsafePlayer:
        why = tr("the video player could not be set to check the certificates of secure "
                 "servers, so it was not started.");
        break;
    }
    return tr("This channel could not be played: %1").arg(why);
}

void MainWindow::_show_playback_failure(const StreamFailure& failure) {
    statusLabel->setText(_stream_failure_text(failure));
    statusLabel->setVisible(true);
    statusHideTimer->stop();
    statusHideTimer->start(8000);
}

void MainWindow::_note_audio_output(const QString& output) {
    // libmpv plays in silence on its null output when no sound device opens.
    if (output != mpv_names::AO_NULL || _playback->_no_sound_told)
        return;
    _playback->_no_sound_told = true;
    debug_print(QStringLiteral("No sound device: audio output is null"));
    statusLabel->setText(tr("No sound device could be opened: the stream plays without sound."));
    statusLabel->setVisible(true);
    statusHideTimer->stop();
    statusHideTimer->start(8000);
}

void MainWindow::_show_connecting_notice() {
    if (!video_loading_overlay || !video_loading_overlay->isVisibleTo(this))
        return;
    // An error on the line is newer news than a start that still waits.
    if (statusHideTimer->isActive())
        return;
    statusLabel->setText(tr("Still connecting to the server..."));
    statusLabel->setVisible(true);
}

void MainWindow::_mark_status_notice(bool notice) {
    if (statusLabel->property(theme::STATUS_NOTICE_PROPERTY).toBool() == notice)
        return;
    statusLabel->setProperty(theme::STATUS_NOTICE_PROPERTY, notice);
    statusLabel->style()->unpolish(statusLabel);
    statusLabel->style()->polish(statusLabel);
}

void MainWindow::clear_status() {
    _mark_status_notice(false);
    statusLabel->clear();
    statusLabel->setVisible(false);
    if (statusHideTimer->isActive())
        statusHideTimer->stop();
}

void MainWindow::_reset_offline_playback_if_active() {
    if (!_playback->_offline_playback_active)
        return;
    _playback->_offline_playback_active = false;
    if (videoWidget)
        videoWidget->cancel_pending_start();
    _end_current_stream();
    _show_video_loading_overlay(false);
    _show_video_placeholder(true);
    _update_play_button_icon(true, false);
}
