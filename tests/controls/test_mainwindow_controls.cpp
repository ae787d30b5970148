// Transport, mute and volume, screenshots, track menus, track setters and their messages, seeks,
// speed and filter toggles, and the stored volume and mute state, with a fake player in the
// window's player widget.
#include "controls/toolbar_state.h"
#include "playback/playback_fixture.h"
#include "recording/recording_state.h"
#include "support/menu_texts.h"
#include "video/player_handle.h"

#include <QAction>
#include <QActionGroup>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QThread>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Calls the control methods of a MainWindow and checks them by the commands a fake player
// recorded, by the state of the widgets and by the stored config. The fake acts as a small
// property store: an accepted "set" changes what the next read returns, so a toggle or a cycle
// sees its own last step. Names put into refused make the matching command fail, and failing_reads
// does the same for reads. A test usually seeds properties, empties the command list, calls one
// window method and looks at the commands and messages that followed. Volume tests either add
// their own slider and button or use the toolbar that the window built.
class Controls : public PlaybackWindow {
protected:
    // The base SetUp has to run first, since the fake player is used right after it.
    void SetUp() override {
        PlaybackWindow::SetUp();
        // "set" changes what the player reads back, as libmpv does.
        fake->refuse = [this](const QStringList& args) {
            // A refused "set" stores nothing, so a later read still gives the old value. Tests use
            // this to see whether the window shows what the player holds or what was asked for.
            if (args.size() == 3 && args[0] == u"set"_s && !refused.contains(args[1])) {
                // Flags read back as flags.
                QVariant value = args[2];
                // "yes" becomes true and "no" becomes false, while any other value stays the text
                // that was sent: after a volume of "45.0" the property reads back as that string.
                if (args[2] == u"yes"_s || args[2] == u"no"_s)
                    value = args[2] == u"yes"_s;
                fake->properties.insert(args[1], value);
            }
            // Keeps args[0] below from being read on an empty list.
            if (args.isEmpty())
                return false;
            // For a "set" the refused name is the property, for other commands it is the command
            // itself. {"set", "volume", "80.0"} looks up "volume", {"screenshot"} looks up
            // "screenshot", and true means refused.
            return refused.contains(args[0] == u"set"_s && args.size() >= 2 ? args[1] : args[0]);
        };
    }
    // The toolbar's volume widgets, wired as the toolbar wires them.
    void add_volume_widgets() {
        // The window is the parent and deletes these widgets, so the fixture's pointers hold only
        // as long as the window does.
        slider = new QSlider(Qt::Horizontal, w.get());
        // QSlider clamps setValue to this range, which bounds the volume steps: 200 plus 5 stays
        // at 200.
        slider->setRange(0, 200);
        // From here on, a changed slider value reaches the player through the window, unless the
        // slider's signals are blocked.
        QObject::connect(slider, &QSlider::valueChanged, w.get(),
                         &MainWindow::_toolbar_volume_changed);
        w->toolbar_volume_slider = slider;
        w->toolbar_volume_label = new QLabel(u"100%"_s, w.get());
        mute_btn = new QPushButton(w.get());
        // Without this, setChecked would have no effect on a QPushButton and each check for a
        // muted button would fail.
        mute_btn->setCheckable(true);
        w->toolbar_mute_btn = mute_btn;
        // Two icons with pixmaps of their own have different cache keys, and copies of an icon
        // share its key. The tests compare those keys to learn which icon the button shows.
        QPixmap red(8, 8), blue(8, 8);
        red.fill(Qt::red);
        blue.fill(Qt::blue);
        w->_toolbar->toolbar_mute_icons = {{u"muted"_s, QIcon(red)}, {u"normal"_s, QIcon(blue)}};
    }
    // Puts text and duration into one string, so "Volume: 45% @1200" is a message shown for 1200
    // milliseconds. value() gives an empty string for a missing argument instead of reading past
    // the end.
    QStringList osd_texts() const {
        QStringList out;
        for (const QStringList& c : sent(u"show-text"_s))
            out << c.value(1) + u" @"_s + c.value(2);
        return out;
    }
    // Returns whole commands in the order they were sent. Tests take the last one for the current
    // setting, or an empty list as proof that the property was left alone.
    QList<QStringList> sets_of(const QString& property) const {
        QList<QStringList> out;
        for (const QStringList& c : sent(u"set"_s))
            if (c.value(1) == property)
                out << c;
        return out;
    }
    // The chains sent with "vf" or "af" "set", in order.
    QStringList chains(const QString& kind) const {
        QStringList out;
        for (const QStringList& c : sent(kind))
            if (c.value(1) == u"set"_s)
                out << c.value(2);
        return out;
    }
    // Replaces the whole list. Which track is chosen is a separate matter, read from the aid or
    // sid property.
    void set_tracks(const QVariantList& tracks) {
        fake->properties.insert(u"track-list"_s, tracks);
    }
    // The handler installed in SetUp reads this set at each command, so a test can start refusing
    // a command halfway through.
    QSet<QString> refused;
    // This and the button below are null until add_volume_widgets has run.
    QSlider* slider = nullptr;
    QPushButton* mute_btn = nullptr;
};

// The type and id go in last and so win over equal keys in the extra entries. The id is a
// qlonglong, matching libmpv's 64-bit integers.
QVariantMap track(const QString& type, int id, const QVariantMap& more = {}) {
    QVariantMap m = more;
    m.insert(u"type"_s, type);
    m.insert(u"id"_s, qlonglong(id));
    return m;
}

} // namespace

// ---- Play, pause, mute and volume ----

TEST_F(Controls, PlayPauseFlipsThePauseFlag) {
    // The value sent is the opposite of the flag read: false leads to "yes", true to "no".
    fake->properties.insert(u"pause"_s, false);
    w->_toolbar_toggle_play_pause();
    EXPECT_EQ(sets_of(u"pause"_s).last(), (QStringList{u"set"_s, u"pause"_s, u"yes"_s}));
    fake->properties.insert(u"pause"_s, true);
    w->_toolbar_toggle_play_pause();
    EXPECT_EQ(sets_of(u"pause"_s).last(), (QStringList{u"set"_s, u"pause"_s, u"no"_s}));
}

