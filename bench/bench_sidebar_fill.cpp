// The sidebar with 100,000 channels: how long the event loop waits at most while the category
// list is shown and a 20,000-channel category is opened, and how soon its first rows are listed.
#include "bench_playlist.h"
#include "browser/browser_state.h"
#include "browser/channel_model.h"
#include "browser/sidebar_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/runtime.h"
#include "support/fake_prompter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    QTemporaryDir home;
    isolate_home(home);
    runtime::use_c_numeric_locale();
    QApplication app(argc, argv);
    FakePrompter fake;
    FakePrompter::Installed installed(fake);

    MainWindow w;
    w.resize(1200, 800);
    w.show();
    const QList<Channel> list = big_playlist();
    w._browser->channels.assign(list.cbegin(), list.cend());
    browser::ChannelGroups g = browser::group_channels(w._browser->channels);
    w._browser->channels_by_category = std::move(g.channels_by_category);
    w._browser->categories = g.categories;
    w._browser->only_default_category = g.only_default_category;
    w._sidebar_state->channel_sort_order = "natural_asc";

    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    double longest_ms = 0;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest_ms = std::max(longest_ms, (now - last) / 1e6);
        last = now;
    });
    tick.start();

    double categories_ms = 0, first_rows_ms = 0, full_ms = 0;
    int first_rows = 0;
    QElapsedTimer open_clock;
    QTimer::singleShot(0, [&] {
        QElapsedTimer t;
        t.start();
        w.show_categories();
        categories_ms = t.nsecsElapsed() / 1e6;
        QTimer::singleShot(100, [&] {
            open_clock.start();
            w.show_channels_for(QStringLiteral("Big"));
            first_rows_ms = open_clock.nsecsElapsed() / 1e6;
            first_rows = w.sidebar->count();
            QTimer* done = new QTimer(&w);
            done->setInterval(0);
            QObject::connect(done, &QTimer::timeout, [&, done] {
                if (!w._sidebar_state->_sidebar_fill_items.empty())
                    return;
                full_ms = open_clock.nsecsElapsed() / 1e6;
                done->stop();
                app.quit();
            });
            done->start();
        });
    });
    app.exec();
    std::printf("category list (401 categories): %.1f ms\n", categories_ms);
    std::printf("20,000-channel category (natural order): first %d rows listed after %.1f ms; "
                "all %d rows after %.1f ms\n",
                first_rows, first_rows_ms, static_cast<int>(w.sidebar->count()), full_ms);
    std::printf("longest gap between event-loop iterations: %.1f ms\n", longest_ms);
    return 0;
}
