// The Add Playlist dialog driven as a user would (toggles, file chooser, OK with missing
// fields), the request it returns in both layouts, storing copies of playlist files, and
// import_playlist from a loopback URL and from a file, with the question before a saved name
// is replaced.
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "playlists/playlist_import_dialog.h"
#include "playlists/playlist_state.h"
#include "support/fake_prompter.h"
#include "support/test_files.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "workers/worker_test_util.h"

#include "xtream/xtream_state.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using json = nlohmann::ordered_json;
using worker_test::server;
using Drive = std::function<void(PlaylistImportDialog*)>;

// Two entries, one with a group and one without. The same bytes serve as an HTTP body and as a
// file on disk, so a good load is recognised by a channel count of 2 and a stored copy can be
// compared byte for byte.
const QByteArray PLAYLIST = "#EXTM3U\n#EXTINF:-1 group-title=\"News\",One\nhttp://a/1\n"
                            "#EXTINF:-1,Two\nhttp://a/2\n";

// Runs `drive` on the dialog once it runs modally; a dialog still open afterwards is
// cancelled, so no test can hang in it.
void when_dialog_opens(const Drive& drive) {
    // The dialog does not exist yet and its modal loop will block the caller, so the driver must
    // be armed first and then fire from inside that loop. The timer is on the heap because it
    // outlives this function.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, drive] {
        // The cast gives null both when nothing is modal and when the modal widget is of another
        // class. In either case the timer just tries again 5 ms later.
        auto* d = qobject_cast<PlaylistImportDialog*>(QApplication::activeModalWidget());
        if (!d)
            return;
        // Stopped before `drive` runs: a driver that waits, as the focus checks do, spins the
        // event loop, and a live timer would then start the driver a second time. deleteLater is
        // used because this code runs inside the timer's own signal.
        timer->stop();
        timer->deleteLater();
        drive(d);
        // accept() and reject() both hide a dialog, so one that is still visible here was left
        // open by its driver or refused its OK.
        if (d->isVisible())
            d->reject();
    });
    timer->start();
}

// Goes through the real button, so the checks behind OK run as for a user. The click is
// synchronous: the next line of a driver already sees whether the dialog closed or stayed.
void ok(PlaylistImportDialog* d) {
    d->buttons->button(QDialogButtonBox::Ok)->click();
}

// Lists the keys in stored order. That works because `json` is the ordered variant; the default
// nlohmann type sorts its keys and would hide a changed order.
std::vector<std::string> keys(const json& j) {
    std::vector<std::string> out;
    for (const auto& item : j.items())
        out.push_back(item.key());
    return out;
}

// Searches the whole subtree by type and gives null when there is no combo box, which is why the
// first test asserts the pointer before using it.
QComboBox* proxy_combo(QWidget* container) {
    return container->findChild<QComboBox*>();
}

// Fixture with a fresh main window per test. A test scripts its answers in `prompts`, runs a
// dialog through prompt() or import(), then reads the returned request, the configuration and
// `loaded`.
class Import : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        open_window();
        // Connected after open_window() because `w` must exist. The window is also the context
        // object, so the connection ends with it and no result can reach `loaded` afterwards.
        QObject::connect(w.get(), &MainWindow::playlistDataLoaded, w.get(),
                         [this](const PlaylistFetchResult& r, bool) { loaded.push_back(r); });
    }
    void TearDown() override {
        // A load may still run when the test body is over, so its worker has to leave before the
        // window goes. EXPECT is used so that a timeout is reported and the window is still
        // destroyed, before the members its signal writes to.
        EXPECT_TRUE(wait_until([this] { return w->_playlists->_playlist_workers.empty(); }));
        w.reset();
    }
    // Shows just the dialog and returns its request, or nothing when it was cancelled. The driver
    // is armed first because the call on the window blocks until the dialog closes.
    // `include_xtream` chooses between the layout with one tab and the one with two.
    std::optional<json> prompt(bool include_xtream, const Drive& drive) {
        when_dialog_opens(drive);
        return w->_prompt_playlist_import(nullptr, include_xtream);
    }
    // Runs the whole import: dialog, question, storing and the start of the load. It returns while
    // a playlist load may still be running, so tests that need the channels go on to opened().
    void import(const Drive& drive) {
        when_dialog_opens(drive);
        w->import_playlist();
    }
    // Each call gives a new snapshot by value, so one taken earlier can be compared with a later
    // one.
    json saved() const { return w->_get_config_dict("savedPlaylists"); }
    // Waits for two things: no playlist worker is left and the newest result carries `url`. The
    // empty check comes before back(), which is undefined on an empty vector.
    bool opened(const QString& url) {
        return wait_until([&] {
            return w->_playlists->_playlist_workers.empty() && !loaded.empty() &&
                   loaded.back().url == url;
        });
    }
    // Results in order of arrival, so back() is the newest.
    std::vector<PlaylistFetchResult> loaded;
};