// A step unmutes only when the player is muted and the new volume is above 0. 40 plus 5 gives 45
// and unmutes, 10 minus 5 gives 5 and unmutes too, but 0 minus 5 is held at 0 and leaves the mute
// on.
TEST_F(Controls, VolumeStepsGoThroughTheSliderWithinItsRange) {
    struct Case {
        int start;
        double delta;
        bool muted;
        QString sent;
        bool unmuted;
    };
    // In the first row the slider already stands at 200 and QSlider emits no valueChanged for an
    // unchanged value, so the volume sent there cannot come from that signal.
    const QList<Case> cases = {
        {200, 5, false, u"200.0"_s, false}, // at the top the value is sent again
        {3, -5, false, u"0.0"_s, false},    // a step down to 0 never unmutes
        {40, 5, true, u"45.0"_s, true},     // a step up unmutes
        {10, -5, true, u"5.0"_s, true},     // so does a step down that stays above 0
        {0, -5, true, u"0.0"_s, false},     // at 0 the player stays muted
    };
    add_volume_widgets();
    for (const Case& c : cases) {
        {
            // Without the blocker, placing the start value would run the volume handler and change
            // the label and the player before the step under test.
            const QSignalBlocker block(slider);
            slider->setValue(c.start);
        }
        fake->properties.insert(u"mute"_s, c.muted);
        mute_btn->setChecked(c.muted);
        // Cleared after the row is set up, so the checks below see only what this step sent.
        fake->commands.clear();
        w->_adjust_volume(c.delta);
        SCOPED_TRACE(c.sent.toStdString());
        // Stops the test before last() is called on an empty list.
        ASSERT_FALSE(sets_of(u"volume"_s).isEmpty());
        EXPECT_EQ(sets_of(u"volume"_s).last().value(2), c.sent);
        EXPECT_EQ(!sets_of(u"mute"_s).isEmpty(), c.unmuted);
        // "45.0" becomes 45, which the label shows as "45%" and the message as "Volume: 45%".
        const int shown = int(c.sent.toDouble());
        EXPECT_EQ(w->toolbar_volume_label->text(), QString::number(shown) + u"%"_s);
        EXPECT_EQ(osd_texts().last(), u"Volume: %1% @1200"_s.arg(shown));
        if (c.unmuted) {
            EXPECT_FALSE(mute_btn->isChecked());
            EXPECT_EQ(mute_btn->icon().cacheKey(),
                      w->_toolbar->toolbar_mute_icons[u"normal"_s].cacheKey());
        }
    }
}

// With no slider to clamp the value, the step is computed from the player's volume and held within
// 0 and 200: 198 plus 5 gives 200. An unreadable volume counts as 100, so plus 5 sends 105. The
// rule for unmuting is the same as with a slider.
TEST_F(Controls, WithoutASliderTheVolumeStepsDirectlyAndShowsNoMessage) {
    struct Case {
        std::optional<double> volume; // nullopt: unreadable
        double delta;
        bool muted;
        QString sent;
        bool unmuted;
    };
    const QList<Case> cases = {
        {0.0, -5, true, u"0.0"_s, false},
        {198.0, 5, false, u"200.0"_s, false},
        {std::nullopt, 5, false, u"105.0"_s, false},
        {50.0, -5, true, u"45.0"_s, true},
    };
    // The constructor built the toolbar's slider; this is the road without one.
    w->toolbar_volume_slider = nullptr;
    for (const Case& c : cases) {
        // The unreadable row puts "volume" into this set; left there, it would make the next row's
        // 50.0 unreadable as well.
        fake->failing_reads.clear();
        if (c.volume)
            fake->properties.insert(u"volume"_s, *c.volume);
        else
            fake->failing_reads.insert(u"volume"_s);
        fake->properties.insert(u"mute"_s, c.muted);
        fake->commands.clear();
        w->_adjust_volume(c.delta);
        SCOPED_TRACE(c.sent.toStdString());
        // This road sends the volume exactly once per step, and the size check also guards the [0]
        // below.
        ASSERT_EQ(sets_of(u"volume"_s).size(), 1);
        EXPECT_EQ(sets_of(u"volume"_s)[0].value(2), c.sent);
        EXPECT_EQ(!sets_of(u"mute"_s).isEmpty(), c.unmuted);
        EXPECT_TRUE(osd_texts().isEmpty());
    }
}

TEST_F(Controls, ARefusedVolumeLeavesTheLabelAndTheMuteState) {
    add_volume_widgets();
    fake->properties.insert(u"mute"_s, true);
    refused.insert(u"volume"_s);
    // 80 is above 0 and the player is muted, so an accepted volume would have unmuted it. The
    // refusal has to stop the handler before both the label and the mute.
    w->_toolbar_volume_changed(80);
    EXPECT_EQ(w->toolbar_volume_label->text(), u"100%"_s);
    EXPECT_TRUE(sets_of(u"mute"_s).isEmpty());
}

TEST_F(Controls, TheMuteButtonFlipsThePlayerAndShowsItsState) {
    add_volume_widgets();
    fake->properties.insert(u"mute"_s, false);
    w->config.erase("muted"); // written by the toolbar's first sync
    w->_toolbar_toggle_mute();
    EXPECT_EQ(sets_of(u"mute"_s).last().value(2), u"yes"_s);
    EXPECT_TRUE(mute_btn->isChecked());
    EXPECT_EQ(mute_btn->icon().cacheKey(), w->_toolbar->toolbar_mute_icons[u"muted"_s].cacheKey());
    // Nothing is seeded between the two calls: the accepted "set" made the fake read back as
    // muted, and this second call flips that.
    w->_toolbar_toggle_mute();
    EXPECT_EQ(sets_of(u"mute"_s).last().value(2), u"no"_s);
    EXPECT_FALSE(mute_btn->isChecked());
    EXPECT_FALSE(w->config.contains("muted")); // the player's own report stores it
}

TEST_F(Controls, MenuMuteStoresTheSettingUnlessThePlayerRefuses) {
    // Unlike the toolbar button, the menu's road writes the setting itself once the player has
    // accepted it.
    w->_set_muted(true);
    EXPECT_EQ(sets_of(u"mute"_s).last().value(2), u"yes"_s);
    EXPECT_EQ(w->config["muted"], true);
    fake->properties.insert(u"mute"_s, true);
    w->_toggle_mute();
    EXPECT_EQ(w->config["muted"], false);
    // True is asked for while false is stored, so a config that is still false shows that the
    // refusal came before the write.
    refused.insert(u"mute"_s);
    w->_set_muted(true);
    EXPECT_EQ(w->config["muted"], false);
}

TEST_F(Controls, StopEndsARunningRecordingThenThePlayback) {
    // The fake plays no stream, so the started state is set by hand; the stop below has to take it
    // back.
    w->videoWidget->playback_started = true;
    w->record_dir = QDir::temp().filePath(u"daneth-controls-rec"_s);
    ASSERT_TRUE(w->start_recording());
    ASSERT_TRUE(w->_recording->is_recording_active);
    // Drops the commands that started the recording, so index 0 below is the first command of the
    // stop.
    fake->commands.clear();
    w->_toolbar_stop();
    EXPECT_FALSE(w->_recording->is_recording_active);
    const QList<QStringList> cmds = fake->commands;
    ASSERT_GE(cmds.size(), 2);
    // An empty stream-record is how libmpv closes the recorded file. As the first command it
    // stands before any stop, so the file is closed while the stream is still open.
    EXPECT_EQ(cmds[0], (QStringList{u"set"_s, u"stream-record"_s, QString()}));
    EXPECT_FALSE(sent(u"stop"_s).isEmpty());
    EXPECT_FALSE(w->videoWidget->playback_started);
    QDir(w->record_dir).removeRecursively();
}

