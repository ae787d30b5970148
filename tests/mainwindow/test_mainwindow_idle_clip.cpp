// The idle clip in the main window under the X server with real libmpv: it plays while nothing
// else does, stops when a channel starts, and a hidden placeholder never starts its armed clip.
// And real clicks from the X server wait while the loading overlay lets Qt process events.
#include "mainwindow/mainwindow.h"
#include "mainwindow/overlay_state.h"
#include "multiview/x_cursor.h"
#include "platform/app_paths.h"
#include "support/coloured_share.h"
#include "support/fake_prompter.h"
#include "support/spy_wait.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "support/x_server.h"
#include "video/mpv_widget.h"
#include "video/placeholder_video_widget.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QString TEST_SOURCE = QStringLiteral("av://lavfi:testsrc2=size=640x360:rate=25");

QString clip_path(PlaceholderVideoWidget* clip) {
    if (!clip->player)
        return QString();
    try {
        return clip->player->get_property(QStringLiteral("path")).value_or(QVariant()).toString();
    } catch (...) {
        return QString();
    }
}

class IdleClip : public WindowTest {
protected:
    void SetUp() override {
        SKIP_OR_FAIL_IN_CI(x_server::missing_xcb());
        WindowTest::SetUp();
    }
    std::unique_ptr<MainWindow> make_window() {
        auto w = std::make_unique<MainWindow>();
        w->setWindowTitle(QStringLiteral("idle clip test"));
        w->setGeometry(600, 320, 1280, 720);
        return w;
    }
    void show(MainWindow* w) {
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    }
};

TEST_F(IdleClip, PlaysWhileNothingElseDoesAndStopsWhenAChannelStarts) {
    auto w = make_window();
    show(w.get());
    PlaceholderVideoWidget* clip = w->videoPlaceholderVideo;
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(w->_should_show_placeholder());
    ASSERT_TRUE(wait_until([&] { return clip->is_playing(); }, 60000)) << "the idle clip never ran";
    // The path is there once the clip has opened, which can come after its player leaves idle
    // (later still in a slow build).
    EXPECT_TRUE(wait_until(
        [&] { return clip_path(clip) == w->_overlays->base_placeholder_video_path; }, 60000))
        << clip_path(clip).toStdString();
    // Fitted over the player widget once the window is laid out (the start fits it again).
    EXPECT_EQ(clip->geometry(), w->videoWidget->geometry());
    // On screen once its frames are drawn there; windows of tests beside this one may cover
    // ours for a while. The bound is only against a hang.
    bool seen = false;
    QElapsedTimer looking;
    looking.start();
    while (!seen && looking.elapsed() < 60000) {
        w->raise();
        spin(200);
        seen = lit_share(clip) > 0.5;
    }
    EXPECT_TRUE(seen) << "the idle clip is not on screen";

    // A channel starts: the placeholder goes, the stream plays in the main player and the
    // clip's player decodes nothing.
    QSignalSpy started(w->videoWidget, &MPVWidget::playbackStarted);
    w->_play_channel(TEST_SOURCE, QStringLiteral("Test pattern"));
    EXPECT_TRUE(clip->isHidden());
    EXPECT_TRUE(wait_until([&] { return !clip->is_playing(); }, 60000));
    ASSERT_TRUE(wait_for_records(started, 1, 60000)) << "the test pattern did not start";
    EXPECT_FALSE(w->_should_show_placeholder());
    spin(300);
    EXPECT_FALSE(clip->is_playing());
    EXPECT_TRUE(clip_path(clip).isEmpty());
    // While the channel plays the clip's player is ended, so its memory goes.
    EXPECT_TRUE(wait_until([&] { return clip->player == nullptr; }, 60000));

    // Stopped: the placeholder is due again and its clip plays again from the start.
    w->_stop_playback();
    ASSERT_TRUE(wait_until([&] { return w->_should_show_placeholder(); }, 60000));
    EXPECT_TRUE(wait_until([&] { return clip->is_playing(); }, 60000));
    EXPECT_FALSE(clip->isHidden());
    w->close();
}

