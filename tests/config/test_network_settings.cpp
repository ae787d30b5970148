// Network settings: proxy records and URLs, per-entry resolution, the global proxy, the player
// options, the entry editor rows, and requests through a real loopback proxy.

#include "config/config_state.h"
#include "config/network_settings.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_constants.h"
#include "platform/app_paths.h"
#include "platform/http_client.h"
#include "support/scoped_env.h"
#include "support/test_download.h"
#include "support/test_http_server.h"
#include "xtream/xtream_state.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QUrl>

#include <QThread>

#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <vector>

using Json = nlohmann::ordered_json;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

std::optional<QString> none() {
    return std::nullopt;
}

// ---- Proxy URLs ---------------------------------------------------------------------------

TEST(ProxyUrl, RecordConversion) {
    struct Case {
        Json cfg;
        std::optional<QString> url;
    };
    const std::vector<Case> cases = {
        {Json{{"host", "proxy.lan"}, {"port", 3128}}, q("http://proxy.lan:3128")},
        {Json{{"host", "  proxy.lan "}}, q("http://proxy.lan:8080")}, // trimmed, default port
        {Json{{"host", "h"}, {"port", nullptr}}, q("http://h:8080")},
        {Json{{"host", "h"}, {"port", 1}, {"username", " bob "}, {"password", "pw"}},
         q("http://bob:pw@h:1")},
        {Json{{"host", "h"}, {"port", 1}, {"username", "bob"}}, q("http://bob@h:1")},
        {Json{{"host", "h"}, {"port", 1}, {"username", ""}, {"password", "pw"}}, q("http://h:1")},
        // The password is kept with its blanks; the special characters are encoded.
        {Json{{"host", "h"}, {"port", 1}, {"username", "a@b"}, {"password", " p@s:s/w "}},
         q("http://a%40b:%20p%40s%3As%2Fw%20@h:1")},
        {Json{{"host", "h"}, {"enabled", false}}, q("http://h:8080")}, // not consulted
        {Json{{"host", "   "}, {"port", 1}}, none()},
        {Json{{"host", nullptr}}, none()},
        {Json::object(), none()},
        {Json("http://h:1"), none()},
        {Json(nullptr), none()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(network::proxy_config_to_url(c.cfg), c.url) << c.cfg.dump();
}

TEST(ProxyUrl, EncodedCredentialsSurviveParsingAndStayOutOfTheShownPart) {
    for (const char* password : {"p@ss", "a:b", "x/y?z#w", "100%", "@:/@"}) {
        const QString url = network::build_proxy_url(q("10.0.0.5"), 3128, q("us:er"), q(password));
        const QUrl parsed(url);
        ASSERT_TRUE(parsed.isValid()) << url.toStdString();
        EXPECT_EQ(parsed.host(), q("10.0.0.5")) << url.toStdString();
        EXPECT_EQ(parsed.port(), 3128);
        EXPECT_EQ(parsed.userName(), q("us:er"));
        EXPECT_EQ(parsed.password(), q(password));
        EXPECT_EQ(network::shown_proxy_part(url), q("10.0.0.5:3128"));
    }
    EXPECT_EQ(network::shown_proxy_part(q("http://h:8080")), q("http://h:8080"));
}

TEST(ProxyUrl, GlobalAndSavedProxies) {
    const Json on = {{"enabled", true}, {"type", "http"}, {"host", "g"}, {"port", 81}};
    EXPECT_EQ(network::global_proxy_url(on), q("http://g:81"));
    Json off = on;
    off["enabled"] = false;
    EXPECT_EQ(network::global_proxy_url(off), none());
    Json blank = on;
    blank["host"] = "  ";
    EXPECT_EQ(network::global_proxy_url(blank), none());
    Json missing = on;
    missing.erase("enabled");
    EXPECT_EQ(network::global_proxy_url(missing), none());
    EXPECT_EQ(network::global_proxy_url(Json::array()), none());

    const Json saved = {{"Work", {{"type", "http"}, {"host", "w"}, {"port", 70000}}},
                        {"bad", "http://x:1"},
                        {"nohost", {{"port", 1}}}};
    EXPECT_EQ(network::saved_proxy_url(saved, q("Work")), q("http://w:70000")); // not clamped
    for (const std::optional<QString>& name :
         {none(), std::optional<QString>(q("")), std::optional<QString>(q("work")),
          std::optional<QString>(q(" Work")), std::optional<QString>(q("bad")),
          std::optional<QString>(q("nohost"))})
        EXPECT_EQ(network::saved_proxy_url(saved, name), none())
            << name.value_or(q("<none>")).toStdString();
}

// ---- One entry ----------------------------------------------------------------------------

const Json& saved_proxies() {
    static const Json s = {
        {"Home", {{"host", "home.lan"}, {"port", 3128}, {"username", "u"}, {"password", "p@ss"}}},
        {"Empty", {{"host", ""}, {"port", 1}}}};
    return s;
}

const Json& global_on() {
    static const Json g = {{"enabled", true}, {"host", "global.lan"}, {"port", 8000}};
    return g;
}

TEST(EntryNetwork, ProxyResolution) {
    const QString home = q("http://u:p%40ss@home.lan:3128");
    const QString global = q("http://global.lan:8000");
    struct Case {
        Json entry;
        std::optional<QString> own;
    };
    const std::vector<Case> cases = {
        {Json{{"proxy", {{"enabled", true}, {"name", "Home"}}}}, home},
        {Json{{"proxy", {{"enabled", 1}, {"name", "Home"}}}}, home}, // truth value
        {Json{{"proxy", {{"enabled", false}, {"name", "Home"}}}}, none()},
        {Json{{"proxy", {{"name", "Home"}}}}, none()},
        {Json{{"proxy", {{"enabled", true}, {"name", "home"}}}}, none()},
        {Json{{"proxy", {{"enabled", true}, {"name", "Gone"}}}}, none()},
        {Json{{"proxy", {{"enabled", true}, {"name", "Empty"}}}}, none()},
        {Json{{"proxy", {{"enabled", true}}}}, none()},
        {Json{{"proxy", "Home"}}, none()},
        {Json("http://legacy.example/list.m3u"), none()},
        {Json(nullptr), none()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.dump());
        EXPECT_EQ(network::entry_own_proxy_url(c.entry, saved_proxies()), c.own);
        const network::Proxies mapping = network::entry_proxies(c.entry, saved_proxies());
        if (c.own) {
            const network::ProxyMapping expected{{q("http"), *c.own}, {q("https"), *c.own}};
            EXPECT_EQ(mapping, expected);
        } else {
            EXPECT_FALSE(mapping.has_value()); // never the global proxy
        }
        EXPECT_EQ(network::entry_effective_proxy_url(c.entry, saved_proxies(), global_on()),
                  c.own ? *c.own : global);
        EXPECT_EQ(network::entry_effective_proxy_url(c.entry, saved_proxies(), Json::object()),
                  c.own);
    }
}

TEST(EntryNetwork, UserAgentAndHeaders) {
    const QString def = q("Default/1.0");
    struct Case {
        Json entry;
        QString ua;
    };
    const std::vector<Case> cases = {
        {Json{{"userAgent", {{"enabled", true}, {"value", "  Mine/2 "}}}}, q("Mine/2")},
        {Json{{"userAgent", {{"enabled", true}, {"value", "   "}}}}, def},
        {Json{{"userAgent", {{"enabled", true}, {"value", nullptr}}}}, def},
        {Json{{"userAgent", {{"enabled", false}, {"value", "Mine/2"}}}}, def},
        {Json{{"userAgent", "Mine/2"}}, def},
        {Json("http://legacy"), def},
        {Json(nullptr), def},
    };
    for (const Case& c : cases)
        EXPECT_EQ(network::entry_user_agent(c.entry, def), c.ua) << c.entry.dump();
    const std::map<QString, QString> headers{{q("User-Agent"), q("X")}};
    EXPECT_EQ(network::playlist_headers(q("X")), headers);
}

TEST(EntryNetwork, ActiveEntry) {
    const Json account = {{"server", "http://s"}, {"username", "u"}, {"password", "p"}};
    const Json playlists = {{"News", {{"url", "http://n"}}}, {"Legacy", "http://l"}};
    const auto key = [](const char* k) { return std::optional<QString>(q(k)); };
    EXPECT_EQ(network::active_entry(true, account, key("News"), playlists), account);
    EXPECT_EQ(network::active_entry(true, nullptr, key("News"), playlists), playlists["News"]);
    EXPECT_EQ(network::active_entry(false, account, key("News"), playlists), playlists["News"]);
    EXPECT_TRUE(network::active_entry(false, nullptr, key("Legacy"), playlists).is_null());
    EXPECT_TRUE(network::active_entry(false, nullptr, key("http://unsaved"), playlists).is_null());
    EXPECT_TRUE(network::active_entry(false, nullptr, key(""), playlists).is_null());
    EXPECT_TRUE(network::active_entry(false, nullptr, none(), playlists).is_null());
}

TEST(EntryNetwork, StripReferencesInObjectsAndArrays) {
    Json playlists = {{"a", {{"url", "1"}, {"proxy", {{"enabled", true}, {"name", "Home"}}}}},
                      {"b", {{"proxy", {{"enabled", false}, {"name", "Home"}}}}},
                      {"c", {{"proxy", {{"enabled", true}, {"name", "home"}}}}},
                      {"d", "http://legacy"},
                      {"e", {{"proxy", "Home"}}}};
    EXPECT_FALSE(network::strip_proxy_references(playlists, q("")));
    EXPECT_TRUE(network::strip_proxy_references(playlists, q("Home")));
    const Json off = {{"enabled", false}, {"name", ""}};
    EXPECT_EQ(playlists["a"]["proxy"], off);
    EXPECT_EQ(playlists["a"]["url"], "1");
    EXPECT_EQ(playlists["b"]["proxy"], off);
    EXPECT_EQ(playlists["c"]["proxy"]["name"], "home");
    EXPECT_EQ(playlists["d"], "http://legacy");
    EXPECT_EQ(playlists["e"]["proxy"], "Home");
    EXPECT_FALSE(network::strip_proxy_references(playlists, q("Home"))); // nothing left

    Json accounts = Json::array({Json{{"proxy", {{"enabled", true}, {"name", "W"}}}}, 5});
    EXPECT_TRUE(network::strip_proxy_references(accounts, q("W")));
    EXPECT_EQ(accounts[0]["proxy"], off);
    EXPECT_EQ(accounts[1], 5);
}

TEST(ProxyRecords, ReadAndWrite) {
    const auto c = network::ProxyConfig::from_json(
        Json{{"host", " h "}, {"port", "3128"}, {"username", " u "}, {"password", " p "}});
    EXPECT_FALSE(c.enabled);
    EXPECT_EQ(c.host, q("h"));
    EXPECT_EQ(c.port, 3128);
    EXPECT_EQ(c.username, q("u"));
    EXPECT_EQ(c.password, q(" p "));
    EXPECT_EQ(network::ProxyConfig::from_json(Json{{"port", "x"}}).port, 8080);
    EXPECT_EQ(c.to_json(false).dump(),
              R"({"type":"http","host":"h","port":3128,"username":"u","password":" p "})");
    EXPECT_EQ(network::ProxyRef{}.to_json().dump(), R"({"enabled":false,"name":""})");
    EXPECT_EQ(network::UserAgentOverride{}.to_json().dump(), R"({"enabled":false,"value":""})");
}

// ---- Players --------------------------------------------------------------------------------

struct FakePlayer : network::PlayerSetter {
    std::vector<std::pair<QString, QString>> sets;
    QString reject; // a property whose set fails
    void set_property(const QString& name, const QString& value) override {
        if (name == reject)
            throw std::runtime_error("property unavailable");
        sets.emplace_back(name, value);
    }
};

TEST(PlayerNetwork, SetsProxyThenUserAgentEachGuarded) {
    FakePlayer p;
    MainWindow::_apply_network_to_player(&p, q("http://h:1"), q("UA/1"));
    const std::vector<std::pair<QString, QString>> both{{q("http-proxy"), q("http://h:1")},
                                                        {q("user-agent"), q("UA/1")}};
    EXPECT_EQ(p.sets, both);

    FakePlayer rejecting;
    rejecting.reject = q("http-proxy");
    CaptureStdout();
    MainWindow::_apply_network_to_player(&rejecting, q(""), q("UA/1"));
    const std::string out = GetCapturedStdout();
    EXPECT_NE(out.find("Failed to set mpv http-proxy: property unavailable"), std::string::npos)
        << out;
    const std::vector<std::pair<QString, QString>> ua_only{{q("user-agent"), q("UA/1")}};
    EXPECT_EQ(rejecting.sets, ua_only);

    rejecting.sets.clear();
    rejecting.reject = q("user-agent");
    CaptureStdout();
    MainWindow::_apply_network_to_player(&rejecting, q("http://h:1"), q("UA/1"));
    EXPECT_NE(GetCapturedStdout().find("Failed to set mpv user-agent: "), std::string::npos);
    ASSERT_EQ(rejecting.sets.size(), 1u);

    MainWindow::_apply_network_to_player(static_cast<network::PlayerSetter*>(nullptr), q(""),
                                         q("UA")); // passed over
}

TEST(PlayerNetwork, ValuesForAnEntry) {
    const Json gone = {{"proxy", {{"enabled", true}, {"name", "Gone"}}},
                       {"userAgent", {{"enabled", true}, {"value", " "}}}};
    auto n = network::player_network(gone, saved_proxies(), global_on(), q("Def"));
    EXPECT_EQ(n.proxy_url, q("http://global.lan:8000"));
    EXPECT_EQ(n.user_agent, q("Def"));
    n = network::player_network(nullptr, saved_proxies(), Json::object(), q("Def"));
    EXPECT_EQ(n.proxy_url, q("")); // none becomes the empty text
}

// ---- The main window ------------------------------------------------------------------------

class NetworkWindow : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* v : {"no_proxy", "NO_PROXY"})
            env_.unset(v);
        http::set_global_proxy(std::nullopt);
        dir_ = get_config_dir();
        QDir(dir_).removeRecursively();
    }
    void TearDown() override { http::set_global_proxy(std::nullopt); }
    void write_config(const Json& record) {
        QDir().mkpath(dir_);
        QFile f(QDir(dir_).filePath(QStringLiteral("config.json")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray::fromStdString(record.dump()));
    }
    // The global proxy is the HTTP client's; the environment never holds one.
    static void expect_global_proxy(const std::optional<QString>& url) {
        EXPECT_EQ(http::global_proxy(), url);
        for (const char* v : {"HTTP_PROXY", "HTTPS_PROXY", "http_proxy", "https_proxy"})
            EXPECT_FALSE(qEnvironmentVariableIsSet(v)) << v;
    }
    ScopedEnv env_;
    QString dir_;
};