// ---- Screenshots ----

TEST_F(Controls, ScreenshotNamesTheFolderOrReportsTheFailure) {
    w->videoWidget->screenshot_dir = u"/tmp/shots"_s;
    w->_toolbar_screenshot();
    EXPECT_EQ(sent(u"screenshot"_s), (QList<QStringList>{{u"screenshot"_s}}));
    EXPECT_EQ(osd_texts(), QStringList{u"Screenshot saved to /tmp/shots @2000"_s});
    // Cleared so the second half sees only the failure message, which stays up for 1500
    // milliseconds instead of 2000.
    fake->commands.clear();
    refused.insert(u"screenshot"_s);
    w->_toolbar_screenshot();
    EXPECT_EQ(osd_texts(), QStringList{u"Screenshot failed @1500"_s});
}

// libmpv draws its messages in sans-serif at 55 of its scaled pixels (720 to the picture's
// height), 25 of them in from each side, and breaks lines only at spaces: a long folder path
// would run off the picture. Every line fits the picture, and nothing of the text is lost.
TEST_F(Controls, MessagesFitThePictureTheyAreShownOn) {
    // A small window makes the picture narrow enough for the folder path below to need more than
    // one line.
    w->resize(760, 560);
    w->show();
    // The player widget's size is read next, and it is settled only once the window has been laid
    // out and shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    const QSize area = w->videoWidget->size();
    ASSERT_LT(area.width(), 700);
    // For a picture 360 pixels high the scale is 0.5: the font is 27.5 pixels, rounded to 28, and
    // the two margins take 12.5 each, so a line may be 25 pixels narrower than the picture.
    const double scale = area.height() / 720.0;
    QFont font(u"sans-serif"_s);
    font.setPixelSize(qRound(55 * scale));
    const QFontMetricsF metrics(font);
    const double room = area.width() - 2 * 25 * scale;

    const QString folder =
        u"/home/someone/Pictures/Daneth Player/Screenshots_of_the_evening_news"_s;
    w->videoWidget->screenshot_dir = folder;
    w->_toolbar_screenshot();
    ASSERT_EQ(sent(u"show-text"_s).size(), 1);
    const QString shown = sent(u"show-text"_s).last().value(1);
    const QStringList lines = shown.split(QLatin1Char('\n'));
    EXPECT_GT(lines.size(), 1);
    // A line broken at a space may keep that space at its end, where it takes no visible room, so
    // it is trimmed before measuring. The check after the loop removes only the line breaks, so a
    // space lost in the wrapping would fail there.
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), room) << line.toStdString();
    EXPECT_EQ(QString(shown).remove(QLatin1Char('\n')), u"Screenshot saved to "_s + folder);

    // A word with no place to break is cut between characters, never inside one.
    const QString word = QString(u"e\u0301"_s).repeated(60);
    w->_show_osd_text(w->videoWidget->player(), word, 900);
    const QString cut = sent(u"show-text"_s).last().value(1);
    EXPECT_GT(cut.count(QLatin1Char('\n')), 0);
    EXPECT_EQ(QString(cut).remove(QLatin1Char('\n')), word);
    for (const QString& line : cut.split(QLatin1Char('\n'))) {
        EXPECT_LE(metrics.horizontalAdvance(line), room);
        EXPECT_TRUE(line.startsWith(QLatin1Char('e')));
    }

    // A short message stays one line.
    w->_show_volume_osd(40);
    EXPECT_EQ(sent(u"show-text"_s).last().value(1), u"Volume: 40%"_s);
}

TEST_F(Controls, AFailingSuccessMessageIsNoFailure) {
    w->videoWidget->screenshot_dir = u"/tmp/shots"_s;
    // If the refused message were taken for a failed screenshot, a second message with the failure
    // text would follow it.
    refused.insert(u"show-text"_s);
    w->_toolbar_screenshot();
    // Only the one success message was tried.
    EXPECT_EQ(sent(u"show-text"_s).size(), 1);
}

// The one place that sends a note: a refused one is handled there, never by its callers.
TEST_F(Controls, ARefusedNoteNeverLeavesTheCall) {
    refused.insert(u"show-text"_s);
    EXPECT_NO_THROW(w->_show_osd_text(w->videoWidget->player(), u"Hello"_s, 900));
    // The fake lists a command even when it refuses it, so the attempt itself can be checked.
    EXPECT_EQ(osd_texts(), QStringList{u"Hello @900"_s});
}

TEST_F(Controls, WithoutAPlayerNothingIsSent) {
    // The calls below have to return quietly without a player. The test reads no recorded commands
    // after this, only the menu that is built from an empty track list.
    w->videoWidget->set_player(nullptr);
    w->_toolbar_screenshot();
    w->_toolbar_toggle_play_pause();
    w->_set_audio_track(1);
    w->_toolbar_cycle_audio();
    w->_adjust_volume(5);
    QMenu* menu = w->_build_track_menu(u"Track"_s, u"video"_s, QString(), {});
    EXPECT_EQ(texts(menu), QStringList{u"No video tracks"_s});
    EXPECT_FALSE(menu->actions()[0]->isEnabled());
    // The menus that _build_track_menu returns are deleted by the tests themselves.
    delete menu;
}

// ---- Track menus ----

