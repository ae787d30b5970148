// The advert watermark in the built window, without a display server: the label's events, the
// visibility rule and the link, geometry and content of the overlay, the pick per playback with
// its cache and prefetch on loopback, the start-up manifest decisions, and the switch.
#include "adverts/embedded_adverts.h"
#include "adverts/watermark_fixture.h"
#include "adverts/watermark_label.h"
#include "playback/playback_state.h"
#include "video/mpv_widget.h"

#include <QAction>
#include <QDateTime>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace wm_test;
using watermark::WatermarkEntry;

namespace {

// ---- The label ----

TEST(WatermarkLabelEvents, CursorFollowsEnabledAndOnlyAnEnabledLeftPressClicks) {
    // The parent owns the label and deletes it at the end of the test.
    QWidget parent;
    auto* label = new WatermarkLabel(&parent);
    // Without tracking, a widget gets move events only while a button is held down.
    EXPECT_TRUE(label->hasMouseTracking());
    EXPECT_FALSE(label->testAttribute(Qt::WA_TransparentForMouseEvents));
    QSignalSpy clicks(label, &WatermarkLabel::clicked);

    // sendEvent delivers at once, so the accepted flag can be read straight after. An event left
    // unaccepted is one that the label did not take.
    const auto press = [&](Qt::MouseButton b) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), b, b, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &e);
        return e.isAccepted();
    };
    const auto enter = [&] {
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(label, &e);
    };
    enter();
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(label, &leave);
    EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);

    EXPECT_TRUE(press(Qt::LeftButton));
    EXPECT_EQ(clicks.count(), 1);
    // Neither button adds to the count, which stays at the one left press.
    press(Qt::RightButton);
    press(Qt::MiddleButton);
    EXPECT_EQ(clicks.count(), 1);

    label->setEnabled(false);
    // Disabling resets the cursor by itself, with no leave event, and the enter event that follows
    // must not bring the hand back.
    EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);
    enter();
    EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(press(Qt::LeftButton)) << "passed on to the video beneath";
    EXPECT_EQ(clicks.count(), 1);
    label->setEnabled(true);
    // Enabling brings the hand back without a new enter event, so the cursor follows the enabled
    // state and not only the pointer.
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
}

// ---- The window ----

class Watermark : public WatermarkWindow {
protected:
    // A shown window whose player has confirmed playback (so the idle placeholder is not
    // due): nothing forbids the overlay.
    MainWindow& playing_window() {
        make_window();
        w->resize(1280, 720);
        w->show();
        // Set by hand, as no stream is opened here. While it is false the idle placeholder is due
        // and the advert stays hidden.
        w->videoWidget->playback_started = true;
        // A loading overlay on screen would forbid the advert too.
        w->_show_video_loading_overlay(false);
        return *w;
    }
    // The path of built-in advert i. The built-in entries keep the order of this table, so an
    // index into the window's list also serves here as long as that list is the built-in one.
    QString builtin(int i) const {
        return get_resource_path(QString::fromLatin1(EMBEDDED_WATERMARKS[std::size_t(i)].image));
    }
    QString click(int i) const {
        return QString::fromLatin1(EMBEDDED_WATERMARKS[std::size_t(i)].click);
    }
};

