// The stream report: value formats, the fallback chains of the gathering with a fake player,
// the document's escaping, and a report of a generated file read by real libmpv.
#include "base/pysem.h"
#include "dialogs/stream_report.h"
#include "support/test_media.h"
#include "support/wait_until.h"
#include "video/fake_player.h"
#include "video/mpv_player.h"

#include <QColor>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using namespace stream_report;
using V = QVariant;

const QString NA = QStringLiteral("N/A");

QVariantMap map(std::initializer_list<std::pair<const char*, QVariant>> items) {
    QVariantMap m;
    for (const auto& [k, v] : items)
        m.insert(QString::fromLatin1(k), v);
    return m;
}

QString S(const char* s) {
    return QString::fromUtf8(s);
}

TEST(StreamReport, UsableValuesAndTextForms) {
    for (const V& v :
         {V(), V(false), V(0), V(0.0), V(QString()), V(QVariantList()), V(QVariantMap())})
        EXPECT_FALSE(py_truth(v)) << v.typeName();
    for (const V& v : {V(true), V(1), V(-0.5), V(S("x")), V(QVariantList{1}), V(map({{"a", 1}}))})
        EXPECT_TRUE(py_truth(v)) << v.typeName();
    EXPECT_EQ(text_form(V(8.0)), S("8.0"));
    EXPECT_EQ(text_form(V(1.3333)), S("1.3333"));
    EXPECT_EQ(text_form(V(qint64(1920))), S("1920"));
    EXPECT_EQ(text_form(V(S("16:9"))), S("16:9"));
}

TEST(StreamReport, DimensionsAspectBitrateAndSampleRate) {
    EXPECT_EQ(fmt_dim(1920, 1080, NA), S("1920x1080"));
    EXPECT_EQ(fmt_dim(1920.7, 1080, NA), S("1920x1080"));
    EXPECT_EQ(fmt_dim(QString(), 1080, NA), NA);
    EXPECT_EQ(fmt_dim(1920, V(), NA), NA);
    // A size no integer holds is no size.
    EXPECT_EQ(fmt_dim(1e62, 1080, NA), NA);
    EXPECT_EQ(fmt_dim(1920, -1e300, NA), NA);

    const struct {
        V val, w, h;
        const char* shown;
    } aspects[] = {
        {QString(), 1920, 1080, "1.78"}, {1.3333, V(), V(), "1.33"},
        {QString(), V(), V(), "N/A"},    {QString(), 1920, S("0"), "N/A"},
        {S("16:9"), 1920, 1080, "16:9"},
    };
    for (const auto& c : aspects)
        EXPECT_EQ(fmt_aspect(c.val, c.w, c.h, NA), S(c.shown)) << c.shown;

    // Rounding to nearest with ties to even; the Mbps test is made before rounding.
    const std::pair<V, const char*> rates[] = {
        {V(), "N/A"},          {QString(), "N/A"},     {0, "N/A"},
        {0.0, "N/A"},          {128000, "128 kbps"},   {999499, "999 kbps"},
        {999500, "1000 kbps"}, {1000000, "1.00 Mbps"}, {5500000, "5.50 Mbps"},
        {3500, "4 kbps"},      {2500, "2 kbps"},       {S("5000"), "5 kbps"},
        {S("0"), "0 kbps"},    {S("abc"), "abc"},
    };
    for (const auto& [val, shown] : rates)
        EXPECT_EQ(fmt_bitrate(val, NA), S(shown)) << shown;

    EXPECT_EQ(sample_rate_text(48000, NA), S("48.0 KHz"));
    EXPECT_EQ(sample_rate_text(44100, NA), S("44.1 KHz"));
    EXPECT_EQ(sample_rate_text(0, NA), NA);
    EXPECT_EQ(sample_rate_text(QString(), NA), NA);
    EXPECT_EQ(sample_rate_text(S("48000"), NA), S("48000"));
}

