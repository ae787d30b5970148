// The film and series detail pages in the constructed window against the test Xtream server
// (the player is real but draws nowhere): rendering, Watch with resume, Watch Later, seasons
// and episodes, the episode menu, artwork from a loopback image server and the viewer, and the
// drop of superseded replies and images.
#include "browser/browser_state.h"
#include "browser/channel_model.h"
#include "guide/guide_state.h"
#include "library/library_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "playback/playback_state.h"
#include "playback/resume_state.h"
#include "support/fake_prompter.h"
#include "support/test_http_server.h"
#include "support/test_xtream_server.h"
#include "support/wait_until.h"
#include "xtream/xtream_state.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <memory>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

using Json = nlohmann::ordered_json;

// Decodes as UTF-8, so a literal with characters beyond ASCII would survive the trip into a
// QString.
QString Q(const char* s) {
    return QString::fromUtf8(s);
}

// A PNG of the given size, as a route body.
Json png_route(int w, int h) {
    // The picture is drawn and encoded in memory, so no test depends on an image file. The buffer
    // has to be open for writing before the save, and the PNG bytes travel as base64 because a
    // JSON string cannot carry raw binary.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {{"body_b64", bytes.toBase64().toStdString()},
            {"headers", {{"Content-Type", "image/png"}}}};
}

// Fixture that gives every test a shown window, logged in to the test server, with the blocking
// parts replaced: message boxes go to the fake prompter, and the episode menu and image viewer go
// to hooks that record what they were given. Tests set the server's answers first, open a page,
// wait for its workers and then read the widgets. The hooks capture this, so the window must not
// outlive the fixture's members.
class Detail : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears whatever an earlier test stored, before the window is built. Without it, Watch
        // Later entries or resume places could leak between tests and upset the exact counts
        // below.
        QDir(get_config_dir()).removeRecursively();
        installed = std::make_unique<FakePrompter::Installed>(fake);
        w = std::make_unique<MainWindow>();
        w->_guide->_epg_startup_sweep_delay_ms = 0;
        w->resize(900, 600);
        w->show();
        w->load_xtream_account(Q("Acc"), xt.username, xt.password, xt.server_url());
        // Stands in for running the menu, which would block the test. It notes the action texts as
        // a new list in menus, then triggers the action at index menu_choice. An index outside the
        // menu, such as the initial -1, records the menu and triggers nothing.
        w->_xtream->_run_episode_menu = [this](QMenu* menu, const QPoint&) {
            menus.append(QStringList());
            for (QAction* a : menu->actions())
                menus.back() << a->text();
            if (menu_choice >= 0 && menu_choice < menu->actions().size())
                menu->actions()[menu_choice]->trigger();
        };
        // Notes the viewer's title, picture size and minimum size instead of running the dialog,
        // so a click on a thumbnail returns straight to the test. A dialog without a label is
        // recorded with an empty size.
        w->_xtream->_run_image_popup = [this](QDialog* d) {
            const auto* label = d->findChild<QLabel*>();
            popups.push_back(
                {d->windowTitle(), label ? label->pixmap().size() : QSize(), d->minimumSize()});
        };
    }
    // The window goes first, while the servers, the prompter and the lists its hooks write to
    // still exist. A test may already have reset it, in which case this does nothing.
    void TearDown() override { w.reset(); }

    // Waits for the detail request, not for artwork: images load in separate workers and may still
    // be running afterwards. The final event pass delivers what is already queued. A failed ASSERT
    // here leaves this helper only, and the calling test carries on.
    void wait_detail() {
        ASSERT_TRUE(wait_until([&] { return w->_xtream->detail_workers.isEmpty(); }));
        QCoreApplication::processEvents();
    }
    // Opens the page and waits for its reply. An id the page refuses starts no request, so the
    // wait ends at once. Set the server's answer before the call, as the request leaves during it.
    void open_movie(const Json& id, const QString& name = Q("A Film"), const Json& meta = {}) {
        w->show_movie_detail_page(id, name, meta);
        wait_detail();
    }
    void open_series(const Json& id, const QString& name = Q("A Series"), const Json& meta = {}) {
        w->show_series_detail_page(id, name, meta);
        wait_detail();
    }
    QString summary() const { return w->detailSummary->toPlainText(); }
    QString episode_info() const { return w->detailEpisodeInfo->toPlainText(); }
    QStringList episode_rows() const {
        QStringList out;
        for (int i = 0; i < w->detailEpisodesList->count(); ++i)
            out << w->detailEpisodesList->item(i)->text();
        return out;
    }
    QStringList seasons() const {
        QStringList out;
        for (int i = 0; i < w->detailSeasonsCombo->count(); ++i)
            out << w->detailSeasonsCombo->itemText(i);
        return out;
    }
    // Collects the labels in layout order, which is the order on the page. The cast yields null
    // for a layout item without a widget and for other kinds of widget, and both are passed over.
    QList<QLabel*> thumbnails() const {
        QList<QLabel*> out;
        for (int i = 0; i < w->detailImagesLayout->count(); ++i)
            if (auto* l = qobject_cast<QLabel*>(w->detailImagesLayout->itemAt(i)->widget()))
                out << l;
        return out;
    }
    bool artwork_idle() const { return w->_xtream->artwork_workers.isEmpty(); }
    // The prefix of this account's resume keys. Tests append the rest, for example "|movie|55" for
    // a film or "|series|7|ep|901" for an episode.
    QString account_key() const { return w->_resume_account_key().value_or(QString()); }
    // Counts over the whole log of the server, so the numbers add up through a test: the third
    // series opened makes the count 3, not 1.
    int api_calls(const char* action) const {
        int n = 0;
        for (const Json& r : xt.api_requests())
            n += r["action"] == action;
        return n;
    }
    // A parameter of the last request of `action`.
    QString api_param(const char* action, const char* name) const {
        // Each match overwrites the value, so the last request wins. The result stays empty if no
        // request carried the parameter.
        QString value;
        for (const Json& r : xt.api_requests())
            if (r["action"] == action)
                for (const Json& pair : r["query"])
                    if (pair[0] == name)
                        value = QString::fromStdString(pair[1].get<std::string>());
        return value;
    }
    // A series with the awkward cases in one answer: seasons out of order, a season without
    // episodes, an episode without a title, one with an empty id, a rating of zero and markup in
    // the cast. The ordered JSON type keeps the seasons as written, 10, 2, 1, 3, so any sorting
    // seen on the page is the page's own work.
    Json series_answer() const {
        return Json::parse(R"({
            "info": {"name": "Srv name", "plot": "Series plot", "genre": "Crime",
                     "rating_5based": 0, "rating": "0", "cast": "<b>Ann</b> & Bo"},
            "episodes": {
                "10": [{"id": "910", "title": "Ten"}],
                "2": [{"id": "921", "title": "Two A", "info": {"duration_secs": 2820}},
                      {"id": "922", "title": "", "episode_num": 5},
                      {"id": "", "title": "No id"}],
                "1": [{"id": "901", "title": "Pilot", "container_extension": "mkv",
                       "info": {"duration": "00:47:03", "air_date": "2014-03-01"}}],
                "3": []
            }})");
    }

    // Copies of what the dialog held when the hook ran, so a test can check them later without
    // keeping a pointer to the dialog.
    struct Popup {
        QString title;
        QSize picture;
        QSize minimum;
    };
    // Members are destroyed in reverse order, so the window goes before the installed prompter,
    // that before the fake it refers to, and the servers last. Keep the window declared after
    // them.
    TestXtreamServer xt;
    TestHttpServer images;
    FakePrompter fake;
    std::unique_ptr<FakePrompter::Installed> installed;
    std::unique_ptr<MainWindow> w;
    QList<QStringList> menus;
    // Has to be set before the menu is requested, because the hook reads it during the request.
    int menu_choice = -1;
    std::vector<Popup> popups;
};

