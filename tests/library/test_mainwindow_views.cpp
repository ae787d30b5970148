// The favourites, recent and watch-later lists in the sidebar, the sidebar's context menu per
// row kind, and opening a watch-later entry on its own saved account.
#include "base/json_variant.h"
#include "browser/browser_state.h"
#include "browser/channel_model.h"
#include "controls/toolbar_state.h"
#include "library/library_state.h"
#include "library/library_views.h"
#include "mainwindow/mainwindow.h"
#include "playback/playback_state.h"
#include "support/pin_answers.h"
#include "support/test_xtream_server.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "video/mpv_widget.h"
#include "xtream/xtream_api.h"
#include "xtream/xtream_state.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStackedWidget>
#include <gtest/gtest.h>

namespace {

using json = nlohmann::ordered_json;

// Decodes as UTF-8, so the literals with emoji such as "⭐ News" compare equal to the labels drawn
// in the list.
QString S(const char* s) {
    return QString::fromUtf8(s);
}

// Two categories with the News rows split around Sport, so a category view has to pick rows 0 and
// 2. One channel alone has a logo, which a favourite made from it has to carry over.
QList<Channel> channels() {
    return {Channel(S("BBC One"), S("http://h/live/1.ts"), S("News"), S("http://h/1.png")),
            Channel(S("Sky Sport"), S("http://h/live/3.ts"), S("Sport")),
            Channel(S("BBC News"), S("http://h/live/4.ts"), S("News"))};
}

// Fixture that starts each test with a shown window and the three-channel playlist loaded. Tests
// put lists straight into the library state, open a view or emit the sidebar's signals, then read
// the rows back. Context menus are recorded instead of being popped up, so no test waits for a
// user.
class Views : public WindowTest {
protected:
    // The order matters: the base fixture runs first, and open_window() has to come before
    // anything that reaches through w.
    void SetUp() override {
        WindowTest::SetUp();
        open_window();
        // The list needs a real geometry: menu_of() aims at the middle of a row's rectangle, and
        // the long-list test compares the filled rows with the number in view.
        w->resize(900, 600);
        w->show();
        // Stands in for running the menu. All labels are recorded before an action is triggered,
        // so shown is complete even when the action redraws the list. The lambda holds this, and
        // so uses whatever shown and choice contain at the time of the click.
        w->_library->_run_context_menu = [this](QMenu* menu, const QPoint&) {
            shown.clear();
            for (QAction* a : menu->actions())
                shown << (a->isSeparator() ? S("--") : a->text());
            // A choice that matches no entry triggers nothing and reports nothing here; the
            // expectations after the call have to catch it.
            if (!choice.isEmpty())
                for (QAction* a : menu->actions())
                    if (a->text() == choice)
                        a->trigger();
        };
        // A playlist that fails to load ends SetUp with a fatal failure, as the tests that look
        // for the News and Sport rows would make no sense without it.
        ASSERT_TRUE(
            w->_load_playlist_data(QString(), S("http://h/a.m3u"), std::nullopt, channels()));
    }
    // The context menu of a row: its entries, after choosing `pick` when given.
    QStringList menu_of(QListWidgetItem* item, const QString& pick = QString()) {
        // Cleared before the click, so a row that opens no menu gives an empty list and not the
        // entries of the previous menu.
        shown.clear();
        choice = pick;
        EXPECT_NE(item, nullptr);
        // The click goes in by position, as a real one does, so the item has to be in the sidebar.
        // An action may redraw the list and delete the item; callers look a row up again by its
        // text after a pick.
        if (item)
            w->show_context_menu(w->sidebar->visualItemRect(item).center());
        return shown;
    }
    // Appends a hand-made row, so a row kind can be tested without loading a catalogue. u goes to
    // Qt::UserRole and u2 to Qt::UserRole + 2; when u2 is not given that role stays unset, which
    // differs from holding an empty value. The sidebar owns the item, so clear() deletes it.
    QListWidgetItem* add_row(const QString& text, const QVariant& u, const QVariant& u2 = {}) {
        auto* item = new QListWidgetItem(text);
        item->setData(Qt::UserRole, u);
        if (u2.isValid())
            item->setData(Qt::UserRole + 2, u2);
        w->sidebar->addItem(item);
        return item;
    }
    // The last message box of a kind; an empty one when there was none.
    FakePrompter::Call last_of(const QString& kind) const {
        const FakePrompter::Call* call = prompts.last(kind);
        return call ? *call : FakePrompter::Call{};
    }
    // Looks through the menus at any depth below the menu bar and returns the first action with
    // exactly this text. It gives null when none matches, so callers assert on it before
    // triggering.
    QAction* menu_action(const QString& text) const {
        for (QMenu* menu : w->menuBar()->findChildren<QMenu*>())
            for (QAction* a : menu->actions())
                if (a->text() == text)
                    return a;
        return nullptr;
    }
    // Replaces the three lists in memory and does nothing else: the configuration is not written
    // and no view is redrawn. A test opens a view afterwards, or leaves a running fill to notice
    // the change.
    void set_lists(const json& favorites, const json& recent, const json& watch_later) {
        w->_library->favorites = favorites;
        w->_library->recent_channels = recent;
        w->_library->watch_later = watch_later;
    }