// ---- the dialog ------------------------------------------------------------------------------

TEST_F(Import, TitlesTabsAndInitialState) {
    // 30 lies beyond the spin box's range and shows how a stored value out of range is displayed.
    w->_update_config_value("defaultEpgOffset", 30);
    // The names are saved as b, A, a, so the expected A, a, b below can only come from sorting.
    // Their objects stay empty since just the names are shown.
    w->_update_config_value("savedProxies",
                            {{"b", json::object()}, {"A", json::object()}, {"a", json::object()}});
    // The returned request is ignored: this driver presses nothing, so the helper cancels the
    // dialog after the checks.
    prompt(false, [this](PlaylistImportDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Add Playlist"));
        // Typing goes to the first field, not to the tab bar.
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        // focusWidget() is null while no window of the application is active, hence the wait
        // above. A failed ASSERT there leaves only this lambda, and the helper still closes the
        // dialog.
        EXPECT_EQ(QApplication::focusWidget(), d->playlist_name_input);
        EXPECT_EQ(d->parentWidget(), w.get()); // no parent given: the window
        EXPECT_EQ(d->tabs->count(), 1);
        EXPECT_EQ(d->tabs->tabText(0), QStringLiteral("Playlist"));
        // In the one-tab layout the Xtream form is null, not merely hidden.
        EXPECT_EQ(d->xtream_form, nullptr);
        EXPECT_GE(d->minimumWidth(), 520);
        // isHidden() reports the row's own state, whereas isVisible() would also depend on its
        // parents and on the current tab.
        EXPECT_FALSE(d->url_row->isHidden());
        EXPECT_TRUE(d->file_row->isHidden());
        EXPECT_TRUE(d->file_row_label->isHidden());
        EXPECT_TRUE(d->playlist_file_input->isReadOnly());
        EXPECT_FALSE(d->epg_url_input->isEnabled());
        EXPECT_TRUE(d->epg_auto_checkbox->isChecked());
        EXPECT_EQ(d->epg_offset_spin->value(), 24); // 30 shows as the bound
        EXPECT_EQ(d->epg_offset_spin->suffix(), QStringLiteral(" h"));
        QComboBox* combo = proxy_combo(d->pl_ua_proxy_container);
        ASSERT_NE(combo, nullptr);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        EXPECT_EQ(items, (QStringList{QStringLiteral("Select saved proxy..."), QStringLiteral("A"),
                                      QStringLiteral("a"), QStringLiteral("b")}));
        EXPECT_FALSE(combo->isEnabled());
    });
    // -3 is inside the range, so it must appear unchanged, and in the spin boxes of both tabs.
    w->_update_config_value("defaultEpgOffset", -3);
    prompt(true, [](PlaylistImportDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Import Playlist"));
        ASSERT_EQ(d->tabs->count(), 2);
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        // Changing the tab must move the focus to that tab's first field at once; no event loop
        // runs before the check.
        d->tabs->setCurrentIndex(1);
        EXPECT_EQ(QApplication::focusWidget(), d->xtream_name_input);
        d->tabs->setCurrentIndex(0);
        EXPECT_EQ(d->tabs->tabText(1), QStringLiteral("Xtream API"));
        EXPECT_EQ(d->xtream_pass_input->echoMode(), QLineEdit::Password);
        EXPECT_FALSE(d->xtream_epg_url_input->isEnabled());
        EXPECT_EQ(d->xtream_epg_url_input->placeholderText(),
                  QStringLiteral("Leave empty to auto-detect"));
        EXPECT_EQ(d->epg_offset_spin->value(), -3);
        EXPECT_EQ(d->xtream_epg_offset_spin->value(), -3);
        // Each tab has rows of its own.
        EXPECT_NE(d->pl_ua_proxy_container, d->xt_ua_proxy_container);
    });
}

