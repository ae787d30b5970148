#pragma once
// Windows shell calls: package identity, the application user model id and the child windows of a
// native window. Callers check that they run on Windows first; elsewhere the system libraries
// cannot be loaded and every call without a library handed in throws fsutil::OsError.

#include "platform/nativelib.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace win32 {

inline constexpr std::int32_t APPMODEL_ERROR_NO_PACKAGE = 15700;
inline constexpr std::int32_t ERROR_INSUFFICIENT_BUFFER = 122;
inline constexpr std::uint32_t GW_CHILD = 5;
inline constexpr std::uint32_t GW_HWNDNEXT = 2;
inline constexpr int CHILD_WINDOW_WALK_LIMIT = 64;

// Signatures of the bound functions (UTF-16 strings, handles as opaque pointers).
using GetCurrentPackageFullNameFn = std::int32_t(DANETH_WINAPI*)(std::uint32_t* length,
                                                                 char16_t* buffer);
using SetCurrentProcessExplicitAppUserModelIDFn = std::int32_t(DANETH_WINAPI*)(const char16_t*);
using GetWindowFn = void*(DANETH_WINAPI*)(void* hwnd, std::uint32_t relation);
using IsWindowEnabledFn = std::int32_t(DANETH_WINAPI*)(void* hwnd);

// The system library "kernel32", "shell32" or "user32", loaded once and kept for the process.
const platform::NativeLibrary& _dll(const QString& name);

bool has_package_identity(const platform::NativeLibrary* kernel32 = nullptr);
// Throws platform::SymbolNotFound when the library lacks the setter.
bool set_app_user_model_id(const QString& aumid, const platform::NativeLibrary* shell32 = nullptr);

// Direct children of `hwnd`, topmost first, at most CHILD_WINDOW_WALK_LIMIT: (handle, enabled).
std::vector<std::pair<std::uintptr_t, bool>>
child_windows(std::uintptr_t hwnd, const platform::NativeLibrary* user32 = nullptr);

} // namespace win32
