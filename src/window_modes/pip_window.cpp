/*
 * Hosts a borrowed video widget in a floating window and turns pointer input into moves, resizes
 * and signals. The hosted widget covers the window and receives the mouse first, so eventFilter
 * feeds its events into the same _begin_gesture, _continue_gesture and _end_gesture steps that the
 * window's own mouse handlers use. These share the drag and resize fields, which hold values only
 * from a press to its release. The close button is shown by enter and leave events plus a timer
 * that runs while the window is visible. Returning the video is left to whoever listens to
 * closed() and restore_requested().
 */
#include "window_modes/pip_window.h"

#include "base/guarded.h"
#include "base/mpv_names.h"
#include "screen_fit/fitter.h"
#include "video/mpv_widget.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString WINDOW_STYLE =
    QStringLiteral("PiPWindow { background: black; }"
                   "QToolTip { background: #202020; color: #f2f2f2; border: 1px solid #5a5a5a;"
                   " border-radius: 4px; padding: 4px 8px; font-size: 12px; }");

// Under the pointer the red stays dark enough for the white mark to stand out 4.5:1.
const QString CLOSE_BUTTON_STYLE =
    QStringLiteral("QPushButton { background: rgba(196, 43, 28, 0.85); color: white; border: none;"
                   " border-radius: 4px; font-size: 14px; font-weight: bold; }"
                   "QPushButton:hover { background: #d43c2c; }");

constexpr int CLOSE_BUTTON_SIZE = 28;
// The cross: strokes from corner to corner of a square this wide, about half the button.
constexpr qreal CLOSE_MARK_SPAN = 13.0;
constexpr qreal CLOSE_MARK_STROKE = 2.4;

// The button keeps its text "X" (its name for assistive tools) but draws a cross in its place:
// a glyph at the button's size is a few pixels of a font's letter, not a readable mark.
class CloseMarkButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // With the text removed, the style still draws the background and hover state from the
        // style sheet, and the cross is painted over it.
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, CLOSE_MARK_STROKE, Qt::SolidLine, Qt::RoundCap));
        const QPointF c = QRectF(rect()).center();
        // Half the span on each side of the centre: the strokes run from -6.5 to +6.5 in both
        // directions.
        const qreal h = CLOSE_MARK_SPAN / 2;
        painter.drawLine(QPointF(c.x() - h, c.y() - h), QPointF(c.x() + h, c.y() + h));
        painter.drawLine(QPointF(c.x() + h, c.y() - h), QPointF(c.x() - h, c.y() + h));
    }
};
constexpr int CLOSE_BUTTON_MARGIN = 10;
constexpr int HOVER_POLL_MS = 200;

} // namespace

PiPWindow::PiPWindow(QWidget* main_window_) : QWidget(nullptr), main_window(main_window_) {
    // This resizes the window before close_btn exists. That works because Qt holds back the resize
    // event of a hidden widget until it is shown, and resizeEvent needs the button.
    _setup_window();
    _setup_ui();
    screen_fit::fit_window(this);
}

