// Native environment set-up, platform facts, sandbox detection and permission checks.
#include "platform/native.h"
#include "platform/paths.h"
#include "platform/permissions.h"
#include "support/fake_prompter.h"
#include "support/scoped_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Returns void because ASSERT_TRUE leaves a function with a plain return. Truncate drops old
// bytes, so the file holds exactly the given content. The destructor of f closes the file, which
// flushes the write before the caller looks at the disk.
void make_file(const QString& path, const QByteArray& content = "x") {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// Hidden is needed to see dot files such as .write_test, and System to see dangling links, which
// QDir otherwise leaves out. Sorting by name lets callers compare with a literal list. A folder
// that does not exist also gives an empty list, so an empty answer alone does not prove that the
// folder is there.
QStringList entries(const QString& dir) {
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// --- system theme and fixed answers ----------------------------------------------------------

TEST(SystemTheme, GtkThemeNamingDarkInAnyCase) {
    struct Case {
        const char* value; // nullptr: unset
        const char* expected;
    };
    // "Darkly" counts as dark, so the word is looked for anywhere in the value and not just after
    // a colon or a dash. A value that is set but empty and a variable that is unset both answer
    // light.
    for (const Case& c :
         {Case{"Adwaita:dark", "dark"}, Case{"Adwaita-DARK", "dark"}, Case{"Darkly", "dark"},
          Case{"Adwaita", "light"}, Case{"", "light"}, Case{nullptr, "light"}}) {
        ScopedEnv env;
        if (c.value)
            env.set("GTK_THEME", QString::fromUtf8(c.value));
        else
            env.unset("GTK_THEME");
        // The value goes into the failure text because the line number alone would not tell which
        // round failed.
        EXPECT_EQ(native::get_system_theme(), QLatin1String(c.expected))
            << (c.value ? c.value : "unset");
    }
}

TEST(NativePlaceholders, FixedAnswersChangeNothing) {
    // The snapshot holds every variable as a NAME=value text. Comparing it in full at the end
    // shows a change made by any call in between, whichever variable it touches.
    const QStringList before = QProcessEnvironment::systemEnvironment().toStringList();
    EXPECT_FALSE(native::register_url_scheme());
    EXPECT_FALSE(native::register_url_scheme(QStringLiteral("daneth")));
    // True is the answer even for a null id, so the id has no influence on it.
    EXPECT_TRUE(native::setup_single_instance(QStringLiteral("any.id")));
    EXPECT_TRUE(native::setup_single_instance(QString()));
    native::setup_mpv_library_path();
    // The empty optional is an operating system that could not be named; it has to be handled like
    // Linux, without a change. The direct call in the loop checks the Linux step apart from the
    // choice made by setup_environment.
    for (const OsName& os : {OsName(QStringLiteral("linux")), OsName(std::nullopt)}) {
        native::setup_environment(os);
        native::_setup_linux_environment();
    }
    EXPECT_EQ(QProcessEnvironment::systemEnvironment().toStringList(), before);
}

// --- macOS and Windows preparation -----------------------------------------------------------

TEST(MacEnvironment, FrameworksFolderGoesInFrontOnce) {
    QTemporaryDir tmp;
    const QString frameworks = tmp.filePath(QStringLiteral("Frameworks"));
    // The folder has to exist: a missing one leaves the variable alone, as the end of this test
    // shows.
    ASSERT_TRUE(QDir().mkpath(frameworks));
    ScopedEnv env;

    env.unset("DYLD_LIBRARY_PATH");
    native::_setup_macos_environment(frameworks);
    // An unset variable counts as empty text, but the separator is still written, so the result is
    // the folder, a colon and nothing after it.
    EXPECT_EQ(qEnvironmentVariable("DYLD_LIBRARY_PATH"), frameworks + QLatin1Char(':'));
    // The second call finds the folder in the value and adds nothing. Without that check the
    // variable would grow with each call.
    native::_setup_macos_environment(frameworks);
    EXPECT_EQ(qEnvironmentVariable("DYLD_LIBRARY_PATH"), frameworks + QLatin1Char(':'));

    env.set("DYLD_LIBRARY_PATH", QStringLiteral("/opt/lib"));
    native::_setup_macos_environment(frameworks);
    // The folder goes in front, so libraries in it are found before those of the same name in
    // /opt/lib.
    EXPECT_EQ(qEnvironmentVariable("DYLD_LIBRARY_PATH"), frameworks + QStringLiteral(":/opt/lib"));

    // A plain text search: a longer entry holding the folder's path counts as present.
    const QString longer = QStringLiteral("/opt:") + frameworks + QStringLiteral("-old");
    env.set("DYLD_LIBRARY_PATH", longer);
    native::_setup_macos_environment(frameworks);
    EXPECT_EQ(qEnvironmentVariable("DYLD_LIBRARY_PATH"), longer);

    // No folder, no change; the default folder does not exist in the build tree.
    env.unset("DYLD_LIBRARY_PATH");
    native::_setup_macos_environment(tmp.filePath(QStringLiteral("missing")));
    native::_setup_macos_environment();
    // The check is for being set, not for being empty: a variable set to empty text would also
    // count as a change.
    EXPECT_FALSE(qEnvironmentVariableIsSet("DYLD_LIBRARY_PATH"));
    EXPECT_EQ(native::_mac_frameworks_dir(),
              QDir(paths::program_root()).filePath(QStringLiteral("platforms/macos/frameworks")));
}

TEST(WindowsEnvironment, DpiAwarenessThenTheLibraryFolder) {
    QTemporaryDir tmp;
    const QString mpv = tmp.filePath(QStringLiteral("mpv"));
    ASSERT_TRUE(QDir().mkpath(mpv));
    ScopedEnv env;
    env.set("PATH", QStringLiteral("C:\\Windows"));

    // Both callbacks write to one list, so a comparison checks the order of the calls as well as
    // their arguments. They capture the list by reference, which is why later stages clear it
    // instead of making a new one.
    QStringList calls;
    native::WindowsEnvironmentGlue glue;
    glue.set_process_dpi_awareness = [&](int v) { calls << QStringLiteral("dpi %1").arg(v); };
    glue.add_dll_directory = [&](const QString& folder) {
        calls << QStringLiteral("add ") + folder;
    };
    native::_setup_windows_environment(glue, mpv);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("dpi 2"), QStringLiteral("add ") + mpv}));
    // With a DLL-folder call at hand PATH stays as it was: the two ways of making the folder known
    // are alternatives.
    EXPECT_EQ(qEnvironmentVariable("PATH"), QStringLiteral("C:\\Windows"));

    // No DLL-folder call, and a failing DPI call: the folder goes in front of PATH.
    calls.clear();
    native::WindowsEnvironmentGlue old;
    // The other callback of this glue is left empty, and that selects the PATH way. The exception
    // thrown here has to be swallowed, because the folder step after it must still run.
    old.set_process_dpi_awareness = [&](int) {
        calls << QStringLiteral("dpi");
        throw std::runtime_error("no shcore");
    };
    native::_setup_windows_environment(old, mpv);
    EXPECT_EQ(calls, QStringList{QStringLiteral("dpi")});
    // The separator is a semicolon on any system, since the value built is a Windows PATH; the
    // list separator of the system running the test plays no part.
    EXPECT_EQ(qEnvironmentVariable("PATH"), mpv + QStringLiteral(";C:\\Windows"));
    // An unset PATH is treated as empty text, so the result is the folder with a semicolon behind
    // it.
    env.unset("PATH");
    native::_setup_windows_environment(old, mpv);
    EXPECT_EQ(qEnvironmentVariable("PATH"), mpv + QLatin1Char(';'));

    // A missing folder stops after the DPI call.
    calls.clear();
    // PATH is put back to a known value because the stage before left the mpv folder in it, and an
    // unchanged PATH could not be told from a changed one.
    env.set("PATH", QStringLiteral("C:\\Windows"));
    native::_setup_windows_environment(glue, tmp.filePath(QStringLiteral("none")));
    EXPECT_EQ(calls, QStringList{QStringLiteral("dpi 2")});
    EXPECT_EQ(qEnvironmentVariable("PATH"), QStringLiteral("C:\\Windows"));

    // A failing DLL-folder call is not swallowed.
    native::WindowsEnvironmentGlue refusing;
    // No DPI callback is set here, so an absent one must be tolerated, and the runtime_error can
    // come from the folder step alone.
    refusing.add_dll_directory = [](const QString&) { throw std::runtime_error("refused"); };
    EXPECT_THROW(native::_setup_windows_environment(refusing, mpv), std::runtime_error);

    EXPECT_EQ(native::_windows_mpv_dir(),
              QDir(paths::program_root()).filePath(QStringLiteral("platforms/windows/mpv")));
}

