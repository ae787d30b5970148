// Window modes with real libmpv in the shown window under the X server: the playing player
// widget moves into the picture-in-picture window and back many times without a restart (the
// same playback, its position still advancing, the picture drawn in whichever window holds
// it, and no X error, which would end the process), also a stream over HTTP that libmpv
// already holds whole; the picture-in-picture window takes the video's aspect; full screen
// hides the chrome and a mouse move brings the toolbar up.
#include "adverts/watermark_label.h"
#include "controls/toolbar_state.h"
#include "support/own_window_grab.h"
#include "support/queued_spy.h"
#include "support/spy_wait.h"
#include "support/test_http_server.h"
#include "support/test_media.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "support/x_server.h"
#include "video/mpv_widget.h"
#include "video/player_handle.h"
#include "window_modes/mode_state.h"
#include "window_modes/pip_window.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// 4:3, endless.
const QString SOURCE = u"av://lavfi:testsrc2=size=640x480:rate=25"_s;

// The share of clearly coloured pixels on the screen over `widget`: the test pattern is
// mostly saturated colour, an empty video area is black.
double coloured_share(QWidget* widget) {
    const QImage shot = grab_own_window(widget);
    int coloured = 0;
    int n = 0;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4, ++n)
            if (shot.pixelColor(x, y).hsvSaturation() > 100 && shot.pixelColor(x, y).value() > 60)
                ++coloured;
    return n ? double(coloured) / n : 0.0;
}

class WindowModesMpv : public WindowTest {
protected:
    void SetUp() override {
        SKIP_OR_FAIL_IN_CI(x_server::missing_xcb());
        WindowTest::SetUp();
        open_window();
        ASSERT_TRUE(
            show_with_player(*w, u"Daneth Player - Test Pattern"_s, QRect(100, 100, 1000, 640)));
        player = w->videoWidget->player();
        QSignalSpy started(w->videoWidget, &MPVWidget::playbackStarted);
        w->_play_channel(source(), u"Test Pattern"_s);
        ASSERT_TRUE(wait_for_records(started, 1, 15000));
        ASSERT_TRUE(wait_until([&] { return position() > 0.5; }, 10000));
    }
    virtual QString source() { return SOURCE; }
    double position() {
        try {
            const auto v = player->get_property(u"time-pos"_s);
            return v ? v->toDouble() : -1.0;
        } catch (...) {
            return -1.0;
        }
    }
    bool output_configured() {
        try {
            const auto v = player->get_property(u"vo-configured"_s);
            return v && v->toBool();
        } catch (...) {
            return false;
        }
    }
    // The position goes on from `after`, the output draws into the player widget's current
    // native window and a picture shows over `where`.
    void expect_playing_in(QWidget* where, double after, const char* step) {
        const auto wid = player->get_property(u"wid"_s);
        ASSERT_TRUE(wid) << step;
        EXPECT_EQ(wid->toLongLong(), qint64(w->videoWidget->winId())) << step;
        EXPECT_TRUE(wait_until([&] { return position() > after + 0.4; }, 5000))
            << step << ": position stuck at " << position() << " (was " << after << ")";
        EXPECT_TRUE(wait_until([&] { return output_configured(); }, 5000)) << step;
        EXPECT_TRUE(wait_until([&] { return coloured_share(where) > 0.3; }, 5000))
            << step << ": no picture, coloured share " << coloured_share(where);
    }
    PlayerHandle* player = nullptr;
};

