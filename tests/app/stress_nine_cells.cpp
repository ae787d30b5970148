// The nine-cell multiview restore, started and closed again and again by the window manager's
// close message, several programs at once on one X server: every run must show its window, stay
// up, and end with exit code 0, with no sanitizer report, nothing Xlib's default error handler
// prints and no X error met at all; runs that ended more than 3 s after the close are counted
// too. A run ended by a signal is named with its signal, and its core (the tool lets every
// program dump one, in the run's own folder) is kept with the stacks gdb reads from it and the
// program's last lines; a run whose close was never acted on keeps the stacks of its threads.
// The tool holds one connection to the X server for its whole run, so that the server never
// resets between rounds; when its own connection fails, that is the tool's failure, not a
// program's. Not part of the test run (scripts/stress_multiview.sh runs it).
//
//   stress_nine_cells [program] [rounds] [programs at once] [folder for failed runs' output]
//                     [ms up before the close] [tones|pictures]
#include "support/program_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <X11/Xlib.h>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

// SIGINT or SIGTERM: the round under way is the last, and the figures are printed.
std::atomic<bool> stop_asked{false};

void ask_stop(int) {
    stop_asked = true;
}

struct Tally {
    std::mutex mutex;
    int runs = 0, clean = 0, by_signal = 0, sanitizer = 0, hung = 0, other = 0;
    int boxed = 0; // did not end at close: a message box of its own (a failure it reports) waits
    int xlib_exit = 0;       // Xlib's default error handler ended it
    int x_error = 0;         // ended cleanly, but an X error reached the program's handler
    int slow_exit = 0;       // clean, but ended more than 3 s after the close
    int incomplete = 0;      // clean, but the grid had not all its players when closed
    int close_ignored = 0;   // of the hung: the window was still up 15 s after the close
    int close_unseen = 0;    // of those: another X event let the waiting close through
    int tool_x_failures = 0; // no run: the tool's own connection to the X server failed
    std::map<QByteArray, int> signal_names; // of the runs ended by a signal, by its name
    std::vector<qint64> exit_ms;            // of every run that ended after its close
};

constexpr qint64 EXIT_BOUND_MS = 3000;

bool sanitizer_report(const QByteArray& err) {
    return err.contains("ERROR: AddressSanitizer") || err.contains("runtime error:") ||
           err.contains("ERROR: LeakSanitizer") || err.contains("WARNING: ThreadSanitizer");
}

struct Settings {
    QString program;
    QString keep;
    int linger_ms = 6000;
    program_run::CellSources sources = program_run::CellSources::Tones;
};

// "SIGSEGV (11)".
QByteArray signal_name(int sig) {
    const char* abbrev = sigabbrev_np(sig);
    return (abbrev ? "SIG" + QByteArray(abbrev) : QByteArray("signal")) + " (" +
           QByteArray::number(sig) + ")";
}

// The last `count` lines of `text`.
QByteArray last_lines(const QByteArray& text, int count) {
    qsizetype from = text.size();
    if (text.endsWith('\n'))
        --from;
    while (count-- > 0 && from > 0)
        from = text.lastIndexOf('\n', from - 1);
    return text.mid(from < 0 ? 0 : from + 1);
}

// The core a run's crash left in its folder (core_pattern "core" or "core.%p"), moved to
// `kept` when that is given; empty when there is none.
QString take_core(const QString& work_dir, const QString& kept) {
    const QStringList cores =
        QDir(work_dir).entryList({QStringLiteral("core*")}, QDir::Files, QDir::Time);
    if (cores.isEmpty())
        return {};
    const QString core = QDir(work_dir).filePath(cores.front());
    if (kept.isEmpty() || !QFile::rename(core, kept))
        return core;
    return kept;
}

// gdb's stack of the faulting thread, then of every thread, read from `core`.
QByteArray core_stacks(const QString& program, const QString& core) {
    if (QStandardPaths::findExecutable(QStringLiteral("gdb")).isEmpty())
        return "(gdb is not installed: no stacks)\n";
    QProcess gdb;
    gdb.setProcessChannelMode(QProcess::MergedChannels);
    gdb.start(QStringLiteral("gdb"),
              {QStringLiteral("-batch"), QStringLiteral("-ex"), QStringLiteral("bt"),
               QStringLiteral("-ex"), QStringLiteral("echo \\n--- every thread\\n"),
               QStringLiteral("-ex"), QStringLiteral("thread apply all bt"), program, core});
    if (!gdb.waitForFinished(300000))
        gdb.kill();
    return gdb.readAll();
}

// The part of gdb's "thread apply all bt" for the process's first thread (the GUI thread).
QByteArray first_thread(const QByteArray& stacks) {
    const qsizetype from = stacks.indexOf("\nThread 1 ");
    if (from < 0)
        return {};
    const qsizetype to = stacks.indexOf("\n\nThread ", from + 1);
    return stacks.mid(from + 1, to < 0 ? -1 : to - from - 1);
}

// Qt's word that an object of the GUI thread was destroyed on another (Xlib's default handler
// ran exit() on a player's thread).
bool destroyed_from_another_thread(const QByteArray& err) {
    return err.contains("Timers cannot be stopped from another thread");
}

