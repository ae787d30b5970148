#include "base/json_variant.h"

#include <QStringList>
#include <QUrl>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Json = nlohmann::ordered_json;

namespace {

// A row's data as JSON: keys in the map's own order (nested too), reals stay reals, whole
// numbers stay whole, and what JSON cannot hold becomes null.
TEST(VariantJson, KindsAndKeyOrder) {
    QVariantMap inner;
    inner[QStringLiteral("z")] = 1;
    inner[QStringLiteral("a")] = 2;
    QVariantHash hash;
    hash[QStringLiteral("y")] = true;
    hash[QStringLiteral("b")] = false;
    QVariantMap map;
    map[QStringLiteral("rating")] = 5.0;
    map[QStringLiteral("Name")] = QStringLiteral("News \u00e9");
    map[QStringLiteral("id")] = qlonglong(9007199254740993LL);
    map[QStringLiteral("count")] = 3u;
    map[QStringLiteral("huge")] = std::numeric_limits<qulonglong>::max();
    map[QStringLiteral("live")] = true;
    map[QStringLiteral("none")] = QVariant();
    map[QStringLiteral("nil")] = QVariant::fromValue(nullptr);
    map[QStringLiteral("inf")] = std::numeric_limits<double>::infinity();
    map[QStringLiteral("list")] = QVariantList{1, QStringLiteral("s"), 2.5};
    map[QStringLiteral("tags")] = QStringList{QStringLiteral("p"), QStringLiteral("q")};
    map[QStringLiteral("url")] = QUrl(QStringLiteral("http://h/a b"));
    map[QStringLiteral("meta")] = inner;
    map[QStringLiteral("hash")] = hash;

    const Json j = variant_json(map);
    EXPECT_EQ(j.dump(), "{\"Name\":\"News \u00e9\",\"count\":3,\"hash\":{\"b\":false,\"y\":true},"
                        "\"huge\":1.8446744073709552e+19,\"id\":9007199254740993,\"inf\":null,"
                        "\"list\":[1,\"s\",2.5],\"live\":true,\"meta\":{\"a\":2,\"z\":1},"
                        "\"nil\":null,\"none\":null,\"rating\":5.0,\"tags\":[\"p\",\"q\"],"
                        "\"url\":\"http://h/a%20b\"}");
    EXPECT_TRUE(j["rating"].is_number_float());
    EXPECT_TRUE(variant_json(QVariantMap()).is_object());
    EXPECT_TRUE(variant_json(QVariant()).is_null());
}

// A JSON record as a row's data, and back: the same record, reals and all.
TEST(VariantJson, RoundTripOfARecord) {
    const Json record = Json::parse(
        R"({"epg_channel_id":null,"ext":"mkv","list":[1,2.0,null,{"k":true}],"rating":5.0,)"
        R"("stream_id":17,"tv_archive":-1})");
    const QVariant v = json_variant(record);
    ASSERT_EQ(v.typeId(), QMetaType::QVariantMap);
    const QVariantMap m = v.toMap();
    EXPECT_EQ(m.value(QStringLiteral("stream_id")).typeId(), QMetaType::LongLong);
    EXPECT_EQ(m.value(QStringLiteral("rating")).typeId(), QMetaType::Double);
    EXPECT_EQ(m.value(QStringLiteral("epg_channel_id")).typeId(), QMetaType::Nullptr);
    EXPECT_EQ(m.value(QStringLiteral("list")).toList().size(), 4);
    EXPECT_EQ(variant_json(v).dump(), record.dump());

    // Beyond a qlonglong a whole number is a real, as a JSON reader gives it.
    EXPECT_EQ(json_variant(Json::parse("18446744073709551615")).typeId(), QMetaType::Double);
    EXPECT_EQ(json_variant(Json("a")).toString(), QStringLiteral("a"));
}

} // namespace
