// The burned-in watermark with real libmpv under the X server: the image's path goes through
// the filter-graph quoting and the mark shows in the picture.
#include "support/locked_log.h"
#include "support/own_window_grab.h"
#include "support/spy_wait.h"
#include "video/mpv_widget.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Bright pixels (a light mark on black) in `area` of the screen region of `widget`.
int bright_pixels(QWidget* widget, const QRect& area) {
    const QImage shot = grab_own_window(widget);
    int bright = 0;
    for (int y = area.top(); y <= area.bottom() && y < shot.height(); y += 2)
        for (int x = area.left(); x <= area.right() && x < shot.width(); x += 2)
            bright += qGray(shot.pixel(x, y)) > 150 ? 1 : 0;
    return bright;
}

TEST(MpvWatermark, MarkIsBurnedInTopRightThroughAQuotedPath) {
    QTemporaryDir dir;
    LockedLog log; // outlives the player, whose event thread writes to it
    QWidget window;
    window.setGeometry(1560, 800, 320, 240); // a corner the other test windows leave free
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* w = new MPVWidget(&window, true, log.sink());
    layout->addWidget(w);
    ASSERT_NE(w->player(), nullptr);
    w->player()->set_property(QStringLiteral("ao"), QStringLiteral("null"));
    // The shipped default was found and checked when the player was made.
    EXPECT_EQ(w->watermark_path, std::optional(w->default_watermark_path));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QString black = QStringLiteral("av://lavfi:color=c=black:s=320x240:r=25");
    const QRect top_right(200, 0, 120, 120);
    const QRect bottom_left(0, 130, 190, 110);
    QSignalSpy started(w, &MPVWidget::playbackStarted);
    w->play(black);
    ASSERT_TRUE(wait_for_records(started, 1, 10000));
    QTest::qWait(500);
    EXPECT_EQ(bright_pixels(w, top_right), 0);

    // A folder name with an apostrophe and a colon must reach the movie source intact.
    const QString folder = dir.filePath(QStringLiteral("it's: marks"));
    QDir().mkpath(folder);
    const QString mark = folder + QStringLiteral("/mark.gif");
    ASSERT_TRUE(QFile::copy(w->default_watermark_path, mark));
    w->set_watermark_image(mark);
    w->set_watermark_enabled(true);
    EXPECT_TRUE(w->watermark_filter_applied);
    EXPECT_TRUE(log.contains(QStringLiteral("Watermark filter applied via lavfi-complex")));
    qsizetype starts = started.count();
    w->play(black);
    ASSERT_TRUE(wait_for_records(started, starts + 1, 10000)) << log.joined();
    QElapsedTimer t;
    t.start();
    while (bright_pixels(w, top_right) < 50 && t.elapsed() < 5000)
        QTest::qWait(100);
    EXPECT_GE(bright_pixels(w, top_right), 50) << "no mark at the top right";
    EXPECT_EQ(bright_pixels(w, bottom_left), 0);

    // Off again: the graph is removed and the next playback is plain.
    w->set_watermark_enabled(false);
    starts = started.count();
    w->play(black);
    ASSERT_TRUE(wait_for_records(started, starts + 1, 10000));
    t.restart();
    while (bright_pixels(w, top_right) > 0 && t.elapsed() < 5000)
        QTest::qWait(100);
    EXPECT_EQ(bright_pixels(w, top_right), 0);
}

} // namespace
