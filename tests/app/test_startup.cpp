/*
 * Checks the start-up steps that run before any window exists: reading the language from
 * config.json, dropping inherited proxy variables, installing translators and settling the locale.
 * The language tests write a real file into a temporary folder and send it through the same read
 * and record calls as the program, so the limits and fallbacks are tested together. The
 * translation tests share the one application object of the test process, so each ends by
 * returning it to English. The locale is checked in a separate probe process, since it belongs to
 * a whole process and is settled from the environment.
 */
#include "app/run.h"
#include "config/config_store.h"
#include "support/scoped_env.h"
#include "support/test_paths.h"
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using json = nlohmann::ordered_json;

// A null content leaves config.json absent, and as_folder puts a directory under that name. The
// QFile closes at the end of its block, so the bytes are on disk before the read. The result is
// fetched with get() while the temporary folder still exists.
json language_of(const QByteArray* content, bool as_folder = false) {
    QTemporaryDir dir;
    if (as_folder)
        QDir().mkpath(dir.filePath(QStringLiteral("config.json")));
    if (content) {
        QFile f(dir.filePath(QStringLiteral("config.json")));
        f.open(QIODevice::WriteOnly);
        f.write(*content);
    }
    // As the program's start reads it.
    return startup_language(startup_record(start_config_read(dir.path()).get()));
}

TEST(StartupLanguage, BadFilesGiveEnglish) {
    // Covers an empty file, broken or cut-off text, valid JSON that is not an object, and an
    // object without the key. In the last row 0xC3 opens a two-byte UTF-8 sequence but 0x28 cannot
    // continue it, so the string itself is malformed.
    const std::vector<QByteArray> bad = {"",
                                         "not json",
                                         "[1, 2]",
                                         "\"de\"",
                                         "{\"language\": ",
                                         "{\"other\": 1}",
                                         QByteArray("\xff\xfe{}", 4),
                                         "{\"language\": \"\xc3\x28\"}"};
    EXPECT_EQ(language_of(nullptr), json("en"));
    EXPECT_EQ(language_of(nullptr, true), json("en"));
    for (const auto& content : bad)
        EXPECT_EQ(language_of(&content), json("en")) << content.toStdString();
}

// The start-up reads the file within the limits the window's own store reads it by: a file the
// store turns down gives no language either, one it takes gives its own.
TEST(StartupLanguage, TheStoresLimitsHold) {
    // The brackets sit inside the outer object, so nested(200) is 201 levels deep and must be
    // accepted, while nested(300) is 301 deep and must be refused.
    const auto nested = [](int depth) {
        return "{\"language\": \"de\", \"deep\": " + QByteArray(depth, '[') +
               QByteArray(depth, ']') + "}";
    };
    QByteArray padded = "{\"language\": \"de\"}";
    // Trailing spaces keep the JSON valid, so size alone can turn this record down: 18 bytes of
    // text plus 16777216 spaces.
    padded.append(QByteArray(16 * 1024 * 1024, ' '));
    const std::vector<std::pair<QByteArray, json>> rows = {
        {nested(200), json("de")},
        {nested(300), json("en")},
        {padded, json("en")},
    };
    for (const auto& [content, expected] : rows)
        EXPECT_EQ(language_of(&content), expected) << content.left(40).toStdString();
}

TEST(StartupLanguage, ValueIsKeptAsRead) {
    // Neither type nor support is checked at this stage: 5 and "xx" pass through unchanged. An
    // explicit null also differs from a missing key, which gives "en"; the translation loader
    // takes null as a request for the system's language.
    const std::vector<std::pair<QByteArray, json>> rows = {
        {"{\"language\": \"de\"}", json("de")},
        {"{\"language\": null}", json(nullptr)},
        {"{\"language\": 5}", json(5)},
        {"{\"language\": \"xx\", \"volume\": 3}", json("xx")},
    };
    for (const auto& [content, expected] : rows)
        EXPECT_EQ(language_of(&content), expected) << content.toStdString();
}

TEST(StartupProxy, InheritedProxyVariablesAreRemoved) {
    ScopedEnv env;
    for (const QString& name : STARTUP_PROXY_VARIABLES())
        env.set(name.toLatin1().constData(), QStringLiteral("http://u:p@proxy:1"));
    env.set("no_proxy", QStringLiteral("localhost"));
    env.set("NO_PROXY", QStringLiteral("127.0.0.1"));
    remove_inherited_proxy_variables();
    for (const QString& name : STARTUP_PROXY_VARIABLES())
        EXPECT_FALSE(qEnvironmentVariableIsSet(name.toLatin1().constData())) << name.toStdString();
    EXPECT_EQ(qEnvironmentVariable("no_proxy"), QStringLiteral("localhost"));
    EXPECT_EQ(qEnvironmentVariable("NO_PROXY"), QStringLiteral("127.0.0.1"));
    // Both loops walk the list itself, so a name dropped from it would go unnoticed without this
    // count.
    EXPECT_EQ(STARTUP_PROXY_VARIABLES().size(), 8);
}

class Translations : public ::testing::Test {
protected:
    QString folder = test_paths::build_dir() + QStringLiteral("/translations");
    QString qt_folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);

    bool load(const json& code, const QString& locale = QStringLiteral("en_US")) {
        return translations::load_translation_from(QCoreApplication::instance(), code, folder,
                                                   qt_folder, locale);
    }
    // Without a translator that knows the text, translate() returns the source string, so the
    // English title shows that no application translation is active.
    QString report_title() const {
        return QCoreApplication::translate("MainWindow", "Installation Problem");
    }
    // Translators stay installed on the application after a test; loading English removes them, so
    // the next test starts from the source texts.
    void TearDown() override { load(json("en")); }
};

