// Playing channels, the offline clip and status line, the player widget's slots, stop and the
// recording paths of the window, with a fake player.
#include "base/mpv_names.h"
#include "browser/browser_state.h"
#include "browser/channel_model.h"
#include "browser/search_state.h"
#include "browser/sidebar_state.h"
#include "controls/toolbar_state.h"
#include "guide/guide_state.h"
#include "library/library_state.h"
#include "logos/logo_state.h"
#include "playback/playback_state.h"
#include "playback/resume_state.h"
#include "playback_fixture.h"
#include "playlists/playlist_state.h"
#include "recording/recording_state.h"
#include "support/wait_until.h"
#include "video/fake_libmpv.h"
#include "video/placeholder_video_widget.h"
#include "xtream/xtream_state.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// Qt::UserRole holds the address, or a map for a navigation row, and the role after it holds the
// channel name. An invalid name leaves that role unset, and the visible text then serves as the
// name, as with Row D below. The list owns the item, so the returned pointer dies with clear().
QListWidgetItem* add_row(QListWidget* list, const QString& text, const QVariant& url,
                         const QVariant& name = QVariant()) {
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, url);
    if (name.isValid())
        item->setData(Qt::UserRole + 1, name);
    list->addItem(item);
    return item;
}

// A map where a channel row has its address string marks a row without a stream; the type tells
// the kinds of navigation row apart.
QVariantMap nav_row(const char* type) {
    QVariantMap m;
    m.insert(QStringLiteral("type"), QString::fromLatin1(type));
    return m;
}

} // namespace

