// The floating toolbar in the constructed window (a fake player in the player widget): its
// controls and icons, the play button, the overlay layout pass, the toolbar, buffer bar and
// label theming, and the record button's looks.
#include "playback/playback_fixture.h"

#include "controls/overlay_rules.h"
#include "controls/toolbar_state.h"
#include "playback/playback_state.h"
#include "recording/recording_state.h"
#include "support/wait_until.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGraphicsBlurEffect>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTest>

#include <cmath>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

using Palette = QMap<QString, QString>;

// The hex values here come back as decimals in the style sheets that the tests expect: panel
// #ffffff as rgba(255, 255, 255, 0.92), bg #f5f7fb as rgba(245, 247, 251, 0.9). Change a colour
// here and those literals must change with it.
const Palette LIGHT = {{u"bg"_s, u"#f5f7fb"_s},
                       {u"panel"_s, u"#ffffff"_s},
                       {u"text"_s, u"#1a1c1f"_s},
                       {u"subtext"_s, u"#5a5d66"_s},
                       {u"accent"_s, u"#2b7cff"_s},
                       {u"border"_s, u"#d9dce3"_s},
                       {u"progress_track"_s, u"#dfe7f6"_s}};
// The same keys as LIGHT. The tests also use these colours as the expected result of an empty
// palette, so text and panel must stay equal to the defaults built into the toolbar theming.
const Palette DARK = {{u"bg"_s, u"#1e1f23"_s},
                      {u"panel"_s, u"#2b2d33"_s},
                      {u"text"_s, u"#f2f4f8"_s},
                      {u"subtext"_s, u"#c7c9cf"_s},
                      {u"accent"_s, u"#4da3ff"_s},
                      {u"border"_s, u"#3a3c44"_s},
                      {u"progress_track"_s, u"#2f3340"_s}};

// The fixed format lets two images be compared with == pixel by pixel, whatever format the pixmap
// came in. The default side of 26 is the icon size of the toolbar buttons; the playlist reload
// button is read at 16.
QImage image_of(const QIcon& icon, int side = 26) {
    return icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The colours of the pixels that are drawn at all.
QSet<QRgb> drawn_colours(const QImage& img) {
    QSet<QRgb> out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Faint edge pixels are left out because their colour gets coarse when it is scaled by
            // a low alpha and back. The colour is stored without its alpha, so pixels that differ
            // only in opacity make one entry in the set.
            if (c.alpha() > 200)
                out.insert(QColor(c.red(), c.green(), c.blue()).rgb());
        }
    return out;
}

// Every drawn pixel has `colour`, give or take the rounding of partly transparent edges.
bool drawn_in(const QImage& img, const QColor& colour) {
    const QSet<QRgb> drawn = drawn_colours(img);
    // An icon with nothing drawn would pass the loop below without a single comparison, so it
    // counts as a failure.
    if (drawn.isEmpty())
        return false;
    for (const QRgb c : drawn)
        if (std::abs(qRed(c) - colour.red()) > 3 || std::abs(qGreen(c) - colour.green()) > 3 ||
            std::abs(qBlue(c) - colour.blue()) > 3)
            return false;
    return true;
}

class Toolbar : public PlaybackWindow {
protected:
    void SetUp() override {
        PlaybackWindow::SetUp();
        // The size is set before the window is shown, and one round of the event loop then
        // delivers the show and resize events, so every test starts from a window that has been
        // laid out.
        w->resize(1280, 720);
        w->show();
        QTest::qWait(0);
    }
    // The toolbar built again, with the icon and resource lookups given.
    void rebuild(std::function<QString(const QString&)> icons,
                 std::function<QString(const QString&)> resources) {
        // Deleting the toolbar deletes the buttons, slider and label inside it, so all pointers to
        // them are cleared next. The toolbar pointer must be null as well: _init_floating_toolbar
        // leaves an existing toolbar as it is, as ASecondBuildChangesNothing shows.
        delete w->floatingToolbar;
        w->floatingToolbar = nullptr;
        for (QPushButton** b :
             {&w->toolbar_play_btn, &w->toolbar_stop_btn, &w->toolbar_fullscreen_btn,
              &w->toolbar_pip_btn, &w->toolbar_multiview_btn, &w->toolbar_record_btn,
              &w->toolbar_folder_btn, &w->toolbar_audio_btn, &w->toolbar_subtitle_btn,
              &w->toolbar_streaminfo_btn, &w->toolbar_mute_btn, &w->toolbar_screenshot_btn,
              &w->toolbar_shots_folder_btn, &w->toolbar_prev_btn, &w->toolbar_next_btn})
            *b = nullptr;
        w->toolbar_volume_slider = nullptr;
        w->toolbar_volume_label = nullptr;
        // The lookups have to be in place before the build, which loads the icons through them.
        w->_toolbar->_icon_path_lookup = std::move(icons);
        w->_toolbar->_resource_path_lookup = std::move(resources);
        w->_init_floating_toolbar();
    }
    // Searches the list of name and icon pairs from the front. An unknown key gives a null icon,
    // so a test that compares pixels would see an empty image.
    QIcon base_icon(const QString& key) const {
        for (const auto& [name, icon] : w->_toolbar->_toolbar_base_icons)
            if (name == key)
                return icon;
        return {};
    }
    // The overlays are placed inside the video container, which need not be as large as the
    // window, so expected positions are worked out from this size.
    QSize area() const { return w->video_container->rect().size(); }
    // The platform reports the new size later; wait for it.
    void resize_window(int width, int height) {
        w->resize(width, height);
        // The result is not asserted. Tests that expect exact positions therefore measure area()
        // afterwards instead of relying on the width and height they asked for.
        wait_until([&] { return w->size() == QSize(width, height); }, 2000);
        QTest::qWait(20);
    }
};

// ---- construction ----

