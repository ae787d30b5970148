#pragma once
// The loaded playlist grouped for the sidebar, and the data roles and records of sidebar rows.

#include "playlists/m3u_parser.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <map>
#include <vector>

namespace browser {

// What a load derives from the channel list.
struct ChannelGroups {
    // Channels grouped by their exact `category`; "" holds the ungrouped ones.
    std::map<QString, std::vector<Channel>> channels_by_category;
    // Group names except "", in order of first appearance.
    QStringList categories;
    // No named group at all (also for an empty playlist): shown as one flat list.
    bool only_default_category = true;
};

ChannelGroups group_channels(const std::vector<Channel>& channels);

// Item data roles of sidebar rows.
namespace SidebarItemRoles {
inline constexpr int Url = Qt::UserRole;         // stream URL, or the SidebarRowData map
inline constexpr int RowData = Qt::UserRole;     // navigation rows
inline constexpr int Name = Qt::UserRole + 1;    // stream name
inline constexpr int Record = Qt::UserRole + 2;  // Channel record or a {name, category, logo} map
inline constexpr int Extra = Qt::UserRole + 3;   // recent rows: the entry's type
} // namespace SidebarItemRoles

// The maps navigation rows carry under SidebarItemRoles::RowData; each call gives a new copy.
namespace SidebarRowData {
QVariantMap category(const QString& name);
// value: "favorites", "recent" or "watchlater"
QVariantMap pseudo(const QString& value);
QVariantMap xtream_root(const QString& kind);
QVariantMap xtream_cat(const QString& kind, const QString& id, const QString& name);
QVariantMap xtream_fav_category(const QString& kind, const QString& category_id,
                                const QString& category_name);
} // namespace SidebarRowData

} // namespace browser
