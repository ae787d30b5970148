// Real libmpv inside real widgets under the X server, playing generated media from the
// loopback test server.
#include "platform/http_client.h"
#include "platform/x11_probe.h"
#include "support/coloured_share.h"
#include "support/locked_log.h"
#include "support/queued_spy.h"
#include "support/scoped_env.h"
#include "support/spy_wait.h"
#include "support/test_http_server.h"
#include "support/test_media.h"
#include "support/wait_until.h"
#include "support/x_server.h"
#include "video/mpv_api.h"
#include "video/mpv_player.h"
#include "video/mpv_widget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// A plain window holding one player widget, shown on the X server.
struct PlayerWindow {
    explicit PlayerWindow(bool debug = false, bool defer = false) {
        window = std::make_unique<QWidget>();
        window->resize(360, 280);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        widget = new MPVWidget(
            window.get(), debug,
            [this](const QString& tag, const QString& msg) {
                std::lock_guard lock(log_mutex);
                log << tag + QLatin1Char(' ') + msg;
            },
            false, QString(), defer);
        layout->addWidget(widget);
        if (widget->player())
            quiet_audio();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // The test machine has no sound device.
    void quiet_audio() {
        widget->player()->set_property(QStringLiteral("ao"), QStringLiteral("null"));
    }
    // The log outlives the window: the player's event thread writes to it until it ends.
    std::mutex log_mutex;
    QStringList log;
    std::unique_ptr<QWidget> window;
    MPVWidget* widget = nullptr;
};

class MpvWidgetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = new TestHttpServer();
        server->set_route(QStringLiteral("/live.ts"),
                          {{"body_file", test_media::mpegts().toStdString()},
                           {"headers", {{"Content-Type", "video/mp2t"}}}});
        server->set_route(QStringLiteral("/missing.ts"), {{"status", 404}, {"body", "not here"}});
        server->set_route(QStringLiteral("/page.ts"),
                          {{"body", "<html><body>This is not a video.</body></html>"},
                           {"headers", {{"Content-Type", "text/html"}}}});
        // Accepts and never answers (for a few seconds, so no test waits on it for long).
        server->set_route(QStringLiteral("/silent.ts"),
                          {{"no_response", true}, {"stall_seconds", 4}});
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    static TestHttpServer* server;
};
TestHttpServer* MpvWidgetTest::server = nullptr;

// The share of strongly coloured pixels in the screen region of `widget`.
double coloured_share(QWidget* widget) {
    const QImage shot = grab_own_window(widget);
    if (qEnvironmentVariableIsSet("DANETH_TEST_SAVE_GRAB"))
        shot.save(qEnvironmentVariable("DANETH_TEST_SAVE_GRAB"));
    return coloured_share(shot, 4);
}

TEST_F(MpvWidgetTest, GoodStreamStartsOnceAndShowsInTheWidget) {
    PlayerWindow w;
    ASSERT_NE(w.widget->player(), nullptr);
    spin(100);
    EXPECT_LT(coloured_share(w.widget), 0.01); // nothing coloured before playback
    QSignalSpy started(w.widget, &MPVWidget::playbackStarted);
    QSignalSpy failed(w.widget, &MPVWidget::playbackFailed);
    QueuedSpy position(w.widget, &MPVWidget::positionUpdated);
    w.widget->play(server->url(QStringLiteral("/live.ts")));
    EXPECT_TRUE(w.widget->is_starting_new_playback());
    ASSERT_TRUE(wait_for_records(started, 1, 8000));
    spin(700);
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_TRUE(w.widget->playback_started);
    EXPECT_FALSE(w.widget->is_starting_new_playback());
    EXPECT_GE(position.count(), 1);

    // The picture is drawn into the widget's native window: grab that screen region from the
    // root window and look for the test pattern's colours.
    const double coloured = coloured_share(w.widget);
    EXPECT_GT(coloured, 0.2) << "no picture in the video area";
}

