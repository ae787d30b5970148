// Starts the real program under the X server, finds its window and closes it like a window
// manager would (WM_DELETE_WINDOW), then checks how the process ended.
#include "support/program_run.h"
#include "support/test_paths.h"
#include "support/x_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using program_run::ProgramRun;
using program_run::run_and_close;

class ProgramSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_OR_FAIL_IN_CI(x_server::missing_display());
        env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("DANETH_DEBUG"), QStringLiteral("1"));
        env.insert(QStringLiteral("HTTPS_PROXY"), QStringLiteral("http://u:p@127.0.0.1:9"));
    }
    QTemporaryDir home;
    QProcessEnvironment env;
};

TEST_F(ProgramSmoke, StartsShowsItsWindowAndQuitsCleanly) {
    // a damaged configuration file must not stop the start
    QDir().mkpath(home.path() + QStringLiteral("/.local/share/TarnelPlayer"));
    QFile cfg(home.path() + QStringLiteral("/.local/share/TarnelPlayer/config.json"));
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    cfg.write("{\"language\": [");
    cfg.close();
    const ProgramRun r = run_and_close("Daneth Player", env);
    EXPECT_TRUE(r.window_seen);
    EXPECT_EQ(r.exit_code, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("[DEBUG] [STARTUP]  language \"en\"")) << r.out.toStdString();
}

// The early read of config.json runs beside the application object's construction. Forced to
// end first, its thread still there, it has made no object of the toolkit: the application is
// made on the main thread, which stays the toolkit's, and the window comes up with the read's
// language.
TEST_F(ProgramSmoke, TheEarlyReadEndingFirstLeavesTheMainThreadTheToolkits) {
    QDir().mkpath(home.path() + QStringLiteral("/.local/share/TarnelPlayer"));
    QFile cfg(home.path() + QStringLiteral("/.local/share/TarnelPlayer/config.json"));
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    cfg.write("{\"language\": \"xx\", \"theme\": \"dark\"}");
    cfg.close();
    const ProgramRun r = run_and_close(
        "Daneth Player", env, test_paths::build_dir() + QStringLiteral("/start_order_probe"));
    EXPECT_TRUE(r.window_seen);
    EXPECT_EQ(r.exit_code, 0) << r.err.right(2000).toStdString();
    EXPECT_TRUE(r.out.contains("[DEBUG] [STARTUP]  language \"xx\"")) << r.out.toStdString();
    for (const char* warning :
         {"QApplication was not created in the main() thread", "in a different thread",
          "can only be used with threads started with QThread",
          "cannot be started from another thread"})
        EXPECT_FALSE(r.err.contains(warning)) << warning << "\n" << r.err.toStdString();
}

TEST_F(ProgramSmoke, MissingLibmpvShowsTheReportAndExitsWithOne) {
    // libmpv names that resolve to a library that is not libmpv
    const QString zlib = test_paths::shared_library_file("libz.so.1");
    ASSERT_FALSE(zlib.isEmpty());
    QTemporaryDir libs;
    for (const char* name : {"libmpv.so.2", "libmpv.so.1", "libmpv.so"})
        ASSERT_TRUE(QFile::copy(zlib, libs.filePath(QString::fromLatin1(name))));
    env.insert(QStringLiteral("LD_LIBRARY_PATH"), libs.path());
    const ProgramRun r = run_and_close("Installation Problem", env);
    EXPECT_TRUE(r.window_seen);
    EXPECT_EQ(r.exit_code, 1);
}

// A stored volume libmpv would refuse (a hand edit of config.json, an imported file) never
// stops the start: it is held to the slider's range, and a value that is no number gives the
// default. The volume the player then reports is what is stored at the close.
TEST_F(ProgramSmoke, AStoredVolumeOutsideTheSlidersRangeStartsTheProgram) {
    const struct {
        const char* stored;
        double played;
    } cases[] = {{"1500", 200.0}, {"-5", 0.0}, {"1e9", 200.0}, {"\"x\"", 100.0}};
    const QString folder = home.path() + QStringLiteral("/.local/share/TarnelPlayer");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile cfg(folder + QStringLiteral("/config.json"));
        ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
        cfg.write(QByteArray("{\"volume\": ") + c.stored + "}");
        cfg.close();
        const ProgramRun r = run_and_close("Daneth Player", env, test_paths::program(), 1500);
        EXPECT_TRUE(r.window_seen);
        EXPECT_TRUE(r.alive_after_linger);
        EXPECT_EQ(r.exit_code, 0) << r.err.right(2000).toStdString();
        ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
        const QJsonValue saved =
            QJsonDocument::fromJson(cfg.readAll()).object().value(QStringLiteral("volume"));
        cfg.close();
        EXPECT_EQ(saved.toDouble(-1.0), c.played);
    }
}