    // Labels of the last recorded menu, with "--" for a separator.
    QStringList shown;
    // Label to trigger in the next menu; empty means just record. It stays set after a call, so a
    // test that emits the signal itself clears it first.
    QString choice;
};

// ---- Views ----

TEST_F(Views, EachListSetsTheFlagsKeepsTheCategoryAndBackReturns) {
    struct Case {
        const char* name;
        std::function<void(MainWindow&)> open;
        bool favorites, recent, watch_later;
        const char* title;
    };
    const Case cases[] = {
        {"favorites", [](MainWindow& m) { m.show_favorites(); }, true, false, false, "Favorites"},
        {"recent", [](MainWindow& m) { m.show_recent_channels(); }, false, true, false,
         "Recent Streams"},
        {"watch later", [](MainWindow& m) { m.show_watch_later(); }, false, false, true,
         "Watch Later"},
    };
    // The cases share one window, so each pass also shows that the flags of the list before it
    // were taken back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds a state worth keeping: a category, a search text and an open detail page. The
        // first two have to survive the opening of a list, the last has to be closed by it.
        w->show_channels_for(S("News"));
        w->searchEdit->setText(S("bbc"));
        // The detail page is faked through its flag and the stack index, so no server is needed.
        w->_xtream->showing_detail = true;
        w->rightStack->setCurrentIndex(1);
        c.open(*w);
        EXPECT_EQ(w->_browser->showing_favorites, c.favorites);
        EXPECT_EQ(w->_browser->showing_recent, c.recent);
        EXPECT_EQ(w->_browser->showing_watch_later, c.watch_later);
        EXPECT_FALSE(w->_browser->showing_categories);
        EXPECT_FALSE(w->_xtream->showing_detail);
        EXPECT_EQ(w->rightStack->currentIndex(), 0);
        // Left as they are.
        EXPECT_EQ(w->_browser->current_category, S("News"));
        EXPECT_EQ(w->searchEdit->text(), S("bbc"));
        EXPECT_EQ(w->_xtream->xtream_level, S("root"));
        // Compared as a whole object, so a further key would fail as well. ordered_json keeps
        // objects as a sequence, which makes the order of the keys part of the comparison.
        EXPECT_EQ(w->_browser->previous_view_state, (json{{"showing_categories", false},
                                                          {"current_category", "News"},
                                                          {"search_text", "bbc"}}));
        EXPECT_TRUE(w->windowTitle().contains(S(c.title))) << w->windowTitle().toStdString();

        // Drawn again (a list changed): Back still leads to where the list was opened from.
        c.open(*w);
        EXPECT_EQ(w->_browser->previous_view_state["current_category"], "News");

        w->on_back_clicked();
        EXPECT_FALSE(w->_browser->showing_favorites || w->_browser->showing_recent ||
                     w->_browser->showing_watch_later);
        // Going back uses the saved state up. Were it left in place, the next list opened could
        // return to an outdated view.
        EXPECT_TRUE(w->_browser->previous_view_state.is_null());
        EXPECT_EQ(w->_browser->current_category, S("News"));
        EXPECT_EQ(w->searchEdit->text(), S("bbc"));
        // QLineEdit reports no change when the same text is set again, so the field is emptied to
        // make "bbc" a real change in the next pass.
        w->searchEdit->clear();
    }
}

TEST_F(Views, EmptyListsShowOneRowThatCannotBeSelected) {
    set_lists(json::array(), json::array(), json::array());
    // The lambdas take w from the fixture, and each text belongs to one list, so a view that drew
    // the wrong placeholder would be noticed.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { w->show_favorites(); }, "(No favorites yet)"},
        {[&] { w->show_recent_channels(); }, "(No recent channels yet)"},
        {[&] { w->show_watch_later(); }, "(No watch later items)"},
    };
    for (const auto& [open, text] : cases) {
        open();
        ASSERT_EQ(rows(), QStringList{S(text)});
        // With no flags the row is neither selectable nor enabled, and without data under
        // Qt::UserRole there is no stream or entry that a click or a menu could act on.
        EXPECT_EQ(w->sidebar->item(0)->flags(), Qt::NoItemFlags);
        EXPECT_FALSE(w->sidebar->item(0)->data(Qt::UserRole).isValid());
        EXPECT_TRUE(menu_of(w->sidebar->item(0)).isEmpty());
    }
}

TEST_F(Views, RowsCarryTheirData) {
    // The nested meta object is there to check that conversion into item data goes deeper than the
    // top level.
    const json entry = {{"key", "movie:5"},
                        {"type", "movie"},
                        {"id", "5"},
                        {"name", "Film"},
                        {"meta", {{"stream_id", 5}}}};
    // The entries differ in what they leave out: the second favourite has an empty category, the
    // second recent one has neither resume key nor type, and the second watch-later one has no id
    // or meta.
    set_lists(json::array({{{"url", "http://h/live/1.ts"},
                            {"name", "BBC One"},
                            {"category", "News"},
                            {"logo", ""}},
                           {{"url", "http://h/x.ts"}, {"name", "Plain"}, {"category", ""}}}),
              json::array({{{"url", "http://h/v/9.mkv"},
                            {"name", "Old Film"},
                            {"resume_key", "acc|movie:9"},
                            {"type", "movie"}},
                           {{"url", "http://h/live/3.ts"}, {"name", "Sky Sport"}}}),
              json::array({entry, {{"key", "series:7"}, {"type", "series"}, {"name", "Show"}}}));

    w->show_favorites();
    // A category is appended in brackets when there is one, so "News" gives "BBC One (News)",
    // while the empty category leaves "Plain" without an empty pair of brackets.
    EXPECT_EQ(rows(), (QStringList{S("BBC One (News)"), S("Plain")}));
    EXPECT_EQ(row(S("Plain"))->data(Qt::UserRole).toString(), S("http://h/x.ts"));

    // The card pass that follows the fill shows every plain row by its name.
    w->show_recent_channels();
    EXPECT_EQ(rows(), (QStringList{S("Old Film"), S("Sky Sport")}));
    // A recent row spreads its entry over four roles: address, name, resume key and type, from
    // Qt::UserRole upwards. A missing resume key leaves its role invalid, so a reader can tell it
    // from an empty one.
    QListWidgetItem* newest = w->sidebar->item(0);
    EXPECT_EQ(newest->data(Qt::UserRole).toString(), S("http://h/v/9.mkv"));
    EXPECT_EQ(newest->data(Qt::UserRole + 1).toString(), S("Old Film"));
    EXPECT_EQ(newest->data(Qt::UserRole + 2).toString(), S("acc|movie:9"));
    EXPECT_EQ(newest->data(Qt::UserRole + 3).toString(), S("movie"));
    EXPECT_FALSE(w->sidebar->item(1)->data(Qt::UserRole + 2).isValid());

    w->show_watch_later();
    EXPECT_EQ(rows(), (QStringList{S("Film (Movie)"), S("Show (Series)")}));
    // A watch-later row holds its whole entry as a map under Qt::UserRole, where the other two
    // lists hold an address string. Code that reads this role has to tell the two forms apart.
    const QVariantMap held = w->sidebar->item(0)->data(Qt::UserRole).toMap();
    EXPECT_EQ(held.value(S("key")).toString(), S("movie:5"));
    EXPECT_EQ(held.value(S("meta")).toMap().value(S("stream_id")).toInt(), 5);
}

