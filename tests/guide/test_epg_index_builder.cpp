/*
 * Feeds small XMLTV guides to build_epg_index and checks the index that comes back. Most tests
 * pass their XML to build, which writes it to a temporary file, runs the builder with the common
 * cut-off and returns the data; tests of errors and cancellation call the builder directly. The
 * result has three ordered maps: programme lists by lower-case key, and channel names and logos by
 * channel. The outcomes differ in kind: data on success, nullopt when cancelled, an EpgIndexError
 * when the guide cannot be read.
 */
#include "guide/epg_index.h"
#include "guide/epg_index_builder.h"
#include "guide_test_util.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// 2024-01-14 00:00 UTC, the cut-off of these tests.
constexpr double CUTOFF = 1705190400.0;
// Seconds in an hour, so that 11:30 can be written as day + 11.5 * H.
constexpr double H = 3600;

// A guide on disk for as long as the object lives; QTemporaryDir removes the folder with it. dir_
// must stay declared before path_, because path_ is initialised from it.
class GuideFile {
public:
    explicit GuideFile(const QByteArray& xml) : path_(dir_.filePath(QStringLiteral("g.xml"))) {
        write_bytes(path_, xml);
    }
    const QString& path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};

// The guide file is gone by the time the caller sees the data, so the index has to stand without
// it. A null pauses means that nobody counts. A nullopt is recorded as a failure and replaced by
// an empty index; an exception passes through to gtest.
EpgIndexData build(const QByteArray& xml, int* pauses = nullptr) {
    GuideFile f(xml);
    EpgBuildOptions o;
    o.cutoff = CUTOFF;
    o.pause = [pauses] {
        if (pauses)
            ++*pauses;
    };
    auto r = build_epg_index(f.path(), o);
    EXPECT_TRUE(r.has_value());
    return r ? std::move(*r) : EpgIndexData{};
}

QStringList keys_of(const EpgIndex& index) {
    QStringList keys;
    for (const auto& item : index)
        keys << item.first;
    return keys;
}

// The reference points into d, or to the static empty list when the key is absent, so d must
// outlive it. With the empty list a wrong key shows up as a failed size check instead of a null
// dereference. The two stars go through the map's pointer and then the shared pointer.
const EpgProgrammeList& list_of(const EpgIndexData& d, const char* key) {
    static const EpgProgrammeList empty;
    const EpgProgrammeListPtr* p = d.index.find(QString::fromUtf8(key));
    return p ? **p : empty;
}

// Written the way public grabbers write guides.
const QByteArray GRABBER_GUIDE = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE tv SYSTEM "xmltv.dtd">
<tv source-info-name="Example" generator-info-name="grab/1.0">
  <channel id="ABC">
    <display-name lang="en">One</display-name>
    <display-name lang="de">Two</display-name>
    <icon src="http://logo.example/abc.png" width="100"/>
  </channel>
  <channel id="news.example">
    <display-name lang="en"> News &amp; Weather </display-name>
    <display-name lang="en"></display-name>
    <icon src="  "/>
    <icon src=" http://logo.example/news.png "/>
    <url>http://news.example</url>
  </channel>
  <programme start="20240115140000 +0000" stop="20240115150000 +0000" channel="news.example">
    <title lang="en">Later &lt;News&gt;</title>
    <desc lang="en"><![CDATA[Rock & roll <live>]]></desc>
    <category lang="en">News</category>
  </programme>
  <programme start="20240115120000 +0000" stop="20240115130000 +0000" channel=" news.example ">
    <title lang="en">Early</title>
    <credits><director>Someone</director></credits>
  </programme>
  <programme start="20240115130000 +0000" stop="20240115140000 +0000" channel="ABC">
    <title lang="en">Caf&#233; &#x1F600;</title>
    <sub-title lang="en">Part 1</sub-title>
    <desc lang="en">First &quot;quoted&quot;</desc>
  </programme>
  <programme start="20240115130000 +0000" stop="20240115133000 +0000" channel="ABC">
    <title></title>
  </programme>
  <programme start="20240115120000 +0000" stop="20240115130000 +0000" channel="orphan.id">
    <title>No channel element</title>
    <desc>  </desc>
  </programme>