TEST_F(Controls, TrackSubmenusListTheTracksOfTheirType) {
    set_tracks(
        {track(u"video"_s, 1),
         track(u"audio"_s, 1,
               {{u"title"_s, u"English Stereo"_s}, {u"lang"_s, u"eng"_s}, {u"default"_s, true}}),
         track(u"audio"_s, 2, {{u"lang"_s, u"fra"_s}}), track(u"sub"_s, 1)});
    // Receives what the menu's callback passes on: a number for a track, the text "no" for the
    // disable entry. A QVariant can hold both.
    QVariant chosen;
    // The current track is given as the text "2" and matches the numeric id 2. An entry's label
    // joins title and language and adds the default mark, and with only a language it is just
    // "fra".
    QMenu* audio = w->_build_track_menu(
        MainWindow::_format_menu_label(u"Track"_s, u"# / Shift+3"_s), u"audio"_s, u"2"_s,
        [&](const QVariant& id) { chosen = id; }, false, true, u"audio"_s, false);
    EXPECT_EQ(audio->title(), u"Track\t# / Shift+3"_s);
    EXPECT_EQ(texts(audio), (QStringList{u"English Stereo / eng (default)"_s, u"fra"_s}));
    EXPECT_FALSE(audio->actions()[0]->isChecked());
    EXPECT_TRUE(audio->actions()[1]->isChecked());
    EXPECT_EQ(audio->maximumHeight(), 360);
    EXPECT_EQ(audio->styleSheet(), u"QMenu { menu-scrollable: 1; }"_s);
    // One trigger does two things: it passes id 1 to the callback, and the exclusive group moves
    // the check mark from the second entry to the first.
    audio->actions()[0]->trigger();
    EXPECT_EQ(chosen.toLongLong(), 1);
    EXPECT_TRUE(audio->actions()[0]->isChecked());
    EXPECT_FALSE(audio->actions()[1]->isChecked()); // one exclusive group

    // A lone video track cannot be toggled; a lone subtitle track can.
    QMenu* video =
        w->_build_track_menu(u"Track"_s, u"video"_s, u"1"_s, {}, false, false, u"video"_s, false);
    // Without title or language the label falls back to the type and the id.
    EXPECT_EQ(texts(video), QStringList{u"Video 1"_s});
    EXPECT_FALSE(video->actions()[0]->isEnabled());
    QMenu* subs = w->_build_track_menu(
        u"Track"_s, u"sub"_s, u"no"_s, [&](const QVariant& id) { chosen = id; }, true, false,
        u"sub"_s);
    // The separator is an action too and shows as "---" in the list, so the first subtitle track
    // stands at index 2.
    EXPECT_EQ(texts(subs), (QStringList{u"Disable Subtitles"_s, u"---"_s, u"Subtitle 1"_s}));
    EXPECT_TRUE(subs->actions()[0]->isChecked());
    EXPECT_TRUE(subs->actions()[2]->isEnabled());
    subs->actions()[0]->trigger();
    EXPECT_EQ(chosen.toString(), u"no"_s);
    delete audio;
    delete video;
    delete subs;
}

TEST_F(Controls, ADisableEntryStaysWithoutSubtitleTracks) {
    set_tracks({track(u"audio"_s, 1)});
    // The fifth argument asks for the disable entry, which is built before the track list is known
    // to be empty or not.
    QMenu* subs = w->_build_track_menu(u"Track"_s, u"sub"_s, QString(), {}, true);
    EXPECT_EQ(texts(subs),
              (QStringList{u"Disable Subtitles"_s, u"---"_s, u"No subtitle tracks"_s}));
    EXPECT_FALSE(subs->actions()[2]->isEnabled());
    EXPECT_FALSE(subs->actions()[2]->isCheckable());
    // The type changes to audio along with the failing read, and no disable entry is asked for, so
    // the placeholder is all that is left.
    fake->failing_reads.insert(u"track-list"_s);
    QMenu* audio = w->_build_track_menu(u"Track"_s, u"audio"_s, QString(), {});
    EXPECT_EQ(texts(audio), QStringList{u"No audio tracks"_s}); // a failed read is an empty list
    delete subs;
    delete audio;
}

TEST_F(Controls, ToolbarAudioMenuOpensAboveItsButtonAndSwitchesTheTrack) {
    set_tracks({track(u"audio"_s, 1, {{u"title"_s, u"English Stereo"_s}, {u"lang"_s, u"eng"_s}}),
                track(u"audio"_s, 2, {{u"title"_s, u"Commentaire"_s}, {u"lang"_s, u"fra"_s}})});
    fake->properties.insert(u"aid"_s, qlonglong(1));
    auto* button = new QPushButton(u"audio"_s, w.get());
    // Placed well down in the window, so there is normally room for the menu above it.
    button->setGeometry(300, 400, 32, 32);
    w->show();
    w->toolbar_audio_btn = button;
    QStringList shown;
    QPoint at;
    // Stands in for running the menu, which would wait for a user. It is called inside
    // _toolbar_cycle_audio, so the texts are copied out and the entry is triggered here, and the
    // menu pointer is not kept past the call.
    w->_toolbar->_run_menu = [&](QMenu* menu, const QPoint& pos) {
        shown = texts(menu);
        at = pos;
        EXPECT_TRUE(menu->actions()[0]->isChecked());
        action_named(menu, u"Commentaire / fra"_s)->trigger();
    };
    w->_toolbar_cycle_audio();
    EXPECT_EQ(shown, (QStringList{u"English Stereo / eng"_s, u"Commentaire / fra"_s}));
    const QPoint top = button->mapToGlobal(QPoint(0, 0));
    EXPECT_LE(at.y(), top.y() + 2); // above the button (or clamped to the screen's top)
    // The trigger inside the lambda went through the ordinary track setter, which sends the id and
    // then shows the track's label.
    EXPECT_EQ(sets_of(u"aid"_s).last(), (QStringList{u"set"_s, u"aid"_s, u"2"_s}));
    EXPECT_EQ(osd_texts().last(), u"Audio: Commentaire / fra @2000"_s);
}

TEST_F(Controls, ToolbarMenusWithoutTracksOrReadableStateOpenNothing) {
    int runs = 0;
    w->_toolbar->_run_menu = [&](QMenu*, const QPoint&) { ++runs; };
    w->toolbar_audio_btn = new QPushButton(w.get());
    w->toolbar_subtitle_btn = new QPushButton(w.get());
    set_tracks({track(u"video"_s, 1)});
    // The list holds a video track only, so both buttons have to filter by type, report that
    // nothing fits and leave the menu alone.
    w->_toolbar_cycle_audio();
    w->_toolbar_cycle_subtitle();
    EXPECT_EQ(osd_texts(), (QStringList{u"No audio tracks available @2000"_s,
                                        u"No subtitle tracks available @2000"_s}));
    EXPECT_EQ(runs, 0);
    // One audio track: shown, greyed out; checked once the player reported it chosen.
    fake->commands.clear();
    set_tracks({track(u"audio"_s, 1)});
    fake->failing_reads.insert(u"aid"_s);
    // Starts as the opposite of what the first run has to report, so the false below can only come
    // from the lambda.
    bool checked = true;
    w->_toolbar->_run_menu = [&](QMenu* menu, const QPoint&) {
        ++runs;
        // Inside a lambda a failed ASSERT leaves only the lambda; here it protects the access to
        // the first entry.
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_FALSE(menu->actions()[0]->isEnabled());
        checked = menu->actions()[0]->isChecked();
    };
    w->_toolbar_cycle_audio();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(checked);
    EXPECT_TRUE(osd_texts().isEmpty());
    fake->failing_reads.clear();
    fake->properties.insert(u"aid"_s, qlonglong(1));
    w->_toolbar_cycle_audio();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(checked);
}

