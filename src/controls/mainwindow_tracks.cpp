// Track labels, the track submenus and the toolbar's drop-up track menus, the track setters of
// the main player and their on-screen messages. Menus list the main player's tracks in every
// window mode; nothing here touches a multiview cell.
#include "controls/toolbar_state.h"
#include "library/library_menus.h"
#include "mainwindow/mainwindow.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/key_names.h"
#include "base/mpv_names.h"
#include "controls/track_labels.h"
#include "video/mpv_widget.h"
#include "video/player_handle.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

namespace names = mpv_names;
using track_labels::selection_text;

namespace {

// A no-track value: unavailable, false, zero, empty, or "no" in any case.
bool no_track(const std::optional<QVariant>& value) {
    const QString text = selection_text(value).toLower();
    return text.isEmpty() || text == QLatin1String("no") || text == QLatin1String("0");
}

// The track message label: title and language, else codec, else `fallback`.
QString message_label(const QVariantList& tracks, const QString& id_text, const QString& fallback) {
    // Ids are compared as text, and the first match decides. Title "Commentary" with language
    // "eng" gives "Commentary / eng"; a track with neither but codec "aac" gives "aac"; an id not
    // in the list gives `fallback`.
    for (const QVariant& entry : tracks) {
        const QVariantMap track = entry.toMap();
        if (selection_text(track.value(names::TRACK_ID)) != id_text)
            continue;
        QStringList parts;
        for (const char* key : {"title", "lang"}) {
            const QString v = track.value(QLatin1String(key)).toString();
            if (!v.isEmpty())
                parts << v;
        }
        if (!parts.isEmpty())
            return parts.join(QStringLiteral(" / "));
        const QString codec = track.value(names::TRACK_CODEC).toString();
        return codec.isEmpty() ? fallback : codec;
    }
    return fallback;
}

} // namespace

// ---- Labels ----

QString MainWindow::_track_number_label(const QString& kind, const QVariant& track_id) const {
    return track_labels::track_number_label(kind, track_id);
}

QString MainWindow::_format_track_label(const QVariantMap& track, const QString& kind) const {
    return track_labels::format_track_label(track, kind);
}

QString MainWindow::_format_menu_label(const QString& title, const QString& shortcut) {
    // Keys are written in Qt's portable form and shown in the user's language.
    return track_labels::format_menu_label(title, key_names::native(shortcut));
}

// ---- Menus ----

QMenu* MainWindow::_build_track_menu(const QString& title, const QString& track_type,
                                     const QString& current_id, TrackSelect on_select,
                                     bool include_disable, bool scrollable,
                                     const QString& label_kind, bool allow_single_toggle) {
    // The window is the parent, so the menu outlives any menu it is added to and the caller has to
    // free it: _toolbar_track_dropup does so itself, and the video popup does it in
    // _release_video_context_menu. The actions and the group belong to the menu and go with it.
    auto* menu = new QMenu(title, this);
    if (scrollable) {
        menu->setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 1; }"));
        menu->setMaximumHeight(360);
    }
    QVariantList tracks;
    // Without a player the list stays empty, and the menu is still built, with its "no tracks"
    // entry.
    if (PlayerHandle* player = _main_player()) {
        // A menu never waits for the player's core: the list as libmpv last reported it.
        tracks = track_labels::tracks_of_type(player->observed(names::TRACK_LIST), track_type);
    }
    const bool single = tracks.size() == 1;
    // The exclusive group holds the off entry together with the tracks, so at most one of them
    // carries the check mark.
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    if (include_disable) {
        auto* off = new QAction(tr("Disable Subtitles"), menu);
        off->setCheckable(true);
        off->setChecked(track_labels::subtitles_off(current_id));
        group->addAction(off);
        // The callback is captured by value because the entry is triggered after this method has
        // returned. "no" is the value mpv uses for a switched-off track.
        connect(off, &QAction::triggered, this, [on_select] {
            if (on_select)
                on_select(QStringLiteral("no"));
        });
        menu->addAction(off);
        menu->addSeparator();
    }
    // The menu always has something to show: a disabled line takes the place of the tracks. With
    // include_disable, the off entry and its separator already stand above it. Any type other than
    // video and audio gets the subtitle text.
    if (tracks.isEmpty()) {
        QString text;
        if (track_type == names::TRACK_VIDEO)
            text = tr("No video tracks");
        else if (track_type == QLatin1String("audio"))
            text = tr("No audio tracks");
        else
            text = tr("No subtitle tracks");
        auto* none = new QAction(text, menu);
        none->setEnabled(false);
        menu->addAction(none);
        return menu;
    }
    // label_kind only changes the wording of the entries; which tracks are listed depends on
    // track_type alone.
    const QString kind = label_kind.isEmpty() ? track_type : label_kind;
    for (const QVariant& entry : tracks) {
        const QVariantMap track = entry.toMap();
        const QVariant id = track.value(names::TRACK_ID);
        // A title from the stream shows as it is, without making a mnemonic.
        auto* action = new QAction(library::menu_label(_format_track_label(track, kind)), menu);
        action->setCheckable(true);
        // The comparison is between texts, so current_id has to be in the form selection_text
        // produces. An id of another form would leave the selected track unchecked.
        action->setChecked(selection_text(id) == current_id);
        // A lone track offers no choice and is shown greyed out. With allow_single_toggle it stays
        // enabled, so that after "Disable Subtitles" the only track can be picked again.
        if (single && !allow_single_toggle)
            action->setEnabled(false);
        group->addAction(action);
        // The id is captured by value, so an entry keeps naming its own track even if the player's
        // list changes while the menu is open.
        connect(action, &QAction::triggered, this, [on_select, id] {
            if (on_select)
                on_select(id);
        });
        menu->addAction(action);
    }
    return menu;
}

