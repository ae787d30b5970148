// A real right click through the X server on a video that plays with real libmpv opens the
// video context menu once.
#include "mainwindow/mainwindow.h"
#include "support/spy_wait.h"
#include "support/test_media.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "support/x_server.h"
#include "video/mpv_widget.h"
#include "video/player_handle.h"

#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class VideoMenuX : public WindowTest {
protected:
    void SetUp() override {
        SKIP_OR_FAIL_IN_CI(x_server::missing_xcb());
        SKIP_OR_FAIL_IN_CI(x_server::missing_program(u"xdotool"_s));
        WindowTest::SetUp();
        open_window();
        w->setWindowTitle(u"video menu test"_s);
        w->setGeometry(150, 150, 960, 600);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        ASSERT_TRUE(w->videoWidget->player());
    }
    void TearDown() override {
        if (w)
            w->close();
        w.reset();
    }
};

// Clicks the right button at a screen point through the X server, without running our event
// loop; then waits until our connection has surely read the events.
bool x_right_click(const QPoint& global) {
    const int rc =
        QProcess::execute(u"xdotool"_s, {u"mousemove"_s, QString::number(global.x()),
                                         QString::number(global.y()), u"click"_s, u"3"_s});
    QThread::msleep(200);
    return rc == 0;
}

TEST_F(VideoMenuX, ARealRightClickOnAPlayingVideoOpensOneMenu) {
    w->videoWidget->player()->set_property(u"ao"_s, u"null"_s);
    QSignalSpy started(w->videoWidget, &MPVWidget::playbackStarted);
    w->_play_channel(test_media::matroska(), u"Menu test"_s);
    ASSERT_TRUE(wait_for_records(started, 1, 10000));

    int popups = 0;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QMenu* m = w->_active_video_menu.data();
        if (!m || !m->isVisible() || m->property("seen_by_test").toBool())
            return;
        m->setProperty("seen_by_test", true);
        ++popups;
        // Left open for a moment, as a user reads it; then dismissed.
        QTimer::singleShot(300, m, [m] { m->close(); });
    });
    poll.start();

    // Windows of tests beside this one may cover ours for a moment: try again until a click
    // is seen to open anything at all.
    const QPoint target = w->videoWidget->mapToGlobal(w->videoWidget->rect().center());
    for (int attempt = 0; attempt < 5 && popups == 0; ++attempt) {
        SCOPED_TRACE(attempt);
        w->raise();
        w->activateWindow();
        QTest::qWait(200);
        ASSERT_TRUE(x_right_click(target));
        wait_until([&] { return popups > 0; }, 2000);
    }
    ASSERT_EQ(popups, 1) << "no popup opened";
    // The click's release and context-menu event, and anything queued, open nothing more.
    QTest::qWait(1500);
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(w->_active_video_menu.isNull());
}

} // namespace
