// The channel browser's views in the constructed window: chunked fill, cancelling, scroll memory
// and window titles.
#include "browser/browser_state.h"
#include "browser/channel_model.h"
#include "browser/channel_sort_thread.h"
#include "browser/name_fit.h"
#include "browser/sidebar_state.h"
#include "browser/sorting.h"
#include "library/library_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_constants.h"
#include "platform/app_paths.h"
#include "playback/playback_access.h"
#include "playback/playback_state.h"
#include "support/fake_prompter.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <gtest/gtest.h>

#include <QPointer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

namespace {

std::vector<Channel> make_channels(int n, const QString& category, const QString& prefix) {
    std::vector<Channel> out;
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        out.emplace_back(prefix + QString::number(i),
                         QStringLiteral("http://host/%1/%2").arg(prefix).arg(i), category);
    return out;
}

class Browser : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        open_window();
        // A millisecond passes between two looks of a fill step at its clock: each step does
        // as much on a busy machine as on a quiet one, and the turns a test watches are the
        // same.
        w->_sidebar_state->_fill_clock = [now = qint64{0}]() mutable { return now += 1'000'000; };
        w->resize(900, 400);
        w->show();
    }
    void load(std::vector<Channel> list) {
        w->_browser->channels = std::move(list);
        browser::ChannelGroups g = browser::group_channels(w->_browser->channels);
        w->_browser->channels_by_category = std::move(g.channels_by_category);
        w->_browser->categories = g.categories;
        w->_browser->only_default_category = g.only_default_category;
    }
    // Opens a flat list of `n` rows, too long to be listed in one turn; gives a filled row's
    // height.
    int open_long_flat_list(int n) {
        load(make_channels(n, QString(), QStringLiteral("flat")));
        w->show_all_channels_flat();
        return w->sidebar->visualItemRect(w->sidebar->item(0)).height();
    }
    // The list's scroll range spans `n` rows of `row_h`.
    bool spans_rows(int n, int row_h) const {
        return w->sidebar->verticalScrollBar()->maximum() + w->sidebar->viewport()->height() ==
               n * row_h;
    }
};

bool fill_done(const MainWindow& w) {
    return w._sidebar_state->_sidebar_fill_items.empty();
}

// The row of the list at `index`, counted among the rows it shows (the rows of a long list given
// up stay before them until they are freed in later turns); -1 for none.
int shown_row(const QListWidget* list, const QModelIndex& index) {
    return index.isValid() ? index.row() - first_shown_row(list) : -1;
}

// How many rows from the top carry their channel; the rows after them are still empty.
int filled_rows(const QListWidget* list) {
    int n = 0;
    while (n < list->count() && !list->item(n)->text().isEmpty())
        ++n;
    return n;
}

// A long list is listed whole at once and filled from its top: the first rows before the call
// returns, the rest in later turns, each row with its own channel's data.
TEST_F(Browser, FillListsEveryRowAtOnceAndFillsThemInLaterTurns) {
    load(make_channels(1300, QStringLiteral("Big"), QStringLiteral("ch")));
    w->show_channels_for(QStringLiteral("Big"));
    ASSERT_EQ(w->sidebar->count(), 1300);
    EXPECT_EQ(filled_rows(w->sidebar), MainWindow::SIDEBAR_FILL_FIRST);
    EXPECT_FALSE(w->_sidebar_state->_sidebar_fill_items.empty());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Big"));

    QListWidgetItem* first = w->sidebar->item(0);
    EXPECT_EQ(first->text(), QStringLiteral("ch0"));
    EXPECT_EQ(first->data(browser::SidebarItemRoles::Url).toString(),
              QStringLiteral("http://host/ch/0"));
    EXPECT_EQ(first->data(browser::SidebarItemRoles::Name).toString(), QStringLiteral("ch0"));
    const QVariant record = first->data(browser::SidebarItemRoles::Record);
    ASSERT_EQ(record.metaType(), QMetaType::fromType<Channel>());
    EXPECT_EQ(static_cast<const Channel*>(record.constData())->category, QStringLiteral("Big"));

    ASSERT_TRUE(wait_until([&] { return w->_sidebar_state->_sidebar_fill_items.empty(); }));
    EXPECT_EQ(w->sidebar->count(), 1300);
    EXPECT_EQ(filled_rows(w->sidebar), 1300);
    for (const int i : {500, 901, 1299}) {
        EXPECT_EQ(w->sidebar->item(i)->text(), QStringLiteral("ch%1").arg(i));
        EXPECT_EQ(w->sidebar->item(i)->data(browser::SidebarItemRoles::Url).toString(),
                  QStringLiteral("http://host/ch/%1").arg(i));
        EXPECT_EQ(w->sidebar->item(i)->toolTip(), QStringLiteral("ch%1").arg(i));
    }
}

TEST_F(Browser, NewViewMidFillCancelsTheOldFill) {
    std::vector<Channel> list = make_channels(2000, QStringLiteral("A"), QStringLiteral("a"));
    for (Channel& c : make_channels(3, QStringLiteral("B"), QStringLiteral("b")))
        list.push_back(c);
    load(list);
    w->show_channels_for(QStringLiteral("A"));
    ASSERT_FALSE(w->_sidebar_state->_sidebar_fill_items.empty());
    w->show_channels_for(QStringLiteral("B"));
    EXPECT_EQ(rows(),
              (QStringList{QStringLiteral("b0"), QStringLiteral("b1"), QStringLiteral("b2")}));
    // Let any stray step run: none may append rows of "A".
    wait_until([] { return false; }, 100);
    EXPECT_EQ(w->sidebar->count(), 3);

    // The category list stops a running fill too.
    w->show_all_channels_flat();
    ASSERT_FALSE(w->_sidebar_state->_sidebar_fill_items.empty());
    w->show_categories();
    wait_until([] { return false; }, 100);
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Favorite Streams"),
                                   QStringLiteral("Recent Streams"), QStringLiteral("Watch Later"),
                                   QStringLiteral("A"), QStringLiteral("B")}));
}

