// The buffer poll against real libmpv under the X server: a served transport stream whose
// timestamps start far from zero, as a live channel's do. The cache state comes as a map with
// its seekable ranges as maps, the cache timestamp is no length, and the labels show a cache of
// plausible seconds; a seek from the bar lands in the stream.
#include "controls/toolbar_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "support/fake_prompter.h"
#include "support/test_http_server.h"
#include "support/test_media.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "support/x_server.h"
#include "video/mpv_widget.h"
#include "video/player_handle.h"

#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double STREAM_SECONDS = 30.0;

// Thirty seconds of small MPEG-TS whose clock starts at 10000 s.
QString live_like_stream() {
    return test_media::make(u"buffer_live_like.ts"_s,
                            {u"-f"_s, u"lavfi"_s, u"-i"_s,
                             u"testsrc2=size=160x120:rate=10:duration=30"_s, u"-c:v"_s,
                             u"mpeg2video"_s, u"-g"_s, u"10"_s, u"-q:v"_s, u"8"_s,
                             u"-output_ts_offset"_s, u"10000"_s, u"-f"_s, u"mpegts"_s});
}

std::optional<QVariant> read(MainWindow& w, const QString& name) {
    try {
        return w.videoWidget->player()->get_property(name);
    } catch (...) {
        return std::nullopt;
    }
}

TEST(BufferMpv, ThePollReadsLibmpvsShapesAndShowsPlausibleSeconds) {
    SKIP_OR_FAIL_IN_CI(x_server::missing_xcb());
    QDir(get_config_dir()).removeRecursively();
    FakePrompter prompts;
    FakePrompter::Installed installed(prompts);
    TestHttpServer server;
    ASSERT_TRUE(server.running());
    server.set_route(u"/live/ann/pw/7.ts"_s, {{"body_file", live_like_stream().toStdString()}});

    auto w = std::make_unique<MainWindow>();
    ASSERT_TRUE(show_with_player(*w, u"buffer poll test"_s, QRect(120, 120, 960, 540)));
    w->_play_single_source(server.url(u"/live/ann/pw/7.ts"_s), u"Live"_s);
    ASSERT_TRUE(wait_until([&] { return w->videoWidget->playback_started.load(); }, 15000));

    // The window's own 500 ms poll.
    ToolbarState& t = *w->_toolbar;
    // Until the cache has filled its ten seconds, however slowly that goes: the seek has a
    // middle to go to.
    ASSERT_TRUE(wait_until(
        [&] {
            const auto& ranges = t._buffer_seekable_ranges;
            return t._buffer_cache_seconds && !ranges.empty() && ranges.back().second > 9.0;
        },
        30000));

    // A seek from the bar into the middle of the stream, by the ranges as for a live stream.
    t._buffer_duration = 0.0;
    ASSERT_TRUE(w->_buffer_bar_can_seek());
    w->_buffer_bar_seek_at_ratio(0.5);
    const double target = t._buffer_play_pos;
    EXPECT_GT(target, 5.0);
    ASSERT_TRUE(wait_until(
        [&] {
            const auto pos = read(*w, u"time-pos"_s);
            return pos && std::abs(pos->toDouble() - target) < 2.0;
        },
        10000))
        << "target " << target;

    // libmpv's shapes: a map, ranges as maps of start and end.
    const auto state = read(*w, u"demuxer-cache-state"_s);
    ASSERT_TRUE(state);
    ASSERT_EQ(state->metaType().id(), QMetaType::QVariantMap);
    const QVariantMap m = state->toMap();
    EXPECT_TRUE(m.contains(u"cache-end"_s));
    EXPECT_TRUE(m.contains(u"reader-pts"_s));
    const QVariantList ranges = m.value(u"seekable-ranges"_s).toList();
    ASSERT_FALSE(ranges.isEmpty());
    ASSERT_EQ(ranges[0].metaType().id(), QMetaType::QVariantMap);
    EXPECT_TRUE(ranges[0].toMap().contains(u"start"_s));
    EXPECT_TRUE(ranges[0].toMap().contains(u"end"_s));

    // What the window makes of it: seconds ahead of the reader, never the cache's timestamp,
    // which stands about a position's worth further on.
    // The poll takes what the player last reported, which may still be from before the seek:
    // polled again until that report and a direct reading agree (a timestamp never does).
    double pos = -1.0;
    double cache = -1.0;
    std::optional<QVariant> cache_time;
    const auto agree = [&] {
        w->_poll_buffer_info();
        pos = read(*w, u"time-pos"_s).value_or(QVariant(-1.0)).toDouble();
        cache = t._buffer_cache_seconds.value_or(-1.0);
        cache_time = read(*w, u"demuxer-cache-time"_s);
        return cache >= 0.0 && cache <= STREAM_SECONDS - pos + 1.5 &&
               (!cache_time || (cache <= cache_time->toDouble() - pos + 1.5 &&
                                cache_time->toDouble() > cache + 4.0));
    };
    wait_until(agree, 5000);
    ASSERT_GT(pos, 5.0);
    ASSERT_TRUE(t._buffer_cache_seconds);
    EXPECT_GE(cache, 0.0);
    EXPECT_LE(cache, STREAM_SECONDS - pos + 1.5);
    if (cache_time) {
        // The reader may run ahead of the picture, never the cache beyond its end.
        EXPECT_LE(cache, cache_time->toDouble() - pos + 1.5);
        EXPECT_GT(cache_time->toDouble(), cache + 4.0);
    }
    const QRegularExpression label(u"^Cache: (\\d+)s$"_s);
    const auto match = label.match(w->buffer_cache_label->text());
    ASSERT_TRUE(match.hasMatch()) << w->buffer_cache_label->text().toStdString();
    EXPECT_LE(match.captured(1).toInt(), int(STREAM_SECONDS - pos) + 2);
    for (const auto& [start, end] : t._buffer_seekable_ranges) {
        EXPECT_LE(start, end);
        EXPECT_LE(end, STREAM_SECONDS + 1.0);
    }
    w.reset();
}

} // namespace
