// The global proxy changes while two real players play a loopback stream and a playlist worker
// downloads, the way the preferences change it: the HTTP client's global proxy for requests,
// "set" "http-proxy" for every player. Each change reaches the requests that start after it and
// the players' next loads; the players play on and no download fails. The environment is never
// written meanwhile, which libmpv's and FFmpeg's threads read without a lock.
#include "base/mpv_names.h"
#include "config/network_settings.h"
#include "mainwindow/mainwindow.h"
#include "platform/http_client.h"
#include "playlists/playlist_fetch_thread.h"
#include "support/test_http_server.h"
#include "support/test_media.h"
#include "support/wait_until.h"
#include "support/x_server.h"
#include "video/mpv_widget.h"
#include "video/player_handle.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// 30 s of small MPEG-TS video: long enough to play through every change.
QString long_stream() {
    return test_media::make(QStringLiteral("proxy_live.ts"),
                            {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QStringLiteral("testsrc2=size=160x120:rate=10:duration=30"),
                             QStringLiteral("-c:v"), QStringLiteral("mpeg2video"),
                             QStringLiteral("-q:v"), QStringLiteral("8"), QStringLiteral("-f"),
                             QStringLiteral("mpegts")});
}

// One player widget in a window of its own on the X server.
struct Player {
    explicit Player(int x) {
        window = std::make_unique<QWidget>();
        window->setGeometry(x, 40, 240, 180);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        widget = new MPVWidget(window.get());
        layout->addWidget(widget);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        widget->player()->set_property(mpv_names::AO, QStringLiteral("null"));
    }
    QString text(const QString& name) const {
        return widget->player()->get_property(name).value_or(QVariant()).toString();
    }
    double position() const {
        try {
            return widget->player()->get_property(mpv_names::TIME_POS).value_or(-1.0).toDouble();
        } catch (const std::exception&) {
            return -1.0;
        }
    }
    std::unique_ptr<QWidget> window;
    MPVWidget* widget = nullptr;
};

// Downloads the playlist again and again on worker threads, one at a time, with no own proxy.
struct Downloader {
    Downloader(QString url, QString cache) : url(std::move(url)), cache(std::move(cache)) {}
    void start() {
        auto* w = new PlaylistFetchThread(url, QStringLiteral("List"), {}, std::nullopt,
                                          std::nullopt, std::nullopt, cache);
        current = w;
        QObject::connect(w, &PlaylistFetchThread::resultReady, w,
                         [this](const PlaylistFetchResult& r) {
                             channels = r.channels.size();
                             ++done;
                         });
        QObject::connect(w, &PlaylistFetchThread::error, w, [this](const WorkerError& e) {
            ++failed;
            last_error = e.message;
        });
        QObject::connect(w, &QThread::finished, w, [this, w] {
            w->deleteLater();
            if (!stopping)
                start();
        });
        w->start();
    }
    bool idle() const { return !current || current->isFinished(); }
    QString url;
    QString cache;
    QPointer<PlaylistFetchThread> current;
    bool stopping = false;
    int done = 0;
    int failed = 0;
    qsizetype channels = 0;
    QString last_error;
};

Json proxied_targets(const TestHttpServer& proxy) {
    Json targets = Json::array();
    for (const Json& r : proxy.requests())
        if (r.contains("target"))
            targets.push_back(r["target"]);
    return targets;
}

bool saw(const TestHttpServer& proxy, const QString& target) {
    for (const Json& t : proxied_targets(proxy))
        if (t == target.toStdString())
            return true;
    return false;
}

class ProxyChange : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_OR_FAIL_IN_CI(x_server::missing_xcb());
        http::set_global_proxy(std::nullopt);
    }
    void TearDown() override { http::set_global_proxy(std::nullopt); }
};

