#pragma once
// The twelve interface languages and the installation of one of them into the application.

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

class QCoreApplication;

namespace translations {

// (code, Qt locale name of Qt's base translation, the language's own name), in menu order.
struct Language {
    QString code;
    QString qt_locale;
    QString name;
};
const std::vector<Language>& languages();

// code -> Qt locale name, code -> own name.
QString supported_language_locale(const QString& code); // empty when unsupported
bool is_supported_language(const QString& code);

QString get_translations_path();
QStringList get_available_languages();
QString get_language_name(const QString& lang_code);
QString get_current_language();

// Installs the language: a code, JSON null for the system language; any other JSON value is an
// unsupported code. True when the language is in force (English, or its file was installed).
bool load_translation(QCoreApplication* app, const nlohmann::ordered_json& lang_code);
bool load_translation(QCoreApplication* app, const QString& lang_code);

// The same with the folders and the system locale's name given, for tests.
bool load_translation_from(QCoreApplication* app, const nlohmann::ordered_json& lang_code,
                           const QString& folder, const QString& qt_folder,
                           const QString& system_locale_name);
QStringList available_languages_in(const QString& folder);

// What the last call installed (for tests): the application translator's file, and whether
// Qt's base translation is installed.
QString installed_translation_file();
bool qt_base_installed();

} // namespace translations
