// Manual and automatic recording, the cache modes, the media folders and the recording dot,
// with a fake player in the window's player widget.
#include "mainwindow/overlay_state.h"
#include "playback/playback_fixture.h"
#include "playback/playback_state.h"
#include "playback/resume_state.h"
#include "recording/recording_indicator.h"
#include "recording/recording_state.h"

#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

// Drives the window's recording with a fake player and reads the outcome in three places: the
// commands and property writes the fake has collected, the window's own state (flags, menu texts,
// the dot) and the prompts raised. Tests of manual recording call playing() first, since a start
// is refused without a running playback. A start shows up as a stream-record command with a path,
// a stop as one with an empty value. The dot tests skip playback and call the window's handlers or
// emit the player widget's signals. The collected lists keep growing, so counts are totals unless
// the test has cleared them.
class Recording : public PlaybackWindow {
protected:
    // The base runs first because the lines after it already write into w. The recording folder is
    // only named here, not made, so a test can see who creates it.
    void SetUp() override {
        PlaybackWindow::SetUp();
        w->record_dir = dir.filePath(u"rec"_s);
        // The opener reads opener_works at the time of the call, so a test can flip it halfway and
        // the next folder is refused without installing another function.
        w->_overlays->_open_external_url = [this](const QUrl& url) {
            opened << url;
            return opener_works;
        };
    }
    // A playback that the player widget has confirmed.
    void playing(const QString& url = u"http://127.0.0.1:9/live.ts"_s,
                 const QString& name = u"News 24 / HD"_s) {
        w->_play_channel(url, name);
        // These flags and properties are set by hand in place of the player's events. Tests then
        // spoil one of them, such as idle-active or playback_started, to get a playback that no
        // longer counts as running.
        w->videoWidget->playback_started = true;
        w->videoWidget->_starting_new_playback = false;
        fake->properties.insert(u"idle-active"_s, false);
        fake->properties.insert(u"path"_s, url);
    }
    // Gives the values written to stream-record, oldest first. The command {"set",
    // "stream-record", "/x/a.ts"} adds "/x/a.ts" and a stop adds "", so one start and one stop
    // make two entries. value() returns an empty string on a short command instead of asserting.
    QStringList stream_records() const {
        QStringList out;
        for (const QStringList& c : sent(u"set"_s))
            if (c.value(1) == u"stream-record"_s)
                out << c.value(2);
        return out;
    }
    // Returns a folder path that cannot be created: its parent "file" is a regular file, so making
    // "file/rec" fails whatever rights the user running the tests has.
    QString blocked_dir() {
        QFile blocker(dir.filePath(u"file"_s));
        EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
        return dir.filePath(u"file/rec"_s);
    }
    // isVisibleTo() asks whether the dot would show if the window did, so the answer does not
    // depend on the window being on screen.
    bool dot_shown() const { return w->recordIndicator->isVisibleTo(w.get()); }
    // The on-screen messages sent so far, as they would read on one line.
    QStringList osd_texts() const {
        QStringList out;
        // Line breaks are removed and not turned into spaces, so a path broken over two lines
        // compares equal to the path sent to the player.
        for (const QStringList& c : sent(u"show-text"_s))
            out << QString(c.value(1)).remove(QLatin1Char('\n'));
        return out;
    }
    // gtest builds a new fixture for each test, so no folder or blocking file is left over from an
    // earlier one.
    QTemporaryDir dir;
    QList<QUrl> opened;
    bool opener_works = true;
};

} // namespace

