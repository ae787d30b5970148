// Resume positions with a real player under the X server: a served film is watched up to a
// position, stopped, opened again and resumed there.
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "playback/resume_state.h"
#include "support/fake_prompter.h"
#include "support/test_http_server.h"
#include "support/test_media.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "support/x_server.h"
#include "video/mpv_widget.h"
#include "xtream/xtream_state.h"

#include <QDir>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using json = nlohmann::ordered_json;

QString Q(const char* text) {
    return QString::fromUtf8(text);
}

// One minute of small Matroska video with a key frame every second, so that seeks land fast.
QString film() {
    // At rate=10, "-g 10" puts a key frame on every tenth frame, one per second. The 60 s length
    // leaves room to skip to 20 s, stop, resume and play on without reaching the end.
    return test_media::make(
        Q("resume_film_60s.mkv"),
        {Q("-f"), Q("lavfi"), Q("-i"), Q("testsrc2=size=160x120:rate=10:duration=60"), Q("-c:v"),
         Q("mpeg2video"), Q("-g"), Q("10"), Q("-q:v"), Q("8"), Q("-f"), Q("matroska")});
}

// Reads the in-memory map, not the configuration. A missing key, an entry that is no object and an
// entry without "position" all give -1, which fails every ">=" wait below instead of throwing.
double stored_position(const MainWindow& w, const QString& key) {
    const auto it = w._resume->resume_positions.find(key.toStdString());
    if (it == w._resume->resume_positions.end() || !it->is_object())
        return -1;
    return it->value("position", -1.0);
}

// Gives -1 both when the property has no value and when reading it throws, so a wait can poll this
// while the player is still loading.
double time_pos(const MainWindow& w) {
    try {
        const auto v = w.videoWidget->player()->get_property(Q("time-pos"));
        return v ? v->toDouble() : -1;
    } catch (...) {
        return -1;
    }
}

class ResumeMedia : public WindowTest {};

TEST_F(ResumeMedia, StopAtAPositionAndResumeThere) {
    SKIP_OR_FAIL_IN_CI(x_server::missing_xcb());
    TestHttpServer server;
    ASSERT_TRUE(server.running());
    server.set_route(Q("/movie/ann/pw/42.mkv"), {{"body_file", film().toStdString()}});
    const QString url = server.url(Q("/movie/ann/pw/42.mkv"));

    open_window();
    w->setWindowTitle(Q("resume media test"));
    w->setGeometry(100, 100, 960, 540);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // Must come before the key is asked for: server and username are part of a movie's resume key.
    w->_xtream->xtream_account =
        json{{"server", server.base_url().toStdString()}, {"username", "ann"}};
    w->videoWidget->position_emit_interval = 0.3;
    const auto key = w->_resume_key_for_movie(42);
    ASSERT_TRUE(key.has_value());

    // First viewing: nothing stored, no question; the viewer skips ahead to 20 s.
    w->_play_single_source(url, Q("Film"), Q("Film"), key);
    EXPECT_EQ(prompts.count(Q("question")), 0);
    ASSERT_TRUE(wait_until([&] { return w->videoWidget->playback_started.load(); }, 15000));
    w->videoWidget->player()->command({Q("seek"), Q("20"), Q("absolute"), Q("exact")});
    // The extra half second past the seek target shows that playback ran on from 20 s and that a
    // later report was stored.
    ASSERT_TRUE(wait_until([&] { return stored_position(*w, *key) >= 20.5; }, 15000))
        << "stored: " << stored_position(*w, *key);
    w->_stop_playback();
    // Read after the stop, so a position written while stopping is included.
    const double stopped_at = stored_position(*w, *key);
    EXPECT_LT(stopped_at, 40);
    EXPECT_TRUE(w->config["resumePositions"].contains(key->toStdString()))
        << "handed to the configuration store";
    EXPECT_NEAR(w->_resume->resume_positions[key->toStdString()].value("duration", 0.0), 60.0, 1.0);

    // Opened again: asked, answered Yes, and playback continues near the stopped position.
    prompts.question_answers = {QMessageBox::Yes};
    w->_play_single_source(url, Q("Film"), Q("Film"), key);
    // The count covers both viewings; the first one asked nothing, so this is the second's only
    // question.
    ASSERT_EQ(prompts.count(Q("question")), 1);
    // The prefix matches 0:20 to 0:29, so a stop at 20.7 s passes.
    EXPECT_TRUE(prompts.last(Q("question"))->text.startsWith(Q("Resume from 0:2")))
        << prompts.last(Q("question"))->text.toStdString();
    EXPECT_TRUE(prompts.last(Q("question"))->text.endsWith(Q("(Total 1:00)")));
    ASSERT_EQ(w->_resume->pending_seek_position, stopped_at);
    // Reports from before the seek never replace the stored place; later ones move it on.
    double lowest = stored_position(*w, *key);
    // Samples the stored place on each poll of the three waits. A drop to an early report such as
    // 0.4, or a vanished entry (-1), stays in the minimum even if later reports raise the position
    // again.
    const auto watch = [&] { lowest = std::min(lowest, stored_position(*w, *key)); };
    ASSERT_TRUE(wait_until(
        [&] {
            watch();
            return w->videoWidget->playback_started.load();
        },
        15000));
    ASSERT_TRUE(wait_until(
        [&] {
            watch();
            // A start from the beginning would still be near 0 here; with a stop at 20.7 s the
            // player must reach 19.7 s.
            return time_pos(*w) >= stopped_at - 1.0;
        },
        15000))
        << "time-pos " << time_pos(*w);
    EXPECT_FALSE(w->_resume->pending_seek_position.has_value()) << "consumed by the seek";
    ASSERT_TRUE(wait_until(
        [&] {
            watch();
            // Passing the old place by a second proves that reports are stored again after the
            // resume, not merely held back.
            return stored_position(*w, *key) >= stopped_at + 1.0;
        },
        15000));
    EXPECT_GE(lowest, stopped_at - 0.01);
    w->_stop_playback();
    w->close();
}

} // namespace
