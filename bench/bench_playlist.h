#pragma once
// Shared set-up of the benchmarks: an own empty HOME (off screen unless told or given otherwise),
// and the big playlist: 100,000 channels unless told otherwise, a fifth of them in "Big" (20,000
// of 100,000), the rest over 400 categories.

#include "playlists/m3u_parser.h"

#include <QList>
#include <QTemporaryDir>
#include <cstdlib>
#include <vector>

// An own empty HOME with none of the folders the environment may point elsewhere; the
// off-screen platform unless `offscreen` is false or a platform is given.
inline void isolate_home(const QTemporaryDir& home, bool offscreen = true) {
    qputenv("HOME", home.path().toUtf8());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_VIDEOS_DIR",
                             "XDG_PICTURES_DIR", "TARNEL_RECORDINGS_DIR", "TARNEL_SCREENSHOTS_DIR"})
        qunsetenv(name);
    if (offscreen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The playlist sizes given as arguments, or `fallback` when none is.
inline std::vector<int> sizes_from_args(int argc, char** argv, std::vector<int> fallback) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    return sizes.empty() ? fallback : sizes;
}

inline QList<Channel> big_playlist(int count = 100000) {
    QList<Channel> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString cat =
            i < count / 5 ? QStringLiteral("Big") : QStringLiteral("Group %1").arg(i % 400);
        list.append(Channel(QStringLiteral("Channel %1").arg(i),
                            QStringLiteral("http://127.0.0.1/live/%1.ts").arg(i), cat));
    }
    return list;
}
