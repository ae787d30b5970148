// The advert watermark over a real playing stream under the X server: a manifest signed by a
// test key is verified, its image fetched over HTTPS from loopback, checked against its digest,
// cached, and shown over the picture at the top right of the letterboxed video; over a
// multiview grid it stays away.
#include "adverts/watermark_fixture.h"
#include "adverts/watermark_label.h"
#include "support/test_media.h"
#include "support/window_fixture.h"
#include "support/x_server.h"
#include "video/mpv_widget.h"
#include "video/player_handle.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using namespace wm_test;

namespace {

class WatermarkMpv : public WatermarkWindow {
protected:
    void SetUp() override {
        SKIP_OR_FAIL_IN_CI(x_server::missing_xcb());
        WatermarkWindow::SetUp();
        ASSERT_TRUE(images.running());
    }
    TestHttpServer images{[] {
        TestHttpServer::Options o;
        o.https = true;
        o.cert_file = TestCertificates::get().server_cert;
        o.key_file = TestCertificates::get().server_key;
        return o;
    }()};
};

TEST_F(WatermarkMpv, AVerifiedRemoteAdvertShowsOverThePlayingStream) {
    ManifestFetch allow;
    const QByteArray img = png_bytes(240, 80, qRgb(250, 200, 0));
    const QString sha = sha256_hex(img);
    images.set_route(u"/ads/sun.png"_s, {{"body_b64", img.toBase64().toStdString()}});
    const Json block = manifest(Json::array(
        {entry(images.url(u"/ads/sun.png"_s).toStdString(), sha, "https://sun.example/")}));
    server.set_route(u"/manifest.json"_s, {{"body", block.dump()}});
    const QString clip = test_media::make(
        u"watermark_wide.ts"_s,
        {u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc2=size=320x120:rate=10:duration=20"_s, u"-c:v"_s,
         u"mpeg2video"_s, u"-q:v"_s, u"8"_s, u"-f"_s, u"mpegts"_s});
    server.set_route(u"/live/wide.ts"_s, {{"body_file", clip.toStdString()}});
    write_config();

    make_window();
    w->_watermark->ca_file = TestCertificates::get().ca_file; // before the manifest arrives
    w->setWindowTitle(u"watermark test"_s);
    w->setGeometry(100, 100, 1200, 700);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    ASSERT_TRUE(manifest_done());
    ASSERT_EQ(w->_watermark->_watermark_entries.size(), 1u);
    EXPECT_FALSE(w->_watermark->_watermark_entries[0].embedded);
    ASSERT_TRUE(prefetch_done());
    const QString cached = QDir(cfg_dir()).filePath(u"watermark_cache/"_s + sha + u".png"_s);
    EXPECT_EQ(read_bytes(cached), img);
    EXPECT_EQ(images.requests().size(), 1u);

    ASSERT_TRUE(w->videoWidget->player());
    w->videoWidget->player()->set_property(u"ao"_s, u"null"_s);
    w->_play_single_source(server.url(u"/live/wide.ts"_s), u"Wide"_s);
    EXPECT_EQ(w->_watermark->watermark_image_path, cached) << "picked at the start";
    EXPECT_EQ(w->_watermark->watermark_click_url, u"https://sun.example/"_s);
    ASSERT_TRUE(wait_until([&] { return w->videoWidget->playback_started.load(); }, 15000));
    ASSERT_TRUE(wait_until(
        [&] {
            w->_layout_watermark_overlay();
            return w->watermarkOverlay->isVisible() &&
                   w->_mpv_prop(u"video-params"_s).toMap().value(u"w"_s).toInt() == 320;
        },
        10000));

    // The 320x120 picture is letterboxed: full width, centred vertically.
    const QSize area = w->video_container->size();
    const double scale = area.height() / 1080.0;
    const double fit = std::min(area.width() / 320.0, area.height() / 120.0);
    const int pic_w = int(320 * fit);
    const int pic_h = int(120 * fit);
    const QRect picture((area.width() - pic_w) / 2, (area.height() - pic_h) / 2, pic_w, pic_h);
    const int ow = int(240 * scale);
    const int margin = int(10 * scale);
    const QRect expected(picture.right() + 1 - ow - margin, picture.top() + margin, ow,
                         int(80 * scale));
    EXPECT_GT(picture.top(), 0) << "letterboxed";
    EXPECT_EQ(w->watermarkOverlay->geometry(), expected);
    EXPECT_TRUE(w->watermarkOverlay->isEnabled());
    EXPECT_EQ(w->watermarkOverlay->pixmap().size(), QSize(240, 80));

    // Above the player: the advert's own colour at its centre on screen.
    QTest::qWait(300);
    const QImage shot = w->video_container->grab().toImage();
    const QColor centre = shot.pixelColor(expected.center());
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.blue(), 60);
}

