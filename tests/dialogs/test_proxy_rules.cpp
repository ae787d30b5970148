// The Network tab's plain decisions: the three readings of the port field, the stored proxy
// records, change detection, the order of saved proxies and the connection test's wording.
#include "dialogs/proxy_rules.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

using json = nlohmann::ordered_json;
using namespace Qt::Literals::StringLiterals;
namespace pr = proxy_rules;

TEST(ProxyRules, PortFieldReadThreeWays) {
    struct Case {
        QString text;
        std::optional<long long> test; // the connection test: no range
        long long apply;               // OK: limited to 1..65535, 8080 for no number
        std::optional<long long> save; // Save: refused outside 1..65535
    };
    constexpr long long big = std::numeric_limits<long long>::max();
    const std::vector<Case> cases = {
        {u""_s, 8080, 8080, 8080},
        {u"   "_s, 8080, 8080, 8080},
        {u" 3128 "_s, 3128, 3128, 3128},
        {u"+8080"_s, 8080, 8080, 8080},
        {u"0080"_s, 80, 80, 80},
        {u"0"_s, 0, 1, std::nullopt},
        {u"-3"_s, -3, 1, std::nullopt},
        {u"65535"_s, 65535, 65535, 65535},
        {u"70000"_s, 70000, 65535, std::nullopt},
        {u"99999999999999999999999"_s, big, 65535, std::nullopt},
        {u"abc"_s, std::nullopt, 8080, std::nullopt},
        {u"31.28"_s, std::nullopt, 8080, std::nullopt},
        {u"80 80"_s, std::nullopt, 8080, std::nullopt},
        {u"+"_s, std::nullopt, 8080, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pr::read_port(c.text), c.test) << c.text.toStdString();
        EXPECT_EQ(pr::port_for_apply(c.text), c.apply) << c.text.toStdString();
        EXPECT_EQ(pr::port_for_save(c.text), c.save) << c.text.toStdString();
    }
}

TEST(ProxyRules, RecordsKeepTheirKeyOrderAndTrimAllButThePassword) {
    const json global =
        pr::global_record(true, u" h.example "_s, u"70000"_s, u" bob "_s, u" pw "_s);
    EXPECT_EQ(global.dump(), R"({"enabled":true,"type":"http","host":"h.example","port":65535,)"
                             R"("username":"bob","password":" pw "})");
    const json saved = pr::saved_record(u" h "_s, 3128, u" u "_s, u" p "_s);
    EXPECT_EQ(saved.dump(),
              R"({"type":"http","host":"h","port":3128,"username":"u","password":" p "})");
}

TEST(ProxyRules, ChangeDetectionComparesFiveKeysWithTheirTypes) {
    const json fresh = pr::global_record(false, u"h"_s, u"3128"_s, u"u"_s, u"p"_s);
    json same = fresh;
    same["type"] = "socks"; // not compared
    EXPECT_FALSE(pr::proxy_changed(fresh, same));

    const std::vector<std::pair<const char*, json>> differing = {
        {"enabled", true}, {"host", "other"}, {"port", "3128"},
        {"port", 3128.0},  {"username", "v"}, {"password", "p "},
    };
    for (const auto& [key, value] : differing) {
        json stored = fresh;
        stored[key] = value;
        EXPECT_TRUE(pr::proxy_changed(fresh, stored)) << key << " " << value.dump();
        stored.erase(key);
        EXPECT_TRUE(pr::proxy_changed(fresh, stored)) << key << " missing";
    }
    EXPECT_TRUE(pr::proxy_changed(fresh, json::object()));
    EXPECT_TRUE(pr::proxy_changed(fresh, json()));
}

TEST(ProxyRules, FieldsShowStoredValues) {
    const std::vector<std::pair<json, QString>> ports = {
        {json::object(), u"8080"_s},      {{{"port", 3128}}, u"3128"_s},
        {{{"port", "3128"}}, u"3128"_s},  {{{"port", "abc"}}, u"abc"_s},
        {{{"port", 3128.0}}, u"3128"_s},  {{{"port", 31.5}}, u"8080"_s},
        {{{"port", nullptr}}, u"8080"_s}, {{{"port", true}}, u"8080"_s},
        {json("no object"), u"8080"_s},
    };
    for (const auto& [record, shown] : ports)
        EXPECT_EQ(pr::port_field_text(record), shown) << record.dump();
    EXPECT_EQ(pr::field_text(json{{"host", " h "}}, "host"), u" h "_s);
    EXPECT_EQ(pr::field_text(json{{"host", 5}}, "host"), QString());
    EXPECT_EQ(pr::field_text(json::array(), "host"), QString());
}

TEST(ProxyRules, SavedProxyNamesInCodePointOrder) {
    const json library = {{"beta", json::object()},
                          {"Alpha", json::object()},
                          {"alpha", json::object()},
                          {"Zeta", 1},
                          {"\xF0\x9F\x98\x80x", json::object()},
                          {"\xEF\xBF\xBDy", json::object()}};
    EXPECT_EQ(pr::saved_proxy_names(library),
              (QStringList{u"Alpha"_s, u"Zeta"_s, u"alpha"_s, u"beta"_s, u"\uFFFDy"_s,
                           QString::fromUtf8("\xF0\x9F\x98\x80x")}));
    EXPECT_TRUE(pr::saved_proxy_names(json::array({"a"})).isEmpty());
}

TEST(ProxyRules, EchoAddressAndReply) {
    EXPECT_EQ(pr::echo_url(json()), pr::DEFAULT_ECHO_URL);
    EXPECT_EQ(pr::echo_url(json("")), pr::DEFAULT_ECHO_URL);
    EXPECT_EQ(pr::echo_url(json("file:///etc/passwd")), pr::DEFAULT_ECHO_URL);
    EXPECT_EQ(pr::echo_url(json(5)), pr::DEFAULT_ECHO_URL);
    EXPECT_EQ(pr::echo_url(json(" https://127.0.0.1:4443/ip ")), u"https://127.0.0.1:4443/ip"_s);
    EXPECT_EQ(pr::echo_url(json("HTTP://127.0.0.1/ip")), u"HTTP://127.0.0.1/ip"_s);

    EXPECT_EQ(pr::echo_ip_text(json{{"origin", "203.0.113.7"}}), u"203.0.113.7"_s);
    EXPECT_EQ(pr::echo_ip_text(json{{"ip", "203.0.113.7"}}), u"OK"_s);
    EXPECT_EQ(pr::echo_ip_text(json{{"origin", 7}}), u"7"_s);
}

TEST(ProxyRules, FailureWording) {
    using R = pr::FailureReason;
    const std::vector<std::pair<QString, R>> cases = {
        {u"Timed out (timeout=10s): Connection timed out after 10001 milliseconds"_s, R::TimedOut},
        {u"Read TIMED OUT"_s, R::TimedOut},
        {u"refused, then timed out"_s, R::TimedOut}, // time-out is looked for first
        {u"Connection failed: Couldn't connect (connection REFUSED)"_s, R::Refused},
        {u"Proxy failure: CONNECT tunnel failed, response 407"_s, R::Other},
    };
    for (const auto& [text, reason] : cases)
        EXPECT_EQ(pr::classify_failure(text), reason) << text.toStdString();

    const QString forty(40, u'x');
    EXPECT_EQ(pr::shorten_failure(forty), forty);
    EXPECT_EQ(pr::shorten_failure(forty + u"y"_s), forty + u"..."_s);
    EXPECT_EQ(pr::shorten_failure(QString()), QString());
}
