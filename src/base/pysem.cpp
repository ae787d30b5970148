/*
 * Converts text, JSON values and variants to integers, reals and truth values by Python's rules,
 * and formats reals as text. The two text parsers trim the input, pass it through a shared step
 * that drops digit separators and refuses non-ASCII characters, then check the characters
 * themselves before calling std::from_chars, which has a different grammar. The JSON conversions
 * choose by the kind of value and send strings through those parsers. Input that cannot be
 * converted gives nullopt, and nothing is kept between calls.
 */
#include "base/pysem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// Removes underscores that stand between two digits; answers false for any other underscore.
bool strip_digit_underscores(const QString& in, std::string& out) {
    out.clear();
    for (qsizetype i = 0; i < in.size(); ++i) {
        const QChar c = in[i];
        if (c == QLatin1Char('_')) {
            // The tests for the two ends come first so that the neighbours can be read. "1_000"
            // becomes "1000", while "_1", "1_" and "1__0" are refused.
            if (i == 0 || i + 1 >= in.size() || !in[i - 1].isDigit() || !in[i + 1].isDigit())
                return false;
            continue;
        }
        // Digits of other scripts are refused here too, which makes the narrowing to char below
        // lossless.
        if (c.unicode() > 127)
            return false;
        out.push_back(static_cast<char>(c.unicode()));
    }
    return true;
}

} // namespace

std::optional<long long> py_int(const QString& text) {
    const QString t = text.trimmed();
    std::string s;
    if (t.isEmpty() || !strip_digit_underscores(t, s))
        return std::nullopt;
    size_t pos = 0;
    bool neg = false;
    // `s` has at least one character here: `t` was not empty, and an underscore is dropped only
    // between two digits, which are kept.
    if (s[0] == '+' || s[0] == '-') {
        neg = s[0] == '-';
        pos = 1;
    }
    if (pos >= s.size())
        return std::nullopt;
    long long value = 0;
    const char* first = s.data() + pos;
    const char* last = s.data() + s.size();
    // std::from_chars accepts a minus sign of its own, so without this scan "+-5" would parse.
    for (const char* p = first; p < last; ++p)
        if (*p < '0' || *p > '9')
            return std::nullopt;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // A number too large for long long sets `ec` and gives nullopt.
    if (ec != std::errc() || ptr != last)
        return std::nullopt;
    // The magnitude is at most 9223372036854775807, so negating it cannot overflow.
    return neg ? -value : value;
}

