#include "base/pysem.h"
#include "browser/channel_sort_thread.h"
#include "browser/sorting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <numeric>
#include <random>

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

// A long list's keys are made on several threads and its first rows handed over early: the
// order is the plain sort's, and the first rows are its first rows, ties in the given order.
TEST(SortList, FirstRowsComeFirstAndEqualTheWholeOrdersHead) {
    QStringList names = mixed_names(30000);
    // Many equal names, so that the head cuts through a run of ties.
    for (qsizetype i = 0; i < names.size(); i += 7)
        names[i] = QStringLiteral("Same");
    for (const char* order : {"asc", "desc", "natural_asc", "natural_desc"}) {
        SCOPED_TRACE(order);
        const QString o = QString::fromLatin1(order);
        const std::vector<size_t> plain = sorting::sorted_indices(names, o);
        for (const size_t first : {size_t{1}, size_t{500}, size_t{4300}}) {
            std::atomic<bool> stop{false};
            std::vector<std::vector<size_t>> heads;
            const auto whole = sorting::sorted_indices(
                names, o, stop, first, [&](std::vector<size_t> head) { heads.push_back(head); });
            ASSERT_TRUE(whole.has_value());
            EXPECT_EQ(*whole, plain);
            ASSERT_EQ(heads.size(), 1u);
            EXPECT_EQ(heads[0], std::vector<size_t>(plain.begin(), plain.begin() + first));
        }
    }
    // A head as long as the list, or a sort given up, hands nothing over early.
    std::atomic<bool> stop{false};
    int calls = 0;
    const auto count = [&](std::vector<size_t>) { ++calls; };
    EXPECT_TRUE(sorting::sorted_indices(names, QStringLiteral("asc"), stop, 30000, count));
    stop = true;
    EXPECT_FALSE(sorting::sorted_indices(names, QStringLiteral("asc"), stop, 10, count));
    EXPECT_EQ(calls, 0);
}

// The sort makes its keys for the whole list at once: its orders are those of the keys made one
// by one, over names of every kind of letter and digit the keys treat apart.
TEST(SortList, OrdersAreThoseOfTheOneByOneKeys) {
    const QStringList alphabet = {
        QStringLiteral("a"),
        QStringLiteral("B"),
        QStringLiteral("z"),
        QStringLiteral(" "),
        QStringLiteral("0"),
        QStringLiteral("1"),
        QStringLiteral("9"),
        QStringLiteral("\u0661"),
        QStringLiteral("\u0669"),
        QStringLiteral("\u00B2"),
        QString::fromUcs4(U"\U0001D7D9"),
        QString::fromUcs4(U"\U0001F600"),
        QStringLiteral("\u03A3"),
        QStringLiteral("\u0130"),
        QStringLiteral("\u00DF"),
        QStringLiteral("\u00C4"),
        QStringLiteral("\uFF21"),
        QStringLiteral("_"),
    };
    std::mt19937 rng(11);
    QStringList names = {QString(),
                         QStringLiteral("007"),
                         QStringLiteral("a0"),
                         QStringLiteral("a000"),
                         QStringLiteral("Channel 10"),
                         QStringLiteral("channel 9"),
                         QStringLiteral("News12 HD"),
                         QStringLiteral("\u03A3\u0391\u03A3")};
    for (int i = 0; i < 3000; ++i) {
        QString name;
        const int length = std::uniform_int_distribution<int>(0, 7)(rng);
        for (int k = 0; k < length; ++k)
            name += alphabet[std::uniform_int_distribution<int>(0, alphabet.size() - 1)(rng)];
        names << name;
    }
    for (const char* order : {"asc", "desc", "natural_asc", "natural_desc"}) {
        SCOPED_TRACE(order);
        const bool natural = QByteArray(order).startsWith("natural");
        const bool ascending = QByteArray(order).endsWith("asc");
        std::vector<size_t> expected(static_cast<size_t>(names.size()));
        std::iota(expected.begin(), expected.end(), size_t{0});
        std::stable_sort(expected.begin(), expected.end(), [&](size_t x, size_t y) {
            const QString& a = names[static_cast<qsizetype>(x)];
            const QString& b = names[static_cast<qsizetype>(y)];
            const int c = natural
                              ? sorting::compare_natural(sorting::natural_sort_key(a),
                                                         sorting::natural_sort_key(b))
                              : py_compare(sorting::plain_sort_key(a), sorting::plain_sort_key(b));
            return ascending ? c < 0 : c > 0;
        });
        EXPECT_EQ(sorting::sorted_indices(names, QString::fromLatin1(order)), expected);
    }
}

