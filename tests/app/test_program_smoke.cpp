// Starts the real program under the X server, finds its window and closes it like a window
// manager would (WM_DELETE_WINDOW), then checks how the process ended.
#include "support/test_paths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstring>

namespace {

// Depth-first search of the window tree for a window whose WM_NAME equals `title`.
Window find_window(Display* dpy, Window w, const char* title) {
    char* name = nullptr;
    if (XFetchName(dpy, w, &name) && name) {
        const bool match = std::strcmp(name, title) == 0;
        XFree(name);
        if (match)
            return w;
    }
    Window root_ret, parent_ret, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(dpy, w, &root_ret, &parent_ret, &children, &n))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < n && !found; ++i)
        found = find_window(dpy, children[i], title);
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
    QByteArray out;
};

ProgramRun run_and_close(const char* title, const QProcessEnvironment& env) {
    ProgramRun r;
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy)
        return r;
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(test_paths::program(), {});
    p.waitForStarted();
    QElapsedTimer t;
    t.start();
    Window w = 0;
    while (!w && t.elapsed() < 20000 && p.state() == QProcess::Running) {
        QThread::msleep(100);
        w = find_window(dpy, DefaultRootWindow(dpy), title);
    }
    r.window_seen = w != 0;
    if (w) {
        QThread::msleep(300);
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
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs an X server";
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
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_TRUE(r.out.contains("[DEBUG] [STARTUP]  language \"en\"")) << r.out.toStdString();
}

TEST_F(ProgramSmoke, MissingLibmpvShowsTheReportAndExitsWithOne) {
    // libmpv names that resolve to a library that is not libmpv
    QTemporaryDir libs;
    for (const char* name : {"libmpv.so.2", "libmpv.so.1", "libmpv.so"})
        ASSERT_TRUE(QFile::copy(QStringLiteral("/lib/x86_64-linux-gnu/libz.so.1"),
                                libs.filePath(QString::fromLatin1(name))));
    env.insert(QStringLiteral("LD_LIBRARY_PATH"), libs.path());
    const ProgramRun r = run_and_close("Installation Problem", env);
    EXPECT_TRUE(r.window_seen);
    EXPECT_EQ(r.exit_code, 1);
}

} // namespace
