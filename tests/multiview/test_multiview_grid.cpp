// The multiview grid and its cells with fake players (no libmpv): layout building, the active
// cell, streams in cells, maximising and restoring, and the start of the players.
#include "multiview/multiview_cell.h"
#include "multiview/multiview_widget.h"
#include "platform/app_constants.h"
#include "support/wait_until.h"
#include "video/fake_player.h"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QMap>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test builds one of these on its own stack. The widget's log lines are collected in log, and
// fakes holds a borrowed pointer to the player given to each cell, in cell order, so fakes[i]
// belongs to cells[i] until the next setup or cleanup.
struct Grid {
    Grid() {
        // The callback captures this, so a Grid has to stay where it was constructed; moving it
        // would leave the widget logging into the old object.
        widget = std::make_unique<MultiViewWidget>(nullptr, true,
                                                   [this](const QString& tag, const QString& msg) {
                                                       // Tag and message are joined by one space, which is
                                                       // the form the expected strings spell out, as in
                                                       // "[MultiViewWidget] Active cell: 0".
                                                       log << tag + QLatin1Char(' ') + msg;
                                                   });
        // The geometry checks further down are worked out from this size, so changing it means
        // changing them too.
        widget->resize(800, 600);
    }
    // Lays out `id` and gives every cell a fake player.
    void setup(const char* id) {
        // The id must be one that multiview_layout knows, because its result is dereferenced
        // unchecked.
        widget->setup_grid(*multiview_layout(QString::fromLatin1(id)));
        // The rebuild has just replaced the cells, so the old pointers no longer match any cell
        // and must go before new ones are added.
        fakes.clear();
        for (MultiViewCell* cell : widget->cells) {
            auto fake = std::make_unique<FakePlayer>();
            // The raw pointer is taken before the move, since the unique_ptr is null once the
            // player widget has taken ownership.
            fakes.push_back(fake.get());
            cell->player_widget->set_player(std::move(fake));
        }
    }
    MultiViewCell* cell(int i) const { return widget->cells[i]; }
    // Row, column and spans of cell i in the grid layout.
    std::array<int, 4> place(int i) const {
        int r = 0, c = 0, rs = 0, cs = 0;
        // indexOf gives -1 for a cell that is not in the layout, and getItemPosition then leaves
        // the zeros alone. The result {0, 0, 0, 0} cannot be mistaken for a real place, whose
        // spans are at least 1.
        widget->grid_layout->getItemPosition(widget->grid_layout->indexOf(cell(i)), &r, &c, &rs,
                                             &cs);
        return {r, c, rs, cs};
    }
    // Matches by substring, so part can be any piece of the message.
    QStringList lines(const QString& part) const { return log.filter(part); }

    // Declared before widget so that it is destroyed after it: a line logged while the widget is
    // being torn down still has a list to go into.
    QStringList log;
    std::unique_ptr<MultiViewWidget> widget;
    std::vector<FakePlayer*> fakes;
};

// The URLs the player was told to load, oldest first. value() returns an empty string past the end
// of a list, so a short command is skipped and does not fail.
QStringList loads(FakePlayer* fake) {
    QStringList out;
    for (const QStringList& c : fake->commands)
        if (c.value(0) == QLatin1String("loadfile"))
            out << c.value(1);
    return out;
}

TEST(MultiviewGrid, FreshGridHasNothing) {
    Grid g;
    EXPECT_EQ(g.widget->get_layout_id(), QString());
    EXPECT_FALSE(g.widget->is_cell_maximized());
    EXPECT_FALSE(g.widget->is_chrome_hidden());
    EXPECT_TRUE(g.widget->get_all_streams().isEmpty());
    // Both halves of the pair are optional, so "no right click yet" differs from a click on cell 0
    // or at point (0, 0).
    EXPECT_EQ(g.widget->get_right_click_info().first, std::nullopt);
    EXPECT_EQ(g.widget->get_right_click_info().second, std::nullopt);
    // A pair of empty strings is how both stream getters say that there is no stream.
    EXPECT_EQ(g.widget->get_resume_stream(), std::make_pair(QString(), QString()));
    EXPECT_EQ(g.widget->get_active_stream(), std::make_pair(QString(), QString()));
    EXPECT_EQ(g.widget->grid_layout->spacing(), 4);
    EXPECT_EQ(g.widget->grid_layout->contentsMargins(), QMargins(2, 2, 2, 2));
    EXPECT_EQ(g.widget->styleSheet(), QStringLiteral("background: black;"));
}

