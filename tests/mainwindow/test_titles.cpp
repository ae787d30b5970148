#include "mainwindow/titles.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowTitle, FirstNonEmptyWins) {
    const QString none;
    // The text of the operation that asked for the title before the playing stream's name.
    EXPECT_EQ(titles::window_title(QStringLiteral("All Channels"), QStringLiteral("BBC"), true,
                                   QStringLiteral("Film"), QStringLiteral("List")),
              QStringLiteral("All Channels"));
    EXPECT_EQ(titles::window_title(QStringLiteral("Xtream API"), QStringLiteral("BBC"), false,
                                   QString(), QStringLiteral("List")),
              QStringLiteral("Xtream API"));
    EXPECT_EQ(titles::window_title(QStringLiteral("All Channels"), none, true,
                                   QStringLiteral("Film"), QStringLiteral("List")),
              QStringLiteral("All Channels"));
    EXPECT_EQ(titles::window_title(none, QStringLiteral("BBC"), true, QStringLiteral("Film"),
                                   QStringLiteral("List")),
              QStringLiteral("BBC"));
    EXPECT_EQ(
        titles::window_title(none, none, true, QStringLiteral("Film"), QStringLiteral("List")),
        QStringLiteral("Film"));
    EXPECT_EQ(
        titles::window_title(none, none, false, QStringLiteral("Film"), QStringLiteral("List")),
        QStringLiteral("List"));
    EXPECT_EQ(titles::window_title(none, none, true, none, QStringLiteral("List")),
              QStringLiteral("List"));
    EXPECT_EQ(titles::window_title(none, none, false, none, none), QStringLiteral("Daneth Player"));
}

TEST(SourceLabel, Table) {
    const std::vector<std::tuple<const char*, const char*, const char*>> rows = {
        {"http://h/list.m3u", "My List", "My List"},
        {"http://bob:s3cret@iptv.example:8080/get.php?username=bob", "", "iptv.example:8080"},
        {"https://host.example/path#x", "", "host.example"},
        {"http://host.example?x=1", "", "host.example"},
        {"file:///home/u/list.m3u", "", "file:///home/u/list.m3u"},
        {"/home/u/lists/sport.m3u8", "", "sport.m3u8"},
        {"/", "", "/"},
        {"", "", "Playlist"},
    };
    for (const auto& [source, name, label] : rows)
        EXPECT_EQ(titles::friendly_source_label(QString::fromUtf8(source), QString::fromUtf8(name))
                      .toStdString(),
                  label)
            << source;
}

TEST(KindLabel, Table) {
    EXPECT_EQ(titles::xtream_kind_label(QStringLiteral("live")), QStringLiteral("LIVE TV"));
    EXPECT_EQ(titles::xtream_kind_label(QStringLiteral("vod")), QStringLiteral("MOVIES"));
    EXPECT_EQ(titles::xtream_kind_label(QStringLiteral("series")), QStringLiteral("SERIES"));
    EXPECT_EQ(titles::xtream_kind_label(QStringLiteral("LIVE")), QStringLiteral("LIVE"));
    EXPECT_EQ(titles::xtream_kind_label(QStringLiteral("radio")), QStringLiteral("RADIO"));
    EXPECT_EQ(titles::xtream_kind_label(QString()), QString());
}

} // namespace
