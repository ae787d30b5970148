// The guide views in the constructed window: now-playing cards on the visible sidebar rows
// under the source's offset, when they are refreshed, an index that arrives after the view
// asked for it, the row delegate, the stall watchdog, and the guide panel's place and colours.

#include "browser/browser_state.h"
#include "browser/channel_model.h"
#include "browser/sidebar_state.h"
#include "guide/epg_index.h"
#include "guide/epg_index_thread.h"
#include "guide/epg_item_delegate.h"
#include "guide/guide_state.h"
#include "guide/guide_views.h"
#include "guide/sidebar_epg_card.h"
#include "library/library_state.h"
#include "logos/logo_state.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/menu_state.h"
#include "platform/app_constants.h"
#include "platform/app_paths.h"
#include "support/fake_prompter.h"
#include "support/wait_until.h"
#include "theme/theme.h"
#include "xtream/xtream_state.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>

#include <climits>
#include <memory>

using Json = nlohmann::ordered_json;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

constexpr double H = 3600.0;
constexpr double M = 60.0;
constexpr double T = 1714564800.0; // 2024-05-01 12:00 UTC

QString hhmm(double epoch) {
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(epoch))
        .toString(QStringLiteral("HH:mm"));
}

// Programmes of uneven lengths, so that every offset shows other times.
EpgProgrammeList schedule() {
    return {{T - 5 * H, T - 3 * H, QStringLiteral("A"), {}},
            {T - 3 * H, T - 30 * M, QStringLiteral("B"), {}},
            {T - 30 * M, T + 20 * M, QStringLiteral("C"), {}},
            {T + 20 * M, T + 2 * H, QStringLiteral("D"), {}},
            {T + 2 * H, T + 2 * H + 45 * M, QStringLiteral("E"), {}},
            {T + 2 * H + 45 * M, T + 5 * H, QStringLiteral("F <b>bold</b>"), {}}};
}

EpgIndexData guide_data() {
    EpgIndexData d;
    auto list = std::make_shared<const EpgProgrammeList>(schedule());
    d.index.set(epg_channel_key(QStringLiteral("one.tv")), list);
    d.index.set(epg_channel_key(QStringLiteral("One Guide")), list);
    d.channel_names.set(QStringLiteral("one.tv"), QStringLiteral("One Guide"));
    return d;
}

std::vector<Channel> channels(int extra = 0) {
    std::vector<Channel> out;
    out.emplace_back(QStringLiteral("One"), QStringLiteral("http://h/1"), QStringLiteral("News"),
                     QString(), QStringLiteral("one.tv"));
    out.emplace_back(QStringLiteral("Two"), QStringLiteral("http://h/2"), QStringLiteral("News"),
                     QString(), QStringLiteral("two.tv"));
    for (int i = 0; i < extra; ++i)
        out.emplace_back(QStringLiteral("More %1").arg(i), QStringLiteral("http://h/m%1").arg(i),
                         QStringLiteral("News"));
    return out;
}

class GuideViews : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(get_config_dir()).removeRecursively();
        installed = std::make_unique<FakePrompter::Installed>(fake);
        w = std::make_unique<MainWindow>();
        w->resize(900, 600);
        w->show();
        w->_guide->_epg_clock = [this] { return now; };
    }
    void open_playlist(const Json& offset, bool with_index = true) {
        w->_update_config_value("savedPlaylists",
                                Json{{"Box", Json{{"mode", "url"},
                                                  {"value", "http://lists/box.m3u"},
                                                  {"epg_offset", offset}}}});
        w->current_playlist_key = QStringLiteral("Box");
        w->current_playlist_name = QStringLiteral("Box");
        if (with_index) {
            EpgIndexData d = guide_data();
            w->_guide->_epg_memory.install(QStringLiteral("playlist::Box"), std::move(d.index),
                                           std::move(d.channel_names), {});
        }
    }
    // The live catalogue of an Xtream account "Acc" with a 3-hour offset and its guide.
    void open_xtream_live() {
        w->_xtream->xtream_mode = true;
        w->_xtream->xtream_account = Json{{"name", "Acc"}, {"epg_offset", "3"}};
        w->_xtream->xtream_current_kind = QStringLiteral("live");
        EpgIndexData d = guide_data();
        w->_guide->_epg_memory.install(QStringLiteral("xtream::Acc"), std::move(d.index), {}, {});
    }
    // The list's "News" category opened; its rows may still be filling.
    void start_showing(const std::vector<Channel>& list) {
        w->_browser->channels = list;
        browser::ChannelGroups g = browser::group_channels(w->_browser->channels);
        w->_browser->channels_by_category = std::move(g.channels_by_category);
        w->_browser->categories = g.categories;
        w->_browser->only_default_category = g.only_default_category;
        w->show_channels_for(QStringLiteral("News"));
    }
    void show(const std::vector<Channel>& list) {
        start_showing(list);
        ASSERT_TRUE(wait_until([&] { return w->_sidebar_state->_sidebar_fill_items.empty(); }));
    }
    std::optional<SidebarEpgCard> card(int row) const { return epg_card_of(w->sidebar->item(row)); }
    QString card_name(int row) const { return card(row)->channel; }
    QString card_title(int row) const { return card(row)->event; }
    // Where the card's parts lie in the list's viewport, and whether the name fits its place.
    struct CardParts {
        QRect name, title, bar;
        bool name_fits = false;
    };
    CardParts card_parts(int row) const {
        const SidebarEpgCard c = *card(row);
        QListWidgetItem* item = w->sidebar->item(row);
        const QRect box = w->sidebar->visualItemRect(item);
        // Painted 3 px below the row's top, as wide as the row's own size says.
        const QPoint at = box.topLeft() + QPoint(0, 3);
        const EpgCardLayout l = epg_card_layout(c, item->sizeHint().width(), w->sidebar->font());
        return {l.channel.translated(at), l.event.translated(at), l.bar.translated(at),
                l.channel_fits};
    }

    double now = T + 10 * M;
    FakePrompter fake;
    std::unique_ptr<FakePrompter::Installed> installed;
    std::unique_ptr<MainWindow> w;
};

} // namespace

// The card and the guide's offset rule agree over the offsets -2, 0 and +3: the programme on
// now is the one whose shifted times hold the moment, and the card shows those shifted times.
TEST_F(GuideViews, CardsShowTheProgrammeOnNowUnderTheSourcesOffset) {
    struct Case {
        long long offset;
        const char* title;
        double shown_start, shown_end;
        int progress;
    };
    const Case cases[] = {
        {0, "C", T - 30 * M, T + 20 * M, 80},
        {-2, "E", T, T + 45 * M, 22},
        {3, "B", T, T + 150 * M, 6},
    };
    open_playlist(0);
    show(channels());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        open_playlist(c.offset);
        w->_refresh_visible_epg();
        const std::optional<SidebarEpgCard> cd = card(0);
        ASSERT_TRUE(cd);
        EXPECT_EQ(cd->channel, QStringLiteral("One"));
        EXPECT_EQ(cd->event, QString::fromUtf8(c.title));
        EXPECT_EQ(cd->start, hhmm(c.shown_start));
        EXPECT_EQ(cd->end, hhmm(c.shown_end));
        EXPECT_EQ(cd->progress, c.progress);
        // What any other view decides with the shared rule.
        const auto m = epg_find_now(schedule(), now, c.offset);
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(schedule()[m->index].title, QString::fromUtf8(c.title));
        EXPECT_EQ(epg_shifted_time(schedule()[m->index].start, c.offset), c.shown_start);
        // The channel without a guide stays a plain row.
        EXPECT_FALSE(card(1));
        EXPECT_EQ(w->sidebar->item(1)->text(), QStringLiteral("Two"));
        EXPECT_FALSE(w->sidebar->item(1)->sizeHint().isValid());
    }
}