TEST_F(PlaybackWindow, PlayingAChannelResetsThePlaybackStateAndRemembersTheChannel) {
    // Leftovers of an earlier playback are planted first, so the checks below show that
    // _play_channel cleared them and not that they were empty from the start.
    w->_resume->current_resume_key = QStringLiteral("srv|u|movie|1");
    w->_resume->pending_seek_position = 12.0;
    w->_playback->last_paused_position = 3.0;
    w->_xtream->detail_return_active = true;
    w->_playback->direct_local_playback = true;
    w->show_status(QStringLiteral("x"), true);
    // isVisibleTo asks whether the label would show if the window were shown, so the check also
    // works while the window itself is not on screen.
    ASSERT_TRUE(w->statusLabel->isVisibleTo(w.get()));

    const QString url = QStringLiteral("http://127.0.0.1:9/news.ts");
    w->_play_channel(url, QStringLiteral("News 24"));

    EXPECT_EQ(loaded(), QStringList{url});
    // Sending loadfile does not complete a start. Nothing has confirmed this one, so it still
    // counts as pending.
    EXPECT_TRUE(w->videoWidget->is_starting_new_playback());
    EXPECT_EQ(w->_playback->current_channel_name, QStringLiteral("News 24"));
    EXPECT_FALSE(w->_resume->current_resume_key || w->_resume->pending_seek_position ||
                 w->_playback->last_paused_position);
    EXPECT_FALSE(w->_xtream->detail_return_active);
    EXPECT_FALSE(w->_playback->direct_local_playback);
    EXPECT_FALSE(w->statusLabel->isVisibleTo(w.get()));
    EXPECT_FALSE(w->statusHideTimer->isActive());
    // ordered_json compares objects in key order, so name has to be stored before url for this to
    // hold.
    EXPECT_EQ(w->config["lastChannel"], (Json{{"name", "News 24"}, {"url", url.toStdString()}}));
    ASSERT_FALSE(w->_library->recent_channels.empty());
    EXPECT_EQ(w->_library->recent_channels[0]["name"], "News 24");
    EXPECT_EQ(w->_library->recent_channels[0]["url"], url.toStdString());
    EXPECT_FALSE(w->_library->recent_channels[0].contains("type"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("News 24"));
    // Automatic recording is off: no first file, but a provider that answers none.
    EXPECT_FALSE(w->videoWidget->_pending_record_path);
    // The provider reads the recording switch when it is called, not when it is made. It can
    // therefore be installed while recording is off and answer with a path once the switch is on.
    auto provider = w->videoWidget->record_path_provider.get();
    ASSERT_TRUE(provider);
    EXPECT_FALSE(provider());
}

TEST_F(PlaybackWindow, AnEmptyUrlChangesNothing) {
    w->_playback->current_channel_name = QStringLiteral("Before");
    w->show_status(QStringLiteral("x"), true);
    const QString title = w->windowTitle();
    // The test for an empty address has to come before the resets; otherwise the name Before and
    // the status line would be gone although nothing new plays.
    w->_play_channel(QString(), QStringLiteral("Other"));
    EXPECT_TRUE(loaded().isEmpty());
    EXPECT_EQ(w->_playback->current_channel_name, QStringLiteral("Before"));
    EXPECT_TRUE(w->statusLabel->isVisibleTo(w.get()));
    EXPECT_EQ(w->windowTitle(), title);
    EXPECT_FALSE(w->config.contains("lastChannel"));
}

TEST_F(PlaybackWindow, ANamelessChannelNeverShowsOrStoresItsCredentials) {
    QTemporaryDir dir;
    w->record_dir = dir.filePath(QStringLiteral("rec"));
    // With automatic recording on, the channel name also goes into file names, so the paths are
    // checked along with the title, the config and the recent list.
    w->_recording->record_enabled = true;
    const QString url = QStringLiteral("http://127.0.0.1:9/live/alice/s3cret/101.ts");
    w->_play_channel(url, QString());

    EXPECT_EQ(loaded(), QStringList{url}); // the player gets the real address
    const QString name = w->_playback->current_channel_name.value_or(QString());
    // The substitute name keeps the host and the first part of the path, so the channel can still
    // be told; the two parts after it must not appear.
    EXPECT_TRUE(name.startsWith(QStringLiteral("http://127.0.0.1:9/live/")));
    EXPECT_FALSE(w->windowTitle().contains(QStringLiteral("s3cret")));
    EXPECT_FALSE(w->windowTitle().contains(QStringLiteral("alice")));
    const std::string stored = w->config["lastChannel"]["name"].get<std::string>();
    EXPECT_EQ(stored.find("s3cret"), std::string::npos);
    // The address is stored in full under url, since a later play needs it. The shortening
    // concerns the name.
    EXPECT_EQ(w->config["lastChannel"]["url"], url.toStdString());
    EXPECT_EQ(w->_library->recent_channels[0]["name"].get<std::string>().find("alice"),
              std::string::npos);
    const QString first = w->videoWidget->_pending_record_path.value_or(QString());
    // A missing path becomes an empty string through value_or, and an empty string would pass both
    // contains checks, so the test stops here in that case.
    ASSERT_FALSE(first.isEmpty());
    EXPECT_FALSE(first.contains(QStringLiteral("s3cret")));
    EXPECT_FALSE(first.contains(QStringLiteral("alice")));
    const QString later = w->videoWidget->record_path_provider.get()().value_or(QString());
    EXPECT_FALSE(later.contains(QStringLiteral("s3cret")));
}

TEST_F(PlaybackWindow, XtreamRowsGiveTheLiveGuideContextAndTheEntryType) {
    // The account has no name, so the reference expected further down holds an empty one beside
    // server and username.
    w->_xtream->xtream_account =
        Json{{"server", "http://127.0.0.1:9"}, {"username", "u"}, {"epg_offset", 2}};
    const Json live_meta = {
        {"stream_id", 101}, {"epg_channel_id", "news.de"}, {"logo", "meta.png"}};
    // A context needs kind live and a stream_id: the vod row carries the same meta, id included,
    // and still gets none. The last row passes a JSON string where a record is expected, which
    // must act like having no record.
    const struct {
        const char* what;
        Json xt_meta;
        Json type; // null: none stored
        bool context;
    } rows[] = {
        {"live with an id",
         {{"kind", "live"}, {"meta", live_meta}, {"logo", "own.png"}},
         "live",
         true},
        {"live without an id",
         {{"kind", "live"}, {"meta", {{"epg_channel_id", "x"}}}},
         "live",
         false},
        {"vod", {{"kind", "vod"}, {"meta", live_meta}}, "vod", false},
        {"series", {{"kind", "series"}}, "series", false},
        {"empty record", Json::object(), nullptr, false},
        {"not a record", "live", nullptr, false},
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Addresses run from ch1.ts to ch6.ts, so a stale entry at the front of the recent list
        // cannot pass for the one just played.
        const QString url = QStringLiteral("http://127.0.0.1:9/ch%1.ts").arg(++n);
        w->_play_channel(url, QStringLiteral("Chan"), row.xt_meta);
        // The reference points into the recent list and is good until the next play changes that
        // list, hence a new one in each round.
        const Json& entry = w->_library->recent_channels[0];
        ASSERT_EQ(entry["url"], url.toStdString());
        if (row.type.is_null())
            EXPECT_FALSE(entry.contains("type"));
        else
            EXPECT_EQ(entry["type"], row.type);
        EXPECT_EQ(entry.contains("epg_ctx"), row.context);
    }
    w->_play_channel(QStringLiteral("http://127.0.0.1:9/own.ts"), QStringLiteral("News"),
                     rows[0].xt_meta);
    // Copied, because further plays below put other entries at the front of the list.
    const Json ctx = w->_library->recent_channels[0]["epg_ctx"];
    // items() walks an ordered_json in stored order, so comparing this vector checks the order of
    // the keys as well as their presence.
    std::vector<std::string> keys;
    for (const auto& [k, v] : ctx.items())
        keys.push_back(k);
    // The stored context, completed: the recent entry and the guide panel share it.
    EXPECT_EQ(keys, (std::vector<std::string>{"stream_id", "account", "tvg_id", "channel_name",
                                              "logo", "offset", "tvg_name"}));
    EXPECT_EQ(ctx, w->_guide->_current_live_epg);
    EXPECT_EQ(ctx["stream_id"], 101);
    // The account by reference only: it is looked up when the guide is used.
    EXPECT_EQ(ctx["account"],
              (Json{{"name", ""}, {"server", "http://127.0.0.1:9"}, {"username", "u"}}));
    EXPECT_EQ(ctx["tvg_id"], "news.de");
    EXPECT_EQ(ctx["channel_name"], "News");
    EXPECT_EQ(ctx["logo"], "own.png");
    // Shows the order of choice for the logo: the record's own.png wins while it is there, and the
    // meta.png inside meta takes over once it is erased.
    Json no_own_logo = rows[0].xt_meta;
    no_own_logo.erase("logo");
    w->_play_channel(QStringLiteral("http://127.0.0.1:9/meta.ts"), QStringLiteral("News"),
                     no_own_logo);
    EXPECT_EQ(w->_library->recent_channels[0]["epg_ctx"]["logo"], "meta.png");
    // Without an account there is no context, yet the type is kept.
    w->_xtream->xtream_account = nullptr;
    w->_play_channel(QStringLiteral("http://127.0.0.1:9/noacc.ts"), QStringLiteral("News"),
                     rows[0].xt_meta);
    EXPECT_FALSE(w->_library->recent_channels[0].contains("epg_ctx"));
    EXPECT_EQ(w->_library->recent_channels[0]["type"], "live");
}

TEST_F(PlaybackWindow, SidebarRowsNextAndPrevious) {
    QListWidget* list = w->sidebar;
    list->clear();
    // The finished list has A at row 0, a category at 1, an empty address at 2, Row D at 3 and a
    // note without an address at 4. Two of the five rows can be played, so the keys have to
    // alternate between 0 and 3.
    add_row(list, QStringLiteral("Row A"), QStringLiteral("http://127.0.0.1:9/a.ts"),
            QStringLiteral("A"));
    add_row(list, QStringLiteral("Sports"), nav_row("category"));
    add_row(list, QStringLiteral("No URL"), QString());
    add_row(list, QStringLiteral("Row D"), QStringLiteral("http://127.0.0.1:9/d.ts"));
    add_row(list, QStringLiteral("Showing the first 5 of 9 matches."), QVariant())
        ->setFlags(Qt::NoItemFlags);
    w->_browser->showing_categories = false;

    // The two indexes just outside the list, -1 and 5, must be refused before an item is looked
    // up, as item() gives null for them.
    w->_play_channel_at_index(-1);
    w->_play_channel_at_index(list->count());
    EXPECT_TRUE(loaded().isEmpty());

    w->_playback->current_channel_index = -1;
    w->play_next_channel(); // -1 -> row 0
    EXPECT_EQ(loaded().value(0), QStringLiteral("http://127.0.0.1:9/a.ts"));
    EXPECT_EQ(w->_playback->current_channel_name, QStringLiteral("A"));
    EXPECT_EQ(list->currentRow(), 0);
    // Over the category row and the row without an address, onto the next channel.
    w->play_next_channel();
    EXPECT_EQ(loaded().value(1), QStringLiteral("http://127.0.0.1:9/d.ts"));
    EXPECT_EQ(w->_playback->current_channel_name, QStringLiteral("Row D"));
    // The index counts rows, not channels: Row D is the second channel but has index 3.
    EXPECT_EQ(w->_playback->current_channel_index, 3);
    EXPECT_EQ(list->currentRow(), 3);
    w->play_next_channel(); // over the closing note, round to row 0
    EXPECT_EQ(loaded().value(2), QStringLiteral("http://127.0.0.1:9/a.ts"));
    EXPECT_EQ(w->_playback->current_channel_index, 0);

    w->play_previous_channel(); // 0 -> round the list, over the note, to the last channel
    EXPECT_EQ(loaded().value(3), QStringLiteral("http://127.0.0.1:9/d.ts"));
    EXPECT_EQ(w->_playback->current_channel_index, 3);
    w->play_previous_channel();
    EXPECT_EQ(loaded().value(4), QStringLiteral("http://127.0.0.1:9/a.ts"));

    w->_play_channel_at_index(2); // an empty URL: nothing, silently
    // Still 0 from the step back before: a row that cannot be played is not remembered as the
    // current one.
    EXPECT_EQ(w->_playback->current_channel_index, 0);

    // A remembered row beyond the list shown now: both walk in from the list's end.
    w->_playback->current_channel_index = 10;
    w->play_previous_channel();
    EXPECT_EQ(loaded().value(5), QStringLiteral("http://127.0.0.1:9/d.ts"));
    w->_playback->current_channel_index = 10;
    // Plain wrapping would take 10 + 1 modulo 5, which is row 1, and walk on to Row D at 3.
    // Expected is A at row 0, so an index outside the list has to be handled before the step.
    w->play_next_channel();
    EXPECT_EQ(loaded().value(6), QStringLiteral("http://127.0.0.1:9/a.ts"));

    // While categories are shown both keys do nothing, and the count stays at the seven loads made
    // so far.
    w->_browser->showing_categories = true;
    w->play_next_channel();
    w->play_previous_channel();
    EXPECT_EQ(loaded().size(), 7);
}

// A search result list: a category row first, then the channels. Neither key sticks on the
// category row; a list of rows without a stream plays nothing and keeps the row remembered.
TEST_F(PlaybackWindow, NextAndPreviousWalkOverRowsWithoutAStream) {
    QListWidget* list = w->sidebar;
    list->clear();
    add_row(list, QStringLiteral("📁 News"), nav_row("category"));
    add_row(list, QStringLiteral("News One"), QStringLiteral("http://127.0.0.1:9/one.ts"));
    add_row(list, QStringLiteral("News Two"), QStringLiteral("http://127.0.0.1:9/two.ts"));
    w->_browser->showing_categories = false;
    // The channels are rows 1 and 2. Previous from row 1 meets the category at 0, passes over it
    // and wraps to row 2.
    w->_playback->current_channel_index = 1;
    w->play_previous_channel();
    EXPECT_EQ(loaded().value(0), QStringLiteral("http://127.0.0.1:9/two.ts"));
    EXPECT_EQ(w->_playback->current_channel_index, 2);
    w->play_previous_channel();
    EXPECT_EQ(loaded().value(1), QStringLiteral("http://127.0.0.1:9/one.ts"));
    w->play_previous_channel();
    EXPECT_EQ(loaded().value(2), QStringLiteral("http://127.0.0.1:9/two.ts"));
    w->play_next_channel();
    EXPECT_EQ(loaded().value(3), QStringLiteral("http://127.0.0.1:9/one.ts"));
    // One channel only: both keys come back to it.
    list->takeItem(2);
    // Two rows are left. Next from row 1 wraps to the category at 0 and arrives at row 1 again, so
    // the walk has to include the row it started from; stopping just before it would play nothing.
    w->play_next_channel();
    w->play_previous_channel();
    EXPECT_EQ(loaded().mid(4), (QStringList{QStringLiteral("http://127.0.0.1:9/one.ts"),
                                            QStringLiteral("http://127.0.0.1:9/one.ts")}));

    // No row here has a stream, so the walk has to end after one round of the list instead of
    // looping for ever.
    for (const char* type :
         {"category", "pseudo", "xtream-cat", "xtream-root", "xtream-fav-category"}) {
        SCOPED_TRACE(type);
        list->clear();
        add_row(list, QStringLiteral("Nav"), nav_row(type));
        add_row(list, QStringLiteral("(No matches)"), QVariant())->setFlags(Qt::NoItemFlags);
        w->_playback->current_channel_index = 0;
        // The fake's record runs on through the loop, so the count is compared with its value
        // before the two keys.
        const qsizetype before = loaded().size();
        w->play_next_channel();
        w->play_previous_channel();
        EXPECT_EQ(loaded().size(), before);
        EXPECT_EQ(w->_playback->current_channel_index, 0);
    }
}

// A refill of the list (a sort, a category opened again, a long list filled in later turns)
// moves the playing channel to another row: Next, Previous and the restart go from that row,
// not from the number it had.
TEST_F(PlaybackWindow, NextPreviousAndRestartFollowThePlayingChannelIntoTheRefilledList) {
    const auto url = [](const QString& name) {
        return QStringLiteral("http://127.0.0.1:9/") + name;
    };
    // Sets the browser state directly: the channels together with the groups made from them, so
    // that the category News holds exactly these names and list and groups cannot disagree.
    const auto load = [&](const QStringList& names) {
        std::vector<Channel> list;
        for (const QString& name : names)
            list.emplace_back(name, url(name), QStringLiteral("News"));
        w->_browser->channels = list;
        browser::ChannelGroups g = browser::group_channels(list);
        w->_browser->channels_by_category = std::move(g.channels_by_category);
        w->_browser->categories = g.categories;
        w->_browser->only_default_category = g.only_default_category;
    };
    // Finds a row by its address, not by its number or text. The result is -1 when no row has it,
    // which also happens while a long list is still being filled.
    const auto row_of = [&](const QString& name) {
        for (int row = 0; row < w->sidebar->count(); ++row)
            if (w->sidebar->item(row)->data(Qt::UserRole).toString() == url(name))
                return row;
        return -1;
    };
    // Starts a channel the way a click does, so the remembered index comes from the window's own
    // code. An ASSERT inside a lambda returns from the lambda alone: after a failed click the test
    // itself goes on.
    const auto click = [&](const QString& name) {
        const int row = row_of(name);
        ASSERT_GE(row, 0) << name.toStdString();
        w->on_sidebar_clicked(w->sidebar->item(row));
        ASSERT_EQ(loaded().value(loaded().size() - 1), url(name));
    };
    // Runs one key and names the channel it started. One new load is expected; none, or more than
    // one, gives "(nothing)". url() of an empty name is the bare prefix, so cutting off that many
    // characters leaves the channel's name.
    const auto played_by = [&](auto&& key) {
        const qsizetype before = loaded().size();
        key();
        return loaded().size() == before + 1
                   ? loaded().last().mid(url(QString()).size()).toStdString()
                   : std::string("(nothing)");
    };
    const QStringList names = {QStringLiteral("Delta"), QStringLiteral("Alpha"),
                               QStringLiteral("Echo"), QStringLiteral("Charlie"),
                               QStringLiteral("Bravo")};
    struct Case {
        const char* order;
        const char* playing;
        const char* next;
        const char* previous;
    };
    // Ascending order is Alpha, Bravo, Charlie, Delta, Echo: Next from Alpha is Bravo, and
    // Previous wraps to Echo. Descending swaps the two. In playlist order Charlie is row 3,
    // between Echo and Bravo.
    const Case cases[] = {
        // In file order Alpha is row 1: its neighbours there were Delta and Echo.
        {"asc", "Alpha", "Bravo", "Echo"},        {"desc", "Alpha", "Echo", "Bravo"},
        {"desc", "Echo", "Delta", "Alpha"},       {"natural_asc", "Charlie", "Delta", "Bravo"},
        {"playlist", "Charlie", "Bravo", "Echo"},
    };
    w->_browser->showing_categories = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        SCOPED_TRACE(c.playing);
        // Back to playlist order first, so the sort left by the case before does not decide which
        // row is clicked.
        w->_set_channel_sort("playlist");
        load(names);
        w->show_channels_for(QStringLiteral("News"));
        click(QString::fromLatin1(c.playing));
        // The sort comes after the click, so the channel changes its row while it plays and the
        // index remembered at the click is out of date.
        w->_set_channel_sort(c.order);
        EXPECT_EQ(played_by([&] { w->restart_current_playback(); }), c.playing);
        EXPECT_EQ(played_by([&] { w->play_next_channel(); }), c.next);
        // Next has moved one row on, so the first Previous returns to the playing channel and the
        // second reaches the one before it.
        EXPECT_EQ(played_by([&] { w->play_previous_channel(); }), c.playing);
        EXPECT_EQ(played_by([&] { w->play_previous_channel(); }), c.previous);
    }

    // A list too long for one turn, sorted: the channel's new row is filled in a later turn.
    QStringList many;
    for (int i = 0; i < 3 * MainWindow::SIDEBAR_FILL_FIRST; ++i)
        many << QStringLiteral("Ch %1").arg(i, 4, 10, QLatin1Char('0'));
    // Reversed, so that natural_asc has to move the rows. Afterwards row n holds channel number n,
    // which is why Ch 1200 is looked for at row 1200.
    std::reverse(many.begin(), many.end());
    w->_set_channel_sort("playlist");
    load(many);
    w->show_channels_for(QStringLiteral("News"));
    // click() does not wait for the fill, so this channel has to be among the rows that are there
    // at once in the reversed list.
    click(QStringLiteral("Ch 1200"));
    w->_set_channel_sort("natural_asc");
    // An empty _sidebar_fill_items means no row is left to add. Before that, row 1200 and its
    // neighbours may not exist yet.
    ASSERT_TRUE(wait_until([&] { return w->_sidebar_state->_sidebar_fill_items.empty(); }, 20000));
    ASSERT_EQ(row_of(QStringLiteral("Ch 1200")), 1200);
    EXPECT_EQ(played_by([&] { w->play_next_channel(); }), "Ch 1201");
    EXPECT_EQ(played_by([&] { w->play_previous_channel(); }), "Ch 1200");
    EXPECT_EQ(played_by([&] { w->play_previous_channel(); }), "Ch 1199");
}

