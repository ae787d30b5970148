// The render-surface path of the player widget and the idle clip player, forced on this
// platform (which embeds by window id), under the X server with Mesa's software renderer.
#include "platform/app_paths.h"
#include "support/locked_log.h"
#include "support/own_window_grab.h"
#include "support/spy_wait.h"
#include "support/test_media.h"
#include "support/wait_until.h"
#include "video/gl_video_surface.h"
#include "video/mpv_widget.h"
#include "video/placeholder_video_widget.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

double lit_share(const QImage& img) {
    int lit = 0, samples = 0;
    for (int y = 0; y < img.height(); y += 4)
        for (int x = 0; x < img.width(); x += 4, ++samples)
            lit += qGray(img.pixel(x, y)) > 40 ? 1 : 0;
    return samples ? double(lit) / samples : 0.0;
}

QImage screen_of(QWidget* w) {
    return grab_own_window(w);
}

class RenderModeTest : public ::testing::Test {
protected:
    void SetUp() override { set_render_api_override(true); }
    void TearDown() override { set_render_api_override(std::nullopt); }
};

TEST_F(RenderModeTest, PlayerWidgetDrawsThroughItsSurfaceOnceTheContextExists) {
    LockedLog log; // outlives the player, whose event thread writes to it
    QWidget window;
    window.setGeometry(1560, 800, 320, 240); // a corner the other test windows leave free
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* w = new MPVWidget(&window, true, log.sink());
    layout->addWidget(w);
    ASSERT_NE(w->player(), nullptr);
    w->player()->set_property(QStringLiteral("ao"), QStringLiteral("null"));
    EXPECT_TRUE(w->uses_render_api);
    ASSERT_NE(w->_gl_surface, nullptr);
    EXPECT_FALSE(w->testAttribute(Qt::WA_NativeWindow));
    EXPECT_EQ(w->player()
                  ->get_property(QStringLiteral("vo"))
                  .value_or(QVariant())
                  .toList()
                  .value(0)
                  .toMap()
                  .value(QStringLiteral("name"))
                  .toString(),
              QStringLiteral("libmpv"));
    // The mouse overlay lies above the surface.
    EXPECT_GT(w->children().indexOf(w->_mouse_overlay), w->children().indexOf(w->_gl_surface));

    // OpenGL is not up before the window shows: the play waits for the render context.
    EXPECT_FALSE(w->_render_ready());
    QSignalSpy started(w, &MPVWidget::playbackStarted);
    w->play(test_media::mpegts());
    EXPECT_EQ(w->_pending_render_url, std::optional(test_media::mpegts()));
    EXPECT_TRUE(log.contains(QStringLiteral("render context not ready yet -> playback deferred")));
    EXPECT_TRUE(w->player()
                    ->get_property(QStringLiteral("path"))
                    .value_or(QVariant())
                    .toString()
                    .isEmpty());

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(wait_for_records(started, 1, 10000)) << log.joined();
    EXPECT_TRUE(w->_render_ready());
    EXPECT_EQ(w->_pending_render_url, std::nullopt);
    EXPECT_TRUE(log.contains(QStringLiteral("render context ready -> starting deferred playback")));
    EXPECT_EQ(w->_gl_surface->geometry(), w->rect());

    EXPECT_TRUE(
        wait_until([&] { return lit_share(w->_gl_surface->grabFramebuffer()) > 0.3; }, 5000))
        << "no picture in the surface";
    EXPECT_TRUE(wait_until([&] { return lit_share(screen_of(w)) > 0.3; }, 5000))
        << "no picture on the screen";

    w->release_render_surface();
    w->release_render_surface();
    EXPECT_FALSE(w->_gl_surface->has_render_context());
    EXPECT_NE(w->_gl_surface, nullptr); // kept, to be attached again
    w->cleanup();
    EXPECT_EQ(w->player(), nullptr);
}

TEST_F(RenderModeTest, IdleClipStartsFromTheReadyNotificationUnlessStopped) {
    const QString clip = get_resource_path(QStringLiteral("base.mp4"));
    {
        PlaceholderVideoWidget w(nullptr, clip);
        w.resize(320, 180);
        ASSERT_NE(w._gl_surface, nullptr);
        w.play(); // the player is made off the GUI thread, then the play taken up
        ASSERT_TRUE(wait_until([&] { return w.player != nullptr; }, 8000));
        EXPECT_EQ(w._pending_render_url, std::optional(clip));
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_TRUE(wait_until([&] { return w.is_playing(); }, 8000));
        EXPECT_EQ(w._pending_render_url, std::nullopt);
        EXPECT_TRUE(
            wait_until([&] { return lit_share(w._gl_surface->grabFramebuffer()) > 0.5; }, 5000));
        w.resize(200, 100);
        EXPECT_EQ(w._gl_surface->geometry(), w.rect());
    }
    {
        PlaceholderVideoWidget w(nullptr, clip);
        w.resize(320, 180);
        w.play();
        w.stop(); // before the context exists: the ready notification starts nothing
        EXPECT_EQ(w._pending_render_url, std::nullopt);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_TRUE(wait_until([&] { return w._gl_surface->has_render_context(); }, 5000));
        QTest::qWait(300);
        EXPECT_FALSE(w.is_playing());
        w.cleanup(); // detaches the surface before the player ends
        EXPECT_FALSE(w._gl_surface->has_render_context());
    }
}

} // namespace
