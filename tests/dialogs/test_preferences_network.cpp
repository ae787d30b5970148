// The Preferences dialog's Network tab over a window with a fake player: what it shows, what
// OK stores and applies of the global proxy, the saved proxies' Save, pick and Delete, and the
// connection test through the loopback logging proxy to a loopback echo server.
#include "config/config_state.h"
#include "dialogs/preferences_dialog.h"
#include "platform/http_client.h"
#include "playback/playback_fixture.h"
#include "support/test_http_server.h"
#include "support/wait_until.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using json = nlohmann::ordered_json;
using namespace Qt::Literals::StringLiterals;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

QStringList combo_texts(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// A loopback port that nothing listens on.
int dead_port() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

} // namespace

class NetworkTab : public PlaybackWindow {
protected:
    void SetUp() override {
        PlaybackWindow::SetUp();
        http::set_global_proxy(std::nullopt);
    }
    void TearDown() override {
        d.clear();
        PlaybackWindow::TearDown();
        http::set_global_proxy(std::nullopt);
    }
    PreferencesDialog* open() {
        d = w->_build_preferences_dialog();
        return d;
    }
    void press_ok() { d->buttons->button(QDialogButtonBox::Ok)->click(); }
    void fill(const QString& host, const QString& port, const QString& user = {},
              const QString& password = {}) {
        d->proxy_host_input->setText(host);
        d->proxy_port_input->setText(port);
        d->proxy_username_input->setText(user);
        d->proxy_password_input->setText(password);
    }
    QStringList fields() const {
        return {d->proxy_host_input->text(), d->proxy_port_input->text(),
                d->proxy_username_input->text(), d->proxy_password_input->text()};
    }
    QList<QStringList> proxy_sets() const {
        QList<QStringList> out;
        for (const QStringList& c : sent(u"set"_s))
            if (c.value(1) == u"http-proxy"_s)
                out << c;
        return out;
    }
    bool dirty(const std::string& key) const { return w->_cfg->_config_dirty_keys.count(key) > 0; }
    // Runs the test and waits for its outcome.
    QString run_test() {
        d->proxy_test_btn->click();
        wait_until([&] { return !d->proxy_test_running(); }, 30000);
        return d->proxy_test_result->text();
    }

    QPointer<PreferencesDialog> d;
};