TEST_F(Recording, AManualRecordingWritesOneNamedFileUntilStopped) {
    playing();
    // The same call starts and stops: it goes by whether a recording is active. The second call
    // below must therefore send the empty stream-record value and not a new path.
    w->toggle_recording();
    ASSERT_EQ(stream_records().size(), 1);
    const QString path = stream_records()[0];
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(w->record_dir).absoluteFilePath());
    // "News 24 / HD" has to become News_24_HD: the space, slash and space together give one
    // underscore. A slash left in the name would put the file in a subfolder and break the folder
    // check above.
    EXPECT_TRUE(QRegularExpression(u"^News_24_HD_\\d{8}_\\d{6}_\\d{6}\\.ts$"_s)
                    .match(QFileInfo(path).fileName())
                    .hasMatch())
        << path.toStdString();
    EXPECT_TRUE(w->_recording->is_recording_active);
    EXPECT_EQ(w->toggleRecordAction->text(), u"Stop Recording\tR"_s);
    EXPECT_TRUE(dot_shown());
    EXPECT_EQ(w->recordIndicator->pos(), QPoint(12, 12));
    EXPECT_FALSE(w->_recording->record_enabled); // a manual recording is not the automatic one

    w->toggle_recording();
    // An empty value is what ends the file in the player, so it has to be the last one sent.
    EXPECT_EQ(stream_records().last(), QString());
    EXPECT_FALSE(w->_recording->is_recording_active);
    EXPECT_EQ(w->toggleRecordAction->text(), u"Start Recording\tR"_s);
    EXPECT_FALSE(dot_shown());
    EXPECT_TRUE(prompts.calls.isEmpty());
}

// Whatever ends a recording, the picture says where its file is; a pause that ends none says
// nothing.
TEST_F(Recording, EveryEndOfARecordingSaysWhereItsFileIs) {
    playing();
    // A pause and a resume with no recording running come first, to show that the message depends
    // on a recording having ended and not on the pause itself.
    fake->properties.insert(u"pause"_s, false);
    w->videoWidget->on_pause_change(u"pause"_s, QVariant(true));
    w->videoWidget->on_pause_change(u"pause"_s, QVariant(false));
    EXPECT_TRUE(osd_texts().isEmpty());

    ASSERT_TRUE(w->start_recording());
    const QString first = stream_records().last();
    w->stop_recording();
    // Starting shows no text, so the count is exactly one after a full start and stop.
    ASSERT_EQ(osd_texts().size(), 1);
    EXPECT_EQ(osd_texts().last(), u"Recording saved to "_s + first);

    ASSERT_TRUE(w->start_recording());
    const QString second = stream_records().last();
    // Both recordings have the same channel name and start moments apart, so the digits in the
    // file name have to differ. With equal names the second recording would go to the first one's
    // file.
    ASSERT_NE(second, first);
    // No stop_recording() here: the pause alone has to end the manual recording, clear the flag
    // and send the second message.
    w->videoWidget->on_pause_change(u"pause"_s, QVariant(true));
    EXPECT_FALSE(w->_recording->is_recording_active);
    ASSERT_EQ(osd_texts().size(), 2);
    EXPECT_EQ(osd_texts().last(), u"Recording saved to "_s + second);
    // The resume starts no manual file again, and a second pause has nothing to tell.
    w->videoWidget->on_pause_change(u"pause"_s, QVariant(false));
    w->videoWidget->on_pause_change(u"pause"_s, QVariant(true));
    EXPECT_EQ(osd_texts().size(), 2);
    EXPECT_TRUE(prompts.calls.isEmpty());
}

TEST_F(Recording, ANamelessStreamIsRecordedAsRecording) {
    playing();
    // Emptied after playing(), because starting a channel stores its name here. With no name, the
    // file name begins with a fixed word instead.
    w->_playback->current_channel_name.reset();
    ASSERT_TRUE(w->start_recording());
    EXPECT_TRUE(QFileInfo(stream_records()[0]).fileName().startsWith(u"Recording_"_s));
}