// Rows and fields are switched by hiding and disabling, not by clearing. Both typed addresses must
// survive a round trip, so a user who tries the other mode loses nothing.
TEST_F(Import, TogglesSwitchRowsAndGuideField) {
    prompt(true, [](PlaylistImportDialog* d) {
        d->playlist_url_input->setText(QStringLiteral("http://typed/list.m3u"));
        d->import_file_checkbox->setChecked(true);
        EXPECT_TRUE(d->url_row->isHidden());
        // A form layout leaves a label visible when only its field is hidden, so the label has to
        // be switched separately. For the URL row it is looked up through the layout.
        EXPECT_TRUE(d->playlist_form->labelForField(d->url_row)->isHidden());
        EXPECT_FALSE(d->file_row->isHidden());
        EXPECT_FALSE(d->file_row_label->isHidden());
        d->import_file_checkbox->setChecked(false);
        EXPECT_FALSE(d->url_row->isHidden());
        EXPECT_FALSE(d->playlist_form->labelForField(d->url_row)->isHidden());
        EXPECT_TRUE(d->file_row->isHidden());
        EXPECT_EQ(d->playlist_url_input->text(), QStringLiteral("http://typed/list.m3u"));

        d->epg_auto_checkbox->setChecked(false);
        EXPECT_TRUE(d->epg_url_input->isEnabled());
        d->epg_url_input->setText(QStringLiteral("http://guide"));
        d->epg_auto_checkbox->setChecked(true);
        EXPECT_FALSE(d->epg_url_input->isEnabled());
        // The text stays in the disabled field and still goes into the request, as the URL request
        // test shows.
        EXPECT_EQ(d->epg_url_input->text(), QStringLiteral("http://guide"));
        d->xtream_epg_auto_checkbox->setChecked(false);
        EXPECT_TRUE(d->xtream_epg_url_input->isEnabled());
        EXPECT_FALSE(d->epg_url_input->isEnabled()); // the tabs are independent
    });
}

TEST_F(Import, ChoosingAFileFillsTheFieldAndABlankName) {
    // Each click on Browse takes the next answer from the front. The empty string stands for a
    // cancelled file chooser.
    prompts.file_answers = {QString(), QStringLiteral("/music/lists/news.m3u8"),
                            QStringLiteral("/x/my.list.m3u")};
    prompt(false, [](PlaylistImportDialog* d) {
        d->playlist_name_input->setText(QStringLiteral("   "));
        d->browse_file_btn->click(); // cancelled: nothing changes
        EXPECT_EQ(d->playlist_file_input->text(), QString());
        EXPECT_EQ(d->playlist_name_input->text(), QStringLiteral("   "));
        d->browse_file_btn->click();
        EXPECT_EQ(d->playlist_file_input->text(), QStringLiteral("/music/lists/news.m3u8"));
        // The three blanks count as no name, so the file supplies one: news.m3u8 becomes "news",
        // without folder and extension.
        EXPECT_EQ(d->playlist_name_input->text(), QStringLiteral("news"));
        // Browsing does not switch to file mode; until the box is ticked the URL field still
        // counts.
        EXPECT_FALSE(d->import_file_checkbox->isChecked());
        // The second file is called my.list.m3u, but "news" is no longer blank. It is kept even
        // though it came from the earlier file and was never typed.
        d->browse_file_btn->click(); // a name is there: kept
        EXPECT_EQ(d->playlist_file_input->text(), QStringLiteral("/x/my.list.m3u"));
        EXPECT_EQ(d->playlist_name_input->text(), QStringLiteral("news"));
    });
    const auto* call = prompts.last(QStringLiteral("get_open_file_name"));
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->title, QStringLiteral("Select Playlist File"));
}

