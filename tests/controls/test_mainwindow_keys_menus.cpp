// The window's keyboard, its theme switching and the Play, Video, Audio and Output Device menus,
// with a fake player in the player widget.
#include "base/key_names.h"
#include "browser/channel_model.h"
#include "help/reference_pages.h"
#include "mainwindow/menu_state.h"
#include "platform/app_paths.h"
#include "playback/playback_fixture.h"
#include "playback/playback_state.h"
#include "support/menu_texts.h"
#include "theme/theme.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

// Drives a main window whose player is a fake that records the commands sent to it and answers
// property reads from a table the tests fill. Key tests build an event, hand it to the window's
// handler and compare three things: the handler's answer, the captured debug lines and the
// recorded commands. Menu tests emit aboutToShow to fill a menu, then compare its texts and marks
// or trigger its entries. Properties have to be in place before the key press or the filling that
// reads them. The record of commands grows until a test clears it, so a check by position counts
// from the last clear.
QStringList debug_lines(const std::string& out) {
    QStringList lines;
    // Output without the prefix is dropped, and mid(8) cuts the eight characters of "[DEBUG] ":
    // "[DEBUG] Action: stop (Ctrl+S)" becomes "Action: stop (Ctrl+S)".
    for (const QString& line : QString::fromStdString(out).split(u'\n', Qt::SkipEmptyParts))
        if (line.startsWith(u"[DEBUG] "_s))
            lines << line.mid(8);
    return lines;
}

// Adds key presses, debug output and track entries to the playback window fixture; w is the window
// and fake the player behind its video widget.
class KeysMenus : public PlaybackWindow {
protected:
    // The key press handed to the handler; its result and the debug lines it wrote.
    std::pair<bool, QStringList> press(int key, const QString& text,
                                       Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // The event goes straight to the handler, past Qt's focus and shortcut handling, so the
        // result is the handler's own decision. KeyPressEventPassesUnhandledKeysOn covers the way
        // through the widget.
        QKeyEvent ev(QEvent::KeyPress, key, mods, text);
        // GoogleTest allows one stdout capture at a time, so each start needs its
        // GetCapturedStdout before the next press.
        CaptureStdout();
        const bool handled = w->_handle_key_event(&ev);
        return {handled, debug_lines(GetCapturedStdout())};
    }
    // An empty record gives an empty list, so a comparison fails cleanly instead of reading past
    // the end.
    QStringList last_command() const {
        return fake->commands.isEmpty() ? QStringList() : fake->commands.last();
    }
    // Runs the deferred deletions of the menus' earlier fillings.
    static void flush_deletes() {
        // No event loop runs between the steps of a test, so objects given to deleteLater would
        // linger. The null receiver means the pending deletions of every object in this thread are
        // run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The id is stored as qlonglong, the same type the tests use for aid and vid.
    QVariantMap track(const QString& type, int id, const QString& title) {
        return {{u"type"_s, type}, {u"id"_s, qlonglong(id)}, {u"title"_s, title}};
    }
};

// Null when no entry has this title or the entry opens no menu. The title is the whole text, with
// the tab and key names if there are any ("Track\t# / Shift+3"). Fetch the menu again after each
// refill, because the earlier one is replaced.
QMenu* submenu(const QMenu* menu, const QString& title) {
    QAction* a = action_named(menu, title);
    return a ? a->menu() : nullptr;
}

} // namespace

// ---- Keyboard ----

