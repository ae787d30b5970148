// Multiview under the X server with fake players in real windows: the cursor blanked in full
// screen over every cell's own native player window, read back from the server, and a real
// double click on a cell's border sent through the server.
#include "multiview/fake_cell_players.h"
#include "multiview/multiview_cell.h"
#include "multiview/multiview_state.h"
#include "multiview/multiview_widget.h"
#include "multiview/x_cursor.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "support/x_server.h"
#include "video/fake_player.h"
#include "video/mpv_widget.h"
#include "window_modes/mode_state.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <xcb/xproto.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The toolkit's questions to the X server for the pointer's place made on the GUI thread while
// counted: each is a round trip.
std::atomic<bool> counting_pointer_queries{false};
std::atomic<int> pointer_queries{0};

} // namespace

// Seen before libxcb's own (the test exports it): counts, then asks libxcb.
extern "C" xcb_query_pointer_cookie_t xcb_query_pointer(xcb_connection_t* c, xcb_window_t window) {
    using Query = xcb_query_pointer_cookie_t (*)(xcb_connection_t*, xcb_window_t);
    static const Query next = reinterpret_cast<Query>(dlsym(RTLD_NEXT, "xcb_query_pointer"));
    if (counting_pointer_queries && qApp && QThread::currentThread() == qApp->thread())
        ++pointer_queries;
    return next(c, window);
}

namespace {

class MultiviewX : public WindowTest {
protected:
    void SetUp() override {
        SKIP_OR_FAIL_IN_CI(x_server::missing_xcb());
        SKIP_OR_FAIL_IN_CI(x_server::missing_program(u"xdotool"_s));
        WindowTest::SetUp();
        open_window();
        w->setWindowTitle(u"multiview x test"_s);
        w->setGeometry(100, 100, 1000, 640);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->videoWidget->cleanup();
        w->videoWidget->set_player(std::make_unique<FakePlayer>());
        start_fake_cell_players(fake_cells, [this] { return w.get(); });
        w->_enter_multiview_layout(u"2x2"_s);
        ASSERT_TRUE(w->multiview_active);
        QTest::qWait(300);
    }
    void TearDown() override {
        fake_cells.stop();
        close_window();
    }
    MultiViewCell* cell(int i) const { return w->multiview_widget->cells.at(i); }
    // Runs xdotool with `args` without our event loop, then lets the events arrive.
    static bool xdotool(const QStringList& args) {
        const int rc = QProcess::execute(u"xdotool"_s, args);
        QThread::msleep(150);
        QTest::qWait(300);
        return rc == 0;
    }
    static bool move_to(const QPoint& global) {
        return xdotool({u"mousemove"_s, QString::number(global.x()), QString::number(global.y())});
    }

