// The keyboard and the Video, Audio and Output Device menus with real libmpv in the shown window
// under the X server: the advertised keys act on the playing file, the filter entries are
// accepted by the engine, and the device list is the engine's own.
#include "mainwindow/mainwindow.h"
#include "mainwindow/menu_state.h"
#include "platform/app_paths.h"
#include "support/fake_prompter.h"
#include "support/menu_texts.h"
#include "support/own_window_grab.h"
#include "support/spy_wait.h"
#include "support/test_media.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "video/mpv_widget.h"
#include "video/player_handle.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

QString text_of(PlayerHandle* player, const QString& name) {
    const auto v = player->get_property(name);
    return v ? v->toString() : QString();
}

QMenu* submenu(const QMenu* menu, const QString& title) {
    QAction* a = action_named(menu, title);
    return a ? a->menu() : nullptr;
}

class KeysMpv : public WindowTest {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server";
        WindowTest::SetUp();
        open_window();
        w->setWindowTitle(u"keys test"_s);
        w->setGeometry(200, 200, 960, 600);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        ASSERT_TRUE(w->videoWidget->player());
        player = w->videoWidget->player();
    }
    // Closed as a user closes it: the close ends the idle clip's player first.
    void TearDown() override {
        if (w)
            w->close();
        w.reset();
    }
    void play(const QString& url, const QString& name) {
        player->set_property(u"ao"_s, u"null"_s);
        QSignalSpy started(w->videoWidget, &MPVWidget::playbackStarted);
        w->_play_channel(url, name);
        ASSERT_TRUE(wait_for_records(started, 1, 10000)) << "did not start: " << url.toStdString();
    }
    // The handler's answer and the debug lines it wrote.
    std::pair<bool, QString> press(int key, const QString& text,
                                   Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent ev(QEvent::KeyPress, key, mods, text);
        CaptureStdout();
        const bool handled = w->_handle_key_event(&ev);
        return {handled, QString::fromStdString(GetCapturedStdout())};
    }
    PlayerHandle* player = nullptr;
};

} // namespace

TEST_F(KeysMpv, OutputDevicesAreTheEnginesList) {
    const QVariantList engine =
        player->get_property(u"audio-device-list"_s).value_or(QVariant()).toList();
    ASSERT_FALSE(engine.isEmpty());
    // The menu lists the devices as the engine reported them, which a loaded machine may
    // deliver a moment after the engine could be asked.
    ASSERT_TRUE(
        wait_until([&] { return player->observed(u"audio-device-list"_s).has_value(); }, 10000));
    emit w->audioMenu->aboutToShow();
    QMenu* devices = submenu(w->audioMenu, u"Output Device"_s);
    ASSERT_TRUE(devices);
    emit devices->aboutToShow();
    QStringList expected;
    for (const QVariant& d : engine.mid(0, 30))
        expected << d.toMap().value(u"description"_s, d.toMap().value(u"name"_s)).toString();
    EXPECT_EQ(texts(devices), expected);
    // The engine starts on its automatic choice.
    ASSERT_EQ(engine.first().toMap().value(u"name"_s).toString(), u"auto"_s);
    EXPECT_TRUE(devices->actions().first()->isChecked());

    const QString last = engine.mid(0, 30).last().toMap().value(u"name"_s).toString();
    devices->actions().last()->trigger();
    EXPECT_EQ(text_of(player, u"audio-device"_s), last);
    emit devices->aboutToShow();
    EXPECT_TRUE(devices->actions().last()->isChecked());
}

