/*
 * Covers the JSON index file kept beside a guide: its exact bytes, its name, when it counts as
 * current, and what the reader accepts. Writer and reader are checked against nlohmann::json as a
 * second implementation: dumps made with it give the expected bytes, and reference_read gives the
 * expected verdict and data for each input text. The file tests work in temporary folders and set
 * the modification times by hand, because the reader compares the index's time with the guide's.
 * Sharing of programme lists is checked by comparing pointers.
 */
#include "base/pysem.h"
#include "guide/epg_index.h"
#include "guide/epg_index_builder.h"
#include "guide_test_util.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// One list stands under three keys, as the builder leaves a channel with two display names. The
// texts hold what needs escaping: quote, backslash, control characters, DEL, an accent and an
// emoji. The times include a small whole number and a fraction.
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
    // The shared list is written out in full under each key; the format has no references.
    const QByteArray expected = "{\"index\":{\"abc\":" + prog + ",\"one\":" + prog +
                                ",\"two\":" + prog +
                                "},\"channel_names\":{\"abc\":\"One\"},\"channel_logos\":{\"abc\":"
                                "\"http://logo.example/abc.png\"}}";
    EXPECT_EQ(index_cache_json(sample_index()).toStdString(), expected.toStdString());
}

// The index file as an ASCII-only dump of the whole document writes it.
std::string dumped_document(const EpgIndexData& d) {
    // ordered_json keeps members in the order of insertion; plain nlohmann::json would sort the
    // keys and the bytes would differ.
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    doc["index"] = nlohmann::ordered_json::object();
    for (const auto& [key, list] : d.index) {
        nlohmann::ordered_json arr = nlohmann::ordered_json::array();
        for (const EpgProgramme& p : *list)
            arr.push_back({p.start, p.stop, p.title.toStdString(), p.desc.toStdString()});
        doc["index"][key.toStdString()] = arr;
    }
    doc["channel_names"] = nlohmann::ordered_json::object();
    for (const auto& [key, name] : d.channel_names)
        doc["channel_names"][key.toStdString()] = name.toStdString();
    doc["channel_logos"] = nlohmann::ordered_json::object();
    for (const auto& [key, logo] : d.channel_logos)
        doc["channel_logos"][key.toStdString()] = logo.toStdString();
    // An indent of -1 gives one line without spaces, and the last argument escapes everything
    // outside ASCII.
    return doc.dump(-1, ' ', true);
}

TEST(EpgIndexFile, BuiltIndexesAreWrittenAsTheDumpWritesThem) {
    // Texts of every kind a guide gives: accents, scripts, emoji, quotes, backslashes, tabs,
    // carriage returns and DEL from character references, whole and fractional times.
    const QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<tv><channel id="Caf&#xe9;.tv"><display-name>Caf&#xe9; &#x1F600;</display-name>
<display-name>"Q" \ B</display-name><icon src="http://l/&#x4e2d;.png"/></channel>
<channel id="plain"><display-name>Plain</display-name></channel>
<programme start="20240101100000 +0000" stop="20240101110000 +0000" channel="Caf&#xe9;.tv">
<title>&#x41f;&#x440;&#x438; "quoted" \path\</title><desc>tab&#9;cr&#13;del&#x7f; &#x10FFFF;</desc></programme>
<programme start="2024-01-01 11:00:30" stop="2024-01-01 12:00" channel="Caf&#xe9;.tv"><title>&#x1F3AC; only</title></programme>
<programme start="20240101100000 +0000" stop="20240101103000 +0000" channel="plain"><title>ascii</title></programme>
<programme start="20240101100000 +0000" stop="20240101103000 +0000" channel="nochannel"><title>&#xfeff;&#xfffd;&#x80;</title></programme>
</tv>)";
    QTemporaryDir dir;
    const QString guide = dir.filePath(QStringLiteral("g.xml"));
    write_bytes(guide, xml);
    EpgBuildOptions o;
    // A cut-off at the epoch keeps all these programmes, whatever today's date is.
    o.cutoff = 0;
    const auto d = build_epg_index(guide, o);
    ASSERT_TRUE(d);
    // The keys are café.tv with its two display names, plain, and nochannel.
    ASSERT_EQ(d->index.size(), 5); // "plain" is both an id and a name
    // Both sides print the same data, so the zone assumed for the times without an offset does not
    // affect the comparison.
    EXPECT_EQ(index_cache_json(*d).toStdString(), dumped_document(*d));
    EXPECT_EQ(index_cache_json(sample_index()).toStdString(), dumped_document(sample_index()));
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
    // nlohmann turns a list of pairs that begin with strings into an object, so this is
    // {"abc":"One"} and not an array.
    doc["channel_names"] = {{"abc", "One"}};
    doc["channel_logos"] = {{"abc", "http://logo.example/abc.png"}};
    EXPECT_EQ(index_cache_json(d).toStdString(), doc.dump(-1, ' ', true));
}

