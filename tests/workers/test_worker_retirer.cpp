// The retirement of workers: a superseded request's result is dropped, each worker is freed
// exactly once and only after its thread has ended, and a closing owner waits a bounded time.
#include "workers/worker_retirer.h"
#include "workers/worker_test_util.h"

#include <QPointer>
#include <QSemaphore>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>

namespace {

using worker_test::drain;

std::atomic<int> g_freed{0};

// Runs until released (or cancelled), then reports its number once.
class GatedWorker : public QThread {
    Q_OBJECT
public:
    explicit GatedWorker(quint64 number) : number(number) {}
    ~GatedWorker() override {
        EXPECT_FALSE(isRunning()) << "destroyed while its thread runs";
        ++g_freed;
    }
    void release() { _released = true; }
    void cancel() { _cancelled = true; }
    const quint64 number;
    std::atomic<bool> _cancelled{false};

signals:
    void done(quint64 number);

protected:
    void run() override {
        while (!_released)
            msleep(5);
        if (!_cancelled)
            emit done(number);
    }

private:
    std::atomic<bool> _released{false};
};

void wait_ended(QThread* w) {
    ASSERT_TRUE(w->wait(5000));
}

struct Case {
    const char* name;
    bool end_before_retire; // the thread has ended (its `finished` still queued) when retired
    bool retire;            // retired, or only adopted and left to finish
    bool superseded;        // a newer request was made before its result arrived
};

} // namespace

