// The grid with real libmpv players under the X server, playing streams of the loopback test
// server: the players start in the cells' windows, a stream that ends is reloaded on the
// back-off schedule, and hidden cells go on playing while one cell is maximised.
#include "base/spare_threads.h"
#include "multiview/multiview_cell.h"
#include "multiview/multiview_widget.h"
#include "platform/app_constants.h"
#include "platform/x11_errors.h"
#include "support/coloured_share.h"
#include "support/queued_spy.h"
#include "support/spy_wait.h"
#include "support/test_http_server.h"
#include "support/test_media.h"
#include "support/wait_until.h"
#include "support/x_server.h"
#include "video/fake_libmpv.h"
#include "video/mpv_player.h"
#include "video/mpv_widget.h"
#include "video/player_handle.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <condition_variable>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

QString short_clip() {
    return test_media::make(QStringLiteral("mv_short.ts"),
                            {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QStringLiteral("testsrc=size=320x240:rate=25:duration=1.5"),
                             QStringLiteral("-c:v"), QStringLiteral("mpeg2video"),
                             QStringLiteral("-f"), QStringLiteral("mpegts")});
}

// The first packets of the short clip, base64: the stream's tables and the start of its first
// picture.
std::string stream_head_b64() {
    QFile in(short_clip());
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return in.read(188 * 12).toBase64().toStdString();
}

// The share of strongly coloured pixels on the screen over `widget`.
double screen_colour(QWidget* widget) {
    return coloured_share(grab_own_window(widget), 4);
}

// A window holding a grid, its players started as the main window starts them (from `api`, the
// real libmpv when none is given), and the test waits until every cell has taken its player.
struct GridWindow {
    explicit GridWindow(const char* layout, const MpvApi* api = nullptr, bool wait = true) {
        window = std::make_unique<QWidget>();
        window->resize(800, 600);
        grid =
            new MultiViewWidget(window.get(), true, [this](const QString& tag, const QString& msg) {
                std::lock_guard lock(mutex);
                log << tag + QLatin1Char(' ') + msg;
            });
        grid->setup_grid(*multiview_layout(QString::fromLatin1(layout)));
        grid->setGeometry(window->rect());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
        if (api)
            for (MultiViewCell* cell : grid->cells)
                cell->player_widget->player_api = [api] { return api; };
        grid->start_players();
        if (!wait)
            return;
        // Made one after another on a worker, each taken by its cell as it comes.
        EXPECT_TRUE(wait_until(
            [this] { return count(QStringLiteral("[MultiViewWidget] Started ")) == 1; }, 30000));
        for (MultiViewCell* cell : grid->cells) {
            EXPECT_TRUE(cell->player_widget->player());
            // The test machine has no sound device.
            cell->player_widget->player()->set_property(QStringLiteral("ao"),
                                                        QStringLiteral("null"));
        }
    }
    ~GridWindow() {
        if (grid)
            grid->cleanup();
    }
    int count(const QString& part) {
        std::lock_guard lock(mutex);
        return static_cast<int>(log.filter(part).size());
    }
    QStringList lines(const QString& part) {
        std::lock_guard lock(mutex);
        return log.filter(part);
    }
    MultiViewCell* cell(int i) const { return grid->cells[i]; }
    double time_pos(int i) const {
        const auto v = cell(i)->player_widget->player()->get_property(QStringLiteral("time-pos"));
        return v ? v->toDouble() : -1.0;
    }

    // The log outlives the window: the players' event threads write to it until they end.
    std::mutex mutex;
    QStringList log;
    std::unique_ptr<QWidget> window;
    QPointer<MultiViewWidget> grid;
};

// Whether every cell of `cells` has gone within `ms` milliseconds, the event loop turning.
bool cells_gone(const QList<QPointer<MultiViewCell>>& cells, int ms) {
    return wait_until(
        [&] {
            return std::all_of(cells.begin(), cells.end(),
                               [](const auto& c) { return c.isNull(); });
        },
        ms);
}

class MultiviewMpvTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = new TestHttpServer();
        server->set_route(QStringLiteral("/live.ts"),
                          {{"body_file", test_media::mpegts().toStdString()},
                           {"headers", {{"Content-Type", "video/mp2t"}}}});
        server->set_route(QStringLiteral("/short.ts"),
                          {{"body_file", short_clip().toStdString()},
                           {"headers", {{"Content-Type", "video/mp2t"}}}});
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override { SKIP_OR_FAIL_IN_CI(x_server::missing_xcb()); }
    static TestHttpServer* server;
};
TestHttpServer* MultiviewMpvTest::server = nullptr;