TEST_F(PlaybackWindow, RestartReplaysTheRowOrTheCurrentUrl) {
    w->sidebar->clear();
    add_row(w->sidebar, QStringLiteral("A"), QStringLiteral("http://127.0.0.1:9/a.ts"));
    w->_playback->current_channel_index = 0;
    w->restart_current_playback();
    EXPECT_EQ(loaded(), QStringList{QStringLiteral("http://127.0.0.1:9/a.ts")});

    // Without a remembered row the address in videoWidget->current_url is replayed. No row
    // supplies a name then, so the one set here has to survive.
    w->_playback->current_channel_index = -1;
    w->_playback->current_channel_name = QStringLiteral("Kept");
    w->restart_current_playback();
    EXPECT_EQ(loaded().value(1), QStringLiteral("http://127.0.0.1:9/a.ts"));
    EXPECT_EQ(w->_playback->current_channel_name, QStringLiteral("Kept"));

    // Now neither a row nor an address is left, and the call must load nothing.
    w->videoWidget->current_url.set(std::nullopt);
    w->restart_current_playback();
    EXPECT_EQ(loaded().size(), 2);
}

TEST_F(PlaybackWindow, AFailureStartsTheOfflineClipWithoutRecordingIt) {
    QTemporaryDir dir;
    w->record_dir = dir.path();
    w->_recording->record_enabled = true;
    w->_play_channel(QStringLiteral("http://127.0.0.1:9/bad.ts"), QStringLiteral("Bad"));
    // The clip has to exist on disk. Otherwise the failure takes the way without a clip, as in
    // AMissingClipStillSaysWhyTheChannelFailed, and the load expected next would not come.
    ASSERT_TRUE(QFileInfo::exists(w->_playback->offline_video_path));
    w->_on_playback_failed();
    EXPECT_EQ(loaded().value(1), w->_playback->offline_video_path);
    EXPECT_TRUE(w->_playback->_offline_playback_active);
    EXPECT_FALSE(w->_playback->current_channel_name);
    // Recording is on, so playing the channel set both a first path and a provider. Both have to
    // be gone for the clip, or it would be recorded as if it were the channel.
    EXPECT_FALSE(w->videoWidget->_pending_record_path);
    EXPECT_FALSE(w->videoWidget->record_path_provider.get());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Bad")); // still the channel that failed
    // The line says so, without a cause the player named.
    EXPECT_TRUE(w->statusLabel->isVisibleTo(w.get()));
    EXPECT_EQ(w->statusLabel->text(),
              QStringLiteral("This channel could not be played: the stream could not be opened."));

    // The clip's confirmed start marks it and leaves the line; a stream's start clears both.
    w->_on_playback_started();
    EXPECT_TRUE(w->_playback->_offline_playback_active);
    EXPECT_TRUE(w->statusLabel->isVisibleTo(w.get()));
    w->_play_channel(QStringLiteral("http://127.0.0.1:9/good.ts"), QStringLiteral("Good"));
    EXPECT_TRUE(w->_playback->_offline_playback_active); // a start alone does not clear it
    EXPECT_FALSE(w->statusLabel->isVisibleTo(w.get()));
    w->_on_playback_started();
    EXPECT_FALSE(w->_playback->_offline_playback_active);
}