TEST_F(Watermark, StartUpShowsABuiltInAdvertHiddenUntilPlayback) {
    make_window();
    const WatermarkState& s = *w->_watermark;
    ASSERT_NE(w->watermarkOverlay, nullptr);
    EXPECT_EQ(w->watermarkOverlay->parentWidget(), w->video_container);
    EXPECT_EQ(w->watermarkOverlay->objectName(), u"watermarkOverlay"_s);
    EXPECT_TRUE(w->watermarkOverlay->hasScaledContents());
    // The window has not been shown, so isVisible() would be false in any case; isVisibleTo()
    // tells whether the label itself is hidden within its container.
    EXPECT_FALSE(w->watermarkOverlay->isVisibleTo(w->video_container));
    EXPECT_TRUE(w->watermarkOverlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    ASSERT_EQ(s._watermark_entries.size(), 2u);
    EXPECT_TRUE(s._watermark_entries[0].embedded);
    // The index is used on the built-in table below, so a negative one, meaning no pick, has to
    // stop the test here.
    ASSERT_GE(s._last_watermark_index, 0);
    const int i = s._last_watermark_index;
    EXPECT_EQ(s.watermark_image_path, builtin(i));
    EXPECT_EQ(s.watermark_click_url, click(i));
    EXPECT_EQ(s.watermark_hit_size, QSize(160, 64));
    // The built-in adverts are animations, so the label carries a movie and not a pixmap,
    // whichever one the random pick took.
    ASSERT_NE(w->watermarkOverlay->movie(), nullptr);
    EXPECT_EQ(w->watermarkOverlay->movie()->cacheMode(), QMovie::CacheAll);
    EXPECT_EQ(s._watermark_manifest_fetcher, nullptr) << "tests fetch only when they ask";
    EXPECT_EQ(s._watermark_prefetcher, nullptr);
    EXPECT_TRUE(w->watermarkAction->isChecked());
}

TEST_F(Watermark, TheVisibilityRuleAndTheLayoutAgree) {
    playing_window();
    EXPECT_TRUE(w->_should_show_watermark_overlay());
    w->_layout_watermark_overlay();
    // 720 pixels of the area's height scale the 160x64 advert by 2/3 (minus the menu bar).
    const QRect r = w->_watermark_rect();
    ASSERT_FALSE(r.isNull());
    // The scale is taken from the real container height and the results are cut to whole pixels.
    // At a height of 700 it is about 0.648, which gives a width of 103 and a right margin of 6.
    const double scale = w->video_container->height() / 1080.0;
    EXPECT_EQ(r.width(), int(160 * scale));
    // QRect::right() is the last column inside the rectangle, one less than left plus width, hence
    // the 1.
    EXPECT_EQ(r.right() + 1 + int(10 * scale), w->video_container->width());
    EXPECT_EQ(w->watermarkOverlay->geometry(), r);
    EXPECT_TRUE(w->watermarkOverlay->isVisible());
    EXPECT_TRUE(w->watermarkOverlay->isEnabled());
    EXPECT_FALSE(w->watermarkOverlay->testAttribute(Qt::WA_TransparentForMouseEvents));

    // Turns one obstacle on, checks that the rule and the layout both hide the advert, then turns
    // it off and checks that the rule allows it again. Each `off` must undo its `on`, or the next
    // case would be hidden by the wrong cause. The label itself stays hidden until the next
    // layout.
    const auto hidden_by = [&](const char* what, auto on, auto off) {
        on();
        EXPECT_FALSE(w->_should_show_watermark_overlay()) << what;
        w->_layout_watermark_overlay();
        EXPECT_FALSE(w->watermarkOverlay->isVisible()) << what;
        EXPECT_TRUE(w->watermarkOverlay->testAttribute(Qt::WA_TransparentForMouseEvents)) << what;
        off();
        EXPECT_TRUE(w->_should_show_watermark_overlay()) << what;
    };
    hidden_by(
        "loading", [&] { w->video_loading_overlay->show(); },
        [&] { w->video_loading_overlay->hide(); });
    hidden_by(
        "offline clip", [&] { w->_playback->_offline_playback_active = true; },
        [&] { w->_playback->_offline_playback_active = false; });
    hidden_by(
        "guide panel", [&] { w->epgPanel->show(); }, [&] { w->epgPanel->hide(); });
    // Nothing loaded and nothing started: the idle placeholder is due.
    hidden_by(
        "not started", [&] { w->videoWidget->playback_started = false; },
        [&] { w->videoWidget->playback_started = true; });
    // The same flag is checked from the other side: clearing it makes the placeholder due, which
    // is why the advert had to go.
    ASSERT_TRUE(w->_should_show_watermark_overlay());
    w->videoWidget->playback_started = false;
    EXPECT_TRUE(w->_should_show_placeholder());
    w->videoWidget->playback_started = true;
    // Over a grid the main player, stopped, is no longer playing: its start of before counts
    // for nothing.
    hidden_by(
        "multiview", [&] { w->multiview_active = true; }, [&] { w->multiview_active = false; });

    // No usable image: hidden and unclickable, the geometry left as it was.
    const QRect before = w->watermarkOverlay->geometry();
    // A default QSize is invalid, so there is no rectangle to place the advert in.
    w->_watermark->watermark_hit_size = QSize();
    w->_layout_watermark_overlay();
    EXPECT_FALSE(w->watermarkOverlay->isVisible());
    EXPECT_FALSE(w->watermarkOverlay->isEnabled());
    EXPECT_EQ(w->watermarkOverlay->geometry(), before);
}

TEST_F(Watermark, TheLinkOpensTrimmedUnlessEmptyOrCovered) {
    playing_window();
    // Having no target at all and having only white space both count as having no link.
    for (const std::optional<QString>& empty :
         {std::optional<QString>(), std::optional(u""_s), std::optional(u"  \t"_s)}) {
        w->_watermark->watermark_click_url = empty;
        w->_open_watermark_link();
    }
    EXPECT_TRUE(opened.isEmpty());
    // From here the link is good, so only the guide panel, and after it the placeholder, can keep
    // it from opening. The expectation further down covers both attempts.
    w->_watermark->watermark_click_url = u"  https://shop.example/page  "_s;
    w->epgPanel->show();
    w->_open_watermark_link();
    w->epgPanel->hide();
    // The idle placeholder is due: nothing plays.
    w->videoWidget->playback_started = false;
    w->_open_watermark_link();
    EXPECT_TRUE(opened.isEmpty());
    w->videoWidget->playback_started = true;
    // Through the label's own click.
    w->_layout_watermark_overlay();
    // The layout has to come first: it shows and enables the label, and a disabled label passes
    // the press on without a click.
    ASSERT_TRUE(w->watermarkOverlay->isVisible());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // The press takes the whole path, from the label's event through its clicked signal to the
    // window's opener, and the address arrives without its spaces.
    QCoreApplication::sendEvent(w->watermarkOverlay, &press);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl(u"https://shop.example/page"_s));
}