TEST_F(GuideViews, ACardIsReusedWhileSomethingRunsAndRemovedWhenNothingDoes) {
    open_playlist(0);
    QPixmap logo(96, 96);
    logo.fill(Qt::red);
    w->_logos->default_icon = QIcon(logo);
    show(channels());
    const std::optional<SidebarEpgCard> first = card(0);
    ASSERT_TRUE(first);
    // The row's own icon went into the card, scaled into 48 x 28.
    EXPECT_TRUE(w->sidebar->item(0)->icon().isNull());
    EXPECT_EQ(first->logo.size(), QSize(28, 28));
    EXPECT_FALSE(w->sidebar->item(1)->icon().isNull());
    // Size: the viewport's width less 10, the row 6 px taller than the card.
    const int width = w->sidebar->viewport()->width() - 10;
    EXPECT_EQ(w->sidebar->item(0)->sizeHint(),
              QSize(width, epg_card_layout(*first, width, w->sidebar->font()).height + 6));

    now = T + 30 * M; // D now
    w->_refresh_visible_epg();
    // The same card, brought up to date: the logo it took stays.
    ASSERT_TRUE(card(0));
    EXPECT_EQ(card(0)->logo.cacheKey(), first->logo.cacheKey());
    EXPECT_EQ(card(0)->event, QStringLiteral("D"));
    EXPECT_EQ(card(0)->start, hhmm(T + 20 * M));

    // The last programme's title is kept as text, never read as markup.
    now = T + 3 * H;
    w->_refresh_visible_epg();
    EXPECT_EQ(card(0)->event, QStringLiteral("F <b>bold</b>"));

    now = T + 6 * H; // after the guide's end
    w->_refresh_visible_epg();
    QListWidgetItem* row = w->sidebar->item(0);
    EXPECT_FALSE(card(0));
    EXPECT_EQ(row->text(), QStringLiteral("One"));
    EXPECT_FALSE(row->sizeHint().isValid());
    // A playlist row without a logo gets the default icon back.
    EXPECT_FALSE(row->icon().isNull());
}

// A widget on a row (none of the program's) goes: the row shows its card or its plain form.
TEST_F(GuideViews, AForeignRowWidgetGivesWayToACardOrGoes) {
    open_playlist(0);
    show(channels());
    w->sidebar->setItemWidget(w->sidebar->item(0), new QLabel(QStringLiteral("not a card")));
    w->sidebar->setItemWidget(w->sidebar->item(1), new QLabel(QStringLiteral("not a card")));
    w->_refresh_visible_epg();
    EXPECT_TRUE(card(0));
    EXPECT_EQ(w->sidebar->itemWidget(w->sidebar->item(0)), nullptr);
    EXPECT_FALSE(card(1));
    EXPECT_EQ(w->sidebar->itemWidget(w->sidebar->item(1)), nullptr);
}

TEST_F(GuideViews, XtreamLiveRowsUseTheAccountsOffsetAndRowData) {
    open_xtream_live();
    w->_browser->showing_categories = false;
    w->sidebar->clear();
    auto* item = new QListWidgetItem(QStringLiteral("Shown name"));
    item->setData(browser::SidebarItemRoles::Name, QStringLiteral("Item"));
    item->setData(browser::SidebarItemRoles::Record,
                  QVariantMap{{QStringLiteral("tvg_id"), QString()},
                              {QStringLiteral("name"), QStringLiteral("One Guide")},
                              {QStringLiteral("logo"), QStringLiteral("http://h/l.png")}});
    w->sidebar->addItem(item);
    w->_refresh_visible_epg();
    const std::optional<SidebarEpgCard> cd = card(0);
    ASSERT_TRUE(cd);
    EXPECT_EQ(cd->channel, QStringLiteral("Item"));
    EXPECT_EQ(cd->event, QStringLiteral("B"));

    // Nothing on any more: no icon comes back for a row whose logo the logo queue brings, and
    // none in an account without one either.
    now = T + 9 * H;
    w->_refresh_visible_epg();
    EXPECT_FALSE(epg_card_of(item));
    EXPECT_EQ(item->text(), QStringLiteral("Item"));
    EXPECT_TRUE(item->icon().isNull());
}

// A long item list is listed after the turn that has it: the guide of its first rows comes
// with them, not only on the next scroll.
TEST_F(GuideViews, AnXtreamListMadeInLaterTurnsShowsTheGuideOfItsFirstRows) {
    open_xtream_live();
    w->_sidebar_state->channel_sort_order = "natural_asc";
    Json items = Json::array();
    for (int i = 0; i < MainWindow::SIDEBAR_SORT_ON_WORKER_FROM + 100; ++i)
        items.push_back({{"name", "One Guide"},
                         {"url", "http://h/" + std::to_string(i)},
                         {"kind", "live"},
                         {"id", i}});
    w->_render_xtream_items(items);
    ASSERT_EQ(w->sidebar->count(), 0);
    ASSERT_TRUE(wait_until([&] { return w->sidebar->count() > 0; }, 30000));
    // The guide comes in the turn after the rows.
    ASSERT_TRUE(wait_until([&] { return card(0).has_value(); }, 2000));
    EXPECT_EQ(card(0)->event, QStringLiteral("B"));
}

TEST_F(GuideViews, AnOffsetThatIsNoNumberEndsTheRefreshBeforeAnyRow) {
    open_playlist("soon");
    CaptureStdout();
    show(channels());
    const std::string out = GetCapturedStdout();
    EXPECT_FALSE(card(0));
    EXPECT_TRUE(w->sidebar->updatesEnabled());
    EXPECT_NE(out.find("[EPG] Sidebar guide refresh failed: "), std::string::npos);
}

TEST_F(GuideViews, NothingRefreshesWhileCategoriesAreListed) {
    open_playlist(0);
    show(channels());
    w->show_categories();
    ASSERT_TRUE(w->_browser->showing_categories);
    const QString text = w->sidebar->item(0)->text();
    w->_refresh_visible_epg();
    w->_on_visible_epg_refresh_timer();
    w->_on_sidebar_scroll_epg();
    EXPECT_FALSE(w->_guide->_epg_scroll_timer->isActive());
    EXPECT_FALSE(card(0));
    EXPECT_EQ(w->sidebar->item(0)->text(), text);
}

TEST_F(GuideViews, AResizedSidebarRefreshesItsCards) {
    open_playlist(0);
    w->resize(900, 300);
    show(channels(50));
    ASSERT_TRUE(wait_until([&] { return !w->_guide->_epg_scroll_timer->isActive(); }, 2000));
    QResizeEvent resized(QSize(200, 300), w->sidebar->viewport()->size());
    QCoreApplication::sendEvent(w->sidebar->viewport(), &resized);
    EXPECT_TRUE(w->_guide->_epg_scroll_timer->isActive());
}

