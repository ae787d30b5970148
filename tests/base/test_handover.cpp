// Hand-overs between threads: a value put on one thread is taken whole on another, and calls
// posted from other threads run on the mailbox's thread, in order, only while its context lives.
#include "base/handover.h"

#include "support/wait_until.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

TEST(Handover, AValuePutOnAThreadIsTakenWholeOnceOnAnother) {
    Handover<std::vector<QString>> box;
    EXPECT_FALSE(box.take().has_value());
    std::thread maker([&] {
        std::vector<QString> made;
        for (int i = 0; i < 1000; ++i)
            made.push_back(QString::number(i));
        box.put(std::move(made));
    });
    maker.join();
    const std::optional<std::vector<QString>> taken = box.take();
    ASSERT_TRUE(taken.has_value());
    ASSERT_EQ(taken->size(), 1000u);
    EXPECT_EQ(taken->back(), QStringLiteral("999"));
    EXPECT_FALSE(box.take().has_value()) << "taken once";
    // A second put replaces a value not taken yet.
    box.put({QStringLiteral("a")});
    box.put({QStringLiteral("b")});
    EXPECT_EQ(box.take(), std::vector<QString>{QStringLiteral("b")});
}

TEST(CallMailbox, CallsFromOtherThreadsRunOnItsThreadInOrderWhileItsContextLives) {
    auto context = std::make_unique<QObject>();
    CallMailbox* box = CallMailbox::of(context.get());
    EXPECT_EQ(CallMailbox::of(context.get()), box) << "one mailbox per context";
    std::vector<int> ran;
    bool all_on_its_thread = true;
    QThread* const own = QThread::currentThread();
    std::thread poster([&] {
        for (int i = 0; i < 100; ++i)
            box->post([&, i] {
                ran.push_back(i);
                all_on_its_thread = all_on_its_thread && QThread::currentThread() == own;
            });
    });
    poster.join();
    EXPECT_TRUE(ran.empty()) << "only its event loop runs them";
    ASSERT_TRUE(wait_until([&] { return ran.size() == 100; }, 5000));
    EXPECT_TRUE(all_on_its_thread);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(ran[static_cast<size_t>(i)], i);

    // Waiting when the context goes: never run. A call that ends the context drops the rest.
    bool late = false;
    std::thread([&] { box->post([&] { late = true; }); }).join();
    context.reset();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(late);
    context = std::make_unique<QObject>();
    box = CallMailbox::of(context.get());
    std::thread([&] {
        box->post([&] { context.reset(); });
        box->post([&] { late = true; });
    }).join();
    ASSERT_TRUE(wait_until([&] { return !context; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(late);
}

// Work queued behind other work on the pool's only thread: that thread takes it from Qt's queue
// without waiting, and what the caller made for it is still seen whole there.
TEST(RunOnPool, WorkTakenFromThePoolsQueueIsSeenWhole) {
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    // Relaxed: the busy work's end orders nothing for the checker.
    std::atomic<bool> go{false};
    run_on_pool([&go] {
        while (!go.load(std::memory_order_relaxed))
            QThread::msleep(1);
    });
    std::vector<QString> made;
    for (int i = 0; i < 100; ++i)
        made.push_back(QString::number(i));
    std::promise<QString> last;
    std::future<QString> seen = last.get_future();
    run_on_pool([made = std::move(made), &last] { last.set_value(made.back()); });
    go.store(true, std::memory_order_relaxed);
    EXPECT_EQ(seen.get(), QStringLiteral("99"));
    pool->waitForDone();
    pool->setMaxThreadCount(threads);
}
