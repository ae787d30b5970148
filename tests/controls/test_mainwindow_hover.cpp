// The floating toolbar's and buffer bar's behaviour in the constructed window (a fake player in
// the player widget): which of them shows, the hover band and the auto-hide, the window's event
// filter over the video and the bar, the buffer labels, the buffer poll and seeking.
#include "playback/playback_fixture.h"

#include "controls/toolbar_state.h"
#include "playback/playback_state.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QVariantMap>
#include <QWheelEvent>

using namespace Qt::Literals::StringLiterals;

namespace {

class Hover : public PlaybackWindow {
protected:
    void SetUp() override {
        PlaybackWindow::SetUp();
        // The window's timers are fired by the tests; the cursor is where a test puts it.
        t()._hover_poll_timer->stop();
        t()._buffer_info_timer->stop();
        t()._cursor_pos = [this] { return cursor; };
        w->resize(1280, 720);
        w->show();
        QTest::qWait(0);
        playing(true);
    }
    ToolbarState& t() { return *w->_toolbar; }
    // Something loaded in the player, so that no idle placeholder is due.
    void playing(bool on) {
        if (on)
            fake->properties.insert(u"path"_s, u"http://127.0.0.1/live.ts"_s);
        else
            fake->properties.remove(u"path"_s);
    }
    // A point of the video container `up` pixels above its last row, in screen coordinates.
    QPoint above_bottom(int up) const {
        const QRect r = w->video_container->rect();
        return w->video_container->mapToGlobal(QPoint(r.width() / 2, r.bottom() - up));
    }
    bool toolbar_shown() const { return w->floatingToolbar->isVisibleTo(w->video_container); }
    bool bar_shown() const { return w->buffer_bar->isVisibleTo(w->video_container); }
    QList<bool> labels_shown() const {
        QList<bool> out;
        for (QLabel* l : {w->buffer_time_left, w->buffer_cache_label, w->buffer_time_right})
            out << l->isVisibleTo(w->video_container);
        return out;
    }
    static void fire(QTimer* timer) { QMetaObject::invokeMethod(timer, "timeout"); }
    QStringList seek_targets() const {
        QStringList out;
        for (const QStringList& c : sent(u"seek"_s))
            out << c.value(1);
        return out;
    }
    // A mouse event on the buffer bar at `x`; answers whether the window consumed it.
    bool bar_mouse(QEvent::Type type, double x, Qt::MouseButton button = Qt::LeftButton) {
        const QPointF local(x, 5);
        QMouseEvent e(type, local, w->buffer_bar->mapToGlobal(local), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        return w->eventFilter(w->buffer_bar, &e);
    }
    bool wheel(QObject* on, int dy, int dx = 0) {
        QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(dx, dy), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        return w->eventFilter(on, &e);
    }
    // Moves the bar out of its place and gives the cache label an old text, to see whether a
    // layout pass or a refresh of the texts follows.
    void disturb() {
        w->buffer_bar->setGeometry(3, 4, 50, 24);
        w->buffer_cache_label->setText(u"stale"_s);
    }
    bool laid_out() const { return w->buffer_bar->geometry() != QRect(3, 4, 50, 24); }
    QPoint cursor{-5000, -5000};
};

} // namespace

// ---- which of them shows ----

TEST_F(Hover, BufferBarVisibilityFollowsItsTable) {
    struct Row {
        bool multiview, pip, placeholder, buffering, hover;
        bool shown, relayout, texts_refreshed, toolbar_wanted;
    };
    const QList<Row> rows = {
        {true, false, false, true, true, false, false, false, false},
        {false, true, true, false, false, true, true, true, false},
        {false, false, true, true, true, false, false, false, false},
        {false, false, false, true, false, true, true, false, false},
        {false, false, false, false, true, true, true, false, true},
        {false, false, false, true, true, true, true, false, true},
        {false, false, false, false, false, false, true, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << "multiview " << r.multiview << " pip " << r.pip << " placeholder "
                     << r.placeholder << " buffering " << r.buffering << " hover " << r.hover);
        w->multiview_active = r.multiview;
        w->pip_active = r.pip;
        playing(!r.placeholder);
        t()._toolbar_buffering = r.buffering;
        t()._buffer_hover_active = r.hover;
        t()._toolbar_hover_active = false;
        w->buffer_bar->setVisible(!r.shown);
        disturb();
        w->_update_buffer_bar_visibility();
        EXPECT_EQ(bar_shown(), r.shown);
        EXPECT_EQ(labels_shown(), QList<bool>(3, r.shown));
        EXPECT_EQ(laid_out(), r.relayout);
        EXPECT_EQ(w->buffer_cache_label->text() != u"stale"_s, r.texts_refreshed);
        EXPECT_EQ(t()._toolbar_hover_active, r.toolbar_wanted);
    }
    // Shown, the bar ends above its labels.
    const QObjectList& stack = w->video_container->children();
    EXPECT_GT(stack.indexOf(w->buffer_bar), stack.indexOf(w->buffer_time_right));
}

TEST_F(Hover, AMissingLabelIsSkipped) {
    QLabel* cache = std::exchange(w->buffer_cache_label, nullptr);
    t()._toolbar_buffering = true;
    w->_update_buffer_bar_visibility();
    EXPECT_TRUE(bar_shown());
    EXPECT_TRUE(w->buffer_time_left->isVisibleTo(w->video_container));
    EXPECT_FALSE(cache->isVisibleTo(w->video_container));
    w->buffer_cache_label = cache;
}

TEST_F(Hover, ToolbarVisibilityFollowsItsTable) {
    struct Row {
        bool setting, pip, placeholder, toolbar_flag, buffer_flag;
        bool shown, relayout;
    };
    const QList<Row> rows = {
        {false, true, false, true, true, false, false},
        {true, true, true, false, false, true, true},
        {true, false, true, true, true, false, false},
        {true, false, false, true, false, true, true},
        {true, false, false, false, true, true, true},
        {true, false, false, false, false, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << "setting " << r.setting << " pip " << r.pip << " placeholder "
                     << r.placeholder << " flags " << r.toolbar_flag << r.buffer_flag);
        t().show_floating_toolbar = r.setting;
        w->pip_active = r.pip;
        playing(!r.placeholder);
        t()._toolbar_hover_active = r.toolbar_flag;
        t()._buffer_hover_active = r.buffer_flag;
        w->floatingToolbar->setVisible(!r.shown);
        disturb();
        w->_update_floating_toolbar_visibility();
        EXPECT_EQ(toolbar_shown(), r.shown);
        EXPECT_EQ(laid_out(), r.relayout);
    }
    // Without a toolbar nothing happens.
    QWidget* bar = std::exchange(w->floatingToolbar, nullptr);
    w->_update_floating_toolbar_visibility();
    w->floatingToolbar = bar;
}

TEST_F(Hover, ToggleTurnsTheToolbarOnWhateverItSays) {
    t().show_floating_toolbar = false;
    t()._toolbar_hover_active = true;
    w->toggle_floating_toolbar(false);
    EXPECT_TRUE(t().show_floating_toolbar);
    EXPECT_TRUE(toolbar_shown());
}

// ---- hover band and auto-hide ----

TEST_F(Hover, TheBandBringsTheToolbarAndTheBarUp) {
    const int band = 44 + 220 + 60; // a window, with the 44 px toolbar
    ASSERT_EQ(w->floatingToolbar->height(), 44);
    ASSERT_GT(w->video_container->height(), band + 10);
    w->_update_hover_state_from_global(above_bottom(band + 1));
    EXPECT_FALSE(t()._buffer_hover_active);
    EXPECT_FALSE(toolbar_shown());

    w->_update_hover_state_from_global(above_bottom(band));
    EXPECT_TRUE(t()._buffer_hover_active);
    EXPECT_TRUE(t()._toolbar_hover_active);
    EXPECT_TRUE(toolbar_shown());
    EXPECT_TRUE(bar_shown());
    EXPECT_EQ(labels_shown(), QList<bool>(3, true));
    EXPECT_EQ(w->buffer_cache_label->text(), u"Cache: --"_s);
    // In a window the band arms no auto-hide.
    EXPECT_FALSE(t()._toolbar_autohide_timer->isActive());

    // Leaving the band hides both at once when nothing buffers.
    w->_update_hover_state_from_global(above_bottom(band + 1));
    EXPECT_FALSE(t()._buffer_hover_active);
    EXPECT_FALSE(t()._toolbar_hover_active);
    EXPECT_FALSE(toolbar_shown());
    EXPECT_FALSE(bar_shown());
}

// While the toolbar and the bar cover the bottom of the picture, the subtitles sit above them
// (the margin is in libmpv's scaled pixels, 720 to the picture's height); when they go, the
// margin the player had comes back.
TEST_F(Hover, SubtitlesRiseAboveTheToolbarWhileItShows) {
    fake->properties.insert(u"sub-margin-y"_s, 30);
    const auto margin = [this] { return fake->properties.value(u"sub-margin-y"_s).toInt(); };
    // The highest pixel row of the picture that an overlay covers, in the picture's coordinates.
    const auto covered_from = [this] {
        int top = w->videoWidget->height();
        for (QWidget* o : {w->floatingToolbar, static_cast<QWidget*>(w->buffer_bar)}) {
            if (!o->isVisibleTo(w->video_container))
                continue;
            top = std::min(top, w->videoWidget->mapFromGlobal(o->mapToGlobal(QPoint())).y());
        }
        return top;
    };
    const auto subtitle_bottom = [&] {
        return w->videoWidget->height() - margin() * w->videoWidget->height() / 720.0;
    };
    const int band = 44 + 220 + 60;
    w->_update_hover_state_from_global(above_bottom(band));
    ASSERT_TRUE(toolbar_shown());
    ASSERT_LT(covered_from(), w->videoWidget->height());
    EXPECT_LE(subtitle_bottom(), covered_from());
    EXPECT_GT(margin(), 30);

    // A smaller picture needs a larger margin for the same toolbar.
    w->resize(900, 420);
    QTest::qWait(0);
    ASSERT_TRUE(toolbar_shown());
    EXPECT_LE(subtitle_bottom(), covered_from());

    w->_update_hover_state_from_global(above_bottom(band + 300));
    ASSERT_FALSE(toolbar_shown());
    EXPECT_EQ(margin(), 30);
    // Shown again without the bar: above the toolbar alone, and back once more.
    w->_show_toolbar_for_interaction(false);
    ASSERT_TRUE(toolbar_shown());
    EXPECT_LE(subtitle_bottom(), covered_from());
    t()._toolbar_hover_active = false;
    w->_update_floating_toolbar_visibility();
    EXPECT_EQ(margin(), 30);
}

TEST_F(Hover, InFullScreenTheBandRestartsTheAutoHideAndBufferingHoldsTheToolbar) {
    w->is_fullscreen = true;
    QTimer* autohide = t()._toolbar_autohide_timer;
    w->_update_hover_state_from_global(above_bottom(0));
    EXPECT_TRUE(autohide->isActive());
    EXPECT_EQ(autohide->interval(), 2200);
    // Each tick in the band starts the countdown again, and its end is harmless while the
    // cursor stays: the next tick brings the toolbar back.
    fire(autohide);
    EXPECT_FALSE(t()._toolbar_hover_active);
    EXPECT_TRUE(toolbar_shown()); // the bar's hover keeps it
    w->_update_hover_state_from_global(above_bottom(0));
    EXPECT_TRUE(t()._toolbar_hover_active);
    EXPECT_EQ(autohide->remainingTime() > 2000, true);

    // Out of the band while buffering: the toolbar stays, the countdown is 900 ms and its end
    // does nothing until buffering is over.
    t()._toolbar_buffering = true;
    w->_update_hover_state_from_global(above_bottom(600));
    EXPECT_TRUE(toolbar_shown());
    EXPECT_TRUE(t()._toolbar_hover_active);
    EXPECT_FALSE(t()._buffer_hover_active);
    EXPECT_EQ(autohide->interval(), 900);
    fire(autohide);
    EXPECT_TRUE(toolbar_shown());
    // The end of buffering lets it go.
    w->_on_buffer_state_changed(50.0, false);
    EXPECT_FALSE(t()._toolbar_hover_active);
    EXPECT_FALSE(toolbar_shown());
}

TEST_F(Hover, TheAutoHideDoesNothingInAWindow) {
    t()._toolbar_hover_active = true;
    w->_update_floating_toolbar_visibility();
    w->_maybe_hide_toolbar_fullscreen();
    fire(t()._toolbar_autohide_timer);
    EXPECT_TRUE(toolbar_shown());
}

TEST_F(Hover, InteractionArmsTheAutoHideOnlyWhenAskedInFullScreen) {
    QTimer* autohide = t()._toolbar_autohide_timer;
    w->_show_toolbar_for_interaction(true);
    EXPECT_FALSE(autohide->isActive()); // a window
    w->is_fullscreen = true;
    w->_show_toolbar_for_interaction(false);
    EXPECT_FALSE(autohide->isActive());
    EXPECT_TRUE(toolbar_shown());
    autohide->start(5000);
    w->_show_toolbar_for_interaction(false);
    EXPECT_EQ(autohide->interval(), 5000); // neither started nor stopped
    w->_show_toolbar_for_interaction(true);
    EXPECT_EQ(autohide->interval(), 2200);
    // The timer's end hides it unless the bar is hovered.
    t()._buffer_hover_active = true;
    fire(autohide);
    EXPECT_FALSE(t()._toolbar_hover_active);
    EXPECT_TRUE(toolbar_shown());
    t()._buffer_hover_active = false;
    w->_maybe_hide_toolbar_fullscreen();
    EXPECT_FALSE(toolbar_shown());
}

TEST_F(Hover, APlaybackStartsToolbarGoesAtTheNextTickOutsideTheBand) {
    w->_on_playback_started();
    EXPECT_TRUE(toolbar_shown());
    EXPECT_EQ(t()._toolbar_autohide_timer->interval(), 3000);
    cursor = above_bottom(600);
    fire(t()._hover_poll_timer);
    EXPECT_FALSE(toolbar_shown());
}

TEST_F(Hover, WhileThePlaceholderIsDueTheBandIsNeverActive) {
    w->_update_hover_state_from_global(above_bottom(0));
    ASSERT_TRUE(toolbar_shown());
    playing(false);
    w->_update_hover_state_from_global(above_bottom(0));
    EXPECT_FALSE(t()._buffer_hover_active);
    EXPECT_FALSE(t()._toolbar_hover_active);
    EXPECT_FALSE(toolbar_shown());
    EXPECT_FALSE(bar_shown());
    EXPECT_FALSE(w->_hover_band_contains(w->video_container->mapFromGlobal(above_bottom(0))));
    // Showing the placeholder hides them too.
    playing(true);
    w->_update_hover_state_from_global(above_bottom(0));
    ASSERT_TRUE(toolbar_shown());
    playing(false);
    w->_show_video_placeholder(true);
    EXPECT_FALSE(toolbar_shown());
    EXPECT_FALSE(bar_shown());
}

TEST_F(Hover, ResizeAndARecreatedPlayerWidgetApplyTheToolbarRule) {
    w->floatingToolbar->show();
    w->resize(1000, 600);
    QResizeEvent resize(QSize(1000, 600), QSize(1280, 720));
    QCoreApplication::sendEvent(w.get(), &resize);
    EXPECT_FALSE(toolbar_shown());
    w->floatingToolbar->show();
    w->_recreate_video_widget();
    EXPECT_FALSE(toolbar_shown());
}

// ---- the event filter ----

TEST_F(Hover, TheWheelStepsTheVolumeByFivePerEvent) {
    QSlider* slider = w->toolbar_volume_slider;
    {
        const QSignalBlocker block(slider);
        slider->setValue(100);
    }
    EXPECT_TRUE(wheel(w->video_container, 120));
    EXPECT_EQ(slider->value(), 105);
    EXPECT_TRUE(wheel(w->videoWidget, 15)); // a small step of a fine wheel counts the same
    EXPECT_EQ(slider->value(), 110);
    EXPECT_TRUE(wheel(w->video_container, -360));
    EXPECT_EQ(slider->value(), 105);
    EXPECT_TRUE(wheel(w->video_container, 0, 120)); // sideways: taken, no change
    EXPECT_EQ(slider->value(), 105);
    // In picture-in-picture the player widget's events are its own.
    w->pip_active = true;
    EXPECT_FALSE(wheel(w->videoWidget, 120));
    EXPECT_EQ(slider->value(), 105);
    EXPECT_TRUE(wheel(w->video_container, 120));
    EXPECT_EQ(slider->value(), 110);
}

TEST_F(Hover, LeavingTheVideoAreaDropsTheBarsHover) {
    w->is_fullscreen = true;
    w->_update_hover_state_from_global(above_bottom(0));
    ASSERT_TRUE(t()._buffer_hover_active);
    QEvent leave(QEvent::Leave);
    // Onto an overlay inside the container: the hover state is only refreshed.
    cursor = above_bottom(0);
    w->eventFilter(w->videoWidget, &leave);
    EXPECT_TRUE(t()._buffer_hover_active);
    EXPECT_TRUE(toolbar_shown());
    // Out of the container.
    cursor = QPoint(-5000, -5000);
    w->eventFilter(w->videoWidget, &leave);
    EXPECT_FALSE(t()._buffer_hover_active);
    EXPECT_FALSE(bar_shown());
    EXPECT_FALSE(toolbar_shown());
}

TEST_F(Hover, MouseMovesFeedTheHoverUpdate) {
    const QPoint global = above_bottom(0);
    const QPointF local = w->video_container->mapFromGlobal(global);
    QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Any object's move counts, also one outside the video area.
    EXPECT_FALSE(w->eventFilter(w->sidebar, &move));
    EXPECT_TRUE(t()._buffer_hover_active);
    EXPECT_TRUE(toolbar_shown());
}

TEST_F(Hover, HoveringTheBarKeepsItAndTheToolbarUp) {
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), w->buffer_bar->mapToGlobal(QPointF(5, 5)));
    EXPECT_FALSE(w->eventFilter(w->buffer_bar, &enter));
    EXPECT_TRUE(t()._buffer_hover_active);
    EXPECT_TRUE(bar_shown());
    EXPECT_TRUE(toolbar_shown());
}

