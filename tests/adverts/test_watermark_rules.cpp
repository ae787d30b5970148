// The advert watermark's plain rules: the overlay rectangle over the letterboxed picture, the
// manifest's entries, its cache file, the digest-named image cache and the draw.
#include "adverts/embedded_adverts.h"
#include "adverts/signing.h"
#include "adverts/watermark_rules.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

using namespace Qt::Literals::StringLiterals;
using signing::Json;
using signing::TestKey;
using watermark::WatermarkEntry;

namespace {

// ---- Rectangle ----

struct RectCase {
    // Printed when a row fails, and also matched as text further down to pick the two rows whose
    // reads are counted, so renaming one of those drops that check without a failure.
    const char* name;
    QSize area;
    QSize hit;
    // A plain QVariant and not a map, so that a row can also pass an invalid value or a string
    // where a map is expected.
    QVariant params;                  // "video-params"
    // What the reader callback answers from; a name left out here is answered with 0, which counts
    // as no size.
    std::map<QString, QVariant> rest; // "width", "height"
    QRect expected;
};

// Takes QVariant so that a row can give a size as a whole number, a fraction or text.
QVariantMap wh(QVariant w, QVariant h) {
    return {{u"w"_s, std::move(w)}, {u"h"_s, std::move(h)}};
}

TEST(WatermarkRect, SitsAtTheTopRightOfThePictureScaledByTheAreaHeight) {
    // The expected numbers follow from a scale of area height / 1080, applied to the image and to
    // a margin of 10, with fractions cut off. Pillarbox: 500 / 1080 = 0.463 turns 300x120 into
    // 138x55 and the margin into 4; a 640x480 picture is 666.7 wide there and ends at 833.3, so x
    // = 833 - 138 - 4 = 691. Without a usable video size the area's own edge counts: 1000 - 138 -
    // 4 = 858.
    const std::vector<RectCase> cases = {
        {"fills", {1920, 1080}, {200, 100}, wh(1280, 720), {}, {1710, 10, 200, 100}},
        {"pillarbox", {1000, 500}, {300, 120}, wh(640, 480), {}, {691, 4, 138, 55}},
        {"no video size",
         {1000, 500},
         {300, 120},
         QVariantMap(),
         {{u"width"_s, 0}, {u"height"_s, 0}},
         {858, 4, 138, 55}},
        {"upright", {1920, 1080}, {200, 100}, wh(1080, 1920), {}, {1053, 10, 200, 100}},
        {"4k", {3840, 2160}, {200, 100}, wh(1920, 1080), {}, {3420, 20, 400, 200}},
        {"truncates", {400, 39}, {360, 100}, QVariant(), {}, {388, 0, 12, 3}},
        {"not clamped", {300, 1080}, {400, 100}, wh(1080, 1920), {}, {-110, 283, 400, 100}},
        {"fallback size",
         {1920, 1080},
         {200, 100},
         wh(0, 720),
         {{u"width"_s, 1280}, {u"height"_s, 720}},
         {1710, 10, 200, 100}},
        {"negative w reads no fallback",
         {1000, 500},
         {300, 120},
         wh(-5, 480),
         {{u"width"_s, 640}, {u"height"_s, 480}},
         {858, 4, 138, 55}},
        {"w not a number",
         {1000, 500},
         {300, 120},
         wh(u"wide"_s, 480),
         {{u"width"_s, 640}, {u"height"_s, 480}},
         {858, 4, 138, 55}},
        {"params not a map",
         {1000, 500},
         {300, 120},
         QVariant(u"x"_s),
         {{u"width"_s, 640}, {u"height"_s, 480}},
         {858, 4, 138, 55}},
        {"fractional size truncates",
         {1000, 500},
         {300, 120},
         wh(640.9, 480.2),
         {},
         {691, 4, 138, 55}},
        {"zero height", {400, 0}, {200, 100}, QVariant(), {}, QRect()},
        {"no image", {1920, 1080}, QSize(), wh(1280, 720), {}, QRect()},
    };
    // Two rows are easy to misread. Not clamped: the picture is 533.3 high and starts at 273.3, so
    // y = 273 + 10 = 283, while x = 300 - 400 - 10 = -110 stays outside the area. Truncates: 360 *
    // 39 / 1080 is exactly 13 on paper but 12 is expected, so reordering the floating-point
    // arithmetic or rounding it can break the row.
    for (const RectCase& c : cases) {
        int reads = 0;
        const QRect r = watermark::watermark_rect(c.area, c.hit, c.params, [&](const QString& n) {
            ++reads;
            const auto it = c.rest.find(n);
            return it == c.rest.end() ? QVariant(0) : it->second;
        });
        EXPECT_EQ(r, c.expected) << c.name;
        if (c.expected.isNull()) {
            EXPECT_TRUE(r.isNull()) << c.name;
        }
        // string_view compares the text, where == on two char pointers would compare addresses. In
        // these rows w is present but unusable, which must end in no size without a single read; a
        // w of 0, by contrast, does take the fallback.
        if (std::string_view(c.name) == "negative w reads no fallback" ||
            std::string_view(c.name) == "w not a number") {
            EXPECT_EQ(reads, 0) << c.name;
        }
    }
}

// ---- Manifest entries ----

class Manifest : public ::testing::Test {
protected:
    Json item(const std::string& image, const std::string& sha, const std::string& click) const {
        return Json{{"image", image}, {"sha256", sha}, {"click", click}};
    }
    // n changes the image address alone, so such entries share their digest and click target.
    Json good(int n = 0) const {
        return item("https://ads.example/" + std::to_string(n) + ".gif", std::string(64, 'a'),
                    "https://shop.example/");
    }
    // Null entries leave the member out altogether, which is how a test gets a missing list.
    // Another kind gives a document that is correctly signed but meant for something else.
    Json doc(const Json& entries, const char* kind = "watermarks") const {
        Json claims = {{"v", 1}, {"issued_at", 1700000000}, {"kind", kind}};
        if (!entries.is_null())
            claims["entries"] = entries;
        return signing::signed_block(claims, key);
    }
    // Accepts just this fixture's key and appends to the shared lines, which it does not clear, so
    // the counts of several calls in one test add up.
    std::vector<WatermarkEntry> read(const Json& block) {
        return watermark::entries_from_manifest(block, {key.entry()},
                                                [this](const QString& l) { lines << l; });
    }

