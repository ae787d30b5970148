// A multiview cell with a fake player (no libmpv): texts, border and badge, mouse input,
// switching streams, and the reconnect schedule.
#include "multiview/multiview_cell.h"
#include "support/wait_until.h"
#include "theme/theme.h"
#include "video/fake_player.h"
#include "video/unanswering_player.h"

#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <utility>

namespace {

// Builds one MultiViewCell for a test and keeps what the test reads back: the cell's debug lines
// in log, and a bare pointer to the fake player, which the cell's player widget owns. A test
// drives the cell, then checks the commands and properties the fake recorded. log is declared
// before cell, so it is destroyed after it, and a line written while the cell goes down still has
// a list to land in. The log callback captures this, so a Cell has to stay where it was built.
struct Cell {
    explicit Cell(int index = 0, bool with_player = true) {
        cell = std::make_unique<MultiViewCell>(index, nullptr, true,
                                               [this](const QString& tag, const QString& msg) {
                                                   log << tag + QLatin1Char(' ') + msg;
                                               });
        cell->resize(320, 240);
        if (with_player) {
            // The bare pointer is taken before the move, since set_player() takes the player over.
            // Without a player fake stays null, and loads() and stops() dereference it: a test
            // that brings its own player has to set fake itself.
            auto f = std::make_unique<FakePlayer>();
            fake = f.get();
            cell->player_widget->set_player(std::move(f));
        }
    }
    // Gives the URLs in the order they were sent. Each loadfile is also checked to be exactly
    // three words ending in "replace", so a load that would queue behind the running stream, or
    // carry further options, fails the test that calls this.
    QStringList loads() const {
        QStringList out;
        for (const QStringList& c : fake->commands)
            if (c.value(0) == QLatin1String("loadfile")) {
                EXPECT_EQ(c, (QStringList{c.value(0), c.value(1), QStringLiteral("replace")}));
                out << c.value(1);
            }
        return out;
    }
    // Counts only commands that are the single word "stop"; one with arguments would not match.
    int stops() const {
        return static_cast<int>(
            std::count_if(fake->commands.begin(), fake->commands.end(), [](const QStringList& c) {
                return c == QStringList{QStringLiteral("stop")};
            }));
    }
    QString panel() const { return cell->placeholder->text(); }

