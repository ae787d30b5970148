#pragma once
// The loaded playlist grouped for the sidebar, and the data roles and records of sidebar rows.

#include "playlists/m3u_parser.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

namespace browser {

// Channels grouped by their exact `category`, as positions in the one channel list, so the
// groups and the list hold the same records. Keys stay in order of first appearance; "" holds
// the ungrouped channels.
class CategoryIndex {
public:
    void clear();
    // Appends `index` to the group of `category`, creating the group at the end when new.
    void add(const QString& category, size_t index);
    // The positions of one group, or nullptr when the category does not exist.
    const std::vector<size_t>* find(const QString& category) const;
    // As find; throws std::out_of_range for a missing category.
    const std::vector<size_t>& at(const QString& category) const;
    bool contains(const QString& category) const { return slot_.contains(category); }
    size_t size() const { return static_cast<size_t>(keys_.size()); }
    bool empty() const { return keys_.isEmpty(); }
    // Every key, "" included, in order of first appearance.
    const QStringList& keys() const { return keys_; }

private:
    QStringList keys_;
    std::vector<std::vector<size_t>> lists_;
    QHash<QString, size_t> slot_;
};

// What a load derives from the channel list.
struct ChannelGroups {
    CategoryIndex channels_by_category;
    // Group names except "", in order of first appearance.
    QStringList categories;
    // No named group at all (also for an empty playlist): shown as one flat list.
    bool only_default_category = true;
};

ChannelGroups group_channels(const std::vector<Channel>& channels);

// The channels of one group in file order; empty for an unknown category.
std::vector<Channel> channels_in(const std::vector<Channel>& channels, const CategoryIndex& groups,
                                 const QString& category);

// Item data roles of sidebar rows.
namespace SidebarItemRoles {
inline constexpr int Url = Qt::UserRole;        // stream URL, or the SidebarRowData map
inline constexpr int RowData = Qt::UserRole;    // navigation rows
inline constexpr int Name = Qt::UserRole + 1;   // stream name
inline constexpr int Record = Qt::UserRole + 2; // Channel record or a {name, category, logo} map
inline constexpr int Extra = Qt::UserRole + 3;  // recent rows: the entry's type
} // namespace SidebarItemRoles

// What a stream row's record (SidebarItemRoles::Record) says of its stream: a Channel's
// category and logo, or those of a {name, category, logo} map; empty texts for anything else.
struct RowRoad {
    QString category;
    QString logo;
    // A Channel record: a row of the list on view, shown under its category.
    bool row = false;
};
RowRoad row_road(const QVariant& record);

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