TEST_F(Controls, ToolbarSubtitleMenuOffersDisableFirst) {
    set_tracks({track(u"sub"_s, 2, {{u"lang"_s, u"eng"_s}})});
    w->toolbar_subtitle_btn = new QPushButton(w.get());
    // "no" and "0" both mean that subtitles are off and check the disable entry, while "2" checks
    // the track. The disable entry is triggered only in the "2" pass, so the final sid command
    // comes from that trigger.
    for (const char* sid : {"no", "0", "2"}) {
        fake->properties.insert(u"sid"_s, QString::fromLatin1(sid));
        // Set anew on each pass, because the lambda holds the loop's sid by reference and must not
        // outlive the pass.
        w->_toolbar->_run_menu = [&](QMenu* menu, const QPoint&) {
            ASSERT_EQ(texts(menu), (QStringList{u"Disable Subtitles"_s, u"---"_s, u"eng"_s}));
            const bool off = QByteArray(sid) != "2";
            EXPECT_EQ(menu->actions()[0]->isChecked(), off) << sid;
            EXPECT_EQ(menu->actions()[2]->isChecked(), !off) << sid;
            EXPECT_TRUE(menu->actions()[2]->isEnabled());
            if (!off)
                menu->actions()[0]->trigger();
        };
        w->_toolbar_cycle_subtitle();
    }
    EXPECT_EQ(sets_of(u"sid"_s).last(), (QStringList{u"set"_s, u"sid"_s, u"no"_s}));
    EXPECT_EQ(osd_texts().last(), u"Subtitles: None @2000"_s);
}

TEST_F(Controls, NoMenuIsShownWithoutItsButton) {
    // Two audio tracks would fill a usable menu, so the missing button is the only thing left that
    // can keep it closed.
    set_tracks({track(u"audio"_s, 1), track(u"audio"_s, 2)});
    int runs = 0;
    w->_toolbar->_run_menu = [&](QMenu*, const QPoint&) { ++runs; };
    w->toolbar_audio_btn = nullptr; // the constructor built the toolbar's
    w->_toolbar_cycle_audio();
    EXPECT_EQ(runs, 0);
}

// ---- Track setters and messages ----

TEST_F(Controls, VideoTrackMessages) {
    struct Case {
        int vid;
        QString text;
    };
    // The message takes the title first, then the codec, then the bare id. Id 4 belongs to an
    // audio track, so its title must not turn up when a video track 4 is set.
    set_tracks({track(u"video"_s, 1, {{u"title"_s, u"Main"_s}, {u"codec"_s, u"mpeg2video"_s}}),
                track(u"video"_s, 2, {{u"codec"_s, u"h264"_s}}), track(u"video"_s, 3),
                track(u"audio"_s, 4, {{u"title"_s, u"Not video"_s}})});
    const QList<Case> cases = {{1, u"Video: Main"_s},
                               {2, u"Video: h264"_s},
                               {3, u"Video: Video track 3"_s},
                               {4, u"Video: Video track 4"_s}};
    for (const Case& c : cases) {
        w->_set_video_track(c.vid);
        EXPECT_EQ(sets_of(u"vid"_s).last().value(2), QString::number(c.vid));
        EXPECT_EQ(osd_texts().last(), c.text + u" @2000"_s);
    }
}

TEST_F(Controls, AudioAndSubtitleMessages) {
    // The audio tracks go from full data to none: title with language, only a codec, nothing but
    // the id. Each setter below lands on a different fallback for its message.
    set_tracks({track(u"audio"_s, 1, {{u"title"_s, u"Commentary"_s}, {u"lang"_s, u"eng"_s}}),
                track(u"audio"_s, 2, {{u"codec"_s, u"aac"_s}}), track(u"audio"_s, 3),
                track(u"sub"_s, 1, {{u"lang"_s, u"eng"_s}, {u"default"_s, true}}),
                track(u"sub"_s, 2)});
    w->_set_audio_track(1);
    w->_set_audio_track(2);
    w->_set_audio_track(3);
    w->_set_audio_track(7); // no entry for the id
    w->_set_audio_track(u"no"_s);
    w->_set_subtitle_track(1); // no default mark in the message
    w->_set_subtitle_track(2);
    w->_set_subtitle_track(u"no"_s);
    EXPECT_EQ(osd_texts(), (QStringList{
                               u"Audio: Commentary / eng @2000"_s,
                               u"Audio: aac @2000"_s,
                               u"Audio: Audio track 3 @2000"_s,
                               u"Audio: Audio track 7 @2000"_s,
                               u"Audio: None @2000"_s,
                               u"Subtitles: eng @2000"_s,
                               u"Subtitles: Subtitle 2 @2000"_s,
                               u"Subtitles: None @2000"_s,
                           }));
}

// The message comes after the command has been accepted, so a refused one leaves the screen empty.
TEST_F(Controls, ARefusedSwitchShowsNoMessage) {
    set_tracks({track(u"audio"_s, 1)});
    refused.insert(u"aid"_s);
    w->_set_audio_track(1);
    EXPECT_TRUE(osd_texts().isEmpty());
}

// Off is one more stop in the cycle. Forward from off goes to 3, to 5 and to off again, and one
// step back from off lands on the last track, 5. "auto" names no listed track and counts as off,
// so a step forward gives 3.
TEST_F(Controls, SubtitleCyclingWrapsThroughOff) {
    set_tracks({track(u"sub"_s, 3), track(u"sub"_s, 5, {{u"default"_s, true}})});
    // Turned off is read as the flag false here, which is also what the fake stores after a "no".
    // After a track was set it reads back as text such as "3", so the cycle has to match both
    // forms.
    fake->properties.insert(u"sid"_s, false);
    QStringList picked;
    for (int i = 0; i < 3; ++i) {
        w->_cycle_subtitles(1);
        picked << sets_of(u"sid"_s).last().value(2);
    }
    w->_cycle_subtitles(-1);
    picked << sets_of(u"sid"_s).last().value(2);
    fake->properties.insert(u"sid"_s, u"auto"_s);
    w->_cycle_subtitles(1);
    picked << sets_of(u"sid"_s).last().value(2);
    EXPECT_EQ(picked, (QStringList{u"3"_s, u"5"_s, u"no"_s, u"5"_s, u"3"_s}));
    // The default mark appears in the messages of the cycle, while _set_subtitle_track leaves it
    // out.
    EXPECT_EQ(osd_texts().mid(0, 3), (QStringList{u"Subtitles: Subtitle 3 @2000"_s,
                                                  u"Subtitles: Subtitle 5 (default) @2000"_s,
                                                  u"Subtitles: None @2000"_s}));
    // With no tracks the cycle sends no sid command at all and only shows a shorter note.
    fake->commands.clear();
    set_tracks({});
    w->_cycle_subtitles(1);
    EXPECT_EQ(osd_texts(), QStringList{u"No subtitle tracks @1500"_s});
    EXPECT_TRUE(sets_of(u"sid"_s).isEmpty());
}

