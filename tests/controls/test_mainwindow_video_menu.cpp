// The right-click menu over the video, with a fake player in the player widget: which requests
// open it, what its submenus hold, that building it sends nothing to the player, what its
// entries call, and that each popup is freed once it closed.
#include "base/mpv_names.h"
#include "browser/browser_state.h"
#include "library/library_state.h"
#include "mainwindow/menu_state.h"
#include "playback/playback_fixture.h"
#include "recording/recording_state.h"
#include "support/menu_texts.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <functional>

using namespace Qt::Literals::StringLiterals;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

// Checks the video's context menu in two ways. Tests about content call built(), which fills a
// menu that is not shown, then look entries up by their text and trigger them, reading the result
// from the fake player or the window's state. Tests about opening go through watching() or a timer
// of their own: showing a popup blocks in the menu's event loop, so a timer started beforehand has
// to inspect and close it, or the call would not return. The popups counter adds up over a whole
// test. A lookup that finds no entry, or an entry without a submenu, gives null.
QMenu* submenu(const QMenu* menu, const QString& title) {
    QAction* a = action_named(menu, title);
    return a ? a->menu() : nullptr;
}

// Every action of a menu tree.
void walk(const QMenu* menu, const std::function<void(QAction*)>& visit) {
    for (QAction* a : menu->actions()) {
        visit(a);
        if (a->menu())
            walk(a->menu(), visit);
    }
}

class VideoMenu : public PlaybackWindow {
protected:
    void SetUp() override {
        // The base class goes first: the fake player used on the next line has to exist by then.
        PlaybackWindow::SetUp();
        // Something is loaded: the idle placeholder does not hold the menu back.
        fake->properties.insert(u"path"_s, u"http://127.0.0.1:9/live.ts"_s);
    }

    // The popup the window builds, without running it; owned by the test.
    std::unique_ptr<QMenu> built() {
        // Calls the filling step directly, so popups stays unchanged and no event loop runs. The
        // caller's pointer owns the tree: submenus and actions taken from it are good only while
        // that menu lives.
        auto menu = std::make_unique<QMenu>();
        w->_fill_video_context_menu(menu.get());
        return menu;
    }

    // Runs `start`; `inspect` sees each popup that shows meanwhile, which is then closed.
    bool watching(const std::function<bool()>& start,
                  const std::function<void(QMenu*)>& inspect = nullptr) {
        // The timer lives on the stack and ends with this call, so no tick can come later and use
        // the captured references. Its ticks are delivered by the event loop that the open popup
        // runs inside `start`.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // Read afresh at each tick, since the popup appears some time after the timer starts
            // and may be replaced by another. A popup already marked is skipped. The mark sits on
            // the menu and not on the timer, so when requests are nested and two timers exist, a
            // popup still counts once.
            QMenu* m = w->_active_video_menu.data();
            if (!m || !m->isVisible() || m->property("seen_by_test").toBool())
                return;
            // Marked before `inspect` runs, because `inspect` may open another popup and so run
            // further ticks while this one is still being handled.
            m->setProperty("seen_by_test", true);
            ++popups;
            if (inspect)
                inspect(m);
            // `inspect` may have led to this popup being closed and freed, as a second request
            // does. Comparing the pointers does not touch the menu, so close() is reached only if
            // it is still the active one.
            if (w->_active_video_menu.data() == m)
                m->close();
        });
        poll.start();
        return start();
    }
    // One request at `pos`, or at the cursor.
    bool request(const std::function<void(QMenu*)>& inspect = nullptr,
                 std::optional<QPoint> pos = QPoint(100, 100)) {
        // An empty `pos` selects the overload without an argument, which takes the cursor
        // position. The result is whatever the window's call returned once the popup was gone.
        return watching(
            [&] { return pos ? w->_show_video_context_menu(*pos) : w->_show_video_context_menu(); },
            inspect);
    }
    // Objects given to deleteLater() wait for an event loop to free them, and the test body runs
    // outside one. Sending the deferred deletes by hand frees them at a known point, so that
    // children can be counted afterwards.
    static void flush_deletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Raised once for a popup seen open. The event filter test counts into it with its own timer.
    int popups = 0;
};

// ---- Routing ----