TEST(EpgIndexFile, EmptyIndexIsWrittenButNotAccepted) {
    const QByteArray json = index_cache_json(EpgIndexData{});
    EXPECT_EQ(json.toStdString(), R"({"index":{},"channel_names":{},"channel_logos":{}})");
    // Valid JSON is not enough: an index without keys is treated like no index at all.
    EXPECT_EQ(parse_index_cache_json(json.constData(), json.constData() + json.size()),
              std::nullopt);
}

TEST(EpgIndexFile, NamesFollowTheGuideFile) {
    // The index suffix replaces the guide's extension, or is appended when there is none.
    EXPECT_EQ(epg_index_cache_path(QStringLiteral("/c/epg_cache/0123456789abcdef.xml")),
              QStringLiteral("/c/epg_cache/0123456789abcdef.index.json"));
    EXPECT_EQ(epg_index_cache_path(QStringLiteral("/c/guide")),
              QStringLiteral("/c/guide.index.json"));
}

TEST(EpgIndexFile, RoundTripSharesTheListsOfOneChannel) {
    QTemporaryDir dir;
    const QString guide = dir.filePath(QStringLiteral("0123456789abcdef.xml"));
    write_bytes(guide, "<tv/>");
    // The guide gets a set time, so that the checks below can place the index exactly level with
    // it or one second behind.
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
    // The contents are compared first; the pointer checks that follow are about sharing alone.
    EXPECT_EQ(*abc, *sample_index().index.find(QStringLiteral("abc"))->get());
    // The display-name keys repeat the id key's bytes: one list again, as the builder made it.
    EXPECT_EQ(abc.get(), one.get());
    EXPECT_EQ(abc.get(), loaded->index.find(QStringLiteral("two"))->get());
    EXPECT_EQ(abc->at(0).title, QStringLiteral("Caf\u00e9 \U0001F600"));
    // The keys come back in the order in which they were written.
    EXPECT_EQ(loaded->index.items()[1].first, QStringLiteral("one"));
    EXPECT_EQ(*loaded->channel_names.find(QStringLiteral("abc")), QStringLiteral("One"));
    EXPECT_EQ(*loaded->channel_logos.lookup(QStringLiteral(" ABC ")),
              QStringLiteral("http://logo.example/abc.png"));

    set_mtime(index_path, 1699999999); // a second older than the guide
    // An index older than its guide is stale: 1699999999 is less than 1700000000, so it is not
    // used.
    EXPECT_EQ(read_index_cache_file(guide), std::nullopt);
    QFile::remove(guide);
    // The index gets its good time back, so that the guide's absence alone explains the refusal.
    set_mtime(index_path, 1700000000);
    EXPECT_EQ(read_index_cache_file(guide), std::nullopt);
}