// Each row of the table fills the dialog, presses OK and expects exactly one warning, an open
// dialog and untouched input. The rows also fix the order of the checks and which fields belong to
// which mode.
TEST_F(Import, OkWithMissingFieldsWarnsAndKeepsTheDialogOpen) {
    struct Case {
        const char* label;
        Drive fill;
        const char* title;
        const char* text;
    };
    // The first row misses both name and URL and expects the name warning, so the name must be
    // checked before the URL.
    const std::vector<Case> cases = {
        {"blank name, no URL",
         [](PlaylistImportDialog* d) { d->playlist_name_input->setText(QStringLiteral("  ")); },
         "Playlist", "Please enter a playlist name."},
        {"name, blank URL",
         [](PlaylistImportDialog* d) {
             d->playlist_name_input->setText(QStringLiteral("N"));
             // Blanks and a tab are trimmed away, which makes this URL count as empty.
             d->playlist_url_input->setText(QStringLiteral(" \t "));
         },
         "Playlist", "Please enter an M3U URL."},
        {"file mode with a URL but no file",
         [](PlaylistImportDialog* d) {
             d->playlist_name_input->setText(QStringLiteral("N"));
             // A usable URL is present, but with the file box ticked only the file field counts.
             d->playlist_url_input->setText(QStringLiteral("http://x/list.m3u"));
             d->import_file_checkbox->setChecked(true);
         },
         "Playlist", "Please choose a playlist file."},
        {"Xtream tab without a password",
         [](PlaylistImportDialog* d) {
             // The current tab decides which fields are checked. User name and server are filled
             // here, so the blank password alone must cause the refusal.
             d->tabs->setCurrentIndex(1);
             d->xtream_user_input->setText(QStringLiteral("u"));
             d->xtream_pass_input->setText(QStringLiteral("  "));
             d->xtream_server_input->setText(QStringLiteral("host:8080"));
         },
         "Xtream API", "Username, password, and server are required."},
    };
    for (const Case& c : cases) {
        // Cleared for every row so that the count of 1 below belongs to this row alone.
        prompts.calls.clear();
        // These flags are set while the dialog runs, because it is closed once prompt() returns.
        // Checking them outside lets a failure carry the row's label.
        bool stayed_open = false;
        bool input_kept = false;
        const auto result = prompt(true, [&](PlaylistImportDialog* d) {
            c.fill(d);
            // Reads the text fields of both tabs, so the comparison also notices a refused OK that
            // clears the tab it did not check.
            const auto input = [d] {
                return QStringList{d->playlist_name_input->text(), d->playlist_url_input->text(),
                                   d->xtream_user_input->text(), d->xtream_pass_input->text(),
                                   d->xtream_server_input->text()};
            };
            const QStringList before = input();
            ok(d);
            // `result` is filled only by an accepted OK; an open dialog with a filled result would
            // be half accepted.
            stayed_open = d->isVisible() && d->result.empty();
            input_kept = input() == before;
        });
        // The driver leaves the dialog open, the helper then cancels it, and so the caller gets no
        // request.
        EXPECT_FALSE(result) << c.label;
        EXPECT_TRUE(stayed_open) << c.label;
        ASSERT_EQ(prompts.count(QStringLiteral("warning")), 1) << c.label;
        EXPECT_EQ(prompts.last(QStringLiteral("warning"))->title, QString::fromLatin1(c.title));
        EXPECT_EQ(prompts.last(QStringLiteral("warning"))->text, QString::fromLatin1(c.text));
        EXPECT_TRUE(input_kept) << c.label;
    }
    // Without the Xtream tab OK never takes the Xtream path.
    prompts.calls.clear();
    prompt(false, [](PlaylistImportDialog* d) { ok(d); });
    EXPECT_EQ(prompts.last(QStringLiteral("warning"))->title, QStringLiteral("Playlist"));
}

TEST_F(Import, UrlRequestKeysInOrderWithTrimmedValues) {
    w->_update_config_value("savedProxies", {{"office", json::object()}});
    const auto result = prompt(false, [](PlaylistImportDialog* d) {
        d->playlist_name_input->setText(QStringLiteral("  My TV  "));
        // The leading character is a no-break space. Trimming must know Unicode white space, or it
        // would remain in front of the address.
        d->playlist_url_input->setText(QStringLiteral("\u00a0 http://h/list.m3u  "));
        // A file chosen, then file mode left: the file is not in the request.
        d->import_file_checkbox->setChecked(true);
        // Setting the text works although the field is read-only, since that property stops only
        // editing by the user.
        d->playlist_file_input->setText(QStringLiteral("/tmp/a.m3u"));
        d->import_file_checkbox->setChecked(false);
        // The guide address is typed while the field is enabled and auto-detect is then switched
        // back on. Both the address and `epg_auto` = true are expected in the request.
        d->epg_auto_checkbox->setChecked(false);
        d->epg_url_input->setText(QStringLiteral(" http://guide/x.xml "));
        d->epg_auto_checkbox->setChecked(true);
        d->epg_offset_spin->setValue(-5);
        // The two boxes are picked by position, user agent first and proxy second. Reordering or
        // adding check boxes in that container breaks this lookup.
        auto* ua = d->pl_ua_proxy_container->findChildren<QCheckBox*>().at(0);
        auto* use_proxy = d->pl_ua_proxy_container->findChildren<QCheckBox*>().at(1);
        ua->setChecked(true);        // with an empty field
        use_proxy->setChecked(true); // "Select saved proxy..." still selected
        ok(d);
    });
    ASSERT_TRUE(result);
    // The comparison covers the order as well as the set of keys; a new or moved key fails here
    // first.
    EXPECT_EQ(keys(*result),
              (std::vector<std::string>{"mode", "name", "value", "epg_url", "epg_auto",
                                        "epg_offset", "userAgent", "proxy"}));
    EXPECT_EQ((*result)["mode"], "url");
    EXPECT_EQ((*result)["name"], "My TV");
    EXPECT_EQ((*result)["value"], "http://h/list.m3u");
    EXPECT_EQ((*result)["epg_url"], "http://guide/x.xml");
    EXPECT_EQ((*result)["epg_auto"], true);
    // The type is checked by itself because nlohmann compares numbers by value: -5.0 would also
    // equal -5 on the next line.
    EXPECT_TRUE((*result)["epg_offset"].is_number_integer());
    EXPECT_EQ((*result)["epg_offset"], -5);
    // A ticked user agent without text stays enabled with an empty value; it is neither switched
    // off nor filled in.
    EXPECT_EQ((*result)["userAgent"], json({{"enabled", true}, {"value", ""}}));
    // With the first combo entry still selected the name is empty. The prompt text of that entry
    // must not be taken for a proxy name.
    EXPECT_EQ((*result)["proxy"], json({{"enabled", true}, {"name", ""}}));
    EXPECT_TRUE(prompts.calls.empty());
}