</tv>
)";

TEST(EpgIndexBuilder, IndexesAGrabberGuide) {
    const EpgIndexData d = build(GRABBER_GUIDE);
    // The programmes set the key order, not the channel elements: ABC is declared first, but the
    // first programme belongs to news.example. Each id is followed by its display names, trimmed
    // and in lower case, and the empty display name gives no key.
    EXPECT_EQ(keys_of(d.index),
              (QStringList{QStringLiteral("news.example"), QStringLiteral("news & weather"),
                           QStringLiteral("abc"), QStringLiteral("one"), QStringLiteral("two"),
                           QStringLiteral("orphan.id")}));

    const EpgProgrammeList& news = list_of(d, "news.example");
    // The second programme has blanks around its channel id and still joins this list. Sorting by
    // start puts it first: noon comes before 14:00, whatever the file order.
    ASSERT_EQ(news.size(), 2u);
    // 1705320000 is 2024-01-15 12:00 UTC, and the stop is 3600 seconds later. There is no desc
    // element, so the title stands in for it.
    EXPECT_EQ(news[0], (EpgProgramme{1705320000.0, 1705323600.0, QStringLiteral("Early"),
                                     QStringLiteral("Early")}));
    EXPECT_EQ(news[1].title, QStringLiteral("Later <News>"));
    // Inside CDATA the ampersand and the angle brackets are plain text, so <live> is not taken for
    // an element.
    EXPECT_EQ(news[1].desc, QStringLiteral("Rock & roll <live>"));
    // The stored name keeps its capitals; lower case is for index keys.
    EXPECT_EQ(*d.channel_names.find(QStringLiteral("news.example")),
              QStringLiteral("News & Weather"));
    // The first icon has a blank src and is passed over; the next one is taken with its blanks
    // trimmed.
    EXPECT_EQ(*d.channel_logos.find(QStringLiteral("news.example")),
              QStringLiteral("http://logo.example/news.png"));

    // id and display names share one list
    const EpgProgrammeListPtr abc = *d.index.find(QStringLiteral("abc"));
    // Pointers are compared, not contents, since equal copies would pass a comparison by value.
    EXPECT_EQ(abc.get(), d.index.find(QStringLiteral("one"))->get());
    EXPECT_EQ(abc.get(), d.index.find(QStringLiteral("two"))->get());
    // lookup copes with surrounding blanks and capitals, where the find calls here give the key
    // exactly as stored.
    EXPECT_EQ(abc.get(), d.index.lookup(QStringLiteral(" TWO "))->get());
    ASSERT_EQ(abc->size(), 2u);
    // equal starts keep file order; an empty title falls back to the sub-title
    EXPECT_EQ(abc->at(0).title, QStringLiteral("Caf\u00e9 \U0001F600"));
    // The description comes from desc; the sub-title "Part 1" is not used because the title has
    // text.
    EXPECT_EQ(abc->at(0).desc, QStringLiteral("First \"quoted\""));
    // This programme has neither title nor sub-title, yet it is kept with empty texts. QString()
    // equals any empty string, so the check does not tell null from empty.
    EXPECT_EQ(abc->at(1).title, QString());
    EXPECT_EQ(abc->at(1).desc, QString());
    EXPECT_EQ(*d.channel_names.find(QStringLiteral("abc")), QStringLiteral("One"));
    EXPECT_EQ(*d.channel_logos.find(QStringLiteral("abc")),
              QStringLiteral("http://logo.example/abc.png"));

    // programmes without a channel element: the id alone, no name or logo
    EXPECT_EQ(list_of(d, "orphan.id").at(0).desc, QStringLiteral("No channel element"));
    EXPECT_FALSE(d.channel_names.contains(QStringLiteral("orphan.id")));
    // The two names belong to news.example and abc.
    EXPECT_EQ(d.channel_names.size(), 2);
}

