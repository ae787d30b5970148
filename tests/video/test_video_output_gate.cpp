// Players' video outputs come up and end one at a time, whichever threads make and end the
// players (a fake libmpv records every output's set-up and ending).
#include "fake_libmpv.h"
#include "support/wait_until.h"
#include "video/mpv_player.h"
#include "video/video_output_gate.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using fake_libmpv::record;
using fake_libmpv::Step;
using namespace std::chrono_literals;

// As the player widget makes its players: pseudo-gui turns force-window on whatever is asked.
const MpvPlayer::Options PLAYER_OPTIONS{
    {QStringLiteral("wid"), QStringLiteral("4242")},
    {QStringLiteral("player-operation-mode"), QStringLiteral("pseudo-gui")},
    {QStringLiteral("force-window"), QStringLiteral("no")},
    {QStringLiteral("vo"), QStringLiteral("gpu")}};

std::unique_ptr<MpvPlayer> make_player() {
    return MpvPlayer::create(PLAYER_OPTIONS, {}, QStringLiteral("no"), fake_libmpv::api());
}

std::future<std::unique_ptr<MpvPlayer>> make_on_worker() {
    return std::async(std::launch::async, make_player);
}

int number_of(const std::unique_ptr<MpvPlayer>& p) {
    return fake_libmpv::of(p->raw_handle())->number;
}

class VideoOutputGateTest : public ::testing::Test {
protected:
    void SetUp() override { record().reset(); }
    void TearDown() override { record().release(); }
};

// Nine players made side by side (a 3x3 grid), some ended while others are made, then the rest
// ended side by side: never two outputs coming up or ending together.
TEST_F(VideoOutputGateTest, OutputsOfPlayersMadeAndEndedSideBySideComeAndGoOneAtATime) {
    std::vector<std::future<std::unique_ptr<MpvPlayer>>> making;
    for (int i = 0; i < 9; ++i)
        making.push_back(make_on_worker());
    std::vector<std::unique_ptr<MpvPlayer>> players;
    for (auto& m : making)
        players.push_back(m.get());

    std::vector<std::future<void>> changing;
    for (int i = 0; i < 4; ++i) {
        changing.push_back(std::async(std::launch::async,
                                      [p = std::move(players[i])]() mutable { p->terminate(); }));
    }
    std::vector<std::future<std::unique_ptr<MpvPlayer>>> more;
    for (int i = 0; i < 4; ++i)
        more.push_back(make_on_worker());
    for (auto& c : changing)
        c.get();
    changing.clear();
    for (auto& m : more)
        players.push_back(m.get());

    for (auto& p : players)
        if (p)
            changing.push_back(
                std::async(std::launch::async, [q = std::move(p)]() mutable { q->terminate(); }));
    for (auto& c : changing)
        c.get();

    EXPECT_EQ(record().count(Step::SetUp), 13);
    EXPECT_EQ(record().count(Step::Ending), 13);
    EXPECT_EQ(record().most_at_once(), 1);
}

// The creator goes on while its output comes up; the next player is made only once it is up.
TEST_F(VideoOutputGateTest, TheNextPlayerWaitsForTheOutputOfTheLastOneMade) {
    {
        std::lock_guard lock(record().mutex);
        record().hold = true;
    }
    auto first = make_player();
    EXPECT_EQ(record().count(Step::SetUp), 0); // still coming up
    auto second = make_on_worker();
    EXPECT_EQ(second.wait_for(300ms), std::future_status::timeout);
    EXPECT_EQ(record().initialize_order().size(), 1u);
    record().release();
    auto made = second.get();
    EXPECT_EQ(record().initialize_order(), (std::vector<int>{number_of(first), number_of(made)}));
    made.reset();
    first.reset();
    EXPECT_EQ(record().most_at_once(), 1);
}

// Workers waiting to make cells' players let the GUI thread go first: it waits for the output
// coming up, not for theirs too.
TEST_F(VideoOutputGateTest, TheGuiThreadGoesBeforeWaitingWorkers) {
    {
        std::lock_guard lock(record().mutex);
        record().hold = true;
    }
    auto first = make_player();
    std::vector<std::future<std::unique_ptr<MpvPlayer>>> workers;
    for (int i = 0; i < 3; ++i)
        workers.push_back(make_on_worker());
    auto releaser = std::async(std::launch::async, [] {
        wait_until([] { return VideoOutputGate::instance().gui_thread_waits(); }, 10000);
        record().release();
    });
    auto gui = make_player(); // the test's main thread is the application's
    releaser.get();
    std::vector<int> order = record().initialize_order();
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[0], number_of(first));
    EXPECT_EQ(order[1], number_of(gui));
    for (auto& w : workers)
        w.get();
    EXPECT_EQ(record().initialize_order().size(), 5u);
    EXPECT_EQ(record().most_at_once(), 1);
}

// An output that never reports itself made holds the others back only for the bound; one that
// fails (libmpv turns force-window off) lets the next player start at once.
TEST_F(VideoOutputGateTest, AnOutputThatNeverComesUpOrFailsHoldsNoOneForLong) {
    {
        std::lock_guard lock(record().mutex);
        record().hold = true;
    }
    auto stuck = make_player();
    auto next = make_on_worker();
    ASSERT_EQ(next.wait_for(VideoOutputGate::OUTPUT_WAIT + 10s), std::future_status::ready);
    EXPECT_EQ(record().count(Step::SetUp), 0); // the first is still coming up
    record().release();
    next.get().reset();
    stuck.reset();

    record().reset();
    {
        std::lock_guard lock(record().mutex);
        record().fail = true;
    }
    auto failed = make_player();
    ASSERT_TRUE(wait_until([] { return record().count(Step::SetUp) == 1; }, 10000));
    auto after = make_on_worker();
    EXPECT_EQ(after.wait_for(VideoOutputGate::OUTPUT_WAIT / 2), std::future_status::ready);
}

// A GUI-thread object that found the gate taken is told on its own thread once the output
// coming up is up (the watcher thread lets the gate go); one that went meanwhile is not.
TEST_F(VideoOutputGateTest, AWaiterIsToldOnItsThreadOnceTheGateIsLetGoUnlessItWent) {
    {
        std::lock_guard lock(record().mutex);
        record().hold = true;
    }
    auto coming = make_player();
    QObject staying;
    auto going = std::make_unique<QObject>();
    std::vector<QThread*> told_on;
    int told_gone = 0;
    EXPECT_FALSE(VideoOutputGate::instance().free_or_notify(
        &staying, [&] { told_on.push_back(QThread::currentThread()); }));
    EXPECT_FALSE(VideoOutputGate::instance().free_or_notify(going.get(), [&] { ++told_gone; }));
    going.reset();
    record().release();
    // Told while the GUI thread does not wait for events: it then takes its posted events
    // without being woken, as Qt's own calls do.
    QThread::msleep(300);
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(wait_until([&] { return !told_on.empty(); }, 10000));
    spin(100);
    EXPECT_EQ(told_on, std::vector<QThread*>{QThread::currentThread()});
    EXPECT_EQ(told_gone, 0);
    EXPECT_TRUE(VideoOutputGate::instance().free_or_notify(&staying, [] {}));
}

} // namespace