TEST_F(NetworkWindow, ConstructionSetsTheGlobalProxyWithoutShowingCredentials) {
    write_config({{"proxySettings",
                   {{"enabled", true},
                    {"type", "http"},
                    {"host", "10.1.1.1"},
                    {"port", 3128},
                    {"username", "bob"},
                    {"password", "s3cr@t:pw"}}}});
    CaptureStdout();
    MainWindow w;
    const std::string out = GetCapturedStdout();
    const QString url = q("http://bob:s3cr%40t%3Apw@10.1.1.1:3128");
    expect_global_proxy(url);
    EXPECT_NE(out.find("[Proxy] Environment set early: 10.1.1.1:3128"), std::string::npos) << out;
    EXPECT_EQ(out.find("s3cr"), std::string::npos) << out;
    EXPECT_EQ(out.find("bob"), std::string::npos) << out;
    EXPECT_EQ(w._build_proxy_url(), url);
}

TEST_F(NetworkWindow, ApplyingSetsOrClearsTheGlobalProxy) {
    http::set_global_proxy(q("http://stale:1"));
    MainWindow w; // proxySettings absent: off, the stale proxy cleared
    expect_global_proxy(none());

    w._update_config_value("proxySettings",
                           Json{{"enabled", true}, {"host", "p.lan"}, {"port", 9}});
    CaptureStdout();
    w._apply_proxy_settings(false);
    std::string out = GetCapturedStdout();
    expect_global_proxy(q("http://p.lan:9"));
    EXPECT_NE(out.find("[Proxy] Enabled: http://p.lan:9"), std::string::npos) << out;

    // Switched off with the host still filled in, then a blank host.
    for (const Json& settings : {Json{{"enabled", false}, {"host", "p.lan"}, {"port", 9}},
                                 Json{{"enabled", true}, {"host", "  "}, {"port", 9}}}) {
        w._update_config_value("proxySettings", settings);
        CaptureStdout();
        w._apply_proxy_settings();
        out = GetCapturedStdout();
        expect_global_proxy(none());
        EXPECT_NE(out.find("[Proxy] Disabled"), std::string::npos) << out;
    }

    // Something other than an object counts as off.
    w._update_config_value("proxySettings", "http://p.lan:9");
    EXPECT_EQ(w._get_proxy_settings(), Json::object());
    w._set_proxy_env_vars();
    expect_global_proxy(none());
}