TEST_F(Toolbar, ControlsStandInOrderWithTheirSizes) {
    QWidget* tb = w->floatingToolbar;
    ASSERT_TRUE(tb);
    EXPECT_EQ(tb->parentWidget(), w->video_container);
    EXPECT_EQ(tb->objectName(), u"floatingToolbar"_s);
    // The toolbar is a child widget and not a window of its own, so its coordinates are those of
    // the container. A plain QWidget paints the background from its style sheet only with
    // WA_StyledBackground set.
    EXPECT_FALSE(tb->isWindow());
    EXPECT_TRUE(tb->testAttribute(Qt::WA_StyledBackground));
    EXPECT_FALSE(tb->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(tb->height(), 44);
    auto* layout = qobject_cast<QHBoxLayout*>(tb->layout());
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->contentsMargins(), QMargins(14, 6, 14, 6));
    EXPECT_EQ(layout->spacing(), 8);

    // The null entry stands for the stretch, so that an index in this list is the same index in
    // the layout. The tooltip loop further down relies on that too.
    const QList<QWidget*> order = {
        w->toolbar_play_btn,       w->toolbar_stop_btn,       w->toolbar_fullscreen_btn,
        w->toolbar_pip_btn,        w->toolbar_multiview_btn,  w->toolbar_record_btn,
        w->toolbar_folder_btn,     w->toolbar_audio_btn,      w->toolbar_subtitle_btn,
        w->toolbar_streaminfo_btn, w->toolbar_mute_btn,       w->toolbar_volume_slider,
        w->toolbar_volume_label,   w->toolbar_screenshot_btn, w->toolbar_shots_folder_btn,
        nullptr /* stretch */,     w->toolbar_prev_btn,       w->toolbar_next_btn};
    // This has to be an assertion, since the loop indexes `order` with the layout's own count.
    ASSERT_EQ(layout->count(), order.size());
    for (int i = 0; i < layout->count(); ++i) {
        SCOPED_TRACE(i);
        QLayoutItem* item = layout->itemAt(i);
        if (!order[i]) {
            EXPECT_TRUE(item->spacerItem() != nullptr);
            continue;
        }
        ASSERT_TRUE(order[i]);
        EXPECT_EQ(item->widget(), order[i]);
    }
    const QStringList tips = {u"Play / Resume"_s,
                              u"Stop"_s,
                              u"Fullscreen"_s,
                              u"Picture-in-Picture (P)"_s,
                              u"Multi-View (M)"_s,
                              u"Start/Stop Recording"_s,
                              u"Open Recordings Folder"_s,
                              u"Select Audio Track"_s,
                              u"Select Subtitle Track"_s,
                              u"Stream Info"_s,
                              u"Mute / Unmute"_s};
    // The eleven tips match indices 0 to 10 of `order`, from play to mute. Index 11 is the slider,
    // which ends the run, so the buttons behind it are checked by name in a second list.
    for (int i = 0; i < tips.size(); ++i)
        EXPECT_EQ(order[i]->toolTip(), tips[i]);
    const std::pair<QWidget*, QString> later_tips[] = {
        {w->toolbar_screenshot_btn, u"Screenshot"_s},
        {w->toolbar_shots_folder_btn, u"Open Screenshots Folder"_s},
        {w->toolbar_prev_btn, u"Previous Channel"_s},
        {w->toolbar_next_btn, u"Next Channel"_s}};
    for (const auto& [btn, tip] : later_tips)
        EXPECT_EQ(btn->toolTip(), tip);
    // The toolbar is hidden until the pointer brings it up; its layout places the controls once
    // it shows.
    EXPECT_FALSE(tb->isVisibleTo(w->video_container));
    tb->show();
    QTest::qWait(0);
    for (QWidget* c : order) {
        // The cast gives null for the slider, for the label and for the null entry of the stretch,
        // so one test skips all three.
        auto* btn = qobject_cast<QPushButton*>(c);
        if (!btn)
            continue;
        SCOPED_TRACE(btn->toolTip().toStdString());
        EXPECT_EQ(btn->size(), QSize(32, 32));
        EXPECT_EQ(btn->iconSize(), QSize(26, 26));
        EXPECT_TRUE(btn->text().isEmpty());
        // Only recording and mute are states that the button itself shows as checked. The play
        // button changes its icon and tooltip instead.
        EXPECT_EQ(btn->isCheckable(), btn == w->toolbar_record_btn || btn == w->toolbar_mute_btn);
    }
    EXPECT_EQ(w->_toolbar->toolbar_icon_size, QSize(26, 26));
    EXPECT_EQ(w->toolbar_volume_slider->orientation(), Qt::Horizontal);
    EXPECT_EQ(w->toolbar_volume_slider->minimum(), 0);
    EXPECT_EQ(w->toolbar_volume_slider->maximum(), 200);
    EXPECT_EQ(w->toolbar_volume_slider->size(), QSize(140, 18));
    EXPECT_EQ(w->toolbar_volume_label->text(), u"100%"_s);
    EXPECT_EQ(w->toolbar_volume_label->minimumWidth(), 44);
    EXPECT_EQ(w->toolbar_volume_label->alignment(), Qt::AlignCenter);
    EXPECT_FALSE(w->toolbar_record_btn->isChecked());
    EXPECT_FALSE(w->toolbar_mute_btn->isChecked());

    // Given more room, the stretch takes it: the last two buttons sit at the right end.
    tb->resize(tb->width() + 200, 44);
    QTest::qWait(0);
    // QRect::right() is the last pixel inside, hence the extra 1. In a toolbar 1000 wide the right
    // margin of 14 begins at 986, so the button ends at 985.
    EXPECT_EQ(w->toolbar_next_btn->geometry().right(), tb->width() - 14 - 1);
    // The same counting for the spacing of 8: if the previous button ends at pixel 945, the gap is
    // 946 to 953 and the next button starts at 954.
    EXPECT_EQ(w->toolbar_prev_btn->geometry().right() + 8 + 1,
              w->toolbar_next_btn->geometry().left());
    // The toolbar was widened by 200, so the gap before the last two buttons must be well above
    // the normal spacing. The limit of 150 leaves some room.
    EXPECT_GT(w->toolbar_prev_btn->x() - w->toolbar_shots_folder_btn->geometry().right(), 150);
}

