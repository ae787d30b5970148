// Starts the real program under the X server, finds its window and closes it like a window
// manager would (WM_DELETE_WINDOW), then checks how the process ended.
#include "support/test_paths.h"
#include "support/x_server.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstring>

namespace {

// The process that owns window `w` (_NET_WM_PID), 0 when it does not say.
long window_pid(Display* dpy, Window w) {
    const Atom pid_atom = XInternAtom(dpy, "_NET_WM_PID", True);
    if (pid_atom == None)
        return 0;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(dpy, w, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                           &after, &data) == Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && items == 1)
            pid = *reinterpret_cast<long*>(data);
        XFree(data);
    }
    return pid;
}

// Depth-first search of the window tree for a window of process `pid` whose WM_NAME equals
// `title` (tests beside this one may show windows of the same title on the same screen).
Window find_window(Display* dpy, Window w, const char* title, long pid) {
    char* name = nullptr;
    if (XFetchName(dpy, w, &name) && name) {
        const bool match = std::strcmp(name, title) == 0;
        XFree(name);
        if (match && window_pid(dpy, w) == pid)
            return w;
    }
    Window root_ret, parent_ret, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(dpy, w, &root_ret, &parent_ret, &children, &n))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < n && !found; ++i)
        found = find_window(dpy, children[i], title, pid);
    if (children)
        XFree(children);
    return found;
}

void send_delete(Display* dpy, Window w) {
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, w, False, NoEventMask, &ev);
    XFlush(dpy);
}

struct ProgramRun {
    int exit_code = -1;
    bool window_seen = false;
    bool alive_after_linger = false;
    QByteArray out;
};

ProgramRun run_and_close(const char* title, const QProcessEnvironment& env,
                         const QString& program = test_paths::program(), int linger_ms = 300) {
    ProgramRun r;
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy)
        return r;
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, {});
    p.waitForStarted();
    QElapsedTimer t;
    t.start();
    Window w = 0;
    while (!w && t.elapsed() < 20000 && p.state() == QProcess::Running) {
        QThread::msleep(100);
        w = find_window(dpy, DefaultRootWindow(dpy), title, static_cast<long>(p.processId()));
    }
    r.window_seen = w != 0;
    if (w) {
        QThread::msleep(static_cast<unsigned long>(linger_ms));
        r.alive_after_linger = p.state() == QProcess::Running;
        send_delete(dpy, w);
    }
    if (!p.waitForFinished(15000)) {
        p.kill();
        p.waitForFinished();
    }
    r.exit_code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    XCloseDisplay(dpy);
    return r;
}

class ProgramSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_OR_FAIL_IN_CI(x_server::missing_display());
        env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("DANETH_DEBUG"), QStringLiteral("1"));
        env.insert(QStringLiteral("HTTPS_PROXY"), QStringLiteral("http://u:p@127.0.0.1:9"));
    }
    QTemporaryDir home;
    QProcessEnvironment env;
};

TEST_F(ProgramSmoke, StartsShowsItsWindowAndQuitsCleanly) {
    // a damaged configuration file must not stop the start
    QDir().mkpath(home.path() + QStringLiteral("/.local/share/TarnelPlayer"));
    QFile cfg(home.path() + QStringLiteral("/.local/share/TarnelPlayer/config.json"));
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    cfg.write("{\"language\": [");
    cfg.close();
    const ProgramRun r = run_and_close("Daneth Player", env);
    EXPECT_TRUE(r.window_seen);
    EXPECT_EQ(r.exit_code, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("[DEBUG] [STARTUP]  language \"en\"")) << r.out.toStdString();
}

TEST_F(ProgramSmoke, MissingLibmpvShowsTheReportAndExitsWithOne) {
    // libmpv names that resolve to a library that is not libmpv
    const QString zlib = test_paths::shared_library_file("libz.so.1");
    ASSERT_FALSE(zlib.isEmpty());
    QTemporaryDir libs;
    for (const char* name : {"libmpv.so.2", "libmpv.so.1", "libmpv.so"})
        ASSERT_TRUE(QFile::copy(zlib, libs.filePath(QString::fromLatin1(name))));
    env.insert(QStringLiteral("LD_LIBRARY_PATH"), libs.path());
    const ProgramRun r = run_and_close("Installation Problem", env);
    EXPECT_TRUE(r.window_seen);
    EXPECT_EQ(r.exit_code, 1);
}