TEST_F(KeysMenus, ShortcutsReachTheirOperations) {
    struct Case {
        int key;
        QString text;
        Qt::KeyboardModifiers mods;
        QStringList command; // the last command the player got
    };
    // Space toggles, so the state has to be known: from false the command must ask for "yes".
    fake->properties.insert(u"pause"_s, false);
    // The texts are what a keyboard delivers: with Ctrl a letter arrives as a control character, P
    // as the 16th letter giving \x10. The engine must still get the letter's name, "ctrl+p". Seek
    // amounts are seconds with one decimal, so ten minutes is "600.0".
    const QList<Case> cases = {
        {Qt::Key_Space, u" "_s, Qt::ControlModifier, {u"set"_s, u"pause"_s, u"yes"_s}},
        {Qt::Key_S, u"s"_s, Qt::NoModifier, {u"screenshot"_s}},
        // With Ctrl, Alt or Meta a letter is no shortcut of its own: the engine gets the key
        // (a menu's Ctrl+P, Ctrl+F or Ctrl+M that did not fire toggles no window mode).
        {Qt::Key_S, u"s"_s, Qt::AltModifier, {u"keypress"_s, u"alt+s"_s}},
        {Qt::Key_P, u"\x10"_s, Qt::ControlModifier, {u"keypress"_s, u"ctrl+p"_s}},
        {Qt::Key_F, u"\x06"_s, Qt::ControlModifier, {u"keypress"_s, u"ctrl+f"_s}},
        {Qt::Key_M, u"\r"_s, Qt::ControlModifier, {u"keypress"_s, u"ctrl+m"_s}},
        {Qt::Key_Period, u"."_s, Qt::NoModifier, {u"frame-step"_s}},
        {Qt::Key_Comma, u","_s, Qt::NoModifier, {u"frame-back-step"_s}},
        {Qt::Key_Right,
         u""_s,
         Qt::ControlModifier,
         {u"seek"_s, u"10.0"_s, u"relative"_s, u"exact"_s}},
        {Qt::Key_Down,
         u""_s,
         Qt::ControlModifier,
         {u"seek"_s, u"-60.0"_s, u"relative"_s, u"exact"_s}},
        {Qt::Key_PageUp,
         u""_s,
         Qt::ShiftModifier,
         {u"seek"_s, u"600.0"_s, u"relative"_s, u"exact"_s}},
        {Qt::Key_A,
         u"a"_s,
         Qt::NoModifier,
         {u"osd-msg"_s, u"cycle-values"_s, u"video-aspect-override"_s, u"16:9"_s, u"4:3"_s,
          u"2.35:1"_s, u"-1"_s}},
        {Qt::Key_I,
         u"I"_s,
         Qt::ShiftModifier,
         {u"script-binding"_s, u"stats/display-stats-toggle"_s}},
        {Qt::Key_X, u"x"_s, Qt::NoModifier, {u"keypress"_s, u"x"_s}},
        {Qt::Key_Return, u"\r"_s, Qt::NoModifier, {u"keypress"_s, u"ENTER"_s}},
        {Qt::Key_Delete, u"\x7f"_s, Qt::NoModifier, {u"keypress"_s, u"DEL"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.join(u' ').toStdString());
        // Without the clear, value(0) below would stay the first case's command for the whole
        // loop.
        fake->commands.clear();
        EXPECT_TRUE(press(c.key, c.text, c.mods).first);
        // Compares the first command since the clear; if none was sent, value(0) is an empty list
        // and the case fails without a crash.
        EXPECT_EQ(fake->commands.value(0), c.command);
    }
}

// Enter on a sidebar row does what a click on it does, and goes no further.
TEST_F(KeysMenus, EnterOnASidebarRowActsAsAClick) {
    // Both channels share the group "News", so the sidebar has one category row to open and two
    // channel rows behind it.
    ASSERT_TRUE(
        w->_load_playlist_data(QString(), u"http://h/a.m3u"_s, std::nullopt,
                               QList<Channel>{Channel(u"One"_s, u"http://h/1.ts"_s, u"News"_s),
                                              Channel(u"Two"_s, u"http://h/2.ts"_s, u"News"_s)}));
    w->show();
    w->sidebar->setFocus();
    w->sidebar->setCurrentItem(row(u"News"_s));
    QTest::keyClick(w->sidebar, Qt::Key_Return);
    // The rows must be the channels by now, or the row number chosen next would point into the
    // category list. Hence an assertion that ends the test.
    ASSERT_EQ(rows(), (QStringList{u"One"_s, u"Two"_s}));
    fake->commands.clear();
    // Rows count from 0, so row 1 is "Two", the channel with 2.ts.
    w->sidebar->setCurrentRow(1);
    // The keypad's Enter has a key code of its own, different from Return, so both are tried:
    // Return on a category, Enter on a channel.
    QTest::keyClick(w->sidebar, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(loaded(), QStringList{u"http://h/2.ts"_s});
    EXPECT_EQ(w->_playback->current_channel_index, 1);
    // An Enter that nothing takes is forwarded as the keypress "ENTER", as the shortcut table
    // shows. None here means the sidebar kept the key.
    EXPECT_TRUE(sent(u"keypress"_s).isEmpty());
}

TEST_F(KeysMenus, KeyLogLinesAndTheKeysLeftToTheEngine) {
    auto [handled, lines] = press(Qt::Key_S, u"s"_s);
    EXPECT_TRUE(handled);
    // The first line describes the key itself, the next one what was done with it. 83 is the value
    // of Qt::Key_S, the character code of "S".
    EXPECT_EQ(lines.value(0), u"Qt key press: code=83 text='s' modifiers=['None']"_s);
    EXPECT_EQ(lines.value(1), u"Action: screenshot (S)"_s);

    std::tie(handled, lines) = press(Qt::Key_S, u"\x13"_s, Qt::ControlModifier);
    // A control character is logged in escaped form, as a backslash, "x13" and no raw byte. S is
    // the 19th letter, hence 0x13. Ctrl+S has an action of its own, unlike Ctrl+P, which goes to
    // the engine.
    EXPECT_EQ(lines.value(0), u"Qt key press: code=83 text='\\x13' modifiers=['Ctrl']"_s);
    EXPECT_EQ(lines.value(1), u"Action: stop (Ctrl+S)"_s);

    std::tie(handled, lines) = press(Qt::Key_X, u"x"_s);
    EXPECT_TRUE(handled);
    EXPECT_TRUE(lines.contains(u"Forwarding to mpv as keypress: x"_s));

    // Backtick is eaten; F5 and Escape outside fullscreen have no engine name.
    fake->commands.clear();
    std::tie(handled, lines) = press(Qt::Key_QuoteLeft, u"`"_s);
    EXPECT_TRUE(handled);
    EXPECT_EQ(lines.value(1), u"Swallowing backtick/tilde to block mpv console"_s);
    EXPECT_TRUE(fake->commands.isEmpty());
    for (const auto& [key, text] :
         {std::pair{int(Qt::Key_F5), u""_s}, {int(Qt::Key_Escape), u"\x1b"_s}}) {
        std::tie(handled, lines) = press(key, text);
        EXPECT_FALSE(handled);
        EXPECT_EQ(lines.last(), u"No mpv mapping for key"_s);
    }
    // Nothing has been cleared since before the backtick, so this covers F5 and Escape as well.
    EXPECT_TRUE(fake->commands.isEmpty());

    // Refused by the engine, or no player: logged and not handled.
    fake->refused_commands.insert(u"keypress"_s);
    // The same key counted as handled above. Only the engine's refusal differs, so the handler's
    // answer depends on whether the engine took the key.
    std::tie(handled, lines) = press(Qt::Key_X, u"x"_s);
    EXPECT_FALSE(handled);
    EXPECT_EQ(lines.last(), u"mpv keypress failed: refused"_s);
    // Kept for last, since the steps before it need the player.
    w->videoWidget->set_player(nullptr);
    std::tie(handled, lines) = press(Qt::Key_X, u"x"_s);
    EXPECT_FALSE(handled);
    // The forwarding is logged before it is tried, so its line appears even when there is nobody
    // to forward to.
    EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{u"Forwarding to mpv as keypress: x"_s,
                                                        u"mpv keypress failed: no player"_s}));
}

