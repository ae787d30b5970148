#pragma once
// Small text conversions whose exact behaviour stored files and servers depend on: whole-number
// and real-number text parsing, and the shortest real-number text with ".0" for whole values.

#include <QString>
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

// ---- The same rules applied to JSON values ----

// Truth value: null and false are false; a number is true when it is not zero; a string,
// array or object is true when it is not empty.
bool py_truth(const nlohmann::ordered_json& v);

// Real-number conversion: a number as itself, true/false as 1.0/0.0, a string through
// `py_float`; nullopt for null, arrays, objects and strings that are no number.
std::optional<double> py_float_of(const nlohmann::ordered_json& v);

// Whole-number conversion: an integer unchanged, a real number truncated toward zero (nullopt
// for inf, nan and values beyond the integer range), true/false as 1/0, a string through
// `py_int`; nullopt for everything else.
std::optional<long long> py_int_of(const nlohmann::ordered_json& v);

// Full Unicode lower-casing (U+0130 becomes two characters, as in the Unicode mapping).
QString py_lower(const QString& text);

// Code-point order (UTF-16 code-unit order differs above U+FFFF).
int py_compare(const QString& a, const QString& b);
inline bool py_less(const QString& a, const QString& b) { return py_compare(a, b) < 0; }