TEST_F(Hover, ScrubbingSeeksOnPressCoalescedMovesAndRelease) {
    t()._buffer_duration = 120.0;
    w->buffer_bar->setFixedWidth(400);
    EXPECT_TRUE(bar_mouse(QEvent::MouseButtonPress, 100));
    EXPECT_TRUE(t()._buffer_scrub_active);
    EXPECT_EQ(seek_targets(), (QStringList{u"30.0"_s}));
    EXPECT_EQ(sent(u"seek"_s).first(),
              (QStringList{u"seek"_s, u"30.0"_s, u"absolute"_s, u"exact"_s}));
    EXPECT_DOUBLE_EQ(t()._buffer_progress_percent, 25.0);
    // A burst of moves: one seek, to the last place, when the interval is over.
    for (double x : {120.0, 140.0, 200.0})
        EXPECT_TRUE(bar_mouse(QEvent::MouseMove, x, Qt::NoButton));
    EXPECT_EQ(seek_targets().size(), 1);
    fire(t()._buffer_scrub_timer);
    EXPECT_EQ(seek_targets(), (QStringList{u"30.0"_s, u"60.0"_s}));
    fire(t()._buffer_scrub_timer); // nothing pending
    EXPECT_EQ(seek_targets().size(), 2);
    // Dragged past the right end; the release goes out at once and ends the drag.
    EXPECT_TRUE(bar_mouse(QEvent::MouseMove, 900, Qt::NoButton));
    EXPECT_TRUE(bar_mouse(QEvent::MouseButtonRelease, 900));
    EXPECT_FALSE(t()._buffer_scrub_active);
    EXPECT_EQ(seek_targets(), (QStringList{u"30.0"_s, u"60.0"_s, u"120.0"_s}));
    fire(t()._buffer_scrub_timer);
    EXPECT_EQ(seek_targets().size(), 3);
    // Moves after the drag are not seeks; nor are other buttons.
    EXPECT_FALSE(bar_mouse(QEvent::MouseMove, 10, Qt::NoButton));
    EXPECT_FALSE(bar_mouse(QEvent::MouseButtonPress, 10, Qt::RightButton));
    EXPECT_EQ(seek_targets().size(), 3);
}