TEST_F(KeysMenus, KeysWaitWhileTypingOrWhileADialogIsModal) {
    w->show();
    // Makes the window the active one, so that focus can really land in the search field; the
    // assertion below confirms it before a key is sent.
    QApplication::setActiveWindow(w.get());
    w->searchEdit->setFocus();
    ASSERT_EQ(w->focusWidget(), w->searchEdit);
    fake->commands.clear();
    auto [handled, lines] = press(Qt::Key_Right, u""_s);
    EXPECT_FALSE(handled);
    // One line for the key press and one for the reason it was ignored.
    EXPECT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.value(1), u"Focus is in a text field; ignoring player shortcuts"_s);
    EXPECT_TRUE(fake->commands.isEmpty());
    // The field must lose focus first, or the refusal below could come from the text field rule
    // instead of the dialog.
    w->searchEdit->clearFocus();

    QDialog dialog(w.get());
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QApplication::activeModalWidget());
    std::tie(handled, lines) = press(Qt::Key_Space, u" "_s);
    EXPECT_FALSE(handled);
    // Not even the key press line: with a modal dialog open the handler gives up before it logs
    // anything, unlike the text field case with its two lines.
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(fake->commands.isEmpty());
    dialog.close();
}

TEST_F(KeysMenus, VolumeSubtitleAudioRecordingAndBackKeys) {
    fake->properties.insert(u"volume"_s, 50.0);
    // Without the toolbar's slider the keys step from the player's own volume (the slider's
    // road is the toolbar's tests').
    w->toolbar_volume_slider = nullptr;
    // Steps are 5: from 50 the volume goes to 55.
    press(Qt::Key_0, u"0"_s, Qt::ControlModifier);
    EXPECT_EQ(sent(u"set"_s).value(0), (QStringList{u"set"_s, u"volume"_s, u"55.0"_s}));
    fake->commands.clear();
    press(Qt::Key_9, u"9"_s);
    // 45, not 50: the recorded "set" command does not change the fake's volume property, so this
    // step also starts from 50.
    EXPECT_EQ(sent(u"set"_s).value(0), (QStringList{u"set"_s, u"volume"_s, u"45.0"_s}));

    fake->properties.insert(u"track-list"_s, QVariantList{track(u"audio"_s, 1, u"One"_s),
                                                          track(u"audio"_s, 2, u"Two"_s),
                                                          track(u"sub"_s, 3, u"Subs"_s)});
    // Track 2 is the last of the two audio tracks, so the next step has to wrap to 1. The subtitle
    // track with id 3 must not be counted among them.
    fake->properties.insert(u"aid"_s, qlonglong(2));
    // false stands for subtitles switched off. A step back from there lands on the only subtitle
    // track, id 3.
    fake->properties.insert(u"sid"_s, false);
    fake->commands.clear();
    // "#" wraps from the last audio track to the first and shows it.
    auto [handled, lines] = press(Qt::Key_NumberSign, u"#"_s, Qt::ShiftModifier);
    EXPECT_TRUE(handled);
    EXPECT_EQ(sent(u"set"_s).value(0), (QStringList{u"set"_s, u"aid"_s, u"1"_s}));
    EXPECT_FALSE(sent(u"show-text"_s).isEmpty());
    EXPECT_TRUE(lines.contains(u"Action: cycle audio tracks (#)"_s));

    fake->commands.clear();
    std::tie(handled, lines) = press(Qt::Key_J, u"J"_s, Qt::ShiftModifier);
    EXPECT_TRUE(lines.contains(u"Action: cycle subtitles dir=-1"_s));
    EXPECT_EQ(sent(u"set"_s).value(0), (QStringList{u"set"_s, u"sid"_s, u"3"_s}));

    // No audio track: a message and no change.
    fake->properties.insert(u"track-list"_s, QVariantList{});
    fake->commands.clear();
    press(Qt::Key_NumberSign, u"#"_s);
    EXPECT_TRUE(sent(u"set"_s).isEmpty());
    // value(0) is the first show-text command and value(1) its message, the word after the
    // command's name.
    EXPECT_EQ(sent(u"show-text"_s).value(0).value(1), u"No audio tracks"_s);

    // The key finds its action even with nothing playing; the recording code then declines with a
    // message.
    std::tie(handled, lines) = press(Qt::Key_R, u"r"_s);
    EXPECT_TRUE(lines.contains(u"Action: toggle recording (R)"_s));
    EXPECT_TRUE(lines.contains(u"[Recording] Cannot start recording - no active playback"_s));

    // setText gives the field no focus, so Backspace reaches the window's back action and is not
    // held back as typing. Going back empties the search.
    w->searchEdit->setText(u"abc"_s);
    std::tie(handled, lines) = press(Qt::Key_Backspace, u"\b"_s);
    EXPECT_TRUE(handled);
    EXPECT_TRUE(lines.contains(u"Action: back (Backspace)"_s));
    EXPECT_TRUE(w->searchEdit->text().isEmpty());
}