// Every layout places its cells exactly where its record says, cell 0 active.
TEST(MultiviewGrid, EveryLayoutIsBuiltAsItsRecordSays) {
    // One widget goes through all the layouts, so each pass after the first also tests a rebuild
    // over the cells and stretches left by the layout before.
    Grid g;
    for (const MultiviewLayout& layout : MULTIVIEW_LAYOUTS) {
        g.log.clear();
        // A new spy for each layout, so the count below covers this one setup_grid call.
        QSignalSpy active(g.widget.get(), &MultiViewWidget::active_cell_changed);
        g.widget->setup_grid(layout);
        const int n = static_cast<int>(layout.cells.size());
        // This has to be an ASSERT, since the loop below indexes the cells up to n.
        ASSERT_EQ(g.widget->cells.size(), n) << layout.id.toStdString();
        EXPECT_EQ(g.widget->cell_count, n);
        EXPECT_EQ(g.widget->get_layout_id(), layout.id);
        for (int i = 0; i < n; ++i) {
            const MultiviewCell& e = layout.cells[static_cast<size_t>(i)];
            EXPECT_EQ(g.place(i), (std::array<int, 4>{e.row, e.col, e.rowspan, e.colspan}))
                << layout.id.toStdString() << " cell " << i;
            EXPECT_EQ(g.cell(i)->cell_index, i);
            EXPECT_EQ(g.cell(i)->is_active, i == 0);
            EXPECT_EQ(g.cell(i)->parentWidget(), g.widget.get());
        }
        // QGridLayout never lowers its row and column counts, so the loops run over what the
        // layout still has, not over the record. After a three-row layout, a one-row layout must
        // give the stretches 1, 0, 0; a leftover 1 would reserve space for an empty row.
        for (int r = 0; r < g.widget->grid_layout->rowCount(); ++r)
            EXPECT_EQ(g.widget->grid_layout->rowStretch(r), r < layout.grid_rows ? 1 : 0);
        for (int c = 0; c < g.widget->grid_layout->columnCount(); ++c)
            EXPECT_EQ(g.widget->grid_layout->columnStretch(c), c < layout.grid_cols ? 1 : 0);
        ASSERT_EQ(active.count(), 1);
        EXPECT_EQ(active[0][0].toInt(), 0);
        EXPECT_EQ(g.log.last(),
                  QStringLiteral("[MultiViewWidget] Grid set up with %1 cells, layout: %2")
                      .arg(n)
                      .arg(layout.id));
        // The line before the last one: cell 0 is made active before the grid is reported as set
        // up.
        EXPECT_EQ(g.log.value(g.log.size() - 2),
                  QStringLiteral("[MultiViewWidget] Active cell: 0"));
        EXPECT_EQ(g.cell(0)->styleSheet(),
                  QStringLiteral("MultiViewCell { border: 2px solid #4CAF50; }"));
        // A layout with a single cell has no inactive cell to compare.
        if (n > 1) {
            EXPECT_EQ(g.cell(1)->styleSheet(),
                      QStringLiteral("MultiViewCell { border: 2px solid #333; }"));
        }
    }
}

