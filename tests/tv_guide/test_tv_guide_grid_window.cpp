// The TV guide window's grid offscreen against a fixed clock: population and lazy filling, the
// now marker and day buttons, logos through the window's own loaders, an Xtream account's
// playback entries from a test server, cells, search, playing from the guide, reopen and close.

#include "browser/browser_state.h"
#include "guide/epg_index.h"
#include "guide/guide_state.h"
#include "logos/icon_loader.h"
#include "logos/logo_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_constants.h"
#include "playback/playback_state.h"
#include "support/pin_answers.h"
#include "support/test_http_server.h"
#include "support/test_xtream_server.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "theme/theme.h"
#include "tv_guide/guide_time_header.h"
#include "tv_guide/guide_timeline_view.h"
#include "tv_guide/now_marker_overlay.h"
#include "tv_guide/tv_guide_window.h"
#include "video/mpv_widget.h"

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <climits>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;
using Json = nlohmann::ordered_json;

// Rectangles in failure messages as Qt writes them.
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "QRect(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
}

namespace {

// 10:00 local time on a fixed day.
const double NOW =
    static_cast<double>(QDateTime(QDate(2026, 6, 10), QTime(10, 0)).toSecsSinceEpoch());
const double DAY = guide_day_start(NOW, 0);
constexpr double H = 3600;

EpgProgrammeListPtr hourly(const QString& prefix, double from, int count) {
    auto list = std::make_shared<EpgProgrammeList>();
    for (int i = 0; i < count; ++i)
        list->push_back({from + i * H, from + (i + 1) * H, prefix + QString::number(i),
                         QStringLiteral("About ") + prefix});
    return list;
}

// `count` playlist channels "c<i>.tv", each with hourly programmes at half past, from 23:30 the
// day before.
class GuideGridTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        open_window();
    }
    void TearDown() override {
        guide.reset();
        WindowTest::TearDown();
    }
    TVGuideWindow& make_guide(Qt::LayoutDirection direction = Qt::LeftToRight) {
        guide = std::make_unique<TVGuideWindow>(*w, w.get());
        guide->setLayoutDirection(direction);
        guide->_clock = [this] { return now; };
        guide->_poll_ms = 2;
        guide->_update_date_label();
        guide->resize(1000, 700);
        guide->show();
        EXPECT_TRUE(wait_until([&] { return guide->timeline_table->viewport()->height() > 200; }));
        return *guide;
    }
    void playlist(int count, const QString& logo_base = {}) {
        Json saved = Json::object();
        saved["P"] = Json{{"url", "/p.m3u"}};
        w->config["savedPlaylists"] = saved;
        w->current_playlist_name = u"P"_s;
        w->current_playlist_key = u"P"_s;
        EpgIndex index;
        w->_browser->channels.clear();
        for (int i = 0; i < count; ++i) {
            const QString id = QStringLiteral("c%1.tv").arg(i);
            const QString logo = logo_base.isEmpty() ? QString() : logo_base + QString::number(i);
            w->_browser->channels.push_back(Channel(QStringLiteral("Chan %1").arg(i),
                                                    QStringLiteral("http://127.0.0.1:1/%1").arg(i),
                                                    {}, logo, id));
            index.set(id, hourly(QStringLiteral("Show %1-").arg(i), DAY - 0.5 * H, 26));
        }
        w->_guide->_epg_memory.install(u"playlist::P"_s, std::move(index), {}, {});
    }
    void render() {
        guide->_current_key = QStringLiteral("playlist::P");
        guide->_render_epg_data(u"playlist::P"_s, w->_guide->_epg_indices.value(u"playlist::P"_s));
    }
    // A PNG of that size in the logo cache under the file name of `url`.
    void cached_logo(const QString& url, int width, int height) {
        QDir().mkpath(w->_logos->icon_cache_dir);
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(Qt::red);
        ASSERT_TRUE(img.save(IconLoader::cache_file_for(w->_logos->icon_cache_dir, url), "PNG"));
    }

    double now = NOW;
    std::unique_ptr<TVGuideWindow> guide;
};

// The programme cell starting at that minute, or null.
const GuideTimelineCell* cell_from(const TVGuideWindow& g, int row, int column) {
    const GuideTimelineCell* c = g.timeline_table->grid()->cell_at(row, column);
    return c && c->column == column ? c : nullptr;
}

QModelIndex minute(const TVGuideWindow& g, int row, int column) {
    return g.timeline_table->model()->index(row, column);
}

QColor brush_colour(const QModelIndex& index, int role) {
    return index.data(role).value<QBrush>().color();
}

Json account(const QString& name, const QString& server, const QString& user, const QString& pass) {
    return Json{{"name", name.toStdString()},
                {"server", server.toStdString()},
                {"username", user.toStdString()},
                {"password", pass.toStdString()},
                {"epg_auto", false}};
}

} // namespace

// ---- Population and lazy filling ----

TEST_F(GuideGridTest, PopulationBuildsTheViewFirstAndTheRestInTheBackground) {
    playlist(300);
    TVGuideWindow& g = make_guide();
    CaptureStdout();
    render();
    EXPECT_EQ(g.channel_table->rowCount(), 300);
    // A column a minute, SLOT_WIDTH pixels and one heading a half hour.
    ASSERT_EQ(g.timeline_table->columnCount(), 1440);
    ASSERT_EQ(g.timeline_header->labels().size(), 48);
    EXPECT_EQ(g.timeline_header->labels().front(), u"00:00"_s);
    EXPECT_EQ(g.timeline_header->labels().back(), u"23:30"_s);
    EXPECT_EQ(g.timeline_header->columns_per_label(), 30);
    EXPECT_EQ(g.timeline_table->columnWidth(5) * 30, TVGuideWindow::SLOT_WIDTH);
    EXPECT_EQ(g.timeline_header->height(), g.channel_table->horizontalHeader()->height());
    EXPECT_EQ(g._pop_day_start, DAY);
    EXPECT_EQ(g._built_day_start, DAY);
    // The rows on screen (and the margin) exist at once; the rest does not yet.
    const auto [first, last] = g._visible_guide_rows();
    EXPECT_EQ(first, 0);
    EXPECT_GT(last, 5);
    for (int r = first; r <= last; ++r)
        EXPECT_TRUE(g._built_rows.contains(r)) << r;
    EXPECT_LT(g._built_rows.size(), 100);
    EXPECT_TRUE(g._fill_timer->isActive());
    // The programme begun yesterday fills the first half hour and shows its own times; the next
    // ones span their hour; the one on air at 10:00 is highlighted.
    ASSERT_NE(cell_from(g, 0, 0), nullptr);
    ASSERT_NE(cell_from(g, 0, 30), nullptr);
    EXPECT_EQ(cell_from(g, 0, 0)->span, 30);
    EXPECT_EQ(cell_from(g, 0, 30)->span, 60);
    EXPECT_EQ(minute(g, 0, 0).data().toString(), u"Show 0-0"_s);
    EXPECT_EQ(minute(g, 0, 0).data(Qt::ToolTipRole).toString(),
              u"<b>Show 0-0</b><br>23:30 - 00:30<br><br>About Show 0-"_s);
    EXPECT_EQ(cell_from(g, 0, 2), nullptr); // inside the cell
    EXPECT_EQ(g.timeline_table->grid()->cell_at(0, 2), cell_from(g, 0, 0));
    const QColor on_air(g._colors.value(u"current_bg"_s));
    EXPECT_EQ(brush_colour(minute(g, 0, 570), Qt::BackgroundRole), on_air);
    EXPECT_NE(brush_colour(minute(g, 0, 510), Qt::BackgroundRole), on_air);
    EXPECT_EQ(g.channel_table->item(0, 0)->text(), u"Chan 0"_s);
    ASSERT_TRUE(wait_until([&] { return !g._fill_timer->isActive(); }, 10000));
    EXPECT_EQ(g._built_rows.size(), 300);
    EXPECT_EQ(g._fill_cursor, 300);
    EXPECT_NE(cell_from(g, 299, 1410), nullptr);
    const std::string out = GetCapturedStdout();
    EXPECT_NE(out.find("[TVGuide] All 300 rows built and cached"), std::string::npos) << out;
    // A second build of a row makes nothing new; rows outside the grid are not recorded.
    QTableWidgetItem* before = g.channel_table->item(3, 0);
    g._build_row(3);
    g._build_row(-1);
    g._build_row(300);
    EXPECT_EQ(g.channel_table->item(3, 0), before);
    EXPECT_FALSE(g._built_rows.contains(-1));
    EXPECT_FALSE(g._built_rows.contains(300));
    // Emptied: no rows, no columns, the day values kept.
    g._channels.clear();
    g._programs.clear();
    g._populate_tables();
    EXPECT_EQ(g.timeline_table->rowCount(), 0);
    EXPECT_EQ(g.timeline_table->columnCount(), 0);
    EXPECT_FALSE(g._fill_timer->isActive());
    EXPECT_EQ(g._pop_day_start, DAY);
}