// Here the key takes the ordinary way through the widget's event handling. sendEvent returns after
// delivery, so the events can live on the stack and be inspected at once.
TEST_F(KeysMenus, KeyPressEventPassesUnhandledKeysOn) {
    QKeyEvent handled(QEvent::KeyPress, Qt::Key_Period, Qt::NoModifier, u"."_s);
    QApplication::sendEvent(w.get(), &handled);
    EXPECT_TRUE(handled.isAccepted());
    EXPECT_EQ(last_command(), QStringList{u"frame-step"_s});
    QKeyEvent unhandled(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier, QString());
    QApplication::sendEvent(w.get(), &unhandled);
    // A key event starts out accepted, so this holds only if the window explicitly ignores a key
    // it did not handle.
    EXPECT_FALSE(unhandled.isAccepted());
}

// ---- Themes ----

TEST_F(KeysMenus, SetThemeStoresChecksAndApplies) {
    w->set_theme(u"dark"_s);
    EXPECT_EQ(w->_menus->current_theme, "dark");
    EXPECT_EQ(w->config["theme"], "dark");
    EXPECT_TRUE(w->darkModeAction->isChecked());
    EXPECT_FALSE(w->lightModeAction->isChecked());
    EXPECT_EQ(w->_menus->_palette, theme::palette_for(u"dark"_s));
    // The sheet of the dark theme, with the dark theme's tick for checked boxes.
    const QString tick = get_icon_path(theme::tick_image_name(u"dark"_s));
    EXPECT_TRUE(QFileInfo::exists(tick)) << tick.toStdString();
    // Compares the complete sheet of the application, so a wrong palette, theme name or tick path
    // would show up.
    EXPECT_EQ(qApp->styleSheet(),
              theme::application_style_sheet(theme::palette_for(u"dark"_s), u"dark"_s, tick));
    // Colours handed out apart from the application's sheet have to follow the switch too.
    EXPECT_TRUE(w->_progress_bar_stylesheet().contains(u"#2f3340"_s));
    EXPECT_EQ(w->_get_epg_theme_colors().value(u"subtext"_s), u"#a0a4ab"_s);

    // Theme names are matched exactly: empty, unknown or differently capitalised names fall back
    // to light, and the fallback is what gets stored.
    for (const QString& other : {u""_s, u"Dark"_s, u"blue"_s}) {
        // Back to dark before each name. Otherwise the second and third names would find light
        // already set and prove nothing.
        w->set_theme(u"dark"_s);
        w->set_theme(other);
        EXPECT_EQ(w->_menus->current_theme, "light");
        EXPECT_EQ(w->config["theme"], "light");
        EXPECT_EQ(w->_menus->_palette, theme::palette_for(u"light"_s));
    }
    // The trigger of a checkable action toggles it; the theme puts the mark back.
    w->lightModeAction->trigger();
    EXPECT_TRUE(w->lightModeAction->isChecked());
    EXPECT_FALSE(w->darkModeAction->isChecked());
    w->darkModeAction->trigger();
    EXPECT_TRUE(w->darkModeAction->isChecked());
    EXPECT_FALSE(w->lightModeAction->isChecked());
    EXPECT_EQ(w->config["theme"], "dark");
}

