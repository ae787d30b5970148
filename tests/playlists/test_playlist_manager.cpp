// The playlist and account manager in the window, offscreen: its tabs, the status lines as the
// cache and the guide change (guides from the loopback server), adding, editing, reloading and
// removing playlists, and the account form with adding, editing and removing accounts.
#include "browser/browser_state.h"
#include "guide/guide_state.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/menu_state.h"
#include "platform/app_constants.h"
#include "platform/app_paths.h"
#include "playlists/eliding_button.h"
#include "playlists/playlist_fetch_thread.h"
#include "playlists/playlist_import_dialog.h"
#include "playlists/playlist_manager_dialog.h"
#include "playlists/playlist_state.h"
#include "support/fake_prompter.h"
#include "support/focus_mark.h"
#include "support/pin_answers.h"
#include "support/test_xtream_server.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "theme/theme.h"
#include "workers/worker_test_util.h"
#include "xtream/xtream_state.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using json = nlohmann::ordered_json;
using worker_test::server;

// A single entry is enough here; these tests look at whether and from where a playlist loads, not
// at its channel count.
const QByteArray PLAYLIST = "#EXTM3U\n#EXTINF:-1 group-title=\"News\",One\nhttp://a/1\n";

// Builds a small valid guide: one channel and one programme far in the future, so it does not turn
// into a past one.
QByteArray guide_xml() {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n"
                     "<channel id=\"one.tv\"><display-name>One</display-name></channel>\n"
                     "<programme start=\"20990101100000 +0000\" stop=\"20990101110000 +0000\" "
                     "channel=\"one.tv\"><title>Show</title></programme>\n";
    // The filler comment lifts the body above 1024 bytes. The status line test expects its size in
    // KB with one decimal and depends on that.
    return xml + "<!-- " + QByteArray(1100, '.') + " -->\n</tv>\n";
}

// Runs `drive` on the first modal dialog titled `title` once it runs; a dialog still open
// afterwards is cancelled, so no test can hang in it.
void when_modal(const QString& title, const std::function<void(QDialog*)>& drive) {
    // The dialogs run in their own modal loop and block the caller, so every test arms this timer
    // before the click that opens one.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, title, drive] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Matching the title as well lets the timer pass over other modal dialogs and keep polling
        // until the wanted one is active.
        if (!d || d->windowTitle() != title)
            return;
        // The timer has to be off before the driver runs. Some drivers wait for the focus and so
        // process events, which would otherwise start them again.
        timer->stop();
        timer->deleteLater();
        drive(d);
        // A form that refused its OK is still visible here and gets cancelled, so tests of refused
        // input need not close it themselves.
        if (d->isVisible())
            d->reject();
    });
    timer->start();
}

// The field beside the form label `label`.
template <typename T = QLineEdit> T* field(QWidget* form, const QString& label) {
    // Follows the label's buddy, the widget a form layout links to a text label. The result is
    // null when no label has this text or when its buddy is not a `T`; one test uses that null to
    // prove that a form has no address field.
    for (QLabel* l : form->findChildren<QLabel*>())
        if (l->text() == label)
            return qobject_cast<T*>(l->buddy());
    return nullptr;
}

// Compares the full text and gives null when no box carries it.
QCheckBox* check_box(QWidget* form, const QString& text) {
    for (QCheckBox* c : form->findChildren<QCheckBox*>())
        if (c->text() == text)
            return c;
    return nullptr;
}

// Clicks the real button so that the dialog's own checks run. Everything the click causes,
// including a modal PIN question or a warning, is over when this returns.
void press(QDialog* d, QDialogButtonBox::StandardButton which) {
    d->findChild<QDialogButtonBox*>()->button(which)->click();
}

// Types an account into the open account form: its name, user name and server, and "secret"
// as the password.
void type_account(QDialog* f, const QString& name, const QString& user, const QString& server) {
    field(f, QStringLiteral("Name:"))->setText(name);
    field(f, QStringLiteral("Username:"))->setText(user);
    // The password field is recognised by its echo mode and not by a label, so this works only
    // while the form hides the password.
    for (QLineEdit* e : f->findChildren<QLineEdit*>())
        if (e->echoMode() == QLineEdit::Password)
            e->setText(QStringLiteral("secret"));
    field(f, QStringLiteral("Server (with port):"))->setText(server);
}

// The json type keeps insertion order, so tests can check the position of an entry that was edited
// or replaced.
std::vector<std::string> keys(const json& j) {
    std::vector<std::string> out;
    for (const auto& item : j.items())
        out.push_back(item.key());
    return out;
}

// Makes the row with exactly this text current, which refreshes the status line below the list. A
// failed ASSERT leaves only this helper and the test goes on, reported as failed.
void select(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    list->setCurrentItem(found.first());
}

// Ages a cache file on disk so that "updated n minutes ago" can be tested without waiting. Access
// and modification time are both set, with whole seconds.
void set_mtime(const QString& path, qint64 seconds) {
    struct timespec t[2] = {{static_cast<time_t>(seconds), 0}, {static_cast<time_t>(seconds), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), t, 0), 0);
}

// The smallest account the list shows: user name, password and server are filled. The name may be
// empty, and then the server is displayed in its place.
json account(const char* name, const char* server_url) {
    return json{{"name", name}, {"username", "u"}, {"password", "p"}, {"server", server_url}};
}

// Fixture holding a main window and, on request, one manager dialog. Tests write sources into the
// configuration, call open(), click the dialog's buttons and compare the configuration, the status
// lines and the recorded prompts.
class Manager : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        open_window();
        // Only the address or path of each finished load is kept; the tests use it to tell which
        // source was opened.
        QObject::connect(w.get(), &MainWindow::playlistDataLoaded, w.get(),
                         [this](const PlaylistFetchResult& r, bool) { loaded.push_back(r.url); });
    }
    void TearDown() override {
        // The order matters. Workers must end while the window exists, the window's pointer is
        // cleared before the dialog it names is destroyed, and the dialog goes before the window.
        // It is the window's child, so destroying the window first would delete it and leave
        // `dialog` dangling.
        EXPECT_TRUE(wait_until([this] { return idle(); }));
        w->_playlist_manager = nullptr;
        dialog.reset();
        w.reset();
    }
    // Covers playlist loads, guide workers and guides marked as in flight. The indexing step is
    // not included, so a test that depends on it waits for it separately.
    bool idle() const {
        return w->_playlists->_playlist_workers.empty() && w->_guide->_epg_workers.isEmpty() &&
               w->_guide->_epg_inflight.empty();
    }
    // Creates the dialog without showing it; tests that check whether it closes call show()
    // themselves. A second call replaces the dialog, so pointers from an earlier open() are then
    // stale.
    PlaylistManagerDialog* open() {
        dialog = std::make_unique<PlaylistManagerDialog>(*w, w.get());
        // The window refreshes the open manager through this member.
        w->_playlist_manager = dialog.get();
        return dialog.get();
    }
    json saved() const { return w->_get_config_dict("savedPlaylists"); }
    // The raw list, including entries that the dialog does not display.
    json stored_accounts() const { return w->_get_config_list("xtreamAccounts"); }
    QString playlist_line() const { return dialog->playlist_epg_status->text(); }
    QString xtream_line() const { return dialog->xtream_epg_status->text(); }
    // Owned by the fixture although its parent is the window, so it has to be reset while the
    // window is alive.
    std::unique_ptr<PlaylistManagerDialog> dialog;
    std::vector<QString> loaded;
};

// ---- the dialog ------------------------------------------------------------------------------

