// The player widget's decisions, with a fake player handle in place of libmpv.
#include "fake_player.h"
#include "support/scoped_env.h"
#include "support/spy_wait.h"
#include "unanswering_player.h"
#include "video/mpv_platform.h"
#include "video/mpv_player.h"
#include "video/mpv_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>

namespace {

// An owner with the main window's hooks.
class Owner : public QWidget, public PlayerOwner {
public:
    std::optional<double> get_saved_volume() override { return saved_volume; }
    std::optional<bool> get_saved_mute() override { return saved_mute; }
    void save_volume(double v) override {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        volumes << v;
    }
    void save_mute(bool m) override {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        mutes << m;
    }
    bool direct_local_playback() const override { return direct_local; }

    std::optional<double> saved_volume;
    std::optional<bool> saved_mute;
    QList<double> volumes;
    QList<bool> mutes;
    bool direct_local = false;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        ++presses;
        e->accept();
    }
};

// A widget without libmpv: deferred player, then a fake one put in its place.
struct Fixture {
    explicit Fixture(bool debug = true, QWidget* parent = nullptr, const QString& tag = QString()) {
        widget = new MPVWidget(
            parent ? parent : &holder, debug,
            [this](const QString& t, const QString& m) {
                std::lock_guard lock(mutex);
                tags << t;
                lines << m;
            },
            false, tag, true);
        auto p = std::make_unique<FakePlayer>();
        fake = p.get();
        widget->set_player(std::move(p));
    }
    ~Fixture() {
        if (widget->parent() != &holder)
            delete widget;
    }
    QStringList log() {
        std::lock_guard lock(mutex);
        return lines;
    }
    QWidget holder;
    MPVWidget* widget = nullptr;
    FakePlayer* fake = nullptr;
    std::mutex mutex;
    QStringList tags, lines;
};

MpvEvent end_file(const QString& reason, int error = 0, const QVariantMap& extra = {},
                  qint64 entry = 0) {
    MpvEvent e;
    e.event_id = MPV_EVENT_END_FILE;
    e.error = error;
    e.playlist_entry_id = entry;
    e.node = extra;
    e.node.insert(QStringLiteral("reason"), reason);
    return e;
}

MpvEvent start_file(qint64 entry) {
    MpvEvent e;
    e.event_id = MPV_EVENT_START_FILE;
    e.playlist_entry_id = entry;
    return e;
}

MpvEvent client_message(const QVariantList& args) {
    MpvEvent e;
    e.event_id = MPV_EVENT_CLIENT_MESSAGE;
    e.node.insert(QStringLiteral("args"), args);
    return e;
}

const std::optional<QVariant> NONE = std::nullopt;
std::optional<QVariant> val(const QVariant& v) {
    return v;
}

TEST(MpvWidgetLogic, ConstructionFieldsDebugTagAndScreenshotFolder) {
    QTemporaryDir dir;
    ScopedEnv env;
    env.set("TARNEL_SCREENSHOTS_DIR", dir.filePath(QStringLiteral("shots/deep")));
    Fixture f(true, nullptr, QStringLiteral(" cell 2"));
    EXPECT_EQ(f.widget->screenshot_dir, dir.filePath(QStringLiteral("shots/deep")));
    EXPECT_TRUE(QDir(f.widget->screenshot_dir).exists());
    EXPECT_FALSE(f.widget->uses_render_api);
    EXPECT_EQ(f.widget->_gl_surface, nullptr);
    EXPECT_TRUE(f.widget->_render_ready());
    EXPECT_TRUE(f.widget->testAttribute(Qt::WA_NativeWindow));
    ASSERT_NE(f.widget->_mouse_overlay, nullptr);
    EXPECT_EQ(f.widget->_mouse_overlay->objectName(), QStringLiteral("mpvMouseOverlay"));
    EXPECT_EQ(f.widget->main_parent, &f.holder);
    EXPECT_EQ(f.widget->position_emit_interval.load(), 5.0);
    f.widget->_debug(QStringLiteral("hello"));
    EXPECT_EQ(f.tags.last(), QStringLiteral("[MPVWidget cell 2]"));
    EXPECT_EQ(f.lines.last(), QStringLiteral("hello"));

    env.set("TARNEL_SCREENSHOTS_DIR", QString());
    EXPECT_NE(_get_screenshots_dir(), QString());
    EXPECT_TRUE(_get_screenshots_dir().endsWith(QStringLiteral("/Daneth Player")));

    Fixture quiet(false);
    quiet.widget->_debug(QStringLiteral("hidden"));
    quiet.widget->play(QStringLiteral("/x.ts"));
    EXPECT_TRUE(quiet.log().isEmpty());
}

TEST(MpvWidgetLogic, DeferredWidgetHasNoPlayerAndCleanupOfNothingIsQuiet) {
    QWidget holder;
    QStringList lines;
    auto* w = new MPVWidget(
        &holder, true, [&](const QString&, const QString& m) { lines << m; }, false, QString(),
        true);
    EXPECT_EQ(w->player(), nullptr);
    w->cleanup();
    w->cleanup();
    EXPECT_TRUE(lines.isEmpty());
    // Without a player, play fails at its load, after arming the start timer.
    EXPECT_THROW(w->play(QStringLiteral("http://127.0.0.1:1/x.ts")), MpvError);
    EXPECT_NE(w->error_timeout, nullptr);
    EXPECT_TRUE(lines.contains(QStringLiteral("Failed to unpause before play: no player")));
}

TEST(MpvWidgetLogic, PlaySendsUnpauseThenLoadfileInArrayForm) {
    Fixture f;
    QSignalSpy failed(f.widget, &MPVWidget::playbackFailed);
    f.widget->play(QString());
    EXPECT_TRUE(f.fake->commands.isEmpty());
    EXPECT_EQ(f.widget->error_timeout, nullptr);
    EXPECT_TRUE(f.log().isEmpty());

    const QString url = QStringLiteral("http://h/live.ts?title=a\nquit");
    f.fake->properties.insert(QStringLiteral("idle-active"), true);
    f.widget->play(url);
    EXPECT_TRUE(f.widget->is_starting_new_playback());
    EXPECT_EQ(f.widget->current_url.get(), std::optional<QString>(url));
    ASSERT_EQ(f.fake->commands.size(), 1); // idle: nothing to stop
    EXPECT_EQ(f.fake->commands[0],
              (QStringList{QStringLiteral("loadfile"), url, QStringLiteral("replace")}));
    EXPECT_EQ(f.fake->sets.last(), qMakePair(QStringLiteral("pause"), QVariant(false)));
    EXPECT_TRUE(f.log().contains(QStringLiteral("No active playback to clear")));

    // Something loaded: stop it first.
    f.fake->properties.insert(QStringLiteral("idle-active"), false);
    f.fake->properties.insert(QStringLiteral("path"), url);
    f.widget->play(QStringLiteral("/other.ts"));
    EXPECT_EQ(f.fake->commands[1], QStringList{QStringLiteral("stop")});
    EXPECT_EQ(f.fake->commands[2],
              (QStringList{QStringLiteral("loadfile"), QStringLiteral("/other.ts"),
                           QStringLiteral("replace")}));
    EXPECT_TRUE(f.log().contains(QStringLiteral("Stopped playback to clear state")));
    EXPECT_EQ(failed.count(), 0);
}

