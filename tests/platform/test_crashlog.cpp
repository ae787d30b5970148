/*
 * Covers two ways of handling logs: a crash log that stays open for a fault handler, and a sweep
 * that deletes old stderr logs. The crash log tests pass in the system name and an installer that
 * just records its arguments, so the rules of other systems run here without touching real signal
 * handling. The open file is process-wide state, which the fixture clears around each test. One
 * test uses a helper process instead, since it needs a real fatal fault. The sweep tests set file
 * times explicitly and mostly pass the clock and process number, so the age limit can be hit
 * exactly.
 */
#include "platform/crashlog.h"
#include "platform/logrotate.h"
#include "support/scoped_env.h"
#include "support/test_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const OsName WIN = QStringLiteral("win32");
const OsName MAC = QStringLiteral("darwin");
const OsName LINUX = QStringLiteral("linux");

// Each case starts with no crash log installed; the handlers given here install nothing.
class CrashLogTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    // A non-null file marks the crash log as installed, so the pointer has to be cleared as well
    // as closed. Leaving it set would make the next enable_crash_log return early with a dangling
    // pointer. Closing is possible here because the recording installer keeps no real handler that
    // might still write to the file.
    static void reset() {
        if (runtime::_crash_log.file)
            std::fclose(runtime::_crash_log.file);
        runtime::_crash_log.file = nullptr;
    }
    // None of these folders exists at first, so the presence of "a" alone tells whether the code
    // created anything.
    QString log_dir() const { return tmp.filePath(QStringLiteral("a/b/logs")); }
    QString log_file() const { return QDir(log_dir()).filePath(QStringLiteral("crash.log")); }

    // Returning normally counts as a successful installation. The lambda captures this, so it must
    // not outlive the fixture.
    runtime::FaultHandlerInstaller recording() {
        return [this](std::FILE* file, bool all_threads) {
            ++calls;
            last_file = file;
            last_all_threads = all_threads;
        };
    }

    QTemporaryDir tmp;
    int calls = 0;
    std::FILE* last_file = nullptr;
    bool last_all_threads = false;
};

bool fd_open(int fd) {
    // F_GETFD changes nothing and fails with -1 when the descriptor is not open, which makes it a
    // plain test for a closed file.
    return fcntl(fd, F_GETFD) != -1;
}

TEST_F(CrashLogTest, LinuxAndNonStandaloneMacTouchNothing) {
    struct Case {
        OsName os;
        std::optional<bool> standalone;
    };
    // The last case gives neither system nor standalone state, so it runs on the defaults of the
    // machine the test runs on.
    for (const Case& c :
         {Case{LINUX, std::nullopt}, Case{LINUX, true}, Case{QStringLiteral("freebsd"), {}},
          Case{MAC, false}, Case{MAC, std::nullopt}, Case{std::nullopt, {}}}) {
        EXPECT_FALSE(runtime::enable_crash_log(log_dir(), c.os, recording(), c.standalone));
        EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("a"))));
        EXPECT_EQ(runtime::_crash_log.file, nullptr);
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(CrashLogTest, StandaloneMacInstallsTheHandler) {
    EXPECT_TRUE(runtime::enable_crash_log(log_dir(), MAC, recording(), true));
    EXPECT_EQ(calls, 1);
    // The handler is asked to report on all threads, not just the one that faulted.
    EXPECT_TRUE(last_all_threads);
    EXPECT_EQ(runtime::_crash_log.file, last_file);
    EXPECT_TRUE(QFileInfo(log_file()).isFile());
}

TEST_F(CrashLogTest, WindowsInstallsOncePerProcess) {
    EXPECT_TRUE(runtime::enable_crash_log(log_dir(), WIN, recording()));
    ASSERT_NE(last_file, nullptr);
    EXPECT_EQ(runtime::_crash_log.file, last_file);
    std::FILE* first = last_file;
    // A second call reports success because a log is already in place. It must not replace the
    // file, since the handler was given the first one, and it does not even create the other
    // folder.
    EXPECT_TRUE(runtime::enable_crash_log(tmp.filePath(QStringLiteral("other")), WIN, recording()));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(runtime::_crash_log.file, first);
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("other"))));
}

