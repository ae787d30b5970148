// The TV guide window offscreen: its source selector, the waits for a source's guide with a
// short poll interval and a fake index queue, the refresh, and the day rows of playlist and
// Xtream sources against a fixed clock.

#include "browser/browser_state.h"
#include "guide/epg_index.h"
#include "guide/guide_state.h"
#include "mainwindow/mainwindow.h"
#include "support/test_http_server.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "theme/theme.h"
#include "tv_guide/guide_timeline_view.h"
#include "tv_guide/now_marker_overlay.h"
#include "tv_guide/tv_guide_rows.h"
#include "tv_guide/tv_guide_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

using Json = nlohmann::ordered_json;

namespace {

// 10:00 local time on a fixed day.
const double NOW =
    static_cast<double>(QDateTime(QDate(2026, 6, 10), QTime(10, 0)).toSecsSinceEpoch());
// Must stay below NOW: globals in one file are initialised in the order of their definition.
// Taking the day from guide_day_start gives local midnight in whatever zone the tests run.
const double DAY = guide_day_start(NOW, 0);
constexpr double H = 3600;

EpgProgrammeListPtr progs(std::initializer_list<std::pair<double, double>> spans) {
    auto list = std::make_shared<EpgProgrammeList>();
    for (const auto& [a, b] : spans)
        list->push_back({a, b, QStringLiteral("Show"), {}});
    return list;
}

// Two channels on air today, one only tomorrow.
EpgIndex sample_index() {
    // Index keys are in lower case, while the playlists below spell the first id "One.tv". At 30
    // hours after midnight, later.tv is on air at 6:00 tomorrow.
    EpgIndex index;
    index.set(u"one.tv"_s, progs({{DAY + 9 * H, DAY + 11 * H}}));
    index.set(u"two.tv"_s, progs({{DAY + 12 * H, DAY + 13 * H}}));
    index.set(u"later.tv"_s, progs({{DAY + 30 * H, DAY + 31 * H}}));
    return index;
}

// The same two channels as open_playlist gives, plus one without a guide id, which must not become
// a row.
QString m3u_text() {
    return QStringLiteral("#EXTM3U\n"
                          "#EXTINF:-1 tvg-id=\"One.tv\",One\nhttp://127.0.0.1:1/one\n"
                          "#EXTINF:-1 tvg-id=\"two.tv\",Two\nhttp://127.0.0.1:1/two\n"
                          "#EXTINF:-1,No id\nhttp://127.0.0.1:1/three\n");
}

QStringList row_ids(const TVGuideWindow& g) {
    QStringList out;
    for (const auto& r : g._channels)
        out << r.id;
    return out;
}

// Both parts matter, since a hidden label keeps its last text. isHidden() is used because many
// tests never show the window, and isVisible() is false for every child of a window that is not
// shown.
bool status_is(const TVGuideWindow& g, const QString& text) {
    return !g.status_label->isHidden() && g.status_label->text() == text;
}

class TvGuideTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        open_window();
    }
    void TearDown() override {
        // The guide is a child of the main window but is owned by this pointer. It has to go
        // first: a main window destroyed before it would delete its child, and the pointer would
        // then delete it a second time.
        guide.reset();
        WindowTest::TearDown();
    }

    QString write_playlist(const QString& name, const QString& text) {
        const QString path = dir.filePath(name);
        // The file is closed, and so flushed, when f goes out of scope on return. A caller can
        // read the path at once.
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        return path;
    }
    // Saved playlists by name and source, in this order.
    void save_playlists(const std::vector<std::pair<QString, QString>>& entries) {
        // ordered_json keeps the entries in the order they are added, which the selector tests
        // depend on. The whole section is replaced, so playlists saved earlier are gone.
        Json saved = Json::object();
        for (const auto& [name, source] : entries)
            saved[name.toStdString()] = Json{{"url", source.toStdString()}};
        w->config["savedPlaylists"] = saved;
    }
    void save_accounts(const Json& accounts) { w->config["xtreamAccounts"] = accounts; }
    TVGuideWindow& make_guide() {
        // A second call replaces the guide of the first, which the test that runs through several
        // configurations relies on.
        guide = std::make_unique<TVGuideWindow>(*w, w.get());
        guide->_clock = [] { return NOW; };
        // Waits are bounded by a number of polls, some by more than a hundred, so a 2 ms interval
        // lets them run out in a fraction of a second.
        guide->_poll_ms = 2;
        return *guide;
    }
    // The main window shows playlist `name` with the sample channels.
    void open_playlist(const QString& name) {
        w->current_playlist_name = name;
        w->current_playlist_key = name;
        // With the channels already in the main window, the rows can be built at once, without
        // reading the playlist's source. The addresses saved for such playlists in these tests
        // need not exist.
        w->_browser->channels = {
            Channel(u"One"_s, u"http://127.0.0.1:1/one"_s, {}, {}, u"One.tv"_s),
            Channel(u"Two"_s, u"http://127.0.0.1:1/two"_s, {}, {}, u"two.tv"_s),
        };
    }
    // Puts an index straight into the main window's memory cache, past the download and the build
    // queue, as if both had just ended.
    void install(const QString& key, EpgIndex index, EpgChannelNames names = {}) {
        w->_guide->_epg_memory.install(key, std::move(index), std::move(names), {});
    }

    QTemporaryDir dir;
    std::unique_ptr<TVGuideWindow> guide;
};

