// A playlist served over loopback, its channels played by real libmpv in the main window under
// the X server: a good channel, a missing one and a stalled one; stopping a start; closing the
// window while recording and while workers still run.
#include "browser/browser_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "playback/playback_state.h"
#include "playlists/playlist_state.h"
#include "recording/recording_state.h"
#include "support/fake_prompter.h"
#include "support/queued_spy.h"
#include "support/spy_wait.h"
#include "support/test_http_server.h"
#include "support/test_media.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "support/x_server.h"
#include "video/mpv_widget.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const int START_TIMEOUT_MS = 2500;

// A loopback port that nothing listens on: bound once by the system's choice, then closed.
int closed_loopback_port() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

nlohmann::ordered_json live_route() {
    return {{"body_file", test_media::mpegts().toStdString()},
            {"never_end", true},
            {"chunk_size", 32768},
            {"chunk_delay", 0.05},
            {"headers", {{"Content-Type", "video/mp2t"}}}};
}

class PlaybackE2E : public WindowTest {
protected:
    static void SetUpTestSuite() {
        server = new TestHttpServer();
        server->set_route(QStringLiteral("/good.ts"), live_route());
        server->set_route(QStringLiteral("/missing.ts"), {{"status", 404}, {"body", "not found"}});
        server->set_route(QStringLiteral("/stalled.ts"),
                          {{"no_response", true}, {"stall_seconds", 60}});
        server->set_route(QStringLiteral("/broken.ts"),
                          {{"status", 500}, {"body", "internal error"}});
        server->set_route(
            QStringLiteral("/page.ts"),
            {{"body", "<!DOCTYPE html><html><head><title>Login</title></head><body><p>Please "
                      "log in to watch.</p></body></html>"},
             {"headers", {{"Content-Type", "text/html"}}}});
        // Answers nothing for a few seconds, then closes the connection.
        server->set_route(QStringLiteral("/stalled.m3u"),
                          {{"no_response", true}, {"stall_seconds", 4}});
        const QString list = QStringLiteral("#EXTM3U\n"
                                            "#EXTINF:-1 group-title=\"Test\",Good Channel\n%1\n"
                                            "#EXTINF:-1 group-title=\"Test\",Missing Channel\n%2\n"
                                            "#EXTINF:-1 group-title=\"Test\",Stalled Channel\n%3\n")
                                 .arg(server->url(QStringLiteral("/good.ts")),
                                      server->url(QStringLiteral("/missing.ts")),
                                      server->url(QStringLiteral("/stalled.ts")));
        server->set_route(
            QStringLiteral("/list.m3u"),
            {{"body", list.toStdString()}, {"headers", {{"Content-Type", "audio/x-mpegurl"}}}});
    }
    static void TearDownTestSuite() {
        server->release_stalls();
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        SKIP_OR_FAIL_IN_CI(x_server::missing_xcb());
        WindowTest::SetUp();
    }
    void open_shown_window() {
        open_window();
        w->setWindowTitle(QStringLiteral("playback e2e test"));
        w->setGeometry(100, 100, 960, 600);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        ASSERT_TRUE(w->videoWidget->player());
        w->videoWidget->player()->set_property(QStringLiteral("ao"), QStringLiteral("null"));
        w->videoWidget->set_start_timeout_ms(START_TIMEOUT_MS);
    }
    // Loads the served playlist and opens its one category with a click, as the user does.
    void load_playlist() {
        w->load_playlist_from_url(server->url(QStringLiteral("/list.m3u")), QStringLiteral("Test"));
        ASSERT_TRUE(wait_until(
            [&] { return w->_browser->categories == QStringList{QStringLiteral("Test")}; }, 10000));
        QListWidgetItem* category = nullptr;
        for (int row = 0; row < w->sidebar->count(); ++row)
            if (w->sidebar->item(row)->text() == QStringLiteral("Test"))
                category = w->sidebar->item(row);
        ASSERT_NE(category, nullptr);
        Q_EMIT w->sidebar->itemClicked(category);
        ASSERT_TRUE(wait_until([&] { return w->sidebar->count() == 3; }, 5000));
    }
    // A click on a sidebar row, as the user gives it.
    void click_row(int row) { Q_EMIT w->sidebar->itemClicked(w->sidebar->item(row)); }
    bool status_shows_error() const {
        return w->statusLabel->isVisibleTo(w.get()) &&
               w->statusLabel->text().startsWith(
                   QStringLiteral("This channel could not be played: "));
    }
    QString status_text() const {
        return w->statusLabel->isVisibleTo(w.get()) ? w->statusLabel->text() : QString();
    }
    QString playing() const { return w->videoWidget->current_url.get().value_or(QString()); }

