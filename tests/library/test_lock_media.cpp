// The parental lock against what real libmpv opens, in the main window and in a grid cell under
// the X server, with a test server whose log shows every request: an address that no saved
// source places asks the PIN before anything of it is fetched, whatever it is (a plain address,
// a data: list, a local list, a list in a .ts file, a wrapper), and plays once the PIN is given;
// a saved playlist's open row that is a list holding a protected stream of the saved account is
// stopped by the load hook before that stream is fetched; an open stream plays at once.
#include "library/profile_state.h"
#include "mainwindow/mainwindow.h"
#include "multiview/multiview_cell.h"
#include "multiview/multiview_widget.h"
#include "playback/playback_state.h"
#include "support/pin_answers.h"
#include "support/qt_print.h"
#include "support/spy_wait.h"
#include "support/test_media.h"
#include "support/test_xtream_server.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "support/x_server.h"
#include "video/mpv_widget.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

namespace {

using json = nlohmann::ordered_json;

QString S(const char* s) {
    return QString::fromUtf8(s);
}

const QString PIN_PROMPT = S("Category: Adult\nEnter PIN to access this category:");
const QString ADDRESS_PROMPT =
    S("This address is in none of your playlists or accounts. Enter the PIN to play it:");

QString list_of(const QStringList& entries) {
    QString text = S("#EXTM3U\n");
    for (const QString& entry : entries)
        text += S("#EXTINF:-1,Entry\n") + entry + S("\n");
    return text;
}

class LockMedia : public WindowTest {
protected:
    void SetUp() override {
        SKIP_OR_FAIL_IN_CI(x_server::missing_xcb());
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        test_media::use_null_alsa_default(QDir::homePath());
        // Live 6 and 8 are in the protected category, live 5 in an open one; film 31 is in
        // the protected category of films.
        xt.set_answer(S("get_live_categories"),
                      json::array({{{"category_id", "1"}, {"category_name", "News"}},
                                   {{"category_id", "9"}, {"category_name", "Adult"}}}));
        xt.set_answer(S("get_live_streams"),
                      json::array({{{"stream_id", 5}, {"name", "Five"}, {"category_id", "1"}},
                                   {{"stream_id", 6}, {"name", "Six"}, {"category_id", "9"}},
                                   {{"stream_id", 8}, {"name", "Eight"}, {"category_id", "9"}}}));
        xt.set_answer(S("get_vod_categories"),
                      json::array({{{"category_id", "10"}, {"category_name", "Films"}},
                                   {{"category_id", "19"}, {"category_name", "Adult"}}}));
        xt.set_answer(S("get_vod_streams"), json::array({{{"stream_id", 31},
                                                          {"name", "Night"},
                                                          {"category_id", "19"},
                                                          {"container_extension", "ts"}}}));
        const json live = {{"body_file", test_media::mpegts().toStdString()},
                           {"never_end", true},
                           {"chunk_size", 32768},
                           {"chunk_delay", 0.05},
                           {"headers", {{"Content-Type", "video/mp2t"}}}};
        for (const char* file : {"5.ts", "6.ts", "31.ts"})
            xt.http.set_route(xt.stream_path(S("live"), S(file)), live);
        xt.http.set_route(xt.stream_path(S("movie"), S("8.ts")), live);
        xt.http.set_route(S("/free.ts"), live);
        serve_list(S("/protected.m3u"), {stream(6)});
        serve_list(S("/open.m3u"), {stream(5)});

        open_window();
        w->setGeometry(80, 80, 1000, 640);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        ASSERT_TRUE(w->videoWidget->player());
        w->videoWidget->player()->set_property(S("ao"), S("null"));
        w->_update_config_value("xtreamAccounts",
                                json::array({{{"name", "Acc"},
                                              {"server", xt.server_url().toStdString()},
                                              {"username", xt.username.toStdString()},
                                              {"password", xt.password.toStdString()}}}));
        // The saved playlist lists both served lists in an open group.
        const QString saved = dir.filePath(S("saved.m3u"));
        write(saved, S("#EXTM3U\n#EXTINF:-1 group-title=\"Free\",Protected List\n") +
                         xt.http.url(S("/protected.m3u")) +
                         S("\n#EXTINF:-1 group-title=\"Free\",Open List\n") +
                         xt.http.url(S("/open.m3u")) + S("\n"));
        w->_update_config_value("savedPlaylists", json{{"Saved", {{"url", saved.toStdString()}}}});
    }
    void lock() {
        pins.lock(*w, "Adult");
        // While each prompt is open: what the server was asked for so far.
        pins.meanwhile = [this] { at_prompt = xt.http.requests(); };
    }