TEST_F(Detail, AFilmWithThePanelsReleaseDateShowsIt) {
    // The key is spelled without an underscore here, while the metadata in the next test uses
    // release_date. The metadata passed is empty, so the date can come from the server's answer
    // alone.
    xt.set_answer(Q("get_vod_info"), Json::parse(R"({"info": {"releasedate": "2020-05-01"},
                                                     "movie_data": {"stream_id": 55}})"));
    open_movie("55", Q("A Film"), Json::object());
    EXPECT_TRUE(summary().contains(Q("Release: 2020-05-01"))) << summary().toStdString();
}

TEST_F(Detail, FilmPageRendersWatchesWithResumeAndKeepsOneWatchLaterEntry) {
    // Here info is a list holding one object instead of the object itself, and the page still
    // reads its fields. The name in it loses to the name the page was opened with.
    xt.set_answer(Q("get_vod_info"), Json::parse(R"({
        "info": [{"name": "Ignored", "genre": "Drama", "rating": 0, "added": "1700000000",
                  "plot": "<script>x</script> plot", "director": "Dee"}],
        "movie_data": {"container_extension": "mkv"}})"));
    // The blanks around the id are trimmed before the request, which carries "55". The release
    // date comes from this metadata, since the answer has none.
    open_movie(" 55 ", Q("A Film"), Json{{"release_date", "1999"}, {"rating", "0"}});
    ASSERT_EQ(api_calls("get_vod_info"), 1);
    EXPECT_EQ(api_param("get_vod_info", "vod_id"), Q("55"));
    EXPECT_EQ(w->rightStack->currentIndex(), 1);
    EXPECT_TRUE(w->_xtream->showing_detail);
    EXPECT_EQ(w->detailTitle->text(), Q("A Film"));
    EXPECT_EQ(w->windowTitle(), Q("A Film"));
    EXPECT_EQ(w->_xtream->detail_context, (Json{{"type", "movie"}}));
    // Shows the merge of both sources: the release year is from the metadata, the extension from
    // movie_data and the rest from info. A rating of zero is a value and appears as 0, not as N/A.
    EXPECT_EQ(summary(), Q("Movie Details\nGenre: Drama\nRelease: 1999\nRating: 0\n"
                           "Added: 1700000000\nExtension: mkv\nDirector: Dee\n"
                           "<script>x</script> plot"))
        << "server markup shows as text";
    // isHidden tells whether the widget itself was hidden, whatever its parents do, so these
    // checks hold even if the page is not the visible one in the stack.
    EXPECT_FALSE(w->detailHeaderWatchLater->isHidden());
    EXPECT_TRUE(w->detailWatchLaterButton->isHidden());
    EXPECT_TRUE(w->detailBackToSeriesButton->isHidden());
    EXPECT_TRUE(w->detailSeasonsCombo->isHidden());
    EXPECT_TRUE(w->detailEpisodesList->isHidden());
    ASSERT_TRUE(w->detailWatchButton->isEnabled());

    // Watch plays the film under its key; a stored place is offered.
    const QString key = account_key() + Q("|movie|55");
    // The place is put in directly under the key that Watch is expected to build. Answering Yes
    // below must turn its position, 600, into the pending seek.
    w->_resume->resume_positions[key.toStdString()] =
        Json{{"position", 600.0}, {"duration", 5400}, {"updated", 1.0}};
    // The answer has to be queued before the click, as the question is asked and answered within
    // it.
    fake.question_answers = {QMessageBox::Yes};
    w->detailWatchButton->click();
    EXPECT_EQ(w->rightStack->currentIndex(), 0);
    EXPECT_EQ(fake.count(Q("question")), 1);
    EXPECT_EQ(w->_resume->current_resume_key, key);
    EXPECT_EQ(w->_resume->pending_seek_position, 600.0);
    EXPECT_EQ(w->_playback->current_channel_name, Q("A Film"));
    EXPECT_TRUE(w->_xtream->detail_return_active);
    // The file name is the id plus the extension from movie_data, so 55 and mkv give 55.mkv. The
    // newest recent channel is at index 0.
    EXPECT_EQ(w->_library->recent_channels[0]["url"],
              (xt.server_url() + xt.stream_path(Q("movie"), Q("55.mkv"))).toStdString());
    w->_stop_playback();
    EXPECT_EQ(w->rightStack->currentIndex(), 1) << "stopping returns to the page";

    // Watch Later twice: one entry, at the front, naming its account without the password.
    w->_library->watch_later = Json::array({{{"key", "movie:1"}, {"type", "movie"}, {"id", "1"}}});
    // Another film is already on the list, so the new entry's place at the front can be told from
    // being appended. Two clicks must leave two entries in total: movie:55, then movie:1.
    w->detailHeaderWatchLater->click();
    EXPECT_EQ(fake.last(Q("information"))->text, Q("Added to watch later."));
    w->detailHeaderWatchLater->click();
    // The second time the film is there already, and the box says so.
    EXPECT_EQ(fake.last(Q("information"))->text, Q("Already in watch later."));
    const Json& wl = w->_library->watch_later;
    ASSERT_EQ(wl.size(), 2u);
    EXPECT_EQ(wl[0]["key"], "movie:55");
    EXPECT_EQ(wl[0]["name"], "A Film");
    EXPECT_EQ(wl[0]["ext"], "mkv");
    EXPECT_EQ(wl[0]["meta"]["release_date"], "1999");
    // Compares the whole object, so an extra field such as a password would fail the test, not
    // just a wrong value.
    EXPECT_EQ(wl[0]["account"], (Json{{"name", "Acc"},
                                      {"server", xt.server_url().toStdString()},
                                      {"username", xt.username.toStdString()}}));
}

