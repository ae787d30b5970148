#pragma once
// The process environment and desktop: library search folders for the video engine, the light
// or dark desktop theme, the window icon and a record of platform facts.

#include "platform/platform.h"

#include <QString>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

class QWidget;

namespace native {

// Prepares the environment for the system (`os_name`, default the running one).
void setup_environment(const OsName& os_name = std::nullopt);

// Plain, Snap and Flatpak installations keep the environment they were started with.
void _setup_linux_environment();

// The Windows calls the preparation makes. Both may throw.
struct WindowsEnvironmentGlue {
    std::function<void(int awareness)> set_process_dpi_awareness;
    // Adds a DLL search folder; empty when the system offers no such call.
    std::function<void(const QString& folder)> add_dll_directory;
};
WindowsEnvironmentGlue _windows_environment_glue();
// The folder of the video engine's libraries on Windows.
QString _windows_mpv_dir();
// Per-monitor DPI awareness, then the libmpv folder in the DLL search (or in front of PATH).
void _setup_windows_environment(const std::optional<WindowsEnvironmentGlue>& glue = std::nullopt,
                                const std::optional<QString>& mpv_dir = std::nullopt);

// The folder of the bundled frameworks on macOS.
QString _mac_frameworks_dir();
// Puts the frameworks folder in front of DYLD_LIBRARY_PATH once.
void _setup_macos_environment(const std::optional<QString>& frameworks_dir = std::nullopt);

void setup_mpv_library_path();

// "dark" or "light".
QString get_system_theme();

// Sets the window's icon from "app.png" in the icons resource folder (`icons_dir` replaces
// that folder) when the file exists. Never throws.
void set_app_icon(QWidget* window, const std::optional<QString>& icons_dir = std::nullopt);

// Several instances may run at once: accepts any id.
bool setup_single_instance(const QString& app_id);
// No scheme is registered.
bool register_url_scheme(const QString& scheme = QStringLiteral("iptv"));

inline const QString RUNTIME_VERSION = QStringLiteral("Qt " QT_VERSION_STR);

// platform, runtime_version, frozen, snap, flatpak, sandbox, theme, config_dir, recordings_dir,
// screenshots_dir; computed at each call.
nlohmann::ordered_json get_platform_info();

} // namespace native