// The window's event filter tests pointer events over the video area against the advert's
// rectangle, from the container and from the player widget alike.
TEST_F(Watermark, TheEventFilterHoversAndClicksTheAdvert) {
    playing_window();
    w->_layout_watermark_overlay();
    w->_watermark->watermark_click_url = u"https://shop.example/filter"_s;
    const QRect r = w->_watermark_rect();
    ASSERT_FALSE(r.isNull());
    // Takes a point in container coordinates and calls the filter directly. For the player widget
    // the local position is mapped into that widget, while the global one stays the same. The
    // result tells whether the filter swallowed the event.
    const auto send = [&](QObject* target, QEvent::Type type, const QPoint& container_point,
                          Qt::MouseButton button = Qt::NoButton) {
        const QPointF local =
            target == w->videoWidget
                ? QPointF(w->videoWidget->mapFrom(w->video_container, container_point))
                : QPointF(container_point);
        QMouseEvent e(type, local, w->video_container->mapToGlobal(QPointF(container_point)),
                      button, button, Qt::NoModifier);
        return w->eventFilter(target, &e);
    };
    for (QObject* target :
         {static_cast<QObject*>(w->video_container), static_cast<QObject*>(w->videoWidget)}) {
        SCOPED_TRACE(target == w->videoWidget ? "player widget" : "container");
        // Each pass counts its own openings, so the list starts empty for both targets.
        opened.clear();
        // A move changes the hover state but is not swallowed, so the widget beneath still
        // receives it.
        EXPECT_FALSE(send(target, QEvent::MouseMove, r.center()));
        EXPECT_TRUE(w->_watermark->_hovering_watermark);
        // The container's cursor changes even when the move came in through the player widget.
        EXPECT_EQ(w->video_container->cursor().shape(), Qt::PointingHandCursor);
        // Only the left button opens the link.
        EXPECT_FALSE(send(target, QEvent::MouseButtonPress, r.center(), Qt::MiddleButton));
        EXPECT_TRUE(opened.isEmpty());
        // A press that opens the link is swallowed and goes no further.
        EXPECT_TRUE(send(target, QEvent::MouseButtonPress, r.center(), Qt::LeftButton));
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0], QUrl(u"https://shop.example/filter"_s));
        // Five pixels left of the advert and five below it: with the left edge at 1100 and the
        // bottom at 600 the point is (1095, 605), outside on both axes.
        EXPECT_FALSE(send(target, QEvent::MouseMove, r.bottomLeft() + QPoint(-5, 5)));
        EXPECT_FALSE(w->_watermark->_hovering_watermark);
        EXPECT_EQ(w->video_container->cursor().shape(), Qt::ArrowCursor);
        EXPECT_FALSE(
            send(target, QEvent::MouseButtonPress, r.bottomLeft() + QPoint(-5, 5), Qt::LeftButton));
        EXPECT_EQ(opened.size(), 1);
    }
    // Without a link the advert is no target.
    w->_watermark->watermark_click_url = u""_s;
    // The press is at the advert's centre, yet it is passed on, and the hover state stays off as
    // well.
    EXPECT_FALSE(send(w->video_container, QEvent::MouseButtonPress, r.center(), Qt::LeftButton));
    EXPECT_FALSE(w->_watermark->_hovering_watermark);
}

