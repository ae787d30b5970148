#include "support/program_run.h"

#include "platform/x11_errors.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <atomic>
#include <cstring>

namespace program_run {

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

// One line for each window of process `pid` below `w` that has a name: its id, its name,
// whether it is viewable, and whether it is `closed` (the one the close was sent to).
QByteArray describe_windows(Display* dpy, Window w, long pid, Window closed) {
    QByteArray out;
    char* name = nullptr;
    if (XFetchName(dpy, w, &name) && name) {
        if (window_pid(dpy, w) == pid) {
            XWindowAttributes wa{};
            const bool viewable = XGetWindowAttributes(dpy, w, &wa) && wa.map_state == IsViewable;
            out += "0x" + QByteArray::number(static_cast<qulonglong>(w), 16) + " \"" + name + "\"" +
                   (viewable ? " viewable" : " not viewable") +
                   (w == closed ? " (the close went here)" : "") + "\n";
        }
        XFree(name);
    }
    Window root_ret, parent_ret, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(dpy, w, &root_ret, &parent_ret, &children, &n))
        return out;
    for (unsigned int i = 0; i < n; ++i)
        out += describe_windows(dpy, children[i], pid, closed);
    if (children)
        XFree(children);
    return out;
}

// A window that is gone answers as unmapped.
bool window_viewable(Display* dpy, Window w) {
    XWindowAttributes wa{};
    return XGetWindowAttributes(dpy, w, &wa) != 0 && wa.map_state == IsViewable;
}

} // namespace

bool send_close(unsigned long window) {
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy)
        return false;
    send_delete(dpy, window);
    XSync(dpy, False);
    XCloseDisplay(dpy);
    return true;
}

ProgramRun run_and_close(const char* title, const QProcessEnvironment& env, const QString& program,
                         int linger_ms, const QByteArray& after_output, const QString& work_dir) {
    ProgramRun r;
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        r.display_failed = true;
        return r;
    }
    // The windows looked at here may go at any moment: a request about one that went fails
    // here, and is no error of the process.
    static std::atomic<int> gone_windows{0};
    x11_errors::keep_errors_on(dpy, gone_windows);
    QProcess p;
    p.setProcessEnvironment(env);
    // A program named by a relative path is the caller's, not one in the run's own folder.
    QString started = program;
    if (!work_dir.isEmpty()) {
        p.setWorkingDirectory(work_dir);
        if (program.contains(u'/'))
            started = QFileInfo(program).absoluteFilePath();
    }
    p.start(started, {});
    p.waitForStarted();
    QElapsedTimer t;
    t.start();
    Window w = 0;
    while (!w && t.elapsed() < 20000 && p.state() == QProcess::Running) {
        QThread::msleep(100);
        w = find_window(dpy, DefaultRootWindow(dpy), title, static_cast<long>(p.processId()));
    }
    r.window_seen = w != 0;
    if (w && !after_output.isEmpty()) {
        QElapsedTimer waiting;
        waiting.start();
        while (!r.out.contains(after_output) && waiting.elapsed() < 120000 &&
               p.state() == QProcess::Running) {
            p.waitForReadyRead(100);
            r.out += p.readAllStandardOutput();
        }
    }
    QElapsedTimer closing;
    if (w) {
        QThread::msleep(static_cast<unsigned long>(linger_ms));
        r.alive_after_linger = p.state() == QProcess::Running;
        send_delete(dpy, w);
        closing.start();
    }
    bool finished = false;
    if (closing.isValid()) {
        // The window's unmap, then the process's end.
        while (!finished && closing.elapsed() < 15000) {
            if (r.window_gone_ms < 0 && !window_viewable(dpy, w))
                r.window_gone_ms = closing.elapsed();
            finished = p.waitForFinished(10);
        }
        if (finished)
            r.exit_ms = closing.elapsed();
    } else {
        finished = p.waitForFinished(15000);
    }
    if (!finished) {
        r.hung = p.state() == QProcess::Running;
        if (r.hung && !QStandardPaths::findExecutable(QStringLiteral("gdb")).isEmpty()) {
            // Where each thread waits, for the report; what may hold the window's close back;
            // and what the program's own window holds, when it is the player's.
            QStringList args = {QStringLiteral("-p"),
                                QString::number(p.processId()),
                                QStringLiteral("-batch"),
                                QStringLiteral("-ex"),
                                QStringLiteral("thread apply all bt"),
                                QStringLiteral("-ex"),
                                QStringLiteral("thread 1")};
            QStringList prints = {QStringLiteral("(void*)'QGuiApplication::modalWindow()'()"),
                                  QStringLiteral("(void*)'QApplication::activePopupWidget()'()")};
            const QString window =
                QStringLiteral("((MainWindow*)'QWidget::find(unsigned long long)'(%1))->")
                    .arg(static_cast<qulonglong>(w));
            if (w)
                for (const char* field :
                     {"_close_held", "multiview_active", "_multiview->_transition_active",
                      "_cfg->_config_closing"})
                    prints << window + QString::fromLatin1(field);
            for (const QString& expression : prints)
                args << QStringLiteral("-ex") << QStringLiteral("print ") + expression;
            QProcess gdb;
            gdb.setProcessChannelMode(QProcess::MergedChannels);
            gdb.start(QStringLiteral("gdb"), args);
            gdb.waitForFinished(120000);
            r.hang_stacks = gdb.readAll();
        }
        // Any later event from the X server wakes the program's event loop: a close that was
        // waiting there unseen is then acted on.
        if (r.hung && w) {
            const Atom nudge = XInternAtom(dpy, "_DANETH_RUN_NUDGE", False);
            const long value = 1;
            XChangeProperty(dpy, w, nudge, XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&value), 1);
            XFlush(dpy);
            r.ended_after_nudge = p.waitForFinished(5000);
            if (!r.ended_after_nudge) {
                r.windows = describe_windows(dpy, DefaultRootWindow(dpy),
                                             static_cast<long>(p.processId()), w);
                send_delete(dpy, w);
                r.ended_after_second_close = p.waitForFinished(5000);
            }
        }
        if (!r.ended_after_nudge && !r.ended_after_second_close) {
            p.kill();
            p.waitForFinished();
        }
    }
    r.ended_by_signal = !r.hung && p.exitStatus() == QProcess::CrashExit;
    // On a crash exit QProcess's exit code holds the signal's number.
    if (r.ended_by_signal)
        r.signal = p.exitCode();
    r.exit_code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out += p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    XCloseDisplay(dpy);
    return r;
}