TEST_F(VideoMenu, OpensWithEightSubmenusAndNothingElseAtTheTopLevel) {
    // The values are copied out while the popup is open, because it may no longer exist when
    // request() returns.
    QStringList top;
    bool all_submenus = true;
    QString style;
    const bool shown = request([&](QMenu* m) {
        top = texts(m);
        style = m->styleSheet();
        for (QAction* a : m->actions())
            all_submenus = all_submenus && a->menu() != nullptr;
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(top, (QStringList{u"File"_s, u"View"_s, u"Play"_s, u"Video"_s, u"Audio"_s,
                                u"Subtitles"_s, u"Recording"_s, u"Help"_s}));
    EXPECT_TRUE(all_submenus);
    EXPECT_EQ(style, u"QMenu { menu-scrollable: 1; }"_s);
    // The window's pointer to the open popup has to be empty again, as watching() takes a non-null
    // one for a popup to handle.
    EXPECT_TRUE(w->_active_video_menu.isNull());
}

TEST_F(VideoMenu, NoMenuWithoutAPlayerOrWhileThePlaceholderShows) {
    // Undoes what SetUp arranged: with no path and playback not started, the placeholder is
    // showing. This refusal is logged.
    fake->properties.remove(u"path"_s);
    w->videoWidget->playback_started = false;
    CaptureStdout();
    EXPECT_FALSE(request());
    const QString out = QString::fromStdString(GetCapturedStdout());
    EXPECT_TRUE(out.contains(u"video context menu suppressed: placeholder visible"_s))
        << out.toStdString();

    // After cleanup there is no player, and this refusal prints nothing. The count checked below
    // covers both requests.
    w->videoWidget->cleanup();
    CaptureStdout();
    EXPECT_FALSE(request());
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_EQ(popups, 0);
    EXPECT_TRUE(w->_active_video_menu.isNull());
}

TEST_F(VideoMenu, DebugLinesOfAShownMenuWithACursorPosition) {
    CaptureStdout();
    EXPECT_TRUE(request(nullptr, std::nullopt));
    const QString out = QString::fromStdString(GetCapturedStdout());
    // The cursor can be anywhere, so the line is matched only up to the opening bracket of the
    // coordinates.
    const QString request_line = u"video context menu request at ("_s;
    EXPECT_TRUE(out.contains(request_line)) << out.toStdString();
    // Playback has not started here, yet the placeholder counts as hidden: a loaded path is enough
    // for the menu to open.
    EXPECT_TRUE(out.contains(u"path='http://127.0.0.1:9/live.ts' playback_started=False "
                             "placeholder=False"_s))
        << out.toStdString();
    EXPECT_LT(out.indexOf(u"video context menu exec returned"_s),
              out.indexOf(u"video context menu shown"_s));
}

TEST_F(VideoMenu, ASecondRequestClosesTheOpenPopupAndBothReturnTrue) {
    bool inner = false;
    QMenu* first = nullptr;
    // Starts as true, and `inner` as false, so the test fails if the inspection never runs.
    bool first_open_after = true;
    const bool outer = request([&](QMenu* m) {
        if (first)
            return; // the second popup: closed by the poll
        first = m;
        // The first popup may be deleted while the inner request runs. The guard then turns null,
        // and both a freed and a hidden popup read as not open.
        QPointer<QMenu> guard(m);
        // Runs inside the first popup's event loop, so the second request really arrives while the
        // first popup is open. It brings its own timer, which closes the second popup.
        inner = request();
        first_open_after = guard && guard->isVisible();
    });
    EXPECT_TRUE(outer);
    EXPECT_TRUE(inner);
    EXPECT_EQ(popups, 2);
    EXPECT_FALSE(first_open_after);
    EXPECT_TRUE(w->_active_video_menu.isNull());
}

TEST_F(VideoMenu, TheRightClickSignalOpensThePopup) {
    // The signal gives no result to hand back, so the lambda returns a fixed true that is ignored;
    // the proof is in the count.
    watching([this] {
        emit w->videoWidget->rightClicked(QPoint(50, 60));
        return true;
    });
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(w->_active_video_menu.isNull());
}

// ---- Lifetime ----

TEST_F(VideoMenu, EachPopupIsFreedOnceItClosed) {
    // One round before counting, so that anything the window creates on first use is already part
    // of the baseline. It is also why the total below is 101: this one and the 100 of the loop.
    request();
    flush_deletes();
    // children() holds direct children only, while the two searches below go through the whole
    // tree, so a leftover action or submenu deeper down would show as well.
    const qsizetype children = w->children().size();
    const qsizetype actions = w->findChildren<QAction*>().size();
    const qsizetype menus = w->findChildren<QMenu*>().size();
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(request());
        // Flushed in each round, so a popup is gone before the next one opens.
        flush_deletes();
    }
    EXPECT_EQ(popups, 101);
    EXPECT_EQ(w->children().size(), children);
    EXPECT_EQ(w->findChildren<QAction*>().size(), actions);
    EXPECT_EQ(w->findChildren<QMenu*>().size(), menus);
    // The View menu's shared actions are the window's and stay.
    ASSERT_TRUE(w->streamInfoAction && w->tvGuideAction && w->globalTvGuideAction);
    // The shared action has been in 101 popups by now and must still carry its key.
    EXPECT_EQ(w->globalTvGuideAction->shortcut().toString(), u"Ctrl+G"_s);
}

// ---- The event filter: one physical right click, one popup ----

TEST_F(VideoMenu, APressItsReleaseAndItsContextMenuEventOpenOnePopup) {
    QWidget* target = w->video_container;
    const QPointF local(20, 20);
    const QPointF global = target->mapToGlobal(local);
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // No mark is needed here: a closed popup is no longer visible, so the next tick passes it
        // by.
        if (QMenu* m = w->_active_video_menu.data(); m && m->isVisible()) {
            ++popups;
            m->close();
        }
    });
    poll.start();
    // The last two arguments before the modifiers are the button that changed and the buttons held
    // afterwards: a press still holds the right button, the release holds none.
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QContextMenuEvent context(QContextMenuEvent::Mouse, local.toPoint(), global.toPoint());
    CaptureStdout();
    // Returns only after the timer has closed the popup, so the log line with the result is
    // already in the captured text.
    EXPECT_TRUE(w->eventFilter(target, &press));
    const QString out = QString::fromStdString(GetCapturedStdout());
    EXPECT_TRUE(out.contains(
        u"video area right-click event MouseButtonPress gpos=(%1, %2)"_s.arg(global.toPoint().x())
            .arg(global.toPoint().y())))
        << out.toStdString();
    EXPECT_TRUE(out.contains(u"video area right-click menu shown=True"_s)) << out.toStdString();
    // The release and the context menu event are consumed, but the count stays at 1: they belong
    // to the press that already opened the popup.
    EXPECT_TRUE(w->eventFilter(target, &release));
    EXPECT_TRUE(w->eventFilter(target, &context));
    EXPECT_EQ(popups, 1);

    // The next click is a request of its own; a left press opens nothing.
    QMouseEvent left(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    EXPECT_FALSE(w->eventFilter(target, &left));
    // The same event object that was swallowed above now opens a popup, because no right press
    // came just before it. The count goes from 1 to 2.
    EXPECT_TRUE(w->eventFilter(target, &context));
    EXPECT_EQ(popups, 2);

    // In multiview the filter leaves right clicks alone.
    w->multiview_active = true;
    // False passes the event on to the widget. The same press opened a popup at the start of this
    // test.
    EXPECT_FALSE(w->eventFilter(target, &press));
    EXPECT_EQ(popups, 2);
}

