// The player widget, the video container and the widgets that float over the picture. The
// overlays are children of the container outside its layout, created after the player widget
// so that they stack above it.
#include "adverts/watermark_state.h"
#include "guide/epg_item_delegate.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/overlay_state.h"
#include "recording/recording_access.h"

#include <QCoreApplication>
#include <QLayout>
#include <QThread>

#include "base/debug.h"
#include "base/guarded.h"
#include "base/mpv_names.h"
#include "platform/app_paths.h"
#include "video/mpv_widget.h"
#include "video/placeholder_video_widget.h"

#include <QApplication>
#include <QColor>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMovie>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString BLACK_SURFACE_STYLE =
    QStringLiteral("background: black; border: none; margin: 0; padding: 0;");

void tagged_debug_print(const QString& tag, const QString& message) {
    debug_print(tag, message);
}

} // namespace

// The player itself is created once the widget sits in its final window (_create_main_player):
// moving a native widget into another window gives it a new window id, and libmpv would go on
// drawing into the destroyed one.
void MainWindow::_build_player_widget() {
    videoWidget = new MPVWidget(this, debug_enabled(), tagged_debug_print, false, QString(),
                                /*defer_player=*/true);
    videoWidget->setStyleSheet(BLACK_SURFACE_STYLE);
    videoWidget->setAttribute(Qt::WA_StyledBackground);
    // What the window reads of its player as reported: the buffer bar's figures, the picture's
    // size for the advert, the subtitles' margin under the toolbar. Read first right after a
    // play, they would otherwise be observed then, waiting for a core that opens the stream.
    namespace names = mpv_names;
    videoWidget->observed_for_owner = {names::DEMUXER_CACHE_STATE,
                                       names::DEMUXER_CACHE_DURATION,
                                       names::DEMUXER_CACHE_TIME,
                                       names::CACHE_SECS,
                                       names::WIDTH,
                                       names::HEIGHT,
                                       names::SUB_MARGIN_Y};
}

void MainWindow::_create_main_player() {
    videoWidget->deinterlace_at_start = _get_config_bool("deinterlaceEnabled", true);
    videoWidget->create_player();
    _apply_open_source_network(videoWidget->player());
}

// A new player widget whose player starts under the current global proxy, in the old one's
// place, with the old one's volume and mute.
void MainWindow::_recreate_video_widget() {
    debug_print(QStringLiteral("[Proxy] Recreating video widget to apply new settings..."));
    std::optional<QVariant> volume;
    std::optional<QVariant> mute;
    MPVWidget* old = videoWidget;
    if (old && old->player()) {
        guarded(QStringLiteral("[Proxy] Could not read volume and mute: "), [&] {
            volume = old->player()->get_property(mpv_names::VOLUME);
            mute = old->player()->get_property(mpv_names::MUTE);
        });
        guarded(QStringLiteral("[Proxy] Could not stop the old player: "),
                [&] { old->player()->command({mpv_names::CMD_STOP}); });
    }
    auto* layout = video_container ? video_container->layout() : nullptr;
    if (old) {
        if (layout)
            layout->removeWidget(old);
        old->disconnect(this);
        // cleanup sends quit and ends the player (event thread joined, handle destroyed) while
        // its native window still exists.
        old->cleanup();
        old->hide();
        old->setParent(nullptr);
        videoWidget = nullptr;
        QCoreApplication::processEvents();
        QThread::msleep(300);
        QCoreApplication::processEvents();
        old->deleteLater();
    }
    _build_player_widget();
    if (layout)
        layout->addWidget(videoWidget);
    videoWidget->setMouseTracking(true);
    videoWidget->installEventFilter(this);
    // The player is created in its final window (see _build_player_widget).
    _create_main_player();
    _connect_player_signals();
    _connect_resume_reports();
    _connect_recording_signals();
    videoWidget->set_watermark_enabled(_watermark->watermark_enabled);
    _connect_fullscreen_signals();
    if (videoWidget->player()) {
        // Queued after the new player's own start settings: a waiting call would be taken
        // before them, and their saved volume would then replace this one.
        guarded(QStringLiteral("[Proxy] Could not restore volume and mute: "), [&] {
            if (volume)
                videoWidget->player()->set_property_async(mpv_names::VOLUME, *volume);
            if (mute)
                videoWidget->player()->set_property_async(mpv_names::MUTE, *mute);
        });
    }
    // The new widget went to the top of the container's stack; the toolbar goes above it again.
    if (floatingToolbar) {
        floatingToolbar->raise();
        _update_floating_toolbar_visibility();
    }
    debug_print(QStringLiteral("[Proxy] Video widget recreated successfully"));
}

