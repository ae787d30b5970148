/*
 * Finds a libmpv library, binds its functions into an MpvApi table and keeps the outcome for the
 * whole process. load picks the place to search by platform: it narrows PATH to one folder on
 * Windows, pins one dylib on macOS, and leaves the system search alone elsewhere. It then runs an
 * opener, by default _import_mpv, which asks find_library for a file and passes it to
 * open_library. The search goes through a replaceable lookup function guarded by a mutex. Errors
 * travel as exceptions up to call_opener, which turns them into the text of a LoadResult, so PATH
 * and the lookup can be restored after a failed attempt as well.
 */
#include "video/mpv_api.h"

#include "platform/paths.h"
#include "platform/platform.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace mpv_loader {

QString DEV_DLL_DIR() {
    return QStringLiteral(DANETH_SOURCE_ROOT "/platforms/windows/mpv");
}
QString DEV_DYLIB_DIR() {
    return QStringLiteral(DANETH_SOURCE_ROOT "/platforms/macos/mpv");
}

LoadError::LoadError(const QString& message, const QString& kind_)
    : std::runtime_error(message.toStdString()), kind(kind_) {}

QStringList linux_library_names() {
    return {QStringLiteral("libmpv.so.2"), QStringLiteral("libmpv.so.1"),
            QStringLiteral("libmpv.so")};
}

QStringList windows_library_names() {
    return {QStringLiteral("mpv-2.dll"), QStringLiteral("libmpv-2.dll"),
            QStringLiteral("mpv-1.dll")};
}

namespace {
std::mutex& lookup_mutex() {
    static std::mutex m;
    return m;
}
// The reference is to shared state, so callers hold lookup_mutex while they use it.
LibraryLookup& installed_lookup() {
    static LibraryLookup lookup = [](const QString& name) { return default_library_lookup(name); };
    return lookup;
}
} // namespace

// Returns the lookup it replaces, which lets a caller put it back later. An empty function is
// accepted and makes find_library report nothing found.
LibraryLookup install_library_lookup(LibraryLookup lookup) {
    std::lock_guard lock(lookup_mutex());
    LibraryLookup previous = std::move(installed_lookup());
    installed_lookup() = std::move(lookup);
    return previous;
}

std::optional<QString> find_library(const QString& name) {
    // The lookup is copied under the lock but called outside it: the mutex is not recursive, so a
    // lookup that itself called find_library would otherwise deadlock.
    LibraryLookup lookup;
    {
        std::lock_guard lock(lookup_mutex());
        lookup = installed_lookup();
    }
    return lookup ? lookup(name) : std::nullopt;
}

std::optional<QString> default_library_lookup(const QString& name, const OsName& os_name) {
    const QString os = platform::_platform(os_name);
    if (os == QLatin1String("win32")) {
        // Folders are tried in PATH order, and empty entries are dropped so that they do not turn
        // into a search of the current directory.
        const QStringList folders =
            qEnvironmentVariable("PATH").split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString& folder : folders) {
            const QString file = QDir(folder).filePath(name);
            if (QFileInfo(file).isFile())
                return file;
        }
        return std::nullopt;
    }
    // On macOS nothing is found by default; the path comes from the lookup that _load_darwin
    // installs. Elsewhere only the plain name "mpv" is known, and the result is a library name for
    // dlopen, not a full path.
    if (os == QLatin1String("darwin") || name != QLatin1String("mpv"))
        return std::nullopt;
    // The probe's handle stays open: closing it would unload libmpv and its many libraries,
    // and the loader that opens the name found would load and relocate them all again.
    for (const QString& candidate : linux_library_names())
        if (dlopen(candidate.toLocal8Bit().constData(), RTLD_LAZY | RTLD_LOCAL))
            return candidate;
    return std::nullopt;
}

// The major number sits above the low 16 bits and the minor number in them: 65643 is 1 * 65536 +
// 107 and is reported as 1.107.
void check_client_api_version(unsigned long version) {
    if (version >= MIN_CLIENT_API)
        return;
    throw LoadError(
        QStringLiteral("libmpv client API 1.108 (libmpv 0.33) or newer is required; found %1.%2")
            .arg(version >> 16)
            .arg(version & 0xffff),
        QStringLiteral("RuntimeError"));
}