// An address with header options after a "|": libmpv loads the part before it, with the
// options as a map of that file's own options; the widget keeps the address as written.
TEST(MpvWidgetLogic, HeaderOptionsAfterABarBecomePerFileOptions) {
    Fixture f;
    f.fake->properties.insert(QStringLiteral("idle-active"), true);
    const QString url =
        QStringLiteral("http://h/a.m3u8|User-Agent=Box/1&Referer=http://r/&X-Key=k1,k2");
    f.widget->play(url);
    EXPECT_EQ(f.widget->current_url.get(), std::optional<QString>(url));
    ASSERT_EQ(f.fake->node_commands.size(), 1);
    const QVariantList& cmd = f.fake->node_commands[0];
    ASSERT_EQ(cmd.size(), 4);
    EXPECT_EQ(cmd[0].toString(), QStringLiteral("loadfile"));
    EXPECT_EQ(cmd[1].toString(), QStringLiteral("http://h/a.m3u8"));
    EXPECT_EQ(cmd[2].toString(), QStringLiteral("replace"));
    const QVariantMap options = cmd[3].toMap();
    EXPECT_EQ(options.value(QStringLiteral("user-agent")), QStringLiteral("Box/1"));
    EXPECT_EQ(options.value(QStringLiteral("referrer")), QStringLiteral("http://r/"));
    EXPECT_EQ(options.value(QStringLiteral("http-header-fields")),
              QStringLiteral("X-Key: k1\\,k2"));

    // A libmpv that wants an insertion index before the options gets one.
    f.fake->refuse = [](const QStringList& args) {
        return args.size() == 4 && args[0] == QLatin1String("loadfile");
    };
    f.widget->play(url);
    ASSERT_EQ(f.fake->node_commands.size(), 3);
    EXPECT_EQ(f.fake->node_commands[2].size(), 5);
    EXPECT_EQ(f.fake->node_commands[2][3].toLongLong(), -1);
    EXPECT_EQ(f.fake->node_commands[2][4].toMap(), options);
    EXPECT_TRUE(f.widget->is_starting_new_playback());

    // Without options the plain array of strings, as before.
    f.fake->refuse = nullptr;
    f.widget->play(QStringLiteral("http://h/plain.ts"));
    EXPECT_EQ(f.fake->node_commands.size(), 3);
    EXPECT_EQ(f.fake->commands.last(),
              (QStringList{QStringLiteral("loadfile"), QStringLiteral("http://h/plain.ts"),
                           QStringLiteral("replace")}));
}

TEST(MpvWidgetLogic, ConfirmationNeedsARestartThenAPositionOrFrameCount) {
    Fixture f;
    QSignalSpy started(f.widget, &MPVWidget::playbackStarted);
    QSignalSpy position(f.widget, &MPVWidget::positionUpdated);
    f.widget->play(QStringLiteral("/a.ts"));
    f.widget->on_start_file(start_file(1)); // the entry that play's load named

    f.widget->on_time_pos_change(QStringLiteral("time-pos"), val(1.0)); // before the restart
    EXPECT_EQ(started.count(), 0);
    EXPECT_EQ(position.count(), 1); // positions are reported all the same
    f.widget->on_playback_restart({});
    EXPECT_EQ(started.count(), 0); // a restart alone confirms nothing
    f.widget->on_time_pos_change(QStringLiteral("time-pos"), val(0.0));
    f.widget->on_time_pos_change(QStringLiteral("time-pos"), NONE);
    f.widget->on_frame_count_change(QStringLiteral("estimated-frame-count"), val(qlonglong(0)));
    f.widget->on_frame_count_change(QStringLiteral("estimated-frame-count"), NONE);
    EXPECT_EQ(started.count(), 0);
    f.widget->on_frame_count_change(QStringLiteral("estimated-frame-count"), val(qlonglong(1)));
    EXPECT_EQ(started.count(), 1);
    for (int i = 0; i < 5; ++i)
        f.widget->on_time_pos_change(QStringLiteral("time-pos"), val(2.0 + i));
    EXPECT_EQ(started.count(), 1);
    EXPECT_TRUE(f.widget->playback_started);
    EXPECT_FALSE(f.widget->is_starting_new_playback());
    EXPECT_EQ(f.widget->error_timeout, nullptr);
    EXPECT_TRUE(
        f.log().contains(QStringLiteral("Playback confirmed (time-pos or frame-count > 0)")));

    // Queued confirmations of the same playback: one playbackStarted.
    f.widget->play(QStringLiteral("/b.ts"));
    for (int i = 0; i < 3; ++i)
        emit f.widget->_playbackConfirmed(2, 2);
    EXPECT_EQ(started.count(), 2);
}

TEST(MpvWidgetLogic, ConfirmationsAndFailuresOfAnEarlierPlayAreDropped) {
    Fixture f;
    QSignalSpy started(f.widget, &MPVWidget::playbackStarted);
    QSignalSpy failed(f.widget, &MPVWidget::playbackFailed);
    f.widget->play(QStringLiteral("/a.ts")); // entry 1
    f.widget->play(QStringLiteral("/b.ts")); // entry 2
    emit f.widget->_playbackConfirmed(1, 1);
    emit f.widget->_playbackConfirmed(2, 1); // the restart was the old file's
    emit f.widget->_playbackFailedFor(1);
    EXPECT_EQ(started.count(), 0);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_FALSE(f.widget->playback_started);
    emit f.widget->_playbackConfirmed(2, 2);
    EXPECT_EQ(started.count(), 1);
    emit f.widget->_playbackFailedFor(2);
    EXPECT_EQ(failed.count(), 1);

    // A widget whose owner loads files itself (a multiview cell) takes every report.
    Fixture cell;
    QSignalSpy cell_started(cell.widget, &MPVWidget::playbackStarted);
    QSignalSpy cell_failed(cell.widget, &MPVWidget::playbackFailed);
    emit cell.widget->_playbackConfirmed(7, 7);
    emit cell.widget->_playbackFailedFor(9);
    EXPECT_EQ(cell_started.count(), 1);
    EXPECT_EQ(cell_failed.count(), 1);

    // A load that failed: nothing that the event thread reports belongs to it.
    Fixture broken;
    broken.fake->refused_commands.insert(QStringLiteral("loadfile"));
    QSignalSpy broken_started(broken.widget, &MPVWidget::playbackStarted);
    EXPECT_THROW(broken.widget->play(QStringLiteral("/c.ts")), MpvError);
    emit broken.widget->_playbackConfirmed(0, 0);
    EXPECT_EQ(broken_started.count(), 0);
}

TEST(MpvWidgetLogic, StartTimerFailsOnceAndALaterStartStillCounts) {
    Fixture f;
    f.widget->set_start_timeout_ms(50);
    QSignalSpy started(f.widget, &MPVWidget::playbackStarted);
    QSignalSpy failed(f.widget, &MPVWidget::playbackFailed);
    f.widget->play(QStringLiteral("/a.ts"));
    ASSERT_TRUE(wait_for_records(failed, 1, 2000));
    QTest::qWait(100);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_FALSE(f.widget->is_starting_new_playback());
    EXPECT_TRUE(f.log().contains(
        QStringLiteral("Playback timeout reached for url=/a.ts - emitting playbackFailed")));
    emit f.widget->_playbackConfirmed(1, 1);
    EXPECT_EQ(started.count(), 1);

    // A second play replaces the first timer: only one expiry, from the second.
    f.widget->set_start_timeout_ms(150);
    f.widget->play(QStringLiteral("/b.ts"));
    QTest::qWait(60);
    f.widget->play(QStringLiteral("/c.ts"));
    QTest::qWait(110);
    EXPECT_EQ(failed.count(), 1); // the first timer would have fired by now
    ASSERT_TRUE(wait_for_records(failed, 2, 2000));
    EXPECT_EQ(failed.count(), 2);
}

