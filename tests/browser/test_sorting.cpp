#include "base/pysem.h"
#include "browser/sorting.h"

#include <gtest/gtest.h>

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