TEST_F(Manager, OpensEmptyWithItsTwoTabs) {
    PlaylistManagerDialog* d = open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Manage Playlists"));
    EXPECT_EQ(d->parentWidget(), w.get());
    EXPECT_GE(d->minimumWidth(), 1);
    auto* tabs = d->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Playlists"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Xtream API"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    // Pairs each button with its full text, for both tabs.
    const QList<std::pair<QPushButton*, const char*>> buttons = {
        {d->add_button, "Add"},
        {d->edit_button, "Edit"},
        {d->reload_button, "Reload Playlist"},
        {d->update_epg_button, "Update TV Guide"},
        {d->remove_button, "Remove"},
        {d->add_xtream_button, "Add"},
        {d->edit_xtream_button, "Edit"},
        {d->update_xtream_epg_button, "Update TV Guide"},
        {d->info_xtream_button, "Info"},
        {d->remove_xtream_button, "Remove"}};
    for (const auto& [button, text] : buttons) {
        EXPECT_EQ(button->text(), QString::fromUtf8(text));
        EXPECT_TRUE(button->isEnabled());
        // Compares two truth values: the tooltip is empty exactly when the button is not Reload.
        // One line thus demands a tooltip there and forbids it on the others.
        EXPECT_EQ(button->toolTip().isEmpty(), button != d->reload_button) << text;
    }
    EXPECT_EQ(d->reload_button->toolTip(),
              QStringLiteral("Download this playlist again, ignoring the cache"));
    EXPECT_EQ(d->playlist_list->count(), 0);
    EXPECT_EQ(d->xtream_list->count(), 0);
    EXPECT_EQ(playlist_line(), QStringLiteral("TV guide not updated"));
    EXPECT_EQ(xtream_line(), QStringLiteral("TV guide not updated"));
    // The status lines are hints, drawn in the theme's secondary colour (not one grey for both).
    for (QLabel* line : {d->playlist_epg_status, d->xtream_epg_status}) {
        EXPECT_TRUE(line->property(theme::HINT_PROPERTY).toBool());
        EXPECT_FALSE(line->styleSheet().contains(QStringLiteral("color")))
            << line->styleSheet().toStdString();
    }

    // The opener holds the dialog only while it runs; Close changes nothing.
    dialog.reset();
    w->_playlist_manager = nullptr;
    bool held = false;
    // show_playlist_manager() blocks until the dialog closes, so whether the window holds the
    // dialog can be seen only from inside the driver.
    when_modal(QStringLiteral("Manage Playlists"), [&](QDialog* m) {
        held = w->_playlist_manager == m;
        press(m, QDialogButtonBox::Close);
    });
    // The player's own first volume and mute reports may land while the dialog runs.
    const auto without_player_reports = [](json record) {
        record.erase("volume");
        record.erase("muted");
        return record;
    };
    // The configuration is compared as a whole, minus the two player values, so a manager that
    // rewrites anything on Close is caught.
    const json before = without_player_reports(w->config);
    w->show_playlist_manager();
    EXPECT_TRUE(held);
    // The pointer has to be cleared after closing, or later guide and cache results would refresh
    // a dialog that is gone.
    EXPECT_EQ(w->_playlist_manager, nullptr);
    EXPECT_EQ(without_player_reports(w->config), before);

    // File > Playlists, View > View Playlists and the playlist header's name button open a
    // new manager each time.
    QList<QAction*> openers;
    // Collects the two actions by text from the top-level menus. They come in menu bar order,
    // which is why the shortcut is expected on the first one.
    for (QAction* menu : w->menuBar()->actions())
        for (QAction* a : menu->menu()->actions())
            if (a->text() == QStringLiteral("Playlists") ||
                a->text() == QStringLiteral("View Playlists"))
                openers << a;
    ASSERT_EQ(openers.size(), 2);
    EXPECT_EQ(openers[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    // Records one pointer per opened manager. Three entries at the end mean that both actions and
    // the name button each reached a dialog.
    QList<QDialog*> seen;
    const auto note = [&](QDialog* m) {
        seen << m;
        m->reject();
    };
    for (QAction* a : openers) {
        when_modal(QStringLiteral("Manage Playlists"), note);
        a->trigger();
    }
    when_modal(QStringLiteral("Manage Playlists"), note);
    w->playlistNameLabel->click();
    ASSERT_EQ(seen.size(), 3);
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_EQ(w->_playlist_manager, nullptr);
}

// In the dark theme a keyboard user sees where the focus is: each control of the dialog that
// takes the focus draws a mark (3:1 against its unfocused look) the length of its shorter side.
// The status line has room for its two lines from the start: a selection that adds the second
// line moves no button under the pointer, and the lines are not cut.
TEST_F(Manager, TheButtonsStayWhereTheyAreWhenTheLineGrowsToTwoLines) {
    // Both texts are put in through the dialog's own display method, so the test needs no playlist
    // or guide that would produce them.
    PlaylistManagerDialog* d = open();
    d->show();
    QApplication::processEvents();
    for (QLabel* line : {d->playlist_epg_status, d->xtream_epg_status}) {
        // Buttons are searched within the page that holds the label, so each page is measured on
        // its own.
        QWidget* tab = line->parentWidget();
        const auto places = [&] {
            QList<QRect> out;
            // Positions are mapped to the dialog. Coordinates relative to the parent would miss a
            // shift of a whole group of buttons.
            for (QPushButton* b : tab->findChildren<QPushButton*>())
                out << QRect(b->mapTo(d, QPoint(0, 0)), b->size());
            return out;
        };
        // A page that is not current is hidden and may not have its final geometry, so it is
        // brought to the front before measuring.
        d->findChild<QTabWidget*>()->setCurrentWidget(tab);
        d->_show_status_line(line, QStringLiteral("TV guide not updated"));
        // The layout is recalculated at once and the resulting events are processed; without both
        // steps the places could be those from before the text change.
        d->layout()->activate();
        QApplication::processEvents();
        const QList<QRect> before = places();
        // Without this check two empty lists would compare equal and the test would prove nothing.
        ASSERT_FALSE(before.isEmpty());
        d->_show_status_line(line,
                             QStringLiteral("Last TV guide update: today\nPlaylist: Not cached"));
        d->layout()->activate();
        QApplication::processEvents();
        EXPECT_EQ(places(), before);
        // The fixed room must also be large enough: the label's height is compared with what its
        // two lines ask for.
        EXPECT_GE(line->height(), line->sizeHint().height()) << "both lines are shown whole";
    }
}

TEST_F(Manager, EveryControlShowsItsFocusInTheDarkTheme) {
    w->set_theme(QStringLiteral("dark"));
    PlaylistManagerDialog* d = open();
    d->show();
    d->activateWindow();
    // Focus marks are drawn only in an active window, so nothing can be measured before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    auto* tabs = d->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    // Only the widgets of the current page are visible, so each page is walked in turn. Controls
    // outside the pages are checked once for each page.
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        QCoreApplication::processEvents();
        for (QWidget* control : d->findChildren<QWidget*>()) {
            // Leaves out widgets the Tab key cannot reach now. A widget with a focus proxy hands
            // its focus on, so the proxy is measured in its place.
            if (!control->isVisible() || !control->isEnabled() ||
                !(control->focusPolicy() & Qt::TabFocus) || control->focusProxy())
                continue;
            const std::string what = control->metaObject()->className() + std::string(" ") +
                                     control->objectName().toStdString();
            // The unfocused look needs the focus to be somewhere else. That is the tab bar, except
            // when the tab bar itself is measured; then the Add button takes the focus.
            QWidget* elsewhere =
                control == tabs->tabBar() ? static_cast<QWidget*>(d->add_button) : tabs->tabBar();
            const int marked = focus_mark_pixels(control, elsewhere);
            // A negative count means that the control never got the focus, which is a different
            // failure from a mark that is too faint.
            ASSERT_GE(marked, 0) << what << " takes no focus";
            // A control of 90 by 24 pixels needs at least 24 marked pixels.
            EXPECT_GE(marked, std::min(control->width(), control->height())) << what;
        }
    }
}

TEST_F(Manager, DoubleClickLoadsASavedPlaylistAndCloses) {
    server().set_route(QStringLiteral("/mgr/dbl.m3u"), {{"body", PLAYLIST.toStdString()}});
    const QString url = server().url(QStringLiteral("/mgr/dbl.m3u"));
    // "Gone" is saved only so that it gets a row; the next change of the configuration takes it
    // away again.
    w->_update_config_value("savedPlaylists", json{{"Net", url.toStdString()}, {"Gone", "x"}});
    PlaylistManagerDialog* d = open();
    d->show();
    QListWidgetItem* gone =
        d->playlist_list->findItems(QStringLiteral("Gone"), Qt::MatchExactly)[0];
    // The configuration changes behind the dialog and the list is not refilled, so the row of
    // "Gone" still exists. The double click has to look the name up again and not rely on what was
    // listed.
    w->_update_config_value("savedPlaylists", json{{"Net", url.toStdString()}});
    Q_EMIT d->playlist_list->itemDoubleClicked(gone);
    EXPECT_TRUE(d->isVisible()); // no longer saved: nothing happens
    // The rows are sorted, Gone at 0 and Net at 1. Emitting the signal calls the connected slot
    // directly, without needing a mouse position.
    Q_EMIT d->playlist_list->itemDoubleClicked(d->playlist_list->item(1));
    EXPECT_FALSE(d->isVisible());
    // The dialog is closed as accepted before the playlist has arrived; the load goes on in the
    // window.
    EXPECT_EQ(d->result(), QDialog::Accepted);
    ASSERT_TRUE(wait_until([&] { return idle() && !loaded.empty(); }));
    EXPECT_EQ(loaded.back(), url);
    EXPECT_EQ(w->current_playlist_name, QStringLiteral("Net"));
}

// A saved file playlist whose file is gone (a configuration brought from another machine keeps
// the paths it had there): opening it and reloading it both name the file, the manager stays
// open for the entry to be mended, and no download is started; the edit form shows it as the
// file playlist it is. A file that is there is read as a file.
TEST_F(Manager, ASavedPlaylistWhoseFileIsGoneSaysSoAndDownloadsNothing) {
    QTemporaryDir dir;
    // The temporary folder exists but "moved" inside it does not, so the path is well formed and
    // has no file.
    const QString gone = QDir(dir.path()).filePath(QStringLiteral("moved/list.m3u"));
    const QString other_system = QStringLiteral("C:\\Users\\ann\\tv.m3u");
    // The ways a path can be stored: an object in file mode, an object in URL mode, a bare string,
    // and a path written for another system. Every one of them must be treated as a file and not
    // as something to download.
    const struct {
        const char* what;
        json entry;
        QString path;
    } cases[] = {
        {"file entry", json{{"mode", "file"}, {"value", gone.toStdString()}}, gone},
        {"address entry holding a path", json{{"mode", "url"}, {"value", gone.toStdString()}},
         gone},
        {"older entry of text", json(gone.toStdString()), gone},
        {"path of another system", json{{"mode", "file"}, {"value", other_system.toStdString()}},
         other_system},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the whole dictionary, so "Lost" is the only row and item(0) is sure to be it.
        w->_update_config_value("savedPlaylists", json{{"Lost", c.entry}});
        prompts.calls.clear();
        PlaylistManagerDialog* d = open();
        d->show();
        Q_EMIT d->playlist_list->itemDoubleClicked(d->playlist_list->item(0));
        EXPECT_TRUE(d->isVisible()) << "left open to mend the entry";
        d->playlist_list->setCurrentRow(0);
        d->reload_button->click();
        EXPECT_TRUE(w->_playlists->_playlist_workers.empty()) << "nothing downloaded";
        // One box from the double click and one from Reload. Each names the complete stored path
        // so that the user can find the file or correct the entry.
        ASSERT_EQ(prompts.calls.size(), 2);
        for (const FakePrompter::Call& box : prompts.calls) {
            EXPECT_EQ(box.kind, QStringLiteral("warning"));
            EXPECT_EQ(box.title, QStringLiteral("Playlist Not Found"));
            EXPECT_EQ(box.text, QStringLiteral("Playlist file not found: ") + c.path);
        }
        EXPECT_TRUE(d->isVisible());

        // The form names the path a file, and keeps the entry a file playlist.
        bool shown_as_file = false;
        when_modal(QStringLiteral("Edit Playlist"), [&](QDialog* f) {
            QLineEdit* path = field(f, QStringLiteral("File:"));
            // The value is compared inside the driver and reported afterwards, so the test also
            // fails when the edit form never opened.
            shown_as_file = path && path->text() == c.path;
            // The address field must be absent, not just empty: the form chooses its kind from the
            // value and not from the stored mode alone.
            EXPECT_EQ(field(f, QStringLiteral("M3U URL:")), nullptr);
            press(f, QDialogButtonBox::Ok);
        });
        d->edit_button->click();
        EXPECT_TRUE(shown_as_file);
        // OK without any change rewrites the entry as an object in file mode, which also mends the
        // URL mode entry and the bare string.
        EXPECT_EQ(saved()["Lost"]["mode"], "file");
        EXPECT_EQ(saved()["Lost"]["value"], c.path.toStdString());
        // The next round replaces the dialog and the entry, so anything the edit started has to
        // end first.
        ASSERT_TRUE(wait_until([&] { return idle(); }));
    }

    // The same path is now given a folder and a file. Only the presence of the file differs from
    // the first case above, and this time the double click loads it.
    QDir().mkpath(QFileInfo(gone).absolutePath());
    QFile file(gone);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PLAYLIST);
    file.close();
    w->_update_config_value("savedPlaylists",
                            json{{"Lost", json{{"mode", "file"}, {"value", gone.toStdString()}}}});
    PlaylistManagerDialog* d = open();
    d->show();
    prompts.calls.clear();
    Q_EMIT d->playlist_list->itemDoubleClicked(d->playlist_list->item(0));
    EXPECT_FALSE(d->isVisible());
    ASSERT_TRUE(wait_until([&] { return idle() && !loaded.empty(); }));
    // For a file playlist the load reports the path where a download would report its address.
    EXPECT_EQ(loaded.back(), gone);
    EXPECT_TRUE(prompts.calls.isEmpty());
}

TEST_F(Manager, ListsNamesInCodePointOrderAndKeepsTheRowOnRefill) {
    // Stored as b, A, Ä, a and listed as A, a, b, Ä. The order follows the code points 41, 61, 62
    // and C4 in hexadecimal, so it does not change with the language of the system.
    w->_update_config_value(
        "savedPlaylists",
        json{{"b", "http://b"}, {"A", "http://A"}, {"\u00c4", "http://ae"}, {"a", "http://a"}});
    w->_update_config_value("xtreamAccounts",
                            json::array({account("Home", "http://h"), account("", "http://s"),
                                         json{{"name", "Half"}, {"server", "http://x"}}}));
    PlaylistManagerDialog* d = open();
    EXPECT_EQ(list_texts(d->playlist_list),
              (QStringList{QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("b"),
                           QString::fromUtf8("\u00c4")}));
    EXPECT_EQ(d->playlist_list->currentItem(), nullptr);
    // Incomplete accounts are not listed; one without a name shows its server.
    EXPECT_EQ(list_texts(d->xtream_list),
              (QStringList{QStringLiteral("Home"), QStringLiteral("http://s")}));
    // The selection is remembered by text, so it outlives a refill that rebuilds the rows.
    select(d->playlist_list, QStringLiteral("b"));
    select(d->xtream_list, QStringLiteral("http://s"));
    d->load_playlists();
    d->load_xtream_accounts();
    EXPECT_EQ(d->playlist_list->currentItem()->text(), QStringLiteral("b"));
    EXPECT_EQ(d->xtream_list->currentItem()->text(), QStringLiteral("http://s"));
    json pl = saved();
    // With the selected name gone no row is selected. Moving to a neighbour instead could make the
    // next Remove hit a playlist the user did not choose.
    pl.erase("b");
    w->_update_config_value("savedPlaylists", pl);
    d->load_playlists();
    EXPECT_EQ(d->playlist_list->currentItem(), nullptr);
}