TEST_F(Detail, FilmDefaultsForAnEmptyAnswer) {
    // The answer is a list holding a number, with neither info nor movie_data. The page must still
    // open on its defaults rather than fail.
    xt.set_answer(Q("get_vod_info"), Json::array({1}));
    open_movie(7, QString());
    EXPECT_EQ(w->detailTitle->text(), Q("Movie"));
    // Genre, release and rating keep their lines and show N/A, and the extension falls back to
    // mp4. Added, director and plot have no placeholder, so their lines are left out.
    EXPECT_EQ(summary(), Q("Movie Details\nGenre: N/A\nRelease: N/A\nRating: N/A\nExtension: mp4"));
    EXPECT_TRUE(thumbnails().isEmpty());
    w->detailWatchButton->click();
    // A numeric id works like a text one, and the default extension shown on the page is also the
    // one in the URL: 7.mp4.
    EXPECT_EQ(w->_library->recent_channels[0]["url"],
              (xt.server_url() + xt.stream_path(Q("movie"), Q("7.mp4"))).toStdString());
}

TEST_F(Detail, MissingIdsWarnAndFailuresAreMasked) {
    // Loading the account has already made requests, so the check compares with this count and not
    // with zero.
    const int before = int(xt.api_requests().size());
    // All five count as missing: null, zero, empty text, blanks, and the word false in any mix of
    // case. Each is tried as a film and then as a series, which gives the 10 warnings and their
    // alternating order.
    for (const Json& id : {Json(nullptr), Json(0), Json(""), Json("  "), Json("FaLsE")}) {
        open_movie(id);
        open_series(id);
    }
    EXPECT_EQ(int(xt.api_requests().size()), before) << "no request without an id";
    EXPECT_EQ(fake.count(Q("warning")), 10);
    EXPECT_EQ(fake.calls[0].text, Q("Missing movie id."));
    EXPECT_EQ(fake.calls[1].text, Q("Missing series id."));
    EXPECT_EQ(w->rightStack->currentIndex(), 0);

    // Clears the ten warnings above, so that calls 0 and 1 are the two failures that follow.
    fake.calls.clear();
    xt.set_action(Q("get_vod_info"), TestXtreamServer::failing(500));
    xt.set_action(Q("get_series_info"), TestXtreamServer::failing(404));
    open_movie(55);
    open_series(7);
    ASSERT_EQ(fake.count(Q("warning")), 2);
    EXPECT_TRUE(fake.calls[0].text.startsWith(Q("Failed to load movie info:\n")));
    EXPECT_TRUE(fake.calls[1].text.startsWith(Q("Failed to load series info:\n")));
    // The password and user name are looked for both as typed and percent-encoded, because a
    // request URL quoted in an error text would carry the encoded form.
    for (const FakePrompter::Call& c : fake.calls) {
        EXPECT_FALSE(c.text.contains(xt.password) || c.text.contains(Q("p%40ss")))
            << c.text.toStdString();
        EXPECT_FALSE(c.text.contains(xt.username) || c.text.contains(Q("user%20one")))
            << c.text.toStdString();
    }
    // A failed load must not leave the page believing that a film or series is open.
    EXPECT_EQ(w->_xtream->detail_context, Json::object());
}