TEST(MpvWidgetLogic, PositionsAreThrottledAndCarryTheDuration) {
    Fixture f;
    QSignalSpy position(f.widget, &MPVWidget::positionUpdated);
    f.widget->play(QStringLiteral("/a.ts"));
    f.widget->on_duration_change(QStringLiteral("duration"), val(120.5));
    f.widget->on_time_pos_change(QStringLiteral("time-pos"),
                                 val(-0.5));                            // first after play: at once
    f.widget->on_time_pos_change(QStringLiteral("time-pos"), val(1.0)); // too soon
    ASSERT_EQ(position.count(), 1);
    EXPECT_EQ(position[0][0].toDouble(), -0.5);
    EXPECT_EQ(position[0][1].toDouble(), 120.5);
    f.widget->position_emit_interval = 0.05;
    QTest::qWait(70);
    f.widget->on_duration_change(QStringLiteral("duration"), NONE);
    EXPECT_EQ(f.widget->current_duration.load(), 0.0);
    f.widget->on_time_pos_change(QStringLiteral("time-pos"), val(QStringLiteral("2.5")));
    ASSERT_EQ(position.count(), 2);
    EXPECT_EQ(position[1][0].toDouble(), 2.5);
    EXPECT_EQ(position[1][1].toDouble(), 0.0);
    // play resets the clock: the next position comes at once.
    f.widget->position_emit_interval = 5.0;
    f.widget->play(QStringLiteral("/b.ts"));
    f.widget->on_time_pos_change(QStringLiteral("time-pos"), val(0.1));
    EXPECT_EQ(position.count(), 3);
}

TEST(MpvWidgetLogic, EndFileDecidesBetweenFailureAndEnd) {
    struct Case {
        MpvEvent event;
        bool fails;
        QString reason;
    };
    const Case cases[] = {
        {end_file(QStringLiteral("stop")), false, QStringLiteral("stop")},
        {end_file(QStringLiteral("eof")), false, QStringLiteral("eof")},
        {end_file(QStringLiteral("EOF")), false, QStringLiteral("eof")},
        {end_file(QStringLiteral("error")), true, {}},
        {end_file(QStringLiteral("stop"), -13), true, {}},
        {end_file(QStringLiteral("stop"), 0,
                  {{QStringLiteral("error"), QStringLiteral("unrecognized file format")}}),
         true,
         {}},
        {end_file(QStringLiteral("eof"), 0,
                  {{QStringLiteral("file_error"), QStringLiteral("Loading Failed")}}),
         true,
         {}},
        {end_file(QStringLiteral("eof"), 0,
                  {{QStringLiteral("file_error"), QStringLiteral("no audio")}}),
         false, QStringLiteral("eof")},
    };
    for (const Case& c : cases) {
        Fixture f;
        QSignalSpy failed(f.widget, &MPVWidget::playbackFailed);
        QSignalSpy ended(f.widget, &MPVWidget::playbackEnded);
        f.widget->on_end_file(c.event);
        SCOPED_TRACE(c.event.node.value(QStringLiteral("reason")).toString().toStdString());
        EXPECT_EQ(failed.count(), c.fails ? 1 : 0);
        EXPECT_EQ(ended.count(), c.fails ? 0 : 1);
        if (!c.fails) {
            EXPECT_EQ(ended[0][0].toString(), c.reason);
        }
    }
}

