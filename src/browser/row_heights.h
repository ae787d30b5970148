#pragma once
// The heights of a list's rows and their running sums: where a row starts, which row lies at a
// place, and a changed or added row, each in time logarithmic in the number of rows.

#include <cstddef>
#include <vector>

class RowHeights {
public:
    int count() const { return static_cast<int>(_heights.size()); }
    int height(int row) const { return _heights[static_cast<std::size_t>(row)]; }
    void clear();
    void append(int height);
    // `n` rows of `height` each after the last one.
    void append(int n, int height);
    void set(int row, int height);
    // `n` rows of height 0 before `row`; rows from `row` on move down.
    void insert(int row, int n);
    void remove(int row, int n);
    // The sum of the heights of the rows before `row` (0 <= row <= count()).
    long long top(int row) const;
    long long total() const { return top(count()); }
    // The row that covers `y`, or -1 when `y` lies above the first row or below the last.
    int row_at(long long y) const;

private:
    void rebuild() const;
    std::vector<int> _heights;
    // Fenwick tree over the heights, 1-based; rebuilt whole after a change in the middle.
    mutable std::vector<long long> _sums{0};
    mutable bool _stale = false;
};