TEST_F(Detail, SeriesPageSeasonsEpisodesWatchAndResume) {
    xt.set_answer(Q("get_series_info"), series_answer());
    // The empty name makes the page take its title from the answer, and the director is filled
    // from the metadata because the answer has none.
    open_series(" 7 ", QString(), Json{{"director", "Meta Dir"}});
    EXPECT_EQ(api_param("get_series_info", "series_id"), Q("7"));
    EXPECT_EQ(w->detailTitle->text(), Q("Srv name"));
    EXPECT_EQ(summary(), Q("Series Details\nGenre: Crime\nRelease: N/A\nRating: 0\n"
                           "Cast: <b>Ann</b> & Bo\nDirector: Meta Dir\nSeries plot"));
    // The order is numeric: 1, 2, 3, 10. Sorting as text would put 10 before 2, and the answer
    // itself lists 10 first. The empty season 3 is still offered.
    EXPECT_EQ(seasons(),
              (QStringList{Q("Season 1"), Q("Season 2"), Q("Season 3"), Q("Season 10")}));
    EXPECT_EQ(w->detailSeasonsCombo->currentIndex(), 0);
    EXPECT_FALSE(w->detailSeasonsCombo->isHidden());
    EXPECT_FALSE(w->detailEpisodesList->isHidden());
    EXPECT_TRUE(w->detailBackToSeriesButton->isHidden());
    EXPECT_TRUE(w->detailWatchLaterButton->isHidden());
    EXPECT_FALSE(w->detailHeaderWatchLater->isHidden());
    EXPECT_EQ(w->_xtream->detail_context["series_id"], "7");

    // The first episode of the first season is open.
    EXPECT_EQ(episode_rows(), (QStringList{Q("Pilot")}));
    EXPECT_EQ(w->detailEpisodesList->currentRow(), 0);
    EXPECT_EQ(episode_info(), Q("Episode Details\nEpisode: Pilot\nDuration: 00:47:03\n"
                                "Air date: 2014-03-01\nExtension: mkv"));
    EXPECT_EQ(w->windowTitle(), Q("Srv name")) << "the page names the series";
    ASSERT_TRUE(w->detailWatchButton->isEnabled());

    // An episode's key holds both the series id and the episode id, so a place stored for one
    // episode is not offered for another.
    const QString key = account_key() + Q("|series|7|ep|901");
    w->_resume->resume_positions[key.toStdString()] =
        Json{{"position", 300.0}, {"duration", 2800}, {"updated", 1.0}};
    fake.question_answers = {QMessageBox::Yes};
    w->detailWatchButton->click();
    EXPECT_EQ(fake.count(Q("question")), 1);
    EXPECT_EQ(w->_resume->current_resume_key, key);
    EXPECT_EQ(w->_resume->pending_seek_position, 300.0);
    EXPECT_EQ(w->_playback->current_channel_name, Q("Pilot"));
    EXPECT_EQ(w->_library->recent_channels[0]["url"],
              (xt.server_url() + xt.stream_path(Q("series"), Q("901.mkv"))).toStdString());
    w->_stop_playback();
    ASSERT_EQ(w->rightStack->currentIndex(), 1);

    // Another season: its rows, the first opened; the selection is not a copy of the row.
    w->detailSeasonsCombo->setCurrentIndex(1);
    // The second episode has an empty title and episode_num 5, so its row reads "Episode 5". The
    // one with an empty id is still listed.
    EXPECT_EQ(episode_rows(), (QStringList{Q("Two A"), Q("Episode 5"), Q("No id")}));
    // Without a duration text the raw duration_secs value is shown, here 2820, and a missing
    // extension becomes mp4.
    EXPECT_EQ(episode_info(), Q("Episode Details\nEpisode: Two A\nDuration: 2820\nExtension: mp4"));
    // An episode without a title plays under the series name.
    emit w->detailEpisodesList->itemClicked(w->detailEpisodesList->item(1));
    // The fallback "Episode 5" belongs to the row alone. The information and the player use the
    // series name instead.
    EXPECT_TRUE(episode_info().contains(Q("Episode: Srv name")));
    EXPECT_EQ(w->windowTitle(), Q("Srv name"));
    w->detailWatchButton->click();
    EXPECT_EQ(w->_playback->current_channel_name, Q("Srv name"));
    EXPECT_EQ(w->_resume->current_resume_key, account_key() + Q("|series|7|ep|922"));
    w->_stop_playback();
    // An episode without an id leaves Watch disarmed.
    emit w->detailEpisodesList->itemClicked(w->detailEpisodesList->item(2));
    EXPECT_FALSE(w->detailWatchButton->isEnabled());

    // An empty season: no rows, no information, Watch disabled.
    w->detailSeasonsCombo->setCurrentIndex(2);
    EXPECT_TRUE(episode_rows().isEmpty());
    EXPECT_TRUE(episode_info().isEmpty());
    // Watch must not stay armed with an episode of the season shown before, or it would play
    // something no longer on the page.
    EXPECT_FALSE(w->detailWatchButton->isEnabled());

    // Watch Later twice: one series entry at the front, under the shown title.
    w->detailHeaderWatchLater->click();
    w->detailHeaderWatchLater->click();
    // The configuration was cleared in SetUp, so the list started empty and one entry means the
    // second click added nothing.
    ASSERT_EQ(w->_library->watch_later.size(), 1u);
    const Json& e = w->_library->watch_later[0];
    EXPECT_EQ(e["key"], "series:7");
    EXPECT_EQ(e["type"], "series");
    EXPECT_EQ(e["id"], "7");
    EXPECT_EQ(e["name"], "Srv name");
    EXPECT_FALSE(e["account"].contains("password"));
}

