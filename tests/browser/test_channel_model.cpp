// Grouping the loaded playlist for the sidebar.
#include "browser/channel_model.h"

#include <gtest/gtest.h>

namespace {

Channel ch(const char* name, const char* cat) {
    return Channel(QString::fromUtf8(name), QStringLiteral("http://h/") + QString::fromUtf8(name),
                   QString::fromUtf8(cat));
}

struct GroupCase {
    const char* label;
    std::vector<Channel> channels;
    QStringList categories;
    // every key in first-appearance order, with the names of its group in file order
    std::vector<std::pair<QString, QStringList>> groups;
    bool only_default;
};

TEST(ChannelModel, GroupsInFirstAppearanceOrder) {
    const std::vector<GroupCase> cases = {
        {"empty playlist", {}, {}, {}, true},
        {"no channel grouped",
         {ch("a", ""), ch("b", "")},
         {},
         {{QString(), {QStringLiteral("a"), QStringLiteral("b")}}},
         true},
        {"grouped and ungrouped; order of first appearance, not alphabetical",
         {ch("z1", "Zeta"), ch("u1", ""), ch("a1", "Alpha"), ch("z2", "Zeta"), ch("u2", "")},
         {QStringLiteral("Zeta"), QStringLiteral("Alpha")},
         {{QStringLiteral("Zeta"), {QStringLiteral("z1"), QStringLiteral("z2")}},
          {QString(), {QStringLiteral("u1"), QStringLiteral("u2")}},
          {QStringLiteral("Alpha"), {QStringLiteral("a1")}}},
         false},
        {"names differing in case are two categories",
         {ch("n1", "News"), ch("n2", "news")},
         {QStringLiteral("News"), QStringLiteral("news")},
         {{QStringLiteral("News"), {QStringLiteral("n1")}},
          {QStringLiteral("news"), {QStringLiteral("n2")}}},
         false},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.label);
        const browser::ChannelGroups g = browser::group_channels(c.channels);
        EXPECT_EQ(g.categories, c.categories);
        EXPECT_EQ(g.only_default_category, c.only_default);
        ASSERT_EQ(g.channels_by_category.size(), c.groups.size());
        QStringList keys;
        for (const auto& [key, names] : c.groups)
            keys << key;
        EXPECT_EQ(g.channels_by_category.keys(), keys);
        size_t total = 0;
        for (const auto& [key, names] : c.groups) {
            const std::vector<size_t>* list = g.channels_by_category.find(key);
            ASSERT_NE(list, nullptr) << key.toStdString();
            QStringList got;
            for (size_t i : *list) {
                ASSERT_LT(i, c.channels.size());
                got << c.channels[i].name;
                EXPECT_EQ(c.channels[i].category, key);
            }
            EXPECT_EQ(got, names);
            QStringList copied;
            for (const Channel& x : browser::channels_in(c.channels, g.channels_by_category, key))
                copied << x.name;
            EXPECT_EQ(copied, names);
            total += list->size();
        }
        EXPECT_EQ(total, c.channels.size());
        EXPECT_EQ(g.channels_by_category.find(QStringLiteral("missing")), nullptr);
        EXPECT_TRUE(
            browser::channels_in(c.channels, g.channels_by_category, QStringLiteral("missing"))
                .empty());
    }
}

TEST(ChannelModel, RowDataMapsAreFreshCopies) {
    QVariantMap a = browser::SidebarRowData::pseudo(QStringLiteral("recent"));
    a[QStringLiteral("value")] = QStringLiteral("changed");
    const QVariantMap b = browser::SidebarRowData::pseudo(QStringLiteral("recent"));
    EXPECT_EQ(b.value(QStringLiteral("type")).toString(), QStringLiteral("pseudo"));
    EXPECT_EQ(b.value(QStringLiteral("value")).toString(), QStringLiteral("recent"));
    const QVariantMap c = browser::SidebarRowData::xtream_cat(
        QStringLiteral("vod"), QStringLiteral("7"), QStringLiteral("Films"));
    EXPECT_EQ(c.value(QStringLiteral("type")).toString(), QStringLiteral("xtream-cat"));
    EXPECT_EQ(c.value(QStringLiteral("id")).toString(), QStringLiteral("7"));
    EXPECT_EQ(c.value(QStringLiteral("name")).toString(), QStringLiteral("Films"));
}

} // namespace