TEST_F(Hover, ALiveStreamSeeksWithinItsRangesAndNothingWithout) {
    t()._buffer_duration = 0.0;
    w->buffer_bar->setFixedWidth(400);
    // No duration and no ranges: the press is passed on and starts no drag.
    EXPECT_FALSE(bar_mouse(QEvent::MouseButtonPress, 200));
    EXPECT_FALSE(t()._buffer_scrub_active);
    EXPECT_FALSE(bar_mouse(QEvent::MouseMove, 220, Qt::NoButton));
    EXPECT_TRUE(seek_targets().isEmpty());
    // With ranges, the span between them counts.
    t()._buffer_seekable_ranges = {{10.0, 20.0}, {40.0, 50.0}};
    t()._buffer_progress_percent = 7.0;
    EXPECT_TRUE(bar_mouse(QEvent::MouseButtonPress, 200));
    EXPECT_EQ(seek_targets(), (QStringList{u"30.0"_s}));
    EXPECT_EQ(t()._buffer_play_pos, 30.0);
    EXPECT_EQ(t()._buffer_progress_percent, 7.0);
    bar_mouse(QEvent::MouseButtonRelease, 200);
    // A bar of no width divides by 1.
    w->buffer_bar->setFixedWidth(0);
    t()._buffer_duration = 100.0;
    EXPECT_TRUE(bar_mouse(QEvent::MouseButtonPress, 0.5));
    EXPECT_EQ(seek_targets().last(), u"50.0"_s);
}

