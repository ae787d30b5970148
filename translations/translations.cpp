/*
 * Keeps the table of languages on offer and installs the Qt translators for the chosen one. A load
 * first removes the previous pair, then works out the code, checks it against the table and loads
 * the program's own file, followed by Qt's base texts. The program's file decides success; Qt's is
 * optional. The translators live in one state shared by the whole process, which has no lock, and
 * the query functions at the end read from it.
 */
#include "translations.h"

#include "platform/paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace translations {
namespace {

// Owns both translators, because QCoreApplication does not take ownership of what is installed.
// The flags are separate from the pointers since a translator can be held without being installed,
// for example after its file failed to load.
struct State {
    std::unique_ptr<QTranslator> app_translator;
    bool app_installed = false;
    std::unique_ptr<QTranslator> qt_translator;
    bool qt_installed = false;
    QString app_file;
};

State& state() {
    static State s;
    return s;
}

// Takes the translator out of the application before destroying it. With nothing held it only
// clears the flag, so it can be called repeatedly.
void drop(QCoreApplication* app, std::unique_ptr<QTranslator>& t, bool& installed) {
    if (t && installed && app)
        app->removeTranslator(t.get());
    t.reset();
    installed = false;
}

} // namespace

// The code is both the lookup key and part of the .qm file name, and it is compared with case, so
// "zh_cn" matches and "zh_CN" does not. The row order is also the order in which available
// languages are listed.
const std::vector<Language>& languages() {
    static const std::vector<Language> table = {
        {QStringLiteral("en"), QStringLiteral("en_GB"), QStringLiteral("English")},
        {QStringLiteral("es"), QStringLiteral("es_ES"), QStringLiteral("Español")},
        {QStringLiteral("pt"), QStringLiteral("pt_PT"), QStringLiteral("Português")},
        {QStringLiteral("fr"), QStringLiteral("fr_FR"), QStringLiteral("Français")},
        {QStringLiteral("de"), QStringLiteral("de_DE"), QStringLiteral("Deutsch")},
        {QStringLiteral("it"), QStringLiteral("it_IT"), QStringLiteral("Italiano")},
        {QStringLiteral("ru"), QStringLiteral("ru_RU"), QStringLiteral("Русский")},
        {QStringLiteral("ar"), QStringLiteral("ar_SA"), QStringLiteral("العربية")},
        {QStringLiteral("tr"), QStringLiteral("tr_TR"), QStringLiteral("Türkçe")},
        {QStringLiteral("nl"), QStringLiteral("nl_NL"), QStringLiteral("Nederlands")},
        {QStringLiteral("zh_cn"), QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
        {QStringLiteral("pl"), QStringLiteral("pl_PL"), QStringLiteral("Polski")},
    };
    return table;
}

// An unknown code gives an empty text, which is_supported_language and the loader both rely on.
QString supported_language_locale(const QString& code) {
    for (const auto& l : languages())
        if (l.code == code)
            return l.qt_locale;
    return QString();
}

bool is_supported_language(const QString& code) { return !supported_language_locale(code).isEmpty(); }

QString get_translations_path() {
    if (paths::is_frozen())
        return paths::bundle_root();
    return paths::program_root() + QStringLiteral("/translations");
}

// English leads the list without needing a file. With daneth_de.qm and daneth_es.qm in the folder
// the result is en, es, de, in table order.
QStringList available_languages_in(const QString& folder) {
    QStringList out{QStringLiteral("en")};
    for (const auto& l : languages()) {
        if (l.code == QLatin1String("en"))
            continue;
        if (QFileInfo::exists(folder + QStringLiteral("/daneth_") + l.code + QStringLiteral(".qm")))
            out << l.code;
    }
    return out;
}

QStringList get_available_languages() { return available_languages_in(get_translations_path()); }

QString get_language_name(const QString& lang_code) {
    for (const auto& l : languages())
        if (l.code == lang_code)
            return l.name;
    return lang_code;
}

QString get_current_language() { return QStringLiteral("en"); }

// Returns true for English or once the program's file has loaded, even when app is null and
// nothing could be installed. The old translators are dropped before the code is checked, so a
// failed load leaves the texts untranslated rather than in the previous language.
bool load_translation_from(QCoreApplication* app, const nlohmann::ordered_json& lang_code,
                           const QString& folder, const QString& qt_folder,
                           const QString& system_locale_name) {
    State& s = state();
    drop(app, s.app_translator, s.app_installed);
    drop(app, s.qt_translator, s.qt_installed);
    s.app_file.clear();

    QString code;
    // A null code means the system's language: "de_AT" is cut to "de", which then selects de_DE
    // from the table.
    if (lang_code.is_null())
        code = system_locale_name.left(2);
    else if (lang_code.is_string())
        code = QString::fromStdString(lang_code.get<std::string>());
    else
        return false; // not text: an unsupported code

    if (code == QLatin1String("en"))
        return true;
    const QString qt_locale = supported_language_locale(code);
    if (qt_locale.isEmpty())
        return false;

    s.app_translator = std::make_unique<QTranslator>();
    const QString file = folder + QStringLiteral("/daneth_") + code + QStringLiteral(".qm");
    if (!QFileInfo::exists(file) || !s.app_translator->load(file))
        return false;
    s.app_installed = app && app->installTranslator(s.app_translator.get());
    s.app_file = file;

    // A missing Qt file does not fail the load. QTranslator shortens the name at each underscore
    // while searching, so qtbase_de_DE can also find qtbase_de.qm.
    s.qt_translator = std::make_unique<QTranslator>();
    if (s.qt_translator->load(QStringLiteral("qtbase_") + qt_locale, qt_folder))
        s.qt_installed = app && app->installTranslator(s.qt_translator.get());
    return true;
}

bool load_translation(QCoreApplication* app, const nlohmann::ordered_json& lang_code) {
    return load_translation_from(app, lang_code, get_translations_path(),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                 QLocale::system().name());
}

// Text wrapped in JSON is never null, so this overload does not fall back to the system's
// language.
bool load_translation(QCoreApplication* app, const QString& lang_code) {
    return load_translation(app, nlohmann::ordered_json(lang_code.toStdString()));
}

QString installed_translation_file() { return state().app_installed ? state().app_file : QString(); }
bool qt_base_installed() { return state().qt_installed; }

} // namespace translations
