// From the window manager's close message (WM_DELETE_WINDOW) to the end of the program's
// process, one program at a time on the X server (needs one: run under xvfb-run): the idle
// window, one stream playing in the main player, and a restored 3x3 grid of generated pictures.
// Per case the window's unmap and the process's end after the close (median and slowest, in
// ms), how many ended within 3 s, and the runs that ended otherwise than with exit code 0 or
// with the message of Xlib's default error handler.
//
//   bench_close_exit [program] [rounds per case, default 20]
#include "support/program_run.h"
#include "support/test_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr qint64 BOUND_MS = 3000;

struct Case {
    const char* name;
    // Writes the profile under the data folder (XDG_DATA_HOME); false when it could not.
    std::function<bool(const QString& data)> profile;
    // Written by the program once it is where the case closes it; empty for none.
    QByteArray ready_output;
    int linger_ms;
};

bool write_config(const QString& data, const QByteArray& record) {
    const QString dir = QDir(data).filePath(QStringLiteral("TarnelPlayer"));
    QFile config(QDir(dir).filePath(QStringLiteral("config.json")));
    return QDir().mkpath(dir) && config.open(QIODevice::WriteOnly) &&
           config.write(record) == record.size();
}

QByteArray figures(std::vector<qint64> ms) {
    if (ms.empty())
        return "none";
    std::sort(ms.begin(), ms.end());
    return "median " + QByteArray::number(ms[ms.size() / 2]) + ", slowest " +
           QByteArray::number(ms.back());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString program = args.value(1, test_paths::program());
    const int rounds = args.value(2, QStringLiteral("20")).toInt();
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "needs an X server (run under xvfb-run)\n");
        return 2;
    }
    const Case cases[] = {
        {"idle window", [](const QString& data) { return write_config(data, "{}"); }, {}, 4000},
        {"one stream playing",
         [](const QString& data) {
             return write_config(data, "{\"startupAction\":\"lastChannel\",\"lastChannel\":"
                                       "{\"name\":\"T\",\"url\":\"av://lavfi:testsrc=size="
                                       "640x360:rate=25\"}}");
         },
         "mpv playback started", 3000},
        {"3x3 grid of pictures",
         [](const QString& data) {
             return program_run::write_nine_cell_restore(data, program_run::CellSources::Pictures);
         },
         "Started 9 players", 3000},
    };
    int failed = 0;
    for (const Case& c : cases) {
        std::vector<qint64> gone, ended;
        int within = 0, bad_exit = 0, xlib = 0, unseen = 0;
        for (int round = 0; round < rounds; ++round) {
            QTemporaryDir home;
            QTemporaryDir runtime; // no sound server in it
            const QString data = QDir(home.path()).filePath(QStringLiteral("data"));
            if (!c.profile(data)) {
                std::fprintf(stderr, "could not write the profile\n");
                return 2;
            }
            const program_run::ProgramRun r = program_run::run_and_close(
                "Daneth Player",
                program_run::own_home_environment(home.path(), data, runtime.path()), program,
                c.linger_ms, c.ready_output);
            if (!r.window_seen || r.exit_ms < 0 ||
                (!c.ready_output.isEmpty() && !r.out.contains(c.ready_output))) {
                ++unseen;
                std::printf("  %s, run %d not measured: window %s, %s\n", c.name, round + 1,
                            r.window_seen ? "seen" : "never seen",
                            r.hung          ? "still running 15 s after the close"
                            : r.exit_ms < 0 ? "ended before the close"
                                            : "not where the case closes it");
                continue;
            }
            if (r.window_gone_ms >= 0)
                gone.push_back(r.window_gone_ms);
            ended.push_back(r.exit_ms);
            within += r.exit_ms <= BOUND_MS;
            bad_exit += r.exit_code != 0;
            xlib += program_run::has_xlib_default_error(r.err);
        }
        std::printf("%-22s %d closes: window gone after %s ms; process ended after %s ms; "
                    "%d of %d within %lld ms; %d exit code other than 0, %d Xlib default "
                    "handler's message, %d runs not measured\n",
                    c.name, static_cast<int>(ended.size()), figures(gone).constData(),
                    figures(ended).constData(), within, static_cast<int>(ended.size()),
                    static_cast<long long>(BOUND_MS), bad_exit, xlib, unseen);
        std::fflush(stdout);
        failed += bad_exit + xlib + unseen + static_cast<int>(ended.size()) - within;
    }
    return failed == 0 ? 0 : 1;
}