// The opening turn ends with the rows on screen built; the rows below come in later turns.
TEST_F(GuideGridTest, TheFirstRowsAreBuiltInTheOpeningTurnAndTheRestFollowLater) {
    playlist(300);
    TVGuideWindow& g = make_guide();
    // A step costs a fiftieth of a turn's budget, however loaded the machine: the first turn
    // finds the screen's rows, not a number of rows that depends on the machine's speed.
    g._step_clock = [t = std::make_shared<qint64>(0)] {
        return *t += TVGuideWindow::STEP_BUDGET_MS * 1000000 / 50;
    };
    size_t rows_then = 0;
    bool view_built_then = false;
    QTimer::singleShot(0, &g, [&] {
        rows_then = g._channels.size();
        const auto [first, last] = g._visible_guide_rows();
        view_built_then = first == 0 && last > 5;
        for (int r = first; r <= last; ++r)
            view_built_then = view_built_then && g._built_rows.contains(r);
    });
    render();
    EXPECT_TRUE(view_built_then);
    EXPECT_GT(rows_then, 5u);
    EXPECT_LT(rows_then, 300u);
    EXPECT_EQ(g._channels.size(), 300u);
    EXPECT_EQ(g.channel_table->rowCount(), 300);
    EXPECT_EQ(g.timeline_table->model()->rowCount(), 300);
}

// Rows added below the screen while the day fills grow the scroll range without drawing the
// rows on screen again.
TEST_F(GuideGridTest, RowsAddedBelowTheScreenLeaveTheScreenAsDrawn) {
    playlist(40);
    TVGuideWindow& g = make_guide();
    render();
    QWidget* viewport = g.timeline_table->viewport();
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } counter;
    QScrollBar* bar = g.timeline_table->verticalScrollBar();
    ASSERT_TRUE(wait_until([&] { return bar->maximum() > 0; }));
    QTest::qWait(50);
    viewport->installEventFilter(&counter);
    const int range = bar->maximum();
    g.timeline_table->grid()->append_rows(5);
    ASSERT_TRUE(
        wait_until([&] { return bar->maximum() == range + 5 * TVGuideWindow::ROW_HEIGHT; }));
    QTest::qWait(50);
    EXPECT_EQ(counter.paints, 0);
    viewport->removeEventFilter(&counter);
}

// What the user does with the pointer and the keys lands on the programme drawn under it.
TEST_F(GuideGridTest, PointerAndKeysReachTheProgrammeDrawnThere) {
    playlist(3);
    TVGuideWindow& g = make_guide();
    render();
    QAbstractItemView* view = g.timeline_table;
    view->horizontalScrollBar()->setValue(1500);
    // 10:15 on row 1: inside "Show 1-10" (09:30-10:30), which is on air.
    const QPoint inside(g.timeline_table->columnViewportPosition(615) + 1,
                        g.timeline_table->rowViewportPosition(1) + 20);
    const QModelIndex hit = view->indexAt(inside);
    EXPECT_EQ(hit.row(), 1);
    EXPECT_EQ(hit.column(), 570);
    EXPECT_EQ(hit.data(Qt::ToolTipRole).toString(),
              u"<b>Show 1-10</b><br>09:30 - 10:30<br><br>About Show 1-"_s);
    const QRect cell = view->visualRect(hit);
    EXPECT_EQ(cell.width(), 60 * 3);
    EXPECT_TRUE(cell.contains(inside));
    // Drawn in the on-air colours, the selection in its own (away from the now marker).
    const QColor on_air(g._colors.value(u"current_bg"_s));
    const QPoint sample = cell.bottomLeft() + QPoint(5, -4);
    QImage shot = view->viewport()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(sample)), on_air);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, inside);
    EXPECT_EQ(view->currentIndex(), hit);
    EXPECT_TRUE(g.footer_label->text().startsWith(u"<b>Chan 1: Show 1-10</b>"_s));
    shot = view->viewport()->grab().toImage();
    // The selection (a translucent colour) covers the whole programme.
    const QColor selected(shot.pixel(sample));
    EXPECT_NE(selected, on_air);
    EXPECT_EQ(QColor(shot.pixel(cell.bottomRight() + QPoint(-5, -4))), selected);
    // Right goes to the next programme, Left back, Down to the programme below.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(view->currentIndex().column(), 630);
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_EQ(view->currentIndex().column(), 570);
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(view->currentIndex().row(), 2);
    EXPECT_EQ(view->currentIndex().column(), 570);
    // A double-click plays the row's channel.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, inside);
    EXPECT_EQ(w->_playback->current_channel_name, u"Chan 1"_s);
}

// A found (selected) programme is told from the on-air cells around it and from plain cells, as
// a mark of at least 3:1, whether it is on air itself or not, and its title reads on it.
TEST_F(GuideGridTest, AFoundProgrammeStandsOutFromOnAirAndPlainCells) {
    playlist(3);
    for (const QString& theme : {u"light"_s, u"dark"_s}) {
        SCOPED_TRACE(theme.toStdString());
        w->set_theme(theme);
        TVGuideWindow& g = make_guide();
        render();
        QAbstractItemView* view = g.timeline_table;
        view->horizontalScrollBar()->setValue(1500);
        // Row 1 col 570 is on air (09:30-10:30); col 630 starts at 10:30.
        const auto sample = [&](int row, int col) {
            const QRect cell = view->visualRect(g.timeline_table->model()->index(row, col));
            return QColor(
                       view->viewport()->grab().toImage().pixel(cell.bottomLeft() + QPoint(5, -4)))
                .name();
        };
        const auto strongest_in = [&](int row, int col, const QString& bg) {
            // The start of the title, clear of the cell's edges and of the now marker.
            const QRect cell = view->visualRect(g.timeline_table->model()->index(row, col));
            const QImage shot =
                view->viewport()
                    ->grab(QRect(cell.left() + 2, cell.top() + 2, 60, cell.height() - 4))
                    .toImage();
            double best = 1.0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    best = std::max(best, theme::contrast_ratio(shot.pixelColor(x, y).name(), bg));
            return best;
        };
        const QString on_air = sample(0, 570);
        const QString plain = sample(0, 630);
        for (const int col : {570, 630}) {
            SCOPED_TRACE(col);
            view->setCurrentIndex(g.timeline_table->model()->index(1, col));
            const QString found = sample(1, col);
            EXPECT_GE(theme::contrast_ratio(found, on_air), 3.0)
                << found.toStdString() << " beside " << on_air.toStdString();
            EXPECT_GE(theme::contrast_ratio(found, plain), 3.0)
                << found.toStdString() << " beside " << plain.toStdString();
            EXPECT_GE(strongest_in(1, col, found), 4.5) << "the title on " << found.toStdString();
        }
        guide.reset();
    }
}

TEST_F(GuideGridTest, AThemeChangeRebuildsTheRowsInItsColours) {
    playlist(3);
    w->_show_global_tv_guide();
    TVGuideWindow* g = w->_tv_guide_dialog;
    ASSERT_TRUE(g);
    g->_clock = [this] { return now; };
    ASSERT_TRUE(wait_until([&] { return g->_channels.size() == 3; }));
    for (const char* theme : {"dark", "light"}) {
        SCOPED_TRACE(theme);
        w->set_theme(QString::fromLatin1(theme));
        ASSERT_NE(cell_from(*g, 2, 570), nullptr);
        EXPECT_EQ(brush_colour(minute(*g, 2, 570), Qt::BackgroundRole),
                  QColor(theme::epg_colors_for(QString::fromLatin1(theme)).value(u"current_bg"_s)));
        EXPECT_EQ(
            brush_colour(minute(*g, 2, 570), Qt::ForegroundRole),
            QColor(theme::epg_colors_for(QString::fromLatin1(theme)).value(u"current_text"_s)));
    }
}