// Each failing source fails the start, with debug output on and off alike.
TEST_F(MpvWidgetTest, FailingSourcesEmitPlaybackFailedTheSameWithAndWithoutDebug) {
    const QStringList paths = {QStringLiteral("/missing.ts"), QStringLiteral("/page.ts"),
                               QStringLiteral("/silent.ts")};
    for (const QString& path : paths) {
        int counts[2] = {0, 0};
        for (int debug = 0; debug < 2; ++debug) {
            SCOPED_TRACE((path + (debug ? QStringLiteral(" debug") : QStringLiteral(" quiet")))
                             .toStdString());
            PlayerWindow w(debug == 1);
            w.widget->set_start_timeout_ms(1000);
            QSignalSpy started(w.widget, &MPVWidget::playbackStarted);
            QSignalSpy failed(w.widget, &MPVWidget::playbackFailed);
            w.widget->play(server->url(path));
            ASSERT_TRUE(wait_for_records(failed, 1, 5000));
            spin(1200); // past the start timer
            EXPECT_EQ(started.count(), 0);
            EXPECT_FALSE(w.widget->is_starting_new_playback());
            counts[debug] = static_cast<int>(failed.count());
        }
        EXPECT_EQ(counts[0], counts[1]) << path.toStdString();
    }
}

