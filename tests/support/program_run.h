#pragma once
// Starting the real program under the X server, finding its window and closing it as a window
// manager would (WM_DELETE_WINDOW), and the profiles such runs use.

#include "support/test_paths.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

namespace program_run {

struct ProgramRun {
    // The driver's own connection to the X server failed: the program was never started, and
    // nothing below says anything about it.
    bool display_failed = false;
    int exit_code = -1; // -1: ended by a signal, or killed after it would not end
    bool window_seen = false;
    bool alive_after_linger = false;
    bool ended_by_signal = false;
    int signal = 0;    // the signal that ended it, when one did
    bool hung = false; // still running 15 s after the close
    // Of a hung run: it ended once another X event reached it, so its close had been waiting
    // unseen in its own event queue.
    bool ended_after_nudge = false;
    // Of a hung run that a later X event did not end: it ended at a second close.
    bool ended_after_second_close = false;
    QByteArray windows;         // of a hung run: the process's windows (id, name, whether viewable)
    qint64 exit_ms = -1;        // from the close sent to the process's end; -1 when none was sent
    qint64 window_gone_ms = -1; // from the close sent to its window's unmap; -1 when unseen
    QByteArray out;
    QByteArray err;
    QByteArray hang_stacks; // of a hung process, when gdb is there
};

// Starts `program` with `env` (in the folder `work_dir` when one is given: where a core file
// lands), waits (at most 20 s) for its window titled `title`, leaves it `linger_ms` (once its
// standard output holds `after_output` when that is given, which it may take up to 120 s to
// write), sends the close and waits up to 15 s for the process to end.
ProgramRun run_and_close(const char* title, const QProcessEnvironment& env,
                         const QString& program = test_paths::program(), int linger_ms = 300,
                         const QByteArray& after_output = QByteArray(),
                         const QString& work_dir = QString());

// Sends WM_DELETE_WINDOW to `window` from a connection of its own, as a window manager sends
// it. False: the X server was not reached.
bool send_close(unsigned long window);

// The environment of a program run with its own home folder `home` (its data folder under it,
// `data`, as XDG_DATA_HOME, and `runtime` as XDG_RUNTIME_DIR), on the X server, with debug output
// and without any sound server or sound device (the machines the runs are made on have none).
QProcessEnvironment own_home_environment(const QString& home, const QString& data,
                                         const QString& runtime);

// What the cells of a restored grid play: generated tones (no picture), or generated pictures.
enum class CellSources { Tones, Pictures };

// A profile under the data folder `data` (XDG_DATA_HOME) whose start-up action restores a 3x3
// multiview grid of nine generated streams.
bool write_nine_cell_restore(const QString& data, CellSources sources = CellSources::Tones);

// Whether a process's standard error holds what Xlib's default error handler prints before it
// ends the process.
bool has_xlib_default_error(const QByteArray& err);

} // namespace program_run