TEST(EpgIndexFile, ReaderRejectsWhatItCannotUse) {
    auto parse = [](const char* text) {
        // The text is local to the lambda, so the result must own its strings and not point into
        // the buffer.
        const std::string s(text);
        return parse_index_cache_json(s.data(), s.data() + s.size());
    };
    // The text lacks its last closing brace. All the rows before it are good, but a file cut short
    // must not yield a partial index.
    EXPECT_EQ(parse(R"({"index":{"a":[[1.0,2.0,"t","d"]]})"), std::nullopt) << "cut short";
    EXPECT_EQ(parse(R"([1,2])"), std::nullopt);
    EXPECT_EQ(parse(R"({"index":[]})"), std::nullopt);
    EXPECT_EQ(parse(R"({"index":{"a":[[1.0,"x","t","d"]]}})"), std::nullopt);
    // A row needs at least start, stop and title.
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
    // The description is left empty when the row has none; the reader does not copy the title into
    // it as the builder does. The integers 1 and 2 are read as doubles.
    EXPECT_EQ(a[0], (EpgProgramme{1.0, 2.0, QStringLiteral("t"), QString()}));
    EXPECT_EQ(a[1], (EpgProgramme{3.5, 4.5, QStringLiteral("u"), QStringLiteral("v")}));
}

TEST(EpgIndexFile, WriteIntoARemovedFolderFailsAndLeavesNothing) {
    QTemporaryDir dir;
    const QString gone = dir.filePath(QStringLiteral("gone"));
    const QString guide = gone + QStringLiteral("/k.xml");
    EXPECT_THROW(write_index_cache_file(guide, sample_index()), std::exception);
    // The writer must not create the guide's folder on its own.
    EXPECT_FALSE(QFileInfo::exists(gone));
}

TEST(EpgIndexFile, FailedMoveLeavesNoTemporaryFile) {
    QTemporaryDir dir;
    const QString guide = dir.filePath(QStringLiteral("k.xml"));
    write_bytes(guide, "<tv/>");
    // a folder where the index file belongs: the final move fails
    ASSERT_TRUE(QDir().mkpath(epg_index_cache_path(guide) + QStringLiteral("/inside")));
    EXPECT_THROW(write_index_cache_file(guide, sample_index()), std::exception);
    // The temporary file was written before the move failed, so the writer has to remove it while
    // it passes the error on.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("k.xml")});
    EXPECT_TRUE(QFileInfo(epg_index_cache_path(guide) + QStringLiteral("/inside")).isDir());
}

} // namespace

namespace {

TEST(EpgIndexFile, NumbersPrintInTheShortestForm) {
    // The values include a negative zero, fractions, and sizes around the point where Python's
    // repr changes form: it prints 1e15 in full and 1e16 with an exponent.
    for (double v : {0.0, -0.0, 5.0, -3.0, 1.5, 1700000000.0, 1700000000.5, 999999999999999.0, 1e15,
                     1e16, 1e-5, 0.1, 4102444800.25}) {
        EpgIndexData d;
        d.index.set(QStringLiteral("k"), std::make_shared<EpgProgrammeList>(
                                             EpgProgrammeList{{v, v, QString(), QString()}}));
        const QString n = py_float_repr(v);
        // arg fills both places marked %1, the start and the stop, so one number is checked twice
        // in a row.
        const QString expected = QStringLiteral("{\"index\":{\"k\":[[%1,%1,\"\",\"\"]]},"
                                                "\"channel_names\":{},\"channel_logos\":{}}")
                                     .arg(n);
        EXPECT_EQ(QString::fromLatin1(index_cache_json(d)), expected) << n.toStdString();
    }
}

} // namespace

