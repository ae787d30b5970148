// The Preferences dialog over the main window, and what the window answers as its host.
#include "mainwindow/mainwindow.h"

#include "adverts/watermark_state.h"
#include "base/json_text.h"
#include "browser/sidebar_state.h"
#include "config/config_store.h"
#include "dialogs/preferences_dialog.h"
#include "dialogs/preferences_rules.h"
#include "dialogs/proxy_rules.h"
#include "library/parental_rules.h"
#include "mainwindow/menu_state.h"
#include "recording/recording_access.h"
#include "screen_fit/screen_fit.h"
#include "video/mpv_widget.h"

#include <QAction>
#include <QPointer>

PreferencesDialog* MainWindow::_build_preferences_dialog() {
    return new PreferencesDialog(*this, this);
}

void MainWindow::show_preferences() {
    // Held by a guard, not on the stack: a restart accepted inside the dialog closes this
    // window while the dialog's modal run is still on the stack.
    QPointer<PreferencesDialog> dialog = _build_preferences_dialog();
    screen_fit::fit_window(dialog);
    dialog->exec();
    if (dialog)
        dialog->deleteLater();
}

nlohmann::ordered_json MainWindow::_startup_action_setting() const {
    return _menus->startup_action;
}

QString MainWindow::_running_language() const {
    return preferences::running_language(active_language, config);
}

nlohmann::ordered_json MainWindow::_category_sort_setting() const {
    return _sidebar_state->category_sort_order;
}

nlohmann::ordered_json MainWindow::_channel_sort_setting() const {
    return _sidebar_state->channel_sort_order;
}

bool MainWindow::_watermark_shown() const {
    return _watermark->watermark_enabled;
}

bool MainWindow::_record_indicator_shown() const {
    return recording::indicator_wanted(*_recording);
}

bool MainWindow::_parental_pin_is_set() const {
    return parental::pin_is_set(json_member_or(config, "parentalPin", ""));
}

nlohmann::ordered_json MainWindow::_proxy_test_url_setting() const {
    return config::lookup(config, proxy_rules::ECHO_URL_CONFIG_KEY);
}

bool MainWindow::_playback_started() const {
    return videoWidget && videoWidget->playback_started;
}

void MainWindow::_set_watermark_shown(bool shown) {
    watermarkAction->setChecked(shown);
}

void MainWindow::_set_record_indicator_shown(bool shown) {
    recordIndicatorAction->setChecked(shown);
}
