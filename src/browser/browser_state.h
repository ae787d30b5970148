#pragma once
// What the channel browser shows of the open playlist: its channels and categories and the
// current view. A playlist load starts from a fresh one.

#include "browser/channel_list.h"
#include "browser/channel_model.h"
#include "playlists/m3u_parser.h"

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

struct BrowserState {
    // Shared with a fill of the flat list.
    browser::ChannelList channels;
    // Positions in `channels`, grouped by category in order of first appearance.
    browser::CategoryIndex channels_by_category;
    QStringList categories;
    bool only_default_category = false;
    bool showing_categories = true;
    std::optional<QString> current_category;
    bool showing_favorites = false;
    bool showing_recent = false;
    bool showing_watch_later = false;
    // The view Back returns to from a library list.
    nlohmann::ordered_json previous_view_state = nullptr;
    std::optional<QString> _search_before_category;
};
