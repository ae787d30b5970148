// The Xtream account in the constructed window against the test Xtream server: activation, the
// root, category and item levels, their search, Back, bad replies, detail requests on a worker
// and the detail page shell.
#include "browser/browser_state.h"
#include "browser/channel_model.h"
#include "browser/search_state.h"
#include "browser/sidebar_state.h"
#include "browser/sorting.h"
#include "config/config_state.h"
#include "guide/guide_state.h"
#include "library/library_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "playback/playback_state.h"
#include "playlists/playlist_manager_dialog.h"
#include "playlists/playlist_state.h"
#include "support/fake_prompter.h"
#include "support/test_xtream_server.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "xtream/xtream_api.h"
#include "xtream/xtream_request_thread.h"
#include "xtream/xtream_state.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

QString Q(const char* s) {
    return QString::fromUtf8(s);
}

class Xtream : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        open_window();
        w->_guide->_epg_startup_sweep_delay_ms = 0;
        w->resize(900, 500);
        w->show();
    }
    void TearDown() override { w.reset(); }
    void activate() {
        w->load_xtream_account(Q(" Acc "), Q(" ") + xt.username, xt.password, xt.server_url());
    }
    bool list_idle() const { return w->_xtream->list_workers.isEmpty(); }
    // Every row of the item list shown is filled.
    bool rendered() const {
        return w->_search->_pending_search_items.empty() && w->sidebar->count() > 0;
    }
    // Clicks a row and waits for the catalogue request it starts.
    void open(const QString& text) {
        QListWidgetItem* r = row(text);
        ASSERT_TRUE(r) << text.toStdString() << " in " << rows().join(Q("|")).toStdString();
        w->on_sidebar_clicked(r);
        ASSERT_TRUE(wait_until([&] { return list_idle(); }));
        QCoreApplication::processEvents();
    }
    void settle_search() {
        w->_search->_search_debounce_timer->stop();
        w->_execute_debounced_search();
        wait_until([&] { return w->_search->_pending_search_items.empty(); }, 3000);
    }
    int api_calls(const char* action) const {
        int n = 0;
        for (const Json& r : xt.api_requests())
            n += r["action"] == action;
        return n;
    }
    bool no_credentials_shown() const {
        for (const FakePrompter::Call& c : prompts.calls)
            if (c.text.contains(xt.username) || c.text.contains(xt.password) ||
                c.text.contains(Q("p%40ss")))
                return false;
        return true;
    }

    TestXtreamServer xt;
};

TEST_F(Xtream, ActivationStoresTheAccountAndShowsTheRoot) {
    w->config["xtreamAccounts"] = Json::parse(R"([
        {"name": "Acc", "username": "old", "password": "old", "server": "http://old",
         "epg_url": "http://g/x.xml", "epg_auto": false, "epg_offset": 2, "epg_size": 10,
         "epg_channels": 3, "epg_last_error": "boom",
         "userAgent": {"enabled": true, "value": "Own/1"}},
        {"name": "Other", "username": "o", "password": "o", "server": "http://o"},
        {"name": "Broken", "server": "http://b"}
    ])");
    activate();
    const Json& acc = w->_xtream->xtream_account;
    std::vector<std::string> keys;
    for (const auto& [k, v] : acc.items())
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "username", "password", "server", "epg_url",
                                              "epg_auto", "epg_offset", "epg_path", "userAgent",
                                              "proxy"}));
    EXPECT_EQ(acc["name"], "Acc");
    EXPECT_EQ(acc["username"], xt.username.toStdString());
    EXPECT_EQ(acc["epg_url"], "http://g/x.xml");
    EXPECT_EQ(acc["epg_offset"], 2);
    EXPECT_EQ(acc["userAgent"]["value"], "Own/1");
    EXPECT_TRUE(w->_xtream->xtream_mode);
    const Json stored = w->config["xtreamAccounts"];
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0]["name"], "Other");
    EXPECT_EQ(stored[1]["name"], "Acc");
    // The guide status of the account stays for the playlist manager.
    EXPECT_EQ(stored[1]["epg_size"], 10);
    EXPECT_EQ(stored[1]["epg_last_error"], "boom");
    EXPECT_EQ(w->config["lastPlaylistType"], "xtream");
    EXPECT_EQ(w->config["lastXtreamAccount"], acc);
    EXPECT_EQ(w->current_playlist_name, Q("Acc"));
    EXPECT_EQ(rows(), (QStringList{Q("Favorite Streams"), Q("Recent Streams"), Q("Watch Later"),
                                   Q("LIVE TV"), Q("MOVIES"), Q("SERIES")}));
    EXPECT_EQ(w->windowTitle(), Q("Xtream API"));
    EXPECT_FALSE(w->searchEdit->isEnabled());
    EXPECT_EQ(xt.api_requests().size(), 0u);
}

TEST_F(Xtream, ActivationNeedsServerUserAndPassword) {
    w->load_xtream_account(Q("A"), Q("u"), Q("p"), Q("   "));
    ASSERT_EQ(prompts.count(Q("warning")), 1);
    EXPECT_EQ(prompts.last(Q("warning"))->text,
              Q("Name, username, password, and server are required."));
    EXPECT_FALSE(w->_xtream->xtream_mode);
    // An empty name is the normalised server.
    w->load_xtream_account(Q(""), Q("u"), Q("p"), Q("host:81/"));
    EXPECT_EQ(w->_xtream->xtream_account["name"], "http://host:81");
    EXPECT_EQ(w->_xtream->xtream_account["server"], "http://host:81");
}

