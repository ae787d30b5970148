// Pacing a download under a live cap, on a clock that only moves when the test says so.
#include "playlists/download_pacer.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct FakeTime {
    double now = 100.0;
    std::vector<double> pauses;
    int clock_reads = 0;
    DownloadPacer pacer(qint64 cap) {
        return DownloadPacer(
            cap, [this] { return ++clock_reads, now; },
            [this](double s) {
                pauses.push_back(s);
                now += s;
            });
    }
    double slept() const {
        double t = 0;
        for (double p : pauses)
            t += p;
        return t;
    }
};

constexpr qint64 CHUNK = 262144;

TEST(DownloadPacer, UncappedNeverPausesNorReadsTheClock) {
    FakeTime t;
    DownloadPacer p = t.pacer(0);
    const int reads = t.clock_reads;
    std::atomic<bool> cancelled{false};
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(p.after_chunk(CHUNK, 0, cancelled));
    EXPECT_TRUE(t.pauses.empty());
    EXPECT_EQ(t.clock_reads, reads);
}

TEST(DownloadPacer, TenChunksAtTheirOwnSizePerSecondTakeTenSeconds) {
    FakeTime t;
    DownloadPacer p = t.pacer(CHUNK);
    std::atomic<bool> cancelled{false};
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(p.after_chunk(CHUNK, CHUNK, cancelled));
        EXPECT_NEAR(t.now - 100.0, i + 1.0, 1e-9); // the first chunk is paced too
    }
    EXPECT_NEAR(t.slept(), 10.0, 1e-9);
    for (double s : t.pauses)
        EXPECT_LE(s, DownloadPacer::MAX_PAUSE);
}

TEST(DownloadPacer, ACapChangeOpensAFreshWindow) {
    FakeTime t;
    DownloadPacer p = t.pacer(0);
    std::atomic<bool> cancelled{false};
    p.after_chunk(CHUNK, 0, cancelled);
    // 0 -> 1000 B/s: the chunk that shows the change is not counted and causes no pause.
    p.after_chunk(CHUNK, 1000, cancelled);
    EXPECT_TRUE(t.pauses.empty());
    EXPECT_EQ(p.cap(), 1000);
    p.after_chunk(500, 1000, cancelled);
    EXPECT_NEAR(t.slept(), 0.5, 1e-9);
    // 1000 -> 0: pacing stops with that chunk.
    p.after_chunk(CHUNK, 0, cancelled);
    p.after_chunk(CHUNK, 0, cancelled);
    EXPECT_NEAR(t.slept(), 0.5, 1e-9);
}

TEST(DownloadPacer, TimeSpentOnASlowServerCounts) {
    FakeTime t;
    DownloadPacer p = t.pacer(1000);
    std::atomic<bool> cancelled{false};
    t.now += 10.0; // the server was slow: 10 s for the first 1000 bytes
    p.after_chunk(1000, 1000, cancelled);
    for (int i = 0; i < 8; ++i)
        p.after_chunk(1000, 1000, cancelled); // 9000 bytes in 10 s: still under the cap
    EXPECT_TRUE(t.pauses.empty());
    p.after_chunk(2000, 1000, cancelled); // 11000 bytes: one second owed
    EXPECT_NEAR(t.slept(), 1.0, 1e-9);
}

TEST(DownloadPacer, CancellationStopsBeforeTheNextPause) {
    FakeTime t;
    std::atomic<bool> cancelled{false};
    DownloadPacer p(
        100, [&t] { return t.now; },
        [&](double s) {
            t.pauses.push_back(s);
            t.now += s;
            if (t.pauses.size() == 3)
                cancelled = true;
        });
    EXPECT_FALSE(p.after_chunk(1000, 100, cancelled)); // 10 s owed
    EXPECT_EQ(t.pauses.size(), 3u);
    EXPECT_NEAR(t.slept(), 0.75, 1e-9);
}

} // namespace