TEST_F(GuideGridTest, ScrollingBuildsTheRowsComingIntoView) {
    playlist(400);
    TVGuideWindow& g = make_guide();
    render();
    g._fill_timer->stop(); // only what the scroll builds
    // Both tables laid out: the channel column follows up to its own range.
    ASSERT_TRUE(wait_until([&] {
        return g.timeline_table->verticalScrollBar()->maximum() > 200 * TVGuideWindow::ROW_HEIGHT &&
               g.channel_table->verticalScrollBar()->maximum() > 200 * TVGuideWindow::ROW_HEIGHT;
    }));
    g._fill_timer->stop();
    g.timeline_table->verticalScrollBar()->setValue(200 * TVGuideWindow::ROW_HEIGHT);
    EXPECT_EQ(g.channel_table->verticalScrollBar()->value(), 200 * TVGuideWindow::ROW_HEIGHT);
    EXPECT_TRUE(g._built_rows.contains(200));
    EXPECT_TRUE(g._built_rows.contains(196)); // the margin above
    EXPECT_FALSE(g._built_rows.contains(150));
    EXPECT_TRUE(g._fill_timer->isActive()); // rows remain
    // A tick with nothing missing in view builds rows from the cursor, passing over built ones,
    // for one step's time: here every row takes half of it.
    g._fill_timer->stop();
    const int cursor = g._fill_cursor;
    const auto built = g._built_rows.size();
    g._step_clock = [t = std::make_shared<qint64>(0)] {
        return *t += TVGuideWindow::STEP_BUDGET_MS * 1000000 / 2;
    };
    g._fill_next_chunk();
    EXPECT_EQ(g._built_rows.size(), built + 2);
    EXPECT_GE(g._fill_cursor, cursor + 2);
    for (int r = cursor; r < g._fill_cursor; ++r)
        EXPECT_TRUE(g._built_rows.contains(r)) << r;
    // Scrolling over built rows does not restart a stopped timer.
    g._fill_timer->stop();
    g.timeline_table->verticalScrollBar()->setValue(200 * TVGuideWindow::ROW_HEIGHT + 10);
    EXPECT_FALSE(g._fill_timer->isActive());
}

// ---- Now marker and days ----

TEST_F(GuideGridTest, MarkerDayButtonsAndTheWayBackToToday) {
    playlist(5);
    TVGuideWindow& g = make_guide();
    g._load_playlist_selector();
    ASSERT_EQ(g._channels.size(), 5u);
    EXPECT_EQ(g.date_label->text(), u"Wednesday, Jun 10, 2026"_s);
    // Rendered today: centred on 10:00, the marker at 10:00 minus the scroll.
    const int scroll = g.timeline_table->horizontalScrollBar()->value();
    EXPECT_EQ(scroll, std::max(0, 1800 - g.timeline_table->viewport()->width() / 2));
    EXPECT_TRUE(g.now_marker->isVisible());
    EXPECT_EQ(g.now_marker->_x_pos, 1800 - scroll);
    g.timeline_table->horizontalScrollBar()->setValue(scroll + 100);
    EXPECT_EQ(g.now_marker->_x_pos, 1800 - scroll - 100);
    now += 600; // the clock moves the marker on its tick
    g._now_timer->setInterval(1);
    ASSERT_TRUE(wait_until([&] { return g.now_marker->_x_pos == 1830 - scroll - 100; }));
    g._now_timer->setInterval(30000);
    // Another day: no marker, the rows of that day, no scroll of its own.
    g.next_btn->click();
    EXPECT_EQ(g._day_offset, 1);
    EXPECT_EQ(g.date_label->text(), u"Thursday, Jun 11, 2026"_s);
    EXPECT_FALSE(g.now_marker->isVisible());
    EXPECT_EQ(g.now_marker->_x_pos, -1);
    EXPECT_EQ(g._pop_day_start, DAY + 24 * H);
    for (int i = 0; i < 8; ++i)
        g.prev_btn->click();
    EXPECT_EQ(g._day_offset, -7);
    EXPECT_EQ(g.date_label->text(), u"Wednesday, Jun 03, 2026"_s);
    // "Now" returns to today and reloads it.
    g.findChild<QPushButton*>(u"guideNowButton"_s)->click();
    EXPECT_EQ(g._day_offset, 0);
    EXPECT_EQ(g._pop_day_start, DAY);
    EXPECT_TRUE(g.now_marker->isVisible());
    EXPECT_FALSE((g.cursor().shape() == Qt::WaitCursor));
}

// Right to left the guide is the mirror of left to right: the same programmes, each painted,
// hit, clicked and explained at the mirrored place, the time headings over them and the now
// marker at the mirrored minute; time runs from right to left.
TEST_F(GuideGridTest, RightToLeftTheGridIsTheMirrorOfLeftToRight) {
    playlist(3);
    struct Cell {
        int row, column;
        QRect rect;
        QString tip;
    };
    struct Shot {
        int width = 0;
        std::vector<Cell> cells;
        QImage grid, header, marker;
        int marker_x = -1;
        std::vector<QRect> labels;
    };
    // Every laid-out cell and heading of one rendering, at the same scroll value.
    const auto shoot = [&](TVGuideWindow& g) {
        Shot s;
        GuideTimelineView* view = g.timeline_table;
        view->horizontalScrollBar()->setValue(1500);
        s.width = view->viewport()->width();
        for (int r = 0; r < view->rowCount(); ++r)
            for (const GuideTimelineCell& c : *view->grid()->row_cells(r)) {
                const QModelIndex i = minute(g, r, c.column);
                s.cells.push_back(
                    {r, c.column, view->visualRect(i), i.data(Qt::ToolTipRole).toString()});
            }
        s.marker_x = g.now_marker->_x_pos;
        s.marker = g.now_marker->grab().toImage();
        g.now_marker->hide(); // the grid alone
        s.grid = view->viewport()->grab().toImage();
        g.now_marker->show();
        GuideTimeHeader* header = g.timeline_header;
        s.header = header->viewport()->grab().toImage();
        for (int section = 0; section < header->count(); section += header->columns_per_label()) {
            const int end = section + header->columns_per_label() - 1;
            const int a = header->sectionViewportPosition(section);
            const int b = header->sectionViewportPosition(end);
            const int left = std::min(a, b);
            const int right =
                std::max(a + header->sectionSize(section), b + header->sectionSize(end));
            s.labels.push_back(QRect(left, 0, right - left, header->viewport()->height()));
        }
        return s;
    };
    const auto mirrored = [](const QRect& r, int width) {
        return QRect(width - r.left() - r.width(), r.top(), r.width(), r.height());
    };
    // The columns of `img` within `rect` that hold a pixel unlike the rect's ground (its most
    // common colour), as a range of x.
    const auto ink = [](const QImage& img, const QRect& rect) {
        QHash<QRgb, int> count;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                ++count[img.pixel(x, y)];
        QRgb ground = 0;
        for (auto it = count.cbegin(); it != count.cend(); ++it)
            if (it.value() > count.value(ground))
                ground = it.key();
        int from = INT_MAX, to = INT_MIN;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (theme::contrast_ratio(QColor(img.pixel(x, y)).name(), QColor(ground).name()) >
                    2.0) {
                    from = std::min(from, x);
                    to = std::max(to, x);
                }
        return std::pair{from, to};
    };

    TVGuideWindow& ltr_guide = make_guide();
    render();
    const Shot ltr = shoot(ltr_guide);
    ltr_guide._on_cell_clicked(1, 570);
    const QString footer_of_570 = ltr_guide.footer_label->text();
    const QImage ltr_footer = ltr_guide.footer_label->grab().toImage();
    guide.reset();
    TVGuideWindow& g = make_guide(Qt::RightToLeft);
    render();
    const Shot rtl = shoot(g);
    GuideTimelineView* view = g.timeline_table;
    ASSERT_EQ(rtl.width, ltr.width);
    const int width = rtl.width;

    // The same cells, each at the mirrored place, with the same tooltip.
    ASSERT_EQ(rtl.cells.size(), ltr.cells.size());
    ASSERT_FALSE(rtl.cells.empty());
    int painted = 0;
    for (size_t i = 0; i < rtl.cells.size(); ++i) {
        const Cell& a = ltr.cells[i];
        const Cell& b = rtl.cells[i];
        SCOPED_TRACE(QStringLiteral("row %1 column %2").arg(a.row).arg(a.column).toStdString());
        ASSERT_EQ(b.row, a.row);
        ASSERT_EQ(b.column, a.column);
        EXPECT_EQ(b.rect, mirrored(a.rect, width));
        EXPECT_EQ(b.tip, a.tip);
        const QRect inner = a.rect.adjusted(2, 2, -2, -2);
        if (!QRect(0, 0, width, ltr.grid.height()).contains(a.rect))
            continue; // only cells wholly in view are compared as drawn
        ++painted;
        // Its ground (on air or plain) and its closing edge, mirrored.
        for (const QPoint& at : {inner.center(), QPoint(a.rect.left() + 5, a.rect.bottom() - 4),
                                 QPoint(a.rect.right(), a.rect.center().y())}) {
            const QPoint there(width - 1 - at.x(), at.y());
            EXPECT_EQ(QColor(rtl.grid.pixel(there)).name(), QColor(ltr.grid.pixel(at)).name())
                << "at " << at.x() << "," << at.y();
        }
        // Its title, as wide, at the leading edge: the left one, right to left the right one.
        const auto [l_from, l_to] = ink(ltr.grid, inner);
        const auto [r_from, r_to] = ink(rtl.grid, mirrored(inner, width));
        ASSERT_LE(l_from, l_to) << "a title drawn left to right";
        ASSERT_LE(r_from, r_to) << "a title drawn right to left";
        EXPECT_NEAR(r_to - r_from, l_to - l_from, 1);
        EXPECT_NEAR(width - 1 - r_to, l_from, 3);
        // The pointer there finds that programme.
        EXPECT_EQ(view->indexAt(mirrored(inner, width).center()), minute(g, a.row, a.column));
    }
    EXPECT_GE(painted, 6);

    // The headings: each half hour over its mirrored columns, its time drawn there alike.
    ASSERT_EQ(rtl.labels.size(), ltr.labels.size());
    int headings = 0;
    for (size_t i = 0; i < rtl.labels.size(); ++i) {
        const QRect a = ltr.labels[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(rtl.labels[i], mirrored(a, width));
        if (!QRect(0, 0, width, ltr.header.height()).contains(a))
            continue;
        ++headings;
        const QRect b = mirrored(a, width);
        EXPECT_EQ(rtl.header.copy(b), ltr.header.copy(a)) << "heading " << i;
        const auto [from, to] = ink(rtl.header, b.adjusted(2, 2, -2, -2));
        EXPECT_LE(from, to) << "heading " << i << " drawn";
    }
    EXPECT_GE(headings, 3);

    // The now marker at the mirrored minute, drawn there.
    EXPECT_EQ(rtl.marker_x, width - ltr.marker_x);
    const auto marker_columns = [](const QImage& img) {
        int from = INT_MAX, to = INT_MIN;
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, img.height() / 2)) > 0) {
                from = std::min(from, x);
                to = std::max(to, x);
            }
        return std::pair{from, to};
    };
    const auto [m_from, m_to] = marker_columns(ltr.marker);
    ASSERT_LE(m_from, m_to);
    EXPECT_EQ(marker_columns(rtl.marker), std::pair(width - 1 - m_to, width - 1 - m_from));

    // A click on the mirrored cell opens that programme; keys step through time the way it runs.
    const QRect cell = view->visualRect(minute(g, 1, 570));
    const QPoint inside = cell.center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, inside);
    EXPECT_EQ(view->currentIndex(), minute(g, 1, 570));
    // The same details, read from the right although the channel's name is in Latin letters.
    EXPECT_EQ(g.footer_label->text().remove(QChar(0x200F)), footer_of_570);
    {
        const QImage shot = g.footer_label->grab().toImage();
        ASSERT_EQ(shot.size(), ltr_footer.size());
        const auto [l_from, l_to] = ink(ltr_footer, ltr_footer.rect());
        const auto [r_from, r_to] = ink(shot, shot.rect());
        ASSERT_LE(r_from, r_to);
        EXPECT_EQ(r_to - r_from, l_to - l_from);
        EXPECT_EQ(shot.width() - 1 - r_to, l_from) << "the footer starts at the right edge";
    }
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Left); // later: further left
    EXPECT_EQ(view->currentIndex().column(), 630);
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(view->currentIndex().column(), 570);
    // The pointer resting there shows that programme's tooltip.
    QHelpEvent help(QEvent::ToolTip, inside, view->viewport()->mapToGlobal(inside));
    QApplication::sendEvent(view->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), minute(g, 1, 570).data(Qt::ToolTipRole).toString());
    QToolTip::hideText();
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, inside);
    EXPECT_EQ(w->_playback->current_channel_name, u"Chan 1"_s);

    // Find's reveal and the scroll to now place the programme and the time as left to right.
    view->horizontalScrollBar()->setValue(0);
    g.search_input->setText(u"show 2-15"_s); // 14:30-15:30
    g.findChild<QPushButton*>(u"guideFindButton"_s)->click();
    ASSERT_EQ(view->currentIndex(), minute(g, 2, 870));
    const QRect found = view->visualRect(minute(g, 2, 870));
    EXPECT_NEAR(found.center().x(), width / 2, 2);
    g.findChild<QPushButton*>(u"guideNowButton"_s)->click();
    EXPECT_NEAR(g.now_marker->_x_pos, width / 2, 2);
    EXPECT_NEAR(view->columnAt(g.now_marker->_x_pos), 600, 1); // 10:00
}

