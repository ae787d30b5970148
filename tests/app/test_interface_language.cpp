// The program started in a language shows its menus, dialogs and message boxes in it, Qt's own
// buttons included, from the translation files the build made.
#include "app/run.h"
#include "base/prompter.h"
#include "base/window_text.h"
#include "config/config_store.h"
#include "dialogs/preferences_dialog.h"
#include "library/profile_state.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/menu_state.h"
#include "platform/app_paths.h"
#include "playlists/playlist_import_dialog.h"
#include "playlists/startup_playlist_read.h"
#include "support/test_paths.h"
#include "translations.h"
#include "tv_guide/tv_guide_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QTextLayout>
#include <QTimer>
#include <QXmlStreamReader>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QApplication& application() {
    return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

// A mnemonic mark ("&" before a letter) that would part an Arabic ligature or a joined word: Qt
// underlines the one letter after the mark and draws it apart from its neighbour, so
// "&\u0644\u0627" shows lam and alef as two letters.
bool mark_parts_letters(const QString& text) {
    const auto arabic_letter = [](QChar c) {
        return c.script() == QChar::Script_Arabic && c.isLetter();
    };
    const auto lam_alef = [](QChar lam, QChar alef) {
        return lam.unicode() == 0x0644 && (alef.unicode() == 0x0627 || alef.unicode() == 0x0622 ||
                                           alef.unicode() == 0x0623 || alef.unicode() == 0x0625);
    };
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        const QChar before = i > 0 ? text[i - 1] : QChar();
        const QChar next = text[i + 1];
        const QChar after = i + 2 < text.size() ? text[i + 2] : QChar();
        if (lam_alef(next, after) || lam_alef(before, next) ||
            (arabic_letter(before) && arabic_letter(next)))
            return true;
    }
    return false;
}

// Whether every character of `text` has a glyph in a font it is drawn with (the font itself or
// one Qt falls back to): a character no font covers is drawn as an empty box.
bool drawn_whole(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qsizetype glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0)
                return false;
            ++glyphs;
        }
    return glyphs > 0;
}

QStringList menu_titles(const MainWindow& w) {
    QStringList out;
    for (const QAction* a : w.menuBar()->actions())
        out << a->text();
    return out;
}

// Runs `look` on the first modal widget of type T once its modal loop runs, then closes it,
// so no test can hang in it.
template <typename T> void when_modal(std::function<void(T*)> look) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, look] {
        auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!d)
            return;
        timer->stop();
        timer->deleteLater();
        look(d);
        d->reject();
    });
    timer->start();
}

// Starts the program's window as the program does: the language from config.json, installed
// before the window is built.
class Language : public ::testing::Test {
protected:
    void start(const char* code) {
        QDir(get_config_dir()).removeRecursively();
        QDir().mkpath(get_config_dir());
        QFile file(get_config_dir() + u"/config.json"_s);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(R"({"language": ")") + code + R"("})");
        file.close();
        auto read = std::make_shared<config::ConfigRead>(start_config_read(get_config_dir()).get());
        const auto language = startup_language(startup_record(*read));
        ASSERT_TRUE(translations::load_translation(&application(), language)) << code;
        w = start_main_window(application(), language, nullptr, std::move(read));
        // The tests run the start-up action themselves: the one the window has scheduled
        // would come again inside their modal loops, with a box that nothing answers.
        if (QTimer* scheduled = w->_profile->_startup_action_timer)
            scheduled->stop();
    }
    void TearDown() override {
        if (w)
            w->close();
        w.reset();
        translations::load_translation(&application(), nlohmann::ordered_json("en"));
    }

    std::unique_ptr<MainWindow> w;
};

} // namespace