// ---- What the submenus hold ----

TEST_F(VideoMenu, BuildingSendsNothingToThePlayerWhateverItShows) {
    fake->properties.insert(u"mute"_s, true);
    fake->properties.insert(u"deinterlace"_s, u"yes"_s);
    fake->properties.insert(u"af"_s, u"@extrastereo:extrastereo"_s);
    // Audio track 1 and subtitle track 2 are selected. Audio and subtitles both have a track 2 in
    // the list below, so the subtitle menu has to go by type as well as by id.
    fake->properties.insert(u"aid"_s, 1LL);
    fake->properties.insert(u"sid"_s, 2LL);
    fake->properties.insert(
        u"track-list"_s,
        QVariantList{QVariantMap{{u"type"_s, u"audio"_s}, {u"id"_s, 1LL}, {u"lang"_s, u"eng"_s}},
                     QVariantMap{{u"type"_s, u"audio"_s}, {u"id"_s, 2LL}, {u"lang"_s, u"deu"_s}},
                     QVariantMap{{u"type"_s, u"sub"_s}, {u"id"_s, 2LL}, {u"title"_s, u"Q&A"_s}}});
    w->_recording->record_enabled = true;
    // Counted after the setup, so that only what building the menu sends can make a difference.
    const auto commands = fake->commands.size();
    const auto sets = fake->sets.size();
    const bool record_enabled = w->_recording->record_enabled;

    auto menu = built();
    EXPECT_EQ(fake->commands.size(), commands);
    EXPECT_EQ(fake->sets.size(), sets);
    EXPECT_EQ(w->_recording->record_enabled.load(), record_enabled);

    QMenu* audio = submenu(menu.get(), u"Audio"_s);
    QMenu* filters = submenu(audio, u"Filters"_s);
    EXPECT_TRUE(action_named(audio, u"Mute"_s)->isChecked());
    EXPECT_TRUE(action_named(filters, u"Extrastereo"_s)->isChecked());
    EXPECT_TRUE(
        action_named(submenu(submenu(menu.get(), u"Video"_s), u"Filters"_s), u"Deinterlace"_s)
            ->isChecked());
    // The text after the tab is the key hint, shown in the menu's shortcut column. It is part of
    // the action's text, so the lookup needs it too.
    QMenu* subs = submenu(submenu(menu.get(), u"Subtitles"_s), u"Track\tJ / Shift+J"_s);
    ASSERT_TRUE(subs);
    // A title from the stream keeps its "&" on screen.
    EXPECT_EQ(texts(subs), (QStringList{u"Disable Subtitles"_s, u"---"_s, u"Q&&A"_s}));
    EXPECT_FALSE(action_named(subs, u"Disable Subtitles"_s)->isChecked());
    EXPECT_TRUE(action_named(subs, u"Q&&A"_s)->isChecked());
    EXPECT_TRUE(action_named(subs, u"Q&&A"_s)->isEnabled()); // a single subtitle track
    EXPECT_TRUE(action_named(submenu(menu.get(), u"Recording"_s), u"Record Streams Automatically"_s)
                    ->isChecked());

    // No entry registers a key: hints are text only; the shared Ctrl+G stays the window's.
    walk(menu.get(), [&](QAction* a) {
        if (a != w->globalTvGuideAction) {
            EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
        }
    });
}

