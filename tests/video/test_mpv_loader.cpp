// Locating and loading libmpv: each platform's rules with injected openers and environment,
// and the real system libmpv.
#include "support/scoped_env.h"
#include "video/mpv_api.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mpv_loader;

namespace {

// A non-null marker that is compared but not dereferenced, so the load rules can be tested without
// opening a library.
const MpvApi* const FAKE_API = reinterpret_cast<const MpvApi*>(0x1);

TEST(MpvLoader, WindowsPinsPathToTheDllFolderWhileOpening) {
    struct Case {
        std::optional<QString> path_before;
        bool opener_fails;
    };
    // PATH absent or present, crossed with an opener that succeeds or throws: the cleanup has to
    // be the same on all four ways out.
    for (const Case& c :
         {Case{std::nullopt, false}, Case{std::nullopt, true},
          Case{QStringLiteral("C:\\Tools"), false}, Case{QStringLiteral("C:\\Tools"), true}}) {
        SCOPED_TRACE(c.path_before.value_or(QStringLiteral("<absent>")).toStdString() +
                     (c.opener_fails ? " failing" : " ok"));
        Environment env{{QStringLiteral("HOME"), QStringLiteral("/h")}};
        if (c.path_before)
            env[QStringLiteral("PATH")] = *c.path_before;
        std::optional<QString> during;
        const LoadResult r = load(QStringLiteral("win32"), &env, [&]() -> const MpvApi* {
            const auto it = env.find(QStringLiteral("PATH"));
            // Looks PATH up with find, because operator[] would insert an empty entry and hide the
            // difference between absent and empty.
            during = it == env.end() ? std::nullopt : std::optional<QString>(it->second);
            if (c.opener_fails)
                throw LoadError(QStringLiteral("mpv-2.dll cannot be loaded"));
            return FAKE_API;
        });
        // While the opener runs, PATH is the DLL folder alone: with C:\Tools set before, that
        // folder is replaced, not extended.
        EXPECT_EQ(during, std::optional<QString>(bundled_dir()));
        EXPECT_EQ(bundled_dir(), DEV_DLL_DIR()); // not a packaged build
        // A PATH that was absent must be absent again afterwards, not left behind as an empty
        // entry.
        if (c.path_before)
            EXPECT_EQ(env[QStringLiteral("PATH")], *c.path_before);
        else
            EXPECT_EQ(env.count(QStringLiteral("PATH")), 0u);
        EXPECT_EQ(env[QStringLiteral("HOME")], QStringLiteral("/h"));
        // The opener's exception does not leave load: its message becomes the error and the api
        // pointer stays null. On success it is the other way round.
        if (c.opener_fails) {
            EXPECT_EQ(r.api, nullptr);
            EXPECT_EQ(r.error,
                      std::optional<QString>(QStringLiteral("mpv-2.dll cannot be loaded")));
        } else {
            EXPECT_EQ(r.api, FAKE_API);
            EXPECT_FALSE(r.error);
        }
    }
}

TEST(MpvLoader, WindowsDllDirAndEmptyMessages) {
    Environment env{{QStringLiteral("PATH"), QStringLiteral("C:\\Tools")}};
    std::optional<QString> during;
    const LoadResult r = load(
        QStringLiteral("win32"), &env,
        [&]() -> const MpvApi* {
            during = env[QStringLiteral("PATH")];
            // The message is empty, so load falls back to the second argument, the kind of error,
            // and the caller still gets a text to show.
            throw LoadError(QString(), QStringLiteral("FileNotFoundError"));
        },
        QStringLiteral("D:\\mpv"));
    // A folder passed as the last argument takes the place of bundled_dir().
    EXPECT_EQ(during, std::optional<QString>(QStringLiteral("D:\\mpv")));
    EXPECT_EQ(r.error, std::optional<QString>(QStringLiteral("FileNotFoundError"))); // the kind
    EXPECT_EQ(env[QStringLiteral("PATH")], QStringLiteral("C:\\Tools"));
}

TEST(MpvLoader, WindowsProcessEnvironmentIsRestored) {
    ScopedEnv scoped;
    scoped.set("PATH", QStringLiteral("/usr/bin:/bin"));
    QString during;
    // With a null environment load works on the process's own PATH, so the opener reads it back
    // through qEnvironmentVariable. The result is not needed here.
    load(
        QStringLiteral("win32"), nullptr,
        [&]() -> const MpvApi* {
            during = qEnvironmentVariable("PATH");
            return FAKE_API;
        },
        QStringLiteral("/opt/dlls"));
    EXPECT_EQ(during, QStringLiteral("/opt/dlls"));
    EXPECT_EQ(qEnvironmentVariable("PATH"), QStringLiteral("/usr/bin:/bin"));
}

TEST(MpvLoader, MacOpensOnlyThePinnedDylib) {
    // Missing file: the opener is never called.
    bool called = false;
    LoadResult r = load(
        QStringLiteral("darwin"), nullptr,
        [&]() -> const MpvApi* {
            called = true;
            return FAKE_API;
        },
        QStringLiteral("/opt/mpvlib"));
    EXPECT_FALSE(called);
    // The missing file is reported in the errno style, where 2 means no such file, with the full
    // path of the dylib that was expected.
    EXPECT_EQ(r.error, std::optional<QString>(QStringLiteral(
                           "[Errno 2] No such file or directory: '/opt/mpvlib/libmpv.2.dylib'")));

    QTemporaryDir dir;
    const QString dylib = QDir(dir.path()).filePath(DARWIN_DYLIB);
    // An empty file is enough: load needs the dylib to exist, and the injected opener does not
    // read it.
    QFile(dylib).open(QIODevice::WriteOnly);
    LibraryLookup earlier =
        install_library_lookup([](const QString& name) -> std::optional<QString> {
            return QStringLiteral("earlier:") + name;
        });
    // During the load "mpv" resolves to the pinned dylib while other names such as "z" still reach
    // the lookup installed before. Afterwards "mpv" goes there again, whether the opener returned
    // or threw.
    for (bool fails : {false, true}) {
        std::optional<QString> mpv_during, other_during;
        r = load(
            QStringLiteral("darwin"), nullptr,
            [&]() -> const MpvApi* {
                mpv_during = find_library(QStringLiteral("mpv"));
                other_during = find_library(QStringLiteral("z"));
                if (fails)
                    throw LoadError(QStringLiteral("not a Mach-O file"));
                return FAKE_API;
            },
            dir.path());
        EXPECT_EQ(mpv_during, std::optional<QString>(dylib));
        EXPECT_EQ(other_during, std::optional<QString>(QStringLiteral("earlier:z")));
        EXPECT_EQ(find_library(QStringLiteral("mpv")),
                  std::optional<QString>(QStringLiteral("earlier:mpv")));
        EXPECT_EQ(r.api, fails ? nullptr : FAKE_API);
        EXPECT_EQ(r.error, fails ? std::optional<QString>(QStringLiteral("not a Mach-O file"))
                                 : std::nullopt);
    }
    install_library_lookup(earlier);
}

TEST(MpvLoader, DarwinDylibPath) {
    // Inside an app bundle the dylib is in Frameworks, next to the MacOS folder of the executable;
    // with no executable folder the development folder is used.
    EXPECT_EQ(darwin_dylib_path(QStringLiteral("/Applications/X.app/Contents/MacOS")),
              QStringLiteral("/Applications/X.app/Contents/Frameworks/libmpv.2.dylib"));
    EXPECT_EQ(darwin_dylib_path(std::nullopt),
              QDir(DEV_DYLIB_DIR()).filePath(QStringLiteral("libmpv.2.dylib")));
}

TEST(MpvLoader, LinuxIgnoresDllDirAndReportsTheFailureAsText) {
    Environment env{{QStringLiteral("PATH"), QStringLiteral("/usr/bin")}};
    // The whole environment is compared, so a change to any variable would show, not just one to
    // PATH.
    const Environment before = env;
    const LoadResult r = load(
        QStringLiteral("linux"), &env,
        []() -> const MpvApi* {
            throw LoadError(QStringLiteral("libmpv.so.2: cannot open shared object file"));
        },
        QStringLiteral("/ignored"));
    EXPECT_EQ(env, before);
    EXPECT_EQ(r.api, nullptr);
    EXPECT_EQ(r.error, std::optional<QString>(
                           QStringLiteral("libmpv.so.2: cannot open shared object file")));
    const LoadResult ok = load(QStringLiteral("linux"), &env, [] { return FAKE_API; });
    EXPECT_EQ(ok.api, FAKE_API);
}

TEST(MpvLoader, VersionCheckNamesTheRequirementAndTheVersionFound) {
    // The version packs major into the high 16 bits and minor into the low ones. 1.108 is 65536 +
    // 108 = 65644 and just passes, 1.107 is 65643 and fails, and 2.0 is 131072, which passes
    // although its minor is 0.
    EXPECT_NO_THROW(check_client_api_version((1UL << 16) | 108));
    EXPECT_NO_THROW(check_client_api_version(2UL << 16));
    try {
        check_client_api_version((1UL << 16) | 107);
        // Reached when nothing was thrown; without it a check that accepts 1.107 would pass the
        // test unnoticed.
        FAIL();
    } catch (const LoadError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral(
                      "libmpv client API 1.108 (libmpv 0.33) or newer is required; found 1.107"));
    }
}

