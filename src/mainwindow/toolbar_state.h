#pragma once
// The floating toolbar's and buffer bar's state: volume, icons, the buffer figures, hover
// tracking and their timers, and the menu runner of the drop-up menus.

#include <QIcon>
#include <QMap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QMenu;
class QTimer;

struct ToolbarState {
    std::optional<double> last_volume;
    bool show_floating_toolbar = true;
    QMap<QString, QIcon> toolbar_mute_icons;
    QSize toolbar_icon_size{18, 18};
    double _buffer_fill_percent = 0.0;
    double _buffer_progress_percent = 0.0;
    double _buffer_play_pos = 0.0;
    double _buffer_duration = 0.0;
    bool _buffer_hover_active = false;
    bool _toolbar_hover_active = false;
    bool _toolbar_buffering = false;
    QTimer* _buffer_info_timer = nullptr;
    QTimer* _hover_poll_timer = nullptr;
    QTimer* _toolbar_autohide_timer = nullptr;
    // Runs a menu modally at a global position; tests replace it.
    std::function<void(QMenu* menu, const QPoint& pos)> _run_menu;
};
