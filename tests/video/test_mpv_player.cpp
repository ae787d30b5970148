// The libmpv player and its event thread against the real libmpv, without a display
// (vo=null, ao=null).
#include "support/test_media.h"
#include "support/wait_until.h"
#include "video/mpv_player.h"

#include <QDir>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

std::unique_ptr<MpvPlayer> headless_player(MpvPlayer::LogHandler log = {},
                                           const QString& level = QStringLiteral("no")) {
    return MpvPlayer::create({{QStringLiteral("vo"), QStringLiteral("null")},
                              {QStringLiteral("ao"), QStringLiteral("null")},
                              {QStringLiteral("keep-open"), QStringLiteral("yes")}},
                             std::move(log), level);
}

qsizetype thread_count() {
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

TEST(MpvPlayer, PropertiesReadWriteAndTellMissingFromUnavailable) {
    auto p = headless_player();
    p->set_property(QStringLiteral("volume"), 55.5);
    EXPECT_DOUBLE_EQ(p->get_property(QStringLiteral("volume"))->toDouble(), 55.5);
    // Underscores stand for hyphens.
    EXPECT_EQ(p->get_property(QStringLiteral("idle_active"))->toBool(), true);
    // Exists but has no value while nothing plays.
    EXPECT_FALSE(p->get_property(QStringLiteral("time-pos")).has_value());
    try {
        p->get_property(QStringLiteral("no-such-property"));
        FAIL() << "no error";
    } catch (const MpvError& e) {
        EXPECT_TRUE(e.property_missing());
    }
    try {
        p->set_property(QStringLiteral("volume"), QStringLiteral("loud"));
        FAIL() << "no error";
    } catch (const MpvError& e) {
        EXPECT_FALSE(e.property_missing());
    }
}

// An option libmpv refuses (a volume beyond volume-max, a value of the wrong form, a name it
// does not know) is left out: the player is made with the options around it.
TEST(MpvPlayer, AnOptionLibmpvRefusesIsLeftOut) {
    auto p = MpvPlayer::create({{QStringLiteral("vo"), QStringLiteral("null")},
                                {QStringLiteral("ao"), QStringLiteral("null")},
                                {QStringLiteral("volume-max"), QStringLiteral("200")},
                                {QStringLiteral("volume"), QStringLiteral("1500.0")},
                                {QStringLiteral("keep-open"), QStringLiteral("sometimes")},
                                {QStringLiteral("no-such-option"), QStringLiteral("1")},
                                {QStringLiteral("mute"), QStringLiteral("yes")}});
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->get_property(QStringLiteral("volume"))->toDouble(), 100.0);
    EXPECT_EQ(p->get_property(QStringLiteral("mute"))->toBool(), true);
    EXPECT_DOUBLE_EQ(p->get_property(QStringLiteral("volume-max"))->toDouble(), 200.0);
}

// But for the certificate checks: a player that libmpv would make without one is not made (and
// none is left behind), with an error that names the option.
TEST(MpvPlayer, ARefusedCertificateCheckMakesNoPlayer) {
    const int live = MpvPlayer::live_count();
    try {
        MpvPlayer::create({{QStringLiteral("vo"), QStringLiteral("null")},
                           {QStringLiteral("ao"), QStringLiteral("null")},
                           {QStringLiteral("tls-verify"), QStringLiteral("sometimes")}});
        ADD_FAILURE() << "a player was made";
    } catch (const UnsafePlayerError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("tls-verify=sometimes"))) << e.what();
    }
    EXPECT_EQ(MpvPlayer::live_count(), live);
}

TEST(MpvPlayer, CommandArgumentsNeverBecomeASecondCommand) {
    auto p = headless_player();
    // Each argument is one string: a newline and "quit" stay inside the title.
    const QString title = QStringLiteral("News\nquit\n; quit");
    p->command({QStringLiteral("set"), QStringLiteral("title"), title});
    EXPECT_EQ(p->get_property(QStringLiteral("title"))->toString(), title);
    EXPECT_THROW(p->command({QStringLiteral("no-such-command")}), MpvError);
    EXPECT_THROW(p->command({}), MpvError);
    // A file name of that kind is one (missing) file, not a quit.
    std::atomic<int> ends{0};
    p->on_event(MPV_EVENT_END_FILE, [&](const MpvEvent&) { ++ends; });
    p->command({QStringLiteral("loadfile"), QStringLiteral("/nonexistent\nquit"),
                QStringLiteral("replace")});
    ASSERT_TRUE(wait_until([&] { return ends > 0; }));
    EXPECT_EQ(p->get_property(QStringLiteral("idle-active"))->toBool(), true);
    EXPECT_EQ(
        p->command_node({QStringLiteral("expand-text"), QStringLiteral("${volume}")}).toString(),
        QStringLiteral("100"));
}

