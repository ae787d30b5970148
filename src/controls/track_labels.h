#pragma once
// Display texts of the player's tracks and of menu entries with a key hint, and the placement of
// a menu that opens upwards above a button. Plain logic: the window's methods call these.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace track_labels {

// "Video {n}" / "Audio {n}" / "Subtitle {n}" (kind compared without case; "sub" or "subtitle"),
// translated, with the id's text in place of "{n}"; any other kind gives the id's text alone.
QString track_number_label(const QString& kind, const QVariant& track_id);

// Title and language joined by " / " (the present ones, title first); else the codec; else the
// numbered label of `kind`; the stream's default track gets the translated "{label} (default)".
QString format_track_label(const QVariantMap& track, const QString& kind);

// The title, one tab and the hint; the title alone when the hint is empty.
QString format_menu_label(const QString& title, const QString& shortcut = QString());

// An id or a selection property (`aid`, `sid`, `vid`) as text: a number in decimal, a text as
// it is, none or false as "".
QString selection_text(const std::optional<QVariant>& value);

// A message template ("Video: %s") with its first "%s" replaced by `value`; the value is never
// read as a template itself.
QString fill_s(QString tmpl, const QString& value);

// Subtitles count as off when the selection text, lower-cased, is "", "no" or "0".
bool subtitles_off(const QString& sid_text);

// The entries of a `track-list` value whose "type" is `type`, in list order. Entries that are
// not maps are skipped.
QVariantList tracks_of_type(const std::optional<QVariant>& track_list, const QString& type);

// Where a drop-up menu goes: its bottom edge `gap` pixels above the button's top edge (a
// negative gap overlaps the button), inside the usable area of the button's screen when there
// is one. `size_hint` is the menu's size before a height cap, `capped_hint` gives the size hint
// under a maximum height.
struct DropupPlacement {
    QPoint pos;
    int max_height = 0; // 0: none set
};
DropupPlacement dropup_placement(const QPoint& btn_top_left, const QSize& size_hint,
                                 const std::optional<QRect>& screen_geo, int gap,
                                 const std::function<QSize(int max_height)>& capped_hint);

} // namespace track_labels
