/*
 * Holds off display sleep, looks up OpenGL functions and reads the process's own entitlements by
 * calling macOS frameworks through symbols found at run time. The calls that do this work accept
 * optional library objects; for a null one they fall back to _lib, which opens the framework on
 * first use and keeps it in a table for later calls. Outside macOS _lib throws, so there these
 * calls need every library passed in. The id returned by prevent_display_sleep must be kept, as
 * allow_display_sleep needs it to end the hold.
 */
#include "platform/_darwin.h"

#include "platform/fsutil.h"

#if defined(Q_OS_MACOS)
#include <dlfcn.h>

#include <memory>
#endif

namespace darwin {

// The keys are the short names _lib accepts; a framework has to be listed here before it can be
// opened.
const std::map<QString, QString>& FRAMEWORKS() {
    static const std::map<QString, QString> frameworks = {
        {QStringLiteral("corefoundation"),
         QStringLiteral("/System/Library/Frameworks/CoreFoundation.framework/CoreFoundation")},
        {QStringLiteral("opengl"),
         QStringLiteral("/System/Library/Frameworks/OpenGL.framework/OpenGL")},
        {QStringLiteral("iokit"),
         QStringLiteral("/System/Library/Frameworks/IOKit.framework/IOKit")},
        {QStringLiteral("security"),
         QStringLiteral("/System/Library/Frameworks/Security.framework/Security")},
    };
    return frameworks;
}

namespace {

#if defined(Q_OS_MACOS)
class Framework : public platform::NativeLibrary {
public:
    explicit Framework(void* handle) : handle_(handle) {}
    // dlsym gives null for a name it cannot find, and opengl_symbol hands that on as 0.
    void* symbol(const char* name) const override { return dlsym(handle_, name); }

private:
    void* handle_; // never closed: kept for the life of the process
};

// Entries are added and never erased, so a reference returned by _lib stays valid when further
// frameworks are opened.
std::map<QString, std::unique_ptr<Framework>>& _libs() {
    static std::map<QString, std::unique_ptr<Framework>> libs;
    return libs;
}
#endif

// A given library wins and _lib is then not called, so nothing is opened and no platform check
// applies.
const platform::NativeLibrary& library(const platform::NativeLibrary* given, const char* name) {
    return given ? *given : _lib(QLatin1String(name));
}

} // namespace

const platform::NativeLibrary& _lib(const QString& name) {
#if defined(Q_OS_MACOS)
    auto& libs = _libs();
    auto it = libs.find(name);
    if (it == libs.end()) {
        const auto path = FRAMEWORKS().find(name);
        if (path == FRAMEWORKS().end())
            throw fsutil::OsError(QStringLiteral("unknown framework ") + name);
        // RTLD_NOW makes unresolved symbols fail here rather than at a later call; RTLD_LOCAL
        // keeps the framework's symbols out of the lookup of libraries loaded afterwards.
        void* handle = dlopen(path->second.toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            throw fsutil::OsError(QString::fromLocal8Bit(dlerror()));
        // Stored only after a successful open, so a framework that failed to open is tried again
        // on the next call.
        it = libs.emplace(name, std::make_unique<Framework>(handle)).first;
    }
    return *it->second;
#else
    throw fsutil::OsError(QStringLiteral("Apple framework call on ") + platform::running_system());
#endif
}

std::uint32_t prevent_display_sleep(const QString& reason, const platform::NativeLibrary* iokit,
                                    const platform::NativeLibrary* cf) {
    const auto& io = library(iokit, "iokit");
    const auto& core = library(cf, "corefoundation");
    auto create_assertion =
        platform::bind_symbol<IOPMAssertionCreateWithNameFn>(io, "IOPMAssertionCreateWithName");
    auto create_string =
        platform::bind_symbol<CFStringCreateWithCStringFn>(core, "CFStringCreateWithCString");
    auto release = platform::bind_symbol<CFReleaseFn>(core, "CFRelease");

    const QByteArray type_text = DISPLAY_SLEEP_ASSERTION.toUtf8();
    const QByteArray reason_text = reason.toUtf8();
    const void* type = create_string(nullptr, type_text.constData(), K_CF_STRING_ENCODING_UTF8);
    const void* why = create_string(nullptr, reason_text.constData(), K_CF_STRING_ENCODING_UTF8);
    // Both strings are released, type first, whatever the outcome.
    struct Release {
        CFReleaseFn release;
        const void* type;
        const void* why;
        ~Release() {
            if (type)
                release(type);
            if (why)
                release(why);
        }
    } guard{release, type, why};

    // Checked once the guard exists: if only one string was created, the throw still releases it.
    if (!type || !why)
        throw fsutil::OsError(QStringLiteral("CFStringCreateWithCString failed"));
    std::uint32_t id = 0;
    // IOKit reports success as 0; the id is meaningful only then.
    if (create_assertion(type, K_IOPM_ASSERTION_LEVEL_ON, why, &id) != 0)
        throw fsutil::OsError(QStringLiteral("IOPMAssertionCreateWithName failed"));
    return id;
}

bool allow_display_sleep(std::uint32_t assertion_id, const platform::NativeLibrary* iokit) {
    const auto& io = library(iokit, "iokit");
    auto release = platform::bind_symbol<IOPMAssertionReleaseFn>(io, "IOPMAssertionRelease");
    return release(assertion_id) == 0;
}

std::uintptr_t opengl_symbol(const QString& name, const platform::NativeLibrary* opengl) {
    const auto& gl = library(opengl, "opengl");
    // A name that is not found yields 0 and no exception, so the caller has to test the result.
    return reinterpret_cast<std::uintptr_t>(gl.symbol(name.toLatin1().constData()));
}

// True only for an entitlement that is present, boolean and true. Failing to create the task or
// the key string throws instead of returning false.
bool own_entitlement(const QString& key, const platform::NativeLibrary* security,
                     const platform::NativeLibrary* cf) {
    const auto& sec = library(security, "security");
    const auto& core = library(cf, "corefoundation");
    auto create_task = platform::bind_symbol<SecTaskCreateFromSelfFn>(sec, "SecTaskCreateFromSelf");
    auto copy_value = platform::bind_symbol<SecTaskCopyValueForEntitlementFn>(
        sec, "SecTaskCopyValueForEntitlement");
    auto create_string =
        platform::bind_symbol<CFStringCreateWithCStringFn>(core, "CFStringCreateWithCString");
    auto type_id = platform::bind_symbol<CFGetTypeIDFn>(core, "CFGetTypeID");
    auto boolean_type_id = platform::bind_symbol<CFBooleanGetTypeIDFn>(core, "CFBooleanGetTypeID");
    auto boolean_value = platform::bind_symbol<CFBooleanGetValueFn>(core, "CFBooleanGetValue");
    auto release = platform::bind_symbol<CFReleaseFn>(core, "CFRelease");

    // Everything obtained is released in reverse order, whatever the outcome.
    struct Release {
        CFReleaseFn release;
        // Null until obtained, so an early exit releases just what exists: if creating the name
        // fails, only the task is released.
        const void* task = nullptr;
        const void* name = nullptr;
        const void* value = nullptr;
        ~Release() {
            for (const void* object : {value, name, task})
                if (object)
                    release(object);
        }
    } guard{release};

    guard.task = create_task(nullptr);
    if (!guard.task)
        throw fsutil::OsError(QStringLiteral("SecTaskCreateFromSelf failed"));
    const QByteArray key_text = key.toUtf8();
    guard.name = create_string(nullptr, key_text.constData(), K_CF_STRING_ENCODING_UTF8);
    if (!guard.name)
        throw fsutil::OsError(QStringLiteral("CFStringCreateWithCString failed"));
    // No error object is requested, so a failed read and an absent entitlement both come back as
    // null and give false.
    guard.value = copy_value(guard.task, guard.name, nullptr);
    if (!guard.value)
        return false;
    // The type is compared first because CFBooleanGetValue may only be given a CFBoolean; an
    // entitlement holding the string "true" therefore gives false.
    return type_id(guard.value) == boolean_type_id() && boolean_value(guard.value) != 0;
}

} // namespace darwin
