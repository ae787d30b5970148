#include "guide/epg_index.h"
#include "guide/epg_index_thread.h"
#include "guide_test_util.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>

namespace {

// A guide whose programmes run far into the future, so the real cut-off keeps them.
QByteArray future_guide() {
    return R"(<?xml version="1.0"?>
<tv><channel id="ABC"><display-name>One</display-name><display-name>Two</display-name></channel>
<programme start="20990101100000 +0000" stop="20990101110000 +0000" channel="ABC"><title>a</title></programme>
<programme start="20990101090000 +0000" stop="20990101100000 +0000" channel="ABC"><title>b</title></programme>
</tv>)";
}

class Exposed : public EPGIndexThread {
public:
    using EPGIndexThread::_cancelled;
    using EPGIndexThread::_write_index_cache;
    using EPGIndexThread::EPGIndexThread;
};

// The spies record on the worker's thread; a test reads them only after `joined` (a spy's own
// wait misses an end that came before the wait began). The thread's end is handed over by a
// flag the worker sets last, after every spy has recorded: QThread::wait on a thread already
// finished synchronises inside Qt where the thread checker does not see it.
struct Spies {
    explicit Spies(EPGIndexThread& t)
        : ready(&t, &EPGIndexThread::resultReady), error(&t, &EPGIndexThread::error),
          finished(&t, &QThread::finished) {
        QObject::connect(
            &t, &QThread::finished, &t, [this] { ended.store(true, std::memory_order_release); },
            Qt::DirectConnection);
    }
    // Whether the thread ended within 10 s; its spies can be read then.
    bool joined(EPGIndexThread& t) const {
        if (!t.wait(10000))
            return false;
        return ended.load(std::memory_order_acquire);
    }
    QSignalSpy ready;
    QSignalSpy error;
    QSignalSpy finished;
    std::atomic<bool> ended{false};
};

TEST(EPGIndexThread, BuildsWritesAndReports) {
    QTemporaryDir dir;
    const QString guide = dir.filePath(QStringLiteral("0123456789abcdef.xml"));
    write_bytes(guide, future_guide());
    EPGIndexThread t(guide, QStringLiteral("playlist::News"));
    EXPECT_EQ(t.parent(), nullptr);
    Spies run(t);
    t.start();
    ASSERT_TRUE(run.joined(t));
    ASSERT_EQ(run.finished.size(), 1);
    ASSERT_EQ(run.ready.size(), 1);
    EXPECT_EQ(run.error.size(), 0);
    const auto result = run.ready.at(0).at(0).value<EpgIndexResult>();
    EXPECT_EQ(result.key, QStringLiteral("playlist::News"));
    EXPECT_EQ(result.path, guide);
    ASSERT_EQ(result.index.size(), 3);
    const EpgProgrammeListPtr abc = *result.index.find(QStringLiteral("abc"));
    EXPECT_EQ(abc.get(), result.index.find(QStringLiteral("two"))->get());
    EXPECT_EQ(abc->at(0).title, QStringLiteral("b"));
    EXPECT_EQ(*result.channel_names.find(QStringLiteral("abc")), QStringLiteral("One"));

    const auto loaded = read_index_cache_file(guide);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(**loaded->index.find(QStringLiteral("one")), *abc);
}

TEST(EPGIndexThread, BrokenGuideGivesOnlyAnError) {
    QTemporaryDir dir;
    const QString guide = dir.filePath(QStringLiteral("k.xml"));
    write_bytes(guide, future_guide().replace("</tv>", "</programme></tv>"));
    // an earlier index file stays as it was
    write_bytes(epg_index_cache_path(guide), "{\"index\":{\"x\":[]}}");
    EPGIndexThread t(guide, QStringLiteral("k"));
    Spies run(t);
    t.start();
    ASSERT_TRUE(run.joined(t));
    ASSERT_EQ(run.finished.size(), 1);
    EXPECT_EQ(run.ready.size(), 0);
    ASSERT_EQ(run.error.size(), 1);
    EXPECT_FALSE(run.error.at(0).at(0).toString().isEmpty());
    EXPECT_EQ(read_bytes(epg_index_cache_path(guide)), QByteArray("{\"index\":{\"x\":[]}}"));
}

TEST(EPGIndexThread, CancelledBeforeTheParseEmitsNothing) {
    QTemporaryDir dir;
    const QString guide = dir.filePath(QStringLiteral("k.xml"));
    write_bytes(guide, future_guide());
    for (const bool broken : {false, true}) {
        if (broken)
            write_bytes(guide, "<tv><oops></tv>");
        EPGIndexThread t(guide, QStringLiteral("k"));
        Spies run(t);
        t.cancel();
        t.start();
        ASSERT_TRUE(run.joined(t));
        ASSERT_EQ(run.finished.size(), 1);
        EXPECT_EQ(run.ready.size(), 0);
        EXPECT_EQ(run.error.size(), 0);
        EXPECT_FALSE(QFileInfo::exists(epg_index_cache_path(guide)));
    }
}

TEST(EPGIndexThread, WriterDoesNothingOnceCancelledAndNeverThrows) {
    QTemporaryDir dir;
    const QString guide = dir.filePath(QStringLiteral("k.xml"));
    write_bytes(guide, future_guide());
    write_bytes(epg_index_cache_path(guide), "earlier");
    EpgIndex index;
    index.set(QStringLiteral("a"), std::make_shared<EpgProgrammeList>(EpgProgrammeList{
                                       {1.0, 2.0, QStringLiteral("t"), QStringLiteral("t")}}));
    Exposed t(guide, QStringLiteral("k"));
    t.cancel();
    t._write_index_cache(index, {}, {});
    EXPECT_EQ(read_bytes(epg_index_cache_path(guide)), QByteArray("earlier"));

    Exposed gone(dir.filePath(QStringLiteral("missing/k.xml")), QStringLiteral("k"));
    EXPECT_NO_THROW(gone._write_index_cache(index, {}, {}));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));

    Exposed ok(guide, QStringLiteral("k"));
    ok._write_index_cache(index, {}, {});
    EXPECT_EQ(
        read_bytes(epg_index_cache_path(guide)),
        QByteArray(R"({"index":{"a":[[1.0,2.0,"t","t"]]},"channel_names":{},"channel_logos":{}})"));
}

TEST(EPGIndexThread, DestroyedWhileRunningWaitsForItsJob) {
    QTemporaryDir dir;
    const QString guide = dir.filePath(QStringLiteral("big.xml"));
    QByteArray xml = "<tv>";
    for (int i = 0; i < 200000; ++i)
        xml += "<x/>";
    write_bytes(guide, xml + "</tv>");
    auto t = std::make_unique<EPGIndexThread>(guide, QStringLiteral("k"));
    int results = 0;
    QObject::connect(t.get(), &EPGIndexThread::resultReady, [&] { ++results; });
    t->start();
    t.reset(); // cancels, then waits
    QCoreApplication::processEvents();
    EXPECT_EQ(results, 0);
}

} // namespace