// ---- Logos ----

TEST_F(GuideGridTest, LogosLoadSixAtATimeAndStayForTheWindowsLife) {
    playlist(20, u"http://127.0.0.1:1/logo/"_s);
    for (int i = 0; i < 20; ++i)
        cached_logo(QStringLiteral("http://127.0.0.1:1/logo/%1").arg(i), 64, 32);
    TVGuideWindow& g = make_guide();
    g._current_key = QStringLiteral("playlist::P");
    // The render's queue: six loaders started, the rest waiting in channel order.
    render();
    EXPECT_EQ(g._icon_loaders.size(), TVGuideWindow::MAX_ICON_LOADERS);
    EXPECT_EQ(g._icon_queue.size(), 14u);
    EXPECT_EQ(g._icon_queue.front().row, 6);
    ASSERT_TRUE(wait_until([&] { return g._icon_cache.size() == 20; }));
    ASSERT_TRUE(wait_until([&] { return g._icon_loaders.isEmpty(); }));
    EXPECT_EQ(g._icon_cache.value(u"c3.tv"_s).size(), QSize(32, 16));
    EXPECT_FALSE(g.channel_table->item(0, 0)->icon().isNull());
    // A later render queues none of them again.
    render();
    EXPECT_TRUE(g._icon_loaders.isEmpty());
    EXPECT_TRUE(g._icon_queue.empty());
}

TEST_F(GuideGridTest, ASecondRenderAbandonsTheRunningLoaders) {
    playlist(8, u"http://127.0.0.1:1/logo/"_s);
    TVGuideWindow& g = make_guide();
    render();
    ASSERT_EQ(g._icon_loaders.size(), 6);
    QList<QPointer<IconLoader>> first;
    for (IconLoader* l : g._icon_loaders)
        first << l;
    render();
    // Cancelled and held until they end (freed at once when they had); six new ones beside.
    for (const QPointer<IconLoader>& l : first) {
        EXPECT_TRUE(!l || g._loader_retirer.holds(l.data()));
        EXPECT_FALSE(l && g._icon_loaders.contains(l.data()));
    }
    EXPECT_EQ(g._icon_loaders.size(), 6);
    EXPECT_EQ(g._icon_queue.size(), 2u);
    ASSERT_TRUE(
        wait_until([&] { return g._loader_retirer.size() == 0 && g._icon_loaders.isEmpty(); }));
    // Nothing could be fetched: nothing cached, the default icon stays.
    EXPECT_TRUE(g._icon_cache.isEmpty());
}

TEST_F(GuideGridTest, ALogoArrivingForARowNotBuiltYetIsCachedOnly) {
    playlist(300);
    TVGuideWindow& g = make_guide();
    render();
    g._fill_timer->stop();
    const QString path = QDir(w->_logos->icon_cache_dir).filePath(u"x.png"_s);
    QDir().mkpath(w->_logos->icon_cache_dir);
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(path, "PNG"));
    ASSERT_FALSE(g._built_rows.contains(250));
    g._on_icon_ready(u"c250.tv"_s, 250, path);
    g._on_icon_ready(u"nobody"_s, 5000, path);
    g._on_icon_ready(u"c1.tv"_s, 1, path + u"-missing"_s);
    EXPECT_EQ(g._icon_cache.value(u"c250.tv"_s).size(), QSize(32, 32));
    EXPECT_TRUE(g._icon_cache.contains(u"nobody"_s));
    EXPECT_FALSE(g._icon_cache.contains(u"c1.tv"_s));
    g._build_row(250);
    EXPECT_FALSE(g.channel_table->item(250, 0)->icon().isNull());
}

