// The idle clip player: real libmpv under the X server, and a fake player for what it sends.
#include "fake_libmpv.h"
#include "fake_player.h"
#include "platform/app_paths.h"
#include "support/coloured_share.h"
#include "support/wait_until.h"
#include "video/placeholder_video_widget.h"
#include "video/video_output_gate.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

QString idle_clip() {
    return get_resource_path(QStringLiteral("base.mp4"));
}

TEST(PlaceholderVideo, LoopsTheShippedIdleClipMutedAndStretched) {
    ASSERT_TRUE(QFileInfo::exists(idle_clip())) << "base.mp4 is not staged";
    PlaceholderVideoWidget w(nullptr, idle_clip());
    w.setGeometry(1560, 800, 320, 180); // a corner the other test windows leave free
    EXPECT_TRUE(w.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(w.player, nullptr); // made at the first play, not before

    w.play(); // while hidden: the window id request makes the native window
    ASSERT_TRUE(wait_until([&] { return w.player != nullptr; }, 8000));
    EXPECT_TRUE(w._player_created);
    auto prop = [&](const char* name) {
        return w.player->get_property(QString::fromLatin1(name)).value_or(QVariant());
    };
    EXPECT_EQ(prop("wid").toLongLong(), static_cast<qlonglong>(w.winId()));
    EXPECT_EQ(prop("keepaspect").toBool(), false);
    EXPECT_EQ(prop("loop-file").toString(), QStringLiteral("inf"));
    EXPECT_EQ(prop("mute").toBool(), true);
    EXPECT_EQ(prop("volume").toDouble(), 0.0);
    EXPECT_EQ(prop("aid").toBool(), false); // "no": no audio track at all
    EXPECT_EQ(prop("gpu-sw").toBool(), true);
    EXPECT_EQ(prop("keep-open").toBool(), true);
    ASSERT_TRUE(wait_until([&] { return w.is_playing(); }, 8000));
    // Shown only once libmpv has configured its output and mapped its window inside ours:
    // libmpv listens to our window's map events from the moment it makes its output, and a
    // map of ours seen before its first configure leaves its own window unmapped (black).
    ASSERT_TRUE(wait_until([&] { return prop("vo-configured").toBool(); }, 8000));

    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(wait_until([&] { return lit_share(&w) > 0.5; }, 5000)) << "no picture";

    // Sent without waiting: the state follows as the player reports it.
    w.pause();
    EXPECT_TRUE(wait_until([&] { return !w.is_playing(); }, 5000));
    w.resume();
    EXPECT_TRUE(wait_until([&] { return w.is_playing(); }, 5000));
    w.stop();
    EXPECT_TRUE(wait_until([&] { return !w.is_playing(); }, 5000));
    w.play(QString()); // an empty argument keeps the stored clip
    ASSERT_TRUE(wait_until([&] { return w.is_playing(); }, 8000));
    EXPECT_TRUE(wait_until([&] { return prop("path").toString() == idle_clip(); }, 5000));

    w.cleanup();
    w.cleanup();
    EXPECT_EQ(w.player, nullptr);
    EXPECT_TRUE(w._destroyed);
    w.play();
    EXPECT_EQ(w.player, nullptr);
    EXPECT_FALSE(w.is_playing());
}

// What a fake player told at its end. The widget frees its player right after ending it, on
// the ending thread, so the test reads this and not the player.
struct Ending {
    std::atomic<std::thread::id> thread{};
    std::atomic<qsizetype> commands{-1}; // how many commands it had been sent
};

// A fake player that tells on which thread it was ended, and what it had been sent by then.
struct EndingFake : FakePlayer {
    explicit EndingFake(std::shared_ptr<Ending> e) : ending(std::move(e)) {}
    void terminate() override {
        FakePlayer::terminate();
        {
            std::lock_guard lock(mutex);
            ending->commands = commands.size();
        }
        ending->thread = std::this_thread::get_id(); // last: the test waits for it
    }
    std::shared_ptr<Ending> ending;
};

// A fake player in place of libmpv, recording what the widget makes and sends. The maker runs
// on a thread of its own; what it records is read once the widget has taken the player in.
struct FakeMaker {
    explicit FakeMaker(PlaceholderVideoWidget& w) : widget(w) {
        w.player_factory = [this](const MpvPlayer::Options& o) -> std::unique_ptr<PlayerHandle> {
            made_on = std::this_thread::get_id();
            options = o;
            ++made;
            if (fail)
                throw MpvError(-1, QStringLiteral("no memory"));
            ending = std::make_shared<Ending>();
            auto p = std::make_unique<EndingFake>(ending);
            fake = p.get();
            return p;
        };
    }
    // Plays, and waits until the player asked for has been made and taken in.
    void play(const std::optional<QString>& clip = std::nullopt) {
        widget.play(clip);
        EXPECT_TRUE(wait_until([&] { return !widget.player_making(); }, 5000));
    }
    PlaceholderVideoWidget& widget;
    std::atomic<int> made{0};
    std::atomic<bool> fail{false};
    std::atomic<std::thread::id> made_on{};
    MpvPlayer::Options options;
    FakePlayer* fake = nullptr;     // the newest player, valid until it is ended
    std::shared_ptr<Ending> ending; // the newest player's end
};

TEST(PlaceholderVideo, OptionTableAndCommands) {
    PlaceholderVideoWidget w;
    FakeMaker maker(w);
    // Nothing is sent before the first play, and a play without a clip makes no player.
    w.stop();
    w.pause();
    w.resume();
    EXPECT_FALSE(w.is_playing());
    w.play();
    EXPECT_EQ(maker.made, 0);
    EXPECT_FALSE(w._player_created);

    maker.play(QStringLiteral("/clips/a.mp4"));
    ASSERT_EQ(maker.made, 1);
    QStringList names;
    for (const auto& [name, value] : maker.options)
        names << name + QLatin1Char('=') + value;
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("audio-display=no"),
                           QStringLiteral("wid=") + QString::number(w.winId()),
                           QStringLiteral("osc=no"), QStringLiteral("input-default-bindings=no"),
                           QStringLiteral("input-vo-keyboard=no"),
                           QStringLiteral("input-cursor=no"), QStringLiteral("hwdec=auto"),
                           QStringLiteral("keep-open=yes"), QStringLiteral("force-window=yes"),
                           QStringLiteral("keepaspect=no"), QStringLiteral("loop=inf"),
                           QStringLiteral("mute=yes"), QStringLiteral("volume=0"),
                           QStringLiteral("audio=no"), QStringLiteral("really-quiet=yes"),
                           QStringLiteral("cursor-autohide=no"), QStringLiteral("gpu-sw=yes"),
                           QStringLiteral("http-proxy="), QStringLiteral("ytdl=no")}));
    FakePlayer* fake = maker.fake;
    EXPECT_EQ(fake->commands.value(0),
              (QStringList{QStringLiteral("set"), QStringLiteral("cursor-autohide"),
                           QStringLiteral("no")}));
    EXPECT_EQ(fake->commands.value(1),
              (QStringList{QStringLiteral("loadfile"), QStringLiteral("/clips/a.mp4"),
                           QStringLiteral("replace")}));
    // Each play loads the clip again from its beginning; a new clip replaces the stored one.
    w.play();
    w.play(QStringLiteral("/clips/b.mp4"));
    w.play();
    EXPECT_EQ(maker.made, 1);
    EXPECT_EQ(fake->commands.value(2).value(1), QStringLiteral("/clips/a.mp4"));
    EXPECT_EQ(fake->commands.value(3).value(1), QStringLiteral("/clips/b.mp4"));
    EXPECT_EQ(fake->commands.value(4).value(1), QStringLiteral("/clips/b.mp4"));

    // A refused load leaves the player for the next try.
    fake->refused_commands.insert(QStringLiteral("loadfile"));
    w.play();
    EXPECT_NE(w.player, nullptr);
    fake->refused_commands.clear();

    w.stop();
    EXPECT_EQ(fake->commands.last(), QStringList{QStringLiteral("stop")});
    w.pause();
    EXPECT_EQ(fake->sets.last(), qMakePair(QStringLiteral("pause"), QVariant(true)));
    w.resume();
    EXPECT_EQ(fake->sets.last(), qMakePair(QStringLiteral("pause"), QVariant(false)));
    fake->properties.insert(QStringLiteral("idle-active"), false);
    EXPECT_TRUE(w.is_playing());
    fake->properties.insert(QStringLiteral("idle-active"), true);
    EXPECT_FALSE(w.is_playing());
    fake->failing_reads.insert(QStringLiteral("pause"));
    EXPECT_FALSE(w.is_playing());

    // Closing terminates the player once; later calls send nothing.
    const int before = FakePlayer::terminations;
    QCloseEvent close;
    QApplication::sendEvent(&w, &close);
    EXPECT_EQ(FakePlayer::terminations, before + 1);
    EXPECT_EQ(w.player, nullptr);
    w.cleanup();
    EXPECT_EQ(FakePlayer::terminations, before + 1);
}