void one_run(const Settings& settings, int round, int slot, Tally& tally) {
    QTemporaryDir home;
    QTemporaryDir runtime; // no PulseAudio or PipeWire socket in it
    const QString data = QDir(home.path()).filePath(QStringLiteral("data"));
    program_run::write_nine_cell_restore(data, settings.sources);
    QProcessEnvironment env = program_run::own_home_environment(home.path(), data, runtime.path());
    if (!env.contains(QStringLiteral("ASAN_OPTIONS")))
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   QStringLiteral("detect_leaks=0:abort_on_error=0:halt_on_error=1:"
                                  "detect_stack_use_after_return=0"));
    if (!env.contains(QStringLiteral("UBSAN_OPTIONS")))
        env.insert(QStringLiteral("UBSAN_OPTIONS"),
                   QStringLiteral("print_stacktrace=1:halt_on_error=1"));
    const program_run::ProgramRun r = program_run::run_and_close(
        "Daneth Player", env, settings.program, settings.linger_ms, QByteArray(), home.path());
    if (r.display_failed) {
        std::lock_guard lock(tally.mutex);
        ++tally.tool_x_failures;
        std::printf("round %d program %d: not started: this tool's own connection to the X "
                    "server failed (a failure of the tool, not of the program)\n",
                    round, slot);
        std::fflush(stdout);
        return;
    }
    const bool report = sanitizer_report(r.err);
    const bool xlib =
        program_run::has_xlib_default_error(r.err) || destroyed_from_another_thread(r.err);
    // A modal box blocks the window, whose close is then ignored: not a hang, but still no
    // clean run (a full disk makes the settings' save fail, and the box says so).
    const bool box = r.hung && r.hang_stacks.contains("QDialog::exec");
    // The program's own handler writes a debug line for each X error it is given.
    const bool x_error = r.out.contains("[X11] X error ignored");
    const bool clean = r.window_seen && r.alive_after_linger && !r.hung && r.exit_code == 0 &&
                       !report && !xlib && !x_error;
    std::lock_guard lock(tally.mutex);
    ++tally.runs;
    if (r.exit_ms >= 0)
        tally.exit_ms.push_back(r.exit_ms);
    if (clean) {
        ++tally.clean;
        if (!r.out.contains("Started 9 players"))
            ++tally.incomplete;
        if (r.exit_ms > EXIT_BOUND_MS)
            ++tally.slow_exit;
        return;
    }
    // A window still up when the wait ran out: the close was never acted on.
    const bool ignored = r.hung && !box && r.window_gone_ms < 0;
    const QByteArray what = box                 ? QByteArray("a message box waits at close")
                            : ignored           ? QByteArray("hung at close, its window still up")
                            : r.hung            ? QByteArray("hung at close")
                            : r.ended_by_signal ? "ended by " + signal_name(r.signal)
                            : report            ? QByteArray("sanitizer report")
                            : xlib    ? QByteArray("ended by Xlib's default error handler")
                            : x_error ? QByteArray("met an X error")
                                      : QByteArray("other failure");
    ++(box                 ? tally.boxed
       : r.hung            ? tally.hung
       : r.ended_by_signal ? tally.by_signal
       : report            ? tally.sanitizer
       : xlib              ? tally.xlib_exit
       : x_error           ? tally.x_error
                           : tally.other);
    if (ignored)
        ++tally.close_ignored;
    if (ignored && r.ended_after_nudge)
        ++tally.close_unseen;
    if (r.ended_by_signal)
        ++tally.signal_names[signal_name(r.signal)];
    std::printf("round %d program %d: %s (exit %d, window %d, up before the close %d, ended "
                "%lld ms after it, window gone %lld ms after it)\n",
                round, slot, what.constData(), r.exit_code, r.window_seen, r.alive_after_linger,
                static_cast<long long>(r.exit_ms), static_cast<long long>(r.window_gone_ms));
    const QString name = QStringLiteral("round%1-program%2").arg(round).arg(slot);
    QByteArray stacks;
    if (r.ended_by_signal) {
        const QString core = take_core(
            home.path(), settings.keep.isEmpty()
                             ? QString()
                             : QDir(settings.keep).filePath(name + QStringLiteral(".core")));
        if (core.isEmpty()) {
            stacks = "(no core file: see /proc/sys/kernel/core_pattern)\n";
        } else {
            stacks = "core " + core.toUtf8() + "\n" + core_stacks(settings.program, core);
            if (settings.keep.isEmpty())
                QFile::remove(core);
        }
        const qsizetype every = stacks.indexOf("--- every thread");
        std::printf("--- the faulting thread\n%s\n", stacks.left(every).constData());
    } else if (r.hung) {
        stacks = r.hang_stacks;
        std::printf("--- the GUI thread\n%s\n", first_thread(stacks).constData());
        std::printf(r.ended_after_nudge
                        ? "it ended once another X event reached it (exit %d): its close had "
                          "waited unseen in its event queue\n"
                        : "another X event did not end it either\n",
                    r.exit_code);
        if (!r.ended_after_nudge)
            std::printf("its windows:\n%sa second close %s\n", r.windows.constData(),
                        r.ended_after_second_close ? "ended it" : "did not end it either");
    }
    std::printf("--- the program's last lines\n%s--- its standard error's last lines\n%s\n",
                last_lines(r.out, 12).constData(), last_lines(r.err, 12).constData());
    std::fflush(stdout);
    if (!settings.keep.isEmpty()) {
        QFile f(QDir(settings.keep).filePath(name + QStringLiteral(".txt")));
        if (f.open(QIODevice::WriteOnly))
            f.write("--- stdout (end)\n" + r.out.right(20000) + "\n--- stderr\n" + r.err +
                    "\n--- stacks\n" + stacks + "\n--- windows\n" + r.windows);
    }
}