TEST_F(Detail, SeasonChangesOutsideASeriesPageDoNothing) {
    xt.set_answer(Q("get_series_info"), series_answer());
    open_series(7);
    w->detailWatchButton->click(); // the video page shows
    ASSERT_FALSE(w->_xtream->showing_detail);
    // Changes the season while the video page is in front. Since showing_detail is false the
    // change is ignored, and the row of season 1 stays.
    w->detailSeasonsCombo->setCurrentIndex(1);
    EXPECT_EQ(episode_rows(), (QStringList{Q("Pilot")}));
    w->_stop_playback();

    // A film after the series hides the series widgets; Watch plays the film.
    open_movie(55);
    EXPECT_TRUE(w->detailSeasonsCombo->isHidden());
    EXPECT_TRUE(w->detailEpisodesList->isHidden());
    EXPECT_TRUE(w->detailEpisodeInfo->isHidden());
    EXPECT_TRUE(w->detailBackToSeriesButton->isHidden());
    // Both series signals arrive while a film is open, the second with a null item. Neither may
    // crash or replace what Watch plays.
    w->detailSeasonsCombo->setCurrentIndex(0);
    emit w->detailEpisodesList->itemClicked(nullptr);
    w->detailWatchButton->click();
    EXPECT_EQ(w->_playback->current_channel_name, Q("A Film"));
}

TEST_F(Detail, SeriesWithoutEpisodes) {
    // Here episodes is an empty list where a filled answer has an object keyed by season. The page
    // must take it as no seasons.
    xt.set_answer(Q("get_series_info"), Json::parse(R"({"info": {}, "episodes": []})"));
    open_series(7, QString());
    EXPECT_EQ(w->detailTitle->text(), Q("Series"));
    EXPECT_EQ(w->windowTitle(), Q("Series"));
    EXPECT_TRUE(w->detailSeasonsCombo->isHidden());
    EXPECT_TRUE(w->detailEpisodesList->isHidden());
    EXPECT_TRUE(w->detailEpisodeInfo->isHidden());
    // With nothing to play, Watch stays in place but disabled, while the series itself can still
    // be saved for later.
    EXPECT_FALSE(w->detailWatchButton->isHidden());
    EXPECT_FALSE(w->detailWatchButton->isEnabled());
    EXPECT_EQ(w->detailWatchButton->text(), Q("Watch"));
    EXPECT_TRUE(w->detailHeaderWatchLater->isEnabled());
}

