#include "video/mpv_api.h"

#include "platform/platform.h"

#include <clocale>
#include <dlfcn.h>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace mpv_loader {

QStringList linux_library_names() {
    return {QStringLiteral("libmpv.so.2"), QStringLiteral("libmpv.so.1"), QStringLiteral("libmpv.so")};
}

const MpvApi* open_library(const QStringList& names) {
    // libmpv refuses to create a player unless numbers are formatted the C way.
    std::setlocale(LC_NUMERIC, "C");
    void* handle = nullptr;
    QString opened;
    QStringList errors;
    for (const QString& name : names) {
        handle = dlopen(name.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        if (handle) {
            opened = name;
            break;
        }
        const char* err = dlerror();
        errors << (err ? QString::fromLocal8Bit(err) : name);
    }
    if (!handle) {
        throw std::runtime_error(
            QStringLiteral("libmpv was not found in the usual places (%1); install your "
                           "distribution's libmpv package (for example libmpv2). %2")
                .arg(names.join(QStringLiteral(", ")), errors.join(QStringLiteral("; ")))
                .toStdString());
    }
    auto api = std::make_unique<MpvApi>();
    api->library = opened;
#define DANETH_MPV_BIND(name)                                                                      \
    api->name##_fn = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                    \
    if (!api->name##_fn) {                                                                         \
        dlclose(handle);                                                                           \
        throw std::runtime_error(                                                                  \
            QStringLiteral("%1 cannot be used: it has no function %2")                             \
                .arg(opened, QStringLiteral(#name))                                                \
                .toStdString());                                                                   \
    }
    DANETH_MPV_FUNCTIONS(DANETH_MPV_BIND)
#undef DANETH_MPV_BIND
    api->client_api_version = api->mpv_client_api_version_fn();
    if (api->client_api_version < MIN_CLIENT_API) {
        const QString found = QStringLiteral("%1.%2")
                                  .arg(api->client_api_version >> 16)
                                  .arg(api->client_api_version & 0xffff);
        dlclose(handle);
        throw std::runtime_error(QStringLiteral("libmpv client API 1.108 (libmpv 0.33) or newer "
                                                "is required; found %1")
                                     .arg(found)
                                     .toStdString());
    }
    return api.release(); // owned by the process, never closed
}

const MpvApi* _import_mpv() { return open_library(linux_library_names()); }

LoadResult load(const std::optional<QString>& os_name, const Opener& importer) {
    // Windows and macOS locate their own copy of libmpv in the program's folder or bundle; this
    // build knows only the system's libmpv.
    (void)platform::_platform(os_name);
    const Opener& opener = importer ? importer : Opener(_import_mpv);
    try {
        return {opener(), std::nullopt};
    } catch (const std::exception& e) {
        QString text = QString::fromLocal8Bit(e.what());
        if (text.isEmpty())
            text = QStringLiteral("RuntimeError");
        return {nullptr, text};
    }
}

} // namespace mpv_loader

namespace {
const mpv_loader::LoadResult& loaded() {
    static const mpv_loader::LoadResult result = mpv_loader::load();
    return result;
}
} // namespace

const MpvApi* mpv_api() { return loaded().api; }
const std::optional<QString>& MPV_LOAD_ERROR() { return loaded().error; }