// Uses no fixture, because the configuration file has to be on disk before the window is
// constructed and reads it.
TEST(KeysMenusStart, AnUnknownStoredThemeStartsLightAndIsWrittenBack) {
    // Starts from an empty directory, so no settings from an earlier test mix with the one written
    // here.
    QDir(get_config_dir()).removeRecursively();
    QDir().mkpath(get_config_dir());
    QFile f(get_config_dir() + u"/config.json"_s);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"theme": "blue"})");
    // Closing flushes the buffered text to disk; the window would otherwise read an empty or
    // partial file.
    f.close();
    // Declared before the window, so it is there during construction and, as locals go in reverse
    // order, outlives the window.
    FakePrompter prompts;
    FakePrompter::Installed installed(prompts);
    MainWindow w;
    EXPECT_EQ(w._menus->current_theme, "light");
    EXPECT_EQ(w.config["theme"], "light");
    EXPECT_TRUE(w.lightModeAction->isChecked());
    EXPECT_FALSE(w._menus->_palette.empty());
    // The first view is the category list.
    EXPECT_GT(w.sidebar->count(), 0);
}

// The menu bar's labels contrast with its background in both themes (they were black on black
// before any theme was applied).
TEST_F(KeysMenus, MenuBarLabelsAreReadableInBothThemes) {
    w->resize(1000, 600);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // Light comes twice, so the return from dark is checked as well as the first switch.
    for (const QString& name : {u"light"_s, u"dark"_s, u"light"_s}) {
        w->set_theme(name);
        // Lets the pending style and paint events run before the picture is taken.
        QCoreApplication::processEvents();
        const QImage grab = w->menuBar()->grab().toImage();
        const QString out =
            QDir(qEnvironmentVariable("HOME")).filePath(u"menubar_%1.png"_s.arg(name));
        // Kept for looking at by eye; the checks below use the picture in memory.
        grab.save(out);
        const QColor bg(w->_menus->_palette.value(u"panel"_s));
        const QColor fg(w->_menus->_palette.value(u"text"_s));
        int near_text = 0;
        for (int y = 0; y < grab.height(); ++y)
            for (int x = 0; x < grab.width(); ++x) {
                const QColor c = grab.pixelColor(x, y);
                const int d_fg = std::abs(c.lightness() - fg.lightness());
                const int d_bg = std::abs(c.lightness() - bg.lightness());
                // Counts a pixel that is closer to the text colour than to the panel and less than
                // 60 from it. If text were 30 and panel 240, a pixel of 80 would count (50 against
                // 160) and one of 100 would not (70 away). Soft glyph edges are thus partly left
                // out.
                if (d_fg < d_bg && d_fg < 60)
                    ++near_text;
            }
        // The background under the labels is the panel colour; the glyphs are the text colour.
        EXPECT_EQ(grab.pixelColor(grab.width() - 3, grab.height() / 2).name(), bg.name())
            << name.toStdString();
        // With text and panel equally light both distances are equal, the strict comparison never
        // holds and the count is 0.
        EXPECT_GT(near_text, 200) << name.toStdString();
    }
}

// ---- Menus ----

TEST_F(KeysMenus, PlayMenuEntriesAndTheirAmounts) {
    const QStringList expected = {u"Play / Pause\tSpace"_s,
                                  u"Stop\tCtrl+S"_s,
                                  u"Frame step\t."_s,
                                  u"Frame back step\t,"_s,
                                  u"---"_s,
                                  u"-10 seconds\tCtrl+Left"_s,
                                  u"+10 seconds\tCtrl+Right"_s,
                                  u"-1 minute\tCtrl+Down"_s,
                                  u"+1 minute\tCtrl+Up"_s,
                                  u"-10 minutes\tPgDown"_s,
                                  u"+10 minutes\tPgUp"_s,
                                  u"---"_s,
                                  u"Speed"_s,
                                  u"---"_s,
                                  u"Previous\tB"_s,
                                  u"Next\tN"_s};
    // Emitted twice on purpose: a second filling has to replace the first, not append another 16
    // entries.
    emit w->playMenu->aboutToShow();
    emit w->playMenu->aboutToShow();
    EXPECT_EQ(texts(w->playMenu), expected);
    QMenu* speed = submenu(w->playMenu, u"Speed"_s);
    ASSERT_TRUE(speed);
    EXPECT_EQ(texts(speed), (QStringList{u"Normal speed"_s, u"0.25x"_s, u"0.5x"_s, u"0.75x"_s,
                                         u"1.25x"_s, u"1.5x"_s, u"1.75x"_s}));
    for (QAction* a : w->playMenu->actions()) {
        EXPECT_TRUE(a->isEnabled());
        // The key after the tab is only text. A real shortcut on the entry would be taken by Qt
        // before the window's key handler sees the key.
        EXPECT_TRUE(a->shortcut().isEmpty());
    }
    fake->commands.clear();
    action_named(w->playMenu, u"-1 minute\tCtrl+Down"_s)->trigger();
    action_named(w->playMenu, u"+10 minutes\tPgUp"_s)->trigger();
    action_named(speed, u"0.75x"_s)->trigger();
    action_named(speed, u"Normal speed"_s)->trigger();
    // Entries speak of minutes, the command of seconds: -1 minute is -60.0 and +10 minutes is
    // 600.0.
    EXPECT_EQ(sent(u"seek"_s).value(0).value(1), u"-60.0"_s);
    EXPECT_EQ(sent(u"seek"_s).value(1).value(1), u"600.0"_s);
    EXPECT_EQ(sent(u"set"_s).value(0), (QStringList{u"set"_s, u"speed"_s, u"0.75"_s}));
    EXPECT_EQ(sent(u"set"_s).value(1), (QStringList{u"set"_s, u"speed"_s, u"1.0"_s}));
}

