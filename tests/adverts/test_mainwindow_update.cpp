// The update check of the built window against a signed feed on the loopback server, and the
// notice box the real prompter shows.
#include "adverts/signing.h"
#include "adverts/update_state.h"
#include "base/prompter.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/overlay_state.h"
#include "platform/app_constants.h"
#include "platform/app_paths.h"
#include "support/fake_prompter.h"
#include "support/scoped_env.h"
#include "support/test_http_server.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

using signing::Json;
using signing::TestKey;

// The address signed into each feed, and the one the notice's action must open.
const std::string DOWNLOAD = "https://www.daneth.tv/download/daneth-player-1.31.2.tar.gz";

// Sets the window's start-up delay for one scope.
class CheckDelay {
public:
    // The delay is a static shared by all windows, so the old value is kept and put back. The
    // guard has to live only while the window is built: a timer armed then keeps its interval.
    explicit CheckDelay(int ms) : saved_(UpdateState::check_delay_ms) {
        UpdateState::check_delay_ms = ms;
    }
    ~CheckDelay() { UpdateState::check_delay_ms = saved_; }

private:
    int saved_;
};

class UpdateCheck : public WindowTest {
protected:
    void SetUp() override {
        // A fatal failure here ends the set-up, and the test body is then not run against a dead
        // server.
        ASSERT_TRUE(server.running());
        WindowTest::SetUp();
    }
    // config.json with the feed on the loopback server and the test key as the only key.
    void write_config(bool with_keys = true) {
        Json cfg = {{"updateFeedUrl", server.url(QStringLiteral("/latest.json")).toStdString()}};
        // One pair in double braces becomes an object with a single member, key id to public key.
        // Without this entry the window is left with its built-in keys.
        if (with_keys)
            cfg["signingPublicKeys"] = {{key.id(), key.public_b64()}};
        QDir().mkpath(get_config_dir());
        QFile f(QDir(get_config_dir()).filePath(QStringLiteral("config.json")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(cfg.dump()));
    }
    // Signs the claims with this test's key and replaces the route, so a second call changes what
    // the next check receives.
    void serve_feed(const std::string& version, const char* kind = "appcast") {
        const Json claims = {{"v", 1},
                             {"issued_at", 1700000000},
                             {"kind", kind},
                             {"version", version},
                             {"url", DOWNLOAD}};
        server.set_route(QStringLiteral("/latest.json"),
                         {{"body", signing::signed_block(claims, key).dump()},
                          {"headers", {{"Content-Type", "application/json"}}}});
    }
    int feed_requests() const {
        int n = 0;
        for (const auto& r : server.requests())
            n += r["path"] == "/latest.json";
        return n;
    }
    // Waits until the check's worker has ended and its result has reached the window.
    bool fetch_done() {
        if (!w->_update->_appcast_fetcher)
            return false;
        // The wait blocks this thread, so nothing the worker posts is handled until the event
        // passes below.
        if (!w->_update->_appcast_fetcher->wait(10000))
            return false;
        // Several passes, because handling one posted event can post another.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        return true;
    }
    void make_window() {
        open_window();
        w->_overlays->_open_external_url = [this](const QUrl& url) {
            opened << url;
            return true;
        };
    }

    TestHttpServer server;
    // A new pair for each test, as each test gets its own fixture object.
    TestKey key = TestKey::make();
    QList<QUrl> opened;
};

TEST_F(UpdateCheck, IsArmedForThreeSecondsAfterConstruction) {
    {
        CheckDelay delay(website_updates::UPDATE_CHECK_DELAY_MS);
        make_window();
    }
    EXPECT_FALSE(w->_store_build);
    ASSERT_NE(w->_update->timer, nullptr);
    // The guard has already restored the old delay; the timer still runs with the interval it was
    // given at construction.
    EXPECT_TRUE(w->_update->timer->isActive());
    EXPECT_TRUE(w->_update->timer->isSingleShot());
    // The number is written out here, so a change of the constant fails the test.
    EXPECT_EQ(w->_update->timer->interval(), 3000);
    w.reset();
    // Tests get no timer unless they ask.
    make_window();
    EXPECT_EQ(w->_update->timer, nullptr);
}

TEST_F(UpdateCheck, ANewerSignedReleaseIsOfferedOnceAndDownloadOpensItsAddress) {
    write_config();
    serve_feed("1.31.2");
    {
        // With no delay the check becomes due on the first turn of the event loop, inside the wait
        // below.
        CheckDelay delay(0);
        make_window();
    }
    ASSERT_TRUE(wait_until([&] { return prompts.count(QStringLiteral("notice")) == 1; }, 15000));
    const auto* notice = prompts.last(QStringLiteral("notice"));
    EXPECT_EQ(notice->title, QStringLiteral("Daneth Player"));
    EXPECT_EQ(notice->text,
              QStringLiteral("A new version is available: 1.31.2. You are running 1.31.1."));
    EXPECT_EQ(feed_requests(), 1);
    EXPECT_EQ(w->_update->_appcast_fetcher->timeout, 5.0);
    EXPECT_TRUE(w->_update->_update_notified);

    ASSERT_EQ(prompts.notices.size(), 1);
    EXPECT_EQ(prompts.notices[0].action_text, QStringLiteral("Download"));
    // Showing the notice opens nothing by itself; the address is opened when the action runs.
    EXPECT_TRUE(opened.isEmpty());
    prompts.notices[0].on_action();
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QString::fromStdString(DOWNLOAD))});

    // A second feed in the same run raises nothing.
    serve_feed("1.31.3");
    // The timer was single-shot and has fired, so the second check is called directly. Its request
    // is counted, which shows that the feed was read and the notice alone was held back.
    w->_check_for_update();
    ASSERT_TRUE(fetch_done());
    EXPECT_EQ(feed_requests(), 2);
    EXPECT_EQ(prompts.count(QStringLiteral("notice")), 1);
}