// ---- status lines ----------------------------------------------------------------------------

TEST_F(Manager, PlaylistLineShowsTheCopyAndTheGuideAsTheyChange) {
    server().set_route(QStringLiteral("/mgr/guide.xml"), {{"body", guide_xml().toStdString()}});
    server().set_route(QStringLiteral("/mgr/missing.xml"), {{"status", 404}, {"body", "no"}});
    const QString list_url = server().url(QStringLiteral("/mgr/list.m3u"));
    const QString local = QDir(get_config_dir()).filePath(QStringLiteral("local.m3u"));
    QDir().mkpath(get_config_dir());
    {
        QFile f(local);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(PLAYLIST);
    }
    // "Net" has a working guide and a recorded size, "Local" is a file whose guide answers 404,
    // and "Bare" is a plain address without any status. The recorded 2411725 bytes divided by
    // 1048576 give the 2.3 MB shown later.
    w->_update_config_value(
        "savedPlaylists",
        json{{"Net",
              {{"mode", "url"},
               {"value", list_url.toStdString()},
               {"epg_url", server().url(QStringLiteral("/mgr/guide.xml")).toStdString()},
               {"cache_size", 2411725}}},
             {"Local",
              {{"mode", "file"},
               {"value", local.toStdString()},
               {"epg_url", server().url(QStringLiteral("/mgr/missing.xml")).toStdString()}}},
             {"Bare", "http://never.invalid/list.m3u"}});
    PlaylistManagerDialog* d = open();

    select(d->playlist_list, QStringLiteral("Net"));
    // A size is recorded, but there is no copy on disk. The file's presence decides, not the
    // recorded field.
    EXPECT_EQ(playlist_line(), QStringLiteral("Playlist: Not cached"));
    // The copy is written by hand at the path the window would use; this address has no route, and
    // no step here downloads it. The path is optional and is checked before use.
    const std::optional<QString> copy = w->_playlist_cache_path(list_url);
    ASSERT_TRUE(copy);
    QDir().mkpath(QFileInfo(*copy).path());
    {
        QFile f(*copy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(PLAYLIST);
    }
    // 725 seconds ago is shown as 12 minutes. The five extra seconds keep the age clear of the
    // lower limit while the test runs on.
    set_mtime(*copy, QDateTime::currentSecsSinceEpoch() - 12 * 60 - 5);
    // Choosing the current row again changes nothing and would not refresh the line, so the
    // selection goes away and comes back.
    select(d->playlist_list, QStringLiteral("Bare"));
    EXPECT_EQ(playlist_line(), QStringLiteral("Playlist: Not cached"));
    select(d->playlist_list, QStringLiteral("Net"));
    // The size is the recorded 2.3 MB and not that of the tiny file written above.
    EXPECT_EQ(playlist_line(), QString::fromUtf8("Playlist: Updated 12 minutes ago \u2022 2.3 MB"));
    // A local file has no cached copy, so its line speaks only about the guide.
    select(d->playlist_list, QStringLiteral("Local"));
    EXPECT_EQ(playlist_line(), QStringLiteral("TV guide not updated"));

    // A guide update from the manager: in flight at once, then its time and size.
    select(d->playlist_list, QStringLiteral("Net"));
    d->update_epg_button->click();
    // The text changes within the click, before any reply can arrive. Only the start is compared
    // because the playlist's own line follows it.
    EXPECT_TRUE(playlist_line().startsWith(QStringLiteral("Updating TV guide...")));
    // The download is followed by an indexing step that has a text of its own. Waiting for the
    // download alone could catch the line in between. The download is keyed by kind and name, the
    // index by the joined text.
    ASSERT_TRUE(wait_until([&] {
        return w->_guide->_epg_inflight.empty() &&
               !w->_epg_index_pending(QStringLiteral("playlist::Net"));
    }));
    const json net = saved()["Net"];
    // Time and size are not known in advance, so the expected line is built from the saved entry,
    // with the bytes divided by 1024 and one decimal.
    const QString expected_guide =
        QStringLiteral("Last TV guide update: ") +
        QString::fromStdString(net["epg_last_update"].get<std::string>()) +
        QString::fromUtf8(" \u2022 ") +
        QString::number(net["epg_size"].get<double>() / 1024.0, 'f', 1) + QStringLiteral(" KB");
    // The refill kept the row and the guide result changed the line on its own.
    EXPECT_EQ(d->playlist_list->currentItem()->text(), QStringLiteral("Net"));
    EXPECT_EQ(playlist_line(),
              expected_guide +
                  QString::fromUtf8("\nPlaylist: Updated 12 minutes ago \u2022 2.3 MB"));

    // A failed first download of a local playlist's guide: no last update, the whole error in
    // the line's tooltip, and a message that says why.
    select(d->playlist_list, QStringLiteral("Local"));
    d->update_epg_button->click();
    EXPECT_EQ(playlist_line(), QStringLiteral("Updating TV guide..."));
    // A failed download leaves nothing to index, so the in-flight set is all there is to wait for.
    ASSERT_TRUE(wait_until([&] { return w->_guide->_epg_inflight.empty(); }));
    const json local_entry = saved()["Local"];
    ASSERT_TRUE(local_entry.contains("epg_last_error"));
    EXPECT_FALSE(local_entry.contains("epg_last_update"));
    // Date and time as in 2026-01-01 10:00:00 make 10 + 1 + 8 = 19 characters.
    EXPECT_EQ(local_entry["epg_last_failure"].get<std::string>().size(), 19u);
    const QString error = QString::fromStdString(local_entry["epg_last_error"].get<std::string>());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(playlist_line(), QStringLiteral("Error: ") + error);
    // Tooltip and message box can show rich text, so the error must be escaped in both. The label
    // is compared with the unescaped error.
    EXPECT_TRUE(d->playlist_epg_status->toolTip().contains(error.toHtmlEscaped()));
    ASSERT_GE(prompts.count(QStringLiteral("warning")), 1);
    EXPECT_TRUE(prompts.last(QStringLiteral("warning"))->text.contains(error.toHtmlEscaped()));
}

TEST_F(Manager, TheLineShowsTheDownloadsProgressThenTheIndexStep) {
    w->_update_config_value("savedPlaylists",
                            json{{"P", {{"value", "z"}, {"epg_url", "http://127.0.0.1:1/g.xml"}}}});
    PlaylistManagerDialog* d = open();
    select(d->playlist_list, QStringLiteral("P"));
    // The state is planted by hand so that each stage can be held still; no download runs. The
    // in-flight entry is keyed by kind and name, the progress by the guide's address.
    w->_guide->_epg_inflight.insert({QStringLiteral("playlist"), QStringLiteral("P")});
    // The pair holds the bytes received and the total, and -1 means that the total is unknown.
    // 1536 / 1024 gives the 1.5 KB, with no bar and no percentage.
    w->_guide->_epg_progress.insert(QStringLiteral("http://127.0.0.1:1/g.xml"), {1536, -1});
    // Called directly because nothing announces a change that was made by hand.
    d->_update_playlist_epg_status_label();
    EXPECT_EQ(playlist_line(), QStringLiteral("Updating TV guide... 1.5 KB"));
    // With a total of 6144 the share is 1536 / 6144 = 0.25. That adds the bar, "of 6.0 KB" and
    // 25%.
    w->_guide->_epg_progress.insert(QStringLiteral("http://127.0.0.1:1/g.xml"), {1536, 6144});
    d->_update_playlist_epg_status_label();
    EXPECT_EQ(playlist_line(), QStringLiteral("Updating TV guide... ") +
                                   w->_epg_progress_bar(0.25) +
                                   QStringLiteral(" 1.5 KB of 6.0 KB (25%)"));
    // Download and progress are emptied together, so the index request is the only activity left
    // for the line to report.
    w->_guide->_epg_inflight.clear();
    w->_guide->_epg_progress.clear();
    w->_guide->_epg_index_queue.request(QStringLiteral("/g.xml"), QStringLiteral("playlist::P"),
                                        false);
    d->_update_playlist_epg_status_label();
    EXPECT_EQ(playlist_line(), QStringLiteral("Indexing TV guide..."));
    // Takes back the request planted above.
    w->_guide->_epg_index_queue.finish(QStringLiteral("playlist::P"));
}

TEST_F(Manager, AccountLineAndGuideUpdates) {
    server().set_route(QStringLiteral("/mgr/xt.xml"), {{"body", guide_xml().toStdString()}});
    // "Home" has a guide address that would work, yet no auto-detect setting. It counts as
    // switched on, so the address is derived from the server, where nothing listens, and the
    // update fails.
    json a = account("Home", "http://127.0.0.1:1");
    a["epg_url"] = server().url(QStringLiteral("/mgr/xt.xml")).toStdString();
    json first = account("Twin", "http://one");
    first["epg_last_update"] = "2024-03-05 21:14:09";
    // 19293798 / 1048576 is 18.4, the MB figure in the line below. The second namesake has an
    // older time, so the wrong pick would show.
    first["epg_size"] = 19293798;
    json second = account("Twin", "http://two");
    second["epg_last_update"] = "2020-01-01 00:00:00";
    w->_update_config_value("xtreamAccounts", json::array({a, first, second}));
    PlaylistManagerDialog* d = open();

    // No selection: each Update TV Guide button warns with its own text.
    d->update_xtream_epg_button->click();
    d->update_epg_button->click();
    d->reload_button->click();
    // The prompts are compared in the order of the clicks. Reload shares the wording of the
    // playlist's guide update.
    ASSERT_EQ(prompts.count(QStringLiteral("warning")), 3);
    EXPECT_EQ(prompts.calls[0].title, QStringLiteral("No Selection"));
    EXPECT_EQ(prompts.calls[0].text, QStringLiteral("Please select an account to update."));
    EXPECT_EQ(prompts.calls[1].text, QStringLiteral("Please select a playlist to update."));
    EXPECT_EQ(prompts.calls[2].text, QStringLiteral("Please select a playlist to update."));

    // Of two namesakes the first in stored order.
    d->xtream_list->setCurrentRow(1);
    EXPECT_EQ(xtream_line(),
              QString::fromUtf8("Last TV guide update: 2024-03-05 21:14:09 \u2022 18.4 MB"));
    select(d->xtream_list, QStringLiteral("Home"));
    EXPECT_EQ(xtream_line(), QStringLiteral("TV guide not updated"));
    d->update_xtream_epg_button->click();
    EXPECT_EQ(xtream_line(), QStringLiteral("Updating TV guide..."));
    ASSERT_TRUE(wait_until([&] { return w->_guide->_epg_inflight.empty(); }));
    // Its derived address does not answer: the line says so, never as a last update.
    EXPECT_TRUE(xtream_line().startsWith(QStringLiteral("Error: "))) << xtream_line().toStdString();
    // Three warnings came from the clicks without a selection; the failed download adds the
    // fourth.
    EXPECT_EQ(prompts.count(QStringLiteral("warning")), 4);
    EXPECT_EQ(d->xtream_list->currentItem()->text(), QStringLiteral("Home"));
}

// ---- playlists -------------------------------------------------------------------------------

TEST_F(Manager, AddsAPlaylistThatOpensAndFetchesItsGuide) {
    server().set_route(QStringLiteral("/mgr/add.m3u"), {{"body", PLAYLIST.toStdString()}});
    server().set_route(QStringLiteral("/mgr/add.xml"), {{"body", guide_xml().toStdString()}});
    const QString url = server().url(QStringLiteral("/mgr/add.m3u"));
    const QString guide = server().url(QStringLiteral("/mgr/add.xml"));
    w->_update_config_value("savedPlaylists", json{{"Old", "http://old"}});
    PlaylistManagerDialog* d = open();
    select(d->playlist_list, QStringLiteral("Old"));
    // Builds a driver for the Add dialog. The inner lambda copies name, list and guide address, so
    // it stays valid when the timer runs it later.
    const auto fill = [&](const QString& name, const QString& list) {
        return [=](QDialog* dlg) {
            auto* import = qobject_cast<PlaylistImportDialog*>(dlg);
            ASSERT_NE(import, nullptr);
            // Opened from the manager, the dialog has just the playlist tab; accounts have their
            // own Add button.
            EXPECT_EQ(import->tabs->count(), 1);
            import->playlist_name_input->setText(name);
            import->playlist_url_input->setText(list);
            import->epg_auto_checkbox->setChecked(false);
            import->epg_url_input->setText(guide);
            import->buttons->button(QDialogButtonBox::Ok)->click();
        };
    };
    when_modal(QStringLiteral("Add Playlist"),
               fill(QStringLiteral("  New  "), QStringLiteral(" ") + url));
    // The click returns after the dialog has closed and the entry is saved, but before the
    // downloads end. The exact key list below holds only then, as the results add status fields.
    d->add_button->click();
    const json entry = saved()["New"];
    EXPECT_EQ(keys(entry), (std::vector<std::string>{"mode", "value", "epg_url", "epg_auto",
                                                     "epg_offset", "userAgent", "proxy"}));
    EXPECT_EQ(entry["value"], url.toStdString());
    EXPECT_EQ(entry["epg_url"], guide.toStdString());
    EXPECT_EQ(list_texts(d->playlist_list),
              (QStringList{QStringLiteral("New"), QStringLiteral("Old")}));
    // "New" is inserted above "Old", yet the selection stays with the name and not with the row
    // number.
    EXPECT_EQ(d->playlist_list->currentItem()->text(), QStringLiteral("Old"));
    // The guide download starts together with the playlist's and does not wait for its channels.
    EXPECT_TRUE(
        w->_guide->_epg_inflight.count({QStringLiteral("playlist"), QStringLiteral("New")}));
    ASSERT_TRUE(wait_until([&] { return idle() && !loaded.empty(); }));
    EXPECT_EQ(loaded.back(), url);
    EXPECT_EQ(w->current_playlist_name, QStringLiteral("New"));
    EXPECT_TRUE(saved()["New"].contains("epg_last_update"));

    // A taken name is replaced only after the user agreed.
    const json before = saved();
    when_modal(QStringLiteral("Add Playlist"),
               fill(QStringLiteral("New"), QStringLiteral("http://x/2.m3u")));
    d->add_button->click();
    EXPECT_EQ(prompts.last(QStringLiteral("question"))->text,
              QStringLiteral("A playlist named \"New\" is already saved.\nReplace it?"));
    EXPECT_EQ(saved(), before);
}

TEST_F(Manager, EditsAPlaylistEntry) {
    server().set_route(QStringLiteral("/mgr/none.xml"), {{"status", 404}, {"body", "no"}});
    const std::string guide = server().url(QStringLiteral("/mgr/none.xml")).toStdString();
    w->_update_config_value("savedProxies", json{{"Home", json::object()}});
    // Three kinds of entry. "Legacy" is a bare address. "Full" has every field, with an offset
    // beyond the range, a proxy that is not among the saved ones and a cache field. "Other" is
    // renamed onto a taken name later.
    w->_update_config_value("savedPlaylists",
                            json{{"Legacy", "http://legacy/list.m3u"},
                                 {"Full",
                                  {{"mode", "file"},
                                   {"value", "/lists/full.m3u"},
                                   {"epg_url", guide},
                                   {"epg_auto", false},
                                   {"epg_offset", 30},
                                   {"userAgent", {{"enabled", true}, {"value", "UA/1"}}},
                                   {"proxy", {{"enabled", true}, {"name", "Gone"}}},
                                   {"cache_size", 5}}},
                                 {"Other", "http://other"}});
    PlaylistManagerDialog* d = open();
    d->edit_button->click();
    EXPECT_EQ(prompts.last(QStringLiteral("warning"))->text,
              QStringLiteral("Please select a playlist to edit."));

    // A legacy entry: OK without changes writes the seven keys, the entry moves last.
    select(d->playlist_list, QStringLiteral("Legacy"));
    when_modal(QStringLiteral("Edit Playlist"), [](QDialog* f) {
        // The form shows a bare address with default settings. Auto-detect is on, and the guide
        // field is therefore disabled.
        EXPECT_EQ(field(f, QStringLiteral("M3U URL:"))->text(),
                  QStringLiteral("http://legacy/list.m3u"));
        EXPECT_TRUE(check_box(f, QStringLiteral("Auto-detect TV Guide URL"))->isChecked());
        EXPECT_FALSE(field(f, QStringLiteral("TV Guide URL:"))->isEnabled());
        press(f, QDialogButtonBox::Ok);
    });
    d->edit_button->click();
    // An edited entry is removed and appended: Legacy, Full, Other becomes Full, Other, Legacy.
    EXPECT_EQ(keys(saved()), (std::vector<std::string>{"Full", "Other", "Legacy"}));
    EXPECT_EQ(saved()["Legacy"], (json{{"mode", "url"},
                                       {"value", "http://legacy/list.m3u"},
                                       {"epg_url", ""},
                                       {"epg_auto", true},
                                       {"epg_offset", 0},
                                       {"userAgent", {{"enabled", false}, {"value", ""}}},
                                       {"proxy", {{"enabled", false}, {"name", ""}}}}));
    // The name did not change, so the refilled list finds it again and keeps it selected.
    EXPECT_EQ(d->playlist_list->currentItem()->text(), QStringLiteral("Legacy"));

    // A full entry of a file: fields shown, renamed with blanks stripped; status fields and the
    // old key go.
    select(d->playlist_list, QStringLiteral("Full"));
    when_modal(QStringLiteral("Edit Playlist"), [](QDialog* f) {
        // The stored 30 is shown as 24, and OK then saves the 24. An edit that touches nothing
        // else still brings the offset into range.
        EXPECT_EQ(field<QSpinBox>(f, QStringLiteral("TV Guide Offset:"))->value(), 24);
        EXPECT_TRUE(field(f, QStringLiteral("TV Guide URL:"))->isEnabled());
        field(f, QStringLiteral("Playlist Name:"))->setText(QStringLiteral("  Renamed "));
        QLineEdit* path = field(f, QStringLiteral("File:"));
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->text(), QStringLiteral("/lists/full.m3u"));
        path->setText(QStringLiteral(" /lists/new.m3u "));
        press(f, QDialogButtonBox::Ok);
    });
    d->edit_button->click();
    EXPECT_FALSE(saved().contains("Full"));
    // The unknown proxy cannot be selected in the form, so its name is saved empty while the
    // switch stays on. `cache_size` is absent because the entry is rebuilt from the form's fields.
    EXPECT_EQ(saved()["Renamed"], (json{{"mode", "file"},
                                        {"value", "/lists/new.m3u"},
                                        {"epg_url", guide},
                                        {"epg_auto", false},
                                        {"epg_offset", 24},
                                        {"userAgent", {{"enabled", true}, {"value", "UA/1"}}},
                                        {"proxy", {{"enabled", true}, {"name", ""}}}}));
    // The refill searches for the old text "Full", which is gone, so nothing is selected after a
    // rename.
    EXPECT_EQ(d->playlist_list->currentItem(), nullptr);

    ASSERT_TRUE(wait_until([&] { return idle(); })); // its guide download ends (404)

    // Blank fields are refused; a taken name asks first, and No keeps both.
    select(d->playlist_list, QStringLiteral("Other"));
    // Blanks count as empty. The refused form stays open and is cancelled by the helper, so this
    // attempt saves nothing.
    when_modal(QStringLiteral("Edit Playlist"), [](QDialog* f) {
        field(f, QStringLiteral("M3U URL:"))->setText(QStringLiteral("   "));
        press(f, QDialogButtonBox::Ok);
    });
    d->edit_button->click();
    EXPECT_EQ(prompts.last(QStringLiteral("warning"))->title, QStringLiteral("Invalid Input"));
    EXPECT_EQ(prompts.last(QStringLiteral("warning"))->text,
              QStringLiteral("Name and URL cannot be empty."));
    const json before = saved();
    // Used twice: first with no scripted answer, which means No, then with Yes.
    const auto rename_to_legacy = [](QDialog* f) {
        field(f, QStringLiteral("Playlist Name:"))->setText(QStringLiteral("Legacy"));
        press(f, QDialogButtonBox::Ok);
    };
    when_modal(QStringLiteral("Edit Playlist"), rename_to_legacy);
    d->edit_button->click();
    EXPECT_EQ(prompts.count(QStringLiteral("question")), 1);
    EXPECT_EQ(saved(), before);
    prompts.question_answers = {QMessageBox::Yes};
    when_modal(QStringLiteral("Edit Playlist"), rename_to_legacy);
    d->edit_button->click();
    // From Other, Legacy, Renamed both the edited entry and the one it replaces are taken out, and
    // the result is appended as Legacy. Two entries remain, and the value shows that the edited
    // playlist won.
    EXPECT_EQ(keys(saved()), (std::vector<std::string>{"Renamed", "Legacy"}));
    EXPECT_EQ(saved()["Legacy"]["value"], "http://other");
    EXPECT_EQ(list_texts(d->playlist_list),
              (QStringList{QStringLiteral("Legacy"), QStringLiteral("Renamed")}));

    // Cancel changes nothing.
    const json kept = saved();
    select(d->playlist_list, QStringLiteral("Legacy"));
    when_modal(QStringLiteral("Edit Playlist"), [](QDialog* f) {
        field(f, QStringLiteral("Playlist Name:"))->setText(QStringLiteral("X"));
        press(f, QDialogButtonBox::Cancel);
    });
    d->edit_button->click();
    EXPECT_EQ(saved(), kept);
}