TEST_F(Views, AnImportedConfigurationRedrawsAnOpenFavouritesList) {
    // Opened from Sport so that the saved way back has a value to check after the redraw.
    w->show_channels_for(S("Sport"));
    // The lists start empty, so the row seen later can come from the configuration alone.
    set_lists(json::array(), json::array(), json::array());
    w->show_favorites();
    // A favourite given as a bare address instead of an object is accepted too; having no name,
    // its row shows the address.
    w->_update_config_value("favorites", json::array({"http://h/live/3.ts"}));
    w->_apply_loaded_config();
    EXPECT_EQ(rows(), QStringList{S("http://h/live/3.ts")});
    EXPECT_TRUE(w->_browser->showing_favorites);
    EXPECT_EQ(w->_browser->previous_view_state["current_category"], "Sport");
}

// The import switches the toolbar back on and shows it at once where it belongs.
TEST_F(Views, AnImportedConfigurationShowsTheFloatingToolbarAgain) {
    // Nothing plays in this test; the flag is set by hand to meet the toolbar's conditions and is
    // put back at the end, before the window is torn down.
    w->videoWidget->playback_started = true;
    w->_toolbar->show_floating_toolbar = false;
    w->_toolbar->_toolbar_hover_active = true;
    w->_update_floating_toolbar_visibility();
    // Checks the starting point: were the toolbar visible already, the last expectation would
    // prove nothing. isVisibleTo() asks about visibility relative to the container, so the result
    // does not depend on the container itself being on screen.
    ASSERT_FALSE(w->floatingToolbar->isVisibleTo(w->video_container));
    w->_apply_loaded_config();
    EXPECT_TRUE(w->_toolbar->show_floating_toolbar);
    EXPECT_TRUE(w->floatingToolbar->isVisibleTo(w->video_container));
    w->videoWidget->playback_started = false;
}

TEST_F(Views, PseudoRowsTheViewMenuAndClicksOpenTheLists) {
    set_lists(json::array({{{"url", "http://h/live/3.ts"}, {"name", "Sky Sport"}}}),
              json::array({{{"url", "http://h/live/4.ts"}, {"name", "BBC News"}}}), json::array());
    w->show_categories();
    // The signal is emitted directly, which tests the handler without depending on mouse events or
    // the row's position.
    Q_EMIT w->sidebar->itemClicked(row(S("Favorite Streams")));
    EXPECT_TRUE(w->_browser->showing_favorites);
    EXPECT_EQ(rows(), QStringList{S("Sky Sport")});
    w->on_back_clicked();
    Q_EMIT w->sidebar->itemClicked(row(S("Recent Streams")));
    EXPECT_TRUE(w->_browser->showing_recent);
    w->on_back_clicked();
    Q_EMIT w->sidebar->itemClicked(row(S("Watch Later")));
    EXPECT_TRUE(w->_browser->showing_watch_later);
    w->on_back_clicked();

    ASSERT_NE(menu_action(S("View Favorites")), nullptr);
    menu_action(S("View Favorites"))->trigger();
    EXPECT_TRUE(w->_browser->showing_favorites);
    ASSERT_NE(menu_action(S("View Watch Later")), nullptr);
    // Goes from one list straight to another without Back in between, so the favourites flag has
    // to be dropped by the opening itself.
    menu_action(S("View Watch Later"))->trigger();
    EXPECT_TRUE(w->_browser->showing_watch_later);
    EXPECT_FALSE(w->_browser->showing_favorites);

    // A favourite row plays its stream; a recent row plays it as a single source.
    w->show_favorites();
    Q_EMIT w->sidebar->itemClicked(row(S("Sky Sport")));
    // Playback is seen through the recent list, where a played stream goes to the front. It held
    // BBC News alone, so finding Sky Sport at index 0 means the favourite was started. The
    // assertion guards the index below.
    ASSERT_FALSE(w->_library->recent_channels.empty());
    EXPECT_EQ(w->_library->recent_channels[0]["url"], "http://h/live/3.ts");
    w->show_recent_channels();
    // BBC News is second by now; playing it from the recent list has to bring it back to index 0
    // with its name kept.
    Q_EMIT w->sidebar->itemClicked(row(S("BBC News")));
    EXPECT_EQ(w->_library->recent_channels[0]["url"], "http://h/live/4.ts");
    EXPECT_EQ(w->_library->recent_channels[0]["name"], "BBC News");
}

