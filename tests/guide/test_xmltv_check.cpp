// The check of downloaded guides, and hostile files through both the check and the builder.
#include "guide/epg_index_builder.h"
#include "guide_test_util.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QByteArray GOOD = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE tv SYSTEM "xmltv.dtd">
<tv generator-info-name="grab">
  <channel id="a"><display-name lang="en">A</display-name></channel>
  <channel id="b"><display-name lang="en">B</display-name></channel>
  <programme start="20240115100000 +0000" stop="20240115110000 +0000" channel="a">
    <title lang="en">T</title></programme>
</tv>
)";

struct CheckCase {
    const char* name;
    QByteArray bytes;
};

class Dir {
public:
    QString file(const QByteArray& bytes) {
        const QString p = dir_.filePath(QStringLiteral("f%1.xml").arg(n_++));
        write_bytes(p, bytes);
        return p;
    }

private:
    QTemporaryDir dir_;
    int n_ = 0;
};

TEST(XmltvCheck, AcceptsAGuideAndCountsIt) {
    Dir d;
    const XmltvCheck c = check_xmltv_file(d.file(GOOD));
    EXPECT_TRUE(c.ok) << c.error.toStdString();
    EXPECT_EQ(c.channels, 2);
    EXPECT_EQ(c.programmes, 1);
    // a namespaced guide with programmes only
    const XmltvCheck ns = check_xmltv_file(
        d.file(R"(<t:tv xmlns:t="urn:x"><t:programme channel="a" start="1" stop="2"/></t:tv>)"));
    EXPECT_TRUE(ns.ok) << ns.error.toStdString();
    EXPECT_EQ(ns.programmes, 1);
}

class XmltvCheckRejects : public ::testing::TestWithParam<CheckCase> {};

TEST_P(XmltvCheckRejects, NotAGuide) {
    Dir d;
    const XmltvCheck c = check_xmltv_file(d.file(GetParam().bytes));
    EXPECT_FALSE(c.ok);
    EXPECT_FALSE(c.error.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, XmltvCheckRejects,
    ::testing::Values(
        CheckCase{"truncated", GOOD.left(GOOD.size() - 30)},
        CheckCase{"truncated_in_tag", GOOD.left(GOOD.indexOf("<programme") + 20)},
        CheckCase{"malformed", QByteArray(GOOD).replace("</title>", "</titel>")},
        CheckCase{"empty", QByteArray()},
        CheckCase{"html", QByteArray("<html><head><title>Login</title></head><body/></html>")},
        CheckCase{"rss_with_channel", QByteArray("<rss><channel><title>x</title></channel></rss>")},
        CheckCase{"tv_without_content", QByteArray("<?xml version=\"1.0\"?><tv></tv>")},
        CheckCase{"json", QByteArray("{\"tv\": []}")}, CheckCase{"trailing_junk", GOOD + "<tv/>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(XmltvCheck, AcceptsDeclaredAndUndeclaredEntities) {
    Dir d;
    const QByteArray declared = QByteArray(GOOD)
                                    .replace("<!DOCTYPE tv SYSTEM \"xmltv.dtd\">",
                                             "<!DOCTYPE tv [ <!ENTITY nbsp \"&#160;\"> ]>")
                                    .replace(">T<", ">T&nbsp;1<");
    const QByteArray undeclared = QByteArray(GOOD).replace(">T<", ">Caf&eacute;<");
    for (const QByteArray& xml : {declared, undeclared}) {
        const XmltvCheck c = check_xmltv_file(d.file(xml));
        EXPECT_TRUE(c.ok) << c.error.toStdString();
        EXPECT_EQ(c.programmes, 1);
    }
}

TEST(XmltvCheck, MissingFileFails) {
    EXPECT_FALSE(check_xmltv_file(QStringLiteral("/nonexistent/x.xml")).ok);
}

// ---- hostile files ----

QByteArray entity_bomb() {
    QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE tv [\n<!ENTITY e0 \"lollollollol\">\n";
    for (int i = 1; i < 12; ++i)
        xml +=
            QStringLiteral("<!ENTITY e%1 \"&e%2;&e%2;&e%2;&e%2;&e%2;&e%2;&e%2;&e%2;&e%2;&e%2;\">\n")
                .arg(i)
                .arg(i - 1)
                .toLatin1();
    return xml + "]>\n<tv><programme channel=\"c\" start=\"20240115100000 +0000\" "
                 "stop=\"20240115110000 +0000\"><title>&e11;</title></programme></tv>";
}

QByteArray external_entity() {
    return "<?xml version=\"1.0\"?><!DOCTYPE tv [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
           "<tv><channel id=\"a\"><display-name>&x;</display-name></channel></tv>";
}

QByteArray deep_nesting(qsizetype bytes) {
    QByteArray xml = "<tv><programme channel=\"c\" start=\"20240115100000 +0000\" "
                     "stop=\"20240115110000 +0000\">";
    const qsizetype n = bytes / 3;
    xml.reserve(bytes + 100);
    for (qsizetype i = 0; i < n; ++i)
        xml += "<a>";
    return xml;
}

QByteArray binary_junk() {
    QByteArray b(1 << 20, '\0');
    QRandomGenerator gen(42);
    for (auto& c : b)
        c = static_cast<char>(gen.bounded(256));
    return b;
}

QByteArray gzip_bytes() {
    // a gzip member: header, then deflated data (zlib's stream without its two-byte header)
    const QByteArray deflated = qCompress(GOOD.repeated(50)).mid(6);
    return QByteArray::fromHex("1f8b0800000000000003") + deflated;
}

TEST(HostileGuides, EndInAnErrorWithBoundedMemory) {
    Dir d;
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"entity bomb", entity_bomb()},
        {"external entity", external_entity()},
        {"20 MB of nested elements", deep_nesting(20 << 20)},
        {"binary junk", binary_junk()},
        {"gzip bytes", gzip_bytes()},
    };
    std::vector<QString> paths;
    for (const auto& c : cases)
        paths.push_back(d.file(c.second));
    reset_peak_rss();
    const long long before = peak_rss_bytes();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        EpgBuildOptions o;
        o.cutoff = 0;
        EXPECT_THROW(build_epg_index(paths[i], o), EpgIndexError);
        const XmltvCheck c = check_xmltv_file(paths[i]);
        EXPECT_FALSE(c.ok);
    }
    const long long peak = peak_rss_bytes();
    ASSERT_GT(before, 0);
    if (RSS_IS_THE_CODES) {
        EXPECT_LT(peak, 200LL << 20) << "peak " << (peak >> 20) << " MB";
    }
}

TEST(HostileGuides, NamesTheReason) {
    Dir d;
    EpgBuildOptions o;
    o.cutoff = 0;
    try {
        build_epg_index(d.file(entity_bomb()), o);
        FAIL() << "no error";
    } catch (const EpgIndexError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("amplification"))) << e.what();
    }
    try {
        build_epg_index(d.file(deep_nesting(30000)), o);
        FAIL() << "no error";
    } catch (const EpgIndexError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("nested"))) << e.what();
    }
}

