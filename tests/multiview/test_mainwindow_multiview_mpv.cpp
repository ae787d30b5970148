// Multiview end to end with real libmpv under the X server and streams served over loopback:
// four cells play, only the active one is heard, a switch to 3x3 and back keeps the streams by
// position, leaving resumes the active stream in the main player, and the saved grid comes back
// in a window made anew.
#include "config/config_state.h"
#include "multiview/multiview_cell.h"
#include "multiview/multiview_widget.h"
#include "platform/x11_probe.h"
#include "support/menu_texts.h"
#include "support/spy_wait.h"
#include "support/test_http_server.h"
#include "support/test_media.h"
#include "support/test_xtream_server.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "support/x_server.h"
#include "video/mpv_player.h"
#include "video/mpv_widget.h"
#include "video/player_handle.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class MultiviewMpv : public WindowTest {
protected:
    static void SetUpTestSuite() {
        test_media::use_null_alsa_default(QDir::homePath());
        server = new TestHttpServer();
        for (int i = 0; i < 4; ++i)
            server->set_route(u"/live%1.ts"_s.arg(i),
                              {{"body_file", test_media::mpegts().toStdString()},
                               {"never_end", true},
                               {"chunk_size", 32768},
                               {"chunk_delay", 0.05},
                               {"headers", {{"Content-Type", "video/mp2t"}}}});
    }
    static void TearDownTestSuite() {
        server->release_stalls();
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        SKIP_OR_FAIL_IN_CI(x_server::missing_xcb());
        WindowTest::SetUp();
        open_shown_window();
    }
    void open_shown_window() {
        open_window();
        ASSERT_TRUE(show_with_player(*w, u"multiview e2e test"_s, QRect(80, 80, 1100, 700)));
    }
    static QString url(int i) { return server->url(u"/live%1.ts"_s.arg(i)); }
    MultiViewCell* cell(int i) const { return w->multiview_widget->cells.at(i); }
    bool cell_muted(int i) const {
        const auto v = cell(i)->player_widget->player()->get_property(u"mute"_s);
        return v && v->toBool();
    }
    bool all_started(int count) const {
        for (int i = 0; i < count; ++i)
            if (!cell(i)->player_widget->playback_started)
                return false;
        return true;
    }
    QList<qint64> cell_windows() const {
        QList<qint64> windows;
        for (MultiViewCell* c : w->multiview_widget->cells)
            windows << static_cast<qint64>(c->player_widget->internalWinId());
        return windows;
    }
    // The windows among `windows` that the X server no longer has, while a player still lives:
    // one drawing into a window that is gone, or making its output there, can crash the
    // software GL driver. The main player draws into a window of its own (a close in multiview
    // ends it beside the cells' players), so it does not count.
    QStringList gone_under_a_player(const QList<qint64>& windows) const {
        QStringList gone;
        const int live = MpvPlayer::live_count();
        const MPVWidget* main = w ? w->videoWidget : nullptr;
        const int main_live = main && (main->player() || main->player_ending()) ? 1 : 0;
        if (live - main_live <= 0)
            return gone;
        for (const qint64 id : windows)
            if (describe_video_window(id).startsWith(u"(container not readable"_s))
                gone << QString::number(id, 16);
        return gone;
    }
    QStringList cell_urls() const {
        QStringList urls;
        for (MultiViewCell* c : w->multiview_widget->cells)
            urls << c->channel_url;
        return urls;
    }

    static TestHttpServer* server;
};
TestHttpServer* MultiviewMpv::server = nullptr;

} // namespace