TEST_F(Recording, NothingStartsWithoutPlaybackOrInMultiview) {
    const QString why =
        u"Recording is not available while no stream plays.\nPlay a stream to record."_s;
    // The menu entry and the direct call are both refused with a message of their own, which makes
    // the two prompts counted below.
    w->toggle_recording();
    EXPECT_FALSE(w->start_recording());
    EXPECT_TRUE(stream_records().isEmpty());
    ASSERT_EQ(prompts.count(u"information"_s), 2);
    EXPECT_EQ(prompts.last(u"information"_s)->title, u"Recording"_s);
    EXPECT_EQ(prompts.last(u"information"_s)->text, why);

    // A stream that has ended (its last frame shown) or an idle player records nothing either.
    playing();
    // The playback is otherwise good, so the refusal comes from this one property. It is set back
    // before idle-active is tried, to keep the two cases apart.
    fake->properties.insert(u"eof-reached"_s, true);
    EXPECT_FALSE(w->start_recording());
    fake->properties.insert(u"eof-reached"_s, false);
    fake->properties.insert(u"idle-active"_s, true);
    EXPECT_FALSE(w->start_recording());
    EXPECT_TRUE(stream_records().isEmpty());
    // The total runs on from the two prompts above: one more for the ended stream and one for the
    // idle player.
    EXPECT_EQ(prompts.count(u"information"_s), 4);
    fake->properties.insert(u"idle-active"_s, false);
    // With both properties false again the same playback records, which shows that nothing else
    // was in the way. This start and stop leave two stream-record values, a path and an empty one.
    EXPECT_TRUE(w->start_recording());
    w->stop_recording();
    prompts.calls.clear();

    // The stream still plays here, so only the multi-view flag can cause the refusal, and the text
    // has to name that reason.
    w->multiview_active = true;
    w->toggle_recording();
    // Still the two values of the earlier start and stop; the refused toggle sent none.
    EXPECT_EQ(stream_records().size(), 2);
    ASSERT_EQ(prompts.count(u"information"_s), 1);
    EXPECT_EQ(prompts.last(u"information"_s)->title, u"Recording"_s);
    EXPECT_EQ(prompts.last(u"information"_s)->text,
              u"Recording is not available in Multi-View mode.\nExit Multi-View to record."_s);
}

TEST_F(Recording, AFolderThatCannotBeMadeIsNeverShownAsARecording) {
    // The folder is set before the start because that is when it has to be made. Playback is fine
    // here, so the failure is told as a warning and not with the information text used when no
    // stream plays.
    w->record_dir = blocked_dir();
    playing();
    EXPECT_FALSE(w->start_recording());
    // The flag, the dot and the menu text have to agree after a failure. If one of them had
    // changed, the user would believe a file was being written.
    EXPECT_FALSE(w->_recording->is_recording_active);
    EXPECT_FALSE(dot_shown());
    EXPECT_EQ(w->toggleRecordAction->text(), u"Start Recording\tR"_s);
    ASSERT_EQ(prompts.count(u"warning"_s), 1);
    EXPECT_EQ(prompts.last(u"warning"_s)->title, u"Recording"_s);
    EXPECT_TRUE(
        prompts.last(u"warning"_s)->text.startsWith(u"The recording could not be started."_s));
}

TEST_F(Recording, AutomaticRecordingTellsOfAnUnwritableFolderOnce) {
    w->record_dir = blocked_dir();
    // Set directly and not through on_record_toggled(), which is kept for the end of the test,
    // where it allows a second warning. The path is dereferenced unchecked in the loop, so
    // _record_path_for() has to give one while this flag is on.
    w->_recording->record_enabled = true;
    // Two confirmed playbacks and a resume each start their automatic file.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(w->videoWidget->set_record_path(*w->_record_path_for(u"Chan"_s)));
    // Runs the event loop for a moment, so that a report delivered through it is counted and an
    // unwanted second one would be seen as well.
    QTest::qWait(20);
    EXPECT_FALSE(w->_recording->is_recording_active);
    EXPECT_FALSE(dot_shown());
    ASSERT_EQ(prompts.count(u"warning"_s), 1);
    EXPECT_TRUE(prompts.last(u"warning"_s)->text.startsWith(u"Recording failed"_s));
    // Switching automatic recording on again may tell once more.
    w->on_record_toggled(true);
    EXPECT_FALSE(w->videoWidget->set_record_path(*w->_record_path_for(u"Chan"_s)));
    QTest::qWait(20);
    // A total over the whole test: one warning for the three failures above and one after
    // switching on again.
    EXPECT_EQ(prompts.count(u"warning"_s), 2);
}