// In German the menus' key names are Qt's own German ones, as the real shortcuts of the File
// menu show them ("Strg+P"), never English names written by hand.
TEST_F(KeysMenus, MenuKeyNamesAreTranslatedWithQt) {
    QTranslator german;
    ASSERT_TRUE(german.load(u"qtbase_de"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    // Has to come before the menus are filled, since the key names are put into the texts then.
    QCoreApplication::installTranslator(&german);
    // Proves the translation is in effect; without it the test would compare English names with
    // English names.
    ASSERT_EQ(QKeySequence(u"Ctrl+S"_s).toString(QKeySequence::NativeText), u"Strg+S"_s);
    struct Entry {
        QMenu* menu;
        QString title;
        QString keys; // portable
    };
    // Several keys for one entry are joined by " / ", and each of them is translated on its own
    // below.
    const std::vector<Entry> entries = {
        {w->playMenu, u"Play / Pause"_s, u"Space"_s},
        {w->playMenu, u"Stop"_s, u"Ctrl+S"_s},
        {w->playMenu, u"-10 seconds"_s, u"Ctrl+Left"_s},
        {w->playMenu, u"+1 minute"_s, u"Ctrl+Up"_s},
        {w->playMenu, u"-10 minutes"_s, u"PgDown"_s},
        {w->playMenu, u"+10 minutes"_s, u"PgUp"_s},
        {w->videoMenu, u"Fullscreen"_s, u"F / F11 / Esc"_s},
        {w->audioMenu, u"Track"_s, u"# / Shift+3"_s},
    };
    for (QMenu* menu : {w->playMenu, w->videoMenu, w->audioMenu})
        emit menu->aboutToShow();
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.title.toStdString());
        // Stays empty when no entry has the title, and the comparison with the native names then
        // fails.
        QString shown;
        for (const QString& text : texts(e.menu))
            if (text.startsWith(e.title + u'\t'))
                shown = text.mid(e.title.size() + 1);
        QStringList native;
        // Reads each portable name and writes it in the current language, so "Ctrl+S" gives
        // "Strg+S". The expected text comes from Qt, not from a German list kept here.
        for (const QString& key : e.keys.split(u" / "_s))
            native << QKeySequence::fromString(key).toString(QKeySequence::NativeText);
        EXPECT_EQ(shown, native.join(u" / "_s));
        for (const QString& english : {u"Ctrl"_s, u"Space"_s, u"PgDown"_s, u"PgUp"_s, u"Shift"_s})
            EXPECT_FALSE(shown.contains(english)) << shown.toStdString();
    }
    // The shortcuts window's keys come the same way.
    const QString page = reference_pages::shortcuts_page(key_names::native);
    EXPECT_TRUE(page.contains(
        u"<b>"_s + QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText) + u"</b>"_s));
    for (const QString& english : {u">Space<"_s, u"Ctrl+"_s, u"(period)"_s, u"PgDown"_s})
        EXPECT_FALSE(page.contains(english)) << english.toStdString();
    // The translation applies to the whole application, so it is taken out again for the tests
    // that expect English key names.
    QCoreApplication::removeTranslator(&german);
}

