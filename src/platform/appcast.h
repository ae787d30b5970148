#pragma once
// Where the signed update feeds lie and the kind each must declare. Every address is under the
// download site's one HTTPS prefix.

#include <QString>

namespace appcast {

inline const QString DOWNLOAD_URL_PREFIX = QStringLiteral("https://www.daneth.tv/download/");

inline const QString LINUX_APPCAST_URL = DOWNLOAD_URL_PREFIX + QStringLiteral("latest.json");
inline const QString LINUX_APPCAST_KIND = QStringLiteral("appcast");

inline const QString WINDOWS_APPCAST_URL =
    DOWNLOAD_URL_PREFIX + QStringLiteral("latest-windows.json");
inline const QString WINDOWS_APPCAST_KIND = QStringLiteral("appcast-windows");
inline const QString WINDOWS_URL_SUFFIX = QStringLiteral(".exe");

inline const QString MACOS_APPCAST_URL = DOWNLOAD_URL_PREFIX + QStringLiteral("latest-macos.json");
inline const QString MACOS_APPCAST_KIND = QStringLiteral("appcast-macos");
inline const QString MACOS_URL_SUFFIX = QStringLiteral(".dmg");

} // namespace appcast
