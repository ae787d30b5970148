// The start-up action end to end under the X server: a channel of a playlist served over
// loopback is played, the window closes, and the next start with "last channel" plays it again
// by itself through real libmpv.
#include "browser/browser_state.h"
#include "guide/guide_state.h"
#include "library/profile_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "playback/playback_state.h"
#include "support/fake_prompter.h"
#include "support/spy_wait.h"
#include "support/test_http_server.h"
#include "support/test_media.h"
#include "support/wait_until.h"
#include "support/x_server.h"
#include "video/mpv_widget.h"

#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs two windows one after the other against a single loopback server and a single prompter,
// both owned by the fixture. Each window comes from open_window(), so the second learns of the
// channel from what the first stored when it closed. SetUp therefore clears the config directory
// before any window exists. The first run is driven by sidebar signals, the second only by
// schedule_startup_action().
class StartupE2E : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_OR_FAIL_IN_CI(x_server::missing_xcb());
        QDir(get_config_dir()).removeRecursively();
        installed = std::make_unique<FakePrompter::Installed>(prompts);
        // 32768 bytes every 0.05 s is about 640 KiB/s, and the reply stays open, so the channel
        // behaves like a live one rather than a short clip that ends mid-test.
        server.set_route(QStringLiteral("/good.ts"),
                         {{"body_file", test_media::mpegts().toStdString()},
                          {"never_end", true},
                          {"chunk_size", 32768},
                          {"chunk_delay", 0.05},
                          {"headers", {{"Content-Type", "video/mp2t"}}}});
        const QString list = QStringLiteral("#EXTM3U\n"
                                            "#EXTINF:-1 group-title=\"Test\",Good Channel\n%1\n")
                                 .arg(server.url(QStringLiteral("/good.ts")));
        server.set_route(
            QStringLiteral("/list.m3u"),
            {{"body", list.toStdString()}, {"headers", {{"Content-Type", "audio/x-mpegurl"}}}});
    }
    void TearDown() override {
        // GoogleTest also calls TearDown after a skipped SetUp, when no window was made.
        if (w)
            w->close();
        w.reset();
    }
    void open_window() {
        w = std::make_unique<MainWindow>();
        w->_guide->_epg_startup_sweep_delay_ms = 0;
        w->setGeometry(100, 100, 960, 600);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        ASSERT_TRUE(w->videoWidget->player());
        // mpv's null output needs no sound device; it is set before anything plays.
        w->videoWidget->player()->set_property(QStringLiteral("ao"), QStringLiteral("null"));
    }
    QString playing() const { return w->videoWidget->current_url.get().value_or(QString()); }

    // Members are destroyed in reverse order: the window first, then the installed prompter before
    // the object it was built from, the server last.
    TestHttpServer server;
    FakePrompter prompts;
    std::unique_ptr<FakePrompter::Installed> installed;
    std::unique_ptr<MainWindow> w;
};

TEST_F(StartupE2E, LastChannelPlaysAgainAtTheNextStart) {
    const QString url = server.url(QStringLiteral("/good.ts"));
    // The first run: the user opens the playlist and plays its channel.
    open_window();
    w->set_startup_action(QStringLiteral("lastChannel"));
    w->load_playlist_from_url(server.url(QStringLiteral("/list.m3u")), QStringLiteral("Test"));
    ASSERT_TRUE(wait_until(
        [&] { return w->_browser->categories == QStringList{QStringLiteral("Test")}; }, 10000));
    QListWidgetItem* category = nullptr;
    // The sidebar can hold other rows besides the playlist's group, so the row is found by its
    // text.
    for (int row = 0; row < w->sidebar->count(); ++row)
        if (w->sidebar->item(row)->text() == QStringLiteral("Test"))
            category = w->sidebar->item(row);
    ASSERT_NE(category, nullptr);
    Q_EMIT w->sidebar->itemClicked(category);
    // One row left means the category's channel list has replaced the categories, so item(0) below
    // is the channel.
    ASSERT_TRUE(wait_until([&] { return w->sidebar->count() == 1; }, 5000));
    {
        // The spy is connected before the click so that an early signal is not missed.
        QSignalSpy started(w->videoWidget, &MPVWidget::playbackStarted);
        Q_EMIT w->sidebar->itemClicked(w->sidebar->item(0));
        ASSERT_TRUE(wait_for_records(started, 1, 8000)) << "the channel did not start";
    }
    w->close(); // writes the pending settings
    w.reset();

    // The next start: nothing is clicked; the action replays the channel.
    open_window();
    // Opening the window must not start playback by itself; otherwise the timing below would prove
    // nothing.
    EXPECT_EQ(playing(), QString());
    QSignalSpy started(w->videoWidget, &MPVWidget::playbackStarted);
    QElapsedTimer clock;
    clock.start();
    w->schedule_startup_action();
    ASSERT_TRUE(wait_until([&] { return !playing().isEmpty(); }, 3000));
    // The clock starts before the call and polling can only add time, so a replay begun inside the
    // call would read near 0 ms and fail.
    EXPECT_GE(clock.elapsed(), 150) << "the action waits for its timer";
    EXPECT_EQ(playing(), url);
    ASSERT_TRUE(wait_for_records(started, 1, 8000)) << "the replayed channel did not start";
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Good Channel"));
    EXPECT_EQ(w->_playback->current_channel_name, QStringLiteral("Good Channel"));
    // The prompter outlives both windows, so this covers the first run too.
    EXPECT_TRUE(prompts.calls.isEmpty());
    w->_profile->_cache_prune_timer->stop();
}

} // namespace