TEST_F(KeysMenus, VideoMenuTracksFiltersAndChecks) {
    fake->properties.insert(u"track-list"_s, QVariantList{track(u"video"_s, 1, u"Main"_s),
                                                          track(u"video"_s, 2, u"Alt"_s)});
    fake->properties.insert(u"vid"_s, qlonglong(2));
    fake->properties.insert(u"deinterlace"_s, u"yes"_s);
    emit w->videoMenu->aboutToShow();
    emit w->videoMenu->aboutToShow();
    EXPECT_EQ(texts(w->videoMenu),
              (QStringList{u"Track"_s, u"Filters"_s, u"---"_s, u"Fullscreen\tF / F11 / Esc"_s,
                           u"Screenshot\tS"_s}));
    QMenu* tracks = submenu(w->videoMenu, u"Track"_s);
    ASSERT_TRUE(tracks);
    ASSERT_EQ(tracks->actions().size(), 2);
    // The mark follows vid, which is 2: the second entry is checked and the first is not.
    EXPECT_FALSE(tracks->actions()[0]->isChecked());
    EXPECT_TRUE(tracks->actions()[1]->isChecked());
    QMenu* filters = submenu(w->videoMenu, u"Filters"_s);
    EXPECT_EQ(texts(filters),
              (QStringList{u"Deinterlace"_s, u"---"_s, u"Postprocessing"_s, u"Deblock"_s,
                           u"Dering"_s, u"Debanding (gradfun)"_s, u"Add noise"_s,
                           u"Add black borders"_s, u"Software scaling"_s, u"Autodetect phase"_s}));
    EXPECT_TRUE(action_named(filters, u"Deinterlace"_s)->isChecked());
    // Building switched nothing.
    EXPECT_TRUE(sent(u"set"_s).isEmpty());

    action_named(filters, u"Add black borders"_s)->setChecked(true);
    emit w->videoMenu->aboutToShow();
    // The earlier pointer belongs to the previous filling, so the submenu is looked up again. The
    // mark has to survive the refill, which means it is remembered outside the menu's entries.
    filters = submenu(w->videoMenu, u"Filters"_s);
    EXPECT_TRUE(action_named(filters, u"Add black borders"_s)->isChecked());
    EXPECT_FALSE(action_named(filters, u"Deblock"_s)->isChecked());

    // A vid of 0 or false checks no track.
    fake->properties.insert(u"vid"_s, false);
    emit w->videoMenu->aboutToShow();
    for (QAction* a : submenu(w->videoMenu, u"Track"_s)->actions())
        EXPECT_FALSE(a->isChecked());
}

TEST_F(KeysMenus, AudioMenuEntriesMuteAndVolume) {
    w->toolbar_volume_slider = nullptr; // the volume entries step from the player's volume
    fake->properties.insert(u"track-list"_s, QVariantList{track(u"audio"_s, 1, u"Only"_s)});
    fake->properties.insert(u"aid"_s, qlonglong(1));
    fake->properties.insert(u"mute"_s, true);
    emit w->audioMenu->aboutToShow();
    emit w->audioMenu->aboutToShow();
    EXPECT_EQ(texts(w->audioMenu),
              (QStringList{u"Track\t# / Shift+3"_s, u"Filters"_s, u"---"_s, u"Mute"_s, u"---"_s,
                           u"Volume Up\t0"_s, u"Volume Down\t9"_s, u"---"_s, u"Output Device"_s}));
    QMenu* tracks = submenu(w->audioMenu, u"Track\t# / Shift+3"_s);
    ASSERT_EQ(tracks->actions().size(), 1);
    EXPECT_TRUE(tracks->actions()[0]->isChecked());
    EXPECT_FALSE(tracks->actions()[0]->isEnabled()); // a lone track cannot be toggled
    EXPECT_EQ(tracks->maximumHeight(), 360);
    EXPECT_EQ(texts(submenu(w->audioMenu, u"Filters"_s)),
              (QStringList{u"Extrastereo"_s, u"Karaoke"_s, u"Headphone optimization"_s,
                           u"Volume normalization"_s}));
    EXPECT_TRUE(action_named(w->audioMenu, u"Mute"_s)->isChecked());
    // mute is true, so filling the menu had to check the entry. Doing that must not count as a
    // user's toggle and send a command.
    EXPECT_TRUE(sent(u"set"_s).isEmpty());
    // The device list is filled when its own submenu opens, not with the audio menu.
    EXPECT_TRUE(submenu(w->audioMenu, u"Output Device"_s)->actions().isEmpty());

    action_named(w->audioMenu, u"Mute"_s)->setChecked(false);
    EXPECT_EQ(sent(u"set"_s).value(0), (QStringList{u"set"_s, u"mute"_s, u"no"_s}));
    fake->commands.clear();
    // 3 - 5 would be -2; the volume stops at 0.
    fake->properties.insert(u"volume"_s, 3.0);
    action_named(w->audioMenu, u"Volume Down\t9"_s)->trigger();
    EXPECT_EQ(sent(u"set"_s).value(0), (QStringList{u"set"_s, u"volume"_s, u"0.0"_s}));
    fake->properties.insert(u"volume"_s, 198.0);
    action_named(w->audioMenu, u"Volume Up\t0"_s)->trigger();
    // 198 + 5 would be 203; the upper limit is 200. value(1), because the command from Volume Down
    // is still on record.
    EXPECT_EQ(sent(u"set"_s).value(1), (QStringList{u"set"_s, u"volume"_s, u"200.0"_s}));

    // A failing mute read leaves Mute unchecked and the menu complete.
    fake->failing_reads.insert(u"mute"_s);
    emit w->audioMenu->aboutToShow();
    EXPECT_FALSE(action_named(w->audioMenu, u"Mute"_s)->isChecked());
    // Six entries and three separators: the failed read must not cut the filling short at Mute.
    EXPECT_EQ(w->audioMenu->actions().size(), 9);
}

