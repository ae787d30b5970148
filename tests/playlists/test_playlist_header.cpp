// The playlist header strip of the window: what it shows for each open source, while a
// background refresh runs and after one failed, its transient messages, the age wording and
// the reload / stop button, against the loopback server.
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "playlists/eliding_button.h"
#include "playlists/playlist_state.h"
#include "support/fake_prompter.h"
#include "support/test_files.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "workers/worker_test_util.h"
#include "xtream/xtream_state.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using json = nlohmann::ordered_json;
using worker_test::server;

const QByteArray PLAYLIST = "#EXTM3U\n#EXTINF:-1,One\nhttp://a/1\n";

class Header : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        open_window();
    }
    void TearDown() override {
        for (PlaylistFetchThread* worker : w->_playlists->_playlist_workers)
            worker->cancel(); // also ends a wait for a silent server
        EXPECT_TRUE(wait_until([this] { return w->_playlists->_playlist_workers.empty(); }));
        w.reset();
    }
    void open(const QString& name, const QString& source) {
        w->current_playlist_name = name;
        w->current_playlist_source = source;
        w->_refresh_playlist_header();
    }
    QString age_text() const { return w->playlistAgeLabel->text(); }
    bool reload_shown() const { return !w->reloadPlaylistButton->isHidden(); }
    QString busy() const { return w->reloadPlaylistButton->property("busy").toString(); }
};

TEST_F(Header, StripSitsAboveTheSidebarWithItsThreeWidgets) {
    EXPECT_TRUE(w->playlistHeader->isHidden());
    EXPECT_EQ(w->playlistNameLabel->objectName(), QStringLiteral("playlistNameLabel"));
    EXPECT_TRUE(w->playlistNameLabel->isFlat());
    EXPECT_EQ(w->playlistNameLabel->parentWidget(), w->playlistHeader);
    auto* column = w->sidebar_container->layout();
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->itemAt(0)->widget(), w->playlistHeader);
    auto* row = w->playlistHeader->layout();
    EXPECT_EQ(row->itemAt(0)->widget(), w->playlistNameLabel);
    EXPECT_EQ(row->itemAt(1)->widget(), w->playlistAgeLabel);
    EXPECT_EQ(row->itemAt(2)->widget(), w->reloadPlaylistButton);
}

// Each open source, with no refresh running and no message.
TEST_F(Header, StatesOfTheOpenSource) {
    // Nothing open: hidden, and the tick does nothing.
    w->_refresh_playlist_header();
    w->_tick_playlist_age();
    EXPECT_TRUE(w->playlistHeader->isHidden());

    // A URL playlist whose copy was never written.
    const QString url = server().url(QStringLiteral("/never.m3u"));
    open(QStringLiteral("Evening News"), url);
    EXPECT_FALSE(w->playlistHeader->isHidden());
    EXPECT_EQ(w->playlistNameLabel->fullText(), QStringLiteral("Evening News"));
    EXPECT_EQ(w->_playlists->_playlist_full_name, QStringLiteral("Evening News"));
    EXPECT_EQ(w->playlistNameLabel->toolTip(),
              QStringLiteral("Evening News\nOpen the playlist manager"));
    EXPECT_EQ(age_text(), QString());
    EXPECT_TRUE(reload_shown());
    EXPECT_TRUE(w->reloadPlaylistButton->isEnabled());
    EXPECT_EQ(w->reloadPlaylistButton->toolTip(), QStringLiteral("Reload Playlist"));
    EXPECT_EQ(busy(), QStringLiteral("false"));
    // The theme applied at start gave the icon the light theme's text colour.
    EXPECT_EQ(w->_playlists->_reload_icon_state, QStringLiteral("reload"));
    EXPECT_EQ(w->_playlists->_reload_icon_colour, QStringLiteral("#1a1c1f"));
    EXPECT_FALSE(w->reloadPlaylistButton->icon().isNull());
    EXPECT_EQ(w->reloadPlaylistButton->iconSize(), QSize(16, 16));

    // A fresh copy five minutes old.
    const QString cache = *w->_playlist_cache_path(url);
    write_file(cache, PLAYLIST);
    set_age(cache, 5 * 60 + 10);
    w->_tick_playlist_age();
    EXPECT_EQ(age_text(), QStringLiteral("Updated 5 minutes ago"));
    EXPECT_TRUE(reload_shown());
    // A stale one, three days old: the tick moves the text on.
    set_age(cache, 3 * 86400 + 5);
    w->_tick_playlist_age();
    EXPECT_EQ(age_text(), QStringLiteral("Updated 3 days ago"));

    // A local playlist file: no age, no reload button.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("local.m3u"));
    write_file(file, PLAYLIST);
    open(QStringLiteral("Local"), file);
    EXPECT_FALSE(w->playlistHeader->isHidden());
    EXPECT_EQ(age_text(), QString());
    EXPECT_FALSE(reload_shown());
    EXPECT_EQ(w->reloadPlaylistButton->toolTip(), QStringLiteral("Reload Playlist"));

    // A name without a source.
    open(QStringLiteral("Nameless source"), QString());
    EXPECT_FALSE(w->playlistHeader->isHidden());
    EXPECT_FALSE(reload_shown());

    // An Xtream account: its name, no age even over a message, no reload button.
    w->_show_playlist_header_message(QStringLiteral("Could not refresh"), 60000);
    w->_xtream->xtream_mode = true;
    w->_xtream->xtream_account = {{"name", "My Account"}, {"server", "http://127.0.0.1:1"}};
    w->_refresh_playlist_header();
    EXPECT_FALSE(w->playlistHeader->isHidden());
    EXPECT_EQ(w->playlistNameLabel->fullText(), QStringLiteral("My Account"));
    EXPECT_EQ(age_text(), QString());
    EXPECT_FALSE(reload_shown());
    EXPECT_TRUE(w->_playlists->_playlist_header_msg_timer->isActive());

    // xtream_mode without an account record is drawn as the playlist.
    w->_xtream->xtream_account = nullptr;
    open(QStringLiteral("Back"), url);
    EXPECT_EQ(w->playlistNameLabel->fullText(), QStringLiteral("Back"));
    EXPECT_TRUE(reload_shown());

    // Closing everything hides the strip again.
    w->_xtream->xtream_mode = false;
    open(QString(), QString());
    EXPECT_TRUE(w->playlistHeader->isHidden());
}

