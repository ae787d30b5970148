// Configuration export and import: File > Config. An import replaces the whole record, saves
// it and brings the window's running state in line with it.
#include "adverts/watermark_state.h"
#include "base/debug.h"
#include "base/guarded.h"
#include "base/prompter.h"
#include "browser/browser_access.h"
#include "config/config_state.h"
#include "controls/toolbar_access.h"
#include "library/config_transfer.h"
#include "library/library_lists.h"
#include "library/library_state.h"
#include "library/parental_rules.h"
#include "library/startup_rules.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/menu_state.h"
#include "playback/playback_access.h"
#include "playback/resume_state.h"
#include "recording/recording_access.h"
#include "video/player_handle.h"
#include "xtream/xtream_access.h"

#include <QAction>
#include <QDir>
#include <QSignalBlocker>

namespace {

using json = nlohmann::ordered_json;

QString file_filter() {
    return MainWindow::tr("JSON Files (*.json);;All Files (*)");
}

// The check mark of an optional action, set without running what it is connected to.
void set_checked_quietly(QAction* action, bool checked) {
    if (!action)
        return;
    const QSignalBlocker block(action);
    action->setChecked(checked);
}

} // namespace

void MainWindow::export_config() {
    // The file holds the PIN's hash and every password: a set PIN guards it.
    if (parental::pin_is_set(config.value("parentalPin", json())) &&
        !_verify_parental_pin(tr("Enter PIN to export configuration")))
        return;
    // Never the live file: writing it here would bypass the store's lock and merge.
    const QString path = prompter().get_save_file_name(
        this, tr("Export Config"), QDir(config_dir).filePath(QStringLiteral("config-export.json")),
        file_filter());
    if (path.isEmpty())
        return;
    try {
        if (config_transfer::is_live_config_file(path, config_dir))
            throw std::runtime_error(
                tr("This is the program's own configuration file; choose another file.")
                    .toStdString());
        if (!QDir().mkpath(config_dir))
            throw std::runtime_error(
                QStringLiteral("cannot create the folder %1").arg(config_dir).toStdString());
        config_transfer::write_export_file(path, config_transfer::exported_record(config));
        prompter().information(
            this, tr("Export Config"),
            tr("Configuration exported to:") + QStringLiteral("\n") + path +
                QStringLiteral("\n\n") +
                tr("The file holds your account and proxy passwords: keep it private."));
    } catch (const std::exception& e) {
        prompter().warning(this, tr("Export Failed"),
                           tr("Could not export configuration:") + QStringLiteral("\n") +
                               error_text(e));
    }
}

void MainWindow::import_config() {
    // The import replaces the PIN and the protections: a set PIN guards it.
    if (parental::pin_is_set(config.value("parentalPin", json())) &&
        !_verify_parental_pin(tr("Enter PIN to import configuration")))
        return;
    const QString path =
        prompter().get_open_file_name(this, tr("Import Config"), config_dir, file_filter());
    if (path.isEmpty())
        return;
    const auto fail = [this](const QString& why) {
        prompter().warning(this, tr("Import Failed"),
                           tr("Could not import configuration:") + QStringLiteral("\n") + why);
    };
    config_transfer::ImportRead read = config_transfer::read_import_file(path);
    if (!read.ok) {
        if (read.not_json)
            debug_print(QStringLiteral("Import of a file that is no JSON: ") + read.error);
        fail(read.not_object ? tr("Config file must contain a JSON object.")
             : read.not_json
                 ? tr("The file is not a configuration: its text is no valid JSON data.")
                 : read.error);
        return;
    }
    // Every key is judged before anything is replaced: a file with one wrong type changes
    // nothing.
    const QString wrong = config_transfer::wrong_type_key(read.record);
    if (!wrong.isEmpty()) {
        fail(tr("The value of \"%1\" in the file has the wrong type; nothing was changed.")
                 .arg(wrong));
        return;
    }
    const bool kept_own = config_transfer::keep_installation_keys(read.record, config);
    config_transfer::keep_machine_keys(read.record, config);
    // Written indented, a file near the cap grows past what the next start reads.
    const qsizetype written = config::serialize_config(read.record).size();
    if (written > config::CONFIG_MAX_BYTES) {
        fail(tr("Once saved, the configuration would take %1 MB, more than the %2 MB a "
                "configuration file may hold; nothing was changed.")
                 .arg(static_cast<double>(written) / (1024 * 1024), 0, 'f', 1)
                 .arg(config::CONFIG_MAX_BYTES / (1024 * 1024)));
        return;
    }
    try {
        // Pending changes reach the file first, so that config.bak holds the record as it was
        // just before the import.
        _flush_config_now();
        config = std::move(read.record);
        _cfg->_config_dirty_keys.clear();
        _lock_inputs_changed();
        const bool saved = save_config(true);
        _apply_loaded_config();
        if (!saved) {
            fail(tr("The settings are in use now, but could not be saved to:") +
                 QStringLiteral("\n") + _cfg->config_path);
            return;
        }
        QString done = tr("Configuration imported successfully.");
        if (kept_own)
            done += QStringLiteral("\n\n") +
                    tr("The file's signing keys, update feed and watermark address were not "
                       "taken: this installation keeps its own.");
        prompter().information(this, tr("Import Config"), done);
    } catch (const std::exception& e) {
        fail(error_text(e));
    }
}