namespace {

// The writer before it escaped texts itself: every text with anything to escape went through
// an ASCII-only dump of its UTF-8 form.
std::string dumped(const QString& text) {
    // Qt substitutes something valid for a lone surrogate when it converts to UTF-8. That matters
    // because dump throws on invalid UTF-8 by default.
    return nlohmann::ordered_json(text.toStdString()).dump(-1, ' ', true);
}

TEST(EpgIndexFile, TextsAreEscapedAsTheAsciiDumpEscapesThem) {
    QString every_control;
    for (char16_t c = 0; c < 0x20; ++c)
        every_control += QChar(c);
    // Each accented letter takes six bytes once escaped, so this text makes about 3.6 million
    // bytes, with a surrogate pair at the very end.
    const QString long_text = QString(600000, u'\u00e9') + QStringLiteral("\U0001F600");
    // The fifth text sits on the edges where UTF-8 changes length, such as 7f to 80 and 7ff to
    // 800. The sixth has the first and the last character that need a surrogate pair.
    const QList<QString> texts = {
        QString(),
        QStringLiteral("plain / slash"),
        every_control,
        QStringLiteral("\"quoted\" back\\slash"),
        QStringLiteral("\u007f\u0080\u00ff\u0100\u07ff\u0800\ufeff\uffff"),
        QStringLiteral("Caf\u00e9 \U0001F600 \U0010FFFF \U00010000"),
        QStringLiteral("\u4e2d\u6587 \u0414\u043e\u043a \u0639\u0631\u0628\u064a"),
        QString(QChar(0xd83d)) + QStringLiteral("lone high"),
        QStringLiteral("lone low") + QChar(0xde00),
        QString(QChar(0xde00)) + QChar(0xd83d), // a pair in the wrong order
        long_text,                              // longer than the write buffer
    };
    for (const QString& text : texts) {
        EpgIndexData d;
        // The same text serves as key, title and channel name, so each of these places in the
        // writer is checked.
        d.index.set(text, std::make_shared<EpgProgrammeList>(
                              EpgProgrammeList{{1.0, 2.0, text, QStringLiteral("d")}}));
        d.channel_names.set(QStringLiteral("k"), text);
        const std::string t = dumped(text);
        const std::string expected = "{\"index\":{" + t + ":[[1.0,2.0," + t +
                                     ",\"d\"]]},\"channel_names\":{\"k\":" + t +
                                     "},\"channel_logos\":{}}";
        const QByteArray got = index_cache_json(d);
        // EXPECT_EQ would print both strings on failure, which is megabytes for the long text;
        // this shows the first 40 characters instead.
        EXPECT_TRUE(got.toStdString() == expected) << text.left(40).toStdString();
    }
}

// What the index file's members mean, read with a whole-document parse.
std::optional<EpgIndexData> reference_read(const std::string& text) {
    using J = nlohmann::ordered_json;
    try {
        const J doc = J::parse(text);
        if (!doc.is_object())
            return std::nullopt;
        EpgIndexData d;
        auto qs = [](const J& v) { return QString::fromStdString(v.get<std::string>()); };
        auto text_map = [&](const char* name, EpgOrderedMap<QString>& out) {
            // An absent member is fine and leaves the map empty; a member of the wrong type makes
            // the whole document unusable.
            if (!doc.contains(name))
                return true;
            if (!doc[name].is_object())
                return false;
            for (const auto& [k, v] : doc[name].items()) {
                if (!v.is_string())
                    return false;
                out.set(QString::fromStdString(k), qs(v));
            }
            return true;
        };
        if (doc.contains("index")) {
            if (!doc["index"].is_object())
                return std::nullopt;
            for (const auto& [k, arr] : doc["index"].items()) {
                if (!arr.is_array())
                    return std::nullopt;
                auto list = std::make_shared<EpgProgrammeList>();
                for (const J& p : arr) {
                    // Three items are the minimum, and a fourth, if present, must be a string:
                    // [1,2,"t"] passes, [1,2] and [1,2,3,"d"] do not.
                    if (!p.is_array() || p.size() < 3 || !p[0].is_number() || !p[1].is_number() ||
                        !p[2].is_string() || (p.size() > 3 && !p[3].is_string()))
                        return std::nullopt;
                    // Items after the fourth are ignored when they are plain values, but an array
                    // or object there refuses the document. So 5, "w" and null may follow the
                    // description, [1] may not.
                    for (size_t i = 4; i < p.size(); ++i)
                        if (p[i].is_structured())
                            return std::nullopt;
                    list->push_back({p[0].get<double>(), p[1].get<double>(), qs(p[2]),
                                     p.size() > 3 ? qs(p[3]) : QString()});
                }
                d.index.set(QString::fromStdString(k), list);
            }
        }
        // Here an absent index and an empty one end the same way, as no result.
        if (!text_map("channel_names", d.channel_names) ||
            !text_map("channel_logos", d.channel_logos) || d.index.empty())
            return std::nullopt;
        return d;
    } catch (const std::exception&) {
        // Covers parse errors as well as numbers too large for a double: nlohmann throws on 1e400.
        return std::nullopt;
    }
}

// Strict equality: the order of the keys counts, and lists are compared by content. Whether keys
// share a list is not looked at.
bool same(const EpgIndexData& a, const EpgIndexData& b) {
    if (a.index.size() != b.index.size() || a.channel_names.items() != b.channel_names.items() ||
        a.channel_logos.items() != b.channel_logos.items())
        return false;
    for (qsizetype i = 0; i < a.index.size(); ++i) {
        const auto& [ka, la] = a.index.items()[static_cast<size_t>(i)];
        const auto& [kb, lb] = b.index.items()[static_cast<size_t>(i)];
        if (ka != kb || *la != *lb)
            return false;
        for (size_t k = 0; k < la->size(); ++k) // -0.0 and 0.0 compare equal
            if (std::signbit((*la)[k].start) != std::signbit((*lb)[k].start))
                return false;
    }
    return true;
}

TEST(EpgIndexFile, ReaderReadsWhatAWholeDocumentParseReads) {
    // Among the unusable texts are halves of surrogate pairs and three kinds of bad UTF-8: a
    // sequence cut short (c3), an encoded surrogate (ed a0 80) and an overlong form (c0 af). Among
    // the usable ones, 18446744073709551616 is one more than 64 bits hold and becomes a double,
    // and 1e-400 shrinks to zero. Repeated keys are there because both readers must settle on the
    // same value and place.
    const char* const docs[] = {
        // what the writer writes, and the same with white space and other spellings
        R"({"index":{"a":[[1.0,2.5,"t","d"]],"b":[[1.0,2.5,"t","d"]]},"channel_names":{"a":"A"},)"
        R"("channel_logos":{"a":"http://l/a.png"}})",
        " {\n\t\"index\" : { \"a\" : [ [ 1 , 2e3 , \"t\" , \"d\" ] , [-0.0,1E-2,\"\",\"\"] ] } } "
        "\r\n",
        R"({"index":{"\u00e9\ud83d\ude00":[[1,2,"\"\\\/\b\f\n\r\t\u0000\u001F\uFFFF","x"]]}})",
        "{\"index\":{\"caf\xc3\xa9\":[[1,2,\"\xf0\x9f\x98\x80 \xe2\x82\xac\x7f\",\"\xc3\xa9\"]]}}",
        R"({"index":{"a":[[1,2,"t"],[3,4,"u","v",5,"w",null,true,false]]}})",
        R"({"index":{"a":[]},"other":[1,{"x":[{}],"y":"z"},[[]]],"index2":{"a":1}})",
        R"({"index":{"a":[[1,2,"t","d"]],"a":[[3,4,"u","v"]]},"channel_names":{}})",
        R"({"index":{"a":[[1,2,"t","d"]]},"channel_names":{"a":"x","a":"y"}})",
        R"({"index":{"big":[[18446744073709551616,1e300,"t","d"],[1e-400,123456789012,"",""]]}})",
        // not usable
        R"({"index":{"big":[[1e400,2,"t","d"]]}})",
        R"({"index":{}})",
        R"({"index":{"a":[[1,2,"t","d"]]}} x)",
        R"({"index":{"a":[[1,2,"t","d"],]}})",
        R"({"index":{"a":[[01,2,"t","d"]]}})",
        R"({"index":{"a":[[1.,2,"t","d"]]}})",
        R"({"index":{"a":[[+1,2,"t","d"]]}})",
        R"({"index":{"a":[[1,2,"\ud83d","d"]]}})",
        R"({"index":{"a":[[1,2,"\ude00","d"]]}})",
        R"({"index":{"a":[[1,2,"\x41","d"]]}})",
        "{\"index\":{\"a\":[[1,2,\"\xc3\",\"d\"]]}}",
        "{\"index\":{\"a\":[[1,2,\"\xed\xa0\x80\",\"d\"]]}}",
        "{\"index\":{\"a\":[[1,2,\"\xc0\xaf\",\"d\"]]}}",
        "{\"index\":{\"a\":[[1,2,\"tab\there\",\"d\"]]}}",
        R"({"index":{"a":[[1,2,"t",{"x":1}]]}})",
        R"({"index":{"a":[[1,2,"t","d",[1]]]}})",
        R"({"index":{"a":[[1,2,3,"d"]]}})",
        R"({"index":{"a":[[1,2]]}})",
        R"({"index":{"a":[1]}})",
        R"({"index":{"a":{}}})",
        R"({"index":{"a":[[1,2,"t","d"]]},"channel_names":{"a":1}})",
        R"({"index":{"a":[[1,2,"t","d"]]},"channel_logos":[]})",
        R"({"index":{"a":[[1,2,"t","d"]]},"other":[1,2)",
        R"({"index":{"a":[[1,2,"t","d"]]},"other":tru})",
        R"({"index":{"a":[[1,2,"t","d"]]},"other":{"k"}})",
        R"({"index":{"a":[[1,2,"t","d"]]})",
        R"({"index":null})",
        "[]",
        "",
    };
    for (const char* doc : docs) {
        const std::string text(doc);
        const auto got = parse_index_cache_json(text.data(), text.data() + text.size());
        // The expected verdict is computed, not listed, so a new row needs nothing but its text.
        const auto want = reference_read(text);
        // Must end the test on a mismatch, because want is dereferenced below whenever got has a
        // value.
        ASSERT_EQ(got.has_value(), want.has_value()) << text;
        if (got) {
            EXPECT_TRUE(same(*got, *want)) << text;
        }
    }
}