// A failing address never goes to another program: a stand-in downloader first on PATH would
// leave its mark, with the address and its credentials in its command line.
TEST_F(MpvWidgetTest, FailingStreamStartsNoDownloaderProcess) {
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString mark = bin.filePath(QStringLiteral("ran"));
    for (const char* name : {"yt-dlp", "youtube-dl", "yt-dlp_x86"}) {
        QFile script(bin.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$@\" >> '" + mark.toUtf8() + "'\nexit 1\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ScopedEnv env;
    env.set("PATH", bin.path() + QLatin1Char(':') + qEnvironmentVariable("PATH"));
    for (const QString& path : {QStringLiteral("/page.ts"), QStringLiteral("/missing.ts")}) {
        SCOPED_TRACE(path.toStdString());
        PlayerWindow w;
        w.widget->set_start_timeout_ms(3000);
        QSignalSpy failed(w.widget, &MPVWidget::playbackFailed);
        QUrl url(server->url(path));
        url.setUserName(QStringLiteral("someuser"));
        url.setPassword(QStringLiteral("s3cret"));
        w.widget->play(url.toString());
        ASSERT_TRUE(wait_for_records(failed, 1, 8000));
        spin(1500); // a hook that runs after the failure has had its time
    }
    EXPECT_FALSE(QFileInfo::exists(mark)) << "a downloader ran";
}

TEST_F(MpvWidgetTest, EndOfFileEmitsStreamEndedThenStopEndsTheFile) {
    PlayerWindow w;
    QSignalSpy started(w.widget, &MPVWidget::playbackStarted);
    QueuedSpy stream_ended(w.widget, &MPVWidget::streamEnded);
    QueuedSpy ended(w.widget, &MPVWidget::playbackEnded);
    QueuedSpy paused(w.widget, &MPVWidget::pauseToggled);
    QSignalSpy failed(w.widget, &MPVWidget::playbackFailed);
    w.widget->play(test_media::matroska());
    ASSERT_TRUE(wait_for_records(started, 1, 8000));
    w.widget->player()->command(
        {QStringLiteral("seek"), QStringLiteral("4.6"), QStringLiteral("absolute")});
    ASSERT_TRUE(wait_for_records(stream_ended, 1, 8000));
    // keep-open-pause: the end pauses the player. The unpaused report of the start can still
    // be on its way, so wait for the pause itself.
    const auto pause_seen = [&] {
        for (const QList<QVariant>& report : paused)
            if (report.at(0).toBool())
                return true;
        return false;
    };
    for (int i = 0; i < 100 && !pause_seen(); ++i)
        QTest::qWait(20);
    EXPECT_TRUE(pause_seen());
    EXPECT_TRUE(paused.last().at(0).toBool());
    EXPECT_TRUE(ended.isEmpty()); // keep-open: the file is still open
    w.widget->player()->command({QStringLiteral("stop")});
    ASSERT_TRUE(wait_for_records(ended, 1, 5000));
    EXPECT_EQ(ended.last().at(0).toString(), QStringLiteral("stop"));
    EXPECT_EQ(failed.count(), 0);
}

// Counters that the event thread bumps directly, so a test can wait for the event thread
// without letting queued signals reach the GUI thread.
struct EventThreadCounters {
    explicit EventThreadCounters(MPVWidget* w) {
        QObject::connect(
            w, &MPVWidget::_playbackConfirmed, w, [this](qint64, qint64) { ++confirmed; },
            Qt::DirectConnection);
        QObject::connect(
            w, &MPVWidget::_playbackFailedFor, w, [this](qint64) { ++failed; },
            Qt::DirectConnection);
    }
    bool wait(std::atomic<int>& counter, int ms) {
        for (int i = 0; i < ms / 10; ++i) {
            if (counter > 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10)); // no event processing
        }
        return counter > 0;
    }
    std::atomic<int> confirmed{0};
    std::atomic<int> failed{0};
};

TEST_F(MpvWidgetTest, LateConfirmationOfThePreviousPlayDoesNotConfirmTheNext) {
    PlayerWindow w;
    w.widget->set_start_timeout_ms(1500);
    EventThreadCounters counters(w.widget);
    QSignalSpy started(w.widget, &MPVWidget::playbackStarted);
    QSignalSpy failed(w.widget, &MPVWidget::playbackFailed);
    w.widget->play(test_media::mpegts());
    ASSERT_TRUE(counters.wait(counters.confirmed, 8000)); // queued, not yet delivered
    w.widget->play(server->url(QStringLiteral("/missing.ts")));
    ASSERT_TRUE(wait_for_records(failed, 1, 5000));
    spin(1800);
    EXPECT_EQ(started.count(), 0);
    EXPECT_FALSE(w.widget->playback_started);
    EXPECT_GE(failed.count(), 1);
}

TEST_F(MpvWidgetTest, LateFailureOfThePreviousPlayDoesNotFailTheNext) {
    PlayerWindow w;
    w.widget->set_start_timeout_ms(3000);
    EventThreadCounters counters(w.widget);
    QSignalSpy started(w.widget, &MPVWidget::playbackStarted);
    QSignalSpy failed(w.widget, &MPVWidget::playbackFailed);
    w.widget->play(server->url(QStringLiteral("/missing.ts")));
    ASSERT_TRUE(counters.wait(counters.failed, 8000)); // queued, not yet delivered
    w.widget->play(server->url(QStringLiteral("/live.ts")));
    ASSERT_TRUE(wait_for_records(started, 1, 8000));
    spin(3200); // past both start timers
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(failed.count(), 0);
}

TEST_F(MpvWidgetTest, SecondPlayDuringAStalledStartLeavesOnlyItsOwnResult) {
    PlayerWindow w;
    w.widget->set_start_timeout_ms(1500);
    QSignalSpy started(w.widget, &MPVWidget::playbackStarted);
    QSignalSpy failed(w.widget, &MPVWidget::playbackFailed);
    w.widget->play(server->url(QStringLiteral("/silent.ts")));
    spin(300);
    // Only the first play's timer is short: the second's start, slow on a loaded machine, is
    // never failed by its own.
    w.widget->set_start_timeout_ms(MPVWidget::START_TIMEOUT_MS);
    w.widget->play(server->url(QStringLiteral("/live.ts")));
    ASSERT_TRUE(wait_for_records(started, 1, 8000));
    spin(1800); // the first play's timer would have fired by now
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(failed.count(), 0);
}

TEST_F(MpvWidgetTest, HttpsIsVerifiedAgainstTheGivenAuthority) {
    const TestCertificates& certs = TestCertificates::get();
    struct Case {
        QString cert, key;
        bool starts;
    };
    for (const Case& c : {Case{certs.server_cert, certs.server_key, true},
                          Case{certs.foreign_cert, certs.foreign_key, false}}) {
        SCOPED_TRACE(c.starts ? "signed by the test authority" : "foreign certificate");
        TestHttpServer::Options options;
        options.https = true;
        options.cert_file = c.cert;
        options.key_file = c.key;
        TestHttpServer https(options);
        https.set_route(QStringLiteral("/live.ts"),
                        {{"body_file", test_media::mpegts().toStdString()},
                         {"headers", {{"Content-Type", "video/mp2t"}}}});
        PlayerWindow w(false, true);
        w.widget->tls_ca_file = certs.ca_file;
        w.widget->create_player();
        w.quiet_audio();
        w.widget->set_start_timeout_ms(4000);
        QSignalSpy started(w.widget, &MPVWidget::playbackStarted);
        QSignalSpy failed(w.widget, &MPVWidget::playbackFailed);
        w.widget->play(https.url(QStringLiteral("/live.ts")));
        if (c.starts) {
            ASSERT_TRUE(wait_for_records(started, 1, 8000));
            EXPECT_EQ(failed.count(), 0);
        } else {
            ASSERT_TRUE(wait_for_records(failed, 1, 8000));
            EXPECT_EQ(started.count(), 0);
            // The refusal is the certificate check: without it the same server plays.
            w.widget->player()->set_property(QStringLiteral("tls-verify"), false);
            w.widget->play(https.url(QStringLiteral("/live.ts")));
            ASSERT_TRUE(wait_for_records(started, 1, 8000));
        }
    }
}

// An owner offering saved volume and mute, as the main window does.
class VolumeOwner : public QWidget, public PlayerOwner {
public:
    std::optional<double> get_saved_volume() override { return 0.0; }
    std::optional<bool> get_saved_mute() override { return true; }
    void save_volume(double v) override { volumes << v; }
    void save_mute(bool m) override { mutes << m; }
    bool direct_local_playback() const override { return false; }
    QList<double> volumes;
    QList<bool> mutes;
};

// The properties read from libmpv on the GUI thread, waiting for its core.
std::mutex gui_reads_mutex;
QStringList gui_reads;
const MpvApi* real_api = nullptr;
int counting_get_property(mpv_handle* h, const char* name, mpv_format f, void* data) {
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
        std::lock_guard lock(gui_reads_mutex);
        gui_reads << QString::fromUtf8(name);
    }
    return real_api->mpv_get_property_fn(h, name, f, data);
}

