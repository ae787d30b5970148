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
            for (unsigned long i = 0; i < count && all_clear; ++i)
                all_clear = ((image->pixels[i] >> 24) & 0xff) == 0;
            blank = all_clear;
            XFree(image);
        }
    }
    XCloseDisplay(dpy);
    return blank;
}

} // namespace x_cursor