// With Auto-detect ticked the guide field is disabled: a click on it and typing must not reach
// the name field that had the focus.
TEST_F(Manager, TypingAfterAClickOnTheDisabledGuideFieldChangesNoOtherField) {
    w->_update_config_value("savedPlaylists", json{{"Local 300", "http://lists/local.m3u"}});
    PlaylistManagerDialog* d = open();
    select(d->playlist_list, QStringLiteral("Local 300"));
    // The entry has no guide settings, so auto-detect is on and the guide field starts disabled,
    // as this scenario needs.
    when_modal(QStringLiteral("Edit Playlist"), [](QDialog* f) {
        f->activateWindow();
        QLineEdit* name = field(f, QStringLiteral("Playlist Name:"));
        QLineEdit* guide = field(f, QStringLiteral("TV Guide URL:"));
        ASSERT_FALSE(guide->isEnabled());
        // It is not drawn like the empty field beside it that takes typing.
        const auto inner = [](QLineEdit* e) {
            // Takes one pixel 12 from the right edge at half height, where a short text does not
            // reach. The comparison is therefore about the background and not about letters.
            return e->grab().toImage().pixelColor(e->width() - 12, e->height() / 2);
        };
        EXPECT_NE(inner(guide), inner(name));
        name->setFocus();
        // The name field must really hold the focus first; otherwise the typing below could not
        // reach it and the test would pass for the wrong reason.
        ASSERT_TRUE(wait_until([&] { return name->hasFocus(); }, 2000));
        QTest::mouseClick(guide, Qt::LeftButton, {}, guide->rect().center());
        EXPECT_FALSE(guide->hasFocus());
        // The keys go wherever the focus is after the click, as from a real keyboard, and to the
        // form itself when no widget has the focus.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : f;
        QTest::keyClicks(target, QStringLiteral("http://127.0.0.1:8071/files/guide.xml"));
        EXPECT_EQ(name->text(), QStringLiteral("Local 300"));
        EXPECT_TRUE(guide->text().isEmpty());
        press(f, QDialogButtonBox::Ok);
    });
    d->edit_button->click();
    // OK is pressed after the typing, so a stray character in the name would appear here as a
    // renamed entry.
    EXPECT_EQ(keys(saved()), (std::vector<std::string>{"Local 300"}));
    EXPECT_EQ(saved()["Local 300"]["value"], "http://lists/local.m3u");
}