TEST_F(VideoMenu, FileAndHelpSubmenus) {
    // Two cases: a name with an "&", which Qt would take as a mnemonic mark unless doubled, and an
    // empty name, for which the address is shown instead.
    w->_library->history = nlohmann::ordered_json::parse(
        R"([{"url": "http://127.0.0.1:9/a.m3u", "name": "Rock & Roll"},
            {"url": "http://127.0.0.1:9/b.m3u", "name": ""}])");
    auto menu = built();
    QMenu* file = submenu(menu.get(), u"File"_s);
    EXPECT_EQ(texts(file),
              (QStringList{u"Playlists"_s, u"Open Stream"_s, u"History"_s, u"---"_s, u"Config"_s}));
    QMenu* history = submenu(file, u"History"_s);
    EXPECT_EQ(texts(history), (QStringList{u"Rock && Roll"_s, u"http://127.0.0.1:9/b.m3u"_s}));
    // The doubling is for display only; the data kept with the entry has the plain name. For the
    // second entry the name there stays empty, so the address does not pass for a name.
    const QVariantMap data = history->actions().at(0)->data().toMap();
    EXPECT_EQ(data.value(u"name"_s).toString(), u"Rock & Roll"_s);
    EXPECT_EQ(history->actions().at(1)->data().toMap().value(u"name"_s).toString(), QString());
    EXPECT_EQ(texts(submenu(file, u"Config"_s)),
              (QStringList{u"Import Config"_s, u"Export Config"_s}));

    w->_library->history = nlohmann::ordered_json::array();
    // Assigning the new menu destroys the old one with its submenus, so `file` and `history` must
    // not be used from here on.
    menu = built();
    QMenu* empty = submenu(submenu(menu.get(), u"File"_s), u"History"_s);
    EXPECT_EQ(texts(empty), QStringList{u"(empty)"_s});
    // The row shown for an empty history is a notice and cannot be clicked.
    EXPECT_FALSE(empty->actions().at(0)->isEnabled());

    EXPECT_EQ(texts(submenu(menu.get(), u"Help"_s)),
              (QStringList{u"View Help (F1)"_s, u"Keyboard Shortcuts"_s, u"About"_s}));
}

