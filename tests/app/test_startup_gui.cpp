#include "app/run.h"
#include "controls/toolbar_state.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/overlay_state.h"
#include "support/fake_prompter.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "video/mpv_api.h"
#include "video/mpv_widget.h"
#include "video/placeholder_video_widget.h"
#include "video/player_handle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(InstallationReport, OneCriticalBoxEndingWithTheFailure) {
    FakePrompter fake;
    const int code = _report_mpv_load_error(fake, QStringLiteral("libmpv.so.2: cannot open"));
    EXPECT_EQ(code, 1);
    ASSERT_EQ(fake.calls.size(), 1);
    EXPECT_EQ(fake.calls[0].kind, QStringLiteral("critical"));
    EXPECT_EQ(fake.calls[0].title, QStringLiteral("Installation Problem"));
    EXPECT_EQ(fake.calls[0].text,
              QStringLiteral(
                  "Daneth Player cannot start because its video component (libmpv) could "
                  "not be loaded.\n\nPlease reinstall Daneth Player.\n\nlibmpv.so.2: cannot open"));
}

TEST(LibmpvLoading, MissingOrBrokenLibraryGivesAnErrorText) {
    auto result = mpv_loader::load(std::nullopt, nullptr, [] {
        return mpv_loader::open_library({QStringLiteral("libmpv-does-not-exist.so.9")});
    });
    EXPECT_EQ(result.api, nullptr);
    ASSERT_TRUE(result.error);
    EXPECT_TRUE(result.error->contains(QStringLiteral("libmpv-does-not-exist.so.9")));

    // A library that opens but is not libmpv.
    result = mpv_loader::load(std::nullopt, nullptr, [] {
        return mpv_loader::open_library({QStringLiteral("libz.so.1")});
    });
    ASSERT_TRUE(result.error);
    EXPECT_TRUE(result.error->contains(QStringLiteral("mpv_client_api_version")))
        << result.error->toStdString();

    // The system's libmpv loads and is new enough.
    EXPECT_FALSE(MPV_LOAD_ERROR()) << MPV_LOAD_ERROR()->toStdString();
    ASSERT_NE(mpv_api(), nullptr);
    EXPECT_GE(mpv_api()->client_api_version, mpv_loader::MIN_CLIENT_API);
}

TEST(StartMainWindow, ShownMaximisedAndTheLoopEndsWithZeroWhenClosed) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    auto window = start_main_window(*app, nlohmann::ordered_json(nullptr));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(window->active_language.is_null());
    QTimer::singleShot(200, window.get(), [&] { window->close(); });
    EXPECT_EQ(app->exec(), 0);
    EXPECT_FALSE(window->isVisible());
}

// The window sees every mouse move of the application: one over the menu bar updates the
// hover state, which drops the toolbar while the idle placeholder shows.
TEST(StartMainWindow, TheWindowFiltersTheApplicationsMouseMoves) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    auto window = start_main_window(*app, nlohmann::ordered_json(nullptr));
    window->_toolbar->_hover_poll_timer->stop();
    window->_toolbar->_toolbar_hover_active = true;
    window->floatingToolbar->show();
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3),
                     window->menuBar()->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(window->menuBar(), &move);
    EXPECT_FALSE(window->_toolbar->_toolbar_hover_active);
    EXPECT_FALSE(window->floatingToolbar->isVisibleTo(window->video_container));
    window->close();
}

// The program's window shows before its player exists; the player, and what waits for it,
// follows its first frame and comes before anything that needs it.
class DeferredStart : public ::testing::Test {
protected:
    void SetUp() override { fresh_profile(); }
    void TearDown() override {
        if (!window)
            return;
        QCoreApplication::instance()->removeEventFilter(window.get());
        window->close();
        window.reset();
    }

    void write_config(const QByteArray& record) {
        ASSERT_TRUE(QDir().mkpath(get_config_dir()));
        QFile file(QDir(get_config_dir()).filePath(QStringLiteral("config.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(record);
    }
    void start() {
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        window = start_main_window(*app, nlohmann::ordered_json("en"));
    }
    PlayerHandle* player() const { return window->videoWidget->player.get(); }
    QString playing_path() const {
        return player()
                   ? player()->get_property(QStringLiteral("path")).value_or(QVariant()).toString()
                   : QString();
    }

    FakePrompter prompts;
    FakePrompter::Installed installed{prompts};
    std::unique_ptr<MainWindow> window;
};

TEST_F(DeferredStart, ThePlayerComesWithTheSavedVolumeAndMuteShownOnTheToolbar) {
    write_config(R"({"volume": 35, "muted": true, "startupAction": "none"})");
    start();
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(wait_until([&] { return !window->deferred_start_pending(); }, 3000));
    ASSERT_NE(player(), nullptr);
    EXPECT_DOUBLE_EQ(player()->get_property(QStringLiteral("volume"))->toDouble(), 35.0);
    EXPECT_TRUE(player()->get_property(QStringLiteral("mute"))->toBool());
    EXPECT_EQ(window->toolbar_volume_slider->value(), 35);
    EXPECT_TRUE(window->toolbar_mute_btn->isChecked());
}

// The start-up action's timer and the latest moment of the deferred start may both be overdue
// when the loop turns again (a busy machine): the player is still made first, and the last
// channel plays in it.
TEST_F(DeferredStart, TheLastChannelPlaysEvenWhenTheLoopWasLateForBothTimers) {
    // Sound only: it plays without a video output (the null audio output ends the chain).
    const QString url = QStringLiteral("av://lavfi:sine=frequency=440");
    write_config(R"({"startupAction": "lastChannel", "lastChannel": {"url": ")" + url.toUtf8() +
                 R"(", "name": "Pattern"}})");
    start();
    QThread::msleep(400);
    EXPECT_TRUE(wait_until([&] { return playing_path() == url; }, 8000))
        << playing_path().toStdString();
}

TEST_F(DeferredStart, AClickOrKeyBeforeTheFirstFrameFindsThePlayerMade) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::KeyPress}) {
        SCOPED_TRACE(type);
        start();
        ASSERT_TRUE(window->deferred_start_pending());
        if (type == QEvent::KeyPress) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(window->sidebar, &key);
        } else {
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5),
                              window->sidebar->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window->sidebar->viewport(), &press);
        }
        EXPECT_FALSE(window->deferred_start_pending());
        EXPECT_NE(player(), nullptr);
        TearDown();
    }
}

// The idle clip's start waits for the deferred start; a clip hidden meanwhile (a stream
// started) stays unstarted.
TEST_F(DeferredStart, TheIdleClipStartsAfterThePlayerUnlessHiddenMeanwhile) {
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        start();
        PlaceholderVideoWidget* clip = window->videoPlaceholderVideo;
        ASSERT_NE(clip, nullptr) << "the build stages base.mp4";
        QTimer* clip_start = window->_overlays->_placeholder_start_timer;
        ASSERT_NE(clip_start, nullptr);
        EXPECT_FALSE(clip_start->isActive()) << "no clip player before the first frame";
        if (hidden)
            window->_show_video_placeholder(false);
        window->complete_deferred_start();
        EXPECT_EQ(clip_start->isActive(), !hidden);
        if (hidden) {
            spin(200);
            EXPECT_EQ(clip->player, nullptr);
        }
        TearDown();
    }
}

} // namespace