TEST_F(Translations, InstallsTheApplicationAndQtBaseFiles) {
    ASSERT_TRUE(QFile::exists(folder + QStringLiteral("/daneth_de.qm")));
    EXPECT_TRUE(load(json("de")));
    EXPECT_EQ(report_title(), QStringLiteral("Installationsproblem"));
    EXPECT_TRUE(translations::qt_base_installed());
    // Loaded straight over German, without English in between: the new language has to replace the
    // old one.
    EXPECT_TRUE(load(json("zh_cn")));
    EXPECT_EQ(report_title(), QStringLiteral("安装问题"));
    // back to English: both translators removed
    EXPECT_TRUE(load(json("en")));
    EXPECT_EQ(report_title(), QStringLiteral("Installation Problem"));
    EXPECT_FALSE(translations::qt_base_installed());
    // Portuguese has no Qt base file for pt_PT here; the application file still counts
    EXPECT_TRUE(load(json("pt")));
    EXPECT_EQ(report_title(), QStringLiteral("Problema de instalação"));
}

TEST_F(Translations, UnsupportedAndSystemLanguages) {
    // Codes match exactly, case included: "de" and "zh_cn" load, "DE" and "zh_CN" do not. Values
    // that are not strings are refused with false as well.
    for (const json& code : {json("xx"), json("DE"), json("zh_CN"), json(5), json::array()}) {
        EXPECT_FALSE(load(code)) << code.dump();
        EXPECT_EQ(report_title(), QStringLiteral("Installation Problem"));
    }
    // With a null code the locale decides. pt_BR is served by the "pt" translation, but neither
    // Chinese locale selects zh_cn.
    EXPECT_TRUE(load(json(nullptr), QStringLiteral("pt_BR")));
    EXPECT_EQ(report_title(), QStringLiteral("Problema de instalação"));
    EXPECT_FALSE(load(json(nullptr), QStringLiteral("zh_CN")));
    EXPECT_FALSE(load(json(nullptr), QStringLiteral("zh_TW")));
}

TEST_F(Translations, MissingFileInstallsNothing) {
    QTemporaryDir empty;
    // The code is supported and the real Qt folder is passed, yet without the application's own
    // file the Qt base translator must stay out too.
    EXPECT_FALSE(translations::load_translation_from(
        QCoreApplication::instance(), json("de"), empty.path(), qt_folder, QStringLiteral("en")));
    EXPECT_FALSE(translations::qt_base_installed());
    // English needs no file, so it is listed for an empty folder and for one that does not exist.
    EXPECT_EQ(translations::available_languages_in(empty.path()),
              QStringList{QStringLiteral("en")});
    EXPECT_EQ(translations::available_languages_in(empty.filePath(QStringLiteral("missing"))),
              QStringList{QStringLiteral("en")});
}

TEST_F(Translations, AvailableLanguagesInTableOrder) {
    QTemporaryDir dir;
    // The files are empty, so names alone decide. Polish is created before German but listed after
    // it; daneth_xx.qm has an unknown code and other.qm lacks the prefix, so both are left out.
    for (const char* name : {"daneth_pl.qm", "daneth_de.qm", "daneth_xx.qm", "other.qm"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        f.open(QIODevice::WriteOnly);
    }
    EXPECT_EQ(translations::available_languages_in(dir.path()),
              (QStringList{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("pl")}));
    EXPECT_EQ(translations::get_available_languages().size(), 12);
    EXPECT_EQ(translations::get_language_name(QStringLiteral("zh_cn")), QStringLiteral("简体中文"));
    EXPECT_EQ(translations::get_language_name(QStringLiteral("xx")), QStringLiteral("xx"));
}

// Start-up settles the locale once: numbers in the C form whatever the environment says, every
// other category as the environment gives it, and libmpv accepts the result.
TEST(StartupLocale, NumbersAreCAndTheRestFollowsTheEnvironment) {
    struct Row {
        std::vector<std::pair<const char*, const char*>> env;
        const char* other; // LC_CTYPE and LC_TIME afterwards
    };
    // In the third row LC_NUMERIC itself asks for C.UTF-8, and numbers must still end up in the C
    // form while LANG sets the other categories.
    const std::vector<Row> rows = {
        {{}, "C"},
        {{{"LC_ALL", "C.UTF-8"}}, "C.UTF-8"}, // LC_ALL would outrank a plain LC_NUMERIC
        {{{"LANG", "C.UTF-8"}, {"LC_NUMERIC", "C.UTF-8"}}, "C.UTF-8"},
        {{{"LANG", "xx_NOWHERE.UTF-8"}}, "C"}, // a locale that is not installed
    };
    for (const Row& row : rows) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Cleared first, so that the locale of the machine running the tests cannot leak into a
        // row.
        for (const char* name : {"LC_ALL", "LANG", "LANGUAGE", "LC_NUMERIC", "LC_CTYPE", "LC_TIME"})
            env.remove(QString::fromLatin1(name));
        for (const auto& [name, value] : row.env)
            env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(LOCALE_PROBE), {});
        ASSERT_TRUE(probe.waitForFinished(30000));
        const QString out = QString::fromUtf8(probe.readAllStandardOutput());
        const QString other = QString::fromLatin1(row.other);
        // Whole lines are compared, so "ctype=C.UTF-8" cannot pass for an expected "ctype=C".
        for (const QString& line :
             {QStringLiteral("numeric=C"), QStringLiteral("ctype=") + other,
              QStringLiteral("time=") + other, QStringLiteral("player=created")})
            EXPECT_TRUE(out.split(QLatin1Char('\n')).contains(line))
                << line.toStdString() << " missing for row " << &row - rows.data() << ":\n"
                << out.toStdString();
    }
}

} // namespace
