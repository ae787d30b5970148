// The character set of a reply, decoding a downloaded body, and when the bytes stay as cached.
#include "playlist_gen.h"
#include "playlists/playlist_decode.h"
#include "playlists/playlist_parse.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Copies a UTF-16 literal into a QString, so expected texts do not pass through a byte decoding of
// their own.
QString T(const char16_t* s) {
    return QStringView(s).toString();
}

// The flag "assumed" separates a default derived from the media type from a charset the server
// named. Decoding relies on it: a default may be overruled by the body, a named charset is tried
// first.
TEST(PlaylistDecode, ReplyCharsetFromContentType) {
    // Quotes of either kind and blanks around the value are removed, and the parameter's name may
    // be in any case. The media type itself is compared exactly, so "Text/Plain" gets no default.
    const struct {
        const char* header;
        const char16_t* name;
        bool assumed;
    } cases[] = {
        {"text/plain", u"ISO-8859-1", true},
        {"text/html", u"ISO-8859-1", true},
        {"application/x-mpegurl; charset=UTF-8", u"UTF-8", false},
        {"text/plain; charset=\"utf-8\"", u"utf-8", false},
        {"audio/mpegurl; charset='windows-1251'", u"windows-1251", false},
        {"text/plain; CHARSET = latin1 ", u"latin1", false},
        {"text/plain;charset=", u"", false}, // named, but empty: none, and no default
        {"text/plain; format=flowed", u"ISO-8859-1", true},
        {"text/plain; nonsense", u"ISO-8859-1", true},
        {"application/json", u"utf-8", true},
        {"application/json; charset=latin1", u"latin1", false},
        {"Text/Plain", u"", false}, // the tests keep letter case
        {"application/vnd.apple.mpegurl", u"", false},
        {"application/octet-stream", u"", false},
        {"", u"", false},
    };
    for (const auto& c : cases) {
        const ReplyCharset got = reply_charset(QString::fromUtf8(c.header));
        EXPECT_EQ(got.name, T(c.name)) << c.header;
        EXPECT_EQ(got.assumed, c.assumed) << c.header;
    }
}

