/*
 * Checks file operations that must hold up when the system refuses or the process dies. Renaming,
 * waiting and tree removal can be passed in as functions, which lets the Windows retry and error
 * rules run here without Windows and without real delays. Other tests work on real files in a
 * temporary folder, and one kills a writing helper process at random moments to see what is left
 * on disk.
 */
#include "platform/fsutil.h"
#include "support/test_paths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace {

const OsName WIN = QStringLiteral("win32");

// The first number is the errno value and the second the Windows error code. Keeping 13 fixed
// makes the outcome depend on the Windows code alone.
fsutil::OsError win_error(int code) {
    return fsutil::OsError(QStringLiteral("boom"), 13, code);
}

TEST(AtomicReplace, LinuxTriesOnceAndPropagates) {
    int calls = 0;
    auto replace = [&](const QString&, const QString&) {
        ++calls;
        throw win_error(32);
    };
    // The error carries a code that is retried on Windows, so the single attempt is due to the
    // system name. The wait function fails the test if it is called.
    EXPECT_THROW(fsutil::atomic_replace(QStringLiteral("a"), QStringLiteral("b"),
                                        QStringLiteral("linux"), replace, [](double) { FAIL(); }),
                 fsutil::OsError);
    EXPECT_EQ(calls, 1);
}

TEST(AtomicReplace, WindowsRetriesSharingViolations) {
    std::vector<double> waits;
    int calls = 0;
    auto replace = [&](const QString&, const QString&) {
        // Attempts one to three fail and the fourth succeeds, so there are three waits, each twice
        // as long as the one before.
        if (++calls <= 3)
            throw win_error(32);
    };
    fsutil::atomic_replace(QStringLiteral("a"), QStringLiteral("b"), WIN, replace,
                           [&](double s) { waits.push_back(s); });
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(waits, (std::vector<double>{0.025, 0.05, 0.1}));
}

TEST(AtomicReplace, WindowsGivesUpAfterTenAttempts) {
    std::vector<double> waits;
    int calls = 0;
    auto replace = [&](const QString&, const QString&) {
        ++calls;
        throw win_error(5);
    };
    EXPECT_THROW(fsutil::atomic_replace(QStringLiteral("a"), QStringLiteral("b"), WIN, replace,
                                        [&](double s) { waits.push_back(s); }),
                 fsutil::OsError);
    EXPECT_EQ(calls, 10);
    // No wait follows the last attempt, hence nine waits for ten tries.
    ASSERT_EQ(waits.size(), 9u);
    // Doubling from 0.025 without a limit would make the ninth wait 6.4 seconds, so 0.4 shows that
    // the delay is capped.
    EXPECT_DOUBLE_EQ(waits.back(), 0.4);
}

TEST(AtomicReplace, WindowsOtherErrorsPropagateAtOnce) {
    // Covers an unrelated Windows code and an error without any Windows code; neither is worth a
    // retry.
    for (auto err : {std::optional<int>(2), std::optional<int>()}) {
        int calls = 0;
        auto replace = [&](const QString&, const QString&) {
            ++calls;
            throw fsutil::OsError(QStringLiteral("x"), 2, err);
        };
        EXPECT_THROW(fsutil::atomic_replace(QStringLiteral("a"), QStringLiteral("b"), WIN, replace,
                                            [](double) { FAIL(); }),
                     fsutil::OsError);
        EXPECT_EQ(calls, 1);
    }
    // An exception of another type passes through unchanged and is not wrapped in an OsError.
    int calls = 0;
    EXPECT_THROW(fsutil::atomic_replace(QStringLiteral("a"), QStringLiteral("b"), WIN,
                                        [&](const QString&, const QString&) {
                                            ++calls;
                                            throw std::logic_error("not an OS error");
                                        }),
                 std::logic_error);
    EXPECT_EQ(calls, 1);
    EXPECT_NO_THROW(fsutil::atomic_replace(QStringLiteral("a"), QStringLiteral("b"), WIN,
                                           [](const QString&, const QString&) {}, {}, {}));
}

