// Storage sizes: the size texts, the JSON size of stored lists, folder trees and one folder
// level; and clearing a media folder, which deletes only the files the program made there.
#include "cleanup/storage.h"
#include "playlists/manager_rules.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

// Creates missing parent folders first, so callers can name nested paths such as sub/deeper/b.png.
// A failed ASSERT_TRUE returns from this helper only, and the calling test runs on. The file is
// closed when f goes out of scope, so its full size is on disk when the caller measures it.
void make_file(const QString& path, qint64 bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, 'x'));
}

TEST(Storage, SizeTexts) {
    // The unit is picked before rounding: 1048575 is still below 1 MB, so it reads 1024.0 KB. TB
    // is the last unit, so 1024 TB stays in TB. A value of 2, the size of an empty list or object
    // in the next test, reads as 0 B.
    const std::pair<double, const char*> cases[] = {
        {-5, "0 B"},
        {0, "0 B"},
        {2, "0 B"},
        {3, "3 B"},
        {1023, "1023 B"},
        {1024, "1.0 KB"},
        {1536, "1.5 KB"},
        {1280, "1.2 KB"}, // a tie goes to the even tenth
        {1792, "1.8 KB"},
        {1048575, "1024.0 KB"},
        {1048576, "1.0 MB"},
        {1073741824, "1.0 GB"},
        {1099511627775.0, "1024.0 GB"},
        {1099511627776.0, "1.0 TB"},
        {3298534883328.0, "3.0 TB"},
        {1125899906842624.0, "1024.0 TB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(manager::human_size(bytes), QString::fromUtf8(text)) << bytes;
}

TEST(Storage, JsonSizeOfStoredLists) {
    EXPECT_EQ(storage::serialized_size(Json::array()), 2);
    EXPECT_EQ(storage::serialized_size(Json::object()), 2);
    // Separators carry a space: two brackets, two quoted letters of 3 bytes and a comma with its
    // space give 2 + 6 + 2 = 10.
    EXPECT_EQ(storage::serialized_size(Json::array({"a", "b"})), 10);
    EXPECT_EQ(storage::serialized_size(Json{{"k", 1}}), 8);
    EXPECT_EQ(storage::serialized_size(Json::array({{{"name", "Ä"}, {"url", "u"}}})), 28);
    EXPECT_EQ(storage::serialized_size(Json(1.0)), 3); // 1.0
    EXPECT_EQ(storage::serialized_size(Json("a\"b")), 6);
    // Text that cannot be serialized yields 0 instead of an exception reaching the caller.
    EXPECT_EQ(storage::serialized_size(Json(std::string("\xff\xfe"))), 0); // no UTF-8
}

TEST(Storage, FolderSizes) {
    QTemporaryDir tmp;
    const QString root = tmp.filePath(QStringLiteral("cache"));
    EXPECT_EQ(storage::tree_size(root), 0); // no folder
    QDir().mkpath(root);
    EXPECT_EQ(storage::tree_size(root), 0);
    make_file(root + QStringLiteral("/a.png"), 100);
    make_file(root + QStringLiteral("/.hidden"), 7);
    make_file(root + QStringLiteral("/sub/deeper/b.png"), 50);
    // 100 + 7 + 50: hidden files and all depths count.
    EXPECT_EQ(storage::tree_size(root), 157);
    EXPECT_EQ(storage::folder_level_size(root), 107);                          // one level only
    EXPECT_EQ(storage::folder_level_size(root + QStringLiteral("/a.png")), 0); // a file
    // QDir takes an empty path as the working directory, so this must give 0 and not that folder's
    // size.
    EXPECT_EQ(storage::folder_level_size(QString()), 0);
    // A link to a file counts with its target's size; a link to a folder is not entered.
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/a.png"), root + QStringLiteral("/link.png")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/sub"), root + QStringLiteral("/sublink")));
    // 157 plus 100 for link.png; entering sublink would count b.png twice and give 307.
    EXPECT_EQ(storage::tree_size(root), 257);
    EXPECT_EQ(storage::folder_level_size(root), 207);
}

TEST(Storage, ClearingMediaDeletesOnlyTheProgramsFiles) {
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("media"));
    const QStringList ours = {QStringLiteral("News_One_20261227_010203_123456.ts"),
                              QStringLiteral("channel_20250101_000000_000001.ts"),
                              QStringLiteral("mpv-shot0001.jpg"),
                              QStringLiteral("mpv-shot0042.PNG")};
    // Near misses: mpv-shot.jpg has no number and News_2026.ts no full date and time stamp.
    const QStringList theirs = {QStringLiteral("holiday.mp4"), QStringLiteral("notes.txt"),
                                QStringLiteral("mpv-shot.jpg"), QStringLiteral("News_2026.ts")};
    for (const QString& f : ours + theirs)
        make_file(dir + QLatin1Char('/') + f, 10);
    // The name matches, but the file lies one level down, where clearing does not reach.
    make_file(dir + QStringLiteral("/sub/mpv-shot0002.jpg"), 10);
    const QString outside =
        tmp.filePath(QStringLiteral("elsewhere/keep_20260101_000000_000000.ts"));
    make_file(outside, 10);
    ASSERT_TRUE(QFile::link(outside, dir + QStringLiteral("/linked_20260101_000000_000000.ts")));
    QStringList lines;
    storage::clear_program_media(dir, [&](const QString& l) { lines << l; });
    EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
    // This listing leaves out subfolders and dangling links, so the nested file and the link's
    // target are checked separately below.
    QStringList left = QDir(dir).entryList(QDir::Files);
    left.sort();
    QStringList expected = theirs;
    expected.sort();
    EXPECT_EQ(left, expected);
    EXPECT_TRUE(QFileInfo::exists(dir + QStringLiteral("/sub/mpv-shot0002.jpg")));
    EXPECT_TRUE(QFileInfo::exists(outside)); // the link went, not its target
    // A missing folder, or a path naming a file, does nothing and says nothing.
    storage::clear_program_media(tmp.filePath(QStringLiteral("none")),
                                 [&](const QString& l) { lines << l; });
    storage::clear_program_media(dir + QStringLiteral("/notes.txt"),
                                 [&](const QString& l) { lines << l; });
    // lines is never emptied, so this covers all three calls.
    EXPECT_TRUE(lines.isEmpty());
}

} // namespace
