// Reads a generated configuration record of about 10 MB (long lists of favourites, recents
// and watch-later entries, as a big profile holds) through the program's own reader, as
// start-up, an import and a save that finds another instance's file do. Prints the median time,
// taken under the program's process settings.
#include "config/config_store.h"
#include "platform/runtime.h"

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

// The median seconds of `rounds` reads of `text` through the program's reader, or a negative
// figure when a read fails.
double median_read(const QByteArray& text, const config::Json& record, int rounds) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.json"));
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
            return -1;
    }
    std::vector<double> runs;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        const config::LoadResult read = config::read_config_file(path);
        runs.push_back(t.nsecsElapsed() / 1e9);
        if (read.status != config::LoadStatus::Good || read.record != record)
            return -1;
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    runtime::prepare_process(); // as the program prepares itself, before any thread exists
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
    const double med = median_read(text, record, rounds);
    constexpr double target = 0.3;
    std::printf("config read: %.1f MB, %zu favourites, median %.3f s over %d rounds "
                "(target <= %.1f s): %s\n",
                text.size() / 1e6, record["favorites"].size(), med, rounds, target,
                med >= 0 && med <= target ? "met" : "missed");
    // The same lists followed by the settings a used profile holds (a window, a player, a
    // guide), as the program writes a record whose lists came first: the lists must not cost
    // more for the keys after them.
    for (int i = 0; i < 40; ++i)
        record["setting" + std::to_string(i)] = i;
    const double with_settings = median_read(config::serialize_config(record), record, rounds);
    std::printf("config read, the same lists followed by 40 settings: median %.3f s, %.2fx the "
                "lists alone (no target)\n",
                with_settings, med > 0 && with_settings > 0 ? with_settings / med : -1.0);
    return med >= 0 && with_settings >= 0 ? 0 : 2;
}
