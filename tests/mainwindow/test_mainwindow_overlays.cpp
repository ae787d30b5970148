// The window's loading overlays, the idle placeholder's decisions (with a fake player in place of
// the main one) and the help dots, in the constructed window without a display server; and the
// overlay around real playlist loads from the loopback server.
#include "controls/toolbar_state.h"
#include "help/help_dot.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/overlay_state.h"
#include "platform/app_constants.h"
#include "platform/app_paths.h"
#include "playlists/playlist_state.h"
#include "support/fake_prompter.h"
#include "support/test_http_server.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "video/fake_player.h"
#include "video/mpv_widget.h"
#include "video/placeholder_video_widget.h"

#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMovie>
#include <QProxyStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// Position among the siblings. Qt paints a parent's children in list order, and raise() and
// lower() move a widget to the end or the start of that list, so a larger number lies higher. The
// widget needs a parent, and two results compare only within the same parent.
int z_index(QWidget* w) {
    return static_cast<int>(w->parentWidget()->children().indexOf(w));
}

// Opens a window per test and reaches straight into its members, so a test can put the window into
// a state and call a single step. It is also the base of OverlayLoads, which adds the server.
class Overlays : public WindowTest {
protected:
    // The order matters: a child of a window that is not shown reports isVisible() as false, and
    // the layout has real sizes only after the resize, the show and one turn of the event loop.
    void SetUp() override {
        WindowTest::SetUp();
        open_window();
        w->resize(1000, 600);
        w->show();
        // The layout has placed the player widget; fit the overlays as the resize handler does.
        QTest::qWait(0);
        w->_update_loading_overlay_geometry();
        w->_update_placeholder_geometry();
    }
    // Lets the playlist workers run out before the window goes, since a worker reports to the
    // window that started it. Tests may therefore end with a load still under way.
    void TearDown() override {
        wait_until([this] { return w->_playlists->_playlist_workers.empty(); });
        w.reset();
    }
    // The main player's handle replaced by a fake that answers from a table.
    FakePlayer* fake_main_player() {
        // The player in place is cleaned up before its handle is exchanged. The raw pointer is
        // taken before the move; afterwards the widget owns the fake, so the pointer is good only
        // while the widget, or whoever takes the handle back, keeps it.
        w->videoWidget->cleanup();
        auto fake_player = std::make_unique<FakePlayer>();
        FakePlayer* raw = fake_player.get();
        w->videoWidget->set_player(std::move(fake_player));
        return raw;
    }
};

// ---- the window loading overlay ----