std::optional<double> py_float(const QString& text) {
    const QString t = text.trimmed();
    std::string s;
    if (t.isEmpty() || !strip_digit_underscores(t, s))
        return std::nullopt;
    std::string body = s;
    double sign = 1.0;
    if (body[0] == '+' || body[0] == '-') {
        sign = body[0] == '-' ? -1.0 : 1.0;
        // With the sign gone, a second one lands at index 0 and is refused by the character check
        // below.
        body.erase(0, 1);
    }
    std::string lower;
    for (char c : body)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (lower == "inf" || lower == "infinity")
        return sign * HUGE_VAL;
    if (lower == "nan")
        return std::nan("");
    // Only digits, one point, and an exponent are allowed (no hex, no "in"/"na" prefixes).
    bool digits = false;
    // This is only a filter on characters. "1.2.3" and "1e" pass it and fail later, because
    // std::from_chars stops before the end of the text.
    for (size_t i = 0; i < lower.size(); ++i) {
        const char c = lower[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c != '.' && c != 'e' &&
                   !((c == '+' || c == '-') && i > 0 && lower[i - 1] == 'e')) {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    double value = 0;
    auto [ptr, ec] = std::from_chars(lower.data(), lower.data() + lower.size(), value);
    if (ptr != lower.data() + lower.size())
        return std::nullopt;
    // std::from_chars leaves `value` untouched when out of range, so strtod supplies the limit:
    // "1e400" becomes infinity and "1e-400" becomes 0.
    if (ec == std::errc::result_out_of_range)
        value = std::strtod(lower.c_str(), nullptr);
    else if (ec != std::errc())
        return std::nullopt;
    // Multiplying keeps the sign of zero, so "-0" gives -0.0.
    return sign * value;
}

QString py_fixed(double v, int decimals) {
    // The largest double has 309 digits before the point, so with sign, point and terminator up to
    // 88 decimals fit. snprintf cuts longer output short.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return QString::fromLatin1(buf);
}

QString py_float_repr(double v) {
    // Nan and the infinities go first because their text has no exponent to split. The sign of a
    // nan is dropped.
    if (std::isnan(v))
        return QStringLiteral("nan");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    char buf[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same value.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    // sci looks like "-1.2345e+02": split digits and exponent.
    const auto epos = sci.find('e');
    std::string mant = sci.substr(0, epos);
    const int exp = std::stoi(sci.substr(epos + 1));
    bool neg = false;
    if (!mant.empty() && mant[0] == '-') {
        neg = true;
        mant.erase(0, 1);
    }
    std::string digits;
    for (char c : mant)
        if (c != '.')
            digits.push_back(c);
    std::string out;
    // Exponents from -4 to 15 are written in positional form, the rest with an exponent: 1e15
    // gives "1000000000000000.0", 1e16 gives "1e+16".
    if (exp >= -5 + 1 && exp < 16) {
        const int point = exp + 1; // digits before the decimal point
        if (point <= 0) {
            // For 0.05 the digits are "5" and exp is -2, so point is -1 and one zero is inserted:
            // "0.05".
            out = "0." + std::string(static_cast<size_t>(-point), '0') + digits;
        } else if (static_cast<size_t>(point) >= digits.size()) {
            // For 1500 the digits are "15" and point is 4, so two zeros are added: "1500.0".
            out = digits + std::string(static_cast<size_t>(point) - digits.size(), '0') + ".0";
        } else {
            // For 12.5 the digits are "125" and point is 2: "12.5".
            out = digits.substr(0, static_cast<size_t>(point)) + "." +
                  digits.substr(static_cast<size_t>(point));
        }
    } else {
        out = digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        char e[16];
        // The exponent has at least two digits, as in "1e-05", and grows when needed, as in
        // "1.5e+300".
        std::snprintf(e, sizeof e, "e%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
        out += e;
    }
    if (neg)
        out.insert(0, "-");
    return QString::fromStdString(out);
}

bool py_truth(const nlohmann::ordered_json& v) {
    switch (v.type()) {
    case nlohmann::ordered_json::value_t::null:
        return false;
    case nlohmann::ordered_json::value_t::boolean:
        return v.get<bool>();
    case nlohmann::ordered_json::value_t::number_integer:
        return v.get<long long>() != 0;
    case nlohmann::ordered_json::value_t::number_unsigned:
        return v.get<unsigned long long>() != 0;
    case nlohmann::ordered_json::value_t::number_float:
        return v.get<double>() != 0.0; // nan is true, as in Python
    case nlohmann::ordered_json::value_t::string:
        // Only the length counts, so "0" and "false" are true.
        return !v.get_ref<const std::string&>().empty();
    case nlohmann::ordered_json::value_t::array:
    case nlohmann::ordered_json::value_t::object:
    case nlohmann::ordered_json::value_t::binary:
        return !v.empty();
    case nlohmann::ordered_json::value_t::discarded:
        return false;
    }
    return false;
}

bool py_truth(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return false;
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
        return v.toLongLong() != 0;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return v.toULongLong() != 0;
    case QMetaType::Double:
    case QMetaType::Float:
        return v.toDouble() != 0.0; // nan is true
    case QMetaType::QString:
        return !v.toString().isEmpty();
    case QMetaType::QByteArray:
        return !v.toByteArray().isEmpty();
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
        // toList() also converts a string list, so both list types share this test.
        return !v.toList().isEmpty();
    case QMetaType::QVariantMap:
        return !v.toMap().isEmpty();
    case QMetaType::QVariantHash:
        return !v.toHash().isEmpty();
    default:
        return true;
    }
}

std::optional<double> py_float_of(const nlohmann::ordered_json& v) {
    if (v.is_boolean())
        return v.get<bool>() ? 1.0 : 0.0;
    // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
    if (v.is_number())
        return v.get<double>();
    if (v.is_string())
        return py_float(QString::fromStdString(v.get_ref<const std::string&>()));
    return std::nullopt;
}

std::optional<long long> whole_part(double v) {
    const double d = std::trunc(v);
    // The bounds are -2^63, which fits, and 2^63, which does not, hence `<` on one side and `>=`
    // on the other. The largest long long has no exact double and would round up to 2^63.
    if (!std::isfinite(d) || d < -9.2233720368547758e18 || d >= 9.2233720368547758e18)
        return std::nullopt;
    return static_cast<long long>(d);
}

std::optional<long long> py_int_of(const nlohmann::ordered_json& v) {
    if (v.is_boolean())
        return v.get<bool>() ? 1 : 0;
    // is_number_integer() is also true for unsigned values, so those are excluded here and get
    // their range check below.
    if (v.is_number_integer() && !v.is_number_unsigned())
        return v.get<long long>();
    if (v.is_number_unsigned()) {
        const auto u = v.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
            return std::nullopt;
        return static_cast<long long>(u);
    }
    if (v.is_number_float())
        return whole_part(v.get<double>());
    if (v.is_string())
        return py_int(QString::fromStdString(v.get_ref<const std::string&>()));
    return std::nullopt;
}

int py_compare(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        // Surrogates (U+D800-DFFF) stand for code points above U+FFFF, so they rank above
        // every other code unit, including U+E000-U+FFFF.
        const bool xs = x >= 0xD800 && x <= 0xDFFF;
        const bool ys = y >= 0xD800 && y <= 0xDFFF;
        // U+1F600 starts with the unit D83D, which is below U+FF01 as a number, yet it must sort
        // after it.
        if (xs != ys)
            return xs ? 1 : -1;
        // Both units are surrogates or neither is, and then unit order agrees with code-point
        // order.
        return x < y ? -1 : 1;
    }
    // When one text is the beginning of the other, the shorter sorts first: "ab" before "abc".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}
