// Streams that reach the player without their category are placed before they play: an address
// of a saved Xtream account by the account's own category lists, one in a saved playlist's copy
// by its group. Every road that can hand over such an address is tried against a test server
// and a saved playlist, with the parental lock on "Adult".
#include "base/debug.h"
#include "base/json_text.h"
#include "base/json_variant.h"
#include "browser/browser_state.h"
#include "browser/channel_model.h"
#include "library/library_state.h"
#include "library/load_gate.h"
#include "library/profile_state.h"
#include "library/stream_placement.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/menu_state.h"
#include "multiview/fake_cell_players.h"
#include "multiview/multiview_cell.h"
#include "multiview/multiview_widget.h"
#include "playback/playback_state.h"
#include "playlists/playlist_file.h"
#include "support/account_spellings.h"
#include "support/pin_answers.h"
#include "support/qt_print.h"
#include "support/test_xtream_server.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "video/fake_player.h"
#include "video/mpv_widget.h"
#include "xtream/xtream_api.h"
#include "xtream/xtream_state.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

namespace {

using json = nlohmann::ordered_json;

QString S(const char* s) {
    return QString::fromUtf8(s);
}

// A lookup that failed cannot tell the category; a placed stream's prompt names it.
const QString PIN_PROMPT = QStringLiteral("Enter PIN to access this category:");
const QString CATEGORY_PROMPT =
    QStringLiteral("Category: Adult\nEnter PIN to access this category:");
const QString ADDRESS_PROMPT = QStringLiteral(
    "This address is in none of your playlists or accounts. Enter the PIN to play it:");
const QString LATE_URL = QStringLiteral("http://127.0.0.1:9/late.ts");
const QString ELSEWHERE_URL = QStringLiteral("http://127.0.0.1:9/elsewhere.ts");

// The server's lists: live stream 6, film 66 and the series 7 (episode 901) are listed in the
// category "Adult" when `adult` holds, else in an open one; the films are mkv files.
void serve_catalogue(TestXtreamServer& xt, bool adult) {
    xt.set_answer(S("get_live_categories"),
                  json::array({{{"category_id", "1"}, {"category_name", "News"}},
                               {{"category_id", "9"}, {"category_name", "Adult"}}}));
    xt.set_answer(
        S("get_live_streams"),
        json::array({{{"stream_id", 5}, {"name", "Five"}, {"category_id", "1"}},
                     {{"stream_id", 6}, {"name", "Six"}, {"category_id", adult ? "9" : "1"}}}));
    xt.set_answer(S("get_vod_categories"),
                  json::array({{{"category_id", "10"}, {"category_name", "Films"}},
                               {{"category_id", "19"}, {"category_name", "Adult"}}}));
    xt.set_answer(S("get_vod_streams"), json::array({{{"stream_id", 55},
                                                      {"name", "Day"},
                                                      {"category_id", "10"},
                                                      {"container_extension", "mkv"}},
                                                     {{"stream_id", 66},
                                                      {"name", "Night"},
                                                      {"category_id", adult ? "19" : "10"},
                                                      {"container_extension", "mkv"}}}));
    xt.set_answer(S("get_series_categories"),
                  json::array({{{"category_id", "20"}, {"category_name", "Shows"}},
                               {{"category_id", "29"}, {"category_name", "Adult"}}}));
    xt.set_answer(
        S("get_series"),
        json::array({{{"series_id", "7"}, {"name", "Show"}, {"category_id", adult ? "29" : "20"}},
                     {{"series_id", "8"}, {"name", "Other"}, {"category_id", "20"}}}));
}

// Where the stream of a case belongs.
enum class Place { AccountAdult, AccountOpen, PlaylistAdult, LookupFails, Unknown };

const char* place_name(Place p) {
    switch (p) {
    case Place::AccountAdult:
        return "placed by the account in Adult";
    case Place::AccountOpen:
        return "placed by the account in an open category";
    case Place::PlaylistAdult:
        return "placed by a saved playlist's copy in Adult";
    case Place::LookupFails:
        return "the account's server does not answer";
    case Place::Unknown:
        return "an address of no known source";
    }
    return "";
}

class Placement : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        playlist_path = dir.filePath(S("saved.m3u"));
        QFile f(playlist_path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("#EXTM3U\n#EXTINF:-1 group-title=\"Adult\",Late\n" + LATE_URL.toStdString() +
                 "\n#EXTINF:-1 group-title=\"News\",Elsewhere Too\nhttp://127.0.0.1:9/x.ts\n"
                 "#EXTINF:-1 group-title=\"Adult\",Night\nhttp://127.0.0.1/night.ts\n")
                    .c_str());
    }

    // A fresh window of the run (what it learnt of the sources goes with it), the lock on.
    void start(Place place) {
        close_window();
        fresh_profile();
        if (place == Place::LookupFails)
            for (const char* action :
                 {"get_live_categories", "get_vod_categories", "get_series_categories"})
                xt.set_action(S(action), TestXtreamServer::failing(500));
        else
            serve_catalogue(xt, place != Place::AccountOpen);
        open_window();
        w->resize(900, 600);
        w->show();
        // A player that takes every stream: what is judged is whether it is handed over.
        w->videoWidget->cleanup();
        w->videoWidget->set_player(std::make_unique<FakePlayer>());
        account = {{"name", "Acc"},
                   {"server", xt.server_url().toStdString()},
                   {"username", xt.username.toStdString()},
                   {"password", xt.password.toStdString()}};
        w->_update_config_value("xtreamAccounts", json::array({account}));
        w->_update_config_value("savedPlaylists",
                                json{{"Saved", {{"url", playlist_path.toStdString()}}}});
        pins = PinAnswers();
        pins.lock(*w, "Adult");
        pins.pins = {S("1234")};
    }

    QString stream(const char* segment, const char* file) const {
        return xt.server_url() + xt.stream_path(S(segment), S(file));
    }
    // The address a live road plays in a case.
    QString live_url(Place place) const {
        switch (place) {
        case Place::PlaylistAdult:
            return LATE_URL;
        case Place::Unknown:
            return ELSEWHERE_URL;
        default:
            return stream("live", "6.ts");
        }
    }
    json account_reference() const {
        return {{"name", "Acc"},
                {"server", xt.server_url().toStdString()},
                {"username", xt.username.toStdString()}};
    }

    bool played() const { return w->_playback->current_channel_name.has_value(); }
    // File > Open Stream with `url` typed in.
    void open_stream(const QString& url) {
        std::unique_ptr<QDialog> dialog(w->_build_open_stream_dialog());
        dialog->findChild<QLineEdit*>(S("openStreamUrlEdit"))->setText(url);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }
    // The View menu's Recent Streams, holding `url` alone.
    void play_recent(const QString& url) {
        const json recents = json::array({{{"name", "Recent One"}, {"url", url.toStdString()}}});
        w->config["recentChannels"] = recents;
        w->_library->recent_channels = recents;
        w->update_recent_menu();
        for (QAction* a : w->recentMenu->actions())
            if (a->text().startsWith(S("Recent One")))
                a->trigger();
    }
    // The stored recent entry of `url`, played from the View menu.
    void play_recent_entry(const QString& url) {
        w->update_recent_menu();
        for (const json& entry : w->_library->recent_channels)
            if (json_text(entry, "url") == url)
                for (QAction* a : w->recentMenu->actions())
                    if (a->text().startsWith(json_text(entry, "name"))) {
                        a->trigger();
                        return;
                    }
        ADD_FAILURE() << "no recent entry of " << url.toStdString();
    }
    // Until the stream played or the PIN was asked (the lookup ran meanwhile).
    bool settle() {
        return wait_until([this] { return played() || !pins.prompts.isEmpty(); }, 20000);
    }
    void wait_for_detail_page() {
        ASSERT_TRUE(wait_until([this] { return w->_xtream->detail_workers.isEmpty(); }, 20000));
        QCoreApplication::processEvents();
        ASSERT_EQ(w->rightStack->currentIndex(), 1) << "the detail page is shown";
        ASSERT_TRUE(w->_xtream->showing_detail);
    }
    // The detail page of a watch-later entry, opened from its row.
    void open_page(const json& entry, const char* row_text) {
        w->_library->watch_later = json::array({entry});
        w->show_watch_later();
        Q_EMIT w->sidebar->itemClicked(row(S(row_text)));
        wait_for_detail_page();
    }
    // The series 7's first episode, played with Watch on its series page.
    void play_episode_from_its_page() {
        open_page({{"key", "series:7"},
                   {"type", "series"},
                   {"id", "7"},
                   {"name", "Show"},
                   {"account", account_reference()}},
                  "Show (Series)");
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_GT(w->detailEpisodesList->count(), 0);
        w->_on_detail_episode_clicked(w->detailEpisodesList->item(0));
        w->detailWatchButton->click();
    }
    // A new window of the same profile: nothing learnt, the records as stored.
    void next_start() {
        close_window();
        open_window();
        w->resize(900, 600);
        w->show();
        w->videoWidget->cleanup();
        w->videoWidget->set_player(std::make_unique<FakePlayer>());
        pins.install(*w);
        pins.prompts.clear();
    }

    TestXtreamServer xt;
    QTemporaryDir dir;
    QString playlist_path;
    json account;
    PinAnswers pins;
};