// The flat list's fill shares the open playlist's channels instead of copying them, and still
// shows the list it started with when another list takes the open one's place.
TEST_F(Browser, FlatFillSharesTheOpenListAndKeepsItWhenItIsReplaced) {
    load(make_channels(1300, QString(), QStringLiteral("old")));
    w->show_all_channels_flat();
    ASSERT_EQ(filled_rows(w->sidebar), MainWindow::SIDEBAR_FILL_FIRST);
    ASSERT_TRUE(w->_sidebar_state->_sidebar_fill_items.shares_with(w->_browser->channels));
    EXPECT_EQ(&w->_sidebar_state->_sidebar_fill_items[0], &w->_browser->channels[0]);

    // Added to or put in place under the running fill: the fill goes on with the channels it
    // started with, and is then the last holder of them.
    w->_browser->channels.push_back(
        Channel(QStringLiteral("added"), QStringLiteral("http://host/added"), QString()));
    EXPECT_FALSE(w->_sidebar_state->_sidebar_fill_items.shares_with(w->_browser->channels));
    EXPECT_EQ(w->_sidebar_state->_sidebar_fill_items.size(), 1300u);
    EXPECT_EQ(w->_browser->channels.size(), 1301u);
    load(make_channels(3, QString(), QStringLiteral("new")));
    EXPECT_FALSE(w->_sidebar_state->_sidebar_fill_items.shares_with(w->_browser->channels));
    ASSERT_TRUE(wait_until([&] { return w->_sidebar_state->_sidebar_fill_items.empty(); }));
    ASSERT_EQ(w->sidebar->count(), 1300);
    EXPECT_EQ(w->sidebar->item(1299)->text(), QStringLiteral("old1299"));
    EXPECT_EQ(w->_browser->channels.size(), 3u);

    // A category's fill shares the open list too, and shows only the category's channels, in
    // their order, also when another list is opened meanwhile.
    std::vector<Channel> list = make_channels(600, QStringLiteral("A"), QStringLiteral("a"));
    list.insert(list.begin() + 300, Channel(QStringLiteral("b0"), QStringLiteral("http://host/b/0"),
                                            QStringLiteral("B")));
    load(std::move(list));
    w->show_channels_for(QStringLiteral("A"));
    EXPECT_TRUE(w->_sidebar_state->_sidebar_fill_items.shares_with(w->_browser->channels));
    load(make_channels(3, QString(), QStringLiteral("new")));
    ASSERT_TRUE(wait_until([&] { return fill_done(*w); }));
    ASSERT_EQ(w->sidebar->count(), 600);
    EXPECT_EQ(w->sidebar->item(300)->text(), QStringLiteral("a300"));
    EXPECT_EQ(w->sidebar->item(599)->text(), QStringLiteral("a599"));
}

// A fill cancelled or done lets go of its channels: a list replaced meanwhile does not stay
// alive with the window.
TEST_F(Browser, FillLetsGoOfItsChannelsWhenCancelledOrDone) {
    const auto held_by_fill = [&] {
        return std::weak_ptr<const std::vector<Channel>>(
            browser::ChannelList(w->_sidebar_state->_sidebar_fill_items).release());
    };
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "done");
        load(make_channels(1300, QString(), QStringLiteral("c")));
        w->show_all_channels_flat();
        const std::weak_ptr<const std::vector<Channel>> shown = held_by_fill();
        ASSERT_FALSE(shown.expired());
        load({});
        if (cancel)
            w->show_categories();
        else
            ASSERT_TRUE(wait_until([&] { return w->_sidebar_state->_sidebar_fill_items.empty(); }));
        EXPECT_TRUE(w->_sidebar_state->_sidebar_fill_items.empty());
        QThreadPool::globalInstance()->waitForDone();
        EXPECT_TRUE(shown.expired());
    }
}

TEST_F(Browser, CategoryListMarksStarredFirstAndSortsEachGroup) {
    load({Channel(QStringLiteral("x"), QStringLiteral("u1"), QStringLiteral("Zoo")),
          Channel(QStringLiteral("y"), QStringLiteral("u2"), QStringLiteral("Arts")),
          Channel(QStringLiteral("z"), QStringLiteral("u3"), QStringLiteral("Watch Later")),
          Channel(QStringLiteral("q"), QStringLiteral("u4"), QStringLiteral("Mid")),
          Channel(QStringLiteral("n"), QStringLiteral("u5"), QString())});
    w->_library->favorite_categories = nlohmann::ordered_json::array({"Zoo", "Mid", "Gone"});
    w->_sidebar_state->category_sort_order = "asc";
    w->show_categories();
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Favorite Streams"),
                                   QStringLiteral("Recent Streams"), QStringLiteral("Watch Later"),
                                   QStringLiteral("⭐ Mid"), QStringLiteral("⭐ Zoo"),
                                   QStringLiteral("Arts"), QStringLiteral("Watch Later")}));
    const QVariantMap pseudo = w->sidebar->item(2)->data(Qt::UserRole).toMap();
    EXPECT_EQ(pseudo.value(QStringLiteral("type")).toString(), QStringLiteral("pseudo"));
    EXPECT_EQ(pseudo.value(QStringLiteral("value")).toString(), QStringLiteral("watchlater"));
    const QVariantMap named = w->sidebar->item(6)->data(Qt::UserRole).toMap();
    EXPECT_EQ(named.value(QStringLiteral("type")).toString(), QStringLiteral("category"));
    EXPECT_EQ(named.value(QStringLiteral("value")).toString(), QStringLiteral("Watch Later"));
    EXPECT_EQ(w->sidebar->item(3)->data(Qt::UserRole).toMap().value(QStringLiteral("value")),
              QStringLiteral("Mid"));
    EXPECT_TRUE(w->_browser->showing_categories);
    EXPECT_FALSE(w->_browser->current_category.has_value());
}