// A libmpv that will not check the certificates of secure servers gets the window no player
// rather than one that plays unverified: the window comes up, and each play fails at once with a
// line that says why, the offline clip not tried. Any other option it refuses is left out.
class RefusingLibmpvWindow : public WindowTest {
protected:
    // The refused options live in a record outside the fixture and would carry over into later
    // tests. The window is torn down first and the record reset after it.
    void TearDown() override {
        WindowTest::TearDown();
        fake_libmpv::record().reset();
    }
};

TEST_F(RefusingLibmpvWindow, ARefusedCertificateCheckMakesNoPlayerAndEachPlaySaysWhy) {
    const QString why =
        QStringLiteral("This channel could not be played: the video player could not be set to "
                       "check the certificates of secure servers, so it was not started.");
    struct Case {
        const char* refused;
        bool made;
    };
    for (const Case c :
         {Case{"tls-verify", false}, Case{"tls-ca-file", false}, Case{"volume-max", true}}) {
        SCOPED_TRACE(c.refused);
        fake_libmpv::record().reset();
        {
            // The inner block releases the lock before the window is built; held longer, it would
            // block any code of the fake that takes the same mutex.
            std::lock_guard lock(fake_libmpv::record().mutex);
            fake_libmpv::record().refused_options = {c.refused};
        }
        // The deferred start leaves time to put in the fake API and the certificate path. Both
        // have to be set before complete_deferred_start(), which makes the player.
        w = std::make_unique<MainWindow>(MainWindow::PlayerStart::AfterFirstFrame);
        w->videoWidget->player_api = [] { return fake_libmpv::api(); };
        w->videoWidget->tls_ca_file = QDir::temp().filePath(QStringLiteral("authorities.pem"));
        w->complete_deferred_start();
        EXPECT_EQ(w->videoWidget->player() != nullptr, c.made);
        if (!c.made) {
            QSignalSpy failed(w->videoWidget, &MPVWidget::playbackFailed);
            for (const char* url : {"https://127.0.0.1:9/a.ts", "https://127.0.0.1:9/b.ts"}) {
                // wait() counts signals that arrive while it runs the event loop, so
                // playbackFailed has to come after _play_channel has returned. A signal sent from
                // inside the call would let the wait time out.
                w->_play_channel(QString::fromLatin1(url), QStringLiteral("Secure"));
                // At once, not when the start timer ends.
                EXPECT_TRUE(failed.wait(2000));
                EXPECT_TRUE(w->statusLabel->isVisibleTo(w.get()));
                EXPECT_EQ(w->statusLabel->text(), why);
            }
            // Gives a wrongly started clip time to fail as well; its signal would be a third one
            // beside those of the two addresses.
            QTest::qWait(100);
            EXPECT_EQ(failed.count(), 2) << "the offline clip is not tried";
            EXPECT_EQ(w->statusLabel->text(), why);
            EXPECT_FALSE(w->_playback->_offline_playback_active);
        }
        // Ends this round's window before the next round resets the record and builds another.
        close_window();
    }
}