// "median m, slowest s ms" of the exit times.
QByteArray exit_figures(std::vector<qint64> ms) {
    if (ms.empty())
        return "none";
    std::sort(ms.begin(), ms.end());
    return "median " + QByteArray::number(ms[ms.size() / 2]) + " ms, slowest " +
           QByteArray::number(ms.back()) + " ms";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    Settings settings;
    settings.program = args.value(1, test_paths::program());
    const int rounds = args.value(2, QStringLiteral("100")).toInt();
    const int at_once = args.value(3, QStringLiteral("3")).toInt();
    settings.keep = args.value(4);
    settings.linger_ms = args.value(5, QStringLiteral("6000")).toInt();
    if (args.value(6) == QLatin1String("pictures"))
        settings.sources = program_run::CellSources::Pictures;
    if (!settings.keep.isEmpty())
        QDir().mkpath(settings.keep);
    if (!QFileInfo(settings.program).isExecutable()) {
        std::fprintf(stderr, "no program to start at %s\n", qPrintable(settings.program));
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "needs an X server (run under xvfb-run)\n");
        return 2;
    }
    // Held to the end: an X server whose last client leaves resets itself, and refuses the
    // connections that arrive meanwhile.
    Display* held = XOpenDisplay(nullptr);
    if (!held) {
        std::fprintf(stderr, "cannot connect to the X server %s\n", qgetenv("DISPLAY").constData());
        return 2;
    }
    // Every program it starts may leave a core (in its run's folder, with a core_pattern that
    // is a plain file name).
    const rlimit cores{RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_CORE, &cores);
    QFile pattern(QStringLiteral("/proc/sys/kernel/core_pattern"));
    if (pattern.open(QIODevice::ReadOnly)) {
        const QByteArray where = pattern.readAll().trimmed();
        if (where.startsWith('|') || where.contains('/'))
            std::printf("cores go to \"%s\", not to the runs' folders: they are not kept here\n",
                        where.constData());
    }
    std::signal(SIGINT, ask_stop);
    std::signal(SIGTERM, ask_stop);
    Tally tally;
    int rounds_run = 0;
    for (int round = 1; round <= rounds && !stop_asked; ++round) {
        rounds_run = round;
        std::vector<std::thread> programs;
        for (int slot = 1; slot <= at_once; ++slot)
            programs.emplace_back(one_run, std::cref(settings), round, slot, std::ref(tally));
        for (std::thread& t : programs)
            t.join();
        if (round % 10 == 0) {
            std::lock_guard lock(tally.mutex);
            QFile load(QStringLiteral("/proc/loadavg"));
            load.open(QIODevice::ReadOnly);
            std::printf("after %d rounds: %d runs, %d clean (load %s)\n", round, tally.runs,
                        tally.clean, load.readAll().left(14).trimmed().constData());
            std::fflush(stdout);
        }
    }
    XCloseDisplay(held);
    QByteArray by_signal;
    for (const auto& [name, count] : tally.signal_names)
        by_signal += (by_signal.isEmpty() ? " (" : ", ") + QByteArray::number(count) + " " + name;
    if (!by_signal.isEmpty())
        by_signal += ")";
    std::printf(
        "%s: %d rounds x %d programs = %d runs: %d clean, %d ended by a signal%s, %d "
        "with a sanitizer report, %d ended by Xlib's default error handler, %d met an X "
        "error, %d hung at close (%d with the window still up, %d of them ended by a later X "
        "event), %d kept open by a message "
        "box, %d other failures (of the clean runs, %d had not all nine players when "
        "closed and %d ended more than 3 s after the close); end after the close: %s\n",
        qPrintable(settings.program), rounds_run, at_once, tally.runs, tally.clean, tally.by_signal,
        by_signal.constData(), tally.sanitizer, tally.xlib_exit, tally.x_error, tally.hung,
        tally.close_ignored, tally.close_unseen, tally.boxed, tally.other, tally.incomplete,
        tally.slow_exit, exit_figures(tally.exit_ms).constData());
    if (tally.tool_x_failures)
        std::printf("%d runs not made: this tool's own connection to the X server failed\n",
                    tally.tool_x_failures);
    // A program's failure first; then the tool's own.
    if (tally.clean != tally.runs)
        return 1;
    return tally.tool_x_failures ? 2 : 0;
}
