#pragma once
// Asks the X server, over a display connection of its own, whether a native window is mapped and
// viewable, and maps a video window that another client left unmapped inside one of ours. libX11 is
// opened at run time (never linked), so a system without it still runs. The probe fails open:
// whenever it cannot tell, window_is_mapped answers true. A protocol error on its connection (a
// window that is gone) counts as a failed request and never ends the process. GUI thread only.

#include <QList>
#include <QString>
#include <QtGlobal>

// The process-wide probe record: `lib` and `dpy` are set together by a successful set-up and
// never cleared; `off` is set by a failed set-up (or a missing display) and never reset.
struct X11ProbeRecord {
    void* lib = nullptr;
    void* dpy = nullptr;
    bool off = false;
};
extern X11ProbeRecord X11_PROBE;

// True unless the probe shows the window's map state other than viewable.
bool window_is_mapped(qint64 wid);
// "container 0x{id} {w}x{h} {state}", then "; NO VIDEO WINDOW INSIDE IT" or one
// "; video 0x{id} {w}x{h}+{x}+{y} {state}" per readable child; the empty text when the probe is
// off or the id is 0; a failure text in parentheses.
QString describe_video_window(qint64 parent_wid);
// The name of an Xlib map state: "UNMAPPED", "UNVIEWABLE", "VIEWABLE", else "?".
QString x11_map_state_name(int map_state);
// Maps every child window of `parent_wid` that is unmapped and not one of `own` (the toolkit's
// own child windows, which it shows and hides itself); the number of windows mapped. libmpv takes
// the map of the window it draws into, when that comes just after it made its own window inside,
// for the map of its own, and so leaves its own unmapped for good: the picture never shows.
// Nothing when the probe is off or the id is 0.
int map_unmapped_children(qint64 parent_wid, const QList<qint64>& own);
