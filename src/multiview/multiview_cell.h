#pragma once
// One cell of the multiview grid: a framed widget owning its own player widget, a text panel
// over the video while it is idle, loading, reconnecting or failed, a channel-name badge, and a
// border that marks the audible (active) cell. Its stream side (multiview_cell_playback.cpp)
// creates the player muted, loads streams, and reloads a stream that ended on a back-off
// schedule. Style sheets select it by its class name. GUI thread only.

#include "video/mpv_widget.h"

#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <utility>

class QLabel;
class QTimer;

class MultiViewCell : public QFrame {
    Q_OBJECT
public:
    using DebugCallback = MPVWidget::DebugCallback;

    static constexpr int BORDER = 2;
    static constexpr int LOADING_TIMEOUT_MS = 20000;
    static constexpr std::array<int, 5> RECONNECT_DELAYS_MS = {1000, 2000, 4000, 8000, 15000};
    static constexpr int SWITCH_DELAY_MS = 100;

    explicit MultiViewCell(int cell_index, QWidget* parent = nullptr, bool debug_enabled = false,
                           DebugCallback debug_cb = {});
    // Ends the player while its native window still exists.
    ~MultiViewCell() override;

    // --- Widget side (multiview_cell.cpp).
    void _debug(const QString& msg) const;
    QRect _overlay_rect() const;
    void _update_placeholder_text();
    void _set_inactive_style();
    void _set_active_style();
    void set_active(bool active);
    void set_chrome_visible(bool visible);
    void _show_loading(const QString& name = QString());
    void _hide_loading();
    void _show_reconnecting();
    void _position_name_label();
    void _on_mpv_right_click(const QPoint& pos);

    // --- Stream side (multiview_cell_playback.cpp).
    // Creates the player once, muted; later calls do nothing, nor do calls while the grid has
    // it made elsewhere (`player_coming`). The creation's error reaches the caller.
    void start_player();
    // The same with a player made elsewhere (see MPVWidget::player_maker).
    void start_player(std::unique_ptr<MpvPlayer> made);
    void _set_muted(bool muted);
    // An empty URL stops the cell's stream. A cell holding a stream stops it first and loads the
    // new one after SWITCH_DELAY_MS.
    void play_stream(const QString& url, const QString& name = QString(),
                     const QString& logo = QString());
    void _load_pending_stream();
    void _do_play_stream(const QString& url, const QString& name, const QString& logo);
    // Also drops a stream still waiting out the switch delay.
    void stop_stream();
    // Loads the stream given while the player was being made, once it came (without one, the
    // cell's own play reports the failure).
    void load_waiting_stream();
    void _on_playback_started();
    void _on_playback_failed();
    void _on_stream_ended();
    // The stream ended and the cell loads it again by itself (until it gives up).
    bool reconnecting() const;
    void _retry_current_stream();
    // The load of a stream (or of a reconnect), sent without waiting; throws when refused at once.
    void _send_load(const QString& url, bool reconnect);
    void _on_load_refused(int serial, bool reconnect, int error);
    // A refused load: a stream tries the player widget's play, a reconnect counts as one more end.
    void _on_load_failed(bool reconnect, const QString& error);
    // Stops the reconnect timer and ends the player; the cell's last operation.
    void cleanup();
    // The same with the player ended on a thread of its own: `ended` runs on the GUI thread
    // once it has, and the cell (whose window the player draws into) is kept until then.
    // False, and no call, when the cell has no player to end.
    bool release(std::function<void()> ended);

    // --- Fields.
    int cell_index = 0;
    bool debug_enabled = false;
    DebugCallback debug_cb;
    bool is_active = false;
    QString channel_name;
    QString channel_url;
    QString channel_logo;
    // (URL, category) of the stream last given to the cell by its grid.
    std::pair<QString, QString> channel_category;
    bool _chrome_visible = true;
    MPVWidget* player_widget = nullptr;
    QLabel* placeholder = nullptr;
    QLabel* name_label = nullptr;
    int _reconnect_attempt = 0;
    QTimer* _reconnect_timer = nullptr;
    QTimer* _loading_timeout = nullptr; // created by the first _show_loading
    std::optional<QString> _pending_url;
    std::optional<QString> _pending_name;
    std::optional<QString> _pending_logo;
    int _load_serial = 0; // the latest load or stop; an earlier load's refusal is dropped
    // The grid has the player made on its worker; a stream given meanwhile waits for it.
    bool player_coming = false;
    bool _load_on_adoption = false;
    // Released: the cell waits only for its player to end, and makes none again.
    bool _released = false;

signals:
    void clicked();
    void double_clicked();
    void right_clicked(const QPoint& global_pos);
    void stream_changed();
    // The cell's stream was taken out (stop_stream).
    void stream_stopped();
    // Internal: carries a load's refusal from the player's event thread to the GUI thread.
    void _loadRefused(int serial, bool reconnect, int error);

protected:
    // Ends the player when the player widget's native window is about to be destroyed.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // A panel text with "{num}" replaced by the number users see (cell_index + 1).
    QString _numbered(const QString& translated) const;
    void _show_panel_text(const QString& text);
};