TEST_F(Manager, ReloadsAnAddressAndRefusesALocalFile) {
    server().set_route(QStringLiteral("/mgr/reload.m3u"), {{"body", PLAYLIST.toStdString()}});
    const QString url = server().url(QStringLiteral("/mgr/reload.m3u"));
    const QString local = QDir(get_config_dir()).filePath(QStringLiteral("here.m3u"));
    QDir().mkpath(get_config_dir());
    {
        QFile f(local);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(PLAYLIST);
    }
    // "Empty" has neither a mode nor a value. With no address to download it gets the same answer
    // as a local file.
    w->_update_config_value("savedPlaylists",
                            json{{"Net", {{"mode", "url"}, {"value", url.toStdString()}}},
                                 {"Here", {{"mode", "file"}, {"value", local.toStdString()}}},
                                 {"Empty", json::object()}});
    PlaylistManagerDialog* d = open();
    for (const char* name : {"Here", "Empty"}) {
        select(d->playlist_list, QString::fromUtf8(name));
        d->reload_button->click();
        EXPECT_EQ(
            prompts.last(QStringLiteral("information"))->text,
            QStringLiteral("This playlist is a local file, so there is nothing to download."));
    }
    // Checked without waiting: neither of the two clicks may have started a worker.
    EXPECT_TRUE(w->_playlists->_playlist_workers.empty());

    select(d->playlist_list, QStringLiteral("Net"));
    EXPECT_EQ(playlist_line(), QStringLiteral("Playlist: Not cached"));
    d->reload_button->click();
    d->reload_button->click(); // the first one still runs: nothing new starts
    // The worker is registered within the first click, so the second click can see it and starts
    // nothing.
    EXPECT_EQ(w->_playlists->_playlist_workers.size(), 1u);
    ASSERT_TRUE(wait_until([&] { return w->_playlists->_playlist_workers.empty(); }));
    // The cache step refreshed the open manager's line.
    EXPECT_TRUE(playlist_line().startsWith(QString::fromUtf8("Playlist: Updated just now \u2022 ")))
        << playlist_line().toStdString();
    // A successful load writes an empty error text and so clears any earlier one.
    EXPECT_EQ(saved()["Net"]["cache_last_error"], "");
}

TEST_F(Manager, RemovesPlaylistsAndUnloadsOnlyTheOpenOne) {
    server().set_route(QStringLiteral("/mgr/open.m3u"), {{"body", PLAYLIST.toStdString()}});
    const QString url = server().url(QStringLiteral("/mgr/open.m3u"));
    // "Open" and "Twin" share one address. Whether a removed entry is the open one must therefore
    // be decided by more than the address.
    w->_update_config_value("savedPlaylists",
                            json{{"Open", {{"mode", "url"}, {"value", url.toStdString()}}},
                                 {"Twin", {{"mode", "url"}, {"value", url.toStdString()}}},
                                 {"Spare", "http://spare"}});
    w->load_playlist_from_url(url, QStringLiteral("Open"));
    ASSERT_TRUE(wait_until([&] { return idle() && !loaded.empty(); }));
    // Preconditions: channels and a visible header must be there, or their absence at the end
    // would prove nothing.
    ASSERT_FALSE(w->_browser->channels.empty());
    ASSERT_FALSE(w->playlistHeader->isHidden());
    PlaylistManagerDialog* d = open();

    d->remove_button->click();
    EXPECT_EQ(prompts.last(QStringLiteral("warning"))->text,
              QStringLiteral("Please select a playlist to remove."));
    // The question has no scripted answer and counts as No, so the entry survives.
    select(d->playlist_list, QStringLiteral("Spare"));
    d->remove_button->click(); // answered No
    EXPECT_EQ(prompts.last(QStringLiteral("question"))->title, QStringLiteral("Confirm Remove"));
    EXPECT_EQ(prompts.last(QStringLiteral("question"))->text,
              QStringLiteral("Remove playlist 'Spare'?"));
    EXPECT_TRUE(saved().contains("Spare"));

    // The same source as the open one, but not the open one: the window keeps it.
    select(d->playlist_list, QStringLiteral("Twin"));
    prompts.question_answers = {QMessageBox::Yes};
    d->remove_button->click();
    EXPECT_FALSE(saved().contains("Twin"));
    // The "Playlist Removed" message belongs to unloading the open playlist. Here only an entry
    // goes, so it must not appear.
    EXPECT_EQ(prompts.count(QStringLiteral("information")), 0);
    EXPECT_FALSE(w->_browser->channels.empty());
    EXPECT_EQ(list_texts(d->playlist_list),
              (QStringList{QStringLiteral("Open"), QStringLiteral("Spare")}));

    select(d->playlist_list, QStringLiteral("Open"));
    prompts.question_answers = {QMessageBox::Yes};
    d->remove_button->click();
    EXPECT_FALSE(saved().contains("Open"));
    // Removing the open playlist clears every trace of it in the window: channels, categories,
    // sidebar, title and header. The remembered address is emptied as well.
    EXPECT_TRUE(w->_browser->channels.empty());
    EXPECT_TRUE(w->_browser->categories.isEmpty());
    EXPECT_EQ(w->sidebar->count(), 0);
    EXPECT_EQ(w->config["lastPlaylistURL"], "");
    EXPECT_FALSE(w->current_playlist_key.has_value());
    EXPECT_FALSE(w->windowTitle().contains(QStringLiteral("Open")));
    EXPECT_TRUE(w->playlistHeader->isHidden());
    EXPECT_EQ(prompts.last(QStringLiteral("information"))->title,
              QStringLiteral("Playlist Removed"));
    EXPECT_EQ(list_texts(d->playlist_list), (QStringList{QStringLiteral("Spare")}));
}

// ---- accounts --------------------------------------------------------------------------------

TEST_F(Manager, AccountFormTrimsTogglesAndClamps) {
    PlaylistManagerDialog* d = open();
    // Armed for the direct call to _prompt_xtream_fields() further down, which blocks until the
    // form closes.
    when_modal(QStringLiteral("Xtream API Account"), [](QDialog* f) {
        EXPECT_GE(f->minimumWidth(), 1);
        // `pass` holds the user name field and only checks that labels lead to fields. The
        // password field is found below by its echo mode.
        QLineEdit* pass = field(f, QStringLiteral("Username:"));
        ASSERT_NE(pass, nullptr);
        QLineEdit* password = nullptr;
        for (QLineEdit* e : f->findChildren<QLineEdit*>())
            if (e->echoMode() == QLineEdit::Password)
                password = e;
        ASSERT_NE(password, nullptr);
        // The button is found by its tooltip, which changes with each click. The pointer is
        // therefore kept and the lookup is not repeated.
        QPushButton* eye = nullptr;
        for (QPushButton* b : f->findChildren<QPushButton*>())
            if (b->toolTip() == QStringLiteral("Show password"))
                eye = b;
        ASSERT_NE(eye, nullptr);
        EXPECT_FALSE(eye->icon().isNull());
        eye->click();
        EXPECT_EQ(password->echoMode(), QLineEdit::Normal);
        EXPECT_EQ(eye->toolTip(), QStringLiteral("Hide password"));
        eye->click();
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        EXPECT_EQ(eye->toolTip(), QStringLiteral("Show password"));
        EXPECT_EQ(field<QSpinBox>(f, QStringLiteral("TV Guide Offset:"))->value(), 24);
        QLineEdit* guide = field(f, QStringLiteral("TV Guide URL:"));
        EXPECT_FALSE(guide->isEnabled());
        EXPECT_EQ(guide->placeholderText(), QStringLiteral("Leave empty to auto-detect"));
        // Setting text works on a disabled field. The value is expected in the result, trimmed,
        // although auto-detect is on.
        guide->setText(QStringLiteral(" http://g "));
        field(f, QStringLiteral("Name:"))->setText(QStringLiteral(" N a "));
        field(f, QStringLiteral("Username:"))->setText(QStringLiteral(" u "));
        // The outer blanks of the password go and the inner one stays.
        password->setText(QStringLiteral(" p w "));
        field(f, QStringLiteral("Server (with port):"))->setText(QStringLiteral(" http://s:80/ "));
        press(f, QDialogButtonBox::Ok);
    });
    // Empty fields, auto-detect on and an offset of 30. The form clamps the offset to 24 and
    // returns that.
    const auto fields = d->_prompt_xtream_fields({}, {}, {}, {}, {}, true, 30);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->name, QStringLiteral("N a"));
    EXPECT_EQ(fields->username, QStringLiteral("u"));
    EXPECT_EQ(fields->password, QStringLiteral("p w"));
    EXPECT_EQ(fields->server, QStringLiteral("http://s:80/"));
    EXPECT_EQ(fields->epg_url, QStringLiteral("http://g")); // kept while disabled
    EXPECT_TRUE(fields->epg_auto);
    EXPECT_EQ(fields->epg_offset, 24);
    EXPECT_EQ(fields->ua_proxy, (json{{"userAgent", {{"enabled", false}, {"value", ""}}},
                                      {"proxy", {{"enabled", false}, {"name", ""}}}}));

    when_modal(QStringLiteral("Xtream API Account"), [](QDialog* f) {
        EXPECT_TRUE(field(f, QStringLiteral("TV Guide URL:"))->isEnabled());
        EXPECT_EQ(field<QSpinBox>(f, QStringLiteral("TV Guide Offset:"))->value(), -24);
        field(f, QStringLiteral("Name:"))->setText(QStringLiteral("changed"));
        press(f, QDialogButtonBox::Cancel);
    });
    // The opposite settings: auto-detect off, so the guide field is open, and -30, which is
    // clamped to -24. The changed name is dropped because Cancel gives an empty result.
    EXPECT_FALSE(d->_prompt_xtream_fields(QStringLiteral("n"), {}, {}, {}, {}, false, -30));
}