// --- window icon -----------------------------------------------------------------------------

TEST(AppIcon, SetFromTheIconsFolderOnlyWhenTheFileExists) {
    QTemporaryDir tmp;
    // A QWidget can only be made once a QApplication exists, so the test program has to create one
    // before this body runs.
    QWidget window;
    native::set_app_icon(&window, tmp.path()); // no app.png
    EXPECT_TRUE(window.windowIcon().isNull());

    QImage image(16, 16, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is filled before being saved. What it shows does
    // not matter; the file name app.png does.
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(tmp.filePath(QStringLiteral("app.png"))));
    native::set_app_icon(&window, tmp.path());
    ASSERT_FALSE(window.windowIcon().isNull());
    // Copies of an icon share its cache key, while an icon built anew gets another one. An equal
    // key later therefore proves that the icon was not set again, which a mere null check could
    // not show.
    const qint64 key = window.windowIcon().cacheKey();

    native::set_app_icon(&window, tmp.filePath(QStringLiteral("empty"))); // leaves it unchanged
    EXPECT_EQ(window.windowIcon().cacheKey(), key);

    // The program's own resource folder holds the icon.
    QWidget other;
    native::set_app_icon(&other);
    EXPECT_FALSE(other.windowIcon().isNull());
    // A null window must be accepted even though the default icon file exists, so the missing-file
    // path cannot be what handles it.
    EXPECT_NO_THROW(native::set_app_icon(nullptr));
}