TEST(MpvPlayer, EventThreadDeliversObserversEventsAndLogInOrder) {
    std::mutex m;
    QStringList seen;
    std::thread::id gui = std::this_thread::get_id();
    std::atomic<bool> on_gui{false};
    std::atomic<int> logs{0};
    auto p = headless_player(
        [&](const QString& level, const QString&, const QString& text) {
            if (level == QLatin1String("info") && text == QLatin1String("hello log"))
                ++logs; // the trailing newline is gone
        },
        QStringLiteral("info"));
    p->observe_property(
        QStringLiteral("pause"), [&](const QString& name, const std::optional<QVariant>& v) {
            std::lock_guard lock(m);
            on_gui = on_gui || std::this_thread::get_id() == gui;
            seen << name + QLatin1Char('=') + (v ? v->toString() : QStringLiteral("none"));
        });
    p->on_event(MPV_EVENT_START_FILE, [&](const MpvEvent& e) {
        std::lock_guard lock(m);
        seen << QStringLiteral("start-file %1").arg(e.playlist_entry_id);
    });
    p->on_event(MPV_EVENT_END_FILE, [&](const MpvEvent& e) {
        std::lock_guard lock(m);
        seen << QStringLiteral("end-file %1 %2")
                    .arg(e.playlist_entry_id)
                    .arg(e.node.value(QStringLiteral("reason")).toString());
    });
    // A handler that throws ends only its own call.
    p->on_event(MPV_EVENT_FILE_LOADED, [](const MpvEvent&) { throw std::runtime_error("boom"); });
    const QVariant r =
        p->command({QStringLiteral("loadfile"), test_media::mpegts(), QStringLiteral("replace")});
    const qint64 entry = r.toMap().value(QStringLiteral("playlist_entry_id")).toLongLong();
    EXPECT_GT(entry, 0);
    ASSERT_TRUE(wait_until([&] {
        std::lock_guard lock(m);
        return seen.contains(QStringLiteral("start-file %1").arg(entry));
    }));
    p->command({QStringLiteral("stop")});
    ASSERT_TRUE(wait_until([&] {
        std::lock_guard lock(m);
        return seen.contains(QStringLiteral("end-file %1 stop").arg(entry));
    }));
    p->command({QStringLiteral("print-text"), QStringLiteral("hello log")});
    EXPECT_TRUE(wait_until([&] { return logs > 0; })); // log lines arrive as well
    std::lock_guard lock(m);
    EXPECT_TRUE(seen.contains(QStringLiteral("pause=false"))); // the initial value is reported
    // Events come in libmpv's order.
    EXPECT_LT(seen.indexOf(QStringLiteral("start-file %1").arg(entry)),
              seen.indexOf(QStringLiteral("end-file %1 stop").arg(entry)));
    EXPECT_FALSE(on_gui);
}

// Requests sent without waiting are answered on the event thread: a command's result, a
// refusal's error code; a request refused at once (no command of that name) throws.
TEST(MpvPlayer, RequestsSentWithoutWaitingAreAnsweredOnTheEventThread) {
    auto p = headless_player();
    struct Answer {
        int error = 1;
        QVariant result;
        bool on_event_thread = false;
    };
    std::mutex m;
    std::vector<Answer> answers(2);
    std::atomic<int> count{0};
    const auto keep = [&](int i) {
        return [&, i](int error, const QVariant& result) {
            std::lock_guard lock(m);
            answers[i] = {error, result, p->on_event_thread()};
            ++count;
        };
    };
    p->command_node_async({QStringLiteral("expand-text"), QStringLiteral("${volume}")}, keep(0));
    p->set_property_async(QStringLiteral("volume"), QStringLiteral("loud"), keep(1));
    EXPECT_THROW(p->command_async({QStringLiteral("no-such-command")}, keep(1)), MpvError);
    ASSERT_TRUE(wait_until([&] { return count == 2; }));
    std::lock_guard lock(m);
    EXPECT_EQ(answers[0].error, 0);
    EXPECT_EQ(answers[0].result.toString(), QStringLiteral("100"));
    EXPECT_LT(answers[1].error, 0);
    for (const Answer& a : answers)
        EXPECT_TRUE(a.on_event_thread);
    EXPECT_THROW(p->command_async({}), MpvError);
}

