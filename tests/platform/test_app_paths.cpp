/*
 * Exercises the lookup of media, config and resource folders against a throwaway home folder. The
 * media getters are called for their side effect as much as for their answer: with an override
 * set, asking for the folder also moves an older subfolder's contents up into it. The tests
 * therefore build the files first, set the environment next, call the getter, and look at the disk
 * last. The migration step is also called directly for cases that are awkward to reach through a
 * getter.
 */
#include "platform/app_paths.h"
#include "platform/paths.h"
#include "support/scoped_env.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates missing parent folders, so a test can name a deep path at once. The data is on disk when
// this returns, because the QFile destructor closes the file. A failed ASSERT here leaves this
// helper but does not stop the calling test.
void touch(const QString& path, const QByteArray& data = "x") {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

class MediaFolders : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected defaults, such as Videos and Pictures, are built below this temporary home.
        // The four variables after it are cleared so that settings of the developer's own session
        // cannot redirect a result.
        env.set("HOME", home.path());
        env.unset("XDG_VIDEOS_DIR");
        env.unset("XDG_PICTURES_DIR");
        env.unset("TARNEL_RECORDINGS_DIR");
        env.unset("TARNEL_SCREENSHOTS_DIR");
    }
    QTemporaryDir home;
    ScopedEnv env;
};

TEST_F(MediaFolders, OverrideMovesTheLegacyFolderUp) {
    const QString f = home.filePath(QStringLiteral("rec"));
    touch(f + QStringLiteral("/TARNEL_PLAYER/a.ts"));
    touch(f + QStringLiteral("/TARNEL_PLAYER/sub/b.ts"));
    env.set("TARNEL_RECORDINGS_DIR", f);
    // This call performs the move, so the disk checks must come after it:
    // rec/TARNEL_PLAYER/sub/b.ts becomes rec/sub/b.ts, and the emptied subfolder goes.
    EXPECT_EQ(get_recordings_dir(), f);
    EXPECT_TRUE(QFile::exists(f + QStringLiteral("/a.ts")));
    EXPECT_TRUE(QFile::exists(f + QStringLiteral("/sub/b.ts")));
    EXPECT_FALSE(QFileInfo::exists(f + QStringLiteral("/TARNEL_PLAYER")));
}

TEST_F(MediaFolders, OverrideWithoutLegacyCreatesNothing) {
    const QString f = home.filePath(QStringLiteral("shots"));
    env.set("TARNEL_SCREENSHOTS_DIR", f);
    EXPECT_EQ(get_screenshots_dir(), f);
    EXPECT_FALSE(QFileInfo::exists(f));
    // An empty override counts as no override, so the answer falls back to the folder below the
    // home.
    env.set("TARNEL_SCREENSHOTS_DIR", QString());
    EXPECT_EQ(get_screenshots_dir(), home.path() + QStringLiteral("/Pictures/Daneth Player"));
}

// Migration is tied to the override. With the default folder in use, old.ts stays in its old place
// beside the new folder name.
TEST_F(MediaFolders, PlatformFolderIsNeverMigrated) {
    touch(home.path() + QStringLiteral("/Videos/TARNEL_PLAYER/old.ts"));
    EXPECT_EQ(get_recordings_dir(), home.path() + QStringLiteral("/Videos/Daneth Player"));
    EXPECT_TRUE(QFile::exists(home.path() + QStringLiteral("/Videos/TARNEL_PLAYER/old.ts")));
}

