#pragma once
// The one bridge between JSON records and the QVariant values that item data hold. It converts
// directly, with no QJsonObject between: that one orders keys its own way and writes a whole
// real (5.0) as an integer.

#include <QVariant>
#include <nlohmann/json.hpp>

// A QVariant as JSON: a map becomes an object in the map's own key order (a hash, which has
// none, in sorted order), a list or string list an array, a bool, whole number, real or text
// its JSON kind; an invalid or null value, a real that is not finite, and a value with no text
// form become null; any other value its text.
nlohmann::ordered_json variant_json(const QVariant& value);

// JSON as a QVariant: an object becomes a QVariantMap, an array a QVariantList, a whole number a
// qlonglong (a real when it is beyond its range), a real a double, null a QVariant holding
// nullptr.
QVariant json_variant(const nlohmann::ordered_json& value);