TEST_F(Language, GermanMenusDialogAndMessageBox) {
    start("de");
    EXPECT_EQ(menu_titles(*w), (QStringList{u"Datei"_s, u"Ansicht"_s, u"Wiedergabe"_s, u"Video"_s,
                                            u"Audio"_s, u"Aufnahme"_s, u"Hilfe"_s}));

    // The Add Playlist dialog, run as the window runs it.
    QString title, name_label, ok, cancel;
    when_modal<PlaylistImportDialog>([&](PlaylistImportDialog* d) {
        title = d->windowTitle();
        auto* label =
            qobject_cast<QLabel*>(d->playlist_form->labelForField(d->playlist_name_input));
        name_label = label ? label->text() : QString();
        ok = d->buttons->button(QDialogButtonBox::Ok)->text();
        cancel = d->buttons->button(QDialogButtonBox::Cancel)->text();
    });
    EXPECT_FALSE(w->_prompt_playlist_import(nullptr, false));
    EXPECT_EQ(title, u"Playlist hinzufügen"_s);
    EXPECT_EQ(name_label, u"Name der Playlist:"_s);
    EXPECT_EQ(ok, u"OK"_s);
    EXPECT_EQ(cancel, u"Abbrechen"_s); // Qt's base translation

    // A question box of the program, through the real prompter.
    QString box_title, yes, no;
    when_modal<QMessageBox>([&](QMessageBox* box) {
        box_title = box->windowTitle();
        yes = box->button(QMessageBox::Yes)->text();
        no = box->button(QMessageBox::No)->text();
    });
    EXPECT_FALSE(w->_confirm_import_replace(u"?"_s));
    EXPECT_EQ(box_title, u"Playlist importieren"_s);
    // The program's own words, not Qt's: they carry no mnemonic that could part a ligature.
    EXPECT_EQ(yes, u"Ja"_s);
    EXPECT_EQ(no, u"Nein"_s);

    // The start-up action's box for a saved playlist whose file is gone.
    w->_update_config_value(
        "savedPlaylists",
        nlohmann::ordered_json{{"Local", {{"mode", "file"}, {"value", "/gone/list.m3u"}}}});
    w->_update_config_value("lastPlaylistURL", "/gone/list.m3u");
    w->_menus->startup_action = "lastPlaylist";
    QString gone_title, gone_text;
    when_modal<QMessageBox>([&](QMessageBox* box) {
        gone_title = box->windowTitle();
        gone_text = box->text();
    });
    w->_run_startup_action();
    EXPECT_EQ(gone_title, u"Playlist nicht gefunden"_s);
    EXPECT_EQ(gone_text, u"Playlist-Datei nicht gefunden: /gone/list.m3u"_s);
}

TEST_F(Language, ArabicAndChineseMenus) {
    start("ar");
    EXPECT_EQ(menu_titles(*w), (QStringList{u"ملف"_s, u"عرض"_s, u"تشغيل"_s, u"الفيديو"_s,
                                            u"الصوت"_s, u"التسجيل"_s, u"التعليمات"_s}));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    TearDown();

    start("zh_cn");
    EXPECT_EQ(menu_titles(*w), (QStringList{u"文件"_s, u"查看"_s, u"播放"_s, u"视频"_s, u"音频"_s,
                                            u"录制"_s, u"帮助"_s}));
    // Readable: drawn in letters, not empty boxes.
    for (const QString& title : menu_titles(*w))
        EXPECT_TRUE(drawn_whole(title, w->menuBar()->font())) << title.toStdString();
}

// The arrow of a day button's text as the button lays it out: which end of the text it stands
// at and which way it points (-1 left, +1 right), or 0 for either when there is none.
struct Arrow {
    int end = 0, points = 0;
};
Arrow arrow_of(const QPushButton* button) {
    QTextLayout layout(button->text(), button->font());
    QTextOption option;
    option.setTextDirection(button->layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    Arrow arrow;
    qreal lowest = 1e9, highest = -1e9, at = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> left = run.rawFont().glyphIndexesForString(u"<"_s);
        const QList<quint32> right = run.rawFont().glyphIndexesForString(u">"_s);
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const qreal x = positions.at(i).x();
            lowest = std::min(lowest, x);
            highest = std::max(highest, x);
            if (glyphs.at(i) == left.value(0) || glyphs.at(i) == right.value(0)) {
                arrow.points = glyphs.at(i) == right.value(0) ? 1 : -1;
                at = x;
            }
        }
    }
    if (arrow.points != 0)
        arrow.end = at == lowest ? -1 : at == highest ? 1 : 0;
    return arrow;
}

// The TV guide's day buttons point the way they sit, left to right and right to left: the
// earlier day's button at the start of the row, its arrow at the outer end pointing outward.
TEST_F(Language, TheGuidesDayButtonsPointTheWayTheySit) {
    for (const char* code : {"en", "ar"}) {
        SCOPED_TRACE(code);
        start(code);
        w->_show_global_tv_guide();
        TVGuideWindow* guide = w->_tv_guide_dialog;
        ASSERT_TRUE(guide);
        const QPushButton* prev = guide->prev_btn;
        const QPushButton* next = guide->next_btn;
        const int prev_side =
            prev->mapTo(guide, QPoint(0, 0)).x() < next->mapTo(guide, QPoint(0, 0)).x() ? -1 : 1;
        EXPECT_EQ(prev_side, guide->isRightToLeft() ? 1 : -1);
        for (const auto& [button, side] :
             {std::pair{prev, prev_side}, std::pair{next, -prev_side}}) {
            SCOPED_TRACE(button->text().toStdString());
            const Arrow arrow = arrow_of(button);
            EXPECT_EQ(arrow.end, side);
            EXPECT_EQ(arrow.points, side);
        }
        guide->close();
        TearDown();
    }
}

