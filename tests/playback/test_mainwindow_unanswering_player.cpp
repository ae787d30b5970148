// A player whose core does not answer: every call that waits for it blocks. The window's
// timers, hover, layout, menus, the sidebar, a zap, a resumed film's first frame and a stop go
// on without waiting for it. And a player of a stand-in libmpv: what the window reads of a
// stream just started asks libmpv for nothing.
#include "browser/channel_model.h"
#include "controls/toolbar_state.h"
#include "playback/resume_state.h"
#include "playback_fixture.h"
#include "support/wait_until.h"
#include "video/fake_libmpv.h"
#include "video/mpv_player.h"
#include "video/unanswering_player.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

namespace {

class UnansweringPlayerWindow : public PlaybackWindow {
protected:
    void SetUp() override {
        PlaybackWindow::SetUp();
        auto player = std::make_unique<UnansweringPlayer>();
        stuck = player.get();
        fake = player.get();
        w->videoWidget->set_player(std::move(player));
        // Shown, so that the toolbar comes over the picture.
        w->setGeometry(100, 100, 1000, 640);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    void TearDown() override {
        stuck->answer_again();
        PlaybackWindow::TearDown();
    }
    // Runs `step` from the event loop, and the turns after it.
    void from_the_event_loop(const std::function<void()>& step) {
        bool ran = false;
        QTimer::singleShot(20, [&] {
            step();
            ran = true;
        });
        EXPECT_TRUE(wait_until([&] { return ran; }));
        QTest::qWait(200);
    }
    UnansweringPlayer* stuck = nullptr;
};

TEST_F(UnansweringPlayerWindow, TheWindowKeepsTurningWhileThePlayerDoesNotAnswer) {
    ASSERT_TRUE(w->_load_playlist_data(
        QString(), QStringLiteral("http://h/a.m3u"), std::nullopt,
        QList<Channel>{Channel(QStringLiteral("Alpha"), QStringLiteral("http://h/1.ts"),
                               QStringLiteral("News")),
                       Channel(QStringLiteral("Beta"), QStringLiteral("http://h/2.ts"),
                               QStringLiteral("News"))}));
    fake->properties.insert(QStringLiteral("path"), QStringLiteral("http://h/0.ts"));
    fake->properties.insert(QStringLiteral("idle-active"), false);
    fake->properties.insert(QStringLiteral("pause"), false);
    fake->properties.insert(QStringLiteral("video-params"),
                            QVariantMap{{QStringLiteral("w"), 1280}, {QStringLiteral("h"), 720}});
    fake->properties.insert(QStringLiteral("volume"), 80.0);
    fake->properties.insert(QStringLiteral("mute"), false);
    // Two audio tracks and no subtitles: one drop-up opens a menu, the other shows a note.
    fake->properties.insert(
        QStringLiteral("track-list"),
        QVariantList{QVariantMap{{QStringLiteral("type"), QStringLiteral("audio")},
                                 {QStringLiteral("id"), qlonglong(1)}},
                     QVariantMap{{QStringLiteral("type"), QStringLiteral("audio")},
                                 {QStringLiteral("id"), qlonglong(2)}}});
    fake->properties.insert(QStringLiteral("aid"), qlonglong(1));
    int menus_shown = 0;
    w->_toolbar->_run_menu = [&](QMenu*, const QPoint&) { ++menus_shown; };
    const auto row = [&](const QString& text) -> QListWidgetItem* {
        for (int i = 0; i < w->sidebar->count(); ++i)
            if (w->sidebar->item(i)->text() == text)
                return w->sidebar->item(i);
        return nullptr;
    };
    ASSERT_NE(row(QStringLiteral("News")), nullptr)
        << list_texts(w->sidebar).join(u'|').toStdString();
    Q_EMIT w->sidebar->itemClicked(row(QStringLiteral("News")));
    ASSERT_NE(row(QStringLiteral("Alpha")), nullptr)
        << list_texts(w->sidebar).join(u'|').toStdString();
    ASSERT_NE(row(QStringLiteral("Beta")), nullptr);

    const struct {
        const char* what;
        std::function<void()> step;
    } steps[] = {
        {"a zap from the sidebar",
         [&] { Q_EMIT w->sidebar->itemClicked(row(QStringLiteral("Alpha"))); }},
        {"the first frame", [&] { w->_on_playback_started(); }},
        {"the first frame of a film resumed at 42 s",
         [&] {
             w->_resume->pending_seek_position = 42.0;
             w->_on_playback_started();
         }},
        {"the toolbar over the picture, the subtitles lifted above it",
         [&] { w->_show_toolbar_for_interaction(false); }},
        {"the hover poll", [&] { w->_poll_hover_state(); }},
        {"the buffer bar", [&] { w->_poll_buffer_info(); }},
        {"the overlays' layout", [&] { w->_layout_overlays(); }},
        {"the display-sleep check", [&] { w->_refresh_display_sleep(); }},
        {"opening the menus",
         [&] {
             for (QAction* a : w->menuBar()->actions())
                 if (QMenu* m = a->menu())
                     Q_EMIT m->aboutToShow();
         }},
        {"the toolbar's sync", [&] { w->_sync_toolbar_state_from_player(); }},
        {"the audio drop-up", [&] { w->_toolbar_cycle_audio(); }},
        {"the subtitle drop-up", [&] { w->_toolbar_cycle_subtitle(); }},
        {"the next zap", [&] { Q_EMIT w->sidebar->itemClicked(row(QStringLiteral("Beta"))); }},
        {"a stop", [&] { w->_stop_playback(); }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        stuck->stop_answering();
        from_the_event_loop(s.step);
        // Every call this thread made of the player that waits for its core is listed here.
        EXPECT_EQ(stuck->waited().join(QStringLiteral(", ")).toStdString(), "");
        stuck->answer_again(); // a fault in one step does not spill into the next
    }
    // The zaps reached the player, the audio menu opened and the subtitle note was sent.
    EXPECT_EQ(loaded().join(QStringLiteral(" ")).toStdString(), "http://h/1.ts http://h/2.ts");
    EXPECT_EQ(menus_shown, 1);
    EXPECT_EQ(sent(QStringLiteral("show-text")).size(), 1);
}

// The first reads of a stream just started (the buffer bar's figures, the advert's place over
// the picture, the subtitles' margin under the toolbar) are of properties the player observes
// from its creation: none asks libmpv to observe it, or to answer, while its core opens the
// stream.
TEST_F(PlaybackWindow, TheFirstReadsOfAStartedStreamAskLibmpvNothing) {
    auto& rec = fake_libmpv::record();
    rec.reset();
    w->setGeometry(100, 100, 1000, 640);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->videoWidget->set_player(nullptr);
    w->videoWidget->player_api = [] { return fake_libmpv::api(); };
    w->_create_main_player();
    ASSERT_TRUE(dynamic_cast<MpvPlayer*>(w->videoWidget->player()));
    {
        // The player's creation may wait: nothing of it plays yet.
        std::lock_guard lock(rec.mutex);
        rec.gui_waits.clear();
    }
    w->_play_channel(QStringLiteral("http://127.0.0.1:9/live.ts"), QStringLiteral("Live"));
    ASSERT_TRUE(wait_until([&] { return !rec.loaded_urls().isEmpty(); }, 5000));
    w->_poll_buffer_info();
    w->_show_toolbar_for_interaction(false);
    w->_layout_overlays();
    w->_poll_buffer_info();
    QTest::qWait(200);
    EXPECT_EQ(rec.gui_waiting_calls().join(QStringLiteral(", ")).toStdString(), "");
    w->videoWidget->cleanup();
}

} // namespace
