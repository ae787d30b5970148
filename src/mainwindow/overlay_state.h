#pragma once
// The idle placeholder's resources and armed start, the display-sleep hold, and the help dots'
// link opener.

#include <QPixmap>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <optional>

class QTimer;

struct OverlayState {
    QString base_placeholder_video_path;
    QString base_placeholder_path;
    bool _use_video_placeholder = false;
    std::optional<QPixmap> base_placeholder_pixmap;
    // The armed 50 ms start of the idle clip; a hide stops it.
    QTimer* _placeholder_start_timer = nullptr;
    // Ends the hidden clip's player a while after the clip was hidden; a show stops it.
    QTimer* _placeholder_release_timer = nullptr;
    std::optional<std::uint32_t> _display_sleep_assertion;
    // The display-sleep calls of the platform layer; tests replace them.
    std::function<std::uint32_t()> _prevent_display_sleep;
    std::function<bool(std::uint32_t)> _allow_display_sleep;
    // Opens a link in the system's web browser; tests replace it.
    std::function<bool(const QUrl&)> _open_external_url;
};
