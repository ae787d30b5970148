/*
 * Checks which folder the paths functions choose for a given set of environment variables and a
 * system name. The table test runs in a fixture that clears those variables and points HOME at a
 * temporary folder, so expected values are written with "~" and expanded at run time. Windows and
 * macOS rules can be checked on another machine because the folder lookup, the environment, the
 * separator and the home provider are passed in. The last test works on the disk: it creates the
 * folders, then blocks one of them and looks for the printed warning.
 */
#include "platform/paths.h"
#include "support/scoped_env.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every folder variable the rules read, cleared, with HOME at a temporary folder.
class PathsTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture. A variable left over from a desktop, Snap or Flatpak
    // session would change which rule applies, and the rows would then fail for reasons outside
    // the code.
    void SetUp() override {
        for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                              "XDG_VIDEOS_DIR", "XDG_PICTURES_DIR", "XDG_DOCUMENTS_DIR", "SNAP",
                              "SNAP_USER_COMMON", "SNAP_USER_DATA", "FLATPAK_ID", "LOCALAPPDATA"})
            env.unset(v);
        env.set("HOME", home.path());
    }
    QString h(const QString& rest) const { return home.path() + rest; }

    // Declared before env, so it is destroyed after it: the temporary folder still exists while
    // env is being torn down.
    QTemporaryDir home;
    ScopedEnv env;
};

// One row of the rules table: set vars, call fn with os, compare with expected. A plain function
// pointer is enough because the folder getters share one signature.
struct FolderCase {
    const char* label;
    std::vector<std::pair<const char*, const char*>> vars; // "~" in a value is the home folder
    QString (*fn)(const OsName&);
    const char* os; // nullptr: the running system
    const char* expected;
};

// Needed because the temporary home is known only at run time while the rows are literals. Only a
// leading "~" is replaced: with home /tmp/a, "~/Videos" becomes "/tmp/a/Videos", while "/x/data"
// comes back unchanged.
QString expand(const QString& home, const char* text) {
    QString s = QString::fromUtf8(text);
    if (s.startsWith(QLatin1Char('~')))
        s = home + s.mid(1);
    return s;
}