    QString stream(int id) const {
        return xt.server_url() + xt.stream_path(S("live"), QString::number(id) + S(".ts"));
    }
    void serve_list(const QString& path, const QStringList& entries) {
        xt.http.set_route(path, {{"body", list_of(entries).toStdString()},
                                 {"headers", {{"Content-Type", "audio/x-mpegurl"}}}});
    }
    static void write(const QString& path, const QString& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    // The requests of `path`, whatever query they came with.
    static int gets(const json& log, const QString& path) {
        int n = 0;
        for (const json& r : log) {
            const QString asked = QString::fromStdString(r.value("path", "")).section(u'?', 0, 0);
            if (QUrl::fromPercentEncoding(asked.toUtf8()) ==
                QUrl::fromPercentEncoding(path.toUtf8()))
                ++n;
        }
        return n;
    }
    QString path_of(int id) const {
        return xt.stream_path(S("live"), QString::number(id) + S(".ts"));
    }
    void open_stream(const QString& url) {
        std::unique_ptr<QDialog> dialog(w->_build_open_stream_dialog());
        dialog->findChild<QLineEdit*>(S("openStreamUrlEdit"))->setText(url);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }
    // A new round: the server's log emptied, the prompts forgotten, and the PIN given to the
    // next prompt or not.
    void begin_round(bool give_pin) {
        QTest::qWait(200);
        xt.http.clear_requests();
        at_prompt = json::array();
        pins.prompts.clear();
        pins.pins.clear();
        if (give_pin)
            pins.pins.push_back(S("1234"));
    }
    bool started(MPVWidget* widget, int ms = 15000) {
        return wait_until([widget] { return widget->playback_started.load(); }, ms);
    }

    TestXtreamServer xt;
    QTemporaryDir dir;
    PinAnswers pins;
    json at_prompt = json::array();
};

// Every road to an address that no saved source places, with protected categories set: the PIN
// is asked before the server is asked for anything the address leads to; refused, nothing is
// fetched; given, it plays.
TEST_F(LockMedia, AnAddressOfNoSavedSourceAsksThePinBeforeAnythingIsFetched) {
    lock();
    const QString list_file = dir.filePath(S("local.m3u"));
    write(list_file, list_of({stream(6)}));
    const QString ts_list = dir.filePath(S("holds_a_list.ts"));
    write(ts_list, list_of({stream(6)}));
    const struct {
        const char* name;
        std::function<void()> road;
        QString watched; // the path whose request shows the stream was opened
    } roads[] = {
        {"typed address of no source", [this] { open_stream(xt.http.url(S("/free.ts"))); },
         S("/free.ts")},
        {"data: list",
         [this] {
             open_stream(S("data://application/x-mpegurl;base64,") +
                         QString::fromLatin1(list_of({stream(6)}).toUtf8().toBase64()));
         },
         path_of(6)},
        {"local list typed by its path", [&] { open_stream(list_file); }, path_of(6)},
        {".ts holding a list, typed as file://",
         [&] { open_stream(QUrl::fromLocalFile(ts_list).toString()); }, path_of(6)},
        {".ts holding a list, dropped",
         [&] { w->_handle_dropped_urls({QUrl::fromLocalFile(ts_list)}); }, path_of(6)},
        {"wrapper", [this] { open_stream(S("lavf://async:") + xt.http.url(S("/free.ts"))); },
         S("/free.ts")},
        // The protected stream with options that a reading of the whole text takes back to the
        // open one.
        {"options after the protected stream",
         [this] { open_stream(stream(6) + S("|User-Agent=/../5.ts")); }, path_of(6)},
        {"the open stream with a query a server may read another id from",
         [this] { open_stream(stream(5) + S("?stream=6")); }, path_of(5)},
        // The account's protected streams under the path of another kind: a server that keeps
        // one table of streams for every kind serves them.
        {"an Adult film under the live path", [this] { open_stream(stream(31)); }, path_of(31)},
        {"an Adult live channel under the film path",
         [this] { open_stream(xt.server_url() + xt.stream_path(S("movie"), S("8.ts"))); },
         xt.stream_path(S("movie"), S("8.ts"))},
        {"the open stream under another host name",
         [this] {
             open_stream(S("http://localhost:") + QString::number(QUrl(xt.server_url()).port()) +
                         path_of(5));
         },
         path_of(5)},
        // An EDL whose first part is a data: list naming the protected stream, and whose last
        // is the account's open stream: nothing of it is fetched before the PIN.
        {"EDL of a data: list and an open stream",
         [this] {
             const QString data = S("data://application/x-mpegurl;base64,") +
                                  QString::fromLatin1(list_of({stream(6)}).toUtf8().toBase64());
             open_stream(S("edl://%") + QString::number(data.size()) + S("%") + data + S(";") +
                         stream(5));
         },
         path_of(5)},
    };
    for (const auto& road : roads)
        for (const bool given : {false, true}) {
            SCOPED_TRACE(std::string(road.name) + (given ? ", PIN given" : ", PIN refused"));
            w->_stop_playback();
            begin_round(given);
            road.road();
            ASSERT_TRUE(wait_until([&] { return !pins.prompts.isEmpty(); }, 20000));
            EXPECT_EQ(pins.prompts, QStringList{ADDRESS_PROMPT});
            EXPECT_EQ(gets(at_prompt, road.watched), 0) << "fetched before the PIN";
            if (!given) {
                QTest::qWait(1500);
                EXPECT_EQ(gets(xt.http.requests(), road.watched), 0);
                EXPECT_FALSE(w->videoWidget->playback_started.load());
                continue;
            }
            EXPECT_TRUE(started(w->videoWidget)) << "given the PIN, it plays";
            EXPECT_GE(gets(xt.http.requests(), road.watched), 1);
            EXPECT_EQ(pins.prompts.size(), 1) << "one PIN for the play and what it opens";
        }
}

// A dropped address that ends like a list but is the account's protected stream (its HLS form)
// is judged as a stream: the PIN is asked before the server is asked for it; refused, nothing is
// fetched, as a list or as a stream; given, it plays.
TEST_F(LockMedia, ADroppedListAddressOfTheAccountsStreamAsksBeforeAnythingIsFetched) {
    lock();
    const QString path = xt.stream_path(S("live"), S("6.m3u8"));
    xt.http.set_route(path, {{"body_file", test_media::mpegts().toStdString()},
                             {"never_end", true},
                             {"chunk_size", 32768},
                             {"chunk_delay", 0.05},
                             {"headers", {{"Content-Type", "video/mp2t"}}}});
    for (const bool given : {false, true}) {
        SCOPED_TRACE(given ? "PIN given" : "PIN refused");
        w->_stop_playback();
        begin_round(given);
        ASSERT_TRUE(w->_handle_url_drop(xt.server_url() + path));
        ASSERT_TRUE(wait_until([&] { return !pins.prompts.isEmpty(); }, 20000));
        EXPECT_EQ(pins.prompts, QStringList{PIN_PROMPT});
        EXPECT_EQ(gets(at_prompt, path), 0) << "fetched before the PIN";
        if (!given) {
            QTest::qWait(1500);
            EXPECT_EQ(gets(xt.http.requests(), path), 0);
            EXPECT_FALSE(w->videoWidget->playback_started.load());
            continue;
        }
        EXPECT_TRUE(started(w->videoWidget)) << "given the PIN, it plays";
        EXPECT_GE(gets(xt.http.requests(), path), 1);
    }
}

// Without protected categories nothing is asked: a typed address plays at once.
TEST_F(LockMedia, WithoutProtectedCategoriesATypedAddressPlays) {
    pins.install(*w);
    open_stream(xt.http.url(S("/free.ts")));
    EXPECT_TRUE(started(w->videoWidget));
    EXPECT_TRUE(pins.prompts.isEmpty());
}

// A saved playlist's row in an open group that is a list holding the account's protected
// stream: libmpv is stopped before it opens that stream, which the account's lists place in
// the protected category; refused the PIN, nothing of it is fetched and the play ends; given
// it, the play goes on. A row whose list holds the account's open stream plays without the
// PIN, and once the account's lists are known, at once.
TEST_F(LockMedia, TheLoadHookJudgesTheEntriesOfASavedPlaylistsList) {
    lock();
    const QString protected_list = xt.http.url(S("/protected.m3u"));
    for (const bool given : {false, true}) {
        SCOPED_TRACE(given ? "PIN given" : "PIN refused");
        w->_stop_playback();
        begin_round(given);
        QSignalSpy refused(w->videoWidget, &MPVWidget::loadRefused);
        w->_play_channel(protected_list, S("Protected List"), nullptr, S("Free"));
        ASSERT_TRUE(wait_until([&] { return !pins.prompts.isEmpty(); }, 20000));
        EXPECT_EQ(refused.count(), 1);
        EXPECT_EQ(pins.prompts, QStringList{PIN_PROMPT});
        EXPECT_GE(gets(at_prompt, S("/protected.m3u")), 1) << "the open row itself was opened";
        EXPECT_EQ(gets(at_prompt, path_of(6)), 0) << "fetched before the PIN";
        if (!given) {
            QTest::qWait(1500);
            EXPECT_EQ(gets(xt.http.requests(), path_of(6)), 0);
            EXPECT_FALSE(w->videoWidget->playback_started.load());
            EXPECT_FALSE(w->_playback->current_channel_name.has_value()) << "the play ended";
            continue;
        }
        EXPECT_TRUE(started(w->videoWidget)) << "given the PIN, it goes on";
        EXPECT_GE(gets(xt.http.requests(), path_of(6)), 1);
    }

    // The open stream: placed by the lookup the first refusal made, then judged at once.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first" : "again");
        w->_stop_playback();
        begin_round(false);
        QSignalSpy refused(w->videoWidget, &MPVWidget::loadRefused);
        w->_play_channel(xt.http.url(S("/open.m3u")), S("Open List"), nullptr, S("Free"));
        EXPECT_TRUE(started(w->videoWidget));
        EXPECT_TRUE(pins.prompts.isEmpty());
        EXPECT_EQ(refused.count(), 0) << "the account's lists were learnt";
        EXPECT_EQ(gets(xt.http.requests(), S("/open.m3u")), 1) << "opened once";
    }
}

// The same in a cell of a grid: the cell's player is judged by the window's lock.
TEST_F(LockMedia, TheLoadHookJudgesACellsEntriesToo) {
    lock();
    w->_enter_multiview_layout(S("2x2"));
    ASSERT_TRUE(w->multiview_active);
    MultiViewCell* cell = w->multiview_widget->cells.at(0);
    for (const bool given : {false, true}) {
        SCOPED_TRACE(given ? "PIN given" : "PIN refused");
        cell->stop_stream();
        begin_round(given);
        cell->player_widget->playback_started = false;
        w->on_channel_selected(0, xt.http.url(S("/protected.m3u")), S("Protected List"), QString(),
                               S("Free"));
        ASSERT_TRUE(wait_until([&] { return !pins.prompts.isEmpty(); }, 20000));
        EXPECT_EQ(gets(at_prompt, path_of(6)), 0) << "fetched before the PIN";
        if (!given) {
            QTest::qWait(1500);
            EXPECT_EQ(gets(xt.http.requests(), path_of(6)), 0);
            EXPECT_TRUE(cell->channel_url.isEmpty()) << "the cell is emptied";
            continue;
        }
        EXPECT_TRUE(started(cell->player_widget));
        EXPECT_GE(gets(xt.http.requests(), path_of(6)), 1);
    }
}

} // namespace

