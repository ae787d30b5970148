// Reading playlist files: the one-piece and sliced roads, characters across slices, invalid
// bytes, the byte-order mark, cancellation and unreadable paths.
#include "playlists/playlist_file.h"
#include "playlists/playlist_gen.h"
#include "playlists/playlist_parse.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString write(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(QString::fromUtf8(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

struct Read {
    std::optional<QString> text;
    int pauses = 0;
    QString error;
};

Read read(const QString& path, bool cancel = false, qint64 slice = READ_SLICE) {
    Read r;
    std::atomic<bool> cancelled{cancel};
    r.text = read_playlist_file(
        path, cancelled, [&] { ++r.pauses; }, &r.error, slice);
    return r;
}

TEST(PlaylistFile, ExactSliceSizeIsOnePieceOneMoreByteIsTwoSlices) {
    QTemporaryDir dir;
    // A two-byte character straddles the slice boundary in the larger file.
    QByteArray at(READ_SLICE, 'a');
    QByteArray over(READ_SLICE - 1, 'a');
    over += "\xc3\xa9\n";
    ASSERT_EQ(over.size(), READ_SLICE + 2);
    const Read one = read(write(dir, "at.m3u", at));
    ASSERT_TRUE(one.text);
    EXPECT_EQ(one.pauses, 0);
    EXPECT_EQ(one.text->size(), READ_SLICE);

    QByteArray plus_one(READ_SLICE, 'a');
    plus_one += 'b';
    const Read two = read(write(dir, "plus.m3u", plus_one));
    EXPECT_EQ(two.pauses, 2); // 4194304 bytes, then 1 byte
    ASSERT_TRUE(two.text);
    EXPECT_EQ(two.text->size(), READ_SLICE + 1);

    const Read split = read(write(dir, "split.m3u", over));
    ASSERT_TRUE(split.text);
    EXPECT_TRUE(split.text->endsWith(QStringView(u"a\u00e9\n")));
    EXPECT_EQ(split.text->size(), READ_SLICE + 1);
}

TEST(PlaylistFile, SlicedAndWholeReadsAgree) {
    QTemporaryDir dir;
    const QByteArray bytes("\xef\xbb\xbf#EXTM3U\n#EXTINF:-1,Caf\xc3\xa9 \xff\xfe TV\xe2\x82\n"
                           "#EXTINF:-1,\xf0\x9f\x93\xba\nhttp://a/1\n\xe2\x82");
    const QString path = write(dir, "mixed.m3u", bytes);
    const Read whole = read(path);
    ASSERT_TRUE(whole.text);
    // The UTF-8 mark names the encoding and is dropped; invalid bytes after it are dropped too.
    EXPECT_EQ(*whole.text, QStringView(u"#EXTM3U\n#EXTINF:-1,Café  TV\n#EXTINF:-1,"
                                       u"\U0001F4FA\nhttp://a/1\n")
                               .toString());
    for (qint64 slice = 1; slice <= 8; ++slice) {
        const Read sliced = read(path, false, slice);
        ASSERT_TRUE(sliced.text);
        EXPECT_EQ(*sliced.text, *whole.text) << slice;
        EXPECT_GT(sliced.pauses, 1);
    }
}

QByteArray utf16(const QString& text, bool big_endian) {
    QByteArray out(big_endian ? "\xFE\xFF" : "\xFF\xFE");
    for (const QChar c : text) {
        const char hi = static_cast<char>(c.unicode() >> 8), lo = static_cast<char>(c.unicode());
        out += big_endian ? hi : lo;
        out += big_endian ? lo : hi;
    }
    return out;
}