void MainWindow::_build_video_container() {
    video_container = new QWidget();
    video_container->setObjectName(QStringLiteral("videoContainer"));
    video_container->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(video_container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(videoWidget);
    video_container->setMouseTracking(true);
    videoWidget->setMouseTracking(true);
    video_container->installEventFilter(this);
    videoWidget->installEventFilter(this);

    recording::reset_activity(*_recording);
    recordIndicatorTimer = new QTimer(this);
    recordIndicatorTimer->setInterval(600);
    recordIndicatorTimer->setSingleShot(false);
    videoPlaceholderVideo = nullptr;
    videoPlaceholder = nullptr;
    if (_overlays->_use_video_placeholder) {
        videoPlaceholderVideo =
            new PlaceholderVideoWidget(video_container, _overlays->base_placeholder_video_path);
        videoPlaceholderVideo->setObjectName(QStringLiteral("videoPlaceholderVideo"));
        videoPlaceholderVideo->lower();
    } else {
        _build_image_placeholder();
    }
    _update_placeholder_geometry();
    _show_video_placeholder(true);
}

void MainWindow::_build_image_placeholder() {
    videoPlaceholder = new QLabel(video_container);
    videoPlaceholder->setObjectName(QStringLiteral("videoPlaceholder"));
    videoPlaceholder->setAlignment(Qt::AlignCenter);
    videoPlaceholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    videoPlaceholder->setStyleSheet(BLACK_SURFACE_STYLE);
    videoPlaceholder->setScaledContents(true);
    if (_overlays->base_placeholder_pixmap && !_overlays->base_placeholder_pixmap->isNull())
        videoPlaceholder->setPixmap(*_overlays->base_placeholder_pixmap);
    videoPlaceholder->lower();
}

void MainWindow::_build_video_overlays() {
    _build_watermark_overlay();
    _build_epg_panel();
    _build_video_loading_overlay();
    _layout_epg_panel();
    _build_buffer_bar();
    buffer_time_left = _make_buffer_label();
    buffer_cache_label = _make_buffer_label();
    buffer_time_right = _make_buffer_label();
}

void MainWindow::_build_epg_panel() {
    epgPanel = new QWidget(video_container);
    epgPanel->setObjectName(QStringLiteral("epgPanel"));
    epgPanel->setVisible(false);
    auto* epg_layout = new QVBoxLayout(epgPanel);
    epg_layout->setContentsMargins(10, 10, 10, 10);
    epg_layout->setSpacing(8);
    epg_layout->addLayout(_build_epg_header());
    epgStatus = new QLabel(QString());
    epgStatus->setWordWrap(true);
    epg_layout->addWidget(epgStatus);
    epgList = new QListWidget();
    epgList->setWordWrap(true);
    epgList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    epgList->setTextElideMode(Qt::ElideNone);
    epgList->setItemDelegate(new EpgItemDelegate(epgList));
    epgList->viewport()->installEventFilter(this);
    epg_layout->addWidget(epgList);
    _apply_epg_theme();
}

QHBoxLayout* MainWindow::_build_epg_header() {
    auto* epg_header = new QHBoxLayout();
    epg_header->setContentsMargins(0, 0, 0, 0);
    epg_header->setSpacing(8);
    epgLogo = new QLabel();
    epgLogo->setFixedSize(28, 28);
    epgLogo->setScaledContents(false);
    epgLogo->setAlignment(Qt::AlignCenter);
    epgLogo->setVisible(false);
    epg_header->addWidget(epgLogo, 0, Qt::AlignTop);
    epgTitle = new QLabel(tr("TV Guide"));
    epgTitle->setWordWrap(true);
    epgTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    epgTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    epgTitle->setMinimumWidth(0);
    epg_header->addWidget(epgTitle, 1, Qt::AlignTop);
    // "X" in every language: the guide theming finds the button by this text.
    epgCloseButton = new QPushButton(QStringLiteral("X"));
    epgCloseButton->setFixedSize(26, 26);
    connect(epgCloseButton, &QPushButton::clicked, this, &MainWindow::_hide_epg_panel);
    epg_header->addWidget(epgCloseButton, 0, Qt::AlignTop);
    return epg_header;
}

void MainWindow::_build_video_loading_overlay() {
    video_loading_overlay = new QLabel(video_container);
    video_loading_overlay->setObjectName(QStringLiteral("videoLoadingOverlay"));
    video_loading_overlay->setAlignment(Qt::AlignCenter);
    video_loading_overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    video_loading_overlay->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 165);"));
    const QString gif_path = get_resource_path(QStringLiteral("loading.gif"));
    if (QFileInfo::exists(gif_path)) {
        video_loading_movie = new QMovie(gif_path, QByteArray(), video_loading_overlay);
        video_loading_movie->setCacheMode(QMovie::CacheAll);
        video_loading_overlay->setMovie(video_loading_movie);
    } else {
        video_loading_overlay->setText(tr("Loading..."));
        video_loading_overlay->setStyleSheet(
            QStringLiteral("color: white; background: rgba(0, 0, 0, 165); font-size: 15px;"));
    }
    video_loading_overlay->hide();
}

