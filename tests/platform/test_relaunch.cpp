/*
 * Checks how the program starts itself again: which command line fits a system and build, and
 * whether a restart or a detached start really delivers it. The first tests feed made-up build
 * facts to the functions and compare argument lists. The RestartInPlace tests mostly pass lambdas
 * for launcher and exec, so the decisions run without replacing the test process. Towards the end
 * a helper executable is started for real; it appends JSON lines about its arguments, process ids
 * and streams, which the tests read back.
 */
#include "platform/fsutil.h"
#include "platform/relaunch.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

using runtime::BuildDescriptor;
using runtime::Environment;

namespace {

// Neither path has to exist: the tests compare them as text and never start them.
const QString EXE = QStringLiteral("/opt/p/player");
const QString MAIN = QStringLiteral("/opt/p/main");

// A variable given as "" is inserted as present but empty, which the "empty APPIMAGE is not set"
// row depends on.
Environment env_of(std::initializer_list<std::pair<const char*, const char*>> items) {
    Environment env;
    for (const auto& [k, v] : items)
        env.insert(QString::fromUtf8(k), QString::fromUtf8(v));
    return env;
}

} // namespace

// The rows fix which rule wins. Windows standalone gives the executable alone; Linux standalone
// with a filled APPIMAGE gives that file; frozen gives the executable; Snap adds its launcher;
// anything else gives executable plus main file.
TEST(RelaunchArgv, RowsInOrder) {
    struct Case {
        const char* what;
        QString os;
        Environment env;
        // Separate inputs, not two words for one state: on Linux, standalone with an empty
        // APPIMAGE still yields EXE and MAIN, while frozen yields EXE alone.
        bool frozen;
        bool standalone;
        QStringList expected;
    };
    const QString win_exe = QStringLiteral("C:/P/player.exe");
    // The Snap launcher path is SNAP plus /app/launcher.run, so /snap/x/12 gives
    // /snap/x/12/app/launcher.run. The rule needs the instance name daneth-player exactly; with
    // the suffix _beta the row falls to EXE and MAIN.
    const std::vector<Case> cases = {
        {"windows standalone ignores APPIMAGE",
         QStringLiteral("win32"),
         env_of({{"APPIMAGE", "/home/u/P.AppImage"}}),
         false,
         true,
         {EXE}},
        {"linux standalone AppImage",
         QStringLiteral("linux"),
         env_of({{"APPIMAGE", "/home/u/P.AppImage"}}),
         false,
         true,
         {QStringLiteral("/home/u/P.AppImage")}},
        {"AppImage needs standalone",
         QStringLiteral("linux"),
         env_of({{"APPIMAGE", "/home/u/P.AppImage"}}),
         false,
         false,
         {EXE, MAIN}},
        {"empty APPIMAGE is not set",
         QStringLiteral("linux"),
         env_of({{"APPIMAGE", ""}}),
         false,
         true,
         {EXE, MAIN}},
        {"frozen before Snap",
         QStringLiteral("linux"),
         env_of({{"SNAP", "/snap/x/12"}, {"SNAP_INSTANCE_NAME", "daneth-player"}}),
         true,
         false,
         {EXE}},
        {"Snap launcher",
         QStringLiteral("linux"),
         env_of({{"SNAP", "/snap/x/12"}, {"SNAP_INSTANCE_NAME", "daneth-player"}}),
         false,
         false,
         {EXE, QStringLiteral("/snap/x/12/app/launcher.run")}},
        {"parallel Snap instance",
         QStringLiteral("linux"),
         env_of({{"SNAP", "/snap/x/12"}, {"SNAP_INSTANCE_NAME", "daneth-player_beta"}}),
         false,
         false,
         {EXE, MAIN}},
        {"darwin name takes the other rows", QStringLiteral("darwin"), {}, true, true, {EXE}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runtime::relaunch_argv(c.os, c.env, c.frozen, c.standalone, EXE, MAIN),
                  c.expected)
            << c.what;
}

// With a bundle the open tool is used, and -n asks it for a new instance although one is still
// running. The --args marker appears only when there are arguments to pass on.
TEST(RelaunchArgv, Darwin) {
    const QString bundle = QStringLiteral("/Applications/P.app");
    EXPECT_EQ(runtime::darwin_relaunch_argv(bundle, EXE, true, EXE, MAIN),
              (QStringList{runtime::MAC_OPEN_TOOL, QStringLiteral("-n"), bundle}));
    EXPECT_EQ(runtime::darwin_relaunch_argv(bundle, EXE, true, EXE, MAIN,
                                            {QStringLiteral("a"), QStringLiteral("b")}),
              (QStringList{runtime::MAC_OPEN_TOOL, QStringLiteral("-n"), bundle,
                           QStringLiteral("--args"), QStringLiteral("a"), QStringLiteral("b")}));
    // With no bundle and an empty program path, the command falls back to EXE and MAIN. The next
    // check gives a program path, which then stands alone before the arguments, without MAIN.
    EXPECT_EQ(runtime::darwin_relaunch_argv(std::nullopt, QString(), true, EXE, MAIN,
                                            {QStringLiteral("a")}),
              (QStringList{EXE, MAIN, QStringLiteral("a")}));
    EXPECT_EQ(runtime::darwin_relaunch_argv(std::nullopt, QStringLiteral("/x/MacOS/p"), true, EXE,
                                            MAIN, {QStringLiteral("a")}),
              (QStringList{QStringLiteral("/x/MacOS/p"), QStringLiteral("a")}));
}

// The program queries answer only for a standalone build, and each looks at its own field: an
// empty directory does not hide the executable, nor the other way round.
TEST(RelaunchQueries, DescriptorFields) {
    const auto desc = [](bool standalone, const char* dir, const char* exe) {
        return BuildDescriptor{standalone, QString::fromUtf8(dir), QString::fromUtf8(exe)};
    };
    // The bundle is the directory without its last two parts, Contents/MacOS. The match is
    // case-sensitive and the remaining folder must end in .app, so the next two checks give
    // nothing.
    EXPECT_EQ(runtime::mac_bundle_path(desc(true, "/Applications/P.app/Contents/MacOS", "")),
              QStringLiteral("/Applications/P.app"));
    EXPECT_EQ(runtime::mac_bundle_path(desc(true, "/Applications/P.app/Contents/macos", "")),
              std::nullopt);
    EXPECT_EQ(runtime::mac_bundle_path(desc(true, "/Applications/P/Contents/MacOS", "")),
              std::nullopt);
    EXPECT_EQ(runtime::program_dir(desc(false, "/opt/p", "/opt/p/x")), std::nullopt);
    EXPECT_EQ(runtime::program_dir(desc(true, "", "/opt/p/x")), std::nullopt);
    EXPECT_EQ(runtime::program_dir(desc(true, "/opt/p", "")), QStringLiteral("/opt/p"));
    EXPECT_EQ(runtime::program_exe(desc(true, "/opt/p", "")), std::nullopt);
    EXPECT_EQ(runtime::program_exe(desc(true, "", "/opt/p/x")), QStringLiteral("/opt/p/x"));
    // The flag alone decides; filled-in paths do not make a build standalone.
    EXPECT_FALSE(runtime::is_standalone(desc(false, "/opt/p", "/opt/p/x")));
    EXPECT_TRUE(runtime::is_compiled());
}

// The main file leads the argument list. A standalone build drops it, so {m, x} becomes {x} and
// {m} becomes an empty list; otherwise the list is passed on whole.
TEST(RelaunchCommand, WindowsRestartCommand) {
    const QString h = QStringLiteral("C:/h.exe");
    const QString m = QStringLiteral("C:/app/main");
    EXPECT_EQ(runtime::windows_restart_command(false, h, {m, QStringLiteral("x")}, m).first, h);
    EXPECT_EQ(runtime::windows_restart_command(false, h, {m, QStringLiteral("x")}, m).second,
              (QStringList{m, QStringLiteral("x")}));
    EXPECT_EQ(runtime::windows_restart_command(true, h, {m, QStringLiteral("x")}, m).second,
              QStringList{QStringLiteral("x")});
    EXPECT_TRUE(runtime::windows_restart_command(true, h, {m}, m).second.isEmpty());
}

// Uses the real facts of the running test program instead of made-up ones. The size is asserted
// first because first() must not be called on an empty list.
TEST(RelaunchCommand, RunningLinuxBuildStartsItsOwnExecutable) {
    const QStringList argv = runtime::relaunch_command(runtime::main_file());
    ASSERT_EQ(argv.size(), 1);
    EXPECT_EQ(argv.first(), runtime::running_executable());
    EXPECT_TRUE(QFileInfo(argv.first()).isExecutable());
}

namespace {

// What the exec lambda received. As with the system call, argv includes the program path as its
// first entry.
struct ExecCall {
    QString program;
    QStringList argv;
};

// The first argv entry differs from EXE on purpose: a restart must put the real program path
// there, and a copied entry would show up as /somewhere/player.
runtime::RunningProgram facts(bool standalone, const Environment& env = {}) {
    runtime::RunningProgram p;
    p.compiled = BuildDescriptor{standalone, QStringLiteral("/opt/p"), EXE};
    p.executable = EXE;
    p.argv = {QStringLiteral("/somewhere/player"), QStringLiteral("-style"),
              QStringLiteral("fusion")};
    p.env = env;
    return p;
}

} // namespace

TEST(RestartInPlace, LinuxPassesTheProgramPathOnceThenTheOriginalArguments) {
    QTemporaryDir dir;
    // Has to be a real file, because an APPIMAGE value naming a folder such as /tmp is passed
    // over. An empty file is enough.
    QFile appimage(dir.filePath(QStringLiteral("P.AppImage")));
    ASSERT_TRUE(appimage.open(QIODevice::WriteOnly));
    appimage.close();

    struct Case {
        const char* what;
        runtime::RunningProgram facts;
        ExecCall expected;
    };
    const QStringList user = {QStringLiteral("-style"), QStringLiteral("fusion")};
    const std::vector<Case> cases = {
        {"plain build", facts(false), {EXE, QStringList{EXE} + user}},
        {"AppImage naming a folder",
         facts(true, env_of({{"APPIMAGE", "/tmp"}})),
         {EXE, QStringList{EXE} + user}},
        {"AppImage without standalone",
         facts(false, {{QStringLiteral("APPIMAGE"), appimage.fileName()}}),
         {EXE, QStringList{EXE} + user}},
        {"AppImage file",
         facts(true, {{QStringLiteral("APPIMAGE"), appimage.fileName()}}),
         {appimage.fileName(), QStringList{appimage.fileName()} + user}},
    };
    for (const Case& c : cases) {
        // Stays empty until the exec lambda runs, so the assertion below proves that it was called
        // before the value is read.
        std::optional<ExecCall> call;
        // A successful exec never returns, but this lambda does, and the function must then answer
        // false. No launcher is given, as the Linux path goes through exec.
        const bool answer =
            runtime::restart_in_place_with(c.facts, MAIN, QStringLiteral("linux"), {},
                                           [&](const QString& p, const QStringList& a) {
                                               call = ExecCall{p, a};
                                           });
        ASSERT_TRUE(call) << c.what;
        EXPECT_EQ(call->program, c.expected.program) << c.what;
        EXPECT_EQ(call->argv, c.expected.argv) << c.what;
        EXPECT_FALSE(answer) << c.what;
    }
}

// With an empty exec function the real call is made. It returns only because the program does not
// exist; an existing path here would replace the test process.
TEST(RestartInPlace, LinuxExecFailureReachesTheCaller) {
    runtime::RunningProgram p = facts(false);
    p.executable = QStringLiteral("/nonexistent/daneth-player");
    EXPECT_THROW(runtime::restart_in_place_with(p, MAIN, QStringLiteral("linux"), {}, {}),
                 fsutil::OsError);
}

// On Windows the launcher's answer becomes the result, and an exception from it counts as false
// instead of escaping. Its arguments leave out the program path; a build that is not standalone
// gets MAIN in front of the user's arguments.
TEST(RestartInPlace, WindowsUsesTheLauncherAndItsAnswer) {
    struct Case {
        const char* what;
        bool standalone;
        std::function<bool()> answer;
        bool expected;
        QStringList expected_args;
    };
    const QStringList user = {QStringLiteral("-style"), QStringLiteral("fusion")};
    const std::vector<Case> cases = {
        {"raises", true, []() -> bool { throw std::runtime_error("boom"); }, false, user},
        {"reports failure", true, [] { return false; }, false, user},
        {"reports success", true, [] { return true; }, true, user},
        {"not standalone", false, [] { return true; }, true, QStringList{MAIN} + user},
    };
    for (const Case& c : cases) {
        QString program;
        QStringList args;
        const bool result = runtime::restart_in_place_with(
            facts(c.standalone), MAIN, QStringLiteral("win32"),
            [&](const QString& p, const QStringList& a) {
                // Stored before the answer is asked for, so the row that throws still has values
                // to compare.
                program = p;
                args = a;
                return c.answer();
            },
            [](const QString&, const QStringList&) { ADD_FAILURE() << "exec on Windows"; });
        EXPECT_EQ(result, c.expected) << c.what;
        EXPECT_EQ(program, EXE) << c.what;
        EXPECT_EQ(args, c.expected_args) << c.what;
    }
}

TEST(RestartInPlace, DarwinStandaloneOpensTheBundleWithTheArguments) {
    runtime::RunningProgram p = facts(true);
    // The default directory /opt/p lies in no bundle. This one makes the bundle path come out as
    // /Applications/P.app.
    p.compiled->runtime_dir = QStringLiteral("/Applications/P.app/Contents/MacOS");
    QString program;
    QStringList args;
    EXPECT_TRUE(runtime::restart_in_place_with(p, MAIN, QStringLiteral("darwin"),
                                               [&](const QString& prog, const QStringList& a) {
                                                   program = prog;
                                                   args = a;
                                                   return true;
                                               },
                                               {}));
    EXPECT_EQ(program, runtime::MAC_OPEN_TOOL);
    EXPECT_EQ(args, (QStringList{QStringLiteral("-n"), QStringLiteral("/Applications/P.app"),
                                 QStringLiteral("--args"), QStringLiteral("-style"),
                                 QStringLiteral("fusion")}));

    // Without a given launcher the open tool runs; its time-out is a failed restart.
    EXPECT_FALSE(runtime::restart_in_place_with(p, MAIN, QStringLiteral("darwin"), {}, {},
                                                [](const QString&, const QStringList&, int) -> int {
                                                    throw fsutil::OsError(
                                                        QStringLiteral("timed out"));
                                                }));

    // A non-standalone macOS build restarts in place like Linux.
    std::optional<ExecCall> call;
    runtime::restart_in_place_with(facts(false), MAIN, QStringLiteral("darwin"), {},
                                   [&](const QString& pr, const QStringList& a) {
                                       call = ExecCall{pr, a};
                                   });
    ASSERT_TRUE(call);
    EXPECT_EQ(call->program, EXE);
}

TEST(MacLaunch, OpenToolStatusAndOtherPrograms) {
    int tool_runs = 0;
    int detached = 0;
    // Builds a runner that reports the given exit status. The status is captured by value because
    // the parameter is gone once this lambda returns; the counters are captured by reference so
    // the test sees them grow.
    const auto tool = [&](int status) {
        return [&, status](const QString& program, const QStringList&, int timeout) {
            ++tool_runs;
            EXPECT_EQ(program, runtime::MAC_OPEN_TOOL);
            EXPECT_EQ(timeout, runtime::MAC_OPEN_TIMEOUT_SECONDS);
            return status;
        };
    };
    const auto start = [&](const QString&, const QStringList&) {
        ++detached;
        return true;
    };
    // The open tool is run and judged by its exit status: 1 is a failure, 0 a success, and the
    // detached starter stays unused.
    EXPECT_FALSE(runtime::_mac_launch(runtime::MAC_OPEN_TOOL, {}, tool(1), start));
    EXPECT_TRUE(runtime::_mac_launch(runtime::MAC_OPEN_TOOL, {}, tool(0), start));
    EXPECT_EQ(tool_runs, 2);
    EXPECT_EQ(detached, 0);
    // Any other program goes to the detached starter, so tool_runs stays at 2 and detached rises
    // to 1.
    EXPECT_TRUE(runtime::_mac_launch(EXE, {}, tool(0), start));
    EXPECT_EQ(tool_runs, 2);
    EXPECT_EQ(detached, 1);
}

namespace {

// A file that cannot be opened gives an empty list, which lets a caller poll before the helper has
// written. Blank pieces are skipped because a final newline leaves one after the split; other
// lines must be complete JSON, or parse throws.
std::vector<nlohmann::json> read_records(const QString& path) {
    std::vector<nlohmann::json> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            out.push_back(nlohmann::json::parse(line.toStdString()));
    return out;
}

} // namespace

TEST(RestartInPlaceProcess, KeepsPidAndOriginalArgumentsTwiceInARow) {
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("record.jsonl"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DANETH_RELAUNCH_MODE"), QStringLiteral("restart"));
    env.insert(QStringLiteral("DANETH_RELAUNCH_RECORD"), record);
    // An inherited round number would shift the count, and the first record must be round 0.
    env.remove(QStringLiteral("DANETH_RELAUNCH_ROUND"));
    p.setProcessEnvironment(env);
    // Arguments that are easily damaged on the way: one with a space, an empty one, one outside
    // ASCII, and -style, which Qt widget applications take for themselves.
    const QStringList args = {QStringLiteral("first"), QStringLiteral("with space"), QString(),
                              QStringLiteral("\u00fcn\u00ef"), QStringLiteral("-style")};
    p.start(QStringLiteral(RELAUNCH_HELPER), args);
    ASSERT_TRUE(p.waitForStarted());
    // Read while the process runs, since QProcess reports 0 after it has ended.
    const qint64 pid = p.processId();
    // Exec keeps the process id, so QProcess sees one process across the restarts and this single
    // wait covers them all.
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);

    const auto records = read_records(record);
    // One record from the first start and one from each of two restarts, rounds 0, 1 and 2. On a
    // mismatch the last record is printed.
    ASSERT_EQ(records.size(), 3u) << (records.empty() ? "" : records.back().dump());
    nlohmann::json expected = nlohmann::json::array();
    for (const QString& a : args)
        expected.push_back(a.toStdString());
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i]["round"], static_cast<int>(i));
        EXPECT_EQ(records[i]["pid"], pid) << "round " << i;
        EXPECT_EQ(records[i]["args"], expected) << "round " << i;
    }
}

