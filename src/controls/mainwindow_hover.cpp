// The window's event filter over the video area, the hover band along the bottom of the video
// that brings the floating toolbar and the buffer bar up, the toolbar's auto-hide in full
// screen, and the rules that decide which of them shows.
#include "adverts/watermark_state.h"
#include "base/guarded.h"
#include "controls/buffer_rules.h"
#include "controls/key_rules.h"
#include "controls/toolbar_state.h"
#include "mainwindow/mainwindow.h"

#include "base/debug.h"
#include "video/mpv_widget.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {

// A single-point event's position (mouse, enter, wheel), rounded, in the receiver's
// coordinates; nullopt for other events.
std::optional<QPointF> local_position(QEvent* event) {
    if (auto* e = dynamic_cast<QSinglePointEvent*>(event))
        return e->position();
    return std::nullopt;
}

// Screen coordinates mean the same whichever widget received the event, so hover checks can use
// events from any watched object.
std::optional<QPoint> global_point(QEvent* event) {
    if (auto* e = dynamic_cast<QSinglePointEvent*>(event))
        return e->globalPosition().toPoint();
    return std::nullopt;
}

// button() names the button that caused the event. For a mouse move it is NoButton, so this is
// false during a drag even with the left button held.
bool is_left_button(QEvent* event) {
    auto* e = dynamic_cast<QMouseEvent*>(event);
    return e && e->button() == Qt::LeftButton;
}

} // namespace

// Meant to run once, after the three timers connected first have been created. A second call would
// connect their handlers twice and put a new scrub timer in place of the old one.
void MainWindow::_connect_toolbar_behaviour() {
    connect(_toolbar->_buffer_info_timer, &QTimer::timeout, this, &MainWindow::_poll_buffer_info);
    connect(_toolbar->_hover_poll_timer, &QTimer::timeout, this, &MainWindow::_poll_hover_state);
    connect(_toolbar->_toolbar_autohide_timer, &QTimer::timeout, this,
            &MainWindow::_maybe_hide_toolbar_fullscreen);
    _toolbar->_buffer_scrub_timer = new QTimer(this);
    // Single shot, so each interval is started by a seek that was actually sent; when the drag
    // rests, the timer does too.
    _toolbar->_buffer_scrub_timer->setSingleShot(true);
    connect(_toolbar->_buffer_scrub_timer, &QTimer::timeout, this,
            &MainWindow::_send_pending_scrub_seek);
}