TEST_F(MediaFolders, MigrationEdgeCases) {
    const QString target = home.filePath(QStringLiteral("new"));
    const QString legacy = home.filePath(QStringLiteral("legacy"));

    // empty legacy folder: target created, legacy removed
    QDir().mkpath(legacy);
    _migrate_legacy_media_dir(target, legacy);
    EXPECT_TRUE(QDir(target).exists());
    EXPECT_FALSE(QFileInfo::exists(legacy));

    // a name in both: that entry stays, the rest moves, the legacy folder remains
    touch(legacy + QStringLiteral("/same.ts"), "legacy");
    touch(legacy + QStringLiteral("/other.ts"));
    touch(target + QStringLiteral("/same.ts"), "current");
    _migrate_legacy_media_dir(target, legacy);
    EXPECT_TRUE(QFile::exists(legacy + QStringLiteral("/same.ts")));
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/other.ts")));
    QFile cur(target + QStringLiteral("/same.ts"));
    cur.open(QIODevice::ReadOnly);
    // Checking the content, not just the name, shows that the file already in the target was not
    // overwritten by the legacy one.
    EXPECT_EQ(cur.readAll(), "current");

    // a plain file: nothing happens
    const QString file_legacy = home.filePath(QStringLiteral("file_legacy"));
    touch(file_legacy);
    _migrate_legacy_media_dir(home.filePath(QStringLiteral("t2")), file_legacy);
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("t2"))));
}

TEST_F(MediaFolders, LinkedLegacyFolderIsLeftAlone) {
    // A legacy "folder" that is a link to some other folder must not be emptied.
    const QString elsewhere = home.filePath(QStringLiteral("elsewhere"));
    touch(elsewhere + QStringLiteral("/private.doc"));
    const QString f = home.filePath(QStringLiteral("rec"));
    QDir().mkpath(f);
    // Without the link the checks below would pass for the wrong reason, hence the ASSERT.
    ASSERT_TRUE(QFile::link(elsewhere, f + QStringLiteral("/TARNEL_PLAYER")));
    env.set("TARNEL_RECORDINGS_DIR", f);
    EXPECT_EQ(get_recordings_dir(), f);
    EXPECT_TRUE(QFile::exists(elsewhere + QStringLiteral("/private.doc")));
    EXPECT_FALSE(QFileInfo::exists(f + QStringLiteral("/private.doc")));

    // a link to the current folder: nothing moved, nothing created
    const QString t = home.filePath(QStringLiteral("cur"));
    QDir().mkpath(t);
    QFile::link(t, home.filePath(QStringLiteral("self_link")));
    // Here source and target are the same folder under two names, so following the link would mean
    // moving a folder's entries onto themselves.
    _migrate_legacy_media_dir(t, home.filePath(QStringLiteral("self_link")));
    EXPECT_TRUE(QFileInfo(home.filePath(QStringLiteral("self_link"))).isSymLink());
}

TEST(AppConfigDir, SnapCommonWinsEvenOutsideSnap) {
    ScopedEnv env;
    env.unset("SNAP");
    env.set("SNAP_USER_COMMON", QStringLiteral("/snapcommon"));
    EXPECT_EQ(get_config_dir(), QStringLiteral("/snapcommon"));
    env.unset("SNAP_USER_COMMON");
    // With the variable gone, the answer is the one from the general paths module.
    EXPECT_EQ(get_config_dir(), paths::get_config_dir());
}

TEST(ResourceLookup, OrderOfCandidates) {
    QTemporaryDir root;
    const QString r = root.path();
    const QString platform_icon = r + QStringLiteral("/src/resources/icons/app.png");
    touch(r + QStringLiteral("/app.png"));
    // only in the program root
    EXPECT_EQ(resource_path_below(r, platform_icon, QStringLiteral("app.png"), true),
              r + QStringLiteral("/app.png"));
    // in both: the component's answer comes first
    touch(platform_icon);
    EXPECT_EQ(resource_path_below(r, platform_icon, QStringLiteral("app.png"), true),
              platform_icon);
    // in neither: the program-root path, although it does not exist
    EXPECT_EQ(resource_path_below(r, r + QStringLiteral("/src/resources/none.gif"),
                                  QStringLiteral("none.gif"), false),
              r + QStringLiteral("/none.gif"));
    // the real lookup finds the staged resources beside the test program
    EXPECT_TRUE(get_icon_path(QStringLiteral("app.png")).endsWith(QStringLiteral("app.png")));
}

} // namespace
