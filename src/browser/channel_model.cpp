/*
 * Groups channels by category and describes sidebar rows as plain data. A hash gives each category
 * a slot number, and that slot is its place in both the key list and the position lists, so the
 * three must grow and be cleared together. One pass over the channels fills them, and a group is
 * read back against the same channel list. Navigation rows are small maps told apart by their
 * "type" entry.
 */
#include "browser/channel_model.h"

#include <stdexcept>

namespace browser {

void CategoryIndex::clear() {
    keys_.clear();
    lists_.clear();
    slot_.clear();
}

void CategoryIndex::add(const QString& category, size_t index) {
    auto it = slot_.constFind(category);
    if (it == slot_.constEnd()) {
        // The size before the append is the new group's slot: with two groups present the third
        // gets 2, the place emplace_back then creates.
        it = slot_.insert(category, lists_.size());
        keys_ << category;
        lists_.emplace_back();
    }
    lists_[*it].push_back(index);
}

// The pointer leads into lists_, so a clear, or an add that creates a group, can leave it
// dangling.
const std::vector<size_t>* CategoryIndex::find(const QString& category) const {
    const auto it = slot_.constFind(category);
    return it == slot_.constEnd() ? nullptr : &lists_[*it];
}

const std::vector<size_t>& CategoryIndex::at(const QString& category) const {
    if (const auto* list = find(category))
        return *list;
    throw std::out_of_range("no such category");
}

ChannelGroups group_channels(const std::vector<Channel>& channels) {
    ChannelGroups g;
    // Categories "News", "", "News", "Sport" give the groups News {0, 2}, "" {1} and Sport {3},
    // and the names News and Sport.
    for (size_t i = 0; i < channels.size(); ++i)
        g.channels_by_category.add(channels[i].category, i);
    for (const QString& key : g.channels_by_category.keys())
        if (!key.isEmpty())
            g.categories << key;
    g.only_default_category = g.categories.isEmpty();
    return g;
}

std::vector<Channel> channels_in(const std::vector<Channel>& channels, const CategoryIndex& groups,
                                 const QString& category) {
    std::vector<Channel> out;
    if (const auto* list = groups.find(category)) {
        out.reserve(list->size());
        // A position past the end of the list is skipped, so the result can be shorter than the
        // group.
        for (size_t i : *list)
            if (i < channels.size())
                out.push_back(channels[i]);
    }
    return out;
}

RowRoad row_road(const QVariant& record) {
    // The exact type is checked first because the cast below is valid only for a stored Channel.
    if (record.metaType() == QMetaType::fromType<Channel>()) {
        const auto* ch = static_cast<const Channel*>(record.constData());
        return {ch->category, ch->logo, true};
    }
    if (record.typeId() != QMetaType::QVariantMap)
        return {};
    const QVariantMap m = record.toMap();
    const auto text = [&m](const char* key) {
        const QVariant v = m.value(QString::fromLatin1(key));
        // A missing key or a value that is no string gives an empty text; a number is not
        // converted.
        return v.typeId() == QMetaType::QString ? v.toString() : QString();
    };
    return {text("category"), text("logo")};
}

namespace SidebarRowData {
QVariantMap category(const QString& name) {
    return {{QStringLiteral("type"), QStringLiteral("category")}, {QStringLiteral("value"), name}};
}
QVariantMap pseudo(const QString& value) {
    return {{QStringLiteral("type"), QStringLiteral("pseudo")}, {QStringLiteral("value"), value}};
}
QVariantMap xtream_root(const QString& kind) {
    return {{QStringLiteral("type"), QStringLiteral("xtream-root")},
            {QStringLiteral("kind"), kind}};
}
QVariantMap xtream_cat(const QString& kind, const QString& id, const QString& name) {
    return {{QStringLiteral("type"), QStringLiteral("xtream-cat")},
            {QStringLiteral("kind"), kind},
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), name}};
}
QVariantMap xtream_fav_category(const QString& kind, const QString& category_id,
                                const QString& category_name) {
    return {{QStringLiteral("type"), QStringLiteral("xtream-fav-category")},
            {QStringLiteral("kind"), kind},
            {QStringLiteral("category_id"), category_id},
            {QStringLiteral("category_name"), category_name}};
}
} // namespace SidebarRowData

} // namespace browser
