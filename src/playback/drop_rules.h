#pragma once
// What a drop on the main window does: the road each dropped item takes. Only one item of a
// drop is used; nothing here opens, runs or reads what was dropped.

#include <QList>
#include <QString>
#include <QUrl>
#include <nlohmann/json.hpp>
#include <optional>

namespace drops {

enum class Road {
    Ignore,           // nothing usable: the event goes to the base class
    PlayFile,         // a local file played as a single source
    LoadPlaylistFile, // a local ".m3u"/".m3u8" loaded into the sidebar
    PlayStream,       // a remote address or text played as a single source
    LoadPlaylistUrl,  // a remote address ending in ".m3u"/".m3u8" loaded into the sidebar
};

struct Decision {
    Road road = Road::Ignore;
    QString target; // the path or the line handed on unchanged
    QString label;  // PlayFile: the file's name without its extension (may be empty)
};

// Whether a name ends like a playlist (".m3u", ".m3u8", any case).
bool has_playlist_ending(const QString& text);

// A dropped local path: playlists by their extension, every other path (a folder included)
// plays under its name.
Decision for_local_path(const QString& path);
// Dropped text or a remote URL: its first line, trimmed; a playlist when the whole line ends
// like one (a query or fragment after the name makes it a stream).
Decision for_text(const QString& text);
// The URLs of a drop in order: a local-file URL decides by its path, any other by its text
// form (trimmed); an empty text form moves on to the next URL.
Decision for_urls(const QList<QUrl>& urls);
// Whether `text` carries the user name and the password of one of `accounts` (as written, or
// percent-decoded as a server reads a path or a query): an address of that account's stream
// form, whatever its host, path or query.
bool carries_account(const QString& text, const nlohmann::ordered_json& accounts);
// A whole drop: its URLs when it carries any (never falling back to its text), else its text
// trimmed, else nothing.
Decision for_drop(bool has_urls, const QList<QUrl>& urls, const std::optional<QString>& text);

} // namespace drops
