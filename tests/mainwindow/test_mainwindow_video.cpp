// The main window with a real player under the X server: the overlays over the playing picture,
// and windows that come and go without leaking a player.
#include "controls/toolbar_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "support/coloured_share.h"
#include "support/fake_prompter.h"
#include "support/spy_wait.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "support/x_server.h"
#include "video/mpv_player.h"
#include "video/mpv_widget.h"
#include "video/placeholder_video_widget.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

const QString TEST_SOURCE = QStringLiteral("av://lavfi:testsrc2=size=640x360:rate=25");

QImage grab(QWidget* widget, const QRect& rect) {
    QImage shot = grab_own_window(widget, rect);
    static int count = 0;
    if (qEnvironmentVariableIsSet("DANETH_TEST_SAVE_GRAB"))
        shot.save(qEnvironmentVariable("DANETH_TEST_SAVE_GRAB") + QString::number(++count) +
                  QStringLiteral(".png"));
    return shot;
}

double mean_lightness(const QImage& shot) {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2, ++n)
            sum += shot.pixelColor(x, y).lightness();
    return n ? sum / n : 0.0;
}

class WindowVideo : public WindowTest {
protected:
    void SetUp() override {
        SKIP_OR_FAIL_IN_CI(x_server::missing_xcb());
        WindowTest::SetUp();
    }
    // A shown window with the test pattern playing in its player widget.
    std::unique_ptr<MainWindow> playing_window() {
        auto w = std::make_unique<MainWindow>();
        // Not the program's title: the start-up test closes the window that bears it.
        w->setWindowTitle(QStringLiteral("main window video test"));
        w->setGeometry(600, 320, 1280, 720);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        // The tests place and show the overlays themselves: the hover poll would hide them
        // again while the pointer is away from the video, and the buffer poll's layout pass
        // would put them back in their places.
        w->_toolbar->_hover_poll_timer->stop();
        w->_toolbar->_buffer_info_timer->stop();
        // The idle clip runs until a channel starts, which hides it.
        EXPECT_TRUE(wait_until([&] { return w->videoPlaceholderVideo->is_playing(); }, 8000));
        w->_show_video_placeholder(false);
        QSignalSpy started(w->videoWidget, &MPVWidget::playbackStarted);
        w->videoWidget->play(TEST_SOURCE);
        EXPECT_TRUE(wait_for_records(started, 1, 8000)) << "the test pattern did not start";
        return w;
    }
};

// What the screen shows over the video container with the overlays placed.
struct Scene {
    double picture_middle = 0; // coloured share in the middle, before the overlays
    double under_loading = 0;  // coloured share under the loading overlay
    double loading_light = 0;  // its mean lightness
    double under_bar = 0;      // coloured share under the buffer fill
    double bar_light = 0;      // its mean lightness
    double picture_beside = 0; // coloured share beside the overlays
    bool holds() const {
        return picture_middle > 0.3 && under_loading < 0.05 && loading_light < 60 &&
               under_bar < 0.05 && bar_light > 120 && picture_beside > 0.3;
    }
};

