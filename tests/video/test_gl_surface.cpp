// The OpenGL render surface with a real libmpv player under the X server (Mesa's software
// renderer in CI).
#include "support/x_server.h"
#include "video/gl_video_surface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The scaled size drops its fraction instead of rounding: 101 * 1.5 is 151.5 and gives 151. An
// empty widget still gets 1 x 1, so the render target has no zero side.
TEST(GLVideoSurface, RenderSizeIsTruncatedAndAtLeastOne) {
    EXPECT_EQ(GLVideoSurface::render_size({0, 0}, 1.0), QSize(1, 1));
    EXPECT_EQ(GLVideoSurface::render_size({101, 10}, 1.5), QSize(151, 15));
    EXPECT_EQ(GLVideoSurface::render_size({101, 10}, 2.0), QSize(202, 20));
}

// One libmpv player that renders through the render API.
struct RenderPlayer {
    const MpvApi* api = mpv_api();
    mpv_handle* h = nullptr;
    RenderPlayer() {
        // Options go in between create and initialize. vo=libmpv hands the picture to the render
        // API instead of a window of mpv's own, and ao=null needs no sound device.
        h = api->mpv_create_fn();
        api->mpv_set_option_string_fn(h, "vo", "libmpv");
        api->mpv_set_option_string_fn(h, "ao", "null");
        api->mpv_set_option_string_fn(h, "loop-file", "inf");
        api->mpv_initialize_fn(h);
    }
    void play(const char* url) {
        // mpv_command reads arguments until the null pointer, so the array has to end with one.
        const char* cmd[] = {"loadfile", url, nullptr};
        api->mpv_command_fn(h, cmd);
    }
    // libmpv wants the render context freed before its player ends. The tests declare the player
    // ahead of the surfaces, so reverse destruction order takes the surfaces down first.
    ~RenderPlayer() { api->mpv_terminate_destroy_fn(h); }
};

// Samples every fourth pixel of every fourth row, which is enough for a test picture that fills
// the surface. A gray level above 40 of 255 counts as bright; an empty image gives false.
bool has_bright_pixels(const QImage& img) {
    for (int y = 0; y < img.height(); y += 4)
        for (int x = 0; x < img.width(); x += 4)
            if (qGray(img.pixel(x, y)) > 40)
                return true;
    return false;
}

class SurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_OR_FAIL_IN_CI(x_server::missing_xcb());
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use the API
        // pointer without checking it.
        ASSERT_NE(mpv_api(), nullptr);
    }
};

TEST_F(SurfaceTest, DrawsFramesOfTheAttachedPlayer) {
    RenderPlayer player;
    QWidget holder;
    holder.resize(320, 240);
    int ready_calls = 0;
    QStringList debug;
    GLVideoSurface surface(
        &holder, player.api, [&] { ++ready_calls; }, [&](const QString& m) { debug << m; });
    surface.resize(holder.size());

    surface.attach(player.h); // OpenGL is not ready yet: the context comes with initializeGL
    EXPECT_FALSE(surface.has_render_context());
    EXPECT_EQ(ready_calls, 0);
    holder.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
    QTRY_VERIFY_WITH_TIMEOUT(surface.has_render_context(), 5000);
    EXPECT_EQ(ready_calls, 1) << debug.join(QLatin1Char('\n')).toStdString();

    surface.attach(player.h); // the same player again: nothing new
    EXPECT_EQ(ready_calls, 1);

    player.play("av://lavfi:testsrc2=size=320x240:rate=25");
    QElapsedTimer t;
    t.start();
    bool drawn = false;
    // The first frame arrives some time after loadfile returns, so the framebuffer is polled every
    // 100 ms for up to 10 seconds.
    while (!drawn && t.elapsed() < 10000) {
        QTest::qWait(100);
        drawn = has_bright_pixels(surface.grabFramebuffer());
    }
    EXPECT_TRUE(drawn) << "no picture in the render surface";

    surface.detach();
    EXPECT_FALSE(surface.has_render_context());
    // A second detach with nothing attached must do no harm.
    surface.detach();
    QTest::qWait(100); // frame notifications queued before the detach find no context
    EXPECT_FALSE(has_bright_pixels(surface.grabFramebuffer())); // cleared to black
}

TEST_F(SurfaceTest, FailedCreationStillCallsReadyOnceAndPaintsBlack) {
    RenderPlayer player;
    QWidget holder;
    holder.resize(200, 100);
    GLVideoSurface first(&holder, player.api);
    first.resize(100, 100);
    int ready_calls = 0;
    QStringList debug;
    GLVideoSurface second(
        &holder, player.api, [&] { ++ready_calls; }, [&](const QString& m) { debug << m; });
    second.setGeometry(100, 0, 100, 100);
    holder.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
    // Both GL contexts must exist before attaching; otherwise creation would wait for initializeGL
    // and the checks right after attach would come too early.
    QTRY_VERIFY_WITH_TIMEOUT(first.isValid() && second.isValid(), 5000);
    first.attach(player.h);
    ASSERT_TRUE(first.has_render_context());
    // libmpv allows one render context per player: the second surface's creation fails.
    second.attach(player.h);
    EXPECT_FALSE(second.has_render_context());
    // Ready is reported on failure as well, so a caller waiting for it is not left hanging; the
    // reason comes through the debug callback.
    EXPECT_EQ(ready_calls, 1);
    ASSERT_FALSE(debug.isEmpty());
    EXPECT_TRUE(debug.first().startsWith(QStringLiteral("render context creation failed: ")));
    EXPECT_FALSE(has_bright_pixels(second.grabFramebuffer()));
    // Gives up the player's one render context, which makes room for the second surface.
    first.detach();
    // attaching again after a failure tries again, and now succeeds
    second.attach(player.h);
    EXPECT_TRUE(second.has_render_context());
    EXPECT_EQ(ready_calls, 2);
    second.detach();
}

TEST(GLProcAddress, NothingWithoutACurrentContext) {
    EXPECT_EQ(_gl_proc_address("glClear"), nullptr);
    EXPECT_EQ(proc_address_fn(mpv_api()), proc_address_fn(mpv_api()));
}

} // namespace
