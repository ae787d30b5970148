// The player controls with real libmpv in the shown window under the X server: the track menus
// and messages on a Matroska file with two audio tracks and a subtitle track, a screenshot file,
// and recordings of a served live stream that play back.
#include "controls/toolbar_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "recording/recording_state.h"
#include "support/fake_prompter.h"
#include "support/menu_texts.h"
#include "support/queued_spy.h"
#include "support/scoped_env.h"
#include "support/spy_wait.h"
#include "support/test_http_server.h"
#include "support/test_media.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "support/x_server.h"
#include "video/mpv_widget.h"
#include "video/player_handle.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>

#include <memory>
#include <mutex>

using namespace Qt::Literals::StringLiterals;

namespace {

// The real player, with a record of the commands sent through it.
class SpyHandle : public PlayerHandle {
public:
    // Takes ownership of the wrapped handle. Every override forwards to it, so the tests see real
    // libmpv results and the wrapper only adds the record.
    explicit SpyHandle(std::unique_ptr<PlayerHandle> inner) : inner_(std::move(inner)) {}
    std::optional<QVariant> get_property(const QString& name) override {
        return inner_->get_property(name);
    }
    void set_property(const QString& name, const QVariant& value) override {
        inner_->set_property(name, value);
    }
    // The command is noted before it is forwarded, so a test that reads the record after a call
    // returns finds it there. The lock covers only the append: it is released before the inner
    // call, so no thread waits on the mutex while libmpv works.
    QVariant command(const QStringList& args) override {
        {
            std::lock_guard lock(mutex_);
            commands_ << args;
        }
        return inner_->command(args);
    }
    // Node commands are passed on without being recorded, here and in the asynchronous form, so
    // osd_texts() never reports a message sent that way.
    QVariant command_node(const QVariantList& args) override { return inner_->command_node(args); }
    void command_async(const QStringList& args, Reply reply) override {
        {
            std::lock_guard lock(mutex_);
            commands_ << args;
        }
        inner_->command_async(args, std::move(reply));
    }
    void command_node_async(const QVariantList& args, Reply reply) override {
        inner_->command_node_async(args, std::move(reply));
    }
    void set_property_async(const QString& name, const QVariant& value, Reply reply) override {
        inner_->set_property_async(name, value, std::move(reply));
    }
    std::optional<QVariant> observed(const QString& name) override {
        return inner_->observed(name);
    }
    void terminate() override { inner_->terminate(); }
    // Filters the record down to the text argument of each show-text command, oldest first. The
    // value() calls give an empty string for a missing argument instead of reading out of range.
    // Tests that take last() of the result rely on at least one message having been sent.
    QStringList osd_texts() {
        std::lock_guard lock(mutex_);
        QStringList out;
        for (const QStringList& c : commands_)
            if (c.value(0) == u"show-text"_s)
                out << c.value(1);
        return out;
    }

private:
    std::unique_ptr<PlayerHandle> inner_;
    // Guards commands_, which is written by whichever thread sends a command and read by the test.
    std::mutex mutex_;
    QList<QStringList> commands_;
};

// Reads a property as text. One that has no value gives an empty string, a number 1 gives "1" and
// a boolean false gives "false", which is why callers may have to accept several spellings of
// "off".
QString text_of(PlayerHandle* player, const QString& name) {
    const auto v = player->get_property(name);
    return v ? v->toString() : QString();
}

class ControlsMpv : public WindowTest {
protected:
    void SetUp() override {
        SKIP_OR_FAIL_IN_CI(x_server::missing_xcb());
        WindowTest::SetUp();
        // Both folders are set before the window is opened, so what it writes lands in the
        // temporary directory.
        env.set("TARNEL_RECORDINGS_DIR", dir.filePath(u"recordings"_s));
        env.set("TARNEL_SCREENSHOTS_DIR", dir.filePath(u"shots"_s));
        open_window();
        ASSERT_TRUE(show_with_player(*w, u"controls test"_s, QRect(200, 200, 960, 600)));
        // The player's event thread reads the handle in its handlers: it is swapped once the
        // start's reports are handled (the events thread answers in order, so a reply comes
        // after the reports queued before it).
        PlayerHandle* player = w->videoWidget->player();
        ASSERT_TRUE(wait_until([&] { return player->observed(u"pause"_s).has_value(); }, 10000));
        // The flag is shared with the callback and not a local captured by reference: if the wait
        // times out and SetUp returns, a late reply still writes to live memory.
        auto replied = std::make_shared<std::atomic<bool>>(false);
        player->command_async({u"ignore"_s}, [replied](int, const QVariant&) { *replied = true; });
        ASSERT_TRUE(wait_until([&] { return replied->load(); }, 10000));
        // set_player(nullptr) hands the running handle back, and the widget has no player until
        // the wrapped one is put in below. The raw pointer is taken first because the move gives
        // ownership to the widget.
        auto spy_handle = std::make_unique<SpyHandle>(w->videoWidget->set_player(nullptr));
        spy = spy_handle.get();
        w->videoWidget->set_player(std::move(spy_handle));
    }
    // The window belongs to the base class, so without this reset it would outlive dir and env,
    // which are destroyed first as members of the derived fixture. The widget's handle goes with
    // it, so spy must not be used afterwards.
    void TearDown() override { w.reset(); }
    void play(const QString& url, const QString& name) {
        // The spy is connected before the channel is started, so a signal sent during the call is
        // counted too.
        QSignalSpy started(w->videoWidget, &MPVWidget::playbackStarted);
        w->_play_channel(url, name);
        ASSERT_TRUE(wait_for_records(started, 1, 10000)) << "did not start: " << url.toStdString();
    }
    QTemporaryDir dir;
    ScopedEnv env;
    // Not owned: it points into the handle held by the video widget.
    SpyHandle* spy = nullptr;
};

} // namespace