// An assumed charset gives way to a body that is valid UTF-8. A named one is used if it is known
// and fits every byte. Otherwise the body is read as UTF-8, with a replacement character for what
// is invalid, so there is always some text.
TEST(PlaylistDecode, DecodingABody) {
    const QString R(QChar::ReplacementCharacter);
    const QByteArray utf8("#EXTINF:-1,M\xc3\xbcller \xd0\x9a\xd0\xb0\xd0\xbd\xd0\xb0\xd0\xbb");
    const QString utf8_text = T(u"#EXTINF:-1,Müller Канал");
    // A lone 0xFC is not valid UTF-8, which is what lets the assumed Latin-1 take effect.
    const QByteArray latin1("#EXTINF:-1,M\xfcller");
    // One literal is split in two because "b" is a hexadecimal digit and would otherwise be read
    // as part of the escape \xff.
    const struct {
        const char* what;
        QByteArray raw;
        ReplyCharset charset;
        QString want;
    } cases[] = {
        {"plain text without charset, UTF-8 body: names intact", utf8,
         reply_charset(QStringLiteral("text/plain")), utf8_text},
        {"plain text without charset, Latin-1 body", latin1,
         reply_charset(QStringLiteral("text/plain")), T(u"#EXTINF:-1,Müller")},
        {"an explicit Latin-1 charset is honoured", QByteArray("M\xc3\xbc"),
         reply_charset(QStringLiteral("text/plain; charset=ISO-8859-1")), T(u"M\u00c3\u00bc")},
        {"windows-1251", QByteArray("\xca\xe0\xed\xe0\xeb"),
         reply_charset(QStringLiteral("text/plain; charset=windows-1251")), T(u"Канал")},
        {"cp1251 spelled with an underscore", QByteArray("\xca\xe0\xed\xe0\xeb"),
         ReplyCharset{QStringLiteral("windows_1251"), false}, T(u"Канал")},
        {"unknown charset, UTF-8 body", utf8, ReplyCharset{QStringLiteral("x-nonsense"), false},
         utf8_text},
        {"no charset, invalid UTF-8: replacement characters",
         QByteArray("a\xff"
                    "b"),
         ReplyCharset{}, T(u"a") + R + T(u"b")},
        {"UTF-8 named, invalid bytes: replacement characters", QByteArray("a\xff"),
         ReplyCharset{QStringLiteral("utf-8"), false}, T(u"a") + R},
        {"a charset with iconv flags is unknown, not lenient", QByteArray("a\xff"),
         ReplyCharset{QStringLiteral("UTF-8//IGNORE"), false}, T(u"a") + R},
        {"cp1252 rejects an undefined byte, then UTF-8 fails too", QByteArray("\x81x"),
         ReplyCharset{QStringLiteral("cp1252"), false}, R + T(u"x")},
        {"ASCII with a high byte falls through to UTF-8", QByteArray("\xc3\xa9"),
         ReplyCharset{QStringLiteral("US-ASCII"), false}, T(u"é")},
        {"byte-order mark kept", QByteArray("\xef\xbb\xbf#EXTM3U"), ReplyCharset{},
         T(u"\uFEFF#EXTM3U")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decode_playlist_reply(c.raw, c.charset), c.want) << c.what;
}

// No name at all counts as UTF-8, and so does ASCII, whose bytes mean the same there. Letter case
// and the choice of hyphen or underscore do not matter.
TEST(PlaylistDecode, CharsetNamesKeptAsUtf8) {
    for (const char* yes : {"", "utf-8", "UTF-8", "utf_8", "Utf8", "ASCII", "us-ascii", "US_ASCII"})
        EXPECT_TRUE(charset_is_utf8(QString::fromUtf8(yes))) << yes;
    // Near misses: "u8" and "utf-8-sig" are not taken as spellings of UTF-8.
    for (const char* no : {"ISO-8859-1", "latin1", "utf-16", "windows-1251", "u8", "utf-8-sig"})
        EXPECT_FALSE(charset_is_utf8(QString::fromUtf8(no))) << no;
}

TEST(PlaylistDecode, RandomBytesThroughDecodeParseAndRecognition) {
    // A real-shaped playlist in UTF-8 with bytes flipped, cut and spliced, decoded under several
    // reported character sets: nothing crashes, a valid decoding is the strict one, and every
    // record has an http URL.
    playlist_gen::Options o;
    o.entries = 30;
    // This seed and the one of the generator below are fixed, so a failing round number can be
    // reproduced.
    o.seed = 17;
    const QByteArray base = playlist_gen::generate(o).text.toUtf8();
    const ReplyCharset charsets[] = {{},
                                     {QStringLiteral("ISO-8859-1"), true},
                                     {QStringLiteral("utf-8"), false},
                                     {QStringLiteral("windows-1251"), false},
                                     {QStringLiteral("shift_jis"), false},
                                     {QStringLiteral("nonsense"), false}};
    std::mt19937 rng(31337);
    for (int round = 0; round < 1500; ++round) {
        // The + 1 lets the cut keep the whole text as well as nothing at all.
        QByteArray raw = base.left(static_cast<qsizetype>(rng() % (base.size() + 1)));
        const int flips = static_cast<int>(rng() % 12);
        // The body may be empty after the cut, and the remainder by its size would then divide by
        // zero.
        for (int k = 0; k < flips && !raw.isEmpty(); ++k)
            raw[static_cast<qsizetype>(rng() % raw.size())] = static_cast<char>(rng() & 0xFF);
        // The six charsets take turns, so each gets 250 of the 1500 rounds.
        const ReplyCharset& cs = charsets[round % std::size(charsets)];
        const QString text = decode_playlist_reply(raw, cs);
        if (cs.name == u"utf-8" || cs.name.isEmpty()) {
            // Strict decoding gives no value for invalid bytes. Only when it succeeds can the
            // lenient result be held against it.
            if (const auto strict = decode_with_charset(raw, QStringLiteral("utf-8"))) {
                EXPECT_EQ(text, *strict) << round;
            }
        }
        const QList<Channel> channels = parse_m3u(text);
        for (const Channel& c : channels)
            ASSERT_TRUE(c.url.startsWith(u"http")) << round;
        // With channels, only a refused beginning (markup or JSON) can refuse the text.
        if (!channels.isEmpty() && !looks_like_playlist(text, channels)) {
            // Skips a byte-order mark and leading white space, since a refused beginning may come
            // after them.
            qsizetype i = 0;
            while (i < text.size() && QStringView(u"\uFEFF \t\r\n").contains(text[i]))
                ++i;
            const QStringView head = QStringView(text).sliced(i);
            EXPECT_TRUE(head.startsWith(u'<') || head.startsWith(u'{') || head.startsWith(u'['))
                << round;
        }
        // Never set, so the sliced parser runs to its end and must find as many channels as the
        // parser that takes the text in one go.
        std::atomic<bool> cancelled{false};
        EXPECT_EQ(parse_m3u_sliced(text, cancelled, nullptr, 97).size(), channels.size()) << round;
    }
}

} // namespace
