// The floating toolbar over the video: its controls and icons, the play button's two faces, and
// the one layout pass that places the toolbar, the buffer bar and the other overlays.
#include "controls/overlay_rules.h"
#include "controls/toolbar_access.h"
#include "controls/toolbar_state.h"
#include "mainwindow/mainwindow.h"
#include "multiview/multiview_rules.h"
#include "multiview/multiview_widget.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/mpv_names.h"
#include "platform/app_paths.h"
#include "video/mpv_widget.h"
#include "video/player_handle.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QStyle>

#include <algorithm>

namespace names = mpv_names;

namespace {

// Width and height of each button in pixels; the icon size and the toolbar's height are derived
// from it.
constexpr int CONTROL_SIZE = 32;

// The toolbar's own icons in the order it keeps them, each with the style's icon
// that stands in when its file is missing or draws nothing. Two keys may share one file.
struct ToolbarIcon {
    const char16_t* key;
    const char16_t* file;
    // Used only if this row is the one that loads the file: a later row sharing the file takes the
    // icon already loaded.
    QStyle::StandardPixmap fallback;
};
constexpr ToolbarIcon TOOLBAR_ICONS[] = {
    {u"play", u"fa_play.svg", QStyle::SP_MediaPlay},
    {u"pause", u"fa_pause.svg", QStyle::SP_MediaPause},
    {u"stop", u"fa_stop.svg", QStyle::SP_MediaStop},
    {u"fullscreen", u"fa_expand.svg", QStyle::SP_TitleBarMaxButton},
    {u"folder", u"fa_folder.svg", QStyle::SP_DirOpenIcon},
    {u"audio", u"fa_audio.svg", QStyle::SP_DialogOpenButton},
    {u"subtitle", u"fa_subtitle.svg", QStyle::SP_FileDialogContentsView},
    {u"volume", u"fa_volume.svg", QStyle::SP_MediaVolume},
    {u"muted", u"fa_muted.svg", QStyle::SP_MediaVolumeMuted},
    {u"camera", u"fa_camera.svg", QStyle::SP_DesktopIcon},
    {u"shots_folder", u"fa_folder.svg", QStyle::SP_DirOpenIcon},
    {u"info", u"fa_info.svg", QStyle::SP_MessageBoxInformation},
    {u"prev", u"fa_prev.svg", QStyle::SP_ArrowBack},
    {u"next", u"fa_next.svg", QStyle::SP_ArrowForward},
    {u"pip", u"fa_pip.svg", QStyle::SP_TitleBarNormalButton},
    {u"multiview", u"fa_multiview.svg", QStyle::SP_TitleBarMaxButton},
};

// The toolbar's plain buttons in their order, each with its icon (a key above), the slot its
// click runs (none: its feature connects it) and its tooltip. The record and mute buttons, the
// volume slider and its label are built in _init_floating_toolbar.
struct ToolbarButton {
    // The window's field that receives the finished button, so one loop can fill them all.
    QPushButton* MainWindow::*member;
    const char16_t* icon;
    void (MainWindow::*slot)();
    // Source text only, translated when the button is built. The table names the MainWindow
    // context explicitly because it stands outside the class, and MainWindow's tr() looks the text
    // up there.
    const char* tooltip;
};
// The order here is the order on screen. The folder, screenshot and previous-channel rows also
// mark where the record button, the volume controls and the stretch go in, so moving one of these
// rows moves its extra with it.
const ToolbarButton TOOLBAR_BUTTONS[] = {
    {&MainWindow::toolbar_play_btn, u"play", &MainWindow::_toolbar_toggle_play_pause,
     QT_TRANSLATE_NOOP("MainWindow", "Play / Resume")},
    {&MainWindow::toolbar_stop_btn, u"stop", &MainWindow::_toolbar_stop,
     QT_TRANSLATE_NOOP("MainWindow", "Stop")},
    {&MainWindow::toolbar_fullscreen_btn, u"fullscreen", nullptr,
     QT_TRANSLATE_NOOP("MainWindow", "Fullscreen")},
    {&MainWindow::toolbar_pip_btn, u"pip", nullptr,
     QT_TRANSLATE_NOOP("MainWindow", "Picture-in-Picture (P)")},
    {&MainWindow::toolbar_multiview_btn, u"multiview", nullptr,
     QT_TRANSLATE_NOOP("MainWindow", "Multi-View (M)")},
    {&MainWindow::toolbar_folder_btn, u"folder", &MainWindow::open_recordings_folder,
     QT_TRANSLATE_NOOP("MainWindow", "Open Recordings Folder")},
    {&MainWindow::toolbar_audio_btn, u"audio", &MainWindow::_toolbar_cycle_audio,
     QT_TRANSLATE_NOOP("MainWindow", "Select Audio Track")},
    {&MainWindow::toolbar_subtitle_btn, u"subtitle", &MainWindow::_toolbar_cycle_subtitle,
     QT_TRANSLATE_NOOP("MainWindow", "Select Subtitle Track")},
    {&MainWindow::toolbar_streaminfo_btn, u"info", &MainWindow::_show_stream_info_dialog,
     QT_TRANSLATE_NOOP("MainWindow", "Stream Info")},
    {&MainWindow::toolbar_screenshot_btn, u"camera", &MainWindow::_toolbar_screenshot,
     QT_TRANSLATE_NOOP("MainWindow", "Screenshot")},
    // The screenshots folder shows the recordings folder's icon.
    {&MainWindow::toolbar_shots_folder_btn, u"folder", &MainWindow::open_screenshots_folder,
     QT_TRANSLATE_NOOP("MainWindow", "Open Screenshots Folder")},
    {&MainWindow::toolbar_prev_btn, u"prev", &MainWindow::play_previous_channel,
     QT_TRANSLATE_NOOP("MainWindow", "Previous Channel")},
    {&MainWindow::toolbar_next_btn, u"next", &MainWindow::play_next_channel,
     QT_TRANSLATE_NOOP("MainWindow", "Next Channel")},
};

} // namespace