// From 4x3 to two side by side cells: the rows and columns of the larger grid take no room.
TEST(MultiviewGrid, SmallerLayoutFillsTheWidget) {
    Grid g;
    g.widget->show();
    g.setup("4x3");
    g.setup("1x2_horizontal");
    QCoreApplication::processEvents(); // the layout shows the new cells
    // Forces the pending layout pass to run now, so that the geometry read next is current.
    g.widget->grid_layout->activate();
    const QRect a = g.cell(0)->geometry();
    const QRect b = g.cell(1)->geometry();
    EXPECT_EQ(a.top(), 2);
    // The full height less the 2 pixel margin at top and bottom, 596. Any height kept for the old
    // rows would make it smaller.
    EXPECT_EQ(a.height(), 600 - 4);
    // The width inside the margins is 796, and less the 4 pixels of spacing that leaves 792, or
    // 396 for each cell. One pixel of difference is allowed for rounding.
    EXPECT_NEAR(a.width(), b.width(), 1);
    // QRect::right() is left + width - 1, so a cell that ends at the 2 pixel margin has its right
    // edge at 800 - 2 - 1 = 797.
    EXPECT_EQ(b.right(), 800 - 3);
    // 1+2_left: cell 0 takes the left half at full height.
    g.setup("1+2_left");
    QCoreApplication::processEvents();
    g.widget->grid_layout->activate();
    EXPECT_EQ(g.cell(0)->height(), 600 - 4);
    EXPECT_NEAR(g.cell(0)->width(), g.cell(1)->width(), 1);
}

// With no cells there is no cell 0 to activate, so no signal goes out and the old index stays. An
// active_cell_index of 3 beside a cell_count of 0 is therefore a possible state, and the index has
// to be checked against the count before it is used.
TEST(MultiviewGrid, EmptyLayoutKeepsTheActiveIndex) {
    Grid g;
    g.setup("2x2");
    g.widget->set_active_cell(3);
    QSignalSpy active(g.widget.get(), &MultiViewWidget::active_cell_changed);
    MultiviewLayout empty{QStringLiteral("none"), QStringLiteral("None"), 1, 1, {}};
    g.widget->setup_grid(empty);
    EXPECT_EQ(g.widget->cell_count, 0);
    EXPECT_EQ(active.count(), 0);
    EXPECT_EQ(g.widget->active_cell_index, 3);
    EXPECT_EQ(g.log.last(),
              QStringLiteral("[MultiViewWidget] Grid set up with 0 cells, layout: none"));
}

TEST(MultiviewGrid, ActiveCellFollowsClicksAndStreams) {
    Grid g;
    g.setup("2x2");
    QSignalSpy active(g.widget.get(), &MultiViewWidget::active_cell_changed);
    QSignalSpy doubled(g.widget.get(), &MultiViewWidget::cell_double_clicked);
    // With four cells the valid indexes are 0 to 3; the values just outside on either side are
    // ignored and emit nothing.
    g.widget->set_active_cell(-1);
    g.widget->set_active_cell(4);
    EXPECT_EQ(active.count(), 0);
    g.widget->set_active_cell(0); // the active one again: emitted again
    EXPECT_EQ(active.count(), 1);

    // A left press on cell 2's border.
    QTest::mousePress(g.cell(2), Qt::LeftButton, {}, QPoint(1, 1));
    ASSERT_EQ(active.count(), 2);
    EXPECT_EQ(active.last()[0].toInt(), 2);
    EXPECT_EQ(g.widget->active_cell_index, 2);
    for (int i : {0, 1, 3})
        EXPECT_EQ(g.cell(i)->styleSheet(),
                  QStringLiteral("MultiViewCell { border: 2px solid #333; }"));

    // A stream change: from an inactive cell nothing, from the active one its index.
    emit g.cell(1)->stream_changed();
    EXPECT_EQ(active.count(), 2);
    // The index is the same as before, so a receiver of active_cell_changed cannot take an
    // unchanged index to mean that nothing changed.
    emit g.cell(2)->stream_changed();
    ASSERT_EQ(active.count(), 3);
    EXPECT_EQ(active.last()[0].toInt(), 2);

    // QTest sends ordinary presses along with the double click, and these may move the active
    // cell, so only the double click signal is counted.
    QTest::mouseDClick(g.cell(1), Qt::LeftButton, {}, QPoint(1, 1));
    ASSERT_EQ(doubled.count(), 1);
    EXPECT_EQ(doubled[0][0].toInt(), 1);
    // The player widget's double click counts as the cell's.
    emit g.cell(3)->player_widget->doubleClicked();
    ASSERT_EQ(doubled.count(), 2);
    EXPECT_EQ(doubled[1][0].toInt(), 3);
}

