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
#include <utility>
#include <vector>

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
    // The player's own subtitle margin, learnt when the toolbar first lifted the subtitles and
    // put back whenever it goes; and the lifted margin last set (none while the player has its
    // own), so that an unchanged one is not sent again.
    std::optional<int> _sub_margin_before;
    std::optional<int> _sub_margin_set;
    // The untinted icons the toolbar was built with, in their loading order; theming tints
    // from these every time, so tints never accumulate.
    std::vector<std::pair<QString, QIcon>> _toolbar_base_icons;
    QIcon toolbar_play_icon;
    QIcon toolbar_pause_icon;
    QIcon toolbar_stop_icon;
    QIcon toolbar_record_icon;
    // The theme palette the toolbar was last themed with (empty before the first theme); the
    // record button's idle look reads it.
    QMap<QString, QString> _toolbar_palette;
    // Where the toolbar's icons and the record icon are looked up; tests replace them.
    std::function<QString(const QString&)> _icon_path_lookup;
    std::function<QString(const QString&)> _resource_path_lookup;
    // Runs a menu modally at a global position; tests replace it.
    std::function<void(QMenu* menu, const QPoint& pos)> _run_menu;

    // The buffer figures beside the ones above: seconds cached ahead (none while unknown) and
    // the stretches the player can seek to, as (start, end) seconds.
    std::optional<double> _buffer_cache_seconds;
    std::vector<std::pair<double, double>> _buffer_seekable_ranges;
    // A left-button drag along the buffer bar that seeks.
    bool _buffer_scrub_active = false;
    // While dragging, one seek at a time goes out, to the latest place: the drag's moves only
    // note it here and arm the timer.
    std::optional<double> _buffer_scrub_pending_ratio;
    QTimer* _buffer_scrub_timer = nullptr;
    // The hover band's measures in pixels.
    int _buffer_hover_threshold = 220;
    int _buffer_hover_margin_above_toolbar = 220;
    int _buffer_hover_windowed_extra = 60;
    // The global cursor position the hover poll samples; tests replace it.
    std::function<QPoint()> _cursor_pos;
    // Off while the window is taken apart: events of half-deleted widgets are not handled.
    bool _filter_events = true;
};