// The account's library lists are searched as the playlist's are: the box is open in each, a
// search finds the list's own entries by name, a blank text brings the whole list back, and Back
// leads where it leads from the list. What is typed there is text, never a shortcut.
TEST_F(Xtream, TheLibraryListsOfAnAccountAreSearched) {
    activate();
    const Json account = xtream::account_reference(w->_xtream->xtream_account);
    w->_library->watch_later = Json::array(
        {Json{{"type", "movie"}, {"name", "Film 1"}, {"stream_id", 1}, {"account", account}},
         Json{{"type", "movie"}, {"name", "Film 2"}, {"stream_id", 2}, {"account", account}},
         Json{{"type", "series"}, {"name", "Show"}, {"series_id", 3}, {"account", account}}});
    w->_library->favorites =
        Json::array({Json{{"name", "News One"}, {"url", "http://127.0.0.1:9/1.ts"}},
                     Json{{"name", "Sport One"}, {"url", "http://127.0.0.1:9/2.ts"}}});
    w->show_watch_later();
    ASSERT_TRUE(w->searchEdit->isEnabled());
    EXPECT_EQ(w->searchEdit->placeholderText(), Q("Search streams..."));
    EXPECT_TRUE(w->searchEdit->toolTip().isEmpty());

    // Typed into the box after a click on it, as a user does.
    QTest::mouseClick(w->searchEdit, Qt::LeftButton);
    QTest::keyClicks(w->searchEdit, Q("Film 2"));
    EXPECT_EQ(w->searchEdit->text(), Q("Film 2"));
    EXPECT_FALSE(w->is_fullscreen);
    EXPECT_FALSE(w->multiview_active);
    settle_search();
    EXPECT_EQ(rows(), (QStringList{Q("Film 2 (Movie)")}));
    EXPECT_TRUE(w->_browser->showing_watch_later);
    w->searchEdit->setText(Q("  fILM "));
    settle_search();
    EXPECT_EQ(rows(), (QStringList{Q("Film 1 (Movie)"), Q("Film 2 (Movie)")}));
    w->searchEdit->setText(Q("zzz"));
    settle_search();
    EXPECT_EQ(rows(), (QStringList{Q("(No matches)")}));
    w->searchEdit->setText(Q("   "));
    settle_search();
    EXPECT_EQ(rows().size(), 3);

    // Another list starts whole, with an empty box.
    w->searchEdit->setText(Q("film"));
    settle_search();
    w->show_favorites();
    EXPECT_TRUE(w->searchEdit->text().isEmpty());
    EXPECT_EQ(rows().size(), 2);
    w->searchEdit->setText(Q("sport"));
    settle_search();
    EXPECT_EQ(rows(), (QStringList{Q("Sport One")}));
    EXPECT_TRUE(w->_browser->showing_favorites);

    // Back from a searched list: where Back from the list leads, the box as it is there.
    w->on_back_clicked();
    settle_search();
    EXPECT_EQ(w->_xtream->xtream_level, Q("root"));
    EXPECT_FALSE(w->_browser->showing_favorites);
    EXPECT_FALSE(w->searchEdit->isEnabled());
    EXPECT_TRUE(w->searchEdit->text().isEmpty());

    // Opened from a category's items, a search looks through the list, not the items.
    open(Q("LIVE TV"));
    open(Q("News"));
    w->show_recent_channels();
    w->searchEdit->setText(Q("news"));
    settle_search();
    EXPECT_TRUE(w->_browser->showing_recent);
    EXPECT_EQ(rows(), (QStringList{Q("(No matches)")}));
    w->on_back_clicked();
    EXPECT_EQ(w->_xtream->xtream_level, Q("category_list"));
    EXPECT_EQ(rows(), (QStringList{Q("News"), Q("Sport")}));
}

TEST_F(Xtream, WithoutRootTheSidebarStays) {
    const QStringList before = rows();
    w->load_xtream_account(Q("Acc"), xt.username, xt.password, xt.server_url(), false);
    EXPECT_EQ(rows(), before);
    EXPECT_TRUE(w->_xtream->xtream_mode);
}

TEST_F(Xtream, CategoriesItemsSearchAndBack) {
    activate();
    open(Q("LIVE TV"));
    EXPECT_EQ(rows(), (QStringList{Q("News"), Q("Sport")}));
    EXPECT_EQ(w->_xtream->xtream_level, Q("category_list"));
    EXPECT_EQ(w->windowTitle(), Q("LIVE TV"));
    EXPECT_EQ(w->_xtream->xtream_categories_cache["live"].size(), 2u);

    open(Q("News"));
    EXPECT_EQ(w->_xtream->xtream_level, Q("items"));
    EXPECT_EQ(rows(), (QStringList{Q("News One"), Q("News Two")}));
    QListWidgetItem* one = row(Q("News One"));
    const QString url = one->data(browser::SidebarItemRoles::Url).toString();
    EXPECT_EQ(url, xt.server_url() + xt.stream_path(Q("live"), Q("101.ts")));
    const QVariantMap meta = one->data(browser::SidebarItemRoles::Record).toMap();
    EXPECT_EQ(meta[Q("kind")], Q("live"));
    EXPECT_EQ(meta[Q("tvg_id")], Q("news.one"));
    EXPECT_EQ(meta[Q("category")], Q("News"));
    EXPECT_EQ(meta[Q("account")].toMap().value(Q("name")), Q("Acc"));
    EXPECT_FALSE(meta[Q("account")].toMap().contains(Q("password")));
    const Json last = xt.api_requests().back();
    EXPECT_EQ(last["action"], "get_live_streams");
    EXPECT_EQ(last["query"][3], Json::array({"category_id", "1"}));

    // Search at the items level: trimmed, any case, on the name only.
    w->searchEdit->setText(Q("  news TWO "));
    settle_search();
    EXPECT_EQ(rows(), (QStringList{Q("News Two")}));
    w->searchEdit->setText(Q("   "));
    settle_search();
    EXPECT_EQ(rows().size(), 2);

    // Back shows the cached list without asking the server again.
    const int before = api_calls("get_live_categories");
    w->on_back_clicked();
    EXPECT_EQ(rows(), (QStringList{Q("News"), Q("Sport")}));
    EXPECT_EQ(api_calls("get_live_categories"), before);

    // Category search, then a search without matches.
    w->searchEdit->setText(Q("SPO"));
    settle_search();
    EXPECT_EQ(rows(), (QStringList{Q("Sport")}));
    w->searchEdit->setText(Q("zzz"));
    settle_search();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(w->searchEdit->text(), Q("zzz"));
    EXPECT_EQ(prompts.count(Q("information")), 0);

    w->on_back_clicked();
    EXPECT_EQ(w->_xtream->xtream_level, Q("root"));
}