TEST(MultiviewGrid, RightClickRecordSurvivesRebuilds) {
    Grid g;
    // No grid has been set up yet: the index is recorded without a cell 1 having to exist.
    g.widget->_on_cell_right_clicked(1, QPoint(40, 50));
    // Read twice because reading must not clear the record.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(g.widget->get_right_click_info().first, 1);
        EXPECT_EQ(g.widget->get_right_click_info().second, QPoint(40, 50));
    }
    g.setup("2x2");
    g.widget->cleanup();
    EXPECT_EQ(g.widget->get_right_click_info().first, 1);
    EXPECT_TRUE(g.lines(QStringLiteral("Right-click on cell 1")).size() == 1);
}

TEST(MultiviewGrid, StreamsInCellsAndTheResumeChoice) {
    Grid g;
    g.setup("2x2");
    // Both calls are outside the four cells. They must reach no player and must not count as the
    // last cell given a stream.
    g.widget->play_in_cell(5, QStringLiteral("http://h/x.ts"), QStringLiteral("X"));
    g.widget->play_in_cell(-1, QStringLiteral("http://h/x.ts"), QStringLiteral("X"));
    for (FakePlayer* f : g.fakes)
        EXPECT_TRUE(loads(f).isEmpty());
    EXPECT_EQ(g.widget->_last_stream_cell_index, std::nullopt);
    EXPECT_EQ(g.widget->get_resume_stream(), std::make_pair(QString(), QString()));

    g.widget->play_in_cell(0, QStringLiteral("http://h/a.ts"), QStringLiteral("A"),
                           QStringLiteral("http://h/a.png"));
    g.widget->play_in_cell(3, QStringLiteral("http://h/d.ts"), QStringLiteral("D"));
    // The first stream of an empty cell is loaded within the call itself, with no wait; replacing
    // a stream, further down, is delayed.
    EXPECT_EQ(loads(g.fakes[0]), QStringList{QStringLiteral("http://h/a.ts")});
    EXPECT_EQ(g.widget->_last_stream_cell_index, 3);
    // Active cell 2 shows nothing: the last cell given a stream wins over cell 0.
    g.widget->set_active_cell(2);
    EXPECT_EQ(g.widget->get_resume_stream(),
              std::make_pair(QStringLiteral("http://h/d.ts"), QStringLiteral("D")));
    EXPECT_EQ(g.widget->get_active_stream(), std::make_pair(QString(), QString()));
    // The active cell's stream wins whatever cell got the last one.
    g.widget->set_active_cell(0);
    EXPECT_EQ(g.widget->get_resume_stream(),
              std::make_pair(QStringLiteral("http://h/a.ts"), QStringLiteral("A")));
    // Removing cell 3's stream keeps the index; the resume falls back to cell order.
    g.widget->play_in_cell(3, QString());
    EXPECT_EQ(g.widget->_last_stream_cell_index, 3);
    EXPECT_TRUE(g.cell(3)->channel_url.isEmpty());
    g.widget->set_active_cell(2);
    EXPECT_EQ(g.widget->get_resume_stream().first, QStringLiteral("http://h/a.ts"));
    // A failed stream is still the cell's stream.
    g.cell(0)->_on_playback_failed();
    EXPECT_EQ(g.widget->get_resume_stream().first, QStringLiteral("http://h/a.ts"));

    const QList<CellStream> streams = g.widget->get_all_streams();
    // One entry for each cell, empty ones included, so a position in the list is also a cell
    // index.
    ASSERT_EQ(streams.size(), 4);
    EXPECT_EQ(streams[0], (CellStream{QStringLiteral("http://h/a.ts"), QStringLiteral("A"),
                                      QStringLiteral("http://h/a.png")}));
    EXPECT_EQ(streams[1], CellStream{});
    EXPECT_EQ(streams[3], CellStream{});

    // A new stream in the active cell shows only after the switch delay.
    g.widget->set_active_cell(0);
    g.widget->play_in_cell(0, QStringLiteral("http://h/b.ts"), QStringLiteral("B"));
    // Until the delay is over the cell still reports the old stream, although play_in_cell has
    // returned.
    EXPECT_EQ(g.widget->get_active_stream().first, QStringLiteral("http://h/a.ts"));
    EXPECT_TRUE(
        wait_until([&] { return g.cell(0)->channel_url == QLatin1String("http://h/b.ts"); }, 2000));

    // A rebuild forgets the last cell.
    g.setup("2x2");
    EXPECT_EQ(g.widget->_last_stream_cell_index, std::nullopt);
    EXPECT_EQ(g.widget->get_all_streams().size(), 4);
}