TEST_F(MultiviewMpvTest, CellsPlayServedStreamsMutedInTheirOwnWindows) {
    GridWindow g("2x2");
    EXPECT_EQ(g.count(QStringLiteral("[MultiViewWidget] Started 4 players")), 1);
    for (int i = 0; i < 4; ++i) {
        // Sent without waiting: it reaches the core in turn.
        EXPECT_TRUE(wait_until([&] {
            return g.cell(i)
                ->player_widget->player()
                ->get_property(QStringLiteral("mute"))
                ->toBool();
        }));
        // The player draws into the cell's native window.
        EXPECT_EQ(
            g.cell(i)->player_widget->player()->get_property(QStringLiteral("wid"))->toLongLong(),
            static_cast<qint64>(g.cell(i)->player_widget->winId()));
    }
    std::vector<std::unique_ptr<QSignalSpy>> started;
    for (int i = 0; i < 4; ++i) {
        started.push_back(
            std::make_unique<QSignalSpy>(g.cell(i)->player_widget, &MPVWidget::playbackStarted));
        g.grid->play_in_cell(i, server->url(QStringLiteral("/live.ts")),
                             QStringLiteral("Channel %1").arg(i + 1));
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(wait_until([&] { return started[static_cast<size_t>(i)]->count() > 0; }, 10000))
            << "cell " << i;
    spin(500);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(g.cell(i)->placeholder->isHidden()) << i;
        EXPECT_FALSE(g.cell(i)->name_label->isHidden()) << i;
    }
    // Each cell's picture is on the screen in its own place.
    // (a loaded machine draws the first frames late)
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(wait_until([&] { return screen_colour(g.cell(i)->player_widget) > 0.2; }, 5000))
            << "no picture in cell " << i;

    // The grid's cleanup ends every player before the cells' windows go.
    QList<QPointer<MultiViewCell>> cells;
    for (MultiViewCell* c : g.grid->cells)
        cells << c;
    g.grid->cleanup();
    for (const auto& c : cells)
        EXPECT_EQ(c->player_widget->player(), nullptr);
    EXPECT_TRUE(cells_gone(cells, 3000));
}

// A restored 3x3 grid: start_players hands the making of the nine players to a worker and
// returns; the cells take them as they come, their video outputs coming up one at a time, and
// the streams given meanwhile load then, the GUI thread waiting for none of the players' cores
// (each is busy with its output or its stream). Leaving the grid while they are made ends them
// all before the cells' windows go.
TEST_F(MultiviewMpvTest, NineCellsTakeTheirPlayersAsTheirOutputsComeUpOneAtATime) {
    auto& rec = fake_libmpv::record();
    rec.reset();
    {
        GridWindow g("3x3", fake_libmpv::api(), /*wait=*/false);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(g.cell(i)->player_widget->player(), nullptr) << "cell " << i;
            g.grid->play_in_cell(i, QStringLiteral("av://lavfi:testsrc=s=%1x10").arg(i + 1),
                                 QStringLiteral("C%1").arg(i));
        }
        EXPECT_TRUE(wait_until(
            [&] { return g.count(QStringLiteral("[MultiViewWidget] Started 9 players")) == 1; },
            20000));
        for (int i = 0; i < 9; ++i)
            EXPECT_NE(g.cell(i)->player_widget->player(), nullptr) << "cell " << i;
        EXPECT_EQ(rec.gui_waiting_calls().join(QStringLiteral(", ")).toStdString(), "");
        // The last one's output may still be coming up.
        EXPECT_TRUE(wait_until([&] { return rec.count(fake_libmpv::Step::SetUp) == 9; }, 5000));
        QStringList loaded = rec.loaded_urls();
        loaded.sort();
        QStringList expected;
        for (int i = 0; i < 9; ++i)
            expected << QStringLiteral("av://lavfi:testsrc=s=%1x10").arg(i + 1);
        EXPECT_EQ(loaded, expected);
    }
    EXPECT_EQ(rec.count(fake_libmpv::Step::Ending), 9);
    EXPECT_EQ(rec.most_at_once(), 1);

    rec.reset();
    {
        std::lock_guard lock(rec.mutex);
        rec.step_time = std::chrono::milliseconds(100);
    }
    {
        GridWindow g("3x3", fake_libmpv::api(), /*wait=*/false);
        ASSERT_TRUE(wait_until([&] { return rec.count(fake_libmpv::Step::SetUp) >= 2; }, 10000));
        g.grid->cleanup(); // some made, one being made, the rest not begun
    }
    EXPECT_GE(rec.count(fake_libmpv::Step::SetUp), 2);
    EXPECT_LT(rec.count(fake_libmpv::Step::SetUp), 9);
    EXPECT_EQ(rec.count(fake_libmpv::Step::Ending), rec.count(fake_libmpv::Step::SetUp));
    EXPECT_EQ(rec.most_at_once(), 1);
}