// Builds the toolbar once; later calls return at the first test. Icons are loaded first because
// the buttons take theirs from that list, then the controls are made, and only then are theme,
// player state, mask and position applied, since those steps work on finished controls.
void MainWindow::_init_floating_toolbar() {
    if (floatingToolbar)
        return;
    // Without a video container the toolbar becomes a child of the window itself.
    QWidget* parent = video_container ? video_container : static_cast<QWidget*>(this);
    floatingToolbar = new QWidget(parent, Qt::FramelessWindowHint | Qt::Widget);
    floatingToolbar->setObjectName(QStringLiteral("floatingToolbar"));
    floatingToolbar->installEventFilter(this); // its showing and hiding move the subtitles
    floatingToolbar->setAttribute(Qt::WA_TranslucentBackground, false);
    // Has Qt paint the background given by the style sheet.
    floatingToolbar->setAttribute(Qt::WA_StyledBackground, true);
    auto* layout = new QHBoxLayout(floatingToolbar);
    layout->setContentsMargins(14, 6, 14, 6);
    layout->setSpacing(8);
    // 32 - 6 gives icons of 26 by 26. It must be set before the icons are loaded, because
    // load_icon test-renders each file at this size.
    _toolbar->toolbar_icon_size = QSize(CONTROL_SIZE - 6, CONTROL_SIZE - 6);
    // 32 + 12 = 44 pixels, which is one button plus the 6-pixel margins above and below it.
    floatingToolbar->setFixedHeight(CONTROL_SIZE + 12);

    QStyle* st = style();
    // A lookup set on the toolbar state takes the place of the standard function; the resource
    // path below works the same way.
    const auto icon_path =
        _toolbar->_icon_path_lookup ? _toolbar->_icon_path_lookup : std::function(get_icon_path);
    const auto load_icon = [&](const QString& filename, QStyle::StandardPixmap fallback) {
        const QString path = icon_path(filename);
        // A directory or a missing path fails this test and ends in the style's own icon.
        if (QFileInfo(path).isFile()) {
            const QIcon icon(path);
            // A file that renders nothing is no icon either.
            if (!icon.isNull() && !icon.pixmap(_toolbar->toolbar_icon_size).isNull())
                return icon;
        }
        debug_print(QStringLiteral("Icon '") + filename +
                    QStringLiteral("' missing or invalid, using fallback."));
        return st->standardIcon(fallback);
    };
    // One load a file: keys that share a file share its icon.
    QHash<QString, QIcon> by_file;
    _toolbar->_toolbar_base_icons.clear();
    for (const ToolbarIcon& row : TOOLBAR_ICONS) {
        // fa_folder.svg is listed twice: the "folder" row loads it and "shots_folder" finds it in
        // the hash, so a missing file is logged once and not twice.
        const QString file = QString::fromUtf16(row.file);
        if (!by_file.contains(file))
            by_file.insert(file, load_icon(file, row.fallback));
        _toolbar->_toolbar_base_icons.emplace_back(QString::fromUtf16(row.key),
                                                   by_file.value(file));
    }
    // Searches the list filled above by key. An unknown key gives an empty icon, so a misspelt key
    // in the button table shows as a button without a picture.
    const auto base = [this](const char16_t* key) {
        for (const auto& [name, icon] : _toolbar->_toolbar_base_icons)
            if (name == QStringView(key))
                return icon;
        return QIcon();
    };
    // Play and pause are kept apart from the list because _update_play_button_icon swaps between
    // them while the window runs.
    _toolbar->toolbar_play_icon = base(u"play");
    _toolbar->toolbar_pause_icon = base(u"pause");
    _toolbar->toolbar_stop_icon = base(u"stop");
    const auto resource_path = _toolbar->_resource_path_lookup ? _toolbar->_resource_path_lookup
                                                               : std::function(get_resource_path);
    const QString red_dot = resource_path(QStringLiteral("red_dot.png"));
    _toolbar->toolbar_record_icon = QFileInfo::exists(red_dot)
                                        ? QIcon(QPixmap(red_dot))
                                        : st->standardIcon(QStyle::SP_DialogYesButton);

    // Only defined here; the button loop below calls it when it reaches its place in the row. The
    // button gets no icon at this point: _update_record_button_icon is called once all controls
    // exist.
    const auto add_record_button = [&] {
        toolbar_record_btn = new QPushButton();
        toolbar_record_btn->setCheckable(true);
        toolbar_record_btn->setToolTip(tr("Start/Stop Recording"));
        connect(toolbar_record_btn, &QPushButton::clicked, this,
                [this] { _toolbar_toggle_record(); });
        toolbar_record_btn->setFixedSize(CONTROL_SIZE, CONTROL_SIZE);
        toolbar_record_btn->setIconSize(_toolbar->toolbar_icon_size);
        layout->addWidget(toolbar_record_btn);
    };
    const auto add_volume_controls = [&] {
        const QIcon volume = base(u"volume");
        toolbar_mute_btn = new QPushButton();
        toolbar_mute_btn->setCheckable(true);
        // Both faces of the button are stored under their names, "muted" and "normal"; it starts
        // with the normal one.
        _toolbar->toolbar_mute_icons = {{QStringLiteral("muted"), base(u"muted")},
                                        {QStringLiteral("normal"), volume}};
        toolbar_mute_btn->setIcon(volume);
        toolbar_mute_btn->setToolTip(tr("Mute / Unmute"));
        connect(toolbar_mute_btn, &QPushButton::clicked, this, [this] { _toolbar_toggle_mute(); });
        toolbar_mute_btn->setFixedSize(CONTROL_SIZE, CONTROL_SIZE);
        layout->addWidget(toolbar_mute_btn);

        toolbar_volume_slider = new QSlider(Qt::Horizontal);
        // Set before valueChanged is connected, so a value the new range forces on the slider does
        // not reach _toolbar_volume_changed as if the user had moved it.
        toolbar_volume_slider->setRange(toolbar::VOLUME_MIN, toolbar::VOLUME_MAX);
        toolbar_volume_slider->setFixedWidth(140);
        toolbar_volume_slider->setFixedHeight(18);
        connect(toolbar_volume_slider, &QSlider::valueChanged, this,
                &MainWindow::_toolbar_volume_changed);
        layout->addWidget(toolbar_volume_slider);

        toolbar_volume_label = new QLabel(QStringLiteral("100%"));
        // Keeps a short text such as "5%" from making the label narrower and shifting the controls
        // beside it.
        toolbar_volume_label->setMinimumWidth(44);
        toolbar_volume_label->setAlignment(Qt::AlignCenter);
        layout->addWidget(toolbar_volume_label);
    };

    // The finished row reads: play, stop, fullscreen, picture-in-picture, multiview, record,
    // recordings folder, audio, subtitles, info, mute, slider, volume label, screenshot,
    // screenshots folder, stretch, previous, next. The stretch pushes the last two to the right
    // edge.
    for (const ToolbarButton& row : TOOLBAR_BUTTONS) {
        // The written-out controls and the stretch go before the buttons they precede.
        if (row.member == &MainWindow::toolbar_folder_btn)
            add_record_button();
        else if (row.member == &MainWindow::toolbar_screenshot_btn)
            add_volume_controls();
        else if (row.member == &MainWindow::toolbar_prev_btn)
            layout->addStretch();
        // Created without a parent; adding it to the layout makes it a child of the toolbar, which
        // then deletes it.
        auto* btn = new QPushButton();
        btn->setIcon(base(row.icon));
        // The slot runs without the checked flag that clicked() carries.
        if (const auto slot = row.slot)
            connect(btn, &QPushButton::clicked, this, [this, slot] { (this->*slot)(); });
        btn->setToolTip(tr(row.tooltip));
        btn->setCheckable(false);
        btn->setFixedSize(CONTROL_SIZE, CONTROL_SIZE);
        btn->setIconSize(_toolbar->toolbar_icon_size);
        layout->addWidget(btn);
        // The window's pointer is set only now, so a feature that connects its own button, such as
        // fullscreen, must do so after this function has run.
        this->*row.member = btn;
    }

    _apply_toolbar_theme(_toolbar->_toolbar_palette);
    _update_record_button_icon();
    _sync_toolbar_state_from_player();
    // The mask is cut right after this, so the toolbar must already have the size its controls
    // need.
    floatingToolbar->adjustSize();
    _update_toolbar_mask();
    // The buffer bar is raised after the toolbar and so lies above it where the two overlap.
    floatingToolbar->raise();
    if (buffer_bar)
        buffer_bar->raise();
    _layout_overlays();
    _update_floating_toolbar_visibility();
}