// Made while its core may be bringing the video output up, the player is asked nothing that
// waits for the core just to write the audio devices to the debug log; they come as reported.
TEST_F(MpvWidgetTest, TheAudioDevicesAreLoggedAsReportedWithoutAskingTheCore) {
    real_api = mpv_api();
    ASSERT_NE(real_api, nullptr);
    static MpvApi counting;
    counting = *real_api;
    counting.mpv_get_property_fn = &counting_get_property;
    {
        std::lock_guard lock(gui_reads_mutex);
        gui_reads.clear();
    }
    PlayerWindow w(true, true);
    w.widget->player_api = [] { return &counting; };
    w.widget->create_player();
    ASSERT_NE(w.widget->player(), nullptr);
    {
        std::lock_guard lock(gui_reads_mutex);
        EXPECT_FALSE(gui_reads.contains(QStringLiteral("audio-device-list")))
            << gui_reads.join(u' ').toStdString();
        EXPECT_FALSE(gui_reads.contains(QStringLiteral("audio-device")));
    }
    const auto logged = [&](const QString& start) {
        std::lock_guard lock(w.log_mutex);
        return std::any_of(w.log.cbegin(), w.log.cend(),
                           [&](const QString& line) { return line.contains(start); });
    };
    EXPECT_TRUE(
        wait_until([&] { return logged(QStringLiteral("] Available audio devices: ")); }, 5000));
    EXPECT_TRUE(
        wait_until([&] { return logged(QStringLiteral("] Current audio device: ")); }, 5000));
}