    TestKey key = TestKey::make();
    QStringList lines;
};

TEST_F(Manifest, ValidItemsBecomeRemoteRecordsOfTheFirstSixtyFour) {
    Json many = Json::array();
    for (int i = 0; i < 100; ++i)
        many.push_back(good(i));
    const auto all = read(doc(many));
    ASSERT_EQ(all.size(), 64u);
    // A remote entry has no local path: its first member is empty and its last is false, the
    // reverse of what the built-in list yields further down.
    EXPECT_EQ(all[0], (WatermarkEntry{std::nullopt, u"https://ads.example/0.gif"_s,
                                      QString(64, u'a'), u"https://shop.example/"_s, false}));

    // The limit counts items looked at, not items kept: 64 unusable ones use it up and the good
    // one behind them is lost.
    Json late = Json::array();
    for (int i = 0; i < 64; ++i)
        late.push_back("not an object");
    late.push_back(good());
    EXPECT_TRUE(read(doc(late)).empty()) << "the 65th item is never looked at";

    EXPECT_EQ(read(doc(Json::array({good(), good()}))).size(), 2u) << "no de-duplication";
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(Manifest, EachCheckDropsOnlyItsItem) {
    const std::string pad = "https://ads.example/";
    // The lengths sit right on the limit: 20 characters of prefix, 476 of filler and 4 of suffix
    // make 500, and the next line makes 501.
    const std::string img500 = pad + std::string(500 - pad.size() - 4, 'x') + ".gif";
    const std::string img501 = pad + std::string(501 - pad.size() - 4, 'x') + ".gif";
    const std::string hex = std::string(64, 'b');
    // 7 characters of scheme and 493 of filler make 500; a row below adds one more to cross the
    // limit.
    const std::string click500 = "http://" + std::string(493, 'c');
    struct Case {
        Json item;
        bool kept;
    };
    // Images need a lower-case https, while click targets may be http or https. Digests need
    // exactly 64 hex digits, in either case. The last four rows lack a member or are not objects
    // at all.
    const std::vector<Case> cases = {
        {item(img500, hex, "https://s/"), true},
        {item(img501, hex, "https://s/"), false},
        {item("HTTPS://ads.example/a.gif", hex, "https://s/"), false},
        {item("http://ads.example/a.gif", hex, "https://s/"), false},
        {item(pad + "a.gif", hex, "http://s/"), true},
        {item(pad + "a.gif", hex, click500), true},
        {item(pad + "a.gif", hex, click500 + "c"), false},
        {item(pad + "a.gif", hex, "ftp://s/"), false},
        {item(pad + "a.gif", std::string(64, 'F'), "https://s/"), true},
        {item(pad + "a.gif", std::string(63, 'a'), "https://s/"), false},
        {item(pad + "a.gif", std::string(65, 'a'), "https://s/"), false},
        {item(pad + "a.gif", std::string(63, 'a') + "g", "https://s/"), false},
        {Json{{"image", pad + "a.gif"}, {"click", "https://s/"}}, false},
        {Json(5), false},
        {Json(nullptr), false},
        {Json::array({1}), false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The item between two good ones: the items after a bad one are still read.
        const auto got = read(doc(Json::array({good(1), cases[i].item, good(2)})));
        EXPECT_EQ(got.size(), cases[i].kept ? 3u : 2u) << "case " << i;
        // Index 8 is the row with the upper-case digest, so a row inserted before it means
        // changing this number too. got[1] is the item under test, as got[0] is its good
        // neighbour.
        if (cases[i].kept && i == 8) {
            EXPECT_EQ(got[1].sha256, QString(64, u'f')) << "stored in lower case";
        }
    }
}

TEST_F(Manifest, RefusedDocumentsAndMissingEntriesYieldNothing) {
    // The signature is good here; the kind alone causes the refusal.
    EXPECT_TRUE(read(doc(Json::array({good()}), "appcast")).empty());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], u"[WATERMARK] Manifest rejected: SignatureError"_s);

    Json tampered = doc(Json::array({good()}));
    std::string payload = tampered["payload"].get<std::string>();
    // Swaps three letters for three others in the signed text and leaves the signatures as they
    // were, so they no longer match the payload.
    payload.replace(payload.find("ads.example"), 3, "evl");
    tampered["payload"] = payload;
    EXPECT_TRUE(read(tampered).empty());
    Json unsigned_doc = doc(Json::array({good()}));
    unsigned_doc["signatures"] = Json::array();
    EXPECT_TRUE(read(unsigned_doc).empty());
    // The wrong kind, the altered payload and the empty signature list have added one line apiece.
    EXPECT_EQ(lines.size(), 3);

    lines.clear();
    // Both documents verify, so an absent list, or an object in its place, counts as having no
    // entries and not as a rejection.
    EXPECT_TRUE(read(doc(nullptr)).empty());
    EXPECT_TRUE(read(doc(Json::object({{"a", 1}}))).empty());
    EXPECT_TRUE(lines.isEmpty()) << "a missing list writes no line";
}

// ---- Cache file ----

class CacheFile : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(u"watermark_manifest.json"_s); }
    // The file is flushed and closed when f goes out of scope, so load can read it straight
    // afterwards. WriteOnly also truncates, which lets one test write several contents in turn.
    void write(const QByteArray& bytes) const {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Gives a pair of optionals, the document first and the fetch time second; the tests check
    // either half to see whether loading worked.
    auto load() {
        return watermark::load_cached_manifest(path(), [this](const QString& l) { lines << l; });
    }
    QTemporaryDir dir;
    QStringList lines;
};

