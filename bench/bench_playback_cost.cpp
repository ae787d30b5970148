// What playing costs the program against mpv with the same video options, side by side in one
// run: the CPU time and resident memory of the program's process while one progressive 1080p
// stream plays in the main window, and while 4 and 9 play in multiview, against as many mpv
// processes playing the same file (needs an X server and the mpv program).
//
//   bench_playback_cost                   the comparison
//   bench_playback_cost --window F N      (child) the main window playing F in N players
#include "mainwindow/mainwindow.h"
#include "multiview/multiview_cell.h"
#include "multiview/multiview_widget.h"
#include "platform/runtime.h"
#include "support/fake_prompter.h"
#include "support/test_media.h"
#include "video/mpv_widget.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Together with the measuring time this makes 14 s, well inside the 60 s test file, so playback
// has not reached the end of the file when the last sample is taken.
constexpr int WARMUP_S = 4;
constexpr int MEASURE_S = 10;

// The child: the window plays the file in its main player (one) or in a multiview grid.
int run_window(int argc, char** argv, const QString& file, int players) {
    // HOME is replaced before anything below looks up a path, so what is derived from it lands in
    // this empty folder.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    runtime::prepare_process(); // as the program prepares itself
    runtime::use_c_numeric_locale();
    QApplication app(argc, argv);
    // Declared before the window, so it is in place while the window is built and still there
    // while it is destroyed.
    FakePrompter fake;
    FakePrompter::Installed installed(fake);
    MainWindow w;
    w.setGeometry(0, 0, 1280, 760);
    w.show();
    (void)QTest::qWaitForWindowExposed(&w);
    // std::atoi in main gives 0 for text that is no number, which lands here too.
    if (players <= 1) {
        w._play_channel(file, QStringLiteral("Cost probe"));
    } else {
        // Every cell gets the same file but decodes it for itself, which matches one mpv process
        // per player.
        Json streams = Json::array();
        for (int i = 0; i < players; ++i)
            streams.push_back({{"url", file.toStdString()},
                               {"name", "Cell " + std::to_string(i + 1)},
                               {"logo", ""}});
        const Json state = {
            {"layout_id", players <= 4 ? "2x2" : "3x3"}, {"streams", streams}, {"active_cell", 0}};
        w._restore_multiview_state(state);
    }
    // The size each player draws at, which the mpv processes are given.
    QTest::qWait(200);
    // Without a multiview cell this falls back to the main player. The first cell stands for the
    // whole grid, as one size is handed to each mpv process.
    const QWidget* video =
        players <= 1 || !w.multiview_widget || w.multiview_widget->cells.isEmpty()
            ? static_cast<QWidget*>(w.videoWidget)
            : w.multiview_widget->cells.first()->player_widget;
    // The parent blocks until it reads this line and takes the size from between the space and the
    // newline. Stdout is a pipe there and so fully buffered: without the flush the text would stay
    // in the buffer while exec() runs.
    std::printf("READY %dx%d\n", video->width(), video->height());
    std::fflush(stdout);
    return app.exec(); // ended by the parent
}

struct Sample {
    // User plus system time since the process started, so only the difference of two samples says
    // anything about a period.
    double cpu_s = 0;
    long long rss_kb = 0;
};

// Reads one process from /proc, all its threads included. What cannot be read stays 0, so a
// process that has ended adds no memory to the sum.
Sample sample(pid_t pid) {
    Sample s;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray text = stat.readAll();
        // The process name stands in parentheses and may itself hold spaces or a ')', so the split
        // starts after the last one. f[0] is then the third field of the line, and f[11] and f[12]
        // are the user and system ticks. At 100 ticks a second, 250 and 50 give 3.0 s.
        const QList<QByteArray> f = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (f.size() > 12)
            s.cpu_s = static_cast<double>(f[11].toLongLong() + f[12].toLongLong()) /
                      static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                s.rss_kb = line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return s;
}