// A long library list is listed as the channel lists are: every row from its first step, its
// first screen made before the call returns and the rest in later turns, each row from its own
// entry.
TEST_F(Views, ALongLibraryListIsListedWholeAndFilledInLaterTurns) {
    // Each case pairs a list with the text its entries should give, so the expected rows are
    // worked out from the entry number and not read from the view.
    struct Case {
        const char* name;
        std::function<void(int)> fill; // puts a list of n entries in place
        std::function<void()> show;
        std::function<QString(int)> text; // the row of entry i; empty: no row
    };
    const int n = 3000;
    const std::vector<Case> cases = {
        {"favourites",
         [&](int count) {
             // Entries 3, 10, 17 and so on have no address and give no row: 429 of 3000, which
             // leaves 2571. Of the others, odd numbers carry a category: entry 4 shows as "Fav 4"
             // and entry 5 as "Fav 5 (News)".
             json list = json::array();
             for (int i = 0; i < count; ++i)
                 list.push_back(i % 7 == 3 ? json{{"name", "no url"}}
                                           : json{{"url", "http://h/f/" + std::to_string(i)},
                                                  {"name", "Fav " + std::to_string(i)},
                                                  {"category", i % 2 ? "News" : ""}});
             set_lists(list, json::array(), json::array());
         },
         [&] { w->show_favorites(); },
         [](int i) {
             return i % 7 == 3 ? QString()
                               : S("Fav %1%2").arg(i).arg(i % 2 ? S(" (News)") : QString());
         }},
        {"recent",
         [&](int count) {
             json list = json::array();
             for (int i = 0; i < count; ++i)
                 list.push_back({{"url", "http://h/r/" + std::to_string(i)},
                                 {"name", "Recent " + std::to_string(i)}});
             set_lists(json::array(), list, json::array());
         },
         [&] { w->show_recent_channels(); },
         // The card pass that follows shows every plain row by its name.
         [](int i) { return S("Recent %1").arg(i); }},
        {"watch later",
         [&](int count) {
             // Entries 1, 6, 11 and so on are strings instead of objects and have to be passed
             // over. Four of every five remain, so 3000 entries give 2400 rows, and row 2000
             // belongs to entry 2500.
             json list = json::array();
             for (int i = 0; i < count; ++i)
                 list.push_back(i % 5 == 1 ? json("not an entry")
                                           : json{{"key", "movie:" + std::to_string(i)},
                                                  {"type", "movie"},
                                                  {"name", "Film " + std::to_string(i)}});
             set_lists(json::array(), json::array(), list);
         },
         [&] { w->show_watch_later(); },
         [](int i) { return i % 5 == 1 ? QString() : S("Film %1 (Movie)").arg(i); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.fill(n);
        QStringList expected;
        for (int i = 0; i < n; ++i)
            if (!c.text(i).isEmpty())
                expected << c.text(i);
        c.show();
        // Checked before any event is processed: the rows exist at once and those not reached yet
        // have no text. Entries without a row are already left out of the count.
        ASSERT_EQ(w->sidebar->count(), expected.size()) << "every row listed from the first step";
        // Counts the filled rows from the top down to the first empty one, which is as far as the
        // first step got.
        int filled = 0;
        while (filled < w->sidebar->count() && !w->sidebar->item(filled)->text().isEmpty())
            ++filled;
        // The rows in view come first, the rest in later turns.
        EXPECT_EQ(filled, static_cast<int>(w->_sidebar_rows_in_view()));
        EXPECT_EQ(w->sidebar->item(0)->text(), expected[0]);
        // _fill holds the work still to do and is empty once the list is complete. If it were
        // empty here, the list would have been filled in one go and the wait below would show
        // nothing.
        ASSERT_TRUE(w->_library->_fill.has_value()) << "the rest comes in later turns";
        ASSERT_TRUE(wait_until([&] { return !w->_library->_fill.has_value(); }, 20000));
        EXPECT_EQ(rows(), expected);
    }
    // The watch-later rows carry their entries; the favourite rows their addresses.
    EXPECT_EQ(w->sidebar->item(2000)->data(Qt::UserRole).toMap().value(S("key")).toString(),
              S("movie:2500"));
    // Watch later was shown last, so the favourites are put back for the check on their addresses.
    cases[0].fill(n);
    w->show_favorites();
    ASSERT_TRUE(wait_until([&] { return !w->_library->_fill.has_value(); }, 20000));
    // Seven entries give six rows. Row 1000 is 166 full groups, entries 0 to 1161, plus row 4 of
    // the next group; the gap at offset 3 moves that to offset 5, so the entry is 1162 + 5 = 1167.
    EXPECT_EQ(w->sidebar->item(1000)->data(Qt::UserRole).toString(), S("http://h/f/1167"));
}

// A list too long to be looked at in one turn is listed at its length while its entries are
// counted: once counted, the rows of entries that are not rows go, the rest each show their own
// entry, also when the list was scrolled to its end meanwhile; a long list of no rows says so.
TEST_F(Views, ALongListCountedOverItsFirstStepsEndsWithItsOwnRows) {
    // Long enough that even counting the rows takes several turns, unlike the 3000 entries of the
    // test before, whose count was right at once.
    const int n = 200000;
    json list = json::array();
    QStringList expected;
    for (int i = 0; i < n; ++i) {
        // Entries that are not rows only in the far part, which the first turn does not reach.
        if (i >= 150000 && i % 3 == 0) {
            // From 150000 on, multiples of 3 have no address: 16667 entries, leaving 183333 rows.
            // The last entry, 199999, is not a multiple of 3 and so is still the last row.
            list.push_back({{"name", "no url " + std::to_string(i)}});
            continue;
        }
        list.push_back(
            {{"url", "http://h/f/" + std::to_string(i)}, {"name", "Fav " + std::to_string(i)}});
        expected << S("Fav %1").arg(i);
    }
    set_lists(list, json::array(), json::array());
    w->show_favorites();
    ASSERT_TRUE(w->_library->_fill.has_value());
    // The top of the list is readable before the count is finished.
    EXPECT_EQ(w->sidebar->item(0)->text(), S("Fav 0"));
    // Dragged to the end at once.
    QScrollBar* bar = w->sidebar->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0) << "the scroll range spans the list from the first step";
    // Scrolling now puts the view on rows that may go once the count is known; they must not keep
    // the text of an entry from the wrong position.
    bar->setValue(bar->maximum());
    ASSERT_TRUE(wait_until([&] { return !w->_library->_fill.has_value(); }, 60000));
    ASSERT_EQ(w->sidebar->count(), expected.size());
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(w->sidebar->item(expected.size() - 1)->data(Qt::UserRole).toString(),
              S("http://h/f/%1").arg(n - 1));
    // The list has become shorter since the first drag, so the end is looked up again.
    bar->setValue(bar->maximum());
    // Looks two pixels above the lower edge of the view. A scroll range still sized for the
    // removed rows would leave blank space there, and indexAt() would give row -1.
    EXPECT_EQ(w->sidebar->indexAt(QPoint(0, w->sidebar->viewport()->height() - 2)).row(),
              expected.size() - 1)
        << "the scroll range ends at the last row";

    // Here no entry gives a row, though the list is not empty. The placeholder can come only after
    // the count has gone through all of it.
    json none = json::array();
    for (int i = 0; i < n; ++i)
        none.push_back({{"name", "no url " + std::to_string(i)}});
    set_lists(none, json::array(), json::array());
    w->show_favorites();
    ASSERT_TRUE(wait_until([&] { return !w->_library->_fill.has_value(); }, 60000));
    EXPECT_EQ(rows(), QStringList{S("(No favorites yet)")});
}

// A list replaced while it is listed is shown again as it is now, not mixed with the old one;
// another view stops the fill.
TEST_F(Views, ALibraryListReplacedWhileListedIsShownAgain) {
    // 4000 entries keep the fill going past the first turn; the assertions on _fill confirm this,
    // as a finished fill would leave nothing to interrupt.
    json many = json::array();
    for (int i = 0; i < 4000; ++i)
        many.push_back(
            {{"url", "http://h/f/" + std::to_string(i)}, {"name", "Fav " + std::to_string(i)}});
    set_lists(many, json::array(), json::array());
    w->show_favorites();
    ASSERT_TRUE(w->_library->_fill.has_value());
    // The list is swapped without asking for a redraw. The running fill has to find out by itself
    // that its source has changed, and start over with the two new entries.
    set_lists(json::array(
                  {{{"url", "http://h/a"}, {"name", "A"}}, {{"url", "http://h/b"}, {"name", "B"}}}),
              json::array(), json::array());
    ASSERT_TRUE(wait_until([&] { return !w->_library->_fill.has_value(); }, 20000));
    EXPECT_EQ(rows(), (QStringList{S("A"), S("B")}));
    EXPECT_TRUE(w->_browser->showing_favorites);

    set_lists(many, json::array(), json::array());
    w->show_favorites();
    ASSERT_TRUE(w->_library->_fill.has_value());
    w->show_channels_for(S("News"));
    // Checked with no event processed in between: the fill is dropped by the change of view itself
    // and not by a later turn.
    EXPECT_FALSE(w->_library->_fill.has_value());
    // The condition never holds, so this simply lets the event loop run for a while. A leftover
    // step of the old fill would write into the channel rows during that time.
    wait_until([] { return false; }, 100);
    EXPECT_EQ(rows(), (QStringList{S("BBC One"), S("BBC News")}));
}

TEST_F(Views, TheChannelModelFindsAStreamByUrl) {
    const std::optional<Channel> found = w->_find_channel_by_url(S("http://h/live/1.ts"));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->name, S("BBC One"));
    EXPECT_EQ(found->category, S("News"));
    EXPECT_FALSE(w->_find_channel_by_url(S("http://h/none.ts")).has_value());
    // An empty address finds nothing, so a row without an address is not taken for some channel.
    EXPECT_FALSE(w->_find_channel_by_url(QString()).has_value());
}

