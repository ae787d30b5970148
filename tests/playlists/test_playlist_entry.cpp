// Reading saved playlist entries: the source with its legacy keys, the guide settings with
// their defaults, and the local-file test that sends a history entry to the file road.
#include "playlists/playlist_entry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using json = nlohmann::ordered_json;

// Precedence is value, then url, then path, and the first non-empty string wins. A value that is
// not a string is passed over like an empty one, so value 5 with a url gives the url. A bare
// string entry is its own source; null or an empty object gives an empty one.
TEST(PlaylistEntry, SourceWithLegacyForms) {
    struct Case {
        // In the rows below, a braced list whose items are all pairs starting with a string
        // becomes a JSON object, even with a single pair.
        json entry;
        const char* source;
    } cases[] = {
        {"http://legacy/list.m3u", "http://legacy/list.m3u"},
        {"", ""},
        {nullptr, ""},
        {json::object(), ""},
        {{{"mode", "url"}, {"value", "http://v"}, {"url", "http://u"}}, "http://v"},
        {{{"value", ""}, {"url", "http://u"}, {"path", "/p"}}, "http://u"},
        {{{"value", ""}, {"url", ""}, {"path", "/p.m3u"}}, "/p.m3u"},
        {{{"value", 5}, {"url", "http://u"}}, "http://u"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(playlist_entry_source(c.entry), QString::fromUtf8(c.source)) << c.entry.dump();
}

// A missing epg_auto means true, but one that is present counts by truthiness: null, 0 and "" all
// turn it off. The offset drops its fraction towards zero, so -1.5 gives -1 where rounding down
// would give -2. Text is read as a number when it is one ("3" gives 3); "soon", null and an array
// fall back to 0.
TEST(PlaylistEntry, GuideSettingsWithDefaults) {
    struct Case {
        json entry;
        PlaylistEpgSettings want;
    } cases[] = {
        {"http://legacy", {QString(), true, 0}},
        {json::object(), {QString(), true, 0}},
        {{{"epg_url", "  http://g/x.xml \t"}}, {QStringLiteral("http://g/x.xml"), true, 0}},
        {{{"epg_auto", nullptr}}, {QString(), false, 0}},
        {{{"epg_auto", 0}}, {QString(), false, 0}},
        {{{"epg_auto", ""}}, {QString(), false, 0}},
        {{{"epg_auto", false}, {"epg_offset", "3"}}, {QString(), false, 3}},
        {{{"epg_offset", 2.7}}, {QString(), true, 2}},
        {{{"epg_offset", -1.5}}, {QString(), true, -1}},
        {{{"epg_offset", nullptr}}, {QString(), true, 0}},
        {{{"epg_offset", "soon"}}, {QString(), true, 0}},
        {{{"epg_url", 12}, {"epg_offset", json::array({1})}}, {QString(), true, 0}},
    };
    for (const Case& c : cases) {
        const PlaylistEpgSettings got = playlist_entry_epg_settings(c.entry);
        // QString compares null and empty as equal, so the QString() in a row accepts either.
        EXPECT_EQ(got.url, c.want.url) << c.entry.dump();
        EXPECT_EQ(got.auto_detect, c.want.auto_detect) << c.entry.dump();
        EXPECT_EQ(got.offset, c.want.offset) << c.entry.dump();
    }
}

TEST(PlaylistEntry, LocalFileMeansAnExistingRegularFile) {
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("tv.m3u"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Nothing was written, so a file of zero bytes has to count as local too.
    f.close();
    EXPECT_TRUE(is_local_file(file));
    EXPECT_FALSE(is_local_file(dir.path())); // a folder
    EXPECT_FALSE(is_local_file(file + QStringLiteral(".missing")));
    EXPECT_FALSE(is_local_file(QString()));
    EXPECT_FALSE(is_local_file(QStringLiteral("http://host/tv.m3u")));
}

// Absolute paths, drive letters with either slash and network shares are paths without the flag.
// An address with a scheme stays an address even with it, and an empty source is never a path.
TEST(PlaylistEntry, APathIsToldFromAnAddress) {
    const struct {
        const char* source;
        // Tips the balance only for a relative form: "lists/tv.m3u" is a path with it set and not
        // without.
        bool file_entry;
        bool path;
    } cases[] = {
        {"/home/ann/tv.m3u", false, true},     {"C:\\Users\\ann\\tv.m3u", false, true},
        {"d:/lists/tv.m3u", false, true},      {"\\\\nas\\share\\tv.m3u", false, true},
        {"lists/tv.m3u", true, true},          {"lists/tv.m3u", false, false},
        {"http://host/tv.m3u", true, false},   {"file:///home/ann/tv.m3u", true, false},
        {"host.example/tv.m3u", false, false}, {"", true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names_file_path(QString::fromUtf8(c.source), c.file_entry), c.path)
            << c.source << " file entry " << c.file_entry;
}

} // namespace
