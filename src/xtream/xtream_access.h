#pragma once
// What other features ask of the open Xtream account and its catalogue, and the few changes
// they make to it. The state itself stays this folder's: the rest of the window includes this
// header, not xtream_state.h.

#include <QString>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>

struct XtreamState;

namespace xtream {

// ---- Queries ----

// An account is open: the sidebar lists its catalogue, not a playlist.
bool in_catalogue(const XtreamState& s);
// The open account's record; null when none is open.
const nlohmann::ordered_json& account(const XtreamState& s);
// An account is open and its record holds something.
bool has_open_account(const XtreamState& s);
// Where the catalogue view stands: "root", "category_list" or "items".
QString catalogue_level(const XtreamState& s);
// The kind on view ("live", "vod", "series"), once one was chosen.
std::optional<QString> kind_on_view(const XtreamState& s);
// The categories of the kind on view are cached and not empty: no request is needed.
bool kind_categories_cached(const XtreamState& s);
// The items of the category on view (a list, shared and never copied).
std::shared_ptr<const nlohmann::ordered_json> items_on_view(const XtreamState& s);
// The film or series page is on view.
bool detail_on_view(const XtreamState& s);
// What the detail page shows: its "type" and the ids of its film or series.
const nlohmann::ordered_json& detail_context(const XtreamState& s);
const QString& detail_category(const XtreamState& s);
void set_detail_category(XtreamState& s, const QString& category);
// The file extension of live stream addresses (a setting; it outlives the account).
QString live_extension(const XtreamState& s);

// ---- Changes ----

void set_live_extension(XtreamState& s, const QString& extension);
// A playlist load leaves the account and its catalogue; the workers' late answers are dropped.
void leave_account(XtreamState& s);
// Another view took the place of the detail page.
void detail_page_left(XtreamState& s);
// A playback starts: one armed by the detail page's Watch button on a film or series returns
// to that page when it stops; the arming is used up either way.
void take_up_detail_return(XtreamState& s);
// A playback that returns to no detail page.
void drop_detail_return(XtreamState& s);

} // namespace xtream