TEST_F(MultiviewMpv, FourServedStreamsOneHeardSwitchBackLeaveAndRestoreAfterRestart) {
    w->_enter_multiview_layout(u"2x2"_s);
    ASSERT_TRUE(w->multiview_active);
    for (int i = 0; i < 4; ++i)
        w->on_channel_selected(i, url(i), u"Stream %1"_s.arg(i + 1), QString());
    ASSERT_TRUE(wait_until([&] { return all_started(4); }, 20000));
    QTest::qWait(300);
    EXPECT_FALSE(cell_muted(0));
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(cell_muted(i)) << "cell " << i;

    const QStringList four{url(0), url(1), url(2), url(3)};
    w->_switch_multiview_layout(u"3x3"_s);
    ASSERT_EQ(w->multiview_widget->cells.size(), 9);
    EXPECT_EQ(cell_urls().mid(0, 4), four);
    EXPECT_TRUE(cell_urls().mid(4).join(QString()).isEmpty());
    ASSERT_TRUE(wait_until([&] { return all_started(4); }, 20000));
    w->_switch_multiview_layout(u"2x2"_s);
    EXPECT_EQ(cell_urls(), four);
    ASSERT_TRUE(wait_until([&] { return all_started(4); }, 20000));

    // The third cell becomes the heard one; leaving resumes its stream in the main player.
    // The routing is sent without waiting: libmpv takes it a moment later.
    w->multiview_widget->set_active_cell(2);
    EXPECT_TRUE(wait_until([&] { return !cell_muted(2) && cell_muted(0); }, 5000));
    QSignalSpy started(w->videoWidget, &MPVWidget::playbackStarted);
    w->_exit_multiview();
    EXPECT_FALSE(w->multiview_active);
    EXPECT_TRUE(wait_for_records(started, 1, 15000));
    EXPECT_EQ(w->videoWidget->current_url.get().value_or(QString()), url(2));

    // A new window finds the saved grid and brings it back.
    close_window();
    open_shown_window();
    EXPECT_TRUE(w->restoreMultiviewAction->isEnabled());
    w->restoreMultiviewAction->trigger();
    ASSERT_TRUE(w->multiview_active);
    EXPECT_EQ(w->multiview_widget->get_layout_id(), u"2x2"_s);
    EXPECT_TRUE(wait_until([&] { return cell_urls() == four; }, 3000));
    EXPECT_EQ(w->multiview_widget->active_cell_index, 2);
    ASSERT_TRUE(wait_until([&] { return all_started(4); }, 20000));
    QTest::qWait(400);
    EXPECT_FALSE(cell_muted(2));
    EXPECT_TRUE(cell_muted(1));
}

// libmpv's pseudo-gui mode turns force-window on whatever the main player's options ask: its
// video output comes up once, after the player is made, and stays through the stop of entering
// and the resumed stream. No output comes up at the resume while the cells' outputs end.
TEST_F(MultiviewMpv, TheMainPlayersOutputStaysUpThroughMultiviewAndTheResume) {
    const auto output = [&] {
        const auto vo = w->videoWidget->player()->get_property(u"current-vo"_s);
        return vo ? vo->toString() : QString();
    };
    ASSERT_TRUE(wait_until([&] { return !output().isEmpty(); }, 10000));
    QSignalSpy started(w->videoWidget, &MPVWidget::playbackStarted);
    w->_play_channel(url(0), u"Stream 1"_s);
    ASSERT_TRUE(wait_for_records(started, 1, 15000));
    w->_enter_multiview_layout(u"2x2"_s);
    ASSERT_TRUE(w->multiview_active);
    w->on_channel_selected(1, url(1), u"Stream 2"_s, QString());
    ASSERT_TRUE(wait_until([&] { return all_started(2); }, 20000));
    EXPECT_FALSE(output().isEmpty()) << "the stop of entering ended the main player's output";
    w->multiview_widget->set_active_cell(1);
    QPointer<MultiViewWidget> grid = w->multiview_widget;
    w->_exit_multiview();
    QStringList seen;
    EXPECT_TRUE(wait_until(
        [&] {
            seen << output();
            return grid.isNull() && started.count() >= 2;
        },
        20000));
    EXPECT_FALSE(seen.contains(QString())) << "the main player's output went and came again";
    EXPECT_EQ(w->videoWidget->current_url.get().value_or(QString()), url(1));
}

// Closing the window while nine cells play: their players end off the GUI thread, and every
// player has ended, in windows that still existed, once the window is gone.
TEST_F(MultiviewMpv, ClosingTheWindowInMultiviewLeavesNoPlayer) {
    for (const bool wait_for_them : {true, false}) {
        SCOPED_TRACE(wait_for_them);
        w->_enter_multiview_layout(u"3x3"_s);
        ASSERT_TRUE(w->multiview_active);
        for (int i = 0; i < 9; ++i)
            w->multiview_widget->play_in_cell(i, url(i % 4), u"Stream %1"_s.arg(i + 1));
        ASSERT_TRUE(wait_until([&] { return all_started(9); }, 30000));
        QPointer<MultiViewWidget> grid = w->multiview_widget;
        const QList<qint64> windows = cell_windows();
        QStringList gone;
        w->close();
        gone << gone_under_a_player(windows);
        EXPECT_FALSE(w->multiview_active);
        // Left, hidden, while its players end; the window closes once they have.
        ASSERT_FALSE(grid.isNull());
        EXPECT_TRUE(grid->isHidden());
        if (wait_for_them) {
            EXPECT_TRUE(wait_until(
                [&] {
                    gone << gone_under_a_player(windows);
                    return grid.isNull() && !w->isVisible();
                },
                15000));
        }
        w.reset();
        EXPECT_TRUE(grid.isNull());
        EXPECT_EQ(MpvPlayer::live_count(), 0);
        EXPECT_TRUE(gone.isEmpty())
            << "gone under a live player: " << gone.join(u' ').toStdString();
        open_shown_window();
    }
}

