// The channel logo queue of the window against the loopback server: at most five loaders, one
// fetch per URL, the default logo for failures, clearing while loaders run, rows that leave
// the list; and the shaping of logos into the 48 x 28 channel icon.
#include "browser/browser_nav.h"
#include "browser/browser_state.h"
#include "browser/search_state.h"
#include "browser/sidebar_state.h"
#include "guide/sidebar_epg_card.h"
#include "logos/icon_loader.h"
#include "logos/logo_state.h"
#include "support/test_http_server.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) {
    return QString::fromUtf8(s);
}

// Encodes a plain red picture in memory. QImage::save writes to a QBuffer here, which has no file
// name to take a suffix from, so the format has to be named.
QByteArray image_bytes(int w, int h, const char* format = "PNG") {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return out;
}

// Builds the route for a picture. The bytes go in as base64 because a JSON string can't carry raw
// binary data. A delay of 0 leaves "delay_headers" out altogether.
nlohmann::ordered_json image_route(int w, int h, double delay = 0) {
    nlohmann::ordered_json r = {{"body_b64", image_bytes(w, h).toBase64().toStdString()},
                                {"headers", {{"Content-Type", "image/png"}}}};
    if (delay > 0)
        r["delay_headers"] = delay;
    return r;
}

// Gives the first size the icon lists. A null icon lists none, and calling first() on an empty
// list is not allowed, so it yields an invalid QSize that matches no expected size.
QSize icon_size(const QIcon& icon) {
    const QList<QSize> sizes = icon.availableSizes();
    return sizes.isEmpty() ? QSize() : sizes.first();
}

