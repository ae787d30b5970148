// The menu bar. Only Ctrl+P, Ctrl+O, Ctrl+N, Ctrl+G and F1 are real shortcuts; the keys written
// in other texts are served by the window's key handler. Each feature connects its own entries.
#include "adverts/watermark_state.h"
#include "base/guarded.h"
#include "guide/guide_access.h"
#include "mainwindow/mainwindow.h"
#include "recording/recording_access.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

// Builds the window's menu bar from QAction objects that the window owns. _build_menu_bar runs one
// builder per menu, and the builders make their entries through _new_action, connect them to
// window methods and append them, so the order of the code is the order on screen. Entries whose
// text, check mark or enabled state matters later are kept in members, while the rest stay in
// local variables. Several starting states are read from _watermark, _recording and _guide, so
// those objects must exist before the bar is built.
QAction* MainWindow::_new_action(const QString& text, const QString& shortcut, bool checkable) {
    auto* action = new QAction(text, this);
    action->setCheckable(checkable);
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
    return action;
}

// addMenu appends to the bar, so these calls fix the order from left to right. Play, Video and
// Audio get no entries here and are kept in members to be filled through them.
void MainWindow::_build_menu_bar() {
    _build_file_menu();
    _build_view_menu();
    playMenu = menuBar()->addMenu(tr("Play"));
    videoMenu = menuBar()->addMenu(tr("Video"));
    audioMenu = menuBar()->addMenu(tr("Audio"));
    _build_recording_menu();
    _build_help_menu();
}

void MainWindow::_build_file_menu() {
    QMenu* file = menuBar()->addMenu(tr("File"));
    QAction* playlists = _new_action(tr("Playlists"), QStringLiteral("Ctrl+P"));
    connect(playlists, &QAction::triggered, this, &MainWindow::show_playlist_manager);
    file->addAction(playlists);
    openStreamAction = _new_action(tr("Open Stream"), QStringLiteral("Ctrl+O"));
    connect(openStreamAction, &QAction::triggered, this, &MainWindow::open_stream);
    file->addAction(openStreamAction);
    historyMenu = file->addMenu(tr("History"));
    // Takes no menu argument, so historyMenu is assigned on the line before.
    update_history_menu();
    file->addSeparator();
    QMenu* config_menu = file->addMenu(tr("Config"));
    QAction* import_action = _new_action(tr("Import Config"));
    connect(import_action, &QAction::triggered, this, &MainWindow::import_config);
    config_menu->addAction(import_action);
    QAction* export_action = _new_action(tr("Export Config"));
    connect(export_action, &QAction::triggered, this, &MainWindow::export_config);
    config_menu->addAction(export_action);
    file->addSeparator();
    QAction* new_player = _new_action(tr("New Player"), QStringLiteral("Ctrl+N"));
    new_player->setToolTip(tr("Open another independent player window"));
    connect(new_player, &QAction::triggered, this, &MainWindow::open_new_player);
    file->addAction(new_player);
}

void MainWindow::_build_view_menu() {
    QMenu* view = menuBar()->addMenu(tr("View"));
    QAction* fullscreen = _new_action(tr("Toggle Fullscreen (F11/F/ESC)"));
    connect(fullscreen, &QAction::triggered, this, &MainWindow::toggle_fullscreen);
    view->addAction(fullscreen);
    QAction* pip = _new_action(tr("Picture-in-Picture (P)"));
    connect(pip, &QAction::triggered, this, &MainWindow::toggle_pip);
    view->addAction(pip);
    QAction* multiview = _new_action(tr("Multi-View (M)"));
    connect(multiview, &QAction::triggered, this, &MainWindow::toggle_multiview);
    view->addAction(multiview);
    restoreMultiviewAction = _new_action(tr("Restore Last Multi-View"));
    connect(restoreMultiviewAction, &QAction::triggered, this,
            &MainWindow::_restore_last_multiview);
    // Judged once, while the menu is built: without a saved state the entry starts greyed out. The
    // action is a member so that its state can follow when a multi-view is saved later.
    restoreMultiviewAction->setEnabled(_get_saved_multiview_state() != nullptr);
    view->addAction(restoreMultiviewAction);
    view->addSeparator();
    QAction* view_playlists = _new_action(tr("View Playlists"));
    // The same slot as Playlists in the File menu, so a change to show_playlist_manager affects
    // both entries.
    connect(view_playlists, &QAction::triggered, this, &MainWindow::show_playlist_manager);
    view->addAction(view_playlists);
    QAction* view_favorites = _new_action(tr("View Favorites"));
    connect(view_favorites, &QAction::triggered, this, &MainWindow::show_favorites);
    view->addAction(view_favorites);
    QAction* view_watch_later = _new_action(tr("View Watch Later"));
    connect(view_watch_later, &QAction::triggered, this, &MainWindow::show_watch_later);
    view->addAction(view_watch_later);
    view->addSeparator();
    recentMenu = view->addMenu(tr("Recent Streams"));
    update_recent_menu();
    view->addSeparator();
    streamInfoAction = _new_action(tr("Stream Info"));
    connect(streamInfoAction, &QAction::triggered, this, &MainWindow::_show_stream_info_dialog);
    view->addAction(streamInfoAction);
    // Both helpers append to this same menu. Guide and theme entries must come first for
    // Preferences, added last by the second helper, to end up at the bottom.
    _add_view_guide_and_theme_entries(view);
    _add_view_settings_entries(view);
}

