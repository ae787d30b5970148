// Operations behind the Play, Video and Audio menus that act on the main player in every window
// mode: relative seeks, frame steps, the playback speed, and the video and audio filter toggles
// whose chains are kept on the main player widget.
#include "mainwindow/mainwindow.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/mpv_names.h"
#include "base/pysem.h"
#include "controls/track_labels.h"
#include "video/mpv_widget.h"
#include "video/player_handle.h"

#include <QAction>

#include <algorithm>
#include <cmath>

namespace names = mpv_names;

namespace {

using FilterFlags = QList<QPair<QString, QString>>;

// Joins the filters in list order, since the engine applies them in that order; the keys play no
// part. Two entries holding hflip and vflip give "hflip,vflip", and an empty list gives an empty
// string. Entries with an empty filter must be removed beforehand, or they would leave stray
// commas.
QString chain_of(const FilterFlags& flags) {
    QStringList parts;
    for (const auto& [key, filter] : flags)
        parts << filter;
    return parts.join(QLatin1Char(','));
}

// What tells the video toggles from the audio ones.
struct FilterKind {
    // Points at the widget's list of active filters, either _vf_flags or _af_flags, so that
    // toggle_filter can serve both kinds with the same code.
    FilterFlags MPVWidget::*flags;
    QString command;
    // Both messages are kept as untranslated source text and go through tr() only when shown, so
    // they follow the language in use at that moment.
    const char* changed;  // message after a change, "%s" = the chain
    const char* failed;   // message after a failure, "%s" = the label
    QString set_line;     // debug line after a change
    QString failure_line; // debug line after a failure, before the error
};

} // namespace

// A negative value seeks backwards. The exact flag asks mpv to land on the requested time and not
// on a nearby keyframe.
void MainWindow::_menu_seek(double seconds) {
    PlayerHandle* player = _main_player();
    if (!player)
        return;
    guarded(QStringLiteral("Seek failed (") + QString::number(seconds) + QStringLiteral("s): "),
            [&] {
                player->command({names::CMD_SEEK, py_float_repr(seconds), names::SEEK_RELATIVE,
                                 names::SEEK_EXACT});
            });
}

// mpv shows one more frame and then pauses, so stepping during playback also stops it.
void MainWindow::_menu_frame_step() {
    PlayerHandle* player = _main_player();
    if (!player)
        return;
    guarded(QStringLiteral("Frame step failed: "),
            [&] { player->command({names::CMD_FRAME_STEP}); });
}

void MainWindow::_menu_frame_back_step() {
    PlayerHandle* player = _main_player();
    if (!player)
        return;
    guarded(QStringLiteral("Frame back step failed: "),
            [&] { player->command({names::CMD_FRAME_BACK_STEP}); });
}

// Sends the speed as given, without limits; the relative changes below clamp their result before
// calling it. The log line comes after the command, so it is written only when the command did not
// throw.
void MainWindow::_menu_set_speed(double speed) {
    PlayerHandle* player = _main_player();
    if (!player)
        return;
    guarded(QStringLiteral("Set speed failed: "), [&] {
        player->command({names::CMD_SET, names::SPEED, py_float_repr(speed)});
        debug_print(QStringLiteral("Playback speed set to ") + py_float_repr(speed) +
                    QStringLiteral("x"));
    });
}

namespace {

constexpr double SPEED_MIN = 0.05;
constexpr double SPEED_MAX = 4.0;

// The player's speed; 1.0 when it cannot be read, has no numeric reading or reads as zero.
double current_speed(PlayerHandle* player) {
    // Stays empty on every path that yields no number, and the last line turns that into 1.0.
    std::optional<double> speed;
    try {
        const auto v = player->get_property(names::SPEED);
        // Text is parsed by py_float, which may find no number; any other type goes through Qt's
        // own conversion and its ok flag.
        if (v && v->metaType().id() == QMetaType::QString) {
            speed = py_float(v->toString());
        } else if (v) {
            bool ok = false;
            const double d = v->toDouble(&ok);
            if (ok)
                speed = d;
        }
    } catch (const std::exception&) {
        // An unreadable speed counts as 1.0, below.
    }
    // Zero has to be replaced because scaling could not leave it: doubling 0 gives 0, which clamps
    // to 0.05, while doubling the substitute 1.0 gives 2.0. Infinite and NaN readings are replaced
    // for the same reason.
    return speed && *speed != 0.0 && std::isfinite(*speed) ? *speed : 1.0;
}

// Doubling 3.0 gives 6.0, which becomes 4.0; halving 0.08 gives 0.04, which becomes 0.05.
double clamp_speed(double target) {
    return std::max(SPEED_MIN, std::min(SPEED_MAX, target));
}

} // namespace