// Runs the whole pass instead of moving the toolbar alone, because the buffer bar and the subtitle
// margin depend on where the toolbar ends up.
void MainWindow::_position_floating_toolbar() {
    _layout_overlays();
}

// The button shows what a click would do: pause while playing, play otherwise. Without a value for
// playing, the main widget's playback_started decides; without one for paused, the player counts
// as not paused. So playing true with paused empty shows pause, and both true shows play.
void MainWindow::_update_play_button_icon(std::optional<bool> paused, std::optional<bool> playing) {
    if (!toolbar_play_btn)
        return;
    // A missing icon is replaced by the style's and stored, so the button also has a face when the
    // toolbar's own icons were never loaded.
    if (_toolbar->toolbar_play_icon.isNull())
        _toolbar->toolbar_play_icon = style()->standardIcon(QStyle::SP_MediaPlay);
    if (_toolbar->toolbar_pause_icon.isNull())
        _toolbar->toolbar_pause_icon = style()->standardIcon(QStyle::SP_MediaPause);
    const bool is_playing = playing ? *playing : (videoWidget && videoWidget->playback_started);
    const bool is_paused = paused.value_or(false);
    if (is_playing && !is_paused) {
        toolbar_play_btn->setIcon(_toolbar->toolbar_pause_icon);
        toolbar_play_btn->setToolTip(tr("Pause"));
    } else {
        toolbar_play_btn->setIcon(_toolbar->toolbar_play_icon);
        toolbar_play_btn->setToolTip(tr("Play / Resume"));
    }
}

