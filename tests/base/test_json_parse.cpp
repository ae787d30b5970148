/*
 * Holds a JSON parser against nlohmann's own by sending the same texts through both. Valid texts
 * must give equal records that also dump to the same string; broken texts must make both throw
 * parse_error, at the same byte. What is expected is worked out by the library while the test
 * runs, so a new text needs no hand-written result.
 */
#include "base/json_parse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Json = nlohmann::ordered_json;

namespace {

Json parsed(const std::string& text) {
    // The end pointer is one past the last character, so the empty text arrives as two equal
    // pointers.
    return parse_ordered_json(text.data(), text.data() + text.size());
}

// The record is the library's own, member order, number kinds and repeated names included.
TEST(ParseOrderedJson, GivesTheLibrarysRecord) {
    std::string many = R"({"list": [{"a": 1, "b": [true, null]}, "x"])";
    for (int i = 0; i < 40; ++i)
        many += ",\"k" + std::to_string(i) + "\": {\"v\": " + std::to_string(i) + "}";
    many += "}";
    const std::vector<std::string> texts = {
        many,
        R"({"z": 1, "a": 2, "m": {"y": [], "b": {}}})",
        R"({"same": 1, "other": 2, "same": 3})",
        R"([1, -2, 18446744073709551615, 2.5, 1e300, "t\u00e9\n", false, null, [[]], {}])",
        R"("only text")",
        "42",
        R"(  {"deep": [[[{"a": [{"b": {"c": [1, 2, {"d": null}]}}]}]]]}  )",
    };
    for (const std::string& text : texts) {
        const Json want = Json::parse(text);
        const Json got = parsed(text);
        EXPECT_EQ(got, want) << text;
        // Equality is not enough: the library compares numbers across kinds, so 1 equals 1.0,
        // while their dumps differ.
        EXPECT_EQ(got.dump(), want.dump()) << text;
    }
    const Json numbers = parsed("[1, -2, 18446744073709551615, 2.5]");
    EXPECT_TRUE(numbers[0].is_number_unsigned());
    EXPECT_TRUE(numbers[1].is_number_integer());
    // 2^64 - 1 is the largest value the unsigned kind holds; the library reads a larger whole
    // number as a float.
    EXPECT_TRUE(numbers[2].is_number_unsigned());
    EXPECT_TRUE(numbers[3].is_number_float());
}

// Text that is not JSON fails as the library's parse fails: a parse_error at the same byte.
TEST(ParseOrderedJson, RefusesWhatTheLibraryRefusesAtTheSameByte) {
    for (const std::string text : {"", "{", R"({"a": 1,})", R"({"a" 1})", "[1, 2", R"({"a": tru})",
                                   "[1] 2", "\"open", R"({"a": [1, {"b": }]})", "// note\n{}"}) {
        std::size_t want_byte = 0;
        try {
            const Json took = Json::parse(text);
            // ADD_FAILURE records the failure and goes on, so the remaining texts are still tried.
            ADD_FAILURE() << "the library took " << text << " as " << took.dump();
        } catch (const Json::parse_error& e) {
            want_byte = e.byte;
        }
        try {
            const Json took = parsed(text);
            ADD_FAILURE() << "took " << text << " as " << took.dump();
        } catch (const Json::parse_error& e) {
            EXPECT_EQ(e.byte, want_byte) << text;
        }
    }
}

} // namespace