TEST_F(Hover, ARefusedSeekChangesNothing) {
    t()._buffer_duration = 120.0;
    t()._buffer_play_pos = 12.0;
    t()._buffer_progress_percent = 10.0;
    fake->refused_commands.insert(u"seek"_s);
    w->_buffer_bar_seek_at_ratio(0.5);
    EXPECT_EQ(t()._buffer_play_pos, 12.0);
    EXPECT_EQ(t()._buffer_progress_percent, 10.0);
    // Without a player nothing is sent or stored.
    fake->refused_commands.clear();
    auto player = w->videoWidget->set_player(nullptr);
    w->_buffer_bar_seek_at_ratio(0.5);
    w->videoWidget->set_player(std::move(player));
    EXPECT_EQ(sent(u"seek"_s).size(), 1);
    EXPECT_EQ(t()._buffer_play_pos, 12.0);
}

// ---- labels and the poll ----

TEST_F(Hover, ThePollFillsTheFiguresAndTheLabels) {
    fake->properties.insert(u"time-pos"_s, 30.0);
    fake->properties.insert(u"duration"_s, 120.0);
    fake->properties.insert(
        u"demuxer-cache-state"_s,
        QVariantMap{{u"reader-pts"_s, 30.0},
                    {u"cache-end"_s, 40.5},
                    {u"seekable-ranges"_s,
                     QVariantList{QVariantMap{{u"start"_s, 0.0}, {u"end"_s, 40.5}}}}});
    fake->properties.insert(u"demuxer-cache-time"_s, 40.5); // a timestamp
    fake->failing_reads.insert(u"cache-secs"_s);
    fire(t()._buffer_info_timer);
    EXPECT_EQ(t()._buffer_cache_seconds, 10.5);
    EXPECT_EQ(t()._buffer_seekable_ranges, (std::vector<std::pair<double, double>>{{0.0, 40.5}}));
    EXPECT_DOUBLE_EQ(t()._buffer_progress_percent, 25.0);
    EXPECT_DOUBLE_EQ(t()._buffer_fill_percent, 40.5 / 120.0 * 100.0);
    EXPECT_EQ(w->buffer_time_left->text(), u"0:30"_s);
    EXPECT_EQ(w->buffer_cache_label->text(), u"Cache: 10s"_s);
    EXPECT_EQ(w->buffer_time_right->text(), u"-1:30"_s);

    // A local file played directly shows no cache fill beyond the position.
    w->_playback->direct_local_playback = true;
    fire(t()._buffer_info_timer);
    EXPECT_DOUBLE_EQ(t()._buffer_fill_percent, 25.0);

    // Without a player nothing changes.
    auto player = w->videoWidget->set_player(nullptr);
    fake->properties.insert(u"time-pos"_s, 99.0);
    w->_poll_buffer_info();
    EXPECT_EQ(w->buffer_time_left->text(), u"0:30"_s);
    w->videoWidget->set_player(std::move(player));
}

TEST_F(Hover, PlayerReportsRefreshTheLabelsAndTheBar) {
    w->_on_playback_position(125.0, 3725.0);
    EXPECT_EQ(w->buffer_time_left->text(), u"2:05"_s);
    EXPECT_EQ(w->buffer_time_right->text(), u"-1:00:00"_s);
    // Waiting for the cache shows the bar and, in a window, the toolbar without an auto-hide.
    w->_on_buffer_state_changed(-1.0, true);
    EXPECT_TRUE(t()._toolbar_buffering);
    EXPECT_TRUE(bar_shown());
    EXPECT_TRUE(toolbar_shown());
    EXPECT_FALSE(t()._toolbar_autohide_timer->isActive());
    // Its end hides the bar again.
    w->_on_buffer_state_changed(100.0, false);
    EXPECT_FALSE(bar_shown());
    // In full screen the wait brings no toolbar.
    t()._toolbar_hover_active = false;
    w->_update_floating_toolbar_visibility();
    w->is_fullscreen = true;
    w->_on_buffer_state_changed(42.0, true);
    EXPECT_TRUE(bar_shown());
    EXPECT_FALSE(toolbar_shown());
}