// --- sandbox ---------------------------------------------------------------------------------

TEST(Sandbox, SnapBeforeFlatpakAndEmptyMeansUnset) {
    struct Case {
        const char* snap;
        const char* flatpak;
        const char* expected;
    };
    // The first row sets both variables and snap wins, so the order of the checks matters. The
    // last row sets SNAP to empty text and falls through to FLATPAK_ID; a check for mere presence
    // would answer snap there.
    for (const Case& c : {Case{"/snap/x/1", "com.x", "snap"}, Case{nullptr, "com.x", "flatpak"},
                          Case{"/snap/x/1", nullptr, "snap"}, Case{nullptr, nullptr, "none"},
                          Case{"", "", "none"}, Case{"", "com.x", "flatpak"}}) {
        ScopedEnv env;
        // Both variables are set or unset in each round, because the test process may itself run
        // in a snap or Flatpak and inherit them.
        c.snap ? env.set("SNAP", QString::fromUtf8(c.snap)) : env.unset("SNAP");
        c.flatpak ? env.set("FLATPAK_ID", QString::fromUtf8(c.flatpak)) : env.unset("FLATPAK_ID");
        EXPECT_EQ(permissions::get_sandbox_type(), QLatin1String(c.expected));
        // The two functions must agree: sandboxed is true exactly when the type is something other
        // than none.
        EXPECT_EQ(permissions::is_sandboxed(), QLatin1String(c.expected) != QLatin1String("none"));
    }
}

// --- writable checks -------------------------------------------------------------------------

class WritableTest : public ::testing::Test {
protected:
    // Only joins the path and creates nothing, so a test can name places that must not exist yet.
    QString at(const QString& rest) const { return tmp.filePath(rest); }
    // Each test gets its own fixture object and with it a new empty folder, which is removed with
    // its content at the end.
    QTemporaryDir tmp;
};