TEST_F(GuideViews, ScrollingRefreshesOnce120MsAfterTheLastStep) {
    open_playlist(0);
    w->resize(900, 300);
    show(channels(300));
    ASSERT_EQ(card(0)->event, QStringLiteral("C"));
    QScrollBar* bar = w->sidebar->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 20);
    // The refresh that the list's first resize asks for has run.
    ASSERT_TRUE(wait_until([&] { return !w->_guide->_epg_scroll_timer->isActive(); }, 2000));
    QSignalSpy fired(w->_guide->_epg_scroll_timer, &QTimer::timeout);
    now = T + 30 * M;

    {
        // Set without starting a search.
        const QSignalBlocker quiet(w->searchEdit);
        w->searchEdit->setText(QStringLiteral("  x "));
        bar->setValue(5);
        EXPECT_FALSE(w->_guide->_epg_scroll_timer->isActive());
        w->searchEdit->setText(QStringLiteral("   "));
    }
    for (int i = 1; i <= 10; ++i) {
        bar->setValue(i < 10 ? i * 2 : 0);
        spin(50);
    }
    EXPECT_EQ(fired.count(), 0);
    ASSERT_TRUE(wait_until([&] { return fired.count() >= 1; }, 1000));
    EXPECT_EQ(card(0)->event, QStringLiteral("D"));
    spin(300);
    EXPECT_EQ(fired.count(), 1);
}

// A card on a row outside the refreshed range keeps its content until a pass reaches the row
// again: a card costs the list nothing while its row is out of view.
TEST_F(GuideViews, RowsOutsideTheRefreshedRangeKeepTheirCardsUntilAPassReachesThem) {
    open_playlist(0);
    w->resize(900, 300);
    show(channels(300));
    ASSERT_TRUE(card(0));
    spin(50);
    w->sidebar->verticalScrollBar()->setValue(w->sidebar->verticalScrollBar()->maximum());
    spin(50);
    const auto [first, last] = w->_visible_row_range();
    ASSERT_GT(first, 0);
    now = T + 30 * M; // D now
    w->_refresh_visible_epg();
    ASSERT_TRUE(card(0));
    EXPECT_EQ(card(0)->event, QStringLiteral("C"));
    // The pass names only the rows of its range.
    for (const QPersistentModelIndex& at : std::as_const(w->_guide->_epg_card_rows))
        EXPECT_GE(at.row(), first);
    w->sidebar->verticalScrollBar()->setValue(0);
    spin(50);
    w->_refresh_visible_epg();
    EXPECT_EQ(card(0)->event, QStringLiteral("D"));
    EXPECT_EQ(w->_guide->_epg_card_rows.size(), 1);
}

// Every row of a long list with a programme on now, so that every refreshed row carries a card.
// Each channel has its own programme (title, times and progress), so that a card shows which row
// it was filled for.
class LongGuidedList : public GuideViews {
protected:
    void SetUp() override {
        GuideViews::SetUp();
        open_playlist(0, false);
        const std::vector<Channel> list = channels(400);
        EpgIndex index;
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            // Started 1 to 40 minutes before `now`.
            const double start = now - (i % 40 + 1) * M;
            own[list[i].name] = {start, now + 50 * M, QStringLiteral("Show %1").arg(i), {}};
            index.set(epg_channel_key(list[i].name), std::make_shared<const EpgProgrammeList>(
                                                         EpgProgrammeList{own[list[i].name]}));
        }
        w->_guide->_epg_memory.install(QStringLiteral("playlist::Box"), std::move(index), {}, {});
        w->resize(900, 300);
        show(list);
        bar = w->sidebar->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 300);
        spin(50);
    }
    // The list scrolled so that `row` is its top row.
    void scroll_to_row(int row) {
        row = std::clamp(row, 0, w->sidebar->count() - 1);
        bar->setValue(bar->value() + w->sidebar->visualItemRect(w->sidebar->item(row)).top());
    }
    void scroll_by_rows(int rows) { scroll_to_row(w->_visible_row_range(0).first + rows); }
    // The programme on now of each channel, by name.
    QHash<QString, EpgProgramme> own;
    QScrollBar* bar = nullptr;
};

// Placing cards leaves the list a layout to do. A scroll step taken before it ran must still
// give the rows in view: measured on the old places, the top probe missed and the range began at
// row 0, which put cards on every row above the view at once.
TEST_F(LongGuidedList, TheRangeIsMeasuredOnTheListsCurrentLayout) {
    for (const int jump : {150, -120, 200, -200}) {
        SCOPED_TRACE(jump);
        w->_refresh_visible_epg();
        const auto [shown_first, shown_last] = w->_visible_row_range(0);
        scroll_by_rows(jump);
        const auto [first, last] = w->_visible_row_range(0);
        EXPECT_GT(first, 0);
        EXPECT_NEAR(first, shown_first + jump, 8);
        EXPECT_LE(last - first, shown_last - shown_first + 8);
        spin(30);
    }
}

// A row that came into view gets a card that shows its own channel and nothing of a row that
// had a card before.
TEST_F(LongGuidedList, RowsThatCameIntoViewShowTheirOwnCards) {
    int marked = 0;
    QPixmap logo(48, 28);
    logo.fill(Qt::red);
    for (int row = 0; row < w->sidebar->count(); ++row)
        if (std::optional<SidebarEpgCard> c = card(row)) {
            w->_set_sidebar_epg_icon(*c, logo);
            set_epg_card(w->sidebar->item(row), *c);
            ++marked;
        }
    ASSERT_GT(marked, 0);
    w->_logos->default_icon = QIcon();
    for (int row = 0; row < w->sidebar->count(); ++row)
        w->sidebar->item(row)->setIcon(QIcon());
    scroll_to_row(300);
    spin(30);
    w->_refresh_visible_epg();
    const auto [first, last] = w->_visible_row_range();
    ASSERT_GT(first, marked);
    for (int row = first; row <= last; ++row) {
        const std::optional<SidebarEpgCard> c = card(row);
        ASSERT_TRUE(c) << row;
        EXPECT_EQ(c->channel, w->sidebar->item(row)->text()) << row;
        EXPECT_TRUE(c->logo.isNull()) << row;
    }
}

// A refresh that runs while the list still has a layout to do (cards were just placed, then the
// list scrolled) gives cards to the rows in view and the buffer around them only: measured on the
// old places, its range began at row 0 and every row above the view got a card.
TEST_F(LongGuidedList, ARefreshBeforeThePendingLayoutCardsOnlyTheRowsAroundTheView) {
    // The most rows the view can show: plain rows, before any of them grows into a card.
    const int plain_height = w->sidebar->sizeHintForRow(w->sidebar->count() - 1);
    ASSERT_GT(plain_height, 0);
    const int fit = w->sidebar->viewport()->height() / plain_height + 1;
    for (const int jump : {150, -120, 200, -200}) {
        SCOPED_TRACE(jump);
        w->_refresh_visible_epg();
        scroll_by_rows(jump);
        w->_refresh_visible_epg();
        spin(30);
        const auto [first, last] = w->_visible_row_range(0);
        ASSERT_GT(first, 8);
        // The rows this pass gave a card: the rows in view and around them, none far above.
        QSet<int> refreshed;
        for (const QPersistentModelIndex& at : std::as_const(w->_guide->_epg_card_rows))
            refreshed.insert(at.row());
        int carded = 0;
        for (int row = 0; row < w->sidebar->count(); ++row) {
            const bool has_card = refreshed.contains(row);
            if (has_card) {
                EXPECT_TRUE(card(row)) << row;
            }
            carded += has_card ? 1 : 0;
            if (row >= first && row <= last) {
                EXPECT_TRUE(has_card) << row;
            } else if (row < first - 8 || row > first + fit + 8) {
                EXPECT_FALSE(has_card) << row;
            }
        }
        EXPECT_LE(carded, fit + 16);
    }
}