TEST_F(VideoMenu, ViewSubmenuRowsThemesAndTheGuideAction) {
    w->set_theme(u"dark"_s);
    w->_library->recent_channels = nlohmann::ordered_json::parse(
        R"([{"url": "http://127.0.0.1:9/n.ts", "name": "News & Weather"}])");
    w->tvGuideAction->setEnabled(true); // a stale state from earlier: no guide context now
    auto menu = built();
    QMenu* view = submenu(menu.get(), u"View"_s);
    EXPECT_EQ(texts(view),
              (QStringList{u"Toggle Fullscreen (F11/F/ESC)"_s, u"Picture-in-Picture (P)"_s,
                           u"Multi-View (M)"_s, u"---"_s, u"View Playlists"_s, u"View Favorites"_s,
                           u"View Watch Later"_s, u"---"_s, u"Recent Streams"_s, u"---"_s,
                           u"Stream Info"_s, u"TV Guide"_s, u"Global TV Guide"_s, u"---"_s,
                           u"Light Mode"_s, u"Dark Mode"_s, u"---"_s, u"Preferences"_s}));
    // Positions count the separators, so these three are entries 10 to 12. The pointers are
    // compared because the popup has to show the window's own actions, not copies, and so must not
    // delete them.
    EXPECT_EQ(view->actions().at(10), w->streamInfoAction);
    EXPECT_EQ(view->actions().at(11), w->tvGuideAction);
    EXPECT_EQ(view->actions().at(12), w->globalTvGuideAction);
    // Building the menu has corrected the state set above.
    EXPECT_FALSE(w->tvGuideAction->isEnabled());
    EXPECT_TRUE(w->streamInfoAction->isEnabled());
    EXPECT_EQ(texts(submenu(view, u"Recent Streams"_s)), QStringList{u"News && Weather"_s});

    QAction* light = action_named(view, u"Light Mode"_s);
    QAction* dark = action_named(view, u"Dark Mode"_s);
    EXPECT_FALSE(light->isChecked());
    EXPECT_TRUE(dark->isChecked());
    // Triggering the popup's entry has to reach both the stored theme and the check mark of the
    // menu bar's action.
    light->trigger();
    EXPECT_EQ(w->_menus->current_theme, "light");
    EXPECT_TRUE(w->lightModeAction->isChecked());
    // The next popup reads the theme of its moment.
    menu = built();
    // Fetched again, since the earlier `view` went with the menu that was replaced.
    view = submenu(menu.get(), u"View"_s);
    EXPECT_TRUE(action_named(view, u"Light Mode"_s)->isChecked());
    EXPECT_FALSE(action_named(view, u"Dark Mode"_s)->isChecked());

    // The library views open from here as from the menu bar.
    action_named(view, u"View Favorites"_s)->trigger();
    EXPECT_TRUE(w->_browser->showing_favorites);
    menu = built();
    view = submenu(menu.get(), u"View"_s);
    action_named(view, u"View Watch Later"_s)->trigger();
    // The two library views exclude each other: opening the second one clears the flag of the
    // first.
    EXPECT_TRUE(w->_browser->showing_watch_later);
    EXPECT_FALSE(w->_browser->showing_favorites);
}

TEST_F(VideoMenu, PlayVideoAndAudioListTheMenuBarsEntries) {
    fake->properties.insert(
        u"audio-device-list"_s,
        QVariantList{
            QVariantMap{{u"name"_s, u"auto"_s}, {u"description"_s, u"Autoselect"_s}},
            QVariantMap{{u"name"_s, u"pulse/x"_s}, {u"description"_s, u"Speakers & Phones"_s}}});
    auto menu = built();
    QMenu* play = submenu(menu.get(), u"Play"_s);
    // actions() counts separators too, so adding one changes this number as well as adding an
    // entry does.
    EXPECT_EQ(play->actions().size(), 16);
    EXPECT_EQ(submenu(play, u"Speed"_s)->actions().size(), 7);
    EXPECT_EQ(texts(submenu(menu.get(), u"Video"_s)),
              (QStringList{u"Track"_s, u"Filters"_s, u"---"_s, u"Fullscreen\tF / F11 / Esc"_s,
                           u"Screenshot\tS"_s}));
    QMenu* audio = submenu(menu.get(), u"Audio"_s);
    EXPECT_EQ(texts(audio).last(), u"Output Device"_s);
    // Filled while the popup is built, not when the submenu opens.
    QMenu* devices = submenu(audio, u"Output Device"_s);
    EXPECT_EQ(texts(devices), (QStringList{u"Autoselect"_s, u"Speakers && Phones"_s}));
    // The fake has no "audio-device" property here, and the entry named "auto" is checked.
    EXPECT_TRUE(devices->actions().at(0)->isChecked()); // no current device counts as "auto"

    // Entries call with their own values.
    action_named(play, u"+1 minute\tCtrl+Up"_s)->trigger();
    // One minute is sent as 60.0 seconds relative to the current position.
    EXPECT_EQ(fake->commands.last(),
              (QStringList{u"seek"_s, u"60.0"_s, u"relative"_s, u"exact"_s}));
    action_named(submenu(play, u"Speed"_s), u"0.5x"_s)->trigger();
    EXPECT_EQ(fake->commands.last(), (QStringList{u"set"_s, u"speed"_s, u"0.5"_s}));
    // The filter toggles of the menu bar act from the popup too.
    action_named(submenu(submenu(menu.get(), u"Video"_s), u"Filters"_s), u"Deinterlace"_s)
        ->trigger();
    // Searched in the whole list, not compared with the last command, so the toggle may send other
    // commands besides this one.
    EXPECT_TRUE(
        fake->commands.contains(QStringList{u"vf"_s, u"pre"_s, mpv_names::DEINTERLACE_FILTER}));
    EXPECT_EQ(w->config["deinterlaceEnabled"], true);
    action_named(submenu(audio, u"Filters"_s), u"Extrastereo"_s)->trigger();
    EXPECT_TRUE(fake->commands.contains(
        QStringList{u"change-list"_s, u"af"_s, u"append"_s, u"@extrastereo:extrastereo"_s}));
    devices->actions().at(1)->trigger();
    // Choosing a device sets a property instead of sending a command. The value is the device's
    // name, "pulse/x", not the description shown in the menu.
    EXPECT_EQ(fake->sets.last().first, u"audio-device"_s);
    EXPECT_EQ(fake->sets.last().second.toString(), u"pulse/x"_s);
}

TEST_F(VideoMenu, RecordingSubmenuFollowsARecordingThatReallyRuns) {
    // Builds a new popup at each call, because the label is fixed while the menu is being filled.
    // The text is returned by value, as the menu is destroyed when the lambda ends.
    const auto start_stop = [this] {
        auto menu = built();
        QMenu* rec = submenu(menu.get(), u"Recording"_s);
        EXPECT_TRUE(rec->actions().at(0)->isEnabled());
        return rec->actions().at(0)->text();
    };
    EXPECT_EQ(start_stop(), u"Start Recording\tR"_s);
    // A start that the recorder refused is no recording.
    emit w->videoWidget->recordingFailed(u"/tmp/x.ts"_s, u"refused"_s);
    EXPECT_EQ(start_stop(), u"Start Recording\tR"_s);
    // The widget's signals alone drive the label; no recording has to run for the test.
    emit w->videoWidget->recordingStarted(u"/tmp/x.ts"_s);
    EXPECT_EQ(start_stop(), u"Stop Recording\tR"_s);
    emit w->videoWidget->recordingStopped();
    EXPECT_EQ(start_stop(), u"Start Recording\tR"_s);

    w->_recording->low_latency_recording = true;
    auto menu = built();
    QMenu* rec = submenu(menu.get(), u"Recording"_s);
    EXPECT_EQ(texts(rec),
              (QStringList{u"Start Recording\tR"_s, u"---"_s, u"Record Streams Automatically"_s,
                           u"---"_s, u"Open Recordings Folder"_s, u"Open Screenshots Folder"_s,
                           u"---"_s, u"Low Latency Recording"_s, u"Buffered Recording"_s}));
    EXPECT_TRUE(action_named(rec, u"Low Latency Recording"_s)->isChecked());
    EXPECT_FALSE(action_named(rec, u"Buffered Recording"_s)->isChecked());
    // One flag stands behind both entries, so choosing the buffered one clears it, and the menu
    // bar's pair of check marks has to follow.
    action_named(rec, u"Buffered Recording"_s)->trigger();
    EXPECT_FALSE(w->_recording->low_latency_recording);
    EXPECT_TRUE(w->bufferedRecordingAction->isChecked());
    EXPECT_FALSE(w->lowLatencyAction->isChecked());
}

} // namespace
