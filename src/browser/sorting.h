#pragma once
// The five list orders of the sidebar and the natural sort key.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorting {

// "playlist", "asc", "desc", "natural_asc", "natural_desc"; the labels of the Sort menu.
struct SortOrderChoice {
    const char* value;
    const char* label;
};
inline constexpr SortOrderChoice SORT_ORDERS[] = {
    {"playlist", QT_TRANSLATE_NOOP("MainWindow", "Playlist Order")},
    {"asc", QT_TRANSLATE_NOOP("MainWindow", "A - Z")},
    {"desc", QT_TRANSLATE_NOOP("MainWindow", "Z - A")},
    {"natural_asc", QT_TRANSLATE_NOOP("MainWindow", "Natural A - Z")},
    {"natural_desc", QT_TRANSLATE_NOOP("MainWindow", "Natural Z - A")},
};

// Alternating text and number parts, starting and ending with a (possibly empty) text part.
// Numbers are kept as their digits without leading zeros, so any length compares by value.
struct NaturalKey {
    std::vector<QString> texts;       // texts.size() == numbers.size() + 1
    std::vector<std::string> numbers; // decimal digits, no leading zeros ("" is zero)
};

NaturalKey natural_sort_key(const QString& s);
int compare_natural(const NaturalKey& a, const NaturalKey& b);
QString plain_sort_key(const QString& s);

// Indices of `names` in the order `sort_order` gives (stable; unknown orders keep the given order).
std::vector<size_t> sorted_indices(const QStringList& names, const QString& sort_order);
// As sorted_indices, given up (nullopt) soon after `stop` is set, for a sort on a worker.
std::optional<std::vector<size_t>>
sorted_indices(const QStringList& names, const QString& sort_order, const std::atomic<bool>& stop);
// As the sort above; the first `first` positions of the order are handed to `first_rows` as soon
// as they are known, before the rest is sorted.
std::optional<std::vector<size_t>>
sorted_indices(const QStringList& names, const QString& sort_order, const std::atomic<bool>& stop,
               size_t first, const std::function<void(std::vector<size_t>)>& first_rows);
// Whether `sort_order` rearranges a list at all ("playlist" and unknown orders keep it).
bool reorders(const QString& sort_order);

// The sort keys of a whole list, made once and shared by every sort of any part of it: each name
// lowered as `plain_sort_key` lowers it and split into the parts of `natural_sort_key`, in a few
// shared buffers rather than strings of their own. Comparing two rows gives what comparing their
// keys gives. Read-only once made, so any thread may sort with it.
class SortKeys {
public:
    // The keys of the `count` names that `name_of` gives; throws Stopped (caught by the sorts
    // below) soon after `stop` is set.
    SortKeys(size_t count, const std::function<const QString&(size_t)>& name_of,
             const std::atomic<bool>* stop = nullptr);
    explicit SortKeys(const QStringList& names, const std::atomic<bool>* stop = nullptr);

    size_t size() const { return _first.empty() ? 0 : _first.size() - 1; }
    // <0, 0, >0 as row `x`'s key is before, equal to or after row `y`'s.
    int compare_plain(size_t x, size_t y) const;
    int compare_natural(size_t x, size_t y) const;

    // What a sort given up by its stop flag throws.
    struct Stopped {};

private:
    struct Span {
        uint32_t from;
        uint32_t size;
    };
    QStringView text(const Span& s) const;
    std::string_view digits(const Span& s) const;
    void add(const QString& name);
    static Span span(size_t from, size_t to);

    std::u16string _text;
    std::string _digits;
    std::string _number; // the digits of the number being read
    std::vector<Span> _parts;
    // Per row, where its parts start; one more for the end of the last row's.
    std::vector<uint32_t> _first;
    // Per row, where its lowered text starts in `_text`; one more for its end.
    std::vector<uint32_t> _text_from;
};

// `positions` (rows of `keys`) in the order `sort_order` gives, stable; nullopt soon after `stop`
// is set, or when a position is not a row of `keys`. The first `first` of the order are handed to
// `first_rows` (when given) as soon as they are known, before the rest is sorted.
std::optional<std::vector<size_t>>
sorted_positions(const SortKeys& keys, std::vector<size_t> positions, const QString& sort_order,
                 const std::atomic<bool>& stop, size_t first = 0,
                 const std::function<void(std::vector<size_t>)>& first_rows = nullptr);

// `items` arranged by `sort_order`; `name_of` gives an item's name. A new list; `items` unchanged.
template <typename T>
std::vector<T> sort_list(const std::vector<T>& items, const QString& sort_order,
                         const std::function<QString(const T&)>& name_of) {
    QStringList names;
    names.reserve(static_cast<qsizetype>(items.size()));
    for (const T& item : items)
        names << name_of(item);
    std::vector<T> out;
    out.reserve(items.size());
    for (size_t i : sorted_indices(names, sort_order))
        out.push_back(items[i]);
    return out;
}

inline QStringList sort_list(const QStringList& names, const QString& sort_order) {
    QStringList out;
    out.reserve(names.size());
    for (size_t i : sorted_indices(names, sort_order))
        out << names[static_cast<qsizetype>(i)];
    return out;
}

} // namespace sorting