TEST_F(Watermark, StillImagesAndAnimationsAndTheirControls) {
    playing_window();
    WatermarkLabel* o = w->watermarkOverlay;
    QTemporaryDir dir;
    const QString png = dir.filePath(u"a.png"_s);
    // An image with a size unlike that of the built-in adverts, so the hit size shows which image
    // was read.
    write_bytes(png, png_bytes(300, 120, qRgb(200, 10, 10)));
    const QString upper = dir.filePath(u"b.GIF"_s);
    // The bytes of a built-in animation under an upper-case suffix.
    write_bytes(upper, read_bytes(builtin(0)));

    ASSERT_NE(o->movie(), nullptr);
    // A still image takes the movie's place on the label, and the hit size follows the new image.
    w->_apply_watermark_image(png);
    EXPECT_EQ(o->movie(), nullptr);
    EXPECT_EQ(o->pixmap().size(), QSize(300, 120));
    EXPECT_EQ(w->_watermark->watermark_hit_size, QSize(300, 120));
    w->_restart_watermark_movie(); // a still image is left alone
    w->_pause_watermark_animation();
    EXPECT_EQ(o->pixmap().size(), QSize(300, 120));

    w->_apply_watermark_image(upper);
    QMovie* movie = o->movie();
    ASSERT_NE(movie, nullptr) << "the suffix decides, in any case";
    EXPECT_EQ(movie->state(), QMovie::Running);
    w->_pause_watermark_animation();
    // Pausing stops the movie and does not hold it in QMovie's paused state, so resuming begins
    // again at frame 0.
    EXPECT_EQ(movie->state(), QMovie::NotRunning);
    w->_resume_watermark_animation();
    EXPECT_EQ(movie->state(), QMovie::Running);
    EXPECT_EQ(movie->currentFrameNumber(), 0) << "a stopped movie starts from its first frame";

    // A file that went away: the overlay hides and keeps its movie.
    QFile::remove(upper);
    w->_update_watermark_overlay_image();
    EXPECT_FALSE(o->isVisible());
    // The same movie object is kept, so the pause below still has something to stop.
    EXPECT_EQ(o->movie(), movie);
    w->_pause_watermark_animation();
    EXPECT_EQ(movie->state(), QMovie::NotRunning);

    // A missing file given to apply falls back to the first built-in advert.
    w->_apply_watermark_image(upper);
    EXPECT_EQ(w->_watermark->watermark_image_path, builtin(0));
    EXPECT_EQ(w->_watermark->watermark_click_url, click(0));
}