// A logo asked for by an earlier render is never set on the row of another channel.
TEST_F(GuideGridTest, ALogoOfAnEarlierRenderNeverLandsOnAnotherChannelsRow) {
    playlist(3);
    TVGuideWindow& g = make_guide();
    render();
    const QString path = QDir(w->_logos->icon_cache_dir).filePath(u"stale.png"_s);
    QDir().mkpath(w->_logos->icon_cache_dir);
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::green);
    ASSERT_TRUE(img.save(path, "PNG"));
    ASSERT_FALSE(g._channels.empty());
    const QString row0 = g._channels[0].id;
    g.channel_table->item(0, 0)->setIcon(QIcon());
    // Row 0 holds another channel now; the logo reported for the earlier channel of row 0.
    g._on_icon_ready(u"earlier.tv"_s, 0, path);
    EXPECT_TRUE(g.channel_table->item(0, 0)->icon().isNull()) << row0.toStdString();
    EXPECT_TRUE(g._icon_cache.contains(u"earlier.tv"_s)) << "kept for that channel";
    g._on_icon_ready(row0, 0, path);
    EXPECT_FALSE(g.channel_table->item(0, 0)->icon().isNull());
}

TEST_F(GuideGridTest, LoadersStillWaitingOutliveACloseAndTheWindowSafely) {
    TestHttpServer server;
    ASSERT_TRUE(server.running());
    server.set_route(u"/logo"_s, {{"delay_headers", 3.0}, {"body", "not an image"}});
    playlist(8, server.url(u"/logo?"_s));
    TVGuideWindow& g = make_guide();
    render();
    ASSERT_EQ(g._icon_loaders.size(), 6);
    ASSERT_TRUE(wait_until([&] { return server.requests().size() >= 6; }));
    QList<QPointer<IconLoader>> loaders;
    for (IconLoader* l : g._icon_loaders)
        loaders.append(l);
    // Closing cancels them, waits for them and lets go of them; each deletes itself.
    g.close();
    EXPECT_TRUE(g._icon_loaders.isEmpty());
    ASSERT_TRUE(wait_until([&] {
        return std::all_of(loaders.begin(), loaders.end(), [](const auto& l) { return !l; });
    }));
    EXPECT_TRUE(g._icon_cache.isEmpty());
    // Reopened: nothing is queued until the next render; that render's loaders still wait when
    // the window object goes.
    w->_tv_guide_dialog = guide.get();
    g._initialized = true;
    w->_show_global_tv_guide();
    EXPECT_TRUE(g._icon_loaders.isEmpty());
    render();
    ASSERT_EQ(g._icon_loaders.size(), 6);
    loaders.clear();
    for (IconLoader* l : g._icon_loaders)
        loaders.append(l);
    guide.reset();
    w->_tv_guide_dialog = nullptr;
    ASSERT_TRUE(wait_until([&] {
        return std::all_of(loaders.begin(), loaders.end(), [](const auto& l) { return !l; });
    }));
}

// ---- Xtream playback entries ----

TEST_F(GuideGridTest, AnXtreamRenderAsksForTheLiveStreamsAndMapsThem) {
    TestXtreamServer xt;
    const QString name = u"Odd xtream::name"_s;
    w->config["xtreamAccounts"] =
        Json::array({account(u"News"_s, u"http://127.0.0.1:1"_s, u"n"_s, u"n"_s),
                     account(name, xt.server_url(), xt.username, xt.password)});
    xt.set_answer(u"get_live_streams"_s,
                  Json::parse(R"([{"epg_channel_id": " Chan1.UK ", "stream_id": 42,
                                   "name": "Stream One", "stream_icon": "",
                                   "container_extension": ""}])"));
    EpgIndex index;
    index.set(u"chan1.uk"_s, hourly(u"S"_s, DAY, 24));
    const QString key = u"xtream::"_s + name;
    w->_guide->_epg_memory.install(key, index, {}, {});
    TVGuideWindow& g = make_guide();
    g._playback_mapping.insert(u"earlier.tv"_s, {u"E"_s, u"http://e"_s, {}, {}});
    g._current_key = key;
    g._render_epg_data(key, index);
    ASSERT_TRUE(wait_until([&] { return g._streams_request == nullptr; }));
    const Json reqs = xt.api_requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0]["query"], Json::parse(R"([["username", "user one"], ["password", "p@ss/word"],
                              ["action", "get_live_streams"]])"));
    EXPECT_EQ(xt.http.requests().back()["headers"]["User-Agent"], XTREAM_USER_AGENT.toStdString());
    ASSERT_TRUE(g._playback_mapping.contains(u"chan1.uk"_s));
    EXPECT_EQ(g._playback_mapping.value(u"chan1.uk"_s).url,
              xt.server_url() + u"/live/user%20one/p%40ss%2Fword/42.ts"_s);
    EXPECT_TRUE(g._playback_mapping.contains(u"earlier.tv"_s));
    ASSERT_EQ(g._channels.size(), 1u);
    EXPECT_EQ(g._channels[0].name, u"Stream One"_s);
    EXPECT_EQ(g.channel_table->item(0, 0)->text(), u"Stream One"_s);
    // A refused request: one debug line, nothing new, the grid still drawn.
    xt.set_action(u"get_live_streams"_s, TestXtreamServer::failing(401));
    g._playback_mapping.clear();
    CaptureStdout();
    g._render_epg_data(key, index);
    ASSERT_TRUE(wait_until([&] { return g._streams_request == nullptr; }));
    const std::string out = GetCapturedStdout();
    EXPECT_NE(out.find("[TVGuide] Failed to build Xtream mapping: "), std::string::npos) << out;
    EXPECT_EQ(out.find("p@ss"), std::string::npos) << out;
    EXPECT_TRUE(g._playback_mapping.isEmpty());
    EXPECT_EQ(g.timeline_table->rowCount(), 1);
    // A deleted account: no request at all.
    w->config["xtreamAccounts"] = Json::array();
    g._render_epg_data(key, index);
    EXPECT_EQ(g._streams_request, nullptr);
    EXPECT_EQ(xt.api_requests().size(), 2u);
}

// The live streams asked for of a slow server: the window keeps turning while it answers, a
// double-click that came before the answer plays once it comes, and the built rows take the
// streams' names. A newer render or a close leaves an older answer unapplied.
TEST_F(GuideGridTest, AnXtreamRenderWaitsForTheLiveStreamsWithoutStoppingTheWindow) {
    TestXtreamServer xt;
    w->config["xtreamAccounts"] =
        Json::array({account(u"Acc"_s, xt.server_url(), xt.username, xt.password)});
    const auto streams = [](const char* name) {
        return Json::array(
            {Json{{"epg_channel_id", "chan1.uk"}, {"stream_id", 101}, {"name", name}}});
    };
    xt.set_action(u"get_live_streams"_s, TestXtreamServer::slow(2.0, streams("Stream One")));
    EpgIndex index;
    index.set(u"chan1.uk"_s, hourly(u"S"_s, DAY, 24));
    const QString key = u"xtream::Acc"_s;
    w->_guide->_epg_memory.install(key, index, {}, {});
    TVGuideWindow& g = make_guide();
    g._current_key = key;
    // A stream the server serves: one that fails would make the player fall back and forget the
    // channel before the check below could see it.
    const QString match = xt.server_url() + xt.stream_path(u"live"_s, u"101.ts"_s);

    QElapsedTimer watch;
    watch.start();
    g._render_epg_data(key, index);
    ASSERT_EQ(g._channels.size(), 1u);
    EXPECT_NE(g._streams_request, nullptr) << "the render came back before the answer";
    g._on_channel_double_clicked(0, 0);
    EXPECT_FALSE(w->_playback->current_channel_name.has_value())
        << "the double-click came back before the answer";
    ASSERT_TRUE(wait_until([&] { return w->_playback->current_channel_name.has_value(); }));
    EXPECT_EQ(w->_playback->current_channel_name, u"Stream One"_s);
    EXPECT_EQ(w->videoWidget->current_url.get(), match);
    EXPECT_GE(watch.elapsed(), 1500); // the answer really was slow
    EXPECT_EQ(g._channels[0].name, u"Stream One"_s);
    EXPECT_EQ(g.channel_table->item(0, 0)->text(), u"Stream One"_s);

    // A newer render's answer stands; the older one, come later, changes nothing.
    g._render_epg_data(key, index);
    xt.set_answer(u"get_live_streams"_s, streams("Fresh"));
    g._render_epg_data(key, index);
    ASSERT_TRUE(wait_until([&] { return g.channel_table->item(0, 0)->text() == u"Fresh"_s; }));
    ASSERT_TRUE(wait_until([&] { return g._mapping_retirer.size() == 0; }, 8000));
    spin(50);
    EXPECT_EQ(g.channel_table->item(0, 0)->text(), u"Fresh"_s);
    EXPECT_EQ(g._playback_mapping.value(u"chan1.uk"_s).name, u"Fresh"_s);

    // A close voids the answer under way and the click waiting for it.
    xt.set_action(u"get_live_streams"_s, TestXtreamServer::slow(1.0, streams("Late")));
    g._playback_mapping.clear();
    g._render_epg_data(key, index);
    w->_playback->current_channel_name.reset();
    g._on_cell_double_clicked(0, 30);
    g.close();
    ASSERT_TRUE(wait_until([&] { return g._mapping_retirer.size() == 0; }, 8000));
    spin(50);
    EXPECT_FALSE(w->_playback->current_channel_name.has_value());
    EXPECT_NE(g._playback_mapping.value(u"chan1.uk"_s).name, u"Late"_s);
}