TEST_F(CacheFile, SavesTheDocumentAsReceivedAndReadsItBack) {
    const Json block = {{"payload", "{\"z\":1,\"a\":\"\xc3\xa9\"}"}, {"signatures", Json::array()}};
    watermark::save_cached_manifest(path(), block, 1700000000.25, [](const QString&) {});
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // fetched_at stands first, so the members are not sorted by name, which would put block ahead
    // of it.
    EXPECT_TRUE(text.startsWith("{\"fetched_at\":")) << text.toStdString();
    EXPECT_FALSE(text.contains("\xc3\xa9")) << "non-ASCII is escaped";
    // The temporary file must be gone once a save has succeeded.
    EXPECT_FALSE(QFile::exists(dir.filePath(u"watermark_manifest.tmp"_s)));
    const auto [doc, at] = load();
    ASSERT_TRUE(doc && at);
    EXPECT_EQ(*doc, block);
    EXPECT_EQ(doc->dump(), block.dump()) << "members keep their order";
    EXPECT_DOUBLE_EQ(*at, 1700000000.25);
}

TEST_F(CacheFile, UnusableFilesGiveNothing) {
    EXPECT_FALSE(load().first) << "missing";
    // Exactly 65536 bytes is read, one more is not.
    QByteArray body = R"({"fetched_at": 5, "block": {"payload": "x"}})";
    // JSON allows trailing blanks, so the padding changes the size but not the content, and the
    // refusal of one byte more is due to size alone.
    const QByteArray fitted = body + QByteArray(65536 - body.size(), ' ');
    write(fitted);
    EXPECT_TRUE(load().first);
    write(fitted + " ");
    EXPECT_FALSE(load().first);
    // Valid JSON with a member of the wrong type: a time given as text here, a list in place of
    // the block below.
    write(R"({"fetched_at": "5", "block": {}})");
    EXPECT_FALSE(load().first);
    write(R"({"fetched_at": 5, "block": []})");
    EXPECT_FALSE(load().first);
    // A missing file, an oversized one and members of the wrong type are skipped without a log
    // line.
    EXPECT_TRUE(lines.isEmpty());
    // From here on each file costs one line: broken syntax, a top level that is not an object, and
    // a byte that is not valid UTF-8.
    write("{not json");
    EXPECT_FALSE(load().second);
    write("[1]");
    EXPECT_FALSE(load().second);
    write("{\"fetched_at\": 5, \"block\": {\"p\": \"\xff\"}}");
    EXPECT_FALSE(load().second);
    ASSERT_EQ(lines.size(), 3);
    for (const QString& l : lines)
        EXPECT_TRUE(l.startsWith(u"[WATERMARK] Could not read cached manifest: "_s))
            << l.toStdString();
}