TEST_F(PlaybackWindow, AMissingClipStillSaysWhyTheChannelFailed) {
    w->_playback->offline_video_path = QStringLiteral("/nonexistent/offline.mp4");
    w->_play_channel(QStringLiteral("http://127.0.0.1:9/bad.ts"), QStringLiteral("Bad"));
    w->_on_playback_failed();
    // The one load is the channel itself; with no clip on disk no second one follows.
    EXPECT_EQ(loaded().size(), 1);
    EXPECT_TRUE(w->statusLabel->isVisibleTo(w.get()));
    EXPECT_EQ(w->statusLabel->text(),
              QStringLiteral("This channel could not be played: the stream could not be opened."));
    EXPECT_TRUE(w->statusHideTimer->isActive());
    // This line stays for 8000 ms, longer than the 3000 ms that show_status gives an ordinary
    // error.
    EXPECT_EQ(w->statusHideTimer->interval(), 8000);
    EXPECT_TRUE(w->_playback->_offline_playback_active);
    // The failure ended the start: its timer reports nothing more.
    EXPECT_FALSE(w->videoWidget->is_starting_new_playback());
    EXPECT_EQ(w->videoWidget->error_timeout, nullptr);
    // The failed stream is ended at once: it cannot go on loading and start unconfirmed.
    EXPECT_EQ(sent(QStringLiteral("stop")).size(), 1);
    EXPECT_FALSE(w->videoWidget->current_url.get());
    EXPECT_FALSE(w->videoWidget->playback_started);

    // The next view switch leaves the offline state and stops the player once more.
    w->_reset_offline_playback_if_active();
    EXPECT_FALSE(w->_playback->_offline_playback_active);
    // The first stop came from the failure and the second from this call. The flag is cleared by
    // then, so the repeated call below adds none.
    EXPECT_EQ(sent(QStringLiteral("stop")).size(), 2);
    w->_reset_offline_playback_if_active(); // not set: nothing
    EXPECT_EQ(sent(QStringLiteral("stop")).size(), 2);
    // The hide timer clears the line.
    w->statusHideTimer->setInterval(1);
    w->show_status(QStringLiteral("again"), true);
    // show_status has just started the timer with its own 3000 ms, so it is started anew with 1 ms
    // to end within the wait.
    w->statusHideTimer->start(1);
    QTest::qWait(30);
    EXPECT_FALSE(w->statusLabel->isVisibleTo(w.get()));
    EXPECT_TRUE(w->statusLabel->text().isEmpty());
}

TEST_F(PlaybackWindow, AFailingOfflineClipIsNotStartedAgain) {
    w->_play_channel(QStringLiteral("http://127.0.0.1:9/bad.ts"), QStringLiteral("Bad"));
    w->_on_playback_failed();
    ASSERT_EQ(loaded().size(), 2);
    // The offline flag set by the first failure shows that the clip is what failed now. Without
    // that distinction a broken clip would be loaded again after each of its own failures.
    w->_on_playback_failed(); // the clip itself failed
    EXPECT_EQ(loaded().size(), 2);
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Channel error"));
    EXPECT_TRUE(w->statusLabel->isVisibleTo(w.get()));
    EXPECT_EQ(sent(QStringLiteral("stop")).size(), 1);
    EXPECT_FALSE(w->videoWidget->current_url.get());
}

TEST_F(PlaybackWindow, StopDuringAStartLeavesNoOfflineClipBehind) {
    // The start may take 50 ms and the test later waits 200 ms, so a timer left running by the
    // stop would fire within the wait and be counted.
    w->videoWidget->set_start_timeout_ms(50);
    QSignalSpy failed(w->videoWidget, &MPVWidget::playbackFailed);
    w->_play_channel(QStringLiteral("http://127.0.0.1:9/slow.ts"), QStringLiteral("Slow"));
    w->_stop_playback();
    EXPECT_FALSE(w->videoWidget->is_starting_new_playback());
    // A failure report of the stopped load arriving late is refused as well.
    const qint64 entry = fake->next_entry;
    // Emitted by hand, as a message already on its way from the player would arrive. The widget
    // has to drop it and pass on no playbackFailed.
    emit w->videoWidget->_playbackFailedFor(entry);
    QTest::qWait(200);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(loaded().size(), 1);
    EXPECT_FALSE(w->_playback->_offline_playback_active);
    EXPECT_FALSE(w->_playback->current_channel_name);
    EXPECT_FALSE(w->videoWidget->playback_started);
}

