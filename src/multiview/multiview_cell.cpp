/*
 * Builds the cell out of a video widget, a text panel and a name badge, and keeps their
 * visibility, stacking and border in step. The constructor connects the player widget's signals
 * and the reconnect timer to the stream-side handlers, which come back here through
 * _show_loading(), _show_reconnecting() and _hide_loading(). The panel and the badge sit outside
 * the layout, so resizeEvent() has to place them. The border follows two fields together,
 * is_active and _chrome_visible.
 */
#include "multiview/multiview_cell.h"

#include "base/debug.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPlatformSurfaceEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace {

// The type selector keeps these borders off the child labels, and the 2 px width matches BORDER,
// by which _overlay_rect() insets the panel.
const QString INACTIVE_STYLE = QStringLiteral("MultiViewCell { border: 2px solid #333; }");
const QString ACTIVE_STYLE = QStringLiteral("MultiViewCell { border: 2px solid #4CAF50; }");
const QString NO_BORDER_STYLE = QStringLiteral("MultiViewCell { border: none; }");

} // namespace

MultiViewCell::MultiViewCell(int cell_index, QWidget* parent, bool debug_enabled,
                             DebugCallback debug_cb)
    : QFrame(parent), cell_index(cell_index), debug_enabled(debug_enabled),
      debug_cb(debug_cb ? debug_cb : DebugCallback(write_tagged_line)) {
    setFrameShape(QFrame::Box);
    setLineWidth(2);
    _set_inactive_style();
    setMinimumSize(200, 150);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // With the player deferred, player() can be null long after construction; start_player() hands
    // one over later, and the stream side checks for it before each use.
    player_widget = new MPVWidget(this, debug_enabled, debug_cb, /*force_window=*/true,
                                  QStringLiteral(" cell ") + QString::number(cell_index),
                                  /*defer_player=*/true, /*keep_open_pause=*/false);
    player_widget->setStyleSheet(QStringLiteral("background: black;"));
    layout->addWidget(player_widget);

    // Not added to the layout, which would put it beside the video instead of over it. Being
    // created after the player widget, it stacks above it.
    placeholder = new QLabel(this);
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setStyleSheet(
        QStringLiteral("QLabel { background: #1a1a1a; color: #a0a0a0; font-size: 14px; }"));
    // Lets clicks on the text through to the player widget below, so the right-click the text asks
    // for still arrives as its rightClicked signal.
    placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    _update_placeholder_text();
    placeholder->setGeometry(_overlay_rect());
    placeholder->show();

    name_label = new QLabel(this);
    name_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    name_label->setAlignment(Qt::AlignCenter);
    name_label->setStyleSheet(
        QStringLiteral("QLabel { background: rgba(0, 0, 0, 0.7); color: white; font-size: 11px; "
                       "padding: 4px 8px; border-radius: 3px; }"));
    name_label->hide();

    _reconnect_timer = new QTimer(this);
    // Being single-shot, the timer is active only while a reconnect is waiting. _on_stream_ended()
    // and reconnecting() rely on that and use isActive() as their flag.
    _reconnect_timer->setSingleShot(true);
    connect(_reconnect_timer, &QTimer::timeout, this, &MultiViewCell::_retry_current_stream);
    // The default connection type matters: a refusal emitted on the player's event thread is
    // queued to the GUI thread, while one emitted on the GUI thread runs the handler at once.
    connect(this, &MultiViewCell::_loadRefused, this, &MultiViewCell::_on_load_refused);

    connect(player_widget, &MPVWidget::streamEnded, this, &MultiViewCell::_on_stream_ended);
    connect(player_widget, &MPVWidget::playbackStarted, this, &MultiViewCell::_on_playback_started);
    connect(player_widget, &MPVWidget::playbackFailed, this, &MultiViewCell::_on_playback_failed);
    connect(player_widget, &MPVWidget::doubleClicked, this, &MultiViewCell::double_clicked);
    connect(player_widget, &MPVWidget::rightClicked, this, &MultiViewCell::_on_mpv_right_click);

    setMouseTracking(true);
}

MultiViewCell::~MultiViewCell() {
    // The player widget's own destructor would end the player too, but only after this frame's
    // fields are gone; ending it here keeps the order plain.
    if (player_widget)
        player_widget->cleanup();
}

void MultiViewCell::_debug(const QString& msg) const {
    if (debug_enabled)
        debug_cb(QStringLiteral("[MultiViewCell %1]").arg(cell_index), msg);
}

QRect MultiViewCell::_overlay_rect() const {
    return rect().adjusted(BORDER, BORDER, -BORDER, -BORDER);
}

QString MultiViewCell::_numbered(const QString& translated) const {
    // replace() edits in place, hence the copy. It runs after translation, so a translated text
    // has to keep the {num} marker; cell_index 0 gives "Cell 1".
    QString text = translated;
    return text.replace(QStringLiteral("{num}"), QString::number(cell_index + 1));
}