TEST(MpvWidgetLogic, BufferingEofAndVideoParams) {
    Fixture f;
    QSignalSpy buffering(f.widget, &MPVWidget::bufferingChanged);
    QSignalSpy stream_ended(f.widget, &MPVWidget::streamEnded);
    f.widget->on_buffering_change(QStringLiteral("cache-buffering-state"), val(qlonglong(42)));
    f.widget->on_paused_for_cache(QStringLiteral("paused-for-cache"), val(true));
    f.widget->on_buffering_change(QStringLiteral("cache-buffering-state"), NONE);
    f.widget->on_buffering_change(QStringLiteral("cache-buffering-state"),
                                  val(QStringLiteral("12.5")));
    f.widget->on_paused_for_cache(QStringLiteral("paused-for-cache"), NONE);
    ASSERT_EQ(buffering.count(), 5);
    const QList<QPair<double, bool>> expected = {
        {42.0, false}, {42.0, true}, {-1.0, true}, {12.5, true}, {12.5, false}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(buffering[i][0].toDouble(), expected[i].first) << i;
        EXPECT_EQ(buffering[i][1].toBool(), expected[i].second) << i;
    }
    f.widget->on_eof_reached(QStringLiteral("eof-reached"), val(false));
    f.widget->on_eof_reached(QStringLiteral("eof-reached"), NONE);
    EXPECT_EQ(stream_ended.count(), 0);
    f.widget->on_eof_reached(QStringLiteral("eof-reached"), val(true));
    EXPECT_EQ(stream_ended.count(), 1);

    QVariantMap params;
    params.insert(QStringLiteral("zzz"), QStringLiteral("x"));
    params.insert(QStringLiteral("h"), qlonglong(240));
    params.insert(QStringLiteral("w"), qlonglong(320));
    params.insert(QStringLiteral("aspect"), 2.0);
    params.insert(QStringLiteral("pixelformat"), QStringLiteral("yuv420p"));
    f.widget->on_video_params_change(QStringLiteral("video-params"), val(QVariantMap()));
    f.widget->on_video_params_change(QStringLiteral("video-params"), val(params));
    f.widget->on_video_params_change(QStringLiteral("video-params"),
                                     val(params)); // once per playback
    QStringList lines = f.log();
    const qsizetype at = lines.indexOf(QStringLiteral("video-params:"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines.mid(at),
              (QStringList{QStringLiteral("video-params:"), QStringLiteral("  pixelformat=yuv420p"),
                           QStringLiteral("  w=320"), QStringLiteral("  h=240"),
                           QStringLiteral("  aspect=2.000000"), QStringLiteral("  zzz=x")}));
    f.widget->play(QStringLiteral("/next.ts"));
    f.widget->on_video_params_change(QStringLiteral("video-params"), val(params));
    EXPECT_EQ(f.log().count(QStringLiteral("video-params:")), 2);
}

TEST(MpvWidgetLogic, PauseReportsThePositionExceptWhileANewPlaybackStarts) {
    Fixture f;
    QSignalSpy paused(f.widget, &MPVWidget::pauseToggled);
    f.fake->properties.insert(QStringLiteral("time-pos"), 12.5);
    f.widget->on_pause_change(QStringLiteral("pause"), val(true));
    f.widget->on_pause_change(QStringLiteral("pause"), val(false));
    f.fake->properties.remove(QStringLiteral("time-pos"));
    f.widget->on_pause_change(QStringLiteral("pause"), val(true));
    ASSERT_EQ(paused.count(), 3);
    EXPECT_EQ(paused[0], (QVariantList{true, 12.5}));
    EXPECT_EQ(paused[1], (QVariantList{false, 12.5}));
    EXPECT_EQ(paused[2], (QVariantList{true, 0.0}));
    f.widget->play(QStringLiteral("/a.ts"));
    f.widget->on_pause_change(QStringLiteral("pause"), val(false));
    EXPECT_EQ(paused.count(), 3);
    EXPECT_TRUE(f.log().contains(
        QStringLiteral("mpv unpaused during new playback start - skipping recording here")));
}

TEST(MpvWidgetLogic, VolumeAndMuteReachTheOwnerOnTheGuiThread) {
    Owner owner;
    Fixture f(true, &owner);
    f.widget->on_volume_change(QStringLiteral("volume"), val(55.0));
    f.widget->on_mute_change(QStringLiteral("mute"), val(true));
    f.widget->on_volume_change(QStringLiteral("volume"), NONE);
    EXPECT_TRUE(owner.volumes.isEmpty()); // queued, not direct
    // From another thread, as the event thread calls them.
    std::thread t([&] {
        f.widget->on_volume_change(QStringLiteral("volume"), val(80.0));
        f.widget->on_mute_change(QStringLiteral("mute"), NONE);
    });
    t.join();
    QTest::qWait(20);
    EXPECT_EQ(owner.volumes, (QList<double>{55.0, 80.0}));
    EXPECT_EQ(owner.mutes, (QList<bool>{true, false}));
    EXPECT_TRUE(f.log().contains(QStringLiteral("Failed to save volume: no value")));

    // The owner's flag decides whether playback is local; without an owner the URL does.
    owner.direct_local = true;
    EXPECT_TRUE(f.widget->_is_local_playback());
    owner.direct_local = false;
    f.widget->current_url.set(QDir::tempPath());
    EXPECT_FALSE(f.widget->_is_local_playback());
    Fixture cell;
    cell.widget->current_url.set(QDir::tempPath());
    EXPECT_TRUE(cell.widget->_is_local_playback());
    cell.widget->current_url.set(QStringLiteral("http://h/x.ts"));
    EXPECT_FALSE(cell.widget->_is_local_playback());
    cell.widget->on_volume_change(QStringLiteral("volume"), val(10.0)); // no owner: nothing
}

// A new player's core is busy bringing up its video output: the settings it starts with are
// sent without waiting for it.
TEST(MpvWidgetLogic, StartSettingsNeverWaitForTheCore) {
    Owner owner;
    owner.saved_volume = 35.0;
    owner.saved_mute = true;
    MPVWidget widget(&owner, false, {}, false, QString(), true);
    auto player = std::make_unique<UnansweringPlayer>();
    UnansweringPlayer* stuck = player.get();
    widget.set_player(std::move(player));
    stuck->stop_answering();
    widget._apply_start_settings();
    EXPECT_EQ(stuck->waited().join(QStringLiteral(", ")).toStdString(), "");
    stuck->answer_again();
    EXPECT_EQ(stuck->properties.value(QStringLiteral("volume")).toDouble(), 35.0);
    EXPECT_EQ(stuck->properties.value(QStringLiteral("osc")), QVariant(false));
    for (const QStringList& sent :
         {QStringList{QStringLiteral("set"), QStringLiteral("mute"), QStringLiteral("yes")},
          QStringList{QStringLiteral("set"), QStringLiteral("volume"), QStringLiteral("35.0")},
          QStringList{QStringLiteral("set"), QStringLiteral("osd-bar"), QStringLiteral("no")}})
        EXPECT_TRUE(stuck->commands.contains(sent)) << sent.join(u' ').toStdString();
    widget.set_player(nullptr);
}

TEST(MpvWidgetLogic, FullscreenRequestIsTakenBack) {
    Fixture f;
    QSignalSpy fullscreen(f.widget, &MPVWidget::fullscreenRequested);
    f.widget->on_fullscreen_change(QStringLiteral("fullscreen"), val(true));
    f.widget->on_fullscreen_change(QStringLiteral("fullscreen"), val(false));
    EXPECT_EQ(fullscreen.count(), 1);
    EXPECT_EQ(f.fake->sets.last(), qMakePair(QStringLiteral("fullscreen"), QVariant(false)));
    EXPECT_EQ(f.log().count(QStringLiteral("mpv fullscreen property changed -> True")), 1);
    EXPECT_EQ(f.log().count(QStringLiteral("mpv fullscreen property changed -> False")), 1);
}

TEST(MpvWidgetLogic, ClientMessagesPostClicks) {
    Fixture f;
    QSignalSpy right(f.widget, &MPVWidget::rightClicked);
    QSignalSpy dbl(f.widget, &MPVWidget::doubleClicked);
    f.widget->on_client_message(client_message({QStringLiteral("qt-right-click")}));
    f.widget->on_client_message(client_message({QStringLiteral("qt-right-click")}));
    f.widget->on_client_message(client_message({QStringLiteral("qt-left-dbl")}));
    f.widget->on_client_message(client_message({QStringLiteral("qt-left-click")}));
    f.widget->on_client_message(client_message({QStringLiteral("other")}));
    f.widget->on_client_message(client_message({}));
    EXPECT_EQ(right.count() + dbl.count(), 0); // posted, not emitted in the handler
    QTest::qWait(20);
    EXPECT_EQ(right.count(), 2); // no debounce on this road
    EXPECT_EQ(dbl.count(), 1);
    EXPECT_TRUE(f.log().contains(QStringLiteral("Received mpv client-message: qt-left-click")));
}

TEST(MpvWidgetLogic, RightClicksAreDebouncedAndEmittedAfterTheHandler) {
    Owner parent;
    parent.resize(300, 200);
    Fixture f(true, &parent);
    f.widget->setGeometry(10, 10, 200, 100);
    parent.show();
    QSignalSpy right(f.widget, &MPVWidget::rightClicked);
    QTest::mousePress(f.widget, Qt::RightButton, {}, QPoint(20, 30));
    EXPECT_EQ(right.count(), 0);
    QTest::qWait(10);
    ASSERT_EQ(right.count(), 1);
    EXPECT_EQ(right[0][0].toPoint(), f.widget->mapToGlobal(QPoint(20, 30)));
    EXPECT_EQ(parent.presses, 0);              // accepted by the widget
    f.widget->_emit_right_click(QPoint(5, 5)); // within 0.2 s
    QTest::qWait(10);
    EXPECT_EQ(right.count(), 1);
    EXPECT_TRUE(f.log().contains(QStringLiteral("_emit_right_click -> debounced (too soon)")));
    QTest::qWait(220);
    f.widget->_emit_right_click(QPoint(-50, 900)); // outside: taken as global already
    QTest::qWait(10);
    ASSERT_EQ(right.count(), 2);
    EXPECT_EQ(right[1][0].toPoint(), QPoint(-50, 900));

    QTest::mousePress(f.widget, Qt::MiddleButton, {}, QPoint(20, 30));
    QTest::qWait(10);
    EXPECT_EQ(right.count(), 2);
}

// The debounce is timed on the monotonic clock: a step of the wall clock (a time sync, a manual
// change) neither blocks right clicks until it catches up nor lets a double click through.
TEST(MpvWidgetLogic, TheRightClickDebounceIgnoresTheWallClock) {
    using namespace std::chrono;
    Owner parent;
    Fixture f(true, &parent);
    f.widget->setGeometry(10, 10, 200, 100);
    QSignalSpy right(f.widget, &MPVWidget::rightClicked);
    const auto steady_now = [] {
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    };
    // The last click a tenth of a second ago, on the clock that never steps: too soon.
    f.widget->_last_right_click_time = steady_now() - 0.1;
    f.widget->_emit_right_click(QPoint(5, 5));
    QTest::qWait(10);
    EXPECT_EQ(right.count(), 0);
    // Half a second ago: taken, and stamped on that clock.
    f.widget->_last_right_click_time = steady_now() - 0.5;
    f.widget->_emit_right_click(QPoint(5, 5));
    const double stamped = steady_now();
    QTest::qWait(10);
    EXPECT_EQ(right.count(), 1);
    EXPECT_NEAR(f.widget->_last_right_click_time, stamped, 1.0);
    // Five clicks, each past the debounce: every one opens the menu.
    for (int i = 0; i < 5; ++i) {
        QTest::qWait(220);
        f.widget->_emit_right_click(QPoint(5, 5));
    }
    QTest::qWait(10);
    EXPECT_EQ(right.count(), 6);
}

TEST(MpvWidgetLogic, OverlayAndWidgetDoubleClicksAndLeftPress) {
    Owner parent;
    parent.resize(300, 200);
    Fixture f(true, &parent);
    f.widget->setGeometry(0, 0, 200, 100);
    parent.show();
    QWidget* overlay = f.widget->_mouse_overlay;
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->geometry(), f.widget->rect()); // kept by resizeEvent
    QSignalSpy dbl(f.widget, &MPVWidget::doubleClicked);
    QTest::mouseDClick(f.widget, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(dbl.count(), 1);
    QTest::mouseDClick(f.widget, Qt::MiddleButton, {}, QPoint(10, 10));
    EXPECT_EQ(dbl.count(), 1);
    QTest::mouseDClick(overlay, Qt::MiddleButton, {}, QPoint(10, 10));
    EXPECT_EQ(dbl.count(), 2);

    // A left press on the overlay gives the widget the focus and travels on to the parent.
    const int before = parent.presses;
    QTest::mousePress(overlay, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(parent.focusWidget(), f.widget);
    EXPECT_EQ(parent.presses, before + 1);
    // A right press on the overlay does nothing by itself.
    QSignalSpy right(f.widget, &MPVWidget::rightClicked);
    QTest::mousePress(overlay, Qt::RightButton, {}, QPoint(10, 10));
    QTest::qWait(10);
    EXPECT_EQ(right.count(), 0);
    EXPECT_EQ(parent.presses, before + 1);
    // The context-menu event that follows makes the one emission, at the mapped point.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(12, 14),
                           overlay->mapToGlobal(QPoint(12, 14)));
    QApplication::sendEvent(overlay, &menu);
    EXPECT_TRUE(menu.isAccepted());
    EXPECT_EQ(right.count(), 0); // one event-loop turn later
    QTest::qWait(10);
    ASSERT_EQ(right.count(), 1);
    EXPECT_EQ(right[0][0].toPoint(), f.widget->mapToGlobal(QPoint(12, 14)));
    EXPECT_TRUE(f.log().contains(QStringLiteral("overlay contextMenuEvent")));
}

TEST(MpvWidgetLogic, LogHandlerOnlyLogsAndFailureDoesNotDependOnDebug) {
    for (bool debug : {false, true}) {
        Fixture f(debug);
        QSignalSpy failed(f.widget, &MPVWidget::playbackFailed);
        f.widget->_mpv_log(QStringLiteral("error"), QStringLiteral("stream"),
                           QStringLiteral("HTTP error 404"));
        EXPECT_EQ(failed.count(), 0);
        EXPECT_EQ(f.log().contains(QStringLiteral("mpv [error] stream: HTTP error 404")), debug);
    }
}

TEST(MpvWidgetLogic, VideoPipelineWarnsAboutNonGpuOutputs) {
    for (const auto& [vo, warns] :
         {std::pair{QStringLiteral("gpu-next"), false}, std::pair{QStringLiteral("libmpv"), false},
          std::pair{QStringLiteral(""), false}, std::pair{QStringLiteral("x11"), true}}) {
        Fixture f;
        f.fake->properties.insert(QStringLiteral("current-vo"), vo);
        f.fake->properties.insert(QStringLiteral("hwdec-current"), QStringLiteral("no"));
        f.widget->_log_video_pipeline();
        EXPECT_TRUE(f.log().contains(QStringLiteral("video pipeline: vo=%1 hwdec=no").arg(vo)));
        EXPECT_EQ(f.log().contains(QStringLiteral("WARNING: mpv fell back to vo=%1; OpenGL is "
                                                  "unavailable so decoding is on the CPU")
                                       .arg(vo)),
                  warns);
    }
    // Without a player there is nothing to read.
    Fixture f;
    f.widget->set_player(nullptr);
    f.widget->_log_video_pipeline();
    EXPECT_TRUE(f.log().contains(QStringLiteral("Could not read video pipeline info: no player")));

    // A core busy with a grid's other players: the line takes what the player last reported
    // and waits for nothing on the GUI thread.
    Fixture busy;
    auto player = std::make_unique<UnansweringPlayer>();
    UnansweringPlayer* stuck = player.get();
    stuck->properties.insert(QStringLiteral("current-vo"), QStringLiteral("gpu"));
    stuck->properties.insert(QStringLiteral("hwdec-current"), QStringLiteral("vaapi"));
    busy.widget->set_player(std::move(player));
    stuck->stop_answering();
    busy.widget->_log_video_pipeline();
    EXPECT_EQ(stuck->waited().join(QStringLiteral(", ")).toStdString(), "");
    EXPECT_TRUE(busy.log().contains(QStringLiteral("video pipeline: vo=gpu hwdec=vaapi")));
    stuck->answer_again();
}

TEST(MpvWidgetLogic, CleanupStopsTerminatesAndForgetsThePlayerOnce) {
    Fixture f;
    f.fake->refused_commands.insert(QStringLiteral("stop"));
    const int terminations = FakePlayer::terminations;
    f.widget->cleanup();
    EXPECT_EQ(FakePlayer::terminations, terminations + 1); // a failed stop still terminates
    EXPECT_EQ(f.widget->player(), nullptr);
    EXPECT_TRUE(
        f.log().contains(QStringLiteral("stop() failed during cleanup, continuing: refused")));
    const qsizetype lines = f.log().size();
    f.widget->cleanup();
    EXPECT_EQ(f.log().size(), lines);
}

TEST(MpvWidgetLogic, CloseEventTearsDown) {
    Fixture f;
    QCloseEvent event;
    QApplication::sendEvent(f.widget, &event);
    EXPECT_TRUE(event.isAccepted());
    EXPECT_EQ(f.widget->player(), nullptr);
    EXPECT_TRUE(f.log().isEmpty()); // the fake's stop worked: no failure line
}

} // namespace