TEST(AtomicReplace, RealRenameReplacesAndReportsFailure) {
    QTemporaryDir dir;
    const QString src = dir.filePath(QStringLiteral("new.tmp"));
    const QString dst = dir.filePath(QStringLiteral("file.json"));
    QFile f(src);
    f.open(QIODevice::WriteOnly);
    f.write("new");
    // Both files are closed before the rename so that their buffered content is on disk.
    f.close();
    QFile g(dst);
    g.open(QIODevice::WriteOnly);
    g.write("old");
    g.close();
    fsutil::atomic_replace(src, dst);
    QFile r(dst);
    r.open(QIODevice::ReadOnly);
    EXPECT_EQ(r.readAll(), "new");
    EXPECT_FALSE(QFile::exists(src));
    // The first rename consumed the source, so a second one fails for lack of it.
    EXPECT_THROW(fsutil::atomic_replace(src, dst), fsutil::OsError);
}

TEST(WriteFileAtomic, FailureKeepsTheOldFileAndLeavesNoTemporary) {
    QTemporaryDir dir;
    // A folder where the file should be: the final rename fails.
    const QString dst = dir.filePath(QStringLiteral("config.json"));
    // The inner folder keeps the target from being empty, so it cannot be replaced by a file.
    QDir().mkpath(dst + QStringLiteral("/inner"));
    EXPECT_THROW(fsutil::write_file_atomic(dst, "data"), fsutil::OsError);
    EXPECT_TRUE(QFileInfo(dst).isDir());
    // Hidden files are included so that a leftover temporary with a leading dot would be counted
    // too. The target is a folder and does not count.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
    // A parent that is a regular file: nothing can be created.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    blocker.open(QIODevice::WriteOnly);
    blocker.close();
    EXPECT_THROW(fsutil::write_file_atomic(dir.filePath(QStringLiteral("blocker/x.json")), "d"),
                 fsutil::OsError);
}

TEST(WriteFileAtomic, KilledWriterNeverLeavesAPartialFile) {
    QTemporaryDir dir;
    const QString dst = dir.filePath(QStringLiteral("data.bin"));
    // Version 0 is a complete file in the same outline, so the checks also hold when the writer is
    // killed before its first replacement.
    fsutil::write_file_atomic(dst, "V0\nEND\n");
    for (int round = 0; round < 6; ++round) {
        QProcess p;
        p.start(test_paths::build_dir() + QStringLiteral("/tests/fsutil_crash_helper"), {dst});
        ASSERT_TRUE(p.waitForStarted());
        // The pause is 30 to 179 ms, since bounded(150) gives 0 to 149. Varying it lets the kill
        // land at different points of a write. SIGKILL cannot be caught, so the writer gets no
        // chance to clean up.
        QThread::msleep(30 + QRandomGenerator::global()->bounded(150));
        ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
        // The writer must be gone before the file is read, or it could still replace it.
        p.waitForFinished();
        QFile f(dst);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll();
        ASSERT_TRUE(data.startsWith("V")) << round;
        ASSERT_TRUE(data.endsWith("\nEND\n")) << round;
        // Takes the digits between the V and the first line break: "V12" gives "12".
        const QByteArray version = data.left(data.indexOf('\n')).mid(1);
        if (version != "0") {
            // The fill letter follows from the version: 12 gives 'm', and 26 starts again at 'a'.
            // A mix of two versions would therefore show up in the count.
            const char fill = static_cast<char>('a' + version.toInt() % 26);
            // The size is V, the digits and a line break, then 4 MiB of fill, then five bytes of
            // "\nEND\n". Version 12 makes 4 + 4194304 + 5 = 4194313 bytes.
            EXPECT_EQ(data.size(), version.size() + 2 + 4 * 1024 * 1024 + 5);
            EXPECT_EQ(data.count(fill), 4 * 1024 * 1024);
        }
    }
}