// Every road that hands over an address without its category, against every kind of
// placement: the PIN is asked exactly when the stream's own source places it in a protected
// category or cannot place it, or when no saved source places it at all (typed, dropped or
// replayed: its text cannot tell what the player opens); given the PIN, it plays and its
// entries, the one it started from too, keep the category.
TEST_F(Placement, EveryRoadPlacesTheStreamBeforeItPlays) {
    struct Road {
        const char* name;
        std::vector<Place> places;
        // Starts the road; `url` is the live address of the case.
        std::function<void(const QString& url)> start;
        // The stored list whose first entry the road started from, saved without a category.
        const char* record = nullptr;
        // The address that plays (the film and the episode are the server's own).
        std::function<QString(const QString& url)> played_url = [](const QString& url) {
            return url;
        };
        // What the prompt says first: what a prompt at start-up is for.
        const char* prompt_lead = "";
    };
    const std::vector<Place> every = {Place::AccountAdult, Place::AccountOpen, Place::PlaylistAdult,
                                      Place::LookupFails, Place::Unknown};
    const std::vector<Place> account_only = {Place::AccountAdult, Place::AccountOpen,
                                             Place::LookupFails};
    const Road roads[] = {
        {"Open Stream", every, [this](const QString& url) { open_stream(url); }},
        {"dropped URL", every, [this](const QString& url) { w->_handle_url_drop(url); }},
        {"Recent Streams", every, [this](const QString& url) { play_recent(url); }},
        // An earlier version marked the records of typed addresses: the mark opens nothing.
        {"Recent Streams of a record marked typed", every,
         [this](const QString& url) {
             const json recents = json::array(
                 {{{"name", "Recent One"}, {"url", url.toStdString()}, {"typed", true}}});
             w->config["recentChannels"] = recents;
             w->_library->recent_channels = w->load_recent_channels();
             w->update_recent_menu();
             for (QAction* a : w->recentMenu->actions())
                 if (a->text().startsWith(S("Recent One")))
                     a->trigger();
         }},
        {"start-up last stream", every,
         [this](const QString& url) {
             w->config["lastChannel"] = {{"name", "Last One"}, {"url", url.toStdString()}};
             w->_menus->startup_action = "lastChannel";
             w->_run_startup_action();
         },
         nullptr, [](const QString& url) { return url; }, "Last stream: Last One\n"},
        {"start-up last stream of a record marked typed", every,
         [this](const QString& url) {
             w->config["lastChannel"] = {
                 {"name", "Last One"}, {"url", url.toStdString()}, {"typed", true}};
             w->_menus->startup_action = "lastChannel";
             w->_run_startup_action();
         },
         nullptr, [](const QString& url) { return url; }, "Last stream: Last One\n"},
        {"favourite saved with an empty category", every,
         [this](const QString& url) {
             w->config["favorites"] =
                 json::array({{{"name", "Fav One"}, {"url", url.toStdString()}, {"category", ""}}});
             w->_library->favorites = w->config["favorites"];
             w->show_favorites();
             QListWidgetItem* item = row(S("Fav One"));
             ASSERT_NE(item, nullptr) << rows().join(S(" | ")).toStdString();
             Q_EMIT w->sidebar->itemClicked(item);
         },
         "favorites"},
        {"Watch Later film", account_only,
         [this](const QString&) {
             w->_library->watch_later = json::array({{{"key", "movie:66"},
                                                      {"type", "movie"},
                                                      {"id", "66"},
                                                      {"name", "Night"},
                                                      {"account", account_reference()}}});
             w->show_watch_later();
             Q_EMIT w->sidebar->itemClicked(row(S("Night (Movie)")));
             wait_for_detail_page();
             w->detailWatchButton->click();
         },
         "watchLater",
         [this](const QString&) {
             // The film page builds the address from the entry's id and the info's extension.
             return stream("movie", "66.mkv");
         }},
        {"Watch Later series episode", account_only,
         [this](const QString&) {
             w->_library->watch_later = json::array({{{"key", "series:7"},
                                                      {"type", "series"},
                                                      {"id", "7"},
                                                      {"name", "Show"},
                                                      {"account", account_reference()}}});
             w->show_watch_later();
             Q_EMIT w->sidebar->itemClicked(row(S("Show (Series)")));
             wait_for_detail_page();
             ASSERT_GT(w->detailEpisodesList->count(), 0);
             w->_on_detail_episode_clicked(w->detailEpisodesList->item(0));
             w->detailWatchButton->click();
         },
         nullptr, [this](const QString&) { return stream("series", "901.mkv"); }},
    };
    for (const Road& road : roads)
        for (const Place place : road.places) {
            SCOPED_TRACE(std::string(road.name) + " / " + place_name(place));
            start(place);
            const QString url = live_url(place);
            road.start(url);
            if (::testing::Test::HasFatalFailure())
                return;
            ASSERT_TRUE(settle());
            const bool guarded = place != Place::AccountOpen;
            // An address of no saved source is asked for as such; a placed one by its category.
            const QString prompt =
                S(road.prompt_lead) + (place == Place::Unknown       ? ADDRESS_PROMPT
                                       : place == Place::LookupFails ? PIN_PROMPT
                                                                     : CATEGORY_PROMPT);
            EXPECT_EQ(pins.prompts, guarded ? QStringList{prompt} : QStringList{});
            ASSERT_TRUE(wait_until([this] { return played(); }, 5000)) << "given the PIN, it plays";
            const QString expected_url = road.played_url(url);
            EXPECT_EQ(w->videoWidget->current_url.get(), expected_url);
            // Placed, its entries keep the category, so that the next replay is guarded too.
            if (place == Place::AccountAdult || place == Place::PlaylistAdult) {
                EXPECT_EQ(json_text(w->config["lastChannel"], "category"), S("Adult"));
                ASSERT_FALSE(w->_library->recent_channels.empty());
                EXPECT_EQ(json_text(w->_library->recent_channels[0], "category"), S("Adult"));
                // The stored entry the road started from learnt it too.
                if (road.record) {
                    const json& stored = w->config[road.record];
                    ASSERT_TRUE(stored.is_array() && !stored.empty()) << road.record;
                    EXPECT_EQ(json_text(stored[0], "category"), S("Adult"));
                }
            }
            // Nothing is marked to play unplaced the next time.
            EXPECT_FALSE(w->config["lastChannel"].contains("typed"));
        }
}