// The cells' windows as their players' "wid" names them, each with when it went.
struct CellWindows {
    explicit CellWindows(const QList<MultiViewCell*>& cells) {
        for (MultiViewCell* cell : cells) {
            const std::string wid =
                std::to_string(static_cast<qint64>(cell->player_widget->winId()));
            kept[wid] = cell;
            QObject::connect(cell, &QObject::destroyed,
                             [this, wid] { gone[wid] = std::chrono::steady_clock::now(); });
        }
    }
    bool all_gone() const { return gone.size() == kept.size(); }
    // Every output of these windows ended off `gui`, one at a time, before its window went.
    void expect_ended_before_their_windows(std::thread::id gui) const {
        const auto endings = fake_libmpv::record().steps_of(fake_libmpv::Step::Ending);
        EXPECT_EQ(endings.size(), kept.size());
        for (const auto& step : endings) {
            EXPECT_NE(step.thread, gui) << "player " << step.player << " ended on the GUI thread";
            const auto it = gone.find(step.wid);
            if (it == gone.end()) {
                ADD_FAILURE() << "the window of player " << step.player << " is still there";
                continue;
            }
            EXPECT_LT(step.end, it->second)
                << "the window of player " << step.player << " went before its output ended";
        }
        EXPECT_EQ(fake_libmpv::record().most_at_once(), 1);
    }
    std::map<std::string, QPointer<MultiViewCell>> kept;
    std::map<std::string, std::chrono::steady_clock::time_point> gone;
};

// Leaving the grid holds no GUI turn for the players' endings: each ends on a thread of its
// own, their outputs one at a time, while its cell's window is kept (hidden); the cells are
// freed once their players have ended. A window closed while they end waits for them.
TEST_F(MultiviewMpvTest, CellsAreKeptHiddenUntilTheirPlayersEndedOffTheGuiThread) {
    auto& rec = fake_libmpv::record();
    const std::thread::id gui = std::this_thread::get_id();
    for (const bool close_at_once : {false, true}) {
        SCOPED_TRACE(close_at_once);
        rec.reset();
        std::unique_ptr<CellWindows> windows;
        {
            GridWindow g("3x3", fake_libmpv::api());
            {
                std::lock_guard lock(rec.mutex);
                rec.step_time = std::chrono::milliseconds(60);
            }
            windows = std::make_unique<CellWindows>(g.grid->cells);
            g.grid->cleanup();
            EXPECT_TRUE(g.grid->cells.isEmpty());
            EXPECT_LT(rec.count(fake_libmpv::Step::Ending), 9);
            for (const auto& [wid, cell] : windows->kept) {
                ASSERT_FALSE(cell.isNull()) << wid;
                EXPECT_TRUE(cell->isHidden()) << wid;
            }
            if (!close_at_once) {
                EXPECT_TRUE(wait_until([&] { return windows->all_gone(); }, 10000));
                EXPECT_EQ(g.grid->players_ending(), 0);
            }
        }
        // Nothing left: every player ended, every cell gone.
        EXPECT_TRUE(windows->all_gone());
        EXPECT_EQ(MpvPlayer::live_count(), 0);
        windows->expect_ended_before_their_windows(gui);
    }
}