TEST_F(IdleClip, AHiddenPlaceholderNeverStartsItsArmedClip) {
    // Hidden right after construction, before its armed start: no player is even made.
    auto w = make_window();
    PlaceholderVideoWidget* clip = w->videoPlaceholderVideo;
    w->_show_video_placeholder(false);
    show(w.get());
    spin(300);
    EXPECT_FALSE(clip->_player_created);
    EXPECT_EQ(clip->player, nullptr);

    // With its player made and the clip stopped: a show and a hide within the 50 ms leave
    // the player idle.
    w->_show_video_placeholder(true);
    ASSERT_TRUE(wait_until([&] { return clip->is_playing(); }, 60000));
    w->_show_video_placeholder(false);
    ASSERT_TRUE(wait_until([&] { return !clip->is_playing(); }, 60000));
    for (int i = 0; i < 3; ++i) {
        w->_show_video_placeholder(true);
        w->_show_video_placeholder(false);
    }
    spin(400);
    EXPECT_FALSE(clip->is_playing());
    EXPECT_TRUE(clip_path(clip).isEmpty());
    w->close();
}

// Counts the presses that reach a widget.
class PressCounter : public QObject {
public:
    int presses = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            ++presses;
        return false;
    }
};

// Moves the pointer to a screen point through the X server; whether the window `top` is then
// under it (windows of tests beside this one may lie over ours, and a click there is theirs).
bool x_pointer_over(const QPoint& global, WId top) {
    if (QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QString::number(global.x()),
                           QString::number(global.y())}) != 0)
        return false;
    const std::vector<unsigned long> chain = x_cursor::windows_under_pointer();
    return std::find(chain.begin(), chain.end(), static_cast<unsigned long>(top)) != chain.end();
}

// Clicks where the pointer is through the X server (the XTEST extension), without running our
// event loop; then waits `settle_ms` for our connection to read the events.
bool x_click(int settle_ms) {
    const int rc = QProcess::execute(QStringLiteral("xdotool"),
                                     {QStringLiteral("click"), QStringLiteral("1")});
    QThread::msleep(static_cast<unsigned long>(settle_ms));
    return rc == 0;
}

TEST_F(IdleClip, ClicksWaitWhileTheLoadingOverlayLetsEventsThrough) {
    SKIP_OR_FAIL_IN_CI(x_server::missing_program(QStringLiteral("xdotool")));
    auto w = make_window();
    show(w.get());
    w->_show_video_placeholder(false); // no second player needed here
    PressCounter counter;
    QWidget* viewport = w->sidebar->viewport();
    viewport->installEventFilter(&counter);
    const QPoint target = viewport->mapToGlobal(viewport->rect().center());

    // Windows of tests beside this one may cover ours, for a moment or for a whole test of
    // theirs: click only while ours is under the pointer, and try again until a click is seen
    // to reach the sidebar at all.
    bool reached = false;
    int settle_ms = 200; // longer while a loaded server delivers the click later
    int covered = 0, lost = 0, late = 0;
    QElapsedTimer covered_for;
    covered_for.start();
    for (int attempt = 0; attempt < 5 && !reached;) {
        SCOPED_TRACE(attempt);
        w->raise();
        w->activateWindow();
        spin(200);
        counter.presses = 0;
        if (!x_pointer_over(target, w->winId())) {
            ++covered;
            ASSERT_LT(covered_for.elapsed(), 60000) << "another window stayed over ours";
            continue;
        }
        ++attempt;

        // Without the overlay's guard, processing events hands the waiting click over at once.
        ASSERT_TRUE(x_click(settle_ms));
        QCoreApplication::processEvents();
        const bool plain_delivers = counter.presses > 0;
        if (!wait_until([&] { return counter.presses > 0; }, 1000)) {
            ++lost; // covered since: no click arrived
            continue;
        }
        if (!plain_delivers) {
            ++late; // read too late to tell; try again, waiting longer
            settle_ms = std::min(settle_ms * 2, 3200);
            continue;
        }
        spin(300); // the release and any double-click timing pass
        counter.presses = 0;

        if (!x_pointer_over(target, w->winId()))
            continue;
        ASSERT_TRUE(x_click(settle_ms));
        w->show_loading_overlay(QStringLiteral("Loading playlist..."));
        EXPECT_EQ(counter.presses, 0)
            << "a click reached the sidebar while the overlay processed events";
        // Afterwards it arrives, through the overlay, which takes no mouse input.
        reached = wait_until([&] { return counter.presses > 0; }, 2000);
        w->hide_loading_overlay();
        spin(300);
    }
    EXPECT_TRUE(reached) << "no click reached the sidebar (ours covered " << covered
                         << " times, clicks lost " << lost << ", read late " << late << ")";
    viewport->removeEventFilter(&counter);
    w->close();
}

} // namespace