// Every display-name key repeats its channel's programmes in the index file: one channel with
// thousands of names and programmes must not make that file grow with their square.
TEST(EpgIndexBuilder, AChannelKeepsAtMost32NameKeys) {
    QByteArray xml = "<tv><channel id=\"big\">";
    for (int i = 0; i < 6000; ++i)
        xml += "<display-name>N" + QByteArray::number(i) + "</display-name>";
    // Repeated names count once.
    xml += "<display-name>N0</display-name></channel>";
    // The starts run from 10:00:00 to 10:00:59 and then repeat: i = 61 gives 100001 again. Many
    // programmes therefore share a start, and all of them must survive.
    for (int i = 0; i < 6000; ++i)
        xml += "<programme channel=\"big\" start=\"20240115" + QByteArray::number(100000 + i % 60) +
               " +0000\" stop=\"20240116000000 "
               "+0000\"><title>T</title></programme>";
    xml += "</tv>";
    const EpgIndexData d = build(xml);
    QStringList expected{QStringLiteral("big")};
    // The first names in file order win, so with a limit of 32 the keys are big and n0 to n31, 33
    // in all.
    for (int i = 0; i < EPG_MAX_NAME_KEYS; ++i)
        expected << QStringLiteral("n%1").arg(i);
    EXPECT_EQ(keys_of(d.index), expected);
    // n31 is the last name kept under that limit. Its full list shows that the limit cuts keys,
    // not programmes.
    EXPECT_EQ(list_of(d, "n31").size(), 6000u);
    EXPECT_EQ(d.channel_names.find(QStringLiteral("big"))
                  ? *d.channel_names.find(QStringLiteral("big"))
                  : QString(),
              QStringLiteral("N0"));
    // The index file stays within a small multiple of the guide.
    EXPECT_LT(index_cache_json(d).size(), xml.size() * 40);
}

TEST(EpgIndexBuilder, TitleAndDescriptionRules) {
    const EpgIndexData d = build(R"(<tv>
<programme start="20240115010000 +0000" stop="20240115020000 +0000" channel="c">
  <title>  </title><sub-title>Sub only</sub-title></programme>
<programme start="20240115020000 +0000" stop="20240115030000 +0000" channel="c">
  <title>Title only</title></programme>
<programme start="20240115030000 +0000" stop="20240115040000 +0000" channel="c">
  <category>nothing</category></programme>
<programme start="20240115040000 +0000" stop="20240115050000 +0000" channel="c">
  <extra><title>Nested title</title><desc>Nested desc</desc></extra></programme>
<programme start="20240115050000 +0000" stop="20240115060000 +0000" channel="c">
  <title>Direct</title><extra><title>Nested</title></extra><short-desc>Short</short-desc></programme>
<programme start="20240115060000 +0000" stop="20240115070000 +0000" channel="c">
  <title>Text<b>after child</b></title></programme>
</tv>)");
    const EpgProgrammeList& c = list_of(d, "c");
    // The programmes start an hour apart in file order, so c[i] is the i-th programme of the XML.
    ASSERT_EQ(c.size(), 6u);
    auto pair = [&](size_t i) { return std::make_pair(c[i].title, c[i].desc); };
    // A title of blanks counts as empty. The sub-title becomes the title, and the title then fills
    // in for the description.
    EXPECT_EQ(pair(0), std::make_pair(QStringLiteral("Sub only"), QStringLiteral("Sub only")));
    EXPECT_EQ(pair(1), std::make_pair(QStringLiteral("Title only"), QStringLiteral("Title only")));
    // With no text to use, the programme still keeps its place in the list.
    EXPECT_EQ(pair(2), std::make_pair(QString(), QString()));
    // Without a direct title or desc, those inside another child element are used.
    EXPECT_EQ(pair(3),
              std::make_pair(QStringLiteral("Nested title"), QStringLiteral("Nested desc")));
    // The direct title is kept although a nested one follows it, and short-desc serves when there
    // is no desc.
    EXPECT_EQ(pair(4), std::make_pair(QStringLiteral("Direct"), QStringLiteral("Short")));
    // Text counts up to the first child element: "after child", inside the b element, is left out.
    EXPECT_EQ(pair(5), std::make_pair(QStringLiteral("Text"), QStringLiteral("Text")));
}

