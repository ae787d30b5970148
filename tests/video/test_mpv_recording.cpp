// Recording a served live stream with real libmpv inside a real player widget under the X
// server.
#include "support/queued_spy.h"
#include "support/spy_wait.h"
#include "support/test_http_server.h"
#include "support/test_media.h"
#include "support/wait_until.h"
#include "video/mpv_widget.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Gives a test its own player in a shown window. The layout and the widget are children of
// `window`, so Qt deletes them with it, and `widget` is a plain pointer that must not be used or
// deleted after that.
struct PlayerWindow {
    PlayerWindow() {
        window = std::make_unique<QWidget>();
        window->setGeometry(1560, 800, 320, 240);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        widget = new MPVWidget(window.get());
        layout->addWidget(widget);
        // Set before any test calls play, so no playback needs a sound device.
        widget->player()->set_property(QStringLiteral("ao"), QStringLiteral("null"));
        window->show();
        // EXPECT, because gtest's ASSERT macros return from the function and cannot be used in a
        // constructor. A window that is not exposed is recorded as a failure, but the test body
        // still runs.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    std::unique_ptr<QWidget> window;
    MPVWidget* widget = nullptr;
};

// Zero for a file that does not exist yet, so callers can poll a path before the recorder creates
// it. A new QFileInfo per call avoids a cached size.
qint64 size_of(const QString& path) {
    return QFileInfo(path).size();
}

// The server is shared by the whole suite, while gtest builds a new fixture for each test, so
// `dir` starts out empty every time.
class RecordingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = new TestHttpServer();
        // A live stream: the clip again and again, paced to about its own rate.
        server->set_route(QStringLiteral("/live.ts"),
                          {{"body_file", test_media::mpegts().toStdString()},
                           {"never_end", true},
                           {"chunk_size", 32768},
                           {"chunk_delay", 0.1},
                           {"headers", {{"Content-Type", "video/mp2t"}}}});
        // The same clip under a second URL, so that a test can switch streams without depending on
        // different content.
        server->set_route(QStringLiteral("/other.ts"),
                          {{"body_file", test_media::mpegts().toStdString()},
                           {"never_end", true},
                           {"chunk_size", 32768},
                           {"chunk_delay", 0.1},
                           {"headers", {{"Content-Type", "video/mp2t"}}}});
    }
    static void TearDownTestSuite() {
        // The routes never end by themselves, so their responses are released before the server is
        // destroyed.
        server->release_stalls();
        delete server;
        server = nullptr;
    }
    static TestHttpServer* server;
    QTemporaryDir dir;
};
TestHttpServer* RecordingTest::server = nullptr;

TEST_F(RecordingTest, DeferredRecordingWritesAGrowingPlayableFileUntilStopped) {
    PlayerWindow w;
    QSignalSpy playback(w.widget, &MPVWidget::playbackStarted);
    QueuedSpy started(w.widget, &MPVWidget::recordingStarted);
    QueuedSpy stopped(w.widget, &MPVWidget::recordingStopped);
    QueuedSpy failed(w.widget, &MPVWidget::recordingFailed);
    // Nothing here creates the "recordings" folder, so the test also needs the player to make it.
    const QString path = dir.filePath(QStringLiteral("recordings/live.ts"));
    w.widget->play(server->url(QStringLiteral("/live.ts")), path);
    EXPECT_EQ(started.count(), 0); // not before the start is confirmed
    ASSERT_TRUE(wait_for_records(playback, 1, 10000));
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(started[0][0].toString(), path);
    EXPECT_TRUE(w.widget->recording_active);

    ASSERT_TRUE(wait_until([&] { return size_of(path) > 0; }, 8000)) << "nothing written";
    const qint64 first = size_of(path);
    // Growth is measured from a non-empty file: if `first` is 4096, the size must pass 24096,
    // which a header alone would not reach.
    ASSERT_TRUE(wait_until([&] { return size_of(path) > first + 20000; }, 8000)) << "not growing";

    // An empty optional stops the recording. The stop must be reported by the time the call
    // returns, as the next check does not wait.
    EXPECT_TRUE(w.widget->set_record_path(std::nullopt));
    EXPECT_EQ(stopped.count(), 1);
    // Late writes get 400 ms to land before the size is taken; the file must then keep that size
    // for another 800 ms.
    QTest::qWait(400);
    const qint64 closed = size_of(path);
    QTest::qWait(800);
    EXPECT_EQ(size_of(path), closed) << "still written after the stop";
    EXPECT_GT(test_media::video_packets(path), 10) << "not a playable recording";
    EXPECT_EQ(failed.count(), 0);
}