TEST_F(Import, FileAndXtreamRequests) {
    prompts.file_answers = {QStringLiteral("/data/evening.m3u")};
    auto result = prompt(false, [](PlaylistImportDialog* d) {
        // No name is typed. Browsing supplies it from evening.m3u, so the request is complete
        // without further input.
        d->import_file_checkbox->setChecked(true);
        d->browse_file_btn->click();
        ok(d);
    });
    ASSERT_TRUE(result);
    // File mode uses the same keys as URL mode; `mode` tells the reader whether `value` is a path
    // or an address.
    EXPECT_EQ(keys(*result),
              (std::vector<std::string>{"mode", "name", "value", "epg_url", "epg_auto",
                                        "epg_offset", "userAgent", "proxy"}));
    EXPECT_EQ((*result)["mode"], "file");
    EXPECT_EQ((*result)["name"], "evening");
    EXPECT_EQ((*result)["value"], "/data/evening.m3u");
    EXPECT_EQ((*result)["userAgent"], json({{"enabled", false}, {"value", ""}}));

    w->_update_config_value("savedProxies", {{"office", json::object()}});
    result = prompt(true, [](PlaylistImportDialog* d) {
        // Typed into the playlist tab, whose name field is separate from the Xtream one. It must
        // not leak into the account request below.
        d->playlist_name_input->setText(QStringLiteral("ignored"));
        d->tabs->setCurrentIndex(1);
        d->xtream_user_input->setText(QStringLiteral(" user "));
        // Only the outer blanks are stripped; the one inside the password stays.
        d->xtream_pass_input->setText(QStringLiteral(" p@ss word "));
        d->xtream_server_input->setText(QStringLiteral(" host.example:8080/ "));
        d->xtream_epg_offset_spin->setValue(3);
        auto* use_proxy = d->xt_ua_proxy_container->findChildren<QCheckBox*>().at(1);
        use_proxy->setChecked(true);
        // Index 0 is the prompt entry, so index 1 is the first saved proxy, "office".
        proxy_combo(d->xt_ua_proxy_container)->setCurrentIndex(1);
        ok(d);
    });
    ASSERT_TRUE(result);
    EXPECT_EQ(keys(*result),
              (std::vector<std::string>{"mode", "name", "username", "password", "server", "epg_url",
                                        "epg_auto", "epg_offset", "userAgent", "proxy"}));
    EXPECT_EQ((*result)["mode"], "xtream");
    // A missing account name is no error at this stage. The import later uses the server as the
    // name.
    EXPECT_EQ((*result)["name"], "");
    EXPECT_EQ((*result)["username"], "user");
    EXPECT_EQ((*result)["password"], "p@ss word");
    EXPECT_EQ((*result)["server"], "host.example:8080/"); // as typed: no scheme added
    EXPECT_EQ((*result)["epg_url"], "");
    EXPECT_EQ((*result)["epg_auto"], true);
    EXPECT_EQ((*result)["epg_offset"], 3);
    EXPECT_EQ((*result)["proxy"], json({{"enabled", true}, {"name", "office"}}));
}