// ---- Recording -----------------------------------------------------------------------------

namespace {

// The stream-record values sent to the fake, in order.
QStringList stream_records(FakePlayer* fake) {
    QStringList out;
    for (const QStringList& c : fake->commands)
        if (c.size() == 3 && c[0] == QLatin1String("set") && c[1] == QLatin1String("stream-record"))
            out << c[2];
    return out;
}

// Confirms the playback that the last play() loaded.
void confirm(Fixture& f) {
    f.widget->on_start_file(start_file(f.fake->next_entry));
    f.widget->on_playback_restart({});
    f.widget->on_time_pos_change(QStringLiteral("time-pos"), val(0.5));
}

} // namespace

TEST(MpvWidgetLogic, SetRecordPathStartsSwitchesAndStops) {
    QTemporaryDir dir;
    Fixture f;
    QSignalSpy started(f.widget, &MPVWidget::recordingStarted);
    QSignalSpy stopped(f.widget, &MPVWidget::recordingStopped);
    QSignalSpy failed(f.widget, &MPVWidget::recordingFailed);

    // Stopping while nothing records clears the recorder but announces nothing.
    for (const std::optional<QString>& none : {std::optional<QString>(), std::optional(QString())})
        EXPECT_TRUE(f.widget->set_record_path(none));
    EXPECT_EQ(stream_records(f.fake), (QStringList{QString(), QString()}));
    EXPECT_EQ(stopped.count(), 0);

    const QString a = dir.filePath(QStringLiteral("rec/a.ts")); // folder made on the way
    const QString b = dir.filePath(QStringLiteral("rec/b.ts"));
    EXPECT_TRUE(f.widget->set_record_path(a));
    EXPECT_TRUE(f.widget->set_record_path(b)); // a switch: no stop between
    ASSERT_EQ(started.count(), 2);
    EXPECT_EQ(started[0][0].toString(), a);
    EXPECT_EQ(started[1][0].toString(), b);
    EXPECT_EQ(stopped.count(), 0);
    EXPECT_TRUE(f.widget->recording_active);
    EXPECT_EQ(f.widget->current_record_path.get(), std::optional(b));
    EXPECT_TRUE(f.log().contains(QStringLiteral("Set mpv stream-record -> ") + b));

    // A path without a provider keeps the provider given before; a given one replaces it.
    int asked = 0;
    f.widget->set_record_path(a, [&] {
        ++asked;
        return std::optional<QString>();
    });
    f.widget->set_record_path(b);
    ASSERT_TRUE(static_cast<bool>(f.widget->record_path_provider.get()));
    f.widget->record_path_provider.get()();
    EXPECT_EQ(asked, 1);

    EXPECT_TRUE(f.widget->set_record_path(std::nullopt));
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_FALSE(f.widget->recording_active);
    EXPECT_EQ(f.widget->current_record_path.get(), std::nullopt);
    EXPECT_EQ(stream_records(f.fake).last(), QString());
    EXPECT_TRUE(f.log().contains(QStringLiteral("Set mpv stream-record -> ")));
    EXPECT_EQ(failed.count(), 0);
}

