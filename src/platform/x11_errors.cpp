#include "platform/x11_errors.h"

#include "base/debug.h"

#include <X11/Xlib.h>

#include <QString>
#include <atomic>
#include <dlfcn.h>
#include <mutex>
#include <vector>

namespace {

using SetHandlerFn = XErrorHandler (*)(XErrorHandler);

// What the callers of XSetErrorHandler last asked for; null for Xlib's default.
std::atomic<XErrorHandler> asked{nullptr};
std::atomic<int> seen{0};
// libX11's own XSetErrorHandler, once libX11 is in the process.
std::atomic<SetHandlerFn> libx11_set{nullptr};

int on_x_error(Display* dpy, XErrorEvent* event) {
    ++seen;
    // On the thread whose request failed (a player's output, often), with its display locked:
    // nothing here talks to the X server.
    try {
        debug_print(QStringLiteral("[X11] X error ignored: error %1, request %2.%3, resource "
                                   "0x%4, serial %5")
                        .arg(event->error_code)
                        .arg(event->request_code)
                        .arg(event->minor_code)
                        .arg(static_cast<qulonglong>(event->resourceid), 0, 16)
                        .arg(static_cast<qulonglong>(event->serial)));
    } catch (...) {
        // Out of memory for the line: the error is still ignored.
    }
    if (const XErrorHandler other = asked.load())
        return other(dpy, event);
    return 0;
}

// libX11's own definition of `name`: the next after this executable's (its XSetErrorHandler is
// this unit's), or, for libX11 loaded only for a library, found by the library's name.
void* libx11_function(const char* name) {
    if (void* found = dlsym(RTLD_NEXT, name))
        return found;
    void* found = nullptr;
    if (void* lib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD)) {
        found = dlsym(lib, name);
        dlclose(lib);
    }
    return found;
}

SetHandlerFn find_libx11_set() {
    if (const SetHandlerFn known = libx11_set.load())
        return known;
    const auto set = reinterpret_cast<SetHandlerFn>(libx11_function("XSetErrorHandler"));
    if (set)
        libx11_set.store(set);
    return set;
}

// Xlib's hook for the errors of one connection (its xError record is not read here).
using ConnectionErrorFn = int (*)(Display*, void*, XExtCodes*, int*);
using AddExtensionFn = XExtCodes* (*)(Display*);
using SetConnectionErrorFn = ConnectionErrorFn (*)(Display*, int, ConnectionErrorFn);

// The connections whose errors stay with them: the latest entry of a connection counts (a
// connection closed and another opened at its address gets an entry of its own).
struct KeptConnection {
    Display* display;
    int extension;
    std::atomic<int>* count;
};
std::mutex kept_mutex;
std::vector<KeptConnection> kept;

int on_connection_error(Display* dpy, void*, XExtCodes* codes, int* status) {
    *status = 0; // the failed request's status
    std::lock_guard lock(kept_mutex);
    for (auto it = kept.rbegin(); it != kept.rend(); ++it)
        if (it->display == dpy && it->extension == codes->extension) {
            ++*it->count;
            break;
        }
    return 1; // handled: not passed on to the process's handler
}

} // namespace

// Xlib's own declaration (Xlib.h); the executable exports this definition, so it takes the place
// of libX11's for every library in the process.
XErrorHandler XSetErrorHandler(XErrorHandler handler) {
    if (const SetHandlerFn set = find_libx11_set())
        set(on_x_error);
    return asked.exchange(handler == on_x_error ? nullptr : handler);
}

namespace x11_errors {

void install() {
    if (const SetHandlerFn set = find_libx11_set())
        set(on_x_error);
}

bool installed() {
    const SetHandlerFn set = find_libx11_set();
    // Asking Xlib means setting: ours again, which leaves everything as it was when it stood.
    return set && set(on_x_error) == on_x_error;
}

int errors_seen() {
    return seen.load();
}

bool keep_errors_on(void* display, std::atomic<int>& count) {
    const auto add_extension = reinterpret_cast<AddExtensionFn>(libx11_function("XAddExtension"));
    const auto set_connection_error =
        reinterpret_cast<SetConnectionErrorFn>(libx11_function("XESetError"));
    if (!display || !add_extension || !set_connection_error)
        return false;
    auto* dpy = static_cast<Display*>(display);
    XExtCodes* codes = add_extension(dpy);
    if (!codes)
        return false;
    {
        std::lock_guard lock(kept_mutex);
        kept.push_back({dpy, codes->extension, &count});
    }
    set_connection_error(dpy, codes->extension, on_connection_error);
    return true;
}

} // namespace x11_errors