TEST_F(Header, NameElisionPutsTheFullNameBack) {
    open(QStringLiteral("Shown name"), QString());
    w->playlistNameLabel->setFullText(QStringLiteral("Other"));
    w->_apply_playlist_name_elision();
    EXPECT_EQ(w->playlistNameLabel->fullText(), QStringLiteral("Shown name"));
}

TEST_F(Header, NamesThatLookLikeMarkupShowAsTyped) {
    open(QStringLiteral("<b>Bold</b> & more"), QString());
    EXPECT_EQ(w->playlistNameLabel->fullText(), QStringLiteral("<b>Bold</b> & more"));
    const QString tip = w->playlistNameLabel->toolTip();
    EXPECT_FALSE(tip.contains(QStringLiteral("<b>")));
    EXPECT_TRUE(tip.contains(QStringLiteral("&lt;b&gt;Bold&lt;/b&gt; &amp; more")));
}

// Loading: a background refresh of the open playlist runs; the button stops it.
TEST_F(Header, RunningRefreshShowsRefreshingAndTheButtonStopsIt) {
    server().set_route(QStringLiteral("/slow.m3u"), {{"no_response", true}, {"stall_seconds", 30}});
    const QString url = server().url(QStringLiteral("/slow.m3u"));
    const QString cache = *w->_playlist_cache_path(url);
    write_file(cache, PLAYLIST);
    set_age(cache, 7200);
    open(QStringLiteral("Slow"), url);
    EXPECT_EQ(age_text(), QStringLiteral("Updated 2 hours ago"));

    // A refresh of another URL does not count.
    server().set_route(QStringLiteral("/other.m3u"),
                       {{"no_response", true}, {"stall_seconds", 30}});
    ASSERT_NE(w->_start_playlist_refresh(server().url(QStringLiteral("/other.m3u")), {}, true),
              nullptr);
    w->_refresh_playlist_header();
    EXPECT_FALSE(w->_playlist_refresh_running());
    EXPECT_EQ(busy(), QStringLiteral("false"));

    // A message showing is dropped by the start of a user's reload.
    w->_show_playlist_header_message(QStringLiteral("Old message"), 60000, QStringLiteral("why"));
    w->reloadPlaylistButton->click(); // nothing running for this URL: reloads
    EXPECT_TRUE(w->_playlist_refresh_running());
    EXPECT_FALSE(w->_playlists->_playlist_header_msg_timer->isActive());
    EXPECT_EQ(age_text(), QStringLiteral("Refreshing..."));
    EXPECT_EQ(w->playlistAgeLabel->toolTip(), QString());
    EXPECT_TRUE(reload_shown());
    EXPECT_EQ(w->reloadPlaylistButton->toolTip(), QStringLiteral("Stop refreshing"));
    EXPECT_EQ(busy(), QStringLiteral("true"));
    EXPECT_EQ(w->_playlists->_reload_icon_state, QStringLiteral("stop"));

    // The tick keeps the state.
    w->_tick_playlist_age();
    EXPECT_EQ(age_text(), QStringLiteral("Refreshing..."));

    // Stop: the cancelled worker no longer counts, at once.
    w->reloadPlaylistButton->click();
    EXPECT_FALSE(w->_playlist_refresh_running());
    EXPECT_EQ(age_text(), QStringLiteral("Refresh stopped"));
    EXPECT_EQ(busy(), QStringLiteral("false"));
    EXPECT_EQ(w->reloadPlaylistButton->toolTip(), QStringLiteral("Reload Playlist"));
    EXPECT_TRUE(w->_playlists->_playlist_header_msg_timer->isActive());
    // The stopped worker ends on its own; the other URL's refresh is stopped too.
    for (PlaylistFetchThread* worker : w->_playlists->_playlist_workers)
        worker->cancel();
    ASSERT_TRUE(wait_until([this] { return w->_playlists->_playlist_workers.empty(); }));
    // The worker's end redraws, and the message still owns the label.
    EXPECT_EQ(age_text(), QStringLiteral("Refresh stopped"));
    // When the message runs out, the age comes back.
    w->_playlists->_playlist_header_msg_timer->start(1);
    ASSERT_TRUE(
        wait_until([this] { return !w->_playlists->_playlist_header_msg_timer->isActive(); }));
    QApplication::processEvents();
    EXPECT_EQ(age_text(), QStringLiteral("Updated 2 hours ago"));
}