// A refused form stays open with everything typed and says what to correct.
TEST_F(Manager, AccountFormKeepsWhatWasTypedAfterARefusedServer) {
    PlaylistManagerDialog* d = open();
    bool still_open = false;
    QStringList kept;
    when_modal(QStringLiteral("Xtream API Account"), [&](QDialog* f) {
        // Two addresses run together, as after pasting twice. All required fields are filled, so
        // only the form of the server can be refused.
        type_account(f, QStringLiteral("Home"), QStringLiteral("me"),
                     QStringLiteral("127.0.0.1:18072http://127.0.0.1:18072"));
        QLineEdit* server_field = field(f, QStringLiteral("Server (with port):"));
        // The warning is answered by the fake prompter at once, so the next line already sees
        // whether the form stayed open.
        press(f, QDialogButtonBox::Ok);
        still_open = f->isVisible();
        kept = {field(f, QStringLiteral("Name:"))->text(),
                field(f, QStringLiteral("Username:"))->text(), server_field->text()};
        // Corrected, the same form is accepted.
        server_field->setText(QStringLiteral("http://127.0.0.1:18072"));
        // The second OK uses the same form. The password was not typed again, so finding it in the
        // result shows that it survived the refusal.
        press(f, QDialogButtonBox::Ok);
    });
    const auto fields = d->_prompt_xtream_fields();
    EXPECT_TRUE(still_open);
    EXPECT_EQ(kept, (QStringList{QStringLiteral("Home"), QStringLiteral("me"),
                                 QStringLiteral("127.0.0.1:18072http://127.0.0.1:18072")}));
    // Exactly one warning: the corrected server passes without another.
    ASSERT_EQ(prompts.count(QStringLiteral("warning")), 1);
    EXPECT_TRUE(prompts.last(QStringLiteral("warning"))
                    ->text.startsWith(QStringLiteral("The server is not a web address.")));
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->server, QStringLiteral("http://127.0.0.1:18072"));
    EXPECT_EQ(fields->password, QStringLiteral("secret"));
}

// An account typed as the form asks for it, host and port without "http://", is stored as every
// request reads it, and the add's guide update finds its server.
TEST_F(Manager, AnAccountTypedAsHostAndPortIsStoredAsAnAddressAndGetsItsGuide) {
    // The guide of an account is fetched from xmltv.php on its server. Nobody types that address,
    // so a finished guide update shows that it was derived from a server stored in usable form.
    server().set_route(QStringLiteral("/xmltv.php"), {{"body", guide_xml().toStdString()}});
    QString host = server().base_url();
    ASSERT_TRUE(host.startsWith(QStringLiteral("http://")));
    // Seven characters are the length of the scheme with its slashes; host and port remain.
    host.remove(0, 7);
    PlaylistManagerDialog* d = open();
    when_modal(QStringLiteral("Xtream API Account"), [&](QDialog* f) {
        type_account(f, QStringLiteral("Home"), QStringLiteral("me"), host);
        press(f, QDialogButtonBox::Ok);
    });
    d->add_xtream_button->click();
    ASSERT_TRUE(wait_until([&] { return idle(); }));
    // New accounts are appended, so the one just added is the last.
    const json acc = stored_accounts().back();
    EXPECT_EQ(acc["name"], "Home");
    EXPECT_EQ(acc["server"], (QStringLiteral("http://") + host).toStdString());
    // Read with a default because the error field may be missing when nothing went wrong.
    EXPECT_EQ(acc.value("epg_last_error", std::string()), "");
    EXPECT_FALSE(acc.value("epg_last_update", std::string()).empty());
}

TEST_F(Manager, AddsEditsAndRemovesAccountsKeepingWhatTheListSkips) {
    // Every account's guide is derived from its server: all of them point at the loopback
    // server, which has no guide for them.
    const QString base = server().base_url();
    const auto at = [&](const char* path) {
        return (base + QString::fromUtf8(path)).toStdString();
    };
    const std::string bare = at("/bare"), fresh = at("/new");
    const QString bare_q = QString::fromStdString(bare), fresh_q = QString::fromStdString(fresh);
    const json incomplete = {{"name", "Half"}, {"server", "http://half"}};
    // The proxy block is something the list does not show; it has to come through every rewrite of
    // the accounts.
    json other = account("Other", at("/o").c_str());
    other["proxy"] = {{"enabled", true}, {"name", "Home"}};
    // Four entries, two of which the list skips: a bare text and an account without credentials.
    // They must stay in the stored list, which makes its positions differ from the row numbers in
    // the dialog.
    w->_update_config_value("xtreamAccounts",
                            json::array({"junk", incomplete, other, account("", bare.c_str())}));
    PlaylistManagerDialog* d = open();
    const auto fill = [](const char* name, const char* user, const std::string& server_url) {
        return [=](QDialog* f) {
            type_account(f, QString::fromUtf8(name), QString::fromUtf8(user),
                         QString::fromStdString(server_url));
            press(f, QDialogButtonBox::Ok);
        };
    };

    // Required fields.
    when_modal(QStringLiteral("Xtream API Account"), fill("X", "   ", at("/x")));
    // The user name is blank, so the form warns, stays open and is then cancelled by the helper.
    // Nothing is added.
    d->add_xtream_button->click();
    EXPECT_EQ(prompts.last(QStringLiteral("warning"))->text,
              QStringLiteral("Username, password, and server are required."));

    // No name: stored under the server; the skipped entries stay in place.
    when_modal(QStringLiteral("Xtream API Account"), fill("", "me", fresh));
    d->add_xtream_button->click();
    json stored = stored_accounts();
    // Four entries plus the new one at index 4; the first three are untouched. The list shows
    // three rows because it still skips two entries.
    ASSERT_EQ(stored.size(), 5u);
    EXPECT_EQ(stored[0], "junk");
    EXPECT_EQ(stored[1], incomplete);
    EXPECT_EQ(stored[2], other);
    EXPECT_EQ(stored[4]["name"], fresh);
    EXPECT_EQ(keys(stored[4]),
              (std::vector<std::string>{"name", "username", "password", "server", "epg_url",
                                        "epg_auto", "epg_offset", "userAgent", "proxy"}));
    EXPECT_EQ(list_texts(d->xtream_list), (QStringList{QStringLiteral("Other"), bare_q, fresh_q}));
    ASSERT_TRUE(wait_until([&] { return idle(); })); // its guide download ends (404)
    // Read again since the finished guide update has written status fields into the new account.
    // The comparison after the refused replacement needs the current state.
    stored = stored_accounts();

    // A taken name asks; No keeps the saved account.
    when_modal(QStringLiteral("Xtream API Account"), fill("Other", "me", at("/x")));
    d->add_xtream_button->click();
    EXPECT_EQ(prompts.last(QStringLiteral("question"))->text,
              QStringLiteral("An Xtream account named \"Other\" is already saved.\nReplace it?"));
    // The question counts as No without a scripted answer, and the saved "Other" with its proxy
    // stays.
    EXPECT_EQ(stored_accounts(), stored);

    // Editing an account without a name; a guide result for another account arrives while
    // the form is open and survives.
    select(d->xtream_list, bare_q);
    when_modal(QStringLiteral("Xtream API Account"), [&](QDialog* f) {
        EXPECT_EQ(field(f, QStringLiteral("Server (with port):"))->text(), bare_q);
        // Changes the stored list while the form is open, as a guide result arriving then would.
        // The edit has to apply its change to the current list; writing back one read at opening
        // would lose this update.
        json now = stored_accounts();
        now[2]["epg_last_update"] = "2024-01-01 00:00:00";
        w->_update_config_value("xtreamAccounts", now);
        field(f, QStringLiteral("Name:"))->setText(QStringLiteral("Bare"));
        press(f, QDialogButtonBox::Ok);
    });
    d->edit_xtream_button->click();
    ASSERT_TRUE(wait_until([&] { return idle(); }));
    stored = stored_accounts();
    // The edited account moves to the end, so index 3 is the one added earlier and index 4 is
    // "Bare". The count stays at five because the old entry is removed.
    ASSERT_EQ(stored.size(), 5u);
    EXPECT_EQ(stored[2]["epg_last_update"], "2024-01-01 00:00:00");
    EXPECT_EQ(stored[2]["proxy"], other["proxy"]);
    EXPECT_EQ(stored[4]["name"], "Bare");
    EXPECT_EQ(stored[4]["server"], bare);
    EXPECT_EQ(stored[1], incomplete);

    // Edit with no selection, and removing.
    d->xtream_list->setCurrentItem(nullptr);
    d->edit_xtream_button->click();
    EXPECT_EQ(prompts.last(QStringLiteral("warning"))->text,
              QStringLiteral("Please select an account to edit."));
    d->remove_xtream_button->click();
    EXPECT_EQ(prompts.last(QStringLiteral("warning"))->text,
              QStringLiteral("Please select an account to remove."));
    // Both are remembered as they are now, with their guide status, so the comparison after the
    // removal can be exact.
    const json other_now = stored[2], bare_now = stored[4];
    select(d->xtream_list, fresh_q);
    prompts.question_answers = {QMessageBox::Yes};
    d->remove_xtream_button->click();
    EXPECT_EQ(prompts.last(QStringLiteral("question"))->text,
              QStringLiteral("Remove account '%1'?").arg(fresh_q));
    stored = stored_accounts();
    // Removal takes out only the chosen account. Its row and its stored index differ, so working
    // with the row number would hit another entry.
    EXPECT_EQ(stored, json::array({"junk", incomplete, other_now, bare_now}));
    // "Other" before "Bare" is the stored order; unlike playlists, accounts are not sorted.
    EXPECT_EQ(list_texts(d->xtream_list),
              (QStringList{QStringLiteral("Other"), QStringLiteral("Bare")}));

    // The information box's checks.
    d->xtream_list->setCurrentItem(nullptr);
    d->info_xtream_button->click();
    EXPECT_EQ(prompts.last(QStringLiteral("warning"))->text,
              QStringLiteral("Please select an account to view info."));
}

