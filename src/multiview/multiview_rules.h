#pragma once
// The multiview control's decisions that need no widget: whether a saved grid can be brought
// back, which layout takes a saved grid whose layout is gone, the name of a stream known only by
// its URL, where the toolbar sits over the grid, and the cell menu's protection against opening
// twice.

#include "platform/app_constants.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace multiview {

// The `url` of a saved stream entry; empty for an entry that is not a record or has none.
QString stream_url(const nlohmann::ordered_json& entry);
// How many entries of a saved `streams` list have a URL (0 for anything that is not a list).
int streams_with_url(const nlohmann::ordered_json& streams);
// A saved multiview record that can be restored: a non-empty object with a non-empty
// `layout_id`, a non-empty `streams` list and at least one entry with a URL.
bool is_usable_saved_state(const nlohmann::ordered_json& state);

// The smallest layout with room for `wanted` streams (the table's order among layouts of the
// same size), or nullptr when none has room.
const MultiviewLayout* replacement_layout(int wanted);

// The name shown for a stream known only by its URL: the last path segment, percent-decoded,
// cut before its first "."; empty when the URL gives none.
QString name_from_url(const QString& url);

// The toolbar's place over a grid of `grid` size for a toolbar preferring `hint`: its preferred
// width, at most the grid's width less 20, centred, its bottom 10 px above the grid's bottom.
QRect toolbar_geometry(const QSize& grid, const QSize& hint);

// Refuses a menu within `interval` seconds of the last one shown. Times are read from a
// monotonic clock, so a change of the wall clock neither blocks nor releases the menu.
class MenuDebounce {
public:
    explicit MenuDebounce(double interval = 0.3) : interval_(interval) {}
    // True (and `now` remembered) when a menu may open at `now`; a refused request moves nothing.
    bool allow(double now);

private:
    double interval_;
    std::optional<double> last_;
};

// Seconds of the process's monotonic clock.
double monotonic_seconds();

} // namespace multiview