TEST_F(Overlays, WindowOverlayFramesItsMessageAndOneHideEndsEveryShow) {
    // A missing message and an empty one both fall back to the default text. The expected text
    // carries two spaces on each side, which the window adds to the message.
    struct Case {
        std::optional<QString> message;
        QString shown;
    };
    const std::vector<Case> cases = {
        {std::nullopt, QStringLiteral("  Loading...  ")},
        {QString(), QStringLiteral("  Loading...  ")},
        {QStringLiteral("Loading playlist..."), QStringLiteral("  Loading playlist...  ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        w->show_loading_overlay(c.message);
        EXPECT_TRUE(w->loadingOverlay->isVisible());
        EXPECT_EQ(w->loadingLabel->text(), c.shown);
        // The animation follows the visibility: a movie left running would go on producing frames
        // for a label nobody sees.
        EXPECT_EQ(w->loadingMovie->state(), QMovie::Running);
        w->hide_loading_overlay();
        EXPECT_FALSE(w->loadingOverlay->isVisible());
        EXPECT_EQ(w->loadingMovie->state(), QMovie::NotRunning);
    }

    // Two shows, one hide: the second message was on screen, and the one hide ends both.
    w->show_loading_overlay(QStringLiteral("Loading live categories..."));
    w->show_loading_overlay(QStringLiteral("Loading News..."));
    EXPECT_EQ(w->loadingLabel->text(), QStringLiteral("  Loading News...  "));
    // Last among the window's children means on top of them, so a show has to raise the overlay
    // and not just make it visible.
    EXPECT_EQ(w->loadingOverlay->parentWidget()->children().last(), w->loadingOverlay);
    w->hide_loading_overlay();
    EXPECT_FALSE(w->loadingOverlay->isVisible());
    w->hide_loading_overlay(); // already hidden: no error, still hidden
    EXPECT_FALSE(w->loadingOverlay->isVisible());
    EXPECT_EQ(w->loadingMovie->state(), QMovie::NotRunning);
}

TEST_F(Overlays, WindowOverlayCoversTheCentralWidgetOnlyAndLetsTheMouseThrough) {
    w->show_loading_overlay();
    // Overlay and central widget are both children of the window, so their geometries share one
    // coordinate system and compare directly.
    EXPECT_EQ(w->loadingOverlay->geometry(), w->centralWidget()->geometry());
    EXPECT_FALSE(w->loadingOverlay->geometry().intersects(w->menuBar()->geometry()));
    // What the mouse hits over the sidebar is the sidebar, not the overlay.
    const QPoint in_sidebar =
        w->sidebar->viewport()->mapTo(w.get(), w->sidebar->viewport()->rect().center());
    // First prove that the point lies under the overlay; without that the next check would pass
    // for an overlay that misses the sidebar. childAt() skips widgets that are transparent for the
    // mouse and returns the deepest child, hence the viewport and not the list.
    EXPECT_TRUE(w->loadingOverlay->geometry().contains(in_sidebar));
    EXPECT_EQ(w->childAt(in_sidebar), w->sidebar->viewport());

    // A second size shows that the rectangle is computed anew from the central widget. The wait
    // lets the layout place that widget before it is measured.
    w->resize(1200, 700);
    QTest::qWait(0);
    w->_update_loading_overlay_geometry();
    EXPECT_EQ(w->loadingOverlay->geometry(), w->centralWidget()->geometry());
    w->hide_loading_overlay();
}

// ---- the video loading overlay ----

TEST_F(Overlays, VideoOverlayCoversTheContainerWithItsOwnAnimation) {
    w->_show_video_loading_overlay(true);
    // A repeated show must change nothing, and one hide has to end both.
    w->_show_video_loading_overlay(true);
    EXPECT_TRUE(w->video_loading_overlay->isVisible());
    // This overlay is a child of the container, so full cover means the container's own rect()
    // starting at 0,0, not its geometry() within the page.
    EXPECT_EQ(w->video_loading_overlay->geometry(), w->video_container->rect());
    EXPECT_EQ(w->video_container->children().last(), w->video_loading_overlay);
    EXPECT_EQ(w->video_loading_movie->state(), QMovie::Running);
    EXPECT_EQ(w->loadingMovie->state(), QMovie::NotRunning); // the two never share a movie

    w->_show_video_loading_overlay(false);
    EXPECT_FALSE(w->video_loading_overlay->isVisible());
    EXPECT_EQ(w->video_loading_movie->state(), QMovie::NotRunning);
    w->_show_video_loading_overlay(false);
    EXPECT_FALSE(w->video_loading_overlay->isVisible());

    // Before the video area exists, both calls do nothing.
    QLabel* built = std::exchange(w->video_loading_overlay, nullptr);
    w->_show_video_loading_overlay(true);
    w->_update_video_loading_geometry();
    w->video_loading_overlay = built;
    EXPECT_FALSE(built->isVisible());
    // The movie was still in place during the call, so a show that got past the missing label
    // would have started it.
    EXPECT_EQ(w->video_loading_movie->state(), QMovie::NotRunning);
}

// ---- the idle placeholder ----

TEST_F(Overlays, PlaceholderIsDueOnlyWithNothingLoadedAndNothingConfirmed) {
    FakePlayer* player = fake_main_player();
    // How the rows decide: multiview or confirmed playback rules the placeholder out. Otherwise a
    // path that is unavailable, empty or unreadable makes it due, and a filled path does not, even
    // before playback is confirmed.
    struct Case {
        const char* name;
        std::optional<QString> path; // nullopt: the property is unavailable
        bool read_fails;
        bool started;
        bool multiview;
        bool due;
    };
    const std::vector<Case> cases = {
        {"idle", std::nullopt, false, false, false, true},
        {"empty path", QString(), false, false, false, true},
        {"stream opening", QStringLiteral("http://host/live/1.ts"), false, false, false, false},
        {"confirmed, path empty", QString(), false, true, false, false},
        {"read fails, not started", std::nullopt, true, false, false, true},
        {"read fails, started", std::nullopt, true, true, false, false},
        {"multiview, nothing plays", std::nullopt, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake is shared by all rows, so the path and the failing read are both set back
        // first; a row would otherwise inherit the stream of the row before it.
        player->properties.remove(QStringLiteral("path"));
        if (c.path)
            player->properties.insert(QStringLiteral("path"), *c.path);
        player->failing_reads.clear();
        if (c.read_fails)
            player->failing_reads.insert(QStringLiteral("path"));
        w->videoWidget->playback_started = c.started;
        w->multiview_active = c.multiview;
        EXPECT_EQ(w->_should_show_placeholder(), c.due);
    }
    w->multiview_active = false;
    w->videoWidget->playback_started = false;

    // No player at all: due unless playback was confirmed.
    std::unique_ptr<PlayerHandle> kept = w->videoWidget->set_player(nullptr);
    EXPECT_TRUE(w->_should_show_placeholder());
    w->videoWidget->playback_started = true;
    EXPECT_FALSE(w->_should_show_placeholder());
    w->videoWidget->playback_started = false;
    w->videoWidget->set_player(std::move(kept));
}

TEST_F(Overlays, SomethingPlaysOnlyWhenTheMainPlayerRunsUnpaused) {
    FakePlayer* player = fake_main_player();
    // Playing needs all of it at once: a loaded path, not idle, not paused, and a state that can
    // be read. The rows after the first each break one of these, so a failing row names the
    // condition that was dropped.
    struct Case {
        const char* name;
        bool loaded;
        QVariant idle;
        QVariant pause;
        bool fail;
        bool playing;
    };
    const std::vector<Case> cases = {
        {"playing", true, false, false, false, true},
        {"paused", true, false, true, false, false},
        {"idle", true, true, false, false, false},
        {"state unreadable", true, false, false, true, false},
        {"placeholder due", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the whole table, because the last row depends on there being no path while idle
        // and pause both say false.
        player->properties.clear();
        if (c.loaded)
            player->properties.insert(QStringLiteral("path"), QStringLiteral("http://host/1.ts"));
        player->properties.insert(QStringLiteral("idle-active"), c.idle);
        player->properties.insert(QStringLiteral("pause"), c.pause);
        player->failing_reads.clear();
        if (c.fail)
            player->failing_reads.insert(QStringLiteral("idle-active"));
        // In the row with the failing read the stored values would mean playing; the error alone
        // turns the answer to no.
        EXPECT_EQ(w->_video_is_playing(), c.playing);
    }
}

TEST_F(Overlays, DisplaySleepHoldsAtMostOneAssertionAndForgetsAFailedRelease) {
    FakePlayer* player = fake_main_player();
    // The ids are made from this counter, 101 for the first call and 102 for the second, so a
    // released id tells which call it came from.
    int taken = 0;
    QList<std::uint32_t> released;
    bool release_fails = false;
    w->_overlays->_prevent_display_sleep = [&] {
        return static_cast<std::uint32_t>(100 + ++taken);
    };
    w->_overlays->_allow_display_sleep = [&](std::uint32_t id) {
        // The id is noted before the throw, so a refused release still counts as an attempt.
        released << id;
        if (release_fails)
            throw std::runtime_error("refused");
        return true;
    };
    // Sets every property the playing decision reads, so one call flips the answer in either
    // direction. Off leaves an empty path rather than removing it.
    auto set_playing = [&](bool on) {
        player->properties.insert(QStringLiteral("path"),
                                  on ? QStringLiteral("http://host/1.ts") : QString());
        player->properties.insert(QStringLiteral("idle-active"), !on);
        player->properties.insert(QStringLiteral("pause"), false);
    };

    set_playing(false);
    // Nothing plays and nothing is held: the refresh must neither take an assertion nor release
    // one.
    w->_refresh_display_sleep();
    EXPECT_EQ(taken, 0);
    EXPECT_TRUE(released.isEmpty());

    set_playing(true);
    w->_refresh_display_sleep();
    // The second refresh finds an assertion held and must take no other. A second id would
    // overwrite 101, which then could not be released any more.
    w->_refresh_display_sleep();
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(w->_overlays->_display_sleep_assertion, std::optional<std::uint32_t>(101));

    set_playing(false);
    w->_refresh_display_sleep();
    EXPECT_EQ(released, QList<std::uint32_t>{101});
    EXPECT_FALSE(w->_overlays->_display_sleep_assertion);

    set_playing(true);
    // Takes assertion 102, the one whose release is refused next.
    w->_refresh_display_sleep();
    release_fails = true;
    set_playing(false);
    w->_refresh_display_sleep(); // logged, and the id stays forgotten
    EXPECT_FALSE(w->_overlays->_display_sleep_assertion);
    // With the id forgotten there is nothing left to release. The list holds 101 and 102; a third
    // entry would mean the failed release was tried again.
    w->_refresh_display_sleep();
    EXPECT_EQ(released.size(), 2);

    // This platform has no display-sleep assertions: the refusal is logged, none is held.
    w->_overlays->_prevent_display_sleep = nullptr;
    set_playing(true);
    w->_refresh_display_sleep();
    EXPECT_FALSE(w->_overlays->_display_sleep_assertion);
}

TEST_F(Overlays, ShowingThePlaceholderFitsItOverThePlayerAndResetsTheControls) {
    PlaceholderVideoWidget* clip = w->videoPlaceholderVideo;
    ASSERT_NE(clip, nullptr);
    // The spinner and both hover flags are switched on beforehand, so that the checks below see
    // them cleared and not just unset.
    w->_show_video_loading_overlay(true);
    w->_toolbar->_toolbar_hover_active = true;
    w->_toolbar->_buffer_hover_active = true;
    w->_show_video_placeholder(true);
    EXPECT_TRUE(clip->isVisible());
    EXPECT_EQ(clip->geometry(), w->videoWidget->geometry());
    EXPECT_GT(z_index(clip), z_index(w->videoWidget));
    // Showing does not start the clip itself; it arms a timer that does so 50 ms later. That is
    // why hiding has to stop the timer, or the clip would start behind the stream.
    EXPECT_TRUE(w->_overlays->_placeholder_start_timer->isActive());
    EXPECT_EQ(w->_overlays->_placeholder_start_timer->interval(), 50);
    EXPECT_FALSE(w->video_loading_overlay->isVisible());
    EXPECT_FALSE(w->_toolbar->_toolbar_hover_active);
    EXPECT_FALSE(w->_toolbar->_buffer_hover_active);

    // Hiding stops the armed start and leaves the spinner of a starting stream alone.
    w->_show_video_loading_overlay(true);
    // Set again because the show cleared it: resetting the controls belongs to showing and must
    // not happen on hiding.
    w->_toolbar->_toolbar_hover_active = true;
    w->_show_video_placeholder(false);
    EXPECT_TRUE(clip->isHidden());
    EXPECT_FALSE(w->_overlays->_placeholder_start_timer->isActive());
    EXPECT_TRUE(w->video_loading_overlay->isVisible());
    EXPECT_TRUE(w->_toolbar->_toolbar_hover_active);
}

TEST_F(Overlays, InPictureInPictureThePlaceholderFillsTheContainerUnderTheControls) {
    // A plain widget stands in for the floating toolbar. It is a child of the container like the
    // clip and the buffer bar, which makes their stacking comparable.
    auto* toolbar = new QWidget(w->video_container);
    w->floatingToolbar = toolbar;
    w->pip_active = true;
    w->_show_video_loading_overlay(true);
    w->_toolbar->_toolbar_hover_active = true;
    w->_toolbar->_buffer_hover_active = true;
    w->_show_video_placeholder(true);
    PlaceholderVideoWidget* clip = w->videoPlaceholderVideo;
    EXPECT_EQ(clip->geometry(), w->video_container->rect());
    // From bottom to top the order is clip, toolbar, buffer bar. Showing raises the clip, so the
    // controls have to be raised after it or they would vanish beneath it.
    EXPECT_GT(z_index(toolbar), z_index(clip));
    EXPECT_GT(z_index(w->buffer_bar), z_index(toolbar));
    EXPECT_FALSE(w->video_loading_overlay->isVisible());
    EXPECT_TRUE(w->_toolbar->_toolbar_hover_active); // left as they were
    EXPECT_TRUE(w->_toolbar->_buffer_hover_active);
    // The window must let go of the toolbar before it is deleted, or it would keep a pointer to a
    // dead widget through the teardown.
    w->pip_active = false;
    w->floatingToolbar = nullptr;
    delete toolbar;
}

TEST_F(Overlays, TheStillImageStandsInWhenTheClipIsMissing) {
    // The window as it is built without base.mp4.
    w->_show_video_placeholder(false);
    w->_overlays->_use_video_placeholder = false;
    w->_overlays->base_placeholder_pixmap = QPixmap(w->_overlays->base_placeholder_path);
    // A null pixmap would send the show down the path for a missing image, which is tested
    // separately at the end.
    ASSERT_FALSE(w->_overlays->base_placeholder_pixmap->isNull());
    w->_build_image_placeholder();
    QLabel* still = w->videoPlaceholder;
    // A deliberately wrong rectangle, so that matching the player's geometry later proves the show
    // moved the label.
    still->setGeometry(0, 0, 10, 10);

    w->_show_video_placeholder(true);
    EXPECT_TRUE(still->isVisible());
    EXPECT_EQ(still->geometry(), w->videoWidget->geometry());
    EXPECT_GT(z_index(still), z_index(w->videoWidget));
    EXPECT_FALSE(still->pixmap().isNull());
    EXPECT_TRUE(still->hasScaledContents());
    w->_show_video_placeholder(false);
    EXPECT_TRUE(still->isHidden());
    EXPECT_TRUE(w->videoPlaceholderVideo->isHidden()); // the clip widget is left alone

    // Without a usable image the black label is only made visible, where it lies.
    w->_overlays->base_placeholder_pixmap.reset();
    // The bottom of the stack and a small rectangle are easy to recognise: a raise would change
    // the index from 0, and a fit would change the 10 by 10 size.
    still->lower();
    still->setGeometry(0, 0, 10, 10);
    w->_show_video_placeholder(true);
    EXPECT_TRUE(still->isVisible());
    EXPECT_EQ(still->geometry(), QRect(0, 0, 10, 10));
    EXPECT_EQ(z_index(still), 0);
}

TEST_F(Overlays, WithoutAWindowToDrawIntoTheIdleClipMakesNoPlayer) {
    // Offscreen there is no native window: a player would open a window of its own.
    ASSERT_TRUE(wait_until([&] { return w->videoPlaceholderVideo->_player_created; }, 3000));
    EXPECT_EQ(w->videoPlaceholderVideo->player, nullptr);
}

// ---- the overlay around playlist loads ----

class OverlayLoads : public Overlays {
protected:
    // The cache is emptied before a load starts, and the listeners are connected before then too,
    // so that no result can slip by unrecorded.
    void SetUp() override {
        Overlays::SetUp();
        ASSERT_TRUE(server().running());
        // No cached copy of an earlier run may stand in for a download.
        QDir(w->_playlist_cache_dir()).removeRecursively();
        connect_loads();
    }
    // The window is the context of both connections, so they end with it. Visibility is sampled
    // inside the slot, because a check made after waiting would see only the later state.
    void connect_loads() {
        QObject::connect(w.get(), &MainWindow::playlistDataLoaded, w.get(),
                         [this](const PlaylistFetchResult& r, bool) {
                             loaded << r.url;
                             visible_at_result << w->loadingOverlay->isVisible();
                         });
        QObject::connect(w.get(), &MainWindow::playlistLoadFailed, w.get(),
                         [this](const WorkerError&, bool) { ++failed; });
    }
    // A new path each time: the server lives for the whole suite.
    QString slow_route(const char* name, int delay_ms) {
        static int serial = 0;
        const QString path = QStringLiteral("/%1-%2.m3u").arg(QLatin1String(name)).arg(++serial);
        // The body goes out 8 bytes at a time with the delay shared among the pieces. The array
        // has 54 bytes with its closing zero, so 54 / 8 + 1 gives 7 pieces; 1500 ms then means
        // about 0.21 s for each.
        server().set_route(path, {{"body", PLAYLIST},
                                  {"chunk_size", 8},
                                  {"chunk_delay", delay_ms / 1000.0 / (sizeof(PLAYLIST) / 8 + 1)}});
        return server().url(path);
    }
    static constexpr char PLAYLIST[] = "#EXTM3U\n#EXTINF:-1 group-title=\"News\",One\nhttp://a/1\n";
    // One loopback server for the suite: starting it takes a while.
    static TestHttpServer& server() {
        static TestHttpServer s;
        return s;
    }
    QStringList loaded;
    // Runs parallel to the list of URLs: entry n is the overlay's visibility when result n
    // arrived.
    QList<bool> visible_at_result;
    int failed = 0;
};

TEST_F(OverlayLoads, ShowsFromTheStartOfALoadUntilItsResultOrError) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("local.m3u"));
    {
        // The inner block closes the file, and so writes out its buffer, before the window reads
        // it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(PLAYLIST);
    }
    w->load_playlist_from_file(file);
    // Checked before the event loop turns again, so the overlay must come up within the call
    // itself and not with the first data.
    EXPECT_TRUE(w->loadingOverlay->isVisible());
    EXPECT_EQ(w->loadingLabel->text(), QStringLiteral("  Loading playlist...  "));
    ASSERT_TRUE(wait_until([&] { return loaded.size() == 1; }));
    EXPECT_EQ(visible_at_result, QList<bool>{false}); // hidden before the browser gets it
    EXPECT_EQ(w->loadingMovie->state(), QMovie::NotRunning);

    server().set_route(QStringLiteral("/missing.m3u"), {{"status", 404}, {"body", "no"}});
    w->load_playlist_from_url(server().url(QStringLiteral("/missing.m3u")));
    EXPECT_TRUE(w->loadingOverlay->isVisible());
    ASSERT_TRUE(wait_until([&] { return failed == 1; }));
    EXPECT_FALSE(w->loadingOverlay->isVisible());
    // A failed load that the user asked for ends with exactly one warning, not just with the
    // overlay gone.
    EXPECT_EQ(prompts.count(QStringLiteral("warning")), 1);

    // A background refresh shows nothing.
    w->_start_playlist_refresh(slow_route("refresh", 0), QStringLiteral("R"), true);
    EXPECT_FALSE(w->loadingOverlay->isVisible());
}

TEST_F(OverlayLoads, AnOlderLoadThatEndsFirstLeavesTheOverlayToTheLatest) {
    const QString fast = slow_route("fast", 0);
    // The 1500 ms leave room for the first load to finish while this one is still receiving its
    // pieces.
    const QString slow = slow_route("slow", 1500);
    w->load_playlist_from_url(fast);
    w->load_playlist_from_url(slow);
    // The superseded fast load ends first: the latest one is still loading under the overlay.
    ASSERT_TRUE(wait_until([&] {
        return std::any_of(w->_playlists->_playlist_workers.begin(),
                           w->_playlists->_playlist_workers.end(),
                           [&](PlaylistFetchThread* t) { return t->url == fast; }) == false;
    }));
    // The superseded load ended without a result being announced, so the browser does not briefly
    // show the wrong playlist.
    EXPECT_TRUE(loaded.isEmpty());
    EXPECT_TRUE(w->loadingOverlay->isVisible());
    ASSERT_TRUE(wait_until([&] { return loaded.size() == 1; }));
    EXPECT_EQ(loaded, QStringList{slow});
    EXPECT_FALSE(w->loadingOverlay->isVisible());
}

// ---- help dots ----

// A style that reports the title rectangle the test asks for.
class TitleStyle : public QProxyStyle {
public:
    // Gets the widget, so the rectangle can depend on its width. It can be exchanged during a
    // test, and while it is empty the style behaves like the one it wraps.
    std::function<QRect(const QWidget*)> title;
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* widget) const override {
        if (cc == CC_GroupBox && sc == SC_GroupBoxLabel && title)
            return title(widget);
        return QProxyStyle::subControlRect(cc, opt, sc, widget);
    }
};

// A group box paints its title itself, so the dot is the only label directly inside it. Gives null
// when there is none, hence the asserts at the callers.
QLabel* dot_of(QGroupBox* group) {
    return group->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

TEST_F(Overlays, HelpDotLinksToTheManualSectionAndOpensItThroughTheOpener) {
    QList<QUrl> opened;
    // Takes the place of the system's browser call; the return value says whether the address
    // could be opened.
    w->_overlays->_open_external_url = [&](const QUrl& url) {
        opened << url;
        return true;
    };
    // The query has to stand before the fragment: everything after the # belongs to the fragment,
    // so a query placed there would not reach the server.
    struct Case {
        bool store;
        QString link;
    };
    const std::vector<Case> cases = {
        {false, MANUAL_URL + QStringLiteral("#preferences-general-language")},
        {true, MANUAL_URL + QStringLiteral("?from=mas#preferences-general-language")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link.toStdString());
        w->_store_build = c.store;
        QGroupBox group(QStringLiteral("Language"));
        group.resize(300, 120);
        // The group comes back from the call, so a caller can wrap a group and add it to a layout
        // in one expression.
        EXPECT_EQ(w->_add_help_dot(&group, QStringLiteral("preferences-general-language")), &group);
        QLabel* dot = dot_of(&group);
        ASSERT_NE(dot, nullptr);
        EXPECT_EQ(dot->text(), QStringLiteral("<a href=\"%1\" style=\"color:#8a8a8a; "
                                              "text-decoration:none;\">?</a>")
                                   .arg(c.link));
        EXPECT_EQ(dot->size(), QSize(16, 16));
        EXPECT_EQ(dot->minimumSize(), dot->maximumSize());
        EXPECT_EQ(dot->toolTip(), QStringLiteral("Open the manual for this setting"));
        EXPECT_EQ(dot->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(dot->alignment(), Qt::AlignCenter);
        EXPECT_EQ(dot->textInteractionFlags(), Qt::TextBrowserInteraction);
        EXPECT_EQ(dot->styleSheet(), QStringLiteral("QLabel { border: 1px solid #8a8a8a; "
                                                    "border-radius: 8px; font-weight: bold; "
                                                    "font-size: 10px; }"));
        EXPECT_FALSE(dot->isHidden());

        group.show();
        // The click needs a window that is laid out and on screen, because the link is found by
        // its position in the label.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
        // Emptied so that the comparison below proves one click opens exactly one address.
        opened.clear();
        QTest::mouseClick(dot, Qt::LeftButton, {}, dot->rect().center());
        EXPECT_EQ(opened, QList<QUrl>{QUrl(c.link)});
    }
    w->_store_build = false;

    // No browser: the user is told, and the address waits on the clipboard.
    w->_overlays->_open_external_url = [](const QUrl&) { return false; };
    QGroupBox group(QStringLiteral("Language"));
    w->_add_help_dot(&group, QStringLiteral("preferences-general-language"));
    group.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
    QLabel* dot = dot_of(&group);
    ASSERT_NE(dot, nullptr);
    prompts.calls.clear();
    QTest::mouseClick(dot, Qt::LeftButton, {}, dot->rect().center());
    const QString address = MANUAL_URL + QStringLiteral("#preferences-general-language");
    EXPECT_EQ(QApplication::clipboard()->text(), address);
    ASSERT_EQ(prompts.count(QStringLiteral("information")), 1);
    EXPECT_EQ(prompts.last(QStringLiteral("information"))->text,
              QStringLiteral("We could not open your browser. The address has been copied to "
                             "your clipboard:\n\n") +
                  address);
}

TEST_F(Overlays, HelpDotSitsAfterTheTitleAndFollowsIt) {
    // Declared before the group so that it is destroyed after it; setStyle() does not take
    // ownership.
    TitleStyle style;
    QGroupBox group(QStringLiteral("Maintenance"));
    group.resize(400, 150);
    // A title rectangle that sits left of the middle: the dot follows the width.
    style.title = [](const QWidget* g) { return QRect(g->width() / 2 - 100, 10, 100, 20); };
    group.setStyle(&style);
    w->_add_help_dot(&group, QStringLiteral("preferences-general-maintenance"));
    QLabel* dot = dot_of(&group);
    ASSERT_NE(dot, nullptr);
    group.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
    // right() of (100, 10, 100x20) is 199; the centre's y is 19.
    EXPECT_EQ(dot->pos(), QPoint(199 + 6, 19 - 8));
    EXPECT_EQ(group.children().last(), dot);

    group.resize(600, 150);
    // The rectangle now starts at 600 / 2 - 100 = 200, so its right edge is 299. The dot moved on
    // the resize alone, with no call from the test.
    EXPECT_EQ(dot->pos(), QPoint(299 + 6, 11));

    // A title high above the top edge: the dot stops at y 0, x unchanged.
    style.title = [](const QWidget*) { return QRect(20, -20, 50, 10); };
    QEvent style_change(QEvent::StyleChange);
    // Exchanging the function tells the group nothing. The event, delivered before sendEvent()
    // returns, makes it ask the style again.
    QCoreApplication::sendEvent(&group, &style_change);
    // The right edge is 20 + 50 - 1 = 69. The title's middle is above the edge, so half the dot's
    // height less would be negative and is held to 0.
    EXPECT_EQ(dot->pos(), QPoint(69 + 6, 0));

    // No rectangle: the font decides, and a new font moves the dot.
    style.title = [](const QWidget*) { return QRect(); };
    // Without a rectangle the place is 9 pixels of inset, the width of the title and the gap of 6.
    // A line lower than the dot's 16 pixels gives y 0, a taller one centres the dot on it.
    for (int px : {12, 30}) {
        SCOPED_TRACE(px);
        QFont font = group.font();
        font.setPixelSize(px);
        group.setFont(font);
        const QFontMetrics fm(group.font());
        EXPECT_EQ(dot->x(), 9 + fm.horizontalAdvance(QStringLiteral("Maintenance")) + 6);
        EXPECT_EQ(dot->y(), std::max(0, (fm.height() - 16) / 2));
    }
    // A width of zero counts as no rectangle.
    style.title = [](const QWidget*) { return QRect(50, 50, 0, 20); };
    // Showing the group again is another occasion on which the dot is placed. Had the empty
    // rectangle been used, its right edge of 49 would put the dot at x 55.
    group.hide();
    group.show();
    const QFontMetrics fm(group.font());
    EXPECT_EQ(dot->x(), 9 + fm.horizontalAdvance(QStringLiteral("Maintenance")) + 6);

    // Right to left the dot comes before the title, on its left, with the same gap.
    group.setLayoutDirection(Qt::RightToLeft);
    // The same distance measured from the right edge, less the dot's own 16 pixels, since x names
    // its left side.
    EXPECT_EQ(dot->x(),
              group.width() - (9 + fm.horizontalAdvance(QStringLiteral("Maintenance")) + 6) - 16);
    style.title = [](const QWidget*) { return QRect(300, 10, 100, 20); };
    QCoreApplication::sendEvent(&group, &style_change);
    // Here the title's left edge counts: 300 less the gap and the dot's width is 278. The height
    // follows the same rule as from left to right.
    EXPECT_EQ(dot->pos(), QPoint(300 - 6 - 16, 11));
    group.setStyle(nullptr);
}

} // namespace
