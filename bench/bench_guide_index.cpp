// Indexes a generated guide of about 200 MB (2,000 channels, 7 days) and compares the time with a
// bare expat parse of the same file; then loads the index file back. Prints the figures, taken
// under the program's process settings.
#include "base/pytime.h"
#include "guide/epg_index.h"
#include "guide/epg_index_builder.h"
#include "guide/epg_index_thread.h"
#include "guide/epg_memory_cache.h"
#include "platform/runtime.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <expat.h>
#include <malloc.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Returns the number that follows `field` on its line of /proc/self/status, in kB. The caller
// passes the colon too ("VmRSS:"), so that what is left of the line is blanks and the number:
// std::stoll skips the blanks and stops at the " kB" after the digits. The result is -1 when no
// line begins with `field`.
long long status_kb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0)
            return std::stoll(line.substr(n));
    return -1;
}

// Writing 5 to clear_refs makes Linux set the peak resident size (VmHWM) back to the current one.
// A later VmHWM figure then covers the step measured since this call and not the whole life of the
// process.
void reset_peak() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
}

const char* const WORDS[] = {"river",   "night",    "city",    "story",    "garden",  "signal",
                             "winter",  "market",   "ocean",   "engine",   "castle",  "detective",
                             "kitchen", "journey",  "planet",  "island",   "music",   "festival",
                             "harbour", "mountain", "science", "football", "history", "weather"};
constexpr int NWORDS = sizeof(WORDS) / sizeof(WORDS[0]);

// A xorshift generator with a fixed seed, so the lengths and word counts drawn from it are the
// same in every run and timings can be compared. The state must not be zero: shifts and xors of
// zero give zero for good.
struct Rng {
    unsigned long long s = 0x9e3779b97f4a7c15ULL;
    unsigned next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        // Drops the low 16 bits of the state and keeps the next 32.
        return static_cast<unsigned>(s >> 16);
    }
    const char* word() { return WORDS[next() % NWORDS]; }
};

// Formats seconds since 1970 as an XMLTV time in UTC. The whole days give the date and the rest of
// the day the clock: a rest of 48600 s gives 48600 / 3600 = 13 hours, 48600 / 60 % 60 = 30 minutes
// and 0 seconds, written as 133000. The text takes 20 characters for a four-digit year, which fits
// in the 32 bytes.
std::string stamp(long long t) {
    int y = 0, m = 0, d = 0;
    civil_from_days(t / 86400, y, m, d);
    const long long s = t % 86400;
    char out[32];
    std::snprintf(out, sizeof out, "%04d%02d%02d%02lld%02lld%02lld +0000", y, m, d, s / 3600,
                  s / 60 % 60, s % 60);
    return out;
}