// Has both a user name and a password. The selector leaves out an account that lacks them, as the
// entry "NoLogin" shows.
Json account(const char* name, const char* server) {
    return Json{{"name", name},
                {"server", server},
                {"username", "u"},
                {"password", "p"},
                {"epg_auto", false}};
}

} // namespace

// ---- Construction, marker, theme and status ----

TEST_F(TvGuideTest, ConstructionBuildsAnIdleWindow) {
    TVGuideWindow& g = make_guide();
    EXPECT_EQ(g.windowTitle(), QStringLiteral("Global TV Guide"));
    // The main window keeps a closed guide and shows it again later, so closing must not delete
    // it.
    EXPECT_FALSE(g.testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_FALSE(g.isModal());
    EXPECT_EQ(g.source_combo->count(), 0);
    EXPECT_EQ(g.timeline_table->rowCount(), 0);
    EXPECT_EQ(g.timeline_table->columnCount(), 0);
    EXPECT_EQ(g.channel_table->width(), TVGuideWindow::CHANNEL_COL_WIDTH + 2);
    EXPECT_TRUE(status_is(g, QStringLiteral("Loading TV Guide...")));
    // A timeline of 100 px or less in either direction puts the message on the window.
    g.timeline_table->resize(100, 400);
    g._show_status(u"x"_s);
    EXPECT_EQ(g.status_label->parent(), &g);
    // The window has no layout yet to centre in, so the checks ask just for a minimum distance
    // from the corner: 50 across and 100 down.
    EXPECT_GE(g.status_label->x(), 50);
    EXPECT_GE(g.status_label->y(), 100);
    EXPECT_TRUE(g._now_timer->isActive());
    EXPECT_EQ(g._now_timer->interval(), 30000);
    EXPECT_FALSE(g._fill_timer->isActive());
    // An auto-default button in a dialog is pressed by the Enter key, which would start a refresh
    // by accident.
    EXPECT_FALSE(g.refresh_btn->autoDefault());
}

TEST_F(TvGuideTest, ScrollBarsFollowEachOther) {
    TVGuideWindow& g = make_guide();
    // Both sides get 100 rows, so that a scroll value means the same place in each.
    g.channel_table->setRowCount(100);
    g.timeline_table->grid()->reset(100, 48);
    g.resize(900, 500);
    g.show();
    // setValue() cuts values to the bar's range, so the range has to reach past 137 before the
    // values below mean anything.
    ASSERT_TRUE(wait_until([&] { return g.timeline_table->verticalScrollBar()->maximum() > 200; }));
    // The marker covers the timeline's viewport after a resize.
    QResizeEvent resize(g.size(), g.size());
    QApplication::sendEvent(&g, &resize);
    EXPECT_EQ(g.now_marker->geometry(), g.timeline_table->viewport()->rect());
    g.timeline_table->verticalScrollBar()->setValue(137);
    EXPECT_EQ(g.channel_table->verticalScrollBar()->value(), 137);
    g.channel_table->verticalScrollBar()->setValue(61);
    EXPECT_EQ(g.timeline_table->verticalScrollBar()->value(), 61);
    // The channel column follows vertical movement only, so its value stays at 61.
    g.timeline_table->horizontalScrollBar()->setValue(300);
    EXPECT_EQ(g.channel_table->verticalScrollBar()->value(), 61);
}

TEST_F(TvGuideTest, StatusCentresOverALaidOutTimeline) {
    TVGuideWindow& g = make_guide();
    g.resize(1000, 700);
    g.show();
    // At 100 px or less the message would go onto the window instead of the timeline, so the test
    // waits for the layout to pass that height.
    ASSERT_TRUE(wait_until([&] { return g.timeline_table->height() > 100; }));
    g._show_status(QStringLiteral("one\ntwo"));
    EXPECT_EQ(g.status_label->parent(), g.timeline_table);
    // The label's size depends on its text, so the expected place is worked out from the size it
    // has now, with the same integer halving in both directions.
    EXPECT_EQ(g.status_label->x(), (g.timeline_table->width() - g.status_label->width()) / 2);
    EXPECT_EQ(g.status_label->y(), (g.timeline_table->height() - g.status_label->height()) / 2);
    g._hide_status();
    EXPECT_TRUE(g.status_label->isHidden());
}

TEST_F(TvGuideTest, ThemeFollowsTheMainWindowOnlyWhileShown) {
    TVGuideWindow* g = nullptr;
    // The main window has to make this guide itself, because it passes theme changes on to the one
    // it holds in _tv_guide_dialog. A guide from make_guide() would not be that one.
    w->_show_global_tv_guide();
    g = w->_tv_guide_dialog;
    ASSERT_TRUE(g);
    const QString light = theme::epg_colors_for(u"light"_s).value(u"current_border"_s);
    const QString dark = theme::epg_colors_for(u"dark"_s).value(u"current_border"_s);
    // If both themes had the same border colour, the checks below could not tell a followed change
    // from a missed one.
    ASSERT_NE(light, dark);
    w->set_theme(u"light"_s);
    EXPECT_EQ(g->now_marker->_color, QColor(light));
    w->set_theme(u"dark"_s);
    EXPECT_EQ(g->now_marker->_color, QColor(dark));
    EXPECT_TRUE(g->styleSheet().contains(theme::epg_colors_for(u"dark"_s).value(u"panel_bg"_s)));
    g->close();
    w->set_theme(u"light"_s);
    // The marker keeps the dark colour: a closed window is not restyled by a theme change.
    EXPECT_EQ(g->now_marker->_color, QColor(dark));
}

TEST(NowMarkerOverlay, PaintsOnlyAtAPlacedPosition) {
    QWidget parent;
    parent.resize(100, 60);
    NowMarkerOverlay marker(&parent);
    marker.resize(100, 60);
    auto paint = [&] {
        QImage img(100, 60, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        // Rendered without the flag for the window background, so what the marker paints is all
        // that lands on the transparent image. An alpha of 0 then means nothing was drawn there.
        marker.render(&img, {}, {}, QWidget::DrawChildren);
        return img;
    };
    EXPECT_EQ(qAlpha(paint().pixel(0, 40)), 0); // fresh: nothing
    marker.set_position(-5);
    // Column 0 is where a marker at -5 would show if its position were moved to the nearest edge
    // instead of being treated as out of view.
    EXPECT_EQ(qAlpha(paint().pixel(0, 40)), 0);
    marker.set_color(QColor(0, 0, 255, 255));
    marker.set_position(40);
    const QImage img = paint();
    EXPECT_EQ(QColor(img.pixel(40, 40)), QColor(0, 0, 255));
    EXPECT_GT(qAlpha(img.pixel(42, 40)), 0); // the glow
    EXPECT_LT(qAlpha(img.pixel(42, 40)), 255);
    EXPECT_EQ(qAlpha(img.pixel(60, 40)), 0);
    // Six pixels from the line, but in the second row from the top: the triangle is wider than the
    // glow, which is checked further down at two pixels.
    EXPECT_GT(qAlpha(img.pixel(40 + 6, 1)), 0); // the triangle at the top
    // The overlay covers the timeline's viewport, so without this it would take the clicks meant
    // for the programmes below.
    EXPECT_TRUE(marker.testAttribute(Qt::WA_TransparentForMouseEvents));
}

// ---- Source selector ----

TEST_F(TvGuideTest, SelectorListsPlaylistsThenAccounts) {
    save_playlists({{u"A"_s, u"/nonexistent/a.m3u"_s}, {u"B"_s, u"/nonexistent/b.m3u"_s}});
    save_accounts(
        Json::array({account("Home", "http://127.0.0.1:9"), account("", "http://127.0.0.1:8"),
                     Json{{"name", "NoLogin"}, {"server", "http://x"}}}));
    TVGuideWindow& g = make_guide();
    g.start_loading();
    // A second call before the first has filled the selector must not list the sources twice; the
    // exact lists below would show it.
    g.start_loading();
    ASSERT_TRUE(wait_until([&] { return g.source_combo->count() > 0; }));
    QStringList labels, data;
    for (int i = 0; i < g.source_combo->count(); ++i) {
        labels << g.source_combo->itemText(i);
        data << g.source_combo->itemData(i).toString();
    }
    // The account without a name goes by its server address, in the label and in the key alike.
    // The one without a login is missing.
    EXPECT_EQ(labels, (QStringList{u"Playlist: A"_s, u"Playlist: B"_s, u"Xtream API: Home"_s,
                                   u"Xtream API: http://127.0.0.1:8"_s}));
    EXPECT_EQ(data, (QStringList{u"playlist::A"_s, u"playlist::B"_s, u"xtream::Home"_s,
                                 u"xtream::http://127.0.0.1:8"_s}));
    EXPECT_EQ(g.source_combo->currentIndex(), 0);
    EXPECT_EQ(g._current_key, QStringLiteral("playlist::A"));
    EXPECT_FALSE(g._is_xtream);
}

TEST_F(TvGuideTest, SelectorChoosesTheOpenOrLastUsedSource) {
    struct Case {
        const char* what;
        Json config;
        bool open_c;
        int expected;
    };
    // The combo holds A, B, C and Home, so the expected values are 0 to 3. B and C share one
    // address: case 1 needs C because it is open, while case 4 finds B, the first with that
    // address. Index 0 is the fallback when nothing matches.
    const std::vector<Case> cases = {
        {"open source wins over the last Xtream account",
         {{"lastPlaylistType", "xtream"}, {"lastXtreamAccount", {{"name", "Home"}}}},
         true,
         2},
        {"last Xtream account",
         {{"lastPlaylistType", "xtream"}, {"lastXtreamAccount", {{"name", "Home"}}}},
         false,
         3},
        {"Xtream without a name never falls back to the URL",
         {{"lastPlaylistType", "xtream"},
          {"lastXtreamAccount", Json::object()},
          {"lastPlaylistURL", "/shared.m3u"}},
         false,
         0},
        {"first playlist whose source is the last URL",
         {{"lastPlaylistURL", "/shared.m3u"}},
         false,
         1},
        {"unknown last URL", {{"lastPlaylistURL", "/other.m3u"}}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        save_playlists(
            {{u"A"_s, u"/a.m3u"_s}, {u"B"_s, u"/shared.m3u"_s}, {u"C"_s, u"/shared.m3u"_s}});
        save_accounts(Json::array({account("Home", "http://127.0.0.1:9")}));
        // The main window and its config live on through all cases, so keys left by one case would
        // decide the next.
        for (const char* k : {"lastPlaylistType", "lastXtreamAccount", "lastPlaylistURL"})
            w->config.erase(k);
        for (auto it = c.config.begin(); it != c.config.end(); ++it)
            w->config[it.key()] = it.value();
        if (c.open_c) {
            w->current_playlist_name = u"C"_s;
            w->current_playlist_key = u"C"_s;
        } else {
            // Both values are cleared, or C, opened by the first case, would still win in the
            // second.
            w->current_playlist_name.clear();
            w->current_playlist_key.reset();
        }
        TVGuideWindow& g = make_guide();
        // Called directly instead of through start_loading(), so the combo is filled when it
        // returns.
        g._load_playlist_selector();
        EXPECT_EQ(g.source_combo->currentIndex(), c.expected);
        EXPECT_EQ(g._current_key, g.source_combo->itemData(c.expected).toString());
    }
}

TEST_F(TvGuideTest, NoSourcesShowsHowToAddOne) {
    TVGuideWindow& g = make_guide();
    g._load_playlist_selector();
    EXPECT_EQ(g.source_combo->count(), 0);
    EXPECT_TRUE(status_is(g, QStringLiteral("No playlists available.\n\nPlease add a playlist or "
                                            "Xtream API account first,\nthen open the TV Guide "
                                            "again.")));
    // With nothing to choose the key stays unset rather than becoming an empty string.
    EXPECT_FALSE(g._current_key);
}

// ---- Loading and waiting ----

TEST_F(TvGuideTest, AnIndexInMemoryRendersWithinTheLoad) {
    save_playlists({{u"A"_s, u"/a.m3u"_s}});
    open_playlist(u"A"_s);
    install(u"playlist::A"_s, sample_index());
    TVGuideWindow& g = make_guide();
    // Set by hand to stand for a load in progress, so the test can see that drawing the rows takes
    // the wait cursor away.
    g.setCursor(Qt::WaitCursor);
    g._load_epg_data(u"playlist::A"_s);
    // Checked with no turn of the event loop in between: an index in memory and an open playlist
    // need neither a poll nor a worker.
    EXPECT_EQ(row_ids(g), (QStringList{u"One.tv"_s, u"two.tv"_s}));
    EXPECT_TRUE(g.status_label->isHidden());
    EXPECT_FALSE((g.cursor().shape() == Qt::WaitCursor));
    // The mapping is keyed by the id as the playlist spells it, "One.tv", not by the lower-case
    // key of the index.
    EXPECT_EQ(g._playback_mapping.value(u"One.tv"_s).url, QStringLiteral("http://127.0.0.1:1/one"));
}

TEST_F(TvGuideTest, WaitsForARunningUpdateAndThenRenders) {
    save_playlists({{u"A"_s, u"/a.m3u"_s}});
    open_playlist(u"A"_s);
    install(u"playlist::B"_s, sample_index());
    TVGuideWindow& g = make_guide();
    g._poll_ms = 20;
    // Leaves rows behind that belong to B, so the check for empty channels further down proves
    // that a wait for another source clears them.
    g._load_epg_data(u"playlist::B"_s); // earlier rows of another source
    // A running download is a pair of kind and name, here the two halves of the key "playlist::A".
    w->_guide->_epg_inflight.insert({u"playlist"_s, u"A"_s});
    install(u"playlist::A"_s, sample_index()); // the former index stays while the update runs
    g._load_epg_data(u"playlist::A"_s);
    EXPECT_TRUE(status_is(g, QStringLiteral("Please wait while we update the EPG...")));
    EXPECT_TRUE(g._channels.empty());
    // The download ends and its build waits in the index queue: still waiting.
    w->_guide->_epg_inflight.clear();
    w->_guide->_epg_memory.drop(u"playlist::A"_s);
    // B is asked for first, so A's request stays behind it in the queue. A build that has not
    // begun must count as an update too.
    w->_guide->_epg_index_queue.request(u"/guide-b.xml"_s, u"playlist::B"_s, false);
    w->_guide->_epg_index_queue.request(u"/guide-a.xml"_s, u"playlist::A"_s, false);
    // About ten polls at 20 ms, enough for a wait that mistook the end of the download for the end
    // of the update to show another message.
    spin(200);
    EXPECT_TRUE(status_is(g, QStringLiteral("Please wait while we update the EPG...")));
    EXPECT_TRUE(g._is_epg_update_in_progress(u"playlist::A"_s));
    // The build runs, then ends with an index.
    w->_guide->_epg_index_queue.finish(u"playlist::B"_s);
    // With B finished, next() hands out A's build. A is now being built instead of waiting, and
    // the update must still count as in progress.
    ASSERT_TRUE(w->_guide->_epg_index_queue.next());
    spin(100);
    EXPECT_TRUE(g._is_epg_update_in_progress(u"playlist::A"_s));
    install(u"playlist::A"_s, sample_index());
    w->_guide->_epg_index_queue.finish(u"playlist::A"_s);
    ASSERT_TRUE(wait_until([&] { return !g._channels.empty(); }));
    EXPECT_TRUE(g.status_label->isHidden());
}

TEST_F(TvGuideTest, UpdateEndingWithoutIndexSaysTheSourceMayBeUnavailable) {
    TVGuideWindow& g = make_guide();
    w->_guide->_epg_inflight.insert({u"xtream"_s, u"Home"_s});
    g.setCursor(Qt::WaitCursor);
    g._load_epg_data(u"xtream::Home"_s);
    // The download ends with no build queued and no index in memory, so the next poll finds that
    // the update is over and has brought nothing.
    w->_guide->_epg_inflight.clear();
    ASSERT_TRUE(wait_until([&] {
        return status_is(g, QStringLiteral("No EPG data available.\nThe EPG source may be "
                                           "unavailable."));
    }));
    EXPECT_FALSE((g.cursor().shape() == Qt::WaitCursor));
}

TEST_F(TvGuideTest, WaitsGiveUpAtTheirBounds) {
    TVGuideWindow& g = make_guide();
    g._poll_ms = 1;
    // No download can start for an unknown source: 61 tests, then an empty grid.
    g._load_epg_data(u"playlist::Unknown"_s);
    EXPECT_TRUE(status_is(g, QStringLiteral("Downloading EPG data...")));
    // While it waits, the message gains a count in brackets. Seeing "(1)" shows that the polls are
    // running and not just the first text standing.
    ASSERT_TRUE(wait_until([&] { return g.status_label->text().endsWith(u"(1)"_s); }, 2000));
    ASSERT_TRUE(wait_until([&] {
        return status_is(g, QStringLiteral("No EPG data available.\nTry refreshing the EPG for "
                                           "this source."));
    }));
    // An update that never ends: the time-out message after the 182nd call.
    w->_guide->_epg_inflight.insert({u"playlist"_s, u"Stuck"_s});
    // The same poll interval but a larger bound: a known running update is given about three times
    // as many polls as a download that did not start.
    g._load_epg_data(u"playlist::Stuck"_s);
    ASSERT_TRUE(wait_until([&] {
        return status_is(g, QStringLiteral("EPG update timed out.\nPlease try again later."));
    }));
}

TEST_F(TvGuideTest, ChangingTheSourceEndsTheOldWaitSilently) {
    TVGuideWindow& g = make_guide();
    g._poll_ms = 20;
    w->_guide->_epg_inflight.insert({u"playlist"_s, u"A"_s});
    g._load_epg_data(u"playlist::A"_s);
    // The key is changed behind the window's back, without a new load, so the one thing that can
    // end the old wait is its own check of the current key.
    g._current_key = QStringLiteral("playlist::B");
    g._show_status(QStringLiteral("other"));
    // With the update over and no index there, the old wait would now put up its message if it
    // were still alive, replacing "other".
    w->_guide->_epg_inflight.clear();
    spin(150);
    EXPECT_TRUE(status_is(g, QStringLiteral("other")));
}

TEST_F(TvGuideTest, AnIndexReadAfterARestartIsAwaitedNotDownloaded) {
    TVGuideWindow& g = make_guide();
    g._poll_ms = 20;
    // A build already queued for the source (the index file is being read or rebuilt).
    w->_guide->_epg_index_queue.request(u"/busy.xml"_s, u"playlist::Other"_s, false);
    w->_guide->_epg_index_queue.request(u"/guide.xml"_s, u"xtream::Home"_s, false);
    save_accounts(Json::array({account("Home", "http://127.0.0.1:9")}));
    g._load_epg_data(u"xtream::Home"_s);
    // The account is saved, so a download could have been started. An empty set shows that the
    // queued build was enough to hold it back.
    EXPECT_TRUE(w->_guide->_epg_inflight.empty());
    spin(100);
    EXPECT_TRUE(status_is(g, QStringLiteral("Please wait while we update the EPG...")));
}

// ---- Refresh ----

TEST_F(TvGuideTest, RefreshWithoutSourceDoesNothing) {
    TVGuideWindow& g = make_guide();
    // Hidden first, so that any message put up by the click would be noticed.
    g._hide_status();
    g.refresh_btn->click();
    EXPECT_TRUE(g.refresh_btn->isEnabled());
    EXPECT_TRUE(g.status_label->isHidden());
}

TEST_F(TvGuideTest, RefreshDropsTheIndexAndReportsTheOutcome) {
    save_playlists({{u"A"_s, u"/a.m3u"_s}});
    open_playlist(u"A"_s);
    install(u"playlist::A"_s, sample_index());
    TVGuideWindow& g = make_guide();
    g._load_playlist_selector();
    ASSERT_EQ(g._channels.size(), 2u);
    // The update never starts (no guide address).
    g.refresh_btn->click();
    // The index is gone as soon as the click returns, before the first poll. An old index left in
    // memory could be taken for the result of the refresh.
    EXPECT_FALSE(w->_guide->_epg_indices.contains(u"playlist::A"_s));
    ASSERT_TRUE(wait_until([&] {
        return status_is(g, QStringLiteral("No EPG data available.\nThe EPG source may be "
                                           "unavailable."));
    }));
    EXPECT_TRUE(g.refresh_btn->isEnabled());
    EXPECT_EQ(g.refresh_btn->text(), QStringLiteral("Refresh EPG"));
    EXPECT_EQ(g._channels.size(), 2u); // the old rows stay
    // An update that runs, then ends with an index.
    w->_guide->_epg_inflight.insert({u"playlist"_s, u"A"_s});
    g.refresh_btn->click();
    EXPECT_FALSE(g.refresh_btn->isEnabled());
    EXPECT_EQ(g.refresh_btn->text(), QStringLiteral("Refreshing..."));
    // At most some 25 polls at 2 ms, well below the 120 that end a refresh.
    spin(50);
    EXPECT_TRUE(status_is(g, QStringLiteral("Downloading EPG data...")));
    EpgIndex fresh;
    // Holds two.tv alone, unlike the sample index, so the row check tells a redrawn grid from the
    // two old rows.
    fresh.set(u"two.tv"_s, progs({{DAY + H, DAY + 2 * H}}));
    install(u"playlist::A"_s, fresh);
    w->_guide->_epg_inflight.clear();
    ASSERT_TRUE(wait_until([&] { return g.refresh_btn->isEnabled(); }));
    EXPECT_EQ(row_ids(g), QStringList{u"two.tv"_s});
    EXPECT_FALSE((g.cursor().shape() == Qt::WaitCursor));
    // Still running after 120 polls.
    w->_guide->_epg_inflight.insert({u"playlist"_s, u"A"_s});
    g.refresh_btn->click();
    ASSERT_TRUE(wait_until([&] {
        return status_is(g, QStringLiteral("EPG refresh timed out.\nPlease try again later."));
    }));
    EXPECT_TRUE(g.refresh_btn->isEnabled());
    // The first count above the bound of 120 ends the refresh, so the counter stops at 121.
    EXPECT_EQ(g._refresh_retries, 121);
}

TEST_F(TvGuideTest, RefreshEndsWhenTheSourceChangesOrTheWindowCloses) {
    save_playlists({{u"A"_s, u"/a.m3u"_s}, {u"B"_s, u"/b.m3u"_s}});
    TVGuideWindow& g = make_guide();
    g._poll_ms = 20;
    g._load_playlist_selector();
    w->_guide->_epg_inflight.insert({u"playlist"_s, u"A"_s});
    g.refresh_btn->click();
    // The refresh belongs to A. Once the current key differs, it must give the button back
    // although A's update still runs.
    g._current_key = QStringLiteral("playlist::B");
    ASSERT_TRUE(wait_until([&] { return g.refresh_btn->isEnabled(); }));
    EXPECT_EQ(g.refresh_btn->text(), QStringLiteral("Refresh EPG"));
    // Closed while polling: the button is idle again at once.
    g.source_combo->setCurrentIndex(0);
    g.show();
    g.refresh_btn->click();
    ASSERT_FALSE(g.refresh_btn->isEnabled());
    g.close();
    // Checked right after close(), with no poll in between, so closing itself has to restore the
    // button.
    EXPECT_TRUE(g.refresh_btn->isEnabled());
    EXPECT_EQ(g.refresh_btn->text(), QStringLiteral("Refresh EPG"));
    EXPECT_FALSE((g.cursor().shape() == Qt::WaitCursor));
    EXPECT_FALSE(g._now_timer->isActive());
}

// ---- Day rows ----

TEST_F(TvGuideTest, PlaylistDayStatusMessages) {
    save_playlists({{u"A"_s, u"/a.m3u"_s}});
    open_playlist(u"A"_s);
    TVGuideWindow& g = make_guide();
    // Rows are drawn for the current source, so the key is set by hand where a test skips the
    // selector.
    g._current_key = QStringLiteral("playlist::A");
    EpgIndex unrelated;
    // No id in this index belongs to the playlist. That case has its own message, apart from
    // matching channels that have nothing on the chosen day.
    unrelated.set(u"other.tv"_s, progs({{DAY, DAY + H}}));
    g._render_epg_data(u"playlist::A"_s, unrelated);
    EXPECT_TRUE(status_is(g, QStringLiteral("No channels with EPG data found.")));
    // One.tv and two.tv are in the index but have nothing five days ahead, hence the message about
    // the day and not the one about channels.
    g._day_offset = 5; // beyond the guide's end
    g._render_epg_data(u"playlist::A"_s, sample_index());
    EXPECT_TRUE(status_is(g, QStringLiteral("No programs for this day.")));
    EXPECT_TRUE(g._channels.empty());
    g._day_offset = 1;
    g._render_epg_data(u"playlist::A"_s, sample_index());
    EXPECT_TRUE(g._channels.empty()); // "later.tv" is in no playlist
    g._day_offset = 0;
    g._render_epg_data(u"playlist::A"_s, sample_index());
    EXPECT_TRUE(g.status_label->isHidden());
    ASSERT_EQ(g._programs.size(), 2u);
    // Row 1 is two.tv, whose programme starts at noon. The times stay absolute seconds and are not
    // made relative to the day.
    EXPECT_EQ(g._programs.at(1).front().start, DAY + 12 * H);
}

TEST_F(TvGuideTest, APlaylistThatIsNotOpenIsReadOnAWorker) {
    const QString path = write_playlist(u"f.m3u"_s, m3u_text());
    save_playlists({{u"F"_s, path}, {u"Gone"_s, dir.filePath(u"missing.m3u"_s)}});
    install(u"playlist::F"_s, sample_index());
    TVGuideWindow& g = make_guide();
    g._current_key = QStringLiteral("playlist::F");
    g.setCursor(Qt::WaitCursor);
    // F is saved but is not the playlist open in the main window, so its channels have to come
    // from the file.
    g._render_epg_data(u"playlist::F"_s, sample_index());
    EXPECT_TRUE(g._channels.empty()); // not read on the GUI thread
    ASSERT_TRUE(wait_until([&] { return !g._channels.empty(); }));
    EXPECT_EQ(row_ids(g), (QStringList{u"One.tv"_s, u"two.tv"_s}));
    EXPECT_EQ(g._playback_mapping.value(u"two.tv"_s).name, QStringLiteral("Two"));
    EXPECT_FALSE((g.cursor().shape() == Qt::WaitCursor));
    // A file that cannot be read: the message, the rows unchanged.
    g._current_key = QStringLiteral("playlist::Gone");
    g._render_epg_data(u"playlist::Gone"_s, sample_index());
    ASSERT_TRUE(wait_until(
        [&] { return status_is(g, QStringLiteral("Could not load playlist channels.")); }));
    EXPECT_EQ(g._channels.size(), 2u);
    // No saved entry at all.
    g._render_epg_data(u"playlist::Nobody"_s, sample_index());
    EXPECT_TRUE(status_is(g, QStringLiteral("Could not load playlist channels.")));
}

TEST_F(TvGuideTest, APlaylistDownloadUsesTheEntrysUserAgent) {
    TestHttpServer server;
    ASSERT_TRUE(server.running());
    server.set_route(u"/list.m3u"_s, {{"body", m3u_text().toStdString()},
                                      {"headers", {{"Content-Type", "audio/x-mpegurl"}}}});
    Json saved = Json::object();
    saved["Net"] = Json{{"url", server.url(u"/list.m3u"_s).toStdString()},
                        {"userAgent", {{"enabled", true}, {"value", "GuideAgent/1"}}}};
    w->config["savedPlaylists"] = saved;
    install(u"playlist::Net"_s, sample_index());
    TVGuideWindow& g = make_guide();
    g._current_key = QStringLiteral("playlist::Net");
    g._render_epg_data(u"playlist::Net"_s, sample_index());
    ASSERT_TRUE(wait_until([&] { return g._channels.size() == 2; }));
    const Json requests = server.requests();
    // Exactly one request: the playlist is fetched once, and its first request already carries the
    // agent from the saved entry.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["headers"]["User-Agent"], "GuideAgent/1");
}

TEST_F(TvGuideTest, AnOlderRenderNeverReplacesANewerOne) {
    const QString path = write_playlist(u"f.m3u"_s, m3u_text());
    save_playlists({{u"F"_s, path}, {u"A"_s, u"/a.m3u"_s}});
    open_playlist(u"A"_s);
    EpgIndex only_two;
    // A gets an index with two.tv alone. If F's late result were drawn, One.tv would appear as
    // well, so the two outcomes cannot be confused.
    only_two.set(u"two.tv"_s, progs({{DAY, DAY + H}}));
    install(u"playlist::F"_s, sample_index());
    install(u"playlist::A"_s, only_two);
    TVGuideWindow& g = make_guide();
    g._current_key = QStringLiteral("playlist::F");
    g._render_epg_data(u"playlist::F"_s, sample_index()); // reads its playlist on a worker
    g._load_epg_data(u"playlist::A"_s);                   // renders at once
    EXPECT_EQ(row_ids(g), QStringList{u"two.tv"_s});
    // Time for the worker to finish reading F. Its rows arrive after A's were drawn and must be
    // dropped.
    spin(300);
    EXPECT_EQ(row_ids(g), QStringList{u"two.tv"_s});
    EXPECT_EQ(g._current_key, QStringLiteral("playlist::A"));
}

TEST_F(TvGuideTest, XtreamRowsComeFromTheGuide) {
    EpgIndex index;
    // One list under two keys, the id "b.tv" and the lower-case display name "bee", must give a
    // single row under the id.
    const auto shared = progs({{DAY + H, DAY + 2 * H}});
    index.set(u"b.tv"_s, shared);
    index.set(u"bee"_s, shared);
    index.set(u"a.tv"_s, progs({{DAY, DAY + H}}));
    EpgChannelNames names;
    names.set(u"b.tv"_s, u"Bee"_s);
    install(u"xtream::Home"_s, index, names);
    TVGuideWindow& g = make_guide();
    g._current_key = QStringLiteral("xtream::Home");
    g.setCursor(Qt::WaitCursor);
    g._render_epg_data(u"xtream::Home"_s, index);
    // No wait is needed: the rows come from the index alone, so no playlist is read and the render
    // ends within the call.
    EXPECT_EQ(row_ids(g), (QStringList{u"a.tv"_s, u"b.tv"_s}));
    EXPECT_EQ(g._channels[1].name, QStringLiteral("Bee"));
    EXPECT_TRUE(g.status_label->isHidden());
    EXPECT_FALSE((g.cursor().shape() == Qt::WaitCursor));
    // An index without any channel has a message of its own, different from a full index on a day
    // without programmes.
    g._render_xtream_epg_data(u"xtream::Home"_s, EpgIndex());
    EXPECT_TRUE(status_is(g, QStringLiteral("No channels in EPG.")));
    g._day_offset = 3;
    g._render_epg_data(u"xtream::Home"_s, index);
    EXPECT_TRUE(status_is(g, QStringLiteral("No programs for this day.")));
}

// ---- Opening from the main window ----

TEST_F(TvGuideTest, TheCommandKeepsOneWindowAndNewIndexesRedrawIt) {
    save_accounts(Json::array({account("Home", "http://127.0.0.1:9")}));
    w->_show_global_tv_guide();
    TVGuideWindow* g = w->_tv_guide_dialog;
    ASSERT_TRUE(g);
    // The main window made this guide, so the fixed clock and the short poll go in afterwards. The
    // source is chosen later, in the event loop, so they are in place before any rows are drawn.
    g->_clock = [] { return NOW; };
    g->_poll_ms = 5;
    EXPECT_TRUE(g->isVisible());
    ASSERT_TRUE(wait_until([&] { return g->_current_key == QStringLiteral("xtream::Home"); }));
    EpgIndex index;
    index.set(u"a.tv"_s, progs({{DAY, DAY + H}}));
    install(u"xtream::Home"_s, index);
    // A notice about a source that is not shown must leave the grid alone, even though an index
    // for the shown one is already in memory.
    w->_notify_tv_guide_index(u"xtream::Other"_s);
    EXPECT_TRUE(g->_channels.empty());
    w->_notify_tv_guide_index(u"xtream::Home"_s);
    EXPECT_EQ(row_ids(*g), QStringList{u"a.tv"_s});
    g->close();
    EXPECT_TRUE(g->_closing);
    w->_show_global_tv_guide();
    EXPECT_EQ(w->_tv_guide_dialog, g);
    EXPECT_FALSE(g->_closing);
    // The rows are there as soon as the window is shown again, so they were kept through the
    // close.
    EXPECT_EQ(row_ids(*g), QStringList{u"a.tv"_s});
    EXPECT_EQ(g->source_combo->count(), 1);
    // The live streams the close cut off are asked for again, the rows kept.
    EXPECT_NE(g->_streams_request, nullptr);
}

TEST_F(TvGuideTest, ReopeningReadsTheSavedSourcesAgain) {
    // Opened on an empty profile, then a playlist with a guide is added while it is closed.
    w->_show_global_tv_guide();
    TVGuideWindow* g = w->_tv_guide_dialog;
    ASSERT_TRUE(g);
    g->_clock = [] { return NOW; };
    g->_poll_ms = 2;
    ASSERT_TRUE(wait_until([&] { return g->status_label->text().startsWith(u"No playlists"_s); }));
    g->close();
    save_playlists({{u"A"_s, u"/a.m3u"_s}});
    open_playlist(u"A"_s);
    install(u"playlist::A"_s, sample_index());
    w->_show_global_tv_guide();
    EXPECT_EQ(w->_tv_guide_dialog, g);
    // Everything is checked right after the call: reopening reads the saved sources and draws the
    // open playlist without waiting.
    EXPECT_EQ(g->source_combo->count(), 1);
    EXPECT_EQ(row_ids(*g), (QStringList{u"One.tv"_s, u"two.tv"_s}));
    EXPECT_GT(g->timeline_table->rowCount(), 0);
    EXPECT_TRUE(g->status_label->isHidden());

    // A second source added later: the chosen one stays and nothing is reloaded.
    g->close();
    save_playlists({{u"A"_s, u"/a.m3u"_s}, {u"B"_s, u"/b.m3u"_s}});
    // Every new render would raise this number, so an equal value after reopening shows that the
    // grid was not drawn again.
    const quint64 generation = g->_render_generation;
    w->_show_global_tv_guide();
    EXPECT_EQ(g->source_combo->count(), 2);
    EXPECT_EQ(g->source_combo->currentData().toString(), u"playlist::A"_s);
    EXPECT_EQ(g->_render_generation, generation);

    // The chosen one removed: the grid goes to what is left.
    g->close();
    save_playlists({{u"B"_s, u"/b.m3u"_s}});
    w->_show_global_tv_guide();
    EXPECT_EQ(g->source_combo->count(), 1);
    // A is no longer saved, so its key cannot be kept, and the one source left takes its place.
    EXPECT_EQ(g->_current_key, u"playlist::B"_s);

    // Every source removed: the empty grid and how to add one.
    g->close();
    save_playlists({});
    w->_show_global_tv_guide();
    EXPECT_EQ(g->source_combo->count(), 0);
    // The timeline must be emptied too, or rows of a removed source would stay under the message.
    EXPECT_EQ(g->timeline_table->rowCount(), 0);
    EXPECT_TRUE(g->status_label->text().startsWith(u"No playlists"_s));
}

// A close while a saved playlist is read, or while a newer index arrives: the reopened window
// finishes what the close cut off and draws the newest index.
TEST_F(TvGuideTest, AReopenFinishesAReadTheCloseCutOffAndDrawsTheNewestIndex) {
    TestHttpServer server;
    ASSERT_TRUE(server.running());
    // The answer is held back for half a second, which leaves time to close the window while the
    // read is under way.
    server.set_route(u"/slow.m3u"_s, {{"body", m3u_text().toStdString()}, {"delay_headers", 0.5}});
    save_playlists({{u"Net"_s, server.url(u"/slow.m3u"_s)}});
    install(u"playlist::Net"_s, sample_index());
    w->_show_global_tv_guide();
    TVGuideWindow* g = w->_tv_guide_dialog;
    ASSERT_TRUE(g);
    g->_clock = [] { return NOW; };
    g->_poll_ms = 5;
    // A loader exists only while the playlist is being read, so this is the moment to close. The
    // status and key are printed if it never comes.
    ASSERT_TRUE(wait_until([&] { return g->_playlist_loader != nullptr; }, 3000))
        << g->status_label->text().toStdString() << " key "
        << g->_current_key.value_or(QString()).toStdString();
    g->close();
    spin(900); // the cut-off read would have answered by now
    w->_show_global_tv_guide();
    // The read cut off by the close gave no rows, so the two rows can come only from a new read
    // after reopening.
    ASSERT_TRUE(wait_until([&] { return g->_channels.size() == 2; }, 5000));
    EXPECT_TRUE(g->status_label->isHidden()) << g->status_label->text().toStdString();
    EXPECT_FALSE((g->cursor().shape() == Qt::WaitCursor));

    // A newer index while the window is closed.
    g->close();
    EpgIndex newer;
    // One channel instead of two, so the rows show which index was drawn.
    newer.set(u"two.tv"_s, progs({{DAY + 9 * H, DAY + 10 * H}}));
    install(u"playlist::Net"_s, newer);
    // Sent while the window is closed. The grid still holds the older rows then, and the reopened
    // window has to notice that they are out of date.
    w->_notify_tv_guide_index(u"playlist::Net"_s);
    w->_show_global_tv_guide();
    ASSERT_TRUE(wait_until([&] { return row_ids(*g) == QStringList{u"two.tv"_s}; }, 5000))
        << row_ids(*g).join(u' ').toStdString();
    g->close();
}
