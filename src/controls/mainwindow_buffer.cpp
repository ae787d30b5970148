// The buffer bar's data: the labels under it, the half-second poll of the main player's
// position, duration and cache, and seeking from a point of the bar.
#include "base/guarded.h"
#include "controls/buffer_rules.h"
#include "controls/toolbar_state.h"
#include "mainwindow/mainwindow.h"

#include "base/debug.h"
#include "base/mpv_names.h"
#include "base/pysem.h"
#include "video/mpv_widget.h"

#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// While dragging along the bar, at most one seek goes out per interval.
constexpr int SCRUB_SEEK_INTERVAL_MS = 50;

} // namespace

// Draws only on the values held in ToolbarState, so a caller stores new ones first. Each label may
// be missing on its own; with none of the three, the masks and the layout are skipped too.
void MainWindow::_update_buffer_info_labels() {
    if (!buffer_time_left && !buffer_cache_label && !buffer_time_right)
        return;
    const ToolbarState& t = *_toolbar;
    // "{n}" is filled in after translation, so translations carry the marker too.
    const buffer_rules::LabelTexts texts =
        buffer_rules::label_texts(t._buffer_play_pos, t._buffer_duration, t._buffer_cache_seconds,
                                  tr("Cache: {n}s"), tr("Cache: --"), tr("Live"));
    if (buffer_time_left) {
        buffer_time_left->setText(texts.left);
        buffer_time_left->adjustSize();
    }
    if (buffer_cache_label) {
        buffer_cache_label->setText(texts.cache);
        buffer_cache_label->adjustSize();
    }
    if (buffer_time_right) {
        buffer_time_right->setText(texts.right);
        buffer_time_right->adjustSize();
    }
    // These two run after adjustSize, so they meet the labels at the size of their new text.
    _update_buffer_label_masks();
    _layout_overlays();
}

// Without a player the stored values and the labels stay as they were. Otherwise the old position
// and duration go into the rules, and the whole result is stored before the labels are redrawn
// from it.
void MainWindow::_poll_buffer_info() {
    PlayerHandle* player = videoWidget ? videoWidget->player() : nullptr;
    if (!player)
        return;
    // The latest reported values (the poll never waits for the player's core); a property not
    // reported yet is no value.
    const auto _mpv_prop = [player](const QString& prop_name) -> std::optional<QVariant> {
        return player->observed(prop_name);
    };
    ToolbarState& t = *_toolbar;
    buffer_rules::BufferState previous;
    previous.play_pos = t._buffer_play_pos;
    previous.duration = t._buffer_duration;
    const buffer_rules::BufferState s =
        buffer_rules::poll(_mpv_prop, previous, _cache_fill_enabled());
    t._buffer_play_pos = s.play_pos;
    t._buffer_duration = s.duration;
    t._buffer_cache_seconds = s.cache_seconds;
    t._buffer_seekable_ranges = s.seekable_ranges;
    t._buffer_progress_percent = s.progress_percent;
    t._buffer_fill_percent = s.fill_percent;
    _update_buffer_info_labels();
}

bool MainWindow::_buffer_bar_can_seek() const {
    return buffer_rules::can_seek(_toolbar->_buffer_duration, _toolbar->_buffer_seekable_ranges);
}

void MainWindow::_buffer_bar_seek_at_ratio(double ratio) {
    PlayerHandle* player = videoWidget ? videoWidget->player() : nullptr;
    if (!player)
        return;
    ToolbarState& t = *_toolbar;
    const double duration = std::max(0.0, t._buffer_duration);
    const std::optional<double> target =
        buffer_rules::seek_target(ratio, duration, t._buffer_seekable_ranges);
    if (!target)
        return;
    // The new position is stored only once the command has returned without throwing. It moves the
    // bar straight away instead of leaving it at the old place until the next poll.
    guarded(QStringLiteral("Seek via buffer bar failed: "), [&] {
        player->command({mpv_names::CMD_SEEK, py_float_repr(*target), mpv_names::SEEK_ABSOLUTE,
                         mpv_names::SEEK_EXACT});
        t._buffer_play_pos = *target;
        // With no known duration there is nothing to divide by, so the percentage keeps its last
        // value.
        if (duration > 0.0)
            t._buffer_progress_percent = buffer_rules::progress_percent(*target, duration);
        _layout_overlays();
    });
}

// The first seek goes out at once; those that follow within the interval overwrite one another.
// For example, 0.20 at 0 ms is sent, 0.25 at 20 ms is held, 0.30 at 40 ms replaces it, and the
// timeout at 50 ms sends 0.30.
void MainWindow::_queue_buffer_scrub_seek(double ratio) {
    QTimer* timer = _toolbar->_buffer_scrub_timer;
    if (timer && timer->isActive()) {
        _toolbar->_buffer_scrub_pending_ratio = ratio;
        return;
    }
    // An older ratio left here would go out at the next timeout and pull playback back.
    _toolbar->_buffer_scrub_pending_ratio.reset();
    _buffer_bar_seek_at_ratio(ratio);
    if (timer)
        timer->start(SCRUB_SEEK_INTERVAL_MS);
}

void MainWindow::_send_pending_scrub_seek() {
    const std::optional<double> ratio =
        std::exchange(_toolbar->_buffer_scrub_pending_ratio, std::nullopt);
    // Nothing came in during the interval: the timer stays stopped, and the next drag move is sent
    // at once.
    if (!ratio)
        return;
    _buffer_bar_seek_at_ratio(*ratio);
    _toolbar->_buffer_scrub_timer->start(SCRUB_SEEK_INTERVAL_MS);
}
