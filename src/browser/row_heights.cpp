#include "browser/row_heights.h"

#include <algorithm>

namespace {

size_t low_bit(size_t i) {
    return i & (~i + 1);
}

} // namespace

void RowHeights::clear() {
    _heights.clear();
    _sums.assign(1, 0);
    _stale = false;
}

void RowHeights::append(int height) {
    _heights.push_back(height);
    if (_stale)
        return;
    // The new node covers the rows (i - low_bit(i), i]: its own height and the rows before it.
    const size_t i = _heights.size();
    _sums.push_back(height + top(static_cast<int>(i - 1)) - top(static_cast<int>(i - low_bit(i))));
}

void RowHeights::append(int n, int height) {
    if (n <= 0)
        return;
    // The sums are made again once, when next asked, rather than row by row.
    _heights.insert(_heights.end(), static_cast<size_t>(n), height);
    _stale = true;
}

void RowHeights::set(int row, int height) {
    const long long delta = height - _heights[static_cast<size_t>(row)];
    _heights[static_cast<size_t>(row)] = height;
    if (_stale || delta == 0)
        return;
    for (size_t i = static_cast<size_t>(row) + 1; i < _sums.size(); i += low_bit(i))
        _sums[i] += delta;
}

void RowHeights::insert(int row, int n) {
    if (n <= 0)
        return;
    if (row >= count()) {
        for (int k = 0; k < n; ++k)
            append(0);
        return;
    }
    _heights.insert(_heights.begin() + row, static_cast<size_t>(n), 0);
    _stale = true;
}

void RowHeights::remove(int row, int n) {
    n = std::min(n, count() - row);
    if (n <= 0 || row < 0)
        return;
    _heights.erase(_heights.begin() + row, _heights.begin() + row + n);
    // Nodes cover only the rows up to their own: cut from the end, the rest stays valid.
    if (!_stale && row == count())
        _sums.resize(_heights.size() + 1);
    else
        _stale = true;
}

void RowHeights::rebuild() const {
    _sums.assign(_heights.size() + 1, 0);
    for (size_t i = 1; i < _sums.size(); ++i) {
        _sums[i] += _heights[i - 1];
        const size_t up = i + low_bit(i);
        if (up < _sums.size())
            _sums[up] += _sums[i];
    }
    _stale = false;
}

long long RowHeights::top(int row) const {
    if (_stale)
        rebuild();
    long long sum = 0;
    for (size_t i = static_cast<size_t>(std::clamp(row, 0, count())); i > 0; i -= low_bit(i))
        sum += _sums[i];
    return sum;
}

int RowHeights::row_at(long long y) const {
    if (y < 0 || _heights.empty())
        return -1;
    if (_stale)
        rebuild();
    // The most rows whose heights together stay at or below y: the row after them covers y.
    size_t pos = 0;
    long long rest = y;
    size_t step = 1;
    while (step * 2 < _sums.size())
        step *= 2;
    for (; step > 0; step /= 2) {
        if (pos + step < _sums.size() && _sums[pos + step] <= rest) {
            pos += step;
            rest -= _sums[pos];
        }
    }
    return pos < _heights.size() ? static_cast<int>(pos) : -1;
}
