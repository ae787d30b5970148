// The Help menu in the window: the Keyboard Shortcuts, Help and About dialogs, the open-source
// notices and the licence viewer nested in them, and the maker's pages with the clipboard
// fallback. Modal dialogs are inspected and closed from inside their own event loops.
#include "help/help_state.h"
#include "help/reference_pages.h"
#include "mainwindow/overlay_state.h"
#include "screen_fit/screen_fit.h"
#include "support/menu_texts.h"
#include "support/test_files.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "theme/theme.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs `inspect` on the next modal dialog that opens above `below` (inside that dialog's own
// event loop), then closes it if `inspect` left it open. Fails the test when none opens.
void on_next_modal(QWidget* below, std::function<void(QDialog*)> inspect) {
    auto* timer = new QTimer(qApp);
    auto* waited = new int(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, qApp, [=] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d == below) {
            if (++*waited > 500) {
                timer->stop();
                timer->deleteLater();
                delete waited;
                ADD_FAILURE() << "no modal dialog opened";
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        delete waited;
        QPointer<QDialog> guard(d);
        inspect(d);
        if (guard && guard->isVisible())
            guard->reject();
    });
    timer->start();
}

QAction* help_entry(MainWindow& w, const QString& text) {
    for (QAction* top : w.menuBar()->actions())
        if (top->menu() && top->text() == u"Help"_s)
            return action_named(top->menu(), text);
    return nullptr;
}

// The window passed through screen fitting and lies inside its screen's usable area.
void expect_fitted(QWidget* dialog) {
    EXPECT_NE(dialog->findChild<screen_fit::Fitter*>(), nullptr)
        << dialog->windowTitle().toStdString();
    const QRect area = dialog->screen()->availableGeometry();
    // A shown window is checked again once it is on the screen.
    EXPECT_TRUE(wait_until([&] { return area.contains(dialog->frameGeometry()); }, 2000))
        << dialog->windowTitle().toStdString() << ": " << dialog->frameGeometry().x() << ","
        << dialog->frameGeometry().y() << " " << dialog->frameGeometry().width() << "x"
        << dialog->frameGeometry().height() << " in " << area.width() << "x" << area.height();
}

QString page_text(QDialog* d) {
    auto* browser = d->findChild<QTextBrowser*>();
    return browser ? browser->toPlainText() : QString();
}

QPushButton* button(QDialog* d, const QString& text) {
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

class HelpMenu : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        open_window();
        w->_overlays->_open_external_url = [this](const QUrl& url) {
            opened << url.toString();
            return browser_works;
        };
    }
    QStringList opened;
    bool browser_works = true;
};

TEST_F(HelpMenu, HelpOpensModallyOverTheWindowAndFitsItsScreen) {
    QAction* entry = help_entry(*w, u"View Help"_s);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->shortcut(), QKeySequence(u"F1"_s));
    bool seen = false;
    on_next_modal(nullptr, [&](QDialog* d) {
        seen = true;
        EXPECT_EQ(d->parentWidget(), w.get());
        EXPECT_TRUE(d->isModal());
        EXPECT_EQ(d->windowTitle(), u"Help"_s);
        expect_fitted(d);
        EXPECT_TRUE(page_text(d).startsWith(u"Daneth Player Help"_s));
        auto* browser = d->findChild<QTextBrowser*>();
        EXPECT_TRUE(browser->isReadOnly());
        EXPECT_FALSE(browser->openExternalLinks());
        ASSERT_TRUE(button(d, u"Close"_s));
        button(d, u"Close"_s)->click();
        EXPECT_EQ(d->result(), QDialog::Accepted);
    });
    entry->trigger();
    EXPECT_TRUE(seen);
    // Nothing of the closed dialog stays on the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w->findChildren<QDialog*>().isEmpty());
}

