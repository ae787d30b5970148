// The daemon worker's start, wait, terminate and lifetime, thread workers given up while they
// run, and a program that exits while workers still wait on a silent server.
#include "logos/icon_loader.h"
#include "support/wait_until.h"
#include "workers/json_fetchers.h"
#include "workers/worker.h"
#include "workers/worker_retirer.h"
#include "workers/worker_test_util.h"

#include "support/test_paths.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <future>
#include <pthread.h>

namespace {

using worker_test::drain;
using worker_test::server;

// A job that runs until the test opens its gate, then emits its thread's name.
class GateWorker : public DaemonWorker {
    Q_OBJECT
public:
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::atomic<bool> ran{false};
    bool throw_instead = false;

signals:
    void result(const QString& thread_name);

protected:
    void run() override {
        opened.wait();
        ran = true;
        if (throw_instead)
            throw std::runtime_error("job failed");
        char name[32] = {};
        pthread_getname_np(pthread_self(), name, sizeof name);
        _emit(&GateWorker::result, QString::fromLatin1(name));
    }
};

class AVeryLongNamedDaemonJob : public GateWorker {
    Q_OBJECT
};

struct Collector : QObject {
    QStringList results;
    void attach(GateWorker* w) {
        connect(w, &GateWorker::result, this, [this](const QString& n) { results << n; });
    }
};

TEST(DaemonWorker, NeverStartedIsNotRunningAndWaitReturnsAtOnce) {
    auto w = DaemonWorker::create<GateWorker>();
    EXPECT_FALSE(w->isRunning());
    EXPECT_TRUE(w->wait());
    EXPECT_TRUE(w->wait(100));
    EXPECT_TRUE(w->wait(0));
}

TEST(DaemonWorker, WaitReportsRunningUntilTheJobEndsThenSignalArrives) {
    auto w = DaemonWorker::create<GateWorker>();
    Collector c;
    c.attach(w.get());
    w->start();
    EXPECT_TRUE(w->isRunning());
    EXPECT_FALSE(w->wait(0));
    EXPECT_FALSE(w->wait(50));
    EXPECT_FALSE(w->wait(-5));
    w->gate.set_value();
    EXPECT_TRUE(w->wait());
    EXPECT_FALSE(w->isRunning());
    drain();
    EXPECT_EQ(c.results, QStringList{QStringLiteral("GateWorker")});
}

TEST(DaemonWorker, ThreadNameIsTheClassNameCutTo15Bytes) {
    auto w = DaemonWorker::create<AVeryLongNamedDaemonJob>();
    Collector c;
    c.attach(w.get());
    w->start();
    w->gate.set_value();
    w->wait();
    drain();
    EXPECT_EQ(c.results, QStringList{QStringLiteral("AVeryLongNamedD")});
}

TEST(DaemonWorker, TerminateBeforeOrDuringTheJobSuppressesSignals) {
    for (const bool before : {true, false}) {
        auto w = DaemonWorker::create<GateWorker>();
        Collector c;
        c.attach(w.get());
        if (before)
            w->terminate();
        w->start();
        if (!before)
            w->terminate();
        w->gate.set_value();
        EXPECT_TRUE(w->wait(5000));
        drain();
        EXPECT_TRUE(w->ran) << "the job runs to its end";
        EXPECT_TRUE(c.results.isEmpty());
    }
}

TEST(DaemonWorker, ErrorEscapingTheJobEndsTheThreadSilently) {
    auto w = DaemonWorker::create<GateWorker>();
    w->throw_instead = true;
    Collector c;
    c.attach(w.get());
    w->start();
    w->gate.set_value();
    EXPECT_TRUE(w->wait(5000));
    EXPECT_FALSE(w->isRunning());
    drain();
    EXPECT_TRUE(c.results.isEmpty());

    // The base job is not implemented: it ends at once.
    auto base = DaemonWorker::create<DaemonWorker>();
    base->start();
    EXPECT_TRUE(base->wait(5000));
}

TEST(DaemonWorker, ThreadKeepsWorkerAliveAfterOwnerDropsItAndDeletesItOnItsOwnThread) {
    auto w = DaemonWorker::create<GateWorker>();
    QPointer<GateWorker> watch(w.get());
    Collector c;
    c.attach(w.get());
    std::shared_future<void> opened = w->opened;
    std::promise<void>* gate = &w->gate;
    w->start();
    std::weak_ptr<GateWorker> weak = w;
    w.reset(); // the owner lets go while the job runs
    ASSERT_FALSE(weak.expired());
    EXPECT_FALSE(watch.isNull());
    gate->set_value();
    // The thread's share goes when the job ends; the object is then deleted by the event loop
    // of the thread it belongs to (this one).
    EXPECT_TRUE(wait_until([&] { return weak.expired(); }, 2000));
    EXPECT_TRUE(wait_until([&] { return watch.isNull(); }, 500));
    EXPECT_EQ(c.results.size(), 1);
}

TEST(DaemonWorker, JsonObjectFetcherThreadIsNamedAfterItsClass) {
    server().set_route(QStringLiteral("/silent-named"),
                       {{"no_response", true}, {"stall_seconds", 3}});
    auto w = DaemonWorker::create<JsonObjectFetcher>(server().url(QStringLiteral("/silent-named")),
                                                     30.0);
    w->start();
    bool found = false;
    for (int i = 0; i < 100 && !found; ++i) {
        for (const QString& task :
             QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
            if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "JsonObjectFetch")
                found = true;
        }
        QThread::msleep(10);
    }
    EXPECT_TRUE(found);
    w->terminate();
    EXPECT_TRUE(w->isRunning());
}