// A start that libmpv refuses, or whose folder cannot exist, is a failure and never a
// running recording; whatever was recorded before stops with it.
TEST(MpvWidgetLogic, RefusedOrUnwritableRecordingIsAFailureNotARecording) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("a-file"));
    QFile(blocker).open(QIODevice::WriteOnly);
    struct Case {
        const char* what;
        QString path;
        bool libmpv_refuses;
        bool reaches_libmpv;
    };
    const Case cases[] = {
        {"libmpv refuses", dir.filePath(QStringLiteral("ok.ts")), true, true},
        {"folder under a regular file", blocker + QStringLiteral("/sub/rec.ts"), false, false},
        {"path is a folder", dir.path(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        EXPECT_TRUE(f.widget->set_record_path(dir.filePath(QStringLiteral("before.ts"))));
        QSignalSpy started(f.widget, &MPVWidget::recordingStarted);
        QSignalSpy stopped(f.widget, &MPVWidget::recordingStopped);
        QSignalSpy failed(f.widget, &MPVWidget::recordingFailed);
        if (c.libmpv_refuses)
            f.fake->refuse = [p = c.path](const QStringList& args) { return args.value(2) == p; };
        EXPECT_FALSE(f.widget->set_record_path(c.path));
        EXPECT_EQ(started.count(), 0);
        EXPECT_EQ(stopped.count(), 1); // the earlier file is not recorded any more
        ASSERT_EQ(failed.count(), 1);
        EXPECT_EQ(failed[0][0].toString(), c.path);
        EXPECT_FALSE(failed[0][1].toString().isEmpty());
        EXPECT_FALSE(f.widget->recording_active);
        EXPECT_EQ(f.widget->current_record_path.get(), std::nullopt);
        EXPECT_EQ(stream_records(f.fake).contains(c.path), c.reaches_libmpv);
        EXPECT_EQ(stream_records(f.fake).last(), QString());
        const QStringList log = f.log();
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString& l) {
            return l.startsWith(QStringLiteral("Failed to set stream-record: "));
        }));
    }
    // No player at all.
    QWidget holder;
    MPVWidget bare(&holder, false, {}, false, QString(), true);
    QSignalSpy failed(&bare, &MPVWidget::recordingFailed);
    EXPECT_FALSE(bare.set_record_path(dir.filePath(QStringLiteral("x.ts"))));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_FALSE(bare.recording_active);
}

// libmpv opens the file on its own thread and reports a failure only in its log.
TEST(MpvWidgetLogic, RecorderErrorInTheLogEndsTheRecordingOnce) {
    QTemporaryDir dir;
    for (bool debug : {false, true}) {
        Fixture f(debug);
        const QString path = dir.filePath(QStringLiteral("rec.unknown"));
        ASSERT_TRUE(f.widget->set_record_path(path));
        QSignalSpy stopped(f.widget, &MPVWidget::recordingStopped);
        QSignalSpy failed(f.widget, &MPVWidget::recordingFailed);
        f.widget->_mpv_log(QStringLiteral("warn"), QStringLiteral("recorder"),
                           QStringLiteral("This is an experimental feature."));
        EXPECT_EQ(failed.count(), 0);
        f.widget->_mpv_log(QStringLiteral("error"), QStringLiteral("recorder"),
                           QStringLiteral("Output format not found."));
        f.widget->_mpv_log(QStringLiteral("error"), QStringLiteral("lavf"),
                           QStringLiteral("Disabling recording."));
        EXPECT_EQ(stopped.count(), 1);
        ASSERT_EQ(failed.count(), 1);
        EXPECT_EQ(failed[0][0].toString(), path);
        EXPECT_EQ(failed[0][1].toString(), QStringLiteral("Output format not found."));
        EXPECT_FALSE(f.widget->recording_active);
        EXPECT_EQ(stream_records(f.fake).last(), QString()); // no second attempt
    }
}

