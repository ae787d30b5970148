// The cause of a failed stream, read from the lines libmpv and its network layer log.
#include "video/stream_failure.h"

#include <gtest/gtest.h>

namespace {

using K = StreamFailureKind;

// Table checks that turn logged lines and file error texts into a failure kind with a number, then
// combine two such results into the one that is kept.
TEST(StreamFailure, LogLinesNameTheirCause) {
    // The number carries the status only for HTTP errors, with or without the "http: " prefix, and
    // is 0 for the other kinds. Lines that report a failure without its reason, and the empty
    // line, give Unknown.
    const struct {
        const char* line;
        StreamFailure expected;
    } cases[] = {
        {"http: HTTP error 404 Not Found", {K::HttpStatus, 404}},
        {"HTTP error 500 Internal Server Error", {K::HttpStatus, 500}},
        {"HTTP error 403 Forbidden", {K::HttpStatus, 403}},
        {"Connection to tcp://127.0.0.1:9 failed: Connection refused", {K::Refused, 0}},
        {"Failed to resolve hostname nowhere.invalid: Name or service not known",
         {K::UnknownHost, 0}},
        {"Failed to recognize file format.", {K::NotMedia, 0}},
        {"Failed to open http://127.0.0.1/x.ts.", {K::Unknown, 0}},
        {"Opening failed or was aborted", {K::Unknown, 0}},
        {"", {K::Unknown, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stream_failure_from_log(QString::fromUtf8(c.line)), c.expected) << c.line;
}

TEST(StreamFailure, FileErrorsAndTheFirstNamedCauseStays) {
    EXPECT_EQ(stream_failure_from_file_error(QStringLiteral("unrecognized file format")),
              (StreamFailure{K::NotMedia, 0}));
    EXPECT_EQ(stream_failure_from_file_error(QStringLiteral("loading failed")), StreamFailure{});

    // A default failure gives way to a named one, but once 404 is held neither NotMedia nor a
    // default result replaces it.
    const StreamFailure http{K::HttpStatus, 404};
    EXPECT_EQ(merge_stream_failure({}, http), http);
    EXPECT_EQ(merge_stream_failure(http, {K::NotMedia, 0}), http);
    EXPECT_EQ(merge_stream_failure(http, {}), http);
    EXPECT_EQ(merge_stream_failure({}, {}), StreamFailure{});
}

} // namespace