// A grid's players end on spare threads made before the leave (making a thread in the leave's
// turn waits for the process's memory map, for milliseconds while a grid's players are busy),
// and a thread that ended a player waits for the next work rather than exiting: the cells go
// without waiting for any thread's end.
TEST_F(MultiviewMpvTest, LeavingTheGridEndsItsPlayersOnThreadsMadeBeforeIt) {
    auto& rec = fake_libmpv::record();
    rec.reset();
    GridWindow g("2x2", fake_libmpv::api());
    // The waiting threads, each seen once: as many jobs as wait, all held until each has begun.
    spare_threads::keep_ready(spare_threads::MOST_WAITING);
    ASSERT_TRUE(
        wait_until([] { return spare_threads::waiting() == spare_threads::MOST_WAITING; }, 5000));
    std::mutex mutex;
    std::condition_variable all_in;
    std::set<std::thread::id> spares;
    {
        std::vector<SpareThread> probes;
        for (int i = 0; i < spare_threads::MOST_WAITING; ++i)
            probes.emplace_back([&] {
                std::unique_lock lock(mutex);
                spares.insert(std::this_thread::get_id());
                all_in.notify_all();
                all_in.wait_for(lock, std::chrono::seconds(10), [&] {
                    return static_cast<int>(spares.size()) == spare_threads::MOST_WAITING;
                });
            });
    }
    ASSERT_EQ(static_cast<int>(spares.size()), spare_threads::MOST_WAITING);
    ASSERT_TRUE(
        wait_until([] { return spare_threads::waiting() == spare_threads::MOST_WAITING; }, 5000));

    QList<QPointer<MultiViewCell>> cells;
    for (MultiViewCell* c : g.grid->cells)
        cells << c;
    g.grid->cleanup();
    EXPECT_TRUE(cells_gone(cells, 10000));
    ASSERT_EQ(rec.count(fake_libmpv::Step::Ending), 4);
    for (const fake_libmpv::Step& step : rec.steps_of(fake_libmpv::Step::Ending))
        EXPECT_TRUE(spares.count(step.thread))
            << "player " << step.player << " ended on a thread made in the leave";
    EXPECT_TRUE(
        wait_until([] { return spare_threads::waiting() == spare_threads::MOST_WAITING; }, 5000))
        << "the threads that ended the players wait for work again";
}

// A handler of cell_player_started that leaves the grid while further players are made and not
// taken yet: every player, the one just taken and those waiting, ends on a thread of its own,
// counted among the grid's players still ending, and the cells stay until they have.
TEST_F(MultiviewMpvTest, ALeaveFromInsideCellPlayerStartedEndsEveryPlayerOffTheGuiThread) {
    auto& rec = fake_libmpv::record();
    rec.reset();
    const std::thread::id gui = std::this_thread::get_id();
    GridWindow g("2x2", fake_libmpv::api(), /*wait=*/false);
    // Every player made and its output up before the GUI thread takes any.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (rec.count(fake_libmpv::Step::SetUp) < 4 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(rec.count(fake_libmpv::Step::SetUp), 4);
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // the maker's posts are in
    QList<QPointer<MultiViewCell>> cells;
    for (MultiViewCell* c : g.grid->cells)
        cells << c;
    int ending_after_leave = -1;
    QObject::connect(g.grid, &MultiViewWidget::cell_player_started, g.grid, [&] {
        if (ending_after_leave >= 0)
            return;
        g.grid->cleanup();
        ending_after_leave = g.grid->players_ending();
    });
    EXPECT_TRUE(wait_until([&] { return ending_after_leave >= 0; }, 5000));
    EXPECT_GE(ending_after_leave, 1);
    EXPECT_TRUE(wait_until([&] { return rec.count(fake_libmpv::Step::Ending) == 4; }, 10000));
    EXPECT_TRUE(wait_until([&] { return g.grid->players_ending() == 0; }, 5000));
    for (const fake_libmpv::Step& step : rec.steps_of(fake_libmpv::Step::Ending))
        EXPECT_NE(step.thread, gui) << "player " << step.player << " ended on the GUI thread";
    EXPECT_TRUE(cells_gone(cells, 5000));
    EXPECT_EQ(rec.most_at_once(), 1);
}