TEST_F(PathsTest, FolderRulesTable) {
    // Rows with nullptr expect the Linux rules, so they hold when the tests run on Linux. Outside
    // Snap and Flatpak the config folder follows XDG_DATA_HOME and ignores XDG_CONFIG_HOME; under
    // Flatpak it follows XDG_CONFIG_HOME.
    const std::vector<FolderCase> cases = {
        {"plain linux config", {}, paths::get_config_dir, nullptr, "~/.local/share/TarnelPlayer"},
        {"config ignores XDG_CONFIG_HOME",
         {{"XDG_CONFIG_HOME", "/x/conf"}},
         paths::get_config_dir,
         nullptr,
         "~/.local/share/TarnelPlayer"},
        {"config under XDG_DATA_HOME",
         {{"XDG_DATA_HOME", "/x/data"}},
         paths::get_config_dir,
         nullptr,
         "/x/data/TarnelPlayer"},
        {"empty system name is linux",
         {},
         paths::get_config_dir,
         "",
         "~/.local/share/TarnelPlayer"},
        {"data is config",
         {{"XDG_DATA_HOME", "/d"}},
         paths::get_data_dir,
         nullptr,
         "/d/TarnelPlayer"},
        {"cache", {}, paths::get_cache_dir, nullptr, "~/.cache/TarnelPlayer"},
        {"cache XDG", {{"XDG_CACHE_HOME", "/c"}}, paths::get_cache_dir, nullptr, "/c/TarnelPlayer"},
        {"logs follow config",
         {{"XDG_DATA_HOME", "/d"}},
         paths::get_log_dir,
         nullptr,
         "/d/TarnelPlayer/logs"},
        {"recordings", {}, paths::get_recordings_dir, nullptr, "~/Videos/Daneth Player"},
        {"recordings XDG gets its own folder",
         {{"XDG_VIDEOS_DIR", "/v"}},
         paths::get_recordings_dir,
         nullptr,
         "/v/Daneth Player"},
        {"screenshots XDG",
         {{"XDG_PICTURES_DIR", "/p"}},
         paths::get_screenshots_dir,
         nullptr,
         "/p/Daneth Player"},
        {"documents XDG is the folder itself",
         {{"XDG_DOCUMENTS_DIR", "/docs"}},
         paths::get_documents_dir,
         nullptr,
         "/docs"},
        {"documents default", {}, paths::get_documents_dir, nullptr, "~/Documents"},
        // Snap is tested before Flatpak
        {"snap common",
         {{"SNAP", "/snap/x"}, {"SNAP_USER_COMMON", "/sc"}, {"FLATPAK_ID", "f"}},
         paths::get_config_dir,
         nullptr,
         "/sc"},
        {"snap user data when common empty",
         {{"SNAP", "/snap/x"}, {"SNAP_USER_COMMON", ""}, {"SNAP_USER_DATA", "/sd"}},
         paths::get_config_dir,
         nullptr,
         "/sd"},
        {"snap logs",
         {{"SNAP", "/snap/x"}, {"SNAP_USER_DATA", "/sd"}},
         paths::get_log_dir,
         nullptr,
         "/sd/logs"},
        {"snap cache without user data falls through",
         {{"SNAP", "/snap/x"}, {"SNAP_USER_COMMON", "/sc"}},
         paths::get_cache_dir,
         nullptr,
         "~/.cache/TarnelPlayer"},
        {"snap cache",
         {{"SNAP", "/snap/x"}, {"SNAP_USER_DATA", "/sd"}},
         paths::get_cache_dir,
         nullptr,
         "/sd/cache"},
        {"snap without folders takes flatpak",
         {{"SNAP", "/snap/x"}, {"FLATPAK_ID", "f"}},
         paths::get_config_dir,
         nullptr,
         "~/.config/TarnelPlayer"},
        {"flatpak config under XDG_CONFIG_HOME",
         {{"FLATPAK_ID", "f"}, {"XDG_CONFIG_HOME", "/fc"}},
         paths::get_config_dir,
         nullptr,
         "/fc/TarnelPlayer"},
        {"flatpak logs",
         {{"FLATPAK_ID", "f"}},
         paths::get_log_dir,
         nullptr,
         "~/.config/TarnelPlayer/logs"},
        // other systems' rules on any machine
        {"darwin config",
         {},
         paths::get_config_dir,
         "darwin",
         "~/Library/Application Support/Daneth Player"},
        {"darwin cache", {}, paths::get_cache_dir, "darwin", "~/Library/Caches/Daneth Player"},
        {"darwin logs", {}, paths::get_log_dir, "darwin", "~/Library/Logs/Daneth Player"},
        {"darwin recordings", {}, paths::get_recordings_dir, "darwin", "~/Movies/Daneth Player"},
        {"Darwin in capitals is linux",
         {},
         paths::get_config_dir,
         "Darwin",
         "~/.local/share/TarnelPlayer"},
    };
    for (const auto& c : cases) {
        // A new object for each row keeps its variables from reaching the next one: "documents
        // default" expects ~/Documents right after a row that set XDG_DOCUMENTS_DIR.
        ScopedEnv local;
        for (const auto& [k, v] : c.vars)
            local.set(k, expand(home.path(), v));
        // nullptr and "" are different inputs: the first gives no system name at all, the second a
        // name that is present but empty, which must be treated as Linux.
        const OsName os = c.os ? OsName(QString::fromUtf8(c.os)) : std::nullopt;
        EXPECT_EQ(c.fn(os), expand(home.path(), c.expected)) << c.label;
    }
}