// The rows that came into view show their own programme, times and progress, and no widget is
// made for any card.
TEST_F(LongGuidedList, ACardShowsItsRowsProgrammeAndNoWidgetIsMade) {
    const auto widgets = [&] { return w->sidebar->viewport()->findChildren<QWidget*>().size(); };
    const qsizetype widgets_before = widgets();
    scroll_to_row(100);
    spin(30);
    w->_refresh_visible_epg();
    spin(30);
    const auto [old_first, old_last] = w->_visible_row_range();
    scroll_to_row(200);
    spin(30);
    w->_refresh_visible_epg();
    const auto [first, last] = w->_visible_row_range();
    ASSERT_GT(first, old_last);
    for (int row = first; row <= last; ++row) {
        SCOPED_TRACE(row);
        const std::optional<SidebarEpgCard> c = card(row);
        ASSERT_TRUE(c);
        const QString name = w->sidebar->item(row)->text();
        ASSERT_TRUE(own.contains(name));
        const EpgProgramme p = own.value(name);
        EXPECT_EQ(c->channel, name);
        EXPECT_EQ(c->event, p.title);
        EXPECT_EQ(c->start, hhmm(p.start));
        EXPECT_EQ(c->end, hhmm(p.stop));
        EXPECT_EQ(c->progress, static_cast<int>((now - p.start) / (p.stop - p.start) * 100.0));
    }
    EXPECT_EQ(widgets(), widgets_before);
}

// A card row that comes back into view shows its card at once, not its plain form until the
// scroll debounce has run.
TEST_F(LongGuidedList, ACardRowScrolledBackShowsItsCardAtOnce) {
    w->_refresh_visible_epg();
    ASSERT_TRUE(card(0));
    scroll_to_row(200);
    spin(30);
    w->_refresh_visible_epg();
    bar->setValue(0);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->_guide->_epg_scroll_timer->isActive());
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const QString name = w->sidebar->item(row)->text();
        ASSERT_TRUE(card(row));
        EXPECT_EQ(card_name(row), name);
        EXPECT_EQ(card_title(row), own.value(name).title);
    }
}

// A 150-character name on a card row: the card's name, programme line and progress bar all lie
// inside the row, and the whole name shows, while the list fills and after.
TEST_F(GuideViews, ACardWithAVeryLongNameStaysInsideItsRow) {
    open_playlist(0);
    QString long_name;
    while (long_name.size() < 150)
        long_name += QStringLiteral("Internationalbroadcastingcorporation ");
    long_name = long_name.left(150).trimmed();
    std::vector<Channel> list = channels(3000);
    list[0].name = long_name;
    EpgIndexData d = guide_data();
    d.index.set(epg_channel_key(long_name), std::make_shared<const EpgProgrammeList>(schedule()));
    w->_guide->_epg_memory.install(QStringLiteral("playlist::Box"), std::move(d.index),
                                   std::move(d.channel_names), {});
    start_showing(list);
    int row = -1;
    const auto long_row = [&] {
        for (int r = 0; r < w->sidebar->count(); ++r)
            if (w->sidebar->item(r)->data(browser::SidebarItemRoles::Name).toString() == long_name)
                return r;
        return -1;
    };
    ASSERT_TRUE(wait_until([&] {
        row = long_row();
        return row >= 0;
    }));
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        w->_refresh_visible_epg();
        QCoreApplication::processEvents();
        ASSERT_TRUE(card(row));
        EXPECT_EQ(card_name(row), long_name);
        const QRect box = w->sidebar->visualItemRect(w->sidebar->item(row));
        const CardParts parts = card_parts(row);
        EXPECT_TRUE(box.contains(parts.name)) << "name";
        EXPECT_TRUE(box.contains(parts.title)) << "title";
        EXPECT_TRUE(box.contains(parts.bar)) << "bar";
        EXPECT_TRUE(parts.name_fits) << "the whole name shows";
        EXPECT_LE(parts.name.bottom(), parts.title.top());
        EXPECT_LE(parts.title.bottom(), parts.bar.top());
    };
    if (!w->_sidebar_state->_sidebar_fill_items.empty())
        check("while the list fills");
    ASSERT_TRUE(wait_until([&] { return w->_sidebar_state->_sidebar_fill_items.empty(); }));
    spin(50);
    check("after the fill");
}

TEST_F(GuideViews, TheMinuteTickKeepsCardsCurrent) {
    open_playlist(0);
    show(channels());
    ASSERT_EQ(card(0)->event, QStringLiteral("C"));
    EXPECT_EQ(w->_guide->_visible_epg_refresh_timer->interval(), 60000);
    EXPECT_TRUE(w->_guide->_visible_epg_refresh_timer->isActive());
    now = T + 30 * M;
    w->_guide->_visible_epg_refresh_timer->start(10);
    EXPECT_TRUE(wait_until([&] { return card(0)->event == QStringLiteral("D"); }, 2000));
}

// The recent-streams list gets its cards as soon as it is filled, not at the next tick.
TEST_F(GuideViews, TheRecentStreamsListShowsItsCardsAtOnce) {
    open_playlist(0);
    w->_library->recent_channels = Json::array(
        {{{"name", "One Guide"}, {"url", "http://h/1"}}, {{"name", "Two"}, {"url", "http://h/2"}}});
    w->show_recent_channels();
    ASSERT_EQ(w->sidebar->count(), 2);
    ASSERT_TRUE(card(0));
    EXPECT_EQ(card(0)->event, QStringLiteral("C"));
    EXPECT_FALSE(card(1));
}

// A recent row carries its channel's logo into its card: the one stored with the entry, else
// the loaded playlist's channel of that address. A card without a logo keeps no empty place.
TEST_F(GuideViews, RecentCardsShowTheirLogosOrNoLogoPlace) {
    open_playlist(0);
    QPixmap red(64, 64), blue(64, 64);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    w->_logos->channel_icons.insert(QStringLiteral("http://h/one.png"), QIcon(red));
    w->_logos->channel_icons.insert(QStringLiteral("http://h/stored.png"), QIcon(blue));
    w->_browser->channels = {Channel(QStringLiteral("One"), QStringLiteral("http://h/1"),
                                     QStringLiteral("News"), QStringLiteral("http://h/one.png"),
                                     QStringLiteral("one.tv"))};
    w->_library->recent_channels = Json::array(
        {{{"name", "One Guide"}, {"url", "http://h/1"}},
         {{"name", "One Guide"}, {"url", "http://h/x"}, {"logo", "http://h/stored.png"}},
         {{"name", "One Guide"}, {"url", "http://h/y"}}});
    w->show_recent_channels();
    ASSERT_EQ(w->sidebar->count(), 3);
    const auto logo_colour = [&](int row) {
        const QPixmap p = card(row)->logo;
        return p.isNull() ? QColor() : p.toImage().pixelColor(p.width() / 2, p.height() / 2);
    };
    for (int row = 0; row < 3; ++row) {
        ASSERT_TRUE(card(row)) << row;
    }
    const auto layout = [&](const SidebarEpgCard& c) {
        return epg_card_layout(c, 300, w->sidebar->font());
    };
    EXPECT_EQ(logo_colour(0), QColor(Qt::red));
    EXPECT_TRUE(layout(*card(0)).logo.isValid());
    EXPECT_EQ(logo_colour(1), QColor(Qt::blue));
    EXPECT_TRUE(card(2)->logo.isNull());
    EXPECT_FALSE(layout(*card(2)).logo.isValid());
    EXPECT_LT(layout(*card(2)).channel.x(), CHANNEL_ICON_W);

    // A logo that arrives later takes its place in the card.
    SidebarEpgCard later = *card(2);
    w->_set_sidebar_epg_icon(later, red);
    EXPECT_TRUE(layout(later).logo.isValid());
    EXPECT_GE(layout(later).channel.x(), CHANNEL_ICON_W);
}

