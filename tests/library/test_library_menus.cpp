#include "library/library_menus.h"
#include "support/fake_prompter.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using library::Json;

Json J(const char* text) {
    return Json::parse(text);
}
QString Q(const char* text) {
    return QString::fromUtf8(text);
}

QStringList texts(const QMenu& menu) {
    QStringList out;
    for (QAction* a : menu.actions())
        out << a->text();
    return out;
}

// ---- History menu ----

TEST(HistoryMenu, LabelsDoubleAmpersandsButDataKeepsThem) {
    QMenu menu;
    std::vector<library::HistorySelection> chosen;
    const Json history = J(R"([{"url":"http://a/b&c.m3u","name":"Tom & Jerry"},
                               {"url":"http://x/?a=1&b=2","name":""}])");
    library::fill_history_menu(&menu, history,
                               [&](const library::HistorySelection& s) { chosen.push_back(s); });

    ASSERT_EQ(texts(menu), (QStringList{Q("Tom && Jerry"), Q("http://x/?a=1&&b=2")}));
    const QVariantMap data = menu.actions()[0]->data().toMap();
    EXPECT_EQ(data.value(Q("url")).toString(), Q("http://a/b&c.m3u"));
    EXPECT_EQ(data.value(Q("name")).toString(), Q("Tom & Jerry"));
    EXPECT_TRUE(menu.actions()[0]->isEnabled());

    menu.actions()[1]->trigger();
    menu.actions()[0]->trigger();
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0].url, Q("http://x/?a=1&b=2"));
    EXPECT_EQ(chosen[0].name, QString());
    EXPECT_EQ(chosen[1].url, Q("http://a/b&c.m3u"));
    EXPECT_EQ(chosen[1].name, Q("Tom & Jerry"));
}

TEST(HistoryMenu, EmptyOrJunkShowsDisabledPlaceholderAndRefillReplaces) {
    QMenu menu;
    int calls = 0;
    const auto count = [&](const library::HistorySelection&) { ++calls; };
    library::fill_history_menu(&menu, J(R"([{"url":"u","name":"n"}])"), count);
    ASSERT_EQ(menu.actions().size(), 1);
    const QPointer<QAction> old_action = menu.actions()[0];

    for (const char* list : {"[]", "null", "{}", R"([null,{"name":"no url"},5])"}) {
        library::fill_history_menu(&menu, J(list), count);
        ASSERT_EQ(menu.actions().size(), 1) << list;
        EXPECT_EQ(menu.actions()[0]->text(), Q("(empty)")) << list;
        EXPECT_FALSE(menu.actions()[0]->isEnabled()) << list;
        menu.actions()[0]->trigger();
    }
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(old_action.isNull()); // refilling frees the old actions
}

TEST(HistoryMenu, SelectionFromActionData) {
    using library::history_selection;
    const auto s = history_selection(QVariantMap{{Q("url"), Q("u")}, {Q("name"), Q("n")}});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->url, Q("u"));
    EXPECT_EQ(s->name, Q("n"));
    const auto t = history_selection(QVariant(Q("plain")));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->url, Q("plain"));
    EXPECT_EQ(t->name, QString());
    EXPECT_FALSE(history_selection(QVariant()));
    EXPECT_FALSE(history_selection(QVariant(Q(""))));
    EXPECT_FALSE(history_selection(QVariantMap{{Q("name"), Q("n")}}));
    EXPECT_FALSE(history_selection(QVariantMap{{Q("url"), 5}}));
    EXPECT_FALSE(history_selection(QVariant(42)));
}

// ---- Recent menu ----