QProcessEnvironment own_home_environment(const QString& home, const QString& data,
                                         const QString& runtime) {
    const QString alsa = QDir(home).filePath(QStringLiteral("asound-none.conf"));
    QFile none(alsa);
    none.open(QIODevice::WriteOnly); // no sound devices at all
    none.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/pulse"));
    env.insert(QStringLiteral("ALSA_CONFIG_PATH"), alsa);
    env.insert(QStringLiteral("DANETH_DEBUG"), QStringLiteral("1"));
    return env;
}

bool write_nine_cell_restore(const QString& data, CellSources sources) {
    const QString dir = QDir(data).filePath(QStringLiteral("TarnelPlayer"));
    if (!QDir().mkpath(dir))
        return false;
    QByteArray streams;
    for (int i = 0; i < 9; ++i) {
        const QByteArray source = sources == CellSources::Tones
                                      ? "sine=frequency=" + QByteArray::number(300 + 40 * i)
                                      : "testsrc=size=320x180:rate=" + QByteArray::number(20 + i);
        streams += QByteArray(i ? "," : "") + "{\"url\":\"av://lavfi:" + source +
                   "\",\"name\":\"S" + QByteArray::number(i) + "\",\"logo\":\"\"}";
    }
    QFile config(QDir(dir).filePath(QStringLiteral("config.json")));
    if (!config.open(QIODevice::WriteOnly))
        return false;
    config.write("{\"startupAction\":\"lastMultiView\",\"lastMultiView\":{\"layout_id\":\"3x3\","
                 "\"streams\":[" +
                 streams + "],\"active_cell\":0}}");
    return true;
}

bool has_xlib_default_error(const QByteArray& err) {
    return err.contains("X Error of failed request");
}

} // namespace program_run