void PiPWindow::_setup_window() {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Without tracking, move events arrive only while a button is held, and the edge cursor would
    // not follow a hovering pointer.
    setMouseTracking(true);
    setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
    resize(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(pip_rules::initial_position(screen->availableGeometry()));
}

void PiPWindow::_setup_ui() {
    setStyleSheet(WINDOW_STYLE);
    // A QWidget subclass paints its style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    video_container = new QWidget(this);
    video_container->setStyleSheet(QStringLiteral("background: black;"));
    video_layout = new QVBoxLayout(video_container);
    video_layout->setContentsMargins(0, 0, 0, 0);
    video_layout->setSpacing(0);
    layout->addWidget(video_container, 1);

    // The button is a child of the container but in no layout, so it floats over the video and has
    // to be placed and raised by hand.
    close_btn = new CloseMarkButton(QStringLiteral("X"), video_container);
    close_btn->setFixedSize(CLOSE_BUTTON_SIZE, CLOSE_BUTTON_SIZE);
    close_btn->setCursor(Qt::PointingHandCursor);
    close_btn->setToolTip(tr("Close PiP (return to main window)"));
    close_btn->setStyleSheet(CLOSE_BUTTON_STYLE);
    connect(close_btn, &QPushButton::clicked, this, &PiPWindow::_on_close);
    close_btn->hide();

    _hover_timer = new QTimer(this);
    _hover_timer->setInterval(HOVER_POLL_MS);
    _hover_timer->setSingleShot(false);
    connect(_hover_timer, &QTimer::timeout, this, &PiPWindow::_update_close_button_visibility);
}

void PiPWindow::_position_close_button() {
    // The window's width serves for a child of the container because the margin-free layout makes
    // both equally wide. At 480 the button lands at x 442.
    close_btn->move(width() - close_btn->width() - CLOSE_BUTTON_MARGIN, CLOSE_BUTTON_MARGIN);
}

bool PiPWindow::_pointer_inside() const {
    if (!isVisible())
        return false;
    if (underMouse() || close_btn->underMouse())
        return true;
    if (video_container && video_container->underMouse())
        return true;
    for (int i = 0; i < video_layout->count(); ++i) {
        QWidget* w = video_layout->itemAt(i)->widget();
        if (w && w->underMouse())
            return true;
    }
    // Covers the case where no widget reports the pointer although it is over the window's
    // rectangle.
    return geometry().contains(QCursor::pos());
}

void PiPWindow::_update_close_button_visibility() {
    const bool inside = _pointer_inside();
    // Returning when nothing changes keeps the repeated timer calls from showing and raising the
    // button again.
    if (inside == close_btn->isVisible())
        return;
    close_btn->setVisible(inside);
    if (inside)
        close_btn->raise();
}

void PiPWindow::_on_close() {
    // Only signals; unlike closeEvent, it does not hide the window.
    emit closed();
}

void PiPWindow::_on_restore() {
    emit restore_requested();
}

void PiPWindow::set_video_widget(QWidget* widget) {
    if (!widget)
        return;
    video_layout->addWidget(widget);
    widget->setMouseTracking(true);
    // Lets eventFilter see presses and moves that the hosted widget would otherwise receive alone.
    widget->installEventFilter(this);
    widget->show();
    // A newly added child is stacked on top, so the button must be raised above the video again.
    close_btn->raise();
}

QWidget* PiPWindow::take_video_widget() {
    if (video_layout->count() == 0)
        return nullptr;
    QLayoutItem* item = video_layout->takeAt(0);
    QWidget* widget = item ? item->widget() : nullptr;
    delete item; // a layout item is no QObject; the widget itself stays
    if (!widget)
        return nullptr;
    // From here on, the widget's mouse events no longer move or resize this window.
    widget->removeEventFilter(this);
    return widget;
}

void PiPWindow::set_title(const QString& title) {
    setWindowTitle(title.isEmpty() ? tr("Picture-in-Picture") : title);
}

double PiPWindow::_video_aspect() const {
    // Only the first layout item counts; an empty layout, another widget type or a missing player
    // all lead to the default aspect.
    QWidget* hosted = video_layout->count() > 0 ? video_layout->itemAt(0)->widget() : nullptr;
    auto* video = qobject_cast<MPVWidget*>(hosted);
    if (!video || !video->player())
        return pip_rules::aspect_from_video_params(std::nullopt);
    std::optional<QVariant> params;
    // This runs during resize drags, so a failed property read falls back to the default instead
    // of throwing through a Qt event handler.
    try {
        params = video->player()->get_property(mpv_names::VIDEO_PARAMS);
    } catch (...) {
        return pip_rules::DEFAULT_ASPECT;
    }
    return pip_rules::aspect_from_video_params(params);
}

QSize PiPWindow::_constrain_to_aspect(int width, int height, pip_rules::Edge edge) const {
    return pip_rules::constrain_to_aspect(width, height, edge, _video_aspect());
}

void PiPWindow::apply_video_aspect() {
    // Passing the right edge makes the width lead: a 480x270 window with a 4:3 video becomes
    // 480x360, unless a minimum intervenes.
    const QSize fitted = _constrain_to_aspect(width(), height(), pip_rules::EDGE_RIGHT);
    if (fitted != size())
        resize(fitted);
}

std::optional<pip_rules::Edge> PiPWindow::_get_resize_edge(const QPoint& point) const {
    return pip_rules::resize_edge(size(), point);
}

void PiPWindow::_apply_edge_cursor(QWidget* widget, const QPoint& point) {
    widget->setCursor(pip_rules::edge_cursor(_get_resize_edge(point)));
}

void PiPWindow::_do_resize(const QPoint& global_pos) {
    if (!_resize_edge)
        return;
    // Each step starts from the geometry at the press and the total pointer distance, so rounding
    // errors do not add up over a drag.
    setGeometry(pip_rules::resize_geometry(_resize_start_geo, global_pos - _resize_start_pos,
                                           *_resize_edge, _video_aspect()));
}

bool PiPWindow::_begin_gesture(const QPoint& local, const QPoint& global) {
    if (const auto edge = _get_resize_edge(local)) {
        _resizing = true;
        _resize_edge = edge;
        _resize_start_pos = global;
        _resize_start_geo = geometry();
        return true;
    }
    // The grab offset is taken from the frame's corner because move() places the frame. A press at
    // (500, 300) on a window at (400, 250) stores (100, 50).
    _drag_pos = global - frameGeometry().topLeft();
    return false;
}

bool PiPWindow::_continue_gesture(const QPoint& global, Qt::MouseButtons buttons) {
    // A resize takes precedence and lasts until _end_gesture, whereas a move also needs the left
    // button to be held.
    if (_resizing && _resize_edge) {
        _do_resize(global);
        return true;
    }
    if (_drag_pos && (buttons & Qt::LeftButton)) {
        move(global - *_drag_pos);
        return true;
    }
    return false;
}

void PiPWindow::_end_gesture() {
    _resizing = false;
    _resize_edge.reset();
    _drag_pos.reset();
}

void PiPWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    _begin_gesture(event->position().toPoint(), event->globalPosition().toPoint());
    event->accept();
}

