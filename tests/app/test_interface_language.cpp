// The program started in a language shows its menus, dialogs and message boxes in it, Qt's own
// buttons included, from the translation files the build made.
#include "app/run.h"
#include "dialogs/preferences_dialog.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "playlists/playlist_import_dialog.h"
#include "translations.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QApplication& application() {
    return *qobject_cast<QApplication*>(QCoreApplication::instance());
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
        const auto language = read_startup_language(get_config_dir());
        ASSERT_TRUE(translations::load_translation(&application(), language)) << code;
        w = start_main_window(application(), language);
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
    EXPECT_EQ(yes, u"&Ja"_s);
    EXPECT_EQ(no, u"&Nein"_s);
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
    d->reject();
}