// Starts a program and returns its pid, or -1 when the pipe or the fork fails. With ready_fd the
// child's stdout goes into a pipe whose read end the caller must close; with null it shares this
// process's stdout. A program that cannot be executed still yields a pid, and its child exits with
// 127.
pid_t spawn(const std::vector<std::string>& args, int* ready_fd) {
    int pipefd[2] = {-1, -1};
    if (ready_fd && ::pipe(pipefd) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (ready_fd) {
            ::dup2(pipefd[1], STDOUT_FILENO);
            ::close(pipefd[0]);
        }
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        // execvp needs the closing null. _exit skips the exit handlers and the stdio buffers
        // copied by the fork, which would otherwise print the parent's pending text a second time.
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    // The parent must give up its write end: otherwise read() would never see the end of the pipe
    // when the child dies before its READY line.
    if (ready_fd) {
        ::close(pipefd[1]);
        *ready_fd = pipefd[0];
    }
    return pid;
}

void stop(const std::vector<pid_t>& pids) {
    for (pid_t p : pids)
        ::kill(p, SIGKILL);
    // Waiting reaps the children, so that none is left over when the next measurement begins.
    for (pid_t p : pids)
        ::waitpid(p, nullptr, 0);
}

// CPU seconds per second and resident memory (MB) of the processes over the measuring window.
std::pair<double, double> measure(const std::vector<pid_t>& pids) {
    std::this_thread::sleep_for(std::chrono::seconds(WARMUP_S));
    double cpu0 = 0;
    for (pid_t p : pids)
        cpu0 += sample(p).cpu_s;
    std::this_thread::sleep_for(std::chrono::seconds(MEASURE_S));
    double cpu1 = 0;
    long long rss = 0;
    for (pid_t p : pids) {
        const Sample s = sample(p);
        cpu1 += s.cpu_s;
        rss += s.rss_kb;
    }
    // Four processes going from 8 to 20 CPU seconds in total give 12 / 10 = 1.2. The memory is the
    // sum at the end of the window, where pages shared between processes count once for each.
    return {(cpu1 - cpu0) / MEASURE_S, static_cast<double>(rss) / 1024};
}

// The program's cost, and the size its players draw at ("WxH").
std::pair<double, double> program_cost(const std::string& self, const QString& file, int players,
                                       std::string& size) {
    int ready = -1;
    const pid_t pid =
        spawn({self, "--window", file.toStdString(), std::to_string(players)}, &ready);
    // On failure the size keeps the caller's value, so mpv still gets a usable geometry.
    if (pid <= 0)
        return {-1, -1};
    char buf[64] = {};
    const ssize_t n = ::read(ready, buf, sizeof buf - 1); // READY WxH once the players started
    ::close(ready);
    // The child ended before it was ready; it still has to be reaped.
    if (n <= 0) {
        stop({pid});
        return {-1, -1};
    }
    const std::string line(buf, static_cast<size_t>(n));
    const size_t at = line.find(' ');
    // In "READY 1280x720\n" the space is at 5 and the newline at 14, so 14 - 5 - 1 = 8 characters
    // are taken.
    size = at == std::string::npos ? std::string() : line.substr(at + 1, line.find('\n') - at - 1);
    const auto cost = measure({pid});
    stop({pid});
    return cost;
}

std::pair<double, double> mpv_cost(const QString& file, int players, bool deinterlace,
                                   const std::string& size) {
    std::vector<pid_t> pids;
    for (int i = 0; i < players; ++i) {
        std::vector<std::string> args = {"mpv",        "--no-config",        "--really-quiet",
                                         "--vo=gpu",   "--gpu-sw=yes",       "--hwdec=auto",
                                         "--ao=null",  "--keep-open=yes",    "--osc=no",
                                         "--loop=inf", "--force-window=yes", "--geometry=" + size};
        if (deinterlace)
            args.push_back("--deinterlace=yes");
        args.push_back(file.toStdString());
        // mpv sends no ready line; its start-up has to fit into the warm-up.
        pids.push_back(spawn(args, nullptr));
    }
    const auto cost = measure(pids);
    stop(pids);
    return cost;
}

const char* verdict(bool met) {
    return met ? "met" : "MISSED";
}

} // namespace

int main(int argc, char** argv) {
    // Handled before the QCoreApplication below, since the child creates its own QApplication and
    // a process may hold only one.
    if (argc == 4 && std::string(argv[1]) == "--window")
        return run_window(argc, argv, QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    if (QStandardPaths::findExecutable(QStringLiteral("mpv")).isEmpty()) {
        std::fprintf(stderr, "needs the mpv program (Debian package mpv) to compare with\n");
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "needs an X server (run under xvfb-run)\n");
        return 1;
    }
    // Qt keeps a reference to this count, so it must live as long as the application object.
    int qargc = 1;
    QCoreApplication app(qargc, argv); // for the media cache's paths
    const QString file = test_media::make(
        QStringLiteral("cost_1080p25.ts"),
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("testsrc2=size=1920x1080:rate=25"), QStringLiteral("-t"),
         QStringLiteral("60"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
         QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
         QStringLiteral("veryfast"), QStringLiteral("-b:v"), QStringLiteral("6M")});
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    std::printf("progressive 1080p, 25 fps, H.264; %d s warm-up, %d s measured; the program's "
                "options against mpv --vo=gpu --gpu-sw=yes --hwdec=auto\n",
                WARMUP_S, MEASURE_S);
    for (int players : {1, 4, 9}) {
        std::string size = "1280x720";
        // The program runs first because mpv needs its player size, and is stopped before mpv
        // starts, so the two never compete for the processor.
        const auto [prog_cpu, prog_rss] = program_cost(self, file, players, size);
        const auto [mpv_cpu, mpv_rss] = mpv_cost(file, players, false, size);
        // A failed run makes this ratio negative, which the test for > 0 below turns into MISSED.
        // 0.42 against 0.40 gives 1.05 and is met.
        const double cpu_ratio = mpv_cpu > 0 ? prog_cpu / mpv_cpu : -1;
        std::printf("%d player(s) at %s: program %.2f CPU-s/s, %.0f MB; %d mpv: %.2f CPU-s/s, "
                    "%.0f MB; CPU %.2fx (target <= 1.10x: %s)",
                    players, size.c_str(), prog_cpu, prog_rss, players, mpv_cpu, mpv_rss, cpu_ratio,
                    verdict(cpu_ratio > 0 && cpu_ratio <= 1.10));
        // Only one process against one compares like with like: several mpv processes count their
        // shared pages several times.
        if (players == 1) {
            const double rss_ratio = mpv_rss > 0 ? prog_rss / mpv_rss : -1;
            std::printf(", memory %.2fx (target <= 1.10x: %s)", rss_ratio,
                        verdict(rss_ratio > 0 && rss_ratio <= 1.10));
        }
        std::printf("\n");
        if (players == 1) {
            const auto [deint_cpu, deint_rss] = mpv_cost(file, 1, true, size);
            std::printf("  for reference, mpv --deinterlace=yes: %.2f CPU-s/s, %.0f MB\n",
                        deint_cpu, deint_rss);
        }
        // Shows the round at once when stdout is redirected, and leaves the buffer empty before
        // the next fork.
        std::fflush(stdout);
    }
    return 0;
}