// The limit itself is still allowed: a file of exactly CRASH_LOG_MAX_BYTES keeps its content and
// grows by the report, while one byte more empties it on opening.
TEST_F(CrashLogTest, LogOverTheLimitStartsAfreshOneAtTheLimitIsAppended) {
    struct Case {
        qint64 size;
        qint64 expected_after_open;
    };
    for (const Case& c : {Case{runtime::CRASH_LOG_MAX_BYTES, runtime::CRASH_LOG_MAX_BYTES},
                          Case{runtime::CRASH_LOG_MAX_BYTES + 1, 0}, Case{0, 0}}) {
        // Without this the second round would find the log of the first still installed and return
        // before looking at the size.
        reset();
        ASSERT_TRUE(QDir().mkpath(log_dir()));
        {
            // The inner block closes this file before the log is enabled, so the full size is on
            // disk when it is measured.
            QFile f(log_file());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(c.size, 'o'));
        }
        ASSERT_TRUE(runtime::enable_crash_log(log_dir(), WIN, recording()));
        // Measured before the report is written, so this shows the effect of opening alone.
        EXPECT_EQ(QFileInfo(log_file()).size(), c.expected_after_open) << c.size;
        std::fputs("report\n", runtime::_crash_log.file);
        // The report is still in the stdio buffer until it is flushed, and the separate QFile
        // below would not see it.
        std::fflush(runtime::_crash_log.file);
        QFile f(log_file());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray content = f.readAll();
        EXPECT_EQ(content, QByteArray(c.expected_after_open, 'o') + "report\n") << c.size;
    }
}

TEST_F(CrashLogTest, FailingInstallerClosesTheFileAndALaterCallSucceeds) {
    int seen_fd = -1;
    auto failing = [&](std::FILE* file, bool) {
        // The number is taken while the file is open, because the FILE pointer may not be used
        // once it has been closed.
        seen_fd = fileno(file);
        throw std::runtime_error("no handler");
    };
    EXPECT_FALSE(runtime::enable_crash_log(log_dir(), WIN, failing));
    // Proves that the installer was reached; with -1 the next check would pass without testing
    // anything.
    ASSERT_GE(seen_fd, 0);
    EXPECT_FALSE(fd_open(seen_fd));
    // The pointer must be back to null, or the next call would take the failed attempt for an
    // installed log and never try again.
    EXPECT_EQ(runtime::_crash_log.file, nullptr);

    EXPECT_TRUE(runtime::enable_crash_log(log_dir(), WIN, recording()));
    EXPECT_EQ(calls, 1);
    EXPECT_NE(runtime::_crash_log.file, nullptr);
}

TEST_F(CrashLogTest, FolderOrFileThatCannotBeMadeGivesFalse) {
    // A log folder below a regular file cannot be created.
    const QString blocker = tmp.filePath(QStringLiteral("blocker"));
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_FALSE(runtime::enable_crash_log(blocker + QStringLiteral("/logs"), WIN, recording()));
    // A folder where the log file should be cannot be opened as a file.
    ASSERT_TRUE(QDir().mkpath(log_file()));
    EXPECT_FALSE(runtime::enable_crash_log(log_dir(), WIN, recording()));
    // In both cases the failure comes before the installer is called, so no handler is left with a
    // file that does not exist.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(runtime::_crash_log.file, nullptr);
}

