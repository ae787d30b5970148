#pragma once
// Plain decisions of playback control: names of what plays, recording file names, and the text
// forms of player values that the filter and deinterlace switches test.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <chrono>
#include <functional>
#include <optional>

namespace playback {

// The name a channel plays under: its own name, else its URL with every credential masked, so
// a nameless channel never puts a user name or password into the title, the recent list or a
// recording's file name.
QString play_name(const QString& channel_name, const QString& url);

// The stem of a recording file: runs of characters outside [A-Za-z0-9._-] become one "_", "_"
// is stripped from both ends, "channel" when nothing is left, at most 80 characters.
QString sanitize_filename(const QString& name);

// "%Y%m%d_%H%M%S_%f" of the local time `when` (six-digit microseconds).
QString record_timestamp(std::chrono::system_clock::time_point when);

// stem + "_" + timestamp + ".ts".
QString record_file_name(const QString& name, std::chrono::system_clock::time_point when);
// The same from a stem that sanitize_filename already gave.
QString record_file_name_for_stem(const QString& stem, std::chrono::system_clock::time_point when);

// The entries of a filter chain property (`af`, `vf`) as texts: one per list element (a map
// rendered with every key and value, nested maps too), the comma-separated pieces of a text,
// none for no value, else the value's text form.
QStringList filter_entry_texts(const std::optional<QVariant>& value);

// Whether a `deinterlace` value reads as on: its text form, lower-cased, is "yes", "on", "true"
// or "1".
bool deinterlace_value_on(const std::optional<QVariant>& value);

// The row that Next (`step` 1) or Previous (`step` -1) plays from the row `current` of a list of
// `count` rows: the first one on from it that `holds_stream`, walking round the list; none when
// no row does. A `current` outside the list walks in from the list's edge.
std::optional<int> channel_step_target(int count, int current, int step,
                                       const std::function<bool(int)>& holds_stream);

// Whether `url` and `offline_path` name the same existing file (absolute, links resolved).
bool is_same_file(const std::optional<QString>& url, const QString& offline_path);

} // namespace playback