TEST(RemoveTree, LinuxRaisesOnMissingAndRemovesTree) {
    QTemporaryDir dir;
    EXPECT_THROW(fsutil::remove_tree(dir.filePath(QStringLiteral("missing"))), fsutil::OsError);
    const QString root = dir.filePath(QStringLiteral("cache"));
    QDir().mkpath(root + QStringLiteral("/a/b"));
    QFile f(root + QStringLiteral("/a/b/file"));
    f.open(QIODevice::WriteOnly);
    f.close();
    // A link inside the tree goes, what it points at stays.
    const QString outside = dir.filePath(QStringLiteral("keep"));
    QDir().mkpath(outside);
    QFile kept(outside + QStringLiteral("/precious"));
    kept.open(QIODevice::WriteOnly);
    kept.close();
    // Following this link while deleting would destroy the file outside the tree.
    QFile::link(outside, root + QStringLiteral("/link"));
    EXPECT_TRUE(fsutil::remove_tree(root).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(root));
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/precious")));
}

TEST(RemoveTree, WindowsCollectsEntriesThatCannotBeRemoved) {
    QStringList failed_in;
    // Stands in for the real removal and reports three failures. The paths must come back in the
    // order reported, with no exception thrown, unlike a missing folder on Linux.
    auto rmtree = [](const QString& path, const fsutil::OnError& onerror) {
        ASSERT_TRUE(onerror);
        onerror(path + QStringLiteral("/a/held.txt"));
        onerror(path + QStringLiteral("/a"));
        onerror(path);
    };
    const auto left = fsutil::remove_tree(QStringLiteral("C:/cache"), WIN, rmtree);
    EXPECT_EQ(left, (QStringList{QStringLiteral("C:/cache/a/held.txt"),
                                 QStringLiteral("C:/cache/a"), QStringLiteral("C:/cache")}));
}

// Trailing dots and spaces are dropped first, and an empty rest becomes "_". Then the part before
// the first dot is compared with the reserved device names, ignoring case and spaces at its end.
// So "NUL." is cut to "NUL" and becomes "_NUL", and "nul.tar.gz" is caught as well. COM10 and COM0
// are not reserved, while a superscript digit counts like a plain one.
TEST(SafeFilename, WindowsTable) {
    const std::vector<std::pair<QString, QString>> rows = {
        {QStringLiteral("CON.txt"), QStringLiteral("_CON.txt")},
        {QStringLiteral("con"), QStringLiteral("_con")},
        {QStringLiteral("lpt1.m3u"), QStringLiteral("_lpt1.m3u")},
        {QStringLiteral("nul.tar.gz"), QStringLiteral("_nul.tar.gz")},
        {QStringLiteral("aux .txt"), QStringLiteral("_aux .txt")},
        {QStringLiteral("NUL."), QStringLiteral("_NUL")},
        {QStringLiteral("Conin$"), QStringLiteral("_Conin$")},
        {QStringLiteral("com\u00B2.log"), QStringLiteral("_com\u00B2.log")},
        {QStringLiteral("COM10"), QStringLiteral("COM10")},
        {QStringLiteral("COM0"), QStringLiteral("COM0")},
        {QStringLiteral("report. "), QStringLiteral("report")},
        {QString(), QStringLiteral("_")},
        {QStringLiteral("..."), QStringLiteral("_")},
        {QStringLiteral(" . "), QStringLiteral("_")},
    };
    for (const auto& [in, out] : rows)
        EXPECT_EQ(fsutil::safe_filename(in, WIN), out) << in.toStdString();
    // Without a system name the rules of the running system apply, and there even an empty name
    // comes back unchanged.
    for (const QString& in : {QStringLiteral("CON"), QString(), QStringLiteral("a. ")})
        EXPECT_EQ(fsutil::safe_filename(in), in);
}

TEST(SharingViolation, OnlyWindowsCodes) {
    EXPECT_TRUE(fsutil::is_sharing_violation(win_error(5)));
    EXPECT_TRUE(fsutil::is_sharing_violation(win_error(33)));
    // The errno value is 13 here as well, so it is the Windows code that decides. An error without
    // such a code, or of another type, is not a sharing violation.
    EXPECT_FALSE(fsutil::is_sharing_violation(win_error(2)));
    EXPECT_FALSE(fsutil::is_sharing_violation(fsutil::OsError(QStringLiteral("x"), 13)));
    EXPECT_FALSE(fsutil::is_sharing_violation(std::runtime_error("x")));
}

} // namespace
