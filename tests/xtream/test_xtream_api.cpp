// The Xtream server interface without widgets: server text, query and stream URL forms, the
// request against the test Xtream server (order, encoding, headers, proxy, failures), and the
// catalogue records built from answers.
#include "xtream/xtream_api.h"

#include "base/debug.h"
#include "base/reply_json.h"

#include "support/test_http_server.h"
#include "support/test_xtream_server.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

QString Q(const char* s) {
    return QString::fromUtf8(s);
}

// Fills a snapshot with the test server's own address and credentials and marks it configured. The
// username holds a space and the password holds "@" and "/", so requests built from it also
// exercise the encoding. No proxy is set here; the proxy test adds its own.
xtream::RequestSnapshot account_of(const TestXtreamServer& xt) {
    xtream::RequestSnapshot s;
    s.configured = true;
    s.server = xt.server_url();
    s.username = xt.username;
    s.password = xt.password;
    s.user_agent = Q("TestAgent/1.0");
    return s;
}

// Runs the call and turns its outcome into text: the what() of a std::exception, or the marker
// "(no error)" when it returned normally. A failure test can therefore search the message, and a
// call that wrongly succeeds fails the search.
std::string error_of(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(XtreamServerText, Normalisation) {
    const std::pair<std::optional<QString>, QString> cases[] = {
        {std::nullopt, Q("")},
        {Q(""), Q("")},
        {Q("  host.example:8080/  "), Q("http://host.example:8080")},
        {Q("https://h.example///"), Q("https://h.example")},
        {Q("   "), Q("")},
        {Q("///"), Q("")},
        {Q("http://"), Q("")}, // a scheme alone names no server
        {Q("HTTPS:///"), Q("")},
        {Q("HTTP://Host"), Q("http://Host")},
        {Q(" Https://h.example:8443/ "), Q("https://h.example:8443")},
        {Q("http://h/p a/"), Q("http://h/p a")},
        // Host and port as the account form asks for them: a host is no scheme.
        {Q("127.0.0.1:18300"), Q("http://127.0.0.1:18300")},
        {Q("provider.com:8080"), Q("http://provider.com:8080")},
        {Q("httpbin.example:80"), Q("http://httpbin.example:80")},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(xtream::normalize_server(in), out) << in.value_or(Q("<absent>")).toStdString();
}

TEST(XtreamQuery, OrderOverridesEncodingAndMasking) {
    // The extra "action" replaces the value already there and leaves its key in third place, so
    // four keys come out rather than five. The keys are compared as a list because ordered_json
    // keeps insertion order and the query is sent in that order.
    const Json p = xtream::request_params(Q("u"), Q("pw"), Q("get_series_info"),
                                          {{"series_id", "7"}, {"action", "other"}});
    std::vector<std::string> keys;
    for (const auto& [k, v] : p.items())
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"username", "password", "action", "series_id"}));
    EXPECT_EQ(p["action"], "other");

    // A space has to become %20, and "&", "=" and "/" in the password must be escaped, or the
    // password would split into further parameters. The number 5 is written without quotes as n=5.
    const Json creds = xtream::request_params(Q("user one"), Q("p&ss=/x"), Q("a"), {{"n", 5}});
    EXPECT_EQ(xtream::encode_query(creds),
              Q("username=user%20one&password=p%26ss%3D%2Fx&action=a&n=5"));
    // The text meant for the log must hide the username as well as the password.
    const QString shown = xtream::describe_params(creds);
    EXPECT_FALSE(shown.contains(Q("p&ss"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(Q("user one"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(Q("\"password\":\"***\""))) << shown.toStdString();
}

TEST(XtreamStreamUrl, FormsOfEachKind) {
    // An extension given with the item wins. Without one, live takes live_ext and then "ts", while
    // vod takes "mp4" even though live_ext says "ts". An id gives the same path as a number or as
    // text, the slash ending the server is not doubled, and an unknown kind such as "radio" gives
    // an empty URL.
    struct Case {
        const char* kind;
        Json id;
        const char* ext;
        const char* live_ext;
        const char* url;
    } cases[] = {
        {"live", 101, "", "m3u8", "http://h:1/live/u/p/101.m3u8"},
        {"live", 101, "ts", "m3u8", "http://h:1/live/u/p/101.ts"},
        {"live", "101", "", "", "http://h:1/live/u/p/101.ts"},
        {"vod", 55, "", "ts", "http://h:1/movie/u/p/55.mp4"},
        {"series", 9, "mkv", "ts", "http://h:1/series/u/p/9.mkv"},
        {"radio", 1, "", "ts", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(xtream::build_stream_url(Q("http://h:1/"), Q("u"), Q("p"), Q(c.kind), c.id,
                                           Q(c.ext), Q(c.live_ext)),
                  Q(c.url))
            << c.kind;
    // Credentials are path segments of their own, whatever they hold.
    EXPECT_EQ(xtream::build_stream_url(Q("http://h"), Q("user one"), Q("p@ss/word"), Q("live"), 1,
                                       Q(""), Q("ts")),
              Q("http://h/live/user%20one/p%40ss%2Fword/1.ts"));
    // An account stored before the form put the scheme in front still gets a web address.
    EXPECT_EQ(xtream::build_stream_url(Q("provider.com:8080"), Q("u"), Q("p"), Q("vod"), 7, Q(""),
                                       Q("ts")),
              Q("http://provider.com:8080/movie/u/p/7.mp4"));
}

TEST(XtreamRequest, SendsTheAccountsQueryAndUserAgent) {
    TestXtreamServer xt;
    ASSERT_TRUE(xt.http.running());
    const Json answer = xtream::request(account_of(xt), Q("get_series_info"), {{"series_id", "7"}});
    EXPECT_EQ(answer, TestXtreamServer::fixture(Q("get_series_info")));
    // The server reports the query as a list of decoded pairs, so this one comparison checks the
    // order as well as the round trip of the space, "@" and "/".
    const Json reqs = xt.api_requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0]["query"], Json::parse(R"([["username","user one"],["password","p@ss/word"],
                                                ["action","get_series_info"],["series_id","7"]])"));
    EXPECT_EQ(xt.http.requests()[0]["headers"]["User-Agent"], "TestAgent/1.0");
}

// The test runs with debug output on.
TEST(XtreamRequest, DebugLinesCarryNoCredentials) {
    // With debug output off nothing would be captured, and the searches for credentials below
    // would prove nothing.
    ASSERT_TRUE(debug_enabled());
    TestXtreamServer xt;
    testing::internal::CaptureStdout();
    xtream::request(account_of(xt), Q("get_vod_info"), {{"vod_id", "55"}});
    // This URL holds both credentials in their encoded form, so they have to be masked on the way
    // through debug_print. That is why the loop below looks for the encoded spellings as well as
    // the plain ones.
    const QString url = xtream::build_stream_url(xt.server_url(), xt.username, xt.password,
                                                 Q("vod"), 55, Q("mkv"), Q("ts"));
    debug_print(xtream::stream_url_debug_lead(Q("vod")) + url);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Xtream request: "), std::string::npos) << out;
    EXPECT_NE(out.find("Xtream movie URL: "), std::string::npos) << out;
    for (const char* secret : {"user one", "user%20one", "p@ss", "p%40ss"})
        EXPECT_EQ(out.find(secret), std::string::npos) << secret << " in " << out;
}

TEST(XtreamRequest, GoesThroughTheAccountsProxy) {
    TestXtreamServer xt;
    TestHttpServer::Options o;
    o.proxy = true;
    TestHttpServer proxy(o);
    ASSERT_TRUE(proxy.running());
    xtream::RequestSnapshot s = account_of(xt);
    // The proxies are keyed by URL scheme, and both keys point at the same test proxy. The proxy's
    // own record of the request is the evidence here; the answer is not examined.
    s.proxies =
        std::map<QString, QString>{{Q("http"), proxy.base_url()}, {Q("https"), proxy.base_url()}};
    xtream::request(s, Q("get_live_categories"));
    ASSERT_EQ(proxy.requests().size(), 1u);
    EXPECT_EQ(proxy.requests()[0].value("proxied", false), true);
}

TEST(XtreamRequest, FailuresCarryNoCredentials) {
    TestXtreamServer xt;
    const xtream::RequestSnapshot s = account_of(xt);

    // A default snapshot is not configured, and the request is refused with this fixed message.
    EXPECT_EQ(error_of([] { xtream::request({}, Q("get_live_categories")); }),
              "Xtream account is not configured");

    // From here on, each step replaces the answer of the same action and asks again, so the order
    // of the set and request pairs matters.
    xt.set_action(Q("get_vod_info"), TestXtreamServer::failing(404));
    const std::string e404 = error_of([&] { xtream::request(s, Q("get_vod_info")); });
    EXPECT_NE(e404.find("404"), std::string::npos) << e404;

    xt.set_action(Q("get_vod_info"), TestXtreamServer::failing(500));
    const std::string e500 = error_of([&] { xtream::request(s, Q("get_vod_info")); });
    EXPECT_NE(e500.find("500"), std::string::npos) << e500;

    xt.set_raw_answer(Q("get_vod_info"), Q("<html>login</html>"));
    const std::string html = error_of([&] { xtream::request(s, Q("get_vod_info")); });
    EXPECT_NE(html.find("not JSON"), std::string::npos) << html;

    xt.set_raw_answer(Q("get_vod_info"), Q(""));
    EXPECT_NE(error_of([&] { xtream::request(s, Q("get_vod_info")); }).find("not JSON"),
              std::string::npos);

    // An empty list is a valid answer and comes back as it is, unlike the empty body just before
    // it.
    xt.set_answer(Q("get_vod_info"), Json::array());
    EXPECT_EQ(xtream::request(s, Q("get_vod_info")), Json::array());

    // The server holds its answer back for 30 while the call allows 1.0, so the request must give
    // up with an error instead of waiting for the object.
    xt.set_action(Q("get_vod_info"), TestXtreamServer::slow(30, Json::object()));
    const std::string stall = error_of([&] { xtream::request(s, Q("get_vod_info"), {}, 1.0); });
    xt.http.release_stalls();
    EXPECT_NE(stall, "(no error)");

    // Messages from an HTTP status, an unreadable body and a stall arise in different ways, so
    // each is searched for both the plain and the encoded credentials.
    for (const std::string& e : {e404, e500, html, stall}) {
        EXPECT_EQ(e.find("user one"), std::string::npos) << e;
        EXPECT_EQ(e.find("user%20one"), std::string::npos) << e;
        EXPECT_EQ(e.find("p%40ss"), std::string::npos) << e;
        EXPECT_EQ(e.find("p@ss"), std::string::npos) << e;
    }
}

TEST(XtreamRequest, FiftyMegabytesOfCategories) {
    TestXtreamServer xt;
    QTemporaryDir dir;
    const QString path = dir.filePath(Q("big.json"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[");
    const QByteArray pad(400, 'x');
    int n = 0;
    // Each record takes about 440 bytes, so passing 50 MiB needs roughly 118,000 of them. Ids
    // start at n + 1 because a numeric id of 0 is dropped by normalize_categories, which would
    // leave the final count one short.
    for (; f.size() < 50 * 1024 * 1024; ++n)
        f.write((n ? "," : "") + QByteArray(R"({"category_id":)") + QByteArray::number(n + 1) +
                R"(,"category_name":"C )" + pad + R"("})");
    f.write("]");
    f.close();
    // The answer is served from the file on disk, so the temporary folder has to live until the
    // request has finished.
    xt.set_action(Q("get_live_categories"), {{"body_file", path.toStdString()}});
    const Json cats =
        xtream::normalize_categories(xtream::request(account_of(xt), Q("get_live_categories")));
    EXPECT_EQ(cats.size(), static_cast<size_t>(n));
}

TEST(XtreamReply, UnreadableBodiesAreToldApart) {
    // Leading white space does not count when a body is classified. Text that ends inside an open
    // value is CutOff, as with "[1, 2", whereas a complete value followed by more, as with "[1,
    // 2]]", is NotData.
    const std::pair<const char*, xtream::ReplyProblem> cases[] = {
        {"", xtream::ReplyProblem::Empty},
        {"  \r\n", xtream::ReplyProblem::Empty},
        {"<html>login</html>", xtream::ReplyProblem::WebPage},
        {"\n <!DOCTYPE html>", xtream::ReplyProblem::WebPage},
        {R"([{"category_id": "1", "categ)", xtream::ReplyProblem::CutOff},
        {"[1, 2", xtream::ReplyProblem::CutOff},
        {"nope", xtream::ReplyProblem::NotData},
        {"[1, 2]]", xtream::ReplyProblem::NotData},
    };
    // The reader and the mapping request() uses, as request() uses them.
    const auto told = [](const QByteArray& body) -> std::optional<xtream::ReplyProblem> {
        // Gives the problem for a body that cannot be read, or no value when the reader accepts
        // it.
        try {
            (void)read_reply_json(body);
        } catch (const ReplyJsonError& e) {
            return xtream::reply_problem_of(e.fault());
        }
        return std::nullopt;
    };
    for (const auto& [body, problem] : cases)
        EXPECT_EQ(told(QByteArray(body)), problem) << body;
    // These 300 nested arrays are well formed, yet they are refused: the reader limits the depth
    // of nesting.
    EXPECT_EQ(told(QByteArray(300, '[') + QByteArray(300, ']')), xtream::ReplyProblem::NotData);
    EXPECT_EQ(told("[1, 2]"), std::nullopt);
    // The name of a problem has to lead back to the same problem, and a name that belongs to none
    // gives no value.
    for (auto p : {xtream::ReplyProblem::Empty, xtream::ReplyProblem::Refused,
                   xtream::ReplyProblem::NotAList})
        EXPECT_EQ(xtream::reply_problem_of_kind(xtream::reply_problem_kind(p)), p);
    EXPECT_EQ(xtream::reply_problem_of_kind(Q("HTTPError")), std::nullopt);
}

TEST(XtreamCategories, Normalisation) {
    const Json answer = Json::parse(R"([
        {"category_id": 0, "category_name": "zero"},
        {"category_id": "", "category_name": "empty"},
        {"category_id": "  ", "category_name": "blank"},
        {"category_id": "0", "category_name": " Text zero "},
        {"category_id": 12, "category_name": ""},
        {"category_id": 12, "category_name": null},
        {"category_name": "no id"}
    ])");
    // The numeric 0, the empty and blank ids and the missing id are dropped, but the text "0" is a
    // real id and stays. The number 12 becomes the text "12", an empty or null name becomes
    // "Category 12", and repeated ids are not merged.
    EXPECT_EQ(xtream::normalize_categories(answer), Json::parse(R"([
        {"id": "0", "name": "Text zero"},
        {"id": "12", "name": "Category 12"},
        {"id": "12", "name": "Category 12"}
    ])"));
    // An answer that is no list is never an empty list; a refused login says so.
    const auto problem_of = [](const Json& a) {
        try {
            xtream::normalize_categories(a);
        } catch (const xtream::ReplyError& e) {
            return std::optional<xtream::ReplyProblem>(e.problem);
        }
        return std::optional<xtream::ReplyProblem>();
    };
    // Only a user_info whose auth is 0, as a number or as text, counts as a refused login.
    // Accepted credentials, an empty user_info or a null answer are all NotAList.
    EXPECT_EQ(problem_of(Json::object({{"user_info", {}}})), xtream::ReplyProblem::NotAList);
    EXPECT_EQ(problem_of(nullptr), xtream::ReplyProblem::NotAList);
    EXPECT_EQ(problem_of(Json::parse(R"({"user_info": {"auth": 0}})")),
              xtream::ReplyProblem::Refused);
    EXPECT_EQ(problem_of(Json::parse(R"({"user_info": {"auth": "0"}})")),
              xtream::ReplyProblem::Refused);
    EXPECT_EQ(problem_of(Json::parse(R"({"user_info": {"auth": 1}})")),
              xtream::ReplyProblem::NotAList);
    EXPECT_THROW(xtream::build_items(Json::object(), Q("live"), nullptr), xtream::ReplyError);
    // A list with a wrongly typed entry or name fails as a whole; the bad entry is not skipped.
    EXPECT_THROW(xtream::normalize_categories(Json::parse(R"([1])")), std::runtime_error);
    EXPECT_THROW(
        xtream::normalize_categories(Json::parse(R"([{"category_id": 1, "category_name": 5}])")),
        std::runtime_error);
}

TEST(XtreamItems, RecordsOfEachKind) {
    // Counts how often a URL is asked for. It must still be 1 after all three kinds, which shows
    // that only the live record builds its URL up front.
    int urls = 0;
    auto live_url = [&](const Json& id, const QString& ext) {
        ++urls;
        return Q("L/") + QString::fromStdString(id.dump()) + Q(".") + ext;
    };
    // Of the four entries only stream 88 survives: the id 0, the bare text and the entry without
    // an id are skipped. Its blank name is replaced by the kind and id, "Vod 88".
    const Json film = xtream::build_items(
        Json::parse(R"([{"stream_id": 88, "name": "   "}, {"stream_id": 0}, "x", {"name": "n"}])"),
        Q("vod"), live_url);
    ASSERT_EQ(film.size(), 1u);
    EXPECT_EQ(film[0], Json::parse(R"({"name": "Vod 88", "url": "", "logo": "", "kind": "vod",
        "stream_id": 88, "id": 88, "meta": {"stream_id": 88, "ext": ""}, "ext": ""})"));

    // A series keeps its id as the text it came in, under "id" and in meta, and its stream_id is
    // null. The row made from it leaves out ext and tvg_id, and a null account adds no account
    // key.
    const Json series = xtream::build_items(
        Json::parse(R"([{"series_id": "7", "name": "S", "cover": "http://c/7.jpg"}])"), Q("series"),
        live_url);
    EXPECT_TRUE(series[0]["stream_id"].is_null());
    EXPECT_EQ(series[0]["id"], "7");
    EXPECT_EQ(series[0]["logo"], "http://c/7.jpg");
    EXPECT_EQ(series[0]["meta"], Json::parse(R"({"series_id": "7"})"));
    const Json sm = xtream::row_meta(series[0], "Drama", nullptr);
    EXPECT_FALSE(sm.contains("ext"));
    EXPECT_FALSE(sm.contains("tvg_id"));
    EXPECT_FALSE(sm.contains("account"));

    // The callback receives id 5 and the entry's own extension, which gives "L/5.m3u8". The
    // entry's tvg_id is kept inside meta, but the row's own tvg_id stays empty, as epg_channel_id
    // does.
    const Json live = xtream::build_items(
        Json::parse(R"([{"stream_id": 5, "name": "N", "tvg_id": "t.v", "stream_icon": "i",
                         "container_extension": "m3u8"}])"),
        Q("live"), live_url);
    EXPECT_EQ(urls, 1);
    EXPECT_EQ(live[0]["url"], "L/5.m3u8");
    EXPECT_EQ(live[0]["meta"]["tvg_id"], "t.v");
    EXPECT_EQ(live[0]["meta"]["epg_channel_id"], "");
    const Json account = {
        {"name", "A"}, {"server", "http://s"}, {"username", "u"}, {"password", "secret"}};
    // The row carries a reference to the account with name, server and username; the password must
    // not travel with it.
    const Json lm = xtream::row_meta(live[0], "News", xtream::account_reference(account));
    EXPECT_EQ(lm["tvg_id"], "");
    EXPECT_EQ(lm["ext"], "m3u8");
    EXPECT_EQ(lm["meta"]["stream_id"], 5);
    EXPECT_EQ(lm["category"], "News");
    EXPECT_EQ(lm["account"],
              Json::parse(R"({"name": "A", "server": "http://s", "username": "u"})"));
}

TEST(XtreamSearch, NameSubstringInOrder) {
    const Json list = Json::parse(R"([{"name": "BBC News"}, {"name": "sky"}, {"id": 1},
                                       {"name": "NEWS 24"}])");
    // Matching ignores case, keeps the order of the list and passes over the entry without a name.
    // No match gives an empty list, not null.
    EXPECT_EQ(xtream::filter_by_name(list, Q("news")),
              Json::parse(R"([{"name": "BBC News"}, {"name": "NEWS 24"}])"));
    EXPECT_EQ(xtream::filter_by_name(list, Q("zzz")), Json::array());
}

} // namespace
