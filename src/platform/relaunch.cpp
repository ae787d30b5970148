/*
 * Works out how the running program was started and starts it again, or starts another program
 * that outlives it. A build descriptor, given by the caller or made by _compiled, feeds
 * program_dir, program_exe and mac_bundle_path, whose answers go into functions that just assemble
 * argument lists. restart_in_place gathers the live facts and passes them to
 * restart_in_place_with, which starts a new process for win32 and for a standalone darwin build
 * and replaces the process image otherwise. The launching functions can be handed in, so the
 * choice of command can be exercised without a real restart.
 */
#include "platform/relaunch.h"

#include "platform/fsutil.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace runtime {

namespace {

bool env_set(const Environment& env, const char* name) {
    return !env.value(QLatin1String(name)).isEmpty();
}

// The returned reference points into `compiled`, into `holder` or to the static empty descriptor.
// The caller therefore owns `holder` and must keep it alive as long as it uses the reference.
const BuildDescriptor& descriptor_or_running(const OptionalBuild& compiled, OptionalBuild& holder) {
    if (compiled)
        return *compiled;
    holder = _compiled();
    static const BuildDescriptor empty;
    return holder ? *holder : empty;
}

QString errno_text(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

} // namespace

// A descriptor is filled in for every build; what varies is `standalone`, which is fixed at
// compile time. So is_compiled is true throughout, and the test that separates builds is
// is_standalone.
OptionalBuild _compiled() {
    BuildDescriptor d;
#ifdef DANETH_STANDALONE_BUILD
    d.standalone = true;
#endif
    d.runtime_dir = paths::program_root();
    d.process_exe = running_executable();
    return d;
}

bool is_compiled() {
    return _compiled().has_value();
}

bool is_standalone(const OptionalBuild& compiled) {
    if (compiled)
        return compiled->standalone;
    const OptionalBuild running = _compiled();
    return running && running->standalone;
}

std::optional<QString> program_dir(const OptionalBuild& compiled) {
    OptionalBuild holder;
    const BuildDescriptor& d = descriptor_or_running(compiled, holder);
    // A folder is known for any build, but it counts as the program's own only when the build is
    // standalone.
    if (!d.standalone || d.runtime_dir.isEmpty())
        return std::nullopt;
    return d.runtime_dir;
}

std::optional<QString> program_exe(const OptionalBuild& compiled) {
    OptionalBuild holder;
    const BuildDescriptor& d = descriptor_or_running(compiled, holder);
    if (!d.standalone || d.process_exe.isEmpty())
        return std::nullopt;
    return d.process_exe;
}

// Recognises a bundle by the shape of the path alone, without touching the disk:
// "/Applications/X.app/Contents/MacOS" gives "/Applications/X.app". A standalone program in any
// other folder gives nullopt and is started by its executable instead.
std::optional<QString> mac_bundle_path(const OptionalBuild& compiled) {
    const auto folder = program_dir(compiled);
    if (!folder)
        return std::nullopt;
    const std::filesystem::path f(folder->toStdString());
    const auto contents = f.parent_path();
    const auto bundle = contents.parent_path();
    if (f.filename() == "MacOS" && contents.filename() == "Contents" &&
        bundle.extension() == ".app")
        return QString::fromStdString(bundle.string());
    return std::nullopt;
}

QString _windows_executable(const OsName& os_name) {
    if (platform::_platform(os_name) == QLatin1String("win32")) {
        const auto exe = program_exe();
        if (exe && !exe->isEmpty())
            return *exe;
    }
    return running_executable();
}

// Reading the kernel's link needs no QCoreApplication. Where the link is not available and no
// application object exists yet, the answer is empty.
QString running_executable() {
#if defined(Q_OS_LINUX)
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return QString::fromStdString(exe.string());
#endif
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return {};
}

QStringList command_line_arguments() {
#if defined(Q_OS_LINUX)
    // The kernel's copy is the vector exactly as started; Qt's copy has its own options removed.
    QFile f(QStringLiteral("/proc/self/cmdline"));
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray data = f.readAll();
        QStringList out;
        qsizetype start = 0;
        // Each argument ends with a zero byte, so "app\0-v\0" gives "app" and "-v". Cutting at
        // every zero also keeps empty arguments: "a\0\0" gives "a" and "".
        for (qsizetype i = 0; i < data.size(); ++i) {
            if (data[i] == '\0') {
                out.append(QString::fromLocal8Bit(data.mid(start, i - start)));
                start = i + 1;
            }
        }
        // Keeps a last argument that lacks its closing zero byte.
        if (start < data.size())
            out.append(QString::fromLocal8Bit(data.mid(start)));
        if (!out.isEmpty())
            return out;
    }
#endif
    return QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
}