// Files as editors and other programs save them: the mark, when there is one, names the
// encoding and is dropped; without one, bytes that are not UTF-8 are Latin-1. Each file reads
// alike in one piece and slice by slice, into text and into channels.
TEST(PlaylistFile, EncodingsOfSavedFiles) {
    QTemporaryDir dir;
    const QString list = QStringLiteral("#EXTM3U\r\n#EXTINF:-1 group-title=\"Général\",Télé Un\r\n"
                                        "http://a/1\r\n#EXTINF:-1,Zwei \u20ac\r\nhttp://a/2\r\n");
    const QString first = QStringLiteral("#EXTINF:-1,Télé Un\nhttp://a/1\n");
    const struct {
        const char* what;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"UTF-16 LE with its mark", utf16(list, false), list},
        {"UTF-16 BE with its mark", utf16(list, true), list},
        {"UTF-8 with its mark before the first entry", "\xEF\xBB\xBF" + first.toUtf8(), first},
        {"UTF-8 without a mark", list.toUtf8(), list},
        {"Latin-1", "#EXTINF:-1,T\xe9l\xe9 Un\nhttp://a/1\n", first},
        {"Latin-1 whose bad byte comes late", first.toUtf8() + "#EXTINF:-1,Caf\xe9\nhttp://a/2\n",
         QString::fromLatin1(first.toUtf8()) + QStringLiteral("#EXTINF:-1,Café\nhttp://a/2\n")},
        {"empty", QByteArray(), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decode_playlist_file(c.bytes), c.text) << c.what;
        const QString path = write(dir, "enc.m3u", c.bytes);
        for (const qint64 slice : {READ_SLICE, qint64(1), qint64(5)}) {
            const Read r = read(path, false, slice);
            ASSERT_TRUE(r.text) << c.what;
            EXPECT_EQ(*r.text, c.text) << c.what << ", slices of " << slice;
            std::atomic<bool> cancelled{false};
            const auto channels = read_playlist_channels(path, cancelled, nullptr, nullptr, slice);
            ASSERT_TRUE(channels) << c.what;
            const QList<Channel> want = parse_m3u(c.text);
            ASSERT_EQ(channels->size(), want.size()) << c.what << ", slices of " << slice;
            for (qsizetype i = 0; i < want.size(); ++i) {
                EXPECT_EQ(channels->at(i).name, want[i].name) << c.what;
                EXPECT_EQ(channels->at(i).category, want[i].category) << c.what;
            }
        }
    }
    const auto latin = parse_m3u(decode_playlist_file("#EXTINF:-1,T\xe9l\xe9 Un\nhttp://a/1\n"));
    ASSERT_EQ(latin.size(), 1);
    EXPECT_EQ(latin[0].name, QStringLiteral("Télé Un"));
}

TEST(PlaylistFile, EmptyFileCancellationAndFailures) {
    QTemporaryDir dir;
    const Read empty = read(write(dir, "empty.m3u", QByteArray()));
    ASSERT_TRUE(empty.text);
    EXPECT_TRUE(empty.text->isEmpty());

    const Read cancelled = read(write(dir, "big.m3u", QByteArray(100, 'x')), true, 10);
    ASSERT_TRUE(cancelled.text);
    EXPECT_TRUE(cancelled.text->isEmpty());
    EXPECT_EQ(cancelled.pauses, 0);
    // The one-piece road does not look at the flag.
    EXPECT_EQ(read(dir.filePath(QStringLiteral("big.m3u")), true).text->size(), 100);

    const Read missing = read(dir.filePath(QStringLiteral("missing.m3u")));
    EXPECT_FALSE(missing.text);
    EXPECT_FALSE(missing.error.isEmpty());

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.m3u")));
    EXPECT_FALSE(read(dir.filePath(QStringLiteral("folder.m3u"))).text);
    // A path under a regular file cannot be opened either.
    EXPECT_FALSE(read(dir.filePath(QStringLiteral("empty.m3u/x"))).text);
}

// The file road gives what reading the whole text and parsing it gives, record for record.
void expect_same_channels(const QList<Channel>& got, const QList<Channel>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (qsizetype i = 0; i < got.size(); ++i) {
        const Channel& a = got[i];
        const Channel& b = want[i];
        ASSERT_TRUE(a.name == b.name && a.name.isNull() == b.name.isNull() && a.url == b.url &&
                    a.category == b.category && a.category.isNull() == b.category.isNull() &&
                    a.logo == b.logo && a.logo.isNull() == b.logo.isNull() &&
                    a.tvg_id == b.tvg_id && a.tvg_id.isNull() == b.tvg_id.isNull())
            << what << ": record " << i;
    }
}

struct Channels {
    std::optional<QList<Channel>> channels;
    int pauses = 0;
    QString error;
};

Channels read_channels(const QString& path, bool cancel = false, qint64 slice = READ_SLICE) {
    Channels r;
    std::atomic<bool> cancelled{cancel};
    r.channels = read_playlist_channels(
        path, cancelled, [&] { ++r.pauses; }, &r.error, slice);
    return r;
}

QList<Channel> text_road(const QString& path) {
    std::atomic<bool> cancelled{false};
    const auto text = read_playlist_file(path, cancelled, nullptr, nullptr);
    EXPECT_TRUE(text);
    return parse_m3u_sliced(text.value_or(QString()), cancelled, nullptr);
}

