/*
 * Turns names into lowered keys and sorts indices by them, leaving the names where they are. A
 * natural key alternates text and number parts, so two keys can be walked side by side with like
 * parts always meeting. `NaturalKey` holds one name's parts in its own strings, while `SortKeys`
 * packs a whole list into shared buffers addressed by offsets; both are cut by the same splitter.
 * The public sorts end in one routine that can hand over the first rows early, and a stop flag
 * leaves it by an exception that they turn into nullopt.
 */
#include "browser/sorting.h"

#include "base/pysem.h"

#include <QChar>
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sorting {

QString plain_sort_key(const QString& s) {
    return py_lower(s);
}

namespace {
// Splits a lowered name into the parts of its natural key, in order: `text`(from, to) for each
// text part (a name starts and ends with one, maybe empty), `number`(digits) for each number,
// its digits of every script written as ASCII digits without leading zeros. `digits` is room
// for a number's digits.
template <typename Text, typename Number>
void split_natural(QStringView lower, std::string& digits, Text text, Number number) {
    // For "ch 007b" the calls are text(0, 3), number("7") and text(6, 7); for "7" they are text(0,
    // 0), number("7") and text(1, 1).
    const qsizetype size = lower.size();
    qsizetype text_from = 0; // start of the text part being read
    bool in_number = false;
    digits.clear();
    const auto flush_number = [&] {
        // A number of zeros only becomes an empty view, so "a0" and "a000" get equal keys. The
        // view points into `digits`, which is cleared right after the call, so the callback has to
        // copy what it keeps.
        const auto first = digits.find_first_not_of('0');
        number(first == std::string::npos ? std::string_view()
                                          : std::string_view(digits).substr(first));
        digits.clear();
    };
    for (qsizetype i = 0; i < size;) {
        char32_t cp = lower[i].unicode();
        qsizetype len = 1;
        // A pair of surrogates is one character and is stepped over as a whole; a lone surrogate
        // counts as a character of its own.
        if (lower[i].isHighSurrogate() && i + 1 < size && lower[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(lower[i], lower[i + 1]);
            len = 2;
        }
        // ASCII needs no table lookup; digits of every script count as digits.
        const bool is_digit = cp < 0x80 ? (cp >= '0' && cp <= '9')
                                        : QChar::category(cp) == QChar::Number_DecimalDigit;
        if (is_digit) {
            if (!in_number) {
                text(text_from, i);
                in_number = true;
            }
            digits.push_back(
                static_cast<char>('0' + (cp < 0x80 ? int(cp - '0') : QChar::digitValue(cp))));
        } else if (in_number) {
            flush_number();
            in_number = false;
            text_from = i;
        }
        i += len;
    }
    if (in_number) {
        flush_number();
        // A name that ends in a digit still gets a closing empty text, which keeps one more text
        // than numbers.
        text(size, size);
    } else {
        text(text_from, size);
    }
}
} // namespace

NaturalKey natural_sort_key(const QString& s) {
    NaturalKey key;
    const QString lower = py_lower(s);
    std::string digits;
    split_natural(
        lower, digits,
        [&](qsizetype from, qsizetype to) {
            key.texts.push_back(from == to ? QString() : lower.sliced(from, to - from));
        },
        [&](std::string_view number) { key.numbers.emplace_back(number); });
    return key;
}

namespace {
// Numbers written without leading zeros: the longer is the larger, then digit by digit.
int compare_numbers(std::string_view a, std::string_view b) {
    // Length decides only because leading zeros are gone: "10" is above "9" by having two digits,
    // although '1' sorts before '9'.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
} // namespace

int compare_natural(const NaturalKey& a, const NaturalKey& b) {
    // Parts alternate text, number, text, ...: walk them in that order.
    const size_t parts_a = a.texts.size() + a.numbers.size();
    const size_t parts_b = b.texts.size() + b.numbers.size();
    // Even steps are texts and odd ones numbers, so p = 3 reads numbers[1]. "ch 2" and "ch 10" tie
    // on the text at p = 0 and are decided by 2 < 10 at p = 1.
    for (size_t p = 0; p < std::min(parts_a, parts_b); ++p) {
        const int c = p % 2 == 0 ? py_compare(a.texts[p / 2], b.texts[p / 2])
                                 : compare_numbers(a.numbers[p / 2], b.numbers[p / 2]);
        if (c != 0)
            return c;
    }
    // When one key runs out first, it goes first: "a" has one part and "a1" has three, and their
    // first parts are equal.
    return parts_a == parts_b ? 0 : (parts_a < parts_b ? -1 : 1);
}

namespace {
using Stopped = SortKeys::Stopped;

// Counts rows while keys are made and comparisons while sorting, so the atomic is not read at
// every step.
constexpr unsigned STOP_CHECK_EVERY = 4096;
} // namespace

SortKeys::SortKeys(const QStringList& names, const std::atomic<bool>* stop)
    : SortKeys(
          static_cast<size_t>(names.size()),
          [&names](size_t i) -> const QString& { return names[static_cast<qsizetype>(i)]; }, stop) {
}

SortKeys::SortKeys(size_t count, const std::function<const QString&(size_t)>& name_of,
                   const std::atomic<bool>* stop) {
    _first.reserve(count + 1);
    _text_from.reserve(count + 1);
    for (size_t i = 0; i < count; ++i) {
        // Row 0 is checked too, so a flag set beforehand ends the work before any name is read.
        if (stop && i % STOP_CHECK_EVERY == 0 && stop->load(std::memory_order_relaxed))
            throw Stopped{};
        // Both offsets are taken before the name is added, as they mark where its parts and text
        // begin.
        _first.push_back(static_cast<uint32_t>(_parts.size()));
        _text_from.push_back(static_cast<uint32_t>(_text.size()));
        add(name_of(i));
        // Offsets are 32 bits wide: a list past them gets no keys (its sorts make their own).
        if (_text.size() > UINT32_MAX / 2 || _parts.size() > UINT32_MAX / 2 ||
            _digits.size() > UINT32_MAX / 2)
            throw std::length_error("sort keys too long");
    }
    // The closing entries let the last row find its end at [x + 1] like the others.
    _first.push_back(static_cast<uint32_t>(_parts.size()));
    _text_from.push_back(static_cast<uint32_t>(_text.size()));
    _number = std::string();
}

int SortKeys::compare_plain(size_t x, size_t y) const {
    const QStringView a(_text.data() + _text_from[x],
                        static_cast<qsizetype>(_text_from[x + 1] - _text_from[x]));
    const QStringView b(_text.data() + _text_from[y],
                        static_cast<qsizetype>(_text_from[y + 1] - _text_from[y]));
    return py_compare(a, b);
}

int SortKeys::compare_natural(size_t x, size_t y) const {
    // `ax` is the row's first part and `nx` its number of parts. A span does not tell which buffer
    // it points into; only its even or odd place in the row does, so parts must be stored strictly
    // in turn.
    const uint32_t ax = _first[x], nx = _first[x + 1] - ax;
    const uint32_t ay = _first[y], ny = _first[y + 1] - ay;
    // Parts alternate text, number, text, ...
    for (uint32_t p = 0; p < std::min(nx, ny); ++p) {
        const Span& a = _parts[ax + p];
        const Span& b = _parts[ay + p];
        const int c =
            p % 2 == 0 ? py_compare(text(a), text(b)) : compare_numbers(digits(a), digits(b));
        if (c != 0)
            return c;
    }
    return nx == ny ? 0 : (nx < ny ? -1 : 1);
}

QStringView SortKeys::text(const Span& s) const {
    return QStringView(_text.data() + s.from, static_cast<qsizetype>(s.size));
}

std::string_view SortKeys::digits(const Span& s) const {
    return std::string_view(_digits.data() + s.from, s.size);
}

void SortKeys::add(const QString& name) {
    const size_t from = _text.size();
    const bool ascii =
        std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        for (const QChar c : name) {
            const char16_t u = c.unicode();
            // Lowered straight into the shared buffer, with no temporary string for a plain ASCII
            // name: 'A' is 65 and becomes 97.
            _text.push_back(u >= 'A' && u <= 'Z' ? static_cast<char16_t>(u + 32) : u);
        }
    } else {
        const QString lower = plain_sort_key(name);
        _text.append(reinterpret_cast<const char16_t*>(lower.utf16()),
                     static_cast<size_t>(lower.size()));
    }
    const size_t end = _text.size();
    // This view stays valid during the split because the callbacks grow `_parts` and `_digits` but
    // not `_text`.
    const QStringView lower(_text.data() + from, static_cast<qsizetype>(end - from));
    split_natural(
        lower, _number,
        [&](qsizetype a, qsizetype b) {
            // The splitter counts from the start of this name; adding `from` makes the span count
            // from the start of the shared text.
            _parts.push_back(span(from + static_cast<size_t>(a), from + static_cast<size_t>(b)));
        },
        [&](std::string_view number) {
            // The offset is read before the digits are appended. A zero is stored as a span of
            // size 0.
            _parts.push_back(
                {static_cast<uint32_t>(_digits.size()), static_cast<uint32_t>(number.size())});
            _digits.append(number);
        });
}

SortKeys::Span SortKeys::span(size_t from, size_t to) {
    return {static_cast<uint32_t>(from), static_cast<uint32_t>(to - from)};
}

namespace {

// Stable sort of the indices by `compare`; the stop flag, when given, is looked at every few
// thousand comparisons. With `first_rows`, the first `first` indices of the order are handed
// over before the rest is sorted.
template <typename Compare>
void sort_by(std::vector<size_t>& idx, const Compare& compare, bool ascending,
             const std::atomic<bool>* stop, size_t first,
             const std::function<void(std::vector<size_t>)>* first_rows) {
    unsigned steps = 0;
    const auto check_stop = [&] {
        if (stop && ++steps % STOP_CHECK_EVERY == 0 && stop->load(std::memory_order_relaxed))
            throw Stopped{};
    };
    const auto before = [&](size_t x, size_t y) {
        check_stop();
        const int c = compare(x, y);
        // Descending flips the test instead of reversing the sorted result, so equal names keep
        // their given order both ways.
        return ascending ? c < 0 : c > 0;
    };
    // When `first` covers the whole list there is no early call, and the full order is the only
    // answer.
    if (first_rows && *first_rows && first < idx.size()) {
        // Equal names in their given order, as the stable sort leaves them.
        std::vector<size_t> head = idx;
        // One comparison a pair: most of a long list is only compared with the head's last.
        std::partial_sort(head.begin(), head.begin() + static_cast<std::ptrdiff_t>(first),
                          head.end(), [&](size_t x, size_t y) {
                              check_stop();
                              const int c = compare(x, y);
                              if (c != 0)
                                  return ascending ? c < 0 : c > 0;
                              // A partial sort is not stable, so ties are broken by index. That
                              // matches the stable sort below because the callers fill `idx` with
                              // 0, 1, 2, and so on.
                              return x < y;
                          });
        // Past `first` the partial sort leaves the entries in no particular order, so they are cut
        // off.
        head.resize(first);
        (*first_rows)(std::move(head));
    }
    // Starts from the untouched `idx`, as the head was sorted in a copy. A stop thrown midway
    // leaves `idx` partly rearranged, and the callers drop it.
    std::stable_sort(idx.begin(), idx.end(), before);
}

// Sorts `idx` by the keys of the rows `row_of` gives for its entries, as `sort_order` orders
// them; ties keep their places in `idx`.
template <typename RowOf>
void sort_rows(std::vector<size_t>& idx, const SortKeys& keys, const RowOf& row_of,
               const QString& sort_order, const std::atomic<bool>* stop, size_t first,
               const std::function<void(std::vector<size_t>)>* first_rows) {
    const bool ascending = sort_order.endsWith(QLatin1String("asc"));
    if (sort_order == QLatin1String("asc") || sort_order == QLatin1String("desc"))
        sort_by(
            idx, [&](size_t x, size_t y) { return keys.compare_plain(row_of(x), row_of(y)); },
            ascending, stop, first, first_rows);
    else if (sort_order == QLatin1String("natural_asc") ||
             sort_order == QLatin1String("natural_desc"))
        sort_by(
            idx, [&](size_t x, size_t y) { return keys.compare_natural(row_of(x), row_of(y)); },
            ascending, stop, first, first_rows);
}

std::vector<size_t>
sort_indices(const QStringList& names, const QString& sort_order, const std::atomic<bool>* stop,
             size_t first = 0,
             const std::function<void(std::vector<size_t>)>* first_rows = nullptr) {
    std::vector<size_t> idx(static_cast<size_t>(names.size()));
    std::iota(idx.begin(), idx.end(), 0);
    // An order that keeps the list returns 0, 1, 2, ... without making any keys.
    if (reorders(sort_order))
        sort_rows(
            idx, SortKeys(names, stop), [](size_t i) { return i; }, sort_order, stop, first,
            first_rows);
    return idx;
}
} // namespace

// Has to name the same orders as `sort_rows`: one missing here is never sorted, and one missing
// there makes keys but leaves the list as it was.
bool reorders(const QString& sort_order) {
    return sort_order == QLatin1String("asc") || sort_order == QLatin1String("desc") ||
           sort_order == QLatin1String("natural_asc") ||
           sort_order == QLatin1String("natural_desc");
}

std::vector<size_t> sorted_indices(const QStringList& names, const QString& sort_order) {
    // Without a stop flag `Stopped` cannot be thrown, so nothing is caught here.
    return sort_indices(names, sort_order, nullptr);
}

std::optional<std::vector<size_t>>
sorted_indices(const QStringList& names, const QString& sort_order, const std::atomic<bool>& stop) {
    // The stop may come while keys are made or while rows are compared. Other exceptions, such as
    // the length error of the keys, pass on to the caller.
    try {
        return sort_indices(names, sort_order, &stop);
    } catch (const Stopped&) {
        return std::nullopt;
    }
}

std::optional<std::vector<size_t>>
sorted_indices(const QStringList& names, const QString& sort_order, const std::atomic<bool>& stop,
               size_t first, const std::function<void(std::vector<size_t>)>& first_rows) {
    try {
        return sort_indices(names, sort_order, &stop, first, &first_rows);
    } catch (const Stopped&) {
        return std::nullopt;
    }
}

std::optional<std::vector<size_t>>
sorted_positions(const SortKeys& keys, std::vector<size_t> positions, const QString& sort_order,
                 const std::atomic<bool>& stop, size_t first,
                 const std::function<void(std::vector<size_t>)>& first_rows) {
    const size_t rows = keys.size();
    // The comparisons index the key offsets without a bounds check, so a bad position must be
    // turned away first, even for an order that would not sort.
    if (std::any_of(positions.begin(), positions.end(), [rows](size_t at) { return at >= rows; }))
        return std::nullopt;
    // Returned as given, without a call to `first_rows` or a look at `stop`.
    if (!reorders(sort_order))
        return positions;
    try {
        // Sorted as places in `positions`, so that ties keep the given order, then read back.
        std::vector<size_t> idx(positions.size());
        // With positions {5, 2, 9} the sort works on places {0, 1, 2}; if it ends with {2, 0, 1},
        // reading back gives {9, 5, 2}.
        std::iota(idx.begin(), idx.end(), size_t{0});
        const auto to_positions = [&positions](std::vector<size_t>& order) {
            for (size_t& i : order)
                i = positions[i];
        };
        // The early rows are places as well and must be read back before they are handed over.
        const std::function<void(std::vector<size_t>)> head = [&](std::vector<size_t> places) {
            to_positions(places);
            first_rows(std::move(places));
        };
        // `head` always holds a function, so an empty `first_rows` has to be passed on as null or
        // the wrapper would call it.
        sort_rows(
            idx, keys, [&positions](size_t i) { return positions[i]; }, sort_order, &stop, first,
            first_rows ? &head : nullptr);
        to_positions(idx);
        return idx;
    } catch (const Stopped&) {
        return std::nullopt;
    }
}

} // namespace sorting