TEST_F(ControlsMpv, TrackMenusListTheFilesTracksAndSwitchThem) {
    play(test_media::matroska(), u"Tracks"_s);
    PlayerHandle* player = w->videoWidget->player();
    ASSERT_TRUE(wait_until([&] { return text_of(player, u"aid"_s) == u"1"_s; }, 5000));

    // The Audio menu's Track submenu.
    std::unique_ptr<QMenu> audio(w->_build_track_menu(
        MainWindow::_format_menu_label(w->tr("Track"), u"# / Shift+3"_s), u"audio"_s,
        text_of(player, u"aid"_s), [this](const QVariant& id) { w->_set_audio_track(id); }, false,
        true, u"audio"_s, false));
    EXPECT_EQ(texts(audio.get()),
              (QStringList{u"English Stereo / eng (default)"_s, u"Commentaire / fra"_s}));
    EXPECT_TRUE(audio->actions()[0]->isChecked());
    action_named(audio.get(), u"Commentaire / fra"_s)->trigger();
    // Read with no wait, so the switch has to be complete by the time trigger() returns.
    EXPECT_EQ(text_of(player, u"aid"_s), u"2"_s);
    EXPECT_EQ(spy->osd_texts().last(), u"Audio: Commentaire / fra"_s);

    // The toolbar's subtitle drop-up menu.
    auto* button = new QPushButton(u"subs"_s, w->video_container);
    button->setGeometry(100, 400, 32, 32);
    button->show();
    w->toolbar_subtitle_btn = button;
    QStringList shown;
    // Replaces the step that would show the menu: it notes the entries and picks the last one, the
    // subtitle track, with no user input. It captures a local by reference, so it must not run
    // once the test has ended.
    w->_toolbar->_run_menu = [&](QMenu* menu, const QPoint&) {
        shown = texts(menu);
        menu->actions().last()->trigger();
    };
    w->_toolbar_cycle_subtitle();
    // Fatal on a mismatch, because shown[2] is read below. The three entries are the disabling
    // one, the separator and the file's single subtitle track.
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.mid(0, 2), (QStringList{u"Disable Subtitles"_s, u"---"_s}));
    EXPECT_TRUE(shown[2].startsWith(u"eng"_s)) << shown[2].toStdString();
    EXPECT_EQ(text_of(player, u"sid"_s), u"1"_s);
    EXPECT_EQ(spy->osd_texts().last(), u"Subtitles: eng"_s);
    // On the second opening the track is the checked entry at index 2, index 1 being the
    // separator. Choosing index 0 turns subtitles off.
    w->_toolbar->_run_menu = [&](QMenu* menu, const QPoint&) {
        EXPECT_FALSE(menu->actions()[0]->isChecked());
        EXPECT_TRUE(menu->actions()[2]->isChecked());
        menu->actions()[0]->trigger();
    };
    w->_toolbar_cycle_subtitle();
    // A property without a value, "no" and "false" all count as switched off.
    EXPECT_TRUE(QStringList({QString(), u"no"_s, u"false"_s}).contains(text_of(player, u"sid"_s)));
    EXPECT_EQ(spy->osd_texts().last(), u"Subtitles: None"_s);

    // The Video menu's Track submenu: one track, shown but not to be chosen.
    std::unique_ptr<QMenu> video(w->_build_track_menu(w->tr("Track"), u"video"_s,
                                                      text_of(player, u"vid"_s), {}, false, false,
                                                      u"video"_s, false));
    EXPECT_EQ(texts(video.get()), QStringList{u"mpeg2video"_s});
    EXPECT_FALSE(video->actions()[0]->isEnabled());
    // The menu entry is disabled, so the setter is called directly to check its message.
    w->_set_video_track(1);
    EXPECT_EQ(spy->osd_texts().last(), u"Video: mpeg2video"_s);
}