// After a restart the index file is read on a worker: the rows show nothing until it arrives
// and then get their cards without being asked again.
TEST_F(GuideViews, AnIndexReadAfterTheViewAskedShowsItself) {
    const QString dir = QDir(get_config_dir()).filePath(QStringLiteral("epg_cache"));
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString guide = QDir(dir).filePath(QStringLiteral("0123456789abcdef.xml"));
    {
        QFile f(guide);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<tv/>");
    }
    write_index_cache_file(guide, guide_data());
    open_playlist(0, false);
    Json saved = w->_get_config_dict("savedPlaylists");
    saved["Box"]["epg_path"] = guide.toStdString();
    w->_update_config_value("savedPlaylists", saved);

    show(channels());
    EXPECT_FALSE(card(0));
    ASSERT_TRUE(wait_until([&] { return card(0).has_value(); }));
    EXPECT_EQ(card(0)->event, QStringLiteral("C"));
}

TEST_F(GuideViews, AFinishedIndexBuildRefreshesTheCards) {
    open_playlist(0, false);
    show(channels());
    ASSERT_FALSE(card(0));
    EpgIndexData d = guide_data();
    EpgIndexResult r;
    r.key = QStringLiteral("playlist::Box");
    r.index = std::move(d.index);
    r.path = QStringLiteral("/nowhere/guide.xml");
    w->_on_epg_index_ready(r);
    ASSERT_TRUE(card(0));
    EXPECT_EQ(card(0)->event, QStringLiteral("C"));
}

TEST_F(GuideViews, CardLooksFollowThePalette) {
    SidebarEpgCard cd = w->_make_sidebar_epg_widget();
    EXPECT_EQ(cd.start, QStringLiteral("--:--"));
    EXPECT_EQ(cd.end, QStringLiteral("--:--"));
    EXPECT_TRUE(cd.channel.isEmpty());
    EXPECT_TRUE(cd.event.isEmpty());
    w->_menus->_palette = ThemePalette();
    w->_style_sidebar_epg_widget(cd);
    EXPECT_EQ(cd.channel_colour, QColor(QStringLiteral("#1a1c1f")));
    // The accent as text is darkened until it reads on the white panel and on the selection.
    EXPECT_GE(theme::contrast_ratio(cd.event_colour.name(), QStringLiteral("#ffffff")), 4.5);
    EXPECT_GE(theme::contrast_ratio(cd.event_colour.name(), QStringLiteral("#d5e5ff")), 4.5);
    EXPECT_GT(cd.event_colour.blue(), 2 * cd.event_colour.red()) << "still the accent's hue";
    EXPECT_EQ(cd.time_colour, QColor(QStringLiteral("#5b6375")));
    w->set_theme(QStringLiteral("dark"));
    w->_style_sidebar_epg_widget(cd);
    const ThemePalette dark = theme::palette_for(QStringLiteral("dark"));
    EXPECT_GE(theme::contrast_ratio(cd.event_colour.name(), dark.value(QStringLiteral("panel"))),
              4.5);
    EXPECT_GT(cd.event_colour.blue(), cd.event_colour.red()) << "still the accent's hue";
    EXPECT_EQ(cd.channel_colour, QColor(dark.value(QStringLiteral("text"))));
    const theme::ProgressBarColours bar = theme::progress_bar_colours(dark, QStringLiteral("dark"));
    EXPECT_EQ(cd.bar_track, QColor(bar.track));
    EXPECT_EQ(cd.bar_chunk, QColor(bar.chunk));
    EXPECT_EQ(cd.bar_border, QColor(bar.border));
}

// The programme title on the playing (selected) row's card reads on the selection as drawn, and
// on the plain rows, in both themes.
TEST_F(GuideViews, TheCardTitleReadsOnThePlayingRowInBothThemes) {
    open_playlist(0);
    show(channels());
    ASSERT_GE(w->sidebar->count(), 2);
    w->sidebar->setCurrentRow(0);
    for (const QString& name : {QStringLiteral("light"), QStringLiteral("dark")}) {
        SCOPED_TRACE(name.toStdString());
        w->set_theme(name);
        w->_refresh_visible_epg();
        ASSERT_TRUE(card(0));
        QApplication::processEvents();
        const QImage shot = w->sidebar->viewport()->grab().toImage();
        // Right of the card: the row's own background (the card is 10 px narrower).
        const auto behind = [&](int row) {
            const QRect box = w->sidebar->visualItemRect(w->sidebar->item(row));
            return QColor(shot.pixel(box.right() - 4, box.center().y())).name();
        };
        const QString selected = behind(0);
        const QString plain = behind(1);
        ASSERT_NE(selected, plain);
        const QString title = card(0)->event_colour.name();
        EXPECT_GE(theme::contrast_ratio(title, selected), 4.5)
            << title.toStdString() << " on " << selected.toStdString();
        EXPECT_GE(theme::contrast_ratio(title, plain), 4.5)
            << title.toStdString() << " on " << plain.toStdString();
    }
}

// A placeholder row of an empty list is text only: the card pass gives it no channel icon.
TEST_F(GuideViews, PlaceholderRowsCarryNoIcon) {
    open_playlist(0);
    w->show_watch_later();
    ASSERT_EQ(w->sidebar->count(), 1);
    ASSERT_EQ(w->sidebar->item(0)->text(), QStringLiteral("(No watch later items)"));
    w->_refresh_visible_epg();
    EXPECT_TRUE(w->sidebar->item(0)->icon().isNull());
    EXPECT_FALSE(card(0));
}

TEST_F(GuideViews, LogosGoIntoTheCardScaledAndRowsGetTheirIconBack) {
    SidebarEpgCard cd = w->_make_sidebar_epg_widget();
    const auto pix = [](int wd, int ht, Qt::GlobalColor c) {
        QPixmap p(wd, ht);
        p.fill(c);
        return p;
    };
    w->_set_sidebar_epg_icon(cd, QIcon(), QPixmap());
    EXPECT_TRUE(cd.logo.isNull());
    w->_set_sidebar_epg_icon(cd, pix(200, 50, Qt::blue));
    EXPECT_EQ(cd.logo.size(), QSize(48, 12));
    // A usable pixmap wins over the icon.
    w->_set_sidebar_epg_icon(cd, QIcon(pix(10, 10, Qt::green)), pix(96, 96, Qt::red));
    EXPECT_EQ(cd.logo.size(), QSize(28, 28));
    EXPECT_EQ(cd.logo.toImage().pixelColor(5, 5), QColor(Qt::red));
    w->_set_sidebar_epg_icon(cd, QIcon(pix(48, 28, Qt::green)), QPixmap());
    EXPECT_EQ(cd.logo.toImage().pixelColor(5, 5), QColor(Qt::green));

    w->_logos->default_icon = QIcon(pix(48, 28, Qt::gray));
    QListWidgetItem shown(QIcon(pix(48, 28, Qt::yellow)), QStringLiteral("a"));
    const qint64 key = shown.icon().cacheKey();
    w->_restore_sidebar_item_icon(&shown,
                                  QVariantMap{{QStringLiteral("logo"), QStringLiteral("x")}});
    EXPECT_EQ(shown.icon().cacheKey(), key);
    QListWidgetItem plain(QStringLiteral("b"));
    w->_restore_sidebar_item_icon(&plain, QVariantMap());
    EXPECT_FALSE(plain.icon().isNull());
    QListWidgetItem xt(QStringLiteral("c"));
    w->_xtream->xtream_mode = true;
    w->_restore_sidebar_item_icon(&xt, QVariantMap());
    EXPECT_TRUE(xt.icon().isNull());
    w->_restore_sidebar_item_icon(nullptr);
}

