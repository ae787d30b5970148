// The nine-cell multiview restore, started and closed again and again by the window manager's
// close message, several programs at once on one X server: every run must show its window, stay
// up, and end with exit code 0, with no sanitizer report, nothing Xlib's default error handler
// prints and no X error met at all; runs that ended more than 3 s after the close are counted
// too. Not part of the test run (scripts/stress_multiview.sh
// runs it).
//
//   stress_nine_cells [program] [rounds] [programs at once] [folder for failed runs' output]
//                     [ms up before the close] [tones|pictures]
#include "support/program_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct Tally {
    std::mutex mutex;
    int runs = 0, clean = 0, by_signal = 0, sanitizer = 0, hung = 0, other = 0;
    int boxed = 0; // did not end at close: a message box of its own (a failure it reports) waits
    int xlib_exit = 0;           // Xlib's default error handler ended it
    int x_error = 0;             // ended cleanly, but an X error reached the program's handler
    int slow_exit = 0;           // clean, but ended more than 3 s after the close
    int incomplete = 0;          // clean, but the grid had not all its players when closed
    std::vector<qint64> exit_ms; // of every run that ended after its close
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
    const program_run::ProgramRun r =
        program_run::run_and_close("Daneth Player", env, settings.program, settings.linger_ms);
    const bool report = sanitizer_report(r.err);
    const bool xlib =
        program_run::has_xlib_default_error(r.err) || destroyed_from_another_thread(r.err);
    // A modal box blocks the window, whose close is then ignored: not a hang, but still no
    // clean run (a full disk makes the settings' save fail, and the box says so).
    const bool box = r.hung && r.hang_stacks.contains("QDialog::exec");
    // The program's own handler writes a debug line for each X error it is given.
    const bool x_error = r.out.contains("[X11] X error ignored");
    const bool clean =
        r.window_seen && r.alive_after_linger && r.exit_code == 0 && !report && !xlib && !x_error;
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
    const char* what = box                 ? "a message box waits at close"
                       : r.hung            ? "hung at close"
                       : r.ended_by_signal ? "ended by a signal"
                       : report            ? "sanitizer report"
                       : xlib              ? "ended by Xlib's default error handler"
                       : x_error           ? "met an X error"
                                           : "other failure";
    ++(box                 ? tally.boxed
       : r.hung            ? tally.hung
       : r.ended_by_signal ? tally.by_signal
       : report            ? tally.sanitizer
       : xlib              ? tally.xlib_exit
       : x_error           ? tally.x_error
                           : tally.other);
    std::printf("round %d program %d: %s (exit %d, window %d, up before the close %d, ended "
                "%lld ms after it)\n",
                round, slot, what, r.exit_code, r.window_seen, r.alive_after_linger,
                static_cast<long long>(r.exit_ms));
    std::fflush(stdout);
    if (!settings.keep.isEmpty()) {
        QFile f(QDir(settings.keep)
                    .filePath(QStringLiteral("round%1-program%2.txt").arg(round).arg(slot)));
        if (f.open(QIODevice::WriteOnly))
            f.write("--- stdout (end)\n" + r.out.right(20000) + "\n--- stderr\n" + r.err +
                    "\n--- threads of the hung process\n" + r.hang_stacks);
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
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "needs an X server (run under xvfb-run)\n");
        return 2;
    }
    Tally tally;
    for (int round = 1; round <= rounds; ++round) {
        std::vector<std::thread> programs;
        for (int slot = 1; slot <= at_once; ++slot)
            programs.emplace_back(one_run, std::cref(settings), round, slot, std::ref(tally));
        for (std::thread& t : programs)
            t.join();
        if (round % 10 == 0) {
            std::lock_guard lock(tally.mutex);
            std::printf("after %d rounds: %d runs, %d clean\n", round, tally.runs, tally.clean);
            std::fflush(stdout);
        }
    }
    std::printf("%s: %d rounds x %d programs = %d runs: %d clean, %d ended by a signal, %d with a "
                "sanitizer report, %d ended by Xlib's default error handler, %d met an X error, "
                "%d hung at close, %d kept open by a message box, %d other failures (of the clean "
                "runs, %d had not "
                "all nine players when closed and %d ended more than 3 s after the close); end "
                "after the close: %s\n",
                qPrintable(settings.program), rounds, at_once, tally.runs, tally.clean,
                tally.by_signal, tally.sanitizer, tally.xlib_exit, tally.x_error, tally.hung,
                tally.boxed, tally.other, tally.incomplete, tally.slow_exit,
                exit_figures(tally.exit_ms).constData());
    return tally.clean == tally.runs ? 0 : 1;
}