TEST_F(KeysMpv, AdvertisedKeysActOnThePlayingFile) {
    play(test_media::matroska(), u"Tracks"_s);
    ASSERT_TRUE(wait_until([&] { return text_of(player, u"aid"_s) == u"1"_s; }, 5000));

    // "#" steps through the two audio tracks and wraps.
    EXPECT_TRUE(press(Qt::Key_NumberSign, u"#"_s, Qt::ShiftModifier).first);
    EXPECT_TRUE(wait_until([&] { return text_of(player, u"aid"_s) == u"2"_s; }, 3000));
    press(Qt::Key_NumberSign, u"#"_s, Qt::ShiftModifier);
    EXPECT_TRUE(wait_until([&] { return text_of(player, u"aid"_s) == u"1"_s; }, 3000));

    // "A" cycles the aspect override.
    press(Qt::Key_A, u"a"_s);
    EXPECT_NEAR(text_of(player, u"video-aspect-override"_s).toDouble(), 16.0 / 9.0, 1e-3);
    press(Qt::Key_A, u"a"_s);
    EXPECT_NEAR(text_of(player, u"video-aspect-override"_s).toDouble(), 4.0 / 3.0, 1e-3);

    // "I" reaches the engine's statistics overlay, twice (on and off).
    for (int i = 0; i < 2; ++i) {
        const auto [handled, out] = press(Qt::Key_I, u"i"_s);
        EXPECT_TRUE(handled);
        EXPECT_TRUE(out.contains(u"Action: toggle statistics (I)"_s)) << out.toStdString();
        EXPECT_FALSE(out.contains(u"Toggle statistics failed"_s)) << out.toStdString();
    }

    // A key that no rule takes is accepted by the engine as a key press.
    const auto [handled, out] = press(Qt::Key_X, u"x"_s);
    EXPECT_TRUE(handled);
    EXPECT_FALSE(out.contains(u"mpv keypress failed"_s)) << out.toStdString();
}

// Every filter entry is one the engine can build: no failure in the engine's log, which reaches
// the debug output, and the entry stays checked. The video and the audio entries run on players
// of their own: libavfilter 5.1 has been seen to crash on the engine's thread when the audio
// chain changes after a round of video chain changes.
void expect_filters_build(PlayerHandle* player, const QList<QAction*>& toggles) {
    for (QAction* a : toggles) {
        SCOPED_TRACE(a->text().toStdString());
        CaptureStdout();
        a->setChecked(true);
        spin(400);
        const QString out = QString::fromStdString(GetCapturedStdout());
        EXPECT_TRUE(a->isChecked());
        EXPECT_TRUE(out.contains(u"Set "_s)) << out.toStdString();
        EXPECT_FALSE(out.contains(u"parsing the filter graph failed"_s)) << out.toStdString();
        EXPECT_FALSE(out.contains(u"Creating filter 'lavfi' failed"_s)) << out.toStdString();
        EXPECT_TRUE(text_of(player, u"vid"_s) == u"1"_s) << "the picture was dropped";
        EXPECT_TRUE(text_of(player, u"aid"_s) == u"1"_s) << "the sound was dropped";
        a->setChecked(false);
    }
}

TEST_F(KeysMpv, EveryVideoFilterEntryBuildsWhilePlaying) {
    play(test_media::matroska(), u"Filters"_s);
    emit w->videoMenu->aboutToShow();
    const QList<QAction*> entries = submenu(w->videoMenu, u"Filters"_s)->actions();
    ASSERT_EQ(entries.size(), 10);
    expect_filters_build(player, entries.mid(2)); // past Deinterlace and the separator
    EXPECT_TRUE(text_of(player, u"vf"_s).isEmpty() || text_of(player, u"vf"_s) == u"[]"_s);
}

TEST_F(KeysMpv, EveryAudioFilterEntryBuildsWhilePlaying) {
    play(test_media::matroska(), u"Filters"_s);
    emit w->audioMenu->aboutToShow();
    const QList<QAction*> entries = submenu(w->audioMenu, u"Filters"_s)->actions();
    ASSERT_EQ(entries.size(), 4);
    expect_filters_build(player, entries.mid(1)); // past Extrastereo
}

// At first start and after each theme switch the menu bar's labels stand out from its
// background on the real screen.
TEST_F(KeysMpv, ScreenGrabsShowTheMenuBarReadable) {
    for (const QString& name : {u"start"_s, u"dark"_s, u"light"_s}) {
        if (name != u"start"_s)
            w->set_theme(name);
        spin(200);
        QMenuBar* bar = w->menuBar();
        const QImage grab = grab_own_window(bar);
        grab.save(
            QDir(qEnvironmentVariable("HOME")).filePath(u"screen_menubar_%1.png"_s.arg(name)));
        const QColor bg(w->_menus->_palette.value(u"panel"_s));
        const QColor fg(w->_menus->_palette.value(u"text"_s));
        int glyph = 0;
        for (int y = 0; y < grab.height(); ++y)
            for (int x = 0; x < grab.width(); ++x) {
                const int l = grab.pixelColor(x, y).lightness();
                if (std::abs(l - fg.lightness()) < std::abs(l - bg.lightness()) &&
                    std::abs(l - fg.lightness()) < 60)
                    ++glyph;
            }
        EXPECT_GT(glyph, 200) << name.toStdString();
        EXPECT_GT(std::abs(fg.lightness() - bg.lightness()), 150);
    }
}
