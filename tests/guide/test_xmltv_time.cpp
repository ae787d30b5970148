#include "base/pytime.h"
#include "guide/xmltv_time.h"
#include "guide_test_util.h"

#include <gtest/gtest.h>

namespace {

// 2024-01-15 in UTC, and local noon of that day under the fixed zone (11:00 UTC).
constexpr double DAY = 1705276800.0;
constexpr double LOCAL_NOON = DAY + 11 * 3600;

struct TimeCase {
    const char* text;
    std::optional<double> expected;
};

class XmltvTimeTable : public ::testing::TestWithParam<TimeCase> {};

TEST_P(XmltvTimeTable, Parses) {
    ScopedBerlinTz tz;
    const TimeCase& c = GetParam();
    EXPECT_EQ(parse_xmltv_time(QString::fromUtf8(c.text)), c.expected) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, XmltvTimeTable,
    ::testing::Values(
        // offsets: noon at +0100 is 11:00 at +0000
        TimeCase{"20240115120000 +0100", DAY + 11 * 3600},
        TimeCase{"20240115110000 +0000", DAY + 11 * 3600},
        TimeCase{"20240115120000+0100", DAY + 11 * 3600},
        TimeCase{"20240115120000 +01:00", DAY + 11 * 3600},
        TimeCase{"20240115120000 -0230", DAY + 14 * 3600 + 1800},
        TimeCase{"20240115120000 Z", DAY + 12 * 3600},
        TimeCase{"  20240115120000 +0100\n", DAY + 11 * 3600},
        // no zone: local time
        TimeCase{"20240115120000", LOCAL_NOON}, TimeCase{"2024-01-15 12:00:00", LOCAL_NOON},
        TimeCase{"2024-01-15 12:00", LOCAL_NOON}, TimeCase{"2024-1-15 12:00", LOCAL_NOON},
        // missing seconds: that minute, zero seconds
        TimeCase{"202401151130 +0000", DAY + 11 * 3600 + 1800},
        TimeCase{"202401151130+0000", DAY + 11 * 3600 + 1800},
        TimeCase{"202401151130", LOCAL_NOON - 1800}, TimeCase{"20240115 1130", LOCAL_NOON - 1800},
        // spaces inside the compact form
        TimeCase{"2024 01 15 12 00 00", LOCAL_NOON},
        // daylight saving under the fixed zone
        TimeCase{"20240701120000", 1719828000.0}, TimeCase{"20241027023000", 1729989000.0},
        TimeCase{"20240331023000", 1711848600.0},
        // bad text
        TimeCase{"", std::nullopt}, TimeCase{"   ", std::nullopt},
        TimeCase{"20240115120000 UTC", std::nullopt}, TimeCase{"20240115120000 CET", std::nullopt},
        TimeCase{"2024011512000000", std::nullopt}, TimeCase{"20240132120000 +0000", std::nullopt},
        TimeCase{"20240115126000 +0000", std::nullopt},
        TimeCase{"20240115120000 +0100 junk", std::nullopt},
        TimeCase{"2024-01-15T12:00:00", std::nullopt}, TimeCase{"tomorrow", std::nullopt}));

TEST(HistoryCutoff, IsLocalMidnightOfYesterday) {
    ScopedBerlinTz tz;
    // 2024-01-15 10:00 local -> 2024-01-14 00:00 local
    EXPECT_EQ(epg_history_cutoff(py_local_timestamp(2024, 1, 15, 10, 0, 0)),
              py_local_timestamp(2024, 1, 14, 0, 0, 0));
    // just after midnight on New Year's Day -> the last day of the year before
    EXPECT_EQ(epg_history_cutoff(py_local_timestamp(2024, 1, 1, 0, 0, 30)),
              py_local_timestamp(2023, 12, 31, 0, 0, 0));
    // the day after the spring change: yesterday had 23 hours, the cut-off is still midnight
    EXPECT_EQ(epg_history_cutoff(py_local_timestamp(2024, 4, 1, 23, 59, 59)),
              py_local_timestamp(2024, 3, 31, 0, 0, 0));
    EXPECT_EQ(py_local_timestamp(2024, 3, 31, 0, 0, 0), 1711839600.0);
}

} // namespace
