// Leaving a 3x3 grid of real libmpv players gives their memory back: with the process prepared
// as the program prepares it, resident memory with one player again comes back within a few
// players' buffers of what one player alone took. Its own process, so that nothing else the
// process did counts (needs the X server).
#include "multiview/multiview_cell.h"
#include "multiview/multiview_widget.h"
#include "support/sanitizer.h"
#include "support/test_http_server.h"
#include "support/test_media.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "support/x_server.h"
#include "video/mpv_player.h"
#include "video/mpv_widget.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// Resident memory of this process in MB (-1 when /proc cannot be read).
double resident_mb() {
    QFile f(u"/proc/self/status"_s);
    if (!f.open(QIODevice::ReadOnly))
        return -1.0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).simplified().split(' ').value(0).toDouble() / 1024.0;
    return -1.0;
}

class MultiviewMemory : public WindowTest {
protected:
    void SetUp() override {
        SKIP_OR_FAIL_IN_CI(x_server::missing_xcb());
        test_media::use_null_alsa_default(QDir::homePath());
        for (int i = 0; i < 9; ++i)
            server.set_route(u"/live%1.ts"_s.arg(i),
                             {{"body_file", test_media::mpegts().toStdString()},
                              {"never_end", true},
                              {"chunk_size", 32768},
                              {"chunk_delay", 0.05},
                              {"headers", {{"Content-Type", "video/mp2t"}}}});
        WindowTest::SetUp();
        open_window();
        w->setGeometry(40, 40, 1280, 760);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    void TearDown() override {
        WindowTest::TearDown();
        server.release_stalls();
    }
    QString url(int i) const { return server.url(u"/live%1.ts"_s.arg(i)); }
    // The main player plays the first stream for a while.
    void play_one() {
        w->_play_channel(url(0), u"Stream 1"_s);
        ASSERT_TRUE(wait_until([&] { return w->videoWidget->playback_started.load(); }, 15000));
        QTest::qWait(2000);
    }
    bool all_cells_started() const {
        const auto& cells = w->multiview_widget->cells;
        return std::all_of(cells.begin(), cells.end(), [](MultiViewCell* c) {
            return c->player_widget->playback_started.load();
        });
    }

    TestHttpServer server;
};

} // namespace

TEST_F(MultiviewMemory, LeavingANineCellGridComesBackNearOnePlayer) {
    play_one();
    const double one_player = resident_mb();
    ASSERT_GT(one_player, 0.0);

    Json streams = Json::array();
    for (int i = 0; i < 9; ++i)
        streams.push_back({{"url", url(i).toStdString()},
                           {"name", u"Stream %1"_s.arg(i + 1).toStdString()},
                           {"logo", ""}});
    const Json state = {{"layout_id", "3x3"}, {"streams", streams}, {"active_cell", 0}};
    // Twice in and out, as a user trying grids does; the second grid's players may reuse what
    // the first left.
    for (int round = 0; round < 2; ++round) {
        w->_restore_multiview_state(state);
        ASSERT_TRUE(w->multiview_widget);
        ASSERT_EQ(w->multiview_widget->cells.size(), 9);
        ASSERT_TRUE(wait_until([&] { return all_cells_started(); }, 20000)) << "round " << round;
        QTest::qWait(1500);
        w->_exit_multiview(false, false);
        ASSERT_FALSE(w->multiview_active);
        QTest::qWait(700);
    }
    play_one();
    // The idle clip's player, shown between the grid and the stream, goes soon after it hides.
    EXPECT_TRUE(wait_until([] { return MpvPlayer::live_count() == 1; }, 5000))
        << MpvPlayer::live_count() << " players alive with one playing";
    const double after = resident_mb();
    // What a few decoder and cache buffers of one player add; nine players' worth is 500 MB
    // and more.
    const double margin = 150.0;
    if (RSS_IS_THE_CODES) {
        EXPECT_LE(after - one_player, margin)
            << "one player: " << one_player << " MB; after leaving the grid: " << after << " MB";
    }
}