TEST_F(NetworkTab, ShowsTheStoredGlobalProxy) {
    open();
    EXPECT_EQ(d->tabs->tabText(4), u"Network"_s);
    EXPECT_TRUE(d->tabs->widget(4)->isAncestorOf(d->network_tab));
    EXPECT_FALSE(d->proxy_enabled_checkbox->isChecked());
    EXPECT_EQ(fields(), (QStringList{QString(), u"8080"_s, QString(), QString()}));
    EXPECT_EQ(d->proxy_password_input->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(d->proxy_host_input->placeholderText().startsWith(u"e.g., 127.0.0.1 or "_s));
    EXPECT_EQ(d->proxy_port_input->placeholderText(), u"e.g., 8080, 3128"_s);
    EXPECT_EQ(d->proxy_port_input->validator(), nullptr);
    EXPECT_EQ(d->proxy_username_input->placeholderText(), u"Optional"_s);
    EXPECT_TRUE(d->proxy_test_result->text().isEmpty());
    EXPECT_EQ(d->proxy_test_btn->text(), u"Test Connection"_s);
    EXPECT_EQ(combo_texts(d->saved_proxy_combo), QStringList{u"Select saved proxy..."_s});
    // Header, switch and test row span the form; the fields have their labels.
    QStringList labels;
    for (int row = 0; row < d->network_form->rowCount(); ++row) {
        QLayoutItem* label = d->network_form->itemAt(row, QFormLayout::LabelRole);
        labels << (label && label->widget() ? qobject_cast<QLabel*>(label->widget())->text()
                                            : u"-"_s);
    }
    EXPECT_EQ(labels, (QStringList{u"-"_s, u"-"_s, u"Host:"_s, u"Port:"_s, u"Username:"_s,
                                   u"Password:"_s, u"-"_s, u"Saved proxies:"_s}));

    w->config["proxySettings"] = {{"enabled", true}, {"type", "http"},    {"host", "px.lan"},
                                  {"port", "3128"},  {"username", "bob"}, {"password", " pw "}};
    w->config["savedProxies"] = {{"beta", {{"host", "b"}}},
                                 {"Alpha", {{"host", "a"}}},
                                 {"alpha", {{"host", "c"}}},
                                 {"Zeta", {{"host", "z"}}}};
    open();
    EXPECT_TRUE(d->proxy_enabled_checkbox->isChecked());
    EXPECT_EQ(fields(), (QStringList{u"px.lan"_s, u"3128"_s, u"bob"_s, u" pw "_s}));
    EXPECT_EQ(
        combo_texts(d->saved_proxy_combo),
        (QStringList{u"Select saved proxy..."_s, u"Alpha"_s, u"Zeta"_s, u"alpha"_s, u"beta"_s}));
    EXPECT_EQ(d->saved_proxy_combo->currentIndex(), 0);

    // The switch never disables the fields or the test.
    for (bool on : {false, true}) {
        d->proxy_enabled_checkbox->setChecked(on);
        for (QWidget* c : std::initializer_list<QWidget*>{
                 d->proxy_host_input, d->proxy_port_input, d->proxy_username_input,
                 d->proxy_password_input, d->proxy_test_btn})
            EXPECT_TRUE(c->isEnabled());
    }

    w->config["proxySettings"] = "not a mapping";
    open();
    EXPECT_FALSE(d->proxy_enabled_checkbox->isChecked());
    EXPECT_EQ(fields(), (QStringList{QString(), u"8080"_s, QString(), QString()}));
}

TEST_F(NetworkTab, OkStoresTheGlobalProxyAndAppliesOnlyAChange) {
    open();
    d->proxy_enabled_checkbox->setChecked(true);
    fill(u" 127.0.0.1 "_s, u" 3128 "_s, u" us@er "_s, u"p:ss/w rd "_s);
    CaptureStdout();
    press_ok();
    const QString out = QString::fromStdString(GetCapturedStdout());
    EXPECT_TRUE(out.contains(u"[DEBUG] [Proxy] Enabled: 127.0.0.1:3128\n"_s)) << out.toStdString();
    EXPECT_FALSE(out.contains(u"p:ss"_s) || out.contains(u"p%3Ass"_s)) << out.toStdString();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(w->config["proxySettings"].dump(),
              R"({"enabled":true,"type":"http","host":"127.0.0.1","port":3128,)"
              R"("username":"us@er","password":"p:ss/w rd "})");
    // Credentials reach the proxy URL percent-encoded; the player gets it at once.
    const QString url = u"http://us%40er:p%3Ass%2Fw%20rd%20@127.0.0.1:3128"_s;
    EXPECT_EQ(http::global_proxy(), url);
    EXPECT_EQ(proxy_sets(), (QList<QStringList>{{u"set"_s, u"http-proxy"_s, url}}));

    // Nothing changed: not written again, not applied again.
    fake->commands.clear();
    w->_cfg->_config_dirty_keys.clear();
    open();
    press_ok();
    EXPECT_FALSE(dirty("proxySettings"));
    EXPECT_TRUE(proxy_sets().isEmpty());

    // Changed and changed back before OK: the same.
    open();
    d->proxy_host_input->setText(u"elsewhere"_s);
    d->proxy_host_input->setText(u"127.0.0.1"_s);
    press_ok();
    EXPECT_FALSE(dirty("proxySettings"));
    EXPECT_TRUE(proxy_sets().isEmpty());

    // Switched off, with a port that is no number: stored as 8080, the proxy goes.
    open();
    d->proxy_enabled_checkbox->setChecked(false);
    d->proxy_port_input->setText(u"abc"_s);
    press_ok();
    EXPECT_EQ(w->config["proxySettings"]["enabled"], false);
    EXPECT_EQ(w->config["proxySettings"]["port"], 8080);
    EXPECT_EQ(http::global_proxy(), std::nullopt);
    EXPECT_EQ(proxy_sets(), (QList<QStringList>{{u"set"_s, u"http-proxy"_s, QString()}}));

    // Cancel stores nothing of the fields.
    const json before = w->config["proxySettings"];
    open();
    fill(u"other"_s, u"1"_s);
    d->buttons->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(w->config["proxySettings"], before);
}

TEST_F(NetworkTab, FirstOkWithNothingStoredAppliesTheProxy) {
    http::set_global_proxy(u"http://127.0.0.1:9"_s); // as if left from an earlier setting
    open();
    press_ok();
    EXPECT_EQ(http::global_proxy(), std::nullopt);
    EXPECT_EQ(proxy_sets().size(), 1);
}

TEST_F(NetworkTab, SavingAProxyUnderAName) {
    open();
    // Refused before any prompt.
    const std::vector<std::tuple<QString, QString, QString>> refused = {
        {u"  "_s, u"3128"_s, u"Host is required to save a proxy."_s},
        {u"h"_s, u"abc"_s, u"Invalid port."_s},
        {u"h"_s, u"80.5"_s, u"Invalid port."_s},
        {u"h"_s, u"0"_s, u"Invalid port."_s},
        {u"h"_s, u"70000"_s, u"Invalid port."_s},
    };
    for (const auto& [host, port, message] : refused) {
        prompts.calls.clear();
        fill(host, port);
        d->saved_proxy_save_btn->click();
        ASSERT_EQ(prompts.calls.size(), 1) << port.toStdString();
        EXPECT_EQ(prompts.calls[0].kind, u"warning"_s);
        EXPECT_EQ(prompts.calls[0].title, u"Saved Proxies"_s);
        EXPECT_EQ(prompts.calls[0].text, message);
        EXPECT_FALSE(w->config.contains("savedProxies"));
    }

    // A cancelled prompt and a blank name store nothing.
    fill(u" home.lan "_s, u""_s, u" me "_s, u" secret "_s);
    prompts.calls.clear();
    prompts.text_answers = {std::nullopt, u"   "_s};
    d->saved_proxy_save_btn->click();
    d->saved_proxy_save_btn->click();
    EXPECT_FALSE(w->config.contains("savedProxies"));
    ASSERT_EQ(prompts.calls.size(), 2);
    EXPECT_EQ(prompts.calls[0].kind, u"get_text"_s);
    EXPECT_EQ(prompts.calls[0].title, u"Save Proxy"_s);

    prompts.text_answers = {u"  Home  "_s};
    d->saved_proxy_save_btn->click();
    EXPECT_EQ(w->config["savedProxies"].dump(),
              R"({"Home":{"type":"http","host":"home.lan","port":8080,"username":"me",)"
              R"("password":" secret "}})");
    EXPECT_EQ(d->saved_proxy_combo->currentText(), u"Home"_s);
    EXPECT_EQ(fields(), (QStringList{u" home.lan "_s, QString(), u" me "_s, u" secret "_s}));

    // Keeping the selected proxy's name replaces it without a question.
    prompts.calls.clear();
    fill(u"h2"_s, u"3128"_s);
    prompts.text_answers = {u"Home"_s};
    d->saved_proxy_save_btn->click();
    EXPECT_EQ(w->config["savedProxies"]["Home"]["host"], "h2");
    EXPECT_EQ(prompts.count(u"question"_s), 0);

    // Another proxy's name asks first; No keeps both as they were.
    w->config["savedProxies"]["Work"] = {{"host", "w"}};
    d->_reload_saved_proxy_combo(u"Home"_s);
    prompts.text_answers = {u"Work"_s};
    prompts.question_answers = {QMessageBox::No};
    d->saved_proxy_save_btn->click();
    ASSERT_NE(prompts.last(u"question"_s), nullptr);
    EXPECT_EQ(prompts.last(u"question"_s)->title, u"Overwrite?"_s);
    EXPECT_EQ(prompts.last(u"question"_s)->text,
              u"A proxy named \"Work\" already exists. Overwrite it?"_s);
    EXPECT_EQ(w->config["savedProxies"]["Work"], (json{{"host", "w"}}));
    prompts.text_answers = {u"Work"_s};
    prompts.question_answers = {QMessageBox::Yes};
    d->saved_proxy_save_btn->click();
    EXPECT_EQ(w->config["savedProxies"]["Work"]["host"], "h2");

    // Cancel keeps the library.
    d->buttons->button(QDialogButtonBox::Cancel)->click();
    EXPECT_TRUE(w->config["savedProxies"].contains("Home"));
    EXPECT_TRUE(w->config["savedProxies"].contains("Work"));
}

TEST_F(NetworkTab, PickingASavedProxyFillsTheFields) {
    w->config["proxySettings"] = {{"enabled", true}, {"host", "global"}, {"port", 1}};
    w->config["savedProxies"] = {{"A", {{"host", "a.lan"}, {"username", "u"}, {"password", "p"}}},
                                 {"B", {{"host", "b.lan"}, {"port", 3128}}},
                                 {"C", "no record"}};
    open();
    EXPECT_EQ(fields(), (QStringList{u"global"_s, u"1"_s, QString(), QString()}));
    d->saved_proxy_combo->setCurrentIndex(d->saved_proxy_combo->findText(u"A"_s));
    EXPECT_EQ(fields(), (QStringList{u"a.lan"_s, u"8080"_s, u"u"_s, u"p"_s}));
    d->saved_proxy_combo->setCurrentIndex(d->saved_proxy_combo->findText(u"B"_s));
    EXPECT_EQ(fields(), (QStringList{u"b.lan"_s, u"3128"_s, QString(), QString()}));
    d->saved_proxy_combo->setCurrentIndex(d->saved_proxy_combo->findText(u"C"_s));
    d->saved_proxy_combo->setCurrentIndex(0);
    EXPECT_EQ(fields(), (QStringList{u"b.lan"_s, u"3128"_s, QString(), QString()}));
    EXPECT_TRUE(d->proxy_enabled_checkbox->isChecked());
    d->buttons->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(w->config["proxySettings"]["host"], "global");
}

TEST_F(NetworkTab, DeletingASavedProxyClearsTheReferencesToIt) {
    const json on = {{"enabled", true}, {"name", "Home"}};
    w->config["savedProxies"] = {{"Home", {{"host", "h"}}}, {"Work", {{"host", "w"}}}};
    w->config["savedPlaylists"] = {{"News", {{"mode", "url"}, {"proxy", on}}},
                                   {"Films", {{"mode", "url"}, {"proxy", {{"name", "Work"}}}}}};
    w->config["xtreamAccounts"] =
        json::array({{{"name", "acc"},
                      {"server", "http://127.0.0.1:1"},
                      {"username", "u"},
                      {"password", "p"},
                      {"proxy", {{"enabled", false}, {"name", "Home"}}}}});
    open();
    d->saved_proxy_delete_btn->click();
    ASSERT_EQ(prompts.calls.size(), 1);
    EXPECT_EQ(prompts.calls[0].kind, u"information"_s);
    EXPECT_EQ(prompts.calls[0].text, u"Select a saved proxy to delete."_s);

    d->saved_proxy_combo->setCurrentIndex(d->saved_proxy_combo->findText(u"Home"_s));
    const QStringList picked = fields();
    prompts.question_answers = {QMessageBox::No};
    d->saved_proxy_delete_btn->click();
    EXPECT_TRUE(w->config["savedProxies"].contains("Home"));

    prompts.question_answers = {QMessageBox::Yes};
    d->saved_proxy_delete_btn->click();
    EXPECT_EQ(prompts.last(u"question"_s)->title, u"Delete Proxy"_s);
    EXPECT_EQ(prompts.last(u"question"_s)->text, u"Delete saved proxy \"Home\"?"_s);
    EXPECT_FALSE(w->config["savedProxies"].contains("Home"));
    const json off = {{"enabled", false}, {"name", ""}};
    EXPECT_EQ(w->config["savedPlaylists"]["News"]["proxy"], off);
    EXPECT_EQ(w->config["savedPlaylists"]["Films"]["proxy"]["name"], "Work");
    EXPECT_EQ(w->config["xtreamAccounts"][0]["proxy"], off);
    EXPECT_EQ(w->config["xtreamAccounts"][0]["name"], "acc");
    EXPECT_EQ(combo_texts(d->saved_proxy_combo),
              (QStringList{u"Select saved proxy..."_s, u"Work"_s}));
    EXPECT_EQ(d->saved_proxy_combo->currentIndex(), 0);
    EXPECT_EQ(fields(), picked);

    // Removed by another instance meanwhile: no library write, the references still go.
    w->config["savedPlaylists"]["News"]["proxy"] = {{"enabled", true}, {"name", "Work"}};
    d->saved_proxy_combo->setCurrentIndex(d->saved_proxy_combo->findText(u"Work"_s));
    w->config["savedProxies"].erase("Work");
    w->_cfg->_config_dirty_keys.clear();
    prompts.question_answers = {QMessageBox::Yes};
    d->saved_proxy_delete_btn->click();
    EXPECT_FALSE(dirty("savedProxies"));
    EXPECT_EQ(w->config["savedPlaylists"]["News"]["proxy"], off);
    EXPECT_EQ(combo_texts(d->saved_proxy_combo), QStringList{u"Select saved proxy..."_s});
}

// ---- Connection test ----

class ProxyTest : public NetworkTab {
protected:
    void SetUp() override {
        NetworkTab::SetUp();
        const auto& certs = TestCertificates::get();
        TestHttpServer::Options tls;
        tls.https = true;
        tls.cert_file = certs.server_cert;
        tls.key_file = certs.server_key;
        echo = std::make_unique<TestHttpServer>(tls);
        echo->set_route(u"/ip"_s, {{"echo_origin", true}});
        plain_echo = std::make_unique<TestHttpServer>();
        plain_echo->set_route(u"/ip"_s, {{"echo_origin", true}});
        TestHttpServer::Options po;
        po.proxy = true;
        po.proxy_auth = USER + u":"_s + PASSWORD;
        proxy = std::make_unique<TestHttpServer>(po);
        ASSERT_TRUE(echo->running() && plain_echo->running() && proxy->running());
        use_echo(echo->url(u"/ip"_s));
    }
    void use_echo(const QString& url) {
        w->config["proxyTestUrl"] = url.toStdString();
        open();
        d->proxy_test_ca_file = TestCertificates::get().ca_file;
        d->proxy_test_timeout = 5.0;
    }
    void fill_proxy(const QString& password) {
        fill(u"127.0.0.1"_s, QString::number(proxy->port()), u" "_s + USER + u" "_s, password);
    }
    bool red() const {
        return d->proxy_test_result->styleSheet() == u"color: red; font-weight: bold;"_s;
    }

    // Characters that mean something in a URL: they must reach the proxy as typed.
    const QString USER = u"alice"_s;
    const QString PASSWORD = u"s3cr@t:/pw%"_s;
    std::unique_ptr<TestHttpServer> echo, plain_echo, proxy;
};

TEST_F(ProxyTest, OutcomesAndNoPasswordInTheDebugOutput) {
    CaptureStdout();
    // HTTPS through the tunnel: the button is off while the test runs.
    fill_proxy(PASSWORD);
    d->proxy_test_btn->click();
    EXPECT_EQ(d->proxy_test_result->text(), u"Testing..."_s);
    EXPECT_TRUE(d->proxy_test_result->styleSheet().isEmpty());
    EXPECT_FALSE(d->proxy_test_btn->isEnabled());
    d->proxy_enabled_checkbox->toggle(); // does not turn it back on
    EXPECT_FALSE(d->proxy_test_btn->isEnabled());
    ASSERT_TRUE(wait_until([&] { return !d->proxy_test_running(); }, 30000));
    EXPECT_EQ(d->proxy_test_result->text(), u"OK - IP: 127.0.0.1"_s);
    EXPECT_EQ(d->proxy_test_result->styleSheet(), u"color: green; font-weight: bold;"_s);
    EXPECT_TRUE(d->proxy_test_btn->isEnabled());
    const json log = proxy->requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["method"], "CONNECT");
    EXPECT_FALSE(log[0]["headers"].contains("User-Agent"));

    // Plain HTTP through the forwarding proxy.
    use_echo(plain_echo->url(u"/ip"_s));
    fill_proxy(PASSWORD);
    EXPECT_EQ(run_test(), u"OK - IP: 127.0.0.1"_s);

    // A wrong password: the proxy answers 407 (as a status for HTTP, a refused tunnel for HTTPS).
    fill_proxy(u"wrong-pass"_s);
    EXPECT_EQ(run_test(), u"Error: HTTP 407"_s);
    EXPECT_TRUE(red());
    use_echo(echo->url(u"/ip"_s));
    fill_proxy(u"wrong-pass"_s);
    const QString tunnel = run_test();
    // The client's own text, cut to 40 characters.
    EXPECT_TRUE(tunnel.startsWith(u"Error: Proxy failure: "_s)) << tunnel.toStdString();
    EXPECT_TRUE(tunnel.endsWith(u"..."_s));
    EXPECT_EQ(tunnel.size(), 7 + 40 + 3);
    EXPECT_TRUE(red());

    // A proxy that is not there.
    fill(u"127.0.0.1"_s, QString::number(dead_port()), USER, PASSWORD);
    EXPECT_EQ(run_test(), u"Error: Connection refused"_s);
    EXPECT_TRUE(red());

    // The echo service answering something else than 200.
    echo->set_route(u"/ip"_s, {{"status", 503}, {"body", "{\"origin\": \"x\"}"}});
    fill_proxy(PASSWORD);
    EXPECT_EQ(run_test(), u"Error: HTTP 503"_s);
    echo->set_route(u"/ip"_s, {{"body", "[1, 2]"}});
    EXPECT_EQ(run_test(), u"Error: The reply is not a JSON object"_s);
    echo->set_route(u"/ip"_s, {{"body", "{\"ip\": \"1.2.3.4\"}"}});
    EXPECT_EQ(run_test(), u"OK - IP: OK"_s);

    const QString out = QString::fromStdString(GetCapturedStdout());
    const QString port = QString::number(proxy->port());
    EXPECT_TRUE(out.contains(u"[DEBUG] [Proxy] Testing connection via http://127.0.0.1:"_s + port))
        << out.toStdString();
    EXPECT_TRUE(out.contains(u"[DEBUG] [Proxy] Test successful - IP: 127.0.0.1"_s));
    EXPECT_TRUE(out.contains(u"[DEBUG] [Proxy] Test failed - HTTP 407"_s));
    EXPECT_TRUE(out.contains(u"[DEBUG] [Proxy] Test failed: "_s));
    for (const QString& secret :
         {PASSWORD, u"wrong-pass"_s, QString::fromLatin1(QUrl::toPercentEncoding(PASSWORD)), USER})
        EXPECT_FALSE(out.contains(secret)) << secret.toStdString() << "\n" << out.toStdString();
}

