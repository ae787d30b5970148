#pragma once
// Identity of the application on each system and packaging.

#include <QString>

namespace platform_constants {

inline const QString APP_NAME = QStringLiteral("Tarnel Player");
inline const QString APP_NAME_SHORT = QStringLiteral("TarnelPlayer");
inline const QString APP_AUTHOR = APP_NAME_SHORT;
inline const QString LINUX_APP_ID = QStringLiteral("com.tarnelplayer.TarnelPlayer");
inline const QString WINDOWS_APP_ID = QStringLiteral("TarnelPlayer.TarnelPlayer");
inline const QString MACOS_BUNDLE_ID = QStringLiteral("tv.daneth.player");
inline const QString MACOS_DATA_FOLDER = QStringLiteral("Daneth Player");
inline const QString WINDOWS_DATA_FOLDER = QStringLiteral("Daneth Player");
inline const QString WINDOWS_AUMID = QStringLiteral("Daneth.DanethPlayer");
inline const QString SNAP_NAME = QStringLiteral("tarnel-player");
inline const QString FLATPAK_APP_ID = LINUX_APP_ID;
inline const QString XTREAM_USER_AGENT =
    QStringLiteral("IPTV Smarters/1.8.5 (iPad; iOS 16.2; Scale/2.00)");
inline const QString DEFAULT_PLAYLIST_USER_AGENT = XTREAM_USER_AGENT;

// Version of the program; the application module's VERSION holds the same text.
inline const QString VERSION_TEXT = QStringLiteral(DANETH_VERSION);

} // namespace platform_constants