// Failed: a background refresh that fails shows its summary, with the full error as tooltip.
TEST_F(Header, FailedRefreshShowsItsSummaryUntilTheMessageRunsOut) {
    server().set_route(QStringLiteral("/gone.m3u"), {{"status", 404}, {"body", "nope"}});
    const QString url = server().url(QStringLiteral("/gone.m3u"));
    const QString cache = *w->_playlist_cache_path(url);
    write_file(cache, PLAYLIST);
    open(QStringLiteral("Gone"), url);
    EXPECT_EQ(age_text(), QStringLiteral("Updated just now"));

    w->reload_current_playlist();
    ASSERT_TRUE(wait_until([this] { return w->_playlists->_playlist_workers.empty(); }));
    EXPECT_EQ(prompts.count(QStringLiteral("warning")), 0); // no box for a background failure
    EXPECT_EQ(age_text(), QStringLiteral("Playlist not found on the server"));
    EXPECT_TRUE(w->playlistAgeLabel->toolTip().contains(QStringLiteral("404")));
    EXPECT_EQ(w->_playlists->_playlist_header_msg_timer->remainingTime() > 7000, true);
    EXPECT_EQ(busy(), QStringLiteral("false"));
    // Redraws and the tick keep the message and its tooltip.
    w->_refresh_playlist_header();
    w->_tick_playlist_age();
    EXPECT_EQ(age_text(), QStringLiteral("Playlist not found on the server"));
    EXPECT_FALSE(w->playlistAgeLabel->toolTip().isEmpty());
    // A busy-false change keeps it as well.
    w->_set_playlist_header_busy(false);
    EXPECT_EQ(age_text(), QStringLiteral("Playlist not found on the server"));

    // A second message replaces it; without detail it clears the tooltip.
    w->_show_playlist_header_message(QStringLiteral("Second"), 50);
    EXPECT_EQ(age_text(), QStringLiteral("Second"));
    EXPECT_EQ(w->playlistAgeLabel->toolTip(), QString());
    ASSERT_TRUE(wait_until([this] { return age_text() != QStringLiteral("Second"); }));
    EXPECT_EQ(age_text(), QStringLiteral("Updated just now"));
}

TEST_F(Header, AgeWording) {
    const std::vector<std::pair<double, const char*>> rows = {
        {0, "Updated just now"},          {89.9, "Updated just now"},
        {-30, "Updated just now"},        {90, "Updated 1 minute ago"},
        {119, "Updated 1 minute ago"},    {120, "Updated 2 minutes ago"},
        {3599, "Updated 59 minutes ago"}, {3600, "Updated 1 hour ago"},
        {7199, "Updated 1 hour ago"},     {7200, "Updated 2 hours ago"},
        {172799, "Updated 47 hours ago"}, {172800, "Updated 2 days ago"},
        {259199, "Updated 2 days ago"},   {259200, "Updated 3 days ago"},
    };
    for (const auto& [seconds, text] : rows)
        EXPECT_EQ(w->_human_age(seconds), QString::fromLatin1(text)) << seconds;
}

TEST_F(Header, ThemingKeepsTheIconStateAndRedrawsDoNotRetheme) {
    open(QStringLiteral("Any"), server().url(QStringLiteral("/x.m3u")));
    w->_apply_reload_button_theme(QStringLiteral("#f2f4f8"));
    EXPECT_EQ(w->_playlists->_reload_icon_colour, QStringLiteral("#f2f4f8"));
    EXPECT_EQ(w->_playlists->_reload_icon_state, QStringLiteral("reload"));
    // A redraw in the same state switches nothing, so the colour stays what theming set.
    w->_playlists->_reload_icon_colour = QStringLiteral("#123456");
    w->_refresh_playlist_header();
    EXPECT_EQ(w->_playlists->_reload_icon_colour, QStringLiteral("#123456"));
    // A switch re-themes with the last colour.
    w->_set_reload_icon(QStringLiteral("stop"));
    EXPECT_EQ(w->_playlists->_reload_icon_colour, QStringLiteral("#123456"));
    EXPECT_EQ(busy(), QStringLiteral("true"));
    EXPECT_FALSE(w->reloadPlaylistButton->icon().isNull());
}

} // namespace