TEST_F(NetworkWindow, EntryMethodsReadTheCurrentRecord) {
    write_config(
        {{"savedProxies", {{"Home", {{"host", "h"}, {"port", 1}}}}},
         {"defaultPlaylistUserAgent", "  Custom/3  "},
         {"savedPlaylists", {{"News", {{"proxy", {{"enabled", true}, {"name", "Home"}}}}}}}});
    MainWindow w;
    const Json entry = {{"proxy", {{"enabled", true}, {"name", "Home"}}}};
    EXPECT_EQ(w._saved_proxy_url(q("Home")), q("http://h:1"));
    EXPECT_EQ(w._entry_has_own_proxy(entry), q("http://h:1"));
    EXPECT_EQ(w._entry_proxies(entry)->at(q("https")), q("http://h:1"));
    EXPECT_EQ(w._entry_user_agent(nullptr), q("Custom/3"));
    EXPECT_EQ(w._build_playlist_headers(nullptr).at(q("User-Agent")), q("Custom/3"));

    EXPECT_TRUE(w._active_entry().is_null());
    w.current_playlist_key = q("News");
    EXPECT_EQ(w._active_entry(), w._get_config_dict("savedPlaylists")["News"]);
    w._xtream->xtream_mode = true;
    w._xtream->xtream_account = Json{{"server", "s"}};
    EXPECT_EQ(w._active_entry(), w._xtream->xtream_account);

    // A deleted saved proxy no longer resolves, before any reference is switched off; the
    // global proxy takes over for players.
    w._update_config_value("savedProxies", Json::object());
    w._update_config_value("proxySettings", Json{{"enabled", true}, {"host", "g"}, {"port", 2}});
    EXPECT_EQ(w._entry_proxies(entry), std::nullopt);
    EXPECT_EQ(w._entry_effective_proxy_url(entry), q("http://g:2"));
}