Environment process_environment() {
    Environment env;
    const QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
    for (const QString& key : pe.keys())
        env.insert(key, pe.value(key));
    return env;
}

QString main_file() {
    return running_executable();
}

// The order of the tests is the rule: standalone on Windows, then AppImage, then frozen, then
// Snap, and last the executable with `main_file`. An AppImage has to come before the frozen case,
// because its executable lies in a mount that goes away with the running image, while APPIMAGE
// names the lasting file.
QStringList relaunch_argv(const QString& os_name, const Environment& env, bool frozen,
                          bool standalone, const QString& executable, const QString& main_file) {
    const bool win = os_name == QLatin1String("win32");
    if (win && standalone)
        return {executable};
    if (!win && standalone && env_set(env, "APPIMAGE"))
        return {env.value(QStringLiteral("APPIMAGE"))};
    if (frozen)
        return {executable};
    if (env_set(env, "SNAP") &&
        env.value(QStringLiteral("SNAP_INSTANCE_NAME")) == QLatin1String("daneth-player"))
        return {
            executable,
            QDir(env.value(QStringLiteral("SNAP"))).filePath(QStringLiteral("app/launcher.run"))};
    return {executable, main_file};
}

QStringList darwin_relaunch_argv(const std::optional<QString>& bundle,
                                 const std::optional<QString>& exe, bool standalone,
                                 const QString& executable, const QString& main_file,
                                 const QStringList& extra_args) {
    QStringList out;
    if (bundle) {
        // "-n" asks for a new instance; without it the tool would bring the still running one to
        // the front. "--args" passes the rest to the program instead of letting the tool read it
        // as files to open.
        out = {MAC_OPEN_TOOL, QStringLiteral("-n"), *bundle};
        if (!extra_args.isEmpty())
            out << QStringLiteral("--args") << extra_args;
        return out;
    }
    if (standalone && exe && !exe->isEmpty())
        out = {*exe};
    else
        out = {executable, main_file};
    out << extra_args;
    return out;
}

QStringList relaunch_command(const QString& main_file, const OsName& os_name) {
    const QString name = platform::_platform(os_name);
    if (name == QLatin1String("darwin") && is_standalone())
        return darwin_relaunch_argv(mac_bundle_path(), program_exe(), true, running_executable(),
                                    main_file);
    // Every build of this program is the program's own executable, never a hosted script.
    return relaunch_argv(name, process_environment(), true, is_standalone(),
                         _windows_executable(name), main_file);
}

QPair<QString, QStringList> windows_restart_command(bool standalone, const QString& executable,
                                                    const QStringList& argv,
                                                    const QString& main_file) {
    // Drops the old program path: {"app", "-v"} leaves {"-v"}, and an empty vector leaves an empty
    // list.
    const QStringList rest = argv.mid(1);
    if (standalone)
        return {executable, rest};
    return {executable, QStringList{main_file} + rest};
}

bool _qprocess_start_detached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

