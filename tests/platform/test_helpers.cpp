#include "base/guarded.h"
#include "base/pysem.h"
#include "platform/app_constants.h"
#include "platform/helpers.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace {

using V = std::vector<long long>;

TEST(VersionTuple, ParsesLikeWholeNumberConversion) {
    EXPECT_EQ(_version_tuple(QStringLiteral("1.31.1")), (V{1, 31, 1}));
    EXPECT_EQ(_version_tuple(QStringLiteral(" 2.0 ")), (V{2, 0}));
    EXPECT_EQ(_version_tuple(QStringLiteral("1_0.+2. 3")), (V{10, 2, 3}));
    for (const char* bad : {"1.31.1b", "", "1..2", "r1.2", "1._2", "1.2_"})
        EXPECT_TRUE(_version_tuple(QString::fromUtf8(bad)).empty()) << bad;
    EXPECT_EQ(_version_tuple(2), (V{2}));
}

TEST(VersionTuple, OrdersReleases) {
    EXPECT_LT(_version_tuple(QStringLiteral("1.31")), _version_tuple(QStringLiteral("1.31.0")));
    EXPECT_LT(_version_tuple(QStringLiteral("1.9.9")), _version_tuple(QStringLiteral("1.10")));
    EXPECT_LT(_version_tuple(QStringLiteral("junk")), _version_tuple(QStringLiteral("0")));
}

TEST(StreamId, Table) {
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"http://h:8080/live/u/p/12345.ts", "12345"},
        {"http://h/live/u/p/12345.M3U8?x=1", "12345"},
        {"http://h/live/u/p/12345", "12345"},
        {"http://h/live/u/p/", ""},
        {"http://h/a?next=/b/77.ts", "77"},
        {"http://h/clip.mpeg", "clip"},
        {"http://h/film.MKV#t=10", "film"},
        {"", ""},
        {"plain", "plain"},
    };
    for (const auto& [in, out] : rows)
        EXPECT_EQ(stream_id_from_url(QString::fromUtf8(in)).toStdString(), out) << in;
}

TEST(SiteLink, StoreBuildsCarryTheQuery) {
    const QString base = QStringLiteral("https://example.invalid/manual");
    EXPECT_EQ(site_link(base, false), base);
    EXPECT_EQ(site_link(QString(), false), QString());
    EXPECT_EQ(site_link(base, true), base + QStringLiteral("?from=mas"));
    EXPECT_EQ(site_link(base + QStringLiteral("?a=1"), true),
              base + QStringLiteral("?a=1&from=mas"));
    EXPECT_EQ(site_link(base + QStringLiteral("#contact"), true),
              base + QStringLiteral("?from=mas#contact"));
}

TEST(PySem, WholeAndRealNumbers) {
    EXPECT_EQ(py_int(QStringLiteral(" -42 ")), -42);
    EXPECT_EQ(py_int(QStringLiteral("+7")), 7);
    for (const char* bad : {"", " ", "4.0", "0x10", "1e3", "--1", "_1", "1__0", "٣"})
        EXPECT_FALSE(py_int(QString::fromUtf8(bad))) << bad;
    EXPECT_DOUBLE_EQ(*py_float(QStringLiteral(" 2.5 ")), 2.5);
    EXPECT_DOUBLE_EQ(*py_float(QStringLiteral("1e3")), 1000.0);
    EXPECT_DOUBLE_EQ(*py_float(QStringLiteral("-.5")), -0.5);
    EXPECT_TRUE(std::isinf(*py_float(QStringLiteral("-Infinity"))));
    EXPECT_TRUE(std::isnan(*py_float(QStringLiteral("nan"))));
    for (const char* bad : {"", "abc", "1.2.3", "0x1p3", "1e", "e5", "in"})
        EXPECT_FALSE(py_float(QString::fromUtf8(bad))) << bad;
}