TEST(ChannelIcon, ShapesIntoTheBoxKeepingTheAspect) {
    // Pairs of input and expected size. The scale is the smaller of 48/width and 28/height: 200 x
    // 50 gives min(0.24, 0.56) = 0.24 and so 48 x 12, while 16 x 16 is enlarged by 1.75 to 28 x
    // 28.
    const std::pair<QSize, QSize> cases[] = {
        {{48, 28}, {48, 28}}, {{96, 56}, {48, 28}},  {{100, 100}, {28, 28}},
        {{16, 16}, {28, 28}}, {{200, 50}, {48, 12}}, {{300, 100}, {48, 16}},
    };
    for (const auto& [in, out] : cases) {
        QPixmap p(in);
        p.fill(Qt::blue);
        const std::optional<QIcon> icon = MainWindow::_make_channel_icon(p);
        ASSERT_TRUE(icon) << in.width() << "x" << in.height();
        EXPECT_EQ(icon_size(*icon), out) << in.width() << "x" << in.height();
    }
    EXPECT_FALSE(MainWindow::_make_channel_icon(QPixmap()));

    QTemporaryDir dir;
    // JPEG data under a .png name: the icon must come from what the file contains, not from its
    // suffix.
    const QString jpeg_as_png = dir.filePath(S("logo.png"));
    QFile f(jpeg_as_png);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(image_bytes(96, 56, "JPEG"));
    // Closing flushes QFile's buffer. The function under test opens the path by itself and would
    // otherwise find the file incomplete.
    f.close();
    const std::optional<QIcon> from_file = MainWindow::_make_channel_icon(jpeg_as_png);
    ASSERT_TRUE(from_file);
    EXPECT_EQ(icon_size(*from_file), QSize(48, 28));
    // Opening for writing is enough to create the file, which stays at zero bytes.
    QFile empty(dir.filePath(S("empty.png")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile text(dir.filePath(S("text.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not an image");
    text.close();
    for (const QString& bad :
         {dir.filePath(S("missing.png")), empty.fileName(), text.fileName(), QString()})
        EXPECT_FALSE(MainWindow::_make_channel_icon(bad)) << bad.toStdString();
}

class LogoQueue : public WindowTest {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // server that didn't start.
        ASSERT_TRUE(server.running());
        WindowTest::SetUp();
        open_window();
    }
    // Appends a row that starts with the default logo, as a baseline for telling whether the queue
    // touched it. The list owns the item after addItem; deleting the item also takes it out of the
    // list.
    QListWidgetItem* add_row(const QString& text) {
        auto* item = new QListWidgetItem(text);
        if (w->_logos->default_icon)
            item->setIcon(*w->_logos->default_icon);
        w->sidebar->addItem(item);
        return item;
    }
    // Counts the requests for exactly this path; each comparison adds 0 or 1.
    int hits(const QString& path) const {
        int n = 0;
        for (const auto& r : server.requests())
            n += r["path"] == path.toStdString();
        return n;
    }
    // Both parts are needed: the queue is already empty while the last loaders still run. It is
    // also true before anything has been queued, so a test must queue first or wait for a result
    // as well.
    bool idle() const {
        return w->_logos->icon_queue.empty() && w->_logos->active_loaders.isEmpty();
    }
    // Copies of a QIcon share one cache key, so an equal key means the very same icon and not just
    // a similar picture. The default icon must exist, since it is dereferenced unchecked.
    qint64 default_key() const { return w->_logos->default_icon->cacheKey(); }
    TestHttpServer server;
};

TEST_F(LogoQueue, AtMostFiveLoadersOldestFirstAndTheTimerStopsWhenDone) {
    ASSERT_TRUE(w->_logos->default_icon) << "default.png is a resource of the program";
    std::vector<QListWidgetItem*> items;
    for (int i = 0; i < 12; ++i) {
        const QString path = S("/logo/%1.png").arg(i);
        // The delay keeps loaders running long enough for the polling below to see them overlap.
        server.set_route(path, image_route(100, 100, 0.3));
        items.push_back(add_row(S("ch%1").arg(i)));
        w->queue_icon(server.url(path), items.back());
    }
    EXPECT_FALSE(w->_logos->icon_queue_timer->isActive()); // queueing alone never starts it
    w->start_icon_queue();
    ASSERT_TRUE(w->_logos->icon_queue_timer->isActive());
    EXPECT_EQ(w->_logos->icon_queue_timer->interval(), MainWindow::ICON_QUEUE_TICK_MS);

    // The condition is polled, so it also serves as the probe: it keeps the highest loader count
    // seen and notes each URL the first time it shows up as active.
    int most = 0;
    QStringList started;
    ASSERT_TRUE(wait_until([&] {
        most = std::max(most, static_cast<int>(w->_logos->active_loaders.size()));
        for (const QString& url : w->_logos->active_loaders.keys())
            if (!started.contains(url))
                started << url;
        return idle();
    }));
    EXPECT_EQ(most, 5);
    ASSERT_EQ(started.size(), 12);
    EXPECT_EQ(started.mid(0, 5).size(), 5);
    // Only membership among the first five is checked, because keys() need not list URLs in the
    // order their loaders started.
    for (int i = 0; i < 5; ++i) // the first five URLs start first
        EXPECT_TRUE(started.mid(0, 5).contains(server.url(S("/logo/%1.png").arg(i))));
    // The timer may still be active at the moment the queue turns idle, so its stop gets a wait of
    // its own.
    EXPECT_TRUE(wait_until([&] { return !w->_logos->icon_queue_timer->isActive(); }, 500));
    for (QListWidgetItem* item : items) {
        EXPECT_EQ(icon_size(item->icon()), QSize(28, 28)) << item->text().toStdString();
        // The size alone would not rule out a default logo that happens to be 28 x 28.
        EXPECT_NE(item->icon().cacheKey(), default_key());
    }
    EXPECT_EQ(w->_logos->channel_icons.size(), 12);

    // A known logo is given at once, without queue or loader.
    QListWidgetItem* again = add_row(S("again"));
    w->queue_icon(server.url(S("/logo/3.png")), again);
    EXPECT_EQ(again->icon().cacheKey(),
              w->_logos->channel_icons[server.url(S("/logo/3.png"))].cacheKey());
    EXPECT_TRUE(w->_logos->icon_queue.empty());
    EXPECT_TRUE(w->_logos->pending_items.isEmpty());
    w->start_icon_queue();
    EXPECT_FALSE(w->_logos->icon_queue_timer->isActive());
}

TEST_F(LogoQueue, SharedUrlIsFetchedOnceAndFailuresGiveTheDefaultLogo) {
    server.set_route(S("/shared.png"), image_route(200, 50, 0.2));
    server.set_route(S("/broken.png"), {{"status", 404}, {"body", "gone"}});
    server.set_route(S("/notimage.png"), {{"body", "<html>no</html>"}});
    std::vector<QListWidgetItem*> shared;
    for (int i = 0; i < 100; ++i) {
        shared.push_back(add_row(S("s%1").arg(i)));
        w->queue_icon(server.url(S("/shared.png")), shared.back());
    }
    QListWidgetItem* broken = add_row(S("broken"));
    // Without an icon to begin with, the default logo found on this row later can only have been
    // set by the failure handling.
    broken->setIcon(QIcon());
    w->queue_icon(server.url(S("/broken.png")), broken);
    QListWidgetItem* not_image = add_row(S("not image"));
    w->queue_icon(server.url(S("/notimage.png")), not_image);
    QListWidgetItem* no_logo = add_row(S("no logo"));
    // An empty URL adds nothing to the queue.
    w->queue_icon(QString(), no_logo);
    // One entry per distinct URL: the hundred shared rows count once, plus the broken one and the
    // one that isn't an image.
    EXPECT_EQ(w->_logos->icon_queue.size(), 3u);
    w->start_icon_queue();
    ASSERT_TRUE(wait_until([&] { return idle(); }));

    EXPECT_EQ(hits(S("/shared.png")), 1);
    for (QListWidgetItem* item : shared)
        EXPECT_EQ(icon_size(item->icon()), QSize(48, 12));
    EXPECT_EQ(broken->icon().cacheKey(), default_key());
    EXPECT_EQ(not_image->icon().cacheKey(), default_key());
    // A failure leaves no entry in the icon map. With one, the retry below would be answered from
    // the map and never reach the server.
    EXPECT_FALSE(w->_logos->channel_icons.contains(server.url(S("/broken.png"))));
    EXPECT_EQ(no_logo->icon().cacheKey(), default_key()); // untouched

    // A failed logo is asked for again by the next request for it.
    server.set_route(S("/broken.png"), image_route(48, 28));
    QListWidgetItem* retry = add_row(S("retry"));
    w->queue_icon(server.url(S("/broken.png")), retry);
    w->start_icon_queue();
    ASSERT_TRUE(wait_until([&] { return idle(); }));
    // The first fetch that got 404, and the retry.
    EXPECT_EQ(hits(S("/broken.png")), 2);
    EXPECT_EQ(icon_size(retry->icon()), QSize(48, 28));
}

TEST_F(LogoQueue, ClearingWhileLoadersRunDetachesThemAndRowsThatLeaveAreSkipped) {
    for (int i = 0; i < 7; ++i)
        server.set_route(S("/slow/%1.png").arg(i), image_route(48, 28, 0.4));
    std::vector<QListWidgetItem*> items;
    for (int i = 0; i < 7; ++i) {
        items.push_back(add_row(S("r%1").arg(i)));
        w->queue_icon(server.url(S("/slow/%1.png").arg(i)), items.back());
    }
    w->start_icon_queue();
    // Five of the seven URLs have a loader now and two still wait, so the clear meets both kinds.
    ASSERT_TRUE(wait_until([&] { return w->_logos->active_loaders.size() == 5; }, 3000));
    // A QPointer turns null when its object is deleted, so the loaders' lifetime can be watched
    // without prolonging it.
    QList<QPointer<IconLoader>> loaders;
    for (IconLoader* l : w->_logos->active_loaders.values())
        loaders << l;
    w->clear_icon_queue();
    EXPECT_FALSE(w->_logos->icon_queue_timer->isActive());
    EXPECT_TRUE(w->_logos->icon_queue.empty());
    EXPECT_TRUE(w->_logos->pending_items.isEmpty());
    EXPECT_EQ(w->_logos->_abandoned_loaders.size(), 5);
    // Their fetches complete and fill the cache folder, but no row and no icon map hears.
    ASSERT_TRUE(wait_until([&] {
        // A null pointer counts as done: that loader has already been deleted.
        for (const QPointer<IconLoader>& l : loaders)
            if (l && !l->isFinished())
                return false;
        return true;
    }));
    spin(300); // the cleanup 100 ms after the clear has run, and deletions with it
    for (QListWidgetItem* item : items)
        EXPECT_EQ(item->icon().cacheKey(), default_key());
    EXPECT_TRUE(w->_logos->channel_icons.isEmpty());
    // Five files for the five loaders that had started; the two URLs still waiting were dropped
    // without a fetch.
    EXPECT_EQ(QDir(w->_logos->icon_cache_dir).entryList(QDir::Files).size(), 5);
    w->clear_icon_queue(); // its cleanup releases what the first one still held
    ASSERT_TRUE(wait_until([&] { return w->_logos->_abandoned_loaders.size() == 0; }, 1000));
    // An empty holder doesn't prove that the objects are gone; the null pointers do.
    EXPECT_TRUE(wait_until(
        [&] {
            for (const QPointer<IconLoader>& l : loaders)
                if (l)
                    return false;
            return true;
        },
        1000));

    // A row deleted while it waits is skipped; another row of that URL still gets the logo.
    server.set_route(S("/two.png"), image_route(48, 28, 0.3));
    QListWidgetItem* stays = add_row(S("stays"));
    QListWidgetItem* goes = add_row(S("goes"));
    // The row that will be deleted is queued first, so the URL's entry begins with it and the
    // other row has to be reached past it.
    w->queue_icon(server.url(S("/two.png")), goes);
    w->queue_icon(server.url(S("/two.png")), stays);
    w->start_icon_queue();
    // No events are processed between the start and this line, so the row is gone before a logo
    // can be delivered to it.
    delete goes;
    ASSERT_TRUE(wait_until([&] { return idle(); }));
    EXPECT_EQ(icon_size(stays->icon()), QSize(48, 28));
    // The deleted row must not leave its bookkeeping entry behind either.
    EXPECT_TRUE(w->_logos->_pending_url_of.isEmpty());
}

// A loader whose `finished` is already queued when the list changes: it is freed exactly once,
// and nothing holds it afterwards (the 100 ms cleanup used to ask freed memory).
TEST_F(LogoQueue, ALoaderThatEndedJustBeforeAClearIsFreedOnceAndHeldByNobody) {
    server.set_route(S("/quick.png"), image_route(48, 28));
    QListWidgetItem* row = add_row(S("quick"));
    w->queue_icon(server.url(S("/quick.png")), row);
    w->start_icon_queue();
    ASSERT_TRUE(wait_until([&] { return w->_logos->active_loaders.size() == 1; }, 3000));
    QPointer<IconLoader> loader = w->_logos->active_loaders.begin().value();
    // Its thread ends while the GUI thread is busy: `iconReady` and `finished` wait in the queue.
    for (int i = 0; i < 300 && !loader->isFinished(); ++i)
        QThread::msleep(10);
    ASSERT_TRUE(loader->isFinished());
    w->clear_icon_queue();
    spin(30); // the queued signals are delivered; the 100 ms cleanup has not run yet
    EXPECT_TRUE(loader.isNull());
    EXPECT_EQ(w->_logos->_abandoned_loaders.size(), 0);
    EXPECT_FALSE(w->_logos->channel_icons.contains(server.url(S("/quick.png"))))
        << "a detached loader's report reaches nobody";
    // Together with the 30 ms above this passes the 100 ms cleanup, which must cope with a loader
    // that is already freed.
    spin(200);
    EXPECT_EQ(row->icon().cacheKey(), default_key());
}

TEST_F(LogoQueue, ChannelRowsAndSearchResultsAskForTheirLogos) {
    server.set_route(S("/a.png"), image_route(96, 56));
    server.set_route(S("/b.png"), image_route(16, 16));
    w->_browser->channels = {
        Channel(S("Alpha"), S("http://h/1"), S("News"), server.url(S("/a.png"))),
        Channel(S("Beta"), S("http://h/2"), S("News"), server.url(S("/b.png")))};
    browser::ChannelGroups g = browser::group_channels(w->_browser->channels);
    w->_browser->channels_by_category = std::move(g.channels_by_category);
    w->_browser->categories = g.categories;
    w->show_channels_for(S("News"));
    // Idle alone would already hold before the rows have asked for their logos, so the two
    // finished icons are awaited too.
    ASSERT_TRUE(wait_until([&] { return idle() && w->_logos->channel_icons.size() == 2; }));
    EXPECT_EQ(icon_size(row(S("Alpha"))->icon()), QSize(48, 28));
    EXPECT_EQ(icon_size(row(S("Beta"))->icon()), QSize(28, 28));

    // Search results take the known logos at once.
    w->show_search_results(S("alp"));
    ASSERT_TRUE(wait_until(
        [&] { return !w->_search->_scan_worker && w->_search->_pending_search_items.empty(); },
        3000));
    ASSERT_GE(w->sidebar->count(), 1);
    QListWidgetItem* hit = nullptr;
    for (int i = 0; i < w->sidebar->count(); ++i)
        if (w->sidebar->item(i)->text().contains(S("Alpha")))
            hit = w->sidebar->item(i);
    ASSERT_TRUE(hit);
    // The same key as in the map: the result row shares the icon the channel row loaded, and the
    // count below confirms there was no second fetch.
    EXPECT_EQ(hit->icon().cacheKey(), w->_logos->channel_icons[server.url(S("/a.png"))].cacheKey());
    EXPECT_EQ(hits(S("/a.png")), 1);
}

TEST_F(LogoQueue, ARowWithANowPlayingCardShowsItsLogoInTheCard) {
    server.set_route(S("/card.png"), image_route(96, 56));
    QListWidgetItem* item = add_row(S("card row"));
    // The card is attached before the logo is asked for, so the finished logo meets a row that
    // already has one.
    set_epg_card(item, w->_make_sidebar_epg_widget());
    w->queue_icon(server.url(S("/card.png")), item);
    w->start_icon_queue();
    ASSERT_TRUE(wait_until([&] { return idle(); }));
    ASSERT_TRUE(epg_card_of(item));
    EXPECT_FALSE(epg_card_of(item)->logo.isNull());
    // The list paints no icon of its own beneath the card.
    EXPECT_TRUE(item->icon().isNull());
    // icon() also returns a null icon for a value that is merely empty; an invalid variant shows
    // that the role holds nothing, not even the default logo from add_row.
    EXPECT_FALSE(item->data(Qt::DecorationRole).isValid());
}

TEST_F(LogoQueue, AFiveThousandChannelListLoadsItsLogosFiveAtATime) {
    nlohmann::ordered_json routes = nlohmann::ordered_json::object();
    std::vector<Channel> list;
    for (int i = 0; i < 400; ++i)
        routes["/many/" + std::to_string(i) + ".png"] = image_route(64, 64);
    server.set_routes(routes);
    // 5000 rows share 400 URLs: row 0, 400, 800 and so on use the same one, which makes 13 rows
    // each for logos 0 to 199 and 12 each for the rest.
    for (int i = 0; i < 5000; ++i)
        list.emplace_back(S("ch%1").arg(i), S("http://h/%1").arg(i), S("Big"),
                          server.url(S("/many/%1.png").arg(i % 400)));
    w->_browser->channels = list;
    browser::ChannelGroups g = browser::group_channels(w->_browser->channels);
    w->_browser->channels_by_category = std::move(g.channels_by_category);
    w->_browser->categories = g.categories;
    w->show_channels_for(S("Big"));
    int most = 0;
    ASSERT_TRUE(wait_until(
        [&] {
            most = std::max(most, static_cast<int>(w->_logos->active_loaders.size()));
            // The queue can run dry while rows are still being added, so the fill has to be
            // finished as well.
            return w->_sidebar_state->_sidebar_fill_items.empty() && idle();
        },
        60000));
    // An upper bound only: these routes have no delay, so polling may miss the moment when all
    // five run.
    EXPECT_LE(most, 5);
    EXPECT_EQ(w->sidebar->count(), 5000);
    EXPECT_EQ(w->_logos->channel_icons.size(), 400);
    // Samples eleven rows, 0 to 4990. The step is no multiple of 400, so they land on different
    // logos: row 499 uses logo 99, row 998 logo 198. Each 64 x 64 picture shrinks to 28 x 28.
    for (int i = 0; i < 5000; i += 499)
        EXPECT_EQ(icon_size(w->sidebar->item(i)->icon()), QSize(28, 28)) << i;
    int requests = 0;
    for (const auto& r : server.requests())
        requests += QString::fromStdString(r["path"]).startsWith(S("/many/"));
    EXPECT_EQ(requests, 400); // one fetch per logo, however many rows share it
}

} // namespace
