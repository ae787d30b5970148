#pragma once
// Starting the program again: a second, independent instance beside the running one, or a
// restart in place. The argument lists are decided by plain functions that take every fact
// they depend on, so each system's branch runs on any system.

#include "platform/platform.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace runtime {

inline const QString MAC_OPEN_TOOL = QStringLiteral("/usr/bin/open");
inline constexpr int MAC_OPEN_TIMEOUT_SECONDS = 30;

// What a compiled build knows about itself. A missing field reads as false or empty.
struct BuildDescriptor {
    bool standalone = false;
    QString runtime_dir;
    QString process_exe;
};

using Environment = QHash<QString, QString>;
using OptionalBuild = std::optional<BuildDescriptor>;

// Queries about the running program. A build of this system is always the compiled program
// itself (never a script handed to a host runtime), so `_compiled` always gives a descriptor.
OptionalBuild _compiled();
bool is_compiled();
bool is_standalone(const OptionalBuild& compiled = std::nullopt);
std::optional<QString> program_dir(const OptionalBuild& compiled = std::nullopt);
std::optional<QString> program_exe(const OptionalBuild& compiled = std::nullopt);
std::optional<QString> mac_bundle_path(const OptionalBuild& compiled = std::nullopt);
QString _windows_executable(const OsName& os_name = std::nullopt);

// The path of the running executable (from /proc/self/exe on Linux).
QString running_executable();
// The argument vector the process was started with, element 0 included.
QStringList command_line_arguments();
// The process environment as a map.
Environment process_environment();
// The path callers pass as the program's entry file: the running executable, since this
// program never runs hosted.
QString main_file();

// Argument lists.
QStringList relaunch_argv(const QString& os_name, const Environment& env, bool frozen,
                          bool standalone, const QString& executable, const QString& main_file);
QStringList darwin_relaunch_argv(const std::optional<QString>& bundle,
                                 const std::optional<QString>& exe, bool standalone,
                                 const QString& executable, const QString& main_file,
                                 const QStringList& extra_args = {});
QStringList relaunch_command(const QString& main_file, const OsName& os_name = std::nullopt);
QPair<QString, QStringList> windows_restart_command(bool standalone, const QString& executable,
                                                    const QStringList& argv,
                                                    const QString& main_file);

// Starts a detached process; answers whether it started. May throw.
using StartDetached = std::function<bool(const QString& program, const QStringList& arguments)>;
// Replaces the running process image; returns only by throwing fsutil::OsError.
using ExecFn = std::function<void(const QString& program, const QStringList& argv)>;
// Runs a tool to its end with the null device as its streams; answers the exit status and
// throws on a time-out or when it cannot start.
using RunToolFn =
    std::function<int(const QString& program, const QStringList& arguments, int timeout_seconds)>;

bool _qprocess_start_detached(const QString& program, const QStringList& arguments);
bool _mac_launch(const QString& program, const QStringList& arguments,
                 const RunToolFn& run_tool = {}, const StartDetached& start_detached = {});

// The facts a restart reads about the running process; `running_program` gives the real ones.
struct RunningProgram {
    OptionalBuild compiled;
    bool frozen = true;
    QString executable;
    QStringList argv;
    Environment env;
};
RunningProgram running_program();

// True when a new instance was started beside this one and the caller should quit; false when
// nothing was started. On Linux it does not return when it succeeds; a failed replacement of
// the process image throws fsutil::OsError.
bool restart_in_place(const QString& main_file, const OsName& os_name = std::nullopt,
                      const StartDetached& start_detached = {});
// The same decisions with every collaborator given (empty ones mean the real ones).
bool restart_in_place_with(const RunningProgram& facts, const QString& main_file,
                           const QString& os_name, const StartDetached& start_detached,
                           const ExecFn& exec, const RunToolFn& run_tool = {});

// The real process replacement (POSIX execv). Throws fsutil::OsError when it fails.
void exec_replace(const QString& program, const QStringList& argv);

// Starts `argv` as an independent process: a new session (no controlling terminal, its own
// process group), standard streams on the null device, no other inherited descriptor, the
// current environment. Does not wait for it. Answers its process id; throws fsutil::OsError
// when it cannot be started (the error names the reason, e.g. a missing program).
qint64 spawn_detached(const QStringList& argv);

} // namespace runtime
