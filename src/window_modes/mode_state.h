#pragma once
// The window modes' own data: the cursor hiding of full screen, the layout the player widget
// leaves for picture-in-picture, and the guard that keeps one mode change from starting inside
// another.

#include <QPointer>

class QLayout;
class QTimer;

struct ModeState {
    // The cursor is blanked over the cursor targets.
    bool _cursor_hidden = false;
    // Created at the first cursor activity; a child of the window.
    QTimer* _cursor_hide_timer = nullptr;
    // The video container's layout, taken at every entry into picture-in-picture.
    QPointer<QLayout> _pip_video_layout;
    // A full-screen or picture-in-picture change is under way.
    bool _mode_change_active = false;
};
