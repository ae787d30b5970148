// The Help menu's pages, the About dialog's years and the maker's addresses: the plain rules.
// The pages are read back through a text document, as the dialogs' browsers show them.
#include "help/reference_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using nlohmann::ordered_json;
namespace rp = reference_pages;

namespace {

QString shown(const QString& html) {
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

// The level-3 headings of a page, in order.
QStringList headings(const QString& html) {
    QStringList out;
    static const QRegularExpression h3(u"<h3>(.*?)</h3>"_s);
    for (auto it = h3.globalMatch(html); it.hasNext();)
        out << shown(it.next().captured(1));
    return out;
}

} // namespace

TEST(AboutYears, StartAt2025AndRunToTheCurrentYear) {
    const std::pair<int, const char*> cases[] = {
        {2024, "2025"}, {2025, "2025"}, {2026, "2025-2026"}, {2031, "2025-2031"}};
    for (const auto& [year, want] : cases)
        EXPECT_EQ(rp::about_years(year), QString::fromLatin1(want)) << year;
}

TEST(SiteUrl, TakesOnlyAPlainWebAddressFromTheConfiguration) {
    const std::pair<ordered_json, QString> cases[] = {
        {ordered_json::object(), rp::DEFAULT_SITE_URL},
        {ordered_json(nullptr), rp::DEFAULT_SITE_URL},
        {{{"siteUrl", "https://example.test/"}}, u"https://example.test"_s},
        {{{"siteUrl", " http://example.test:8080/base//?q=1#top "}},
         u"http://example.test:8080/base"_s},
        // Credentials never reach a link shown to the user.
        {{{"siteUrl", "https://user:secret@example.test"}}, u"https://example.test"_s},
        {{{"siteUrl", "javascript:alert(1)"}}, rp::DEFAULT_SITE_URL},
        {{{"siteUrl", "file:///etc/passwd"}}, rp::DEFAULT_SITE_URL},
        {{{"siteUrl", "ftp://example.test"}}, rp::DEFAULT_SITE_URL},
        {{{"siteUrl", "https://"}}, rp::DEFAULT_SITE_URL},
        {{{"siteUrl", ""}}, rp::DEFAULT_SITE_URL},
        {{{"siteUrl", 5}}, rp::DEFAULT_SITE_URL},
    };
    for (const auto& [config, want] : cases)
        EXPECT_EQ(rp::site_url(config), want) << config.dump();
    EXPECT_EQ(rp::site_host(rp::DEFAULT_SITE_URL), u"www.daneth.tv"_s);
}

TEST(NoticesPage, EscapesNamesAndLicencesAndLinksEachKey) {
    const std::vector<ThirdPartyComponent> rows = {
        {u"Tom & Jerry <core>"_s, u"x < y & \"z\""_s, {u"K-1"_s, u"K-2"_s}, u"https://a.test/"_s},
        {u"keyless"_s, u"ISC License"_s, {}, u"https://b.test/"_s},
    };
    const QString html = rp::notices_page(rows, u"#123456"_s);
    const QString text = shown(html);
    EXPECT_TRUE(text.contains(u"Tom & Jerry <core>\nx < y & \"z\"\nFull text: K-1 K-2"_s))
        << text.toStdString();
    // A row without keys has its name and licence and no "Full text:" line.
    EXPECT_TRUE(text.contains(u"keyless\nISC License\n"_s)) << text.toStdString();
    EXPECT_EQ(text.count(u"Full text:"_s), 1);
    EXPECT_TRUE(
        html.contains(u"<a href=\"license:K-1\">K-1</a> <a href=\"license:K-2\">K-2</a>"_s));
    EXPECT_TRUE(html.contains(u"<a href=\"https://b.test/\"><b>keyless</b></a>"_s));
    EXPECT_TRUE(html.contains(u"<span style=\"color:#123456\">Full text: "_s));
    EXPECT_TRUE(text.startsWith(u"Daneth Player is built with the following open-source"_s));
    EXPECT_TRUE(text.endsWith(u"Their copyright notices are included in the package."_s));
    EXPECT_EQ(rp::notices_link_sheet(u"#4da3ff"_s),
              u"a { color: #4da3ff; text-decoration: none; }"_s);
}

TEST(NoticesPage, OnlyTheTablesKeysNameAFile) {
    const std::vector<ThirdPartyComponent> rows = {
        {u"a"_s, u"l"_s, {u"GPL-2.0"_s}, u"https://a.test/"_s},
        {u"b"_s, u"l"_s, {}, u"https://b.test/"_s},
    };
    EXPECT_TRUE(rp::names_licence_key(rows, u"GPL-2.0"_s));
    for (const QString& key : {u"MIT"_s, u""_s, u"gpl-2.0"_s, u"../GPL-2.0"_s, u"GPL-2.0 "_s})
        EXPECT_FALSE(rp::names_licence_key(rows, key)) << key.toStdString();
}

TEST(NoticesPage, TheProgramsTableHasATextForEveryKey) {
    for (const ThirdPartyComponent& row : THIRD_PARTY_COMPONENTS) {
        EXPECT_LE(row.licence_ids.size(), 2) << row.name.toStdString();
        for (const QString& key : row.licence_ids)
            EXPECT_TRUE(QFile::exists(qEnvironmentVariable("DANETH_SOURCE_DIR") +
                                      u"/resources/licenses/"_s + key + u".txt"_s))
                << key.toStdString();
    }
}

// Keys as the window shows them in English: Qt's native text is the portable one there.
QString as_written(const QString& keys) {
    return keys;
}

TEST(ShortcutsPage, SixSectionsWithTheirKeys) {
    const QString html = rp::shortcuts_page(as_written);
    EXPECT_EQ(headings(html), (QStringList{u"Application Shortcuts"_s, u"Playback Shortcuts"_s,
                                           u"Channel Navigation"_s, u"Seeking Shortcuts"_s,
                                           u"Volume Shortcuts"_s, u"Video Shortcuts"_s}));
    EXPECT_TRUE(html.startsWith(u"<h2 style=\"text-align: center;\">Keyboard Shortcuts</h2>"_s));
    EXPECT_EQ(html.count(u"<table width=\"100%\" cellpadding=\"5\">"_s), 6);
    const QString text = shown(html);
    for (const QString& row :
         {u"Ctrl+P\nOpen Playlists"_s, u"Right / Down\nNext channel"_s,
          u"Left / Up\nPrevious channel"_s, u"PgDown / PgUp\nSeek -/+ 10 minutes"_s,
          u"Mouse Scroll\nVolume up / down"_s, u"I\nShow statistics (toggle)"_s,
          u"P\nToggle Picture-in-Picture"_s, u"M\nToggle Multi-View"_s, u"F1\nView Help"_s})
        EXPECT_TRUE(text.contains(row)) << row.toStdString() << "\n" << text.toStdString();
}

// The key and description columns start at one place in every section, as the dialog lays the
// page out at its widths.
TEST(ShortcutsPage, EverySectionsColumnsStartAtTheSamePlace) {
    for (const qreal width : {480.0, 700.0, 1100.0}) {
        SCOPED_TRACE(width);
        QTextDocument doc;
        doc.setHtml(rp::shortcuts_page(as_written));
        doc.setTextWidth(width);
        QAbstractTextDocumentLayout* layout = doc.documentLayout();
        QList<qreal> keys, descriptions;
        for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
            auto* table = qobject_cast<QTextTable*>(frame);
            if (!table)
                continue;
            for (int row = 0; row < table->rows(); ++row) {
                keys << layout
                            ->blockBoundingRect(table->cellAt(row, 0).firstCursorPosition().block())
                            .x();
                descriptions << layout
                                    ->blockBoundingRect(
                                        table->cellAt(row, 1).firstCursorPosition().block())
                                    .x();
            }
        }
        ASSERT_FALSE(descriptions.isEmpty());
        for (int i = 1; i < descriptions.size(); ++i) {
            EXPECT_NEAR(keys[i], keys[0], 0.5) << "row " << i;
            EXPECT_NEAR(descriptions[i], descriptions[0], 0.5) << "row " << i;
        }
    }
}

