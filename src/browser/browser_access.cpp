/*
 * Reads and changes the browser's state through free functions, so callers need not touch the
 * fields of BrowserState themselves. What is on view is held in separate flags: one for the
 * category list and one for each library view, with category rows meaning that none is set. The
 * enter functions keep those flags exclusive, while the open category's name is stored and cleared
 * separately.
 */
#include "browser/browser_access.h"

#include "browser/browser_state.h"

namespace browser {

const std::vector<Channel>& open_channels(const BrowserState& b) {
    return b.channels;
}

bool has_open_channels(const BrowserState& b) {
    return !b.channels.empty();
}

// Gives the first channel with this url, or null. The pointer leads into b.channels, so it must
// not be used after that list changes, as in forget_open_channels.
const Channel* find_open_channel(const BrowserState& b, const QString& url) {
    for (const Channel& ch : b.channels)
        if (ch.url == url)
            return &ch;
    return nullptr;
}

bool has_category(const BrowserState& b, const QString& name) {
    return b.categories.contains(name);
}

const std::optional<QString>& current_category(const BrowserState& b) {
    return b.current_category;
}

bool showing_category_list(const BrowserState& b) {
    return b.showing_categories;
}

bool showing_favorites(const BrowserState& b) {
    return b.showing_favorites;
}

bool showing_watch_later(const BrowserState& b) {
    return b.showing_watch_later;
}

bool showing_category_rows(const BrowserState& b) {
    return !b.showing_categories && !b.showing_favorites && !b.showing_watch_later &&
           !b.showing_recent;
}

void forget_open_channels(BrowserState& b) {
    b.channels.clear();
    b.channels_by_category = {};
    b.categories.clear();
}

// Leaves the library flags alone, so a library view that was showing stays on view.
void leave_open_source(BrowserState& b) {
    forget_open_channels(b);
    b.showing_categories = false;
}

namespace {

void clear_library_flags(BrowserState& b) {
    b.showing_favorites = false;
    b.showing_watch_later = false;
    b.showing_recent = false;
}

} // namespace

void enter_category_list(BrowserState& b) {
    b.showing_categories = true;
    clear_library_flags(b);
}

void enter_category_rows(BrowserState& b) {
    b.showing_categories = false;
    clear_library_flags(b);
}

// Sets only the name; the flags that decide what is on view change through enter_category_rows.
void open_category(BrowserState& b, const QString& name) {
    b.current_category = name;
}

void close_category(BrowserState& b) {
    b.current_category.reset();
}

void forget_search_before_category(BrowserState& b) {
    b._search_before_category.reset();
}

void enter_library_view(BrowserState& b, LibraryView view, const QString& search_text) {
    // Picks the flag that belongs to the view, so the test and the update below share one path;
    // Favorites is the default.
    bool BrowserState::*shown = &BrowserState::showing_favorites;
    if (view == LibraryView::Recent)
        shown = &BrowserState::showing_recent;
    else if (view == LibraryView::WatchLater)
        shown = &BrowserState::showing_watch_later;
    // Kept when the list on view is only drawn again, so that Back still leads where it did.
    if (!(b.*shown && b.previous_view_state.is_object())) {
        // Taken before the flags change below, since showing_categories is about to be cleared. A
        // null current_category records that no category was open, distinct from one with an empty
        // name.
        b.previous_view_state = nlohmann::ordered_json::object();
        b.previous_view_state["showing_categories"] = b.showing_categories;
        b.previous_view_state["current_category"] =
            b.current_category ? nlohmann::ordered_json(b.current_category->toStdString())
                               : nlohmann::ordered_json(nullptr);
        b.previous_view_state["search_text"] = search_text.toStdString();
    }
    // Clearing all three before setting one keeps two library views from being on at once.
    clear_library_flags(b);
    b.*shown = true;
    b.showing_categories = false;
}

std::optional<LibraryView> library_view_on_view(const BrowserState& b) {
    if (b.showing_favorites)
        return LibraryView::Favorites;
    if (b.showing_recent)
        return LibraryView::Recent;
    if (b.showing_watch_later)
        return LibraryView::WatchLater;
    return std::nullopt;
}

} // namespace browser