void MainWindow::_apply_loaded_config() {
    _library->history = load_history();
    update_history_menu();

    toolbar::set_last_volume(*_toolbar, _get_config_number("volume", std::optional<double>()));

    toolbar::set_floating_toolbar_wanted(*_toolbar, true);
    set_checked_quietly(showFloatingToolbarAction, true);
    _update_floating_toolbar_visibility();

    recording::set_low_latency(*_recording, _get_config_bool("lowLatencyRecording", true));
    if (lowLatencyAction && bufferedRecordingAction) {
        set_checked_quietly(lowLatencyAction, recording::low_latency(*_recording));
        set_checked_quietly(bufferedRecordingAction, !recording::low_latency(*_recording));
    }

    recording::set_record_enabled(*_recording, _get_config_bool("recordEnabled", false));
    set_checked_quietly(recordAction, recording::record_enabled(*_recording));

    _resume->resume_positions = _get_config_dict("resumePositions");
    _resume->_resume_last_save.clear();

    on_record_toggled(recording::record_enabled(*_recording));

    playback::set_file_chooser_dir(*_playback, _get_last_local_dir());

    _watermark->watermark_enabled = _get_config_bool("watermarkEnabled", true);
    set_checked_quietly(watermarkAction, _watermark->watermark_enabled);
    on_watermark_toggled(_watermark->watermark_enabled);

    _library->favorites = load_favorites();
    if (browser::showing_favorites(*_browser))
        show_favorites();

    const json theme = config.value("theme", json("light"));
    set_theme(theme.is_string() ? QString::fromStdString(theme.get<std::string>())
                                : QStringLiteral("light"));

    const bool muted = _get_config_bool("muted", false);
    if (PlayerHandle* player = _main_player()) {
        try {
            player->command({QStringLiteral("set"), QStringLiteral("mute"),
                             muted ? QStringLiteral("yes") : QStringLiteral("no")});
        } catch (const std::exception&) {
            // The imported setting is stored; a player that refuses it keeps its own state.
        }
    }
    _update_mute_button(muted);

    _library->favorite_categories =
        library::load_favorite_categories(_get_config_list("favoriteCategories"));
    // The playlist's category list only: an Xtream list is not redrawn as a playlist's.
    if (browser::showing_category_list(*_browser) && !xtream::in_catalogue(*_xtream))
        show_categories();

    _library->recent_channels = load_recent_channels();
    if (recentMenu)
        update_recent_menu();

    _library->watch_later = _get_watch_later();

    _menus->startup_action = startup::derived_action(config);
    update_startup_actions();

    _configure_epg_auto_reload(true);
}