// The advert watermark over the main window's video area is away while the picture plays in
// the picture-in-picture window, through every layout of the overlays there, and back where it
// is due once the video is home again.
TEST_F(WindowModesMpv, PlayingStreamMovesIntoPictureInPictureAndBackWithoutRestart) {
    QSignalSpy started(w->videoWidget, &MPVWidget::playbackStarted);
    QSignalSpy failed(w->videoWidget, &MPVWidget::playbackFailed);
    QueuedSpy ended(w->videoWidget, &MPVWidget::playbackEnded);
    const auto path = player->get_property(u"path"_s);
    ASSERT_TRUE(path);
    MPVWidget* const widget = w->videoWidget;
    auto* const advert = w->watermarkOverlay;
    ASSERT_NE(advert, nullptr);
    ASSERT_TRUE(w->videoWidget->playback_started.load());
    ASSERT_TRUE(wait_until([&] { return advert->isVisible(); }, 10000))
        << "the advert over the playing stream";
    const QRect advert_place = advert->geometry();

    for (int round = 0; round < 6; ++round) {
        double before = position();
        w->toggle_pip();
        ASSERT_TRUE(w->pip_active) << "round " << round;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w->pip_window.data()));
        EXPECT_EQ(widget->window(), w->pip_window.data());
        EXPECT_GE(position(), before) << "round " << round << ": the position went back";
        expect_playing_in(w->pip_window, before, "in the picture-in-picture window");
        ASSERT_TRUE(w->videoWidget->playback_started.load());
        w->_layout_overlays();
        EXPECT_FALSE(advert->isVisible()) << "round " << round;
        EXPECT_FALSE(advert->isEnabled()) << "round " << round;
        if (round == 0) {
            // 640x480 video: the 480-wide window becomes 4:3.
            EXPECT_TRUE(wait_until([&] { return w->pip_window->size() == QSize(480, 360); }, 3000))
                << w->pip_window->width() << "x" << w->pip_window->height();
        }

        before = position();
        w->toggle_pip();
        ASSERT_FALSE(w->pip_active);
        EXPECT_EQ(widget->window(), w.get());
        EXPECT_GE(position(), before) << "round " << round << ": the position went back";
        QTest::qWait(100); // the restore of the main window's controls
        expect_playing_in(widget, before, "back in the main window");
        EXPECT_TRUE(wait_until([&] { return advert->isVisible(); }, 5000)) << "round " << round;
        EXPECT_TRUE(advert->isEnabled());
        EXPECT_EQ(advert->geometry(), advert_place);
    }
    EXPECT_EQ(w->videoWidget, widget);
    EXPECT_EQ(started.count(), 0) << "the stream was started again";
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(ended.count(), 0);
    EXPECT_EQ(player->get_property(u"path"_s), path);
}

// Fourteen seconds of H.264 in MPEG-TS, 640x360: libmpv reads ten seconds ahead, so it holds
// the rest of this clip, read to its end, from the fourth second on.
QString cached_clip() {
    return test_media::make(
        u"pip_cached.ts"_s,
        {u"-f"_s,      u"lavfi"_s,    u"-i"_s,       u"testsrc2=size=640x360:rate=25"_s,
         u"-f"_s,      u"lavfi"_s,    u"-i"_s,       u"sine=frequency=440"_s,
         u"-t"_s,      u"14"_s,       u"-c:v"_s,     u"libx264"_s,
         u"-preset"_s, u"veryfast"_s, u"-pix_fmt"_s, u"yuv420p"_s,
         u"-c:a"_s,    u"aac"_s,      u"-f"_s,       u"mpegts"_s});
}

class PipCachedStream : public WindowModesMpv {
protected:
    QString source() override {
        server.set_route(u"/clip.ts"_s, {{"body_file", cached_clip().toStdString()}});
        return server.url(u"/clip.ts"_s);
    }
    std::optional<QVariant> read(const QString& name) {
        try {
            return player->get_property(name);
        } catch (...) {
            return std::nullopt;
        }
    }
    // Whether libmpv has read the stream to its end.
    bool read_whole() {
        const auto state = read(u"demuxer-cache-state"_s);
        return state && state->toMap().value(u"eof"_s).toBool();
    }
    TestHttpServer server;
};