    QStringList log;
    std::unique_ptr<MultiViewCell> cell;
    FakePlayer* fake = nullptr;
};

// The fake player only records these, so the URLs need only differ from each other for the order
// of loads to be read.
const QString URL_A = QStringLiteral("http://127.0.0.1:9/a.ts");
const QString URL_B = QStringLiteral("http://127.0.0.1:9/b.ts");

TEST(MultiviewCell, ConstructionShowsTheIdleCell) {
    Cell c(0, false);
    // The panel counts cells from one and the log tag from zero: index 0 reads "Cell 1" here and "
    // cell 0" below.
    EXPECT_EQ(c.panel(), QStringLiteral("Cell 1\n\nRight-click to add stream"));
    EXPECT_FALSE(c.cell->placeholder->isHidden());
    EXPECT_TRUE(c.cell->name_label->isHidden());
    EXPECT_EQ(c.cell->player_widget->log_tag, QStringLiteral(" cell 0"));
    EXPECT_EQ(c.cell->player_widget->player(), nullptr);
    EXPECT_EQ(c.cell->styleSheet(), QStringLiteral("MultiViewCell { border: 2px solid #333; }"));
    EXPECT_EQ(c.cell->frameShape(), QFrame::Box);
    EXPECT_EQ(c.cell->minimumSize(), QSize(200, 150));
    EXPECT_STREQ(c.cell->metaObject()->className(), "MultiViewCell");
    c.cell->_debug(QStringLiteral("hello"));
    EXPECT_EQ(c.log, QStringList{QStringLiteral("[MultiViewCell 0] hello")});
    // After a resize the panel covers the cell less the border.
    c.cell->show();
    // A hidden widget gets its resize event only when it is shown, so the cell is shown before
    // this. The border takes 2 pixels on each side: 401 - 4 = 397 wide and 303 - 4 = 299 high,
    // starting at (2, 2).
    c.cell->resize(401, 303);
    EXPECT_EQ(c.cell->placeholder->geometry(), QRect(2, 2, 397, 299));

    // Built with the index alone: the parent, the flag and the log callback all have to be
    // optional.
    MultiViewCell quiet(4);
    EXPECT_EQ(quiet.placeholder->text(), QStringLiteral("Cell 5\n\nRight-click to add stream"));
}

// The idle panel's text reads on its dark panel (4.5:1 for its 14 pixel text).
TEST(MultiviewCell, IdlePanelTextReads) {
    Cell c(0, false);
    c.cell->show();
    QCoreApplication::processEvents();
    const QImage shot = c.cell->placeholder->grab().toImage();
    // A pixel this close to the corner is taken as the plain background, clear of the text.
    const QString panel = shot.pixelColor(1, 1).name();
    double strongest = 1.0;
    // Smoothed glyph edges are blends of the text and panel colours and read weaker than the text
    // itself. The strongest contrast over all pixels is therefore the nearest to the text's true
    // colour; starting from 1.0, the ratio of a colour to itself, a panel without visible text
    // fails.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            strongest =
                std::max(strongest, theme::contrast_ratio(shot.pixelColor(x, y).name(), panel));
    EXPECT_GE(strongest, 4.5) << panel.toStdString();
}

TEST(MultiviewCell, EmptyUrlOnANewCellCreatesNoPlayer) {
    Cell c(1, false);
    // An empty URL means "no stream". On a cell that never had a player it must not make one just
    // to stop it.
    c.cell->play_stream(QString());
    EXPECT_EQ(c.cell->player_widget->player(), nullptr);
    EXPECT_EQ(c.panel(), QStringLiteral("Cell 2\n\nRight-click to add stream"));
    c.cell->cleanup(); // nothing to release, nothing to say
    EXPECT_TRUE(c.log.isEmpty());
}

TEST(MultiviewCell, AStreamOnAnIdleCellLoadsAtOnce) {
    Cell c;
    QSignalSpy changed(c.cell.get(), &MultiViewCell::stream_changed);
    // Set beforehand, so that the false expected after the load shows that play_stream() cleared
    // it.
    c.cell->player_widget->playback_started = true;
    // Credentials sit both before the host and in the path, so the log checks below cover both
    // places.
    c.cell->play_stream(QStringLiteral("http://u:pw@127.0.0.1:9/live/user/secret/7.ts"),
                        QStringLiteral("News"), QStringLiteral("logo.png"));
    EXPECT_EQ(c.loads().size(), 1);
    // The signal comes once when the stream is given and once more when playback is confirmed,
    // which makes two further down.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(c.cell->player_widget->playback_started);
    EXPECT_EQ(c.cell->player_widget->current_url.get(),
              QStringLiteral("http://u:pw@127.0.0.1:9/live/user/secret/7.ts"));
    EXPECT_EQ(c.fake->properties.value(QStringLiteral("pause")), QVariant(false));
    EXPECT_EQ(c.panel(), QStringLiteral("News\n\nLoading..."));
    EXPECT_EQ(c.cell->channel_logo, QStringLiteral("logo.png"));
    EXPECT_FALSE(c.cell->name_label->isHidden());
    EXPECT_EQ(c.cell->name_label->text(), QStringLiteral("News"));
    // value(0) is an empty string when no such line was logged, and the two "does not contain"
    // checks would then pass. The endsWith check fails on an empty string, so a missing line is
    // still noticed.
    const QString playing = c.log.filter(QStringLiteral("Playing: ")).value(0);
    EXPECT_FALSE(playing.contains(QStringLiteral("secret")));
    EXPECT_FALSE(playing.contains(QStringLiteral("pw")));
    EXPECT_TRUE(playing.endsWith(QStringLiteral("...)")));

    c.cell->_on_playback_started();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(c.cell->placeholder->isHidden());

    // The bare form the channel picker builds, and a stream without a name.
    Cell d;
    d.cell->play_stream(QStringLiteral("http://127.0.0.1:9/someone/hunter2/12345"));
    EXPECT_EQ(d.panel(), QStringLiteral("Loading..."));
    EXPECT_TRUE(d.cell->name_label->isHidden());
    // The two spaces after "Playing:" surround the empty name. Of the three path segments the
    // first two are masked and the last is kept.
    EXPECT_EQ(d.log.filter(QStringLiteral("Playing: ")).value(0),
              QStringLiteral("[MultiViewCell 0] Playing:  (http://127.0.0.1:9/***/***/12345...)"));
}

// The first stream finds the cell idle and loads at once. B and A2 each stop the player and wait,
// and A2 takes B's place in the wait, so the loads are A and A2 and B is never sent.
TEST(MultiviewCell, SwitchingLoadsOnlyTheLatestStreamAfterTheDelay) {
    Cell c;
    c.cell->play_stream(URL_A, QStringLiteral("A"));
    c.cell->play_stream(URL_B, QStringLiteral("B"));
    c.cell->play_stream(URL_A + QStringLiteral("?2"), QStringLiteral("A2"));
    EXPECT_EQ(c.stops(), 2);
    EXPECT_EQ(c.cell->channel_url, URL_A); // until the delay has passed
    EXPECT_EQ(c.panel(), QStringLiteral("A2\n\nLoading..."));
    spin(300);
    EXPECT_EQ(c.loads(), (QStringList{URL_A, URL_A + QStringLiteral("?2")}));
    EXPECT_EQ(c.cell->channel_name, QStringLiteral("A2"));
    EXPECT_EQ(c.log.filter(QStringLiteral("Stopping current stream before loading new one")).size(),
              2);
}

// A cell never waits for its player's core (which is busy bringing up its video output when
// the grid starts): loads, switches, reconnects, mute and stop are all sent without waiting.
TEST(MultiviewCell, NothingWaitsForABusyPlayer) {
    Cell c(0, false);
    auto player = std::make_unique<UnansweringPlayer>();
    UnansweringPlayer* stuck = player.get();
    // The player was not made by the Cell constructor, so fake is set by hand for loads() and
    // stops().
    c.fake = stuck;
    c.cell->player_widget->set_player(std::move(player));
    stuck->stop_answering();
    c.cell->_set_muted(true);
    c.cell->play_stream(URL_A, QStringLiteral("A"));
    c.cell->_retry_current_stream();
    c.cell->play_stream(URL_B, QStringLiteral("B"));
    spin(300);
    c.cell->stop_stream();
    // Joined into one string so that a failure prints the entries.
    EXPECT_EQ(stuck->waited().join(QStringLiteral(", ")).toStdString(), "");
    stuck->answer_again();
    // A comes from play_stream(), A again from the retry, and B once the switch delay has passed.
    // The two stops are the switch to B and the final stop_stream().
    EXPECT_EQ(c.loads(), (QStringList{URL_A, URL_A, URL_B}));
    EXPECT_EQ(c.stops(), 2);
    EXPECT_EQ(c.fake->properties.value(QStringLiteral("mute")), QVariant(true));
    EXPECT_EQ(c.fake->properties.value(QStringLiteral("pause")), QVariant(false));
}

// Removing the stream while a switch waits out its delay: the switch is dropped.
TEST(MultiviewCell, StoppingDuringTheSwitchDelayCancelsThePendingStream) {
    Cell c;
    c.cell->play_stream(URL_A, QStringLiteral("A"));
    c.cell->play_stream(URL_B, QStringLiteral("B"));
    // The empty URL has to reach the waiting switch too, or B would load into a cell that was just
    // emptied.
    c.cell->play_stream(QString());
    spin(300);
    EXPECT_EQ(c.loads(), QStringList{URL_A});
    EXPECT_TRUE(c.cell->channel_url.isEmpty());
    EXPECT_EQ(c.panel(), QStringLiteral("Cell 1\n\nRight-click to add stream"));
}

TEST(MultiviewCell, StoppingKeepsTheLogo) {
    Cell c;
    c.cell->play_stream(URL_A, QStringLiteral("A"), QStringLiteral("a.png"));
    c.cell->_show_reconnecting();
    c.cell->stop_stream();
    EXPECT_TRUE(c.cell->channel_url.isEmpty());
    EXPECT_TRUE(c.cell->channel_name.isEmpty());
    // The URL and name are cleared by a stop; the logo is left as it was.
    EXPECT_EQ(c.cell->channel_logo, QStringLiteral("a.png"));
    EXPECT_TRUE(c.cell->name_label->isHidden());
    EXPECT_FALSE(c.cell->placeholder->isHidden());
    EXPECT_EQ(c.stops(), 1);
    // An end reported after the stop changes nothing.
    c.cell->_on_stream_ended();
    // With no URL left there is nothing to reload, so a late end must not arm the timer.
    EXPECT_FALSE(c.cell->_reconnect_timer->isActive());
}

// Six ends without a confirmed start: five reloads at growing delays, then the cell gives up.
TEST(MultiviewCell, ReconnectScheduleThenGivingUp) {
    Cell c;
    c.cell->play_stream(URL_A, QStringLiteral("A"));
    // The delay doubles from one second and is held at 15000 on the fifth step, where doubling
    // would give 16000.
    const std::array<int, 5> delays = {1000, 2000, 4000, 8000, 15000};
    for (int i = 0; i < 5; ++i) {
        // The signal is emitted instead of calling the slot, so the connection is tested too.
        // Events are processed before looking, which also covers a queued delivery.
        emit c.cell->player_widget->streamEnded();
        QCoreApplication::processEvents();
        ASSERT_TRUE(c.cell->_reconnect_timer->isActive()) << i;
        EXPECT_EQ(c.cell->_reconnect_timer->interval(), delays[static_cast<size_t>(i)]);
        EXPECT_EQ(c.panel(), QStringLiteral("A\n\nReconnecting..."));
        // A second end while a reload is scheduled uses no step.
        c.cell->_on_stream_ended();
        EXPECT_EQ(c.cell->_reconnect_attempt, i + 1);
        // Stopping the timer and reloading by hand spares the test the full schedule: 1 + 2 + 4 +
        // 8 + 15 = 30 seconds.
        c.cell->_reconnect_timer->stop();
        c.cell->_retry_current_stream(); // what the timer's expiry does
    }
    // The first load and five reloads.
    EXPECT_EQ(c.loads().size(), 6);
    // The sixth end finds all five steps used and schedules nothing.
    c.cell->_on_stream_ended();
    EXPECT_FALSE(c.cell->_reconnect_timer->isActive());
    EXPECT_EQ(c.panel(), QStringLiteral("Cell 1\n\nStream unavailable\nRight-click to change"));
    EXPECT_FALSE(c.cell->placeholder->isHidden());
    // Giving up keeps the URL, so the cell still knows which stream it was given.
    EXPECT_EQ(c.cell->channel_url, URL_A);
    const QStringList ends = c.log.filter(QStringLiteral("Stream ended, reconnecting in "));
    ASSERT_EQ(ends.size(), 5);
    EXPECT_EQ(ends[0], QStringLiteral(
                           "[MultiViewCell 0] Stream ended, reconnecting in 1000 ms (attempt 1)"));
    EXPECT_EQ(ends[4], QStringLiteral(
                           "[MultiViewCell 0] Stream ended, reconnecting in 15000 ms (attempt 5)"));
    EXPECT_EQ(
        c.log.last(),
        QStringLiteral("[MultiViewCell 0] Stream did not come back after 5 attempts, giving up"));
    EXPECT_EQ(c.log.filter(QStringLiteral("Reconnecting: A")).size(), 5);
}

TEST(MultiviewCell, ConfirmedPlaybackStartsTheScheduleAgain) {
    Cell c;
    c.cell->play_stream(URL_A, QStringLiteral("A"));
    // Three ends use the steps of 1000, 2000 and 4000 ms, so without a reset the next end would
    // wait 8000. The 1000 expected at the end shows that the confirmed start cleared the count.
    for (int i = 0; i < 3; ++i) {
        c.cell->_on_stream_ended();
        c.cell->_reconnect_timer->stop();
        c.cell->_retry_current_stream();
    }
    // Made after the reloads, so it counts only what the confirmed start emits.
    QSignalSpy changed(c.cell.get(), &MultiViewCell::stream_changed);
    c.cell->_on_playback_started();
    EXPECT_EQ(changed.count(), 1); // a reload is announced only once it plays
    EXPECT_TRUE(c.cell->placeholder->isHidden());
    c.cell->_on_stream_ended();
    EXPECT_EQ(c.cell->_reconnect_timer->interval(), 1000);
}

// A released cell's player reports on until its event thread has stopped elsewhere: nothing
// of it reconnects, changes the cell's stream or puts a text up.
TEST(MultiviewCell, AReleasedCellIgnoresWhatItsEndingPlayerStillReports) {
    Cell c;
    c.cell->play_stream(URL_A, QStringLiteral("A"));
    QSignalSpy changed(c.cell.get(), &MultiViewCell::stream_changed);
    int ended = 0;
    // The callback writes to a local by reference, so the test waits for it at the end before that
    // local goes out of scope.
    ASSERT_TRUE(c.cell->release([&ended] { ++ended; }));
    // Taken after release(), so a text that release() itself puts up does not count as a change.
    const QString panel = c.panel();
    emit c.cell->player_widget->streamEnded();
    emit c.cell->player_widget->playbackStarted();
    emit c.cell->player_widget->playbackFailed();
    EXPECT_FALSE(c.cell->_reconnect_timer->isActive());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(c.panel(), panel);
    EXPECT_TRUE(wait_until([&] { return ended == 1; }, 5000));
}

// Reloads whose load command is refused move on at once and give up after the five steps.
TEST(MultiviewCell, RefusedReloadsGiveUpAfterFiveSteps) {
    Cell c;
    c.cell->play_stream(URL_A, QStringLiteral("A"));
    // Refused only from here on: the first load was accepted, and the end that follows arms step
    // one.
    c.fake->refused_commands.insert(QStringLiteral("loadfile"));
    c.cell->_on_stream_ended();
    // Each refused reload arms the next step without waiting for another end. The first four
    // retries arm steps two to five, and the fifth finds none left.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(c.cell->_reconnect_timer->isActive()) << i;
        c.cell->_reconnect_timer->stop();
        c.cell->_retry_current_stream();
    }
    EXPECT_FALSE(c.cell->_reconnect_timer->isActive());
    EXPECT_EQ(c.log.filter(QStringLiteral("Reconnect failed: ")).size(), 5);
    EXPECT_EQ(c.panel(), QStringLiteral("Cell 1\n\nStream unavailable\nRight-click to change"));
}