TEST_F(Controls, SubtitleCyclingTakesEveryOffReadingAsOff) {
    set_tracks({track(u"sub"_s, 4, {{u"title"_s, u"Forced"_s}})});
    const QList<std::optional<QVariant>> offs = {
        u"0"_s,      u"NO"_s, false, qlonglong(0), u"auto"_s, u"9"_s /* no longer listed */,
        std::nullopt};
    for (const auto& off : offs) {
        // With a single track the cycle has two stops, the track and off, so both directions must
        // give the same result.
        for (int direction : {1, -1}) {
            if (off)
                fake->properties.insert(u"sid"_s, *off);
            else
                fake->properties.remove(u"sid"_s);
            w->_cycle_subtitles(direction);
            // One track: both directions go to it from off, and back to off from it.
            EXPECT_EQ(sets_of(u"sid"_s).last().value(2), u"4"_s);
            EXPECT_EQ(osd_texts().last(), u"Subtitles: Forced @2000"_s);
            // No value is seeded here: the step before stored "4" as the current sid, and leaving
            // that track in either direction means off.
            w->_cycle_subtitles(direction);
            EXPECT_EQ(sets_of(u"sid"_s).last().value(2), u"no"_s);
        }
    }
    // A refused switch shows nothing; a failed read of the current track counts as off.
    fake->commands.clear();
    fake->failing_reads.insert(u"sid"_s);
    // The read fails and the switch is refused, yet the command for track 4 is still sent, since
    // an unreadable sid starts from off.
    refused.insert(u"sid"_s);
    w->_cycle_subtitles(1);
    EXPECT_EQ(sets_of(u"sid"_s), (QList<QStringList>{{u"set"_s, u"sid"_s, u"4"_s}}));
    EXPECT_TRUE(osd_texts().isEmpty());
}

// ---- Seek, frame steps, speed and filter toggles ----

TEST_F(Controls, SeeksFrameStepsAndSpeedGoToTheMainPlayer) {
    // Whole numbers are sent with a decimal place, so -10 becomes "-10.0". The comparison covers
    // the complete command list, which also proves that these calls show no message.
    w->_menu_seek(-10);
    w->_menu_frame_step();
    w->_menu_frame_back_step();
    w->_menu_set_speed(0.25);
    EXPECT_EQ(fake->commands, (QList<QStringList>{
                                  {u"seek"_s, u"-10.0"_s, u"relative"_s, u"exact"_s},
                                  {u"frame-step"_s},
                                  {u"frame-back-step"_s},
                                  {u"set"_s, u"speed"_s, u"0.25"_s},
                              }));
}

TEST_F(Controls, VideoFilterTogglesKeepTheirOrderInTheChain) {
    QAction* deblock =
        w->_build_vf_toggle(u"Deblock"_s, u"deblock"_s, u"deblock"_s, u"lavfi=[deblock]"_s);
    QAction* dering =
        w->_build_vf_toggle(u"Dering"_s, u"dering"_s, u"dering"_s, u"lavfi=[dering]"_s);
    EXPECT_TRUE(fake->commands.isEmpty()); // building sends nothing
    // setChecked emits toggled, as a click would, and each toggle sends the complete chain, not a
    // single filter.
    deblock->setChecked(true);
    dering->setChecked(true);
    EXPECT_EQ(chains(u"vf"_s).last(), u"lavfi=[deblock],lavfi=[dering]"_s);
    EXPECT_EQ(osd_texts().last(), u"Filters: lavfi=[deblock],lavfi=[dering] @1500"_s);
    deblock->setChecked(false);
    EXPECT_EQ(chains(u"vf"_s).last(), u"lavfi=[dering]"_s);
    // A filter switched on again goes to the end of the chain. Deblock was first, left the list,
    // and now stands behind dering; the order matters because the picture passes through the
    // filters in turn.
    deblock->setChecked(true);
    EXPECT_EQ(chains(u"vf"_s).last(), u"lavfi=[dering],lavfi=[deblock]"_s);
    // A later build shows the stored state.
    std::unique_ptr<QAction> again(
        w->_build_vf_toggle(u"Dering"_s, u"dering"_s, u"dering"_s, u"lavfi=[dering]"_s));
    EXPECT_TRUE(again->isChecked());
    deblock->setChecked(false);
    dering->setChecked(false);
    // With the last filter off, an empty chain is still sent, as that is what removes the filters
    // from the player.
    EXPECT_EQ(chains(u"vf"_s).last(), QString());
    EXPECT_EQ(osd_texts().last(), u"Filters: off @1500"_s);
}

TEST_F(Controls, ARejectedFilterChainIsRolledBack) {
    QAction* deblock =
        w->_build_vf_toggle(u"Deblock"_s, u"deblock"_s, u"deblock"_s, u"lavfi=[deblock]"_s);
    deblock->setChecked(true);
    QAction* bad = w->_build_vf_toggle(u"Broken"_s, u"broken"_s, u"broken"_s, u"lavfi=[nope]"_s);
    // Replaces the fixture's handler for the rest of this test: "set" no longer changes any
    // property and the refused set is not consulted.
    fake->refuse = [](const QStringList& args) {
        return args.value(0) == u"vf"_s && args.value(2).contains(u"nope"_s);
    };
    // The chain sent first holds deblock and the broken filter together and is refused. The new
    // flag is then dropped, the chain with deblock alone is sent again and the entry loses its
    // check mark.
    bad->setChecked(true);
    EXPECT_FALSE(bad->isChecked());
    EXPECT_EQ(chains(u"vf"_s).last(), u"lavfi=[deblock]"_s);
    EXPECT_EQ(osd_texts().last(), u"Filter failed: Broken @2000"_s);
    // The flags kept in the player widget have to match the chain that runs, or the next toggle
    // would send the broken filter again.
    ASSERT_EQ(w->videoWidget->_vf_flags.size(), 1);
    EXPECT_EQ(w->videoWidget->_vf_flags[0].first, u"deblock"_s);
}

TEST_F(Controls, AudioFilterTogglesSetTheWholeAudioChain) {
    QAction* karaoke =
        w->_build_af_toggle(u"Karaoke"_s, u"karaoke"_s, u"lavfi=[stereotools=karaoke=1]"_s);
    QAction* norm =
        w->_build_af_toggle(u"Volume normalization"_s, u"volnorm"_s, u"lavfi=[dynaudnorm]"_s);
    karaoke->setChecked(true);
    norm->setChecked(true);
    // Audio filters travel in a chain of their own under "af", joined by commas in the order they
    // were switched on.
    EXPECT_EQ(chains(u"af"_s).last(), u"lavfi=[stereotools=karaoke=1],lavfi=[dynaudnorm]"_s);
    EXPECT_EQ(osd_texts().last(),
              u"Audio filters: lavfi=[stereotools=karaoke=1],lavfi=[dynaudnorm] @1500"_s);
    // The command begins with "af" and not with "set", so it is refused by the command's name.
    refused.insert(u"af"_s);
    karaoke->setChecked(false);
    EXPECT_EQ(osd_texts().last(), u"Audio filter failed: Karaoke @2000"_s);
    EXPECT_FALSE(karaoke->isChecked());
    EXPECT_EQ(w->videoWidget->_af_flags.size(), 2); // the failed switch-off is undone
}

