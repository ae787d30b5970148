// Deinterlacing (a labelled entry at the head of each player's video filter chain, saved) and the
// extra-stereo entry of the main player's audio filter chain (not saved).
#include "mainwindow/mainwindow.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/mpv_names.h"
#include "playback/playback_rules.h"
#include "video/mpv_widget.h"

#include <QApplication>
#include <QPointer>
#include <QThread>

namespace {

// The part before the colon is the entry's label, by which the fallback in _toggle_extrastereo
// removes it.
const QString EXTRASTEREO = QStringLiteral("@extrastereo:extrastereo");

QString on_off(bool enabled) {
    return enabled ? QStringLiteral("yes") : QStringLiteral("no");
}

// Sent without waiting for the player's core; `reply` gets its answer.
void set_deinterlace(PlayerHandle* player, bool enabled, PlayerHandle::Reply reply) {
    // The filter goes in at the head of the chain but is taken out by its label, so the removal
    // does not depend on where it stands by then.
    if (enabled)
        player->command_async(
            {mpv_names::CMD_VF, mpv_names::FILTER_PRE, mpv_names::DEINTERLACE_FILTER},
            std::move(reply));
    else
        player->command_async(
            {mpv_names::CMD_VF, mpv_names::FILTER_REMOVE, mpv_names::DEINTERLACE_LABEL},
            std::move(reply));
}

// Captures nothing, so it can run whenever the answer comes, even after the window has gone.
void report_refusal(int error, const QVariant&) {
    if (error < 0)
        debug_print(QStringLiteral("Apply deinterlace refused: error ") + QString::number(error));
}

} // namespace

// With `reported` the answer comes from the values the player last reported, without waiting for
// its core; otherwise the player is asked. The filter entry is looked for first, then the player's
// own property.
bool MainWindow::_is_deinterlace_enabled(bool reported) const {
    if (!videoWidget || !videoWidget->player())
        return false;
    if (_is_filter_active(mpv_names::VF, mpv_names::DEINTERLACE_LABEL.mid(1), reported))
        return true;
    // A player told to deinterlace every frame deinterlaces too.
    PlayerHandle* player = videoWidget->player();
    // A property that cannot be read counts as off.
    try {
        return playback::deinterlace_value_on(reported
                                                  ? player->observed(mpv_names::DEINTERLACE)
                                                  : player->get_property(mpv_names::DEINTERLACE));
    } catch (const std::exception&) {
        return false;
    }
}

// Changes the players only and saves nothing. Each player is guarded by itself, so one that fails
// does not keep the rest from being told. The count is of commands sent: a refusal comes later,
// through report_refusal.
void MainWindow::_apply_deinterlace(bool enabled) {
    const QString value = on_off(enabled);
    int count = 0;
    for (::PlayerHandle* player : _all_players()) {
        guarded(QStringLiteral("Apply deinterlace failed: "), [&] {
            set_deinterlace(player, enabled, report_refusal);
            ++count;
        });
    }
    debug_print(QStringLiteral("Deinterlace applied: ") + value + QStringLiteral(" to ") +
                QString::number(count) + QStringLiteral(" player(s)"));
}

