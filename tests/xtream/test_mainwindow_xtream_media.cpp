// End to end with the test Xtream server and a real player: a live channel opened from its
// category, and a film and an episode played from their detail pages, whose stop returns to
// that page.
#include "browser/channel_model.h"
#include "guide/guide_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "support/fake_prompter.h"
#include "support/test_xtream_server.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "video/mpv_widget.h"
#include "xtream/xtream_state.h"

#include <QDir>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

QString Q(const char* s) {
    return QString::fromUtf8(s);
}

class XtreamMedia : public WindowTest {};

TEST_F(XtreamMedia, LiveChannelAndFilmPlay) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X server";
    TestXtreamServer xt;
    ASSERT_TRUE(xt.http.running());

    open_window();
    w->_guide->_epg_startup_sweep_delay_ms = 0;
    w->setGeometry(100, 100, 960, 540);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->load_xtream_account(Q("Acc"), xt.username, xt.password, xt.server_url());

    auto open = [&](const char* text) {
        QListWidgetItem* r = list_row(w->sidebar, Q(text));
        ASSERT_TRUE(r) << text;
        w->on_sidebar_clicked(r);
        ASSERT_TRUE(wait_until([&] { return w->_xtream->list_workers.isEmpty(); }));
        QCoreApplication::processEvents();
    };
    open("LIVE TV");
    open("News");
    QListWidgetItem* live = list_row(w->sidebar, Q("News One"));
    ASSERT_TRUE(live);
    w->on_sidebar_clicked(live);
    ASSERT_TRUE(wait_until([&] { return w->videoWidget->playback_started.load(); }, 20000));
    // The playing channel names the window; a place the user browses on to names it first.
    EXPECT_EQ(w->windowTitle(), Q("News One"));
    w->on_back_clicked();
    EXPECT_EQ(w->windowTitle(), Q("LIVE TV"));
    w->on_back_clicked();
    EXPECT_EQ(w->_xtream->xtream_level, Q("root"));
    EXPECT_EQ(w->windowTitle(), Q("Xtream API"));
    w->_stop_playback();
    EXPECT_EQ(w->rightStack->currentIndex(), 0);

    // The film's Watch on its detail page plays the served film; Stop brings the page back.
    w->_xtream->detail_context = {{"type", "movie"}};
    w->_clear_detail_view();
    const QString film = w->_xtream_build_url(Q("vod"), 55, Q("mkv"));
    w->_set_detail_watch_callback([&] { w->_play_single_source(film, Q("A Film")); });
    w->_show_detail_page();
    w->detailWatchButton->click();
    EXPECT_EQ(w->rightStack->currentIndex(), 0);
    ASSERT_TRUE(wait_until([&] { return w->videoWidget->playback_started.load(); }, 20000));
    EXPECT_TRUE(w->_xtream->detail_return_active);
    w->_stop_playback();
    EXPECT_EQ(w->rightStack->currentIndex(), 1);
    EXPECT_TRUE(w->_xtream->showing_detail);
    EXPECT_TRUE(prompts.calls.isEmpty());

    // The series page opens its first episode; Watch plays the served episode and Stop brings
    // the page back.
    w->show_series_detail_page("7", Q("A Series"), Json::object());
    ASSERT_TRUE(wait_until([&] { return w->_xtream->detail_workers.isEmpty(); }));
    QCoreApplication::processEvents();
    ASSERT_EQ(w->rightStack->currentIndex(), 1);
    ASSERT_TRUE(w->detailWatchButton->isEnabled());
    w->detailWatchButton->click();
    ASSERT_TRUE(wait_until([&] { return w->videoWidget->playback_started.load(); }, 20000));
    EXPECT_EQ(w->windowTitle(), Q("Pilot"));
    w->_stop_playback();
    EXPECT_EQ(w->rightStack->currentIndex(), 1);
    EXPECT_TRUE(prompts.calls.isEmpty());
    w->close();
}

} // namespace