// The cells' event threads are stopped off the GUI thread too: with every cell's event thread
// busy in a handler (one waiting for its player's core, say), leaving the grid returns at once,
// and the players end once their handlers are done.
TEST_F(MultiviewMpvTest, LeavingTheGridWaitsForNoCellsEventThread) {
    auto& rec = fake_libmpv::record();
    rec.reset();
    GridWindow g("2x2", fake_libmpv::api());
    std::mutex mutex;
    std::condition_variable cv;
    bool released = false;
    std::atomic<int> busy{0};
    std::atomic<int> done{0};
    for (MultiViewCell* c : g.grid->cells) {
        auto* mpv = dynamic_cast<MpvPlayer*>(c->player_widget->player());
        ASSERT_TRUE(mpv);
        mpv->on_event(MPV_EVENT_IDLE, [&](const MpvEvent&) {
            ++busy;
            std::unique_lock lock(mutex);
            cv.wait_for(lock, std::chrono::seconds(3), [&] { return released; });
            ++done;
        });
        fake_libmpv::post_event(mpv->raw_handle(), MPV_EVENT_IDLE);
    }
    ASSERT_TRUE(wait_until([&] { return busy == 4; }, 5000));
    QList<QPointer<MultiViewCell>> cells;
    for (MultiViewCell* c : g.grid->cells)
        cells << c;
    g.grid->cleanup();
    const int done_when_left = done;
    const int ended_when_left = rec.count(fake_libmpv::Step::Ending);
    {
        std::lock_guard lock(mutex);
        released = true;
    }
    cv.notify_all();
    EXPECT_EQ(done_when_left, 0) << "the leave waited for a cell's event thread";
    EXPECT_EQ(ended_when_left, 0);
    EXPECT_TRUE(cells_gone(cells, 10000));
    EXPECT_EQ(rec.count(fake_libmpv::Step::Ending), 4);
    EXPECT_EQ(MpvPlayer::live_count(), 0);
}

// A cell's stream goes to its player only once the player's video output is up: libmpv makes
// a force-window output only after a stream sent before it has opened, and the gate, held until
// the output is up, would keep every later cell waiting for that opening.
TEST_F(MultiviewMpvTest, ACellsStreamIsSentOnlyOnceItsPlayersOutputIsUp) {
    auto& rec = fake_libmpv::record();
    rec.reset();
    {
        std::lock_guard lock(rec.mutex);
        rec.hold = true;
    }
    {
        GridWindow g("2x2", fake_libmpv::api(), /*wait=*/false);
        for (int i = 0; i < 4; ++i)
            g.grid->play_in_cell(i, QStringLiteral("av://lavfi:testsrc=s=%1x10").arg(i + 1),
                                 QStringLiteral("C%1").arg(i));
        ASSERT_TRUE(wait_until([&] { return rec.initialize_order().size() == 1; }, 10000));
        spin(300); // the first output held coming up
        EXPECT_TRUE(rec.loaded_urls().isEmpty());
        EXPECT_EQ(g.cell(0)->player_widget->player(), nullptr);
        rec.release();
        EXPECT_TRUE(wait_until(
            [&] { return g.count(QStringLiteral("[MultiViewWidget] Started 4 players")) == 1; },
            20000));
        EXPECT_TRUE(wait_until([&] { return rec.loaded_urls().size() == 4; }, 5000));
        EXPECT_EQ(rec.early_loads(), 0);
    }
    EXPECT_EQ(rec.count(fake_libmpv::Step::Ending), 4);
    EXPECT_EQ(rec.most_at_once(), 1);
}

// Closing the window without the grid's cleanup: each cell ends its player before the cell's
// native window goes (a late unmap of a destroyed window is an X error).
TEST_F(MultiviewMpvTest, DeletingTheWindowEndsThePlayersBeforeTheirWindows) {
    auto g = std::make_unique<GridWindow>("1+2_left");
    QSignalSpy started(g->cell(2)->player_widget, &MPVWidget::playbackStarted);
    for (int i = 0; i < 3; ++i)
        g->grid->play_in_cell(i, server->url(QStringLiteral("/live.ts")), QStringLiteral("L"));
    ASSERT_TRUE(wait_for_records(started, 1, 10000));
    const int errors = x11_errors::errors_seen();
    g->window.reset();
    EXPECT_TRUE(g->grid.isNull());
    spin(300);
    EXPECT_EQ(x11_errors::errors_seen(), errors) << "an output ended after its window";
}