// Returning true swallows the event; everything else ends in the base class. Exceptions are caught
// here because they must not travel through Qt's event dispatch, and an event whose handling
// failed still goes on to its receiver.
bool MainWindow::eventFilter(QObject* obj, QEvent* event) {
    if (!_toolbar || !_toolbar->_filter_events || !obj || !event)
        return QMainWindow::eventFilter(obj, event);
    const QEvent::Type type = event->type();
    try {
        if (type == QEvent::MouseMove)
            _handle_global_mouse_move(event);
        // A wider or narrower sidebar shows other rows: their cards follow.
        if (obj == _sidebar_viewport && type == QEvent::Resize)
            _on_sidebar_scroll_epg();
        // The guide panel's rows follow its list's width.
        if (type == QEvent::Resize && epgList && obj == epgList->viewport())
            _relayout_epg_items();

        // The list's keyboard search would take the letters of the single-key shortcuts; it
        // keeps only the keys that move through its rows.
        if (type == QEvent::KeyPress && sidebar && obj == sidebar) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Enter on a row does what a click on it does; the key goes no further.
            if (key_rules::activates_list_row(key->key(), key->modifiers())) {
                // Enter is taken even when no row is current, so the list does not act on it
                // either.
                if (QListWidgetItem* current = sidebar->currentItem())
                    on_sidebar_clicked(current);
                return true;
            }
            // A key reaches the shortcuts only if the list does not need it and a rule matches it.
            // If _handle_key_event then declines it, it goes on to the list as usual.
            if (!key_rules::list_keeps_key(key->key(), key->modifiers()) &&
                key_rules::match_key_rule(key->key(), key->text(), key->modifiers(),
                                          is_fullscreen) &&
                _handle_key_event(key))
                return true;
        }

        const bool video_area = obj == video_container || obj == videoWidget;
        if (obj && video_area) {
            // In picture-in-picture the player widget's events are its window's own.
            if (pip_active && obj == videoWidget)
                return QMainWindow::eventFilter(obj, event);
            // The advert comes before the other video handling, so a click on its link does
            // nothing else. Moves and releases return false from it and carry on to the code
            // below.
            if ((type == QEvent::MouseMove || type == QEvent::MouseButtonPress ||
                 type == QEvent::MouseButtonRelease) &&
                _handle_watermark_pointer(obj, event))
                return true;
            if (_handle_video_right_click(event))
                return true;
            switch (type) {
            case QEvent::Resize:
                _layout_overlays();
                break;
            case QEvent::MouseMove:
                _handle_mouse_move_for_toolbar(obj, event);
                break;
            case QEvent::MouseButtonDblClick:
                if (!is_left_button(event))
                    break;
                debug_print(
                    QStringLiteral("eventFilter: double-click on video area -> toggle fullscreen"));
                toggle_fullscreen();
                event->accept();
                return true;
            case QEvent::Wheel: {
                // One step of 5 per wheel event, whatever its size; a sideways turn is taken too.
                const int d = static_cast<QWheelEvent*>(event)->angleDelta().y();
                if (d > 0)
                    _adjust_volume(5);
                else if (d < 0)
                    _adjust_volume(-5);
                event->accept();
                return true;
            }
            // Qt also sends Leave when the cursor passes onto a widget lying over this one. The
            // real cursor position is therefore tested against the container before anything is
            // hidden.
            case QEvent::Leave: {
                const QPoint c = _toolbar->_cursor_pos ? _toolbar->_cursor_pos() : QCursor::pos();
                const bool inside = video_container && video_container->rect().contains(
                                                           video_container->mapFromGlobal(c));
                if (inside) {
                    // Onto another widget over the video, the toolbar or the bar.
                    _update_hover_state_from_global(c);
                } else {
                    // The bar's hover flag is cleared before the toolbar is asked to hide, because
                    // _update_floating_toolbar_visibility keeps the toolbar up while either hover
                    // flag is set.
                    if (_toolbar->_buffer_hover_active) {
                        _toolbar->_buffer_hover_active = false;
                        _update_buffer_bar_visibility();
                        _layout_overlays();
                    }
                    _maybe_hide_toolbar_fullscreen();
                }
                break;
            }
            default:
                break;
            }
        }

        // The toolbar and the bar come and go from many places; the subtitles follow them.
        if ((type == QEvent::Show || type == QEvent::Hide) && obj &&
            (obj == floatingToolbar || obj == buffer_bar))
            _update_subtitle_margin();

        if (buffer_bar && obj == buffer_bar) {
            if (type == QEvent::Enter || type == QEvent::MouseMove) {
                // The bar is laid out only when hovering begins, not on each move across it; the
                // toolbar's countdown below is restarted every time.
                if (!_toolbar->_buffer_hover_active) {
                    _toolbar->_buffer_hover_active = true;
                    _update_buffer_bar_visibility();
                    _layout_overlays();
                }
                _show_toolbar_for_interaction(true);
            }
            // The share of the bar's width at the cursor: x = 150 on a bar 600 wide gives 0.25.
            // During a drag Qt keeps sending moves to the pressed widget, so x can lie outside it,
            // and -30 gives -0.05. The minimum of 1 prevents a division by zero width.
            const auto ratio = [&] {
                const double x = local_position(event).value_or(QPointF()).x();
                return x / std::max(1, buffer_bar->width());
            };
            if (type == QEvent::MouseButtonPress && is_left_button(event)) {
                // A stream that cannot seek never starts a drag here, so the move and release
                // branches below stay idle too.
                if (!_buffer_bar_can_seek())
                    return QMainWindow::eventFilter(obj, event);
                _toolbar->_buffer_scrub_active = true;
                _queue_buffer_scrub_seek(ratio());
                return true;
            }
            // Only a drag begun by a left press on the bar seeks; plain hovering does not.
            if (type == QEvent::MouseMove && _toolbar->_buffer_scrub_active) {
                _queue_buffer_scrub_seek(ratio());
                return true;
            }
            if (type == QEvent::MouseButtonRelease && is_left_button(event) &&
                _toolbar->_buffer_scrub_active) {
                _toolbar->_buffer_scrub_active = false;
                // The release's place goes out at once and ends the drag's pending one.
                _toolbar->_buffer_scrub_pending_ratio.reset();
                if (_toolbar->_buffer_scrub_timer)
                    _toolbar->_buffer_scrub_timer->stop();
                // Sent directly, since the queue could hold it back until the interval ends. The
                // timer was stopped before this, so no late timeout can follow with an older
                // place.
                _buffer_bar_seek_at_ratio(ratio());
                return true;
            }
        }
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("eventFilter failed: ") + error_text(e));
    } catch (...) {
        debug_print(QStringLiteral("eventFilter failed"));
    }
    return QMainWindow::eventFilter(obj, event);
}