TEST_F(Detail, EpisodeMenuCopiesAndLeavesWatchAlone) {
    xt.set_answer(Q("get_series_info"), series_answer());
    open_series(7);
    w->detailSeasonsCombo->setCurrentIndex(1); // season 2, "Two A" selected
    QListWidget* list = w->detailEpisodesList;
    // Asks for the menu at the centre of a row, as a right click would, but without a mouse press.
    // The current row therefore stays as it was, which the Watch check below relies on.
    auto menu_at = [&](int row) {
        emit list->customContextMenuRequested(list->visualItemRect(list->item(row)).center());
    };

    menu_choice = 0; // Copy Stream URL of the second row
    menu_at(1);
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0], (QStringList{Q("Copy Stream URL"), Q("Copy Stream Title")}));
    // Episode 922 names no extension, so the copied URL ends in the default mp4.
    const QString url = xt.server_url() + xt.stream_path(Q("series"), Q("922.mp4"));
    EXPECT_EQ(QApplication::clipboard()->text(), url);
    menu_choice = 1; // the title of a row without one is the row's text
    menu_at(1);
    EXPECT_EQ(QApplication::clipboard()->text(), Q("Episode 5"));
    w->detailWatchButton->click();
    EXPECT_EQ(w->_playback->current_channel_name, Q("Two A")) << "Watch still plays the selection";
    w->_stop_playback();

    menu_at(2); // no id: no menu
    // Still the two menus recorded above: the missing id stops the request before the hook is
    // reached.
    EXPECT_EQ(menus.size(), 2);

    // Without an account the URL cannot be built: a debug line and no menu.
    w->_xtream->xtream_account = nullptr;
    CaptureStdout();
    // Row 0 has an id, so the missing account is the one reason the URL cannot be built. The call
    // finishes within the capture, so the debug line is caught.
    menu_at(0);
    const std::string out = GetCapturedStdout();
    EXPECT_EQ(menus.size(), 2);
    EXPECT_NE(out.find("[copy] could not build an episode URL: "), std::string::npos) << out;
}

TEST_F(Detail, OnlyTheNewestSeriesRenders) {
    Json a = series_answer();
    a["info"]["name"] = "Series A";
    xt.set_action(Q("get_series_info"), TestXtreamServer::slow(1.0, a));
    w->show_series_detail_page("1", QString(), Json::object());
    // The server must have received the first request before its answer is changed. Otherwise the
    // request for series 1 could be given the answer meant for series 2.
    ASSERT_TRUE(wait_until([&] { return api_calls("get_series_info") == 1; }));
    xt.set_answer(Q("get_series_info"), Json::parse(R"({"info": {"name": "Series B"},
                                  "episodes": {"1": [{"id": "7001", "title": "B one"}]}})"));
    w->show_series_detail_page("2", QString(), Json::object());
    wait_detail();
    ASSERT_EQ(w->detailTitle->text(), Q("Series B"));
    // A's reply comes later and is dropped.
    QTest::qWait(1300);
    // The 1.3 s wait outlasts the 1 s delay of the first reply, so by now it would have
    // overwritten the page if it were still accepted.
    EXPECT_EQ(w->detailTitle->text(), Q("Series B"));
    EXPECT_EQ(episode_rows(), (QStringList{Q("B one")}));
    EXPECT_EQ(w->_xtream->detail_context["series_id"], "2");

    // A failure of a superseded request shows nothing.
    Json failing = TestXtreamServer::failing(500);
    failing["delay_headers"] = 1.0;
    xt.set_action(Q("get_series_info"), failing);
    w->show_series_detail_page("3", QString(), Json::object());
    // Series 1 and 2 made two calls, so a count of three means the failing request has arrived and
    // the answer may be changed.
    ASSERT_TRUE(wait_until([&] { return api_calls("get_series_info") == 3; }));
    xt.set_answer(Q("get_series_info"), series_answer());
    w->show_series_detail_page("4", QString(), Json::object());
    wait_detail();
    QTest::qWait(1300);
    // The error had time to come back during the wait, but it belongs to a page no longer wanted
    // and must not raise a box.
    EXPECT_EQ(fake.count(Q("warning")), 0);
    EXPECT_EQ(w->_xtream->detail_context["series_id"], "4");
}