// Removing the open account leaves it and forgets it as the last one: the next start opens
// nothing and the saved accounts stay without it.
TEST_F(Manager, ARemovedAccountStaysRemovedAcrossARestart) {
    // An own path on the loopback server, so requests for this account get an answer without
    // reaching a real one.
    const std::string url = (server().base_url() + QStringLiteral("/home")).toStdString();
    w->_update_config_value("xtreamAccounts", json::array({account("Home", url.c_str()),
                                                           account("Other", "http://o")}));
    w->load_xtream_account(QStringLiteral("Home"), QStringLiteral("u"), QStringLiteral("p"),
                           QString::fromStdString(url));
    // Both preconditions must hold, or the removal would have nothing to leave and nothing to
    // forget.
    ASSERT_TRUE(w->_xtream->xtream_mode);
    ASSERT_EQ(w->config["lastXtreamAccount"]["name"], "Home");
    // The start action is set in the running window as well as in the configuration that the
    // second window reads. Without it the restart would open nothing for an unrelated reason.
    w->_menus->startup_action = "lastPlaylist";
    w->_update_config_value("startupAction", "lastPlaylist");

    PlaylistManagerDialog* d = open();
    select(d->xtream_list, QStringLiteral("Home"));
    prompts.question_answers = {QMessageBox::Yes};
    d->remove_xtream_button->click();
    EXPECT_FALSE(w->_xtream->xtream_mode);
    // The remembered account is checked for its password: its credentials must not stay in the
    // configuration after the removal.
    EXPECT_FALSE(w->config["lastXtreamAccount"].contains("password"));
    EXPECT_EQ(stored_accounts().size(), 1u);
    EXPECT_TRUE(w->current_playlist_name.isEmpty());
    ASSERT_TRUE(wait_until([this] { return idle(); }));

    // Writes the configuration out now, so that the next window reads the state after the removal.
    w->_flush_config_now();
    // The manager is a child of the window and goes first, as in TearDown.
    w->_playlist_manager = nullptr;
    dialog.reset();
    close_window();
    open_window();
    // The step that would open the last source is called explicitly. A remembered account would
    // switch Xtream mode on here.
    w->_run_startup_action();
    EXPECT_FALSE(w->_xtream->xtream_mode);
    const json accounts = stored_accounts();
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0]["name"], "Other");
}

TEST_F(Manager, AccountInfoAsksTheServerOnAWorkerAndShowsItsAnswer) {
    TestXtreamServer xt;
    const std::string server_url = xt.server_url().toStdString();
    // The server is stored with a slash at its end, so the request also shows that joining it with
    // the path works.
    json stored = json::array({{{"name", "Home"},
                                {"username", xt.username.toStdString()},
                                {"password", xt.password.toStdString()},
                                {"server", server_url + "/"}}});
    w->_update_config_value("xtreamAccounts", stored);
    // The reply contains the password and markup in its message. The box must leave out the first
    // and escape the second.
    const json answer = {{"user_info",
                          {{"username", xt.username.toStdString()},
                           {"password", xt.password.toStdString()},
                           {"status", "Active"},
                           {"auth", 1},
                           {"message", "<i>hi</i>"}}},
                         {"server_info", {{"url", "127.0.0.1"}, {"timezone", "UTC"}}}};
    const auto info_route = [&](const json& route) {
        xt.http.set_route(QStringLiteral("/player_api.php"), route);
    };
    // One second of delay gives the test time to see the disabled button before the reply arrives.
    info_route(TestXtreamServer::slow(1.0, answer));
    PlaylistManagerDialog* d = open();
    select(d->xtream_list, QStringLiteral("Home"));

    d->info_xtream_button->click();
    // The click returns at once; the answer comes later and the button waits for it.
    EXPECT_TRUE(prompts.calls.isEmpty());
    EXPECT_FALSE(d->info_xtream_button->isEnabled());
    d->info_xtream_button->click(); // disabled: no second request
    ASSERT_TRUE(wait_until([&] { return prompts.count(QStringLiteral("information")) == 1; }));
    // Waited for separately, as the button may be enabled only after the box has returned.
    EXPECT_TRUE(wait_until([&] { return d->info_xtream_button->isEnabled(); }));
    const FakePrompter::Call* box = prompts.last(QStringLiteral("information"));
    EXPECT_EQ(box->title, QStringLiteral("Xtream API Account Info"));
    EXPECT_TRUE(box->text.startsWith(QStringLiteral("<b>Account:</b> Home<br><b>Username:</b> ")))
        << box->text.toStdString();
    EXPECT_TRUE(box->text.contains(QStringLiteral("<b>Status:</b> Active")));
    EXPECT_TRUE(box->text.contains(QStringLiteral("<br><hr><br><b>Server:</b> 127.0.0.1")));
    EXPECT_TRUE(box->text.contains(QStringLiteral("&lt;i&gt;hi&lt;/i&gt;")));
    EXPECT_FALSE(box->text.contains(xt.password));
    // The number of line breaks fixes the layout of the whole box; adding or removing a row
    // changes it.
    EXPECT_EQ(box->text.count(QStringLiteral("<br>")), 17);
    // One request: the account's own credentials, no action, the Xtream user agent.
    const json reqs = xt.api_requests();
    ASSERT_EQ(reqs.size(), 1u);
    // The query consists of just these two pairs, in this order. An extra parameter such as an
    // action would make the comparison fail.
    EXPECT_EQ(reqs[0]["query"],
              json::array({json::array({"username", xt.username.toStdString()}),
                           json::array({"password", xt.password.toStdString()})}));
    // It is enough that one of the recorded requests carries the Xtream user agent.
    bool agent_seen = false;
    for (const json& r : xt.http.requests())
        agent_seen =
            agent_seen || r["headers"].value("User-Agent", "") == XTREAM_USER_AGENT.toStdString();
    EXPECT_TRUE(agent_seen);
    EXPECT_EQ(d->result(), 0); // the box leaves the dialog open

    // Failures: a server error, and an answer without account information.
    for (const json& route : {TestXtreamServer::failing(500),
                              json{{"body", "[]"}, {"headers", {{"Content-Type", "text/json"}}}}}) {
        info_route(route);
        // Warnings add up over the rounds, so each round waits for one more than there were
        // before.
        const int before = prompts.count(QStringLiteral("warning"));
        d->info_xtream_button->click();
        ASSERT_TRUE(
            wait_until([&] { return prompts.count(QStringLiteral("warning")) == before + 1; }));
        const FakePrompter::Call* warn = prompts.last(QStringLiteral("warning"));
        EXPECT_EQ(warn->title, QStringLiteral("Xtream API Info"));
        EXPECT_TRUE(warn->text.startsWith(QStringLiteral("Failed to fetch info:\n")))
            << warn->text.toStdString();
        // The error text may quote the request, whose address contains the password; it must not
        // reach the screen.
        EXPECT_FALSE(warn->text.contains(xt.password));
        // The next round clicks the same button. While it is disabled the click would be ignored
        // and the wait for another warning would time out.
        EXPECT_TRUE(wait_until([&] { return d->info_xtream_button->isEnabled(); }));
    }
    // A refused login and a web page are said as such: no "Expires: Never", no parser text.
    const std::pair<json, const char*> said[] = {
        {{{"body", R"({"user_info": {"auth": 0}})"}},
         "Failed to fetch info:\nThe server refused the user name or password."},
        {{{"body", "<html>login</html>"}},
         "Failed to fetch info:\nThe server sent a web page instead of data."}};
    // Both replies arrive without a transport error, so the reason must be found in their content:
    // a refused login in the first, markup in place of data in the second.
    for (const auto& [route, text] : said) {
        info_route(route);
        const int before = prompts.count(QStringLiteral("warning"));
        d->info_xtream_button->click();
        ASSERT_TRUE(
            wait_until([&] { return prompts.count(QStringLiteral("warning")) == before + 1; }));
        EXPECT_EQ(prompts.last(QStringLiteral("warning"))->text, QString::fromUtf8(text));
        EXPECT_TRUE(wait_until([&] { return d->info_xtream_button->isEnabled(); }));
    }

    // The dialog closed while a request runs: the answer reaches nobody.
    info_route(TestXtreamServer::slow(0.5, answer));
    d->info_xtream_button->click();
    // Counted after the click, so anything the late reply causes would raise the number.
    const int shown = static_cast<int>(prompts.calls.size());
    w->_playlist_manager = nullptr;
    // The dialog is destroyed while its request still runs. The worker's result must then be
    // dropped and not delivered to a deleted object.
    dialog.reset();
    // 1.2 seconds is well beyond the half second of delay, so the reply arrives within the wait.
    spin(1200);
    EXPECT_EQ(static_cast<int>(prompts.calls.size()), shown);
}

// ---- the parental lock -----------------------------------------------------------------------

// The parental lock opens what a saved source lists in an open category, so that while a PIN
// and protected categories are set only the PIN holder adds a source or changes what one is.
class LockedManager : public Manager {
protected:
    void SetUp() override {
        Manager::SetUp();
        // Both lists exist on the server because a source saved with the right PIN is opened at
        // once.
        server().set_route(QStringLiteral("/lock/list.m3u"), {{"body", PLAYLIST.toStdString()}});
        server().set_route(QStringLiteral("/lock/kids.m3u"), {{"body", PLAYLIST.toStdString()}});
        list_url = server().url(QStringLiteral("/lock/list.m3u"));
        kids_url = server().url(QStringLiteral("/lock/kids.m3u"));
    }
    // The saved sources every case starts from: an address, a file and an account.
    void save_sources() {
        // Overwrites both collections completely, which also removes whatever an earlier round has
        // added.
        w->_update_config_value(
            "savedPlaylists", json{{"PL", {{"mode", "url"}, {"value", list_url.toStdString()}}},
                                   {"Files", {{"mode", "file"}, {"value", "/lists/parent.m3u"}}}});
        w->_update_config_value("xtreamAccounts",
                                json::array({account("Acc", "http://127.0.0.1:9")}));
    }
    // Playlists and accounts in one value, so a single comparison covers both.
    json sources() const { return json{{"playlists", saved()}, {"accounts", stored_accounts()}}; }
    // Gives a copy of the first account with this name, or a null value when there is none; the
    // removal test checks for that null.
    json stored_account(const char* name) const {
        for (const json& a : stored_accounts())
            if (a.value("name", std::string()) == name)
                return a;
        return nullptr;
    }
    QString list_url, kids_url;
    // Supplies the answers to the PIN question and records the text of each question.
    PinAnswers pins;
};

// The texts of an open form's line edits, in order.
QStringList typed_texts(QDialog* f) {
    // Includes the password field, whose text() is the real text whatever it displays, and the
    // inner edits of the spin boxes. Comparing two such lists thus covers the offsets too.
    QStringList out;
    for (QLineEdit* e : f->findChildren<QLineEdit*>())
        out << e->text();
    return out;
}