// Decides whether the buffer bar shows its cache strip; _layout_overlays hides the strip while
// playback comes directly from a local file.
bool MainWindow::_cache_fill_enabled() const {
    return !direct_local_playback();
}

// Places everything over the video in one go, in an order the steps depend on. The toolbar comes
// first because the buffer bar is fitted to its left edge and height, the bar's strips and labels
// follow the bar, and the subtitle margin comes last because it measures where the toolbar and the
// bar finally are.
void MainWindow::_layout_overlays() {
    if (!video_container)
        return;
    const QSize area = video_container->rect().size();
    // These two stay empty when there is no toolbar, which tells buffer_bar_rect to do without
    // one.
    std::optional<int> toolbar_left;
    std::optional<int> toolbar_height;
    QSize hint;
    if (floatingToolbar) {
        // The size is refreshed first, since the hint and the height read below must match the
        // present controls.
        floatingToolbar->adjustSize();
        hint = floatingToolbar->sizeHint();
        // The place for the normal view; it is overwritten below while the multiview grid is
        // showing.
        QPoint at = overlay_rules::toolbar_position(area, hint);
        if (multiview_active && multiview_widget) {
            // Over the multiview grid the toolbar keeps the grid's place for it.
            const QRect over_grid = multiview::toolbar_geometry(multiview_widget->size(), hint);
            floatingToolbar->setGeometry(over_grid);
            at = over_grid.topLeft();
        } else {
            floatingToolbar->move(at);
        }
        toolbar_left = at.x();
        // Read after the move, because the grid's geometry may also have changed the toolbar's
        // size.
        toolbar_height = floatingToolbar->height();
        // Comes after the geometry is set, as the mask has to fit the final size.
        _update_toolbar_mask();
    }
    if (buffer_bar) {
        const QRect bar = overlay_rules::buffer_bar_rect(area, toolbar_left, hint, toolbar_height,
                                                         buffer_bar->height());
        buffer_bar->setGeometry(bar);
        _update_buffer_bar_mask();
        _update_buffer_label_masks();
        // A hidden bar keeps its strips as they were.
        if (buffer_bar->isVisible()) {
            if (buffer_progress_fill)
                buffer_progress_fill->setGeometry(
                    overlay_rules::fill_strip_rect(bar.size(), _toolbar->_buffer_progress_percent));
            if (buffer_fill) {
                // When the cache strip is off it is both hidden and given a fill of 0 percent, so
                // no old width is left when it is next shown.
                const bool enabled = _cache_fill_enabled();
                buffer_fill->setVisible(enabled);
                buffer_fill->setGeometry(overlay_rules::fill_strip_rect(
                    bar.size(), enabled ? _toolbar->_buffer_fill_percent : 0.0));
            }
        }
        // A label that does not exist counts as zero pixels wide. The left-hand label's width is
        // not needed for the placing.
        const auto places = overlay_rules::label_places(
            bar, buffer_cache_label ? buffer_cache_label->sizeHint().width() : 0,
            buffer_time_right ? buffer_time_right->sizeHint().width() : 0);
        if (buffer_time_left)
            buffer_time_left->move(places.time_left);
        if (buffer_time_right)
            buffer_time_right->move(places.time_right);
        if (buffer_cache_label)
            buffer_cache_label->move(places.cache);
    }
    if (video_loading_overlay) {
        // The loading overlay covers the whole container and is raised while visible, so the
        // toolbar and the bar lie beneath it until loading ends.
        video_loading_overlay->setGeometry(video_container->rect());
        if (video_loading_overlay->isVisible())
            video_loading_overlay->raise();
    }
    _place_status_line();
    _layout_watermark_overlay();
    _layout_epg_panel();
    _update_subtitle_margin();
}