TEST_F(RecordingTest, NewPlayStopsTheOldRecordingFirst) {
    PlayerWindow w;
    QSignalSpy playback(w.widget, &MPVWidget::playbackStarted);
    QueuedSpy started(w.widget, &MPVWidget::recordingStarted);
    QueuedSpy stopped(w.widget, &MPVWidget::recordingStopped);
    const QString first = dir.filePath(QStringLiteral("first.ts"));
    const QString second = dir.filePath(QStringLiteral("second.ts"));
    w.widget->play(server->url(QStringLiteral("/live.ts")), first);
    ASSERT_TRUE(wait_for_records(playback, 1, 10000));
    ASSERT_TRUE(wait_until([&] { return size_of(first) > 0; }, 8000));

    // The spy keeps counting across plays, so the second start is awaited relative to this: with
    // one start so far, the wait is for two.
    const qsizetype starts = playback.count();
    w.widget->play(server->url(QStringLiteral("/other.ts")), second);
    EXPECT_EQ(stopped.count(), 1); // within play, before the new URL loads
    EXPECT_FALSE(w.widget->recording_active);
    QTest::qWait(300);
    const qint64 closed = size_of(first);
    ASSERT_TRUE(wait_for_records(playback, starts + 1, 10000));
    ASSERT_EQ(started.count(), 2);
    EXPECT_EQ(started[1][0].toString(), second);
    ASSERT_TRUE(wait_until([&] { return size_of(second) > 20000; }, 8000));
    // Compared only after the new file has passed 20000 bytes, which gives a recorder still
    // attached to the old file time to show itself.
    EXPECT_EQ(size_of(first), closed) << "the old file kept growing";
    EXPECT_GT(test_media::video_packets(first), 0);
    w.widget->set_record_path(std::nullopt);
}

// Failures are never reported as a running recording.
TEST_F(RecordingTest, UnwritablePlacesAndRefusedFormatsAreFailures) {
    PlayerWindow w;
    QSignalSpy playback(w.widget, &MPVWidget::playbackStarted);
    w.widget->play(server->url(QStringLiteral("/live.ts")));
    ASSERT_TRUE(wait_for_records(playback, 1, 10000));
    // These spies are made once plain playback runs, so they count only what the set_record_path
    // calls below cause.
    QueuedSpy started(w.widget, &MPVWidget::recordingStarted);
    QueuedSpy stopped(w.widget, &MPVWidget::recordingStopped);
    QueuedSpy failed(w.widget, &MPVWidget::recordingFailed);

    // A folder that cannot be made: a regular file stands in its way.
    const QString blocker = dir.filePath(QStringLiteral("plain-file"));
    // The temporary QFile closes at the end of the statement and leaves an empty regular file
    // behind.
    QFile(blocker).open(QIODevice::WriteOnly);
    EXPECT_FALSE(w.widget->set_record_path(blocker + QStringLiteral("/rec/live.ts")));
    EXPECT_EQ(started.count(), 0);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_FALSE(w.widget->recording_active);

    // libmpv's recorder refuses a file type it cannot write; it says so on its own thread.
    const QString odd = dir.filePath(QStringLiteral("live.notaformat"));
    // The result is not checked, since the refusal may arrive after the call has returned.
    w.widget->set_record_path(odd);
    // The count is cumulative: one failure from the blocked folder, one from this format.
    ASSERT_TRUE(wait_until([&] { return failed.count() == 2; }, 8000));
    EXPECT_EQ(failed[1][0].toString(), odd);
    EXPECT_FALSE(w.widget->recording_active);
    EXPECT_EQ(w.widget->current_record_path.get(), std::nullopt);
    // Holds for 0 and 0 as well as for 1 and 1, so the refusal may come before or after the start
    // is announced.
    EXPECT_EQ(started.count(), stopped.count()); // whatever was announced was taken back

    // The player still records a good file afterwards.
    const QString good = dir.filePath(QStringLiteral("good.ts"));
    EXPECT_TRUE(w.widget->set_record_path(good));
    ASSERT_TRUE(wait_until([&] { return size_of(good) > 0; }, 8000));
    // Leaves time for a late refusal to arrive before checking that the recording is still active
    // and the failures are still two.
    QTest::qWait(300);
    EXPECT_TRUE(w.widget->recording_active);
    EXPECT_EQ(failed.count(), 2);
    w.widget->set_record_path(std::nullopt);
}

} // namespace