TEST(EpgIndexFile, OnlyKeysThatRepeatTheBytesBeforeThemShareALoadedList) {
    const std::string text =
        R"({"index":{"a":[[1.0,2.0,"t","t"]],"b":[[1.0,2.0,"t","t"]],"c":[[1.0,2.0,"t","u"]],)"
        R"("d":[[1.0,2.0,"t","t"]],"e":[[1.0,2.0,"t","t"]],"f":[]}})";
    const auto got = parse_index_cache_json(text.data(), text.data() + text.size());
    ASSERT_TRUE(got);
    auto list = [&](const char* key) { return got->index.find(QString::fromLatin1(key))->get(); };
    // The rows of "a" and "b" are the same bytes, one right after the other, so one list serves
    // both. "c" differs in its description and breaks the run.
    EXPECT_EQ(list("a"), list("b"));
    EXPECT_NE(list("b"), list("c"));
    EXPECT_NE(list("c"), list("d"));
    EXPECT_EQ(list("d"), list("e"));
    EXPECT_NE(list("a"), list("d")) << "not the key just before: another channel";
    // The contents are equal all the same: "d" was parsed into a list of its own because "c"
    // stands between.
    EXPECT_EQ(*list("a"), *list("d"));
    // A channel without programmes keeps its key, with an empty list.
    EXPECT_TRUE(list("f")->empty());
    // A description equal to its title shares its text.
    EXPECT_TRUE(list("a")->at(0).desc.isSharedWith(list("a")->at(0).title));
}

} // namespace