TEST_F(Xtream, FilmsAndSeriesKinds) {
    activate();
    open(Q("SERIES"));
    EXPECT_EQ(rows(), (QStringList{Q("Category 20")}));
    open(Q("Category 20"));
    ASSERT_EQ(rows(), (QStringList{Q("A Series")}));
    const QVariantMap sm = row(Q("A Series"))->data(browser::SidebarItemRoles::Record).toMap();
    EXPECT_EQ(sm[Q("kind")], Q("series"));
    EXPECT_EQ(sm[Q("meta")].toMap()[Q("series_id")], Q("7"));
    w->on_back_clicked();
    w->on_back_clicked();
    open(Q("MOVIES"));
    open(Q("Films"));
    EXPECT_EQ(rows(), (QStringList{Q("A Film")}));
    EXPECT_TRUE(row(Q("A Film"))->data(browser::SidebarItemRoles::Url).toString().isEmpty());
}

TEST_F(Xtream, SortOrdersOfBothLevels) {
    activate();
    xt.set_answer(Q("get_live_streams"), Json::parse(R"([{"stream_id": 1, "name": "Ch 10"},
                                                          {"stream_id": 2, "name": "Ch 2"}])"));
    open(Q("LIVE TV"));
    const int loads = api_calls("get_live_categories");
    w->_set_category_sort("desc");
    ASSERT_TRUE(wait_until([&] { return list_idle(); }));
    QCoreApplication::processEvents();
    // A new order fetches the list again.
    EXPECT_EQ(api_calls("get_live_categories"), loads + 1);
    EXPECT_EQ(rows(), (QStringList{Q("Sport"), Q("News")}));

    open(Q("News"));
    EXPECT_EQ(rows(), (QStringList{Q("Ch 10"), Q("Ch 2")}));
    w->_set_channel_sort("natural_asc");
    EXPECT_EQ(rows(), (QStringList{Q("Ch 2"), Q("Ch 10")}));
    w->searchEdit->setText(Q("CH"));
    settle_search();
    EXPECT_EQ(rows(), (QStringList{Q("Ch 2"), Q("Ch 10")}));
    EXPECT_EQ(api_calls("get_live_streams"), 1);
}

// Item records as the catalogue makes them, with names whose orders differ in each of the four
// sorts and natural ties kept in server order.
Json many_items(int n, const char* tag) {
    Json out = Json::array();
    for (int i = 0; i < n; ++i) {
        const QString name = mixed_sort_name(i);
        out.push_back(
            {{"name", name.toStdString()},
             {"url", QStringLiteral("http://host/%1/%2").arg(Q(tag)).arg(i).toStdString()},
             {"logo", ""},
             {"kind", "live"},
             {"id", i}});
    }
    return out;
}

// The URLs of `items` in the order a channel list of the same names takes.
QStringList sorted_urls(const MainWindow& w, const Json& items, const char* order) {
    std::vector<Channel> channels;
    for (const Json& it : items)
        channels.emplace_back(Q(it["name"].get<std::string>().c_str()),
                              Q(it["url"].get<std::string>().c_str()), Q("X"));
    QStringList urls;
    for (const Channel& c : w._sort_list(channels, Q(order)))
        urls << c.url;
    return urls;
}

// A long item list is not made in the turn that has it: its names are read in slices and sorted
// on a worker, then its rows come in the order of the channel sort, each with its own item.
// A short one is listed at once.
TEST_F(Xtream, ALongItemListComesAfterItsTurnInItsSortOrder) {
    activate();
    open(Q("LIVE TV"));
    open(Q("News"));
    const int n = MainWindow::SIDEBAR_SORT_ON_WORKER_FROM + 1500;
    const auto list = std::make_shared<const Json>(many_items(n, "a"));
    for (const char* order : {"natural_asc", "natural_desc", "asc", "desc", "playlist"}) {
        SCOPED_TRACE(order);
        w->_sidebar_state->channel_sort_order = order;
        w->_render_xtream_items(list);
        if (sorting::reorders(Q(order))) {
            EXPECT_EQ(w->sidebar->count(), 0);
            EXPECT_TRUE(w->_search->_pending_search_items.empty());
        }
        ASSERT_TRUE(wait_until([&] { return rendered(); }, 30000));
        EXPECT_EQ(list_urls(w->sidebar), sorted_urls(*w, *list, order));
        const QListWidgetItem* last = w->sidebar->item(n - 1);
        const QVariantMap meta = last->data(browser::SidebarItemRoles::Record).toMap();
        EXPECT_EQ(last->data(browser::SidebarItemRoles::Url).toString(),
                  QStringLiteral("http://host/a/%1").arg(meta[Q("id")].toInt()));
        EXPECT_EQ(meta[Q("name")].toString(), last->text());
        EXPECT_EQ(last->data(browser::SidebarItemRoles::Name).toString(), last->text());
        EXPECT_EQ(w->windowTitle(), Q("LIVE TV"));
    }

    for (const int size : {40, MainWindow::SIDEBAR_SORT_ON_WORKER_FROM}) {
        SCOPED_TRACE(size);
        w->_sidebar_state->channel_sort_order = "natural_asc";
        const Json few = many_items(size, "b");
        w->_render_xtream_items(few);
        const QStringList expected = sorted_urls(*w, few, "natural_asc");
        // Every row is listed at once, the first screen of them filled.
        EXPECT_EQ(w->sidebar->count(), size);
        EXPECT_EQ(list_urls(w->sidebar).mid(0, 10), expected.mid(0, 10));
        ASSERT_TRUE(wait_until([&] { return rendered(); }, 30000));
        EXPECT_EQ(list_urls(w->sidebar), expected);
    }
}