TEST(WorkerRetirer, FreesEachWorkerOnceAfterItsThreadEndedAndDropsLateResults) {
    const Case cases[] = {
        {"finished normally", false, false, false},
        {"superseded while running", false, true, true},
        {"finished before retire", true, true, true},
        {"finished while retired", false, true, false},
        {"ended, result queued, newer request", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_freed = 0;
        WorkerRetirer retirer;
        RequestSerial serial;
        QObject owner;
        QList<quint64> shown;
        auto* w = new GatedWorker(serial.next());
        QObject::connect(w, &GatedWorker::done, &owner, [&](quint64 n) {
            if (serial.is_current(n))
                shown << n;
        });
        QPointer<GatedWorker> watch(w);
        retirer.start(w);
        EXPECT_TRUE(retirer.holds(w));
        if (c.end_before_retire) {
            w->release();
            wait_ended(w); // `done` and `finished` wait in the queue
        }
        if (c.superseded)
            serial.next();
        if (c.retire) {
            retirer.retire(w, &owner);
            if (!c.end_before_retire)
                retirer.retire(w, &owner); // twice while it runs still frees once
        }
        if (!c.end_before_retire) {
            EXPECT_FALSE(watch.isNull()) << "never freed while it runs";
            if (watch)
                watch->release();
        }
        for (int i = 0; i < 200 && (!watch.isNull() || retirer.size() > 0); ++i) {
            drain();
            QThread::msleep(5);
        }
        EXPECT_TRUE(watch.isNull());
        EXPECT_EQ(retirer.size(), 0);
        EXPECT_EQ(g_freed.load(), 1);
        const bool delivered = !c.superseded && !(c.retire && !c.end_before_retire);
        EXPECT_EQ(shown.size(), delivered ? 1 : 0);
    }
}

TEST(WorkerRetirer, NeverStartedIsFreedAtOnce) {
    g_freed = 0;
    WorkerRetirer retirer;
    retirer.retire(new GatedWorker(1));
    EXPECT_EQ(g_freed.load(), 1);
    EXPECT_EQ(retirer.size(), 0);
    retirer.retire<GatedWorker>(nullptr);
}

namespace {

// Writes a plain member on its own thread; its destructor reads it, as a worker's members
// (its request, its results) are freed.
class WritingWorker : public QThread {
public:
    explicit WritingWorker(std::string* seen) : _seen(seen) {}
    ~WritingWorker() override { *_seen = _text; }

protected:
    void run() override { _text = "written on the worker"; }

private:
    std::string* _seen;
    std::string _text;
};

} // namespace

// A worker its requester starts and keeps itself, then retires once it has ended, is freed after
// everything its thread did: its start was the one that lets a thread checker see that end (the
// wait for it is inside Qt, out of the checker's sight).
TEST(WorkerRetirer, AWorkerStartedByItsRequesterIsFreedAfterWhatItsThreadDid) {
    std::string seen;
    auto* w = new WritingWorker(&seen);
    QPointer<WritingWorker> watch(w);
    start_watched(w);
    for (int i = 0; i < 1000 && !w->isFinished(); ++i)
        QThread::msleep(2);
    ASSERT_TRUE(w->isFinished());
    WorkerRetirer retirer;
    retirer.retire(w);
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(seen, "written on the worker");
    EXPECT_EQ(retirer.size(), 0);
}

// A closing owner waits a bounded time; a worker that outlives the wait and the retirer frees
// itself once its thread has ended.
TEST(WorkerRetirer, ClosingWaitsABoundAndLeavesTheRestToEndOnTheirOwn) {
    g_freed = 0;
    auto* quick = new GatedWorker(1);
    auto* stuck = new GatedWorker(2);
    QPointer<GatedWorker> watch_stuck(stuck);
    {
        WorkerRetirer retirer;
        retirer.start(quick);
        retirer.start(stuck);
        quick->release();
        // A closing owner lets every worker go, then waits.
        retirer.retire(quick);
        retirer.retire(stuck);
        // Given up with the stuck one still running: the wait ended by its bound.
        retirer.wait(100);
        EXPECT_EQ(retirer.size(), 1);
        EXPECT_EQ(g_freed.load(), 1);
        EXPECT_TRUE(stuck->isRunning());
    }
    EXPECT_FALSE(watch_stuck.isNull());
    stuck->release();
    for (int i = 0; i < 200 && !watch_stuck.isNull(); ++i) {
        drain();
        QThread::msleep(5);
    }
    EXPECT_TRUE(watch_stuck.isNull());
    EXPECT_EQ(g_freed.load(), 2);
}

namespace {

// What a worker's last moments showed: whether it was destroyed while its thread still ran.
struct EndProbe {
    QSemaphore in_finish;    // its `finished` handler on its own thread has begun
    QSemaphore destroyed;    // its destructor has run
    QSemaphore handler_done; // that handler has returned
    std::atomic<int> destructions{0};
    std::atomic<bool> freed_while_ending{false};
};

// Runs until released; its destructor tells the probe.
class LingeringWorker : public QThread {
public:
    explicit LingeringWorker(std::shared_ptr<EndProbe> probe) : _probe(std::move(probe)) {}
    ~LingeringWorker() override {
        ++_probe->destructions;
        _probe->destroyed.release();
    }
    void release() { _released = true; }

protected:
    void run() override {
        while (!_released)
            msleep(2);
    }

private:
    std::shared_ptr<EndProbe> _probe;
    std::atomic<bool> _released{false};
};

// A handler of `finished` on the worker's own thread that takes its time, as Qt's own steps
// after `finished` may: isRunning() is false (and isFinished() true) while the thread still runs
// them. It notes a destruction that comes while it waits, and waits no longer then.
void linger_after_finished(QThread* w, const std::shared_ptr<EndProbe>& probe) {
    QObject::connect(
        w, &QThread::finished, w,
        [probe] {
            probe->in_finish.release();
            if (probe->destroyed.tryAcquire(1, 400)) {
                probe->freed_while_ending = true;
                probe->destroyed.release();
            }
            probe->handler_done.release();
        },
        Qt::DirectConnection);
}

} // namespace

// A worker whose `run` has returned but whose thread is still in its last steps is not freed
// before the thread has ended, however the retirer comes to free it.
TEST(WorkerRetirer, AWorkerWhoseThreadIsEndingIsFreedOnlyOnceItHasEnded) {
    enum class Road { RetiredNotHeld, RetiredHeld, OutlivesTheRetirer };
    const struct {
        const char* name;
        Road road;
    } cases[] = {
        {"retired, never adopted, while its thread ends", Road::RetiredNotHeld},
        {"adopted, then retired while its thread ends", Road::RetiredHeld},
        {"still running when the retirer goes", Road::OutlivesTheRetirer},
    };
    const auto drain_until_freed = [](const QPointer<LingeringWorker>& watch) {
        for (int i = 0; i < 200 && !watch.isNull(); ++i) {
            drain();
            QThread::msleep(5);
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto probe = std::make_shared<EndProbe>();
        auto* w = new LingeringWorker(probe);
        QPointer<LingeringWorker> watch(w);
        {
            WorkerRetirer retirer;
            if (c.road == Road::OutlivesTheRetirer) {
                retirer.start(w);
            } else {
                linger_after_finished(w, probe);
                if (c.road == Road::RetiredHeld)
                    retirer.start(w);
                else
                    w->start();
                w->release();
                ASSERT_TRUE(probe->in_finish.tryAcquire(1, 5000));
                ASSERT_FALSE(w->isRunning()) << "the thread looks ended while it ends";
                retirer.retire(w);
                drain_until_freed(watch);
            }
        }
        if (c.road == Road::OutlivesTheRetirer) {
            // Connected after the retirer's own handler: the thread lingers after it.
            linger_after_finished(w, probe);
            w->release();
            drain_until_freed(watch);
        }
        EXPECT_TRUE(watch.isNull());
        ASSERT_TRUE(probe->handler_done.tryAcquire(1, 5000));
        EXPECT_EQ(probe->destructions.load(), 1);
        EXPECT_FALSE(probe->freed_while_ending) << "freed while its thread was still ending";
    }
}

namespace {

// Answers one request; enough for the requester's checks.
class NumberedWorker : public QObject {
public:
    explicit NumberedWorker(quint64 request) : _request(request) {}
    quint64 request() const { return _request; }

private:
    const quint64 _request;
};

} // namespace

// A signal of a worker counts only while it is alive, still the one held and answering the
// newest request; taking it lets the held pointer go, and nothing else does.
TEST(WorkerRetirer, OnlyTheHeldWorkerOfTheCurrentRequestIsTaken) {
    enum class Turn { Current, Gone, Replaced, Superseded, NewerRequestOfItsOwn };
    const struct {
        const char* name;
        Turn turn;
        bool current;
    } cases[] = {
        {"held and current", Turn::Current, true},
        {"freed while nothing is held", Turn::Gone, false},
        {"another worker held", Turn::Replaced, false},
        {"request superseded", Turn::Superseded, false},
        {"a newer request started", Turn::NewerRequestOfItsOwn, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RequestSerial serial;
        auto worker = std::make_unique<NumberedWorker>(serial.next());
        NumberedWorker other(0);
        QPointer<NumberedWorker> signalled(worker.get());
        NumberedWorker* held = worker.get();
        switch (c.turn) {
        case Turn::Current:
            break;
        case Turn::Gone:
            held = nullptr;
            worker.reset();
            break;
        case Turn::Replaced:
            held = &other;
            break;
        case Turn::Superseded:
            serial.supersede();
            break;
        case Turn::NewerRequestOfItsOwn:
            serial.next();
            break;
        }
        NumberedWorker* const before = held;
        EXPECT_EQ(is_current_worker(signalled, held, serial), c.current);
        EXPECT_EQ(held, before) << "asking lets nothing go";
        EXPECT_EQ(take_current_worker(signalled, held, serial), c.current);
        EXPECT_EQ(held, c.current ? nullptr : before);
        // Once taken, a second signal of the same worker is no longer its requester's.
        EXPECT_FALSE(take_current_worker(signalled, held, serial));
    }
}

#include "test_worker_retirer.moc"