TEST_F(Toolbar, IconsComeFromTheResourcesWithTheRedDotForRecording) {
    ASSERT_EQ(w->_toolbar->_toolbar_base_icons.size(), 16u);
    // The list is compared by position, so the loading order is part of the test. Play and mute
    // have two faces each, which is why there are more icons than buttons using them; the record
    // icon is held apart in toolbar_record_icon.
    const QStringList keys = {u"play"_s,   u"pause"_s,  u"stop"_s,         u"fullscreen"_s,
                              u"folder"_s, u"audio"_s,  u"subtitle"_s,     u"volume"_s,
                              u"muted"_s,  u"camera"_s, u"shots_folder"_s, u"info"_s,
                              u"prev"_s,   u"next"_s,   u"pip"_s,          u"multiview"_s};
    for (int i = 0; i < keys.size(); ++i) {
        const auto& [key, icon] = w->_toolbar->_toolbar_base_icons[static_cast<std::size_t>(i)];
        EXPECT_EQ(key, keys[i]);
        EXPECT_FALSE(icon.isNull()) << key.toStdString();
    }
    // Our own drawings, not the style's.
    EXPECT_NE(image_of(base_icon(u"play"_s)),
              image_of(w->style()->standardIcon(QStyle::SP_MediaPlay)));
    // Equal cache keys mean that both entries are copies of one QIcon, and not two icons that
    // happen to look alike.
    EXPECT_EQ(base_icon(u"folder"_s).cacheKey(), base_icon(u"shots_folder"_s).cacheKey());
    // Pixel (13, 13) is the middle of the 26 x 26 image. The limits ask for a clearly red dot
    // without fixing its exact shade.
    const QImage dot = image_of(w->_toolbar->toolbar_record_icon);
    EXPECT_GT(qRed(dot.pixel(13, 13)), 150);
    EXPECT_LT(qGreen(dot.pixel(13, 13)), 100);
}

TEST_F(Toolbar, MissingIconsFallBackToTheStyleIcons) {
    rebuild([](const QString& f) { return u"/nonexistent/icons/"_s + f; },
            [](const QString& f) { return u"/nonexistent/"_s + f; });
    // Some rows share a style icon: fullscreen with multiview, and folder with shots_folder. The
    // comparison can't tell the icons in such a pair apart.
    const std::pair<const char*, QStyle::StandardPixmap> fallbacks[] = {
        {"play", QStyle::SP_MediaPlay},
        {"pause", QStyle::SP_MediaPause},
        {"stop", QStyle::SP_MediaStop},
        {"fullscreen", QStyle::SP_TitleBarMaxButton},
        {"folder", QStyle::SP_DirOpenIcon},
        {"audio", QStyle::SP_DialogOpenButton},
        {"subtitle", QStyle::SP_FileDialogContentsView},
        {"volume", QStyle::SP_MediaVolume},
        {"muted", QStyle::SP_MediaVolumeMuted},
        {"camera", QStyle::SP_DesktopIcon},
        {"shots_folder", QStyle::SP_DirOpenIcon},
        {"info", QStyle::SP_MessageBoxInformation},
        {"prev", QStyle::SP_ArrowBack},
        {"next", QStyle::SP_ArrowForward},
        {"pip", QStyle::SP_TitleBarNormalButton},
        {"multiview", QStyle::SP_TitleBarMaxButton},
    };
    for (const auto& [key, sp] : fallbacks) {
        SCOPED_TRACE(key);
        // Pixels are compared and not cache keys, because the style may build a new QIcon on each
        // call.
        EXPECT_EQ(image_of(base_icon(QString::fromLatin1(key))),
                  image_of(w->style()->standardIcon(sp)));
    }
    EXPECT_EQ(base_icon(u"folder"_s).cacheKey(), base_icon(u"shots_folder"_s).cacheKey());
    EXPECT_EQ(image_of(w->_toolbar->toolbar_record_icon),
              image_of(w->style()->standardIcon(QStyle::SP_DialogYesButton)));
    // The buttons still work and show the fallbacks, tinted.
    EXPECT_FALSE(w->toolbar_prev_btn->icon().isNull());
}

// Run as a child with debug output on: the toolbar built again without any icon file.
TEST_F(Toolbar, ChildBuildWithoutIcons) {
    // The variable is set by the parent test for its child process. In an ordinary run this test
    // skips itself.
    if (!qEnvironmentVariableIsSet("DANETH_TOOLBAR_CHILD"))
        GTEST_SKIP() << "run by MissingIconsAreEachNamedOnceInLoadingOrder";
    std::fputs("---- rebuild ----\n", stdout);
    // Standard output is buffered when it goes to a pipe. Flushing puts the marker between the
    // output of the first build and that of the second, and the parent splits the text at that
    // point.
    std::fflush(stdout);
    rebuild([](const QString& f) { return u"/nonexistent/icons/"_s + f; },
            [](const QString& f) { return u"/nonexistent/"_s + f; });
    std::fflush(stdout);
}

// Environment and output belong to a whole process, so the check starts this same test program
// again with a filter for one test and reads what it prints. The child builds the toolbar twice:
// once in its normal set-up, once with lookups that find nothing.
TEST(ToolbarIcons, MissingIconsAreEachNamedOnceInLoadingOrder) {
    QProcess child;
    // The child inherits the full environment, so that it still finds its libraries, and gets
    // three more variables. With the offscreen platform it needs no display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DANETH_DEBUG"_s, u"1"_s);
    env.insert(u"DANETH_TOOLBAR_CHILD"_s, u"1"_s);
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {u"--gtest_filter=Toolbar.ChildBuildWithoutIcons"_s});
    // This also fails when the child could not be started at all, before its output is looked at.
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0);
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const QString after = out.mid(out.indexOf(u"---- rebuild ----"_s));
    QStringList named;
    // section() cuts the line at the single quotes and takes the second piece, which is the text
    // between the first two quotes. A line reading a 'fa_play.svg' b would give fa_play.svg.
    for (const QString& line : after.split(u'\n'))
        if (line.contains(u"missing or invalid, using fallback."_s))
            named << line.section(u'\'', 1, 1);
    // There are fifteen names for sixteen base icons, because shots_folder reuses the folder icon
    // and loads no file of its own. The record icon adds no name to the list either. A second
    // attempt at any file would show up here as a duplicate.
    EXPECT_EQ(named, (QStringList{u"fa_play.svg"_s, u"fa_pause.svg"_s, u"fa_stop.svg"_s,
                                  u"fa_expand.svg"_s, u"fa_folder.svg"_s, u"fa_audio.svg"_s,
                                  u"fa_subtitle.svg"_s, u"fa_volume.svg"_s, u"fa_muted.svg"_s,
                                  u"fa_camera.svg"_s, u"fa_info.svg"_s, u"fa_prev.svg"_s,
                                  u"fa_next.svg"_s, u"fa_pip.svg"_s, u"fa_multiview.svg"_s}));
    // The icons the program ships are found: the first build names none.
    EXPECT_FALSE(out.left(out.indexOf(u"---- rebuild ----"_s)).contains(u"missing or invalid"_s));
}

