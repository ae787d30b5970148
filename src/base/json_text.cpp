/*
 * Looks up members in JSON records and turns values into text; a record that is no object or lacks
 * the key leads to a default, not an exception.
 */
#include "base/json_text.h"

#include "base/pysem.h"

using Json = nlohmann::ordered_json;

// The reference points into `record` or at one shared null value, so `record` must outlive its
// use.
const Json& json_member(const Json& record, const char* key) {
    static const Json absent;
    if (!record.is_object())
        return absent;
    const auto it = record.find(key);
    return it == record.end() ? absent : *it;
}

Json json_member_or(const Json& record, const char* key, Json fallback) {
    if (!record.is_object())
        return fallback;
    const auto it = record.find(key);
    return it == record.end() ? std::move(fallback) : *it;
}

QString json_text(const Json& value) {
    return value.is_string() ? QString::fromStdString(value.get_ref<const std::string&>())
                             : QString();
}

QString json_text(const Json& record, const char* key) {
    return json_text(json_member(record, key));
}

QString json_scalar_text(const Json& v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>());
    // A boolean is no number to the library, so true passes all three tests and gives the null
    // text.
    if (v.is_number_integer() || v.is_number_unsigned())
        return QString::fromStdString(v.dump());
    if (v.is_number_float())
        return py_float_repr(v.get<double>());
    return QString();
}

QString json_str(const Json& record, const char* key, const QString& fallback) {
    if (!record.is_object())
        return fallback;
    const auto it = record.find(key);
    // Null counts as missing here, unlike in json_member_or: {"a": null} read with the fallback
    // "x" gives "x".
    if (it == record.end() || it->is_null())
        return fallback;
    if (it->is_string())
        return QString::fromStdString(it->get_ref<const std::string&>());
    return QString::fromStdString(it->dump());
}
