#include "base/pysem.h"
#include "browser/channel_sort_thread.h"
#include "browser/sorting.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

QStringList L(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* s : items)
        out << QString::fromUtf8(s);
    return out;
}

struct OrderCase {
    const char* order;
    QStringList given;
    QStringList expected;
};

TEST(SortList, OrdersTable) {
    const std::vector<OrderCase> rows = {
        {"asc", L({"Channel 9", "Channel 10"}), L({"Channel 10", "Channel 9"})},
        {"natural_asc", L({"Channel 10", "Channel 9"}), L({"Channel 9", "Channel 10"})},
        {"natural_desc", L({"Channel 9", "Channel 10"}), L({"Channel 10", "Channel 9"})},
        {"asc", L({"Zulu", "Äpfel", "apple"}), L({"apple", "Zulu", "Äpfel"})},
        {"asc", L({"b", "(x)", " a", "9"}), L({" a", "(x)", "9", "b"})},
        // stable ties, also descending
        {"asc", L({"bbc", "BBC"}), L({"bbc", "BBC"})},
        {"desc", L({"bbc", "BBC", "a"}), L({"bbc", "BBC", "a"})},
        {"natural_asc", L({"News 7", "news 007"}), L({"News 7", "news 007"})},
        {"natural_desc", L({"news 007", "News 7"}), L({"news 007", "News 7"})},
        // empty names first ascending, last descending
        {"asc", L({"x", ""}), L({"", "x"})},
        {"natural_desc", L({"", "x"}), L({"x", ""})},
        // natural key details
        {"natural_asc", L({"TV 1", "TV1"}), L({"TV1", "TV 1"})},
        {"natural_asc", L({"ABC", " Sport", "4 News"}), L({"4 News", " Sport", "ABC"})},
        {"natural_asc", L({"Ch \u0663", "Ch 2"}), L({"Ch 2", "Ch \u0663"})}, // Arabic-Indic three
        {"natural_asc", L({"x 123456789012345678901234567890", "x 99999999999999999999"}),
         L({"x 99999999999999999999", "x 123456789012345678901234567890"})},
        // code-point order above U+FFFF: an emoji sorts after U+FFxx characters
        {"asc", L({"\U0001F600", "\uFF41"}), L({"\uFF41", "\U0001F600"})},
        // playlist and unknown orders keep the given order
        {"playlist", L({"b", "a"}), L({"b", "a"})},
        {"Playlist", L({"b", "a"}), L({"b", "a"})},
        {"asc", QStringList(), QStringList()},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(sorting::sort_list(r.given, QString::fromLatin1(r.order)), r.expected)
            << r.order << " " << r.given.join(QLatin1Char('|')).toStdString();
    }
}

TEST(SortList, GivenListIsNotReordered) {
    const std::vector<int> items = {3, 1, 2};
    const auto sorted = sorting::sort_list<int>(items, QStringLiteral("natural_asc"),
                                                [](const int& v) { return QString::number(v); });
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(items, (std::vector<int>{3, 1, 2}));
}

// Names with numbers of every width, case and spacing variants and natural ties, so that an
// order that differs anywhere from the plain call shows.
QStringList mixed_names(int n) {
    QStringList names;
    for (int i = 0; i < n; ++i) {
        const int v = (i * 7919) % 1009;
        switch (i % 4) {
        case 0:
            names << QStringLiteral("Channel %1").arg(v);
            break;
        case 1:
            names << QStringLiteral("channel %1").arg(v, 4, 10, QLatin1Char('0'));
            break;
        case 2:
            names << QStringLiteral("News%1 HD").arg(v);
            break;
        default:
            names << QStringLiteral("\u00C4rt %1x").arg(v % 10);
            break;
        }
    }
    return names;
}

// The worker's sort is the same sort: given up only when told to.
TEST(SortList, StoppableSortMatchesThePlainOneUnlessStopped) {
    const QStringList names = mixed_names(10000);
    for (const char* order : {"asc", "desc", "natural_asc", "natural_desc", "playlist"}) {
        const QString o = QString::fromLatin1(order);
        std::atomic<bool> stop{false};
        const auto kept = sorting::sorted_indices(names, o, stop);
        ASSERT_TRUE(kept.has_value()) << order;
        EXPECT_EQ(*kept, sorting::sorted_indices(names, o)) << order;
        stop = true;
        EXPECT_EQ(sorting::sorted_indices(names, o, stop).has_value(), !sorting::reorders(o))
            << order;
    }

    ChannelSortThread sort(names, QStringLiteral("natural_desc"), 7);
    sort.start();
    ASSERT_TRUE(sort.wait(30000));
    EXPECT_EQ(sort.request(), 7u);
    EXPECT_EQ(sort.take_order(), sorting::sorted_indices(names, QStringLiteral("natural_desc")));
    ChannelSortThread cancelled(names, QStringLiteral("natural_asc"), 8);
    cancelled.cancel();
    cancelled.start();
    ASSERT_TRUE(cancelled.wait(30000));
    EXPECT_FALSE(cancelled.take_order().has_value());
}

TEST(NaturalKey, Parts) {
    auto k = sorting::natural_sort_key(QStringLiteral("Sport 1\u00B2"));
    ASSERT_EQ(k.texts.size(), 2u);
    EXPECT_EQ(k.texts[0], QStringLiteral("sport "));
    EXPECT_EQ(k.numbers[0], "1");
    EXPECT_EQ(k.texts[1], QStringLiteral("\u00B2"));
    k = sorting::natural_sort_key(QStringLiteral("007"));
    EXPECT_EQ(k.texts, (std::vector<QString>{QString(), QString()}));
    EXPECT_EQ(k.numbers, (std::vector<std::string>{"7"}));
    EXPECT_EQ(sorting::compare_natural(sorting::natural_sort_key(QStringLiteral("a0")),
                                       sorting::natural_sort_key(QStringLiteral("a000"))),
              0);
}

TEST(PySem, CodePointOrderAndLowerCase) {
    EXPECT_LT(py_compare(QStringLiteral("\uFFFD"), QStringLiteral("\U0001F1EB\U0001F1F7")), 0);
    EXPECT_GT(py_compare(QStringLiteral("b"), QStringLiteral("a")), 0);
    EXPECT_LT(py_compare(QStringLiteral("a"), QStringLiteral("ab")), 0);
    EXPECT_EQ(py_lower(QStringLiteral("\u0130")).size(), 2);
    EXPECT_EQ(py_lower(QStringLiteral("ÄBC")), QStringLiteral("äbc"));
}

} // namespace