TEST_F(ProxyChange, ReachesRequestsAndPlayersWhileTwoPlayAndAWorkerDownloads) {
    TestHttpServer origin;
    ASSERT_TRUE(origin.running());
    origin.set_route(QStringLiteral("/live.ts"), {{"body_file", long_stream().toStdString()},
                                                  {"headers", {{"Content-Type", "video/mp2t"}}}});
    QString list = QStringLiteral("#EXTM3U\n");
    for (int i = 0; i < 200; ++i)
        list +=
            QStringLiteral("#EXTINF:-1 group-title=\"G\",Channel %1\nhttp://127.0.0.1:9/%1.ts\n")
                .arg(i);
    // Paced, so that downloads are under way while the proxy changes.
    origin.set_route(QStringLiteral("/list.m3u"),
                     {{"body", list.toStdString()}, {"chunk_size", 1024}, {"chunk_delay", 0.002}});
    TestHttpServer::Options as_proxy;
    as_proxy.proxy = true;
    TestHttpServer proxy_a(as_proxy);
    TestHttpServer proxy_b(as_proxy);
    ASSERT_TRUE(proxy_a.running() && proxy_b.running());
    const QString stream = origin.url(QStringLiteral("/live.ts"));
    const QString playlist = origin.url(QStringLiteral("/list.m3u"));

    Player one(0);
    Player two(260);
    one.widget->play(stream);
    two.widget->play(stream);
    ASSERT_TRUE(
        wait_until([&] { return one.widget->playback_started && two.widget->playback_started; }));
    const double one_before = one.position();
    const double two_before = two.position();

    QTemporaryDir cache;
    Downloader downloader(playlist, cache.filePath(QStringLiteral("list.m3u")));
    downloader.start();

    // The preferences' two roads for a change, many times over, while everything runs.
    const std::vector<std::optional<QString>> steps = {
        proxy_a.base_url(), std::nullopt,       proxy_b.base_url(), proxy_a.base_url(),
        std::nullopt,       proxy_a.base_url(), proxy_b.base_url()};
    for (int round = 0; round < 3; ++round) {
        for (const auto& url : steps) {
            http::set_global_proxy(url);
            for (Player* p : {&one, &two})
                MainWindow::_apply_network_to_player(p->widget->player(), url.value_or(QString()),
                                                     QStringLiteral("Test-UA/1"));
            spin(60); // the players and the worker run on meanwhile
        }
    }
    const int done_before_last = downloader.done;
    ASSERT_TRUE(wait_until([&] { return downloader.done > done_before_last + 1; }));
    downloader.stopping = true;
    ASSERT_TRUE(wait_until([&] { return downloader.idle(); }));

    EXPECT_EQ(downloader.failed, 0) << downloader.last_error.toStdString();
    EXPECT_GE(downloader.done, 3);
    EXPECT_EQ(downloader.channels, 200);
    // Both played on through every change.
    EXPECT_GT(one.position(), one_before);
    EXPECT_GT(two.position(), two_before);
    EXPECT_TRUE(one.widget->playback_started);
    EXPECT_TRUE(two.widget->playback_started);
    for (Player* p : {&one, &two}) {
        EXPECT_EQ(p->text(mpv_names::HTTP_PROXY), proxy_b.base_url());
        EXPECT_EQ(p->text(mpv_names::USER_AGENT), QStringLiteral("Test-UA/1"));
    }
    // Downloads that started after the last change went through its proxy.
    EXPECT_TRUE(saw(proxy_b, playlist)) << proxied_targets(proxy_b).dump();

    // A player's next load goes through the proxy it was given last.
    proxy_b.clear_requests();
    two.widget->play(stream);
    ASSERT_TRUE(wait_until([&] { return two.widget->playback_started.load(); }));
    EXPECT_TRUE(saw(proxy_b, stream)) << proxied_targets(proxy_b).dump();

    // Nothing was written into the environment.
    for (const char* name : {"HTTP_PROXY", "HTTPS_PROXY", "http_proxy", "https_proxy"})
        EXPECT_FALSE(qEnvironmentVariableIsSet(name)) << name;

    for (Player* p : {&one, &two})
        p->widget->cleanup();
}

} // namespace
