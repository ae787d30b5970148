#pragma once
// Program entry: prepares the process, installs the language, reports a missing libmpv, then
// shows the main window and runs the event loop.

#include <QString>
#include <QStringList>
#include <functional>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

class QApplication;
class Prompter;
namespace config {
struct ConfigRead;
}
namespace library {
class LongListsBuild;
}

// The proxy variables removed at start; `no_proxy` stays as inherited.
const QStringList& STARTUP_PROXY_VARIABLES();
void remove_inherited_proxy_variables();

// Reads and parses config.json of `config_dir` on a thread of its own (here when none can be
// started); its debug line, if any, is the store's to write.
std::future<config::ConfigRead> start_config_read(const QString& config_dir);

// For a program that forces the order of the start's first steps: `read_config` reads
// config.json on the early read's thread in place of config::read_config_once, and
// `before_application` runs on the main thread just before the application object is made.
// The program sets neither.
struct StartOrderSeam {
    std::function<config::ConfigRead(const QString& path)> read_config;
    std::function<void()> before_application;
};
void set_start_order_seam(StartOrderSeam seam);
// The record of that read as stored: null when the file is missing, unreadable, not JSON, not a
// JSON object, or past the size or nesting the store reads.
const nlohmann::ordered_json& startup_record(const config::ConfigRead& read);
// The record's `language` value: "en" when the key or the record is missing; otherwise the value
// as stored (any JSON value).
nlohmann::ordered_json startup_language(const nlohmann::ordered_json& record);

class StartupPlaylistRead;
// Begins reading the file that the record's start-up action opens its playlist with (a saved
// file, or the cached copy of a saved URL); none when it opens no playlist from a file.
std::unique_ptr<StartupPlaylistRead>
begin_startup_playlist_read(const nlohmann::ordered_json& record, const QString& config_dir);

// The text of the installation report for a libmpv failure.
QString installation_report_text(const QString& detail);

// Shows the installation report through `p` and answers the exit code (1).
int _report_mpv_load_error(Prompter& p, const QString& detail);
// Shows the report and ends the process with exit code 1.
[[noreturn]] void _report_mpv_load_error_and_exit(const QString& detail);

class MainWindow;

// The latest moment after the show at which the window's deferred start (its player) runs.
inline constexpr int DEFERRED_START_LATEST_MS = 100;

// Writes "Daneth Player could not start: " and `what` to standard error.
void report_start_failure(const char* what);

// Flushes the standard streams and ends the process with `code` at once, without the objects'
// teardown: for after the window's accepted close.
[[noreturn]] void end_process_now(int code);

// Builds the main window and shows it maximised on the primary screen's available area, with the
// window installed as the application's event filter. The window's player follows its first
// frame (MainWindow::complete_deferred_start), before the start-up action runs. The window
// takes over `playlist_read`, the start-up playlist's read begun before it, and its
// configuration store `config_read`, the read of config.json made before it (none: the store
// reads the file), and `long_lists` the build of its long lists begun from that read.
std::unique_ptr<MainWindow>
start_main_window(QApplication& app, const nlohmann::ordered_json& language,
                  std::unique_ptr<StartupPlaylistRead> playlist_read,
                  std::shared_ptr<config::ConfigRead> config_read = nullptr,
                  std::shared_ptr<library::LongListsBuild> long_lists = nullptr);
std::unique_ptr<MainWindow> start_main_window(QApplication& app,
                                              const nlohmann::ordered_json& language);

// Runs the program; answers the exit code.
int run(int argc, char** argv);