TEST_F(Recording, SwitchingAutomaticRecordingOnRestartsTheStreamAndKeepsAFilmsPlace) {
    const QString url = u"http://127.0.0.1:9/movie/7.mkv"_s;
    playing(url, u"Film"_s);
    // A length and a position make this a film that can be resumed: the position is read before
    // the restart and kept until the new playback is confirmed.
    fake->properties.insert(u"duration"_s, 5400.0);
    fake->properties.insert(u"time-pos"_s, 1234.5);
    // playing() has loaded the stream once already. Without clearing, loaded() would list that
    // load as well as the restart.
    fake->commands.clear();
    w->recordAction->setChecked(true); // the menu entry
    EXPECT_TRUE(w->_recording->record_enabled);
    EXPECT_EQ(w->config["recordEnabled"], true);
    EXPECT_EQ(loaded(), QStringList{url});
    // Only remembered at this point. The seek is sent by _on_playback_started(), since the
    // restarted stream has to be running before it can move to 1234.5.
    EXPECT_EQ(w->_resume->pending_seek_position, 1234.5);
    // The restarted playback records into its own file once confirmed, and seeks back.
    w->_on_playback_started();
    EXPECT_EQ(sent(u"seek"_s).value(0).value(1), u"1234.5"_s);
    // The restart must not lose the channel name, as recordings are named after it.
    EXPECT_EQ(w->_playback->current_channel_name, u"Film"_s);

    // A live stream (no length) restarts without a seek.
    playing(u"http://127.0.0.1:9/live.ts"_s, u"Live"_s);
    fake->properties.remove(u"duration"_s);
    fake->commands.clear();
    // Called directly because the menu entry is already checked: setChecked(true) would change
    // nothing and emit no signal.
    w->on_record_toggled(true);
    EXPECT_EQ(loaded(), QStringList{u"http://127.0.0.1:9/live.ts"_s});
    EXPECT_FALSE(w->_resume->pending_seek_position);
}

TEST_F(Recording, NothingIsRestartedForTheOfflineClipAnIdlePlayerOrNoPlayback) {
    w->_playback->offline_video_path = u"/opt/player/offline.mp4"_s;
    // Everything says a playback is running except that its address is the offline clip, so the
    // address alone has to prevent the restart.
    playing(w->_playback->offline_video_path, u"x"_s);
    fake->commands.clear();
    w->on_record_toggled(true);
    EXPECT_TRUE(loaded().isEmpty());
    // Calling playing() again undoes the previous case, so each case differs from a good playback
    // in one point. The commands are cleared after it because playing() itself loads a stream.
    playing();
    fake->properties.insert(u"idle-active"_s, true);
    fake->commands.clear();
    w->on_record_toggled(true);
    EXPECT_TRUE(loaded().isEmpty());
    playing();
    // The address cannot be read from the player, so there is nothing to load again.
    fake->failing_reads.insert(u"path"_s);
    fake->commands.clear();
    w->on_record_toggled(true);
    EXPECT_TRUE(loaded().isEmpty());
    // Reading works again from here, which leaves playback_started as the only reason not to
    // restart.
    fake->failing_reads.clear();
    w->videoWidget->playback_started = false;
    fake->commands.clear();
    w->on_record_toggled(true);
    EXPECT_TRUE(loaded().isEmpty());
    EXPECT_EQ(w->config["recordEnabled"], true); // stored all the same
}

TEST_F(Recording, SwitchingAutomaticRecordingOffEndsAManualRecording) {
    playing();
    ASSERT_TRUE(w->start_recording());
    // The recording was started by hand while the automatic setting was off. Switching off ends
    // whichever recording is running, and the empty value closes its file.
    w->on_record_toggled(false);
    EXPECT_FALSE(w->_recording->is_recording_active);
    EXPECT_EQ(stream_records().last(), QString());
    EXPECT_FALSE(w->recordAction->isChecked());
}