// Each way a grid ends or replaces its players while others play on ends their outputs before
// the cells' windows go: none of them meets an X error.
TEST_F(MultiviewMpvTest, NoWayOfEndingACellsPlayerMeetsAnXError) {
    GridWindow g("2x2");
    const auto play_all = [&] {
        for (int i = 0; i < g.grid->cell_count; ++i)
            g.grid->play_in_cell(
                i, QStringLiteral("av://lavfi:testsrc=size=160x90:rate=%1").arg(20 + i),
                QStringLiteral("C%1").arg(i));
        for (int i = 0; i < g.grid->cell_count; ++i)
            ASSERT_TRUE(wait_until(
                [&] {
                    PlayerHandle* p = g.cell(i)->player_widget->player();
                    return p && p->get_property(QStringLiteral("vo-configured"))
                                    .value_or(false)
                                    .toBool();
                },
                15000))
                << "cell " << i;
    };
    play_all();
    const struct {
        const char* how;
        std::function<void()> end;
    } ways[] = {
        {"a cell's stream changed",
         [&] {
             QSignalSpy started(g.cell(1)->player_widget, &MPVWidget::playbackStarted);
             g.grid->play_in_cell(1, server->url(QStringLiteral("/live.ts")), QStringLiteral("L"));
             ASSERT_TRUE(wait_for_records(started, 1, 10000));
         }},
        {"a layout change",
         [&] {
             QList<QPointer<MultiViewCell>> old;
             for (MultiViewCell* c : g.grid->cells)
                 old << c;
             g.grid->setup_grid(*multiview_layout(QStringLiteral("1x2_horizontal")));
             g.grid->start_players();
             ASSERT_TRUE(wait_until(
                 [&] { return g.count(QStringLiteral("[MultiViewWidget] Started 2 ")) == 1; },
                 30000));
             ASSERT_TRUE(cells_gone(old, 10000));
             for (MultiViewCell* c : g.grid->cells)
                 c->player_widget->player()->set_property(QStringLiteral("ao"),
                                                          QStringLiteral("null"));
             play_all();
         }},
        {"the grid's leave",
         [&] {
             QList<QPointer<MultiViewCell>> cells;
             for (MultiViewCell* c : g.grid->cells)
                 cells << c;
             g.grid->cleanup();
             g.grid->delete_when_players_ended();
             ASSERT_TRUE(cells_gone(cells, 10000));
             ASSERT_TRUE(wait_until([&] { return g.grid.isNull(); }, 5000));
         }},
    };
    for (const auto& way : ways) {
        const int errors = x11_errors::errors_seen();
        way.end();
        spin(200);
        EXPECT_EQ(x11_errors::errors_seen(), errors) << way.how;
    }
}

// A stream that ends is loaded again after 1 s, plays again, and the schedule starts over.
TEST_F(MultiviewMpvTest, AnEndedStreamIsReloadedAfterTheFirstDelay) {
    GridWindow g("1x2_horizontal");
    QSignalSpy started(g.cell(1)->player_widget, &MPVWidget::playbackStarted);
    QueuedSpy ended(g.cell(1)->player_widget, &MPVWidget::streamEnded);
    g.grid->play_in_cell(1, server->url(QStringLiteral("/short.ts")), QStringLiteral("Short"));
    ASSERT_TRUE(wait_until([&] { return started.count() >= 1; }, 10000));
    ASSERT_TRUE(wait_until([&] { return ended.count() >= 1; }, 10000));
    QElapsedTimer since_end;
    since_end.start();
    EXPECT_TRUE(wait_until([&] { return g.cell(1)->_reconnect_timer->isActive(); }, 1000));
    EXPECT_EQ(g.cell(1)->placeholder->text(), QStringLiteral("Short\n\nReconnecting..."));
    EXPECT_FALSE(g.cell(1)->placeholder->isHidden());
    ASSERT_TRUE(wait_until([&] { return started.count() >= 2; }, 10000));
    EXPECT_GE(since_end.elapsed(), 950);
    EXPECT_EQ(g.count(QStringLiteral("Stream ended, reconnecting in 1000 ms (attempt 1)")), 1);
    EXPECT_EQ(g.count(QStringLiteral("Reconnecting: Short")), 1);
    EXPECT_EQ(g.cell(1)->_reconnect_attempt, 0);
    EXPECT_TRUE(g.cell(1)->placeholder->isHidden());
    // It ends again: the first delay again, not the second.
    ASSERT_TRUE(wait_until([&] { return ended.count() >= 2; }, 10000));
    spin(100);
    EXPECT_EQ(g.count(QStringLiteral("Stream ended, reconnecting in 1000 ms (attempt 1)")), 2);
    EXPECT_EQ(g.count(QStringLiteral("reconnecting in 2000 ms")), 0);
    // Cell 0 was never given a stream and stayed idle.
    EXPECT_EQ(g.cell(0)->placeholder->text(),
              QStringLiteral("Cell 1\n\nRight-click to add stream"));
}

