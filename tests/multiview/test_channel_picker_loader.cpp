// The channel picker's background loads against files, the loopback HTTP server and the test
// Xtream server: what each load type reports, its failures (redacted), and cancellation.
#include "multiview/channel_picker_load_thread.h"

#include "platform/app_constants.h"

#include "support/test_http_server.h"
#include "support/test_xtream_server.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <mutex>

namespace {

using Json = nlohmann::ordered_json;

// Decodes the literal as UTF-8, so that an expected name such as "Café News" compares by its
// characters.
QString Q(const char* s) {
    return QString::fromUtf8(s);
}

// Everything one loader emitted, gathered on its own thread.
struct Outcome {
    // Counts all three signals together, so a value of 1 beside one set flag proves that the
    // loader reported once and in one way only.
    int emissions = 0;
    QList<Channel> channels;
    QString error;
    QString problem; // the kind of an unusable reply, as the window's workers name it
    Json categories;
    // The flags tell an empty result from none: a load that reports an empty list still sets
    // got_channels.
    bool got_channels = false;
    bool got_error = false;
    bool got_categories = false;
};

// Qt's wait for a thread's end is hidden from a thread checker: the thread passes `lock` after
// its `finished`, and a test that takes `lock` after its wait sees all the thread did.
void pass_at_end(QThread& thread, const std::shared_ptr<std::mutex>& lock) {
    // The direct connection makes the lambda run in the ending thread itself; a queued one would
    // take the lock in the test's thread and order nothing. The lambda shares ownership of the
    // mutex, which so lives as long as the connection.
    QObject::connect(
        &thread, &QThread::finished, &thread, [lock] { std::lock_guard pass(*lock); },
        Qt::DirectConnection);
}

// Connects to every signal before the start, runs the loader to its end and returns a copy of what
// was gathered. With cancel_first the loader is cancelled before its thread exists.
Outcome run(ChannelPickerLoadThread& loader, bool cancel_first = false) {
    // Shared, because the connected lambdas stay with the loader, which belongs to the caller and
    // outlives this function.
    auto out = std::make_shared<Outcome>();
    auto mutex = std::make_shared<std::mutex>();
    pass_at_end(loader, mutex);
    // The loader object belongs to the test's thread, which sits in wait() and runs no event loop.
    // A queued slot would not be called before the outcome is read, so all three connections are
    // direct and write from the loader's thread.
    QObject::connect(
        &loader, &ChannelPickerLoadThread::finished_loading, &loader,
        [out, mutex](const QList<Channel>& c) {
            std::lock_guard lock(*mutex);
            ++out->emissions;
            out->got_channels = true;
            out->channels = c;
        },
        Qt::DirectConnection);
    QObject::connect(
        &loader, &ChannelPickerLoadThread::error_occurred, &loader,
        [out, mutex](const QString& e, const QString& problem) {
            std::lock_guard lock(*mutex);
            ++out->emissions;
            out->got_error = true;
            out->error = e;
            out->problem = problem;
        },
        Qt::DirectConnection);
    QObject::connect(
        &loader, &ChannelPickerLoadThread::categories_loaded, &loader,
        [out, mutex](const Json& c) {
            std::lock_guard lock(*mutex);
            ++out->emissions;
            out->got_categories = true;
            out->categories = c;
        },
        Qt::DirectConnection);
    if (cancel_first)
        loader.cancel();
    loader.start();
    // EXPECT and not ASSERT, since an ASSERT returns without a value and so cannot stand in a
    // function that returns one. The bound keeps a stuck loader from hanging the test for good.
    EXPECT_TRUE(loader.wait(60000));
    // Taken only after the wait, which completes the order that pass_at_end sets up.
    std::lock_guard lock(*mutex);
    return *out;
}

// The suffix is put behind the server address, so a test can hand over an account with one or more
// trailing slashes.
Json account_of(const TestXtreamServer& xt, const QString& suffix = QString()) {
    return {{"name", "Acc"},
            {"server", (xt.server_url() + suffix).toStdString()},
            {"username", xt.username.toStdString()},
            {"password", xt.password.toStdString()}};
}

// The file is closed when f goes out of scope, so the bytes are written out by the time the caller
// has the path.
QString write_file(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

// The first entry has a logo, a group and a name with a two-byte character (C3 A9 is é). The
// second has a name and an address only.
const QByteArray PLAYLIST = "#EXTM3U\n"
                            "#EXTINF:-1 tvg-logo=\"http://logo/a.png\" group-title=\"News\","
                            "Caf\xC3\xA9 News\n"
                            "http://example.invalid/a.ts\n"
                            "#EXTINF:-1,Plain\n"
                            "http://example.invalid/b.ts\n";

TEST(ChannelPickerLoader, FileLoadsWithInvalidUtf8Dropped) {
    QTemporaryDir dir;
    QByteArray bytes = PLAYLIST;
    // FF can stand nowhere in UTF-8, and C3 opens a two-byte character that the line's end cuts
    // short. Dropping both gives "Plain" again. The literal is split because the "a" after \xFF
    // would otherwise be read as a further hex digit.
    bytes.replace("Plain", "Pl\xFF"
                           "ain\xC3");
    ChannelPickerLoadThread loader(Q("m3u_file"), write_file(dir, Q("list.m3u"), bytes));
    const Outcome out = run(loader);
    ASSERT_TRUE(out.got_channels);
    EXPECT_EQ(out.emissions, 1);
    ASSERT_EQ(out.channels.size(), 2);
    EXPECT_EQ(out.channels[0].name, Q("Café News"));
    EXPECT_EQ(out.channels[0].category, Q("News"));
    EXPECT_EQ(out.channels[0].logo, Q("http://logo/a.png"));
    EXPECT_EQ(out.channels[1].name, Q("Plain"));
}

TEST(ChannelPickerLoader, UnreadableFilesFail) {
    QTemporaryDir dir;
    // Gives the third path below a regular file where a directory should be. The other two are a
    // file that does not exist and a directory.
    const QString regular = write_file(dir, Q("plain"), "x");
    for (const QString& path :
         {dir.filePath(Q("missing.m3u")), dir.path(), regular + Q("/under-a-file.m3u")}) {
        ChannelPickerLoadThread loader(Q("m3u_file"), path);
        const Outcome out = run(loader);
        EXPECT_TRUE(out.got_error) << path.toStdString();
        EXPECT_EQ(out.emissions, 1);
        EXPECT_FALSE(out.error.isEmpty());
    }
}

TEST(ChannelPickerLoader, UrlDownloadDecodesAndSendsItsUserAgent) {
    TestHttpServer server;
    // Plain text without a charset: valid UTF-8 stays UTF-8.
    server.set_route(Q("/list.m3u"), {{"body", PLAYLIST.toStdString()},
                                      {"headers", {{"Content-Type", "text/plain"}}}});
    // A lone E9 is é in Latin-1 but not valid UTF-8, so the body goes in as base64, as JSON text
    // could not carry it. The name can come out right only if the loader falls back from UTF-8 for
    // this reply.
    server.set_route(
        Q("/latin.m3u"),
        {{"body_b64", QByteArray(PLAYLIST).replace("\xC3\xA9", "\xE9").toBase64().toStdString()},
         {"headers", {{"Content-Type", "text/plain"}}}});
    server.set_route(Q("/page.html"), {{"body", "<html><body>Not a list</body></html>"},
                                       {"headers", {{"Content-Type", "text/html"}}}});
    for (const char* path : {"/list.m3u", "/latin.m3u"}) {
        ChannelPickerLoadThread loader(Q("m3u_url"), server.url(Q(path)));
        const Outcome out = run(loader);
        ASSERT_TRUE(out.got_channels) << path << " " << out.error.toStdString();
        ASSERT_EQ(out.channels.size(), 2);
        EXPECT_EQ(out.channels[0].name, Q("Café News")) << path;
    }
    // A web page is no playlist, by the check the window's own downloads use.
    ChannelPickerLoadThread page(Q("m3u_url"), server.url(Q("/page.html")));
    const Outcome html = run(page);
    EXPECT_FALSE(html.got_channels);
    ASSERT_TRUE(html.got_error);
    // The reply has status 200, so this error comes from what was sent and not from the HTTP
    // status.
    EXPECT_EQ(html.error, Q("The server did not return a playlist"));

    const Json requests = server.requests();
    // Two lists and one page, each fetched exactly once. None of these loaders was given a
    // User-Agent, so the default is expected.
    ASSERT_EQ(requests.size(), 3u);
    for (const Json& r : requests)
        EXPECT_EQ(r["headers"].value("User-Agent", ""), "Mozilla/5.0");
}

TEST(ChannelPickerLoader, UrlFailuresAreRedacted) {
    TestHttpServer server;
    server.set_route(Q("/gone.m3u"), {{"status", 404}, {"body", "missing"}});
    // The query carries a user name and a password. The message may name the host's path, but
    // neither of those two values.
    ChannelPickerLoadThread loader(
        Q("m3u_url"), server.url(Q("/gone.m3u?username=alice&password=s3cret&type=m3u")));
    const Outcome out = run(loader);
    ASSERT_TRUE(out.got_error);
    EXPECT_TRUE(out.error.startsWith(Q("404 Client Error: "))) << out.error.toStdString();
    EXPECT_TRUE(out.error.contains(Q(" for url: "))) << out.error.toStdString();
    EXPECT_TRUE(out.error.contains(Q("/gone.m3u"))) << out.error.toStdString();
    EXPECT_FALSE(out.error.contains(Q("s3cret"))) << out.error.toStdString();
    EXPECT_FALSE(out.error.contains(Q("alice"))) << out.error.toStdString();

    // An address without a scheme, a scheme that is not HTTP, and a port out of range: the added
    // digit turns a port such as 45678 into 145678, above the limit of 65535. Only the failure is
    // checked here, not its wording.
    for (const QString& url : {Q("no-scheme/list.m3u"), Q("ftp://127.0.0.1/list.m3u"),
                               server.url(Q("/x")).replace(Q("127.0.0.1:"), Q("127.0.0.1:1"))}) {
        ChannelPickerLoadThread bad(Q("m3u_url"), url);
        const Outcome o = run(bad);
        EXPECT_TRUE(o.got_error) << url.toStdString();
    }
}

TEST(ChannelPickerLoader, XtreamCategoriesAskTheServerOnce) {
    TestXtreamServer xt;
    // The three slashes must be gone from the request, which is why the path is compared from its
    // very first character below.
    ChannelPickerLoadThread loader(Q("xtream_categories"), QString(), account_of(xt, Q("///")));
    const Outcome out = run(loader);
    ASSERT_TRUE(out.got_categories) << out.error.toStdString();
    EXPECT_EQ(out.emissions, 1);
    // The categories are handed on just as the server sent them, with nothing added or left out.
    EXPECT_EQ(out.categories, TestXtreamServer::fixture(Q("get_live_categories")));

    const Json requests = xt.http.requests();
    ASSERT_EQ(requests.size(), 1u);
    const QString path = QString::fromStdString(requests[0]["path"].get<std::string>());
    EXPECT_TRUE(path.startsWith(Q("/player_api.php?"))) << path.toStdString();
    // No account road given: the fixed client identity.
    EXPECT_EQ(requests[0]["headers"].value("User-Agent", ""), XTREAM_USER_AGENT.toStdString());
    const Json api = xt.api_requests();
    ASSERT_EQ(api.size(), 1u);
    // The query is compared as a list of decoded pairs, so the order counts too. The space, the @
    // and the slash in the account have to survive the encoding.
    EXPECT_EQ(api[0]["query"], Json::parse(R"([["username","user one"],["password","p@ss/word"],
                                                ["action","get_live_categories"]])"));
}

TEST(ChannelPickerLoader, EmptyAndBadCategoryReplies) {
    TestXtreamServer xt;
    // Each of these is an empty or zero value in JSON, and all of them count as "no categories"
    // and not as an error. An object with members is different and fails below.
    for (const char* body : {"null", "[]", "false", "{}", "0", "\"\""}) {
        xt.set_raw_answer(Q("get_live_categories"), Q(body));
        ChannelPickerLoadThread loader(Q("xtream_categories"), QString(), account_of(xt));
        const Outcome out = run(loader);
        ASSERT_TRUE(out.got_categories) << body;
        EXPECT_EQ(out.categories, Json::array()) << body;
    }
    // Not JSON (a web page, a number no double holds), an error status, and a value that is
    // no list of categories.
    struct Bad {
        const char* body;
        int status;
        const char* starts;  // the error's beginning
        const char* problem; // what the window's own roads call it
    };
    // The same start of the message covers four kinds of unreadable reply, and only the problem
    // tells them apart. An error status leaves the problem empty. The refused login comes with
    // status 200, so it can be known only from its body. Where starts is empty the check on the
    // message's beginning passes for any text.
    for (const Bad& c :
         {Bad{"<html>oops</html>", 200, "The answer is not JSON: ", "XtreamWebPage"},
          Bad{"[{\"category_id\": 1e999}]", 200, "The answer is not JSON: ", "XtreamNotData"},
          Bad{"", 200, "The answer is not JSON: ", "XtreamEmpty"},
          Bad{"[{\"category_id\": 1", 200, "The answer is not JSON: ", "XtreamCutOff"},
          Bad{"[]", 500, "500 Server Error: ", ""}, Bad{"{\"a\": 1}", 200, "", "XtreamNotAList"},
          Bad{"{\"user_info\": {\"auth\": 0}}", 200, "", "XtreamRefused"}}) {
        xt.set_raw_answer(Q("get_live_categories"), Q(c.body), c.status);
        ChannelPickerLoadThread loader(Q("xtream_categories"), QString(), account_of(xt));
        const Outcome out = run(loader);
        ASSERT_TRUE(out.got_error) << c.body;
        // The message may hold the request's address, so the password is looked for both plain and
        // percent-encoded, and the user name with its space written as %20 and as a plus.
        EXPECT_FALSE(out.error.contains(Q("p@ss"))) << out.error.toStdString();
        EXPECT_FALSE(out.error.contains(Q("p%40ss"))) << out.error.toStdString();
        EXPECT_FALSE(out.error.contains(Q("user%20one"))) << out.error.toStdString();
        EXPECT_FALSE(out.error.contains(Q("user+one"))) << out.error.toStdString();
        EXPECT_TRUE(out.error.startsWith(Q(c.starts))) << out.error.toStdString();
        EXPECT_EQ(out.problem, Q(c.problem)) << c.body;
    }
}

TEST(ChannelPickerLoader, XtreamStreamsBecomeChannels) {
    TestXtreamServer xt;
    // The first row has its own extension. The second has its id as a string and neither name nor
    // extension. The third has no id, so no address can be built for it and it is left out: three
    // rows give two channels.
    xt.set_answer(Q("get_live_streams"), Json::parse(R"([{"stream_id": 12, "name": "Twelve",
                                   "container_extension": "ts"},
                                  {"stream_id": "13", "stream_icon": "http://logo/13.png"},
                                  {"name": "No id"}])"));
    // The last argument is the account's road: its User-Agent, no proxy setting, and the extension
    // for rows that name none.
    ChannelPickerLoadThread loader(Q("xtream_streams"), QString(), account_of(xt, Q("/")),
                                   Json("7"), {Q("Acc Agent/1.0"), std::nullopt, Q("m3u8")});
    const Outcome out = run(loader);
    ASSERT_TRUE(out.got_channels) << out.error.toStdString();
    ASSERT_EQ(out.channels.size(), 2);
    // The address the catalogue plays: the live path, the row's or the window's extension.
    const QString base = xt.server_url() + Q("/live/user%20one/p%40ss%2Fword/");
    // The row's own ts wins over the m3u8 given to the loader, which only the second channel
    // takes.
    EXPECT_EQ(out.channels[0].url, base + Q("12.ts"));
    EXPECT_EQ(out.channels[0].name, Q("Twelve"));
    // Logo and category are empty but not null, while tvg_id is null. Code that tells the two
    // apart depends on this, so both halves are checked.
    EXPECT_TRUE(out.channels[0].logo.isEmpty());
    EXPECT_FALSE(out.channels[0].logo.isNull());
    EXPECT_EQ(out.channels[0].category, Q(""));
    EXPECT_FALSE(out.channels[0].category.isNull());
    EXPECT_TRUE(out.channels[0].tvg_id.isNull());
    EXPECT_EQ(out.channels[1].url, base + Q("13.m3u8"));
    EXPECT_EQ(out.channels[1].name, Q("Unknown"));
    EXPECT_EQ(out.channels[1].logo, Q("http://logo/13.png"));

    const Json api = xt.api_requests();
    ASSERT_EQ(api.size(), 1u);
    // The category id goes last, behind the action, and the JSON string "7" is sent without its
    // quotes.
    EXPECT_EQ(api[0]["query"], Json::parse(R"([["username","user one"],["password","p@ss/word"],
                                                ["action","get_live_streams"],
                                                ["category_id","7"]])"));
    EXPECT_EQ(xt.http.requests()[0]["headers"].value("User-Agent", ""), "Acc Agent/1.0");
}

TEST(ChannelPickerLoader, StreamRepliesThatAreNoListOfRecordsFail) {
    TestXtreamServer xt;
    // An empty list and null are good answers: the load succeeds and reports no channels.
    for (const char* body : {"[]", "null"}) {
        xt.set_raw_answer(Q("get_live_streams"), Q(body));
        ChannelPickerLoadThread loader(Q("xtream_streams"), QString(), account_of(xt), Json(1));
        const Outcome out = run(loader);
        ASSERT_TRUE(out.got_channels) << body;
        EXPECT_TRUE(out.channels.isEmpty());
    }
    // One element that is not a record spoils the whole reply: in the third case the good first
    // row is not reported either. The last body is no JSON at all and gets another problem.
    for (const auto& [body, problem] : std::vector<std::pair<const char*, const char*>>{
             {"{\"a\": 1}", "XtreamNotAList"},
             {"[1, 2]", "XtreamNotAList"},
             {"[{\"stream_id\": 1}, \"x\"]", "XtreamNotAList"},
             {"nope", "XtreamNotData"}}) {
        xt.set_raw_answer(Q("get_live_streams"), Q(body));
        ChannelPickerLoadThread loader(Q("xtream_streams"), QString(), account_of(xt), Json(1));
        const Outcome out = run(loader);
        EXPECT_TRUE(out.got_error) << body;
        EXPECT_EQ(out.emissions, 1) << body;
        EXPECT_EQ(out.problem, Q(problem)) << body;
    }
}

TEST(ChannelPickerLoader, CancelledLoadsEmitNothing) {
    TestXtreamServer xt;
    // Cancelled before the start: no request at all.
    ChannelPickerLoadThread early(Q("xtream_categories"), QString(), account_of(xt));
    // The cancel comes before start(), so the thread still runs but has to see the flag before it
    // asks the server anything.
    EXPECT_EQ(run(early, true).emissions, 0);
    EXPECT_TRUE(xt.http.requests().empty());

    // Cancelled while the request waits: it ends early and reports nothing, not even an error.
    for (const char* action : {"get_live_categories", "get_live_streams"}) {
        xt.set_action(Q(action), TestXtreamServer::slow(5, Json::array()));
        // The category id is passed for both types, though only the streams request has a use for
        // it.
        ChannelPickerLoadThread loader(action == std::string("get_live_categories")
                                           ? Q("xtream_categories")
                                           : Q("xtream_streams"),
                                       QString(), account_of(xt), Json(1));
        // Atomic, because the direct slots count in the loader's thread, and shared, because their
        // lambdas hold it for as long as the loader lives.
        auto emissions = std::make_shared<std::atomic<int>>(0);
        auto ended = std::make_shared<std::mutex>();
        pass_at_end(loader, ended);
        // Errors are counted as well, since a broken-off request could easily be reported as a
        // failed one. The slot takes only the first of the signal's two arguments, which Qt
        // allows.
        QObject::connect(
            &loader, &ChannelPickerLoadThread::error_occurred, &loader,
            [emissions](const QString&) { ++*emissions; }, Qt::DirectConnection);
        QObject::connect(
            &loader, &ChannelPickerLoadThread::categories_loaded, &loader,
            [emissions](const Json&) { ++*emissions; }, Qt::DirectConnection);
        QObject::connect(
            &loader, &ChannelPickerLoadThread::finished_loading, &loader,
            [emissions](const QList<Channel>&) { ++*emissions; }, Qt::DirectConnection);
        loader.start();
        // Gives the request time to reach the server, so that the cancel meets a load that is
        // waiting for its answer and not one that has yet to begin.
        QThread::msleep(300);
        loader.cancel();
        // The loader has to end within three seconds of the cancel.
        EXPECT_TRUE(loader.wait(3000)) << action;
        std::lock_guard seen(*ended);
        EXPECT_EQ(*emissions, 0) << action;
    }
    xt.http.release_stalls();
}

TEST(ChannelPickerLoader, UnknownTypeEndsSilently) {
    QTemporaryDir dir;
    // The file is a good playlist, so the silence can come only from the type, which the loader
    // does not know.
    ChannelPickerLoadThread loader(Q("m3u_other"), write_file(dir, Q("l.m3u"), PLAYLIST));
    EXPECT_EQ(run(loader).emissions, 0);
}

TEST(ChannelPickerLoader, AccountPartsTolerateMissingMembers) {
    // nullptr becomes a JSON null, which is not even an object, and still gives empty parts.
    const auto none = channel_picker::account_parts(nullptr);
    EXPECT_TRUE(none.server.isEmpty());
    EXPECT_TRUE(none.username.isEmpty());
    // Trailing slashes are cut until nothing is left, a user name of one space is kept untrimmed,
    // and the number 5 is turned into the text "5".
    const auto slashes =
        channel_picker::account_parts({{"server", "///"}, {"username", " "}, {"password", 5}});
    EXPECT_TRUE(slashes.server.isEmpty());
    EXPECT_EQ(slashes.username, Q(" "));
    EXPECT_EQ(slashes.password, Q("5"));
    // An account saved with host and port only is asked at its web address.
    EXPECT_EQ(channel_picker::account_parts({{"server", "provider.com:8080/"}}).server,
              Q("http://provider.com:8080"));
}

} // namespace
