#pragma once
// Small text conversions whose exact behaviour stored files and servers depend on: whole-number
// and real-number text parsing, the shortest real-number text with ".0" for whole values, and
// the whitespace, line, lower-casing and UTF-8 rules of text read from playlists and servers.

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <nlohmann/json.hpp>
#include <optional>

// Decimal whole number as ordinary text-to-integer conversion reads it: blanks around it, an
// optional sign, digits with single underscores between them. nullopt when it does not parse.
std::optional<long long> py_int(const QString& text);

// Real number text: blanks around it, sign, digits with a decimal point and exponent,
// "inf"/"infinity"/"nan" in any case, underscores between digits.
std::optional<double> py_float(const QString& text);

// Shortest text that reads back as the same value: "5.0", "0.1", "1e+16", "1e-05", "inf".
QString py_float_repr(double v);
// The value with exactly `decimals` digits after the point, rounded to nearest with a tie to
// the even digit of the exact binary value (2.5 gives "2", 1.25 gives "1.2" at one decimal).
QString py_fixed(double v, int decimals);

// ---- The same rules applied to JSON values ----

// Truth value: null and false are false; a number is true when it is not zero; a string,
// array or object is true when it is not empty.
bool py_truth(const nlohmann::ordered_json& v);
// The same rule for a variant (libmpv's values in node form): an invalid or null variant is
// false, a flag itself, a number when not zero, a text, byte string, list or map when not
// empty; any other value is true.
bool py_truth(const QVariant& v);

// Real-number conversion: a number as itself, true/false as 1.0/0.0, a string through
// `py_float`; nullopt for null, arrays, objects and strings that are no number.
std::optional<double> py_float_of(const nlohmann::ordered_json& v);

// The whole part of `v` (toward zero) when it fits a 64-bit integer; nullopt for nan, the
// infinities and values beyond (casting those is undefined).
std::optional<long long> whole_part(double v);

// Whole-number conversion: an integer unchanged, a real number truncated toward zero (nullopt
// for inf, nan and values beyond the integer range), true/false as 1/0, a string through
// `py_int`; nullopt for everything else.
std::optional<long long> py_int_of(const nlohmann::ordered_json& v);

// Code-point order (UTF-16 code-unit order differs above U+FFFF).
int py_compare(QStringView a, QStringView b);
inline bool py_less(const QString& a, const QString& b) {
    return py_compare(a, b) < 0;
}
// ---- Whitespace, lines, lower case and UTF-8 of text read from playlists and servers ----

// Unicode whitespace as the text rules know it: U+0009-000D, U+001C-001F, U+0020, U+0085, U+00A0,
// U+1680, U+2000-200A, U+2028, U+2029, U+202F, U+205F, U+3000. U+FEFF is not whitespace.
constexpr bool py_isspace(char32_t c) {
    if (c <= 0x20)
        return c == 0x20 || (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x1F);
    if (c < 0x85)
        return false;
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Line boundaries: LF, CR (CR LF counts once), VT, FF, U+001C-001E, U+0085,
// U+2028, U+2029.
constexpr bool py_is_line_boundary(char16_t c) {
    if (c < 0x20)
        return (c >= 0x0A && c <= 0x0D) || (c >= 0x1C && c <= 0x1E);
    return c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Index of the first line boundary at or after `from`, or the size of `s` when there is none.
qsizetype py_find_line_boundary(QStringView s, qsizetype from);

// Removes py_isspace characters from both ends. No character
// outside the Basic Multilingual Plane is whitespace, so a UTF-16 unit test is enough.
inline QStringView py_strip(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && py_isspace(s[b].unicode()))
        ++b;
    while (e > b && py_isspace(s[e - 1].unicode()))
        --e;
    return s.sliced(b, e - b);
}

// The lines without their boundaries; empty text gives no lines, a boundary at
// the very end gives no empty last line.
QList<QStringView> py_splitlines(QStringView s);

// Full lower-casing (U+0130 becomes "i" plus U+0307) with the final-sigma rule (a capital
// sigma after a cased letter and not before one becomes U+03C2). Cased means a letter of
// category Lu, Ll or Lt or a character with a case mapping (plus a few lower-case modifier
// letters); case-ignorable means Mn, Me, Cf, Lm, Sk or word-internal punctuation.
QString py_lower(QStringView s);

// UTF-8 decoding: strict decoding rejects overlong forms, surrogates and values
// above U+10FFFF; "replace" puts one U+FFFD per maximal invalid subpart, "ignore" drops it.
// A byte-order mark is kept as U+FEFF.
enum class PyDecodeErrors { Strict, Replace, Ignore };

// Incremental form: a character whose bytes are split between two pieces is decoded whole;
// an incomplete sequence at the end counts only when `final` is given (or at flush()).
class PyUtf8Decoder {
public:
    explicit PyUtf8Decoder(PyDecodeErrors errors) : errors_(errors) {}
    QString decode(QByteArrayView bytes, bool final = false);
    QString flush() { return decode({}, true); }
    // Strict mode: an invalid sequence was met; the decoder then produces nothing more.
    bool has_error() const { return failed_; }

private:
    void decode_into(QByteArrayView bytes, bool final, QString& out);
    void invalid(QString& out);
    PyDecodeErrors errors_;
    bool failed_ = false;
    int need_ = 0;    // continuation bytes still missing
    char32_t cp_ = 0; // bits gathered so far
    uchar lo_ = 0x80; // range of the next continuation byte
    uchar hi_ = 0xBF;
};

// Whole-text forms; the strict one gives nullopt for bytes that are not UTF-8.
std::optional<QString> py_decode_utf8_strict(QByteArrayView bytes);
QString py_decode_utf8(QByteArrayView bytes, PyDecodeErrors errors);