// The server stops serving the stream: every reload ends at once, five of them at the growing
// delays, then the cell gives up.
TEST_F(MultiviewMpvTest, AStreamThatDoesNotComeBackIsGivenUpAfterFiveReloads) {
    GridWindow g("1x2_vertical");
    MultiViewCell* cell = g.cell(0);
    QSignalSpy started(cell->player_widget, &MPVWidget::playbackStarted);
    const QString path = QStringLiteral("/going.ts");
    server->set_route(path, {{"body_file", short_clip().toStdString()},
                             {"headers", {{"Content-Type", "video/mp2t"}}}});
    g.grid->play_in_cell(0, server->url(path), QStringLiteral("Going"));
    ASSERT_TRUE(wait_until([&] { return started.count() >= 1; }, 10000));
    // From now on the server sends only the stream's first packets: no whole picture, and the
    // stream ends at once.
    server->set_route(
        path, {{"body_b64", stream_head_b64()}, {"headers", {{"Content-Type", "video/mp2t"}}}});
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(wait_until([&] { return g.count(QStringLiteral("giving up")) > 0; }, 60000))
        << g.lines(QStringLiteral("[MultiViewCell 0]")).join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(t.elapsed(), 30000 - 500);
    for (int step = 0; step < 5; ++step)
        EXPECT_EQ(g.count(QStringLiteral("reconnecting in %1 ms (attempt %2)")
                              .arg(MultiViewCell::RECONNECT_DELAYS_MS[static_cast<size_t>(step)])
                              .arg(step + 1)),
                  1);
    EXPECT_EQ(g.count(QStringLiteral("Stream did not come back after 5 attempts, giving up")), 1);
    EXPECT_EQ(cell->placeholder->text(),
              QStringLiteral("Cell 1\n\nStream unavailable\nRight-click to change"));
    EXPECT_FALSE(cell->placeholder->isHidden());
    EXPECT_EQ(started.count(), 1);
}

// While one cell fills the grid the hidden ones keep playing, and nothing is reloaded.
TEST_F(MultiviewMpvTest, HiddenCellsKeepPlayingWhileOneIsMaximised) {
    GridWindow g("2x2");
    std::vector<std::unique_ptr<QSignalSpy>> started;
    for (int i = 0; i < 4; ++i) {
        started.push_back(
            std::make_unique<QSignalSpy>(g.cell(i)->player_widget, &MPVWidget::playbackStarted));
        g.grid->play_in_cell(i, server->url(QStringLiteral("/live.ts")),
                             QStringLiteral("C%1").arg(i));
    }
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(
            wait_until([&] { return started[static_cast<size_t>(i)]->count() > 0; }, 10000));
    const QStringList before = g.lines(QStringLiteral("Playing: "));
    g.grid->maximize_cell(1, true);
    QCoreApplication::processEvents();
    std::array<double, 4> t0{};
    for (int i = 0; i < 4; ++i)
        t0[static_cast<size_t>(i)] = g.time_pos(i);
    spin(1200);
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(g.time_pos(i), t0[static_cast<size_t>(i)] + 0.5) << "cell " << i;
        EXPECT_EQ(g.cell(i)->isHidden(), i != 1);
    }
    EXPECT_TRUE(wait_until([&] { return screen_colour(g.cell(1)->player_widget) > 0.2; }, 5000));
    g.grid->restore_grid();
    spin(300);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(g.cell(i)->isVisible());
        EXPECT_EQ(started[static_cast<size_t>(i)]->count(), 1) << i;
        EXPECT_FALSE(
            g.cell(i)->player_widget->player()->get_property(QStringLiteral("pause"))->toBool());
    }
    EXPECT_EQ(g.lines(QStringLiteral("Playing: ")), before);
}

} // namespace
