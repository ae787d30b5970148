// The nine-cell multiview restore, started and closed again and again, several programs at once
// on one X server: every run must show its window, stay up, and end cleanly with no sanitizer
// report. Not part of the test run (scripts/stress_multiview.sh runs it).
//
//   stress_nine_cells [program] [rounds] [programs at once] [folder for failed runs' output]
#include "support/program_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
    int incomplete = 0; // clean, but the grid had not all its players after 6 s
};

bool sanitizer_report(const QByteArray& err) {
    return err.contains("ERROR: AddressSanitizer") || err.contains("runtime error:") ||
           err.contains("ERROR: LeakSanitizer") || err.contains("WARNING: ThreadSanitizer");
}

void one_run(const QString& program, int round, int slot, const QString& keep, Tally& tally) {
    QTemporaryDir home;
    QTemporaryDir runtime; // no PulseAudio or PipeWire socket in it
    const QString alsa = QDir(home.path()).filePath(QStringLiteral("asound-none.conf"));
    QFile none(alsa);
    none.open(QIODevice::WriteOnly); // no sound devices at all
    none.close();
    const QString data = QDir(home.path()).filePath(QStringLiteral("data"));
    program_run::write_nine_cell_restore(data);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/pulse"));
    env.insert(QStringLiteral("ALSA_CONFIG_PATH"), alsa);
    env.insert(QStringLiteral("DANETH_DEBUG"), QStringLiteral("1"));
    if (!env.contains(QStringLiteral("ASAN_OPTIONS")))
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   QStringLiteral("detect_leaks=0:abort_on_error=0:halt_on_error=1:"
                                  "detect_stack_use_after_return=0"));
    if (!env.contains(QStringLiteral("UBSAN_OPTIONS")))
        env.insert(QStringLiteral("UBSAN_OPTIONS"),
                   QStringLiteral("print_stacktrace=1:halt_on_error=1"));
    const program_run::ProgramRun r =
        program_run::run_and_close("Daneth Player", env, program, 6000);
    const bool report = sanitizer_report(r.err);
    // A modal box blocks the window, whose close is then ignored: not a hang, but still no
    // clean run (a full disk makes the settings' save fail, and the box says so).
    const bool box = r.hung && r.hang_stacks.contains("QDialog::exec");
    const bool clean = r.window_seen && r.alive_after_linger && r.exit_code == 0 && !report;
    std::lock_guard lock(tally.mutex);
    ++tally.runs;
    if (clean) {
        ++tally.clean;
        if (!r.out.contains("Started 9 players"))
            ++tally.incomplete;
        return;
    }
    const char* what = box                 ? "a message box waits at close"
                       : r.hung            ? "hung at close"
                       : r.ended_by_signal ? "ended by a signal"
                       : report            ? "sanitizer report"
                                           : "other failure";
    ++(box                 ? tally.boxed
       : r.hung            ? tally.hung
       : r.ended_by_signal ? tally.by_signal
       : report            ? tally.sanitizer
                           : tally.other);
    std::printf("round %d program %d: %s (exit %d, window %d, up after 6 s %d)\n", round, slot,
                what, r.exit_code, r.window_seen, r.alive_after_linger);
    std::fflush(stdout);
    if (!keep.isEmpty()) {
        QFile f(QDir(keep).filePath(QStringLiteral("round%1-program%2.txt").arg(round).arg(slot)));
        if (f.open(QIODevice::WriteOnly))
            f.write("--- stdout (end)\n" + r.out.right(20000) + "\n--- stderr\n" + r.err +
                    "\n--- threads of the hung process\n" + r.hang_stacks);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString program = args.value(1, test_paths::program());
    const int rounds = args.value(2, QStringLiteral("100")).toInt();
    const int at_once = args.value(3, QStringLiteral("3")).toInt();
    const QString keep = args.value(4);
    if (!keep.isEmpty())
        QDir().mkpath(keep);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "needs an X server (run under xvfb-run)\n");
        return 2;
    }
    Tally tally;
    for (int round = 1; round <= rounds; ++round) {
        std::vector<std::thread> programs;
        for (int slot = 1; slot <= at_once; ++slot)
            programs.emplace_back(one_run, program, round, slot, keep, std::ref(tally));
        for (std::thread& t : programs)
            t.join();
        if (round % 10 == 0) {
            std::lock_guard lock(tally.mutex);
            std::printf("after %d rounds: %d runs, %d clean\n", round, tally.runs, tally.clean);
            std::fflush(stdout);
        }
    }
    std::printf("%s: %d rounds x %d programs = %d runs: %d clean, %d ended by a signal, %d with a "
                "sanitizer report, %d hung at close, %d kept open by a message box, %d other "
                "failures (%d clean runs had not all nine players after 6 s)\n",
                qPrintable(program), rounds, at_once, tally.runs, tally.clean, tally.by_signal,
                tally.sanitizer, tally.hung, tally.boxed, tally.other, tally.incomplete);
    return tally.clean == tally.runs ? 0 : 1;
}