    static TestHttpServer* server;
};
TestHttpServer* PlaybackE2E::server = nullptr;

// The saved deinterlacing (on by default) doubles the frame rate of interlaced video only:
// progressive video keeps its own rate.
TEST_F(PlaybackE2E, DeinterlacingTouchesOnlyInterlacedVideo) {
    const QString progressive = test_media::make(
        QStringLiteral("progressive_25.ts"),
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("testsrc=rate=25:size=720x576"), QStringLiteral("-t"), QStringLiteral("20"),
         QStringLiteral("-c:v"), QStringLiteral("mpeg2video"), QStringLiteral("-b:v"),
         QStringLiteral("2M")});
    const QString interlaced = test_media::make(
        QStringLiteral("interlaced_25.ts"),
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("testsrc=rate=50:size=720x576"), QStringLiteral("-t"), QStringLiteral("20"),
         QStringLiteral("-vf"), QStringLiteral("interlace=scan=tff,setfield=tff"),
         QStringLiteral("-flags"), QStringLiteral("+ildct+ilme"), QStringLiteral("-top"),
         QStringLiteral("1"), QStringLiteral("-c:v"), QStringLiteral("mpeg2video"),
         QStringLiteral("-b:v"), QStringLiteral("2M")});
    open_shown_window();
    const auto shown_fps = [&] {
        const auto v = w->videoWidget->player()->get_property(QStringLiteral("estimated-vf-fps"));
        return v ? v->toDouble() : 0.0;
    };
    const struct {
        QString file;
        double fps;
    } rows[] = {{progressive, 25.0}, {interlaced, 50.0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file.toStdString());
        w->_play_channel(row.file, QStringLiteral("Deinterlace probe"));
        // Applied when the start is confirmed; the estimate then settles within a second.
        ASSERT_TRUE(wait_until([&] { return w->_is_deinterlace_enabled(); }, 10000));
        QTest::qWait(1500);
        EXPECT_NEAR(shown_fps(), row.fps, 1.0);
    }
}