// Lifts the subtitles above whatever overlay covers the bottom of the picture and lowers them
// again when it goes. It may be called at every layout or visibility change, because it contacts
// the player only when the wanted margin differs from the one last sent.
void MainWindow::_update_subtitle_margin() {
    PlayerHandle* player = _main_player();
    if (!player)
        return;
    // How many pixel rows at the picture's bottom the toolbar and the bar cover now.
    int covered = 0;
    // In multiview, or with the video widget hidden, covered stays 0 and an earlier lift is
    // undone.
    if (!multiview_active && videoWidget->isVisible()) {
        for (QWidget* overlay : {floatingToolbar, buffer_bar}) {
            // An overlay that lives in another top-level window does not cover this picture and is
            // left out.
            if (!overlay || !overlay->isVisible() || overlay->window() != videoWidget->window())
                continue;
            // Mapped through screen coordinates because the overlay and the video widget need not
            // share a parent.
            const QRect on_picture(videoWidget->mapFromGlobal(overlay->mapToGlobal(QPoint())),
                                   overlay->size());
            // Counts from the overlay's top edge down to the picture's bottom, including any gap
            // beneath the overlay. In a picture 720 pixels high, an overlay starting at 660 covers
            // 60 rows; with two overlays the higher top edge wins.
            if (on_picture.intersects(videoWidget->rect()))
                covered = std::max(covered, videoWidget->height() - on_picture.top());
        }
    }
    ToolbarState& t = *_toolbar;
    // Nothing covers the picture and no lift is in force, so the player's margin is left alone and
    // is not even read.
    if (covered <= 0 && !t._sub_margin_set)
        return;
    guarded(QStringLiteral("[OSD] Could not move the subtitles: "), [&] {
        // The player's own margin, as it reported it, learnt at the first lift: nothing else
        // changes it.
        if (!t._sub_margin_before) {
            // Read once, before the first change of ours; a later reading could return the lifted
            // value and would make the lift permanent.
            const std::optional<QVariant> now = player->observed(names::SUB_MARGIN_Y);
            bool ok = false;
            const int value = now ? now->toInt(&ok) : 0;
            t._sub_margin_before = ok ? value : 22; // libmpv's own default
        }
        const int own = *t._sub_margin_before;
        // Empty means the player's own margin applies. Otherwise the margin is worked out from the
        // covered rows, the picture's height and the player's own value, so a resize while the
        // toolbar is up can change it too.
        const std::optional<int> wanted =
            covered > 0 ? std::optional<int>(overlay_rules::subtitle_margin_above(
                              covered, videoWidget->height(), own))
                        : std::nullopt;
        // The same margin as last time needs no command, which keeps repeated layout passes from
        // flooding the player.
        if (wanted == t._sub_margin_set)
            return;
        // Sent without waiting: the player's core may be opening a stream.
        player->set_property_async(names::SUB_MARGIN_Y, wanted.value_or(own));
        // Recorded only after the call above; if that throws, the old value stays and the next
        // pass tries again.
        t._sub_margin_set = wanted;
    });
}