void MainWindow::_add_view_guide_and_theme_entries(QMenu* view) {
    tvGuideAction = _new_action(tr("TV Guide"));
    connect(tvGuideAction, &QAction::triggered, this, &MainWindow::_open_epg_for_current);
    // Nothing plays at start, so there is normally no live guide context yet.
    _ensure_current_live_epg();
    // Reads the guide context that the call above may just have set, so the two must stay in this
    // order.
    tvGuideAction->setEnabled(guide::has_live_epg(*_guide));
    view->addAction(tvGuideAction);
    // Judged when the menu opens, as the video's menu does: a playing Xtream live item that
    // was given no context gets its own then.
    connect(view, &QMenu::aboutToShow, this, [this] {
        guarded(QStringLiteral("[EPG] Could not judge the TV Guide entry: "), [this] {
            // Same order as at build time: first give the playing item its context, then let the
            // entry's state follow from it. Swapped, the entry would show the state from before
            // this opening.
            _ensure_current_live_epg();
            _update_epg_menu_state();
        });
    });
    // Unlike TV Guide, this entry does not depend on what is playing and is left enabled.
    globalTvGuideAction = _new_action(tr("Global TV Guide"), QStringLiteral("Ctrl+G"));
    connect(globalTvGuideAction, &QAction::triggered, this, &MainWindow::_show_global_tv_guide);
    view->addAction(globalTvGuideAction);
    view->addSeparator();
    // Both start unchecked: applying the theme sets the check mark.
    lightModeAction = _new_action(tr("Light Mode"), QString(), true);
    // Two separate checkable actions with no QActionGroup, so Qt does not untick one when the
    // other is ticked. Whatever sets one mark has to set the other too.
    darkModeAction = _new_action(tr("Dark Mode"), QString(), true);
    view->addAction(lightModeAction);
    view->addAction(darkModeAction);
    view->addSeparator();
}

// Holders of checked states that other features read and set: in no menu, or invisible.
void MainWindow::_add_view_settings_entries(QMenu* view) {
    // This action is never added to the menu. It stays alive because _new_action makes the window
    // its parent.
    watermarkAction = _new_action(tr("Show Watermark"), QString(), true);
    // Set before the connect below: setChecked emits toggled when the state changes, and loading
    // the stored state must not run on_watermark_toggled as if the user had switched it.
    watermarkAction->setChecked(_watermark->watermark_enabled);
    connect(watermarkAction, &QAction::toggled, this, &MainWindow::on_watermark_toggled);
    watermarkAction->setVisible(false);
    recordIndicatorAction = _new_action(tr("Show Recording Indicator"), QString(), true);
    recordIndicatorAction->setChecked(recording::indicator_wanted(*_recording));
    recordIndicatorAction->setVisible(false);
    view->addSeparator();
    showFloatingToolbarAction = _new_action(tr("Show Floating Player Toolbar"), QString(), true);
    // Checked, disabled and invisible together: the user cannot change it, yet code can still read
    // isChecked() and gets true unless other code sets it.
    showFloatingToolbarAction->setChecked(true);
    showFloatingToolbarAction->setEnabled(false);
    showFloatingToolbarAction->setVisible(false);
    view->addAction(showFloatingToolbarAction);
    // With the toolbar entry invisible, this separator meets the one before it. QMenu collapses
    // neighbouring separators by default, so a single line is drawn above Preferences.
    view->addSeparator();
    QAction* preferences = _new_action(tr("Preferences"));
    connect(preferences, &QAction::triggered, this, &MainWindow::show_preferences);
    view->addAction(preferences);
}

