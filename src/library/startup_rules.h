#pragma once
// What the start-up action does with the stored "last" keys: plain logic over the
// configuration record; the main window carries the plan out.

#include <QString>
#include <QStringList>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

namespace startup {

using Json = nlohmann::ordered_json;

// "lastStream" becomes "lastChannel"; anything outside the four choices becomes "none".
QString normalise_action(const QString& mode);
// The value the window keeps after an import: "lastStream" read as "lastChannel", else as
// stored (default "lastPlaylist").
Json derived_action(const Json& record);

enum class Step {
    Nothing,  // "none", an unknown action, or nothing stored to act on
    PlayLast, // url, label (empty: the caller's "Stream"), category, logo
    RestoreMultiview,
    LoadXtream,  // name, username, password, server
    LoadFile,    // source, name
    LoadUrl,     // source, name
    NotFound,    // source: no saved playlist has it
    EmptySource, // "lastPlaylist" with no stored source
};

struct Plan {
    Step step = Step::Nothing;
    QString url, label;
    // What the last stream was stored with: its category is the road's, as on every replay.
    QString category, logo;
    QString name, username, password, server;
    QString source;
    // The debug lines, without the "[STARTUP] " prefix, in order.
    QStringList log;
};

// `action` is the window's startup_action as stored; `source_of` gives a saved entry's source
// (the window's _playlist_entry_source); `is_file` tells whether a path names an existing file.
// A saved entry whose mode is "file" always takes the file loader, so a file that is gone
// gets the file message rather than a download attempt.
Plan plan(const Json& action, const Json& record,
          const std::function<QString(const Json&)>& source_of,
          const std::function<bool(const QString&)>& is_file);

// The file that a plan's playlist load reads first: the saved file itself, or the cached copy
// of the saved URL. `url` and `name` are what its result is named by.
struct PlaylistRead {
    QString url;
    QString name;
    QString local_path;
    bool cached_copy = false; // a URL's copy: the load refreshes it behind when it is stale
    bool operator==(const PlaylistRead&) const = default;
};

// None when the plan loads no playlist, downloads one (no copy), or gives the loader a file it
// refuses. `cached_copy_of` answers the path of a URL's existing copy, none when it has none.
std::optional<PlaylistRead>
playlist_read(const Plan& plan,
              const std::function<std::optional<QString>(const QString&)>& cached_copy_of,
              const std::function<bool(const QString&)>& is_file);

} // namespace startup