TEST(RecentMenu, NewestIsMarkedLastPlayed) {
    QMenu menu;
    std::vector<library::RecentSelection> chosen;
    const Json recent =
        J(R"([{"name":"News & Weather","url":"http://a","resume_key":"k","type":"live",
                                "epg_ctx":{"id":"c"}},
                               {"name":"","url":"http://b"},
                               {"name":"Film","url":"http://c","type":"movie"}])");
    library::fill_recent_menu(&menu, recent,
                              [&](const library::RecentSelection& s) { chosen.push_back(s); });
    EXPECT_EQ(texts(menu),
              (QStringList{Q("News && Weather (Last played)"), Q("http://b"), Q("Film")}));

    for (QAction* a : menu.actions())
        a->trigger();
    ASSERT_EQ(chosen.size(), 3u);
    EXPECT_TRUE(chosen[0].newest);
    EXPECT_EQ(chosen[0].label, Q("News & Weather (Last played)"));
    EXPECT_EQ(chosen[0].name, Q("News & Weather"));
    EXPECT_EQ(chosen[0].url, Q("http://a"));
    EXPECT_EQ(chosen[0].resume_key, Q("k"));
    EXPECT_EQ(chosen[0].entry_type, Q("live"));
    EXPECT_EQ(chosen[0].epg_ctx, J(R"({"id":"c"})"));
    EXPECT_FALSE(chosen[1].newest);
    EXPECT_EQ(chosen[1].label, Q("http://b"));
    EXPECT_EQ(chosen[2].label, Q("Film"));
    EXPECT_EQ(chosen[2].entry_type, Q("movie"));
    EXPECT_TRUE(chosen[2].epg_ctx.is_null());
}

TEST(RecentMenu, EmptyShowsDisabledPlaceholder) {
    QMenu menu;
    library::fill_recent_menu(&menu, J(R"([{"name":"a","url":"u"}])"), nullptr);
    for (const char* list : {"[]", "null", R"([{"name":"no url"},null])"}) {
        library::fill_recent_menu(&menu, J(list), nullptr);
        ASSERT_EQ(texts(menu), QStringList{Q("(no recent streams)")}) << list;
        EXPECT_FALSE(menu.actions()[0]->isEnabled());
    }
}

// ---- Recent Streams submenu ----

TEST(RecentStreamsMenu, FirstTenLabelledNameUrlOrStream) {
    QMenu parent;
    Json recent = J(R"([{"name":"A & B","url":"http://a","type":"live","epg_ctx":{"id":"x"},
                         "resume_key":"srv|u|movie|4"},
                        {"name":"","url":"http://b"},
                        {"name":"","url":""}])");
    for (int i = 0; i < 9; ++i)
        recent.push_back(Json{{"name", "n" + std::to_string(i)}, {"url", "http://n"}});
    std::vector<library::RecentStreamPlay> played;
    QMenu* menu = library::_build_recent_streams_menu(
        &parent, recent, [&](const library::RecentStreamPlay& p) { played.push_back(p); });
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parent(), &parent);
    EXPECT_EQ(menu->title(), Q("Recent Streams"));
    EXPECT_EQ(menu->styleSheet(), Q("QMenu { menu-scrollable: 1; }"));
    const QStringList labels = texts(*menu);
    ASSERT_EQ(labels.size(), 10);
    EXPECT_EQ(labels[0], Q("A && B"));
    EXPECT_EQ(labels[1], Q("http://b"));
    EXPECT_EQ(labels[2], Q("Stream"));
    EXPECT_EQ(labels[9], Q("n6"));

    menu->actions()[0]->trigger();
    menu->actions()[2]->trigger();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].url, Q("http://a"));
    EXPECT_EQ(played[0].label, Q("A & B"));
    EXPECT_EQ(played[0].entry_type, Q("live"));
    EXPECT_EQ(played[0].resume_key, Q("srv|u|movie|4")) << "a replay keeps its stored key";
    EXPECT_EQ(played[0].epg_ctx, J(R"({"id":"x"})"));
    EXPECT_EQ(played[1].url, QString());
    EXPECT_EQ(played[1].label, Q("Stream"));
    EXPECT_EQ(played[1].entry_type, QString());
    EXPECT_TRUE(played[1].epg_ctx.is_null());
}

TEST(RecentStreamsMenu, EmptyShowsDisabledPlaceholder) {
    QMenu parent;
    for (const char* list : {"[]", "null", "[1,null]"}) {
        QMenu* menu = library::_build_recent_streams_menu(&parent, J(list), nullptr);
        ASSERT_EQ(texts(*menu), QStringList{Q("No recent streams")}) << list;
        EXPECT_FALSE(menu->actions()[0]->isEnabled());
    }
}