TEST_F(Browser, ChannelViewsKeepModelAndFlatListIgnoresSortOrder) {
    load({Channel(QStringLiteral("b"), QStringLiteral("u1"), QString()),
          Channel(QStringLiteral("a"), QStringLiteral("u2"), QString()),
          Channel(QStringLiteral("c"), QStringLiteral("u3"), QStringLiteral("G"))});
    w->_sidebar_state->channel_sort_order = "asc";
    w->show_all_channels_flat();
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("All Channels"));
    w->show_channels_for(QString());
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(w->_browser->channels[w->_browser->channels_by_category.at(QString()).front()].name,
              QStringLiteral("b"));
    w->show_channels_for(QStringLiteral("Nowhere"));
    EXPECT_EQ(w->sidebar->count(), 0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Nowhere"));
}

TEST_F(Browser, CategoryScrollComesBackAfterOpeningACategory) {
    std::vector<Channel> list;
    for (int i = 0; i < 300; ++i)
        list.emplace_back(QStringLiteral("c%1").arg(i), QStringLiteral("u%1").arg(i),
                          QStringLiteral("Cat %1").arg(i));
    load(list);
    w->show_categories();
    QScrollBar* bar = w->sidebar->verticalScrollBar();
    ASSERT_TRUE(wait_until([&] { return !w->_sidebar_state->_suppress_category_scroll_updates; }));
    ASSERT_GT(bar->maximum(), 40);
    bar->setValue(40);
    EXPECT_EQ(w->_sidebar_state->_playlist_category_scroll, 40);

    w->show_channels_for(QStringLiteral("Cat 100"));
    EXPECT_EQ(w->_sidebar_state->_playlist_category_scroll, 40); // channel views never touch it
    w->show_categories();
    ASSERT_TRUE(wait_until([&] { return !w->_sidebar_state->_suppress_category_scroll_updates; }));
    EXPECT_EQ(bar->value(), 40);

    // Scrolling with text in the search box remembers nothing.
    w->searchEdit->setText(QStringLiteral("abc"));
    bar->setValue(10);
    EXPECT_EQ(w->_sidebar_state->_playlist_category_scroll, 40);
    w->searchEdit->clear();

    // A remembered value beyond a shorter list's end leaves the list at its end.
    w->_sidebar_state->_playlist_category_scroll = 100000;
    w->show_categories();
    ASSERT_TRUE(wait_until([&] { return !w->_sidebar_state->_suppress_category_scroll_updates; }));
    EXPECT_EQ(bar->value(), bar->maximum());
}

// A new playlist opens its categories at the top, not where the last one was left; each
// playlist (by its source) comes back at its own place.
TEST_F(Browser, EachPlaylistKeepsItsOwnCategoryScroll) {
    const auto categories = [](const QString& prefix) {
        QList<Channel> list;
        for (int i = 0; i < 300; ++i)
            list.append(Channel(QStringLiteral("c%1").arg(i), QStringLiteral("u%1").arg(i),
                                prefix + QString::number(i)));
        return list;
    };
    QScrollBar* bar = w->sidebar->verticalScrollBar();
    const auto open = [&](const char* source, const QString& prefix) {
        EXPECT_TRUE(w->_load_playlist_data(QString(), QString::fromUtf8(source), std::nullopt,
                                           categories(prefix)));
        EXPECT_TRUE(
            wait_until([&] { return !w->_sidebar_state->_suppress_category_scroll_updates; }));
        QTest::qWait(80);
    };
    open("http://lists/a.m3u", QStringLiteral("Albania "));
    ASSERT_GT(bar->maximum(), 40);
    bar->setValue(40);
    open("http://lists/b.m3u", QStringLiteral("Poland "));
    EXPECT_EQ(bar->value(), 0);
    bar->setValue(20);
    open("http://lists/a.m3u", QStringLiteral("Albania "));
    EXPECT_EQ(bar->value(), 40);
    open("http://lists/b.m3u", QStringLiteral("Poland "));
    EXPECT_EQ(bar->value(), 20);
}

TEST_F(Browser, QueuedScrollWaitsForTheFillAndIsForgottenOnClear) {
    load(make_channels(1500, QStringLiteral("A"), QStringLiteral("a")));
    w->show_channels_for(QStringLiteral("A"));
    w->_queue_scroll_restore(300);
    w->_queue_scroll_restore(250); // the later value wins
    QScrollBar* bar = w->sidebar->verticalScrollBar();
    ASSERT_TRUE(wait_until([&] { return w->_sidebar_state->_sidebar_fill_items.empty(); }));
    wait_until([&] { return !w->_sidebar_state->_pending_scroll_restore; }, 1000);
    EXPECT_EQ(bar->value(), 250);
    EXPECT_EQ(w->sidebar->count(), 1500);

    w->show_channels_for(QStringLiteral("A"));
    w->_queue_scroll_restore(200);
    w->_clear_sidebar();
    EXPECT_FALSE(w->_sidebar_state->_pending_scroll_restore.has_value());
}

TEST_F(Browser, AQueuedScrollNearTheEndOfALongListIsKept) {
    // The layout of a long list goes on after its last rows are added; a place taken from the
    // list as a whole comes back at the same row once it is refilled.
    for (const int n : {12000, MainWindow::SIDEBAR_LAYOUT_AT_ONCE + 8000}) {
        SCOPED_TRACE(n);
        load(make_channels(n, QStringLiteral("A"), QStringLiteral("a")));
        QScrollBar* bar = w->sidebar->verticalScrollBar();
        const auto top_row = [&] { return w->sidebar->indexAt(QPoint(2, 2)).row(); };
        w->show_channels_for(QStringLiteral("A"));
        ASSERT_TRUE(wait_until([&] { return fill_done(*w); }, 20000));
        spin(50);
        w->sidebar->scrollToItem(w->sidebar->item(n - 500), QAbstractItemView::PositionAtTop);
        ASSERT_EQ(top_row(), n - 500);
        const int place = bar->value();

        w->show_channels_for(QStringLiteral("A"));
        w->_queue_scroll_restore(place);
        ASSERT_TRUE(wait_until([&] { return fill_done(*w); }, 20000));
        wait_until([&] { return !w->_sidebar_state->_pending_scroll_restore; }, 1000);
        EXPECT_EQ(top_row(), n - 500);
        EXPECT_EQ(w->sidebar->indexAt(QPoint(2, 2)).data().toString(),
                  QStringLiteral("a%1").arg(n - 500));
        spin(300); // a layout still running later leaves the place alone
        EXPECT_EQ(top_row(), n - 500);
        EXPECT_EQ(bar->value(), place);
    }
}

