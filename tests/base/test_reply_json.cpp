/*
 * Feeds read_reply_json good and bad replies and checks either the parsed value or the fault in
 * the ReplyJsonError it throws. Two helpers build bodies nested to a chosen depth. A table holds
 * one refusal per row; later tests set the size and depth limits through the second and third
 * arguments, then check key order and number types.
 */
#include "base/reply_json.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Empty arrays inside each other, so the length is twice the depth: nested(2) is [[]].
std::string nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') +
           std::string(static_cast<size_t>(depth), ']');
}

// Balanced objects around a single 1, so depth alone can get it refused: deep_objects(2) is
// {"a":{"a":1}}.
std::string deep_objects(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += "{\"a\":";
    return s + "1" + std::string(static_cast<size_t>(depth), '}');
}

TEST(ReplyJson, RefusedRepliesSayWhatWasWrong) {
    const std::string deep = nested(100000);
    struct Case {
        const char* name;
        std::string body;
        ReplyJsonFault fault;
    };
    const Case cases[] = {
        {"empty", "", ReplyJsonFault::Empty},
        {"white space", " \r\n\t", ReplyJsonFault::Empty},
        {"web page", "<!DOCTYPE html><html><body>Login</body></html>", ReplyJsonFault::Html},
        {"web page after a BOM", "\xEF\xBB\xBF\n<html></html>", ReplyJsonFault::Html},
        {"plain text", "Account expired", ReplyJsonFault::NotJson},
        {"trailing garbage", "{\"a\":1} x", ReplyJsonFault::NotJson},
        {"bad UTF-8", "[\"\xff\"]", ReplyJsonFault::NotJson},
        // Well-formed JSON whose number does not fit a double: the parser's range error.
        {"number beyond the double range", "{\"rating\":1e999}", ReplyJsonFault::NotJson},
        {"negative number beyond it", "[1,-1e999]", ReplyJsonFault::NotJson},
        {"cut off list", "[{\"name\":\"a\"},{\"na", ReplyJsonFault::CutOff},
        {"cut off object", "{\"user_info\":", ReplyJsonFault::CutOff},
        {"100,000 deep", deep, ReplyJsonFault::TooDeep},
        {"deep objects", deep_objects(300), ReplyJsonFault::TooDeep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            read_reply_json(QByteArrayView(c.body.data(), qsizetype(c.body.size())));
            ADD_FAILURE() << "accepted";
        } catch (const ReplyJsonError& e) {
            EXPECT_EQ(e.fault(), c.fault) << e.what();
            EXPECT_FALSE(e.text().isEmpty());
        }
    }
}

TEST(ReplyJson, LimitsAreThoseGiven) {
    // The body is exactly 512 bytes, 256 brackets each way. The temporary string lives until the
    // whole call has ended, so the view on it stays valid.
    EXPECT_NO_THROW(read_reply_json(QByteArrayView(nested(256).data(), 512)));
    // [1,2,3] is 7 bytes, so a limit of 7 still takes it and 6 does not.
    EXPECT_NO_THROW(read_reply_json("[1,2,3]", 7));
    try {
        read_reply_json("[1,2,3]", 6);
        ADD_FAILURE() << "accepted";
    } catch (const ReplyJsonError& e) {
        EXPECT_EQ(e.fault(), ReplyJsonFault::TooLarge);
    }
    try {
        // A size of -1 does not refuse this body, which leaves its depth of 3 against a limit of
        // 2.
        read_reply_json("[[[1]]]", -1, 2);
        ADD_FAILURE() << "accepted";
    } catch (const ReplyJsonError& e) {
        EXPECT_EQ(e.fault(), ReplyJsonFault::TooDeep);
    }
    // Brackets inside strings, escaped quotes among them, are text, not nesting.
    EXPECT_EQ(read_reply_json(R"([["[[[", "\"[[[{{"]])", -1, 2)[0][1], "\"[[[{{");
    EXPECT_NO_THROW(read_reply_json(R"([{"a":1},{"b":2},[3]])", -1, 2));
    try {
        // The ]]] in the string must not lower the count: the second element puts an object in a
        // list in the outer list, which is depth 3.
        read_reply_json(R"([{"a":"]]]"},[{"b":1}]])", -1, 2);
        ADD_FAILURE() << "accepted";
    } catch (const ReplyJsonError& e) {
        EXPECT_EQ(e.fault(), ReplyJsonFault::TooDeep);
    }
}

TEST(ReplyJson, GoodRepliesKeepOrderAndTypes) {
    const auto j =
        read_reply_json("\xEF\xBB\xBF {\"z\":1,\"a\":2.0,\"s\":\"x\",\"l\":[true,null]}\n");
    ASSERT_TRUE(j.is_object());
    // Keys come back in the order sent; sorted ones would put a first.
    EXPECT_EQ(j.begin().key(), "z");
    EXPECT_TRUE(j["z"].is_number_integer());
    EXPECT_TRUE(j["a"].is_number_float());
    EXPECT_EQ(j["l"].size(), 2u);
    std::string many = "[";
    for (int i = 0; i < 1000000; ++i)
        many += i ? ",0" : "0";
    many += "]";
    EXPECT_EQ(read_reply_json(QByteArrayView(many.data(), qsizetype(many.size()))).size(),
              1000000u);
}

} // namespace