// The standard handler in a child process that then dies of a fault.
TEST(CrashLogHandler, FatalFaultWritesAReportAndTheProcessStillDies) {
    QTemporaryDir tmp;
    const QString helper =
        QDir(test_paths::build_dir()).filePath(QStringLiteral("tests/crashlog_helper"));
    // The order matters, because the position check below expects the abort report ahead of the
    // segv one in the shared file.
    for (const QString& fault : {QStringLiteral("abort"), QStringLiteral("segv")}) {
        QProcess p;
        p.start(helper, {tmp.path(), fault});
        ASSERT_TRUE(p.waitForFinished(20000));
        // CrashExit means the process was ended by a signal. A handler that wrote its report and
        // then exited normally would fail here.
        EXPECT_EQ(p.exitStatus(), QProcess::CrashExit) << fault.toStdString();
        // The helper's line on standard output shows that the log was on before the fault was
        // raised.
        EXPECT_EQ(p.readAllStandardOutput(), QByteArray("enabled\n"));
    }
    QFile log(tmp.filePath(QStringLiteral("crash.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // Both runs are in the file: the second appended to the first.
    const qsizetype abort_at = text.indexOf(QLatin1String("Fatal fault: SIGABRT"));
    const qsizetype segv_at = text.indexOf(QLatin1String("Fatal fault: SIGSEGV"));
    EXPECT_GE(abort_at, 0) << text.toStdString();
    EXPECT_GT(segv_at, abort_at) << text.toStdString();
    EXPECT_EQ(text.count(QLatin1String("Call stack of the faulting thread:")), 2);
}

// --- error log sweep -------------------------------------------------------------------------

void touch(const QString& path, double mtime, bool follow = true) {
    // exists() follows links and is false for a dangling one. Without the second test, opening
    // such a link for writing would create its missing target.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    timespec times[2];
    // The value is split into whole seconds and nanoseconds: 395199.999 becomes 395199 and about
    // 999000000.
    times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(mtime);
    times[0].tv_nsec = times[1].tv_nsec =
        static_cast<long>((mtime - double(times[0].tv_sec)) * 1e9);
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times,
                        follow ? 0 : AT_SYMLINK_NOFOLLOW),
              0);
}

class SweepTest : public ::testing::Test {
protected:
    QString at(const QString& name) const { return tmp.filePath(name); }
    // A dangling link counts as present here, so a test can tell whether the link itself was
    // deleted.
    bool exists(const QString& name) const {
        return QFileInfo::exists(at(name)) || QFileInfo(at(name)).isSymLink();
    }
    QTemporaryDir tmp;
};

TEST_F(SweepTest, OnlyOldRegularLogsOfOtherProcessesGo) {
    // Seven days are 604800 seconds, and 1000000 - 604800 = 395200. A file must be strictly older
    // than that to go, so number 43, exactly at the cutoff, stays.
    const double now = 1000000.0; // cutoff 395200 with the default 7 days
    touch(at(QStringLiteral("DanethPlayer-stderr-42.log")), 395199.0);
    touch(at(QStringLiteral("DanethPlayer-stderr-43.log")), 395200.0);
    touch(at(QStringLiteral("DanethPlayer-stderr-44.log")), 395199.999); // fractions count
    touch(at(QStringLiteral("DanethPlayer-stderr-7.log")), 0.0);         // own process
    // This number does not fit in 64 bits, so the own-process check must cope with digits that
    // cannot be read as an ordinary integer.
    touch(at(QStringLiteral("DanethPlayer-stderr-99999999999999999999999.log")), 0.0);
    // The whole name has to match, with exact letter case and digits alone as the number. The
    // entry ending in a line break matters because a "$" in a regular expression also matches just
    // before a final newline.
    const QStringList not_matching = {QStringLiteral("DanethPlayer-stderr-42.log.1"),
                                      QStringLiteral("DanethPlayer-stderr-.log"),
                                      QStringLiteral("danethplayer-stderr-42.log"),
                                      QStringLiteral("DanethPlayer-stderr-4a.log"),
                                      QStringLiteral("xDanethPlayer-stderr-42.log"),
                                      QStringLiteral("DanethPlayer-stderr-42.log\n"),
                                      QStringLiteral("DanethPlayer-stderr--1.log")};
    for (const QString& name : not_matching)
        touch(at(name), 0.0);
    // A link with a matching name, old itself and pointing at an old file; a matching folder.
    touch(at(QStringLiteral("target.txt")), 0.0);
    ASSERT_TRUE(QFile::link(at(QStringLiteral("target.txt")),
                            at(QStringLiteral("DanethPlayer-stderr-50.log"))));
    touch(at(QStringLiteral("DanethPlayer-stderr-50.log")), 0.0, false);
    ASSERT_TRUE(QFile::link(at(QStringLiteral("gone.txt")),
                            at(QStringLiteral("DanethPlayer-stderr-52.log"))));
    // The target does not exist, so the time can be set on the link alone.
    touch(at(QStringLiteral("DanethPlayer-stderr-52.log")), 0.0, false);
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("DanethPlayer-stderr-51.log"))));
    touch(at(QStringLiteral("DanethPlayer-stderr-51.log")), 0.0);

    // The three are numbers 42, 44 and the very long one. Number 7 is passed as the own process
    // and is spared despite its age.
    EXPECT_EQ(logrotate::rotate_stderr_logs(tmp.path(), now, 7), 3);

    EXPECT_FALSE(exists(QStringLiteral("DanethPlayer-stderr-42.log")));
    EXPECT_FALSE(exists(QStringLiteral("DanethPlayer-stderr-44.log")));
    EXPECT_FALSE(exists(QStringLiteral("DanethPlayer-stderr-99999999999999999999999.log")));
    for (const QString& name :
         QStringList{QStringLiteral("DanethPlayer-stderr-43.log"),
                     QStringLiteral("DanethPlayer-stderr-7.log"), QStringLiteral("target.txt"),
                     QStringLiteral("DanethPlayer-stderr-50.log"),
                     QStringLiteral("DanethPlayer-stderr-51.log"),
                     QStringLiteral("DanethPlayer-stderr-52.log")} +
             not_matching)
        EXPECT_TRUE(exists(name)) << name.toStdString();
    // The earlier check would also accept a regular file of that name; this one shows that the
    // link is still a link.
    EXPECT_TRUE(QFileInfo(at(QStringLiteral("DanethPlayer-stderr-50.log"))).isSymLink());
}

