#pragma once
// Shared set-up of the sidebar benchmarks: an own empty HOME, the offscreen platform unless one
// is given, and the 100,000-channel playlist (20,000 in "Big", the rest over 400 categories).

#include "playlists/m3u_parser.h"

#include <QList>
#include <QTemporaryDir>

inline void isolate_home(const QTemporaryDir& home) {
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CACHE_HOME");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline QList<Channel> big_playlist() {
    QList<Channel> list;
    list.reserve(100000);
    for (int i = 0; i < 100000; ++i) {
        const QString cat =
            i < 20000 ? QStringLiteral("Big") : QStringLiteral("Group %1").arg(i % 400);
        list.append(Channel(QStringLiteral("Channel %1").arg(i),
                            QStringLiteral("http://127.0.0.1/live/%1.ts").arg(i), cat));
    }
    return list;
}
