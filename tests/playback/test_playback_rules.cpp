// Names of what plays, recording file names and the text forms of player values.
#include "playback/playback_rules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

using namespace playback;

TEST(PlaybackRules, SanitizedStems) {
    const QString letters100(100, QLatin1Char('a'));
    const QString letters79(79, QLatin1Char('b'));
    const struct {
        QString in, out;
    } rows[] = {
        {QStringLiteral("News 24 / HD"), QStringLiteral("News_24_HD")},
        {QStringLiteral("Sport.1-HD (FR)"), QStringLiteral("Sport.1-HD_FR")},
        {QStringLiteral("__Kids__"), QStringLiteral("Kids")},
        {QStringLiteral(".."), QStringLiteral("..")},
        {QStringLiteral("Ελληνικά"), QStringLiteral("channel")},
        {QString(), QStringLiteral("channel")},
        {QStringLiteral("Caf\u00e9 Radio"), QStringLiteral("Caf_Radio")},
        {letters100, letters100.left(80)},
        {letters79 + QStringLiteral(" c"), letters79 + QLatin1Char('_')},
    };
    for (const auto& row : rows)
        EXPECT_EQ(sanitize_filename(row.in), row.out) << row.in.toStdString();
}

TEST(PlaybackRules, RecordFileNamesCarryLocalTimeWithMicroseconds) {
    const QDateTime local(QDate(2024, 3, 5), QTime(21, 7, 9, 123));
    const auto base =
        std::chrono::system_clock::time_point(std::chrono::milliseconds(local.toMSecsSinceEpoch()));
    const auto when = base + std::chrono::microseconds(456);
    EXPECT_EQ(record_file_name(QStringLiteral("News 24 / HD"), when),
              QStringLiteral("News_24_HD_20240305_210709_123456.ts"));
    // Two files of one channel within one second never share a name.
    EXPECT_NE(record_file_name(QStringLiteral("A"), when),
              record_file_name(QStringLiteral("A"), when + std::chrono::microseconds(1)));
    EXPECT_EQ(record_timestamp(base), QStringLiteral("20240305_210709_123000"));
}

TEST(PlaybackRules, NamelessChannelsPlayUnderTheirUrlWithoutCredentials) {
    EXPECT_EQ(play_name(QStringLiteral("Kids"), QStringLiteral("http://u:p@h/x")),
              QStringLiteral("Kids"));
    const QString urls[] = {
        QStringLiteral("http://alice:s3cret@example.test/live/ch1.ts"),
        QStringLiteral("http://example.test:8080/live/alice/s3cret/101.ts"),
        QStringLiteral("http://example.test/get.php?username=alice&password=s3cret&type=m3u"),
    };
    for (const QString& url : urls) {
        const QString name = play_name(QString(), url);
        EXPECT_FALSE(name.contains(QStringLiteral("s3cret"))) << name.toStdString();
        EXPECT_FALSE(name.contains(QStringLiteral("alice"))) << name.toStdString();
        EXPECT_TRUE(name.contains(QStringLiteral("example.test"))) << name.toStdString();
        const QString stem = sanitize_filename(name);
        EXPECT_FALSE(stem.contains(QStringLiteral("s3cret"))) << stem.toStdString();
    }
    EXPECT_EQ(play_name(QString(), QStringLiteral("http://example.test/a.ts")),
              QStringLiteral("http://example.test/a.ts"));
}

