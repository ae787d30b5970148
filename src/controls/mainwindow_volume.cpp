// The saved volume and mute state, handed to every new main player and stored again from its
// reports, and the toolbar's volume slider, label, mute button and play button brought into line
// with the main player. Controls set by the program have their signals blocked, so their own
// handlers, which command a player, do not run.
#include "controls/toolbar_state.h"
#include "mainwindow/mainwindow.h"
#include "playback/playback_access.h"

#include "base/mpv_names.h"
#include "base/pysem.h"
#include "video/mpv_widget.h"
#include "video/player_handle.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace names = mpv_names;

namespace {

bool truth_of(const std::optional<QVariant>& value) {
    return value && py_truth(*value);
}

// A property's value as a real number; throws when it has none.
double number_of(const std::optional<QVariant>& value) {
    if (value && value->metaType().id() == QMetaType::QString) {
        if (const auto d = py_float(value->toString()))
            return *d;
    } else if (value && value->isValid()) {
        bool ok = false;
        const double d = value->toDouble(&ok);
        if (ok)
            return d;
    }
    throw std::runtime_error("no number");
}

} // namespace

std::optional<double> MainWindow::get_saved_volume() {
    return _toolbar->last_volume;
}

std::optional<bool> MainWindow::get_saved_mute() {
    return _get_config_bool("muted", false);
}

void MainWindow::save_volume(double volume) {
    if (!std::isfinite(volume))
        return;
    _toolbar->last_volume = volume;
    _update_config_value("volume", volume);
    _update_toolbar_volume(volume);
}

void MainWindow::save_mute(bool muted) {
    _update_config_value("muted", muted);
    _update_mute_button(muted);
}

bool MainWindow::direct_local_playback() const {
    return playback::direct_local_playback(*_playback);
}

void MainWindow::_update_toolbar_volume(double value) {
    if (!toolbar_volume_slider || !toolbar_volume_label)
        return;
    // The whole-number part; a value beyond int is held at int's bounds for the slider.
    const double whole = std::trunc(value);
    const qlonglong shown = std::isfinite(whole) ? static_cast<qlonglong>(whole) : 0;
    const int at = static_cast<int>(std::clamp<qlonglong>(shown, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max()));
    {
        const QSignalBlocker block(toolbar_volume_slider);
        toolbar_volume_slider->setValue(at);
    }
    toolbar_volume_label->setText(QString::number(shown) + QLatin1Char('%'));
}

void MainWindow::_sync_toolbar_state_from_player() {
    PlayerHandle* player = _main_player();
    if (!player)
        return;
    // What the player last reported: the toolbar never waits for its core. Each step on its
    // own: a value not reported yet (or not a number) leaves its controls as they were.
    try {
        _update_toolbar_volume(number_of(player->observed(names::VOLUME)));
    } catch (const std::exception&) {
        // The volume controls stay as they were.
    }
    if (const auto mute = player->observed(names::MUTE)) {
        const bool muted = truth_of(mute);
        _update_mute_button(muted);
        _update_config_value("muted", muted);
    }
    if (const auto pause = player->observed(names::PAUSE)) {
        const bool playing = videoWidget && videoWidget->playback_started;
        _update_play_button_icon(truth_of(pause), playing);
    }
}
