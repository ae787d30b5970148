// Reads a generated configuration record of about 10 MB (long lists of favourites, recents
// and watch-later entries, as a big profile holds) through the program's own reader, as
// start-up, an import and a save that finds another instance's file do. Prints the median time.
#include "config/config_store.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

config::Json entry(int i) {
    const std::string n = std::to_string(i);
    return {{"url", "http://example.invalid/live/user/pass/" + n + ".ts"},
            {"name", "Channel number " + n},
            {"category", "Group " + std::to_string(i % 40)},
            {"logo", "http://example.invalid/logos/" + n + ".png"}};
}

} // namespace

int main(int argc, char** argv) {
    const qint64 target_bytes = argc > 1 ? std::atoll(argv[1]) : 10'000'000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    config::Json record = config::Json::object();
    record["favorites"] = config::Json::array();
    record["recentChannels"] = config::Json::array();
    record["watchLater"] = config::Json::array();
    QByteArray text;
    for (int i = 0;; ++i) {
        record["favorites"].push_back(entry(i));
        if (i % 4 == 0)
            record["recentChannels"].push_back(entry(i));
        if (i % 8 == 0)
            record["watchLater"].push_back(entry(i));
        if (i % 5000 == 0) {
            text = config::serialize_config(record);
            if (text.size() >= target_bytes)
                break;
        }
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.json"));
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
            return 1;
    }
    std::vector<double> runs;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        const config::LoadResult read = config::read_config_file(path);
        runs.push_back(t.nsecsElapsed() / 1e9);
        if (read.status != config::LoadStatus::Good ||
            read.record["favorites"].size() != record["favorites"].size())
            return 2;
    }
    std::sort(runs.begin(), runs.end());
    const double med = runs[runs.size() / 2];
    constexpr double target = 0.3;
    std::printf("config read: %.1f MB, %zu favourites, median %.3f s over %d rounds "
                "(target <= %.1f s): %s\n",
                text.size() / 1e6, record["favorites"].size(), med, rounds, target,
                med <= target ? "met" : "missed");
    return 0;
}
