#include "base/pytime.h"
#include "guide_test_util.h"

#include <gtest/gtest.h>

namespace {

struct StrptimeCase {
    const char* text;
    const char* format;
    bool ok;
    int y, mo, d, h, mi, s;
    std::optional<int> offset;
};

class StrptimeTable : public ::testing::TestWithParam<StrptimeCase> {};

TEST_P(StrptimeTable, Matches) {
    const StrptimeCase& c = GetParam();
    const auto r = py_strptime(QString::fromUtf8(c.text), QString::fromUtf8(c.format));
    ASSERT_EQ(r.has_value(), c.ok) << c.text;
    if (!c.ok)
        return;
    EXPECT_EQ(r->year, c.y);
    EXPECT_EQ(r->month, c.mo);
    EXPECT_EQ(r->day, c.d);
    EXPECT_EQ(r->hour, c.h);
    EXPECT_EQ(r->minute, c.mi);
    EXPECT_EQ(r->second, c.s);
    EXPECT_EQ(r->utc_offset_seconds, c.offset);
}

constexpr std::nullopt_t none = std::nullopt;
StrptimeCase no(const char* text, const char* format) {
    return StrptimeCase{text, format, false, 0, 0, 0, 0, 0, 0, none};
}
const char* Z = "%Y%m%d%H%M%S %z";

INSTANTIATE_TEST_SUITE_P(
    Rows, StrptimeTable,
    ::testing::Values(
        StrptimeCase{"20240115120000 +0100", Z, true, 2024, 1, 15, 12, 0, 0, 3600},
        StrptimeCase{"20240115120000+01:00", "%Y%m%d%H%M%S%z", true, 2024, 1, 15, 12, 0, 0, 3600},
        StrptimeCase{"20240115120000 +01:00:30", Z, true, 2024, 1, 15, 12, 0, 0, 3630},
        StrptimeCase{"20240115120000 +010030", Z, true, 2024, 1, 15, 12, 0, 0, 3630},
        StrptimeCase{"20240115120000 -0530", Z, true, 2024, 1, 15, 12, 0, 0, -19800},
        StrptimeCase{"20240115120000 Z", Z, true, 2024, 1, 15, 12, 0, 0, 0},
        // colons used for one part of the offset only, a lower-case z, a whole day
        no("20240115120000 +01:0030", Z), no("20240115120000 +0100:30", Z),
        no("20240115120000 z", Z), no("20240115120000 +2400", Z),
        no("20240115120000 +0100", "%Y%m%d%H%M%S%z"),
        // one-digit fields, blanks, a blank-padded day
        StrptimeCase{"2024-5-1 9:05", "%Y-%m-%d %H:%M", true, 2024, 5, 1, 9, 5, 0, none},
        StrptimeCase{"2024-05-01 \t 16:00", "%Y-%m-%d %H:%M", true, 2024, 5, 1, 16, 0, 0, none},
        StrptimeCase{"2024-01- 5 12:00", "%Y-%m-%d %H:%M", true, 2024, 1, 5, 12, 0, 0, none},
        // two digits first, one when the rest would not match otherwise
        StrptimeCase{"2024111", "%Y%m%d", true, 2024, 11, 1, 0, 0, 0, none},
        StrptimeCase{"202412", "%Y%m%d", true, 2024, 1, 2, 0, 0, 0, none},
        StrptimeCase{"202401151130", "%Y%m%d%H%M%S", true, 2024, 1, 15, 11, 3, 0, none},
        // invalid dates and times, leftovers, other text
        StrptimeCase{"20240229000000", "%Y%m%d%H%M%S", true, 2024, 2, 29, 0, 0, 0, none},
        no("20230229000000", "%Y%m%d%H%M%S"), no("20240230120000", "%Y%m%d%H%M%S"),
        no("20240115120060", "%Y%m%d%H%M%S"), no("20241301120000", "%Y%m%d%H%M%S"),
        no("2024-01-15 12:00:00", "%Y-%m-%d %H:%M"), no("2024x0115", "%Y%m%d"), no("", "%Y")));

TEST(LocalTimestamp, FollowsTheZoneRulesAcrossDaylightSaving) {
    ScopedBerlinTz tz;
    EXPECT_EQ(py_local_timestamp(2024, 1, 15, 12, 0, 0), 1705316400.0);
    EXPECT_EQ(py_local_timestamp(2024, 7, 1, 12, 0, 0), 1719828000.0);
    // 02:30 does not exist on the spring day: read with the offset before the change
    EXPECT_EQ(py_local_timestamp(2024, 3, 31, 2, 30, 0), 1711848600.0);
    // 02:30 happens twice on the autumn day: the earlier one
    EXPECT_EQ(py_local_timestamp(2024, 10, 27, 2, 30, 0), 1729989000.0);
}

TEST(CivilDays, RoundTripsAcrossLeapYears) {
    for (long long d : {-719468LL, -1LL, 0LL, 59LL, 11016LL, 19782LL, 2932896LL}) {
        int y = 0, m = 0, day = 0;
        civil_from_days(d, y, m, day);
        EXPECT_EQ(days_from_civil(y, m, day), d);
    }
    EXPECT_EQ(days_from_civil(1970, 1, 1), 0);
    EXPECT_EQ(days_from_civil(2024, 3, 1) - days_from_civil(2024, 2, 28), 2);
}

} // namespace