TEST_F(UpdateCheck, TheSameOrAnOlderReleaseOrARefusedFeedIsNotOffered) {
    write_config();
    make_window();
    struct Case {
        const char* what;
        std::string version;
        const char* kind;
    };
    // Versions compare by number, part by part: 1.4.0 is older than 1.31.1 because 4 is less than
    // 31, though as text "4" sorts after "3". The last case has a newer version, so its kind alone
    // must refuse it.
    for (const Case& c : std::vector<Case>{{"same", "1.31.1", "appcast"},
                                           {"older", "1.4.0", "appcast"},
                                           {"other system's feed", "1.31.2", "appcast-windows"}}) {
        serve_feed(c.version, c.kind);
        const int before = feed_requests();
        w->_check_for_update();
        ASSERT_TRUE(fetch_done()) << c.what;
        // Proves that the check really asked the server; otherwise the missing notice would prove
        // nothing.
        EXPECT_EQ(feed_requests(), before + 1) << c.what;
        EXPECT_EQ(prompts.count(QStringLiteral("notice")), 0) << c.what;
    }
    server.set_route(QStringLiteral("/latest.json"), {{"status", 404}, {"body", "gone"}});
    w->_check_for_update();
    ASSERT_TRUE(fetch_done());
    EXPECT_EQ(prompts.count(QStringLiteral("notice")), 0);
    EXPECT_FALSE(w->_update->_update_notified);
}

TEST_F(UpdateCheck, OnlyTheConfiguredKeysAreTrusted) {
    write_config(false); // the built-in table does not hold the test key
    // Far newer than the running version, so the signature is the only reason left to refuse it.
    serve_feed("9.0.0");
    make_window();
    w->_check_for_update();
    ASSERT_TRUE(fetch_done());
    EXPECT_EQ(feed_requests(), 1);
    EXPECT_EQ(prompts.count(QStringLiteral("notice")), 0);
}

TEST_F(UpdateCheck, ASnapCopyNeverAsks) {
    write_config();
    serve_feed("9.0.0");
    {
        CheckDelay delay(0);
        make_window();
    }
    ScopedEnv env;
    // Set after the window was built with its timer armed, so the variable has to be looked at
    // when the check runs, not at construction.
    env.set("SNAP", QStringLiteral("/snap/daneth-player/12"));
    spin(300); // the armed check runs
    // The stopped timer shows that the check fired; the null fetcher shows that it gave up before
    // making a worker.
    EXPECT_FALSE(w->_update->timer->isActive());
    EXPECT_EQ(w->_update->_appcast_fetcher, nullptr);
    EXPECT_EQ(feed_requests(), 0);
    EXPECT_EQ(prompts.count(QStringLiteral("notice")), 0);
}

TEST(UpdateNotice, IsANonModalBoxWhoseDownloadButtonRunsTheAction) {
    QWidget parent;
    QtPrompter real;
    // One pass presses the action button, the other Close, which must not run the action.
    for (const bool download : {true, false}) {
        int runs = 0;
        real.notice(&parent, QStringLiteral("Daneth Player"), QStringLiteral("A <b>new</b> one"),
                    QStringLiteral("Download"), [&] { ++runs; });
        // The box of the first pass may still be a child of the parent, hidden, so the visible one
        // is taken.
        QMessageBox* box = nullptr;
        for (QMessageBox* b : parent.findChildren<QMessageBox*>())
            if (b->isVisible())
                box = b;
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isModal());
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Daneth Player"));
        EXPECT_EQ(box->text(), QStringLiteral("A <b>new</b> one"));
        // As plain text the tags are shown as typed and not read as markup.
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        ASSERT_EQ(box->buttons().size(), 2);
        QAbstractButton* action = nullptr;
        // The action button has its own text and no standard button code, so it is found by its
        // role.
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::AcceptRole)
                action = b;
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QStringLiteral("Download"));
        ASSERT_NE(box->button(QMessageBox::Close), nullptr);
        (download ? action : box->button(QMessageBox::Close))->click();
        EXPECT_EQ(runs, download ? 1 : 0);
        EXPECT_FALSE(box->isVisible());
    }
}

} // namespace