TEST_F(ProxyTest, FieldChecksComeBeforeAnyRequest) {
    CaptureStdout();
    const std::vector<std::tuple<QString, QString, QString>> cases = {
        {QString(), u"abc"_s, u"Invalid port"_s}, // the port is checked first
        {u"   "_s, u"3128"_s, u"Host required"_s},
        {QString(), QString(), u"Host required"_s},
    };
    for (const auto& [host, port, text] : cases) {
        fill(host, port);
        d->proxy_test_result->setStyleSheet(u"color: green;"_s);
        d->proxy_test_btn->click();
        EXPECT_FALSE(d->proxy_test_running());
        EXPECT_EQ(d->proxy_test_result->text(), text);
        EXPECT_TRUE(red());
    }
    EXPECT_TRUE(QString::fromStdString(GetCapturedStdout()).isEmpty());
    EXPECT_TRUE(proxy->requests().empty());
}

TEST_F(ProxyTest, ADeadlineBoundsASteadilyTricklingProxy) {
    // The "proxy" is a server that answers the forwarded request one byte at a time, so no
    // wait for data ever runs out.
    TestHttpServer trickle;
    trickle.set_route(u"/ip"_s,
                      {{"body", std::string(400, ' ')}, {"chunk_size", 1}, {"chunk_delay", 0.05}});
    use_echo(u"http://127.0.0.1:9/ip"_s);
    d->proxy_test_deadline = 1.0;
    fill(u"127.0.0.1"_s, QString::number(trickle.port()));
    EXPECT_EQ(run_test(), u"Error: Connection timed out"_s);

    // Closing the dialog during a test: the request ends and nothing reaches the closed dialog.
    d->proxy_test_deadline = 30.0;
    d->proxy_test_btn->click();
    ASSERT_TRUE(d->proxy_test_running());
    delete d.data();
    spin(300);
    EXPECT_FALSE(d);
}