// A list's keys are made once and sort any part of it: every order of a part is the order its
// names alone get, ties in the part's given order, first rows included.
TEST(SortKeys, APartSortedByTheWholeListsKeysIsOrderedAsItsNames) {
    QStringList names = mixed_names(12000);
    for (qsizetype i = 0; i < names.size(); i += 11)
        names[i] = QStringLiteral("Same");
    const sorting::SortKeys keys(names);
    ASSERT_EQ(keys.size(), static_cast<size_t>(names.size()));
    // Every third row, and a part given in no sorted order.
    std::vector<size_t> every_third, shuffled;
    for (size_t i = 0; i < static_cast<size_t>(names.size()); i += 3)
        every_third.push_back(i);
    shuffled = every_third;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(5));
    for (const std::vector<size_t>& part : {every_third, shuffled}) {
        QStringList part_names;
        for (const size_t at : part)
            part_names << names[static_cast<qsizetype>(at)];
        for (const char* order : {"asc", "desc", "natural_asc", "natural_desc", "playlist"}) {
            SCOPED_TRACE(order);
            const QString o = QString::fromLatin1(order);
            std::vector<size_t> expected;
            for (const size_t i : sorting::sorted_indices(part_names, o))
                expected.push_back(part[i]);
            std::atomic<bool> stop{false};
            std::vector<std::vector<size_t>> heads;
            const auto got = sorting::sorted_positions(
                keys, part, o, stop, 300, [&](std::vector<size_t> head) { heads.push_back(head); });
            ASSERT_TRUE(got.has_value());
            EXPECT_EQ(*got, expected);
            if (sorting::reorders(o)) {
                ASSERT_EQ(heads.size(), 1u);
                EXPECT_EQ(heads[0], std::vector<size_t>(expected.begin(), expected.begin() + 300));
            }
        }
    }
    // A sort given up, or a place the keys do not hold, gives no order.
    std::atomic<bool> stop{true};
    EXPECT_FALSE(sorting::sorted_positions(keys, every_third, QStringLiteral("asc"), stop));
    stop = false;
    EXPECT_FALSE(sorting::sorted_positions(keys, {0, keys.size()}, QStringLiteral("asc"), stop));
}

// The sort thread of a category uses the list's keys when the list has them, with the order the
// names give.
TEST(SortKeys, TheCategorySortOfAListWithKeysIsTheSortOfItsNames) {
    const QStringList names = mixed_names(9000);
    std::vector<Channel> channels;
    for (const QString& n : names)
        channels.emplace_back(n, QStringLiteral("http://h/") + n, QStringLiteral("G"));
    browser::ChannelList list(channels);
    list.set_sort_keys(std::make_shared<const sorting::SortKeys>(names));
    std::vector<size_t> part;
    for (size_t i = 1; i < channels.size(); i += 2)
        part.push_back(i);
    QStringList part_names;
    for (const size_t at : part)
        part_names << names[static_cast<qsizetype>(at)];
    std::vector<size_t> expected;
    for (const size_t i : sorting::sorted_indices(part_names, QStringLiteral("natural_desc")))
        expected.push_back(part[i]);
    ChannelSortThread sort(list, part, QStringLiteral("natural_desc"), 3, 50);
    sort.start();
    ASSERT_TRUE(sort.wait(30000));
    EXPECT_EQ(sort.take_first_rows(), std::vector<size_t>(expected.begin(), expected.begin() + 50));
    EXPECT_EQ(sort.take_order(), expected);
    // A change to the list drops its keys: they no longer describe it.
    browser::ChannelList changed = list;
    EXPECT_TRUE(changed.sort_keys());
    changed.push_back(Channel(QStringLiteral("new"), QStringLiteral("http://h/new"), QString()));
    EXPECT_FALSE(changed.sort_keys());
    EXPECT_TRUE(list.sort_keys());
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
