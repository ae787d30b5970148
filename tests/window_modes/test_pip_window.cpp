// The picture-in-picture window on its own: flags and first geometry, the close and double-click
// requests, hosting and giving back a widget, the title, the close button's place, the aspect
// fit from the hosted player, and the pointer gestures seen through the hosted widget.
#include "window_modes/pip_window.h"

#include "video/fake_player.h"
#include "video/mpv_widget.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A player widget whose player is a fake reporting `params` as its video parameters.
struct HostedVideo {
    HostedVideo() {
        widget = new MPVWidget(nullptr, false, {}, false, QString(), /*defer_player=*/true);
        auto p = std::make_unique<FakePlayer>();
        fake = p.get();
        widget->set_player(std::move(p));
    }
    ~HostedVideo() { delete widget; }
    void params(const QVariantMap& m) { fake->properties.insert(u"video-params"_s, m); }
    MPVWidget* widget = nullptr;
    FakePlayer* fake = nullptr;
};

class PipWindowTest : public ::testing::Test {
protected:
    void SetUp() override { pip = std::make_unique<PiPWindow>(&main); }
    void TearDown() override {
        if (video.widget && pip->video_layout->indexOf(video.widget) >= 0)
            pip->take_video_widget();
        if (video.widget)
            video.widget->setParent(nullptr);
        pip.reset();
    }
    // A mouse event on the hosted widget at `local` (its own coordinates), through the window's
    // filter; answers whether the widget would not see it.
    bool on_video(QEvent::Type type, QPoint local, Qt::MouseButton button = Qt::LeftButton,
                  Qt::MouseButtons held = Qt::LeftButton) {
        const QPointF g = video.widget->mapToGlobal(QPointF(local));
        QMouseEvent e(type, QPointF(local), g, button, held, Qt::NoModifier);
        return pip->eventFilter(video.widget, &e);
    }
    QWidget main;
    HostedVideo video;
    std::unique_ptr<PiPWindow> pip;
};