// The clip's players made of the stand-in libmpv, the widget in a corner the other test
// windows leave free.
void on_fake_libmpv(PlaceholderVideoWidget& w) {
    w.setGeometry(1560, 800, 320, 180);
    w.player_factory = [](const MpvPlayer::Options& o) -> std::unique_ptr<PlayerHandle> {
        return MpvPlayer::create(o, {}, QStringLiteral("no"), fake_libmpv::api());
    };
}

// The idle clip's player brings its video output up when it is made, where the other players
// wait for it, not later with the clip's load: a player made meanwhile (the main one, a cell)
// never brings its own up at the same time.
TEST(PlaceholderVideo, TheClipsVideoOutputComesUpWhileTheNextPlayerWaits) {
    auto& rec = fake_libmpv::record();
    rec.reset();
    PlaceholderVideoWidget w(nullptr, QStringLiteral("/clips/a.mp4"));
    on_fake_libmpv(w);
    {
        std::lock_guard lock(rec.mutex);
        rec.hold = true;
    }
    w.play();
    ASSERT_TRUE(wait_until([&] { return w.player != nullptr; }, 5000));
    auto other = std::async(std::launch::async, [] {
        return MpvPlayer::create(
            {{QStringLiteral("player-operation-mode"), QStringLiteral("pseudo-gui")}}, {},
            QStringLiteral("no"), fake_libmpv::api());
    });
    // Its output still held, the clip's player keeps the next one waiting.
    EXPECT_EQ(other.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    rec.release();
    other.get().reset();
    w.cleanup();
    EXPECT_EQ(rec.count(fake_libmpv::Step::SetUp), 2);
    EXPECT_EQ(rec.most_at_once(), 1);
}

// While the main player's video output is still coming up, the clip's play does not make its
// player on the GUI thread (it would wait there for that output): the player is made, and the
// clip loaded, once the output is up. A stop or a close meanwhile drops the waiting play.
TEST(PlaceholderVideo, AClipPlayedWhileAnotherOutputComesUpWaitsOffTheGuiThread) {
    auto& rec = fake_libmpv::record();
    const MpvPlayer::Options main_options{
        {QStringLiteral("player-operation-mode"), QStringLiteral("pseudo-gui")}};
    enum class Meanwhile { Nothing, Stop, Close };
    for (const Meanwhile meanwhile : {Meanwhile::Nothing, Meanwhile::Stop, Meanwhile::Close}) {
        SCOPED_TRACE(static_cast<int>(meanwhile));
        rec.reset();
        {
            std::lock_guard lock(rec.mutex);
            rec.hold = true;
        }
        // Made on the GUI thread, as the window makes it; its output is held coming up.
        auto main_player =
            MpvPlayer::create(main_options, {}, QStringLiteral("no"), fake_libmpv::api());
        PlaceholderVideoWidget w(nullptr, QStringLiteral("/clips/a.mp4"));
        on_fake_libmpv(w);
        w.play();
        EXPECT_EQ(w.player, nullptr);
        EXPECT_FALSE(VideoOutputGate::instance().gui_thread_waits());
        EXPECT_EQ(rec.initialize_order().size(), 1u);
        w.play(); // asked again meanwhile: still the one waiting play
        if (meanwhile == Meanwhile::Stop)
            w.stop();
        if (meanwhile == Meanwhile::Close)
            w.cleanup();
        rec.release();
        if (meanwhile == Meanwhile::Nothing) {
            ASSERT_TRUE(wait_until([&] { return !rec.loaded_urls().isEmpty(); }, 10000));
            EXPECT_NE(w.player, nullptr);
            EXPECT_EQ(rec.loaded_urls(), QStringList{QStringLiteral("/clips/a.mp4")});
            EXPECT_EQ(rec.initialize_order().size(), 2u);
        } else {
            ASSERT_TRUE(
                wait_until([&] { return rec.count(fake_libmpv::Step::SetUp) == 1; }, 10000));
            spin(200); // the gate's word that it is free has come and gone
            EXPECT_EQ(w.player, nullptr);
            EXPECT_TRUE(rec.loaded_urls().isEmpty());
            EXPECT_EQ(rec.initialize_order().size(), 1u);
        }
        w.cleanup();
        main_player.reset();
        EXPECT_EQ(rec.most_at_once(), 1);
    }
}

// The clip's player brings its video output up as it is made, and its core is busy with that
// and then with the clip: taking the player in, playing, asking whether it plays, pausing and
// stopping wait for that core on the GUI thread in nothing, not even to observe a property.
TEST(PlaceholderVideo, TheGuiThreadNeverWaitsForTheClipsPlayer) {
    auto& rec = fake_libmpv::record();
    rec.reset();
    PlaceholderVideoWidget w(nullptr, QStringLiteral("/clips/a.mp4"));
    on_fake_libmpv(w);
    w.play();
    ASSERT_TRUE(wait_until([&] { return !rec.loaded_urls().isEmpty(); }, 5000));
    ASSERT_NE(w.player, nullptr);
    (void)w.is_playing();
    w.pause();
    w.resume();
    w.stop();
    w.play();
    EXPECT_EQ(rec.gui_waiting_calls().join(QStringLiteral(", ")).toStdString(), "");
    EXPECT_EQ(rec.loaded_urls().size(), 2);
    w.cleanup();
}

TEST(PlaceholderVideo, AReleasedPlayerIsMadeAgainAtTheNextPlay) {
    PlaceholderVideoWidget w(nullptr, QStringLiteral("/clips/a.mp4"));
    FakeMaker maker(w);
    w.release_player(); // nothing made yet: nothing to end
    maker.play();
    ASSERT_EQ(maker.made, 1);
    const int before = FakePlayer::terminations;
    w.release_player();
    EXPECT_TRUE(wait_until([&] { return FakePlayer::terminations == before + 1; }, 5000));
    EXPECT_EQ(w.player, nullptr);
    EXPECT_FALSE(w.is_playing());
    maker.play();
    EXPECT_EQ(maker.made, 2);
    ASSERT_NE(w.player, nullptr);
    EXPECT_EQ(maker.fake->commands.last().value(1), QStringLiteral("/clips/a.mp4"));
    // Released while the next one is being made: it is ended once made, and nothing plays.
    w.release_player();
    w.play();
    ASSERT_TRUE(w.player_making());
    w.release_player();
    EXPECT_TRUE(wait_until([&] { return !w.player_making(); }, 5000));
    EXPECT_EQ(maker.made, 3);
    EXPECT_EQ(w.player, nullptr);
    const std::shared_ptr<Ending> third = maker.ending;
    EXPECT_TRUE(wait_until([&] { return third->thread.load() != std::thread::id(); }, 5000));
    EXPECT_EQ(FakePlayer::terminations, before + 3);
    EXPECT_EQ(third->commands.load(), 0) << "nothing was sent to the released player";
    // After a failed creation a release does not open the way to another try.
    maker.fail = true;
    maker.play();
    EXPECT_EQ(maker.made, 4);
    maker.fail = false;
    w.release_player();
    w.play();
    EXPECT_FALSE(w.player_making());
    EXPECT_EQ(maker.made, 4);
}

// The clip's player is made off the GUI thread (libmpv brings its video output up while it
// makes it, tens of milliseconds) and the clip plays once it is made; a released player ends
// off the GUI thread too. A cleanup while one is being made waits for it and ends it, without
// a play.
TEST(PlaceholderVideo, ThePlayerIsMadeAndEndedOffTheGuiThread) {
    PlaceholderVideoWidget w(nullptr, QStringLiteral("/clips/a.mp4"));
    FakeMaker maker(w);
    maker.play();
    ASSERT_NE(w.player, nullptr);
    EXPECT_NE(maker.made_on.load(), std::this_thread::get_id());
    EXPECT_EQ(maker.fake->commands.last(),
              (QStringList{QStringLiteral("loadfile"), QStringLiteral("/clips/a.mp4"),
                           QStringLiteral("replace")}));
    w.release_player();
    EXPECT_EQ(w.player, nullptr);
    ASSERT_TRUE(wait_until([&] { return maker.ending->thread.load() != std::thread::id(); }, 5000));
    EXPECT_NE(maker.ending->thread.load(), std::this_thread::get_id());

    PlaceholderVideoWidget slow(nullptr, QStringLiteral("/clips/a.mp4"));
    std::promise<void> go;
    std::shared_future<void> made_when = go.get_future().share();
    const auto ending = std::make_shared<Ending>();
    bool made = false;
    slow.player_factory = [&](const MpvPlayer::Options&) -> std::unique_ptr<PlayerHandle> {
        made_when.wait();
        made = true;
        return std::make_unique<EndingFake>(ending);
    };
    std::thread later([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        go.set_value();
    });
    slow.play();
    EXPECT_TRUE(slow.player_making());
    slow.cleanup();
    later.join();
    EXPECT_FALSE(slow.player_making());
    EXPECT_EQ(slow.player, nullptr);
    ASSERT_TRUE(made) << "the cleanup waited for the player being made";
    EXPECT_NE(ending->thread.load(), std::thread::id()) << "and it was ended";
    EXPECT_EQ(ending->commands.load(), 0);
    spin(100);
    EXPECT_EQ(slow.player, nullptr);
}

TEST(PlaceholderVideo, AFailedCreationIsFinal) {
    PlaceholderVideoWidget w(nullptr, QStringLiteral("/clips/a.mp4"));
    FakeMaker maker(w);
    maker.fail = true;
    maker.play();
    EXPECT_EQ(maker.made, 1);
    EXPECT_TRUE(w._player_created);
    EXPECT_EQ(w.player, nullptr);
    maker.fail = false;
    w.play();
    EXPECT_FALSE(w.player_making());
    EXPECT_EQ(maker.made, 1); // never tried again
    EXPECT_EQ(w.player, nullptr);
    EXPECT_FALSE(w.is_playing());
}

} // namespace