// Nothing left for libmpv to read: the move in and the move back, by every way out, keep the
// stream playing and its picture drawn, in the main window too.
TEST_F(PipCachedStream, MovesInAndOutKeepTheStreamAndItsPicture) {
    struct Road {
        const char* name;
        std::function<void()> leave;
    };
    const Road roads[] = {
        {"P in the main window", [&] { QTest::keyClick(w.get(), Qt::Key_P); }},
        {"P in the picture-in-picture window",
         [&] { QTest::keyClick(w->pip_window.data(), Qt::Key_P); }},
        {"the picture-in-picture window's close", [&] { w->pip_window->close(); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        if (&road != roads) {
            // The clip from its start again, for time enough before its end.
            QSignalSpy started(w->videoWidget, &MPVWidget::playbackStarted);
            w->_play_channel(source(), u"Test Pattern"_s);
            ASSERT_TRUE(wait_for_records(started, 1, 15000));
        }
        ASSERT_TRUE(wait_until([&] { return read_whole(); }, 10000)) << "not read to its end";
        QueuedSpy ended(w->videoWidget, &MPVWidget::streamEnded);
        QueuedSpy finished(w->videoWidget, &MPVWidget::playbackEnded);
        QSignalSpy failed(w->videoWidget, &MPVWidget::playbackFailed);

        const double start = position();
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(w.get(), Qt::Key_P);
        ASSERT_TRUE(w->pip_active);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w->pip_window.data()));
        expect_playing_in(w->pip_window, start, "in the picture-in-picture window");

        double before = position();
        road.leave();
        ASSERT_FALSE(w->pip_active);
        ASSERT_EQ(w->videoWidget->window(), w.get());
        expect_playing_in(w->videoWidget, before, "back in the main window");
        // The end came some seconds after the move, once what was decoded had played.
        before = position();
        QTest::qWait(2500);
        EXPECT_GT(position(), before + 1.5) << "the stream did not go on";
        // Nor did it skip ahead of the clock.
        EXPECT_LT(position() - start, clock.elapsed() / 1000.0 + 1.0)
            << "from " << start << " to " << position() << " in " << clock.elapsed() << " ms";
        EXPECT_FALSE(read(u"eof-reached"_s).value_or(true).toBool());
        EXPECT_GT(coloured_share(w->videoWidget), 0.3) << "the picture went";
        EXPECT_EQ(ended.count(), 0) << "the stream was ended";
        EXPECT_EQ(finished.count(), 0);
        EXPECT_EQ(failed.count(), 0);
    }
}

TEST_F(WindowModesMpv, ClosingTheWindowDuringPictureInPictureEndsCleanly) {
    w->toggle_pip();
    ASSERT_TRUE(w->pip_active);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->pip_window.data()));
    expect_playing_in(w->pip_window, position(), "in the picture-in-picture window");
    w->close();
    EXPECT_FALSE(w->pip_window);
    EXPECT_EQ(w->videoWidget->window(), w.get());
    w.reset();
    QTest::qWait(200);
}

TEST_F(WindowModesMpv, FullScreenHidesTheChromeAndAMouseMoveBringsTheToolbar) {
    w->toggle_fullscreen();
    ASSERT_TRUE(w->is_fullscreen);
    EXPECT_TRUE(wait_until([&] { return w->isFullScreen(); }, 5000));
    EXPECT_TRUE(w->menuBar()->isHidden());
    EXPECT_TRUE(w->sidebar_container->isHidden());
    EXPECT_TRUE(w->statusLabel->isHidden());
    EXPECT_TRUE(wait_until([&] { return w->video_container->width() == w->width(); }, 5000));
    EXPECT_TRUE(w->_window_modes->_cursor_hide_timer->isActive());

    // Moves of the real pointer near the bottom of the video.
    const QRect r = w->video_container->rect();
    EXPECT_TRUE(wait_until(
        [&] {
            static int step = 0;
            QCursor::setPos(w->video_container->mapToGlobal(
                QPoint(r.width() / 2 + (++step % 7), r.bottom() - 20)));
            return w->floatingToolbar->isVisible();
        },
        5000));
    EXPECT_FALSE(w->_window_modes->_cursor_hidden);

    w->toggle_fullscreen();
    EXPECT_FALSE(w->is_fullscreen);
    EXPECT_FALSE(w->menuBar()->isHidden());
    EXPECT_FALSE(w->sidebar_container->isHidden());
}

} // namespace
