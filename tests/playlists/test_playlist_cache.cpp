// Cache file names, age and freshness, the folder's size and the pruning decisions.
#include "playlists/playlist_cache.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The key is 16 hexadecimal digits and names the files on disk. The fixed values guard against a
// changed computation: copies already stored would no longer be found under the new names, and
// pruning would treat them as unowned.
TEST(PlaylistCache, KeysAndNames) {
    // A null and an empty QString must give one key, as the next line shows.
    EXPECT_EQ(playlist_cache_key(QString()), QStringLiteral("da39a3ee5e6b4b0d"));
    EXPECT_EQ(playlist_cache_key(QStringLiteral("")), QStringLiteral("da39a3ee5e6b4b0d"));
    EXPECT_EQ(playlist_cache_key(QStringLiteral("http://example.com/list.m3u")),
              QStringLiteral("a95c81027eeabba1"));
    EXPECT_EQ(playlist_cache_key(QStringLiteral("http://ex.com/ä?x=1")),
              QStringLiteral("e4145e3817c943fb")); // over the UTF-8 bytes
    EXPECT_EQ(playlist_cache_file_name(QStringLiteral("http://example.com/list.m3u")),
              QStringLiteral("a95c81027eeabba1.m3u"));
    // The temporary name is the full final name plus a number and ".tmp". It therefore stays in
    // the cache folder, and its last extension is what tells it apart from a finished copy.
    EXPECT_EQ(playlist_download_temp_path(QStringLiteral("/c/a95c81027eeabba1.m3u"), 140234),
              QStringLiteral("/c/a95c81027eeabba1.m3u.140234.tmp"));
}

// Where a source's copy goes, and whether one is there: a copy is a file, nothing else.
TEST(PlaylistCache, CopyPathAndPresence) {
    QTemporaryDir dir;
    const QString cache = dir.filePath(QStringLiteral("playlist_cache"));
    ASSERT_TRUE(QDir().mkpath(cache));
    const QString local = dir.filePath(QStringLiteral("mine.m3u"));
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement. The files stay empty, so a copy of zero bytes still counts as present.
    QFile(local).open(QIODevice::WriteOnly);
    const QString stored = QStringLiteral("http://h/stored.m3u");
    QFile(cache + u'/' + playlist_cache_file_name(stored)).open(QIODevice::WriteOnly);
    const QString folder = QStringLiteral("http://h/folder.m3u");
    // A folder is put exactly where the copy's file would be, so a test for mere existence would
    // wrongly report a copy.
    ASSERT_TRUE(QDir().mkpath(cache + u'/' + playlist_cache_file_name(folder)));
    const QString missing = QStringLiteral("http://h/missing.m3u");

    // Path and copy are separate answers: the path says where a copy would go, the copy whether a
    // file is there now. A copy without a path cannot occur.
    struct Row {
        QString url;
        bool has_path;
        bool has_copy;
    };
    // The empty source and the existing local file have no place in the cache. The missing address
    // has one, because the path does not depend on a download having happened.
    const Row rows[] = {
        {QString(), false, false}, {local, false, false},  {stored, true, true},
        {folder, true, false},     {missing, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url.toStdString());
        const std::optional<QString> path = playlist_cache_path(cache, row.url);
        // A mismatch ends the test here, before the path is compared or used any further.
        ASSERT_EQ(path.has_value(), row.has_path);
        if (path) {
            EXPECT_EQ(*path, cache + u'/' + playlist_cache_file_name(row.url));
        }
        const std::optional<QString> copy = playlist_cached_copy(cache, row.url);
        EXPECT_EQ(copy.has_value(), row.has_copy);
        if (copy) {
            // Both optionals are compared whole: the copy must be the very path given above, not
            // just some existing file.
            EXPECT_EQ(copy, path);
        }
    }
}