TEST_F(PlaybackWindow, StopClearsThePlaybackState) {
    w->_play_channel(QStringLiteral("http://127.0.0.1:9/a.ts"), QStringLiteral("A"));
    w->_resume->current_resume_key = QStringLiteral("k");
    w->_resume->pending_seek_position = 5.0;
    w->_playback->last_paused_position = 2.0;
    w->_xtream->detail_return_active = true;
    // Set by hand, because no confirmed start has happened; the stop then has something to clear.
    w->videoWidget->playback_started = true;
    w->_stop_playback();
    EXPECT_EQ(sent(QStringLiteral("stop")).size(), 1);
    EXPECT_FALSE(w->videoWidget->playback_started);
    EXPECT_FALSE(w->videoWidget->current_url.get());
    EXPECT_FALSE(w->_playback->current_channel_name || w->_resume->current_resume_key ||
                 w->_resume->pending_seek_position || w->_playback->last_paused_position);
    EXPECT_FALSE(w->_xtream->detail_return_active);
    EXPECT_FALSE(w->toggleRecordAction->isEnabled());

    // Without a player nothing happens.
    w->_playback->current_channel_name = QStringLiteral("B");
    // With the player taken out, _stop_playback has to return before its resets: the name B must
    // survive.
    auto keep = w->videoWidget->set_player(nullptr);
    w->_stop_playback();
    EXPECT_EQ(w->_playback->current_channel_name, QStringLiteral("B"));
    w->videoWidget->set_player(std::move(keep));
}

TEST_F(PlaybackWindow, StatusLineShowsOnlyChannelError) {
    w->show_status(QStringLiteral("anything"), false);
    EXPECT_FALSE(w->statusLabel->isVisibleTo(w.get()));
    // The text passed in is not what appears: a non-empty error shows the fixed words "Channel
    // error".
    w->show_status(QStringLiteral("Channel offline"), true);
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Channel error"));
    w->statusHideTimer->start(1000);                // as if time had passed
    w->show_status(QStringLiteral("other"), false); // left as it is
    EXPECT_TRUE(w->statusLabel->isVisibleTo(w.get()));
    // The interval tells the two outcomes apart: 1000 means the call left the running timer alone,
    // 3000 that it was started anew.
    EXPECT_EQ(w->statusHideTimer->interval(), 1000);
    w->show_status(QStringLiteral("again"), true); // restarts the 3000 ms
    EXPECT_EQ(w->statusHideTimer->interval(), 3000);
    EXPECT_TRUE(w->statusHideTimer->isActive());
    w->show_status(QString(), true); // empty text clears, whatever `error` says
    EXPECT_FALSE(w->statusLabel->isVisibleTo(w.get()));
    EXPECT_FALSE(w->statusHideTimer->isActive());
    // Clearing a line that is already empty must not start the timer again.
    w->clear_status();
    EXPECT_FALSE(w->statusHideTimer->isActive());
}

TEST_F(PlaybackWindow, ConfirmedStartSeeksToAPendingPositionOnce) {
    w->_play_channel(QStringLiteral("http://127.0.0.1:9/a.ts"), QStringLiteral("A"));
    w->_resume->pending_seek_position = 754.5;
    w->_on_playback_started();
    // The position goes out as text. With absolute and exact the player goes to 754.5 s itself,
    // not to a keyframe near it.
    EXPECT_EQ(sent(QStringLiteral("seek")),
              (QList<QStringList>{{QStringLiteral("seek"), QStringLiteral("754.5"),
                                   QStringLiteral("absolute"), QStringLiteral("exact")}}));
    EXPECT_FALSE(w->_resume->pending_seek_position);
    EXPECT_EQ(w->_resume->_resume_seek_target, 754.5); // the seek went out
    // Emptied by hand, so that the check after the refused seek shows whether that call set a
    // target.
    w->_resume->_resume_seek_target.reset();
    fake->refused_commands.insert(QStringLiteral("seek"));
    w->_resume->pending_seek_position = 10.0;
    w->_on_playback_started();
    EXPECT_FALSE(w->_resume->pending_seek_position); // cleared although the seek failed
    EXPECT_FALSE(w->_resume->_resume_seek_target);
    fake->refused_commands.clear();
    w->_resume->pending_seek_position = 0.0;
    w->_on_playback_started();
    // The two are the accepted seek and the refused one, which the fake records as well. A pending
    // 0.0 sends none.
    EXPECT_EQ(sent(QStringLiteral("seek")).size(), 2);
    EXPECT_EQ(w->_resume->pending_seek_position, 0.0); // left as it is
    // The deinterlacer came with the player's options: a start sends no filter command.
    EXPECT_TRUE(sent(QStringLiteral("vf")).isEmpty());
}

TEST_F(PlaybackWindow, ConfirmedStartShowsTheToolbarOnlyInTheWindow) {
    // A plain widget serves as the toolbar. Its parent video_container deletes it along with the
    // window.
    auto* toolbar = new QWidget(w->video_container);
    toolbar->hide();
    w->floatingToolbar = toolbar;
    // Fullscreen comes first, then multiview, then neither. The toolbar stays hidden through the
    // first two, so the third case starts from a hidden one without another hide().
    w->is_fullscreen = true;
    w->_on_playback_started();
    EXPECT_FALSE(toolbar->isVisibleTo(w.get()));
    EXPECT_FALSE(w->_toolbar->_toolbar_autohide_timer->isActive());
    w->is_fullscreen = false;
    w->multiview_active = true;
    w->_on_playback_started();
    EXPECT_FALSE(toolbar->isVisibleTo(w.get()));
    w->multiview_active = false;
    w->_on_playback_started();
    EXPECT_TRUE(toolbar->isVisibleTo(w.get()));
    EXPECT_TRUE(w->_toolbar->_toolbar_hover_active);
    EXPECT_TRUE(w->_toolbar->_toolbar_autohide_timer->isActive());
    EXPECT_EQ(w->_toolbar->_toolbar_autohide_timer->interval(), 3000);
}