// A thread worker still running when its owner goes away: retired, it emits to nobody and is
// deleted only after it has finished.
TEST(ThreadWorker, RetiredWhileRunningFinishesOnItsOwnAndIsDeletedAfterwards) {
    server().set_route(QStringLiteral("/slow-logo"), {{"delay_headers", 0.5}, {"body", "x"}});
    QTemporaryDir dir;
    auto* loader = new IconLoader(server().url(QStringLiteral("/slow-logo")), dir.path());
    QPointer<IconLoader> watch(loader);
    int reports = 0;
    WorkerRetirer retirer;
    {
        QObject owner;
        QObject::connect(loader, &IconLoader::iconReady, &owner, [&] { ++reports; });
        loader->start();
        QThread::msleep(50);
        ASSERT_TRUE(loader->isRunning());
        retirer.retire(loader); // no wait: it keeps running
        EXPECT_FALSE(watch.isNull()) << "a running thread is never destroyed";
    } // the owner is gone
    EXPECT_TRUE(wait_until([&] { return watch.isNull(); }, 3000));
    EXPECT_EQ(reports, 0);

    // A worker that has ended is deleted at once; `cancel` on it does nothing.
    auto* done = new IconLoader(QString(), dir.path());
    worker_test::run_to_end(done);
    done->cancel();
    QPointer<IconLoader> watch_done(done);
    retirer.retire(done);
    drain();
    EXPECT_TRUE(watch_done.isNull());
}

// The program returns from main while a daemon worker and a thread worker wait on a server that
// never answers: it ends at once and cleanly.
TEST(WorkerExit, ProgramExitsWithWorkersStillWaiting) {
    server().set_route(QStringLiteral("/stalled"), {{"no_response", true}});
    server().set_route(QStringLiteral("/stalled-body"),
                       {{"body", std::string(100000, 'x')}, {"stall_after", 1000}});
    QTemporaryDir dir;
    for (const char* path : {"/stalled", "/stalled-body"}) {
        QProcess probe;
        probe.setProcessChannelMode(QProcess::ForwardedChannels);
        probe.start(test_paths::build_dir() + QStringLiteral("/tests/worker_exit_probe"),
                    {server().url(QString::fromLatin1(path)), dir.path()});
        ASSERT_TRUE(probe.waitForStarted(5000));
        const bool ended = probe.waitForFinished(15000);
        if (!ended)
            probe.kill();
        EXPECT_TRUE(ended) << path;
        EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit) << path;
        EXPECT_EQ(probe.exitCode(), 0) << path;
    }
}

} // namespace

#include "test_daemon_worker.moc"
