// The browser's model made from a parsed list, as the worker makes it: the channels in list
// order and their groups, or nothing once cancelled.
#include "browser/playlist_prepare.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) {
    return QString::fromUtf8(s);
}

TEST(PreparePlaylist, ChannelsKeepTheirOrderAndGroupsTheirFirstAppearance) {
    QList<Channel> list;
    for (int i = 0; i < 20000; ++i)
        list.append(Channel(S("ch %1").arg(i), S("http://h/%1").arg(i),
                            i % 9 == 0 ? QString() : S("G%1").arg(i % 4)));
    const auto prepared = browser::prepare_channels(list);
    ASSERT_TRUE(prepared);
    ASSERT_EQ(prepared->channels.size(), static_cast<size_t>(list.size()));
    for (qsizetype i = 0; i < list.size(); i += 997) {
        EXPECT_EQ(prepared->channels[i].name, list[i].name);
        EXPECT_EQ(prepared->channels[i].category.isNull(), list[i].category.isNull());
    }
    EXPECT_EQ(prepared->groups.categories, (QStringList{S("G1"), S("G2"), S("G3"), S("G0")}));
    const std::vector<size_t>& g2 = prepared->groups.channels_by_category.at(S("G2"));
    EXPECT_EQ(g2.front(), 2u);
    EXPECT_TRUE(std::is_sorted(g2.begin(), g2.end()));
    EXPECT_FALSE(prepared->groups.only_default_category);
}

TEST(PreparePlaylist, ACancelledPreparationGivesNothing) {
    const QList<Channel> list(100, Channel(S("a"), S("http://h/a"), S("G")));
    std::atomic<bool> cancelled{true};
    EXPECT_FALSE(browser::prepare_channels(list, &cancelled));
    EXPECT_EQ(browser::make_prepared_channels(list, &cancelled), nullptr);
    cancelled = false;
    EXPECT_TRUE(browser::prepare_channels(list, &cancelled));
    const auto shared = browser::make_prepared_channels(list, &cancelled);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->channels.size(), 100u);
    EXPECT_EQ(shared->groups.categories, QStringList{S("G")});
}

// The worker makes the sort keys of every channel with the model: any category's order is then
// the order of its names.
TEST(PreparePlaylist, TheWorkersModelCarriesTheSortKeysOfEveryChannel) {
    QList<Channel> list;
    for (int i = 0; i < 5000; ++i)
        list.append(Channel(S(i % 3 ? "Ch %1" : "ch %1").arg((i * 37) % 1000),
                            S("http://h/%1").arg(i), S("G%1").arg(i % 3)));
    const auto prepared = browser::make_prepared_channels(list, nullptr);
    ASSERT_NE(prepared, nullptr);
    ASSERT_NE(prepared->sort_keys, nullptr);
    ASSERT_EQ(prepared->sort_keys->size(), prepared->channels.size());
    const std::vector<size_t>& g1 = prepared->groups.channels_by_category.at(S("G1"));
    QStringList names;
    for (const size_t at : g1)
        names << prepared->channels[at].name;
    for (const char* order : {"asc", "natural_desc"}) {
        std::vector<size_t> expected;
        for (const size_t i : sorting::sorted_indices(names, QString::fromLatin1(order)))
            expected.push_back(g1[i]);
        const std::atomic<bool> never{false};
        EXPECT_EQ(
            sorting::sorted_positions(*prepared->sort_keys, g1, QString::fromLatin1(order), never),
            expected)
            << order;
    }
    // The preparation on the window's own thread makes none: a small list sorts its names.
    EXPECT_EQ(browser::prepare_channels(list)->sort_keys, nullptr);
}

} // namespace
