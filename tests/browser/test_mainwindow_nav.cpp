// The channel browser in the constructed window: loading a parsed playlist, clicks, the
// debounced search and its stepped rows, Back with the search restore, scope and sort changes.
#include "browser/browser_state.h"
#include "browser/channel_model.h"
#include "browser/search_state.h"
#include "browser/sidebar_state.h"
#include "config/config_state.h"
#include "guide/guide_state.h"
#include "library/library_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "playback/playback_state.h"
#include "playlists/playlist_state.h"
#include "support/fake_prompter.h"
#include "support/test_files.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "xtream/xtream_state.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace {

using json = nlohmann::ordered_json;

QString S(const char* s) {
    return QString::fromUtf8(s);
}

QList<Channel> news_and_sport() {
    return {Channel(S("BBC One"), S("http://h/live/1.ts"), S("News")),
            Channel(S("Loose"), S("http://h/live/2.ts"), QString()),
            Channel(S("Sky Sport"), S("http://h/live/3.ts"), S("Sport")),
            Channel(S("BBC News"), S("http://h/live/4.ts"), S("News")),
            Channel(S("Arena"), S("http://h/live/5.ts"), S("Sport"))};
}

class Nav : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        open_window();
        w->_guide->_epg_startup_sweep_delay_ms = 0;
        w->resize(900, 500);
        w->show();
    }
    void click(const QString& text) {
        QListWidgetItem* item = row(text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        Q_EMIT w->sidebar->itemClicked(item);
    }
    // Waits until the debounced search for every text change so far has run.
    // Every search step has ended: however many turns a slower build takes (the bound only ends
    // a wait that would never end).
    bool settle() {
        return wait_until(
            [this] {
                return !w->_search->_search_debounce_timer->isActive() &&
                       !w->_search->_scan_worker && !w->_search->_search_chunk_timer->isActive();
            },
            120000);
    }
    QAction* entry(QMenu* menu, const QString& text) const {
        for (QAction* a : menu->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
};

// The category list: the three pseudo rows, then the categories.
QStringList with_pseudo(const QStringList& categories) {
    return QStringList{S("Favorite Streams"), S("Recent Streams"), S("Watch Later")} + categories;
}

TEST_F(Nav, LoadShowsCategoriesLeavesXtreamAndClearsTheListFlags) {
    const json entry = {{"mode", "url"}, {"value", "http://h/tv.m3u"}};
    w->_update_config_value("savedPlaylists", json{{"Mine", entry}});
    w->_xtream->xtream_mode = true;
    w->_xtream->xtream_level = S("items");
    w->_xtream->xtream_current_kind = S("vod");
    w->_xtream->showing_detail = true;
    w->_browser->showing_favorites = true;
    w->_browser->showing_recent = true;
    w->_browser->previous_view_state = {
        {"showing_categories", true}, {"current_category", "Old"}, {"search_text", ""}};
    w->_browser->_search_before_category = S("old text");
    w->searchEdit->setText(S("abc"));
    w->_guide->_epg_startup_reload_pending = true;

    ASSERT_TRUE(
        w->_load_playlist_data(QString(), S("http://h/tv.m3u"), S("Mine"), news_and_sport()));
    EXPECT_EQ(rows(), with_pseudo({S("News"), S("Sport")}));
    EXPECT_EQ(w->_browser->categories, (QStringList{S("News"), S("Sport")}));
    EXPECT_EQ(w->_browser->channels_by_category.keys(),
              (QStringList{S("News"), QString(), S("Sport")}));
    const std::vector<size_t>& news = w->_browser->channels_by_category.at(S("News"));
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(w->_browser->channels[news[1]].name, S("BBC News"));
    EXPECT_FALSE(w->_browser->only_default_category);

    EXPECT_FALSE(w->_xtream->xtream_mode);
    EXPECT_EQ(w->_xtream->xtream_level, S("root"));
    EXPECT_FALSE(w->_xtream->xtream_current_kind.has_value());
    EXPECT_FALSE(w->_xtream->showing_detail);
    EXPECT_FALSE(w->_browser->showing_favorites);
    EXPECT_FALSE(w->_browser->showing_recent);
    EXPECT_TRUE(w->_browser->previous_view_state.is_null());
    EXPECT_FALSE(w->_browser->_search_before_category.has_value());
    EXPECT_TRUE(w->_browser->showing_categories);

    EXPECT_EQ(w->current_playlist_key, S("Mine"));
    EXPECT_EQ(w->current_playlist_name, S("Mine"));
    EXPECT_EQ(w->current_playlist_source, S("http://h/tv.m3u"));
    EXPECT_EQ(w->windowTitle(), S("Mine"));
    EXPECT_EQ(w->config["lastPlaylistType"], "playlist");
    EXPECT_EQ(w->config["lastPlaylistURL"], "http://h/tv.m3u");
    ASSERT_FALSE(w->_library->history.empty());
    EXPECT_EQ(w->_library->history[0]["url"], "http://h/tv.m3u");
    EXPECT_EQ(w->_cfg->_network_entry, entry);
    EXPECT_TRUE(w->searchEdit->text().isEmpty());
    EXPECT_TRUE(w->searchEdit->isEnabled());
    EXPECT_EQ(w->searchEdit->placeholderText(), S("Search streams..."));
    EXPECT_TRUE(w->searchScopeButton->isVisible());
    // The delayed guide check runs after the load.
    EXPECT_TRUE(wait_until([&] { return !w->_guide->_epg_startup_reload_pending; }, 5000));
}

TEST_F(Nav, APlaylistFileReadByTheLoaderShowsItsCategories) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tv.m3u"));
    write_file(path, "#EXTM3U\n#EXTINF:-1 group-title=\"Zeta\",Z1\nhttp://h/z1.ts\n"
                     "#EXTINF:-1 group-title=\"Alpha\",A1\nhttp://h/a1.ts\n");
    w->load_playlist_from_file(path);
    ASSERT_TRUE(wait_until([&] {
        return w->_playlists->_playlist_workers.empty() && !w->_browser->channels.empty();
    }));
    EXPECT_EQ(rows(), with_pseudo({S("Zeta"), S("Alpha")}));
    EXPECT_EQ(w->current_playlist_source, path);
    EXPECT_EQ(w->current_playlist_key, S("tv")); // the loader names a file by its stem
    click(S("Alpha"));
    EXPECT_EQ(rows(), (QStringList{S("A1")}));
}

TEST_F(Nav, TextWithoutGroupsIsParsedAndShownFlat) {
    const QString text = S("#EXTM3U\n#EXTINF:-1,One\nhttp://a/1\n#EXTINF:-1,Two\nhttp://a/2\n");
    ASSERT_TRUE(w->_load_playlist_data(text, S("/nowhere/list.m3u")));
    EXPECT_TRUE(w->_browser->only_default_category);
    EXPECT_EQ(rows(), (QStringList{S("One"), S("Two")}));
    // The load's own title refresh comes last: the playlist's name, not the flat view's.
    EXPECT_EQ(w->windowTitle(), S("list.m3u"));
    EXPECT_EQ(w->current_playlist_key, S("/nowhere/list.m3u"));
    EXPECT_EQ(w->current_playlist_name, S("list.m3u"));
    EXPECT_TRUE(w->_cfg->_network_entry.is_null());

    // An empty list given counts as given: nothing is parsed.
    ASSERT_TRUE(
        w->_load_playlist_data(text, S("/nowhere/empty.m3u"), std::nullopt, QList<Channel>()));
    EXPECT_TRUE(w->_browser->channels.empty());
    EXPECT_TRUE(w->_browser->channels_by_category.empty());
    EXPECT_EQ(w->sidebar->count(), 0);
}

// A load clears the search text and shows its own view, which is the view of an empty search:
// no search of the cleared text follows to clear that view and list it again (a long flat list
// would be emptied and started over in one turn).
TEST_F(Nav, ALoadOverATypedSearchListsItsViewOnce) {
    QList<Channel> flat;
    for (int i = 0; i < 3000; ++i)
        flat.append(Channel(S("Flat %1").arg(i), S("http://h/flat/%1.ts").arg(i), QString()));
    for (const bool searched : {false, true}) {
        SCOPED_TRACE(searched);
        ASSERT_TRUE(w->_load_playlist_data(QString(), S("http://h/tv.m3u"), std::nullopt,
                                           news_and_sport()));
        w->searchEdit->setText(S("bbc"));
        if (searched) {
            ASSERT_TRUE(settle()); // its results shown
        }
        ASSERT_TRUE(w->_load_playlist_data(QString(), S("http://h/flat.m3u"), std::nullopt, flat));
        EXPECT_TRUE(w->searchEdit->text().isEmpty());
        ASSERT_GT(w->sidebar->count(), 0);
        w->sidebar->item(0)->setData(Qt::UserRole + 40, S("first listing"));
        ASSERT_TRUE(settle());
        ASSERT_TRUE(wait_until([&] { return w->_sidebar_state->_sidebar_fill_items.empty(); }));
        EXPECT_EQ(w->sidebar->item(0)->data(Qt::UserRole + 40).toString(), S("first listing"));
        EXPECT_EQ(w->sidebar->count(), 3000);
        EXPECT_EQ(w->sidebar->item(2999)->text(), S("Flat 2999"));
    }
}

TEST_F(Nav, FailedLoadLeavesThePreviousPlaylistAndView) {
    ASSERT_TRUE(
        w->_load_playlist_data(QString(), S("http://h/a.m3u"), std::nullopt, news_and_sport()));
    click(S("Sport"));
    ASSERT_EQ(w->_browser->current_category, S("Sport"));
    w->_xtream->xtream_mode = true; // as if the view were an Xtream one: must stay so
    const QStringList before = rows();
    const json history = w->_library->history;
    w->_playlists->_playlist_parser = [](QStringView) -> QList<Channel> {
        throw std::runtime_error("parse failed");
    };
    EXPECT_FALSE(w->_load_playlist_data(S("#EXTM3U"), S("http://h/b.m3u")));
    EXPECT_EQ(w->_browser->channels.size(), 5u);
    EXPECT_EQ(w->current_playlist_source, S("http://h/a.m3u"));
    EXPECT_EQ(w->_browser->current_category, S("Sport"));
    EXPECT_TRUE(w->_xtream->xtream_mode);
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(w->_library->history, history);
    EXPECT_EQ(w->config["lastPlaylistURL"], "http://h/a.m3u");
}

TEST_F(Nav, ClicksOpenACategoryAndHandAChannelToPlayback) {
    ASSERT_TRUE(
        w->_load_playlist_data(QString(), S("http://h/a.m3u"), std::nullopt, news_and_sport()));
    click(S("News"));
    EXPECT_EQ(w->_browser->current_category, S("News"));
    EXPECT_FALSE(w->_browser->showing_categories);
    EXPECT_EQ(rows(), (QStringList{S("BBC One"), S("BBC News")}));
    EXPECT_EQ(w->windowTitle(), S("News"));
    EXPECT_FALSE(w->_browser->_search_before_category.has_value());

    click(S("BBC News"));
    // The channel went to playback: it is the one playing and the newest recent entry.
    EXPECT_EQ(w->_playback->current_channel_name, S("BBC News"));
    ASSERT_EQ(w->_library->recent_channels.size(), 1u);
    EXPECT_EQ(w->_library->recent_channels[0]["url"], "http://h/live/4.ts");
    EXPECT_EQ(w->_library->recent_channels[0]["name"], "BBC News");
    EXPECT_EQ(w->_playback->current_channel_index, 1);

    // A watch-later entry without an id: the warning, then its removal is asked for.
    w->_browser->showing_watch_later = true;
    w->sidebar->clear();
    auto* item = new QListWidgetItem(S("Film (Movie)"));
    item->setData(Qt::UserRole, QVariantMap{{S("type"), S("movie")}, {S("key"), S("k")}});
    w->sidebar->addItem(item);
    Q_EMIT w->sidebar->itemClicked(item);
    ASSERT_FALSE(prompts.calls.isEmpty());
    EXPECT_EQ(prompts.calls[0].kind, S("warning"));
    EXPECT_EQ(prompts.calls[0].title, S("Watch Later"));
    EXPECT_EQ(prompts.calls[0].text, S("Missing item id; removing entry."));
    // No entry has that key: the removal says so.
    ASSERT_EQ(prompts.calls.size(), 2);
    EXPECT_EQ(prompts.calls[1].title, S("Watch Later"));
    EXPECT_EQ(w->_library->recent_channels.size(), 1u);
}

TEST_F(Nav, OneSearchPerPauseOnTheLatestText) {
    ASSERT_TRUE(
        w->_load_playlist_data(QString(), S("http://h/a.m3u"), std::nullopt, news_and_sport()));
    ASSERT_TRUE(settle());
    const int id = w->_search->_current_search_id;
    w->searchEdit->setText(S("s"));
    w->searchEdit->setText(S("sp"));
    w->searchEdit->setText(S("spo"));
    EXPECT_EQ(w->_search->_current_search_id, id + 3);
    EXPECT_EQ(rows(), with_pseudo({S("News"), S("Sport")})); // nothing searched yet
    ASSERT_TRUE(settle());
    EXPECT_EQ(w->_search->_current_search_id, id + 4); // one debounced search
    EXPECT_EQ(rows(), (QStringList{S("📁 Sport"), S("Sky Sport (Sport)")}));
    EXPECT_FALSE(w->_browser->showing_categories);
    const QVariantMap hit = w->sidebar->item(1)->data(Qt::UserRole + 2).toMap();
    EXPECT_EQ(hit.value(S("category")).toString(), S("Sport"));
    EXPECT_EQ(w->sidebar->item(0)->toolTip(), S("Category: Sport"));

    // Blanks only: the unfiltered view comes back.
    w->searchEdit->setText(S("   "));
    ASSERT_TRUE(settle());
    EXPECT_EQ(rows(), with_pseudo({S("News"), S("Sport")}));
    EXPECT_TRUE(w->_browser->showing_categories);
}

// A miss, over the playlist or inside an open category, shows a line that says so.
TEST_F(Nav, ASearchWithoutHitsSaysNoMatches) {
    ASSERT_TRUE(
        w->_load_playlist_data(QString(), S("http://h/a.m3u"), std::nullopt, news_and_sport()));
    ASSERT_TRUE(settle());
    w->searchEdit->setText(S("zzz"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(rows(), QStringList{S("(No matches)")});
    EXPECT_EQ(w->sidebar->item(0)->flags(), Qt::NoItemFlags);

    w->searchEdit->clear();
    ASSERT_TRUE(settle());
    w->show_channels_for(S("News"));
    ASSERT_TRUE(settle());
    w->searchEdit->setText(S("sky sport"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(rows(), QStringList{S("(No matches)")});
}

// `groups` channels "hit N", each in its own category "hit group N": a search for "hit" lists
// every category, 500 channels and the note.
QList<Channel> one_per_group(int groups) {
    QList<Channel> many;
    for (int i = 0; i < groups; ++i)
        many.append(Channel(S("hit %1").arg(i), S("http://h/%1").arg(i), S("hit group %1").arg(i)));
    return many;
}

int filled_rows(const QListWidget* list) {
    int n = 0;
    for (int i = 0; i < list->count(); ++i)
        n += list->item(i)->text().isEmpty() ? 0 : 1;
    return n;
}

TEST_F(Nav, ResultsArriveInStepsAndStopWhenSupersededOrCleared) {
    QList<Channel> many;
    for (int i = 0; i < 1234; ++i)
        many.append(Channel(S("hit %1").arg(i), S("http://h/%1").arg(i), S("G%1").arg(i % 3)));
    ASSERT_TRUE(w->_load_playlist_data(QString(), S("http://h/a.m3u"), std::nullopt, many));
    ASSERT_TRUE(settle());

    w->_search->_pending_search_text = S("hit");
    w->_execute_debounced_search();
    EXPECT_EQ(w->sidebar->count(), 0); // the answer comes from the scan's worker
    ASSERT_TRUE(settle());
    ASSERT_EQ(w->sidebar->count(), 501);
    QListWidgetItem* note = w->sidebar->item(500);
    EXPECT_EQ(note->text(),
              S("Showing the first 500 of 1,234 matches. Type more to narrow it down."));
    EXPECT_EQ(note->flags(), Qt::NoItemFlags);

    // Rows still to fill when the text changes: none of them is filled later.
    const int total = 40000 + 500 + 1;
    ASSERT_TRUE(
        w->_load_playlist_data(QString(), S("http://h/b.m3u"), std::nullopt, one_per_group(40000)));
    ASSERT_TRUE(settle());
    w->_execute_debounced_search();
    // Every row is listed, in as many turns as a slower build takes, while rows are filled.
    ASSERT_TRUE(poll_until([&] { return w->sidebar->count() >= total; }));
    ASSERT_EQ(w->sidebar->count(), total);
    const int filled = filled_rows(w->sidebar);
    ASSERT_LT(filled, total) << "filled too fast to be watched";
    w->on_search_text_changed(S("hit 1"));
    wait_until([] { return false; }, 100);
    EXPECT_EQ(filled_rows(w->sidebar), filled);
    w->_search->_search_debounce_timer->stop();

    // Another view clearing the sidebar mid-render: none of the old rows join it.
    w->_search->_pending_search_text = S("hit");
    w->_execute_debounced_search();
    ASSERT_TRUE(poll_until([&] { return shown_count(w->sidebar) > 0; }));
    ASSERT_TRUE(w->_search->_search_chunk_timer->isActive());
    w->show_categories();
    wait_until([] { return false; }, 100);
    EXPECT_EQ(shown_count(w->sidebar), 3 + 40000);
    EXPECT_TRUE(rows().filter(S("📁")).isEmpty());
    EXPECT_TRUE(rows().filter(S("(hit group")).isEmpty());
}

// A long result list spans its whole scroll range from its first rows on: the thumb dragged to
// the end while the rows are still being filled lands on the last row, which is filled next.
TEST_F(Nav, ALongResultListScrollsOverEveryRowWhileItIsFilled) {
    const int groups = 40000;
    ASSERT_TRUE(w->_load_playlist_data(QString(), S("http://h/a.m3u"), std::nullopt,
                                       one_per_group(groups)));
    ASSERT_TRUE(settle());
    const int total = groups + 500 + 1; // categories, the first 500 channels, the note
    const QString note = S("Showing the first 500 of 40,000 matches. Type more to narrow it down.");

    w->_search->_pending_search_text = S("hit");
    w->_execute_debounced_search();
    ASSERT_TRUE(poll_until([&] { return w->sidebar->count() > 0; }));
    ASSERT_TRUE(w->_search->_search_chunk_timer->isActive()) << "listed too fast to be watched";
    EXPECT_EQ(w->sidebar->item(0)->text(), S("📁 hit group 0"));
    const auto bottom = [&] {
        return w->sidebar->indexAt(QPoint(2, w->sidebar->viewport()->height() - 2));
    };
    QScrollBar* bar = w->sidebar->verticalScrollBar();
    bar->setValue(bar->maximum());
    ASSERT_TRUE(poll_until([&] { return bottom().data().toString() == note; }));
    EXPECT_FALSE(w->_search->_pending_search_items.empty())
        << "the rows at the end were filled only in their turn";
    EXPECT_EQ(w->sidebar->item(total - 2)->text(), S("hit 499 (hit group 499)"));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(w->_search->_pending_search_items.empty());
    EXPECT_EQ(w->sidebar->item(groups / 2)->text(), S("📁 hit group %1").arg(groups / 2));
    EXPECT_EQ(w->sidebar->item(total - 1)->flags(), Qt::NoItemFlags);
    EXPECT_EQ(row_at_the_end(w->sidebar).row(), total - 1);
}

// A playlist of `count` channels "hit N" / "miss N" over three categories "hit G0".."hit G2".
QList<Channel> hits_and_misses(int count) {
    QList<Channel> list;
    for (int i = 0; i < count; ++i)
        list.append(Channel(S(i % 3 ? "hit %1" : "miss %1").arg(i), S("http://h/%1").arg(i),
                            S("hit G%1").arg(i % 3)));
    return list;
}

// The rows a search shows once it is through, from the search in one go.
QStringList expected_rows(const MainWindow& w, const QString& text) {
    const browser::PlaylistSearchHits hits = browser::search_playlist(
        text, w._browser->categories, w._browser->channels, std::nullopt, S("all"));
    QStringList out;
    for (const QString& c : hits.categories)
        out << S("📁 ") + c;
    for (size_t i : hits.channels)
        out << browser::channel_hit_text(w._browser->channels[i], false);
    if (hits.note())
        out << browser::fill_search_note(
            S("Showing the first {shown} of {total} matches. Type more to narrow it down."),
            browser::SEARCH_RESULT_LIMIT, hits.match_count);
    if (out.isEmpty())
        out << S("(No matches)");
    return out;
}

// Holds the next scan that reaches it on its worker until released; notes whether a scan ever
// ran on the GUI thread.
struct ScanGate {
    std::mutex m;
    std::condition_variable cv;
    bool hold = false;
    bool held = false;
    bool on_gui_thread = false;
    void pass(QThread* gui) {
        std::unique_lock lock(m);
        if (QThread::currentThread() == gui)
            on_gui_thread = true;
        if (!std::exchange(hold, false))
            return;
        held = true;
        cv.notify_all();
        cv.wait_for(lock, std::chrono::seconds(10), [&] { return !held; });
    }
    bool wait_held() {
        std::unique_lock lock(m);
        return cv.wait_for(lock, std::chrono::seconds(10), [&] { return held; });
    }
    void release() {
        const std::lock_guard lock(m);
        held = false;
        cv.notify_all();
    }
};

class ThreadedSearch : public Nav {
protected:
    void SetUp() override {
        Nav::SetUp();
        ASSERT_TRUE(w->_load_playlist_data(QString(), S("http://h/a.m3u"), std::nullopt,
                                           hits_and_misses(2000)));
        ASSERT_TRUE(settle());
        w->_search->_scan_between_slices = [gate = gate, gui = QThread::currentThread()] {
            gate->pass(gui);
        };
    }
    void TearDown() override {
        gate->release();
        Nav::TearDown();
    }
    // As typed: the field holds the text (which holds back the scroll-started card refresh),
    // and the debounced search runs at once.
    void search(const QString& text) {
        {
            const QSignalBlocker quiet(w->searchEdit);
            w->searchEdit->setText(text);
        }
        w->_search->_pending_search_text = text;
        w->_execute_debounced_search();
    }
    // The next search waits on its worker until released.
    void search_held(const QString& text) {
        gate->hold = true;
        search(text);
        ASSERT_TRUE(gate->wait_held());
    }
    bool scanning() const { return w->_search->_scan_worker != nullptr; }
    std::shared_ptr<ScanGate> gate = std::make_shared<ScanGate>();
};

// The channels are looked through off the GUI thread, which has the answer in a later turn;
// the rows and their order are those of the search in one go.
TEST_F(ThreadedSearch, RowsAndTheirOrderAreThoseOfTheWholeSearch) {
    for (const char* text : {"hit", "miss 1", "g1", "zzz", "hit 1999", "199"}) {
        SCOPED_TRACE(text);
        search(S(text));
        EXPECT_TRUE(scanning());
        ASSERT_TRUE(settle());
        EXPECT_EQ(rows(), expected_rows(*w, S(text)));
    }
    EXPECT_FALSE(gate->on_gui_thread);
}

// A long list is looked through in parts on several threads: the rows are still those of the
// search in one go, with hits from every part.
TEST_F(ThreadedSearch, ALongListSearchedInPartsListsTheWholeSearchsRows) {
    ASSERT_TRUE(w->_load_playlist_data(QString(), S("http://h/long.m3u"), std::nullopt,
                                       hits_and_misses(300000)));
    ASSERT_TRUE(settle());
    for (const char* text : {"hit", "miss 29999", "hit 1499", "g2", "zzz", "299999"}) {
        SCOPED_TRACE(text);
        search(S(text));
        ASSERT_TRUE(settle());
        EXPECT_EQ(rows(), expected_rows(*w, S(text)));
    }
}

// A newer text wins over an older scan: whether the older answer comes before the newer
// search ran or after it, only the newer text's rows are shown.
TEST_F(ThreadedSearch, ANewerTextWinsOverAScanStillRunning) {
    for (const bool answer_first : {true, false}) {
        SCOPED_TRACE(answer_first ? "older answer first" : "older answer last");
        w->sidebar->clear();
        search_held(S("hit"));
        w->on_search_text_changed(S("miss 19"));
        if (answer_first) {
            gate->release();
            // Its answer has come: the window no longer waits for that worker.
            ASSERT_TRUE(wait_until([&] { return !w->_search->_scan_worker; }));
            spin(30);
            EXPECT_EQ(w->sidebar->count(), 0);
        }
        ASSERT_TRUE(wait_until([&] { return !w->_search->_search_debounce_timer->isActive(); }));
        ASSERT_TRUE(settle());
        gate->release();
        spin(50);
        EXPECT_EQ(rows(), expected_rows(*w, S("miss 19")));
    }
}

TEST_F(ThreadedSearch, ANewPlaylistLoadedDuringAScanShowsOnlyItself) {
    search_held(S("hit"));
    ASSERT_TRUE(
        w->_load_playlist_data(QString(), S("http://h/b.m3u"), std::nullopt, news_and_sport()));
    gate->release();
    ASSERT_TRUE(settle());
    spin(50);
    EXPECT_EQ(rows(), with_pseudo({S("News"), S("Sport")}));
    // Its own search finds its own channels.
    search(S("bbc"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(rows(), (QStringList{S("BBC One (News)"), S("BBC News (News)")}));
}

TEST_F(ThreadedSearch, ClosingTheWindowDuringAScanFreesTheWorkerLater) {
    search_held(S("hit"));
    const QPointer<QThread> scan = w->_search->_scan_worker;
    close_window();
    EXPECT_FALSE(scan.isNull()); // still held on its worker
    gate->release();
    EXPECT_TRUE(wait_until([&] { return scan.isNull(); }));
}

TEST_F(Nav, BackReturnsToTheSearchACategoryWasOpenedFrom) {
    ASSERT_TRUE(
        w->_load_playlist_data(QString(), S("http://h/a.m3u"), std::nullopt, news_and_sport()));
    w->searchEdit->setText(S("new"));
    ASSERT_TRUE(settle());
    const QStringList results = rows();
    EXPECT_EQ(results, (QStringList{S("📁 News"), S("BBC News (News)")}));

    click(S("📁 News"));
    EXPECT_EQ(w->_browser->_search_before_category, S("new"));
    EXPECT_TRUE(w->searchEdit->text().isEmpty());
    ASSERT_TRUE(settle());
    EXPECT_EQ(rows(), (QStringList{S("BBC One"), S("BBC News")}));

    w->on_back_clicked();
    EXPECT_EQ(w->searchEdit->text(), S("new"));
    EXPECT_FALSE(w->_browser->current_category.has_value());
    EXPECT_FALSE(w->_browser->_search_before_category.has_value());
    ASSERT_TRUE(settle());
    EXPECT_EQ(rows(), results);

    // The remembered text is used once: the next Back is the ordinary one.
    w->on_back_clicked();
    EXPECT_TRUE(w->searchEdit->text().isEmpty());
    ASSERT_TRUE(settle());
    EXPECT_EQ(rows(), with_pseudo({S("News"), S("Sport")}));
}

TEST_F(Nav, BackFromAListReturnsToTheViewItWasOpenedFrom) {
    ASSERT_TRUE(
        w->_load_playlist_data(QString(), S("http://h/a.m3u"), std::nullopt, news_and_sport()));
    ASSERT_TRUE(settle());
    w->_browser->showing_favorites = true;
    w->_browser->showing_categories = false;
    w->_browser->previous_view_state = {
        {"showing_categories", false}, {"current_category", "News"}, {"search_text", "bbc"}};
    w->on_back_clicked();
    EXPECT_FALSE(w->_browser->showing_favorites);
    EXPECT_TRUE(w->_browser->previous_view_state.is_null());
    EXPECT_EQ(w->_browser->current_category, S("News"));
    EXPECT_EQ(w->searchEdit->text(), S("bbc"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(rows(), (QStringList{S("BBC One"), S("BBC News")})); // searched within News

    // From the channels of a category Back leads to the category list.
    w->on_back_clicked();
    ASSERT_TRUE(settle());
    EXPECT_EQ(rows(), with_pseudo({S("News"), S("Sport")}));
    EXPECT_TRUE(w->searchEdit->text().isEmpty());
}

// A search typed over a list of the library gives results that act as results, and a channel
// order change redraws no list but a channel list on view.
TEST_F(Nav, SearchAndSortInsideTheLibraryLists) {
    ASSERT_TRUE(
        w->_load_playlist_data(QString(), S("http://h/a.m3u"), std::nullopt, news_and_sport()));
    click(S("News"));
    w->show_watch_later();
    w->searchEdit->setText(S("bbc"));
    ASSERT_TRUE(settle());
    ASSERT_EQ(rows(), (QStringList{S("BBC One"), S("BBC News")}));
    click(S("BBC News"));
    EXPECT_EQ(w->_playback->current_channel_name, S("BBC News"));
    EXPECT_EQ(w->_playback->current_channel_index, 1);

    // From Recent Streams a hit plays as a channel of the list: next and previous follow it.
    w->searchEdit->clear();
    ASSERT_TRUE(settle());
    w->show_recent_channels();
    w->searchEdit->setText(S("bbc"));
    ASSERT_TRUE(settle());
    ASSERT_EQ(rows(), (QStringList{S("BBC One"), S("BBC News")}));
    click(S("BBC One"));
    EXPECT_EQ(w->_playback->current_channel_name, S("BBC One"));
    EXPECT_EQ(w->_playback->current_channel_index, 0);
    w->play_next_channel();
    EXPECT_EQ(w->_playback->current_channel_name, S("BBC News"));

    // A channel order change while a list of the library is shown leaves that list on view.
    w->searchEdit->clear();
    ASSERT_TRUE(settle());
    for (auto open : {&MainWindow::show_favorites, &MainWindow::show_watch_later}) {
        (w.get()->*open)();
        const QStringList shown = rows();
        w->_build_sort_menu();
        ASSERT_EQ(w->sortMenu->actions()[0]->text(), S("Sort Channels"));
        entry(w->sortMenu, S("Z - A"))->trigger();
        EXPECT_EQ(w->config["channelSortOrder"], "desc");
        EXPECT_EQ(rows(), shown);
        EXPECT_TRUE(w->_browser->showing_favorites || w->_browser->showing_watch_later);
        w->_set_channel_sort("playlist");
    }
    wait_until([] { return false; }, 50); // the replaced entries are discarded later
}

TEST_F(Nav, SortMenuNamesItsListAndAppliesTheChosenOrder) {
    ASSERT_TRUE(
        w->_load_playlist_data(QString(), S("http://h/a.m3u"), std::nullopt, news_and_sport()));
    w->_build_sort_menu();
    QList<QAction*> acts = w->sortMenu->actions();
    ASSERT_EQ(acts.size(), 7);
    EXPECT_EQ(acts[0]->text(), S("Sort Categories"));
    EXPECT_FALSE(acts[0]->isEnabled());
    EXPECT_TRUE(acts[1]->isSeparator());
    EXPECT_TRUE(entry(w->sortMenu, S("Playlist Order"))->isChecked());

    entry(w->sortMenu, S("Z - A"))->trigger();
    EXPECT_EQ(w->config["categorySortOrder"], "desc");
    EXPECT_EQ(rows(), with_pseudo({S("Sport"), S("News")}));
    EXPECT_TRUE(entry(w->sortMenu, S("Z - A"))->isChecked());
    EXPECT_FALSE(entry(w->sortMenu, S("Playlist Order"))->isChecked());

    click(S("Sport"));
    w->_build_sort_menu();
    EXPECT_EQ(w->sortMenu->actions()[0]->text(), S("Sort Channels"));
    EXPECT_EQ(rows(), (QStringList{S("Sky Sport"), S("Arena")}));
    entry(w->sortMenu, S("A - Z"))->trigger();
    EXPECT_EQ(w->config["channelSortOrder"], "asc");
    EXPECT_EQ(rows(), (QStringList{S("Arena"), S("Sky Sport")}));
    EXPECT_EQ(w->_browser->current_category, S("Sport"));
    wait_until([] { return false; }, 50); // the replaced entries are discarded later
}

TEST_F(Nav, ScopeChangeSearchesAgainOnlyWithText) {
    ASSERT_TRUE(
        w->_load_playlist_data(QString(), S("http://h/a.m3u"), std::nullopt, news_and_sport()));
    w->_build_search_scope_menu();
    ASSERT_EQ(w->searchScopeMenu->actions().size(), 3);
    EXPECT_TRUE(entry(w->searchScopeMenu, S("All"))->isChecked());
    EXPECT_EQ(w->searchScopeButton->text(), S("All"));

    ASSERT_TRUE(settle());
    const int id = w->_search->_current_search_id;
    entry(w->searchScopeMenu, S("Categories"))->trigger();
    EXPECT_EQ(w->_search->search_scope, S("categories"));
    EXPECT_EQ(w->searchScopeButton->text(), S("Categories"));
    EXPECT_EQ(w->_search->_current_search_id, id); // blank box: no search

    w->searchEdit->setText(S("sport"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(rows(), (QStringList{S("📁 Sport")}));
    w->_build_search_scope_menu();
    EXPECT_TRUE(entry(w->searchScopeMenu, S("Categories"))->isChecked());
    entry(w->searchScopeMenu, S("Channels"))->trigger();
    ASSERT_TRUE(settle());
    EXPECT_EQ(rows(), (QStringList{S("Sky Sport (Sport)")}));
    wait_until([] { return false; }, 50);
}

// Inside a category the search looks only through that category, whatever the scope: the
// chooser says so by being disabled there, and comes back with the category list.
TEST_F(Nav, TheScopeChooserIsDisabledWhileACategoryIsOpen) {
    ASSERT_TRUE(
        w->_load_playlist_data(QString(), S("http://h/a.m3u"), std::nullopt, news_and_sport()));
    EXPECT_TRUE(w->searchScopeButton->isEnabled());
    w->_set_search_scope(S("categories"), S("Categories"));
    click(S("Sport"));
    EXPECT_FALSE(w->searchScopeButton->isEnabled());
    EXPECT_FALSE(w->searchScopeButton->toolTip().isEmpty());
    w->searchEdit->setText(S("sport"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(rows(), (QStringList{S("Sky Sport")})); // no category row, whatever the scope
    EXPECT_FALSE(w->searchScopeButton->isEnabled());

    w->searchEdit->clear();
    ASSERT_TRUE(settle());
    w->on_back_clicked();
    ASSERT_FALSE(w->_browser->current_category.has_value());
    EXPECT_TRUE(w->searchScopeButton->isEnabled());
    EXPECT_TRUE(w->searchScopeButton->toolTip().isEmpty());
    w->searchEdit->setText(S("sport"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(rows(), (QStringList{S("📁 Sport")})); // the scope applies again

    // A playlist without categories opens its flat list: nothing to disable there.
    ASSERT_TRUE(
        w->_load_playlist_data(QString(), S("http://h/b.m3u"), std::nullopt,
                               QList<Channel>{Channel(S("Solo"), S("http://h/s.ts"), QString())}));
    EXPECT_TRUE(w->searchScopeButton->isEnabled());
    wait_until([] { return false; }, 50);
}

TEST_F(Nav, SearchBoxStateFollowsTheView) {
    w->_xtream->xtream_mode = true;
    w->_set_search_state(false, S("Search streams..."), S("Choose a category first to search."),
                         true);
    EXPECT_FALSE(w->searchEdit->isEnabled());
    EXPECT_EQ(w->searchEdit->toolTip(), S("Choose a category first to search."));
    EXPECT_FALSE(w->searchScopeButton->isVisible());
    w->_set_search_state(true, std::nullopt);
    EXPECT_TRUE(w->searchEdit->isEnabled());
    EXPECT_EQ(w->searchEdit->placeholderText(), S("Search streams...")); // kept
    EXPECT_TRUE(w->searchEdit->toolTip().isEmpty());
    EXPECT_EQ(w->_xtream_search_placeholder(S("vod")), S("Search movies..."));

    // Clearing an empty box starts no search.
    const int id = w->_search->_current_search_id;
    w->_set_search_state(true, std::nullopt, QString(), true);
    EXPECT_EQ(w->_search->_current_search_id, id);

    // Loading a playlist brings the scope button back with the scope chosen before.
    w->_set_search_scope(S("channels"), S("Channels"));
    ASSERT_TRUE(
        w->_load_playlist_data(QString(), S("http://h/a.m3u"), std::nullopt, news_and_sport()));
    EXPECT_TRUE(w->searchScopeButton->isVisible());
    EXPECT_EQ(w->searchScopeButton->text(), S("Channels"));
    EXPECT_EQ(w->_search->search_scope, S("channels"));
}

TEST_F(Nav, BackgroundRefreshReopensTheOpenCategory) {
    ASSERT_TRUE(
        w->_load_playlist_data(QString(), S("http://h/a.m3u"), S("Mine"), news_and_sport()));
    click(S("Sport"));
    QList<Channel> refreshed = news_and_sport();
    refreshed.append(Channel(S("Extra Sport"), S("http://h/live/6.ts"), S("Sport")));
    w->_apply_refresh_keeping_place(QString(), S("http://h/a.m3u"), S("Mine"), refreshed);
    EXPECT_EQ(w->_browser->current_category, S("Sport"));
    EXPECT_EQ(rows(), (QStringList{S("Sky Sport"), S("Arena"), S("Extra Sport")}));
    EXPECT_EQ(w->_browser->channels.size(), 6u);
}

} // namespace