TEST_F(Recording, CacheModesFollowTheBufferChoiceOnlyWhileAutomaticRecordingIsOn) {
    // Picks the two cache properties out of the writes and keeps their order, as "name=value".
    // Other properties set along the way do not disturb the comparison.
    auto cache = [this] {
        QStringList out;
        for (const auto& s : fake->sets)
            if (s.first == u"demuxer-max-bytes"_s || s.first == u"cache-secs"_s)
                out << s.first + u"="_s + s.second.toString();
        return out;
    };
    fake->sets.clear();
    // Automatic recording is still off: the choice is stored and the menu changes, but the
    // player's cache must stay as it is.
    w->bufferedRecordingAction->trigger();
    EXPECT_FALSE(w->_recording->low_latency_recording);
    EXPECT_EQ(w->config["lowLatencyRecording"], false);
    EXPECT_TRUE(w->bufferedRecordingAction->isChecked());
    EXPECT_FALSE(w->lowLatencyAction->isChecked());
    EXPECT_TRUE(cache().isEmpty());
    w->on_record_toggled(true);
    // Switching on applies the choice made earlier: 100 x 1024 x 1024 = 104857600 bytes and 10
    // seconds. Low latency further down gives half the bytes, 52428800, and 2 seconds.
    EXPECT_EQ(cache(), (QStringList{u"demuxer-max-bytes=104857600"_s, u"cache-secs=10"_s}));
    fake->sets.clear();
    w->lowLatencyAction->trigger();
    w->lowLatencyAction->trigger(); // the checked entry stays checked
    EXPECT_TRUE(w->lowLatencyAction->isChecked());
    EXPECT_FALSE(w->bufferedRecordingAction->isChecked());
    // Only the first two writes are compared, so it does not matter whether the second trigger
    // writes the same pair again.
    EXPECT_EQ(cache().mid(0, 2), (QStringList{u"demuxer-max-bytes=52428800"_s, u"cache-secs=2"_s}));
}

TEST_F(Recording, FoldersAreMadeAndOpened) {
    // Makes sure that the folder found afterwards was made by the call and not by the fixture.
    ASSERT_FALSE(QFileInfo::exists(w->record_dir));
    w->open_recordings_folder();
    EXPECT_TRUE(QFileInfo(w->record_dir).isDir());
    // Two missing levels, so making only the last folder would not be enough.
    w->videoWidget->screenshot_dir = dir.filePath(u"shots/deep"_s);
    w->open_screenshots_folder();
    EXPECT_TRUE(QFileInfo(w->videoWidget->screenshot_dir).isDir());
    // A folder that cannot be made is opened all the same.
    w->videoWidget->screenshot_dir = blocked_dir();
    w->open_screenshots_folder();
    EXPECT_EQ(opened, (QList<QUrl>{QUrl::fromLocalFile(w->record_dir),
                                   QUrl::fromLocalFile(dir.filePath(u"shots/deep"_s)),
                                   QUrl::fromLocalFile(dir.filePath(u"file/rec"_s))}));
    EXPECT_TRUE(prompts.calls.isEmpty());

    // No opener takes the folder: the user is told, with its path on the clipboard.
    opener_works = false;
    w->videoWidget->screenshot_dir = dir.filePath(u"shots/deep"_s);
    // Both folders go through the same checks; the actions are kept as functions so that the loop
    // can clear the prompts and the clipboard before it runs them.
    const std::vector<std::tuple<std::function<void()>, QString, QString>> folders = {
        {[&] { w->open_recordings_folder(); }, u"Open Recordings Folder"_s, w->record_dir},
        {[&] { w->open_screenshots_folder(); }, u"Open Screenshots Folder"_s,
         dir.filePath(u"shots/deep"_s)},
    };
    for (const auto& [open, title, path] : folders) {
        SCOPED_TRACE(title.toStdString());
        prompts.calls.clear();
        // A known text is put in first, so the path of an earlier round cannot pass for the one
        // expected now.
        QApplication::clipboard()->setText(u"earlier"_s);
        open();
        // The clipboard and the message use the platform's separators, while the stored path has
        // forward slashes. On Windows the two differ, so the converted form is the one to compare.
        const QString shown = QDir::toNativeSeparators(path);
        EXPECT_EQ(QApplication::clipboard()->text(), shown);
        ASSERT_EQ(prompts.count(u"information"_s), 1);
        EXPECT_EQ(prompts.last(u"information"_s)->title, title);
        EXPECT_EQ(prompts.last(u"information"_s)->text,
                  u"We could not open the folder. Its path has been copied to your clipboard:"
                  u"\n\n"_s +
                      shown);
    }
}