// Closed while the grid's players are still being made: the one under way brings its output up
// after the close, in its cell's window, which stays until every player has ended.
TEST_F(MultiviewMpv, ClosingTheWindowWhileTheCellsPlayersAreMadeKeepsTheirWindows) {
    w->_enter_multiview_layout(u"3x3"_s);
    ASSERT_TRUE(w->multiview_active);
    QPointer<MultiViewWidget> grid = w->multiview_widget;
    const QList<qint64> windows = cell_windows();
    ASSERT_TRUE(wait_until([&] { return cell(0)->player_widget->player() != nullptr; }, 20000));
    w->close();
    QStringList gone;
    EXPECT_TRUE(wait_until(
        [&] {
            gone << gone_under_a_player(windows);
            return grid.isNull() && !w->isVisible();
        },
        15000));
    EXPECT_TRUE(gone.isEmpty()) << "gone under a live player: " << gone.join(u' ').toStdString();
    w.reset();
    EXPECT_EQ(MpvPlayer::live_count(), 0);
}

// The sound chosen in a restored grid is the main player's once the grid ends, and it is stored
// as the main player's own sound is, whichever control chose it and however the grid ends: the
// close, Exit Multi-View, Stop, a restart in place. config.json holds it then, and the next
// window's player starts with it.
TEST_F(MultiviewMpv, TheGridsSoundReachesTheFileWheneverTheGridEnds) {
    enum class Sound { WheelAndMenu, SliderAndSpeaker };
    enum class End { Close, ExitMultiView, Stop, Restart };
    const struct {
        const char* what;
        Sound sound;
        End end;
    } cases[] = {
        {"wheel and menu, close", Sound::WheelAndMenu, End::Close},
        {"slider and speaker, close", Sound::SliderAndSpeaker, End::Close},
        {"wheel and menu, exit", Sound::WheelAndMenu, End::ExitMultiView},
        {"slider and speaker, stop", Sound::SliderAndSpeaker, End::Stop},
        {"wheel and menu, restart", Sound::WheelAndMenu, End::Restart},
    };
    const QString file = QDir(get_config_dir()).filePath(u"config.json"_s);
    const auto stored = [&file] {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return nlohmann::ordered_json();
        return nlohmann::ordered_json::parse(f.readAll().toStdString(), nullptr, false);
    };
    const auto holds = [](const nlohmann::ordered_json& record, double volume, bool muted) {
        return record.is_object() && record.value("volume", nlohmann::ordered_json()) == volume &&
               record.value("muted", nlohmann::ordered_json()) == muted;
    };
    const auto player_reads = [&](const QString& name) {
        const auto v = w->videoWidget->player()->get_property(name);
        return v ? *v : QVariant();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        close_window();
        fresh_profile();
        ASSERT_TRUE(QDir().mkpath(get_config_dir()));
        nlohmann::ordered_json streams = nlohmann::ordered_json::array();
        for (int i = 0; i < 4; ++i)
            streams.push_back({{"url", i < 2 ? url(i).toStdString() : ""},
                               {"name", i < 2 ? "Stream " + std::to_string(i + 1) : ""},
                               {"logo", ""}});
        const nlohmann::ordered_json profile = {
            {"volume", 100.0},
            {"muted", false},
            {"startupAction", "lastMultiView"},
            {"lastMultiView", {{"layout_id", "2x2"}, {"streams", streams}, {"active_cell", 0}}}};
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray::fromStdString(profile.dump(2)));
        }
        open_shown_window();
        // The window sees the application's events, as the program's does.
        QCoreApplication::instance()->installEventFilter(w.get());
        w->_run_startup_action();
        ASSERT_TRUE(w->multiview_active);
        ASSERT_TRUE(wait_until([&] { return all_started(2); }, 20000));
        ASSERT_EQ(w->toolbar_volume_slider->value(), 100);

        double volume = 0;
        if (c.sound == Sound::WheelAndMenu) {
            // Four steps down over the grid, then Audio > Mute.
            for (int i = 0; i < 4; ++i) {
                const QPointF at = QPointF(w->video_container->rect().center());
                QWheelEvent down(at, w->video_container->mapToGlobal(at), QPoint(), QPoint(0, -120),
                                 Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(w->video_container, &down);
            }
            volume = 80.0;
            emit w->audioMenu->aboutToShow();
            QAction* mute = action_named(w->audioMenu, u"Mute"_s);
            ASSERT_TRUE(mute);
            mute->trigger();
        } else {
            w->toolbar_volume_slider->setValue(55);
            volume = 55.0;
            w->toolbar_mute_btn->click();
        }
        ASSERT_EQ(w->toolbar_volume_slider->value(), static_cast<int>(volume));
        ASSERT_TRUE(w->toolbar_mute_btn->isChecked());
        EXPECT_TRUE(wait_until([&] { return cell_muted(0); }, 5000));

        switch (c.end) {
        case End::Close:
            close_window();
            EXPECT_TRUE(holds(stored(), volume, true)) << stored().dump();
            break;
        case End::ExitMultiView:
        case End::Stop:
            if (c.end == End::ExitMultiView)
                w->_exit_multiview();
            else
                w->_toolbar_stop();
            ASSERT_FALSE(w->multiview_active);
            EXPECT_TRUE(wait_until([&] { return holds(stored(), volume, true); }, 10000))
                << stored().dump();
            close_window();
            break;
        case End::Restart: {
            nlohmann::ordered_json at_restart;
            w->_cfg->_restart_in_place = [&](const QString&) {
                at_restart = stored();
                return false; // the test's process goes on
            };
            w->_restart_application();
            EXPECT_TRUE(holds(at_restart, volume, true)) << at_restart.dump();
            close_window();
            break;
        }
        }

        // The next start's player has the grid's sound, and the tool bar shows it once the
        // player has reported it.
        open_shown_window();
        EXPECT_TRUE(wait_until(
            [&] {
                return player_reads(u"volume"_s).toDouble() == volume &&
                       player_reads(u"mute"_s).toBool() &&
                       w->toolbar_volume_slider->value() == static_cast<int>(volume) &&
                       w->toolbar_mute_btn->isChecked();
            },
            5000))
            << player_reads(u"volume"_s).toDouble() << " " << player_reads(u"mute"_s).toBool()
            << ", shown " << w->toolbar_volume_slider->value() << " "
            << w->toolbar_mute_btn->isChecked();
    }
}