TEST_F(Views, AStarredProtectedCategoryShowsTheStarThenTheLock) {
    // The two marks have separate sources: the lock is read from the configuration, the star from
    // the library state.
    w->_update_config_value("protectedCategories", json::array({"News"}));
    w->_library->favorite_categories = json::array({"News"});
    w->show_categories();
    EXPECT_NE(row(S("⭐ 🔒 News")), nullptr) << rows().join(S(" | ")).toStdString();
}

// ---- Context menu ----

TEST_F(Views, MenuEntriesPerRowKind) {
    w->_update_config_value("protectedCategories", json::array({"Sport"}));
    // Xtream favourites are records with name, id and kind, kept apart from the plain names of the
    // playlist categories below. The hand-made rows further down are checked against this one.
    w->_update_config_value("xtreamFavoriteCategories",
                            json::array({{{"name", "Films"}, {"id", "3"}, {"kind", "vod"}}}));
    w->_library->favorites = json::array({{{"url", "http://h/live/4.ts"}, {"name", "BBC News"}}});
    w->_library->favorite_categories = json::array({"News"});

    w->show_categories();
    // The fixed rows above the categories have data of their own, but there is nothing to star or
    // protect, so no menu opens.
    EXPECT_TRUE(menu_of(row(S("Favorite Streams"))).isEmpty());
    EXPECT_EQ(menu_of(row(S("⭐ News"))),
              (QStringList{S("Unstar Category"), S("Add Parental Protection")}));
    EXPECT_EQ(menu_of(row(S("🔒 Sport"))),
              (QStringList{S("Star Category"), S("Remove Parental Protection")}));
    // A right click reaches the menu through the list's signal.
    shown.clear();
    // menu_of() is not used here, so the fixture's fields are reset by hand; a choice left over
    // would be triggered.
    choice.clear();
    Q_EMIT w->sidebar->customContextMenuRequested(
        w->sidebar->visualItemRect(row(S("🔒 Sport"))).center());
    EXPECT_EQ(shown, (QStringList{S("Star Category"), S("Remove Parental Protection")}));

    w->show_channels_for(S("News"));
    // Shared with the Xtream live row below: a live stream offers the same entries whether it
    // comes from a playlist or from an account.
    const QStringList stream_entries{S("Add to Favorites"), S("TV Guide"), S("--"),
                                     S("Copy Stream URL"), S("Copy Stream Title")};
    EXPECT_EQ(menu_of(row(S("BBC One"))), stream_entries);
    // value(0) gives an empty string when no menu came up, which fails the comparison instead of
    // reading past the end.
    EXPECT_EQ(menu_of(row(S("BBC News"))).value(0), S("Remove from Favorites"));

    // The rows from here on are built by hand with the data the catalogue would give them, so no
    // server is involved.
    w->sidebar->clear();
    EXPECT_EQ(menu_of(add_row(S("Films"),
                              browser::SidebarRowData::xtream_cat(S("vod"), S("3"), S("Films")))),
              (QStringList{S("Unstar Category"), S("Add Parental Protection")}));
    // Id 4 is not among the saved Xtream favourites, so this row offers to star where Films, with
    // id 3, offers to unstar.
    EXPECT_EQ(menu_of(add_row(S("Cartoons"), browser::SidebarRowData::xtream_cat(S("vod"), S("4"),
                                                                                 S("Cartoons")))),
              (QStringList{S("Star Category"), S("Add Parental Protection")}));
    EXPECT_EQ(menu_of(add_row(S("⭐ Films"), browser::SidebarRowData::xtream_fav_category(
                                                S("vod"), S("3"), S("Films")))),
              (QStringList{S("Unstar Category"), S("Add Parental Protection")}));
    // The map under Qt::UserRole + 2 decides the menu: kind "vod" brings watch later and leaves
    // out the guide, while kind "live" below gives the usual stream entries.
    const QVariantMap film{{S("kind"), S("vod")},
                           {S("name"), S("A Film")},
                           {S("meta"), QVariantMap{{S("stream_id"), 12}}}};
    EXPECT_EQ(menu_of(add_row(S("A Film"), S("http://h/movie/u/p/12.mkv"), film)),
              (QStringList{S("Add to Watch Later"), S("--"), S("Copy Stream URL"),
                           S("Copy Stream Title")}));
    const QVariantMap live{{S("kind"), S("live")}, {S("name"), S("Live One")}};
    EXPECT_EQ(menu_of(add_row(S("Live One"), S("http://h/live/u/p/8.ts"), live)), stream_entries);

    // The name itself begins with the star that marks a favourite category, yet the row must get
    // the watch-later menu: its kind has to come from the data and not from the text. The entry
    // holds no address, and there is no entry for copying one.
    w->_library->watch_later =
        json::array({{{"key", "movie:5"}, {"type", "movie"}, {"id", "5"}, {"name", "⭐ Film"}}});
    w->show_watch_later();
    EXPECT_EQ(menu_of(row(S("⭐ Film (Movie)"))),
              (QStringList{S("Remove from Watch Later"), S("--"), S("Copy Stream Title")}));
}