// Opens a menu of the audio tracks at the button; it does not step to the next track, as
// _cycle_subtitles does.
void MainWindow::_toolbar_cycle_audio() {
    _toolbar_track_dropup(names::TRACK_AUDIO, names::AID, toolbar_audio_btn,
                          [this](const QVariant& id) { _set_audio_track(id); });
}

// The subtitle counterpart of _toolbar_cycle_audio. Its callback may receive "no" as well as a
// track id.
void MainWindow::_toolbar_cycle_subtitle() {
    _toolbar_track_dropup(names::TRACK_SUB, names::SID, toolbar_subtitle_btn,
                          [this](const QVariant& id) { _set_subtitle_track(id); });
}

// The audio and subtitle buttons' menus: the player's tracks of `track_type` above the button,
// the selected one checked; subtitles can also be switched off and a lone subtitle track toggled.
void MainWindow::_toolbar_track_dropup(const QString& track_type, const QString& selected_prop,
                                       QPushButton* button, const TrackSelect& on_select) {
    PlayerHandle* player = _main_player();
    if (!player)
        return;
    const bool subtitles = track_type == QLatin1String("sub");
    // The tracks and the choice as libmpv last reported them: a click never waits for the core.
    const QVariantList tracks =
        track_labels::tracks_of_type(player->observed(names::TRACK_LIST), track_type);
    const QString current = selection_text(player->observed(selected_prop));
    // With nothing to list, the user gets a message on the video instead of a menu.
    if (tracks.isEmpty()) {
        _show_osd_text(
            player,
            subtitles ? tr("No subtitle tracks available") : tr("No audio tracks available"), 2000);
        return;
    }
    // Subtitles get both the off entry and a clickable lone track. Audio gets neither, so a single
    // audio track appears greyed out.
    QMenu* menu = _build_track_menu(QString(), track_type, current, on_select,
                                    /*include_disable=*/subtitles, /*scrollable=*/false, QString(),
                                    /*allow_single_toggle=*/subtitles);
    _exec_dropup_menu(button, menu);
    // Reached once the menu has closed, or straight away if it was never opened for want of a
    // button. Without it each click would leave another menu attached to the window. Deletion is
    // deferred so that signal handling still under way can finish.
    menu->deleteLater();
}