TEST_F(Controls, SpeedEntriesStepAndMultiplyWithinTheirLimitsUnrounded) {
    struct Case {
        std::optional<QVariant> speed; // nullopt: unreadable
        // A signed number is added to the speed, "half" and "double" multiply it, and other words
        // do nothing.
        QString op;
        QString sent; // empty: nothing sent
    };
    // Results are held within 0.05 and 4.0: 3.0 doubled would be 6.0 and is sent as 4.0, and 0.08
    // halved would be 0.04 and is sent as 0.05. 1.1 plus 0.1 is sent as 1.2000000000000002, the
    // sum as a double holds it, since nothing is rounded on the way.
    const QList<Case> cases = {
        {4.0, u"+0.25"_s, u"4.0"_s},
        {4.0, u"double"_s, u"4.0"_s},
        {0.05, u"half"_s, u"0.05"_s},
        {3.0, u"double"_s, u"4.0"_s},
        {0.08, u"half"_s, u"0.05"_s},
        {0.0, u"double"_s, u"2.0"_s},        // zero counts as 1.0
        {std::nullopt, u"half"_s, u"0.5"_s}, // so does an unreadable speed
        {QVariant(), u"+0.1"_s, u"1.1"_s},   // and no value
        {1.1, u"+0.1"_s, u"1.2000000000000002"_s},
        {1.0, u"-0.25"_s, u"0.75"_s},
        {0.1, u"-1"_s, u"0.05"_s},
        {1.0, u"faster"_s, QString()}, // a step that is no number changes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.op + u" -> "_s + c.sent).toStdString());
        // Undoes the unreadable row before the next one. The three branches below then give a
        // failing read, a stored speed or a read that succeeds without a value.
        fake->failing_reads.clear();
        if (!c.speed)
            fake->failing_reads.insert(u"speed"_s);
        else if (c.speed->isValid())
            fake->properties.insert(u"speed"_s, *c.speed);
        else
            fake->properties.remove(u"speed"_s);
        // The unique_ptr deletes the entry at the end of the row, and the tab in its text is what
        // puts the key into the menu's shortcut column.
        std::unique_ptr<QAction> entry(w->_build_speed_action(u"Speed"_s, u"]"_s, c.op));
        EXPECT_EQ(entry->text(), u"Speed\t]"_s);
        EXPECT_FALSE(entry->isCheckable());
        fake->commands.clear();
        entry->trigger();
        const QList<QStringList> speeds = sets_of(u"speed"_s);
        if (c.sent.isEmpty()) {
            EXPECT_TRUE(speeds.isEmpty());
        } else {
            ASSERT_EQ(speeds.size(), 1);
            EXPECT_EQ(speeds[0].value(2), c.sent);
        }
    }
    // With no shortcut to show, the text has no tab either.
    std::unique_ptr<QAction> bare(w->_build_speed_action(u"Slower"_s, QString(), u"-0.1"_s));
    EXPECT_EQ(bare->text(), u"Slower"_s);
}

TEST_F(Controls, PresetSpeedsAreSentWithoutAClamp) {
    // 8.0 is twice the limit of the stepping entries and still goes out unchanged.
    w->_menu_set_speed(8.0);
    w->_menu_set_speed(1.0);
    EXPECT_EQ(sets_of(u"speed"_s), (QList<QStringList>{{u"set"_s, u"speed"_s, u"8.0"_s},
                                                       {u"set"_s, u"speed"_s, u"1.0"_s}}));
}

// ---- Volume and mute persistence ----

TEST_F(Controls, ReportedVolumeAndMuteAreStoredAndShownWithoutEcho) {
    // Both spies sit on the widgets the window's own toolbar built. The window sets these widgets
    // from the player's reports, and a signal let through would send the same value back to the
    // player.
    QSignalSpy slider_moves(w->toolbar_volume_slider, &QSlider::valueChanged);
    QSignalSpy mute_flips(w->toolbar_mute_btn, &QPushButton::toggled);
    struct Case {
        double reported;
        int slider;
        QString label;
    };
    // The slider holds its range; the label shows the whole number itself.
    const QList<Case> cases = {{57.9, 57, u"57%"_s}, {250.0, 200, u"250%"_s}, {0.4, 0, u"0%"_s}};
    for (const Case& c : cases) {
        w->save_volume(c.reported);
        EXPECT_EQ(w->config["volume"], c.reported);
        EXPECT_EQ(w->get_saved_volume(), c.reported);
        EXPECT_EQ(w->toolbar_volume_slider->value(), c.slider);
        EXPECT_EQ(w->toolbar_volume_label->text(), c.label);
    }
    // A report that is not a number is dropped, so the config still holds 0.4 from the last row.
    w->save_volume(std::nan(""));
    EXPECT_EQ(w->config["volume"], 0.4);
    w->save_mute(true);
    EXPECT_EQ(w->config["muted"], true);
    EXPECT_TRUE(w->get_saved_mute().value());
    EXPECT_TRUE(w->toolbar_mute_btn->isChecked());
    EXPECT_EQ(w->toolbar_mute_btn->icon().cacheKey(),
              w->_toolbar->toolbar_mute_icons[u"muted"_s].cacheKey());
    w->save_mute(false);
    EXPECT_EQ(w->config["muted"], false);
    EXPECT_FALSE(w->toolbar_mute_btn->isChecked());
    EXPECT_EQ(w->toolbar_mute_btn->icon().cacheKey(),
              w->_toolbar->toolbar_mute_icons[u"normal"_s].cacheKey());
    // Showing the player's state never commands a player.
    EXPECT_EQ(slider_moves.count(), 0);
    EXPECT_EQ(mute_flips.count(), 0);
    EXPECT_TRUE(sets_of(u"volume"_s).isEmpty());
    EXPECT_TRUE(sets_of(u"mute"_s).isEmpty());
}