// The stream the single player hands to the first cell and a stream picked for another cell are
// asked for at the catalogue's address with the account's User-Agent, not the player's own.
TEST_F(MultiviewMpv, XtreamCellsAskWithTheAccountsUserAgent) {
    TestXtreamServer xt;
    const nlohmann::ordered_json account = {
        {"name", "Acc"},
        {"server", xt.server_url().toStdString()},
        {"username", xt.username.toStdString()},
        {"password", xt.password.toStdString()},
        {"userAgent", {{"enabled", true}, {"value", "Acc Agent/1.0"}}}};
    w->_update_config_value("xtreamAccounts", {account});
    w->load_xtream_account(u"Acc"_s, xt.username, xt.password, xt.server_url());
    const QString url = w->_xtream_build_url(u"live"_s, 101, QString());
    QSignalSpy started(w->videoWidget, &MPVWidget::playbackStarted);
    w->_play_channel(url, u"News One"_s);
    ASSERT_TRUE(wait_for_records(started, 1, 15000));

    w->_enter_multiview_layout(u"2x2"_s);
    ASSERT_TRUE(w->multiview_active);
    ASSERT_TRUE(wait_until([&] { return all_started(1); }, 20000));
    w->on_channel_selected(1, url, u"News One"_s, QString());
    ASSERT_TRUE(wait_until([&] { return all_started(2); }, 20000));

    const std::string path = xt.stream_path(u"live"_s, u"101.ts"_s).toStdString();
    int asked = 0;
    for (const auto& r : xt.http.requests()) {
        if (r.value("path", "") != path)
            continue;
        ++asked;
        EXPECT_EQ(r["headers"].value("User-Agent", ""), "Acc Agent/1.0");
    }
    EXPECT_GE(asked, 3); // the main player, the first cell, the picked cell
    w->_exit_multiview();
}