TEST_F(Browser, RowSizesAskedByAFillGrowInProportionToItsRows) {
    // Laying every listed row out again after each chunk made a fill cost the square of its rows.
    QScrollBar* bar = w->sidebar->verticalScrollBar();
    const auto queries_to_fill = [&](int rows) {
        load(make_channels(rows, QStringLiteral("A"), QStringLiteral("a")));
        const long long before = EPG_SIZEHINT_CALLS.load();
        w->show_channels_for(QStringLiteral("A"));
        EXPECT_TRUE(
            wait_until([&] { return w->_sidebar_state->_sidebar_fill_items.empty(); }, 120000));
        // The range reaches the last row once it is laid out: at the end it is in view.
        EXPECT_TRUE(wait_until(
            [&] {
                const QListWidgetItem* item =
                    w->sidebar->item(first_shown_row(w->sidebar) + rows - 1);
                const QRect last = item ? w->sidebar->visualItemRect(item) : QRect();
                return last.isValid() && last.bottom() + bar->value() <=
                                             bar->maximum() + w->sidebar->viewport()->height();
            },
            60000));
        // What the last step left to the event loop (a paint of the rows in view).
        QCoreApplication::processEvents();
        return EPG_SIZEHINT_CALLS.load() - before;
    };
    const long long small = queries_to_fill(8000);
    const long long large = queries_to_fill(32000);
    EXPECT_LT(static_cast<double>(large) / static_cast<double>(small), 6.0)
        << small << " row-size queries for 8,000 rows, " << large << " for 32,000";

    // Every row is reachable: the last one can be scrolled into view.
    QListWidgetItem* last = w->sidebar->item(w->sidebar->count() - 1);
    ASSERT_NE(last, nullptr);
    w->sidebar->scrollToItem(last);
    EXPECT_TRUE(w->sidebar->viewport()->rect().intersects(w->sidebar->visualItemRect(last)));
    EXPECT_EQ(last->text(), QStringLiteral("a31999"));
    EXPECT_EQ(shown_count(w->sidebar), 32000);
}

// Names whose orders differ in each of the four sorts, with natural ties kept in playlist order.
std::vector<Channel> mixed_channels(int n, const QString& category) {
    std::vector<Channel> out;
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const QString name = mixed_sort_name(i);
        out.emplace_back(name, QStringLiteral("http://host/%1/%2").arg(category).arg(i), category);
    }
    return out;
}

// A list long enough to be sorted on a worker comes out in the order the plain sort gives, each
// row with its own channel's data.
TEST_F(Browser, ALongListSortedOnAWorkerHasTheOrderOfThePlainSort) {
    const int n = MainWindow::SIDEBAR_SORT_ON_WORKER_FROM + 1500;
    load(mixed_channels(n, QStringLiteral("A")));
    for (const char* order : {"natural_asc", "natural_desc", "asc", "desc", "playlist"}) {
        SCOPED_TRACE(order);
        w->_sidebar_state->channel_sort_order = order;
        w->show_channels_for(QStringLiteral("A"));
        if (sorting::reorders(QString::fromLatin1(order))) {
            EXPECT_NE(w->_sidebar_state->_sidebar_sort_worker, nullptr);
        }
        ASSERT_TRUE(wait_until([&] { return fill_done(*w); }, 30000));
        const std::vector<Channel> expected =
            w->_sort_list(w->_browser->channels, QString::fromLatin1(order));
        QStringList names, urls;
        for (const Channel& c : expected) {
            names << c.name;
            urls << c.url;
        }
        ASSERT_EQ(w->sidebar->count(), n);
        EXPECT_EQ(rows(), names);
        EXPECT_EQ(list_urls(w->sidebar), urls);
        const QListWidgetItem* last = w->sidebar->item(n - 1);
        const QVariant record = last->data(browser::SidebarItemRoles::Record);
        ASSERT_EQ(record.metaType(), QMetaType::fromType<Channel>());
        EXPECT_EQ(static_cast<const Channel*>(record.constData())->url, urls.back());
        EXPECT_EQ(last->data(browser::SidebarItemRoles::Name).toString(), names.back());
    }
}

// The sort of a list given up changes nothing: only the category opened last is listed, whether
// it is long (sorted on a worker too) or short (sorted at once), also the category list.
TEST_F(Browser, ACategoryOpenedDuringTheSortOfAnotherShowsOnlyItself) {
    // As long as A: an order of A's applied to B would still fit it.
    const int n = MainWindow::SIDEBAR_SORT_ON_WORKER_FROM * 2;
    std::vector<Channel> list = mixed_channels(n, QStringLiteral("A"));
    std::vector<Channel> b = mixed_channels(n, QStringLiteral("B"));
    std::reverse(b.begin(), b.end());
    for (const Channel& c : b)
        list.push_back(c);
    for (const Channel& c : mixed_channels(5, QStringLiteral("C")))
        list.push_back(c);
    load(list);
    w->_sidebar_state->channel_sort_order = "natural_asc";
    const auto urls_of = [&](const QString& category) {
        QStringList urls;
        for (const Channel& c :
             w->_sort_list(browser::channels_in(w->_browser->channels,
                                                w->_browser->channels_by_category, category),
                           QStringLiteral("natural_asc")))
            urls << c.url;
        return urls;
    };
    // The rows are gathered in time slices: on a slow machine the sort starts some turns later.
    const auto sort_started = [&] {
        return wait_until([&] { return w->_sidebar_state->_sidebar_sort_worker != nullptr; },
                          30000);
    };
    for (const char* next : {"B", "C"}) {
        SCOPED_TRACE(next);
        const QString category = QString::fromLatin1(next);
        w->show_channels_for(QStringLiteral("A"));
        ASSERT_TRUE(sort_started());
        QPointer<QThread> first = w->_sidebar_state->_sidebar_sort_worker;
        ASSERT_FALSE(first.isNull());
        w->show_channels_for(category);
        ASSERT_TRUE(wait_until([&] { return fill_done(*w) && first.isNull(); }, 30000));
        spin(50); // anything of A still on its way has arrived
        EXPECT_EQ(list_urls(w->sidebar), urls_of(category));
        EXPECT_EQ(w->windowTitle(), category);
    }

    w->show_channels_for(QStringLiteral("A"));
    ASSERT_TRUE(sort_started());
    QPointer<QThread> sort = w->_sidebar_state->_sidebar_sort_worker;
    ASSERT_FALSE(sort.isNull());
    w->show_categories();
    ASSERT_TRUE(wait_until([&] { return sort.isNull(); }, 30000));
    spin(50);
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Favorite Streams"),
                                   QStringLiteral("Recent Streams"), QStringLiteral("Watch Later"),
                                   QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
}

