/*
 * Fills a TestHttpServer with canned answers for player_api.php and with generated media at the
 * stream paths those answers lead to. The constructor collects the routes in one JSON object and
 * installs them together. Later changes replace a single action's route, and all of them pass
 * through set_action. What a client asked for is read back from the server's own request log, so
 * this class keeps no record of its own.
 */
#include "support/test_xtream_server.h"

#include "support/test_media.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

using Json = nlohmann::ordered_json;

// Slashes are encoded too, so a password such as "p@ss/word" becomes "p%40ss%2Fword" and stays one
// path segment.
QString enc(const QString& s) {
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}

// A route holds its body as text, so the JSON answer is serialized here.
Json answer_route(const Json& answer) {
    return {{"body", answer.dump()}, {"headers", {{"Content-Type", "application/json"}}}};
}

} // namespace

// The empty action is the login answer. The lists are uneven on purpose of coverage: ids come as
// numbers and as strings, one category has id 0, one has an empty name and one stream has no id.
// Tests that count entries depend on these rows.
Json TestXtreamServer::fixture(const QString& action) {
    if (action.isEmpty())
        return {{"user_info", {{"auth", 1}, {"status", "Active"}}},
                {"server_info", {{"url", "127.0.0.1"}, {"timezone", "UTC"}}}};
    if (action == QLatin1String("get_live_categories"))
        return Json::array({{{"category_id", "1"}, {"category_name", "News"}},
                            {{"category_id", 2}, {"category_name", "Sport"}},
                            {{"category_id", 0}, {"category_name", "Dropped"}}});
    if (action == QLatin1String("get_vod_categories"))
        return Json::array({{{"category_id", "10"}, {"category_name", "Films"}}});
    if (action == QLatin1String("get_series_categories"))
        return Json::array({{{"category_id", "20"}, {"category_name", ""}}});
    if (action == QLatin1String("get_live_streams"))
        return Json::array(
            {{{"stream_id", 101}, {"name", "News One"}, {"epg_channel_id", "news.one"}},
             {{"stream_id", "102"}, {"name", "News Two"}},
             {{"name", "No id"}}});
    if (action == QLatin1String("get_vod_streams"))
        return Json::array(
            {{{"stream_id", 55}, {"name", "A Film"}, {"container_extension", "mkv"}}});
    if (action == QLatin1String("get_series"))
        return Json::array({{{"series_id", "7"}, {"name", "A Series"}, {"cover", ""}}});
    if (action == QLatin1String("get_vod_info"))
        return {{"info", {{"name", "A Film"}, {"plot", "A plot."}}},
                {"movie_data", {{"stream_id", 55}, {"container_extension", "mkv"}}}};
    if (action == QLatin1String("get_series_info"))
        return {
            {"info", {{"name", "A Series"}}},
            {"episodes",
             {{"1", Json::array(
                        {{{"id", "901"}, {"title", "Pilot"}, {"container_extension", "mkv"}}})}}}};
    if (action == QLatin1String("get_short_epg"))
        return {{"epg_listings", Json::array()}};
    // An action without a fixture gets an empty list rather than an error.
    return Json::array();
}

TestXtreamServer::TestXtreamServer() {
    Json routes = Json::object();
    routes["/player_api.php"] = answer_route(fixture(QString()));
    for (const char* a :
         {"get_live_categories", "get_vod_categories", "get_series_categories", "get_live_streams",
          "get_vod_streams", "get_series", "get_vod_info", "get_series_info", "get_short_epg"})
        routes[("/player_api.php?action=" + std::string(a))] =
            answer_route(fixture(QString::fromLatin1(a)));
    // The media functions give the path of a generated file, so the first server made in a build
    // tree may have to wait for ffmpeg.
    const Json ts = {{"body_file", test_media::mpegts().toStdString()},
                     {"headers", {{"Content-Type", "video/mp2t"}}}};
    const Json mkv = {{"body_file", test_media::matroska().toStdString()},
                      {"headers", {{"Content-Type", "video/x-matroska"}}}};
    // The file names repeat ids and extensions from the fixtures: film 55 and episode 901 are both
    // "mkv". Changing an id there means changing it here.
    routes[stream_path(QStringLiteral("live"), QStringLiteral("101.ts")).toStdString()] = ts;
    routes[stream_path(QStringLiteral("movie"), QStringLiteral("55.mkv")).toStdString()] = mkv;
    routes[stream_path(QStringLiteral("series"), QStringLiteral("901.mkv")).toStdString()] = mkv;
    http.set_routes(routes);
}

// The key must be spelled as the constructor spells it, or the new route would stand beside the
// old one. The action is appended unencoded.
void TestXtreamServer::set_action(const QString& action, const Json& route) {
    http.set_route(QStringLiteral("/player_api.php?action=") + action, route);
}

void TestXtreamServer::set_answer(const QString& action, const Json& answer) {
    set_action(action, answer_route(answer));
}

// The body is sent as written and no Content-Type is set, so a test can answer with broken JSON.
void TestXtreamServer::set_raw_answer(const QString& action, const QString& body, int status) {
    set_action(action, {{"status", status}, {"body", body.toStdString()}});
}

Json TestXtreamServer::failing(int code) {
    return {{"status", code},
            {"body", "<html><body>Internal error</body></html>"},
            {"headers", {{"Content-Type", "text/html"}}}};
}

Json TestXtreamServer::slow(double seconds, const Json& answer) {
    Json r = answer_route(answer);
    r["delay_headers"] = seconds;
    return r;
}

// Only the credentials are encoded; segment and file must already fit a URL. A live channel gives
// "/live/user%20one/p%40ss%2Fword/101.ts".
QString TestXtreamServer::stream_path(const QString& segment, const QString& file) const {
    return QLatin1Char('/') + segment + QLatin1Char('/') + enc(username) + QLatin1Char('/') +
           enc(password) + QLatin1Char('/') + file;
}

Json TestXtreamServer::api_requests() const {
    Json out = Json::array();
    for (const Json& r : http.requests()) {
        const QString path = QString::fromStdString(r.value("path", ""));
        if (!path.startsWith(QLatin1String("/player_api.php")))
            continue;
        // Everything after the first '?', still encoded; empty when there is no query.
        const QString raw = path.section(QLatin1Char('?'), 1);
        // A list of pairs rather than an object, so that the order of the parameters and any
        // repeated name survive for the tests to check.
        Json query = Json::array();
        for (const auto& [k, v] : QUrlQuery(raw).queryItems(QUrl::FullyDecoded))
            query.push_back(Json::array({k.toStdString(), v.toStdString()}));
        // Stays empty for the login request, which has no action. If the name is repeated, the
        // last value is kept.
        QString action;
        for (const Json& kv : query)
            if (kv[0] == "action")
                action = QString::fromStdString(kv[1].get<std::string>());
        out.push_back(
            {{"action", action.toStdString()}, {"query", query}, {"raw", raw.toStdString()}});
    }
    return out;
}