void MainWindow::_exec_dropup_menu(QPushButton* button, QMenu* menu,
                                   std::optional<int> gap_override) {
    if (!button || !menu)
        return;
    // Replaces any style sheet the menu had, and comes before sizeHint because the style affects
    // the measured size.
    menu->setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 1; }"));
    const QSize hint = menu->sizeHint();
    const QPoint top_left = button->mapToGlobal(QPoint(0, 0));
    // QRect's bottom is its top plus height minus 1, so for a button 40 pixels high this point
    // lies at 39, still inside the button and thus on its screen.
    const QPoint base_pos = button->mapToGlobal(button->rect().bottomLeft());
    std::optional<QRect> geo;
    // If no screen contains the point, `geo` stays empty and the placement is worked out without
    // screen limits.
    if (QScreen* screen = QGuiApplication::screenAt(base_pos))
        geo = screen->availableGeometry();
    // The callback lets the placement cap the menu's height and learn the size that results. The
    // gap is -2 unless the caller gives one; an explicit 0 counts as given.
    const auto placement = track_labels::dropup_placement(
        top_left, hint, geo, gap_override.value_or(-2), [menu](int max_height) {
            menu->setMaximumHeight(max_height);
            return menu->sizeHint();
        });
    // A _run_menu that has been set takes over from exec and receives the same position.
    if (_toolbar->_run_menu)
        _toolbar->_run_menu(menu, placement.pos);
    else
        menu->exec(placement.pos);
}

// ---- Track setters and messages ----

void MainWindow::_set_video_track(const QVariant& track_id) {
    PlayerHandle* player = _main_player();
    if (!player)
        return;
    // The command and the message share one guarded call: if the command throws, the message is
    // skipped and no change is announced that did not happen.
    guarded(QStringLiteral("Failed to set video track: "), [&] {
        player->command({names::CMD_SET, names::VID, selection_text(track_id)});
        _show_video_osd(player);
    });
}

void MainWindow::_set_audio_track(const QVariant& track_id) {
    PlayerHandle* player = _main_player();
    if (!player)
        return;
    guarded(QStringLiteral("Failed to set audio track: "), [&] {
        player->command({names::CMD_SET, names::AID, selection_text(track_id)});
        _show_audio_osd(player);
    });
}

// Besides track ids this takes "no", which the menus' "Disable Subtitles" entry passes to switch
// subtitles off.
void MainWindow::_set_subtitle_track(const QVariant& track_id) {
    PlayerHandle* player = _main_player();
    if (!player)
        return;
    guarded(QStringLiteral("Failed to set subtitle track: "), [&] {
        player->command({names::CMD_SET, names::SID, selection_text(track_id)});
        _show_subtitle_osd(player);
    });
}

void MainWindow::_show_video_osd(PlayerHandle* player) {
    guarded(QStringLiteral("Video OSD failed: "), [&] {
        // Asks the player for the current value instead of using the observed one, which is only
        // the last report and may predate the change just made.
        const QString vid = selection_text(player->get_property(names::VID));
        const auto list = player->get_property(names::TRACK_LIST);
        // The placeholder is filled after translation, giving "Video track 2" for id 2. This text
        // stays if the track is not found or has neither title nor codec.
        QString label = tr("Video track {n}").replace(QStringLiteral("{n}"), vid);
        const QVariantList entries = list ? list->toList() : QVariantList();
        for (const QVariant& entry : entries) {
            // Throwing leaves the guarded block, so a malformed list yields no message at all.
            // message_label is more lenient: there such an entry turns into an empty map.
            if (entry.typeId() != QMetaType::QVariantMap)
                throw std::runtime_error("track-list entry is not a map");
            const QVariantMap track = entry.toMap();
            // mpv numbers tracks separately for each type, so a video and an audio track can both
            // have id 1. The type has to match as well as the id.
            if (track.value(names::TRACK_TYPE).toString() != names::TRACK_VIDEO ||
                selection_text(track.value(names::TRACK_ID)) != vid)
                continue;
            const QString title = track.value(names::TRACK_TITLE).toString();
            const QString codec = track.value(names::TRACK_CODEC).toString();
            if (!title.isEmpty())
                label = title;
            else if (!codec.isEmpty())
                label = codec;
            break;
        }
        _show_osd_text(player, track_labels::fill_s(tr("Video: %s"), label), 2000);
    });
}