TEST_F(KeysMenus, MenusWithoutAPlayer) {
    w->videoWidget->set_player(nullptr);
    for (QMenu* m : {w->playMenu, w->videoMenu, w->audioMenu})
        emit m->aboutToShow();
    EXPECT_EQ(texts(submenu(w->videoMenu, u"Track"_s)), QStringList{u"No video tracks"_s});
    EXPECT_EQ(texts(submenu(w->audioMenu, u"Track\t# / Shift+3"_s)),
              QStringList{u"No audio tracks"_s});
    EXPECT_FALSE(action_named(w->audioMenu, u"Mute"_s)->isChecked());
    QMenu* devices = submenu(w->audioMenu, u"Output Device"_s);
    emit devices->aboutToShow();
    EXPECT_EQ(texts(devices), QStringList{u"(no player)"_s});
    // The placeholder is there to be read, not chosen.
    EXPECT_FALSE(devices->actions()[0]->isEnabled());
    w->_set_audio_device(u"auto"_s); // nothing to do, nothing thrown
}

TEST_F(KeysMenus, OutputDevicesFirstThirtyCheckedByName) {
    QVariantList list;
    list << QVariantMap{{u"name"_s, u"auto"_s}, {u"description"_s, u"Autoselect device"_s}};
    list << QVariantMap{{u"name"_s, u"alsa/plain"_s}}; // no description: its name
    for (int i = 0; i < 30; ++i)
        list << QVariantMap{{u"name"_s, u"dev%1"_s.arg(i)},
                            {u"description"_s, u"Device %1"_s.arg(i)}};
    fake->properties.insert(u"audio-device-list"_s, list);
    fake->properties.insert(u"audio-device"_s, u""_s);
    QMenu menu;
    w->_build_audio_devices_menu(&menu);
    w->_build_audio_devices_menu(&menu);
    const QStringList shown = texts(&menu);
    // The list holds 2 + 30 = 32 devices and the menu stops at 30. Two places go to the first
    // entries, so the last one shown is the 28th numbered device, "Device 27".
    ASSERT_EQ(shown.size(), 30);
    EXPECT_EQ(shown.value(0), u"Autoselect device"_s);
    EXPECT_EQ(shown.value(1), u"alsa/plain"_s);
    EXPECT_EQ(shown.last(), u"Device 27"_s);
    EXPECT_TRUE(menu.actions()[0]->isChecked()); // empty counts as "auto"
    EXPECT_FALSE(menu.actions()[1]->isChecked());

    // Triggering writes the device's name, not its description, to the property. The next filling
    // reads it back to place the mark.
    menu.actions()[1]->trigger();
    EXPECT_EQ(fake->properties.value(u"audio-device"_s).toString(), u"alsa/plain"_s);
    w->_build_audio_devices_menu(&menu);
    EXPECT_FALSE(menu.actions()[0]->isChecked());
    EXPECT_TRUE(menu.actions()[1]->isChecked());

    fake->properties.insert(u"audio-device-list"_s, QVariantList{});
    w->_build_audio_devices_menu(&menu);
    EXPECT_EQ(texts(&menu), QStringList{u"(no devices)"_s});
    // A device not reported yet is read as "auto": the list stays usable.
    fake->properties.insert(u"audio-device-list"_s, list);
    // The property still holds "alsa/plain" from the trigger above, so a mark on the first entry
    // can only come from the fallback for a failed read.
    fake->failing_reads.insert(u"audio-device"_s);
    w->_build_audio_devices_menu(&menu);
    ASSERT_EQ(texts(&menu).size(), 30);
    EXPECT_TRUE(menu.actions()[0]->isChecked());
    EXPECT_FALSE(menu.actions()[1]->isChecked());
    EXPECT_TRUE(menu.actions()[1]->isEnabled());
}

// A long session opens the menus many times: what each filling made goes with the next one.
TEST_F(KeysMenus, RefillingFreesTheEarlierEntries) {
    fake->properties.insert(
        u"track-list"_s, QVariantList{track(u"audio"_s, 1, u"A"_s), track(u"video"_s, 1, u"V"_s)});
    fake->properties.insert(u"audio-device-list"_s,
                            QVariantList{QVariantMap{{u"name"_s, u"auto"_s}}});
    auto open_all = [&] {
        for (QMenu* m : {w->playMenu, w->videoMenu, w->audioMenu})
            emit m->aboutToShow();
        // The device submenu is made anew with the audio menu, so it is looked up in every pass.
        emit submenu(w->audioMenu, u"Output Device"_s)->aboutToShow();
        // Without this the replaced entries would still be waiting for deletion and would be
        // counted below.
        flush_deletes();
    };
    // One pass before counting, so the numbers describe filled menus and later passes should
    // change nothing.
    open_all();
    const auto actions = w->findChildren<QAction*>().size();
    const auto menus = w->findChildren<QMenu*>().size();
    // Twenty passes, so that even one object left behind by each filling shows as a difference of
    // 20.
    for (int i = 0; i < 20; ++i)
        open_all();
    EXPECT_EQ(w->findChildren<QAction*>().size(), actions);
    EXPECT_EQ(w->findChildren<QMenu*>().size(), menus);
}