// A big category's first rows are listed while its sort still runs, as the sorted order's first
// rows; the rest follow once the order is whole, the first rows staying as they were.
TEST_F(Browser, ABigSortedCategoryListsItsFirstRowsBeforeTheSortEnds) {
    const int n = 200000;
    load(mixed_channels(n, QStringLiteral("A")));
    // Each sort is held once its first rows are told, until they are listed or 10 s have gone:
    // rows listed only with the whole order would never come while it is held.
    struct Hold {
        std::mutex mutex;
        std::condition_variable cv;
        bool listed = false;
        int held = 0;
        Hold() {
            ChannelSortThread::after_first_rows = [this] {
                std::unique_lock lock(mutex);
                ++held;
                cv.wait_for(lock, std::chrono::seconds(10), [this] { return listed; });
                --held;
                cv.notify_all();
            };
        }
        void set(bool value) {
            {
                std::lock_guard lock(mutex);
                listed = value;
            }
            cv.notify_all();
        }
        ~Hold() {
            set(true);
            std::unique_lock lock(mutex);
            cv.wait_for(lock, std::chrono::seconds(10), [this] { return held == 0; });
            ChannelSortThread::after_first_rows = nullptr;
        }
    } hold;
    for (const char* order : {"natural_desc", "asc"}) {
        SCOPED_TRACE(order);
        hold.set(false);
        w->_sidebar_state->channel_sort_order = order;
        w->show_channels_for(QStringLiteral("A"));
        QPointer<QThread> sort = w->_sidebar_state->_sidebar_sort_worker;
        ASSERT_FALSE(sort.isNull());
        const bool first_listed = wait_until(
            [&] {
                return filled_rows(w->sidebar) >= MainWindow::SIDEBAR_FILL_FIRST || sort.isNull();
            },
            8000);
        const bool sort_running = !sort.isNull();
        hold.set(true);
        EXPECT_TRUE(first_listed && sort_running)
            << "the first rows came only with the whole order";
        QStringList first;
        for (int i = 0; i < MainWindow::SIDEBAR_FILL_FIRST; ++i)
            first << w->sidebar->item(i)->data(browser::SidebarItemRoles::Url).toString();
        ASSERT_TRUE(wait_until([&] { return fill_done(*w); }, 30000));
        QStringList urls;
        for (const Channel& c : w->_sort_list(w->_browser->channels, QString::fromLatin1(order)))
            urls << c.url;
        EXPECT_EQ(list_urls(w->sidebar), urls);
        EXPECT_EQ(first, urls.mid(0, MainWindow::SIDEBAR_FILL_FIRST));
    }
}

// A long category sorted again gives its old rows up at once and frees them over later turns,
// not in the sort's own turn (a clear of 200,000 rows holds the window for tens of
// milliseconds). Given up, they hold nothing, are not shown or reached, and the rows the window
// keeps by number (the row Next and Previous step from) follow them as they go.
TEST_F(Browser, ALongCategorySortedAgainFreesItsOldRowsOverLaterTurns) {
    const int n = 120000;
    load(mixed_channels(n, QStringLiteral("A")));
    w->_sidebar_state->channel_sort_order = "natural_asc";
    w->show_channels_for(QStringLiteral("A"));
    ASSERT_TRUE(wait_until([&] { return fill_done(*w); }, 60000));
    spin(100);
    ASSERT_EQ(w->sidebar->count(), n);

    // Rows that leave the model, counted for each turn of the event loop.
    std::vector<int> freed_in_turn(1, 0);
    QAbstractItemModel* model = w->sidebar->model();
    const auto c1 = QObject::connect(
        model, &QAbstractItemModel::rowsAboutToBeRemoved,
        [&](const QModelIndex&, int first, int last) { freed_in_turn.back() += last - first + 1; });
    const auto c2 = QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset,
                                     [&] { freed_in_turn.back() += model->rowCount(); });
    QTimer turns;
    QObject::connect(&turns, &QTimer::timeout, [&] { freed_in_turn.push_back(0); });
    turns.start(0);

    w->_set_channel_sort("natural_desc");
    // At most the row that measures a row's height, made and taken away again.
    const int sort_turn_freed = freed_in_turn.back();
    EXPECT_LE(sort_turn_freed, 1) << "the sort's own turn freed the old rows";
    // The old rows are given up: the view shows and reaches none of them.
    const int first = first_shown_row(w->sidebar);
    EXPECT_EQ(first, n);
    for (int row : {0, n / 2, n - 1}) {
        QListWidgetItem* old = w->sidebar->item(row);
        ASSERT_TRUE(old);
        EXPECT_TRUE(old->text().isEmpty());
        EXPECT_FALSE(old->data(browser::SidebarItemRoles::Url).isValid());
        EXPECT_FALSE(w->sidebar->visualItemRect(old).isValid());
    }
    const QModelIndex top = w->sidebar->indexAt(QPoint(2, 2));
    EXPECT_TRUE(!top.isValid() || top.row() >= first);
    // The row Next and Previous step from, in the new list.
    playback::set_channel_row(*w->_playback, first + 5);

    ASSERT_TRUE(
        wait_until([&] { return first_shown_row(w->sidebar) == 0 && fill_done(*w); }, 60000));
    turns.stop();
    QObject::disconnect(c1);
    QObject::disconnect(c2);
    EXPECT_EQ(w->sidebar->count(), n);
    EXPECT_EQ(w->_playback->current_channel_index, 5);
    int most = 0, total = 0;
    for (int freed : freed_in_turn) {
        most = std::max(most, freed);
        total += freed;
    }
    EXPECT_GE(total, n);
    EXPECT_LT(most, n / 2) << "the old rows were freed in one or two turns";
    const std::vector<Channel> expected =
        w->_sort_list(w->_browser->channels, QStringLiteral("natural_desc"));
    EXPECT_EQ(w->sidebar->item(0)->text(), expected.front().name);
    EXPECT_EQ(w->sidebar->item(n - 1)->text(), expected.back().name);
    EXPECT_EQ(w->sidebar->item(n - 1)->data(browser::SidebarItemRoles::Url).toString(),
              expected.back().url);
}