// Stem and extension always join up to the full name again. Only the last dot counts, and it makes
// no extension when it is the first or the last character of the name.
TEST(PlaylistCache, LastExtension) {
    // Pruning depends on this split: "abc.m3u.77.tmp" has to show ".tmp" to be known as a
    // temporary, while a finished copy's stem is the bare key.
    const struct {
        const char* name;
        const char* ext;
        const char* stem;
    } cases[] = {
        {"abc.m3u", ".m3u", "abc"},
        {"abc.m3u.77.tmp", ".tmp", "abc.m3u.77"},
        {".hidden", "", ".hidden"},
        {"abc.", "", "abc."},
        {"..a", ".a", "."},
        {"plain", "", "plain"},
        {"abc.json.gz", ".gz", "abc.json"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(file_last_extension(QString::fromUtf8(c.name)), QString::fromUtf8(c.ext))
            << c.name;
        EXPECT_EQ(file_stem(QString::fromUtf8(c.name)), QString::fromUtf8(c.stem)) << c.name;
    }
}

// Creates a file of the given size and then sets its modification time. A failed assertion in here
// leaves only this helper; the calling test goes on.
void touch(const QString& path, qint64 mtime_secs, qint64 bytes = 1) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, 'x'));
    f.flush(); // a later flush would renew the time
    // The time is set last, while the file is still open, because any write after it would replace
    // the time with the current one.
    ASSERT_TRUE(f.setFileTime(QDateTime::fromSecsSinceEpoch(mtime_secs),
                              QFileDevice::FileModificationTime));
}

// The present moment is passed in as seconds, so ages can be checked exactly without waiting or
// reading the clock.
TEST(PlaylistCache, AgeAndFreshness) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("k.m3u"));
    touch(path, 1700000000);
    EXPECT_DOUBLE_EQ(*playlist_cache_age(path, 1700000010.5), 10.5);
    // The clock reads 1000 seconds before the file's time. The age is held at 0 instead of going
    // negative, so the copy counts as new.
    EXPECT_DOUBLE_EQ(*playlist_cache_age(path, 1699999000.0), 0.0); // modified in the future
    // No file means no age, which is different from age 0: the one is never fresh, the other is.
    EXPECT_FALSE(playlist_cache_age(dir.filePath(QStringLiteral("missing.m3u")), 1.0));
    EXPECT_FALSE(playlist_cache_age(QString(), 1.0));

    // Fresh means strictly younger than the interval, so 21600 against 21600 is already stale.
    // Without an interval a copy does not expire, however old it is; without an age nothing is
    // fresh, interval or not.
    const struct {
        std::optional<double> age, interval;
        bool fresh;
    } cases[] = {
        {21599.5, 21600.0, true},
        {21600.0, 21600.0, false},
        {0.0, 21600.0, true},
        {1e9, std::nullopt, true},
        {std::nullopt, std::nullopt, false},
        {std::nullopt, 86400.0, false},
    };
    // In the message -1 means that the value was absent; real ages do not go below 0.
    for (const auto& c : cases)
        EXPECT_EQ(playlist_cache_is_fresh(c.age, c.interval), c.fresh)
            << c.age.value_or(-1) << " " << c.interval.value_or(-1);
}

// The sum covers the files directly in the folder, with temporaries and hidden files: 100 + 20 + 3
// = 123. The 5000 bytes in the sub-folder are left out, and a folder that does not exist has size
// 0.
TEST(PlaylistCache, FolderSize) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("playlist_cache"));
    EXPECT_EQ(playlist_cache_folder_size(folder), 0);
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/sub")));
    touch(folder + QStringLiteral("/a.m3u"), 1700000000, 100);
    touch(folder + QStringLiteral("/a.m3u.5.tmp"), 1700000000, 20);
    touch(folder + QStringLiteral("/.hidden"), 1700000000, 3);
    touch(folder + QStringLiteral("/sub/big.m3u"), 1700000000, 5000);
    EXPECT_EQ(playlist_cache_folder_size(folder), 123);
}

TEST(PlaylistCache, Clearing) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("playlist_cache"));
    // Clearing a cache that was never made must do nothing, and in particular must not make the
    // folder.
    clear_playlist_cache_folder(missing);
    EXPECT_FALSE(QFileInfo::exists(missing)); // not created

    const QString folder = dir.filePath(QStringLiteral("cache2"));
    // The sub-folder holds a file, so it cannot be removed as an empty directory; clearing has to
    // go down into it.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/sub")));
    touch(folder + QStringLiteral("/a.m3u"), 1700000000);
    touch(folder + QStringLiteral("/sub/b.m3u"), 1700000000);
    clear_playlist_cache_folder(folder);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // Hidden entries are asked for explicitly, or a leftover dot file would go unnoticed. The dot
    // entries are excluded because otherwise no folder would ever count as empty.
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    // A regular file where the folder should be is not a folder to clear.
    const QString file_path = dir.filePath(QStringLiteral("plain"));
    touch(file_path, 1700000000);
    clear_playlist_cache_folder(file_path);
    EXPECT_TRUE(QFileInfo(file_path).isFile());
}

