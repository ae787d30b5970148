/*
 * Converts values between QVariant and JSON in both directions, each by a switch on the stored
 * type. Lists and maps recurse into their elements, with object_of and variant_json calling each
 * other for nested maps. Whole numbers are kept as signed 64-bit values, and those too large for
 * that turn into reals on either path.
 */
#include "base/json_variant.h"

#include <QStringList>
#include <QUrl>
#include <cmath>
#include <limits>

using Json = nlohmann::ordered_json;

namespace {

Json object_of(const QVariantMap& map) {
    Json out = Json::object();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        out[it.key().toStdString()] = variant_json(it.value());
    return out;
}

} // namespace

Json variant_json(const QVariant& value) {
    // A variant holding nullptr counts as null, so what json_variant makes of a JSON null comes
    // back as null.
    if (!value.isValid() || value.isNull())
        return nullptr;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
        return static_cast<long long>(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::UChar:
    case QMetaType::ULongLong: {
        const qulonglong v = value.toULongLong();
        // 9223372036854775807 still fits and stays whole; one more becomes a double, which keeps
        // only about 16 digits of such a number.
        if (v > static_cast<qulonglong>(std::numeric_limits<long long>::max()))
            return static_cast<double>(v);
        return static_cast<long long>(v);
    }
    case QMetaType::Float:
    case QMetaType::Double: {
        const double v = value.toDouble();
        // JSON has no form for NaN or infinity.
        return std::isfinite(v) ? Json(v) : Json();
    }
    case QMetaType::QString:
        return value.toString().toStdString();
    case QMetaType::QUrl:
        return value.toUrl().toString(QUrl::FullyEncoded).toStdString();
    case QMetaType::QVariantMap:
        return object_of(value.toMap());
    // A hash has no stable order; going through a map makes equal hashes give the same member
    // order each time.
    case QMetaType::QVariantHash: {
        const QVariantHash hash = value.toHash();
        QVariantMap sorted;
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            sorted.insert(it.key(), it.value());
        return object_of(sorted);
    }
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        Json out = Json::array();
        for (const QVariant& item : value.toList())
            out.push_back(variant_json(item));
        return out;
    }
    default:
        // This asks only whether the type has a conversion to text: a QByteArray, for one, ends up
        // here and becomes a string.
        if (value.canConvert<QString>())
            return value.toString().toStdString();
        return nullptr;
    }
}

QVariant json_variant(const Json& value) {
    switch (value.type()) {
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::number_integer:
        return static_cast<qlonglong>(value.get<long long>());
    // The library's parser stores whole numbers without a minus sign as unsigned, so a plain 5
    // read from text comes this way and must still end as a qlonglong.
    case Json::value_t::number_unsigned: {
        const auto v = value.get<unsigned long long>();
        if (v > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
            return static_cast<double>(v);
        return static_cast<qlonglong>(v);
    }
    case Json::value_t::number_float:
        return value.get<double>();
    case Json::value_t::string:
        return QString::fromStdString(value.get_ref<const std::string&>());
    case Json::value_t::array: {
        QVariantList out;
        out.reserve(static_cast<qsizetype>(value.size()));
        for (const Json& item : value)
            out << json_variant(item);
        return out;
    }
    // The map sorts by key, so the record's own order is lost: {"b": 1, "a": 2} comes back with
    // "a" first.
    case Json::value_t::object: {
        QVariantMap out;
        for (const auto& [key, item] : value.items())
            out.insert(QString::fromStdString(key), json_variant(item));
        return out;
    }
    default:
        // Null lands here, as do the library's binary and discarded kinds.
        return QVariant::fromValue(nullptr);
    }
}