TEST(EpgIndexBuilder, CutoffAndDroppedProgrammes) {
    const EpgIndexData d = build(R"(<tv>
<programme start="20240113230000 +0000" stop="20240114000000 +0000" channel="c"><title>ends at cut-off</title></programme>
<programme start="20240113230000 +0000" stop="20240113235959 +0000" channel="c"><title>ends a second before</title></programme>
<programme start="20240112220000 +0000" stop="20240114003000 +0000" channel="c"><title>long, started two days ago</title></programme>
<programme start="20240115100000 +0000" channel="c"><title>no stop</title></programme>
<programme start="20240115100000 +0000" stop="20240115100000 +0000" channel="c"><title>stop equals start</title></programme>
<programme start="20240115110000 +0000" stop="20240115100000 +0000" channel="c"><title>stop before start</title></programme>
<programme start="20240115100000 +0000" stop="20240115110000 +0000" channel="  "><title>empty channel</title></programme>
<programme start="20240115100000 UTC" stop="20240115110000 UTC" channel="c"><title>zone name</title></programme>
<programme start="202401151000 +0000" stop="202401151030 +0000" channel="c"><title>minutes only</title></programme>
<channel><display-name>no id</display-name></channel>
</tv>)");
    // Neither the programme with a blank channel nor the channel element without an id makes a
    // key.
    EXPECT_EQ(keys_of(d.index), QStringList{QStringLiteral("c")});
    const EpgProgrammeList& c = list_of(d, "c");
    // The programme without a stop is dropped because no usable later start follows it. The one at
    // 11:00 stops before it starts and is dropped as well, so it does not serve as an end for the
    // one at 10:00. A zone written as a name also makes a programme unusable.
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].title, QStringLiteral("long, started two days ago"));
    EXPECT_EQ(c[1].title, QStringLiteral("ends at cut-off"));
    // The cut-off is inclusive: a stop at exactly midnight stays, while 23:59:59 is dropped.
    EXPECT_EQ(c[1].stop, CUTOFF);
    EXPECT_EQ(c[2].title, QStringLiteral("minutes only"));
    // Stamps without seconds are read as 10:00 and 10:30, which is 1800 seconds.
    EXPECT_EQ(c[2].stop - c[2].start, 1800.0);
}

TEST(EpgIndexBuilder, ProgrammesWithoutStopEndAtTheNextStart) {
    // Written out of order: the next start is found after sorting, per channel.
    const EpgIndexData d = build(R"(<tv>
<programme start="20240115120000 +0000" channel="c"><title>noon</title></programme>
<programme start="20240115100000 +0000" channel="c"><title>ten</title></programme>
<programme start="20240115100000 +0000" channel="c"><title>ten too</title></programme>
<programme start="20240115113000 +0000" stop="20240115114500 +0000" channel="c"><title>with stop</title></programme>
<programme start="20240115080000 +0000" channel="other"><title>other channel, last</title></programme>
<programme start="20240115130000 +0000" channel="c"><title>last, no stop</title></programme>
<programme start="20240113200000 +0000" channel="c"><title>ends before the cut-off</title></programme>
<programme start="20240113230000 +0000" stop="20240114010000 +0000" channel="c"><title>over the cut-off</title></programme>
<programme start="20240115140000 +0000" stop="20240115133000 +0000" channel="c"><title>stop before start</title></programme>
</tv>)");
    // The programme of "other" has no later start in its own channel, so it gets no end and its
    // key disappears with it. Starts in channel "c" must not supply one.
    EXPECT_EQ(keys_of(d.index), QStringList{QStringLiteral("c")});
    const EpgProgrammeList& c = list_of(d, "c");
    const double day = 1705276800.0; // 2024-01-15 00:00 UTC
    struct Want {
        const char* title;
        double start, stop;
    };
    // Both programmes at 10:00 end at 11:30, since the next start has to be a later one, not an
    // equal one. "with stop" keeps its 11:45 and is not stretched to noon. Noon ends at 13:00, the
    // start of a programme that is itself dropped for want of an end. The one from 20:00 on the
    // 13th gets its stop at 23:00, an hour before the cut-off, and is dropped too.
    const Want want[] = {{"over the cut-off", CUTOFF - H, CUTOFF + H},
                         {"ten", day + 10 * H, day + 11.5 * H},
                         {"ten too", day + 10 * H, day + 11.5 * H},
                         {"with stop", day + 11.5 * H, day + 11.75 * H},
                         {"noon", day + 12 * H, day + 13 * H}};
    // The loop indexes want by the size of c, so a difference in size has to end the test here.
    ASSERT_EQ(c.size(), std::size(want));
    for (size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(c[i].title, QString::fromUtf8(want[i].title));
        // All these times are whole seconds, which a double holds exactly, so comparing with == is
        // sound.
        EXPECT_EQ(c[i].start, want[i].start) << want[i].title;
        EXPECT_EQ(c[i].stop, want[i].stop) << want[i].title;
    }
}