TEST_F(WritableTest, MissingFolderIsCreatedAndNoProbeRemains) {
    // Three levels are missing, so the check has to create the parents as well and not just the
    // last folder.
    const QString folder = at(QStringLiteral("a/b/c"));
    EXPECT_TRUE(permissions::check_directory_writable(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // The check writes a hidden file named .write_test. The listing includes hidden entries, so a
    // probe left behind would show here.
    EXPECT_TRUE(entries(folder).isEmpty());
}

TEST_F(WritableTest, ExistingProbeIsOverwrittenAndDeleted) {
    // This is the probe's own name: a file that already has it is overwritten and lost. The second
    // file shows that nothing else in the folder is touched.
    make_file(at(QStringLiteral(".write_test")), "old content");
    make_file(at(QStringLiteral("keep.txt")), "mine");
    EXPECT_TRUE(permissions::check_directory_writable(tmp.path()));
    EXPECT_EQ(entries(tmp.path()), QStringList{QStringLiteral("keep.txt")});
}

TEST_F(WritableTest, UnwritablePlacesAnswerFalse) {
    make_file(at(QStringLiteral("file")), "data");
    // Below a regular file nothing can be created or written.
    EXPECT_FALSE(permissions::check_directory_writable(at(QStringLiteral("file/sub"))));
    EXPECT_FALSE(permissions::ensure_directory(at(QStringLiteral("file/sub/deeper"))));
    // A regular file is no folder to write into; it keeps its content.
    EXPECT_FALSE(permissions::check_directory_writable(at(QStringLiteral("file"))));
    // The path exists but is no folder, so mere existence is not enough for a true answer.
    EXPECT_FALSE(permissions::ensure_directory(at(QStringLiteral("file"))));
    // Reading the content back proves that the failed checks did not truncate or replace the file.
    QFile f(at(QStringLiteral("file")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("data"));
    // A folder in the probe's place cannot be written as a file; it stays.
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("d/.write_test"))));
    // The folder d itself is writable; only opening the probe fails. The answer thus depends on a
    // real write and not on permission bits.
    EXPECT_FALSE(permissions::check_directory_writable(at(QStringLiteral("d"))));
    EXPECT_TRUE(QFileInfo(at(QStringLiteral("d/.write_test"))).isDir());
    // A dangling link where the folder should be.
    ASSERT_TRUE(QFile::link(at(QStringLiteral("gone")), at(QStringLiteral("dangling"))));
    EXPECT_FALSE(permissions::check_directory_writable(at(QStringLiteral("dangling"))));
    // The full listing shows that the failed checks left nothing behind. In particular no folder
    // named gone was made through the dangling link.
    EXPECT_EQ(entries(tmp.path()), (QStringList{QStringLiteral("d"), QStringLiteral("dangling"),
                                                QStringLiteral("file")}));
}

TEST_F(WritableTest, EnsureDirectoryOnAnExistingFolderChangesNothing) {
    make_file(at(QStringLiteral("x.txt")));
    EXPECT_TRUE(permissions::ensure_directory(tmp.path()));
    EXPECT_EQ(entries(tmp.path()), QStringList{QStringLiteral("x.txt")});
    // Two missing levels again: like the writable check, this creates parents too.
    EXPECT_TRUE(permissions::ensure_directory(at(QStringLiteral("new/one"))));
    EXPECT_TRUE(QFileInfo(at(QStringLiteral("new/one"))).isDir());
}

// --- folder chooser and bookmarks ------------------------------------------------------------

TEST(RequestFileAccess, AnswersTheChosenFolderOrNothing) {
    FakePrompter fake;
    // Declared after the fake and so destroyed before it, which means that the fake outlives its
    // installation.
    FakePrompter::Installed installed(fake);
    // No answer has been queued, which the fake treats as a cancelled dialog; the caller gets an
    // empty optional and not an empty path.
    EXPECT_EQ(permissions::request_file_access(), std::nullopt); // cancelled
    const auto* call = fake.last(QStringLiteral("get_existing_directory"));
    // Has to be an ASSERT, because the pointer is dereferenced in the next lines.
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->title, QStringLiteral("Select a folder"));
    // Without arguments the dialog starts in the home folder and carries a default title.
    EXPECT_EQ(call->text, QDir::homePath());

    fake.file_answers.push_back(QStringLiteral("/media/usb/Videos"));
    QWidget parent;
    EXPECT_EQ(permissions::request_file_access(&parent, QStringLiteral("Choose recordings")),
              QStringLiteral("/media/usb/Videos"));
    // The record is looked up anew, since the pointer above was taken before the second request
    // was made.
    EXPECT_EQ(fake.last(QStringLiteral("get_existing_directory"))->title,
              QStringLiteral("Choose recordings"));
}

TEST(SecurityBookmarks, NoneOutsideMacSandboxes) {
    // Saving and restoring answer nothing for real and for empty input alike, and do not throw, so
    // a caller has to treat a missing bookmark as a normal case.
    EXPECT_EQ(permissions::save_security_bookmark(QStringLiteral("/home/u")), std::nullopt);
    EXPECT_EQ(permissions::save_security_bookmark(QString()), std::nullopt);
    EXPECT_EQ(permissions::restore_security_bookmark(QByteArray("bookmark")), std::nullopt);
    EXPECT_EQ(permissions::restore_security_bookmark(QByteArray()), std::nullopt);
}

// --- records of facts ------------------------------------------------------------------------