TEST(PlaybackRules, FilterChainEntries) {
    QVariantMap params;
    params.insert(QStringLiteral("m"), QStringLiteral("2.5"));
    QVariantMap entry;
    entry.insert(QStringLiteral("name"), QStringLiteral("lavfi-extrastereo"));
    entry.insert(QStringLiteral("label"), QStringLiteral("wide"));
    entry.insert(QStringLiteral("enabled"), true);
    entry.insert(QStringLiteral("params"), params);
    const QStringList from_list = filter_entry_texts(QVariant(QVariantList{entry, 7}));
    ASSERT_EQ(from_list.size(), 2);
    for (const char* part : {"lavfi-extrastereo", "label", "wide", "enabled", "params", "2.5"})
        EXPECT_TRUE(from_list[0].contains(QLatin1String(part))) << part;
    EXPECT_EQ(from_list[1], QStringLiteral("7"));

    EXPECT_EQ(filter_entry_texts(
                  QVariant(QStringLiteral(" lavfi=[volume=2] , ,@extrastereo:extrastereo"))),
              (QStringList{QStringLiteral("lavfi=[volume=2]"),
                           QStringLiteral("@extrastereo:extrastereo")}));
    EXPECT_TRUE(filter_entry_texts(std::nullopt).isEmpty());
    EXPECT_TRUE(filter_entry_texts(QVariant(QVariantList{})).isEmpty());
    EXPECT_EQ(filter_entry_texts(QVariant(3.5)), QStringList{QStringLiteral("3.5")});
}

TEST(PlaybackRules, DeinterlaceValues) {
    const struct {
        std::optional<QVariant> value;
        bool on;
    } rows[] = {
        {QVariant(true), true},
        {QVariant(false), false},
        {QVariant(QStringLiteral("yes")), true},
        {QVariant(QStringLiteral("ON")), true},
        {QVariant(QStringLiteral("auto")), false},
        {QVariant(1), true},
        {QVariant(QStringLiteral("no")), false},
        {std::nullopt, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(deinterlace_value_on(row.value), row.on)
            << (row.value ? row.value->toString().toStdString() : "none");
}

TEST(PlaybackRules, SameFileResolvesLinksAndMissingFilesNeverMatch) {
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("offline.mp4"));
    QFile f(clip);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString link = dir.filePath(QStringLiteral("link.mp4"));
    ASSERT_TRUE(QFile::link(clip, link));
    EXPECT_TRUE(is_same_file(link, clip));
    EXPECT_TRUE(is_same_file(dir.path() + QStringLiteral("/./offline.mp4"), clip));
    EXPECT_FALSE(is_same_file(QStringLiteral("http://127.0.0.1/offline.mp4"), clip));
    EXPECT_FALSE(is_same_file(std::nullopt, clip));
    EXPECT_FALSE(is_same_file(dir.filePath(QStringLiteral("gone.mp4")),
                              dir.filePath(QStringLiteral("gone.mp4"))));
}

// Rows marked 's' hold a stream; every other row is walked over, round the list.
TEST(PlaybackRules, ChannelStepsWalkToTheNextRowWithAStream) {
    const struct {
        const char* rows;
        int current, step;
        std::optional<int> target;
    } cases[] = {
        {"sss", 0, 1, 1},   {"sss", 2, 1, 0},   {"sss", 0, -1, 2}, {"sss", -1, 1, 0},
        {"sss", -1, -1, 2}, {"css", 1, -1, 2},  {"css", 2, 1, 1},  {"scns", 0, 1, 3},
        {"scns", 3, -1, 0}, {"scnsn", 3, 1, 0}, {"s", 0, 1, 0},    {"s", 0, -1, 0},
        {"ccn", 0, 1, {}},  {"ccn", 1, -1, {}}, {"", -1, 1, {}},   {"ssn", 10, -1, 1},
        {"ssn", 10, 1, 0},  {"nss", 5, -1, 2},  {"nsn", -7, 1, 1}, {"sns", 1, 1, 2},
    };
    for (const auto& c : cases) {
        const QString rows = QString::fromLatin1(c.rows);
        SCOPED_TRACE(std::string(c.rows) + " from " + std::to_string(c.current) + " by " +
                     std::to_string(c.step));
        int asked = 0;
        const auto holds = [&](int row) {
            ++asked;
            EXPECT_TRUE(row >= 0 && row < rows.size()) << row;
            return rows.at(row) == QLatin1Char('s');
        };
        EXPECT_EQ(channel_step_target(int(rows.size()), c.current, c.step, holds), c.target);
        EXPECT_LE(asked, rows.size()); // each row looked at once at most
    }
}