TEST_F(ControlsMpv, EverySliderValueUpTo200IsApplied) {
    play(test_media::matroska(), u"Loud"_s);
    PlayerHandle* player = w->videoWidget->player();
    for (int value : {0, 55, 150, 151, 200}) {
        w->_toolbar_volume_changed(value);
        // The fallback of -1 is none of the tested values, so a missing property fails instead of
        // passing as volume 0.
        EXPECT_DOUBLE_EQ(player->get_property(u"volume"_s).value_or(-1).toDouble(), value);
    }
}

// libmpv takes the lifted subtitle margin while the toolbar shows and has its own back after.
TEST_F(ControlsMpv, TheToolbarLiftsTheSubtitlesOfARealPlayer) {
    play(test_media::matroska(), u"Subs"_s);
    PlayerHandle* player = w->videoWidget->player();
    const auto margin = [&] {
        return player->get_property(u"sub-margin-y"_s).value_or(-1).toInt();
    };
    const auto toolbar = [&](bool shown) {
        // Nothing else over the picture: no buffering, no pointer over the bar.
        w->_toolbar->_toolbar_buffering = false;
        w->_toolbar->_buffer_hover_active = false;
        w->_update_buffer_bar_visibility();
        w->_toolbar->_toolbar_hover_active = shown;
        w->_update_floating_toolbar_visibility();
        ASSERT_EQ(w->floatingToolbar->isVisible(), shown);
    };
    // Each margin is sent without waiting: libmpv has it a little later. Meanwhile the pointer
    // moves nothing.
    w->_toolbar->_hover_poll_timer->stop();
    toolbar(false); // the start of a playback shows it
    EXPECT_TRUE(wait_until([&] { return margin() == 22; }, 3000)) << margin(); // libmpv's default
    // The player's own margin is kept as the reference for both the lift and the return to it.
    const int own = margin();
    toolbar(true);
    EXPECT_TRUE(wait_until([&] { return margin() > own; }, 3000)) << margin();
    const int lifted = margin();
    // Height of the strip from the toolbar's top edge to the bottom of the video. With a widget
    // 600 pixels high and the toolbar's top at y 540, it is 60.
    const int covered =
        w->videoWidget->height() -
        w->videoWidget->mapFromGlobal(w->floatingToolbar->mapToGlobal(QPoint())).y();
    // libmpv measures sub-margin-y against a window 720 units high, so it is scaled to widget
    // pixels first: a margin of 72 in a widget 600 pixels high is 72 * 600 / 720 = 60 pixels, just
    // enough to clear a strip of 60.
    EXPECT_GE(lifted * w->videoWidget->height() / 720.0, covered);
    toolbar(false);
    EXPECT_TRUE(wait_until([&] { return margin() == own; }, 3000)) << margin();
}