TEST_F(HelpMenu, EachKeyboardShortcutsEntryOpensAnotherModelessDialog) {
    QAction* entry = help_entry(*w, u"Keyboard Shortcuts"_s);
    ASSERT_TRUE(entry);
    entry->trigger();
    entry->trigger();
    const QList<QDialog*> dialogs = w->findChildren<QDialog*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(dialogs.size(), 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (QDialog* d : dialogs) {
        EXPECT_FALSE(d->isModal());
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->windowTitle(), u"Keyboard Shortcuts"_s);
        expect_fitted(d);
        EXPECT_TRUE(page_text(d).contains(u"Application Shortcuts"_s));
    }
    // Each closes on its own.
    QPointer<QDialog> first = dialogs[0];
    button(dialogs[0], u"Close"_s)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(dialogs[1]->isVisible());
}

TEST_F(HelpMenu, AboutShowsTheThemeColoursTheSiteAndTheCreditAboveItsButtons) {
    for (const QString& theme : {u"light"_s, u"dark"_s}) {
        w->set_theme(theme);
        const QString accent = theme == u"dark"_s ? u"#4da3ff"_s : u"#2b7cff"_s;
        const QString subtext = w->_get_epg_theme_colors().value(u"subtext"_s);
        bool seen = false;
        on_next_modal(nullptr, [&](QDialog* d) {
            seen = true;
            EXPECT_EQ(d->parentWidget(), w.get());
            EXPECT_TRUE(d->isModal());
            EXPECT_EQ(d->windowTitle(), u"About Daneth Player"_s);
            expect_fitted(d);
            auto* area = d->findChild<screen_fit::FitScrollArea*>();
            ASSERT_TRUE(area);
            QStringList texts;
            for (QLabel* l : area->findChildren<QLabel*>())
                texts << l->text();
            const QString years = reference_pages::about_years(QDate::currentDate().year());
            EXPECT_TRUE(texts.contains(u"<a href=\"https://www.daneth.tv\" style=\"color:"_s +
                                       accent + u"\">www.daneth.tv</a>"_s))
                << texts.join(u" | "_s).toStdString();
            EXPECT_TRUE(texts.contains(u"\u00a9 "_s + years + u" The Daneth Player developers"_s));
            EXPECT_TRUE(texts.contains(u"Version "_s + VERSION));
            for (QLabel* l : area->findChildren<QLabel*>()) {
                if (l->text().startsWith(u"Version"_s) || l->text().startsWith(u"\u00a9"_s)) {
                    EXPECT_TRUE(l->styleSheet().startsWith(u"color: "_s + subtext + u";"_s));
                }
            }
            // The icon, scaled to fit 64 by 64.
            QList<QPixmap> pictures;
            for (QLabel* l : area->findChildren<QLabel*>())
                if (!l->pixmap().isNull())
                    pictures << l->pixmap();
            ASSERT_EQ(pictures.size(), 1);
            EXPECT_EQ(std::max(pictures[0].width(), pictures[0].height()), 64);
            // The buttons stay below the scroll area.
            for (const QString& b : {u"Third-Party Licenses"_s, u"Close"_s}) {
                ASSERT_TRUE(button(d, b));
                EXPECT_FALSE(area->isAncestorOf(button(d, b)));
            }
        });
        w->show_about();
        EXPECT_TRUE(seen) << theme.toStdString();
    }
}