TEST_F(Views, MenuActionsChangeTheListsAndRedrawTheView) {
    w->show_channels_for(S("News"));
    menu_of(row(S("BBC One")), S("Add to Favorites"));
    // The whole record is compared: a favourite takes name, category and logo from the channel,
    // not just its address.
    EXPECT_EQ(w->_library->favorites, (json::array({{{"url", "http://h/live/1.ts"},
                                                     {"name", "BBC One"},
                                                     {"category", "News"},
                                                     {"logo", "http://h/1.png"}}})));
    // The action has to write the configuration as well as the list in memory, or the favourite
    // would be missing from what is saved.
    EXPECT_EQ(w->config["favorites"], w->_library->favorites);

    // From the recent list: the open playlist knows the category.
    w->_library->recent_channels =
        json::array({{{"url", "http://h/live/4.ts"}, {"name", "BBC News"}}});
    w->show_recent_channels();
    menu_of(row(S("BBC News")), S("Add to Favorites"));
    ASSERT_EQ(w->_library->favorites.size(), 2u);
    EXPECT_EQ(w->_library->favorites[1]["name"], "BBC News");
    // The recent entry has no category of its own; it is found through the address, which the
    // loaded playlist lists under News.
    EXPECT_EQ(w->_library->favorites[1]["category"], "News");

    w->show_favorites();
    menu_of(row(S("BBC One (News)")), S("Remove from Favorites"));
    EXPECT_EQ(rows(), QStringList{S("BBC News (News)")});
    // Removing the row redrew the open list, and the saved way back still points to the News
    // channels from before.
    EXPECT_EQ(w->_browser->previous_view_state["showing_categories"], false);

    menu_of(row(S("BBC News (News)")), S("Copy Stream URL"));
    EXPECT_EQ(QApplication::clipboard()->text(), S("http://h/live/4.ts"));
    menu_of(row(S("BBC News (News)")), S("Copy Stream Title"));
    // The title is the stream's own name, without the " (News)" that the row shows.
    EXPECT_EQ(QApplication::clipboard()->text(), S("BBC News"));

    // Starring a playlist category moves it up with its mark.
    w->show_categories();
    menu_of(row(S("Sport")), S("Star Category"));
    EXPECT_EQ(w->config["favoriteCategories"], json::array({"Sport"}));
    // mid(3) steps over the three fixed rows, favourites, recent and watch later, so the
    // comparison covers the categories alone.
    EXPECT_EQ(rows().mid(3), (QStringList{S("⭐ Sport"), S("News")}));
    menu_of(row(S("⭐ Sport")), S("Unstar Category"));
    EXPECT_EQ(rows().mid(3), (QStringList{S("News"), S("Sport")}));

    // Protection asks for a PIN first; refused, nothing is protected.
    menu_of(row(S("News")), S("Add Parental Protection"));
    EXPECT_EQ(last_of(S("question")).title, S("Set PIN First"));
    EXPECT_FALSE(w->_is_category_protected(S("News")));

    // A film item goes to watch later with a reference to its account, never its password.
    w->_xtream->xtream_account = {
        {"name", "Acc"}, {"server", "http://x:8080"}, {"username", "u"}, {"password", "secret"}};
    w->sidebar->clear();
    // The film's own data names no account; the reference stored with the entry is made from the
    // active account set above.
    const QVariantMap film{{S("kind"), S("vod")},
                           {S("name"), S("A Film")},
                           {S("ext"), S("mkv")},
                           {S("meta"), QVariantMap{{S("stream_id"), 12}}}};
    menu_of(add_row(S("A Film"), S("http://x:8080/movie/u/secret/12.mkv"), film),
            S("Add to Watch Later"));
    ASSERT_EQ(w->_library->watch_later.size(), 1u);
    // A reference into the list, valid until the list changes; it must not be used after the entry
    // is removed below.
    const json& added = w->_library->watch_later[0];
    // Kind "vod" is stored as type "movie", and the numeric stream id 12 becomes text, which
    // together give the key "movie:12".
    EXPECT_EQ(added["key"], "movie:12");
    EXPECT_EQ(added["id"], "12");
    EXPECT_EQ(added["ext"], "mkv");
    // Compared as a whole, so a password copied along with the other fields would fail here.
    EXPECT_EQ(added["account"],
              (json{{"name", "Acc"}, {"server", "http://x:8080"}, {"username", "u"}}));
    EXPECT_EQ(last_of(S("information")).text, S("Added to watch later."));

    w->show_watch_later();
    menu_of(row(S("A Film (Movie)")), S("Remove from Watch Later"));
    EXPECT_TRUE(w->_library->watch_later.empty());
    // Removing the last entry redraws the open list down to its placeholder row.
    EXPECT_EQ(rows(), QStringList{S("(No watch later items)")});
}

