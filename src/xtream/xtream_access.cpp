/*
 * Reads and changes one XtreamState that the caller passes in; nothing is kept here. Queries hand
 * out copies, a shared pointer or references into that state, so a reference from account,
 * detail_context or detail_category must not outlive it. The return to the detail page runs
 * through two flags: take_up_detail_return turns the armed one into the active one, and
 * drop_detail_return clears the active one.
 */
#include "xtream/xtream_access.h"

#include "base/json_text.h"
#include "xtream/xtream_state.h"

namespace xtream {

bool in_catalogue(const XtreamState& s) {
    return s.xtream_mode;
}

const nlohmann::ordered_json& account(const XtreamState& s) {
    return s.xtream_account;
}

bool has_open_account(const XtreamState& s) {
    return s.xtream_mode && s.xtream_account.is_object() && !s.xtream_account.empty();
}

QString catalogue_level(const XtreamState& s) {
    return s.xtream_level;
}

std::optional<QString> kind_on_view(const XtreamState& s) {
    return s.xtream_current_kind;
}

// With no kind chosen the look-up uses an empty key. A cached but empty list counts as not cached.
bool kind_categories_cached(const XtreamState& s) {
    if (!s.xtream_categories_cache.is_object())
        return false;
    const auto it =
        s.xtream_categories_cache.find(s.xtream_current_kind.value_or(QString()).toStdString());
    return it != s.xtream_categories_cache.end() && it->is_array() && !it->empty();
}

std::shared_ptr<const nlohmann::ordered_json> items_on_view(const XtreamState& s) {
    return s.xtream_current_items;
}

bool detail_on_view(const XtreamState& s) {
    return s.showing_detail;
}

const nlohmann::ordered_json& detail_context(const XtreamState& s) {
    return s.detail_context;
}

const QString& detail_category(const XtreamState& s) {
    return s.detail_category;
}

void set_detail_category(XtreamState& s, const QString& category) {
    s.detail_category = category;
}

QString live_extension(const XtreamState& s) {
    return s.xtream_live_extension;
}

void set_live_extension(XtreamState& s, const QString& extension) {
    s.xtream_live_extension = extension;
}

void leave_account(XtreamState& s) {
    s.leave_account();
}

void detail_page_left(XtreamState& s) {
    s.showing_detail = false;
}

void take_up_detail_return(XtreamState& s) {
    const QString type = json_text(s.detail_context, "type");
    // Assigned, not just set: a playback that starts unarmed also clears a return left active by
    // an earlier one. The armed flag has to be read here before it is cleared below.
    s.detail_return_active = s.detail_return_armed && s.xtream_mode &&
                             (type == QLatin1String("movie") || type == QLatin1String("series"));
    s.detail_return_armed = false;
}

void drop_detail_return(XtreamState& s) {
    s.detail_return_active = false;
}

} // namespace xtream