TEST_F(HelpMenu, AboutOpensTheNoticesWhichOpenTheLicenceViewerEachOverTheLast) {
    w->set_theme(u"dark"_s);
    bool viewer_seen = false;
    bool notices_seen = false;
    on_next_modal(nullptr, [&](QDialog* about) {
        on_next_modal(about, [&](QDialog* notices) {
            notices_seen = true;
            EXPECT_EQ(notices->parentWidget(), about);
            EXPECT_TRUE(notices->isModal());
            EXPECT_EQ(notices->windowTitle(), u"Third-Party Licenses"_s);
            expect_fitted(notices);
            auto* browser = notices->findChild<QTextBrowser*>();
            ASSERT_TRUE(browser);
            EXPECT_FALSE(browser->openLinks());
            EXPECT_EQ(browser->document()->defaultStyleSheet(),
                      u"a { color: #4da3ff; text-decoration: none; }"_s);
            const QString text = browser->toPlainText();
            EXPECT_TRUE(text.contains(u"Qt 6\nGNU LGPL v3\nFull text: LGPL-3.0 GPL-3.0"_s));
            EXPECT_TRUE(text.contains(u"libsodium\nISC License\n"_s)) << text.toStdString();
            for (const QString& name : {u"libcurl"_s, u"Expat"_s, u"JSON for Modern C++"_s,
                                        u"Xlib (libX11)"_s, u"FFmpeg"_s, u"mpv (libmpv)"_s})
                EXPECT_TRUE(text.contains(name)) << name.toStdString();

            // A project link goes to the browser; the notices stay open.
            Q_EMIT browser->anchorClicked(QUrl(u"https://ffmpeg.org/"_s));
            EXPECT_EQ(opened, QStringList{u"https://ffmpeg.org/"_s});
            EXPECT_TRUE(notices->isVisible());

            on_next_modal(notices, [&](QDialog* viewer) {
                viewer_seen = true;
                EXPECT_EQ(viewer->parentWidget(), notices);
                EXPECT_TRUE(viewer->isModal());
                EXPECT_EQ(viewer->windowTitle(), u"GPL-2.0"_s);
                expect_fitted(viewer);
                auto* edit = viewer->findChild<QPlainTextEdit*>();
                ASSERT_TRUE(edit);
                EXPECT_TRUE(edit->isReadOnly());
                EXPECT_EQ(edit->font().family(),
                          QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
                EXPECT_TRUE(edit->toPlainText().contains(u"GNU GENERAL PUBLIC LICENSE"_s));
                EXPECT_TRUE(edit->toPlainText().contains(u"Version 2, June 1991"_s));
                button(viewer, u"Close"_s)->click();
            });
            Q_EMIT browser->anchorClicked(QUrl(u"license:GPL-2.0"_s));
            // Back in the notices, still open.
            EXPECT_TRUE(notices->isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), notices);
        });
        button(about, u"Third-Party Licenses"_s)->click();
        EXPECT_TRUE(about->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), about);
    });
    w->show_about();
    EXPECT_TRUE(notices_seen);
    EXPECT_TRUE(viewer_seen);
    EXPECT_EQ(prompts.calls.size(), 0);
}

class LicenceText : public HelpMenu {
protected:
    void SetUp() override {
        HelpMenu::SetUp();
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(dir.filePath(u"licenses"_s));
        w->_help->_resource_path = [this](const QString& name) { return dir.filePath(name); };
        parent = new QWidget(w.get());
    }
    // Closes, and notes, every modal dialog that opens while it runs: a viewer that should not
    // have opened must not hold the test.
    void closing_every_modal(const std::function<void()>& body) {
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                modals << d->windowTitle();
                d->reject();
            }
        });
        closer.start();
        body();
    }
    QTemporaryDir dir;
    QWidget* parent = nullptr;
    QStringList modals;
};

TEST_F(LicenceText, AKeyNoRowNamesOpensNothingEvenWithItsFilePresent) {
    write_file(dir.filePath(u"licenses/MIT.txt"_s), "MIT text");
    write_file(dir.filePath(u"licenses/GPL-2.0.txt"_s), "GPL text");
    closing_every_modal([&] {
        for (const QString& key : {u"MIT"_s, u"../licenses/GPL-2.0"_s, u"gpl-2.0"_s, u""_s})
            w->_show_license_text(parent, key);
    });
    EXPECT_TRUE(modals.isEmpty()) << modals.join(u", "_s).toStdString();
    EXPECT_TRUE(parent->findChildren<QDialog*>().isEmpty());
    EXPECT_EQ(prompts.calls.size(), 0);
}

TEST_F(LicenceText, AFileThatCannotBeReadGivesTheWarningAndNoViewer) {
    // Missing, then a folder where the file is expected.
    QDir().mkpath(dir.filePath(u"licenses/LGPL-3.0.txt"_s));
    closing_every_modal([&] {
        w->_show_license_text(parent, u"GPL-3.0"_s);
        w->_show_license_text(parent, u"LGPL-3.0"_s);
    });
    EXPECT_TRUE(modals.isEmpty()) << modals.join(u", "_s).toStdString();
    ASSERT_EQ(prompts.count(u"warning"_s), 2);
    for (const auto& call : prompts.calls) {
        EXPECT_EQ(call.title, u"Third-Party Licenses"_s);
        EXPECT_EQ(call.text, u"The license text could not be found."_s);
    }
    EXPECT_TRUE(parent->findChildren<QDialog*>().isEmpty());
}