// ---- Row delegate ----

namespace {

// Records the options the view items are drawn with.
class RecordingStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_ItemViewItem)
            if (const auto* vo = qstyleoption_cast<const QStyleOptionViewItem*>(option))
                seen.push_back(*vo);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable std::vector<QStyleOptionViewItem> seen;
};

} // namespace

TEST(EpgItemDelegateTest, SizesComeFromTheRowTheCacheOrTheWrappedText) {
    QListWidget list;
    list.resize(200, 300);
    auto* d = new EpgItemDelegate(&list);
    list.setItemDelegate(d);
    list.addItem(QStringLiteral("short"));
    auto* fixed = new QListWidgetItem(QStringLiteral("fixed"));
    fixed->setSizeHint(QSize(77, 33));
    list.addItem(fixed);
    auto* invalid = new QListWidgetItem(QStringLiteral("invalid"));
    invalid->setSizeHint(QSize());
    list.addItem(invalid);
    const QString long_text = QStringLiteral("word ").repeated(40);
    list.addItem(long_text);

    QStyleOptionViewItem opt;
    opt.initFrom(&list);
    opt.rect = QRect(0, 0, 150, 20);
    const auto index = [&](int row) { return list.model()->index(row, 0); };

    long long calls = EPG_SIZEHINT_CALLS.load();
    EXPECT_EQ(d->sizeHint(opt, index(1)), QSize(77, 33));
    EXPECT_EQ(EPG_SIZEHINT_CALLS.load(), calls + 1);
    EXPECT_TRUE(d->_size_cache.isEmpty());

    const QSize once = d->sizeHint(opt, index(0));
    EXPECT_EQ(d->sizeHint(opt, index(0)), once);
    EXPECT_EQ(d->_size_cache.size(), 1);
    EXPECT_EQ(EPG_SIZEHINT_CALLS.load(), calls + 3);
    d->sizeHint(opt, index(2));
    EXPECT_EQ(d->_size_cache.size(), 2);
    // The long text wraps: taller at a narrow width, never cut to one line.
    const QSize narrow = d->sizeHint(opt, index(3));
    opt.rect.setWidth(4000);
    const QSize wide = d->sizeHint(opt, index(3));
    EXPECT_EQ(d->_size_cache.size(), 4);
    EXPECT_GT(narrow.height(), 2 * wide.height());

    // The cap: a new pair empties the cache, a hit does not.
    d->_size_cache.clear();
    for (int i = 0; d->_size_cache.size() < EpgItemDelegate::_SIZE_CACHE_MAX; ++i)
        d->_size_cache.insert({QString::number(i), 1}, QSize(1, 1));
    d->_size_cache.insert({QStringLiteral("short"), 150}, once);
    d->_size_cache.remove({QStringLiteral("0"), 1});
    opt.rect.setWidth(150);
    d->sizeHint(opt, index(0));
    EXPECT_EQ(d->_size_cache.size(), EpgItemDelegate::_SIZE_CACHE_MAX);
    d->sizeHint(opt, index(2));
    EXPECT_EQ(d->_size_cache.size(), 1);
}

// A row with a card keeps the size its row gives and is painted as the card: its name shows in
// the card's colour where the card lays it out.
TEST(EpgItemDelegateTest, ARowWithACardIsPaintedAsTheCard) {
    qApp->setStyleSheet(QString());
    QListWidget list;
    auto* d = new EpgItemDelegate(&list);
    list.setItemDelegate(d);
    auto* item = new QListWidgetItem(QStringLiteral("row text"));
    list.addItem(item);
    SidebarEpgCard c;
    c.channel = QStringLiteral("WWWWWWWW");
    c.channel_colour = QColor(Qt::red);
    c.event = QStringLiteral("Show");
    c.progress = 50;
    const EpgCardLayout l = epg_card_layout(c, 200, list.font());
    set_epg_card(item, c);
    item->setSizeHint(QSize(200, l.height + 6));
    list.resize(240, 200);
    list.show();
    QStyleOptionViewItem opt;
    opt.rect = QRect(0, 0, 210, 10);
    EXPECT_EQ(d->sizeHint(opt, list.model()->index(0, 0)), QSize(200, l.height + 6));
    const QImage shot = list.viewport()->grab().toImage();
    const QRect box = list.visualItemRect(item);
    const QRect name = l.channel.translated(box.topLeft() + QPoint(0, 3));
    int red = 0;
    for (int y = name.top(); y <= name.bottom(); ++y)
        for (int x = name.left(); x <= name.right(); ++x) {
            const QColor px = shot.pixelColor(x, y);
            red += px.red() > 150 && px.green() < 100 && px.blue() < 100 ? 1 : 0;
        }
    EXPECT_GT(red, 20) << "the card's name is drawn in its colour";
    EXPECT_TRUE(box.contains(l.bar.translated(box.topLeft() + QPoint(0, 3))));
}

