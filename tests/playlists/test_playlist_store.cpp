// Private copies of playlist files: the copy's name, the numbering of taken names, exclusive
// claims under concurrency, and copies that fail.
#include "platform/fsutil.h"
#include "playlists/playlist_store.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace {

TEST(PlaylistStore, CopyNames) {
    struct Row {
        const char* playlist_name;
        const char* source_file;
        const char* base;
        const char* suffix;
    };
    // A playlist name that is not blank decides the base; otherwise the source's file name does,
    // up to its last dot. Each run of unsuitable characters becomes one underscore, and
    // underscores at the ends go, while those inside stay. If nothing is left the base is
    // "playlist", even when the source has a usable name, as in the Cyrillic row. The suffix keeps
    // its case, and ".m3u" stands in where a leading or trailing dot gives none.
    const std::vector<Row> rows = {
        {"Sport & News (HD)", "list.m3u8", "Sport_News_HD", ".m3u8"},
        {"  News  ", "x.m3u", "News", ".m3u"},
        {"", "evening.M3U", "evening", ".M3U"},
        {"   ", "my.list.m3u", "my.list", ".m3u"},
        {"", "plain", "plain", ".m3u"},
        {"", ".hidden", ".hidden", ".m3u"},
        {"", "ends.", "ends.", ".m3u"},
        {"Новости", "a.m3u", "playlist", ".m3u"},
        {"__a__b__", "a.m3u", "a__b", ".m3u"},
        {"a/b\\c", "a.m3u", "a_b_c", ".m3u"},
        {"", "", "playlist", ".m3u"},
        {"___", "x.m3u", "playlist", ".m3u"},
    };
    for (const Row& r : rows) {
        // The table holds Cyrillic text, so its bytes are decoded as UTF-8.
        const QString source = QString::fromUtf8(r.source_file);
        EXPECT_EQ(stored_playlist_base_name(QString::fromUtf8(r.playlist_name), source),
                  QString::fromUtf8(r.base))
            << r.playlist_name << " / " << r.source_file;
        EXPECT_EQ(stored_playlist_suffix(source), QString::fromUtf8(r.suffix)) << r.source_file;
    }
}

TEST(PlaylistStore, TakenNamesAreNumberedFromOneAndAnyEntryCountsAsTaken) {
    QTemporaryDir dir;
    const QString d = dir.path();
    EXPECT_EQ(claim_stored_playlist_name(d, QStringLiteral("News"), QStringLiteral(".m3u")),
              d + QStringLiteral("/News.m3u"));
    // The test wrote no file in between: the first claim itself created News.m3u, and that is what
    // makes the name taken.
    EXPECT_EQ(claim_stored_playlist_name(d, QStringLiteral("News"), QStringLiteral(".m3u")),
              d + QStringLiteral("/News_1.m3u"));
    // A folder and a dangling link take names too.
    QDir(d).mkdir(QStringLiteral("News_2.m3u"));
    // The link's target does not exist, so a check that follows links would see the name as free.
    QFile::link(d + QStringLiteral("/nowhere"), d + QStringLiteral("/News_3.m3u"));
    EXPECT_EQ(claim_stored_playlist_name(d, QStringLiteral("News"), QStringLiteral(".m3u")),
              d + QStringLiteral("/News_4.m3u"));
    // Claiming must not open the link for writing either, as that would create its target.
    EXPECT_FALSE(QFileInfo::exists(d + QStringLiteral("/nowhere")));
    // Numbering starts at 1 again for another name.
    write_file(d + QStringLiteral("/Other.m3u8"), "x");
    EXPECT_EQ(claim_stored_playlist_name(d, QStringLiteral("Other"), QStringLiteral(".m3u8")),
              d + QStringLiteral("/Other_1.m3u8"));
}

TEST(PlaylistStore, ConcurrentClaimsNeverShareAName) {
    QTemporaryDir dir;
    constexpr int THREADS = 8;
    constexpr int EACH = 25;
    std::mutex m;
    QStringList claimed;
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        // The lambdas capture the locals by reference, so the threads have to be joined before
        // this scope ends.
        threads.emplace_back([&] {
            for (int i = 0; i < EACH; ++i) {
                const QString p = claim_stored_playlist_name(dir.path(), QStringLiteral("Same"),
                                                             QStringLiteral(".m3u"));
                // The lock guards the list and is taken after the claim, so the claims themselves
                // still race.
                const std::lock_guard<std::mutex> lock(m);
                claimed << p;
            }
        });
    }
    for (auto& t : threads)
        t.join();
    ASSERT_EQ(claimed.size(), THREADS * EACH);
    // The set drops duplicates: fewer than 200 entries would mean that two threads were given the
    // same path.
    const QSet<QString> distinct(claimed.begin(), claimed.end());
    EXPECT_EQ(distinct.size(), THREADS * EACH);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), THREADS * EACH);
}

