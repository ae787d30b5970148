// Storage of the main window: what each stored section takes, and clearing the logo cache, the
// guide cache, the program's media files and the stored lists.
#include "base/debug.h"
#include "base/guarded.h"
#include "base/prompter.h"
#include "cleanup/cleanup_dialog.h"
#include "cleanup/storage.h"
#include "guide/guide_access.h"
#include "library/library_access.h"
#include "logos/logo_access.h"
#include "mainwindow/mainwindow.h"
#include "platform/fsutil.h"
#include "playback/resume_state.h"
#include "playlists/manager_rules.h"

#include <QDir>
#include <QFileInfo>

QString MainWindow::_human_size(double num_bytes) {
    return manager::human_size(num_bytes);
}

qint64 MainWindow::_serialized_size(const nlohmann::ordered_json& obj) {
    return storage::serialized_size(obj);
}

// Measures the whole tree, unlike the guide and media sizes, which count one folder level.
qint64 MainWindow::_cache_dir_size() const {
    return storage::tree_size(_logo_cache_dir());
}

qint64 MainWindow::_media_dir_size(const QString& directory) {
    return storage::folder_level_size(directory);
}

// Falls back to the given empty value when the key is absent: [] or {} then measures 2 bytes.
// Reading the size does not add the key to the configuration.
qint64 MainWindow::_stored_value_size(const std::string& key,
                                      const nlohmann::ordered_json& empty) const {
    const auto it = config.find(key);
    return _serialized_size(it != config.end() ? *it : empty);
}

qint64 MainWindow::_media_folder_size(const QString& directory) const {
    return _media_dir_size(directory);
}

QString MainWindow::_recordings_dir() const {
    return record_dir;
}

qint64 MainWindow::_epg_cache_size() const {
    return storage::folder_level_size(_epg_cache_dir());
}

// The flag governs the question at the start and the message at the end, so a caller that passes
// false gets neither box.
void MainWindow::clear_icon_cache(bool confirm) {
    if (confirm && prompter().question(this, tr("Clear Icon Cache"),
                                       tr("This will delete all cached channel logos. Continue?"),
                                       QMessageBox::Yes | QMessageBox::No,
                                       QMessageBox::NoButton) != QMessageBox::Yes)
        return;
    // These two steps stand outside the folder check, so waiting and held logos are dropped even
    // when there is no cache folder on disk.
    clear_icon_queue();
    logos::forget_cached_logos(*_logos);
    const QString dir = _logo_cache_dir();
    // An empty path must not get further: it would name no cache folder to delete or to make
    // again.
    if (!dir.isEmpty() && QFileInfo(dir).isDir()) {
        const QStringList left = fsutil::remove_tree(dir);
        if (!left.isEmpty())
            debug_print(
                QStringLiteral("Icon cache: %1 item(s) in use, left in place").arg(left.size()));
        // mkpath also succeeds when the folder still exists, as it does when items in use were
        // left in it. A real failure is thrown to the caller, which also skips the success
        // message.
        if (!QDir().mkpath(dir))
            throw std::runtime_error("could not create the logo cache folder again");
    }
    if (confirm)
        prompter().information(this, tr("Success"), tr("Icon cache cleared successfully."));
}

// The parent is passed in so that the box belongs to the dialog that asks, not to the main window
// behind it.
bool MainWindow::_confirm_media_delete(QWidget* parent, const QString& what) {
    const QString text =
        tr("This will permanently delete your Daneth screenshots and video recordings.") +
        QStringLiteral("\n\n") + tr("This cannot be undone.");
    return prompter().question(parent, what, text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::NoButton) == QMessageBox::Yes;
}

void MainWindow::_clear_media_dir(const QString& directory) {
    // Only what the program made there: the folder may be one the user keeps other files in.
    storage::clear_program_media(directory, [](const QString& line) { debug_print(line); });
}

// The key keeps an empty value instead of being removed. Copies in memory and values that depend
// on the section are reset in the same call, so callers need not know about them.
void MainWindow::_clear_config_key(const std::string& key,
                                   const std::function<nlohmann::ordered_json()>& empty_factory) {
    using Json = nlohmann::ordered_json;
    _update_config_value(key, empty_factory());
    // The held copy of a library list goes with its stored value.
    if (const std::optional<library::List> list = library::list_stored_under(key))
        library::hold_list(*_library, *list, Json::array());
    // The last channel and the last playlist address go with their lists, or they would still name
    // an entry the user has just cleared.
    if (key == "recentChannels") {
        _update_config_value("lastChannel", Json::object());
    } else if (key == "playlistHistory") {
        _update_config_value("lastPlaylistURL", "");
        update_history_menu();
    } else if (key == "resumePositions") {
        // The positions in use are held apart from the configuration, so emptying the stored value
        // alone would leave them in memory.
        _resume->resume_positions = Json::object();
    }
}

// Works in three stages: the folder, the indexes in memory, then the stored paths to guide files.
// The last two run only if the folder stage did not fail.
void MainWindow::clear_epg_cache() {
    const QString dir = _epg_cache_dir();
    try {
        if (QFileInfo(dir).isDir()) {
            const QStringList left = fsutil::remove_tree(dir);
            if (!left.isEmpty())
                debug_print(
                    QStringLiteral("EPG cache: %1 item(s) in use, left in place").arg(left.size()));
        }
        // Outside the check above, so the folder exists afterwards even if it was absent before.
        if (!QDir().mkpath(dir))
            throw std::runtime_error("could not create the folder");
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("Failed to clear EPG cache: ") + error_text(e));
        // Stopping here keeps the indexes and paths, since the files they belong to may still be
        // there.
        return;
    }
    // Guarded apart from the next stage, so a failure to drop the indexes does not keep the stored
    // paths from being blanked.
    guarded(QStringLiteral("[EPG] Could not drop in-memory indices: "),
            [this] { guide::forget_all_indexes(*_guide); });
    guarded(QStringLiteral("[EPG] Could not clear epg_path references: "), [this] {
        // Blanks a non-empty guide file path of one entry; answers whether it did.
        const auto blank_epg_path = [](nlohmann::ordered_json& entry) {
            if (!entry.is_object())
                return false;
            const auto it = entry.find("epg_path");
            // The order matters: get_ref throws on a value that is not a string, so the type is
            // checked first.
            if (it == entry.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
                return false;
            *it = "";
            return true;
        };
        // Edits a copy and stores it once, after the loop, and only if a path was blanked. With
        // three playlists of which one has a path, there is one update; with none, the stored
        // value is left alone.
        nlohmann::ordered_json saved = _get_config_dict("savedPlaylists");
        bool changed = false;
        for (auto& [name, entry] : saved.items()) {
            (void)name;
            if (blank_epg_path(entry))
                changed = true;
        }
        if (changed)
            _update_config_value("savedPlaylists", saved);
        nlohmann::ordered_json accounts = config.value("xtreamAccounts", nlohmann::ordered_json());
        // An absent key gives null here, which is no array, so there is nothing to blank.
        if (!accounts.is_array())
            return;
        // The flag is shared with the playlists above; without this reset, a blanked playlist
        // would cause unchanged accounts to be stored too.
        changed = false;
        for (auto& account : accounts)
            if (blank_epg_path(account))
                changed = true;
        if (changed)
            _update_config_value("xtreamAccounts", accounts);
    });
}

void MainWindow::show_cleanup_dialog() {
    // The window is both host and parent. exec returns when the dialog closes, so the dialog's
    // reference to its host stays valid throughout.
    CleanupDialog dialog(*this, this);
    dialog.exec();
}
