// Player options per platform and the path rules around playback.
#include "fake_player.h"
#include "video/mpv_platform.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Passing the system's name in lets each platform's rules run on whichever system builds the
// tests.
const OsName LINUX = QStringLiteral("linux");
const OsName WIN = QStringLiteral("win32");
const OsName MAC = QStringLiteral("darwin");

// The player widget's table, as it reaches the platform rewrite.
OptionTable widget_table() {
    // Names are written with underscores here; mpv_option_list turns them into mpv's dashes later.
    // The values keep their types, bool or text, and the order of the rows is part of what the
    // tests check.
    return OptionTable{
        {QStringLiteral("wid"), QStringLiteral("123")},
        {QStringLiteral("osc"), false},
        {QStringLiteral("player_operation_mode"), QStringLiteral("pseudo-gui")},
        {QStringLiteral("hwdec"), QStringLiteral("auto")},
        {QStringLiteral("force_window"), QStringLiteral("no")},
        {QStringLiteral("vo"), QStringLiteral("gpu")},
        {QStringLiteral("screenshot_directory"), QStringLiteral("/p")},
    };
}

TEST(EmbedMode, RenderOnMacOnlyAndWindowIdText) {
    EXPECT_EQ(embed_mode(), QStringLiteral("wid")); // this build runs on Linux
    EXPECT_EQ(embed_mode(LINUX), QStringLiteral("wid"));
    EXPECT_EQ(embed_mode(WIN), QStringLiteral("wid"));
    EXPECT_EQ(embed_mode(MAC), QStringLiteral("render"));
    // Window ids are cut to their low 32 bits on Windows: 4294967301 is 2^32 + 5 and gives 5, and
    // -1 becomes the unsigned 4294967295. Linux writes the number in full.
    EXPECT_EQ(wid_value(4294967301LL, WIN), QStringLiteral("5"));
    EXPECT_EQ(wid_value(4294967301LL, LINUX), QStringLiteral("4294967301"));
    EXPECT_EQ(wid_value(-1, WIN), QStringLiteral("4294967295"));
    EXPECT_EQ(wid_value(77), QStringLiteral("77"));
}