// Another account's render keeps the earlier account's playback entries until its own streams
// are known: a double-click made meanwhile, on a programme or on the channel, plays the new
// account's stream once they come, and nothing when they are refused; never the earlier
// account's stream under the same guide id.
TEST_F(GuideGridTest, ADoubleClickBeforeANewAccountsStreamsPlaysThatAccountsStream) {
    TestXtreamServer first;
    TestXtreamServer second;
    w->config["xtreamAccounts"] =
        Json::array({account(u"A"_s, first.server_url(), first.username, first.password),
                     account(u"B"_s, second.server_url(), second.username, second.password)});
    const Json streams = Json::array({Json{{"epg_channel_id", "chan1.uk"}, {"stream_id", 101}}});
    first.set_answer(u"get_live_streams"_s, streams);
    EpgIndex index;
    index.set(u"chan1.uk"_s, hourly(u"S"_s, DAY, 24));
    for (const QString& key : {u"xtream::A"_s, u"xtream::B"_s})
        w->_guide->_epg_memory.install(key, index, {}, {});
    TVGuideWindow& g = make_guide();
    const QString path = first.stream_path(u"live"_s, u"101.ts"_s);
    const struct {
        const char* what;
        bool on_programme;
        bool refused;
    } cases[] = {{"programme cell", true, false},
                 {"channel cell", false, false},
                 {"programme cell, streams refused", true, true},
                 {"channel cell, streams refused", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        second.set_action(u"get_live_streams"_s, c.refused ? TestXtreamServer::failing(401)
                                                           : TestXtreamServer::slow(0.5, streams));
        g._current_key = u"xtream::A"_s;
        g._render_epg_data(u"xtream::A"_s, index);
        ASSERT_TRUE(wait_until([&] { return g._streams_request == nullptr; }, 5000));
        ASSERT_EQ(g._playback_mapping.value(u"chan1.uk"_s).url, first.server_url() + path);
        g._current_key = u"xtream::B"_s;
        g._render_epg_data(u"xtream::B"_s, index);
        ASSERT_NE(g._streams_request, nullptr);
        w->videoWidget->current_url.set(std::nullopt);
        const int details = prompts.count(u"information"_s);
        if (c.on_programme)
            g._on_cell_double_clicked(0, 30);
        else
            g._on_channel_double_clicked(0, 0);
        EXPECT_FALSE(w->videoWidget->current_url.get().has_value());
        if (c.refused) {
            ASSERT_TRUE(wait_until([&] { return g._streams_request == nullptr; }, 5000));
            spin(50);
            EXPECT_FALSE(w->videoWidget->current_url.get().has_value());
            // A programme without a stream shows its details instead.
            EXPECT_EQ(prompts.count(u"information"_s), details + (c.on_programme ? 1 : 0));
            continue;
        }
        ASSERT_TRUE(
            wait_until([&] { return w->videoWidget->current_url.get().has_value(); }, 8000));
        EXPECT_EQ(w->videoWidget->current_url.get(), second.server_url() + path);
    }
}

// A close while a render still finds its rows, or while it asks for the live streams: the
// answer is not applied to the closed window, and the reopened one asks again and maps them.
TEST_F(GuideGridTest, AReopenAsksForTheLiveStreamsACloseCutOff) {
    TestXtreamServer xt;
    w->config["xtreamAccounts"] =
        Json::array({account(u"Acc"_s, xt.server_url(), xt.username, xt.password)});
    const auto streams = [](const QString& name) {
        return Json::array(
            {Json{{"epg_channel_id", "c0.uk"}, {"stream_id", 42}, {"name", name.toStdString()}}});
    };
    xt.set_answer(u"get_live_streams"_s, streams(u"First"_s));
    EpgIndex index;
    for (int i = 0; i < 60; ++i)
        index.set(QStringLiteral("c%1.uk").arg(i), hourly(u"S"_s, DAY, 24));
    const QString key = u"xtream::Acc"_s;
    w->_guide->_epg_memory.install(key, index, {}, {});
    w->_guide->_epg_clock = [this] { return now; };
    w->_show_global_tv_guide();
    TVGuideWindow* g = w->_tv_guide_dialog;
    ASSERT_TRUE(g);
    g->_clock = [this] { return now; };
    g->_poll_ms = 2;
    const auto mapped = [&](const QString& name) {
        return g->_playback_mapping.value(u"c0.uk"_s).name == name;
    };
    ASSERT_TRUE(wait_until([&] { return mapped(u"First"_s); }, 5000));
    ASSERT_EQ(g->_channels.size(), 60u);

    for (const bool while_finding : {true, false}) {
        SCOPED_TRACE(while_finding ? "closed while finding rows" : "closed while asking");
        const QString name = while_finding ? u"Found"_s : u"Asked"_s;
        g->_playback_mapping.clear();
        if (while_finding) {
            xt.set_answer(u"get_live_streams"_s, streams(name));
            // Every row takes a whole step: the render yields between rows, and the close comes
            // in the first turn it gives.
            const std::function<qint64()> real_clock = g->_step_clock;
            g->_step_clock = [t = std::make_shared<qint64>(0)] {
                return *t += TVGuideWindow::STEP_BUDGET_MS * 1000000;
            };
            QTimer::singleShot(0, g, [g] { g->close(); });
            g->_render_epg_data(key, index);
            g->_step_clock = real_clock;
            EXPECT_TRUE(g->_closing);
        } else {
            xt.set_action(u"get_live_streams"_s, TestXtreamServer::slow(0.3, streams(name)));
            g->_render_epg_data(key, index);
            EXPECT_NE(g->_streams_request, nullptr);
            g->close();
        }
        ASSERT_EQ(g->_channels.size(), 60u);
        ASSERT_TRUE(wait_until([&] { return g->_mapping_retirer.size() == 0; }, 8000));
        spin(50);
        EXPECT_FALSE(g->_playback_mapping.contains(u"c0.uk"_s));
        EXPECT_EQ(g->_channels[0].name, u"c0.uk"_s);
        w->_show_global_tv_guide();
        EXPECT_FALSE(g->_closing);
        ASSERT_TRUE(wait_until([&] { return mapped(name); }, 8000));
        EXPECT_EQ(g->_channels[0].name, name);
        EXPECT_EQ(g->channel_table->item(0, 0)->text(), name);
    }
}

// A channel of an Xtream account's protected live category plays from the guide only with the
// PIN, from its channel cell and from a programme; one of another category asks nothing. When
// the category names cannot be had, no stream of a category plays while any is protected.
TEST_F(GuideGridTest, AnXtreamChannelOfAProtectedCategoryPlaysOnlyWithThePin) {
    TestXtreamServer xt;
    w->config["xtreamAccounts"] =
        Json::array({account(u"Acc"_s, xt.server_url(), xt.username, xt.password)});
    xt.set_answer(u"get_live_streams"_s, Json::parse(R"([
        {"epg_channel_id": "chan1.uk", "stream_id": 42, "name": "Match", "category_id": 2},
        {"epg_channel_id": "chan2.uk", "stream_id": 43, "name": "Headlines", "category_id": "1"}
    ])"));
    // The streams keep the player waiting for their answer: one that failed at once would bring
    // the offline clip, which clears the channel's name before it is looked at.
    for (const char* file : {"42.ts", "43.ts"})
        xt.http.set_route(xt.stream_path(u"live"_s, QString::fromLatin1(file)),
                          TestXtreamServer::slow(60, Json::object()));
    EpgIndex index;
    index.set(u"chan1.uk"_s, hourly(u"S"_s, DAY, 24));
    index.set(u"chan2.uk"_s, hourly(u"N"_s, DAY, 24));
    const QString key = u"xtream::Acc"_s;
    w->_guide->_epg_memory.install(key, index, {}, {});
    PinAnswers pins;
    pins.lock(*w, "Sport");
    TVGuideWindow& g = make_guide();
    g._current_key = key;
    g._render_epg_data(key, index);
    ASSERT_TRUE(wait_until([&] { return g._streams_request == nullptr; }));
    ASSERT_EQ(g._channels.size(), 2u);
    ASSERT_EQ(g._channels[0].id, u"chan1.uk"_s);
    // The category names are asked for on a worker: the click is answered once they come.
    const auto categories_known = [&] { return g._categories_request == nullptr; };
    const QString match = xt.server_url() + u"/live/user%20one/p%40ss%2Fword/42.ts"_s;

    const struct {
        const char* name;
        std::function<void()> click;
    } roads[] = {
        {"channel cell", [&] { g._on_channel_double_clicked(0, 0); }},
        {"programme", [&] { g._on_cell_double_clicked(0, 30); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        for (const bool right : {false, true}) {
            // A PIN lasts for its play: each road starts from a stopped player.
            w->_stop_playback();
            w->_playback->current_channel_name.reset();
            pins.prompts.clear();
            pins.pins.clear();
            if (right)
                pins.pins.push_back(u"1234"_s);
            road.click();
            ASSERT_TRUE(wait_until(categories_known));
            EXPECT_EQ(pins.prompts,
                      QStringList{u"Category: Sport\nEnter PIN to access this category:"_s});
            if (right) {
                EXPECT_EQ(w->_playback->current_channel_name, u"Match"_s);
                EXPECT_EQ(w->videoWidget->current_url.get(), match);
            } else {
                EXPECT_FALSE(w->_playback->current_channel_name.has_value());
            }
        }
    }
    // The open one plays without the PIN once the account's own lists place it.
    w->_playback->current_channel_name.reset();
    pins.prompts.clear();
    g._on_channel_double_clicked(1, 0);
    EXPECT_TRUE(wait_until([&] { return w->_playback->current_channel_name.has_value(); }));
    EXPECT_TRUE(pins.prompts.isEmpty());
    EXPECT_EQ(w->_playback->current_channel_name, u"Headlines"_s);

    // A slow answer: the window keeps turning while the names are asked for.
    xt.set_action(u"get_live_categories"_s,
                  TestXtreamServer::slow(1.0, TestXtreamServer::fixture(u"get_live_categories"_s)));
    g._render_epg_data(key, index);
    ASSERT_TRUE(wait_until([&] { return g._streams_request == nullptr; }));
    w->_playback->current_channel_name.reset();
    pins.prompts.clear();
    pins.pins = {u"1234"_s};
    {
        QElapsedTimer watch;
        watch.start();
        g._on_channel_double_clicked(0, 0);
        EXPECT_TRUE(pins.prompts.isEmpty()) << "the double-click came back before the names";
        ASSERT_TRUE(wait_until(categories_known));
        EXPECT_EQ(pins.prompts.size(), 1);
        EXPECT_EQ(w->_playback->current_channel_name, u"Match"_s);
        EXPECT_GE(watch.elapsed(), 900);
    }
    pins.prompts.clear();

    // The names cannot be had: neither stream plays, and no PIN is asked for in vain.
    xt.set_action(u"get_live_categories"_s, TestXtreamServer::failing(500));
    g._render_epg_data(key, index);
    ASSERT_TRUE(wait_until([&] { return g._streams_request == nullptr; }));
    w->_playback->current_channel_name.reset();
    CaptureStdout();
    for (const int row : {0, 1}) {
        g._on_channel_double_clicked(row, 0);
        ASSERT_TRUE(wait_until(categories_known));
    }
    const std::string out = GetCapturedStdout();
    EXPECT_NE(out.find("[TVGuide] Could not learn the stream's category"), std::string::npos)
        << out;
    EXPECT_EQ(xt.api_requests().back()["action"], "get_live_categories");
    EXPECT_FALSE(w->_playback->current_channel_name.has_value());
    EXPECT_TRUE(pins.prompts.isEmpty());
    EXPECT_EQ(out.find("p@ss"), std::string::npos) << out;

    // Nothing protected: the names are not needed and the channel plays.
    w->_update_config_value("protectedCategories", Json::array());
    g._on_channel_double_clicked(0, 0);
    EXPECT_EQ(w->_playback->current_channel_name, u"Match"_s);
}

// A channel of a saved playlist that is not the open one keeps its category in the guide, so
// that one of a protected category plays only with the PIN.
TEST_F(GuideGridTest, AChannelOfAnotherPlaylistsProtectedCategoryAsksForThePin) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"q.m3u"_s);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#EXTM3U\n#EXTINF:-1 tvg-id=\"q0.tv\" group-title=\"Adult\",Late\n"
                "http://127.0.0.1:1/late\n");
    }
    w->config["savedPlaylists"] = Json{{"Q", Json{{"url", path.toStdString()}}}};
    EpgIndex index;
    index.set(u"q0.tv"_s, hourly(u"Q"_s, DAY - 0.5 * H, 26));
    w->_guide->_epg_memory.install(u"playlist::Q"_s, std::move(index), {}, {});
    PinAnswers pins;
    pins.lock(*w, "Adult");
    TVGuideWindow& g = make_guide();
    g._current_key = u"playlist::Q"_s;
    g._render_epg_data(u"playlist::Q"_s, w->_guide->_epg_indices.value(u"playlist::Q"_s));
    ASSERT_TRUE(wait_until([&] { return g._channels.size() == 1; }));

    g._on_channel_double_clicked(0, 0);
    EXPECT_EQ(pins.prompts, QStringList{u"Category: Adult\nEnter PIN to access this category:"_s});
    EXPECT_FALSE(w->_playback->current_channel_name.has_value());
    pins.pins = {u"1234"_s};
    g._on_cell_double_clicked(0, 30);
    EXPECT_EQ(pins.prompts.size(), 2);
    EXPECT_EQ(w->_playback->current_channel_name, u"Late"_s);
}