// The failing lookup forces the fallbacks. Data goes under LOCALAPPDATA, or under
// home\AppData\Local when that is empty; videos go under home even though LOCALAPPDATA is set;
// documents get no player folder of their own.
TEST(WindowsDir, FallbacksTable) {
    auto failing = [](const QString&) -> std::optional<QString> { return std::nullopt; };
    auto env_with = [](QString value) {
        return [value](const QString& name) {
            return name == QLatin1String("LOCALAPPDATA") ? value : QString();
        };
    };
    // The separator is an argument, so backslash paths can be expected on a system that uses
    // slashes.
    const QChar bs = QLatin1Char('\\');
    const QString home = QStringLiteral("C:\\U");
    EXPECT_EQ(paths::windows_dir(QStringLiteral("data"), failing, env_with(QStringLiteral("D:\\L")),
                                 home, bs),
              QStringLiteral("D:\\L\\Daneth Player"));
    EXPECT_EQ(paths::windows_dir(QStringLiteral("data"), failing, env_with(QString()), home, bs),
              QStringLiteral("C:\\U\\AppData\\Local\\Daneth Player"));
    EXPECT_EQ(paths::windows_dir(QStringLiteral("videos"), failing,
                                 env_with(QStringLiteral("D:\\L")), home, bs),
              QStringLiteral("C:\\U\\Videos\\Daneth Player"));
    EXPECT_EQ(
        paths::windows_dir(QStringLiteral("documents"), failing, env_with(QString()), home, bs),
        QStringLiteral("C:\\U\\Documents"));
    // Here the lookup has an answer, so it wins over the home folder: pictures becomes E:\Pics
    // plus the player folder.
    auto known = [](const QString& kind) -> std::optional<QString> {
        return kind == QLatin1String("pictures") ? QStringLiteral("E:\\Pics") : QString();
    };
    EXPECT_EQ(paths::windows_dir(QStringLiteral("pictures"), known, env_with(QString()), home, bs),
              QStringLiteral("E:\\Pics\\Daneth Player"));
}

TEST(UserHome, DarwinProviderOnlyWhenAbsolute) {
    const QString home = QDir::homePath();
    EXPECT_EQ(
        paths::get_user_home(QStringLiteral("darwin"),
                             [] { return std::optional<QString>(QStringLiteral("/Users/a")); }),
        QStringLiteral("/Users/a"));
    // Three answers that must be refused in favour of the normal home folder: a relative path, a
    // value that is present but empty, and no value.
    for (auto provider : std::vector<paths::PasswordHome>{
             [] { return std::optional<QString>(QStringLiteral("rel/x")); },
             [] { return std::optional<QString>(QString()); },
             [] { return std::optional<QString>(); }})
        EXPECT_EQ(paths::get_user_home(QStringLiteral("darwin"), provider), home);
    EXPECT_EQ(paths::get_user_home(), home);
}

TEST_F(PathsTest, EnsureDirectoriesCreatesAndReportsFailures) {
    auto dirs = paths::ensure_directories();
    // Stops the test here on a wrong size, since indexes 0 and 4 are read next.
    ASSERT_EQ(dirs.size(), 5);
    EXPECT_EQ(dirs[0].first, QStringLiteral("config"));
    EXPECT_EQ(dirs[4].first, QStringLiteral("logs"));
    for (const auto& d : dirs)
        EXPECT_TRUE(QDir(d.second).exists()) << d.second.toStdString();

    // A folder that cannot be created (its parent is a regular file) is reported, not fatal.
    QFile blocker(h(QStringLiteral("/blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The cache folder now resolves to blocker/TarnelPlayer, and no folder can be made below a
    // regular file, whatever the user's rights.
    env.set("XDG_CACHE_HOME", h(QStringLiteral("/blocker")));
    // Capture starts only now, so the text holds the output of the second call alone.
    testing::internal::CaptureStdout();
    dirs = paths::ensure_directories();
    const std::string out = testing::internal::GetCapturedStdout();
    // The match ends at the colon because the reason after it is not fixed by this test.
    EXPECT_NE(out.find("Warning: Could not create cache directory " +
                       h(QStringLiteral("/blocker/TarnelPlayer")).toStdString() + ": "),
              std::string::npos)
        << out;
    EXPECT_TRUE(QDir(dirs[4].second).exists());
}

} // namespace