// Builds the set that pruning protects. Empty sources and local files have no copy and add no key,
// and a source given twice adds one.
TEST(PlaylistCache, OwnedKeys) {
    // The caller decides what is local. The relative path is not local by this rule, so it gets a
    // key like an address.
    const auto is_local = [](const QString& s) { return s.startsWith(u'/'); };
    const QSet<QString> keys = playlist_cache_owned_keys(
        {QStringLiteral("http://a/x.m3u"), QStringLiteral("http://a/x.m3u"), QString(),
         QStringLiteral("/home/u/list.m3u"), QStringLiteral("relative/missing.m3u")},
        is_local);
    EXPECT_EQ(keys, QSet<QString>({playlist_cache_key(QStringLiteral("http://a/x.m3u")),
                                   playlist_cache_key(QStringLiteral("relative/missing.m3u"))}));
}

// Makes an entry without touching the disk. By default it is a readable regular file of 10 bytes;
// tests change single members to get the special kinds.
CacheFolderEntry file(const char* name, double mtime, qint64 size = 10) {
    CacheFolderEntry e;
    e.name = QString::fromUtf8(name);
    e.path = QStringLiteral("/c/") + e.name;
    e.is_file = true;
    e.status_ok = true;
    e.mtime = mtime;
    e.size = size;
    return e;
}

// One pruning run. Because "want" lists attempts and not successes, a deletion that fails appears
// in both "fail" and "want".
struct PruneCase {
    const char* what;
    std::vector<CacheFolderEntry> entries;
    qint64 cap;
    std::vector<QString> fail; // deletions that fail
    std::vector<QString> want; // deletion attempts, in order
};

