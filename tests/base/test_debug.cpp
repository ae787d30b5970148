#include "base/debug.h"
#include "support/account_spellings.h"

#include <QUrl>
#include <gtest/gtest.h>

#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct RedactCase {
    const char* input;
    const char* expected;
};

class RedactTable : public ::testing::TestWithParam<RedactCase> {};

TEST_P(RedactTable, Masks) {
    EXPECT_EQ(redact(QString::fromUtf8(GetParam().input)).toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RedactTable,
    ::testing::Values(
        // query parameters, any case, name kept in its own case
        RedactCase{"http://h/get.php?username=bob&password=s3cr%40t&type=m3u",
                   "http://h/get.php?username=***&password=***&type=m3u"},
        RedactCase{"x?Password=abc&TOKEN=t1", "x?Password=***&TOKEN=***"},
        RedactCase{"a?pass=1 b?pwd=2 c?passwd=3 d?user=4 e?key=5",
                   "a?pass=*** b?pwd=*** c?passwd=*** d?user=*** e?key=***"},
        RedactCase{"q?user='x' done", "q?user='x' done"},
        RedactCase{"q?access_token=abc&api_key=def", "q?access_token=***&api_key=***"},
        // more secret names, and any name ending in "_token" or "_key"
        RedactCase{"q?apikey=1&refresh_token=2&secret=3&auth=4",
                   "q?apikey=***&refresh_token=***&secret=***&auth=***"},
        RedactCase{"q?id_token=1&client_key=2&Session_Key=3&x=4",
                   "q?id_token=***&client_key=***&Session_Key=***&x=4"},
        // names written with escapes are what the server reads
        RedactCase{"q?pass%77ord=hunter2&%75ser=bob&api%5Fkey=k",
                   "q?pass%77ord=***&%75ser=***&api%5Fkey=***"},
        RedactCase{"q?x%20token=t", "q?x%20token=***"},
        // names that only look alike stay
        RedactCase{"keys=1 tokens=2 author=3 key_id=4 secretary=5",
                   "keys=1 tokens=2 author=3 key_id=4 secretary=5"},
        // the two path segments after a stream kind
        RedactCase{"http://srv:8080/live/bob/pw/123.ts", "http://srv:8080/live/***/***/123.ts"},
        RedactCase{"http://srv/Series/bob/pw/55.mkv", "http://srv/Series/***/***/55.mkv"},
        RedactCase{"http://srv/movies/u/p/7.mp4", "http://srv/movies/***/***/7.mp4"},
        RedactCase{"http://srv/timeshift/u/p/60/2024/1.ts",
                   "http://srv/timeshift/***/***/60/2024/1.ts"},
        RedactCase{"http://srv/live/only.ts", "http://srv/live/only.ts"},
        // the short live form: user and password right after the server
        RedactCase{"Playing: http://srv:8080/bob/pw/123", "Playing: http://srv:8080/***/***/123"},
        RedactCase{"'https://srv/bob/p%40w/9.m3u8' x", "'https://srv/***/***/9.m3u8' x"},
        RedactCase{"http://srv/a/b/c/1.ts http://srv/a/1.ts",
                   "http://srv/a/b/c/1.ts http://srv/a/1.ts"},
        // user information
        RedactCase{"http://alice:pw@proxy:3128", "http://***@proxy:3128"},
        RedactCase{"socks5h://u@h", "socks5h://***@h"}, RedactCase{"mail a@b", "mail a@b"},
        // a raw "@" inside the password: the user information ends at the last "@"
        RedactCase{"http://alice:pa@S3CRET@host/get.php", "http://***@host/get.php"},
        RedactCase{"see http://a:b@c@d@host:80 and http://x@y/",
                   "see http://***@host:80 and http://***@y/"},
        // a URL given as the value of a name: its own query is masked too
        RedactCase{"[EPG] Fetch XMLTV url=http://h/xmltv.php?username=bob&password=pw",
                   "[EPG] Fetch XMLTV url=http://h/xmltv.php?username=***&password=***"},
        RedactCase{"end-file url=http://h/x?token=T reason=error",
                   "end-file url=http://h/x?token=*** reason=error"},
        RedactCase{"src=http://h/x?password=p&username=u",
                   "src=http://h/x?password=***&username=***"},
        // signed-URL names of streaming servers
        RedactCase{"http://cdn/a.m3u8?sig=abc&hash=def&wmsAuthSign=ghi&st=jkl&e=1",
                   "http://cdn/a.m3u8?sig=***&hash=***&wmsAuthSign=***&st=***&e=1"},
        RedactCase{"q?first=1&last=2&signal=3", "q?first=1&last=2&signal=3"},
        // the short live form before punctuation
        RedactCase{"stream: Failed to open http://srv:8080/bob/pw/1001.",
                   "stream: Failed to open http://srv:8080/***/***/1001."},
        RedactCase{"(http://srv/bob/pw/7), http://srv/u/p/8: gone",
                   "(http://srv/***/***/7), http://srv/***/***/8: gone"},
        RedactCase{"http://srv/bob/pw/1001.ts.", "http://srv/***/***/1001.ts."},
        // a kind segment followed by doubled slashes
        RedactCase{"http://srv//live//bob//pw//1.ts", "http://srv//live/***/***//1.ts"},
        // untouched text
        RedactCase{"nothing to see /here?x=1", "nothing to see /here?x=1"},
        RedactCase{"monkey=1 usernames=2 xuser=3", "monkey=1 usernames=2 xuser=3"}));

// Whether a text shows `credential` in any form a server reads: as it is, escaped, escaped
// twice, in another case.
bool shows(const QString& text, const QString& credential) {
    QString read = text;
    for (int i = 0; i < 4; ++i)
        read = QUrl::fromPercentEncoding(read.toUtf8());
    return read.contains(credential, Qt::CaseInsensitive);
}

// With an account's user name and password given to it, every spelling of the account's stream
// address loses both in a debug line, whatever wraps or spells it; text outside an address and
// the other parts of the address stay. Taken away, they are no longer known.
TEST(RedactCredentials, EverySpellingOfAnAccountsAddressIsMasked) {
    const int owner = 0;
    const QString user = QStringLiteral("user one");
    const QString password = QStringLiteral("p@ss/word");
    set_redact_credentials(&owner, {user, password});
    const account_spellings::Account account = {QStringLiteral("http://127.0.0.1:8000"),
                                                QStringLiteral("user%20one"),
                                                QStringLiteral("p%40ss%2Fword")};
    for (const auto& kind : account_spellings::kinds())
        for (const auto& spelling : account_spellings::spellings()) {
            const QString line =
                QStringLiteral("[MPVWidget] Starting playback: ") + spelling.url(account, kind);
            SCOPED_TRACE(line.toStdString());
            const QString masked = redact(line);
            EXPECT_FALSE(shows(masked, user)) << masked.toStdString();
            EXPECT_FALSE(shows(masked, QStringLiteral("p@ss"))) << masked.toStdString();
            EXPECT_TRUE(masked.contains(QStringLiteral("127.0.0.1:8000")));
            EXPECT_TRUE(masked.contains(QString::fromUtf8(kind.id)));
        }
    EXPECT_EQ(redact(QStringLiteral("user one said: p@ss/word is right")),
              QStringLiteral("user one said: p@ss/word is right"))
        << "only addresses are masked";
    EXPECT_EQ(redact(QStringLiteral("http://h/a/USER%20ONE/b")),
              QStringLiteral("http://h/a/***/b"));

    set_redact_credentials(&owner, {});
    EXPECT_EQ(redact(QStringLiteral("http://h/a/user%20one/b")),
              QStringLiteral("http://h/a/user%20one/b"));
}

TEST(DebugFlag, OnlyExactlyOneOrMpv) {
    EXPECT_TRUE(debug_flag_from_env("1"));
    EXPECT_TRUE(debug_flag_from_env("mpv"));
    for (const char* v : {"", "0", "true", " 1", "1 ", "01", "yes", "MPV", "mpv "})
        EXPECT_FALSE(debug_flag_from_env(v)) << v;
    EXPECT_FALSE(debug_flag_from_env(nullptr));
    EXPECT_TRUE(mpv_verbose_flag_from_env("mpv"));
    EXPECT_FALSE(mpv_verbose_flag_from_env("1"));
    EXPECT_FALSE(mpv_verbose_flag_from_env(nullptr));
}

// libmpv's verbose lines (frame-rate notes many times a second) come only when asked for.
TEST(DebugFlag, LibmpvLevelFollowsTheDebugSetting) {
    EXPECT_EQ(player_log_level(false, false), QStringLiteral("warn"));
    EXPECT_EQ(player_log_level(false, true), QStringLiteral("warn"));
    EXPECT_EQ(player_log_level(true, false), QStringLiteral("warn"));
    EXPECT_EQ(player_log_level(true, true), QStringLiteral("v"));
}

TEST(DebugText, ValuesPrintLikeTheirOrdinaryForm) {
    EXPECT_EQ(debug_detail::to_text(42).toStdString(), "42");
    EXPECT_EQ(debug_detail::to_text(2.0).toStdString(), "2.0");
    EXPECT_EQ(debug_detail::to_text(true).toStdString(), "True");
    EXPECT_EQ(
        redact(debug_detail::to_text(QStringList{QStringLiteral("http://u:p@h/x")})).toStdString(),
        "['http://***@h/x']");
}

} // namespace

// A process that ends without flushing its buffers (a crash, an _exit) still has written every
// line it logged; a reader of the pipe gets each line whole.
TEST(DebugOutput, EachLineReachesAPipeAtOnce) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        debug_detail::write_line({QStringLiteral("first"), QStringLiteral("line")});
        debug_detail::write_line({QStringLiteral("second")});
        _exit(0);
    }
    close(fds[1]);
    std::string got;
    char buf[256];
    ssize_t n = 0;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        got.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(got, "[DEBUG] first line\n[DEBUG] second\n");
}