TEST_F(ControlsMpv, AScreenshotWritesAnImageIntoTheScreenshotsFolder) {
    play(test_media::matroska(), u"Shot"_s);
    const QString folder = w->videoWidget->screenshot_dir;
    EXPECT_EQ(QFileInfo(folder).absoluteFilePath(),
              QFileInfo(dir.filePath(u"shots"_s)).absoluteFilePath());
    w->_toolbar_screenshot();
    // Broken into lines that fit the picture, the text itself whole.
    EXPECT_EQ(spy->osd_texts().last().remove(QLatin1Char('\n')),
              u"Screenshot saved to "_s + folder);
    QStringList files;
    ASSERT_TRUE(wait_until(
        [&] {
            // The list is refilled on each poll and kept, so files[0] below is the file that ended
            // the wait. Its size is checked as well because a file can exist before its data is
            // written.
            files = QDir(folder).entryList(QDir::Files);
            return !files.isEmpty() && QFileInfo(QDir(folder).filePath(files[0])).size() > 0;
        },
        5000));
    EXPECT_TRUE(QRegularExpression(u"^mpv-shot\\d+\\.(jpg|png|webp)$"_s).match(files[0]).hasMatch())
        << files[0].toStdString();
    // A null image means that Qt could not decode the file, which the name and size alone would
    // not show.
    EXPECT_FALSE(QImage(QDir(folder).filePath(files[0])).isNull());
}

TEST_F(ControlsMpv, RecordingsOfAServedStreamPlayBack) {
    TestHttpServer server;
    server.set_route(u"/live.ts"_s, {{"body_file", test_media::mpegts().toStdString()},
                                     {"never_end", true},
                                     {"chunk_size", 32768},
                                     {"chunk_delay", 0.05},
                                     {"headers", {{"Content-Type", "video/mp2t"}}}});
    const QString url = server.url(u"/live.ts"_s);
    play(url, u"Live Test"_s);

    // Manual.
    w->toggle_recording();
    ASSERT_TRUE(w->_recording->is_recording_active);
    const QString folder = w->record_dir;
    QStringList files = QDir(folder).entryList({u"*.ts"_s}, QDir::Files);
    // Exactly one file must be there as soon as recording is on. The list is read with no wait,
    // and its first entry is used below.
    ASSERT_EQ(files.size(), 1);
    const QString manual = QDir(folder).filePath(files[0]);
    EXPECT_TRUE(files[0].startsWith(u"Live_Test_"_s));
    // Lets enough of the stream reach the file for it to be played at the end of the test.
    ASSERT_TRUE(wait_until([&] { return QFileInfo(manual).size() > 150000; }, 10000));
    w->toggle_recording();
    EXPECT_FALSE(w->_recording->is_recording_active);

    // Automatic, switched on mid-playback: the stream restarts and records into a new file.
    QueuedSpy started(w->videoWidget, &MPVWidget::recordingStarted);
    // The spy above is already connected, so the recording that this switch starts cannot be
    // missed.
    w->recordAction->setChecked(true);
    ASSERT_TRUE(wait_for_records(started, 1, 10000));
    // The signal's first argument is the path of the new recording.
    const QString automatic = started[0][0].toString();
    // A different path shows that the manual recording was not overwritten.
    EXPECT_NE(automatic, manual);
    EXPECT_TRUE(QFileInfo(automatic).fileName().startsWith(u"Live_Test_"_s));
    ASSERT_TRUE(wait_until([&] { return QFileInfo(automatic).size() > 150000; }, 10000));
    w->recordAction->setChecked(false);
    EXPECT_FALSE(w->_recording->is_recording_active);
    w->_stop_playback();
    server.release_stalls();

    // Both files play.
    for (const QString& file : {manual, automatic}) {
        // A new spy for each file, so the start of the first cannot be counted as the start of the
        // second.
        QSignalSpy playback(w->videoWidget, &MPVWidget::playbackStarted);
        w->videoWidget->play(file);
        EXPECT_TRUE(wait_for_records(playback, 1, 10000))
            << "does not play: " << file.toStdString();
    }
    // Nothing in the whole run, from the manual recording to the playback, may have asked the user
    // anything.
    EXPECT_TRUE(prompts.calls.isEmpty());
}