// Every language the build ships is offered under its own name, in code-point order.
TEST_F(Language, PreferencesListTheTwelveLanguages) {
    start("de");
    PreferencesDialog* d = w->_build_preferences_dialog();
    QStringList names;
    for (int i = 0; i < d->language_combo->count(); ++i)
        names << d->language_combo->itemText(i);
    EXPECT_EQ(names, (QStringList{u"Deutsch"_s, u"English"_s, u"Español"_s, u"Français"_s,
                                  u"Italiano"_s, u"Nederlands"_s, u"Polski"_s, u"Português"_s,
                                  u"Türkçe"_s, u"Русский"_s, u"العربية"_s, u"简体中文"_s}));
    EXPECT_EQ(d->language_combo->currentData().toString(), u"de"_s);
    // Each one readable on this machine, whatever language the interface is in.
    for (const QString& name : names)
        EXPECT_TRUE(drawn_whole(name, d->language_combo->font())) << name.toStdString();
    d->reject();
}

TEST(Mnemonics, AMarkThatPartsALigatureIsFound) {
    const struct {
        QString text;
        bool parts;
    } cases[] = {
        {u"&\u0644\u0627"_s, true},        // Qt's own Arabic "No"
        {u"\u0644&\u0627"_s, true},        // between lam and alef
        {u"\u0646\u0639&\u0645"_s, true},  // inside a joined word
        {u"&\u0646\u0639\u0645"_s, false}, // the first letter of a word
        {u"\u0627\u0644\u0633\u062d\u0628 & \u0627\u0644\u0625\u0641\u0644\u0627\u062a"_s,
         false}, // a plain ampersand
        {u"&No"_s, false},
        {u"Tips && Tricks"_s, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mark_parts_letters(c.text), c.parts) << c.text.toStdString();
}

// No translation of the program carries a mnemonic mark that parts letters.
TEST(Mnemonics, NoTranslationPartsALigature) {
    const QDir folder(test_paths::source_dir() + u"/translations"_s);
    const QStringList files = folder.entryList({u"*.ts"_s}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QXmlStreamReader xml(&file);
        int read = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"translation"_s)
                continue;
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            ++read;
            EXPECT_FALSE(mark_parts_letters(text))
                << name.toStdString() << ": " << text.toStdString();
        }
        EXPECT_FALSE(xml.hasError()) << name.toStdString();
        EXPECT_GT(read, 0) << name.toStdString();
    }
}

// In Arabic the language-change question shows the program's own Yes and No, whose letters
// stay joined, and its lines keep their margins right to left: no letter is cut at either edge.
TEST_F(Language, ArabicQuestionKeepsItsLettersAndMargins) {
    start("ar");
    ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    const QString text =
        QCoreApplication::translate(
            "MainWindow", "Language changed to {lang}.\n\nThe application needs to restart for "
                          "the change to take effect.\n\nRestart now?")
            .replace(u"{lang}"_s, u"\u0627\u0644\u0639\u0631\u0628\u064a\u0629"_s);
    QStringList buttons;
    QRect label_rect;
    QSize box_size;
    int widest_line = 0;
    int letters_at_edge = 0;
    when_modal<QMessageBox>([&](QMessageBox* box) {
        for (QAbstractButton* b : box->buttons())
            buttons << b->text();
        if (auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s)) {
            label_rect = QRect(label->mapTo(box, QPoint(0, 0)), label->size());
            const QRect inside = label->contentsRect();
            label_rect = QRect(label->mapTo(box, inside.topLeft()), inside.size());
            for (const QString& line : label->text().split(u'\n'))
                widest_line = std::max(widest_line, label->fontMetrics().horizontalAdvance(line));
            // Letters that reach the label's edge were cut there: its outer columns show only
            // the label's own background.
            const QImage shot = label->grab().toImage();
            const QColor ground = shot.pixelColor(0, 0);
            for (int y = 0; y < shot.height(); ++y)
                for (const int x : {0, 1, shot.width() - 2, shot.width() - 1})
                    if (shot.pixelColor(x, y) != ground)
                        ++letters_at_edge;
        }
        box_size = box->size();
    });
    prompter().question(w.get(), tr_mw("Restart Required"), text,
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_TRUE(buttons.contains(QCoreApplication::translate("MainWindow", "Yes")));
    EXPECT_TRUE(buttons.contains(QCoreApplication::translate("MainWindow", "No")));
    for (const QString& b : buttons)
        EXPECT_FALSE(mark_parts_letters(b)) << b.toStdString();
    ASSERT_TRUE(label_rect.isValid());
    EXPECT_GE(label_rect.left(), 6);
    EXPECT_GE(box_size.width() - 1 - label_rect.right(), 6);
    EXPECT_LE(widest_line, label_rect.width()) << "a line is wider than its label";
    EXPECT_EQ(letters_at_edge, 0) << "letters cut at the label's edge";
}