// With now at 864000 and a limit of one day the cutoff is 777600. The first file, at 777599, goes
// and the second, exactly at the cutoff, stays.
TEST_F(SweepTest, AgeLimitInDays) {
    const double now = 10.0 * 86400.0;
    touch(at(QStringLiteral("DanethPlayer-stderr-1.log")), now - 86400.0 - 1.0);
    touch(at(QStringLiteral("DanethPlayer-stderr-2.log")), now - 86400.0);
    EXPECT_EQ(logrotate::rotate_stderr_logs(tmp.path(), now, 0, 1), 1);
    EXPECT_FALSE(exists(QStringLiteral("DanethPlayer-stderr-1.log")));
    EXPECT_TRUE(exists(QStringLiteral("DanethPlayer-stderr-2.log")));
    // A limit of 0 days removes everything older than now.
    EXPECT_EQ(logrotate::rotate_stderr_logs(tmp.path(), now, 0, 0), 1);
    EXPECT_FALSE(exists(QStringLiteral("DanethPlayer-stderr-2.log")));
}

TEST_F(SweepTest, DefaultsAreTheTemporaryFolderTheClockAndThisProcess) {
    ScopedEnv env;
    // On Unix, Qt takes its temporary folder from TMPDIR, so the call without arguments sweeps the
    // test folder instead of the real one.
    env.set("TMPDIR", tmp.path());
    const QString own = QStringLiteral("DanethPlayer-stderr-%1.log").arg(getpid());
    touch(at(own), 0.0);
    touch(at(QStringLiteral("DanethPlayer-stderr-1.log")), 0.0);
    // Six days old by the real clock, a full day inside the default limit of seven, so the running
    // time of the test cannot tip the result.
    touch(at(QStringLiteral("DanethPlayer-stderr-2.log")), double(time(nullptr)) - 6.0 * 86400.0);
    EXPECT_EQ(logrotate::rotate_stderr_logs(), 1);
    EXPECT_TRUE(exists(own));
    EXPECT_FALSE(exists(QStringLiteral("DanethPlayer-stderr-1.log")));
    EXPECT_TRUE(exists(QStringLiteral("DanethPlayer-stderr-2.log")));
}

TEST_F(SweepTest, UnlistableFolderGivesZero) {
    EXPECT_EQ(logrotate::rotate_stderr_logs(at(QStringLiteral("missing")), 1e9, 0), 0);
    touch(at(QStringLiteral("DanethPlayer-stderr-1.log")), 0.0);
    // The path given as a folder is itself an old log with a matching name. It cannot be listed,
    // so nothing is counted and the file survives.
    EXPECT_EQ(
        logrotate::rotate_stderr_logs(at(QStringLiteral("DanethPlayer-stderr-1.log")), 1e9, 0), 0);
    EXPECT_TRUE(exists(QStringLiteral("DanethPlayer-stderr-1.log")));
}

} // namespace
