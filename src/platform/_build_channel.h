#pragma once
// The distribution marker fixed when a build is made. The macOS packaging defines
// DANETH_BUILD_CHANNEL as "mac-website" or "mac-appstore"; every other build carries "unset".

#include <QString>

namespace build_channel {

#ifdef DANETH_BUILD_CHANNEL
inline const QString CHANNEL = QStringLiteral(DANETH_BUILD_CHANNEL);
#else
inline const QString CHANNEL = QStringLiteral("unset");
#endif

} // namespace build_channel