// Written the way grabbers write guides: channels first, then each channel's programmes.
long long generate(const char* path, int channels, int days) {
    FILE* f = std::fopen(path, "wb");
    if (!f)
        return -1;
    // The stream writes through this 1 MB buffer, so the vector has to outlive the fclose below,
    // and setvbuf has to come before the first output.
    std::vector<char> buf(1 << 20);
    std::setvbuf(f, buf.data(), _IOFBF, buf.size());
    std::fputs("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n"
               "<tv source-info-name=\"Bench\" generator-info-name=\"bench/1.0\">\n",
               f);
    // The id is padded to four digits here and in the channel attribute of the programmes below.
    // Both formats must stay the same, as the id is what ties a programme to its channel.
    for (int c = 0; c < channels; ++c)
        std::fprintf(f,
                     "  <channel id=\"ch%04d.bench.tv\">\n"
                     "    <display-name lang=\"en\">Channel %d</display-name>\n"
                     "    <display-name lang=\"en\">CH %d HD</display-name>\n"
                     "    <icon src=\"http://img.bench.tv/logos/%d.png\"/>\n"
                     "    <url>http://bench.tv/%d</url>\n"
                     "  </channel>\n",
                     c, c, c, c, c);
    // One generator serves all channels, so a draw added or removed anywhere below changes
    // everything generated after it.
    Rng rng;
    const long long day0 = QDateTime::currentSecsSinceEpoch() / 86400 * 86400; // today 00:00 UTC
    long long id = 0;
    for (int c = 0; c < channels; ++c) {
        // Programmes follow each other without gaps, and the last one may end after `end`. The
        // mean length is 4950 s, so 7 days (604800 s) give about 122 programmes a channel, or some
        // 244,000 for 2,000 channels.
        long long t = day0;
        const long long end = day0 + days * 86400LL;
        while (t < end) {
            const long long len = 1800 + (rng.next() % 8) * 900; // 30 min to 2 h 15
            ++id;
            std::string desc;
            // From 20 to 39 words, with a full stop after each ninth one, so the length of the
            // descriptions varies.
            const int words = 20 + static_cast<int>(rng.next() % 20);
            for (int w = 0; w < words; ++w) {
                desc += rng.word();
                desc += (w % 9 == 8) ? ". " : " ";
            }
            // A few titles hold what the index file escapes: accents, an emoji, quotes.
            const char* title_format = id % 50 == 0    ? "Caf\xc3\xa9 %s &amp; %s \xf0\x9f\x8e\xac"
                                       : id % 50 == 25 ? "The \"%s\" %s \\ \xc3\x9c"
                                                         "ber"
                                                       : "The %s %s";
            std::fprintf(f,
                         "  <programme start=\"%s\" stop=\"%s\" channel=\"ch%04d.bench.tv\">\n"
                         "    <title lang=\"en\">",
                         stamp(t).c_str(), stamp(t + len).c_str(), c);
            // Each of the three formats takes exactly two strings. The ampersand is written as an
            // entity because a bare one is not well-formed XML, and the literal is split before
            // "ber" because b and e are hex digits that would otherwise be read as part of the
            // \x9c escape.
            std::fprintf(f, title_format, rng.word(), rng.word());
            std::fprintf(f,
                         "</title>\n"
                         "    <sub-title lang=\"en\">Episode %lld</sub-title>\n",
                         id % 40 + 1);
            // Every tenth programme goes without a description. Its words were drawn all the same,
            // so leaving it out does not shift the random sequence.
            if (id % 10 != 0)
                std::fprintf(f, "    <desc lang=\"en\">%s&amp; more.</desc>\n", desc.c_str());
            std::fprintf(
                f,
                "    <credits>\n      <director>%s Director</director>\n"
                "      <actor>%s Actor</actor>\n      <actor>%s Actor</actor>\n"
                "    </credits>\n"
                "    <date>2019</date>\n"
                "    <category lang=\"en\">%s</category>\n"
                "    <category lang=\"en\">Series</category>\n"
                "    <episode-num system=\"xmltv_ns\">1.%lld.</episode-num>\n"
                "    <icon src=\"http://img.bench.tv/p/%lld.jpg\"/>\n"
                "    <rating system=\"VCHIP\">\n      <value>TV-14</value>\n    </rating>\n"
                "  </programme>\n",
                rng.word(), rng.word(), rng.word(), rng.word(), id % 40, id);
            t += len;
        }
    }
    std::fputs("</tv>\n", f);
    // Closing writes out what is still in the buffer. The size on disk is asked for after that, as
    // it would come out too small before.
    std::fclose(f);
    return QFileInfo(QString::fromLocal8Bit(path)).size();
}

// Reads the file through expat with no handlers at all.
bool bare_parse(const char* path, bool namespaces = false) {
    // The namespace variant makes expat resolve prefixes and join the URI and the local name with
    // '}', which is extra work and is timed on its own.
    XML_Parser p = namespaces ? XML_ParserCreateNS(nullptr, '}') : XML_ParserCreate(nullptr);
    FILE* f = std::fopen(path, "rb");
    bool ok = f != nullptr;
    while (ok) {
        void* buf = XML_GetBuffer(p, 256 * 1024);
        // Reads straight into the parser's own buffer, which saves a copy. The read that returns 0
        // bytes is still handed over, flagged as final: that call is where expat reports a
        // document that ends too early.
        const size_t n = std::fread(buf, 1, 256 * 1024, f);
        if (XML_ParseBuffer(p, static_cast<int>(n), n == 0) == XML_STATUS_ERROR)
            ok = false;
        if (n == 0)
            break;
    }
    if (f)
        std::fclose(f);
    // Reached on every path, also when the file did not open and the loop never ran.
    XML_ParserFree(p);
    return ok;
}

} // namespace