TEST_F(CacheFile, AFailedSaveKeepsThePreviousFile) {
    write(R"({"fetched_at": 5, "block": {"payload": "old"}})");
    // A folder where the temporary file should go.
    QDir(dir.path()).mkdir(u"watermark_manifest.tmp"_s);
    QStringList saved;
    // The folder at the temporary path makes the write there fail. The real file must not be
    // touched before that step has worked, so the old block still loads afterwards.
    watermark::save_cached_manifest(path(), Json{{"payload", "new"}}, 9.0,
                                    [&](const QString& l) { saved << l; });
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved[0].startsWith(u"[WATERMARK] Could not save manifest: "_s));
    EXPECT_EQ(load().first->at("payload"), "old");
}

// ---- Image cache ----

TEST(ImageCache, NamesFilesByDigestAndAddressSuffix) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"https://a/x.GIF", ".gif"},   {"https://a/x.jpeg", ".jpeg"},
        {"https://a/x.webp", ".webp"}, {"https://a/x.png?v=2", ".gif"},
        {"https://a/x.bmp", ".gif"},   {"https://a/x.JPG", ".jpg"},
        {"https://a/x.png", ".png"},
    };
    // The match is on the end of the address as text and ignores case. With ?v=2 behind it the
    // text no longer ends in .png, so the fallback .gif applies, as it does for .bmp.
    for (const auto& [url, ext] : cases)
        EXPECT_EQ(watermark::cache_extension(QString::fromLatin1(url)), QString::fromLatin1(ext))
            << url;
    QTemporaryDir dir;
    const QString sha(64, u'd');
    const QString gif = watermark::hashed_cache_path(dir.path(), sha, u"https://a/1.gif"_s);
    EXPECT_EQ(gif, dir.filePath(u"watermark_cache/"_s + sha + u".gif"_s));
    // Asking for a path also creates the folder.
    EXPECT_TRUE(QDir(dir.filePath(u"watermark_cache"_s)).exists());
    // Host and file name play no part: one digest with one suffix means one shared file, and
    // another suffix means another file.
    EXPECT_EQ(watermark::hashed_cache_path(dir.path(), sha, u"https://b/2.gif"_s), gif);
    EXPECT_NE(watermark::hashed_cache_path(dir.path(), sha, u"https://b/2.png"_s), gif);

    // A configuration folder under a regular file cannot hold the cache.
    QFile plain(dir.filePath(u"plain"_s));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The folder would have to be made below a regular file; that failure reaches the caller as an
    // exception, not as an empty path.
    EXPECT_ANY_THROW(watermark::hashed_cache_path(dir.filePath(u"plain"_s), sha, u"https://a"_s));
}