TEST_F(PlaybackE2E, GoodMissingAndStalledChannelsWithTheOfflineClip) {
    open_shown_window();
    load_playlist();
    QSignalSpy started(w->videoWidget, &MPVWidget::playbackStarted);
    QSignalSpy failed(w->videoWidget, &MPVWidget::playbackFailed);

    click_row(0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Good Channel"));
    ASSERT_TRUE(wait_for_records(started, 1, START_TIMEOUT_MS + 2000))
        << "the good channel did not start";
    QTest::qWait(50);
    EXPECT_EQ(failed.count(), 0);
    // The test machine plays on the null sound output: the only line is the one saying so.
    EXPECT_TRUE(status_text().isEmpty() ||
                status_text().startsWith(QStringLiteral("No sound device could be opened")))
        << status_text().toStdString();
    EXPECT_FALSE(w->_playback->_offline_playback_active);
    EXPECT_TRUE(w->toggleRecordAction->isEnabled());
    EXPECT_EQ(w->config["lastChannel"]["name"], "Good Channel");

    // The 404: an end with an error, well before the start timeout; then the offline clip.
    started.clear();
    const qsizetype failures = failed.count();
    click_row(1);
    ASSERT_TRUE(wait_for_records(failed, failures + 1, START_TIMEOUT_MS - 500))
        << "no failure report for the 404";
    EXPECT_EQ(QFileInfo(playing()).canonicalFilePath(),
              QFileInfo(w->_playback->offline_video_path).canonicalFilePath());
    ASSERT_TRUE(wait_until([&] { return started.count() > 0; }, START_TIMEOUT_MS + 2000))
        << "the offline clip did not start";
    EXPECT_TRUE(w->_playback->_offline_playback_active);
    // The clip's start leaves the line that says why the channel failed.
    EXPECT_TRUE(status_shows_error()) << status_text().toStdString();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Missing Channel"));
    EXPECT_EQ(failed.count(), 1);

    // The stalled channel: nothing comes, the start timer gives up, the clip plays again.
    started.clear();
    failed.clear();
    click_row(2);
    EXPECT_EQ(playing(), server->url(QStringLiteral("/stalled.ts")));
    QTest::qWait(START_TIMEOUT_MS - 800);
    EXPECT_EQ(failed.count(), 0) << "failed before its timeout";
    ASSERT_TRUE(wait_until([&] { return failed.count() > 0; }, 3000)) << "no timeout";
    ASSERT_TRUE(wait_until([&] { return started.count() > 0; }, START_TIMEOUT_MS + 2000));
    EXPECT_TRUE(w->_playback->_offline_playback_active);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Stalled Channel"));
}

TEST_F(PlaybackE2E, WithoutTheClipFailuresStillSayWhy) {
    open_shown_window();
    load_playlist();
    w->_playback->offline_video_path =
        QDir::temp().filePath(QStringLiteral("no-such-offline-clip.mp4"));
    QSignalSpy failed(w->videoWidget, &MPVWidget::playbackFailed);

    w->_play_channel_at_index(1);
    ASSERT_TRUE(wait_for_records(failed, 1, START_TIMEOUT_MS - 500));
    EXPECT_TRUE(status_shows_error());
    EXPECT_TRUE(w->statusHideTimer->isActive());

    // A new start hides the line at once; the stalled one brings it back at its timeout.
    w->_play_channel_at_index(2);
    EXPECT_FALSE(w->statusLabel->isVisibleTo(w.get()));
    ASSERT_TRUE(wait_until([&] { return failed.count() == 2; }, START_TIMEOUT_MS + 2000));
    EXPECT_TRUE(status_shows_error());
    QTest::qWait(START_TIMEOUT_MS + 500);
    EXPECT_EQ(failed.count(), 2) << "one failure reported twice";
}

// Each dead channel says on the status line why it failed, in words without its address; a
// server that never answers says first that the player is still connecting.
TEST_F(PlaybackE2E, DeadChannelsSayWhyTheyFailed) {
    open_shown_window();
    QSignalSpy failed(w->videoWidget, &MPVWidget::playbackFailed);
    const QString refused_url =
        QStringLiteral("http://user:secret@127.0.0.1:%1/live.ts").arg(closed_loopback_port());
    const struct {
        QString url;
        QString reason;
    } cases[] = {
        {server->url(QStringLiteral("/missing.ts")),
         QStringLiteral("the server does not have this stream (HTTP error 404).")},
        {server->url(QStringLiteral("/broken.ts")),
         QStringLiteral("the server had an internal error (HTTP error 500).")},
        {server->url(QStringLiteral("/page.ts")),
         QStringLiteral("the server did not send a video stream.")},
        {refused_url, QStringLiteral("the server refused the connection.")},
    };
    for (const auto& c : cases) {
        failed.clear();
        w->_play_channel(c.url, QStringLiteral("Dead"));
        ASSERT_TRUE(wait_for_records(failed, 1, START_TIMEOUT_MS + 1000)) << c.url.toStdString();
        EXPECT_EQ(status_text(), QStringLiteral("This channel could not be played: ") + c.reason)
            << c.url.toStdString();
        EXPECT_FALSE(status_text().contains(QStringLiteral("secret")));
    }

    // Silent: first "still connecting" while the spinner turns, then the timeout's words.
    failed.clear();
    w->connectingNoticeTimer->setInterval(START_TIMEOUT_MS / 2);
    w->_play_channel(server->url(QStringLiteral("/stalled.ts")), QStringLiteral("Silent"));
    EXPECT_TRUE(status_text().isEmpty());
    ASSERT_TRUE(wait_until([&] { return !status_text().isEmpty(); }, START_TIMEOUT_MS));
    EXPECT_EQ(status_text(), QStringLiteral("Still connecting to the server..."));
    ASSERT_TRUE(wait_for_records(failed, 1, START_TIMEOUT_MS + 1000));
    EXPECT_EQ(status_text(), QStringLiteral("This channel could not be played: the server did "
                                            "not answer."));
}

TEST_F(PlaybackE2E, StopDuringAStartBringsNoOfflineClip) {
    open_shown_window();
    QSignalSpy failed(w->videoWidget, &MPVWidget::playbackFailed);
    QSignalSpy started(w->videoWidget, &MPVWidget::playbackStarted);
    w->_play_channel(server->url(QStringLiteral("/stalled.ts")), QStringLiteral("Stalled"));
    QTest::qWait(300);
    w->_stop_playback();
    QTest::qWait(START_TIMEOUT_MS + 700);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(started.count(), 0);
    EXPECT_FALSE(w->_playback->_offline_playback_active);
    EXPECT_TRUE(playing().isEmpty());

    // Stopped while the 404 is answered: its failure report is not acted on either.
    w->_play_channel(server->url(QStringLiteral("/missing.ts")), QStringLiteral("Missing"));
    w->_stop_playback();
    QTest::qWait(START_TIMEOUT_MS + 700);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_FALSE(w->_playback->_offline_playback_active);
}

TEST_F(PlaybackE2E, ClosingWhileRecordingLeavesAPlayableFile) {
    QTemporaryDir dir;
    open_shown_window();
    w->record_dir = dir.filePath(QStringLiteral("rec"));
    w->_recording->record_enabled = true;
    QueuedSpy recording(w->videoWidget, &MPVWidget::recordingStarted);
    w->_play_channel(server->url(QStringLiteral("/good.ts")), QStringLiteral("News 24 / HD"));
    ASSERT_TRUE(wait_for_records(recording, 1, START_TIMEOUT_MS + 2000));
    const QString path = recording.first().first().toString();
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("News_24_HD_")));
    ASSERT_TRUE(wait_until([&] { return QFileInfo(path).size() > 150000; }, 10000));
    w->close();
    EXPECT_FALSE(w->videoWidget->recording_active);
    EXPECT_FALSE(w->videoWidget->player());
    w.reset();
    EXPECT_GT(test_media::video_packets(path), 10) << "not a playable recording";
}

