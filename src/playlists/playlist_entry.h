#pragma once
// A saved playlist as stored under its name in `savedPlaylists`: an object with its source,
// guide settings, network overrides and cache and guide status, or (older files) the URL as
// plain text. Readers take the source and guide settings through these two functions.

#include <QString>
#include <nlohmann/json.hpp>

// The source (a URL or a file path): a legacy text entry as it is; otherwise the first of
// `value`, `url`, `path` that is non-empty text; empty when there is none.
QString playlist_entry_source(const nlohmann::ordered_json& entry);

struct PlaylistEpgSettings {
    QString url;      // `epg_url` without surrounding white space
    bool auto_detect; // `epg_auto`; true when missing
    long long offset; // `epg_offset` in whole hours
    bool operator==(const PlaylistEpgSettings&) const = default;
};
// (empty, true, 0) for an entry that is not an object. A hand-edited guide URL that is not text
// counts as empty, and an offset that does not convert to a whole number as 0.
PlaylistEpgSettings playlist_entry_epg_settings(const nlohmann::ordered_json& entry);

// Whether a playlist source names an existing regular file (taken as a path); false for empty
// text and when the test itself fails.
bool is_local_file(const QString& source);

// Whether a playlist source is written as a file path rather than an address: an absolute path
// of this system or of another one (a drive letter, a network share); a relative path when
// `file_entry` (the entry's mode is "file") and the text has no address scheme. An address with
// a scheme never is.
bool names_file_path(const QString& source, bool file_entry = false);

// Whether a saved playlist (an entry of `savedPlaylists`) is a file playlist: its source is an
// existing file, or is written as a file path (a relative one only in an entry of mode "file").
bool is_file_playlist(const nlohmann::ordered_json& entry);

// Whether a saved playlist is a file playlist whose file is not there. Such a playlist is named
// as a file that is gone, never tried as an address.
bool playlist_file_gone(const nlohmann::ordered_json& entry);

// The warning that a playlist file is gone: its title and its text naming `path`.
struct PlaylistFileGoneNotice {
    QString title;
    QString text;
};
PlaylistFileGoneNotice playlist_file_gone_notice(const QString& path);