TEST_F(LicenceText, TheTextShowsAsWrittenWithNoMarkupRead) {
    const QByteArray content = "<b>Terms &amp; conditions</b>\n\u00e9 & <i>x</i> < y\n";
    write_file(dir.filePath(u"licenses/LGPL-2.1.txt"_s), content);
    bool seen = false;
    on_next_modal(nullptr, [&](QDialog* viewer) {
        seen = true;
        EXPECT_EQ(viewer->parentWidget(), parent);
        EXPECT_EQ(viewer->windowTitle(), u"LGPL-2.1"_s);
        EXPECT_EQ(viewer->findChild<QPlainTextEdit*>()->toPlainText(), QString::fromUtf8(content));
    });
    w->_show_license_text(parent, u"LGPL-2.1"_s);
    EXPECT_TRUE(seen);
}

struct SitePage {
    QString entry;
    QString address;
    QString title;
};

TEST_F(HelpMenu, TheMakersPagesOpenInTheBrowserOrGoToTheClipboard) {
    const SitePage pages[] = {
        {u"Privacy Policy"_s, u"https://www.daneth.tv/privacy"_s, u"Privacy Policy"_s},
        {u"Send Feedback"_s, u"https://www.daneth.tv/contact"_s, u"Send Feedback"_s},
    };
    for (const SitePage& page : pages) {
        SCOPED_TRACE(page.entry.toStdString());
        QAction* entry = help_entry(*w, page.entry);
        ASSERT_TRUE(entry);

        // A working browser: the page opens, nothing else happens.
        opened.clear();
        prompts.calls.clear();
        browser_works = true;
        QApplication::clipboard()->setText(u"earlier"_s);
        entry->trigger();
        EXPECT_EQ(opened, QStringList{page.address});
        EXPECT_EQ(prompts.calls.size(), 0);
        EXPECT_EQ(QApplication::clipboard()->text(), u"earlier"_s);

        // No browser: the address goes to the clipboard and the user is told.
        browser_works = false;
        entry->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), page.address);
        ASSERT_EQ(prompts.count(u"information"_s), 1);
        EXPECT_EQ(prompts.last(u"information"_s)->title, page.title);
        EXPECT_EQ(prompts.last(u"information"_s)->text,
                  reference_pages::browser_fallback_text(page.address));
    }
}

TEST_F(HelpMenu, TheSiteAddressComesFromTheSettings) {
    w->config["siteUrl"] = "https://mirror.example.test/player/";
    help_entry(*w, u"Send Feedback"_s)->trigger();
    help_entry(*w, u"Privacy Policy"_s)->trigger();
    EXPECT_EQ(opened, (QStringList{u"https://mirror.example.test/player/contact"_s,
                                   u"https://mirror.example.test/player/privacy"_s}));
    bool seen = false;
    on_next_modal(nullptr, [&](QDialog* d) {
        seen = true;
        QStringList texts;
        for (QLabel* l : d->findChildren<QLabel*>())
            texts << l->text();
        EXPECT_TRUE(texts.join(u"\n"_s).contains(
            u"<a href=\"https://mirror.example.test/player\" style=\"color:"_s))
            << texts.join(u" | "_s).toStdString();
        EXPECT_TRUE(texts.join(u"\n"_s).contains(u">mirror.example.test</a>"_s));
    });
    help_entry(*w, u"About"_s)->trigger();
    EXPECT_TRUE(seen);
}

TEST_F(HelpMenu, InAStorePackageTheAboutLinkCarriesTheStoreMark) {
    w->_store_build = true;
    bool seen = false;
    on_next_modal(nullptr, [&](QDialog* d) {
        for (QLabel* l : d->findChildren<QLabel*>()) {
            if (!l->text().startsWith(u"<a href="_s))
                continue;
            seen = true;
            EXPECT_FALSE(l->openExternalLinks());
            Q_EMIT l->linkActivated(u"https://www.daneth.tv"_s);
        }
    });
    w->show_about();
    EXPECT_TRUE(seen);
    EXPECT_EQ(opened, QStringList{u"https://www.daneth.tv?from=mas"_s});
}

} // namespace