// ---- Cells, search, playing ----

TEST_F(GuideGridTest, HoverAndClickWriteTheProgrammeEscapedIntoTheFooter) {
    playlist(3);
    EpgIndex index;
    auto list = std::make_shared<EpgProgrammeList>(
        EpgProgrammeList{{DAY + 20 * H, DAY + 21 * H, u"<i>Film</i>"_s, u"A & B"_s}});
    index.set(u"c0.tv"_s, list);
    w->_guide->_epg_memory.install(u"playlist::P"_s, std::move(index), {}, {});
    TVGuideWindow& g = make_guide();
    render();
    ASSERT_EQ(g._channels.size(), 1u);
    g._on_cell_hover(0, 1200);
    EXPECT_EQ(g.footer_label->text(),
              u"<b>Chan 0: &lt;i&gt;Film&lt;/i&gt;</b> (20:00-21:00) A &amp; B"_s);
    g._on_cell_clicked(0, 3);
    EXPECT_EQ(g.footer_label->text(), u"Channel: Chan 0"_s);
    g._on_cell_clicked(5, 1200); // outside the grid: unchanged
    EXPECT_EQ(g.footer_label->text(), u"Channel: Chan 0"_s);
    EXPECT_EQ(minute(g, 0, 1200).data(Qt::ToolTipRole).toString(),
              u"<b>&lt;i&gt;Film&lt;/i&gt;</b><br>20:00 - 21:00<br><br>A &amp; B"_s);
}

TEST_F(GuideGridTest, ShortAndOffGridProgrammesEachHaveTheirOwnCell) {
    // Times that half-hour columns could not hold: each programme still has its cell, tooltip
    // and footer, and Find selects the cell it names.
    playlist(1);
    EpgIndex index;
    const double m = 60;
    auto list = std::make_shared<EpgProgrammeList>(
        EpgProgrammeList{{DAY + 6 * H + 50 * m, DAY + 7 * H + 20 * m, u"A"_s, {}},
                         {DAY + 7 * H + 20 * m, DAY + 7 * H + 50 * m, u"B"_s, {}},
                         {DAY + 7 * H + 50 * m, DAY + 7 * H + 55 * m, u"Short"_s, {}},
                         {DAY + 8 * H + 50 * m, DAY + 10 * H, u"C"_s, {}},
                         {DAY + 13.25 * H, DAY + 14.25 * H, u"D"_s, {}}});
    index.set(u"c0.tv"_s, list);
    w->_guide->_epg_memory.install(u"playlist::P"_s, std::move(index), {}, {});
    TVGuideWindow& g = make_guide();
    render();
    struct Want {
        int column, span;
        QString times;
    };
    const Want want[] = {{410, 30, u"06:50 - 07:20"_s},
                         {440, 30, u"07:20 - 07:50"_s},
                         {470, 5, u"07:50 - 07:55"_s},
                         {530, 70, u"08:50 - 10:00"_s},
                         {795, 60, u"13:15 - 14:15"_s}};
    for (const Want& c : want) {
        SCOPED_TRACE(c.column);
        const GuideTimelineCell* cell = cell_from(g, 0, c.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->span, c.span);
        const QString tip = minute(g, 0, c.column).data(Qt::ToolTipRole).toString();
        EXPECT_TRUE(tip.contains(c.times)) << tip.toStdString();
        EXPECT_GE(g.timeline_table->visualRect(minute(g, 0, c.column)).width(), c.span * 3);
        g._on_cell_hover(0, c.column + c.span - 1);
        EXPECT_TRUE(g.footer_label->text().contains(QString(c.times).remove(u' ')));
    }
    g.search_input->setText(u"short"_s);
    g.findChild<QPushButton*>(u"guideFindButton"_s)->click();
    EXPECT_EQ(g.timeline_table->currentIndex().column(), 470);
}