TEST(PySem, ShortestRealText) {
    const std::vector<std::pair<double, const char*>> rows = {
        {5.0, "5.0"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {1e16, "1e+16"},
        {1e-5, "1e-05"},
        {0.0001, "0.0001"},
        {123456789012345.0, "123456789012345.0"},
        {1.5e300, "1.5e+300"},
        {0.0, "0.0"},
        {HUGE_VAL, "inf"},
    };
    for (const auto& [v, text] : rows)
        EXPECT_EQ(py_float_repr(v).toStdString(), text);
}

TEST(ConstantTables, MultiviewLayoutsCoverTheirGrids) {
    ASSERT_EQ(MULTIVIEW_LAYOUTS.size(), static_cast<size_t>(MULTIVIEW_LAYOUT_ORDER.size()));
    for (size_t i = 0; i < MULTIVIEW_LAYOUTS.size(); ++i) {
        const auto& layout = MULTIVIEW_LAYOUTS[i];
        EXPECT_EQ(layout.id, MULTIVIEW_LAYOUT_ORDER[static_cast<qsizetype>(i)]);
        std::set<std::pair<int, int>> covered;
        int area = 0;
        for (const auto& c : layout.cells) {
            area += c.rowspan * c.colspan;
            for (int r = c.row; r < c.row + c.rowspan; ++r)
                for (int col = c.col; col < c.col + c.colspan; ++col) {
                    EXPECT_LT(r, layout.grid_rows);
                    EXPECT_LT(col, layout.grid_cols);
                    EXPECT_TRUE(covered.insert({r, col}).second) << layout.id.toStdString();
                }
        }
        EXPECT_EQ(area, layout.grid_rows * layout.grid_cols) << layout.id.toStdString();
    }
    EXPECT_EQ(multiview_layout(QStringLiteral("4x3"))->cells.size(), 12u);
    EXPECT_EQ(multiview_layout(QStringLiteral("3x2"))->grid_rows, 2);
    EXPECT_EQ(multiview_layout(QStringLiteral("nope")), nullptr);
}

TEST(ConstantTables, RatesAndComponents) {
    ASSERT_EQ(BACKGROUND_RATE_CHOICES.size(), 14u);
    for (const auto& [rate, label] : BACKGROUND_RATE_CHOICES)
        EXPECT_TRUE(rate == 0 ? label.isEmpty() : rate % 262144 == 0 && !label.isEmpty());
    EXPECT_EQ(DEFAULT_PLAYLIST_USER_AGENT, XTREAM_USER_AGENT);
    EXPECT_EQ(third_party_components().front().name, QStringLiteral("Qt 6"));
    EXPECT_EQ(&third_party_components(), &THIRD_PARTY_COMPONENTS);
}

// The guard of slot bodies and callbacks: a failure is caught, reported once, and never leaves.
TEST(Guarded, CatchesReportsAndAnswersWhetherTheBodyRanThrough) {
    struct Row {
        std::function<void()> body;
        bool ran_through;
        QString line; // empty: nothing is reported
    };
    const std::vector<Row> rows = {
        {[] {}, true, QString()},
        {[] { throw std::runtime_error("disk full"); }, false,
         QStringLiteral("[X] failed: disk full")},
        {[] { throw 42; }, false, QStringLiteral("[X] failed: unknown error")},
    };
    for (const Row& row : rows) {
        QStringList lines;
        EXPECT_EQ(guarded(QStringLiteral("[X] failed: "), row.body,
                          [&](const QString& line) { lines << line; }),
                  row.ran_through);
        EXPECT_EQ(lines, row.line.isEmpty() ? QStringList() : QStringList{row.line});
    }
    // A log that fails itself does not turn the handled failure into one that escapes.
    EXPECT_FALSE(guarded(
        QStringLiteral("[X] "), [] { throw std::runtime_error("a"); },
        [](const QString&) { throw std::runtime_error("b"); }));
}

// A caught error's text is its what() read as UTF-8, the same through either helper.
TEST(Guarded, ErrorTextIsTheUtf8OfWhat) {
    const std::runtime_error error("caf\xc3\xa9 closed");
    EXPECT_EQ(error_text(error), QStringLiteral("caf\u00e9 closed"));
    EXPECT_EQ(exception_text(std::make_exception_ptr(error)), error_text(error));
}

} // namespace