TEST(PlaylistStore, ConcurrentStoresKeepEveryCopyWhole) {
    QTemporaryDir dir;
    // Neither level of this folder exists yet, so the threads also compete to create it.
    const QString folder = dir.filePath(QStringLiteral("deep/playlists"));
    constexpr int THREADS = 6;
    std::vector<QByteArray> bodies;
    std::vector<QString> sources;
    for (int t = 0; t < THREADS; ++t) {
        // Every body has its own number and length, from 10000 to 60000 filler bytes, so a cut or
        // mixed copy cannot equal the expected one.
        bodies.push_back("#EXTM3U\n#EXTINF:-1," + QByteArray::number(t) + "\nhttp://a/" +
                         QByteArray(10000 * (t + 1), 'x') + "\n");
        sources.push_back(dir.filePath(QStringLiteral("src%1.m3u").arg(t)));
        write_file(sources.back(), bodies.back());
    }
    // Sized beforehand so that each thread writes to its own element: nothing reallocates and no
    // lock is needed.
    std::vector<QString> stored(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([&, t] {
            stored[t] = store_playlist_copy(folder, sources[t], QStringLiteral("Same Name"));
        });
    for (auto& t : threads)
        t.join();
    QSet<QString> distinct;
    for (int t = 0; t < THREADS; ++t) {
        distinct.insert(stored[t]);
        EXPECT_EQ(read_file(stored[t]), bodies[t]) << stored[t].toStdString();
    }
    EXPECT_EQ(distinct.size(), THREADS);
    // Exactly one thread gets the plain name, whichever comes first; the others get numbered ones.
    EXPECT_TRUE(distinct.contains(folder + QStringLiteral("/Same_Name.m3u")));
    // Nothing but the copies is left in the folder.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), THREADS);
}

TEST(PlaylistStore, CopyKeepsContentAndPermissionsAndLeavesTheSource) {
    QTemporaryDir dir;
    const QString src = dir.filePath(QStringLiteral("in.m3u"));
    write_file(src, "#EXTM3U\n");
    // Leaves out reading by others, so a copy made readable for everyone would be noticed below.
    const auto perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(src, perms));
    const QString copy =
        store_playlist_copy(dir.filePath(QStringLiteral("pl")), src, QStringLiteral("Mine"));
    EXPECT_EQ(copy, dir.filePath(QStringLiteral("pl/Mine.m3u")));
    EXPECT_EQ(read_file(copy), QByteArray("#EXTM3U\n"));
    // Compared with what the source reports and not with perms, because Qt can add flags for the
    // current user when it reads permissions back.
    EXPECT_EQ(QFile::permissions(copy), QFile::permissions(src));
    EXPECT_FALSE(QFile::permissions(copy) & QFileDevice::ReadOther);
    EXPECT_TRUE(QFileInfo::exists(src));
}

TEST(PlaylistStore, FailedCopiesLeaveNothingOfTheirOwn) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("pl"));
    // A source that is a folder.
    const QString src_dir = dir.filePath(QStringLiteral("adir.m3u"));
    QDir().mkpath(src_dir);
    EXPECT_THROW(store_playlist_copy(folder, src_dir, QStringLiteral("X")), fsutil::OsError);
    EXPECT_TRUE(QDir(folder).exists()); // created before the copy, and kept
    // Hidden entries are counted too, so neither a claimed name nor a temporary with a leading dot
    // can go unseen.
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    // A copies folder that cannot be created: its parent is a regular file.
    const QString src = dir.filePath(QStringLiteral("ok.m3u"));
    write_file(src, "#EXTM3U\n");
    // A regular file cannot hold a folder, so creating "file/pl" fails and the copy is not
    // reached. The error has the same type as that of a failed copy.
    write_file(dir.filePath(QStringLiteral("file")), "x");
    EXPECT_THROW(
        store_playlist_copy(dir.filePath(QStringLiteral("file/pl")), src, QStringLiteral("X")),
        fsutil::OsError);
}

} // namespace