void MainWindow::_toggle_deinterlace(bool enabled) {
    if (!videoWidget || !videoWidget->player())
        return;
    PlayerHandle* player = videoWidget->player();
    // Saved and shown once the player took it; the answer may come on the player's thread.
    const auto taken = [this, player, enabled] {
        // The widget may have lost or changed its player while the answer was on its way. The old
        // pointer is only compared here, and used once it is known to be the current one.
        if (!videoWidget || videoWidget->player() != player)
            return;
        guarded(QStringLiteral("Toggle deinterlace failed: "), [&] {
            player->command_async({mpv_names::CMD_SHOW_TEXT,
                                   enabled ? tr("Deinterlace On") : tr("Deinterlace Off"),
                                   QStringLiteral("2000")});
        });
        // Outside the guard above, so a message that could not be shown does not keep the setting
        // from being saved.
        _update_config_value("deinterlaceEnabled", enabled);
        debug_print(QStringLiteral("Deinterlace toggled and saved: ") +
                    (enabled ? QStringLiteral("True") : QStringLiteral("False")));
    };
    QPointer<MainWindow> self(this);
    try {
        set_deinterlace(player, enabled, [self, taken](int error, const QVariant&) {
            // A refusal leaves the saved setting as it was, since only `taken` writes it.
            if (error < 0) {
                debug_print(QStringLiteral("Toggle deinterlace refused: error ") +
                            QString::number(error));
                return;
            }
            if (QThread::currentThread() == qApp->thread()) {
                taken();
                return;
            }
            // The window and its settings belong to the GUI thread, so the work is queued there
            // through qApp, which does not depend on the window. `self` is tested when the call
            // runs, as the window may be gone by then.
            QMetaObject::invokeMethod(
                qApp,
                [self, taken] {
                    if (self)
                        taken();
                },
                Qt::QueuedConnection);
        });
    } catch (const std::exception& e) {
        // Sending itself failed, so nothing is shown or saved.
        debug_print(QStringLiteral("Toggle deinterlace failed: ") + error_text(e));
    }
}

// Looks for `label` as plain text anywhere in an entry, so it can match the filter's name as well
// as its label. No player or an unreadable chain counts as not active.
bool MainWindow::_is_filter_active(const QString& prop, const QString& label, bool reported) const {
    if (!videoWidget || !videoWidget->player())
        return false;
    PlayerHandle* player = videoWidget->player();
    QStringList entries;
    try {
        entries = playback::filter_entry_texts(reported ? player->observed(prop)
                                                        : player->get_property(prop));
    } catch (const std::exception&) {
        return false;
    }
    return std::any_of(entries.cbegin(), entries.cend(),
                       [&](const QString& entry) { return entry.contains(label); });
}

bool MainWindow::_is_extrastereo_active(bool reported) const {
    return _is_filter_active(mpv_names::AF, QStringLiteral("extrastereo"), reported);
}

// Adds or removes the entry only when the chain differs from what is asked: enabling it twice does
// not add a second one.
void MainWindow::_toggle_extrastereo(bool enabled) {
    if (!videoWidget || !videoWidget->player())
        return;
    PlayerHandle* player = videoWidget->player();
    guarded(QStringLiteral("Toggle extrastereo failed: "), [&] {
        const bool active = _is_extrastereo_active();
        if (enabled && !active) {
            // The list command is tried first; a player that rejects it, seen as an exception,
            // gets the older form of the same request.
            try {
                player->command({mpv_names::CMD_CHANGE_LIST, mpv_names::AF, mpv_names::LIST_APPEND,
                                 EXTRASTEREO});
            } catch (const std::exception&) {
                player->command({mpv_names::CMD_AF, mpv_names::AF_ADD, EXTRASTEREO});
            }
        } else if (!enabled && active) {
            // The list command names the whole entry as it was added, while the fallback needs the
            // label alone.
            try {
                player->command({mpv_names::CMD_CHANGE_LIST, mpv_names::AF, mpv_names::LIST_REMOVE,
                                 EXTRASTEREO});
            } catch (const std::exception&) {
                player->command(
                    {mpv_names::CMD_AF, mpv_names::AF_REMOVE, QStringLiteral("@extrastereo")});
            }
        }
        // Also shown when the chain was already as asked. If both forms of a command throw, the
        // guard is left before this line and no message claims a change.
        player->command({mpv_names::CMD_SHOW_TEXT,
                         enabled ? tr("Extrastereo On") : tr("Extrastereo Off"),
                         QStringLiteral("2000")});
    });
    // Outside the guard, so it runs after a failure too and the toolbar shows what the player
    // really has, not what was clicked.
    _sync_toolbar_state_from_player();
}