// Right to left the card is painted as the mirror image of its left-to-right self: the logo and
// the start time on the right, the name aligned right beside the logo, the bar filling from its
// right end; left to right the other way round.
TEST(EpgItemDelegateTest, ACardRunsInTheListsDirection) {
    qApp->setStyleSheet(QString());
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const bool rtl = direction == Qt::RightToLeft;
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        QListWidget list;
        list.setLayoutDirection(direction);
        list.setItemDelegate(new EpgItemDelegate(&list));
        auto* item = new QListWidgetItem;
        list.addItem(item);
        SidebarEpgCard c;
        QPixmap logo(CHANNEL_ICON_W, CHANNEL_ICON_H);
        logo.fill(Qt::green);
        c.logo = logo;
        c.channel = QStringLiteral("News");
        c.channel_colour = QColor(Qt::red);
        c.event.clear();
        c.start = QStringLiteral("10:00");
        c.end.clear();
        c.time_colour = QColor(Qt::magenta);
        c.progress = 25;
        c.bar_track = QColor(Qt::yellow);
        c.bar_border = QColor(Qt::yellow);
        c.bar_chunk = QColor(Qt::blue);
        const int width = 300;
        set_epg_card(item, c);
        item->setSizeHint(QSize(width, epg_card_layout(c, width, list.font()).height + 6));
        list.resize(340, 200);
        list.show();
        const QImage shot = list.viewport()->grab().toImage();
        const QRect box = list.visualItemRect(item);
        // The horizontal extent of the pixels of one colour in the row.
        const auto extent = [&](auto is) {
            int lo = INT_MAX, hi = INT_MIN;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    if (is(shot.pixelColor(x, y))) {
                        lo = std::min(lo, x);
                        hi = std::max(hi, x);
                    }
            return std::pair{lo, hi};
        };
        const auto [logo_lo, logo_hi] = extent(
            [](const QColor& p) { return p.green() > 200 && p.red() < 60 && p.blue() < 60; });
        const auto [name_lo, name_hi] = extent(
            [](const QColor& p) { return p.red() > 150 && p.green() < 100 && p.blue() < 100; });
        const auto [chunk_lo, chunk_hi] = extent(
            [](const QColor& p) { return p.blue() > 200 && p.red() < 60 && p.green() < 60; });
        const auto [bar_lo, bar_hi] = extent([](const QColor& p) {
            return (p.red() > 200 && p.green() > 200 && p.blue() < 60) ||
                   (p.blue() > 200 && p.red() < 60 && p.green() < 60);
        });
        const auto [time_lo, time_hi] = extent(
            [](const QColor& p) { return p.red() > 150 && p.blue() > 150 && p.green() < 100; });
        ASSERT_LE(logo_lo, logo_hi);
        ASSERT_LE(name_lo, name_hi);
        ASSERT_LE(chunk_lo, chunk_hi);
        ASSERT_LE(time_lo, time_hi);
        const int bar_middle = (bar_lo + bar_hi) / 2;
        if (rtl) {
            EXPECT_GT(logo_lo, name_hi);
            EXPECT_GE(name_hi, logo_lo - 12) << "the name starts beside the logo";
            EXPECT_GT(time_lo, bar_hi);
            EXPECT_GT(chunk_lo, bar_middle);
            EXPECT_GE(chunk_hi, bar_hi - 2);
            EXPECT_GE(logo_hi, box.right() - 12) << "the card keeps to the row's right edge";
        } else {
            EXPECT_LT(logo_hi, name_lo);
            EXPECT_LE(name_lo, logo_hi + 12);
            EXPECT_LT(time_hi, bar_lo);
            EXPECT_LT(chunk_hi, bar_middle);
            EXPECT_LE(chunk_lo, bar_lo + 2);
            EXPECT_LE(logo_lo, box.left() + 12);
        }
    }
}

// Whatever the shape of its logo (square, wide, the default icon), a row's name starts at the
// same place: the logo is centred in the list's icon box.
TEST(EpgItemDelegateTest, NamesStartAtOnePlaceWhateverTheLogosShape) {
    qApp->setStyleSheet(QString());
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        QListWidget list;
        list.setLayoutDirection(direction);
        list.setItemDelegate(new EpgItemDelegate(&list));
        list.setIconSize(QSize(CHANNEL_ICON_W, CHANNEL_ICON_H));
        for (const QSize& logo :
             {QSize(96, 96), QSize(CHANNEL_ICON_W, CHANNEL_ICON_H), QSize(200, 50)}) {
            QPixmap pixmap(logo);
            pixmap.fill(Qt::red);
            list.addItem(new QListWidgetItem(QIcon(pixmap), QStringLiteral("Name")));
        }
        list.resize(300, 300);
        list.show();
        const QImage shot = list.viewport()->grab().toImage();
        QList<int> starts;
        for (int row = 0; row < list.count(); ++row) {
            const QRect box = list.visualItemRect(list.item(row));
            // The name's first dark pixel on the reading side.
            int start = -1;
            for (int i = 0; i < box.width() && start < 0; ++i) {
                const int x = direction == Qt::RightToLeft ? box.right() - i : box.left() + i;
                for (int y = box.top(); y <= box.bottom(); ++y) {
                    const QColor p = shot.pixelColor(x, y);
                    if (p.red() < 100 && p.green() < 100 && p.blue() < 100) {
                        start = i;
                        break;
                    }
                }
            }
            ASSERT_GE(start, 0) << "row " << row;
            starts << start;
        }
        EXPECT_EQ(starts[0], starts[1]) << "a square logo";
        EXPECT_EQ(starts[2], starts[1]) << "a wide logo";
        EXPECT_GE(starts[1], CHANNEL_ICON_W) << "the name is beside the icon box, not over it";
    }
}

TEST(EpgItemDelegateTest, RowsArePaintedWrappedUnelidedAsMiddleRows) {
    RecordingStyle style;
    QListWidget list;
    list.setStyle(&style);
    list.setItemDelegate(new EpgItemDelegate(&list));
    list.setTextElideMode(Qt::ElideRight);
    for (int i = 0; i < 3; ++i)
        list.addItem(QStringLiteral("row %1 ").arg(i).repeated(10));
    list.resize(160, 400);
    list.show();
    QPixmap target(list.size());
    list.render(&target);
    ASSERT_GE(style.seen.size(), 3u);
    for (const QStyleOptionViewItem& o : style.seen) {
        EXPECT_EQ(o.viewItemPosition, QStyleOptionViewItem::Middle);
        EXPECT_EQ(o.textElideMode, Qt::ElideNone);
        EXPECT_TRUE(o.features & QStyleOptionViewItem::WrapText);
    }
    // Without a widget the application's style draws, not the list's.
    const size_t drawn = style.seen.size();
    QStyleOptionViewItem opt;
    opt.rect = QRect(0, 0, 100, 20);
    QPainter p(&target);
    list.itemDelegate()->paint(&p, opt, list.model()->index(0, 0));
    EXPECT_EQ(style.seen.size(), drawn);
}

// A row under a card or a widget draws neither its text nor its icon: nothing of it shows at
// the card's edges. The card here has no text and the widget paints nothing, so the grab shows
// what the row itself drew.
TEST(EpgItemDelegateTest, ARowWithACardDrawsNoTextOfItsOwn) {
    qApp->setStyleSheet(QString()); // an earlier window's theme would fill the card
    QListWidget list;
    list.setItemDelegate(new EpgItemDelegate(&list));
    for (const char* text :
         {"1 Channel With A Card", "2 Channel With A Widget", "3 Plain Channel"}) {
        auto* item = new QListWidgetItem(QString::fromUtf8(text));
        QPixmap icon(16, 16);
        icon.fill(Qt::red);
        item->setIcon(QIcon(icon));
        item->setSizeHint(QSize(200, 40));
        list.addItem(item);
    }
    SidebarEpgCard empty;
    empty.start.clear();
    empty.end.clear();
    empty.progress = 0;
    empty.bar_track = empty.bar_border = list.palette().color(QPalette::Base);
    set_epg_card(list.item(0), empty);
    list.setItemWidget(list.item(1), new QWidget);
    list.resize(220, 160);
    list.show();
    const QImage shot = list.viewport()->grab().toImage();
    const auto inked = [&](int row) {
        const QRect r = list.visualItemRect(list.item(row));
        const QColor base = shot.pixelColor(r.right() - 2, r.center().y());
        int n = 0;
        for (int y = r.top() + 1; y < r.bottom(); ++y)
            for (int x = r.left(); x < r.right() - 2; ++x)
                n += shot.pixelColor(x, y) != base;
        return n;
    };
    EXPECT_EQ(inked(0), 0);
    EXPECT_EQ(inked(1), 0);
    EXPECT_GT(inked(2), 20) << "the plain row draws its text and icon";
}

// ---- Stall watchdog ----