// Tries the names in order and keeps the first that opens. If none does, the error carries the
// reasons of all attempts, joined by semicolons.
const MpvApi* open_library(const QStringList& names) {
    void* handle = nullptr;
    QString opened;
    QStringList errors;
    for (const QString& name : names) {
        // RTLD_NOW resolves the library's symbols here, so an unresolvable function shows up as a
        // load error instead of at a later call.
        handle = dlopen(name.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        if (handle) {
            opened = name;
            break;
        }
        const char* err = dlerror();
        errors << (err ? QString::fromLocal8Bit(err) : name);
    }
    if (!handle)
        throw LoadError(errors.join(QStringLiteral("; ")));
    auto api = std::make_unique<MpvApi>();
    api->library = opened;
// Expanded for each entry of the function list: the name supplies the symbol to look up, the
// member to fill and, through decltype, the pointer type. One missing function rejects the
// library, so callers need not test single pointers.
#define DANETH_MPV_BIND(name)                                                                      \
    api->name##_fn = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                    \
    if (!api->name##_fn) {                                                                         \
        dlclose(handle);                                                                           \
        throw LoadError(QStringLiteral("%1 cannot be used: it has no function %2")                 \
                            .arg(opened, QStringLiteral(#name)));                                  \
    }
    DANETH_MPV_FUNCTIONS(DANETH_MPV_BIND)
#undef DANETH_MPV_BIND
    api->client_api_version = api->mpv_client_api_version_fn();
    // A library that is too old is closed again before the error moves on; the unique_ptr frees
    // the table.
    try {
        check_client_api_version(api->client_api_version);
    } catch (...) {
        dlclose(handle);
        throw;
    }
    return api.release(); // owned by the process, never closed
}

QString bundled_dir(const std::optional<QString>& compiled) {
    // A given folder is used only if it exists; otherwise the development folder takes its place.
    if (compiled)
        return QFileInfo(*compiled).isDir() ? *compiled : DEV_DLL_DIR();
    return paths::is_frozen() ? paths::bundle_root() : DEV_DLL_DIR();
}

QString darwin_dylib_path(const std::optional<QString>& program_dir, const QString& dev_dir) {
    if (!program_dir)
        return QDir(dev_dir).filePath(DARWIN_DYLIB);
    // The dylib is expected in a Frameworks folder beside the program's own: /A.app/Contents/MacOS
    // leads to /A.app/Contents/Frameworks. cleanPath matters because with a trailing slash path()
    // would return MacOS itself instead of its parent.
    const QString parent = QFileInfo(QDir::cleanPath(*program_dir)).path();
    return QDir(QDir(parent).filePath(QStringLiteral("Frameworks"))).filePath(DARWIN_DYLIB);
}

namespace {
// Avoids an empty error text: open_library with an empty list of names throws a LoadError without
// a message, and its kind is reported instead.
QString failure_text(const std::exception& e) {
    QString text = QString::fromLocal8Bit(e.what());
    if (!text.isEmpty())
        return text;
    if (const auto* le = dynamic_cast<const LoadError*>(&e))
        return le->kind;
    return QStringLiteral("RuntimeError");
}

// Whatever the opener throws ends here as a result, which is why the callers can restore PATH or
// the lookup in plain statements after the call.
LoadResult call_opener(const Opener& opener) {
    try {
        return {opener(), std::nullopt};
    } catch (const std::exception& e) {
        return {nullptr, failure_text(e)};
    } catch (...) {
        return {nullptr, QStringLiteral("RuntimeError")};
    }
}

// PATH in the given mapping or in the process environment.
struct PathVar {
    Environment* env;
    // An unset PATH gives nullopt and an empty one an empty string, so load can restore either
    // state exactly.
    std::optional<QString> get() const {
        if (env) {
            const auto it = env->find(QStringLiteral("PATH"));
            return it == env->end() ? std::nullopt : std::optional<QString>(it->second);
        }
        if (!qEnvironmentVariableIsSet("PATH"))
            return std::nullopt;
        return qEnvironmentVariable("PATH");
    }
    void set(const QString& value) const {
        if (env)
            (*env)[QStringLiteral("PATH")] = value;
        else
            qputenv("PATH", value.toLocal8Bit());
    }
    void remove() const {
        if (env)
            env->erase(QStringLiteral("PATH"));
        else
            qunsetenv("PATH");
    }
};
} // namespace

LoadResult _load_darwin(const Opener& importer, const QString& dylib) {
    const QFileInfo info(dylib);
    if (!info.exists() || !info.isFile())
        return {nullptr, QStringLiteral("[Errno 2] No such file or directory: '%1'").arg(dylib)};
    const QString pinned = dylib;
    // Installing an empty lookup is how the current one is taken out, so that the replacement can
    // forward other names to it. Until the restore below, every find_library call in the process
    // sees the replacement.
    LibraryLookup real = install_library_lookup({});
    install_library_lookup([real, pinned](const QString& name) -> std::optional<QString> {
        if (name == QLatin1String("mpv"))
            return pinned;
        return real ? real(name) : std::nullopt;
    });
    LoadResult result = call_opener(importer);
    install_library_lookup(real);
    return result;
}

const MpvApi* _import_mpv() {
    const QString os = platform::_platform();
    if (os == QLatin1String("win32")) {
        std::optional<QString> found;
        // The order of names outranks the order of folders: mpv-2.dll in the last PATH folder wins
        // over mpv-1.dll in the first.
        for (const QString& name : windows_library_names()) {
            found = find_library(name);
            if (found)
                break;
        }
        if (!found)
            throw LoadError(QStringLiteral("None of %1 was found on PATH")
                                .arg(windows_library_names().join(QStringLiteral(", "))));
        // The first file found is final; if it does not load, the other names are not tried, and
        // the message names the file.
        try {
            return open_library({*found});
        } catch (const std::exception& e) {
            throw LoadError(QStringLiteral("%1 was found but cannot be loaded: %2")
                                .arg(*found, QString::fromLocal8Bit(e.what())));
        }
    }
    // On macOS this receives the path pinned by _load_darwin, on Linux a library name that dlopen
    // has already accepted.
    const std::optional<QString> found = find_library(QStringLiteral("mpv"));
    if (!found)
        throw LoadError(
            QStringLiteral("libmpv was not found in the usual places (%1); install your "
                           "distribution's libmpv package (for example libmpv2)")
                .arg(linux_library_names().join(QStringLiteral(", "))));
    return open_library({*found});
}

LoadResult load(const std::optional<QString>& os_name, Environment* environ, const Opener& importer,
                const std::optional<QString>& dll_dir) {
    const QString os = platform::_platform(os_name);
    const Opener opener = importer ? importer : Opener(_import_mpv);
    if (os == QLatin1String("darwin")) {
        const QString dylib =
            dll_dir ? QDir(*dll_dir).filePath(DARWIN_DYLIB)
                    : darwin_dylib_path(paths::is_frozen()
                                            ? std::optional<QString>(paths::bundle_root())
                                            : std::nullopt);
        return _load_darwin(opener, dylib);
    }
    if (os == QLatin1String("win32")) {
        // With a null environ this changes the process's own PATH, which default_library_lookup
        // reads, so other threads see the narrowed value until it is restored.
        const PathVar path{environ};
        const QString folder = dll_dir ? *dll_dir : bundled_dir();
        const std::optional<QString> saved = path.get();
        path.set(folder); // that one folder and nothing else
        LoadResult result = call_opener(opener);
        if (saved)
            path.set(*saved);
        else
            path.remove();
        return result;
    }
    // Linux: the system's libmpv; a failure becomes the text of the start-up report.
    return call_opener(opener);
}

} // namespace mpv_loader

namespace {
const mpv_loader::LoadResult& loaded() {
    // The static is initialised once, on first use, even if several threads arrive together. A
    // failed load is kept too, so it is not retried until the process restarts.
    static const mpv_loader::LoadResult result = mpv_loader::load();
    return result;
}
} // namespace

const MpvApi* mpv_api() {
    return loaded().api;
}
const std::optional<QString>& MPV_LOAD_ERROR() {
    return loaded().error;
}