TEST(SpawnDetached, NewSessionNullStreamsNoInheritedDescriptors) {
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("spawn.jsonl"));
    // A descriptor without close-on-exec that a careless spawn would hand on.
    const int leak = ::open("/dev/zero", O_RDONLY);
    // Fails if open failed, and also if it returned 0, 1 or 2, which the child is expected to have
    // anyway.
    ASSERT_GE(leak, 3);
    // spawn_detached takes only the argument list, so the helper's settings travel through this
    // process's own environment, which the child inherits.
    qputenv("DANETH_RELAUNCH_MODE", "spawn-check");
    qputenv("DANETH_RELAUNCH_RECORD", record.toUtf8());
    qputenv("DANETH_SPAWN_MARKER", "inherited");
    const QStringList argv = {QStringLiteral(RELAUNCH_HELPER), QStringLiteral("a b"), QString()};
    // The extra descriptor must still be open during this call; closed earlier, its absence in the
    // child would prove nothing.
    const qint64 pid = runtime::spawn_detached(argv);
    ::close(leak);
    qunsetenv("DANETH_RELAUNCH_MODE");
    EXPECT_GT(pid, 0);

    std::vector<nlohmann::json> records;
    // The child is detached, so there is no exit to wait for and its record file is polled
    // instead, with a limit of 30000. The assertion below stops the test if nothing arrived.
    wait_until(
        [&] {
            records = read_records(record);
            return !records.empty();
        },
        30000);
    ASSERT_EQ(records.size(), 1u);
    const nlohmann::json& r = records.front();
    // The returned id must belong to the helper itself, not to some process in between.
    EXPECT_EQ(r["pid"], pid);
    // A session and process group different from the test's own show that the child was really
    // separated.
    EXPECT_NE(r["sid"], ::getsid(0));
    EXPECT_NE(r["pgid"], ::getpgid(0));
    // The inner parentheses keep the macro from splitting the list at its comma. The empty
    // argument must arrive as an entry of its own.
    EXPECT_EQ(r["args"], (nlohmann::json{"a b", ""}));
    // Just the three standard streams: the descriptor opened above must not appear.
    EXPECT_EQ(r["fds"], (nlohmann::json{0, 1, 2}));
    EXPECT_EQ(r["stdin"], "/dev/null");
    EXPECT_EQ(r["stdout"], "/dev/null");
    EXPECT_EQ(r["stderr"], "/dev/null");
    EXPECT_EQ(r["marker"], "inherited");
}

// Caught by hand because the message matters too: it must carry the system's reason, not just the
// fact of failure.
TEST(SpawnDetached, MissingProgramIsAnErrorWithItsReason) {
    try {
        runtime::spawn_detached({QStringLiteral("/nonexistent/daneth-player")});
        FAIL() << "no error";
    } catch (const fsutil::OsError& e) {
        EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos) << e.what();
    }
    // An empty list names no program and must give the same kind of error.
    EXPECT_THROW(runtime::spawn_detached({}), fsutil::OsError);
}