// The second call must come back without touching the existing toolbar. New widgets would leave
// the old ones orphaned in the container, and repeated connections would make one click act twice.
TEST_F(Toolbar, ASecondBuildChangesNothing) {
    QWidget* first = w->floatingToolbar;
    QPushButton* play = w->toolbar_play_btn;
    w->_init_floating_toolbar();
    EXPECT_EQ(w->floatingToolbar, first);
    EXPECT_EQ(w->toolbar_play_btn, play);
    EXPECT_EQ(w->video_container->findChildren<QWidget*>(u"floatingToolbar"_s).size(), 1);
    // One connection only: one click, one command.
    fake->properties.insert(u"pause"_s, false);
    w->toolbar_play_btn->click();
    EXPECT_EQ(sent(u"set"_s).size(), 1);
}

TEST_F(Toolbar, ButtonsReachTheirSlots) {
    // The click reads the player's pause property and sends the opposite: false leads to the
    // command with yes, true to the one with no. The test writes the property itself before each
    // click.
    fake->properties.insert(u"pause"_s, false);
    w->toolbar_play_btn->click();
    ASSERT_EQ(sent(u"set"_s).size(), 1);
    EXPECT_EQ(sent(u"set"_s).first(), (QStringList{u"set"_s, u"pause"_s, u"yes"_s}));
    // Paused by the toolbar: the play face.
    EXPECT_EQ(w->toolbar_play_btn->toolTip(), u"Play / Resume"_s);
    fake->properties.insert(u"pause"_s, true);
    w->toolbar_play_btn->click();
    EXPECT_EQ(sent(u"set"_s).last(), (QStringList{u"set"_s, u"pause"_s, u"no"_s}));
    EXPECT_EQ(w->toolbar_play_btn->toolTip(), u"Pause"_s);

    fake->commands.clear();
    w->toolbar_volume_slider->setValue(150);
    EXPECT_EQ(w->toolbar_volume_label->text(), u"150%"_s);
    // The volume may reach the player as a property write or as a set command. Either one counts,
    // so the test does not depend on which way the slot uses.
    bool volume_set = false;
    for (const auto& [name, value] : fake->sets)
        volume_set = volume_set || (name == u"volume"_s && value.toInt() == 150);
    for (const QStringList& c : sent(u"set"_s))
        volume_set = volume_set || (c.value(1) == u"volume"_s && c.value(2).toDouble() == 150.0);
    EXPECT_TRUE(volume_set);

    // The record button flips before its slot runs; the styling puts it back to the real state.
    w->toolbar_record_btn->click();
    // No recording need start here. What matters is that the button agrees with
    // is_recording_active after the click, although the click itself had toggled its checked
    // state.
    EXPECT_EQ(w->toolbar_record_btn->isChecked(), w->_recording->is_recording_active);
}

TEST_F(Toolbar, PlayButtonFacesFollowTheArguments) {
    // An empty optional means that the caller does not know, and only then does `started` decide.
    // Given arguments win: {false, true} shows the pause face although nothing has started, and
    // {false, false} shows the play face although something has.
    struct Case {
        std::optional<bool> paused, playing;
        bool started;
        bool pause_face;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, false, false}, // before a confirmed start
        {std::nullopt, std::nullopt, true, true},   // once confirmed
        {true, true, true, false},
        {false, true, false, true},
        {false, false, true, false},
        {true, false, true, false},
    };
    for (const Case& c : cases) {
        w->videoWidget->playback_started = c.started;
        w->_update_play_button_icon(c.paused, c.playing);
        EXPECT_EQ(w->toolbar_play_btn->toolTip(), c.pause_face ? u"Pause"_s : u"Play / Resume"_s);
        // The button holds a copy of the toolbar's icon, and copies of a QIcon keep its cache key,
        // so this proves which of the two icons was set.
        EXPECT_EQ(w->toolbar_play_btn->icon().cacheKey(),
                  (c.pause_face ? w->_toolbar->toolbar_pause_icon : w->_toolbar->toolbar_play_icon)
                      .cacheKey());
    }
    // Missing faces are the style's.
    w->_toolbar->toolbar_play_icon = QIcon();
    // With the icon cleared, the button has to fall back to the style's icon at the time of the
    // update, not only when the icons are loaded.
    w->_update_play_button_icon(true, true);
    EXPECT_EQ(image_of(w->toolbar_play_btn->icon()),
              image_of(w->style()->standardIcon(QStyle::SP_MediaPlay)));
}

TEST_F(Toolbar, PlayerSlotsSetThePlayButton) {
    w->_on_playback_started();
    EXPECT_EQ(w->toolbar_play_btn->toolTip(), u"Pause"_s);
    w->_on_pause_toggled(true, 3.0);
    EXPECT_EQ(w->toolbar_play_btn->toolTip(), u"Play / Resume"_s);
    // The slots are called directly, without a stream behind them, so the test marks the start as
    // confirmed by hand before it resumes.
    w->videoWidget->playback_started = true;
    w->_on_pause_toggled(false, 3.0);
    EXPECT_EQ(w->toolbar_play_btn->toolTip(), u"Pause"_s);
    w->_stop_playback();
    EXPECT_EQ(w->toolbar_play_btn->toolTip(), u"Play / Resume"_s);
}

TEST_F(Toolbar, ARecreatedPlayerWidgetLeavesTheToolbarOnTop) {
    w->_recreate_video_widget();
    ASSERT_TRUE(w->videoWidget);
    // Qt keeps child widgets in stacking order in this list, with the topmost last. A higher index
    // therefore means that the toolbar lies above the new video widget and can be seen.
    const QObjectList& stack = w->video_container->children();
    EXPECT_GT(stack.indexOf(w->floatingToolbar), stack.indexOf(w->videoWidget));
    // The new widget's recording reports reach the record button.
    emit w->videoWidget->recordingStarted(u"/tmp/d.ts"_s);
    EXPECT_TRUE(w->toolbar_record_btn->isChecked());
    emit w->videoWidget->recordingStopped();
    EXPECT_FALSE(w->toolbar_record_btn->isChecked());
}