// Name and URL are both valid here, so OK would have succeeded and the empty result can only come
// from Cancel.
TEST_F(Import, CancelReturnsNothingAfterInput) {
    const auto result = prompt(true, [](PlaylistImportDialog* d) {
        d->playlist_name_input->setText(QStringLiteral("N"));
        d->playlist_url_input->setText(QStringLiteral("http://x/list.m3u"));
        d->buttons->button(QDialogButtonBox::Cancel)->click();
    });
    EXPECT_FALSE(result);
}

// ---- storing playlist files ------------------------------------------------------------------

TEST_F(Import, StoringAFileWarnsWhenItCannotBeStored) {
    // On failure the function returns an empty result and has already told the user why, so a
    // caller need not warn again.
    EXPECT_FALSE(w->_store_playlist_file(QStringLiteral("/no/such/list.m3u"), QStringLiteral("N")));
    ASSERT_EQ(prompts.count(QStringLiteral("warning")), 1);
    EXPECT_EQ(prompts.last(QStringLiteral("warning"))->title, QStringLiteral("Playlist Import"));
    EXPECT_EQ(prompts.last(QStringLiteral("warning"))->text,
              QStringLiteral("File not found:\n/no/such/list.m3u"));
    // The missing source must be noticed before the playlist folder is created; a failed import
    // leaves nothing on disk.
    EXPECT_FALSE(QFileInfo::exists(w->playlists_dir));

    QTemporaryDir dir;
    // A folder exists, so it passes the "not found" check and fails later, at the copy. That is
    // the second kind of message.
    EXPECT_FALSE(w->_store_playlist_file(dir.path(), QStringLiteral("N")));
    EXPECT_TRUE(prompts.last(QStringLiteral("warning"))
                    ->text.startsWith(QStringLiteral("Failed to import playlist file:\n")));

    const QString src = dir.filePath(QStringLiteral("x.m3u"));
    write_file(src, PLAYLIST);
    // The file name is built from the playlist's name and the source's extension. " & " and " ("
    // each become one underscore and the closing bracket leaves none at the end: Sport_News_HD
    // plus .m3u.
    EXPECT_EQ(w->_store_playlist_file(src, QStringLiteral("Sport & News (HD)")),
              QDir(w->playlists_dir).filePath(QStringLiteral("Sport_News_HD.m3u")));
    EXPECT_FALSE(w->_local_file_needs_reopening(src)); // never in a Linux build
    // Only a plain path to an existing file counts as local. A folder does not, and neither does
    // the same path written as a file address.
    EXPECT_TRUE(w->_is_local_file(src));
    EXPECT_FALSE(w->_is_local_file(dir.path()));
    EXPECT_FALSE(w->_is_local_file(QStringLiteral("file://") + src));
}

// ---- import_playlist -------------------------------------------------------------------------

Drive fill_url(const QString& name, const QString& url) {
    // Captured by value because the driver runs later, from the timer.
    return [name, url](PlaylistImportDialog* d) {
        d->playlist_name_input->setText(name);
        d->playlist_url_input->setText(url);
        ok(d);
    };
}

TEST_F(Import, ImportFromALoopbackUrlSavesAndOpensIt) {
    // The body is sent as base64 so that its bytes reach the server's reply unchanged. The route
    // must exist before the import asks for it.
    server().set_route(
        QStringLiteral("/import.m3u"),
        {{"body_b64", b64(PLAYLIST)}, {"headers", {{"Content-Type", "text/plain"}}}});
    const QString url = server().url(QStringLiteral("/import.m3u"));
    import(fill_url(QStringLiteral(" Evening "), QStringLiteral("  ") + url + QStringLiteral(" ")));
    // Read before any waiting: the entry is saved first and the load runs afterwards, so the exact
    // key list holds only at this moment. A missing name would give a null value with no keys
    // instead of an exception.
    const json entry = saved().value("Evening", json());
    EXPECT_EQ(keys(entry), (std::vector<std::string>{"mode", "value", "epg_url", "epg_auto",
                                                     "epg_offset", "userAgent", "proxy"}));
    EXPECT_EQ(entry["mode"], "url");
    // The address was typed with blanks around it and is stored trimmed. The load reports it in
    // the same form, which is why opened(url) matches.
    EXPECT_EQ(entry["value"], url.toStdString());
    EXPECT_EQ(entry["epg_auto"], true);
    EXPECT_EQ(entry["userAgent"], json({{"enabled", false}, {"value", ""}}));
    ASSERT_TRUE(opened(url));
    EXPECT_EQ(loaded.back().name, QStringLiteral("Evening"));
    EXPECT_EQ(loaded.back().channels.size(), 2);
    EXPECT_EQ(prompts.count(QStringLiteral("question")), 0); // a new name asks nothing
    // The load recorded its cache fields in the new entry.
    EXPECT_TRUE(saved()["Evening"].contains("cache_size"));
}

