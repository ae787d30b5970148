#pragma once
// The floating picture-in-picture window: a frameless tool window above the others that hosts
// the main player widget while picture-in-picture lasts. It is moved by dragging and resized
// from its border strips with the video's aspect kept; it never closes itself for good, a
// close request only hides it.

#include "window_modes/pip_rules.h"

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <optional>

class QPushButton;
class QTimer;
class QVBoxLayout;

class PiPWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int MIN_WIDTH = pip_rules::MIN_WIDTH;
    static constexpr int MIN_HEIGHT = pip_rules::MIN_HEIGHT;
    static constexpr int DEFAULT_WIDTH = pip_rules::DEFAULT_WIDTH;
    static constexpr int DEFAULT_HEIGHT = pip_rules::DEFAULT_HEIGHT;

    // `main_window` is remembered, not made the Qt parent: the window is a top level of its own.
    explicit PiPWindow(QWidget* main_window);

    void set_video_widget(QWidget* widget);
    // The hosted widget, taken out of the layout (still a child of the container), or null.
    QWidget* take_video_widget();
    void set_title(const QString& title);
    void apply_video_aspect();

    double _video_aspect() const;
    QSize _constrain_to_aspect(int width, int height, pip_rules::Edge edge) const;
    std::optional<pip_rules::Edge> _get_resize_edge(const QPoint& point) const;
    void _apply_edge_cursor(QWidget* widget, const QPoint& point);
    void _do_resize(const QPoint& global_pos);
    bool _pointer_inside() const;
    void _update_close_button_visibility();
    void _position_close_button();

    QWidget* main_window = nullptr;
    std::optional<QPoint> _drag_pos;
    bool _resizing = false;
    std::optional<pip_rules::Edge> _resize_edge;
    QPoint _resize_start_pos;
    QRect _resize_start_geo;
    QWidget* video_container = nullptr;
    QVBoxLayout* video_layout = nullptr;
    QPushButton* close_btn = nullptr;
    QTimer* _hover_timer = nullptr;

    // Pointer gestures over the hosted widget, measured on the window.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void closed();
    void restore_requested();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // P and Escape return the video to the main window: this window has the keyboard while it
    // shows, so the main window's keys never see them.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void _setup_window();
    void _setup_ui();
    void _on_close();
    void _on_restore();
    // A left press at `local` (window coordinates), `global` on the screen: starts a resize on
    // a border strip (true) or a move elsewhere (false).
    bool _begin_gesture(const QPoint& local, const QPoint& global);
    // A move with `buttons` held; true when it moved or resized the window.
    bool _continue_gesture(const QPoint& global, Qt::MouseButtons buttons);
    void _end_gesture();
};