// The account's open live channel, film and episode, played from their pages, play with no
// prompt; at the next start their favourites, recents, the last stream and a restored grid
// play them with no prompt too (the episode by the series its recent entry names).
TEST_F(Placement, TheAccountsOpenStreamsPlayFromTheirPagesAndRecordsWithNoPrompt) {
    start(Place::AccountOpen);
    pins.pins.clear();
    const QString live = stream("live", "6.ts");
    const QString film = stream("movie", "66.mkv");
    const QString episode = stream("series", "901.mkv");
    const struct {
        const char* name;
        std::function<void()> play;
        QString url;
    } pages[] = {
        {"the live channel's row in its category",
         [&] {
             w->_play_single_source(live, S("Six"), {}, {}, {}, nullptr,
                                    StreamRoad{S("News"), true});
         },
         live},
        {"the film's page",
         [&] {
             open_page({{"key", "movie:66"},
                        {"type", "movie"},
                        {"id", "66"},
                        {"name", "Night"},
                        {"account", account_reference()}},
                       "Night (Movie)");
             w->detailWatchButton->click();
         },
         film},
        {"the episode on its series page", [&] { play_episode_from_its_page(); }, episode},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.name);
        w->_playback->current_channel_name.reset();
        p.play();
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_TRUE(settle());
        EXPECT_TRUE(pins.prompts.isEmpty());
        EXPECT_EQ(w->videoWidget->current_url.get(), p.url);
        w->_stop_playback();
    }
    const json recents = w->_library->recent_channels;
    ASSERT_EQ(recents.size(), 3u);
    const json last = w->config["lastChannel"];
    EXPECT_EQ(json_text(last, "url"), episode);
    EXPECT_EQ(json_text(last, "series_id"), S("7")) << "the last stream names its series";

    // The episode made a favourite while the run knows its series.
    w->add_to_favorites(episode, S("Pilot"));
    {
        SCOPED_TRACE("the episode as the last stream, its recent entry gone");
        next_start();
        w->config["lastChannel"] = last;
        w->_library->recent_channels = json::array();
        w->_menus->startup_action = "lastChannel";
        w->_run_startup_action();
        ASSERT_TRUE(settle());
        EXPECT_TRUE(pins.prompts.isEmpty());
        EXPECT_EQ(w->videoWidget->current_url.get(), episode);
        w->_library->recent_channels = recents;
        w->save_recent_channels();
    }
    // At the next start only the episode's favourite names it: no recent entry, no last stream.
    const auto play_the_favourite = [&] {
        next_start();
        ASSERT_EQ(w->_library->favorites.size(), 1u);
        EXPECT_EQ(json_text(w->_library->favorites[0], "series_id"), S("7"))
            << "the favourite names its series";
        w->_library->recent_channels = json::array();
        w->config.erase("lastChannel");
        w->show_favorites();
        Q_EMIT w->sidebar->itemClicked(row(S("Pilot")));
        ASSERT_TRUE(settle());
        EXPECT_TRUE(pins.prompts.isEmpty());
        EXPECT_EQ(w->videoWidget->current_url.get(), episode);
        w->_stop_playback();
        w->_library->recent_channels = recents;
        w->save_recent_channels();
    };
    {
        SCOPED_TRACE("the episode's favourite, made while the run knew its series");
        play_the_favourite();
    }
    {
        SCOPED_TRACE("the episode's favourite, made at a later start from its recent entry");
        next_start();
        w->config.erase("lastChannel");
        w->_library->favorites = json::array();
        w->add_to_favorites(episode, S("Pilot"));
        play_the_favourite();
    }
    for (const auto& p : pages) {
        SCOPED_TRACE(std::string("the recent entry of ") + p.name);
        next_start();
        ASSERT_FALSE(w->_library->recent_channels.empty());
        play_recent_entry(p.url);
        ASSERT_TRUE(settle());
        EXPECT_TRUE(pins.prompts.isEmpty());
        EXPECT_EQ(w->videoWidget->current_url.get(), p.url);

        SCOPED_TRACE("the last stream at start-up and a favourite");
        next_start();
        w->config["lastChannel"] = {{"name", "Last One"}, {"url", p.url.toStdString()}};
        w->_menus->startup_action = "lastChannel";
        w->_run_startup_action();
        ASSERT_TRUE(settle());
        EXPECT_TRUE(pins.prompts.isEmpty());
        EXPECT_EQ(w->videoWidget->current_url.get(), p.url);
        w->_stop_playback();
        w->_playback->current_channel_name.reset();
        w->config["favorites"] =
            json::array({{{"name", "Fav One"}, {"url", p.url.toStdString()}, {"category", ""}}});
        w->_library->favorites = w->config["favorites"];
        w->show_favorites();
        Q_EMIT w->sidebar->itemClicked(row(S("Fav One")));
        ASSERT_TRUE(settle());
        EXPECT_TRUE(pins.prompts.isEmpty());
        EXPECT_EQ(w->videoWidget->current_url.get(), p.url);
    }
}