TEST_F(Import, ImportFromAFileStoresACopyAndOpensIt) {
    QTemporaryDir dir;
    const QString src = dir.filePath(QStringLiteral("mine.m3u8"));
    write_file(src, PLAYLIST);
    // The first name is taken already: the numbered copy is stored.
    write_file(QDir(w->playlists_dir).filePath(QStringLiteral("Local_List.m3u8")), "old");
    // Answers the file chooser that Browse opens in the driver below.
    prompts.file_answers = {src};
    import([](PlaylistImportDialog* d) {
        d->playlist_name_input->setText(QStringLiteral("Local List"));
    d->import_file_checkbox->setChecked(true);
    d->browse_file_btn->click();
    ok(d);
});
// "Local List" maps to Local_List.m3u8, which exists already with other content. The copy
// therefore gets _1 before the extension and the old file is not overwritten.
const QString copy = QDir(w->playlists_dir).filePath(QStringLiteral("Local_List_1.m3u8"));
const json entry = saved().value("Local List", json());
EXPECT_EQ(entry["mode"], "file");
// The entry points at the copy and not at `src`, so it does not depend on the chosen file staying
// where it is.
EXPECT_EQ(entry["value"], copy.toStdString());
EXPECT_EQ(read_file(copy), PLAYLIST);
ASSERT_TRUE(opened(copy));
EXPECT_EQ(loaded.back().name, QStringLiteral("Local List"));
EXPECT_EQ(loaded.back().channels.size(), 2);
} // namespace

// Covers No for an address, No for a file and Yes for an address, against the same three saved
// entries.
TEST_F(Import, ASavedPlaylistNameIsReplacedOnlyAfterAsking) {
    server().set_route(QStringLiteral("/new.m3u"), {{"body_b64", b64(PLAYLIST)}});
    const QString url = server().url(QStringLiteral("/new.m3u"));
    // "News" sits in the middle so that a replacement which removes and appends would change the
    // order. It carries a cache field to show up in the comparison if the old entry were merely
    // patched.
    w->_update_config_value(
        "savedPlaylists",
        {{"First", {{"mode", "url"}, {"value", "http://127.0.0.1:1/a"}}},
         {"News", {{"mode", "url"}, {"value", "http://127.0.0.1:1/old"}, {"cache_size", 10}}},
         {"Last", {{"mode", "url"}, {"value", "http://127.0.0.1:1/z"}}}});
    const json before = saved();

    // No: nothing stored, nothing opened, no copy made.
    prompts.question_answers = {QMessageBox::No};
    import(fill_url(QStringLiteral("News"), url));
    ASSERT_EQ(prompts.count(QStringLiteral("question")), 1);
    EXPECT_TRUE(
        prompts.last(QStringLiteral("question"))->text.contains(QStringLiteral("\"News\"")));
    // The whole dictionary is compared, so any change to the entry or to its neighbours would be
    // seen.
    EXPECT_EQ(saved(), before);
    // Checked without waiting: a load would have put its worker here before import() returned.
    EXPECT_TRUE(w->_playlists->_playlist_workers.empty());

    QTemporaryDir dir;
    const QString src = dir.filePath(QStringLiteral("f.m3u"));
    write_file(src, PLAYLIST);
    prompts.file_answers = {src};
    prompts.question_answers = {QMessageBox::No};
    import([](PlaylistImportDialog* d) {
        d->playlist_name_input->setText(QStringLiteral("News"));
    d->import_file_checkbox->setChecked(true);
    d->browse_file_btn->click();
    ok(d);
});
EXPECT_EQ(saved(), before);
// The folder still does not exist, so the question comes before the file is copied. Asking
// afterwards would leave an orphaned copy behind a No.
EXPECT_FALSE(QFileInfo::exists(w->playlists_dir));

// Yes: replaced in its place, without the old cache fields, and opened.
prompts.question_answers = {QMessageBox::Yes};
import(fill_url(QStringLiteral("News"), url));
// Taken before the load is awaited, since a finished load writes cache fields of its own into the
// entry.
const json after = saved();
EXPECT_EQ(keys(after), (std::vector<std::string>{"First", "News", "Last"}));
EXPECT_EQ(after["News"]["value"], url.toStdString());
ASSERT_TRUE(opened(url));
}

