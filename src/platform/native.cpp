/*
 * Prepares the process environment so that the video engine's libraries can be found, and reports
 * facts about the desktop and the platform. setup_environment picks one of three preparations by
 * system name: the Windows one prefers the DLL search call and falls back to PATH, the macOS one
 * extends DYLD_LIBRARY_PATH, the Linux one changes nothing. Folders come from the paths module,
 * and a folder that does not exist leaves the search path as it was. The Windows calls travel in a
 * struct of functions, so a caller can supply its own.
 */
#include "platform/native.h"

#include "platform/_win32.h"
#include "platform/paths.h"
#include "platform/permissions.h"

#include <QDir>
#include <QFileInfo>

#if defined(Q_OS_WIN)
#include <QSettings>
#elif defined(Q_OS_MACOS)
#include <QProcess>
#endif

namespace native {

namespace {

// filePath gives back an absolute `rest` unchanged, so the second part has to be relative to land
// below `base`.
QString join(const QString& base, const QString& rest) {
    return QDir(base).filePath(rest);
}

bool is_dir(const QString& path) {
    return QFileInfo(path).isDir();
}

std::string text(const QString& s) {
    return s.toStdString();
}

} // namespace

void setup_environment(const OsName& os_name) {
    const QString name = platform::_platform(os_name);
    if (name == QLatin1String("win32"))
        _setup_windows_environment();
    else if (name == QLatin1String("darwin"))
        _setup_macos_environment();
    else
        _setup_linux_environment();
}

void _setup_linux_environment() {
    // Snap and Flatpak set up their own environment; QT_QPA_PLATFORM stays as the user set it.
}

WindowsEnvironmentGlue _windows_environment_glue() {
    WindowsEnvironmentGlue glue;
    glue.set_process_dpi_awareness = [](int awareness) {
        using SetProcessDpiAwarenessFn = std::int32_t(DANETH_WINAPI*)(int);
        // The function is looked up when the lambda runs, not when the glue is built, so a missing
        // export throws inside the try block of _setup_windows_environment.
        auto set = platform::bind_symbol<SetProcessDpiAwarenessFn>(
            win32::_dll(QStringLiteral("shcore")), "SetProcessDpiAwareness");
        set(awareness);
    };
#if defined(Q_OS_WIN)
    using AddDllDirectoryFn = void*(DANETH_WINAPI*)(const char16_t*);
    const auto& kernel32 = win32::_dll(QStringLiteral("kernel32"));
    // Asked through symbol rather than bind_symbol because absence is an ordinary answer here:
    // add_dll_directory then stays empty, which sends the caller down the PATH road.
    if (void* address = kernel32.symbol("AddDllDirectory")) {
        auto add = reinterpret_cast<AddDllDirectoryFn>(address);
        glue.add_dll_directory = [add](const QString& folder) {
            const std::u16string path = QDir::toNativeSeparators(folder).toStdU16String();
            if (!add(path.c_str()))
                throw std::runtime_error("AddDllDirectory failed");
        };
    }
#endif
    return glue;
}

QString _windows_mpv_dir() {
    if (paths::is_frozen())
        return join(paths::bundle_root(), QStringLiteral("mpv"));
    return join(paths::program_root(), QStringLiteral("platforms/windows/mpv"));
}

void _setup_windows_environment(const std::optional<WindowsEnvironmentGlue>& glue,
                                const std::optional<QString>& mpv_dir) {
    const WindowsEnvironmentGlue calls = glue ? *glue : _windows_environment_glue();
    try {
        if (calls.set_process_dpi_awareness)
            calls.set_process_dpi_awareness(2);
    } catch (...) {
        // Older systems lack the call; the program still runs, only less sharp.
    }
    const QString folder = mpv_dir ? *mpv_dir : _windows_mpv_dir();
    if (!is_dir(folder))
        return;
    if (calls.add_dll_directory) {
        // This call stands outside the try block above, so an exception from it reaches the caller
        // and PATH is not tried.
        calls.add_dll_directory(folder);
        return;
    }
    // The engine's folder goes first so that its libraries are found before others of the same
    // name: PATH "C:\a" becomes "C:\app\mpv;C:\a".
    const QString previous = qEnvironmentVariable("PATH");
    qputenv("PATH", (QDir::toNativeSeparators(folder) + QLatin1Char(';') + previous).toUtf8());
}

QString _mac_frameworks_dir() {
    if (paths::is_frozen()) {
        // Steps from the executable's folder to its sibling: "X.app/Contents/MacOS" goes up to
        // "X.app/Contents" and gives "X.app/Contents/Frameworks".
        QDir parent(paths::bundle_root());
        parent.cdUp();
        return join(parent.path(), QStringLiteral("Frameworks"));
    }
    return join(paths::program_root(), QStringLiteral("platforms/macos/frameworks"));
}

void _setup_macos_environment(const std::optional<QString>& frameworks_dir) {
    const QString folder = frameworks_dir ? *frameworks_dir : _mac_frameworks_dir();
    if (!is_dir(folder))
        return;
    const QString previous = qEnvironmentVariable("DYLD_LIBRARY_PATH");
    // Without this check a second call would put the folder in front again.
    if (previous.contains(folder))
        return;
    qputenv("DYLD_LIBRARY_PATH", (folder + QLatin1Char(':') + previous).toUtf8());
}

void setup_mpv_library_path() {}

QString get_system_theme() {
    try {
#if defined(Q_OS_WIN)
        const QSettings personalize(
            QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\"
                           "Themes\\Personalize"),
            QSettings::NativeFormat);
        // A missing value reads as 1, so a system without the setting counts as light.
        const bool light = personalize.value(QStringLiteral("AppsUseLightTheme"), 1).toInt() != 0;
        return light ? QStringLiteral("light") : QStringLiteral("dark");
#elif defined(Q_OS_MACOS)
        QProcess defaults;
        defaults.start(
            QStringLiteral("/usr/bin/defaults"),
            {QStringLiteral("read"), QStringLiteral("-g"), QStringLiteral("AppleInterfaceStyle")});
        // The tool fails with a non-zero code when the key is absent, which is how macOS records
        // the light look. A timeout of two seconds also ends in "light".
        if (defaults.waitForFinished(2000) && defaults.exitCode() == 0 &&
            QString::fromUtf8(defaults.readAllStandardOutput())
                .toLower()
                .contains(QLatin1String("dark")))
            return QStringLiteral("dark");
        return QStringLiteral("light");
#else
        // The variable may carry a variant after the theme name, as in "Adwaita:dark", so the text
        // is searched instead of compared.
        if (qEnvironmentVariable("GTK_THEME").toLower().contains(QLatin1String("dark")))
            return QStringLiteral("dark");
        return QStringLiteral("light");
#endif
    } catch (...) {
        return QStringLiteral("light");
    }
}

bool setup_single_instance(const QString& /*app_id*/) {
    return true;
}

bool register_url_scheme(const QString& /*scheme*/) {
    return false;
}

// Keys keep the order in which they are inserted here. On macOS the theme entry runs a helper
// process, so a call can block for about two seconds.
nlohmann::ordered_json get_platform_info() {
    nlohmann::ordered_json info;
    info["platform"] = text(platform::running_system());
    info["runtime_version"] = text(RUNTIME_VERSION);
    info["frozen"] = paths::is_frozen();
    info["snap"] = paths::is_snap();
    info["flatpak"] = paths::is_flatpak();
    info["sandbox"] = text(permissions::get_sandbox_type());
    info["theme"] = text(get_system_theme());
    info["config_dir"] = text(paths::get_config_dir());
    info["recordings_dir"] = text(paths::get_recordings_dir());
    info["screenshots_dir"] = text(paths::get_screenshots_dir());
    return info;
}

} // namespace native
