#pragma once
// A test Xtream Codes server on 127.0.0.1: player_api.php answers each action from fixtures
// (user info, the three category lists, streams, film and series info, the short guide) and
// serves the stream URLs it hands out with generated media. Any action can be made slow,
// failing or malformed on demand.
//
//   TestXtreamServer xt;                      // user "user one", password "p@ss/word"
//   xt.set_action("get_live_categories", TestXtreamServer::failing(500));
//   w.load_xtream_account("Acc", xt.username, xt.password, xt.server_url());

#include "support/test_http_server.h"

#include <QString>
#include <nlohmann/json.hpp>

class TestXtreamServer {
public:
    TestXtreamServer();

    const QString username = QStringLiteral("user one");
    const QString password = QStringLiteral("p@ss/word");

    QString server_url() const { return http.base_url(); }
    // The fixture answer of an action (JSON).
    static nlohmann::ordered_json fixture(const QString& action);
    // Replaces the answer of one action (a route of TestHttpServer).
    void set_action(const QString& action, const nlohmann::ordered_json& route);
    // Answers of one action as JSON / as raw text.
    void set_answer(const QString& action, const nlohmann::ordered_json& answer);
    void set_raw_answer(const QString& action, const QString& body, int status = 200);
    // Route forms: status `code` with an HTML body; headers after `seconds`.
    static nlohmann::ordered_json failing(int code);
    static nlohmann::ordered_json slow(double seconds, const nlohmann::ordered_json& answer);
    // The stream path of a live channel, film or episode, credentials percent-encoded.
    QString stream_path(const QString& segment, const QString& file) const;
    // The player_api.php requests received, as {action, query: [[name, value], ...], raw}.
    nlohmann::ordered_json api_requests() const;

    TestHttpServer http;
};