// A player that takes loads at once and answers them only when told, as a busy core does.
struct LateAnsweringPlayer : FakePlayer {
    // Only loadfile is held back; other commands, such as stop, are answered by the base class as
    // usual.
    void command_async(const QStringList& args, Reply reply) override {
        if (args.value(0) != QLatin1String("loadfile")) {
            FakePlayer::command_async(args, std::move(reply));
            return;
        }
        {
            // The lock covers commands only. held lies outside it, so loads and refuse_held() have
            // to come from one thread.
            std::lock_guard lock(mutex);
            commands << args;
        }
        held << std::move(reply);
    }
    void refuse_held() {
        // held is emptied before the first reply runs. A reply may send another loadfile, which
        // appends to held, and that must not change the list being walked. libmpv reports errors
        // as negative codes, so the cell takes this as a refusal.
        for (const Reply& reply : std::exchange(held, {}))
            reply(-12, QVariant());
    }
    QList<Reply> held;
};

// A refusal that comes back after the stream was removed, or while a switch waits out its
// delay, is of a load nobody wants any more: it neither plays nor reconnects the old stream.
TEST(MultiviewCell, LateRefusalOfAReplacedLoadIsDropped) {
    struct Case {
        const char* what;
        bool reconnect; // the refused load was a reconnect
        bool switching; // a switch to B waits out its delay (else the stream was removed)
    };
    const Case cases[] = {
        {"load, then removed", false, false},
        {"reconnect, then removed", true, false},
        {"load, then switching", false, true},
        {"reconnect, then switching", true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Cell c(0, false);
        auto player = std::make_unique<LateAnsweringPlayer>();
        LateAnsweringPlayer* late = player.get();
        c.fake = late;
        c.cell->player_widget->set_player(std::move(player));
        c.cell->play_stream(URL_A, QStringLiteral("A"));
        // With a reconnect two loads of A are held, and both are refused together later.
        if (k.reconnect)
            c.cell->_retry_current_stream();
        if (k.switching)
            c.cell->play_stream(URL_B, QStringLiteral("B"));
        else
            c.cell->stop_stream();
        // Counted after the stop or switch has sent its own commands, so one more command after
        // the refusal could only be the cell acting on the stale load.
        const auto sent = c.fake->commands.size();
        late->refuse_held();
        EXPECT_EQ(c.fake->commands.size(), sent);
        EXPECT_FALSE(c.cell->_reconnect_timer->isActive());
        EXPECT_TRUE(c.log.filter(QStringLiteral("Failed to loadfile")).isEmpty());
        EXPECT_TRUE(c.log.filter(QStringLiteral("Reconnect failed")).isEmpty());
        // Long enough for the switch delay: B is sent now, and its reply stays held. For
        // "reconnect, then switching" the loads are A, A, B; for "load, then removed" just A.
        spin(300);
        QStringList expected{URL_A};
        if (k.reconnect)
            expected << URL_A;
        if (k.switching)
            expected << URL_B;
        EXPECT_EQ(c.loads(), expected);
        EXPECT_EQ(c.cell->channel_url, k.switching ? URL_B : QString());
        EXPECT_FALSE(c.cell->_reconnect_timer->isActive());
    }
}

TEST(MultiviewCell, FailedLoadAndFailedPlayback) {
    Cell c(2);
    QSignalSpy changed(c.cell.get(), &MultiViewCell::stream_changed);
    c.fake->refused_commands.insert(QStringLiteral("loadfile"));
    c.cell->play_stream(URL_A, QStringLiteral("A"));
    EXPECT_EQ(c.panel(), QStringLiteral("Cell 3\n\nFailed to load\nRight-click to retry"));
    EXPECT_EQ(c.cell->channel_url, URL_A);
    // The signal came once for the whole attempt; the failure adds none of its own.
    EXPECT_EQ(changed.count(), 1);
    // A refused loadfile is followed by a second attempt through play(). That fails as well, so
    // both lines are logged, once each.
    EXPECT_EQ(c.log.filter(QStringLiteral("Failed to loadfile, trying play(): ")).size(), 1);
    EXPECT_EQ(c.log.filter(QStringLiteral("Failed to play: ")).size(), 1);

    // A stream that loaded but would not play gets another text than a refused load: "change" in
    // place of "retry". The URL stays in both cases.
    c.cell->_on_playback_failed();
    EXPECT_EQ(c.panel(), QStringLiteral("Cell 3\n\nStream unavailable\nRight-click to change"));
    EXPECT_EQ(c.cell->channel_url, URL_A);
    EXPECT_EQ(changed.count(), 1);
}

TEST(MultiviewCell, ChromeBorderAndBadge) {
    Cell c;
    // The badge checks below count on this size.
    c.cell->resize(200, 150);
    c.cell->set_chrome_visible(true); // already so: nothing is set
    EXPECT_EQ(c.cell->styleSheet(), QStringLiteral("MultiViewCell { border: 2px solid #333; }"));

    c.cell->set_chrome_visible(false);
    // The active state is remembered while the chrome is hidden: no border is drawn now, and the
    // green one appears when the chrome comes back.
    c.cell->set_active(true);
    EXPECT_EQ(c.cell->styleSheet(), QStringLiteral("MultiViewCell { border: none; }"));
    // A stream given while the chrome is hidden leaves the badge hidden.
    c.cell->play_stream(
        URL_A, QStringLiteral("A channel with a very long name indeed, longer than the cell"));
    EXPECT_TRUE(c.cell->name_label->isHidden());
    c.cell->set_chrome_visible(true);
    EXPECT_EQ(c.cell->styleSheet(), QStringLiteral("MultiViewCell { border: 2px solid #4CAF50; }"));
    EXPECT_FALSE(c.cell->name_label->isHidden());
    const QRect badge = c.cell->name_label->geometry();
    // The long name is cut to the cell's width less 10 pixels on each side: 200 - 20 = 180.
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the edge, 10
    // pixels above the cell's.
    EXPECT_EQ(badge.width(), 180);
    EXPECT_EQ(badge.x(), 10);
    EXPECT_EQ(badge.bottom() + 1, 150 - 10);

    // A short name is centred, the odd pixel on the right.
    c.cell->stop_stream();
    c.cell->play_stream(URL_B, QStringLiteral("B"));
    spin(250);
    const QRect b = c.cell->name_label->geometry();
    // Integer division puts the odd pixel on the right. A badge 31 wide starts at 169 / 2 = 84 and
    // leaves 85 after it; right() is the last column inside, hence the - 1 below.
    EXPECT_EQ(b.x(), (200 - b.width()) / 2);
    EXPECT_GE(200 - b.right() - 1, b.x());

    // No name: the badge stays where it was.
    c.cell->stop_stream();
    c.cell->_position_name_label();
    EXPECT_EQ(c.cell->name_label->geometry(), b);

    // Bringing the chrome back must not show an empty badge on a cell without a stream.
    Cell empty;
    empty.cell->set_chrome_visible(false);
    empty.cell->set_chrome_visible(true);
    EXPECT_TRUE(empty.cell->name_label->isHidden());
}

TEST(MultiviewCell, MouseInput) {
    Cell c;
    QSignalSpy clicked(c.cell.get(), &MultiViewCell::clicked);
    QSignalSpy right(c.cell.get(), &MultiViewCell::right_clicked);
    // The middle button raises neither signal.
    QTest::mousePress(c.cell.get(), Qt::MiddleButton, {}, QPoint(1, 1));
    EXPECT_EQ(clicked.count() + right.count(), 0);
    QTest::mousePress(c.cell.get(), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(clicked.count(), 1);
    QTest::mousePress(c.cell.get(), Qt::RightButton, {}, QPoint(1, 1));
    ASSERT_EQ(right.count(), 1);
    // The signal carries a screen position, not one inside the cell.
    EXPECT_EQ(right[0][0].toPoint(), c.cell->mapToGlobal(QPoint(1, 1)));
    // The player's right click passes its position on unchanged.
    emit c.cell->player_widget->rightClicked(QPoint(700, 80));
    ASSERT_EQ(right.count(), 2);
    // The position lies beyond the cell's 320 pixels of width and still arrives as it was sent.
    EXPECT_EQ(right[1][0].toPoint(), QPoint(700, 80));
    EXPECT_EQ(c.log.filter(QStringLiteral("MPV right-click at ")).size(), 1);
}

TEST(MultiviewCell, LoadingTextAndItsTimeout) {
    Cell c;
    c.cell->_hide_loading(); // before any loading: just hides
    EXPECT_TRUE(c.cell->placeholder->isHidden());
    // The timer is made by the first _show_loading(), so _hide_loading() has to cope with there
    // being none.
    EXPECT_EQ(c.cell->_loading_timeout, nullptr);
    c.cell->_show_loading(QStringLiteral("N"));
    ASSERT_NE(c.cell->_loading_timeout, nullptr);
    EXPECT_TRUE(c.cell->_loading_timeout->isActive());
    EXPECT_EQ(c.cell->_loading_timeout->interval(), 20000);
    EXPECT_TRUE(c.cell->_loading_timeout->isSingleShot());
    EXPECT_FALSE(c.cell->placeholder->isHidden());
    c.cell->_loading_timeout->start(1); // as if the 20 s had passed
    // The panel goes when the time is up, although no start of playback was reported.
    EXPECT_TRUE(wait_until([&] { return c.cell->placeholder->isHidden(); }, 1000));
}

} // namespace
