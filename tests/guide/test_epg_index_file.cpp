#include "app/pysem.h"
#include "guide/epg_index.h"
#include "guide_test_util.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

EpgIndexData sample_index() {
    auto list = std::make_shared<EpgProgrammeList>(EpgProgrammeList{
        {5.0, 1700000000.5, QStringLiteral("Caf\u00e9 \U0001F600"),
         QStringLiteral("a/b\"c\\\n\r\t\b\f\u0001\u007f")},
        {1700000000.5, 1700003600.0, QStringLiteral("Plain"), QStringLiteral("Plain")},
    });
    EpgIndexData d;
    d.index.set(QStringLiteral("abc"), list);
    d.index.set(QStringLiteral("one"), list);
    d.index.set(QStringLiteral("two"), list);
    d.channel_names.set(QStringLiteral("abc"), QStringLiteral("One"));
    d.channel_logos.set(QStringLiteral("abc"), QStringLiteral("http://logo.example/abc.png"));
    return d;
}

TEST(EpgIndexFile, HasTheExactBytes) {
    const QByteArray prog =
        R"([[5.0,1700000000.5,"Caf\u00e9 \ud83d\ude00","a/b\"c\\\n\r\t\b\f\u0001\u007f"],)"
        R"([1700000000.5,1700003600.0,"Plain","Plain"]])";
    const QByteArray expected = "{\"index\":{\"abc\":" + prog + ",\"one\":" + prog +
                                ",\"two\":" + prog +
                                "},\"channel_names\":{\"abc\":\"One\"},\"channel_logos\":{\"abc\":"
                                "\"http://logo.example/abc.png\"}}";
    EXPECT_EQ(index_cache_json(sample_index()).toStdString(), expected.toStdString());
}

TEST(EpgIndexFile, MatchesAnAsciiDumpOfTheSameDocument) {
    const EpgIndexData d = sample_index();
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    doc["index"] = nlohmann::ordered_json::object();
    for (const auto& [key, list] : d.index) {
        nlohmann::ordered_json arr = nlohmann::ordered_json::array();
        for (const EpgProgramme& p : *list)
            arr.push_back({p.start, p.stop, p.title.toStdString(), p.desc.toStdString()});
        doc["index"][key.toStdString()] = arr;
    }
    doc["channel_names"] = {{"abc", "One"}};
    doc["channel_logos"] = {{"abc", "http://logo.example/abc.png"}};
    EXPECT_EQ(index_cache_json(d).toStdString(), doc.dump(-1, ' ', true));
}

TEST(EpgIndexFile, EmptyIndexIsWrittenButNotAccepted) {
    const QByteArray json = index_cache_json(EpgIndexData{});
    EXPECT_EQ(json.toStdString(), R"({"index":{},"channel_names":{},"channel_logos":{}})");
    EXPECT_EQ(parse_index_cache_json(json.constData(), json.constData() + json.size()),
              std::nullopt);
}

TEST(EpgIndexFile, NamesFollowTheGuideFile) {
    EXPECT_EQ(epg_index_cache_path(QStringLiteral("/c/epg_cache/0123456789abcdef.xml")),
              QStringLiteral("/c/epg_cache/0123456789abcdef.index.json"));
    EXPECT_EQ(epg_index_cache_path(QStringLiteral("/c/guide")),
              QStringLiteral("/c/guide.index.json"));
}

TEST(EpgIndexFile, RoundTripGivesEqualButSeparateLists) {
    QTemporaryDir dir;
    const QString guide = dir.filePath(QStringLiteral("0123456789abcdef.xml"));
    write_bytes(guide, "<tv/>");
    set_mtime(guide, 1700000000);
    write_index_cache_file(guide, sample_index());
    const QString index_path = epg_index_cache_path(guide);
    set_mtime(index_path, 1700000000); // same time as the guide: current
    // no temporary file is left beside it
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    const auto loaded = read_index_cache_file(guide);
    ASSERT_TRUE(loaded.has_value());
    ASSERT_EQ(loaded->index.size(), 3);
    const EpgProgrammeListPtr abc = *loaded->index.find(QStringLiteral("abc"));
    const EpgProgrammeListPtr one = *loaded->index.find(QStringLiteral("one"));
    EXPECT_EQ(*abc, *sample_index().index.find(QStringLiteral("abc"))->get());
    EXPECT_EQ(*abc, *one);
    EXPECT_NE(abc.get(), one.get());
    EXPECT_EQ(abc->at(0).title, QStringLiteral("Caf\u00e9 \U0001F600"));
    EXPECT_EQ(loaded->index.items()[1].first, QStringLiteral("one"));
    EXPECT_EQ(*loaded->channel_names.find(QStringLiteral("abc")), QStringLiteral("One"));
    EXPECT_EQ(*loaded->channel_logos.lookup(QStringLiteral(" ABC ")),
              QStringLiteral("http://logo.example/abc.png"));

    set_mtime(index_path, 1699999999); // a second older than the guide
    EXPECT_EQ(read_index_cache_file(guide), std::nullopt);
    QFile::remove(guide);
    set_mtime(index_path, 1700000000);
    EXPECT_EQ(read_index_cache_file(guide), std::nullopt);
}