// A list too long to be listed in one turn still scrolls over all its rows from its first
// step; a place dragged to at the end is listed and filled before the rest.
TEST_F(Browser, AListOfMoreRowsThanOneTurnListsSpansThemAllFromItsFirstStep) {
    const int n = 260000;
    const int row_h = open_long_flat_list(n);
    ASSERT_FALSE(fill_done(*w));
    ASSERT_GT(row_h, 0);
    QScrollBar* bar = w->sidebar->verticalScrollBar();
    const auto spans_all = [&] { return spans_rows(n, row_h); };
    EXPECT_TRUE(spans_all()) << bar->maximum() << " for " << n << " rows of " << row_h;
    bar->setValue(bar->maximum());
    const auto bottom = [&] {
        return w->sidebar->indexAt(QPoint(2, w->sidebar->viewport()->height() - 2));
    };
    ASSERT_TRUE(wait_until(
        [&] { return bottom().data().toString() == QStringLiteral("flat%1").arg(n - 1); }, 120000));
    EXPECT_FALSE(fill_done(*w)) << "the rows in view were filled only in their turn";
    EXPECT_TRUE(spans_all());
    ASSERT_TRUE(wait_until([&] { return fill_done(*w); }, 240000));
    EXPECT_EQ(w->sidebar->count(), n);
    EXPECT_TRUE(spans_all());
    EXPECT_EQ(bottom().row(), n - 1);
    EXPECT_EQ(w->sidebar->item(n / 2)->text(), QStringLiteral("flat%1").arg(n / 2));
}

// The guide's refresh of the rows in view (after a scroll, and every minute) can come before
// the fill's next step has filled them, as on a busy machine: an empty row is left empty, so its
// height and the scroll range stay what they were, and the fill then fills it.
TEST_F(Browser, TheGuidesRefreshLeavesTheRowsStillToFillEmpty) {
    const int n = 60000;
    const int row_h = open_long_flat_list(n);
    ASSERT_FALSE(fill_done(*w));
    ASSERT_GT(row_h, 0);
    QScrollBar* bar = w->sidebar->verticalScrollBar();
    const auto spans_all = [&] { return spans_rows(n, row_h); };
    ASSERT_TRUE(wait_until([&] { return w->sidebar->count() == n; }, 60000));
    ASSERT_FALSE(fill_done(*w));
    bar->setValue(bar->maximum());
    w->_refresh_visible_epg();
    QListWidgetItem* last = w->sidebar->item(n - 1);
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->text().isEmpty());
    EXPECT_TRUE(last->icon().isNull());
    EXPECT_EQ(w->sidebar->visualItemRect(last).height(), row_h);
    EXPECT_TRUE(spans_all()) << bar->maximum() << " for " << n << " rows of " << row_h;
    ASSERT_TRUE(wait_until([&] { return fill_done(*w); }, 120000));
    EXPECT_EQ(last->text(), QStringLiteral("flat%1").arg(n - 1));
    EXPECT_EQ(w->sidebar->visualItemRect(last).height(), row_h);
    EXPECT_TRUE(spans_all());
}

// A long list opened over a view without a scroll bar shows its bar in its first step, while few
// rows are listed: the view keeps its width from then on, as a later narrowing would measure
// every row listed by then again, in one turn.
TEST_F(Browser, ALongListBringsItsScrollBarInItsFirstStep) {
    QScrollBar* bar = w->sidebar->verticalScrollBar();
    load(make_channels(2, QString(), QStringLiteral("few")));
    w->show_all_channels_flat();
    ASSERT_TRUE(wait_until([&] { return fill_done(*w); }));
    QCoreApplication::processEvents();
    ASSERT_FALSE(bar->isVisible());
    load(make_channels(30000, QString(), QStringLiteral("flat")));
    w->show_all_channels_flat();
    EXPECT_TRUE(bar->isVisible());
    const int width = w->sidebar->viewport()->width();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->sidebar->viewport()->width(), width);
    ASSERT_TRUE(wait_until([&] { return fill_done(*w); }, 30000));
    EXPECT_EQ(w->sidebar->viewport()->width(), width);
    EXPECT_EQ(w->sidebar->item(29999)->text(), QStringLiteral("flat29999"));
}

// The quick answer for short plain names agrees with the shaped advance, at every width near a
// name's own, in small and large fonts, kerned pairs and ligatures included.
TEST(NameFit, AgreesWithTheShapedAdvance) {
    const QStringList names = {
        QString(),
        QStringLiteral("W"),
        QStringLiteral("Wide 123456"),
        QStringLiteral("AVAVAV WAWA To Ty Yo"),
        QStringLiteral("office affluent ffi ffl"),
        QStringLiteral("iiiiiiiiiiiiiiiiiiii"),
        QStringLiteral("MMMMMMMMMMMMMMMMMMMM"),
        QStringLiteral("  spaced  out  "),
        QStringLiteral("Café Überall ñ"),
        QStringLiteral("قناة الجزيرة"),
        QStringLiteral("A rather long channel name that goes on and on, number 7"),
    };
    for (const int size : {7, 10, 13, 24}) {
        QFont font;
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        for (const QString& name : names) {
            const int exact = metrics.horizontalAdvance(name);
            for (const int room : {exact - 40, exact - 3, exact - 1, exact, exact + 1, exact + 3,
                                   exact + 40, exact * 2 + 10}) {
                SCOPED_TRACE(
                    QStringLiteral("%1 px, %2 in %3").arg(size).arg(name).arg(room).toStdString());
                EXPECT_EQ(NameFit(metrics, room).fits(name), exact <= room);
            }
        }
    }
}

