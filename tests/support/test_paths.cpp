#include "support/test_paths.h"

#include <QDir>

namespace test_paths {

QString source_dir() { return qEnvironmentVariable("DANETH_SOURCE_DIR", QStringLiteral(DANETH_SOURCE_ROOT)); }
QString build_dir() { return qEnvironmentVariable("DANETH_BUILD_DIR", source_dir() + QStringLiteral("/build")); }
QString support_dir() { return source_dir() + QStringLiteral("/tests/support"); }
QString program() { return build_dir() + QStringLiteral("/daneth-player"); }

QString generated_dir() {
    const QString dir = build_dir() + QStringLiteral("/tests/generated");
    QDir().mkpath(dir);
    return dir;
}

} // namespace test_paths