TEST_F(Recording, TheDotBlinksOnlyWhileRecordingOutsideFullScreenWithTheSettingOn) {
    // The handler is called directly with a path, so neither a playback nor a file is needed to
    // test the dot.
    w->_on_recording_started(u"/tmp/a.ts"_s);
    EXPECT_TRUE(dot_shown());
    EXPECT_TRUE(w->recordIndicatorTimer->isActive());
    EXPECT_EQ(w->recordIndicatorTimer->interval(), 600);
    // The blink step is called by hand instead of waiting 600 ms for the timer. The event loop
    // does not run in between, so the timer cannot add a step of its own.
    w->_blink_record_indicator();
    EXPECT_FALSE(dot_shown());
    w->_blink_record_indicator();
    EXPECT_TRUE(dot_shown());
    w->_blink_record_indicator();
    // Stopped in the hidden half: stays hidden, the timer stops; the next start shows it.
    w->_on_recording_stopped();
    EXPECT_FALSE(dot_shown());
    EXPECT_FALSE(w->recordIndicatorTimer->isActive());
    w->_on_recording_started(u"/tmp/b.ts"_s);
    EXPECT_TRUE(dot_shown());
    // Full screen: hidden and stopped; leaving it shows the dot at once.
    w->is_fullscreen = true;
    w->_update_recording_indicator_visibility();
    EXPECT_FALSE(dot_shown());
    EXPECT_FALSE(w->recordIndicatorTimer->isActive());
    w->is_fullscreen = false;
    w->_update_recording_indicator_visibility();
    EXPECT_TRUE(dot_shown());
    // The setting.
    w->recordIndicatorAction->setChecked(false);
    EXPECT_FALSE(dot_shown());
    EXPECT_EQ(w->config["showRecordIndicator"], false);
    w->recordIndicatorAction->setChecked(true);
    EXPECT_TRUE(dot_shown());
}

TEST_F(Recording, TheDotFollowsThePlayersOwnSignals) {
    // A resume after a pause starts a new file from the player's event thread.
    QMetaObject::invokeMethod(w->videoWidget,
                              [this] { emit w->videoWidget->recordingStarted(u"/tmp/c.ts"_s); });
    // Lets the event loop run, so the handler has done its work even if the signal reaches it
    // through the queue.
    QTest::qWait(10);
    EXPECT_TRUE(w->_recording->is_recording_active);
    EXPECT_TRUE(dot_shown());
    // Emitted from the test's own thread and checked without a wait, so the handler has to run
    // inside the emit.
    emit w->videoWidget->recordingStopped();
    EXPECT_FALSE(w->_recording->is_recording_active);
}

TEST(RecordingIndicatorWidget, ARoundRedDotThatClicksPassThrough) {
    RecordingIndicator dot;
    EXPECT_EQ(dot.size(), QSize(20, 20));
    EXPECT_TRUE(dot.testAttribute(Qt::WA_TransparentForMouseEvents));
    // The mask cuts the square widget to a circle: the middle belongs to it, the corners (0, 0)
    // and (19, 19) do not.
    const QRegion mask = dot.mask();
    EXPECT_TRUE(mask.contains(QPoint(10, 10)));
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_FALSE(mask.contains(QPoint(19, 19)));
    const QImage image = dot.pixmap().toImage();
    EXPECT_EQ(image.pixelColor(10, 10).red(), 255);
    // Red at 255 alone would also fit white, so green has to be 0 as well.
    EXPECT_EQ(image.pixelColor(10, 10).green(), 0);
}

TEST_F(Recording, ANewPlayerWidgetReportsItsRecordingsToo) {
    // Signal connections belong to one object and end with it. The new widget has to be connected
    // again, or its recordings would leave the flag and the dot unchanged.
    w->_recreate_video_widget();
    ASSERT_TRUE(w->videoWidget);
    emit w->videoWidget->recordingStarted(u"/tmp/d.ts"_s);
    EXPECT_TRUE(w->_recording->is_recording_active);
    emit w->videoWidget->recordingStopped();
    EXPECT_FALSE(w->_recording->is_recording_active);
}
