// The Stream Information window of the main window with a fake player: the no-stream box, one
// window brought forward, the refresh, Copy, closing, and closing with the main window.
#include "dialogs/stream_info_window.h"
#include "mainwindow/mainwindow.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "theme/theme.h"
#include "video/fake_player.h"
#include "video/mpv_widget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) {
    return QString::fromUtf8(s);
}

class StreamInfo : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        open_window();
        w->resize(900, 600);
        w->show();
    }
    void TearDown() override {
        if (w && w->_stream_info_dialog)
            w->_stream_info_dialog->close();
        WindowTest::TearDown();
    }
    // The main player replaced by a fake playing `url`.
    FakePlayer* fake_playing(const QString& url) {
        w->videoWidget->cleanup();
        auto player = std::make_unique<FakePlayer>();
        FakePlayer* raw = player.get();
        raw->properties.insert(S("track-list"),
                               QVariantList{QVariantMap{{S("type"), S("audio")},
                                                        {S("id"), 1},
                                                        {S("title"), S("Main <audio>")}}});
        w->videoWidget->set_player(std::move(player));
        w->videoWidget->current_url.set(url);
        return raw;
    }
};

TEST_F(StreamInfo, WithoutAPlayerTheBoxSaysSoAndNoWindowIsBuilt) {
    w->videoWidget->cleanup();
    w->streamInfoAction->trigger();
    ASSERT_EQ(prompts.count(S("information")), 1);
    EXPECT_EQ(prompts.last(S("information"))->title, S("Stream Info"));
    EXPECT_EQ(prompts.last(S("information"))->text, S("No active stream."));
    EXPECT_TRUE(w->_stream_info_dialog.isNull());
    w->multiview_active = true;
    w->toolbar_streaminfo_btn->click();
    EXPECT_EQ(prompts.last(S("information"))->text, S("No active stream in selected cell."));
    w->multiview_active = false;
}

TEST_F(StreamInfo, OneNonModalWindowRefreshesAndComesForward) {
    FakePlayer* fake = fake_playing(S("http://ann:pw0rd@host/live/ann/pw0rd/7.ts"));
    w->streamInfoAction->trigger();
    StreamInfoWindow* info = w->_stream_info_dialog;
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->parent(), nullptr);
    EXPECT_FALSE(info->isModal());
    EXPECT_TRUE(info->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(info->windowTitle(), S("Stream Information"));
    EXPECT_EQ(info->timer->interval(), 1000);
    EXPECT_FALSE(info->browser->openLinks());
    EXPECT_TRUE(info->browser->toPlainText().contains(S("Main <audio>")));
    EXPECT_FALSE(info->browser->toPlainText().contains(S("pw0rd")));

    // A second request brings the same window forward, restored from minimised.
    info->showMinimized();
    w->toolbar_streaminfo_btn->click();
    EXPECT_EQ(w->_stream_info_dialog.data(), info);
    EXPECT_FALSE(info->isMinimized());

    // The next refresh follows the player's new values.
    fake->properties.insert(S("video-params"),
                            QVariantMap{{S("w"), 640}, {S("h"), 360}, {S("codec"), S("h264")}});
    ASSERT_TRUE(
        wait_until([&] { return info->browser->toPlainText().contains(S("640x360")); }, 3000));

    // Copy: the shown text without credentials, the note for three seconds.
    info->copy_btn->click();
    EXPECT_EQ(QApplication::clipboard()->text(), info->browser->toPlainText());
    EXPECT_FALSE(QApplication::clipboard()->text().contains(S("pw0rd")));
    EXPECT_TRUE(info->copied_label->isVisible());
    EXPECT_EQ(info->copy_hide_timer->interval(), 3000);
    EXPECT_TRUE(info->copy_hide_timer->isActive());

    // Closing clears the field; the next request builds a new window.
    QPointer<StreamInfoWindow> old(info);
    info->close();
    EXPECT_TRUE(w->_stream_info_dialog.isNull());
    EXPECT_TRUE(wait_until([&] { return old.isNull(); }, 2000));
    w->streamInfoAction->trigger();
    ASSERT_TRUE(w->_stream_info_dialog);
    EXPECT_NE(w->_stream_info_dialog.data(), old.data());
}