// A long item list spans its whole scroll range from its first rows on, sorted or not: the
// thumb dragged to the end while the rows are still being filled lands on the last row, which is
// filled next.
TEST_F(Xtream, ALongItemListScrollsOverEveryRowWhileItIsFilled) {
    activate();
    open(Q("LIVE TV"));
    open(Q("News"));
    const int n = 30000;
    const auto list = std::make_shared<const Json>(many_items(n, "a"));
    for (const char* order : {"playlist", "natural_asc"}) {
        SCOPED_TRACE(order);
        w->_sidebar_state->channel_sort_order = order;
        const QStringList urls = sorted_urls(*w, *list, order);
        w->_render_xtream_items(list);
        ASSERT_TRUE(poll_until([&] { return shown_count(w->sidebar) > 0; }));
        ASSERT_TRUE(w->_search->_search_chunk_timer->isActive()) << "listed too fast to watch";
        // The list before this one may still leave the model, ahead of its rows.
        const int first = first_shown_row(w->sidebar);
        EXPECT_EQ(w->sidebar->item(first)->data(browser::SidebarItemRoles::Url).toString(),
                  urls.front());
        // The range spans every row from the first step.
        QScrollBar* bar = w->sidebar->verticalScrollBar();
        const int row_h = w->sidebar->visualItemRect(w->sidebar->item(first)).height();
        EXPECT_EQ(bar->maximum() + w->sidebar->viewport()->height(), n * row_h);
        bar->setValue(bar->maximum());
        const auto bottom = [&] {
            return w->sidebar->indexAt(QPoint(2, w->sidebar->viewport()->height() - 2));
        };
        // Held at the end (guide cards on the first rows make the list taller meanwhile).
        ASSERT_TRUE(poll_until([&] {
            bar->setValue(bar->maximum());
            return bottom().data(browser::SidebarItemRoles::Url).toString() == urls.back();
        }));
        EXPECT_FALSE(w->_search->_pending_search_items.empty())
            << "the rows at the end were filled only in their turn";
        ASSERT_TRUE(wait_until([&] { return w->_search->_pending_search_items.empty(); }, 30000));
        EXPECT_EQ(list_urls(w->sidebar), urls);
        EXPECT_EQ(row_at_the_end(w->sidebar).row(), first_shown_row(w->sidebar) + n - 1);
    }
}

// A long name wraps over more lines in any row of an item list, searched or not; a short one
// keeps the one-line row.
TEST_F(Xtream, LongItemNamesWrapInEveryRow) {
    activate();
    open(Q("LIVE TV"));
    open(Q("News"));
    w->_sidebar_state->channel_sort_order = "playlist";
    Json items = many_items(300, "a");
    const std::string long_name = "News of the evening with the longest title a channel has "
                                  "ever carried, told again in full high definition";
    for (const int at : {3, 250})
        items[static_cast<size_t>(at)]["name"] = long_name + " " + std::to_string(at);
    const auto list = std::make_shared<const Json>(items);
    for (const bool searched : {false, true}) {
        SCOPED_TRACE(searched ? "searched" : "unsearched");
        const Json shown = searched ? xtream::filter_by_name(*list, Q("news")) : *list;
        w->_render_xtream_items(shown);
        ASSERT_TRUE(wait_until([&] { return w->_search->_pending_search_items.empty(); }));
        spin(50);
        const QListWidgetItem* plain = nullptr;
        std::vector<const QListWidgetItem*> wrapped;
        for (int r = 0; r < w->sidebar->count(); ++r) {
            const QListWidgetItem* it = w->sidebar->item(r);
            if (it->text().startsWith(Q(long_name.c_str())))
                wrapped.push_back(it);
            else if (!plain)
                plain = it;
        }
        ASSERT_NE(plain, nullptr);
        ASSERT_EQ(wrapped.size(), 2u);
        const int plain_h = w->sidebar->visualItemRect(plain).height();
        for (const QListWidgetItem* it : wrapped)
            EXPECT_GT(w->sidebar->visualItemRect(it).height(), plain_h) << it->text().toStdString();
    }
}

