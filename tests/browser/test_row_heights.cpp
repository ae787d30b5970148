// Row places kept as running sums: every change is checked against sums counted afresh.
#include "browser/row_heights.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Counts each top afresh from the heights and asks row_at about both ends of each row. With
// heights 10, 0, 5, row 2 has top 10 and owns places 10 to 14, so row_at(10) and row_at(14) must
// both give 2. A wrong count ends the helper at once, before plain is indexed by a row it does not
// hold.
void expect_same(const RowHeights& rows, const std::vector<int>& plain) {
    ASSERT_EQ(rows.count(), static_cast<int>(plain.size()));
    long long y = 0;
    for (int r = 0; r < rows.count(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rows.height(r), plain[r]);
        EXPECT_EQ(rows.top(r), y);
        if (plain[r] > 0) {
            EXPECT_EQ(rows.row_at(y), r);
            EXPECT_EQ(rows.row_at(y + plain[r] - 1), r);
        }
        y += plain[r];
    }
    EXPECT_EQ(rows.total(), y);
    // Places run from 0 to total minus 1, so the total itself lies past the last row. With no rows
    // the total is 0 and even place 0 has no row.
    EXPECT_EQ(rows.row_at(y), -1);
    EXPECT_EQ(rows.row_at(-1), -1);
}

} // namespace

TEST(RowHeights, PlacesFollowEveryKindOfChange) {
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> height(0, 90);
    RowHeights rows;
    std::vector<int> plain;
    expect_same(rows, plain);
    for (int i = 0; i < 37; ++i) {
        const int h = height(rng);
        rows.append(h);
        plain.push_back(h);
    }
    expect_same(rows, plain);
    for (int step = 0; step < 200; ++step) {
        SCOPED_TRACE(step);
        const int kind = step % 5;
        // The guard keeps the distribution from getting the range 0 to -1, whose lower bound is
        // above its upper one.
        const int at =
            plain.empty()
                ? 0
                : std::uniform_int_distribution<int>(0, static_cast<int>(plain.size()) - 1)(rng);
        if (kind == 0 || kind == 1) {
            if (plain.empty())
                continue;
            const int h = height(rng);
            rows.set(at, h);
            plain[at] = h;
        } else if (kind == 2) {
            // Inserted rows start with height 0, as the three zeros in plain show, and get their
            // heights one by one afterwards.
            rows.insert(at, 3);
            plain.insert(plain.begin() + at, 3, 0);
            for (int k = 0; k < 3; ++k) {
                const int h = height(rng);
                rows.set(at + k, h);
                plain[at + k] = h;
            }
        } else if (kind == 3) {
            // Near the end fewer rows are left: at the last row size minus at is 1, so one row
            // goes instead of two.
            const int n = std::min<int>(2, static_cast<int>(plain.size()) - at);
            rows.remove(at, n);
            plain.erase(plain.begin() + at, plain.begin() + at + n);
        } else {
            // Cut from the end, then grown again.
            const int n = std::min<int>(4, static_cast<int>(plain.size()));
            rows.remove(static_cast<int>(plain.size()) - n, n);
            plain.resize(plain.size() - n);
            for (int k = 0; k < 6; ++k) {
                const int h = height(rng);
                rows.append(h);
                plain.push_back(h);
            }
            // Then many rows of one height at once, and a row after them.
            const int h = height(rng);
            // This branch runs at steps 4, 9, 14 and so on, where step % 3 gives 1, 0, 2, so
            // appending no rows at all is tried too.
            rows.append(step % 3, h);
            plain.insert(plain.end(), static_cast<size_t>(step % 3), h);
            rows.append(7);
            plain.push_back(7);
        }
        expect_same(rows, plain);
    }
    rows.clear();
    plain.clear();
    expect_same(rows, plain);
}

// A row of height 0 (hidden) is never the row at a place: the place belongs to the next row.
TEST(RowHeights, EmptyRowsTakeNoPlace) {
    RowHeights rows;
    for (const int h : {10, 0, 0, 5})
        rows.append(h);
    EXPECT_EQ(rows.row_at(9), 0);
    EXPECT_EQ(rows.row_at(10), 3);
    EXPECT_EQ(rows.row_at(14), 3);
    EXPECT_EQ(rows.row_at(15), -1);
}
