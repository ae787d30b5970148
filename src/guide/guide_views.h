#pragma once
// The rules of the guide views, without widgets: the one time-offset rule that every view shows
// times and decides "on now" with, the now-playing search, progress texts, the visible row range
// of the sidebar, the sidebar rows' guide data and the guide panel's geometry.

#include "guide/epg_index_maps.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

// The programme on now for one channel. `start` and `end` are the times a view shows: the
// guide's own times shifted by the source's offset.
struct EpgNowInfo {
    QString title;
    QString desc;
    double start = 0;
    double end = 0;
    double percent = 0; // elapsed fraction, 0.0 to 1.0
};

// ---- The offset rule ----
// A guide time as every view shows it: moved by `offset_hours` whole hours.
double epg_shifted_time(double guide_time, long long offset_hours);
// On now when shifted start <= now < shifted stop.
bool epg_is_on_now(const EpgProgramme& p, double now, long long offset_hours);

struct EpgNowMatch {
    size_t index = 0;   // position in the list
    double percent = 0; // elapsed fraction at `now`
};
// The programme of a start-sorted list that is on now, by halving; nullopt when none is.
std::optional<EpgNowMatch> epg_find_now(const EpgProgrammeList& list, double now,
                                        long long offset_hours);

// ---- Texts ----
// `width` (at least 6) characters: the elapsed share as full blocks, the rest as light shade.
QString epg_progress_text(double percent, int width = 12);
// The card's bar value: the fraction out of 100, cut toward zero.
int epg_progress_value(double percent);
// "%H:%M" of an epoch time in the local zone.
QString epg_clock_text(double epoch_seconds);
// Epoch seconds as local time in `format` (QDateTime's form); the empty text for a time no date
// can hold (a server may send any number).
QString epg_local_text(double epoch_seconds, const QString& format);
// The debug line of a match: times as shortest reals, texts as quoted literals.
QString epg_now_debug_line(const EpgNowInfo& info);
// 'text' with backslashes, quotes and control characters escaped.
QString epg_quoted_literal(const QString& text);

// A stored `epg_offset` in whole hours: null, false, 0, "" and empty containers are 0; numbers
// are cut toward zero; text must hold a whole number. Throws std::invalid_argument otherwise.
long long epg_offset_hours(const nlohmann::ordered_json& value);

// ---- Sidebar rows ----
// The rows of the sidebar between the two probes, widened by `buffer` on each side. `top_row`
// and `bottom_row` are the rows under the probe points (nullopt: no row there); without a
// bottom row, the range is estimated from the viewport height and the first row's height.
std::pair<int, int> epg_visible_row_range(int count, std::optional<int> top_row,
                                          std::optional<int> bottom_row, int viewport_height,
                                          int first_row_height, int buffer = 8);
// The y of the bottom probe in a viewport `viewport_height` pixels high.
int epg_bottom_probe_y(int viewport_height);

// A row's channel data as one map: a map as it is, null as an empty map, a playlist Channel
// record as its name, category, logo and tvg_id.
QVariantMap epg_row_meta(const QVariant& meta);

// What the now-playing lookup gets from a row.
struct EpgRowChannel {
    QString name;
    std::optional<QString> tvg_id;
    std::optional<QString> tvg_name;
    QString logo;
};
EpgRowChannel epg_row_channel(const QString& name_role, const QString& row_text,
                              const QVariantMap& meta);

// ---- Guide panel ----
// The panel's place in a video area of `area`: top right, 14 px from the edges.
QRect epg_panel_geometry(const QSize& area);
// The title's maximum width in a panel `panel_width` wide beside the logo (when shown) and the
// close button (when there is one).
int epg_title_max_width(int panel_width, std::optional<int> shown_logo_width,
                        std::optional<int> close_button_width);