TEST(EpgIndexFile, ReaderRejectsWhatItCannotUse) {
    auto parse = [](const char* text) {
        const std::string s(text);
        return parse_index_cache_json(s.data(), s.data() + s.size());
    };
    EXPECT_EQ(parse(R"({"index":{"a":[[1.0,2.0,"t","d"]]})"), std::nullopt) << "cut short";
    EXPECT_EQ(parse(R"([1,2])"), std::nullopt);
    EXPECT_EQ(parse(R"({"index":[]})"), std::nullopt);
    EXPECT_EQ(parse(R"({"index":{"a":[[1.0,"x","t","d"]]}})"), std::nullopt);
    EXPECT_EQ(parse(R"({"index":{"a":[[1.0,2.0]]}})"), std::nullopt);
    EXPECT_EQ(parse(""), std::nullopt);

    // members taken by name; missing ones are empty; unknown ones ignored; extra items ignored
    const auto ok = parse(R"({"other":{"x":[1,{"y":null}]},"index":{"a":[[1,2,"t"],)"
                          R"([3.5,4.5,"u","v",9]]}})");
    ASSERT_TRUE(ok.has_value());
    EXPECT_TRUE(ok->channel_names.empty());
    EXPECT_TRUE(ok->channel_logos.empty());
    const EpgProgrammeList& a = **ok->index.find(QStringLiteral("a"));
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0], (EpgProgramme{1.0, 2.0, QStringLiteral("t"), QString()}));
    EXPECT_EQ(a[1], (EpgProgramme{3.5, 4.5, QStringLiteral("u"), QStringLiteral("v")}));
}

TEST(EpgIndexFile, WriteIntoARemovedFolderFailsAndLeavesNothing) {
    QTemporaryDir dir;
    const QString gone = dir.filePath(QStringLiteral("gone"));
    const QString guide = gone + QStringLiteral("/k.xml");
    EXPECT_THROW(write_index_cache_file(guide, sample_index()), std::exception);
    EXPECT_FALSE(QFileInfo::exists(gone));
}

TEST(EpgIndexFile, FailedMoveLeavesNoTemporaryFile) {
    QTemporaryDir dir;
    const QString guide = dir.filePath(QStringLiteral("k.xml"));
    write_bytes(guide, "<tv/>");
    // a folder where the index file belongs: the final move fails
    ASSERT_TRUE(QDir().mkpath(epg_index_cache_path(guide) + QStringLiteral("/inside")));
    EXPECT_THROW(write_index_cache_file(guide, sample_index()), std::exception);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("k.xml")});
    EXPECT_TRUE(QFileInfo(epg_index_cache_path(guide) + QStringLiteral("/inside")).isDir());
}

} // namespace

namespace {

TEST(EpgIndexFile, NumbersPrintInTheShortestForm) {
    for (double v : {0.0, -0.0, 5.0, -3.0, 1.5, 1700000000.0, 1700000000.5, 999999999999999.0, 1e15,
                     1e16, 1e-5, 0.1, 4102444800.25}) {
        EpgIndexData d;
        d.index.set(QStringLiteral("k"), std::make_shared<EpgProgrammeList>(
                                             EpgProgrammeList{{v, v, QString(), QString()}}));
        const QString n = py_float_repr(v);
        const QString expected = QStringLiteral("{\"index\":{\"k\":[[%1,%1,\"\",\"\"]]},"
                                                "\"channel_names\":{},\"channel_logos\":{}}")
                                     .arg(n);
        EXPECT_EQ(QString::fromLatin1(index_cache_json(d)), expected) << n.toStdString();
    }
}

} // namespace