TEST_F(PlaybackWindow, EndReports) {
    // While a new playback starts, the end of the previous one changes nothing.
    w->_play_channel(QStringLiteral("http://127.0.0.1:9/a.ts"), QStringLiteral("A"));
    // Set after _play_channel, which clears this flag. As the start is still pending, the end
    // reported next has to be taken as that of the previous item.
    w->_playback->direct_local_playback = true;
    w->_on_playback_ended(QStringLiteral("stop"));
    EXPECT_TRUE(w->_playback->direct_local_playback);
    EXPECT_TRUE(sent(QStringLiteral("seek")).isEmpty());
    // ... and the new start keeps its spinner; a real end hides it.
    ASSERT_NE(w->video_loading_overlay, nullptr);
    EXPECT_FALSE(w->video_loading_overlay->isHidden());

    // A local file is rewound and paused.
    w->videoWidget->cancel_pending_start();
    w->_on_playback_ended(QStringLiteral("stop"));
    EXPECT_TRUE(w->video_loading_overlay->isHidden());
    w->_playback->direct_local_playback = true;
    w->_resume->current_resume_key = QStringLiteral("k");
    w->_resume->pending_seek_position = 4.0;
    w->_on_playback_ended(QStringLiteral("eof"));
    EXPECT_EQ(sent(QStringLiteral("seek")).value(0),
              (QStringList{QStringLiteral("seek"), QStringLiteral("0"), QStringLiteral("absolute"),
                           QStringLiteral("exact")}));
    // Pausing is a property write, so it shows in the fake's properties and not among its
    // commands.
    EXPECT_EQ(fake->properties.value(QStringLiteral("pause")), QVariant(true));
    EXPECT_FALSE(w->_resume->current_resume_key || w->_resume->pending_seek_position);
    EXPECT_FALSE(w->_playback->direct_local_playback);

    // A failing rewind still clears the local flag; a stream only clears it.
    w->_playback->direct_local_playback = true;
    fake->refused_commands.insert(QStringLiteral("seek"));
    w->_resume->current_resume_key = QStringLiteral("k");
    w->_on_playback_ended(QStringLiteral("eof"));
    EXPECT_FALSE(w->_playback->direct_local_playback);
    // The resume key is dropped after a rewind that worked but stays after a refused one, whereas
    // the local flag is cleared in both cases.
    EXPECT_EQ(w->_resume->current_resume_key, QStringLiteral("k"));
}

TEST_F(PlaybackWindow, BufferStates) {
    // The fill is kept between 0 and 100: 150 becomes 100, and -5 and -1 become 0. For a local
    // file it is 0 even at 150.
    const struct {
        double percent;
        bool paused_for_cache, local;
        double fill;
    } rows[] = {
        {-1.0, true, false, 0.0},  {150.0, false, false, 100.0}, {150.0, false, true, 0.0},
        {42.0, true, false, 42.0}, {-5.0, false, false, 0.0},
    };
    for (const auto& row : rows) {
        w->_playback->direct_local_playback = row.local;
        w->_on_buffer_state_changed(row.percent, row.paused_for_cache);
        // In these rows the buffering flag equals paused_for_cache, whatever the percentage is.
        EXPECT_EQ(w->_toolbar->_toolbar_buffering, row.paused_for_cache);
        EXPECT_DOUBLE_EQ(w->_toolbar->_buffer_fill_percent, row.fill) << row.percent;
    }
}

TEST_F(PlaybackWindow, PausesOfResumableItemsAreRemembered) {
    w->_on_pause_toggled(true, 30.0); // no resume key: nothing remembered
    EXPECT_FALSE(w->_playback->last_paused_position);
    w->_resume->current_resume_key = QStringLiteral("k");
    w->_on_pause_toggled(true, 0.0);
    // 0.0 is a real position held in the optional. Testing the number instead of the optional
    // would lose a pause at the very beginning.
    EXPECT_EQ(w->_playback->last_paused_position, 0.0);
    w->_on_pause_toggled(false, 0.0);
    // The position is written 0.0 here, whereas the rewind at the end of a local file sends a
    // plain 0.
    EXPECT_EQ(sent(QStringLiteral("seek")).value(0).value(1), QStringLiteral("0.0"));
    EXPECT_FALSE(w->_playback->last_paused_position);
    w->_on_pause_toggled(false, 5.0); // nothing remembered: no seek
    EXPECT_EQ(sent(QStringLiteral("seek")).size(), 1);
    fake->refused_commands.insert(QStringLiteral("seek"));
    w->_on_pause_toggled(true, 61.25);
    w->_on_pause_toggled(false, 61.25);
    EXPECT_FALSE(w->_playback->last_paused_position); // forgotten although the seek failed
}

TEST_F(PlaybackWindow, RecordingPathsFollowAutomaticRecording) {
    QTemporaryDir dir;
    // Neither deep nor rec exists yet, so both levels have to be made.
    w->record_dir = dir.filePath(QStringLiteral("deep/rec"));
    w->_recording->record_enabled = false;
    EXPECT_FALSE(w->_record_path_for(QStringLiteral("News")));
    // Asking for a path while recording is off must leave nothing on disk, not even the folder.
    EXPECT_FALSE(QFileInfo::exists(w->record_dir));
    w->_recording->record_enabled = true;
    const QString path = w->_record_path_for(QStringLiteral("News 24 / HD")).value_or(QString());
    EXPECT_TRUE(QFileInfo(w->record_dir).isDir());
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(w->record_dir).absoluteFilePath());
    // Runs of blanks and slashes become one underscore: "News 24 / HD" gives News_24_HD, and a
    // further part follows before .ts.
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("News_24_HD_")));
    EXPECT_TRUE(path.endsWith(QStringLiteral(".ts")));
    // A provider follows the switch: it answers none once recording is off.
    auto provider = w->_make_record_path_provider(QStringLiteral("Chan"));
    EXPECT_TRUE(provider());
    w->_recording->record_enabled = false;
    EXPECT_FALSE(provider());
    // A folder that cannot be made is only logged; the path is still given.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    // An ordinary file now stands where a parent folder would be needed, so file/rec cannot be
    // created whatever rights the user has.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    w->record_dir = dir.filePath(QStringLiteral("file/rec"));
    w->_recording->record_enabled = true;
    EXPECT_TRUE(w->_record_path_for(QStringLiteral("x")));
    EXPECT_FALSE(QFileInfo(w->record_dir).isDir());
}

TEST_F(PlaybackWindow, RecordingMenuEntry) {
    QAction* a = w->toggleRecordAction;
    const QString start = QStringLiteral("Start Recording\tR");
    const QString stop = QStringLiteral("Stop Recording\tR");
    // Stop is offered whenever a recording runs, even in multiview or without a started playback,
    // so it can be ended from the menu. Start needs a started playback and no multiview.
    const struct {
        bool started, multiview, recording;
        QString text;
        bool enabled;
    } rows[] = {
        {false, false, false, start, false}, {true, false, false, start, true},
        {true, true, false, start, false},   {false, true, true, stop, true},
        {false, false, true, stop, true},
    };
    for (const auto& row : rows) {
        w->videoWidget->playback_started = row.started;
        w->multiview_active = row.multiview;
        w->_recording->is_recording_active = row.recording;
        w->_update_recording_menu_state();
        EXPECT_EQ(a->text(), row.text);
        EXPECT_EQ(a->isEnabled(), row.enabled) << row.started << row.multiview << row.recording;
    }
    // Opening the Recording menu brings the entry up to date.
    w->_recording->is_recording_active = false;
    w->multiview_active = false;
    w->videoWidget->playback_started = true;
    QMenu* menu = nullptr;
    // Looks for the menu among the objects the action was added to. qobject_cast gives null for
    // those that are no menu, and the first match is kept.
    for (QObject* o : a->associatedObjects())
        menu = menu ? menu : qobject_cast<QMenu*>(o);
    ASSERT_NE(menu, nullptr);
    // Emitted in place of opening the menu. The last row left the entry at Stop Recording, so the
    // Start text below has to come from this signal.
    emit menu->aboutToShow();
    EXPECT_TRUE(a->isEnabled());
    EXPECT_EQ(a->text(), start);
    w->multiview_active = true;
    EXPECT_TRUE(w->_is_playback_active());
    w->multiview_active = false;
    w->videoWidget->playback_started = false;
    EXPECT_FALSE(w->_is_playback_active());
}

