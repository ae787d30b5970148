#include "platform/runtime.h"

#include "platform/constants.h"

namespace runtime {

void _stdio_never_raises() {
    // C++ streams write bytes and never fail on unencodable characters; on Windows the console
    // output code page is switched to UTF-8 so text shows instead of failing.
#if defined(Q_OS_WIN)
    SetConsoleOutputCP(CP_UTF8);
#endif
}

void prepare_process(const OsName& os_name, Win32Shell* win32, const std::function<void()>& mac_gl) {
    const QString os = platform::_platform(os_name);
    if (os == QLatin1String("darwin")) {
        try {
            if (mac_gl)
                mac_gl();
        } catch (...) {
        }
        return;
    }
    if (os == QLatin1String("win32")) {
        _stdio_never_raises();
        if (!win32)
            return; // the real shell glue exists only in Windows builds
        try {
            if (!win32->has_package_identity())
                win32->set_app_user_model_id(platform_constants::WINDOWS_AUMID);
        } catch (...) {
        }
    }
}

} // namespace runtime