// Updates the hover state on every call and consumes only a left press on an advert that has a
// link. The position is converted first, because events of the video widget arrive in that
// widget's own coordinates.
bool MainWindow::_handle_watermark_pointer(QObject* obj, QEvent* event) {
    QPoint p = local_position(event).value_or(QPointF()).toPoint();
    // The advert's rectangle is in the container's coordinates.
    if (obj == videoWidget && video_container)
        p = videoWidget->mapTo(video_container, p);
    const QRect rect = _watermark_rect();
    // All the conditions must hold: the overlay is due, the point lies in its rectangle, the
    // advert is enabled and its link is not empty. An advert without a link therefore lets clicks
    // through to the video.
    const bool hovering = _should_show_watermark_overlay() && rect.contains(p) &&
                          _watermark->watermark_enabled &&
                          !_watermark->watermark_click_url.value_or(QString()).isEmpty();
    _update_watermark_hover_state(hovering);
    if (!hovering || event->type() != QEvent::MouseButtonPress || !is_left_button(event))
        return false;
    _open_watermark_link();
    event->accept();
    return true;
}

// Runs for a move over any watched object. The object is not passed on, as the hover check works
// from screen coordinates alone.
void MainWindow::_handle_global_mouse_move(QEvent* event) {
    _note_cursor_activity();
    _handle_mouse_move_for_toolbar(nullptr, event);
}

void MainWindow::_handle_mouse_move_for_toolbar(QObject* /*obj*/, QEvent* event) {
    if (!video_container)
        return;
    const std::optional<QPoint> g = global_point(event);
    if (!g)
        return;
    _update_hover_state_from_global(*g);
}

// Feeds the cursor's place into the same update as a mouse move, which covers a cursor that has
// moved without an event reaching the filter.
void MainWindow::_poll_hover_state() {
    _update_hover_state_from_global(_toolbar->_cursor_pos ? _toolbar->_cursor_pos()
                                                          : QCursor::pos());
}

// Expects the point in the container's coordinates. While the placeholder is due there is no band,
// so hovering brings nothing up. A missing toolbar is passed on as no height instead of as zero.
bool MainWindow::_hover_band_contains(const QPoint& local_point) {
    if (!video_container || _should_show_placeholder())
        return false;
    buffer_rules::BandMetrics metrics;
    metrics.threshold = _toolbar->_buffer_hover_threshold;
    metrics.margin_above_toolbar = _toolbar->_buffer_hover_margin_above_toolbar;
    metrics.windowed_extra = _toolbar->_buffer_hover_windowed_extra;
    return buffer_rules::band_contains(
        video_container->rect(), local_point,
        floatingToolbar ? std::optional<int>(floatingToolbar->height()) : std::nullopt,
        is_fullscreen, metrics);
}

// Mouse moves, the hover poll and Leave events meet here. The bar and its labels change only when
// the cursor enters or leaves the band, while the toolbar and its countdown are handled on every
// call.
void MainWindow::_update_hover_state_from_global(const QPoint& global_point) {
    if (!video_container)
        return;
    ToolbarState& t = *_toolbar;
    if (_should_show_placeholder()) {
        // Acts only while a flag is still set, so repeated polls over the placeholder cause no
        // further layout.
        if (t._buffer_hover_active || t._toolbar_hover_active) {
            t._buffer_hover_active = false;
            t._toolbar_hover_active = false;
            _update_buffer_bar_visibility();
            _update_floating_toolbar_visibility();
        }
        return;
    }
    const bool in_band = _hover_band_contains(video_container->mapFromGlobal(global_point));
    if (in_band != t._buffer_hover_active) {
        t._buffer_hover_active = in_band;
        if (buffer_bar) {
            // Buffering keeps the bar and its labels up after the cursor has left the band.
            const bool shown = t._toolbar_buffering || t._buffer_hover_active;
            buffer_bar->setVisible(shown);
            for (QLabel* label : {buffer_time_left, buffer_cache_label, buffer_time_right}) {
                if (!label)
                    continue;
                label->setVisible(shown);
                if (shown)
                    label->raise();
            }
            // Hidden labels may carry old text, so they are refreshed as they appear.
            if (shown)
                _update_buffer_info_labels();
        }
        _layout_overlays();
    }
    if (in_band) {
        t._toolbar_hover_active = true;
        if (floatingToolbar && t.show_floating_toolbar) {
            floatingToolbar->setVisible(true);
            _layout_overlays();
        }
        // Starting a running QTimer restarts it, so each call inside the band grants another 2.2
        // seconds. In a window there is no countdown: the toolbar goes when the cursor leaves the
        // band.
        if (is_fullscreen && !t._toolbar_buffering)
            t._toolbar_autohide_timer->start(2200);
    } else {
        t._toolbar_autohide_timer->stop();
        // Without buffering the toolbar goes at once, both hover flags being off by now. While
        // buffering in full screen a 900 ms countdown starts instead, and its handler hides
        // nothing if buffering is still going on.
        if (!t._toolbar_buffering) {
            t._toolbar_hover_active = false;
            _update_floating_toolbar_visibility();
        } else if (is_fullscreen) {
            t._toolbar_autohide_timer->start(900);
        }
    }
}

