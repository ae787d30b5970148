/*
 * Pins down how the guide cache names its files, finds a guide by its URL and adds up its size.
 * The functions under test take the configuration folder and derive all else from it: the URL
 * gives a key, the key a file name in epg_cache. Each test that touches the disk uses its own
 * temporary configuration folder. Queries must leave that folder as they found it.
 */
#include "guide/epg_cache.h"
#include "guide_test_util.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The URL is not normalised: a capital in the host or a slash at the end gives another key, and so
// another cache file. Keys are sixteen hex digits.
TEST(EpgCacheKey, IsTheStartOfTheSha1OfTheUrlAsGiven) {
    EXPECT_EQ(epg_cache_key(QStringLiteral("http://example.com/epg.xml")),
              QStringLiteral("b1b8d782649a5e34"));
    EXPECT_EQ(epg_cache_key(QStringLiteral("http://Example.com/epg.xml")),
              QStringLiteral("6d80a2372120bdf3"));
    EXPECT_NE(epg_cache_key(QStringLiteral("http://example.com/epg.xml/")),
              epg_cache_key(QStringLiteral("http://example.com/epg.xml")));
}

TEST(EpgCachePaths, NameEveryFileAfterTheKey) {
    EXPECT_EQ(epg_cache_dir(QStringLiteral("/cfg")), QStringLiteral("/cfg/epg_cache"));
    EXPECT_EQ(
        epg_cache_xml_path(QStringLiteral("/cfg"), QStringLiteral("http://example.com/epg.xml")),
        QStringLiteral("/cfg/epg_cache/b1b8d782649a5e34.xml"));
    EXPECT_EQ(epg_sibling_path(QStringLiteral("/cfg/epg_cache/b1b8d782649a5e34.xml"),
                               QStringLiteral(".tmp")),
              QStringLiteral("/cfg/epg_cache/b1b8d782649a5e34.tmp"));
    // Without an extension the suffix is appended; otherwise it replaces the text from the file
    // name's last dot, so a.b.xml becomes a.b.tmp and the dot in the folder x.d is left alone.
    EXPECT_EQ(epg_sibling_path(QStringLiteral("/x/guide"), QStringLiteral(".tmp")),
              QStringLiteral("/x/guide.tmp"));
    EXPECT_EQ(epg_sibling_path(QStringLiteral("/x.d/a.b.xml"), QStringLiteral(".tmp")),
              QStringLiteral("/x.d/a.b.tmp"));
    EXPECT_EQ(epg_sibling_path(QStringLiteral("rel.xml"), QStringLiteral(".tmp")),
              QStringLiteral("rel.tmp"));
}

TEST(EpgCachedPathForUrl, FindsAnExistingGuideByUrlOnly) {
    QTemporaryDir cfg;
    const QString url = QStringLiteral("http://example.com/epg.xml");
    EXPECT_EQ(epg_cached_path_for_url(cfg.path(), std::nullopt), std::nullopt);
    EXPECT_EQ(epg_cached_path_for_url(cfg.path(), QString()), std::nullopt);
    EXPECT_EQ(epg_cached_path_for_url(cfg.path(), url), std::nullopt);
    // Looking up a guide must not create the cache folder.
    EXPECT_FALSE(QFileInfo::exists(epg_cache_dir(cfg.path())));

    ASSERT_TRUE(QDir().mkpath(epg_cache_dir(cfg.path())));
    const QString xml = epg_cache_xml_path(cfg.path(), url);
    write_bytes(xml, QByteArray()); // empty, and without an index file: still found
    EXPECT_EQ(epg_cached_path_for_url(cfg.path(), url), xml);
    // The file on disk belongs to the lower-case URL's key, so the other spelling finds nothing.
    EXPECT_EQ(epg_cached_path_for_url(cfg.path(), QStringLiteral("http://Example.com/epg.xml")),
              std::nullopt);
}

TEST(EpgCacheSize, CountsRegularFilesDirectlyInsideOnly) {
    QTemporaryDir cfg;
    EXPECT_EQ(epg_cache_size(cfg.path()), 0);
    EXPECT_FALSE(QFileInfo::exists(epg_cache_dir(cfg.path())));

    const QString dir = epg_cache_dir(cfg.path());
    ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("/sub")));
    write_bytes(dir + QStringLiteral("/0123456789abcdef.xml"), QByteArray(100, 'x'));
    write_bytes(dir + QStringLiteral("/0123456789abcdef.tmp"), QByteArray(20, 'x'));
    write_bytes(dir + QStringLiteral("/0123456789abcdef.index.json.tmp"), QByteArray(3, 'x'));
    write_bytes(dir + QStringLiteral("/sub/big.xml"), QByteArray(5000, 'x'));
    // 100 + 20 + 3 bytes: temporary files count as well, the 5000 bytes in the subfolder do not.
    EXPECT_EQ(epg_cache_size(cfg.path()), 123);
}

} // namespace
