#include "playlists/playlist_entry.h"

#include "app/pysem.h"

#include <QFileInfo>

using json = nlohmann::ordered_json;

namespace {
QString text_of(const json& v) {
    return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString();
}
} // namespace

QString playlist_entry_source(const json& entry) {
    if (!entry.is_object())
        return text_of(entry);
    for (const char* key : {"value", "url", "path"}) {
        const auto it = entry.find(key);
        if (it == entry.end())
            continue;
        const QString s = text_of(*it);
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
        s.url = py_strip(text_of(*it)).toString();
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
