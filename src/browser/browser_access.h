#pragma once
// What other features read and change of the channel browser's state: the open playlist's
// channels, the category open and which kind of list is on view.

#include <QString>
#include <optional>
#include <vector>

struct BrowserState;
struct Channel;

namespace browser {

// ---- Queries ----

// The open playlist's channels, in playlist order.
const std::vector<Channel>& open_channels(const BrowserState& b);
bool has_open_channels(const BrowserState& b);
// The first channel of the open playlist with this URL; null when there is none.
const Channel* find_open_channel(const BrowserState& b, const QString& url);
bool has_category(const BrowserState& b, const QString& name);
// The category (or Xtream category) whose rows are on view, or that a search runs in.
const std::optional<QString>& current_category(const BrowserState& b);

// A list of categories (or of Xtream kinds) is on view.
bool showing_category_list(const BrowserState& b);
bool showing_favorites(const BrowserState& b);
bool showing_watch_later(const BrowserState& b);
// The rows of a category are on view: neither a category list nor a library list.
bool showing_category_rows(const BrowserState& b);

// ---- Commands ----

// A source that leaves takes its channels and categories along.
void forget_open_channels(BrowserState& b);
// The open source left: its channels go, and no category list of it stays on view.
void leave_open_source(BrowserState& b);
// The view flags of a list of categories or kinds, and of the rows of one category.
void enter_category_list(BrowserState& b);
void enter_category_rows(BrowserState& b);
void open_category(BrowserState& b, const QString& name);
void close_category(BrowserState& b);
void forget_search_before_category(BrowserState& b);

enum class LibraryView { Favorites, Recent, WatchLater };
// Makes `view` the list on view; what was on view before (with `search_text`) is where Back
// leads, unless `view` is only drawn again.
void enter_library_view(BrowserState& b, LibraryView view, const QString& search_text);
// The list of the library on view, if one is.
std::optional<LibraryView> library_view_on_view(const BrowserState& b);

} // namespace browser
