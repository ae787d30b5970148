#include "base/json_text.h"

#include <gtest/gtest.h>

using Json = nlohmann::ordered_json;

namespace {

const Json RECORD = Json::parse(R"({"name": "News", "none": null, "port": 8080, "list": [1]})");

// A member is read as stored; a record that is no object, or a missing member, reads as null
// (or as the fallback), while a member stored as null stays null.
TEST(JsonMember, MissingNullAndNoRecord) {
    struct Row {
        Json record;
        const char* key;
        Json member;    // json_member
        Json member_or; // json_member_or with the fallback "dflt"
    };
    const std::vector<Row> rows = {
        {RECORD, "name", "News", "News"},
        {RECORD, "port", 8080, 8080},
        {RECORD, "list", Json::array({1}), Json::array({1})},
        {RECORD, "none", nullptr, nullptr},
        {RECORD, "absent", nullptr, "dflt"},
        {Json::array({RECORD}), "name", nullptr, "dflt"},
        {"name", "name", nullptr, "dflt"},
        {nullptr, "name", nullptr, "dflt"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(json_member(row.record, row.key), row.member) << row.record.dump() << row.key;
        EXPECT_EQ(json_member_or(row.record, row.key, "dflt"), row.member_or)
            << row.record.dump() << row.key;
    }
    // The member itself, not a copy.
    EXPECT_EQ(&json_member(RECORD, "list"), &RECORD["list"]);
}

// json_text takes strings only; json_str writes other values in their JSON form.
TEST(JsonText, StringsOnlyOrJsonForm) {
    EXPECT_EQ(json_text(RECORD, "name"), QStringLiteral("News"));
    EXPECT_EQ(json_text(RECORD, "port"), QString());
    EXPECT_EQ(json_text(RECORD, "absent"), QString());
    EXPECT_EQ(json_text(Json::array(), "name"), QString());
    EXPECT_EQ(json_str(RECORD, "port"), QStringLiteral("8080"));
    EXPECT_EQ(json_str(RECORD, "list"), QStringLiteral("[1]"));
    EXPECT_EQ(json_str(RECORD, "none", QStringLiteral("-")), QStringLiteral("-"));
}

} // namespace