TEST(MpvWidgetLogic, PlayDefersTheRecordingUntilConfirmedAndEndsARunningOne) {
    QTemporaryDir dir;
    Fixture f;
    f.widget->set_start_timeout_ms(30);
    QSignalSpy started(f.widget, &MPVWidget::recordingStarted);
    QSignalSpy stopped(f.widget, &MPVWidget::recordingStopped);
    const QString first = dir.filePath(QStringLiteral("first.ts"));
    int provided = 0;
    f.widget->play(QStringLiteral("/a.ts"), first, [&] {
        ++provided;
        return std::optional(dir.filePath(QStringLiteral("next.ts")));
    });
    EXPECT_EQ(f.widget->_pending_record_path, std::optional(first));
    QTest::qWait(60); // the start timer fires first: the path stays deferred
    EXPECT_EQ(started.count(), 0);
    confirm(f);
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(started[0][0].toString(), first);
    EXPECT_EQ(f.widget->_pending_record_path, std::nullopt);
    EXPECT_TRUE(f.log().contains(QStringLiteral("Starting deferred recording: ") + first));
    EXPECT_EQ(provided, 0);

    // A new play while recording: the recorder is cleared and the stop announced before the
    // old file is stopped, and the new play without a provider clears the stored one.
    f.fake->properties.insert(QStringLiteral("idle-active"), false);
    f.fake->properties.insert(QStringLiteral("path"), QStringLiteral("/a.ts"));
    qsizetype stop_index = -1;
    QObject::connect(f.widget, &MPVWidget::recordingStopped, f.widget,
                     [&] { stop_index = f.fake->commands.size(); });
    f.widget->play(QStringLiteral("/b.ts"));
    EXPECT_EQ(stopped.count(), 1);
    ASSERT_GE(stop_index, 1);
    EXPECT_EQ(f.fake->commands[stop_index - 1],
              (QStringList{QStringLiteral("set"), QStringLiteral("stream-record"), QString()}));
    EXPECT_EQ(f.fake->commands.value(stop_index), QStringList{QStringLiteral("stop")});
    EXPECT_FALSE(f.widget->recording_active);
    EXPECT_EQ(f.widget->current_record_path.get(), std::nullopt);
    EXPECT_FALSE(static_cast<bool>(f.widget->record_path_provider.get()));
    EXPECT_TRUE(f.log().contains(QStringLiteral("Stopping active recording before new playback")));

    // A deferred path that the next play forgets.
    f.widget->play(QStringLiteral("/c.ts"), dir.filePath(QStringLiteral("never.ts")));
    f.widget->play(QStringLiteral("/d.ts"));
    confirm(f);
    EXPECT_EQ(started.count(), 1);
}

TEST(MpvWidgetLogic, PauseEndsTheFileAndResumeAsksTheProviderForANewOne) {
    QTemporaryDir dir;
    Owner owner;
    Fixture f(true, &owner);
    QSignalSpy started(f.widget, &MPVWidget::recordingStarted);
    QSignalSpy stopped(f.widget, &MPVWidget::recordingStopped);
    QSignalSpy paused(f.widget, &MPVWidget::pauseToggled);
    int n = 0;
    f.widget->play(QStringLiteral("http://h/live.ts"), dir.filePath(QStringLiteral("0.ts")),
                   [&] { return std::optional(dir.filePath(QStringLiteral("%1.ts").arg(++n))); });
    confirm(f);
    ASSERT_EQ(started.count(), 1);
    f.fake->properties.insert(QStringLiteral("path"), QStringLiteral("http://h/live.ts"));

    f.widget->on_pause_change(QStringLiteral("pause"), val(true));
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_FALSE(f.widget->recording_active);
    EXPECT_EQ(f.widget->current_record_path.get(), std::nullopt);
    f.fake->gets.clear();
    f.widget->on_pause_change(QStringLiteral("pause"), val(false));
    ASSERT_EQ(started.count(), 2);
    EXPECT_EQ(started[1][0].toString(), dir.filePath(QStringLiteral("1.ts")));
    EXPECT_TRUE(f.fake->commands.contains(QStringList{QStringLiteral("drop-buffers")}));
    // The address and place as the player last reported them: asking would wait while the
    // player's core is busy, e.g. bringing its video output up.
    EXPECT_EQ(f.fake->gets, QStringList());
    EXPECT_EQ(paused.count(), 2);

    // A local file: no drop-buffers.
    owner.direct_local = true;
    f.fake->commands.clear();
    f.widget->on_pause_change(QStringLiteral("pause"), val(true));
    f.widget->on_pause_change(QStringLiteral("pause"), val(false));
    EXPECT_FALSE(f.fake->commands.contains(QStringList{QStringLiteral("drop-buffers")}));
    EXPECT_TRUE(f.log().contains(QStringLiteral("Skipping drop-buffers on resume (local file)")));
    EXPECT_EQ(started.count(), 3);

    // A provider that names no file: nothing records.
    f.widget->record_path_provider.set([] { return std::optional<QString>(); });
    f.widget->on_pause_change(QStringLiteral("pause"), val(true));
    f.widget->on_pause_change(QStringLiteral("pause"), val(false));
    EXPECT_EQ(started.count(), 3);
    EXPECT_TRUE(f.log().contains(QStringLiteral("mpv unpaused with no record path")));

    // Without a provider a resume records only a path set during the pause.
    f.widget->record_path_provider.set({});
    f.widget->on_pause_change(QStringLiteral("pause"), val(true));
    f.widget->current_record_path.set(dir.filePath(QStringLiteral("manual.ts")));
    f.widget->on_pause_change(QStringLiteral("pause"), val(false));
    ASSERT_EQ(started.count(), 4);
    EXPECT_EQ(started[3][0].toString(), dir.filePath(QStringLiteral("manual.ts")));
    EXPECT_TRUE(
        f.log().contains(QStringLiteral("mpv unpaused -> resuming recording (no provider)")));
}

TEST(MpvWidgetLogic, RecordingModesSetTheDemuxerCache) {
    struct Row {
        bool enabled, low;
        QString bytes, secs, line;
    };
    const Row rows[] = {
        {true, true, QStringLiteral("52428800"), QStringLiteral("2"),
         QStringLiteral("Recording mode: Low Latency (minimal buffering)")},
        {true, false, QStringLiteral("104857600"), QStringLiteral("10"),
         QStringLiteral("Recording mode: Buffered (larger cache for weak connections)")},
        {false, true, QStringLiteral("104857600"), QStringLiteral("10"),
         QStringLiteral("Recording mode disabled: default buffered cache (10s) configured")},
    };
    for (const Row& r : rows) {
        Fixture f;
        f.widget->set_recording_mode(r.enabled, r.low);
        ASSERT_EQ(f.fake->sets.size(), 3);
        EXPECT_EQ(f.fake->sets[0],
                  qMakePair(QStringLiteral("demuxer-max-bytes"), QVariant(r.bytes)));
        EXPECT_EQ(f.fake->sets[1], qMakePair(QStringLiteral("demuxer-max-back-bytes"),
                                             QVariant(QStringLiteral("0"))));
        EXPECT_EQ(f.fake->sets[2], qMakePair(QStringLiteral("cache-secs"), QVariant(r.secs)));
        // Sent without waiting: the main window sets the mode just after making its player,
        // whose core is then busy bringing its video output up.
        EXPECT_EQ(f.fake->waited_sets, QStringList());
        EXPECT_TRUE(f.log().contains(r.line));
    }
    {
        // A refusal that comes with the answer is reported as one at once is.
        Fixture f;
        f.fake->refused_properties.insert(QStringLiteral("cache-secs"));
        f.widget->set_recording_mode(true, true);
        const QStringList log = f.log();
        EXPECT_TRUE(std::any_of(log.cbegin(), log.cend(), [](const QString& line) {
            return line.startsWith(QStringLiteral("Failed to configure recording mode: ")) &&
                   line.contains(QStringLiteral("cache-secs"));
        }));
    }
    QWidget holder;
    QStringList lines;
    MPVWidget bare(
        &holder, true, [&](const QString&, const QString& m) { lines << m; }, false, QString(),
        true);
    bare.set_recording_mode(true);
    EXPECT_TRUE(lines.contains(QStringLiteral("Failed to configure recording mode: no player")));
}