// The player is fetched here for reading its present speed; _menu_set_speed fetches it again for
// the change. From 3.9, a delta of 0.25 gives 4.15 and is sent as 4.0.
void MainWindow::_menu_adjust_speed(double delta) {
    PlayerHandle* player = _main_player();
    if (!player)
        return;
    _menu_set_speed(clamp_speed(current_speed(player) + delta));
}

void MainWindow::_menu_mul_speed(double factor) {
    PlayerHandle* player = _main_player();
    if (!player)
        return;
    _menu_set_speed(clamp_speed(current_speed(player) * factor));
}

// op is "half", "double" or the text of a number to add to the speed, such as "-0.1". The action
// is a child of the window, which deletes it; putting it in a menu is left to the caller.
QAction* MainWindow::_build_speed_action(const QString& title, const QString& shortcut,
                                         const QString& op) {
    auto* action = new QAction(_format_menu_label(title, shortcut), this);
    if (op == QLatin1String("half")) {
        connect(action, &QAction::triggered, this, [this] { _menu_mul_speed(0.5); });
    } else if (op == QLatin1String("double")) {
        connect(action, &QAction::triggered, this, [this] { _menu_mul_speed(2.0); });
    } else {
        // op is captured by value because the lambda outlives this call; it is parsed each time
        // the entry is triggered.
        connect(action, &QAction::triggered, this, [this, op] {
            // A step that is no number changes nothing.
            if (const auto step = py_float(op))
                _menu_adjust_speed(*step);
        });
    }
    return action;
}

namespace {

// One toggle of a filter entry; `action` is the entry, unchecked again after a failure.
void toggle_filter(MainWindow* window, const FilterKind& kind, QAction* action,
                   const QString& label, const QString& state_key, const QString& filter_string,
                   bool on) {
    MPVWidget* widget = window->videoWidget;
    PlayerHandle* player = widget ? widget->player() : nullptr;
    if (!player)
        return;
    // A full copy taken before anything changes; the catch block needs it to put back both the
    // widget's list and the engine's chain.
    const FilterFlags prev_flags = widget->*kind.flags;
    // Setting the video chain replaces it whole: the deinterlacer stays at its head.
    const bool keep_deinterlace =
        kind.command == names::CMD_VF && window->_is_deinterlace_enabled();
    // With deinterlacing on, a chain of hflip is sent as the deinterlacer, a comma and hflip, and
    // an empty chain as the deinterlacer alone, so switching off the last filter does not stop
    // deinterlacing. Audio chains pass through unchanged. The flag was read once above, so the
    // change and a later restore use the same head.
    const auto full_chain = [keep_deinterlace](const QString& chain) {
        if (!keep_deinterlace)
            return chain;
        return chain.isEmpty() ? names::DEINTERLACE_FILTER
                               : names::DEINTERLACE_FILTER + QLatin1Char(',') + chain;
    };
    try {
        FilterFlags flags = prev_flags;
        bool found = false;
        for (auto& entry : flags) {
            // A known key is rewritten in place and keeps its position in the chain; a new one is
            // appended. Because switched-off entries are removed below, a filter that is turned
            // off and on again returns at the end.
            if (entry.first == state_key) {
                entry.second = on ? filter_string : QString();
                found = true;
            }
        }
        if (!found)
            flags.append({state_key, on ? filter_string : QString()});
        // Leaves only active filters in the list, which is what chain_of relies on.
        flags.removeIf([](const QPair<QString, QString>& e) { return e.second.isEmpty(); });
        // Stored before the engine has accepted the chain, so a throwing command must be followed
        // by the rollback in the catch block.
        widget->*kind.flags = flags;
        const QString chain = chain_of(flags);
        player->command({kind.command, names::FILTER_SET, full_chain(chain)});
        // The message shows the chain without the deinterlacer, so it can say "off" while
        // deinterlacing is still running.
        MainWindow::_show_osd_text(
            player, widget,
            track_labels::fill_s(MainWindow::tr(kind.changed),
                                 chain.isEmpty() ? MainWindow::tr("off") : chain),
            1500);
        debug_print(kind.set_line + QLatin1Char('\'') + chain + QLatin1Char('\''));
    } catch (const std::exception& e) {
        debug_print(kind.failure_line + error_text(e));
        // The list goes back first and needs no engine, so it is restored even if the command
        // below throws too.
        widget->*kind.flags = prev_flags;
        try {
            player->command({kind.command, names::FILTER_SET, full_chain(chain_of(prev_flags))});
        } catch (const std::exception&) {
            // The restore is a last try; the failure is already reported above.
        }
        MainWindow::_show_osd_text(player, widget,
                                   track_labels::fill_s(MainWindow::tr(kind.failed), label), 2000);
        // setChecked would emit toggled and run this function again, sending another chain. The
        // earlier blocking state is put back afterwards instead of simply unblocking.
        const bool blocked = action->blockSignals(true);
        action->setChecked(false);
        action->blockSignals(blocked);
    }
}

// A missing widget, a missing key and an entry with an empty filter all count as off.
bool flag_on(const MPVWidget* widget, FilterFlags MPVWidget::*flags, const QString& key) {
    if (!widget)
        return false;
    for (const auto& [k, filter] : widget->*flags)
        if (k == key && !filter.isEmpty())
            return true;
    return false;
}

} // namespace

