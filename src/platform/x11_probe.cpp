#include "platform/x11_probe.h"
#include "base/guarded.h"
#include "platform/x11_errors.h"

#include <X11/Xlib.h>

#include <QStringList>
#include <atomic>
#include <dlfcn.h>
#include <optional>
#include <stdexcept>
#include <vector>

X11ProbeRecord X11_PROBE;

namespace {

using OpenDisplayFn = Display* (*)(const char*);
using QueryTreeFn = Status (*)(Display*, Window, Window*, Window*, Window**, unsigned int*);
using GetWindowAttributesFn = Status (*)(Display*, Window, XWindowAttributes*);
using FreeFn = int (*)(void*);
using MapWindowFn = int (*)(Display*, Window);
using SyncFn = int (*)(Display*, Bool);

// The functions resolved by the set-up; valid while X11_PROBE.lib is set.
struct XFunctions {
    QueryTreeFn query_tree = nullptr;
    GetWindowAttributesFn get_window_attributes = nullptr;
    FreeFn free = nullptr;
    MapWindowFn map_window = nullptr;
    SyncFn sync = nullptr;
};
XFunctions x;

// Errors on the probe's own connection are counted here, taken on that connection only
// (x11_errors::keep_errors_on): a window gone while the probe looks at it is a failed request,
// not an error of the process.
std::atomic<int> probe_errors{0};

// A request that raised a protocol error counts as a zero status.
bool read_attributes(Window window, XWindowAttributes* wa) {
    *wa = XWindowAttributes{};
    const int errors_before = probe_errors;
    const Status status = x.get_window_attributes(static_cast<Display*>(X11_PROBE.dpy), window, wa);
    return status != 0 && probe_errors == errors_before;
}

QString hex_id(Window id) {
    return QStringLiteral("0x") + QString::number(static_cast<qulonglong>(id), 16);
}

void* resolve(void* lib, const char* name) {
    dlerror();
    void* address = dlsym(lib, name);
    if (!address)
        throw std::runtime_error(std::string("function not found: ") + name);
    return address;
}

// Empty text when ready; otherwise what describe_video_window answers.
std::optional<QString> set_up() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        X11_PROBE.off = true;
        return QString();
    }
    try {
        void* lib = nullptr;
        for (const char* name : {"libX11.so.6", "libX11.so"}) {
            lib = dlopen(name, RTLD_NOW | RTLD_LOCAL);
            if (lib)
                break;
        }
        // No library file found: the functions may already be loaded into the process.
        if (!lib)
            lib = dlopen(nullptr, RTLD_NOW);
        if (!lib)
            throw std::runtime_error(dlerror());
        const auto open_display = reinterpret_cast<OpenDisplayFn>(resolve(lib, "XOpenDisplay"));
        Display* dpy = open_display(nullptr);
        if (!dpy) {
            X11_PROBE.off = true;
            return QString();
        }
        XFunctions found;
        found.query_tree = reinterpret_cast<QueryTreeFn>(resolve(lib, "XQueryTree"));
        found.get_window_attributes =
            reinterpret_cast<GetWindowAttributesFn>(resolve(lib, "XGetWindowAttributes"));
        found.free = reinterpret_cast<FreeFn>(resolve(lib, "XFree"));
        found.map_window = reinterpret_cast<MapWindowFn>(resolve(lib, "XMapWindow"));
        found.sync = reinterpret_cast<SyncFn>(resolve(lib, "XSync"));
        if (!x11_errors::keep_errors_on(dpy, probe_errors))
            throw std::runtime_error("no room for the connection's error hook");
        x = found;
        X11_PROBE.lib = lib;
        X11_PROBE.dpy = dpy;
        return std::nullopt;
    } catch (const std::exception& e) {
        X11_PROBE.off = true;
        return QStringLiteral("(x11 probe unavailable: %1)").arg(error_text(e));
    }
}

// The window's children in the server's stacking order; none when the tree cannot be read.
std::optional<std::vector<Window>> read_children(Window window) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    const int errors_before = probe_errors;
    const Status status = x.query_tree(static_cast<Display*>(X11_PROBE.dpy), window, &root, &parent,
                                       &children, &count);
    std::optional<std::vector<Window>> list;
    if (status != 0 && probe_errors == errors_before)
        list.emplace(children, children + count);
    if (children)
        x.free(children);
    return list;
}

QString read_description(Window container) {
    XWindowAttributes wa;
    if (!read_attributes(container, &wa))
        return QStringLiteral("(container not readable)");
    const std::optional<std::vector<Window>> children = read_children(container);
    if (!children)
        return QStringLiteral("(could not read the window tree)");
    QStringList parts;
    parts << QStringLiteral("container %1 %2x%3 %4")
                 .arg(hex_id(container))
                 .arg(wa.width)
                 .arg(wa.height)
                 .arg(x11_map_state_name(wa.map_state));
    if (children->empty())
        parts << QStringLiteral("NO VIDEO WINDOW INSIDE IT");
    for (const Window id : *children) {
        XWindowAttributes child;
        if (!read_attributes(id, &child))
            continue; // gone since the tree was read
        parts << QStringLiteral("video %1 %2x%3+%4+%5 %6")
                     .arg(hex_id(id))
                     .arg(child.width)
                     .arg(child.height)
                     .arg(child.x)
                     .arg(child.y)
                     .arg(x11_map_state_name(child.map_state));
    }
    return parts.join(QStringLiteral("; "));
}

// Whether the probe is ready to ask; sets it up on first use.
bool ready() {
    if (X11_PROBE.off)
        return false;
    return X11_PROBE.lib || !set_up();
}

} // namespace

QString x11_map_state_name(int map_state) {
    switch (map_state) {
    case 0:
        return QStringLiteral("UNMAPPED");
    case 1:
        return QStringLiteral("UNVIEWABLE");
    case 2:
        return QStringLiteral("VIEWABLE");
    default:
        return QStringLiteral("?");
    }
}

QString describe_video_window(qint64 parent_wid) {
    if (X11_PROBE.off || parent_wid == 0)
        return QString();
    if (!X11_PROBE.lib) {
        if (const auto failed = set_up())
            return *failed;
    }
    try {
        return read_description(static_cast<Window>(parent_wid));
    } catch (const std::exception& e) {
        return QStringLiteral("(probe failed: %1)").arg(error_text(e));
    }
}

bool window_is_mapped(qint64 wid) {
    if (X11_PROBE.off || wid == 0)
        return true;
    const QString text = describe_video_window(wid);
    if (text.isEmpty() || text.startsWith(QLatin1Char('(')))
        return true;
    return text.section(QLatin1Char(';'), 0, 0).contains(QLatin1String(" VIEWABLE"));
}

int map_unmapped_children(qint64 parent_wid, const QList<qint64>& own) {
    if (parent_wid == 0 || !ready())
        return 0;
    int mapped = 0;
    try {
        const std::optional<std::vector<Window>> children =
            read_children(static_cast<Window>(parent_wid));
        for (const Window id : children.value_or(std::vector<Window>())) {
            XWindowAttributes wa;
            if (own.contains(static_cast<qint64>(id)) || !read_attributes(id, &wa) ||
                wa.map_state != IsUnmapped)
                continue;
            x.map_window(static_cast<Display*>(X11_PROBE.dpy), id);
            ++mapped;
        }
        // A window gone meanwhile fails here, counted on our connection.
        x.sync(static_cast<Display*>(X11_PROBE.dpy), False);
    } catch (const std::exception&) {
        // Out of memory reading the tree: what was mapped stays mapped.
    }
    return mapped;
}