TEST_F(Watermark, HoverCursorAndTheSwitch) {
    playing_window();
    // Set by hand, with no pointer over the advert; both the container and the player widget take
    // the hand cursor.
    w->_update_watermark_hover_state(true);
    EXPECT_EQ(w->video_container->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(w->videoWidget->cursor().shape(), Qt::PointingHandCursor);
    // Working out the click target afresh drops the hover state that was set by hand, and the
    // cursor goes with it.
    w->_update_watermark_click_target();
    EXPECT_FALSE(w->_watermark->_hovering_watermark);
    EXPECT_EQ(w->video_container->cursor().shape(), Qt::ArrowCursor);

    w->_layout_watermark_overlay();
    ASSERT_TRUE(w->watermarkOverlay->isVisible());
    // Hovering again before the switch, so that switching off has a hand cursor to reset.
    w->_update_watermark_hover_state(true);
    w->watermarkAction->setChecked(false); // the hidden action runs the switch
    EXPECT_FALSE(w->_watermark->watermark_enabled);
    // The choice goes into the configuration as well as into the window's state.
    EXPECT_EQ(w->config["watermarkEnabled"], false);
    EXPECT_FALSE(w->watermarkOverlay->isVisible());
    EXPECT_FALSE(w->watermarkOverlay->isEnabled());
    EXPECT_EQ(w->video_container->cursor().shape(), Qt::ArrowCursor);
    w->on_watermark_toggled(true);
    EXPECT_EQ(w->config["watermarkEnabled"], true);
    // Visible again without a separate layout call: the switch lays the overlay out itself.
    EXPECT_TRUE(w->watermarkOverlay->isVisible());
    w->videoWidget->playback_started = false;
    // Switching on does not override the visibility rule.
    w->on_watermark_toggled(true);
    EXPECT_FALSE(w->watermarkOverlay->isVisible()) << "on, but nothing plays";
}

TEST_F(Watermark, PicksNeverRepeatWhenThereIsAChoice) {
    make_window();
    WatermarkState& s = *w->_watermark;
    std::vector<int> seen;
    // With two candidates and the last one left out, a single choice remains, so the picks must
    // alternate whatever the draw returns.
    for (int i = 0; i < 6; ++i) {
        w->_select_random_watermark();
        seen.push_back(s._last_watermark_index);
        EXPECT_EQ(s.watermark_image_path, builtin(seen.back()));
    }
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_NE(seen[i], seen[i - 1]) << "two candidates alternate";

    // Three candidates: the draw chooses among the others, in ascending order.
    const WatermarkEntry a = s._watermark_entries[0];
    const WatermarkEntry b = s._watermark_entries[1];
    s._watermark_entries = {a, b, WatermarkEntry{a.image_path, {}, {}, u""_s, true}};
    std::vector<int> asked;
    // Records how many choices were offered and takes the last. With index 1 shown before, the
    // others are {0, 2}: the draw is asked for 2, returns 1, and position 1 of that list is index
    // 2.
    s._draw = [&](int n) {
        asked.push_back(n);
        return n - 1;
    };
    s._last_watermark_index = 1;
    w->_select_random_watermark();
    EXPECT_EQ(asked, std::vector<int>{2});
    EXPECT_EQ(s._last_watermark_index, 2) << "from {0, 2}";
    EXPECT_EQ(s.watermark_click_url, QString::fromLatin1(DEFAULT_WATERMARK_CLICK_URL))
        << "an empty click target opens the home page";
    s._last_watermark_index = 5; // the list was replaced by a shorter one
    w->_select_random_watermark();
    // Index 5 is not in a list of three, so nothing is left out and the draw is among all three.
    EXPECT_EQ(asked.back(), 3);

    s._watermark_entries = {a};
    asked.clear();
    w->_select_random_watermark();
    // The second pick repeats the first, which is allowed when there is nothing else to show.
    w->_select_random_watermark();
    EXPECT_EQ(s._last_watermark_index, 0);
    EXPECT_TRUE(asked.empty()) << "a single candidate needs no draw";
}

// A pick read on a worker is shown only while it is the newest: a pick or image shown after
// it was asked for stands; the newest of two such picks is shown, with its image's size.
TEST_F(Watermark, APickReadOffTheGuiThreadGivesWayToALaterOne) {
    playing_window();
    WatermarkState& s = *w->_watermark;
    QTemporaryDir dir;
    // Two images of different shape, so the sizes checked below tell which one was shown.
    const QString wide = dir.filePath(u"wide.png"_s);
    const QString tall = dir.filePath(u"tall.png"_s);
    write_bytes(wide, png_bytes(90, 30, qRgb(10, 10, 200)));
    write_bytes(tall, png_bytes(20, 60, qRgb(200, 10, 10)));
    const WatermarkEntry first{builtin(0), {}, {}, click(0), true};
    // Both entries have a local path and no image address, so showing them needs no download.
    s._watermark_entries = {first, WatermarkEntry{wide, {}, {}, u"https://w.example"_s, true}};

    const std::optional<QString> shown = s.watermark_image_path;
    const std::optional<QString> target = s.watermark_click_url;
    // With index 0 as the last pick and two entries, only index 1 is left, so the result of the
    // draw is certain.
    s._last_watermark_index = 0;
    w->_select_random_watermark_off_thread(); // draws the wide advert
    EXPECT_EQ(s._last_watermark_index, 1);
    EXPECT_EQ(s.watermark_image_path, shown) << "nothing shown before the read is back";
    // Shown while the worker's read is still under way; from now on that read is out of date.
    w->_apply_watermark_image(tall);
    // Time for the outdated read to come back and be dropped.
    spin(300);
    EXPECT_EQ(s.watermark_image_path, tall);
    EXPECT_EQ(s.watermark_hit_size, QSize(20, 60));
    EXPECT_EQ(s.watermark_click_url, target) << "the later image left the target as it was";

    s._last_watermark_index = 0;
    w->_select_random_watermark_off_thread();
    // The list changes between the two picks and the last index is set back, so the first pick
    // asks for the wide image and the second for the tall one.
    s._watermark_entries = {first, WatermarkEntry{tall, {}, {}, u"https://t.example"_s, true}};
    s._last_watermark_index = 0;
    w->_select_random_watermark_off_thread();
    // The loader is cleared when the newest pick is done; the spin after it gives a late result of
    // the first pick the chance to show itself.
    ASSERT_TRUE(wait_until([&] { return s._watermark_pick_loader == nullptr; }, 2000));
    spin(100);
    EXPECT_EQ(s.watermark_image_path, tall);
    EXPECT_EQ(s.watermark_click_url, u"https://t.example"_s);
    EXPECT_EQ(w->watermarkOverlay->pixmap().size(), QSize(20, 60));
    EXPECT_TRUE(w->watermarkOverlay->isVisible());
}

TEST_F(Watermark, ARemoteAdvertIsShownFromTheCacheOnceItsImageArrived) {
    make_window();
    WatermarkState& s = *w->_watermark;
    const QByteArray img = png_bytes(120, 40, qRgb(0, 0, 255));
    server.set_route(u"/img/a.png"_s, {{"body_b64", img.toBase64().toStdString()}});
    const QString sha = sha256_hex(img);
    // Same click target as the second built-in advert, which stands in.
    s._watermark_entries = {WatermarkEntry{{}, server.url(u"/img/a.png"_s), sha, click(1), false}};
    s._draw = [](int) { return 0; };
    w->_select_random_watermark();
    EXPECT_EQ(s.watermark_image_path, builtin(1));
    EXPECT_EQ(s.watermark_click_url, click(1));
    // The pick itself starts the download, because the image is not in the cache.
    ASSERT_NE(s._watermark_prefetcher, nullptr);
    ASSERT_TRUE(prefetch_done());
    // The cache file is named after the image's hash, with the suffix of its address.
    const QString cached = QDir(cfg_dir()).filePath(u"watermark_cache/"_s + sha + u".png"_s);
    EXPECT_EQ(read_bytes(cached), img);
    EXPECT_EQ(s.watermark_image_path, cached) << "the end of the run made a new pick";
    EXPECT_EQ(s.watermark_hit_size, QSize(120, 40));
    // One request in all: the pick made after the run reads the cached file and does not fetch
    // again.
    EXPECT_EQ(hits(u"/img/a.png"_s), 1);

    // A remote advert whose target matches no built-in one: the first built-in stands in,
    // with its own target.
    server.set_route(u"/img/b.gif"_s, {{"body", "other bytes"}});
    // The hash is made up and does not match the bytes served, so this image can never count as
    // the right one.
    s._watermark_entries = {WatermarkEntry{
        {}, server.url(u"/img/b.gif"_s), QString(64, u'e'), u"https://x.example"_s, false}};
    w->_select_random_watermark();
    EXPECT_EQ(s.watermark_image_path, builtin(0));
    EXPECT_EQ(s.watermark_click_url, click(0));
    // Lets the worker end before the test tears the window and the server down.
    ASSERT_TRUE(prefetch_done());
}

TEST_F(Watermark, ADamagedCachedImageIsReplacedAndNothingLoops) {
    make_window();
    WatermarkState& s = *w->_watermark;
    const QByteArray img = png_bytes(90, 30, qRgb(0, 128, 0));
    const QString sha = sha256_hex(img);
    server.set_route(u"/img/c.png"_s, {{"body_b64", img.toBase64().toStdString()}});
    const QString cached = w->_hashed_cache_path(sha, server.url(u"/img/c.png"_s));
    // The right name with the wrong bytes: only a check of the content against the hash can tell
    // that the file is bad.
    write_bytes(cached, "damaged");
    s._watermark_entries = {WatermarkEntry{{}, server.url(u"/img/c.png"_s), sha, click(0), false}};
    w->_select_random_watermark();
    // A built-in advert is shown at once, while the good image is still being fetched.
    EXPECT_EQ(s.watermark_image_path, builtin(0));
    ASSERT_TRUE(prefetch_done());
    EXPECT_EQ(read_bytes(cached), img) << "the damaged file was dropped and fetched again";
    EXPECT_EQ(s.watermark_image_path, cached);

    // A server that keeps sending other bytes: one run per playback start, none in between.
    const QString sha2 = QString(64, u'7');
    server.set_route(u"/img/bad.png"_s, {{"body", "not the image"}});
    s._watermark_entries = {
        WatermarkEntry{{}, server.url(u"/img/bad.png"_s), sha2, click(0), false}};
    w->_select_random_watermark();
    ASSERT_TRUE(prefetch_done());
    // Kept for comparison: if the pick at the end of the run started another, the window would
    // hold a different worker after the spin.
    const auto finished = s._watermark_prefetcher;
    spin(300);
    EXPECT_EQ(s._watermark_prefetcher, finished) << "the pick after a run starts none";
    // The single request confirms it from the server's side.
    EXPECT_EQ(hits(u"/img/bad.png"_s), 1);
    EXPECT_EQ(s.watermark_image_path, builtin(0));
}

TEST_F(Watermark, StartUpFetchesTheManifestOnlyWhenTheCacheIsOld) {
    // Lets the window fetch the manifest, which tests otherwise do not do; it has to exist before
    // the window is built.
    ManifestFetch allow;
    const QByteArray img = png_bytes(100, 50, qRgb(9, 9, 9));
    const Json block = manifest(Json::array(
        {entry(server.url(u"/img/m.png"_s).replace(u"http://"_s, u"https://"_s).toStdString(),
               sha256_hex(img), "https://ad.example/")}));
    server.set_route(u"/manifest.json"_s, {{"body", block.dump()}});
    // Seconds with a fraction, the unit in which the ages below are counted.
    const double now = QDateTime::currentMSecsSinceEpoch() / 1000.0;
    struct Case {
        const char* name;
        std::optional<double> age; // none: no cache file
        bool fetches;
    };
    // The limit is 21600 seconds, which is 6 hours. At 21590 the cache has ten seconds left,
    // enough for the window to start; at exactly 21600 it is already old. An age of -5000 means a
    // time stamp 5000 seconds ahead, which counts as recent.
    for (const Case& c : {Case{"fresh", 21590.0, false}, Case{"old", 21600.0, true},
                          Case{"future", -5000.0, false}, Case{"none", std::nullopt, true}}) {
        // Each case starts from an empty profile, so no cache is left over from the one before.
        close_window();
        fresh_profile();
        write_config();
        if (c.age)
            write_cache(block, now - *c.age);
        // The image is cached already, so the prefetch downloads nothing.
        write_bytes(QDir(cfg_dir()).filePath(u"watermark_cache/"_s + sha256_hex(img) + u".png"_s),
                    img);
        make_window();
        EXPECT_EQ(w->_watermark->_watermark_manifest_fetcher != nullptr, c.fetches) << c.name;
        if (c.age) {
            // This holds for the old cache too: its adverts are used at once, while a newer
            // manifest is being fetched.
            ASSERT_EQ(w->_watermark->_watermark_entries.size(), 1u) << c.name;
            EXPECT_FALSE(w->_watermark->_watermark_entries[0].embedded);
            EXPECT_NE(w->_watermark->_watermark_prefetcher, nullptr) << "the cache is filled";
            prefetch_done();
        }
        // Waits for the fetch, so that it does not run on into the next case.
        if (c.fetches)
            manifest_done();
    }
    // A recent cache that no longer verifies: the built-in adverts, and no fetch this run.
    close_window();
    fresh_profile();
    write_config();
    Json edited = block;
    // One space at the end leaves the JSON meaning the same, but the signature covers the exact
    // text and no longer matches.
    edited["payload"] = edited["payload"].get<std::string>() + " ";
    // Stamped with the present time, so its age gives no reason to fetch.
    write_cache(edited, now);
    make_window();
    EXPECT_TRUE(w->_watermark->_watermark_entries[0].embedded);
    EXPECT_EQ(w->_watermark->_watermark_manifest_fetcher, nullptr);
}

TEST_F(Watermark, AFetchedManifestReplacesTheAdvertsOnlyWhenItVerifies) {
    ManifestFetch allow;
    write_config();
    const Json good = manifest(Json::array(
        {entry("https://127.0.0.1:1/x.png", QString(64, u'a'), "https://ad.example/")}));
    // Something under the image's cache name, so the prefetch downloads nothing.
    write_bytes(QDir(cfg_dir()).filePath(u"watermark_cache/"_s + QString(64, u'a') + u".png"_s),
                "x");
    Json tampered = good;
    std::string payload = tampered["payload"].get<std::string>();
    // Turns "ad.example" into "ev.example". The payload is still valid JSON of the same length, so
    // only the signature, made for the old text, gives the change away.
    payload.replace(payload.find("ad.example"), 2, "ev");
    tampered["payload"] = payload;
    server.set_route(u"/manifest.json"_s, {{"body", tampered.dump()}});
    make_window();
    ASSERT_TRUE(manifest_done());
    EXPECT_TRUE(w->_watermark->_watermark_entries[0].embedded) << "a tampered manifest is ignored";
    // A refused manifest is not written to the cache either, so the next start cannot pick it up.
    EXPECT_FALSE(QFile::exists(w->_manifest_cache_path()));

    Json unsigned_doc = good;
    // The payload is untouched but nobody has signed it; the empty object after it has no payload
    // at all. Both leave the built-in adverts in place.
    unsigned_doc["signatures"] = Json::array();
    w->_on_manifest_fetched(unsigned_doc);
    w->_on_manifest_fetched(Json::object());
    EXPECT_TRUE(w->_watermark->_watermark_entries[0].embedded);

    // Handed over directly, without the server, as a finished fetch would do.
    w->_on_manifest_fetched(good);
    ASSERT_EQ(w->_watermark->_watermark_entries.size(), 1u);
    EXPECT_FALSE(w->_watermark->_watermark_entries[0].embedded);
    const auto [cached, at] = w->_load_cached_manifest();
    ASSERT_TRUE(cached);
    // The whole document is cached, signatures included, so it can be verified again when it is
    // loaded at a later start.
    EXPECT_EQ(*cached, good);
    EXPECT_NE(w->_watermark->_watermark_prefetcher, nullptr);
    prefetch_done();

    // A second fetch while none runs replaces the finished worker.
    const auto first = w->_watermark->_watermark_manifest_fetcher;
    // The first worker has ended by now, which is what allows a new one to take its place.
    w->_start_manifest_fetch();
    EXPECT_NE(w->_watermark->_watermark_manifest_fetcher, first);
    manifest_done();
}

TEST_F(Watermark, ClosingTheWindowCancelsTheManifestFetch) {
    ManifestFetch allow;
    write_config();
    // The headers are held back for two seconds, so the fetch is still under way when the window
    // closes.
    server.set_route(u"/manifest.json"_s, {{"body", "{}"}, {"delay_headers", 2.0}});
    make_window();
    // Taken before the close, so that the worker's flag can be read afterwards.
    auto fetcher = w->_watermark->_watermark_manifest_fetcher;
    ASSERT_NE(fetcher, nullptr);
    w->close();
    EXPECT_TRUE(fetcher->_cancelled.load());
    // Lets the held reply go, so the worker need not sit out the rest of the delay.
    server.release_stalls();
}

} // namespace
