#pragma once
// Where the program keeps its files on each system and packaging. Every answer is computed
// afresh from the environment; no function here creates its folder.

#include "platform/platform.h"

#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

namespace paths {

inline const QString MEDIA_FOLDER_NAME = QStringLiteral("Daneth Player");

bool is_snap();
bool is_flatpak();
// A packaged build keeps its resources and translations in its bundle root folder.
bool is_frozen();
QString bundle_root();
QString get_app_name();

// The folder of the running executable: resources and translations are found below it.
QString program_root();

QString get_config_dir(const OsName& os_name = std::nullopt);
QString get_data_dir(const OsName& os_name = std::nullopt);
QString get_cache_dir(const OsName& os_name = std::nullopt);
QString get_log_dir(const OsName& os_name = std::nullopt);
QString get_recordings_dir(const OsName& os_name = std::nullopt);
QString get_screenshots_dir(const OsName& os_name = std::nullopt);
QString get_documents_dir(const OsName& os_name = std::nullopt);

// Home folder text from the account database; nullopt stands for a failed lookup.
using PasswordHome = std::function<std::optional<QString>()>;
QString get_user_home(const OsName& os_name = std::nullopt, const PasswordHome& password_home = {});

// Windows folders. `known_folder` answers a folder for a kind (nullopt is an error), `env` looks
// up an environment variable, `sep` is the separator of the path type the result is built in.
using KnownFolder = std::function<std::optional<QString>(const QString& kind)>;
using EnvLookup = std::function<QString(const QString& name)>;
QString windows_dir(const QString& kind, const KnownFolder& known_folder, const EnvLookup& env,
                    const QString& home, QChar sep);
QString _windows_dir(const QString& kind);
std::optional<QString> _qt_known_folder(const QString& kind);

QString get_resource_path(const QString& filename);
QString get_icon_path(const QString& filename);

// Creates the config, cache, recordings, screenshots and logs folders; answers label -> folder.
QList<QPair<QString, QString>> ensure_directories();

} // namespace paths
