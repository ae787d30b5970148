#pragma once
// The five list orders of the sidebar and the natural sort key.

#include <QString>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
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