TEST(ImageCache, DigestOfFiles) {
    QTemporaryDir dir;
    // A path that cannot be read as a file gives an empty string, not an exception.
    EXPECT_EQ(watermark::file_sha256(dir.filePath(u"none"_s)), QString());
    EXPECT_EQ(watermark::file_sha256(dir.path()), QString()) << "a folder";
    const QString empty = dir.filePath(u"empty"_s);
    QFile f(empty);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // A file of zero bytes still has a digest of 64 digits, which sets it apart from one that
    // cannot be read.
    EXPECT_EQ(watermark::file_sha256(empty),
              u"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"_s);
    const QByteArray big(200000, 'q');
    QFile g(dir.filePath(u"big"_s));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(big);
    // Closing flushes the buffered bytes; the digest is read by path and must see all 200000 of
    // them.
    g.close();
    EXPECT_EQ(
        watermark::file_sha256(g.fileName()),
        QString::fromLatin1(QCryptographicHash::hash(big, QCryptographicHash::Sha256).toHex()));
}

// ---- Draw and built-in list ----

TEST(Draw, LeavesOutOnlyThePreviousIndex) {
    // A single entry is kept even if it was the previous one, since nothing would remain to draw.
    // An index of -1, or one past the end such as 5 of 3, leaves nothing out.
    EXPECT_EQ(watermark::draw_list(1, 0), std::vector<int>{0});
    EXPECT_EQ(watermark::draw_list(2, -1), (std::vector<int>{0, 1}));
    EXPECT_EQ(watermark::draw_list(2, 0), std::vector<int>{1});
    EXPECT_EQ(watermark::draw_list(3, 1), (std::vector<int>{0, 2}));
    EXPECT_EQ(watermark::draw_list(3, 5), (std::vector<int>{0, 1, 2})) << "a shorter new list";
}

TEST(BuiltIn, TableRowsWhoseFilesExistElseTheDefaultImage) {
    // Rows 0 and 1 are indexed directly below, so the test stops here if the table has another
    // size.
    ASSERT_EQ(EMBEDDED_WATERMARKS.size(), 2u);
    for (const EmbeddedAdvert& row : EMBEDDED_WATERMARKS) {
        EXPECT_TRUE(QString::fromLatin1(row.image).endsWith(u".gif"_s));
        EXPECT_TRUE(QString::fromLatin1(row.click).startsWith(u"https://"_s));
    }
    QTemporaryDir dir;
    // An empty file is enough, because the entries depend on a file's existence and not on its
    // content. Returns the full path for later comparison.
    const auto touch = [&](const QString& name) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        return f.fileName();
    };
    const QString def = dir.filePath(u"watermark.gif"_s);
    const auto resolve = [&](const QString& name) { return dir.filePath(name); };
    // Not even the default image exists yet, so the list is empty.
    EXPECT_TRUE(watermark::embedded_entries(resolve, def).empty());
    touch(u"watermark.gif"_s);
    auto got = watermark::embedded_entries(resolve, def);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], (WatermarkEntry{def, std::nullopt, std::nullopt,
                                      QString::fromLatin1(DEFAULT_WATERMARK_CLICK_URL), true}));
    // The second row's file comes first on purpose. The default file still exists, yet it drops
    // out as soon as one table row can be used.
    const QString second = touch(QString::fromLatin1(EMBEDDED_WATERMARKS[1].image));
    got = watermark::embedded_entries(resolve, def);
    ASSERT_EQ(got.size(), 1u) << "the default image never stands beside a built-in advert";
    EXPECT_EQ(got[0].image_path, second);
    EXPECT_EQ(got[0].click, QString::fromLatin1(EMBEDDED_WATERMARKS[1].click));
    // Created last but expected first, so the order comes from the table and not from the folder.
    touch(QString::fromLatin1(EMBEDDED_WATERMARKS[0].image));
    got = watermark::embedded_entries(resolve, def);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].click, QString::fromLatin1(EMBEDDED_WATERMARKS[0].click)) << "table order";
}

} // namespace