int main() {
    runtime::prepare_process(); // as the program prepares itself, before any thread exists
    const int channels = 2000;
    const int days = 7;
    char path_buf[] = "/tmp/bench_guide_index_XXXXXX";
    // mkstemp creates the file and so reserves a unique name. The file is then renamed to end in
    // .xml, and generate() opens it again and overwrites it.
    const int fd = ::mkstemp(path_buf);
    if (fd < 0)
        return 1;
    ::close(fd);
    const std::string xml = std::string(path_buf) + ".xml";
    std::rename(path_buf, xml.c_str());
    const QString guide = QString::fromLocal8Bit(xml.c_str());
    // Worked out from the guide's path. It is needed for the size of the index file and to remove
    // that file at the end.
    const QString index_file = epg_index_cache_path(guide);

    auto t0 = Clock::now();
    const long long size = generate(xml.c_str(), channels, days);
    std::printf("generated %s: %.1f MB (%d channels, %d days) in %.2f s\n", xml.c_str(),
                static_cast<double>(size) / 1e6, channels, days, seconds_since(t0));
    // generate() returns -1 when the file cannot be opened, and there is nothing to measure then.
    if (size <= 0)
        return 1;

    // From here on a failed build turns the exit code to 1. A missed target is printed as MISSED
    // and leaves it alone.
    int rc = 0;
    // Alternate the runs a few times and take the median of each.
    const int rounds = 5;
    std::vector<double> bare_runs, ns_runs, nopause_runs, index_runs, build_runs, write_runs;
    int pauses = 0;
    size_t programmes = 0;
    std::optional<EpgIndexData> data;
    long long peak_index = 0;
    long long rss_before = 0;
    bool bare_ok = true;
    for (int r = 0; r < rounds; ++r) {
        t0 = Clock::now();
        // The parse stands on the left of && so that it runs in every round. The other way round,
        // one failure would skip the later parses and their times would be close to zero.
        bare_ok = bare_parse(xml.c_str()) && bare_ok;
        bare_runs.push_back(seconds_since(t0));
        t0 = Clock::now();
        bare_parse(xml.c_str(), true);
        ns_runs.push_back(seconds_since(t0));

        data.reset();
        // Hands free heap pages back to the system before the peak is reset. Without it the new
        // peak would start from memory that earlier steps had freed but the process still held.
        malloc_trim(0);
        reset_peak();
        if (r == 0)
            rss_before = status_kb("VmRSS:");
        t0 = Clock::now();
        try {
            data = build_epg_index(guide);
        } catch (const std::exception& e) {
            std::printf("index build failed: %s\n", e.what());
            rc = 1;
        }
        build_runs.push_back(seconds_since(t0));
        const auto t_write = Clock::now();
        if (data)
            write_index_cache_file(guide, *data);
        write_runs.push_back(seconds_since(t_write));
        // t0 has not been restarted since before the build, so this figure is build plus write,
        // the one held against the bare parse. build_runs and write_runs hold the two parts.
        index_runs.push_back(seconds_since(t0));
        if (r == 0) // later rounds start with the freed heap of the one before
            peak_index = status_kb("VmHWM:");
        // Counted in the first round alone, since each round indexes the same file. Lists under
        // keys that channel_names does not hold are left out of the sum.
        if (r == 0 && data) {
            for (const auto& item : data->index)
                if (data->channel_names.contains(item.first))
                    programmes += item.second->size();
        }
        // The build without its 1 ms pauses, to show what they cost.
        data.reset();
        t0 = Clock::now();
        // Set back in each round, so the number printed at the end is that of one build and not
        // the sum of all rounds.
        pauses = 0;
        EpgBuildOptions no_pause;
        // Takes the place of the real pause and just counts, so the build runs through without
        // sleeping and the count tells how often it would have paused.
        no_pause.pause = [&pauses] { ++pauses; };
        build_epg_index(guide, no_pause);
        nopause_runs.push_back(seconds_since(t0));
    }
    // Medians: other processes on the machine make single runs noisy.
    auto best = [](std::vector<double> v) {
        // Sorts its own copy, so the caller's runs keep the order they were made in. With 5 rounds
        // the index is 5 / 2 = 2, the third smallest.
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    // std::to_string writes six decimals and the cut keeps five characters: 1.234567 becomes
    // 1.234, and 12.345678 becomes 12.34.
    auto list = [](const std::vector<double>& v) {
        std::string out;
        for (double x : v)
            out += (out.empty() ? "" : ", ") + std::to_string(x).substr(0, 5);
        return out;
    };
    const double bare = best(bare_runs);
    const double index_time = best(index_runs);

    data.reset();
    const qint64 index_size = QFileInfo(index_file).size();
    std::vector<double> load_runs;
    long long peak_load = 0;
    long long rss_before_load = 0;
    std::optional<EpgIndexData> loaded;
    for (int r = 0; r < rounds; ++r) {
        // The index of the round before is freed first. Two of them in memory at once would slow
        // the read and raise the figures.
        loaded.reset();
        malloc_trim(0);
        reset_peak();
        if (r == 0)
            rss_before_load = status_kb("VmRSS:");
        t0 = Clock::now();
        loaded = read_index_cache_file(guide);
        load_runs.push_back(seconds_since(t0));
        if (r == 0)
            peak_load = status_kb("VmHWM:");
    }
    const double load_time = best(load_runs);
    long long distinct_lists = 0;
    if (loaded) {
        const EpgProgrammeList* last = nullptr;
        // A list is counted when its pointer differs from that of the item before, so neighbouring
        // keys that share a list count once: pointers A, A, B give 2.
        for (const auto& item : loaded->index)
            if (item.second.get() != last) {
                ++distinct_lists;
                last = item.second.get();
            }
    }

    std::printf("bare expat parse: median %.3f s (runs %s)%s\n", bare, list(bare_runs).c_str(),
                bare_ok ? "" : " FAILED");
    std::printf("index build: median %.3f s (runs %s; parse and build %s; index file write %s), "
                "%zu programmes, %lld keys\n",
                index_time, list(index_runs).c_str(), list(build_runs).c_str(),
                list(write_runs).c_str(), programmes,
                loaded ? static_cast<long long>(loaded->index.size()) : -1LL);
    std::printf("bare expat parse with namespace processing: median %.3f s (runs %s)\n",
                best(ns_runs), list(ns_runs).c_str());
    std::printf("parse and build without its %d pauses: median %.3f s (runs %s)\n", pauses,
                best(nopause_runs), list(nopause_runs).c_str());
    // The builds without pauses wrote no file, so the median write time of the normal rounds is
    // added to make the figure comparable with the ratio below.
    std::printf("ratio without the pauses (build + write): %.2f\n",
                (best(nopause_runs) + best(write_runs)) / bare);
    std::printf("ratio index/bare: %.2f (target <= 2.00: %s)\n", index_time / bare,
                index_time <= 2 * bare ? "met" : "MISSED");
    // The memory figures come in kB and are divided by 1024, while the file size is in bytes and
    // divided by a million: 204800 kB and 200,000,000 bytes both print as 200.0.
    std::printf(
        "peak memory while indexing (VmHWM): %.1f MB (RSS before %.1f MB; guide file %.1f MB)\n",
        static_cast<double>(peak_index) / 1024, static_cast<double>(rss_before) / 1024,
        static_cast<double>(size) / 1e6);
    std::printf("index file: %.1f MB, loaded back: median %.3f s (runs %s), %lld keys on %lld "
                "lists%s\n",
                static_cast<double>(index_size) / 1e6, load_time, list(load_runs).c_str(),
                loaded ? static_cast<long long>(loaded->index.size()) : -1LL, distinct_lists,
                loaded ? "" : " (LOAD FAILED)");
    // For example, a load of 0.3 s against an index time of 2.5 s gives 12%, which meets the
    // target.
    std::printf("ratio load/index: %.1f%% (target <= 15%%: %s)\n", 100 * load_time / index_time,
                load_time <= 0.15 * index_time ? "met" : "MISSED");
    std::printf("peak memory while loading (VmHWM): %.1f MB (RSS before %.1f MB) against %.1f MB "
                "while indexing (target: no higher: %s)\n",
                static_cast<double>(peak_load) / 1024, static_cast<double>(rss_before_load) / 1024,
                static_cast<double>(peak_index) / 1024, peak_load <= peak_index ? "met" : "MISSED");
    loaded.reset();

    // The window builds and reads the index on workers: measure how long its event loop waits.
    {
        // QCoreApplication keeps references to argc and argv, so both are declared before it and
        // outlive it. The block ends its life before the next one makes another, as there may be
        // just one at a time.
        int argc = 1;
        char name[] = "bench_guide_index";
        char* argv[] = {name, nullptr};
        QCoreApplication app(argc, argv);
        EPGIndexThread builder(guide, QStringLiteral("playlist::bench"));
        bool done = false;
        std::optional<EpgIndexResult> kept;
        // With app as the context, a signal emitted on the worker is queued to this thread's event
        // loop. The lambdas therefore run here, and `kept` and `done` need no lock.
        QObject::connect(&builder, &EPGIndexThread::resultReady, &app,
                         [&](const EpgIndexResult& r) { kept = r; });
        QObject::connect(&builder, &QThread::finished, &app, [&] { done = true; });
        double longest_ms = 0;
        auto last = Clock::now();
        QTimer tick;
        // A timer of 0 ms fires each time the loop has dealt with its waiting events, so the time
        // between two ticks shows how long the loop was held up.
        tick.setInterval(0);
        QObject::connect(&tick, &QTimer::timeout, &app, [&] {
            const auto now = Clock::now();
            // The gap is taken before `done` is looked at, so the iteration that delivered the
            // result is still measured.
            longest_ms =
                std::max(longest_ms, std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
            if (done)
                app.quit();
        });
        t0 = Clock::now();
        builder.start();
        tick.start();
        app.exec();
        // The loop can end while the thread is still winding down, and destroying a QThread that
        // is running aborts the program.
        builder.wait();
        std::printf("index built on a worker: %.3f s%s; longest gap between event-loop "
                    "iterations %.2f ms (target <= 50 ms: %s)\n",
                    seconds_since(t0), kept ? "" : " (BUILD FAILED)", longest_ms,
                    longest_ms <= 50 ? "met" : "MISSED");
    }
    {
        int argc = 1;
        char name[] = "bench_guide_index";
        char* argv[] = {name, nullptr};
        QCoreApplication app(argc, argv);
        EpgIndexCacheLoader loader(guide, QStringLiteral("playlist::bench"));
        bool done = false;
        bool ok = false;
        // Kept, as the window keeps it: dropping the last owner of the index would free it on
        // the GUI thread, which the window never does.
        std::optional<EpgIndexResult> kept;
        QObject::connect(&loader, &EpgIndexCacheLoader::loaded, &app,
                         [&](const EpgIndexResult& r, bool good) {
                             // The result is kept whatever `good` says, and `ok` decides whether
                             // the line below reports a failure. `done` is set by this signal and
                             // not by the end of the thread.
                             kept = r;
                             ok = good;
                             done = true;
                         });
        double longest_ms = 0;
        auto last = Clock::now();
        QTimer tick;
        tick.setInterval(0);
        QObject::connect(&tick, &QTimer::timeout, &app, [&] {
            const auto now = Clock::now();
            longest_ms =
                std::max(longest_ms, std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
            if (done)
                app.quit();
        });
        t0 = Clock::now();
        loader.start();
        tick.start();
        app.exec();
        // The loader may still be running when its signal has been handled, so it is waited for
        // before it goes out of scope.
        loader.wait();
        std::printf("index file read on a worker: %.3f s%s; longest gap between event-loop "
                    "iterations %.2f ms (target <= 50 ms: %s)\n",
                    seconds_since(t0), ok ? "" : " (LOAD FAILED)", longest_ms,
                    longest_ms <= 50 ? "met" : "MISSED");
        if (kept) {
            // Switching sources evicts the least recently used index from memory.
            EpgMemoryCache cache(1);
            // The three parts are moved into the cache, and the emptied result is dropped right
            // after, so that `kept` holds no share of the index when the eviction is timed.
            cache.install(QStringLiteral("playlist::bench"), std::move(kept->index),
                          std::move(kept->channel_names), std::move(kept->channel_logos));
            kept.reset();
            cache.remember(QStringLiteral("playlist::bench"), std::nullopt);
            // An empty index under a second key takes the cache over its limit of one. The clock
            // starts after this call, so the time covers the remember() call below.
            cache.install(QStringLiteral("playlist::other"), EpgIndex(), {}, {});
            const auto e0 = Clock::now();
            cache.remember(QStringLiteral("playlist::other"), std::nullopt);
            const double evict_ms =
                std::chrono::duration<double, std::milli>(Clock::now() - e0).count();
            // Waits for the global pool to finish its work. The second figure is counted from the
            // same start, so it includes the time spent on the calling thread.
            QThreadPool::globalInstance()->waitForDone();
            const double freed_ms =
                std::chrono::duration<double, std::milli>(Clock::now() - e0).count();
            std::printf("evicting the index from memory: %.2f ms on the calling thread (target "
                        "<= 16 ms: %s); freed on a pool thread within %.1f ms\n",
                        evict_ms, evict_ms <= 16 ? "met" : "MISSED", freed_ms);
        }
    }

    // Both files lie outside any temporary folder object, so they have to be removed by hand. A
    // guide is about 200 MB, and each run makes a new one under its own name.
    QFile::remove(guide);
    QFile::remove(index_file);
    return rc;
}