TEST_F(PipWindowTest, IsAFramelessToolWindowAboveTheOthersAtItsDefaultSize) {
    EXPECT_EQ(pip->parentWidget(), nullptr);
    EXPECT_EQ(pip->main_window, &main);
    EXPECT_EQ(pip->windowFlags(),
              Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    EXPECT_FALSE(pip->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_TRUE(pip->hasMouseTracking());
    EXPECT_EQ(pip->minimumSize(), QSize(320, 180));
    EXPECT_EQ(pip->size(), QSize(480, 270));
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(pip->pos(), QPoint(avail.right() - 500, avail.bottom() - 290));
    EXPECT_TRUE(pip->close_btn->isHidden());
    EXPECT_FALSE(pip->_hover_timer->isActive());
}

TEST_F(PipWindowTest, CloseRequestHidesAndReportsWithoutEndingTheWindow) {
    QSignalSpy closed(pip.get(), &PiPWindow::closed);
    pip->show();
    EXPECT_TRUE(pip->_hover_timer->isActive());
    EXPECT_FALSE(pip->close());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(pip->isHidden());
    EXPECT_FALSE(pip->_hover_timer->isActive());
    pip->show();
    EXPECT_TRUE(pip->isVisible());

    // The close button reports and leaves the hiding to the receiver.
    pip->close_btn->click();
    EXPECT_EQ(closed.count(), 2);
    EXPECT_TRUE(pip->isVisible());
}

TEST_F(PipWindowTest, DoubleClickOnTheWindowAsksForRestoreOnce) {
    QSignalSpy restore(pip.get(), &PiPWindow::restore_requested);
    pip->show();
    QTest::mouseDClick(pip.get(), Qt::RightButton, Qt::NoModifier, QPoint(200, 100));
    EXPECT_EQ(restore.count(), 1);
}

TEST_F(PipWindowTest, HostsOneWidgetAndGivesItBackOnce) {
    pip->set_video_widget(nullptr);
    EXPECT_EQ(pip->video_layout->count(), 0);
    pip->set_video_widget(video.widget);
    EXPECT_EQ(video.widget->parentWidget(), pip->video_container);
    EXPECT_TRUE(video.widget->hasMouseTracking());
    EXPECT_EQ(pip->take_video_widget(), video.widget);
    EXPECT_EQ(pip->take_video_widget(), nullptr);
    // The window no longer watches it: a press on the border starts nothing.
    video.widget->setParent(nullptr);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(video.widget, &press);
    EXPECT_FALSE(pip->_resizing);
}

TEST_F(PipWindowTest, TitleFallsBackToTheDefaultWhenEmpty) {
    pip->set_title(QString());
    EXPECT_EQ(pip->windowTitle(), u"Picture-in-Picture"_s);
    pip->set_title(u"News 24"_s);
    EXPECT_EQ(pip->windowTitle(), u"News 24"_s);
}

TEST_F(PipWindowTest, CloseButtonKeepsTenPixelsFromTopAndRightAtEverySize) {
    pip->show();
    for (const QSize s : {QSize(480, 270), QSize(700, 394), QSize(320, 180)}) {
        pip->resize(s);
        EXPECT_EQ(pip->close_btn->geometry(), QRect(s.width() - 38, 10, 28, 28));
    }
}

// WCAG's relative luminance of a colour and the contrast ratio of two.
double luminance(QColor c) {
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The close button's mark as shown over the window's black, at rest and under the pointer: a
// cross, most of the button's size, each stroke from corner to corner, that stands out 4.5:1
// from the button's red.
TEST_F(PipWindowTest, TheCloseButtonShowsAReadableCross) {
    pip->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pip.get()));
    pip->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pip.get()));
    pip->close_btn->show();
    for (const bool hovered : {false, true}) {
        SCOPED_TRACE(hovered ? "under the pointer" : "at rest");
        if (hovered)
            QTest::mouseMove(pip->close_btn, QPoint(14, 14));
        else
            QTest::mouseMove(pip.get(), QPoint(100, 150));
        QTest::qWait(20);
        const QImage grab = pip->video_container->grab(pip->close_btn->geometry())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(grab.size(), QSize(28, 28));
        // The background: the colour most of the button shows.
        QHash<QRgb, int> counts;
        for (int y = 0; y < grab.height(); ++y)
            for (int x = 0; x < grab.width(); ++x)
                ++counts[grab.pixel(x, y)];
        QRgb background = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(background))
                background = it.key();
        const QColor bg = QColor::fromRgb(background);
        EXPECT_GT(bg.red(), 2 * bg.green()) << "the button is red";
        // The mark: the pixels that stand out 4.5:1 from it.
        QRect mark;
        const auto strong = [&](int x, int y) {
            return contrast(QColor::fromRgb(grab.pixel(x, y)), bg) >= 4.5;
        };
        for (int y = 0; y < grab.height(); ++y)
            for (int x = 0; x < grab.width(); ++x)
                if (strong(x, y))
                    mark |= QRect(x, y, 1, 1);
        EXPECT_GE(mark.width(), 12) << mark.width() << "x" << mark.height();
        EXPECT_GE(mark.height(), 12) << mark.width() << "x" << mark.height();
        EXPECT_LE(std::abs(mark.center().x() - 14), 1);
        EXPECT_LE(std::abs(mark.center().y() - 14), 1);
        // Both strokes, each near its four ends and through the middle; the sides between the
        // strokes' ends stay clear.
        const auto near_strong = [&](int cx, int cy) {
            for (int y = cy - 1; y <= cy + 1; ++y)
                for (int x = cx - 1; x <= cx + 1; ++x)
                    if (strong(x, y))
                        return true;
            return false;
        };
        const int l = mark.left() + 1, r = mark.right() - 1, t = mark.top() + 1,
                  b = mark.bottom() - 1;
        for (const QPoint p : {QPoint(l, t), QPoint(r, t), QPoint(l, b), QPoint(r, b),
                               QPoint((l + r) / 2, (t + b) / 2)})
            EXPECT_TRUE(near_strong(p.x(), p.y())) << p.x() << "," << p.y();
        for (const QPoint p : {QPoint((l + r) / 2, t), QPoint((l + r) / 2, b),
                               QPoint(l, (t + b) / 2), QPoint(r, (t + b) / 2)})
            EXPECT_FALSE(strong(p.x(), p.y())) << p.x() << "," << p.y();
    }
}