// The installed copy, started through the link in bin/, finds its resources and translations
// under the prefix; the desktop file has the name start-up gives and names the installed icon.
TEST_F(ProgramSmoke, InstalledCopyFindsItsFilesUnderThePrefix) {
    QTemporaryDir prefix;
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(CMAKE_COMMAND),
                  {QStringLiteral("--install"), test_paths::build_dir(), QStringLiteral("--prefix"),
                   prefix.path()});
    ASSERT_TRUE(install.waitForFinished(60000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();

    const QDir root(prefix.path());
    const QFileInfo link(root.filePath(QStringLiteral("bin/daneth-player")));
    ASSERT_TRUE(link.isSymLink());
    EXPECT_EQ(QFileInfo(link.symLinkTarget()).canonicalFilePath(),
              QFileInfo(root.filePath(QStringLiteral("lib/daneth-player/daneth-player")))
                  .canonicalFilePath());
    for (const char* file : {"lib/daneth-player/src/resources/icons/app.png",
                             "lib/daneth-player/src/resources/watermark.gif",
                             "lib/daneth-player/translations/daneth_de.qm",
                             "share/icons/hicolor/256x256/apps/daneth-player.png"})
        EXPECT_TRUE(QFileInfo::exists(root.filePath(QString::fromLatin1(file)))) << file;
    QFile desktop(root.filePath(QStringLiteral("share/applications/daneth-player.desktop")));
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    const QByteArray entry = desktop.readAll();
    EXPECT_TRUE(entry.contains("\nExec=daneth-player\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("\nIcon=daneth-player\n")) << entry.toStdString();

    const ProgramRun r = run_and_close("Daneth Player", env, link.filePath());
    EXPECT_TRUE(r.window_seen);
    EXPECT_EQ(r.exit_code, 0);
    // The player widget found the default watermark among the installed resources.
    EXPECT_TRUE(r.out.contains(") (default)")) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains("Watermark image not found")) << r.out.toStdString();
}

// Nine cells start at once as the start-up action on a desktop with no sound server and no
// sound card: the program stays up and closes cleanly.
TEST_F(ProgramSmoke, NineCellsWithoutASoundServerAsTheStartUpAction) {
    QTemporaryDir runtime; // no PulseAudio or PipeWire socket in it
    const QString alsa = home.filePath(QStringLiteral("asound-none.conf"));
    QFile none(alsa);
    ASSERT_TRUE(none.open(QIODevice::WriteOnly)); // no devices at all
    none.close();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/pulse"));
    env.insert(QStringLiteral("ALSA_CONFIG_PATH"), alsa);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    ASSERT_TRUE(program_run::write_nine_cell_restore(home.filePath(QStringLiteral("data"))));
    // Left up a while once its nine players have started, however long the start took.
    const ProgramRun r =
        run_and_close("Daneth Player", env, test_paths::program(), 1000, "Started 9 players");
    ASSERT_TRUE(r.window_seen);
    EXPECT_TRUE(r.out.contains("Started 9 players")) << r.out.right(3000).toStdString();
    EXPECT_TRUE(r.alive_after_linger);
    EXPECT_EQ(r.exit_code, 0) << r.out.right(3000).toStdString();
    // The close ended every output before the window that it draws into went.
    EXPECT_FALSE(r.out.contains("[X11] X error ignored")) << r.out.right(3000).toStdString();
    EXPECT_FALSE(program_run::has_xlib_default_error(r.err)) << r.err.toStdString();
}

} // namespace
