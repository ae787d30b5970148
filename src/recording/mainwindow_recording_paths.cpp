// Names and folder of recording files, the path provider handed to each start, and the state
// of the Recording menu's start/stop entry.
#include "mainwindow/mainwindow.h"
#include "recording/recording_state.h"

#include "base/debug.h"
#include "playback/playback_rules.h"
#include "video/mpv_widget.h"

#include <QAction>
#include <QDir>
#include <chrono>

namespace {

// Creates `dir` with its parents; a failure is only logged. Any thread.
void make_record_dir(const QString& dir) {
    if (dir.isEmpty())
        debug_print(QStringLiteral("Failed to create recordings dir: no recordings folder"));
    else if (!QDir().mkpath(dir))
        debug_print(QStringLiteral("Failed to create recordings dir: cannot create ") + dir);
}

std::optional<QString> record_path(bool enabled, const QString& dir, const QString& name) {
    if (!enabled)
        return std::nullopt;
    make_record_dir(dir);
    const QString file = playback::record_file_name(name, std::chrono::system_clock::now());
    return QDir(dir).filePath(file);
}

} // namespace

QString MainWindow::_sanitize_filename(const QString& name) {
    return playback::sanitize_filename(name);
}

std::optional<QString> MainWindow::_record_path_for(const QString& channel_name) {
    return _make_record_path_provider(channel_name)();
}

// The player widget calls the provider again on its event thread when playback resumes, so it
// holds its own copy of the folder and reads the switch through its atomic.
MainWindow::RecordPathProvider MainWindow::_make_record_path_provider(const QString& name) {
    const std::atomic<bool>* enabled = &_recording->record_enabled;
    return [enabled, dir = record_dir, name] { return record_path(enabled->load(), dir, name); };
}

void MainWindow::ensure_record_dir() {
    make_record_dir(record_dir);
}

bool MainWindow::_is_playback_active() const {
    if (multiview_active)
        return true;
    return videoWidget && videoWidget->playback_started;
}

void MainWindow::_update_recording_menu_state() {
    const bool active = _is_playback_active();
    if (!toggleRecordAction)
        return;
    if (_recording->is_recording_active) {
        toggleRecordAction->setText(tr("Stop Recording") + QStringLiteral("\tR"));
        toggleRecordAction->setEnabled(true);
        return;
    }
    toggleRecordAction->setText(tr("Start Recording") + QStringLiteral("\tR"));
    toggleRecordAction->setEnabled(active && !multiview_active);
}
