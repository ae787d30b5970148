// From exec to a mapped window: the program with an empty profile against mpv given the
// program's video options (--force-window=yes --idle=yes), side by side on one X server, medians
// of five (needs an X server, xdotool and the mpv program).
#include "support/test_paths.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

// Milliseconds from the start of `args` to a visible window of its process; negative when
// none showed within 20 s.
double time_to_map(const QStringList& args, const QString& home) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        env.remove(QString::fromLatin1(name));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    const auto t0 = Clock::now();
    p.start(args.first(), args.mid(1));
    if (!p.waitForStarted(10000))
        return -1;
    const QString pid = QString::number(p.processId());
    double ms = -1;
    while (std::chrono::duration<double>(Clock::now() - t0).count() < 20) {
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--pid"), pid});
        search.waitForFinished(5000);
        if (!search.readAllStandardOutput().trimmed().isEmpty()) {
            ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            break;
        }
        ::usleep(5000);
    }
    p.kill();
    p.waitForFinished(5000);
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    for (const char* tool : {"mpv", "xdotool"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            std::fprintf(stderr, "needs %s (Debian package %s)\n", tool, tool);
            return 1;
        }
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "needs an X server (run under xvfb-run)\n");
        return 1;
    }
    const QStringList program{test_paths::program()};
    const QStringList mpv{QStringLiteral("mpv"),
                          QStringLiteral("--no-config"),
                          QStringLiteral("--force-window=yes"),
                          QStringLiteral("--idle=yes"),
                          QStringLiteral("--vo=gpu"),
                          QStringLiteral("--gpu-sw=yes"),
                          QStringLiteral("--hwdec=auto"),
                          QStringLiteral("--ao=null")};
    std::vector<double> prog_ms, mpv_ms;
    for (int round = 0; round < 5; ++round) {
        QTemporaryDir home; // an empty profile each time
        prog_ms.push_back(time_to_map(program, home.path()));
        mpv_ms.push_back(time_to_map(mpv, home.path()));
    }
    const double prog = median(prog_ms), ref = median(mpv_ms);
    const double ratio = ref > 0 && prog > 0 ? prog / ref : -1;
    std::printf("window mapped, empty profile: program median %.0f ms, mpv median %.0f ms: "
                "%.2fx (target <= 1.00x: %s)\n",
                prog, ref, ratio, ratio > 0 && ratio <= 1.0 ? "met" : "MISSED");
    return 0;
}