TEST(EpgIndexBuilder, ChannelIdsKeepTheirLetterCase) {
    // programmes of "abc" do not see the channel element "ABC"
    const EpgIndexData d = build(R"(<tv>
<channel id="ABC"><display-name>One</display-name><display-name>Two</display-name>
  <icon src="http://l/x.png"/></channel>
<programme start="20240115100000 +0000" stop="20240115110000 +0000" channel="abc"><title>p</title></programme>
</tv>)");
    // Ids are matched with their case, and the lower-case form is made for the key afterwards. The
    // element "ABC" has no programmes of its own, so "one" and "two" do not become keys and its
    // name and logo are left out.
    EXPECT_EQ(keys_of(d.index), QStringList{QStringLiteral("abc")});
    EXPECT_TRUE(d.channel_names.empty());
    EXPECT_TRUE(d.channel_logos.empty());
}

TEST(EpgIndexBuilder, LaterChannelElementsAndKeyClashes) {
    const EpgIndexData d = build(R"(<tv>
<channel id="a"><display-name>Shared</display-name><icon src="http://l/a.png"/></channel>
<channel id="a"><display-name>Alpha</display-name></channel>
<channel id="b"><display-name>shared</display-name></channel>
<programme start="20240115100000 +0000" stop="20240115110000 +0000" channel="a"><title>pa</title></programme>
<programme start="20240115100000 +0000" stop="20240115110000 +0000" channel="b"><title>pb</title></programme>
<programme start="20240115100000 +0000" stop="20240115110000 +0000" channel="ALPHA"><title>pA</title></programme>
</tv>)");
    // the second element of "a" replaced its names but kept its logo
    EXPECT_EQ(*d.channel_names.find(QStringLiteral("a")), QStringLiteral("Alpha"));
    // The second element has no icon, so there is nothing to replace the first logo with.
    EXPECT_EQ(*d.channel_logos.find(QStringLiteral("a")), QStringLiteral("http://l/a.png"));
    // a later setting replaces the list and keeps the key's place
    EXPECT_EQ(keys_of(d.index), (QStringList{QStringLiteral("a"), QStringLiteral("alpha"),
                                             QStringLiteral("b"), QStringLiteral("shared")}));
    // The key "alpha" came first from the display name of "a"; then the id "ALPHA", lower-cased,
    // took it over with its own programmes.
    EXPECT_EQ(list_of(d, "alpha").at(0).title, QStringLiteral("pA"));
    // "a" lost the name "Shared" to its second element, so this key comes from channel "b".
    EXPECT_EQ(list_of(d, "shared").at(0).title, QStringLiteral("pb"));
}

TEST(EpgIndexBuilder, NamespacedElements) {
    const EpgIndexData d = build(R"(<tv xmlns:x="urn:example">
<x:channel id="ns"><x:display-name>Hidden</x:display-name><x:icon src="http://l/ns.png"/></x:channel>
<x:programme start="20240115100000 +0000" stop="20240115110000 +0000" channel="ns">
  <x:title>NS title</x:title><x:desc>NS desc</x:desc></x:programme>
</tv>)");
    // Programme, title and desc are recognised under a namespace prefix. The prefixed channel
    // element adds nothing: "hidden" is no key, and no name or logo is stored.
    EXPECT_EQ(keys_of(d.index), QStringList{QStringLiteral("ns")});
    EXPECT_EQ(list_of(d, "ns").at(0).title, QStringLiteral("NS title"));
    EXPECT_EQ(list_of(d, "ns").at(0).desc, QStringLiteral("NS desc"));
    EXPECT_TRUE(d.channel_names.empty());
    EXPECT_TRUE(d.channel_logos.empty());
}