TEST_F(PipWindowTest, AspectFitFollowsTheHostedPlayer) {
    EXPECT_DOUBLE_EQ(pip->_video_aspect(), 16.0 / 9.0); // nothing hosted
    pip->set_video_widget(video.widget);
    EXPECT_DOUBLE_EQ(pip->_video_aspect(), 16.0 / 9.0); // no parameters yet

    video.params({{u"aspect"_s, 16.0 / 9.0}, {u"w"_s, 1280}, {u"h"_s, 720}});
    pip->apply_video_aspect();
    EXPECT_EQ(pip->size(), QSize(480, 270));

    const QPoint corner = pip->pos();
    video.params({{u"aspect"_s, 4.0 / 3.0}, {u"w"_s, 640}, {u"h"_s, 480}});
    pip->apply_video_aspect();
    EXPECT_EQ(pip->size(), QSize(480, 360));
    EXPECT_EQ(pip->pos(), corner);

    video.fake->failing_reads.insert(u"video-params"_s);
    EXPECT_DOUBLE_EQ(pip->_video_aspect(), 16.0 / 9.0);
}

TEST_F(PipWindowTest, PressesOnTheHostedWidgetResizeOnTheBorderAndMoveElsewhere) {
    pip->set_video_widget(video.widget);
    pip->show();
    ASSERT_EQ(video.widget->geometry(), pip->rect());
    const QRect start = pip->geometry();

    // Bottom-right corner: consumed, a resize that follows the horizontal movement only.
    const QPoint corner(476, 266);
    EXPECT_TRUE(on_video(QEvent::MouseButtonPress, corner));
    EXPECT_TRUE(pip->_resizing);
    EXPECT_TRUE(on_video(QEvent::MouseMove, corner + QPoint(48, 200), Qt::NoButton));
    EXPECT_EQ(pip->geometry(), QRect(start.topLeft(), QSize(528, 297)));
    EXPECT_FALSE(on_video(QEvent::MouseButtonRelease, corner, Qt::LeftButton, Qt::NoButton));
    EXPECT_FALSE(pip->_resizing);
    EXPECT_FALSE(pip->_resize_edge.has_value());

    // Inside: the widget sees the press too, and the drag moves the window.
    const QPoint before = pip->pos();
    EXPECT_FALSE(on_video(QEvent::MouseButtonPress, QPoint(200, 100)));
    ASSERT_TRUE(pip->_drag_pos.has_value());
    EXPECT_TRUE(on_video(QEvent::MouseMove, QPoint(230, 90), Qt::NoButton));
    EXPECT_EQ(pip->pos(), before + QPoint(30, -10));
    on_video(QEvent::MouseButtonRelease, QPoint(230, 90), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(pip->_drag_pos.has_value());

    // Other buttons and double clicks start nothing and reach the widget.
    EXPECT_FALSE(
        on_video(QEvent::MouseButtonPress, QPoint(1, 1), Qt::RightButton, Qt::RightButton));
    EXPECT_FALSE(on_video(QEvent::MouseButtonDblClick, QPoint(1, 1)));
    EXPECT_FALSE(pip->_resizing);
    EXPECT_FALSE(pip->_drag_pos.has_value());

    // Hover: the edge cursor goes on the hosted widget.
    EXPECT_FALSE(on_video(QEvent::MouseMove, QPoint(2, 100), Qt::NoButton, Qt::NoButton));
    EXPECT_EQ(video.widget->cursor().shape(), Qt::SizeHorCursor);
    EXPECT_FALSE(on_video(QEvent::MouseMove, QPoint(200, 100), Qt::NoButton, Qt::NoButton));
    EXPECT_EQ(video.widget->cursor().shape(), Qt::OpenHandCursor);
}

TEST_F(PipWindowTest, OwnHandlersResizeFromTheLeftWithTheRightSideHeld) {
    pip->show();
    const QRect start = pip->geometry();
    QTest::mousePress(pip.get(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 135));
    ASSERT_TRUE(pip->_resizing);
    // Far past the right side: the minimum size, never inside out.
    QMouseEvent move(QEvent::MouseMove, QPointF(902, 135), pip->mapToGlobal(QPointF(902, 135)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pip.get(), &move);
    EXPECT_EQ(pip->size(), QSize(320, 180));
    EXPECT_EQ(pip->geometry().right(), start.right());
    EXPECT_EQ(pip->geometry().top(), start.top());
    QTest::mouseRelease(pip.get(), Qt::LeftButton, Qt::NoModifier, QPoint(160, 90));
    EXPECT_FALSE(pip->_resizing);
}

} // namespace