// A window closed and destroyed while a long sort runs neither crashes nor keeps the worker: it
// stops and is freed once its thread has ended.
TEST_F(Browser, ClosingTheWindowDuringASortFreesTheWorkerLater) {
    load(mixed_channels(100000, QStringLiteral("A")));
    w->_sidebar_state->channel_sort_order = "natural_desc";
    w->show_channels_for(QStringLiteral("A"));
    ASSERT_TRUE(wait_until([&] { return w->_sidebar_state->_sidebar_sort_worker != nullptr; }));
    QPointer<QThread> sort = w->_sidebar_state->_sidebar_sort_worker;
    close_window();
    EXPECT_TRUE(wait_until([&] { return sort.isNull(); }, 30000));
}

TEST_F(Browser, WindowTitleNeverShowsUrlCredentials) {
    w->current_playlist_name = MainWindow::_friendly_source_label(
        QStringLiteral("http://user:secret@example.org:8080/get.php?password=secret"));
    w->_refresh_window_title();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("example.org:8080"));
    EXPECT_FALSE(w->windowTitle().contains(QStringLiteral("secret")));
    w->_playback->current_channel_name = QStringLiteral("News");
    w->_refresh_window_title(QString());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("News"));
    EXPECT_EQ(MainWindow::_xtream_kind_label(QStringLiteral("vod")), QStringLiteral("MOVIES"));
}

} // namespace

TEST_F(Browser, SortListOrdersByTheGivenKeyAndOtherwiseByName) {
    std::vector<Channel> chans;
    chans.emplace_back(QStringLiteral("b"), QStringLiteral("http://h/3"), QString());
    chans.emplace_back(QStringLiteral("a"), QStringLiteral("http://h/1"), QString());
    chans.emplace_back(QStringLiteral("c"), QStringLiteral("http://h/2"), QString());
    const auto by_url =
        w->_sort_list(chans, QStringLiteral("desc"), [](const Channel& c) { return c.url; });
    ASSERT_EQ(by_url.size(), 3u);
    EXPECT_EQ(by_url[0].name, QStringLiteral("b"));
    EXPECT_EQ(by_url[1].name, QStringLiteral("c"));
    EXPECT_EQ(by_url[2].name, QStringLiteral("a"));
    const auto by_name = w->_sort_list(chans, QStringLiteral("asc"));
    EXPECT_EQ(by_name[0].name, QStringLiteral("a"));
    EXPECT_EQ(by_name[2].name, QStringLiteral("c"));

    const QStringList names{QStringLiteral("x|ch10"), QStringLiteral("y|ch9"),
                            QStringLiteral("z|ch1")};
    const auto after_bar = [](const QString& s) { return s.section(QLatin1Char('|'), 1); };
    EXPECT_EQ(
        w->_sort_list(names, QStringLiteral("natural_asc"), after_bar),
        (QStringList{QStringLiteral("z|ch1"), QStringLiteral("y|ch9"), QStringLiteral("x|ch10")}));
    EXPECT_EQ(w->_sort_list(names, QStringLiteral("playlist"), after_bar), names);
    EXPECT_EQ(
        w->_sort_list(names, QStringLiteral("desc")),
        (QStringList{QStringLiteral("z|ch1"), QStringLiteral("y|ch9"), QStringLiteral("x|ch10")}));
}

TEST_F(Browser, FillStepWithoutRowCountFillsTheNextRowsInOrder) {
    // The flat list: its rows come in the first step, not after a gathering of its channels.
    load(make_channels(60000, QString(), QStringLiteral("ch")));
    w->show_all_channels_flat();
    ASSERT_EQ(filled_rows(w->sidebar), MainWindow::SIDEBAR_FILL_FIRST);
    for (const std::optional<int> limit : {std::optional<int>(), std::optional<int>(0)}) {
        w->_sidebar_state->_sidebar_fill_timer->stop();
        const int before = filled_rows(w->sidebar);
        w->_fill_sidebar_chunk(limit);
        const int after = filled_rows(w->sidebar);
        EXPECT_GT(after, before);
        EXPECT_EQ(w->sidebar->item(after - 1)->text(), QStringLiteral("ch%1").arg(after - 1));
        if (after < 60000) {
            EXPECT_TRUE(w->sidebar->item(after)->text().isEmpty());
            EXPECT_TRUE(w->_sidebar_state->_sidebar_fill_timer->isActive());
        }
    }
}

