// Settings saves of a window over a ~1 MB profile on the real disk (50 playlists, 2,000
// favourites, 500 recents, 5 accounts, 300 resume positions, 200 watch-later entries): 50
// changes through the window's own update call, each saved when its debounce ends. Prints the
// longest GUI-thread turn a save takes (the change, the end of the debounce, the adoption of
// the result; target 2 ms), the median time from the end of the debounce to the file renamed
// in place (target 200 ms), and, while another process holds the lock file for 3 s, the
// longest gap between event-loop turns (target 16 ms) and whether the change is on disk once
// the lock is free.
#include "bench_app.h"
#include "config/config_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The GUI thread's own processor time: what a turn costs it, without the time the machine gave
// to other processes meanwhile.
qint64 thread_cpu_ns() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<qint64>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// A steady clock with one base for all threads, so a time noted in the save hook can be subtracted
// from one taken here, whatever happens to the wall clock.
qint64 now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The number makes name, address, logo and id distinct for each index of a kind, while the
// categories repeat every 30. The loop in main adds entries from 10000 and 20000 on, clear of the
// indexes used in the profile.
Json channel(int i, const char* kind) {
    const std::string n = std::to_string(i);
    return {{"name", std::string(kind) + " channel number " + n + " HD"},
            {"url", "http://provider.example.invalid:8080/live/username/password/" + n + ".ts"},
            {"category", "Entertainment group " + std::to_string(i % 30)},
            {"logo", "http://images.example.invalid/logos/channels/" + n + ".png"},
            {"tvg_id", "channel" + n + ".example"},
            {"type", "live"},
            {"added", 1.7e9 + i}};
}

// Holds each key that main changes later, already filled: the loop copies these arrays and objects
// out of the window's config and edits them in place.
Json profile() {
    Json r = Json::object();
    Json playlists = Json::object();
    for (int i = 0; i < 50; ++i)
        playlists["Playlist " + std::to_string(i)] = {
            {"mode", "url"},
            {"value", "http://example.invalid/lists/" + std::to_string(i) + ".m3u"},
            {"epg", "http://example.invalid/guide/" + std::to_string(i) + ".xml.gz"},
            {"userAgent", ""},
            {"epgOffset", 0}};
    r["savedPlaylists"] = playlists;
    r["favorites"] = Json::array();
    for (int i = 0; i < 2000; ++i)
        r["favorites"].push_back(channel(i, "Favourite"));
    r["recentChannels"] = Json::array();
    for (int i = 0; i < 500; ++i)
        r["recentChannels"].push_back(channel(i, "Recent"));
    r["xtreamAccounts"] = Json::array();
    for (int i = 0; i < 5; ++i)
        r["xtreamAccounts"].push_back({{"name", "Account " + std::to_string(i)},
                                       {"server", "http://example.invalid:8080"},
                                       {"username", "user" + std::to_string(i)},
                                       {"password", "secret" + std::to_string(i)}});
    r["resumePositions"] = Json::object();
    for (int i = 0; i < 300; ++i)
        r["resumePositions"]["srv|user|movie|" + std::to_string(i)] = {
            {"position", 1234.5 + i}, {"duration", 5400.0}, {"updated", 1.7e9 + i}};
    r["watchLater"] = Json::array();
    for (int i = 0; i < 200; ++i)
        r["watchLater"].push_back({{"key", "srv|user|movie|" + std::to_string(i)},
                                   {"name", "Film " + std::to_string(i)},
                                   {"kind", "movie"}});
    // The lock test at the end switches this to "dark" and looks for that in the file, so the
    // profile must start with another value.
    r["theme"] = "light";
    r["volume"] = 50.0;
    return r;
}

// Runs the event loop until `done` or `ms` passed; the longest gap between its turns.
template <typename F> double spin_until(F done, int ms, bool* reached = nullptr) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    double longest = 0;
    // The clock is read once per pass, after the events, so the time spent in `done` counts
    // towards the next gap. If `done` holds at the start, the result is 0.
    while (!done() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const qint64 t = clock.nsecsElapsed();
        longest = std::max(longest, (t - last) / 1e6);
        last = t;
    }
    // Asked once more, so a condition that came true in the last pass before the limit still
    // counts. `done` must therefore bear repeated calls.
    if (reached)
        *reached = done();
    return longest;
}

// Sorts its own copy, leaving the caller's order alone. For an even count it takes the upper of
// the two middle values: of 50, the 26th smallest.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

