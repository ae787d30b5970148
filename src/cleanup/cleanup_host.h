#pragma once
// What the storage cleanup dialog asks of the window that opens it: each section's size, its
// clearing, and the redrawing of what shows a cleared list.

#include <QString>
#include <QtGlobal>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

class QWidget;

class CleanupHost {
public:
    virtual ~CleanupHost() = default;

    // Sizes in bytes: a stored list (`empty` when the key is absent), the logo cache, the guide
    // cache, the playlist cache, and the program's media files in a folder.
    virtual qint64 _stored_value_size(const std::string& key,
                                      const nlohmann::ordered_json& empty) const = 0;
    virtual qint64 _cache_dir_size() const = 0;
    virtual qint64 _epg_cache_size() const = 0;
    virtual qint64 _playlist_cache_size() const = 0;
    virtual qint64 _media_folder_size(const QString& directory) const = 0;
    virtual QString _recordings_dir() const = 0;

    // Clearing.
    virtual void
    _clear_config_key(const std::string& key,
                      const std::function<nlohmann::ordered_json()>& empty_factory) = 0;
    virtual void clear_icon_cache(bool confirm = true) = 0;
    virtual void clear_epg_cache() = 0;
    virtual void clear_playlist_cache() = 0;
    virtual bool _confirm_media_delete(QWidget* parent, const QString& what) = 0;
    virtual void _clear_media_dir(const QString& directory) = 0;

    // What shows a cleared section: the playlist header, the Recent menu, the favourites list.
    virtual void _refresh_playlist_header() = 0;
    virtual void _reload_recent_channels() = 0;
    virtual void update_recent_menu() = 0;
    virtual void _reload_favorites() = 0;
    virtual bool _showing_favorites() const = 0;
    virtual void show_favorites() = 0;
};
