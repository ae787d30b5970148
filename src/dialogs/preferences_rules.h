#pragma once
// The decisions of the Preferences dialog that need no widget: which start-up choice a stored
// action shows, the order of the language list, the running language, and the restart question.

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace preferences {

// "lastPlaylist", "lastChannel" or "lastMultiView" when `action` is exactly one of them (in that
// order of comparison), else "none".
QString shown_startup_action(const nlohmann::ordered_json& action);

// The start-up action of the first checked choice: channel, playlist, multiview; else "none".
QString chosen_startup_action(bool channel, bool playlist, bool multiview);

// (own name, code) for each code, sorted by name in code-point order; equal names keep the
// order of `codes`.
std::vector<std::pair<QString, QString>> language_items(const QStringList& codes);

// The language the interface runs in: `active_language` when it is non-empty text, else the
// stored "language" when it is text, else "en".
QString running_language(const nlohmann::ordered_json& active_language,
                         const nlohmann::ordered_json& config);

// The restart question with every "{lang}" of the translated text replaced by `name`.
QString fill_language(QString translated, const QString& name);

// The protected names the Security tab lists: the text elements, in stored order.
QStringList protected_names(const nlohmann::ordered_json& list);

// Takes the first text element equal to `name` out of `list`; false (and `list` untouched)
// when there is none.
bool remove_first_name(nlohmann::ordered_json& list, const QString& name);

} // namespace preferences