namespace {

// Runs a tool to its end with all three streams on the null device and answers its exit code. A
// tool that cannot start or runs too long throws, so the code returned belongs to a finished run.
int run_tool_quietly(const QString& program, const QStringList& arguments, int timeout_seconds) {
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(program, arguments);
    if (!p.waitForStarted())
        throw fsutil::OsError(QStringLiteral("cannot start %1: %2").arg(program, p.errorString()));
    if (!p.waitForFinished(timeout_seconds * 1000)) {
        p.kill();
        // Collects the killed process before `p` is destroyed.
        p.waitForFinished();
        throw fsutil::OsError(
            QStringLiteral("%1 timed out after %2 seconds").arg(program).arg(timeout_seconds));
    }
    // A crashed tool has no meaningful exit code; -1 keeps it from passing as the success value 0.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

// The open tool ends once it has handed over the bundle, so it is waited for and its exit code
// tells whether the launch worked. Any other program is the new instance itself and is started
// detached, with no wait.
bool _mac_launch(const QString& program, const QStringList& arguments, const RunToolFn& run_tool,
                 const StartDetached& start_detached) {
    if (program == MAC_OPEN_TOOL) {
        const RunToolFn run = run_tool ? run_tool : RunToolFn(run_tool_quietly);
        return run(program, arguments, MAC_OPEN_TIMEOUT_SECONDS) == 0;
    }
    return start_detached ? start_detached(program, arguments)
                          : _qprocess_start_detached(program, arguments);
}

RunningProgram running_program() {
    RunningProgram p;
    p.compiled = _compiled();
    p.frozen = true;
    p.executable = running_executable();
    p.argv = command_line_arguments();
    p.env = process_environment();
    return p;
}

bool restart_in_place(const QString& main_file, const OsName& os_name,
                      const StartDetached& start_detached) {
    return restart_in_place_with(running_program(), main_file, platform::_platform(os_name),
                                 start_detached, {});
}

// A true answer means a new process was started and this one should end. On the replacing road
// success does not return at all, and an exception from the replacement passes to the caller,
// whereas the detached roads turn exceptions into false.
bool restart_in_place_with(const RunningProgram& facts, const QString& main_file,
                           const QString& os_name, const StartDetached& start_detached,
                           const ExecFn& exec, const RunToolFn& run_tool) {
    const bool standalone = facts.compiled && facts.compiled->standalone;
    const QStringList user_args = facts.argv.mid(1);

    if (os_name == QLatin1String("darwin") && standalone) {
        const QStringList argv =
            darwin_relaunch_argv(mac_bundle_path(facts.compiled), program_exe(facts.compiled), true,
                                 facts.executable, main_file, user_args);
        try {
            // A given `start_detached` takes the whole launch, so `run_tool` is then not used.
            if (start_detached)
                return start_detached(argv.first(), argv.mid(1));
            return _mac_launch(argv.first(), argv.mid(1), run_tool);
        } catch (...) {
            return false;
        }
    }

    if (os_name != QLatin1String("win32")) {
        const ExecFn replace = exec ? exec : ExecFn(exec_replace);
        const QString appimage = facts.env.value(QStringLiteral("APPIMAGE"));
        // The file is checked because the image may have been moved or deleted since the start;
        // the restart then uses the running executable.
        if (standalone && !appimage.isEmpty() && QFileInfo(appimage).isFile()) {
            // The first list element is what the new program sees as its own name, so the path
            // appears both as the program and in front of the arguments.
            replace(appimage, QStringList{appimage} + user_args);
            return false; // only reached by a replacement that neither ran nor threw
        }
        // The program's path once, then its own arguments: passing the whole vector after the
        // path would add one more copy of the path at every restart.
        replace(facts.executable, QStringList{facts.executable} + user_args);
        return false;
    }

    OptionalBuild win_build = facts.compiled;
    QString executable = facts.executable;
    // For a standalone build the descriptor's path takes precedence over the path in `facts`.
    if (const auto exe = program_exe(win_build); exe && !exe->isEmpty())
        executable = *exe;
    const auto [program, arguments] =
        windows_restart_command(standalone, executable, facts.argv, main_file);
    try {
        if (start_detached)
            return start_detached(program, arguments);
        return _qprocess_start_detached(program, arguments);
    } catch (...) {
        return false;
    }
}

// On success the process image is replaced and nothing after execv runs, including destructors, so
// unsaved state must be written before the call. Returning from execv means failure, which is
// reported by throwing.
void exec_replace(const QString& program, const QStringList& argv) {
#if defined(Q_OS_UNIX)
    std::vector<std::string> storage;
    storage.reserve(argv.size());
    for (const QString& a : argv)
        storage.push_back(QFile::encodeName(a).toStdString());
    std::vector<char*> ptrs;
    // The pointers refer to the characters inside `storage`, which must neither grow nor change
    // until execv has read them.
    for (auto& s : storage)
        ptrs.push_back(s.data());
    // execv finds the end of the list by a null pointer.
    ptrs.push_back(nullptr);
    const QByteArray path = QFile::encodeName(program);
    ::execv(path.constData(), ptrs.data());
    // Saved at once, since building the message may itself change errno.
    const int err = errno;
    throw fsutil::OsError(QStringLiteral("cannot restart %1: %2").arg(program, errno_text(err)),
                          err);
#else
    Q_UNUSED(argv);
    throw fsutil::OsError(QStringLiteral("cannot restart %1: not supported here").arg(program));
#endif
}

// Forks twice on Unix, so the new program becomes no child of this process and leaves no zombie
// behind. A pipe carries the outcome back: the new process id, and an error number if a step
// failed. The caller waits until exec has succeeded or failed, so a returned id belongs to a
// program that did start.
qint64 spawn_detached(const QStringList& argv) {
    if (argv.isEmpty() || argv.first().isEmpty())
        throw fsutil::OsError(QStringLiteral("no program to start"));
#if defined(Q_OS_UNIX)
    // Everything the children use is prepared here: after fork only async-signal-safe calls run.
    std::vector<std::string> storage;
    for (const QString& a : argv)
        storage.push_back(QFile::encodeName(a).toStdString());
    std::vector<char*> ptrs;
    // Collected only after the last string is in place: a growing vector moves its strings, and
    // short ones keep their characters inside the object, so earlier pointers would dangle.
    for (auto& s : storage)
        ptrs.push_back(s.data());
    ptrs.push_back(nullptr);
    const std::string program = storage.front();
    // Limits the loop in the child, which makes one system call per descriptor number; an unknown
    // or very high limit is cut to 65536.
    long max_fd = ::sysconf(_SC_OPEN_MAX);
    if (max_fd < 0 || max_fd > 65536)
        max_fd = 65536;

    int fds[2];
    // Close-on-exec is what signals success: a working exec closes the last write end, and the
    // parent's read then sees the end of the stream.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        const int err = errno;
        throw fsutil::OsError(
            QStringLiteral("cannot start %1: %2").arg(argv.first(), errno_text(err)), err);
    }
    const pid_t first = ::fork();
    if (first < 0) {
        const int err = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        throw fsutil::OsError(
            QStringLiteral("cannot start %1: %2").arg(argv.first(), errno_text(err)), err);
    }
    if (first == 0) {
        // Intermediate child: a new session, then the real child, which is not a session
        // leader and so can never acquire a controlling terminal.
        ::close(fds[0]);
        ::setsid();
        const pid_t second = ::fork();
        // The id -1 followed by the error number fills the whole message, so the parent reports
        // this like a failed exec.
        if (second < 0) {
            const int err = errno;
            const long long none = -1;
            (void)!::write(fds[1], &none, sizeof none);
            (void)!::write(fds[1], &err, sizeof err);
            ::_exit(1);
        }
        if (second > 0) {
            const long long pid = second;
            (void)!::write(fds[1], &pid, sizeof pid);
            ::_exit(0);
        }
        const int null_fd = ::open("/dev/null", O_RDWR);
        if (null_fd >= 0) {
            ::dup2(null_fd, 0);
            ::dup2(null_fd, 1);
            ::dup2(null_fd, 2);
            // If a standard stream was closed beforehand, open may have returned 0, 1 or 2 itself;
            // closing that number would undo the redirection.
            if (null_fd > 2)
                ::close(null_fd);
        }
        // Every other descriptor closes at exec (the error pipe is already close-on-exec and
        // stays usable until then).
        for (int fd = 3; fd < max_fd; ++fd)
            if (fd != fds[1])
                ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::execv(program.c_str(), ptrs.data());
        // Reached only when exec failed, with the write end still open to report the reason.
        const int err = errno;
        (void)!::write(fds[1], &err, sizeof err);
        ::_exit(127);
    }
    ::close(fds[1]);
    // The parent must have closed its own write end by now, or the read below would wait forever
    // for the end of the stream.
    long long pid = -1;
    int err = 0;
    qsizetype got = 0;
    char buf[sizeof pid + sizeof err];
    for (;;) {
        // A pipe may deliver the message in pieces, so each read continues where the last one
        // stopped.
        const ssize_t n = ::read(fds[0], buf + got, sizeof buf - got);
        if (n > 0) {
            got += n;
            if (got == static_cast<qsizetype>(sizeof buf))
                break;
        } else if (n == 0 || errno != EINTR) {
            // End of stream or a real error ends the loop; a read interrupted by a signal is tried
            // again.
            break;
        }
    }
    ::close(fds[0]);
    int status = 0;
    // Collects the intermediate child, which exits right after its fork; the started program is
    // not waited for.
    while (::waitpid(first, &status, 0) < 0 && errno == EINTR) {
    }
    if (got >= static_cast<qsizetype>(sizeof pid))
        std::memcpy(&pid, buf, sizeof pid);
    // The length tells the outcome. With an 8-byte id and a 4-byte error number, 12 bytes mean
    // failure and 8 bytes mean that exec succeeded.
    if (got == static_cast<qsizetype>(sizeof buf)) {
        std::memcpy(&err, buf + sizeof pid, sizeof err);
        throw fsutil::OsError(
            QStringLiteral("cannot start %1: %2").arg(argv.first(), errno_text(err)), err);
    }
    // Covers an intermediate child that ended without reporting: `pid` then still has its starting
    // value -1.
    if (pid <= 0)
        throw fsutil::OsError(QStringLiteral("cannot start %1").arg(argv.first()));
    return pid;
#else
    qint64 pid = 0;
    // Here Qt does the detaching and fills in the id; the empty string keeps the current working
    // directory.
    if (!QProcess::startDetached(argv.first(), argv.mid(1), QString(), &pid))
        throw fsutil::OsError(QStringLiteral("cannot start %1").arg(argv.first()));
    return pid;
#endif
}

} // namespace runtime