TEST(StreamReport, TrackListsPicksAndPixelFormats) {
    const QVariantList tracks = {
        map({{"type", S("video")}, {"id", 1}}),
        map({{"type", S("audio")}, {"id", 1}, {"title", S("English")}, {"lang", S("eng")}}),
        map({{"type", S("audio")}, {"id", 2}, {"lang", S("deu")}}),
        map({{"type", S("audio")}, {"id", 3}}),
        map({{"type", S("Audio")}, {"id", 4}, {"title", S("Capital")}}),
        map({{"type", S("sub")}, {"id", 1}, {"codec", S("subrip")}}),
        map({{"type", S("sub")}, {"id", 2}, {"codec", S("ass")}}),
    };
    EXPECT_EQ(format_track_list(tracks, S("audio")), S("English / eng, deu, Audio 3"));
    EXPECT_EQ(format_track_list({}, S("sub")), S("None"));
    EXPECT_EQ(pick_track(tracks, S("audio"), S("2")).value(S("lang")), S("deu"));
    EXPECT_EQ(pick_track(tracks, S("audio"), S("no")).value(S("title")), S("English"));
    EXPECT_EQ(pick_track(tracks, S("sub"), QString()).value(S("codec")), S("subrip"));
    EXPECT_TRUE(pick_track(tracks, S("video"), S("9")).value(S("id")) == 1);
    EXPECT_TRUE(pick_track({}, S("video"), S("1")).isEmpty());

    const std::pair<V, std::optional<int>> formats[] = {
        {S("NV12"), 12},        {S("vaapi"), 12},   {S("gbrp"), 8},
        {S("p010le"), 24},      {S("yuv422p"), 16}, {S("rgba"), 32},
        {S("yuv420p10le"), {}}, {QString(), {}},    {V(), {}},
    };
    for (const auto& [name, bpp] : formats)
        EXPECT_EQ(estimate_bpp_from_pixfmt(name), bpp) << name.toString().toStdString();
}

class Gather : public ::testing::Test {
protected:
    void prop(const char* name, const QVariant& v) { fake.properties.insert(S(name), v); }
    FakePlayer fake;
};

TEST_F(Gather, ChainsTakeTheFirstUsableSource) {
    prop("track-list", QVariantList{map({{"type", S("video")},
                                         {"id", 1},
                                         {"codec", S("track-codec")},
                                         {"demux-w", 1280},
                                         {"demux-h", 720},
                                         {"bit-depth", 10}}),
                                    map({{"type", S("sub")}, {"id", 1}, {"default-track", true}})});
    prop("vid", 1);
    prop("video-params", map({{"w", 0}, {"codec", S("h264")}, {"pixelformat", S("yuv420p")}}));
    prop("video-bitrate", 0);
    prop("demuxer-bitrate", 4000000);
    prop("path", S("http://alice:pw@host/live/bob/secret/1.ts"));
    const Values v = gather(&fake, std::nullopt);
    EXPECT_EQ(v.url.toString(), S("http://alice:pw@host/live/bob/secret/1.ts"));
    EXPECT_EQ(v.v_codec.toString(), S("h264")); // the parameter map before the track
    EXPECT_EQ(v.v_w.toInt(), 1280);             // 0 is no value: the track's demux-w
    EXPECT_EQ(v.v_bpp.toInt(), 10);             // a bit depth taken as it is
    EXPECT_EQ(v.v_bitrate.toInt(), 4000000);    // the demuxer's figure ends the chain
    EXPECT_EQ(v.a_bitrate.toInt(), 4000000);
    EXPECT_EQ(v.a_codec.toString(), NA);             // no codec anywhere
    EXPECT_EQ(v.a_samplerate.toString(), QString()); // empty text, not N/A
    EXPECT_TRUE(v.s_default);                        // default-track alone
    EXPECT_EQ(v.current_sid, QString());

    // A current URL wins over `path`; an engine error on one id empties all three.
    fake.failing_reads.insert(S("aid"));
    const Values w = gather(&fake, S("http://other/x.ts"));
    EXPECT_EQ(w.url.toString(), S("http://other/x.ts"));
    EXPECT_EQ(w.current_vid, QString());

    // The estimate from hw-pixelformat when no key gives the bits per pixel.
    prop("track-list", QVariantList());
    prop("video-params", map({{"hw-pixelformat", S("vaapi")}, {"pixelformat", S("yuv420p10le")}}));
    EXPECT_EQ(gather(&fake, std::nullopt).v_bpp.toInt(), 12);
    prop("video-params", map({{"pixelformat", S("yuv420p10le")}}));
    EXPECT_EQ(gather(&fake, std::nullopt).v_bpp.toString(), QString());

    // A track list of the wrong kind stops the rendering.
    prop("track-list", S("junk"));
    EXPECT_THROW(gather(&fake, std::nullopt), std::runtime_error);
}