TEST(MpvLoader, TheSystemLibmpvLoadsAndAMissingOneIsReported) {
    ASSERT_NE(mpv_api(), nullptr);
    EXPECT_FALSE(MPV_LOAD_ERROR());
    EXPECT_GE(mpv_api()->client_api_version, MIN_CLIENT_API);
    // The lookup answers with the versioned file name, which is the one a runtime package installs
    // without the development files.
    EXPECT_EQ(default_library_lookup(QStringLiteral("mpv"), QStringLiteral("linux")),
              std::optional<QString>(QStringLiteral("libmpv.so.2")));

    // Goes through the real open_library with a name that does not exist, so the error text comes
    // from an actual failed open and must name the file.
    const LoadResult missing = load(QStringLiteral("linux"), nullptr, [] {
        return open_library({QStringLiteral("libmpv-not-here.so.9")});
    });
    ASSERT_TRUE(missing.error);
    EXPECT_TRUE(missing.error->contains(QStringLiteral("libmpv-not-here.so.9")))
        << missing.error->toStdString();

    LibraryLookup earlier = install_library_lookup([](const QString&) { return std::nullopt; });
    const LoadResult none = load(QStringLiteral("linux"));
    // The real lookup is put back before the assertions, because a failed ASSERT leaves the test
    // at once and would pass the empty lookup on to later tests.
    install_library_lookup(earlier);
    ASSERT_TRUE(none.error);
    EXPECT_TRUE(none.error->startsWith(QStringLiteral("libmpv was not found in the usual places")))
        << none.error->toStdString();
}

} // namespace