// A view that comes while a long list is still being made shows only itself, whether the list's
// names are still being read or its sort runs: nothing of the list given up is listed later.
TEST_F(Xtream, AViewOpenedWhileALongListIsMadeShowsOnlyItself) {
    activate();
    open(Q("LIVE TV"));
    open(Q("News"));
    const auto a = std::make_shared<const Json>(many_items(20000, "a"));
    Json b = many_items(MainWindow::SIDEBAR_SORT_ON_WORKER_FROM * 2, "b");
    std::reverse(b.begin(), b.end());
    const Json news1 = xtream::filter_by_name(*a, Q("news1"));
    ASSERT_FALSE(news1.empty());
    struct Case {
        const char* name;
        std::function<void()> next;
        std::function<QStringList()> expected; // the URLs, or the texts for the categories
        bool texts = false;
    };
    const std::vector<Case> cases = {
        {"another category", [&] { w->_render_xtream_items(b); },
         [&] { return sorted_urls(*w, b, "natural_asc"); }},
        {"a search",
         [&] {
             w->searchEdit->setText(Q("NEWS1"));
             settle_search();
         },
         [&] { return sorted_urls(*w, news1, "natural_asc"); }},
        // The same list in another order: an order of the old sort would fit it.
        {"another order", [&] { w->_set_channel_sort("desc"); },
         [&] { return sorted_urls(*w, *a, "desc"); }},
        {"Back", [&] { w->on_back_clicked(); },
         [] {
             return QStringList{Q("News"), Q("Sport")};
         },
         true},
    };
    for (const bool during_sort : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (during_sort ? " during the sort" : " at once"));
            if (w->_xtream->xtream_level != Q("items"))
                open(Q("News"));
            w->searchEdit->clear();
            w->_search->_search_debounce_timer->stop();
            w->_sidebar_state->channel_sort_order = "natural_asc";
            w->_xtream->xtream_current_items = a;
            w->_redisplay_xtream_items();
            QPointer<QThread> sort;
            if (during_sort) {
                ASSERT_TRUE(
                    poll_until([&] { return w->_sidebar_state->_sidebar_sort_worker != nullptr; }));
                sort = w->_sidebar_state->_sidebar_sort_worker;
            }
            c.next();
            const QStringList expected = c.expected();
            const auto shown = [&] { return c.texts ? rows() : list_urls(w->sidebar); };
            ASSERT_TRUE(wait_until(
                [&] {
                    return sort.isNull() && w->sidebar->count() == expected.size() &&
                           w->_search->_pending_search_items.empty();
                },
                30000));
            spin(100); // anything of the list given up still on its way has arrived
            EXPECT_EQ(shown(), expected);
        }
    }
}

// A window closed while a long list is made, in its slices or during its sort, neither crashes
// nor keeps the sort's worker.
TEST_F(Xtream, ClosingWhileALongListIsMade) {
    for (const bool during_sort : {false, true}) {
        SCOPED_TRACE(during_sort ? "during the sort" : "while its names are read");
        if (!w) {
            open_window();
            w->show();
        }
        activate();
        w->_sidebar_state->channel_sort_order = "natural_desc";
        w->_render_xtream_items(std::make_shared<const Json>(many_items(50000, "a")));
        QPointer<QThread> sort;
        if (during_sort) {
            ASSERT_TRUE(
                poll_until([&] { return w->_sidebar_state->_sidebar_sort_worker != nullptr; }));
            sort = w->_sidebar_state->_sidebar_sort_worker;
        }
        close_window();
        EXPECT_TRUE(wait_until([&] { return sort.isNull(); }, 30000));
        spin(50);
    }
}