// The root counts as an element, so the loop starts at 1: flat_guide(3) is a tv with two x
// children.
QByteArray flat_guide(int elements) {
    QByteArray xml = "<tv>";
    for (int i = 1; i < elements; ++i)
        xml += "<x/>";
    return xml + "</tv>";
}

TEST(EpgIndexBuilder, PausesEveryYieldElements) {
    int pauses = 0;
    // The pair of sizes brackets the limit: 3999 elements, root included, cause no pause, and the
    // 4000th causes the first.
    build(flat_guide(3999), &pauses);
    EXPECT_EQ(pauses, 0);
    pauses = 0;
    build(flat_guide(4000), &pauses);
    EXPECT_EQ(pauses, 1);
}

// The flag is raised from inside the first pause, so the parse is known to be under way. Left to
// run on, 9000 elements would reach a second pause at 8000, which the count would show.
TEST(EpgIndexBuilder, CancellationDuringTheParseGivesNothing) {
    GuideFile f(flat_guide(9000));
    std::atomic<bool> cancelled{false};
    EpgBuildOptions o;
    o.cutoff = CUTOFF;
    o.cancelled = &cancelled;
    int pauses = 0;
    o.pause = [&] {
        ++pauses;
        cancelled = true;
    };
    // nullopt stands for cancellation; a guide that cannot be read throws instead.
    EXPECT_EQ(build_epg_index(f.path(), o), std::nullopt);
    EXPECT_EQ(pauses, 1) << "stops at the next element";
}

// One row of the broken-guide tests. The name becomes part of the gtest test name, so it must be
// unique and made of letters, digits and underscores.
struct BadGuide {
    const char* name;
    QByteArray bytes;
};

class BrokenGuides : public ::testing::TestWithParam<BadGuide> {};

TEST_P(BrokenGuides, EndInAnError) {
    GuideFile f(GetParam().bytes);
    EpgBuildOptions o;
    o.cutoff = CUTOFF;
    // The throw is required even where good programmes came before the damage, so a partial index
    // is not handed out.
    EXPECT_THROW(build_epg_index(f.path(), o), EpgIndexError);
}

// Puts 2000 good programmes before a title closed by the wrong tag, so that the error comes when
// much has already been read.
QByteArray many_then_malformed() {
    QByteArray xml = "<tv>";
    for (int i = 0; i < 2000; ++i)
        xml += "<programme start=\"20240115100000 +0000\" stop=\"20240115110000 +0000\" "
               "channel=\"c\"><title>t</title></programme>\n";
    return xml + "<programme><title>broken</programme></tv>";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BrokenGuides,
    ::testing::Values(BadGuide{"empty", QByteArray()}, BadGuide{"blank", QByteArray("  \n ")},
                      BadGuide{"malformed_late", many_then_malformed()},
                      BadGuide{"truncated", GRABBER_GUIDE.left(GRABBER_GUIDE.size() / 2)},
                      BadGuide{"unbound_prefix", QByteArray("<tv><x:programme/></tv>")}),
    [](const auto& info) { return std::string(info.param.name); });