// ---- overlay layout ----

TEST_F(Toolbar, LayoutPlacesToolbarBarStripsAndLabels) {
    w->_toolbar->_buffer_progress_percent = 50.0;
    w->_toolbar->_buffer_fill_percent = 80.0;
    w->buffer_time_right->setText(u"-1:00"_s);
    w->buffer_cache_label->setText(u"Cache: 12s"_s);
    w->buffer_bar->show();
    w->_layout_overlays();
    const QSize a = area();
    const QSize hint = w->floatingToolbar->sizeHint();
    // The toolbar is centred, 44 high and 18 above the lower edge. In a container 700 high its top
    // is at 700 - 44 - 18 = 638.
    const QPoint tb((a.width() - hint.width()) / 2, a.height() - 44 - 18);
    EXPECT_EQ(w->floatingToolbar->geometry(), QRect(tb, QSize(hint.width(), 44)));
    // The bar is as wide as the toolbar and starts 140 above the lower edge: at 560 in a container
    // 700 high, ending at pixel 583. That leaves 54 free pixels down to the toolbar at 638.
    const QRect bar(tb.x(), a.height() - 44 - 72 - 24, hint.width(), 24);
    EXPECT_EQ(w->buffer_bar->geometry(), bar);
    // The strip is inset by 3 on each side, so 6 is taken off after the percentage. A bar 700 wide
    // at 50 percent gives 350 - 6 = 344, and the height is 24 - 6 = 18.
    EXPECT_EQ(w->buffer_progress_fill->geometry(), QRect(3, 3, int(bar.width() * 0.5) - 6, 18));
    EXPECT_TRUE(w->buffer_fill->isVisibleTo(w->buffer_bar));
    EXPECT_EQ(w->buffer_fill->geometry(), QRect(3, 3, int(bar.width() * 0.8) - 6, 18));
    // bottom() is the last pixel inside, so 1 is added before the gap of 16. With the bar ending
    // at 583 the labels start at 600.
    const int label_top = bar.bottom() + 1 + 16;
    EXPECT_EQ(w->buffer_time_left->pos(), QPoint(bar.x(), label_top));
    // The right label is placed by its size hint so that it ends with the bar, and its x moves to
    // the left as its text gets longer.
    EXPECT_EQ(w->buffer_time_right->pos(),
              QPoint(bar.x() + bar.width() - w->buffer_time_right->sizeHint().width(), label_top));
    EXPECT_EQ(w->buffer_cache_label->pos(),
              QPoint(bar.x() + overlay_rules::floor_div(
                                   bar.width() - w->buffer_cache_label->sizeHint().width(), 2),
                     label_top));
    EXPECT_EQ(w->video_loading_overlay->geometry(), w->video_container->rect());

    // A local file: no cache strip whatever the figure says.
    w->_playback->direct_local_playback = true;
    w->_layout_overlays();
    EXPECT_FALSE(w->buffer_fill->isVisibleTo(w->buffer_bar));
    EXPECT_EQ(w->buffer_fill->width(), 0);
}

TEST_F(Toolbar, HiddenBarAndHiddenToolbarStillMove) {
    w->floatingToolbar->hide();
    w->buffer_bar->hide();
    w->_toolbar->_buffer_progress_percent = 50.0;
    // Kept for comparison: with 50 percent set and a new width, a strip that was laid out would
    // change. The strips are left alone while the bar is hidden, but the bar itself is still
    // moved.
    const QRect strip_before = w->buffer_progress_fill->geometry();
    resize_window(900, 600);
    w->_layout_overlays();
    const QSize a = area();
    EXPECT_EQ(w->floatingToolbar->y(), a.height() - 44 - 18);
    // The hidden toolbar still reserves its place under the bar.
    EXPECT_EQ(w->buffer_bar->y(), a.height() - 44 - 72 - 24);
    EXPECT_EQ(w->buffer_progress_fill->geometry(), strip_before);
    EXPECT_EQ(w->buffer_time_left->y(), w->buffer_bar->y() + 24 + 16);
    // A hidden loading overlay is fitted but not raised.
    w->video_loading_overlay->hide();
    // Raising the toolbar puts it last in the stacking order. If the layout pass raised the hidden
    // overlay, the overlay would end up behind it in the list and the index check would fail.
    w->floatingToolbar->raise();
    w->_layout_overlays();
    EXPECT_EQ(w->video_loading_overlay->geometry(), w->video_container->rect());
    const QObjectList& stack = w->video_container->children();
    EXPECT_LT(stack.indexOf(w->video_loading_overlay), stack.indexOf(w->floatingToolbar));
    w->video_loading_overlay->show();
    w->_layout_overlays();
    // Once it is visible the loading overlay has to cover the toolbar as well, so the pass raises
    // it to the very top.
    EXPECT_EQ(w->video_container->children().last(), w->video_loading_overlay);
}

TEST_F(Toolbar, TinyWindowFullScreenAndMultiviewUseTheContainerOnly) {
    // Tiny: the toolbar is wider than the container and higher than it allows.
    resize_window(320, 120);
    w->_layout_overlays();
    QSize a = area();
    const int tw = w->floatingToolbar->sizeHint().width();
    // The clamping below is only put to the test if the toolbar really is wider than the
    // container.
    ASSERT_GT(tw, a.width());
    EXPECT_EQ(w->floatingToolbar->x(), 0);
    EXPECT_EQ(w->floatingToolbar->y(), std::max(0, a.height() - 62));
    // Unlike the toolbar, the bar has no lower limit for its y. In a container 120 high it sits at
    // 120 - 140 = -20, and it keeps the toolbar's full width although that runs past the right
    // edge.
    EXPECT_EQ(w->buffer_bar->geometry(), QRect(0, a.height() - 140, tw, 24));

    // The modes change nothing: only the container's size counts.
    resize_window(1600, 900);
    w->_layout_overlays();
    const QRect tb = w->floatingToolbar->geometry();
    const QRect bar = w->buffer_bar->geometry();
    // Only the flags are set, without entering either mode, so the container keeps its size and
    // any movement would have to come from the flags.
    w->is_fullscreen = true;
    w->multiview_active = true;
    w->_layout_overlays();
    EXPECT_EQ(w->floatingToolbar->geometry(), tb);
    EXPECT_EQ(w->buffer_bar->geometry(), bar);
    w->is_fullscreen = false;
    w->multiview_active = false;

    // The resize handler lays the overlays out again.
    resize_window(1100, 700);
    // There is no call to _layout_overlays here, so the new position can only come from the
    // window's own handling of the resize.
    a = area();
    EXPECT_EQ(w->floatingToolbar->pos(),
              QPoint(std::max(0, overlay_rules::floor_div(a.width() - tw, 2)), a.height() - 62));
}