TEST_F(WindowVideo, OverlaysShowAboveThePlayingPicture) {
    auto w = playing_window();
    QWidget* vc = w->video_container;
    spin(800);
    const QRect whole = vc->rect();
    ASSERT_GT(whole.width(), 400);
    ASSERT_GT(whole.height(), 300);
    // The picture fills the middle of the container (letterboxed at the top and bottom).
    const QRect middle(whole.width() / 4, whole.height() / 3, whole.width() / 2,
                       whole.height() / 3);
    // Loading overlay over the left half of the picture, buffer bar across the bottom of the
    // right half, placed as the overlay layout would; only shown, not raised.
    const QRect left(0, middle.top(), whole.width() / 2, middle.height());
    const QRect bar(whole.width() / 2 + 20, middle.bottom() - 40, whole.width() / 2 - 40, 24);
    const QRect beside(whole.width() / 2 + 20, middle.top(), whole.width() / 2 - 40,
                       middle.height() / 3);

    // Windows of tests running beside this one on the same X server may cover ours for a
    // moment: raise it and look again, a few times at most.
    Scene scene;
    for (int attempt = 0; attempt < 5 && !scene.holds(); ++attempt) {
        w->video_loading_overlay->hide();
        w->buffer_bar->hide();
        w->raise();
        spin(300);
        scene.picture_middle = coloured_share(grab(vc, middle));
        w->video_loading_overlay->setGeometry(left);
        w->video_loading_overlay->show();
        w->buffer_bar->setGeometry(bar);
        w->buffer_fill->setGeometry(3, 3, bar.width() - 6, 18);
        w->buffer_bar->show();
        spin(500);
        grab(vc, whole); // the whole scene, for a look when saving grabs
        const QImage loading = grab(w->video_loading_overlay, w->video_loading_overlay->rect());
        scene.under_loading = coloured_share(loading);
        scene.loading_light = mean_lightness(loading);
        const QImage fill = grab(w->buffer_fill, w->buffer_fill->rect().adjusted(10, 4, -10, -4));
        scene.under_bar = coloured_share(fill);
        scene.bar_light = mean_lightness(fill);
        scene.picture_beside = coloured_share(grab(vc, beside));
    }
    EXPECT_GT(scene.picture_middle, 0.3) << "no picture in the video area";
    EXPECT_LT(scene.under_loading, 0.05) << "the picture shows through the loading overlay";
    EXPECT_LT(scene.loading_light, 60) << "the loading overlay is not drawn dark";
    EXPECT_LT(scene.under_bar, 0.05) << "the picture shows through the buffer bar";
    EXPECT_GT(scene.bar_light, 120) << "the buffer fill is not drawn light";
    EXPECT_GT(scene.picture_beside, 0.3) << "the picture is gone beside the overlays";
    w->close();
}

TEST_F(WindowVideo, ToolbarShowsAboveThePlayingPicture) {
    auto w = playing_window();
    // Wider than the picture: it fills the container's height, so the toolbar near the bottom
    // edge lies over the picture and not over a black band.
    w->setGeometry(60, 300, 1800, 600);
    QWidget* vc = w->video_container;
    QWidget* tb = w->floatingToolbar;
    ASSERT_TRUE(tb);
    double under_toolbar = 1.0;
    double above_toolbar = 0.0;
    // Until the picture shows as meant, however long a slower build takes to draw it.
    QElapsedTimer waited;
    waited.start();
    while ((under_toolbar >= 0.05 || above_toolbar <= 0.3) && waited.elapsed() < 60000) {
        w->raise();
        spin(500);
        w->_layout_overlays();
        tb->show();
        spin(300);
        const QRect at = tb->geometry();
        ASSERT_GT(at.top(), 200);
        grab(vc, vc->rect());
        under_toolbar = coloured_share(grab(tb, tb->rect().adjusted(4, 4, -4, -4)));
        above_toolbar = coloured_share(grab(vc, QRect(at.left(), at.top() - 120, at.width(), 80)));
    }
    EXPECT_GT(above_toolbar, 0.3) << "no picture above the toolbar";
    EXPECT_LT(under_toolbar, 0.05) << "the picture shows through the toolbar";
    w->close();
}

TEST_F(WindowVideo, TenWindowsComeAndGoWithoutLeakingAPlayer) {
    const int before = MpvPlayer::live_count();
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        auto w = playing_window();
        EXPECT_EQ(MpvPlayer::live_count(), before + 2); // the main player and the idle clip's
        spin(100);
        EXPECT_TRUE(w->close());
        EXPECT_EQ(MpvPlayer::live_count(), before) << "closing the window keeps a player";
        EXPECT_TRUE(w->videoWidget->player() == nullptr);
        EXPECT_TRUE(w->videoPlaceholderVideo->player == nullptr);
        w.reset();
        EXPECT_EQ(MpvPlayer::live_count(), before);
    }
    QTest::qWait(50);
    EXPECT_EQ(MpvPlayer::live_count(), before);
}

} // namespace
