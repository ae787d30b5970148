#include "browser/sorting.h"

#include "base/pysem.h"

#include <QChar>
#include <numeric>

namespace sorting {

QString plain_sort_key(const QString& s) {
    return py_lower(s);
}

NaturalKey natural_sort_key(const QString& s) {
    NaturalKey key;
    const QString lower = py_lower(s);
    const QChar* const chars = lower.constData();
    const qsizetype size = lower.size();
    qsizetype text_from = 0; // start of the text part being read
    std::string digits;
    bool in_number = false;
    auto flush_number = [&] {
        const auto first = digits.find_first_not_of('0');
        key.numbers.push_back(first == std::string::npos ? std::string() : digits.substr(first));
        digits.clear();
    };
    for (qsizetype i = 0; i < size;) {
        char32_t cp = chars[i].unicode();
        qsizetype len = 1;
        if (chars[i].isHighSurrogate() && i + 1 < size && chars[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(chars[i], chars[i + 1]);
            len = 2;
        }
        // ASCII needs no table lookup; digits of every script count as digits.
        const bool is_digit = cp < 0x80 ? (cp >= '0' && cp <= '9')
                                        : QChar::category(cp) == QChar::Number_DecimalDigit;
        if (is_digit) {
            if (!in_number) {
                key.texts.push_back(lower.sliced(text_from, i - text_from));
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
        key.texts.push_back(QString());
    } else {
        key.texts.push_back(lower.sliced(text_from));
    }
    return key;
}

namespace {
int compare_numbers(const std::string& a, const std::string& b) {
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
    for (size_t p = 0; p < std::min(parts_a, parts_b); ++p) {
        const int c = p % 2 == 0 ? py_compare(a.texts[p / 2], b.texts[p / 2])
                                 : compare_numbers(a.numbers[p / 2], b.numbers[p / 2]);
        if (c != 0)
            return c;
    }
    return parts_a == parts_b ? 0 : (parts_a < parts_b ? -1 : 1);
}

namespace {
// Ends a sort whose stop flag was set; caught where the sort started.
struct Stopped {};

// Stable sort of the indices by keys computed once per item; the stop flag, when given, is
// looked at every few thousand keys and comparisons.
template <typename Key, typename MakeKey, typename Compare>
void sort_by_keys(std::vector<size_t>& idx, const QStringList& names, MakeKey make_key,
                  Compare compare, bool ascending, const std::atomic<bool>* stop) {
    constexpr unsigned STOP_CHECK_EVERY = 4096;
    unsigned steps = 0;
    const auto check_stop = [&] {
        if (stop && ++steps % STOP_CHECK_EVERY == 0 && stop->load(std::memory_order_relaxed))
            throw Stopped{};
    };
    std::vector<Key> keys;
    keys.reserve(idx.size());
    for (const QString& n : names) {
        check_stop();
        keys.push_back(make_key(n));
    }
    std::stable_sort(idx.begin(), idx.end(), [&](size_t x, size_t y) {
        check_stop();
        const int c = compare(keys[x], keys[y]);
        return ascending ? c < 0 : c > 0;
    });
}

std::vector<size_t> sort_indices(const QStringList& names, const QString& sort_order,
                                 const std::atomic<bool>* stop) {
    std::vector<size_t> idx(static_cast<size_t>(names.size()));
    std::iota(idx.begin(), idx.end(), 0);
    if (sort_order == QLatin1String("asc") || sort_order == QLatin1String("desc"))
        sort_by_keys<QString>(idx, names, plain_sort_key, py_compare,
                              sort_order == QLatin1String("asc"), stop);
    else if (sort_order == QLatin1String("natural_asc") ||
             sort_order == QLatin1String("natural_desc"))
        sort_by_keys<NaturalKey>(idx, names, natural_sort_key, compare_natural,
                                 sort_order == QLatin1String("natural_asc"), stop);
    return idx;
}
} // namespace

bool reorders(const QString& sort_order) {
    return sort_order == QLatin1String("asc") || sort_order == QLatin1String("desc") ||
           sort_order == QLatin1String("natural_asc") ||
           sort_order == QLatin1String("natural_desc");
}

std::vector<size_t> sorted_indices(const QStringList& names, const QString& sort_order) {
    return sort_indices(names, sort_order, nullptr);
}

std::optional<std::vector<size_t>>
sorted_indices(const QStringList& names, const QString& sort_order, const std::atomic<bool>& stop) {
    try {
        return sort_indices(names, sort_order, &stop);
    } catch (const Stopped&) {
        return std::nullopt;
    }
}

} // namespace sorting