TEST_F(PlaybackWindow, ToleratingPropertyReads) {
    fake->properties.insert(QStringLiteral("width"), 0);
    fake->properties.insert(QStringLiteral("video-params"),
                            QVariantMap{{QStringLiteral("w"), 640}});
    fake->failing_reads.insert(QStringLiteral("height"));
    // A width of 0 is a value that was found, so it has to come back as 0 and not as the default
    // 99.
    EXPECT_EQ(w->_mpv_prop(QStringLiteral("width"), 99), QVariant(0));
    // Asked for with an underscore but stored with a hyphen, so _mpv_prop has to turn video_params
    // into video-params.
    EXPECT_EQ(w->_mpv_prop(QStringLiteral("video_params")).toMap().value(QStringLiteral("w")), 640);
    // The default is given in three cases: a read that fails, a property the player does not have
    // and, further down, no player.
    EXPECT_EQ(w->_mpv_prop(QStringLiteral("height"), 7), QVariant(7));
    EXPECT_EQ(w->_mpv_prop(QStringLiteral("no-such"), QStringLiteral("d")),
              QVariant(QStringLiteral("d")));
    auto keep = w->videoWidget->set_player(nullptr);
    EXPECT_EQ(w->_mpv_prop(QStringLiteral("width"), 5), QVariant(5));
    w->videoWidget->set_player(std::move(keep));
}

TEST_F(PlaybackWindow, ClosingStopsTheTimersAndEndsTheRecordingFirst) {
    w->_search->_search_debounce_timer->start();
    w->_logos->icon_queue_timer->start();
    w->videoWidget->recording_active = true;
    QSignalSpy stopped(w->videoWidget, &MPVWidget::recordingStopped);
    // The fake goes with the player: its commands are kept here.
    QList<QStringList> commands;
    // Returning false lets the command pass, so the hook serves as a recorder. It holds a
    // reference to the local list, which is sound because the player is ended within close(),
    // before the list goes out of scope.
    fake->refuse = [&commands](const QStringList& args) {
        commands << args;
        return false;
    };
    // A static counter that other tests raise too, so the value before closing is taken and
    // compared with one more afterwards.
    const int terminations = FakePlayer::terminations;
    // The player dies with close() and this pointer would dangle. From here on sent() and
    // loaded(), which read through it, must not be called.
    fake = nullptr;
    w->close();
    EXPECT_FALSE(w->_search->_search_debounce_timer->isActive());
    EXPECT_FALSE(w->_logos->icon_queue_timer->isActive());
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_FALSE(w->videoWidget->recording_active);
    // The recorder was told to stop before the player was ended.
    const qsizetype record_stop = commands.indexOf(
        QStringList{QStringLiteral("set"), QStringLiteral("stream-record"), QString()});
    const qsizetype player_stop = commands.lastIndexOf(QStringList{QStringLiteral("stop")});
    // indexOf gives -1 for a missing command, and -1 would also be smaller than player_stop. The
    // order below therefore proves something once this check has passed.
    EXPECT_GE(record_stop, 0);
    EXPECT_LT(record_stop, player_stop);
    EXPECT_EQ(FakePlayer::terminations, terminations + 1);
    EXPECT_FALSE(w->videoWidget->player());
    ASSERT_NE(w->videoPlaceholderVideo, nullptr); // the idle clip ships with the program
    EXPECT_TRUE(w->videoPlaceholderVideo->_destroyed);
}

// With no sound device libmpv plays on its null output: the status line says so once, when
// the picture is there (a start clears the line before it), and never for a real output.
TEST_F(PlaybackWindow, ANullSoundOutputIsToldOnce) {
    // Old text in a hidden label does not count, so both the visibility and the words are checked.
    const auto told = [&] {
        return w->statusLabel->isVisibleTo(w.get()) &&
               w->statusLabel->text().contains(QStringLiteral("No sound device"));
    };
    w->_play_channel(QStringLiteral("http://127.0.0.1:9/a.ts"), QStringLiteral("A"));
    // The output is made known in two ways, the current-ao property and the audioOutputOpened
    // signal. Both name a real output here, so neither may bring the message.
    fake->properties.insert(QStringLiteral("current-ao"), QStringLiteral("pulse"));
    emit w->videoWidget->audioOutputOpened(QStringLiteral("pulse"));
    w->videoWidget->playback_started = true;
    w->_on_playback_started();
    EXPECT_FALSE(told());

    // Reported before the first frame: said at the start.
    w->_play_channel(QStringLiteral("http://127.0.0.1:9/b.ts"), QStringLiteral("B"));
    fake->properties.insert(QStringLiteral("current-ao"), QStringLiteral("null"));
    emit w->videoWidget->audioOutputOpened(QStringLiteral("null"));
    EXPECT_FALSE(told());
    w->videoWidget->playback_started = true;
    w->_on_playback_started();
    EXPECT_TRUE(told());
    // Not again at the next start.
    w->_play_channel(QStringLiteral("http://127.0.0.1:9/c.ts"), QStringLiteral("C"));
    w->videoWidget->playback_started = true;
    w->_on_playback_started();
    // The start before this line and this signal could both bring the message again;
    // _no_sound_told has to hold both back.
    emit w->videoWidget->audioOutputOpened(QStringLiteral("null"));
    EXPECT_FALSE(told());

    // Reported after the first frame (a new run): said at once.
    w->_playback->_no_sound_told = false;
    // With current-ao gone the confirmed start finds no null output to report, so the message has
    // to come from the signal sent after it.
    fake->properties.remove(QStringLiteral("current-ao"));
    w->_play_channel(QStringLiteral("http://127.0.0.1:9/d.ts"), QStringLiteral("D"));
    w->videoWidget->playback_started = true;
    w->_on_playback_started();
    EXPECT_FALSE(told());
    emit w->videoWidget->audioOutputOpened(QStringLiteral("null"));
    EXPECT_TRUE(told());
}
