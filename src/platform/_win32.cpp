/*
 * Calls a handful of Windows functions that are looked up by name at run time instead of being
 * linked. Each public call uses the library handed in, or else the system one that _dll loads on
 * first use and keeps in one process-wide map. The address found is cast to the matching signature
 * and called at once. Off Windows _dll throws, so a call gets through there only with a library
 * handed in.
 */
#include "platform/_win32.h"

#include "platform/fsutil.h"

#if defined(Q_OS_WIN)
#include <windows.h>

#include <map>
#include <memory>
#endif

namespace win32 {

namespace {

#if defined(Q_OS_WIN)
class SystemDll : public platform::NativeLibrary {
public:
    explicit SystemDll(HMODULE module) : module_(module) {}
    void* symbol(const char* name) const override {
        return reinterpret_cast<void*>(GetProcAddress(module_, name));
    }

private:
    HMODULE module_; // never freed: kept for the life of the process
};

std::map<QString, std::unique_ptr<SystemDll>>& _dlls() {
    static std::map<QString, std::unique_ptr<SystemDll>> dlls;
    return dlls;
}
#endif

// The system library is loaded only when none is given. A given one is used by reference and must
// outlive the call.
const platform::NativeLibrary& library(const platform::NativeLibrary* given, const char* name) {
    return given ? *given : _dll(QLatin1String(name));
}

} // namespace

const platform::NativeLibrary& _dll(const QString& name) {
#if defined(Q_OS_WIN)
    auto& dlls = _dlls();
    auto it = dlls.find(name);
    if (it == dlls.end()) {
        HMODULE module = LoadLibraryW(reinterpret_cast<LPCWSTR>(name.utf16()));
        if (!module) {
            // Read before the message is built, since later calls may overwrite the thread's last
            // error.
            const int code = static_cast<int>(GetLastError());
            throw fsutil::OsError(QStringLiteral("cannot load ") + name, 0, code);
        }
        // Stored only after a successful load, so a failed name leaves no entry and is tried again
        // next time.
        it = dlls.emplace(name, std::make_unique<SystemDll>(module)).first;
    }
    return *it->second;
#else
    throw fsutil::OsError(QStringLiteral("Win32 call on ") + platform::running_system());
#endif
}

bool has_package_identity(const platform::NativeLibrary* kernel32) {
    const auto& lib = library(kernel32, "kernel32");
    // Missing before Windows 8: no package identity there.
    void* address = lib.symbol("GetCurrentPackageFullName");
    // Looked up through symbol() and not bind_symbol, so a missing function answers false instead
    // of throwing.
    if (!address)
        return false;
    auto get_name = reinterpret_cast<GetCurrentPackageFullNameFn>(address);
    std::uint32_t length = 0;
    // Without a buffer a packaged process answers ERROR_INSUFFICIENT_BUFFER; every answer but
    // "no package" counts as an identity.
    return get_name(&length, nullptr) != APPMODEL_ERROR_NO_PACKAGE;
}

bool set_app_user_model_id(const QString& aumid, const platform::NativeLibrary* shell32) {
    const auto& lib = library(shell32, "shell32");
    auto set_id = platform::bind_symbol<SetCurrentProcessExplicitAppUserModelIDFn>(
        lib, "SetCurrentProcessExplicitAppUserModelID");
    const std::u16string text = aumid.toStdU16String();
    return set_id(text.c_str()) == 0;
}

std::vector<std::pair<std::uintptr_t, bool>> child_windows(std::uintptr_t hwnd,
                                                           const platform::NativeLibrary* user32) {
    const auto& lib = library(user32, "user32");
    auto get_window = platform::bind_symbol<GetWindowFn>(lib, "GetWindow");
    auto is_enabled = platform::bind_symbol<IsWindowEnabledFn>(lib, "IsWindowEnabled");
    std::vector<std::pair<std::uintptr_t, bool>> found;
    void* child = get_window(reinterpret_cast<void*>(hwnd), GW_CHILD);
    // Windows may be reordered or destroyed during the walk, which can make it circle; the limit
    // ends it. With 70 children the last 6 are left out.
    while (child && static_cast<int>(found.size()) < CHILD_WINDOW_WALK_LIMIT) {
        found.emplace_back(reinterpret_cast<std::uintptr_t>(child), is_enabled(child) != 0);
        child = get_window(child, GW_HWNDNEXT);
    }
    return found;
}

} // namespace win32