// Back over a long flat list fills the same list again: its first screen is there at once, the
// scroll range spans every row from the start, and a place dragged to during the fill shows its
// rows.
TEST_F(Browser, ALongListRefilledByBackShowsRowsAtOnceAndScrollsOverAllOfThem) {
    const int n = 200000;
    load(make_channels(n, QString(), QStringLiteral("flat")));
    QScrollBar* bar = w->sidebar->verticalScrollBar();
    const auto top = [&] { return w->sidebar->indexAt(QPoint(2, 2)); };
    const auto top_row = [&] { return shown_row(w->sidebar, top()); };
    // The scroll range reaches the last row: scrolled to the end, it is the last one in view.
    const auto last_row_at_the_end = [&] {
        return shown_row(w->sidebar, row_at_the_end(w->sidebar)) == n - 1;
    };
    // The row at the top of the view shows its own channel.
    const auto top_filled = [&] {
        return top().data().toString() == QStringLiteral("flat%1").arg(top_row());
    };
    w->show_all_channels_flat();
    ASSERT_TRUE(wait_until([&] { return fill_done(*w); }, 120000));
    EXPECT_TRUE(last_row_at_the_end());
    w->sidebar->scrollToItem(w->sidebar->item(480), QAbstractItemView::PositionAtTop);

    const int row_h = w->sidebar->visualItemRect(w->sidebar->item(0)).height();
    w->on_back_clicked();
    // The range spans every row at once; the rows themselves are listed within a few turns.
    EXPECT_EQ(bar->maximum() + w->sidebar->viewport()->height(), n * row_h);
    EXPECT_EQ(top_row(), 0);
    EXPECT_TRUE(top_filled());
    ASSERT_TRUE(wait_until([&] { return shown_count(w->sidebar) == n; }, 60000));
    ASSERT_FALSE(fill_done(*w)) << "the fill ended too soon to be watched";
    EXPECT_TRUE(last_row_at_the_end());

    // The thumb dragged to the middle lands on the middle rows, and they are filled next.
    bar->setValue(bar->maximum() / 2);
    const int middle = top_row();
    EXPECT_NEAR(middle, n / 2, n / 100);
    ASSERT_TRUE(wait_until(top_filled, 60000));
    EXPECT_FALSE(fill_done(*w)) << "the rows in view were filled before the rest";
    EXPECT_EQ(top_row(), middle);

    ASSERT_TRUE(wait_until([&] { return fill_done(*w); }, 120000));
    spin(300); // the layout that follows the fill keeps the place
    EXPECT_EQ(shown_count(w->sidebar), n);
    EXPECT_EQ(top_row(), middle);
    EXPECT_TRUE(top_filled());
    const QListWidgetItem* last = w->sidebar->item(w->sidebar->count() - 1);
    EXPECT_EQ(last->text(), QStringLiteral("flat%1").arg(n - 1));
    EXPECT_EQ(last->data(browser::SidebarItemRoles::Url).toString(),
              QStringLiteral("http://host/flat/%1").arg(n - 1));
}

// Rows above the place dragged to during a fill get their own, taller heights when it ends:
// the same row stays at the top.
TEST_F(Browser, RowsThatWrapAboveThePlaceAFillWasScrolledToKeepItsTopRow) {
    const int n = 3000;
    std::vector<Channel> list = make_channels(n, QStringLiteral("A"), QStringLiteral("a"));
    for (int i = 0; i < n; i += 5)
        list[static_cast<size_t>(i)].name =
            QStringLiteral("a%1 rather long channel name that goes on and on, of the evening "
                           "programmes in high definition with subtitles")
                .arg(i);
    load(list);
    w->show_channels_for(QStringLiteral("A"));
    ASSERT_FALSE(fill_done(*w));
    ASSERT_EQ(w->sidebar->count(), n);
    // The fill is stepped by hand; the turn that opens the list at its top is let run first.
    w->_sidebar_state->_sidebar_fill_timer->stop();
    spin(20);
    w->_sidebar_state->_sidebar_fill_timer->stop();
    ASSERT_FALSE(fill_done(*w));
    QScrollBar* bar = w->sidebar->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    const int middle = w->sidebar->indexAt(QPoint(2, 2)).row();
    ASSERT_GT(middle, n / 4);
    const int into = -w->sidebar->visualRect(w->sidebar->model()->index(middle, 0)).top();
    while (!fill_done(*w)) {
        w->_sidebar_state->_sidebar_fill_timer->stop();
        w->_fill_sidebar_chunk();
    }
    spin(100);
    const QRect first = w->sidebar->visualItemRect(w->sidebar->item(0));
    const QRect second = w->sidebar->visualItemRect(w->sidebar->item(1));
    ASSERT_GT(first.height(), second.height()) << "the long names do not wrap";
    const QModelIndex top = w->sidebar->indexAt(QPoint(2, 2));
    EXPECT_EQ(top.row(), middle);
    EXPECT_EQ(-w->sidebar->visualRect(top).top(), into);
    EXPECT_EQ(top.data(browser::SidebarItemRoles::Url).toString(),
              QStringLiteral("http://host/a/%1").arg(middle));
}

// Names wrap over several lines, so the list never needs to scroll sideways.
TEST_F(Browser, LongNamesWrapWithoutASidewaysScrollBar) {
    std::vector<Channel> list;
    for (int i = 0; i < 40; ++i)
        list.emplace_back(
            QStringLiteral("A rather long channel name that goes on and on, number %1 "
                           "of the evening programmes in high definition")
                .arg(i),
            QStringLiteral("http://host/long/%1").arg(i), QStringLiteral("Long"));
    list.emplace_back(QStringLiteral("Short"), QStringLiteral("http://host/short"),
                      QStringLiteral("Long"));
    load(list);
    w->show_channels_for(QStringLiteral("Long"));
    ASSERT_TRUE(wait_until([&] { return fill_done(*w); }));
    spin(50);
    EXPECT_FALSE(w->sidebar->horizontalScrollBar()->isVisible());
    const QRect first = w->sidebar->visualItemRect(w->sidebar->item(0));
    EXPECT_LE(first.right(), w->sidebar->viewport()->width());
    const QList<QListWidgetItem*> shorts =
        w->sidebar->findItems(QStringLiteral("Short"), Qt::MatchExactly);
    ASSERT_EQ(shorts.size(), 1);
    // Over several lines, a long name's row is taller than a one-line row.
    EXPECT_GT(first.height(), w->sidebar->visualItemRect(shorts.front()).height());
}
// The first list of a fresh window is measured before its scroll bar shows: its rows still fit
// beside the scroll bar, with no sideways scrolling.
TEST_F(Browser, RowsFitBesideTheScrollBarThatTheirListBrings) {
    ASSERT_FALSE(w->sidebar->verticalScrollBar()->isVisible());
    load(make_channels(100, QStringLiteral("A"), QStringLiteral("a")));
    w->show_channels_for(QStringLiteral("A"));
    ASSERT_TRUE(wait_until([&] { return fill_done(*w); }));
    spin(50);
    ASSERT_TRUE(w->sidebar->verticalScrollBar()->isVisible());
    EXPECT_FALSE(w->sidebar->horizontalScrollBar()->isVisible());
    EXPECT_EQ(w->sidebar->horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(w->sidebar->visualItemRect(w->sidebar->item(0)).right(),
              w->sidebar->viewport()->width());
}