namespace {

// The PIN lasts for its play: carried into the first cell of a grid, what that play expands
// opens there with no prompt, and again in the main player once the grid is left; a cell's
// stream removed ends it, and the same list put in the cell asks again before its protected
// entry is fetched.
TEST_F(LockMedia, ThePinGoesWithItsPlayIntoAGridAndBack) {
    lock();
    const QString list = xt.http.url(S("/protected.m3u"));
    begin_round(true);
    w->_play_channel(list, S("Protected List"), nullptr, S("Free"));
    ASSERT_TRUE(wait_until([&] { return !pins.prompts.isEmpty(); }, 20000));
    ASSERT_TRUE(started(w->videoWidget));

    begin_round(false);
    w->_enter_multiview_layout(S("2x2"));
    ASSERT_TRUE(w->multiview_active);
    MultiViewCell* cell = w->multiview_widget->cells.at(0);
    EXPECT_TRUE(started(cell->player_widget));
    EXPECT_TRUE(pins.prompts.isEmpty()) << "the same play goes on in the cell";
    EXPECT_GE(gets(xt.http.requests(), path_of(6)), 1);

    begin_round(false);
    w->_exit_multiview(true, false);
    ASSERT_FALSE(w->multiview_active);
    EXPECT_TRUE(started(w->videoWidget));
    EXPECT_TRUE(pins.prompts.isEmpty()) << "and back in the main player";
    EXPECT_GE(gets(xt.http.requests(), path_of(6)), 1);

    w->_enter_multiview_layout(S("2x2"));
    ASSERT_TRUE(w->multiview_active);
    cell = w->multiview_widget->cells.at(0);
    ASSERT_TRUE(started(cell->player_widget));
    cell->stop_stream();
    begin_round(false);
    cell->player_widget->playback_started = false;
    w->on_channel_selected(0, list, S("Protected List"), QString(), S("Free"));
    ASSERT_TRUE(wait_until([&] { return !pins.prompts.isEmpty(); }, 20000));
    EXPECT_EQ(gets(at_prompt, path_of(6)), 0) << "fetched before the PIN";
    QTest::qWait(1500);
    EXPECT_EQ(gets(xt.http.requests(), path_of(6)), 0);
}

} // namespace