void MainWindow::_build_buffer_bar() {
    buffer_bar = new QWidget(video_container);
    buffer_bar->setObjectName(QStringLiteral("bufferBar"));
    buffer_bar->setFixedHeight(24);
    buffer_bar->setAttribute(Qt::WA_StyledBackground);
    buffer_bar->setMouseTracking(true);
    buffer_bar->installEventFilter(this);
    auto* shadow = new QGraphicsDropShadowEffect(buffer_bar);
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 3);
    shadow->setColor(QColor(0, 0, 0, 100));
    buffer_bar->setGraphicsEffect(shadow);
    buffer_bar->hide();

    const int inner_height = std::max(6, buffer_bar->height() - 6);
    buffer_progress_fill = new QWidget(buffer_bar);
    buffer_progress_fill->setStyleSheet(
        QStringLiteral("background: rgba(255,255,255,0.14);border-radius: 7px;"));
    buffer_progress_fill->setGeometry(3, 3, 0, inner_height);
    buffer_progress_fill->show();
    buffer_fill = new QWidget(buffer_bar);
    buffer_fill->setStyleSheet(
        QStringLiteral("background: rgba(255,255,255,0.6);border-radius: 9px;"));
    buffer_fill->setGeometry(3, 3, 0, inner_height);
    buffer_fill->show();
}

QLabel* MainWindow::_make_buffer_label() {
    auto* label = new QLabel(video_container);
    label->setAttribute(Qt::WA_StyledBackground, true);
    auto* effect = new QGraphicsDropShadowEffect(label);
    effect->setBlurRadius(8);
    effect->setOffset(QPointF(0, 2));
    label->setGraphicsEffect(effect);
    label->hide();
    return label;
}

void MainWindow::_make_opaque(QWidget* widget) {
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), QColor(0, 0, 0));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    widget->setAttribute(Qt::WA_OpaquePaintEvent, true);
    widget->setAttribute(Qt::WA_NoSystemBackground, false);
}