TEST_F(Controls, TheSavedMuteIsReadFromTheRecordEachTime) {
    // The record may hold any JSON type. Texts are read without regard to case, numbers count as
    // true unless 0, and null means not muted.
    for (const auto& [stored, muted] : std::vector<std::pair<nlohmann::ordered_json, bool>>{
             {"Yes", true}, {"off", false}, {1, true}, {0, false}, {nullptr, false}}) {
        w->config["muted"] = stored;
        EXPECT_EQ(w->get_saved_mute(), muted) << stored.dump();
    }
    // The saved volume is the last one reported, not the record's.
    w->save_volume(40.0);
    w->config["volume"] = 90.0;
    EXPECT_EQ(w->get_saved_volume(), 40.0);
}

TEST_F(Controls, SyncShowsThePlayersStateStepByStep) {
    QSignalSpy slider_moves(w->toolbar_volume_slider, &QSlider::valueChanged);
    w->videoWidget->playback_started = true;
    fake->properties.insert(u"volume"_s, u"65"_s); // a text with a number counts
    fake->properties.insert(u"mute"_s, true);
    fake->properties.insert(u"pause"_s, false);
    // Removed so that a volume entry found after the sync could only have been written by it.
    w->config.erase("volume");
    w->_sync_toolbar_state_from_player();
    EXPECT_EQ(w->toolbar_volume_slider->value(), 65);
    EXPECT_EQ(w->toolbar_volume_label->text(), u"65%"_s);
    EXPECT_TRUE(w->toolbar_mute_btn->isChecked());
    EXPECT_EQ(w->config["muted"], true);
    // The tooltip names what the button will do next: "Pause" while playing, "Play / Resume" while
    // paused.
    EXPECT_EQ(w->toolbar_play_btn->toolTip(), u"Pause"_s);
    EXPECT_FALSE(w->config.contains("volume")); // the sync writes the mute state only

    // An unreadable volume leaves the slider and the label; the other steps still run.
    fake->failing_reads.insert(u"volume"_s);
    fake->properties.insert(u"mute"_s, false);
    fake->properties.insert(u"pause"_s, true);
    w->_sync_toolbar_state_from_player();
    EXPECT_EQ(w->toolbar_volume_slider->value(), 65);
    EXPECT_FALSE(w->toolbar_mute_btn->isChecked());
    EXPECT_EQ(w->config["muted"], false);
    EXPECT_EQ(w->toolbar_play_btn->toolTip(), u"Play / Resume"_s);
    // A volume without a value is no number either; an unreadable mute leaves its button.
    fake->failing_reads = {u"mute"_s};
    fake->properties.remove(u"volume"_s);
    fake->properties.insert(u"pause"_s, false);
    w->_sync_toolbar_state_from_player();
    EXPECT_EQ(w->toolbar_volume_slider->value(), 65);
    EXPECT_FALSE(w->toolbar_mute_btn->isChecked());
    EXPECT_EQ(w->toolbar_play_btn->toolTip(), u"Pause"_s);
    EXPECT_EQ(slider_moves.count(), 0);

    // Without a player nothing is read or written.
    w->videoWidget->set_player(nullptr);
    // With the entry gone beforehand, a mute setting found afterwards would show that the sync ran
    // on without a player.
    w->config.erase("muted");
    w->_sync_toolbar_state_from_player();
    EXPECT_FALSE(w->config.contains("muted"));
}

TEST_F(Controls, DirectVolumeMuteAndExtrastereoBringTheToolbarInLine) {
    fake->properties.insert(u"volume"_s, 50.0);
    fake->properties.insert(u"mute"_s, true);
    w->toolbar_mute_btn->setChecked(true);
    // 50 plus 5 is sent straight to the player, and since it is above 0 the mute goes too. The
    // toolbar follows by a sync that reads the player again, which also stores the new mute state.
    w->_adjust_volume_direct(5);
    EXPECT_EQ(w->toolbar_volume_slider->value(), 55);
    EXPECT_EQ(w->toolbar_volume_label->text(), u"55%"_s);
    EXPECT_FALSE(w->toolbar_mute_btn->isChecked());
    EXPECT_EQ(w->config["muted"], false);

    w->_set_muted(true);
    EXPECT_TRUE(w->toolbar_mute_btn->isChecked());
    // A refused mute still brings the toolbar back to what the player holds.
    refused.insert(u"mute"_s);
    // The fake keeps its mute at true when the command is refused, so the sync finds a muted
    // player and puts that into both the button and the config.
    w->_set_muted(false);
    EXPECT_TRUE(w->toolbar_mute_btn->isChecked());
    EXPECT_EQ(w->config["muted"], true);

    // The property is changed behind the window's back, so the slider can only reach 120 if the
    // toggle ends with a fresh read of the player.
    fake->properties.insert(u"volume"_s, 120.0);
    w->_toggle_extrastereo(true);
    EXPECT_EQ(w->toolbar_volume_slider->value(), 120);
}

// A player ended while its last reports still wait for the window's thread (a busy machine
// runs its event thread before the window's next turn): they speak of a player that is gone and
// change no setting saved since.
TEST_F(Controls, TheLastReportsOfAnEndedPlayerChangeNoSavedSetting) {
    // The fixture's window is closed and opened again because this test needs the player a window
    // makes for itself, with an event thread of its own.
    close_window();
    open_window();
    PlayerHandle* real = w->videoWidget->player();
    ASSERT_NE(real, nullptr);
    // Its first reports of volume and mute are made: the handlers that post them have run, or
    // run until the player is ended below, without a turn of the window's events.
    QElapsedTimer waited;
    waited.start();
    // Sleeps instead of running the event loop. Processing events here would deliver the reports,
    // and the point is that they are still queued when the player ends.
    while (!(real->observed(u"volume"_s) && real->observed(u"mute"_s)) && waited.elapsed() < 30000)
        QThread::msleep(5);
    ASSERT_TRUE(real->observed(u"volume"_s) && real->observed(u"mute"_s));
    // The pointer to the real player is not used after this. A new player takes its place, and
    // both settings are saved before the window's queue gets a turn.
    w->videoWidget->cleanup();
    w->videoWidget->set_player(std::make_unique<FakePlayer>());
    w->save_volume(57.9);
    w->save_mute(true);
    // Reports still queued from the ended player would be delivered here, after the save, and
    // could overwrite 57.9 and the mute if they were not told apart.
    QCoreApplication::processEvents();
    EXPECT_EQ(w->config["volume"], 57.9);
    EXPECT_EQ(w->config["muted"], true);
}

TEST_F(Controls, VolumeAndMuteOutliveTheWindow) {
    w->save_volume(57.9);
    w->save_mute(true);
    // Writes the settings out at once, so the second window can read them from disk.
    w->_flush_config_now();
    // The first window is gone before the second is made, so the values found below come from the
    // stored config and not from a window still open.
    w.reset();
    auto again = std::make_unique<MainWindow>();
    EXPECT_EQ(again->get_saved_volume(), 57.9);
    EXPECT_EQ(again->get_saved_mute(), true);
    EXPECT_EQ(again->config["volume"], 57.9);
}