TEST_F(NetworkWindow, StrippingReferencesWritesOnlyWhatChanged) {
    write_config(
        {{"savedPlaylists",
          {{"A", {{"proxy", {{"enabled", false}, {"name", "Work"}}}}}, {"B", "http://legacy"}}},
         {"xtreamAccounts",
          Json::array({Json{{"server", "s"},
                            {"username", "u"},
                            {"password", "p"},
                            {"proxy", {{"enabled", true}, {"name", "Work"}}}},
                       Json{{"server", ""}, {"proxy", {{"enabled", true}, {"name", "Work"}}}}})}});
    MainWindow w;
    w._cfg->_config_dirty_keys.clear();

    w._strip_saved_proxy_references(none());
    w._strip_saved_proxy_references(q(""));
    w._strip_saved_proxy_references(q("Other"));
    EXPECT_TRUE(w._cfg->_config_dirty_keys.empty());

    w._strip_saved_proxy_references(q("Work"));
    EXPECT_EQ(w._cfg->_config_dirty_keys,
              (std::set<std::string>{"savedPlaylists", "xtreamAccounts"}));
    const Json off = {{"enabled", false}, {"name", ""}};
    EXPECT_EQ(w.config["savedPlaylists"]["A"]["proxy"], off);
    EXPECT_EQ(w.config["savedPlaylists"]["B"], "http://legacy");
    // The account list is written back as the reader's copies: the invalid account is gone.
    ASSERT_EQ(w.config["xtreamAccounts"].size(), 1u);
    EXPECT_EQ(w.config["xtreamAccounts"][0]["proxy"], off);
    EXPECT_EQ(w.config["xtreamAccounts"][0]["username"], "u");
}