void MultiViewCell::_update_placeholder_text() {
    placeholder->setText(_numbered(tr("Cell {num}\n\nRight-click to add stream")));
}

void MultiViewCell::_set_inactive_style() {
    if (_chrome_visible)
        setStyleSheet(INACTIVE_STYLE);
}

void MultiViewCell::_set_active_style() {
    if (_chrome_visible)
        setStyleSheet(ACTIVE_STYLE);
}

void MultiViewCell::set_active(bool active) {
    // Stored even while the chrome is hidden, when the style setters do nothing;
    // set_chrome_visible(true) reads it back to restore the right border.
    is_active = active;
    if (active)
        _set_active_style();
    else
        _set_inactive_style();
}

void MultiViewCell::set_chrome_visible(bool visible) {
    if (visible == _chrome_visible)
        return;
    // Must change before set_active() below, because the style setters test it and would otherwise
    // skip the border.
    _chrome_visible = visible;
    if (visible) {
        setFrameShape(QFrame::Box);
        setLineWidth(2);
        set_active(is_active);
        if (!channel_name.isEmpty()) {
            _position_name_label();
            name_label->show();
        }
    } else {
        setFrameShape(QFrame::NoFrame);
        setLineWidth(0);
        setStyleSheet(NO_BORDER_STYLE);
        name_label->hide();
    }
}

// Raises the panel over the video first and the badge after it; the other way round the panel
// would cover the name.
void MultiViewCell::_show_panel_text(const QString& text) {
    placeholder->setText(text);
    placeholder->setGeometry(_overlay_rect());
    placeholder->show();
    placeholder->raise();
    if (name_label->isVisible())
        name_label->raise();
}

// The panel goes away when playback starts or fails, or after LOADING_TIMEOUT_MS if neither is
// reported. Another call restarts the full wait.
void MultiViewCell::_show_loading(const QString& name) {
    const QString loading = tr("Loading...");
    _show_panel_text(name.isEmpty() ? loading : name + QStringLiteral("\n\n") + loading);
    if (!_loading_timeout) {
        _loading_timeout = new QTimer(this);
        _loading_timeout->setSingleShot(true);
        _loading_timeout->setInterval(LOADING_TIMEOUT_MS);
        connect(_loading_timeout, &QTimer::timeout, this, &MultiViewCell::_hide_loading);
    }
    _loading_timeout->start();
}

void MultiViewCell::_hide_loading() {
    // Stopped along with the panel, so that an old timeout cannot hide a failure text put up
    // afterwards.
    if (_loading_timeout)
        _loading_timeout->stop();
    placeholder->hide();
}

void MultiViewCell::_show_reconnecting() {
    const QString reconnecting = tr("Reconnecting...");
    _show_panel_text(channel_name.isEmpty() ? reconnecting
                                            : channel_name + QStringLiteral("\n\n") + reconnecting);
}

void MultiViewCell::_position_name_label() {
    if (channel_name.isEmpty())
        return;
    name_label->adjustSize();
    // In a 400 x 300 cell, a label of 100 x 24 becomes 116 wide and lands at (142, 266). A label
    // of 500 is cut to 380, leaving 10 px on either side.
    const int label_w = std::min(name_label->width() + 16, width() - 20);
    const int label_h = name_label->height();
    const int x = (width() - label_w) / 2;
    const int y = height() - label_h - 10;
    name_label->setGeometry(x, y, label_w, label_h);
}

void MultiViewCell::_on_mpv_right_click(const QPoint& pos) {
    _debug(QStringLiteral("MPV right-click at (%1, %2)").arg(pos.x()).arg(pos.y()));
    emit right_clicked(pos);
}

// start_player() installs this filter on the player widget's window. The type test has to come
// before the cast to QPlatformSurfaceEvent, which is valid for that event type only.
bool MultiViewCell::eventFilter(QObject* watched, QEvent* event) {
    // A window destroyed with its parent (the main window closing, a re-parenting) takes the
    // player's own window inside it along; the player must end first, or its late unmap is an
    // X error that ends the process.
    if (event->type() == QEvent::PlatformSurface && player_widget &&
        watched == static_cast<QObject*>(player_widget->windowHandle()) &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
        cleanup();
    return QFrame::eventFilter(watched, event);
}

void MultiViewCell::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // Done for a hidden panel too, since the failure paths show it again without setting its
    // geometry.
    placeholder->setGeometry(_overlay_rect());
    _position_name_label();
}

void MultiViewCell::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
    else if (event->button() == Qt::RightButton)
        emit right_clicked(event->globalPosition().toPoint());
    QFrame::mousePressEvent(event);
}

void MultiViewCell::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit double_clicked();
        // Handled here, as over the video: passed on, it would reach the video container,
        // whose double click toggles full screen back.
        event->accept();
        return;
    }
    // The base class turns a double click into a mousePressEvent() call, so a right double click
    // emits right_clicked a second time.
    QFrame::mouseDoubleClickEvent(event);
}
