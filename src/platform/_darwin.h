#pragma once
// macOS framework calls bound at run time: holding the display awake, OpenGL symbol lookup and
// the program's own entitlements.
// Without libraries handed in, the frameworks are loaded from the system; on any other system
// that throws fsutil::OsError("Apple framework call on linux").

#include "platform/nativelib.h"

#include <QString>
#include <cstdint>
#include <map>

namespace darwin {

// Short name -> framework binary.
const std::map<QString, QString>& FRAMEWORKS();
inline constexpr std::uint32_t K_CF_STRING_ENCODING_UTF8 = 134217984;
inline const QString DISPLAY_SLEEP_ASSERTION = QStringLiteral("PreventUserIdleDisplaySleep");
inline constexpr std::uint32_t K_IOPM_ASSERTION_LEVEL_ON = 255;
inline const QString DISPLAY_SLEEP_REASON = QStringLiteral("Daneth Player is playing video");
// The entitlement of the App Sandbox.
inline const QString SANDBOX_ENTITLEMENT = QStringLiteral("com.apple.security.app-sandbox");

// Signatures of the bound functions.
using IOPMAssertionCreateWithNameFn = std::int32_t (*)(const void* type, std::uint32_t level,
                                                       const void* reason, std::uint32_t* id);
using IOPMAssertionReleaseFn = std::int32_t (*)(std::uint32_t id);
using CFStringCreateWithCStringFn = const void* (*)(const void* allocator, const char* text,
                                                    std::uint32_t encoding);
using CFReleaseFn = void (*)(const void* object);
using SecTaskCreateFromSelfFn = const void* (*)(const void* allocator);
using SecTaskCopyValueForEntitlementFn = const void* (*)(const void* task, const void* entitlement,
                                                         void** error);
using CFGetTypeIDFn = unsigned long (*)(const void* object);
using CFBooleanGetTypeIDFn = unsigned long (*)();
using CFBooleanGetValueFn = unsigned char (*)(const void* boolean);

// The framework of that short name, loaded once and kept for the process.
const platform::NativeLibrary& _lib(const QString& name);

// Creates a display-sleep assertion and answers its id; the caller releases it exactly once.
// Throws fsutil::OsError when a string or the assertion cannot be made.
std::uint32_t prevent_display_sleep(const QString& reason = DISPLAY_SLEEP_REASON,
                                    const platform::NativeLibrary* iokit = nullptr,
                                    const platform::NativeLibrary* cf = nullptr);
// True when the system released the assertion.
bool allow_display_sleep(std::uint32_t assertion_id,
                         const platform::NativeLibrary* iokit = nullptr);
// Address of an OpenGL function, 0 when the library has none.
std::uintptr_t opengl_symbol(const QString& name, const platform::NativeLibrary* opengl = nullptr);
// Whether the running program's own signature grants `key` with the boolean value true. Throws
// fsutil::OsError when the task or the key text cannot be made; every object obtained is
// released.
bool own_entitlement(const QString& key, const platform::NativeLibrary* security = nullptr,
                     const platform::NativeLibrary* cf = nullptr);

} // namespace darwin
