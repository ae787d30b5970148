// QVariant <-> mpv_node, both ways, without libmpv.
#include "video/mpv_node.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <gtest/gtest.h>

namespace {

TEST(MpvNode, ScalarsMapToTheirNodeFormatsAndBack) {
    struct Case {
        QVariant in;
        mpv_format format;
        QVariant back;
    };
    // Integers have one node format, so an int of 42 comes back as qlonglong; 1 << 40 shows that
    // nothing is cut to 32 bits. The byte array is given its length, 3, so the zero byte in the
    // middle must survive.
    const Case cases[] = {
        {QVariant(), MPV_FORMAT_NONE, QVariant()},
        {QVariant(true), MPV_FORMAT_FLAG, QVariant(true)},
        {QVariant(false), MPV_FORMAT_FLAG, QVariant(false)},
        {QVariant(42), MPV_FORMAT_INT64, QVariant(qlonglong(42))},
        {QVariant(qlonglong(1) << 40), MPV_FORMAT_INT64, QVariant(qlonglong(1) << 40)},
        {QVariant(2.5), MPV_FORMAT_DOUBLE, QVariant(2.5)},
        {QVariant(QStringLiteral("grüß")), MPV_FORMAT_STRING, QVariant(QStringLiteral("grüß"))},
        // An empty (even a null) text is a string, never "no value".
        {QVariant(QString()), MPV_FORMAT_STRING, QVariant(QStringLiteral(""))},
        {QVariant(QByteArray("a\0b", 3)), MPV_FORMAT_BYTE_ARRAY, QVariant(QByteArray("a\0b", 3))},
    };
    for (const Case& c : cases) {
        // An invalid QVariant has no type name, and a null pointer must not reach the trace.
        SCOPED_TRACE(c.in.typeName() ? c.in.typeName() : "invalid");
        mpvnode::Builder b(c.in);
        EXPECT_EQ(b.node()->format, c.format);
        const QVariant back = mpvnode::to_variant(*b.node());
        // The types are compared on their own because QVariant's == converts between numbers: an
        // int 42 equals a qlonglong 42.
        EXPECT_EQ(back.metaType(), c.back.metaType());
        EXPECT_EQ(back, c.back);
    }
}

TEST(MpvNode, NestedListsAndMapsRoundTrip) {
    QVariantMap track;
    track.insert(QStringLiteral("id"), qlonglong(2));
    track.insert(QStringLiteral("type"), QStringLiteral("audio"));
    track.insert(QStringLiteral("default"), false);
    track.insert(QStringLiteral("demux-fps"), 25.0);
    // The invalid last element still takes a slot, so the array counts 3 and positions do not
    // shift.
    const QVariantList list = {track, QVariantList{QStringLiteral("x"), qlonglong(1)}, QVariant()};
    // The braces matter: with parentheses this line would declare a function.
    mpvnode::Builder b{QVariant(list)};
    ASSERT_EQ(b.node()->format, MPV_FORMAT_NODE_ARRAY);
    ASSERT_EQ(b.node()->u.list->num, 3);
    EXPECT_EQ(b.node()->u.list->values[0].format, MPV_FORMAT_NODE_MAP);
    // QVariantMap keeps its keys sorted, so "default" comes first although "id" was inserted
    // first.
    EXPECT_STREQ(b.node()->u.list->values[0].u.list->keys[0], "default");
    EXPECT_EQ(mpvnode::to_variant(*b.node()).toList(), list);
}

TEST(MpvNode, StringListBecomesAnArrayOfStrings) {
    // Command arguments: each stays one string, whatever it holds.
    const QStringList args = {QStringLiteral("loadfile"), QStringLiteral("a\nquit"),
                              QStringLiteral("replace")};
    mpvnode::Builder b{QVariant(args)};
    ASSERT_EQ(b.node()->format, MPV_FORMAT_NODE_ARRAY);
    ASSERT_EQ(b.node()->u.list->num, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(b.node()->u.list->values[i].format, MPV_FORMAT_STRING);
    // The line break stays inside the one argument; it does not split off a second command "quit".
    EXPECT_STREQ(b.node()->u.list->values[1].u.string, "a\nquit");
}

TEST(MpvNode, NodesMadeByHandConvert) {
    // The shapes libmpv hands out, built the way libmpv builds them.
    mpv_node values[2];
    values[0].format = MPV_FORMAT_OSD_STRING;
    values[0].u.string = const_cast<char*>("1:02");
    // The union is left unset here, so the conversion must look at the format before it reads a
    // value.
    values[1].format = MPV_FORMAT_NONE;
    char* keys[2] = {const_cast<char*>("zeta"), const_cast<char*>("alpha")};
    // Keys and values are parallel arrays: keys[0] "zeta" belongs to values[0], the OSD string
    // "1:02", which is read like any other string.
    mpv_node_list l{2, values, keys};
    mpv_node map;
    map.format = MPV_FORMAT_NODE_MAP;
    map.u.list = &l;
    const QVariantMap m = mpvnode::to_variant(map).toMap();
    EXPECT_EQ(m.value(QStringLiteral("zeta")).toString(), QStringLiteral("1:02"));
    // A key without a value stays in the map with an invalid QVariant, which a caller can tell
    // apart from a missing key.
    EXPECT_TRUE(m.contains(QStringLiteral("alpha")));
    EXPECT_FALSE(m.value(QStringLiteral("alpha")).isValid());
}

} // namespace
