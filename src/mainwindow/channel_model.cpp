/*
 * Splits a flat channel list into per-category lists in one pass, and builds the tagged maps for
 * sidebar rows, where "type" tells which other keys a map holds.
 */
#include "mainwindow/channel_model.h"

namespace browser {

ChannelGroups group_channels(const std::vector<Channel>& channels) {
    ChannelGroups g;
    for (const Channel& ch : channels) {
        auto it = g.channels_by_category.find(ch.category);
        if (it == g.channels_by_category.end()) {
            it = g.channels_by_category.emplace(ch.category, std::vector<Channel>{}).first;
            // Reached only when the map entry is new, so a repeated category is listed once; the
            // list keeps the first-seen order that the key-sorted map loses.
            if (!ch.category.isEmpty())
                g.categories << ch.category;
        }
        // Channels keep their input order within a group: categories "News", "", "News" give News
        // the first and third channels, and `categories` holds just "News".
        it->second.push_back(ch);
    }
    g.only_default_category = g.categories.isEmpty();
    return g;
}

namespace SidebarRowData {
QVariantMap category(const QString& name) {
    return {{QStringLiteral("type"), QStringLiteral("category")}, {QStringLiteral("value"), name}};
}
QVariantMap pseudo(const QString& value) {
    return {{QStringLiteral("type"), QStringLiteral("pseudo")}, {QStringLiteral("value"), value}};
}
QVariantMap xtream_root(const QString& kind) {
    return {{QStringLiteral("type"), QStringLiteral("xtream-root")}, {QStringLiteral("kind"), kind}};
}
QVariantMap xtream_cat(const QString& kind, const QString& id, const QString& name) {
    return {{QStringLiteral("type"), QStringLiteral("xtream-cat")},
            {QStringLiteral("kind"), kind},
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), name}};
}
QVariantMap xtream_fav_category(const QString& kind, const QString& category_id,
                                const QString& category_name) {
    // The keys differ from xtream_cat's "id" and "name", so the two maps are not interchangeable.
    return {{QStringLiteral("type"), QStringLiteral("xtream-fav-category")},
            {QStringLiteral("kind"), kind},
            {QStringLiteral("category_id"), category_id},
            {QStringLiteral("category_name"), category_name}};
}
} // namespace SidebarRowData

} // namespace browser