TEST_F(GuideViews, StallWatchdogCountsGapsOver100Ms) {
    ASSERT_NE(w->_guide->_stall_timer, nullptr);
    EXPECT_EQ(w->_guide->_stall_timer->interval(), 16);
    EXPECT_TRUE(w->_guide->_stall_timer->isActive());
    w->_guide->_stall_timer->stop();
    qint64 clock = 1000;
    w->_guide->_stall_clock_ms = [&] { return clock; };
    w->reset_stall_report();
    QVariantMap r = w->stall_report();
    EXPECT_EQ(r.value(QStringLiteral("worst_ms")).toDouble(), 0.0);
    EXPECT_EQ(r.value(QStringLiteral("over_100ms")).toLongLong(), 0);
    EXPECT_EQ(r.value(QStringLiteral("sizehint_calls")).toLongLong(), EPG_SIZEHINT_CALLS.load());

    CaptureStdout();
    for (qint64 gap : {16, 100, 101, 40, 101, 153}) {
        clock += gap;
        w->_on_stall_tick();
    }
    const std::string out = GetCapturedStdout();
    r = w->stall_report();
    EXPECT_EQ(r.value(QStringLiteral("worst_ms")).toDouble(), 153.0);
    EXPECT_EQ(r.value(QStringLiteral("over_100ms")).toLongLong(), 3);
    EXPECT_NE(out.find("[STALL] GUI thread blocked 153 ms"), std::string::npos);
    EXPECT_NE(out.find("[STALL] GUI thread blocked 101 ms"), std::string::npos);
    EXPECT_EQ(out.find("blocked 100 ms"), std::string::npos);

    const long long hints = EPG_SIZEHINT_CALLS.load();
    clock += 5000;
    w->reset_stall_report();
    clock += 20;
    w->_on_stall_tick();
    r = w->stall_report();
    EXPECT_EQ(r.value(QStringLiteral("worst_ms")).toDouble(), 20.0);
    EXPECT_EQ(r.value(QStringLiteral("over_100ms")).toLongLong(), 0);
    EXPECT_EQ(r.value(QStringLiteral("sizehint_calls")).toLongLong(), hints);
}

// The watchdog times turns of the event loop: the time from its start in the window's
// construction to the loop's first tick (the rest of construction, the first show) is none.
TEST_F(GuideViews, StallWatchdogStartsTimingAtItsFirstTick) {
    w->_guide->_stall_timer->stop();
    qint64 clock = 60000; // long after the window was built
    w->_guide->_stall_clock_ms = [&] { return clock; };
    CaptureStdout();
    w->_on_stall_tick();
    clock += 30;
    w->_on_stall_tick();
    const std::string out = GetCapturedStdout();
    EXPECT_EQ(out.find("[STALL]"), std::string::npos) << out;
    EXPECT_EQ(w->stall_report().value(QStringLiteral("worst_ms")).toDouble(), 30.0);
}

TEST_F(GuideViews, BothListsHaveTheWrappingDelegate) {
    EXPECT_NE(qobject_cast<EpgItemDelegate*>(w->sidebar->itemDelegate()), nullptr);
    EXPECT_EQ(w->sidebar->itemDelegate()->parent(), w->sidebar);
    EXPECT_NE(qobject_cast<EpgItemDelegate*>(w->epgList->itemDelegate()), nullptr);
    EXPECT_EQ(w->epgList->itemDelegate()->parent(), w->epgList);
}

// ---- Guide panel ----

TEST_F(GuideViews, PanelSitsTopRightAndAVisibleOneIsRaised) {
    w->resize(1400, 900);
    QCoreApplication::processEvents();
    w->_layout_overlays();
    const QRect expected = epg_panel_geometry(w->video_container->size());
    EXPECT_EQ(w->epgPanel->geometry(), expected);
    EXPECT_TRUE(w->epgPanel->isHidden());
    EXPECT_EQ(w->epgTitle->maximumWidth(), expected.width() - 20 - 34);

    w->epgLogo->show();
    w->epgPanel->show();
    w->video_loading_overlay->show();
    w->video_loading_overlay->raise();
    w->_layout_epg_panel();
    EXPECT_EQ(w->epgTitle->maximumWidth(), expected.width() - 20 - 34 - 36);
    EXPECT_EQ(w->video_container->children().last(), w->epgPanel);
    const QRect before = w->epgPanel->geometry();
    w->_layout_epg_panel();
    EXPECT_EQ(w->epgPanel->geometry(), before);
}

TEST_F(GuideViews, PanelThemeAndRowsFollowTheTheme) {
    // Rows as the panel filler makes them: the current one named, labels in order.
    const auto add_row = [&](bool current, int labels) {
        auto* rw = new QWidget();
        rw->setObjectName(current ? QStringLiteral("epg_current_item")
                                  : QStringLiteral("epg_current_item "));
        auto* lay = new QVBoxLayout(rw);
        for (int i = 0; i < labels; ++i) {
            auto* l = new QLabel(QStringLiteral("label %1").arg(i));
            l->setStyleSheet(QStringLiteral("keep;"));
            lay->addWidget(l);
        }
        auto* item = new QListWidgetItem();
        w->epgList->addItem(item);
        w->epgList->setItemWidget(item, rw);
        return rw;
    };
    QWidget* cur = add_row(true, 3);
    QWidget* other = add_row(false, 4);
    w->epgList->addItem(QStringLiteral("no widget"));

    w->set_theme(QStringLiteral("dark"));
    EXPECT_EQ(w->epgPanel->styleSheet(),
              QStringLiteral("#epgPanel { background: #1e1f23; border: 1px solid #3a3c44; "
                             "border-radius: 8px; }"));
    EXPECT_EQ(w->epgStatus->styleSheet(), QStringLiteral("color: #9a9ea6;"));
    EXPECT_TRUE(w->epgCloseButton->styleSheet().contains(QStringLiteral("background: #dc3545")));
    EXPECT_TRUE(w->epgList->styleSheet().contains(QStringLiteral("background: #334da3ff")));
    EXPECT_EQ(cur->styleSheet(), QStringLiteral("background: #3d5a80; border: 1px solid #5a7da8; "
                                                "border-radius: 6px;"));
    const auto labels = [](QWidget* rw) { return rw->findChildren<QLabel*>(); };
    EXPECT_EQ(labels(cur)[0]->styleSheet(),
              QStringLiteral("font-weight: 600; padding: 2px 4px; color: #ffffff; background: "
                             "transparent; border: none;"));
    EXPECT_EQ(labels(cur)[2]->styleSheet(),
              QStringLiteral("color: #d0d4db; font-size: 12px; padding: 3px 4px; background: "
                             "transparent; border: none;"));
    EXPECT_EQ(other->styleSheet(), QStringLiteral("background: transparent;"));
    EXPECT_EQ(labels(other)[1]->styleSheet(),
              QStringLiteral("font-size: 13px; padding: 2px 4px; color: #f2f4f8; background: "
                             "transparent; border: none;"));
    EXPECT_TRUE(labels(other)[2]->styleSheet().startsWith(QStringLiteral("color: #a0a4ab;")));
    EXPECT_EQ(labels(other)[3]->styleSheet(), QStringLiteral("keep;"));

    // Back to light: the name decides, the mark set by the filler stays.
    w->set_theme(QStringLiteral("Dark"));
    EXPECT_EQ(cur->styleSheet(), QStringLiteral("background: #cce5ff; border: 1px solid #99caff; "
                                                "border-radius: 6px;"));
    EXPECT_EQ(w->epgTitle->styleSheet(),
              QStringLiteral("color: #1a1c1f; font-weight: 700; padding: 4px 8px; border-radius: "
                             "8px; background: #e8eaef; border: 1px solid #d9dce3;"));
}
