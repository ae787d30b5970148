#pragma once
// The right click over the video: what the event filter remembers of the click it answered.

struct VideoMenuState {
    // A right press on the video opened the popup: the release and the context-menu event of
    // that same click open nothing more. Cleared by the next press on the video.
    bool _right_click_answered = false;
};
