#pragma once
// The main window's title rule and the display names of playlist sources and Xtream kinds.

#include <QString>

namespace titles {

// The first non-empty of: the playing stream's name, extra, the detail page's title (only while
// the page is shown), the playlist's display name, the product name.
QString window_title(const QString& extra, const QString& current_channel_name, bool showing_detail,
                     const QString& detail_title, const QString& current_playlist_name);

// The saved name; else a URL's host (with port, never its user information); else a path's file
// name; else "Playlist". Never empty.
QString friendly_source_label(const QString& source, const QString& name = QString());

// "live", "vod", "series" -> the translated labels; another kind in upper case; empty for none.
QString xtream_kind_label(const QString& kind);

} // namespace titles