// ---- theming ----

TEST_F(Toolbar, TintKeepsEveryPixelsAlpha) {
    // Three drawn rows cover opaque, half transparent and faint pixels in different colours. The
    // other rows stay empty and must come out with alpha 0 again.
    QImage src(16, 16, QImage::Format_ARGB32);
    src.fill(Qt::transparent);
    for (int x = 0; x < 16; ++x) {
        src.setPixelColor(x, 4, QColor(0, 0, 0, 255));
        src.setPixelColor(x, 8, QColor(10, 200, 30, 128)); // half transparent edge
        src.setPixelColor(x, 12, QColor(255, 255, 255, 40));
    }
    const QIcon icon(QPixmap::fromImage(src));
    const QImage out = w->_tint_icon(icon, u"#ff8000"_s, QSize(16, 16))
                           .pixmap(QSize(16, 16))
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(out.size(), QSize(16, 16));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const QColor a = src.pixelColor(x, y);
            const QColor b = out.pixelColor(x, y);
            ASSERT_NEAR(b.alpha(), a.alpha(), 1) << x << "," << y;
            // Below this alpha the colour can't be checked closely. At alpha 40 a channel scaled
            // by alpha has 40 steps, each about 6 wide when scaled back, more than the tolerance
            // of 3; at 128 a step is about 2.
            if (a.alpha() >= 128) {
                EXPECT_NEAR(b.red(), 255, 3);
                EXPECT_NEAR(b.green(), 128, 3);
                EXPECT_NEAR(b.blue(), 0, 3);
            }
        }
    // A null icon comes back as it is.
    EXPECT_TRUE(w->_tint_icon(QIcon(), u"#ff8000"_s, QSize(16, 16)).isNull());
}

// Every switch has to tint the untouched base icons. Tinting an icon that was tinted before could
// wear down its soft edges a little each time, which the exact image comparisons would notice.
TEST_F(Toolbar, ThemeSwitchesNeverCompoundTheTint) {
    w->_apply_toolbar_theme(DARK);
    const QImage play_dark = image_of(w->toolbar_play_btn->icon());
    const QImage next_dark = image_of(w->toolbar_next_btn->icon());
    EXPECT_TRUE(drawn_in(next_dark, QColor(u"#f2f4f8"_s)));
    const QImage base_before = image_of(base_icon(u"next"_s));
    // Each round ends in the dark theme, so the images after the loop can be compared with those
    // taken after the first dark theming.
    for (int i = 0; i < 3; ++i) {
        w->_apply_toolbar_theme(LIGHT);
        EXPECT_TRUE(drawn_in(image_of(w->toolbar_next_btn->icon()), QColor(u"#1a1c1f"_s)));
        w->_apply_toolbar_theme(DARK);
    }
    EXPECT_EQ(image_of(w->toolbar_play_btn->icon()), play_dark);
    EXPECT_EQ(image_of(w->toolbar_next_btn->icon()), next_dark);
    EXPECT_EQ(image_of(base_icon(u"next"_s)), base_before);
    // An empty palette gives the dark colours.
    w->_apply_toolbar_theme({});
    EXPECT_EQ(image_of(w->toolbar_next_btn->icon()), next_dark);
    // This is the dark panel colour #2b2d33 in decimals: 0x2b is 43, 0x2d is 45 and 0x33 is 51.
    EXPECT_TRUE(w->floatingToolbar->styleSheet().contains(u"rgba(43, 45, 51, 0.92)"_s));
    EXPECT_EQ(w->toolbar_volume_label->styleSheet(), u"color: #f2f4f8; padding-left: 4px;"_s);
    w->_apply_toolbar_theme(LIGHT);
    EXPECT_TRUE(w->floatingToolbar->styleSheet().contains(u"rgba(255, 255, 255, 0.92)"_s));
    EXPECT_TRUE(w->floatingToolbar->styleSheet().contains(u"rgba(245, 247, 251, 0.9)"_s));
    EXPECT_EQ(w->toolbar_volume_label->styleSheet(), u"color: #1a1c1f; padding-left: 4px;"_s);
}

TEST_F(Toolbar, HoverAndPressedColoursReadAsTheAccentWithAlpha) {
    const QString sheet = overlay_rules::toolbar_style_sheet(LIGHT, 5);
    const auto value_after = [&](const QString& selector) {
        const qsizetype at = sheet.indexOf(selector + u" { background: "_s);
        // 15 is the length of the text searched for after the selector, from the space before the
        // brace to the space after the colon. The value then runs up to the next semicolon.
        const qsizetype start = at + selector.size() + 15;
        return sheet.mid(start, sheet.indexOf(u';', start) - start);
    };
    // QColor reads eight hex digits with the alpha first, so #222b7cff is the accent with alpha
    // 34. With the alpha at the end, as in #2b7cff22, the same digits would give another colour.
    EXPECT_EQ(QColor(value_after(u"#floatingToolbar QPushButton:hover"_s)),
              QColor(0x2b, 0x7c, 0xff, 34));
    EXPECT_EQ(QColor(value_after(u"#floatingToolbar QPushButton:pressed"_s)),
              QColor(0x2b, 0x7c, 0xff, 51));
}