// observed() answers from libmpv's reports: nothing before the first one, then each change,
// for properties observed with a handler and for those first read through observed().
TEST(MpvPlayer, ObservedValuesFollowTheReports) {
    auto p = MpvPlayer::create({{QStringLiteral("vo"), QStringLiteral("null")},
                                {QStringLiteral("ao"), QStringLiteral("null")}},
                               {}, QStringLiteral("no"), mpv_api(), /*start_events=*/false);
    std::atomic<int> handled{0};
    p->observe_property(QStringLiteral("speed"), [&](const QString&, const auto&) { ++handled; });
    EXPECT_FALSE(p->observed(QStringLiteral("volume")).has_value());
    EXPECT_FALSE(p->observed(QStringLiteral("speed")).has_value()); // no event thread yet
    // A command that changes an observed property, once answered, reads back at once too.
    EXPECT_FALSE(p->observed(QStringLiteral("mute")).has_value());
    p->command({QStringLiteral("set"), QStringLiteral("mute"), QStringLiteral("yes")});
    EXPECT_EQ(p->observed(QStringLiteral("mute")), std::optional<QVariant>(true));
    p->command({QStringLiteral("cycle"), QStringLiteral("mute")});
    EXPECT_EQ(p->observed(QStringLiteral("mute")), std::optional<QVariant>(false));
    p->command({QStringLiteral("add"), QStringLiteral("speed"), QStringLiteral("0.5")});
    EXPECT_EQ(p->observed(QStringLiteral("speed")).value_or(0).toDouble(), 1.5);
    p->command({QStringLiteral("set"), QStringLiteral("speed"), QStringLiteral("1")});
    p->start_events();
    EXPECT_TRUE(wait_until(
        [&] { return p->observed(QStringLiteral("volume")).value_or(0).toDouble() == 100.0; }));
    EXPECT_TRUE(wait_until(
        [&] { return p->observed(QStringLiteral("speed")).value_or(0).toDouble() == 1.0; }));
    // The first report reached the handler before the change: libmpv folds reports it has not
    // sent yet into one.
    EXPECT_TRUE(wait_until([&] { return handled >= 1; }));
    // A change made through the player reads back at once; libmpv's report follows.
    p->set_property(QStringLiteral("volume"), 42.0);
    p->set_property(QStringLiteral("speed"), 2.0);
    EXPECT_EQ(p->observed(QStringLiteral("volume")).value_or(0).toDouble(), 42.0);
    EXPECT_EQ(p->observed(QStringLiteral("speed")).value_or(0).toDouble(), 2.0);
    EXPECT_TRUE(wait_until([&] { return handled >= 2; }));
    // A change made inside libmpv arrives through its report.
    p->command({QStringLiteral("add"), QStringLiteral("volume"), QStringLiteral("8")});
    EXPECT_TRUE(wait_until(
        [&] { return p->observed(QStringLiteral("volume")).value_or(0).toDouble() == 50.0; }));
    // Unavailable while nothing plays.
    EXPECT_FALSE(p->observed(QStringLiteral("time-pos")).has_value());
    p->terminate();
    EXPECT_FALSE(p->observed(QStringLiteral("chapter")).has_value()); // quiet after the end
}

TEST(MpvPlayer, TerminateStopsTheThreadAndEndsThePlayerOnce) {
    const int before = MpvPlayer::live_count();
    const qsizetype threads_before = thread_count();
    {
        auto p = headless_player();
        p->command({QStringLiteral("loadfile"), test_media::mpegts(), QStringLiteral("replace")});
        EXPECT_EQ(MpvPlayer::live_count(), before + 1);
        p->terminate();
        EXPECT_EQ(MpvPlayer::live_count(), before);
        p->terminate(); // again: nothing
        EXPECT_THROW(p->get_property(QStringLiteral("volume")), MpvError);
        EXPECT_THROW(p->command({QStringLiteral("stop")}), MpvError);
    }
    // After the core quit by itself ("quit"), the thread waits quietly until terminated.
    {
        auto p = headless_player();
        p->command({QStringLiteral("quit")});
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(MpvPlayer::live_count(), before);
    EXPECT_TRUE(wait_until([&] { return thread_count() <= threads_before; }, 3000));
}

TEST(MpvPlayer, TerminateFromTheEventThreadIsRefused) {
    auto p = headless_player();
    std::atomic<int> refused{0};
    p->observe_property(QStringLiteral("pause"),
                        [&](const QString&, const std::optional<QVariant>&) {
                            try {
                                p->terminate();
                            } catch (const std::logic_error&) {
                                ++refused;
                            }
                        });
    ASSERT_TRUE(wait_until([&] { return refused > 0; }));
}

} // namespace