// A restored grid of the account's open live channel, film and episode (the episode's series
// named by its recent entry) plays every cell with no prompt; an episode cell whose series no
// record names (and that the run has not learnt) asks.
TEST_F(Placement, ARestoredGridOfTheAccountsOpenStreamsPlaysWithNoPrompt) {
    start(Place::AccountOpen);
    pins.pins.clear();
    QTimer fake_cells;
    start_fake_cell_players(fake_cells, [this] { return w.get(); });
    const QString live = stream("live", "6.ts");
    const QString film = stream("movie", "66.mkv");
    const QString episode = stream("series", "901.mkv");
    const auto cell = [](const QString& url, const char* name) {
        return json{{"url", url.toStdString()}, {"name", name}, {"logo", ""}};
    };
    const json grid = {{"layout_id", "2x2"},
                       {"streams", json::array({cell(live, "Six"), cell(film, "Night"),
                                                cell(episode, "Pilot"), cell(QString(), "")})},
                       {"active_cell", 0}};
    const auto cell_urls = [this] {
        QStringList urls;
        for (MultiViewCell* c : w->multiview_widget->cells)
            urls << c->channel_url;
        return urls;
    };
    const struct {
        const char* name;
        json recents;
        QStringList urls;
        QStringList prompts;
    } cases[] = {
        {"no record names the episode's series",
         json::array(),
         {live, film, QString(), QString()},
         {S("Multi-View: Pilot\n") + ADDRESS_PROMPT}},
        {"the episode's recent entry names its series",
         json::array({{{"name", "Pilot"},
                       {"url", episode.toStdString()},
                       {"resume_key", "acc|series|7|ep|901"}}}),
         {live, film, episode, QString()},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->_library->recent_channels = c.recents;
        w->config["lastMultiView"] = grid;
        pins.prompts.clear();
        w->_restore_last_multiview();
        ASSERT_TRUE(wait_until([&] { return w->multiview_active && w->multiview_widget; }, 20000));
        EXPECT_TRUE(wait_until([&] { return cell_urls() == c.urls; }, 20000))
            << cell_urls().join(u' ').toStdString();
        EXPECT_EQ(pins.prompts, c.prompts);
        w->_exit_multiview(false, false);
    }

    // A grid saved with the episode played from its series page, restored at the next start
    // when no other record names the episode; saved again, its cell keeps the series.
    w->_library->recent_channels = json::array();
    w->_playback->current_channel_name.reset();
    play_episode_from_its_page();
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(settle());
    ASSERT_TRUE(pins.prompts.isEmpty());
    w->_enter_multiview_layout(S("2x2"));
    ASSERT_TRUE(wait_until([&] { return w->multiview_active && w->multiview_widget; }, 20000));
    ASSERT_TRUE(wait_until([&] { return cell_urls().value(0) == episode; }, 20000));
    const auto saved_cell = [this] {
        w->_exit_multiview(false, true);
        const json& streams = json_member(json_member(w->config, "lastMultiView"), "streams");
        return streams.is_array() && !streams.empty() ? streams[0] : json();
    };
    EXPECT_EQ(json_text(saved_cell(), "series_id"), S("7")) << "the saved cell names its series";
    for (const char* start : {"the grid as saved from the series page", "the grid saved again"}) {
        SCOPED_TRACE(start);
        next_start();
        w->_library->recent_channels = json::array();
        w->_library->favorites = json::array();
        w->config.erase("lastChannel");
        w->_restore_last_multiview();
        ASSERT_TRUE(wait_until([&] { return w->multiview_active && w->multiview_widget; }, 20000));
        EXPECT_TRUE(wait_until([&] { return cell_urls().value(0) == episode; }, 20000))
            << cell_urls().join(u' ').toStdString();
        EXPECT_TRUE(pins.prompts.isEmpty()) << pins.prompts.join(u'|').toStdString();
        EXPECT_EQ(json_text(saved_cell(), "series_id"), S("7")) << "the cell keeps its series";
    }
}

// A stream asked for again is judged by what the first lookup learnt: one list request per kind
// and protected category for the run, none for a second stream of the same account.
TEST_F(Placement, TheAccountsListsAreAskedOncePerRun) {
    start(Place::AccountAdult);
    const auto list_requests = [this] {
        QStringList actions;
        for (const json& r : xt.api_requests()) {
            const QString action = json_text(r, "action");
            if (action.startsWith(S("get_live_")))
                actions << action;
        }
        return actions;
    };
    pins.pins = {S("1234"), S("1234")};
    w->_play_single_source(live_url(Place::AccountAdult), S("Stream"));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(wait_until([this] { return played(); }, 5000));
    const QStringList first = list_requests();
    EXPECT_EQ(first, (QStringList{S("get_live_categories"), S("get_live_streams")}));

    w->_playback->current_channel_name.reset();
    pins.prompts.clear();
    w->_play_single_source(stream("live", "5.ts"), S("Stream"));
    EXPECT_TRUE(played()) << "placed at once, in the open category";
    EXPECT_TRUE(pins.prompts.isEmpty());
    w->_playback->current_channel_name.reset();
    w->_play_single_source(live_url(Place::AccountAdult), S("Stream"));
    EXPECT_EQ(pins.prompts, QStringList{CATEGORY_PROMPT}) << "placed at once, in Adult";
    EXPECT_EQ(list_requests(), first);
}

// A server that does not answer leaves the stream unplaced for that play only: refused the PIN,
// nothing plays; the next play asks the server again.
TEST_F(Placement, AFailedLookupAsksThePinAndIsTriedAgainNextTime) {
    start(Place::LookupFails);
    pins.pins.clear();
    w->_play_single_source(live_url(Place::AccountAdult), S("Stream"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(pins.prompts, QStringList{PIN_PROMPT});
    EXPECT_FALSE(played());
    EXPECT_FALSE(w->config.contains("lastChannel"));

    serve_catalogue(xt, false);
    pins.prompts.clear();
    w->_play_single_source(live_url(Place::AccountAdult), S("Stream"));
    ASSERT_TRUE(wait_until([this] { return played(); }, 20000));
    EXPECT_TRUE(pins.prompts.isEmpty()) << "placed in an open category this time";
}

// Two playlists share an address: a saved playlist's row keeps its own category and logo, both
// for the lock and for what its recent entry keeps.
TEST_F(Placement, ARecentKeepsTheCategoryAndLogoOfTheRoadItWasPlayedFrom) {
    start(Place::Unknown);
    const QString shared = S("http://127.0.0.1:9/shared.ts");
    // Another playlist's recent entry of the address, in its protected group.
    const json recents = json::array({{{"name", "Shared Elsewhere"},
                                       {"url", shared.toStdString()},
                                       {"category", "Adult"},
                                       {"logo", "http://127.0.0.1:9/other.png"}}});
    w->config["recentChannels"] = recents;
    w->_library->recent_channels = recents;
    const QList<Channel> open = {
        Channel(S("Shared Late"), shared, S("Adult"), S("http://127.0.0.1:9/late.png")),
        Channel(S("Shared News"), shared, S("News"), S("http://127.0.0.1:9/news.png"))};
    const QString open_path = dir.filePath(S("open.m3u"));
    QFile file(open_path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#EXTM3U\n");
    for (const Channel& ch : open)
        file.write((S("#EXTINF:-1 group-title=\"") + ch.category + S("\",") + ch.name + S("\n") +
                    ch.url + S("\n"))
                       .toUtf8());
    file.close();
    w->_update_config_value("savedPlaylists",
                            json{{"Saved", {{"url", playlist_path.toStdString()}}},
                                 {"Open", {{"url", open_path.toStdString()}}}});
    ASSERT_TRUE(w->_load_playlist_data(QString(), open_path, std::nullopt, open));
    w->show_categories();
    Q_EMIT w->sidebar->itemClicked(row(S("News")));
    QListWidgetItem* news = row(S("Shared News"));
    ASSERT_NE(news, nullptr) << rows().join(S(" | ")).toStdString();
    Q_EMIT w->sidebar->itemClicked(news);
    ASSERT_TRUE(wait_until([this] { return played(); }, 20000));
    EXPECT_TRUE(pins.prompts.isEmpty()) << "the open category's channel plays without the PIN";
    ASSERT_FALSE(w->_library->recent_channels.empty());
    const json& entry = w->_library->recent_channels[0];
    EXPECT_EQ(json_text(entry, "name"), S("Shared News"));
    EXPECT_EQ(json_text(entry, "category"), S("News"));
    EXPECT_EQ(json_text(entry, "logo"), S("http://127.0.0.1:9/news.png"));
    EXPECT_EQ(json_text(w->config["lastChannel"], "category"), S("News"));
}

// Watch Later entries keep the category they were added from, by the row's menu or the film's
// page, and Watch Later plays the film under that category's lock: here the server lists the
// film in an open category, and the stored category alone asks.
TEST_F(Placement, AWatchLaterEntryKeepsItsCategoryAndPlaysUnderIt) {
    start(Place::AccountOpen);
    w->_xtream->enter_account(account);
    w->_browser->current_category = S("Adult"); // opened with the PIN
    // The film row's menu.
    const json item = {
        {"name", "Night"}, {"kind", "vod"}, {"id", 66}, {"meta", {{"stream_id", 66}}}};
    w->sidebar->clear();
    auto* film = new QListWidgetItem(S("Night"));
    film->setData(browser::SidebarItemRoles::Name, S("Night"));
    film->setData(browser::SidebarItemRoles::Record,
                  json_variant(xtream::row_meta(item, json("Adult"), nullptr)));
    w->sidebar->addItem(film);
    w->_library->_run_context_menu = [](QMenu* menu, const QPoint&) {
        for (QAction* a : menu->actions())
            if (a->text() == S("Add to Watch Later"))
                a->trigger();
    };
    w->show_context_menu(w->sidebar->visualItemRect(film).center());
    ASSERT_EQ(w->_library->watch_later.size(), 1u);
    EXPECT_EQ(json_text(w->_library->watch_later[0], "category"), S("Adult"));

    // The film's page, opened from the category.
    w->_library->watch_later = json::array();
    w->_xtream->showing_detail = true;
    w->_xtream->detail_category = S("Adult");
    w->_render_movie_detail(S("66"), S("Night"), json::object(),
                            {{"info", {{"name", "Night"}}},
                             {"movie_data", {{"stream_id", 66}, {"container_extension", "mkv"}}}});
    ASSERT_TRUE(w->detailWatchLaterCallback);
    w->detailWatchLaterCallback();
    ASSERT_EQ(w->_library->watch_later.size(), 1u);
    json entry = w->_library->watch_later[0];
    EXPECT_EQ(json_text(entry, "category"), S("Adult"));

    // Later, away from the category: Watch Later opens the page and Watch asks, without asking
    // the server where the film belongs.
    w->_show_video_page();
    w->_browser->current_category.reset();
    w->_xtream->leave_account();
    entry["account"] = account_reference();
    w->_library->watch_later = json::array({entry});
    w->show_watch_later();
    Q_EMIT w->sidebar->itemClicked(row(S("Night (Movie)")));
    wait_for_detail_page();
    pins.pins.clear();
    w->detailWatchButton->click();
    EXPECT_EQ(pins.prompts, QStringList{CATEGORY_PROMPT});
    EXPECT_FALSE(played());
    for (const json& r : xt.api_requests())
        EXPECT_NE(json_text(r, "action"), S("get_vod_categories"));
}

// Two saved playlists share an address, in an open group of one and a protected group of the
// other: replayed at start-up under the open one's category, the last stream asks the PIN (only
// the saved row played as that row is judged by its own group), plays once it is given, and
// its records keep its logo and the category that locks it.
TEST_F(Placement, TheLastStreamReplayedAtStartUpKeepsItsCategoryAndLogo) {
    start(Place::PlaylistAdult);
    const QString open_path = dir.filePath(S("open.m3u"));
    QFile f(open_path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        ("#EXTM3U\n#EXTINF:-1 group-title=\"Country\",Country A\n" + LATE_URL.toStdString() + "\n")
            .c_str());
    f.close();
    w->_update_config_value("savedPlaylists",
                            json{{"Saved", {{"url", playlist_path.toStdString()}}},
                                 {"Open", {{"url", open_path.toStdString()}}}});
    const std::string logo = "http://127.0.0.1:9/country.png";
    const json recent = {{"name", "Country A"},
                         {"url", LATE_URL.toStdString()},
                         {"category", "Country"},
                         {"logo", logo}};
    w->config["recentChannels"] = json::array({recent});
    w->_library->recent_channels = w->config["recentChannels"];
    // As stored before the last stream kept its logo, and as stored now.
    for (const bool with_logo : {false, true}) {
        SCOPED_TRACE(with_logo ? "lastChannel with its logo" : "lastChannel without a logo");
        json last = {
            {"name", "Country A"}, {"url", LATE_URL.toStdString()}, {"category", "Country"}};
        if (with_logo)
            last["logo"] = logo;
        w->config["lastChannel"] = last;
        w->_playback->current_channel_name.reset();
        pins.prompts.clear();
        pins.pins = {S("1234")};
        w->_menus->startup_action = "lastChannel";
        w->_run_startup_action();
        ASSERT_TRUE(settle());
        EXPECT_EQ(pins.prompts, QStringList{S("Last stream: Country A\n") + CATEGORY_PROMPT});
        ASSERT_TRUE(played()) << "given the PIN";
        EXPECT_EQ(w->videoWidget->current_url.get(), LATE_URL);
        EXPECT_EQ(w->config["lastChannel"]["category"], "Adult");
        EXPECT_EQ(w->config["lastChannel"].value("logo", ""), logo);
        ASSERT_FALSE(w->_library->recent_channels.empty());
        const json& entry = w->_library->recent_channels[0];
        EXPECT_EQ(json_text(entry, "url"), LATE_URL);
        EXPECT_EQ(json_text(entry, "category"), S("Adult"));
        EXPECT_EQ(entry.value("logo", ""), logo);
        w->_stop_playback();
    }
}

// While a lookup runs, the status line says why the play waits; its end takes away its own
// notice only. An error shown before or during the lookup keeps its three seconds, and the
// notice comes back once they are over while the lookup still runs.
TEST_F(Placement, TheStatusLineSaysWhyThePlayWaitsAndTheEndTakesAwayOnlyThat) {
    const QString checking = S("Checking the stream's category...");
    const json categories = json::array({{{"category_id", "1"}, {"category_name", "News"}},
                                         {{"category_id", "9"}, {"category_name", "Adult"}}});
    const auto line = [this] {
        return w->statusLabel->isHidden() ? QString() : w->statusLabel->text();
    };
    const auto lookup_runs = [this] { return !w->_profile->_placement.lookups.isEmpty(); };
    // The notice is drawn in the line's plain colour, an error in its red.
    const auto colour = [this] {
        w->statusLabel->ensurePolished();
        return w->statusLabel->palette().color(QPalette::WindowText);
    };
    const QColor red(Qt::red);
    const QColor plain(Qt::white);
    enum class Error { None, Before, During };
    for (const Error error : {Error::None, Error::Before, Error::During}) {
        SCOPED_TRACE(error == Error::None     ? "no error"
                     : error == Error::Before ? "an error before"
                                              : "an error during");
        start(Place::AccountAdult);
        xt.set_action(S("get_live_categories"), TestXtreamServer::slow(2.5, categories));
        // Refused the PIN, nothing plays: nothing but the lookup's end touches the line.
        pins.pins.clear();
        const QString channel_error = S("Channel error");
        if (error == Error::Before)
            w->show_status(S("Channel offline"), true);
        w->_play_single_source(live_url(Place::AccountAdult), S("Stream"));
        ASSERT_TRUE(lookup_runs());
        if (error == Error::During)
            w->show_status(S("Channel offline"), true);
        if (error == Error::None) {
            EXPECT_EQ(line(), checking);
        } else {
            EXPECT_EQ(line(), channel_error) << "the error keeps the line";
            EXPECT_EQ(colour(), red);
            w->statusHideTimer->start(100); // its time over before the lookup's end
            ASSERT_TRUE(wait_until([&] { return line() != channel_error; }, 2000));
            EXPECT_TRUE(lookup_runs());
            EXPECT_EQ(line(), checking) << "then the notice shows";
        }
        EXPECT_EQ(colour(), plain);
        ASSERT_TRUE(settle());
        EXPECT_EQ(pins.prompts, QStringList{CATEGORY_PROMPT});
        EXPECT_EQ(line(), QString()) << "the notice went with the lookup";
    }

    // An error shown while the lookup runs outlasts its end.
    start(Place::AccountAdult);
    xt.set_action(S("get_live_categories"), TestXtreamServer::slow(1.0, categories));
    pins.pins.clear();
    w->_play_single_source(live_url(Place::AccountAdult), S("Stream"));
    ASSERT_TRUE(lookup_runs());
    w->show_status(S("Channel offline"), true);
    ASSERT_TRUE(settle());
    EXPECT_EQ(pins.prompts, QStringList{CATEGORY_PROMPT});
    EXPECT_EQ(line(), S("Channel error"));
    EXPECT_EQ(colour(), red);
    EXPECT_TRUE(w->statusHideTimer->isActive()) << "with the rest of its three seconds";
}

// Every request of a lookup ends by the lookup's bound: a categories reply that keeps coming,
// fast enough for each wait for data and for the stall rule, is cut off there.
TEST(PlacementLookup, AReplyThatKeepsComingEndsWithTheLookupsBound) {
    TestXtreamServer xt;
    json categories = json::array();
    for (int i = 0; i < 1000; ++i)
        categories.push_back({{"category_id", std::to_string(i)},
                              {"category_name", "Open category " + std::to_string(i)}});
    const std::string body = categories.dump();
    ASSERT_GT(body.size(), 40000u);
    // About 4 KiB/s: some 12 s for the whole reply.
    xt.set_action(S("get_live_categories"), {{"body", body},
                                             {"headers", {{"Content-Type", "application/json"}}},
                                             {"chunk_size", 1024},
                                             {"chunk_delay", 0.25}});
    placement::XtreamLookup lookup;
    lookup.snap = xtream::account_snapshot({{"server", xt.server_url().toStdString()},
                                            {"username", xt.username.toStdString()},
                                            {"password", xt.password.toStdString()}},
                                           QString());
    lookup.kind = S("live");
    lookup.deadline = 1.5;
    std::string failure;
    try {
        placement::lookup_xtream(lookup);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    EXPECT_NE(failure.find("(deadline)"), std::string::npos)
        << "ended with the lookup's bound, not the reply: " << failure;
}

// Typed in, the address the program builds for the saved account's stream of each kind is
// judged by the account's lists (the protected stream asks the PIN, refused: nothing plays; the
// open one plays at once; an episode of no series a record names asks), its scheme and host in
// any case too; every other spelling, whatever
// a server of the kind or libmpv in front of it reads it as, is of no saved source and asks.
// No debug line of any of them shows the user name or the password.
TEST_F(Placement, OnlyTheAccountsAddressAsBuiltIsJudgedByTheAccount) {
    start(Place::AccountAdult);
    pins.pins.clear();
    const QString port = QString::number(QUrl(xt.server_url()).port());
    const QString here = S("http://127.0.0.1:") + port;
    const account_spellings::Account spelt = {
        here, QString::fromLatin1(QUrl::toPercentEncoding(xt.username)),
        QString::fromLatin1(QUrl::toPercentEncoding(xt.password))};
    const QString& user = spelt.user;
    const QString& password = spelt.password;
    using account_spellings::Kind;
    std::vector<account_spellings::Spelling> spellings = account_spellings::spellings();
    const auto elsewhere = [](const char* host) {
        return [host](const account_spellings::Account& a, const Kind& k) {
            return a.stream(k).replace(a.host, S(host) + a.host.section(QLatin1Char(':'), 2));
        };
    };
    spellings.push_back({"host name", elsewhere("http://localhost:")});
    spellings.push_back({"numeric host", elsewhere("http://127.1:")});
    spellings.push_back({"scheme in capitals", elsewhere("HTTP://127.0.0.1:")});
    spellings.push_back({"default port", [](const account_spellings::Account& a, const Kind& k) {
                             return a.stream(k).replace(a.host, S("http://127.0.0.1:80"));
                         }});
    spellings.push_back({"escaped letter", [](const account_spellings::Account& a, const Kind& k) {
                             return a.stream(k, a.user,
                                             QString(a.password).replace(S("w"), S("%77")));
                         }});
    spellings.push_back({"leading zero", [](const account_spellings::Account& a, const Kind& k) {
                             Kind zero = k;
                             const std::string id = std::string("0") + k.id;
                             zero.id = id.c_str();
                             return a.stream(zero);
                         }});
    spellings.push_back({"options", [](const account_spellings::Account& a, const Kind& k) {
                             return a.stream(k) + S("|User-Agent=/../5.ts");
                         }});
    spellings.push_back({"a stream query", [](const account_spellings::Account& a, const Kind& k) {
                             return a.stream(k) + S("?stream=5");
                         }});
    // The spellings the program itself could have built.
    const QStringList built = {S("as the server gives it"), S("scheme in capitals")};
    // The server's protected stream of each kind, and an open one.
    const struct {
        Kind kind;
        const char* open_id;
    } kinds[] = {{{"live", "live", "live", "6", ".ts"}, "5"},
                 {{"film", "movie", "vod", "66", ".mkv"}, "55"},
                 {{"episode", "series", "series", "901", ".mkv"}, "902"}};
    // An episode's address names no series: a recent entry of the protected one names its
    // series, the open one is of no series known.
    const json episode_record = {{"name", "Pilot"},
                                 {"url", spelt.stream(kinds[2].kind).toStdString()},
                                 {"resume_key", "acc|series|7|ep|901"}};
    for (const auto& k : kinds)
        for (const auto& spelling : spellings)
            for (const bool open : {false, true}) {
                Kind kind = k.kind;
                if (open)
                    kind.id = k.open_id;
                const QString url = spelling.url(spelt, kind);
                SCOPED_TRACE(std::string(kind.name) + " / " + spelling.name + ": " +
                             url.toStdString());
                w->_library->recent_channels = json::array({episode_record});
                w->_playback->current_channel_name.reset();
                pins.prompts.clear();
                open_stream(url);
                ASSERT_TRUE(settle());
                const bool as_built = built.contains(S(spelling.name));
                const bool listed = as_built && !(open && S(kind.kind) == S("series"));
                EXPECT_EQ(pins.prompts, !listed ? QStringList{ADDRESS_PROMPT}
                                        : open  ? QStringList{}
                                                : QStringList{CATEGORY_PROMPT});
                EXPECT_EQ(played(), listed && open);
                QString line = redact(S("Starting playback: ") + url);
                for (int i = 0; i < 3; ++i)
                    line = QUrl::fromPercentEncoding(line.toUtf8());
                EXPECT_FALSE(line.contains(xt.username, Qt::CaseInsensitive)) << line.toStdString();
                EXPECT_FALSE(line.contains(xt.password, Qt::CaseInsensitive)) << line.toStdString();
            }
    w->_playback->current_channel_name.reset();
    pins.prompts.clear();
    open_stream(here + S("/live/someone/else/6.ts"));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(played()) << "another user's address is of no saved source";
    EXPECT_EQ(pins.prompts, QStringList{ADDRESS_PROMPT});

    // Another account of the same user name and password, on a server that does not answer:
    // the address is the account's whose server it is.
    json other = account;
    other["server"] = "http://127.0.0.1:9";
    w->_update_config_value("xtreamAccounts", json::array({other, account}));
    w->_playback->current_channel_name.reset();
    pins.prompts.clear();
    open_stream(here + S("/live/") + user + S("/") + password + S("/5.ts"));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(played()) << "placed in its open category by the account it names";
    EXPECT_TRUE(pins.prompts.isEmpty());
}

// One table of texts and roads: a text that no saved source lists as it is written asks the
// PIN on every road (typed, dropped, a recent, a favourite, the last stream at start-up, a row of
// a list that is not saved, an entry the load hook sees), whatever a server would read it as;
// a saved row's exact text and the address the program builds for the account's open stream
// play with no prompt on every road, the saved row's own too.
TEST_F(Placement, OnlyTheExactTextOfASavedSourceOpensOnEveryRoad) {
    start(Place::AccountAdult);
    pins.pins.clear();
    const QString port = QString::number(QUrl(xt.server_url()).port());
    const QString user = QString::fromLatin1(QUrl::toPercentEncoding(xt.username));
    const QString password = QString::fromLatin1(QUrl::toPercentEncoding(xt.password));
    const QString open_row = S("http://127.0.0.1:9/x.ts"); // the saved copy's News row
    const QString query = xt.server_url() + S("/streaming/clients_live.php?username=") + user +
                          S("&password=") + password + S("&stream=5&");
    const struct {
        const char* name;
        QString text;
        bool opens;
    } texts[] = {
        {"a saved open row", open_row, true},
        {"a saved open row, its scheme and host in capitals", S("HTTP://127.0.0.1:9/x.ts"), true},
        {"the account's open stream as built", stream("live", "5.ts"), true},
        {"options that lead to an open stream", stream("live", "6.ts|a=/../5.ts"), false},
        {"an open stream with a stream query", stream("live", "5.ts?stream=6"), false},
        {"a key with a leading blank", query + S("+stream=6&extension=ts"), false},
        {"a key cut at a NUL", query + S("stream%00x=6&extension=ts"), false},
        {"the account's credentials on another server",
         S("http://127.0.0.1:9/any.ts?username=") + user + S("&password=") + password +
             S("&stream=5"),
         false},
        {"the open stream under another host name",
         S("http://localhost:") + port + xt.stream_path(S("live"), S("5.ts")), false},
        {"the open row with a query", open_row + S("?x=1"), false},
        {"the open row under the IPv6 loopback", S("http://[::1]:9/x.ts"), false},
        {"escaped dots after the open row", open_row + S("/%2e%2e%2flate.ts%2fy/.."), false},
        {"a protected row", LATE_URL, false},
        {"the account's protected stream", stream("live", "6.ts"), false},
        {"a wrapper around the open row", S("lavf://async:") + open_row, false},
        {"an address of no saved source", ELSEWHERE_URL, false},
    };
    const auto click = [this](const QString& text) {
        QListWidgetItem* item = row(text);
        ASSERT_NE(item, nullptr) << text.toStdString() << " in "
                                 << rows().join(S(" | ")).toStdString();
        Q_EMIT w->sidebar->itemClicked(item);
    };
    // Shows a list under "News" that holds the text, and plays its row.
    const auto list_row = [&](const QString& text, const QString& source) {
        ASSERT_TRUE(w->_load_playlist_data(QString(), source, std::nullopt,
                                           QList<Channel>{Channel(S("The Row"), text, S("News"))}));
        w->show_categories();
        click(S("News"));
        click(S("The Row"));
    };
    const struct {
        const char* name;
        std::function<void(const QString& text)> start;
    } roads[] = {
        {"Open Stream", [this](const QString& text) { open_stream(text); }},
        {"a dropped address", [this](const QString& text) { w->_handle_url_drop(text); }},
        {"Recent Streams", [this](const QString& text) { play_recent(text); }},
        {"a favourite",
         [&](const QString& text) {
             w->config["favorites"] = json::array(
                 {{{"name", "Fav One"}, {"url", text.toStdString()}, {"category", "News"}}});
             w->_library->favorites = w->config["favorites"];
             w->show_favorites();
             click(S("Fav One (News)"));
         }},
        {"the last stream at start-up",
         [this](const QString& text) {
             w->config["lastChannel"] = {
                 {"name", "Last One"}, {"url", text.toStdString()}, {"category", "News"}};
             w->_menus->startup_action = "lastChannel";
             w->_run_startup_action();
         }},
        {"a row of a list that is not saved",
         [&](const QString& text) { list_row(text, S("http://127.0.0.1:9/dropped.m3u")); }},
    };
    for (const auto& t : texts)
        for (const auto& road : roads) {
            SCOPED_TRACE(std::string(road.name) + " / " + t.name + ": " + t.text.toStdString());
            w->_stop_playback();
            w->_playback->current_channel_name.reset();
            w->_library->recent_channels = json::array();
            pins.prompts.clear();
            road.start(t.text);
            if (::testing::Test::HasFatalFailure())
                return;
            ASSERT_TRUE(settle());
            EXPECT_EQ(pins.prompts.isEmpty(), t.opens);
            EXPECT_EQ(played(), t.opens);
            // The entries libmpv expands from a list are judged by the same rule.
            EXPECT_EQ(w->videoWidget->load_judge.get()(S("http://127.0.0.1:9/list.m3u"), t.text),
                      t.opens);
        }
    // The saved copy's own row plays as that row.
    w->_stop_playback();
    w->_playback->current_channel_name.reset();
    pins.prompts.clear();
    const std::atomic<bool> never{false};
    const std::optional<QList<Channel>> saved = read_playlist_channels(
        playlist_path, never, [] {}, nullptr);
    ASSERT_TRUE(saved.has_value());
    ASSERT_TRUE(w->_load_playlist_data(QString(), playlist_path, std::nullopt, *saved));
    w->show_categories();
    click(S("News"));
    click(S("Elsewhere Too"));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(pins.prompts.isEmpty());
    EXPECT_TRUE(played());
}

// A playlist channel's address opens only as the saved copy lists it: its scheme and host in
// capitals and its default port written are the same text; any other spelling asks, as an
// address of no saved source.
TEST_F(Placement, APlaylistAddressIsFoundInTheCopyOnlyAsItIsListed) {
    start(Place::Unknown);
    pins.pins.clear();
    const struct {
        const char* url;
        bool listed;
    } spellings[] = {
        {"HTTP://127.0.0.1:9/late.ts", true},       {"http://127.0.0.1:80/night.ts", true},
        {"http://127.0.0.1/night.ts", true},        {"http://127.1:9/late.ts", false},
        {"http://127.0.0.1:9//late.ts", false},     {"http://127.0.0.1:9/l%61te.ts", false},
        {"http://127.0.0.1:9/late.ts?x=1", false},  {"http://127.0.0.1:9/./late.ts", false},
        {"http://127.0.0.1:9/x/../late.ts", false}, {"http://127.0.0.1:9/late.ts#start", false},
        {"http://127.0.0.1:9/%2Flate.ts", false},   {"http://127.0.0.1:9/l%2561te.ts", false},
        {"http://localhost:9/late.ts", false},      {"http://127.0.0.1:9/late.ts|a=b", false},
    };
    for (const auto& spelling : spellings) {
        SCOPED_TRACE(spelling.url);
        w->_playback->current_channel_name.reset();
        pins.prompts.clear();
        open_stream(S(spelling.url));
        ASSERT_TRUE(settle());
        // Both rows are under the protected "Adult".
        EXPECT_EQ(pins.prompts, QStringList{spelling.listed ? CATEGORY_PROMPT : ADDRESS_PROMPT});
        EXPECT_FALSE(played());
    }
}

// An account taken away asks no PIN (File > Playlists > Xtream API > Remove); its protected
// stream typed afterwards names no saved source and asks it, and its debug line stays masked.
TEST_F(Placement, AnAccountsAddressAfterTheAccountIsRemovedAsksThePin) {
    start(Place::AccountAdult);
    pins.pins.clear();
    const QString url = live_url(Place::AccountAdult);
    w->_update_config_value("xtreamAccounts", json::array());
    open_stream(url);
    ASSERT_TRUE(settle());
    EXPECT_EQ(pins.prompts, QStringList{ADDRESS_PROMPT});
    EXPECT_FALSE(played());
    QString doubled = url;
    doubled.replace(S("/live/"), S("/live//"));
    const QString line = QUrl::fromPercentEncoding(redact(doubled).toUtf8());
    EXPECT_FALSE(line.contains(xt.password)) << line.toStdString();
}

// An address with the account's user name and password is the account's, whatever list it
// came by: a playlist that lists it under an open group plays it only as the account's lists
// place it, on the sidebar and on a road that names the group.
TEST_F(Placement, AnAccountsAddressListedUnderAnOpenGroupIsJudgedByTheAccount) {
    start(Place::AccountAdult);
    pins.pins.clear();
    const QString six = live_url(Place::AccountAdult);
    const QList<Channel> open = {Channel(S("Free Six"), six, S("Free")),
                                 Channel(S("Free Five"), stream("live", "5.ts"), S("Free"))};
    ASSERT_TRUE(
        w->_load_playlist_data(QString(), S("http://127.0.0.1:9/free.m3u"), std::nullopt, open));
    w->show_categories();
    Q_EMIT w->sidebar->itemClicked(row(S("Free")));
    QListWidgetItem* item = row(S("Free Six"));
    ASSERT_NE(item, nullptr) << rows().join(S(" | ")).toStdString();
    Q_EMIT w->sidebar->itemClicked(item);
    ASSERT_TRUE(settle());
    EXPECT_EQ(pins.prompts, QStringList{CATEGORY_PROMPT});
    EXPECT_FALSE(played());
    for (const json& entry : w->_library->recent_channels)
        EXPECT_NE(json_text(entry, "url"), six) << "nothing was filed under the open group";

    pins.prompts.clear();
    w->_play_channel(six, S("Free Six"), nullptr, S("Free"));
    EXPECT_EQ(pins.prompts, QStringList{CATEGORY_PROMPT}) << "a road that names the group";
    EXPECT_FALSE(played());

    // The account's open stream in the same group plays at once.
    pins.prompts.clear();
    Q_EMIT w->sidebar->itemClicked(row(S("Free Five")));
    EXPECT_TRUE(played());
    EXPECT_TRUE(pins.prompts.isEmpty());
}

// What the run learnt of the saved playlists' copies goes when they change: an address asked
// before its playlist was saved is found in it after; its records keep what was found once the
// playlist is removed.
TEST_F(Placement, APlaylistSavedAfterAnAddressWasAskedPlacesItThen) {
    start(Place::Unknown);
    const json saved = w->_get_config_dict("savedPlaylists");
    w->_update_config_value("savedPlaylists", json::object());
    open_stream(LATE_URL);
    ASSERT_TRUE(settle());
    EXPECT_EQ(pins.prompts, QStringList{ADDRESS_PROMPT}) << "of no saved source";
    EXPECT_TRUE(played()) << "given the PIN";
    EXPECT_EQ(json_text(w->config["lastChannel"], "category"), QString());

    pins.pins.clear();
    pins.prompts.clear();
    w->_update_config_value("savedPlaylists", saved);
    // The PIN given for the play lasts until it stops.
    w->_stop_playback();
    w->_playback->current_channel_name.reset();
    open_stream(LATE_URL);
    ASSERT_TRUE(settle());
    EXPECT_EQ(pins.prompts, QStringList{CATEGORY_PROMPT}) << "found in the playlist saved since";
    EXPECT_FALSE(played());

    EXPECT_EQ(json_text(w->config["lastChannel"], "category"), S("Adult"));
    ASSERT_FALSE(w->_library->recent_channels.empty());
    EXPECT_EQ(json_text(w->_library->recent_channels[0], "category"), S("Adult"));
    w->_update_config_value("savedPlaylists", json::object());
    pins.prompts.clear();
    open_stream(LATE_URL);
    EXPECT_EQ(pins.prompts, QStringList{CATEGORY_PROMPT}) << "its records keep the category";
    EXPECT_FALSE(played());
}

} // namespace

namespace {

// The PIN given for a play lets what it expands open for that play alone: until the player plays
// something else or stops, or the lock's inputs change (the saved playlists written again, a
// status field, leave it so).
TEST_F(Placement, ThePinGivenForAPlayLastsUntilThePlayerPlaysSomethingElse) {
    start(Place::AccountAdult);
    const QString play = S("http://127.0.0.1:9/list.m3u");
    const QString entry = live_url(Place::AccountAdult);
    const auto opens = [this](const QString& p, const QString& e) {
        return w->videoWidget->load_judge.get()(p, e);
    };
    const auto play_with_pin = [this, &play] {
        pins.pins = {S("1234")};
        pins.prompts.clear();
        w->_play_channel(play, S("List"));
        ASSERT_TRUE(settle());
        ASSERT_EQ(pins.prompts.size(), 1) << "the list is in no saved source";
        ASSERT_TRUE(played());
    };
    EXPECT_FALSE(opens(play, entry)) << "the account's lists are not known yet";
    play_with_pin();
    EXPECT_TRUE(opens(play, entry));
    EXPECT_FALSE(opens(S("http://127.0.0.1:9/other.m3u"), entry));
    w->_update_config_value("savedPlaylists", w->_get_config_dict("savedPlaylists"));
    EXPECT_TRUE(opens(play, entry));

    // Another channel played: the list asks again.
    w->_play_channel(S("http://127.0.0.1:9/x.ts"), S("X"), nullptr, S("News"));
    ASSERT_TRUE(wait_until(
        [&] {
            return w->videoWidget->current_url.get() ==
                   std::optional<QString>(S("http://127.0.0.1:9/x.ts"));
        },
        10000));
    EXPECT_FALSE(opens(play, entry));
    pins.pins.clear();
    pins.prompts.clear();
    w->_play_channel(play, S("List"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(pins.prompts.size(), 1);

    // Stopped, or the lock changed: the same.
    play_with_pin();
    w->_stop_playback();
    EXPECT_FALSE(opens(play, entry));
    play_with_pin();
    w->_update_config_value("protectedCategories", json::array({"Adult", "Kids"}));
    EXPECT_FALSE(opens(play, entry));
    w->_update_config_value("protectedCategories", json::array({"Adult"}));

    // The play failed (the offline clip takes its place), or ended: the same address asks
    // again.
    const struct {
        const char* name;
        std::function<void()> end;
    } ends[] = {
        {"failed", [this] { Q_EMIT w->videoWidget->playbackFailed(); }},
        {"reached its end", [this] { Q_EMIT w->videoWidget->streamEnded(); }},
        {"ended", [this] { Q_EMIT w->videoWidget->playbackEnded(S("eof")); }},
        {"replaced by the offline clip", [this] { w->play_offline_video(); }},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.name);
        play_with_pin();
        if (::testing::Test::HasFatalFailure())
            return;
        w->videoWidget->_starting_new_playback = false; // the start was confirmed
        end.end();
        QCoreApplication::processEvents();
        pins.pins.clear();
        pins.prompts.clear();
        w->_play_channel(play, S("List"));
        ASSERT_TRUE(settle());
        EXPECT_EQ(pins.prompts.size(), 1) << "the PIN was for the play that is over";
    }
    // The end of the play that a new start replaces is not the end of the new one.
    play_with_pin();
    Q_EMIT w->videoWidget->playbackEnded(S("eof"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(opens(play, entry));
}

// Each place that waits on a lookup keeps its own wait: two plays waiting at once both run
// once the lookup is in; a newer wait of the same place replaces the older.
TEST_F(Placement, EachPlaceWaitingOnALookupKeepsItsOwnWait) {
    start(Place::AccountAdult);
    const QString film_url = stream("movie", "66.mkv");
    const placement::Verdict verdict = w->_judge_stream(film_url);
    ASSERT_EQ(verdict.answer, placement::LockAnswer::Pending);
    QStringList ran;
    w->_start_lock_lookup(verdict, S("a cell"), [&ran] { ran << S("cell, first"); });
    w->_start_lock_lookup(verdict, S("the main player"), [&ran] { ran << S("main"); });
    w->_start_lock_lookup(verdict, S("a cell"), [&ran] { ran << S("cell, again"); });
    // The waits run when the rows or the lookup come in, whichever is first.
    ASSERT_TRUE(wait_until([&ran] { return ran.size() >= 2; }, 20000));
    ASSERT_TRUE(wait_until([this] { return w->_profile->_placement.lookups.isEmpty(); }, 20000));
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (QStringList{S("main"), S("cell, again")}));
    EXPECT_EQ(w->_judge_stream(film_url).answer, placement::LockAnswer::Protected);
}

// The program's own clips are no source's streams: after a failed stream the offline clip
// plays with no PIN asked, while the lock is on and nothing places the clip.
TEST_F(Placement, TheOfflineClipPlaysWithoutThePin) {
    start(Place::Unknown);
    pins.pins.clear();
    const QString clip = w->_playback->offline_video_path;
    ASSERT_TRUE(QFile::exists(clip)) << clip.toStdString();
    w->_play_channel(S("http://127.0.0.1:9/x.ts"), S("X"), nullptr, S("News"));
    ASSERT_TRUE(wait_until([this] { return played(); }, 20000));
    Q_EMIT w->videoWidget->playbackFailed();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->videoWidget->current_url.get(), clip);
    EXPECT_TRUE(pins.prompts.isEmpty());
}

} // namespace

namespace {

// A saved list holds one address under an open and a protected group. Only the saved copy's own
// row, played as that row (clicked or reached by Next), opens under its group; the same row of a
// list that is not saved (dropped, typed by its address, a copy of the file) is judged as any
// other text, and the protected group asks.
TEST_F(Placement, OnlyASavedCopysRowPlaysUnderItsOwnGroup) {
    start(Place::Unknown);
    pins.pins.clear();
    const QString both = S("http://127.0.0.1:9/both.ts");
    const QString first = S("http://127.0.0.1:9/x.ts"); // the fixture's saved News row
    const QString text = S("#EXTM3U\n#EXTINF:-1 group-title=\"News\",First\n") + first +
                         S("\n#EXTINF:-1 group-title=\"News\",Both\n") + both +
                         S("\n#EXTINF:-1 group-title=\"Adult\",Both Late\n") + both + S("\n");
    const QString saved_path = dir.filePath(S("both.m3u"));
    const QString copy_path = dir.filePath(S("copy.m3u"));
    for (const QString& path : {saved_path, copy_path}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    w->_update_config_value("savedPlaylists",
                            json{{"Saved", {{"url", playlist_path.toStdString()}}},
                                 {"Both", {{"url", saved_path.toStdString()}}}});
    const QList<Channel> channels = {Channel(S("First"), first, S("News")),
                                     Channel(S("Both"), both, S("News")),
                                     Channel(S("Both Late"), both, S("Adult"))};
    const struct {
        const char* name;
        QString source;
        bool opens;
    } lists[] = {
        {"the saved copy", saved_path, true},
        {"a dropped list's address", S("http://127.0.0.1:9/dropped.m3u"), false},
        {"an unsaved copy of the file", copy_path, false},
    };
    const struct {
        const char* name;
        std::function<void()> play;
    } roads[] = {
        {"clicked", [this] { Q_EMIT w->sidebar->itemClicked(row(S("Both"))); }},
        {"Next from the row before",
         [this] {
             Q_EMIT w->sidebar->itemClicked(row(S("First")));
             ASSERT_TRUE(wait_until([this] { return played(); }, 20000));
             w->_playback->current_channel_name.reset();
             w->play_next_channel();
         }},
    };
    for (const auto& list : lists)
        for (const auto& road : roads) {
            SCOPED_TRACE(std::string(list.name) + ", " + road.name);
            w->_stop_playback();
            w->_playback->current_channel_name.reset();
            pins.prompts.clear();
            ASSERT_TRUE(w->_load_playlist_data(QString(), list.source, std::nullopt, channels));
            w->show_categories();
            Q_EMIT w->sidebar->itemClicked(row(S("News")));
            ASSERT_NE(row(S("Both")), nullptr) << rows().join(S(" | ")).toStdString();
            road.play();
            if (::testing::Test::HasFatalFailure())
                return;
            ASSERT_TRUE(settle());
            EXPECT_EQ(pins.prompts, list.opens ? QStringList{} : QStringList{CATEGORY_PROMPT});
            EXPECT_EQ(played(), list.opens);
        }
}

} // namespace

namespace {

// A dropped address that ends like a list but is of a saved account's stream form (its user name
// and password in it) is judged as a stream before anything of it is fetched: never read as a
// list first, which would have the server serve the stream. Any other list address still loads
// into the sidebar.
TEST_F(Placement, ADroppedListAddressOfTheAccountsStreamFormIsJudgedAsAStream) {
    start(Place::AccountAdult);
    const QString port = QString::number(QUrl(xt.server_url()).port());
    const QString other_list = S("/lists/other.m3u8");
    xt.http.set_route(other_list,
                      {{"body", "#EXTM3U\n#EXTINF:-1,Entry\nhttp://127.0.0.1:9/entry.ts\n"},
                       {"headers", {{"Content-Type", "audio/x-mpegurl"}}}});
    const struct {
        const char* name;
        QString text;
        QString prompt; // empty: it plays at once
    } drops[] = {
        {"the account's protected stream", stream("live", "6.m3u8"), CATEGORY_PROMPT},
        {"the account's open stream", stream("live", "5.m3u8"), QString()},
        {"the protected stream under another host name",
         S("http://localhost:") + port + xt.stream_path(S("live"), S("6.m3u8")), ADDRESS_PROMPT},
    };
    const auto gets = [this](const QString& path) {
        int n = 0;
        for (const json& r : xt.http.requests())
            if (QString::fromStdString(r.value("path", "")).section(u'?', 0, 0) == path)
                ++n;
        return n;
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(std::string(drop.name) + ": " + drop.text.toStdString());
        w->_stop_playback();
        w->_playback->current_channel_name.reset();
        pins.pins.clear();
        pins.prompts.clear();
        xt.http.clear_requests();
        const QString path = QUrl(drop.text).path(QUrl::FullyEncoded);
        json at_prompt = json::array();
        pins.meanwhile = [&] { at_prompt = xt.http.requests(); };
        ASSERT_TRUE(w->_handle_url_drop(drop.text));
        ASSERT_TRUE(settle());
        EXPECT_EQ(pins.prompts, drop.prompt.isEmpty() ? QStringList{} : QStringList{drop.prompt});
        EXPECT_EQ(played(), drop.prompt.isEmpty());
        if (played()) {
            EXPECT_EQ(w->videoWidget->current_url.get(), drop.text) << "played as a stream";
        }
        spin(500);
        EXPECT_EQ(gets(path), 0) << "nothing of it was fetched as a list";
        for (const json& r : at_prompt)
            EXPECT_NE(QString::fromStdString(r.value("path", "")).section(u'?', 0, 0), path);
        EXPECT_NE(w->current_playlist_source, drop.text);
    }
    // A list of the same server that is no stream of the account loads as a list.
    pins.meanwhile = nullptr;
    pins.prompts.clear();
    xt.http.clear_requests();
    const QString list = xt.server_url() + other_list;
    ASSERT_TRUE(w->_handle_url_drop(list));
    ASSERT_TRUE(wait_until([&] { return w->current_playlist_source == list; }, 20000));
    EXPECT_GE(gets(other_list), 1);
    EXPECT_TRUE(pins.prompts.isEmpty());
}

} // namespace