TEST(HelpPage, ThirteenNumberedSectionsBetweenTitleAndFooter) {
    const QString html = rp::help_page(as_written);
    EXPECT_EQ(headings(html),
              (QStringList{u"1. Getting Started"_s, u"2. Navigation"_s, u"3. Playback Controls"_s,
                           u"4. Video Settings"_s, u"5. Audio Settings"_s, u"6. Subtitles"_s,
                           u"7. Library Features"_s, u"8. Recording"_s, u"9. View Options"_s,
                           u"10. Options & Configuration"_s, u"11. Parental Controls"_s,
                           u"12. Keyboard Shortcuts Reference"_s, u"13. Tips & Tricks"_s}));
    // Title, subtitle and one rule after it and after each section.
    EXPECT_EQ(html.count(u"<hr>"_s), 14);
    const QString text = shown(html);
    EXPECT_TRUE(text.startsWith(u"Daneth Player Help\nA comprehensive guide to all features"_s));
    EXPECT_TRUE(text.endsWith(u"For keyboard shortcuts, see Help menu."_s));
    for (const QString& line :
         {u"File \u2192 Playlists: Opens the Playlist Manager"_s,
          u"Subtitles \u2192 Track: Select subtitle track"_s, u"Drag & Drop: Drop .m3u files"_s,
          u"Previous Channel\n\u2191 / \u2190 / B"_s, u"Action\nShortcut"_s,
          u"Previous Channel / Next Channel\n\u2191/\u2190 or \u2193/\u2192 or B/N"_s,
          u"Frame step / Frame back step\n. / ,"_s, u"Help\nF1"_s})
        EXPECT_TRUE(text.contains(line)) << line.toStdString();
    // The guide has no links to follow.
    EXPECT_FALSE(html.contains(u"<a "_s));
}