QAction* MainWindow::_build_vf_toggle(const QString& label, const QString& vf_name,
                                      const QString& state_key, const QString& filter_string) {
    auto* action = new QAction(label, this);
    action->setCheckable(true);
    // The initial tick is set before toggled is connected below; the other way round, building an
    // entry for an active filter would send the chain again.
    action->setChecked(flag_on(videoWidget, &MPVWidget::_vf_flags, state_key));
    // state_key identifies the filter in the widget's list, while vf_name appears only in the
    // failure log. The lambda below copies this struct, since it runs long after this function has
    // returned.
    const FilterKind kind{&MPVWidget::_vf_flags,
                          names::CMD_VF,
                          QT_TR_NOOP("Filters: %s"),
                          QT_TR_NOOP("Filter failed: %s"),
                          QStringLiteral("Set vf -> "),
                          QStringLiteral("Toggle filter ") + vf_name + QStringLiteral(" failed: ")};
    connect(action, &QAction::toggled, this,
            [this, kind, action, label, state_key, filter_string](bool on) {
                toggle_filter(this, kind, action, label, state_key, filter_string, on);
            });
    return action;
}

// Works like _build_vf_toggle but on the audio list, and names the filter by its state_key in the
// log. As toggle_filter adds the deinterlacer only for the video command, audio chains are sent
// just as they are joined.
QAction* MainWindow::_build_af_toggle(const QString& label, const QString& state_key,
                                      const QString& filter_string) {
    auto* action = new QAction(label, this);
    action->setCheckable(true);
    action->setChecked(flag_on(videoWidget, &MPVWidget::_af_flags, state_key));
    const FilterKind kind{&MPVWidget::_af_flags,
                          names::CMD_AF,
                          QT_TR_NOOP("Audio filters: %s"),
                          QT_TR_NOOP("Audio filter failed: %s"),
                          QStringLiteral("Set af -> "),
                          QStringLiteral("Toggle audio filter ") + state_key +
                              QStringLiteral(" failed: ")};
    connect(action, &QAction::toggled, this,
            [this, kind, action, label, state_key, filter_string](bool on) {
                toggle_filter(this, kind, action, label, state_key, filter_string, on);
            });
    return action;
}