TEST_F(MpvWidgetTest, CreationAppliesTheOptionTableTheOwnersVolumeAndTheProxy) {
    // The global proxy, not the environment's.
    ScopedEnv env;
    env.set("http_proxy", QStringLiteral("http://elsewhere:1"));
    http::set_global_proxy(QStringLiteral("http://user:secret@127.0.0.1:9"));
    LockedLog log; // outlives the player, whose event thread writes to it
    VolumeOwner owner;
    owner.resize(320, 240);
    auto* w = new MPVWidget(&owner, true, log.sink(), true, QStringLiteral(" cell 1"), true, false);
    EXPECT_EQ(w->player(), nullptr);
    const int before = MpvPlayer::live_count();
    w->create_player();
    w->create_player(); // once only
    EXPECT_EQ(MpvPlayer::live_count(), before + 1);
    ASSERT_NE(w->player(), nullptr);
    auto prop = [&](const char* name) {
        return w->player()->get_property(QString::fromLatin1(name)).value_or(QVariant());
    };
    // The settings sent after creation reach the core in turn, without waiting: the screenshot
    // folder goes after the on-screen controls' settings (the volume and mute are the saved
    // ones from the start).
    ASSERT_TRUE(wait_until(
        [&] { return prop("screenshot-directory").toString() == w->screenshot_dir; }, 5000));
    EXPECT_EQ(prop("wid").toLongLong(), static_cast<qlonglong>(w->winId()));
    EXPECT_EQ(prop("gpu-sw").toBool(), true);
    EXPECT_EQ(prop("vo").toList().value(0).toMap().value(QStringLiteral("name")).toString(),
              QStringLiteral("gpu"));
    EXPECT_EQ(prop("volume-max").toDouble(), 200.0);
    EXPECT_EQ(prop("tls-verify").toBool(), true);
    EXPECT_EQ(prop("tls-ca-file").toString(), system_ca_file());
    EXPECT_EQ(prop("force-window").toBool(), true);
    EXPECT_EQ(prop("keep-open-pause").toBool(), false);
    EXPECT_EQ(prop("keep-open").toBool(), true);
    EXPECT_EQ(prop("input-default-bindings").toBool(), false);
    EXPECT_EQ(prop("osd-bar").toBool(), false);
    EXPECT_EQ(prop("cursor-autohide").toBool(), false);
    EXPECT_EQ(prop("audio-display").toBool(), false);
    const QVariantMap levels = prop("msg-level").toMap();
    EXPECT_EQ(levels.value(QStringLiteral("vo/gpu/x11")).toString(), QStringLiteral("v"));
    EXPECT_EQ(levels.value(QStringLiteral("vo/gpu")).toString(), QStringLiteral("v"));
    EXPECT_EQ(prop("screenshot-directory").toString(), w->screenshot_dir);
    EXPECT_EQ(prop("http-proxy").toString(), QStringLiteral("http://user:secret@127.0.0.1:9"));
    // A saved volume of 0 stays 0.
    EXPECT_EQ(prop("volume").toDouble(), 0.0);
    EXPECT_EQ(prop("mute").toBool(), true);
    EXPECT_TRUE(log.contains(QStringLiteral("mpv created with http_proxy: 127.0.0.1:9")));
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains(QStringLiteral("secret"))) << line.toStdString();
    delete w;
    EXPECT_EQ(MpvPlayer::live_count(), before);

    // Without a global proxy the option is set all the same, to the empty text, so that libmpv
    // does not look in the environment.
    http::set_global_proxy(std::nullopt);
    MPVWidget plain(&owner, false, {}, true, QString(), true, false);
    plain.create_player();
    ASSERT_NE(plain.player(), nullptr);
    EXPECT_EQ(plain.player()->get_property(QStringLiteral("http-proxy")).value_or(QVariant()),
              QVariant(QString()));
}

// A new player holds the owner's saved volume and mute from its first moment: what it reports
// first (and what a call that overtakes the queued start settings reads) is the saved setting,
// never libmpv's own default, which the owner would store over the saved one.
TEST_F(MpvWidgetTest, ANewPlayersFirstVolumeAndMuteAreTheSavedOnes) {
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        VolumeOwner owner;
        MPVWidget w(&owner, false, {}, true, QString(), true, false);
        w.create_player();
        ASSERT_NE(w.player(), nullptr);
        EXPECT_EQ(w.player()->get_property(QStringLiteral("mute")).value_or(QVariant()).toBool(),
                  true);
        EXPECT_EQ(
            w.player()->get_property(QStringLiteral("volume")).value_or(QVariant()).toDouble(),
            0.0);
        ASSERT_TRUE(
            wait_until([&] { return !owner.mutes.isEmpty() && !owner.volumes.isEmpty(); }, 5000));
        EXPECT_FALSE(owner.mutes.contains(false));
        for (const double v : owner.volumes)
            EXPECT_EQ(v, 0.0);
    }
}

// The deinterlacer comes with the player's options: it heads the video chain before any file
// plays, so no command is needed after the first frame.
TEST_F(MpvWidgetTest, TheDeinterlacerHeadsTheChainFromCreation) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        QWidget owner;
        owner.resize(320, 240);
        MPVWidget w(&owner, false, {}, true, QString(), true, false);
        w.deinterlace_at_start = on;
        w.create_player();
        ASSERT_NE(w.player(), nullptr);
        const QVariantList chain =
            w.player()->get_property(QStringLiteral("vf")).value_or(QVariant()).toList();
        if (on) {
            ASSERT_EQ(chain.size(), 1);
            EXPECT_EQ(chain[0].toMap().value(QStringLiteral("label")).toString(),
                      QStringLiteral("deinterlace"));
        } else {
            EXPECT_TRUE(chain.isEmpty());
        }
    }
}