TEST_F(Import, ASavedAccountNameIsReplacedOnlyAfterAskingAndKeepsItsGuideFields) {
    // "Acc" is first and has a guide time, "Other" is complete, "Broken" lacks user name and
    // password. Together they show the position, the kept guide field and the treatment of an
    // incomplete account.
    w->_update_config_value(
        "xtreamAccounts",
        json::array({{{"name", "Acc"},
                      {"username", "old"},
                      {"password", "pw"},
                      {"server", "http://127.0.0.1:1"},
                      {"epg_last_update", "2026-01-01 10:00:00"}},
                     {{"name", "Other"}, {"username", "u"}, {"password", "p"}, {"server", "s"}},
                     {{"name", "Broken"}, {"server", "s"}}}));
    const json before = w->config["xtreamAccounts"];
    // Used for both answers. The name is typed with blanks and must still match the saved "Acc".
    const Drive fill = [](PlaylistImportDialog* d) {
        d->tabs->setCurrentIndex(1);
        d->xtream_name_input->setText(QStringLiteral(" Acc "));
        d->xtream_user_input->setText(QStringLiteral("new"));
        d->xtream_pass_input->setText(QStringLiteral("secret"));
        d->xtream_server_input->setText(QStringLiteral("host:8080"));
        ok(d);
    };
    prompts.question_answers = {QMessageBox::No};
    import(fill);
    EXPECT_EQ(prompts.count(QStringLiteral("question")), 1);
    // A No leaves the list exactly as it was, the incomplete account included; the list is tidied
    // only when it is written.
    EXPECT_EQ(w->config["xtreamAccounts"], before);

    prompts.question_answers = {QMessageBox::Yes};
    import(fill);
    // The new account goes to the end: Acc, Other, Broken becomes Other, Acc. Unlike a playlist it
    // does not keep its old position. This is a copy, so the reference taken below stays valid
    // while the window goes on changing its configuration.
    const json accounts = w->config["xtreamAccounts"];
    ASSERT_EQ(accounts.size(), 2u); // the account without credentials is not kept
    EXPECT_EQ(accounts[0]["name"], "Other");
    const json& acc = accounts[1];
    EXPECT_EQ(acc["name"], "Acc");
    EXPECT_EQ(acc["username"], "new");
    // The imported account is opened, which stores its server normalised.
    EXPECT_EQ(acc["server"], "http://host:8080");
    // The time of the last guide update is carried over although the user name and server were
    // replaced.
    EXPECT_EQ(acc["epg_last_update"], "2026-01-01 10:00:00");
    // No waiting is needed: the window is already in Xtream mode with the new credentials when
    // import() returns.
    EXPECT_TRUE(w->_xtream->xtream_mode);
    EXPECT_EQ(w->_xtream->xtream_account["name"], "Acc");
    EXPECT_EQ(w->_xtream->xtream_account["password"], "secret");
    EXPECT_EQ(acc["proxy"], json({{"enabled", false}, {"name", ""}}));

    // A new account name asks nothing; a nameless one is stored under its server.
    prompts.calls.clear();
    import([](PlaylistImportDialog* d) {
        d->tabs->setCurrentIndex(1);
    d->xtream_user_input->setText(QStringLiteral("u2"));
    d->xtream_pass_input->setText(QStringLiteral("p2"));
    d->xtream_server_input->setText(QStringLiteral("other.host"));
    ok(d);
});
// The calls were cleared above, so a zero here speaks for this import alone.
EXPECT_EQ(prompts.count(QStringLiteral("question")), 0);
// The newest account is the last one, and its name is the server as typed, without a scheme.
EXPECT_EQ(w->config["xtreamAccounts"].back()["name"], "other.host");
}

TEST_F(Import, CancelledImportStoresNothing) {
    import([](PlaylistImportDialog* d) { d->reject();
});
// Cancelling has to leave all three untouched: the saved entries, the workers and the user, who
// sees neither a warning nor a question.
EXPECT_TRUE(saved().empty());
EXPECT_TRUE(w->_playlists->_playlist_workers.empty());
EXPECT_TRUE(prompts.calls.empty());
}

} // namespace