void MainWindow::_show_audio_osd(PlayerHandle* player) {
    guarded(QStringLiteral("Audio OSD failed: "), [&] {
        const auto aid = player->get_property(names::AID);
        // Checked before the track list is requested, because without a selected track there is
        // nothing to look up.
        if (no_track(aid)) {
            _show_osd_text(player, tr("Audio: None"), 2000);
            return;
        }
        const QString id = selection_text(aid);
        const QVariantList tracks = track_labels::tracks_of_type(
            player->get_property(names::TRACK_LIST), names::TRACK_AUDIO);
        const QString fallback = tr("Audio track {n}").replace(QStringLiteral("{n}"), id);
        _show_osd_text(player,
                       track_labels::fill_s(tr("Audio: %s"), message_label(tracks, id, fallback)),
                       2000);
    });
}

void MainWindow::_show_subtitle_osd(PlayerHandle* player, const std::optional<QString>& label) {
    guarded(QStringLiteral("Subtitle OSD failed: "), [&] {
        const auto sid = player->get_property(names::SID);
        // The player's state comes before the caller's label: if no subtitle is selected, "None"
        // is shown whatever label was passed.
        if (no_track(sid)) {
            _show_osd_text(player, tr("Subtitles: None"), 2000);
            return;
        }
        QString text = label.value_or(QString());
        // A label that was passed in is used as it is, even an empty one, and saves reading the
        // track list. Only a missing label is looked up.
        if (!label) {
            const QString id = selection_text(sid);
            const QVariantList tracks = track_labels::tracks_of_type(
                player->get_property(names::TRACK_LIST), names::TRACK_SUB);
            text = message_label(tracks, id, _track_number_label(names::TRACK_SUB, id));
        }
        _show_osd_text(player, track_labels::fill_s(tr("Subtitles: %s"), text), 2000);
    });
}

void MainWindow::_cycle_subtitles(int direction) {
    PlayerHandle* player = _main_player();
    if (!player)
        return;
    QVariantList tracks;
    // A list that cannot be read counts as empty and ends in the "No subtitle tracks" message.
    try {
        tracks =
            track_labels::tracks_of_type(player->get_property(names::TRACK_LIST), names::TRACK_SUB);
    } catch (const std::exception&) {
        tracks.clear();
    }
    if (tracks.isEmpty()) {
        _show_osd_text(player, tr("No subtitle tracks"), 1500);
        return;
    }
    // The ring that is stepped through: "no" at index 0, then the ids in list order, so switching
    // off is one of the stops. With at least one track it has two or more entries, which keeps the
    // modulo below from dividing by zero.
    QStringList choices{QStringLiteral("no")};
    for (const QVariant& entry : tracks)
        choices << selection_text(entry.toMap().value(names::TRACK_ID));
    QString current;
    try {
        current = selection_text(player->get_property(names::SID));
    } catch (const std::exception&) {
        current.clear();
    }
    if (track_labels::subtitles_off(current))
        current = QStringLiteral("no");
    // indexOf gives -1 for a selection that is not in the ring, including one that could not be
    // read; stepping then starts from "no".
    const qsizetype at = std::max<qsizetype>(0, choices.indexOf(current));
    const qsizetype n = choices.size();
    // C++ keeps the sign of the dividend in %, hence the added n. With choices "no", 1, 2 and n =
    // 3, going back from index 0 gives -1, then 2, then track 2; going forward from index 2 gives
    // 3 % 3 = 0, which is "no".
    const QString next = choices[((at + direction) % n + n) % n];
    // A refused change is only logged; returning here avoids a message naming a track that was not
    // selected.
    try {
        player->command({names::CMD_SET, names::SID, next});
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("Failed to set subtitle track ") + next + QStringLiteral(": ") +
                    error_text(e));
        return;
    }
    QString label;
    if (next == QLatin1String("no")) {
        label = tr("None");
    } else {
        // The label comes from the list read at the start, so the message names the entry that was
        // chosen from it.
        for (const QVariant& entry : tracks) {
            const QVariantMap track = entry.toMap();
            if (selection_text(track.value(names::TRACK_ID)) == next) {
                label = _format_track_label(track, names::TRACK_SUB);
                break;
            }
        }
        if (label.isEmpty())
            label = _track_number_label(names::TRACK_SUB, next);
    }
    _show_subtitle_osd(player, label);
}