// ---- Entry editor rows ----------------------------------------------------------------------

struct Rows {
    std::unique_ptr<QWidget> container;
    std::function<Json()> get;
    QCheckBox* ua_box = nullptr;
    QLineEdit* ua_field = nullptr;
    QCheckBox* proxy_box = nullptr;
    QComboBox* proxy_choice = nullptr;
};

Rows build_rows(const MainWindow& w, const Json& entry) {
    auto [widget, getter] = w._build_ua_proxy_widgets(entry);
    Rows r{std::unique_ptr<QWidget>(widget), getter};
    auto* form = qobject_cast<QFormLayout*>(widget->layout());
    if (!form || form->rowCount() != 2)
        return r;
    r.ua_box = qobject_cast<QCheckBox*>(form->itemAt(0, QFormLayout::LabelRole)->widget());
    r.ua_field = qobject_cast<QLineEdit*>(form->itemAt(0, QFormLayout::FieldRole)->widget());
    r.proxy_box = qobject_cast<QCheckBox*>(form->itemAt(1, QFormLayout::LabelRole)->widget());
    r.proxy_choice = qobject_cast<QComboBox*>(form->itemAt(1, QFormLayout::FieldRole)->widget());
    return r;
}

QStringList items(const QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

TEST_F(NetworkWindow, EditorRowsForANewEntry) {
    MainWindow w;
    Rows r = build_rows(w, nullptr);
    ASSERT_TRUE(r.ua_box && r.ua_field && r.proxy_box && r.proxy_choice);
    EXPECT_EQ(r.container->parent(), nullptr);
    const QMargins m = r.container->layout()->contentsMargins();
    EXPECT_EQ(m, QMargins(0, 0, 0, 0));
    EXPECT_EQ(r.ua_box->text(), q("Custom User-Agent"));
    EXPECT_EQ(r.proxy_box->text(), q("Use proxy"));
    EXPECT_FALSE(r.ua_box->isChecked());
    EXPECT_FALSE(r.ua_field->isEnabled());
    EXPECT_EQ(r.ua_field->placeholderText(), DEFAULT_PLAYLIST_USER_AGENT);
    EXPECT_EQ(items(r.proxy_choice), QStringList{q("Select saved proxy...")});
    EXPECT_FALSE(r.proxy_choice->isEnabled());
    EXPECT_EQ(r.get().dump(),
              R"({"userAgent":{"enabled":false,"value":""},"proxy":{"enabled":false,"name":""}})");
}

TEST_F(NetworkWindow, EditorRowsForAStoredEntry) {
    write_config(
        {{"savedProxies",
          {{"work", Json::object()}, {"Home", Json::object()}, {"alpha", Json::object()}}}});
    MainWindow w;
    Rows r = build_rows(w, Json{{"userAgent", {{"enabled", false}, {"value", "Stored/1"}}},
                                {"proxy", {{"enabled", "yes"}, {"name", "alpha"}}}});
    ASSERT_TRUE(r.proxy_choice);
    EXPECT_EQ(items(r.proxy_choice),
              (QStringList{q("Select saved proxy..."), q("Home"), q("alpha"), q("work")}));
    EXPECT_EQ(r.proxy_choice->currentText(), q("alpha"));
    EXPECT_TRUE(r.proxy_box->isChecked());
    EXPECT_TRUE(r.proxy_choice->isEnabled());
    EXPECT_EQ(r.ua_field->text(), q("Stored/1"));
    EXPECT_FALSE(r.ua_field->isEnabled());

    r.ua_box->setChecked(true);
    EXPECT_TRUE(r.ua_field->isEnabled());
    r.ua_field->setText(q("  Typed/2  "));
    r.proxy_box->setChecked(false);
    EXPECT_FALSE(r.proxy_choice->isEnabled());
    EXPECT_EQ(r.get().dump(), R"({"userAgent":{"enabled":true,"value":"Typed/2"},)"
                              R"("proxy":{"enabled":false,"name":"alpha"}})");

    // A name whose saved proxy was deleted shows the first choice and reads back empty.
    Rows gone = build_rows(w, Json{{"proxy", {{"enabled", true}, {"name", "deleted"}}},
                                   {"userAgent", "not a record"}});
    EXPECT_EQ(gone.proxy_choice->currentIndex(), 0);
    EXPECT_TRUE(gone.proxy_box->isChecked());
    EXPECT_EQ(gone.get()["proxy"], (Json{{"enabled", true}, {"name", ""}}));
    EXPECT_EQ(gone.get()["userAgent"], (Json{{"enabled", false}, {"value", ""}}));
}

// ---- Requests through a real loopback proxy -------------------------------------------------

// Runs the request on another thread with copies, as a download worker would.
http::Response fetch_as_worker(const QString& url, const std::map<QString, QString>& headers,
                               const network::Proxies& proxies) {
    http::Request req;
    req.url = url;
    req.timeout = 10.0;
    for (const auto& [name, value] : headers)
        req.headers.emplace_back(name, value);
    req.proxies = proxies;
    return std::async(std::launch::async, [req] { return http::get(req, TEST_DOWNLOAD); }).get();
}

TEST_F(NetworkWindow, RequestsCarryTheEntrysProxyCredentialsAndUserAgent) {
    TestHttpServer origin;
    ASSERT_TRUE(origin.running());
    origin.set_route(QStringLiteral("/list.m3u"), {{"body", "#EXTM3U\n"}});

    TestHttpServer::Options own_opts;
    own_opts.proxy = true;
    own_opts.proxy_auth = QStringLiteral("user:p@ss");
    TestHttpServer own_proxy(own_opts);
    TestHttpServer::Options global_opts;
    global_opts.proxy = true;
    global_opts.proxy_auth = QStringLiteral("glob:a/b:c@d");
    TestHttpServer global_proxy(global_opts);
    ASSERT_TRUE(own_proxy.running() && global_proxy.running());

    const Json proxy_on = {{"enabled", true},     {"type", "http"},
                           {"host", "127.0.0.1"}, {"port", global_proxy.port()},
                           {"username", "glob"},  {"password", "a/b:c@d"}};
    write_config({{"proxySettings", proxy_on},
                  {"savedProxies",
                   {{"Mine",
                     {{"type", "http"},
                      {"host", "127.0.0.1"},
                      {"port", own_proxy.port()},
                      {"username", "user"},
                      {"password", "p@ss"}}}}},
                  {"defaultPlaylistUserAgent", "Default-UA/1"}});
    MainWindow w; // sets the global proxy
    const QString target = origin.url(QStringLiteral("/list.m3u"));
    const auto basic = [](const char* userpass) {
        return "Basic " + QByteArray(userpass).toBase64().toStdString();
    };

    // An entry with its own proxy and User-Agent: only its proxy sees the request.
    const Json own = {{"proxy", {{"enabled", true}, {"name", "Mine"}}},
                      {"userAgent", {{"enabled", true}, {"value", " Entry-UA/2 "}}}};
    auto r = fetch_as_worker(target, w._build_playlist_headers(own), w._entry_proxies(own));
    EXPECT_EQ(r.body, "#EXTM3U\n");
    Json log = own_proxy.requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["target"], target.toStdString());
    EXPECT_EQ(log[0]["headers"]["Proxy-Authorization"], basic("user:p@ss"));
    EXPECT_EQ(log[0]["headers"]["User-Agent"], "Entry-UA/2");
    EXPECT_TRUE(global_proxy.requests().empty());

    // An entry without one: no mapping, the global proxy carries it.
    own_proxy.clear_requests();
    const Json plain = {{"proxy", {{"enabled", false}, {"name", "Mine"}}}};
    ASSERT_FALSE(w._entry_proxies(plain).has_value());
    r = fetch_as_worker(target, w._build_playlist_headers(plain), w._entry_proxies(plain));
    EXPECT_EQ(r.body, "#EXTM3U\n");
    log = global_proxy.requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["headers"]["Proxy-Authorization"], basic("glob:a/b:c@d"));
    EXPECT_EQ(log[0]["headers"]["User-Agent"], "Default-UA/1");
    EXPECT_TRUE(own_proxy.requests().empty());

    // The global proxy switched off in the preferences: straight to the origin.
    global_proxy.clear_requests();
    origin.clear_requests();
    Json proxy_off = proxy_on;
    proxy_off["enabled"] = false;
    w._update_config_value("proxySettings", proxy_off);
    w._apply_proxy_settings(false);
    r = fetch_as_worker(target, w._build_playlist_headers(nullptr), w._entry_proxies(nullptr));
    EXPECT_EQ(r.body, "#EXTM3U\n");
    EXPECT_TRUE(global_proxy.requests().empty());
    EXPECT_TRUE(own_proxy.requests().empty());
    log = origin.requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["headers"]["User-Agent"], "Default-UA/1");
    EXPECT_FALSE(log[0]["headers"].contains("Proxy-Authorization"));
}