    QTimer fake_cells;
};

TEST_F(MultiviewX, InFullScreenTheCursorVanishesOverEveryCellsPlayerWindow) {
    w->toggle_fullscreen();
    ASSERT_TRUE(w->is_fullscreen);
    QTest::qWait(500);
    for (int i : {0, 3}) {
        SCOPED_TRACE(i);
        MPVWidget* player = cell(i)->player_widget;
        ASSERT_TRUE(player->internalWinId()) << "the cell's player has a window of its own";
        // Windows of tests beside this one may lie over ours for a moment: the pointer must be
        // over the cell's own window before its cursor says anything.
        // As once a stream plays: the idle text no longer covers the video.
        cell(i)->placeholder->hide();
        const QPoint centre = player->mapToGlobal(player->rect().center());
        const auto over_player = [&] {
            const std::vector<unsigned long> chain = x_cursor::windows_under_pointer();
            return std::find(chain.begin(), chain.end(), player->winId()) != chain.end();
        };
        ASSERT_TRUE(wait_until(
            [&] {
                w->raise();
                w->activateWindow();
                return move_to(centre) && over_player();
            },
            20000));
        const std::optional<bool> shown_blank = x_cursor::cursor_is_blank();
        ASSERT_TRUE(shown_blank.has_value()) << "no XFIXES on the display";
        EXPECT_FALSE(*shown_blank) << "the pointer shows while it moves";
        // The countdown ends: blank over the cell's own window. Each of the grid's widgets
        // holds the blank cursor itself, so no window of its own shows the arrow whatever the
        // server gives a window without a cursor.
        // The server shows the change once it has had it, however long that takes.
        const auto blank_is = [](bool blank) {
            return wait_until(
                [blank] { return x_cursor::cursor_is_blank() == std::optional<bool>(blank); },
                10000);
        };
        w->_set_cursor_hidden(true);
        EXPECT_TRUE(blank_is(true));
        for (QWidget* widget : {static_cast<QWidget*>(w->multiview_widget),
                                static_cast<QWidget*>(cell(i)), static_cast<QWidget*>(player)}) {
            EXPECT_TRUE(widget->testAttribute(Qt::WA_SetCursor))
                << widget->metaObject()->className();
            EXPECT_EQ(widget->cursor().shape(), Qt::BlankCursor);
        }
        w->_set_cursor_hidden(false);
        EXPECT_TRUE(blank_is(false));
        EXPECT_FALSE(player->testAttribute(Qt::WA_SetCursor));
    }
}

// Leaving the grid with the pointer over a cell: the cells and the grid are hidden without the
// toolkit asking the server, for each, where the pointer now is; only the main player widget's
// show asks, once. The pointer then is the main player widget's.
TEST_F(MultiviewX, LeavingWithThePointerOverACellAsksWhereThePointerIsAtMostOnce) {
    MPVWidget* player = cell(0)->player_widget;
    const QPoint centre = player->mapToGlobal(player->rect().center());
    ASSERT_TRUE(wait_until(
        [&] {
            w->raise();
            w->activateWindow();
            return move_to(centre) && cell(0)->underMouse();
        },
        20000));
    // Something to resume, so that the leave's own turn is the grid's end alone.
    w->_multiview->_multiview_original_url = u"http://127.0.0.1:9/resumed.ts"_s;
    pointer_queries = 0;
    counting_pointer_queries = true;
    w->_exit_multiview(true, false);
    counting_pointer_queries = false;
    EXPECT_FALSE(w->multiview_active);
    EXPECT_TRUE(w->videoWidget->isVisible());
    EXPECT_LE(pointer_queries.load(), 1);
    EXPECT_TRUE(wait_until([&] { return w->videoWidget->underMouse(); }, 5000));
}

TEST_F(MultiviewX, ADoubleClickOnACellsBorderMaximisesItInFullScreen) {
    MultiViewCell* target = cell(1);
    // The 2-pixel frame of the cell, outside its player widget.
    const QPoint border = target->mapToGlobal(QPoint(target->width() / 2, 1));
    ASSERT_EQ(QApplication::widgetAt(border), target);
    // Windows of tests beside this one may cover ours for a moment: try again until the click
    // is seen to do anything at all.
    for (int attempt = 0; attempt < 3 && !w->multiview_widget->is_cell_maximized(); ++attempt) {
        w->raise();
        w->activateWindow();
        QTest::qWait(200);
        ASSERT_TRUE(
            xdotool({u"mousemove"_s, QString::number(border.x()), QString::number(border.y()),
                     u"click"_s, u"--repeat"_s, u"2"_s, u"--delay"_s, u"60"_s, u"1"_s}));
        wait_until([&] { return w->multiview_widget->is_cell_maximized(); }, 2000);
    }
    ASSERT_TRUE(w->multiview_widget->is_cell_maximized());
    // Anything the double click left queued has run.
    QTest::qWait(800);
    EXPECT_TRUE(w->multiview_widget->is_cell_maximized());
    EXPECT_TRUE(w->is_fullscreen);
    EXPECT_TRUE(w->_multiview_cell_fullscreen);
}

} // namespace