void PiPWindow::mouseMoveEvent(QMouseEvent* event) {
    if (_continue_gesture(event->globalPosition().toPoint(), event->buttons())) {
        event->accept();
        return;
    }
    // No gesture is running, so the move only updates the cursor for the strip under the pointer.
    _apply_edge_cursor(this, event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void PiPWindow::mouseReleaseEvent(QMouseEvent* event) {
    _end_gesture();
    QWidget::mouseReleaseEvent(event);
}

// Returning true withholds an event from the hosted widget. That happens for a left press on a
// border strip and for moves during a gesture; a press that starts a window move still reaches the
// widget, as do releases.
bool PiPWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
        type == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint g = e->globalPosition().toPoint();
        // The event's local position is relative to the hosted widget, while the border strips are
        // measured on the window.
        const QPoint m = mapFromGlobal(g);
        if (type == QEvent::MouseButtonPress) {
            if (e->button() == Qt::LeftButton)
                return _begin_gesture(m, g);
        } else if (type == QEvent::MouseMove) {
            if (_continue_gesture(g, e->buttons()))
                return true;
            if (auto* w = qobject_cast<QWidget*>(watched))
                _apply_edge_cursor(w, m);
            return false;
        } else if (e->button() == Qt::LeftButton) {
            _end_gesture();
            return false;
        }
    } else if (type == QEvent::Enter || type == QEvent::Leave) {
        _update_close_button_visibility();
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void PiPWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    _position_close_button();
    _hover_timer->start();
}

void PiPWindow::hideEvent(QHideEvent* event) {
    _hover_timer->stop();
    // Hidden here so the next show starts without the button until the pointer is found inside.
    close_btn->hide();
    QWidget::hideEvent(event);
}

void PiPWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    _position_close_button();
}

void PiPWindow::enterEvent(QEnterEvent* event) {
    _update_close_button_visibility();
    QWidget::enterEvent(event);
}

void PiPWindow::leaveEvent(QEvent* event) {
    _update_close_button_visibility();
    QWidget::leaveEvent(event);
}

void PiPWindow::closeEvent(QCloseEvent* event) {
    // Listeners are told before the window hides. Ignoring the event stops Qt from closing the
    // window, and hide() then takes it off the screen for later reuse.
    emit closed();
    event->ignore();
    hide();
}

void PiPWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_P || event->key() == Qt::Key_Escape) {
        event->accept();
        _on_restore();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PiPWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    // eventFilter does not handle double clicks, so one over the video arrives here only if the
    // hosted widget leaves it unaccepted.
    event->accept();
    _on_restore();
}