// A live stream of an Xtream category made a favourite keeps its category, so that away from
// the catalogue the favourite of a protected category asks for the PIN as the category does.
TEST_F(Views, AnXtreamFavouriteKeepsItsCategoryAndItsProtection) {
    PinAnswers pins;
    // Locks Sport before the favourite exists, so its protection can come only from the category
    // kept with it.
    pins.lock(*w, "Sport");
    const QString url = S("http://x:8080/live/u/p/7.ts");
    const json item = {{"name", "Match"}, {"url", url.toStdString()},
                       {"logo", ""},      {"kind", "live"},
                       {"id", 7},         {"meta", {{"stream_id", 7}}}};
    w->sidebar->clear();
    auto* live = new QListWidgetItem(S("Match"));
    live->setData(browser::SidebarItemRoles::Url, url);
    live->setData(browser::SidebarItemRoles::Name, S("Match"));
    // The record joins the stream with the name of the category it was listed in. The stream's own
    // data does not mention Sport, so this is where the favourite gets it from.
    live->setData(browser::SidebarItemRoles::Record,
                  json_variant(xtream::row_meta(item, json("Sport"), nullptr)));
    w->sidebar->addItem(live);
    menu_of(live, S("Add to Favorites"));
    ASSERT_EQ(w->_library->favorites.size(), 1u);
    EXPECT_EQ(w->_library->favorites[0]["category"], "Sport");

    w->show_favorites();
    // The suffix in the row's text already shows that the category was stored; without it this
    // lookup finds nothing.
    QListWidgetItem* fav = row(S("Match (Sport)"));
    ASSERT_NE(fav, nullptr) << rows().join(S(" | ")).toStdString();
    Q_EMIT w->sidebar->itemClicked(fav);
    // One prompt, naming the category and not the stream, as when the category itself is opened.
    EXPECT_EQ(pins.prompts, QStringList{S("Category: Sport\nEnter PIN to access this category:")});
    EXPECT_FALSE(w->_playback->current_channel_name.has_value()) << "refused: nothing plays";
}

// ---- The entry's account ----

