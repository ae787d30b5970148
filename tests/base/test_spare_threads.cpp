// Work handed to a spare thread: it starts on a thread made before, the handle's join returns
// once it has run, and work handed over with no spare waiting still runs.
#include "base/spare_threads.h"

#include <QDir>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

int threads_of_process() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task"))
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                .size());
}

bool wait_for(const std::function<bool()>& done) {
    for (int i = 0; i < 500 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
}

} // namespace

TEST(SpareThreads, WorkHandedToSparesStartsOnThreadsMadeBefore) {
    spare_threads::keep_ready(4);
    ASSERT_TRUE(wait_for([] { return spare_threads::waiting() >= 4; }));
    const int before = threads_of_process();

    std::atomic<bool> release{false};
    std::atomic<int> ran{0};
    std::vector<SpareThread> jobs;
    for (int i = 0; i < 4; ++i)
        jobs.emplace_back([&] {
            while (!release.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++ran;
        });
    // All four run at once, none on a thread made for it.
    EXPECT_LE(threads_of_process(), before);
    EXPECT_EQ(ran.load(), 0);
    release = true;
    for (SpareThread& job : jobs) {
        EXPECT_TRUE(job.joinable());
        job.join();
        EXPECT_FALSE(job.joinable());
    }
    EXPECT_EQ(ran.load(), 4);
    // The four wait again for the next work.
    EXPECT_TRUE(wait_for([] { return spare_threads::waiting() >= 4; }));
    EXPECT_LE(threads_of_process(), before);
}

TEST(SpareThreads, WorkWithNoSpareWaitingRunsOnAThreadOfItsOwn) {
    // More at once than wait: each still runs, and they all run together.
    const int count = spare_threads::MOST_WAITING + 4;
    std::atomic<int> started{0};
    std::atomic<bool> release{false};
    std::vector<SpareThread> jobs;
    for (int i = 0; i < count; ++i)
        jobs.emplace_back([&] {
            ++started;
            while (!release.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    EXPECT_TRUE(wait_for([&] { return started.load() == count; }));
    release = true;
    for (SpareThread& job : jobs)
        job.join();
    // No more than the most stay waiting.
    EXPECT_TRUE(wait_for([] { return spare_threads::waiting() == spare_threads::MOST_WAITING; }));

    // A detached one runs on; a handle dropped while its work runs waits for it.
    std::atomic<bool> detached_ran{false};
    SpareThread([&] { detached_ran = true; }).detach();
    EXPECT_TRUE(wait_for([&] { return detached_ran.load(); }));
    std::atomic<bool> slow_done{false};
    {
        SpareThread slow([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            slow_done = true;
        });
    }
    EXPECT_TRUE(slow_done.load());
}