// Guides as grabbers and converters write them: HTML entity names declared in the internal
// subset, with or without an external DTD, or used without any declaration.
TEST(EpgIndexBuilder, EntitiesDeclaredOrNot) {
    const QByteArray programme = "<tv><programme channel=\"c\" start=\"20240115100000 +0000\" "
                                 "stop=\"20240115110000 +0000\"><title>%T</title><desc>%D</desc>"
                                 "</programme></tv>";
    const auto guide = [&](const char* prolog, const char* title, const char* desc) {
        // replace edits the array in place, so each call works on its own copy of the template.
        return QByteArray(prolog) + QByteArray(programme).replace("%T", title).replace("%D", desc);
    };
    // A declared entity is resolved, also through another one: &ab; is &a;B and so AB. An
    // undeclared name does not fail the guide; it stays in the text as written, with its ampersand
    // and semicolon. The built-in &amp; is resolved in the same text.
    const struct {
        const char* what;
        QByteArray xml;
        QString title, desc;
    } cases[] = {
        {"internal declarations",
         guide("<?xml version=\"1.0\"?>\n<!DOCTYPE tv [ <!ENTITY nbsp \"&#160;\"> "
               "<!ENTITY eacute \"&#233;\"> ]>\n",
               "Caf&eacute;&nbsp;Noir", "x &amp; y"),
         QStringLiteral("Caf\u00e9\u00a0Noir"), QStringLiteral("x & y")},
        {"internal declarations beside an external DTD",
         guide("<!DOCTYPE tv SYSTEM \"xmltv.dtd\" [ <!ENTITY copy \"&#169;\"> ]>", "&copy; 2024",
               "d"),
         QStringLiteral("\u00a9 2024"), QStringLiteral("d")},
        {"an entity nested in a declared one",
         guide("<!DOCTYPE tv [ <!ENTITY a \"A\"> <!ENTITY ab \"&a;B\"> ]>", "&ab;", "d"),
         QStringLiteral("AB"), QStringLiteral("d")},
        {"undeclared, with an external DTD",
         guide("<!DOCTYPE tv SYSTEM \"xmltv.dtd\">", "Caf&eacute;", "d"),
         QStringLiteral("Caf&eacute;"), QStringLiteral("d")},
        {"undeclared, without a DOCTYPE", guide("", "Les Mis&eacute;rables", "&hellip; &amp;"),
         QStringLiteral("Les Mis&eacute;rables"), QStringLiteral("&hellip; &")},
        {"undeclared beside declared ones",
         guide("<!DOCTYPE tv [ <!ENTITY nbsp \"&#160;\"> ]>", "A&nbsp;B&ndash;C", "d"),
         QStringLiteral("A\u00a0B&ndash;C"), QStringLiteral("d")},
    };
    for (const auto& c : cases) {
        // Names the row in failure messages, which would otherwise all point to the same lines.
        SCOPED_TRACE(c.what);
        const EpgIndexData d = build(c.xml);
        ASSERT_EQ(list_of(d, "c").size(), 1u);
        EXPECT_EQ(list_of(d, "c").at(0).title, c.title);
        EXPECT_EQ(list_of(d, "c").at(0).desc, c.desc);
    }
}

TEST(EpgIndexBuilder, ReadsSingleByteEncodings) {
    const EpgIndexData d =
        build("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<tv><programme channel=\"c\" "
              "start=\"20240115100000 +0000\" stop=\"20240115110000 +0000\"><title>Caf\xe9 \x80 "
              "\x93q\x94</title></programme></tv>");
    // 0x80, 0x93 and 0x94 are the euro sign and curly quotes in windows-1252 but control
    // characters in ISO-8859-1, so this text shows that the two encodings are told apart.
    EXPECT_EQ(list_of(d, "c").at(0).title, QStringLiteral("Caf\u00e9 \u20ac \u201cq\u201d"));
    const EpgIndexData latin1 = build("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><tv>"
                                      "<programme channel=\"c\" start=\"20240115100000 +0000\" "
                                      "stop=\"20240115110000 +0000\"><title>\xe9</title>"
                                      "</programme></tv>");
    EXPECT_EQ(list_of(latin1, "c").at(0).title, QStringLiteral("\u00e9"));

    // The document itself is well formed; the multi-byte encoding it declares is what gets it
    // refused.
    GuideFile sjis("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><tv/>");
    EXPECT_THROW(build_epg_index(sjis.path()), EpgIndexError);
}

TEST(EpgIndexBuilder, MissingFileIsAnError) {
    EpgBuildOptions o;
    o.cutoff = CUTOFF;
    EXPECT_THROW(build_epg_index(QStringLiteral("/nonexistent/guide.xml"), o), EpgIndexError);
}

} // namespace