// Temporaries go by age alone. Copies go if no source owns them or if they are more than seven
// days old. Only then, if the remaining copies exceed the cap, are they deleted from the oldest on
// until the sum fits.
TEST(PlaylistCache, PruneDecisions) {
    const double now = 2000000000;
    // Real keys are used because ownership is decided by comparing a file name's stem with the set
    // of keys.
    const QString k1 = playlist_cache_key(QStringLiteral("http://one/"));
    const QString k2 = playlist_cache_key(QStringLiteral("http://two/"));
    const QString k3 = playlist_cache_key(QStringLiteral("http://three/"));
    const QSet<QString> owned = {k1, k2, k3};
    auto n = [](const QString& key, const char* ext) { return (key + QString::fromUtf8(ext)); };
    auto f = [](const QString& name, double mtime, qint64 size = 10) {
        return file(name.toUtf8().constData(), mtime, size);
    };
    // Both special entries are unowned and far too old, and their case has a cap of 0, so every
    // rule would delete them if they were not skipped first.
    CacheFolderEntry folder = file("sub", now - 1e7);
    folder.is_file = false;
    CacheFolderEntry unreadable = file("gone.m3u", now - 1e7);
    unreadable.status_ok = false;
    // About a terabyte, far above the sizes used, so the cap plays no part in these rows. The LL
    // is needed because shifting a 32-bit int by 40 is undefined.
    const qint64 big = 1LL << 40;

    // In the first row the remaining 500-byte temporary would break the cap of 10 if it counted.
    // With equal times 50 + 30 + 30 = 110 must fall to 60, so both small files go and leave 50.
    // After a failed deletion the sum stays 150; removing the next 50 gives exactly 100, and
    // pruning stops. The min and max follow the name order, as the keys' own order is not evident
    // here.
    const std::vector<PruneCase> cases = {
        {"temporaries: 3600 s stays, 3601 s goes, neither counts",
         {f(n(k1, ".m3u.1.tmp"), now - 3600, 500), f(n(k1, ".m3u.2.tmp"), now - 3601, 500),
          f(n(k1, ".m3u"), now, 10)},
         10,
         {},
         {n(k1, ".m3u.2.tmp")}},
        {"owned copy: 604800 s stays, 604801 s goes",
         {f(n(k1, ".m3u"), now - 604800), f(n(k2, ".m3u"), now - 604801)},
         big,
         {},
         {n(k2, ".m3u")}},
        {"owned whatever the extension; unowned goes whatever its age",
         {f(n(k1, ".old"), now), f(n(k2, ""), now), f(QStringLiteral("ffffffffffffffff.m3u"), now),
          f(QStringLiteral(".m3u"), now)},
         big,
         {},
         {QStringLiteral("ffffffffffffffff.m3u"), QStringLiteral(".m3u")}},
        {"folders and unreadable entries are left alone", {folder, unreadable}, 0, {}, {}},
        {"exactly at the cap: nothing goes",
         {f(n(k1, ".m3u"), now - 10, 60), f(n(k2, ".m3u"), now - 20, 40)},
         100,
         {},
         {}},
        {"one byte over: the oldest goes",
         {f(n(k1, ".m3u"), now - 10, 61), f(n(k2, ".m3u"), now - 20, 40)},
         100,
         {},
         {n(k2, ".m3u")}},
        {"equal times: smaller first, then by name",
         {f(n(k1, ".m3u"), now - 5, 50), f(n(k2, ".m3u"), now - 5, 30),
          f(n(k3, ".m3u"), now - 5, 30)},
         60,
         {},
         {std::min(n(k2, ".m3u"), n(k3, ".m3u")), std::max(n(k2, ".m3u"), n(k3, ".m3u"))}},
        {"a failed deletion keeps counting; the next oldest is tried",
         {f(n(k1, ".m3u"), now - 30, 50), f(n(k2, ".m3u"), now - 20, 50),
          f(n(k3, ".m3u"), now - 10, 50)},
         100,
         {n(k1, ".m3u")},
         {n(k1, ".m3u"), n(k2, ".m3u")}},
        {"survivors run out above the cap",
         {f(n(k1, ".m3u"), now - 30, 50), f(n(k2, ".m3u"), now - 20, 50)},
         10,
         {n(k1, ".m3u"), n(k2, ".m3u")},
         {n(k1, ".m3u"), n(k2, ".m3u")}},
    };
    for (const PruneCase& c : cases) {
        // Filled by the callback in call order, so the comparison also checks which file goes
        // first.
        std::vector<QString> attempts;
        prune_playlist_cache_entries(
            c.entries, owned, now,
            [&](const CacheFolderEntry& e) {
                attempts.push_back(e.name);
                // The callback's result tells the pruning whether the bytes are gone. False for a
                // listed name plays a deletion that failed.
                return std::find(c.fail.begin(), c.fail.end(), e.name) == c.fail.end();
            },
            c.cap);
        EXPECT_EQ(attempts, c.want) << c.what;
    }
}

// The same decisions on a real folder: the listing supplies names, sizes and times, and the
// callback removes the files. The cap is left at its default.
TEST(PlaylistCache, PruneAFolder) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QString saved = QStringLiteral("http://saved/list.m3u");
    // This source was opened but is not among the saved ones, so its copy goes although it is only
    // 100 seconds old.
    const QString open_only = QStringLiteral("http://history/list.m3u");
    touch(folder + u'/' + playlist_cache_file_name(saved), now - 100);
    touch(folder + u'/' + playlist_cache_file_name(open_only), now - 100);
    // Both temporaries belong to the saved source, yet ownership does not help them: the one of 10
    // seconds stays, the one of 7200 is past the 3600 limit.
    touch(folder + u'/' + playlist_cache_file_name(saved) + QStringLiteral(".9.tmp"), now - 10);
    touch(folder + u'/' + playlist_cache_file_name(saved) + QStringLiteral(".8.tmp"), now - 7200);
    const QSet<QString> owned =
        playlist_cache_owned_keys({saved}, [](const QString&) { return false; });
    prune_playlist_cache_entries(list_cache_folder(folder), owned, static_cast<double>(now),
                                 [](const CacheFolderEntry& e) { return QFile::remove(e.path); });
    QStringList left = QDir(folder).entryList(QDir::Files);
    // Sorted to make the comparison independent of the listing order; the plain name comes before
    // the same name with a suffix.
    left.sort();
    EXPECT_EQ(left, QStringList({playlist_cache_file_name(saved),
                                 playlist_cache_file_name(saved) + QStringLiteral(".9.tmp")}));
    // A missing folder lists as empty, so pruning it does nothing and needs no check beforehand.
    EXPECT_TRUE(list_cache_folder(folder + QStringLiteral("/missing")).empty());
}

} // namespace