// The exception list of the environment (inherited, never written) still applies to the
// global proxy.
TEST_F(NetworkWindow, EnvironmentExceptionListStillBypassesTheProxy) {
    TestHttpServer origin;
    origin.set_route(QStringLiteral("/x"), {{"body", "direct"}});
    TestHttpServer::Options po;
    po.proxy = true;
    TestHttpServer proxy(po);
    http::set_global_proxy(proxy.base_url());
    env_.set("no_proxy", QStringLiteral("127.0.0.1"));
    const QString target = origin.url(QStringLiteral("/x"));
    EXPECT_EQ(fetch_as_worker(target, {}, std::nullopt).body, "direct");
    EXPECT_TRUE(proxy.requests().empty());
    env_.unset("no_proxy");
    EXPECT_EQ(fetch_as_worker(target, {}, std::nullopt).body, "direct");
    EXPECT_EQ(proxy.requests().size(), 1u);
}

// The GUI thread changes the global proxy while a worker keeps starting requests without a
// mapping: every request goes through the proxy or straight to the origin, never fails.
TEST_F(NetworkWindow, ChangesWhileAWorkerRequestsKeepEveryRequestWhole) {
    TestHttpServer origin;
    origin.set_route(QStringLiteral("/x"), {{"body", "ok"}});
    TestHttpServer::Options po;
    po.proxy = true;
    TestHttpServer proxy(po);
    const QString target = origin.url(QStringLiteral("/x"));
    std::atomic<bool> stop{false};
    auto worker = std::async(std::launch::async, [&] {
        int good = 0;
        for (int i = 0; i < 40; ++i) {
            http::Request req;
            req.url = target;
            req.timeout = 10.0;
            try {
                good += http::get(req, TEST_DOWNLOAD).body == "ok";
            } catch (const std::exception&) {
            }
        }
        stop = true;
        return good;
    });
    int changes = 0;
    while (!stop) {
        http::set_global_proxy(changes++ % 2 ? std::optional<QString>(proxy.base_url())
                                             : std::nullopt);
        QThread::yieldCurrentThread();
    }
    EXPECT_EQ(worker.get(), 40);
}

} // namespace