TEST(EntryAccount, PlanTable) {
    // Both accounts have the same user and the same server but for a trailing slash. The passwords
    // differ, so the one in the plan tells which account was picked.
    const json saved = json::array(
        {{{"name", "Old"}, {"server", "http://x:80/"}, {"username", "u"}, {"password", "new"}},
         {{"name", "Acc"}, {"server", "http://x:80"}, {"username", "u"}, {"password", "new2"}}});
    // The form in which entries refer to an account: name, server and user, without a password.
    const json ref = {{"name", "Acc"}, {"server", "http://x:80"}, {"username", "u"}};
    using library::EntryAccountStep;
    struct Case {
        const char* name;
        json account, active;
        EntryAccountStep step;
        const char* loaded; // the password of the account to load
    };
    const Case cases[] = {
        {"no account", json::object(), nullptr, EntryAccountStep::Nothing, ""},
        {"active already", ref, saved[1], EntryAccountStep::Nothing, ""},
        {"other user active",
         ref,
         {{"server", "http://x:80"}, {"username", "v"}},
         EntryAccountStep::Load,
         "new2"},
        {"xtream mode off", ref, nullptr, EntryAccountStep::Load, "new2"},
        {"renamed",
         {{"name", "Gone"}, {"server", "http://x:80"}, {"username", "u"}},
         nullptr,
         EntryAccountStep::Load,
         "new"},
        {"old full copy",
         {{"name", "Acc"}, {"server", "http://x:80"}, {"username", "u"}, {"password", "stale"}},
         nullptr,
         EntryAccountStep::Load,
         "new2"},
        {"removed",
         {{"name", "Acc"}, {"server", "http://y"}, {"username", "u"}},
         nullptr,
         EntryAccountStep::Missing,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const library::EntryAccountPlan plan =
            library::plan_entry_account(c.account, c.active, saved);
        EXPECT_EQ(plan.step, c.step);
        // The other steps load no account, so their plan is not asked for a password.
        if (c.step == EntryAccountStep::Load) {
            EXPECT_EQ(plan.account["password"], c.loaded);
        }
    }
}

TEST_F(Views, AWatchLaterEntryOpensOnItsSavedAccount) {
    // A local server that answers for the account, so opening the entry runs the real login and
    // detail requests.
    TestXtreamServer xt;
    const json saved = {{"name", "Acc"},
                        {"server", xt.server_url().toStdString()},
                        {"username", xt.username.toStdString()},
                        {"password", xt.password.toStdString()}};
    w->_update_config_value("xtreamAccounts", json::array({saved}));
    // An entry from before, with a full copy and a password that is no longer right.
    json stale = saved;
    // Makes the source of the password visible: opening the entry has to use the one from the
    // saved accounts.
    stale["password"] = "old-password";
    w->_library->watch_later = json::array(
        {{{"key", "movie:1"},
          {"type", "movie"},
          {"id", "1"},
          {"name", "A Film"},
          {"account", stale}},
         {{"key", "movie:2"},
          {"type", "movie"},
          {"id", "2"},
          {"name", "Lost"},
          {"account", {{"name", "Gone"}, {"server", "http://127.0.0.1:9"}, {"username", "z"}}}}});
    w->show_watch_later();

    // The account is gone: a warning, nothing loaded, nothing written.
    Q_EMIT w->sidebar->itemClicked(row(S("Lost (Movie)")));
    EXPECT_EQ(last_of(S("warning")).title, S("Watch Later"));
    EXPECT_FALSE(w->_xtream->xtream_mode);
    // A missing account must not be added to the saved ones from the reference in the entry.
    EXPECT_EQ(w->config["xtreamAccounts"], json::array({saved}));
    EXPECT_EQ(w->rightStack->currentIndex(), 0);

    Q_EMIT w->sidebar->itemClicked(row(S("A Film (Movie)")));
    EXPECT_TRUE(w->_xtream->xtream_mode);
    EXPECT_EQ(w->_xtream->xtream_account["password"], xt.password.toStdString());
    EXPECT_EQ(w->_library->current_watch_later_entry["key"], "movie:1");
    // Still one account: opening the entry must neither append its copy nor overwrite the saved
    // password with the old one.
    ASSERT_EQ(w->config["xtreamAccounts"].size(), 1u);
    EXPECT_EQ(w->config["xtreamAccounts"][0]["password"], xt.password.toStdString());
    // The list stays in the sidebar while the page opens.
    EXPECT_TRUE(w->_browser->showing_watch_later);
    EXPECT_EQ(rows(), (QStringList{S("A Film (Movie)"), S("Lost (Movie)")}));
    // The details are fetched by workers. Once none is left, the events still queued are processed
    // before the page index is read.
    ASSERT_TRUE(wait_until([&] { return w->_xtream->detail_workers.isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->rightStack->currentIndex(), 1);

    // The account is now the active one: a second click does not load it again (a load
    // would start the catalogue afresh at its root).
    w->show_watch_later();
    // Used as a marker: set by hand, it stays "items" unless the account is loaded again, which
    // would put it back to "root".
    w->_xtream->xtream_level = S("items");
    Q_EMIT w->sidebar->itemClicked(row(S("A Film (Movie)")));
    EXPECT_EQ(w->_xtream->xtream_level, S("items"));
    // The one warning is that of the lost entry; neither click on the film added another.
    EXPECT_EQ(prompts.count(S("warning")), 1);
    // The server is a local of this test and goes away before the fixture's window, so the workers
    // have to finish while it still answers.
    ASSERT_TRUE(wait_until([&] { return w->_xtream->detail_workers.isEmpty(); }));
}

} // namespace