const char* verdict(bool met) {
    return met ? "met" : "missed";
}

} // namespace

// A missed target is only printed and the result is still 0. The other codes mean that the run
// broke off: 1 when the profile could not be written, 2 when a save did not finish, 3 when the
// helper did not get the lock.
int main(int argc, char** argv) {
    BenchApp b(argc, argv);
    const QString dir = get_config_dir();
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(QStringLiteral("config.json"));
    {
        // Written before the window is built, in a block of its own, so that the file is closed
        // and complete by then.
        const QByteArray text = config::serialize_config(profile());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
            return 1;
        std::printf("profile: %.2f MB at %s\n", text.size() / 1e6, qPrintable(path));
    }
    MainWindow w;
    w.show();
    spin_until([] { return false; }, 1500); // start-up work settles
    // Writes out what start-up may have changed, so the first measured save carries only its own
    // change.
    w._flush_config_now();

    // Atomic because the hook may run on the saving thread while this one reads it. 0 means that
    // the file has not been replaced yet.
    std::atomic<qint64> replaced_at{0};
    w._cfg->_config_store.step_hook = [&replaced_at](config::SaveStep s) {
        if (s == config::SaveStep::Replaced)
            replaced_at = now_ns();
    };

    std::vector<double> turns_ms, to_disk_ms;
    double longest_turn = 0, longest_gap = 0;
    double worst_change = 0, worst_queue = 0, worst_adopt = 0, worst_cpu = 0;
    std::vector<double> cpu_turns;
    // Ten rounds of each of the five kinds of change, from a single number to a list of some 2,000
    // entries.
    for (int i = 0; i < 50; ++i) {
        // The new value is made outside the timing: the caller holds it already.
        std::string key;
        Json value;
        switch (i % 5) {
        case 0:
            key = "volume";
            value = 40.0 + i;
            break;
        case 1:
            key = "favorites";
            value = w.config["favorites"];
            value.push_back(channel(10000 + i, "Added"));
            break;
        case 2:
            key = "recentChannels";
            value = w.config["recentChannels"];
            // One entry leaves at the end and one enters at the front, so the list keeps its
            // length. The profile's 500 entries guarantee that there is a last one to erase.
            value.erase(value.end() - 1);
            value.insert(value.begin(), channel(20000 + i, "Recent"));
            break;
        case 3:
            key = "resumePositions";
            value = w.config["resumePositions"];
            // Changes an entry that exists instead of adding one: round 3 sets the position of
            // film 3 from 1237.5 to 102.
            value["srv|user|movie|" + std::to_string(i % 300)]["position"] = 99.0 + i;
            break;
        default:
            key = "watchLater";
            value = w.config["watchLater"];
            value.push_back({{"key", "srv|user|series|" + std::to_string(i)},
                             {"name", "Series"},
                             {"kind", "series"}});
            break;
        }
        QElapsedTimer t;
        qint64 cpu = thread_cpu_ns();
        t.start();
        w._update_config_value(key, std::move(value));
        const double change_ms = t.nsecsElapsed() / 1e6;
        double cpu_ms = (thread_cpu_ns() - cpu) / 1e6;
        // The debounce ends now: the timer's own handler.
        w._cfg->_config_save_timer->stop();
        // Cleared before the save is queued, so a time found later belongs to this save. The start
        // is also taken before the queueing, which makes the time to disk include it.
        replaced_at = 0;
        const qint64 debounce_end = now_ns();
        cpu = thread_cpu_ns();
        t.restart();
        w._queue_config_save();
        const double queue_ms = t.nsecsElapsed() / 1e6;
        cpu_ms = std::max(cpu_ms, (thread_cpu_ns() - cpu) / 1e6);
        // The worker's result, adopted as the window's queued call does (waited for here, so
        // that each adoption alone is timed).
        double adopt_ms = 0;
        // One deadline for the whole loop, not 10 s for each pass.
        QDeadlineTimer limit(10000);
        // Repeats while the window still counts a save as running after an adoption. The timers
        // restart after the wait, so waiting for the worker is not charged to the GUI thread.
        while (w._cfg->_config_saving && w._cfg->_config_saver->wait_for_result(limit)) {
            cpu = thread_cpu_ns();
            t.restart();
            w._adopt_config_results();
            adopt_ms = std::max(adopt_ms, t.nsecsElapsed() / 1e6);
            cpu_ms = std::max(cpu_ms, (thread_cpu_ns() - cpu) / 1e6);
        }
        // A save that ended without the file being replaced stops the run too, as there would be
        // no time to disk to report.
        if (w._cfg->_config_saving || replaced_at == 0) {
            std::printf("save %d did not finish\n", i);
            return 2;
        }
        worst_cpu = std::max(worst_cpu, cpu_ms);
        if (std::getenv("BENCH_VERBOSE"))
            std::printf("  %-16s change %.2f queue %.2f adopt %.2f cpu %.2f ms\n", key.c_str(),
                        change_ms, queue_ms, adopt_ms, cpu_ms);
        cpu_turns.push_back(cpu_ms);
        worst_change = std::max(worst_change, change_ms);
        worst_queue = std::max(worst_queue, queue_ms);
        worst_adopt = std::max(worst_adopt, adopt_ms);
        // Gives the event loop 5 ms to deliver whatever the save left queued, outside the timed
        // calls.
        const double gap = spin_until([] { return false; }, 5);
        // The three calls are separate turns in the running window, so the longest counts and not
        // their sum: 0.3, 0.9 and 0.4 ms make 0.9.
        const double turn = std::max({change_ms, queue_ms, adopt_ms});
        turns_ms.push_back(turn);
        longest_turn = std::max(longest_turn, turn);
        longest_gap = std::max(longest_gap, gap);
        to_disk_ms.push_back((replaced_at - debounce_end) / 1e6);
    }
    const double med_disk = median(to_disk_ms);
    std::printf(
        "50 saves: longest GUI-thread turn for a save %.2f ms (median %.2f; target <= 2 ms): "
        "%s\n",
        longest_turn, median(turns_ms), verdict(longest_turn <= 2.0));
    std::printf("         the same turns in the GUI thread's processor time: longest %.2f ms "
                "(median %.2f; target <= 2 ms): %s\n",
                worst_cpu, median(cpu_turns), verdict(worst_cpu <= 2.0));
    std::printf(
        "         of which (wall clock): the change %.2f ms, the end of the debounce %.2f ms, the "
        "adoption %.2f ms\n",
        worst_change, worst_queue, worst_adopt);
    std::printf("         longest gap between event-loop turns after a save %.1f ms\n",
                longest_gap);
    // The list cannot be empty here, since a round without a result has already ended the run;
    // max_element needs at least one value.
    std::printf("         debounce end to file renamed: median %.1f ms, longest %.1f ms (target "
                "median <= 200 ms): %s\n",
                med_disk, *std::max_element(to_disk_ms.begin(), to_disk_ms.end()),
                verdict(med_disk <= 200.0));

    // Another process holds the lock for 3 s.
    QProcess holder;
    holder.start(QStringLiteral(CONFIG_HELPER),
                 {QStringLiteral("hold-lock"), QDir(dir).filePath(QStringLiteral("config.lock")),
                  QStringLiteral("3000")});
    // The helper prints "locked" once it has the lock. Going on before that could let the save
    // slip through first.
    if (!holder.waitForReadyRead(20000) || holder.readLine().trimmed() != "locked")
        return 3;
    QElapsedTimer held;
    held.start();
    w._update_config_value("theme", "dark");
    w._cfg->_config_save_timer->stop();
    w._queue_config_save();
    // Looks for the exact text, one space after the colon included, so it depends on how the
    // serializer lays out the file.
    const auto on_disk = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) && f.readAll().contains("\"theme\": \"dark\"");
    };
    bool written = false;
    // The flag is tested first, so the roughly 1 MB file is read only when no save is running;
    // that read falls inside the measured gaps. The limit leaves 12 s beyond the lock's 3 s.
    const double gap =
        spin_until([&] { return !w._cfg->_config_saving && on_disk(); }, 15000, &written);
    const double after_ms = held.elapsed();
    holder.waitForFinished(10000);
    // A change on disk much sooner than 3 s would mean that the save did not wait for the lock, so
    // it counts as missed. The 100 ms of slack cover the clock here starting a little after the
    // lock was taken.
    std::printf("lock held 3 s: longest gap %.1f ms (target <= 16 ms): %s; change on disk %s "
                "after %.0f ms: %s\n",
                gap, verdict(gap <= 16.0), written ? "yes" : "no", after_ms,
                verdict(written && after_ms >= 2900));
    // The hook refers to replaced_at, which is declared after the window and so destroyed before
    // it. It has to be gone before the window's destructor runs.
    w._cfg->_config_store.step_hook = nullptr;
    w.close();
    return 0;
}