void MainWindow::_build_recording_menu() {
    QMenu* menu = menuBar()->addMenu(tr("Recording"));
    // The tab shows "R" in the shortcut column without registering a shortcut.
    toggleRecordAction = _new_action(tr("Start Recording") + QStringLiteral("\tR"));
    // Starts disabled, since there is no stream to record while the window is being built.
    toggleRecordAction->setEnabled(false);
    connect(toggleRecordAction, &QAction::triggered, this, &MainWindow::toggle_recording);
    menu->addAction(toggleRecordAction);
    menu->addSeparator();
    recordAction = _new_action(tr("Record Streams Automatically"), QString(), true);
    // As with the watermark, the stored value goes in before toggled is connected, so startup does
    // not count as a change of the setting.
    recordAction->setChecked(recording::record_enabled(*_recording));
    connect(recordAction, &QAction::toggled, this, &MainWindow::on_record_toggled);
    menu->addAction(recordAction);
    menu->addSeparator();
    QAction* open_recordings = _new_action(tr("Open Recordings Folder"));
    connect(open_recordings, &QAction::triggered, this, &MainWindow::open_recordings_folder);
    menu->addAction(open_recordings);
    QAction* open_screenshots = _new_action(tr("Open Screenshots Folder"));
    connect(open_screenshots, &QAction::triggered, this, &MainWindow::open_screenshots_folder);
    menu->addAction(open_screenshots);
    menu->addSeparator();
    // This entry and Buffered Recording show one setting from both sides. The second takes the
    // negated value, so exactly one is ticked at the start: low latency true gives ticked and
    // unticked, false the reverse.
    lowLatencyAction = _new_action(tr("Low Latency Recording"), QString(), true);
    lowLatencyAction->setChecked(recording::low_latency(*_recording));
    // Connected to triggered, not toggled: setChecked from code does not emit triggered, so the
    // marks can be corrected without running this again. The lambda passes a fixed mode instead of
    // the check state, so a click on the entry already ticked, which Qt unticks first, still asks
    // for low latency.
    connect(lowLatencyAction, &QAction::triggered, this,
            [this] { set_recording_buffer_mode(true); });
    menu->addAction(lowLatencyAction);
    bufferedRecordingAction = _new_action(tr("Buffered Recording"), QString(), true);
    bufferedRecordingAction->setChecked(!recording::low_latency(*_recording));
    connect(bufferedRecordingAction, &QAction::triggered, this,
            [this] { set_recording_buffer_mode(false); });
    menu->addAction(bufferedRecordingAction);
}

void MainWindow::_build_help_menu() {
    QMenu* help = menuBar()->addMenu(tr("Help"));
    // Takes a pointer to a MainWindow method without parameters; connect drops the bool that
    // triggered carries. A slot that needs an argument cannot go through this helper. Entries
    // given no shortcut pass the empty default on to _new_action, which then sets none.
    const auto entry = [this, help](const QString& text, void (MainWindow::*slot)(),
                                    const QString& shortcut = QString()) {
        QAction* action = _new_action(text, shortcut);
        connect(action, &QAction::triggered, this, slot);
        help->addAction(action);
    };
    // The shortcut column names the key: the text does not repeat it.
    entry(tr("View Help"), &MainWindow::show_help, QStringLiteral("F1"));
    entry(tr("Keyboard Shortcuts"), &MainWindow::show_keyboard_shortcuts);
    help->addSeparator();
    entry(tr("Send Feedback"), &MainWindow::open_feedback_page);
    entry(tr("Privacy Policy"), &MainWindow::open_privacy_policy);
    help->addSeparator();
    entry(tr("About"), &MainWindow::show_about);
}

// For a macOS build; the Linux build keeps Qt's default roles and never calls it.
void MainWindow::_apply_mac_menu_roles(QAction* fullscreen_action, QAction* preferences_action,
                                       QAction* about_action) {
    // On macOS Qt moves actions with the preferences and about roles into the application menu.
    // Naming the roles keeps that from depending on Qt's guess from the entry's text.
    preferences_action->setMenuRole(QAction::PreferencesRole);
    // The standard key resolves to the platform's own binding, so no key is spelled out here.
    preferences_action->setShortcut(QKeySequence(QKeySequence::Preferences));
    about_action->setMenuRole(QAction::AboutRole);
    // Only the shortcut changes: the entry keeps its menu role and stays in the View menu.
    fullscreen_action->setShortcut(QKeySequence(QKeySequence::FullScreen));
}