// Every key cell of both pages goes through the window's key names: with them marked, no key
// name written by hand is left outside the marks.
TEST(KeyPages, EveryKeyNameComesFromTheKeyText) {
    QStringList asked;
    const auto marked = [&](const QString& keys) {
        asked << keys;
        return u"\u27e6"_s + keys + u"\u27e7"_s;
    };
    const QRegularExpression marks(u"\u27e6[^\u27e7]*\u27e7"_s);
    for (const QString& page : {rp::shortcuts_page(marked), rp::help_page(marked)}) {
        QString rest = shown(page);
        rest.remove(marks);
        // The help's sentences ("press Backspace", "F, F11, or ESC") are translated whole.
        for (const QString& name : {u"Ctrl+"_s, u"Space"_s, u"PgDown"_s, u"Page Down"_s,
                                    u"(period)"_s, u"(comma)"_s, u"(Right/Down)"_s, u"(Left/Up)"_s})
            EXPECT_FALSE(rest.contains(name)) << name.toStdString() << "\n" << rest.toStdString();
    }
    // Each cell hands over keys in Qt's portable form, several joined by " / ".
    for (const QString& keys :
         {u"Ctrl+P"_s, u"F / F11"_s, u"Esc"_s, u"Space"_s, u"."_s, u"Ctrl+Left / Ctrl+Right"_s,
          u"PgDown / PgUp"_s, u"# / Shift+3"_s, u"F / F11 / Esc"_s})
        EXPECT_TRUE(asked.contains(keys)) << keys.toStdString();
}

TEST(BrowserFallback, TheSentenceAnEmptyLineAndTheAddress) {
    EXPECT_EQ(rp::browser_fallback_text(u"https://x.test/privacy"_s),
              u"We could not open your browser. The address has been copied to your "
              "clipboard:\n\nhttps://x.test/privacy"_s);
}
