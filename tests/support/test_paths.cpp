/*
 * Finds the source and build folders from environment variables, falling back to the compiled-in
 * source root and its build subfolder, and derives the other test paths from them.
 */
#include "support/test_paths.h"

#include <QDir>
#include <dlfcn.h>
#include <link.h>

namespace test_paths {

QString source_dir() {
    return qEnvironmentVariable("DANETH_SOURCE_DIR", QStringLiteral(DANETH_SOURCE_ROOT));
}
QString build_dir() {
    return qEnvironmentVariable("DANETH_BUILD_DIR", source_dir() + QStringLiteral("/build"));
}
QString support_dir() {
    return source_dir() + QStringLiteral("/tests/support");
}
QString program() {
    return build_dir() + QStringLiteral("/daneth-player");
}

QString generated_dir() {
    const QString dir = build_dir() + QStringLiteral("/tests/generated");
    QDir().mkpath(dir);
    return dir;
}

QString shared_library_file(const char* soname) {
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return {};
    QString file;
    link_map* map = nullptr;
    // The loader owns l_name, so the path is copied into a QString before dlclose may unload the
    // library.
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name)
        file = QString::fromLocal8Bit(map->l_name);
    dlclose(handle);
    return file;
}

} // namespace test_paths
