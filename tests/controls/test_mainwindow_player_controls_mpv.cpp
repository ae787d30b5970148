// The player controls with real libmpv in the shown window under the X server: every chain of
// the filter table on a source with picture and sound, a chain the engine cannot build, the
// speed limits, and the stored volume and mute reaching each new player.
#include "controls/menu_tables.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "support/fake_prompter.h"
#include "support/spy_wait.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "support/x_server.h"
#include "video/mpv_widget.h"
#include "video/player_handle.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString SOURCE = u"av://lavfi:testsrc2=size=320x240:rate=25[out0];sine=f=440[out1]"_s;

QString text_of(PlayerHandle* player, const QString& name) {
    const auto v = player->get_property(name);
    return v ? v->toString() : QString();
}

// The entries of a filter chain as the engine holds it, less the deinterlacer that playback
// starts put at the head of the video chain.
qsizetype chain_length(PlayerHandle* player, const QString& kind) {
    const auto v = player->get_property(kind);
    if (!v)
        return 0;
    qsizetype n = 0;
    for (const QVariant& entry : v->toList())
        if (entry.toMap().value(u"label"_s).toString() != u"deinterlace"_s)
            ++n;
    return n;
}

// Whether the video chain starts with the deinterlacer.
bool deinterlacer_first(PlayerHandle* player) {
    const auto v = player->get_property(u"vf"_s);
    return v && !v->toList().isEmpty() &&
           v->toList().first().toMap().value(u"label"_s).toString() == u"deinterlace"_s;
}

class PlayerControlsMpv : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_OR_FAIL_IN_CI(x_server::missing_xcb());
        QDir(get_config_dir()).removeRecursively();
        installed = std::make_unique<FakePrompter::Installed>(prompts);
    }
    void TearDown() override {
        if (w)
            w->close();
        w.reset();
    }
    void write_config(const nlohmann::ordered_json& cfg) {
        QDir().mkpath(get_config_dir());
        QFile f(get_config_dir() + u"/config.json"_s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(cfg.dump()));
    }
    void open() {
        w = std::make_unique<MainWindow>();
        ASSERT_TRUE(show_with_player(*w, u"player controls test"_s, QRect(200, 200, 960, 600)));
        player = w->videoWidget->player();
    }
    void play() {
        QSignalSpy started(w->videoWidget, &MPVWidget::playbackStarted);
        w->_play_channel(SOURCE, u"Controls"_s);
        ASSERT_TRUE(wait_for_records(started, 1, 10000)) << "did not start";
        ASSERT_TRUE(wait_until([&] { return text_of(player, u"vid"_s) == u"1"_s; }, 5000));
        ASSERT_TRUE(wait_until([&] { return text_of(player, u"aid"_s) == u"1"_s; }, 5000));
    }
    // One entry per row of the table, as the menus build them.
    std::vector<std::unique_ptr<QAction>> video_entries() {
        std::vector<std::unique_ptr<QAction>> out;
        for (const auto& f : menu_tables::VIDEO_FILTERS)
            out.emplace_back(w->_build_vf_toggle(QCoreApplication::translate("MainWindow", f.title),
                                                 QLatin1String(f.name), QLatin1String(f.state_key),
                                                 QLatin1String(f.filter)));
        return out;
    }
    std::vector<std::unique_ptr<QAction>> audio_entries() {
        std::vector<std::unique_ptr<QAction>> out;
        for (const auto& f : menu_tables::AUDIO_FILTERS)
            out.emplace_back(w->_build_af_toggle(QCoreApplication::translate("MainWindow", f.title),
                                                 QLatin1String(f.state_key),
                                                 QLatin1String(f.filter)));
        return out;
    }
    // Each entry alone, then all of them in one chain, while the source plays: the engine
    // refuses a chain it cannot build, which would leave the entry unchecked.
    void expect_every_chain_accepted(std::vector<std::unique_ptr<QAction>> entries,
                                     const QString& kind) {
        for (const auto& a : entries) {
            SCOPED_TRACE(a->text().toStdString());
            a->setChecked(true);
            EXPECT_TRUE(a->isChecked());
            EXPECT_EQ(chain_length(player, kind), 1);
            spin(150);
            a->setChecked(false);
            EXPECT_EQ(chain_length(player, kind), 0);
        }
        for (const auto& a : entries)
            a->setChecked(true);
        spin(300);
        for (const auto& a : entries)
            EXPECT_TRUE(a->isChecked()) << a->text().toStdString();
        EXPECT_EQ(chain_length(player, kind), qsizetype(entries.size()));
        if (kind == u"vf"_s) {
            EXPECT_TRUE(deinterlacer_first(player));
        }
        EXPECT_EQ(text_of(player, u"vid"_s), u"1"_s) << "the picture was dropped";
        EXPECT_EQ(text_of(player, u"aid"_s), u"1"_s) << "the sound was dropped";
        for (const auto& a : entries)
            a->setChecked(false);
        EXPECT_EQ(chain_length(player, kind), 0);
    }
    FakePrompter prompts;
    std::unique_ptr<FakePrompter::Installed> installed;
    std::unique_ptr<MainWindow> w;
    PlayerHandle* player = nullptr;
};

} // namespace