TEST(HostileGuides, OrdinaryDepthIsFine) {
    Dir d;
    QByteArray xml = "<tv><programme channel=\"c\" start=\"20240115100000 +0000\" "
                     "stop=\"20240115110000 +0000\">";
    for (int i = 0; i < 200; ++i)
        xml += "<a>";
    xml += "<title>deep</title>";
    for (int i = 0; i < 200; ++i)
        xml += "</a>";
    xml += "</programme></tv>";
    EpgBuildOptions o;
    o.cutoff = 0;
    const auto r = build_epg_index(d.file(xml), o);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ((*r->index.find(QStringLiteral("c")))->at(0).title, QStringLiteral("deep"));
}

} // namespace

namespace {

TEST(HostileGuides, HugeProgrammeElementsStayBounded) {
    // 20 MB of empty children and a 20 MB title inside one programme: indexed, memory bounded
    QByteArray xml = "<tv><programme channel=\"c\" start=\"20240115100000 +0000\" "
                     "stop=\"20240115110000 +0000\"><title>";
    xml += QByteArray(20 << 20, 'T');
    xml += "</title>";
    xml.reserve(xml.size() + (20 << 20) + 100);
    for (int i = 0; i < (20 << 20) / 4; ++i)
        xml += "<x/>";
    xml += "<desc>late</desc></programme></tv>";
    Dir d;
    const QString path = d.file(xml);
    xml = QByteArray();
    reset_peak_rss();
    EpgBuildOptions o;
    o.cutoff = 0;
    o.pause = [] {};
    const auto r = build_epg_index(path, o);
    const long long peak = peak_rss_bytes();
    ASSERT_TRUE(r.has_value());
    const EpgProgramme& p = (*r->index.find(QStringLiteral("c")))->at(0);
    EXPECT_EQ(p.title.size(), 1 << 20) << "the title is kept up to 1 MiB";
    EXPECT_EQ(p.desc, p.title) << "content after the first 100000 children is not looked at";
    if (RSS_IS_THE_CODES) {
        EXPECT_LT(peak, 200LL << 20) << "peak " << (peak >> 20) << " MB";
    }
}

} // namespace
