/*
 * Works out where files belong from the environment, the packaging and the system name. For the
 * config and cache folders the Snap and Flatpak variables are examined before the system name; the
 * media and documents folders go by the system name alone. Windows answers run through
 * _windows_dir into windows_dir, which receives its sources as arguments, while Linux answers
 * mostly come from xdg_or. No answer is cached, so a changed variable shows at the next call.
 * Creating folders is left to ensure_directories.
 */
#include "platform/paths.h"

#include "platform/constants.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>
#include <filesystem>
#include <map>
#include <system_error>

#include <cstdio>
#include <pwd.h>
#include <unistd.h>

namespace paths {
namespace {

QString home() {
    return QDir::homePath();
}

// Adds a separator only where `a` lacks one: "/home/u" and "/home/u/" both give "/home/u/x" for
// "x". Unlike QDir::filePath it also appends a `b` that starts with a slash.
QString join(const QString& a, const QString& b) {
    if (a.endsWith(QLatin1Char('/')))
        return a + b;
    return a + QLatin1Char('/') + b;
}

QString join(const QString& a, const QString& b, const QString& c) {
    return join(join(a, b), c);
}

bool is_win(const OsName& os) {
    return platform::_platform(os) == QLatin1String("win32");
}
bool is_mac(const OsName& os) {
    return platform::_platform(os) == QLatin1String("darwin");
}

// The XDG variable's folder joined with `leaf`, else the home fallback.
QString xdg_or(const char* var, const QString& fallback_under_home, const QString& leaf) {
    const QString v = platform::env_value(var);
    if (!v.isEmpty())
        return leaf.isEmpty() ? v : join(v, leaf);
    const QString base = join(home(), fallback_under_home);
    return leaf.isEmpty() ? base : join(base, leaf);
}

} // namespace

bool is_snap() {
    return platform::env_set("SNAP");
}
bool is_flatpak() {
    return platform::env_set("FLATPAK_ID");
}

// Decided when the program is built, so it cannot change during a run.
bool is_frozen() {
#ifdef DANETH_PACKAGED_BUILD
    return true;
#else
    return false;
#endif
}

QString bundle_root() {
    return program_root();
}

QString get_app_name() {
    return platform_constants::APP_NAME_SHORT;
}

QString program_root() {
#if defined(Q_OS_LINUX)
    // The kernel's link names the running executable even before a QCoreApplication exists, so
    // paths can be asked for early in startup. The later steps serve other systems and a link that
    // cannot be read; the last one depends on the working directory.
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return QFileInfo(QString::fromStdString(exe.string())).absolutePath();
#endif
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString get_config_dir(const OsName& os_name) {
    // SNAP_USER_COMMON is shared by all revisions of a snap, while SNAP_USER_DATA belongs to one
    // revision, hence the order. Both are already private to the snap, so no program name is
    // added. With neither set, the ordinary rules below apply.
    if (is_snap()) {
        if (platform::env_set("SNAP_USER_COMMON"))
            return platform::env_value("SNAP_USER_COMMON");
        if (platform::env_set("SNAP_USER_DATA"))
            return platform::env_value("SNAP_USER_DATA");
    }
    if (is_flatpak())
        return xdg_or("XDG_CONFIG_HOME", QStringLiteral(".config"), get_app_name());
    if (is_win(os_name))
        return _windows_dir(QStringLiteral("data"));
    if (is_mac(os_name))
        return join(home(), QStringLiteral("Library/Application Support"),
                    platform_constants::MACOS_DATA_FOLDER);
    // Plain Linux keeps its configuration under the data folder, unlike Flatpak above, which uses
    // the config folder. Changing either variable here would make existing settings unreachable.
    return xdg_or("XDG_DATA_HOME", QStringLiteral(".local/share"), get_app_name());
}

QString get_data_dir(const OsName& os_name) {
    return get_config_dir(os_name);
}

QString get_cache_dir(const OsName& os_name) {
    // The cache goes to the per-revision folder, not to the shared one that get_config_dir
    // prefers.
    if (is_snap() && platform::env_set("SNAP_USER_DATA"))
        return join(platform::env_value("SNAP_USER_DATA"), QStringLiteral("cache"));
    if (is_flatpak())
        return xdg_or("XDG_CACHE_HOME", QStringLiteral(".cache"), get_app_name());
    if (is_win(os_name))
        return join(_windows_dir(QStringLiteral("data")), QStringLiteral("cache"));
    if (is_mac(os_name))
        return join(home(), QStringLiteral("Library/Caches"),
                    platform_constants::MACOS_DATA_FOLDER);
    return xdg_or("XDG_CACHE_HOME", QStringLiteral(".cache"), get_app_name());
}

QString get_log_dir(const OsName& os_name) {
    if (is_win(os_name))
        return join(_windows_dir(QStringLiteral("data")), QStringLiteral("logs"));
    if (is_mac(os_name))
        return join(home(), QStringLiteral("Library/Logs"), platform_constants::MACOS_DATA_FOLDER);
    return join(get_config_dir(), QStringLiteral("logs"));
}

QString get_recordings_dir(const OsName& os_name) {
    if (is_win(os_name))
        return _windows_dir(QStringLiteral("videos"));
    if (is_mac(os_name))
        return join(home(), QStringLiteral("Movies"), MEDIA_FOLDER_NAME);
    // The empty leaf yields the videos folder itself, to which the media name is then added:
    // "/home/u/Videos/Daneth Player" when the variable is unset.
    return join(xdg_or("XDG_VIDEOS_DIR", QStringLiteral("Videos"), QString()), MEDIA_FOLDER_NAME);
}

QString get_screenshots_dir(const OsName& os_name) {
    if (is_win(os_name))
        return _windows_dir(QStringLiteral("pictures"));
    if (is_mac(os_name))
        return join(home(), QStringLiteral("Pictures"), MEDIA_FOLDER_NAME);
    return join(xdg_or("XDG_PICTURES_DIR", QStringLiteral("Pictures"), QString()),
                MEDIA_FOLDER_NAME);
}

QString get_documents_dir(const OsName& os_name) {
    if (is_win(os_name))
        return _windows_dir(QStringLiteral("documents"));
    if (is_mac(os_name))
        return join(home(), QStringLiteral("Documents"));
    return xdg_or("XDG_DOCUMENTS_DIR", QStringLiteral("Documents"), QString());
}

// On macOS the account database is asked first, since the home folder Qt reports follows the HOME
// variable, which can point elsewhere. A given `password_home` replaces the database lookup
// altogether: when it answers nullopt, getpwuid is not tried.
QString get_user_home(const OsName& os_name, const PasswordHome& password_home) {
    if (is_mac(os_name)) {
        std::optional<QString> text;
        if (password_home) {
            text = password_home();
        } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
            text = QString::fromLocal8Bit(pw->pw_dir);
        }
        // An empty or relative entry is no usable home, so it falls through to Qt's answer.
        if (text && !text->isEmpty() && QDir::isAbsolutePath(*text))
            return *text;
    }
    return home();
}

QString windows_dir(const QString& kind, const KnownFolder& known_folder, const EnvLookup& env,
                    const QString& home_dir, QChar sep) {
    static const std::map<QString, QStringList> fallback = {
        {QStringLiteral("data"), {QStringLiteral("AppData"), QStringLiteral("Local")}},
        {QStringLiteral("videos"), {QStringLiteral("Videos")}},
        {QStringLiteral("pictures"), {QStringLiteral("Pictures")}},
        {QStringLiteral("documents"), {QStringLiteral("Documents")}},
    };
    QString answer;
    if (known_folder) {
        if (auto got = known_folder(kind))
            answer = *got;
    }
    if (answer.isEmpty() && kind == QLatin1String("data") && env)
        answer = env(QStringLiteral("LOCALAPPDATA"));

    auto join_sep = [sep](QString a, const QString& b) {
        if (!a.endsWith(sep))
            a += sep;
        return a + b;
    };
    QString root = answer;
    if (root.isEmpty()) {
        root = home_dir;
        // A kind missing from the table adds no parts, so the root remains the home folder.
        const auto it = fallback.find(kind);
        if (it != fallback.end())
            for (const QString& part : it->second)
                root = join_sep(root, part);
    }
    if (kind == QLatin1String("data"))
        return join_sep(root, platform_constants::WINDOWS_DATA_FOLDER);
    // Documents are the user's own folder, so no program folder is added.
    if (kind == QLatin1String("documents"))
        return root;
    return join_sep(root, MEDIA_FOLDER_NAME);
}

std::optional<QString> _qt_known_folder(const QString& kind) {
    QStandardPaths::StandardLocation loc;
    if (kind == QLatin1String("data"))
        loc = QStandardPaths::GenericDataLocation;
    else if (kind == QLatin1String("videos"))
        loc = QStandardPaths::MoviesLocation;
    else if (kind == QLatin1String("pictures"))
        loc = QStandardPaths::PicturesLocation;
    else if (kind == QLatin1String("documents"))
        loc = QStandardPaths::DocumentsLocation;
    else
        return std::nullopt;
    // Qt answers an empty string when it cannot determine the folder, and windows_dir treats that
    // like no answer.
    return QStandardPaths::writableLocation(loc);
}

// Builds with "/" because Qt accepts it in paths on every system; native separators are needed
// only where a path leaves Qt.
QString _windows_dir(const QString& kind) {
    return windows_dir(
        kind, _qt_known_folder,
        [](const QString& name) { return qEnvironmentVariable(name.toUtf8().constData()); }, home(),
        QLatin1Char('/'));
}

QString get_resource_path(const QString& filename) {
    if (is_frozen())
        return join(bundle_root(), filename);
    return join(program_root(), QStringLiteral("src/resources"), filename);
}

QString get_icon_path(const QString& filename) {
    return join(get_resource_path(QStringLiteral("icons")), filename);
}

QList<QPair<QString, QString>> ensure_directories() {
    const QList<QPair<QString, QString>> dirs = {
        {QStringLiteral("config"), get_config_dir()},
        {QStringLiteral("cache"), get_cache_dir()},
        {QStringLiteral("recordings"), get_recordings_dir()},
        {QStringLiteral("screenshots"), get_screenshots_dir()},
        {QStringLiteral("logs"), get_log_dir()},
    };
    // A folder that cannot be created is reported on standard output and the loop goes on. Its
    // pair stays in the answer, so being listed does not prove that a folder exists.
    for (const auto& [label, folder] : dirs) {
        std::error_code ec;
        std::filesystem::create_directories(folder.toStdString(), ec);
        if (ec) {
            QTextStream out(stdout);
            out << "Warning: Could not create " << label << " directory " << folder << ": "
                << QString::fromStdString(ec.message()) << Qt::endl;
        }
    }
    return dirs;
}

} // namespace paths