// Each road that saves a new source or changes a saved one's address, file, server, user name
// or password asks the PIN over its form, saying why. Cancel and a wrong PIN save nothing and
// leave the form open with everything typed; the right PIN saves what was typed.
TEST_F(LockedManager, AddingOrChangingASourceAsksThePinOverTheForm) {
    const QString adding = QStringLiteral("Adding a playlist\nEnter PIN:");
    const QString adding_account = QStringLiteral("Adding an Xtream account\nEnter PIN:");
    // Fills the import dialog but does not press OK. The loop below does that itself, because the
    // same filled form is confirmed three times.
    const auto fill_import = [this](bool account_tab) {
        return [=, this](QDialog* dlg) {
            auto* import = qobject_cast<PlaylistImportDialog*>(dlg);
            ASSERT_NE(import, nullptr);
            if (!account_tab) {
                import->playlist_name_input->setText(QStringLiteral("Kids"));
                import->playlist_url_input->setText(kids_url);
                return;
            }
            import->tabs->setCurrentIndex(1);
            import->xtream_name_input->setText(QStringLiteral("Kids"));
            import->xtream_user_input->setText(QStringLiteral("me"));
            import->xtream_pass_input->setText(QStringLiteral("secret"));
            import->xtream_server_input->setText(server().base_url());
        };
    };
    // Builds a driver that changes one field only. Any PIN question can then be traced back to
    // that field.
    const auto set_field = [](const char* label, const char* text) {
        return [=](QDialog* f) {
            QLineEdit* e = field(f, QString::fromUtf8(label));
            ASSERT_NE(e, nullptr) << label;
            e->setText(QString::fromUtf8(text));
        };
    };
    // One way to add or change a source: the title of its form, the expected question, how to open
    // the form, what to type, and how to tell that the result was saved.
    struct Road {
        const char* what;
        const char* form;
        QString prompt;
        std::function<void(PlaylistManagerDialog*)> start;
        std::function<void(QDialog*)> type;
        std::function<bool()> stored;
    };
    // The four ways to add come first, then a change of each guarded field: a playlist's address
    // or file, and an account's server, user name or password.
    const std::vector<Road> roads = {
        {"the manager's Add", "Add Playlist", adding,
         [](PlaylistManagerDialog* d) { d->add_button->click(); }, fill_import(false),
         [this] {
             return saved()["Kids"].value("value", std::string()) == kids_url.toStdString();
         }},
        {"the window's import, a playlist", "Import Playlist", adding,
         [this](PlaylistManagerDialog*) { w->import_playlist(); }, fill_import(false),
         [this] {
             return saved()["Kids"].value("value", std::string()) == kids_url.toStdString();
         }},
        {"the window's import, an account", "Import Playlist", adding_account,
         [this](PlaylistManagerDialog*) { w->import_playlist(); }, fill_import(true),
         [this] { return stored_account("Kids").value("username", std::string()) == "me"; }},
        {"the manager's account Add", "Xtream API Account", adding_account,
         [](PlaylistManagerDialog* d) { d->add_xtream_button->click(); },
         [](QDialog* f) {
             type_account(f, QStringLiteral("Kids"), QStringLiteral("me"),
                          QStringLiteral("http://127.0.0.1:9"));
         },
         [this] { return stored_account("Kids").value("password", std::string()) == "secret"; }},
        {"a playlist's address", "Edit Playlist", QStringLiteral("Changing PL\nEnter PIN:"),
         [](PlaylistManagerDialog* d) {
             // A changed source must be selected first; its saved name appears in the question, so
             // the user knows what the PIN is for.
             select(d->playlist_list, QStringLiteral("PL"));
             d->edit_button->click();
         },
         set_field("M3U URL:", "http://127.0.0.1:9/other.m3u"),
         [this] { return saved()["PL"]["value"] == "http://127.0.0.1:9/other.m3u"; }},
        {"a playlist's file", "Edit Playlist", QStringLiteral("Changing Files\nEnter PIN:"),
         [](PlaylistManagerDialog* d) {
             select(d->playlist_list, QStringLiteral("Files"));
             d->edit_button->click();
         },
         set_field("File:", "/lists/child.m3u"),
         [this] { return saved()["Files"]["value"] == "/lists/child.m3u"; }},
        {"an account's server", "Xtream API Account", QStringLiteral("Changing Acc\nEnter PIN:"),
         [](PlaylistManagerDialog* d) {
             select(d->xtream_list, QStringLiteral("Acc"));
             d->edit_xtream_button->click();
         },
         set_field("Server (with port):", "http://127.0.0.1:10"),
         [this] { return stored_account("Acc")["server"] == "http://127.0.0.1:10"; }},
        {"an account's user name", "Xtream API Account", QStringLiteral("Changing Acc\nEnter PIN:"),
         [](PlaylistManagerDialog* d) {
             select(d->xtream_list, QStringLiteral("Acc"));
             d->edit_xtream_button->click();
         },
         set_field("Username:", "child"),
         [this] { return stored_account("Acc")["username"] == "child"; }},
        {"an account's password", "Xtream API Account", QStringLiteral("Changing Acc\nEnter PIN:"),
         [](PlaylistManagerDialog* d) {
             select(d->xtream_list, QStringLiteral("Acc"));
             d->edit_xtream_button->click();
         },
         [](QDialog* f) {
             for (QLineEdit* e : f->findChildren<QLineEdit*>())
                 if (e->echoMode() == QLineEdit::Password)
                     e->setText(QStringLiteral("other"));
         },
         [this] { return stored_account("Acc")["password"] == "other"; }},
    };
    // Sets the PIN and one protected category. Both are needed, as the last test shows.
    pins.lock(*w, "Adult");
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        // Restored for each way. Otherwise "Kids" from the round before would still be saved, and
        // the replace question would come in between.
        save_sources();
        pins.prompts.clear();
        const json before = sources();
        PlaylistManagerDialog* d = open();
        // Set on the driver's last line, so it also reveals a form that never opened.
        bool drove = false;
        when_modal(QString::fromUtf8(road.form), [&](QDialog* f) {
            road.type(f);
            // Taken after filling and before the first OK; every refused attempt must leave the
            // form exactly like this.
            const QStringList typed = typed_texts(f);
            // Cancelled, then a wrong PIN.
            for (const std::deque<QString>& answers :
                 {std::deque<QString>{}, std::deque<QString>{QStringLiteral("0000")}}) {
                // An empty queue stands for a cancelled PIN question; the other round gives one
                // wrong PIN.
                pins.pins = answers;
                press(f, QDialogButtonBox::Ok);
                EXPECT_TRUE(f->isVisible());
                EXPECT_EQ(typed_texts(f), typed);
                // Not even a part of the change may be saved while the PIN is missing.
                EXPECT_EQ(sources(), before);
            }
            pins.pins = {QStringLiteral("1234")};
            press(f, QDialogButtonBox::Ok);
            // The third OK is accepted with the text that has stood in the form since the
            // beginning.
            EXPECT_FALSE(f->isVisible());
            drove = true;
        });
        road.start(d);
        EXPECT_TRUE(drove);
        // One question for each press of OK: cancelled, wrong and right. A success is not
        // remembered in advance, nor does a wrong PIN ask twice.
        EXPECT_EQ(pins.prompts, QStringList(3, road.prompt));
        EXPECT_TRUE(road.stored()) << sources().dump();
        // The saved source starts loading. That must end before the next round replaces the dialog
        // and the sources.
        ASSERT_TRUE(wait_until([&] { return idle(); }));
    }
}

// What changes no source the lock reads asks nothing: a new name or guide setting, a server
// typed in another form of the same address, removing, reloading, updating a guide.
TEST_F(LockedManager, OtherChangesAndActionsAskNothing) {
    // The lock is active throughout, so the silence checked at the end is not due to a missing
    // PIN.
    pins.lock(*w, "Adult");
    save_sources();
    PlaylistManagerDialog* d = open();

    select(d->playlist_list, QStringLiteral("PL"));
    when_modal(QStringLiteral("Edit Playlist"), [](QDialog* f) {
        // Name and offset change while the address stays. The entry is stored under a new key but
        // still names the same source.
        field(f, QStringLiteral("Playlist Name:"))->setText(QStringLiteral("Renamed"));
        field<QSpinBox>(f, QStringLiteral("TV Guide Offset:"))->setValue(3);
        press(f, QDialogButtonBox::Ok);
    });
    d->edit_button->click();
    EXPECT_EQ(saved()["Renamed"]["value"], list_url.toStdString());
    EXPECT_EQ(saved()["Renamed"]["epg_offset"], 3);

    select(d->xtream_list, QStringLiteral("Acc"));
    when_modal(QStringLiteral("Xtream API Account"), [](QDialog* f) {
        field(f, QStringLiteral("Name:"))->setText(QStringLiteral("Home"));
        // Typed without a scheme and with a final slash, it is the saved address in another form.
        // The comparison has to bring both into one form first, or this edit would ask for the
        // PIN.
        field(f, QStringLiteral("Server (with port):"))->setText(QStringLiteral("127.0.0.1:9/"));
        field<QSpinBox>(f, QStringLiteral("TV Guide Offset:"))->setValue(-2);
        press(f, QDialogButtonBox::Ok);
    });
    d->edit_xtream_button->click();
    EXPECT_EQ(stored_account("Home")["epg_offset"], -2);
    ASSERT_TRUE(wait_until([&] { return idle(); }));

    select(d->playlist_list, QStringLiteral("Renamed"));
    d->reload_button->click();
    // Each action is awaited before the next, since a source that is still loading would refuse a
    // second load.
    ASSERT_TRUE(wait_until([&] { return idle(); }));
    d->update_epg_button->click();
    ASSERT_TRUE(wait_until([&] { return idle(); }));
    select(d->xtream_list, QStringLiteral("Home"));
    d->update_xtream_epg_button->click();
    ASSERT_TRUE(wait_until([&] { return idle(); }));
    // One Yes for the account and one for the playlist, in the order of the two clicks.
    prompts.question_answers = {QMessageBox::Yes, QMessageBox::Yes};
    d->remove_xtream_button->click();
    d->remove_button->click();
    EXPECT_TRUE(stored_account("Home").is_null());
    EXPECT_FALSE(saved().contains("Renamed"));
    // The questions were not cleared along the way, so the empty list covers every step of this
    // test.
    EXPECT_EQ(pins.prompts, QStringList());
}

// Without a PIN, or without a protected category, the lock guards nothing: adding and changing
// sources ask nothing.
TEST_F(LockedManager, WithoutThePinOrProtectedCategoriesNothingAsks) {
    // Each round leaves out one half of the lock: first there is a PIN without protected
    // categories, then a protected category without a PIN.
    for (const bool with_pin : {true, false}) {
        SCOPED_TRACE(with_pin ? "a PIN, no protected category" : "protected, no PIN");
        w->_update_config_value("parentalPin", with_pin ? "1234" : "");
        w->_update_config_value("protectedCategories",
                                with_pin ? json::array() : json::array({"Adult"}));
        // The PIN answers are hooked in although no question is expected, so an unexpected one is
        // recorded and fails the check below.
        pins.install(*w);
        // Restored in each round, so "Kids" counts as a new name again and the account has its
        // first server.
        save_sources();
        PlaylistManagerDialog* d = open();
        when_modal(QStringLiteral("Add Playlist"), [this](QDialog* dlg) {
            auto* import = qobject_cast<PlaylistImportDialog*>(dlg);
            import->playlist_name_input->setText(QStringLiteral("Kids"));
            import->playlist_url_input->setText(kids_url);
            import->buttons->button(QDialogButtonBox::Ok)->click();
        });
        d->add_button->click();
        // One added playlist and one changed server stand for the two kinds of guarded action.
        // Both are saved on the first OK.
        EXPECT_EQ(saved()["Kids"]["value"], kids_url.toStdString());
        select(d->xtream_list, QStringLiteral("Acc"));
        when_modal(QStringLiteral("Xtream API Account"), [](QDialog* f) {
            field(f, QStringLiteral("Server (with port):"))
                ->setText(QStringLiteral("http://127.0.0.1:10"));
            press(f, QDialogButtonBox::Ok);
        });
        d->edit_xtream_button->click();
        EXPECT_EQ(stored_account("Acc")["server"], "http://127.0.0.1:10");
        EXPECT_EQ(pins.prompts, QStringList());
        // The playlist that was just added is still loading; it has to finish before the next
        // round changes the lock settings.
        ASSERT_TRUE(wait_until([&] { return idle(); }));
    }
}

} // namespace
