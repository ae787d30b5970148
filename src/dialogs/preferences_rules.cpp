/*
 * Turns stored JSON settings and the dialog's choices into the values the Preferences dialog shows
 * and stores, with free functions that keep no state between calls. shown_startup_action and
 * chosen_startup_action cover the two directions of the start-up choice, and both fall back to
 * "none". The two name functions work on the same stored list: one reads its texts, the other
 * erases an entry from the caller's JSON in place.
 */
#include "dialogs/preferences_rules.h"

#include "base/json_text.h"
#include "translations.h"

#include <algorithm>

using json = nlohmann::ordered_json;

namespace preferences {

QString shown_startup_action(const json& action) {
    const QString value = json_text(action);
    // The is_string test lets only a stored JSON text match, whatever text json_text makes of
    // another kind.
    for (const char* candidate : {"lastPlaylist", "lastChannel", "lastMultiView"})
        if (action.is_string() && value == QLatin1String(candidate))
            return value;
    return QStringLiteral("none");
}

QString chosen_startup_action(bool channel, bool playlist, bool multiview) {
    if (channel)
        return QStringLiteral("lastChannel");
    if (playlist)
        return QStringLiteral("lastPlaylist");
    if (multiview)
        return QStringLiteral("lastMultiView");
    return QStringLiteral("none");
}

std::vector<std::pair<QString, QString>> language_items(const QStringList& codes) {
    std::vector<std::pair<QString, QString>> items;
    items.reserve(static_cast<std::size_t>(codes.size()));
    for (const QString& code : codes)
        items.emplace_back(translations::get_language_name(code), code);
    // Code points, not UTF-16 units: the two differ past the Basic Multilingual Plane.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        // U+1F600 begins with the UTF-16 unit D83D and would sort before U+FF21 by units; by code
        // points it comes after it.
        return a.first.toUcs4() < b.first.toUcs4();
    });
    return items;
}

QString running_language(const json& active_language, const json& config) {
    const QString active = json_text(active_language);
    if (!active.isEmpty())
        return active;
    if (config.is_object()) {
        const auto it = config.find("language");
        if (it != config.end())
            return json_text(*it);
    }
    return QStringLiteral("en");
}

QString fill_language(QString translated, const QString& name) {
    return translated.replace(QStringLiteral("{lang}"), name);
}

QStringList protected_names(const json& list) {
    QStringList names;
    if (!list.is_array())
        return names;
    for (const json& element : list)
        if (element.is_string())
            names << json_text(element);
    return names;
}

bool remove_first_name(json& list, const QString& name) {
    if (!list.is_array())
        return false;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->is_string() && json_text(*it) == name) {
            // The erase invalidates the iterator, so the loop must end here. A second entry with
            // the same name stays in the list.
            list.erase(it);
            return true;
        }
    }
    return false;
}

} // namespace preferences