TEST_F(Detail, ArtworkThumbnailsInOrderAndTheViewer) {
    Json routes = Json::object();
    Json backdrops = Json::array();
    for (int i = 0; i < 8; ++i) {
        const std::string path = "/b" + std::to_string(i) + ".png";
        // Later images are quicker: the row still keeps the order of the list.
        Json r = png_route(100 + 100 * i, 1000);
        // The delay falls from 0.4 s for the first image to 0.05 s for the eighth, so replies tend
        // to arrive in the reverse of the wanted order.
        r["delay_headers"] = 0.05 * (8 - i);
        routes[path] = r;
        backdrops.push_back(images.url(QString::fromStdString(path)).toStdString());
    }
    routes["/big.png"] = png_route(2000, 3000);
    images.set_routes(routes);
    Json answer = series_answer();
    answer["info"]["backdrop_path"] = backdrops;
    xt.set_answer(Q("get_series_info"), answer);
    open_series(7);
    ASSERT_TRUE(wait_until([&] { return artwork_idle(); }));
    QCoreApplication::processEvents();
    const QList<QLabel*> thumbs = thumbnails();
    // Eight backdrops are offered but the page takes the first six. The request count below shows
    // that the other two are not even fetched.
    ASSERT_EQ(thumbs.size(), 6);
    // Each image is 1000 high and scaled to a height of 120, so the widths shrink by the same
    // factor: the third, 300 by 1000, becomes 36 by 120.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(thumbs[i]->pixmap().size(), QSize(12 * (i + 1), 120)) << i;
    EXPECT_EQ(images.requests().size(), 6u);

    // Any button opens the viewer, titled after the page; the picture fits 900 x 700 and the
    // room on the screen, enlarged and with its aspect ratio kept.
    QTest::mouseClick(thumbs[0], Qt::RightButton);
    QTest::mouseClick(thumbs[1], Qt::LeftButton);
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0].title, Q("A Series"));
    EXPECT_EQ(popups[0].minimum, QSize(480, 360));
    // Checks limits and shape, not an exact size, because the room on the screen varies. At the
    // full height of 700, a 100 by 1000 image would be 70 by 700, a ratio of 0.1. The tolerance
    // allows for rounding to whole pixels.
    auto fits = [](const Popup& p, int w, int h) {
        EXPECT_LE(p.picture.width(), 900);
        EXPECT_LE(p.picture.height(), 700);
        EXPECT_GT(p.picture.height(), 120) << "enlarged beyond the thumbnail";
        EXPECT_NEAR(double(p.picture.width()) / p.picture.height(), double(w) / h, 0.02);
    };
    fits(popups[0], 100, 1000);
    fits(popups[1], 200, 1000);

    // A poster added while the title is empty gives a viewer titled "Image".
    w->_clear_detail_view();
    // The poster has to fit a 120 by 120 box. For 2000 by 3000 the height decides: 120 / 3000 is
    // 0.04, which gives 80 by 120.
    w->_add_thumbnail(images.url(Q("/big.png")), 120, 120);
    ASSERT_TRUE(wait_until([&] { return artwork_idle(); }));
    QCoreApplication::processEvents();
    ASSERT_EQ(thumbnails().size(), 1);
    EXPECT_EQ(thumbnails()[0]->pixmap().size(), QSize(80, 120));
    QTest::mouseClick(thumbnails()[0], Qt::MiddleButton);
    ASSERT_EQ(popups.size(), 3u);
    EXPECT_EQ(popups[2].title, Q("Image"));
    fits(popups[2], 2000, 3000);
    w->_show_image_popup(QPixmap(), Q("none"));
    EXPECT_EQ(popups.size(), 3u) << "no viewer for a null image";
}