// ---- Burned-in watermark -------------------------------------------------------------------

namespace {

QStringList lavfi_sets(FakePlayer* fake) {
    QStringList out;
    for (const QStringList& c : fake->commands)
        if (c.size() == 3 && c[0] == QLatin1String("set") && c[1] == QLatin1String("lavfi-complex"))
            out << c[2];
    return out;
}

QString write_file(const QString& path, const QByteArray& data) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(data);
    return path;
}

QString make_png(const QString& path) {
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(Qt::red);
    image.save(path);
    return path;
}

} // namespace

TEST(MpvWidgetLogic, WatermarkImageCheckFallsBackToTheDefault) {
    QTemporaryDir dir;
    Fixture f;
    const QString def = f.widget->default_watermark_path;
    ASSERT_TRUE(QFileInfo::exists(def)) << "the resource watermark.gif is not staged";
    const QImage shipped(def);
    ASSERT_FALSE(shipped.isNull());

    f.widget->_init_watermark_overlay();
    EXPECT_EQ(f.widget->watermark_path, std::optional(def));
    EXPECT_TRUE(f.log().contains(QStringLiteral("Watermark ready (%1x%2) (default)")
                                     .arg(shipped.width())
                                     .arg(shipped.height())));

    const QString png = make_png(dir.filePath(QStringLiteral("mark.png")));
    f.widget->set_watermark_image(png);
    EXPECT_EQ(f.widget->watermark_path, std::optional(png));
    EXPECT_TRUE(f.log().contains(QStringLiteral("Watermark ready (20x10) from ") + png));

    const QString broken = write_file(dir.filePath(QStringLiteral("broken.png")), "not an image");
    f.widget->set_watermark_image(broken);
    EXPECT_TRUE(f.log().contains(QStringLiteral("Existing watermark invalid: ") + broken));
    EXPECT_EQ(f.widget->watermark_path, std::optional(def));

    f.widget->set_watermark_image(QString());
    EXPECT_EQ(f.widget->watermark_path, std::optional(def));

    // No usable default: the path keeps what it had.
    f.widget->set_watermark_image(png);
    f.widget->default_watermark_path = dir.filePath(QStringLiteral("missing.gif"));
    f.widget->set_watermark_image(dir.filePath(QStringLiteral("gone.png")));
    EXPECT_TRUE(f.log().contains(QStringLiteral("Watermark image not found; skipping overlay")));
    EXPECT_EQ(f.widget->watermark_path, std::optional(dir.filePath(QStringLiteral("gone.png"))));
    f.widget->default_watermark_path = broken;
    f.widget->set_watermark_image(std::nullopt);
    EXPECT_TRUE(
        f.log().contains(QStringLiteral("Watermark image failed to load; skipping overlay")));
    EXPECT_EQ(f.widget->watermark_path, std::nullopt);
    EXPECT_TRUE(lavfi_sets(f.fake).isEmpty()); // never enabled: no filter command
}

TEST(MpvWidgetLogic, WatermarkFilterIsSentOnceWithTheQuotedPath) {
    QTemporaryDir dir;
    Fixture f;
    // A quote in the folder name must stay inside the one quoted argument.
    QDir().mkpath(dir.filePath(QStringLiteral("it's")));
    const QString gif = dir.filePath(QStringLiteral("it's/Mark.GIF"));
    QFile::copy(f.widget->default_watermark_path, gif);
    f.widget->set_watermark_image(gif);
    EXPECT_TRUE(lavfi_sets(f.fake).isEmpty()); // still off

    f.widget->set_watermark_enabled(true);
    const QString graph =
        QStringLiteral("movie=") + lavfi_escape_path(gif) +
        QStringLiteral(",loop=loop=-1:size=32767[wm];[vid1][wm]overlay=W-w-10:10[vo]");
    EXPECT_EQ(lavfi_sets(f.fake), (QStringList{QString(), graph}));
    EXPECT_TRUE(f.widget->watermark_filter_applied);
    EXPECT_TRUE(f.log().contains(QStringLiteral("Watermark filter applied via lavfi-complex")));

    // Done: plays do not send it again.
    f.widget->play(QStringLiteral("/a.ts"));
    f.widget->play(QStringLiteral("/b.ts"));
    EXPECT_EQ(lavfi_sets(f.fake).size(), 2);

    // Off: the removal is always sent; plays send nothing.
    f.widget->set_watermark_enabled(false);
    f.widget->set_watermark_enabled(false);
    EXPECT_EQ(lavfi_sets(f.fake).mid(2), (QStringList{QString(), QString()}));
    f.widget->play(QStringLiteral("/c.ts"));
    EXPECT_EQ(lavfi_sets(f.fake).size(), 4);
}

TEST(MpvWidgetLogic, RefusedWatermarkGraphRetriesGifsOnceAndRemovesOthers) {
    QTemporaryDir dir;
    {
        Fixture f;
        const QString gif = dir.filePath(QStringLiteral("w.gif"));
        QFile::copy(f.widget->default_watermark_path, gif);
        f.fake->refuse = [](const QStringList& a) {
            return a.value(2).contains(QLatin1String(",loop="));
        };
        f.widget->set_watermark_image(gif);
        f.widget->set_watermark_enabled(true);
        EXPECT_EQ(
            lavfi_sets(f.fake),
            (QStringList{
                QString(),
                QStringLiteral("movie='") + gif +
                    QStringLiteral("',loop=loop=-1:size=32767[wm];[vid1][wm]overlay=W-w-10:10[vo]"),
                QStringLiteral("movie='") + gif +
                    QStringLiteral("'[wm];[vid1][wm]overlay=W-w-10:10[vo]")}));
        EXPECT_TRUE(f.log().contains(
            QStringLiteral("Failed to apply watermark filter: invalid parameter")));
        EXPECT_TRUE(
            f.log().contains(QStringLiteral("Watermark filter applied without loop fallback")));
        EXPECT_TRUE(f.widget->watermark_filter_applied);
    }
    {
        Fixture f;
        const QString png = make_png(dir.filePath(QStringLiteral("w.png")));
        f.fake->refuse = [](const QStringList& a) {
            return a.value(2).startsWith(QLatin1String("movie="));
        };
        f.widget->set_watermark_image(png);
        f.widget->set_watermark_enabled(true);
        const QStringList sent = lavfi_sets(f.fake);
        ASSERT_EQ(sent.size(), 3);
        EXPECT_EQ(sent[1], QStringLiteral("movie='") + png +
                               QStringLiteral("'[wm];[vid1][wm]overlay=W-w-10:10[vo]"));
        EXPECT_EQ(sent[2], QString()); // removed, no retry
        EXPECT_TRUE(f.widget->watermark_filter_applied);
        f.widget->play(QStringLiteral("/a.ts")); // given up: nothing more
        EXPECT_EQ(lavfi_sets(f.fake).size(), 3);
    }
}