TEST_F(GuideGridTest, SearchRevealsAMatchFarBelowTheBuiltRows) {
    playlist(300);
    TVGuideWindow& g = make_guide();
    render();
    g._fill_timer->stop();
    // As before any click: the two columns have laid out the rows the render's last step
    // appended (else the channel column's shorter range pulls the rows' column back as the two
    // follow each other).
    QCoreApplication::processEvents();
    g._fill_timer->stop();
    ASSERT_FALSE(g._built_rows.contains(280));
    CaptureStdout();
    g.search_input->setText(u"  SHOW 280-12 "_s);
    g.findChild<QPushButton*>(u"guideFindButton"_s)->click();
    const std::string out = GetCapturedStdout();
    EXPECT_NE(out.find("[Search] New query: 'show 280-12', resetting position"), std::string::npos);
    EXPECT_NE(out.find("[Search] Match at row=280, prog=12"), std::string::npos) << out;
    EXPECT_TRUE(g._built_rows.contains(280));
    EXPECT_FALSE(g._built_rows.contains(240)); // nothing between is built by the search
    // "Show 280-12" runs 11:30-12:30: its cell at 11:30 is current and in view.
    EXPECT_EQ(g.timeline_table->currentIndex().row(), 280);
    EXPECT_EQ(g.timeline_table->currentIndex().column(), 690);
    EXPECT_TRUE(g.timeline_table->viewport()->rect().intersects(
        g.timeline_table->visualRect(minute(g, 280, 690))));
    EXPECT_TRUE(g.footer_label->text().startsWith(u"<b>Chan 280: Show 280-12</b>"_s));
    EXPECT_EQ(g._last_search_pos, (GuideSearchPos{280, 12}));
    // Return in the field searches too: the only match again.
    g.search_input->setText(u"show 280-12"_s);
    QMetaObject::invokeMethod(g.search_input, "returnPressed");
    EXPECT_EQ(g._last_search_pos, (GuideSearchPos{280, 12}));
    g.search_input->setText(u"   "_s);
    g.findChild<QPushButton*>(u"guideFindButton"_s)->click();
    EXPECT_EQ(g._last_search_query, u"show 280-12"_s);
}

TEST_F(GuideGridTest, DoubleClicksPlayThePlaylistOrMappedStream) {
    playlist(2);
    TVGuideWindow& g = make_guide();
    render();
    g._on_cell_double_clicked(1, 30);
    EXPECT_EQ(w->_playback->current_channel_name, u"Chan 1"_s);
    g._on_channel_double_clicked(0, 0);
    EXPECT_EQ(w->_playback->current_channel_name, u"Chan 0"_s);
    // Without a URL: the mapping by id, else the details box for a programme cell.
    g._channels[0].url.clear();
    g._channels[1].url.clear();
    g._playback_mapping.clear();
    g._playback_mapping.insert(u"c0.tv"_s, {u""_s, u"http://127.0.0.1:1/mapped"_s, {}, {}});
    g._on_cell_double_clicked(0, 20);
    EXPECT_EQ(w->_playback->current_channel_name, u"Chan 0"_s);
    EXPECT_EQ(prompts.count(u"information"_s), 0);
    g._programs[1][0].title = u"<b>Bold</b>"_s;
    g._on_cell_double_clicked(1, 0);
    ASSERT_EQ(prompts.count(u"information"_s), 1);
    EXPECT_EQ(prompts.last(u"information"_s)->title, u"Program Details"_s);
    EXPECT_TRUE(prompts.last(u"information"_s)
                    ->text.startsWith(u"<b>&lt;b&gt;Bold&lt;/b&gt;</b><br><br>Channel: Chan 1<br>"
                                      u"Time: 23:30 - 00:30"_s));
    g._on_channel_double_clicked(1, 0); // no URL at all: nothing shown
    EXPECT_EQ(prompts.count(u"information"_s), 1);
    EXPECT_EQ(w->_playback->current_channel_name, u"Chan 0"_s);
}

// The PIN prompt of a protected stream runs an event loop; a new day or source that lands
// meanwhile builds the guide's rows anew. The stream played is still the one double-clicked.
TEST_F(GuideGridTest, ADoubleClickWhosePinPromptSeesTheRowsRebuiltPlaysItsStream) {
    playlist(2);
    TVGuideWindow& g = make_guide();
    render();
    w->add_to_favorites(u"http://127.0.0.1:1/0"_s, u"Chan 0"_s, u"News"_s);
    w->add_to_favorites(u"http://127.0.0.1:1/1"_s, u"Chan 1"_s, u"News"_s);
    PinAnswers pins;
    pins.lock(*w, "News");
    pins.pins = {u"1234"_s, u"1234"_s};
    pins.meanwhile = [&] {
        g._channels = {}; // the rows' storage goes, as when a new day replaces them
        render();
    };
    g._on_channel_double_clicked(0, 0);
    EXPECT_EQ(pins.prompts.size(), 1);
    EXPECT_EQ(w->_playback->current_channel_name, u"Chan 0"_s);
    EXPECT_EQ(w->videoWidget->current_url.get(), std::optional<QString>(u"http://127.0.0.1:1/0"_s));

    render();
    g._channels[1].url.clear();
    g._playback_mapping.clear();
    g._playback_mapping.insert(u"c1.tv"_s, {u"Mapped"_s, u"http://127.0.0.1:1/1"_s, {}, {}});
    g._on_cell_double_clicked(1, 30);
    EXPECT_EQ(pins.prompts.size(), 2);
    EXPECT_EQ(w->_playback->current_channel_name, u"Mapped"_s);
    EXPECT_EQ(w->videoWidget->current_url.get(), std::optional<QString>(u"http://127.0.0.1:1/1"_s));
}

// ---- Opening, reopening, closing ----

TEST_F(GuideGridTest, TheViewMenuOpensOneWindowThatReopensAsItWasLeft) {
    playlist(300, u"http://127.0.0.1:1/logo/"_s);
    w->_guide->_epg_clock = [this] { return now; };
    w->globalTvGuideAction->trigger();
    TVGuideWindow* g = w->_tv_guide_dialog;
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->isVisible());
    ASSERT_TRUE(wait_until([&] { return g->_channels.size() == 300; }));
    g->_fill_timer->stop();
    const int cursor = g->_fill_cursor;
    ASSERT_LT(cursor, 300);
    g->close();
    EXPECT_TRUE(g->_closing);
    EXPECT_FALSE(g->_now_timer->isActive());
    EXPECT_TRUE(g->_icon_queue.empty());
    EXPECT_TRUE(g->_icon_loaders.isEmpty());
    // A loader still ending on a loaded machine is freed once its thread has ended.
    EXPECT_TRUE(wait_until([&] { return g->_loader_retirer.size() == 0; }, 3000));
    g->_fill_next_chunk(); // a late tick only stops the timer
    EXPECT_EQ(g->_fill_cursor, cursor);
    // Reopened the same day: no reload, the fill goes on from where it stopped.
    w->globalTvGuideAction->trigger();
    EXPECT_EQ(w->_tv_guide_dialog, g);
    EXPECT_FALSE(g->_closing);
    EXPECT_TRUE(g->_now_timer->isActive());
    EXPECT_TRUE(g->_fill_timer->isActive());
    ASSERT_TRUE(wait_until([&] { return g->_fill_cursor == 300; }, 10000));
    // Closed before midnight and reopened after it: today's guide again.
    g->close();
    now += 24 * H;
    CaptureStdout();
    w->_show_global_tv_guide();
    const std::string out = GetCapturedStdout();
    EXPECT_NE(out.find("[TVGuide] Day changed while closed - reloading"), std::string::npos);
    EXPECT_EQ(g->_built_day_start, DAY + 24 * H);
    // Minimised: shown maximised.
    g->showMinimized();
    w->_show_global_tv_guide();
    EXPECT_TRUE(g->windowState() & Qt::WindowMaximized);
}