TEST(OptionTable, ReplaceKeepsPlaceAndReaddGoesToTheEnd) {
    OptionTable t{{QStringLiteral("a"), qint64(1)}, {QStringLiteral("b"), qint64(2)}};
    // Setting a name that exists changes its value in place, so a stays ahead of b. Removing it
    // first loses the place, and the next set appends it after b.
    t.set(QStringLiteral("a"), qint64(3));
    EXPECT_EQ(t.names(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    t.remove(QStringLiteral("a"));
    t.set(QStringLiteral("a"), qint64(4));
    EXPECT_EQ(t.names(), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
    // Each value type has its own text form: true and false become yes and no, the double 200.0
    // keeps its decimal, and the integer 0 has none. Dashes replace underscores in names alone, so
    // the value a_b=1 is untouched.
    const auto list =
        mpv_option_list(OptionTable{{QStringLiteral("keep_open_pause"), true},
                                    {QStringLiteral("volume_max"), 200.0},
                                    {QStringLiteral("video_timing_offset"), qint64(0)},
                                    {QStringLiteral("osc"), false},
                                    {QStringLiteral("stream_lavf_o"), QStringLiteral("a_b=1")}});
    const QList<QPair<QString, QString>> expected = {
        {QStringLiteral("keep-open-pause"), QStringLiteral("yes")},
        {QStringLiteral("volume-max"), QStringLiteral("200.0")},
        {QStringLiteral("video-timing-offset"), QStringLiteral("0")},
        {QStringLiteral("osc"), QStringLiteral("no")},
        {QStringLiteral("stream-lavf-o"), QStringLiteral("a_b=1")}}; // values keep underscores
    EXPECT_EQ(list, expected);
}

TEST(MpvCtorOptions, LinuxAddsOnlyTheDebugLevelsAndNoDownloader) {
    const OptionTable base = widget_table();
    // On Linux the table passes through as it is, with ytdl=false appended. The second flag makes
    // no difference there; the first one, for debug, adds msg_level.
    OptionTable expected = base;
    expected.set(QStringLiteral("ytdl"), false);
    EXPECT_EQ(mpv_ctor_options(base, false, false, LINUX), expected);
    EXPECT_EQ(mpv_ctor_options(base, false, true, LINUX), expected);
    OptionTable debug = mpv_ctor_options(base, true, false, LINUX);
    EXPECT_TRUE(debug.contains(QStringLiteral("msg_level")));
    EXPECT_EQ(std::get<QString>(*debug.value(QStringLiteral("msg_level"))), LINUX_DEBUG_MSG_LEVEL);
    // Compared with a fresh table, since the callers reuse base for several calls.
    EXPECT_EQ(base, widget_table()); // the input is never changed
}

TEST(MpvCtorOptions, MacRemovesEmbeddingAndRenamesTheScreenshotFolder) {
    const OptionTable t = mpv_ctor_options(widget_table(), false, false, MAC);
    // The wid, osc, player_operation_mode and force_window rows are gone. hwdec and vo keep their
    // places with new values, the rest is appended, and the screenshot folder moves to the end
    // under its new name.
    EXPECT_EQ(t.names(), (QStringList{QStringLiteral("hwdec"), QStringLiteral("vo"),
                                      QStringLiteral("video_timing_offset"),
                                      QStringLiteral("screenshot_dir"), QStringLiteral("ytdl")}));
    EXPECT_EQ(std::get<QString>(*t.value(QStringLiteral("vo"))), QStringLiteral("libmpv"));
    EXPECT_EQ(std::get<QString>(*t.value(QStringLiteral("hwdec"))), QStringLiteral("auto-safe"));
    EXPECT_EQ(std::get<QString>(*t.value(QStringLiteral("screenshot_dir"))), QStringLiteral("/p"));

    // With no input the fixed rows still appear, but hwdec and screenshot_dir do not: those are
    // rewritten from an existing row, not made up.
    const OptionTable empty = mpv_ctor_options({}, false, false, MAC);
    EXPECT_EQ(empty, (OptionTable{{QStringLiteral("vo"), QStringLiteral("libmpv")},
                                  {QStringLiteral("video_timing_offset"), qint64(0)},
                                  {QStringLiteral("ytdl"), false}}));
    const OptionTable empty_debug = mpv_ctor_options({}, true, false, MAC);
    // The debug row goes in ahead of ytdl, which stays last.
    EXPECT_EQ(empty_debug.names(),
              (QStringList{QStringLiteral("vo"), QStringLiteral("video_timing_offset"),
                           QStringLiteral("msg_level"), QStringLiteral("ytdl")}));
    EXPECT_FALSE(empty.contains(QStringLiteral("hwdec")));
}

TEST(MpvCtorOptions, WindowsSwitchesOffScriptsAndPicksD3d11) {
    OptionTable base = widget_table();
    // Turned on first, so the false below proves that the Windows rules override the widget's
    // choice.
    base.set(QStringLiteral("osc"), true);
    const OptionTable t = mpv_ctor_options(base, false, false, WIN);
    EXPECT_EQ(std::get<bool>(*t.value(QStringLiteral("osc"))), false);
    // std::get throws when the row holds another type, so this also checks that the switches are
    // real bools and not the text "no".
    for (const auto& [name, value] : WINDOWS_NO_BUILTIN_SCRIPTS())
        EXPECT_EQ(std::get<bool>(*t.value(name)), false) << name.toStdString();
    EXPECT_EQ(std::get<QString>(*t.value(QStringLiteral("gpu_api"))), QStringLiteral("d3d11"));
    EXPECT_EQ(std::get<QString>(*t.value(QStringLiteral("hwdec"))), QStringLiteral("auto-safe"));
    EXPECT_TRUE(t.contains(QStringLiteral("wid")));
    EXPECT_FALSE(t.contains(QStringLiteral("screenshot_directory")));
    EXPECT_FALSE(t.contains(QStringLiteral("stop_screensaver")));
    EXPECT_FALSE(t.contains(QStringLiteral("msg_level")));
    // Both flags on: the first brings msg_level, the second stop_screensaver, whose value is the
    // text "no". With both off, neither row is in the table above.
    const OptionTable ph = mpv_ctor_options(base, true, true, WIN);
    EXPECT_EQ(std::get<QString>(*ph.value(QStringLiteral("stop_screensaver"))),
              QStringLiteral("no"));
    EXPECT_EQ(std::get<QString>(*ph.value(QStringLiteral("msg_level"))), WINDOWS_DEBUG_MSG_LEVEL);
}

TEST(MpvAfterCreate, SendsThePlatformRowsAndCollectsRefusals) {
    FakePlayer linux_player;
    EXPECT_TRUE(mpv_after_create(linux_player, LINUX).isEmpty());
    EXPECT_TRUE(linux_player.commands.isEmpty());

    FakePlayer win;
    win.refused_sets.insert(QStringLiteral("curl-enabled"));
    // The fake throws for this one name; mpv_after_create catches that and returns the name
    // instead of passing the error on.
    EXPECT_EQ(mpv_after_create(win, WIN), QStringList{QStringLiteral("curl-enabled")});
    // The fake records a command before it refuses it, so the five include the refused one. As
    // tls-verify comes last, the rows after a refusal are still sent. The ASSERT also guards
    // last() against an empty list.
    ASSERT_EQ(win.commands.size(), 5);
    EXPECT_EQ(win.commands.last(), (QStringList{QStringLiteral("set"), QStringLiteral("tls-verify"),
                                                QStringLiteral("yes")}));

    FakePlayer mac;
    EXPECT_TRUE(mpv_after_create(mac, MAC).isEmpty());
    EXPECT_EQ(mac.commands.size(), 4);
}

TEST(IsLocalPath, LinuxRule) {
    struct Case {
        std::optional<QString> url;
        bool local;
    };
    // No exists test is injected, so these cases ask the real file system: /tmp is there and
    // /no/such/file.ts is not. A missing or empty address counts as local, and a drive letter
    // means nothing on Linux.
    const Case cases[] = {
        {std::nullopt, true},
        {QStringLiteral(""), true},
        {QStringLiteral("rtsp://cam/1"), false},
        {QStringLiteral("http://host/a.ts"), false},
        {QStringLiteral("/tmp"), true},
        {QStringLiteral("file:///tmp"), true},
        {QStringLiteral("~"), true},
        {QStringLiteral("C:\\x"), false},
        {QStringLiteral("/no/such/file.ts"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(is_local_path(c.url, LINUX), c.local)
            << c.url.value_or(QStringLiteral("<none>")).toStdString();
}

TEST(IsLocalPath, WindowsRule) {
    QStringList asked;
    const QStringList present = {QStringLiteral("C:/v/a.mkv"), QStringLiteral("C:\\v\\a.mkv"),
                                 QStringLiteral("//srv/share/a.mkv"),
                                 QStringLiteral("\\\\srv\\share\\a.mkv")};
    // Notes each path before answering from the list, so the cases can check how an address was
    // turned into a path as well as the verdict.
    const ExistsTest exists = [&](const QString& p) {
        asked << p;
        return present.contains(p);
    };
    struct Case {
        QString url;
        bool local;
        QString asked; // what exists is asked about; empty: not asked
    };
    // A server name in a file address becomes a share path, //srv/share/a.mkv, while localhost is
    // dropped in any case of letters: LOCALHOST/x asks for /x. Percent codes are decoded, %2E to a
    // dot. C:relative has no slash after the drive and is turned down without asking, and an empty
    // address asks for the current folder.
    const Case cases[] = {
        {QStringLiteral("C:\\v\\a.mkv"), true, QStringLiteral("C:\\v\\a.mkv")},
        {QStringLiteral("\\\\srv\\share\\a.mkv"), true, QStringLiteral("\\\\srv\\share\\a.mkv")},
        {QStringLiteral("file:///C:/v/a.mkv"), true, QStringLiteral("C:/v/a.mkv")},
        {QStringLiteral("file://localhost/C:/v/a.mkv"), true, QStringLiteral("C:/v/a.mkv")},
        {QStringLiteral("file://srv/share/a.mkv"), true, QStringLiteral("//srv/share/a.mkv")},
        {QStringLiteral("file://LOCALHOST/x"), false, QStringLiteral("/x")},
        {QStringLiteral("file:///C:/v/a%2Emkv"), true, QStringLiteral("C:/v/a.mkv")},
        {QStringLiteral("rtsp://cam/1"), false, QString()},
        {QStringLiteral("C:relative"), false, QString()},
        {QString(), false, QStringLiteral(".")},
    };
    for (const Case& c : cases) {
        // Emptied for each case so that the comparison below also catches a path asked about
        // twice.
        asked.clear();
        EXPECT_EQ(is_local_path(c.url, WIN, exists), c.local) << c.url.toStdString();
        EXPECT_EQ(asked, c.asked.isEmpty() ? QStringList{} : QStringList{c.asked})
            << c.url.toStdString();
    }
    // An exists test that throws counts as not local; the exception does not reach the caller.
    EXPECT_FALSE(is_local_path(QStringLiteral("C:\\v\\a.mkv"), WIN,
                               [](const QString&) -> bool { throw std::runtime_error("denied"); }));
}

TEST(LavfiEscapePath, QuotesForBothParsingLevels) {
    struct Case {
        QString path;
        OsName os;
        QString quoted;
    };
    // The filter text is unquoted twice. For an apostrophe the path gets \'\'' : the first
    // backslash is literal inside the quotes, the quote closes, \' adds an apostrophe, and the
    // last one reopens. The first pass leaves \' and the second a plain apostrophe. Windows
    // backslashes become slashes; elsewhere a backslash belongs to the name and is doubled.
    const Case cases[] = {
        {QStringLiteral("C:\\Users\\me\\wm.gif"), WIN, QStringLiteral("'C\\:/Users/me/wm.gif'")},
        {QStringLiteral("C:\\a'b\\c.gif"), WIN, QStringLiteral("'C\\:/a\\'\\''b/c.gif'")},
        {QStringLiteral("/home/me/wm.gif"), LINUX, QStringLiteral("'/home/me/wm.gif'")},
        {QStringLiteral("/tmp/a\\b.gif"), LINUX, QStringLiteral("'/tmp/a\\\\b.gif'")},
        // Colons and apostrophes get the same two-level treatment as on Windows.
        {QStringLiteral("/data/it's:here.gif"), LINUX,
         QStringLiteral("'/data/it\\'\\''s\\:here.gif'")},
        {QStringLiteral("/x/a:b.png"), MAC, QStringLiteral("'/x/a\\:b.png'")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lavfi_escape_path(c.path, c.os), c.quoted) << c.path.toStdString();
}

TEST(WatermarkLoopOption, GifsLoopForever) {
    // One form everywhere: the movie source's own loop hangs the player (see the watermark
    // test with real libmpv).
    for (const OsName& os : {LINUX, WIN, MAC})
        EXPECT_EQ(watermark_loop_option(QStringLiteral("/x/LOGO.GIF"), os),
                  QStringLiteral(",loop=loop=-1:size=32767"));
    // A still picture gets an empty text, so appending the result leaves the filter chain as it
    // was. For a GIF the text opens with the comma that joins it to the filter before, and the
    // extension matches in capitals too.
    for (const OsName& os : {LINUX, WIN, MAC})
        EXPECT_EQ(watermark_loop_option(QStringLiteral("/x/logo.png"), os), QString());
}

TEST(UrlSplit, KeepsTheAuthorityAsWritten) {
    // The scheme alone is lowered to http. User, password, host and port stay together in netloc
    // with their capitals, and the part after the semicolon is split from the path into params.
    const UrlParts p = url_split(QStringLiteral("HTTP://User:Pw@Host:80/a/b;p=1?q=2#f"));
    EXPECT_EQ(p.scheme, QStringLiteral("http"));
    EXPECT_EQ(p.netloc, QStringLiteral("User:Pw@Host:80"));
    EXPECT_EQ(p.path, QStringLiteral("/a/b"));
    EXPECT_EQ(p.params, QStringLiteral("p=1"));
    EXPECT_EQ(p.query, QStringLiteral("q=2"));
    EXPECT_EQ(p.fragment, QStringLiteral("f"));
    // Without a scheme the result is an empty string, which tells a plain path from an address.
    EXPECT_EQ(url_split(QStringLiteral("/plain/path")).scheme, QString());
}

} // namespace