TEST_F(PlaybackE2E, ClosingWithAWorkerStillRunningDoesNotCrash) {
    open_shown_window();
    w->load_playlist_from_url(server->url(QStringLiteral("/stalled.m3u")), QStringLiteral("Slow"));
    ASSERT_TRUE(wait_until([&] { return !w->_playlists->_playlist_workers.empty(); }, 2000));
    PlaylistFetchThread* worker = *w->_playlists->_playlist_workers.begin();
    // Told on this thread: the worker's own `finished` is sent on the worker's thread.
    bool finished = false;
    QObject here;
    QObject::connect(
        worker, &QThread::finished, &here, [&finished] { finished = true; }, Qt::QueuedConnection);
    w->close();
    EXPECT_TRUE(w->_playlists->_playlist_workers.empty());
    w.reset();
    // The worker ends once its peer gives up, after the window; nothing may touch the window.
    ASSERT_TRUE(wait_until([&] { return finished; }, 15000));
    QTest::qWait(100);
    // A new window works as before.
    open_shown_window();
    QSignalSpy started(w->videoWidget, &MPVWidget::playbackStarted);
    w->_play_channel(server->url(QStringLiteral("/good.ts")), QStringLiteral("Good"));
    EXPECT_TRUE(wait_for_records(started, 1, START_TIMEOUT_MS + 2000));
}

} // namespace