TEST(PlaylistChannels, LargeFileIsParsedInSlicesStraightFromItsBytes) {
    QTemporaryDir dir;
    playlist_gen::Options opt;
    opt.entries = 30000; // several parse slices, non-ASCII names, CRLF and a byte-order mark
    opt.crlf = true;
    opt.bom = true;
    const QByteArray bytes = playlist_gen::generate(opt).text.toUtf8();
    ASSERT_GT(bytes.size(), READ_SLICE);
    const QString path = write(dir, "big.m3u", bytes);
    const QList<Channel> want = text_road(path);
    ASSERT_GT(want.size(), 20000);

    const Channels got = read_channels(path);
    ASSERT_TRUE(got.channels);
    expect_same_channels(*got.channels, want, "valid UTF-8");
    EXPECT_GE(got.pauses, 2) << "one pause per parse slice";
    EXPECT_EQ(got.channels->first().name, want.first().name);

    // Invalid bytes anywhere: the text road drops them, and the result is the same.
    QByteArray broken = bytes;
    broken.insert(broken.size() - 100, "\xff\xc3");
    broken.insert(100, "\xe2\x82");
    broken.insert(broken.size() / 2, "\xf0\x80\x80");
    broken.append("\xe2\x82"); // cut short at the very end
    const QString broken_path = write(dir, "broken.m3u", broken);
    const Channels fallback = read_channels(broken_path);
    ASSERT_TRUE(fallback.channels);
    expect_same_channels(*fallback.channels, text_road(broken_path), "invalid bytes");

    // Cancelled: the records of the first slice only, and no pause.
    const Channels stopped = read_channels(path, true);
    ASSERT_TRUE(stopped.channels);
    EXPECT_LT(stopped.channels->size(), want.size());
    EXPECT_EQ(stopped.pauses, 0);
}

TEST(PlaylistChannels, SmallFilesAndFailures) {
    QTemporaryDir dir;
    const QByteArray bytes("\xef\xbb\xbf#EXTM3U\n#EXTINF:-1 group-title=\"Caf\xc3\xa9\",One\n"
                           "http://a/1\n#EXTINF:-1,\xf0\x9f\x93\xba\nhttp://a/2");
    const QString path = write(dir, "small.m3u", bytes);
    for (const qint64 slice : {READ_SLICE, qint64(8)}) { // the one-piece and the mapped road
        const Channels got = read_channels(path, false, slice);
        ASSERT_TRUE(got.channels);
        expect_same_channels(*got.channels, text_road(path), "small");
        ASSERT_EQ(got.channels->size(), 2);
        EXPECT_EQ(got.channels->at(0).category, QStringLiteral("Caf\u00e9"));
        EXPECT_EQ(got.channels->at(1).name, QStringLiteral("\U0001F4FA"));
    }
    const Channels empty = read_channels(write(dir, "empty.m3u", QByteArray()));
    ASSERT_TRUE(empty.channels);
    EXPECT_TRUE(empty.channels->isEmpty());

    const Channels missing = read_channels(dir.filePath(QStringLiteral("missing.m3u")));
    EXPECT_FALSE(missing.channels);
    EXPECT_FALSE(missing.error.isEmpty());
    EXPECT_FALSE(read_channels(dir.filePath(QStringLiteral("small.m3u/x")), false, 8).channels);
}

} // namespace

namespace {

// A file whose only cut marker has its line feed `at` characters in, among characters of one
// to four bytes (the four-byte ones are two UTF-16 units), followed by a long tail without one.
QByteArray marker_at(qsizetype at) {
    static const QString mix = QStringLiteral("a\u00e9\u20ac\U0001F4FA"); // 4 characters
    QString t = QStringLiteral("#EXTM3U\n");
    qsizetype chars = t.size();
    while (chars + 4 <= at) {
        if (chars % 64 == 0) {
            t += u'\n';
            ++chars;
            continue;
        }
        t += mix;
        chars += 4;
    }
    t += QString(at - chars, u'a');
    t += QStringLiteral("\n#EXTINF:-1,X\nhttp://a/1\n#");
    for (int k = 0; k < 200000; ++k)
        t += QStringLiteral("\u00e9\u20ac\U0001F4FA\n#");
    return t.toUtf8();
}

} // namespace

// The file road cuts its slices where the text road cuts the decoded text: at the first marker
// whose line feed lies at or after the slice's character count, counted in code points.
TEST(PlaylistChannels, SlicesEndWhereTheTextRoadCutsThem) {
    QTemporaryDir dir;
    const struct {
        qsizetype at;
        int slices;
    } cases[] = {{PARSE_SLICE - 1, 1}, {PARSE_SLICE, 2}, {PARSE_SLICE + 1, 2}};
    for (const auto& c : cases) {
        const QByteArray bytes = marker_at(c.at);
        ASSERT_GT(bytes.size(), READ_SLICE);
        const QString path = write(dir, "cut.m3u", bytes);
        const Channels got = read_channels(path);
        ASSERT_TRUE(got.channels) << c.at;
        ASSERT_EQ(got.channels->size(), 1) << c.at;
        EXPECT_EQ(got.channels->first().name, QStringLiteral("X")) << c.at;
        EXPECT_EQ(got.pauses, c.slices) << "marker at " << c.at;

        std::atomic<bool> running{false};
        int text_pauses = 0;
        const auto text = read_playlist_file(path, running, nullptr, nullptr);
        ASSERT_TRUE(text);
        parse_m3u_sliced(*text, running, [&] { ++text_pauses; });
        EXPECT_EQ(text_pauses, c.slices) << "text road, marker at " << c.at;
    }
}
