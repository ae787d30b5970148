/*
 * Pins down, table by table, how loosely typed values turn into a truth value, a real or a whole
 * number. The truth rule is checked twice, for JSON values and for QVariants, and the two tables
 * have to stay in step. The number conversions return an optional, where nullopt means the value
 * has no such number.
 */
#include "base/pysem.h"

#include <gtest/gtest.h>

#include <cmath>

using Json = nlohmann::ordered_json;

TEST(PyTruth, Table) {
    // Strings and containers are judged by being empty or not, never by what they hold: "0",
    // "false" and [0] are true. Numbers are false at zero, so NaN is true.
    const std::vector<std::pair<Json, bool>> cases = {
        {nullptr, false},
        {false, false},
        {true, true},
        {0, false},
        {-3, true},
        {0u, false},
        {0.0, false},
        {0.5, true},
        {std::nan(""), true},
        {"", false},
        {" ", true},
        {"0", true},
        {"false", true},
        {Json::array(), false},
        {Json::array({0}), true},
        {Json::object(), false},
        {Json{{"a", nullptr}}, true},
    };
    // A NaN row shows as null in the message, since JSON cannot write NaN.
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(py_truth(value), expected) << value.dump();
}

// The same rule for libmpv's values in node form.
TEST(PyTruth, VariantTable) {
    const std::vector<std::pair<QVariant, bool>> cases = {
        {QVariant(), false},
        {QVariant::fromValue(nullptr), false},
        {false, false},
        {true, true},
        {qint64(0), false},
        {qint64(-3), true},
        {0.0, false},
        {0.5, true},
        {std::nan(""), true},
        {QString(), false},
        {QStringLiteral(" "), true},
        {QStringLiteral("no"), true},
        {QVariantList(), false},
        {QVariantList{0}, true},
        {QVariantMap(), false},
        {QVariantMap{{QStringLiteral("a"), QVariant()}}, true},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(py_truth(value), expected) << value.typeName();
}

TEST(PyFloatOf, Table) {
    // Strings may carry outer spaces and underscores between digits, so "1_000" gives 1000.0; a
    // bool counts as 1 or 0, but null does not count as 0.
    const std::vector<std::pair<Json, std::optional<double>>> cases = {
        {42, 42.0},
        {"42", 42.0},
        {" 3.5 ", 3.5},
        {true, 1.0},
        {false, 0.0},
        {2.25, 2.25},
        {"1_000", 1000.0},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {nullptr, std::nullopt},
        {Json::array({1}), std::nullopt},
        {Json::object(), std::nullopt},
        {"1e3", 1000.0},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(py_float_of(value), expected) << value.dump();
}

TEST(PyIntOf, Table) {
    // Reals are cut toward zero (-2.9 gives -2), yet a string must itself spell a whole number, so
    // 3.7 gives 3 and "2.5" gives nothing. 9007199254740993 is 2^53 + 1, which a double cannot
    // hold: a detour through double would return a neighbour.
    const std::vector<std::pair<Json, std::optional<long long>>> cases = {
        {3, 3},
        {3.7, 3},
        {-2.9, -2},
        {"-2", -2},
        {" +7 ", 7},
        {"2.5", std::nullopt},
        {"abc", std::nullopt},
        {nullptr, std::nullopt},
        {Json::array(), std::nullopt},
        {Json::object(), std::nullopt},
        {true, 1},
        {99, 99},
        {1e300, std::nullopt},
        {18446744073709551615ull, std::nullopt},
        {9007199254740993LL, 9007199254740993LL},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(py_int_of(value), expected) << value.dump();
}

// Casting a real beyond the integer range is undefined: such values have no whole part.
TEST(PyJson, WholePartOfReals) {
    // The limits are uneven. 9223372036854774784 is 2^63 - 1024, the largest double below 2^63;
    // -2^63 fits exactly, while +2^63 is already one too many.
    const std::pair<double, std::optional<long long>> cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {-0.5, 0},
        {9.2233720368547748e18, 9223372036854774784LL},
        {-9.2233720368547758e18, std::numeric_limits<long long>::min()},
        {9.2233720368547758e18, std::nullopt},
        {1e24, std::nullopt},
        {-1e62, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(whole_part(value), expected) << value;
}
