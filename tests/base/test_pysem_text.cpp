// Whitespace, line splitting, lower-casing and UTF-8 decoding as the stored text formats
// define them.
#include "base/pysem.h"

#include <gtest/gtest.h>

namespace {

// The length is found by looking for the terminating zero, so a literal with U+0000 inside would
// be cut short there.
QString T(const char16_t* s) {
    return QStringView(s).toString();
}
// Writes each UTF-16 unit as four hex digits, so that invisible characters can be told apart in a
// failure message. A character outside the BMP shows as its two surrogates: U+1F4FA gives "d83d
// dcfa ".
std::string hex(QStringView s) {
    std::string out;
    for (QChar c : s) {
        char b[8];
        std::snprintf(b, sizeof b, "%04x ", c.unicode());
        out += b;
    }
    return out;
}

TEST(PySemText, Whitespace) {
    const char32_t spaces[] = {0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x1C,   0x1D,
                               0x1E,   0x1F,   0x20,   0x85,   0xA0,   0x1680, 0x2000,
                               0x2005, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    for (char32_t c : spaces)
        EXPECT_TRUE(py_isspace(c)) << std::hex << static_cast<unsigned>(c);
    // Holds direct neighbours of the accepted ranges, such as U+0084 and U+0086 around U+0085, and
    // characters that look like spaces but do not count, such as U+200B and U+FEFF.
    const char32_t others[] = {0x00,   0x08,   0x0E,   0x1B,   0x21,   0x84,   0x86,
                               0x180E, 0x200B, 0x200C, 0x2060, 0xFEFF, 0x1F4FA};
    for (char32_t c : others)
        EXPECT_FALSE(py_isspace(c)) << std::hex << static_cast<unsigned>(c);

    // Stripping stops at the first character that is not whitespace: a leading U+FEFF stays and
    // also keeps the space behind it.
    const struct {
        const char16_t* in;
        const char16_t* out;
    } strips[] = {
        {u"", u""},
        {u" \t\r\n", u""},
        {u"\x1c\x1f a b \u3000\u00a0", u"a b"},
        {u"\uFEFF x ", u"\uFEFF x"},
        {u"\u200bx\u200b", u"\u200bx\u200b"},
        {u" \U0001F4FA ", u"\U0001F4FA"},
    };
    for (const auto& s : strips)
        EXPECT_EQ(py_strip(QStringView(s.in)).toString(), T(s.out)) << hex(QStringView(s.in));
}

TEST(PySemText, SplitLines) {
    // "\r\n" is one break but "\n\r" is two, and a break at the very end opens no further line, so
    // "a\n" gives one line. U+001F is whitespace yet breaks nothing. Literals are split after some
    // \x escapes because such an escape swallows every hex digit that follows: "\x1cb" would be a
    // single character.
    const struct {
        const char16_t* in;
        std::vector<const char16_t*> lines;
    } cases[] = {
        {u"", {}},
        {u"\n", {u""}},
        {u"a", {u"a"}},
        {u"a\n", {u"a"}},
        {u"a\n\nb", {u"a", u"", u"b"}},
        {u"a\r\nb\rc", {u"a", u"b", u"c"}},
        {u"a\n\r", {u"a", u""}},
        {u"\u2028a\x1c"
         u"b\r\nc\n",
         {u"", u"a", u"b", u"c"}},
        {u"1\v2\f3\x1d"
         u"4\x1e"
         u"5\u0085"
         u"6\u2029"
         u"7",
         {u"1", u"2", u"3", u"4", u"5", u"6", u"7"}},
        {u"a\x1f"
         u"b\tc",
         {u"a\x1f"
          u"b\tc"}},
    };
    for (const auto& c : cases) {
        const QList<QStringView> got = py_splitlines(QStringView(c.in));
        // Must be an ASSERT: the loop below indexes got by the expected count and would run past
        // its end if fewer lines came back.
        ASSERT_EQ(got.size(), static_cast<qsizetype>(c.lines.size())) << hex(QStringView(c.in));
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(got[static_cast<qsizetype>(i)].toString(), T(c.lines[i]))
                << hex(QStringView(c.in));
    }
}

TEST(PySemText, FindLineBoundaryInLongText) {
    // Every boundary and some non-boundary control characters, at every offset of a text long
    // enough for the block scan, with tabs and U+001F before it that must be passed over.
    const char16_t boundaries[] = {0x0A, 0x0B, 0x0C, 0x0D, 0x1C, 0x1D, 0x1E, 0x85, 0x2028, 0x2029};
    for (char16_t b : boundaries) {
        for (qsizetype at = 0; at < 40; ++at) {
            QString t(48, u'a');
            // For at = 7 this puts U+001F at 0 and 6 and a tab at 3, then the boundary goes to 7.
            for (qsizetype k = 0; k < at; k += 3)
                t[k] = (k % 2) ? u'\t' : QChar(0x1F);
            t[at] = QChar(b);
            EXPECT_EQ(py_find_line_boundary(t, 0), at) << std::hex << unsigned(b) << " " << at;
            // With no boundary left the answer is the length of the text, and positions count from
            // its start, not from where the search began.
            EXPECT_EQ(py_find_line_boundary(t, at + 1), 48);
        }
    }
    // U+2027 and U+202A enclose the boundaries U+2028 and U+2029, and U+0084 lies just below
    // U+0085, so a range test that is off by one shows here.
    EXPECT_EQ(py_find_line_boundary(QString(100, QChar(0x2027)), 0), 100);
    EXPECT_EQ(py_find_line_boundary(QString(100, QChar(0x202A)), 0), 100);
    EXPECT_EQ(py_find_line_boundary(QString(100, QChar(0x84)), 0), 100);
    EXPECT_EQ(py_find_line_boundary(QStringView(), 0), 0);
}

TEST(PySemText, Lower) {
    // Lower-casing can lengthen a text: U+0130 becomes two characters. Capital sigma depends on
    // its surroundings: it becomes the final form U+03C2 when a cased letter stands before it and
    // none after it, looking past case-ignorable characters on both sides. So an accent behind it
    // leaves it final, while an apostrophe followed by a letter does not.
    const struct {
        const char16_t* in;
        const char16_t* out;
    } cases[] = {
        {u"#EXTM3U", u"#extm3u"},
        {u"<!DOCTYPE HTML>", u"<!doctype html>"},
        {u"\u0130STANBUL", u"i\u0307stanbul"},
        {u"\u212A", u"k"},
        {u"\u1E9E", u"\u00DF"},
        {u"\u01C5", u"\u01C6"},
        {u"\u03A3", u"\u03C3"},             // alone: not final
        {u"\u0391\u03A3", u"\u03B1\u03C2"}, // after a letter, at the end: final
        {u"\u0391\u03A3.", u"\u03B1\u03C2."},
        {u"\u0391\u03A3\u0391", u"\u03B1\u03C3\u03B1"},   // letter after: not final
        {u"\u0391\u03A3'\u0391", u"\u03B1\u03C3'\u03B1"}, // apostrophe is case-ignorable
        {u"\u0391\u03A3\u0301", u"\u03B1\u03C2\u0301"},
        {u"\u0391\u03A3 \u0392", u"\u03B1\u03C2 \u03B2"},
        {u"a\u03A31", u"a\u03C21"},
        {u"\u0391\u03A3\U0001F4FA", u"\u03B1\u03C2\U0001F4FA"},
        {u"\U00010400", u"\U00010428"},     // outside the BMP
        {u"\u24B6\u03A3", u"\u24D0\u03C2"}, // a circled letter is cased
        {u"\u00AA\u03A3", u"\u00AA\u03C2"}, // so is the ordinal indicator
        {u"\u2170\u03A3", u"\u2170\u03C2"},
        {u"1\u03A3", u"1\u03C3"},                       // a digit is not
        {u"\u03A3\u00AD\u0391", u"\u03C3\u00AD\u03B1"}, // soft hyphen is skipped
    };
    for (const auto& c : cases)
        EXPECT_EQ(hex(py_lower(QStringView(c.in))), hex(QStringView(c.out)))
            << hex(QStringView(c.in));
}

TEST(PySemText, Utf8Decoding) {
    const QString R(QChar::ReplacementCharacter);
    // In Replace mode a sequence that starts well but is cut off gives one U+FFFD, as E2 82 does.
    // Where the second byte can never follow the first, each byte gives its own: F0 80 80 gives
    // three, and so does the encoded surrogate ED A0 80. Ignore drops the same bytes.
    const struct {
        QByteArray in;
        QString replace, ignore;
    } cases[] = {
        {QByteArray("\xe2\x82\xac"), T(u"\u20ac"), T(u"\u20ac")},
        {QByteArray("\xef\xbb\xbf"
                    "x"),
         T(u"\uFEFFx"), T(u"\uFEFFx")},
        {QByteArray("\xf0\x9f\x93\xba"), T(u"\U0001F4FA"), T(u"\U0001F4FA")},
        {QByteArray("\xf0\x80\x80"), R + R + R, T(u"")},
        {QByteArray("\xe2\x82"), R, T(u"")},
        {QByteArray("a\xff"
                    "b"),
         T(u"a") + R + T(u"b"), T(u"ab")},
        {QByteArray("\xed\xa0\x80z"), R + R + R + T(u"z"), T(u"z")},
        {QByteArray("\xf4\x90\x80\x80"), R + R + R + R, T(u"")},
        {QByteArray("\xc0\xaf"), R + R, T(u"")},
        {QByteArray("\xe2(\xa1"), R + T(u"(") + R, T(u"(")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hex(py_decode_utf8(c.in, PyDecodeErrors::Replace)), hex(c.replace))
            << c.in.toHex().toStdString();
        EXPECT_EQ(hex(py_decode_utf8(c.in, PyDecodeErrors::Ignore)), hex(c.ignore))
            << c.in.toHex().toStdString();
        // Works as long as no input holds a genuine U+FFFD; such a row would be valid but count as
        // broken here.
        const bool valid = !c.replace.contains(R);
        EXPECT_EQ(py_decode_utf8_strict(c.in).has_value(), valid) << c.in.toHex().toStdString();
    }
    EXPECT_EQ(py_decode_utf8_strict(QByteArray()), QString());
    // QString's == takes null and empty as equal, so the line above cannot tell them apart; empty
    // input has to give a string that is not null.
    EXPECT_FALSE(py_decode_utf8_strict(QByteArray())->isNull());
}

TEST(PySemText, Utf8DecoderAcrossPieces) {
    // Every split of a text with one- to four-byte characters and invalid bytes decodes like
    // the whole.
    const QByteArray bytes("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x93\xba\xff\xe2\x82"
                           "b\xf0\x9f");
    for (auto mode : {PyDecodeErrors::Replace, PyDecodeErrors::Ignore}) {
        const QString whole = py_decode_utf8(bytes, mode);
        for (qsizetype a = 0; a <= bytes.size(); ++a) {
            // Starting b at a, and letting both reach the end, also feeds empty pieces, which must
            // leave a half-read character undisturbed.
            for (qsizetype b = a; b <= bytes.size(); ++b) {
                PyUtf8Decoder d(mode);
                QString got = d.decode(bytes.first(a));
                got += d.decode(bytes.sliced(a, b - a));
                got += d.decode(bytes.sliced(b));
                // The text ends inside a four-byte character. Those bytes are held back until
                // flush() says nothing more comes, and in Replace mode the last U+FFFD would
                // otherwise be lacking.
                got += d.flush();
                ASSERT_EQ(hex(got), hex(whole)) << a << " " << b;
            }
        }
    }
    PyUtf8Decoder strict(PyDecodeErrors::Strict);
    EXPECT_EQ(strict.decode(QByteArray("ok\xe2\x82")), T(u"ok"));
    EXPECT_FALSE(strict.has_error()); // incomplete, not yet wrong
    // E2 82 could still become U+20AC with one more byte; ending the input is what turns it into
    // an error.
    strict.flush();
    EXPECT_TRUE(strict.has_error());
}

} // namespace