// The first rule that applies decides: the setting turned off hides the toolbar,
// picture-in-picture shows it regardless of placeholder and hover, and otherwise it needs a video
// and at least one hover flag.
void MainWindow::_update_floating_toolbar_visibility() {
    if (!floatingToolbar)
        return;
    if (!_toolbar->show_floating_toolbar) {
        floatingToolbar->hide();
        return;
    }
    if (!pip_active) {
        if (_should_show_placeholder()) {
            floatingToolbar->hide();
            return;
        }
        if (!_toolbar->_toolbar_hover_active && !_toolbar->_buffer_hover_active) {
            floatingToolbar->hide();
            _layout_overlays();
            return;
        }
    }
    floatingToolbar->show();
    floatingToolbar->raise();
    _layout_overlays();
}

void MainWindow::_show_toolbar_for_interaction(bool autohide) {
    // Set before the update, which reads this flag and would otherwise hide the toolbar when the
    // bar is not hovered.
    _toolbar->_toolbar_hover_active = true;
    _update_floating_toolbar_visibility();
    if (is_fullscreen && autohide && !_toolbar->_toolbar_buffering)
        _toolbar->_toolbar_autohide_timer->start(2200);
}

// Clears the toolbar's flag only. If the cursor still rests in the band, the bar's flag is set and
// the update keeps the toolbar up, so a countdown that runs out there hides nothing.
void MainWindow::_maybe_hide_toolbar_fullscreen() {
    if (!is_fullscreen || _toolbar->_toolbar_buffering)
        return;
    _toolbar->_toolbar_hover_active = false;
    _update_floating_toolbar_visibility();
}

void MainWindow::toggle_floating_toolbar(bool /*checked*/) {
    // Nothing turns the toolbar off: the setting comes back on whatever the entry says.
    _toolbar->show_floating_toolbar = true;
    // Placed before the update, which may show it, so that it does not appear at an old position.
    if (floatingToolbar)
        _position_floating_toolbar();
    _update_floating_toolbar_visibility();
}

// The modes are tested in order of precedence: multiview hides the bar even if picture-in-picture
// is set, and picture-in-picture shows it without looking at placeholder, buffering or hover.
void MainWindow::_update_buffer_bar_visibility() {
    if (!buffer_bar)
        return;
    const QList<QLabel*> labels = {buffer_time_left, buffer_cache_label, buffer_time_right};
    // `bar_on_top`: the bar is raised after its labels, so it ends above them.
    const auto set_all = [&](bool shown, bool bar_on_top = true) {
        buffer_bar->setVisible(shown);
        // Raised ahead of the labels, each of which is then raised above it, so the text stays
        // visible over the bar.
        if (shown && !bar_on_top)
            buffer_bar->raise();
        for (QLabel* label : labels) {
            if (!label)
                continue;
            label->setVisible(shown);
            if (shown)
                label->raise();
        }
        if (shown && bar_on_top)
            buffer_bar->raise();
    };
    if (multiview_active) {
        set_all(false);
        return;
    }
    if (pip_active) {
        // Picture-in-picture wants the labels above the bar, the reverse of the normal stacking.
        set_all(true, false);
        _layout_overlays();
        _update_buffer_info_labels();
        return;
    }
    if (_should_show_placeholder()) {
        set_all(false);
        return;
    }
    const bool wanted = _toolbar->_toolbar_buffering || _toolbar->_buffer_hover_active;
    set_all(wanted);
    // Hovering brings the toolbar up along with the bar; buffering alone shows just the bar and
    // its labels.
    if (wanted && _toolbar->_buffer_hover_active)
        _show_toolbar_for_interaction(true);
    _layout_overlays();
}