// Over a grid the main player plays nothing: the advert stays away while the grid is up, also
// through the overlay layouts that follow entering and a resize, whatever cell stands under its
// corner. It comes back once the stream resumed in the main player shows, and stays away when
// the grid is left with nothing to resume.
TEST_F(WatermarkMpv, TheAdvertStaysAwayOverAGridAndComesBackWithTheResumedStream) {
    test_media::use_null_alsa_default(QDir::homePath());
    server.set_route(u"/live/one.ts"_s, {{"body_file", test_media::mpegts().toStdString()},
                                         {"never_end", true},
                                         {"chunk_size", 32768},
                                         {"chunk_delay", 0.05},
                                         {"headers", {{"Content-Type", "video/mp2t"}}}});
    make_window();
    ASSERT_TRUE(show_with_player(*w, u"watermark grid test"_s, QRect(100, 100, 1100, 700)));
    w->_play_channel(server.url(u"/live/one.ts"_s), u"One"_s);
    ASSERT_TRUE(wait_until([&] { return w->watermarkOverlay->isVisible(); }, 20000))
        << "the advert over the playing stream";

    // The timers that entering starts have all fired once a later one has.
    const auto overlays_laid_out_again = [&] {
        bool later = false;
        QTimer::singleShot(200, w.get(), [&later] { later = true; });
        EXPECT_TRUE(wait_until([&] { return later; }));
        w->resize(w->width() + 10, w->height());
        QCoreApplication::processEvents();
        w->_layout_overlays();
    };
    for (const QString& layout : {u"2x2"_s, u"3x3"_s}) {
        SCOPED_TRACE(layout.toStdString());
        w->_enter_multiview_layout(layout);
        ASSERT_TRUE(w->multiview_active);
        EXPECT_FALSE(w->watermarkOverlay->isVisible()) << "put away on entering";
        overlays_laid_out_again();
        EXPECT_FALSE(w->_should_show_watermark_overlay());
        EXPECT_FALSE(w->watermarkOverlay->isVisible());
        EXPECT_TRUE(w->watermarkOverlay->testAttribute(Qt::WA_TransparentForMouseEvents))
            << "no clicks for a hidden advert";

        QSignalSpy started(w->videoWidget, &MPVWidget::playbackStarted);
        w->_exit_multiview(true, false);
        ASSERT_FALSE(w->multiview_active);
        EXPECT_TRUE(wait_until([&] { return w->watermarkOverlay->isVisible(); }, 20000))
            << "back over the resumed stream";
        EXPECT_GE(started.count(), 1);
        EXPECT_TRUE(w->watermarkOverlay->isEnabled());
    }

    // The toolbar's Stop leaves the grid with nothing resumed: the idle picture, no advert.
    w->_enter_multiview_layout(u"2x2"_s);
    ASSERT_TRUE(w->multiview_active);
    w->_exit_multiview(false, false);
    overlays_laid_out_again();
    EXPECT_TRUE(w->_should_show_placeholder());
    EXPECT_FALSE(w->_should_show_watermark_overlay());
    EXPECT_FALSE(w->watermarkOverlay->isVisible());
}

} // namespace