TEST_F(Xtream, BadRepliesGiveTheirMessages) {
    activate();
    struct Case {
        const char* name;
        Json route;
        const char* kind; // of the box
        const char* text; // its beginning
    } cases[] = {
        {"500", TestXtreamServer::failing(500), "warning", "Failed to load categories:\n500"},
        // Replies that are not data are said in a sentence, never in the reader's words.
        {"html",
         {{"body", "<html>hi</html>"}},
         "warning",
         "Failed to load categories:\nThe server sent a web page instead of data."},
        {"cut off",
         {{"body", R"([{"category_id": "1", "category_na)"}},
         "warning",
         "Failed to load categories:\nThe reply was cut off."},
        {"empty",
         {{"body", ""}},
         "warning",
         "Failed to load categories:\nThe server sent an empty reply."},
        {"garbage",
         {{"body", "nope"}},
         "warning",
         "Failed to load categories:\nThe server's reply is not data the player can read."},
        {"number beyond the double range",
         {{"body", R"([{"category_id": 1e999, "category_name": "x"}])"}},
         "warning",
         "Failed to load categories:\nThe server's reply is not data the player can read."},
        // A refused login and any other answer that is no list say so; neither is an empty
        // category.
        {"refused",
         {{"body", R"({"user_info": {"auth": 0}})"}},
         "warning",
         "Failed to load categories:\nThe server refused the user name or password."},
        {"refused as text",
         {{"body", R"({"user_info": {"auth": "0"}})"}},
         "warning",
         "Failed to load categories:\nThe server refused the user name or password."},
        {"object",
         {{"body", R"({"error": "x"})"}},
         "warning",
         "Failed to load categories:\nThe server's reply is not the list that was asked for."},
        {"ids as text only",
         {{"body", R"([{"category_id": "", "category_name": "x"}])"}},
         "information",
         "No items in this category."},
        {"bad element",
         {{"body", R"([["1", "News"]])"}},
         "warning",
         "Failed to load categories:\n"},
        {"name no text",
         {{"body", R"([{"category_id": 1, "category_name": {"a": 1}}])"}},
         "warning",
         "Failed to load categories:\n"},
    };
    for (const Case& c : cases) {
        prompts.calls.clear();
        xt.set_action(Q("get_live_categories"), c.route);
        open(Q("LIVE TV"));
        ASSERT_EQ(prompts.calls.size(), 1) << c.name;
        EXPECT_EQ(prompts.calls[0].kind, Q(c.kind)) << c.name;
        EXPECT_EQ(prompts.calls[0].title, Q("Xtream API")) << c.name;
        EXPECT_TRUE(prompts.calls[0].text.startsWith(Q(c.text)))
            << c.name << ": " << prompts.calls[0].text.toStdString();
        EXPECT_TRUE(no_credentials_shown()) << c.name;
        EXPECT_FALSE(prompts.calls[0].text.contains(Q("json.exception"))) << c.name;
        // The root is still (or again) shown, the overlay gone.
        EXPECT_EQ(rows().size(), 6) << c.name;
        EXPECT_EQ(w->_xtream->xtream_current_kind, Q("live")) << c.name;
    }
    // Items: a missing field is skipped, a single record is no list.
    xt.set_answer(Q("get_live_categories"), TestXtreamServer::fixture(Q("get_live_categories")));
    open(Q("LIVE TV"));
    prompts.calls.clear();
    xt.set_answer(Q("get_live_streams"), Json::object({{"user_info", {{"auth", 0}}}}));
    open(Q("News"));
    ASSERT_EQ(prompts.count(Q("warning")), 1);
    EXPECT_EQ(prompts.last(Q("warning"))->text,
              Q("Failed to load items:\nThe server refused the user name or password."));
    EXPECT_EQ(rows(), (QStringList{Q("News"), Q("Sport")}));
    EXPECT_EQ(w->_xtream->xtream_level, Q("category_list"));
    prompts.calls.clear();
    xt.set_action(Q("get_live_streams"), TestXtreamServer::failing(500));
    open(Q("News"));
    ASSERT_EQ(prompts.count(Q("warning")), 1);
    EXPECT_TRUE(prompts.last(Q("warning"))->text.startsWith(Q("Failed to load items:\n500")));
    EXPECT_TRUE(no_credentials_shown());
}

TEST_F(Xtream, OnlyTheNewestListIsShown) {
    activate();
    xt.set_action(Q("get_vod_categories"),
                  TestXtreamServer::slow(
                      1.0, Json::parse(R"([{"category_id": 1, "category_name": "Late"}])")));
    w->on_sidebar_clicked(row(Q("MOVIES")));
    w->show_xtream_root(false);
    w->on_sidebar_clicked(row(Q("LIVE TV")));
    ASSERT_TRUE(wait_until([&] { return list_idle(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(rows(), (QStringList{Q("News"), Q("Sport")}));
}

// A list superseded by Back, another view or another account changes nothing when it arrives,
// and its loading overlay goes when it is superseded.
TEST_F(Xtream, ASupersededListChangesNothingAndItsOverlayGoes) {
    activate();
    open(Q("LIVE TV"));
    xt.set_action(Q("get_live_streams"),
                  TestXtreamServer::slow(0.6, Json::parse(R"([{"stream_id": 9, "name": "Late",
                                                               "category_id": "1"}])")));
    w->on_sidebar_clicked(row(Q("News")));
    ASSERT_TRUE(w->loadingOverlay->isVisible());
    // Back while it loads stops the wait and stays on the level on view.
    w->on_back_clicked();
    EXPECT_FALSE(w->loadingOverlay->isVisible());
    const QStringList shown = rows();
    QTest::qWait(1200);
    EXPECT_EQ(rows(), shown);
    EXPECT_EQ(w->_xtream->xtream_level, Q("category_list"));
    w->on_back_clicked();
    EXPECT_EQ(w->_xtream->xtream_level, Q("root"));

    open(Q("LIVE TV"));
    w->on_sidebar_clicked(row(Q("Sport")));
    ASSERT_TRUE(w->loadingOverlay->isVisible());
    w->show_favorites();
    EXPECT_FALSE(w->loadingOverlay->isVisible());
    const QStringList favourites = rows();
    QTest::qWait(1200);
    EXPECT_EQ(rows(), favourites);

    // Another account while a category list loads.
    activate();
    xt.set_action(Q("get_vod_categories"),
                  TestXtreamServer::slow(
                      0.6, Json::parse(R"([{"category_id": 1, "category_name": "Late"}])")));
    w->on_sidebar_clicked(row(Q("MOVIES")));
    ASSERT_TRUE(w->loadingOverlay->isVisible());
    activate();
    EXPECT_FALSE(w->loadingOverlay->isVisible());
    QTest::qWait(1200);
    EXPECT_EQ(w->_xtream->xtream_level, Q("root"));
    EXPECT_FALSE(rows().contains(Q("Late")));
}

// Removing the open account while one of its lists or a detail page loads ends the wait: the
// overlay goes at once and the late answers change nothing.
TEST_F(Xtream, RemovingTheOpenAccountWhileItLoadsEndsTheWait) {
    activate();
    xt.set_action(Q("get_live_categories"),
                  TestXtreamServer::slow(0.6, TestXtreamServer::fixture(Q("get_live_categories"))));
    w->on_sidebar_clicked(row(Q("LIVE TV")));
    ASSERT_TRUE(w->loadingOverlay->isVisible());
    w->_forget_xtream_account(Q("Acc"));
    EXPECT_FALSE(w->loadingOverlay->isVisible());
    EXPECT_FALSE(w->_xtream->xtream_mode);
    QTest::qWait(1200);
    EXPECT_FALSE(w->loadingOverlay->isVisible());
    EXPECT_FALSE(w->_xtream->xtream_mode);
    EXPECT_FALSE(rows().contains(Q("News")));
    EXPECT_TRUE(prompts.calls.isEmpty());

    activate();
    xt.set_action(Q("get_vod_info"),
                  TestXtreamServer::slow(0.6, TestXtreamServer::fixture(Q("get_vod_info"))));
    bool delivered = false;
    w->_start_detail_request(
        Q("get_vod_info"), {{"vod_id", "55"}}, [&](const Json&) { delivered = true; }, nullptr,
        Q("Loading..."));
    ASSERT_TRUE(w->loadingOverlay->isVisible());
    w->_forget_xtream_account(Q("Acc"));
    EXPECT_FALSE(w->loadingOverlay->isVisible());
    QTest::qWait(1200);
    EXPECT_FALSE(delivered);
    EXPECT_FALSE(w->loadingOverlay->isVisible());
    EXPECT_TRUE(prompts.calls.isEmpty());
}

// A newer load of either kind voids an older one: a playlist download that ends after an
// account was opened leaves the account on view, and an account's list that arrives after a
// playlist load was started is not shown over it.
TEST_F(Xtream, ANewerLoadOfEitherKindVoidsTheOlder) {
    QDir(w->_playlist_cache_dir()).removeRecursively();
    const QString slow = xt.server_url() + Q("/slow.m3u");
    xt.http.set_route(Q("/slow.m3u"),
                      {{"body", "#EXTM3U\n#EXTINF:-1 group-title=\"Late\",Late One\nhttp://a/1\n"},
                       {"delay_headers", 0.5}});
    QStringList loaded;
    QObject::connect(w.get(), &MainWindow::playlistDataLoaded, w.get(),
                     [&](const PlaylistFetchResult& r, bool) { loaded << r.url; });
    const auto loads_idle = [&] {
        return w->_playlists->_playlist_workers.empty() && w->_playlists->_prepare_workers.empty();
    };
    w->load_playlist_from_url(slow);
    ASSERT_TRUE(w->loadingOverlay->isVisible());
    activate();
    EXPECT_FALSE(w->loadingOverlay->isVisible());
    ASSERT_TRUE(wait_until(loads_idle, 10000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(loaded.isEmpty());
    EXPECT_TRUE(w->_xtream->xtream_mode);
    EXPECT_EQ(w->_xtream->xtream_level, Q("root"));
    EXPECT_FALSE(rows().contains(Q("Late")));
    EXPECT_FALSE(w->loadingOverlay->isVisible());

    // The other way round: the account's list is still on its way when a playlist is opened.
    xt.set_action(Q("get_live_categories"),
                  TestXtreamServer::slow(
                      0.3, Json::parse(R"([{"category_id": 1, "category_name": "Late"}])")));
    w->on_sidebar_clicked(row(Q("LIVE TV")));
    const QString later = xt.server_url() + Q("/later.m3u");
    xt.http.set_route(Q("/later.m3u"),
                      {{"body", "#EXTM3U\n#EXTINF:-1 group-title=\"Quick\",One\nhttp://a/2\n"},
                       {"delay_headers", 1.2}});
    w->load_playlist_from_url(later);
    QTest::qWait(800);
    QCoreApplication::processEvents();
    EXPECT_FALSE(rows().contains(Q("Late")));
    EXPECT_NE(w->_xtream->xtream_level, Q("category_list"));
    ASSERT_TRUE(wait_until([&] { return loaded.contains(later); }, 10000));
    EXPECT_FALSE(w->_xtream->xtream_mode);
}

// Back and Escape while a list waits for a slow server return at once to the level on view;
// the late answer changes nothing.
TEST_F(Xtream, BackAndEscapeCancelAHeldListRequest) {
    activate();
    xt.set_action(Q("get_live_categories"),
                  TestXtreamServer::slow(4.0, TestXtreamServer::fixture(Q("get_live_categories"))));
    w->on_sidebar_clicked(row(Q("LIVE TV")));
    EXPECT_TRUE(w->loadingOverlay->isVisible());
    ASSERT_EQ(w->_xtream->list_workers.size(), 1);
    const QPointer<XtreamRequestThread> request = *w->_xtream->list_workers.begin();
    w->on_back_clicked();
    // A request given up still runs out: back came before its answer, not after it.
    EXPECT_TRUE(request && request->isRunning());
    EXPECT_FALSE(w->loadingOverlay->isVisible());
    EXPECT_EQ(w->_xtream->xtream_level, Q("root"));
    EXPECT_EQ(rows().size(), 6);
    // The request given up runs out and its late answer comes.
    ASSERT_TRUE(wait_until([&] { return list_idle() && w->_xtream->_workers->size() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->_xtream->xtream_level, Q("root"));
    EXPECT_EQ(rows().size(), 6);
    EXPECT_TRUE(prompts.calls.isEmpty());

    // Escape while a category's items load: the category list stays.
    xt.set_answer(Q("get_live_categories"), TestXtreamServer::fixture(Q("get_live_categories")));
    open(Q("LIVE TV"));
    xt.set_action(Q("get_live_streams"),
                  TestXtreamServer::slow(1.5, TestXtreamServer::fixture(Q("get_live_streams"))));
    w->on_sidebar_clicked(row(Q("News")));
    EXPECT_TRUE(w->loadingOverlay->isVisible());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(w.get(), &escape);
    EXPECT_FALSE(w->loadingOverlay->isVisible());
    ASSERT_TRUE(wait_until([&] { return list_idle() && w->_xtream->_workers->size() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->_xtream->xtream_level, Q("category_list"));
    EXPECT_EQ(rows(), (QStringList{Q("News"), Q("Sport")}));
    EXPECT_TRUE(prompts.calls.isEmpty());

    // With nothing loading, Back goes back as always.
    w->on_back_clicked();
    EXPECT_EQ(w->_xtream->xtream_level, Q("root"));
}

TEST_F(Xtream, DetailRequestsOnlyTheNewestIsDelivered) {
    activate();
    xt.set_action(Q("get_vod_info"),
                  TestXtreamServer::slow(0.5, TestXtreamServer::fixture(Q("get_vod_info"))));
    QStringList got;
    w->_start_detail_request(
        Q("get_vod_info"), {{"vod_id", "55"}}, [&](const Json&) { got << Q("first"); }, nullptr,
        Q("Loading..."));
    w->_start_detail_request(Q("get_series_info"), {{"series_id", "7"}}, [&](const Json& d) {
        got << Q("second");
        EXPECT_EQ(d, TestXtreamServer::fixture(Q("get_series_info")));
    });
    ASSERT_TRUE(wait_until([&] { return w->_xtream->detail_workers.isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(got, QStringList{Q("second")});

    // A failure without its own handler shows the general box, without credentials.
    xt.set_action(Q("get_vod_info"), TestXtreamServer::failing(500));
    w->_start_detail_request(Q("get_vod_info"), {{"vod_id", "55"}}, nullptr);
    ASSERT_TRUE(wait_until([&] { return prompts.count(Q("warning")) == 1; }));
    EXPECT_TRUE(prompts.last(Q("warning"))->text.startsWith(Q("Failed to load details:\n")));
    EXPECT_TRUE(no_credentials_shown());
}

TEST_F(Xtream, ClosingWithADetailRequestRunning) {
    activate();
    xt.set_action(Q("get_vod_info"), TestXtreamServer::slow(1.0, Json::object()));
    bool delivered = false;
    w->_start_detail_request(Q("get_vod_info"), {{"vod_id", "55"}},
                             [&](const Json&) { delivered = true; });
    XtreamRequestThread* worker = *w->_xtream->detail_workers.begin();
    QPointer<XtreamRequestThread> alive(worker);
    w->close();
    w.reset();
    // The worker runs out its request on its own and goes, delivering nothing.
    ASSERT_TRUE(wait_until([&] { return alive.isNull(); }, 10000));
    EXPECT_FALSE(delivered);
}

TEST_F(Xtream, DetailShellButtonsAndReturn) {
    EXPECT_FALSE(w->detailWatchButton->isEnabled());
    w->detailWatchButton->click(); // nothing to run
    activate();
    int watched = 0, later = 0;
    w->_xtream->detail_context = {{"type", "movie"}};
    w->_set_detail_watch_callback([&] { ++watched; });
    w->_set_detail_watch_later_callback([&] { ++later; });
    EXPECT_TRUE(w->detailWatchButton->isEnabled());
    EXPECT_TRUE(w->detailHeaderWatchLater->isEnabled());
    w->_show_detail_page();
    EXPECT_EQ(w->rightStack->currentIndex(), 1);
    EXPECT_TRUE(w->_xtream->showing_detail);
    w->detailHeaderWatchLater->click();
    w->detailWatchLaterButton->click();
    EXPECT_EQ(later, 2);
    w->detailWatchButton->click();
    EXPECT_EQ(watched, 1);
    EXPECT_TRUE(w->_xtream->detail_return_armed);
    EXPECT_EQ(w->rightStack->currentIndex(), 0);

    // Another type arms nothing.
    w->_xtream->detail_context = {{"type", "live"}};
    w->detailWatchButton->click();
    EXPECT_FALSE(w->_xtream->detail_return_armed);

    // Emptying keeps the context and drops the callbacks.
    w->detailSeasonsCombo->show();
    w->_clear_detail_view();
    EXPECT_FALSE(w->detailWatchButton->isEnabled());
    EXPECT_FALSE(w->detailHeaderWatchLater->isEnabled());
    EXPECT_FALSE(w->detailWatchLaterButton->isEnabled());
    EXPECT_TRUE(w->detailSeasonsCombo->isHidden());
    EXPECT_EQ(w->_xtream->detail_context["type"], "live");

    EXPECT_EQ(MainWindow::_detail_field(Q("Genre:"), "Drama"), Q("Genre: Drama"));
    EXPECT_EQ(MainWindow::_detail_field(Q("Duration:"), 95), Q("Duration: 95"));
}

} // namespace

// The manager's account list opens an account with a double click, an account stored without a
// name too (its server stands in for the name), and closes.
TEST_F(Xtream, TheManagersAccountListOpensAnAccount) {
    const QString server = xt.server_url();
    w->_update_config_value("xtreamAccounts",
                            Json::array({Json{{"server", server.toStdString()},
                                              {"username", xt.username.toStdString()},
                                              {"password", xt.password.toStdString()}}}));
    PlaylistManagerDialog dialog(*w, w.get());
    dialog.show();
    ASSERT_EQ(dialog.xtream_list->count(), 1);
    Q_EMIT dialog.xtream_list->itemDoubleClicked(dialog.xtream_list->item(0));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(w->_xtream->xtream_mode);
    ASSERT_TRUE(wait_until([&] { return list_idle(); }));
    EXPECT_FALSE(rows().isEmpty());
    EXPECT_TRUE(no_credentials_shown());
}

// The request thread's answer, made on the thread, is read whole by the receiver on its own
// thread, in the order of the request's end: the answer, then `finished`.
TEST(XtreamRequestThread, TheAnswerIsReadWholeOnTheReceiversThread) {
    XtreamRequestThread worker(
        [](const QString& action, const nlohmann::ordered_json& params) {
            nlohmann::ordered_json items = nlohmann::ordered_json::array();
            for (int i = 0; i < 200; ++i)
                items.push_back({{"name", action.toStdString() + std::to_string(i)},
                                 {"id", params.value("base", 0) + i}});
            return items;
        },
        QStringLiteral("get_live_streams"), {{"base", 1000}});
    QObject receiver;
    QThread* const own = QThread::currentThread();
    std::vector<std::string> steps;
    QObject::connect(&worker, &XtreamRequestThread::resultReady, &receiver,
                     [&](const XtreamAnswer& answer) {
                         EXPECT_EQ(QThread::currentThread(), own);
                         ASSERT_TRUE(answer.data);
                         ASSERT_EQ(answer.data->size(), 200u);
                         EXPECT_EQ(answer.data->back().value("name", ""), "get_live_streams199");
                         EXPECT_EQ(answer.data->back().value("id", 0), 1199);
                         steps.push_back("answer");
                     });
    QObject::connect(&worker, &QThread::finished, &receiver, [&] { steps.push_back("finished"); });
    // The receiver's thread busy meanwhile: the answer waits for it in the queue.
    worker.start();
    QElapsedTimer busy;
    busy.start();
    while (!worker.isFinished() && busy.elapsed() < 5000)
        QThread::msleep(5);
    ASSERT_TRUE(wait_until([&] { return steps.size() == 2; }, 10000));
    EXPECT_EQ(steps, (std::vector<std::string>{"answer", "finished"}));
}
