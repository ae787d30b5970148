// Header options after a "|" in stream addresses, written the way public playlists write them.
#include "video/stream_options.h"

#include <gtest/gtest.h>

namespace {

// Each row gives one stream address to split_stream_options and checks both halves of the result:
// the address left to load and the map of per-file options. The user agent and the referrer have
// option keys of their own, while other headers are joined under http-header-fields. Addresses
// whose tail does not qualify as options must come back whole, bar included.
QString q(const char* s) {
    return QString::fromUtf8(s);
}

TEST(StreamOptions, AddressAndPerFileOptions) {
    // Pairs part at "&" and each at its first "=", so the referrer keeps "?a=b" while the bare "c"
    // is lost. Commas separate the joined headers, hence "a,b" becomes "a\,b" there but stays
    // plain in a user agent. A value that decodes to a line break loses its whole header, not just
    // the break.
    const struct {
        const char* what;
        const char* url;
        const char* load;
        const char* user_agent; // nullptr: no such option
        const char* referrer;
        const char* headers;
    } cases[] = {
        {"no options", "http://h/a.m3u8?x=1", "http://h/a.m3u8?x=1", nullptr, nullptr, nullptr},
        {"user agent and referer", "http://h/a.m3u8|User-Agent=Foo&Referer=http://x/",
         "http://h/a.m3u8", "Foo", "http://x/", nullptr},
        {"names in any case, percent-encoded values",
         "https://h/live/"
         "1.ts|user-agent=Mozilla%2F5.0%20(X11%3B%20Linux)&REFERER=http%3A%2F%2Fr%2F",
         "https://h/live/1.ts", "Mozilla/5.0 (X11; Linux)", "http://r/", nullptr},
        {"raw spaces and commas in a user agent stay as written",
         "http://h/a|User-Agent=Mozilla/5.0 (X11, Linux) Firefox/115.0", "http://h/a",
         "Mozilla/5.0 (X11, Linux) Firefox/115.0", nullptr, nullptr},
        {"referrer spelled out, a value holding =", "http://h/a|Referrer=http://r/?a=b&c",
         "http://h/a", nullptr, "http://r/?a=b", nullptr},
        {"other headers, a comma kept inside its value",
         "http://h/a|Origin=http://o&X-Token=a,b&User-Agent=UA", "http://h/a", "UA", nullptr,
         "Origin: http://o,X-Token: a\\,b"},
        {"the last of two user agents", "http://h/a|User-Agent=One&User-Agent=Two", "http://h/a",
         "Two", nullptr, nullptr},
        {"a line break in a value is dropped, not sent",
         "http://h/a|User-Agent=ok&X-A=1%0D%0AX-Evil: 2", "http://h/a", "ok", nullptr, nullptr},
        {"an empty value splits but sets nothing", "http://h/a|User-Agent=", "http://h/a", nullptr,
         nullptr, nullptr},
        {"a bar with no option after it is part of the address", "http://h/q?a=1|2",
         "http://h/q?a=1|2", nullptr, nullptr, nullptr},
        {"a header name that is no token", "http://h/a|Bad Name=x", "http://h/a|Bad Name=x",
         nullptr, nullptr, nullptr},
        {"not http: loaded whole", "rtmp://h/a|User-Agent=x", "rtmp://h/a|User-Agent=x", nullptr,
         nullptr, nullptr},
        {"a local file whose name holds a bar", "/media/a|User-Agent=x.ts",
         "/media/a|User-Agent=x.ts", nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const StreamLoad load = split_stream_options(q(c.url));
        EXPECT_EQ(load.url, q(c.load));
        // A null expectation means the key must be absent. Comparing text alone would not show
        // this, because a missing key and an empty value both read as an empty string.
        const auto expect_option = [&](const char* name, const char* want) {
            if (want) {
                EXPECT_EQ(load.file_options.value(q(name)).toString(), q(want)) << name;
            } else {
                EXPECT_FALSE(load.file_options.contains(q(name))) << name;
            }
        };
        expect_option("user-agent", c.user_agent);
        expect_option("referrer", c.referrer);
        expect_option("http-header-fields", c.headers);
        // The comparison above goes through toString, which also converts other types, such as a
        // list of one string, so the stored type is checked separately.
        for (const QString& key : load.file_options.keys())
            EXPECT_EQ(load.file_options.value(key).typeId(), QMetaType::QString)
                << key.toStdString();
    }
}

} // namespace