TEST_F(Toolbar, MuteIconFollowsTheThemeInBothStates) {
    // The button is checked before the theme is applied, so the theming has to choose the muted
    // icon from the button's state.
    w->toolbar_mute_btn->setChecked(true);
    w->_apply_toolbar_theme(LIGHT);
    EXPECT_EQ(w->toolbar_mute_btn->icon().cacheKey(),
              w->_toolbar->toolbar_mute_icons.value(u"muted"_s).cacheKey());
    EXPECT_TRUE(drawn_in(image_of(w->toolbar_mute_btn->icon()), QColor(u"#1a1c1f"_s)));
    EXPECT_EQ(w->_toolbar->toolbar_mute_icons.keys(), (QStringList{u"muted"_s, u"normal"_s}));
    w->_update_mute_button(false);
    EXPECT_EQ(w->toolbar_mute_btn->icon().cacheKey(),
              w->_toolbar->toolbar_mute_icons.value(u"normal"_s).cacheKey());
}

TEST_F(Toolbar, MissingBaseIconLeavesOnlyItsButtonBare) {
    auto& icons = w->_toolbar->_toolbar_base_icons;
    // The removed entry has others behind it in the list, among them prev and multiview. Those two
    // would get wrong or missing icons if the theming went by position and not by key.
    icons.erase(std::remove_if(icons.begin(), icons.end(),
                               [](const auto& e) { return e.first == u"info"_s; }),
                icons.end());
    w->_apply_toolbar_theme(DARK);
    EXPECT_TRUE(w->toolbar_streaminfo_btn->icon().isNull());
    EXPECT_FALSE(w->toolbar_prev_btn->icon().isNull());
    EXPECT_FALSE(w->toolbar_multiview_btn->icon().isNull());
}

TEST_F(Toolbar, RoundedMaskAndRadius) {
    // The mask depends on the toolbar's size, so the layout pass comes first.
    w->_layout_overlays();
    QWidget* tb = w->floatingToolbar;
    EXPECT_EQ(w->_toolbar_radius(), 5);
    EXPECT_TRUE(tb->styleSheet().contains(u"border-radius: 5px; }"_s));
    const QRegion mask = tb->mask();
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_FALSE(mask.contains(QPoint(tb->width() - 1, tb->height() - 1)));
    EXPECT_TRUE(mask.contains(QPoint(tb->width() / 2, tb->height() / 2)));
    // The middle of the top edge belongs to the mask while the corners do not, so only the corners
    // are cut and no whole row is lost.
    EXPECT_TRUE(mask.contains(QPoint(tb->width() / 2, 0)));
    EXPECT_LE(mask.boundingRect().right(), tb->width() - 1);
    // A 0 x 0 toolbar keeps its mask.
    tb->setMinimumHeight(0);
    tb->setFixedSize(0, 0);
    w->_update_toolbar_mask();
    EXPECT_EQ(tb->mask(), mask);
}

TEST_F(Toolbar, BufferBarThemePerThemeWithItsMask) {
    w->_apply_buffer_bar_theme(u"light"_s, LIGHT);
    EXPECT_EQ(w->buffer_bar->styleSheet(),
              u"background: rgba(0,0,0,0.05);border: 2px solid #d9dce3;border-radius: 4px;"_s);
    EXPECT_EQ(w->buffer_progress_fill->styleSheet(),
              u"background: rgba(0,0,0,0.08);border-radius: 3px;"_s);
    EXPECT_EQ(w->buffer_fill->styleSheet(),
              u"background: rgba(255,255,255,0.85);border-radius: 3px;"_s);
    w->_layout_overlays();
    const QRegion mask = w->buffer_bar->mask();
    // The mask is one pixel lower than the bar, which is 24 high.
    EXPECT_EQ(mask.boundingRect().height(), 23);
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_TRUE(mask.contains(QPoint(w->buffer_bar->width() / 2, 12)));

    // The light palette is passed on purpose. The border still comes out as translucent white and
    // not as #d9dce3, so the theme name decides whether the palette's border colour is used.
    w->_apply_buffer_bar_theme(u"dark"_s, LIGHT);
    EXPECT_TRUE(w->buffer_bar->styleSheet().contains(u"2px solid rgba(255,255,255,0.75);"_s));
}

TEST_F(Toolbar, BufferLabelsTakeThemeShadowAndRadius) {
    // The radius follows from the label's height, so the heights are fixed before theming. 26
    // gives a radius of 4, 40 gives 5 and 60 gives 6.
    w->buffer_time_left->setFixedHeight(26);
    w->buffer_cache_label->setFixedHeight(40);
    w->buffer_time_right->setFixedHeight(60);
    w->_apply_buffer_label_theme(u"dark"_s);
    EXPECT_TRUE(w->buffer_time_left->styleSheet().contains(u"border-radius: 4px;"_s));
    EXPECT_TRUE(w->buffer_cache_label->styleSheet().contains(u"border-radius: 5px;"_s));
    EXPECT_TRUE(w->buffer_time_right->styleSheet().startsWith(u"color: #f8f9fb;"_s));
    EXPECT_TRUE(w->buffer_time_right->styleSheet().contains(u"border-radius: 6px;"_s));
    auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(w->buffer_time_left->graphicsEffect());
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->color(), QColor(0, 0, 0, 220));
    EXPECT_EQ(shadow->blurRadius(), 10);
    EXPECT_EQ(shadow->offset(), QPointF(0, 2));
    EXPECT_FALSE(w->buffer_time_right->mask().contains(QPoint(0, 0)));

    // Another effect is kept; the light theme's shadow is lighter.
    auto* blur = new QGraphicsBlurEffect();
    // The label takes ownership of the blur and deletes the shadow it had. Only the left label's
    // shadow is looked at later, so no pointer to a deleted effect is used.
    w->buffer_cache_label->setGraphicsEffect(blur);
    w->_apply_buffer_label_theme(u"light"_s);
    EXPECT_EQ(w->buffer_cache_label->graphicsEffect(), blur);
    EXPECT_TRUE(w->buffer_cache_label->styleSheet().startsWith(u"color: #0d1117;"_s));
    // This reads through the pointer taken under the dark theme. It holds because theming changes
    // the existing shadow in place; putting in a new one would delete this object.
    EXPECT_EQ(shadow->color(), QColor(0, 0, 0, 120));

    // No label at all: nothing changes.
    QLabel* labels[] = {w->buffer_time_left, w->buffer_cache_label, w->buffer_time_right};
    // The widgets themselves live on and are reached through `labels`. The left one must still
    // have the light colour from the call before, although the dark theme is asked for now.
    w->buffer_time_left = w->buffer_cache_label = w->buffer_time_right = nullptr;
    w->_apply_buffer_label_theme(u"dark"_s);
    EXPECT_TRUE(labels[0]->styleSheet().startsWith(u"color: #0d1117;"_s));
    w->buffer_time_left = labels[0];
    w->buffer_cache_label = labels[1];
    w->buffer_time_right = labels[2];
    EXPECT_EQ(w->_buffer_label_radius(nullptr), 4);
}