class FactsTest : public ::testing::Test {
protected:
    // Paths, sandbox type and theme are worked out from the environment. Unsetting these variables
    // and pointing HOME at a temporary folder keeps the answers the same on each machine, and
    // keeps the folders created by the status check out of the real home.
    void SetUp() override {
        for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                              "XDG_VIDEOS_DIR", "XDG_PICTURES_DIR", "SNAP", "SNAP_USER_COMMON",
                              "SNAP_USER_DATA", "FLATPAK_ID", "GTK_THEME"})
            env.unset(v);
        env.set("HOME", home.path());
    }
    // An ordered_json keeps the order of insertion, so comparing these names checks the order of
    // the record too. The plain json type would sort them.
    static std::vector<std::string> keys(const nlohmann::ordered_json& j) {
        std::vector<std::string> k;
        for (const auto& [key, value] : j.items())
            k.push_back(key);
        return k;
    }
    // Declared before env and so destroyed after it: the folder that HOME names is still there
    // while the environment object goes away.
    QTemporaryDir home;
    ScopedEnv env;
};

TEST_F(FactsTest, PermissionStatusCreatesMissingFoldersAndReportsEach) {
    const QString cache = paths::get_cache_dir();
    // The folder must be missing at first, or finding it later would not prove that the status
    // call created it.
    ASSERT_FALSE(QFileInfo::exists(cache));
    // The screenshots folder cannot exist: its parent is a regular file.
    make_file(QDir(home.path()).filePath(QStringLiteral("pics")));
    env.set("XDG_PICTURES_DIR", QDir(home.path()).filePath(QStringLiteral("pics")));

    const auto status = permissions::get_permission_status();
    EXPECT_EQ(keys(status),
              (std::vector<std::string>{"sandbox_type", "config_dir", "cache_dir", "recordings_dir",
                                        "screenshots_dir", "log_dir"}));
    EXPECT_EQ(status["sandbox_type"], "none");
    EXPECT_EQ(status["config_dir"], true);
    EXPECT_EQ(status["cache_dir"], true);
    EXPECT_EQ(status["recordings_dir"], true);
    // One folder that fails makes its own entry false and no more: log_dir, which comes after it
    // in the record, is still checked and true.
    EXPECT_EQ(status["screenshots_dir"], false);
    EXPECT_EQ(status["log_dir"], true);
    EXPECT_TRUE(QFileInfo(cache).isDir());
    EXPECT_TRUE(entries(cache).isEmpty());

    env.set("SNAP", QStringLiteral("/snap/x/1"));
    env.set("SNAP_USER_DATA", QDir(home.path()).filePath(QStringLiteral("snapdata")));
    // The same process answered none above and answers snap now, so the sandbox type is not kept
    // from the first call.
    EXPECT_EQ(permissions::get_permission_status()["sandbox_type"], "snap");
}

TEST_F(FactsTest, PlatformInfoIsComputedAtEachCall) {
    auto info = native::get_platform_info();
    EXPECT_EQ(keys(info), (std::vector<std::string>{"platform", "runtime_version", "frozen", "snap",
                                                    "flatpak", "sandbox", "theme", "config_dir",
                                                    "recordings_dir", "screenshots_dir"}));
    EXPECT_EQ(info["platform"], "linux");
    EXPECT_EQ(info["runtime_version"], native::RUNTIME_VERSION.toStdString());
    EXPECT_FALSE(native::RUNTIME_VERSION.isEmpty());
    // Compared with the function and not with a fixed value, as the answer depends on how the
    // program was built.
    EXPECT_EQ(info["frozen"], paths::is_frozen());
    EXPECT_EQ(info["snap"], false);
    EXPECT_EQ(info["flatpak"], false);
    EXPECT_EQ(info["sandbox"], "none");
    EXPECT_EQ(info["theme"], "light");
    // The expected paths come from the path functions under the same environment. This checks that
    // the record passes them on, not where the folders lie.
    EXPECT_EQ(info["config_dir"], paths::get_config_dir().toStdString());
    EXPECT_EQ(info["recordings_dir"], paths::get_recordings_dir().toStdString());
    EXPECT_EQ(info["screenshots_dir"], paths::get_screenshots_dir().toStdString());
    // Reading the facts creates nothing.
    EXPECT_TRUE(entries(home.path()).isEmpty());

    // Both variables change between two calls in one process; an answer cached at the first call
    // would fail the checks below.
    env.set("GTK_THEME", QStringLiteral("Adwaita:dark"));
    env.set("FLATPAK_ID", QStringLiteral("com.x"));
    info = native::get_platform_info();
    EXPECT_EQ(info["theme"], "dark");
    EXPECT_EQ(info["flatpak"], true);
    EXPECT_EQ(info["sandbox"], "flatpak");
    EXPECT_EQ(info["config_dir"], paths::get_config_dir().toStdString());
}

} // namespace