TEST(MultiviewGrid, MaximisingAndRestoring) {
    Grid g;
    // A child widget is visible only when its parents are shown, so without this the isVisible
    // checks would fail. isHidden reflects the cell's own hiding.
    g.widget->show();
    g.setup("2x2");
    g.widget->play_in_cell(2, QStringLiteral("http://h/c.ts"), QStringLiteral("C"));
    g.log.clear();
    g.widget->maximize_cell(-1);
    g.widget->maximize_cell(4);
    g.widget->restore_grid();
    // Indexes out of range, and a restore with nothing maximised, return before they log anything.
    EXPECT_TRUE(g.log.isEmpty());

    QSignalSpy active(g.widget.get(), &MultiViewWidget::active_cell_changed);
    g.widget->maximize_cell(2);
    EXPECT_EQ(g.log.first(), QStringLiteral("[MultiViewWidget] Maximizing cell 2"));
    // Maximising also makes the cell active, with one signal.
    ASSERT_EQ(active.count(), 1);
    EXPECT_EQ(active[0][0].toInt(), 2);
    // The cell is moved to the top left corner and spans both rows and both columns; its own place
    // in 2x2 is row 1, column 0.
    EXPECT_EQ(g.place(2), (std::array<int, 4>{0, 0, 2, 2}));
    for (int i : {0, 1, 3})
        EXPECT_TRUE(g.cell(i)->isHidden());
    EXPECT_TRUE(g.cell(2)->isVisible());
    EXPECT_TRUE(g.widget->is_cell_maximized());
    EXPECT_FALSE(g.widget->is_chrome_hidden());
    EXPECT_EQ(g.widget->grid_layout->spacing(), 4);
    EXPECT_TRUE(g.cell(2)->name_label->isVisible());
    EXPECT_EQ(g.cell(2)->frameShape(), QFrame::Box);

    // Again, asking to hide the chrome now: nothing changes.
    g.widget->maximize_cell(2, true);
    EXPECT_EQ(active.count(), 1);
    EXPECT_FALSE(g.widget->is_chrome_hidden());

    g.widget->restore_grid();
    EXPECT_EQ(g.log.last(), QStringLiteral("[MultiViewWidget] Restoring grid view"));
    EXPECT_EQ(g.place(2), (std::array<int, 4>{1, 0, 1, 1}));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(g.cell(i)->isVisible());
    // Restoring leaves the maximised cell active and does not return to the cell that was active
    // before.
    EXPECT_EQ(g.widget->active_cell_index, 2);

    // Without chrome: no margins, no spacing, no border, no badge.
    g.widget->maximize_cell(2, true);
    EXPECT_TRUE(g.widget->is_chrome_hidden());
    EXPECT_EQ(g.widget->grid_layout->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(g.widget->grid_layout->spacing(), 0);
    EXPECT_EQ(g.cell(2)->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(g.cell(2)->styleSheet(), QStringLiteral("MultiViewCell { border: none; }"));
    EXPECT_FALSE(g.cell(2)->name_label->isVisible());
    g.widget->restore_grid();
    EXPECT_FALSE(g.widget->is_chrome_hidden());
    EXPECT_FALSE(g.widget->is_cell_maximized());
    EXPECT_EQ(g.widget->grid_layout->contentsMargins(), QMargins(2, 2, 2, 2));
    EXPECT_EQ(g.widget->grid_layout->spacing(), 4);
    EXPECT_EQ(g.cell(2)->styleSheet(),
              QStringLiteral("MultiViewCell { border: 2px solid #4CAF50; }"));
    EXPECT_EQ(g.cell(0)->styleSheet(), QStringLiteral("MultiViewCell { border: 2px solid #333; }"));
    EXPECT_TRUE(g.cell(2)->name_label->isVisible());
    // The hidden cells' players were never told anything; cell 2 loaded its stream once.
    EXPECT_EQ(loads(g.fakes[2]).size(), 1);
    for (int i : {0, 1, 3})
        EXPECT_TRUE(g.fakes[static_cast<size_t>(i)]->commands.isEmpty());

    // setup_grid while maximised without chrome starts over in the grid state.
    g.widget->maximize_cell(1, true);
    g.setup("2x2");
    // -1 is the value for no maximised cell.
    EXPECT_EQ(g.widget->maximized_cell_index, -1);
    EXPECT_FALSE(g.widget->is_chrome_hidden());
    EXPECT_EQ(g.widget->grid_layout->spacing(), 4);
    EXPECT_EQ(g.cell(1)->frameShape(), QFrame::Box);
}

TEST(MultiviewGrid, MaximisingInTheTallLayoutKeepsTheSpans) {
    Grid g;
    g.setup("1+3");
    g.widget->maximize_cell(2);
    // This layout has three rows and two columns, so the full span differs from that of 2x2 and
    // must come from the layout in use.
    EXPECT_EQ(g.place(2), (std::array<int, 4>{0, 0, 3, 2}));
    // Cell 0 keeps its place in the grid layout and now overlaps cell 2.
    EXPECT_EQ(g.place(0), (std::array<int, 4>{0, 0, 3, 1}));
    // Reads the live layout on each call: three row stretches, then two column stretches.
    const auto stretches = [&] {
        QList<int> s;
        for (int r = 0; r < 3; ++r)
            s << g.widget->grid_layout->rowStretch(r);
        for (int c = 0; c < 2; ++c)
            s << g.widget->grid_layout->columnStretch(c);
        return s;
    };
    EXPECT_EQ(stretches(), (QList<int>{1, 1, 1, 1, 1}));
    g.widget->restore_grid();
    EXPECT_EQ(g.place(2), (std::array<int, 4>{1, 1, 1, 1}));
    // Cell 0 spans three rows at home, so a restore that put each cell back with a span of 1 by 1
    // would be caught here.
    g.widget->maximize_cell(0);
    g.widget->restore_grid();
    EXPECT_EQ(g.place(0), (std::array<int, 4>{0, 0, 3, 1}));
    EXPECT_EQ(stretches(), (QList<int>{1, 1, 1, 1, 1}));
    // Another cell while one is maximised: the grid is put back first, so no cell stays stranded
    // at the full span.
    g.widget->maximize_cell(1);
    g.widget->maximize_cell(3);
    EXPECT_EQ(g.place(1), (std::array<int, 4>{0, 1, 1, 1}));
    EXPECT_EQ(g.place(3), (std::array<int, 4>{0, 0, 3, 2}));
    EXPECT_TRUE(g.cell(1)->isHidden());
}

TEST(MultiviewGrid, CleanupReleasesThePlayersOnce) {
    Grid g;
    g.setup("2x2");
    // A QPointer turns null when its object is deleted, so the old cells can be followed after the
    // widget has dropped them.
    QList<QPointer<MultiViewCell>> old;
    for (MultiViewCell* c : g.widget->cells)
        old << c;
    std::vector<FakePlayer*> fakes = g.fakes;
    // The counter is static and shared by all the tests in the process, so only the difference
    // from here means anything.
    const int before = FakePlayer::terminations;
    g.widget->cleanup();
    EXPECT_TRUE(g.widget->cells.isEmpty());
    EXPECT_EQ(g.widget->grid_layout->count(), 0);
    // The players end off the GUI thread; the cells, whose windows they draw into, are kept
    // hidden until then.
    for (const auto& c : old) {
        ASSERT_FALSE(c.isNull());
        EXPECT_TRUE(c->isHidden());
        // The player is already detached from its widget when cleanup returns, though it may not
        // have ended yet.
        EXPECT_EQ(c->player_widget->player(), nullptr);
    }
    EXPECT_TRUE(wait_until([&] { return FakePlayer::terminations - before == 4; }, 2000));
    // The list of cells is empty by now, so this second call must find nothing to end; the count
    // is checked again below, once the old cells are gone.
    g.widget->cleanup();
    EXPECT_TRUE(wait_until(
        [&] {
            return std::all_of(old.begin(), old.end(), [](const auto& p) { return p.isNull(); });
        },
        2000));
    EXPECT_EQ(FakePlayer::terminations - before, 4);
    EXPECT_EQ(g.widget->players_ending(), 0);
    EXPECT_TRUE(g.lines(QStringLiteral("Could not remove")).isEmpty());
}

TEST(MultiviewGrid, EveryResizeEmitsResized) {
    Grid g;
    QSignalSpy resized(g.widget.get(), &MultiViewWidget::resized);
    g.widget->show();
    // Showing the widget may itself send a resize, so the checks count from here.
    const int shown = static_cast<int>(resized.count());
    g.widget->resize(640, 360);
    QCoreApplication::processEvents();
    EXPECT_EQ(resized.count(), shown + 1);
    // One pixel is enough, but the size must differ: Qt sends no resize event when it stays the
    // same.
    g.widget->resize(641, 360);
    QCoreApplication::processEvents();
    EXPECT_EQ(resized.count(), shown + 2);
}

// The wait for the cells' native windows, with the probe scripted.
TEST(MultiviewGrid, StartingThePlayersWaitsForTheWindowsWithinOneDeadline) {
    Grid g;
    g.setup("2x2");
    int answers_false = 3;
    QList<qint64> asked;
    g.widget->_window_is_mapped = [&](qint64 wid) {
        asked << wid;
        // The counter is compared before it is lowered: 3, 2 and 1 answer false, and 0 and below
        // answer true. Three refusals with 15 ms reported make 5 ms for each retry.
        return answers_false-- <= 0;
    };
    g.widget->start_players();
    EXPECT_EQ(
        g.log.last(),
        QStringLiteral("[MultiViewWidget] Started 4 players (waited 15 ms for cells to appear)"));
    EXPECT_EQ(asked.first(), static_cast<qint64>(g.cell(0)->player_widget->winId()));

    g.log.clear();
    g.widget->_window_is_mapped = [](qint64) { return true; };
    g.widget->start_players();
    // When the first answer is already true for every cell, the message leaves out the waiting
    // part.
    EXPECT_EQ(g.log.last(), QStringLiteral("[MultiViewWidget] Started 4 players"));

    // Never mapped: the first cell waits out the deadline of the whole pass, the later ones are
    // asked once each and do not wait.
    g.setup("4x3");
    QMap<qint64, int> asks;
    g.widget->_window_is_mapped = [&](qint64 wid) {
        // QMap inserts 0 for a window id it has not seen, so the first ask counts as 1.
        ++asks[wid];
        return false;
    };
    QElapsedTimer t;
    t.start();
    g.widget->start_players();
    // Only a lower bound, as a slow machine may take longer.
    EXPECT_GE(t.elapsed(), 990);
    // At 5 ms a retry, a second has room for about 200 asks; 50 proves repeated polling and leaves
    // slack for late timers.
    EXPECT_GT(asks.value(static_cast<qint64>(g.cell(0)->player_widget->winId())), 50);
    for (int i = 1; i < 12; ++i)
        EXPECT_EQ(asks.value(static_cast<qint64>(g.cell(i)->player_widget->winId())), 1) << i;
    // Running out of time does not stop the start: all 12 players are still started and reported.
    EXPECT_TRUE(
        g.log.last().startsWith(QStringLiteral("[MultiViewWidget] Started 12 players (waited ")));

    // Cells drawing through the render surface are not asked about.
    asked.clear();
    g.setup("1x2_vertical");
    // Set after setup, which makes new cells, and before start_players, which decides by this flag
    // whether to ask.
    for (MultiViewCell* c : g.widget->cells)
        c->player_widget->uses_render_api = true;
    g.widget->_window_is_mapped = [&](qint64 wid) {
        asked << wid;
        return true;
    };
    g.widget->start_players();
    EXPECT_TRUE(asked.isEmpty());
}

} // namespace