// A theme switched while the window is open restyles it at once, report and frame: it is never
// left in the colours of the theme it was opened in.
TEST_F(StreamInfo, AThemeSwitchedWhileTheWindowIsOpenRestylesIt) {
    fake_playing(S("http://host/live/7.ts"));
    for (const auto& [first, second] :
         {std::pair{S("light"), S("dark")}, std::pair{S("dark"), S("light")}}) {
        SCOPED_TRACE(second.toStdString());
        w->set_theme(first);
        w->streamInfoAction->trigger();
        StreamInfoWindow* info = w->_stream_info_dialog;
        ASSERT_TRUE(info);
        w->set_theme(second);
        const ThemePalette now = theme::palette_for(second);
        EXPECT_TRUE(info->browser->styleSheet().contains(S("QTextBrowser { background: ") +
                                                         now.value(S("panel"))))
            << info->browser->styleSheet().toStdString();
        EXPECT_TRUE(info->browser->toHtml().contains(now.value(S("text")), Qt::CaseInsensitive))
            << "the report is drawn again in the new colours";
        info->close();
    }
}

// Every heading and line of the report, and the clipboard note, read at 4.5:1 on what lies
// behind them, in both themes: each text's own colour (else the report's) on its own ground
// (else the report's panel).
TEST_F(StreamInfo, EveryTextOfTheWindowReadsInBothThemes) {
    fake_playing(S("http://host/live/7.ts"));
    for (const QString& name : {S("light"), S("dark")}) {
        SCOPED_TRACE(name.toStdString());
        w->set_theme(name);
        w->streamInfoAction->trigger();
        StreamInfoWindow* info = w->_stream_info_dialog;
        ASSERT_TRUE(info);
        const ThemePalette p = theme::palette_for(name);
        const QString text = info->browser->palette().color(QPalette::Text).name();
        const QString panel = info->browser->palette().color(QPalette::Base).name();
        EXPECT_EQ(panel, p.value(S("panel")));
        QStringList seen;
        for (QTextBlock block = info->browser->document()->begin(); block.isValid();
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (f.text().trimmed().isEmpty())
                    continue;
                const QTextCharFormat cf = f.charFormat();
                const QString fg = cf.hasProperty(QTextFormat::ForegroundBrush)
                                       ? cf.foreground().color().name()
                                       : text;
                const QString bg = cf.hasProperty(QTextFormat::BackgroundBrush)
                                       ? cf.background().color().name()
                                       : panel;
                seen << f.text().trimmed();
                EXPECT_GE(theme::contrast_ratio(fg, bg), 4.5)
                    << f.text().toStdString() << ": " << fg.toStdString() << " on "
                    << bg.toStdString();
            }
        }
        for (const QString& heading : {S("URL"), S("Video"), S("Audio"), S("Subtitles")})
            EXPECT_TRUE(seen.contains(heading)) << heading.toStdString();
        // The note lies on the window's colour, inside the panel-coloured dialog.
        info->copy_btn->click();
        info->copied_label->ensurePolished();
        const QString note = info->copied_label->palette().color(QPalette::WindowText).name();
        for (const char* ground : {"bg", "panel"})
            EXPECT_GE(theme::contrast_ratio(note, p.value(QString::fromLatin1(ground))), 4.5)
                << "the clipboard note " << note.toStdString() << " on " << ground;
        info->close();
    }
}

TEST_F(StreamInfo, RefreshKeepsTheScrollPositionWithinTheNewRange) {
    fake_playing(S("http://host/a.ts"));
    w->streamInfoAction->trigger();
    StreamInfoWindow* info = w->_stream_info_dialog;
    ASSERT_TRUE(info);
    info->resize(360, 200);
    info->setMinimumSize(100, 100);
    info->resize(360, 200);
    QTest::qWait(50);
    QScrollBar* bar = info->browser->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum() / 2);
    const int middle = bar->value();
    info->refresh();
    QTest::qWait(20);
    EXPECT_EQ(bar->value(), middle);
}

// The window destroyed without being closed (its parent going, a deleteLater): the main window
// forgets it without touching what is left of it, and a new one can be opened.
TEST_F(StreamInfo, DestroyedWithoutClosingIsForgotten) {
    fake_playing(S("http://host/a.ts"));
    w->streamInfoAction->trigger();
    StreamInfoWindow* info = w->_stream_info_dialog.data();
    ASSERT_TRUE(info);
    delete info;
    EXPECT_TRUE(w->_stream_info_dialog.isNull());
    w->streamInfoAction->trigger();
    ASSERT_TRUE(w->_stream_info_dialog);
    EXPECT_TRUE(w->_stream_info_dialog->isVisible());
}

TEST_F(StreamInfo, ClosesWithTheMainWindow) {
    fake_playing(S("http://host/a.ts"));
    w->streamInfoAction->trigger();
    QPointer<StreamInfoWindow> info = w->_stream_info_dialog.data();
    ASSERT_TRUE(info);
    w->close();
    EXPECT_FALSE(info && info->isVisible());
    // Gone with the main window, so its report never reads a window that is gone.
    w.reset();
    EXPECT_TRUE(wait_until([&] { return info.isNull(); }, 2000));
}

} // namespace