TEST_F(Detail, ArtworkFailuresAndSlowServers) {
    // Both limits are lowered before the first load starts, so that the failures come quickly and
    // with small bodies.
    w->_xtream->_artwork_deadline = 1.0;
    w->_xtream->_artwork_max_bytes = 4096;
    // Each route fails in its own way. The 10000 bytes of big.png exceed the limit of 4096, while
    // the 4000 of drip.png stay below it, so the deadline alone can end that one.
    images.set_routes(Json{
        {"/html.png",
         {{"body", "<html>not an image</html>"}, {"headers", {{"Content-Type", "text/html"}}}}},
        {"/missing.png", {{"status", 404}, {"body", "gone"}}},
        {"/big.png",
         {{"body", std::string(10000, 'y')}, {"headers", {{"Content-Type", "image/png"}}}}},
        {"/drip.png", {{"body", std::string(4000, 'x')}, {"chunk_size", 1}, {"chunk_delay", 0.2}}},
    });
    xt.set_answer(Q("get_vod_info"),
                  Json{{"info", {{"movie_image", images.url(Q("/drip.png")).toStdString()}}}});
    // Capture starts before the page opens, because the dripping poster begins to load with it and
    // its message must not be missed.
    CaptureStdout();
    w->show_movie_detail_page(55, Q("A Film"), Json::object());
    ASSERT_TRUE(wait_until([&] { return w->_xtream->showing_detail; }));
    EXPECT_FALSE(artwork_idle()) << "the page shows while its poster still loads";
    // The whole image would take some 800 s.
    ASSERT_TRUE(wait_until([&] { return artwork_idle(); }));
    for (const char* path : {"/html.png", "/missing.png", "/big.png"})
        w->_add_thumbnail(images.url(Q(path)), 120, 120);
    // An empty address adds neither a thumbnail nor a message, so it does not count towards the
    // three failures below.
    w->_add_thumbnail(QString(), 120, 120);
    ASSERT_TRUE(wait_until([&] { return artwork_idle(); }));
    QCoreApplication::processEvents();
    // Capture ends before the checks, so that their own failure output is not swallowed.
    const QString out = QString::fromStdString(GetCapturedStdout());
    images.release_stalls();
    EXPECT_TRUE(thumbnails().isEmpty());
    // The three are drip.png, missing.png and big.png.
    EXPECT_EQ(out.count(Q("Failed to load artwork ")), 3) << out.toStdString();
    EXPECT_TRUE(out.contains(Q("Failed to load artwork ") + images.url(Q("/drip.png")) +
                             Q(": no complete reply within 1 seconds")))
        << "the deadline ends a dripping image";
    EXPECT_TRUE(
        out.contains(Q("Failed to load artwork ") + images.url(Q("/missing.png")) + Q(": ")));
    EXPECT_TRUE(out.contains(Q("Failed to load artwork ") + images.url(Q("/big.png")) + Q(": ")));
    EXPECT_FALSE(out.contains(Q("html.png"))) << "a body that is no image is skipped silently";
}

TEST_F(Detail, AnImageOfAnEarlierPageNeverLandsOnTheNextOne) {
    Json slow = png_route(50, 50);
    slow["delay_headers"] = 0.5;
    images.set_routes(Json{{"/slow.png", slow}});
    xt.set_answer(Q("get_vod_info"),
                  Json{{"info", {{"movie_image", images.url(Q("/slow.png")).toStdString()}}}});
    open_movie(55);
    // Confirms that the poster of the first film is still on its way. If it had already landed,
    // the test would prove nothing.
    ASSERT_FALSE(artwork_idle());
    xt.set_answer(Q("get_vod_info"), Json{{"info", {{"name", "Second"}}}});
    open_movie(56, QString());
    ASSERT_EQ(w->detailTitle->text(), Q("Second"));
    // The image is delayed by 0.5 s, so 0.9 s is enough for it to arrive while the second film is
    // shown.
    QTest::qWait(900);
    EXPECT_TRUE(thumbnails().isEmpty());
}

TEST_F(Detail, ClosingWhileAnImageLoads) {
    images.set_routes(Json{{"/stall.png", {{"no_response", true}, {"stall_seconds", 3}}}});
    xt.set_answer(Q("get_vod_info"),
                  Json{{"info", {{"movie_image", images.url(Q("/stall.png")).toStdString()}}}});
    open_movie(55);
    // Waits until the server holds the request, so that the window is closed with a load truly in
    // progress and not one about to start.
    ASSERT_TRUE(wait_until([&] { return images.requests().size() == 1; }));
    ASSERT_FALSE(artwork_idle());
    w.reset(); // the loader is given up, never destroyed while it runs
    // Runs the event loop for a while after the window is gone, so that a late signal from the
    // loader would show itself as a crash here.
    QTest::qWait(300);
    images.release_stalls();
}

TEST_F(Detail, SidebarRowsOpenTheirPages) {
    // Clicks the first row with exactly this text and waits for the result. A category row starts
    // a list request and a film or series row a detail request, so both kinds of worker must be
    // done. It returns right after the click because the rows may have been replaced by then. A
    // failure ends the lambda, not the test.
    auto open = [&](const char* text) {
        for (int i = 0; i < w->sidebar->count(); ++i)
            if (w->sidebar->item(i)->text() == Q(text)) {
                w->on_sidebar_clicked(w->sidebar->item(i));
                ASSERT_TRUE(wait_until([&] {
                    return w->_xtream->list_workers.isEmpty() &&
                           w->_xtream->detail_workers.isEmpty();
                }));
                QCoreApplication::processEvents();
                return;
            }
        FAIL() << text;
    };
    open("MOVIES");
    open("Films");
    open("A Film");
    EXPECT_EQ(w->rightStack->currentIndex(), 1);
    EXPECT_EQ(w->detailTitle->text(), Q("A Film"));
    EXPECT_TRUE(summary().contains(Q("Extension: mkv")));
    // Two steps back lead from the film to the level that lists SERIES. One would not be enough
    // for the next click to find its row.
    w->on_back_clicked();
    w->on_back_clicked();
    open("SERIES");
    open("Category 20");
    open("A Series");
    // No answer is set in this test, so the ids and names come from the test server's defaults.
    EXPECT_EQ(w->_xtream->detail_context["series_id"], "7");
    EXPECT_EQ(episode_rows(), (QStringList{Q("Pilot")}));
}

} // namespace
