/*
 * Reads the pointer's cursor image and the window chain beneath it straight from the X server.
 * Each call opens its own connection and closes it before returning, so nothing is shared between
 * calls and tests can poll them repeatedly.
 */
#include "multiview/x_cursor.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace x_cursor {

std::optional<bool> cursor_is_blank() {
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy)
        return std::nullopt;
    int event_base = 0;
    int error_base = 0;
    std::optional<bool> blank;
    if (XFixesQueryExtension(dpy, &event_base, &error_base)) {
        if (XFixesCursorImage* image = XFixesGetCursorImage(dpy)) {
            bool all_clear = true;
            const unsigned long count = static_cast<unsigned long>(image->width) *
                                        static_cast<unsigned long>(image->height);
            // Pixels are ARGB with alpha in bits 24 to 31: 0x80000000 gives 0x80, so the image is
            // not blank. The first pixel with any alpha ends the scan.
            for (unsigned long i = 0; i < count && all_clear; ++i)
                all_clear = ((image->pixels[i] >> 24) & 0xff) == 0;
            blank = all_clear;
            XFree(image);
        }
    }
    XCloseDisplay(dpy);
    return blank;
}

std::vector<unsigned long> windows_under_pointer() {
    std::vector<unsigned long> chain;
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy)
        return chain;
    Window at = DefaultRootWindow(dpy);
    // Each query names the child of the current window that holds the pointer, and the walk steps
    // into it until there is none. The root itself is not listed, and the depth is capped at 64.
    for (int depth = 0; depth < 64; ++depth) {
        Window root = 0;
        Window child = 0;
        int root_x = 0, root_y = 0, x = 0, y = 0;
        unsigned int mask = 0;
        if (!XQueryPointer(dpy, at, &root, &child, &root_x, &root_y, &x, &y, &mask) || !child)
            break;
        at = child;
        chain.push_back(static_cast<unsigned long>(at));
    }
    XCloseDisplay(dpy);
    return chain;
}

} // namespace x_cursor