// A playlist address given as a single source (Open Stream): libmpv expands it and plays its
// first entry, and that start is confirmed as the play's own, so no offline clip follows.
TEST_F(PlaybackE2E, APlaylistAddressAsASingleSourceIsConfirmed) {
    open_shown_window();
    QSignalSpy started(w->videoWidget, &MPVWidget::playbackStarted);
    QSignalSpy failed(w->videoWidget, &MPVWidget::playbackFailed);
    w->_play_single_source(server->url(QStringLiteral("/list.m3u")));
    ASSERT_TRUE(wait_for_records(started, 1, START_TIMEOUT_MS))
        << "the expanded playlist's start was not confirmed";
    // Past the start time-out nothing fails and the offline clip never comes.
    QTest::qWait(START_TIMEOUT_MS + 500);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_FALSE(w->_playback->_offline_playback_active);
    EXPECT_FALSE(status_shows_error());
}

// A channel written with header options after a "|", as public lists write them: it plays, the
// server sees those headers on the stream's request, and the channel keeps its address as
// written for the last channel.
TEST_F(PlaybackE2E, HeaderOptionsAfterABarReachTheServer) {
    server->set_route(QStringLiteral("/ua.ts"), live_route());
    const QString url = server->url(QStringLiteral("/ua.ts")) +
                        QStringLiteral("|User-Agent=Tester%2F9 (X11, Linux)&Referer=http://ref."
                                       "example/&X-Token=a,b");
    server->set_route(QStringLiteral("/options.m3u"),
                      {{"body", QStringLiteral("#EXTM3U\n#EXTINF:-1 group-title=\"Opt\",Films, "
                                               "Options HD\n%1\n")
                                    .arg(url)
                                    .toStdString()},
                       {"headers", {{"Content-Type", "audio/x-mpegurl"}}}});
    open_window();
    w->load_playlist_from_url(server->url(QStringLiteral("/options.m3u")), QStringLiteral("Opt"));
    ASSERT_TRUE(wait_until(
        [&] { return w->_browser->categories == QStringList{QStringLiteral("Opt")}; }, 10000));
    for (int row = 0; row < w->sidebar->count(); ++row)
        if (w->sidebar->item(row)->text() == QStringLiteral("Opt")) {
            Q_EMIT w->sidebar->itemClicked(w->sidebar->item(row));
            break;
        }
    ASSERT_TRUE(wait_until([&] { return w->sidebar->count() == 1; }, 5000));
    EXPECT_EQ(w->sidebar->item(0)->text(), QStringLiteral("Films, Options HD"));
    server->clear_requests();
    QSignalSpy started(w->videoWidget, &MPVWidget::playbackStarted);
    click_row(0);
    ASSERT_TRUE(wait_for_records(started, 1, START_TIMEOUT_MS + 2000))
        << "the channel did not start";
    EXPECT_EQ(playing(), url);
    EXPECT_EQ(w->config["lastChannel"]["url"], url.toStdString());
    nlohmann::ordered_json seen;
    for (const auto& r : server->requests())
        if (r["path"] == "/ua.ts")
            seen = r["headers"];
    ASSERT_FALSE(seen.is_null()) << server->requests().dump();
    EXPECT_EQ(seen["User-Agent"], "Tester/9 (X11, Linux)");
    EXPECT_EQ(seen["Referer"], "http://ref.example/");
    EXPECT_EQ(seen["X-Token"], "a,b");
}