TEST(LibraryMenus, UnnamedEntriesShowTheirAddressWithoutCredentials) {
    const char* url = "http://alice:s3cret@iptv.example/get.php?username=alice&password=s3cret";
    QMenu history;
    std::vector<library::HistorySelection> chosen;
    library::fill_history_menu(&history, Json::array({Json{{"url", url}, {"name", ""}}}),
                               [&](const library::HistorySelection& s) { chosen.push_back(s); });
    QMenu recent;
    std::vector<library::RecentSelection> replayed;
    // A text entry of an older file loads with the url as its name.
    library::fill_recent_menu(&recent, Json::array({Json{{"name", url}, {"url", url}}}),
                              [&](const library::RecentSelection& s) { replayed.push_back(s); });
    QMenu parent;
    QMenu* streams = library::_build_recent_streams_menu(
        &parent, Json::array({Json{{"name", ""}, {"url", url}}}), nullptr);

    for (QMenu* m : {&history, &recent, streams}) {
        ASSERT_EQ(m->actions().size(), 1);
        const QString label = m->actions()[0]->text();
        EXPECT_TRUE(label.contains(Q("iptv.example"))) << label.toStdString();
        EXPECT_FALSE(label.contains(Q("s3cret"))) << label.toStdString();
        EXPECT_FALSE(label.contains(Q("alice"))) << label.toStdString();
    }
    // What the entries load or play is the real address.
    history.actions()[0]->trigger();
    recent.actions()[0]->trigger();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].url, Q(url));
    EXPECT_EQ(history.actions()[0]->data().toMap().value(Q("url")).toString(), Q(url));
    ASSERT_EQ(replayed.size(), 1u);
    EXPECT_EQ(replayed[0].url, Q(url));
}

// ---- Clipboard ----

TEST(CopyStream, UrlAndTitleReachTheClipboard) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(Q("before"));
    EXPECT_EQ(library::copy_stream_url(QString()), library::CopyResult::Nothing);
    EXPECT_EQ(clipboard->text(), Q("before"));

    FakePrompter fake;
    FakePrompter::Installed installed(fake);
    EXPECT_EQ(library::copy_stream_url(Q("http://h/live/u/p/1.ts")), library::CopyResult::Copied);
    EXPECT_EQ(clipboard->text(), Q("http://h/live/u/p/1.ts"));
    EXPECT_EQ(library::copy_stream_title(Q("⭐ News 🔒 ")), library::CopyResult::Copied);
    EXPECT_EQ(clipboard->text(), Q("News"));
    EXPECT_EQ(library::copy_stream_title(Q(" ⭐ ")), library::CopyResult::Nothing);
    EXPECT_EQ(clipboard->text(), Q("News"));
    EXPECT_TRUE(fake.calls.isEmpty());
}

TEST(CopyStream, MenuActionsAppearOnlyWithSomethingToCopy) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    QMenu menu;
    library::_add_copy_title_action(&menu, Q(" 🔒 ⭐ "));
    library::_add_copy_url_action(&menu, Q(" "), J(R"({"name":"no url"})"));
    EXPECT_TRUE(menu.actions().isEmpty());

    library::_add_copy_url_action(&menu, Q(""), J(R"({"url":"http://row/url"})"));
    library::_add_copy_title_action(&menu, Q("⭐ Sport & More"));
    ASSERT_EQ(texts(menu), (QStringList{Q("Copy Stream URL"), Q("Copy Stream Title")}));
    menu.actions()[0]->trigger();
    EXPECT_EQ(clipboard->text(), Q("http://row/url"));
    menu.actions()[1]->trigger();
    EXPECT_EQ(clipboard->text(), Q("Sport & More"));
}

TEST(CopyStream, DebugLogHasTheLengthOnly) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(Q("DANETH_DEBUG"), Q("1"));
    env.insert(Q("QT_QPA_PLATFORM"), Q("offscreen"));
    child.setProcessEnvironment(env);
    child.start(Q(LIBRARY_COPY_HELPER), {Q("http://secret-host.example/live/alice/s3cret/777.ts")});
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitCode(), 0);
    const QString out =
        QString::fromUtf8(child.readAllStandardOutput() + child.readAllStandardError());
    const int len =
        static_cast<int>(QString(Q("http://secret-host.example/live/alice/s3cret/777.ts")).size());
    EXPECT_TRUE(
        out.contains(QStringLiteral("[DEBUG] [copy] stream URL copied (%1 chars)").arg(len)))
        << out.toStdString();
    for (const char* leaked : {"secret-host", "alice", "s3cret", "777.ts"})
        EXPECT_FALSE(out.contains(Q(leaked))) << leaked << "\n" << out.toStdString();
}

} // namespace