TEST_F(Toolbar, RecordButtonLooksFollowTheRecordingState) {
    QPushButton* rec = w->toolbar_record_btn;
    w->_apply_toolbar_theme({});
    // Without a palette the background and border are fixed greys and not the dark panel and
    // border colours. Only the text colour equals the one in DARK.
    EXPECT_EQ(rec->styleSheet(), u"background:#222; border:1px solid #666; color: #f2f4f8;"_s);
    EXPECT_FALSE(rec->isChecked());
    EXPECT_EQ(rec->icon().cacheKey(), w->_toolbar->toolbar_record_icon.cacheKey());

    w->_apply_toolbar_theme(DARK);
    w->_on_recording_started(u"/tmp/x.ts"_s);
    EXPECT_TRUE(rec->isChecked());
    EXPECT_EQ(rec->styleSheet(), u"background:#a00; border:1px solid #ff4444; color: white;"_s);
    EXPECT_EQ(rec->icon().cacheKey(), w->_toolbar->toolbar_stop_icon.cacheKey());
    // A theme change during a recording keeps the red look.
    w->_apply_toolbar_theme(LIGHT);
    EXPECT_EQ(rec->styleSheet(), u"background:#a00; border:1px solid #ff4444; color: white;"_s);
    EXPECT_EQ(rec->icon().cacheKey(), w->_toolbar->toolbar_stop_icon.cacheKey());
    // A missing stop icon is replaced by the style's icon during a recording. The record icon has
    // no such replacement at this point: further down the button simply stays without an icon.
    w->_toolbar->toolbar_stop_icon = QIcon();
    w->_update_record_button_icon();
    EXPECT_EQ(image_of(rec->icon()), image_of(w->style()->standardIcon(QStyle::SP_MediaStop)));

    w->_on_recording_stopped();
    EXPECT_FALSE(rec->isChecked());
    // The slot gets no palette, so the colours are those of the last theme applied, here LIGHT:
    // its panel, border and text.
    EXPECT_EQ(rec->styleSheet(),
              u"background:#ffffff; border:1px solid #d9dce3; color: #1a1c1f;"_s);
    w->_toolbar->toolbar_record_icon = QIcon();
    w->_update_record_button_icon();
    w->_update_record_button_icon();
    EXPECT_TRUE(rec->icon().isNull());
    EXPECT_FALSE(rec->isChecked());

    // Without the button nothing happens.
    w->toolbar_record_btn = nullptr;
    // With the state set to recording, an update that still reached the button would check it. The
    // button is held in `rec`, so it can be looked at and put back.
    w->_recording->is_recording_active = true;
    w->_update_record_button_icon();
    EXPECT_FALSE(rec->isChecked());
    w->toolbar_record_btn = rec;
}

TEST_F(Toolbar, PlaylistReloadIconIsTintedInTheThemeColour) {
    ASSERT_TRUE(w->reloadPlaylistButton);
    w->_apply_reload_button_theme(u"#ff0000"_s);
    // Read at 16 x 16 and not at the toolbar's 26. The second colour must replace the first
    // completely: any red left in the blue icon would exceed the tolerance of drawn_in.
    EXPECT_TRUE(drawn_in(image_of(w->reloadPlaylistButton->icon(), 16), QColor(u"#ff0000"_s)));
    w->_apply_reload_button_theme(u"#0000ff"_s);
    EXPECT_TRUE(drawn_in(image_of(w->reloadPlaylistButton->icon(), 16), QColor(u"#0000ff"_s)));
}

// Uses a window of its own without the fixture, so it is neither shown nor resized. The prompter
// is installed before the window is made and, being declared earlier, is removed only after the
// window is gone.
TEST(ToolbarBeforeBuild, ThemingAndLayoutWithoutWidgetsDoNothing) {
    QDir(get_config_dir()).removeRecursively();
    FakePrompter prompts;
    FakePrompter::Installed installed(prompts);
    MainWindow w;
    QWidget* tb = w.floatingToolbar;
    const QString sheet = tb->styleSheet();
    // Only the window's pointer is cleared. The toolbar still exists in the container, so its
    // unchanged style sheet shows that nothing reached it another way. With no toolbar to measure,
    // the radius is 4.
    w.floatingToolbar = nullptr;
    w._apply_toolbar_theme(LIGHT);
    w._update_toolbar_mask();
    EXPECT_EQ(w._toolbar_radius(), 4);
    EXPECT_EQ(tb->styleSheet(), sheet);
    w.floatingToolbar = tb;
    // Without a container nothing is placed.
    QWidget* vc = w.video_container;
    const QPoint at = tb->pos();
    w.video_container = nullptr;
    w._layout_overlays();
    EXPECT_EQ(tb->pos(), at);
    // Both pointers are back in place before the window is destroyed at the end of the scope.
    w.video_container = vc;
}

} // namespace

// The View menu's theme switch re-themes the toolbar, its icons and the volume label.
TEST_F(Toolbar, SetThemeReachesTheToolbar) {
    // Only the theme's name is given here, so the window has to find the palette itself. The
    // expected colours are the text colours of DARK and LIGHT.
    w->set_theme(u"dark"_s);
    EXPECT_TRUE(drawn_in(image_of(w->toolbar_next_btn->icon()), QColor(u"#f2f4f8"_s)));
    EXPECT_EQ(w->toolbar_volume_label->styleSheet(), u"color: #f2f4f8; padding-left: 4px;"_s);
    w->set_theme(u"light"_s);
    EXPECT_TRUE(drawn_in(image_of(w->toolbar_next_btn->icon()), QColor(u"#1a1c1f"_s)));
    EXPECT_TRUE(w->floatingToolbar->styleSheet().contains(u"rgba(255, 255, 255, 0.92)"_s));
    EXPECT_EQ(w->toolbar_volume_label->styleSheet(), u"color: #1a1c1f; padding-left: 4px;"_s);
}