// The installed copy, started through the link in bin/, finds its resources and translations
// under the prefix; the desktop file has the name start-up gives and names the installed icon.
TEST_F(ProgramSmoke, InstalledCopyFindsItsFilesUnderThePrefix) {
    QTemporaryDir prefix;
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(CMAKE_COMMAND),
                  {QStringLiteral("--install"), test_paths::build_dir(), QStringLiteral("--prefix"),
                   prefix.path()});
    ASSERT_TRUE(install.waitForFinished(60000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();

    const QDir root(prefix.path());
    const QFileInfo link(root.filePath(QStringLiteral("bin/daneth-player")));
    ASSERT_TRUE(link.isSymLink());
    EXPECT_EQ(QFileInfo(link.symLinkTarget()).canonicalFilePath(),
              QFileInfo(root.filePath(QStringLiteral("lib/daneth-player/daneth-player")))
                  .canonicalFilePath());
    for (const char* file : {"lib/daneth-player/src/resources/icons/app.png",
                             "lib/daneth-player/src/resources/watermark.gif",
                             "lib/daneth-player/translations/daneth_de.qm",
                             "share/icons/hicolor/256x256/apps/daneth-player.png"})
        EXPECT_TRUE(QFileInfo::exists(root.filePath(QString::fromLatin1(file)))) << file;
    QFile desktop(root.filePath(QStringLiteral("share/applications/daneth-player.desktop")));
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    const QByteArray entry = desktop.readAll();
    EXPECT_TRUE(entry.contains("\nExec=daneth-player\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("\nIcon=daneth-player\n")) << entry.toStdString();

    const ProgramRun r = run_and_close("Daneth Player", env, link.filePath());
    EXPECT_TRUE(r.window_seen);
    EXPECT_EQ(r.exit_code, 0);
    // The player widget found the default watermark among the installed resources.
    EXPECT_TRUE(r.out.contains(") (default)")) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains("Watermark image not found")) << r.out.toStdString();
}

// Nine cells start at once as the start-up action on a desktop with no sound server and no
// sound card: the program stays up and closes cleanly.
TEST_F(ProgramSmoke, NineCellsWithoutASoundServerAsTheStartUpAction) {
    QTemporaryDir runtime; // no PulseAudio or PipeWire socket in it
    const QString alsa = home.filePath(QStringLiteral("asound-none.conf"));
    QFile none(alsa);
    ASSERT_TRUE(none.open(QIODevice::WriteOnly)); // no devices at all
    none.close();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/pulse"));
    env.insert(QStringLiteral("ALSA_CONFIG_PATH"), alsa);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    const QString dir = home.filePath(QStringLiteral("data/TarnelPlayer"));
    ASSERT_TRUE(QDir().mkpath(dir));
    QByteArray streams;
    for (int i = 0; i < 9; ++i)
        streams += QByteArray(i ? "," : "") +
                   "{\"url\":\"av://lavfi:sine=frequency=" + QByteArray::number(300 + 40 * i) +
                   "\",\"name\":\"S" + QByteArray::number(i) + "\",\"logo\":\"\"}";
    QFile config(QDir(dir).filePath(QStringLiteral("config.json")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("{\"startupAction\":\"lastMultiView\",\"lastMultiView\":{\"layout_id\":\"3x3\","
                 "\"streams\":[" +
                 streams + "],\"active_cell\":0}}");
    config.close();
    const ProgramRun r = run_and_close("Daneth Player", env, test_paths::program(), 6000);
    ASSERT_TRUE(r.window_seen);
    EXPECT_TRUE(r.out.contains("Started 9 players")) << r.out.right(3000).toStdString();
    EXPECT_TRUE(r.alive_after_linger);
    EXPECT_EQ(r.exit_code, 0) << r.out.right(3000).toStdString();
}

} // namespace
