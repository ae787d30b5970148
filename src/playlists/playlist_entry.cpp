/*
 * Reads the source and guide settings from a saved playlist's JSON and tells file playlists from
 * addresses. It weighs two things: whether a regular file is on disk now, and how the source is
 * written. The second keeps a playlist classed as a file after its file has gone, which
 * playlist_file_gone relies on.
 */
#include "playlists/playlist_entry.h"

#include "base/json_text.h"
#include "base/pysem.h"
#include "base/window_text.h"

#include <QFileInfo>
#include <QRegularExpression>

using json = nlohmann::ordered_json;

QString playlist_entry_source(const json& entry) {
    if (!entry.is_object())
        return json_text(entry);
    // The order is the precedence; a key holding empty text falls through to the next.
    for (const char* key : {"value", "url", "path"}) {
        const auto it = entry.find(key);
        if (it == entry.end())
            continue;
        const QString s = json_text(*it);
        if (!s.isEmpty())
            return s;
    }
    return QString();
}

PlaylistEpgSettings playlist_entry_epg_settings(const json& entry) {
    if (!entry.is_object())
        return {QString(), true, 0};
    PlaylistEpgSettings s{QString(), true, 0};
    if (const auto it = entry.find("epg_url"); it != entry.end())
        s.url = py_strip(json_text(*it)).toString();
    if (const auto it = entry.find("epg_auto"); it != entry.end())
        s.auto_detect = py_truth(*it);
    if (const auto it = entry.find("epg_offset"); it != entry.end() && py_truth(*it))
        s.offset = py_int_of(*it).value_or(0);
    return s;
}

bool is_local_file(const QString& source) {
    if (source.isEmpty())
        return false;
    try {
        return QFileInfo(source).isFile();
    } catch (...) {
        return false;
    }
}

bool names_file_path(const QString& source, bool file_entry) {
    if (source.startsWith(QLatin1Char('/')) || source.startsWith(QLatin1String("\\\\")))
        return true;
    // Tested before the scheme, because the "C:" of "C:\lists\a.m3u" also matches the scheme
    // pattern and would pass for an address.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    if (drive.match(source).hasMatch())
        return true;
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return file_entry && !source.isEmpty() && !scheme.match(source).hasMatch();
}

bool is_file_playlist(const json& entry) {
    const QString source = playlist_entry_source(entry);
    return is_local_file(source) ||
           names_file_path(source, json_text(entry, "mode") == QLatin1String("file"));
}

bool playlist_file_gone(const json& entry) {
    // Tests for existence, not for a regular file, so a folder at that path does not count as
    // gone.
    return is_file_playlist(entry) && !QFileInfo::exists(playlist_entry_source(entry));
}

PlaylistFileGoneNotice playlist_file_gone_notice(const QString& path) {
    // The path goes in after translation, so the text looked up stays constant.
    return {tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Playlist Not Found")),
            tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Playlist file not found: {path}"))
                .replace(QStringLiteral("{path}"), path)};
}