TEST_F(Gather, DocumentEscapesTheStreamsWordsAndMasksTheUrl) {
    EXPECT_EQ(build_html(nullptr, S("http://x"), colours_for({}, S("light"))),
              S("<h3>No active stream</h3><p>Select a cell with an active stream.</p>"));

    prop("track-list", QVariantList{map({{"type", S("audio")},
                                         {"id", 1},
                                         {"title", S("<b>Loud</b> & clear")},
                                         {"codec", S("aac")}})});
    const Colours dark = colours_for(theme::palette_for(S("dark")), S("dark"));
    const QString html =
        build_html(&fake, S("http://alice:pa55@host/live/bob/s3cret/1.ts?a=<i>"), dark);
    EXPECT_TRUE(html.contains(S("&lt;b&gt;Loud&lt;/b&gt; &amp; clear"))) << html.toStdString();
    EXPECT_FALSE(html.contains(S("<b>Loud</b>")));
    EXPECT_FALSE(html.contains(S("pa55")));
    EXPECT_FALSE(html.contains(S("s3cret")));
    EXPECT_FALSE(html.contains(S("<i>")));
    EXPECT_TRUE(html.contains(S("background:#2f333b")));
    EXPECT_TRUE(
        html.contains(S("<span style='color:#30b44a; font-weight:700;'>Video</span><br><br>")));
    EXPECT_TRUE(html.contains(S("<b>All Audio Tracks</b><br>&lt;b&gt;Loud")));
    EXPECT_TRUE(html.contains(S("<b>Tracks</b><br>None<br><br>")));
    EXPECT_TRUE(html.contains(S("<b>Default</b><br>No<br><br>")));
    EXPECT_TRUE(html.startsWith(S("<h3 style='margin-bottom:6px;'>Stream Information</h3>")));

    // On white the green and the accent headings are darkened until they read; their hues stay.
    const Colours light = colours_for({}, S("light"));
    EXPECT_EQ(light.code_bg, S("#eef2f7"));
    EXPECT_EQ(light.pal.value(S("accent")), S("#2b7cff"));
    for (const auto& [heading, hue_of] : {std::pair{light.subhead_color, S("#238c2e")},
                                          std::pair{light.heading_color, S("#2b7cff")}}) {
        EXPECT_NEAR(QColor(heading).hue(), QColor(hue_of).hue(), 3) << heading.toStdString();
        EXPECT_GE(theme::contrast_ratio(heading, S("#ffffff")), 4.5) << heading.toStdString();
    }
    const QString light_html = build_html(&fake, S("http://host/1.ts"), light);
    EXPECT_TRUE(light_html.contains(S("<span style='color:") + light.heading_color +
                                    S("; font-weight:700;'>URL</span>")));
    EXPECT_TRUE(light_html.contains(S("<span style='color:") + light.subhead_color +
                                    S("; font-weight:700;'>Audio</span>")));
}

TEST_F(Gather, PropertyReaderFallsBackToItsDefault) {
    EXPECT_EQ(mpv_prop(nullptr, S("video-params"), QVariantMap()), V(QVariantMap()));
    prop("video-params", map({{"w", 5}}));
    EXPECT_EQ(mpv_prop(&fake, S("video_params")), mpv_prop(&fake, S("video-params")));
    prop("mute", false);
    EXPECT_EQ(mpv_prop(&fake, S("mute"), S("default")), V(false)); // a value, not the default
    fake.failing_reads.insert(S("volume"));
    EXPECT_EQ(mpv_prop(&fake, S("volume"), 7), V(7));
    EXPECT_EQ(mpv_prop(&fake, S("absent"), 7), V(7));
}

// A generated Matroska file with known codecs, size and tracks, read by real libmpv.
TEST(StreamReportMpv, ReportOfAGeneratedFileShowsItsValues) {
    auto p = MpvPlayer::create({{S("vo"), S("null")},
                                {S("ao"), S("null")},
                                {S("keep-open"), S("yes")},
                                {S("pause"), S("yes")}});
    ASSERT_TRUE(p);
    const QString file = test_media::matroska();
    p->command({S("loadfile"), file, S("replace")});
    ASSERT_TRUE(wait_until(
        [&] {
            const Values v = gather(p.get(), file);
            // The decoder's aspect arrives after the container's values.
            return v.v_w.toInt() == 320 && py_truth(v.a_samplerate) &&
                   fmt_aspect(v.v_aspect, v.v_w, v.v_h, NA).startsWith(S("1.33"));
        },
        10000));
    const Values v = gather(p.get(), file);
    EXPECT_EQ(fmt_dim(v.v_w, v.v_h, NA), S("320x240"));
    EXPECT_EQ(v.v_codec.toString(), S("mpeg2video"));
    const QString html = document(v, colours_for({}, S("light")));
    EXPECT_TRUE(html.contains(S("<b>Dimensions</b><br>320x240"))) << html.toStdString();
    EXPECT_TRUE(html.contains(S("<b>Aspect</b><br>1.33")));
    EXPECT_TRUE(html.contains(S("English Stereo / eng, Commentaire / fra"))) << html.toStdString();
    EXPECT_TRUE(html.contains(S("<b>Tracks</b><br>eng<br><br>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(S("KHz")));
    p->terminate();
}

} // namespace