// The video and the audio table run on players of their own.
TEST_F(PlayerControlsMpv, EveryVideoChainOfTheTableIsAccepted) {
    ASSERT_NO_FATAL_FAILURE(open());
    // Switched on while idle, the whole table is there when a stream starts, with its picture.
    auto entries = video_entries();
    for (const auto& a : entries)
        a->setChecked(true);
    ASSERT_NO_FATAL_FAILURE(play());
    EXPECT_EQ(chain_length(player, u"vf"_s), qsizetype(entries.size()));
    for (const auto& a : entries)
        a->setChecked(false);
    expect_every_chain_accepted(std::move(entries), u"vf"_s);
}

TEST_F(PlayerControlsMpv, EveryAudioChainOfTheTableIsAccepted) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(play());
    expect_every_chain_accepted(audio_entries(), u"af"_s);
}

TEST_F(PlayerControlsMpv, AChainTheEngineCannotBuildIsRolledBack) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(play());
    std::unique_ptr<QAction> deblock(
        w->_build_vf_toggle(u"Deblock"_s, u"deblock"_s, u"deblock"_s, u"lavfi=[deblock]"_s));
    deblock->setChecked(true);
    // FFmpeg has no filter of this name.
    std::unique_ptr<QAction> broken(
        w->_build_vf_toggle(u"Dering"_s, u"dering"_s, u"dering"_s, u"lavfi=[dering]"_s));
    broken->setChecked(true);
    EXPECT_FALSE(broken->isChecked());
    ASSERT_EQ(w->videoWidget->_vf_flags.size(), 1);
    EXPECT_EQ(w->videoWidget->_vf_flags[0].first, u"deblock"_s);
    EXPECT_EQ(chain_length(player, u"vf"_s), 1);
    spin(200);
    EXPECT_EQ(text_of(player, u"vid"_s), u"1"_s);
}

TEST_F(PlayerControlsMpv, SpeedStepsStopAtTheLimits) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(play());
    const auto speed = [&] { return player->get_property(u"speed"_s).value_or(0).toDouble(); };
    std::unique_ptr<QAction> faster(w->_build_speed_action(u"Double"_s, QString(), u"double"_s));
    std::unique_ptr<QAction> slower(w->_build_speed_action(u"Half"_s, QString(), u"half"_s));
    std::unique_ptr<QAction> step(w->_build_speed_action(u"Up"_s, QString(), u"+0.25"_s));
    w->_menu_set_speed(3.0);
    faster->trigger();
    EXPECT_DOUBLE_EQ(speed(), 4.0);
    step->trigger();
    EXPECT_DOUBLE_EQ(speed(), 4.0);
    w->_menu_set_speed(0.08);
    slower->trigger();
    EXPECT_DOUBLE_EQ(speed(), 0.05);
    w->_menu_set_speed(1.0);
    step->trigger();
    EXPECT_DOUBLE_EQ(speed(), 1.25);
}

TEST_F(PlayerControlsMpv, TheStoredVolumeAndMuteStartEachNewPlayer) {
    ASSERT_NO_FATAL_FAILURE(write_config({{"volume", 65}, {"muted", true}}));
    ASSERT_NO_FATAL_FAILURE(open());
    // The start settings are sent without waiting and reach the core in turn.
    const auto holds = [&](double volume, bool muted) {
        return wait_until([&] {
            return player->get_property(u"volume"_s).value_or(0).toDouble() == volume &&
                   player->get_property(u"mute"_s).value_or(!muted).toBool() == muted;
        });
    };
    EXPECT_TRUE(holds(65.0, true));
    EXPECT_TRUE(wait_until([&] {
        return w->toolbar_volume_slider->value() == 65 && w->toolbar_mute_btn->isChecked();
    }));

    // The player's own reports are stored and shown, whatever changed it.
    player->set_property(u"volume"_s, 80.0);
    player->set_property(u"mute"_s, false);
    EXPECT_TRUE(wait_until([&] {
        return w->config.value("volume", 0.0) == 80.0 && w->config.value("muted", true) == false;
    }));
    EXPECT_EQ(w->toolbar_volume_slider->value(), 80);
    EXPECT_EQ(w->toolbar_volume_label->text(), u"80%"_s);
    EXPECT_FALSE(w->toolbar_mute_btn->isChecked());

    // The next run's player starts where this one ended.
    w->close();
    w.reset();
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_TRUE(holds(80.0, false));
}