// What the GUI thread reads without asking libmpv follows what libmpv reports: the path and
// idle state of a play, then of its stop.
TEST_F(MpvWidgetTest, ObservedValuesFollowThePlayAndTheStop) {
    PlayerWindow w;
    ASSERT_NE(w.widget->player(), nullptr);
    PlayerHandle* p = w.widget->player();
    const QString url = server->url(QStringLiteral("/live.ts"));
    ASSERT_TRUE(wait_until([&] { return p->observed(QStringLiteral("idle-active")).has_value(); }));
    EXPECT_TRUE(p->observed(QStringLiteral("idle_active"))->toBool());
    EXPECT_FALSE(p->observed(QStringLiteral("path")).has_value());
    QueuedSpy outputs(w.widget, &MPVWidget::audioOutputOpened);
    w.widget->play(url);
    // The test machine's player plays on the null output, and says so.
    EXPECT_TRUE(wait_until([&] { return !outputs.isEmpty(); }));
    EXPECT_EQ(outputs.value(0).value(0).toString(), QStringLiteral("null"));
    EXPECT_TRUE(wait_until([&] {
        return p->observed(QStringLiteral("path")).value_or(QVariant()).toString() == url &&
               !p->observed(QStringLiteral("idle-active")).value_or(true).toBool();
    }));
    // A property read this way for the first time is observed from then on.
    EXPECT_FALSE(p->observed(QStringLiteral("estimated-vf-fps")).has_value());
    EXPECT_TRUE(wait_until([&] {
        return p->observed(QStringLiteral("estimated-vf-fps")).value_or(0).toDouble() > 0;
    }));
    p->command({QStringLiteral("stop")});
    EXPECT_TRUE(wait_until([&] {
        return !p->observed(QStringLiteral("path")).has_value() &&
               p->observed(QStringLiteral("idle-active")).value_or(false).toBool();
    }));
}

// libmpv makes its own window inside the widget's as soon as the player exists; the widget's
// window may be mapped only then (a window shown after its player was made). The picture must
// show however the two meet: the window is shown at once after libmpv's appears, a few times,
// since the two race.
TEST_F(MpvWidgetTest, APlayerMadeBeforeItsWindowIsShownShowsItsPicture) {
    SKIP_OR_FAIL_IN_CI(x_server::missing_xcb());
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        QWidget window;
        window.setGeometry(100, 100, 360, 280);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* widget = new MPVWidget(&window, false, {}, false, QString(), true);
        layout->addWidget(widget);
        widget->create_player();
        ASSERT_NE(widget->player(), nullptr);
        widget->player()->set_property(QStringLiteral("ao"), QStringLiteral("null"));
        const qint64 wid = static_cast<qint64>(widget->winId());
        // Asked without a pause: the show comes right after libmpv's window appears.
        QElapsedTimer waited;
        waited.start();
        while (!describe_video_window(wid).contains(QLatin1String("; video ")) &&
               waited.elapsed() < 5000) {
        }
        ASSERT_LT(waited.elapsed(), 5000) << qPrintable(describe_video_window(wid));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QSignalSpy started(widget, &MPVWidget::playbackStarted);
        widget->play(QStringLiteral("av://lavfi:testsrc2=size=320x240:rate=25"));
        ASSERT_TRUE(wait_for_records(started, 1, 8000));
        double coloured = 0;
        wait_until([&] { return (coloured = coloured_share(widget)) > 0.2; }, 3000);
        EXPECT_GT(coloured, 0.2) << "no picture: " << qPrintable(describe_video_window(wid));
        widget->cleanup();
    }
}

TEST_F(MpvWidgetTest, TwentyWidgetsInARowLeaveNoPlayerAndNoThread) {
    auto threads = [] {
        return QDir(QStringLiteral("/proc/self/task"))
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
            .size();
    };
    {
        PlayerWindow warm;
        QSignalSpy started(warm.widget, &MPVWidget::playbackStarted);
        warm.widget->play(test_media::mpegts());
        wait_for_records(started, 1, 8000);
    }
    spin(200);
    const qsizetype baseline = threads();
    const int players_before = MpvPlayer::live_count();
    for (int i = 0; i < 20; ++i) {
        PlayerWindow w;
        ASSERT_NE(w.widget->player(), nullptr);
        if (i % 2 == 0)
            w.widget->play(test_media::mpegts());
        spin(i % 5 == 0 ? 300 : 20);
        if (i % 3 == 0)
            w.widget->close(); // closeEvent tears down first; the destructor then finds nothing
    }
    EXPECT_EQ(MpvPlayer::live_count(), players_before);
    qsizetype now = threads();
    for (int i = 0; i < 100 && now > baseline; ++i) {
        spin(20);
        now = threads();
    }
    EXPECT_LE(now, baseline);
}

} // namespace
